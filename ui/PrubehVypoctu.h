#pragma once

#include "graph/Procvicovani.h"
#include "graph/TabulkaBehu.h"
#include "graph/ZaznamBehu.h"

#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>

class HlavniOkno;
class OknoPrubehu;
class PrehravaniBehu;
class QAction;
class QObject;
class THvezda;

// The step table of the main window's runs: the record of the latest run on its graph, the table
// of that record (TabulkaBehu), the window "Průběh výpočtu" that shows it with "Zpět o krok",
// "Přehrát" and "Uložit CSV…", and the command that opens that window, "Průběh výpočtu…" (F9
// anywhere in the program). The record is the run's history: a row chosen in the table, or the
// keys of PrehravaniBehu in either window, show its step in the main window, and play goes through
// it at a pace. The table window opens beside the main window and keeps the place, size and zoom
// the user gives it, also for the next run of the program (Nastaveni). Its commands run under the
// main window's guard.
//
// Practice ("Procvičování" in the table window): "Zkontrolovat a >>" reads the student's answer
// (a bad cell gets the format error box of an edit box, and no step is made), makes the step as
// ">>" makes it, checks the answer against the record's row of that step (graph/Procvicovani.h)
// and keeps the score of the first answer to each step; a click on a vertex of the drawing
// surface chooses it as the vertex to become final. Switching practice on starts a new score, and
// so does a run from another start vertex.
class PrubehVypoctu {
public:
    explicit PrubehVypoctu(HlavniOkno& okno);
    // The table window goes first, with the table it shows.
    ~PrubehVypoctu();
    PrubehVypoctu(const PrubehVypoctu&) = delete;
    PrubehVypoctu& operator=(const PrubehVypoctu&) = delete;

    // A new graph: the record is emptied and records its runs from now on.
    void Sleduj(THvezda& graf);
    // The record emptied, as the plain drawing shows no run; not while a step is being put back,
    // whose replay starts with the plain drawing.
    void Zapomen();
    // Told by the main window before each command it runs under its guard: play pauses.
    void PredPrikazem();

    const ZaznamBehu& GetZaznam() const { return Zaznam; }
    // The table window, nullptr until it is first shown.
    OknoPrubehu* GetOkno() const { return Prubeh; }
    // "Průběh výpočtu…", for the surface's context menu.
    QAction* GetAkce() const { return Akce; }

    // Going through the record and play.
    PrehravaniBehu& GetPrehravani() const { return *Prehravani; }

    // "Průběh výpočtu…": the table window shown and brought up to date; from the table window
    // itself, back to the main window.
    void Ukaz();
    // The step run again from its own start vertex to one step fewer than the step shown, through
    // the steps of "Po Krocích" and ">>": the engine is deterministic, so the panes, the drawing
    // and the next ">>" are what they were after that step; the record's later rows go.
    void ZpetOKrok();
    // "Uložit CSV…": the table as the CSV file.
    void UlozCsv();
    // "Zkontrolovat a >>".
    void Zkontroluj();

private:
    // The table window follows the record, "Zpět o krok" the run.
    void Obnov();
    // A step run is in progress and has made at least one step.
    bool LzeZpet() const;
    // Puts the new table window where the user left it, or else beside the main window where the
    // screen leaves room (UmisteniOkna), as wide as the table needs.
    void Umisti();
    // A row chosen in the table: shown once the event that chose it is done, the latest choice of
    // several.
    void Vyber(std::int32_t k);

    HlavniOkno& Hlavni;
    ZaznamBehu Zaznam;
    TabulkaBehu Tabulka;
    std::unique_ptr<PrehravaniBehu> Prehravani;
    OknoPrubehu* Prubeh = nullptr; // a window of its own, a child of the main window
    QAction* Akce;
    std::optional<std::int32_t> Vybrany; // the row chosen, until it is shown
    QRect Umisteno;                      // where the table window was put when it was made
    SkoreProcvicovani Skore;
    std::int32_t StartSkore = -1;  // the start vertex of the run the score is of
    QObject* KlikPlochy = nullptr; // passes a click on a vertex to practice
};
