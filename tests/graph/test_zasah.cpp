// What the mouse finds under a point of the surface, case by case.

#include "graph/THvezda.h"
#include "graph/Zasah.h"
#include "support/NazevPripadu.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

Zasah V(std::int32_t n) {
    return {Zasah::Druh::Vrchol, n};
}
Zasah H(std::int32_t a, std::int32_t b) {
    return {Zasah::Druh::Hrana, a, b};
}
const Zasah Nic{};

} // namespace

// Outside the anonymous namespace, so that gtest finds it for Zasah.
void PrintTo(const Zasah& z, std::ostream* out) {
    const char* co[] = {"nothing", "vertex", "edge"};
    *out << co[static_cast<int>(z.Co)] << " " << z.A << " " << z.B;
}

namespace {

void Pridej(THvezda& graf, std::int32_t x, std::int32_t y) {
    graf.PridejVrchol(std::make_unique<Vrcholy>(x, y, ""));
}

struct Bod {
    const char* co;
    std::int32_t x;
    std::int32_t y;
    Zasah zasah;
};

void PrintTo(const Bod& b, std::ostream* out) {
    *out << b.co << " (" << b.x << ", " << b.y << ")";
}

// One graph for the whole table:
//   0 (100, 100), 1 (300, 100), 2 (200, 300); edges 0-1 (along y = 100), 1-2, 0-2;
//   3 (400, 300) and 4 (412, 300) overlap; edge 2-3 along y = 300, made from its higher end;
//   5 (450, 450) with a self-loop; 6 (150, 106) and 7 (250, 106) joined 6 pixels below 0-1;
//   8 (500, 20) near the surface's right side; 9 and 10 at the extremes of the 32-bit range,
//   joined by an edge that crosses the surface along y = 2.
class NaMisteTest : public ::testing::TestWithParam<Bod> {
protected:
    static void SetUpTestSuite() {
        okno = std::make_unique<ZaznamOkna>();
        graf = std::make_unique<THvezda>(okno->vystup);
        for (const auto& [x, y] : {std::pair{100, 100},
                                   {300, 100},
                                   {200, 300},
                                   {400, 300},
                                   {412, 300},
                                   {450, 450},
                                   {150, 106},
                                   {250, 106},
                                   {500, 20},
                                   {Min, 2},
                                   {Max, 2}}) {
            Pridej(*graf, x, y);
        }
        PridejHranu(*graf, 0, 1, 1);
        PridejHranu(*graf, 1, 2, 1);
        PridejHranu(*graf, 0, 2, 1);
        PridejHranu(*graf, 3, 2, 1);
        PridejHranu(*graf, 5, 5, 1);
        PridejHranu(*graf, 6, 7, 1);
        PridejHranu(*graf, 9, 10, 1);
    }
    static void TearDownTestSuite() {
        graf.reset();
        okno.reset();
    }

