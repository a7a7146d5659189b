// The dynamic star: connections and their removal, ownership, notices, and random runs.

#include "support/Invarianty.h"
#include "support/TestovaciPrvky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Texty = std::vector<std::string>;

class HvezdaTest : public testing::Test {
protected:
    void Vrchol(std::int32_t cislo) {
        auto vrchol = std::make_unique<VrcholHvezdy>(cislo, denik);
        const void* klic = vrchol->GetKlic();
        hvezda.VlozVrchol(klic, std::move(vrchol));
    }

    // Connects a and b by the halves jmeno + "a" (in a's list) and jmeno + "b" (in b's list).
    void Spoj(std::int32_t a, std::int32_t b, const std::string& jmeno) {
        hvezda.Spoj(&a, &b, std::make_unique<PulSpoje>(jmeno + "a", denik),
                    std::make_unique<PulSpoje>(jmeno + "b", denik));
    }

    void OdeberSpoj(std::int32_t a, std::int32_t b) { hvezda.OdeberSpoj(&a, &b); }
    void OdeberVrchol(std::int32_t cislo) { hvezda.OdeberVrchol(&cislo); }
    VrcholHvezdy* Najdi(std::int32_t cislo) {
        return static_cast<VrcholHvezdy*>(hvezda.NajdiVrchol(&cislo));
    }

    // The walk over a vertex's connections: "name>target" for each half, newest first.
    Texty Seznam(std::int32_t cislo) {
        Texty polovicky;
        for (const DruhotnyPrvek* e = hvezda.PrvniSoused(&cislo); e != nullptr;
             e = hvezda.DalsiSoused(&cislo, e)) {
            polovicky.push_back(
                static_cast<const PulSpoje*>(e)->GetJmeno() + ">" +
                std::to_string(static_cast<VrcholHvezdy*>(e->GetCil())->GetCislo()));
        }
        return polovicky;
    }

    Denik denik; // outlives the star
    std::unique_ptr<Hvezda> vlastnik = std::make_unique<Hvezda>();
    Hvezda& hvezda = *vlastnik;
};

TEST_F(HvezdaTest, AFreshStarHasNoVertexAndIgnoresAbsentKeys) {
    EXPECT_EQ(hvezda.GetPocetVrcholu(), 0);
    EXPECT_EQ(Najdi(0), nullptr);
    std::int32_t nula = 0;
    EXPECT_EQ(hvezda.PrvniSoused(&nula), nullptr);
    OdeberVrchol(0);
    OdeberSpoj(0, 1);
    EXPECT_EQ(ZkontrolujHvezdu(hvezda), "");
}

TEST_F(HvezdaTest, ConnectingPutsEachHalfFirstInItsEndsListPointingAtTheOtherEnd) {
    for (std::int32_t cislo : {0, 1, 2, 3}) {
        Vrchol(cislo);
    }
    Spoj(0, 1, "p");
    Spoj(0, 2, "q");
    EXPECT_EQ(Seznam(0), (Texty{"qa>2", "pa>1"}));
    EXPECT_EQ(Seznam(1), (Texty{"pb>0"}));
    EXPECT_EQ(Seznam(2), (Texty{"qb>0"}));
    EXPECT_EQ(Seznam(3), Texty{}) << "the walk over an isolated vertex ends at once";
    EXPECT_EQ(hvezda.GetPocetVrcholu(), 4);
    EXPECT_EQ(ZkontrolujHvezdu(hvezda), "");
}

TEST_F(HvezdaTest, ASelfConnectionPutsBothHalvesInOneListAndGoesAsAPair) {
    Vrchol(0);
    Spoj(0, 0, "s");
    EXPECT_EQ(Seznam(0), (Texty{"sb>0", "sa>0"}));
    EXPECT_EQ(ZkontrolujHvezdu(hvezda), "");

    OdeberSpoj(0, 0);
    EXPECT_EQ(Seznam(0), Texty{});
    EXPECT_EQ(denik.zniceni, (Texty{"sb", "sa"}));
}

