// The graph: numbering, and invalidating and activating edges and vertices.

#include "graph/THvezda.h"
#include "support/Invarianty.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Seznam = std::vector<Polovina>;

class Graf : public testing::Test {
protected:
    ZaznamOkna okno;
    THvezda graf{okno.vystup};

    bool Aktivni(std::int32_t n) const { return graf.NajdiVrchol(n)->GetAktivni(); }
};

TEST_F(Graf, NewGraphIsEmptyAndNumbersFromZero) {
    EXPECT_EQ(graf.GetPocetVrcholu(), 0);
    EXPECT_EQ(graf.GetCitac(), 0);
    EXPECT_EQ(graf.GetPosledni(), nullptr);
    EXPECT_EQ(graf.NajdiVrchol(0), nullptr);

    auto v = std::make_unique<Vrcholy>(5, 6, "A");
    const Vrcholy* vlozeny = v.get();
    graf.PridejVrchol(std::move(v));
    EXPECT_EQ(vlozeny->GetCislo(), 0);
    EXPECT_EQ(graf.NajdiVrchol(0), vlozeny);
    EXPECT_EQ(graf.GetCitac(), 1);
}

TEST_F(Graf, NeverReusesTheNumberOfARemovedVertex) {
    PostavGraf(graf, 4, {{0, 2}, {2, 3}, {2, 2}});
    graf.OdeberVrchol(2);
    EXPECT_EQ(graf.NajdiVrchol(2), nullptr);
    EXPECT_EQ(graf.GetPocetVrcholu(), 3);

    EXPECT_EQ(PridejVrcholy(graf, 1), 4);
    ASSERT_NE(graf.NajdiVrchol(4), nullptr);
    EXPECT_EQ(graf.NajdiVrchol(4)->GetCislo(), 4);
    EXPECT_EQ(graf.NajdiVrchol(2), nullptr);

    // Emptying the graph does not reset the counter either; edges never touch it.
    PridejHranu(graf, 0, 4, 1.0);
    graf.OdeberSpoj(0, 4);
    for (std::int32_t n : {0, 1, 3, 4}) {
        graf.OdeberVrchol(n);
    }
    EXPECT_EQ(graf.GetPocetVrcholu(), 0);
    EXPECT_EQ(graf.GetCitac(), 5);
    EXPECT_EQ(PridejVrcholy(graf, 1), 5);
    EXPECT_EQ(ZkontrolujHvezdu(graf), "");
}

// Invalidating by (a, b) or by (b, a) is one and the same: both halves of the newest a-b edge.
TEST(GrafHrana, InvalidatingAndActivatingIgnoreTheOrderOfTheEnds) {
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 0}}) {
        SCOPED_TRACE("ZneplatniHranu(" + std::to_string(a) + ", " + std::to_string(b) + ")");
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        PostavGraf(graf, 3, {{0, 1, 4}, {1, 2, 5}});
        graf.ZneplatniHranu(a, b);
        EXPECT_EQ(Poloviny(graf, 0), (Seznam{{1, 4, false}}));
        EXPECT_EQ(Poloviny(graf, 1), (Seznam{{2, 5, true}, {0, 4, false}}));
        EXPECT_EQ(Poloviny(graf, 2), (Seznam{{1, 5, true}}));

        graf.AktivujHranu(b, a);
        EXPECT_EQ(Poloviny(graf, 0), (Seznam{{1, 4, true}}));
        EXPECT_EQ(Poloviny(graf, 1), (Seznam{{2, 5, true}, {0, 4, true}}));
    }
}

TEST_F(Graf, InvalidatingAMissingEdgeChangesNothing) {
    PostavGraf(graf, 3, {{0, 1}, {1, 2}});
    graf.ZneplatniHranu(0, 2);
    graf.ZneplatniHranu(2, 0);
    EXPECT_EQ(Poloviny(graf, 0), (Seznam{{1, 1, true}}));
    EXPECT_EQ(Poloviny(graf, 2), (Seznam{{1, 1, true}}));
}

