// The dynamic star: vertices into and out of the tree, connections made and removed in pairs.

#include "containers/AbstractDynStar.h"

#include "containers/Predpriprav.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

namespace {

// The vertices in the order the tree destroys them (BinStrom::ZrusPodstrom): left subtree, right
// subtree, node.
std::vector<Vrchol*> PoradiNiceni(const BinStrom& strom) {
    std::vector<Vrchol*> poradi;
    poradi.reserve(static_cast<std::size_t>(strom.GetPocet()));
    const auto prvni = [](Vrchol* v) { // the first of v's subtree
        while (v->GetLevy() != nullptr || v->GetPravy() != nullptr) {
            v = v->GetLevy() != nullptr ? v->GetLevy() : v->GetPravy();
        }
        return v;
    };
    for (Vrchol* v = strom.GetKoren() != nullptr ? prvni(strom.GetKoren()) : nullptr;
         v != nullptr;) {
        poradi.push_back(v);
        Vrchol* otec = v->GetOtec();
        v = otec != nullptr && otec->GetLevy() == v && otec->GetPravy() != nullptr
                ? prvni(otec->GetPravy())
                : otec;
    }
    return poradi;
}

// Walks ahead of the destruction through the tables of the vertices still to come, a few tables
// at a time and one half of each in turn, fetching each next half: a large star's halves lie where
// its edges were made, so the destruction would otherwise wait for memory at nearly every half.
// It only reads links, and only in tables whose vertex is not destroyed yet.
class CteniPredem {
public:
    explicit CteniPredem(const std::vector<Vrchol*>& poradi) : Poradi(poradi) {}

    // Before the vertex at index i goes: no walk stays in its table, and none enters a table
    // before it.
    void PredNicenim(std::size_t i) {
        for (std::size_t k = 0; k < Rozpracovanych;) {
            if (Tabulky[k].Vrchol <= i) {
                Tabulky[k] = Tabulky[--Rozpracovanych];
            } else {
                ++k;
            }
        }
        Dalsi = std::max(Dalsi, i + 1);
    }

    void Krok() {
        while (Rozpracovanych < Naraz && Dalsi < Poradi.size()) {
            const PrvekLS* hlava =
                static_cast<const PrvotniPrvek*>(Poradi[Dalsi])->GetSeznam()->GetPrvni();
            if (hlava != nullptr) {
                Predpriprav(hlava);
                Tabulky[Rozpracovanych++] = {hlava, Dalsi};
            }
            ++Dalsi;
        }
        if (Rozpracovanych == 0) {
            return;
        }
        if (Kolo >= Rozpracovanych) {
            Kolo = 0;
        }
        Rozpracovana& t = Tabulky[Kolo];
        if (const PrvekLS* dalsi = t.Prvek->GetDalsi()) {
            Predpriprav(dalsi);
            t.Prvek = dalsi;
            ++Kolo;
        } else {
            t = Tabulky[--Rozpracovanych];
        }
    }

private:
    static constexpr std::size_t Naraz = 16;
    struct Rozpracovana {
        const PrvekLS* Prvek;
        std::size_t Vrchol; // its index in Poradi
    };
    const std::vector<Vrchol*>& Poradi;
    Rozpracovana Tabulky[Naraz] = {};
    std::size_t Rozpracovanych = 0;
    std::size_t Dalsi = 0; // the next vertex whose table a walk enters
    std::size_t Kolo = 0;
};

} // namespace

// The tree's own destruction, in its order, with the halves read ahead; when there is no memory
// for the order, the tree destroys them itself, without the reading ahead.
Hvezda::~Hvezda() {
    std::vector<Vrchol*> poradi;
    try {
        poradi = PoradiNiceni(Strom);
    } catch (const std::bad_alloc&) {
        return;
    }
    CteniPredem predem(poradi);
    for (std::size_t i = 0; i < poradi.size(); ++i) {
        predem.PredNicenim(i);
        const std::int32_t polovin = static_cast<PrvotniPrvek*>(poradi[i])->GetSeznam()->GetPocet();
        for (std::int32_t k = 0; k <= polovin; ++k) {
            predem.Krok();
        }
        delete poradi[i];
    }
    Strom.SetKoren(nullptr);
    Strom.SetPocet(0);
}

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
