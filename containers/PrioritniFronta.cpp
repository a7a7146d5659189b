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
