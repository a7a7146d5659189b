#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What a heading or a cell of a table shows of a long text: a few lines of a bounded width, cut
// with "…" where the text does not fit. Every view of the run's table (the table window, the
// worksheet) bounds its texts here; it measures them itself, in its own font and unit.

// The width of a text as the view that shows it measures it: pixels, points or millimetres.
using SirkaTextu = std::function<double(std::string_view)>;

// At most this many characters on a line of ZkratRadek and ZalomNazev.
inline constexpr std::size_t NejvyseZnakuRadku = 40;
// ZalomText looks at no more than this many characters of a text: more never fit in the few lines
// of a printed cell.
inline constexpr std::size_t NejvyseZnakuTextu = 120;

// The text on one line at most sirka wide and of at most NejvyseZnakuRadku characters; a text
// that does not fit is cut after a character and ends in "…". Only the first NejvyseZnakuRadku + 1
// characters are looked at and only prefixes of them measured, so that a text of any length costs
// what a short one does.
std::string ZkratRadek(std::string_view text, double sirka, const SirkaTextu& mer);

// The lines of a bounded text, and whether anything of the text is not shown.
struct RadkyNazvu {
    std::vector<std::string> Radky;
    bool Zkracen = false;
};

// A name as a heading of the table window shows it: a word a line (words are separated by spaces),
// at most radku lines, each cut as ZkratRadek cuts it; when words are left over, the last line
// ends in "…".
RadkyNazvu ZalomNazev(std::string_view nazev, std::size_t radku, double sirka,
                      const SirkaTextu& mer);

// A text in at most radku lines of at most sirka, broken between words (spaces), as many words on
// a line as fit; a word wider than a line is cut on a line of its own, and where something is left
// over the last line ends in "…". Only the first NejvyseZnakuTextu characters are laid out.
RadkyNazvu ZalomText(std::string_view text, double sirka, std::size_t radku, const SirkaTextu& mer);

// The text as ZalomText lays it out, in lines as narrow as keep it whole and at least nejmene
// wide; at nejvice, cut, where even that width does not hold it.
RadkyNazvu ZalomUzce(std::string_view text, double nejmene, double nejvice, std::size_t radku,
                     const SirkaTextu& mer);

// The text with every control character a space: C0 and DEL one byte each, C1 (U+0080 to U+009F)
// the two bytes C2 80 to C2 9F. What a table cell, an export or a sentence shows of a name stays
// one line of plain characters.
std::string BezRidicichZnaku(std::string_view text);
