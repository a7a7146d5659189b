// The context menu of the drawing surface: the one place where its entries are put together.

#include "ui/TDijkstra.h"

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

// The commands for the whole graph and its run.
void TDijkstra::PridejObecnePolozky(QMenu& /*nabidka*/) {}
