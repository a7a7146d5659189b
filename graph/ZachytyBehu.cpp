// The saved states of a step run: the final vertex of every step and the queue now and then.

#include "graph/ZachytyBehu.h"

#include "graph/THvezda.h"

#include <algorithm>

// Records a step run in two densities: the final vertex of each step in Konecne, and a copy of the
// whole queue in Zachyty once the queue lengths added up in Prace reach Mez. Pred joins a copy
// with the part of Konecne up to the same step, so Zkrat has to shorten both together. Emptying
// also restores Mez, which Prorid doubles, and lifts Neplatne, so that recording can begin again
// at step 1.
void ZachytyBehu::Vyprazdni() {
    Konecne.clear();
    Zachyty.clear();
    Prace = 0;
    Ulozeno = 0;
    Mez = MeziNaZacatku;
    Neplatne = false;
}

void ZachytyBehu::PoKroku(const THvezda& graf, const Vrcholy& konecny, std::size_t krok) {
    if (Neplatne || krok <= Konecne.size()) {
        return;
    }
    if (krok > Konecne.size() + 1) {
        Vyprazdni();
        // Set after Vyprazdni, which clears it.
        Neplatne = true;
        return;
    }
    Konecne.push_back({konecny.GetCislo(), konecny.GetOhodnoceni(), konecny.GetPredchudce()});
    const TPrioritniFronta* fronta = graf.GetFronta();
    if (fronta == nullptr) {
        return;
    }
    Prace += static_cast<std::size_t>(fronta->GetPocet());
    if (Prace < Mez || fronta->JePrazdna()) {
        return;
    }
    Prace = 0;
    Zachyt zachyt{krok, {}};
    const std::vector<const Vrcholy*> poradi = fronta->PoradiVypisu();
    zachyt.Fronta.reserve(poradi.size());
    for (const Vrcholy* v : poradi) {
        zachyt.Fronta.push_back({v->GetCislo(), v->GetOhodnoceni(), v->GetPredchudce()});
    }
    Ulozeno += zachyt.Fronta.size();
    Zachyty.push_back(std::move(zachyt));
    if (Ulozeno > Nejvice) {
        Prorid();
    }
}

// Every other state goes, the latest kept, and the next ones come half as often.
void ZachytyBehu::Prorid() {
    std::vector<Zachyt> zbyle;
    Ulozeno = 0;
    // Starting by parity keeps the last index: of five states 0, 2, 4 stay, of six 1, 3, 5.
    for (std::size_t i = Zachyty.size() % 2 == 0 ? 1 : 0; i < Zachyty.size(); i += 2) {
        Ulozeno += Zachyty[i].Fronta.size();
        zbyle.push_back(std::move(Zachyty[i]));
    }
    Zachyty = std::move(zbyle);
    Mez *= 2;
}

void ZachytyBehu::Zkrat(std::size_t kroku) {
    if (kroku >= Konecne.size()) {
        return;
    }
    Konecne.resize(kroku);
    while (!Zachyty.empty() && Zachyty.back().Krok > kroku) {
        Ulozeno -= Zachyty.back().Fronta.size();
        Zachyty.pop_back();
    }
    Prace = 0;
}

std::optional<std::pair<std::size_t, StavBehu>> ZachytyBehu::Pred(std::size_t krok) const {
    // Finds the first state at or after krok; the one before it is strictly earlier. With states
    // after steps 10 and 20, krok 20 gives 10.
    const auto za = std::lower_bound(Zachyty.begin(), Zachyty.end(), krok,
                                     [](const Zachyt& z, std::size_t k) { return z.Krok < k; });
    if (za == Zachyty.begin()) {
        return std::nullopt;
    }
    const Zachyt& z = *(za - 1);
    return std::pair(z.Krok, StavBehu{std::span(Konecne.data(), z.Krok), z.Fronta});
}
