// The record of a run, its table texts, the copy of the graph and the replay of drawings.

#include "graph/BezOkna.h"
#include "graph/KopieGrafu.h"
#include "graph/KresbaPlatna.h"
#include "graph/Radky.h"
#include "graph/THvezda.h"
#include "graph/TabulkaBehu.h"
#include "graph/ZaznamBehu.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <queue>
#include <random>
#include <string>
#include <vector>

std::ostream& operator<<(std::ostream& out, const BunkaBehu& b) {
    return out << "{" << (b.Dosazen ? "reached " : "") << b.Vzdalenost << " / " << b.Predchudce
               << (b.Konecny ? " final" : "") << (b.Zmenen ? " changed" : "") << "}";
}

std::ostream& operator<<(std::ostream& out, const RadekBehu& r) {
    out << "{final " << r.Vrchol << " " << r.Nazev << (r.Cil ? " target" : "") << ", cells";
    for (const BunkaBehu& b : r.Bunky) {
        out << " " << b;
    }
    out << ", queue";
    for (const std::int32_t n : r.Fronta) {
        out << " " << n;
    }
    return out << "}";
}

namespace {

// A seeded random graph with what makes a run interesting: gaps in the numbering, parallel edges,
// self-loops, small integer weights (so many ties), invalidated vertices and edges, and a few edges
// of invalidated vertices activated again, so that an invalidated vertex can be reached.
struct NahodnyGraf {
    unsigned seminko;
    std::int32_t vrcholu;
    std::int32_t hran;
    std::int32_t vahy; // weights 0..vahy
};

void Postav(THvezda& graf, const NahodnyGraf& popis) {
    std::mt19937 nahoda(popis.seminko);
    auto cislo = [&nahoda](std::int32_t n) {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(nahoda);
    };
    PridejVrcholy(graf, popis.vrcholu);
    for (std::int32_t i = 0; i < popis.vrcholu / 10; ++i) {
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
        const std::int32_t b = i % 17 == 0 ? a : existujici();
        PridejHranu(graf, a, b, std::uniform_int_distribution<std::int32_t>(0, popis.vahy)(nahoda));
        hrany.emplace_back(a, b);
        if (i % 9 == 0) {
            PridejHranu(graf, a, b, 1 + cislo(popis.vahy)); // a parallel edge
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

// The first vertex of the graph, the start of every run here.
std::int32_t Prvni(const THvezda& graf) {
    std::int32_t prvni = -1;
    graf.ProKazdyVrchol([&prvni](const Vrcholy& v) {
        if (prvni < 0) {
            prvni = v.GetCislo();
        }
    });
    return prvni;
}

// The numbers of the vertices Memo2 lists, every third line.
std::vector<std::int32_t> Vypsane(const std::vector<std::string>& memo2) {
    std::vector<std::int32_t> cisla;
    for (std::size_t i = 0; i < memo2.size(); i += 3) {
        cisla.push_back(std::stoi(memo2[i]));
    }
    return cisla;
}

// The vertices with a column in a run from start: the active ones and those the run reaches, as a
// whole run makes them final.
std::vector<std::int32_t> Sloupce(THvezda& graf, std::int32_t start) {
    graf.DijkstraCely(start);
    std::vector<std::int32_t> cisla;
    graf.ProKazdyVrchol([&cisla](const Vrcholy& v) {
        if (v.GetAktivni() || v.GetKonecny()) {
            cisla.push_back(v.GetCislo());
        }
    });
    return cisla;
}

// The row the table must show after a step, read from the vertices' own fields and the queue as
// Memo2 lists it, a cell for each vertex of sloupce: a cell is changed when it has a distance and
// either had none before or another distance or predecessor.
RadekBehu Ocekavany(const THvezda& graf, const std::vector<std::int32_t>& sloupce,
                    const Vrcholy* konecny, const RadekBehu* predchozi,
                    const std::vector<std::int32_t>& fronta) {
    RadekBehu radek;
    if (konecny != nullptr) {
        radek.Vrchol = konecny->GetCislo();
        radek.Nazev = konecny->GetNazev();
    }
    graf.ProKazdyVrchol([&](const Vrcholy& v) {
        if (!std::binary_search(sloupce.begin(), sloupce.end(), v.GetCislo())) {
            return;
        }
        BunkaBehu b;
        b.Dosazen = v.GetVeFronte() || v.GetKonecny();
        if (b.Dosazen) {
            b.Vzdalenost = v.GetOhodnoceni();
            b.Predchudce = v.GetPredchudce();
        }
        b.Konecny = v.GetKonecny();
        if (predchozi == nullptr) {
            b.Zmenen = b.Dosazen;
        } else {
            const BunkaBehu& p = predchozi->Bunky[radek.Bunky.size()];
            b.Zmenen = b.Dosazen &&
                       (!p.Dosazen || p.Vzdalenost != b.Vzdalenost || p.Predchudce != b.Predchudce);
        }
        radek.Bunky.push_back(b);
    });
    radek.Fronta = fronta;
    return radek;
}

// A whole run, then a step run to its end with the queue listed after the start and after every
// step, as the window makes them; the step run's empty queue is left in place.
void CelyAPoKrocich(THvezda& g, std::int32_t start) {
    g.DijkstraCely(start);
    g.DijkstraStart(start);
    g.GetFronta()->Vypis();
    while (!g.GetFronta()->JePrazdna()) {
        g.DijkstraKrok();
        g.GetFronta()->Vypis();
    }
}

// Shortest distances over the active edges by a plain Dijkstra of its own.
std::vector<double> Vzdalenosti(const THvezda& graf, std::int32_t start) {
    std::vector<double> d(static_cast<std::size_t>(graf.GetCitac()), NEKONECNO);
    using Polozka = std::pair<double, std::int32_t>;
    std::priority_queue<Polozka, std::vector<Polozka>, std::greater<>> fronta;
    d[static_cast<std::size_t>(start)] = 0;
    fronta.push({0.0, start});
    while (!fronta.empty()) {
        const auto [du, u] = fronta.top();
        fronta.pop();
        if (du > d[static_cast<std::size_t>(u)]) {
            continue;
        }
        for (const Hrany* e = graf.NajdiVrchol(u)->PrvniHrana(); e != nullptr;
             e = e->GetDalsiHrana()) {
            const std::int32_t w = e->GetCilVrchol()->GetCislo();
            if (e->GetAktivni() && du + e->GetOhodnoceni() < d[static_cast<std::size_t>(w)]) {
                d[static_cast<std::size_t>(w)] = du + e->GetOhodnoceni();
                fronta.push({d[static_cast<std::size_t>(w)], w});
            }
        }
    }
    return d;
}

class NahodnyZaznam : public testing::TestWithParam<NahodnyGraf> {
protected:
    NahodnyZaznam() {
        Postav(graf, GetParam());
        graf.SetPozorovatel(&zaznam);
    }

    ZaznamOkna okno;
    THvezda graf{okno.vystup};
    ZaznamBehu zaznam;
};

// A step run as the window makes it, the queue listed after the start and after every step: every
// row of the record equals the row read from the graph and the middle pane at that moment, and the
// last row holds the distances of an independent Dijkstra.
TEST_P(NahodnyZaznam, StepRunRecordsEveryRowAsTheGraphAndTheMiddlePaneShowIt) {
    const std::int32_t start = Prvni(graf);
    const std::vector<std::int32_t> sloupce = Sloupce(graf, start);
    graf.DijkstraStart(start);
    graf.GetFronta()->Vypis();
    std::vector<RadekBehu> ocekavane{
        Ocekavany(graf, sloupce, graf.NajdiVrchol(start), nullptr, Vypsane(okno.Memo2.Radky))};
    while (!graf.GetFronta()->JePrazdna()) {
        const Vrcholy* v = graf.DijkstraKrok();
        graf.GetFronta()->Vypis();
        ocekavane.push_back(
            Ocekavany(graf, sloupce, v, &ocekavane.back(), Vypsane(okno.Memo2.Radky)));
    }
    graf.ZrusFrontu();

    ASSERT_FALSE(zaznam.JePrilisVelky());
    ASSERT_EQ(zaznam.GetSloupce().size(), sloupce.size());
    for (std::size_t s = 0; s < sloupce.size(); ++s) {
        EXPECT_EQ(zaznam.GetSloupce()[s].Cislo, sloupce[s]);
        EXPECT_EQ(zaznam.GetSloupce()[s].Zneplatneny, !graf.NajdiVrchol(sloupce[s])->GetAktivni());
    }
    EXPECT_EQ(zaznam.GetStart(), start);
    EXPECT_EQ(zaznam.GetPocetKroku() + 1, static_cast<std::int32_t>(ocekavane.size()));
    ASSERT_EQ(zaznam.GetRadky().size(), ocekavane.size());
    for (std::size_t k = 0; k < ocekavane.size(); ++k) {
        EXPECT_EQ(zaznam.GetRadky()[k], ocekavane[k]) << "row " << k;
    }
    const std::vector<double> d = Vzdalenosti(graf, start);
    const RadekBehu& posledni = zaznam.GetRadky().back();
    for (std::size_t s = 0; s < zaznam.GetSloupce().size(); ++s) {
        const std::int32_t n = zaznam.GetSloupce()[s].Cislo;
        EXPECT_EQ(posledni.Bunky[s].Vzdalenost, d[static_cast<std::size_t>(n)]) << "vertex " << n;
    }
}

// A whole run and a search for a target, which list nothing: each row's queue holds exactly the
// queued vertices in order of distance, the rows end where the run ends, and a search's last row is
// its target's.
TEST_P(NahodnyZaznam, WholeRunAndTargetSearchRecordTheirQueuesInOrderOfDistance) {
    const std::int32_t start = Prvni(graf);
    graf.DijkstraCely(start);
    const std::vector<RadekBehu> cely = zaznam.GetRadky();
    ASSERT_EQ(cely.size() * 4, okno.Memo1.Radky.size() + 4); // four report lines per step
    const auto& sloupce = zaznam.GetSloupce();
    for (const RadekBehu& radek : cely) {
        // The queue in the row: its reached vertices that are not final, and no other, by the
        // distances the row shows.
        std::vector<std::int32_t> docasne;
        std::vector<double> vzdalenosti;
        for (const std::int32_t n : radek.Fronta) {
            for (std::size_t s = 0; s < sloupce.size(); ++s) {
                if (sloupce[s].Cislo == n) {
                    docasne.push_back(n);
                    vzdalenosti.push_back(radek.Bunky[s].Vzdalenost);
                }
            }
        }
        EXPECT_TRUE(std::is_sorted(vzdalenosti.begin(), vzdalenosti.end()));
        std::sort(docasne.begin(), docasne.end());
        std::vector<std::int32_t> dosazene;
        for (std::size_t s = 0; s < sloupce.size(); ++s) {
            if (radek.Bunky[s].Dosazen && !radek.Bunky[s].Konecny) {
                dosazene.push_back(sloupce[s].Cislo);
            }
        }
        EXPECT_EQ(docasne, dosazene);
    }
    EXPECT_TRUE(cely.back().Fronta.empty());

    const std::int32_t cil = cely.back().Vrchol;
    graf.DijkstraStart(start);
    if (cil == start) {
        return;
    }
    while (!graf.DijkstraKCili(cil)) {
    }
    graf.ZrusFrontu();
    ASSERT_GE(zaznam.GetRadky().size(), 2u);
    EXPECT_EQ(zaznam.GetRadky().back().Vrchol, cil);
    EXPECT_TRUE(zaznam.GetRadky().back().Cil);
    for (std::size_t k = 0; k + 1 < zaznam.GetRadky().size(); ++k) {
        EXPECT_FALSE(zaznam.GetRadky()[k].Cil);
    }
}

// Two graphs built alike, one observed: every pane line and every drawing call, setters and
// measurements included, are the same in whole runs, step runs and target searches.
TEST_P(NahodnyZaznam, AnObserverChangesNoPaneLineAndNoDrawingCall) {
    ZaznamOkna okno2;
    THvezda bez(okno2.vystup);
    Postav(bez, GetParam());
    okno.Plocha.Sled.clear();
    const std::int32_t start = Prvni(graf);
    for (THvezda* g : {&graf, &bez}) {
        CelyAPoKrocich(*g, start);
        g->DijkstraStart(start);
        const std::int32_t cil = g->GetCitac() - 1;
        while (!g->GetFronta()->JePrazdna() && !g->DijkstraKCili(cil)) {
        }
        g->ZrusFrontu();
    }
    EXPECT_FALSE(zaznam.JePrazdny());
    EXPECT_EQ(okno.Memo1.Radky, okno2.Memo1.Radky);
    EXPECT_EQ(okno.Memo2.Radky, okno2.Memo2.Radky);
    EXPECT_EQ(okno.Plocha.Sled, okno2.Plocha.Sled);
}

INSTANTIATE_TEST_SUITE_P(Grafy, NahodnyZaznam,
                         testing::Values(NahodnyGraf{1, 8, 14, 3}, NahodnyGraf{2, 20, 45, 2},
                                         NahodnyGraf{3, 20, 30, 10}, NahodnyGraf{4, 40, 120, 4},
                                         NahodnyGraf{5, 60, 200, 1}, NahodnyGraf{6, 60, 90, 50}),
                         [](const testing::TestParamInfo<NahodnyGraf>& info) {
                             return "Seed" + std::to_string(info.param.seminko) + "Vertices" +
                                    std::to_string(info.param.vrcholu);
                         });

// Counts what it hears and keeps the last step's details.
class PocitadloBehu : public PozorovatelBehu {
public:
    void PoStartu(const THvezda&, const Vrcholy*, bool p) override {
        ++starty;
        podrobne = p;
    }
    void PoKroku(const THvezda&, const KrokBehu& k) override {
        ++kroku;
        podrobne = k.Podrobne;
        zmenenych += k.Zmenene.size();
        vefronte += k.Fronta.size();
    }
    int starty = 0;
    int kroku = 0;
    bool podrobne = true;
    std::size_t zmenenych = 0;
    std::size_t vefronte = 0;
};

TEST(ZaznamVelkehoGrafu, AboveSixtyVerticesOnlyTheStartAndTheStepsAreCounted) {
    BezOkna bezOkna;
    Vystup vystup{bezOkna, bezOkna, bezOkna};
    for (const std::int32_t n : {60, 61}) {
        SCOPED_TRACE(n);
        THvezda graf(vystup);
        PridejVrcholy(graf, n);
        for (std::int32_t i = 1; i < n; ++i) {
            PridejHranu(graf, 0, i, i);
        }
        PocitadloBehu pocitadlo;
        graf.SetPozorovatel(&pocitadlo);
        graf.DijkstraCely(0);
        EXPECT_EQ(pocitadlo.starty, 1);
        EXPECT_EQ(pocitadlo.kroku, n);
        EXPECT_EQ(pocitadlo.podrobne, n <= 60);
        EXPECT_EQ(pocitadlo.zmenenych > 0, n <= 60);
        EXPECT_EQ(pocitadlo.vefronte > 0, n <= 60);

        ZaznamBehu zaznam;
        graf.SetPozorovatel(&zaznam);
        graf.DijkstraCely(3);
        EXPECT_EQ(zaznam.JePrilisVelky(), n > 60);
        EXPECT_EQ(zaznam.GetStart(), 3);
        EXPECT_EQ(zaznam.GetPocetKroku(), n);
        EXPECT_EQ(zaznam.GetRadky().size(), n > 60 ? 0u : static_cast<std::size_t>(n) + 1);
    }
}

// The queue's listing order found without touching it equals the order Vypis then lists, ties
// included, and leaves every vertex's slot as it was.
TEST(PoradiVypisu, EqualsTheListingAndLeavesTheQueueAsItWas) {
    for (const unsigned seminko : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seminko));
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        PridejVrcholy(graf, 200);
        TPrioritniFronta fronta(okno.vystup);
        std::mt19937 nahoda(seminko);
        std::uniform_int_distribution<int> procenta(0, 99);
        std::uniform_int_distribution<int> vzdalenost(0, 5);
        std::vector<Vrcholy*> vefronte;
        std::int32_t dalsi = 0;
        for (int krok = 0; krok < 400; ++krok) {
            const int p = procenta(nahoda);
            if ((p < 50 || vefronte.empty()) && dalsi < 200) {
                Vrcholy* v = graf.NajdiVrchol(dalsi++);
                v->SetOhodnoceni(vzdalenost(nahoda));
                fronta.Vloz(v);
                vefronte.push_back(v);
            } else if (p < 70 && !vefronte.empty()) {
                Vrcholy* v = fronta.OdeberMin();
                std::erase(vefronte, v);
            } else if (p < 90 && !vefronte.empty()) {
                Vrcholy* v = vefronte[static_cast<std::size_t>(nahoda() % vefronte.size())];
                v->SetOhodnoceni(v->GetOhodnoceni() - 1);
                fronta.ProbublejNahoru(v->GetPozice());
            } else {
                std::vector<std::int32_t> pozice;
                for (const Vrcholy* v : vefronte) {
                    pozice.push_back(v->GetPozice());
                }
                const std::vector<const Vrcholy*> poradi = fronta.PoradiVypisu();
                for (std::size_t i = 0; i < vefronte.size(); ++i) {
                    ASSERT_EQ(vefronte[i]->GetPozice(), pozice[i]);
                }
                fronta.Vypis();
                std::vector<std::int32_t> cisla;
                for (const Vrcholy* v : poradi) {
                    cisla.push_back(v->GetCislo());
                }
                ASSERT_EQ(cisla, Vypsane(okno.Memo2.Radky)) << "step " << krok;
            }
        }
    }
}

// Everything about the graph that a run or a drawing reads, vertex by vertex, half by half.
std::string Popis(const THvezda& graf) {
    std::string text;
    graf.ProKazdyVrchol([&text](const Vrcholy& v) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        v.GetSouradnice(x, y);
        text += std::to_string(v.GetCislo()) + " " + v.GetNazev() + " " + std::to_string(x) + "," +
                std::to_string(y) + (v.GetAktivni() ? " on:" : " off:");
        for (const Hrany* h = v.PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
            text += " " + std::to_string(h->GetCilVrchol()->GetCislo()) + "/" +
                    std::to_string(h->GetOhodnoceni()) + (h->GetAktivni() ? "" : "x");
        }
        text += "\n";
    });
    return text;
}

// A copy keeps numbers with their gaps, names, places, flags and every list in its order, so runs
// on it write and draw what runs on the original do; the original is left alone.
TEST(KopieGrafu, HoldsTheSameGraphAndRunsOnItGoAsOnTheOriginal) {
    for (const NahodnyGraf& popis : {NahodnyGraf{7, 12, 30, 3}, NahodnyGraf{8, 20, 50, 2}}) {
        SCOPED_TRACE("seed " + std::to_string(popis.seminko));
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        Postav(graf, popis);
        const std::string puvodni = Popis(graf);
        ZaznamOkna okno2;
        const std::unique_ptr<THvezda> kopie = KopieGrafu(graf, okno2.vystup);
        EXPECT_EQ(Popis(*kopie), puvodni);
        EXPECT_EQ(kopie->GetFronta(), nullptr);

        okno.Plocha.Sled.clear();
        const std::int32_t start = Prvni(graf);
        for (THvezda* g : {&graf, kopie.get()}) {
            CelyAPoKrocich(*g, start);
            g->ZrusFrontu();
        }
        EXPECT_EQ(okno2.Memo1.Radky, okno.Memo1.Radky);
        EXPECT_EQ(okno2.Memo2.Radky, okno.Memo2.Radky);
        EXPECT_EQ(okno2.Plocha.Sled, okno.Plocha.Sled);
        EXPECT_EQ(Popis(graf), puvodni);
    }
}

// The copy hands out the numbers the original would: one freed by removing the highest vertices,
// or every vertex, is not handed out again.
TEST(KopieGrafu, NextVertexGetsTheNumberTheOriginalWouldGive) {
    const struct {
        const char* popis;
        std::vector<std::int32_t> odebrane;
    } pripady[] = {{"nothing removed", {}},
                   {"the highest removed", {3}},
                   {"the two highest removed", {2, 3}},
                   {"every vertex removed", {0, 1, 2, 3}}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        PostavGraf(graf, 4, {{0, 1}, {1, 2}, {2, 3}});
        for (const std::int32_t n : p.odebrane) {
            graf.OdeberVrchol(n);
        }
        ZaznamOkna okno2;
        const std::unique_ptr<THvezda> kopie = KopieGrafu(graf, okno2.vystup);
        EXPECT_EQ(kopie->GetCitac(), graf.GetCitac());
        for (THvezda* g : {&graf, kopie.get()}) {
            PridejVrcholy(*g, 1);
        }
        EXPECT_EQ(Popis(*kopie), Popis(graf));
    }
}

// A canvas that keeps its calls in a list and hands them on to a recorder.
class Odbocka : public ZaznamPlatna {
public:
    void SetPenColor(TColor c) override {
        kresba.SetPenColor(c);
        ZaznamPlatna::SetPenColor(c);
    }
    void SetPenWidth(std::int32_t w) override {
        kresba.SetPenWidth(w);
        ZaznamPlatna::SetPenWidth(w);
    }
    void SetPenStyleSolid() override {
        kresba.SetPenStyleSolid();
        ZaznamPlatna::SetPenStyleSolid();
    }
    void SetFontColor(TColor c) override {
        kresba.SetFontColor(c);
        ZaznamPlatna::SetFontColor(c);
    }
    void Rectangle(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override {
        kresba.Rectangle(a, b, c, d);
        ZaznamPlatna::Rectangle(a, b, c, d);
    }
    void Ellipse(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override {
        kresba.Ellipse(a, b, c, d);
        ZaznamPlatna::Ellipse(a, b, c, d);
    }
    void MoveTo(std::int32_t x, std::int32_t y) override {
        kresba.MoveTo(x, y);
        ZaznamPlatna::MoveTo(x, y);
    }
    void LineTo(std::int32_t x, std::int32_t y) override {
        kresba.LineTo(x, y);
        ZaznamPlatna::LineTo(x, y);
    }
    void TextOut(std::int32_t x, std::int32_t y, const std::string& t) override {
        kresba.TextOut(x, y, t);
        ZaznamPlatna::TextOut(x, y, t);
    }
    void TextRect(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t x,
                  std::int32_t y, const std::string& t) override {
        kresba.TextRect(a, b, c, d, x, y, t);
        ZaznamPlatna::TextRect(a, b, c, d, x, y, t);
    }
    KresbaPlatna kresba{506, 535};
};

bool StejneVolani(const ZaznamPlatna::Volani& a, const ZaznamPlatna::Volani& b) {
    return a.druh == b.druh && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.x == b.x && a.y == b.y && a.text == b.text && a.pero == b.pero &&
           a.sirkaPera == b.sirkaPera && a.pismo == b.pismo;
}

// Replayed, the kept calls draw exactly what was drawn since the surface was last covered
// whole, with the pen, the font and the pen's position then in force; a smaller rectangle clears
// nothing.
TEST(KresbaPlatna, ReplaysEveryDrawingSinceTheLastClearWithItsPenAndFont) {
    Odbocka platno;
    ZaznamPanelu memo;
    Vystup vystup{platno, memo, memo};
    THvezda graf(vystup);
    PostavGraf(graf, 4, {{0, 1, 2}, {1, 2, 3}, {0, 2, 10}, {2, 3, 1}});
    graf.DijkstraCely(0);
    platno.SetPenColor(0x0000FF);
    platno.SetPenWidth(3);
    platno.SetFontColor(0xFF0000);
    platno.MoveTo(40, 40);
    platno.Rectangle(0, 0, 506, 535);
    const std::size_t od = platno.Zaznam.size() - 1;
    platno.LineTo(100, 60);
    platno.Rectangle(1, 0, 506, 535);
    graf.DijkstraStart(1);
    while (!graf.GetFronta()->JePrazdna()) {
        graf.DijkstraKrok();
    }
    graf.ZrusFrontu();
    platno.Rectangle(-5, -5, 600, 600); // the run's redraw cleared before, this clears again
    platno.TextOut(3, 4, "konec");

    // The calls from the index od on, without the pen's moves, which a line's start shows.
    const auto bezPresunu = [](const std::vector<ZaznamPlatna::Volani>& volani, std::size_t od) {
        std::vector<ZaznamPlatna::Volani> zbytek;
        for (std::size_t i = od; i < volani.size(); ++i) {
            if (volani[i].druh != ZaznamPlatna::Druh::MoveTo) {
                zbytek.push_back(volani[i]);
            }
        }
        return zbytek;
    };
    std::size_t posledniSmazani = 0;
    for (std::size_t i = 0; i < platno.Zaznam.size(); ++i) {
        const ZaznamPlatna::Volani& v = platno.Zaznam[i];
        if (v.druh == ZaznamPlatna::Druh::Rectangle && v.x1 <= 0 && v.y1 <= 0) {
            posledniSmazani = i;
        }
    }
    ASSERT_GT(posledniSmazani, od);
    ZaznamPlatna prehrane;
    platno.kresba.Prehraj(prehrane);
    const std::vector<ZaznamPlatna::Volani> ocekavane = bezPresunu(platno.Zaznam, posledniSmazani);
    const std::vector<ZaznamPlatna::Volani> skutecne = bezPresunu(prehrane.Zaznam, 0);
    ASSERT_EQ(skutecne.size(), ocekavane.size());
    for (std::size_t i = 0; i < ocekavane.size(); ++i) {
        EXPECT_TRUE(StejneVolani(skutecne[i], ocekavane[i])) << "call " << i;
    }

    // Replayed from the first clear above: the line starts where the pen was put before it.
    Odbocka druhe;
    druhe.SetPenColor(0x0000FF);
    druhe.SetPenWidth(3);
    druhe.MoveTo(40, 40);
    druhe.Rectangle(0, 0, 506, 535);
    druhe.LineTo(100, 60);
    ZaznamPlatna cara;
    druhe.kresba.Prehraj(cara);
    const auto cary = cara.Jen(ZaznamPlatna::Druh::LineTo);
    ASSERT_EQ(cary.size(), 1u);
    EXPECT_EQ(cary[0].x1, 40);
    EXPECT_EQ(cary[0].y1, 40);
    EXPECT_EQ(cary[0].sirkaPera, 3);
    EXPECT_EQ(cary[0].pero, 0x0000FF);
}

// The table of the three-vertex example as text, with a comma for the decimal point and names
// that CSV must quote: every cell of the clipboard's tab-separated text and of the CSV file.
TEST(TabulkaBehu, ClipboardAndCsvTextsCellByCell) {
    ZaznamOkna okno;
    okno.vystup.Oddelovac = ",";
    THvezda graf(okno.vystup);
    graf.PridejVrchol(std::make_unique<Vrcholy>(50, 50, "A;1"));
    graf.PridejVrchol(std::make_unique<Vrcholy>(150, 50, "B \"x\""));
    graf.PridejVrchol(std::make_unique<Vrcholy>(100, 150, "C"));
    graf.PridejVrchol(std::make_unique<Vrcholy>(200, 150, "D\tE"));
    PridejHranu(graf, 0, 1, 2.5);
    PridejHranu(graf, 1, 2, 3);
    PridejHranu(graf, 0, 2, 10);
    ZaznamBehu zaznam;
    graf.SetPozorovatel(&zaznam);
    graf.DijkstraCely(0);

    const std::vector<std::vector<std::string>> tabulka = TextyTabulky(zaznam, ",");
    const std::vector<std::vector<std::string>> ocekavana = {
        {"Krok", "0: A;1", "1: B \"x\"", "2: C", "3: D\tE", "Fronta"},
        {"0: A;1", "0 / –", "∞", "∞", "∞", "0"},
        {"1: A;1", "0 / –", "2,5 / 0", "10 / 0", "∞", "1, 2"},
        {"2: B \"x\"", "0 / –", "2,5 / 0", "5,5 / 1", "∞", "2"},
        {"3: C", "0 / –", "2,5 / 0", "5,5 / 1", "∞", ""},
    };
    EXPECT_EQ(tabulka, ocekavana);
    EXPECT_EQ(TabulkaTsv(tabulka), "Krok\t0: A;1\t1: B \"x\"\t2: C\t3: D E\tFronta\n"
                                   "0: A;1\t0 / –\t∞\t∞\t∞\t0\n"
                                   "1: A;1\t0 / –\t2,5 / 0\t10 / 0\t∞\t1, 2\n"
                                   "2: B \"x\"\t0 / –\t2,5 / 0\t5,5 / 1\t∞\t2\n"
                                   "3: C\t0 / –\t2,5 / 0\t5,5 / 1\t∞\t\n");
    EXPECT_EQ(TabulkaCsv(tabulka), "\xEF\xBB\xBF"
                                   "Krok;\"0: A;1\";\"1: B \"\"x\"\"\";2: C;3: D E;Fronta\r\n"
                                   "\"0: A;1\";0 / –;∞;∞;∞;0\r\n"
                                   "\"1: A;1\";0 / –;2,5 / 0;10 / 0;∞;1, 2\r\n"
                                   "\"2: B \"\"x\"\"\";0 / –;2,5 / 0;5,5 / 1;∞;2\r\n"
                                   "3: C;0 / –;2,5 / 0;5,5 / 1;∞;\r\n");
    const std::string html = TabulkaHtml({{"<b>&"}});
    EXPECT_NE(html.find("<th>&lt;b&gt;&amp;</th>"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);

    const RadekBehu& druhy = zaznam.GetRadky()[2];
    EXPECT_TRUE(druhy.Bunky[1].Konecny);
    EXPECT_TRUE(druhy.Bunky[2].Zmenen);
    EXPECT_FALSE(druhy.Bunky[0].Zmenen);
    EXPECT_TRUE(druhy.Bunky[0].Konecny);
}

// B (1) is invalidated and reached again over the edge 0-1 activated on its own; D (3) is
// invalidated and never reached. From A the run gives B a column, marked, in every row, the rows
// recorded before B was reached included; from B itself B is there from row 0.
TEST(ZaznamBehu, AnInvalidatedVertexTheRunReachesHasAMarkedColumn) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    for (const char* nazev : {"A", "B", "C", "D"}) {
        graf.PridejVrchol(std::make_unique<Vrcholy>(50, 50, nazev));
    }
    PridejHranu(graf, 0, 1, 1);
    PridejHranu(graf, 1, 2, 1);
    PridejHranu(graf, 0, 3, 4);
    graf.ZneplatniVrchol(1);
    graf.ZneplatniVrchol(3);
    graf.AktivujHranu(0, 1);
    ZaznamBehu zaznam;
    graf.SetPozorovatel(&zaznam);

    graf.DijkstraStart(0);
    EXPECT_EQ(zaznam.GetSloupce().size(), 2u); // A and C: B is not reached yet
    graf.DijkstraKrok();
    const std::vector<ZaznamBehu::Sloupec> sloupce = {{0, "A"}, {1, "B", true}, {2, "C"}};
    EXPECT_EQ(zaznam.GetSloupce(), sloupce);
    graf.DijkstraKrok();
    graf.ZrusFrontu();
    EXPECT_EQ(TextyTabulky(zaznam, "."),
              (std::vector<std::vector<std::string>>{
                  {"Krok", "0: A", "1: B (zneplatněný)", "2: C", "Fronta"},
                  {"0: A", "0 / –", "∞", "∞", "0"},
                  {"1: A", "0 / –", "1 / 0", "∞", "1"},
                  {"2: B", "0 / –", "1 / 0", "∞", ""},
              }));
    EXPECT_TRUE(zaznam.GetRadky()[1].Bunky[1].Zmenen);
    EXPECT_TRUE(zaznam.GetRadky()[2].Bunky[1].Konecny);

    graf.DijkstraCely(1);
    EXPECT_EQ(zaznam.GetSloupce(), sloupce);
    EXPECT_EQ(TextyTabulky(zaznam, ".")[1],
              (std::vector<std::string>{"0: B", "∞", "0 / –", "∞", "1"}));
}

// A search whose queue runs empty keeps its rows, which end in a line that the target was not
// reached, already while the caller is told; one that reaches its target, a whole run and a step
// run have no such line.
TEST(ZaznamBehu, ASearchWithoutAPathKeepsItsRowsAndEndsInALineSayingSo) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavGraf(graf, 3, {{0, 1, 2}});
    ZaznamBehu zaznam;
    graf.SetPozorovatel(&zaznam);
    bool priOznameni = false;
    EXPECT_FALSE(graf.DijkstraDoCile(0, 2, [&] { priOznameni = zaznam.CilNedosazen(); }));
    EXPECT_TRUE(priOznameni);
    EXPECT_TRUE(zaznam.CilNedosazen());
    EXPECT_EQ(zaznam.GetHledany(), 2);
    const auto tabulka = TextyTabulky(zaznam, ".");
    ASSERT_EQ(tabulka.size(), 5u); // the heading, rows 0 to 2, the line
    EXPECT_EQ(tabulka[3], (std::vector<std::string>{"2: V1", "0 / –", "2 / 0", "∞", ""}));
    EXPECT_EQ(tabulka[4],
              std::vector<std::string>{"Cíl 2 nebyl dosažen: žádná aktivní cesta k němu nevede."});

    const std::function<void(THvezda&)> jine[] = {
        [](THvezda& g) { g.DijkstraDoCile(0, 1, [] {}); },
        [](THvezda& g) { g.DijkstraCely(0); },
        [](THvezda& g) {
            g.DijkstraStart(0);
            while (!g.GetFronta()->JePrazdna()) {
                g.DijkstraKrok();
            }
            g.ZrusFrontu();
        },
    };
    for (const auto& beh : jine) {
        beh(graf);
        EXPECT_FALSE(zaznam.CilNedosazen());
        EXPECT_EQ(TextyTabulky(zaznam, ".").size(), zaznam.GetRadky().size() + 1);
    }
}

// What a spreadsheet would evaluate is written as text in all three forms; control characters
// become spaces; the HTML says it is UTF-8 and spans a short last row.
TEST(TabulkaBehu, FormulasAndControlCharactersStayPlainTextInEveryExport) {
    struct Pripad {
        std::string bunka, tsv, csv, html;
    };
    const Pripad pripady[] = {
        {"-5 / 2", "'-5 / 2", "\"'-5 / 2\"", "-5 / 2"},
        {"=1+1", "'=1+1", "\"'=1+1\"", "=1+1"},
        {"+1", "'+1", "\"'+1\"", "+1"},
        {"@A1;\"x\"", "'@A1;\"x\"", "\"'@A1;\"\"x\"\"\"", "@A1;&quot;x&quot;"},
        {"∞", "∞", "∞", "∞"},
        {"0 / –", "0 / –", "0 / –", "0 / –"},
        {"7 / 2", "7 / 2", "7 / 2", "7 / 2"},
        {"1: a\tb\x01"
         "c\x7F"
         "d\xC2\x85"
         "e\r\nf",
         "1: a b c d e  f", "1: a b c d e  f", "1: a b c d e  f"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.bunka);
        const std::vector<std::vector<std::string>> tabulka{{p.bunka}};
        EXPECT_EQ(TabulkaTsv(tabulka), p.tsv + "\n");
        EXPECT_EQ(TabulkaCsv(tabulka), "\xEF\xBB\xBF" + p.csv + "\r\n");
        EXPECT_NE(TabulkaHtml(tabulka).find("<th>" + p.html + "</th>"), std::string::npos);
    }
    const std::string html = TabulkaHtml({{"Krok", "0: A", "Fronta"}, {"Cíl 2 nebyl dosažen."}});
    EXPECT_EQ(html.rfind("<meta charset=\"utf-8\">", 0), 0u);
    EXPECT_NE(html.find("<tr><td colspan=\"3\">Cíl 2 nebyl dosažen.</td></tr>"), std::string::npos);
}

// Measures in characters and counts what it measured.
struct PocitaneMereni {
    std::size_t zmereno = 0;
    SirkaTextu Mer() {
        return [this](std::string_view text) {
            const auto znaku =
                static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) {
                    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                }));
            zmereno += text.size();
            return znaku;
        };
    }
};

