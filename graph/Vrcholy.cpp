#include "graph/Vrcholy.h"

#include <utility>

Vrcholy::Vrcholy(std::int32_t x, std::int32_t y, std::string nazev)
    : X(x), Y(y), Nazev(std::move(nazev)) {}

std::int32_t Vrcholy::Porovnej(const void* key) const {
    const std::int32_t cislo = *static_cast<const std::int32_t*>(key);
    if (cislo == Cislo) {
        return 0;
    }
    return Cislo < cislo ? 1 : -1;
}
