// DOT, read by Graphviz's parser: the vertices in the order they appear, their names from
// label (as Graphviz shows it), pos, and the edges in the order they appear.

#include "vymena/Cteni.h"
#include "vymena/Graphviz.h"

#include <graphviz/cgraph.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace {

// The value of an attribute, or "" where it is neither declared nor set.
std::string_view Hodnota(void* objekt, Agsym_t* atribut) {
    if (atribut == nullptr) {
        return {};
    }
    const char* hodnota = agxget(objekt, atribut);
    return hodnota != nullptr ? std::string_view(hodnota) : std::string_view();
}

bool Pravda(std::string_view text) {
    return text == "true" || text == "1" || text == "yes";
}

// A label as Graphviz shows it: an HTML-like label without its tags; an ordinary one with its
// escapes resolved (\\ a backslash, \N the node's name, \G the graph's, \n \l \r line breaks,
// \E \H \T edge names that a node does not have, any other \x the x); then its character
// references.
std::string TextPopisku(const char* popisek, std::string_view uzel, std::string_view graf) {
    const std::string_view text(popisek);
    std::string vysledek;
    if (aghtmlstr(const_cast<char*>(popisek)) != 0) {
        int hloubka = 0;
        for (const char c : text) {
            if (c == '<') {
                ++hloubka;
            } else if (c == '>' && hloubka > 0) {
                --hloubka;
            } else if (hloubka == 0) {
                vysledek += c;
            }
        }
        return BezEntit(vysledek);
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            vysledek += text[i];
            continue;
        }
        switch (const char c = text[++i]) {
        case 'N':
            vysledek += uzel;
            break;
        case 'G':
            vysledek += graf;
            break;
        case 'n':
        case 'l':
        case 'r':
            vysledek += '\n';
            break;
        case 'E':
        case 'H':
        case 'T':
            break;
        default:
            vysledek += c;
        }
    }
    return BezEntit(vysledek);
}

// pos: "x,y", maybe with a third coordinate and a closing "!" (pinned), in points with y up.
std::optional<std::pair<double, double>> Poloha(std::string_view text) {
    if (text.ends_with('!')) {
        text.remove_suffix(1);
    }
    double souradnice[3] = {0, 0, 0};
    std::size_t pocet = 0;
    const char* p = text.data();
    const char* const konec = text.data() + text.size();
    while (pocet < 3) {
        while (p < konec && *p == ' ') {
            ++p;
        }
        const auto [dal, chyba] = std::from_chars(p, konec, souradnice[pocet]);
        if (chyba != std::errc() || !std::isfinite(souradnice[pocet]) ||
            std::fabs(souradnice[pocet]) > 1e15) {
            return std::nullopt;
        }
        ++pocet;
        p = dal;
        while (p < konec && *p == ' ') {
            ++p;
        }
        if (p == konec) {
            break;
        }
        if (*p != ',') {
            return std::nullopt;
        }
        ++p;
    }
    if (p != konec || pocet < 2) {
        return std::nullopt;
    }
    return std::make_pair(souradnice[0], souradnice[1]);
}

std::string Jmeno(void* objekt) {
    return agnameof(objekt);
}

} // namespace

