// The context menu of the drawing surface: the one place where its entries are put together.

#include "ui/TDijkstra.h"

#include "graph/Zasah.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPoint>
#include <utility>

std::unique_ptr<QMenu> TDijkstra::NabidkaPlochy(QPoint misto) {
    auto nabidka = std::make_unique<QMenu>(this);
    PridejPolozkyPrvku(*nabidka, misto);
    if (!nabidka->isEmpty()) {
        nabidka->addSeparator();
    }
    PridejObecnePolozky(*nabidka);
    return nabidka;
}

void TDijkstra::UkazNabidkuPlochy(QPoint misto) {
    const std::unique_ptr<QMenu> nabidka = NabidkaPlochy(misto);
    if (!nabidka->isEmpty()) {
        nabidka->exec(Plocha->mapToGlobal(misto));
    }
}

// The commands for the vertex or edge at misto, while the mouse edits the graph. A vertex can
// become the start or the target of a run, and be invalidated, activated or removed; an edge the
// same three. Each command puts the numbers into the edit boxes its button reads, then runs that
// button's handler under the guard, so what follows is exactly the button's.
void TDijkstra::PridejPolozkyPrvku(QMenu& nabidka, QPoint misto) {
    if (!UpravujeMys()) {
        return;
    }
    using Handler = void (TDijkstra::*)();
    const Zasah zasah = NaMiste(*Graf, misto.x(), misto.y());
    const QString a = QString::number(zasah.A);
    const QString b = QString::number(zasah.B);
    switch (zasah.Co) {
    case Zasah::Druh::Vrchol: {
        nabidka.addAction(QStringLiteral("Počáteční vrchol"), this,
                          [this, a] { Edit_start->setText(a); });
        nabidka.addAction(QStringLiteral("Cílový vrchol"), this,
                          [this, a] { Edit_v_Koncovy->setText(a); });
        nabidka.addSeparator();
        const std::pair<const char*, Handler> prikazy[] = {{"Zneplatni", &TDijkstra::Btn_ZVClick},
                                                           {"Aktivuj", &TDijkstra::Btn_AVClick},
                                                           {"Odeber", &TDijkstra::Btn_OVClick}};
        for (const auto& [text, handler] : prikazy) {
            nabidka.addAction(QString::fromUtf8(text), this, [this, a, handler = handler] {
                Edit_V->setText(a);
                Chran(handler);
            });
        }
        break;
    }
    case Zasah::Druh::Hrana: {
        const std::pair<const char*, Handler> prikazy[] = {{"Zneplatni", &TDijkstra::Btn_ZHClick},
                                                           {"Aktivuj", &TDijkstra::Button2Click},
                                                           {"Odeber", &TDijkstra::Btn_OHClick}};
        for (const auto& [text, handler] : prikazy) {
            nabidka.addAction(QString::fromUtf8(text), this, [this, a, b, handler = handler] {
                Edit_V1->setText(a);
                Edit_V2->setText(b);
                Chran(handler);
            });
        }
        break;
    }
    case Zasah::Druh::Nic:
        break;
    }
}

// The commands for the whole graph and its run: the step table, a picture of what the surface
// shows, and the worksheet, which needs a graph.
void TDijkstra::PridejObecnePolozky(QMenu& nabidka) {
    Akce_Obrazek->setEnabled(!Plocha->GetObraz().isNull());
    Akce_PracovniList->setEnabled(Graf != nullptr);
    nabidka.addAction(Akce_Prubeh);
    nabidka.addAction(Akce_Obrazek);
    nabidka.addAction(Akce_PracovniList);
}
