// The Dijkstra engine of THvezda: the start of a run, a step, the target search, the whole run,
// and the reports of each to the observer of runs.

#include "graph/Barvy.h"
#include "graph/Cisla.h"
#include "graph/Radky.h"
#include "graph/THvezda.h"
#include "graph/TextCisla.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <iterator>
#include <limits>
#include <new>
#include <string>
#include <vector>

// The relaxation sum must be formed with more bits than a double holds (64 against 53 on x86-64):
// only so does a path whose exact length lies below the stored distance win, as 0.2 + 0.1 does
// against the stored 0.1 + 0.2. Where long double is a mere double, the engine would silently
// keep the other path, so such a platform does not build.
static_assert(std::numeric_limits<long double>::digits > std::numeric_limits<double>::digits,
              "the engine needs a long double wider than a double");

namespace {

// Takes the vertex of least distance out of the queue; from now on it is final, and so is its
// predecessor, which the path walks read from the table from now on.
Vrcholy& Dokonci(TPrioritniFronta& fronta, const MistaBehu& mista,
                 std::vector<std::int32_t>& predchudci) {
    // Its first edge half was fetched at the end of the step before (Uvolni); the second is
    // fetched while the queue sifts.
    fronta.PredpripravDalsi(1);
    Vrcholy* v = fronta.OdeberMin();
    assert(v != nullptr && "a step needs a non-empty queue");
    v->SetVeFronte(false);
    v->SetKonecny(true);
    assert(mista(v->GetCislo()) < predchudci.size() && "the graph is not edited during a run");
    predchudci[mista(v->GetCislo())] = v->GetPredchudce();
    return *v;
}

void PridejCislo(std::string& text, std::int32_t cislo) {
    char cislice[12];
    text.append(cislice, std::to_chars(std::begin(cislice), std::end(cislice), cislo).ptr);
}

// Calls navstiv with v and then with each predecessor's number in turn, up to the start vertex.
// A final vertex's predecessor became final before it, so the walk ends at the start; it never
// takes more steps than the table has entries all the same.
template <class Navstiv>
void ProjdiCestu(const MistaBehu& mista, const std::vector<std::int32_t>& predchudci,
                 std::int32_t v, Navstiv navstiv) {
    std::size_t zbyva = predchudci.size();
    for (std::int32_t u = v; u >= 0 && zbyva > 0; u = predchudci[mista(u)]) {
        navstiv(u);
        --zbyva;
    }
}

// "<Cislo><oddelovac><Nazev>", as the report and the path entries show a vertex.
std::string Oznaceni(const Vrcholy& v, const char* oddelovac) {
    std::string text = std::to_string(v.GetCislo());
    text += oddelovac;
    text += v.GetNazev();
    return text;
}

// The relaxation sum, formed as above: the engine's and the one its reports show.
long double Soucet(long double od, double ohodnoceni) {
    return od + ohodnoceni;
}

// Hears nothing: the walk of a step that no observer hears in detail.
struct BezHlaseni {
    void operator()(const Hrany& /*e*/, const Vrcholy& /*w*/, VysledekHrany /*vysledek*/) const {}
};

// Writes down each half the walk of the final vertex v meets, for the observer.
struct ZapisHran {
    const Vrcholy& v;
    std::vector<UvolneniHrany>& uvolneni;

    void operator()(const Hrany& e, const Vrcholy& w, VysledekHrany vysledek) const {
        const long double kandidat = Soucet(v.GetOhodnoceni(), e.GetOhodnoceni());
        uvolneni.push_back({v.GetCislo(), w.GetCislo(), e.GetOhodnoceni(), v.GetOhodnoceni(),
                            w.GetOhodnoceni(), w.GetVeFronte() || w.GetKonecny(), kandidat,
                            static_cast<double>(kandidat), vysledek});
    }
};

// Whether an observer hears the steps of this graph in detail.
bool Podrobne(const THvezda& graf) {
    return graf.GetPocetVrcholu() <= PozorovatelBehu::PodrobneNejvyse;
}

} // namespace

void THvezda::DijkstraStart(std::int32_t start) {
    ObnovIndex(); // a run looks up vertices by number at every step
    Fronta = std::make_unique<TPrioritniFronta>(Vystup_);
    Mista.Urci(*this);
    Predchudci.assign(Mista.Pocet(), -1);
    Cesty.assign(Mista.Pocet(), {});
    std::vector<char>().swap(TextyCest); // what the last run kept, given back
    ProKazdyVrchol([](Vrcholy& v) {
        v.SetPredchudce(-1);
        v.SetOhodnoceni(NEKONECNO);
        v.SetVeFronte(false);
        v.SetKonecny(false);
        v.SetSirkaPopisku(0);
    });
    Vykresli(Barva::Zelena, Barva::Cervena, true);
    if (Vrcholy* s = NajdiVrchol(start)) {
        Fronta->Vloz(s, 0.0);
        s->SetVeFronte(true);
        if (Kresli()) {
            s->Vykresli(Vystup_, Barva::Modra, Barva::Cervena, 2, true);
        }
    }
    Vystup_.Memo1.Clear();
    if (Pozorovatel != nullptr) {
        OznamStart(start);
    }
}

