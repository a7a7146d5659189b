// The drawing of the graph: circles, numbers, labels, edges, weights, colours and pen widths.

#include "graph/Barvy.h"
#include "graph/Kresleni.h"
#include "graph/THvezda.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Druh = ZaznamPlatna::Druh;
using Volani = ZaznamPlatna::Volani;

class Kresleni : public testing::Test {
protected:
    ZaznamOkna okno;
    ZaznamPlatna& platno = okno.Plocha;
    THvezda graf{okno.vystup};

    // Adds a vertex and returns a plain pointer to it. The pointer is taken before the move, since
    // v is empty afterwards. The graph then owns the vertex, so the pointer must not be used once
    // that vertex is removed.
    Vrcholy* Pridej(std::int32_t x, std::int32_t y, const std::string& nazev = "") {
        auto v = std::make_unique<Vrcholy>(x, y, nazev);
        Vrcholy* vlozeny = v.get();
        graf.PridejVrchol(std::move(v));
        return vlozeny;
    }

    std::vector<Volani> Jen(Druh druh) const { return platno.Jen(druh); }

    // The texts written with TextOut, in order.
    std::vector<std::string> Texty() const {
        std::vector<std::string> texty;
        for (const Volani& v : Jen(Druh::TextOut)) {
            texty.push_back(v.text);
        }
        return texty;
    }

    // Redraws the whole graph with green for valid elements and red for invalidated ones.
    void KresliZelene(bool popisky) { graf.Vykresli(Barva::Zelena, Barva::Cervena, popisky); }
};

TEST_F(Kresleni, VertexAfterARunStartShowsCircleNumberAndInfiniteLabel) {
    // Seven vertices take the numbers 0 to 6, so the next one gets 7. None of them is joined to
    // it, so a run from 0 leaves it at infinity.
    PridejVrcholy(graf, 7);
    Vrcholy* v = Pridej(100, 100, "H");
    ASSERT_EQ(v->GetCislo(), 7);
    graf.DijkstraStart(0);
    graf.ZrusFrontu();
    // Starting a run draws too, so the record is emptied to leave only the calls of the single
    // vertex below.
    platno.Zaznam.clear();

    v->Vykresli(okno.vystup, Barva::Zelena, Barva::Cervena, 3, true);

    const auto elipsy = Jen(Druh::Ellipse);
    ASSERT_EQ(elipsy.size(), 1u);
    // The circle reaches 12 px from the centre on each side: 100 - 12 = 88 and 100 + 12 = 112.
    EXPECT_EQ(elipsy[0].x1, 88);
    EXPECT_EQ(elipsy[0].y1, 88);
    EXPECT_EQ(elipsy[0].x2, 112);
    EXPECT_EQ(elipsy[0].y2, 112);
    EXPECT_EQ(elipsy[0].pero, Barva::Zelena);
    EXPECT_EQ(elipsy[0].sirkaPera, 3);

    const auto cislo = Jen(Druh::TextOut);
    ASSERT_EQ(cislo.size(), 1u);
    EXPECT_EQ(cislo[0].text, "7");
    EXPECT_EQ(cislo[0].x, 97); // half of the 6 px width to the left of the centre
    EXPECT_EQ(cislo[0].y, 93);
    EXPECT_EQ(cislo[0].pismo, Barva::Cerna);

    const auto popisek = Jen(Druh::TextRect);
    ASSERT_EQ(popisek.size(), 1u);
    EXPECT_EQ(popisek[0].text, "X");
    EXPECT_EQ(popisek[0].pismo, Barva::Zelena);
    // The label's corner lies 10 px right of the centre and 20 px above it: 100 + 10 = 110 and 100
    // - 20 = 80. The box is as wide as the 6 px "X" and as high as one line of text.
    EXPECT_EQ(popisek[0].x, 110);
    EXPECT_EQ(popisek[0].y, 80);
    EXPECT_EQ(popisek[0].x1, 110);
    EXPECT_EQ(popisek[0].y1, 80);
    EXPECT_EQ(popisek[0].x2, 110 + 6);
    EXPECT_EQ(popisek[0].y2, 80 + ZaznamPlatna::VyskaTextu);
    EXPECT_EQ(popisek[0].sirkaPera, 1); // the pen is set back before the label
}

