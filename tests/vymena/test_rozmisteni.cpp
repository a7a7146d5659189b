// The layout: every vertex inside the surface, the circles apart, the weights clear of the
// circles; the same graph always the same way; only the coordinates change.

#include "PomocVymeny.h"

#include "graph/Soubor.h"
#include "support/NazevPripadu.h"
#include "vymena/Rozmisteni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

double Vzdalenost(double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by);
}

// The graph is given as a function, so the example files are read when the test runs and not while
// the table is initialized. Lambdas that capture nothing convert to this pointer.
struct Tvar {
    const char* popis;
    ObsahGrafu (*graf)();
};

// All vertices start at 0,0, so the places the layout finds cannot come from the coordinates
// given. The ends of the edges are positions in Vrcholy and must be below n; nothing here checks
// them.
ObsahGrafu SVrcholy(std::size_t n, std::vector<std::pair<std::size_t, std::size_t>> hrany) {
    ObsahGrafu obsah;
    for (std::size_t i = 0; i < n; ++i) {
        obsah.Vrcholy.push_back({"V" + std::to_string(i), 0, 0, true});
    }
    for (const auto& [a, b] : hrany) {
        obsah.Hrany.push_back({a, b, 1.0, true});
    }
    return obsah;
}

ObsahGrafu Priklad(const char* jmeno) {
    // The graph is given the output of okno, so okno is declared first and destroyed last. The
    // description is returned by value and outlives both.
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    graf.Nacti(std::string(DIJKSTRA_ZDROJE "/examples/") + jmeno);
    return ObsahZGrafu(graf);
}

const Tvar Tvary[] = {
    {"first lesson", [] { return Priklad("prvni-lekce.txt"); }},
    {"Czech towns", [] { return Priklad("ceska-mesta.txt"); }},
    {"equal paths", [] { return Priklad("shodne-cesty.txt"); }},
    {"grid of four by five",
     [] {
         std::vector<std::pair<std::size_t, std::size_t>> hrany;
         for (std::size_t r = 0; r < 4; ++r) {
             for (std::size_t s = 0; s < 5; ++s) {
                 // Vertex 5 * r + s stands in row r and column s, so vertex 7 is joined to 8 and
                 // 12. Without this condition the end of a row would be joined to the start of the
                 // next. The grid has 16 edges along the rows and 15 down the columns.
                 if (s + 1 < 5) {
                     hrany.emplace_back(5 * r + s, 5 * r + s + 1);
                 }
                 if (r + 1 < 4) {
                     hrany.emplace_back(5 * r + s, 5 * (r + 1) + s);
                 }
             }
         }
         return SVrcholy(20, hrany);
     }},
    {"random twenty with thirty edges",
     [] {
         // The seed is fixed, so repeated runs with the same standard library get the same graph.
         std::mt19937 nahoda(7);
         std::vector<std::pair<std::size_t, std::size_t>> hrany;
         // Joining each vertex to an earlier one gives 19 edges that connect all twenty. The 11
         // drawn afterwards make it thirty and may be loops or parallel edges.
         for (std::size_t i = 1; i < 20; ++i) {
             hrany.emplace_back(i, std::uniform_int_distribution<std::size_t>(0, i - 1)(nahoda));
         }
         for (int i = 0; i < 11; ++i) {
             hrany.emplace_back(std::uniform_int_distribution<std::size_t>(0, 19)(nahoda),
                                std::uniform_int_distribution<std::size_t>(0, 19)(nahoda));
         }
         return SVrcholy(20, hrany);
     }},
    {"star of twenty",
     [] {
         std::vector<std::pair<std::size_t, std::size_t>> hrany;
         for (std::size_t i = 1; i < 20; ++i) {
             hrany.emplace_back(0, i);
         }
         return SVrcholy(20, hrany);
     }},
    {"path of twenty",
     [] {
         std::vector<std::pair<std::size_t, std::size_t>> hrany;
         for (std::size_t i = 1; i < 20; ++i) {
             hrany.emplace_back(i - 1, i);
         }
         return SVrcholy(20, hrany);
     }},
    {"complete on six",
     [] {
         std::vector<std::pair<std::size_t, std::size_t>> hrany;
         for (std::size_t a = 0; a < 6; ++a) {
             for (std::size_t b = a + 1; b < 6; ++b) {
                 hrany.emplace_back(a, b);
             }
         }
         return SVrcholy(6, hrany);
     }},
    {"two triangles and loose vertices",
     [] {
         // Vertex 6 has only a loop, and 7 and 8 have no edge at all, so the layout must also
         // place parts that nothing ties together.
         return SVrcholy(9, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {6, 6}});
     }},
    {"twenty without edges", [] { return SVrcholy(20, {}); }},
    {"parallel edges and loops",
     [] {
         return SVrcholy(3, {{0, 1}, {0, 1}, {1, 1}, {1, 2}});
     }},
};

