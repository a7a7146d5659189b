// The AVL tree and the heap next to their standard counterparts, on 1,000,000 keys or
// priorities: each pair of benchmarks does the same work, so their times compare directly.
//
// First as the program uses them: the graph's own vertices (Vrcholy) in an AVL searched through
// the generic key path (every level asks the node's Porovnej), beside std::set<std::int32_t>; and
// the vertex queue (TPrioritniFronta) as the engine fills it and through the heap's own operations,
// beside std::priority_queue of (distance, number) pairs and of vertex pointers ordered by the same
// distance. Then the same containers with small nodes of
// their own (a 40-byte tree node, a 24-byte heap element), which shows what the vertex's size and
// layout cost.
//
// On a busy machine the least of several repetitions says most:
// --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true.

#include "bench/Porovnani.h"
#include "containers/AbstractAVL.h"
#include "containers/PrioritniFronta.h"
#include "graph/BezOkna.h"
#include "graph/TPrioritniFronta.h"
#include "graph/Vrcholy.h"
#include "graph/Vystup.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <queue>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t Pocet = 1'000'000;

enum class Poradi { Vzestupne, Nahodne };

// The keys in the order they are inserted, and in the order they are then found and removed:
// ascending both times (as the graph numbers its vertices), or two different random permutations.
struct Klice {
    std::vector<std::int32_t> vkladani;
    std::vector<std::int32_t> pouziti;
};

const Klice& KliceV(Poradi poradi) {
    static const Klice vzestupne = [] {
        std::vector<std::int32_t> klice(Pocet);
        std::iota(klice.begin(), klice.end(), 0);
        return Klice{klice, klice};
    }();
    static const Klice nahodne = [] {
        Klice klice = vzestupne;
        std::mt19937 nahoda(42);
        std::shuffle(klice.vkladani.begin(), klice.vkladani.end(), nahoda);
        std::shuffle(klice.pouziti.begin(), klice.pouziti.end(), nahoda);
        return klice;
    }();
    return poradi == Poradi::Vzestupne ? vzestupne : nahodne;
}

double Nejmene(const std::vector<double>& casy) {
    return *std::min_element(casy.begin(), casy.end());
}

// ---- The tree ----

// A vertex as the graph makes one, numbered: the number is its key.
std::unique_ptr<Prvek> NovyVrchol(std::int32_t cislo) {
    auto v = std::make_unique<Vrcholy>(cislo % 500, cislo / 500, std::string());
    v->SetCislo(cislo);
    return v;
}

// A small tree node keyed by a 32-bit number: the tree's cost without the vertex's size.
class Uzel : public Prvek {
public:
    explicit Uzel(std::int32_t cislo) : Cislo(cislo) {}

    std::int32_t Porovnej(const void* key) const override {
        const std::int32_t cislo = *static_cast<const std::int32_t*>(key);
        if (cislo == Cislo) {
            return 0;
        }
        return Cislo < cislo ? 1 : -1;
    }
    const void* GetKlic() const override { return &Cislo; }

private:
    std::int32_t Cislo;
};

std::unique_ptr<Prvek> NovyUzel(std::int32_t cislo) {
    return std::make_unique<Uzel>(cislo);
}

using Vyroba = std::unique_ptr<Prvek> (*)(std::int32_t);

// Each node is made and inserted as the graph does it: made first, then handed to the tree
// under its own key (std::set allocates its node inside insert).
std::unique_ptr<AVL> PostavAVL(const std::vector<std::int32_t>& klice, Vyroba vyroba) {
    auto strom = std::make_unique<AVL>();
    for (std::int32_t klic : klice) {
        std::unique_ptr<Prvek> uzel = vyroba(klic);
        const void* key = uzel->GetKlic();
        strom->Vloz(key, std::move(uzel));
    }
    return strom;
}

