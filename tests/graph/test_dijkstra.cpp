// The engine: report lines, drawing calls and queue of a start, a step, a target search, a run.

#include "graph/Barvy.h"
#include "graph/Radky.h"
#include "graph/THvezda.h"
#include "support/SelhaniAlokace.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <queue>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Druh = ZaznamPlatna::Druh;
using Volani = ZaznamPlatna::Volani;
using Radky = std::vector<std::string>;

// The four report lines of a vertex made final.
Radky Hlaseni(const std::string& vrchol, const std::string& delka, const std::string& cesta) {
    return {vrchol, "Délka nejkratší cesty: " + delka, cesta, CaraPanelu};
}

Radky Zretez(std::initializer_list<Radky> casti) {
    Radky vysledek;
    for (const Radky& cast : casti) {
        vysledek.insert(vysledek.end(), cast.begin(), cast.end());
    }
    return vysledek;
}

class Dijkstra : public testing::Test {
protected:
    ZaznamOkna okno;
    ZaznamPlatna& platno = okno.Plocha;
    const Radky& memo1 = okno.Memo1.Radky;
    THvezda graf{okno.vystup};

    void Pridej(std::int32_t x, std::int32_t y, const std::string& nazev) {
        graf.PridejVrchol(std::make_unique<Vrcholy>(x, y, nazev));
    }

    // The example graph: A, B, C with edges 0-1 (2), 1-2 (3), 0-2 (10).
    void PostavABC() {
        Pridej(50, 50, "A");
        Pridej(150, 50, "B");
        Pridej(100, 150, "C");
        PridejHranu(graf, 0, 1, 2.0);
        PridejHranu(graf, 1, 2, 3.0);
        PridejHranu(graf, 0, 2, 10.0);
    }

    // A step run as the window makes it: the queue listed after the start and after every step.
    void PoKrocich(std::int32_t start) {
        graf.DijkstraStart(start);
        graf.GetFronta()->Vypis();
        while (!graf.GetFronta()->JePrazdna()) {
            graf.DijkstraKrok();
            graf.GetFronta()->Vypis();
        }
        graf.ZrusFrontu();
    }

    // The vertex numbers in the order the report made them final.
    std::vector<std::int32_t> PoradiHlaseni() const {
        std::vector<std::int32_t> poradi;
        for (std::size_t i = 0; i < memo1.size(); i += 4) {
            poradi.push_back(std::stoi(memo1[i]));
        }
        return poradi;
    }

    // The path line of vertex n in a run's report, or "" when n was not reported.
    std::string Cesta(std::int32_t n) const {
        for (std::size_t i = 0; i + 2 < memo1.size(); i += 4) {
            if (std::stoi(memo1[i]) == n) {
                return memo1[i + 2];
            }
        }
        return "";
    }

    // The calls that drew at the centre of vertex n with the given pen width.
    std::vector<Volani> Kruhy(std::int32_t n, std::int32_t sirka) const {
        std::int32_t x = 0;
        std::int32_t y = 0;
        graf.NajdiVrchol(n)->GetSouradnice(x, y);
        std::vector<Volani> kruhy;
        for (const Volani& e : platno.Jen(Druh::Ellipse)) {
            if (e.x1 == x - 12 && e.y1 == y - 12 && e.sirkaPera == sirka) {
                kruhy.push_back(e);
            }
        }
        return kruhy;
    }

    // The lines drawn between the centres of a and b (either direction) with the given width.
    std::size_t Cary(std::int32_t a, std::int32_t b, std::int32_t sirka) const {
        std::int32_t ax = 0, ay = 0, bx = 0, by = 0;
        graf.NajdiVrchol(a)->GetSouradnice(ax, ay);
        graf.NajdiVrchol(b)->GetSouradnice(bx, by);
        const auto cary = platno.Jen(Druh::LineTo);
        return static_cast<std::size_t>(
            std::count_if(cary.begin(), cary.end(), [&](const Volani& c) {
                const bool tam = c.x1 == ax && c.y1 == ay && c.x == bx && c.y == by;
                const bool zpet = c.x1 == bx && c.y1 == by && c.x == ax && c.y == ay;
                return (tam || zpet) && c.sirkaPera == sirka && c.pero == Barva::Zelena;
            }));
    }

    // The text of the last label drawn for vertex n.
    std::string PosledniPopisek(std::int32_t n) const {
        std::int32_t x = 0;
        std::int32_t y = 0;
        graf.NajdiVrchol(n)->GetSouradnice(x, y);
        std::string text;
        for (const Volani& p : platno.Jen(Druh::TextRect)) {
            if (p.x == x + 10 && p.y == y - 20) {
                text = p.text;
            }
        }
        return text;
    }
};

