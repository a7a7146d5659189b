// The variants of a class set: weights and starts drawn from the seed, each variant run whole and
// drawn again while its run has a tie or repeats an earlier variant.

#include "graph/SadaListu.h"

#include "graph/KopieGrafu.h"
#include "graph/Losovani.h"

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <utility>

namespace {

// The two halves of one edge; Druha is nullptr for a half whose partner was not found.
struct Hrana {
    Hrany* Prvni;
    Hrany* Druha;
};

// Every edge of graf as its pair of halves, in the order of the smaller end's number, then the
// other end's, newest first. The halves of an edge enter their two lists together and leave them
// together, so the i-th half from a to b in a's list pairs with the i-th from b to a in b's; the
// two halves of a loop lie side by side in one list.
std::vector<Hrana> HranyGrafu(THvezda& graf) {
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<Hrany*>> poloviny;
    graf.ProKazdyVrchol([&poloviny](Vrcholy& v) {
        for (Hrany* h = v.PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
            poloviny[{v.GetCislo(), h->GetCilVrchol()->GetCislo()}].push_back(h);
        }
    });
    std::vector<Hrana> hrany;
    for (const auto& [konce, tam] : poloviny) {
        const auto [a, b] = konce;
        if (a == b) {
            for (std::size_t i = 0; i < tam.size(); i += 2) {
                hrany.push_back({tam[i], i + 1 < tam.size() ? tam[i + 1] : nullptr});
            }
            continue;
        }
        const auto zpet = poloviny.find({b, a});
        const std::size_t protejsku = zpet != poloviny.end() ? zpet->second.size() : 0;
        if (a < b) {
            for (std::size_t i = 0; i < tam.size(); ++i) {
                hrany.push_back({tam[i], i < protejsku ? zpet->second[i] : nullptr});
            }
        } else {
            for (std::size_t i = protejsku; i < tam.size(); ++i) {
                hrany.push_back({tam[i], nullptr}); // more halves here than in b's list
            }
        }
    }
    return hrany;
}

void NastavVahy(const std::vector<Hrana>& hrany, const std::vector<std::int32_t>& vahy) {
    for (std::size_t i = 0; i < hrany.size(); ++i) {
        hrany[i].Prvni->SetOhodnoceni(vahy[i]);
        if (hrany[i].Druha != nullptr) {
            hrany[i].Druha->SetOhodnoceni(vahy[i]);
        }
    }
}

void Zaznamenej(THvezda& graf, std::int32_t start, ZaznamBehu& zaznam) {
    graf.SetPozorovatel(&zaznam);
    graf.DijkstraCely(start);
    graf.SetPozorovatel(nullptr);
}

std::size_t Sloupec(const ZaznamBehu& zaznam, std::int32_t cislo) {
    const auto& sloupce = zaznam.GetSloupce();
    return static_cast<std::size_t>(
        std::lower_bound(sloupce.begin(), sloupce.end(), cislo,
                         [](const ZaznamBehu::Sloupec& s, std::int32_t c) { return s.Cislo < c; }) -
        sloupce.begin());
}

// The steps that took their vertex from a queue in which two or more vertices had the least
// distance: step r + 1 chooses from the queue of row r.
std::vector<std::int32_t> KrokySeShodou(const ZaznamBehu& zaznam) {
    std::vector<std::int32_t> kroky;
    const auto& radky = zaznam.GetRadky();
    for (std::size_t r = 0; r + 1 < radky.size(); ++r) {
        const RadekBehu& radek = radky[r];
        double nejmensi = 0;
        int kolik = 0;
        for (const std::int32_t n : radek.Fronta) {
            const double d = radek.Bunky[Sloupec(zaznam, n)].Vzdalenost;
            if (kolik == 0 || d < nejmensi) {
                nejmensi = d;
                kolik = 1;
            } else if (d == nejmensi) {
                ++kolik;
            }
        }
        if (kolik > 1) {
            kroky.push_back(static_cast<std::int32_t>(r + 1));
        }
    }
    return kroky;
}

// A step k from 1 to the count of steps less one, drawn among the best ones: a next step without a
// tie first, then one that changes a neighbour. No question for a run of fewer than two steps.
std::optional<OtazkaDalsihoKroku> Otazka(const ZaznamBehu& zaznam,
                                         const std::vector<std::int32_t>& shody, Losovani& los) {
    const std::int32_t kroku = zaznam.GetPocetKroku();
    if (kroku < 2) {
        return std::nullopt;
    }
    const auto& radky = zaznam.GetRadky();
    std::vector<std::int32_t> nejlepsi;
    int nejlepsiHodnota = -1;
    for (std::int32_t k = 1; k < kroku; ++k) {
        const auto& bunky = radky[static_cast<std::size_t>(k) + 1].Bunky;
        const bool meni =
            std::any_of(bunky.begin(), bunky.end(), [](const BunkaBehu& b) { return b.Zmenen; });
        const bool shoda = std::binary_search(shody.begin(), shody.end(), k + 1);
        const int hodnota = (shoda ? 0 : 2) + (meni ? 1 : 0);
        if (hodnota > nejlepsiHodnota) {
            nejlepsiHodnota = hodnota;
            nejlepsi.clear();
        }
        if (hodnota == nejlepsiHodnota) {
            nejlepsi.push_back(k);
        }
    }
    OtazkaDalsihoKroku otazka;
    otazka.Krok = nejlepsi[static_cast<std::size_t>(
        los.Cislo(0, static_cast<std::int32_t>(nejlepsi.size()) - 1))];
    const RadekBehu& pred = radky[static_cast<std::size_t>(otazka.Krok)];
    const RadekBehu& po = radky[static_cast<std::size_t>(otazka.Krok) + 1];
    otazka.Konecny = po.Vrchol;
    otazka.Nazev = po.Nazev;
    otazka.Vzdalenost = po.Bunky[Sloupec(zaznam, po.Vrchol)].Vzdalenost;
    for (std::size_t s = 0; s < po.Bunky.size(); ++s) {
        if (po.Bunky[s].Zmenen) {
            const auto& sloupec = zaznam.GetSloupce()[s];
            otazka.Zmeny.push_back({sloupec.Cislo, sloupec.Nazev, pred.Bunky[s], po.Bunky[s]});
        }
    }
    return otazka;
}

// One draw of a variant: its start, its weights and what its run showed.
struct Pokus {
    std::int32_t Start = -1;
    std::vector<std::int32_t> Vahy;
    std::vector<std::int32_t> Shody;
    std::int32_t StejnaJako = 0;

