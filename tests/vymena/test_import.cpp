// Importing graphs that other tools wrote: names, weights, order, notes, coordinates, and one
// clear message for a bad file.

#include "PomocVymeny.h"

#include "support/NazevPripadu.h"
#include "vymena/Import.h"
#include "vymena/Rozmisteni.h"

#include "graph/PomocSouboru.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Keeps the order of the vertices, so comparing the result with a list of names checks their order
// as well.
std::vector<std::string> Nazvy(const ObsahGrafu& obsah) {
    std::vector<std::string> nazvy;
    for (const auto& v : obsah.Vrcholy) {
        nazvy.push_back(v.Nazev);
    }
    return nazvy;
}

// An edge reduced to its ends, as positions in Vrcholy, and its weight. The defaulted comparison
// takes the ends in order, so {1, 0} differs from {0, 1}, and compares weights exactly, without a
// tolerance.
struct HranaBezPoradi {
    std::size_t a, b;
    double w;
    bool operator==(const HranaBezPoradi&) const = default;
};

// Lists the edges in the order the import gave them and leaves out their Aktivni mark. Inside this
// namespace the plain name Hrany finds this function before the class of the same name from
// graph/Hrany.h.
std::vector<HranaBezPoradi> Hrany(const ObsahGrafu& obsah) {
    std::vector<HranaBezPoradi> hrany;
    for (const auto& h : obsah.Hrany) {
        hrany.push_back({h.A, h.B, h.Ohodnoceni});
    }
    return hrany;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HranaBezPoradi. Without it a failed comparison would print the raw bytes of the edges.
void PrintTo(const HranaBezPoradi& h, std::ostream* out) {
    *out << h.a << "-" << h.b << ":" << h.w;
}

// The same small graph as each format writes it: vertices in the order b, a, c, d; one edge
// without a weight, a weight in a label with a decimal comma, a loop.
struct ZapisGrafu {
    // Becomes the name of the test case, so it has to differ between the rows.
    const char* popis;
    FormatVymeny format;
    const char* text;
};

// The texts differ where the formats do, but must give the same result. In DOT, \N and \G stand
// for the vertex and the graph, so the label of c in graph G reads "c a G". In GML, source and
// target refer to the id and not to the position: "source 3 target 7" joins the second vertex with
// the first. The reference &#328; is the letter ň, and 1e2 is 100.
const ZapisGrafu StejnyGraf[] = {
    {"DOT", FormatVymeny::Dot, R"(graph G {
  b [label="Brno"];
  a;
  c [label="\N a \G"];
  d [label="Plzeň"];
  a -- b [weight=2.5];
  b -- c [label="3,5"];
  c -- d [weight="1e2"];
  d -- a;
  a -- a [weight=-1];
})"},
    {"GraphML", FormatVymeny::GraphMl, R"(<?xml version="1.0" encoding="UTF-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="n" for="node" attr.name="label" attr.type="string"/>
  <key id="w" for="edge" attr.name="weight" attr.type="double"/>
  <key id="l" for="edge" attr.name="label" attr.type="string"/>
  <graph edgedefault="undirected">
    <node id="b"><data key="n">Brno</data></node>
    <node id="a"/>
    <node id="c"><data key="n">c a G</data></node>
    <node id="d"><data key="n">Plzeň</data></node>
    <edge source="a" target="b"><data key="w">2.5</data></edge>
    <edge source="b" target="c"><data key="l">3,5</data></edge>
    <edge source="c" target="d"><data key="w">1e2</data></edge>
    <edge source="d" target="a"/>
    <edge source="a" target="a"><data key="w">-1</data></edge>
  </graph>
</graphml>)"},
    {"GML", FormatVymeny::Gml, R"(Creator "ručně"
graph [
  node [ id 7 label "Brno" ]
  node [ id 3 ]
  node [ id 9 label "c a G" ]
  node [ id 1 name "Plze&#328;" ]
  edge [ source 3 target 7 weight 2.5 ]
  edge [ source 7 target 9 label "3,5" ]
  edge [ source 9 target 1 weight "1e2" ]
  # a comment
  edge [ source 1 target 3 ]
  edge [ source 3 target 3 weight -1 ]
])"},
};

// Adds nothing to the base class. It only gives the suite its name and parameter type.
class StejnyGrafVeFormatu : public testing::TestWithParam<ZapisGrafu> {};

