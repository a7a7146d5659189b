#pragma once

#include "vymena/ObsahGrafu.h"

#include <optional>
#include <string>
#include <string_view>

// Graphs from other tools: DOT (Graphviz, networkx), GraphML (yEd, networkx and most graph
// editors) and GML (networkx, Graphviz's gv2gml).
//
// Vertices are numbered in the order the file gives them; a vertex's name is its label (DOT's
// label as Graphviz shows it, or the attribute name, where Graphviz's gml2gv puts GML's labels;
// GraphML's key named label or name, or yEd's label; GML's label, or its last name where the
// label only repeats the identifier, as Graphviz's gv2gml writes it), else its identifier. An
// edge's weight is its weight (a GraphML key named weight), else its label when that is a number;
// numbers are read as the edit boxes read them, with a full stop or with a comma as the decimal
// separator. A missing weight is 1, directed edges are taken as undirected, and a line break in a
// name becomes a space: each is said once in a note. A name the graph file cannot store (a
// character outside Windows-1250) is refused with the name and its line.
//
// Coordinates come from DOT's pos (points, y upwards), GraphML's keys named x and y or yEd's
// geometry, and GML's graphics x and y (y downwards in both), and are scaled into the surface
// (DoPlochy). Files of this program's own export keep their coordinates exactly. Where the file
// gives no coordinates for some vertex, or puts all vertices on one spot, a graph that the
// surface draws is laid out (Rozmisteni); a larger one keeps the coordinates it has and puts
// the rest in a grid, without the cost of a layout.
//
// Every failure is one ChybaVymeny whose message names the line or the element; nothing is
// made before the whole file has been read and checked.
enum class FormatVymeny { Dot, GraphMl, Gml };

// The format of a file name's extension (.dot or .gv, .graphml, .gml, in any case), or nothing.
std::optional<FormatVymeny> FormatPodleNazvu(std::string_view cesta);

// The graph of a file's bytes in the format given.
Import ImportujText(std::string_view text, FormatVymeny format);

// The graph of a file, in the format of its extension, or for another name in the format its
// first bytes show (XML is GraphML, a text that begins with a GML key and a bracket is GML,
// anything else DOT). A file that is larger than NejvetsiImport, not a regular file or cannot be
// read fails with its own message.
Import ImportujSoubor(const std::string& cesta);
