#pragma once

#include "containers/Predpriprav.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#if defined(MADV_HUGEPAGE) && !defined(DIJKSTRA_BEZ_VELKYCH_STRANEK)
#define DIJKSTRA_VELKE_STRANKY 1
#endif
#if defined(MADV_FREE)
#define DIJKSTRA_VRACENE_STRANKY 1
#endif
#endif

#if defined(__SANITIZE_ADDRESS__)
#define DIJKSTRA_ZASOBA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DIJKSTRA_ZASOBA_ASAN 1
#endif
#endif
#if defined(DIJKSTRA_ZASOBA_ASAN) && defined(DIJKSTRA_ZASOBA_HLIDANA)
#include <sanitizer/asan_interface.h>
#endif

// A pool of equal blocks of Velikost bytes carved from large chunks, for the many small nodes of
// a large graph: taking or returning a block is a pointer swap, and nodes made one after another
// lie side by side in memory. Every block starts Posun bytes after a multiple of Zarovnani, so
// that with Zarovnani 64 a class can place the fields it reads together within one cache line.
// Single-threaded, like the rest of the core.
//
// When no block is in use (a graph has been destroyed), the pool keeps its large chunks and hands
// them out again from the first, block after block, as if they were new: the next graph's nodes
// lie in order again, and the system need not clear the pages a second time, which for a large
// graph is a fifth of loading it. They are offered back to the system meanwhile (madvise
// MADV_FREE, where Linux has it): under memory pressure it takes their pages, and a page it took
// comes back cleared on its next use, as a new one would. The small chunks are given back as
// before: kept, they made a whole run on 10,000 vertices built again in them take 7.7 ms instead
// of 4.8 (bench_dijkstra), and giving them back costs nothing measurable.
//
// Chunks grow from a few blocks (a small graph stays small) to several mebibytes. A chunk of
// 2 MiB or more is a whole number of 2 MiB pages at a 2 MiB boundary and is offered to the system
// for such pages (madvise MADV_HUGEPAGE, where Linux has it): a large graph's nodes then lie on a
// few hundred pages instead of tens of thousands, and the misses of the address translation, which
// on the machines measured cost as much as the cache misses themselves, mostly go away.
//
// What the pool earns is measured by bench/bench_dijkstra (building and running, 10,000 and
// 200,000 vertices) and bench/bench_soubor (saving and loading a million vertices), each built
// once as shipped, once with DIJKSTRA_BEZ_ZASOBY defined (every block from the heap, as under the
// sanitizer) and once with DIJKSTRA_BEZ_VELKYCH_STRANEK (the chunks without large pages).
//
// A class takes its objects from the pool by passing its operator new and delete on; objects of
// another size (a derived class's) come from the global heap. Under AddressSanitizer every block
// is an allocation of its own, so that the sanitizer still sees each node's lifetime. Defining
// DIJKSTRA_ZASOBA_HLIDANA keeps the pool as shipped under the sanitizer too, and has it watch
// the pool's own blocks: a block is poisoned while it is not handed out, and so is the room
// between blocks, so that a use after return, or past a block's end, is reported as a use of
// poisoned memory, and a block returned twice (or never taken) is reported on its return.
template <std::size_t Velikost, std::size_t Zarovnani, std::size_t Posun = 0>
class Zasoba {
#if defined(DIJKSTRA_ZASOBA_ASAN) || defined(DIJKSTRA_BEZ_ZASOBY)
    static constexpr bool KazdyZHaldy = true;
#else
    static constexpr bool KazdyZHaldy = false;
#endif

public:
#if defined(DIJKSTRA_ZASOBA_ASAN) && defined(DIJKSTRA_ZASOBA_HLIDANA)
    static constexpr bool Hlidana = true;
#else
    static constexpr bool Hlidana = false;
#endif
    // Whether the blocks come from the pool's own chunks, as shipped, rather than each from the
    // heap.
    static constexpr bool VlastniBloky = !KazdyZHaldy || Hlidana;