TEST_F(Kresleni, LabelBoxNeverShrinksWithinARun) {
    // The output's separator replaces the decimal point in labels, which is why 12.5 is expected
    // as "12,5" below.
    okno.vystup.Oddelovac = ",";
    Vrcholy* v = Pridej(50, 60);
    for (const double ohodnoceni : {NEKONECNO, 12.5, 9.0}) {
        v->SetOhodnoceni(ohodnoceni);
        v->Vykresli(okno.vystup, Barva::Zelena, Barva::Cervena, 1, true);
    }
    const auto popisky = Jen(Druh::TextRect);
    ASSERT_EQ(popisky.size(), 3u);
    const std::vector<std::string> texty{"X", "12,5", "9"};
    // A character is 6 px wide here, so "X" takes 6 and "12,5" takes 4 * 6 = 24. "9" alone would
    // need 6, but the box keeps the widest width so far and so covers what the longer label left
    // behind.
    const std::vector<std::int32_t> sirky{6, 24, 24};
    for (std::size_t i = 0; i < popisky.size(); ++i) {
        EXPECT_EQ(popisky[i].text, texty[i]);
        EXPECT_EQ(popisky[i].x2 - popisky[i].x1, sirky[i]) << texty[i];
    }
    EXPECT_EQ(v->GetSirkaPopisku(), 24);

    // A new run starts narrow again.
    graf.DijkstraStart(0);
    graf.ZrusFrontu();
    EXPECT_EQ(v->GetSirkaPopisku(), 6); // only its "0" label has been drawn since the reset
}

TEST_F(Kresleni, LabelShowsXOnlyForExactlyInfinity) {
    struct Pripad {
        double ohodnoceni;
        const char* text;
    };
    // The value one step above NEKONECNO is written as "50000" and not as "X". The label therefore
    // compares the number for equality; a test with >= or on the rounded text would fail this
    // case.
    const Pripad pripady[] = {
        {NEKONECNO, "X"},
        {std::nextafter(NEKONECNO, 1e9), "50000"},
        {49999.5, "49999.5"},
        {0.0, "0"},
    };
    Vrcholy* v = Pridej(50, 60);
    for (const Pripad& p : pripady) {
        platno.Zaznam.clear();
        v->SetOhodnoceni(p.ohodnoceni);
        v->Vykresli(okno.vystup, Barva::Zelena, Barva::Cervena, 1, true);
        const auto popisek = Jen(Druh::TextRect);
        ASSERT_EQ(popisek.size(), 1u);
        EXPECT_EQ(popisek[0].text, p.text);
    }
}

TEST_F(Kresleni, VertexNumberIsCentredWithHalvesRoundedToEven) {
    struct Pripad {
        std::int32_t sirka;
        std::int32_t polovina;
    };
    // The odd widths decide the rule: 7 / 2 = 3.5 goes up to 4, 9 / 2 = 4.5 goes down to 4 and 11
    // / 2 = 5.5 goes up to 6. Truncation would give 3 for width 7, and rounding halves up would
    // give 5 for width 9.
    const Pripad pripady[] = {{0, 0}, {6, 3}, {7, 4}, {8, 4}, {9, 4}, {10, 5}, {11, 6}};
    Pridej(50, 50);
    for (const Pripad& p : pripady) {
        platno.Zaznam.clear();
        // Overrides the measured width of the text "0", the number of the only vertex, so each
        // width can be tried without changing the vertex.
        platno.Sirky["0"] = p.sirka;
        graf.NajdiVrchol(0)->Vykresli(okno.vystup, Barva::Zelena, Barva::Cervena, 1, false);
        const auto cislo = Jen(Druh::TextOut);
        ASSERT_EQ(cislo.size(), 1u);
        EXPECT_EQ(cislo[0].x, 50 - p.polovina) << "width " << p.sirka;
    }
}

