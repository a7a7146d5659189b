// Real files of other tools: a graph that networkx writes as GML and GraphML, and the same graph
// passed through Graphviz's own tools (gml2gv, dot, gv2gml), imports to the graph networkx
// describes. Runs where python3 with networkx (and Graphviz's tools) is installed.

#include "vymena/Import.h"

#include "graph/PomocSouboru.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

bool Prikaz(const std::string& prikaz) {
    return std::system(prikaz.c_str()) == 0;
}

// The graph networkx is asked to write: Czech names and the characters GML escapes, parallel
// edges, a loop, decimal and negative weights, an edge without a weight, a vertex without edges.
// Beside the files it writes what it holds: a line per vertex in its order, then a line per edge
// with the positions of its ends and its weight ("-" for none).
constexpr const char* Skript = R"(import networkx as nx
G = nx.MultiGraph()
for n in ['Praha', 'Brno', 'České Budějovice', 'Ústí nad Labem', 'A & B "x" <y>', 'bez hran']:
    G.add_node(n)
G.add_edge('Praha', 'Brno', weight=2.5)
G.add_edge('Praha', 'Brno', weight=205)
G.add_edge('Brno', 'České Budějovice', weight=0.1)
G.add_edge('České Budějovice', 'České Budějovice', weight=7)
G.add_edge('Ústí nad Labem', 'Praha')
G.add_edge('A & B "x" <y>', 'Praha', weight=-3)
nx.write_gml(G, 'nx.gml')
nx.write_graphml(G, 'nx.graphml')
uzly = list(G.nodes)
with open('popis.txt', 'w', encoding='utf-8') as f:
    for n in uzly:
        f.write('V\t' + n + '\n')
    for a, b, d in G.edges(data=True):
        f.write('E\t%d\t%d\t%s\n' % (uzly.index(a), uzly.index(b), d.get('weight', '-')))
)";

// A graph by its names, whatever the order of its vertices: the names sorted, and the edges as
// (name, name, weight), each pair in order, sorted. A missing weight is 1.
struct PodleNazvu {
    std::vector<std::string> Nazvy;
    std::vector<std::tuple<std::string, std::string, double>> Hrany;

    bool operator==(const PodleNazvu&) const = default;
};

void PrintTo(const PodleNazvu& g, std::ostream* out) {
    for (const auto& n : g.Nazvy) {
        *out << "[" << n << "] ";
    }
    for (const auto& [a, b, w] : g.Hrany) {
        *out << "(" << a << "-" << b << ":" << w << ") ";
    }
}

PodleNazvu Seradit(PodleNazvu g) {
    for (auto& [a, b, w] : g.Hrany) {
        if (b < a) {
            std::swap(a, b);
        }
    }
    std::sort(g.Hrany.begin(), g.Hrany.end());
    std::sort(g.Nazvy.begin(), g.Nazvy.end());
    return g;
}

PodleNazvu Popis(const ObsahGrafu& obsah) {
    PodleNazvu g;
    for (const auto& v : obsah.Vrcholy) {
        g.Nazvy.push_back(v.Nazev);
    }
    for (const auto& h : obsah.Hrany) {
        g.Hrany.emplace_back(g.Nazvy[h.A], g.Nazvy[h.B], h.Ohodnoceni);
    }
    return Seradit(g);
}

PodleNazvu Ocekavany(const std::string& text) {
    PodleNazvu g;
    std::istringstream in(text);
    std::string radek;
    while (std::getline(in, radek)) {
        std::istringstream pole(radek);
        std::string druh;
        std::getline(pole, druh, '\t');
        if (druh == "V") {
            std::getline(pole, g.Nazvy.emplace_back());
        } else {
            std::size_t a = 0;
            std::size_t b = 0;
            std::string w;
            pole >> a >> b >> w;
            g.Hrany.emplace_back(g.Nazvy.at(a), g.Nazvy.at(b), w == "-" ? 1.0 : std::stod(w));
        }
    }
    return Seradit(g);
}

class Nastroje : public testing::Test {
protected:
    void SetUp() override {
        if (!Prikaz("python3 -c 'import networkx' >/dev/null 2>&1")) {
            GTEST_SKIP() << "python3 with networkx is not installed (Debian: python3-networkx): "
                            "no files of other tools to import";
        }
        Zapis(slozka / "graf.py", Skript);
        ASSERT_TRUE(Prikaz("cd '" + slozka.Cesta.string() + "' && python3 graf.py"));
        const std::string popis = Obsah(slozka / "popis.txt");
        ocekavany = Ocekavany(popis);
        ASSERT_EQ(ocekavany.Nazvy.size(), 6u);
        for (std::size_t od = 0; popis.compare(od, 2, "V\t") == 0;) {
            const std::size_t konec = popis.find('\n', od);
            poradi.push_back(popis.substr(od + 2, konec - od - 2));
            od = konec + 1;
        }
    }

    DocasnaSlozka slozka;
    PodleNazvu ocekavany;
    std::vector<std::string> poradi; // the names in networkx's order
};

TEST_F(Nastroje, ImportsTheGmlAndGraphMlOfNetworkx) {
    for (const char* soubor : {"nx.gml", "nx.graphml"}) {
        SCOPED_TRACE(soubor);
        const Import import = ImportujSoubor(slozka / soubor);
        EXPECT_EQ(Popis(import.Graf), ocekavany);
        // networkx keeps the order of the vertices.
        std::vector<std::string> nazvy;
        for (const auto& v : import.Graf.Vrcholy) {
            nazvy.push_back(v.Nazev);
        }
        EXPECT_EQ(nazvy, poradi);
        EXPECT_EQ(import.Poznamky,
                  (std::vector<std::string>{"1 hrana neměla ohodnocení; dostala ohodnocení 1.",
                                            "Soubor neudává polohy vrcholů; graf byl rozmístěn."}));
    }
}

// gml2gv turns networkx's GML into DOT (names as the attribute name, vertices in another
// order), dot lays it out (pos), gv2gml writes that as GML again.
TEST_F(Nastroje, ImportsTheSameGraphAfterGraphvizsTools) {
    if (!Prikaz("command -v gml2gv >/dev/null && command -v gv2gml >/dev/null && command -v dot "
                ">/dev/null")) {
        GTEST_SKIP() << "Graphviz's tools are not installed (Debian: graphviz)";
    }
    const std::string v = "cd '" + slozka.Cesta.string() + "' && ";
    ASSERT_TRUE(Prikaz(v + "gml2gv nx.gml > gv.dot"));
    ASSERT_TRUE(Prikaz(v + "dot -Tdot gv.dot > rozlozeny.dot"));
    ASSERT_TRUE(Prikaz(v + "gv2gml rozlozeny.dot > gv.gml"));
    for (const char* soubor : {"gv.dot", "rozlozeny.dot", "gv.gml"}) {
        SCOPED_TRACE(soubor);
        const Import import = ImportujSoubor(slozka / soubor);
        EXPECT_EQ(Popis(import.Graf), ocekavany);
    }
    // With dot's coordinates there is nothing to lay out: they are scaled into the surface.
    EXPECT_EQ(ImportujSoubor(slozka / "rozlozeny.dot").Poznamky,
              std::vector<std::string>{"1 hrana neměla ohodnocení; dostala ohodnocení 1."});
}

} // namespace
