#pragma once

#include "graph/Soubor.h"
#include "graph/THvezda.h"

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

// Everything of a graph that an edit taken back must restore: the file text, and beside it what
// the file does not hold or renumbers: Citac, each vertex under its own number with its flag, and
// its list in order, each half with its target's number, its flag and its weight to the bit.
struct StavHvezdy {
    std::int32_t citac = 0;
    std::string soubor;
    std::string seznamy;

    bool operator==(const StavHvezdy&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const StavHvezdy& s) {
    return out << "Citac " << s.citac << "\n" << s.soubor << s.seznamy;
}

inline StavHvezdy StavGrafu(const THvezda& graf) {
    std::ostringstream seznamy;
    seznamy << std::hexfloat;
    graf.ProKazdyVrchol([&seznamy](const Vrcholy& v) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        v.GetSouradnice(x, y);
        seznamy << v.GetCislo() << (v.GetAktivni() ? '+' : '-') << " (" << x << ", " << y << ") ["
                << v.GetNazev() << "]:";
        for (const Hrany* h = v.PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
            seznamy << ' ' << h->GetCilVrchol()->GetCislo() << (h->GetAktivni() ? '+' : '-')
                    << h->GetOhodnoceni();
        }
        seznamy << '\n';
    });
    return {graf.GetCitac(), TextGrafu(graf), seznamy.str()};
}