TEST_F(Kresleni, WithoutLabelOnlyCircleAndNumberAreDrawn) {
    Pridej(50, 50)->Vykresli(okno.vystup, Barva::Zelena, Barva::Cervena, 2, false);
    EXPECT_EQ(Jen(Druh::Ellipse).size(), 1u);
    EXPECT_EQ(Jen(Druh::TextOut).size(), 1u);
    EXPECT_TRUE(Jen(Druh::TextRect).empty());
}

TEST_F(Kresleni, EdgeWeightSitsAtTheTruncatedMidpoint) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    struct Pripad {
        std::int32_t ax, ay, bx, by;
        std::int32_t x, y; // where the weight's top-left corner goes
    };
    // The corner is the midpoint less 10 in x and 7 in y. For (1, 1) and (4, 6) the midpoint is 5
    // / 2 = 2 and 7 / 2 = 3, which gives -8 and -4. For -3 and 0 it is -1, where rounding down
    // would give -2.
    const Pripad pripady[] = {
        {0, 0, -5, 10, -12, -2}, // -5 / 2 truncates toward zero to -2
        {1, 1, 4, 6, -8, -4},
        {-3, -3, 0, 0, -11, -8},
        {Max, Max, Max - 2, Max - 2, Max - 11, Max - 8}, // the sum does not overflow
    };
    for (const Pripad& p : pripady) {
        // Each case gets its own window and graph, so the vertices are numbered 0 and 1 every time
        // and the record holds one edge only.
        ZaznamOkna okno2;
        THvezda g(okno2.vystup);
        g.PridejVrchol(std::make_unique<Vrcholy>(p.ax, p.ay, "a"));
        g.PridejVrchol(std::make_unique<Vrcholy>(p.bx, p.by, "b"));
        PridejHranu(g, 0, 1, 2.0);
        g.Vykresli(Barva::Zelena, Barva::Cervena, false);
        const auto cary = okno2.Plocha.Jen(Druh::LineTo);
        ASSERT_EQ(cary.size(), 1u);
        // A LineTo record keeps the point the line starts from in x1 and y1, and the point it ends
        // at in x and y.
        EXPECT_EQ(cary[0].x1, p.ax);
        EXPECT_EQ(cary[0].y1, p.ay);
        EXPECT_EQ(cary[0].x, p.bx);
        EXPECT_EQ(cary[0].y, p.by);
        const auto vaha = okno2.Plocha.Jen(Druh::TextOut);
        ASSERT_FALSE(vaha.empty());
        // The first text is the weight, because edges are drawn before the vertices write their
        // numbers.
        EXPECT_EQ(vaha[0].text, "2");
        EXPECT_EQ(vaha[0].pismo, Barva::Cerna);
        EXPECT_EQ(vaha[0].x, p.x);
        EXPECT_EQ(vaha[0].y, p.y);
    }
}

TEST_F(Kresleni, GraphIsDrawnOnlyUpToTwentyVerticesButAlwaysListed) {
    for (const std::int32_t pocet : {20, 21}) {
        ZaznamOkna okno2;
        // The pen is green beforehand, so the black frame expected below shows that the redraw
        // sets the frame's colour itself.
        okno2.Plocha.SetPenColor(Barva::Zelena);
        THvezda g(okno2.vystup);
        PridejVrcholy(g, pocet);
        for (std::int32_t i = 1; i < pocet; ++i) {
            PridejHranu(g, i - 1, i, 1.0);
        }
        g.Vykresli(Barva::Zelena, Barva::Cervena, true);

        const auto& zaznam = okno2.Plocha.Zaznam;
        ASSERT_FALSE(zaznam.empty());
        EXPECT_EQ(zaznam[0].druh, Druh::Rectangle);
        EXPECT_EQ(zaznam[0].x1, 0);
        EXPECT_EQ(zaznam[0].y1, 0);
        EXPECT_EQ(zaznam[0].x2, 506);
        EXPECT_EQ(zaznam[0].y2, 535);
        EXPECT_EQ(zaznam[0].pero, Barva::Cerna);
        const bool kresli = pocet <= THvezda::KresliNejvyse;
        // An edge leaves three records (MoveTo, LineTo, TextOut) and so does a labelled vertex
        // (Ellipse, TextOut, TextRect). With 20 vertices in a chain that is 1 + 19 * 3 + 20 * 3 =
        // 118; with 21 only the frame remains. Changes of pen and font are not in Zaznam, only in
        // Sled.
        EXPECT_EQ(zaznam.size(), kresli ? 1u + 19 * 3 + 20 * 3 : 1u) << pocet << " vertices";

        ASSERT_EQ(okno2.Memo1.Radky.size(), static_cast<std::size_t>(pocet));
        // The list is emptied once per redraw and then filled with a line for each vertex, also
        // when the graph is too large to be drawn.
        EXPECT_EQ(okno2.Memo1.Vyprazdneni, 1);
        for (std::int32_t i = 0; i < pocet; ++i) {
            EXPECT_EQ(okno2.Memo1.Radky[i], std::to_string(i) + " : V" + std::to_string(i));
        }
    }
}

