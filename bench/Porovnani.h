#pragma once

// Two sides of a comparison timed in turns within one benchmark: in each round both sides run
// once, the side that goes first alternating from round to round, and each side times its own
// work (what it prepares beforehand or tears down afterwards stays out). The benchmark then
// reports each side's least and greatest time and the ratio ours / theirs of each round, its
// least, median and greatest: a machine that speeds up or slows down between rounds moves both
// sides of a round together. bench/porovnej.sh prints these ratios as a table.
//
// Pages: every comparison compares on the same pages. The programs are built as usual, and the
// pool's chunks lie on 2 MiB pages while the standard allocations of the other side do not; run
// them with GLIBC_TUNABLES=glibc.malloc.hugetlb=1 (which gives the heap's large allocations
// large pages too), or build with DIJKSTRA_BEZ_VELKYCH_STRANEK (neither side on them).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

namespace porovnani {

// The seconds that f takes.
template <class F>
double Cas(F&& f) {
    const auto zacatek = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - zacatek).count();
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs `kol` rounds of nase() and cizi(), each returning the seconds of its own work, ours first
// in the even rounds, and puts the figures into the benchmark's counters: nase_ms and cizi_ms
// (each side's median, with _min and _max), pomer (the median ratio ours / theirs, with _min and
// _max). The benchmark's own time is our side's median.
//
// POROVNANI_KOL=N in the environment sets the rounds of every comparison (for a profiler: 1).
template <class Nase, class Cizi>
void Porovnej(benchmark::State& state, int kol, Nase&& nase, Cizi&& cizi) {
    if (const char* n = std::getenv("POROVNANI_KOL")) {
        kol = std::max(1, std::atoi(n));
    }
    std::vector<double> a;
    std::vector<double> b;
    std::vector<double> pomery;
    for (auto _ : state) {
        for (int k = 0; k < kol; ++k) {
            double ta = 0;
            double tb = 0;
            if (k % 2 == 0) {
                ta = nase();
                tb = cizi();
            } else {
                tb = cizi();
                ta = nase();
            }
            a.push_back(ta);
            b.push_back(tb);
            pomery.push_back(ta / tb);
        }
        state.SetIterationTime(Median(a));
    }
    const auto ms = [](double s) { return s * 1e3; };
    const auto [amin, amax] = std::minmax_element(a.begin(), a.end());
    const auto [bmin, bmax] = std::minmax_element(b.begin(), b.end());
    const auto [pmin, pmax] = std::minmax_element(pomery.begin(), pomery.end());
    state.counters["nase_ms"] = ms(Median(a));
    state.counters["nase_ms_min"] = ms(*amin);
    state.counters["nase_ms_max"] = ms(*amax);
    state.counters["cizi_ms"] = ms(Median(b));
    state.counters["cizi_ms_min"] = ms(*bmin);
    state.counters["cizi_ms_max"] = ms(*bmax);
    state.counters["pomer"] = Median(pomery);
    state.counters["pomer_min"] = *pmin;
    state.counters["pomer_max"] = *pmax;
}

// The settings of a comparison benchmark: one iteration of `kol` rounds, timed by hand.
inline void Nastav(benchmark::internal::Benchmark* b) {
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace porovnani
