// The AVL tree: exact shapes after insertions and removals, ownership, random runs against a set.

#include "support/Invarianty.h"
#include "support/TestovaciPrvky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// The cast is unchecked: it holds because the trees here are filled with UzelAVL nodes only. uzel
// must not be null.
std::int32_t Cislo(const Vrchol* uzel) {
    return static_cast<const UzelAVL*>(uzel)->GetCislo();
}

// The shape of a subtree: a key, its balance as "+" or "-" when not 0, and "(left,right)"
// when it has a child. The seven-node perfect tree is "3(1(0,2),5(4,6))".
std::string Tvar(const Prvek* uzel) {
    // A missing child leaves its side of the comma blank, so "5+(,8)" is a node 5 with only a
    // right child.
    if (uzel == nullptr) {
        return "";
    }
    std::string text = std::to_string(Cislo(uzel));
    if (uzel->GetVyvazeni() == 1) {
        text += "+";
    } else if (uzel->GetVyvazeni() == -1) {
        text += "-";
    } else if (uzel->GetVyvazeni() != 0) {
        // A balance outside -1 to 1 breaks the AVL rule; it is written out, as in "3[2]", so that
        // a failed comparison shows it.
        text += "[" + std::to_string(uzel->GetVyvazeni()) + "]";
    }
    if (uzel->GetLevy() != nullptr || uzel->GetPravy() != nullptr) {
        text += "(" + Tvar(static_cast<const Prvek*>(uzel->GetLevy())) + "," +
                Tvar(static_cast<const Prvek*>(uzel->GetPravy())) + ")";
    }
    return text;
}

std::string Tvar(const AVL& strom) {
    return Tvar(strom.GetKoren());
}

// Walks left subtree, node, right subtree and does not sort, so a key hung in the wrong place
// shows up out of order in the result.
void Sesbirej(const Vrchol* uzel, std::vector<int>& klice) {
    if (uzel != nullptr) {
        Sesbirej(uzel->GetLevy(), klice);
        klice.push_back(Cislo(uzel));
        Sesbirej(uzel->GetPravy(), klice);
    }
}

// The keys of the tree in order.
std::vector<int> Klice(const AVL& strom) {
    std::vector<int> klice;
    Sesbirej(strom.GetKoren(), klice);
    return klice;
}

// Inserts a new node under its own key, as the graph does.
void Vloz(AVL& strom, std::int32_t cislo, Denik& denik) {
    auto uzel = std::make_unique<UzelAVL>(cislo, denik);
    // Taken before the call: the order in which arguments are evaluated is not fixed, and once
    // uzel has been moved from it is null.
    const void* klic = uzel->GetKlic();
    strom.Vloz(klic, std::move(uzel));
}

// The key goes in as the address of the parameter, which lives until the call returns. The caller
// owns the node handed back; null means the key was absent.
std::unique_ptr<Prvek> Odeber(AVL& strom, std::int32_t cislo) {
    return strom.Odeber(&cislo);
}

// Unlike Odeber, this leaves the node in the tree: the pointer is only for looking and must not be
// deleted.
Prvek* Najdi(const AVL& strom, std::int32_t cislo) {
    return strom.Najdi(&cislo);
}

// One case: the keys of vlozene go in, then those of odebrane come out, both in the order listed,
// and Tvar must then give tvar. The keys of vlozene must differ and include those of odebrane, or
// the expected count would be wrong. nazev becomes part of the test's name, so it must be unique
// and made of letters and digits.
struct PripadTvaru {
    const char* nazev;
    std::vector<int> vlozene;
    std::vector<int> odebrane;
    std::string tvar;
};

class TvarAVL : public testing::TestWithParam<PripadTvaru> {};