std::set<std::int32_t> PostavSet(const std::vector<std::int32_t>& klice) {
    std::set<std::int32_t> mnozina;
    for (std::int32_t klic : klice) {
        mnozina.insert(klic);
    }
    return mnozina;
}

// Building and tearing down are paused where they are not what is measured.
void AVL_Vloz(benchmark::State& state, Vyroba vyroba, Poradi poradi) {
    const Klice& klice = KliceV(poradi);
    for (auto _ : state) {
        std::unique_ptr<AVL> strom = PostavAVL(klice.vkladani, vyroba);
        state.PauseTiming();
        strom.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Pocet);
}

void Set_Vloz(benchmark::State& state, Poradi poradi) {
    const Klice& klice = KliceV(poradi);
    for (auto _ : state) {
        auto mnozina = std::make_unique<std::set<std::int32_t>>(PostavSet(klice.vkladani));
        state.PauseTiming();
        mnozina.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Pocet);
}

// The key's own variable, as the graph passes the address of a number.
void AVL_Najdi(benchmark::State& state, Vyroba vyroba, Poradi poradi) {
    const Klice& klice = KliceV(poradi);
    const std::unique_ptr<AVL> strom = PostavAVL(klice.vkladani, vyroba);
    for (auto _ : state) {
        for (const std::int32_t& klic : klice.pouziti) {
            benchmark::DoNotOptimize(strom->Najdi(&klic));
        }
    }
    state.SetItemsProcessed(state.iterations() * Pocet);
}

void Set_Najdi(benchmark::State& state, Poradi poradi) {
    const Klice& klice = KliceV(poradi);
    const std::set<std::int32_t> mnozina = PostavSet(klice.vkladani);
    for (auto _ : state) {
        for (std::int32_t klic : klice.pouziti) {
            benchmark::DoNotOptimize(mnozina.find(klic));
        }
    }
    state.SetItemsProcessed(state.iterations() * Pocet);
}

// Each removed node is destroyed, as std::set::erase frees its node.
void AVL_Odeber(benchmark::State& state, Vyroba vyroba, Poradi poradi) {
    const Klice& klice = KliceV(poradi);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<AVL> strom = PostavAVL(klice.vkladani, vyroba);
        state.ResumeTiming();
        for (const std::int32_t& klic : klice.pouziti) {
            benchmark::DoNotOptimize(strom->Odeber(&klic));
        }
    }
    state.SetItemsProcessed(state.iterations() * Pocet);
}

void Set_Odeber(benchmark::State& state, Poradi poradi) {
    const Klice& klice = KliceV(poradi);
    for (auto _ : state) {
        state.PauseTiming();
        std::set<std::int32_t> mnozina = PostavSet(klice.vkladani);
        state.ResumeTiming();
        for (std::int32_t klic : klice.pouziti) {
            benchmark::DoNotOptimize(mnozina.erase(klic));
        }
    }
    state.SetItemsProcessed(state.iterations() * Pocet);
}

// The graph's vertices in the tree beside std::set, in random order, timed in turns
// (bench/Porovnani.h): inserting, finding, removing. Run with both on the same pages
// (GLIBC_TUNABLES=glibc.malloc.hugetlb=1, or a build with DIJKSTRA_BEZ_VELKYCH_STRANEK).
void Porovnani_AVL_Vloz(benchmark::State& state) {
    const Klice& klice = KliceV(Poradi::Nahodne);
    porovnani::Porovnej(
        state, 8,
        [&] {
            std::unique_ptr<AVL> strom;
            const double s = porovnani::Cas([&] { strom = PostavAVL(klice.vkladani, NovyVrchol); });
            strom.reset();
            return s;
        },
        [&] {
            std::unique_ptr<std::set<std::int32_t>> mnozina;
            const double s = porovnani::Cas([&] {
                mnozina = std::make_unique<std::set<std::int32_t>>(PostavSet(klice.vkladani));
            });
            mnozina.reset();
            return s;
        });
}

