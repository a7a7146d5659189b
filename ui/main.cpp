#include "ui/Dialogy.h"
#include "ui/NovaHrana.h"
#include "ui/NovyVrchol.h"
#include "ui/TDijkstra.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplikace(argc, argv);
    QtDialogy dialogy;
    // The main window first (its creation runs FormCreate), then the two dialogs, hidden.
    TDijkstra Dijkstra(dialogy);
    TNova_Hrana Nova_Hrana(&Dijkstra);
    TNovy_vrchol Novy_vrchol(&Dijkstra);
    dialogy.Pripoj(&Dijkstra, &Nova_Hrana, &Novy_vrchol);
    Dijkstra.show();
    return QApplication::exec();
}
