// Reading the graph file: hand-made good files, a table of bad ones, and the bound of the header.

#include "graph/ChybaSouboru.h"
#include "graph/Soubor.h"
#include "graph/THvezda.h"
#include "support/Invarianty.h"
#include "support/NazevPripadu.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include "PomocSouboru.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A hand-made file and the graph it must give, shown as the file that saving it writes.
struct DobryPripad {
    const char* popis;
    std::string soubor;
    std::string ulozeno; // LF line ends, turned into CR LF by the test
};

void PrintTo(const DobryPripad& p, std::ostream* out) {
    *out << p.popis;
}

class CteniSouboru : public testing::TestWithParam<DobryPripad> {
protected:
    // Must stand before graf: members are built in the order of their declaration, and graf takes
    // okno.vystup in its initialiser.
    ZaznamOkna okno;
    THvezda graf{okno.vystup};
};

// Saving the loaded graph lets one string check counts, coordinates, names and weights together.
// The expected text is the saved form and not the input: the edge lines of a vertex come out
// reversed, reals get fifteen digits, and the header carries the counts really made.
TEST_P(CteniSouboru, LoadsHandMadeFile) {
    NactiText(graf, GetParam().soubor);
    EXPECT_EQ(ZkontrolujHvezdu(graf), "");
    EXPECT_EQ(TextGrafu(graf), Crlf(GetParam().ulozeno));
    // Loading numbers the vertices 0 to V - 1 without gaps, so the counter, from which the next
    // vertex takes its number, equals their count.
    EXPECT_EQ(graf.GetCitac(), graf.GetPocetVrcholu());
}

// The second number of the header counts halves, two for each edge, so 6 announces three edge
// lines. Vertex 0 has its lines as 0 2, 0 1 here, but they are saved as 0 1, 0 2: a new edge goes
// to the front of the list, and saving walks the list from the front.
const std::string Priklad = "3 6\n10 20\nA\n30 40\nB\n70 80\nD\n"
                            "0 2 1.25000000000000E+0001\n"
                            "0 1 5.00000000000000E+0000\n"
                            "1 2 2.50000000000000E+0000\n";