CtenyGraf CtiDot(std::string_view vstup) {
    const std::string_view text = OverText(vstup, "DOT");
    CtenyGraf vysledek;
    vysledek.DalsichGrafu = CtiGraphvizem(text, [&vysledek](Agraph_t* g) {
        vysledek.Orientovany = agisdirected(g) != 0;
        vysledek.Vlastni =
            !Hodnota(g, agattr(g, AGRAPH, const_cast<char*>(AtributFormatu), nullptr)).empty();
        const auto atribut = [g](int druh, const char* jmeno) {
            return agattr(g, druh, const_cast<char*>(jmeno), nullptr);
        };
        Agsym_t* const popisek = atribut(AGNODE, "label");
        Agsym_t* const jmeno = atribut(AGNODE, "name");
        Agsym_t* const poloha = atribut(AGNODE, "pos");
        Agsym_t* const zneplatneny = atribut(AGNODE, AtributZneplatneni);
        Agsym_t* const vaha = atribut(AGEDGE, "weight");
        Agsym_t* const popisekHrany = atribut(AGEDGE, "label");
        Agsym_t* const zneplatnena = atribut(AGEDGE, AtributZneplatneni);
        const std::string nazevGrafu = Jmeno(g);

        // The vertices in the order they appear, which is the order of their sequence numbers.
        std::vector<IDTYPE> poradi;
        for (Agnode_t* n = agfstnode(g); n != nullptr; n = agnxtnode(g, n)) {
            poradi.push_back(static_cast<IDTYPE>(AGSEQ(n)));
            CtenyVrchol vrchol;
            const std::string id = Jmeno(n);
            // "\N", the node's name, is the label Graphviz gives a node without one (and,
            // once a layout context exists, the default of every graph it reads).
            if (popisek != nullptr && Hodnota(n, popisek) != "\\N") {
                vrchol.Nazev = TextPopisku(agxget(n, popisek), id, nazevGrafu);
            }
            // An empty label is no label, except in the program's own files: Graphviz cannot
            // tell the two apart. Graphviz's gml2gv keeps GML's labels as name.
            if (vrchol.Nazev.empty() && !vysledek.Vlastni) {
                const std::string_view druhe = Hodnota(n, jmeno);
                vrchol.Nazev = BezEntit(druhe.empty() ? std::string_view(id) : druhe);
            }
            vysledek.ZalomeniVNazvu |= ZalomeniNaMezery(vrchol.Nazev);
            if (const std::string_view pos = Hodnota(n, poloha); !pos.empty()) {
                const auto xy = Poloha(pos);
                if (!xy) {
                    throw ChybaCteni("DOT", 0,
                                     "vrchol " + VUvozovkach(id) + " má polohu " +
                                         VUvozovkach(pos) + ", která není dvojicí čísel");
                }
                vrchol.X = xy->first;
                vrchol.Y = -xy->second;
            }
            vrchol.Aktivni = !Pravda(Hodnota(n, zneplatneny));
            vysledek.Vrcholy.push_back(std::move(vrchol));
        }
        const auto index = [&poradi](Agnode_t* n) {
            return static_cast<std::size_t>(
                std::lower_bound(poradi.begin(), poradi.end(), static_cast<IDTYPE>(AGSEQ(n))) -
                poradi.begin());
        };

        // The edges in the order they appear, by their sequence numbers too.
        std::vector<std::pair<IDTYPE, Agedge_t*>> hrany;
        for (Agnode_t* n = agfstnode(g); n != nullptr; n = agnxtnode(g, n)) {
            for (Agedge_t* e = agfstout(g, n); e != nullptr; e = agnxtout(g, e)) {
                hrany.emplace_back(static_cast<IDTYPE>(AGSEQ(e)), e);
            }
        }
        std::sort(hrany.begin(), hrany.end());
        const char* const spojka = vysledek.Orientovany ? " -> " : " -- ";
        for (const auto& [seq, e] : hrany) {
            CtenaHrana hrana;
            hrana.A = index(agtail(e));
            hrana.B = index(aghead(e));
            if (const std::string_view w = Hodnota(e, vaha); !w.empty()) {
                hrana.Ohodnoceni = CtiCislo(w);
                if (!hrana.Ohodnoceni) {
                    throw ChybaCteni("DOT", 0,
                                     "hrana " + VUvozovkach(Jmeno(agtail(e))) + spojka +
                                         VUvozovkach(Jmeno(aghead(e))) + " má ohodnocení " +
                                         VUvozovkach(w) + ", které není číslo");
                }
            } else if (popisekHrany != nullptr) {
                hrana.Ohodnoceni = CtiCislo(BezEntit(Hodnota(e, popisekHrany)));
            }
            hrana.Aktivni = !Pravda(Hodnota(e, zneplatnena));
            vysledek.Hrany.push_back(hrana);
        }
    });
    return vysledek;
}
