// The history of edits: the steps, each able to take its edit back and make it again, and the
// bounded list of them.

#include "graph/Historie.h"

#include "graph/Hrany.h"

#include <algorithm>
#include <bit>
#include <unordered_set>
#include <utility>

// One recorded edit. Zpet is called on the graph as the edit left it, Znovu on the graph as it
// was before the edit, both with the same objects as then (every later step taken back).
class HistorieUprav::Krok {
public:
    explicit Krok(std::string popis) : Popis(std::move(popis)) {}
    Krok(const Krok&) = delete;
    Krok& operator=(const Krok&) = delete;
    virtual ~Krok() = default;

    virtual void Zpet(THvezda& graf) = 0;
    virtual void Znovu(THvezda& graf) = 0;
    const std::string& GetPopis() const { return Popis; }

private:
    std::string Popis;
};

namespace {

std::string Popis(const char* co, std::int32_t n) {
    return co + std::to_string(n);
}

// The ends of an edge in ascending order, joined by an en dash.
std::string Popis(const char* co, std::int32_t a, std::int32_t b) {
    return co + std::to_string(std::min(a, b)) + "\u2013" + std::to_string(std::max(a, b));
}

// A vertex that goes out of the graph with its edges and comes back: created, taken back and made
// again, or removed, put back and removed again. While it is out, this step owns it and the halves
// that referred to it; a created vertex going out takes Citac back with it.
class VrcholVenATam final : public HistorieUprav::Krok {
public:
    VrcholVenATam(std::string popis, std::int32_t cislo, bool vytvoren)
        : Krok(std::move(popis)), Cislo(cislo), Vytvoren(vytvoren) {}

    void Zpet(THvezda& graf) override { Vytvoren ? Ven(graf) : Tam(graf); }
    void Znovu(THvezda& graf) override { Vytvoren ? Tam(graf) : Ven(graf); }

    void Ven(THvezda& graf) {
        Vrchol = graf.VyjmiVrchol(Cislo, Poloviny);
        if (Vytvoren) {
            graf.VratCitac(Cislo);
        }
    }
    void Tam(THvezda& graf) {
        if (Vrchol != nullptr) {
            graf.VratVrchol(std::move(Vrchol), Poloviny);
        }
    }

private:
    std::int32_t Cislo;
    bool Vytvoren;
    std::unique_ptr<Vrcholy> Vrchol;
    VyjmutePoloviny Poloviny;
};

// The same for an edge: the two halves of the newest a-b edge, owned here while they are out.
class HranaVenATam final : public HistorieUprav::Krok {
public:
    HranaVenATam(std::string popis, std::int32_t a, std::int32_t b, bool vytvorena)
        : Krok(std::move(popis)), A(a), B(b), Vytvorena(vytvorena) {}

    void Zpet(THvezda& graf) override { Vytvorena ? static_cast<void>(Ven(graf)) : Tam(graf); }
    void Znovu(THvezda& graf) override { Vytvorena ? Tam(graf) : static_cast<void>(Ven(graf)); }

    bool Ven(THvezda& graf) { return graf.VyjmiHranu(A, B, Poloviny); }
    void Tam(THvezda& graf) { graf.VratPoloviny(Poloviny); }

private:
    std::int32_t A;
    std::int32_t B;
    bool Vytvorena;
    VyjmutePoloviny Poloviny;
};

// Flags before and after an invalidation or activation: of the vertex, for the vertex's
// operations, and of the halves whose flag the edit changed.
class ZmenaPriznaku final : public HistorieUprav::Krok {
public:
    using Krok::Krok;

    void Zpet(THvezda& /*graf*/) override { Nastav(false); }
    void Znovu(THvezda& /*graf*/) override { Nastav(true); }

    // Before a vertex's operation: every half it can set, which are the halves of its own list and,
    // in each neighbour's list, the first half back to it.
    void PredVrcholem(Vrcholy& v) {
        Vrchol = &v;
        VrcholPred = v.GetAktivni();
        std::unordered_set<const Vrcholy*> sousede;
        for (Hrany* h = v.PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
            Pridej(h);
            const Vrcholy* w = h->GetCilVrchol();
            if (w != &v && sousede.insert(w).second) {
                Pridej(PrvniHranaK(w->PrvniHrana(), &v));
            }
        }
    }
    // Before an edge's operation: the two halves it sets, which are one for an edge to itself.
    void PredHranou(Vrcholy& a, Vrcholy& b) {
        Pridej(PrvniHranaK(a.PrvniHrana(), &b));
        if (&a != &b) {
            Pridej(PrvniHranaK(b.PrvniHrana(), &a));
        }
    }
    // After the operation: keeps what changed; false when nothing did.
    bool Po() {
        for (Priznak& p : Poloviny) {
            p.Po = p.Polovina->GetAktivni();
        }
        std::erase_if(Poloviny, [](const Priznak& p) { return p.Po == p.Pred; });
        Poloviny.shrink_to_fit();
        if (Vrchol != nullptr) {
            VrcholPo = Vrchol->GetAktivni();
        }
        return !Poloviny.empty() || VrcholPo != VrcholPred;
    }

private:
    struct Priznak {
        Hrany* Polovina;
        bool Pred;
        bool Po;
    };