TEST_P(TvarAVL, InsertionsAndRemovalsGiveExactlyThisTree) {
    const PripadTvaru& pripad = GetParam();
    // Declared before the tree so that it is destroyed after it: nodes still write to the log as
    // they are destroyed.
    Denik denik;
    AVL strom;
    for (int cislo : pripad.vlozene) {
        Vloz(strom, cislo, denik);
        // Checked after each insertion and fatal on failure, so the message names the key that
        // broke the tree and not a later one.
        ASSERT_EQ(ZkontrolujAVL(strom), "") << "after inserting " << cislo;
    }
    for (int cislo : pripad.odebrane) {
        std::unique_ptr<Prvek> uzel = Odeber(strom, cislo);
        ASSERT_NE(uzel, nullptr);
        EXPECT_EQ(Cislo(uzel.get()), cislo);
        ASSERT_EQ(ZkontrolujAVL(strom), "") << "after removing " << cislo;
    }
    EXPECT_EQ(Tvar(strom), pripad.tvar);
    EXPECT_EQ(strom.GetPocet(), static_cast<int>(pripad.vlozene.size() - pripad.odebrane.size()));
}

// The last case, traced: the insertions give 5(2(1,4(3,)),8(7(6,),10(9,11(,12)))). Without 1, node
// 2 leans right by two while its child 4 leans left, so the inner case lifts 3 and the subtree
// becomes 3(2,4), one level lower. That leaves the root 5 leaning right by two, and a second
// rotation lifts 8. In HeavySideChildBalancedRotatesOnceAndStops the rotation gives 4-(2+(,3),5),
// as high as the tree was before, so nothing above would need a change.
INSTANTIATE_TEST_SUITE_P(
    Pripady, TvarAVL,
    testing::Values(
        // Insertion: one rotation at the critical node, then balances raised below it.
        PripadTvaru{"AscendingThreeRotateOnce", {0, 1, 2}, {}, "1(0,2)"},
        PripadTvaru{"AscendingSevenArePerfect", {0, 1, 2, 3, 4, 5, 6}, {}, "3(1(0,2),5(4,6))"},
        PripadTvaru{"InnerCaseNewNodeIsTheGrandchild", {3, 1, 2}, {}, "2(1,3)"},
        PripadTvaru{
            "InnerCaseNewNodeLeftOfTheGrandchild", {5, 2, 8, 1, 4, 3}, {}, "4(2(1,3),5+(,8))"},
        PripadTvaru{
            "InnerCaseNewNodeRightOfTheGrandchild", {10, 4, 16, 2, 6, 7}, {}, "6(4-(2,),10(7,16))"},
        PripadTvaru{
            "CriticalNodeLeaningAwayBecomesBalanced", {2, 1, 3, 4, 0}, {}, "2(1-(0,),3+(,4))"},
        // Removal.
        PripadTvaru{"OnlyNodeEmptiesTheTree", {5}, {5}, ""},
        PripadTvaru{"RootWithOnlyARightChild", {1, 2}, {1}, "2"},
        PripadTvaru{"RootWithOnlyALeftChild", {2, 1}, {2}, "1"},
        PripadTvaru{"LeafOnTheLeft", {1, 0, 2}, {0}, "1+(,2)"},
        PripadTvaru{"RightChildWithoutLeftChildTakesThePlace", {1, 0, 2}, {1}, "2-(0,)"},
        PripadTvaru{
            "RightChildWithoutLeftChildAndItsOwnChild", {2, 1, 3, 0, 4}, {2}, "3-(1-(0,),4)"},
        PripadTvaru{
            "RootOfThePerfectSevenGivesWayToFour", {0, 1, 2, 3, 4, 5, 6}, {3}, "4(1(0,2),5+(,6))"},
        PripadTvaru{"OuterCaseOnTheWayUp", {0, 1, 2, 3}, {0}, "2(1,3)"},
        PripadTvaru{
            "HeavySideChildBalancedRotatesOnceAndStops", {2, 1, 4, 3, 5}, {1}, "4-(2+(,3),5)"},
        PripadTvaru{"InnerCaseOnTheWayUp", {2, 1, 4, 3}, {1}, "3(2,4)"},
        PripadTvaru{"RebalancingContinuesToTheRoot",
                    {5, 2, 8, 1, 4, 7, 10, 3, 6, 9, 11, 12},
                    {1},
                    "8(5(3(2,4),7-(6,)),10+(9,11+(,12)))"}),
    [](const testing::TestParamInfo<PripadTvaru>& info) { return info.param.nazev; });