// Some cases traced: 3 halves make 3 / 2 = 1 edge, so the second edge line is left unread.
// $FFFFFFFF fills all 32 bits and gives -1, so -$FFFFFFFF gives 1 and names vertex 1. Of 32 zeros
// and a 7, the first 32 bytes are one token, x = 0; the 7 is then y, and the 8 is dropped with the
// rest of the line. A 1 with 64 zeros is cut to a 1 with 63, hence E+0063.
INSTANTIATE_TEST_SUITE_P(
    Soubory, CteniSouboru,
    testing::Values(
        DobryPripad{"the example with CR LF", Crlf(Priklad),
                    "3 6\n10 20\nA\n30 40\nB\n70 80\nD\n"
                    "0 1 5.00000000000000E+0000\n"
                    "0 2 1.25000000000000E+0001\n"
                    "1 2 2.50000000000000E+0000\n"},
        DobryPripad{"LF line ends", Priklad,
                    "3 6\n10 20\nA\n30 40\nB\n70 80\nD\n"
                    "0 1 5.00000000000000E+0000\n"
                    "0 2 1.25000000000000E+0001\n"
                    "1 2 2.50000000000000E+0000\n"},
        DobryPripad{"short reals and plain integers",
                    "3 4\n0 0\nA\n0 0\nB\n0 0\nC\n0 1 5\n1 2 2.5\n",
                    "3 4\n0 0\nA\n0 0\nB\n0 0\nC\n"
                    "0 1 5.00000000000000E+0000\n1 2 2.50000000000000E+0000\n"},
        DobryPripad{"real token forms",
                    "2 16\n0 0\nA\n0 0\nB\n0 1 .5\n0 1 7.\n0 1 1e2\n0 1 1E+2\n0 1 -.5e-1\n"
                    "0 1 +3\n0 1 .\n0 1 1e-400\n",
                    "2 16\n0 0\nA\n0 0\nB\n"
                    "0 1 0.00000000000000E+0000\n0 1 0.00000000000000E+0000\n"
                    "0 1 3.00000000000000E+0000\n0 1 -5.00000000000000E-0002\n"
                    "0 1 1.00000000000000E+0002\n0 1 1.00000000000000E+0002\n"
                    "0 1 7.00000000000000E+0000\n0 1 5.00000000000000E-0001\n"},
        DobryPripad{"hexadecimal and signed integers",
                    "$4 x4\n$A 0x14\nA\n0X1e -$10\nB\n+2147483647 -2147483648\nC\n"
                    "$FFFFFFFF 0x80000000\nD\n$0 x1 5\n0x0 -$FFFFFFFF 6\n",
                    "4 4\n10 20\nA\n30 -16\nB\n2147483647 -2147483648\nC\n-1 -2147483648\nD\n"
                    "0 1 6.00000000000000E+0000\n0 1 5.00000000000000E+0000\n"},
        DobryPripad{"extra text after a coordinate line", "1 0\n10 20 30 12.0 ,x\nA\n",
                    "1 0\n10 20\nA\n"},
        DobryPripad{"fields spread over lines", "2\n2\n10\n20\nA\n\t30   40\nB\n0\n\n1\n2.5",
                    "2 2\n10 20\nA\n30 40\nB\n0 1 2.50000000000000E+0000\n"},
        DobryPripad{"more vertices announced than the file holds", "3 0\r\n10 20\r\nA\r\n",
                    "3 0\n10 20\nA\n0 0\n\n0 0\n\n"},
        DobryPripad{"a file that ends inside an edge line", "2 4\n1 2\nA\n3 4\nB\n0 1 7\n1",
                    "2 4\n1 2\nA\n3 4\nB\n0 1 0.00000000000000E+0000\n"
                    "0 1 7.00000000000000E+0000\n"},
        DobryPripad{"missing edge lines read as 0 0 0: a loop at vertex 0", "1 2\n5 6\nA\n",
                    "1 2\n5 6\nA\n0 0 0.00000000000000E+0000\n"},
        DobryPripad{"a byte 26 ends the file", "2 2\n10 20\nA\x1A junk\n30 40\nB\n0 1 5\n",
                    "2 2\n10 20\nA\n0 0\n\n0 0 0.00000000000000E+0000\n"},
        DobryPripad{"a byte 26 ends a number",
                    "1 0\n12\x1A"
                    "34 56\nA\n",
                    "1 0\n12 0\n\n"},
        DobryPripad{"an empty file", "", "0 0\n"}, DobryPripad{"zero vertices", "0 0", "0 0\n"},
        DobryPripad{"negative counts", "-3 -2\n1 1\nA\n", "0 0\n"},
        DobryPripad{"an odd count of halves", "2 3\n0 0\nA\n0 0\nB\n0 1 1\n0 1 2\n",
                    "2 2\n0 0\nA\n0 0\nB\n0 1 1.00000000000000E+0000\n"},
        DobryPripad{"negative coordinates and weight", "2 2\n-10 -20\nA\n0 -1\nB\n0 1 -2.5\n",
                    "2 2\n-10 -20\nA\n0 -1\nB\n0 1 -2.50000000000000E+0000\n"},
        DobryPripad{"names with blanks, empty, with lone CRs",
                    "4 0\n0 0\n  A  B  \n0 0\n\n"
                    "0 0\nx\ry\r\r\n0 0\nlast\r",
                    "4 0\n0 0\n  A  B  \n0 0\n\n0 0\nxy\n0 0\nlast\n"},
        DobryPripad{"a name line is taken whole, numbers and all", "2 0\n0 0\n1 2 3\n4 5\n6\n",
                    "2 0\n0 0\n1 2 3\n4 5\n6\n"},
        DobryPripad{"an integer token ends after 32 bytes",
                    "1 0\n" + std::string(32, '0') + "7 8\nA\n", "1 0\n0 7\nA\n"},
        DobryPripad{"more than 18 digits, the least double and a real token cut after 64 bytes",
                    "1 4\n000000000000000000012 -000000000000000000034\nA\n0 0 5e-324\n0 0 1" +
                        std::string(64, '0') + "\n",
                    "1 4\n12 -34\nA\n0 0 1.00000000000000E+0063\n"
                    "0 0 4.94065645841247E-0324\n"}),
    [](const testing::TestParamInfo<DobryPripad>& info) { return NazevPripadu(info.param.popis); });

