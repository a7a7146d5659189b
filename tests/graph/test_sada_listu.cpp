// The class set of worksheets: variants drawn from a seed, their keys and their questions.

#include "graph/BezOkna.h"
#include "graph/KopieGrafu.h"
#include "graph/Losovani.h"
#include "graph/SadaListu.h"
#include "graph/THvezda.h"
#include "graph/ZaznamBehu.h"
#include "support/NazevPripadu.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

std::unique_ptr<THvezda> Priklad(Vystup& vystup, const std::string& soubor) {
    auto graf = std::make_unique<THvezda>(vystup);
    graf->Nacti(std::string(DIJKSTRA_PRIKLADY) + "/" + soubor);
    return graf;
}

PopisSady Popis(std::int32_t variant, std::int32_t od, std::int32_t az, std::uint64_t seminko,
                bool losovatStart = false, std::int32_t start = 0, bool coBudeDal = false) {
    PopisSady p;
    p.PocetVariant = variant;
    p.VahaOd = od;
    p.VahaDo = az;
    p.Seminko = seminko;
    p.LosovatStart = losovatStart;
    p.Start = start;
    p.CoBudeDal = coBudeDal;
    return p;
}

// Every vertex's number, place, name and flag, and its halves in order.
struct TvarVrcholu {
    std::int32_t cislo;
    std::int32_t x;
    std::int32_t y;
    std::string nazev;
    bool aktivni;
    std::vector<Polovina> poloviny;

    bool operator==(const TvarVrcholu&) const = default;
};

std::vector<TvarVrcholu> Tvar(const THvezda& graf) {
    std::vector<TvarVrcholu> tvar;
    graf.ProKazdyVrchol([&](const Vrcholy& v) {
        TvarVrcholu t{
            v.GetCislo(), 0, 0, v.GetNazev(), v.GetAktivni(), Poloviny(graf, v.GetCislo())};
        v.GetSouradnice(t.x, t.y);
        tvar.push_back(t);
    });
    return tvar;
}

// A graph with what the copy must keep: a gap in the numbering, parallel edges, a loop with one
// half invalidated, an invalidated edge, an invalidated vertex with an edge activated again, and a
// vertex with no edge.
void PostavPestry(THvezda& graf) {
    PridejVrcholy(graf, 8);
    graf.OdeberVrchol(6);
    PridejHranu(graf, 0, 1, 2.5);
    PridejHranu(graf, 1, 0, 7);
    PridejHranu(graf, 1, 2, 3);
    PridejHranu(graf, 2, 2, 4);
    PridejHranu(graf, 2, 3, 1);
    PridejHranu(graf, 0, 3, 9);
    PridejHranu(graf, 3, 4, 1);
    PridejHranu(graf, 4, 5, 2);
    PridejHranu(graf, 0, 4, 1);
    graf.ZneplatniHranu(2, 2);
    graf.ZneplatniHranu(0, 3);
    graf.ZneplatniVrchol(5);
    graf.AktivujHranu(4, 5);
}

// The vertices whose cells change in a step: reached now and not before, or with another distance
// or predecessor.
struct StavVrcholu {
    bool dosazen;
    double vzdalenost;
    std::int32_t predchudce;
};

std::map<std::int32_t, StavVrcholu> Stav(const THvezda& graf) {
    std::map<std::int32_t, StavVrcholu> stav;
    graf.ProKazdyVrchol([&stav](const Vrcholy& v) {
        stav[v.GetCislo()] = {v.GetVeFronte() || v.GetKonecny(), v.GetOhodnoceni(),
                              v.GetPredchudce()};
    });
    return stav;
}

