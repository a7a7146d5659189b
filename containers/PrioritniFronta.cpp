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
