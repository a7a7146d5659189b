// The dynamic star: vertices into and out of the tree, connections made and removed in pairs.

#include "containers/AbstractDynStar.h"

void Hvezda::VlozVrchol(const void* key, std::unique_ptr<PrvotniPrvek> vertex) {
    Vloz(key, std::move(vertex), false, nullptr);
}

void Hvezda::VlozVrcholZaPosledni(const void* key, std::unique_ptr<PrvotniPrvek> vertex,
                                  PrvotniPrvek* posledni) {
    Vloz(key, std::move(vertex), true, posledni);
}

void Hvezda::Vloz(const void* key, std::unique_ptr<PrvotniPrvek> vertex, bool zaPosledni,
                  PrvotniPrvek* posledni) {
    if (!PredVlozenimVrcholu(*vertex)) {
        return; // refused: destroyed here
    }
    PrvotniPrvek* vkladany = vertex.get();
    const std::int32_t pred = Strom.GetPocet();
    if (zaPosledni) {
        Strom.VlozZaPosledni(key, std::move(vertex), posledni);
    } else {
        Strom.Vloz(key, std::move(vertex));
    }
    if (Strom.GetPocet() != pred) { // the tree destroys a vertex whose key it already holds
        ++ZmenyVrcholu;
        PoVlozeniVrcholu(*vkladany);
    }
}

PrvotniPrvek* Hvezda::NajdiVrchol(const void* key) const {
    return static_cast<PrvotniPrvek*>(Strom.Najdi(key));
}

void Hvezda::Spoj(const void* keyA, const void* keyB, std::unique_ptr<DruhotnyPrvek> itemA,
                  std::unique_ptr<DruhotnyPrvek> itemB) {
    SpojVrcholy(NajdiVrchol(keyA), NajdiVrchol(keyB), std::move(itemA), std::move(itemB));
}

void Hvezda::SpojVrcholy(PrvotniPrvek* a, PrvotniPrvek* b, std::unique_ptr<DruhotnyPrvek> itemA,
                         std::unique_ptr<DruhotnyPrvek> itemB) {
    if (a == nullptr || b == nullptr) {
        return; // a connection needs both ends; the halves are destroyed here
    }
    PredZmenouSpoju(*a, *b);
    itemB->SetCil(a);
    itemA->SetCil(b);
    a->GetSeznam()->Vloz(std::move(itemA));
    b->GetSeznam()->Vloz(std::move(itemB));
    ++ZmenySpoju;
}

void Hvezda::OdeberVrchol(const void* key) {
    OdeberNalezenyVrchol(NajdiVrchol(key));
}

void Hvezda::OdeberNalezenyVrchol(PrvotniPrvek* v) {
    if (v == nullptr) {
        return;
    }
    PredOdebranimVrcholu(*v);
    TabLS* seznam = v->GetSeznam();
    while (seznam->GetPocet() > 0) {
        PrvotniPrvek* w = static_cast<DruhotnyPrvek*>(seznam->GetPrvni())->GetCil();
        seznam->Vyjmi(&w);         // the head itself, destroyed at once
        w->GetSeznam()->Vyjmi(&v); // its other half (the same list for a self-loop)
    }
    ++ZmenyVrcholu;
    Strom.Odeber(v->GetKlic()); // destroyed with its now empty table
}

void Hvezda::OdeberSpoj(const void* keyA, const void* keyB) {
    OdeberSpojVrcholu(NajdiVrchol(keyA), NajdiVrchol(keyB));
}

void Hvezda::OdeberSpojVrcholu(PrvotniPrvek* a, PrvotniPrvek* b) {
    if (a == nullptr || b == nullptr) {
        return;
    }
    PredZmenouSpoju(*a, *b);
    if (a->GetSeznam()->Vyjmi(&b) == nullptr) {
        return; // not connected
    }
    b->GetSeznam()->Vyjmi(&a);
    ++ZmenySpoju;
}