// Finding every key in random order, ours by najdi(strom, klic).
template <class Najdi>
void PorovnejHledani(benchmark::State& state, Najdi najdi) {
    const Klice& klice = KliceV(Poradi::Nahodne);
    const std::unique_ptr<AVL> strom = PostavAVL(klice.vkladani, NovyVrchol);
    const std::set<std::int32_t> mnozina = PostavSet(klice.vkladani);
    porovnani::Porovnej(
        state, 8,
        [&] {
            return porovnani::Cas([&] {
                for (const std::int32_t& klic : klice.pouziti) {
                    benchmark::DoNotOptimize(najdi(*strom, klic));
                }
            });
        },
        [&] {
            return porovnani::Cas([&] {
                for (std::int32_t klic : klice.pouziti) {
                    benchmark::DoNotOptimize(mnozina.find(klic));
                }
            });
        });
}

// Through the generic key path, every level asking the node's Porovnej.
void Porovnani_AVL_Najdi(benchmark::State& state) {
    PorovnejHledani(state,
                    [](const AVL& strom, const std::int32_t& klic) { return strom.Najdi(&klic); });
}

// As the graph's tree searches when its index does not hold (THvezda::NajdiVeStromu): the
// vertex numbers compared directly, without a virtual call per level.
void Porovnani_AVL_NajdiCislem(benchmark::State& state) {
    PorovnejHledani(state,
                    [](const AVL& strom, std::int32_t klic) { return NajdiCislo(strom, klic); });
}

void Porovnani_AVL_Odeber(benchmark::State& state) {
    const Klice& klice = KliceV(Poradi::Nahodne);
    porovnani::Porovnej(
        state, 8,
        [&] {
            std::unique_ptr<AVL> strom = PostavAVL(klice.vkladani, NovyVrchol);
            return porovnani::Cas([&] {
                for (const std::int32_t& klic : klice.pouziti) {
                    benchmark::DoNotOptimize(strom->Odeber(&klic));
                }
            });
        },
        [&] {
            std::set<std::int32_t> mnozina = PostavSet(klice.vkladani);
            return porovnani::Cas([&] {
                for (std::int32_t klic : klice.pouziti) {
                    benchmark::DoNotOptimize(mnozina.erase(klic));
                }
            });
        });
}

// ---- The queue ----

// Random distances, the same for every queue below, in the order the elements are inserted.
const std::vector<double>& Priority() {
    static const std::vector<double> priority = [] {
        std::vector<double> vysledek(Pocet);
        std::mt19937 nahoda(7);
        std::uniform_real_distribution<double> priorita(0.0, 50000.0);
        for (double& p : vysledek) {
            p = priorita(nahoda);
        }
        return vysledek;
    }();
    return priority;
}

// A million vertices as a graph makes them, one after another, with those distances.
std::vector<std::unique_ptr<Vrcholy>>& MilionVrcholu() {
    static std::vector<std::unique_ptr<Vrcholy>> vrcholy = [] {
        std::vector<std::unique_ptr<Vrcholy>> vysledek;
        vysledek.reserve(Pocet);
        for (std::int32_t i = 0; i < Pocet; ++i) {
            auto v = std::make_unique<Vrcholy>(i % 500, i / 500, std::string());
            v->SetCislo(i);
            v->SetOhodnoceni(Priority()[static_cast<std::size_t>(i)]);
            vysledek.push_back(std::move(v));
        }
        return vysledek;
    }();
    return vrcholy;
}

// A million vertices queued by vloz(fronta, v), then all taken out.
template <class Vloz>
void NaplnAVyprazdni(benchmark::State& state, Vloz vloz) {
    auto& vrcholy = MilionVrcholu();
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    for (auto _ : state) {
        TPrioritniFronta fronta(vystup);
        for (const auto& v : vrcholy) {
            vloz(fronta, v.get());
        }
        while (!fronta.JePrazdna()) {
            benchmark::DoNotOptimize(fronta.OdeberMin());
        }
    }
    state.SetItemsProcessed(state.iterations() * Pocet);
}

