#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class THvezda;
class Vrcholy;

// The graph as the writer of its text file walks it (graph/Soubor.cpp): the vertices in the
// file's order with their file numbers, and each vertex's halves in the order of its list. Kept
// apart from the format because it is built for speed on large graphs; the format reads as if it
// visited every vertex and every half itself, and a reader of the format may skip this file.

// The vertices in the file's order, ascending graph numbers, with the renumbering: file numbers 0
// to V - 1 in that order. What it keeps follows the vertices, not the span of their numbers: a
// table by graph number only while the numbers have few gaps, otherwise the graph numbers in
// order, searched; none at all when there is no gap.
class PoradiSouboru {
public:
    explicit PoradiSouboru(const THvezda& graf);

    // The vertices by file number.
    const std::vector<const Vrcholy*>& GetVrcholy() const { return PodleSouboru; }
    // H: the length of all the vertices' lists together.
    std::int32_t GetPolovin() const { return Polovin; }

    // The file number of the vertex with graph number n.
    // \pre n is the number of a vertex of the graph.
    std::int32_t VSouboru(std::int32_t n) const {
        switch (Prevod_) {
        case Prevod::Stejne:
            return n;
        case Prevod::Tabulkou:
            return Cisla[static_cast<std::size_t>(n)];
        case Prevod::Hledanim:
            break;
        }
        return static_cast<std::int32_t>(std::lower_bound(Cisla.begin(), Cisla.end(), n) -
                                         Cisla.begin());
    }

private:
    // Stejne: the numbers have no gap and are the file numbers. Tabulkou: Cisla holds the file
    // number of each graph number (-1 for a number without a vertex). Hledanim: Cisla holds the
    // graph numbers by file number.
    enum class Prevod { Stejne, Tabulkou, Hledanim };

    std::vector<const Vrcholy*> PodleSouboru;
    Prevod Prevod_ = Prevod::Stejne;
    std::vector<std::int32_t> Cisla;
    std::int32_t Polovin = 0;
};

// The halves of the vertices in the file's order, each vertex's in the order of its list, as the
// edge lines need them: the graph number of the other end and the weight. They are gathered a
// block of vertices at a time, before any of their lines is written (PoradiSouboru.cpp says why).
class PolovinyVPoradi {
public:
    struct Polovina {
        std::int32_t cil;
        double vaha;
    };

    // \pre vrcholy outlives this object and the graph does not change meanwhile.
    explicit PolovinyVPoradi(const std::vector<const Vrcholy*>& vrcholy) : Vrcholy_(vrcholy) {}

    // The halves of the next vertex: of file number 0 at the first call, then 1, 2, and so on.
    // \pre called no more times than there are vertices.
    std::span<const Polovina> Dalsiho();

private:
    void Sber(std::size_t od, std::size_t po);

    const std::vector<const Vrcholy*>& Vrcholy_;
    std::size_t Dalsi = 0;   // the file number of the vertex Dalsiho gives next
    std::size_t OdBloku = 0; // the file number of the block's first vertex
    std::vector<Polovina> Vsechny;
    std::vector<const Vrcholy*> Cile;
    std::vector<std::size_t> Zacatky; // where each vertex's halves begin, and one past the last
    std::vector<std::size_t> Konce;   // where each vertex's halves end
};
