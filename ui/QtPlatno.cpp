// The canvas on a QPainter: every drawing call with the raster conventions of the drawing.

#include "ui/QtPlatno.h"

#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cstdint>
#include <optional>

QColor QtBarva(TColor bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

namespace {

// Coordinates reach the surface from files unchecked, anywhere in the 32-bit range, and QPainter's
// integer and fixed-point arithmetic overflows far beyond the image. So sums and differences are
// formed in 64 bits, what lies wholly off the image is left out, and QPainter sees only coordinates
// within a generous box around the image; within it every call is drawn exactly as given.

// The pixels x1..x2-1, y1..y2-1; none when x2 <= x1 or y2 <= y1.
struct Oblast {
    std::int64_t X1, Y1, X2, Y2;

    bool Prazdna() const { return X2 <= X1 || Y2 <= Y1; }
    Oblast Rozsirena(std::int64_t o) const { return {X1 - o, Y1 - o, X2 + o, Y2 + o}; }
    Oblast Prunik(const Oblast& o) const {
        return {std::max(X1, o.X1), std::max(Y1, o.Y1), std::min(X2, o.X2), std::min(Y2, o.Y2)};
    }
    bool Protina(const Oblast& o) const { return !Prunik(o).Prazdna(); }
    bool Obsahuje(const Oblast& o) const {
        return X1 <= o.X1 && Y1 <= o.Y1 && o.X2 <= X2 && o.Y2 <= Y2;
    }
    bool Obsahuje(QPoint b) const { return X1 <= b.x() && b.x() < X2 && Y1 <= b.y() && b.y() < Y2; }
};

constexpr Oblast Pixely{0, 0, QtPlatno::Sirka, QtPlatno::Vyska};

// How far beyond the image calls are drawn as given: far more than a pen or a glyph reaches, far
// less than where QPainter's arithmetic ends.
constexpr std::int64_t Okraj = 1 << 14;

// How far a pen of this width paints beyond the line it follows, generously.
std::int64_t Dosah(std::int32_t sirkaPera) {
    return std::max<std::int64_t>(sirkaPera, 1);
}

// The generous box for a pen of this width.
Oblast Okoli(std::int32_t sirkaPera) {
    return Pixely.Rozsirena(Okraj + Dosah(sirkaPera));
}

// Whether anything of a shape in this box, outlined with a pen of this width, falls on the image.
bool Viditelny(const Oblast& box, std::int32_t sirkaPera) {
    return !box.Prazdna() && box.Rozsirena(Dosah(sirkaPera)).Protina(Pixely);
}

// A box within the generous one, in the form QPainter outlines it with a one-pixel pen.
QRect Obrys(const Oblast& box) {
    return QRect(static_cast<int>(box.X1), static_cast<int>(box.Y1),
                 static_cast<int>(box.X2 - box.X1 - 1), static_cast<int>(box.Y2 - box.Y1 - 1));
}

// A box within the generous one as a filled area.
QRect Vypln(const Oblast& box) {
    return QRect(QPoint(static_cast<int>(box.X1), static_cast<int>(box.Y1)),
                 QPoint(static_cast<int>(box.X2 - 1), static_cast<int>(box.Y2 - 1)));
}

// The part of the segment from a to b that lies in the box, or nothing. The ends move only along
// the segment, so what remains is the same line and paints the same pixels on the image.
std::optional<QLineF> Orizni(QPointF a, QPointF b, const Oblast& box) {
    const QPointF d = b - a;
    double od = 0;
    double po = 1;
    const double smer[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double mez[4] = {a.x() - static_cast<double>(box.X1), static_cast<double>(box.X2) - a.x(),
                           a.y() - static_cast<double>(box.Y1),
                           static_cast<double>(box.Y2) - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (smer[i] == 0) {
            if (mez[i] < 0) {
                return std::nullopt; // parallel to this side, and beyond it
            }
            continue;
        }
        const double t = mez[i] / smer[i];
        if (smer[i] < 0) {
            od = std::max(od, t);
        } else {
            po = std::min(po, t);
        }
    }
    if (od > po) {
        return std::nullopt;
    }
    return QLineF(a + od * d, a + po * d);
}

// Where a text drawn with its top-left corner at (x, y) may paint: its background box and its
// glyphs, which may stick out of it, with a line's height to spare.
Oblast Stopa(const QFontMetrics& m, const QString& text, std::int64_t x, std::int64_t y) {
    const QRect pozadi(0, 0, m.horizontalAdvance(text), m.height());
    const QRect r = pozadi.united(m.boundingRect(text).translated(0, m.ascent()));
    return Oblast{x + r.left(), y + r.top(), x + r.right() + 1, y + r.bottom() + 1}.Rozsirena(
        m.height());
}

} // namespace

template <typename Kresleni>
void QtPlatno::Kresli(Kresleni kresleni) {
    if (Malir == nullptr) {
        return;
    }
    QPainter& p = *Malir;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // A one-pixel line leaves out its end point; wider ones end round.
    QPen pero(QtBarva(Pero), SirkaPera, Qt::SolidLine, SirkaPera > 1 ? Qt::RoundCap : Qt::FlatCap,
              Qt::RoundJoin);
    p.setPen(pero);
    p.setBrush(Qt::white);
    p.setFont(Pismo);
    kresleni(p);
    p.restore();
}

QFontMetrics QtPlatno::Metrika() const {
    return Zarizeni == nullptr ? QFontMetrics(Pismo) : QFontMetrics(Pismo, Zarizeni);
}

void QtPlatno::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const Oblast box{x1, y1, x2, y2};
    Kresli([&](QPainter& p) {
        // Sides beyond the generous box move onto it, still out of sight.
        if (Viditelny(box, SirkaPera)) {
            p.drawRect(Obrys(box.Prunik(Okoli(SirkaPera))));
        }
    });
}

void QtPlatno::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const Oblast box{x1, y1, x2, y2};
    Kresli([&](QPainter& p) {
        if (!Viditelny(box, SirkaPera)) {
            return;
        }
        // One larger than the generous box goes to QPainter in floating point, which it clips.
        if (Okoli(SirkaPera).Obsahuje(box)) {
            p.drawEllipse(Obrys(box));
        } else {
            p.drawEllipse(QRectF(static_cast<double>(box.X1), static_cast<double>(box.Y1),
                                 static_cast<double>(box.X2 - box.X1 - 1),
                                 static_cast<double>(box.Y2 - box.Y1 - 1)));
        }
    });
}

