// The drawing surface widget: its image, the canvas calls on it, and the pointer it reports.

#include "ui/QtPlocha.h"

#include "graph/Kresleni.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <cmath>

// Passes drawing calls on to two receivers: Kresba, which records them, and Platno, which paints
// them into Obraz through Kresli. Calls that only set state, such as pens, colours and MoveTo,
// need no painter and leave the image alone; calls that leave marks go through Kresli, which also
// asks for a repaint. paintEvent then copies the image to the screen and lays the dragged edge
// over it. A new drawing call has to reach both receivers, or the recorded drawing and the image
// drift apart.
QtPlocha::QtPlocha(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    Platno.SetPismo(font());
}

template <typename Kresleni>
void QtPlocha::Kresli(Kresleni kresleni, bool smaze) {
    const qreal pomer = devicePixelRatioF();
    // A changed ratio alone does not replace the image, since a new one starts white and would
    // lose what was drawn before; only a drawing that covers everything may do it.
    if (Obraz.isNull() || (smaze && Obraz.devicePixelRatio() != pomer)) {
        // Rounded up so that a fractional ratio cuts nothing off: at 1.25 the 506 x 535 surface
        // gets 633 x 669 pixels, from 632.5 and 668.75.
        Obraz = QImage(static_cast<int>(std::ceil(Sirka * pomer)),
                       static_cast<int>(std::ceil(Vyska * pomer)), QImage::Format_RGB32);
        Obraz.setDevicePixelRatio(pomer);
        Obraz.fill(Qt::white);
        Platno.SetZarizeni(&Obraz);
    }
    QPainter p(&Obraz);
    Platno.SetMalir(&p);
    kresleni(Platno);
    // The painter lives only in this call, so the canvas must let go of it before it is destroyed.
    Platno.SetMalir(nullptr);
    update();
}

void QtPlocha::SetPenColor(TColor color) {
    Kresba.SetPenColor(color);
    Platno.SetPenColor(color);
}

void QtPlocha::SetPenWidth(std::int32_t width) {
    Kresba.SetPenWidth(width);
    Platno.SetPenWidth(width);
}

void QtPlocha::SetPenStyleSolid() {
    Kresba.SetPenStyleSolid();
    Platno.SetPenStyleSolid();
}

void QtPlocha::SetFontColor(TColor color) {
    Kresba.SetFontColor(color);
    Platno.SetFontColor(color);
}

void QtPlocha::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Kresba.Rectangle(x1, y1, x2, y2);
    // A rectangle over the whole surface counts as a clear: (0, 0, 506, 535) does, (1, 0, 506,
    // 535) does not.
    const bool smaze = x1 <= 0 && y1 <= 0 && x2 >= Sirka && y2 >= Vyska;
    Kresli([&](QtPlatno& c) { c.Rectangle(x1, y1, x2, y2); }, smaze);
}

void QtPlocha::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Kresba.Ellipse(x1, y1, x2, y2);
    Kresli([&](QtPlatno& c) { c.Ellipse(x1, y1, x2, y2); });
}

void QtPlocha::MoveTo(std::int32_t x, std::int32_t y) {
    Kresba.MoveTo(x, y);
    Platno.MoveTo(x, y);
}

void QtPlocha::LineTo(std::int32_t x, std::int32_t y) {
    Kresba.LineTo(x, y);
    Kresli([&](QtPlatno& c) { c.LineTo(x, y); });
}

void QtPlocha::TextOut(std::int32_t x, std::int32_t y, const std::string& text) {
    Kresba.TextOut(x, y, text);
    Kresli([&](QtPlatno& c) { c.TextOut(x, y, text); });
}

std::int32_t QtPlocha::TextWidth(const std::string& text) {
    // Measuring leaves no mark, so it is neither recorded nor a reason to make the image.
    return Platno.TextWidth(text);
}

std::int32_t QtPlocha::TextHeight(const std::string& text) {
    return Platno.TextHeight(text);
}

void QtPlocha::TextRect(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, std::int32_t x, std::int32_t y,
                        const std::string& text) {
    Kresba.TextRect(left, top, right, bottom, x, y, text);
    Kresli([&](QtPlatno& c) { c.TextRect(left, top, right, bottom, x, y, text); });
}

void QtPlocha::SetTazenaHrana(QLine hrana) {
    // An empty TazenaHrana differs from every line, so the first edge of a drag is shown too.
    if (TazenaHrana != hrana) {
        TazenaHrana = hrana;
        update();
    }
}

void QtPlocha::ZrusTazenouHranu() {
    if (TazenaHrana) {
        TazenaHrana.reset();
        update();
    }
}

void QtPlocha::paintEvent(QPaintEvent*) {
    if (Obraz.isNull()) {
        return;
    }
    QPainter p(this);
    p.drawImage(0, 0, Obraz);
    if (TazenaHrana) {
        // Dashed and grey: an edge that is not there yet, unlike the graph's solid coloured ones.
        // It leaves the vertex's circle and number uncovered, starting at the circle.
        const QPoint stred = TazenaHrana->p1();
        p.setClipRegion(QRegion(rect()) - QRegion(stred.x() - PolomerVrcholu,
                                                  stred.y() - PolomerVrcholu, 2 * PolomerVrcholu,
                                                  2 * PolomerVrcholu, QRegion::Ellipse));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(96, 96, 96), 1.5, Qt::DashLine, Qt::RoundCap));
        p.drawLine(*TazenaHrana);
    }
}

void QtPlocha::mouseMoveEvent(QMouseEvent* event) {
    const QPoint misto = event->position().toPoint();
    emit PohybMysi(misto.x(), misto.y());
}

// The window sets its font after it made the surface; the canvas draws in the surface's font.
void QtPlocha::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        Platno.SetPismo(font());
    }
    QWidget::changeEvent(event);
}
