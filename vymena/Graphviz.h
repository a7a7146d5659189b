#pragma once

// Graphviz behind one door. Its libraries keep global state (the parser, its error handler, the
// layout plugins), so every use goes through here, one at a time.
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

struct Agraph_s;

// Parses the first graph of a DOT text with Graphviz's own parser and hands it to zpracuj while
// it exists. The parse stops early, and fails, once the file describes more than NejviceVrcholu
// vertices or NejviceHran edges or makes the parser take more memory than such a graph needs.
// Throws ChybaVymeny for a text the parser refuses, with the line it names; gives the number of
// further graphs that followed the first.
std::size_t CtiGraphvizem(std::string_view text, const std::function<void(Agraph_s*)>& zpracuj);

// An edge for the layout: its ends and the length it should have, in inches.
struct HranaRozmisteni {
    std::size_t A;
    std::size_t B;
    double Delka;
};

// Positions for n vertices joined by hrany from Graphviz's neato (stress majorisation) started
// from the random positions of semeno, in points with y up; nullopt when Graphviz could not lay
// them out. Graphviz joins the edges of one pair into one.
std::optional<std::vector<std::pair<double, double>>>
PolohyNeato(std::size_t n, const std::vector<HranaRozmisteni>& hrany, int semeno);
