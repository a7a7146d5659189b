// The history of edits: every edit taken back restores exactly what was before it, and done again
// what was after it; the graph's operations it is built on (taking out and putting back,
// renaming, reweighing).

#include "PomocSouboru.h"
#include "graph/Cp1250.h"
#include "graph/Historie.h"
#include "graph/KopieGrafu.h"
#include "graph/Soubor.h"
#include "graph/THvezda.h"
#include "support/Invarianty.h"
#include "support/StavGrafu.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Everything a step must restore (support/StavGrafu.h).
using Stav = StavHvezdy;

// The graph's own invariants: the tree, the pairing of halves, the index by number.
void Zkontroluj(const THvezda& graf) {
    EXPECT_EQ(ZkontrolujHvezdu(graf), "");
    EXPECT_EQ(ZkontrolujCisla(graf), "");
}

// ---------------------------------------------------------------------------------------------
// Random sequences against a model: the states after each recorded edit, from the empty graph on,
// and where in them the graph stands. An edit is also made on a copy of the graph by the plain
// graph operation, which must give the same graph; it gives true exactly when the graph changed.

struct Edit {
    const char* nazev;
    // Through the history on the graph; the same by the graph's own operation on the copy.
    std::function<bool(HistorieUprav&)> historie;
    std::function<void(THvezda&)> primo;
};

// A copy of the graph with its Citac too, which the copy does not take: a vertex put in under the
// number before it, and removed again.
std::unique_ptr<THvezda> Dvojce(const THvezda& graf, Vystup& vystup) {
    std::unique_ptr<THvezda> kopie = KopieGrafu(graf, vystup);
    const std::int32_t posledni = graf.GetCitac() - 1;
    if (kopie->GetCitac() <= posledni) {
        auto v = std::make_unique<Vrcholy>(0, 0, "");
        v->SetCislo(posledni);
        const void* klic = v->GetKlic();
        static_cast<Hvezda&>(*kopie).VlozVrchol(klic, std::move(v));
        kopie->OdeberVrchol(posledni);
    }
    return kopie;
}

class Nahoda {
public:
    explicit Nahoda(unsigned seed) : Gen(seed) {}

    int Do(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Gen); }
    bool Sance(int procent) { return Do(100) < procent; }

    // Mostly a vertex of the graph, sometimes a number that names none.
    std::int32_t Vrchol(const THvezda& graf) {
        std::vector<std::int32_t> cisla;
        graf.ProKazdyVrchol([&cisla](const Vrcholy& v) { cisla.push_back(v.GetCislo()); });
        if (cisla.empty() || Sance(10)) {
            return Do(graf.GetCitac() + 2) - 1;
        }
        return cisla[static_cast<std::size_t>(Do(static_cast<int>(cisla.size())))];
    }
    // Mostly a neighbour of a, often a itself when it has a loop.
    std::int32_t Soused(const THvezda& graf, std::int32_t a) {
        const Vrcholy* v = graf.NajdiVrchol(a);
        if (v == nullptr || v->GetSeznam()->GetPocet() == 0 || Sance(30)) {
            return Sance(15) ? a : Vrchol(graf);
        }
        const Hrany* h = v->PrvniHrana();
        for (int i = Do(v->GetSeznam()->GetPocet()); i > 0; --i) {
            h = h->GetDalsiHrana();
        }
        return h->GetCilVrchol()->GetCislo();
    }
    double Vaha() {
        const double vahy[] = {1.0, 2.5, 0.0, -0.0, -3.0, 0.1, 1e300};
        return vahy[Do(7)];
    }
    // The last two cannot be stored in the file.
    std::string Nazev(bool ulozitelny) {
        const char* nazvy[] = {"A", "", " mezery ", "Nové Město", "a\nb", "\xE2\x98\x83"};
        return nazvy[Do(ulozitelny ? 4 : 6)];
    }

private:
    std::mt19937 Gen;
};

