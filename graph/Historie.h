#pragma once

#include "graph/THvezda.h"
#include "graph/Vrcholy.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The history of the edits of one graph: every edit made through it can be taken back (Zpet)
// and done again (Znovu), step by step. A step taken back restores exactly what was before it:
// the same vertex numbers, names, coordinates and flags, every list of edge halves in the same
// order, and Citac, so that the next vertex gets the number it would have got.
//
// Each edit below makes its change on the graph exactly as the graph operation it names, and
// records it as one step, after which no step taken back can be done again. True when the graph
// changed; when nothing changed (no such vertex or edge, a flag already as asked, the same place,
// name or weight) it records nothing and gives false.
//
// A step keeps only what its edit changed: a removed vertex with its edges and their places, the
// flags that changed, an old name. Removed vertices and halves are owned by their step and
// destroyed with it. At most NejviceKroku steps are kept, the oldest dropped first.
//
// The steps point into the graph, so every change of the graph must go through its history. A
// vertex or an edge added or removed behind its back is noticed (the star's counts of changes)
// and the history starts again empty; other changes made behind its back (a flag, a place) are
// not, and would be taken back wrongly. Taking back or doing again discards the run in progress,
// as any edit does. A history is made for one graph and is not used once that graph is gone (a
// new graph, by "Nový" or "Načti", gets a new history); destroying it touches no graph, so it may
// go before or after its graph.
class HistorieUprav {
public:
    static constexpr std::size_t NejviceKroku = 1000;

    explicit HistorieUprav(THvezda& graf);
    HistorieUprav(const HistorieUprav&) = delete;
    HistorieUprav& operator=(const HistorieUprav&) = delete;
    ~HistorieUprav();

    // PridejVrchol: the vertex gets the next number. "Vytvoř vrchol 5"
    bool VytvorVrchol(std::unique_ptr<Vrcholy> vrchol);
    // OdeberVrchol(n), with all its edges. "Odeber vrchol 5"
    bool OdeberVrchol(std::int32_t n);
    // ZneplatniVrchol(n), AktivujVrchol(n). "Zneplatni vrchol 5", "Aktivuj vrchol 5"
    bool ZneplatniVrchol(std::int32_t n);
    bool AktivujVrchol(std::int32_t n);
    // Spoj(a, b, ...) with two new halves of the weight; the edge dialog's command passes its
    // second vertex first, as it calls Spoj. "Vytvoř hranu 3–8"
    bool VytvorHranu(std::int32_t a, std::int32_t b, double ohodnoceni);
    // OdeberSpoj(a, b): the newest a-b edge. "Odeber hranu 3–8"
    bool OdeberHranu(std::int32_t a, std::int32_t b);
    // ZneplatniHranu(a, b), AktivujHranu(a, b). "Zneplatni hranu 3–8", "Aktivuj hranu 3–8"
    bool ZneplatniHranu(std::int32_t a, std::int32_t b);
    bool AktivujHranu(std::int32_t a, std::int32_t b);
    // Puts vertex n at (naX, naY); taking the step back puts it at (odX, odY). A drag that has
    // moved the vertex already records its whole way once, from where it began. "Přesuň vrchol 4"
    bool PresunVrchol(std::int32_t n, std::int32_t odX, std::int32_t odY, std::int32_t naX,
                      std::int32_t naY);
    // Puts each vertex of polohy at its new centre, in their order, as one step: a layout. A
    // number that names no vertex is passed over; false when no vertex moved. "Rozmísti vrcholy"
    struct Poloha {
        std::int32_t Cislo;
        std::int32_t X;
        std::int32_t Y;
    };
    bool RozmistiVrcholy(const std::vector<Poloha>& polohy);
    // PrejmenujVrchol(n, nazev): false also for a name the file cannot hold. "Přejmenuj vrchol 3"
    bool PrejmenujVrchol(std::int32_t n, const std::string& nazev);
    // ZmenVahu(a, b, ohodnoceni): the newest a-b edge. "Změň váhu hrany 3–8"
    bool ZmenVahu(std::int32_t a, std::int32_t b, double ohodnoceni);

    // Take back the latest step still done, or do again the latest one taken back; false when
    // there is none. Nothing is lost on the way: a step taken back can be done again until a new
    // edit is recorded.
    bool Zpet();
    bool Znovu();
    bool LzeZpet() const;
    bool LzeZnovu() const;
    // What Zpet or Znovu would take back or do again, as the menu names it ("Odeber hranu 3–8",
    // the numbers of an edge in ascending order), or empty when there is nothing.
    std::string PopisZpet() const;
    std::string PopisZnovu() const;

    // Forgets every step.
    void Vymaz();

    class Krok; // one recorded step (graph/Historie.cpp)

private:
    // The star's counts of changes and Citac, as the history's own latest operation left them.
    struct Otisk {
        std::uint64_t Vrcholy = 0;
        std::uint64_t Spoje = 0;
        std::int32_t Citac = 0;
        bool operator==(const Otisk&) const = default;
    };
    Otisk OtiskGrafu() const;
    // Whether the graph is still as the history left it; if not, the history starts again.
    bool Sedi() const { return OtiskGrafu() == Posledni; }
    void Srovnej();
    // Records a step whose edit has just been made.
    void Zaznamenej(std::unique_ptr<Krok> krok);
    // An invalidation or activation, recorded with the flags it changed.
    bool PriznakyVrcholu(std::int32_t n, const char* co, void (THvezda::*uprava)(std::int32_t));
    bool PriznakyHrany(std::int32_t a, std::int32_t b, const char* co,
                       void (THvezda::*uprava)(std::int32_t, std::int32_t));

    THvezda& Graf;
    std::vector<std::unique_ptr<Krok>> Kroky; // the oldest first
    std::size_t Provedeno = 0;                // Kroky[0 .. Provedeno - 1] are done
    Otisk Posledni;
};
