// Graphviz's DOT parser under the import's bounds, and its neato layout.

#include "vymena/Graphviz.h"

#include "vymena/Cteni.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <graphviz/types.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

namespace {

std::mutex& Zamek() {
    static std::mutex zamek;
    return zamek;
}

// The cumulative memory a parse may ask for: several times what the largest graph the import
// takes needs (about 300 bytes a vertex and 200 an edge), so that a file that makes the parser
// take far more (attributes declared for a million vertices at a time, deep subgraphs) stops.
constexpr std::size_t NejvicePameti = std::size_t{3} << 30;

// The parser reads the text a line at a time and at most this many bytes at once, so that
// whatever one read makes it build is small: a stopped parse stops soon.
constexpr std::size_t NejvyseNaraz = 256;

// The state of one parse, reached by the disciplines and the error handler while it runs.
struct Cteni {
    std::string_view Zbytek;
    const char* Zastaveno = nullptr; // why reading stopped, or nullptr
    std::size_t Vrcholu = 0;
    std::size_t Hran = 0;
    std::size_t Pameti = 0;
    std::string Zpravy; // what the parser reported, line by line
};

Cteni* Aktualni = nullptr; // under Zamek()

void Zastav(const char* duvod) {
    if (Aktualni != nullptr && Aktualni->Zastaveno == nullptr) {
        Aktualni->Zastaveno = duvod;
    }
}

// Input: from the text, a line at a time; nothing once the parse was stopped.
int Cti(void* kanal, char* buf, int velikost) {
    auto* cteni = static_cast<Cteni*>(kanal);
    if (cteni->Zastaveno != nullptr || velikost <= 0) {
        return 0;
    }
    std::size_t n =
        std::min({cteni->Zbytek.size(), static_cast<std::size_t>(velikost), NejvyseNaraz});
    const std::size_t lf = cteni->Zbytek.substr(0, n).find('\n');
    if (lf != std::string_view::npos) {
        n = lf + 1;
    }
    std::memcpy(buf, cteni->Zbytek.data(), n);
    cteni->Zbytek.remove_prefix(n);
    return static_cast<int>(n);
}

int NicNezapisuj(void*, const char*) {
    return 0;
}

int NicNeodesilej(void*) {
    return 0;
}

Agiodisc_t Vstup = {Cti, NicNezapisuj, NicNeodesilej};

// Memory: Graphviz's own, counted.
void Zapocti(std::size_t bajtu) {
    if (Aktualni == nullptr) {
        return;
    }
    Aktualni->Pameti += bajtu;
    if (Aktualni->Pameti > NejvicePameti) {
        Zastav("překračuje meze pro import");
    }
}

void* Alokuj(void* stav, std::size_t bajtu) {
    Zapocti(bajtu);
    return AgMemDisc.alloc(stav, bajtu);
}

void* Zvetsi(void* stav, void* misto, std::size_t bylo, std::size_t bude) {
    Zapocti(bude > bylo ? bude - bylo : 0);
    return AgMemDisc.resize(stav, misto, bylo, bude);
}

Agmemdisc_t Pamet = [] {
    Agmemdisc_t pamet = AgMemDisc;
    pamet.alloc = Alokuj;
    pamet.resize = Zvetsi;
    return pamet;
}();

// Identifiers: Graphviz's own, with the vertices and edges counted as they are made. A vertex
// the parser has begun must be made (it cannot take a refusal), so too many vertices stop the
// input; an edge can be refused, and is once the parse was stopped, since one statement can
// make the product of two sets of vertices.
long Mapuj(void* stav, int druh, char* jmeno, IDTYPE* id, int vytvor) {
    if (vytvor != 0 && Aktualni != nullptr) {
        if (druh == AGNODE && ++Aktualni->Vrcholu > NejviceVrcholu) {
            Zastav("popisuje víc vrcholů, než import přijme (1 000 000)");
        }
        if (druh == AGEDGE) {
            if (++Aktualni->Hran > NejviceHran) {
                Zastav("popisuje víc hran, než import přijme (2 000 000)");
            }
            if (Aktualni->Zastaveno != nullptr) {
                return 0;
            }
        }
    }
    return AgIdDisc.map(stav, druh, jmeno, id, vytvor);
}

Agiddisc_t Identifikatory = [] {
    Agiddisc_t identifikatory = AgIdDisc;
    identifikatory.map = Mapuj;
    return identifikatory;
}();

Agdisc_t Disciplina = {&Pamet, &Identifikatory, &Vstup};

int Hlaseni(char* text) {
    if (Aktualni != nullptr) {
        Aktualni->Zpravy += text;
    }
    return 0;
}

// The error handler of the library while a use of it runs; the one before it afterwards.
class Hlasic {
public:
    Hlasic() : Predtim(agseterrf(Hlaseni)) { agreseterrors(); }
    ~Hlasic() { agseterrf(Predtim); }
    Hlasic(const Hlasic&) = delete;
    Hlasic& operator=(const Hlasic&) = delete;

private:
    agusererrf Predtim;
};

// The first error among the parser's messages ("Error: syntax error in line 3 near '->'"),
// without its level; empty when there is none (warnings do not count).
std::string PrvniChyba(const std::string& zpravy) {
    std::size_t od = 0;
    while (od < zpravy.size()) {
        std::size_t konec = zpravy.find('\n', od);
        if (konec == std::string::npos) {
            konec = zpravy.size();
        }
        const std::string_view radek(zpravy.data() + od, konec - od);
        if (radek.starts_with("Error")) {
            std::string_view text = radek.substr(5);
            while (!text.empty() && (text.front() == ':' || text.front() == ' ')) {
                text.remove_prefix(1);
            }
            return std::string(text);
        }
        od = konec + 1;
    }
    return {};
}

// A Czech message for the parser's error text, with the line it names.
[[noreturn]] void NahlasChybu(const std::string& chyba) {
    std::size_t radek = 0;
    const std::size_t naRadku = chyba.find("in line ");
    if (naRadku != std::string::npos) {
        for (std::size_t i = naRadku + 8;
             i < chyba.size() && chyba[i] >= '0' && chyba[i] <= '9' && radek < 100'000'000; ++i) {
            radek = radek * 10 + static_cast<std::size_t>(chyba[i] - '0');
        }
    }
    if (chyba.starts_with("memory exhausted")) {
        throw ChybaCteni("DOT", radek,
                         "Graphviz soubor nepřečte: je vnořený příliš hluboko nebo má příliš "
                         "dlouhý řetěz hran");
    }
    if (chyba.starts_with("syntax error")) {
        const std::size_t blizko = chyba.find("near '");
        if (blizko != std::string::npos && chyba.ends_with('\'')) {
            const std::size_t od = blizko + 6;
            throw ChybaCteni("DOT", radek,
                             "syntaktická chyba u " + VUvozovkach(std::string_view(chyba).substr(
                                                          od, chyba.size() - 1 - od)));
        }
        throw ChybaCteni("DOT", radek, "syntaktická chyba");
    }
    throw ChybaCteni("DOT", radek, "Graphviz soubor nepřijal (" + chyba + ")");
}

// The parser's lexer keeps its buffer and its state across files: a file that ends inside a
// string or an HTML label, or whose parse ran out of the parser's stack, would spoil the next
// one. Destroying the lexer after every file makes the next start clean. Where the library does
// not export that, the fallback reads a small graph of its own until it gets that graph whole,
// which clears a stack overflow, though not an open string.
extern "C" int aaglex_destroy() __attribute__((weak));

void ZapomenText() {
    if (aaglex_destroy != nullptr) {
        aaglex_destroy();
        return;
    }
    constexpr std::string_view Obnova = "graph dijkstra_obnova {}";
    Cteni* const predtim = Aktualni;
    for (int pokus = 0; pokus < 4; ++pokus) {
        Cteni cteni;
        cteni.Zbytek = Obnova;
        Aktualni = &cteni;
        Agraph_t* g = agread(&cteni, &Disciplina);
        const bool cisty = g != nullptr && std::string_view(agnameof(g)) == "dijkstra_obnova" &&
                           agnnodes(g) == 0 && PrvniChyba(cteni.Zpravy).empty();
        if (g != nullptr) {
            agclose(g);
        }
        if (cisty) {
            agread(&cteni, &Disciplina); // the end of the text: nothing is left over
            break;
        }
    }
    Aktualni = predtim;
}

} // namespace