// Of two parallel edges only the newer (weight 2) is reached, by the edge operation and by the
// vertex operation alike, however often they are called.
TEST_F(Graf, ParallelEdgesOnlyTheNewerIsReached) {
    PostavGraf(graf, 2, {{0, 1, 1}, {0, 1, 2}});
    const Seznam novejsiVypnuta{{1, 2, false}, {1, 1, true}};
    const Seznam zOpacneStrany{{0, 2, false}, {0, 1, true}};

    graf.ZneplatniHranu(0, 1);
    EXPECT_EQ(Poloviny(graf, 0), novejsiVypnuta);
    EXPECT_EQ(Poloviny(graf, 1), zOpacneStrany);
    graf.ZneplatniHranu(0, 1);
    EXPECT_EQ(Poloviny(graf, 0), novejsiVypnuta);
    EXPECT_EQ(Poloviny(graf, 1), zOpacneStrany);

    graf.AktivujHranu(0, 1);
    graf.ZneplatniVrchol(0);
    EXPECT_EQ(Poloviny(graf, 0), novejsiVypnuta);
    EXPECT_EQ(Poloviny(graf, 1), zOpacneStrany);
    EXPECT_FALSE(Aktivni(0));
    EXPECT_TRUE(Aktivni(1));
}

// Both walks of a self-loop stop at the same first half (the one Spoj put at the head), so the
// other half keeps its flag, also when the vertex operation walks the list twice.
TEST_F(Graf, SelfLoopOnlyItsFirstHalfIsReached) {
    PostavGraf(graf, 1, {{0, 0, 3}});
    const Seznam prvniVypnuta{{0, 3, false}, {0, 3, true}};

    graf.ZneplatniHranu(0, 0);
    EXPECT_EQ(Poloviny(graf, 0), prvniVypnuta);
    graf.AktivujHranu(0, 0);
    EXPECT_EQ(Poloviny(graf, 0), (Seznam{{0, 3, true}, {0, 3, true}}));

    graf.ZneplatniVrchol(0);
    EXPECT_EQ(Poloviny(graf, 0), prvniVypnuta);
    EXPECT_FALSE(Aktivni(0));
}

// Edges 0-1, 1-2, 2-3: the vertex operations act through the edges, and what they leave
// depends on the order in which they are called.
class GrafCesta : public Graf {
protected:
    void SetUp() override { PostavGraf(graf, 4, {{0, 1, 1}, {1, 2, 2}, {2, 3, 3}}); }
};

TEST_F(GrafCesta, InvalidatingAVertexInvalidatesAllItsEdgesAndNothingElse) {
    graf.ZneplatniVrchol(1);
    EXPECT_FALSE(Aktivni(1));
    EXPECT_TRUE(Aktivni(0));
    EXPECT_TRUE(Aktivni(2));
    EXPECT_EQ(Poloviny(graf, 0), (Seznam{{1, 1, false}}));
    EXPECT_EQ(Poloviny(graf, 1), (Seznam{{2, 2, false}, {0, 1, false}}));
    EXPECT_EQ(Poloviny(graf, 2), (Seznam{{3, 3, true}, {1, 2, false}}));
    EXPECT_EQ(Poloviny(graf, 3), (Seznam{{2, 3, true}}));
}

TEST_F(GrafCesta, ActivatingAVertexRevivesEdgesToAnInvalidatedNeighbour) {
    graf.ZneplatniVrchol(1);
    graf.ZneplatniVrchol(2);
    graf.AktivujVrchol(1);

    EXPECT_TRUE(Aktivni(1));
    EXPECT_FALSE(Aktivni(2));
    EXPECT_EQ(Poloviny(graf, 0), (Seznam{{1, 1, true}}));
    EXPECT_EQ(Poloviny(graf, 1), (Seznam{{2, 2, true}, {0, 1, true}}));
    EXPECT_EQ(Poloviny(graf, 2), (Seznam{{3, 3, false}, {1, 2, true}}));
    EXPECT_EQ(Poloviny(graf, 3), (Seznam{{2, 3, false}}));
}

