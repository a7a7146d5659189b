// A whole run of the engine on connected random graphs (10,000 and 200,000 vertices, three edges
// a vertex) beside the Boost Graph Library's dijkstra_shortest_paths on the same graph, each
// followed by the same report written the same way (bench/NahodnyGraf.h), and the building of
// each graph, ours through the star's keyed Spoj. Above the drawing limit the engine draws
// nothing, so a run is the queue, the edge walks and the report lines.
//
// Porovnani_CelyBeh times the two runs in turns in one process (bench/Porovnani.h) after checking
// that both write the same report: for every vertex the same three lines, each side in the order
// of non-decreasing distances. Run it with both sides on the same pages:
// GLIBC_TUNABLES=glibc.malloc.hugetlb=1, or a build with DIJKSTRA_BEZ_VELKYCH_STRANEK.

#include "bench/NahodnyGraf.h"
#include "bench/Porovnani.h"
#include "graph/ZaznamBehu.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace nahodny_graf;

void StavbaGrafu(benchmark::State& state) {
    const auto vrcholu = static_cast<std::int32_t>(state.range(0));
    NahodneHrany(vrcholu);
    Okno okno;
    for (auto _ : state) {
        auto graf = PostavGraf(okno.vystup, vrcholu);
        benchmark::DoNotOptimize(graf.get());
        state.PauseTiming();
        graf.reset();
        state.ResumeTiming();
    }
}

void StavbaBoost(benchmark::State& state) {
    const auto vrcholu = static_cast<std::int32_t>(state.range(0));
    NahodneHrany(vrcholu);
    for (auto _ : state) {
        auto graf = PostavBoost(vrcholu);
        benchmark::DoNotOptimize(graf.get());
        state.PauseTiming();
        graf.reset();
        state.ResumeTiming();
    }
}

void DijkstraCely(benchmark::State& state) {
    Okno okno;
    const auto graf = PostavGraf(okno.vystup, static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        okno.Memo1.Bajtu = 0;
        graf->DijkstraCely(0);
    }
    state.counters["bajtu"] = static_cast<double>(okno.Memo1.Bajtu);
}

// The same run with the record of the step table attached, as the window attaches it: above 60
// vertices it counts the steps and nothing more.
void DijkstraCelySeZaznamem(benchmark::State& state) {
    Okno okno;
    const auto graf = PostavGraf(okno.vystup, static_cast<std::int32_t>(state.range(0)));
    ZaznamBehu zaznam;
    graf->SetPozorovatel(&zaznam);
    for (auto _ : state) {
        okno.Memo1.Bajtu = 0;
        graf->DijkstraCely(0);
    }
    state.counters["bajtu"] = static_cast<double>(okno.Memo1.Bajtu);
    state.counters["kroku"] = static_cast<double>(zaznam.GetPocetKroku());
}

void DijkstraBoost(benchmark::State& state) {
    const auto graf = PostavBoost(static_cast<std::int32_t>(state.range(0)));
    PocitadloPanelu memo;
    for (auto _ : state) {
        memo.Bajtu = 0;
        BoostBeh(*graf, memo, ".");
    }
    state.counters["bajtu"] = static_cast<double>(memo.Bajtu);
}

void DijkstraBoostBezZpravy(benchmark::State& state) {
    const auto graf = PostavBoost(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        BoostBehBezZpravy(*graf);
    }
}

// The report's entries by vertex number (the number before ": " on an entry's first line), and
// the numbers in the order of the entries. Throws when the lines are not entries of four.
struct Zaznamy {
    std::map<std::int64_t, std::array<std::string, 3>> PodleCisla;
    std::vector<std::int64_t> Poradi;
};

Zaznamy PodleVrcholu(const std::vector<std::string>& radky) {
    if (radky.size() % 4 != 0) {
        throw std::runtime_error("the report is not made of four-line entries");
    }
    Zaznamy z;
    for (std::size_t i = 0; i < radky.size(); i += 4) {
        const std::int64_t cislo = std::stoll(radky[i].substr(0, radky[i].find(':')));
        z.PodleCisla[cislo] = {radky[i], radky[i + 1], radky[i + 2]};
        z.Poradi.push_back(cislo);
    }
    return z;
}

