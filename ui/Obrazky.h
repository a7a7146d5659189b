#pragma once

#include "graph/THvezda.h"

#include <QFont>
#include <cstdint>
#include <string>

class QtPlocha;

// Pictures of the graph, made in memory: the safe writer then puts them into their files. Each
// throws std::bad_alloc when memory does not suffice for it.

// The surface as PNG: exactly the pixels it shows, at the screen's device pixel ratio.
std::string PngPlochy(const QtPlocha& plocha);
// The surface as SVG: the drawing calls since it was last cleared that are still seen, made again
// in vectors with the surface's conventions and font.
std::string SvgPlochy(const QtPlocha& plocha);

// The worksheet of a whole run from start on a copy of graf (which is left alone), as a PDF of two
// A4 pages: the graph, the start vertex and an empty table of the run's size for the students,
// then the filled table and the graph with its shortest-path tree drawn thick. Numbers are
// written with the decimal separator oddelovac, the graph in the surface's font pismo.
// \pre graf has at most THvezda::KresliNejvyse vertices and a vertex numbered start.
std::string PracovniList(const THvezda& graf, std::int32_t start, const std::string& oddelovac,
                         const QFont& pismo);