TEST_F(Kresleni, ListSkipsRemovedVertices) {
    Pridej(10, 10, "A");
    Pridej(50, 10, "B");
    Pridej(90, 10, "C d");
    // Removing vertex 1 does not renumber the others: "C d" keeps the number 2 and the list has a
    // gap.
    graf.OdeberVrchol(1);
    KresliZelene(false);
    EXPECT_EQ(okno.Memo1.Radky, (std::vector<std::string>{"0 : A", "2 : C d"}));
    EXPECT_EQ(Jen(Druh::Ellipse).size(), 2u);
}

TEST_F(Kresleni, EdgesAreDrawnOnceBeforeAnyVertexAndSelfLoopsNever) {
    // Of the four edges two are self-loops, so two lines remain. The edge between 1 and 2 was
    // entered from vertex 2, yet it is drawn once, on reaching vertex 1, the lower of its ends.
    PostavGraf(graf, 3, {{0, 1, 1.0}, {1, 1, 7.0}, {2, 1, 3.0}, {0, 0, 8.0}});
    KresliZelene(true);

    const auto cary = Jen(Druh::LineTo);
    ASSERT_EQ(cary.size(), 2u);
    for (const Volani& cara : cary) {
        EXPECT_EQ(cara.pero, Barva::Zelena);
        EXPECT_EQ(cara.sirkaPera, 1);
    }
    // Vertex 0's edge to 1, then vertex 1's edge to 2: the numbers and labels come after.
    const auto texty = Texty();
    EXPECT_EQ(texty, (std::vector<std::string>{"1", "3", "0", "1", "2"}));

    const auto& zaznam = platno.Zaznam;
    const auto prvniKruh = std::find_if(zaznam.begin(), zaznam.end(),
                                        [](const Volani& v) { return v.druh == Druh::Ellipse; });
    const auto posledniCara = std::find_if(zaznam.rbegin(), zaznam.rend(),
                                           [](const Volani& v) { return v.druh == Druh::LineTo; });
    // Turns the reverse iterator into a forward index: rend() - it - 1 is the position of the last
    // line. It has to be smaller than the position of the first circle, or a line would run across
    // a vertex already drawn.
    EXPECT_LT(zaznam.rend() - posledniCara - 1, prvniKruh - zaznam.begin());
}

TEST_F(Kresleni, ParallelEdgesAreBothDrawnAndTheNewerIsHighlighted) {
    PostavGraf(graf, 2, {{0, 1, 1.0}, {1, 0, 2.0}});
    KresliZelene(false);
    EXPECT_EQ(Jen(Druh::LineTo).size(), 2u);
    // Newest first, so the older weight is written last, over the newer one.
    EXPECT_EQ(Texty(), (std::vector<std::string>{"2", "1", "0", "1"}));

    // The edge is asked for from both ends, since each end has its own list; both have to give the
    // newer edge, with weight 2.
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{1, 0}}) {
        platno.Zaznam.clear();
        graf.VykresliHranu(a, b, 3, Barva::Zelena, Barva::Cervena, true);
        const auto cary = Jen(Druh::LineTo);
        ASSERT_EQ(cary.size(), 1u);
        EXPECT_EQ(cary[0].sirkaPera, 3);
        EXPECT_EQ(Texty()[0], "2");
    }
}

