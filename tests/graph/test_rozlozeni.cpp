// Where the fields of a vertex lie in memory. Nothing else would notice if a field moved to
// another cache line, yet a search through a large tree and a run each rely on the lines: a
// search reads the vtable pointer (for Porovnej), the links and the number on a node's first line,
// and the queue and the relaxation read and write the run state on its second.

#include "graph/Hrany.h"
#include "graph/Vrcholy.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr std::size_t Radek = 64; // bytes in a cache line

// The offsets of the bytes of v that differ between the state after prvni and after druhy:
// the two write the same field with values that differ in every byte.
std::set<std::size_t> Bajty(Vrcholy& v, const std::function<void()>& prvni,
                            const std::function<void()>& druhy) {
    const auto* b = reinterpret_cast<const unsigned char*>(&v);
    prvni();
    unsigned char pred[sizeof(Vrcholy)];
    for (std::size_t i = 0; i < sizeof pred; ++i) {
        pred[i] = b[i];
    }
    druhy();
    std::set<std::size_t> zmenene;
    for (std::size_t i = 0; i < sizeof pred; ++i) {
        if (b[i] != pred[i]) {
            zmenene.insert(i);
        }
    }
    return zmenene;
}

// Values made of one byte repeated: two of them differ in every byte.
double Realne(std::uint64_t bajt) {
    return std::bit_cast<double>(bajt * 0x0101010101010101u);
}
std::int32_t Cele(std::uint64_t bajt) {
    return static_cast<std::int32_t>(bajt * 0x00010101u);
}
// A link that is never followed: the fields are set back to nullptr before the vertex goes.
Vrchol* Odkaz(std::uint64_t bajt) {
    return reinterpret_cast<Vrchol*>(static_cast<std::uintptr_t>(bajt * 0x0101010101010100u));
}

class Odvozeny : public Vrcholy {
public:
    Odvozeny() : Vrcholy(0, 0, "") {}
};

// Each field of a vertex made by the graph (from the pool, at the start of a cache line) lies on
// the line a search or a run expects it on, and a vertex takes two lines.
TEST(RozlozeniVrcholu, SearchFieldsOnTheFirstLineRunStateOnTheSecond) {
    auto vrchol = std::make_unique<Vrcholy>(1, 2, "rozlozeni");
    Vrcholy& v = *vrchol;
    const auto zacatek = reinterpret_cast<std::uintptr_t>(&v);
#if !defined(__SANITIZE_ADDRESS__) || defined(DIJKSTRA_ZASOBA_HLIDANA)
    ASSERT_EQ(zacatek % Radek, 0u) << "a vertex from the pool starts a cache line";
#endif
    EXPECT_LE(sizeof(Vrcholy), 2 * Radek);

    struct Pole {
        const char* nazev;
        std::size_t radek; // the cache line, counted from the vertex's start
        std::function<void(std::uint64_t)> zapis;
    };
    TabLS& seznam = *v.GetSeznam();
    const Pole pole[] = {
        {"Levy", 0, [&](std::uint64_t b) { v.SetLevy(Odkaz(b)); }},
        {"Pravy", 0, [&](std::uint64_t b) { v.SetPravy(Odkaz(b)); }},
        {"Otec", 0, [&](std::uint64_t b) { v.SetOtec(Odkaz(b)); }},
        {"Vyvazeni", 0, [&](std::uint64_t b) { v.SetVyvazeni(Cele(b)); }},
        {"Cislo", 0, [&](std::uint64_t b) { v.SetCislo(Cele(b)); }},
        {"the list head", 0,
         [&](std::uint64_t b) { seznam.SetPrvni(reinterpret_cast<PrvekLS*>(Odkaz(b))); }},
        {"Ohodnoceni", 1, [&](std::uint64_t b) { v.SetOhodnoceni(Realne(b)); }},
        {"Pozice", 1, [&](std::uint64_t b) { v.SetPozice(Cele(b)); }},
        {"VeFronte", 1, [&](std::uint64_t b) { v.SetVeFronte(b % 2 == 0); }},
        {"Konecny", 1, [&](std::uint64_t b) { v.SetKonecny(b % 2 == 0); }},
        {"Predchudce", 1, [&](std::uint64_t b) { v.SetPredchudce(Cele(b)); }},
    };
    for (const Pole& p : pole) {
        const std::set<std::size_t> bajty = Bajty(
            v, [&] { p.zapis(0x11); }, [&] { p.zapis(0x22); });
        EXPECT_FALSE(bajty.empty()) << p.nazev;
        for (const std::size_t b : bajty) {
            EXPECT_EQ((zacatek % Radek + b) / Radek, p.radek) << p.nazev << ", byte " << b;
        }
    }
    v.SetLevy(nullptr);
    v.SetPravy(nullptr);
    v.SetOtec(nullptr);
    seznam.SetPrvni(nullptr);

    // The vtable pointer, through which a search calls Porovnej, is the first eight bytes: they
    // are a vertex's in every vertex and another class's in a derived one.
    const Vrcholy jiny(3, 4, "");
    const Odvozeny odvozeny;
    const auto* a = reinterpret_cast<const unsigned char*>(&v);
    const auto* b = reinterpret_cast<const unsigned char*>(&jiny);
    const auto* c = reinterpret_cast<const unsigned char*>(static_cast<const Vrcholy*>(&odvozeny));
    bool jinaTrida = false;
    for (std::size_t i = 0; i < sizeof(void*); ++i) {
        EXPECT_EQ(a[i], b[i]) << "byte " << i;
        jinaTrida = jinaTrida || a[i] != c[i];
    }
    EXPECT_TRUE(jinaTrida);
}

} // namespace
