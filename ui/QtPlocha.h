#pragma once

#include "graph/KresbaPlatna.h"
#include "graph/TCanvas.h"
#include "ui/QtPlatno.h"

#include <QImage>
#include <QLine>
#include <QWidget>
#include <optional>

// The drawing surface of the window: a widget that shows a fixed-size image on which the graph
// draws through TCanvas, with the conventions of QtPlatno. The image is made by the first drawing;
// until then the surface shows nothing. It is made at the screen's device pixel ratio, and the
// drawing keeps its logical coordinates, so circles and texts are sharp at any scale; at ratio 1
// it is exactly 506 x 535 pixels. Beside the image the surface keeps the drawing calls since it was
// last cleared, so that a picture file can show the same drawing in vectors.
class QtPlocha : public QWidget, public TCanvas {
    Q_OBJECT
public:
    static constexpr int Sirka = QtPlatno::Sirka;
    static constexpr int Vyska = QtPlatno::Vyska;

    explicit QtPlocha(QWidget* parent = nullptr);

    void SetPenColor(TColor color) override;
    void SetPenWidth(std::int32_t width) override;
    void SetPenStyleSolid() override;
    void SetFontColor(TColor color) override;
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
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
    // The drawing calls since the surface was last cleared.
    const KresbaPlatna& GetKresba() const { return Kresba; }

    // The edge the mouse is dragging out, from the vertex's centre to the pointer: shown over the
    // image, never drawn into it, so the picture and its drawing calls stay as the graph made them.
    void SetTazenaHrana(QLine hrana);
    void ZrusTazenouHranu();
    const std::optional<QLine>& GetTazenaHrana() const { return TazenaHrana; }

signals:
    // The pointer moved over the surface, to (x, y) from its top-left corner.
    void PohybMysi(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Runs kresleni on the canvas with a painter on the image, made white on first use and again,
    // at the current device pixel ratio, when a clear finds the ratio changed.
    template <typename Kresleni>
    void Kresli(Kresleni kresleni, bool smaze = false);

    QImage Obraz;
    QtPlatno Platno;
    KresbaPlatna Kresba{Sirka, Vyska};
    std::optional<QLine> TazenaHrana;
};
