// The sentences that tell a recorded run step by step.

#include "graph/Vypraveni.h"

#include "graph/Cisla.h"
#include "graph/ZalomeniTextu.h"

#include <algorithm>
#include <string_view>

namespace {

// Turns the rows of a ZaznamBehu into Czech sentences without changing the record. TextVypraveni
// goes through the rows and asks VetyRadku for each one; that puts one row's sentences in order,
// taking those about the vertex from a Vypravec made for the call and those about edges from
// VetaUvolneni. Ties are worked out by NejblizsiPredKrokem, which compares the step with the row
// before it. Nothing is kept between calls, and a row index the record does not hold gives an
// empty result.
constexpr std::string_view Pomlcka = "–"; // between the two ends of an edge

// A name as a sentence shows it: cut as the table cuts a line of a heading, at NejvyseZnakuRadku
// characters with its "…", and every control character a space, so that the sentence stays one
// line.
std::string Jmeno(std::string_view nazev) {
    // The measure answers 0 for any text and the allowed width is 0, so no name is too wide and
    // only the limit on characters cuts.
    return BezRidicichZnaku(ZkratRadek(nazev, 0.0, [](std::string_view) { return 0.0; }));
}

// What one sentence needs to know of the record and the row it tells.
class Vypravec {
public:
    Vypravec(const ZaznamBehu& zaznam, const std::string& oddelovac)
        : Zaznam(zaznam), Oddelovac(oddelovac) {}

    // "3 (Plzeň)", or "3" for a vertex without a name or without a column.
    std::string Vrchol(std::int32_t cislo) const {
        std::string text = std::to_string(cislo);
        const ZaznamBehu::Sloupec* s = Sloupec(cislo);
        if (s != nullptr && !s->Nazev.empty()) {
            text += " (";
            text += Jmeno(s->Nazev);
            text += ')';
        }
        return text;
    }

    std::string Cislo(double hodnota) const { return CisloText(hodnota, Oddelovac); }

    // The distance of a vertex in a row: its number text, or "∞" for one not reached.
    std::string Vzdalenost(const BunkaBehu& bunka) const {
        return bunka.Dosazen ? Cislo(bunka.Vzdalenost) : "∞";
    }

    // Cells are matched to columns by position. For a number without a column IndexSloupce gives
    // the count of columns, which is past the row's last cell, hence nullptr.
    const BunkaBehu* Bunka(const RadekBehu& radek, std::int32_t cislo) const {
        const std::size_t s = IndexSloupce(cislo);
        return s < radek.Bunky.size() ? &radek.Bunky[s] : nullptr;
    }

    std::string Start(const RadekBehu& radek) const;
    std::string Konecny(const RadekBehu& radek) const;
    std::string Cil(const RadekBehu& radek) const;
    std::string Remiza(std::size_t k) const;
    std::string Konec(const RadekBehu& radek) const;

private:
    // A binary search, which needs the columns in ascending order of Cislo. With columns 2, 5 and
    // 9 the number 5 gives 1; 6 stops at 9, which is not equal, and gives 3, the count of columns.
    std::size_t IndexSloupce(std::int32_t cislo) const {
        const auto& sloupce = Zaznam.GetSloupce();
        const auto kde = std::lower_bound(
            sloupce.begin(), sloupce.end(), cislo,
            [](const ZaznamBehu::Sloupec& s, std::int32_t c) { return s.Cislo < c; });
        return kde != sloupce.end() && kde->Cislo == cislo
                   ? static_cast<std::size_t>(kde - sloupce.begin())
                   : sloupce.size();
    }
    const ZaznamBehu::Sloupec* Sloupec(std::int32_t cislo) const {
        const std::size_t s = IndexSloupce(cislo);
        return s < Zaznam.GetSloupce().size() ? &Zaznam.GetSloupce()[s] : nullptr;
    }