TEST_P(StejnyGrafVeFormatu, GivesVerticesInOrderAndEdgesWithTheirWeights) {
    const Import import = ImportujText(GetParam().text, GetParam().format);
    // A vertex without a label is named by its identifier, which in the GML text is the number 3.
    const std::string a = GetParam().format == FormatVymeny::Gml ? "3" : "a";
    EXPECT_EQ(Nazvy(import.Graf), (std::vector<std::string>{"Brno", a, "c a G", "Plzeň"}));
    // The ends are positions in the order b, a, c, d and stay in the order written: a -- b gives
    // {1, 0}. The label "3,5" counts as the weight 3.5, and d -- a, which has no weight, gets 1 as
    // {3, 1, 1}.
    EXPECT_EQ(Hrany(import.Graf),
              (std::vector<HranaBezPoradi>{
                  {1, 0, 2.5}, {0, 2, 3.5}, {2, 3, 100}, {3, 1, 1}, {1, 1, -1}}));
    // The whole list is compared, so the order of the notes matters and a further one, say about
    // the decimal comma, would fail the test.
    EXPECT_EQ(import.Poznamky,
              (std::vector<std::string>{"1 hrana neměla ohodnocení; dostala ohodnocení 1.",
                                        "Soubor neudává polohy vrcholů; graf byl rozmístěn."}));
    // A set keeps equal pairs only once, so its size reaches four only if no two vertices share a
    // place.
    std::set<std::pair<std::int32_t, std::int32_t>> polohy;
    for (const auto& v : import.Graf.Vrcholy) {
        polohy.emplace(v.X, v.Y);
        // Without a mark in the file, a vertex comes in active.
        EXPECT_TRUE(v.Aktivni);
    }
    EXPECT_EQ(polohy.size(), 4u) << "laid out on four places";
}

// GoogleTest needs the generated names to be unique within the suite and made of letters, digits
// and underscores, hence the conversion of popis by NazevPripadu.
INSTANTIATE_TEST_SUITE_P(Formaty, StejnyGrafVeFormatu, testing::ValuesIn(StejnyGraf),
                         [](const auto& info) { return NazevPripadu(info.param.popis); });

// How a name is given in each format, and what it becomes.
struct Nazev {
    // One row of Nazvy_. The text is a complete file and not just the name, and it is a
    // std::string because the rows put it together when the program starts.
    const char* popis;
    FormatVymeny format;
    std::string text;
    std::string nazev;
    bool zalomeni = false; // a note that a line break became a space
};

// Names the graph G, which is what \G in a label then gives.
std::string Dot(const std::string& uzel) {
    return "graph G {\n" + uzel + "\n}";
}

// Declares three sources of a name, from which a row picks by key: "n" is the label, "j" the name
// and "g" the graphics of yEd. The prefix y has to be declared here too, or the rows with y:
// elements would not be correct XML with namespaces.
std::string GraphMl(const std::string& uzel) {
    return "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
           "xmlns:y=\"http://www.yworks.com/xml/graphml\">"
           "<key id=\"n\" for=\"node\" attr.name=\"label\"/>"
           "<key id=\"j\" for=\"node\" attr.name=\"name\"/>"
           "<key id=\"g\" for=\"node\" yfiles.type=\"nodegraphics\"/><graph>" +
           uzel + "</graph></graphml>";
}

// The id is fixed at 1, so an empty argument leaves a vertex that can only be named "1".
std::string Gml(const std::string& uzel) {
    return "graph [ node [ id 1 " + uzel + " ] ]";
}