// The sum is formed and compared in extended precision and only stored as a double, so a path
// whose exact length lies below the stored distance wins even when both round to the same double.
// A final vertex is left alone: with non-negative weights no candidate could lower it anyway, and
// with a negative weight this keeps every vertex from becoming final twice, so a run ends.
//
// The distance is given to w through the queue in the same call that queues w or sifts it up. The
// first two halves of v's list were fetched ahead, in the step before and while the queue sifted
// (Dokonci).
template <class Hlas>
void THvezda::Uvolni(Vrcholy& v, bool kresli, Hlas hlas) {
    const long double od = v.GetOhodnoceni();
    for (Hrany* e = v.PrvniHrana(); e != nullptr; e = e->GetDalsiHrana()) {
        Vrcholy* w = e->GetCilVrchol();
        if (!e->GetAktivni() || w->GetKonecny()) {
            hlas(*e, *w,
                 e->GetAktivni() ? VysledekHrany::KonecnySoused : VysledekHrany::Zneplatnena);
            continue;
        }
        const long double kandidat = Soucet(od, e->GetOhodnoceni());
        if (w->GetOhodnoceni() <= kandidat) {
            hlas(*e, *w, VysledekHrany::Nezmeneno);
            continue;
        }
        hlas(*e, *w, w->GetVeFronte() ? VysledekHrany::Snizeno : VysledekHrany::Nastaveno);
        w->SetPredchudce(v.GetCislo());
        if (w->GetVeFronte()) {
            Fronta->Sniz(w, static_cast<double>(kandidat));
        } else {
            Fronta->Vloz(w, static_cast<double>(kandidat));
            w->SetVeFronte(true);
        }
        if (kresli) {
            w->Vykresli(Vystup_, Barva::Modra, Barva::Cervena, 2, true);
        }
    }
    // The vertex the next step makes final is known now: its list's head is fetched while this
    // step writes its report.
    Fronta->PredpripravDalsi(0);
}

void THvezda::UvolniSOznamem(Vrcholy& v, bool kresli, bool oznam) {
    if (oznam && Podrobne(*this)) {
        UvolneniKroku.clear();
        Uvolni(v, kresli, ZapisHran{v, UvolneniKroku});
    } else {
        Uvolni(v, kresli, BezHlaseni{});
    }
}

// Fetches ahead the kept path text of v's predecessor, which CestaText reads.
void THvezda::PredpripravCestu(const Vrcholy& v) const {
    const std::int32_t p = v.GetPredchudce();
    if (p >= 0) {
        const UlozenaCesta pred = Cesty[Mista(p)];
        Predpriprav(TextyCest.data() + pred.Od);
    }
}

// The numbers from the start vertex to the final vertex v joined by "-": 0-3-7. v's predecessor
// became final before it, so its text is usually kept: v's is that, "-" and v's number. Otherwise
// the path is walked from v backwards, every number written reversed and the whole text turned
// round at the end. v's own text is kept for the vertices that v leads to, while the kept texts
// stay within NejviceCest bytes: a long chain's texts grow with the square of its length.
void THvezda::CestaText(const Vrcholy& v, std::string& text) {
    text.clear();
    const std::int32_t p = Predchudci[Mista(v.GetCislo())];
    const UlozenaCesta pred = p >= 0 ? Cesty[Mista(p)] : UlozenaCesta{};
    if (pred.Delka > 0) {
        text.append(TextyCest.data() + pred.Od, pred.Delka);
        text += '-';
        PridejCislo(text, v.GetCislo());
    } else {
        ProjdiCestu(Mista, Predchudci, v.GetCislo(), [&text](std::int32_t u) {
            if (!text.empty()) {
                text += '-';
            }
            char cislice[12];
            char* konec = std::to_chars(std::begin(cislice), std::end(cislice), u).ptr;
            std::reverse_copy(cislice, konec, std::back_inserter(text));
        });
        std::reverse(text.begin(), text.end());
    }
    if (TextyCest.size() + text.size() <= NejviceCest) {
        // A kept text only saves the walk: when memory for it runs out, the walks go on instead
        // and the run does not fail for it.
        try {
            TextyCest.insert(TextyCest.end(), text.begin(), text.end());
        } catch (const std::bad_alloc&) {
            return;
        }
        Cesty[Mista(v.GetCislo())] = {static_cast<std::uint32_t>(TextyCest.size() - text.size()),
                                      static_cast<std::uint32_t>(text.size())};
    }
}