void QtPlatno::LineTo(std::int32_t x, std::int32_t y) {
    const QPoint konec(x, y);
    Kresli([&](QPainter& p) {
        const Oblast okoli = Okoli(SirkaPera);
        if (okoli.Obsahuje(Pozice) && okoli.Obsahuje(konec)) {
            p.drawLine(Pozice, konec);
        } else if (const std::optional<QLineF> cara = Orizni(Pozice, konec, okoli)) {
            p.drawLine(*cara); // a clipped end lies beyond the image, so no end point shows
        }
    });
    Pozice = konec;
}

void QtPlatno::TextOut(std::int32_t x, std::int32_t y, const std::string& text) {
    const QString t = QString::fromStdString(text);
    Kresli([&](QPainter& p) {
        const QFontMetrics m = p.fontMetrics();
        if (!Stopa(m, t, x, y).Protina(Pixely)) {
            return;
        }
        p.fillRect(QRect(x, y, m.horizontalAdvance(t), m.height()), Qt::white);
        p.setPen(QtBarva(BarvaPisma));
        p.drawText(x, y + m.ascent(), t);
    });
}

std::int32_t QtPlatno::TextWidth(const std::string& text) {
    return Metrika().horizontalAdvance(QString::fromStdString(text));
}

std::int32_t QtPlatno::TextHeight(const std::string&) {
    return Metrika().height();
}

void QtPlatno::TextRect(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, std::int32_t x, std::int32_t y,
                        const std::string& text) {
    const QString t = QString::fromStdString(text);
    // Only the part of the box on the image can show.
    const Oblast box = Oblast{left, top, right, bottom}.Prunik(Pixely);
    Kresli([&](QPainter& p) {
        if (box.Prazdna()) {
            return;
        }
        p.fillRect(Vypln(box), Qt::white);
        if (!Stopa(p.fontMetrics(), t, x, y).Protina(box)) {
            return; // the text lies wholly outside the box, which clips it
        }
        p.setClipRect(Vypln(box));
        p.setPen(QtBarva(BarvaPisma));
        p.drawText(x, y + p.fontMetrics().ascent(), t);
    });
}
