// The pane as a screen reader reads it: its rows as one read-only text.

#include "ui/PristupnyPanel.h"

#include "ui/Panel.h"

#include <QScrollBar>
#include <algorithm>

// Gives a screen reader the pane as text, holding no text or selection of its own: each answer is
// read from the Panel at the time of asking. Qt reaches it through Tovarna and then
// interface_cast. Offsets from the reader become places in the pane by MistoPozice, and places
// become offsets by Pozice. Changes to the selection write Kotva and Kurzor and then call
// ZmenenVyber. Boundary questions go through VOkoli, which lets KusTextu apply Qt's rules to
// nearby rows only.
PristupnyPanel::PristupnyPanel(Panel* panel)
    : QAccessibleWidget(panel, QAccessible::EditableText) {}

QAccessibleInterface* PristupnyPanel::Tovarna(const QString& trida, QObject* objekt) {
    // Qt asks with the object's own class name and then with those of its base classes, so a class
    // derived from Panel arrives here as "Panel" too. A null answer lets Qt go on looking.
    if (trida == QLatin1String("Panel")) {
        if (auto* panel = qobject_cast<Panel*>(objekt)) {
            return new PristupnyPanel(panel);
        }
    }
    return nullptr;
}

// The cast holds because the constructor takes nothing but a Panel.
Panel& PristupnyPanel::Pane() const {
    return *static_cast<Panel*>(widget());
}

