#pragma once

#include <cstdint>
#include <vector>

class THvezda;
class Vrcholy;

// What the final vertex's step did with one half of its edge list.
enum class VysledekHrany : std::uint8_t {
    Nastaveno,     // the neighbour had no distance: it gets the candidate and joins the queue
    Snizeno,       // the candidate is less than the neighbour's distance, which it replaces
    Nezmeneno,     // the candidate is not less: nothing changes
    KonecnySoused, // the neighbour is final (the vertex itself, over a self-loop), not looked at
    Zneplatnena,   // the edge is invalidated, not looked at
};

// One edge half walked by a step, in the order of the final vertex's list (newest first).
struct UvolneniHrany {
    std::int32_t Od = -1;      // the final vertex
    std::int32_t Soused = -1;  // the vertex at the half's other end
    double Ohodnoceni = 0.0;   // the edge's weight
    double VzdalenostOd = 0.0; // the final vertex's distance
    // The neighbour's distance before this half was walked (NEKONECNO when it had none), and
    // whether it had one: it was queued or final.
    double Predtim = 0.0;
    bool Dosazen = false;
    // The final vertex's distance plus the weight, formed as the engine forms it (in long double,
    // compared unrounded), and the double the neighbour gets when the half changes it.
    long double Kandidat = 0.0L;
    double Ulozeny = 0.0;
    VysledekHrany Vysledek = VysledekHrany::Nezmeneno;

    bool operator==(const UvolneniHrany&) const = default;
};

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
    // Every half of the final vertex's edge list as the step walked it; none in the step of
    // DijkstraKCili that finds its target, which walks none.
    std::vector<UvolneniHrany> Uvolneni;
};

// Hears of the runs of the algorithm on the graph it is attached to (THvezda::SetPozorovatel):
// once DijkstraStart is done and after every step of DijkstraKrok and DijkstraKCili. It only
// looks; it must not change the graph or its queue. Without an observer the engine does nothing
// more than test one pointer per step, and walks the edges as it would without reports.
class PozorovatelBehu {
public:
    // Graphs up to this many vertices are reported in detail.
    static constexpr std::int32_t PodrobneNejvyse = 60;

    virtual ~PozorovatelBehu() = default;

    // The vertices are reset and the start vertex (nullptr when start names none) is queued.
    virtual void PoStartu(const THvezda& graf, const Vrcholy* start, bool podrobne) = 0;
    virtual void PoKroku(const THvezda& graf, const KrokBehu& krok) = 0;
};
