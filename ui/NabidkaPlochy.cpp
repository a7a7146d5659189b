// The context menu of the drawing surface: the one place where its entries are put together.

#include "ui/TDijkstra.h"

#include <QAction>
#include <QMenu>
#include <QPoint>

std::unique_ptr<QMenu> TDijkstra::NabidkaPlochy(QPoint misto) {
    auto nabidka = std::make_unique<QMenu>(this);
    PridejPolozkyPrvku(*nabidka, misto);
    if (!nabidka->isEmpty())
        nabidka->addSeparator();
    PridejObecnePolozky(*nabidka);
    return nabidka;
}

void TDijkstra::UkazNabidkuPlochy(QPoint misto) {
    const std::unique_ptr<QMenu> nabidka = NabidkaPlochy(misto);
    if (!nabidka->isEmpty())
        nabidka->exec(Plocha->mapToGlobal(misto));
}

// The commands for the vertex or edge at misto.
void TDijkstra::PridejPolozkyPrvku(QMenu& /*nabidka*/, QPoint /*misto*/) {}

// The commands for the whole graph and its run: the step table, a picture of what the surface
// shows, and the worksheet, which needs a graph.
void TDijkstra::PridejObecnePolozky(QMenu& nabidka) {
    Akce_Obrazek->setEnabled(!Plocha->GetObraz().isNull());
    Akce_PracovniList->setEnabled(Graf != nullptr);
    nabidka.addAction(Akce_Prubeh);
    nabidka.addAction(Akce_Obrazek);
    nabidka.addAction(Akce_PracovniList);
}
