// The queue of a run: each vertex told its slot, and the queue listed into Memo2.

#include "graph/TPrioritniFronta.h"

#include "graph/Cisla.h"
#include "graph/Radky.h"
#include "graph/Vystup.h"

#include <string>
#include <vector>

namespace {
Vrcholy* AsVrchol(Predek* e) { return static_cast<Vrcholy*>(e); }
const Vrcholy* AsVrchol(const Predek* e) { return static_cast<const Vrcholy*>(e); }
} // namespace

void TPrioritniFronta::Prohozeno(Predek* x, Predek* y) {
    Vrcholy* a = AsVrchol(x);
    Vrcholy* b = AsVrchol(y);
    const std::int32_t pozice = a->GetPozice();
    a->SetPozice(b->GetPozice());
    b->SetPozice(pozice);
}

void TPrioritniFronta::NastavPozici(Predek* e, std::int32_t index) {
    AsVrchol(e)->SetPozice(index);
}

bool TPrioritniFronta::JeMensi(const Predek* a, const Predek* b) const {
    return AsVrchol(a)->GetOhodnoceni() < AsVrchol(b)->GetOhodnoceni();
}

void TPrioritniFronta::Vypis() {
    TMemo& memo = Vystup_.Memo2;
    memo.Clear();
    std::vector<Vrcholy*> vybrane;
    vybrane.reserve(static_cast<std::size_t>(GetPocet()));
    while (!JePrazdna()) {
        Vrcholy* v = OdeberMin();
        vybrane.push_back(v);
        memo.Add(std::to_string(v->GetCislo()) + ": " + v->GetNazev());
        memo.Add("Dočasné ohodnocení: " + CisloText(v->GetOhodnoceni(), Vystup_.Oddelovac));
        memo.Add(CaraPanelu);
    }
    // Back in non-decreasing order: no insertion sifts, so each Pozice is the listing's place.
    for (Vrcholy* v : vybrane) {
        Vloz(v);
    }
}

std::vector<const Vrcholy*> TPrioritniFronta::PoradiVypisu() const {
    std::vector<const Vrcholy*> poradi;
    const std::vector<const Predek*> prvky = PoradiOdebirani();
    poradi.reserve(prvky.size());
    for (const Predek* e : prvky) {
        poradi.push_back(AsVrchol(e));
    }
    return poradi;
}
