// The pool of equal blocks: placement, reuse, starting again, and the watch of its own blocks.

#include "containers/Zasoba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace {

using Pole = Zasoba<40, 64, 48>;

// Many blocks at once: each one distinct, writable over its whole size and, outside the
// sanitizer build (where every block is an allocation of its own, unless the pool is watched),
// at its place in a line.
TEST(Zasoba, GivesDistinctBlocksAtTheirPlaceWithinALine) {
    std::vector<void*> bloky;
    for (int i = 0; i < 5000; ++i) {
        void* p = Pole::Vezmi();
        std::memset(p, i & 0xFF, 40);
        bloky.push_back(p);
    }
    const std::set<void*> ruzne(bloky.begin(), bloky.end());
    EXPECT_EQ(ruzne.size(), bloky.size());
#if !defined(__SANITIZE_ADDRESS__) || defined(DIJKSTRA_ZASOBA_HLIDANA)
    for (void* p : bloky) {
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 64, 48U);
    }
#endif
    for (void* p : bloky) {
        Pole::Vrat(p);
    }
}

// Enough blocks for the chunks to reach large pages, in a pool whose block room divides a large
// page and in one whose room does not: every block distinct and writable over its whole size (the
// watched build reports a block that runs past its chunk), and a chunk starting at a large page's
// boundary.
template <class Z>
void VelkeKusy(std::size_t velikost, std::size_t posun, std::size_t pocet) {
    std::vector<void*> bloky;
    std::size_t naHranici = 0;
    for (std::size_t i = 0; i < pocet; ++i) {
        void* p = Z::Vezmi();
        std::memset(p, static_cast<int>(i & 0xFF), velikost);
        naHranici += reinterpret_cast<std::uintptr_t>(p) % Z::VelkaStranka == posun ? 1 : 0;
        bloky.push_back(p);
    }
    EXPECT_EQ(std::set<void*>(bloky.begin(), bloky.end()).size(), bloky.size());
#if !defined(__SANITIZE_ADDRESS__) || defined(DIJKSTRA_ZASOBA_HLIDANA)
    EXPECT_GE(naHranici, 1u);
#endif
    for (void* p : bloky) {
        Z::Vrat(p);
    }
}