Edit NahodnaUprava(Nahoda& nahoda, const THvezda& graf) {
    const std::int32_t a = nahoda.Vrchol(graf);
    const std::int32_t b = nahoda.Soused(graf, a);
    const double w = nahoda.Vaha();
    switch (nahoda.Do(12)) {
    case 0:
    case 1: {
        const std::int32_t x = nahoda.Do(500);
        const std::int32_t y = nahoda.Do(500);
        const std::string nazev = nahoda.Nazev(true);
        return {"VytvorVrchol",
                [=](HistorieUprav& h) {
                    return h.VytvorVrchol(std::make_unique<Vrcholy>(x, y, nazev));
                },
                [=](THvezda& g) { g.PridejVrchol(std::make_unique<Vrcholy>(x, y, nazev)); }};
    }
    case 2:
        return {"OdeberVrchol", [=](HistorieUprav& h) { return h.OdeberVrchol(a); },
                [=](THvezda& g) { g.OdeberVrchol(a); }};
    case 3:
        return {"ZneplatniVrchol", [=](HistorieUprav& h) { return h.ZneplatniVrchol(a); },
                [=](THvezda& g) { g.ZneplatniVrchol(a); }};
    case 4:
        return {"AktivujVrchol", [=](HistorieUprav& h) { return h.AktivujVrchol(a); },
                [=](THvezda& g) { g.AktivujVrchol(a); }};
    case 5:
    case 6:
        return {"VytvorHranu", [=](HistorieUprav& h) { return h.VytvorHranu(a, b, w); },
                [=](THvezda& g) { PridejHranu(g, a, b, w); }};
    case 7:
        return {"OdeberHranu", [=](HistorieUprav& h) { return h.OdeberHranu(a, b); },
                [=](THvezda& g) { g.OdeberSpoj(a, b); }};
    case 8:
        return {"ZneplatniHranu", [=](HistorieUprav& h) { return h.ZneplatniHranu(a, b); },
                [=](THvezda& g) { g.ZneplatniHranu(a, b); }};
    case 9:
        return {"AktivujHranu", [=](HistorieUprav& h) { return h.AktivujHranu(a, b); },
                [=](THvezda& g) { g.AktivujHranu(a, b); }};
    case 10: {
        std::int32_t x = 0;
        std::int32_t y = 0;
        if (const Vrcholy* v = graf.NajdiVrchol(a)) {
            v->GetSouradnice(x, y);
        }
        const std::int32_t naX = nahoda.Sance(10) ? x : nahoda.Do(500);
        const std::int32_t naY = nahoda.Do(500);
        return {"PresunVrchol", [=](HistorieUprav& h) { return h.PresunVrchol(a, x, y, naX, naY); },
                [=](THvezda& g) {
                    if (Vrcholy* v = g.NajdiVrchol(a)) {
                        v->SetSouradnice(naX, naY);
                    }
                }};
    }
    default:
        if (nahoda.Sance(50)) {
            const std::string nazev = nahoda.Nazev(false);
            return {"PrejmenujVrchol",
                    [=](HistorieUprav& h) { return h.PrejmenujVrchol(a, nazev); },
                    [=](THvezda& g) { g.PrejmenujVrchol(a, nazev); }};
        }
        return {"ZmenVahu", [=](HistorieUprav& h) { return h.ZmenVahu(a, b, w); },
                [=](THvezda& g) { g.ZmenVahu(a, b, w); }};
    }
}