TEST_F(Dijkstra, WholeRunReportsEveryVertexInTheOrderItBecameFinal) {
    PostavABC();
    graf.DijkstraCely(0);
    EXPECT_EQ(memo1, Zretez({Hlaseni("0: A", "0", "0"), Hlaseni("1: B", "2", "0-1"),
                             Hlaseni("2: C", "5", "0-1-2")}));
    EXPECT_EQ(graf.GetFronta(), nullptr);
}

TEST_F(Dijkstra, StartQueuesTheStartAloneDrawsItBlueAndEmptiesTheReport) {
    PostavABC();
    graf.NajdiVrchol(2)->SetOhodnoceni(1.0);
    graf.NajdiVrchol(2)->SetPredchudce(1);
    graf.DijkstraStart(1);

    ASSERT_NE(graf.GetFronta(), nullptr);
    EXPECT_EQ(graf.GetFronta()->GetPocet(), 1);
    EXPECT_TRUE(memo1.empty());
    EXPECT_EQ(okno.Memo1.Vyprazdneni, 2); // by the redraw's vertex list, then by the run
    for (std::int32_t n : {0, 2}) {
        const Vrcholy* v = graf.NajdiVrchol(n);
        EXPECT_EQ(v->GetOhodnoceni(), NEKONECNO);
        EXPECT_EQ(v->GetPredchudce(), -1);
        EXPECT_FALSE(v->GetVeFronte());
    }
    const Vrcholy* s = graf.NajdiVrchol(1);
    EXPECT_EQ(s->GetOhodnoceni(), 0.0);
    EXPECT_TRUE(s->GetVeFronte());

    ASSERT_FALSE(platno.Zaznam.empty());
    EXPECT_EQ(platno.Zaznam.front().druh, Druh::Rectangle);
    const Volani& posledni = platno.Zaznam.back();
    EXPECT_EQ(posledni.druh, Druh::TextRect);
    EXPECT_EQ(posledni.text, "0");
    EXPECT_EQ(posledni.pismo, Barva::Modra);
    const auto kruhy = Kruhy(1, 2);
    ASSERT_EQ(kruhy.size(), 1u);
    EXPECT_EQ(kruhy[0].pero, Barva::Modra);
    EXPECT_EQ(PosledniPopisek(0), "X");
    EXPECT_EQ(PosledniPopisek(2), "X");
}

TEST_F(Dijkstra, StartFromAMissingVertexLeavesTheQueueEmpty) {
    PostavABC();
    graf.OdeberVrchol(1);
    graf.DijkstraStart(1);
    ASSERT_NE(graf.GetFronta(), nullptr);
    EXPECT_TRUE(graf.GetFronta()->JePrazdna());
    EXPECT_TRUE(memo1.empty());
    EXPECT_EQ(platno.Jen(Druh::TextRect).size(), 2u); // the two "X" labels only
}

TEST_F(Dijkstra, StepDrawsTheFinalVertexItsTreeEdgeAndImprovedNeighbours) {
    PostavABC();
    graf.DijkstraStart(0);
    graf.DijkstraKrok();
    platno.Zaznam.clear();

    const Vrcholy* v = graf.DijkstraKrok(); // B becomes final and improves C to 5
    EXPECT_EQ(v, graf.NajdiVrchol(1));
    EXPECT_EQ(Cary(1, 0, 3), 1u);
    EXPECT_EQ(Kruhy(1, 3).size(), 2u); // once as final, once as an end of the tree edge
    EXPECT_EQ(Kruhy(0, 3).size(), 1u);
    const auto modre = Kruhy(2, 2);
    ASSERT_EQ(modre.size(), 1u);
    EXPECT_EQ(modre[0].pero, Barva::Modra);
    EXPECT_EQ(PosledniPopisek(2), "5");
    EXPECT_EQ(PosledniPopisek(1), "2");
    EXPECT_EQ(platno.Zaznam.back().pismo, Barva::Modra);

    graf.ZrusFrontu();
    graf.DijkstraCely(0);
    // The last vertex made final is drawn once more, green and 3 pixels wide.
    const Volani& posledni = platno.Zaznam.back();
    EXPECT_EQ(posledni.druh, Druh::TextRect);
    EXPECT_EQ(posledni.text, "5");
    EXPECT_EQ(posledni.pismo, Barva::Zelena);
    EXPECT_EQ(Kruhy(2, 3).back().pero, Barva::Zelena);
}

TEST_F(Dijkstra, TargetSearchReportsThePathAndDrawsOnlyIt) {
    PostavABC();
    graf.DijkstraStart(0);
    platno.Zaznam.clear();
    const Radky poStartu = memo1;

    EXPECT_FALSE(graf.DijkstraKCili(2));
    EXPECT_FALSE(graf.DijkstraKCili(2));
    EXPECT_TRUE(platno.Zaznam.empty());
    EXPECT_EQ(memo1, poStartu);

    EXPECT_TRUE(graf.DijkstraKCili(2));
    EXPECT_EQ(memo1,
              (Radky{"0(A) - 2(C)", "Cesta:", "  0: A", "  1: B", "  2: C", "Délka cesty: 5"}));
    EXPECT_EQ(Cary(0, 1, 3), 1u);
    EXPECT_EQ(Cary(1, 2, 3), 1u);
    EXPECT_EQ(Cary(0, 2, 3), 0u);
    for (std::int32_t n : {0, 1, 2}) {
        EXPECT_FALSE(Kruhy(n, 3).empty()) << n;
        for (const Volani& kruh : Kruhy(n, 3)) {
            EXPECT_EQ(kruh.pero, Barva::Zelena);
        }
    }
    EXPECT_EQ(PosledniPopisek(2), "5");
}

