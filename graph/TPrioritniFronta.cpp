// The queue of a run: each vertex told its slot, and the queue listed into Memo2.

#include "graph/TPrioritniFronta.h"

#include "graph/Cisla.h"
#include "graph/Hrany.h"
#include "graph/Radky.h"
#include "graph/Vystup.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace {
Vrcholy* AsVrchol(Predek* e) {
    return static_cast<Vrcholy*>(e);
}
const Vrcholy* AsVrchol(const Predek* e) {
    return static_cast<const Vrcholy*>(e);
}
} // namespace

// The queue's callbacks, once: the virtual ones call them, and so does the heap's algorithm
// where the queue's type is known.
struct TPrioritniFronta::Primo {
    static void Prohozeno(Predek* x, Predek* y) {
        Vrcholy* a = AsVrchol(x);
        Vrcholy* b = AsVrchol(y);
        const std::int32_t pozice = a->GetPozice();
        a->SetPozice(b->GetPozice());
        b->SetPozice(pozice);
    }
    static void NastavPozici(Predek* e, std::int32_t index) { AsVrchol(e)->SetPozice(index); }
    static bool JeMensi(const Predek* a, const Predek* b) {
        return AsVrchol(a)->GetOhodnoceni() < AsVrchol(b)->GetOhodnoceni();
    }
    static void Predpriprav(const Predek* e) { AsVrchol(e)->PredpripravBeh(); }
};

void TPrioritniFronta::Prohozeno(Predek* x, Predek* y) {
    Primo::Prohozeno(x, y);
}

void TPrioritniFronta::NastavPozici(Predek* e, std::int32_t index) {
    Primo::NastavPozici(e, index);
}

bool TPrioritniFronta::JeMensi(const Predek* a, const Predek* b) const {
    return Primo::JeMensi(a, b);
}

bool TPrioritniFronta::JePrimo() const {
    return typeid(*this) == typeid(TPrioritniFronta);
}

void TPrioritniFronta::Vloz(Predek* e) {
    if (JePrimo()) {
        VlozPodle(e, Primo{});
    } else {
        L_Halda::Vloz(e);
    }
}

Vrcholy* TPrioritniFronta::OdeberMin() {
    return AsVrchol(JePrimo() ? OdeberMinPodle(Primo{}) : L_Halda::OdeberMin());
}

void TPrioritniFronta::ProbublejNahoru(std::int32_t index) {
    if (JePrimo()) {
        ProbublejNahoruPodle(index, Primo{});
    } else {
        L_Halda::ProbublejNahoru(index);
    }
}

void TPrioritniFronta::PredpripravDalsi(int kolikata) const {
    if (const Predek* dalsi = GetVrsek()) {
        AsVrchol(dalsi)->PredpripravHranu(kolikata);
    }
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
