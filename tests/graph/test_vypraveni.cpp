// The edge halves a step walks, as the observer hears them and the record keeps them, and the
// sentences that tell a recorded run.

#include "graph/Cisla.h"
#include "graph/THvezda.h"
#include "graph/Vypraveni.h"
#include "graph/ZaznamBehu.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

std::ostream& operator<<(std::ostream& out, const UvolneniHrany& u) {
    return out << "{" << u.Od << "-" << u.Soused << " (" << u.Ohodnoceni << ") from "
               << u.VzdalenostOd << ", before " << (u.Dosazen ? "" : "unreached ") << u.Predtim
               << ", candidate " << static_cast<double>(u.Kandidat) << " stored " << u.Ulozeny
               << ", outcome " << static_cast<int>(u.Vysledek) << "}";
}

namespace {

// A seeded random graph: gaps in the numbering, parallel edges, self-loops, weights from a small
// set with zero, decimals whose sums round (0.1 + 0.2 against 0.2 + 0.1) and 50000, which reaches
// nobody, so that ties and every outcome of a half occur; invalidated vertices and edges, and a
// few edges activated again, so that an invalidated vertex can be reached.
struct NahodnyGraf {
    unsigned seminko;
    std::int32_t vrcholu;
    std::int32_t hran;
};

constexpr std::array<double, 10> Vahy{0.0, 0.1, 0.2, 0.3, 0.5, 1.0, 1.5, 2.0, 3.0, 50000.0};

void Postav(THvezda& graf, const NahodnyGraf& popis) {
    std::mt19937 nahoda(popis.seminko);
    auto cislo = [&nahoda](std::int32_t n) {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(nahoda);
    };
    PridejVrcholy(graf, popis.vrcholu);
    for (std::int32_t i = 0; i < popis.vrcholu / 8; ++i) {
        graf.OdeberVrchol(cislo(popis.vrcholu));
    }
    auto existujici = [&] {
        std::int32_t n = 0;
        do {
            n = cislo(popis.vrcholu);
        } while (graf.NajdiVrchol(n) == nullptr);
        return n;
    };
    std::vector<std::pair<std::int32_t, std::int32_t>> hrany;
    for (std::int32_t i = 0; i < popis.hran; ++i) {
        const std::int32_t a = existujici();
        const std::int32_t b = i % 13 == 0 ? a : existujici();
        const double vaha = Vahy[static_cast<std::size_t>(cislo(Vahy.size()))];
        PridejHranu(graf, a, b, vaha);
        hrany.emplace_back(a, b);
        if (i % 7 == 0) {
            PridejHranu(graf, a, b, Vahy[static_cast<std::size_t>(cislo(Vahy.size()))]);
        }
    }
    for (std::int32_t i = 0; i < popis.hran / 8; ++i) {
        const auto& [a, b] = hrany[static_cast<std::size_t>(cislo(popis.hran))];
        graf.ZneplatniHranu(a, b);
    }
    for (std::int32_t i = 0; i < popis.vrcholu / 8; ++i) {
        graf.ZneplatniVrchol(existujici());
    }
    for (std::int32_t i = 0; i < popis.hran / 10; ++i) {
        const auto& [a, b] = hrany[static_cast<std::size_t>(cislo(popis.hran))];
        graf.AktivujHranu(a, b);
    }
}

std::int32_t Prvni(const THvezda& graf) {
    std::int32_t prvni = -1;
    graf.ProKazdyVrchol([&prvni](const Vrcholy& v) {
        if (prvni < 0) {
            prvni = v.GetCislo();
        }
    });
    return prvni;
}

// A whole step run as the window makes it, its queue then dropped.
void KrokovyBeh(THvezda& graf, std::int32_t start) {
    Krokuj(graf, start);
    graf.ZrusFrontu();
}

std::string Hrana(std::int32_t a, std::int32_t b, double vaha) {
    return std::to_string(a) + "–" + std::to_string(b) + " (" + CisloText(vaha, ",") + ")";
}

bool Obsahuje(const std::string& text, const std::string& cast) {
    return text.find(cast) != std::string::npos;
}

// A run replayed beside the record: the state of every vertex by number, moved on by the rows'
// vertices and the graph's own edge lists, the way the algorithm is described.
class Model {
public:
    explicit Model(const ZaznamBehu& zaznam) : Zaznam(zaznam) {}

