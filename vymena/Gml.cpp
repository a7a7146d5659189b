// GML, as networkx and Graphviz's gv2gml write it: lists of keys and values in brackets; the
// first graph's nodes and edges are read as they stream by, everything else is passed over.

#include "vymena/Cteni.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Turns GML text into a CtenyGraf in one pass, without building a tree of its lists. Seznam takes
// a key, Polozka its value, and an opening bracket leads through OtevriSeznam to another Seznam,
// whose Kontext decides which keys count there. Values gather in one scratch record for the
// current vertex and one for the current edge, which are checked and handed on when their list
// closes. The unread text and the line counter are shared by the whole recursion, so whatever
// consumes a line break must also count it. Spoj runs once, after the last list has been read.
constexpr std::string_view Format = "GML";
// Deeper than any graph file nests its lists; the reader recurses once per level.
constexpr int NejvetsiHloubka = 64;

// What the list being read means. Jine is a dead end: no key inside it opens any other context, so
// an unknown list is passed over with all its contents, though its brackets and keys must still be
// well formed.
enum class Kontext { Koren, Graf, Vrchol, Grafika, Hrana, Jine };

// A value that is not a list: a number's token or a string's text (without its quotes).
struct Skalar {
    // Whether the value stood in quotes. Only Cislo asks; identifiers and weights are taken by
    // their text alone, so source "1" and id 1 carry the same identifier.
    bool Text = false;
    std::string Hodnota;
    std::size_t Radek = 0;
};

class CtenarGml {
public:
    explicit CtenarGml(std::string_view text) : Zbytek(text) {}

    CtenyGraf Cti() {
        Seznam(Kontext::Koren, 0);
        if (!VidenGraf) {
            throw ChybaCteni(Format, 0, "soubor neobsahuje žádný graf (graph [ … ])");
        }
        Vrcholy.Spoj(Vysledek, Format);
        // The result is moved out of the member, so a reader serves for one call.
        return std::move(Vysledek);
    }

private:
    [[noreturn]] void Chyba(std::size_t radek, const std::string& popis) const {
        throw ChybaCteni(Format, radek, popis);
    }

    // Skips whitespace and comments (# to the end of the line).
    void Preskoc() {
        while (!Zbytek.empty()) {
            const char c = Zbytek.front();
            // The cast keeps the bytes of UTF-8 letters, which are negative where char is signed,
            // from passing for whitespace.
            if (static_cast<unsigned char>(c) <= ' ') {
                if (c == '\n') {
                    ++AktualniRadek;
                }
                Zbytek.remove_prefix(1);
            } else if (c == '#') {
                const std::size_t lf = Zbytek.find('\n');
                // The line break itself stays, so that the branch above counts it on the next
                // turn.
                Zbytek.remove_prefix(lf == std::string_view::npos ? Zbytek.size() : lf);
            } else {
                return;
            }
        }
    }

    // A key or a number: everything up to whitespace, a bracket or a quote.
    std::string_view Slovo() {
        // Nothing is consumed when a delimiter stands first; the empty result is how callers
        // notice a missing key or value. A word never contains a line break, so the line counter
        // needs no change here.
        std::size_t n = 0;
        while (n < Zbytek.size()) {
            const char c = Zbytek[n];
            if (static_cast<unsigned char>(c) <= ' ' || c == '[' || c == ']' || c == '"' ||
                c == '#') {
                break;
            }
            ++n;
        }
        const std::string_view slovo = Zbytek.substr(0, n);
        Zbytek.remove_prefix(n);
        return slovo;
    }

    // ASCII letters, digits and underscores, not starting with a digit: _x1 is a key, while 1x and
    // node-1 are not.
    static bool JeKlic(std::string_view slovo) {
        const auto pismeno = [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        };
        if (slovo.empty() || !pismeno(slovo.front())) {
            return false;
        }
        for (const char c : slovo) {
            if (!pismeno(c) && !(c >= '0' && c <= '9')) {
                return false;
            }
        }
        return true;
    }

    // The items of a list up to its closing bracket (at the top: up to the end of the file).
    void Seznam(Kontext kontext, int hloubka) {
        while (true) {
            Preskoc();
            if (Zbytek.empty()) {
                // Depth 0 is the file itself, which ends with the text and has no bracket to
                // close; any deeper list must meet its own.
                if (hloubka > 0) {
                    Chyba(AktualniRadek, "seznam není uzavřen (chybí „]“)");
                }
                return;
            }
            if (Zbytek.front() == ']') {
                if (hloubka == 0) {
                    Chyba(AktualniRadek, "„]“ nemá k sobě „[“");
                }
                Zbytek.remove_prefix(1);
                return;
            }
            const std::size_t radek = AktualniRadek;
            const std::string_view klic = Slovo();
            if (!JeKlic(klic)) {
                // An empty word here means a bracket or a quote stands in the key's place, so that
                // one character is shown instead.
                Chyba(radek, "na místě klíče stojí " +
                                 VUvozovkach(klic.empty() ? Zbytek.substr(0, 1) : klic));
            }
            Polozka(kontext, klic, hloubka, radek);
        }
    }

