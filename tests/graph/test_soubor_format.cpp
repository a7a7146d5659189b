// Writing the graph file byte for byte, and what comes back when it is read again.

#include "graph/ChybaSouboru.h"
#include "graph/Cp1250.h"
#include "graph/Soubor.h"
#include "graph/THvezda.h"
#include "support/Invarianty.h"
#include "support/NazevPripadu.h"
#include "support/SelhaniAlokace.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include "PomocSouboru.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds graphs in memory, checks the exact text that saving gives, and loads that text into a
// second graph to see what a round trip keeps, reverses or drops. The expected texts rest on two
// rules: vertices get file numbers 0 to V - 1 in the order of their graph numbers, and an edge is
// written once, in the turn of its end that comes first, newest edge first. The fixture holds the
// graph and a folder for real files; okno must be declared before graf, which is built on
// okno.vystup. The last tests cover names and refused saves.
class ZapisGrafu : public testing::Test {
protected:
    ZaznamOkna okno;
    THvezda graf{okno.vystup};
    DocasnaSlozka slozka;

    void Vrchol(std::int32_t x, std::int32_t y, const std::string& nazev) {
        graf.PridejVrchol(std::make_unique<Vrcholy>(x, y, nazev));
    }

    // A new graph loaded from text, checked for consistency.
    std::unique_ptr<THvezda> Nacteny(const std::string& text) {
        auto nacteny = std::make_unique<THvezda>(okno.vystup);
        NactiText(*nacteny, text);
        EXPECT_EQ(ZkontrolujHvezdu(*nacteny), "");
        return nacteny;
    }
};

// Counts on CR LF closing every line, the last one too, as in a saved file: "0 0\r\n" gives one
// line and an empty text none. A lone CR or LF stays within its line.
std::vector<std::string> Radky(const std::string& text) {
    std::vector<std::string> radky;
    for (std::size_t od = 0; od < text.size();) {
        const std::size_t konec = text.find("\r\n", od);
        radky.push_back(text.substr(od, konec - od));
        od = konec + 2;
    }
    return radky;
}

// With vertex 2 gone, 3 takes its place in the file, so edge 0-3 becomes 0 2 and 1-3 becomes 1 2.
// Edge 0-3 was added after 0-1 and is therefore written first. The 6 in the header is two halves
// for each of three edges.
TEST_F(ZapisGrafu, WritesTheExampleByteForByte) {
    Vrchol(10, 20, "A");
    Vrchol(30, 40, "B");
    Vrchol(50, 60, "C");
    Vrchol(70, 80, "D");
    PridejHranu(graf, 0, 1, 5);
    PridejHranu(graf, 1, 3, 2.5);
    PridejHranu(graf, 0, 3, 12.5);
    graf.OdeberVrchol(2);

    graf.Uloz(slozka / "graf.txt");

    EXPECT_EQ(Obsah(slozka / "graf.txt"), Crlf("3 6\n"
                                               "10 20\n"
                                               "A\n"
                                               "30 40\n"
                                               "B\n"
                                               "70 80\n"
                                               "D\n"
                                               "0 2 1.25000000000000E+0001\n"
                                               "0 1 5.00000000000000E+0000\n"
                                               "1 2 2.50000000000000E+0000\n"));
    // The graph keeps its own numbers, gap included.
    EXPECT_EQ(graf.NajdiVrchol(2), nullptr);
    // Numbered 2 in the file but still 3 in memory: saving must not renumber the graph.
    EXPECT_NE(graf.NajdiVrchol(3), nullptr);
}

// zpet differs from hodnota where fifteen significant digits cannot hold the value: 2.0 / 3.0 is
// written as 6.66666666666667E-0001 and comes back as 0.666666666666667.
struct Vaha {
    double hodnota;
    const char* radek; // the edge line 0-1 of that weight
    double zpet;       // what reading the line gives
};

void PrintTo(const Vaha& v, std::ostream* out) {
    *out << v.radek;
}

// Adds only the parameter interface; TestWithParam would bring in testing::Test a second time,
// beside the one ZapisGrafu already has.
class ZapisVahy : public ZapisGrafu, public testing::WithParamInterface<Vaha> {};

