// The vertex: its construction, and the pool it comes from.

#include "graph/Vrcholy.h"

#include "containers/Zasoba.h"

#include <utility>

Vrcholy::Vrcholy(std::int32_t x, std::int32_t y, std::string nazev)
    : X(x), Y(y), Nazev(std::move(nazev)) {}

namespace {
// Two cache lines a vertex, each vertex starting at a line (see the class).
using ZasobaVrcholu = Zasoba<sizeof(Vrcholy), 64>;
} // namespace

void* Vrcholy::operator new(std::size_t size) {
    return ZasobaVrcholu::Vezmi(size);
}

void Vrcholy::operator delete(void* p, std::size_t size) noexcept {
    ZasobaVrcholu::Vrat(p, size);
}