// Tvar does not show parent links, so they are checked here node by node. The successor 4 takes
// the place of 3, and 5, having lost its left child, leans right by one.
TEST(AVL, RemovingTheRootOfThePerfectSevenRelinksFiveToFour) {
    Denik denik;
    AVL strom;
    for (int cislo = 0; cislo < 7; ++cislo) {
        Vloz(strom, cislo, denik);
    }
    std::unique_ptr<Prvek> tri = Odeber(strom, 3);
    const Prvek* koren = strom.GetKoren();
    ASSERT_EQ(Cislo(koren), 4);
    EXPECT_EQ(koren->GetOtec(), nullptr);
    EXPECT_EQ(koren->GetVyvazeni(), 0);
    const Vrchol* pet = koren->GetPravy();
    ASSERT_EQ(Cislo(pet), 5);
    EXPECT_EQ(pet->GetOtec(), koren);
    EXPECT_EQ(static_cast<const Prvek*>(pet)->GetVyvazeni(), 1);
    EXPECT_EQ(Najdi(strom, 3), nullptr);
}

TEST(AVL, FindingInAnEmptyTreeAsksNoNode) {
    Denik denik;
    AVL strom;
    EXPECT_EQ(Najdi(strom, 0), nullptr);

    Vloz(strom, 4, denik);
    std::unique_ptr<Prvek> odebrany = Odeber(strom, 4);
    // Cleared because the insertion and removal above may have counted comparisons; from here on
    // only the search can add any.
    denik.porovnani = 0;
    EXPECT_EQ(Najdi(strom, 4), nullptr);
    EXPECT_EQ(denik.porovnani, 0);
    EXPECT_EQ(strom.GetKoren(), nullptr);
}

TEST(AVL, FindsEveryKeyAndNoneForAbsentOnes) {
    Denik denik;
    AVL strom;
    for (int cislo : {8, 3, 12, 1, 5, 10, 14}) {
        Vloz(strom, cislo, denik);
    }
    for (int cislo : {8, 3, 12, 1, 5, 10, 14}) {
        const Prvek* uzel = Najdi(strom, cislo);
        ASSERT_NE(uzel, nullptr);
        EXPECT_EQ(Cislo(uzel), cislo);
    }
    // The absent keys end the search in different places: -7 and 0 below the least key, 15 above
    // the greatest, 2 and 9 in gaps between keys.
    for (int cislo : {0, 2, 9, 15, -7}) {
        EXPECT_EQ(Najdi(strom, cislo), nullptr) << cislo;
    }
}

TEST(AVL, RemovingTheOnlyNodeEmptiesTheTreeAndTheNextInsertionIsTheRoot) {
    Denik denik;
    AVL strom;
    Vloz(strom, 7, denik);
    std::unique_ptr<Prvek> sedm = Odeber(strom, 7);
    EXPECT_EQ(strom.GetPocet(), 0);
    EXPECT_EQ(strom.GetKoren(), nullptr);
    EXPECT_EQ(Najdi(strom, 7), nullptr);

    // The removed 7 is still alive in sedm, so the new root must not be linked to it: its parent
    // has to be null.
    Vloz(strom, 9, denik);
    ASSERT_NE(strom.GetKoren(), nullptr);
    EXPECT_EQ(Cislo(strom.GetKoren()), 9);
    EXPECT_EQ(strom.GetKoren()->GetOtec(), nullptr);
    EXPECT_EQ(ZkontrolujAVL(strom), "");
}

