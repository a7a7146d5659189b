// A step run put back into a state it had: THvezda::DijkstraObnov.

#include "graph/THvezda.h"

#include <cassert>

void THvezda::DijkstraObnov(const StavBehu& stav) {
    assert(Fronta != nullptr && !Kresli() && "a run just started, on a graph that is not drawn");
    // The start vertex that DijkstraStart queued leaves the queue; the state says what is queued.
    while (Vrcholy* v = Fronta->OdeberMin()) {
        v->SetVeFronte(false);
    }
    for (const VrcholStavu& k : stav.Konecne) {
        Vrcholy* v = NajdiVrchol(k.Cislo);
        assert(v != nullptr && "the graph is not edited during a run");
        v->SetOhodnoceni(k.Ohodnoceni);
        v->SetPredchudce(k.Predchudce);
        v->SetKonecny(true);
        Predchudci[Mista(k.Cislo)] = k.Predchudce;
    }
    // In the listing's order, of distances that never decrease: no insertion sifts, so each vertex
    // gets its place in the listing as its slot, as the listing's own refill gives it.
    for (const VrcholStavu& f : stav.Fronta) {
        Vrcholy* w = NajdiVrchol(f.Cislo);
        assert(w != nullptr && "the graph is not edited during a run");
        w->SetPredchudce(f.Predchudce);
        Fronta->Vloz(w, f.Ohodnoceni);
        w->SetVeFronte(true);
    }
    // The reports in the order of the steps, each path made from its predecessor's as in the run.
    for (const VrcholStavu& k : stav.Konecne) {
        ZapisKonecny(*NajdiVrchol(k.Cislo));
    }
    Posledni = stav.Konecne.empty() ? nullptr : NajdiVrchol(stav.Konecne.back().Cislo);
    if (Pozorovatel != nullptr) {
        Pozorovatel->PoObnoveni(*this, static_cast<std::int32_t>(stav.Konecne.size()));
    }
}