TEST_F(Kresleni, HighlightedEdgeRedrawsBothEndsWithItsWidth) {
    PostavGraf(graf, 3, {{0, 1, 4.0}, {1, 2, 5.0}});
    // Only vertex 2 gets a distance. Vertex 1 keeps its infinite one, so the two labels differ and
    // show which end is drawn first.
    graf.NajdiVrchol(2)->SetOhodnoceni(9.0);
    graf.VykresliHranu(2, 1, 3, Barva::Zelena, Barva::Cervena, true);

    const auto cary = Jen(Druh::LineTo);
    ASSERT_EQ(cary.size(), 1u);
    std::int32_t x = 0;
    std::int32_t y = 0;
    graf.NajdiVrchol(2)->GetSouradnice(x, y);
    // The line starts at the end named first in the call, here vertex 2, although the edge was
    // entered from 1 to 2.
    EXPECT_EQ(cary[0].x1, x);
    EXPECT_EQ(cary[0].y1, y);
    EXPECT_EQ(cary[0].pero, Barva::Zelena);

    const auto elipsy = Jen(Druh::Ellipse);
    ASSERT_EQ(elipsy.size(), 2u);
    for (const Volani& e : elipsy) {
        EXPECT_EQ(e.sirkaPera, 3);
        EXPECT_EQ(e.pero, Barva::Zelena);
    }
    // The weight 5 comes first, then the numbers of the ends in the order of the arguments.
    EXPECT_EQ(Texty(), (std::vector<std::string>{"5", "2", "1"}));
    const auto popisky = Jen(Druh::TextRect);
    ASSERT_EQ(popisky.size(), 2u);
    EXPECT_EQ(popisky[0].text, "9");
    EXPECT_EQ(popisky[1].text, "X");
}

TEST_F(Kresleni, HighlightedEdgeDrawsNothingWhenItCannot) {
    PostavGraf(graf, 3, {{0, 1, 4.0}});
    graf.VykresliHranu(0, 2, 3, Barva::Zelena, Barva::Cervena, true); // no such edge
    graf.VykresliHranu(5, 0, 3, Barva::Zelena, Barva::Cervena, true); // no such vertex
    // An empty record also shows that building the graph draws nothing.
    EXPECT_TRUE(platno.Zaznam.empty());

    // Brings the graph to 3 + 18 = 21 vertices, one above the drawing limit. The edge 0-1 exists,
    // so the size alone stops the drawing.
    PridejVrcholy(graf, 18);
    graf.VykresliHranu(0, 1, 3, Barva::Zelena, Barva::Cervena, true); // 21 vertices
    EXPECT_TRUE(platno.Zaznam.empty());
}

TEST_F(Kresleni, PenIsOnePixelAgainAfterWiderDrawings) {
    // A plain redraw does not set the pen width for its frame and edges; it relies on every wider
    // drawing putting it back to 1. A highlighted edge, a single wide vertex and a highlight that
    // finds no edge are each run before the check.
    PostavGraf(graf, 3, {{0, 1, 4.0}, {1, 2, 5.0}});
    graf.VykresliHranu(0, 1, 3, Barva::Zelena, Barva::Cervena, true);
    graf.NajdiVrchol(2)->Vykresli(okno.vystup, Barva::Modra, Barva::Cervena, 2, true);
    graf.VykresliHranu(0, 2, 3, Barva::Zelena, Barva::Cervena, true); // no such edge
    platno.Zaznam.clear();

    KresliZelene(false);
    for (const Volani& v : platno.Zaznam) {
        EXPECT_EQ(v.sirkaPera, 1);
    }
}