    static void* Vezmi(std::size_t velikost = Velikost) {
        if (!VlastniBloky || velikost != Velikost) {
            return ::operator new(velikost);
        }
        Stav& s = Data();
        void* blok = nullptr;
        if (s.Volnych > 0) {
            --s.Volnych;
            Blok*& hlava = s.Volne[s.Volnych % Retezu];
            blok = hlava;
            Odtrav(blok, sizeof(Blok)); // to read its link
            hlava = hlava->Dalsi;
            Predpriprav(hlava); // given out Retezu takings from now
        } else {
            if (s.Dalsi == s.Konec) {
                DalsiKus(s);
            }
            blok = s.Dalsi + Posun;
            s.Dalsi += Krok;
        }
        Odtrav(blok, Velikost);
        ++s.Pouzitych;
        return blok;
    }

    static void Vrat(void* p, std::size_t velikost = Velikost) noexcept {
        if (!VlastniBloky || velikost != Velikost) {
            ::operator delete(p);
            return;
        }
        if (JeOtraveny(p)) {
            std::fprintf(stderr, "Zasoba: block %p returned twice, or never taken\n", p);
            std::abort();
        }
        Stav& s = Data();
        auto* blok = static_cast<Blok*>(p);
        Blok*& hlava = s.Volne[s.Volnych % Retezu];
        blok->Dalsi = hlava;
        hlava = blok;
        ++s.Volnych;
        Otrav(blok, Velikost);
        if (--s.Pouzitych == 0) {
            ZacniZnovu(s);
        }
    }

private:
    // Marks memory the pool has but has not handed out, and takes the mark off again: no-ops
    // unless the pool is watched.
    static void Otrav([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bajtu) {
#if defined(DIJKSTRA_ZASOBA_ASAN) && defined(DIJKSTRA_ZASOBA_HLIDANA)
        ASAN_POISON_MEMORY_REGION(p, bajtu);
#endif
    }
    static void Odtrav([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bajtu) {
#if defined(DIJKSTRA_ZASOBA_ASAN) && defined(DIJKSTRA_ZASOBA_HLIDANA)
        ASAN_UNPOISON_MEMORY_REGION(p, bajtu);
#endif
    }
    static bool JeOtraveny([[maybe_unused]] void* p) {
#if defined(DIJKSTRA_ZASOBA_ASAN) && defined(DIJKSTRA_ZASOBA_HLIDANA)
        return __asan_address_is_poisoned(p) != 0;
#else
        return false;
#endif
    }

    struct Blok {
        Blok* Dalsi;
    };
    static_assert(Zarovnani >= alignof(Blok*) && Zarovnani % alignof(Blok*) == 0);
    static_assert(Posun < Zarovnani && Posun % alignof(Blok*) == 0);
    // A block's room: whole multiples of Zarovnani, so that every block keeps its place.
    static constexpr std::size_t Krok = (Posun + Velikost + Zarovnani - 1) / Zarovnani * Zarovnani;

public:
    // The size of the system's large pages, and the largest chunk, in bytes.
    static constexpr std::size_t VelkaStranka = std::size_t{2} << 20;
    static constexpr std::size_t NejvetsiKus = 8 * VelkaStranka;

private:
    static_assert(Zarovnani <= VelkaStranka && VelkaStranka % Zarovnani == 0);

    struct Kus {
        std::byte* Zacatek;
        std::size_t Bajtu;
    };

    // Blocks given back wait in a stack, the newest given out first, kept as Retezu linked lists
    // that take the stack's places in turn: place i is in list i % Retezu. Taking a block reads its
    // link, and blocks given back long ago have left the cache; in one list each taking would wait
    // for the block before it, while here each list is taken from once in Retezu takings, so its
    // next block can be fetched that far ahead.
    static constexpr std::size_t Retezu = 8;

    // The blocks given back wait in Volne; the rest of chunk Kusy[VKusu - 1], from Dalsi to Konec,
    // and the chunks after it have not been handed out since the pool last started again.
    struct Stav {
        Blok* Volne[Retezu] = {};
        std::size_t Volnych = 0;
        std::byte* Dalsi = nullptr;
        std::byte* Konec = nullptr;
        std::size_t Pouzitych = 0;
        std::size_t NovyKus = 16 * Krok; // bytes; chunks grow, so that small graphs stay small
        std::vector<Kus> Kusy;
        std::size_t VKusu = 0; // the chunks handed out from so far
    };

    // Never destroyed: nodes may outlive every static object.
    static Stav& Data() {
        static Stav* stav = new Stav;
        return *stav;
    }

    // Moves on to the next chunk kept from before, or to a new one.
    static void DalsiKus(Stav& s) {
        if (s.VKusu == s.Kusy.size()) {
            Pridej(s);
        }
        const Kus& kus = s.Kusy[s.VKusu++];
        s.Dalsi = kus.Zacatek;
        s.Konec = kus.Zacatek + kus.Bajtu / Krok * Krok;
    }

    static void Pridej(Stav& s) {
        std::size_t bajtu = s.NovyKus;
        s.NovyKus = std::min(2 * bajtu, NejvetsiKus);
        if (bajtu >= VelkaStranka) {
            bajtu -= bajtu % VelkaStranka;
        }
        s.Kusy.reserve(s.Kusy.size() + 1);
        std::byte* kus =
            bajtu >= VelkaStranka
                ? VelkyKus(bajtu)
                : static_cast<std::byte*>(::operator new(bajtu, std::align_val_t(Zarovnani)));
        Otrav(kus, bajtu);
        s.Kusy.push_back({kus, bajtu});
    }

    // Whole large pages at a large page's boundary: mapped with room to spare, the spare parts at
    // both ends given back, and the rest advised for large pages.
    static std::byte* VelkyKus(std::size_t bajtu) {
#if defined(DIJKSTRA_VELKE_STRANKY)
        const std::size_t sRezervou = bajtu + VelkaStranka;
        void* mapa =
            mmap(nullptr, sRezervou, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapa == MAP_FAILED) {
            throw std::bad_alloc();
        }
        auto* zacatek = static_cast<std::byte*>(mapa);
        const std::size_t pred =
            (VelkaStranka - reinterpret_cast<std::uintptr_t>(zacatek) % VelkaStranka) %
            VelkaStranka;
        if (pred > 0) {
            munmap(zacatek, pred);
        }
        munmap(zacatek + pred + bajtu, VelkaStranka - pred);
        madvise(zacatek + pred, bajtu, MADV_HUGEPAGE); // only advice: a refusal changes nothing
        return zacatek + pred;
#else
        return static_cast<std::byte*>(::operator new(bajtu, std::align_val_t(VelkaStranka)));
#endif
    }

    // No block is in use: the blocks given back are forgotten (each was poisoned on its return in
    // the watched pool), the small chunks given back and the large ones handed out again from the
    // first; a pool that kept none starts small again.
    static void ZacniZnovu(Stav& s) noexcept {
        std::size_t k = 0;
        for (std::size_t i = 0; i < s.Kusy.size(); ++i) {
            const Kus kus = s.Kusy[i];
            if (kus.Bajtu >= VelkaStranka) {
#if defined(DIJKSTRA_VELKE_STRANKY) && defined(DIJKSTRA_VRACENE_STRANKY)
                if (i < s.VKusu) { // handed out from, so its pages may hold something
                    // Only advice: a refusal changes nothing.
                    madvise(kus.Zacatek, kus.Bajtu, MADV_FREE);
                }
#endif
                s.Kusy[k++] = kus;
            } else {
                Odtrav(kus.Zacatek, kus.Bajtu); // the next owner of the memory finds it clean
                ::operator delete(kus.Zacatek, std::align_val_t(Zarovnani));
            }
        }
        s.Kusy.resize(k);
        if (k == 0) {
            s.NovyKus = 16 * Krok;
        }
        std::fill(std::begin(s.Volne), std::end(s.Volne), nullptr);
        s.Volnych = 0;
        s.Dalsi = nullptr;
        s.Konec = nullptr;
        s.VKusu = 0;
    }
};