TEST(HistorieNahodne, EveryStepTakenBackOrDoneAgainGivesTheStateTheModelKept) {
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Nahoda nahoda(seed);
        ZaznamOkna okno;
        ZaznamOkna oknoKopie;
        THvezda graf(okno.vystup);
        HistorieUprav historie(graf);
        std::vector<Stav> stavy{StavGrafu(graf)};
        std::size_t kde = 0;

        for (int krok = 0; krok < 300; ++krok) {
            const int co = nahoda.Do(10);
            if (co < 2) {
                ASSERT_EQ(historie.Zpet(), kde > 0) << "step " << krok;
                kde -= kde > 0 ? 1 : 0;
            } else if (co < 3) {
                ASSERT_EQ(historie.Znovu(), kde + 1 < stavy.size()) << "step " << krok;
                kde += kde + 1 < stavy.size() ? 1 : 0;
            } else {
                const Edit uprava = NahodnaUprava(nahoda, graf);
                SCOPED_TRACE(uprava.nazev);
                std::unique_ptr<THvezda> kopie = Dvojce(graf, oknoKopie.vystup);
                ASSERT_EQ(StavGrafu(*kopie), stavy[kde]);
                uprava.primo(*kopie);
                const bool zmenil = uprava.historie(historie);
                const Stav po = StavGrafu(graf);
                ASSERT_EQ(po, StavGrafu(*kopie)) << "step " << krok;
                ASSERT_EQ(zmenil, po != stavy[kde]) << "step " << krok;
                if (zmenil) {
                    stavy.resize(kde + 1);
                    stavy.push_back(po);
                    ++kde;
                }
            }
            ASSERT_EQ(StavGrafu(graf), stavy[kde]) << "step " << krok;
            ASSERT_EQ(historie.LzeZpet(), kde > 0);
            ASSERT_EQ(historie.LzeZnovu(), kde + 1 < stavy.size());
            Zkontroluj(graf);
        }
        // All the way back to the empty graph and forward again.
        while (historie.Zpet()) {
        }
        EXPECT_EQ(StavGrafu(graf), stavy.front());
        while (historie.Znovu()) {
        }
        EXPECT_EQ(StavGrafu(graf), stavy.back());
    }
}

// ---------------------------------------------------------------------------------------------
// Hand-picked cases.

class Historie : public testing::Test {
protected:
    ZaznamOkna okno;
    THvezda graf{okno.vystup};
    HistorieUprav historie{graf};
};

// Vertex 2 lies in the middle of its neighbours' lists, with two parallel edges to 1 (one of them
// invalidated) and a loop; its removal taken back leaves the saved file the same to the byte and
// every list, its own included, in its former order.
TEST_F(Historie, VertexRemovalTakenBackRestoresEveryListAndTheFile) {
    PostavGraf(graf, 5,
               {{0, 1, 1.0},
                {2, 0, 2.0},
                {1, 2, 3.0},
                {2, 2, 4.0},
                {0, 3, 5.0},
                {2, 1, 6.0},
                {1, 4, 7.0},
                {3, 2, 8.0},
                {0, 4, 9.0}});
    graf.ZneplatniHranu(1, 2);
    graf.ZneplatniVrchol(4);
    DocasnaSlozka slozka;
    graf.Uloz(slozka / "pred.txt");
    const Stav pred = StavGrafu(graf);

    ASSERT_TRUE(historie.OdeberVrchol(2));
    EXPECT_EQ(graf.NajdiVrchol(2), nullptr);
    for (std::int32_t n : {0, 1, 3}) {
        for (const Polovina& p : Poloviny(graf, n)) {
            EXPECT_NE(p.cil, 2) << "in the list of " << n;
        }
    }
    ASSERT_TRUE(historie.Zpet());

    graf.Uloz(slozka / "po.txt");
    EXPECT_EQ(Obsah(slozka / "po.txt"), Obsah(slozka / "pred.txt"));
    EXPECT_EQ(StavGrafu(graf), pred);
    EXPECT_EQ(
        Poloviny(graf, 1),
        (std::vector<Polovina>{{4, 7.0, false}, {2, 6.0, false}, {2, 3.0, true}, {0, 1.0, true}}));
    EXPECT_EQ(Poloviny(graf, 2), (std::vector<Polovina>{{3, 8.0, true},
                                                        {1, 6.0, false},
                                                        {2, 4.0, true},
                                                        {2, 4.0, true},
                                                        {1, 3.0, true},
                                                        {0, 2.0, true}}));
    Zkontroluj(graf);
    EXPECT_EQ(graf.GetCitac(), 5);
}

