// A run's record as its history: the order of a whole run against a step run, the line that says
// which one a table shows, the rows kept or replaced when a run is replayed, and a step run put
// back into a saved state.

#include "graph/PoradiBehu.h"
#include "graph/THvezda.h"
#include "graph/TabulkaBehu.h"
#include "graph/ZachytyBehu.h"
#include "graph/ZaznamBehu.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Vertices 0 to 4; edges 0-3 (2), 1-2 (1), 1-3 (1), 0-4 (1), 0-2 (2), made in this order: from 0
// a whole run makes 4, 3, 2 final, a step run 4, 2, 3 (the listing puts the two of distance 2 the
// other way round); 1 last in both.
void PostavRozdilnePoradi(THvezda& graf) {
    PostavGraf(graf, 5, {{0, 3, 2}, {1, 2, 1}, {1, 3, 1}, {0, 4, 1}, {0, 2, 2}});
}

std::vector<std::int32_t> Konecne(const ZaznamBehu& zaznam) {
    std::vector<std::int32_t> cisla;
    for (std::size_t k = 1; k < zaznam.GetRadky().size(); ++k) {
        cisla.push_back(zaznam.GetRadky()[k].Vrchol);
    }
    return cisla;
}

class Poradi : public ::testing::Test {
protected:
    Poradi() {
        PostavRozdilnePoradi(graf);
        graf.SetPozorovatel(&zaznam);
        zaznam.Krokuje = [this] { return krokuje; };
    }

    ZaznamOkna okno;
    THvezda graf{okno.vystup};
    ZaznamBehu zaznam;
    bool krokuje = false;
};

TEST_F(Poradi, WholeRunAndStepRunTakeTiedVerticesInTheirOwnOrder) {
    EXPECT_EQ(PoradiBehu(graf, 0, false), (std::vector<std::int32_t>{0, 4, 3, 2, 1}));
    EXPECT_EQ(PoradiBehu(graf, 0, true), (std::vector<std::int32_t>{0, 4, 2, 3, 1}));
    EXPECT_TRUE(PoradiBehu(graf, 9, true).empty());
    EXPECT_EQ(graf.GetFronta(), nullptr); // the runs went on a copy
    EXPECT_TRUE(okno.Memo1.Radky.empty());
}

// Each kind of run says which it is from the step where the other kind differs; a search that
// stops before that step, and a graph without ties, say nothing. The line is the last row of the
// texts the clipboard and the CSV file take.
TEST_F(Poradi, TheTableSaysWhichRunItShowsWhereTheOrdersDiffer) {
    const std::string cely = "Tabulka ukazuje pořadí „Celý Algoritmus“ – „Po Krocích“ bere od "
                             "kroku 3 stejně vzdálené vrcholy v jiném pořadí.";
    const std::string krokovani = "Tabulka ukazuje pořadí „Po Krocích“ – „Celý Algoritmus“ bere "
                                  "od kroku 3 stejně vzdálené vrcholy v jiném pořadí.";
    const std::string hledani = "Tabulka ukazuje pořadí „Nejkratší cesta k“ – „Po Krocích“ bere "
                                "od kroku 3 stejně vzdálené vrcholy v jiném pořadí.";
    const TabulkaBehu tabulka(zaznam, ".");
    struct Pripad {
        const char* nazev;
        std::function<void()> beh;
        DruhBehu druh;
        std::optional<std::string> radek;
    };
    const Pripad pripady[] = {
        {"whole run", [&] { graf.DijkstraCely(0); }, DruhBehu::Cely, cely},
        {"step run",
         [&] {
             krokuje = true;
             Krokuj(graf, 0, 10);
             graf.ZrusFrontu();
             krokuje = false;
         },
         DruhBehu::Krokovani, krokovani},
        {"step run before the orders part",
         [&] {
             krokuje = true;
             Krokuj(graf, 0, 2);
             graf.ZrusFrontu();
             krokuje = false;
         },
         DruhBehu::Krokovani, std::nullopt},
        {"search past the step", [&] { graf.DijkstraDoCile(0, 1, [] {}); }, DruhBehu::Hledani,
         hledani},
        {"search before the step", [&] { graf.DijkstraDoCile(0, 4, [] {}); }, DruhBehu::Hledani,
         std::nullopt},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        p.beh();
        EXPECT_EQ(zaznam.GetDruh(), p.druh);
        EXPECT_EQ(tabulka.GetRadekPoradi(), p.radek);
        const auto texty = TextyTabulky(tabulka);
        if (p.radek) {
            EXPECT_EQ(texty.back(), std::vector<std::string>{*p.radek});
            EXPECT_EQ(texty.size(), zaznam.GetRadky().size() + 2);
        } else {
            EXPECT_EQ(texty.size(), zaznam.GetRadky().size() + 1);
        }
    }

    ZaznamOkna jine;
    THvezda bezRovnosti(jine.vystup);
    PostavGraf(bezRovnosti, 3, {{0, 1, 2}, {1, 2, 3}, {0, 2, 10}});
    bezRovnosti.SetPozorovatel(&zaznam);
    bezRovnosti.DijkstraCely(0);
    EXPECT_EQ(tabulka.GetPosledniRadky(), std::vector<std::string>{});
}

