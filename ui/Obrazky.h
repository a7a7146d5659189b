#pragma once

#include "graph/SadaListu.h"
#include "graph/THvezda.h"
#include "graph/TabulkaBehu.h"

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QtPlocha;

// Pictures of the graph, made in memory: the safe writer then puts them into their files. Each
// throws std::bad_alloc when memory does not suffice for it.

// The surface as PNG: exactly the pixels it shows, at the screen's device pixel ratio.
std::string PngPlochy(const QtPlocha& plocha);
// The surface as SVG: the drawing calls since it was last cleared that are still seen, made again
// in vectors with the surface's conventions and font.
std::string SvgPlochy(const QtPlocha& plocha);
// The surface as a TikZ picture (TikzKresby): the drawing calls that are still seen.
std::string TikzPlochy(const QtPlocha& plocha);

// The graph as SVG without a window, as the surface would show it in the font pismo: its plain
// drawing, or with start the drawing a whole run from start leaves (the shortest-path tree),
// made on a copy; the graph is left alone. Distances are written with the decimal separator
// oddelovac.
// \pre graf has at most THvezda::KresliNejvyse vertices; start, if given, names one of them.
std::string SvgGrafu(const THvezda& graf, std::optional<std::int32_t> start,
                     const std::string& oddelovac, const QFont& pismo);

// The worksheet of a whole run from start on a copy of graf (which is left alone), as a PDF of A4
// pages: the graph, the start vertex and an empty table of the run's size for the students, then
// the same pages as the answer key, with the filled table (TabulkaBehu, of these columns) and the
// graph with its shortest-path tree drawn thick. Numbers are written with the decimal separator
// oddelovac, the graph in the surface's font pismo. The first column, the step's, stands on every
// page; the columns after the vertices' stand with the last of them.
// \pre graf has at most THvezda::KresliNejvyse vertices and a vertex numbered start.
std::string PracovniList(const THvezda& graf, std::int32_t start, const std::string& oddelovac,
                         const QFont& pismo, const SloupceTabulky& sloupce = VychoziSloupce());

// A class set's worksheets as a PDF, the variants in their order: each variant's sheet (its graph
// with its weights, its start vertex and an empty table) and, where the set asks questions, the
// page of its question (the table and the queue after a step, and what the next step does); where
// sKlici, every variant's answer key after them. KliceSady is the keys alone. A key is the
// worksheet's, with a line for a tie the range of weights left and for a variant that repeats
// another; a question's key is its page with the answer. Every page is marked with its variant's
// number and the set's seed, "Varianta 3 / 25 · semínko 418207". The documents name no creation
// date: the same set gives the same bytes.
std::string ListySady(const SadaListu& sada, const std::string& oddelovac, const QFont& pismo,
                      bool sKlici);
std::string KliceSady(const SadaListu& sada, const std::string& oddelovac, const QFont& pismo);

// How the worksheet's pages are laid out, in millimetres from a page's top-left corner: the
// students' sheet has these pages, and the answer key the same again.
struct RozvrhListu {
    enum class MistoGrafu {
        Vedle, // left of the table's first part
        Nad,   // above it
        Zvlast // on a page of its own, before the table
    };
    struct Stranka {
        std::vector<std::size_t> Sloupce;     // the table's columns it shows, the step's first
        std::size_t RadekOd = 0, RadekDo = 0; // the rows of steps it shows, [od, do)
        QRectF Tabulka;                       // the table with its heading row, or none
        QRectF Graf;                          // the graph, or none
        QRectF Text;                          // the start vertex and the instructions, or none
    };

    bool NaSirku = false;    // the pages lie on their long side
    double Sirka = 0;        // of a page
    double Vyska = 0;        //
    double Okraj = 0;        // the margin on every side
    double VyskaNadpisu = 0; // the title line at the top of every page, with the space below it
    // The table's columns (TabulkaBehu's: the step, one per vertex column of the run, the queue);
    // the lines of their headings; the height of the heading row and of every row of steps, and
    // their count.
    std::vector<double> SirkySloupcu;
    std::vector<QStringList> Hlavicky;
    double VyskaHlavicky = 0;
    double VyskaRadku = 0;
    std::size_t Radku = 0;
    MistoGrafu Umisteni = MistoGrafu::Vedle;
    std::vector<Stranka> Stranky;
};

// The layout PracovniList draws for these arguments.
RozvrhListu RozvrhPracovnihoListu(const THvezda& graf, std::int32_t start,
                                  const std::string& oddelovac, const QFont& pismo,
                                  const SloupceTabulky& sloupce = VychoziSloupce());