TEST_P(ZapisVahy, WritesTheWeightInTheRealFormAndReadsItBack) {
    const Vaha& v = GetParam();
    PostavGraf(graf, 2, {{0, 1, v.hodnota}});

    const std::vector<std::string> radky = Radky(TextGrafu(graf));
    ASSERT_EQ(radky.size(), 6u);
    EXPECT_EQ(radky.back(), v.radek);

    const auto nacteny = Nacteny(TextGrafu(graf));
    const Hrany* h = nacteny->NajdiVrchol(1)->PrvniHrana();
    ASSERT_NE(h, nullptr);
    // Compared as bits, because 0.0 == -0.0 holds and would hide a lost minus sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(h->GetOhodnoceni()),
              std::bit_cast<std::uint64_t>(v.zpet))
        << h->GetOhodnoceni();
}

// In 100000000000000.5 and 100000000000001.5 the half is exact, so the even last digit decides: 0
// stays, 1 goes up to 2. The largest double would round to 1.79769313486232E+0308, which is beyond
// the range, so its line ends in 231. The test names are made from the values and must differ
// within a suite, so a value can stand only once.
INSTANTIATE_TEST_SUITE_P(
    Vahy, ZapisVahy,
    testing::Values(Vaha{0.0, "0 1 0.00000000000000E+0000", 0.0},
                    Vaha{5.0, "0 1 5.00000000000000E+0000", 5.0},
                    Vaha{12.5, "0 1 1.25000000000000E+0001", 12.5},
                    Vaha{0.1, "0 1 1.00000000000000E-0001", 0.1},
                    Vaha{345.6, "0 1 3.45600000000000E+0002", 345.6},
                    Vaha{50000.0, "0 1 5.00000000000000E+0004", 50000.0},
                    // A negative weight: one more blank, so that the minus sign stays apart.
                    Vaha{-2.5, "0 1 -2.50000000000000E+0000", -2.5},
                    Vaha{-0.0, "0 1 -0.00000000000000E+0000", -0.0},
                    // More than 15 significant digits: rounded to nearest, carries included.
                    Vaha{0.123456789012345678, "0 1 1.23456789012346E-0001", 0.123456789012346},
                    Vaha{2.0 / 3.0, "0 1 6.66666666666667E-0001", 0.666666666666667},
                    Vaha{9.9999999999999999e22, "0 1 1.00000000000000E+0023", 1e23},
                    // An exact tie goes to the even digit.
                    Vaha{100000000000000.5, "0 1 1.00000000000000E+0014", 1e14},
                    Vaha{100000000000001.5, "0 1 1.00000000000002E+0014", 100000000000002.0},
                    // Three-digit exponents fill the four places too.
                    Vaha{1e100, "0 1 1.00000000000000E+0100", 1e100},
                    // The largest double would round beyond the range; cut off, it loads again.
                    Vaha{std::numeric_limits<double>::max(), "0 1 1.79769313486231E+0308",
                         1.79769313486231e308},
                    Vaha{std::numeric_limits<double>::denorm_min(), "0 1 4.94065645841247E-0324",
                         std::numeric_limits<double>::denorm_min()},
                    Vaha{-1.5e-300, "0 1 -1.50000000000000E-0300", -1.5e-300}),
    [](const testing::TestParamInfo<Vaha>& info) { return NazevPripadu(info.param.hodnota); });

TEST_F(ZapisGrafu, EmptyGraphIsOneLineAndLoadsBackEmpty) {
    EXPECT_EQ(TextGrafu(graf), "0 0\r\n");

    const auto nacteny = Nacteny("0 0\r\n");
    EXPECT_EQ(nacteny->GetPocetVrcholu(), 0);
    EXPECT_EQ(nacteny->GetCitac(), 0);
}

// Vertices 0, 2 and 5 remain and get the file numbers 0, 1 and 2; edges 1-3 and 4-5 go with their
// removed ends. Edge 5-2 was added with the larger end first but is written as 1 2, in the turn of
// vertex 2, which comes before 5.
TEST_F(ZapisGrafu, RenumbersTheVerticesWithoutGaps) {
    PostavGraf(graf, 6, {{0, 2, 1.0}, {5, 2, 2.0}, {0, 5, 3.0}, {1, 3, 4.0}, {4, 5, 5.0}});
    for (const std::int32_t n : {1, 3, 4}) {
        graf.OdeberVrchol(n);
    }

    const std::string text = TextGrafu(graf);
    EXPECT_EQ(text, Crlf("3 6\n"
                         "30 30\nV0\n"
                         "150 30\nV2\n"
                         "330 30\nV5\n"
                         "0 2 3.00000000000000E+0000\n"
                         "0 1 1.00000000000000E+0000\n"
                         "1 2 2.00000000000000E+0000\n"));

    const auto nacteny = Nacteny(text);
    EXPECT_EQ(nacteny->GetCitac(), 3);
    EXPECT_EQ(nacteny->NajdiVrchol(2)->GetNazev(), "V5");
    EXPECT_EQ(Poloviny(*nacteny, 2), (std::vector<Polovina>{{1, 2.0, true}, {0, 3.0, true}}));
    EXPECT_EQ(PridejVrcholy(*nacteny, 1), 3);
}

