// Placing vertices on the surface: neato's layout, scaled into the surface's margins.

#include "vymena/Rozmisteni.h"

#include "graph/THvezda.h"
#include "graph/Vrcholy.h"
#include "vymena/Graphviz.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double SirkaVOkrajich = SirkaPlochy - OkrajVlevo - OkrajVpravo;
constexpr double VyskaVOkrajich = VyskaPlochy - OkrajNahore - OkrajDole;

// The box round some points.
struct Rozsah {
    double MinX;
    double MaxX;
    double MinY;
    double MaxY;
};

Rozsah RozsahBodu(const std::vector<std::pair<double, double>>& body) {
    Rozsah r{body[0].first, body[0].first, body[0].second, body[0].second};
    for (const auto& [x, y] : body) {
        r.MinX = std::min(r.MinX, x);
        r.MaxX = std::max(r.MaxX, x);
        r.MinY = std::min(r.MinY, y);
        r.MaxY = std::max(r.MaxY, y);
    }
    return r;
}

// How much the box is enlarged to fit the surface's margins; 0 for a box of one point.
double Meritko(const Rozsah& r) {
    const double dx = r.MaxX - r.MinX;
    const double dy = r.MaxY - r.MinY;
    if (dx > 0 && dy > 0) {
        return std::min(SirkaVOkrajich / dx, VyskaVOkrajich / dy);
    }
    return dx > 0 ? SirkaVOkrajich / dx : dy > 0 ? VyskaVOkrajich / dy : 0;
}

} // namespace

std::vector<Souradnice> DoPlochy(const std::vector<std::pair<double, double>>& body) {
    std::vector<Souradnice> vysledek;
    if (body.empty()) {
        return vysledek;
    }
    const Rozsah r = RozsahBodu(body);
    const double meritko = Meritko(r);
    const double odX = OkrajVlevo + (SirkaVOkrajich - (r.MaxX - r.MinX) * meritko) / 2;
    const double odY = OkrajNahore + (VyskaVOkrajich - (r.MaxY - r.MinY) * meritko) / 2;
    for (const auto& [x, y] : body) {
        vysledek.push_back({static_cast<std::int32_t>(std::lround(odX + (x - r.MinX) * meritko)),
                            static_cast<std::int32_t>(std::lround(odY + (y - r.MinY) * meritko))});
    }
    return vysledek;
}

std::vector<Souradnice> Mrizka(std::size_t n) {
    const auto sloupcu = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(n))));
    std::vector<std::pair<double, double>> body;
    body.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        body.emplace_back(static_cast<double>(i % sloupcu), static_cast<double>(i / sloupcu));
    }
    return DoPlochy(body);
}

namespace {

constexpr double DelkaHrany = 1.0; // inches: 72 points

// How many edges apart two vertices of n may stand at most.
double NejdalHran(std::size_t n) {
    return std::sqrt(static_cast<double>(n)) + 2;
}

// How many random starts a layout tries at most.
constexpr int Pokusu = 8;

// What a reader needs on the surface, in pixels: circles this far apart (two radii and a
// weight's width), an edge this far from a circle's centre that is not its end, a weight (at the
// middle of its edge) this far from every centre and from the middle of every distance label.
constexpr double Odstup = 56;
constexpr double OdstupHrany = 20;
constexpr double OdstupVahy = 24;

double Vzdalenost(Souradnice a, double x, double y) {
    return std::hypot(a.X - x, a.Y - y);
}

// The distance of point p from the segment a b.
double OdUsecky(Souradnice p, Souradnice a, Souradnice b) {
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double delka2 = dx * dx + dy * dy;
    double t = delka2 == 0 ? 0 : ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / delka2;
    t = std::clamp(t, 0.0, 1.0);
    return Vzdalenost(p, a.X + t * dx, a.Y + t * dy);
}

// How badly a placement reads: the squares of what every pair of circles, every edge and every
// weight lacks of its room. 0 when nothing lacks any.
double Vada(const std::vector<Souradnice>& p, const ObsahGrafu& obsah) {
    const auto chybi = [](double odstup, double vzdalenost) {
        return vzdalenost < odstup ? (odstup - vzdalenost) * (odstup - vzdalenost) : 0.0;
    };
    double vada = 0;
    for (std::size_t a = 0; a < p.size(); ++a) {
        for (std::size_t b = a + 1; b < p.size(); ++b) {
            vada += chybi(Odstup, Vzdalenost(p[a], p[b].X, p[b].Y));
        }
    }
    for (const ObsahGrafu::Hrana& h : obsah.Hrany) {
        if (h.A == h.B) {
            continue;
        }
        const double mx = (p[h.A].X + p[h.B].X) / 2.0;
        const double my = (p[h.A].Y + p[h.B].Y) / 2.0;
        for (std::size_t v = 0; v < p.size(); ++v) {
            vada += chybi(OdstupVahy, Vzdalenost(p[v], mx, my));
            // A run writes distances above a vertex and to its right.
            vada += chybi(OdstupVahy, Vzdalenost({p[v].X + 25, p[v].Y - 14}, mx, my));
            if (v != h.A && v != h.B) {
                vada += chybi(OdstupHrany, OdUsecky(p[v], p[h.A], p[h.B]));
            }
        }
    }
    return vada;
}

// A layout means the same turned any way: it is turned (in steps of 5 degrees) so that it comes
// out largest on the surface, which leaves the most room between its circles.
std::vector<std::pair<double, double>>
NejvetsiNaPlose(std::vector<std::pair<double, double>> body) {
    std::vector<std::pair<double, double>> nejlepsi = body;
    double nejvetsi = Meritko(RozsahBodu(body));
    for (int stupnu = 5; stupnu < 180; stupnu += 5) {
        const double uhel = stupnu * std::numbers::pi / 180;
        const double c = std::cos(uhel);
        const double s = std::sin(uhel);
        std::vector<std::pair<double, double>> otocene;
        for (const auto& [x, y] : body) {
            otocene.emplace_back(c * x - s * y, s * x + c * y);
        }
        if (const double meritko = Meritko(RozsahBodu(otocene)); meritko > nejvetsi * 1.000001) {
            nejvetsi = meritko;
            nejlepsi = std::move(otocene);
        }
    }
    return nejlepsi;
}

// The vertices on a circle, in their order: what a layout falls back to.
std::vector<std::pair<double, double>> NaKruhu(std::size_t n) {
    std::vector<std::pair<double, double>> body;
    for (std::size_t i = 0; i < n; ++i) {
        const double uhel = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n);
        body.emplace_back(std::sin(uhel), -std::cos(uhel));
    }
    return body;
}

} // namespace

