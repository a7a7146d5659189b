// The heap: the exact notices of each operation, growth, ownership, and random runs.

#include "containers/PrioritniFronta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Texty = std::vector<std::string>;

// A heap element: a name, a priority (smaller comes out first) and the slot it records.
struct Kus : Predek {
    // zniceno_ points to a counter owned by the caller, which must outlive the element; null means
    // the destruction goes uncounted.
    Kus(std::string jmeno_, int priorita_, int* zniceno_ = nullptr)
        : jmeno(std::move(jmeno_)), priorita(priorita_), zniceno(zniceno_) {}
    ~Kus() override {
        if (zniceno != nullptr) {
            ++*zniceno;
        }
    }

    std::string jmeno;
    int priorita;
    // -1 until the heap first reports a slot. Only NastavPozici and Prohozeno write it, so an
    // element that has left the heap keeps its last slot as a stale value.
    std::int32_t pozice = -1;
    int* zniceno;
};

// The cast is unchecked, so only Kus elements may be inserted into a heap that uses these helpers.
const Kus& K(const Predek* e) {
    return *static_cast<const Kus*>(e);
}
Kus& K(Predek* e) {
    return *static_cast<Kus*>(e);
}

// Keeps every element's slot as the callback contract allows, and logs every callback with
// its arguments.
class ZapisovaHalda : public L_Halda {
public:
    void NastavPozici(Predek* e, std::int32_t index) override {
        zaznam.push_back("NastavPozici(" + K(e).jmeno + ", " + std::to_string(index) + ")");
        K(e).pozice = index;
    }
    // Serves two purposes: during Slot it only captures the element, otherwise it logs the
    // exchange and swaps the two recorded slots. The swap is symmetric, so the order of the
    // arguments matters to the log alone.
    void Prohozeno(Predek* x, Predek* y) override {
        if (cteni) {
            // Slot exchanges an index with itself, so x and y are the same element here and either
            // would do. Returning early keeps the read out of the log.
            precteny = &K(x);
            return;
        }
        zaznam.push_back("Prohozeno(" + K(x).jmeno + ", " + K(y).jmeno + ")");
        std::swap(K(x).pozice, K(y).pozice);
    }
    // The comparison is strict: equal priorities give false both ways, which is why a tied element
    // stays below its parent.
    bool JeMensi(const Predek* a, const Predek* b) const override {
        zaznam.push_back("JeMensi(" + K(a).jmeno + ", " + K(b).jmeno + ")");
        return K(a).priorita < K(b).priorita;
    }

    // The element in a slot, read by exchanging the slot with itself: that changes nothing
    // and reports the slot's element to Prohozeno.
    Kus* Slot(std::int32_t index) {
        // The flag must surround the call, because Prohod reports through Prohozeno before it
        // returns. Left set, it would make later real exchanges go unlogged and leave the recorded
        // slots wrong. The index must be an occupied slot.
        cteni = true;
        Prohod(index, index);
        cteni = false;
        return precteny;
    }

    // The names in slots 0 to GetPocet() - 1.
    std::string Sloty() {
        std::string jmena;
        for (std::int32_t i = 0; i < GetPocet(); ++i) {
            jmena += Slot(i)->jmeno;
        }
        return jmena;
    }

    // Empty when every element records its own slot and no element comes before its parent.
    std::string Zkontroluj() {
        // Compares priorities directly rather than through JeMensi, so a check adds nothing to the
        // log. The parent of slot i is (i - 1) / 2: slots 3 and 4 both give 1. Equal priorities
        // are accepted, and the first violation found is the one described.
        for (std::int32_t i = 0; i < GetPocet(); ++i) {
            const Kus* e = Slot(i);
            if (e->pozice != i) {
                return e->jmeno + " in slot " + std::to_string(i) + " records slot " +
                       std::to_string(e->pozice);
            }
            if (i > 0 && e->priorita < Slot((i - 1) / 2)->priorita) {
                return e->jmeno + " in slot " + std::to_string(i) + " comes before its parent";
            }
        }
        return "";
    }

    // mutable because JeMensi is const and still has to log.
    mutable Texty zaznam;

private:
    bool cteni = false;
    Kus* precteny = nullptr;
};

class Halda : public testing::Test {
protected:
    // The fixture keeps ownership and the heap gets a plain pointer. That pointer survives growth
    // of kusy, since reallocation moves the unique_ptrs and not the elements. Removed elements
    // also stay alive until the test ends.
    Kus* Novy(const std::string& jmeno, int priorita) {
        return kusy.emplace_back(std::make_unique<Kus>(jmeno, priorita)).get();
    }

