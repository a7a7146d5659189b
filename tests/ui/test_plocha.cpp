// The Qt canvas of the surface: the pixels each drawing call paints.

#include "OknoTest.h"
#include "ui/QtPlocha.h"

#include <QFontMetrics>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// Draws on a QtPlocha and reads its image back pixel by pixel, so that what counts is the paint
// left behind and not the calls made. The first tests fix the rules for ordinary coordinates:
// right and bottom edges are left out, shapes and text boxes are filled white, and a line stops
// before its end point. The far-coordinate tests then draw an element with huge coordinates on one
// surface and its ordinary equivalent on another, and want equal images. The last test does the
// same through the window, with two graph files. Colours are numbers with red in the lowest byte.
constexpr TColor Cerna = 0x000000, Bila = 0xFFFFFF, Cervena = 0x0000FF, Zelena = 0x008000;

class Platno : public ::testing::Test {
protected:
    // Packs the pixel as TColor does, red lowest, so it compares directly with the constants
    // above: red 0, green 128, blue 0 gives 128 << 8 = 0x008000, which is Zelena.
    TColor Bod(int x, int y) const {
        const QColor c = plocha.GetObraz().pixelColor(x, y);
        return c.red() | (c.green() << 8) | (c.blue() << 16);
    }

    // A black band of the whole width from y to y + 29, to see what paints white.
    void CernyPruh(int y) {
        // A pen 30 wide centred on y + 15 gives the band. The pen is left black and 1 wide, so a
        // test sets its own colour after this call, not before.
        plocha.SetPenColor(Cerna);
        plocha.SetPenWidth(30);
        plocha.MoveTo(0, y + 15);
        plocha.LineTo(506, y + 15);
        plocha.SetPenWidth(1);
    }

    // GoogleTest builds a new fixture for each test, so each starts with a surface that has no
    // image yet.
    QtPlocha plocha;
};

TEST_F(Platno, ImageIsMadeByTheFirstDrawing) {
    EXPECT_TRUE(plocha.GetObraz().isNull());
    // Measuring text has to work without an image and must not create one, hence the second isNull
    // check after it.
    EXPECT_GT(plocha.TextWidth("12"), 0);
    EXPECT_TRUE(plocha.GetObraz().isNull());
    plocha.MoveTo(1, 1);
    plocha.LineTo(2, 2);
    EXPECT_EQ(plocha.GetObraz().size(), QSize(506, 535));
    EXPECT_EQ(plocha.Width(), 506);
    EXPECT_EQ(plocha.Height(), 535);
}

TEST_F(Platno, RectangleOfTheWholeSurfaceIsAOnePixelFrameAroundWhite) {
    plocha.SetPenColor(Cerna);
    // Right and bottom are exclusive: a box to 506, 535 has its last column at 505 and its last
    // row at 534, which is where the far corners are looked for.
    plocha.Rectangle(0, 0, 506, 535);
    for (const QPoint p : {QPoint(0, 0), QPoint(505, 0), QPoint(0, 534), QPoint(505, 534),
                           QPoint(250, 0), QPoint(0, 300)}) {
        EXPECT_EQ(Bod(p.x(), p.y()), Cerna) << p.x() << ", " << p.y();
    }
    for (const QPoint p : {QPoint(1, 1), QPoint(504, 533), QPoint(250, 300)}) {
        EXPECT_EQ(Bod(p.x(), p.y()), Bila) << p.x() << ", " << p.y();
    }
}

TEST_F(Platno, EllipseCoversItsBoxWithoutTheRightAndBottomEdgesAndIsFilledWhite) {
    // The band covers rows 85 to 114, so the whole circle lies on black. That makes the white fill
    // visible at the centre, and the untouched pixels at 87 and 112 show where the box ends.
    CernyPruh(85);
    plocha.SetPenColor(Zelena);
    plocha.Ellipse(88, 88, 112, 112); // a vertex at (100, 100)
    EXPECT_EQ(Bod(88, 100), Zelena);
    EXPECT_EQ(Bod(111, 100), Zelena);
    EXPECT_EQ(Bod(100, 88), Zelena);
    EXPECT_EQ(Bod(100, 111), Zelena);
    EXPECT_EQ(Bod(87, 100), Cerna);
    EXPECT_EQ(Bod(112, 100), Cerna);
    EXPECT_EQ(Bod(100, 100), Bila);
}

