// Files made to hurt: too large, too deep, expanding, too many objects, odd bytes. Each fails
// with its message and leaves the importer as good as new (the sanitized build watches memory).

#include "support/NazevPripadu.h"
#include "vymena/Import.h"

#include "graph/PomocSouboru.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// The message of a failed import, or "" when it succeeded.
std::string Zprava(std::string_view text, FormatVymeny format) {
    // Only ChybaVymeny is turned into a message. An exception of another type passes through and
    // fails the test that called, so a case holds only when the importer reports the trouble in
    // its own way.
    try {
        ImportujText(text, format);
    } catch (const ChybaVymeny& chyba) {
        return chyba.what();
    }
    // The callers use the empty string as the sign of success, so a case that must fail is checked
    // against a non-empty part of a message or against "" itself.
    return "";
}

// The whole size is reserved first, so the appends do not reallocate. For " -- a" and 10'000 that
// is 5 * 10'000 = 50'000 bytes. With krat 0 the result is empty.
std::string Opakuj(std::string_view kus, std::size_t krat) {
    std::string text;
    text.reserve(kus.size() * krat);
    for (std::size_t i = 0; i < krat; ++i) {
        text += kus;
    }
    return text;
}

// Every vertex of one set of n joined to every one of another: n * n edges in one statement.
std::string Soucin(int n) {
    // For n = 2 the text grows to "graph { {a0 a1 } -- {b0 b1 } }". It stays short, since it names
    // 2 * n vertices while it describes n * n edges.
    std::string dot = "graph { {";
    for (const char* sada : {"a", "b"}) {
        for (int i = 0; i < n; ++i) {
            dot += sada + std::to_string(i) + " ";
        }
        // The first letter of the set decides what follows it: after the a's the group closes and
        // the edge operator opens the second group, after the b's both the group and the graph
        // close.
        dot += *sada == 'a' ? "} -- {" : "} }";
    }
    return dot;
}

// The text is a std::string because one case holds a zero byte, at which a plain C string would
// end. popis becomes the name of the test, so it has to stay distinct from the others.
struct Nepratelsky {
    const char* popis;
    FormatVymeny format;
    std::string text;
    std::string zprava; // a part of the message
};

// A thousand-fold expansion per level: expanding it would need gigabytes.
const std::string MiliardaSmichu = R"(<?xml version="1.0"?>
<!DOCTYPE graphml [
 <!ENTITY lol "lol">
 <!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
 <!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">
 <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
 <!ENTITY lol9 "&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;">
]>
<graphml><graph><node id="a"><data key="n">&lol9;</data></node></graph></graphml>)";

