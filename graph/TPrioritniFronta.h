#pragma once

#include "containers/PrioritniFronta.h"
#include "graph/Vrcholy.h"

#include <cstdint>
#include <vector>

struct Vystup;

// The queue of a run of the algorithm: vertices by tentative distance. It keeps every queued
// vertex's Pozice equal to its slot, so a lowered distance is sifted up in place. It refers to
// the graph's vertices and never owns them.
class TPrioritniFronta : public L_Halda {
public:
    explicit TPrioritniFronta(Vystup& vystup) : Vystup_(vystup) {}

    void Prohozeno(Predek* x, Predek* y) override;
    void NastavPozici(Predek* e, std::int32_t index) override;
    bool JeMensi(const Predek* a, const Predek* b) const override;

    // The heap's operations with the three callbacks above called directly, without a virtual
    // call each, and the next level of a sift fetched ahead; the same callbacks in the same order
    // as the heap's own operations. In a class derived from this one, which may override the
    // callbacks, they are the heap's own operations.
    void Vloz(Predek* e);
    // The vertex of least distance, or nullptr when the queue is empty.
    Vrcholy* OdeberMin();
    void ProbublejNahoru(std::int32_t index);
    // A hint: an edge half of the vertex that OdeberMin gives next is fetched ahead (see
    // Vrcholy::PredpripravHranu).
    void PredpripravDalsi(int kolikata) const;

    // Lists the queue into Memo2 in the order removals give it, by draining and refilling it:
    // afterwards every vertex's Pozice is its place in the listing.
    void Vypis();

    // The queued vertices in the order Vypis would list them, without touching the queue.
    std::vector<const Vrcholy*> PoradiVypisu() const;

private:
    struct Primo;
    // Whether this object is a TPrioritniFronta itself, whose callbacks are the ones above.
    bool JePrimo() const;

    Vystup& Vystup_;
};
