// The in-order walk of the tree along its parent links.

#include "support/TestovaciPrvky.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <vector>

namespace {

std::vector<std::int32_t> VPoradi(const AVL& strom) {
    std::vector<std::int32_t> cisla;
    for (const Vrchol* u = strom.GetNejlevejsi(); u != nullptr; u = BinStrom::GetNaslednik(u)) {
        cisla.push_back(static_cast<const UzelAVL*>(u)->GetCislo());
    }
    return cisla;
}

// The in-order walk gives every key once, in ascending order, after any mix of insertions and
// removals, and nothing for an empty tree.
TEST(PruchodAVL, VisitsEveryKeyInAscendingOrder) {
    Denik denik;
    AVL strom;
    EXPECT_TRUE(VPoradi(strom).empty());
    std::set<std::int32_t> model;
    std::mt19937 nahoda(7);
    for (int krok = 0; krok < 3000; ++krok) {
        const auto klic = static_cast<std::int32_t>(nahoda() % 500);
        if (nahoda() % 3 != 0) {
            if (model.insert(klic).second) {
                strom.Vloz(&klic, std::make_unique<UzelAVL>(klic, denik));
            }
        } else {
            model.erase(klic);
            strom.Odeber(&klic); // destroyed at once
        }
        if (krok % 100 == 0) {
            ASSERT_EQ(VPoradi(strom), std::vector<std::int32_t>(model.begin(), model.end()));
        }
    }
    while (!model.empty()) {
        const std::int32_t klic = *model.begin();
        model.erase(model.begin());
        strom.Odeber(&klic);
    }
    EXPECT_TRUE(VPoradi(strom).empty());
}

} // namespace
