// The queue of a run: its listing into the pane and the slots its vertices record.

#include "graph/TPrioritniFronta.h"
#include "support/NazevPripadu.h"
#include "support/ZaznamPlatna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string Cara(37, '-');

// Vertices outside any graph: the queue only refers to them.
class Fronta : public testing::Test {
protected:
    Vrcholy& Vrchol(std::int32_t cislo, const std::string& nazev, double ohodnoceni) {
        auto& v = vrcholy.emplace_back(std::make_unique<Vrcholy>(0, 0, nazev));
        v->SetCislo(cislo);
        v->SetOhodnoceni(ohodnoceni);
        return *v;
    }

    std::vector<std::unique_ptr<Vrcholy>> vrcholy; // outlive the queue
    ZaznamOkna okno;
    TPrioritniFronta fronta{okno.vystup};
};

TEST_F(Fronta, ListingAnEmptyQueueOnlyEmptiesThePane) {
    okno.Memo2.Add("stale");
    fronta.Vypis();
    EXPECT_EQ(okno.Memo2.Vyprazdneni, 1);
    EXPECT_TRUE(okno.Memo2.Radky.empty());
    EXPECT_TRUE(fronta.JePrazdna());
}

TEST_F(Fronta, ListingTheStartVertexAloneWritesItsThreeLines) {
    fronta.Vloz(&Vrchol(3, "Start", 0.0));
    fronta.Vypis();
    EXPECT_EQ(okno.Memo2.Radky,
              (std::vector<std::string>{"3: Start", "Dočasné ohodnocení: 0", Cara}));
    EXPECT_EQ(fronta.GetPocet(), 1);
}

// Listing drains the queue and refills it in the order it was drained: afterwards each
// vertex's Pozice is its place in the listing and the next removal gives the first listed.
class FrontaOddelovac : public Fronta, public testing::WithParamInterface<std::string> {};

TEST_P(FrontaOddelovac, ListsByDistanceAndRefillsInThatOrder) {
    okno.vystup.Oddelovac = GetParam();
    Vrcholy& a = Vrchol(0, "Nové Město ", 7);
    Vrcholy& b = Vrchol(12, "", 2.5);
    Vrcholy& c = Vrchol(4, "C", 4);
    for (Vrcholy* v : {&a, &b, &c}) {
        v->SetVeFronte(true);
        fronta.Vloz(v);
    }
    okno.Memo2.Add("stale");

    fronta.Vypis();
    EXPECT_EQ(okno.Memo2.Radky,
              (std::vector<std::string>{"12: ", "Dočasné ohodnocení: 2" + GetParam() + "5", Cara,
                                        "4: C", "Dočasné ohodnocení: 4", Cara, "0: Nové Město ",
                                        "Dočasné ohodnocení: 7", Cara}));
    EXPECT_EQ(okno.Memo2.Vyprazdneni, 1);
    EXPECT_EQ(b.GetPozice(), 0);
    EXPECT_EQ(c.GetPozice(), 1);
    EXPECT_EQ(a.GetPozice(), 2);
    for (const Vrcholy* v : {&a, &b, &c}) {
        EXPECT_TRUE(v->GetVeFronte());
    }

    // Without equal distances a second listing writes the same lines.
    const std::vector<std::string> prvni = okno.Memo2.Radky;
    fronta.Vypis();
    EXPECT_EQ(okno.Memo2.Radky, prvni);
    EXPECT_EQ(fronta.OdeberMin(), &b);
}

INSTANTIATE_TEST_SUITE_P(Oddelovace, FrontaOddelovac, testing::Values(",", "."),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param == "," ? "Comma" : "FullStop";
                         });

