// Placing vertices on the surface: neato's layout, scaled into the surface's margins.

#include "vymena/Rozmisteni.h"

#include "graph/THvezda.h"
#include "graph/Vrcholy.h"
#include "vymena/Graphviz.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::vector<Souradnice> DoPlochy(const std::vector<std::pair<double, double>>& body) {
    std::vector<Souradnice> vysledek;
    if (body.empty()) {
        return vysledek;
    }
    double minX = body[0].first;
    double maxX = minX;
    double minY = body[0].second;
    double maxY = minY;
    for (const auto& [x, y] : body) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const double sirka = SirkaPlochy - OkrajVlevo - OkrajVpravo;
    const double vyska = VyskaPlochy - OkrajNahore - OkrajDole;
    const double dx = maxX - minX;
    const double dy = maxY - minY;
    double meritko = 0;
    if (dx > 0 && dy > 0) {
        meritko = std::min(sirka / dx, vyska / dy);
    } else if (dx > 0) {
        meritko = sirka / dx;
    } else if (dy > 0) {
        meritko = vyska / dy;
    }
    const double odX = OkrajVlevo + (sirka - dx * meritko) / 2;
    const double odY = OkrajNahore + (vyska - dy * meritko) / 2;
    for (const auto& [x, y] : body) {
        vysledek.push_back({static_cast<std::int32_t>(std::lround(odX + (x - minX) * meritko)),
                            static_cast<std::int32_t>(std::lround(odY + (y - minY) * meritko))});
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
    std::vector<std::pair<std::size_t, std::size_t>> hrany;
    for (const ObsahGrafu::Hrana& h : obsah.Hrany) {
        hrany.emplace_back(h.A, h.B);
    }
    std::optional<std::vector<std::pair<double, double>>> polohy = PolohyNeato(n, hrany);
    if (!polohy) {
        return DoPlochy(NaKruhu(n));
    }
    for (auto& [x, y] : *polohy) {
        y = -y; // Graphviz counts y upwards, the surface downwards
    }
    return DoPlochy(*polohy);
}

std::vector<std::pair<std::int32_t, Souradnice>> Rozmisteni(const THvezda& graf) {
    std::vector<std::pair<std::int32_t, Souradnice>> vysledek;
    if (graf.GetPocetVrcholu() > THvezda::KresliNejvyse) {
        return vysledek;
    }
    const ObsahGrafu obsah = ObsahZGrafu(graf);
    const std::vector<Souradnice> polohy = Rozmisteni(obsah);
    std::size_t i = 0;
    graf.ProKazdyVrchol([&](const Vrcholy& v) { vysledek.emplace_back(v.GetCislo(), polohy[i++]); });
    return vysledek;
}
