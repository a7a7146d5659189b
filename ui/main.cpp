#include "ui/Dialogy.h"
#include "ui/NovaHrana.h"
#include "ui/NovyVrchol.h"
#include "ui/TDijkstra.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication aplikace(argc, argv);
    // The toolkit's own words (Yes and No, the file dialogs) in the user's language, where Qt's
    // translations are installed; the program's own texts are Czech in any case.
    QTranslator slovaQt;
    if (slovaQt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&slovaQt);
    QtDialogy dialogy;
    // The main window first (its creation runs FormCreate), then the two dialogs, hidden.
    TDijkstra Dijkstra(dialogy);
    TNova_Hrana Nova_Hrana(&Dijkstra);
    TNovy_vrchol Novy_vrchol(&Dijkstra);
    dialogy.Pripoj(&Dijkstra, &Nova_Hrana, &Novy_vrchol);
    Dijkstra.show();
    return QApplication::exec();
}
