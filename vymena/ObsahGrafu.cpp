// A graph as exchanged with other tools: made into a graph as by hand, and read from one.

#include "vymena/ObsahGrafu.h"

#include "graph/Hrany.h"
#include "graph/THvezda.h"
#include "graph/Vrcholy.h"

#include <algorithm>
#include <deque>
#include <tuple>

void Vytvor(THvezda& graf, const ObsahGrafu& obsah) {
    const std::int32_t prvni = graf.GetCitac();
    for (const ObsahGrafu::Vrchol& v : obsah.Vrcholy) {
        auto vrchol = std::make_unique<Vrcholy>(v.X, v.Y, v.Nazev);
        vrchol->SetAktivni(v.Aktivni);
        graf.PridejVrchol(std::move(vrchol));
    }
    for (const ObsahGrafu::Hrana& h : obsah.Hrany) {
        const auto a = prvni + static_cast<std::int32_t>(h.A);
        const auto b = prvni + static_cast<std::int32_t>(h.B);
        // The edge dialog's order: the second end first, then the halves as they were made.
        graf.Spoj(b, a, std::make_unique<Hrany>(h.Ohodnoceni),
                  std::make_unique<Hrany>(h.Ohodnoceni));
        if (!h.Aktivni) {
            // The halves just made head both lists, where ZneplatniHranu finds them.
            graf.NajdiVrchol(a)->PrvniHrana()->SetAktivni(false);
            if (a != b) {
                graf.NajdiVrchol(b)->PrvniHrana()->SetAktivni(false);
            }
        }
    }
}

std::unique_ptr<THvezda> NovyGraf(const ObsahGrafu& obsah, Vystup& vystup) {
    auto graf = std::make_unique<THvezda>(vystup);
    Vytvor(*graf, obsah);
    return graf;
}

namespace {

// The edges of a graph before they are put in order: each with its ends' positions and, for
// both lists it lies in, the edge ids of that list from its oldest half to its newest (a loop
// twice in a row).
struct HranyGrafu {
    std::vector<ObsahGrafu::Hrana> Hrany;
    std::vector<std::vector<std::size_t>> Seznamy; // per vertex position
};

HranyGrafu Sparuj(const THvezda& graf, const std::vector<std::int32_t>& cisla) {
    const auto pozice = [&cisla](std::int32_t cislo) {
        return static_cast<std::size_t>(std::lower_bound(cisla.begin(), cisla.end(), cislo) -
                                        cisla.begin());
    };
    // Every half: the vertex whose list holds it, the other end, and its place in the list,
    // newest first.
    struct Pul {
        std::size_t Vlastnik;
        std::size_t Cil;
        std::size_t Misto;
        std::size_t Poradi = 0; // among the halves of its list that lead to the same end
        const Hrany* Hrana;
    };
    std::vector<Pul> poloviny;
    std::vector<std::size_t> delky(cisla.size(), 0);
    for (std::size_t p = 0; p < cisla.size(); ++p) {
        for (const Hrany* h = graf.NajdiVrchol(cisla[p])->PrvniHrana(); h != nullptr;
             h = h->GetDalsiHrana()) {
            poloviny.push_back({p, pozice(h->GetCilVrchol()->GetCislo()), delky[p]++, 0, h});
        }
    }
    // The halves of one edge enter both lists together and leave them together, so the k-th
    // half from p to q in p's list and the k-th from q to p in q's list are one edge; the two
    // halves of a loop lie next to each other, the (2k)-th and (2k+1)-th.
    std::sort(poloviny.begin(), poloviny.end(), [](const Pul& a, const Pul& b) {
        return std::tie(a.Vlastnik, a.Cil, a.Misto) < std::tie(b.Vlastnik, b.Cil, b.Misto);
    });
    for (std::size_t i = 0; i < poloviny.size(); ++i) {
        Pul& h = poloviny[i];
        const bool dalsi =
            i > 0 && poloviny[i - 1].Vlastnik == h.Vlastnik && poloviny[i - 1].Cil == h.Cil;
        h.Poradi = dalsi ? poloviny[i - 1].Poradi + 1 : 0;
    }
    const auto klic = [](const Pul& h) {
        return std::make_tuple(std::min(h.Vlastnik, h.Cil), std::max(h.Vlastnik, h.Cil),
                               h.Vlastnik == h.Cil ? h.Poradi / 2 : h.Poradi);
    };
    std::stable_sort(poloviny.begin(), poloviny.end(),
                     [&klic](const Pul& a, const Pul& b) { return klic(a) < klic(b); });

    HranyGrafu vysledek;
    std::vector<std::vector<std::size_t>> ids(cisla.size()); // per list, newest first
    for (std::size_t p = 0; p < cisla.size(); ++p) {
        ids[p].assign(delky[p], SIZE_MAX);
    }
    for (std::size_t i = 0; i < poloviny.size();) {
        std::size_t j = i + 1;
        while (j < poloviny.size() && j < i + 2 && klic(poloviny[j]) == klic(poloviny[i])) {
            ++j;
        }
        const std::size_t id = vysledek.Hrany.size();
        bool aktivni = true;
        for (std::size_t k = i; k < j; ++k) {
            ids[poloviny[k].Vlastnik][poloviny[k].Misto] = id;
            aktivni = aktivni && poloviny[k].Hrana->GetAktivni();
        }
        // The weight of the half in the list of the end with the smaller number, as the file.
        const Pul& prvni = poloviny[i];
        vysledek.Hrany.push_back({std::get<0>(klic(prvni)), std::get<1>(klic(prvni)),
                                  prvni.Hrana->GetOhodnoceni(), aktivni});
        i = j;
    }
    vysledek.Seznamy.resize(cisla.size());
    for (std::size_t p = 0; p < cisla.size(); ++p) {
        vysledek.Seznamy[p].assign(ids[p].rbegin(), ids[p].rend());
    }
    return vysledek;
}

} // namespace