// Every variant against a run of the test's own on a copy of its graph: the key's rows equal a
// whole run's; a step run, watching the queue's least distances before each step, finds the same
// tied steps; and the question's answer is what step k + 1 of that run does.
void PorovnejSBehem(const SadaListu& sada) {
    for (const VariantaListu& v : sada.GetVarianty()) {
        SCOPED_TRACE("variant " + std::to_string(v.Cislo));
        ZaznamOkna okno;
        const std::unique_ptr<THvezda> kopie = KopieGrafu(*v.Graf, okno.vystup);
        ZaznamBehu zaznam;
        kopie->SetPozorovatel(&zaznam);
        kopie->DijkstraCely(v.Start);
        kopie->SetPozorovatel(nullptr);
        EXPECT_EQ(zaznam.GetStart(), v.Start);
        EXPECT_EQ(zaznam.GetSloupce(), v.Zaznam.GetSloupce());
        EXPECT_EQ(zaznam.GetRadky(), v.Zaznam.GetRadky());

        std::vector<std::int32_t> shody;
        std::optional<OtazkaDalsihoKroku> odpoved;
        kopie->DijkstraStart(v.Start);
        for (std::int32_t krok = 1; !kopie->GetFronta()->JePrazdna(); ++krok) {
            double nejmensi = std::numeric_limits<double>::infinity();
            int kolik = 0;
            kopie->ProKazdyVrchol([&](const Vrcholy& w) {
                if (w.GetVeFronte() && w.GetOhodnoceni() < nejmensi) {
                    nejmensi = w.GetOhodnoceni();
                    kolik = 1;
                } else if (w.GetVeFronte() && w.GetOhodnoceni() == nejmensi) {
                    ++kolik;
                }
            });
            if (kolik > 1) {
                shody.push_back(krok);
            }
            const auto pred = Stav(*kopie);
            const Vrcholy* konecny = kopie->DijkstraKrok();
            if (v.Otazka && krok == v.Otazka->Krok + 1) {
                odpoved = OtazkaDalsihoKroku{v.Otazka->Krok,
                                             konecny->GetCislo(),
                                             konecny->GetNazev(),
                                             konecny->GetOhodnoceni(),
                                             {}};
                for (const auto& [n, po] : Stav(*kopie)) {
                    const StavVrcholu& p = pred.at(n);
                    if (po.dosazen && (!p.dosazen || p.vzdalenost != po.vzdalenost ||
                                       p.predchudce != po.predchudce)) {
                        odpoved->Zmeny.push_back({n, kopie->NajdiVrchol(n)->GetNazev(), {}, {}});
                    }
                }
            }
        }
        kopie->ZrusFrontu();
        EXPECT_EQ(v.KrokySeShodou, shody);
        if (!v.Otazka) {
            continue;
        }
        ASSERT_TRUE(odpoved.has_value());
        EXPECT_GE(v.Otazka->Krok, 1);
        EXPECT_LT(v.Otazka->Krok, v.Zaznam.GetPocetKroku());
        EXPECT_EQ(v.Otazka->Konecny, odpoved->Konecny);
        EXPECT_EQ(v.Otazka->Nazev, odpoved->Nazev);
        EXPECT_EQ(v.Otazka->Vzdalenost, odpoved->Vzdalenost);
        ASSERT_EQ(v.Otazka->Zmeny.size(), odpoved->Zmeny.size());
        const auto& radky = v.Zaznam.GetRadky();
        for (std::size_t i = 0; i < odpoved->Zmeny.size(); ++i) {
            const ZmenaSouseda& z = v.Otazka->Zmeny[i];
            EXPECT_EQ(z.Vrchol, odpoved->Zmeny[i].Vrchol);
            EXPECT_EQ(z.Nazev, odpoved->Zmeny[i].Nazev);
            // The cells before and after are those of the record's rows k and k + 1.
            const auto& sloupce = v.Zaznam.GetSloupce();
            const auto s = static_cast<std::size_t>(
                std::find_if(sloupce.begin(), sloupce.end(),
                             [&z](const ZaznamBehu::Sloupec& c) { return c.Cislo == z.Vrchol; }) -
                sloupce.begin());
            ASSERT_LT(s, sloupce.size());
            EXPECT_EQ(z.Pred, radky[static_cast<std::size_t>(v.Otazka->Krok)].Bunky[s]);
            EXPECT_EQ(z.Po, radky[static_cast<std::size_t>(v.Otazka->Krok) + 1].Bunky[s]);
            EXPECT_TRUE(z.Po.Zmenen);
        }
    }
}

} // namespace

