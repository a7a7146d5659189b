// The engine's reports to the observer of a run: kept apart from the engine, which only calls them
// when an observer is attached.

#include "graph/PozorovatelBehu.h"

#include "graph/THvezda.h"

#include <algorithm>

namespace {
bool Podrobne(const THvezda& graf) {
    return graf.GetPocetVrcholu() <= PozorovatelBehu::PodrobneNejvyse;
}
} // namespace

void THvezda::OznamStart(std::int32_t start) {
    Pozorovatel->PoStartu(*this, NajdiVrchol(start), Podrobne(*this));
}

// A distance is set or lowered only by the step of the vertex that becomes its predecessor, so the
// vertices this step changed are v's neighbours that now name v as their predecessor and are not
// final yet. They are found along v's edges, which costs no more than the step itself.
void THvezda::OznamKrok(const Vrcholy& v, std::int32_t hledany, bool cil) {
    KrokBehu krok;
    krok.Konecny = &v;
    krok.Cil = cil;
    krok.Hledany = hledany;
    krok.Podrobne = Podrobne(*this);
    if (krok.Podrobne) {
        for (const Hrany* e = v.PrvniHrana(); e != nullptr; e = e->GetDalsiHrana()) {
            const Vrcholy* w = e->GetCilVrchol();
            if (!w->GetKonecny() && w->GetPredchudce() == v.GetCislo() &&
                std::find(krok.Zmenene.begin(), krok.Zmenene.end(), w) == krok.Zmenene.end()) {
                krok.Zmenene.push_back(w);
            }
        }
        krok.Fronta = Fronta->PoradiVypisu();
    }
    Pozorovatel->PoKroku(*this, krok);
}