TEST_F(HvezdaTest, RemovingAVertexTakesBothHalvesOfItsSelfConnectionTogether) {
    Vrchol(0);
    Vrchol(1);
    Spoj(0, 0, "s");
    Spoj(0, 1, "p");
    OdeberVrchol(0);
    EXPECT_EQ(denik.zniceni, (Texty{"pa", "pb", "sb", "sa", "V0"}));
    EXPECT_EQ(Seznam(1), Texty{});
    EXPECT_EQ(ZkontrolujHvezdu(hvezda), "");
}

TEST_F(HvezdaTest, OfParallelConnectionsTheNewestPairGoes) {
    Vrchol(0);
    Vrchol(1);
    Spoj(0, 1, "p");
    Spoj(0, 1, "q");
    OdeberSpoj(1, 0);
    EXPECT_EQ(denik.zniceni, (Texty{"qb", "qa"}));
    EXPECT_EQ(Seznam(0), (Texty{"pa>1"}));
    EXPECT_EQ(Seznam(1), (Texty{"pb>0"}));
}

TEST_F(HvezdaTest, DisconnectingVerticesThatAreNotConnectedChangesNothing) {
    for (std::int32_t cislo : {0, 1, 2}) {
        Vrchol(cislo);
    }
    Spoj(0, 1, "p");
    Spoj(1, 1, "s");
    const std::vector<std::pair<int, int>> nespojene{{0, 2}, {2, 0}, {2, 2},
                                                     {0, 0}, {0, 9}, {9, 1}};
    for (auto [a, b] : nespojene) {
        OdeberSpoj(a, b);
    }
    EXPECT_TRUE(denik.zniceni.empty());
    EXPECT_EQ(Seznam(0), (Texty{"pa>1"}));
    EXPECT_EQ(Seznam(1), (Texty{"sb>1", "sa>1", "pb>0"}));
    EXPECT_EQ(Seznam(2), Texty{});
}

TEST_F(HvezdaTest, RemovingAVertexDismantlesItsConnectionsNewestFirst) {
    for (std::int32_t cislo : {0, 1, 2, 3}) {
        Vrchol(cislo);
    }
    Spoj(0, 1, "p");
    Spoj(2, 0, "q");
    Spoj(0, 3, "r");
    Spoj(1, 2, "s");
    OdeberVrchol(0);
    EXPECT_EQ(denik.zniceni, (Texty{"ra", "rb", "qb", "qa", "pa", "pb", "V0"}));
    EXPECT_EQ(hvezda.GetPocetVrcholu(), 3);
    EXPECT_EQ(Najdi(0), nullptr);
    EXPECT_EQ(Seznam(1), (Texty{"sa>2"}));
    EXPECT_EQ(Seznam(2), (Texty{"sb>1"}));
    EXPECT_EQ(Seznam(3), Texty{});
    EXPECT_EQ(ZkontrolujHvezdu(hvezda), "");

    OdeberVrchol(0);
    EXPECT_EQ(hvezda.GetPocetVrcholu(), 3) << "an absent vertex is not removed twice";
}

// The tree goes post-order (1 is the root of 0, 1, 2); each vertex runs its own destructor and
// then its list destroys its halves, head first.
TEST_F(HvezdaTest, DestructionDestroysEveryVertexAndHalfOnce) {
    for (std::int32_t cislo : {0, 1, 2}) {
        Vrchol(cislo);
    }
    Spoj(0, 1, "p");
    Spoj(1, 2, "q");
    Spoj(2, 2, "s");
    Spoj(0, 1, "t");
    vlastnik.reset();
    EXPECT_EQ(denik.zniceni,
              (Texty{"V0", "ta", "pa", "V2", "sb", "sa", "qb", "V1", "tb", "qa", "pb"}));
}