// The generator is pinned: the same seed must give the same sets on every machine, and a change
// of it would change every set a teacher has printed.
TEST(Losovani, GivesPinnedNumbersForASeed) {
    Losovani nula(0);
    EXPECT_EQ(nula.Dalsi(), 0x99EC5F36CB75F2B4u);
    EXPECT_EQ(nula.Dalsi(), 0xBF6E1F784956452Au);
    EXPECT_EQ(nula.Dalsi(), 0x1A5F849D4933E6E0u);
    Losovani ctyricetdva(42);
    EXPECT_EQ(ctyricetdva.Dalsi(), 0x15780B2E0C2EC716u);

    Losovani kostka(7);
    std::vector<std::int32_t> hody;
    for (int i = 0; i < 12; ++i) {
        hody.push_back(kostka.Cislo(1, 6));
    }
    EXPECT_EQ(hody, (std::vector<std::int32_t>{1, 3, 1, 5, 3, 6, 5, 5, 5, 2, 6, 5}));
    Losovani cely(7);
    constexpr auto nejmene = std::numeric_limits<std::int32_t>::min();
    constexpr auto nejvice = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(cely.Cislo(nejmene, nejvice), -822512038);
    EXPECT_EQ(cely.Cislo(nejmene, nejvice), -817353518);
    EXPECT_EQ(cely.Cislo(5, 5), 5);
}

// Pinned too: the draws of a variant, in their order (the start, then the edges by their ends).
// The first three draws of variant 1 give runs with ties, so it is the fourth.
TEST(SadaListu, PinnedVariantsOfTheTownsGraph) {
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    const auto mesta = Priklad(vystup, "ceska-mesta.txt");
    const SadaListu sada(*mesta, Popis(3, 1, 100, 2024, true, 0, true));
    const auto& v = sada.GetVarianty();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].Start, 4);
    EXPECT_EQ(v[1].Start, 11);
    EXPECT_EQ(v[2].Start, 9);
    ASSERT_EQ(v[0].Vahy.size(), 22u);
    EXPECT_EQ(std::vector<std::int32_t>(v[0].Vahy.begin(), v[0].Vahy.begin() + 6),
              (std::vector<std::int32_t>{79, 11, 67, 23, 27, 37}));
    ASSERT_TRUE(v[0].Otazka.has_value());
    EXPECT_EQ(v[0].Otazka->Krok, 3);
    EXPECT_EQ(v[0].Otazka->Konecny, 6);
}

