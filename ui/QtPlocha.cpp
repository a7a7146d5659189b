#include "ui/QtPlocha.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

QColor Barva(TColor bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The box x1..x2-1, y1..y2-1 in the form QPainter outlines it with a one-pixel pen.
QRect Obrys(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
}

// The box x1..x2-1, y1..y2-1 as a filled area.
QRect Plocha(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

} // namespace

QtPlocha::QtPlocha(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

template <typename Kresleni>
void QtPlocha::Kresli(Kresleni kresleni) {
    if (Obraz.isNull()) {
        Obraz = QImage(Sirka, Vyska, QImage::Format_RGB32);
        Obraz.fill(Qt::white);
    }
    QPainter p(&Obraz);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A one-pixel line leaves out its end point; wider ones end round.
    QPen pero(Barva(Pero), SirkaPera, Qt::SolidLine, SirkaPera > 1 ? Qt::RoundCap : Qt::FlatCap,
              Qt::RoundJoin);
    p.setPen(pero);
    p.setBrush(Qt::white);
    p.setFont(font());
    kresleni(p);
    update();
}

QFontMetrics QtPlocha::Metrika() const {
    return Obraz.isNull() ? QFontMetrics(font()) : QFontMetrics(font(), &Obraz);
}

void QtPlocha::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Kresli([&](QPainter& p) { p.drawRect(Obrys(x1, y1, x2, y2)); });
}

void QtPlocha::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Kresli([&](QPainter& p) { p.drawEllipse(Obrys(x1, y1, x2, y2)); });
}

void QtPlocha::LineTo(std::int32_t x, std::int32_t y) {
    Kresli([&](QPainter& p) { p.drawLine(Pozice, QPoint(x, y)); });
    Pozice = {x, y};
}

void QtPlocha::TextOut(std::int32_t x, std::int32_t y, const std::string& text) {
    const QString t = QString::fromStdString(text);
    Kresli([&](QPainter& p) {
        const QFontMetrics m = p.fontMetrics();
        p.fillRect(QRect(x, y, m.horizontalAdvance(t), m.height()), Qt::white);
        p.setPen(Barva(BarvaPisma));
        p.drawText(x, y + m.ascent(), t);
    });
}

std::int32_t QtPlocha::TextWidth(const std::string& text) {
    return Metrika().horizontalAdvance(QString::fromStdString(text));
}

std::int32_t QtPlocha::TextHeight(const std::string&) {
    return Metrika().height();
}

void QtPlocha::TextRect(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, std::int32_t x, std::int32_t y,
                        const std::string& text) {
    const QString t = QString::fromStdString(text);
    Kresli([&](QPainter& p) {
        const QRect box = Plocha(left, top, right, bottom);
        p.fillRect(box, Qt::white);
        p.setClipRect(box);
        p.setPen(Barva(BarvaPisma));
        p.drawText(x, y + p.fontMetrics().ascent(), t);
    });
}

void QtPlocha::paintEvent(QPaintEvent*) {
    if (Obraz.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, Obraz);
}

void QtPlocha::mouseMoveEvent(QMouseEvent* event) {
    const QPoint misto = event->position().toPoint();
    emit PohybMysi(misto.x(), misto.y());
}