    // Members are destroyed in reverse order of declaration, so this must stay declared before
    // halda.
    std::vector<std::unique_ptr<Kus>> kusy; // outlive the heap
    ZapisovaHalda halda;
};

TEST_F(Halda, ANewHeapIsEmptyWithAHundredSlots) {
    EXPECT_TRUE(halda.JePrazdna());
    EXPECT_EQ(halda.GetPocet(), 0);
    EXPECT_EQ(halda.GetDelka(), 100);
}

struct Popis {
    char jmeno;
    int priorita;
};

// One operation after the elements of predem were inserted: the insertion of vloz, or
// OdeberMin when there is none. zaznam is that operation's callbacks, call by call.
struct Scenar {
    // Becomes part of the gtest test name, so it must be unique in the suite and use only letters
    // and digits.
    const char* nazev;
    std::vector<Popis> predem;
    std::optional<Popis> vloz;
    Texty zaznam;
    std::string sloty;
    const char* vydany = nullptr; // what OdeberMin gives, nullptr for none
};

class ScenarHaldy : public Halda, public testing::WithParamInterface<Scenar> {};

TEST_P(ScenarHaldy, FiresExactlyTheseCallbacks) {
    const Scenar& s = GetParam();
    // The scenarios list these elements already in heap order, so none of them moves and the first
    // letter starts in slot 0, the second in slot 1 and so on.
    for (const Popis& p : s.predem) {
        halda.Vloz(Novy(std::string(1, p.jmeno), p.priorita));
    }
    // Drops the callbacks of the preparation, leaving only those of the operation under test.
    halda.zaznam.clear();

    if (s.vloz) {
        halda.Vloz(Novy(std::string(1, s.vloz->jmeno), s.vloz->priorita));
    } else {
        Predek* vydany = halda.OdeberMin();
        if (s.vydany == nullptr) {
            EXPECT_EQ(vydany, nullptr);
        } else {
            ASSERT_NE(vydany, nullptr);
            EXPECT_EQ(K(vydany).jmeno, s.vydany);
        }
    }

    EXPECT_EQ(halda.zaznam, s.zaznam);
    EXPECT_EQ(halda.Sloty(), s.sloty);
    EXPECT_EQ(halda.Zkontroluj(), "");
}