// Many vertices inserted in a random order, a hub whose list is longer than the destruction reads
// ahead, lists of every length and empty ones: still the tree's post-order, each vertex and then
// its list head first, every vertex and half once.
TEST_F(HvezdaTest, DestructionOfALargerStarKeepsTheTreesOrder) {
    std::vector<std::int32_t> cisla(200);
    std::iota(cisla.begin(), cisla.end(), 0);
    std::mt19937 nahoda(26);
    std::shuffle(cisla.begin(), cisla.end(), nahoda);
    for (std::int32_t cislo : cisla) {
        Vrchol(cislo);
    }
    std::uniform_int_distribution<std::int32_t> vrchol(0, 199);
    for (int i = 0; i < 300; ++i) {
        Spoj(7, vrchol(nahoda), "h" + std::to_string(i));
    }
    for (int i = 0; i < 400; ++i) {
        Spoj(vrchol(nahoda) % 120, vrchol(nahoda) % 120, "e" + std::to_string(i));
    }

    Texty ocekavane;
    const auto projdi = [&](const auto& sam, const ::Vrchol* uzel) -> void {
        if (uzel == nullptr) {
            return;
        }
        sam(sam, uzel->GetLevy());
        sam(sam, uzel->GetPravy());
        const std::int32_t cislo = static_cast<const VrcholHvezdy*>(uzel)->GetCislo();
        ocekavane.push_back("V" + std::to_string(cislo));
        for (const std::string& polovina : Seznam(cislo)) {
            ocekavane.push_back(polovina.substr(0, polovina.find('>')));
        }
    };
    projdi(projdi, hvezda.GetStrom().GetKoren());
    ASSERT_EQ(ocekavane.size(), 200u + 2 * 700u);

    vlastnik.reset();
    EXPECT_EQ(denik.zniceni, ocekavane);
}

// A key that names no vertex connects nothing; the two halves handed over are destroyed.
class SpojBezVrcholu : public HvezdaTest,
                       public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(SpojBezVrcholu, ConnectsNothingAndDestroysBothHalves) {
    Vrchol(0);
    Vrchol(1);
    Spoj(GetParam().first, GetParam().second, "x");
    Texty zniceni = denik.zniceni;
    std::sort(zniceni.begin(), zniceni.end());
    EXPECT_EQ(zniceni, (Texty{"xa", "xb"}));
    EXPECT_EQ(Seznam(0), Texty{});
    EXPECT_EQ(Seznam(1), Texty{});
    EXPECT_EQ(ZkontrolujHvezdu(hvezda), "");
}

INSTANTIATE_TEST_SUITE_P(AbsentEnds, SpojBezVrcholu,
                         testing::Values(std::pair{0, 9}, std::pair{9, 1}, std::pair{8, 9},
                                         std::pair{9, 9}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             return "From" + std::to_string(info.param.first) + "To" +
                                    std::to_string(info.param.second);
                         });

// A star that writes down its notices with what the star held at that moment, and refuses the
// vertex numbered Odmitnuty.
class HlucnaHvezda : public Hvezda {
public:
    Texty oznameni;
    std::int32_t Odmitnuty = -1;

private:
    static std::string Jmeno(const PrvotniPrvek& v) {
        return "V" + std::to_string(static_cast<const VrcholHvezdy&>(v).GetCislo());
    }
    static std::string Polovin(const PrvotniPrvek& v) {
        return std::to_string(v.GetSeznam()->GetPocet());
    }
    bool PredVlozenimVrcholu(const PrvotniPrvek& v) override {
        oznameni.push_back("before inserting " + Jmeno(v) + ", vertices " +
                           std::to_string(GetPocetVrcholu()));
        return static_cast<const VrcholHvezdy&>(v).GetCislo() != Odmitnuty;
    }
    void PoVlozeniVrcholu(const PrvotniPrvek& v) override {
        oznameni.push_back("after inserting " + Jmeno(v) + ", vertices " +
                           std::to_string(GetPocetVrcholu()));
    }
    void PredOdebranimVrcholu(const PrvotniPrvek& v) override {
        oznameni.push_back("before removing " + Jmeno(v) + ", halves " + Polovin(v));
    }
    void PredZmenouSpoju(const PrvotniPrvek& a, const PrvotniPrvek& b) override {
        oznameni.push_back("before connection " + Jmeno(a) + "-" + Jmeno(b) + ", halves " +
                           Polovin(a) + " and " + Polovin(b));
    }
};