    // A draw without a tie beats any with one; among those alike, one that repeats no variant.
    int Hodnota() const { return (Shody.empty() ? 2 : 0) + (StejnaJako == 0 ? 1 : 0); }
};

} // namespace

std::vector<std::int32_t> MozneStarty(const THvezda& graf) {
    std::vector<std::int32_t> starty;
    graf.ProKazdyVrchol([&starty](const Vrcholy& v) {
        if (!v.GetAktivni()) {
            return;
        }
        for (const Hrany* h = v.PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
            if (h->GetAktivni() && h->GetCilVrchol() != &v) {
                starty.push_back(v.GetCislo());
                return;
            }
        }
    });
    return starty;
}

std::string ProcNelzeVytvoritSadu(const THvezda& graf, const PopisSady& popis) {
    if (graf.GetPocetVrcholu() > THvezda::KresliNejvyse) {
        return "Sadu pracovních listů lze vytvořit jen z grafu, který se kreslí, tedy nejvýše z " +
               std::to_string(THvezda::KresliNejvyse) + " vrcholů; tento graf jich má " +
               std::to_string(graf.GetPocetVrcholu()) + ".";
    }
    if (popis.PocetVariant < 1 || popis.PocetVariant > SadaListu::NejviceVariant) {
        return "Počet variant musí být od 1 do " + std::to_string(SadaListu::NejviceVariant) + ".";
    }
    if (popis.VahaOd < 0 || popis.VahaDo > SadaListu::NejvyssiVaha || popis.VahaOd > popis.VahaDo) {
        return "Váhy hran musí být celá čísla od 0 do " + std::to_string(SadaListu::NejvyssiVaha) +
               " a dolní mez nesmí být větší než horní.";
    }
    if (popis.LosovatStart) {
        if (MozneStarty(graf).empty()) {
            return "Počáteční vrchol nelze vylosovat: v grafu není aktivní vrchol, z něhož vede "
                   "aktivní hrana k jinému vrcholu.";
        }
    } else if (graf.NajdiVrchol(popis.Start) == nullptr) {
        return "Vrchol " + std::to_string(popis.Start) + " neexistuje";
    }
    return {};
}