TEST_F(Platno, WidePenOutlinesAVertexCircleAroundItsEdge) {
    plocha.SetPenColor(Cervena);
    plocha.SetPenWidth(3);
    plocha.Ellipse(88, 88, 112, 112);
    // The pen is centred on the edge pixel, so a width of 3 at left edge 88 reaches one pixel to
    // each side, 87 to 89.
    for (int x : {87, 88, 89}) {
        EXPECT_EQ(Bod(x, 100), Cervena) << x;
    }
    EXPECT_EQ(Bod(91, 100), Bila);
}

TEST_F(Platno, LineLeavesOutItsEndPointAndMovesThePen) {
    plocha.SetPenColor(Cervena);
    plocha.MoveTo(10, 300);
    plocha.LineTo(20, 300);
    // Starts where the previous LineTo ended. The first line leaves (20, 300) unpainted, so that
    // pixel is red only because this one begins there.
    plocha.LineTo(20, 310);
    EXPECT_EQ(Bod(10, 300), Cervena);
    EXPECT_EQ(Bod(19, 300), Cervena);
    EXPECT_EQ(Bod(20, 300), Cervena); // the start of the second line
    EXPECT_EQ(Bod(20, 309), Cervena);
    EXPECT_EQ(Bod(20, 310), Bila);
    EXPECT_EQ(Bod(21, 300), Bila);
}

TEST_F(Platno, TextOutPaintsWhiteBehindTheTextInTheFontColour) {
    CernyPruh(100);
    plocha.SetFontColor(Cervena);
    plocha.TextOut(50, 105, "12,5");
    const int w = plocha.TextWidth("12,5");
    const int h = plocha.TextHeight("12,5");
    int cervenych = 0;
    for (int y = 105; y < 105 + h; ++y) {
        for (int x = 50; x < 50 + w; ++x) {
            const QColor c = plocha.GetObraz().pixelColor(x, y);
            // Smoothed glyph edges mix red with white, so any pixel where red dominates passes.
            // Black left over from the band has equal channels and fails, which proves the
            // background was painted.
            EXPECT_TRUE((c.red() > c.green() && c.red() > c.blue()) || c == Qt::white)
                << x << ", " << y;
            // Counts nearly pure red pixels; without this a white box with no text in it would
            // pass the loop.
            cervenych += c.red() == 255 && c.green() < 100;
        }
    }
    EXPECT_GT(cervenych, 0);
    EXPECT_EQ(Bod(49, 110), Cerna);
    EXPECT_EQ(Bod(50 + w, 110), Cerna);
}

TEST_F(Platno, TextRectFillsItsBoxAndClipsTheText) {
    CernyPruh(200);
    plocha.SetFontColor(Cervena);
    // The box is 8 pixels wide, columns 110 to 117, far too narrow for five letters. The loop
    // below runs from 118 to just past where the unclipped text would end and wants the black band
    // intact.
    plocha.TextRect(110, 205, 118, 205 + plocha.TextHeight("X"), 110, 205, "WWWWW");
    EXPECT_EQ(Bod(110, 205), Bila);
    for (int x = 118; x < 110 + plocha.TextWidth("WWWWW") + 2; ++x) {
        for (int y = 205; y < 205 + plocha.TextHeight("X"); ++y) {
            ASSERT_EQ(Bod(x, y), Cerna) << x << ", " << y;
        }
    }
}

TEST_F(Platno, TextIsMeasuredInTheSurfacesFont) {
    const QFontMetrics metrika(plocha.font());
    // The accented letter takes two bytes in UTF-8, so the widths agree only if the surface
    // decodes the text before measuring it.
    EXPECT_EQ(plocha.TextWidth("Délka"), metrika.horizontalAdvance(QStringLiteral("Délka")));
    EXPECT_EQ(plocha.TextHeight("X"), metrika.height());
}

// The ends of the 32-bit range, and a distance beyond what 16 bits hold.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Daleko = 40000;

// a + b wrapped to 32 bits, as the graph places the parts of a vertex far off the surface.
std::int32_t Posun(std::int32_t a, std::int64_t b) {
    // The sum is taken in 64 bits, where it cannot overflow, and only then cut to 32. Max + 12
    // becomes -2147483637.
    return static_cast<std::int32_t>(a + b);
}

