#pragma once

#include "graph/THvezda.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Small helpers for tests that build graphs by hand and look at their edges. The window for
// such a graph is ZaznamOkna (support/ZaznamPlatna.h).

// Adds `pocet` vertices named "V<number>", laid out on a grid; gives the first new number.
inline std::int32_t PridejVrcholy(THvezda& graf, std::int32_t pocet) {
    const std::int32_t prvni = graf.GetCitac();
    for (std::int32_t i = 0; i < pocet; ++i) {
        const std::int32_t cislo = graf.GetCitac();
        graf.PridejVrchol(std::make_unique<Vrcholy>(30 + 60 * (cislo % 8), 30 + 60 * (cislo / 8),
                                                    "V" + std::to_string(cislo)));
    }
    return prvni;
}

// Adds one edge between a and b as the editing commands do: two fresh halves of equal weight.
inline void PridejHranu(THvezda& graf, std::int32_t a, std::int32_t b, double ohodnoceni) {
    graf.Spoj(a, b, std::make_unique<Hrany>(ohodnoceni), std::make_unique<Hrany>(ohodnoceni));
}

// One edge of a compact graph description.
struct PopisHrany {
    std::int32_t a;
    std::int32_t b;
    double ohodnoceni = 1.0;
};

// Adds `vrcholu` vertices, then the edges in the order given: the last one is the newest.
inline void PostavGraf(THvezda& graf, std::int32_t vrcholu,
                       std::initializer_list<PopisHrany> hrany) {
    PridejVrcholy(graf, vrcholu);
    for (const PopisHrany& h : hrany) {
        PridejHranu(graf, h.a, h.b, h.ohodnoceni);
    }
}

// A step run as the window makes it: the queue listed after the start and after every step, for
// at most `kroku` steps. The queue is left in place, as the window leaves it after its last ">>".
inline void Krokuj(THvezda& graf, std::int32_t start,
                   std::int32_t kroku = std::numeric_limits<std::int32_t>::max()) {
    graf.DijkstraStart(start);
    graf.GetFronta()->Vypis();
    for (std::int32_t k = 0; k < kroku && !graf.GetFronta()->JePrazdna(); ++k) {
        graf.DijkstraKrok();
        graf.GetFronta()->Vypis();
    }
}

// What an edge half shows: the number of its other end, its weight and its flag.
struct Polovina {
    std::int32_t cil;
    double ohodnoceni;
    bool aktivni;

    bool operator==(const Polovina&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Polovina& p) {
    return out << "{" << p.cil << ", " << p.ohodnoceni << ", " << (p.aktivni ? "on" : "off") << "}";
}

// The halves in the list of vertex n, newest first; empty when n names no vertex.
inline std::vector<Polovina> Poloviny(const THvezda& graf, std::int32_t n) {
    std::vector<Polovina> vysledek;
    const Vrcholy* v = graf.NajdiVrchol(n);
    if (v == nullptr) {
        return vysledek;
    }
    for (const Hrany* h = v->PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
        vysledek.push_back({h->GetCilVrchol()->GetCislo(), h->GetOhodnoceni(), h->GetAktivni()});
    }
    return vysledek;
}