// Vertices put in through the star keep the numbers they bring, up to 100,000,000: the file
// renumbers them 0 to V - 1 all the same, so it is the file of the same graph numbered without
// gaps, and what saving needs follows the vertices, not the span of their numbers (a table by
// graph number would take 400 MB here).
TEST_F(ZapisGrafu, SpreadNumbersGiveTheFileOfTheCompactGraphWithoutATableOfTheirSpan) {
    // Ascending, so the index of a number is also the number its vertex gets in the file. The
    // edges below name their ends by that index.
    const std::vector<std::int32_t> cisla = {0, 7, 1000, 65536, 3000000, 99999999, 100000000};
    const std::vector<PopisHrany> hrany = {{0, 6, 1.5},  {6, 1, 2.0}, {3, 3, 4.0},
                                           {2, 5, -1.0}, {4, 0, 8.0}, {6, 5, 0.25}};
    THvezda rozptyleny(okno.vystup);
    // The vertices go in through the base type, whose VlozVrchol leaves the number set below in
    // place, where PridejVrchol gives out the next one.
    Hvezda& hvezda = rozptyleny;
    for (std::size_t i = 0; i < cisla.size(); ++i) {
        auto v =
            std::make_unique<Vrcholy>(static_cast<std::int32_t>(i), 5, "V" + std::to_string(i));
        v->SetCislo(cisla[i]);
        // Fetched on its own line, as the order in which arguments are evaluated is not fixed:
        // inside the call, v might already have been moved from.
        const void* klic = v->GetKlic();
        hvezda.VlozVrchol(klic, std::move(v));
    }
    PridejVrcholy(graf, static_cast<std::int32_t>(cisla.size()));
    for (const PopisHrany& h : hrany) {
        // Both graphs get the edges in the same order, because the order of a list decides the
        // order of the lines.
        PridejHranu(rozptyleny, cisla[static_cast<std::size_t>(h.a)],
                    cisla[static_cast<std::size_t>(h.b)], h.ohodnoceni);
        PridejHranu(graf, h.a, h.b, h.ohodnoceni);
    }
    ASSERT_EQ(rozptyleny.GetCitac(), 100'000'001);
    for (std::int32_t i = 0; i < graf.GetCitac(); ++i) {
        graf.NajdiVrchol(i)->SetSouradnice(i, 5);
    }

    std::string text;
    {
        // Within this block a single request for 16 MiB or more fails with bad_alloc. A table of
        // 100,000,001 four-byte numbers would throw, while the short text of seven vertices
        // passes.
        SelhaniAlokace selhani(std::size_t{16} << 20);
        text = TextGrafu(rozptyleny);
    }
    EXPECT_EQ(text, TextGrafu(graf));
}

TEST_F(ZapisGrafu, SavingTwiceGivesTheSameBytes) {
    PostavGraf(graf, 4, {{0, 1, 1.5}, {2, 0, -3.0}, {3, 1, 0.25}, {0, 3, 7.0}, {2, 2, 4.0}});
    graf.Uloz(slozka / "prvni.txt");
    graf.Uloz(slozka / "druhy.txt");

    EXPECT_EQ(Obsah(slozka / "prvni.txt"), Obsah(slozka / "druhy.txt"));
    // Ties TextGrafu to the bytes of a real file, which lets other tests compare text without
    // writing one.
    EXPECT_EQ(Obsah(slozka / "prvni.txt"), TextGrafu(graf));
}

