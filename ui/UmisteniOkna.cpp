// Where the table window opens beside the main window.

#include "ui/UmisteniOkna.h"

#include <algorithm>
#include <array>

namespace {

// The gap between two windows.
constexpr int Mezera = 8;

// The strips of volno on the four sides of r, right first, then left, below and above; each as
// long as volno on its side, and empty where r leaves no room.
std::array<QRect, 4> Pruhy(const QRect& r, const QRect& volno) {
    return {
        QRect(QPoint(r.right() + 1 + Mezera, volno.top()), volno.bottomRight()),
        QRect(volno.topLeft(), QPoint(r.left() - 1 - Mezera, volno.bottom())),
        QRect(QPoint(volno.left(), r.bottom() + 1 + Mezera), volno.bottomRight()),
        QRect(volno.topLeft(), QPoint(volno.right(), r.top() - 1 - Mezera)),
    };
}

// A frame of at most the size ram in pruh, beside r: level with r's top or left edge as far as the
// strip allows, against r's side.
QRect VPruhu(const QRect& pruh, const QRect& r, QSize ram, int strana) {
    const QSize s = ram.boundedTo(pruh.size());
    const int x = std::clamp(r.left(), pruh.left(), pruh.right() + 1 - s.width());
    const int y = std::clamp(r.top(), pruh.top(), pruh.bottom() + 1 - s.height());
    switch (strana) {
    case 0: // right: against r
        return {QPoint(pruh.left(), y), s};
    case 1: // left
        return {QPoint(pruh.right() + 1 - s.width(), y), s};
    case 2: // below
        return {QPoint(x, pruh.top()), s};
    default: // above
        return {QPoint(x, pruh.bottom() + 1 - s.height()), s};
    }
}

int Plocha(QSize s) {
    return s.isValid() ? s.width() * s.height() : 0;
}

} // namespace

QRect MistoVedle(const QRect& hlavni, const QRect& chranene, const QRect& volno, QSize velikost,
                 QMargins ramecek) {
    const QSize ram = velikost.grownBy(ramecek);
    const auto bezRamu = [&ramecek](const QRect& r) { return r.marginsRemoved(ramecek); };

    const std::array<QRect, 4> vedle = Pruhy(hlavni, volno);
    for (int strana = 0; strana < 4; ++strana) {
        const QRect pruh = vedle[static_cast<std::size_t>(strana)];
        if (pruh.width() >= ram.width() && pruh.height() >= ram.height()) {
            return bezRamu(VPruhu(pruh, hlavni, ram, strana));
        }
    }
    // The widest of the strips beside it that keep a usable window.
    QRect nejlepsi;
    for (int strana = 0; strana < 4; ++strana) {
        const QRect pruh = vedle[static_cast<std::size_t>(strana)];
        const QRect r = VPruhu(pruh, hlavni, ram, strana);
        if (r.width() >= NejmensiSirka + ramecek.left() + ramecek.right() &&
            r.height() >= NejmensiVyska + ramecek.top() + ramecek.bottom() &&
            Plocha(r.size()) > Plocha(nejlepsi.size())) {
            nejlepsi = r;
        }
    }
    if (!nejlepsi.isEmpty()) {
        return bezRamu(nejlepsi);
    }
    // Over the main window, but not over what must stay in view.
    const std::array<QRect, 4> mimo = Pruhy(chranene, volno);
    for (int strana = 0; strana < 4; ++strana) {
        const QRect pruh = mimo[static_cast<std::size_t>(strana)];
        if (pruh.isEmpty()) {
            continue;
        }
        const QRect r = VPruhu(pruh, chranene, ram, strana);
        if (Plocha(r.size()) > Plocha(nejlepsi.size())) {
            nejlepsi = r;
        }
    }
    if (nejlepsi.isEmpty()) {
        nejlepsi = QRect(volno.topLeft(), ram.boundedTo(volno.size()));
    }
    return bezRamu(nejlepsi);
}