class Rozlozeni : public testing::TestWithParam<Tvar> {};

TEST_P(Rozlozeni, PlacesTheCirclesApartInsideTheSurfaceWithTheWeightsClear) {
    const ObsahGrafu obsah = GetParam().graf();
    const std::vector<Souradnice> polohy = Rozmisteni(obsah);
    // The loops below use the positions of the vertices as indexes into polohy, so a different
    // size has to end the test here.
    ASSERT_EQ(polohy.size(), obsah.Vrcholy.size());
    // The start value is larger than any distance on the surface. A minimum that nothing lowers,
    // as those over edges in a graph without them, therefore passes its check.
    double nejblize = 1e9;
    for (std::size_t i = 0; i < polohy.size(); ++i) {
        EXPECT_GE(polohy[i].X, OkrajVlevo);
        EXPECT_LE(polohy[i].X, SirkaPlochy - OkrajVpravo);
        EXPECT_GE(polohy[i].Y, OkrajNahore);
        EXPECT_LE(polohy[i].Y, VyskaPlochy - OkrajDole);
        for (std::size_t j = i + 1; j < polohy.size(); ++j) {
            nejblize =
                std::min(nejblize, Vzdalenost(polohy[i].X, polohy[i].Y, polohy[j].X, polohy[j].Y));
        }
    }
    // Two circles 24 across with room for a weight between them.
    EXPECT_GE(nejblize, 48) << "circles too close";
    // A weight is written at the middle of its edge: no circle but the edge's own ends there.
    double weightNejblize = 1e9;
    for (const auto& h : obsah.Hrany) {
        // The middle of a loop's ends is the centre of its own vertex, which would give a distance
        // of 0.
        if (h.A == h.B) {
            continue;
        }
        const double mx = (polohy[h.A].X + polohy[h.B].X) / 2.0;
        const double my = (polohy[h.A].Y + polohy[h.B].Y) / 2.0;
        // The edge's own ends are measured too. With centres at least 48 apart they lie at least
        // 24 from the middle, so they cannot break the limit of 20.
        for (std::size_t v = 0; v < polohy.size(); ++v) {
            weightNejblize = std::min(weightNejblize, Vzdalenost(mx, my, polohy[v].X, polohy[v].Y));
        }
    }
    EXPECT_GE(weightNejblize, 20) << "a weight under a circle";
    // No edge runs through a circle but its ends'.
    double hranaNejblize = 1e9;
    for (const auto& h : obsah.Hrany) {
        const Souradnice a = polohy[h.A];
        const Souradnice b = polohy[h.B];
        for (std::size_t v = 0; v < polohy.size(); ++v) {
            if (v == h.A || v == h.B) {
                continue;
            }
            const double dx = b.X - a.X;
            const double dy = b.Y - a.Y;
            // t tells where along the edge the point nearest to the vertex lies, from 0 at a to 1
            // at b. For a = (0,0), b = (10,0) and the vertex (4,3) it is 40 / 100 = 0.4, so the
            // distance is 3. For (14,3) it would be 1.4; the clamp makes it 1 and the distance to
            // the end b is 5.
            const double t = std::clamp(((polohy[v].X - a.X) * dx + (polohy[v].Y - a.Y) * dy) /
                                            (dx * dx + dy * dy),
                                        0.0, 1.0);
            hranaNejblize = std::min(
                hranaNejblize, Vzdalenost(polohy[v].X, polohy[v].Y, a.X + t * dx, a.Y + t * dy));
        }
    }
    // With a radius of 12, a distance of 14 leaves 2 between the line and the rim.
    EXPECT_GE(hranaNejblize, 14) << "an edge through a circle";
    // The same graph is laid out the same way every time.
    EXPECT_EQ(Rozmisteni(obsah), polohy);
}