// The counter goes back with a creation taken back, and only then: a number that a removal left
// unused stays unused.
TEST_F(Historie, CreationTakenBackGivesItsNumberToTheNextVertex) {
    PostavGraf(graf, 5, {{3, 4, 1.0}});
    ASSERT_TRUE(historie.OdeberVrchol(4));
    ASSERT_TRUE(historie.VytvorVrchol(std::make_unique<Vrcholy>(1, 2, "N")));
    EXPECT_NE(graf.NajdiVrchol(5), nullptr);
    EXPECT_EQ(graf.GetCitac(), 6);

    ASSERT_TRUE(historie.Zpet());
    EXPECT_EQ(graf.GetCitac(), 5) << "4 was removed, not taken back";
    EXPECT_EQ(graf.NajdiVrchol(5), nullptr);
    ASSERT_TRUE(historie.Zpet());
    EXPECT_EQ(Poloviny(graf, 3), (std::vector<Polovina>{{4, 1.0, true}}));

    ASSERT_TRUE(historie.Znovu());
    ASSERT_TRUE(historie.Znovu());
    ASSERT_NE(graf.NajdiVrchol(5), nullptr);
    EXPECT_EQ(graf.NajdiVrchol(5)->GetNazev(), "N");
    EXPECT_EQ(graf.GetCitac(), 6);
    ASSERT_TRUE(historie.Zpet());
    ASSERT_TRUE(historie.VytvorVrchol(std::make_unique<Vrcholy>(7, 8, "M")));
    ASSERT_NE(graf.NajdiVrchol(5), nullptr);
    EXPECT_EQ(graf.NajdiVrchol(5)->GetNazev(), "M");
    EXPECT_FALSE(historie.LzeZnovu()) << "a new edit ends what could be done again";
    Zkontroluj(graf);
}

// A loop's halves both lie in its vertex's list: invalidating it sets one (as the graph does),
// reweighing sets both, removing takes both; each taken back exactly.
TEST_F(Historie, LoopsAreTakenBackHalfByHalf) {
    PostavGraf(graf, 2, {{0, 1, 1.0}, {0, 0, 2.0}, {0, 1, 3.0}});
    const Stav pred = StavGrafu(graf);

    ASSERT_TRUE(historie.ZneplatniHranu(0, 0));
    EXPECT_EQ(
        Poloviny(graf, 0),
        (std::vector<Polovina>{{1, 3.0, true}, {0, 2.0, false}, {0, 2.0, true}, {1, 1.0, true}}));
    ASSERT_TRUE(historie.ZmenVahu(0, 0, 9.0));
    EXPECT_EQ(
        Poloviny(graf, 0),
        (std::vector<Polovina>{{1, 3.0, true}, {0, 9.0, false}, {0, 9.0, true}, {1, 1.0, true}}));
    ASSERT_TRUE(historie.OdeberHranu(0, 0));
    EXPECT_EQ(Poloviny(graf, 0), (std::vector<Polovina>{{1, 3.0, true}, {1, 1.0, true}}));

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(historie.Zpet());
    }
    EXPECT_EQ(StavGrafu(graf), pred);
}

