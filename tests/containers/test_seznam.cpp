// The linked list and the keyed table: head operations, destruction order and key matching.

#include "support/TestovaciPrvky.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The names of a list's elements, head first.
std::vector<std::string> Jmena(const LinSeznam& seznam) {
    std::vector<std::string> jmena;
    for (const PrvekLS* e = seznam.GetPrvni(); e != nullptr; e = e->GetDalsi()) {
        jmena.push_back(static_cast<const PolozkaSKlicem*>(e)->GetJmeno());
    }
    return jmena;
}

// Pushes items named a, b, c, ... with the given keys, in that order (so the last is the head).
void Napln(TabLS& tabulka, const std::vector<int>& klice, Denik& denik) {
    char jmeno = 'a';
    for (int klic : klice) {
        tabulka.Vloz(std::make_unique<PolozkaSKlicem>(klic, std::string(1, jmeno++), denik));
    }
}

TEST(LinSeznam, PushesAtTheHeadAndPopsTheHeadLeavingItsLink) {
    Denik denik;
    LinSeznam seznam;
    for (const char* jmeno : {"a", "b", "c"}) {
        seznam.VlozNaZacatek(std::make_unique<PolozkaSKlicem>(0, jmeno, denik));
    }
    EXPECT_EQ(Jmena(seznam), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(seznam.GetPocet(), 3);

    PrvekLS* b = seznam.GetPrvni()->GetDalsi();
    std::unique_ptr<PrvekLS> c = seznam.OdeberPrvni();
    EXPECT_EQ(static_cast<PolozkaSKlicem*>(c.get())->GetJmeno(), "c");
    EXPECT_EQ(c->GetDalsi(), b);
    EXPECT_EQ(seznam.GetPrvni(), b);
    EXPECT_EQ(seznam.GetPocet(), 2);
    EXPECT_TRUE(denik.zniceni.empty()) << "a popped element belongs to the caller";
}

TEST(LinSeznam, PoppingAnEmptyListGivesNoneAndKeepsTheCountAtZero) {
    Denik denik;
    LinSeznam seznam;
    EXPECT_EQ(seznam.OdeberPrvni(), nullptr);
    seznam.VlozNaZacatek(std::make_unique<PolozkaSKlicem>(0, "a", denik));
    EXPECT_NE(seznam.OdeberPrvni(), nullptr);
    EXPECT_EQ(seznam.OdeberPrvni(), nullptr);
    EXPECT_EQ(seznam.GetPocet(), 0);
    EXPECT_EQ(seznam.GetPrvni(), nullptr);
}

// Each element is destroyed once, head first, through its virtual destructor, also when the
// table itself is destroyed through its base class.
TEST(LinSeznam, DestroyingAListDestroysEveryElementOnceHeadFirst) {
    Denik denik;
    auto tabulka = std::make_unique<TabLS>();
    Napln(*tabulka, {1, 2, 3, 4, 5}, denik);
    std::unique_ptr<LinSeznam> seznam = std::move(tabulka);
    seznam.reset();
    EXPECT_EQ(denik.zniceni, (std::vector<std::string>{"e", "d", "c", "b", "a"}));
}

struct PripadVyjmi {
    const char* nazev;
    std::vector<int> klice; // the keys of items a, b, c, ... in insertion order
    int hledany;
    const char* vyjmuty; // the item given back, nullptr for none
    std::vector<std::string> dotazy;
    std::vector<std::string> zbytek;
};

class VyjmiZTabulky : public testing::TestWithParam<PripadVyjmi> {};

TEST_P(VyjmiZTabulky, UnlinksTheFirstMatchFromTheHeadAskingEachItemOnceUpToIt) {
    const PripadVyjmi& pripad = GetParam();
    Denik denik;
    TabLS tabulka;
    Napln(tabulka, pripad.klice, denik);

    const PrvekLS* nasledovnik = nullptr; // the given-back item's successor, which it keeps
    for (const PrvekLS* e = tabulka.GetPrvni(); e != nullptr; e = e->GetDalsi()) {
        if (pripad.vyjmuty != nullptr &&
            static_cast<const PolozkaSKlicem*>(e)->GetJmeno() == pripad.vyjmuty) {
            nasledovnik = e->GetDalsi();
        }
    }

    std::unique_ptr<Polozka> vyjmuta = tabulka.Vyjmi(&pripad.hledany);

    if (pripad.vyjmuty == nullptr) {
        EXPECT_EQ(vyjmuta, nullptr);
    } else {
        ASSERT_NE(vyjmuta, nullptr);
        EXPECT_EQ(static_cast<PolozkaSKlicem*>(vyjmuta.get())->GetJmeno(), pripad.vyjmuty);
        EXPECT_EQ(vyjmuta->GetDalsi(), nasledovnik);
    }
    EXPECT_EQ(denik.dotazy, pripad.dotazy);
    EXPECT_EQ(Jmena(tabulka), pripad.zbytek);
    EXPECT_EQ(tabulka.GetPocet(), static_cast<int>(pripad.zbytek.size()));
    EXPECT_TRUE(denik.zniceni.empty()) << "Vyjmi destroys nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, VyjmiZTabulky,
    testing::Values(
        PripadVyjmi{"EmptyAsksNobody", {}, 1, nullptr, {}, {}},
        PripadVyjmi{"OnlyItemEmptiesTheTable", {1}, 1, "a", {"a"}, {}},
        PripadVyjmi{"HeadMakesTheSecondTheHead", {1, 2, 3}, 3, "c", {"c"}, {"b", "a"}},
        PripadVyjmi{"Middle", {1, 2, 3}, 2, "b", {"c", "b"}, {"c", "a"}},
        PripadVyjmi{
            "LastLeavesItsPredecessorAtTheEnd", {1, 2, 3}, 1, "a", {"c", "b", "a"}, {"c", "b"}},
        PripadVyjmi{"NoMatchAsksAllAndChangesNothing",
                    {1, 2, 3},
                    9,
                    nullptr,
                    {"c", "b", "a"},
                    {"c", "b", "a"}},
        PripadVyjmi{"SeveralMatchesTheNewestGoes", {7, 7, 5}, 7, "b", {"c", "b"}, {"c", "a"}}),
    [](const testing::TestParamInfo<PripadVyjmi>& info) { return info.param.nazev; });

// Every place of a chain, taken out by the element in front of it and put back there: the same
// element goes, the rest keeps its order, and putting it back restores chain and count. Past the
// last element there is nothing to take.
TEST(LinSeznam, TakesOutAndPutsBackAtAnyPlaceByThePredecessor) {
    Denik denik;
    TabLS tabulka;
    Napln(tabulka, {1, 2, 3, 4}, denik); // d c b a
    const std::vector<std::string> cela{"d", "c", "b", "a"};
    PrvekLS* predchozi = nullptr;
    for (std::size_t i = 0; i < cela.size(); ++i) {
        SCOPED_TRACE(cela[i]);
        std::unique_ptr<PrvekLS> e = tabulka.OdeberZa(predchozi);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(static_cast<PolozkaSKlicem*>(e.get())->GetJmeno(), cela[i]);
        std::vector<std::string> bez = cela;
        bez.erase(bez.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_EQ(Jmena(tabulka), bez);
        EXPECT_EQ(tabulka.GetPocet(), 3);

        PrvekLS* vraceny = e.get();
        tabulka.VlozZa(predchozi, std::move(e));
        EXPECT_EQ(Jmena(tabulka), cela);
        EXPECT_EQ(tabulka.GetPocet(), 4);
        predchozi = vraceny;
    }
    EXPECT_EQ(tabulka.OdeberZa(predchozi), nullptr);
    EXPECT_EQ(Jmena(tabulka), cela);
    EXPECT_TRUE(denik.zniceni.empty());
}

} // namespace
