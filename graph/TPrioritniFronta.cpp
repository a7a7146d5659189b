// The queue of a run: each vertex told its slot, the distances kept beside the slots, and the
// queue listed into Memo2.

#include "graph/TPrioritniFronta.h"

#include "containers/Predpriprav.h"
#include "graph/Cisla.h"
#include "graph/Hrany.h"
#include "graph/Radky.h"
#include "graph/Vystup.h"

#include <cassert>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {
Vrcholy* AsVrchol(Predek* e) {
    return static_cast<Vrcholy*>(e);
}
const Vrcholy* AsVrchol(const Predek* e) {
    return static_cast<const Vrcholy*>(e);
}
} // namespace

// The queue's callbacks, once. The static ones are what the virtual callbacks do to the
// vertices; the members are the heap's callbacks by slot for the queue's own operations, which
// also keep the distances beside the slots.
struct TPrioritniFronta::Primo {
    double* Klice;
    Odlozene* Odlozeno;

    static void ProhodPozice(Predek* x, Predek* y) {
        Vrcholy* a = AsVrchol(x);
        Vrcholy* b = AsVrchol(y);
        const std::int32_t pozice = a->GetPozice();
        a->SetPozice(b->GetPozice());
        b->SetPozice(pozice);
    }
    static void UlozPozici(Predek* e, std::int32_t index) { AsVrchol(e)->SetPozice(index); }
    static bool JeMensi(const Predek* a, const Predek* b) {
        return AsVrchol(a)->GetOhodnoceni() < AsVrchol(b)->GetOhodnoceni();
    }

    bool Mensi(Predek* const* /*pole*/, std::int64_t i, std::int64_t j) const {
        return Klice[i] < Klice[j];
    }
    void Ulozeno(Predek* const* pole, std::int32_t i) const {
        UlozPozici(pole[i], i);
        Klice[i] = AsVrchol(pole[i])->GetOhodnoceni();
    }
    // The slot records are exchanged once the operation's comparisons are done (Proved): the
    // comparisons read only Klice, and the vertices' lines, each a cache miss in a large queue,
    // are then fetched all at once instead of one per level of the sift.
    void Prohozeno(Predek* const* pole, std::int64_t i, std::int64_t j) const {
        std::swap(Klice[i], Klice[j]);
        AsVrchol(pole[i])->PredpripravBeh();
        assert(Odlozeno->Pocet < Odlozeno->Dvojice.size());
        Odlozeno->Dvojice[Odlozeno->Pocet++] = {pole[i], pole[j]};
    }
    // The slot's distance will be compared soon.
    void Predpriprav(Predek* const* /*pole*/, std::int64_t k) const { ::Predpriprav(Klice + k); }
};

TPrioritniFronta::TPrioritniFronta(Vystup& vystup)
    : Vystup_(vystup), Klice(static_cast<std::size_t>(GetDelka())),
      Videno(Vrcholy::GetZmenyOhodnoceni()) {}

void TPrioritniFronta::Prohozeno(Predek* x, Predek* y) {
    Primo::ProhodPozice(x, y);
    KlicePlatne = false;
}

void TPrioritniFronta::NastavPozici(Predek* e, std::int32_t index) {
    Primo::UlozPozici(e, index);
    KlicePlatne = false;
}

bool TPrioritniFronta::JeMensi(const Predek* a, const Predek* b) const {
    return Primo::JeMensi(a, b);
}

bool TPrioritniFronta::JePrimo() const {
    return typeid(*this) == typeid(TPrioritniFronta);
}

void TPrioritniFronta::OverKlice(const Vrcholy* ohlaseny) {
    const std::uint64_t zmeny = Vrcholy::GetZmenyOhodnoceni();
    const bool jenOhlaseny =
        zmeny == Videno + 1 && ohlaseny != nullptr && Vrcholy::GetPosledniZmena() == ohlaseny;
    if (!KlicePlatne || (zmeny != Videno && !jenOhlaseny)) {
        for (std::int32_t i = 0; i < GetPocet(); ++i) {
            Klice[static_cast<std::size_t>(i)] = AsVrchol(GetPrvek(i))->GetOhodnoceni();
        }
    }
    Videno = zmeny;
    KlicePlatne = true;
}

void TPrioritniFronta::Proved() {
    for (std::size_t k = 0; k < Odlozene_.Pocet; ++k) {
        Primo::ProhodPozice(Odlozene_.Dvojice[k].first, Odlozene_.Dvojice[k].second);
    }
    Odlozene_.Pocet = 0;
}

void TPrioritniFronta::Vloz(Predek* e) {
    if (!JePrimo()) {
        L_Halda::Vloz(e);
        return;
    }
    if (Klice.size() <= static_cast<std::size_t>(GetPocet())) {
        Klice.resize(2 * Klice.size() + 1);
    }
    OverKlice(AsVrchol(e));
    VlozPodle(e, Primo{Klice.data(), &Odlozene_});
    Proved();
}

Vrcholy* TPrioritniFronta::OdeberMin() {
    if (!JePrimo()) {
        return AsVrchol(L_Halda::OdeberMin());
    }
    OverKlice(nullptr);
    Vrcholy* v = AsVrchol(OdeberMinPodle(Primo{Klice.data(), &Odlozene_}));
    Proved();
    return v;
}

void TPrioritniFronta::ProbublejNahoru(std::int32_t index) {
    if (!JePrimo()) {
        L_Halda::ProbublejNahoru(index);
        return;
    }
    const Vrcholy* v = AsVrchol(GetPrvek(index));
    OverKlice(v);
    Klice[static_cast<std::size_t>(index)] = v->GetOhodnoceni();
    ProbublejNahoruPodle(index, Primo{Klice.data(), &Odlozene_});
    Proved();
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
