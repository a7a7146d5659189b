// The writer's walk over the graph: the vertices in the file's order with their renumbering, and
// their halves gathered a block at a time.

#include "graph/PoradiSouboru.h"

#include "containers/Predpriprav.h"
#include "graph/THvezda.h"

PoradiSouboru::PoradiSouboru(const THvezda& graf) {
    const auto vrcholu = static_cast<std::size_t>(graf.GetPocetVrcholu());
    const auto citac = static_cast<std::size_t>(graf.GetCitac());
    PodleSouboru.reserve(vrcholu);
    if (citac == vrcholu) {
        Prevod_ = Prevod::Stejne;
    } else if (citac <= 2 * vrcholu + 1024) {
        // Few gaps: a table by graph number costs at most twice the vertices, and saves a search
        // per edge line.
        Prevod_ = Prevod::Tabulkou;
        Cisla.assign(citac, -1);
    } else {
        Prevod_ = Prevod::Hledanim;
        Cisla.reserve(vrcholu);
    }
    graf.ProKazdyVrchol([this](const Vrcholy& v) {
        if (Prevod_ == Prevod::Tabulkou) {
            Cisla[static_cast<std::size_t>(v.GetCislo())] =
                static_cast<std::int32_t>(PodleSouboru.size());
        } else if (Prevod_ == Prevod::Hledanim) {
            Cisla.push_back(v.GetCislo());
        }
        PodleSouboru.push_back(&v);
        Polovin += v.GetSeznam()->GetPocet();
    });
}

namespace {
// The vertices of a block.
constexpr std::size_t Vrcholu = 4096;
} // namespace

std::span<const PolovinyVPoradi::Polovina> PolovinyVPoradi::Dalsiho() {
    if (Dalsi == OdBloku + Konce.size()) { // the block is used up, or none is gathered yet
        OdBloku = Dalsi;
        Sber(OdBloku, std::min(Vrcholy_.size(), OdBloku + Vrcholu));
    }
    const std::size_t i = Dalsi++ - OdBloku;
    return {Vsechny.data() + Zacatky[i], Vsechny.data() + Konce[i]};
}

// In a large graph the halves and their targets lie all over memory, and a walk along one list
// waits for each half, and for each target's number, in turn. So sixteen lists are walked at once,
// one half of each in turn, each next half and each target fetched ahead as soon as its address
// is known, and the targets' numbers are read only once all the halves are in: the misses overlap.
void PolovinyVPoradi::Sber(std::size_t od, std::size_t po) {
    const std::vector<const Vrcholy*>& vrcholy = Vrcholy_;
    Zacatky.clear();
    std::size_t celkem = 0;
    for (std::size_t i = od; i < po; ++i) {
        Zacatky.push_back(celkem);
        celkem += static_cast<std::size_t>(vrcholy[i]->GetSeznam()->GetPocet());
    }
    Zacatky.push_back(celkem);
    Konce.assign(Zacatky.begin() + 1, Zacatky.end());
    Cile.resize(celkem);
    Vsechny.resize(celkem);

    // A walk along one list, writing into that vertex's part of the arrays. Every half is
    // counted in its list's Pocet, so no walk runs past its part.
    struct Prochazka {
        const Hrany* h;
        std::size_t vrchol; // counted from od
        std::size_t kam;
    };
    std::size_t dalsi = od;
    const auto zacni = [&](Prochazka& p) {
        for (; dalsi < po; ++dalsi) {
            const std::size_t i = dalsi - od;
            p = {vrcholy[dalsi]->PrvniHrana(), i, Zacatky[i]};
            if (p.h != nullptr && p.kam < Zacatky[i + 1]) {
                Predpriprav(p.h);
                ++dalsi;
                return true;
            }
            Konce[i] = Zacatky[i];
        }
        return false;
    };
    constexpr std::size_t Soubezne = 16;
    Prochazka prochazky[Soubezne];
    std::size_t zive = 0;
    while (zive < Soubezne && zacni(prochazky[zive])) {
        ++zive;
    }
    while (zive > 0) {
        for (std::size_t k = 0; k < zive;) {
            Prochazka& p = prochazky[k];
            const Vrcholy* cil = p.h->GetCilVrchol();
            cil->PredpripravSeznam(); // the number lies on the same line
            Cile[p.kam] = cil;
            Vsechny[p.kam].vaha = p.h->GetOhodnoceni();
            ++p.kam;
            p.h = p.h->GetDalsiHrana();
            if (p.h != nullptr && p.kam < Zacatky[p.vrchol + 1]) {
                Predpriprav(p.h);
                ++k;
                continue;
            }
            Konce[p.vrchol] = p.kam;
            if (!zacni(p)) {
                p = prochazky[--zive]; // this slot goes on with the last walk
            }
        }
    }
    for (std::size_t i = 0; i + 1 < Zacatky.size(); ++i) {
        for (std::size_t k = Zacatky[i]; k < Konce[i]; ++k) {
            Vsechny[k].cil = Cile[k]->GetCislo();
        }
    }
}