std::vector<Souradnice> Rozmisteni(const ObsahGrafu& obsah) {
    const std::size_t n = obsah.Vrcholy.size();
    if (n > static_cast<std::size_t>(THvezda::KresliNejvyse)) {
        return {};
    }
    if (n < 2) {
        return DoPlochy(std::vector<std::pair<double, double>>(n, {0.0, 0.0}));
    }
    // Every edge of one length; and every other pair of vertices joined by a longer edge that
    // Graphviz does not draw, so that no two vertices should lie further apart than that: a long
    // path folds, separate parts stand side by side, and the graph fills the surface's square
    // instead of a thin strip of it. (One edge a pair: Graphviz joins the edges of a pair.)
    std::vector<std::vector<bool>> spojene(n, std::vector<bool>(n, false));
    for (const ObsahGrafu::Hrana& h : obsah.Hrany) {
        spojene[h.A][h.B] = spojene[h.B][h.A] = true;
    }
    std::vector<HranaRozmisteni> hrany;
    for (std::size_t a = 0; a < n; ++a) {
        for (std::size_t b = a + 1; b < n; ++b) {
            hrany.push_back({a, b, spojene[a][b] ? DelkaHrany : DelkaHrany * NejdalHran(n)});
        }
    }
    // Stress has local minima: the layout is made from a few random starts, and the one that
    // reads best on the surface is kept (the first of equals, so the result stays the same).
    std::vector<Souradnice> nejlepsi;
    double nejmensiVada = 0;
    for (int semeno = 1; semeno <= Pokusu; ++semeno) {
        std::optional<std::vector<std::pair<double, double>>> polohy =
            PolohyNeato(n, hrany, semeno);
        if (!polohy) {
            break;
        }
        for (auto& [x, y] : *polohy) {
            y = -y; // Graphviz counts y upwards, the surface downwards
        }
        std::vector<Souradnice> naPlose = DoPlochy(NejvetsiNaPlose(*polohy));
        const double vada = Vada(naPlose, obsah);
        if (nejlepsi.empty() || vada < nejmensiVada) {
            nejlepsi = std::move(naPlose);
            nejmensiVada = vada;
        }
        if (nejmensiVada == 0) {
            break;
        }
    }
    return nejlepsi.empty() ? DoPlochy(NaKruhu(n)) : nejlepsi;
}

std::vector<std::pair<std::int32_t, Souradnice>> Rozmisteni(const THvezda& graf) {
    std::vector<std::pair<std::int32_t, Souradnice>> vysledek;
    if (graf.GetPocetVrcholu() > THvezda::KresliNejvyse) {
        return vysledek;
    }
    const ObsahGrafu obsah = ObsahZGrafu(graf);
    const std::vector<Souradnice> polohy = Rozmisteni(obsah);
    std::size_t i = 0;
    graf.ProKazdyVrchol(
        [&](const Vrcholy& v) { vysledek.emplace_back(v.GetCislo(), polohy[i++]); });
    return vysledek;
}