TEST_F(GrafCesta, ActivatingAVertexRevivesAnEdgeInvalidatedByItself) {
    graf.ZneplatniHranu(2, 1);
    graf.AktivujVrchol(1);
    EXPECT_EQ(Poloviny(graf, 1), (Seznam{{2, 2, true}, {0, 1, true}}));
    EXPECT_EQ(Poloviny(graf, 2), (Seznam{{3, 3, true}, {1, 2, true}}));
}

TEST_F(GrafCesta, ActivatingAnEdgeOfAnInvalidatedVertexLeavesTheVertexInvalidated) {
    graf.ZneplatniVrchol(1);
    graf.AktivujHranu(1, 2);
    EXPECT_FALSE(Aktivni(1));
    EXPECT_EQ(Poloviny(graf, 1), (Seznam{{2, 2, true}, {0, 1, false}}));
    EXPECT_EQ(Poloviny(graf, 2), (Seznam{{3, 3, true}, {1, 2, true}}));
}

TEST_F(Graf, InvalidatingAVertexWithoutEdgesOnlyClearsItsFlag) {
    PostavGraf(graf, 3, {{0, 1}});
    graf.ZneplatniVrchol(2);
    EXPECT_FALSE(Aktivni(2));
    EXPECT_TRUE(Aktivni(0));
    EXPECT_EQ(Poloviny(graf, 0), (Seznam{{1, 1, true}}));
    graf.AktivujVrchol(2);
    EXPECT_TRUE(Aktivni(2));
}

TEST_F(Graf, VertexOperationsOnAMissingNumberChangeNothing) {
    PostavGraf(graf, 3, {{0, 1}, {1, 2}});
    graf.OdeberVrchol(2);
    graf.ZneplatniVrchol(1);
    for (const std::int32_t chybi : {2, 3, -1}) {
        graf.AktivujVrchol(chybi);
        graf.ZneplatniVrchol(0);
        graf.ZneplatniVrchol(chybi);
        graf.AktivujVrchol(0);
    }
    EXPECT_FALSE(Aktivni(1));
    EXPECT_EQ(Poloviny(graf, 0), (Seznam{{1, 1, true}}));
    EXPECT_EQ(Poloviny(graf, 1), (Seznam{{0, 1, true}}));
    EXPECT_EQ(graf.GetPocetVrcholu(), 2);
}

// The first way of invalidating or activating a vertex, kept as the reference: for every half of
// n's list, newest first, the edge operation on n and that half's other end, each finding the first
// half in both lists anew.
void NastavVrcholPoHranach(THvezda& graf, std::int32_t n, bool aktivni) {
    Vrcholy* v = graf.NajdiVrchol(n);
    if (v == nullptr) {
        return;
    }
    for (const Hrany* h = v->PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
        const std::int32_t cil = h->GetCilVrchol()->GetCislo();
        aktivni ? graf.AktivujHranu(n, cil) : graf.ZneplatniHranu(n, cil);
    }
    v->SetAktivni(aktivni);
}