    void Pridej(Hrany* h) {
        if (h != nullptr) {
            Poloviny.push_back({h, h->GetAktivni(), false});
        }
    }
    void Nastav(bool po) {
        for (const Priznak& p : Poloviny) {
            p.Polovina->SetAktivni(po ? p.Po : p.Pred);
        }
        if (Vrchol != nullptr) {
            Vrchol->SetAktivni(po ? VrcholPo : VrcholPred);
        }
    }

    Vrcholy* Vrchol = nullptr;
    bool VrcholPred = false;
    bool VrcholPo = false;
    std::vector<Priznak> Poloviny;
};

class Presun final : public HistorieUprav::Krok {
public:
    Presun(std::string popis, std::int32_t cislo, std::int32_t odX, std::int32_t odY,
           std::int32_t naX, std::int32_t naY)
        : Krok(std::move(popis)), Cislo(cislo), OdX(odX), OdY(odY), NaX(naX), NaY(naY) {}

    void Zpet(THvezda& graf) override { graf.NajdiVrchol(Cislo)->SetSouradnice(OdX, OdY); }
    void Znovu(THvezda& graf) override { graf.NajdiVrchol(Cislo)->SetSouradnice(NaX, NaY); }

private:
    std::int32_t Cislo;
    std::int32_t OdX;
    std::int32_t OdY;
    std::int32_t NaX;
    std::int32_t NaY;
};

// Several vertices moved at once; taken back in the opposite order, so that a vertex moved twice
// ends where it began.
class Rozmisteni final : public HistorieUprav::Krok {
public:
    struct Posun {
        std::int32_t Cislo;
        std::int32_t OdX;
        std::int32_t OdY;
        std::int32_t NaX;
        std::int32_t NaY;
    };

    Rozmisteni(std::string popis, std::vector<Posun> posuny)
        : Krok(std::move(popis)), Posuny(std::move(posuny)) {}

    void Zpet(THvezda& graf) override {
        for (auto p = Posuny.rbegin(); p != Posuny.rend(); ++p) {
            graf.NajdiVrchol(p->Cislo)->SetSouradnice(p->OdX, p->OdY);
        }
    }
    void Znovu(THvezda& graf) override {
        for (const Posun& p : Posuny) {
            graf.NajdiVrchol(p.Cislo)->SetSouradnice(p.NaX, p.NaY);
        }
    }

private:
    std::vector<Posun> Posuny;
};

// The old name goes back as it was, also one the file could not hold (a vertex made by a caller
// that did not ask).
class Prejmenovani final : public HistorieUprav::Krok {
public:
    Prejmenovani(std::string popis, std::int32_t cislo, std::string stary, std::string novy)
        : Krok(std::move(popis)), Cislo(cislo), Stary(std::move(stary)), Novy(std::move(novy)) {}

    void Zpet(THvezda& graf) override { graf.NajdiVrchol(Cislo)->SetNazev(Stary); }
    void Znovu(THvezda& graf) override { graf.PrejmenujVrchol(Cislo, Novy); }

private:
    std::int32_t Cislo;
    std::string Stary;
    std::string Novy;
};

class ZmenaVahy final : public HistorieUprav::Krok {
public:
    ZmenaVahy(std::string popis, std::int32_t a, std::int32_t b, double stara, double nova)
        : Krok(std::move(popis)), A(a), B(b), Stara(stara), Nova(nova) {}

    void Zpet(THvezda& graf) override { graf.ZmenVahu(A, B, Stara); }
    void Znovu(THvezda& graf) override { graf.ZmenVahu(A, B, Nova); }

private:
    std::int32_t A;
    std::int32_t B;
    double Stara;
    double Nova;
};

} // namespace

HistorieUprav::HistorieUprav(THvezda& graf) : Graf(graf), Posledni(OtiskGrafu()) {
    Kroky.reserve(NejviceKroku); // recording a step never allocates after its edit is made
}

HistorieUprav::~HistorieUprav() = default;

