#pragma once

#include "vymena/ObsahGrafu.h"

#include <string>

class THvezda;

// Graphs for other tools, readable again by the import to the same graph: the same vertices in
// the same order with their names, coordinates and flags, the same edges in the order that makes
// the same incidence lists (ObsahZGrafu), weights exact to the last bit. Invalidated vertices and
// edges carry the attribute dijkstra_zneplatneno (and Graphviz's colour red), and the graph the
// attribute dijkstra_format, by which the import knows that the coordinates are the surface's
// pixels and the labels the names as they are.

// DOT: node i for vertex i with label and pos (x, -y in points, so that Graphviz shows what the
// surface shows), edges with weight and label.
std::string ZapisDot(const ObsahGrafu& obsah);
std::string ZapisDot(const THvezda& graf);

// GraphML with keys named label, x, y and weight, and yEd's graphics of the same. Throws
// ChybaVymeny for a name with a control character other than a tab, which XML cannot hold.
std::string ZapisGraphMl(const ObsahGrafu& obsah);
std::string ZapisGraphMl(const THvezda& graf);
