// Editing the graph during a run discards the run first; the counter keeps every number valid.

#include "graph/Barvy.h"
#include "graph/Radky.h"
#include "graph/Soubor.h"
#include "graph/THvezda.h"
#include "support/GrafBezOznameni.h"
#include "support/Invarianty.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Radky = std::vector<std::string>;
constexpr std::int32_t Nejvetsi = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Nejmensi = std::numeric_limits<std::int32_t>::min();

// A vertex already numbered, as a caller of the star's own insertion makes it.
std::unique_ptr<Vrcholy> Ocislovany(std::int32_t cislo) {
    auto v = std::make_unique<Vrcholy>(10, 10, "N" + std::to_string(cislo));
    v->SetCislo(cislo);
    return v;
}

// The star's insertion, as anyone holding the graph as a Hvezda reaches it.
void VlozPresHvezdu(Hvezda& hvezda, std::unique_ptr<Vrcholy> v) {
    const void* klic = v->GetKlic();
    hvezda.VlozVrchol(klic, std::move(v));
}

// A vertex that says when it is destroyed.
class HlidanyVrchol : public Vrcholy {
public:
    HlidanyVrchol(std::int32_t cislo, bool& znicen) : Vrcholy(0, 0, "H"), Znicen(&znicen) {
        SetCislo(cislo);
    }
    ~HlidanyVrchol() override { *Znicen = true; }

private:
    bool* Znicen;
};

// Vertices 0 to 3 with edges 0-1, 1-2, 2-3 of weight 1 and 0-3 of weight 5. Two steps from 0
// leave 0 and 1 final and 2 (distance 2, through 1) and 3 (distance 5) in the queue.
void PostavRozbehnuty(THvezda& graf) {
    PostavGraf(graf, 4, {{0, 1, 1.0}, {1, 2, 1.0}, {2, 3, 1.0}, {0, 3, 5.0}});
    graf.DijkstraStart(0);
    graf.DijkstraKrok();
    graf.DijkstraKrok();
}

struct Uprava {
    const char* nazev;
    std::function<void(THvezda&)> proved;
};

// Every way of adding, removing, connecting or disconnecting: the graph's own operations and the
// star's, reached through a Hvezda reference.
const Uprava Upravy[] = {
    {"PridejVrchol, then Spoj to it",
     [](THvezda& g) {
         PridejVrcholy(g, 1);
         PridejHranu(g, 2, 4, 1.0);
     }},
    {"Hvezda::VlozVrchol of number 9, then Hvezda::Spoj to it",
     [](THvezda& g) {
         Hvezda& h = g;
         VlozPresHvezdu(h, Ocislovany(9));
         std::int32_t a = 2;
         std::int32_t b = 9;
         h.Spoj(&a, &b, std::make_unique<Hrany>(1.0), std::make_unique<Hrany>(1.0));
     }},
    {"Spoj of two vertices", [](THvezda& g) { PridejHranu(g, 3, 2, 0.5); }},
    {"Hvezda::SpojVrcholy, a self-loop",
     [](THvezda& g) {
         Hvezda& h = g;
         h.SpojVrcholy(g.NajdiVrchol(3), g.NajdiVrchol(3), std::make_unique<Hrany>(1.0),
                       std::make_unique<Hrany>(1.0));
     }},
    {"OdeberVrchol of a queued vertex", [](THvezda& g) { g.OdeberVrchol(2); }},
    {"Hvezda::OdeberVrchol of a queued vertex",
     [](THvezda& g) {
         Hvezda& h = g;
         std::int32_t n = 3;
         h.OdeberVrchol(&n);
     }},
    {"OdeberVrchol of a final vertex", [](THvezda& g) { g.OdeberVrchol(1); }},
    {"OdeberSpoj", [](THvezda& g) { g.OdeberSpoj(2, 3); }},
    {"Hvezda::OdeberSpoj",
     [](THvezda& g) {
         Hvezda& h = g;
         std::int32_t a = 3;
         std::int32_t b = 0;
         h.OdeberSpoj(&a, &b);
     }},
};