HistorieUprav::Otisk HistorieUprav::OtiskGrafu() const {
    return {Graf.GetZmenyVrcholu(), Graf.GetZmenySpoju(), Graf.GetCitac()};
}

void HistorieUprav::Srovnej() {
    if (!Sedi()) {
        Vymaz();
    }
}

void HistorieUprav::Vymaz() {
    Kroky.clear();
    Provedeno = 0;
    Posledni = OtiskGrafu();
}

void HistorieUprav::Zaznamenej(std::unique_ptr<Krok> krok) {
    Kroky.erase(Kroky.begin() + static_cast<std::ptrdiff_t>(Provedeno), Kroky.end());
    if (Kroky.size() == NejviceKroku) {
        Kroky.erase(Kroky.begin());
    }
    Kroky.push_back(std::move(krok));
    Provedeno = Kroky.size();
    Posledni = OtiskGrafu();
}

bool HistorieUprav::Zpet() {
    Srovnej();
    if (Provedeno == 0) {
        return false;
    }
    Graf.ZrusFrontu();
    Kroky[Provedeno - 1]->Zpet(Graf);
    --Provedeno;
    Posledni = OtiskGrafu();
    return true;
}

bool HistorieUprav::Znovu() {
    Srovnej();
    if (Provedeno == Kroky.size()) {
        return false;
    }
    Graf.ZrusFrontu();
    Kroky[Provedeno]->Znovu(Graf);
    ++Provedeno;
    Posledni = OtiskGrafu();
    return true;
}

bool HistorieUprav::LzeZpet() const {
    return Sedi() && Provedeno > 0;
}

bool HistorieUprav::LzeZnovu() const {
    return Sedi() && Provedeno < Kroky.size();
}

std::string HistorieUprav::PopisZpet() const {
    return LzeZpet() ? Kroky[Provedeno - 1]->GetPopis() : std::string();
}

std::string HistorieUprav::PopisZnovu() const {
    return LzeZnovu() ? Kroky[Provedeno]->GetPopis() : std::string();
}

bool HistorieUprav::VytvorVrchol(std::unique_ptr<Vrcholy> vrchol) {
    Srovnej();
    if (vrchol == nullptr) {
        return false;
    }
    const std::int32_t cislo = Graf.GetCitac();
    auto krok = std::make_unique<VrcholVenATam>(Popis("Vytvoř vrchol ", cislo), cislo, true);
    const std::int32_t pocet = Graf.GetPocetVrcholu();
    Graf.PridejVrchol(std::move(vrchol));
    if (Graf.GetPocetVrcholu() == pocet) {
        return false; // no number left
    }
    Zaznamenej(std::move(krok));
    return true;
}

bool HistorieUprav::OdeberVrchol(std::int32_t n) {
    Srovnej();
    if (Graf.NajdiVrchol(n) == nullptr) {
        return false;
    }
    auto krok = std::make_unique<VrcholVenATam>(Popis("Odeber vrchol ", n), n, false);
    krok->Ven(Graf);
    Zaznamenej(std::move(krok));
    return true;
}

bool HistorieUprav::ZneplatniVrchol(std::int32_t n) {
    return PriznakyVrcholu(n, "Zneplatni vrchol ", &THvezda::ZneplatniVrchol);
}

bool HistorieUprav::AktivujVrchol(std::int32_t n) {
    return PriznakyVrcholu(n, "Aktivuj vrchol ", &THvezda::AktivujVrchol);
}

bool HistorieUprav::PriznakyVrcholu(std::int32_t n, const char* co,
                                    void (THvezda::*uprava)(std::int32_t)) {
    Srovnej();
    Vrcholy* v = Graf.NajdiVrchol(n);
    if (v == nullptr) {
        return false;
    }
    auto krok = std::make_unique<ZmenaPriznaku>(Popis(co, n));
    krok->PredVrcholem(*v);
    (Graf.*uprava)(n);
    if (!krok->Po()) {
        return false;
    }
    Zaznamenej(std::move(krok));
    return true;
}

bool HistorieUprav::VytvorHranu(std::int32_t a, std::int32_t b, double ohodnoceni) {
    Srovnej();
    if (Graf.NajdiVrchol(a) == nullptr || Graf.NajdiVrchol(b) == nullptr) {
        return false;
    }
    auto krok = std::make_unique<HranaVenATam>(Popis("Vytvoř hranu ", a, b), a, b, true);
    auto prvni = std::make_unique<Hrany>(ohodnoceni);
    auto druha = std::make_unique<Hrany>(ohodnoceni);
    Graf.Spoj(a, b, std::move(prvni), std::move(druha));
    Zaznamenej(std::move(krok));
    return true;
}