// In a DOT vertex label \N gives the identifier, \G the graph, \E nothing, which leaves two spaces
// before "zq", and an unknown \q just the letter. References that name no usable character,
// &bogus; and &#0;, stay as text. Spaces around a plain GraphML label are kept, those around a yEd
// label are dropped, and \r\n becomes one space. The literal with \xC8 is split because the
// following "e" would otherwise be read as another hexadecimal digit.
const Nazev Nazvy_[] = {
    {"DOT identifier", FormatVymeny::Dot, Dot("\"Hradec Králové\""), "Hradec Králové"},
    {"DOT label escapes", FormatVymeny::Dot, Dot(R"(x [label="a\\b \"c\" \N \G \E z\q"])"),
     R"(a\b "c" x G  zq)"},
    {"DOT line breaks", FormatVymeny::Dot, Dot(R"(x [label="Praha\nhlavní\lměsto"])"),
     "Praha hlavní město", true},
    {"DOT references", FormatVymeny::Dot, Dot(R"(x [label="&#268;R &amp; &#x17D; &bogus; &#0;"])"),
     "ČR & Ž &bogus; &#0;"},
    {"DOT HTML label", FormatVymeny::Dot, Dot("x [label=<<b>tučně</b> &lt;3>]"), "tučně <3"},
    {"DOT empty label falls back to the identifier", FormatVymeny::Dot, Dot(R"(x [label=""])"),
     "x"},
    {"DOT name as gml2gv writes it", FormatVymeny::Dot, Dot(R"(0 [name="Brno"])"), "Brno"},
    {"GraphML label", FormatVymeny::GraphMl,
     GraphMl(R"(<node id="x"><data key="n"> Ústí &amp; Labe </data></node>)"), " Ústí & Labe "},
    {"GraphML name", FormatVymeny::GraphMl,
     GraphMl(R"(<node id="x"><data key="j">Zlín</data></node>)"), "Zlín"},
    {"GraphML yEd label", FormatVymeny::GraphMl,
     GraphMl(R"(<node id="x"><data key="g"><y:ShapeNode><y:NodeLabel>
        Jihlava<y:LabelModel/></y:NodeLabel></y:ShapeNode></data></node>)"),
     "Jihlava"},
    {"GraphML line break", FormatVymeny::GraphMl,
     GraphMl("<node id=\"x\"><data key=\"n\">Nové\r\nMěsto</data></node>"), "Nové Město", true},
    {"GraphML identifier", FormatVymeny::GraphMl, GraphMl(R"(<node id="n0"/>)"), "n0"},
    {"GraphML in the encoding it declares", FormatVymeny::GraphMl,
     "<?xml version=\"1.0\" encoding=\"windows-1250\"?><graphml><graph><node id=\"\xC8"
     "esk\xE1 L\xEDpa\"/></graph></graphml>",
     "Česká Lípa"},
    {"GML label with references", FormatVymeny::Gml, Gml(R"(label "&#268;eb &quot;x&quot;")"),
     "Čeb \"x\""},
    {"GML multi line string", FormatVymeny::Gml, Gml("label \"Dvůr\nKrálové\""), "Dvůr Králové",
     true},
    {"GML identifier", FormatVymeny::Gml, Gml(""), "1"},
    {"a thousand characters", FormatVymeny::Dot,
     Dot("x [label=\"" + std::string(1000, 'y') + "\"]"), std::string(1000, 'y')},
};

// Runs the test below once for each row of Nazvy_.
class NazevVeFormatu : public testing::TestWithParam<Nazev> {};

TEST_P(NazevVeFormatu, BecomesTheVertexName) {
    const Import import = ImportujText(GetParam().text, GetParam().format);
    // Stops here on any other count, because the next check reads the first vertex.
    ASSERT_EQ(import.Graf.Vrcholy.size(), 1u);
    EXPECT_EQ(import.Graf.Vrcholy[0].Nazev, GetParam().nazev);
    // Looks for this one note anywhere in the list, so other notes the import makes do not matter
    // here.
    const bool poznamka = std::find(import.Poznamky.begin(), import.Poznamky.end(),
                                    "Zalomení řádků v názvech vrcholů byla nahrazena mezerami.") !=
                          import.Poznamky.end();
    // Checks both directions: the note must be there after a replaced line break and must be
    // missing when the name had none.
    EXPECT_EQ(poznamka, GetParam().zalomeni);
}

INSTANTIATE_TEST_SUITE_P(Pripady, NazevVeFormatu, testing::ValuesIn(Nazvy_),
                         [](const auto& info) { return NazevPripadu(info.param.popis); });

TEST(Import, TakesDirectedEdgesAsUndirectedWithANote) {
    // Direction can be given by the graph type in DOT, by the default of a GraphML graph, by a
    // single GraphML edge, or by the key "directed" in GML. Each of these has to lead to the same
    // note.
    for (const auto& [format, text] : std::vector<std::pair<FormatVymeny, std::string>>{
             {FormatVymeny::Dot, "digraph { a -> b [weight=1] }"},
             {FormatVymeny::GraphMl, "<graphml><graph edgedefault=\"directed\"><node id=\"a\"/>"
                                     "<node id=\"b\"/><edge source=\"a\" target=\"b\"/></graph>"
                                     "</graphml>"},
             {FormatVymeny::GraphMl, "<graphml><graph><node id=\"a\"/><node id=\"b\"/>"
                                     "<edge source=\"b\" target=\"a\" directed=\"true\"/></graph>"
                                     "</graphml>"},
             {FormatVymeny::Gml, "graph [ directed 1 node [ id 0 ] node [ id 1 ] edge [ source 0 "
                                 "target 1 weight 1 ] ]"}}) {
        // Adds the text of the file to a failure message, as all the rows share the same checks.
        SCOPED_TRACE(text);
        const Import import = ImportujText(text, format);
        ASSERT_EQ(import.Graf.Hrany.size(), 1u);
        // Only the first note is checked. The GraphML edges have no weight and no row gives
        // positions, so other notes may follow this one.
        EXPECT_EQ(import.Poznamky.front(),
                  "Orientované hrany byly importovány jako neorientované.");
    }
}

TEST(Import, SaysOnceHowManyEdgesHadNoWeight) {
    // Czech uses one plural for 2 and another for 5, with a different verb form as well. The
    // singular is checked with the graph written in all three formats.
    for (const auto& [hran, poznamka] : std::vector<std::pair<int, std::string>>{
             {2, "2 hrany neměly ohodnocení; dostaly ohodnocení 1."},
             {5, "5 hran nemělo ohodnocení; dostaly ohodnocení 1."}}) {
        // The two different positions spare the graph a layout, so the note about weights can be
        // the only one expected.
        std::string dot = "graph { a [pos=\"0,0\"] b [pos=\"1,1\"]\n";
        for (int i = 0; i < hran; ++i) {
            // Parallel edges each count. A label that is not a number is taken as plain text and
            // leaves the edge without a weight, while a bad value of the weight attribute is an
            // error.
            dot += "a -- b [label=\"hrana\"]\n";
        }
        const Import import = ImportujText(dot + "}", FormatVymeny::Dot);
        EXPECT_EQ(import.Poznamky, std::vector<std::string>{poznamka});
        for (const auto& h : import.Graf.Hrany) {
            // Every edge counted in the note has to have got the weight the note promises.
            EXPECT_EQ(h.Ohodnoceni, 1.0);
        }
    }
}

// Coordinates of another tool are scaled alike in x and y into the surface within its margins;
// DOT counts y upwards.
TEST(Import, ScalesCoordinatesIntoTheSurface) {
    // All four texts place a, b and c at the same points once y is counted downwards: (0, -100),
    // (1000, -100) and (500, 0). The DOT row also has a "!" and a third coordinate, neither of
    // which may disturb the reading. The yEd geometry gives the top left corner of a shape, so the
    // centre is half its size away: -10 + 20 / 2 = 0 and -110 + 20 / 2 = -100.
    const std::pair<FormatVymeny, std::string> zapisy[] = {
        {FormatVymeny::Dot, R"(graph { a [pos="0,100"] b [pos="1000,100!"] c [pos="500,0,7"] })"},
        {FormatVymeny::GraphMl,
         R"(<graphml><key id="x" for="node" attr.name="x"/><key id="y" for="node" attr.name="y"/>)"
         R"(<graph><node id="a"><data key="x">0</data><data key="y">-100</data></node>)"
         R"(<node id="b"><data key="x">1000</data><data key="y">-100</data></node>)"
         R"(<node id="c"><data key="x">500</data><data key="y">0</data></node></graph></graphml>)"},
        {FormatVymeny::GraphMl,
         R"(<graphml xmlns:y="http://www.yworks.com/xml/graphml"><graph>)"
         R"(<node id="a"><data><y:ShapeNode><y:Geometry x="-10" y="-110" width="20" height="20"/>)"
         R"(</y:ShapeNode></data></node><node id="b"><data><y:ShapeNode>)"
         R"(<y:Geometry x="990" y="-110" width="20" height="20"/></y:ShapeNode></data></node>)"
         R"(<node id="c"><data><y:ShapeNode><y:Geometry x="490" y="-10" width="20" height="20"/>)"
         R"(</y:ShapeNode></data></node></graph></graphml>)"},
        {FormatVymeny::Gml, "graph [ node [ id 0 graphics [ x 0 y -100 ] ] node [ id 1 graphics [ "
                            "x 1000.0 y -100 ] ] node [ id 2 graphics [ x 500 y 0 ] ] ]"}};
    // Kept as a double so that the divisions by 2 and 10 below do not lose their fractions.
    const double sirka = SirkaPlochy - OkrajVlevo - OkrajVpravo;
    // The middle of the height left between the margins. Whole-number division can drop half a
    // pixel here, which the tolerance below allows for.
    const std::int32_t stred = OkrajNahore + (VyskaPlochy - OkrajNahore - OkrajDole) / 2;
    for (const auto& [format, text] : zapisy) {
        SCOPED_TRACE(text);
        const Import import = ImportujText(text, format);
        // Every vertex has a position and there are no edges, so there is nothing to note.
        EXPECT_EQ(import.Poznamky, std::vector<std::string>());
        const auto& v = import.Graf.Vrcholy;
        ASSERT_EQ(v.size(), 3u);
        // The graph is ten times wider than high, so the width limits the scale: a lands on the
        // left margin, b on the right one and c halfway between.
        EXPECT_EQ(v[0].X, OkrajVlevo);
        EXPECT_EQ(v[1].X, SirkaPlochy - OkrajVpravo);
        EXPECT_EQ(v[2].X, OkrajVlevo + static_cast<std::int32_t>(sirka / 2));
        // 100 high against 1000 wide: centred, a and b above c, 43 pixels apart.
        EXPECT_EQ(v[0].Y, v[1].Y);
        // With 1000 units spread over sirka, the 100 units of height take a tenth of it. The
        // tolerance of 1 covers the rounding to whole pixels.
        EXPECT_NEAR(v[2].Y - v[0].Y, sirka / 10, 1);
        // The height left over is split evenly above and below the graph.
        EXPECT_NEAR((v[0].Y + v[2].Y) / 2, stred, 1);
    }
}

TEST(Import, LaysOutAGraphWithAllVerticesOnOneSpot) {
    // Points that all coincide have no extent to scale by, so the positions count as not usable
    // and the graph is laid out. The weight after the chain a -- b -- c applies to both its edges,
    // which keeps the note about weights away.
    const Import import = ImportujText(
        R"(graph { a [pos="5,5"] b [pos="5,5"] c [pos="5,5"] a -- b -- c [weight=1] })",
        FormatVymeny::Dot);
    EXPECT_EQ(
        import.Poznamky,
        std::vector<std::string>{"Soubor dává všem vrcholům stejnou polohu; graf byl rozmístěn."});
    EXPECT_NE(import.Graf.Vrcholy[0], import.Graf.Vrcholy[1]);
}

TEST(Import, PutsOneVertexInTheMiddle) {
    // A single vertex also has no extent, but here the middle of the surface will do, whatever its
    // coordinates, and no note is needed.
    const Import import = ImportujText(R"(graph { a [pos="-500,2000"] })", FormatVymeny::Dot);
    EXPECT_EQ(import.Graf.Vrcholy[0].X, OkrajVlevo + (SirkaPlochy - OkrajVlevo - OkrajVpravo) / 2);
    EXPECT_TRUE(import.Poznamky.empty());
}

// A graph too large to be drawn is not laid out: the vertices with coordinates keep them, the
// others stand in a grid.
TEST(Import, PutsTheVerticesOfALargeGraphWithoutCoordinatesInAGrid) {
    // Two vertices with positions and 23 without make 25, above the limit of 20 named in the note.
    std::string dot = "graph {\n a [pos=\"0,0\"] b [pos=\"100,100\"]\n";
    for (int i = 0; i < 23; ++i) {
        // Each new vertex first appears in its edge, so v0 to v22 follow a and b in the order of
        // the loop. The weight is given to keep the note about weights out.
        dot += " v" + std::to_string(i) + " -- a [weight=1]\n";
    }
    const Import import = ImportujText(dot + "}", FormatVymeny::Dot);
    // The checks below read up to index 24, so a smaller graph has to stop the test here.
    ASSERT_EQ(import.Graf.Vrcholy.size(), 25u);
    EXPECT_EQ(import.Poznamky,
              std::vector<std::string>{"Soubor neudává polohy všech vrcholů; graf má víc než 20 "
                                       "vrcholů, a tak nebyl rozmístěn: vrcholy bez polohy stojí "
                                       "v mřížce."});
    // The grid is made for the 23 vertices without a position only; a and b do not take up places
    // in it.
    const std::vector<Souradnice> mrizka = Mrizka(23);
    for (std::size_t i = 0; i < 23; ++i) {
        // The offset of 2 skips a and b: v0 has index 2 and takes the first place of the grid.
        EXPECT_EQ(import.Graf.Vrcholy[i + 2].X, mrizka[i].X);
        EXPECT_EQ(import.Graf.Vrcholy[i + 2].Y, mrizka[i].Y);
    }
    EXPECT_GT(import.Graf.Vrcholy[0].Y, import.Graf.Vrcholy[1].Y); // y upwards: a below b
}

TEST(Import, ReadsInvalidatedMarksOfItsOwnExport) {
    // The second edge, b -- a, joins the same vertices and has no mark, which shows that a mark
    // belongs to one edge and not to the pair.
    const Import import = ImportujText(R"(graph { a [dijkstra_zneplatneno="true"] b
        a -- b [weight=1, dijkstra_zneplatneno="true"] b -- a [weight=2] })",
                                       FormatVymeny::Dot);
    EXPECT_FALSE(import.Graf.Vrcholy[0].Aktivni);
    EXPECT_TRUE(import.Graf.Vrcholy[1].Aktivni);
    EXPECT_FALSE(import.Graf.Hrany[0].Aktivni);
    // This edge ends in the invalidated vertex a and still comes in active: the mark of a vertex
    // does not spread to its edges.
    EXPECT_TRUE(import.Graf.Hrany[1].Aktivni);
}