    // Checks every row of the record: its vertex is the first of the queue before it and of
    // least distance; its halves are the graph's list of that vertex with the outcomes and
    // numbers the model gives; its sentences tell them.
    void Over(const THvezda& graf) {
        const auto& radky = Zaznam.GetRadky();
        ASSERT_FALSE(radky.empty());
        EXPECT_TRUE(Zaznam.GetUvolneni(0).empty());
        Stav.clear();
        if (radky[0].Vrchol >= 0) {
            Stav[radky[0].Vrchol] = {0.0, true, false};
        }
        for (std::size_t k = 1; k < radky.size(); ++k) {
            SCOPED_TRACE("row " + std::to_string(k));
            OverRadek(graf, k);
        }
        EXPECT_TRUE(Zaznam.GetUvolneni(radky.size()).empty());
    }

private:
    struct StavVrcholu {
        double vzdalenost = NEKONECNO;
        bool dosazen = false;
        bool konecny = false;
    };

    void OverRadek(const THvezda& graf, std::size_t k) {
        const RadekBehu& radek = Zaznam.GetRadky()[k];
        const RadekBehu& predtim = Zaznam.GetRadky()[k - 1];
        const std::int32_t v = radek.Vrchol;

        // The queue before the step, by the model: the reached vertices that are not final.
        std::vector<std::int32_t> fronta;
        for (const auto& [n, s] : Stav) {
            if (s.dosazen && !s.konecny) {
                fronta.push_back(n);
            }
        }
        std::vector<std::int32_t> zaznamenana = predtim.Fronta;
        std::sort(zaznamenana.begin(), zaznamenana.end());
        ASSERT_EQ(zaznamenana, fronta);
        ASSERT_FALSE(predtim.Fronta.empty());
        EXPECT_EQ(predtim.Fronta.front(), v) << "the step takes what the queue gives first";
        double nejmene = NEKONECNO;
        for (const std::int32_t n : fronta) {
            nejmene = std::min(nejmene, Stav[n].vzdalenost);
        }
        ASSERT_EQ(Stav[v].vzdalenost, nejmene);
        std::vector<std::int32_t> nejblizsi; // in the queue's order, v first
        for (const std::int32_t n : predtim.Fronta) {
            if (Stav[n].vzdalenost == nejmene) {
                nejblizsi.push_back(n);
            }
        }
        EXPECT_EQ(NejblizsiPredKrokem(Zaznam, k), nejblizsi);
        Stav[v].konecny = true;

        std::vector<UvolneniHrany> ocekavane;
        if (!radek.Cil) {
            for (const Polovina& p : Poloviny(graf, v)) {
                UvolneniHrany u;
                u.Od = v;
                u.Soused = p.cil;
                u.Ohodnoceni = p.ohodnoceni;
                u.VzdalenostOd = Stav[v].vzdalenost;
                StavVrcholu& w = Stav[p.cil];
                u.Predtim = w.vzdalenost;
                u.Dosazen = w.dosazen;
                u.Kandidat = static_cast<long double>(u.VzdalenostOd) + p.ohodnoceni;
                u.Ulozeny = static_cast<double>(u.Kandidat);
                if (!p.aktivni) {
                    u.Vysledek = VysledekHrany::Zneplatnena;
                } else if (w.konecny) {
                    u.Vysledek = VysledekHrany::KonecnySoused;
                } else if (w.vzdalenost <= u.Kandidat) {
                    u.Vysledek = VysledekHrany::Nezmeneno;
                } else {
                    u.Vysledek = w.dosazen ? VysledekHrany::Snizeno : VysledekHrany::Nastaveno;
                    w.vzdalenost = u.Ulozeny;
                    w.dosazen = true;
                }
                ocekavane.push_back(u);
                ++Vysledku[static_cast<std::size_t>(u.Vysledek)];
            }
        }
        ASSERT_EQ(Zaznam.GetUvolneni(k), ocekavane);
        OverVety(k, nejblizsi, ocekavane);
    }

