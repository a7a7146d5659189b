#include "containers/Zasoba.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

using Pole = Zasoba<40, 64, 48>;

// Many blocks at once: each one distinct, writable over its whole size and, outside the
// sanitizer build (where every block is an allocation of its own), at its place in a line.
TEST(Zasoba, GivesDistinctBlocksAtTheirPlaceWithinALine) {
    std::vector<void*> bloky;
    for (int i = 0; i < 5000; ++i) {
        void* p = Pole::Vezmi();
        std::memset(p, i & 0xFF, 40);
        bloky.push_back(p);
    }
    const std::set<void*> ruzne(bloky.begin(), bloky.end());
    EXPECT_EQ(ruzne.size(), bloky.size());
#if !defined(__SANITIZE_ADDRESS__)
    for (void* p : bloky) {
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 64, 48U);
    }
#endif
    for (void* p : bloky) {
        Pole::Vrat(p);
    }
}

#if !defined(__SANITIZE_ADDRESS__) // there every block is an allocation of its own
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

// Returning the last block frees the chunks; the pool starts again on the next request.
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

} // namespace