// The rows of a whole run replayed as a step run: the start and the steps that come out alike keep
// their rows (the views see the same run), the first that differs (here the row after step 2,
// whose queue lists the two of distance 2 the other way round) replaces its row and drops the
// rest, and the replay ends as the step run's own record. Replayed once more to an earlier step,
// the rows stay and the shown step follows; Zkrat then drops those after it.
TEST_F(Poradi, AReplayKeepsTheRowsItMeetsAndReplacesThoseItDoesNot) {
    std::vector<RadekBehu> krokovane;
    {
        ZaznamBehu vlastni;
        graf.SetPozorovatel(&vlastni);
        Krokuj(graf, 0, 10);
        graf.ZrusFrontu();
        krokovane = vlastni.GetRadky();
        graf.SetPozorovatel(&zaznam);
    }
    graf.DijkstraCely(0);
    const std::vector<RadekBehu> cele = zaznam.GetRadky();
    ASSERT_EQ(cele.size(), krokovane.size());
    std::size_t lisi = 1;
    while (lisi < cele.size() && cele[lisi] == krokovane[lisi]) {
        ++lisi;
    }
    ASSERT_EQ(lisi, 2u);
    const std::uint64_t beh = zaznam.GetCisloBehu();
    EXPECT_EQ(zaznam.GetUkazany(), 5);
    {
        const ZaznamBehu::Drzeni drzeni(zaznam);
        krokuje = true;
        Krokuj(graf, 0, 1);
        EXPECT_EQ(zaznam.GetCisloBehu(), beh);
        EXPECT_EQ(zaznam.GetUkazany(), 1);
        EXPECT_EQ(zaznam.GetRadky(), cele);
        graf.DijkstraKrok();
        graf.GetFronta()->Vypis();
        EXPECT_NE(zaznam.GetCisloBehu(), beh);
        EXPECT_EQ(zaznam.GetRadky().size(), 3u);
        EXPECT_EQ(zaznam.GetPocetKroku(), 2);
        while (!graf.GetFronta()->JePrazdna()) {
            graf.DijkstraKrok();
            graf.GetFronta()->Vypis();
        }
        graf.ZrusFrontu();
    }
    EXPECT_EQ(zaznam.GetRadky(), krokovane);
    EXPECT_EQ(Konecne(zaznam), (std::vector<std::int32_t>{0, 4, 2, 3, 1}));
    EXPECT_EQ(zaznam.GetDruh(), DruhBehu::Krokovani);

    const std::uint64_t krokovy = zaznam.GetCisloBehu();
    {
        const ZaznamBehu::Drzeni drzeni(zaznam);
        Krokuj(graf, 0, 2);
    }
    EXPECT_EQ(zaznam.GetCisloBehu(), krokovy);
    EXPECT_EQ(zaznam.GetRadky(), krokovane);
    EXPECT_EQ(zaznam.GetUkazany(), 2);
    EXPECT_EQ(zaznam.GetPocetKroku(), 5);
    zaznam.Zkrat();
    EXPECT_EQ(zaznam.GetPocetKroku(), 2);
    EXPECT_EQ(zaznam.GetRadky(), std::vector<RadekBehu>(krokovane.begin(), krokovane.begin() + 3));
    EXPECT_NE(zaznam.GetCisloBehu(), krokovy);
    graf.ZrusFrontu();

    // Without a Drzeni a start is a new run.
    Krokuj(graf, 0, 1);
    EXPECT_EQ(zaznam.GetRadky().size(), 2u);
    graf.ZrusFrontu();
}

