#!/usr/bin/env bash
# Runs the comparisons of the benchmarks (each timing ours and the other side in turns, the first
# side alternating) and prints their ratios ours / theirs as a table: median, least and greatest
# over the rounds, and each side's times.
#
#   bench/porovnej.sh [BUILD-DIR]      (default build/rel, built with the benchmarks)
#
# Both sides run on the same pages: by default every allocation of the standard heap is given
# large pages too (GLIBC_TUNABLES=glibc.malloc.hugetlb=1), as the pool's chunks have. With
# STRANKY=male the tunable is left out: use it with a build configured with
# -DCMAKE_CXX_FLAGS=-DDIJKSTRA_BEZ_VELKYCH_STRANEK, where neither side has large pages.
# STUDENE=N sets the rounds of the cold load (each a fresh process per side), 8 by default.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/rel}
bench="$build/bench"
if [ "${STRANKY:-velke}" = velke ]; then
    export GLIBC_TUNABLES=glibc.malloc.hugetlb=1
fi
studene=${STUDENE:-8}
prace=$(mktemp -d)
trap 'rm -rf "$prace"' EXIT

printf '%-34s %22s %22s %22s\n' "workload" "ours/theirs med (range)" "ours ms (range)" \
    "theirs ms (range)"

# One program's comparisons: its name and the benchmark filter.
srovnej() {
    local program=$1 filtr=$2 vystup="$prace/$1.json"
    "$bench/$program" --benchmark_filter="$filtr" --benchmark_out="$vystup" \
        --benchmark_out_format=json >/dev/null 2>"$prace/$1.err" || {
        cat "$prace/$1.err" >&2
        return 1
    }
    jq -r '.benchmarks[] | select(.error_occurred != true) |
        [(.name | sub("/iterations:1/manual_time"; "") | sub("^Porovnani_"; "")),
         "\(.pomer * 100 | round / 100) (\(.pomer_min * 100 | round / 100)-\(.pomer_max * 100 | round / 100))",
         "\(.nase_ms | round) (\(.nase_ms_min | round)-\(.nase_ms_max | round))",
         "\(.cizi_ms | round) (\(.cizi_ms_min | round)-\(.cizi_ms_max | round))"] |
        @tsv' "$vystup" | while IFS=$'\t' read -r nazev pomer nase cizi; do
        printf '%-34s %22s %22s %22s\n' "$nazev" "$pomer" "$nase" "$cizi"
    done
    jq -r '.benchmarks[] | select(.error_occurred == true) | "\(.name): \(.error_message)"' \
        "$vystup" >&2
}

srovnej bench_dijkstra 'Porovnani_CelyBeh/200000'
srovnej bench_fronta 'Porovnani_'
srovnej bench_containers 'Porovnani_AVL'
srovnej bench_soubor 'Porovnani_'

# The load with both cold: each in a fresh process, ours first in the even rounds.
"$bench/bench_soubor" --priprav "$prace"
soubor="$prace/graf.txt"
: >"$prace/studene"
for ((k = 0; k < studene; ++k)); do
    if ((k % 2 == 0)); then
        a=$("$bench/bench_soubor" --jednou nase "$soubor")
        b=$("$bench/bench_soubor" --jednou podlaha "$soubor")
    else
        b=$("$bench/bench_soubor" --jednou podlaha "$soubor")
        a=$("$bench/bench_soubor" --jednou nase "$soubor")
    fi
    echo "$a $b" >>"$prace/studene"
done
awk '
    function median(v, n,   i, j, t) {
        for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    { a[NR] = $1 * 1000; b[NR] = $2 * 1000; p[NR] = $1 / $2 }
    END {
        n = NR
        for (i = 1; i <= n; ++i) { pa[i] = a[i]; pb[i] = b[i]; pp[i] = p[i] }
        ma = median(pa, n); mb = median(pb, n); mp = median(pp, n)
        printf "%-34s %22s %22s %22s\n", "Nacti_studene (fresh processes)",
            sprintf("%.2f (%.2f-%.2f)", mp, pp[1], pp[n]),
            sprintf("%d (%d-%d)", ma, pa[1], pa[n]), sprintf("%d (%d-%d)", mb, pb[1], pb[n])
    }' "$prace/studene"