// The cast before the void* matters: the text interface is the second base, at another address
// than this, and the caller takes the pointer as it is.
void* PristupnyPanel::interface_cast(QAccessible::InterfaceType typ) {
    if (typ == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(typ);
}

QAccessible::State PristupnyPanel::state() const {
    QAccessible::State stav = QAccessibleWidget::state();
    stav.readOnly = true;
    stav.multiLine = true;
    stav.selectableText = true;
    return stav;
}

// ---- Selection and cursor: the pane's own

void PristupnyPanel::selection(int index, int* od, int* po) const {
    const Panel& panel = Pane();
    *od = *po = 0;
    if (index == 0 && panel.MaVyber()) {
        // The anchor lies after the cursor when the selection was made backwards: anchor at offset
        // 12 and cursor at 5 give 5 and 12.
        const auto [zacatek, konec] = std::minmax(panel.Kotva, panel.Kurzor);
        *od = panel.Pozice(zacatek);
        *po = panel.Pozice(konec);
    }
}

int PristupnyPanel::selectionCount() const {
    return Pane().MaVyber() ? 1 : 0;
}

// The pane holds one selection, so an added one replaces it.
void PristupnyPanel::addSelection(int od, int po) {
    setSelection(0, od, po);
}

void PristupnyPanel::removeSelection(int index) {
    if (index == 0) {
        Panel& panel = Pane();
        // The cursor stays where it is and the anchor comes to it.
        panel.Kotva = panel.Kurzor;
        panel.ZmenenVyber();
    }
}

void PristupnyPanel::setSelection(int index, int od, int po) {
    if (index == 0) {
        Panel& panel = Pane();
        // The order given is kept, so with od after po the cursor ends up at the front of the
        // selection.
        panel.Kotva = panel.MistoPozice(od);
        panel.Kurzor = panel.MistoPozice(po);
        panel.ZmenenVyber();
    }
}

int PristupnyPanel::cursorPosition() const {
    return Pane().Pozice(Pane().Kurzor);
}

void PristupnyPanel::setCursorPosition(int pozice) {
    Panel& panel = Pane();
    panel.Kotva = panel.Kurzor = panel.MistoPozice(pozice);
    panel.ZmenenVyber();
}

// ---- The text

QString PristupnyPanel::text(int od, int po) const {
    return Pane().TextMezi(od, po);
}

int PristupnyPanel::characterCount() const {
    return Pane().PocetZnaku();
}

template <typename Otazka>
QString PristupnyPanel::VOkoli(int pozice, int smer, int* od, int* po, Otazka otazka) const {
    const Panel& panel = Pane();
    const int celkem = panel.PocetZnaku();
    const int radku = panel.PocetRadku();
    const int radek = panel.RadekNa(pozice);
    // The reach doubles each round: around row 50 the piece is rows 49 to 51, then 48 to 52, then
    // 46 to 54, until the answer is settled or the piece is the whole text.
    for (int okoli = 1;; okoli *= 2) {
        const int prvni = std::max(0, radek - okoli);
        const int posledni = std::min(radku - 1, radek + okoli);
        const int zacatek = panel.ZacatekRadku(prvni);
        // The piece runs up to the start of the next row, so it includes the line feed that ends
        // its last row.
        const int konec = posledni + 1 < radku ? panel.ZacatekRadku(posledni + 1) : celkem;
        const KusTextu kus(panel.TextMezi(zacatek, konec));
        QString vysledek = otazka(kus, pozice - zacatek, od, po);
        // Nothing found before or after the offset may lie beyond the rows on that side.
        const bool nic = *od < 0;
        // An answer that starts at the very beginning of the piece may really start earlier. Where
        // nothing was found, only a question that looks before the offset gains by more rows on
        // this side; uKonce mirrors this at the end.
        const bool uZacatku = zacatek > 0 && (nic ? smer < 0 : *od == 0);
        const bool uKonce = konec < celkem && (nic ? smer > 0 : *po == konec - zacatek);
        if ((!uZacatku && !uKonce) || (prvni == 0 && posledni == radku - 1)) {
            // The answer counts from the start of the piece and is moved to the whole text. A -1
            // must stay: with zacatek 200 it would become 199, a real offset.
            if (*od >= 0) {
                *od += zacatek;
                *po += zacatek;
            }
            return vysledek;
        }
    }
}

QString PristupnyPanel::textBeforeOffset(int pozice, QAccessible::TextBoundaryType hranice, int* od,
                                         int* po) const {
    // NoBoundary means the whole text, which a piece of rows can't stand for, so Qt's own method
    // answers from this object.
    if (hranice == QAccessible::NoBoundary) {
        return QAccessibleTextInterface::textBeforeOffset(pozice, hranice, od, po);
    }
    return VOkoli(pozice, -1, od, po, [hranice](const KusTextu& kus, int p, int* a, int* b) {
        return kus.textBeforeOffset(p, hranice, a, b);
    });
}

QString PristupnyPanel::textAfterOffset(int pozice, QAccessible::TextBoundaryType hranice, int* od,
                                        int* po) const {
    if (hranice == QAccessible::NoBoundary) {
        return QAccessibleTextInterface::textAfterOffset(pozice, hranice, od, po);
    }
    return VOkoli(pozice, 1, od, po, [hranice](const KusTextu& kus, int p, int* a, int* b) {
        return kus.textAfterOffset(p, hranice, a, b);
    });
}

QString PristupnyPanel::textAtOffset(int pozice, QAccessible::TextBoundaryType hranice, int* od,
                                     int* po) const {
    if (hranice == QAccessible::NoBoundary) {
        return QAccessibleTextInterface::textAtOffset(pozice, hranice, od, po);
    }
    // Qt's rule never ends for a word or a sentence at the end of the text, where there is none.
    if (pozice == characterCount() &&
        (hranice == QAccessible::WordBoundary || hranice == QAccessible::SentenceBoundary)) {
        *od = *po = -1;
        return QString();
    }
    // With direction 0, finding nothing ends the search at once, without widening.
    return VOkoli(pozice, 0, od, po, [hranice](const KusTextu& kus, int p, int* a, int* b) {
        return kus.textAtOffset(p, hranice, a, b);
    });
}

// ---- The characters on the screen

QRect PristupnyPanel::characterRect(int pozice) const {
    const Panel& panel = Pane();
    if (pozice < 0 || pozice >= panel.PocetZnaku()) {
        return QRect();
    }
    const QRect znak = panel.ObdelnikZnaku(panel.MistoPozice(pozice));
    // The pane gives the rectangle within its viewport, while a screen reader expects screen
    // coordinates.
    return QRect(panel.viewport()->mapToGlobal(znak.topLeft()), znak.size());
}

int PristupnyPanel::offsetAtPoint(const QPoint& bod) const {
    const Panel& panel = Pane();
    const QPoint vPohledu = panel.viewport()->mapFromGlobal(bod);
    // A point outside the viewport gets -1, not the nearest character.
    if (!panel.viewport()->rect().contains(vPohledu) || panel.PocetRadku() == 0) {
        return -1;
    }
    return panel.Pozice(panel.MistoNa(vPohledu, true));
}

void PristupnyPanel::scrollToSubstring(int od, int) {
    Panel& panel = Pane();
    panel.UkazMisto(panel.MistoPozice(od));
}

// One run of plain text: the pane has no formatting.
QString PristupnyPanel::attributes(int pozice, int* od, int* po) const {
    const int celkem = characterCount();
    // The offset just past the last character is valid here, unlike in characterRect: of 40
    // characters, 40 gives the run 0 to 40 and 41 gives -1.
    if (pozice < 0 || pozice > celkem) {
        *od = *po = -1;
    } else {
        *od = 0;
        *po = celkem;
    }
    return QString();
}