    // The value of the key; lists are read in the context they open.
    void Polozka(Kontext kontext, std::string_view klic, int hloubka, std::size_t radek) {
        Preskoc();
        if (Zbytek.empty()) {
            Chyba(AktualniRadek, "klíč " + VUvozovkach(klic) + " nemá hodnotu");
        }
        if (Zbytek.front() == '[') {
            // The file's own level is 0, so the 64th list inside another still opens and the 65th
            // is refused.
            if (hloubka + 1 > NejvetsiHloubka) {
                Chyba(AktualniRadek, "seznamy jsou vnořeny hlouběji než do " +
                                         std::to_string(NejvetsiHloubka) + " úrovní");
            }
            Zbytek.remove_prefix(1);
            OtevriSeznam(kontext, klic, hloubka, radek);
            return;
        }
        // The line is taken before the string is read, so an error about a value of several lines
        // names the line where it begins.
        Skalar hodnota{false, {}, AktualniRadek};
        if (Zbytek.front() == '"') {
            const std::size_t konec = Zbytek.find('"', 1);
            if (konec == std::string_view::npos) {
                Chyba(AktualniRadek, "řetězec není uzavřen (chybí uvozovky)");
            }
            const std::string_view text = Zbytek.substr(1, konec - 1);
            // Preskoc never sees the breaks inside a string. They are counted in the raw text,
            // before BezEntit replaces it.
            AktualniRadek += static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
            hodnota.Text = true;
            hodnota.Hodnota = BezEntit(text);
            Zbytek.remove_prefix(konec + 1);
        } else {
            const std::string_view slovo = Slovo();
            if (slovo.empty()) {
                Chyba(AktualniRadek, "klíč " + VUvozovkach(klic) + " nemá hodnotu");
            }
            hodnota.Hodnota = slovo;
        }
        Hodnota(kontext, klic, hodnota);
    }

    void OtevriSeznam(Kontext kontext, std::string_view klic, int hloubka, std::size_t radek) {
        // The contents of a second graph stay in Jine too: it is counted, but its nodes and edges
        // never reach the result.
        Kontext uvnitr = Kontext::Jine;
        if (kontext == Kontext::Koren && klic == "graph") {
            if (VidenGraf) {
                ++Vysledek.DalsichGrafu;
            } else {
                VidenGraf = true;
                uvnitr = Kontext::Graf;
            }
        } else if (kontext == Kontext::Graf && klic == "node") {
            uvnitr = Kontext::Vrchol;
            // Clearing the record keeps values of the previous vertex from leaking into this one.
            // One record is enough, because a node opens only directly in the graph and so never
            // within another node.
            Vrchol = {};
            Vrchol.Radek = radek;
        } else if (kontext == Kontext::Graf && klic == "edge") {
            uvnitr = Kontext::Hrana;
            Hrana = {};
            Hrana.Radek = radek;
        } else if (kontext == Kontext::Vrchol && klic == "graphics") {
            uvnitr = Kontext::Grafika;
        }
        Seznam(uvnitr, hloubka + 1);
        if (uvnitr == Kontext::Vrchol) {
            KonecVrcholu();
        } else if (uvnitr == Kontext::Hrana) {
            KonecHrany();
        }
    }

    double Cislo(const Skalar& s, std::string_view co) const {
        // A coordinate must be a bare number: x 12 is taken, x "12" is refused. So is anything
        // beyond 1e15 in size, although it is a number.
        const auto cislo = s.Text ? std::nullopt : CtiCislo(s.Hodnota);
        if (!cislo || std::abs(*cislo) > 1e15) {
            Chyba(s.Radek, std::string(co) + " " + VUvozovkach(s.Hodnota) + " není číslo");
        }
        return *cislo;
    }

    void Hodnota(Kontext kontext, std::string_view klic, const Skalar& s) {
        switch (kontext) {
        case Kontext::Graf:
            if (klic == "directed") {
                // Any value but 0 makes the graph directed; without the key the result keeps its
                // default.
                Vysledek.Orientovany = s.Hodnota != "0";
            }
            break;
        case Kontext::Vrchol:
            if (klic == "id") {
                Vrchol.Id = s;
            } else if (klic == "label" && !Vrchol.Popisek) {
                // The first label counts, whereas for name both the first and the last are kept,
                // because KonecVrcholu needs the two to recognise a repeated identifier.
                Vrchol.Popisek = s.Hodnota;
            } else if (klic == "name") {
                if (!Vrchol.PrvniJmeno) {
                    Vrchol.PrvniJmeno = s.Hodnota;
                }
                Vrchol.Jmeno = s.Hodnota;
            } else if (klic == AtributZneplatneni) {
                // The attribute says the opposite of Aktivni: 0 leaves the vertex active, any
                // other value invalidates it.
                Vrchol.V.Aktivni = s.Hodnota == "0";
            }
            break;
        case Kontext::Grafika:
            if (klic == "x") {
                Vrchol.V.X = Cislo(s, "souřadnice x");
            } else if (klic == "y") {
                Vrchol.V.Y = Cislo(s, "souřadnice y");
            }
            break;
        case Kontext::Hrana:
            if (klic == "source") {
                Hrana.Zdroj = s;
            } else if (klic == "target") {
                Hrana.Cil = s;
            } else if (klic == "weight") {
                Hrana.Vaha = s;
            } else if (klic == "label") {
                Hrana.Popisek = s.Hodnota;
            } else if (klic == AtributZneplatneni) {
                Hrana.H.Aktivni = s.Hodnota == "0";
            }
            break;
        default:
            break;
        }
    }