// Whether each side's entries come in non-decreasing distance, by its own distances.
template <class Vzdalenost>
bool Vzestupne(const std::vector<std::int64_t>& poradi, Vzdalenost vzdalenost) {
    for (std::size_t i = 1; i < poradi.size(); ++i) {
        if (vzdalenost(poradi[i]) < vzdalenost(poradi[i - 1])) {
            return false;
        }
    }
    return true;
}

// Both runs once into panes that keep their lines: the same entry for every vertex, each side's
// entries in the order of its distances, so the orders differ at most among equal distances.
bool StejnaZprava(THvezda& graf, ZaznamRadku& memo1, const BoostGraf& boost) {
    graf.DijkstraCely(0);
    const Zaznamy nase = PodleVrcholu(memo1.Radky);
    ZaznamRadku cizi;
    const std::size_t n = boost::num_vertices(boost);
    std::vector<BoostVrchol> predchudci(n);
    std::vector<double> vzdalenosti(n);
    Zprava::Stav stav;
    stav.Memo = &cizi;
    stav.Predchudci = &predchudci;
    stav.Vzdalenosti = &vzdalenosti;
    stav.Cesty.assign(n, {});
    boost::dijkstra_shortest_paths(boost, BoostVrchol{0},
                                   boost::predecessor_map(predchudci.data())
                                       .distance_map(vzdalenosti.data())
                                       .visitor(Zprava(stav)));
    const Zaznamy jejich = PodleVrcholu(cizi.Radky);
    return nase.PodleCisla == jejich.PodleCisla &&
           Vzestupne(nase.Poradi,
                     [&graf](std::int64_t c) {
                         return graf.NajdiVrchol(static_cast<std::int32_t>(c))->GetOhodnoceni();
                     }) &&
           Vzestupne(jejich.Poradi, [&vzdalenosti](std::int64_t c) {
               return vzdalenosti[static_cast<std::size_t>(c)];
           });
}

// The whole run with its report, ours beside Boost's, in turns.
void Porovnani_CelyBeh(benchmark::State& state) {
    const auto vrcholu = static_cast<std::int32_t>(state.range(0));
    BezOkna plocha;
    ZaznamRadku zaznam;
    PocitadloPanelu memo2;
    Vystup kontrola{plocha, zaznam, memo2};
    {
        const auto graf = PostavGraf(kontrola, vrcholu);
        const auto boost = PostavBoost(vrcholu);
        if (!StejnaZprava(*graf, zaznam, *boost)) {
            state.SkipWithError("the two reports differ");
            return;
        }
    }
    Okno okno;
    const auto graf = PostavGraf(okno.vystup, vrcholu);
    const auto boost = PostavBoost(vrcholu);
    PocitadloPanelu memo;
    porovnani::Porovnej(
        state, 16, [&] { return porovnani::Cas([&] { graf->DijkstraCely(0); }); },
        [&] { return porovnani::Cas([&] { BoostBeh(*boost, memo, "."); }); });
}

// On a busy machine the least of several repetitions says most about the code:
// --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true.
double Nejmene(const std::vector<double>& casy) {
    return *std::min_element(casy.begin(), casy.end());
}

void Velikosti(benchmark::internal::Benchmark* b) {
    b->Arg(10'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Nejmene);
}

BENCHMARK(StavbaGrafu)->Apply(Velikosti);
BENCHMARK(StavbaBoost)->Apply(Velikosti);
BENCHMARK(DijkstraCely)->Apply(Velikosti);
BENCHMARK(DijkstraCelySeZaznamem)->Apply(Velikosti);
BENCHMARK(DijkstraBoost)->Apply(Velikosti);
BENCHMARK(DijkstraBoostBezZpravy)->Apply(Velikosti);
BENCHMARK(Porovnani_CelyBeh)->Arg(10'000)->Arg(200'000)->Apply(porovnani::Nastav);

} // namespace

BENCHMARK_MAIN();