TEST(Import, TakesTheFirstOfSeveralGraphsWithANote) {
    // The second graph has more vertices and no positions, so any part of it that got through
    // would change the names or the notes.
    const Import import =
        ImportujText("graph { a [pos=\"0,0\"] }\ngraph { b c d }", FormatVymeny::Dot);
    EXPECT_EQ(Nazvy(import.Graf), std::vector<std::string>{"a"});
    EXPECT_EQ(import.Poznamky, std::vector<std::string>{
                                   "Soubor obsahuje víc grafů; importován je jen první z nich."});
}

// One message, with the line where the file tells it.
struct Chyba {
    // One row of Chyby. The expected zprava is the whole text of the exception, with the format,
    // the line if there is one, and the final full stop.
    const char* popis;
    FormatVymeny format;
    std::string text;
    std::string zprava;
};

const Chyba Chyby[] = {
    {"DOT syntax", FormatVymeny::Dot, "graph {\n a --\n}\n",
     "Chyba v souboru DOT na řádku 3: syntaktická chyba u „}“."},
    {"DOT arrow in an undirected graph", FormatVymeny::Dot, "graph {\n\n a -> b\n}",
     "Chyba v souboru DOT na řádku 3: syntaktická chyba u „->“."},
    {"DOT garbage after the graph", FormatVymeny::Dot, "graph { a }\n}",
     "Chyba v souboru DOT na řádku 2: syntaktická chyba u „}“."},
    {"DOT empty", FormatVymeny::Dot, "", "Chyba v souboru DOT: soubor neobsahuje žádný graf."},
    {"DOT weight not a number", FormatVymeny::Dot, "graph { a -- b [weight=\"2,5,\"] }",
     "Chyba v souboru DOT: hrana „a“ -- „b“ má ohodnocení „2,5,“, které není číslo."},
    {"DOT weight beyond a double", FormatVymeny::Dot, "digraph { a -> b [weight=\"1e999\"] }",
     "Chyba v souboru DOT: hrana „a“ -> „b“ má ohodnocení „1e999“, které není číslo."},
    {"DOT position not two numbers", FormatVymeny::Dot, "graph { a [pos=\"1,nan\"] }",
     "Chyba v souboru DOT: vrchol „a“ má polohu „1,nan“, která není dvojicí čísel."},
    {"DOT name outside Windows-1250", FormatVymeny::Dot,
     "graph {\n a\n b [label=\"Tokio 東京\"]\n}",
     "Chyba v souboru DOT na řádku 3: název vrcholu „Tokio 東京“ nelze uložit do souboru grafu: "
     "smí obsahovat jen znaky středoevropské znakové sady (Windows-1250)."},
    {"DOT identifier outside Windows-1250", FormatVymeny::Dot, "graph {\n a --\n \"☺\"\n}",
     "Chyba v souboru DOT na řádku 3: název vrcholu „☺“ nelze uložit do souboru grafu: smí "
     "obsahovat jen znaky středoevropské znakové sady (Windows-1250)."},
    {"DOT long name cut in the message", FormatVymeny::Dot,
     "graph { a [label=\"" + std::string(50, 'x') + "☺\"] }",
     "Chyba v souboru DOT na řádku 1: název vrcholu „" + std::string(40, 'x') +
         "…“ nelze uložit do souboru grafu: smí obsahovat jen znaky středoevropské znakové sady "
         "(Windows-1250)."},
    {"not UTF-8", FormatVymeny::Dot, "graph {\n a [label=\"\xE8\"]\n}",
     "Chyba v souboru DOT na řádku 2: soubor není v kódování UTF-8 (bajt 232)."},
    {"a zero byte", FormatVymeny::Gml,
     std::string("graph [\n\n node [ id 1 label \"a") + '\0' + "\" ] ]",
     "Chyba v souboru GML na řádku 3: soubor obsahuje nulový bajt."},
    {"GraphML not well formed", FormatVymeny::GraphMl, "<graphml>\n<graph>\n</graphml>",
     "Chyba v souboru GraphML na řádku 3: soubor není správně utvořené XML (Opening and ending tag "
     "mismatch.)."},
    {"GraphML other root", FormatVymeny::GraphMl, "<html/>",
     "Chyba v souboru GraphML na řádku 1: soubor není GraphML (jeho kořenem je prvek <html>)."},
    {"GraphML empty", FormatVymeny::GraphMl, "",
     "Chyba v souboru GraphML na řádku 1: soubor není správně utvořené XML (Premature end of "
     "document.)."},
    {"GraphML edge to a vertex it does not have", FormatVymeny::GraphMl,
     "<graphml><graph>\n<node id=\"a\"/>\n<edge source=\"a\" target=\"b\"/>\n</graph></graphml>",
     "Chyba v souboru GraphML na řádku 3: hrana vede do vrcholu „b“, který soubor nemá."},
    {"GraphML vertex twice", FormatVymeny::GraphMl,
     "<graphml><graph>\n<node id=\"a\"/>\n<node id=\"a\"/>\n</graph></graphml>",
     "Chyba v souboru GraphML na řádku 3: vrchol „a“ je uveden dvakrát."},
    {"GraphML vertex without id", FormatVymeny::GraphMl,
     "<graphml><graph><node/></graph></graphml>",
     "Chyba v souboru GraphML na řádku 1: vrchol nemá atribut id."},
    {"GraphML hyperedge", FormatVymeny::GraphMl,
     "<graphml><graph><node id=\"a\"/>\n<hyperedge/></graph></graphml>",
     "Chyba v souboru GraphML na řádku 2: soubor obsahuje hyperhranu, kterou graf nemůže mít."},
    {"GraphML weight not a number", FormatVymeny::GraphMl,
     "<graphml><key id=\"w\" for=\"edge\" attr.name=\"weight\"/><graph><node id=\"a\"/><edge "
     "source=\"a\" target=\"a\"><data key=\"w\">x</data></edge></graph></graphml>",
     "Chyba v souboru GraphML na řádku 1: hrana „a“ – „a“ má ohodnocení „x“, které není číslo."},
    {"GraphML coordinate not a number", FormatVymeny::GraphMl,
     "<graphml><key id=\"x\" for=\"node\" attr.name=\"x\"/><graph>\n<node id=\"a\"><data "
     "key=\"x\">vlevo</data></node></graph></graphml>",
     "Chyba v souboru GraphML na řádku 2: souřadnice x vrcholu „a“ není číslo."},
    {"GraphML name outside Windows-1250", FormatVymeny::GraphMl,
     "<graphml><graph>\n\n<node id=\"Ω\"/></graph></graphml>",
     "Chyba v souboru GraphML na řádku 3: název vrcholu „Ω“ nelze uložit do souboru grafu: smí "
     "obsahovat jen znaky středoevropské znakové sady (Windows-1250)."},
    {"GML list not closed", FormatVymeny::Gml, "graph [\n node [ id 1 ]\n",
     "Chyba v souboru GML na řádku 3: seznam není uzavřen (chybí „]“)."},
    {"GML bracket without its pair", FormatVymeny::Gml, "graph [ ]\n]",
     "Chyba v souboru GML na řádku 2: „]“ nemá k sobě „[“."},
    {"GML string not closed", FormatVymeny::Gml, "graph [\n node [ label \"abc ]\n]",
     "Chyba v souboru GML na řádku 2: řetězec není uzavřen (chybí uvozovky)."},
    {"GML value where a key belongs", FormatVymeny::Gml, "graph [ node [ id 1 2 ] ]",
     "Chyba v souboru GML na řádku 1: na místě klíče stojí „2“."},
    {"GML key without a value", FormatVymeny::Gml, "graph [ node [ id ",
     "Chyba v souboru GML na řádku 1: klíč „id“ nemá hodnotu."},
    {"GML no graph", FormatVymeny::Gml, "Creator \"x\"",
     "Chyba v souboru GML: soubor neobsahuje žádný graf (graph [ … ])."},
    {"GML edge to a vertex it does not have", FormatVymeny::Gml,
     "graph [\n node [ id 1 ]\n edge [ source 1 target 2 ]\n]",
     "Chyba v souboru GML na řádku 3: hrana vede do vrcholu „2“, který soubor nemá."},
    {"GML vertex twice", FormatVymeny::Gml, "graph [ node [ id 1 ]\n node [ id 1 ] ]",
     "Chyba v souboru GML na řádku 2: vrchol „1“ je uveden dvakrát."},
    {"GML vertex without id", FormatVymeny::Gml, "graph [ node [ label \"a\" ] ]",
     "Chyba v souboru GML na řádku 1: vrchol nemá klíč id."},
    {"GML weight not a number", FormatVymeny::Gml,
     "graph [ node [ id 1 ] edge [ source 1 target 1\n weight \"těžká\" ] ]",
     "Chyba v souboru GML na řádku 2: ohodnocení hrany „těžká“ není číslo."},
    {"GML infinite weight", FormatVymeny::Gml,
     "graph [ node [ id 1 ] edge [ source 1 target 1 weight +INF ] ]",
     "Chyba v souboru GML na řádku 1: ohodnocení hrany „+INF“ není číslo."},
    {"GML coordinate not a number", FormatVymeny::Gml,
     "graph [ node [ id 1 graphics [ x \"vlevo\" y 0 ] ] ]",
     "Chyba v souboru GML na řádku 1: souřadnice x „vlevo“ není číslo."},
};