// The same description gives the same set, whether or not it asks for questions and whatever the
// count (a set begins with every smaller one); another seed gives other weights.
TEST(SadaListu, TheSameSeedGivesTheSameSetAndAnotherSeedAnother) {
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    const auto mesta = Priklad(vystup, "ceska-mesta.txt");
    for (const bool losovatStart : {false, true}) {
        SCOPED_TRACE(losovatStart ? "drawn start" : "fixed start");
        const PopisSady popis = Popis(12, 1, 30, 987654321, losovatStart, 3, true);
        const SadaListu a(*mesta, popis);
        const SadaListu b(*mesta, popis);
        PopisSady bezOtazek = popis;
        bezOtazek.CoBudeDal = false;
        const SadaListu c(*mesta, bezOtazek);
        PopisSady mene = popis;
        mene.PocetVariant = 5;
        const SadaListu d(*mesta, mene);
        ASSERT_EQ(a.GetVarianty().size(), 12u);
        ASSERT_EQ(d.GetVarianty().size(), 5u);
        for (std::size_t i = 0; i < a.GetVarianty().size(); ++i) {
            const VariantaListu& va = a.GetVarianty()[i];
            const VariantaListu& vb = b.GetVarianty()[i];
            const VariantaListu& vc = c.GetVarianty()[i];
            EXPECT_EQ(va.Cislo, static_cast<std::int32_t>(i) + 1);
            EXPECT_EQ(va.Start, vb.Start);
            EXPECT_EQ(va.Vahy, vb.Vahy);
            EXPECT_EQ(Tvar(*va.Graf), Tvar(*vb.Graf));
            EXPECT_EQ(va.Zaznam.GetRadky(), vb.Zaznam.GetRadky());
            EXPECT_EQ(va.Otazka, vb.Otazka);
            EXPECT_TRUE(va.Otazka.has_value());
            EXPECT_EQ(va.Start, vc.Start);
            EXPECT_EQ(va.Vahy, vc.Vahy);
            EXPECT_FALSE(vc.Otazka.has_value());
            if (i < d.GetVarianty().size()) {
                EXPECT_EQ(va.Vahy, d.GetVarianty()[i].Vahy);
                EXPECT_EQ(va.Otazka, d.GetVarianty()[i].Otazka);
            }
        }
        PopisSady jine = popis;
        jine.Seminko = popis.Seminko + 1;
        const SadaListu e(*mesta, jine);
        int stejnych = 0;
        for (std::size_t i = 0; i < a.GetVarianty().size(); ++i) {
            stejnych += a.GetVarianty()[i].Vahy == e.GetVarianty()[i].Vahy ? 1 : 0;
        }
        EXPECT_EQ(stejnych, 0);
    }
}

// Each variant is the base graph with a whole weight from the range on every edge, both halves
// alike, and everything else as it was: numbers, places, names, flags, the order of the halves.
// The base graph itself is left alone.
class VahyVariant : public testing::TestWithParam<std::pair<std::int32_t, std::int32_t>> {};

TEST_P(VahyVariant, EveryEdgeGetsAWeightFromTheRangeAndNothingElseChanges) {
    const auto [od, az] = GetParam();
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    THvezda graf(vystup);
    PostavPestry(graf);
    const std::vector<TvarVrcholu> zaklad = Tvar(graf);
    const SadaListu sada(graf, Popis(9, od, az, 31337, true));
    EXPECT_EQ(Tvar(graf), zaklad);
    ASSERT_EQ(sada.GetVarianty().size(), 9u);
    std::set<std::int32_t> vahy;
    for (const VariantaListu& v : sada.GetVarianty()) {
        SCOPED_TRACE("variant " + std::to_string(v.Cislo));
        EXPECT_EQ(v.Vahy.size(), 9u); // one weight per edge, the loop's two halves one edge
        vahy.insert(v.Vahy.begin(), v.Vahy.end());
        const std::vector<TvarVrcholu> tvar = Tvar(*v.Graf);
        ASSERT_EQ(tvar.size(), zaklad.size());
        for (std::size_t i = 0; i < tvar.size(); ++i) {
            TvarVrcholu t = tvar[i];
            for (std::size_t h = 0; h < t.poloviny.size(); ++h) {
                const double w = t.poloviny[h].ohodnoceni;
                EXPECT_TRUE(w >= od && w <= az && w == static_cast<std::int32_t>(w)) << w;
                t.poloviny[h].ohodnoceni = zaklad[i].poloviny[h].ohodnoceni;
            }
            EXPECT_EQ(t, zaklad[i]);
        }
        // The i-th half from a to b carries the weight of the i-th from b to a; the halves of the
        // loop at 2 lie side by side.
        for (const TvarVrcholu& a : tvar) {
            for (const TvarVrcholu& b : tvar) {
                std::vector<double> tam;
                std::vector<double> zpet;
                for (const Polovina& p : a.poloviny) {
                    if (p.cil == b.cislo) {
                        tam.push_back(p.ohodnoceni);
                    }
                }
                for (const Polovina& p : b.poloviny) {
                    if (p.cil == a.cislo) {
                        zpet.push_back(p.ohodnoceni);
                    }
                }
                if (a.cislo != b.cislo) {
                    EXPECT_EQ(tam, zpet) << a.cislo << "-" << b.cislo;
                } else if (!tam.empty()) {
                    ASSERT_EQ(tam.size(), 2u);
                    EXPECT_EQ(tam[0], tam[1]);
                }
            }
        }
    }
    // 81 draws: a small range shows every value, a large one many.
    if (az - od < 5) {
        EXPECT_EQ(vahy.size(), static_cast<std::size_t>(az - od + 1));
    } else {
        EXPECT_GT(vahy.size(), 20u);
    }
}

