// The record of the latest run, filled from the engine's reports row by row.

#include "graph/ZaznamBehu.h"

#include "graph/PoradiBehu.h"
#include "graph/THvezda.h"

#include <algorithm>

void ZaznamBehu::Vyprazdni() {
    const bool zmena = Beh;
    Beh = false;
    Podrobny = false;
    Start = -1;
    Krokovani = false;
    Hledany = -1;
    Kroku = 0;
    Ukazany = 0;
    Sloupce.clear();
    Radky.clear();
    Uvolneni.clear();
    PoradiCele.clear();
    PoradiKrokovani.clear();
    Zachyty.Vyprazdni();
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

std::size_t ZaznamBehu::SloupecVrcholu(const Vrcholy& v, RadekBehu& radek) {
    const auto kde = std::lower_bound(Sloupce.begin(), Sloupce.end(), v.GetCislo(),
                                      [](const Sloupec& s, std::int32_t c) { return s.Cislo < c; });
    const auto s = static_cast<std::size_t>(kde - Sloupce.begin());
    if (kde == Sloupce.end() || kde->Cislo != v.GetCislo()) {
        Sloupce.insert(kde, {v.GetCislo(), v.GetNazev(), !v.GetAktivni()});
        for (RadekBehu& r : Radky) {
            r.Bunky.insert(r.Bunky.begin() + static_cast<std::ptrdiff_t>(s), BunkaBehu{});
        }
        radek.Bunky.insert(radek.Bunky.begin() + static_cast<std::ptrdiff_t>(s), BunkaBehu{});
    }
    return s;
}

const std::vector<UvolneniHrany>& ZaznamBehu::GetUvolneni(std::size_t k) const {
    static const std::vector<UvolneniHrany> zadne;
    return k < Uvolneni.size() ? Uvolneni[k] : zadne;
}

bool ZaznamBehu::CilNedosazen() const {
    return Podrobny && Hledany >= 0 && Radky.size() > 1 && !Radky.back().Cil &&
           Radky.back().Fronta.empty();
}

DruhBehu ZaznamBehu::GetDruh() const {
    if (Hledany >= 0) {
        return DruhBehu::Hledani;
    }
    return Krokovani ? DruhBehu::Krokovani : DruhBehu::Cely;
}

std::optional<std::int32_t> ZaznamBehu::JinePoradiOd() const {
    if (!Podrobny) {
        return std::nullopt;
    }
    const std::vector<std::int32_t>& jine =
        GetDruh() == DruhBehu::Krokovani ? PoradiCele : PoradiKrokovani;
    for (std::size_t k = 1; k < Radky.size(); ++k) {
        if (k > jine.size() || Radky[k].Vrchol != jine[k - 1]) {
            return static_cast<std::int32_t>(k);
        }
    }
    return std::nullopt;
}

void ZaznamBehu::PoStartu(const THvezda& graf, const Vrcholy* start, bool podrobne) {
    if (Drzi && Beh && podrobne == Podrobny && start != nullptr && start->GetCislo() == Start) {
        Ukazany = 0; // the same run from its start again: its rows stay
        Oznam();
        return;
    }
    ++CisloBehu;
    Beh = true;
    Podrobny = podrobne;
    Krokovani = false;
    Start = start != nullptr ? start->GetCislo() : -1;
    Hledany = -1;
    Kroku = 0;
    Ukazany = 0;
    Sloupce.clear();
    Radky.clear();
    Uvolneni.clear();
    PoradiCele.clear();
    PoradiKrokovani.clear();
    Zachyty.Vyprazdni();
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
            BunkaBehu& bunka = radek.Bunky[SloupecVrcholu(*start, radek)];
            bunka.Dosazen = true;
            bunka.Vzdalenost = start->GetOhodnoceni();
            bunka.Zmenen = true;
            PoradiCele = PoradiBehu(graf, Start, false);
            PoradiKrokovani = PoradiBehu(graf, Start, true);
        }
        Uvolneni.reserve(1);
        Radky.push_back(std::move(radek));
        Uvolneni.emplace_back();
    }
    Oznam();
}

void ZaznamBehu::PoKroku(const THvezda& graf, const KrokBehu& krok) {
    if (!Beh) {
        return; // a run that began before the record was attached or emptied
    }
    Hledany = krok.Hledany;
    const bool krokuje = Krokuje && Krokuje();
    Krokovani = Krokovani || krokuje;
    const std::int32_t k = Ukazany + 1;
    if (Podrobny && !Radky.empty()) {
        RadekBehu radek;
        radek.Vrchol = krok.Konecny->GetCislo();
        radek.Nazev = krok.Konecny->GetNazev();
        radek.Cil = krok.Cil;
        radek.Bunky = Radky[static_cast<std::size_t>(Ukazany)].Bunky;
        for (BunkaBehu& bunka : radek.Bunky) {
            bunka.Zmenen = false;
        }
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
        Zapis(std::move(radek), krok.Uvolneni);
    } else {
        Kroku = std::max(Kroku, k);
    }
    Ukazany = k;
    if (krokuje && graf.GetPocetVrcholu() > THvezda::KresliNejvyse) {
        Zachyty.PoKroku(graf, *krok.Konecny, static_cast<std::size_t>(k));
    }
    Oznam();
}

void ZaznamBehu::Zapis(RadekBehu radek, std::vector<UvolneniHrany> uvolneni) {
    const auto k = static_cast<std::size_t>(Ukazany) + 1;
    if (k < Radky.size()) {
        if (Radky[k] == radek) {
            return;
        }
        Radky.resize(k);
        Uvolneni.resize(k);
        Zachyty.Zkrat(k - 1);
        ++CisloBehu; // other rows from here on: a view shows them anew
    }
    Uvolneni.reserve(Radky.size() + 1); // so that the two stay side by side
    Radky.push_back(std::move(radek));
    Uvolneni.push_back(std::move(uvolneni));
    Kroku = static_cast<std::int32_t>(Radky.size()) - 1;
}

void ZaznamBehu::PoObnoveni(const THvezda& /*graf*/, std::int32_t kroku) {
    if (!Beh) {
        return;
    }
    Ukazany = Podrobny ? std::min(kroku, Kroku) : kroku;
    Kroku = std::max(Kroku, Ukazany);
    Oznam();
}

void ZaznamBehu::Zkrat() {
    if (!Beh || Ukazany == Kroku) {
        return;
    }
    if (Podrobny) {
        Radky.resize(static_cast<std::size_t>(Ukazany) + 1);
        Uvolneni.resize(Radky.size());
    }
    Kroku = Ukazany;
    Zachyty.Zkrat(static_cast<std::size_t>(Ukazany));
    ++CisloBehu;
    Oznam();
}
