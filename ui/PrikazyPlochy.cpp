// The context menu of the drawing surface, from the hit-test and the table of its commands.

#include "ui/PrikazyPlochy.h"

#include "graph/THvezda.h"
#include "ui/CilMysi.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <utility>

// Entries are kept in the order they were added and are of two kinds: commands for a thing under
// the pointer, which receive the hit, and general ones, marked by Druh::Nic, which show an
// existing QAction. Nabidka builds a new menu on each call, the commands for the hit first, then
// the general ones.
PrikazyPlochy::PrikazyPlochy(CilMysi& okno) : Okno(okno) {}

void PrikazyPlochy::Pridej(Zasah::Druh nad, const QString& text,
                           std::function<void(const Zasah&)> prikaz) {
    Prikazy.push_back({nad, text, std::move(prikaz)});
}

void PrikazyPlochy::PridejOddelovac(Zasah::Druh nad) {
    Prikazy.push_back({nad, QString(), {}});
}

void PrikazyPlochy::Pridej(QAction* akce, std::function<bool()> lze,
                           std::function<bool()> nabizet) {
    Prikazy.push_back({Zasah::Druh::Nic, QString(), {}, akce, std::move(lze), std::move(nabizet)});
}

void PrikazyPlochy::PridejOddelovac(std::function<bool()> nabizet) {
    Prikazy.push_back({Zasah::Druh::Nic, QString(), {}, nullptr, {}, std::move(nabizet)});
}

void PrikazyPlochy::PredNabidkou(std::function<void()> obnov) {
    Obnovy.push_back(std::move(obnov));
}

std::unique_ptr<QMenu> PrikazyPlochy::Nabidka(QPoint misto, QWidget& rodic) const {
    // Run first, so that the hit-test and the conditions below see the refreshed state.
    for (const auto& obnov : Obnovy) {
        obnov();
    }
    auto nabidka = std::make_unique<QMenu>(&rodic);
    const Zasah zasah =
        Okno.UpravujeMys() ? NaMiste(*Okno.GetGraf(), misto.x(), misto.y()) : Zasah{};
    if (zasah.Co != Zasah::Druh::Nic) {
        for (const Prikaz& p : Prikazy) {
            if (p.Nad != zasah.Co) {
                continue;
            }
            if (p.Text.isEmpty()) {
                nabidka->addSeparator();
            } else {
                // The command and the hit are copied, because the lambda runs after this function
                // has returned.
                nabidka->addAction(p.Text, &rodic, [proved = p.Proved, zasah] { proved(zasah); });
            }
        }
    }
    // A separator is added only once an entry follows it.
    bool oddelit = true;
    // Separators only set a flag, so hidden entries leave no doubled or trailing line: A,
    // separator, hidden B, separator, C gives A, one line, C.
    for (const Prikaz& p : Prikazy) {
        if (p.Nad != Zasah::Druh::Nic || (p.Nabizet && !p.Nabizet())) {
            continue;
        }
        if (p.Akce == nullptr) {
            oddelit = true;
            continue;
        }
        if (oddelit && !nabidka->isEmpty()) {
            nabidka->addSeparator();
        }
        oddelit = false;
        if (p.Lze) {
            p.Akce->setEnabled(p.Lze());
        }
        nabidka->addAction(p.Akce);
    }
    return nabidka;
}
