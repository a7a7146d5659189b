#pragma once

#include "containers/PrioritniFronta.h"
#include "graph/Vrcholy.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

struct Vystup;

// The queue of a run of the algorithm: vertices by tentative distance. It keeps every queued
// vertex's Pozice equal to its slot, so a lowered distance is sifted up in place. It refers to
// the graph's vertices and never owns them.
//
// Beside the heap's slots it keeps the distance of each slot's vertex, which its own operations
// compare instead of reading a vertex per comparison (in a large queue a cache miss each). The
// comparisons give exactly what the vertices' own distances give: before each operation the
// queue asks the vertices' change count whether any distance changed since its last operation,
// and unless the one change is that of the vertex the operation itself sifts or inserts (the
// algorithm's way), it reads every queued vertex's distance again.
class TPrioritniFronta : public L_Halda {
public:
    explicit TPrioritniFronta(Vystup& vystup);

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
    // Brings the kept distances up to date before an operation of the queue's own, which then
    // refreshes the distance of ohlaseny (the vertex it inserts or sifts; nullptr for none).
    void OverKlice(const Vrcholy* ohlaseny);
    // Makes the exchanges of slot records that the operation just run put off, in their order.
    void Proved();

    Vystup& Vystup_;
    // The distance of each slot's vertex, for the first GetPocet() slots; at least as many as
    // there are slots.
    std::vector<double> Klice;
    // Whether Klice are those of the slots: an element moved by the heap's own operations (a
    // caller that holds the queue as an L_Halda) makes them stale.
    bool KlicePlatne = true;
    // The vertices' change count when the queue last brought its distances up to date.
    std::uint64_t Videno;
    // The exchange notices of one operation of the queue's own, put off until its comparisons
    // are done: the pairs (x, y) of Prohozeno(x, y), in order. No operation exchanges more often
    // than a heap of 2^31 elements is high.
    struct Odlozene {
        std::array<std::pair<Predek*, Predek*>, 32> Dvojice;
        std::size_t Pocet = 0;
    };
    Odlozene Odlozene_;
};
