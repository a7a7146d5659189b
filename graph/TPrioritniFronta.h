#pragma once

#include "containers/PrioritniFronta.h"
#include "graph/Vrcholy.h"

#include <cstdint>
#include <vector>

struct Vystup;

// The queue of a run of the algorithm: vertices by tentative distance. It keeps every queued
// vertex's Pozice equal to its slot, so a lowered distance is sifted up in place. It refers to
// the graph's vertices and never owns them.
//
// Two ways in, with the same results, notices and listing:
//
// - The engine's: Vloz(w, d) and Sniz(w, d) give a vertex its distance and tell the queue in one
//   call. The queue keeps each slot's distance beside the slot and compares those instead of
//   reading a vertex per comparison (in a large queue a cache miss each). Nothing watches the
//   vertices: while the queue holds the distances, a queued vertex's distance changes only
//   through Sniz.
// - The heap's own: Vloz(e), ProbublejNahoru(index), and whatever a caller does through an
//   L_Halda&, go through the three virtual callbacks below, which read the vertices' own
//   distances whatever the caller did to them in between. Vloz(e), ProbublejNahoru and every
//   notice fired on this way end the queue's holding the distances: from then on every
//   operation, OdeberMin and the engine's two included (which then set the distance and take
//   the heap's way), compares the vertices' distances. A class derived from this one that
//   overrides the callbacks sees them called on this way only.
//
// OdeberMin and Vypis take whichever way the queue is on; PoradiVypisu compares the vertices'
// distances, which are the kept ones while the queue holds them.
class TPrioritniFronta : public L_Halda {
public:
    explicit TPrioritniFronta(Vystup& vystup);

    void Prohozeno(Predek* x, Predek* y) override;
    void NastavPozici(Predek* e, std::int32_t index) override;
    bool JeMensi(const Predek* a, const Predek* b) const override;

    // Gives w the distance d and queues it.
    // \pre w is not in this queue.
    void Vloz(Vrcholy* w, double d);
    // Lowers the distance of the queued w to d and sifts w up from its slot.
    // \pre w is in this queue at its Pozice, and d is not greater than w's distance.
    void Sniz(Vrcholy* w, double d);

    // The heap's own insertion and sift, for a caller that sets the distances itself.
    void Vloz(Predek* e);
    void ProbublejNahoru(std::int32_t index);
    // The vertex of least distance, or nullptr when the queue is empty.
    Vrcholy* OdeberMin();

    // A hint: an edge half of the vertex that OdeberMin gives next is fetched ahead (see
    // Vrcholy::PredpripravHranu).
    void PredpripravDalsi(int kolikata) const;

    // Lists the queue into Memo2 in the order removals give it, by draining and refilling it:
    // afterwards every vertex's Pozice is its place in the listing.
    void Vypis();

    // The queued vertices in the order Vypis would list them, without touching the queue.
    std::vector<const Vrcholy*> PoradiVypisu() const;

private:
    struct PodleKlicu;
    // Whether w is the vertex of the slot its Pozice names.
    bool JeNaPozici(const Vrcholy& w) const;

    Vystup& Vystup_;
    // Whether the queue holds the distances: every queued vertex came in through Vloz(w, d) and
    // the heap's own operations have not run.
    bool DrziKlice = true;
    // While it does, the distance of each slot's vertex, for the first GetPocet() slots; at
    // least as many as there are slots.
    std::vector<double> Klice;
};
