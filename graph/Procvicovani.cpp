// Checking a student's answer to a step against the record of the run.

#include "graph/Procvicovani.h"

#include "graph/Cisla.h"
#include "graph/TabulkaBehu.h"
#include "graph/Vypraveni.h"

#include <algorithm>

namespace {

// Strips spaces at both ends and nothing else: a tab stays, and so do spaces inside, so "  7 / 2 "
// becomes "7 / 2". Text of spaces alone has no first character to cut from and gives an empty
// string, which CtiBunku takes as a blank cell.
std::string Orizni(const std::string& text) {
    const auto od = text.find_first_not_of(' ');
    if (od == std::string::npos) {
        return {};
    }
    return text.substr(od, text.find_last_not_of(' ') - od + 1);
}

// The same value as the panes show it: equal number texts and the same predecessor.
bool Stejna(const HodnotaBunky& h, const BunkaBehu& b, const std::string& oddelovac) {
    // A cell not reached yet matches no answer, whatever its stored distance. Because the texts
    // are compared, two doubles that differ but print alike count as equal.
    return b.Dosazen && h.Predchudce == b.Predchudce &&
           CisloText(h.Vzdalenost, oddelovac) == CisloText(b.Vzdalenost, oddelovac);
}

// Writes a value in the form CtiBunku accepts, distance first and predecessor after the slash,
// such as "7 / 2".
std::string TextHodnoty(const HodnotaBunky& h, const std::string& oddelovac) {
    return CisloText(h.Vzdalenost, oddelovac) + " / " + std::to_string(h.Predchudce);
}

// Why cell v of row k holds what it holds after the step: the sentences of the edges from the
// final vertex to v, or why no edge touched it.
std::string Vysvetleni(const ZaznamBehu& zaznam, std::size_t k, std::int32_t v,
                       const std::string& oddelovac) {
    const std::int32_t konecny = zaznam.GetRadky()[k].Vrchol;
    if (v == konecny) {
        return "Vrchol " + std::to_string(v) +
               " se v tomto kroku stává finálním; jeho vzdálenost a předchůdce se nemění.";
    }
    std::string vety;
    // Parallel edges to v each add their own sentence, in the order the step walked them, joined
    // by a space.
    for (const UvolneniHrany& u : zaznam.GetUvolneni(k)) {
        if (u.Soused == v && u.Od != u.Soused) {
            if (!vety.empty()) {
                vety += ' ';
            }
            vety += VetaUvolneni(u, oddelovac);
        }
    }
    if (vety.empty()) {
        vety = "Vrchol " + std::to_string(v) + " nesousedí s vrcholem " + std::to_string(konecny) +
               " po aktivní hraně; v tomto kroku se nemění.";
    }
    return vety;
}

} // namespace

// Tells three cases apart: a blank cell gives the default result, text that cannot be read gives
// true and no value, and a readable pair gives false and the value. The first slash splits the
// text, so "7 / 2" yields distance 7 and predecessor 2.
CteniBunky CtiBunku(const std::string& text, const std::string& oddelovac) {
    const std::string cely = Orizni(text);
    if (cely.empty()) {
        return {};
    }
    const auto lomitko = cely.find('/');
    if (lomitko == std::string::npos) {
        return {true, std::nullopt};
    }
    const std::optional<double> d = CtiRealneCislo(cely.substr(0, lomitko), oddelovac);
    const std::optional<std::int32_t> p = CtiCeleCislo(Orizni(cely.substr(lomitko + 1)));
    // One unreadable half rejects the whole cell: "7 / x" keeps nothing of the 7.
    if (!d || !p) {
        return {true, std::nullopt};
    }
    return {false, HodnotaBunky{*d, *p}};
}

std::size_t VerdiktKroku::DobrychBunek() const {
    return static_cast<std::size_t>(
        std::count_if(Bunky.begin(), Bunky.end(), [](const VerdiktBunky& b) { return b.Dobre; }));
}

// When no cell was counted, 0 == 0 holds and the chosen vertex alone decides.
bool VerdiktKroku::Dobre() const {
    return VrcholDobre && DobrychBunek() == Bunky.size();
}