// A, B, C with distances 1, 2, 2 in slots 0, 1, 2: removing A moves C to the root, and B does
// not strictly precede it, so the listing gives A, C, B and leaves them in that order. Removals
// from that arrangement give A, B, C, which is what a second listing shows.
TEST_F(Fronta, EqualDistancesCanChangeOrderFromOneListingToTheNext) {
    Vrcholy& a = Vrchol(0, "A", 1);
    Vrcholy& b = Vrchol(1, "B", 2);
    Vrcholy& c = Vrchol(2, "C", 2);
    for (Vrcholy* v : {&a, &b, &c}) {
        fronta.Vloz(v);
    }
    ASSERT_EQ(b.GetPozice(), 1);
    ASSERT_EQ(c.GetPozice(), 2);
    auto vypsane = [&] {
        fronta.Vypis();
        std::string poradi;
        for (std::size_t i = 0; i < okno.Memo2.Radky.size(); i += 3) {
            poradi += okno.Memo2.Radky[i].substr(3);
        }
        return poradi;
    };

    EXPECT_EQ(vypsane(), "ACB");
    EXPECT_EQ(a.GetPozice(), 0);
    EXPECT_EQ(c.GetPozice(), 1);
    EXPECT_EQ(b.GetPozice(), 2);

    EXPECT_EQ(vypsane(), "ABC");
    EXPECT_EQ(b.GetPozice(), 1);
    EXPECT_EQ(c.GetPozice(), 2);
}

TEST_F(Fronta, AfterAListingRemovalsGiveTiesInTheNewArrangement) {
    Vrcholy& a = Vrchol(0, "A", 1);
    Vrcholy& b = Vrchol(1, "B", 2);
    Vrcholy& c = Vrchol(2, "C", 2);
    for (Vrcholy* v : {&a, &b, &c}) {
        fronta.Vloz(v);
    }
    fronta.Vypis();
    EXPECT_EQ(fronta.OdeberMin(), &a);
    EXPECT_EQ(fronta.OdeberMin(), &b);
    EXPECT_EQ(fronta.OdeberMin(), &c);
    EXPECT_EQ(fronta.OdeberMin(), nullptr);
}

// Every queued vertex's Pozice names a distinct slot 0..Pocet-1, and the heap order holds
// between the vertices the slots name: the queue's array seen through the positions.
void ZkontrolujPozice(const TPrioritniFronta& fronta, const std::vector<const Vrcholy*>& vefronte) {
    ASSERT_EQ(fronta.GetPocet(), static_cast<std::int32_t>(vefronte.size()));
    std::map<std::int32_t, const Vrcholy*> sloty;
    for (const Vrcholy* v : vefronte) {
        ASSERT_GE(v->GetPozice(), 0);
        ASSERT_LT(v->GetPozice(), fronta.GetPocet());
        ASSERT_TRUE(sloty.emplace(v->GetPozice(), v).second) << "two vertices in one slot";
    }
    for (const auto& [i, v] : sloty) {
        if (i > 0) {
            ASSERT_LE(sloty.at((i - 1) / 2)->GetOhodnoceni(), v->GetOhodnoceni()) << "slot " << i;
        }
    }
}

