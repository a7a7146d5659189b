#pragma once

#include "vymena/ObsahGrafu.h"

#include <cstdint>
#include <utility>
#include <vector>

class THvezda;

struct Souradnice {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    bool operator==(const Souradnice&) const = default;
};

// The surface the vertices are placed on, and the room kept free at its edges: the circles (12
// pixels round the centre, drawn up to 3 wide) stay inside, and so do the distance labels of a
// run, which stand above a vertex and to its right.
inline constexpr std::int32_t SirkaPlochy = 506;
inline constexpr std::int32_t VyskaPlochy = 535;
inline constexpr std::int32_t OkrajVlevo = 20;
inline constexpr std::int32_t OkrajNahore = 28;
inline constexpr std::int32_t OkrajVpravo = 56;
inline constexpr std::int32_t OkrajDole = 20;

// New coordinates for the vertices of obsah, in its order, from Graphviz's neato (stress
// majorisation): inside the surface, the circles apart and the edges long enough for their
// weights. Empty for a graph of more than THvezda::KresliNejvyse vertices, which is not drawn;
// where Graphviz cannot lay the graph out, the vertices stand on a circle.
std::vector<Souradnice> Rozmisteni(const ObsahGrafu& obsah);

// The same for the vertices of a graph: its vertex numbers with their new coordinates, in
// ascending order. Nothing of the graph changes.
std::vector<std::pair<std::int32_t, Souradnice>> Rozmisteni(const THvezda& graf);

// Points (x to the right, y down) scaled alike in both directions and moved into the surface
// within its margins, as large as they fit and centred; all of them on one spot go to the
// middle.
std::vector<Souradnice> DoPlochy(const std::vector<std::pair<double, double>>& body);

// n places in rows over the surface within its margins, for vertices that have none and are
// too many to be laid out.
std::vector<Souradnice> Mrizka(std::size_t n);
