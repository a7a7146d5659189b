// The graph's numbering, its notices from the star, and invalidating and activating by number.

#include "graph/THvezda.h"

#include <limits>
#include <unordered_set>

THvezda::~THvezda() = default;

Vrcholy* THvezda::NajdiVeStromu(std::int32_t cislo) const {
    return NajdiCislo(GetStrom(), cislo);
}

// Numbers spread far apart, by the star's own insertion of a large number or by the counter moved
// up, would make the index far larger than the graph: the searches are then left to the tree.
bool THvezda::IndexJeMaly() const {
    return Citac <= 8 * (std::int64_t{GetPocetVrcholu()} + 1024);
}

void THvezda::ObnovIndex() {
    if (IndexPlatny() || !IndexJeMaly()) {
        return;
    }
    std::vector<Vrcholy*> index(static_cast<std::size_t>(Citac), nullptr);
    bool vsechny = true;
    ProKazdyVrchol([&index, &vsechny](Vrcholy& v) {
        if (v.GetCislo() < 0 || static_cast<std::size_t>(v.GetCislo()) >= index.size()) {
            vsechny = false; // a number the star let in behind the graph's back
        } else {
            index[static_cast<std::size_t>(v.GetCislo())] = &v;
        }
    });
    if (vsechny) {
        PodleCisla = std::move(index);
        ZmenyVIndexu = GetZmenyVrcholu();
    }
}

void THvezda::PridejVrchol(std::unique_ptr<Vrcholy> vertex) {
    if (Citac == std::numeric_limits<std::int32_t>::max()) {
        return; // no number left to give: destroyed here
    }
    const bool platny = IndexPlatny();
    // Citac lies above every number, so the new vertex goes right of the tree's rightmost one: the
    // vertex numbered Citac - 1, where it exists and the index can say so at once.
    Vrcholy* posledni = platny && Citac > 0 && static_cast<std::size_t>(Citac) <= PodleCisla.size()
                            ? PodleCisla[static_cast<std::size_t>(Citac) - 1]
                            : nullptr;
    Vrcholy* v = vertex.get();
    vertex->SetCislo(Citac);
    ++Citac;
    const void* key = vertex->GetKlic();
    VlozVrcholZaPosledni(key, std::move(vertex), posledni);
    // Inserted, and nothing else changed on the way: the index takes it, unless it would grow far
    // beyond the graph (it then no longer holds).
    if (platny && GetZmenyVrcholu() == ZmenyVIndexu + 1 && IndexJeMaly()) {
        if (PodleCisla.size() + 1 == static_cast<std::size_t>(Citac)) {
            PodleCisla.push_back(v); // the usual case: the next number after the last
        } else {
            PodleCisla.resize(static_cast<std::size_t>(Citac), nullptr);
            PodleCisla[static_cast<std::size_t>(v->GetCislo())] = v;
        }
        ZmenyVIndexu = GetZmenyVrcholu();
    }
}

void THvezda::OdeberVrchol(std::int32_t cislo) {
    Vrcholy* v = NajdiVrchol(cislo);
    if (v == nullptr) {
        return;
    }
    const bool platny = IndexPlatny();
    OdeberNalezenyVrchol(v);
    if (platny && GetZmenyVrcholu() == ZmenyVIndexu + 1) {
        PodleCisla[static_cast<std::size_t>(cislo)] = nullptr;
        ZmenyVIndexu = GetZmenyVrcholu();
    }
}

bool THvezda::PredVlozenimVrcholu(const PrvotniPrvek& vertex) {
    ZrusFrontu();
    const std::int32_t cislo = static_cast<const Vrcholy&>(vertex).GetCislo();
    return cislo >= 0 && cislo < std::numeric_limits<std::int32_t>::max();
}

void THvezda::PoVlozeniVrcholu(const PrvotniPrvek& vertex) {
    const std::int32_t cislo = static_cast<const Vrcholy&>(vertex).GetCislo();
    if (cislo >= Citac) {
        Citac = cislo + 1; // numbers are still never handed out twice
    }
}

void THvezda::PredOdebranimVrcholu(const PrvotniPrvek& vertex) {
    ZrusFrontu();
    if (&vertex == Posledni) {
        Posledni = nullptr;
    }
}

void THvezda::PredZmenouSpoju(const PrvotniPrvek& /*a*/, const PrvotniPrvek& /*b*/) {
    ZrusFrontu();
}

// Sets the flag of the first half in a's list that refers to b, then of the first half in b's
// list that refers to a: both halves of the newest a-b edge.
void THvezda::NastavHranu(std::int32_t a, std::int32_t b, bool aktivni) {
    auto nastavPrvni = [aktivni](const Vrcholy* od, std::int32_t k) {
        for (Hrany* h = od->PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
            if (h->GetCilVrchol()->GetCislo() == k) {
                h->SetAktivni(aktivni);
                return;
            }
        }
    };
    const Vrcholy* va = NajdiVrchol(a);
    const Vrcholy* vb = NajdiVrchol(b);
    if (va != nullptr) {
        nastavPrvni(va, b);
    }
    if (vb != nullptr) {
        nastavPrvni(vb, a);
    }
}

void THvezda::ZneplatniHranu(std::int32_t a, std::int32_t b) {
    NastavHranu(a, b, false);
}

void THvezda::AktivujHranu(std::int32_t a, std::int32_t b) {
    NastavHranu(a, b, true);
}

// The edge operation for every half of n's list, without its searches: the first half in n's
// list that refers to a neighbour, and the first half in that neighbour's list that refers back to
// n, are both halves of the newest edge between them. So each neighbour counts once, at its first
// half in n's list, and its own list is scanned once up to the half back; for a self-loop that is
// the same first half. Repeating the operation for a neighbour's later halves would change nothing.
void THvezda::NastavVrchol(std::int32_t n, bool aktivni) {
    Vrcholy* v = NajdiVrchol(n);
    if (v == nullptr) {
        return;
    }
    std::unordered_set<const Vrcholy*> sousede;
    sousede.reserve(static_cast<std::size_t>(v->GetSeznam()->GetPocet()));
    for (Hrany* h = v->PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
        const Vrcholy* w = h->GetCilVrchol();
        if (!sousede.insert(w).second) {
            continue;
        }
        h->SetAktivni(aktivni);
        Hrany* zpet = w->PrvniHrana();
        while (zpet != nullptr && zpet->GetCilVrchol() != v) {
            zpet = zpet->GetDalsiHrana();
        }
        if (zpet != nullptr) {
            zpet->SetAktivni(aktivni);
        }
    }
    v->SetAktivni(aktivni);
}

void THvezda::ZneplatniVrchol(std::int32_t n) {
    NastavVrchol(n, false);
}

void THvezda::AktivujVrchol(std::int32_t n) {
    NastavVrchol(n, true);
}