// Seeded random mixes of insertions, removals, lowered distances sifted up from the vertex's
// own Pozice, and listings. Small whole distances give many ties. Vertices are picked by
// number, so that a seed always gives the same run.
TEST_F(Fronta, PoziceIsTheSlotAfterEveryOperation) {
    constexpr std::int32_t Vrcholu = 60;
    for (std::int32_t i = 0; i < Vrcholu; ++i) {
        Vrchol(i, "V" + std::to_string(i), 0);
    }
    for (const std::uint32_t seed : {11U, 12U, 13U, 14U, 15U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 gen(seed);
        auto nahodne = [&](int od, int po) { return std::uniform_int_distribution(od, po)(gen); };
        std::set<std::int32_t> vefronte;
        std::vector<std::int32_t> mimo(Vrcholu);
        std::iota(mimo.begin(), mimo.end(), 0);
        auto vrchol = [&](std::int32_t cislo) { return vrcholy[std::size_t(cislo)].get(); };
        auto zaradene = [&] {
            std::vector<const Vrcholy*> v;
            for (const std::int32_t cislo : vefronte) {
                v.push_back(vrchol(cislo));
            }
            return v;
        };

        for (int krok = 0; krok < 2000; ++krok) {
            const int operace = nahodne(0, 9);
            if (operace <= 3 && !mimo.empty()) {
                const auto i = static_cast<std::size_t>(nahodne(0, int(mimo.size()) - 1));
                Vrcholy* v = vrchol(mimo[i]);
                mimo.erase(mimo.begin() + static_cast<std::ptrdiff_t>(i));
                v->SetOhodnoceni(nahodne(0, 30));
                fronta.Vloz(v);
                vefronte.insert(v->GetCislo());
            } else if (operace <= 6 && !vefronte.empty()) {
                // Lower one queued vertex's distance, possibly to a tie, and sift it up.
                auto it = std::next(vefronte.begin(), nahodne(0, int(vefronte.size()) - 1));
                Vrcholy* v = vrchol(*it);
                v->SetOhodnoceni(v->GetOhodnoceni() - nahodne(0, 10) - 0.5 * nahodne(0, 1));
                fronta.ProbublejNahoru(v->GetPozice());
            } else if (operace <= 8) {
                Vrcholy* v = fronta.OdeberMin();
                ASSERT_EQ(v == nullptr, vefronte.empty());
                if (v != nullptr) {
                    ASSERT_EQ(vefronte.erase(v->GetCislo()), 1U);
                    for (const std::int32_t jiny : vefronte) {
                        ASSERT_LE(v->GetOhodnoceni(), vrchol(jiny)->GetOhodnoceni());
                    }
                    mimo.push_back(v->GetCislo());
                }
            } else {
                fronta.Vypis();
                const auto& radky = okno.Memo2.Radky;
                ASSERT_EQ(radky.size(), 3 * vefronte.size());
                const Vrcholy* predchozi = nullptr;
                for (std::size_t i = 0; i < radky.size(); i += 3) {
                    const Vrcholy* v = vrchol(std::stoi(radky[i]));
                    ASSERT_EQ(vefronte.count(v->GetCislo()), 1U) << radky[i];
                    ASSERT_EQ(v->GetPozice(), static_cast<std::int32_t>(i / 3)) << radky[i];
                    if (predchozi != nullptr) {
                        ASSERT_LE(predchozi->GetOhodnoceni(), v->GetOhodnoceni()) << radky[i];
                    }
                    predchozi = v;
                }
            }
            ASSERT_NO_FATAL_FAILURE(ZkontrolujPozice(fronta, zaradene())) << "step " << krok;
        }
        while (fronta.OdeberMin() != nullptr) {
        }
    }
}

// A queue whose callbacks count themselves and then do what the queue's do. Its type is not
// TPrioritniFronta itself, so its operations must take the heap's own way, through the virtual
// callbacks, where the queue's own operations call them directly.
class PocitanaFronta : public TPrioritniFronta {
public:
    using TPrioritniFronta::TPrioritniFronta;

    void Prohozeno(Predek* x, Predek* y) override {
        ++Volani;
        TPrioritniFronta::Prohozeno(x, y);
    }
    void NastavPozici(Predek* e, std::int32_t index) override {
        ++Volani;
        TPrioritniFronta::NastavPozici(e, index);
    }
    bool JeMensi(const Predek* a, const Predek* b) const override {
        ++Volani;
        return TPrioritniFronta::JeMensi(a, b);
    }

    mutable long Volani = 0;
};

// The same random operations on two queues of equal vertices, one the queue itself and one that
// takes the heap's own way: after every step both have removed the same vertex, every vertex
// records the same slot, and a listing writes the same lines. Whole distances give many ties.
TEST(FrontaPrimo, DoesWhatTheHeapsOwnOperationsDo) {
    constexpr std::int32_t Vrcholu = 300;
    ZaznamOkna okno;
    ZaznamOkna okno2;
    TPrioritniFronta prima(okno.vystup);
    PocitanaFronta pocitana(okno2.vystup);
    std::vector<std::unique_ptr<Vrcholy>> a;
    std::vector<std::unique_ptr<Vrcholy>> b;
    for (std::int32_t i = 0; i < Vrcholu; ++i) {
        for (auto* vrcholy : {&a, &b}) {
            auto& v = vrcholy->emplace_back(std::make_unique<Vrcholy>(0, 0, "V"));
            v->SetCislo(i);
        }
    }
    std::mt19937 gen(2024);
    auto nahodne = [&](int od, int po) { return std::uniform_int_distribution(od, po)(gen); };
    std::vector<std::int32_t> vefronte;
    for (int krok = 0; krok < 20000; ++krok) {
        const int operace = nahodne(0, 9);
        if (operace <= 3 && static_cast<std::int32_t>(vefronte.size()) < Vrcholu) {
            std::int32_t n = nahodne(0, Vrcholu - 1);
            while (std::find(vefronte.begin(), vefronte.end(), n) != vefronte.end()) {
                n = (n + 1) % Vrcholu;
            }
            const double ohodnoceni = nahodne(0, 40);
            a[std::size_t(n)]->SetOhodnoceni(ohodnoceni);
            b[std::size_t(n)]->SetOhodnoceni(ohodnoceni);
            prima.Vloz(a[std::size_t(n)].get());
            pocitana.Vloz(b[std::size_t(n)].get());
            vefronte.push_back(n);
        } else if (operace <= 6 && !vefronte.empty()) {
            const auto n = std::size_t(vefronte[std::size_t(nahodne(0, int(vefronte.size()) - 1))]);
            const double ohodnoceni = a[n]->GetOhodnoceni() - nahodne(0, 8);
            a[n]->SetOhodnoceni(ohodnoceni);
            b[n]->SetOhodnoceni(ohodnoceni);
            prima.ProbublejNahoru(a[n]->GetPozice());
            pocitana.ProbublejNahoru(b[n]->GetPozice());
        } else if (operace <= 8) {
            const Vrcholy* v = prima.OdeberMin();
            const Vrcholy* w = pocitana.OdeberMin();
            ASSERT_EQ(v == nullptr, w == nullptr) << "step " << krok;
            if (v != nullptr) {
                ASSERT_EQ(v->GetCislo(), w->GetCislo()) << "step " << krok;
                vefronte.erase(std::find(vefronte.begin(), vefronte.end(), v->GetCislo()));
            }
        } else {
            prima.Vypis();
            pocitana.Vypis();
            ASSERT_EQ(okno.Memo2.Radky, okno2.Memo2.Radky) << "step " << krok;
        }
        for (const std::int32_t n : vefronte) {
            ASSERT_EQ(a[std::size_t(n)]->GetPozice(), b[std::size_t(n)]->GetPozice())
                << "vertex " << n << ", step " << krok;
        }
    }
    EXPECT_GT(pocitana.Volani, 0);
}

// The heap exactly as its own algorithms describe it, kept apart from the vertices: its own slots,
// its own record of each vertex's slot (by number), every comparison made on the distance the
// vertex has at that moment. It never writes to a vertex, so the queue beside it is the only one
// that sees a distance change.
class VzorHaldy {
public:
    explicit VzorHaldy(std::size_t vrcholu) : Pozice(vrcholu, -1) {}

    void Vloz(Vrcholy* e) {
        Sloty.push_back(e);
        Pozice[Cislo(e)] = static_cast<std::int32_t>(Sloty.size() - 1);
        ProbublejNahoru(Sloty.size() - 1);
    }
    Vrcholy* OdeberMin() {
        if (Sloty.empty()) {
            return nullptr;
        }
        Vrcholy* r = Sloty.front();
        Sloty.front() = Sloty.back();
        Sloty.pop_back();
        if (Sloty.empty()) {
            return r;
        }
        Pozice[Cislo(Sloty.front())] = 0;
        for (std::size_t i = 0;;) {
            const std::size_t l = 2 * i + 1;
            const std::size_t q = l + 1;
            std::size_t kam = i;
            if (q < Sloty.size()) {
                if (Mensi(l, q) && Mensi(l, i)) {
                    kam = l;
                } else if (Mensi(q, i)) {
                    kam = q;
                }
            } else if (l < Sloty.size() && Mensi(l, i)) {
                kam = l;
            }
            if (kam == i) {
                return r;
            }
            Prohod(i, kam);
            i = kam;
        }
    }
    void ProbublejNahoru(std::size_t i) {
        while (i > 0 && Mensi(i, (i - 1) / 2)) {
            Prohod(i, (i - 1) / 2);
            i = (i - 1) / 2;
        }
    }
    // Exchanges two slots and the records of their vertices, as Prohozeno does.
    void Prohod(std::size_t i, std::size_t j) {
        std::swap(Sloty[i], Sloty[j]);
        std::swap(Pozice[Cislo(Sloty[i])], Pozice[Cislo(Sloty[j])]);
    }

    std::vector<Vrcholy*> Sloty;
    std::vector<std::int32_t> Pozice;

private:
    static std::size_t Cislo(const Vrcholy* v) { return static_cast<std::size_t>(v->GetCislo()); }
    bool Mensi(std::size_t i, std::size_t j) const {
        return Sloty[i]->GetOhodnoceni() < Sloty[j]->GetOhodnoceni();
    }
};

// The queue beside the heap's own description, under everything a caller may do: distances
// lowered and sifted up from their slot (the algorithm's way), distances changed and never
// sifted, a vertex inserted and then given its distance (as a run queues its start), sifting up
// at any slot, slot records overwritten, and insertions, removals, sifts and exchanges made
// through an L_Halda& (the heap's own operations, its virtual callbacks). After every step the
// same vertex came out, every vertex records the same slot, and a listing writes the lines the
// heap's order gives. Whole distances give many ties.
TEST(FrontaPrimo, DoesWhatTheHeapDoesWhateverItsCallerDoes) {
    constexpr std::int32_t Vrcholu = 200;
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ZaznamOkna okno;
        TPrioritniFronta fronta(okno.vystup);
        L_Halda& halda = fronta;
        VzorHaldy vzor(Vrcholu);
        std::vector<std::unique_ptr<Vrcholy>> vrcholy;
        for (std::int32_t i = 0; i < Vrcholu; ++i) {
            vrcholy.push_back(std::make_unique<Vrcholy>(0, 0, "V" + std::to_string(i)));
            vrcholy.back()->SetCislo(i);
            vrcholy.back()->SetOhodnoceni(i % 37);
        }
        std::mt19937 gen(seed);
        auto nahodne = [&](int od, int po) { return std::uniform_int_distribution(od, po)(gen); };
        auto mimoFrontu = [&]() -> Vrcholy* {
            std::vector<Vrcholy*> mimo;
            for (const auto& v : vrcholy) {
                if (std::find(vzor.Sloty.begin(), vzor.Sloty.end(), v.get()) == vzor.Sloty.end()) {
                    mimo.push_back(v.get());
                }
            }
            return mimo.empty() ? nullptr : mimo[std::size_t(nahodne(0, int(mimo.size()) - 1))];
        };
        auto slot = [&] { return nahodne(0, int(vzor.Sloty.size()) - 1); };

        for (int krok = 0; krok < 6000; ++krok) {
            const int operace = nahodne(0, 15);
            const bool pres = nahodne(0, 3) == 0; // through the heap's own operations
            if (operace <= 3) {
                if (Vrcholy* v = mimoFrontu()) {
                    v->SetOhodnoceni(nahodne(0, 40));
                    pres ? halda.Vloz(v) : fronta.Vloz(v);
                    vzor.Vloz(v);
                    if (nahodne(0, 4) == 0) { // queued first, its distance given after
                        v->SetOhodnoceni(nahodne(0, 40));
                    }
                }
            } else if (operace <= 5 && !vzor.Sloty.empty()) {
                // Lowered and sifted up from the slot it records.
                const int i = slot();
                Vrcholy* v = vzor.Sloty[std::size_t(i)];
                v->SetOhodnoceni(v->GetOhodnoceni() - nahodne(0, 8));
                pres ? halda.ProbublejNahoru(i) : fronta.ProbublejNahoru(i);
                vzor.ProbublejNahoru(std::size_t(i));
            } else if (operace == 6 && !vzor.Sloty.empty()) {
                // Changed and not sifted: the heap's order may no longer hold.
                vzor.Sloty[std::size_t(slot())]->SetOhodnoceni(nahodne(0, 40));
            } else if (operace == 7 && !vzor.Sloty.empty()) {
                const int i = slot();
                pres ? halda.ProbublejNahoru(i) : fronta.ProbublejNahoru(i);
                vzor.ProbublejNahoru(std::size_t(i));
            } else if (operace == 8 && !vzor.Sloty.empty()) {
                const int i = slot();
                const int j = slot();
                halda.Prohod(i, j);
                vzor.Prohod(std::size_t(i), std::size_t(j));
            } else if (operace == 9 && !vzor.Sloty.empty()) {
                Vrcholy* v = vzor.Sloty[std::size_t(slot())];
                const std::int32_t jina = nahodne(0, int(vzor.Sloty.size()) - 1);
                v->SetPozice(jina);
                vzor.Pozice[std::size_t(v->GetCislo())] = jina;
            } else if (operace <= 13) {
                const Predek* v = pres ? halda.OdeberMin() : fronta.OdeberMin();
                ASSERT_EQ(v, vzor.OdeberMin()) << "step " << krok;
            } else {
                fronta.Vypis();
                std::vector<std::string> radky;
                for (Vrcholy* v = vzor.OdeberMin(); v != nullptr; v = vzor.OdeberMin()) {
                    radky.push_back(std::to_string(v->GetCislo()) + ": " + v->GetNazev());
                    radky.push_back("Dočasné ohodnocení: " +
                                    std::to_string(static_cast<int>(v->GetOhodnoceni())));
                    radky.push_back(Cara);
                }
                ASSERT_EQ(okno.Memo2.Radky, radky) << "step " << krok;
                for (std::size_t i = 0; i < radky.size(); i += 3) {
                    vzor.Vloz(vrcholy[std::size_t(std::stoi(radky[i]))].get());
                }
            }
            ASSERT_EQ(fronta.GetPocet(), static_cast<std::int32_t>(vzor.Sloty.size()));
            for (const auto& v : vrcholy) {
                ASSERT_EQ(v->GetPozice(), vzor.Pozice[std::size_t(v->GetCislo())])
                    << "vertex " << v->GetCislo() << ", step " << krok;
            }
        }
    }
}