    // The sentences in their order: the vertex made final, a tie, each half (or that there is
    // none), the target or the end of the run. Each names its numbers with the separator given.
    void OverVety(std::size_t k, const std::vector<std::int32_t>& nejblizsi,
                  const std::vector<UvolneniHrany>& uvolneni) {
        const RadekBehu& radek = Zaznam.GetRadky()[k];
        const std::vector<std::string> vety = VetyRadku(Zaznam, k, ",");
        std::size_t i = 0;
        ASSERT_LT(i, vety.size());
        EXPECT_EQ(vety[i++].rfind("Vrchol " + std::to_string(radek.Vrchol) + " (V", 0), 0u);
        if (nejblizsi.size() > 1) {
            ASSERT_LT(i, vety.size());
            const std::string& remiza = vety[i++];
            EXPECT_TRUE(Obsahuje(remiza, "Stejné ohodnocení " +
                                             CisloText(Stav[radek.Vrchol].vzdalenost, ",")));
            for (std::size_t j = 1; j < nejblizsi.size(); ++j) {
                EXPECT_TRUE(Obsahuje(remiza, " " + std::to_string(nejblizsi[j]) + " (V"));
            }
            EXPECT_TRUE(Obsahuje(remiza, "vydala dříve vrchol " + std::to_string(radek.Vrchol)));
        }
        if (radek.Cil) {
            ASSERT_LT(i, vety.size());
            EXPECT_EQ(vety[i++].rfind("Je to hledaný cíl", 0), 0u);
        } else if (uvolneni.empty()) {
            ASSERT_LT(i, vety.size());
            EXPECT_EQ(vety[i++],
                      "Z vrcholu " + std::to_string(radek.Vrchol) + " nevede žádná hrana.");
        }
        for (const UvolneniHrany& u : uvolneni) {
            ASSERT_LT(i, vety.size());
            OverVetuHrany(vety[i++], u);
        }
        if (!radek.Cil && radek.Fronta.empty()) {
            ASSERT_LT(i, vety.size());
            EXPECT_EQ(vety[i++].rfind("Fronta je prázdná", 0), 0u);
        }
        EXPECT_EQ(i, vety.size()) << vety.back();
    }

    static void OverVetuHrany(const std::string& veta, const UvolneniHrany& u) {
        SCOPED_TRACE(veta);
        const std::string hrana = Hrana(u.Od, u.Soused, u.Ohodnoceni);
        const std::string b = std::to_string(u.Soused);
        const std::string c = CisloText(u.Ulozeny, ",");
        const std::string p = u.Dosazen ? CisloText(u.Predtim, ",") : "∞";
        switch (u.Vysledek) {
        case VysledekHrany::Zneplatnena:
            EXPECT_TRUE(Obsahuje(veta, hrana + " je zneplatněná"));
            return;
        case VysledekHrany::KonecnySoused:
            EXPECT_TRUE(Obsahuje(veta, hrana + (u.Od == u.Soused ? " vede zpět" : " vede") +
                                           " do finálního vrcholu " + b));
            return;
        default:
            break;
        }
        EXPECT_EQ(veta.rfind("Hrana " + hrana + ": " + CisloText(u.VzdalenostOd, ",") + " + " +
                                 CisloText(u.Ohodnoceni, ",") + " = " + c + ", ",
                             0),
                  0u);
        if (u.Vysledek == VysledekHrany::Nastaveno) {
            EXPECT_TRUE(Obsahuje(veta, "vrchol " + b + " dostává ohodnocení " + c + " přes"));
        } else if (u.Vysledek == VysledekHrany::Snizeno) {
            EXPECT_TRUE(
                Obsahuje(veta, c == p ? "před zaokrouhlením méně než " + p
                                      : "méně než " + p + "; vrchol " + b + " ho snižuje na " + c));
        } else if (!u.Dosazen) {
            EXPECT_TRUE(Obsahuje(veta, "není méně než ∞; vrchol " + b + " zůstává nedosažený."));
        } else {
            EXPECT_TRUE(Obsahuje(
                veta, (u.Kandidat == u.Predtim ? "stejně jako dosavadní " : "není méně než ") + p));
            EXPECT_TRUE(Obsahuje(veta, "; vrchol " + b + " se nemění."));
        }
    }