// An element with far coordinates, and the same element drawn with ordinary ones, which gives
// what it must look like on the image; nothing for an element that lies wholly off the image.
struct DalekyPrvek {
    std::string Nazev;
    std::function<void(QtPlocha&)> Kresli;
    // Left empty, it means that the picture must stay as it was before the element was drawn.
    std::function<void(QtPlocha&)> Vzor;
};

void Cara(QtPlocha& p, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    p.MoveTo(x1, y1);
    p.LineTo(x2, y2);
}

// The circle, number and label of a vertex centred at (x, y), as the graph draws them.
std::vector<DalekyPrvek> CastiVrcholu(const char* misto, std::int32_t x, std::int32_t y) {
    const std::string m = misto;
    // The lambdas run after this function has returned, so they capture the coordinates by value.
    return {
        {"Ellipse " + m,
         [=](QtPlocha& p) { p.Ellipse(Posun(x, -12), Posun(y, -12), Posun(x, 12), Posun(y, 12)); },
         nullptr},
        {"Rectangle " + m,
         [=](QtPlocha& p) {
             // At x = Max the left side is 2147483635 and the right wraps to -2147483637. A
             // surface that swapped the two to put them in order would paint a band right across
             // the image; nothing may appear.
             p.Rectangle(Posun(x, -12), Posun(y, -12), Posun(x, 12), Posun(y, 12));
         },
         nullptr},
        {"TextOut " + m, [=](QtPlocha& p) { p.TextOut(Posun(x, -4), Posun(y, -7), "12"); },
         nullptr},
        {"TextRect " + m,
         [=](QtPlocha& p) {
             // The corner wraps first and the size is added to the result: at x = Max the left
             // side is -2147483639 and the right lies just beyond it, so here the box keeps its
             // order horizontally.
             const std::int32_t levy = Posun(x, 10);
             const std::int32_t horni = Posun(y, -20);
             p.TextRect(levy, horni, Posun(levy, p.TextWidth("X")), Posun(horni, p.TextHeight("X")),
                        levy, horni, "X");
         },
         nullptr},
    };
}