SadaListu::SadaListu(const THvezda& graf, const PopisSady& popis) : Popis(popis) {
    if (const std::string chyba = ProcNelzeVytvoritSadu(graf, popis); !chyba.empty()) {
        throw ChybaSady(chyba);
    }
    Nic = std::make_unique<BezOkna>();
    Okno = std::make_unique<Vystup>(Vystup{*Nic, *Nic, *Nic});
    const std::unique_ptr<THvezda> pracovni = KopieGrafu(graf, *Okno);
    const std::vector<Hrana> hrany = HranyGrafu(*pracovni);
    const std::vector<std::int32_t> starty =
        popis.LosovatStart ? MozneStarty(*pracovni) : std::vector<std::int32_t>{popis.Start};
    // With one weight and one start every draw is the same.
    const std::int32_t pokusu =
        popis.VahaOd == popis.VahaDo && starty.size() == 1 ? 1 : PokusuNaVariantu;
    Losovani los(popis.Seminko);
    // The questions' own stream, so that asking for them changes no weight.
    Losovani losOtazek(popis.Seminko ^ 0x6F74617A6B79u);

    Varianty.reserve(static_cast<std::size_t>(popis.PocetVariant));
    for (std::int32_t cislo = 1; cislo <= popis.PocetVariant; ++cislo) {
        std::optional<Pokus> vybrany;
        for (std::int32_t i = 0; i < pokusu && !(vybrany && vybrany->Hodnota() == 3); ++i) {
            Pokus pokus;
            pokus.Start = starty.size() == 1
                              ? starty[0]
                              : starty[static_cast<std::size_t>(
                                    los.Cislo(0, static_cast<std::int32_t>(starty.size()) - 1))];
            pokus.Vahy.reserve(hrany.size());
            for (std::size_t h = 0; h < hrany.size(); ++h) {
                pokus.Vahy.push_back(los.Cislo(popis.VahaOd, popis.VahaDo));
            }
            for (const VariantaListu& drivejsi : Varianty) {
                if (drivejsi.Start == pokus.Start && drivejsi.Vahy == pokus.Vahy) {
                    pokus.StejnaJako = drivejsi.Cislo;
                    break;
                }
            }
            NastavVahy(hrany, pokus.Vahy);
            ZaznamBehu zaznam;
            Zaznamenej(*pracovni, pokus.Start, zaznam);
            pokus.Shody = KrokySeShodou(zaznam);
            if (!vybrany || pokus.Hodnota() > vybrany->Hodnota()) {
                vybrany = std::move(pokus);
            }
        }

        VariantaListu varianta;
        varianta.Cislo = cislo;
        NastavVahy(hrany, vybrany->Vahy);
        varianta.Graf = KopieGrafu(*pracovni, *Okno);
        varianta.Start = vybrany->Start;
        varianta.Vahy = std::move(vybrany->Vahy);
        varianta.StejnaJako = vybrany->StejnaJako;
        Zaznamenej(*varianta.Graf, varianta.Start, varianta.Zaznam);
        varianta.KrokySeShodou = KrokySeShodou(varianta.Zaznam);
        if (popis.CoBudeDal) {
            varianta.Otazka = Otazka(varianta.Zaznam, varianta.KrokySeShodou, losOtazek);
        }
        Varianty.push_back(std::move(varianta));
    }
}

std::optional<std::uint64_t> CtiSeminko(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    const std::size_t konec = text.find_last_not_of(' ');
    if (i == std::string::npos) {
        return std::nullopt;
    }
    std::uint64_t hodnota = 0;
    for (; i <= konec; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto cislice = static_cast<std::uint64_t>(c - '0');
        if (hodnota > (std::numeric_limits<std::uint64_t>::max() - cislice) / 10) {
            return std::nullopt;
        }
        hodnota = hodnota * 10 + cislice;
    }
    return hodnota;
}

std::uint64_t NoveSeminko() {
    std::random_device zdroj;
    return 1 + (static_cast<std::uint64_t>(zdroj()) << 32 | zdroj()) % 999999;
}
