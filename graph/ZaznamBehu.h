#pragma once

#include "graph/PozorovatelBehu.h"
#include "graph/Vrcholy.h"
#include "graph/ZachytyBehu.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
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

// The kinds of run a record holds.
enum class DruhBehu {
    Cely,      // the steps one after another: "Celý Algoritmus"
    Krokovani, // the window's step run: "Po Krocích" and ">>", the queue listed after each step
    Hledani    // the steps of a search for a target: "Nejkratší cesta k"
};

// The record of the latest run on the graph it observes: the whole classic table, one column per
// active vertex in number order, one row per step. An invalidated vertex has a column once the run
// reaches it (over an edge activated on its own, or as the start): the column goes in at its place
// in every row recorded so far, not reached there. For a graph of more than
// PozorovatelBehu::PodrobneNejvyse vertices it keeps only that it is too large, the start vertex
// and the count of steps. Emptied by Vyprazdni; a new run replaces the old one.
//
// The record is the run's history, which the window can show at any of its steps: the row the
// latest report reached is the one shown (GetUkazany), normally the last. While a Drzeni lives,
// the window replays the run from its start to show an earlier row: the start keeps the rows, and
// each step that comes out as the row recorded after the shown one just moves on to it. A step
// that comes out otherwise (a step run replayed over the rows of a whole run that took equal
// vertices in another order) replaces that row and drops the rows after it; so does any step made
// from an earlier row outside a replay, which in a step run on an unedited graph never differs.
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

    // While it lives, the run that the window replays from the record's start keeps the rows.
    class Drzeni {
    public:
        explicit Drzeni(ZaznamBehu& zaznam) : Zaznam(zaznam), Predtim(zaznam.Drzi) {
            zaznam.Drzi = true;
        }
        ~Drzeni() { Zaznam.Drzi = Predtim; }
        Drzeni(const Drzeni&) = delete;
        Drzeni& operator=(const Drzeni&) = delete;

    private:
        ZaznamBehu& Zaznam;
        bool Predtim;
    };
    bool JeDrzen() const { return Drzi; }

    // No run recorded.
    bool JePrazdny() const { return !Beh; }
    // A run was recorded, but only its start and its count of steps.
    bool JePrilisVelky() const { return Beh && !Podrobny; }
    std::int32_t GetStart() const { return Start; }
    // Steps since the start: the rows less row 0; of a graph too large for rows, the most steps
    // the run has made.
    std::int32_t GetPocetKroku() const { return Kroku; }
    // The step whose row the latest report reached, which the window shows: the last one, or an
    // earlier one the window went back to.
    std::int32_t GetUkazany() const { return Ukazany; }
    // Drops the rows after the shown one, as if their steps had not been made.
    void Zkrat();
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

    // Whether the steps now made are a step run's, asked at every step; the window tells by its
    // phase. Without it every run counts as a whole run or a search.
    std::function<bool()> Krokuje;
    // The kind of run the rows are: a search while its steps look for a target, a step run once a
    // step was made while Krokuje said so, a whole run otherwise.
    DruhBehu GetDruh() const;
    // Where the rows and the run of the other kind from the same start (a whole run against a
    // step run; a search goes as a whole run does) make different vertices final: the first step
    // whose row names another vertex than the other run's step, among the recorded rows; none
    // where they agree, and for a graph too large for rows.
    std::optional<std::int32_t> JinePoradiOd() const;
    // The saved states of a step run on a graph too large to be drawn, to show its earlier steps.
    const ZachytyBehu& GetZachyty() const { return Zachyty; }

    // Called after every change of the record: a row added, the record emptied.
    std::function<void()> PoZmene;

    void PoStartu(const THvezda& graf, const Vrcholy* start, bool podrobne) override;
    void PoKroku(const THvezda& graf, const KrokBehu& krok) override;
    void PoObnoveni(const THvezda& graf, std::int32_t kroku) override;

private:
    // The column of v, which the run has reached. An invalidated vertex reached for the first time
    // gets one now: inserted at its place in every row so far and in radek, the row being made.
    std::size_t SloupecVrcholu(const Vrcholy& v, RadekBehu& radek);
    void Oznam();

    // Row k made by a step, with the edge halves it walked: kept where it is the row recorded
    // after the shown one, otherwise in its place with the rows after it dropped.
    void Zapis(RadekBehu radek, std::vector<UvolneniHrany> uvolneni);

    std::uint64_t CisloBehu = 0;
    bool Beh = false;
    bool Podrobny = false;
    bool Drzi = false;
    bool Krokovani = false; // a step was made while Krokuje said so
    std::int32_t Start = -1;
    std::int32_t Hledany = -1;
    std::int32_t Kroku = 0;
    std::int32_t Ukazany = 0;
    std::vector<Sloupec> Sloupce;
    std::vector<RadekBehu> Radky;
    std::vector<std::vector<UvolneniHrany>> Uvolneni; // beside Radky, one for each row
    // The order of a whole run and of a step run from the start, for a graph with rows.
    std::vector<std::int32_t> PoradiCele;
    std::vector<std::int32_t> PoradiKrokovani;
    ZachytyBehu Zachyty;
};