TEST_F(Kresleni, InvalidatedElementsAreRed) {
    PostavGraf(graf, 3, {{0, 1, 1.0}, {1, 2, 2.0}});
    // Invalidating an edge leaves its ends valid, so 0 and 1 stay green. Invalidating a vertex
    // takes its edges with it.
    graf.ZneplatniHranu(0, 1);
    graf.ZneplatniVrchol(2);
    KresliZelene(true);

    const auto cary = Jen(Druh::LineTo);
    ASSERT_EQ(cary.size(), 2u);
    EXPECT_EQ(cary[0].pero, Barva::Cervena); // 0-1
    EXPECT_EQ(cary[1].pero, Barva::Cervena); // 1-2, invalidated with vertex 2

    const auto elipsy = Jen(Druh::Ellipse);
    const auto popisky = Jen(Druh::TextRect);
    ASSERT_EQ(elipsy.size(), 3u);
    ASSERT_EQ(popisky.size(), 3u);
    for (std::int32_t i = 0; i < 3; ++i) {
        // Vertices are drawn in the order of their numbers, so record i belongs to vertex i.
        const TColor barva = i == 2 ? Barva::Cervena : Barva::Zelena;
        EXPECT_EQ(elipsy[i].pero, barva) << i;
        EXPECT_EQ(popisky[i].pismo, barva) << i;
    }
    // Numbers and weights stay black even on red elements; only the circle, the line and the label
    // change colour.
    for (const Volani& cislo : Jen(Druh::TextOut)) {
        EXPECT_EQ(cislo.pismo, Barva::Cerna);
    }
}

// The calls that draw a vertex of the default grid at (x, y), with no distance yet (label "X").
std::vector<std::string> SledVrcholu(std::int32_t cislo, std::int32_t x, std::int32_t y,
                                     const char* barva, std::int32_t sirka, bool popisek) {
    const std::string c = std::to_string(cislo);
    auto bod = [](std::int32_t a, std::int32_t b) {
        return std::to_string(a) + " " + std::to_string(b);
    };
    // The number's offset of 3 is half of a 6 px digit, so this sequence fits one-digit vertices
    // only. The width goes back to 1 after the number and before the label, whatever the circle's
    // width was.
    std::vector<std::string> sled{
        "SetPenWidth " + std::to_string(sirka),
        "SetFontColor 000000",
        std::string("SetPenColor ") + barva,
        "SetPenStyleSolid",
        "Ellipse " + bod(x - 12, y - 12) + " " + bod(x + 12, y + 12),
        "TextWidth \"" + c + "\"",
        "TextOut " + bod(x - 3, y - 7) + " \"" + c + "\"",
        "SetPenWidth 1",
    };
    if (popisek) {
        // The label takes the circle's colour, unlike the number. Its text is measured first,
        // because the box is built from the size: 6 px wide and 13 px high, from y - 20 to y - 7.
        sled.insert(sled.end(),
                    {std::string("SetFontColor ") + barva, "TextWidth \"X\"", "TextHeight \"X\"",
                     "TextRect " + bod(x + 10, y - 20) + " " + bod(x + 16, y - 7) + " " +
                         bod(x + 10, y - 20) + " \"X\""});
    }
    return sled;
}

// Joins the groups of calls into one list in the order given, so an expected sequence can be
// written element by element.
std::vector<std::string> Spoj(std::initializer_list<std::vector<std::string>> casti) {
    std::vector<std::string> vysledek;
    for (const auto& cast : casti) {
        vysledek.insert(vysledek.end(), cast.begin(), cast.end());
    }
    return vysledek;
}