    void KonecVrcholu() {
        if (!Vrchol.Id) {
            Chyba(Vrchol.Radek, "vrchol nemá klíč id");
        }
        // Tested before the vertex is added, so exactly NejviceVrcholu vertices pass and the next
        // one fails.
        if (Vysledek.Vrcholy.size() >= NejviceVrcholu) {
            Chyba(Vrchol.Radek, "soubor popisuje víc vrcholů, než import přijme (1 000 000)");
        }
        if (!Vrcholy.PridejVrchol(Vrchol.Id->Hodnota)) {
            Chyba(Vrchol.Radek, "vrchol " + VUvozovkach(Vrchol.Id->Hodnota) + " je uveden dvakrát");
        }
        CtenyVrchol& v = Vrchol.V;
        v.Radek = Vrchol.Radek;
        // A label that only repeats the node's identifier, as Graphviz's gv2gml writes it
        // before the name that was the node's attribute, names nothing.
        const bool opakuje = Vrchol.Popisek && (*Vrchol.Popisek == Vrchol.Id->Hodnota ||
                                                Vrchol.Popisek == Vrchol.PrvniJmeno);
        // The label wins unless it is empty or merely repeats while a name exists; then come the
        // last name and the identifier. With label "a", name "a" and name "Praha", the label
        // equals the first name, so the vertex is called Praha.
        if (Vrchol.Popisek && !Vrchol.Popisek->empty() && !(opakuje && Vrchol.Jmeno)) {
            v.Nazev = *Vrchol.Popisek;
        } else if (Vrchol.Jmeno && !Vrchol.Jmeno->empty()) {
            v.Nazev = *Vrchol.Jmeno;
        } else {
            v.Nazev = Vrchol.Id->Hodnota;
        }
        // The operator |= evaluates the call for every vertex, even once the flag is set; || would
        // skip it for later names.
        Vysledek.ZalomeniVNazvu |= ZalomeniNaMezery(v.Nazev);
        // Coordinates count only as a pair, so a lone x is dropped.
        if (!v.X || !v.Y) {
            v.X.reset();
            v.Y.reset();
        }
        Vysledek.Vrcholy.push_back(std::move(v));
    }

    void KonecHrany() {
        if (!Hrana.Zdroj || !Hrana.Cil) {
            Chyba(Hrana.Radek, "hrana nemá klíče source a target");
        }
        // An empty weight is none: gv2gml writes one for an edge whose DOT weight was unset.
        if (Hrana.Vaha && !Hrana.Vaha->Hodnota.empty()) {
            // Unlike a coordinate, a weight may stand in quotes: weight "2.5" is read as 2.5. A
            // weight that is given but is not a number ends the import.
            Hrana.H.Ohodnoceni = CtiCislo(Hrana.Vaha->Hodnota);
            if (!Hrana.H.Ohodnoceni) {
                Chyba(Hrana.Vaha->Radek,
                      "ohodnocení hrany " + VUvozovkach(Hrana.Vaha->Hodnota) + " není číslo");
            }
        } else if (Hrana.Popisek) {
            // A label is only a guess at the weight: "5" gives 5, while a label that is no number
            // leaves the edge without a weight and raises no error.
            Hrana.H.Ohodnoceni = CtiCislo(*Hrana.Popisek);
        }
        Vrcholy.PridejHranu(Hrana.Zdroj->Hodnota, Hrana.Cil->Hodnota, Hrana.Radek, Hrana.H, Format);
    }

    struct RozpracovanyVrchol {
        CtenyVrchol V;
        // Optional, so that a missing id, which is an error, differs from an empty one.
        std::optional<Skalar> Id;
        std::optional<std::string> Popisek;
        std::optional<std::string> Jmeno;      // the last name
        std::optional<std::string> PrvniJmeno; // the first
        std::size_t Radek = 0;
    };
    struct RozpracovanaHrana {
        CtenaHrana H;
        std::optional<Skalar> Zdroj;
        std::optional<Skalar> Cil;
        std::optional<Skalar> Vaha;
        std::optional<std::string> Popisek;
        std::size_t Radek = 0;
    };

    // The text not yet read. Keys and words are views into the same text, so they stay valid while
    // this moves on.
    std::string_view Zbytek;
    std::size_t AktualniRadek = 1;
    bool VidenGraf = false;
    RozpracovanyVrchol Vrchol;
    RozpracovanaHrana Hrana;
    VrcholyPodleId Vrcholy;
    CtenyGraf Vysledek;
};

} // namespace

CtenyGraf CtiGml(std::string_view text) {
    return CtenarGml(OverText(text, "GML")).Cti();
}
