#pragma once

#include "graph/ZaznamBehu.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The texts of a run's table as the table window, the clipboard, the CSV file and the worksheet
// show it. Numbers are written as the panes write them, with the decimal separator oddelovac.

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

// The whole table: the heading row ("Krok", one cell per vertex, "Fronta") and one row per step;
// after a search that did not reach its target, a last row of one cell, TextNedosazeni.
std::vector<std::vector<std::string>> TextyTabulky(const ZaznamBehu& zaznam,
                                                   const std::string& oddelovac);

// ---- What a heading or a cell shows of a long text: a few lines of a bounded width

// At most this many characters on a line.
inline constexpr std::size_t NejvyseZnakuRadku = 40;
// The width of a text as the view that shows it measures it: pixels, points or characters.
using SirkaTextu = std::function<double(std::string_view)>;

// The text on one line at most sirka wide and of at most NejvyseZnakuRadku characters; a text
// that does not fit is cut after a character and ends in "…". Only the first NejvyseZnakuRadku + 1
// characters are looked at and only prefixes of them measured, so that a text of any length costs
// what a short one does.
std::string ZkratRadek(std::string_view text, double sirka, const SirkaTextu& mer);

// A name as a heading shows it: a word a line (words are separated by spaces), at most radku
// lines, each cut as ZkratRadek cuts it; when words are left over, the last line ends in "…".
struct RadkyNazvu {
    std::vector<std::string> Radky;
    bool Zkracen = false; // something of the name is not shown
};
RadkyNazvu ZalomNazev(std::string_view nazev, std::size_t radku, double sirka,
                      const SirkaTextu& mer);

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