// Saving walks a list from the newest edge, and loading adds the lines in that order, so the
// newest becomes the oldest: the lines of vertex 0 go from 3, 2, 1 to 1, 2, 3. The groups keep
// their places, as they follow the vertices.
TEST_F(ZapisGrafu, LoadingAndSavingAgainReversesEachGroupOfEdgeLines) {
    PostavGraf(graf, 4,
               {{0, 1, 1.0}, {0, 2, 2.0}, {0, 3, 3.0}, {1, 2, 4.0}, {3, 1, 5.0}, {2, 3, 6.0}});
    const std::vector<std::string> pred = Radky(TextGrafu(graf));
    const std::vector<std::string> po = Radky(TextGrafu(*Nacteny(TextGrafu(graf))));

    ASSERT_EQ(pred.size(), 1u + 2u * 4u + 6u);
    EXPECT_EQ(pred, (std::vector<std::string>{
                        "4 12", "30 30", "V0", "90 30", "V1", "150 30", "V2", "210 30", "V3",
                        "0 3 3.00000000000000E+0000", "0 2 2.00000000000000E+0000",
                        "0 1 1.00000000000000E+0000", "1 3 5.00000000000000E+0000",
                        "1 2 4.00000000000000E+0000", "2 3 6.00000000000000E+0000"}));
    EXPECT_EQ(po, (std::vector<std::string>{
                      "4 12", "30 30", "V0", "90 30", "V1", "150 30", "V2", "210 30", "V3",
                      "0 1 1.00000000000000E+0000", "0 2 2.00000000000000E+0000",
                      "0 3 3.00000000000000E+0000", "1 2 4.00000000000000E+0000",
                      "1 3 5.00000000000000E+0000", "2 3 6.00000000000000E+0000"}));
}

// The file has no field for the active mark. Invalidated vertices and edges still count and are
// written, so 3 vertices and 2 edges give 3 4, and loading makes them active.
TEST_F(ZapisGrafu, InvalidatedVerticesAndEdgesAreWrittenAndComeBackActive) {
    PostavGraf(graf, 3, {{0, 1, 1.0}, {1, 2, 2.0}});
    graf.ZneplatniVrchol(1);
    graf.ZneplatniHranu(0, 1);

    const auto nacteny = Nacteny(TextGrafu(graf));
    EXPECT_EQ(TextGrafu(*nacteny).substr(0, 5), "3 4\r\n");
    for (std::int32_t n = 0; n < 3; ++n) {
        EXPECT_TRUE(nacteny->NajdiVrchol(n)->GetAktivni());
        for (const Polovina& p : Poloviny(*nacteny, n)) {
            EXPECT_TRUE(p.aktivni);
        }
    }
}

// A loop lies in its vertex's list as two neighbouring halves but must give one line. Vertex 1
// holds 4.0 twice, 3.0, 2.0 twice and the half to vertex 0; it writes 4.0, 3.0 and 2.0 and leaves
// the last, which vertex 0 has written. The header counts both halves: 5 edges, 10.
TEST_F(ZapisGrafu, LoopIsOneLineInItsPlaceAndComesBack) {
    PostavGraf(graf, 3, {{0, 1, 1.0}, {1, 1, 2.0}, {1, 2, 3.0}, {1, 1, 4.0}, {2, 2, 5.0}});

    const std::string text = TextGrafu(graf);
    EXPECT_EQ(text, Crlf("3 10\n"
                         "30 30\nV0\n90 30\nV1\n150 30\nV2\n"
                         "0 1 1.00000000000000E+0000\n"
                         "1 1 4.00000000000000E+0000\n"
                         "1 2 3.00000000000000E+0000\n"
                         "1 1 2.00000000000000E+0000\n"
                         "2 2 5.00000000000000E+0000\n"));

    const auto nacteny = Nacteny(text);
    EXPECT_EQ(Poloviny(*nacteny, 1), (std::vector<Polovina>{{1, 2.0, true},
                                                            {1, 2.0, true},
                                                            {2, 3.0, true},
                                                            {1, 4.0, true},
                                                            {1, 4.0, true},
                                                            {0, 1.0, true}}));
    EXPECT_EQ(Poloviny(*nacteny, 2),
              (std::vector<Polovina>{{2, 5.0, true}, {2, 5.0, true}, {1, 3.0, true}}));
}

