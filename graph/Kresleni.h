#pragma once

#include "graph/Vystup.h"

#include <cstdint>

class Vrcholy;

// The radius of a vertex's circle in pixels: the circle is drawn in the box from (X - r, Y - r)
// to (X + r, Y + r) about the vertex's centre (X, Y), and the mouse finds the vertex within it.
inline constexpr std::int32_t PolomerVrcholu = 12;

// Clears the whole drawing surface as every redraw of the graph begins: a black frame around the
// brush's white. A failed load leaves the surface so, with no graph to draw on it.
void VymazPlochu(Vystup& vystup);

// Where the plain drawing writes the weight of the edge between a and b: the top-left corner of its
// number text, 10 pixels left of and 7 above the middle of the line between their centres. The
// text is painted on its box of TextWidth by TextHeight of the surface from there.
void MistoVahy(const Vrcholy& a, const Vrcholy& b, std::int32_t& x, std::int32_t& y);
