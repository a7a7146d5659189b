// The vertex queue on the pattern of a real run: the pushes, decrease-keys and pops of a whole
// run on the random graph of 200,000 vertices and 600,000 edges (bench/NahodnyGraf.h), recorded
// once, then replayed on our queue and on the Boost Graph Library's d_ary_heap_indirect of arity
// 2, the heap its dijkstra_shortest_paths uses. Boost's heap twice: with compact maps (distances
// and positions in arrays by vertex index, the values vertex indices), and with our placement,
// which the design fixes: the values our vertices, their distances read from and their positions
// written into the vertices themselves, the same vertices ours uses.
//
// Each comparison times the two in turns (bench/Porovnani.h); run with both on the same pages
// (GLIBC_TUNABLES=glibc.malloc.hugetlb=1, or a build with DIJKSTRA_BEZ_VELKYCH_STRANEK).

#include "bench/NahodnyGraf.h"
#include "bench/Porovnani.h"
#include "graph/TPrioritniFronta.h"

#include <benchmark/benchmark.h>
#include <boost/graph/detail/d_ary_heap.hpp>
#include <boost/property_map/property_map.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using namespace nahodny_graf;

constexpr std::int32_t Vrcholu = 200'000;

struct Operace {
    enum Druh : std::uint8_t { Vloz, Sniz, Odeber };
    Druh druh;
    std::uint32_t v;
    double d;
};

// The queue's operations of Boost's run on the graph, in order: a push when a vertex is first
// reached, a decrease-key whenever a queued vertex's distance is lowered, a pop per step.
class Zapis : public boost::default_dijkstra_visitor {
public:
    Zapis(std::vector<Operace>& ops, std::vector<double>& d, std::vector<char>& videny)
        : Ops(&ops), D(&d), Videny(&videny) {}
    void discover_vertex(BoostVrchol v, const BoostGraf&) {
        (*Videny)[v] = 1;
        Ops->push_back({Operace::Vloz, static_cast<std::uint32_t>(v), (*D)[v]});
    }
    void examine_vertex(BoostVrchol v, const BoostGraf&) {
        Ops->push_back({Operace::Odeber, static_cast<std::uint32_t>(v), 0.0});
    }
    void edge_relaxed(boost::graph_traits<BoostGraf>::edge_descriptor e, const BoostGraf& g) {
        const BoostVrchol w = boost::target(e, g);
        if ((*Videny)[w] != 0) { // a vertex not seen yet is pushed right after (discover_vertex)
            Ops->push_back({Operace::Sniz, static_cast<std::uint32_t>(w), (*D)[w]});
        }
    }

private:
    std::vector<Operace>* Ops;
    std::vector<double>* D;
    std::vector<char>* Videny;
};

const std::vector<Operace>& Stopa() {
    static const std::vector<Operace> stopa = [] {
        const auto graf = PostavBoost(Vrcholu);
        std::vector<Operace> ops;
        std::vector<double> d(Vrcholu);
        std::vector<BoostVrchol> p(Vrcholu);
        std::vector<char> videny(Vrcholu, 0);
        boost::dijkstra_shortest_paths(
            *graf, BoostVrchol{0},
            boost::predecessor_map(p.data()).distance_map(d.data()).visitor(Zapis(ops, d, videny)));
        return ops;
    }();
    return stopa;
}

// The vertices, made as a graph makes them, one after another from the pool.
std::vector<std::unique_ptr<Vrcholy>>& VrcholyStopy() {
    static std::vector<std::unique_ptr<Vrcholy>> vrcholy = [] {
        std::vector<std::unique_ptr<Vrcholy>> v;
        for (std::int32_t i = 0; i < Vrcholu; ++i) {
            v.push_back(std::make_unique<Vrcholy>(i % 500, i / 500, Nazev(i)));
            v.back()->SetCislo(i);
        }
        return v;
    }();
    return vrcholy;
}

BezOkna nic;
Vystup vystup{nic, nic, nic};

// Our queue as the engine uses it: Vloz(w, d), Sniz(w, d), OdeberMin. The sum of the popped
// numbers is checked against the trace's.
std::uint64_t NaseFronta(const std::vector<Operace>& stopa, std::vector<Vrcholy*>& v) {
    TPrioritniFronta fronta(vystup);
    std::uint64_t soucet = 0;
    for (const Operace& op : stopa) {
        switch (op.druh) {
        case Operace::Vloz:
            fronta.Vloz(v[op.v], op.d);
            break;
        case Operace::Sniz:
            fronta.Sniz(v[op.v], op.d);
            break;
        case Operace::Odeber:
            soucet += static_cast<std::uint64_t>(fronta.OdeberMin()->GetCislo());
            break;
        }
    }
    return soucet;
}