// The numbers in the messages follow from the texts: Soucin(1500) asks for 1500 * 1500 = 2 250 000
// edges, over the limit of 2 000 000, and the byte named is the first bad one in decimal, so \xC0
// is 192 and \xC5 is 197. The zero byte case passes the length 13 itself, since without it the
// string would stop before the zero. A 1 with 400 zeros is beyond the range of a double.
// MiliardaSmichu must stay defined above this array, which copies it during static initialization.
const Nepratelsky Pripady[] = {
    {"DOT nested a hundred thousand deep", FormatVymeny::Dot,
     "graph {" + Opakuj("{", 100'000) + Opakuj("}", 100'000) + "}",
     "Graphviz soubor nepřečte: je vnořený příliš hluboko nebo má příliš dlouhý řetěz hran"},
    {"DOT chain of ten thousand edges", FormatVymeny::Dot,
     "graph { a" + Opakuj(" -- a", 10'000) + " }",
     "Graphviz soubor nepřečte: je vnořený příliš hluboko nebo má příliš dlouhý řetěz hran"},
    {"GraphML nested a hundred thousand deep", FormatVymeny::GraphMl,
     "<graphml><graph>" + Opakuj("<a>", 100'000), "vnořeny hlouběji než do 256 úrovní"},
    {"GML nested a hundred thousand deep", FormatVymeny::Gml, "graph [" + Opakuj(" a [", 100'000),
     "vnořeny hlouběji než do 64 úrovní"},
    {"GraphML entity expansion", FormatVymeny::GraphMl, MiliardaSmichu,
     "soubor obsahuje definici typu dokumentu (DTD), kterou import nepřijímá"},
    {"GraphML external entity", FormatVymeny::GraphMl,
     "<?xml version=\"1.0\"?><!DOCTYPE g [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
     "<graphml><graph><node id=\"&x;\"/></graph></graphml>",
     "definici typu dokumentu (DTD)"},
    {"GraphML undeclared entity", FormatVymeny::GraphMl,
     "<graphml><graph><node id=\"&lol9;\"/></graph></graphml>", "není správně utvořené XML"},
    {"DOT product of two sets", FormatVymeny::Dot, Soucin(1500),
     "soubor popisuje víc hran, než import přijme (2 000 000)"},
    {"DOT not UTF-8 overlong", FormatVymeny::Dot, "graph { \"\xC0\xAF\" }",
     "není v kódování UTF-8 (bajt 192)"},
    {"DOT not UTF-8 surrogate", FormatVymeny::Dot, "graph { \"\xED\xA0\x80\" }",
     "není v kódování UTF-8 (bajt 237)"},
    {"GML not UTF-8 cut short", FormatVymeny::Gml, "graph [ node [ id 1 label \"\xC5\" ] ]",
     "není v kódování UTF-8 (bajt 197)"},
    {"GraphML not UTF-8", FormatVymeny::GraphMl,
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<graphml><graph><node id=\"\xFF\xFE\"/></graph>"
     "</graphml>",
     "na řádku 2: soubor není v kódování UTF-8 (bajt 255)"},
    {"DOT zero byte", FormatVymeny::Dot, std::string("graph {\n a\0 }", 13),
     "na řádku 2: soubor obsahuje nulový bajt"},
    {"GML huge number", FormatVymeny::Gml,
     "graph [ node [ id 1 graphics [ x 1" + std::string(400, '0') + " y 0 ] ] ]",
     "souřadnice x „1000000000000000000000000000000000000000…“ není číslo"},
};

// Each row of Pripady becomes a test of its own, so one failing case does not hide the others.
class Nepratelske : public testing::TestWithParam<Nepratelsky> {};

TEST_P(Nepratelske, FailsWithItsMessage) {
    // No row has an empty zprava, so an import that wrongly succeeds gives "" and fails here.
    // Matching a part leaves room for what the message puts around it, such as the line number.
    EXPECT_THAT(Zprava(GetParam().text, GetParam().format), testing::HasSubstr(GetParam().zprava));
    // The importer keeps nothing of the bad file.
    EXPECT_EQ(ImportujText("graph { a [pos=\"1,1\"] b [pos=\"2,2\"] a -- b [weight=3] }",
                           FormatVymeny::Dot)
                  .Graf.Hrany.size(),
              1u);
}

// gtest takes only letters, digits and underscores in such a name, while the descriptions hold
// spaces and hyphens, so they go through NazevPripadu.
INSTANTIATE_TEST_SUITE_P(Soubory, Nepratelske, testing::ValuesIn(Pripady),
                         [](const auto& info) { return NazevPripadu(info.param.popis); });

// Attributes, keys and elements the import does not know are passed over.
TEST(Import, PassesOverWhatItDoesNotKnow) {
    // All three texts describe the vertices a and b and one edge of weight 2, wrapped in things to
    // be passed over. In the GraphML the 2 comes from the default of key w, as the edge has no
    // such data. The node z inside a foreign element, the vertex c of the second graph and the GML
    // node 9 must not be counted, or there would be more than two vertices.
    const std::pair<FormatVymeny, std::string> zapisy[] = {
        {FormatVymeny::Dot, R"(strict graph "G" { graph [bgcolor=red] node [shape=box, x=1]
            subgraph cluster_a { a [foo="bar", pos="1,2", width=3] }
            a -- b [weight=2, penwidth=5, key=k, dir=both] b [label=<<i>b</i>>, pos="3,4"] })"},
        {FormatVymeny::GraphMl, R"(<?xml version="1.0" encoding="UTF-8"?><!-- komentář -->
            <graphml xmlns="http://graphml.graphdrawing.org/xmlns" xmlns:q="urn:jine">
            <desc>popis</desc><key id="w" for="edge" attr.name="weight" attr.type="double">
            <default>2</default></key><key id="c" for="all" attr.name="color"/><graph id="G">
            <desc>graf</desc><data key="c">red</data><?pi něco?><q:cokoli a="b"><node id="z"/></q:cokoli>
            <node id="a"><port name="p"/><data key="c">x</data><data key="neznamy">y</data>
            <graph id="vnoreny"/></node><node id="b"><q:x/></node>
            <edge source="a" target="b" sourceport="p"><data key="c">1</data></edge></graph>
            <graph id="druhy"><node id="c"/></graph></graphml>)"},
        {FormatVymeny::Gml, R"(Creator "x" Version 2 graph [ label "G" hierarchic 1
            node [ id 1 label "a" graphics [ x 1 y 2 w 3 fill "#FF0000" ] LabelGraphics [ text "a" ] ]
            node [ id 2 label "b" graphics [ x 3 y 4 ] vgj [ labelPosition "in" ] ]
            edge [ source 1 target 2 weight 2 graphics [ Line [ point [ x 1 y 2 ] ] ] ] ]
            graph [ node [ id 9 ] ])"}};
    for (const auto& [format, text] : zapisy) {
        SCOPED_TRACE(text);
        const Import import = ImportujText(text, format);
        ASSERT_EQ(import.Graf.Vrcholy.size(), 2u);
        // This has to stop the test on a mismatch, because the next line reads the first edge.
        ASSERT_EQ(import.Graf.Hrany.size(), 1u);
        EXPECT_EQ(import.Graf.Hrany[0].Ohodnoceni, 2.0);
    }
}

// A file larger than the import reads fails before it is read; the text checks the same.
TEST(Import, RefusesAFileLargerThanItReads) {
    DocasnaSlozka slozka;
    const std::string cesta = slozka / "velky.dot";
    Zapis(cesta, "");
    // Extending the empty file by truncate gives it a length one byte over the limit without
    // writing a gigabyte of data.
    ASSERT_EQ(truncate(cesta.c_str(), static_cast<off_t>(NejvetsiImport) + 1), 0);
    EXPECT_THAT(
        [&] {
            // The lambda is called on the spot to make the message a value for the matcher. Both
            // returns build a std::string, because its return type is deduced and they must agree.
            try {
                ImportujSoubor(cesta);
            } catch (const ChybaVymeny& chyba) {
                return std::string(chyba.what());
            }
            return std::string();
        }(),
        testing::HasSubstr("nelze importovat: je větší než 1 GiB"));

    // Address space that is never written costs nothing.
    const std::size_t delka = NejvetsiImport + 1;
    // The pages are anonymous and read-only, so the text would read as zero bytes. The message
    // expected below speaks of the size and not of a zero byte, so the length has to be judged
    // before the content.
    void* misto =
        mmap(nullptr, delka, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    // On failure mmap returns MAP_FAILED and not null, and a view over that address must not reach
    // the importer.
    ASSERT_NE(misto, MAP_FAILED);
    const std::string_view text(static_cast<const char*>(misto), delka);
    for (const FormatVymeny format :
         {FormatVymeny::Dot, FormatVymeny::GraphMl, FormatVymeny::Gml}) {
        EXPECT_THAT(Zprava(text, format), testing::HasSubstr("soubor je větší než 1 GiB"));
    }
    // The view points into this mapping, so it may be released only after the last format was
    // tried.
    munmap(misto, delka);
}

// Bad and good files one after another: every good one reads the same.
TEST(Import, ReadsTheSameAfterAnyNumberOfBadFiles) {
    const std::string dobry = "graph {\n a [label=\"Á\", pos=\"0,0\"]\n b [pos=\"9,9\"]\n a -- b "
                              "[weight=4]\n}";
    // The reference is read before the loop gives the importer its first bad text. Both vertices
    // have a pos, so the comparison does not depend on the layout.
    const ObsahGrafu ocekavany = ImportujText(dobry, FormatVymeny::Dot).Graf;
    for (int i = 0; i < 20; ++i) {
        for (const Nepratelsky& spatny : Pripady) {
            // Only the DOT rows are repeated, without the product of two sets, whose 2 250 000
            // edges would come up in each of the twenty rounds. The row is known by the limit in
            // its message, so a changed wording there must be changed here too.
            if (spatny.format == FormatVymeny::Dot &&
                spatny.zprava.find("2 000 000") == std::string::npos) {
                // Any message will do here, as FailsWithItsMessage checks the wording.
                EXPECT_NE(Zprava(spatny.text, spatny.format), "");
            }
        }
        EXPECT_NE(Zprava("graph {\n a -- \n", FormatVymeny::Dot), "");
        // A good first graph does not save the text when a second one after it is broken, unlike
        // the stray characters below, which are accepted.
        EXPECT_NE(Zprava("graph { a } graph { b -- }", FormatVymeny::Dot), "");
        EXPECT_NE(Zprava("graph { a [label=\"x]", FormatVymeny::Dot), "");
        EXPECT_NE(Zprava("graph { a [label=<<<x]", FormatVymeny::Dot), "");
        // A string or an HTML label left open after the graph: the graph is read, and the
        // parser is left in no string for the next file.
        EXPECT_EQ(Zprava("graph { a [pos=\"0,0\"] } \"]\n}", FormatVymeny::Dot), "");
        EXPECT_EQ(Zprava("graph { a [pos=\"0,0\"] } <<<x", FormatVymeny::Dot), "");
        // The comparison stands inside the loop, so the good file is read straight after the label
        // left open, and again after every round.
        EXPECT_EQ(ImportujText(dobry, FormatVymeny::Dot).Graf, ocekavany);
    }
}

} // namespace
