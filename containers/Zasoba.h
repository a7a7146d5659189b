#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

// A pool of equal blocks of Velikost bytes carved from large chunks, for the many small nodes of
// a large graph: taking or returning a block is a pointer swap, and nodes made one after another
// lie side by side in memory. Every block starts Posun bytes after a multiple of Zarovnani, so
// that with Zarovnani 64 a class can place the fields it reads together within one cache line.
// The chunks are freed whenever no block is in use. Single-threaded, like the rest of the core.
//
// A class takes its objects from the pool by passing its operator new and delete on; objects of
// another size (a derived class's) come from the global heap. Under AddressSanitizer every block
// is an allocation of its own, so that the sanitizer still sees each node's lifetime.
template <std::size_t Velikost, std::size_t Zarovnani, std::size_t Posun = 0>
class Zasoba {
public:
    static void* Vezmi(std::size_t velikost = Velikost) {
        if (SeSanitizerem || velikost != Velikost) {
            return ::operator new(velikost);
        }
        Stav& s = Data();
        void* blok = nullptr;
        if (s.Volny != nullptr) {
            blok = s.Volny;
            s.Volny = s.Volny->Dalsi;
        } else {
            if (s.Dalsi == s.Konec) {
                Pridej(s);
            }
            blok = s.Dalsi + Posun;
            s.Dalsi += Krok;
        }
        ++s.Pouzitych;
        return blok;
    }

    static void Vrat(void* p, std::size_t velikost = Velikost) noexcept {
        if (SeSanitizerem || velikost != Velikost) {
            ::operator delete(p);
            return;
        }
        Stav& s = Data();
        auto* blok = static_cast<Blok*>(p);
        blok->Dalsi = s.Volny;
        s.Volny = blok;
        if (--s.Pouzitych == 0) {
            Uvolni(s);
        }
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool SeSanitizerem = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool SeSanitizerem = true;
#else
    static constexpr bool SeSanitizerem = false;
#endif
#else
    static constexpr bool SeSanitizerem = false;
#endif

    struct Blok {
        Blok* Dalsi;
    };
    static_assert(Zarovnani >= alignof(Blok*) && Zarovnani % alignof(Blok*) == 0);
    static_assert(Posun < Zarovnani && Posun % alignof(Blok*) == 0);
    // A block's room: whole multiples of Zarovnani, so that every block keeps its place.
    static constexpr std::size_t Krok = (Posun + Velikost + Zarovnani - 1) / Zarovnani * Zarovnani;
    static constexpr std::size_t NejvetsiKus = 1 << 13; // blocks in the largest chunk

    // Blocks given back wait in Volny; the rest of the newest chunk, from Dalsi to Konec, has never
    // been handed out.
    struct Stav {
        Blok* Volny = nullptr;
        std::byte* Dalsi = nullptr;
        std::byte* Konec = nullptr;
        std::size_t Pouzitych = 0;
        std::size_t DalsiKus = 16; // chunks grow, so that small graphs stay small
        std::vector<std::byte*> Kusy;
    };

    // Never destroyed: nodes may outlive every static object.
    static Stav& Data() {
        static Stav* stav = new Stav;
        return *stav;
    }

    static void Pridej(Stav& s) {
        const std::size_t bloku = s.DalsiKus;
        s.DalsiKus = std::min(2 * s.DalsiKus, NejvetsiKus);
        const std::size_t bajtu = bloku * Krok;
        s.Kusy.reserve(s.Kusy.size() + 1);
        auto* kus = static_cast<std::byte*>(::operator new(bajtu, std::align_val_t(Zarovnani)));
        s.Kusy.push_back(kus);
        s.Dalsi = kus;
        s.Konec = kus + bajtu;
    }

    static void Uvolni(Stav& s) noexcept {
        for (std::byte* kus : s.Kusy) {
            ::operator delete(kus, std::align_val_t(Zarovnani));
        }
        s = Stav{};
    }
};
