// The record of the latest run, filled from the engine's reports row by row.

#include "graph/ZaznamBehu.h"

#include "graph/THvezda.h"

#include <algorithm>

void ZaznamBehu::Vyprazdni() {
    const bool zmena = Beh;
    Beh = false;
    Podrobny = false;
    Start = -1;
    Kroku = 0;
    Sloupce.clear();
    Radky.clear();
    if (zmena) {
        ++CisloBehu;
        Oznam();
    }
}

void ZaznamBehu::Oznam() {
    if (PoZmene) {
        PoZmene();
    }
}

std::int32_t ZaznamBehu::SloupecVrcholu(std::int32_t n) const {
    const auto kde = std::lower_bound(Sloupce.begin(), Sloupce.end(), n,
                                      [](const Sloupec& s, std::int32_t c) { return s.Cislo < c; });
    return kde != Sloupce.end() && kde->Cislo == n
               ? static_cast<std::int32_t>(kde - Sloupce.begin())
               : -1;
}

void ZaznamBehu::PoStartu(const THvezda& graf, const Vrcholy* start, bool podrobne) {
    ++CisloBehu;
    Beh = true;
    Podrobny = podrobne;
    Start = start != nullptr ? start->GetCislo() : -1;
    Kroku = 0;
    Sloupce.clear();
    Radky.clear();
    if (Podrobny) {
        graf.ProKazdyVrchol([this](const Vrcholy& v) {
            if (v.GetAktivni()) {
                Sloupce.push_back({v.GetCislo(), v.GetNazev()});
            }
        });
        RadekBehu radek;
        radek.Bunky.resize(Sloupce.size());
        if (start != nullptr) {
            radek.Vrchol = start->GetCislo();
            radek.Nazev = start->GetNazev();
            radek.Fronta.push_back(start->GetCislo());
            const std::int32_t s = SloupecVrcholu(start->GetCislo());
            if (s >= 0) {
                BunkaBehu& bunka = radek.Bunky[static_cast<std::size_t>(s)];
                bunka.Dosazen = true;
                bunka.Vzdalenost = start->GetOhodnoceni();
                bunka.Zmenen = true;
            }
        }
        Radky.push_back(std::move(radek));
    }
    Oznam();
}

void ZaznamBehu::PoKroku(const THvezda& /*graf*/, const KrokBehu& krok) {
    if (!Beh) {
        return; // a run that began before the record was attached or emptied
    }
    ++Kroku;
    if (Podrobny && !Radky.empty()) {
        RadekBehu radek;
        radek.Vrchol = krok.Konecny->GetCislo();
        radek.Nazev = krok.Konecny->GetNazev();
        radek.Cil = krok.Cil;
        radek.Bunky = Radky.back().Bunky;
        for (BunkaBehu& bunka : radek.Bunky) {
            bunka.Zmenen = false;
        }
        const std::int32_t k = SloupecVrcholu(krok.Konecny->GetCislo());
        if (k >= 0) {
            BunkaBehu& bunka = radek.Bunky[static_cast<std::size_t>(k)];
            bunka.Konecny = true;
            bunka.Dosazen = true;
            bunka.Vzdalenost = krok.Konecny->GetOhodnoceni();
        }
        for (const Vrcholy* w : krok.Zmenene) {
            const std::int32_t s = SloupecVrcholu(w->GetCislo());
            if (s >= 0) {
                BunkaBehu& bunka = radek.Bunky[static_cast<std::size_t>(s)];
                bunka.Dosazen = true;
                bunka.Vzdalenost = w->GetOhodnoceni();
                bunka.Predchudce = w->GetPredchudce();
                bunka.Zmenen = true;
            }
        }
        for (const Vrcholy* w : krok.Fronta) {
            radek.Fronta.push_back(w->GetCislo());
        }
        Radky.push_back(std::move(radek));
    }
    Oznam();
}
