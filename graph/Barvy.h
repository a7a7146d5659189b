#pragma once

#include "graph/TCanvas.h"

// The colours of the drawing, 24-bit BGR.
namespace Barva {
inline constexpr TColor Cerna = 0x000000;
inline constexpr TColor Cervena = 0x0000FF;  // invalidated elements
inline constexpr TColor Zelena = 0x008000;   // active elements, final vertices, tree edges
inline constexpr TColor Limetova = 0x00FF00; // the vertex made final by the latest step
inline constexpr TColor Modra = 0xFF0000;    // a vertex whose distance was just set or lowered
inline constexpr TColor Bila = 0xFFFFFF;
} // namespace Barva
