// The binary heap: inserting, taking the least, sifting up, and the order of removals.

#include "containers/PrioritniFronta.h"

L_Halda::L_Halda() : Pole(PocatecniDelka, nullptr) {}

void L_Halda::Vloz(Predek* e) {
    VlozPodle(e, Virtualne{*this});
}

void L_Halda::ProbublejNahoru(std::int32_t index) {
    ProbublejNahoruPodle(index, Virtualne{*this});
}

Predek* L_Halda::OdeberMin() {
    return OdeberMinPodle(Virtualne{*this});
}

void L_Halda::Prohod(std::int32_t i, std::int32_t j) {
    ProhodPodle(i, j, Virtualne{*this});
}

// OdeberMin's removal, step for step, on a copy: the last element moves to the root and sifts down.
std::vector<const Predek*> L_Halda::PoradiOdebirani() const {
    struct BezOznameni {
        const L_Halda& Halda;
        bool Mensi(Predek* const* pole, std::int64_t i, std::int64_t j) const {
            return Halda.JeMensi(pole[i], pole[j]);
        }
        static void Prohozeno(Predek* const* /*pole*/, std::int64_t /*i*/, std::int64_t /*j*/) {}
        static void Predpriprav(Predek* const* /*pole*/, std::int64_t /*k*/) {}
    };
    std::vector<Predek*> kopie(Pole.begin(), Pole.begin() + Pocet);
    std::vector<const Predek*> poradi;
    poradi.reserve(kopie.size());
    for (std::int32_t pocet = Pocet; pocet > 0;) {
        poradi.push_back(kopie[0]);
        --pocet;
        kopie[0] = kopie[static_cast<std::size_t>(pocet)];
        ProsejDolu(kopie.data(), pocet, BezOznameni{*this});
    }
    return poradi;
}