// With three edges between 0 and 1 every edit acts on the newest, whichever end comes first, and
// each half keeps its place in both lists.
TEST_F(Historie, ParallelEdgesTheNewestIsEditedInPlace) {
    PostavGraf(graf, 3, {{0, 1, 1.0}, {1, 2, 5.0}, {0, 1, 2.0}, {0, 2, 6.0}, {1, 0, 3.0}});
    const Stav pred = StavGrafu(graf);

    ASSERT_TRUE(historie.ZmenVahu(1, 0, 9.0));
    EXPECT_EQ(
        Poloviny(graf, 0),
        (std::vector<Polovina>{{1, 9.0, true}, {2, 6.0, true}, {1, 2.0, true}, {1, 1.0, true}}));
    EXPECT_EQ(
        Poloviny(graf, 1),
        (std::vector<Polovina>{{0, 9.0, true}, {0, 2.0, true}, {2, 5.0, true}, {0, 1.0, true}}));
    ASSERT_TRUE(historie.OdeberHranu(0, 1));
    ASSERT_TRUE(historie.OdeberHranu(0, 1));
    EXPECT_EQ(Poloviny(graf, 1), (std::vector<Polovina>{{2, 5.0, true}, {0, 1.0, true}}));
    ASSERT_TRUE(historie.Zpet());
    ASSERT_TRUE(historie.Zpet());
    ASSERT_TRUE(historie.Zpet());
    EXPECT_EQ(StavGrafu(graf), pred);
}

// A vertex's flags back as they were: the newer parallel edge and the edge to an invalidated
// vertex that activation reached, and not the older parallel edge, which it did not.
TEST_F(Historie, VertexActivationTakenBackRestoresTheFlagsThatWereBefore) {
    PostavGraf(graf, 3, {{0, 1, 1.0}});
    graf.ZneplatniHranu(0, 1);
    PridejHranu(graf, 0, 1, 4.0);
    PridejHranu(graf, 1, 2, 3.0);
    graf.ZneplatniVrchol(1);
    graf.ZneplatniVrchol(2);
    const Stav pred = StavGrafu(graf);

    ASSERT_TRUE(historie.AktivujVrchol(1));
    EXPECT_EQ(Poloviny(graf, 0), (std::vector<Polovina>{{1, 4.0, true}, {1, 1.0, false}}));
    EXPECT_EQ(Poloviny(graf, 2), (std::vector<Polovina>{{1, 3.0, true}}));
    EXPECT_FALSE(graf.NajdiVrchol(2)->GetAktivni());
    ASSERT_TRUE(historie.Zpet());
    EXPECT_EQ(StavGrafu(graf), pred);
    EXPECT_FALSE(historie.ZneplatniVrchol(2)) << "nothing to change, nothing recorded";
    EXPECT_EQ(historie.PopisZnovu(), "Aktivuj vrchol 1");
}

struct PripadPopisu {
    const char* nazev;
    std::function<bool(HistorieUprav&)> uprava;
    std::string popis;
    std::function<void(THvezda&)> priprava = [](THvezda&) {};
};

class PopisKroku : public testing::TestWithParam<PripadPopisu> {};

