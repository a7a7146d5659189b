#pragma once

#include "containers/Prapredek.h"

#include <cstdint>
#include <vector>

// A binary min-heap of element pointers in a growable array. The order and the bookkeeping come
// from a derived class through three callbacks; with the two notices it can keep in every
// element the index of its slot, so that a decrease-key needs no search. The heap owns its
// array only, never the elements.
//
// Notices: NastavPozici(e, i) fires once when Vloz first stores e (before sifting) and once when
// OdeberMin moves the last element into slot 0 (before sifting); Prohozeno(x, y) fires after every
// exchange, x now in y's former slot and y in x's. An element taken out by OdeberMin gets none.
class L_Halda {
public:
    static constexpr std::int32_t PocatecniDelka = 100;

    L_Halda();
    L_Halda(const L_Halda&) = delete;
    L_Halda& operator=(const L_Halda&) = delete;
    virtual ~L_Halda() = default;

    // Two elements have just exchanged slots.
    virtual void Prohozeno(Predek* x, Predek* y) = 0;
    // Element e has just been stored in slot index.
    virtual void NastavPozici(Predek* e, std::int32_t index) = 0;
    // Strict order: true when a must come out before b (false for equals and for a with itself).
    virtual bool JeMensi(const Predek* a, const Predek* b) const = 0;

    bool JePrazdna() const { return Pocet == 0; }
    std::int32_t GetPocet() const { return Pocet; }
    // The length of the slot array: 100, then 199, 298, ... as it grows.
    std::int32_t GetDelka() const { return static_cast<std::int32_t>(Pole.size()); }

    void Vloz(Predek* e);
    // Takes out the element of slot 0, or gives nullptr when the heap is empty.
    Predek* OdeberMin();
    // Sifts the element of slot index up after its priority improved.
    // \pre 0 <= index < GetPocet(), and index is that element's current slot.
    void ProbublejNahoru(std::int32_t index);
    // Exchanges slots i and j, then notifies Prohozeno(Pole[i], Pole[j]).
    void Prohod(std::int32_t i, std::int32_t j);

    // The elements in the order in which OdeberMin, called until the heap is empty, would give
    // them: the same removal run on a copy of the slot array, asking JeMensi and firing no notice,
    // so ties come out as they would. The heap itself is left exactly as it is.
    std::vector<const Predek*> PoradiOdebirani() const;

private:
    void Uloz(std::int32_t index, Predek* e);

    std::int32_t Pocet = 0;
    std::vector<Predek*> Pole;
};