TEST_F(Dijkstra, TargetFoundLeavesItsEdgesAndTheRestOfTheQueueAlone) {
    PostavABC();
    graf.DijkstraStart(0);
    EXPECT_FALSE(graf.DijkstraKCili(1));
    EXPECT_TRUE(graf.DijkstraKCili(1));
    EXPECT_EQ(memo1, (Radky{"0(A) - 1(B)", "Cesta:", "  0: A", "  1: B", "Délka cesty: 2"}));
    ASSERT_EQ(graf.GetFronta()->GetPocet(), 1);
    EXPECT_EQ(graf.NajdiVrchol(2)->GetOhodnoceni(), 10.0); // not improved through B
}

TEST_F(Dijkstra, TargetSearchForTheStartItself) {
    PostavABC();
    graf.DijkstraStart(1);
    EXPECT_TRUE(graf.DijkstraKCili(1));
    EXPECT_EQ(memo1, (Radky{"1(B) - 1(B)", "Cesta:", "  1: B", "Délka cesty: 0"}));
}

// "Nejkratší cesta k" in one call: steps until the target is final, or until the queue is empty,
// and then no queue. Reached, even by the very last step, the path and its report stay; not
// reached, the caller is told after every step, while the run's queue still exists, and its plain
// redraw is what the notice stands over.
TEST(DijkstraDoCile, StopsAtTheTargetOrEndsInThePlainRedraw) {
    struct Pripad {
        const char* nazev;
        std::function<void(THvezda&)> postav; // the graph; the search starts at vertex 0
        std::int32_t cil;
        bool dosazen;
        std::vector<std::int32_t> konecne; // the vertices made final
        Radky memo1;
    };
    const Pripad pripady[] = {
        {"TargetFoundWithVerticesLeftInTheQueue",
         [](THvezda& g) {
             PostavGraf(g, 3, {{0, 1, 2.0}, {1, 2, 3.0}, {0, 2, 10.0}});
         },
         1,
         true,
         {0, 1},
         {"0(V0) - 1(V1)", "Cesta:", "  0: V0", "  1: V1", "Délka cesty: 2"}},
        {"TargetIsTheLastVertexMadeFinal",
         [](THvezda& g) {
             PostavGraf(g, 3, {{0, 1}, {1, 2}});
         },
         2,
         true,
         {0, 1, 2},
         {"0(V0) - 2(V2)", "Cesta:", "  0: V0", "  1: V1", "  2: V2", "Délka cesty: 2"}},
        {"TargetInAnotherComponent",
         [](THvezda& g) {
             PostavGraf(g, 4, {{0, 1}, {2, 3}});
         },
         3,
         false,
         {0, 1},
         {"0 : V0", "1 : V1", "2 : V2", "3 : V3"}},
        {"TargetJoinedOnlyByAnInvalidatedEdge",
         [](THvezda& g) {
             PostavGraf(g, 3, {{0, 1}, {1, 2}});
             g.ZneplatniHranu(1, 2);
         },
         2,
         false,
         {0, 1},
         {"0 : V0", "1 : V1", "2 : V2"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        p.postav(graf);

        int nedosazeno = 0;
        EXPECT_EQ(graf.DijkstraDoCile(0, p.cil,
                                      [&] {
                                          ++nedosazeno;
                                          EXPECT_NE(graf.GetFronta(), nullptr);
                                          EXPECT_TRUE(graf.GetFronta()->JePrazdna());
                                          graf.Vykresli(Barva::Zelena, Barva::Cervena, false);
                                      }),
                  p.dosazen);
        EXPECT_EQ(nedosazeno, p.dosazen ? 0 : 1);
        EXPECT_EQ(graf.GetFronta(), nullptr);
        EXPECT_EQ(okno.Memo1.Radky, p.memo1);
        EXPECT_TRUE(okno.Memo2.Radky.empty());
        EXPECT_EQ(okno.Memo2.Vyprazdneni, 0);
        std::vector<std::int32_t> konecne;
        graf.ProKazdyVrchol([&konecne](const Vrcholy& v) {
            if (v.GetKonecny()) {
                konecne.push_back(v.GetCislo());
            }
        });
        EXPECT_EQ(konecne, p.konecne);

        // A plain redraw of the graph as it is now makes the very calls the search ended with
        // when the target was not reached; before them the run drew more.
        const std::vector<std::string> hledani = okno.Plocha.Sled;
        okno.Plocha.Sled.clear();
        graf.Vykresli(Barva::Zelena, Barva::Cervena, false);
        const std::vector<std::string>& prekresleni = okno.Plocha.Sled;
        ASSERT_GT(hledani.size(), prekresleni.size());
        EXPECT_EQ(std::equal(prekresleni.rbegin(), prekresleni.rend(), hledani.rbegin()),
                  !p.dosazen);
    }
}

TEST_F(Dijkstra, InactiveEdgesAreNeverFollowed) {
    Pridej(50, 50, "A");
    Pridej(150, 50, "B");
    Pridej(250, 50, "C");
    PridejHranu(graf, 0, 1, 1.0);
    PridejHranu(graf, 0, 2, 1.0);
    graf.ZneplatniHranu(0, 1);
    graf.ZneplatniHranu(2, 0);

    graf.DijkstraCely(0);
    EXPECT_EQ(memo1, Hlaseni("0: A", "0", "0"));
    EXPECT_EQ(PosledniPopisek(1), "X");
    EXPECT_EQ(PosledniPopisek(2), "X");
    EXPECT_EQ(graf.NajdiVrchol(1)->GetOhodnoceni(), NEKONECNO);
}

TEST_F(Dijkstra, InvalidatedVertexIsReachedOverAnActiveEdge) {
    PostavABC();
    graf.ZneplatniVrchol(1);
    graf.AktivujHranu(0, 1);
    graf.DijkstraCely(0);
    EXPECT_EQ(PoradiHlaseni(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(Cesta(1), "0-1");
    EXPECT_EQ(Cesta(2), "0-2"); // 1-2 stays inactive
    EXPECT_EQ(Kruhy(1, 3).back().pero, Barva::Cervena);
}

TEST_F(Dijkstra, DistanceOfFiftyThousandIsNeverReached) {
    struct Pripad {
        double vaha;
        bool dosazen;
    };
    const Pripad pripady[] = {{50000.0, false}, {60000.0, false}, {49999.5, true}, {0.0, true}};
    for (const Pripad& p : pripady) {
        ZaznamOkna okno2;
        THvezda g(okno2.vystup);
        PostavGraf(g, 3, {{0, 1, p.vaha}, {1, 2, 0.0}});
        g.DijkstraCely(0);
        const std::size_t radku = p.dosazen ? 12u : 4u;
        EXPECT_EQ(okno2.Memo1.Radky.size(), radku) << p.vaha;
        EXPECT_EQ(g.NajdiVrchol(1)->GetVeFronte(), false);
    }
}

TEST_F(Dijkstra, OfEquallyShortPathsTheOneFoundFirstStays) {
    PostavGraf(graf, 4, {{0, 1, 1.0}, {0, 2, 1.0}, {1, 3, 1.0}, {2, 3, 1.0}});
    graf.DijkstraCely(0);
    EXPECT_EQ(PoradiHlaseni(), (std::vector<std::int32_t>{0, 2, 1, 3}));
    EXPECT_EQ(Cesta(3), "0-2-3");
}

TEST_F(Dijkstra, CandidatesAreComparedInExtendedPrecision) {
    okno.vystup.Oddelovac = ",";
    PostavGraf(graf, 4, {{0, 1, 0.1}, {0, 2, 0.2}, {1, 3, 0.2}, {2, 3, 0.1}});
    graf.DijkstraCely(0);
    // 0.1 + 0.2 reaches 3 first; 0.2 + 0.1 is smaller before rounding and takes over.
    EXPECT_EQ(PoradiHlaseni(), (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(Radky(memo1.end() - 4, memo1.end()), Hlaseni("3: V3", "0,3", "0-2-3"));
    EXPECT_EQ(graf.NajdiVrchol(3)->GetOhodnoceni(), 0.1 + 0.2);
}

TEST_F(Dijkstra, StepRunListsTheQueueAndMayPickAnotherTieThanAWholeRun) {
    PostavGraf(graf, 5, {{0, 3, 2.0}, {1, 2, 1.0}, {1, 3, 1.0}, {0, 4, 1.0}, {0, 2, 2.0}});
    graf.DijkstraCely(0);
    EXPECT_EQ(PoradiHlaseni(), (std::vector<std::int32_t>{0, 4, 3, 2, 1}));
    EXPECT_EQ(Cesta(1), "0-3-1");

    PoKrocich(0);
    EXPECT_EQ(PoradiHlaseni(), (std::vector<std::int32_t>{0, 4, 2, 3, 1}));
    EXPECT_EQ(Cesta(1), "0-2-1");
    EXPECT_TRUE(okno.Memo2.Radky.empty());
}

TEST_F(Dijkstra, AboveTwentyVerticesNothingIsDrawnAndTheReportIsTheSame) {
    std::map<std::int32_t, Radky> hlaseni;
    for (const std::int32_t pocet : {20, 21}) {
        ZaznamOkna okno2;
        THvezda g(okno2.vystup);
        PridejVrcholy(g, pocet);
        for (std::int32_t i = 1; i < 20; ++i) {
            PridejHranu(g, i - 1, i, static_cast<double>(i % 3));
            PridejHranu(g, 0, i, 25.0 - i);
        }
        g.DijkstraCely(0);
        Radky& radky = hlaseni[pocet];
        radky = okno2.Memo1.Radky;
        EXPECT_EQ(radky.size(), 4u * 20);
        g.DijkstraStart(0);
        while (!g.DijkstraKCili(19)) {
        }
        g.ZrusFrontu();
        radky.insert(radky.end(), okno2.Memo1.Radky.begin(), okno2.Memo1.Radky.end());

        const auto& zaznam = okno2.Plocha.Zaznam;
        if (pocet > THvezda::KresliNejvyse) {
            // Only the frames of the two redraws.
            ASSERT_EQ(zaznam.size(), 2u);
            EXPECT_EQ(zaznam[0].druh, Druh::Rectangle);
            EXPECT_EQ(zaznam[1].druh, Druh::Rectangle);
        } else {
            EXPECT_GT(zaznam.size(), 2u);
        }
    }
    EXPECT_EQ(hlaseni[20], hlaseni[21]);
}

TEST_F(Dijkstra, TwoRunsInARowAreIdentical) {
    PostavGraf(graf, 6, {{0, 1, 4}, {1, 2, 1}, {2, 3, 7}, {3, 4, 2}, {0, 4, 20}, {5, 5, 1}});
    graf.DijkstraCely(2);
    const Radky prvni = memo1;
    const auto kresba = platno.Zaznam;
    platno.Zaznam.clear();
    graf.DijkstraCely(2);
    EXPECT_EQ(memo1, prvni);
    ASSERT_EQ(platno.Zaznam.size(), kresba.size());
    for (std::size_t i = 0; i < kresba.size(); ++i) {
        EXPECT_EQ(platno.Zaznam[i].text, kresba[i].text) << i;
        EXPECT_EQ(platno.Zaznam[i].x2, kresba[i].x2) << i; // label boxes start narrow again
    }
}

// A pane that checks a run's report on a chain 0-1-2-... as it is written, instead of keeping
// text that grows with the square of the chain's length: vertex k is reported k-th, at distance
// k, with the path 0-1-...-k, from the last time it was emptied.
class KontrolaRetezu : public TMemo {
public:
    void Clear() override { // the report starts here; the vertex list before it goes
        Radku = 0;
        Spravne = true;
        Cesta.clear();
    }
    void Add(const std::string& line) override {
        const std::int32_t k = Radku / 4;
        switch (Radku++ % 4) {
        case 0:
            Cesta += (k == 0 ? "" : "-") + std::to_string(k);
            Spravne = Spravne && line == std::to_string(k) + ": V" + std::to_string(k);
            break;
        case 1:
            Spravne = Spravne && line == "Délka nejkratší cesty: " + std::to_string(k);
            break;
        case 2:
            Spravne = Spravne && line == Cesta;
            break;
        default:
            Spravne = Spravne && line == CaraPanelu;
            break;
        }
    }

    std::int32_t Radku = 0;
    bool Spravne = true;
    std::string Cesta;
};

// The run keeps the path texts it has written, so that each is its predecessor's and one number
// more, but only up to a bound, as a chain's texts grow with the square of its length: on a chain
// of 6000 vertices (about 80 MB of paths) the later paths are walked again, and read the same.
TEST(DijkstraRetez, PathsBeyondTheKeptTextsReadTheSame) {
    constexpr std::int32_t Delka = 6000;
    ZaznamPlatna platno;
    KontrolaRetezu kontrola;
    ZaznamPanelu memo2;
    Vystup vystup{platno, kontrola, memo2};
    THvezda graf(vystup);
    PridejVrcholy(graf, Delka);
    for (std::int32_t i = 1; i < Delka; ++i) {
        PridejHranu(graf, i - 1, i, 1.0);
    }
    graf.DijkstraCely(0);
    EXPECT_EQ(kontrola.Radku, 4 * Delka);
    EXPECT_TRUE(kontrola.Spravne);
}

// Everything the runs below write into the two panes, in order: a whole run, a step run with the
// queue listed after every step, and three searches. Vertices A, B, C are numbered 0, 1, 2; D and E
// get the numbers d and e, D through the star's own insertion, or (poCitaci) with the counter moved
// up to d first. No distance is 3 or 4, so that those two stand only for D and E in the lines of a
// graph numbered densely.
std::vector<std::string> PanelyBehu(std::int32_t d, std::int32_t e, bool poCitaci) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    for (const char* nazev : {"A", "B", "C"}) {
        graf.PridejVrchol(std::make_unique<Vrcholy>(10, 10, nazev));
    }
    if (poCitaci) {
        graf.PreskocCisla(d);
    }
    for (const auto& [cislo, nazev] : {std::pair{d, "D"}, std::pair{e, "E"}}) {
        auto v = std::make_unique<Vrcholy>(10, 10, nazev);
        if (poCitaci) {
            graf.PridejVrchol(std::move(v));
        } else {
            v->SetCislo(cislo);
            const void* klic = v->GetKlic();
            graf.VlozVrchol(klic, std::move(v));
        }
    }
    for (const PopisHrany& h : std::initializer_list<PopisHrany>{
             {0, 1, 2}, {1, d, 5}, {0, d, 12}, {1, 2, 6}, {2, e, 10}, {d, e, 1}}) {
        PridejHranu(graf, h.a, h.b, h.ohodnoceni);
    }
    std::vector<std::string> panely;
    const auto opis = [&panely](const Radky& radky) {
        panely.insert(panely.end(), radky.begin(), radky.end());
        panely.emplace_back("|");
    };
    graf.DijkstraCely(0);
    opis(okno.Memo1.Radky);
    graf.DijkstraStart(2);
    while (!graf.GetFronta()->JePrazdna()) {
        graf.DijkstraKrok();
        okno.Memo2.Clear();
        graf.GetFronta()->Vypis();
        opis(okno.Memo2.Radky);
    }
    graf.ZrusFrontu();
    opis(okno.Memo1.Radky);
    for (const auto& [start, cil] : {std::pair{0, d}, std::pair{d, 2}, std::pair{e, 0}}) {
        EXPECT_TRUE(graf.DijkstraDoCile(start, cil, [] {}));
        opis(okno.Memo1.Radky);
    }
    return panely;
}

// A vertex numbered far above the others: the run's tables, and the graph's index by number, follow
// the count of vertices, not the highest number. The runs write what they write on the same graph
// numbered densely, and none asks for a megabyte of memory.
TEST(DijkstraCisla, NumbersFarApartCostNoMoreThanDenseOnes) {
    std::vector<std::string> husty = PanelyBehu(3, 4, false);
    ASSERT_EQ(husty.front(), "0: A");
    const struct {
        std::int32_t d;
        std::int32_t e;
        bool poCitaci;
    } pripady[] = {{100'000'000, 100'000'007, false},
                   {2'000'000'000, std::numeric_limits<std::int32_t>::max() - 1, false},
                   {2'000'000'000, 2'000'000'001, true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.d);
        std::vector<std::string> ocekavane;
        for (const std::string& radek : husty) {
            ocekavane.push_back(std::regex_replace(
                std::regex_replace(radek, std::regex("\\b3\\b"), std::to_string(p.d)),
                std::regex("\\b4\\b"), std::to_string(p.e)));
        }
        std::vector<std::string> ridky;
        {
            const SelhaniAlokace mez(std::size_t{1} << 20);
            EXPECT_NO_THROW(ridky = PanelyBehu(p.d, p.e, p.poCitaci));
        }
        EXPECT_EQ(ridky, ocekavane);
    }
}

// Negative weights: every vertex is made final at most once, so a run ends within as many steps
// as there are vertices, and every path runs from the start.
TEST_F(Dijkstra, NegativeWeightsCannotKeepARunGoing) {
    struct Pripad {
        const char* nazev;
        std::int32_t vrcholu;
        std::vector<PopisHrany> hrany;
    };
    const std::vector<Pripad> pripady = {
        {"one negative edge", 2, {{0, 1, -1.0}}},
        {"negative cycle", 3, {{0, 1, 1.0}, {1, 2, -5.0}, {0, 2, 1.0}}},
        {"negative self-loop at the start", 2, {{0, 0, -1.0}, {0, 1, 2.0}}},
        {"long negative chain", 6, {{0, 1, -1}, {1, 2, -1}, {2, 3, -1}, {3, 4, -1}, {4, 5, -1}}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ZaznamOkna okno2;
        THvezda g(okno2.vystup);
        PridejVrcholy(g, p.vrcholu);
        for (const PopisHrany& h : p.hrany) {
            PridejHranu(g, h.a, h.b, h.ohodnoceni);
        }
        g.DijkstraStart(0);
        std::int32_t kroku = 0;
        while (!g.GetFronta()->JePrazdna() && kroku <= p.vrcholu) {
            g.DijkstraKrok();
            ++kroku;
        }
        EXPECT_LE(kroku, p.vrcholu);
        EXPECT_TRUE(g.GetFronta()->JePrazdna());

        const Radky& radky = okno2.Memo1.Radky;
        std::vector<std::int32_t> hlasene;
        for (std::size_t i = 0; i + 2 < radky.size(); i += 4) {
            const std::string cislo = std::to_string(std::stoi(radky[i]));
            hlasene.push_back(std::stoi(radky[i]));
            const std::string& cesta = radky[i + 2];
            EXPECT_EQ(cesta.substr(0, 1), "0") << cesta;
            EXPECT_TRUE(cesta == cislo || cesta.ends_with("-" + cislo)) << cesta;
            EXPECT_LE(std::count(cesta.begin(), cesta.end(), '-'), p.vrcholu - 1) << cesta;
        }
        std::sort(hlasene.begin(), hlasene.end());
        EXPECT_EQ(std::adjacent_find(hlasene.begin(), hlasene.end()), hlasene.end());
        g.ZrusFrontu();

        // A target search ends too, with a path from the start.
        g.DijkstraStart(0);
        const std::int32_t cil = p.vrcholu - 1;
        bool nalezen = false;
        for (kroku = 0; !nalezen && !g.GetFronta()->JePrazdna() && kroku <= p.vrcholu; ++kroku) {
            nalezen = g.DijkstraKCili(cil);
        }
        EXPECT_TRUE(nalezen);
        ASSERT_GE(radky.size(), 4u);
        EXPECT_EQ(radky[2], "  0: V0");
        EXPECT_EQ(radky[radky.size() - 2],
                  "  " + std::to_string(cil) + ": V" + std::to_string(cil));
    }
}

TEST_F(Dijkstra, ANegativeEdgeDoesNotChangeAFinalVertex) {
    PostavGraf(graf, 3, {{0, 1, 1.0}, {1, 2, 3.0}, {0, 2, 2.0}, {2, 1, -5.0}});
    graf.DijkstraCely(0);
    // 0, then 1 (1), then 2 (2): the edge 2-1 of -5 would lower the final 1 to -3.
    EXPECT_EQ(PoradiHlaseni(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(graf.NajdiVrchol(1)->GetOhodnoceni(), 1.0);
    EXPECT_EQ(Cesta(1), "0-1");
}

// Seeded random graphs against a reference Dijkstra written here with std::priority_queue, and
// the report checked as a certificate: every reported path runs over active edges and adds up to
// the distance, and no active edge offers a shorter way.
struct NahodnyGraf {
    unsigned seed;
    std::int32_t vrcholu;
    std::int32_t hran;
};

void PrintTo(const NahodnyGraf& p, std::ostream* out) {
    *out << "seed " << p.seed << ", " << p.vrcholu << " vertices, " << p.hran << " edges";
}

class NahodneGrafy : public testing::TestWithParam<NahodnyGraf> {};

// The active halves of a graph: for each vertex number, its (other end, weight) pairs.
using Sousede = std::map<std::int32_t, std::vector<std::pair<std::int32_t, double>>>;

Sousede AktivniPoloviny(const THvezda& graf) {
    Sousede sousede;
    for (std::int32_t i = 0; i < graf.GetCitac(); ++i) {
        if (const Vrcholy* v = graf.NajdiVrchol(i)) {
            auto& seznam = sousede[i];
            for (const Hrany* h = v->PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
                if (h->GetAktivni()) {
                    seznam.emplace_back(h->GetCilVrchol()->GetCislo(), h->GetOhodnoceni());
                }
            }
        }
    }
    return sousede;
}

// Shortest distances from start; vertices at 50000 or more count as never reached.
std::map<std::int32_t, double> Reference(const Sousede& sousede, std::int32_t start) {
    std::map<std::int32_t, double> vzdalenost;
    using Kandidat = std::pair<double, std::int32_t>;
    std::priority_queue<Kandidat, std::vector<Kandidat>, std::greater<>> fronta;
    fronta.emplace(0.0, start);
    while (!fronta.empty()) {
        const auto [d, v] = fronta.top();
        fronta.pop();
        if (vzdalenost.contains(v)) {
            continue;
        }
        vzdalenost[v] = d;
        for (const auto& [w, vaha] : sousede.at(v)) {
            if (!vzdalenost.contains(w) && d + vaha < NEKONECNO) {
                fronta.emplace(d + vaha, w);
            }
        }
    }
    return vzdalenost;
}

std::vector<std::int32_t> CislaCesty(const std::string& text) {
    std::vector<std::int32_t> cisla;
    std::istringstream cteni(text);
    for (std::string cast; std::getline(cteni, cast, '-');) {
        cisla.push_back(std::stoi(cast));
    }
    return cisla;
}

TEST_P(NahodneGrafy, ReportMatchesAReferenceAndIsItsOwnCertificate) {
    const NahodnyGraf p = GetParam();
    std::mt19937 nahoda(p.seed);
    auto cislo = [&nahoda](std::int32_t pocet) {
        return std::uniform_int_distribution<std::int32_t>(0, pocet - 1)(nahoda);
    };
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PridejVrcholy(graf, p.vrcholu);
    for (std::int32_t i = 0; i < p.hran; ++i) {
        const std::int32_t a = cislo(p.vrcholu);
        const std::int32_t b = cislo(8) == 0 ? a : cislo(p.vrcholu); // some self-loops
        // Halves of a unit, so every sum is exact; now and then a weight near the limit.
        const double vaha = cislo(20) == 0 ? 49990.0 + cislo(20) : cislo(21) / 2.0;
        PridejHranu(graf, a, b, vaha);
        if (cislo(6) == 0) {
            PridejHranu(graf, a, b, cislo(21) / 2.0); // a parallel edge
        }
        if (cislo(7) == 0) {
            graf.ZneplatniHranu(a, b);
        }
    }
    for (std::int32_t i = 0; i < p.vrcholu / 10; ++i) {
        graf.OdeberVrchol(cislo(p.vrcholu)); // gaps in the numbering
    }
    std::int32_t start = cislo(p.vrcholu);
    while (graf.NajdiVrchol(start) == nullptr) {
        start = (start + 1) % p.vrcholu;
    }

    const Sousede sousede = AktivniPoloviny(graf);
    const std::map<std::int32_t, double> ocekavane = Reference(sousede, start);
    graf.DijkstraCely(start);

    const Radky& radky = okno.Memo1.Radky;
    ASSERT_EQ(radky.size(), 4 * ocekavane.size());
    std::map<std::int32_t, double> vzdalenost;
    std::map<std::int32_t, std::string> cesty;
    double predchozi = 0.0;
    for (std::size_t i = 0; i < radky.size(); i += 4) {
        const std::int32_t v = std::stoi(radky[i]);
        EXPECT_EQ(radky[i], std::to_string(v) + ": V" + std::to_string(v));
        const std::string uvod = "Délka nejkratší cesty: ";
        ASSERT_EQ(radky[i + 1].substr(0, uvod.size()), uvod);
        const double d = std::stod(radky[i + 1].substr(uvod.size()));
        EXPECT_EQ(radky[i + 3], CaraPanelu);
        ASSERT_TRUE(ocekavane.contains(v)) << v << " reported but unreachable";
        EXPECT_EQ(d, ocekavane.at(v)) << "vertex " << v;
        EXPECT_GE(d, predchozi) << "made final out of order";
        EXPECT_TRUE(vzdalenost.emplace(v, d).second) << v << " reported twice";
        predchozi = d;

        // The path: from the start, over active edges that add up, through reported vertices
        // whose own paths are its prefixes.
        const std::string& cesta = radky[i + 2];
        cesty[v] = cesta;
        const std::vector<std::int32_t> cisla = CislaCesty(cesta);
        ASSERT_FALSE(cisla.empty());
        EXPECT_EQ(cisla.front(), start);
        EXPECT_EQ(cisla.back(), v);
        if (cisla.size() >= 2) {
            const std::int32_t u = cisla[cisla.size() - 2];
            ASSERT_TRUE(cesty.contains(u)) << cesta << ": " << u << " is not final yet";
            EXPECT_EQ(cesty[u] + "-" + std::to_string(v), cesta);
            const auto& hrany = sousede.at(u);
            EXPECT_TRUE(std::any_of(
                hrany.begin(), hrany.end(),
                [&](const auto& h) { return h.first == v && vzdalenost.at(u) + h.second == d; }))
                << "no active edge " << u << "-" << v << " of weight " << d - vzdalenost.at(u);
        }
    }
    for (const auto& [u, hrany] : sousede) {
        if (!vzdalenost.contains(u)) {
            continue;
        }
        for (const auto& [w, vaha] : hrany) {
            const double kandidat = vzdalenost.at(u) + vaha;
            if (vzdalenost.contains(w)) {
                EXPECT_LE(vzdalenost.at(w), kandidat) << u << "-" << w;
            } else {
                EXPECT_GE(kandidat, NEKONECNO) << u << "-" << w;
            }
        }
    }

    // A target search for the last vertex made final walks the same path.
    const std::int32_t cil = std::stoi(radky[radky.size() - 4]);
    graf.DijkstraStart(start);
    while (!graf.DijkstraKCili(cil)) {
    }
    graf.ZrusFrontu();
    const std::vector<std::int32_t> cisla = CislaCesty(cesty[cil]);
    ASSERT_EQ(radky.size(), cisla.size() + 3);
    for (std::size_t k = 0; k < cisla.size(); ++k) {
        EXPECT_EQ(radky[k + 2], "  " + std::to_string(cisla[k]) + ": V" + std::to_string(cisla[k]));
    }
}

INSTANTIATE_TEST_SUITE_P(Seminka, NahodneGrafy,
                         testing::Values(NahodnyGraf{1, 5, 8}, NahodnyGraf{2, 12, 30},
                                         NahodnyGraf{3, 20, 60}, NahodnyGraf{4, 21, 40},
                                         NahodnyGraf{5, 60, 200}, NahodnyGraf{6, 200, 600},
                                         NahodnyGraf{7, 300, 450}, NahodnyGraf{8, 40, 400}),
                         [](const testing::TestParamInfo<NahodnyGraf>& info) {
                             return "Seed" + std::to_string(info.param.seed) + "Vertices" +
                                    std::to_string(info.param.vrcholu);
                         });

} // namespace