// The engine's way beside the heap's own description: vertices queued with their distance
// (Vloz(w, d)), lowered where they are (Sniz), taken out and listed, in a queue past its first
// 100 slots. After every step the same vertex came out, every vertex records the model's slot, a
// listing writes the lines of the model's order and PoradiVypisu gave that order before it. From
// the step named on, an operation may also take the heap's own way (the queue's Vloz(e) and
// ProbublejNahoru, or an L_Halda&): from then on the queue compares the vertices' distances, and
// the engine's calls must still agree with the model. Whole distances give many ties.
struct Odbocka {
    const char* popis;
    int odKroku; // the first step that may take the heap's own way; -1 for none
};

class FrontaKlicem : public testing::TestWithParam<Odbocka> {};

// Vertices V0, V1, ... numbered from 0, outside any graph.
std::vector<std::unique_ptr<Vrcholy>> Ocislovane(std::int32_t pocet) {
    std::vector<std::unique_ptr<Vrcholy>> vrcholy;
    for (std::int32_t i = 0; i < pocet; ++i) {
        vrcholy.push_back(std::make_unique<Vrcholy>(0, 0, "V" + std::to_string(i)));
        vrcholy.back()->SetCislo(i);
    }
    return vrcholy;
}

TEST_P(FrontaKlicem, DoesWhatTheHeapDoes) {
    constexpr std::int32_t Vrcholu = 300;
    ZaznamOkna okno;
    TPrioritniFronta fronta(okno.vystup);
    L_Halda& halda = fronta;
    VzorHaldy vzor(Vrcholu);
    const std::vector<std::unique_ptr<Vrcholy>> vrcholy = Ocislovane(Vrcholu);
    std::vector<bool> vefronte(Vrcholu, false);
    std::mt19937 gen(77);
    auto nahodne = [&](int od, int po) { return std::uniform_int_distribution(od, po)(gen); };

    for (int krok = 0; krok < 20000; ++krok) {
        // A thousand steps that fill the queue, a thousand that mostly drain it, and so on.
        const int vkladani = krok % 2000 < 1000 ? 10 : 3;
        const int operace = nahodne(0, 15);
        const bool pres =
            GetParam().odKroku >= 0 && krok >= GetParam().odKroku && nahodne(0, 7) == 0;
        if (operace <= vkladani) {
            const auto n = std::size_t(nahodne(0, Vrcholu - 1));
            Vrcholy* v = vrcholy[n].get();
            if (vefronte[n]) {
                // Lowered where it is, possibly to a tie, possibly not at all.
                const double d = v->GetOhodnoceni() - nahodne(0, 8);
                if (pres) {
                    v->SetOhodnoceni(d);
                    nahodne(0, 1) == 0 ? fronta.ProbublejNahoru(v->GetPozice())
                                       : halda.ProbublejNahoru(v->GetPozice());
                } else {
                    fronta.Sniz(v, d);
                }
                ASSERT_EQ(v->GetOhodnoceni(), d);
                vzor.ProbublejNahoru(std::size_t(vzor.Pozice[n]));
            } else {
                const double d = nahodne(0, 40);
                if (pres) {
                    v->SetOhodnoceni(d);
                    nahodne(0, 1) == 0 ? fronta.Vloz(static_cast<Predek*>(v)) : halda.Vloz(v);
                } else {
                    fronta.Vloz(v, d);
                }
                ASSERT_EQ(v->GetOhodnoceni(), d);
                vzor.Vloz(v);
                vefronte[n] = true;
            }
        } else if (operace <= 14) {
            const Predek* v = pres ? halda.OdeberMin() : fronta.OdeberMin();
            ASSERT_EQ(v, vzor.OdeberMin()) << "step " << krok;
            if (v != nullptr) {
                vefronte[std::size_t(static_cast<const Vrcholy*>(v)->GetCislo())] = false;
            }
        } else {
            const std::vector<const Vrcholy*> poradi = fronta.PoradiVypisu();
            fronta.Vypis();
            std::vector<std::string> radky;
            std::vector<const Vrcholy*> vydane;
            for (Vrcholy* v = vzor.OdeberMin(); v != nullptr; v = vzor.OdeberMin()) {
                vydane.push_back(v);
                radky.push_back(std::to_string(v->GetCislo()) + ": " + v->GetNazev());
                radky.push_back("Dočasné ohodnocení: " +
                                std::to_string(static_cast<int>(v->GetOhodnoceni())));
                radky.push_back(Cara);
            }
            ASSERT_EQ(okno.Memo2.Radky, radky) << "step " << krok;
            ASSERT_EQ(poradi, vydane) << "step " << krok;
            for (const Vrcholy* v : vydane) {
                vzor.Vloz(vrcholy[std::size_t(v->GetCislo())].get());
            }
        }
        ASSERT_EQ(fronta.GetPocet(), static_cast<std::int32_t>(vzor.Sloty.size()));
        for (const Vrcholy* v : vzor.Sloty) {
            ASSERT_EQ(v->GetPozice(), vzor.Pozice[std::size_t(v->GetCislo())])
                << "vertex " << v->GetCislo() << ", step " << krok;
        }
    }
    EXPECT_GT(fronta.GetDelka(), 100);
}

