#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Where a run keeps each vertex in its tables (the predecessors, the kept path texts), so that the
// tables follow the count of vertices, not the highest number: one vertex numbered 100,000,000
// must not cost a run a table of a hundred million entries. While the numbers have few gaps (the
// counter at most twice the count of vertices, and a little), a vertex's slot is its number, found
// at once; otherwise it is the rank of its number among the vertices' numbers, found by a binary
// search in those numbers, kept in ascending order.
class MistaBehu {
public:
    // Takes the slots of the vertices graf has now; they hold until its vertices change, which
    // discards the run.
    template <class Graf>
    void Urci(const Graf& graf) {
        const std::int64_t pocet = graf.GetPocetVrcholu();
        Cisla.clear();
        PodleCisla = graf.GetCitac() <= 2 * pocet + 64;
        if (PodleCisla) {
            Pocet_ = static_cast<std::size_t>(graf.GetCitac());
            Cisla.shrink_to_fit();
            return;
        }
        Cisla.reserve(static_cast<std::size_t>(pocet));
        graf.ProKazdyVrchol([this](const auto& v) { Cisla.push_back(v.GetCislo()); });
        Pocet_ = Cisla.size();
    }

    // How many slots a table of the run needs.
    std::size_t Pocet() const { return Pocet_; }

    // The slot of the vertex numbered cislo. \pre cislo is the number of a vertex of the graph.
    std::size_t operator()(std::int32_t cislo) const {
        if (PodleCisla) {
            return static_cast<std::size_t>(cislo);
        }
        return static_cast<std::size_t>(std::lower_bound(Cisla.begin(), Cisla.end(), cislo) -
                                        Cisla.begin());
    }

private:
    bool PodleCisla = true;
    std::size_t Pocet_ = 0;
    std::vector<std::int32_t> Cisla; // ascending; empty while the slot is the number
};
