// The record of the latest run, filled from the engine's reports row by row.

#include "graph/ZaznamBehu.h"

#include "graph/THvezda.h"

#include <algorithm>

void ZaznamBehu::Vyprazdni() {
    // Read before Beh is cleared: emptying a record that holds no run neither raises CisloBehu nor
    // calls PoZmene.
    const bool zmena = Beh;
    Beh = false;
    Podrobny = false;
    Start = -1;
    Hledany = -1;
    Kroku = 0;
    Sloupce.clear();
    Radky.clear();
    Uvolneni.clear();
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

// Finds the column by binary search, so Sloupce must stay in ascending order of Cislo. With
// columns 1 and 4, vertex 3 gets index 1 and the columns become 1, 3, 4.
std::size_t ZaznamBehu::SloupecVrcholu(const Vrcholy& v, RadekBehu& radek) {
    const auto kde = std::lower_bound(Sloupce.begin(), Sloupce.end(), v.GetCislo(),
                                      [](const Sloupec& s, std::int32_t c) { return s.Cislo < c; });
    // The index is taken before the insertion, which invalidates kde.
    const auto s = static_cast<std::size_t>(kde - Sloupce.begin());
    if (kde == Sloupce.end() || kde->Cislo != v.GetCislo()) {
        Sloupce.insert(kde, {v.GetCislo(), v.GetNazev(), !v.GetAktivni()});
        for (RadekBehu& r : Radky) {
            r.Bunky.insert(r.Bunky.begin() + static_cast<std::ptrdiff_t>(s), BunkaBehu{});
        }
        // radek is not in Radky yet, so the loop above misses it. Its cells must match the columns
        // too, or the index returned here would point at the wrong cell.
        radek.Bunky.insert(radek.Bunky.begin() + static_cast<std::ptrdiff_t>(s), BunkaBehu{});
    }
    return s;
}

const std::vector<UvolneniHrany>& ZaznamBehu::GetUvolneni(std::size_t k) const {
    // Static, because the result is a reference and must outlive the call.
    static const std::vector<UvolneniHrany> zadne;
    return k < Uvolneni.size() ? Uvolneni[k] : zadne;
}

// Judged from the last row alone: a search still under way has vertices queued there. A run
// recorded without rows gives false, whatever its outcome.
bool ZaznamBehu::CilNedosazen() const {
    return Podrobny && Hledany >= 0 && Radky.size() > 1 && !Radky.back().Cil &&
           Radky.back().Fronta.empty();
}

void ZaznamBehu::PoStartu(const THvezda& graf, const Vrcholy* start, bool podrobne) {
    ++CisloBehu;
    Beh = true;
    Podrobny = podrobne;
    Start = start != nullptr ? start->GetCislo() : -1;
    Hledany = -1;
    Kroku = 0;
    Sloupce.clear();
    Radky.clear();
    Uvolneni.clear();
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
            // An invalidated start got no column in the loop above; the lookup adds one to radek
            // before the cell is taken.
            BunkaBehu& bunka = radek.Bunky[SloupecVrcholu(*start, radek)];
            bunka.Dosazen = true;
            bunka.Vzdalenost = start->GetOhodnoceni();
            bunka.Zmenen = true;
        }
        // Room is made before Radky grows, so that adding the list for row 0 cannot fail and leave
        // the two vectors unequal in length.
        Uvolneni.reserve(1);
        Radky.push_back(std::move(radek));
        Uvolneni.emplace_back();
    }
    Oznam();
}

void ZaznamBehu::PoKroku(const THvezda& /*graf*/, const KrokBehu& krok) {
    if (!Beh) {
        return; // a run that began before the record was attached or emptied
    }
    ++Kroku;
    Hledany = krok.Hledany;
    if (Podrobny && !Radky.empty()) {
        RadekBehu radek;
        radek.Vrchol = krok.Konecny->GetCislo();
        radek.Nazev = krok.Konecny->GetNazev();
        radek.Cil = krok.Cil;
        // A row starts as a copy of the one before, so Konecny, distances and predecessors carry
        // over; Zmenen belongs to a single step and is cleared.
        radek.Bunky = Radky.back().Bunky;
        for (BunkaBehu& bunka : radek.Bunky) {
            bunka.Zmenen = false;
        }
        // This reference holds only until the next SloupecVrcholu, which may insert a cell; the
        // cell is therefore filled before the changed vertices are looked up.
        BunkaBehu& konecna = radek.Bunky[SloupecVrcholu(*krok.Konecny, radek)];
        konecna.Konecny = true;
        konecna.Dosazen = true;
        konecna.Vzdalenost = krok.Konecny->GetOhodnoceni();
        for (const Vrcholy* w : krok.Zmenene) {
            BunkaBehu& bunka = radek.Bunky[SloupecVrcholu(*w, radek)];
            bunka.Dosazen = true;
            bunka.Vzdalenost = w->GetOhodnoceni();
            bunka.Predchudce = w->GetPredchudce();
            bunka.Zmenen = true;
        }
        for (const Vrcholy* w : krok.Fronta) {
            radek.Fronta.push_back(w->GetCislo());
        }
        // Copied before Radky grows, since the copy may throw.
        std::vector<UvolneniHrany> uvolneni = krok.Uvolneni;
        Uvolneni.reserve(Radky.size() + 1); // so that the two stay side by side
        Radky.push_back(std::move(radek));
        Uvolneni.push_back(std::move(uvolneni));
    }
    Oznam();
}
