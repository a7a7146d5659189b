// The queue of a run: each vertex told its slot, the engine's distances kept beside the slots,
// and the queue listed into Memo2.

#include "graph/TPrioritniFronta.h"

#include "containers/Predpriprav.h"
#include "graph/Cisla.h"
#include "graph/Hrany.h"
#include "graph/Radky.h"
#include "graph/Vystup.h"

#include <cassert>
#include <string>
#include <utility>
#include <vector>

namespace {
Vrcholy* AsVrchol(Predek* e) {
    return static_cast<Vrcholy*>(e);
}
const Vrcholy* AsVrchol(const Predek* e) {
    return static_cast<const Vrcholy*>(e);
}

// The notice of an exchange, to the two vertices: each takes the other's Pozice.
void ProhodPozice(Predek* x, Predek* y) {
    Vrcholy* a = AsVrchol(x);
    Vrcholy* b = AsVrchol(y);
    const std::int32_t pozice = a->GetPozice();
    a->SetPozice(b->GetPozice());
    b->SetPozice(pozice);
}
} // namespace

// The heap's callbacks by slot on the kept distances.
struct TPrioritniFronta::PodleKlicu {
    double* Klice;

    // Mensi compares two doubles and nothing else.
    static constexpr bool Usporadani = true;

    bool Mensi(Predek* const* /*pole*/, std::int64_t i, std::int64_t j) const {
        return Klice[i] < Klice[j];
    }
    void Ulozeno(Predek* const* pole, std::int32_t i) const {
        AsVrchol(pole[i])->SetPozice(i);
        Klice[i] = AsVrchol(pole[i])->GetOhodnoceni();
    }
    // Each of the two takes the other's Pozice, which was its slot: so each is told its new slot,
    // without reading either vertex first.
    void Prohozeno(Predek* const* pole, std::int64_t i, std::int64_t j) const {
        std::swap(Klice[i], Klice[j]);
        AsVrchol(pole[i])->SetPozice(static_cast<std::int32_t>(i));
        AsVrchol(pole[j])->SetPozice(static_cast<std::int32_t>(j));
    }
    // The keys of slot i's great-grandchildren, three levels down, which the sift reaches
    // after three more steps: fetched now, they are at hand by then.
    void Predem(std::int64_t i, std::int32_t pocet) const {
        if (8 * i + 7 < pocet) {
            Predpriprav(Klice + 8 * i + 7);
        }
    }
};

TPrioritniFronta::TPrioritniFronta(Vystup& vystup)
    : Vystup_(vystup), Klice(static_cast<std::size_t>(GetDelka())) {}

void TPrioritniFronta::Prohozeno(Predek* x, Predek* y) {
    ProhodPozice(x, y);
    DrziKlice = false;
}

void TPrioritniFronta::NastavPozici(Predek* e, std::int32_t index) {
    AsVrchol(e)->SetPozice(index);
    DrziKlice = false;
}

bool TPrioritniFronta::JeMensi(const Predek* a, const Predek* b) const {
    return AsVrchol(a)->GetOhodnoceni() < AsVrchol(b)->GetOhodnoceni();
}

bool TPrioritniFronta::JeNaPozici(const Vrcholy& w) const {
    const std::int32_t i = w.GetPozice();
    return i >= 0 && i < GetPocet() && GetPrvek(i) == &w;
}

void TPrioritniFronta::Vloz(Vrcholy* w, double d) {
    assert(!JeNaPozici(*w) && "a vertex is queued once");
    w->SetOhodnoceni(d);
    if (!DrziKlice) {
        L_Halda::Vloz(w);
        return;
    }
    if (Klice.size() <= static_cast<std::size_t>(GetPocet())) {
        Klice.resize(2 * Klice.size() + 1);
    }
    VlozPodle(w, PodleKlicu{Klice.data()});
}

void TPrioritniFronta::Sniz(Vrcholy* w, double d) {
    const std::int32_t i = w->GetPozice();
    assert(JeNaPozici(*w) && "a vertex is lowered where it is queued");
    assert(d <= w->GetOhodnoceni() && "a distance is only lowered");
    w->SetOhodnoceni(d);
    if (!DrziKlice) {
        L_Halda::ProbublejNahoru(i);
        return;
    }
    Klice[static_cast<std::size_t>(i)] = d;
    ProbublejNahoruPodle(i, PodleKlicu{Klice.data()});
}

void TPrioritniFronta::Vloz(Predek* e) {
    DrziKlice = false;
    L_Halda::Vloz(e);
}

void TPrioritniFronta::ProbublejNahoru(std::int32_t index) {
    DrziKlice = false;
    L_Halda::ProbublejNahoru(index);
}

Vrcholy* TPrioritniFronta::OdeberMin() {
    if (!DrziKlice) {
        return AsVrchol(L_Halda::OdeberMin());
    }
    return AsVrchol(OdeberMinPodle(PodleKlicu{Klice.data()}));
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
    // The vertices keep their distances, and the queue its way of comparing them.
    for (Vrcholy* v : vybrane) {
        Vloz(v, v->GetOhodnoceni());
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
