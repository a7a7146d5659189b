// The switch that makes large allocations fail: a global operator new that throws while on.

#include "support/SelhaniAlokace.h"

#include <cstdlib>
#include <new>

// The replaced global allocation functions: malloc and free underneath, so that the sanitizers
// still pair every allocation with its release. Only the plain forms are replaced; the aligned
// ones stay the library's, which pairs them itself.

namespace {

std::size_t Mez = 0; // 0: nothing fails
int Selhani = 0;

void* Alokuj(std::size_t velikost) {
    if (Mez != 0 && velikost >= Mez) {
        ++Selhani;
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(velikost == 0 ? 1 : velikost)) {
        return p;
    }
    throw std::bad_alloc();
}

void* AlokujBezVyjimky(std::size_t velikost) noexcept {
    try {
        return Alokuj(velikost);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

SelhaniAlokace::SelhaniAlokace(std::size_t od) {
    Mez = od;
}

SelhaniAlokace::~SelhaniAlokace() {
    Mez = 0;
}

int SelhaniAlokace::Selhalo() {
    return Selhani;
}

void* operator new(std::size_t velikost) {
    return Alokuj(velikost);
}
void* operator new[](std::size_t velikost) {
    return Alokuj(velikost);
}
void* operator new(std::size_t velikost, const std::nothrow_t&) noexcept {
    return AlokujBezVyjimky(velikost);
}
void* operator new[](std::size_t velikost, const std::nothrow_t&) noexcept {
    return AlokujBezVyjimky(velikost);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