// What the menu shows for each kind of step, before Zpet and after it before Znovu; an edge by its
// ends in ascending order with an en dash.
TEST_P(PopisKroku, NamesTheStepForTheMenu) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavGraf(graf, 9, {{8, 3, 1.0}, {4, 4, 1.0}});
    GetParam().priprava(graf);
    HistorieUprav historie(graf);
    EXPECT_EQ(historie.PopisZpet(), "");
    ASSERT_TRUE(GetParam().uprava(historie));
    EXPECT_EQ(historie.PopisZpet(), GetParam().popis);
    EXPECT_EQ(historie.PopisZnovu(), "");
    ASSERT_TRUE(historie.Zpet());
    EXPECT_EQ(historie.PopisZpet(), "");
    EXPECT_EQ(historie.PopisZnovu(), GetParam().popis);
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, PopisKroku,
    testing::Values(
        PripadPopisu{
            "VytvorVrchol",
            [](HistorieUprav& h) { return h.VytvorVrchol(std::make_unique<Vrcholy>(0, 0, "")); },
            "Vytvoř vrchol 9"},
        PripadPopisu{"OdeberVrchol", [](HistorieUprav& h) { return h.OdeberVrchol(5); },
                     "Odeber vrchol 5"},
        PripadPopisu{"ZneplatniVrchol", [](HistorieUprav& h) { return h.ZneplatniVrchol(2); },
                     "Zneplatni vrchol 2"},
        PripadPopisu{"AktivujVrchol", [](HistorieUprav& h) { return h.AktivujVrchol(2); },
                     "Aktivuj vrchol 2", [](THvezda& g) { g.ZneplatniVrchol(2); }},
        PripadPopisu{"VytvorHranu", [](HistorieUprav& h) { return h.VytvorHranu(8, 3, 2.0); },
                     "Vytvoř hranu 3\u20138"},
        PripadPopisu{"OdeberHranu", [](HistorieUprav& h) { return h.OdeberHranu(8, 3); },
                     "Odeber hranu 3\u20138"},
        PripadPopisu{"ZneplatniHranu", [](HistorieUprav& h) { return h.ZneplatniHranu(3, 8); },
                     "Zneplatni hranu 3\u20138"},
        PripadPopisu{"AktivujHranu", [](HistorieUprav& h) { return h.AktivujHranu(8, 3); },
                     "Aktivuj hranu 3\u20138", [](THvezda& g) { g.ZneplatniHranu(3, 8); }},
        PripadPopisu{"Smycka", [](HistorieUprav& h) { return h.OdeberHranu(4, 4); },
                     "Odeber hranu 4\u20134"},
        PripadPopisu{"PresunVrchol",
                     [](HistorieUprav& h) { return h.PresunVrchol(4, 0, 0, 10, 20); },
                     "Přesuň vrchol 4"},
        PripadPopisu{"PrejmenujVrchol",
                     [](HistorieUprav& h) { return h.PrejmenujVrchol(3, "Brno"); },
                     "Přejmenuj vrchol 3"},
        PripadPopisu{"RozmistiVrcholy",
                     [](HistorieUprav& h) {
                         return h.RozmistiVrcholy({{4, 1, 2}, {5, 3, 4}});
                     },
                     "Rozmísti vrcholy"},
        PripadPopisu{"ZmenVahu", [](HistorieUprav& h) { return h.ZmenVahu(8, 3, 7.5); },
                     "Změň váhu hrany 3\u20138"}),
    [](const testing::TestParamInfo<PripadPopisu>& info) { return std::string(info.param.nazev); });

// A drag records its whole way once, from where it began; taking it back puts the vertex there.
TEST_F(Historie, AMoveIsOneStepFromWhereItBegan) {
    PostavGraf(graf, 1, {});
    graf.NajdiVrchol(0)->SetSouradnice(40, 50); // moved along by the drag itself
    ASSERT_TRUE(historie.PresunVrchol(0, 30, 30, 60, 70));
    std::int32_t x = 0;
    std::int32_t y = 0;
    graf.NajdiVrchol(0)->GetSouradnice(x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(60, 70));
    ASSERT_TRUE(historie.Zpet());
    graf.NajdiVrchol(0)->GetSouradnice(x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(30, 30));
    EXPECT_FALSE(historie.LzeZpet());
    EXPECT_FALSE(historie.PresunVrchol(0, 30, 30, 30, 30)) << "a drag back to its start";
}

// A layout is one step for all its vertices: taken back, each is where it was, also one it moved
// twice; a vertex not there or already in its place is passed over.
TEST_F(Historie, ALayoutIsOneStepForAllItsVertices) {
    PostavGraf(graf, 3, {{0, 1, 2.0}});
    graf.NajdiVrchol(2)->SetSouradnice(5, 6);
    const Stav pred = StavGrafu(graf);
    EXPECT_FALSE(historie.RozmistiVrcholy({{2, 5, 6}, {9, 1, 1}}));
    ASSERT_TRUE(
        historie.RozmistiVrcholy({{0, 10, 20}, {9, 1, 1}, {1, 30, 40}, {0, 50, 60}, {2, 5, 6}}));
    const Stav po = StavGrafu(graf);
    ASSERT_TRUE(historie.Zpet());
    EXPECT_EQ(StavGrafu(graf), pred);
    EXPECT_FALSE(historie.LzeZpet());
    ASSERT_TRUE(historie.Znovu());
    EXPECT_EQ(StavGrafu(graf), po);
    std::int32_t x = 0;
    std::int32_t y = 0;
    graf.NajdiVrchol(0)->GetSouradnice(x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(50, 60));
}

