// A whole run of the engine on connected random graphs (10,000 and 200,000 vertices, three edges
// a vertex) beside the Boost Graph Library's dijkstra_shortest_paths on the same graph, each
// followed by the same report, and the building of each graph, ours through the star's keyed
// Spoj. Above the drawing limit the engine draws nothing, so a run is the queue, the edge walks
// and the report lines.

#include "graph/BezOkna.h"
#include "graph/Cisla.h"
#include "graph/Radky.h"
#include "graph/THvezda.h"
#include "graph/ZaznamBehu.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Each benchmark runs on a graph of state.range(0) vertices and three times as many edges.
constexpr std::int32_t HranNaVrchol = 3;

struct Hrana {
    std::int32_t a;
    std::int32_t b;
    double ohodnoceni;
};

// A random spanning tree (every vertex joined to an earlier one) plus random edges; weights are
// multiples of 1/1024 from 1 to 100, so both sides form the same sums exactly.
std::vector<Hrana> VytvorHrany(std::int32_t vrcholu) {
    const std::int32_t hran = HranNaVrchol * vrcholu;
    std::mt19937 nahoda(20240601);
    std::uniform_int_distribution<std::int32_t> vaha(1024, 100 * 1024);
    auto pred = [&nahoda](std::int32_t n) {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(nahoda);
    };
    std::vector<Hrana> vysledek;
    vysledek.reserve(static_cast<std::size_t>(hran));
    for (std::int32_t i = 1; i < vrcholu; ++i) {
        vysledek.push_back({i, pred(i), vaha(nahoda) / 1024.0});
    }
    while (static_cast<std::int32_t>(vysledek.size()) < hran) {
        vysledek.push_back({pred(vrcholu), pred(vrcholu), vaha(nahoda) / 1024.0});
    }
    return vysledek;
}

// The edges of a graph of each size, made once.
const std::vector<Hrana>& NahodneHrany(std::int32_t vrcholu) {
    static std::map<std::int32_t, std::vector<Hrana>> hrany;
    auto [misto, nove] = hrany.try_emplace(vrcholu);
    if (nove) {
        misto->second = VytvorHrany(vrcholu);
    }
    return misto->second;
}

std::string Nazev(std::int32_t cislo) {
    return "Vrchol " + std::to_string(cislo);
}

// A pane that only counts what it is given.
class PocitadloPanelu : public TMemo {
public:
    void Clear() override {}
    void Add(const std::string& line) override { Bajtu += line.size(); }
    std::size_t Bajtu = 0;
};

struct Okno {
    BezOkna Plocha;
    PocitadloPanelu Memo1;
    PocitadloPanelu Memo2;
    Vystup vystup{Plocha, Memo1, Memo2};
};

std::unique_ptr<THvezda> PostavGraf(Vystup& vystup, std::int32_t vrcholu) {
    auto graf = std::make_unique<THvezda>(vystup);
    for (std::int32_t i = 0; i < vrcholu; ++i) {
        graf->PridejVrchol(std::make_unique<Vrcholy>(i % 500, i / 500, Nazev(i)));
    }
    // Through the star's keyed Spoj, the address of each end's number as its key.
    for (const Hrana& h : NahodneHrany(vrcholu)) {
        graf->Spoj(&h.a, &h.b, std::make_unique<Hrany>(h.ohodnoceni),
                   std::make_unique<Hrany>(h.ohodnoceni));
    }
    return graf;
}

using BoostGraf = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS,
                                        boost::property<boost::vertex_name_t, std::string>,
                                        boost::property<boost::edge_weight_t, double>>;
using BoostVrchol = boost::graph_traits<BoostGraf>::vertex_descriptor;

std::unique_ptr<BoostGraf> PostavBoost(std::int32_t vrcholu) {
    auto graf = std::make_unique<BoostGraf>(static_cast<std::size_t>(vrcholu));
    for (std::int32_t i = 0; i < vrcholu; ++i) {
        boost::put(boost::vertex_name, *graf, static_cast<BoostVrchol>(i), Nazev(i));
    }
    for (const Hrana& h : NahodneHrany(vrcholu)) {
        boost::add_edge(static_cast<BoostVrchol>(h.a), static_cast<BoostVrchol>(h.b), h.ohodnoceni,
                        *graf);
    }
    return graf;
}

// Records the vertices in the order Dijkstra makes them final.
class Poradi : public boost::default_dijkstra_visitor {
public:
    explicit Poradi(std::vector<BoostVrchol>& poradi) : Poradi_(&poradi) {}
    void finish_vertex(BoostVrchol v, const BoostGraf&) { Poradi_->push_back(v); }

private:
    std::vector<BoostVrchol>* Poradi_;
};

// The Boost run and the same four report lines per final vertex as the engine writes.
void BoostBeh(const BoostGraf& graf, TMemo& memo, const std::string& oddelovac) {
    const std::size_t n = boost::num_vertices(graf);
    std::vector<BoostVrchol> predchudce(n);
    std::vector<double> vzdalenost(n);
    std::vector<BoostVrchol> poradi;
    poradi.reserve(n);
    boost::dijkstra_shortest_paths(graf, BoostVrchol{0},
                                   boost::predecessor_map(predchudce.data())
                                       .distance_map(vzdalenost.data())
                                       .visitor(Poradi(poradi)));
    const auto nazvy = boost::get(boost::vertex_name, graf);
    std::vector<BoostVrchol> cesta;
    for (const BoostVrchol v : poradi) {
        std::string radek = std::to_string(v);
        radek += ": ";
        radek += nazvy[v];
        memo.Add(radek);
        std::string delka = "Délka nejkratší cesty: ";
        delka += CisloText(vzdalenost[v], oddelovac);
        memo.Add(delka);
        cesta.clear();
        for (BoostVrchol u = v;; u = predchudce[u]) {
            cesta.push_back(u);
            if (predchudce[u] == u) {
                break;
            }
        }
        std::string text;
        for (auto u = cesta.rbegin(); u != cesta.rend(); ++u) {
            if (!text.empty()) {
                text += '-';
            }
            text += std::to_string(*u);
        }
        memo.Add(text);
        memo.Add(CaraPanelu);
    }
}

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

} // namespace

BENCHMARK_MAIN();
