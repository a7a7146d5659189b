#pragma once

#include "containers/AbstractDynStar.h"
#include "containers/Predpriprav.h"
#include "graph/TCanvas.h"

#include <cstdint>
#include <string>
#include <utility>

struct Vystup;
class Hrany;

// The distance of a vertex not reached yet; an ordinary number to the algorithm, shown as "X".
inline constexpr double NEKONECNO = 50000.0;

// A vertex of the graph: its number (the tree key), its place on the drawing surface, its name,
// whether it is active, and the working state of one run of the algorithm.
class Vrcholy : public PrvotniPrvek {
public:
    Vrcholy(std::int32_t x, std::int32_t y, std::string nazev);

    // -1 when the number at key is smaller than Cislo, +1 when greater, 0 when equal.
    std::int32_t Porovnej(const void* key) const override {
        return PorovnejCislo(*static_cast<const std::int32_t*>(key));
    }
    // The same for the number itself, as the graph's searches of its tree ask it.
    std::int32_t PorovnejCislo(std::int32_t cislo) const {
        return cislo == Cislo ? 0 : (Cislo < cislo ? 1 : -1);
    }
    // The address of Cislo: always shows the current number.
    const void* GetKlic() const override { return &Cislo; }

    double GetOhodnoceni() const { return Ohodnoceni; }
    // A run changes a queued vertex's distance through its queue (TPrioritniFronta::Sniz).
    void SetOhodnoceni(double value) { Ohodnoceni = value; }
    bool GetAktivni() const { return Aktivni; }
    void SetAktivni(bool value) { Aktivni = value; }
    std::int32_t GetCislo() const { return Cislo; }
    void SetCislo(std::int32_t value) { Cislo = value; }
    std::int32_t GetPredchudce() const { return Predchudce; }
    void SetPredchudce(std::int32_t value) { Predchudce = value; }
    bool GetVeFronte() const { return VeFronte; }
    void SetVeFronte(bool value) { VeFronte = value; }
    // Whether the run has taken the vertex out of its queue: its distance is then final and the
    // run never changes it again, whatever the weights. Reset when a run starts.
    bool GetKonecny() const { return Konecny; }
    void SetKonecny(bool value) { Konecny = value; }
    std::int32_t GetPozice() const { return Pozice; }
    void SetPozice(std::int32_t value) { Pozice = value; }
    // A hint that the list head (and the tree links, on the same line) will be read soon.
    void PredpripravSeznam() const { Predpriprav(GetSeznam()); }
    std::int32_t GetSirkaPopisku() const { return SirkaPopisku; }
    void SetSirkaPopisku(std::int32_t value) { SirkaPopisku = value; }
    void GetSouradnice(std::int32_t& x, std::int32_t& y) const {
        x = X;
        y = Y;
    }
    // Moves the centre; the graph is redrawn by whoever moved it.
    void SetSouradnice(std::int32_t x, std::int32_t y) {
        X = x;
        Y = y;
    }
    const std::string& GetNazev() const { return Nazev; }
    // Renames the vertex; THvezda::PrejmenujVrchol first makes sure the file can hold the name.
    void SetNazev(std::string nazev) { Nazev = std::move(nazev); }

    // The newest edge half of the vertex, or nullptr; defined in graph/Hrany.h.
    Hrany* PrvniHrana() const;
    // A hint: the half kolikata places into the list (0 the newest) is fetched ahead, when the
    // list has one there. The halves before it are read on the way, so they should be at hand.
    void PredpripravHranu(int kolikata) const;

    // Draws the vertex: its circle with the given pen width, its number and, when popisek is
    // set, its distance label on a white box that never shrinks within a run.
    void Vykresli(Vystup& vystup, TColor aktivni, TColor zneplatneny, std::int32_t sirka,
                  bool popisek);

    // Vertices come from a pool that starts each one at a cache line. The first line then holds
    // what a search reads (the vtable pointer, the tree links and Cislo) and the list head; the
    // second what a run reads of a neighbour and what the queue compares and moves (Ohodnoceni,
    // Pozice and the flags), with the rest of the run state and the coordinates.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

private:
    // On the first cache line, with the links and the list head: the star's vertex leaves room
    // for it at the end of its list (PrvotniPrvek).
    std::int32_t Cislo = 0;
    double Ohodnoceni = NEKONECNO; // the first on the second cache line
    std::int32_t Pozice = -1;
    bool VeFronte = false;
    bool Konecny = false;
    bool Aktivni = true;
    std::int32_t Predchudce = -1;
    std::int32_t SirkaPopisku = 0;
    std::int32_t X;
    std::int32_t Y;
    std::string Nazev;
};

// The vertex numbered cislo in a tree of vertices, or nullptr: the tree's search with the numbers
// compared directly, the side chosen by a select rather than a branch (for a random number it is
// a coin toss; through AVL::NajdiPodle's three-way answer the compiler branches, and a million
// searches in random order take half as long again).
inline Vrcholy* NajdiCislo(const AVL& strom, std::int32_t cislo) {
    auto* uzel = static_cast<Vrcholy*>(strom.GetKoren());
    while (uzel != nullptr && uzel->GetCislo() != cislo) {
        uzel = static_cast<Vrcholy*>(cislo < uzel->GetCislo() ? uzel->GetLevy() : uzel->GetPravy());
    }
    return uzel;
}