// Runs the test below once for each row of Chyby.
class ChybaVeFormatu : public testing::TestWithParam<Chyba> {};

TEST_P(ChybaVeFormatu, GivesOneMessageWithTheLine) {
    try {
        // The result is dropped, as only the exception matters.
        ImportujText(GetParam().text, GetParam().format);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below, and GoogleTest then reports it as a failure.
        FAIL() << "imported";
    } catch (const ChybaVymeny& chyba) {
        EXPECT_EQ(std::string(chyba.what()), GetParam().zprava);
    }
}

// The descriptions start with the format in most rows, which also helps to keep the case names
// apart.
INSTANTIATE_TEST_SUITE_P(Pripady, ChybaVeFormatu, testing::ValuesIn(Chyby),
                         [](const auto& info) { return NazevPripadu(info.param.popis); });

TEST(ImportujSoubor, TakesTheFormatFromTheNameOrElseFromTheContent) {
    DocasnaSlozka slozka;
    const std::string graphml = "<graphml><graph><node id=\"x\"/></graph></graphml>";
    const std::string gml = "graph [ node [ id 1 label \"x\" ] ]";
    const std::string dot = "graph { x }";
    // The suffix is recognised in any case, as in "a.GraphML" and "c.DOT". Names such as "b.txt"
    // and "c" say nothing about the format, so the content has to decide. Each text holds one
    // vertex called x, in GML by its label, since its id is 1; a wrong format could not give that
    // name.
    for (const auto& [jmeno, text] :
         std::vector<std::pair<std::string, std::string>>{{"a.GraphML", graphml},
                                                          {"a.xml", graphml},
                                                          {"b.gml", gml},
                                                          {"b.txt", gml},
                                                          {"c.gv", dot},
                                                          {"c.DOT", dot},
                                                          {"c", dot}}) {
        SCOPED_TRACE(jmeno);
        // The file has to exist before the import, which reads it from the disk.
        Zapis(slozka / jmeno, text);
        EXPECT_EQ(Nazvy(ImportujSoubor(slozka / jmeno).Graf), std::vector<std::string>{"x"});
    }
    // This function works on the name alone; no such file is needed.
    EXPECT_EQ(FormatPodleNazvu("graf.dot"), FormatVymeny::Dot);
    // The dot belongs to the folder. Only the last part of the path counts, and without a suffix
    // there is no format to return.
    EXPECT_EQ(FormatPodleNazvu("slozka.gml/graf"), std::nullopt);
}

TEST(ImportujSoubor, NamesTheFileThatCannotBeRead) {
    DocasnaSlozka slozka;
    // Three paths that fail for different reasons: one that does not exist, a folder, and a
    // device, which exists but is not a regular file. The last one relies on a Unix-like system.
    for (const auto& [cesta, zprava] : std::vector<std::pair<std::string, std::string>>{
             {slozka / "neni.dot", "soubor neexistuje"},
             {slozka.Cesta.string(), "je to složka"},
             {"/dev/null", "není to obyčejný soubor"}}) {
        try {
            ImportujSoubor(cesta);
            // Records the failure without leaving the test, so the remaining paths are still
            // tried.
            ADD_FAILURE() << cesta;
        } catch (const ChybaVymeny& chyba) {
            // The message repeats the path just as it was passed in and gives no format or line,
            // because the contents were never read.
            EXPECT_EQ(std::string(chyba.what()),
                      "Soubor „" + cesta + "“ nelze importovat: " + zprava + ".");
        }
    }
}

} // namespace
