#pragma once

#include "graph/ZaznamBehu.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Practice on a step run: before a step the student says what it will do (which vertex becomes
// final, and the new "vzdálenost / předchůdce" of every neighbour that changes), and the answer is
// checked against the record of the run once the step is made. Numbers are compared and written
// as the panes write them, with the decimal separator oddelovac.

// The value of a vertex's cell, as the student writes it.
struct HodnotaBunky {
    double Vzdalenost = 0.0;
    std::int32_t Predchudce = -1;

    bool operator==(const HodnotaBunky&) const = default;
};

// A cell as typed: "7 / 2" or "2,5/0", the distance in the edit boxes' real number grammar
// (CtiRealneCislo), then "/", then the predecessor in their whole number grammar (CtiCeleCislo),
// spaces around either allowed. A cell of spaces only is empty: no change. Chyba for anything else.
struct CteniBunky {
    bool Chyba = false;
    std::optional<HodnotaBunky> Hodnota; // none for an empty cell
};
CteniBunky CtiBunku(const std::string& text, const std::string& oddelovac);

// What the student said of one step.
struct OdpovedKroku {
    std::optional<std::int32_t> Vrchol; // the vertex to become final; none when none was chosen
    // The cells filled in: vertex number and value; a vertex not named is left empty: no change.
    std::vector<std::pair<std::int32_t, HodnotaBunky>> Bunky;
};

// The verdict on one cell that counts: one the step changed, or one the student filled in.
struct VerdiktBunky {
    std::int32_t Vrchol = -1;
    std::optional<HodnotaBunky> Napsano; // none: left empty
    BunkaBehu Spravne;                   // the cell after the step
    bool Zmenena = false;                // the step set or lowered it
    bool Dobre = false;
    // For a wrong cell: the right value and the sentences of the edges that explain it.
    std::string Veta;
};

// The verdict on a step's answer.
struct VerdiktKroku {
    std::size_t Krok = 0;
    std::int32_t Konecny = -1; // the vertex the step made final
    std::optional<std::int32_t> Zvoleny;
    // Right when the chosen vertex had the least distance in the queue, also where the queue gave
    // out another one of the same distance first.
    bool VrcholDobre = false;
    // What the choice was: why the vertex made final is the one, where another was chosen or the
    // queue's order decided a tie (VetaRemizy).
    std::vector<std::string> VetyVrcholu;
    std::vector<VerdiktBunky> Bunky; // in the order of the record's columns
    bool Konec = false;              // the step emptied the queue: the run ended with it

    std::size_t DobrychBunek() const;
    // The vertex and every cell right.
    bool Dobre() const;
};

// Checks odpoved against row k of the record (1 for the first step); nullopt for a row the record
// does not hold, for row 0, and for a record without rows.
std::optional<VerdiktKroku> Zkontroluj(const ZaznamBehu& zaznam, std::size_t k,
                                       const OdpovedKroku& odpoved, const std::string& oddelovac);

// The lines that tell a verdict: the step and the vertex, the count of cells, then every wrong
// cell's sentence.
std::vector<std::string> TextVerdiktu(const VerdiktKroku& verdikt);

// The running score of one practice: the first answer to each step counts, a later one to the
// same step (after "Zpět o krok") is checked but leaves the score as it was.
class SkoreProcvicovani {
public:
    // Counts the verdict where it is the first one of its step; true when it did.
    bool Zapis(const VerdiktKroku& verdikt);
    void Vyprazdni() { Prvni.clear(); }

    std::size_t Kroku() const { return Prvni.size(); }
    std::size_t DobrychKroku() const;
    std::size_t Bunek() const;
    std::size_t DobrychBunek() const;
    // "Správně napoprvé: 2 z 3 kroků, 5 z 7 buněk".
    std::string Text() const;
    // The whole practice as text to copy: the score, then a line for each step answered, in the
    // order of the steps, with its wrong cells' sentences; every line ended by a line feed.
    std::string Shrnuti() const;

private:
    std::map<std::size_t, VerdiktKroku> Prvni; // by step
};
