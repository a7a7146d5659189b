#pragma once

#include "graph/PozorovatelBehu.h"
#include "graph/Vrcholy.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One cell of the table of a run: a vertex's state after a step.
struct BunkaBehu {
    bool Dosazen = false; // it has a distance: queued or final
    double Vzdalenost = NEKONECNO;
    std::int32_t Predchudce = -1; // -1 for the start vertex and for one not reached
    bool Konecny = false;         // final in this row or earlier
    bool Zmenen = false;          // the row's step set or lowered its distance

    bool operator==(const BunkaBehu&) const = default;
};

// One row of the table: row 0 after the start, row k after step k.
struct RadekBehu {
    // The vertex made final by the step; in row 0 the start vertex (-1 and "" for none).
    std::int32_t Vrchol = -1;
    std::string Nazev;
    bool Cil = false;                 // the step found the target of a search
    std::vector<BunkaBehu> Bunky;     // one per column
    std::vector<std::int32_t> Fronta; // the queue after the step, in the order it is listed

    bool operator==(const RadekBehu&) const = default;
};

// The record of the latest run on the graph it observes: the whole classic table, one column per
// active vertex in number order, one row per step. An invalidated vertex has a column once the run
// reaches it (over an edge activated on its own, or as the start): the column goes in at its place
// in every row recorded so far, not reached there. For a graph of more than
// PozorovatelBehu::PodrobneNejvyse vertices it keeps only that it is too large, the start vertex
// and the count of steps. Emptied by Vyprazdni; a new run replaces the old one.
class ZaznamBehu : public PozorovatelBehu {
public:
    struct Sloupec {
        std::int32_t Cislo;
        std::string Nazev;
        bool Zneplatneny =
            false; // the vertex is invalidated: it has a column as the run reached it

        bool operator==(const Sloupec&) const = default;
    };

    void Vyprazdni();

    // No run recorded.
    bool JePrazdny() const { return !Beh; }
    // A run was recorded, but only its start and its count of steps.
    bool JePrilisVelky() const { return Beh && !Podrobny; }
    std::int32_t GetStart() const { return Start; }
    // Steps since the start: the rows less row 0.
    std::int32_t GetPocetKroku() const { return Kroku; }
    const std::vector<Sloupec>& GetSloupce() const { return Sloupce; }
    const std::vector<RadekBehu>& GetRadky() const { return Radky; }
    // The edge halves the step of row k walked, in the order it walked them; none for row 0, for
    // the step that found its target, and for a row the record does not hold.
    const std::vector<UvolneniHrany>& GetUvolneni(std::size_t k) const;
    // Grows with every start and every emptying: a view that showed the rows of one run can tell
    // a new run from more rows of the same. A run may add columns, which a view tells by their
    // count.
    std::uint64_t GetCisloBehu() const { return CisloBehu; }
    // The target of a search (DijkstraKCili's steps), or -1 for a run without one.
    std::int32_t GetHledany() const { return Hledany; }
    // A search ended as its queue ran empty before its target was final: there is no path.
    bool CilNedosazen() const;

    // Called after every change of the record: a row added, the record emptied.
    std::function<void()> PoZmene;

    void PoStartu(const THvezda& graf, const Vrcholy* start, bool podrobne) override;
    void PoKroku(const THvezda& graf, const KrokBehu& krok) override;

private:
    // The column of v, which the run has reached. An invalidated vertex reached for the first time
    // gets one now: inserted at its place in every row so far and in radek, the row being made.
    std::size_t SloupecVrcholu(const Vrcholy& v, RadekBehu& radek);
    void Oznam();

    std::uint64_t CisloBehu = 0;
    bool Beh = false;
    bool Podrobny = false;
    std::int32_t Start = -1;
    std::int32_t Hledany = -1;
    std::int32_t Kroku = 0;
    std::vector<Sloupec> Sloupce;
    std::vector<RadekBehu> Radky;
    std::vector<std::vector<UvolneniHrany>> Uvolneni; // beside Radky, one for each row
};