bool HistorieUprav::OdeberHranu(std::int32_t a, std::int32_t b) {
    Srovnej();
    auto krok = std::make_unique<HranaVenATam>(Popis("Odeber hranu ", a, b), a, b, false);
    if (!krok->Ven(Graf)) {
        return false;
    }
    Zaznamenej(std::move(krok));
    return true;
}

bool HistorieUprav::ZneplatniHranu(std::int32_t a, std::int32_t b) {
    return PriznakyHrany(a, b, "Zneplatni hranu ", &THvezda::ZneplatniHranu);
}

bool HistorieUprav::AktivujHranu(std::int32_t a, std::int32_t b) {
    return PriznakyHrany(a, b, "Aktivuj hranu ", &THvezda::AktivujHranu);
}

bool HistorieUprav::PriznakyHrany(std::int32_t a, std::int32_t b, const char* co,
                                  void (THvezda::*uprava)(std::int32_t, std::int32_t)) {
    Srovnej();
    Vrcholy* va = Graf.NajdiVrchol(a);
    Vrcholy* vb = Graf.NajdiVrchol(b);
    if (va == nullptr || vb == nullptr) {
        return false;
    }
    auto krok = std::make_unique<ZmenaPriznaku>(Popis(co, a, b));
    krok->PredHranou(*va, *vb);
    (Graf.*uprava)(a, b);
    if (!krok->Po()) {
        return false;
    }
    Zaznamenej(std::move(krok));
    return true;
}

bool HistorieUprav::PresunVrchol(std::int32_t n, std::int32_t odX, std::int32_t odY,
                                 std::int32_t naX, std::int32_t naY) {
    Srovnej();
    Vrcholy* v = Graf.NajdiVrchol(n);
    if (v == nullptr) {
        return false;
    }
    if (odX == naX && odY == naY) {
        v->SetSouradnice(naX, naY);
        return false;
    }
    auto krok = std::make_unique<Presun>(Popis("Přesuň vrchol ", n), n, odX, odY, naX, naY);
    v->SetSouradnice(naX, naY);
    Zaznamenej(std::move(krok));
    return true;
}

bool HistorieUprav::RozmistiVrcholy(const std::vector<Poloha>& polohy) {
    Srovnej();
    std::vector<Rozmisteni::Posun> posuny;
    for (const Poloha& p : polohy) {
        if (Vrcholy* v = Graf.NajdiVrchol(p.Cislo)) {
            std::int32_t x = 0;
            std::int32_t y = 0;
            v->GetSouradnice(x, y);
            if (x != p.X || y != p.Y) {
                posuny.push_back({p.Cislo, x, y, p.X, p.Y});
                v->SetSouradnice(p.X, p.Y);
            }
        }
    }
    if (posuny.empty()) {
        return false;
    }
    Zaznamenej(std::make_unique<Rozmisteni>("Rozmísti vrcholy", std::move(posuny)));
    return true;
}

bool HistorieUprav::PrejmenujVrchol(std::int32_t n, const std::string& nazev) {
    Srovnej();
    const Vrcholy* v = Graf.NajdiVrchol(n);
    if (v == nullptr || v->GetNazev() == nazev) {
        return false;
    }
    auto krok =
        std::make_unique<Prejmenovani>(Popis("Přejmenuj vrchol ", n), n, v->GetNazev(), nazev);
    if (!Graf.PrejmenujVrchol(n, nazev)) {
        return false;
    }
    Zaznamenej(std::move(krok));
    return true;
}

bool HistorieUprav::ZmenVahu(std::int32_t a, std::int32_t b, double ohodnoceni) {
    Srovnej();
    const Vrcholy* va = Graf.NajdiVrchol(a);
    const Vrcholy* vb = Graf.NajdiVrchol(b);
    const Hrany* h = va == nullptr || vb == nullptr ? nullptr : PrvniHranaK(va->PrvniHrana(), vb);
    // The same weight to the bit changes nothing; 0 and -0 differ (the file writes the sign).
    if (h == nullptr || std::bit_cast<std::uint64_t>(h->GetOhodnoceni()) ==
                            std::bit_cast<std::uint64_t>(ohodnoceni)) {
        return false;
    }
    auto krok = std::make_unique<ZmenaVahy>(Popis("Změň váhu hrany ", a, b), a, b,
                                            h->GetOhodnoceni(), ohodnoceni);
    Graf.ZmenVahu(a, b, ohodnoceni);
    Zaznamenej(std::move(krok));
    return true;
}
