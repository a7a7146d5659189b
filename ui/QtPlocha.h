#pragma once

#include "graph/TCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPoint>
#include <QWidget>

class QPainter;

// The drawing surface of the window: a widget that shows a fixed-size image on which the graph
// draws through TCanvas. The image is made by the first drawing; until then the surface shows
// nothing. Shapes and texts follow the raster conventions the drawing's offsets assume: Rectangle
// and Ellipse cover x1..x2-1 and y1..y2-1 (nothing when x2 <= x1 or y2 <= y1), LineTo leaves out
// its end point, and the brush, which stays solid white, fills every shape and every text
// background. Coordinates may lie anywhere in the 32-bit range: an element is drawn only as far as
// it falls on the image.
class QtPlocha : public QWidget, public TCanvas {
    Q_OBJECT
public:
    static constexpr int Sirka = 506;
    static constexpr int Vyska = 535;

    explicit QtPlocha(QWidget* parent = nullptr);

    void SetPenColor(TColor color) override { Pero = color; }
    void SetPenWidth(std::int32_t width) override { SirkaPera = width; }
    void SetPenStyleSolid() override {} // the pen is always solid
    void SetFontColor(TColor color) override { BarvaPisma = color; }
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override { Pozice = {x, y}; }
    void LineTo(std::int32_t x, std::int32_t y) override;
    void TextOut(std::int32_t x, std::int32_t y, const std::string& text) override;
    std::int32_t TextWidth(const std::string& text) override;
    std::int32_t TextHeight(const std::string& text) override;
    void TextRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                  std::int32_t x, std::int32_t y, const std::string& text) override;
    std::int32_t Width() const override { return Sirka; }
    std::int32_t Height() const override { return Vyska; }

    // What the surface shows; a null image before the first drawing.
    const QImage& GetObraz() const { return Obraz; }

signals:
    // The pointer moved over the surface, to (x, y) from its top-left corner.
    void PohybMysi(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Runs kresleni with a painter on the image (made white on first use) that holds the current
    // pen and the white brush.
    template <typename Kresleni>
    void Kresli(Kresleni kresleni);
    QFontMetrics Metrika() const;

    QImage Obraz;
    TColor Pero = 0x000000;
    std::int32_t SirkaPera = 1;
    TColor BarvaPisma = 0x000000;
    QPoint Pozice;
};
