// The graph finds its vertices by number through an index beside the tree. Whatever changes the
// graph, its own operations or changes behind its back (through the star, or in a class whose
// notices do nothing), every search gives what the tree gives.

#include "graph/THvezda.h"
#include "support/GrafBezOznameni.h"
#include "support/Invarianty.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace {

std::unique_ptr<Vrcholy> Ocislovany(std::int32_t cislo) {
    auto v = std::make_unique<Vrcholy>(10, 10, "N" + std::to_string(cislo));
    v->SetCislo(cislo);
    return v;
}

// The star's own operations, as anyone holding the graph as a Hvezda reaches them.
void VlozPresHvezdu(Hvezda& hvezda, std::int32_t cislo) {
    auto v = Ocislovany(cislo);
    const void* klic = v->GetKlic();
    hvezda.VlozVrchol(klic, std::move(v));
}

void OdeberPresHvezdu(Hvezda& hvezda, std::int32_t cislo) {
    hvezda.OdeberVrchol(&cislo);
}

std::unique_ptr<THvezda> NovyGraf(bool bezOznameni, Vystup& vystup) {
    if (bezOznameni) {
        return std::make_unique<GrafBezOznameni>(vystup);
    }
    return std::make_unique<THvezda>(vystup);
}

// A run's tables hold the numbers below Citac, which only the graph's notices keep for a vertex
// the star puts in.
bool CislaPodCitacem(const THvezda& graf) {
    bool pod = true;
    graf.ProKazdyVrchol([&](const Vrcholy& v) { pod = pod && v.GetCislo() < graf.GetCitac(); });
    return pod;
}

struct Zmena {
    const char* nazev;
    std::function<void(THvezda&)> proved;
};

const Zmena Zmeny[] = {
    {"the graph adds a vertex", [](THvezda& g) { PridejVrcholy(g, 1); }},
    {"the graph removes a vertex by number", [](THvezda& g) { g.OdeberVrchol(1); }},
    {"the graph removes a vertex by key",
     [](THvezda& g) {
         const std::int32_t n = 2;
         g.OdeberVrchol(&n);
     }},
    {"the star puts in a vertex above Citac", [](THvezda& g) { VlozPresHvezdu(g, 9); }},
    {"the star puts in a vertex at a free number",
     [](THvezda& g) {
         g.OdeberVrchol(1);
         VlozPresHvezdu(g, 1);
     }},
    {"the star refuses a number in use", [](THvezda& g) { VlozPresHvezdu(g, 0); }},
    {"the star removes a vertex", [](THvezda& g) { OdeberPresHvezdu(g, 2); }},
    {"the star removes a vertex the graph had just added",
     [](THvezda& g) {
         PridejVrcholy(g, 1);
         OdeberPresHvezdu(g, 4);
     }},
};

// After each change every search is the tree's; then the graph's own operations go on (an added
// vertex, connections by key to every vertex, a run, a removal) and the searches stay right.
TEST(IndexPodleCisla, EverySearchIsTheTreesAfterAnyChange) {
    for (const bool bezOznameni : {false, true}) {
        for (const Zmena& z : Zmeny) {
            SCOPED_TRACE(std::string(z.nazev) + (bezOznameni ? ", without notices" : ""));
            ZaznamOkna okno;
            const auto graf = NovyGraf(bezOznameni, okno.vystup);
            PostavGraf(*graf, 4, {{0, 1, 1.0}, {1, 2, 1.0}, {2, 3, 1.0}});
            z.proved(*graf);
            ASSERT_EQ(ZkontrolujHvezdu(*graf), "");

            const std::int32_t novy = PridejVrcholy(*graf, 1);
            ASSERT_EQ(ZkontrolujHvezdu(*graf), "");
            const std::int32_t pred = graf->NajdiVrchol(novy)->GetSeznam()->GetPocet();
            std::int32_t spojeno = 0;
            graf->ProKazdyVrchol([&](Vrcholy& v) {
                const std::int32_t cislo = v.GetCislo();
                graf->Spoj(&novy, &cislo, std::make_unique<Hrany>(1.0),
                           std::make_unique<Hrany>(1.0));
                spojeno += cislo == novy ? 2 : 1;
            });
            EXPECT_EQ(graf->NajdiVrchol(novy)->GetSeznam()->GetPocet(), pred + spojeno);
            ASSERT_EQ(ZkontrolujHvezdu(*graf), "");

            if (CislaPodCitacem(*graf)) {
                graf->DijkstraStart(novy);
                ASSERT_EQ(ZkontrolujHvezdu(*graf), "");
                graf->ZrusFrontu();
            }
            graf->OdeberVrchol(0);
            EXPECT_EQ(graf->NajdiVrchol(0), nullptr);
            ASSERT_EQ(ZkontrolujHvezdu(*graf), "");
        }
    }
}

// Random mixes of the graph's operations and the star's, by number and by key, with runs
// between them; after every step the star is sound and every search is the tree's.
TEST(IndexPodleCisla, RandomMixesOfTheGraphsAndTheStarsOperations) {
    for (const bool bezOznameni : {false, true}) {
        for (const std::uint32_t seed : {1U, 2U, 3U, 4U}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (bezOznameni ? ", without notices" : ""));
            std::mt19937 gen(seed);
            ZaznamOkna okno;
            const auto graf = NovyGraf(bezOznameni, okno.vystup);
            Hvezda& hvezda = *graf;
            auto cislo = [&] {
                return std::uniform_int_distribution<std::int32_t>(-1, graf->GetCitac() + 2)(gen);
            };
            for (int krok = 0; krok < 600; ++krok) {
                const std::int32_t a = cislo();
                const std::int32_t b = cislo();
                switch (std::uniform_int_distribution<int>(0, 9)(gen)) {
                case 0:
                case 1:
                    PridejVrcholy(*graf, 1);
                    break;
                case 2:
                    graf->OdeberVrchol(a);
                    break;
                case 3:
                    graf->OdeberVrchol(&a);
                    break;
                case 4:
                    if (graf->NajdiVrchol(a) != nullptr && graf->NajdiVrchol(b) != nullptr) {
                        PridejHranu(*graf, a, b, 1.0);
                    }
                    break;
                case 5:
                    graf->Spoj(&a, &b, std::make_unique<Hrany>(2.0), std::make_unique<Hrany>(2.0));
                    graf->OdeberSpoj(&b, &a);
                    graf->Spoj(&a, &b, std::make_unique<Hrany>(2.0), std::make_unique<Hrany>(2.0));
                    break;
                case 6:
                    if (a >= 0) {
                        VlozPresHvezdu(hvezda, a);
                    }
                    break;
                case 7:
                    OdeberPresHvezdu(hvezda, a);
                    break;
                case 8:
                    if (CislaPodCitacem(*graf) && graf->NajdiVrchol(a) != nullptr) {
                        graf->DijkstraCely(a);
                    }
                    break;
                default:
                    graf->OdeberSpoj(a, b);
                    break;
                }
                ASSERT_EQ(ZkontrolujHvezdu(*graf), "") << "step " << krok;
            }
        }
    }
}

} // namespace