TEST(AVL, RemovingAnAbsentKeyGivesNoneAndChangesNothing) {
    Denik denik;
    AVL strom;
    for (int cislo : {0, 1, 2, 3, 4}) {
        Vloz(strom, cislo, denik);
    }
    const std::string pred = Tvar(strom);
    // The keys present are 0 to 4, so 9 runs off the right end of the tree and -1 off the left.
    EXPECT_EQ(Odeber(strom, 9), nullptr);
    EXPECT_EQ(Odeber(strom, -1), nullptr);
    EXPECT_EQ(Tvar(strom), pred);
    EXPECT_EQ(strom.GetPocet(), 5);
    EXPECT_TRUE(denik.zniceni.empty());
}

TEST(AVL, RemovalHandsTheNodeBackUndestroyed) {
    Denik denik;
    AVL strom;
    for (int cislo : {0, 1, 2}) {
        Vloz(strom, cislo, denik);
    }
    std::unique_ptr<Prvek> jedna = Odeber(strom, 1);
    EXPECT_TRUE(denik.zniceni.empty());
    // Only now is the node destroyed, which shows that the removal passed on ownership and kept no
    // copy of the log entry for itself.
    jedna.reset();
    EXPECT_EQ(denik.zniceni, (std::vector<std::string>{"1"}));
}

// Numbers handed out by a counter, with gaps: inserting each as the rightmost node gives, after
// every insertion, the very tree (shape and balances) that Vloz gives, and asks no node but the
// rightmost; a key that is not greater than every key takes the way of Vloz (a smaller one is
// inserted in its place, one already present is refused and its node destroyed).
TEST(AVL, InsertingTheGreatestKeyGivesTheTreeThatVlozGives) {
    Denik denik;
    // The model tree logs separately; its comparisons would otherwise be added to the count
    // checked for VlozZaPosledni.
    Denik denikVloz;
    AVL strom;
    AVL vzor;
    std::mt19937 nahoda(8);
    std::int32_t cislo = 0;
    for (int i = 0; i < 300; ++i) {
        // Steps of 1 to 3 keep the keys strictly ascending and leave gaps. The first key is at
        // least 1, so 0 stays free for the insertion of a smaller key below.
        cislo += 1 + static_cast<std::int32_t>(nahoda() % 3);
        auto uzel = std::make_unique<UzelAVL>(cislo, denik);
        const void* klic = uzel->GetKlic();
        strom.VlozZaPosledni(klic, std::move(uzel));
        Vloz(vzor, cislo, denikVloz);
        ASSERT_EQ(Tvar(strom), Tvar(vzor)) << "after " << cislo;
        ASSERT_EQ(strom.GetPocet(), vzor.GetPocet());
    }
    EXPECT_EQ(denik.porovnani, 300); // one node each: the rightmost (the first: itself, the root)
    EXPECT_EQ(ZkontrolujAVL(strom), "");
    // 0 is new and becomes the least key, while cislo is the greatest and already present, so it
    // is refused. Whether 2 and 150 hit a key or a gap depends on the numbers drawn; vzor gives
    // the expected result either way.
    for (const std::int32_t mensi : {0, 2, 150, cislo}) {
        auto uzel = std::make_unique<UzelAVL>(mensi, denik);
        const void* klic = uzel->GetKlic();
        strom.VlozZaPosledni(klic, std::move(uzel));
        Vloz(vzor, mensi, denikVloz);
        EXPECT_EQ(Tvar(strom), Tvar(vzor)) << mensi;
    }
    EXPECT_EQ(Klice(strom), Klice(vzor));
    EXPECT_EQ(denik.zniceni, denikVloz.zniceni); // the node of a key already present
}

// A key already in the tree is refused: nothing changes and the handed-over node is destroyed.
class DuplicitniKlic : public testing::TestWithParam<int> {};