// At most a thousand steps are kept, the oldest dropped first.
TEST_F(Historie, KeepsTheLatestThousandSteps) {
    PostavGraf(graf, 1, {});
    const std::int32_t navic = 5;
    const auto kroku = static_cast<std::int32_t>(HistorieUprav::NejviceKroku) + navic;
    for (std::int32_t i = 0; i < kroku; ++i) {
        ASSERT_TRUE(historie.PresunVrchol(0, i, 0, i + 1, 0));
    }
    std::size_t zpet = 0;
    while (historie.Zpet()) {
        ++zpet;
    }
    EXPECT_EQ(zpet, HistorieUprav::NejviceKroku);
    std::int32_t x = 0;
    std::int32_t y = 0;
    graf.NajdiVrchol(0)->GetSouradnice(x, y);
    EXPECT_EQ(x, navic) << "where the oldest step kept began";
}

// Taking back and doing again discard the run in progress, as every edit does.
TEST_F(Historie, TakingBackOrDoingAgainDiscardsTheRun) {
    PostavGraf(graf, 2, {});
    ASSERT_TRUE(historie.VytvorHranu(0, 1, 1.0));
    graf.DijkstraStart(0);
    ASSERT_TRUE(historie.Zpet());
    EXPECT_EQ(graf.GetFronta(), nullptr);
    graf.DijkstraStart(0);
    ASSERT_TRUE(historie.Znovu());
    EXPECT_EQ(graf.GetFronta(), nullptr);
}

// A vertex or an edge added or removed behind the history's back leaves its steps pointing at
// what may be gone: it starts again empty rather than take them back.
TEST(HistorieOkolo, AChangeBehindItsBackStartsItAgain) {
    const std::function<void(THvezda&)> zmeny[] = {
        [](THvezda& g) { g.OdeberSpoj(0, 2); },
        [](THvezda& g) { PridejHranu(g, 1, 2, 1.0); },
        [](THvezda& g) { g.OdeberVrchol(2); },
        [](THvezda& g) { PridejVrcholy(g, 1); },
    };
    for (const auto& zmena : zmeny) {
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        PostavGraf(graf, 3, {{0, 2, 5.0}, {0, 1, 1.0}, {0, 1, 2.0}});
        HistorieUprav historie(graf);
        ASSERT_TRUE(historie.ZneplatniHranu(0, 1));
        ASSERT_TRUE(historie.OdeberHranu(0, 1));
        zmena(graf);
        const Stav po = StavGrafu(graf);
        EXPECT_FALSE(historie.LzeZpet());
        EXPECT_EQ(historie.PopisZpet(), "");
        EXPECT_FALSE(historie.Zpet());
        EXPECT_EQ(StavGrafu(graf), po);
        ASSERT_TRUE(historie.ZmenVahu(1, 0, 4.0)) << "it records again from here";
        EXPECT_TRUE(historie.Zpet());
        EXPECT_FALSE(historie.Zpet());
    }
}

// A vertex that says when it is destroyed.
class HlidanyVrchol : public Vrcholy {
public:
    explicit HlidanyVrchol(int& zniceni) : Vrcholy(0, 0, "H"), Zniceni(&zniceni) {}
    ~HlidanyVrchol() override { ++*Zniceni; }

private:
    int* Zniceni;
};

