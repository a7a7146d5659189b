#pragma once

// Helpers for the tests of the exchange with other tools.
#include "graph/Hrany.h"
#include "graph/THvezda.h"
#include "graph/Vrcholy.h"
#include "support/Invarianty.h"
#include "support/ZaznamPlatna.h"
#include "vymena/ObsahGrafu.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// Everything a graph holds of its vertices and halves, by position in number order instead of
// by number: two graphs with equal Podrobne behave alike in every drawing, run and file.
struct PolovinaGrafu {
    std::size_t Cil;
    std::uint64_t Ohodnoceni; // the bits, so that -0 and 0 differ
    bool Aktivni;

    bool operator==(const PolovinaGrafu&) const = default;
};

struct VrcholGrafu {
    std::int32_t X;
    std::int32_t Y;
    std::string Nazev;
    bool Aktivni;
    std::vector<PolovinaGrafu> Poloviny; // newest first

    bool operator==(const VrcholGrafu&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const VrcholGrafu& v) {
    out << "{" << v.X << "," << v.Y << " \"" << v.Nazev << "\" " << (v.Aktivni ? "on" : "off")
        << " [";
    for (const PolovinaGrafu& p : v.Poloviny) {
        out << " " << p.Cil << ":" << std::bit_cast<double>(p.Ohodnoceni) << (p.Aktivni ? "" : "x");
    }
    return out << " ]}";
}

inline std::vector<VrcholGrafu> Podrobne(const THvezda& graf) {
    std::vector<std::int32_t> cisla;
    graf.ProKazdyVrchol([&cisla](const Vrcholy& v) { cisla.push_back(v.GetCislo()); });
    const auto pozice = [&cisla](std::int32_t n) {
        return static_cast<std::size_t>(std::lower_bound(cisla.begin(), cisla.end(), n) -
                                        cisla.begin());
    };
    std::vector<VrcholGrafu> vysledek;
    graf.ProKazdyVrchol([&](const Vrcholy& v) {
        VrcholGrafu vrchol{0, 0, v.GetNazev(), v.GetAktivni(), {}};
        v.GetSouradnice(vrchol.X, vrchol.Y);
        for (const Hrany* h = v.PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
            vrchol.Poloviny.push_back({pozice(h->GetCilVrchol()->GetCislo()),
                                       std::bit_cast<std::uint64_t>(h->GetOhodnoceni()),
                                       h->GetAktivni()});
        }
        vysledek.push_back(std::move(vrchol));
    });
    return vysledek;
}

// A new graph made from a description, checked for consistency.
inline std::unique_ptr<THvezda> Graf(const ObsahGrafu& obsah, Vystup& vystup) {
    auto graf = NovyGraf(obsah, vystup);
    EXPECT_EQ(ZkontrolujHvezdu(*graf), "");
    return graf;
}

// Adds an edge as the edge dialog does: the second end's number first.
inline void Spoj(THvezda& graf, std::int32_t v1, std::int32_t v2, double ohodnoceni) {
    graf.Spoj(v2, v1, std::make_unique<Hrany>(ohodnoceni), std::make_unique<Hrany>(ohodnoceni));
}

inline void Vrchol(THvezda& graf, std::int32_t x, std::int32_t y, const std::string& nazev) {
    graf.PridejVrchol(std::make_unique<Vrcholy>(x, y, nazev));
}

inline std::ostream& operator<<(std::ostream& out, const ObsahGrafu& obsah) {
    out << "{";
    for (const ObsahGrafu::Vrchol& v : obsah.Vrcholy) {
        out << " (" << v.X << "," << v.Y << " \"" << v.Nazev << "\"" << (v.Aktivni ? "" : " off")
            << ")";
    }
    out << " |";
    for (const ObsahGrafu::Hrana& h : obsah.Hrany) {
        out << " " << h.A << "-" << h.B << ":" << h.Ohodnoceni << (h.Aktivni ? "" : " off");
    }
    return out << " }";
}