// Thousands of vertices, with gaps in the numbers, several edges between the same two vertices
// and loops: what comes back is the same graph, and a second round gives the same text.
TEST_F(ZapisGrafu, LargeGraphComesBackTheSame) {
    PridejVrcholy(graf, 9000);
    // The seed makes the graph repeat from run to run, but distributions may differ between
    // standard libraries, so no check below names a particular edge or weight.
    std::mt19937 nahoda(7);
    std::uniform_int_distribution<std::int32_t> vrchol(0, 8999);
    std::uniform_int_distribution<std::int32_t> vaha(-80, 800);
    for (int i = 0; i < 30000; ++i) {
        const std::int32_t a = vrchol(nahoda);
        // Every tenth edge is a loop. Weights run from -10 to 100 in eighths, such as 799 / 8 =
        // 99.875, which a double and fifteen digits both hold exactly, so the halves can be
        // compared with ==.
        PridejHranu(graf, a, i % 10 == 0 ? a : vrchol(nahoda), vaha(nahoda) / 8.0);
    }
    for (std::int32_t n = 0; n < 9000; n += 7) {
        graf.OdeberVrchol(n);
    }
    // The halves of every vertex by file number, in no particular order.
    const auto poloviny = [](const THvezda& g) {
        // Numbers the remaining vertices in ascending order, as the file does: with 0 and 7 gone,
        // 1 gets 0, 6 gets 5 and 8 gets 6.
        std::map<std::int32_t, std::int32_t> cisloVSouboru;
        for (std::int32_t n = 0; n < g.GetCitac(); ++n) {
            if (g.NajdiVrchol(n) != nullptr) {
                cisloVSouboru.emplace(n, static_cast<std::int32_t>(cisloVSouboru.size()));
            }
        }
        // Multisets, since parallel edges of equal weight must keep their number, while loading
        // reverses the order within a vertex.
        std::vector<std::multiset<std::pair<std::int32_t, double>>> vysledek;
        for (const auto& [n, a] : cisloVSouboru) {
            auto& konce = vysledek.emplace_back();
            for (const Polovina& p : Poloviny(g, n)) {
                konce.emplace(cisloVSouboru.at(p.cil), p.ohodnoceni);
            }
        }
        return vysledek;
    };

    const std::string text = TextGrafu(graf);
    const auto nacteny = Nacteny(text);
    EXPECT_EQ(poloviny(*nacteny), poloviny(graf));
    // Two loads, because one reverses the edge lines of each vertex and the second turns them
    // back.
    EXPECT_EQ(TextGrafu(*Nacteny(TextGrafu(*nacteny))), text);
}

TEST_F(ZapisGrafu, NamesAreWindows1250BytesAndComeBackUnchanged) {
    const std::vector<std::string> nazvy = {"áčďéěíňóřšťúůýž", "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", "  A  B  ", ""};
    for (const std::string& nazev : nazvy) {
        Vrchol(1, 2, nazev);
    }
    graf.Uloz(slozka / "nazvy.txt");

    const std::vector<std::string> radky = Radky(Obsah(slozka / "nazvy.txt"));
    ASSERT_EQ(radky.size(), 9u);
    // Fifteen letters take thirty bytes as UTF-8 in memory but fifteen here, one for each.
    EXPECT_EQ(radky[2], "\xE1\xE8\xEF\xE9\xEC\xED\xF2\xF3\xF8\x9A\x9D\xFA\xF9\xFD\x9E");
    EXPECT_EQ(radky[4], "\xC1\xC8\xCF\xC9\xCC\xCD\xD2\xD3\xD8\x8A\x8D\xDA\xD9\xDD\x8E");
    EXPECT_EQ(radky[6], "  A  B  ");
    EXPECT_EQ(radky[8], "");

    THvezda nacteny(okno.vystup);
    nacteny.Nacti(slozka / "nazvy.txt");
    for (std::size_t i = 0; i < nazvy.size(); ++i) {
        EXPECT_EQ(nacteny.NajdiVrchol(static_cast<std::int32_t>(i))->GetNazev(), nazvy[i]);
    }
}

