// Writes the example graphs through the program's own file writer, so that they load exactly as
// a saved graph does, and reads each one back as a check. Usage: dijkstra_examples <folder>
#include "graph/BezOkna.h"
#include "graph/THvezda.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Misto {
    std::int32_t X, Y;
    std::string Nazev;
};

struct Spojnice {
    std::int32_t A, B; // vertex numbers, in the order the vertices are listed
    double Ohodnoceni;
};

struct Priklad {
    std::string Soubor;
    std::vector<Misto> Vrcholy;
    std::vector<Spojnice> Hrany;
};

// The first lesson: from A every vertex has one shortest path, and four of the five are first
// reached by a longer one that a later step improves.
Priklad PrvniLekce() {
    return {"prvni-lekce.txt",
            {{60, 260, "A"},
             {190, 110, "B"},
             {190, 410, "C"},
             {330, 110, "D"},
             {330, 410, "E"},
             {450, 260, "F"}},
            {{0, 1, 4},
             {0, 2, 2},
             {1, 2, 1},
             {1, 3, 5},
             {2, 3, 8},
             {2, 4, 10},
             {3, 4, 2},
             {3, 5, 6},
             {4, 5, 3}}};
}

// Towns of the Czech Republic with road distances in km, placed roughly as on a map (stretched
// north to south so that neighbours do not touch). Praha is 0, Brno 1.
Priklad Mesta() {
    return {"ceska-mesta.txt",
            {{165, 210, "Praha"},
             {335, 375, "Brno"},
             {455, 245, "Ostrava"},
             {80, 270, "Plzeň"},
             {385, 295, "Olomouc"},
             {285, 170, "Hradec Králové"},
             {265, 230, "Pardubice"},
             {255, 335, "Jihlava"},
             {170, 420, "České Budějovice"},
             {235, 55, "Liberec"},
             {420, 380, "Zlín"},
             {135, 100, "Ústí nad Labem"},
             {40, 180, "Karlovy Vary"}},
            {{0, 3, 93},  {0, 12, 130}, {3, 12, 84}, {0, 11, 90}, {11, 9, 90}, {0, 9, 108},
             {0, 5, 113}, {0, 6, 118},  {5, 6, 24},  {5, 9, 104}, {0, 7, 125}, {7, 1, 88},
             {0, 8, 148}, {8, 3, 130},  {8, 7, 120}, {6, 7, 100}, {6, 4, 140}, {1, 4, 77},
             {1, 10, 98}, {4, 2, 98},   {4, 10, 62}, {10, 2, 105}}};
}

// Equally short paths: three paths of length 8 lead from Start to Cíl, and C is reached through
// A and through B alike. The path through the vertex made final first is the one that stays.
Priklad ShodneCesty() {
    return {"shodne-cesty.txt",
            {{60, 270, "Start"},
             {450, 270, "Cíl"},
             {190, 140, "A"},
             {190, 400, "B"},
             {320, 270, "C"},
             {330, 90, "D"}},
            {{0, 2, 2}, {0, 3, 3}, {2, 4, 4}, {3, 4, 3}, {4, 1, 2}, {2, 5, 5}, {5, 1, 1}}};
}

// A grid of 30 crossroads, named by column (A to F) and row (1 to 5): too many vertices to be
// drawn, but the algorithm runs and the panes are written as usual.
Priklad VelkyGraf() {
    constexpr std::int32_t Sloupcu = 6, Radku = 5;
    Priklad p{"velky-graf.txt", {}, {}};
    for (std::int32_t r = 0; r < Radku; ++r) {
        for (std::int32_t s = 0; s < Sloupcu; ++s) {
            p.Vrcholy.push_back(
                {45 + 83 * s, 50 + 105 * r, std::string(1, char('A' + s)) + std::to_string(r + 1)});
        }
    }
    for (std::int32_t k = 0; k < Sloupcu * Radku; ++k) {
        if (k % Sloupcu + 1 < Sloupcu) {
            p.Hrany.push_back({k, k + 1, double(1 + k * 7 % 9)});
        }
        if (k + Sloupcu < Sloupcu * Radku) {
            p.Hrany.push_back({k, k + Sloupcu, double(1 + (k * 5 + 3) % 8)});
        }
    }
    return p;
}

std::int32_t PocetPulhran(const THvezda& graf) {
    std::int32_t pocet = 0;
    graf.ProKazdyVrchol([&pocet](const Vrcholy& v) { pocet += v.GetSeznam()->GetPocet(); });
    return pocet;
}

// Writes the example and loads it back; false (with a message) when the loaded graph differs.
bool Zapis(const Priklad& p, Vystup& vystup, const std::filesystem::path& slozka) {
    THvezda graf(vystup);
    for (const Misto& m : p.Vrcholy) {
        graf.PridejVrchol(std::make_unique<Vrcholy>(m.X, m.Y, m.Nazev));
    }
    for (const Spojnice& s : p.Hrany) {
        graf.Spoj(s.B, s.A, std::make_unique<Hrany>(s.Ohodnoceni),
                  std::make_unique<Hrany>(s.Ohodnoceni));
    }
    const std::string cesta = (slozka / p.Soubor).string();
    graf.Uloz(cesta);

    THvezda nacteny(vystup);
    nacteny.Nacti(cesta);
    if (nacteny.GetPocetVrcholu() != graf.GetPocetVrcholu() ||
        PocetPulhran(nacteny) != PocetPulhran(graf)) {
        std::fprintf(stderr, "%s does not load back as written\n", cesta.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    BezOkna nic; // the example files are never drawn here
    Vystup vystup{nic, nic, nic};
    try {
        bool vse = true;
        for (const Priklad& p : {PrvniLekce(), Mesta(), ShodneCesty(), VelkyGraf()}) {
            vse = Zapis(p, vystup, argv[1]) && vse;
        }
        return vse ? 0 : 1;
    } catch (const ChybaSouboru& chyba) {
        std::fprintf(stderr, "%s: %s\n", argv[1], chyba.what());
        return 1;
    }
}