INSTANTIATE_TEST_SUITE_P(Odbocky, FrontaKlicem,
                         testing::Values(Odbocka{"the engine's way alone", -1},
                                         Odbocka{"the heap's way from the start", 0},
                                         Odbocka{"the heap's way from the middle", 10000}),
                         [](const testing::TestParamInfo<Odbocka>& info) {
                             return NazevPripadu(info.param.popis);
                         });

#ifndef NDEBUG
// A debug build stops at a call its preconditions rule out: a vertex queued twice, a distance
// raised, and a vertex lowered where it is not queued.
TEST(FrontaKlicemDeathTest, StopsAtACallItsPreconditionsRuleOut) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ZaznamOkna okno;
    TPrioritniFronta fronta(okno.vystup);
    Vrcholy a(0, 0, "A");
    Vrcholy b(0, 0, "B");
    fronta.Vloz(&a, 1.0);
    EXPECT_DEATH(fronta.Vloz(&a, 0.5), "queued once");
    EXPECT_DEATH(fronta.Sniz(&a, 2.0), "only lowered");
    EXPECT_DEATH(fronta.Sniz(&b, 0.5), "where it is queued");
    b.SetPozice(0); // names a's slot
    EXPECT_DEATH(fronta.Sniz(&b, 0.5), "where it is queued");
    fronta.Sniz(&a, 1.0);
    EXPECT_EQ(fronta.OdeberMin(), &a);
}
#endif

} // namespace
