// A graph made from an exchanged description is the graph built by hand, and a graph sent out
// as DOT or GraphML and imported again is the same graph: the same vertices, halves, flags and
// saved text.

#include "PomocVymeny.h"

#include "graph/Soubor.h"
#include "support/NazevPripadu.h"
#include "vymena/Export.h"
#include "vymena/Import.h"

#include "graph/PomocSouboru.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

TEST(Vytvor, BuildsWhatTheEditCommandsBuild) {
    ZaznamOkna okno;
    THvezda rucne(okno.vystup);
    Vrchol(rucne, 10, 20, "Praha");
    Vrchol(rucne, 30, 40, "Brno");
    Vrchol(rucne, 50, 60, "Ústí");
    Spoj(rucne, 0, 1, 2.5);
    Spoj(rucne, 1, 2, 3);
    Spoj(rucne, 0, 1, 4); // parallel: the newer one is invalidated
    Spoj(rucne, 2, 2, 1); // a loop: ZneplatniHranu reaches its first half only
    rucne.ZneplatniHranu(0, 1);
    rucne.ZneplatniHranu(2, 2);
    rucne.ZneplatniVrchol(1); // the newest edge to each neighbour, and the vertex

    const ObsahGrafu obsah{
        {{"Praha", 10, 20, true}, {"Brno", 30, 40, false}, {"Ústí", 50, 60, true}},
        {{0, 1, 2.5, true}, {1, 2, 3, false}, {0, 1, 4, false}, {2, 2, 1, false}}};
    const auto vytvoreny = Graf(obsah, okno.vystup);
    EXPECT_EQ(Podrobne(*vytvoreny), Podrobne(rucne));
    EXPECT_EQ(vytvoreny->GetCitac(), 3);
    EXPECT_EQ(TextGrafu(*vytvoreny), TextGrafu(rucne));
    EXPECT_EQ(ObsahZGrafu(rucne), obsah);
}

// Random editing, removals and invalidations included: the description of the graph makes the
// same graph again, every list in the same order.
TEST(ObsahZGrafu, MakesTheSameListsAfterAnyEditing) {
    const std::vector<std::string> nazvy = {
        "A", "", " mezery ", "Žluťoučký kůň", "a&b<c>\"d'\\", "\\N", "€ „uvozovky“"};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 nahoda(seed);
        const auto cislo = [&nahoda](int od, int po) {
            return std::uniform_int_distribution<int>(od, po)(nahoda);
        };
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        std::vector<std::int32_t> zive;
        for (int krok = 0; krok < 120; ++krok) {
            const int co = cislo(0, 9);
            if (co <= 1 || zive.size() < 2) {
                zive.push_back(graf.GetCitac());
                Vrchol(
                    graf, cislo(-50, 600), cislo(-50, 600),
                    nazvy[static_cast<std::size_t>(cislo(0, static_cast<int>(nazvy.size()) - 1))]);
                continue;
            }
            const auto a =
                zive[static_cast<std::size_t>(cislo(0, static_cast<int>(zive.size()) - 1))];
            const auto b =
                zive[static_cast<std::size_t>(cislo(0, static_cast<int>(zive.size()) - 1))];
            switch (co) {
            case 2:
                graf.OdeberVrchol(a);
                zive.erase(std::find(zive.begin(), zive.end(), a));
                break;
            case 3:
                graf.OdeberSpoj(a, b);
                break;
            case 4:
                graf.ZneplatniHranu(a, b);
                break;
            case 5:
                graf.ZneplatniVrchol(a);
                break;
            case 6:
                graf.AktivujVrchol(a);
                break;
            default:
                Spoj(graf, a, cislo(0, 4) == 0 ? a : b, cislo(-20, 100) / 4.0);
            }
        }
        const ObsahGrafu obsah = ObsahZGrafu(graf);
        const auto znovu = Graf(obsah, okno.vystup);
        EXPECT_EQ(Podrobne(*znovu), Podrobne(graf));
        EXPECT_EQ(TextGrafu(*znovu), TextGrafu(graf));
    }
}

