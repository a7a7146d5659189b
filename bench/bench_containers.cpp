// The AVL tree and the heap next to their standard counterparts, on 1,000,000 keys or
// priorities: each pair of benchmarks does the same work, so their times compare directly.

#include "containers/AbstractAVL.h"
#include "containers/PrioritniFronta.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <queue>
#include <random>
#include <set>
#include <vector>

namespace {

constexpr std::int32_t Pocet = 1'000'000;

// A tree node keyed by a 32-bit number, as the graph's vertices are.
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

enum class Poradi { Vzestupne, Nahodne };

// The keys in the order they are inserted, and in the order they are then found and removed:
// ascending both times, or two different random permutations.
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

std::unique_ptr<AVL> PostavAVL(const std::vector<std::int32_t>& klice) {
    auto strom = std::make_unique<AVL>();
    for (std::int32_t klic : klice) {
        auto uzel = std::make_unique<Uzel>(klic);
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
void AVL_Vloz(benchmark::State& state, Poradi poradi) {
    const Klice& klice = KliceV(poradi);
    for (auto _ : state) {
        std::unique_ptr<AVL> strom = PostavAVL(klice.vkladani);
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

void AVL_Najdi(benchmark::State& state, Poradi poradi) {
    const Klice& klice = KliceV(poradi);
    const std::unique_ptr<AVL> strom = PostavAVL(klice.vkladani);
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
void AVL_Odeber(benchmark::State& state, Poradi poradi) {
    const Klice& klice = KliceV(poradi);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<AVL> strom = PostavAVL(klice.vkladani);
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

// A queued element as the algorithm's vertices are: a distance and the slot it records.
struct Kus : Predek {
    double priorita = 0.0;
    std::int32_t pozice = -1;
};

// The heap as the vertex queue uses it: the notices keep every element's slot.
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
        std::mt19937 nahoda(7);
        std::uniform_real_distribution<double> priorita(0.0, 50000.0);
        for (Kus& kus : vysledek) {
            kus.priorita = priorita(nahoda);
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

void PriorityQueue_PushPop(benchmark::State& state) {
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

} // namespace

BENCHMARK_CAPTURE(AVL_Vloz, vzestupne, Poradi::Vzestupne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Set_Vloz, vzestupne, Poradi::Vzestupne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AVL_Vloz, nahodne, Poradi::Nahodne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Set_Vloz, nahodne, Poradi::Nahodne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AVL_Najdi, vzestupne, Poradi::Vzestupne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Set_Najdi, vzestupne, Poradi::Vzestupne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AVL_Najdi, nahodne, Poradi::Nahodne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Set_Najdi, nahodne, Poradi::Nahodne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AVL_Odeber, vzestupne, Poradi::Vzestupne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Set_Odeber, vzestupne, Poradi::Vzestupne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AVL_Odeber, nahodne, Poradi::Nahodne)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Set_Odeber, nahodne, Poradi::Nahodne)->Unit(benchmark::kMillisecond);
BENCHMARK(Halda_VlozOdeberMin)->Unit(benchmark::kMillisecond);
BENCHMARK(PriorityQueue_PushPop)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