std::vector<DalekyPrvek> DalekePrvky() {
    std::vector<DalekyPrvek> prvky;
    const struct {
        const char* nazev;
        std::int32_t x, y;
    } mista[] = {
        {"at max, max", Max, Max},        {"at max, 100", Max, 100},
        {"at 100, max", 100, Max},        {"at min, min", Min, Min},
        {"at min, 100", Min, 100},        {"at 100, min", 100, Min},
        {"at max, min", Max, Min},        {"at 40000, 100", Daleko, 100},
        {"at -40000, 100", -Daleko, 100}, {"at 100, 40000", 100, Daleko},
        {"at 100, -40000", 100, -Daleko}, {"at -40000, -40000", -Daleko, -Daleko},
    };
    for (const auto& m : mista) {
        // The vector returned by the call lives until the inner loop ends, so its elements can be
        // moved out.
        for (DalekyPrvek& p : CastiVrcholu(m.nazev, m.x, m.y)) {
            prvky.push_back(std::move(p));
        }
    }

    // Each reference keeps the visible geometry and moves the far ends just outside the image.
    // Slopes must match exactly: 2 * 1073741773 across and 1073741773 down is the same direction
    // as 1000 across and 500 down, and 100 + 2 * 1073741773 = 2147483646 still fits in 32 bits. A
    // line from Min to Max is longer than a 32-bit difference can hold. An ellipse around
    // everything has its outline off the image, so only its white fill shows and a rectangle can
    // stand in for it.
    const std::vector<DalekyPrvek> dalsi = {
        // Lines that pass the image by.
        {"line along x = max", [](QtPlocha& p) { Cara(p, Max, Min, Max, Max); }, nullptr},
        {"line above the image", [](QtPlocha& p) { Cara(p, Min, -Daleko, Max, -Daleko); }, nullptr},
        {"line far left", [](QtPlocha& p) { Cara(p, -Daleko, 100, Min, 100); }, nullptr},
        {"line between far corners", [](QtPlocha& p) { Cara(p, Daleko, -Daleko, Max, Max); },
         nullptr},
        // Lines that cross it, each on the line through two ordinary points.
        {"line across, horizontal", [](QtPlocha& p) { Cara(p, Min, 100, Max, 100); },
         [](QtPlocha& p) { Cara(p, -10, 100, 600, 100); }},
        {"line across, vertical", [](QtPlocha& p) { Cara(p, 250, Max, 250, Min); },
         [](QtPlocha& p) { Cara(p, 250, 600, 250, -10); }},
        {"line across, diagonal", [](QtPlocha& p) { Cara(p, Min, Min, Max, Max); },
         [](QtPlocha& p) { Cara(p, -10, -10, 600, 600); }},
        {"line out to max, max", [](QtPlocha& p) { Cara(p, 0, 0, Max, Max); },
         [](QtPlocha& p) { Cara(p, 0, 0, 600, 600); }},
        {"line out to max, 100", [](QtPlocha& p) { Cara(p, 100, 100, Max, 100); },
         [](QtPlocha& p) { Cara(p, 100, 100, 600, 100); }},
        {"line out to 100, min", [](QtPlocha& p) { Cara(p, 100, 100, 100, Min); },
         [](QtPlocha& p) { Cara(p, 100, 100, 100, -10); }},
        {"line out at slope 1/2",
         [](QtPlocha& p) { Cara(p, 100, 100, 100 + 2 * 1073741773, 100 + 1073741773); },
         [](QtPlocha& p) { Cara(p, 100, 100, 1100, 600); }},
        {"line out at slope -1/3",
         [](QtPlocha& p) { Cara(p, 300, 200, 300 - 3 * 700000000, 200 + 700000000); },
         [](QtPlocha& p) { Cara(p, 300, 200, -300, 400); }},
        {"line out to 40100, -39700", [](QtPlocha& p) { Cara(p, 100, 300, 40100, -39700); },
         [](QtPlocha& p) { Cara(p, 100, 300, 700, -300); }},
        {"line in from max, 100, without its end", [](QtPlocha& p) { Cara(p, Max, 100, 100, 100); },
         [](QtPlocha& p) { Cara(p, 600, 100, 100, 100); }},
        {"line on from a far point",
         [](QtPlocha& p) {
             Cara(p, 0, 0, Max, Max);
             // The pen must remember the far point itself, not the place where the line was cut
             // off. This line runs along x = Max unseen, and the next comes back along row 0, so
             // the reference draws only the first and the last.
             p.LineTo(Max, 0);
             p.LineTo(0, 0);
         },
         [](QtPlocha& p) {
             Cara(p, 0, 0, 600, 600);
             Cara(p, 600, 0, 0, 0);
         }},
        // Shapes and boxes that reach far beyond the image.
        {"Rectangle across, horizontal", [](QtPlocha& p) { p.Rectangle(Min, 100, Max, 200); },
         [](QtPlocha& p) { p.Rectangle(-10, 100, 516, 200); }},
        {"Rectangle across, vertical", [](QtPlocha& p) { p.Rectangle(100, Min, 200, Max); },
         [](QtPlocha& p) { p.Rectangle(100, -10, 200, 545); }},
        {"Rectangle from min, min", [](QtPlocha& p) { p.Rectangle(Min, Min, 300, 300); },
         [](QtPlocha& p) { p.Rectangle(-10, -10, 300, 300); }},
        {"Rectangle over everything",
         [](QtPlocha& p) { p.Rectangle(-Daleko, -Daleko, Daleko, Daleko); },
         [](QtPlocha& p) { p.Rectangle(-10, -10, 516, 545); }},
        {"Ellipse over everything", [](QtPlocha& p) { p.Ellipse(Min, Min, Max, Max); },
         [](QtPlocha& p) { p.Rectangle(-10, -10, 516, 545); }},
        {"Ellipse of radius 40000 over everything",
         [](QtPlocha& p) { p.Ellipse(-Daleko, -Daleko, Daleko, Daleko); },
         [](QtPlocha& p) { p.Rectangle(-10, -10, 516, 545); }},
        {"TextRect over everything",
         [](QtPlocha& p) { p.TextRect(Min, Min, Max, Max, 100, 100, "12"); },
         [](QtPlocha& p) { p.TextRect(-10, -10, 516, 545, 100, 100, "12"); }},
        {"TextRect to max", [](QtPlocha& p) { p.TextRect(300, 100, Max, 120, 300, 100, "12"); },
         [](QtPlocha& p) { p.TextRect(300, 100, 600, 120, 300, 100, "12"); }},
        {"TextRect with its text far",
         [](QtPlocha& p) { p.TextRect(100, 100, 150, 120, Max, Max, "12"); },
         [](QtPlocha& p) { p.TextRect(100, 100, 150, 120, 600, 100, "12"); }},
    };
    prvky.insert(prvky.end(), dalsi.begin(), dalsi.end());
    return prvky;
}