INSTANTIATE_TEST_SUITE_P(Grafy, Rozlozeni, testing::ValuesIn(Tvary),
                         [](const auto& info) { return NazevPripadu(info.param.popis); });

TEST(Rozmisteni, LeavesAGraphTooLargeToBeDrawn) {
    // The two sizes test both sides of the limit: one vertex over it gives an empty result,
    // exactly KresliNejvyse gives a place for each. The edge joins 0 and 1, so it stays valid when
    // the last vertex is dropped.
    ObsahGrafu obsah = SVrcholy(THvezda::KresliNejvyse + 1, {{0, 1}});
    EXPECT_TRUE(Rozmisteni(obsah).empty());
    obsah.Vrcholy.pop_back();
    EXPECT_EQ(Rozmisteni(obsah).size(), 20u);
}

// Of a graph only the coordinates change, by vertex number (gaps included).
TEST(Rozmisteni, GivesNewCoordinatesByVertexNumber) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    graf.Nacti(DIJKSTRA_ZDROJE "/examples/ceska-mesta.txt");
    graf.OdeberVrchol(3);
    graf.ZneplatniHranu(0, 1);
    // The text is saved after the edits and before the layout, so the comparison at the end shows
    // that Rozmisteni only returns coordinates and leaves the graph as it was.
    const std::string text = TextGrafu(graf);
    const auto polohy = Rozmisteni(graf);
    ASSERT_EQ(polohy.size(), 12u);
    // With vertex 3 removed, position 3 of the result belongs to vertex number 4.
    EXPECT_EQ(polohy[3].first, 4);
    ObsahGrafu obsah = ObsahZGrafu(graf);
    const std::vector<Souradnice> ocekavane = Rozmisteni(obsah);
    for (std::size_t i = 0; i < polohy.size(); ++i) {
        // Both overloads list the vertices in the same order, so the places are compared by
        // position and not by number.
        EXPECT_EQ(polohy[i].second, ocekavane[i]);
    }
    EXPECT_EQ(TextGrafu(graf), text);
}

TEST(DoPlochy, KeepsTheShapeAndCentresIt) {
    // The points are 10 wide and 5 high, and the width decides the scale: 10 becomes sirka, so 5
    // becomes sirka / 2.
    const auto polohy = DoPlochy({{0, 0}, {10, 0}, {10, 5}});
    const std::int32_t sirka = SirkaPlochy - OkrajVlevo - OkrajVpravo;
    EXPECT_EQ(polohy[0].X, OkrajVlevo);
    EXPECT_EQ(polohy[1].X, OkrajVlevo + sirka);
    EXPECT_EQ(polohy[2].Y - polohy[1].Y, sirka / 2);
    // The top and bottom rows lie equally far from the middle of the usable height, so their sum
    // is the sum of its two borders, OkrajNahore and VyskaPlochy - OkrajDole.
    EXPECT_EQ(polohy[0].Y + polohy[2].Y, 2 * OkrajNahore + VyskaPlochy - OkrajNahore - OkrajDole);
    // Points that coincide have no extent to derive a scale from. They must still land together in
    // the middle, however far away they were.
    const auto jeden = DoPlochy({{1e15, -1e15}, {1e15, -1e15}});
    EXPECT_EQ(jeden[0], jeden[1]);
    EXPECT_EQ(jeden[0].X, OkrajVlevo + sirka / 2);
}

} // namespace
