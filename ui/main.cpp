// The program's start: the command line, the main window and its two dialogs, the event loop.

#include "ui/Aplikace.h"
#include "ui/Dialogy.h"
#include "ui/NovaHrana.h"
#include "ui/NovyVrchol.h"
#include "ui/TDijkstra.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
    QCoreApplication::setApplicationVersion(QStringLiteral(DIJKSTRA_VERSION));
    OdpovezBezOkna(argc, argv); // --help, --version and a wrong command line end here
    if (const std::optional<int> kod = PrevedBezOkna(argc, argv)) {
        return *kod; // --export converts a file and ends here, without a window
    }
    if (const std::optional<int> kod = SadaBezOkna(argc, argv)) {
        return *kod; // --pracovni-listy makes a class set and ends here, without a window
    }

    QApplication aplikace(argc, argv);
    // Qt's own words (Yes and No, the file dialogs) in Czech like the program's texts, whatever
    // the user's locale; the decimal separator still follows the regional settings.
    MluvCesky(aplikace);
    QApplication::setWindowIcon(IkonaAplikace());
    QGuiApplication::setDesktopFileName(IdAplikace());
    const Volby volby = CtiVolby(QApplication::arguments());
    if (!volby.Chyba.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(volby.Chyba));
        return 1;
    }

    QtDialogy dialogy;
    // The files opened and saved lately, in the user's settings (~/.config/Dijkstra.conf).
    QSettings nastaveni(QSettings::UserScope, QStringLiteral("Dijkstra"));
    // The main window first (its creation runs FormCreate), then the two dialogs, hidden.
    TDijkstra Dijkstra(dialogy);
    TNova_Hrana Nova_Hrana(&Dijkstra);
    TNovy_vrchol Novy_vrchol(&Dijkstra);
    dialogy.Pripoj(&Dijkstra, &Nova_Hrana, &Novy_vrchol);
    Dijkstra.PamatujSoubory(&nastaveni);
    // The recovery copies in the user's state folder (~/.local/share/Dijkstra/obnova).
    Dijkstra.ChranPredPadem(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                            QStringLiteral("/obnova"));
    Dijkstra.show();
    // Once the window is up: a file named on the command line, then a graph a killed program left
    // unsaved.
    QTimer::singleShot(0, &Dijkstra,
                       [&Dijkstra, soubor = volby.Soubor] { Dijkstra.PoSpusteni(soubor); });
    return QApplication::exec();
}