// A file that must fail, and what the graph must hold afterwards (as saved), namely what was
// completed before the failing field.
struct SpatnyPripad {
    const char* popis;
    std::string soubor;
    // With LF line ends, like ulozeno above. "0 0" says that no vertex was completed, whatever the
    // header announced.
    std::string zbyva;
};

void PrintTo(const SpatnyPripad& p, std::ostream* out) {
    *out << p.popis;
}

class SpatnySoubor : public testing::TestWithParam<SpatnyPripad> {
protected:
    ZaznamOkna okno;
    THvezda graf{okno.vystup};
};

// Faults in a token, a range, a vertex number or a count all end in the same message and code, so
// the table has no column for them. A failed load is not rolled back: the graph keeps its whole
// records and must still be consistent.
TEST_P(SpatnySoubor, FailsAndKeepsWhatWasCompleted) {
    try {
        NactiText(graf, GetParam().soubor);
        // Does not end the test, so the graph is still compared below even when a bad file loads.
        ADD_FAILURE() << "loaded";
    } catch (const ChybaSouboru& e) {
        EXPECT_STREQ(e.what(), "Invalid numeric input");
        EXPECT_EQ(e.GetKod(), ChybaSouboru::SpatneCisloKod);
    }
    EXPECT_EQ(ZkontrolujHvezdu(graf), "");
    EXPECT_EQ(TextGrafu(graf), Crlf(GetParam().zbyva));
}

// Two complete vertices under a header that asks for one edge (2 halves). A case appends its bad
// edge line, so what is left must be these vertices with the header 2 0.
const std::string DvaVrcholy = "2 2\n0 0\nA\n0 0\nB\n";