DruhotnyPrvek* Hvezda::PrvniSoused(const void* key) const {
    const PrvotniPrvek* v = NajdiVrchol(key);
    if (v == nullptr) {
        return nullptr;
    }
    return static_cast<DruhotnyPrvek*>(v->GetSeznam()->GetPrvni());
}

DruhotnyPrvek* Hvezda::DalsiSoused(const void* /*key*/, const DruhotnyPrvek* item) const {
    return static_cast<DruhotnyPrvek*>(item->GetDalsi());
}

namespace {
// Unlinks the first half in v's table that refers to cil, into poloviny; false when none does.
// \pre poloviny has room for one more (the half is never out of both the table and poloviny).
bool VyjmiPolovinu(PrvotniPrvek* v, const PrvotniPrvek* cil, VyjmutePoloviny& poloviny) {
    TabLS* seznam = v->GetSeznam();
    PrvekLS* predchozi = nullptr;
    for (PrvekLS* e = seznam->GetPrvni(); e != nullptr; predchozi = e, e = e->GetDalsi()) {
        if (static_cast<DruhotnyPrvek*>(e)->GetCil() == cil) {
            auto* polovina = static_cast<DruhotnyPrvek*>(seznam->OdeberZa(predchozi).release());
            poloviny.push_back({v, predchozi, std::unique_ptr<DruhotnyPrvek>(polovina)});
            return true;
        }
    }
    return false;
}
} // namespace

std::unique_ptr<PrvotniPrvek> Hvezda::VyjmiNalezenyVrchol(PrvotniPrvek* v,
                                                          VyjmutePoloviny& poloviny) {
    if (v == nullptr) {
        return nullptr;
    }
    // All the room first: once the first half is out, nothing may fail.
    poloviny.reserve(poloviny.size() + static_cast<std::size_t>(v->GetSeznam()->GetPocet()));
    PredOdebranimVrcholu(*v);
    for (PrvekLS* e = v->GetSeznam()->GetPrvni(); e != nullptr; e = e->GetDalsi()) {
        PrvotniPrvek* w = static_cast<DruhotnyPrvek*>(e)->GetCil();
        if (w != v) {
            VyjmiPolovinu(w, v, poloviny);
        }
    }
    ++ZmenyVrcholu;
    ++ZmenySpoju;
    return std::unique_ptr<PrvotniPrvek>(
        static_cast<PrvotniPrvek*>(Strom.Odeber(v->GetKlic()).release()));
}

void Hvezda::VratVyjmutyVrchol(std::unique_ptr<PrvotniPrvek> v, VyjmutePoloviny& poloviny) {
    // The tree left the node's links as they were when it went out; a node goes in detached.
    v->SetOtec(nullptr);
    v->SetLevy(nullptr);
    v->SetPravy(nullptr);
    v->SetVyvazeni(0);
    const std::int32_t pred = Strom.GetPocet();
    const void* key = v->GetKlic();
    Vloz(key, std::move(v), false, nullptr);
    if (Strom.GetPocet() == pred) {
        poloviny.clear(); // the vertex they refer to is gone
        return;
    }
    VratPoloviny(poloviny);
}

bool Hvezda::VyjmiSpojVrcholu(PrvotniPrvek* a, PrvotniPrvek* b, VyjmutePoloviny& poloviny) {
    if (a == nullptr || b == nullptr) {
        return false;
    }
    poloviny.reserve(poloviny.size() + 2);
    PredZmenouSpoju(*a, *b);
    if (!VyjmiPolovinu(a, b, poloviny)) {
        return false;
    }
    VyjmiPolovinu(b, a, poloviny);
    ++ZmenySpoju;
    return true;
}

void Hvezda::VratPoloviny(VyjmutePoloviny& poloviny) {
    for (auto i = poloviny.rbegin(); i != poloviny.rend(); ++i) {
        PredZmenouSpoju(*i->Majitel, *i->Polovina->GetCil());
        i->Majitel->GetSeznam()->VlozZa(i->Predchozi, std::move(i->Polovina));
    }
    if (!poloviny.empty()) {
        ++ZmenySpoju;
    }
    poloviny.clear();
}
