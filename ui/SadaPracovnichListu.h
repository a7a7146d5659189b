#pragma once

#include "ui/Dialogy.h"

class HlavniOkno;
class QAction;

// A class set of worksheets as a command of the main window, "Sada pracovních listů…" in the
// surface's context menu while there is a graph, enabled for a graph the surface draws: its dialog
// (opened with the choices made last), the start vertex read as the run commands read it unless the
// starts are drawn, the set made, then the save dialogs of the sheets' PDF and, where the keys go
// apart, of the keys' PDF. Nothing is written before both are named. It runs under the main
// window's guard.
class SadaPracovnichListu {
public:
    explicit SadaPracovnichListu(HlavniOkno& okno);
    SadaPracovnichListu(const SadaPracovnichListu&) = delete;
    SadaPracovnichListu& operator=(const SadaPracovnichListu&) = delete;

    QAction* GetAkce() const { return Akce; }
    // While there is a graph the surface draws.
    bool Lze() const;

    void Vytvor();

private:
    HlavniOkno& Hlavni;
    QAction* Akce;
    VolbySady Posledni; // the dialog's choices, for its next opening
};