// A removal puts the last element into slot 0 and sifts it down. With two children, the left is
// first compared with the right. If the left is strictly smaller it is tried against the moving
// element, and the right only if that fails; otherwise the right is tried at once. In
// SiftDownTwoLevels, e (4) lands in slot 0, b (1) beats c (2) and e and is exchanged; e is now in
// slot 1, whose only child is d (3) in slot 3, so one more comparison and exchange give "bdce".
INSTANTIATE_TEST_SUITE_P(
    Scenare, ScenarHaldy,
    testing::Values(
        Scenar{"InsertIntoEmptyComparesNothing", {}, Popis{'a', 1}, {"NastavPozici(a, 0)"}, "a"},
        Scenar{"InsertBehindAnEarlierParent",
               {{'a', 1}, {'b', 2}},
               Popis{'c', 3},
               {"NastavPozici(c, 2)", "JeMensi(c, a)"},
               "abc"},
        Scenar{"InsertEqualToItsParentStaysBelow",
               {{'a', 1}},
               Popis{'b', 1},
               {"NastavPozici(b, 1)", "JeMensi(b, a)"},
               "ab"},
        Scenar{"InsertSiftsUpToTheRoot",
               {{'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}},
               Popis{'e', 0},
               {"NastavPozici(e, 4)", "JeMensi(e, b)", "Prohozeno(b, e)", "JeMensi(e, a)",
                "Prohozeno(a, e)"},
               "eacdb"},
        Scenar{"InsertSiftsUpAndStopsBelowAnEarlierParent",
               {{'a', 1}, {'b', 5}, {'c', 3}, {'d', 6}},
               Popis{'e', 2},
               {"NastavPozici(e, 4)", "JeMensi(e, b)", "Prohozeno(b, e)", "JeMensi(e, a)"},
               "aecdb"},
        Scenar{"RemoveFromEmptyGivesNone", {}, std::nullopt, {}, ""},
        Scenar{"RemoveTheOnlyElementFiresNothing", {{'a', 1}}, std::nullopt, {}, "", "a"},
        Scenar{"RemoveOfTwoMovesTheSecondWithoutComparing",
               {{'a', 1}, {'b', 2}},
               std::nullopt,
               {"NastavPozici(b, 0)"},
               "b",
               "a"},
        Scenar{"SiftDownWithOnlyALeftChild",
               {{'a', 0}, {'b', 1}, {'c', 5}},
               std::nullopt,
               {"NastavPozici(c, 0)", "JeMensi(b, c)", "Prohozeno(b, c)"},
               "bc",
               "a"},
        Scenar{"SiftDownToTheLeftChildThatStrictlyComesFirst",
               {{'a', 0}, {'b', 1}, {'c', 2}, {'d', 5}},
               std::nullopt,
               {"NastavPozici(d, 0)", "JeMensi(b, c)", "JeMensi(b, d)", "Prohozeno(b, d)"},
               "bdc",
               "a"},
        Scenar{"SiftDownBetweenEqualChildrenTakesTheRight",
               {{'a', 0}, {'b', 1}, {'c', 1}, {'d', 5}},
               std::nullopt,
               {"NastavPozici(d, 0)", "JeMensi(b, c)", "JeMensi(c, d)", "Prohozeno(c, d)"},
               "cbd",
               "a"},
        Scenar{"SiftDownStopsAboveAnEqualChild",
               {{'a', 0}, {'b', 3}, {'c', 6}, {'d', 3}},
               std::nullopt,
               {"NastavPozici(d, 0)", "JeMensi(b, c)", "JeMensi(b, d)", "JeMensi(c, d)"},
               "dbc",
               "a"},
        Scenar{"SiftDownTwoLevels",
               {{'a', 0}, {'b', 1}, {'c', 2}, {'d', 3}, {'e', 4}},
               std::nullopt,
               {"NastavPozici(e, 0)", "JeMensi(b, c)", "JeMensi(b, e)", "Prohozeno(b, e)",
                "JeMensi(d, e)", "Prohozeno(d, e)"},
               "bdce",
               "a"}),
    [](const testing::TestParamInfo<Scenar>& info) { return info.param.nazev; });

// Priorities rise with each insertion, so a new element loses its one comparison with its parent
// and stays where it was appended.
TEST_F(Halda, InsertingInHeapOrderFiresOneNoticePerElementAndNoExchange) {
    for (int i = 0; i < 7; ++i) {
        halda.Vloz(Novy(std::string(1, static_cast<char>('a' + i)), i));
    }
    Texty oznameni;
    for (const std::string& z : halda.zaznam) {
        // rfind with position 0 can match only at the start, so this is a prefix test that filters
        // out the comparisons.
        if (z.rfind("JeMensi", 0) != 0) {
            oznameni.push_back(z);
        }
    }
    EXPECT_EQ(oznameni, (Texty{"NastavPozici(a, 0)", "NastavPozici(b, 1)", "NastavPozici(c, 2)",
                               "NastavPozici(d, 3)", "NastavPozici(e, 4)", "NastavPozici(f, 5)",
                               "NastavPozici(g, 6)"}));
}

TEST_F(Halda, SiftingUpMovesALoweredElementInPlace) {
    for (const Popis& p : {Popis{'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}, {'e', 5}}) {
        halda.Vloz(Novy(std::string(1, p.jmeno), p.priorita));
    }
    // The last element created is e, in slot 4. Its way up leads through slot 1 (b) to slot 0 (a).
    Kus& e = *kusy.back();
    // The heap isn't told of the change; its order is broken until ProbublejNahoru is called with
    // the recorded slot.
    e.priorita = 0;
    halda.zaznam.clear();
    halda.ProbublejNahoru(e.pozice);
    EXPECT_EQ(halda.zaznam,
              (Texty{"JeMensi(e, b)", "Prohozeno(b, e)", "JeMensi(e, a)", "Prohozeno(a, e)"}));
    EXPECT_EQ(halda.Sloty(), "eacdb");

    halda.zaznam.clear();
    halda.ProbublejNahoru(0);
    EXPECT_TRUE(halda.zaznam.empty()) << "slot 0 has nowhere to go";
}

// The array grows when an element is inserted into a full one, by 99 slots, and never shrinks.
TEST_F(Halda, GrowsByNinetyNineSlotsWhenFull) {
    for (int n = 1; n <= 300; ++n) {
        // Priorities run from 999 down to 700, so each insertion sifts along a whole path, also
        // right after the array has grown.
        halda.Vloz(Novy("x", 1000 - n)); // each new element rises to the root
        // The steps are 100, 199, 298 and 397: insertion 101 is the first to find the array full,
        // then 200 and 299.
        const int ocekavana = n <= 100 ? 100 : n <= 199 ? 199 : n <= 298 ? 298 : 397;
        ASSERT_EQ(halda.GetDelka(), ocekavana) << "after " << n << " insertions";
        ASSERT_EQ(halda.Zkontroluj(), "") << "after " << n << " insertions";
    }
    // The 300 elements must come out as 700 to 999 in ascending order, which shows that growth
    // lost or duplicated none.
    for (int ocekavana = 700; ocekavana < 1000; ++ocekavana) {
        ASSERT_EQ(K(halda.OdeberMin()).priorita, ocekavana);
    }
    EXPECT_TRUE(halda.JePrazdna());
    EXPECT_EQ(halda.GetDelka(), 397);
}

TEST(HaldaVlastnictvi, DestroyingTheHeapLeavesItsElementsAlive) {
    int zniceno = 0;
    std::vector<std::unique_ptr<Kus>> kusy;
    {
        // The inner scope destroys the heap while kusy still holds the elements, so the counter
        // tells the two destructions apart: 0 after the heap, 5 after the vector is cleared.
        ZapisovaHalda halda;
        for (int i = 0; i < 5; ++i) {
            halda.Vloz(kusy.emplace_back(std::make_unique<Kus>("k", i, &zniceno)).get());
        }
    }
    EXPECT_EQ(zniceno, 0);
    kusy.clear();
    EXPECT_EQ(zniceno, 5);
}

struct NahodnyBeh {
    unsigned seminko;
    int rozsah; // priorities are drawn from 0..rozsah: a small range gives many ties
};

class NahodnaHalda : public Halda, public testing::WithParamInterface<NahodnyBeh> {};

// Insertions, removals of the minimum and lowered priorities sifted up from the slot the
// element records; after every operation each element records its own slot and the heap
// order holds.
TEST_P(NahodnaHalda, EveryElementRecordsItsSlotAndTheOrderHolds) {
    std::mt19937 nahoda(GetParam().seminko);
    std::uniform_int_distribution<int> procenta(0, 99);
    std::uniform_int_distribution<int> priorita(0, GetParam().rozsah);
    // The model: the elements that should be in the heap now, in no particular order. It doesn't
    // own them.
    std::vector<Kus*> vHalde;

    for (int krok = 0; krok < 3000; ++krok) {
        const int p = procenta(nahoda);
        // About 45 % insertions, 30 % removals and 25 % lowered priorities. An empty model forces
        // an insertion, because the other branches need an element: min_element would return end()
        // and size() - 1 would wrap around.
        if (p < 45 || vHalde.empty()) {
            Kus* e = Novy("k" + std::to_string(krok), priorita(nahoda));
            halda.Vloz(e);
            vHalde.push_back(e);
        } else if (p < 75) {
            const int nejmensi =
                (*std::min_element(vHalde.begin(), vHalde.end(), [](const Kus* a, const Kus* b) {
                    return a->priorita < b->priorita;
                }))->priorita;
            Kus* vydany = static_cast<Kus*>(halda.OdeberMin());
            ASSERT_NE(vydany, nullptr);
            // Only the priority is compared, since with ties the heap may give out any of the
            // smallest elements. The search below then confirms that this one was still in the
            // model, and erases exactly it.
            ASSERT_EQ(vydany->priorita, nejmensi);
            const auto kde = std::find(vHalde.begin(), vHalde.end(), vydany);
            ASSERT_NE(kde, vHalde.end());
            vHalde.erase(kde);
        } else {
            std::uniform_int_distribution<std::size_t> index(0, vHalde.size() - 1);
            Kus* e = vHalde[index(nahoda)];
            // The priority drops by 0 to half the range, so it can go below zero or stay
            // unchanged. It never rises, so sifting up is enough to restore the order.
            e->priorita -= std::uniform_int_distribution<int>(0, GetParam().rozsah / 2)(nahoda);
            halda.ProbublejNahoru(e->pozice);
        }
        ASSERT_EQ(halda.GetPocet(), static_cast<std::int32_t>(vHalde.size()));
        ASSERT_EQ(halda.Zkontroluj(), "") << "after step " << krok;
        // Zkontroluj goes from slots to elements; this goes from the model to slots. Together with
        // the equal counts it proves that the heap holds exactly the model's elements. The range
        // is asserted first because Slot needs an occupied index.
        for (Kus* e : vHalde) {
            ASSERT_TRUE(e->pozice >= 0 && e->pozice < halda.GetPocet()) << "after step " << krok;
            ASSERT_EQ(halda.Slot(e->pozice), e) << "after step " << krok;
        }
        // The log isn't examined in this test; clearing it keeps it from growing over 3000 steps.
        halda.zaznam.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Behy, NahodnaHalda,
                         testing::Values(NahodnyBeh{1, 4}, NahodnyBeh{2, 1000},
                                         NahodnyBeh{3, 1000000}),
                         [](const testing::TestParamInfo<NahodnyBeh>& info) {
                             return "Seed" + std::to_string(info.param.seminko) + "Range" +
                                    std::to_string(info.param.rozsah);
                         });

} // namespace
