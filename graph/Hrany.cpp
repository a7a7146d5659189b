// The pool that edge halves come from.

#include "graph/Hrany.h"

#include "containers/Zasoba.h"

namespace {
using ZasobaHran = Zasoba<sizeof(Hrany), alignof(Hrany)>;
} // namespace

void* Hrany::operator new(std::size_t size) {
    return ZasobaHran::Vezmi(size);
}

void Hrany::operator delete(void* p, std::size_t size) noexcept {
    ZasobaHran::Vrat(p, size);
}