    static std::unique_ptr<ZaznamOkna> okno;
    static std::unique_ptr<THvezda> graf;
};

std::unique_ptr<ZaznamOkna> NaMisteTest::okno;
std::unique_ptr<THvezda> NaMisteTest::graf;

TEST_P(NaMisteTest, FindsWhatTheDrawingShowsThere) {
    const Bod& b = GetParam();
    EXPECT_EQ(NaMiste(*graf, b.x, b.y), b.zasah);
}

INSTANTIATE_TEST_SUITE_P(
    Body, NaMisteTest,
    ::testing::Values(
        // A circle covers the pixels X - 12 .. X + 11 and Y - 12 .. Y + 11, as the canvas paints
        // the box (X - 12, Y - 12, X + 12, Y + 12).
        Bod{"centre", 100, 100, V(0)}, Bod{"left rim", 88, 100, V(0)},
        Bod{"left of the rim", 87, 100, Nic}, Bod{"top rim", 100, 88, V(0)},
        Bod{"above the rim", 100, 87, Nic}, Bod{"bottom rim", 100, 111, V(0)},
        Bod{"below the rim", 100, 112, Nic}, Bod{"circle cut by the surface's side", 505, 20, V(8)},
        Bod{"inside the diagonal", 92, 92, V(0)}, Bod{"corner of the box", 91, 91, Nic},
        // Vertices lie over edges, and a later vertex over an earlier one.
        Bod{"edge line inside a circle", 295, 100, V(1)}, Bod{"overlap", 406, 300, V(4)},
        Bod{"earlier vertex beside the overlap", 395, 300, V(3)},
        Bod{"later vertex beside the overlap", 423, 300, V(4)},
        // A self-loop is not drawn: its vertex is all there is.
        Bod{"vertex with a self-loop", 450, 450, V(5)},
        Bod{"beside a vertex with a self-loop", 463, 450, Nic},
        // An edge: the line between the centres, named from its lower end, within 3 pixels.
        Bod{"on an edge", 300, 300, H(2, 3)}, Bod{"3 pixels above", 300, 297, H(2, 3)},
        Bod{"3 pixels below", 300, 303, H(2, 3)}, Bod{"4 pixels below", 300, 304, Nic},
        Bod{"slanted edge", 250, 200, H(1, 2)}, Bod{"past an edge's end", 320, 100, Nic},
        // Two edges near the point: the nearer, and of two equally near the one drawn later.
        Bod{"nearer the upper edge", 200, 102, H(0, 1)},
        Bod{"between two edges", 200, 103, H(6, 7)},
        Bod{"nearer the lower edge", 200, 104, H(6, 7)},
        // Far coordinates neither overflow nor reach the surface, but their edge does.
        Bod{"edge between far vertices", 250, 2, H(9, 10)},
        Bod{"3 pixels from that edge", 250, 5, H(9, 10)},
        // Off the surface nothing is found, even where a circle would reach.
        Bod{"right of the surface", 506, 20, Nic}, Bod{"left of the surface", -1, 2, Nic},
        Bod{"empty place", 50, 400, Nic}),
    [](const ::testing::TestParamInfo<Bod>& info) { return NazevPripadu(info.param.co); });

TEST(NaMiste, FindsNothingInAGraphTooLargeToDraw) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PridejVrcholy(graf, THvezda::KresliNejvyse);
    std::int32_t x = 0;
    std::int32_t y = 0;
    graf.NajdiVrchol(3)->GetSouradnice(x, y);
    EXPECT_EQ(NaMiste(graf, x, y), V(3));
    PridejVrcholy(graf, 1);
    EXPECT_EQ(NaMiste(graf, x, y), Nic);
}

} // namespace

namespace {

// Weights as the recording canvas measures them, 6 pixels a character and 13 high:
//   0 (100, 100) - 1 (300, 100) of weight 25, written on the box (190, 93) .. (201, 105);
//   2 (150, 400) - 3 (250, 400) of weight 1 and 4 (200, 350) - 5 (200, 450) of weight 7, both
//   written from (190, 393), the later drawn (4-5) over the other; 6 (450, 450) with a self-loop.
void PostavVahy(THvezda& graf) {
    for (const auto& [x, y] : {std::pair{100, 100},
                               {300, 100},
                               {150, 400},
                               {250, 400},
                               {200, 350},
                               {200, 450},
                               {450, 450}}) {
        Pridej(graf, x, y);
    }
    PridejHranu(graf, 0, 1, 25);
    PridejHranu(graf, 2, 3, 1);
    PridejHranu(graf, 4, 5, 7);
    PridejHranu(graf, 6, 6, 3);
}

class NaVazeTest : public ::testing::TestWithParam<Bod> {};

TEST_P(NaVazeTest, FindsTheEdgeWhoseWeightIsWrittenThere) {
    const Bod& b = GetParam();
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavVahy(graf);
    EXPECT_EQ(NaVaze(graf, b.x, b.y), b.zasah);
}

INSTANTIATE_TEST_SUITE_P(
    Body, NaVazeTest,
    ::testing::Values(Bod{"top left of the box", 190, 93, H(0, 1)},
                      Bod{"bottom right of the box", 201, 105, H(0, 1)},
                      Bod{"left of the box", 189, 100, Nic}, Bod{"right of the box", 202, 100, Nic},
                      Bod{"above the box", 195, 92, Nic}, Bod{"below the box", 195, 106, Nic},
                      Bod{"the line beside its weight", 250, 100, Nic},
                      Bod{"two weights on one place", 191, 394, H(4, 5)},
                      Bod{"beside a self-loop's vertex", 440, 445, Nic},
                      Bod{"off the surface", -5, 95, Nic}),
    [](const ::testing::TestParamInfo<Bod>& info) { return NazevPripadu(info.param.co); });

TEST(NaVaze, FindsNothingInAGraphTooLargeToDraw) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    Pridej(graf, 100, 100);
    Pridej(graf, 300, 100);
    PridejHranu(graf, 0, 1, 2);
    EXPECT_EQ(NaVaze(graf, 192, 95), H(0, 1));
    PridejVrcholy(graf, THvezda::KresliNejvyse - 1);
    EXPECT_EQ(NaVaze(graf, 192, 95), Nic);
}

} // namespace