TEST(Zasoba, GivesBlocksFromLargePagesOnceAGraphIsLarge) {
    VelkeKusy<Pole>(40, 48, 40'000);
    VelkeKusy<Zasoba<40, 8>>(40, 0, 120'000);
}

// There every block is an allocation of its own, unless the pool is watched.
#if !defined(__SANITIZE_ADDRESS__) || defined(DIJKSTRA_ZASOBA_HLIDANA)
// A block given back is the next one taken, while other blocks are in use.
TEST(Zasoba, ReusesAReturnedBlock) {
    void* drzeny = Pole::Vezmi();
    void* p = Pole::Vezmi();
    Pole::Vrat(p);
    EXPECT_EQ(Pole::Vezmi(), p);
    Pole::Vrat(p);
    Pole::Vrat(drzeny);
}
#endif

// Blocks given back are given out again newest first, across the lists the pool keeps them in:
// random mixes of takings and returns against a stack, with every block held distinct. (Only
// where the pool is in use.)
#if !defined(__SANITIZE_ADDRESS__) || defined(DIJKSTRA_ZASOBA_HLIDANA)
TEST(Zasoba, GivesReturnedBlocksOutAgainNewestFirst) {
    std::mt19937 nahoda(5);
    std::vector<void*> drzene;
    std::vector<void*> vracene; // the model: the last one given back is on top
    for (int krok = 0; krok < 20000; ++krok) {
        if (drzene.empty() || nahoda() % 5 < 3) {
            void* p = Pole::Vezmi();
            if (!vracene.empty()) {
                ASSERT_EQ(p, vracene.back()) << "step " << krok;
                vracene.pop_back();
            }
            ASSERT_EQ(std::find(drzene.begin(), drzene.end(), p), drzene.end());
            drzene.push_back(p);
        } else {
            const std::size_t i = nahoda() % drzene.size();
            Pole::Vrat(drzene[i]);
            vracene.push_back(drzene[i]);
            drzene.erase(drzene.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (void* p : drzene) {
        Pole::Vrat(p);
    }
}
#endif

// Returning the last block starts the pool again; it goes on serving blocks after that.
TEST(Zasoba, StartsAgainAfterEveryBlockCameBack) {
    for (int kolo = 0; kolo < 3; ++kolo) {
        std::vector<void*> bloky;
        for (int i = 0; i < 100; ++i) {
            bloky.push_back(Pole::Vezmi());
        }
        for (void* p : bloky) {
            Pole::Vrat(p);
        }
    }
    void* p = Pole::Vezmi();
    std::memset(p, 0, 40);
    Pole::Vrat(p);
}

// Once every block is back, the pool keeps its large chunks and hands them out again from the
// first, block after block: a second graph gets the very blocks the first had in them, in the
// order they were first given, whatever order they came back in, and goes on into new chunks.
// The small chunks are given back. (Only where the pool is in use.)
#if !defined(__SANITIZE_ADDRESS__) || defined(DIJKSTRA_ZASOBA_HLIDANA)
TEST(Zasoba, HandsItsChunksOutAgainInOrderOnceEveryBlockIsBack) {
    using Z = Zasoba<40, 64, 48>;
    constexpr int Bloku = 60'000; // past the first large chunk
    std::vector<void*> prvni;
    for (int i = 0; i < Bloku; ++i) {
        prvni.push_back(Z::Vezmi());
    }
    std::vector<void*> vracene = prvni;
    std::shuffle(vracene.begin(), vracene.end(), std::mt19937(3));
    for (void* p : vracene) {
        Z::Vrat(p);
    }
    std::vector<void*> druhe;
    for (int i = 0; i < Bloku + 1000; ++i) {
        void* p = Z::Vezmi();
        std::memset(p, 0x5A, 40);
        druhe.push_back(p);
    }
    // The second round starts with the first block of the first large chunk, Posun after a large
    // page's boundary, and goes on through the first round's blocks from there, in their order.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(druhe.front()) % Z::VelkaStranka, 48U);
    const auto velky = std::find(prvni.begin(), prvni.end(), druhe.front());
    ASSERT_NE(velky, prvni.end());
    EXPECT_TRUE(std::equal(velky, prvni.end(), druhe.begin()));
    const std::set<void*> ruzne(druhe.begin(), druhe.end());
    EXPECT_EQ(ruzne.size(), druhe.size());
    for (void* p : druhe) {
        Z::Vrat(p);
    }
}
#endif

#if defined(__SANITIZE_ADDRESS__) && defined(DIJKSTRA_ZASOBA_HLIDANA)
// The pool as shipped, watched by the sanitizer: a block is poisoned while it is not handed
// out, so each misuse ends the program with a report.
TEST(ZasobaHlidana, ReportsUseAfterReturnAndDoubleReturn) {
    static_assert(Pole::Hlidana && Pole::VlastniBloky);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    void* drzeny = Pole::Vezmi(); // keeps the chunk, so that the pool's poison is what reports
    const struct {
        const char* popis;
        void (*krok)();
        const char* hlaseni;
    } pripady[] = {
        {"a write after return",
         [] {
             auto* p = static_cast<volatile char*>(Pole::Vezmi());
             Pole::Vrat(const_cast<char*>(p));
             p[8] = 1;
         },
         "use-after-poison"},
        {"a read after return",
         [] {
             auto* p = static_cast<volatile char*>(Pole::Vezmi());
             Pole::Vrat(const_cast<char*>(p));
             [[maybe_unused]] const char c = p[39];
         },
         "use-after-poison"},
        {"a write past the end of a block",
         [] {
             auto* p = static_cast<volatile char*>(Pole::Vezmi());
             p[40] = 1;
         },
         "use-after-poison"},
        {"a block returned twice",
         [] {
             void* p = Pole::Vezmi();
             Pole::Vrat(p);
             Pole::Vrat(p);
         },
         "returned twice"},
        {"a block never taken",
         [] {
             void* p = Pole::Vezmi();
             Pole::Vrat(static_cast<char*>(p) + 128); // the next block of the chunk
         },
         "never taken"},
    };
    for (const auto& p : pripady) {
        EXPECT_DEATH(p.krok(), p.hlaseni) << p.popis;
    }
    Pole::Vrat(drzeny);
}

// Once every block is back, a block of a large chunk the pool keeps is poisoned all the same,
// and one of a small chunk it gave back is freed memory.
TEST(ZasobaHlidana, ReportsAUseOnceEveryBlockIsBack) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        [] {
            std::vector<void*> bloky;
            for (int i = 0; i < 60'000; ++i) { // past the first large chunk
                bloky.push_back(Pole::Vezmi());
            }
            for (void* p : bloky) {
                Pole::Vrat(p);
            }
            static_cast<volatile char*>(bloky.back())[0] = 1;
        }(),
        "use-after-poison");
    EXPECT_DEATH(
        [] {
            auto* p = static_cast<volatile char*>(Pole::Vezmi());
            Pole::Vrat(const_cast<char*>(p));
            p[0] = 1;
        }(),
        "heap-use-after-free");
}
#endif

} // namespace