// The queue as the engine uses it: each vertex queued with its distance in one call, which the
// queue keeps beside the slot.
void FrontaVrcholu(benchmark::State& state) {
    NaplnAVyprazdni(
        state, [](TPrioritniFronta& fronta, Vrcholy* v) { fronta.Vloz(v, v->GetOhodnoceni()); });
}

// The same queue through the heap's own operations, which compare the vertices' distances
// through the virtual callbacks: what keeping the distances beside the slots buys.
void FrontaVrcholu_PresHaldu(benchmark::State& state) {
    NaplnAVyprazdni(
        state, [](TPrioritniFronta& fronta, Vrcholy* v) { fronta.Vloz(static_cast<Predek*>(v)); });
}

// What a queue of plain pairs costs: distance and vertex number side by side in the array.
void PriorityQueue_Dvojice(benchmark::State& state) {
    const std::vector<double>& priority = Priority();
    using Dvojice = std::pair<double, std::int32_t>;
    for (auto _ : state) {
        std::priority_queue<Dvojice, std::vector<Dvojice>, std::greater<>> fronta;
        for (std::int32_t i = 0; i < Pocet; ++i) {
            fronta.emplace(priority[static_cast<std::size_t>(i)], i);
        }
        while (!fronta.empty()) {
            benchmark::DoNotOptimize(fronta.top());
            fronta.pop();
        }
    }
    state.SetItemsProcessed(state.iterations() * Pocet);
}

// The same vertices by pointer, ordered by their distance, with no slot notices.
void PriorityQueue_Vrcholy(benchmark::State& state) {
    auto& vrcholy = MilionVrcholu();
    auto pozdeji = [](const Vrcholy* a, const Vrcholy* b) {
        return b->GetOhodnoceni() < a->GetOhodnoceni();
    };
    for (auto _ : state) {
        std::priority_queue<Vrcholy*, std::vector<Vrcholy*>, decltype(pozdeji)> fronta(pozdeji);
        for (const auto& v : vrcholy) {
            fronta.push(v.get());
        }
        while (!fronta.empty()) {
            benchmark::DoNotOptimize(fronta.top());
            fronta.pop();
        }
    }
    state.SetItemsProcessed(state.iterations() * Pocet);
}

// A small queued element of its own: a distance and the slot it records.
struct Kus : Predek {
    double priorita = 0.0;
    std::int32_t pozice = -1;
};

// The generic heap as the vertex queue uses it: the notices keep every element's slot.
class Halda : public L_Halda {
public:
    void Prohozeno(Predek* x, Predek* y) override {
        std::swap(static_cast<Kus*>(x)->pozice, static_cast<Kus*>(y)->pozice);
    }
    void NastavPozici(Predek* e, std::int32_t index) override {
        static_cast<Kus*>(e)->pozice = index;
    }
    bool JeMensi(const Predek* a, const Predek* b) const override {
        return static_cast<const Kus*>(a)->priorita < static_cast<const Kus*>(b)->priorita;
    }
};

std::vector<Kus>& Kusy() {
    static std::vector<Kus> kusy = [] {
        std::vector<Kus> vysledek(Pocet);
        for (std::size_t i = 0; i < vysledek.size(); ++i) {
            vysledek[i].priorita = Priority()[i];
        }
        return vysledek;
    }();
    return kusy;
}

void Halda_VlozOdeberMin(benchmark::State& state) {
    std::vector<Kus>& kusy = Kusy();
    for (auto _ : state) {
        Halda halda;
        for (Kus& kus : kusy) {
            halda.Vloz(&kus);
        }
        while (!halda.JePrazdna()) {
            benchmark::DoNotOptimize(halda.OdeberMin());
        }
    }
    state.SetItemsProcessed(state.iterations() * Pocet);
}

