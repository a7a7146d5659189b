#pragma once

#include "graph/TCanvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPoint>

class QPaintDevice;
class QPainter;

// A colour of the drawing (24-bit BGR) as Qt names it.
QColor QtBarva(TColor bgr);

// The drawing conventions of the surface on any QPainter: the surface's image, a picture file, a
// printed page. Shapes and texts follow the raster conventions the drawing's offsets assume:
// Rectangle and Ellipse cover x1..x2-1 and y1..y2-1 (nothing when x2 <= x1 or y2 <= y1), LineTo
// leaves out its end point, and the brush, which stays solid white, fills every shape and every
// text background. Coordinates may lie anywhere in the 32-bit range: an element is drawn only as
// far as it falls on the surface of Sirka x Vyska logical pixels.
//
// Every drawing call sets on the painter what it needs (pen, brush, font, clipping) and restores
// the painter afterwards, so one painter can take a whole drawing. Drawing without a painter
// draws nothing.
class QtPlatno : public TCanvas {
public:
    static constexpr int Sirka = 506;
    static constexpr int Vyska = 535;

    QtPlatno() = default;
    explicit QtPlatno(const QFont& pismo) : Pismo(pismo) {}

    // The painter of the next calls, or nullptr; not owned.
    void SetMalir(QPainter* malir) { Malir = malir; }
    void SetPismo(const QFont& pismo) { Pismo = pismo; }
    const QFont& GetPismo() const { return Pismo; }
    // The device the texts are measured for (the painter's device draws them), or nullptr for
    // the screen.
    void SetZarizeni(const QPaintDevice* zarizeni) { Zarizeni = zarizeni; }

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

private:
    // Runs kresleni with the painter set up with the current pen, the white brush and the font.
    template <typename Kresleni>
    void Kresli(Kresleni kresleni);
    QFontMetrics Metrika() const;

    QPainter* Malir = nullptr;
    const QPaintDevice* Zarizeni = nullptr;
    QFont Pismo;
    TColor Pero = 0x000000;
    std::int32_t SirkaPera = 1;
    TColor BarvaPisma = 0x000000;
    QPoint Pozice;
};