INSTANTIATE_TEST_SUITE_P(Rozsahy, VahyVariant,
                         testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 7},
                                         std::pair{0, 1000}),
                         [](const auto& info) {
                             return NazevPripadu(std::to_string(info.param.first) + " to " +
                                                 std::to_string(info.param.second));
                         });

// Where the range leaves room, no variant has a tie or repeats another: the towns with road
// lengths from 1 to 100, sixty variants, from Praha and from drawn starts.
TEST(SadaListu, AvoidsTiesAndRepeatsWhereTheRangeAllows) {
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    const auto mesta = Priklad(vystup, "ceska-mesta.txt");
    for (const std::uint64_t seminko : {1u, 2u, 3u}) {
        for (const bool losovatStart : {false, true}) {
            SCOPED_TRACE("seed " + std::to_string(seminko) +
                         (losovatStart ? ", start drawn" : ", start fixed"));
            const SadaListu sada(*mesta, Popis(60, 1, 100, seminko, losovatStart, 0, true));
            ASSERT_EQ(sada.GetVarianty().size(), 60u);
            std::set<std::pair<std::int32_t, std::vector<std::int32_t>>> ruzne;
            std::set<std::int32_t> starty;
            for (const VariantaListu& v : sada.GetVarianty()) {
                EXPECT_TRUE(v.KrokySeShodou.empty()) << "variant " << v.Cislo;
                EXPECT_EQ(v.StejnaJako, 0);
                ruzne.insert({v.Start, v.Vahy});
                starty.insert(v.Start);
            }
            EXPECT_EQ(ruzne.size(), 60u);
            EXPECT_EQ(starty.size() > 1, losovatStart);
            PorovnejSBehem(sada);
        }
    }
}

// Where no draw avoids a tie or a repeat, the variant is taken and says so; where the range leaves
// a few draws, the repeats come only once those are used up.
TEST(SadaListu, MarksTiesAndRepeatsItCannotAvoid) {
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    {
        // From 0, vertices 1 and 2 are both at 1: step 2 chooses between them.
        THvezda vidlice(vystup);
        PostavGraf(vidlice, 4, {{0, 1}, {0, 2}, {2, 3}});
        const SadaListu sada(vidlice, Popis(3, 1, 1, 5));
        for (const VariantaListu& v : sada.GetVarianty()) {
            EXPECT_EQ(v.KrokySeShodou, (std::vector<std::int32_t>{2})) << "variant " << v.Cislo;
            EXPECT_EQ(v.StejnaJako, v.Cislo == 1 ? 0 : 1);
        }
        PorovnejSBehem(sada);
        // With a second weight the tie can be avoided, and is.
        const SadaListu dve(vidlice, Popis(3, 1, 2, 5));
        for (const VariantaListu& v : dve.GetVarianty()) {
            EXPECT_TRUE(v.KrokySeShodou.empty()) << "variant " << v.Cislo;
        }
    }
    {
        // A path from 0 has no ties; its two edges with weights 1 or 2 give four variants.
        THvezda cesta(vystup);
        PostavGraf(cesta, 3, {{0, 1}, {1, 2}});
        const SadaListu sada(cesta, Popis(6, 1, 2, 11));
        std::set<std::vector<std::int32_t>> ruzne;
        for (const VariantaListu& v : sada.GetVarianty()) {
            SCOPED_TRACE("variant " + std::to_string(v.Cislo));
            EXPECT_TRUE(v.KrokySeShodou.empty());
            if (v.Cislo <= 4) {
                EXPECT_EQ(v.StejnaJako, 0);
                ruzne.insert(v.Vahy);
            } else {
                ASSERT_GE(v.StejnaJako, 1);
                ASSERT_LT(v.StejnaJako, v.Cislo);
                EXPECT_EQ(v.Vahy,
                          sada.GetVarianty()[static_cast<std::size_t>(v.StejnaJako) - 1].Vahy);
            }
        }
        EXPECT_EQ(ruzne.size(), 4u);
    }
}