// A frame, a vertex, a text and a line: what a far element must leave alone.
void Vychozi(QtPlocha& p) {
    // Stray white fill would not show on an empty white image; these coloured parts are there to
    // be damaged by it.
    p.SetPenColor(Cerna);
    p.Rectangle(0, 0, 506, 535);
    p.SetPenColor(Zelena);
    p.Ellipse(88, 88, 112, 112);
    p.TextOut(96, 93, "7");
    Cara(p, 10, 300, 400, 350);
    p.SetFontColor(Cervena);
    p.TextRect(110, 80, 120, 93, 110, 80, "X");
}

TEST(DalekePlatno, FarElementsPaintOnlyWhatFallsOnTheImage) {
    for (const std::int32_t sirka : {1, 3}) {
        for (const DalekyPrvek& prvek : DalekePrvky()) {
            SCOPED_TRACE(prvek.Nazev + ", pen width " + std::to_string(sirka));
            QtPlocha daleko;
            QtPlocha vzor;
            // Both surfaces get the same picture and the same pen and font, so any difference
            // comes from the element alone. Red pen and black text differ from the green vertex
            // and red label already there.
            for (QtPlocha* p : {&daleko, &vzor}) {
                Vychozi(*p);
                p->SetPenColor(Cervena);
                p->SetFontColor(Cerna);
                p->SetPenWidth(sirka);
            }
            prvek.Kresli(daleko);
            if (prvek.Vzor) {
                prvek.Vzor(vzor);
            }
            const QImage& a = daleko.GetObraz();
            const QImage& b = vzor.GetObraz();
            int jinych = 0;
            for (int y = 0; y < a.height(); ++y) {
                for (int x = 0; x < a.width(); ++x) {
                    // Differences are counted and checked once, since a bad element could
                    // otherwise report up to 506 * 535 = 270710 failures.
                    jinych += a.pixel(x, y) != b.pixel(x, y);
                }
            }
            EXPECT_EQ(jinych, 0);
        }
    }
}

using VzdaleneVrcholy = OknoTest;

// A graph file whose vertices C to F lie at the ends of the 32-bit range, C joined to A; the same
// graph with them a few thousand pixels off the surface is what the window must show.
TEST_F(VzdaleneVrcholy, FileLoadsAndDrawsOnlyWhatFallsOnTheSurface) {
    const auto graf = [](const QByteArray& daleke) {
        // The second number of the header is twice the number of edge lines, here 4 for two edges.
        // The far vertices come third to sixth, so edge 0 2 joins A to C.
        return "6 4\r\n100 100\r\nA\r\n300 200\r\nB\r\n" + daleke + "0 1 2\r\n0 2 5\r\n";
    };
    Nacti(Zapis("vzor.txt", graf("3000 100\r\nC\r\n3000 3000\r\nD\r\n"
                                 "-3000 -3000\r\nE\r\n100 -3000\r\nF\r\n")));
    // A QImage copy shares its pixels only until one side is painted on, so this keeps the first
    // picture while the second file is loaded.
    const QImage vzor = okno.Plocha->GetObraz();
    // Loading over an open graph asks whether to save the changes; the answer no is queued
    // beforehand.
    dialogy.Odpovedi.push_back(false);
    Nacti(Zapis("daleko.txt", graf("2147483647 100\r\nC\r\n2147483647 2147483647\r\nD\r\n"
                                   "-2147483648 -2147483648\r\nE\r\n100 -2147483648\r\nF\r\n")));

    // Stops the test here if the load failed, because the next line uses the graph.
    ASSERT_NE(okno.GetGraf(), nullptr);
    EXPECT_EQ(okno.GetGraf()->GetPocetVrcholu(), 6);
    EXPECT_EQ(Bod(0, 0), Cerna);
    EXPECT_EQ(Bod(505, 534), Cerna);
    EXPECT_EQ(Obrys(0), Zelena);
    EXPECT_EQ(Obrys(1), Zelena);
    // A at (100, 100) and C share row 100 in both files, so their edge crosses column 400 in the
    // same place.
    EXPECT_EQ(Bod(400, 100), Zelena); // the edge to C, as far as it falls on the surface
    EXPECT_EQ(Bod(400, 300), Bila);
    // Equality alone would also hold for two equally wrong pictures, which is why single pixels
    // are checked first.
    EXPECT_TRUE(okno.Plocha->GetObraz() == vzor);
}

} // namespace