    const ZaznamBehu& Zaznam;
    std::map<std::int32_t, StavVrcholu> Stav;

public:
    // How often each outcome occurred.
    std::array<int, 5> Vysledku{};
};

class NahodneUvolneni : public testing::TestWithParam<NahodnyGraf> {
protected:
    NahodneUvolneni() {
        Postav(graf, GetParam());
        graf.SetPozorovatel(&zaznam);
    }

    ZaznamOkna okno;
    THvezda graf{okno.vystup};
    ZaznamBehu zaznam;
};

// A step run with the queue listed after every step as the window makes it, a whole run, and a
// search for the vertex the whole run made final last: every row's halves and sentences.
TEST_P(NahodneUvolneni, EveryHalfOfEveryStepAsAModelOfTheRunGivesIt) {
    const std::int32_t start = Prvni(graf);
    Model model(zaznam);

    KrokovyBeh(graf, start);
    ASSERT_FALSE(zaznam.JePrilisVelky());
    {
        SCOPED_TRACE("step run");
        model.Over(graf);
    }

    graf.DijkstraCely(start);
    const std::int32_t cil = zaznam.GetRadky().back().Vrchol;
    {
        SCOPED_TRACE("whole run");
        model.Over(graf);
    }

    graf.DijkstraDoCile(start, cil, [] {});
    ASSERT_TRUE(zaznam.GetRadky().back().Cil);
    {
        SCOPED_TRACE("search");
        model.Over(graf);
    }
    for (const int kolikrat : model.Vysledku) {
        EXPECT_GT(kolikrat, 0) << "each graph shows every outcome of a half";
    }
}

// The record attached or not: every pane line and every drawing call are the same.
TEST_P(NahodneUvolneni, TheObserverLeavesPanesAndDrawingAsTheyAre) {
    ZaznamOkna okno2;
    THvezda bez(okno2.vystup);
    Postav(bez, GetParam());
    okno.Plocha.Sled.clear();
    const std::int32_t start = Prvni(graf);
    for (THvezda* g : {&graf, &bez}) {
        KrokovyBeh(*g, start);
        g->DijkstraCely(start);
        g->DijkstraDoCile(start, g->GetCitac() - 1, [] {});
    }
    EXPECT_FALSE(zaznam.JePrazdny());
    EXPECT_EQ(okno.Memo1.Radky, okno2.Memo1.Radky);
    EXPECT_EQ(okno.Memo2.Radky, okno2.Memo2.Radky);
    EXPECT_EQ(okno.Plocha.Sled, okno2.Plocha.Sled);
}

INSTANTIATE_TEST_SUITE_P(Grafy, NahodneUvolneni,
                         testing::Values(NahodnyGraf{1, 8, 16}, NahodnyGraf{2, 16, 40},
                                         NahodnyGraf{3, 20, 30}, NahodnyGraf{4, 40, 120},
                                         NahodnyGraf{5, 60, 200}, NahodnyGraf{6, 60, 90}),
                         [](const testing::TestParamInfo<NahodnyGraf>& info) {
                             return "Seed" + std::to_string(info.param.seminko) + "Vertices" +
                                    std::to_string(info.param.vrcholu);
                         });

// One row's sentences, exactly.
struct VetyPripadu {
    std::size_t radek;
    std::string oddelovac;
    std::vector<std::string> vety;
};

void OverVety(const ZaznamBehu& zaznam, const std::vector<VetyPripadu>& pripady) {
    for (const VetyPripadu& p : pripady) {
        EXPECT_EQ(VetyRadku(zaznam, p.radek, p.oddelovac), p.vety)
            << "row " << p.radek << " with " << p.oddelovac;
    }
}

// The example graph of Czech cities with a parallel edge of a decimal weight added from Plzeň to
// Karlovy Vary, which the step of Plzeň walks first.
TEST(Vypraveni, CzechCitiesInAStepRunWithEitherSeparator) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    graf.Nacti(std::string(DIJKSTRA_PRIKLADY) + "/ceska-mesta.txt");
    PridejHranu(graf, 3, 12, 36.5);
    ZaznamBehu zaznam;
    graf.SetPozorovatel(&zaznam);
    KrokovyBeh(graf, 0);
    ASSERT_EQ(zaznam.GetRadky().size(), 14u);