// Narrow ranges on the towns: many draws have ties, some variants may keep one. Every key is still
// a plain run of its variant, and the ties and questions are what a step run shows.
TEST(SadaListu, EveryKeyAndQuestionIsWhatARunOfTheVariantDoes) {
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    const auto mesta = Priklad(vystup, "ceska-mesta.txt");
    THvezda pestry(vystup);
    PostavPestry(pestry);
    for (const auto& [graf, od, az] : {std::tuple{mesta.get(), 1, 2}, std::tuple{mesta.get(), 0, 3},
                                       std::tuple{&pestry, 0, 2}, std::tuple{&pestry, 1, 1000}}) {
        SCOPED_TRACE(std::to_string(od) + ".." + std::to_string(az));
        PorovnejSBehem(SadaListu(*graf, Popis(20, od, az, 77, true, 0, true)));
    }
}

// The question is on a step whose next step changes a neighbour, when the run has one.
TEST(SadaListu, QuestionsAskAboutAStepThatChangesANeighbour) {
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    const auto mesta = Priklad(vystup, "ceska-mesta.txt");
    const SadaListu sada(*mesta, Popis(30, 1, 100, 4242, true, 0, true));
    std::set<std::int32_t> kroky;
    for (const VariantaListu& v : sada.GetVarianty()) {
        ASSERT_TRUE(v.Otazka.has_value());
        EXPECT_FALSE(v.Otazka->Zmeny.empty()) << "variant " << v.Cislo;
        kroky.insert(v.Otazka->Krok);
    }
    EXPECT_GT(kroky.size(), 3u);

    // A star from its centre: every step after the first changes nothing, and a start alone
    // makes one step, too few for a question.
    THvezda hvezda(vystup);
    PostavGraf(hvezda, 4, {{0, 1}, {0, 2}, {0, 3}, {3, 3}});
    hvezda.PridejVrchol(std::make_unique<Vrcholy>(10, 10, "samotny"));
    const SadaListu zeStredu(hvezda, Popis(4, 1, 9, 8, false, 0, true));
    for (const VariantaListu& v : zeStredu.GetVarianty()) {
        ASSERT_TRUE(v.Otazka.has_value());
        EXPECT_TRUE(v.Otazka->Zmeny.empty());
    }
    const SadaListu zeSamotneho(hvezda, Popis(2, 1, 9, 8, false, 4, true));
    for (const VariantaListu& v : zeSamotneho.GetVarianty()) {
        EXPECT_EQ(v.Zaznam.GetPocetKroku(), 1);
        EXPECT_FALSE(v.Otazka.has_value());
    }
}

