#pragma once

#include "graph/Zasah.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class CilMysi;
class QAction;
class QMenu;
class QWidget;

// The surface's context menu, built from what lies under the pointer (NaMiste, while the mouse
// edits the graph) and a table of commands: first the entries for the vertex or the edge there,
// then a separator, then the entries for the whole graph and its run. A feature adds its entries
// here, in the order they are to stand in.
class PrikazyPlochy {
public:
    explicit PrikazyPlochy(CilMysi& okno);

    // An entry for a vertex (nad Zasah::Druh::Vrchol) or an edge (Zasah::Druh::Hrana) under the
    // pointer: its text, and what it does with what it was offered for.
    void Pridej(Zasah::Druh nad, const QString& text, std::function<void(const Zasah&)> prikaz);
    void PridejOddelovac(Zasah::Druh nad);
    // An entry for the whole graph: a command of the window's own, with its shortcut, offered as
    // it is; where lze is given, enabled only while it gives true; where nabizet is given, in the
    // menu only while it gives true.
    void Pridej(QAction* akce, std::function<bool()> lze = {}, std::function<bool()> nabizet = {});
    // A separator among the entries for the whole graph, in the menu only while nabizet gives
    // true (always where none is given), and only between entries: never first, last or twice.
    void PridejOddelovac(std::function<bool()> nabizet = {});
    // Runs obnov each time before a menu is built: a command brings the texts and entries of its
    // actions up to date.
    void PredNabidkou(std::function<void()> obnov);

    // The menu for a click at misto (surface coordinates), owned by the caller, a child of rodic,
    // whose entries run within rodic's life; empty when there is nothing to offer.
    std::unique_ptr<QMenu> Nabidka(QPoint misto, QWidget& rodic) const;

private:
    struct Prikaz {
        Zasah::Druh Nad; // Nic for the whole graph
        QString Text;    // of an entry for what lies under the pointer; empty: a separator
        std::function<void(const Zasah&)> Proved = {};
        QAction* Akce = nullptr; // an entry for the whole graph; none: a separator among them
        std::function<bool()> Lze = {};
        std::function<bool()> Nabizet = {};
    };

    CilMysi& Okno;
    std::vector<Prikaz> Prikazy;
    std::vector<std::function<void()>> Obnovy;
};