TEST_F(ZapisGrafu, EveryByteANameLineCanHoldComesBackUnchanged) {
    std::string bajty;
    for (int b = 0; b < 256; ++b) {
        // Left out because a name line cannot carry them: LF ends the line, a CR is dropped on
        // reading, and 26 ends the file.
        if (b != '\r' && b != '\n' && b != 26) {
            bajty += static_cast<char>(b);
        }
    }
    const std::string text = "1 0\r\n0 0\r\n" + bajty + "\r\n";

    const auto nacteny = Nacteny(text);
    EXPECT_EQ(TextGrafu(*nacteny), text);
    // The five bytes the code page leaves unassigned stand for the control characters.
    const std::string nazev = nacteny->NajdiVrchol(0)->GetNazev();
    EXPECT_NE(nazev.find("\u0081"), std::string::npos);
    EXPECT_NE(nazev.find("\u0098"), std::string::npos);
    EXPECT_NE(nazev.find("€"), std::string::npos);
}

struct Nazev {
    const char* popis;
    const char* text;
    bool lzeUlozit;
};

void PrintTo(const Nazev& n, std::ostream* out) {
    *out << n.popis;
}

class UlozitelnyNazev : public testing::TestWithParam<Nazev> {};

TEST_P(UlozitelnyNazev, TellsWhetherTheFileCanHoldTheName) {
    EXPECT_EQ(NazevLzeUlozit(GetParam().text), GetParam().lzeUlozit);
}

// A name must be well-formed UTF-8, have a byte in the code page for each character, and hold no
// CR, LF or byte 26. U+0081 passes because it stands for an unassigned byte; U+0080 fails because
// byte 0x80 is the euro sign. C3 alone lacks its second byte, C0 AF spells a slash in too many
// bytes, and ED A0 80 would be U+D800.
INSTANTIATE_TEST_SUITE_P(
    Nazvy, UlozitelnyNazev,
    testing::Values(Nazev{"empty", "", true}, Nazev{"ASCII", "Praha 1", true},
                    Nazev{"Czech", "Žluťoučký kůň", true},
                    Nazev{"punctuation of the code page", "€ „x“ – ˇ", true},
                    Nazev{"the unassigned five", "\u0081\u0083\u0088\u0090\u0098", true},
                    Nazev{"a tab", "tab\there", true},
                    Nazev{"a letter outside the code page", "ø", false},
                    Nazev{"a symbol outside the code page", "∞", false},
                    Nazev{"beyond the basic plane", "😀", false},
                    Nazev{"a control character without a byte", "\u0080", false},
                    Nazev{"a cut sequence", "\xC3", false},
                    Nazev{"a stray continuation byte", "a\x80", false},
                    Nazev{"an overlong form", "\xC0\xAF", false},
                    Nazev{"a surrogate", "\xED\xA0\x80", false}, Nazev{"an LF", "a\nb", false},
                    Nazev{"a CR", "a\rb", false}, Nazev{"the byte 26", "a\x1A", false}),
    [](const testing::TestParamInfo<Nazev>& info) { return NazevPripadu(info.param.popis); });

TEST_F(ZapisGrafu, RefusesWhatTheFileCannotHoldAndKeepsTheFileBefore) {
    PostavGraf(graf, 2, {{0, 1, 1.0}});
    graf.Uloz(slozka / "graf.txt");
    const std::string pred = Obsah(slozka / "graf.txt");

    // The first two fail by their name, the last two by a weight that is not finite, and the code
    // tells which: EILSEQ or ERANGE.
    const struct {
        const char* nazev;
        double vaha;
        int kod;
    } pripady[] = {{"ø", 1.0, EILSEQ},
                   {"a\r\nb", 1.0, EILSEQ},
                   {"ok", std::numeric_limits<double>::infinity(), ERANGE},
                   {"ok", std::numeric_limits<double>::quiet_NaN(), ERANGE}};
    for (const auto& p : pripady) {
        THvezda jiny(okno.vystup);
        jiny.PridejVrchol(std::make_unique<Vrcholy>(0, 0, p.nazev));
        PridejHranu(jiny, 0, 0, p.vaha);
        try {
            jiny.Uloz(slozka / "graf.txt");
            ADD_FAILURE() << "saved " << p.nazev << " " << p.vaha;
        } catch (const ChybaSouboru& e) {
            EXPECT_EQ(e.GetKod(), p.kod);
            EXPECT_EQ(e.what(), "I/O error " + std::to_string(p.kod));
        }
        EXPECT_EQ(Obsah(slozka / "graf.txt"), pred);
    }
    // Only graf.txt may be in the folder: a refused save must leave no temporary or half-written
    // file beside it. The iterator made from {} marks the end.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(slozka.Cesta), {}), 1);
}

} // namespace