// Every call of the graph's redraw and of a highlighted edge, in order. The redraw sets an edge's
// pen colour and then its font colour before it draws the line; the highlighted edge sets the
// font colour only for the weight, after the line.
TEST_F(Kresleni, EveryCallOfAnEdgeAndAVertexComesInItsOrder) {
    PostavGraf(graf, 2, {{0, 1, 2.0}}); // vertices at (30, 30) and (90, 30)
    graf.Vykresli(Barva::Zelena, Barva::Cervena, true);
    EXPECT_EQ(platno.Sled, Spoj({
                               {"SetPenColor 000000", "Rectangle 0 0 506 535"},
                               {"SetPenColor 008000", "SetFontColor 000000", "MoveTo 30 30",
                                "LineTo 90 30", "TextOut 50 23 \"2\""},
                               SledVrcholu(0, 30, 30, "008000", 1, true),
                               SledVrcholu(1, 90, 30, "008000", 1, true),
                           }));

    platno.Sled.clear();
    // The edge turns red, 0000FF, as TColor keeps red in its lowest byte, while both ends stay
    // valid and are expected in green, 008000.
    graf.ZneplatniHranu(0, 1);
    // Called from 1 to 0, so the line starts at (90, 30) and vertex 1 is redrawn first. The edge
    // resets the pen to 1 when done, and each vertex sets the width 3 again for itself.
    graf.VykresliHranu(1, 0, 3, Barva::Zelena, Barva::Cervena, true);
    EXPECT_EQ(platno.Sled,
              Spoj({
                  {"SetPenWidth 3", "SetPenColor 0000FF", "MoveTo 90 30", "LineTo 30 30",
                   "SetFontColor 000000", "TextOut 50 23 \"2\"", "SetPenWidth 1"},
                  SledVrcholu(1, 90, 30, "008000", 3, true),
                  SledVrcholu(0, 30, 30, "008000", 3, true),
              }));
}

// A highlighted edge that stops early (a missing end, no edge between the two, a graph too large
// to draw) makes no call at all, so it leaves the pen and the font as they were and the next plain
// redraw is drawn 1 pixel wide.
TEST_F(Kresleni, HighlightedEdgeThatStopsEarlyTouchesNeitherPenNorFont) {
    struct Pripad {
        const char* nazev;
        std::int32_t a;
        std::int32_t b;
        std::int32_t vrcholu;
    };
    const Pripad pripady[] = {
        {"the first end is missing", 7, 0, 3},
        {"the second end is missing", 0, 7, 3},
        {"no edge joins them", 0, 2, 3},
        {"21 vertices", 0, 1, 21},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ZaznamOkna okno2;
        THvezda g(okno2.vystup);
        PostavGraf(g, p.vrcholu, {{0, 1, 4.0}});
        okno2.Plocha.Sled.clear();
        g.VykresliHranu(p.a, p.b, 3, Barva::Zelena, Barva::Cervena, true);
        // Sled also holds the changes of pen and font, so this is stricter than an empty Zaznam:
        // setting the width before finding out that the edge is missing would fail here.
        EXPECT_EQ(okno2.Plocha.Sled, std::vector<std::string>{});
    }
}

// A surface of any size is cleared as a whole, with the very calls a redraw starts with: after a
// failed load it looks as after "Nový".
TEST(VymazaniPlochy, DrawsTheFrameEveryRedrawBeginsWithAndNothingElse) {
    // A surface with other dimensions than the window's, to show that the frame follows Width and
    // Height and not fixed numbers.
    struct MalaPlocha : ZaznamPlatna {
        std::int32_t Width() const override { return 200; }
        std::int32_t Height() const override { return 100; }
    };
    ZaznamOkna okno;
    MalaPlocha mala;
    Vystup malyVystup{mala, okno.Memo1, okno.Memo2};
    // Leaves a green pen and then forgets the call, so the black pen in the expected list can only
    // come from VymazPlochu.
    mala.SetPenColor(Barva::Zelena);
    mala.Sled.clear();
    VymazPlochu(malyVystup);
    EXPECT_EQ(mala.Sled, (std::vector<std::string>{"SetPenColor 000000", "Rectangle 0 0 200 100"}));

    VymazPlochu(okno.vystup);
    const std::vector<std::string> vymazani = okno.Plocha.Sled;
    okno.Plocha.Sled.clear();
    // An empty graph has no edges or vertices to draw, so its redraw consists of the frame alone
    // and can be compared call by call.
    THvezda prazdny(okno.vystup);
    prazdny.Vykresli(Barva::Zelena, Barva::Cervena, false);
    EXPECT_EQ(okno.Plocha.Sled, vymazani);
    EXPECT_EQ(vymazani, (std::vector<std::string>{"SetPenColor 000000", "Rectangle 0 0 506 535"}));
}

} // namespace
