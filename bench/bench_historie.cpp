// Taking back the removal of a vertex with 50,000 edges in a graph of 100,000 vertices: the
// vertex goes back into the tree and each of the halves that referred to it into its neighbour's
// list behind the half it lay behind, without a search. Each neighbour's half lies at the end of
// its list, behind two newer edges of a chain through all vertices, so the removal has to walk to
// it. Removal and its undo are timed apart; each iteration starts from the same graph.
//
// Beside them the same removal and undo by the plain way, a copy of the whole graph kept before
// the edit and taken back in place of the graph: the work a step of the history saves.

#include "graph/BezOkna.h"
#include "graph/Historie.h"
#include "graph/KopieGrafu.h"
#include "graph/THvezda.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

struct Okno {
    BezOkna Plocha;
    Vystup vystup{Plocha, Plocha, Plocha};
};

constexpr std::int32_t Vrcholu = 100'000;
constexpr std::int32_t HranStredu = 50'000;

// Vertex 0 joined to the vertices 1 to HranStredu, then a chain 1-2, 2-3, ... through the rest.
std::unique_ptr<THvezda> Postav(Vystup& vystup) {
    auto graf = std::make_unique<THvezda>(vystup);
    for (std::int32_t i = 0; i < Vrcholu; ++i) {
        graf->PridejVrchol(std::make_unique<Vrcholy>(i % 500, i / 500, std::to_string(i)));
    }
    for (std::int32_t i = 1; i <= HranStredu; ++i) {
        graf->Spoj(0, i, std::make_unique<Hrany>(1.0), std::make_unique<Hrany>(1.0));
    }
    for (std::int32_t i = 1; i + 1 < Vrcholu; ++i) {
        graf->Spoj(i, i + 1, std::make_unique<Hrany>(2.0), std::make_unique<Hrany>(2.0));
    }
    return graf;
}

void ZpetOdebraniVrcholu(benchmark::State& state) {
    Okno okno;
    const auto graf = Postav(okno.vystup);
    HistorieUprav historie(*graf);
    for (auto _ : state) {
        state.PauseTiming();
        historie.OdeberVrchol(0);
        state.ResumeTiming();
        historie.Zpet();
    }
    benchmark::DoNotOptimize(graf->NajdiVrchol(0)->GetSeznam()->GetPocet());
}

void OdebraniVrcholuDoHistorie(benchmark::State& state) {
    Okno okno;
    const auto graf = Postav(okno.vystup);
    HistorieUprav historie(*graf);
    for (auto _ : state) {
        historie.OdeberVrchol(0);
        state.PauseTiming();
        historie.Zpet();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(graf->NajdiVrchol(0)->GetSeznam()->GetPocet());
}

void OdebraniAZpetKopii(benchmark::State& state) {
    Okno okno;
    auto graf = Postav(okno.vystup);
    for (auto _ : state) {
        auto kopie = KopieGrafu(*graf, okno.vystup);
        graf->OdeberVrchol(0);
        graf = std::move(kopie);
    }
    benchmark::DoNotOptimize(graf->NajdiVrchol(0)->GetSeznam()->GetPocet());
}

void OdebraniAZpetHistorii(benchmark::State& state) {
    Okno okno;
    const auto graf = Postav(okno.vystup);
    HistorieUprav historie(*graf);
    for (auto _ : state) {
        historie.OdeberVrchol(0);
        historie.Zpet();
    }
    benchmark::DoNotOptimize(graf->NajdiVrchol(0)->GetSeznam()->GetPocet());
}

BENCHMARK(ZpetOdebraniVrcholu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OdebraniVrcholuDoHistorie)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OdebraniAZpetHistorii)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OdebraniAZpetKopii)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
