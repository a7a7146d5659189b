#pragma once

#include <cstdint>
#include <vector>

class THvezda;
class Vrcholy;

// What one step of a run did, as the engine reports it to an observer.
struct KrokBehu {
    // The vertex the step made final.
    const Vrcholy* Konecny = nullptr;
    // The step was DijkstraKCili's for its target: it wrote the path and relaxed nothing.
    bool Cil = false;
    // The target a step of DijkstraKCili looks for; -1 for a step of DijkstraKrok.
    std::int32_t Hledany = -1;
    // The details below are given only for a graph of at most PozorovatelBehu::PodrobneNejvyse
    // vertices; for a larger one they stay empty, so that a step costs nothing more.
    bool Podrobne = false;
    // The vertices whose distance the step set or lowered, in the order of the final vertex's
    // edge walk, each once; their fields hold the new distance and predecessor.
    std::vector<const Vrcholy*> Zmenene;
    // The queue after the step, in the order TPrioritniFronta::Vypis would list it.
    std::vector<const Vrcholy*> Fronta;
};

// Hears of the runs of the algorithm on the graph it is attached to (THvezda::SetPozorovatel):
// once DijkstraStart is done and after every step of DijkstraKrok and DijkstraKCili. It only
// looks; it must not change the graph or its queue. Without an observer the engine does nothing
// more than test one pointer per step.
class PozorovatelBehu {
public:
    // Graphs up to this many vertices are reported in detail.
    static constexpr std::int32_t PodrobneNejvyse = 60;

    virtual ~PozorovatelBehu() = default;

    // The vertices are reset and the start vertex (nullptr when start names none) is queued.
    virtual void PoStartu(const THvezda& graf, const Vrcholy* start, bool podrobne) = 0;
    virtual void PoKroku(const THvezda& graf, const KrokBehu& krok) = 0;
    // The run was put back into the state it had after step kroku (THvezda::DijkstraObnov), right
    // after its start; the next report is the step after it.
    virtual void PoObnoveni(const THvezda& /*graf*/, std::int32_t /*kroku*/) {}
};