// Each change is announced before it happens, once the star has found what it acts on; an
// insertion also after it, unless the vertex was refused (by the derived class or for its key),
// and then the vertex is destroyed. An operation that finds nothing to act on announces nothing.
TEST(HvezdaOznameni, EveryChangeIsAnnouncedBeforeItHappens) {
    Denik denik;
    HlucnaHvezda hvezda;
    hvezda.Odmitnuty = 7;
    auto vloz = [&](std::int32_t cislo) {
        auto v = std::make_unique<VrcholHvezdy>(cislo, denik);
        const void* klic = v->GetKlic();
        hvezda.VlozVrchol(klic, std::move(v));
    };
    auto pul = [&](const char* jmeno) { return std::make_unique<PulSpoje>(jmeno, denik); };
    std::int32_t nula = 0;
    std::int32_t jedna = 1;
    std::int32_t devet = 9;

    vloz(0);
    vloz(1);
    vloz(7); // refused by the star's owner
    vloz(1); // refused by the tree
    hvezda.Spoj(&nula, &jedna, pul("pa"), pul("pb"));
    hvezda.SpojVrcholy(hvezda.NajdiVrchol(&jedna), hvezda.NajdiVrchol(&jedna), pul("sa"),
                       pul("sb"));
    hvezda.Spoj(&nula, &devet, pul("xa"), pul("xb"));
    hvezda.SpojVrcholy(nullptr, hvezda.NajdiVrchol(&nula), pul("ya"), pul("yb"));
    hvezda.OdeberSpoj(&jedna, &nula);
    hvezda.OdeberSpoj(&nula, &jedna); // both ends exist, no connection left
    hvezda.OdeberSpoj(&devet, &nula);
    hvezda.OdeberVrchol(&jedna);
    hvezda.OdeberVrchol(&devet);

    EXPECT_EQ(hvezda.oznameni, (Texty{
                                   "before inserting V0, vertices 0",
                                   "after inserting V0, vertices 1",
                                   "before inserting V1, vertices 1",
                                   "after inserting V1, vertices 2",
                                   "before inserting V7, vertices 2",
                                   "before inserting V1, vertices 2",
                                   "before connection V0-V1, halves 0 and 0",
                                   "before connection V1-V1, halves 1 and 1",
                                   "before connection V1-V0, halves 3 and 1",
                                   "before connection V0-V1, halves 0 and 2",
                                   "before removing V1, halves 2",
                               }));
    Texty zniceni = denik.zniceni; // the order of the handed-over halves is the compiler's
    std::sort(zniceni.begin(), zniceni.end());
    EXPECT_EQ(zniceni, (Texty{"V1", "V1", "V7", "pa", "pb", "sa", "sb", "xa", "xb", "ya", "yb"}));
    EXPECT_EQ(hvezda.GetPocetVrcholu(), 1);
    EXPECT_EQ(ZkontrolujHvezdu(hvezda), "");
}

// The star next to a model: the live connections in the order they were made. A vertex's list
// is then its connections newest first (a self-connection's b half ahead of its a half), and
// each removal destroys exactly the halves the model says, in that order.
class ModelHvezdy : public HvezdaTest {
protected:
    struct Spojeni {
        std::string jmeno;
        std::int32_t a;
        std::int32_t b;
    };

    void PridejVrchol() {
        Vrchol(citac);
        vrcholy.insert(citac++);
        Zkontroluj({});
    }

    void PridejSpoj(std::int32_t a, std::int32_t b) {
        const std::string jmeno = "s" + std::to_string(pocetSpojeni++);
        Spoj(a, b, jmeno);
        ziva.push_back({jmeno, a, b});
        Zkontroluj({});
    }

    void ZrusSpoj(std::int32_t a, std::int32_t b) {
        Texty ocekavane;
        for (auto s = ziva.rbegin(); s != ziva.rend(); ++s) {
            if ((s->a == a && s->b == b) || (s->a == b && s->b == a)) {
                ocekavane = Dvojice(*s, a);
                ziva.erase(std::next(s).base());
                break;
            }
        }
        OdeberSpoj(a, b);
        Zkontroluj(ocekavane);
    }