// What a step took out is its own: kept while the step can put it back, destroyed once when the
// step goes (forgotten, or no longer to be done again after a new edit).
TEST_F(Historie, WhatAStepTookOutLivesAsLongAsTheStep) {
    int zniceni = 0;
    ASSERT_TRUE(historie.VytvorVrchol(std::make_unique<HlidanyVrchol>(zniceni)));
    ASSERT_TRUE(historie.OdeberVrchol(0));
    EXPECT_EQ(zniceni, 0);
    historie.Vymaz();
    EXPECT_EQ(zniceni, 1);

    ASSERT_TRUE(historie.VytvorVrchol(std::make_unique<HlidanyVrchol>(zniceni)));
    ASSERT_TRUE(historie.Zpet());
    EXPECT_EQ(zniceni, 1);
    ASSERT_TRUE(historie.VytvorVrchol(std::make_unique<Vrcholy>(0, 0, "")));
    EXPECT_EQ(zniceni, 2) << "the creation taken back can no longer be done again";
}

// ---------------------------------------------------------------------------------------------
// The graph's own operations under the history.

// Renaming keeps the number and refuses a name the file cannot hold, as creating does.
TEST(PrejmenujVrchol, KeepsTheNumberAndRefusesANameTheFileCannotHold) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavGraf(graf, 2, {{0, 1, 1.0}});
    for (const char* nazev : {"a\nb", "a\rb", "a\x1a", "\xE2\x98\x83", "\xC3"}) {
        SCOPED_TRACE(nazev);
        ASSERT_FALSE(NazevLzeUlozit(nazev));
        EXPECT_FALSE(graf.PrejmenujVrchol(1, nazev));
        EXPECT_EQ(graf.NajdiVrchol(1)->GetNazev(), "V1");
    }
    for (const char* nazev : {"Nové Město", "", "  Ústí  "}) {
        EXPECT_TRUE(graf.PrejmenujVrchol(1, nazev));
        EXPECT_EQ(graf.NajdiVrchol(1)->GetNazev(), nazev);
        EXPECT_EQ(graf.NajdiVrchol(1)->GetCislo(), 1);
    }
    EXPECT_FALSE(graf.PrejmenujVrchol(7, "X"));
    EXPECT_EQ(Poloviny(graf, 0), (std::vector<Polovina>{{1, 1.0, true}}));
}

TEST(ZmenVahu, ChangesNothingWhereNoEdgeJoinsTheEnds) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavGraf(graf, 3, {{0, 1, 1.0}});
    const Stav pred = StavGrafu(graf);
    EXPECT_FALSE(graf.ZmenVahu(0, 2, 5.0));
    EXPECT_FALSE(graf.ZmenVahu(0, 9, 5.0));
    EXPECT_FALSE(graf.ZmenVahu(1, 1, 5.0));
    EXPECT_EQ(StavGrafu(graf), pred);
}

// A vertex taken out and put back is found again through the index by number, and the next
// vertex after a creation taken back gets the number again, through the index as through the
// tree.
TEST(VyjmiVrchol, PuttingBackKeepsTheSearchesByNumber) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavGraf(graf, 6, {{0, 5, 1.0}, {5, 3, 1.0}});
    graf.DijkstraStart(0); // builds the index
    graf.ZrusFrontu();
    VyjmutePoloviny poloviny;
    std::unique_ptr<Vrcholy> v = graf.VyjmiVrchol(5, poloviny);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(poloviny.size(), 2u);
    Zkontroluj(graf);
    graf.VratCitac(5);
    EXPECT_EQ(graf.GetCitac(), 5);
    graf.VratCitac(4);
    EXPECT_EQ(graf.GetCitac(), 5) << "vertex 4 still has its number";
    graf.VratVrchol(std::move(v), poloviny);
    EXPECT_EQ(graf.GetCitac(), 6);
    EXPECT_TRUE(poloviny.empty());
    EXPECT_EQ(graf.NajdiVrchol(5)->GetNazev(), "V5");
    Zkontroluj(graf);
    EXPECT_EQ(graf.VyjmiVrchol(9, poloviny), nullptr);
}

} // namespace