// A drawn start is an active vertex with an active edge to another vertex.
TEST(SadaListu, DrawsStartsOnlyFromVerticesThatReachAnother) {
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    THvezda graf(vystup);
    PostavPestry(graf);
    // 0..4 have active edges to others; 5 is invalidated; 7 has none; 2's loop does not count.
    EXPECT_EQ(MozneStarty(graf), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
    THvezda smycky(vystup);
    PostavGraf(smycky, 3, {{0, 0}, {1, 2}});
    smycky.ZneplatniHranu(1, 2);
    EXPECT_TRUE(MozneStarty(smycky).empty());

    const SadaListu sada(graf, Popis(60, 1, 9, 99, true));
    std::set<std::int32_t> starty;
    for (const VariantaListu& v : sada.GetVarianty()) {
        starty.insert(v.Start);
    }
    EXPECT_EQ(starty, (std::set<std::int32_t>{0, 1, 2, 3, 4}));
}

struct ChybnyPopis {
    const char* nazev;
    std::int32_t vrcholu; // a path of this many vertices
    PopisSady popis;
    std::string zprava; // "" when the set can be made
};

class ChybySady : public testing::TestWithParam<ChybnyPopis> {};

TEST_P(ChybySady, RefusesWithAClearMessage) {
    const ChybnyPopis& p = GetParam();
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    THvezda graf(vystup);
    PridejVrcholy(graf, p.vrcholu);
    for (std::int32_t i = 1; i < p.vrcholu; ++i) {
        PridejHranu(graf, i - 1, i, 1);
    }
    EXPECT_EQ(ProcNelzeVytvoritSadu(graf, p.popis), p.zprava);
    if (p.zprava.empty()) {
        EXPECT_EQ(SadaListu(graf, p.popis).GetVarianty().size(),
                  static_cast<std::size_t>(p.popis.PocetVariant));
        return;
    }
    try {
        SadaListu sada(graf, p.popis);
        ADD_FAILURE() << "no failure";
    } catch (const ChybaSady& chyba) {
        EXPECT_EQ(chyba.what(), p.zprava);
    }
}

const std::string Rozsah = "Váhy hran musí být celá čísla od 0 do 1000 a dolní mez nesmí být větší "
                           "než horní.";
const std::string Pocet = "Počet variant musí být od 1 do 60.";

INSTANTIATE_TEST_SUITE_P(
    Popisy, ChybySady,
    testing::Values(
        ChybnyPopis{"21 vertices", 21, Popis(1, 1, 9, 0),
                    "Sadu pracovních listů lze vytvořit jen z grafu, který se kreslí, tedy "
                    "nejvýše z 20 vrcholů; tento graf jich má 21."},
        ChybnyPopis{"20 vertices", 20, Popis(1, 1, 9, 0), ""},
        ChybnyPopis{"no variant", 3, Popis(0, 1, 9, 0), Pocet},
        ChybnyPopis{"61 variants", 3, Popis(61, 1, 9, 0), Pocet},
        ChybnyPopis{"60 variants", 3, Popis(60, 1, 9, 0), ""},
        ChybnyPopis{"a negative weight", 3, Popis(1, -1, 9, 0), Rozsah},
        ChybnyPopis{"weights above 1000", 3, Popis(1, 1, 1001, 0), Rozsah},
        ChybnyPopis{"a reversed range", 3, Popis(1, 5, 4, 0), Rozsah},
        ChybnyPopis{"weights 0 to 1000", 3, Popis(1, 0, 1000, 0), ""},
        ChybnyPopis{"no such start", 3, Popis(1, 1, 9, 0, false, 3), "Vrchol 3 neexistuje"},
        ChybnyPopis{"an empty graph", 0, Popis(1, 1, 9, 0), "Vrchol 0 neexistuje"},
        ChybnyPopis{"nothing to draw a start from", 1, Popis(1, 1, 9, 0, true),
                    "Počáteční vrchol nelze vylosovat: v grafu není aktivní vrchol, z něhož vede "
                    "aktivní hrana k jinému vrcholu."},
        ChybnyPopis{"a start without edges", 1, Popis(1, 1, 9, 0), ""}),
    [](const testing::TestParamInfo<ChybnyPopis>& info) { return NazevPripadu(info.param.nazev); });

TEST(CtiSeminko, ReadsDecimalDigitsUpToTheLargest64BitNumber) {
    const struct {
        const char* text;
        std::optional<std::uint64_t> hodnota;
    } pripady[] = {
        {"0", 0u},
        {"  123456 ", 123456u},
        {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
        {"18446744073709551616", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"12 3", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(CtiSeminko(p.text), p.hodnota) << "'" << p.text << "'";
    }
    const std::uint64_t nove = NoveSeminko();
    EXPECT_GE(nove, 1u);
    EXPECT_LE(nove, 999999u);
}