// The edge halves each row's step walked stay beside the rows through a replay that replaces
// rows and through Zkrat: those of the plain step run's steps, none after the last row kept.
TEST_F(Poradi, TheHalvesEachStepWalkedStayWithTheirRows) {
    std::vector<std::vector<UvolneniHrany>> krokovane;
    {
        ZaznamBehu vlastni;
        graf.SetPozorovatel(&vlastni);
        Krokuj(graf, 0, 10);
        graf.ZrusFrontu();
        for (std::size_t k = 0; k < vlastni.GetRadky().size(); ++k) {
            krokovane.push_back(vlastni.GetUvolneni(k));
        }
        graf.SetPozorovatel(&zaznam);
    }
    ASSERT_FALSE(krokovane[2].empty());
    graf.DijkstraCely(0);
    {
        const ZaznamBehu::Drzeni drzeni(zaznam);
        krokuje = true;
        Krokuj(graf, 0, 10);
        graf.ZrusFrontu();
        Krokuj(graf, 0, 2);
    }
    for (std::size_t k = 0; k < krokovane.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(zaznam.GetUvolneni(k), krokovane[k]);
    }
    zaznam.Zkrat();
    EXPECT_EQ(zaznam.GetUvolneni(2), krokovane[2]);
    EXPECT_TRUE(zaznam.GetUvolneni(3).empty());
    graf.ZrusFrontu();
}

// What a step run shows and holds after a step: both panes and every vertex's run fields.
struct Snimek {
    std::vector<std::string> memo1, memo2;
    std::vector<std::tuple<std::int32_t, double, std::int32_t, bool, bool, std::int32_t>> vrcholy;
    bool operator==(const Snimek&) const = default;
};

Snimek Sejmi(const THvezda& graf, const ZaznamOkna& okno) {
    Snimek s{okno.Memo1.Radky, okno.Memo2.Radky, {}};
    graf.ProKazdyVrchol([&s](const Vrcholy& v) {
        s.vrcholy.emplace_back(v.GetCislo(), v.GetOhodnoceni(), v.GetPredchudce(), v.GetVeFronte(),
                               v.GetKonecny(), v.GetVeFronte() ? v.GetPozice() : -1);
    });
    return s;
}

// A random graph of 120 vertices with weights 0 to 3, so that many vertices tie, and states saved
// every few listings, with room for few of them, so that they are thinned out as the run goes:
// every step put back from the state saved before it and the steps after that shows the panes and
// the vertices of the plain run, and so does the rest of the run after it.
TEST(StavBehu, AStepRunPutBackIntoASavedStateGoesOnAsThePlainRun) {
    for (const std::size_t nejvice : {std::size_t{1} << 20, std::size_t{600}}) {
        SCOPED_TRACE(nejvice);
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        PridejVrcholy(graf, 120);
        std::mt19937 nahoda(7);
        auto cislo = [&nahoda](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(nahoda);
        };
        for (int i = 0; i < 300; ++i) {
            PridejHranu(graf, cislo(120), cislo(120), cislo(4));
        }
        ZachytyBehu zachyty(150, nejvice);
        graf.DijkstraStart(0);
        graf.GetFronta()->Vypis();
        std::vector<Snimek> snimky{Sejmi(graf, okno)};
        while (!graf.GetFronta()->JePrazdna()) {
            const Vrcholy* v = graf.DijkstraKrok();
            zachyty.PoKroku(graf, *v, snimky.size());
            graf.GetFronta()->Vypis();
            snimky.push_back(Sejmi(graf, okno));
        }
        graf.ZrusFrontu();
        ASSERT_GT(snimky.size(), 100u);
        EXPECT_EQ(zachyty.GetPocetKroku() + 1, snimky.size());
        EXPECT_GT(zachyty.GetPocetZachytu(), 2u);

        std::size_t obnoveno = 0;
        for (std::size_t k = 1; k < snimky.size(); ++k) {
            SCOPED_TRACE(k);
            const auto stav = zachyty.Pred(k);
            if (!stav) {
                continue;
            }
            ASSERT_LT(stav->first, k);
            graf.DijkstraStart(0);
            graf.GetFronta()->Vypis();
            graf.DijkstraObnov(stav->second);
            EXPECT_EQ(graf.GetPosledni()->GetCislo(), stav->second.Konecne.back().Cislo);
            for (std::size_t j = stav->first; j < k; ++j) {
                graf.DijkstraKrok();
                graf.GetFronta()->Vypis();
            }
            ASSERT_EQ(Sejmi(graf, okno), snimky[k]);
            if (k % 25 == 0) {
                for (std::size_t j = k + 1; j < snimky.size(); ++j) {
                    graf.DijkstraKrok();
                    graf.GetFronta()->Vypis();
                }
                EXPECT_EQ(Sejmi(graf, okno), snimky.back());
            }
            graf.ZrusFrontu();
            ++obnoveno;
        }
        EXPECT_GT(obnoveno, 50u);

        zachyty.Zkrat(30);
        EXPECT_EQ(zachyty.GetPocetKroku(), 30u);
        const auto stav = zachyty.Pred(1000);
        ASSERT_TRUE(stav);
        EXPECT_LE(stav->first, 30u);
    }
}

} // namespace