// How far a load gets: at 3 4x the second vertex fails in its y, so only the first is left, under
// the header 1 0. In the case of the missing vertex, 6 halves ask for three edges; 0 1 is kept and
// 1 2 fails, as the file has only vertices 0 and 1. The absurd counts leave 0 0 although a good
// vertex follows, because the header is checked before a record is made.
INSTANTIATE_TEST_SUITE_P(
    Soubory, SpatnySoubor,
    testing::Values(
        SpatnyPripad{"a full stop in an integer", "1 0\n12.0 20\nA\n", "0 0\n"},
        SpatnyPripad{"a letter in the header", "2 O\n", "0 0\n"},
        SpatnyPripad{"a letter in a coordinate", "2 0\n1 2\nA\n3 4x\nB\n", "1 0\n1 2\nA\n"},
        SpatnyPripad{"a sign alone", "1 0\n- 5\nA\n", "0 0\n"},
        SpatnyPripad{"a bad hexadecimal digit", "1 0\n$1G 5\nA\n", "0 0\n"},
        SpatnyPripad{"a hexadecimal prefix without digits", "1 0\n0x 5\nA\n", "0 0\n"},
        SpatnyPripad{"more than 32 hexadecimal bits", "1 0\n$100000000 5\nA\n", "0 0\n"},
        SpatnyPripad{"an integer above the range", "1 0\n2147483648 5\nA\n", "0 0\n"},
        SpatnyPripad{"an integer below the range", "1 0\n-2147483649 5\nA\n", "0 0\n"},
        SpatnyPripad{"the first 32 bytes of a long token are out of range",
                     "1 0\n" + std::string(33, '1') + "\nA\n", "0 0\n"},
        SpatnyPripad{"a decimal comma in a weight", DvaVrcholy + "0 1 2,5\n",
                     "2 0\n0 0\nA\n0 0\nB\n"},
        SpatnyPripad{"a second full stop", DvaVrcholy + "0 1 1.2.3\n", "2 0\n0 0\nA\n0 0\nB\n"},
        SpatnyPripad{"a letter in a weight", DvaVrcholy + "0 1 2.5x\n", "2 0\n0 0\nA\n0 0\nB\n"},
        SpatnyPripad{"an exponent mark without digits", DvaVrcholy + "0 1 1e\n",
                     "2 0\n0 0\nA\n0 0\nB\n"},
        SpatnyPripad{"an exponent sign without digits", DvaVrcholy + "0 1 1E+\n",
                     "2 0\n0 0\nA\n0 0\nB\n"},
        SpatnyPripad{"a sign alone as weight", DvaVrcholy + "0 1 -\n", "2 0\n0 0\nA\n0 0\nB\n"},
        SpatnyPripad{"a hexadecimal weight", DvaVrcholy + "0 1 $10\n", "2 0\n0 0\nA\n0 0\nB\n"},
        SpatnyPripad{"a weight beyond the range of a double", DvaVrcholy + "0 1 1e400\n",
                     "2 0\n0 0\nA\n0 0\nB\n"},
        SpatnyPripad{"a negative weight beyond the range", DvaVrcholy + "0 1 -1.8e308\n",
                     "2 0\n0 0\nA\n0 0\nB\n"},
        SpatnyPripad{"an edge to a vertex the file lacks", "2 6\n0 0\nA\n0 0\nB\n0 1 5\n1 2 5\n",
                     "2 2\n0 0\nA\n0 0\nB\n0 1 5.00000000000000E+0000\n"},
        SpatnyPripad{"an edge from a negative number", DvaVrcholy + "-1 1 5\n",
                     "2 0\n0 0\nA\n0 0\nB\n"},
        SpatnyPripad{"edges but no vertices", "0 2\n", "0 0\n"},
        SpatnyPripad{"an absurd vertex count", "2000000000 0\n0 0\nA\n", "0 0\n"},
        SpatnyPripad{"an absurd edge count", "1 2000000000\n0 0\nA\n", "0 0\n"}),
    [](const testing::TestParamInfo<SpatnyPripad>& info) {
        return NazevPripadu(info.param.popis);
    });

// Edge lines are taken in blocks of thousands; a failing line keeps every whole line before it.
TEST(SpatnySouborDlouhy, FailingLineKeepsThousandsOfEdgesBeforeIt) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    // Announces 20000 / 2 = 10000 edges, more than the lines that follow, so that the bad line and
    // not the count ends the reading.
    std::string soubor = "2 20000\n0 0\nA\n0 0\nB\n";
    for (int i = 0; i < 9000; ++i) {
        soubor += "0 1 " + std::to_string(i) + "\n";
    }
    soubor += "0 1 x\n";

    EXPECT_THROW(NactiText(graf, soubor), ChybaSouboru);
    EXPECT_EQ(ZkontrolujHvezdu(graf), "");
    // An edge 0-1 has one half in the list of vertex 0 and the other at vertex 1.
    EXPECT_EQ(graf.NajdiVrchol(0)->GetSeznam()->GetPocet(), 9000);
    // The newest edge stands first: weight 8999, from the line just before the bad one.
    EXPECT_EQ(graf.NajdiVrchol(0)->PrvniHrana()->GetOhodnoceni(), 8999.0);
}

