// The test helper that makes large allocations fail, which the window's tests of exhausted memory
// use.
#include "support/SelhaniAlokace.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
TEST(SelhaniAlokace, LargeAllocationsFailWhileItLives) {
    {
        SelhaniAlokace selhani(1 << 20);
        std::vector<char> male(1000);
        EXPECT_THROW(std::vector<char>(1 << 20), std::bad_alloc);
        EXPECT_EQ(SelhaniAlokace::Selhalo(), 1);
    }
    std::vector<char> velke(1 << 20);
    EXPECT_EQ(velke.size(), 1u << 20);
}