    OverVety(
        zaznam,
        {
            {0, ",", {"Začínáme ve vrcholu 0 (Praha) s ohodnocením 0; ostatní vrcholy mají ∞."}},
            {3,
             ",",
             {"Vrchol 3 (Plzeň) má nejmenší dočasné ohodnocení 93 a stává se finálním.",
              "Hrana 3–12 (36,5): 93 + 36,5 = 129,5, to je méně než 130; vrchol 12 ho snižuje na "
              "129,5 s předchůdcem 3.",
              "Hrana 3–12 (84): 93 + 84 = 177, to není méně než 129,5; vrchol 12 se nemění.",
              "Hrana 3–8 (130): 93 + 130 = 223, to není méně než 148; vrchol 8 se nemění.",
              "Hrana 3–0 (93) vede do finálního vrcholu 0; ten se už nemění."}},
            {3,
             ".",
             {"Vrchol 3 (Plzeň) má nejmenší dočasné ohodnocení 93 a stává se finálním.",
              "Hrana 3–12 (36.5): 93 + 36.5 = 129.5, to je méně než 130; vrchol 12 ho snižuje na "
              "129.5 s předchůdcem 3.",
              "Hrana 3–12 (84): 93 + 84 = 177, to není méně než 129.5; vrchol 12 se nemění.",
              "Hrana 3–8 (130): 93 + 130 = 223, to není méně než 148; vrchol 8 se nemění.",
              "Hrana 3–0 (93) vede do finálního vrcholu 0; ten se už nemění."}},
            {8,
             ".",
             {"Vrchol 12 (Karlovy Vary) má nejmenší dočasné ohodnocení 129.5 a stává se "
              "finálním.",
              "Hrana 12–3 (36.5) vede do finálního vrcholu 3; ten se už nemění.",
              "Hrana 12–3 (84) vede do finálního vrcholu 3; ten se už nemění.",
              "Hrana 12–0 (130) vede do finálního vrcholu 0; ten se už nemění."}},
            {13,
             ",",
             {"Vrchol 2 (Ostrava) má nejmenší dočasné ohodnocení 356 a stává se finálním.",
              "Hrana 2–4 (98) vede do finálního vrcholu 4; ten se už nemění.",
              "Hrana 2–10 (105) vede do finálního vrcholu 10; ten se už nemění.",
              "Fronta je prázdná a algoritmus končí: každý dosažitelný vrchol je finální."}},
        });
    EXPECT_TRUE(VetyRadku(zaznam, 14, ",").empty());
}

// Two equally short paths, with a tie in the queue and an equal candidate; a weight of 50000,
// which reaches nobody; an invalidated edge and an invalidated half of a self-loop; a loop back
// to its final vertex; a zero weight; a name too long for a sentence, and one with a tab.
class Zvlastnosti : public testing::Test {
protected:
    Zvlastnosti() {
        PostavGraf(graf, 6,
                   {{0, 1, 1},
                    {0, 2, 1},
                    {1, 3, 1},
                    {2, 3, 1},
                    {3, 3, 2},
                    {3, 4, 0},
                    {0, 5, 50000},
                    {1, 4, 5},
                    {2, 2, 1}});
        graf.ZneplatniHranu(1, 4);
        graf.ZneplatniHranu(2, 2); // the newest half of the loop's two
        graf.PrejmenujVrchol(4, "Velmi dlouhé jméno vrcholu, které se do věty celé nevejde");
        graf.PrejmenujVrchol(1, "Horní\tDolní");
        graf.SetPozorovatel(&zaznam);
    }

    ZaznamOkna okno;
    THvezda graf{okno.vystup};
    ZaznamBehu zaznam;
};