    void ZrusVrchol(std::int32_t v) {
        Texty ocekavane;
        for (auto s = ziva.rbegin(); s != ziva.rend();) {
            if (s->a == v || s->b == v) {
                const Texty dvojice = Dvojice(*s, v);
                ocekavane.insert(ocekavane.end(), dvojice.begin(), dvojice.end());
                s = std::make_reverse_iterator(ziva.erase(std::next(s).base()));
            } else {
                ++s;
            }
        }
        ocekavane.push_back("V" + std::to_string(v));
        vrcholy.erase(v);
        OdeberVrchol(v);
        Zkontroluj(ocekavane);
    }

    std::int32_t NahodnyVrchol(std::mt19937& nahoda) const {
        std::uniform_int_distribution<std::size_t> index(0, vrcholy.size() - 1);
        return *std::next(vrcholy.begin(), static_cast<std::ptrdiff_t>(index(nahoda)));
    }
    std::size_t PocetVrcholu() const { return vrcholy.size(); }
    const std::vector<Spojeni>& Ziva() const { return ziva; }

private:
    // The halves of s in the order they go when removed from the side of vertex v: the half in
    // v's list first (for a self-connection the newer, b half).
    static Texty Dvojice(const Spojeni& s, std::int32_t v) {
        if (s.b == v) {
            return {s.jmeno + "b", s.jmeno + "a"};
        }
        return {s.jmeno + "a", s.jmeno + "b"};
    }

    Texty OcekavanySeznam(std::int32_t v) const {
        Texty polovicky;
        for (auto s = ziva.rbegin(); s != ziva.rend(); ++s) {
            if (s->b == v) {
                polovicky.push_back(s->jmeno + "b>" + std::to_string(s->a));
            }
            if (s->a == v) {
                polovicky.push_back(s->jmeno + "a>" + std::to_string(s->b));
            }
        }
        return polovicky;
    }

    void Zkontroluj(const Texty& zniceni) {
        ASSERT_EQ(ZkontrolujHvezdu(hvezda), "");
        ASSERT_EQ(denik.zniceni, zniceni);
        denik.zniceni.clear();
        ASSERT_EQ(hvezda.GetPocetVrcholu(), static_cast<std::int32_t>(vrcholy.size()));
        for (std::int32_t v : vrcholy) {
            ASSERT_EQ(Seznam(v), OcekavanySeznam(v)) << "the list of vertex " << v;
        }
    }

    std::set<std::int32_t> vrcholy;
    std::vector<Spojeni> ziva;
    std::int32_t citac = 0;
    int pocetSpojeni = 0;
};

class NahodnaHvezda : public ModelHvezdy, public testing::WithParamInterface<unsigned> {};

TEST_P(NahodnaHvezda, RandomOperationsKeepTheStarSoundAndEqualToTheModel) {
    std::mt19937 nahoda(GetParam());
    std::uniform_int_distribution<int> procenta(0, 99);
    for (int krok = 0; krok < 1500; ++krok) {
        const int p = procenta(nahoda);
        if (PocetVrcholu() < 2 || p < 20) {
            ASSERT_NO_FATAL_FAILURE(PridejVrchol());
        } else if (p < 55) {
            ASSERT_NO_FATAL_FAILURE(PridejSpoj(NahodnyVrchol(nahoda), NahodnyVrchol(nahoda)));
        } else if (p < 60) {
            const std::int32_t v = NahodnyVrchol(nahoda);
            ASSERT_NO_FATAL_FAILURE(PridejSpoj(v, v));
        } else if (p < 75 && !Ziva().empty()) {
            // Mostly a pair that is connected, from either end.
            std::uniform_int_distribution<std::size_t> index(0, Ziva().size() - 1);
            const Spojeni s = Ziva()[index(nahoda)];
            ASSERT_NO_FATAL_FAILURE(p % 2 == 0 ? ZrusSpoj(s.a, s.b) : ZrusSpoj(s.b, s.a));
        } else if (p < 88) {
            ASSERT_NO_FATAL_FAILURE(ZrusSpoj(NahodnyVrchol(nahoda), NahodnyVrchol(nahoda)));
        } else {
            ASSERT_NO_FATAL_FAILURE(ZrusVrchol(NahodnyVrchol(nahoda)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seminka, NahodnaHvezda, testing::Values(1u, 2u, 3u),
                         [](const testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

} // namespace
