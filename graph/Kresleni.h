#pragma once

#include "graph/Vystup.h"

#include <cstdint>

// The radius of a vertex's circle in pixels: the circle is drawn in the box from (X - r, Y - r)
// to (X + r, Y + r) about the vertex's centre (X, Y), and the mouse finds the vertex within it.
inline constexpr std::int32_t PolomerVrcholu = 12;

// Clears the whole drawing surface as every redraw of the graph begins: a black frame around the
// brush's white. A failed load leaves the surface so, with no graph to draw on it.
void VymazPlochu(Vystup& vystup);
