#pragma once

#include "graph/TCanvas.h"
#include "graph/ZalomeniTextu.h"
#include "graph/ZaznamBehu.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The table of a run, the one model that the table window, the clipboard, the CSV file and the
// worksheet render: its columns with their headings, its cells with their texts and states, and
// the line after the rows of a search that did not reach its target. Numbers are written as the
// panes write them, with the decimal separator oddelovac.

// ---- The parts of the table, one function each

// A vertex's cell: "distance / predecessor" ("7 / 2"), "0 / –" for the start vertex, "∞" for a
// vertex not reached yet.
std::string TextBunky(const BunkaBehu& bunka, const std::string& oddelovac);
// The first cell of row k: the step and the vertex it made final, "k: Název"; row 0 names the
// start vertex.
std::string TextKroku(std::size_t k, const RadekBehu& radek);
// The queue after the step: the vertex numbers as the middle pane lists them, "1, 2".
std::string TextFronty(const RadekBehu& radek);
// What marks the heading of an invalidated vertex's column.
inline constexpr std::string_view ZnackaZneplatneneho = "(zneplatněný)";
// The heading of a vertex's column: "0: Praha", "2: Ostrava (zneplatněný)".
std::string TextSloupce(const ZaznamBehu::Sloupec& sloupec);
// The line after the rows of a search whose target was not reached.
std::string TextNedosazeni(const ZaznamBehu& zaznam);

// ---- The model

// The kinds of column: the step and the vertex it made final, a vertex's distance and
// predecessor, the queue after the step, and a column of a view's own.
enum class DruhSloupce { Krok, Vrchol, Fronta, Vlastni };

// A column's heading in its one form: the first line ("Krok", the vertex's number, "Fronta"), the
// vertex's name, which a view may break into lines and bound, and a mark under it.
struct HlavickaSloupce {
    std::string Titulek;
    std::optional<std::string> Nazev = {}; // a vertex column's, also when empty; none for others
    std::string Znacka = {}; // ZnackaZneplatneneho for an invalidated vertex, else empty

    bool operator==(const HlavickaSloupce&) const = default;
};
// The heading on one line, as the clipboard and the CSV write it: "Krok", "0: Praha",
// "2: Ostrava (zneplatněný)".
std::string TextHlavicky(const HlavickaSloupce& hlavicka);

// The state of a vertex after the row's step, as its cell shows it.
enum class StavBunky {
    Zadny,        // not a vertex's cell, or a queued vertex the step left alone
    Nedosazen,    // not reached yet
    Zmenen,       // the step set or lowered its distance
    PraveKonecny, // the step made it final
    DriveKonecny  // final since an earlier step
};

struct BunkaTabulky {
    std::string Text;
    StavBunky Stav = StavBunky::Zadny;

    bool operator==(const BunkaTabulky&) const = default;
};

// How every view marks a state: a background and a text colour (24-bit BGR, as the drawing's;
// none leaves the view's own) and bold text. A view that prints shows the backgrounds alone.
struct VzhledBunky {
    std::optional<TColor> Pozadi;
    std::optional<TColor> Pismo;
    bool Tucne = false;
};
VzhledBunky Vzhled(StavBunky stav);

// One entry of the list of a table's columns. Vrchol stands for a column per vertex of the record,
// in the record's order; Vlastni is one column with its heading and the text of row k.
struct SloupecTabulky {
    DruhSloupce Druh;
    HlavickaSloupce Hlavicka = {};
    std::function<std::string(const ZaznamBehu& zaznam, std::size_t k)> Text = {};
};
using SloupceTabulky = std::vector<SloupecTabulky>;

// The classic table's columns: the step, the vertices, the queue.
SloupceTabulky VychoziSloupce();

// The table of the run a record holds, with the columns of a list. It reads the record anew at
// every question, so it follows a run that goes on; the record must outlive it. Row k is the row
// after step k, row 0 the one after the start.
class TabulkaBehu {
public:
    TabulkaBehu(const ZaznamBehu& zaznam, std::string oddelovac,
                SloupceTabulky sloupce = VychoziSloupce());

    const ZaznamBehu& GetZaznam() const { return Zaznam; }
    const std::string& GetOddelovac() const { return Oddelovac; }

    std::size_t PocetSloupcu() const;
    DruhSloupce GetDruh(std::size_t s) const;
    HlavickaSloupce GetHlavicka(std::size_t s) const;
    std::size_t PocetRadku() const { return Zaznam.GetRadky().size(); }
    BunkaTabulky GetBunka(std::size_t k, std::size_t s) const;
    // The line after the rows of a search that did not reach its target; nothing for any other
    // run.
    std::optional<std::string> GetPosledniRadek() const;

private:
    // The entry of the list that column s comes from, and which of its columns s is.
    struct Misto {
        const SloupecTabulky* Sloupec;
        std::size_t Poradi;
    };
    Misto Najdi(std::size_t s) const;

    const ZaznamBehu& Zaznam;
    std::string Oddelovac;
    SloupceTabulky Sloupce;
};

// The whole table as texts: the heading row, one row per step, and after a search that did not
// reach its target a last row of one cell. Without a model, of the classic columns: "Krok", one
// per vertex, "Fronta".
std::vector<std::vector<std::string>> TextyTabulky(const TabulkaBehu& tabulka);
std::vector<std::vector<std::string>> TextyTabulky(const ZaznamBehu& zaznam,
                                                   const std::string& oddelovac);

// ---- The table as text, for the clipboard and files

// In all three forms a control character inside a cell (a tab, a line break, U+0000 to U+001F,
// U+007F to U+009F) becomes a space.

// Tab-separated lines, each ended by a line feed, as spreadsheets and word processors paste a
// table. A cell that a spreadsheet would take for a formula (one starting with "=", "+", "-" or
// "@", as "-5 / 2" does) gets an apostrophe before it, which a spreadsheet reads as "this is
// text" and does not show.
std::string TabulkaTsv(const std::vector<std::vector<std::string>>& tabulka);
// UTF-8 CSV with a byte order mark, semicolons and CR LF, as Czech spreadsheets open it; a cell
// holding a semicolon or a quote is quoted, its quotes doubled. A cell that a spreadsheet would
// take for a formula is written as the text it is: an apostrophe before it, the whole quoted.
std::string TabulkaCsv(const std::vector<std::vector<std::string>>& tabulka);
// An HTML table of plain cells (every character that HTML reads as markup escaped), for pasting
// into a word processor as a table; it declares itself UTF-8, and its cells are formatted as text
// for a spreadsheet that takes the paste. A row shorter than the first spans its last cell to the
// end.
std::string TabulkaHtml(const std::vector<std::vector<std::string>>& tabulka);