// An edit during a run discards the run first, so a caller that goes on stepping while a run
// exists has nothing to step: no step writes past the run's tables (sized when it started), takes
// a destroyed vertex out of the queue or reports a path through a removed vertex. A new run on
// the edited graph is sound.
TEST(UpravaZaBehu, EveryEditDiscardsTheRunFirst) {
    for (const Uprava& u : Upravy) {
        SCOPED_TRACE(u.nazev);
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        PostavRozbehnuty(graf);
        ASSERT_EQ(graf.GetFronta()->GetPocet(), 2);
        const Radky pred = okno.Memo1.Radky;

        u.proved(graf);
        EXPECT_EQ(graf.GetFronta(), nullptr);
        while (graf.GetFronta() != nullptr && !graf.GetFronta()->JePrazdna()) {
            graf.DijkstraKrok();
        }
        EXPECT_EQ(okno.Memo1.Radky, pred) << "a step after the edit";
        EXPECT_EQ(ZkontrolujHvezdu(graf), "");

        graf.DijkstraCely(0);
        const Radky& hlaseni = okno.Memo1.Radky;
        ASSERT_EQ(hlaseni.size() % 4, 0u);
        for (std::size_t i = 0; i < hlaseni.size(); i += 4) {
            EXPECT_NE(graf.NajdiVrchol(std::stoi(hlaseni[i])), nullptr) << hlaseni[i];
        }
    }
}

// The search for a target walks its path through the vertices themselves: had the run survived
// the removal of vertex 1, the walk from 2 would look up the removed vertex.
TEST(UpravaZaBehu, TargetSearchNeverWalksThroughARemovedVertex) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavRozbehnuty(graf);
    graf.OdeberVrchol(1);
    bool nalezen = false;
    while (!nalezen && graf.GetFronta() != nullptr && !graf.GetFronta()->JePrazdna()) {
        nalezen = graf.DijkstraKCili(2);
    }
    EXPECT_FALSE(nalezen);

    graf.DijkstraStart(0);
    while (!graf.DijkstraKCili(2)) {
    }
    graf.ZrusFrontu();
    EXPECT_EQ(okno.Memo1.Radky, (Radky{"0(V0) - 2(V2)", "Cesta:", "  0: V0", "  3: V3", "  2: V2",
                                       "Délka cesty: 6"}));
}

// The step command keeps the vertex of its latest step; it is forgotten when that vertex is
// removed, by the graph's operation or the star's, and kept when another one is.
TEST(UpravaZaBehu, LatestStepsVertexIsForgottenWhenItIsRemoved) {
    const std::function<void(THvezda&, std::int32_t)> zpusoby[] = {
        [](THvezda& g, std::int32_t n) { g.OdeberVrchol(n); },
        [](THvezda& g, std::int32_t n) {
            Hvezda& h = g;
            h.OdeberVrchol(&n);
        },
    };
    for (const auto& odeber : zpusoby) {
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        PostavGraf(graf, 3, {{0, 1, 1.0}});
        graf.SetPosledni(graf.NajdiVrchol(1));
        odeber(graf, 2);
        EXPECT_EQ(graf.GetPosledni(), graf.NajdiVrchol(1));
        odeber(graf, 1);
        EXPECT_EQ(graf.GetPosledni(), nullptr);
    }
}

Radky Hlaseni(const std::string& vrchol, const std::string& delka, const std::string& cesta) {
    return {vrchol, "Délka nejkratší cesty: " + delka, cesta, CaraPanelu};
}

