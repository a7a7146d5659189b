#include "ui/QtPlocha.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

constexpr TColor Cerna = 0x000000, Bila = 0xFFFFFF, Cervena = 0x0000FF, Zelena = 0x008000;

class Platno : public ::testing::Test {
protected:
    TColor Bod(int x, int y) const {
        const QColor c = plocha.GetObraz().pixelColor(x, y);
        return c.red() | (c.green() << 8) | (c.blue() << 16);
    }

    // A black band of the whole width from y to y + 29, to see what paints white.
    void CernyPruh(int y) {
        plocha.SetPenColor(Cerna);
        plocha.SetPenWidth(30);
        plocha.MoveTo(0, y + 15);
        plocha.LineTo(506, y + 15);
        plocha.SetPenWidth(1);
    }

    QtPlocha plocha;
};

TEST_F(Platno, ImageIsMadeByTheFirstDrawing) {
    EXPECT_TRUE(plocha.GetObraz().isNull());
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
    plocha.Rectangle(0, 0, 506, 535);
    for (const QPoint p : {QPoint(0, 0), QPoint(505, 0), QPoint(0, 534), QPoint(505, 534),
                           QPoint(250, 0), QPoint(0, 300)})
        EXPECT_EQ(Bod(p.x(), p.y()), Cerna) << p.x() << ", " << p.y();
    for (const QPoint p : {QPoint(1, 1), QPoint(504, 533), QPoint(250, 300)})
        EXPECT_EQ(Bod(p.x(), p.y()), Bila) << p.x() << ", " << p.y();
}

TEST_F(Platno, EllipseCoversItsBoxWithoutTheRightAndBottomEdgesAndIsFilledWhite) {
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
    for (int x : {87, 88, 89})
        EXPECT_EQ(Bod(x, 100), Cervena) << x;
    EXPECT_EQ(Bod(91, 100), Bila);
}

TEST_F(Platno, LineLeavesOutItsEndPointAndMovesThePen) {
    plocha.SetPenColor(Cervena);
    plocha.MoveTo(10, 300);
    plocha.LineTo(20, 300);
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
    for (int y = 105; y < 105 + h; ++y)
        for (int x = 50; x < 50 + w; ++x) {
            const QColor c = plocha.GetObraz().pixelColor(x, y);
            EXPECT_TRUE((c.red() > c.green() && c.red() > c.blue()) || c == Qt::white)
                << x << ", " << y;
            cervenych += c.red() == 255 && c.green() < 100;
        }
    EXPECT_GT(cervenych, 0);
    EXPECT_EQ(Bod(49, 110), Cerna);
    EXPECT_EQ(Bod(50 + w, 110), Cerna);
}

TEST_F(Platno, TextRectFillsItsBoxAndClipsTheText) {
    CernyPruh(200);
    plocha.SetFontColor(Cervena);
    plocha.TextRect(110, 205, 118, 205 + plocha.TextHeight("X"), 110, 205, "WWWWW");
    EXPECT_EQ(Bod(110, 205), Bila);
    for (int x = 118; x < 110 + plocha.TextWidth("WWWWW") + 2; ++x)
        for (int y = 205; y < 205 + plocha.TextHeight("X"); ++y)
            ASSERT_EQ(Bod(x, y), Cerna) << x << ", " << y;
}

TEST_F(Platno, TextIsMeasuredInTheSurfacesFont) {
    const QFontMetrics metrika(plocha.font());
    EXPECT_EQ(plocha.TextWidth("Délka"), metrika.horizontalAdvance(QStringLiteral("Délka")));
    EXPECT_EQ(plocha.TextHeight("X"), metrika.height());
}

} // namespace
