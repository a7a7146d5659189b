#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

class HlavniOkno;
class QWidget;
class ZaznamBehu;

// Going through the run that the step table records, and playing it at a pace. Any step of the
// record is shown in the main window as the step run from the run's start shows it after that
// many steps: the panes, the drawing and the buttons, the step run then in progress, so that ">>"
// goes on from there. It is made so through the window's own "Po Krocích" and ">>" (HlavniOkno::
// Krokuj, DalsiKrok): the engine is deterministic, so a replay gives exactly what the run gave.
// On a graph too large to be drawn the replay starts from the latest state the record saved
// before the step (THvezda::DijkstraObnov), so that going back costs a few steps, not the run.
//
// A whole run ("Celý Algoritmus") or a search ("Nejkratší cesta k") is shown as the step run from
// its start: the first time, that step run is replayed as far as the run went, so that the
// record's rows are the step run's (they differ where the two take equal vertices in another
// order; the table says so). Rows after the shown one stay: a step made from there ("Po Krocích"
// and ">>" are deterministic) comes out as the row after it, which is kept.
//
// Play carries out ">>" at the chosen interval until the step run ends, and pauses at any other
// command of the window (HlavniOkno::Chran tells it, PredPrikazem), at a row chosen, at F8 (which
// then makes its step) and while a box is open. Where no step run is in progress, play starts one
// as "Po Krocích" does.
//
// Its operations let failures through; its keys run them under the main window's guard.
class PrehravaniBehu : public QObject {
    Q_OBJECT
public:
    // The interval's bounds and step, in milliseconds.
    static constexpr int NejkratsiInterval = 200;
    static constexpr int NejdelsiInterval = 5000;

    PrehravaniBehu(HlavniOkno& okno, ZaznamBehu& zaznam);

    // The keys of going through the run in a window: PgUp and PgDn a step back and on, as Left
    // and Right do where no edit box takes them; F7 plays and pauses.
    void NastavKlavesy(QWidget& okno);

    // Whether the record holds a run that can be shown at another step: one with rows, or a step
    // run of a graph too large for them.
    bool LzeUkazat() const;
    // Whether "Zpět o krok" can take the step run back: one in progress past its start.
    bool LzeZpet() const;

    // Shows step k of the record (0 the start, at most its last).
    void Ukaz(std::int32_t k);
    // A step back, and one on: the step after the shown one is ">>".
    void Zpet();
    void Dal();
    // "Zpět o krok": the step run back one step, the steps after it dropped from the record.
    void ZpetOKrok();

    // While a step is being put back: the views of the record wait for the end (PoObnoveni),
    // and the plain redraw that starts the replay keeps the record.
    bool Obnovuje() const { return Obnova > 0; }

    bool Prehrava() const { return Hraje; }
    void Prehraj();
    void Pozastav();
    void Prepni();
    // The interval of play in milliseconds, within the bounds; remembered.
    int GetInterval() const { return Interval; }
    void SetInterval(int milisekund);

    // Told by the main window before each command it runs under its guard: play pauses, unless
    // the command is play's own step or one run through BezPozastaveni.
    void PredPrikazem();
    // Runs prikaz under the guard as a command that leaves play alone (one that only shows).
    void BezPozastaveni(const std::function<void()>& prikaz);
    // Runs prikaz under the guard: play pauses.
    void Prikaz(const std::function<void()>& prikaz);

signals:
    // Play started or paused.
    void ZmenaPrehravani(bool hraje);
    // A step was put back; the views of the record may show it.
    void PoObnoveni();

private:
    // The one way a step is put back: the run's start through "Po Krocích", the saved state
    // before step k where there is one, then ">>" up to step k; a step run in progress short of
    // step k only makes the steps it lacks.
    void Obnov(std::int32_t k);
    // Step k: a whole run or a search becomes its step run first.
    void UkazKrok(std::int32_t k);
    void Tik();

    HlavniOkno& Hlavni;
    ZaznamBehu& Zaznam;
    QTimer* Casovac; // the main window's child "Casovac_Prehravani": active while play goes on
    int Interval;
    bool Hraje = false;
    int Obnova = 0;   // depth of the replays in progress
    int BezPauzy = 0; // depth of the commands in progress that leave play alone
};
