// The binary heap: inserting, taking the least, sifting up, and the order of removals.

#include "containers/PrioritniFronta.h"

L_Halda::L_Halda() : Pole(PocatecniDelka, nullptr) {}

void L_Halda::Vloz(Predek* e) {
    VlozPodle(e, Vlastni());
}

void L_Halda::ProbublejNahoru(std::int32_t index) {
    ProbublejNahoruPodle(index, Vlastni());
}

Predek* L_Halda::OdeberMin() {
    return OdeberMinPodle(Vlastni());
}

void L_Halda::Prohod(std::int32_t i, std::int32_t j) {
    ProhodPodle(i, j, Vlastni());
}

// OdeberMin's removal, step for step, on a copy: the last element moves to the root and sifts down.
std::vector<const Predek*> L_Halda::PoradiOdebirani() const {
    std::vector<Predek*> kopie(Pole.begin(), Pole.begin() + Pocet);
    std::vector<const Predek*> poradi;
    poradi.reserve(kopie.size());
    for (std::int32_t pocet = Pocet; pocet > 0;) {
        poradi.push_back(kopie[0]);
        --pocet;
        kopie[0] = kopie[static_cast<std::size_t>(pocet)];
        ProsejDolu(kopie.data(), pocet, Virtualne<false>{*this});
    }
    return poradi;
}
