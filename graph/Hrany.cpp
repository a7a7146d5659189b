#include "graph/Hrany.h"

#include "containers/Zasoba.h"

namespace {
using ZasobaHran = Zasoba<sizeof(Hrany), alignof(Hrany)>;
} // namespace

void* Hrany::operator new(std::size_t size) {
    return size == sizeof(Hrany) ? ZasobaHran::Vezmi() : ::operator new(size);
}

void Hrany::operator delete(void* p, std::size_t size) noexcept {
    if (size == sizeof(Hrany)) {
        ZasobaHran::Vrat(p);
    } else {
        ::operator delete(p);
    }
}