// The bound on the header's counts: a quarter of the file's length plus 1024. Both files below
// are six bytes long.
TEST(MezHlavicky, AllowsAQuarterOfTheLengthPlus1024OfEach) {
    ZaznamOkna okno;
    {
        THvezda graf(okno.vystup);
        // 6 / 4 = 1 in whole numbers, and 1 + 1024 = 1025, exactly the bound. With no text left,
        // every vertex reads as 0 0 with an empty name.
        NactiText(graf, "1025 0");
        EXPECT_EQ(graf.GetPocetVrcholu(), 1025);
        EXPECT_EQ(ZkontrolujHvezdu(graf), "");
    }
    {
        THvezda graf(okno.vystup);
        NactiText(graf, "1 2050"); // 1025 edges, all read from nothing as 0 0 0
        EXPECT_EQ(graf.GetPocetVrcholu(), 1);
        // An edge read as 0 0 0 is a loop, which puts both its halves in the same list: 2 * 1025 =
        // 2050.
        EXPECT_EQ(graf.NajdiVrchol(0)->GetSeznam()->GetPocet(), 2050);
        EXPECT_EQ(ZkontrolujHvezdu(graf), "");
    }
    for (const char* soubor : {"1026 0", "1 2052"}) {
        THvezda graf(okno.vystup);
        EXPECT_THROW(NactiText(graf, soubor), ChybaSouboru) << soubor;
        EXPECT_EQ(graf.GetPocetVrcholu(), 0);
    }
    // Only the bytes before a byte 26 count.
    THvezda graf(okno.vystup);
    // All 107 bytes together would allow 26 + 1024 = 1050 vertices; the 6 before the byte 26 allow
    // 1025, one too few.
    EXPECT_THROW(NactiText(graf, "1026 0\x1A" + std::string(100, ' ')), ChybaSouboru);
}

// Records that find the text used up read only zeros: 1025 of them are allowed, beyond what
// the file holds. One more fails before it is made, and keeps the records read from the file.
TEST(MezHlavicky, AllowsWhatTheFileHoldsAnd1025RecordsMore) {
    std::string vrcholy; // 3000 vertex records
    std::string hrany;   // 3000 edge lines, loops at vertex 0
    // Either text has 18000 bytes, so the header's bound is at least 18000 / 4 + 1024 = 5524
    // records. The counts near 4025 below pass it and meet only the limit on records read from
    // nothing.
    for (int i = 0; i < 3000; ++i) {
        vrcholy += "1 2\nA\n";
        hrany += "0 0 1\n";
    }
    // A quarter of 16 MiB in vertices and in edges, which the file's length allows.
    std::string mezery = "4194304 8388608\r\n";
    // A quarter of 16777216 bytes is 4194304, the vertices announced and also 8388608 / 2 edges.
    // The two counts take up the first 15 bytes, so substr(15) below swaps the header and keeps
    // the blanks.
    mezery.resize(std::size_t{16} << 20, ' ');
    // In numbers: 3000 + 1025 = 4025 vertices load. With 4026 the load stops at the first record
    // without text, so no zero vertex joins the 3000. For edges, 8052 / 2 = 4026 is 3000 + 1 +
    // 1025, the 1 being the edge that takes the last line end; 4027 is too many and leaves 3001
    // loops, 6002 halves. In the last three cases the first vertex skips all blanks or line feeds
    // in search of its x and so uses up the text.
    const struct {
        const char* popis;
        std::string soubor;
        bool nacte;
        std::int32_t vrcholu; // the vertices made
        std::int32_t polovin; // in the list of vertex 0
    } pripady[] = {
        {"the records and 1025 vertices more", "4025 0\n" + vrcholy, true, 4025, 0},
        {"one vertex more", "4026 0\n" + vrcholy, false, 3000, 0},
        // The last line end is still text: the edge after the last line takes it.
        {"the edge lines and 1026 edges more", "1 8052\n0 0\nA\n" + hrany, true, 1, 8052},
        {"one edge more", "1 8054\n0 0\nA\n" + hrany, false, 1, 6002},
        {"16 MiB of blanks", mezery, false, 1, 0},
        {"16 MiB of blanks for edges only", "1 8388608" + mezery.substr(15), false, 1, 0},
        {"line feeds without tokens", "1000000 0" + std::string(4 << 20, '\n'), false, 1, 0},
    };
    ZaznamOkna okno;
    for (const auto& p : pripady) {
        THvezda graf(okno.vystup);
        if (p.nacte) {
            EXPECT_NO_THROW(NactiText(graf, p.soubor)) << p.popis;
        } else {
            EXPECT_THROW(NactiText(graf, p.soubor), ChybaSouboru) << p.popis;
        }
        EXPECT_EQ(graf.GetPocetVrcholu(), p.vrcholu) << p.popis;
        EXPECT_EQ(graf.NajdiVrchol(0)->GetSeznam()->GetPocet(), p.polovin) << p.popis;
        EXPECT_EQ(ZkontrolujHvezdu(graf), "") << p.popis;
    }
}

