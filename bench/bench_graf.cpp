// "Zneplatni" and "Aktivuj" on the centre of a star: a vertex joined to every other vertex of a
// large graph, the case where the work per edge shows most. Each iteration invalidates the centre
// and activates it again, so every iteration starts from the same flags.

#include "graph/BezOkna.h"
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

// Vertex 0 joined to each of the vertices 1 to listu, which have no other edges.
std::unique_ptr<THvezda> PostavHvezdu(Vystup& vystup, std::int32_t listu) {
    auto graf = std::make_unique<THvezda>(vystup);
    for (std::int32_t i = 0; i <= listu; ++i) {
        graf->PridejVrchol(std::make_unique<Vrcholy>(i % 500, i / 500, std::to_string(i)));
    }
    for (std::int32_t i = 1; i <= listu; ++i) {
        graf->Spoj(0, i, std::make_unique<Hrany>(1.0), std::make_unique<Hrany>(1.0));
    }
    return graf;
}

void ZneplatniAktivujStred(benchmark::State& state) {
    Okno okno;
    const auto graf = PostavHvezdu(okno.vystup, static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        graf->ZneplatniVrchol(0);
        graf->AktivujVrchol(0);
    }
    benchmark::DoNotOptimize(graf->NajdiVrchol(0)->PrvniHrana()->GetAktivni());
}

BENCHMARK(ZneplatniAktivujStred)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(99'999)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