// Boost's heap with compact maps.
std::uint64_t BoostKompaktni(const std::vector<Operace>& stopa, std::vector<double>& d,
                             std::vector<std::size_t>& index) {
    boost::d_ary_heap_indirect<std::size_t, 2, std::size_t*, double*, std::less<double>> halda(
        d.data(), index.data());
    std::uint64_t soucet = 0;
    for (const Operace& op : stopa) {
        switch (op.druh) {
        case Operace::Vloz:
            d[op.v] = op.d;
            halda.push(op.v);
            break;
        case Operace::Sniz:
            d[op.v] = op.d;
            halda.update(op.v);
            break;
        case Operace::Odeber:
            soucet += halda.top();
            halda.pop();
            break;
        }
    }
    return soucet;
}

// The property maps of our placement: a vertex's distance, read from it, and its slot in the
// heap, read from and written into it.
struct VzdalenostVrcholu {
    using key_type = Vrcholy*;
    using value_type = double;
    using reference = double;
    using category = boost::readable_property_map_tag;
};
double get(VzdalenostVrcholu, Vrcholy* v) {
    return v->GetOhodnoceni();
}

struct PoziceVrcholu {
    using key_type = Vrcholy*;
    using value_type = std::size_t;
    using reference = std::size_t;
    using category = boost::read_write_property_map_tag;
};
std::size_t get(PoziceVrcholu, Vrcholy* v) {
    return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(v->GetPozice()));
}
void put(PoziceVrcholu, Vrcholy* v, std::size_t i) {
    v->SetPozice(static_cast<std::int32_t>(i));
}

std::uint64_t BoostNaseUmisteni(const std::vector<Operace>& stopa, std::vector<Vrcholy*>& v) {
    boost::d_ary_heap_indirect<Vrcholy*, 2, PoziceVrcholu, VzdalenostVrcholu, std::less<double>>
        halda(VzdalenostVrcholu{}, PoziceVrcholu{});
    std::uint64_t soucet = 0;
    for (const Operace& op : stopa) {
        switch (op.druh) {
        case Operace::Vloz:
            v[op.v]->SetOhodnoceni(op.d);
            halda.push(v[op.v]);
            break;
        case Operace::Sniz:
            v[op.v]->SetOhodnoceni(op.d);
            halda.update(v[op.v]);
            break;
        case Operace::Odeber:
            soucet += static_cast<std::uint64_t>(halda.top()->GetCislo());
            halda.pop();
            break;
        }
    }
    return soucet;
}

std::vector<Vrcholy*> Ukazatele() {
    std::vector<Vrcholy*> v;
    for (const auto& u : VrcholyStopy()) {
        v.push_back(u.get());
    }
    return v;
}

// Every vertex is popped once, so each replay's sum of popped numbers is 0 + 1 + ... + V - 1.
void OverSoucet(std::uint64_t soucet) {
    if (soucet != std::uint64_t{Vrcholu} * (Vrcholu - 1) / 2) {
        throw std::runtime_error("a replay did not pop every vertex once");
    }
}

void Pocty(benchmark::State& state, const std::vector<Operace>& stopa) {
    std::int64_t pocet[3] = {};
    for (const Operace& op : stopa) {
        ++pocet[op.druh];
    }
    state.counters["vlozeni"] = static_cast<double>(pocet[Operace::Vloz]);
    state.counters["snizeni"] = static_cast<double>(pocet[Operace::Sniz]);
    state.counters["odebrani"] = static_cast<double>(pocet[Operace::Odeber]);
}

void Porovnani_Fronta_NaseUmisteni(benchmark::State& state) {
    const std::vector<Operace>& stopa = Stopa();
    std::vector<Vrcholy*> v = Ukazatele();
    porovnani::Porovnej(
        state, 30, [&] { return porovnani::Cas([&] { OverSoucet(NaseFronta(stopa, v)); }); },
        [&] { return porovnani::Cas([&] { OverSoucet(BoostNaseUmisteni(stopa, v)); }); });
    Pocty(state, stopa);
}

void Porovnani_Fronta_Kompaktni(benchmark::State& state) {
    const std::vector<Operace>& stopa = Stopa();
    std::vector<Vrcholy*> v = Ukazatele();
    std::vector<double> d(Vrcholu);
    std::vector<std::size_t> index(Vrcholu);
    porovnani::Porovnej(
        state, 30, [&] { return porovnani::Cas([&] { OverSoucet(NaseFronta(stopa, v)); }); },
        [&] { return porovnani::Cas([&] { OverSoucet(BoostKompaktni(stopa, d, index)); }); });
    Pocty(state, stopa);
}

BENCHMARK(Porovnani_Fronta_NaseUmisteni)->Apply(porovnani::Nastav);
BENCHMARK(Porovnani_Fronta_Kompaktni)->Apply(porovnani::Nastav);

} // namespace

BENCHMARK_MAIN();
