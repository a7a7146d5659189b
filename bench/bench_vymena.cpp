// Importing a graph of 100,000 vertices and 250,000 edges, beside what Graphviz's own parser
// takes for the same DOT text (agmemread, which is agread from memory, and agclose): the import
// of that DOT text (Graphviz's parse, then the names, weights and coordinates read from it), of
// the same graph as GraphML and as GML, and the DOT import made into the graph the window gets.
// The graph is too large to be laid out; its coordinates come with it. The goal: an import
// takes at most three times Graphviz's own parse.
#include "graph/BezOkna.h"
#include "graph/THvezda.h"
#include "vymena/Export.h"
#include "vymena/Import.h"

#include <benchmark/benchmark.h>

#include <graphviz/cgraph.h>

#include <random>
#include <string>

namespace {

constexpr std::size_t Vrcholu = 100'000;
constexpr std::size_t Hran = 250'000;

// Vertices at random on the surface with short Czech names, each edge to a vertex near in
// number (as road networks are), weights with one decimal.
const ObsahGrafu& Graf() {
    static const ObsahGrafu graf = [] {
        ObsahGrafu obsah;
        std::mt19937 nahoda(42);
        std::uniform_int_distribution<std::int32_t> x(10, 496);
        std::uniform_int_distribution<std::int32_t> y(10, 525);
        for (std::size_t i = 0; i < Vrcholu; ++i) {
            obsah.Vrcholy.push_back({"Obec č. " + std::to_string(i), x(nahoda), y(nahoda), true});
        }
        std::uniform_int_distribution<std::size_t> soused(1, 50);
        std::uniform_int_distribution<int> vaha(1, 999);
        for (std::size_t i = 0; i < Hran; ++i) {
            const std::size_t a = i % Vrcholu;
            obsah.Hrany.push_back({a, (a + soused(nahoda)) % Vrcholu, vaha(nahoda) / 10.0, true});
        }
        return obsah;
    }();
    return graf;
}

const std::string& Dot() {
    static const std::string text = ZapisDot(Graf());
    return text;
}

const std::string& GraphMl() {
    static const std::string text = ZapisGraphMl(Graf());
    return text;
}

// GML as networkx writes it.
const std::string& Gml() {
    static const std::string text = [] {
        std::string gml = "graph [\n";
        for (std::size_t i = 0; i < Vrcholu; ++i) {
            const auto& v = Graf().Vrcholy[i];
            gml += "  node [\n    id " + std::to_string(i) + "\n    label \"" + v.Nazev +
                   "\"\n    graphics [\n      x " + std::to_string(v.X) + "\n      y " +
                   std::to_string(v.Y) + "\n    ]\n  ]\n";
        }
        for (const auto& h : Graf().Hrany) {
            gml += "  edge [\n    source " + std::to_string(h.A) + "\n    target " +
                   std::to_string(h.B) + "\n    weight " + std::to_string(h.Ohodnoceni) + "\n  ]\n";
        }
        return gml + "]\n";
    }();
    return text;
}

void Velikost(benchmark::State& stav, const std::string& text) {
    stav.counters["MiB"] = static_cast<double>(text.size()) / (1 << 20);
}

void BM_GraphvizAgread(benchmark::State& stav) {
    const std::string& text = Dot();
    for (auto _ : stav) {
        Agraph_t* g = agmemread(text.c_str());
        benchmark::DoNotOptimize(g);
        if (g == nullptr || agnnodes(g) != static_cast<int>(Vrcholu)) {
            stav.SkipWithError("Graphviz did not read the text");
            break;
        }
        agclose(g);
    }
    Velikost(stav, text);
}

void Importuj(benchmark::State& stav, const std::string& text, FormatVymeny format) {
    for (auto _ : stav) {
        Import import = ImportujText(text, format);
        benchmark::DoNotOptimize(import);
        if (import.Graf.Vrcholy.size() != Vrcholu || import.Graf.Hrany.size() != Hran) {
            stav.SkipWithError("the import lost part of the graph");
            break;
        }
    }
    Velikost(stav, text);
}

void BM_ImportDot(benchmark::State& stav) {
    Importuj(stav, Dot(), FormatVymeny::Dot);
}

void BM_ImportGraphMl(benchmark::State& stav) {
    Importuj(stav, GraphMl(), FormatVymeny::GraphMl);
}

void BM_ImportGml(benchmark::State& stav) {
    Importuj(stav, Gml(), FormatVymeny::Gml);
}

void BM_ImportDotDoGrafu(benchmark::State& stav) {
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    for (auto _ : stav) {
        const std::unique_ptr<THvezda> graf =
            NovyGraf(ImportujText(Dot(), FormatVymeny::Dot).Graf, vystup);
        benchmark::DoNotOptimize(graf.get());
    }
}

// Graphviz first and last, so that neither side runs only warm.
BENCHMARK(BM_GraphvizAgread)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ImportDot)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ImportGraphMl)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ImportGml)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ImportDotDoGrafu)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_GraphvizAgread)
    ->Name("BM_GraphvizAgread/znovu")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

} // namespace

BENCHMARK_MAIN();
