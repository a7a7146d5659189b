#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

class ChybaSouboru;
class THvezda;
struct Vystup;

// A graph converted on the command line, without a window:
//
//     Dijkstra --export tikz|dot|graphml|svg|pdf|csv [--start V] VSTUP -o VYSTUP
//
// VSTUP is a graph file, or by its name (.dot, .gv, .graphml, .gml) a file of another tool,
// imported as "Importovat…" imports it. What each format holds:
// - tikz, svg: the drawing as the surface shows it, with --start V the drawing that a whole run
//   from V leaves (the shortest-path tree); for graphs of up to 20 vertices, which are drawn;
// - dot, graphml: the graph for other tools, which reads back to the same graph (no --start);
// - pdf: the worksheet of a whole run from V (up to 20 vertices), csv: the step table of a whole
//   run from V (up to 60); V is 0, the first vertex of any file, unless --start names another.
// Numbers are written with the decimal separator of the user's regional settings, as the window
// writes them.
enum class FormatPrevodu { Tikz, Dot, GraphMl, Svg, Pdf, Csv };

struct Prevod {
    FormatPrevodu Format = FormatPrevodu::Dot;
    QString Vstup;
    QString Vystup;
    std::optional<std::int32_t> Start; // always given for pdf and csv

    bool operator==(const Prevod&) const = default;
};

// The exit codes of the program in this mode.
enum KodPrevodu : int {
    PrevodHotov = 0,
    ChybnaRadka = 1,  // the command line cannot be followed; nothing was read
    ChybnyVstup = 2,  // the input cannot be read, or this format cannot be made of it
    ChybnyVystup = 3, // the output file cannot be written; an earlier one is left as it was
};

// The format a name given to --export names (tikz, dot, graphml, svg, pdf, csv, in any case), or
// nothing.
std::optional<FormatPrevodu> FormatPrevoduPodleNazvu(const QString& nazev);
// Whether the format needs --start (its default, 0, where none is given), and whether it may
// have one.
bool PotrebujeStart(FormatPrevodu format);
bool PrijimaStart(FormatPrevodu format);
// Whether the format draws texts and so needs a QGuiApplication for its fonts.
bool KresliTexty(FormatPrevodu format);

struct VysledekPrevodu {
    int Kod = PrevodHotov;
    QStringList Zpravy; // lines for the terminal: the import's notes, then why it failed

    bool operator==(const VysledekPrevodu&) const = default;
};

// The input of a conversion (or of a class set, SadaBezOkna.h) as a graph that writes to vystup:
// imported by its name's format (.dot, .gv, .graphml, .gml), or loaded as a graph file. The
// import's notes go into poznamky. Throws ChybaSouboru (for the graph file) or ChybaVymeny.
std::unique_ptr<THvezda> NactiVstup(const QString& cesta, Vystup& vystup, QStringList& poznamky);
// Why the graph file could not be read, in words.
QString ProcNelzeNacist(const ChybaSouboru& chyba);

// Reads the input, makes the output's bytes and writes them through the safe writer. Needs a
// QCoreApplication, and a QGuiApplication where KresliTexty.
VysledekPrevodu Preved(const Prevod& prevod);