std::optional<VerdiktKroku> Zkontroluj(const ZaznamBehu& zaznam, std::size_t k,
                                       const OdpovedKroku& odpoved, const std::string& oddelovac) {
    const std::vector<RadekBehu>& radky = zaznam.GetRadky();
    // Row 0 has no row before it to choose a vertex from, so it cannot be checked, and neither can
    // a row past the end of the record.
    if (k == 0 || k >= radky.size()) {
        return std::nullopt;
    }
    const RadekBehu& radek = radky[k];
    const RadekBehu& predtim = radky[k - 1];
    VerdiktKroku v;
    v.Krok = k;
    v.Konecny = radek.Vrchol;
    v.Zvoleny = odpoved.Vrchol;
    v.Konec = radek.Fronta.empty();

    const std::vector<std::int32_t> nejblizsi = NejblizsiPredKrokem(zaznam, k);
    // Any vertex of the list is accepted, so on a tie the answer may be right and still differ
    // from the vertex the run took.
    v.VrcholDobre = odpoved.Vrchol && std::find(nejblizsi.begin(), nejblizsi.end(),
                                                *odpoved.Vrchol) != nejblizsi.end();
    const std::vector<ZaznamBehu::Sloupec>& sloupce = zaznam.GetSloupce();
    // Gives the column of vertex n, or the count of columns when there is none. Callers compare
    // the result with the row's cell count before indexing with it.
    const auto sloupec = [&sloupce](std::int32_t n) {
        const auto kde = std::find_if(sloupce.begin(), sloupce.end(),
                                      [n](const ZaznamBehu::Sloupec& s) { return s.Cislo == n; });
        return static_cast<std::size_t>(kde - sloupce.begin());
    };
    const std::string nejmensi =
        sloupec(radek.Vrchol) < radek.Bunky.size()
            ? CisloText(radek.Bunky[sloupec(radek.Vrchol)].Vzdalenost, oddelovac)
            : std::string("?");
    if (!odpoved.Vrchol) {
        v.VetyVrcholu.push_back("Nebyl zvolen vrchol, který se stane finálním.");
    } else if (!v.VrcholDobre) {
        const std::int32_t z = *odpoved.Vrchol;
        const std::size_t s = sloupec(z);
        // The cell and the queue come from the row before the step, the state in which the choice
        // had to be made; in row k the distances may already have changed.
        const BunkaBehu* bunka = s < predtim.Bunky.size() ? &predtim.Bunky[s] : nullptr;
        const bool veFronte =
            std::find(predtim.Fronta.begin(), predtim.Fronta.end(), z) != predtim.Fronta.end();
        std::string veta = "Vrchol " + std::to_string(z);
        if (bunka != nullptr && bunka->Konecny) {
            veta += " už je finální.";
        } else if (veFronte && bunka != nullptr) {
            veta += " má dočasné ohodnocení " + CisloText(bunka->Vzdalenost, oddelovac) +
                    ", víc než nejmenší " + nejmensi + ".";
        } else {
            veta += " ještě není dosažen a ve frontě není.";
        }
        v.VetyVrcholu.push_back(std::move(veta));
    }
    // The run's own choice is explained when the answer is missing, wrong, or right but another of
    // the tied vertices. VrcholDobre is true only when a vertex was given, so the dereference
    // after it always has a value.
    if (!v.VrcholDobre || *odpoved.Vrchol != radek.Vrchol) {
        const std::vector<std::string> vety = VetyRadku(zaznam, k, oddelovac);
        if (!vety.empty()) {
            v.VetyVrcholu.push_back(vety.front());
        }
    }
    if (std::string remiza = VetaRemizy(zaznam, k, oddelovac); !remiza.empty()) {
        v.VetyVrcholu.push_back(std::move(remiza));
    }

    for (std::size_t s = 0; s < sloupce.size() && s < radek.Bunky.size(); ++s) {
        const std::int32_t n = sloupce[s].Cislo;
        const auto napsano = std::find_if(odpoved.Bunky.begin(), odpoved.Bunky.end(),
                                          [n](const auto& b) { return b.first == n; });
        const BunkaBehu& spravne = radek.Bunky[s];
        // A cell counts when the step changed it or something was entered for it. If the step
        // changes two cells and the student fills one of them correctly and also a third,
        // unchanged one wrongly, three cells are counted and one is right.
        if (!spravne.Zmenen && napsano == odpoved.Bunky.end()) {
            continue; // left empty and unchanged: not counted
        }
        VerdiktBunky b;
        b.Vrchol = n;
        if (napsano != odpoved.Bunky.end()) {
            b.Napsano = napsano->second;
        }
        b.Spravne = spravne;
        b.Zmenena = spravne.Zmenen;
        // A changed cell left blank has no Napsano and is therefore wrong; an unchanged one that
        // was filled in is right if it repeats the value it already had.
        b.Dobre = b.Napsano && Stejna(*b.Napsano, spravne, oddelovac);
        if (!b.Dobre) {
            b.Veta = "Vrchol " + std::to_string(n) + ": " +
                     (b.Zmenena ? "správně je " + TextBunky(spravne, oddelovac)
                                : "beze změny, " + TextBunky(spravne, oddelovac)) +
                     (b.Napsano ? ", ne " + TextHodnoty(*b.Napsano, oddelovac) : std::string()) +
                     ". " + Vysvetleni(zaznam, k, n, oddelovac);
        }
        v.Bunky.push_back(std::move(b));
    }
    return v;
}