TEST_P(DuplicitniKlic, InsertionIsRefusedAndTheNewNodeDestroyed) {
    Denik denik;
    AVL strom;
    for (int cislo : {3, 1, 5, 0, 2, 4, 6}) {
        Vloz(strom, cislo, denik);
    }
    // The old and the new node carry the same number, so the log cannot tell which of them was
    // destroyed. Comparing this pointer at the end shows that the original stayed in the tree.
    const Prvek* puvodni = Najdi(strom, GetParam());
    const std::string pred = Tvar(strom);

    Vloz(strom, GetParam(), denik);

    EXPECT_EQ(denik.zniceni, (std::vector<std::string>{std::to_string(GetParam())}));
    EXPECT_EQ(Tvar(strom), pred);
    EXPECT_EQ(strom.GetPocet(), 7);
    EXPECT_EQ(Najdi(strom, GetParam()), puvodni);
    EXPECT_EQ(ZkontrolujAVL(strom), "");
}

INSTANTIATE_TEST_SUITE_P(RootInnerAndLeaf, DuplicitniKlic, testing::Values(3, 1, 6),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Key" + std::to_string(info.param);
                         });

// The keys to insert, and the numbers the nodes must log, in the order they are destroyed.
struct PripadRuseni {
    std::vector<int> vlozene;
    std::vector<std::string> zniceni;
};

class RuseniStromu : public testing::TestWithParam<PripadRuseni> {};

// Post-order: left subtree, right subtree, then the node; each node once, through the base.
TEST_P(RuseniStromu, DestroysEveryNodeOnceChildrenFirstLeftBeforeRight) {
    Denik denik;
    auto avl = std::make_unique<AVL>();
    for (int cislo : GetParam().vlozene) {
        Vloz(*avl, cislo, denik);
    }
    // Ownership moves to a pointer to the base class, so reset deletes through BinStrom; that
    // reaches the destructor of AVL only if the base destructor is virtual.
    std::unique_ptr<BinStrom> strom = std::move(avl);
    strom.reset();
    EXPECT_EQ(denik.zniceni, GetParam().zniceni);
}

// For the keys 2, 1, 3, 0 the tree is 2(1(0,),3): 0 goes before its parent 1, then the right leaf
// 3, and the root 2 last.
INSTANTIATE_TEST_SUITE_P(Stromy, RuseniStromu,
                         testing::Values(PripadRuseni{{}, {}}, PripadRuseni{{0}, {"0"}},
                                         // 3(1(0,2),5(4,6))
                                         PripadRuseni{{0, 1, 2, 3, 4, 5, 6},
                                                      {"0", "2", "1", "4", "6", "5", "3"}},
                                         // 1(0,2(,3))
                                         PripadRuseni{{0, 1, 2, 3}, {"0", "3", "2", "1"}},
                                         // 2(1(0,),3)
                                         PripadRuseni{{2, 1, 3, 0}, {"0", "1", "3", "2"}}),
                         [](const testing::TestParamInfo<PripadRuseni>& info) {
                             std::string nazev = "Inserted";
                             for (int cislo : info.param.vlozene) {
                                 nazev += "_" + std::to_string(cislo);
                             }
                             return info.param.vlozene.empty() ? "NoNodes" : nazev;
                         });

// ZrusPodstrom is the tree's own: it destroys a subtree the tree owns, post-order, and counts
// its nodes off. The link to the subtree is the caller's to clear; the rest of the tree goes
// with the tree.
TEST(AVL, ZrusPodstromDestroysAnOwnedSubtreePostOrderAndCountsItOff) {
    Denik denik;
    {
        AVL strom;
        for (int cislo : {0, 1, 2, 3, 4, 5, 6}) {
            Vloz(strom, cislo, denik); // 3(1(0,2),5(4,6))
        }
        Vrchol* levy = strom.GetKoren()->GetLevy();
        // The link is cut first. Left in place, it would lead Klice and the tree's own destruction
        // into nodes that no longer exist.
        strom.GetKoren()->SetLevy(nullptr);
        strom.ZrusPodstrom(levy);
        EXPECT_EQ(denik.zniceni, (std::vector<std::string>{"0", "2", "1"}));
        EXPECT_EQ(strom.GetPocet(), 4);
        EXPECT_EQ(Klice(strom), (std::vector<int>{3, 4, 5, 6}));
        // Emptied so that the check after the block sees only what the end of the tree destroys:
        // the root 3 and its right subtree 5(4,6).
        denik.zniceni.clear();
    }
    EXPECT_EQ(denik.zniceni, (std::vector<std::string>{"4", "6", "5", "3"}));
}