TEST_F(Zvlastnosti, EveryKindOfHalfAndATieInOneStepRun) {
    KrokovyBeh(graf, 0);
    ASSERT_EQ(zaznam.GetRadky().size(), 6u);
    OverVety(
        zaznam,
        {
            {1,
             ",",
             {"Vrchol 0 (V0) má nejmenší dočasné ohodnocení 0 a stává se finálním.",
              "Hrana 0–5 (50000): 0 + 50000 = 50000, to není méně než ∞; vrchol 5 zůstává "
              "nedosažený.",
              "Hrana 0–2 (1): 0 + 1 = 1, vrchol 2 dostává ohodnocení 1 přes vrchol 0.",
              "Hrana 0–1 (1): 0 + 1 = 1, vrchol 1 dostává ohodnocení 1 přes vrchol 0."}},
            {2,
             ",",
             {"Vrchol 2 (V2) má nejmenší dočasné ohodnocení 1 a stává se finálním.",
              "Stejné ohodnocení 1 má i vrchol 1 (Horní Dolní); fronta vydala dříve vrchol 2 (byl "
              "v kořeni haldy).",
              "Smyčka 2–2 (1) je zneplatněná a přeskakuje se.",
              "Smyčka 2–2 (1) vede zpět do finálního vrcholu 2; nic se nemění.",
              "Hrana 2–3 (1): 1 + 1 = 2, vrchol 3 dostává ohodnocení 2 přes vrchol 2.",
              "Hrana 2–0 (1) vede do finálního vrcholu 0; ten se už nemění."}},
            {3,
             ",",
             {"Vrchol 1 (Horní Dolní) má nejmenší dočasné ohodnocení 1 a stává se finálním.",
              "Hrana 1–4 (5) je zneplatněná a přeskakuje se.",
              "Hrana 1–3 (1): 1 + 1 = 2, to je stejně jako dosavadní 2, ne méně; vrchol 3 se "
              "nemění.",
              "Hrana 1–0 (1) vede do finálního vrcholu 0; ten se už nemění."}},
            {5,
             ",",
             {"Vrchol 4 (Velmi dlouhé jméno vrcholu, které se do…) má nejmenší dočasné "
              "ohodnocení 2 a stává se finálním.",
              "Hrana 4–1 (5) je zneplatněná a přeskakuje se.",
              "Hrana 4–3 (0) vede do finálního vrcholu 3; ten se už nemění.",
              "Fronta je prázdná a algoritmus končí: každý dosažitelný vrchol je finální."}},
        });
    // The same sentences one by one, as a view that explains a single cell takes them.
    EXPECT_EQ(VetaRemizy(zaznam, 2, ","), VetyRadku(zaznam, 2, ",")[1]);
    EXPECT_EQ(VetaRemizy(zaznam, 3, ","), "");
    EXPECT_EQ(VetaUvolneni(zaznam.GetUvolneni(3)[1], ","), VetyRadku(zaznam, 3, ",")[2]);
    EXPECT_EQ(NejblizsiPredKrokem(zaznam, 2), (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(NejblizsiPredKrokem(zaznam, 3), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(NejblizsiPredKrokem(zaznam, 0).empty());
    EXPECT_TRUE(NejblizsiPredKrokem(zaznam, 6).empty());
}

// A search ends at its target without walking the target's edges, or tells that the queue ran
// empty before it.
TEST_F(Zvlastnosti, ASearchEndsAtItsTargetOrSaysThereIsNoPath) {
    ASSERT_TRUE(graf.DijkstraDoCile(0, 3, [] {}));
    ASSERT_EQ(zaznam.GetRadky().size(), 5u);
    EXPECT_TRUE(zaznam.GetUvolneni(4).empty());
    OverVety(zaznam, {{4,
                       ",",
                       {"Vrchol 3 (V3) má nejmenší dočasné ohodnocení 2 a stává se finálním.",
                        "Je to hledaný cíl: nejkratší cesta k němu má délku 2 a hledání končí."}}});

    ASSERT_FALSE(graf.DijkstraDoCile(0, 5, [] {}));
    ASSERT_EQ(zaznam.GetRadky().size(), 6u);
    EXPECT_EQ(VetyRadku(zaznam, 5, ",").back(),
              "Fronta je prázdná a cíl 5 nebyl dosažen: cesta k němu neexistuje.");

    zaznam.Vyprazdni();
    EXPECT_TRUE(zaznam.GetUvolneni(1).empty());
    EXPECT_TRUE(VetyRadku(zaznam, 0, ",").empty());
    EXPECT_EQ(TextVypraveni(zaznam, ","), "");
}

// A candidate below the stored distance only before rounding: 0.2 + 0.1 in extended precision
// against the stored double of 0.1 + 0.2. The distance stays, the predecessor changes.
TEST(Vypraveni, ALoweringThatOnlyTheUnroundedSumShows) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavGraf(graf, 4, {{0, 1, 0.1}, {0, 2, 0.2}, {1, 3, 0.2}, {2, 3, 0.1}});
    ZaznamBehu zaznam;
    graf.SetPozorovatel(&zaznam);
    graf.DijkstraCely(0);
    ASSERT_EQ(zaznam.GetRadky().size(), 5u);
    const UvolneniHrany& u = zaznam.GetUvolneni(3).front();
    EXPECT_EQ(u.Vysledek, VysledekHrany::Snizeno);
    EXPECT_LT(u.Kandidat, u.Predtim);
    EXPECT_EQ(u.Ulozeny, u.Predtim);
    OverVety(zaznam, {{3,
                       ",",
                       {"Vrchol 2 (V2) má nejmenší dočasné ohodnocení 0,2 a stává se finálním.",
                        "Hrana 2–3 (0,1): 0,2 + 0,1 = 0,3, to je před zaokrouhlením méně než 0,3; "
                        "vrchol 3 má dál ohodnocení 0,3, ale předchůdcem je nyní 2.",
                        "Hrana 2–0 (0,2) vede do finálního vrcholu 0; ten se už nemění."}},
                      {3,
                       ".",
                       {"Vrchol 2 (V2) má nejmenší dočasné ohodnocení 0.2 a stává se finálním.",
                        "Hrana 2–3 (0.1): 0.2 + 0.1 = 0.3, to je před zaokrouhlením méně než 0.3; "
                        "vrchol 3 má dál ohodnocení 0.3, ale předchůdcem je nyní 2.",
                        "Hrana 2–0 (0.2) vede do finálního vrcholu 0; ten se už nemění."}}});
}

// The text to copy: a heading line before each row's sentences, an empty line between rows.
TEST(Vypraveni, TheTextOfAllRowsOfARunFromAVertexWithoutEdges) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PridejVrcholy(graf, 1);
    ZaznamBehu zaznam;
    graf.SetPozorovatel(&zaznam);
    graf.DijkstraCely(0);
    EXPECT_EQ(TextVypraveni(zaznam, ","),
              "Start\n"
              "Začínáme ve vrcholu 0 (V0) s ohodnocením 0.\n"
              "\n"
              "Krok 1\n"
              "Vrchol 0 (V0) má nejmenší dočasné ohodnocení 0 a stává se finálním.\n"
              "Z vrcholu 0 nevede žádná hrana.\n"
              "Fronta je prázdná a algoritmus končí: každý dosažitelný vrchol je finální.\n");
}

// Hears the halves of every step.
class HalvyKroku : public PozorovatelBehu {
public:
    void PoStartu(const THvezda&, const Vrcholy*, bool) override {}
    void PoKroku(const THvezda&, const KrokBehu& k) override {
        kroku += 1;
        polovin += k.Uvolneni.size();
    }
    int kroku = 0;
    std::size_t polovin = 0;
};

// Above the limit of details a step walks its edges as without an observer and tells nothing of
// them; at the limit it tells every half.
TEST(Vypraveni, AboveTheLimitOfDetailsNoHalfIsHeard) {
    for (const std::int32_t vrcholu :
         {PozorovatelBehu::PodrobneNejvyse, PozorovatelBehu::PodrobneNejvyse + 1}) {
        SCOPED_TRACE(vrcholu);
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        PridejVrcholy(graf, vrcholu);
        for (std::int32_t i = 1; i < vrcholu; ++i) {
            PridejHranu(graf, i - 1, i, 1.0);
        }
        HalvyKroku halvy;
        graf.SetPozorovatel(&halvy);
        graf.DijkstraCely(0);
        EXPECT_EQ(halvy.kroku, vrcholu);
        const bool podrobne = vrcholu <= PozorovatelBehu::PodrobneNejvyse;
        EXPECT_EQ(halvy.polovin, podrobne ? 2 * static_cast<std::size_t>(vrcholu - 1) : 0u);

        ZaznamBehu zaznam;
        graf.SetPozorovatel(&zaznam);
        graf.DijkstraCely(0);
        EXPECT_EQ(zaznam.GetUvolneni(1).size(), podrobne ? 1u : 0u);
        EXPECT_EQ(VetyRadku(zaznam, 1, ",").empty(), !podrobne);
    }
}

} // namespace
