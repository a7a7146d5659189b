#pragma once

#include <cstdint>
#include <span>

// One vertex of a step run's state: its number with the distance and predecessor it has there.
struct VrcholStavu {
    std::int32_t Cislo = -1;
    double Ohodnoceni = 0.0;
    std::int32_t Predchudce = -1;

    bool operator==(const VrcholStavu&) const = default;
};

// The state a step run ("Po Krocích" and ">>": a step, then the queue listed) is in after some
// step: the vertices made final so far, in the order they became final, and the queue in the
// order its listing left it. Every other vertex is not reached. THvezda::DijkstraObnov puts a
// run back into it.
struct StavBehu {
    std::span<const VrcholStavu> Konecne;
    std::span<const VrcholStavu> Fronta;
};
