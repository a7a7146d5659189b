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

// Every half of the vertices' tables, table after table in the order of poradi and each table
// head first, read sixteen tables at a time, one half of each in turn, each next half fetched
// while the others are read: a large star's halves lie where its edges were made, so a walk of
// one table after another would wait for memory at nearly every half.
std::vector<PrvekLS*> PolovinyVPoradi(const std::vector<Vrchol*>& poradi) {
    const auto tabulka = [&poradi](std::size_t i) {
        return static_cast<PrvotniPrvek*>(poradi[i])->GetSeznam();
    };
    std::size_t celkem = 0;
    for (std::size_t i = 0; i < poradi.size(); ++i) {
        celkem += static_cast<std::size_t>(std::max(tabulka(i)->GetPocet(), 0));
    }
    std::vector<PrvekLS*> poloviny(celkem);
    constexpr std::size_t Naraz = 16;
    struct Cteni {
        PrvekLS* Prvek;
        std::size_t Kam; // where its half goes in poloviny
        std::size_t Konec;
    };
    Cteni cteni[Naraz];
    std::size_t rozpracovanych = 0;
    std::size_t dalsi = 0;
    std::size_t zacatek = 0;
    for (;;) {
        while (rozpracovanych < Naraz && dalsi < poradi.size()) {
            const TabLS* t = tabulka(dalsi++);
            const auto pocet = static_cast<std::size_t>(std::max(t->GetPocet(), 0));
            if (t->GetPrvni() != nullptr && pocet > 0) {
                Predpriprav(t->GetPrvni());
                cteni[rozpracovanych++] = {t->GetPrvni(), zacatek, zacatek + pocet};
            }
            zacatek += pocet;
        }
        if (rozpracovanych == 0) {
            return poloviny;
        }
        for (std::size_t k = 0; k < rozpracovanych;) {
            Cteni& c = cteni[k];
            poloviny[c.Kam++] = c.Prvek;
            c.Prvek = c.Prvek->GetDalsi();
            if (c.Prvek != nullptr && c.Kam < c.Konec) {
                Predpriprav(c.Prvek);
                ++k;
            } else {
                c = cteni[--rozpracovanych];
            }
        }
    }
}

} // namespace

// The tree's own destruction, in its order, with every half's place known beforehand, so that
// each is fetched ahead of its turn; when there is no memory for the two lists, the tree
// destroys them itself.
Hvezda::~Hvezda() {
    std::vector<Vrchol*> poradi;
    std::vector<PrvekLS*> poloviny;
    try {
        poradi = PoradiNiceni(Strom);
        poloviny = PolovinyVPoradi(poradi);
    } catch (const std::bad_alloc&) {
        return;
    }
    constexpr std::size_t Predem = 32;
    for (std::size_t k = 0; k < std::min(Predem, poloviny.size()); ++k) {
        Predpriprav(poloviny[k]);
    }
    std::size_t dalsi = 0; // the next half the tables destroy
    for (Vrchol* v : poradi) {
        const std::size_t polovin = static_cast<std::size_t>(
            std::max(static_cast<PrvotniPrvek*>(v)->GetSeznam()->GetPocet(), 0));
        for (std::size_t k = dalsi + Predem;
             k < std::min(dalsi + polovin + Predem, poloviny.size()); ++k) {
            Predpriprav(poloviny[k]);
        }
        dalsi += polovin;
        delete v;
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
