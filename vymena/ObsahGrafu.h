#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class THvezda;
struct Vystup;

// A graph as other tools exchange it: what an import gives and an export writes. It holds only
// what a graph built by hand through the editing commands holds.
struct ObsahGrafu {
    struct Vrchol {
        std::string Nazev; // UTF-8
        std::int32_t X = 0;
        std::int32_t Y = 0;
        bool Aktivni = true;

        bool operator==(const Vrchol&) const = default;
    };
    // An edge between the vertices at positions A and B of Vrcholy (A == B for a loop).
    struct Hrana {
        std::size_t A = 0;
        std::size_t B = 0;
        double Ohodnoceni = 1.0;
        bool Aktivni = true;

        bool operator==(const Hrana&) const = default;
    };

    // In the order in which they become vertex numbers 0, 1, 2, ...
    std::vector<Vrchol> Vrcholy;
    // Oldest first: the order in which the edges are made.
    std::vector<Hrana> Hrany;

    bool operator==(const ObsahGrafu&) const = default;
};

// What an import makes of a file: the graph, and the notes the window shows once beside it (a
// missing weight taken as 1, directed edges taken as undirected, a layout made).
struct Import {
    ObsahGrafu Graf;
    std::vector<std::string> Poznamky; // Czech sentences
};

// A file that cannot be imported, or a graph that cannot be exported: what() is one Czech
// message that names the line (or the element) where it can.
class ChybaVymeny : public std::runtime_error {
public:
    explicit ChybaVymeny(const std::string& zprava) : std::runtime_error(zprava) {}
};

// Bounds on what an import reads, so that a file cannot exhaust memory: the file's length (that
// of the graph file, which holds what the export writes of the largest graph taken), and the
// vertices and edges it may describe. Far above the graphs the program is used with.
inline constexpr std::size_t NejvetsiImport = std::size_t{1} << 30;
inline constexpr std::size_t NejviceVrcholu = 1'000'000;
inline constexpr std::size_t NejviceHran = 2'000'000;

// The graph as the editing commands would have built it, into graf, which must be new and
// empty: PridejVrchol for every vertex in order, then for every edge Spoj of two fresh halves, as
// the edge dialog connects them; then the invalidated vertices and edges are marked, an edge as
// ZneplatniHranu marks the newest one (a loop: its first half only). Vertex number i is the
// vertex at position i. The edit commands' limits (a name the file cannot store) were checked by
// the import; nothing here can fail but the memory.
void Vytvor(THvezda& graf, const ObsahGrafu& obsah);
// The same into a new graph that draws and writes through vystup.
std::unique_ptr<THvezda> NovyGraf(const ObsahGrafu& obsah, Vystup& vystup);

// A graph as exchanged: its vertices in number order, and its edges in an order that Vytvor
// turns into the same incidence lists (every list newest first, as the graph holds it), so that
// Vytvor of the result saves byte for byte as graf does. An edge is invalidated when a half of
// it is.
ObsahGrafu ObsahZGrafu(const THvezda& graf);
