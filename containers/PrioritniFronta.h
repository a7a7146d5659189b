#pragma once

#include "containers/Prapredek.h"

#include <cassert>
#include <cstdint>
#include <type_traits>
#include <utility>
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

protected:
    // The element of slot 0, the one OdeberMin gives next, or nullptr for an empty heap.
    const Predek* GetVrsek() const { return Pocet > 0 ? Pole[0] : nullptr; }
    // The element of slot index. \pre 0 <= index < GetPocet().
    Predek* GetPrvek(std::int32_t index) const { return Slot(index); }

    // The heap's algorithms, written once for any set of callbacks C: the public operations pass
    // this class's own virtual ones, and a derived class that knows its element type may pass its
    // own, called directly, as long as each operation ends having done exactly what its virtual
    // ones would have done, in the same order. C's callbacks name slots of the array pole, so
    // that a derived class may keep something of its own beside each slot: Mensi(pole, i, j) is
    // JeMensi(pole[i], pole[j]); Ulozeno(pole, i) is NastavPozici(pole[i], i); Prohozeno(pole, i,
    // j), after slots i and j exchanged their elements, is Prohozeno(pole[i], pole[j]). The
    // callbacks fire in the same order whichever set is passed. Predem(i, pocet) is only a hint,
    // given as the sift down reaches slot i of the first pocet: what is compared below it will be
    // read soon (a callback set that keeps keys beside the slots may fetch them ahead).
    // C::Usporadani says whether Mensi only compares, by a strict weak order, and may be asked
    // less: the sift down then compares the two children and the winner with slot i, two
    // comparisons a level where the virtual ones, whose every call a derived class sees, may take
    // three. The slots end as they would.
    template <class C>
    void VlozPodle(Predek* e, C c);
    template <class C>
    Predek* OdeberMinPodle(C c);
    template <class C>
    void ProbublejNahoruPodle(std::int32_t index, C c);

private:
    // This class's own callbacks, through the virtual calls: with the notices for the heap's own
    // operations, without them for the removal run on a copy of the slots (PoradiOdebirani),
    // which leaves the heap as it is.
    template <bool Oznamit>
    struct Virtualne {
        std::conditional_t<Oznamit, L_Halda, const L_Halda>& Halda;
        bool Mensi(Predek* const* pole, std::int64_t i, std::int64_t j) const {
            return Halda.JeMensi(pole[i], pole[j]);
        }
        void Ulozeno(Predek* const* pole, std::int32_t i) const requires Oznamit {
            Halda.NastavPozici(pole[i], i);
        }
        void Prohozeno(Predek* const* pole, std::int64_t i, std::int64_t j) const {
            if constexpr (Oznamit) {
                Halda.Prohozeno(pole[i], pole[j]);
            }
        }
        void Predem(std::int64_t /*i*/, std::int32_t /*pocet*/) const {}
        static constexpr bool Usporadani = false;
    };
    Virtualne<true> Vlastni() { return {*this}; }

    Predek* Slot(std::int32_t index) const { return Pole[static_cast<std::size_t>(index)]; }

    // Stores e in a slot and announces it: the only way an element enters a slot other than by
    // an exchange.
    template <class C>
    void UlozPodle(std::int32_t index, Predek* e, C c) {
        Pole[static_cast<std::size_t>(index)] = e;
        c.Ulozeno(Pole.data(), index);
    }

    template <class C>
    void ProhodPodle(std::int32_t i, std::int32_t j, C c) {
        std::swap(Pole[static_cast<std::size_t>(i)], Pole[static_cast<std::size_t>(j)]);
        c.Prohozeno(Pole.data(), i, j);
    }

    // Sifts the element of slot 0 down among the first `pocet` slots of `pole`: of two children
    // the left one wins only when it strictly precedes the right. OdeberMin runs it on the heap's
    // own slots, PoradiOdebirani on a copy with callbacks that give no notice.
    template <class C>
    static void ProsejDolu(Predek** pole, std::int32_t pocet, C c);

    std::int32_t Pocet = 0;
    std::vector<Predek*> Pole;
};

template <class C>
void L_Halda::VlozPodle(Predek* e, C c) {
    if (Pocet == 0) {
        Pocet = 1;
        UlozPodle(0, e, c);
        return;
    }
    if (Pocet > GetDelka() - 1) {
        // Full: the new length is the highest index plus 100.
        Pole.resize(Pole.size() + PocatecniDelka - 1, nullptr);
    }
    const std::int32_t i = Pocet;
    UlozPodle(i, e, c);
    ++Pocet;
    ProbublejNahoruPodle(i, c);
}

template <class C>
void L_Halda::ProbublejNahoruPodle(std::int32_t index, C c) {
    assert(index >= 0 && index < Pocet);
    std::int32_t i = index;
    while (i > 0) {
        const std::int32_t p = (i - 1) / 2;
        if (!c.Mensi(Pole.data(), i, p)) {
            break;
        }
        ProhodPodle(i, p, c);
        i = p;
    }
}

template <class C>
Predek* L_Halda::OdeberMinPodle(C c) {
    if (Pocet == 0) {
        return nullptr;
    }
    Predek* r = Pole[0];
    --Pocet;
    if (Pocet == 0) {
        return r;
    }
    UlozPodle(0, Slot(Pocet), c);
    if (Pocet == 1) {
        return r;
    }
    ProsejDolu(Pole.data(), Pocet, c);
    return r;
}

template <class C>
void L_Halda::ProsejDolu(Predek** pole, std::int32_t pocet, C c) {
    auto prohod = [pole, &c](std::int32_t i, std::int32_t j) {
        std::swap(pole[i], pole[j]);
        c.Prohozeno(pole, i, j);
    };
    std::int32_t i = 0;
    while (true) {
        c.Predem(i, pocet);
        const std::int32_t l = 2 * i + 1;
        const std::int32_t q = 2 * i + 2;
        if (q < pocet) {
            if constexpr (C::Usporadani) {
                // The child that wins, chosen without a branch: which one it is cannot be
                // foreseen, a mispredicted branch a level. When the left one precedes the right
                // but not slot i, the right one cannot precede slot i either.
                const std::int32_t m = q - static_cast<std::int32_t>(c.Mensi(pole, l, q));
                if (!c.Mensi(pole, m, i)) {
                    break;
                }
                prohod(i, m);
                i = m;
            } else if (c.Mensi(pole, l, q) && c.Mensi(pole, l, i)) {
                prohod(i, l);
                i = l;
            } else if (c.Mensi(pole, q, i)) {
                prohod(i, q);
                i = q;
            } else {
                break;
            }
        } else if (l < pocet) {
            if (c.Mensi(pole, l, i)) {
                prohod(i, l);
                i = l;
            } else {
                break;
            }
        } else {
            break;
        }
    }
}
