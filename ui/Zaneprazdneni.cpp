// The busy cursor over every window while a long command runs.

#include "ui/Zaneprazdneni.h"

#include <QApplication>
#include <QCursor>

// Keeps shared counts of live busy objects and live pauses; each constructor and destructor
// changes one count and calls Obnov, which touches Qt only when the wanted state differs from the
// one shown.
int Zaneprazdneni::Prace = 0;
int Zaneprazdneni::Prestavky = 0;
bool Zaneprazdneni::Ukazano = false;

Zaneprazdneni::Zaneprazdneni() {
    ++Prace;
    Obnov();
}

Zaneprazdneni::~Zaneprazdneni() {
    --Prace;
    Obnov();
}

Zaneprazdneni::Prestavka::Prestavka() {
    ++Prestavky;
    Obnov();
}

Zaneprazdneni::Prestavka::~Prestavka() {
    --Prestavky;
    Obnov();
}

void Zaneprazdneni::Obnov() {
    const bool ukazat = Prace > 0 && Prestavky == 0;
    // Qt stacks override cursors, so a second set without its own restore would leave the busy
    // cursor on.
    if (ukazat == Ukazano) {
        return;
    }
    if (ukazat) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
    Ukazano = ukazat;
}
