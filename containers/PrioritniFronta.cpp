// The binary heap: inserting, taking the least, sifting up, and the order of removals.

#include "containers/PrioritniFronta.h"

#include <cassert>
#include <utility>

L_Halda::L_Halda() : Pole(PocatecniDelka, nullptr) {}

// Stores e in a slot and announces it: the only way an element enters a slot other than by an
// exchange.
void L_Halda::Uloz(std::int32_t index, Predek* e) {
    Pole[static_cast<std::size_t>(index)] = e;
    NastavPozici(e, index);
}

void L_Halda::Vloz(Predek* e) {
    if (Pocet == 0) {
        Pocet = 1;
        Uloz(0, e);
        return;
    }
    if (Pocet > GetDelka() - 1) {
        // Full: the new length is the highest index plus 100.
        Pole.resize(Pole.size() + PocatecniDelka - 1, nullptr);
    }
    const std::int32_t i = Pocet;
    Uloz(i, e);
    ++Pocet;
    ProbublejNahoru(i);
}

void L_Halda::ProbublejNahoru(std::int32_t index) {
    assert(index >= 0 && index < Pocet);
    std::int32_t i = index;
    while (i > 0) {
        const std::int32_t p = (i - 1) / 2;
        if (!JeMensi(Pole[static_cast<std::size_t>(i)], Pole[static_cast<std::size_t>(p)])) {
            break;
        }
        Prohod(i, p);
        i = p;
    }
}

Predek* L_Halda::OdeberMin() {
    if (Pocet == 0) {
        return nullptr;
    }
    Predek* r = Pole[0];
    --Pocet;
    if (Pocet == 0) {
        return r;
    }
    Uloz(0, Pole[static_cast<std::size_t>(Pocet)]);
    if (Pocet == 1) {
        return r;
    }
    // Sift down. Of two children the left one wins only when it strictly precedes the right.
    std::int32_t i = 0;
    while (true) {
        const std::int32_t l = 2 * i + 1;
        const std::int32_t q = 2 * i + 2;
        auto at = [this](std::int32_t k) { return Pole[static_cast<std::size_t>(k)]; };
        if (q < Pocet) {
            if (JeMensi(at(l), at(q)) && JeMensi(at(l), at(i))) {
                Prohod(i, l);
                i = l;
            } else if (JeMensi(at(q), at(i))) {
                Prohod(i, q);
                i = q;
            } else {
                break;
            }
        } else if (l < Pocet) {
            if (JeMensi(at(l), at(i))) {
                Prohod(i, l);
                i = l;
            } else {
                break;
            }
        } else {
            break;
        }
    }
    return r;
}

void L_Halda::Prohod(std::int32_t i, std::int32_t j) {
    auto& a = Pole[static_cast<std::size_t>(i)];
    auto& b = Pole[static_cast<std::size_t>(j)];
    std::swap(a, b);
    Prohozeno(a, b);
}

// OdeberMin's removal, step for step, on a copy: the last element moves to the root and sifts down,
// the left child winning only when it strictly precedes the right one.
std::vector<const Predek*> L_Halda::PoradiOdebirani() const {
    std::vector<const Predek*> kopie(Pole.begin(), Pole.begin() + Pocet);
    std::vector<const Predek*> poradi;
    poradi.reserve(kopie.size());
    auto at = [&kopie](std::int32_t k) { return kopie[static_cast<std::size_t>(k)]; };
    auto prohod = [&kopie](std::int32_t i, std::int32_t j) {
        std::swap(kopie[static_cast<std::size_t>(i)], kopie[static_cast<std::size_t>(j)]);
    };
    for (std::int32_t pocet = Pocet; pocet > 0;) {
        poradi.push_back(kopie[0]);
        --pocet;
        kopie[0] = kopie[static_cast<std::size_t>(pocet)];
        std::int32_t i = 0;
        while (true) {
            const std::int32_t l = 2 * i + 1;
            const std::int32_t q = 2 * i + 2;
            if (q < pocet) {
                if (JeMensi(at(l), at(q)) && JeMensi(at(l), at(i))) {
                    prohod(i, l);
                    i = l;
                } else if (JeMensi(at(q), at(i))) {
                    prohod(i, q);
                    i = q;
                } else {
                    break;
                }
            } else if (l < pocet) {
                if (JeMensi(at(l), at(i))) {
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
    return poradi;
}