// A vertex put in through the star with a number at or above Citac moves Citac past it, so every
// number stays below Citac: the run's tables and the file's renumbering hold it, and the next
// vertex the graph numbers gets a number never handed out before. A free number below Citac (of
// a removed vertex) leaves Citac as it is.
TEST(CitacGrafu, InsertionThroughTheStarKeepsEveryNumberBelowTheCounter) {
    struct Pripad {
        std::int32_t cislo;
        std::int32_t citac;
    };
    for (const Pripad p : {Pripad{3, 4}, Pripad{10, 11}, Pripad{1, 3}}) {
        SCOPED_TRACE("number " + std::to_string(p.cislo));
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        PostavGraf(graf, 3, {});
        graf.OdeberVrchol(1);
        VlozPresHvezdu(graf, Ocislovany(p.cislo));
        EXPECT_EQ(graf.GetCitac(), p.citac);
        ASSERT_EQ(PridejVrcholy(graf, 1), p.citac);
        ASSERT_EQ(graf.GetPocetVrcholu(), 4);
        PridejHranu(graf, 0, p.cislo, 1.0);
        PridejHranu(graf, p.cislo, p.citac, 2.0);

        graf.DijkstraCely(0);
        const std::string n = std::to_string(p.cislo);
        const std::string c = std::to_string(p.citac);
        Radky ocekavane = Hlaseni("0: V0", "0", "0");
        for (const Radky& dalsi : {Hlaseni(n + ": N" + n, "1", "0-" + n),
                                   Hlaseni(c + ": V" + c, "3", "0-" + n + "-" + c)}) {
            ocekavane.insert(ocekavane.end(), dalsi.begin(), dalsi.end());
        }
        EXPECT_EQ(okno.Memo1.Radky, ocekavane);

        // Saved and loaded again: the same vertices, each with its edges.
        ZaznamOkna okno2;
        THvezda kopie(okno2.vystup);
        NactiText(kopie, TextGrafu(graf));
        std::map<std::string, std::int32_t> stupne;
        kopie.ProKazdyVrchol(
            [&stupne](const Vrcholy& v) { stupne[v.GetNazev()] = v.GetSeznam()->GetPocet(); });
        EXPECT_EQ(stupne, (std::map<std::string, std::int32_t>{
                              {"V0", 1}, {"V2", 0}, {"N" + n, 2}, {"V" + c, 1}}));
    }
}

// The tables index by number and Citac must pass every number, so the star's insertion refuses a
// negative number and the largest one, as it refuses a number already in the graph: the vertex is
// destroyed and nothing changes. When Citac itself has reached the largest number, the graph has
// no number left to give and refuses the vertex the same way.
TEST(CitacGrafu, NumbersNoTableCanHoldAreRefused) {
    for (const std::int32_t cislo : {-1, Nejmensi, Nejvetsi, 0}) {
        SCOPED_TRACE("number " + std::to_string(cislo));
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        PostavGraf(graf, 2, {{0, 1, 1.0}});
        bool znicen = false;
        VlozPresHvezdu(graf, std::make_unique<HlidanyVrchol>(cislo, znicen));
        EXPECT_TRUE(znicen);
        EXPECT_EQ(graf.GetPocetVrcholu(), 2);
        EXPECT_EQ(graf.GetCitac(), 2);
        EXPECT_EQ(ZkontrolujHvezdu(graf), "");
        EXPECT_EQ(PridejVrcholy(graf, 1), 2);
    }

    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    VlozPresHvezdu(graf, Ocislovany(Nejvetsi - 1));
    EXPECT_EQ(graf.GetCitac(), Nejvetsi);
    bool znicen = false;
    auto posledni = std::make_unique<HlidanyVrchol>(0, znicen);
    graf.PridejVrchol(std::move(posledni));
    EXPECT_TRUE(znicen);
    EXPECT_EQ(graf.GetPocetVrcholu(), 1);
    EXPECT_EQ(graf.GetCitac(), Nejvetsi);
}

// The graph driven as the window's commands drive it: every edit between runs, each followed by
// the plain redraw.
class JakoOkno {
public:
    explicit JakoOkno(THvezda& graf) : G(graf) {}

