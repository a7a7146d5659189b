// The vertex and edge-half records: initial values, key comparison and destruction.

#include "graph/Hrany.h"
#include "graph/Vrcholy.h"
#include "support/NazevPripadu.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace {

// Builds single vertices and edge halves with no graph around them and checks what their getters
// report. The parameterised suites take their cases from small structs or plain doubles, and their
// name generators pass through NazevPripadu. Two plain tests cover the key pointer and destruction
// through the root class. Each test makes its own records, so none depends on another.
constexpr std::int32_t NejmensiCislo = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t NejvetsiCislo = std::numeric_limits<std::int32_t>::max();

struct Stavba {
    std::int32_t x;
    std::int32_t y;
    std::string nazev;
};

class NovyVrchol : public testing::TestWithParam<Stavba> {};

TEST_P(NovyVrchol, HasTheInitialValuesAndKeepsItsArguments) {
    const Stavba& s = GetParam();
    const Vrcholy v(s.x, s.y, s.nazev);

    EXPECT_EQ(v.GetOhodnoceni(), NEKONECNO);
    // Pins the value itself, since the line above would still pass if the constant changed.
    EXPECT_EQ(v.GetOhodnoceni(), 50000.0);
    EXPECT_EQ(v.GetSirkaPopisku(), 0);
    EXPECT_FALSE(v.GetVeFronte());
    EXPECT_EQ(v.GetPozice(), -1);
    EXPECT_TRUE(v.GetAktivni());
    EXPECT_EQ(v.GetCislo(), 0);
    // Numbering starts at 0, so 0 could not mark a missing predecessor; -1 can.
    EXPECT_EQ(v.GetPredchudce(), -1);
    EXPECT_EQ(v.GetSeznam()->GetPocet(), 0);
    EXPECT_EQ(v.PrvniHrana(), nullptr);
    EXPECT_EQ(v.GetOtec(), nullptr);
    EXPECT_EQ(v.GetVyvazeni(), 0);

    std::int32_t x = 0;
    std::int32_t y = 0;
    v.GetSouradnice(x, y);
    EXPECT_EQ(x, s.x);
    EXPECT_EQ(y, s.y);
    EXPECT_EQ(v.GetNazev(), s.nazev);
}

INSTANTIATE_TEST_SUITE_P(Stavby, NovyVrchol,
                         testing::Values(Stavba{10, 20, ""}, Stavba{-15, -1, "  Nové  Město "},
                                         Stavba{NejmensiCislo, NejvetsiCislo, "Žluťoučký kůň"},
                                         Stavba{0, 0, std::string(5000, 'a')}),
                         [](const testing::TestParamInfo<Stavba>& info) {
                             const Stavba& s = info.param;
                             // The name goes in by its length only, as it may be empty or 5000
                             // characters long; the coordinates already tell the cases apart.
                             return NazevPripadu("x " + std::to_string(s.x) + " y " +
                                                 std::to_string(s.y) + " name of " +
                                                 std::to_string(s.nazev.size()) + " bytes");
                         });

// smer is the sign of klic minus cislo taken without overflow: cislo 5 and klic 7 give 1, klic 3
// gives -1, equal numbers give 0.
struct Porovnani {
    std::int32_t cislo;
    std::int32_t klic;
    std::int32_t smer;
};

class PorovnejVrcholu : public testing::TestWithParam<Porovnani> {};

// Greater numbers lie to the right (+1). The extremes catch a comparison made by subtraction.
TEST_P(PorovnejVrcholu, GivesTheDirectionOfTheKey) {
    const Porovnani& p = GetParam();
    Vrcholy v(0, 0, "");
    v.SetCislo(p.cislo);
    EXPECT_EQ(v.Porovnej(&p.klic), p.smer);
}

// For cislo at the maximum and klic at the minimum, a wrapping 32-bit klic - cislo would come out
// as 1, while the right answer is -1.
INSTANTIATE_TEST_SUITE_P(Smery, PorovnejVrcholu,
                         testing::Values(Porovnani{5, 5, 0}, Porovnani{5, 7, 1},
                                         Porovnani{5, 3, -1}, Porovnani{5, -1, -1},
                                         Porovnani{0, NejmensiCislo, -1},
                                         Porovnani{-1, NejvetsiCislo, 1},
                                         Porovnani{NejvetsiCislo, NejmensiCislo, -1},
                                         Porovnani{NejmensiCislo, NejvetsiCislo, 1}),
                         [](const testing::TestParamInfo<Porovnani>& info) {
                             return NazevPripadu("key " + std::to_string(info.param.klic) +
                                                 " seen from " + std::to_string(info.param.cislo));
                         });

TEST(VrcholKlic, FollowsSetCislo) {
    Vrcholy v(1, 2, "A");
    // Taken before the renumbering on purpose: the pointer must lead to the vertex's live number,
    // not to a copy, so it reads 9 afterwards.
    const void* klic = v.GetKlic();
    v.SetCislo(9);
    EXPECT_EQ(*static_cast<const std::int32_t*>(klic), 9);
    EXPECT_EQ(v.GetKlic(), klic);
    EXPECT_EQ(v.Porovnej(klic), 0);
}

// The tree destroys its nodes through their root class: the name and the edge halves still in
// the list must go with the vertex (the leak checker sees it otherwise).
TEST(VrcholZaniknuti, ThroughItsRootClassReleasesNameAndHalves) {
    // A hundred characters exceed the small-string buffer of the usual libraries, so the name
    // takes heap memory that a leak checker can track.
    auto v = std::make_unique<Vrcholy>(0, 0, std::string(100, 'n'));
    v->GetSeznam()->Vloz(std::make_unique<Hrany>(1.0));
    v->GetSeznam()->Vloz(std::make_unique<Hrany>(2.0));
    // Ownership moves to a pointer of the root class, so the deletion below reaches the vertex's
    // own destructor only if the root's is virtual.
    std::unique_ptr<Predek> jakoPredek(v.release());
    jakoPredek.reset();
}

// Compared bit for bit, so that a negative zero stays negative.
std::uint64_t Bity(double value) {
    // With ==, 0.0 and -0.0 are equal; their bit patterns differ in the sign bit.
    return std::bit_cast<std::uint64_t>(value);
}

class NovaPolovina : public testing::TestWithParam<double> {};

TEST_P(NovaPolovina, HoldsAnyWeightAndOnlyItsFlagChanges) {
    Hrany h(GetParam());
    EXPECT_EQ(Bity(h.GetOhodnoceni()), Bity(GetParam()));
    EXPECT_TRUE(h.GetAktivni());
    EXPECT_EQ(h.GetCil(), nullptr);
    EXPECT_EQ(h.GetDalsi(), nullptr);

    h.SetAktivni(false);
    EXPECT_FALSE(h.GetAktivni());
    EXPECT_EQ(Bity(h.GetOhodnoceni()), Bity(GetParam()));
    h.SetAktivni(true);
    EXPECT_TRUE(h.GetAktivni());
}

INSTANTIATE_TEST_SUITE_P(Vahy, NovaPolovina,
                         testing::Values(2.5, 0.0, -0.0, -3.25, 1e300,
                                         std::numeric_limits<double>::denorm_min()),
                         [](const testing::TestParamInfo<double>& info) {
                             // Test names within a suite must be unique, so 0.0 and -0.0 need
                             // different texts.
                             return NazevPripadu(info.param);
                         });

} // namespace