void PriorityQueue_Kusy(benchmark::State& state) {
    std::vector<Kus>& kusy = Kusy();
    auto pozdeji = [](const Kus* a, const Kus* b) { return b->priorita < a->priorita; };
    for (auto _ : state) {
        std::priority_queue<Kus*, std::vector<Kus*>, decltype(pozdeji)> fronta(pozdeji);
        for (Kus& kus : kusy) {
            fronta.push(&kus);
        }
        while (!fronta.empty()) {
            benchmark::DoNotOptimize(fronta.top());
            fronta.pop();
        }
    }
    state.SetItemsProcessed(state.iterations() * Pocet);
}

void Nastav(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Nejmene);
}

} // namespace

// The program's own types.
BENCHMARK_CAPTURE(AVL_Vloz, vrcholy_vzestupne, NovyVrchol, Poradi::Vzestupne)->Apply(Nastav);
BENCHMARK_CAPTURE(Set_Vloz, vzestupne, Poradi::Vzestupne)->Apply(Nastav);
BENCHMARK_CAPTURE(AVL_Vloz, vrcholy_nahodne, NovyVrchol, Poradi::Nahodne)->Apply(Nastav);
BENCHMARK_CAPTURE(Set_Vloz, nahodne, Poradi::Nahodne)->Apply(Nastav);
BENCHMARK_CAPTURE(AVL_Najdi, vrcholy_vzestupne, NovyVrchol, Poradi::Vzestupne)->Apply(Nastav);
BENCHMARK_CAPTURE(Set_Najdi, vzestupne, Poradi::Vzestupne)->Apply(Nastav);
BENCHMARK_CAPTURE(AVL_Najdi, vrcholy_nahodne, NovyVrchol, Poradi::Nahodne)->Apply(Nastav);
BENCHMARK_CAPTURE(Set_Najdi, nahodne, Poradi::Nahodne)->Apply(Nastav);
BENCHMARK_CAPTURE(AVL_Odeber, vrcholy_vzestupne, NovyVrchol, Poradi::Vzestupne)->Apply(Nastav);
BENCHMARK_CAPTURE(Set_Odeber, vzestupne, Poradi::Vzestupne)->Apply(Nastav);
BENCHMARK_CAPTURE(AVL_Odeber, vrcholy_nahodne, NovyVrchol, Poradi::Nahodne)->Apply(Nastav);
BENCHMARK_CAPTURE(Set_Odeber, nahodne, Poradi::Nahodne)->Apply(Nastav);
BENCHMARK(Porovnani_AVL_Vloz)->Apply(porovnani::Nastav);
BENCHMARK(Porovnani_AVL_Najdi)->Apply(porovnani::Nastav);
BENCHMARK(Porovnani_AVL_NajdiCislem)->Apply(porovnani::Nastav);
BENCHMARK(Porovnani_AVL_Odeber)->Apply(porovnani::Nastav);
BENCHMARK(FrontaVrcholu)->Apply(Nastav);
BENCHMARK(FrontaVrcholu_PresHaldu)->Apply(Nastav);
BENCHMARK(PriorityQueue_Dvojice)->Apply(Nastav);
BENCHMARK(PriorityQueue_Vrcholy)->Apply(Nastav);

// The same containers with small nodes of their own.
BENCHMARK_CAPTURE(AVL_Vloz, uzly_nahodne, NovyUzel, Poradi::Nahodne)->Apply(Nastav);
BENCHMARK_CAPTURE(AVL_Najdi, uzly_nahodne, NovyUzel, Poradi::Nahodne)->Apply(Nastav);
BENCHMARK_CAPTURE(AVL_Odeber, uzly_nahodne, NovyUzel, Poradi::Nahodne)->Apply(Nastav);
BENCHMARK(Halda_VlozOdeberMin)->Apply(Nastav);
BENCHMARK(PriorityQueue_Kusy)->Apply(Nastav);

BENCHMARK_MAIN();