// Before anything is made, what the header's records would take in memory is held against what
// the system can give: here a mebibyte, which 10,000 vertices or 20,000 edges exceed, and four,
// which they do not. The records are all in the file, so nothing else stops the load.
TEST(MezPameti, ALoadThatWouldNeedMoreMemoryThanThereIsFailsBeforeAnythingIsMade) {
    std::string vrcholy = "10000 0\n";
    std::string hrany = "1 40000\n0 0\nA\n";
    for (int i = 0; i < 10000; ++i) {
        vrcholy += "1 2\nA\n";
        hrany += "0 0 1\n0 0 2\n";
    }
    // Answers in place of the system whether so many bytes can be had; true lets the load go on.
    // It captures nothing, so it converts to the plain function pointer unese.
    const auto megabajt = [](std::uint64_t bajtu) { return bajtu <= std::uint64_t{1} << 20; };
    // The limits, 1048576 and 4194304 bytes, must enclose what the load reckons for either file.
    // If that reckoning changes much, a case can change sides and the limits must move.
    const auto ctyri = [](std::uint64_t bajtu) { return bajtu <= std::uint64_t{4} << 20; };
    const struct {
        const char* popis;
        const std::string& soubor;
        bool (*unese)(std::uint64_t);
        bool nacte;
        std::int32_t vrcholu; // the vertices made
    } pripady[] = {
        {"vertices above the limit", vrcholy, megabajt, false, 0},
        {"vertices below the limit", vrcholy, ctyri, true, 10000},
        {"edges above the limit", hrany, megabajt, false, 0},
        {"edges below the limit", hrany, ctyri, true, 1},
    };
    ZaznamOkna okno;
    for (const auto& p : pripady) {
        THvezda graf(okno.vystup);
        if (p.nacte) {
            EXPECT_NO_THROW(NactiText(graf, p.soubor, p.unese)) << p.popis;
        } else {
            try {
                NactiText(graf, p.soubor, p.unese);
                ADD_FAILURE() << p.popis << ": loaded";
            } catch (const ChybaSouboru& e) {
                // Not the "Invalid numeric input" of a malformed file: the text is good and only
                // the memory is lacking.
                EXPECT_STREQ(e.what(), "I/O error 12") << p.popis;
            }
        }
        EXPECT_EQ(graf.GetPocetVrcholu(), p.vrcholu) << p.popis;
        EXPECT_EQ(graf.GetCitac(), p.vrcholu) << p.popis;
    }
}

TEST(CteniVahy, GivesTheNearestDouble) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    // The long token spells out the double nearest to 0.1, so it must give the same value as the
    // literal 0.1; a reader that gathers rounding errors digit by digit could end on a neighbour.
    // It is shorter than the 64-byte cut.
    NactiText(graf, "2 4\n0 0\nA\n0 0\nB\n"
                    "0 1 -2.50000000000000E+0000\n"
                    "0 1 0.1000000000000000055511151231257827\n");
    // Seen from vertex 1 both halves point to vertex 0, and the edge read last stands first.
    EXPECT_EQ(Poloviny(graf, 1), (std::vector<Polovina>{{0, 0.1, true}, {0, -2.5, true}}));
}

} // namespace