    void Prekresli() { G.Vykresli(Barva::Zelena, Barva::Cervena, false); }
    void NovyVrchol(std::int32_t x, std::int32_t y, const std::string& nazev) {
        G.PridejVrchol(std::make_unique<Vrcholy>(x, y, nazev));
        Prekresli();
    }
    void NovaHrana(std::int32_t v1, std::int32_t v2, double ohodnoceni) {
        G.Spoj(v2, v1, std::make_unique<Hrany>(ohodnoceni), std::make_unique<Hrany>(ohodnoceni));
        Prekresli();
    }
    void OdeberVrchol(std::int32_t n) {
        G.OdeberVrchol(n);
        Prekresli();
    }
    void OdeberHranu(std::int32_t a, std::int32_t b) {
        G.OdeberSpoj(a, b);
        Prekresli();
    }
    void ZneplatniVrchol(std::int32_t n) {
        G.ZneplatniVrchol(n);
        Prekresli();
    }
    void AktivujHranu(std::int32_t a, std::int32_t b) {
        G.AktivujHranu(a, b);
        Prekresli();
    }
    void CelyAlgoritmus(std::int32_t start) {
        Prekresli();
        G.DijkstraCely(start);
    }
    // "Po Krocích", then ">>" until the queue is empty.
    void PoKrocich(std::int32_t start) {
        G.SetPosledni(nullptr);
        Prekresli();
        G.DijkstraStart(start);
        G.GetFronta()->Vypis();
        while (G.GetFronta() != nullptr && !G.GetFronta()->JePrazdna()) {
            TPrioritniFronta* fronta = G.GetFronta();
            G.ZvyrazniPosledni(G.GetPosledni(), Barva::Zelena);
            G.SetPosledni(G.DijkstraKrok());
            G.ZvyrazniPosledni(G.GetPosledni(), Barva::Limetova);
            fronta->Vypis();
            if (fronta->JePrazdna()) {
                G.ZvyrazniPosledni(G.GetPosledni(), Barva::Zelena);
                G.ZrusFrontu();
            }
        }
    }
    void NejkratsiCesta(std::int32_t start, std::int32_t cil) {
        Prekresli();
        G.DijkstraDoCile(start, cil, [this] { Prekresli(); }); // before "Cesta neexistuje"
    }

private:
    THvezda& G;
};

void Lekce(JakoOkno& okno) {
    okno.NovyVrchol(60, 80, "Praha");
    okno.NovyVrchol(400, 120, "Brno");
    okno.NovyVrchol(80, 300, "Ústí nad Labem");
    okno.NovyVrchol(300, 420, "Plzeň");
    okno.NovyVrchol(200, 250, "Jihlava");
    okno.NovaHrana(0, 1, 4);
    okno.NovaHrana(0, 2, 1.5);
    okno.NovaHrana(1, 2, 2);
    okno.NovaHrana(1, 3, 5);
    okno.NovaHrana(2, 3, 8);
    okno.NovaHrana(4, 4, 1);
    okno.NovaHrana(3, 4, 0.5);
    okno.NovaHrana(4, 3, 0.25);
    okno.PoKrocich(0);
    okno.OdeberVrchol(3); // the last vertex of the step run
    okno.NovyVrchol(450, 450, "Olomouc");
    okno.NovaHrana(5, 1, 3);
    okno.NovaHrana(5, 4, 1);
    okno.OdeberHranu(0, 2);
    okno.ZneplatniVrchol(2);
    okno.AktivujHranu(2, 1);
    okno.PoKrocich(4);
    okno.OdeberVrchol(0);
    okno.CelyAlgoritmus(1);
    okno.NejkratsiCesta(2, 5);
    okno.NejkratsiCesta(5, 2);
    okno.OdeberVrchol(5);
    okno.NovyVrchol(20, 20, "Kolín");
    okno.NovaHrana(6, 2, 7);
    okno.PoKrocich(6);
    okno.CelyAlgoritmus(6);
}

// The window edits only between runs, so the notices change nothing it sees: the same panes and
// the same drawing calls, in the same order, as the graph without them.
TEST(UpravaMeziBehy, TheWindowsWayOfWorkingSeesNoChange) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    JakoOkno prikazy(graf);
    Lekce(prikazy);

    ZaznamOkna okno2;
    GrafBezOznameni puvodni(okno2.vystup);
    JakoOkno puvodniPrikazy(puvodni);
    Lekce(puvodniPrikazy);

    ASSERT_FALSE(okno.Plocha.Sled.empty());
    EXPECT_EQ(okno.Plocha.Sled, okno2.Plocha.Sled);
    EXPECT_EQ(okno.Memo1.Radky, okno2.Memo1.Radky);
    EXPECT_EQ(okno.Memo1.Vyprazdneni, okno2.Memo1.Vyprazdneni);
    EXPECT_EQ(okno.Memo2.Radky, okno2.Memo2.Radky);
    EXPECT_EQ(okno.Memo2.Vyprazdneni, okno2.Memo2.Vyprazdneni);
    EXPECT_EQ(graf.GetCitac(), puvodni.GetCitac());
    ASSERT_NE(graf.GetPosledni(), nullptr);
    EXPECT_EQ(graf.GetPosledni()->GetCislo(), puvodni.GetPosledni()->GetCislo());
    EXPECT_EQ(okno.Memo1.Radky.back(), CaraPanelu);
}

} // namespace