// Orders in which a run hands out its keys.
enum class Poradi { Vzestupne, Sestupne, Nahodne, Cikcak };

std::string Nazev(Poradi poradi) {
    switch (poradi) {
    case Poradi::Vzestupne:
        return "Ascending";
    case Poradi::Sestupne:
        return "Descending";
    case Poradi::Nahodne:
        return "Random";
    case Poradi::Cikcak:
        return "ZigZag";
    }
    // Reached only by a value that is none of the enumerators; the function must return a string
    // on that path too.
    return "";
}

// The keys 0..n-1 in the given order; zig-zag alternates the lowest and highest left.
std::vector<int> PoradiKlicu(Poradi poradi, int n, std::mt19937& nahoda) {
    std::vector<int> klice(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        klice[static_cast<std::size_t>(i)] = i;
    }
    switch (poradi) {
    case Poradi::Vzestupne:
        break;
    case Poradi::Sestupne:
        std::reverse(klice.begin(), klice.end());
        break;
    case Poradi::Nahodne:
        // Only the random order draws from nahoda; the others leave the generator as it was for
        // the caller's later draws.
        std::shuffle(klice.begin(), klice.end(), nahoda);
        break;
    case Poradi::Cikcak:
        for (int i = 0; i < n; ++i) {
            // For n = 5 this gives 0, 4, 1, 3, 2: even positions count up from 0, odd ones down
            // from n - 1, and they meet without repeating a key.
            klice[static_cast<std::size_t>(i)] = (i % 2 == 0) ? i / 2 : n - 1 - i / 2;
        }
        break;
    }
    return klice;
}

// Used alone it gives four runs; combined with itself, one for each of the sixteen pairs of
// insertion and removal order.
const auto VsechnaPoradi =
    testing::Values(Poradi::Vzestupne, Poradi::Sestupne, Poradi::Nahodne, Poradi::Cikcak);

// The tree, checked after every step against the invariants and against a std::set.
class KontrolovanyStrom {
public:
    void Pridej(int cislo) {
        // The model is asked first, as its answer decides what the tree must do: keep the new
        // node, or refuse it and log exactly one destruction.
        const bool novy = model.insert(cislo).second;
        const auto zniceno = denik.zniceni.size();
        Vloz(strom, cislo, denik);
        EXPECT_EQ(denik.zniceni.size(), zniceno + (novy ? 0 : 1))
            << "a refused node is destroyed, an accepted one kept";
        Zkontroluj("inserting", cislo);
    }

    // Works for present and absent keys alike; the model decides whether a node or null is
    // expected. The removed node lives until the end of the method, so the search that finds
    // nothing shows it was unlinked, not merely destroyed.
    void Odstran(int cislo) {
        const bool byl = model.erase(cislo) == 1;
        std::unique_ptr<Prvek> uzel = Odeber(strom, cislo);
        if (byl) {
            ASSERT_NE(uzel, nullptr) << cislo;
            EXPECT_EQ(Cislo(uzel.get()), cislo);
        } else {
            EXPECT_EQ(uzel, nullptr) << cislo;
        }
        EXPECT_EQ(Najdi(strom, cislo), nullptr);
        Zkontroluj("removing", cislo);
    }

    const std::set<int>& Model() const { return model; }

private:
    // The two checks complement each other: ZkontrolujAVL looks at the structure of the tree, the
    // comparison with the model finds lost, surplus or misplaced keys.
    void Zkontroluj(const char* krok, int cislo) {
        ASSERT_EQ(ZkontrolujAVL(strom), "") << "after " << krok << " " << cislo;
        ASSERT_EQ(Klice(strom), std::vector<int>(model.begin(), model.end()))
            << "after " << krok << " " << cislo;
    }

    // Must stay ahead of strom: members are destroyed in reverse order, and the nodes left in the
    // tree write to the log as they go.
    Denik denik;
    AVL strom;
    std::set<int> model;
};

