#pragma once

#include <cstdint>

class THvezda;

// What lies under a point of the drawing surface, as the plain drawing of the graph shows it: a
// vertex, an edge, or nothing.
struct Zasah {
    enum class Druh { Nic, Vrchol, Hrana };

    Druh Co = Druh::Nic;
    // The vertex; for an edge its lower-numbered end, the one it is drawn from.
    std::int32_t A = -1;
    // For an edge its higher-numbered end.
    std::int32_t B = -1;

    bool operator==(const Zasah&) const = default;
};

// A point within this many pixels of an edge's line lies on the edge: the line is one pixel wide,
// and a pointer needs a little room.
inline constexpr double DosahHrany = 3.0;

// What covers the pixel (x, y) of the surface, following the geometry of the drawing:
// - a vertex covers the pixels whose centres lie in the circle of radius PolomerVrcholu (12)
//   about its centre (X, Y), that is the pixels X - 12 .. X + 11 across its middle, as the canvas
//   paints its box;
// - an edge is the line between the two centres, drawn once from its lower-numbered end; an edge
//   from a vertex to itself is not drawn and covers nothing;
// - what is drawn later lies on top: every vertex over every edge, a higher-numbered vertex over a
//   lower-numbered one. Of several edges near the point the nearest wins, and of equally near ones
//   the one drawn last.
// Nothing is found off the surface, or in a graph too large to be drawn.
Zasah NaMiste(const THvezda& graf, std::int32_t x, std::int32_t y);

// The edge whose weight covers the pixel (x, y): the plain drawing writes an edge's weight from
// MistoVahy on a box as wide and high as the surface measures its number text (TextWidth,
// TextHeight), over every earlier weight. Of weights one over another the one drawn last. Only the
// weights are looked at: a vertex drawn over one hides it (NaMiste finds the vertex first). As
// NaMiste, nothing off the surface or in a graph too large to be drawn.
Zasah NaVaze(const THvezda& graf, std::int32_t x, std::int32_t y);