Vrcholy* THvezda::DijkstraKrok() {
    Vrcholy& v = Dokonci(*Fronta, Mista, Predchudci);
    const bool kresli = Kresli();
    if (kresli) {
        v.Vykresli(Vystup_, Barva::Zelena, Barva::Cervena, 3, true);
    }
    if (v.GetPredchudce() >= 0) {
        VykresliHranu(v.GetCislo(), v.GetPredchudce(), 3, Barva::Zelena, Barva::Cervena, true);
    }
    PredpripravCestu(v);
    const bool oznam = Pozorovatel != nullptr;
    UvolniSOznamem(v, kresli, oznam);

    // The four lines, each built in the one buffer the graph keeps for them.
    static const std::string cara(CaraPanelu);
    TMemo& memo = Vystup_.Memo1;
    std::string& radek = RadekBehu;
    radek.clear();
    PridejCislo(radek, v.GetCislo());
    radek += ": ";
    radek += v.GetNazev();
    memo.Add(radek);
    radek = "Délka nejkratší cesty: ";
    PridejCisloText(radek, v.GetOhodnoceni(), Vystup_.Oddelovac);
    memo.Add(radek);
    CestaText(v, radek);
    memo.Add(radek);
    memo.Add(cara);
    if (oznam) {
        OznamKrok(v, -1, false);
    }
    return &v;
}

bool THvezda::DijkstraKCili(std::int32_t cil) {
    Vrcholy& t = Dokonci(*Fronta, Mista, Predchudci);
    if (t.GetCislo() != cil) {
        const bool oznam = Pozorovatel != nullptr;
        UvolniSOznamem(t, false, oznam);
        if (oznam) {
            OznamKrok(t, cil, false);
        }
        return false;
    }
    TMemo& memo = Vystup_.Memo1;
    memo.Clear();
    std::vector<const Vrcholy*> cesta; // from the target back to the start
    ProjdiCestu(Mista, Predchudci, cil, [this, &cesta](std::int32_t u) {
        const Vrcholy* vrchol = NajdiVrchol(u);
        cesta.push_back(vrchol);
        if (vrchol->GetPredchudce() >= 0) {
            VykresliHranu(u, vrchol->GetPredchudce(), 3, Barva::Zelena, Barva::Cervena, true);
        }
    });
    const Vrcholy& s = *cesta.back();
    memo.Add(Oznaceni(s, "(") + ") - " + Oznaceni(t, "(") + ")");
    memo.Add("Cesta:");
    for (auto u = cesta.rbegin(); u != cesta.rend(); ++u) {
        memo.Add("  " + Oznaceni(**u, ": "));
    }
    std::string delka = "Délka cesty: ";
    delka += CisloText(t.GetOhodnoceni(), Vystup_.Oddelovac);
    memo.Add(delka);
    if (Pozorovatel != nullptr) {
        OznamKrok(t, cil, true);
    }
    return true;
}

void THvezda::ZvyrazniPosledni(Vrcholy* vrchol, TColor barva) {
    if (vrchol != nullptr && Kresli()) {
        vrchol->Vykresli(Vystup_, barva, Barva::Cervena, 3, true);
    }
}

void THvezda::DijkstraCely(std::int32_t start) {
    DijkstraStart(start);
    Vrcholy* posledni = nullptr;
    while (!Fronta->JePrazdna()) {
        posledni = DijkstraKrok();
    }
    ZvyrazniPosledni(posledni, Barva::Zelena);
    ZrusFrontu();
    std::vector<char>().swap(TextyCest); // no step of this run follows
}

// Each step takes one vertex out of the queue. The start vertex is the first, so a start that
// names no vertex takes no step and reaches nothing.
bool THvezda::DijkstraDoCile(std::int32_t start, std::int32_t cil,
                             const std::function<void()>& nedosazen) {
    DijkstraStart(start);
    bool dosazen = false;
    while (!dosazen && !Fronta->JePrazdna()) {
        dosazen = DijkstraKCili(cil);
    }
    if (!dosazen) {
        nedosazen();
    }
    ZrusFrontu();
    return dosazen;
}

// ---- The reports to the observer of a run, made only when one is attached ----

void THvezda::OznamStart(std::int32_t start) {
    Pozorovatel->PoStartu(*this, NajdiVrchol(start), Podrobne(*this));
}

// A distance is set or lowered only by the step of the vertex that becomes its predecessor, so the
// vertices this step changed are v's neighbours that now name v as their predecessor and are not
// final yet. They are found along v's edges, which costs no more than the step itself.
void THvezda::OznamKrok(const Vrcholy& v, std::int32_t hledany, bool cil) {
    KrokBehu krok;
    krok.Konecny = &v;
    krok.Cil = cil;
    krok.Hledany = hledany;
    krok.Podrobne = Podrobne(*this);
    if (krok.Podrobne && !cil) {
        krok.Uvolneni.swap(UvolneniKroku); // leaves the graph's empty for the next step
    }
    if (krok.Podrobne) {
        for (const Hrany* e = v.PrvniHrana(); e != nullptr; e = e->GetDalsiHrana()) {
            const Vrcholy* w = e->GetCilVrchol();
            if (!w->GetKonecny() && w->GetPredchudce() == v.GetCislo() &&
                std::find(krok.Zmenene.begin(), krok.Zmenene.end(), w) == krok.Zmenene.end()) {
                krok.Zmenene.push_back(w);
            }
        }
        krok.Fronta = Fronta->PoradiVypisu();
    }
    Pozorovatel->PoKroku(*this, krok);
}