std::size_t CtiGraphvizem(std::string_view text, const std::function<void(Agraph_s*)>& zpracuj) {
    const std::lock_guard<std::mutex> zamek(Zamek());
    Cteni cteni;
    cteni.Zbytek = text;
    Aktualni = &cteni;
    struct Konec {
        ~Konec() { Aktualni = nullptr; }
    } konec;
    const Hlasic hlasic;

    struct Graf {
        Agraph_t* g;
        ~Graf() {
            if (g != nullptr) {
                agclose(g);
            }
        }
    };
    agreadline(1); // the parser counts lines on from the last file it read
    const Graf prvni{agread(&cteni, &Disciplina)};
    const std::string chyba = PrvniChyba(cteni.Zpravy);
    // The rest of the text is read to its end, so that the parser keeps nothing of it for the
    // next file; further graphs are only counted.
    std::size_t dalsich = 0;
    if (prvni.g != nullptr && chyba.empty() && cteni.Zastaveno == nullptr) {
        while (true) {
            const Graf dalsi{agread(&cteni, &Disciplina)};
            if (dalsi.g == nullptr) {
                break;
            }
            ++dalsich;
        }
    }
    ZapomenText();
    const char* const zastaveno = cteni.Zastaveno;
    const std::string chybaDal = chyba.empty() ? PrvniChyba(cteni.Zpravy) : chyba;
    if (zastaveno != nullptr) {
        throw ChybaCteni("DOT", 0, std::string("soubor ") + zastaveno);
    }
    if (!chybaDal.empty()) {
        NahlasChybu(chybaDal);
    }
    if (prvni.g == nullptr) {
        throw ChybaCteni("DOT", 0, "soubor neobsahuje žádný graf");
    }
    zpracuj(prvni.g);
    return dalsich;
}

