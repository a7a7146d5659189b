#pragma once

#include "graph/SadaListu.h"

#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;

// A class set of worksheets asked for on the command line, made without a window:
// "Dijkstra --pracovni-listy N [--seed S] [--start V | --losovat-start] [--vahy OD-DO] [--otazky]
// SOUBOR -o LISTY.pdf [--klice KLICE.pdf]".
struct ZadaniSady {
    PopisSady Popis;
    bool SeminkoDano = false; // otherwise a seed is drawn, and told on the standard output
    QString Graf;             // the graph file
    QString Listy; // the PDF of the sheets, and of the keys after them where Klice is empty
    QString Klice;
};

// The options of a class set, for the help and the parser.
void PopisVolebSady(QCommandLineParser& parser);

// The set a parsed command line asks for, with its graph file among soubory (at most one): nothing
// when it asks for none, and why it cannot be followed where it cannot (a value that is not a
// number of its kind or out of its range, --start with --losovat-start, a missing file or -o, the
// keys into the sheets' file, an option of the set without --pracovni-listy).
struct CteniSady {
    std::optional<ZadaniSady> Zadani;
    QString Chyba;
};
CteniSady CtiZadaniSady(const QCommandLineParser& parser, const QStringList& soubory);

// Makes the set on the offscreen platform, whatever display there is (the fonts need a
// QGuiApplication, the sheets no screen): the graph loaded, the set made and its PDFs written
// through the safe writer, in the window's font and decimal separator, so that they are the bytes
// the window makes. The exit code: 0 when both are written; 1 when this graph gives no such set
// (a start that names no vertex, a graph too large to be drawn); 2 when a file cannot be read or
// written. What went wrong goes to the standard error output, "Dijkstra: ...".
int VytvorSaduBezOkna(const ZadaniSady& zadani, int argc, char** argv);