ObsahGrafu ObsahZGrafu(const THvezda& graf) {
    ObsahGrafu obsah;
    std::vector<std::int32_t> cisla;
    graf.ProKazdyVrchol([&](const Vrcholy& v) {
        ObsahGrafu::Vrchol vrchol;
        v.GetSouradnice(vrchol.X, vrchol.Y);
        vrchol.Nazev = v.GetNazev();
        vrchol.Aktivni = v.GetAktivni();
        obsah.Vrcholy.push_back(std::move(vrchol));
        cisla.push_back(v.GetCislo());
    });

    // The edges oldest first: an edge may be made once it is the oldest edge left in both its
    // lists. Every graph built by the star's operations has such an order (its own history).
    HranyGrafu hrany = Sparuj(graf, cisla);
    std::vector<std::size_t> dalsi(cisla.size(), 0); // per list: the oldest half not yet made
    std::vector<bool> hotova(hrany.Hrany.size(), false);
    const auto pripravena = [&](std::size_t id) {
        const ObsahGrafu::Hrana& h = hrany.Hrany[id];
        const auto& a = hrany.Seznamy[h.A];
        const auto& b = hrany.Seznamy[h.B];
        if (hotova[id] || dalsi[h.A] >= a.size() || a[dalsi[h.A]] != id) {
            return false;
        }
        return h.A == h.B || // its two halves lie next to each other
               (dalsi[h.B] < b.size() && b[dalsi[h.B]] == id);
    };
    std::deque<std::size_t> fronta;
    for (std::size_t p = 0; p < cisla.size(); ++p) {
        if (!hrany.Seznamy[p].empty()) {
            fronta.push_back(hrany.Seznamy[p].front());
        }
    }
    const auto posun = [&](std::size_t p, std::size_t id) {
        while (dalsi[p] < hrany.Seznamy[p].size() && hrany.Seznamy[p][dalsi[p]] == id) {
            ++dalsi[p];
        }
        if (dalsi[p] < hrany.Seznamy[p].size()) {
            fronta.push_back(hrany.Seznamy[p][dalsi[p]]);
        }
    };
    while (!fronta.empty()) {
        const std::size_t id = fronta.front();
        fronta.pop_front();
        if (!pripravena(id)) {
            continue;
        }
        hotova[id] = true;
        obsah.Hrany.push_back(hrany.Hrany[id]);
        posun(hrany.Hrany[id].A, id);
        if (hrany.Hrany[id].B != hrany.Hrany[id].A) {
            posun(hrany.Hrany[id].B, id);
        }
    }
    // Lists that no history explains (never made by the star's operations) keep their edges.
    for (std::size_t id = 0; id < hrany.Hrany.size(); ++id) {
        if (!hotova[id]) {
            obsah.Hrany.push_back(hrany.Hrany[id]);
        }
    }
    return obsah;
}