namespace {

// One context for the whole program: making one reads Graphviz's plugin configuration, whose
// text the library keeps until the program ends.
GVC_t* Kontext() {
    static GVC_t* const kontext = gvContext();
    return kontext;
}

} // namespace

std::optional<std::vector<std::pair<double, double>>>
PolohyNeato(std::size_t n, const std::vector<HranaRozmisteni>& hrany, int semeno) {
    const std::lock_guard<std::mutex> zamek(Zamek());
    Cteni cteni;
    Aktualni = &cteni;
    struct Konec {
        ~Konec() { Aktualni = nullptr; }
    } konec;
    const Hlasic hlasic;
    GVC_t* const gvc = Kontext();
    if (gvc == nullptr) {
        return std::nullopt;
    }

    Agraph_t* g = agopen(const_cast<char*>("rozmisteni"), Agundirected, nullptr);
    const auto nastav = [g](int druh, const char* jmeno, const char* hodnota) {
        agattr(g, druh, const_cast<char*>(jmeno), const_cast<char*>(hodnota));
    };
    // Stress majorisation from a random start of the given seed, so that the same graph always
    // gets the same layout; vertices as circles of a fixed size, edges straight; overlaps removed
    // by spreading the whole layout, which keeps its shape.
    const std::string start = "random" + std::to_string(semeno);
    nastav(AGRAPH, "mode", "major");
    nastav(AGRAPH, "start", start.c_str());
    nastav(AGRAPH, "overlap", "scale");
    nastav(AGRAPH, "splines", "false");
    nastav(AGNODE, "shape", "circle");
    nastav(AGNODE, "fixedsize", "true");
    nastav(AGNODE, "width", "0.6");
    nastav(AGNODE, "height", "0.6");
    nastav(AGNODE, "label", "");
    Agsym_t* const delka = agattr(g, AGEDGE, const_cast<char*>("len"), const_cast<char*>("1"));
    std::vector<Agnode_t*> uzly(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::string jmeno = std::to_string(i);
        uzly[i] = agnode(g, jmeno.data(), 1);
    }
    for (const HranaRozmisteni& h : hrany) {
        if (h.A != h.B && h.A < n && h.B < n) {
            std::string text = std::to_string(h.Delka);
            agxset(agedge(g, uzly[h.A], uzly[h.B], nullptr, 1), delka, text.data());
        }
    }
    std::optional<std::vector<std::pair<double, double>>> polohy;
    if (gvLayout(gvc, g, "neato") == 0) {
        polohy.emplace();
        for (Agnode_t* u : uzly) {
            polohy->emplace_back(ND_coord(u).x, ND_coord(u).y);
        }
        gvFreeLayout(gvc, g);
    }
    agclose(g);
    return polohy;
}