// A word a line, at most three lines of at most eight characters here, the rest cut with "…";
// a name of ten thousand characters costs no more measuring than a short one cut alike.
TEST(TabulkaBehu, HeadingsShowAFewLinesOfABoundedWidth) {
    struct Pripad {
        std::string nazev;
        std::vector<std::string> radky;
        bool zkracen;
    };
    const Pripad pripady[] = {
        {"A", {"A"}, false},
        {"", {}, false},
        {"Hradec Králové", {"Hradec", "Králové"}, false},
        {"  Ústí  nad Labem ", {"Ústí", "nad", "Labem"}, false},
        {"ab cd ef gh", {"ab", "cd", "ef…"}, true},
        {"Vysočanská", {"Vysočan…"}, true},
        {"ČČČČČČČČČ x", {"ČČČČČČČ…", "x"}, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        PocitaneMereni mereni;
        const RadkyNazvu radky = ZalomNazev(p.nazev, 3, 8, mereni.Mer());
        EXPECT_EQ(radky.Radky, p.radky);
        EXPECT_EQ(radky.Zkracen, p.zkracen);
    }

    std::string slova;
    for (int i = 0; i < 3333; ++i) {
        slova += "ab ";
    }
    const std::pair<std::string, std::string> dlouhe[] = {
        {slova, "ab ab ab ab"},
        {std::string(10'000, 'x'), std::string(50, 'x')},
    };
    for (const auto& [dlouhy, kratky] : dlouhe) {
        PocitaneMereni dlouheho;
        PocitaneMereni kratkeho;
        const RadkyNazvu radky = ZalomNazev(dlouhy, 3, 8, dlouheho.Mer());
        EXPECT_EQ(radky.Radky, ZalomNazev(kratky, 3, 8, kratkeho.Mer()).Radky);
        EXPECT_TRUE(radky.Zkracen);
        EXPECT_EQ(dlouheho.zmereno, kratkeho.zmereno);
    }
    // A line never holds more than NejvyseZnakuRadku characters, however wide it may be.
    PocitaneMereni mereni;
    EXPECT_EQ(ZkratRadek(std::string(100, 'y'), 1000, mereni.Mer()),
              std::string(NejvyseZnakuRadku - 1, 'y') + "…");
    EXPECT_EQ(ZkratRadek("krátký", 1000, mereni.Mer()), "krátký");
}

} // namespace