    // Held by reference: the record must outlive this object.
    const ZaznamBehu& Zaznam;
    const std::string& Oddelovac;
};

std::string Vypravec::Start(const RadekBehu& radek) const {
    // A negative number in row 0 stands for a missing start vertex, which has no cell to look up.
    if (radek.Vrchol < 0) {
        return "Počáteční vrchol neexistuje, fronta zůstává prázdná.";
    }
    const BunkaBehu* bunka = Bunka(radek, radek.Vrchol);
    std::string veta = "Začínáme ve vrcholu " + Vrchol(radek.Vrchol) + " s ohodnocením " +
                       (bunka != nullptr ? Vzdalenost(*bunka) : Cislo(0.0));
    veta += radek.Bunky.size() > 1 ? "; ostatní vrcholy mají ∞." : ".";
    return veta;
}

std::string Vypravec::Konecny(const RadekBehu& radek) const {
    const BunkaBehu* bunka = Bunka(radek, radek.Vrchol);
    const std::string d = bunka != nullptr ? Cislo(bunka->Vzdalenost) : "?";
    return "Vrchol " + Vrchol(radek.Vrchol) + " má nejmenší dočasné ohodnocení " + d +
           " a stává se finálním.";
}

std::string Vypravec::Cil(const RadekBehu& radek) const {
    const BunkaBehu* bunka = Bunka(radek, radek.Vrchol);
    return "Je to hledaný cíl: nejkratší cesta k němu má délku " +
           (bunka != nullptr ? Cislo(bunka->Vzdalenost) : "?") + " a hledání končí.";
}

// "Stejné ohodnocení 93 mají i vrcholy 5 (Brno) a 7 (Ostrava); fronta vydala dříve vrchol 3
// (byl v kořeni haldy)." Empty without a tie.
std::string Vypravec::Remiza(std::size_t k) const {
    const std::vector<std::int32_t> nejblizsi = NejblizsiPredKrokem(Zaznam, k);
    if (nejblizsi.size() < 2) {
        return {};
    }
    const RadekBehu& radek = Zaznam.GetRadky()[k];
    const BunkaBehu* bunka = Bunka(radek, radek.Vrchol);
    std::string veta = "Stejné ohodnocení " + (bunka != nullptr ? Cislo(bunka->Vzdalenost) : "?");
    veta += nejblizsi.size() == 2 ? " má i vrchol " : " mají i vrcholy ";
    // Entry 0 is the vertex the step made final, named at the end of the sentence, so the list
    // starts at 1. For 3, 5, 7, 9 the loop writes "5, 7 a 9".
    for (std::size_t i = 1; i < nejblizsi.size(); ++i) {
        if (i > 1) {
            veta += i + 1 == nejblizsi.size() ? " a " : ", ";
        }
        veta += Vrchol(nejblizsi[i]);
    }
    veta +=
        "; fronta vydala dříve vrchol " + std::to_string(radek.Vrchol) + " (byl v kořeni haldy).";
    return veta;
}

} // namespace

std::string VetaUvolneni(const UvolneniHrany& u, const std::string& oddelovac) {
    auto Cislo = [&oddelovac](double hodnota) { return CisloText(hodnota, oddelovac); };
    // A weight as a summand: a negative one in brackets, "93 + (-5)".
    auto Scitanec = [&Cislo](double hodnota) {
        return hodnota < 0 ? "(" + Cislo(hodnota) + ")" : Cislo(hodnota);
    };
    const std::string a = std::to_string(u.Od);
    const std::string b = std::to_string(u.Soused);
    const std::string hrana = a + std::string(Pomlcka) + b + " (" + Cislo(u.Ohodnoceni) + ")";
    const bool smycka = u.Od == u.Soused;
    // These two results need no sum, so they return here; the others go on to the shared beginning
    // below.
    switch (u.Vysledek) {
    case VysledekHrany::Zneplatnena:
        return (smycka ? "Smyčka " : "Hrana ") + hrana + " je zneplatněná a přeskakuje se.";
    case VysledekHrany::KonecnySoused:
        if (smycka) {
            return "Smyčka " + hrana + " vede zpět do finálního vrcholu " + a + "; nic se nemění.";
        }
        return "Hrana " + hrana + " vede do finálního vrcholu " + b + "; ten se už nemění.";
    default:
        break;
    }
    // The result is written from Ulozeny, while the test for equality further down uses Kandidat.
    // A distance of 98 and a weight of -5 give "98 + (-5) = 93, ".
    const std::string kandidat = Cislo(u.Ulozeny);
    const std::string predtim = u.Dosazen ? Cislo(u.Predtim) : "∞";
    std::string veta = "Hrana " + hrana + ": " + Cislo(u.VzdalenostOd) + " + " +
                       Scitanec(u.Ohodnoceni) + " = " + kandidat + ", ";
    switch (u.Vysledek) {
    case VysledekHrany::Nastaveno:
        veta += "vrchol " + b + " dostává ohodnocení " + kandidat + " přes vrchol " + a + ".";
        break;
    case VysledekHrany::Snizeno:
        // The texts are compared, not the numbers: where both read 93, a sentence saying that 93
        // is less than 93 would puzzle the reader, so the change of predecessor is told instead.
        if (kandidat == predtim) {
            // Less only before rounding, or only beyond the digits shown.
            veta += "to je před zaokrouhlením méně než " + predtim + "; vrchol " + b +
                    " má dál ohodnocení " + kandidat + ", ale předchůdcem je nyní " + a + ".";
        } else {
            veta += "to je méně než " + predtim + "; vrchol " + b + " ho snižuje na " + kandidat +
                    " s předchůdcem " + a + ".";
        }
        break;
    default: // VysledekHrany::Nezmeneno
        // This test goes before the comparison with Predtim. The distance of an unreached vertex
        // is the ordinary number NEKONECNO, 50000, so a sum of 50010 is not less, and the sentence
        // must then speak of ∞.
        if (!u.Dosazen) {
            veta += "to není méně než ∞; vrchol " + b + " zůstává nedosažený.";
        } else if (u.Kandidat == u.Predtim) {
            veta +=
                "to je stejně jako dosavadní " + predtim + ", ne méně; vrchol " + b + " se nemění.";
        } else {
            veta += "to není méně než " + predtim + "; vrchol " + b + " se nemění.";
        }
        break;
    }
    return veta;
}

