// What lies under a point of the drawing surface: a vertex, an edge or nothing.

#include "graph/Zasah.h"

#include "graph/Cisla.h"
#include "graph/Kresleni.h"
#include "graph/THvezda.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Whether the centre of pixel (x, y), half a pixel in from its corner, lies in the circle of
// radius r = PolomerVrcholu about (cx, cy). In doubled coordinates everything stays whole:
// (2x + 1 - 2cx)^2 + (2y + 1 - 2cy)^2 <= (2r)^2. Coordinates come from files unchecked, so the
// differences are taken in 64 bits and a far point is refused before anything is squared.
bool VKruhu(std::int32_t cx, std::int32_t cy, std::int32_t x, std::int32_t y) {
    constexpr std::int64_t prumer = 2 * PolomerVrcholu;
    const std::int64_t dx = 2 * (std::int64_t{x} - cx) + 1;
    const std::int64_t dy = 2 * (std::int64_t{y} - cy) + 1;
    if (dx < -prumer || dx > prumer || dy < -prumer || dy > prumer) {
        return false;
    }
    return dx * dx + dy * dy <= prumer * prumer;
}

// The distance from (x, y) to the segment from a to b. A line is painted through the pixels of
// its end points, so pixels count at their corners here. Differences of 32-bit coordinates are
// exact in a double.
double Vzdalenost(std::int32_t x, std::int32_t y, const Vrcholy& a, const Vrcholy& b) {
    std::int32_t ax = 0;
    std::int32_t ay = 0;
    std::int32_t bx = 0;
    std::int32_t by = 0;
    a.GetSouradnice(ax, ay);
    b.GetSouradnice(bx, by);
    const double px = static_cast<double>(x) - ax;
    const double py = static_cast<double>(y) - ay;
    const double vx = static_cast<double>(bx) - ax;
    const double vy = static_cast<double>(by) - ay;
    const double delka2 = vx * vx + vy * vy;
    const double t = delka2 > 0 ? std::clamp((px * vx + py * vy) / delka2, 0.0, 1.0) : 0.0;
    return std::hypot(px - t * vx, py - t * vy);
}

// Whether (x, y) lies on the surface of a graph that is drawn.
bool NaPlose(const THvezda& graf, std::int32_t x, std::int32_t y) {
    const TCanvas& plocha = graf.GetVystup().Plocha;
    return graf.GetPocetVrcholu() <= THvezda::KresliNejvyse && x >= 0 && y >= 0 &&
           x < plocha.Width() && y < plocha.Height();
}

} // namespace

Zasah NaMiste(const THvezda& graf, std::int32_t x, std::int32_t y) {
    if (!NaPlose(graf, x, y)) {
        return {};
    }
    Zasah vrchol;
    graf.ProKazdyVrchol([&](const Vrcholy& v) {
        std::int32_t cx = 0;
        std::int32_t cy = 0;
        v.GetSouradnice(cx, cy);
        if (VKruhu(cx, cy, x, y)) {
            vrchol = {Zasah::Druh::Vrchol, v.GetCislo()};
        }
    });
    if (vrchol.Co != Zasah::Druh::Nic) {
        return vrchol;
    }
    // The edges in the order the drawing draws them: by lower end, each end's halves newest first.
    Zasah hrana;
    double nejblizsi = std::numeric_limits<double>::infinity();
    graf.ProKazdyVrchol([&](const Vrcholy& v) {
        for (const Hrany* e = v.PrvniHrana(); e != nullptr; e = e->GetDalsiHrana()) {
            const Vrcholy& w = *e->GetCilVrchol();
            if (w.GetCislo() <= v.GetCislo()) {
                continue;
            }
            const double d = Vzdalenost(x, y, v, w);
            if (d <= DosahHrany && d <= nejblizsi) {
                nejblizsi = d;
                hrana = {Zasah::Druh::Hrana, v.GetCislo(), w.GetCislo()};
            }
        }
    });
    return hrana;
}

Zasah NaVaze(const THvezda& graf, std::int32_t x, std::int32_t y) {
    if (!NaPlose(graf, x, y)) {
        return {};
    }
    const Vystup& vystup = graf.GetVystup();
    Zasah vaha;
    graf.ProKazdyVrchol([&](const Vrcholy& v) {
        for (const Hrany* e = v.PrvniHrana(); e != nullptr; e = e->GetDalsiHrana()) {
            const Vrcholy& w = *e->GetCilVrchol();
            if (w.GetCislo() <= v.GetCislo()) {
                continue;
            }
            std::int32_t levy = 0;
            std::int32_t horni = 0;
            MistoVahy(v, w, levy, horni);
            const std::string text = CisloText(e->GetOhodnoceni(), vystup.Oddelovac);
            // In 64 bits, so that a box at the end of the 32-bit range does not wrap round.
            const std::int64_t sirka = vystup.Plocha.TextWidth(text);
            const std::int64_t vyska = vystup.Plocha.TextHeight(text);
            if (x >= levy && x < levy + sirka && y >= horni && y < horni + vyska) {
                vaha = {Zasah::Druh::Hrana, v.GetCislo(), w.GetCislo()};
            }
        }
    });
    return vaha;
}