class VsechnaPoradiAVL : public testing::TestWithParam<std::tuple<Poradi, Poradi>> {};

TEST_P(VsechnaPoradiAVL, FillingAndEmptyingKeepsEveryInvariant) {
    const auto [vkladani, odebirani] = GetParam();
    // The fixed seed makes a failure repeatable with the same standard library; another one may
    // shuffle differently from the same seed.
    std::mt19937 nahoda(20240601);
    KontrolovanyStrom strom;
    for (int cislo : PoradiKlicu(vkladani, 300, nahoda)) {
        // A fatal assertion inside Pridej or Odstran only leaves that method; this wrapper ends
        // the test as well, so it does not go on with a broken tree.
        ASSERT_NO_FATAL_FAILURE(strom.Pridej(cislo));
    }
    // The generator carries on from its present state, so when both orders are random the removals
    // do not simply repeat the insertion order.
    for (int cislo : PoradiKlicu(odebirani, 300, nahoda)) {
        ASSERT_NO_FATAL_FAILURE(strom.Odstran(cislo));
    }
    EXPECT_TRUE(strom.Model().empty());
}

INSTANTIATE_TEST_SUITE_P(Poradi, VsechnaPoradiAVL, testing::Combine(VsechnaPoradi, VsechnaPoradi),
                         [](const testing::TestParamInfo<std::tuple<Poradi, Poradi>>& info) {
                             return "Insert" + Nazev(std::get<0>(info.param)) + "Remove" +
                                    Nazev(std::get<1>(info.param));
                         });

// New keys come in the given order (ascending is how the graph numbers its vertices) and
// are mixed with removals of random present keys, of absent keys, and with refused
// insertions of present keys.
class NahodneOperaceAVL : public testing::TestWithParam<Poradi> {};

TEST_P(NahodneOperaceAVL, MixedInsertionsAndRemovalsMatchASet) {
    // The enumerator is added to the seed, so the four orders run with different mixes of
    // operations.
    std::mt19937 nahoda(7 + static_cast<unsigned>(GetParam()));
    const std::vector<int> nove = PoradiKlicu(GetParam(), 2000, nahoda);
    std::uniform_int_distribution<int> procenta(0, 99);
    KontrolovanyStrom strom;
    auto nahodnyPritomny = [&] {
        // With an empty model size() - 1 would wrap round to a huge index, so the caller must make
        // sure that a key is present.
        std::uniform_int_distribution<std::size_t> index(0, strom.Model().size() - 1);
        // Returned as a copy: a reference into the set would dangle once Odstran erases the key
        // from the model.
        return *std::next(strom.Model().begin(), static_cast<std::ptrdiff_t>(index(nahoda)));
    };

    // Only the insertion of a new key advances dalsi, so the loop ends when all 2000 have been
    // offered. New keys come up in 60 of 100 draws and removals of present ones in 32, so the tree
    // tends to grow. An empty model forces an insertion, which keeps nahodnyPritomny within its
    // precondition.
    for (std::size_t dalsi = 0; dalsi < nove.size();) {
        const int p = procenta(nahoda);
        if (p < 60 || strom.Model().empty()) {
            ASSERT_NO_FATAL_FAILURE(strom.Pridej(nove[dalsi++]));
        } else if (p < 92) {
            ASSERT_NO_FATAL_FAILURE(strom.Odstran(nahodnyPritomny()));
        } else if (p < 96) {
            ASSERT_NO_FATAL_FAILURE(strom.Pridej(nahodnyPritomny()));
        } else {
            // p is 96 to 99 here, so the key is 2096 to 2099, beyond the greatest key 1999 and
            // therefore absent.
            ASSERT_NO_FATAL_FAILURE(strom.Odstran(2000 + p));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Poradi, NahodneOperaceAVL, VsechnaPoradi,
                         [](const testing::TestParamInfo<Poradi>& info) {
                             return Nazev(info.param);
                         });

} // namespace
