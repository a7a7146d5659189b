#pragma once

#include "ui/Oddelovac.h"
#include "ui/PrevodBezOkna.h"
#include "ui/SadaBezOkna.h"

#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class QCommandLineParser;
class QCoreApplication;

// What the program sets up around its window: Qt's own words in Czech, the icon, the id of its
// desktop entry, the command line and where the window opens.

// The id of the desktop entry, the AppStream file and the icons (reverse DNS).
QString IdAplikace();

// Installs Qt's Czech translation (qtbase_cs) in the application, whatever the user's locale, so
// that no box mixes languages: the copy built into the program, or else Qt's installed one. The
// translator belongs to the application. False when neither could be loaded.
bool MluvCesky(QCoreApplication& aplikace);

// The program's icon in its sizes, built into the program.
QIcon IkonaAplikace();

// Where the window's top-left corner goes: centred in the available area of the screen, but never
// above or left of it, so that a window larger than the screen keeps its title bar on it.
QPoint MistoOkna(const QRect& dostupne, const QSize& okno);

// The command line "Dijkstra [SOUBOR]" with --help and --version, the conversion without a
// window "Dijkstra --export FORMAT [--start V] SOUBOR -o VYSTUP" (PrevodBezOkna.h) and the class
// set of worksheets without a window "Dijkstra --pracovni-listy N ... SOUBOR -o LISTY.pdf"
// (SadaBezOkna.h).
void PopisVoleb(QCommandLineParser& parser);

// What the command line asks for once it has been read.
struct Volby {
    std::optional<QString> Soubor;     // the graph file to open at start
    QString Chyba;                     // why the command line cannot be followed; empty when it can
    std::optional<Prevod> Export = {}; // a conversion instead of the window
    std::optional<ZadaniSady> Sada = {}; // a class set instead of the window
};
Volby CtiVolby(const QStringList& argumenty);

// What the command line asks to be printed before any window: the help, the version, or neither.
// The options of Qt's window system (-platform, -reverse, -style x, ...) are still in it here and
// ask for neither.
enum class Vypis { Nic, Napoveda, Verze };
Vypis CoVypsat(const QStringList& argumenty);

// Why the command line cannot be followed, told before the window system takes its own options
// (-platform, -style, -display, ...), which count as known here; empty when nothing is wrong yet.
// Once the window's application has taken the options of the platform in use, CtiVolby checks the
// rest.
QString ChybaPredOknem(const QStringList& argumenty);

// Answers --help and --version, then ends the program with exit code 0, and a command line that
// cannot be followed with a line on the standard error output and exit code 1, before the window
// system is reached: none of them needs a display. Does nothing for any other command line.
void OdpovezBezOkna(int argc, char** argv);

// Converts as --export asks, without a window and without a display (the fonts of svg and pdf
// come from Qt's offscreen platform, which this mode always uses), and gives the program's exit
// code (KodPrevodu); the import's notes and what went wrong are lines on the standard error
// output. Nothing for a command line that asks for no conversion. Called once OdpovezBezOkna
// has refused a command line that cannot be followed.
std::optional<int> PrevedBezOkna(int argc, char** argv);

// Makes the class set that --pracovni-listy asks for in the same way, without a window or a
// display, and gives the program's exit code (KodPrevodu); a seed it drew is told on the standard
// output. Nothing for a command line that asks for no set.
std::optional<int> SadaBezOkna(int argc, char** argv);