// Random graphs on a few vertices, dense with parallel edges, self-loops and neighbours shared
// by several vertices, with mixed flags: the vertex operations change exactly the halves the
// reference changes. Two graphs are built alike; one gets the operation, the other the reference.
TEST(GrafNahodne, VertexOperationsChangeTheSameHalvesAsEdgeByEdge) {
    for (const std::uint32_t seed : {11U, 12U, 13U, 14U, 15U, 16U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 gen(seed);
        auto cislo = [&gen](std::int32_t pocet) {
            return std::uniform_int_distribution<std::int32_t>(0, pocet - 1)(gen);
        };
        const std::int32_t vrcholu = 2 + cislo(7);
        ZaznamOkna okno;
        ZaznamOkna okno2;
        THvezda graf(okno.vystup);
        THvezda reference(okno2.vystup);
        PridejVrcholy(graf, vrcholu);
        PridejVrcholy(reference, vrcholu);
        auto obema = [&](auto&& krok) {
            krok(graf);
            krok(reference);
        };
        double vaha = 1;
        for (std::int32_t i = 0, hran = cislo(40); i < hran; ++i) {
            const std::int32_t a = cislo(vrcholu);
            const std::int32_t b = cislo(5) == 0 ? a : cislo(vrcholu);
            obema([&](THvezda& g) { PridejHranu(g, a, b, vaha); });
            ++vaha;
        }
        for (int krok = 0; krok < 300; ++krok) {
            const std::int32_t a = cislo(vrcholu);
            const std::int32_t b = cislo(vrcholu);
            const bool zapnout = cislo(2) == 0;
            switch (cislo(6)) {
            case 0: // flags of single edges, so the vertex operations meet mixed ones
                obema([&](THvezda& g) { zapnout ? g.AktivujHranu(a, b) : g.ZneplatniHranu(a, b); });
                break;
            case 1: {
                const std::int32_t c = cislo(4) == 0 ? a : b;
                obema([&](THvezda& g) { PridejHranu(g, a, c, vaha); });
                ++vaha;
                break;
            }
            default:
                zapnout ? graf.AktivujVrchol(a) : graf.ZneplatniVrchol(a);
                NastavVrcholPoHranach(reference, a, zapnout);
                break;
            }
            for (std::int32_t n = 0; n < vrcholu; ++n) {
                ASSERT_EQ(Poloviny(graf, n), Poloviny(reference, n))
                    << "vertex " << n << ", step " << krok;
                ASSERT_EQ(graf.NajdiVrchol(n)->GetAktivni(), reference.NajdiVrchol(n)->GetAktivni())
                    << "vertex " << n << ", step " << krok;
            }
        }
    }
}

// A model of the graph in standard containers: each vertex's list of halves, newest first,
// each half knowing its other end, the edge it belongs to (its weight) and its flag.
class ModelGrafu {
public:
    void PridejVrchol() { Seznamy[Citac++]; }

    void Spoj(std::int32_t a, std::int32_t b, double ohodnoceni) {
        Seznamy[a].push_front({b, ohodnoceni, true});
        Seznamy[b].push_front({a, ohodnoceni, true});
    }

    void OdeberSpoj(std::int32_t a, std::int32_t b) {
        if (Prvni(a, b) != Seznamy[a].end()) {
            Seznamy[a].erase(Prvni(a, b));
            Seznamy[b].erase(Prvni(b, a));
        }
    }

    void OdeberVrchol(std::int32_t n) {
        while (!Seznamy[n].empty()) {
            const std::int32_t w = Seznamy[n].front().cil;
            Seznamy[n].pop_front();
            Seznamy[w].erase(Prvni(w, n));
        }
        Seznamy.erase(n);
    }

    void NastavHranu(std::int32_t a, std::int32_t b, bool aktivni) {
        for (auto [od, k] : {std::pair{a, b}, std::pair{b, a}}) {
            if (auto h = Prvni(od, k); h != Seznamy[od].end()) {
                h->aktivni = aktivni;
            }
        }
    }

    void NastavVrchol(std::int32_t n, bool aktivni) {
        for (std::size_t i = 0; i < Seznamy[n].size(); ++i) {
            NastavHranu(n, Seznamy[n][i].cil, aktivni);
        }
        Aktivni[n] = aktivni;
    }

    std::int32_t Citac = 0;
    std::map<std::int32_t, std::deque<Polovina>> Seznamy;
    std::map<std::int32_t, bool> Aktivni; // only the vertices whose flag was ever set

private:
    std::deque<Polovina>::iterator Prvni(std::int32_t od, std::int32_t k) {
        auto& s = Seznamy[od];
        return std::find_if(s.begin(), s.end(), [k](const Polovina& p) { return p.cil == k; });
    }
};

void Porovnej(const THvezda& graf, const ModelGrafu& model) {
    ASSERT_EQ(ZkontrolujHvezdu(graf), "");
    ASSERT_EQ(graf.GetCitac(), model.Citac);
    ASSERT_EQ(graf.GetPocetVrcholu(), static_cast<std::int32_t>(model.Seznamy.size()));
    for (std::int32_t n = 0; n < model.Citac; ++n) {
        const auto s = model.Seznamy.find(n);
        const Vrcholy* v = graf.NajdiVrchol(n);
        ASSERT_EQ(v != nullptr, s != model.Seznamy.end()) << "vertex " << n;
        if (v == nullptr) {
            continue;
        }
        ASSERT_EQ(v->GetCislo(), n);
        ASSERT_EQ(Poloviny(graf, n), Seznam(s->second.begin(), s->second.end())) << "vertex " << n;
        const auto a = model.Aktivni.find(n);
        ASSERT_EQ(v->GetAktivni(), a == model.Aktivni.end() || a->second) << "vertex " << n;
    }
}

// Random sequences of every graph operation on a few vertices, so that parallel edges,
// self-loops and removed numbers come up often. The star stays consistent and every list and
// flag matches the model.
TEST(GrafNahodne, EveryOperationSequenceKeepsTheStarAndMatchesTheModel) {
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 gen(seed);
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        ModelGrafu model;
        auto nahoda = [&](double p) { return std::bernoulli_distribution(p)(gen); };
        auto existuje = [&](std::int32_t n) { return model.Seznamy.count(n) != 0; };
        // Mostly a vertex of the graph; otherwise any number from -1 to one past the counter.
        auto cislo = [&] {
            if (model.Seznamy.empty() || nahoda(0.1)) {
                return std::uniform_int_distribution<std::int32_t>(-1, model.Citac)(gen);
            }
            std::uniform_int_distribution<std::size_t> i(0, model.Seznamy.size() - 1);
            return std::next(model.Seznamy.begin(), static_cast<std::ptrdiff_t>(i(gen)))->first;
        };
        double dalsiVaha = 1;

        for (int krok = 0; krok < 800; ++krok) {
            const std::int32_t a = cislo();
            const std::int32_t b = nahoda(0.15) ? a : cislo();
            const bool obe = existuje(a) && existuje(b);
            const bool zapnout = nahoda(0.4);
            switch (std::uniform_int_distribution<int>(0, 9)(gen)) {
            case 0:
                PridejVrcholy(graf, 1);
                model.PridejVrchol();
                break;
            case 1:
                graf.OdeberVrchol(a);
                if (existuje(a)) {
                    model.OdeberVrchol(a);
                }
                break;
            case 2:
            case 3:
            case 4:
                // The editing command makes an edge only between existing vertices.
                if (obe) {
                    PridejHranu(graf, a, b, dalsiVaha);
                    model.Spoj(a, b, dalsiVaha++);
                }
                break;
            case 5:
                graf.OdeberSpoj(a, b);
                if (obe) {
                    model.OdeberSpoj(a, b);
                }
                break;
            case 6:
            case 7:
                // A missing end leaves everything as it is.
                zapnout ? graf.AktivujHranu(a, b) : graf.ZneplatniHranu(a, b);
                if (obe) {
                    model.NastavHranu(a, b, zapnout);
                }
                break;
            default:
                zapnout ? graf.AktivujVrchol(a) : graf.ZneplatniVrchol(a);
                if (existuje(a)) {
                    model.NastavVrchol(a, zapnout);
                }
                break;
            }
            ASSERT_NO_FATAL_FAILURE(Porovnej(graf, model)) << "step " << krok;
        }
    }
}

} // namespace
