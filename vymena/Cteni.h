#pragma once

// What the three readers share: the graph as a file gives it, before the import checks the
// names, fills in missing weights and places the vertices (vymena/Import.cpp), and the helpers
// for the texts of a file.
#include "vymena/ObsahGrafu.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct CtenyVrchol {
    std::string Nazev;
    std::optional<double> X; // on the surface: x to the right, y down
    std::optional<double> Y;
    bool Aktivni = true;
    std::size_t Radek = 0; // where the vertex is given; 0 when the reader cannot tell
};

struct CtenaHrana {
    std::size_t A = 0;
    std::size_t B = 0;
    std::optional<double> Ohodnoceni;
    bool Aktivni = true;
};

struct CtenyGraf {
    std::vector<CtenyVrchol> Vrcholy;
    std::vector<CtenaHrana> Hrany;
    // Written by this program's own export: its coordinates are the surface's pixels and its
    // names are the labels as they are, an empty one included.
    bool Vlastni = false;
    bool Orientovany = false;     // some edge had a direction
    bool ZalomeniVNazvu = false;  // a line break in a name became a space
    std::size_t DalsichGrafu = 0; // graphs in the file after the one read
};

// The vertices of a file by their identifiers, and its edges, which may name vertices that
// come after them: they are joined once all are known.
class VrcholyPodleId {
public:
    // Gives the vertex the next position; false when a vertex has the identifier already.
    bool PridejVrchol(const std::string& id) { return Indexy.emplace(id, Indexy.size()).second; }
    // Fails once the file has more edges than the import takes.
    void PridejHranu(std::string zdroj, std::string cil, std::size_t radek, const CtenaHrana& hrana,
                     std::string_view format);
    // The edges, their ends given, into graf; fails with the line of an edge whose end is no
    // vertex's.
    void Spoj(CtenyGraf& graf, std::string_view format) const;

private:
    struct Hrana {
        std::string Zdroj;
        std::string Cil;
        std::size_t Radek;
        CtenaHrana Udaje;
    };
    std::unordered_map<std::string, std::size_t> Indexy;
    std::vector<Hrana> Hrany;
};

// The graph attribute and the element attribute by which the export marks its files and the
// invalidated vertices and edges.
inline constexpr const char* AtributFormatu = "dijkstra_format";
inline constexpr const char* AtributZneplatneni = "dijkstra_zneplatneno";

// The readers; each throws ChybaVymeny for a file it cannot read.
CtenyGraf CtiDot(std::string_view text);
CtenyGraf CtiGraphMl(std::string_view text);
CtenyGraf CtiGml(std::string_view text);

// The message of a bad file: "Chyba v souboru DOT na řádku 3: popis." (without the line when
// radek is 0).
ChybaVymeny ChybaCteni(std::string_view format, std::size_t radek, std::string_view popis);

// A text for a message: in Czech quotes, cut to its first 40 characters.
std::string VUvozovkach(std::string_view text);

// Checks what every text reader needs before it starts: the length within NejvetsiImport, no
// zero byte and valid UTF-8 (the line of the first byte that is not). Gives the text without a
// leading byte order mark.
std::string_view OverText(std::string_view text, std::string_view format);

// Replaces every line break (CR LF, CR or LF) in nazev by a space; true when there was one.
bool ZalomeniNaMezery(std::string& nazev);

// Decodes the character references of HTML in text: &#NNN;, &#xHH;, &amp;, &lt;, &gt;, &quot;,
// &apos; and &nbsp;. Anything else, and a reference to no character, stays as it is.
std::string BezEntit(std::string_view text);

// A number as the edit boxes read it, with a full stop or with a comma as the decimal
// separator; nullopt for anything else.
std::optional<double> CtiCislo(std::string_view text);

// The line (from 1) of the byte at offset in text.
std::size_t RadekMista(std::string_view text, std::size_t offset);