// The summary line comes first, then the sentences about the vertex, then one line for each wrong
// cell; right cells show only in the count. It relies on Zvoleny holding a value whenever
// VrcholDobre is true, as Zkontroluj sets them.
std::vector<std::string> TextVerdiktu(const VerdiktKroku& verdikt) {
    std::vector<std::string> radky;
    std::string prvni = "Krok " + std::to_string(verdikt.Krok) + ": vrchol ";
    if (verdikt.VrcholDobre) {
        prvni += std::to_string(*verdikt.Zvoleny) + " správně";
    } else {
        prvni += (verdikt.Zvoleny ? std::to_string(*verdikt.Zvoleny) + " špatně" : "nezvolen") +
                 std::string(" (finálním se stal ") + std::to_string(verdikt.Konecny) + ")";
    }
    prvni += "; buňky správně " + std::to_string(verdikt.DobrychBunek()) + " z " +
             std::to_string(verdikt.Bunky.size()) + ".";
    radky.push_back(std::move(prvni));
    for (const std::string& veta : verdikt.VetyVrcholu) {
        radky.push_back(veta);
    }
    for (const VerdiktBunky& b : verdikt.Bunky) {
        if (!b.Dobre) {
            radky.push_back(b.Veta);
        }
    }
    return radky;
}

// Keeps the first verdict for each step: emplace leaves an existing entry alone, so a repeated
// attempt returns false and does not alter the score.
bool SkoreProcvicovani::Zapis(const VerdiktKroku& verdikt) {
    return Prvni.emplace(verdikt.Krok, verdikt).second;
}

std::size_t SkoreProcvicovani::DobrychKroku() const {
    return static_cast<std::size_t>(
        std::count_if(Prvni.begin(), Prvni.end(), [](const auto& p) { return p.second.Dobre(); }));
}

// The total follows the cells counted in each verdict, not the table's size, so it also depends on
// how many unchanged cells the student filled in.
std::size_t SkoreProcvicovani::Bunek() const {
    std::size_t n = 0;
    for (const auto& [k, v] : Prvni) {
        n += v.Bunky.size();
    }
    return n;
}

std::size_t SkoreProcvicovani::DobrychBunek() const {
    std::size_t n = 0;
    for (const auto& [k, v] : Prvni) {
        n += v.DobrychBunek();
    }
    return n;
}

std::string SkoreProcvicovani::Text() const {
    // "z" takes the genitive: "z 1 kroku", "z 2 kroků".
    const auto pocet = [](std::size_t dobrych, std::size_t z, const char* jeden, const char* vic) {
        return std::to_string(dobrych) + " z " + std::to_string(z) + ' ' + (z == 1 ? jeden : vic);
    };
    return "Správně napoprvé: " + pocet(DobrychKroku(), Kroku(), "kroku", "kroků") + ", " +
           pocet(DobrychBunek(), Bunek(), "buňky", "buněk");
}

// The score comes first, then each recorded step's verdict text after a blank line, every line
// ending in a newline.
std::string SkoreProcvicovani::Shrnuti() const {
    std::string text = "Procvičování Dijkstrova algoritmu\n" + Text() + "\n";
    for (const auto& [k, v] : Prvni) {
        text += '\n';
        for (const std::string& radek : TextVerdiktu(v)) {
            text += radek;
            text += '\n';
        }
    }
    return text;
}