namespace {

// The sentence after the last step: the queue ran empty. Empty while the run goes on or when the
// step found the target.
std::string Vypravec::Konec(const RadekBehu& radek) const {
    // The target has its own closing sentence, and vertices still queued mean that the run has not
    // run out.
    if (radek.Cil || !radek.Fronta.empty()) {
        return {};
    }
    // A negative GetHledany means that no target was asked for, so only a real one is reported as
    // not reached.
    if (Zaznam.GetHledany() >= 0) {
        return "Fronta je prázdná a cíl " + std::to_string(Zaznam.GetHledany()) +
               " nebyl dosažen: cesta k němu neexistuje.";
    }
    return "Fronta je prázdná a algoritmus končí: každý dosažitelný vrchol je finální.";
}

} // namespace

std::vector<std::int32_t> NejblizsiPredKrokem(const ZaznamBehu& zaznam, std::size_t k) {
    const std::vector<RadekBehu>& radky = zaznam.GetRadky();
    std::vector<std::int32_t> nejblizsi;
    if (k == 0 || k >= radky.size()) {
        return nejblizsi;
    }
    const Vypravec vypravec(zaznam, ".");
    // The state before the step is needed: in row k the edges walked may already have lowered
    // distances, which would make or hide a tie.
    const RadekBehu& predtim = radky[k - 1];
    const BunkaBehu* vybrany = vypravec.Bunka(predtim, radky[k].Vrchol);
    if (vybrany == nullptr) {
        return nejblizsi;
    }
    // The step's own vertex goes first whatever its place in the queue, and the loop skips it so
    // that it is not listed twice. With 3 made final and the queue 3, 5, 8, 7 at distances 93, 93,
    // 100, 93, the answer is 3, 5, 7.
    nejblizsi.push_back(radky[k].Vrchol);
    for (const std::int32_t n : predtim.Fronta) {
        const BunkaBehu* bunka = vypravec.Bunka(predtim, n);
        if (n != radky[k].Vrchol && bunka != nullptr && bunka->Vzdalenost == vybrany->Vzdalenost) {
            nejblizsi.push_back(n);
        }
    }
    return nejblizsi;
}

std::string VetaRemizy(const ZaznamBehu& zaznam, std::size_t k, const std::string& oddelovac) {
    return k < zaznam.GetRadky().size() ? Vypravec(zaznam, oddelovac).Remiza(k) : std::string();
}

std::vector<std::string> VetyRadku(const ZaznamBehu& zaznam, std::size_t k,
                                   const std::string& oddelovac) {
    std::vector<std::string> vety;
    if (k >= zaznam.GetRadky().size()) {
        return vety;
    }
    const Vypravec vypravec(zaznam, oddelovac);
    const RadekBehu& radek = zaznam.GetRadky()[k];
    // Row 0 makes no vertex final, so the start sentence stands alone, even when the queue is
    // empty.
    if (k == 0) {
        vety.push_back(vypravec.Start(radek));
        return vety;
    }
    vety.push_back(vypravec.Konecny(radek));
    if (std::string remiza = vypravec.Remiza(k); !remiza.empty()) {
        vety.push_back(std::move(remiza));
    }
    if (radek.Cil) {
        vety.push_back(vypravec.Cil(radek));
        return vety;
    }
    const std::vector<UvolneniHrany>& uvolneni = zaznam.GetUvolneni(k);
    if (uvolneni.empty()) {
        vety.push_back("Z vrcholu " + std::to_string(radek.Vrchol) + " nevede žádná hrana.");
    }
    for (const UvolneniHrany& u : uvolneni) {
        vety.push_back(VetaUvolneni(u, oddelovac));
    }
    if (std::string konec = vypravec.Konec(radek); !konec.empty()) {
        vety.push_back(std::move(konec));
    }
    return vety;
}

std::string TextVypraveni(const ZaznamBehu& zaznam, const std::string& oddelovac) {
    std::string text;
    for (std::size_t k = 0; k < zaznam.GetRadky().size(); ++k) {
        // Every sentence already ends its own line, so one more line feed makes the empty line,
        // and none follows the last row.
        if (k > 0) {
            text += '\n';
        }
        text += k == 0 ? std::string("Start") : "Krok " + std::to_string(k);
        text += '\n';
        for (const std::string& veta : VetyRadku(zaznam, k, oddelovac)) {
            text += veta;
            text += '\n';
        }
    }
    return text;
}
