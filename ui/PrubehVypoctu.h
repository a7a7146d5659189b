#pragma once

#include "graph/TabulkaBehu.h"
#include "graph/ZaznamBehu.h"

class HlavniOkno;
class OknoPrubehu;
class QAction;
class THvezda;

// The step table of the main window's runs: the record of the latest run on its graph, the table
// of that record (TabulkaBehu), the window "Průběh výpočtu" that shows it with "Zpět o krok" and
// "Uložit CSV…", and the command that opens that window, "Průběh výpočtu…" (F9 anywhere in the
// program). Its commands run under the main window's guard.
class PrubehVypoctu {
public:
    explicit PrubehVypoctu(HlavniOkno& okno);
    // The table window goes first, with the table it shows.
    ~PrubehVypoctu();
    PrubehVypoctu(const PrubehVypoctu&) = delete;
    PrubehVypoctu& operator=(const PrubehVypoctu&) = delete;

    // A new graph: the record is emptied and records its runs from now on.
    void Sleduj(THvezda& graf);
    // The record emptied, as the plain drawing shows no run.
    void Zapomen();

    const ZaznamBehu& GetZaznam() const { return Zaznam; }
    // The table window, nullptr until it is first shown.
    OknoPrubehu* GetOkno() const { return Prubeh; }
    // "Průběh výpočtu…", for the surface's context menu.
    QAction* GetAkce() const { return Akce; }

    // "Průběh výpočtu…": the table window shown and brought up to date; from the table window
    // itself, back to the main window.
    void Ukaz();
    // The step run again from its own start vertex to one step fewer, through the steps of "Po
    // Krocích" and ">>": the engine is deterministic, so the panes, the drawing, the table and
    // the next ">>" are what they were after that step.
    void ZpetOKrok();
    // "Uložit CSV…": the table as the CSV file.
    void UlozCsv();

private:
    // The table window follows the record, "Zpět o krok" the run.
    void Obnov();
    // A step run is in progress and has made at least one step.
    bool LzeZpet() const;
    // Puts the new table window beside the main window where the screen leaves room, as wide as
    // the table needs.
    void Umisti();

    HlavniOkno& Hlavni;
    ZaznamBehu Zaznam;
    TabulkaBehu Tabulka;
    OknoPrubehu* Prubeh = nullptr; // a window of its own, a child of the main window
    QAction* Akce;
};
