#pragma once

#include "graph/SadaListu.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QCommandLineParser;

// A class set of worksheets asked for on the command line, made without a window:
//
//     Dijkstra --pracovni-listy N [--seed S] [--start V | --losovat-start] [--vahy OD-DO]
//              [--otazky] SOUBOR -o LISTY.pdf [--klice KLICE.pdf]
//
// SOUBOR is read as --export reads its input (a graph file, or by its name a file of another
// tool). --start and -o are the conversion's options (PrevodBezOkna.h).
struct ZadaniSady {
    PopisSady Popis;
    bool SeminkoDano = false; // otherwise a seed is drawn, and told
    QString Graf;
    QString Listy; // the PDF of the sheets, and of the keys after them where Klice is empty
    QString Klice;
};

// The set's own options, for the help and the parser.
void PopisVolebSady(QCommandLineParser& parser);

// The set a parsed command line asks for, with its graph file among soubory (at most one):
// nothing when it asks for none, and why it cannot be followed where it cannot (a value that is
// not a number of its kind or out of its range, --start with --losovat-start, a missing file or
// -o, the keys into the sheets' file, --export beside it, an option of the set without
// --pracovni-listy).
struct CteniSady {
    std::optional<ZadaniSady> Zadani;
    QString Chyba;
};
CteniSady CtiZadaniSady(const QCommandLineParser& parser, const QStringList& soubory);

struct VysledekSady {
    int Kod = 0;                          // a KodPrevodu, as a conversion's
    QStringList Zpravy;                   // lines for the terminal: the import's notes, what failed
    std::optional<std::uint64_t> Seminko; // the seed drawn, once the set is written
};

// Reads the graph, makes the set and writes its PDFs through the safe writer, in the window's font
// and decimal separator, so that they are the bytes the window makes. ChybnyVstup when the graph
// cannot be read or gives no such set (a start that names no vertex, a graph too large to be
// drawn), ChybnyVystup when a file cannot be written. Needs a QGuiApplication for the fonts.
VysledekSady VytvorSadu(const ZadaniSady& zadani);