// A graph that has every case the file and the flags can hold.
void VsechnyPripady(THvezda& graf) {
    Vrchol(graf, 10, 20, "Praha");
    Vrchol(graf, -30, 540, "Č. Budějovice");
    Vrchol(graf, 250, 0, "");
    Vrchol(graf, 100, 100, "  mezery kolem  ");
    Vrchol(graf, 400, 300, R"(zvláštní: \ " & < > ' \N { } # % ~ ^ _ -- $)");
    Vrchol(graf, 300, 400, "Łódź, Kraków, Győr, Zürich € ™ „“ «» ‰");
    Vrchol(graf, 200, 200, std::string(1000, 'x'));
    Vrchol(graf, 0, 0, "smazaný");
    Vrchol(graf, 5, 5, "\t tabulátor");
    Spoj(graf, 0, 1, 2.5);
    Spoj(graf, 0, 1, 0.1);                 // parallel
    Spoj(graf, 1, 2, -2.5);                // negative
    Spoj(graf, 2, 2, 7);                   // a loop
    Spoj(graf, 3, 4, 1e300);               // huge
    Spoj(graf, 4, 5, 5e-324);              // the smallest subnormal
    Spoj(graf, 5, 6, -0.0);                // negative zero
    Spoj(graf, 6, 0, 123456789.123456789); // more digits than the file keeps
    Spoj(graf, 7, 0, 1);
    Spoj(graf, 8, 3, 3);
    graf.OdeberVrchol(7); // a gap in the numbers
    graf.ZneplatniHranu(0, 1);
    graf.ZneplatniHranu(2, 2);
    graf.ZneplatniVrchol(4);
    graf.AktivujHranu(4, 5);
}

struct Cesta {
    const char* popis;
    std::string (*zapis)(const THvezda&);
    FormatVymeny format;
};

class TamAZpet : public testing::TestWithParam<Cesta> {
protected:
    ZaznamOkna okno;

    // Sends graf out and imports it again, with no note: the file is the program's own.
    std::unique_ptr<THvezda> Znovu(const THvezda& graf) {
        const Import import = ImportujText(GetParam().zapis(graf), GetParam().format);
        EXPECT_EQ(import.Poznamky, std::vector<std::string>());
        return Graf(import.Graf, okno.vystup);
    }
};

TEST_P(TamAZpet, KeepsEveryCaseOfAGraph) {
    THvezda graf(okno.vystup);
    VsechnyPripady(graf);
    const auto znovu = Znovu(graf);
    EXPECT_EQ(Podrobne(*znovu), Podrobne(graf));
    EXPECT_EQ(TextGrafu(*znovu), TextGrafu(graf));
}

// Graph file, export, import, graph file: the same text byte for byte.
TEST_P(TamAZpet, GivesTheSameGraphFileForEveryExample) {
    for (const char* priklad :
         {"prvni-lekce.txt", "ceska-mesta.txt", "shodne-cesty.txt", "velky-graf.txt"}) {
        SCOPED_TRACE(priklad);
        THvezda graf(okno.vystup);
        graf.Nacti(std::string(DIJKSTRA_ZDROJE "/examples/") + priklad);
        const auto znovu = Znovu(graf);
        EXPECT_EQ(TextGrafu(*znovu), TextGrafu(graf));
        EXPECT_EQ(Podrobne(*znovu), Podrobne(graf));
    }
}

TEST_P(TamAZpet, KeepsAnEmptyGraph) {
    THvezda graf(okno.vystup);
    const auto znovu = Znovu(graf);
    EXPECT_EQ(TextGrafu(*znovu), "0 0\r\n");
}

INSTANTIATE_TEST_SUITE_P(Formaty, TamAZpet,
                         testing::Values(Cesta{"DOT", ZapisDot, FormatVymeny::Dot},
                                         Cesta{"GraphML", ZapisGraphMl, FormatVymeny::GraphMl}),
                         [](const auto& info) { return NazevPripadu(info.param.popis); });

TEST(ZapisGraphMl, RefusesANameXmlCannotHold) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    Vrchol(graf, 0, 0, "a\x01z");
    EXPECT_THROW(ZapisGraphMl(graf), ChybaVymeny);
    EXPECT_NO_THROW(ZapisDot(graf));
}

} // namespace
