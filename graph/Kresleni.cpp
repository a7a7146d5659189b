// The drawing: the surface cleared, a vertex with its label, the whole graph, one edge highlighted.

#include "graph/Kresleni.h"

#include "graph/Barvy.h"
#include "graph/Cisla.h"
#include "graph/THvezda.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>

namespace {

// a + b with the wrap of 32-bit two's complement: coordinates come from files unchecked, and a
// point far off the surface must not make the arithmetic undefined.
std::int32_t Posun(std::int32_t a, std::int64_t b) {
    return static_cast<std::int32_t>(a + b);
}

// Half a text width rounded to the nearest integer, halves to the even one: 7 -> 4, 9 -> 4. Widths
// are never negative.
std::int32_t Polovina(std::int32_t sirka) {
    const std::int32_t pul = sirka / 2;
    return sirka % 2 != 0 && pul % 2 != 0 ? pul + 1 : pul;
}

// The midpoint coordinate: the sum halved, truncated toward zero, without overflowing.
std::int32_t Stred(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>((std::int64_t{a} + b) / 2);
}

// The segment between the centres of two vertices.
struct Usecka {
    Usecka(const Vrcholy& a, const Vrcholy& b) {
        a.GetSouradnice(ax, ay);
        b.GetSouradnice(bx, by);
    }
    std::int32_t ax = 0;
    std::int32_t ay = 0;
    std::int32_t bx = 0;
    std::int32_t by = 0;
};

// The line with the pen in force.
void KresliCaru(TCanvas& platno, const Usecka& u) {
    platno.MoveTo(u.ax, u.ay);
    platno.LineTo(u.bx, u.by);
}

// The top-left corner of the weight's text: 10 pixels left of and 7 above the middle of the line.
std::pair<std::int32_t, std::int32_t> RohVahy(const Usecka& u) {
    return {Posun(Stred(u.ax, u.bx), -10), Posun(Stred(u.ay, u.by), -7)};
}

// Half e's weight at the middle of the line, in the font colour in force.
void KresliVahu(Vystup& vystup, const Usecka& u, const Hrany& e) {
    const auto [x, y] = RohVahy(u);
    vystup.Plocha.TextOut(x, y, CisloText(e.GetOhodnoceni(), vystup.Oddelovac));
}

} // namespace

void MistoVahy(const Vrcholy& a, const Vrcholy& b, std::int32_t& x, std::int32_t& y) {
    std::tie(x, y) = RohVahy(Usecka(a, b));
}

void VymazPlochu(Vystup& vystup) {
    TCanvas& platno = vystup.Plocha;
    platno.SetPenColor(Barva::Cerna);
    platno.Rectangle(0, 0, platno.Width(), platno.Height());
}

void Vrcholy::Vykresli(Vystup& vystup, TColor aktivni, TColor zneplatneny, std::int32_t sirka,
                       bool popisek) {
    TCanvas& platno = vystup.Plocha;
    const TColor barva = Aktivni ? aktivni : zneplatneny;
    platno.SetPenWidth(sirka);
    platno.SetFontColor(Barva::Cerna);
    platno.SetPenColor(barva);
    platno.SetPenStyleSolid();
    platno.Ellipse(Posun(X, -PolomerVrcholu), Posun(Y, -PolomerVrcholu), Posun(X, PolomerVrcholu),
                   Posun(Y, PolomerVrcholu));
    const std::string cislo = std::to_string(GetCislo());
    platno.TextOut(Posun(X, -Polovina(platno.TextWidth(cislo))), Posun(Y, -7), cislo);
    platno.SetPenWidth(1);
    if (!popisek) {
        return;
    }
    // The box takes the widest label since the last reset, so it wipes out every older one.
    platno.SetFontColor(barva);
    const std::string text =
        Ohodnoceni == NEKONECNO ? "X" : CisloText(Ohodnoceni, vystup.Oddelovac);
    SirkaPopisku = std::max(SirkaPopisku, platno.TextWidth(text));
    const std::int32_t levy = Posun(X, 10);
    const std::int32_t horni = Posun(Y, -20);
    platno.TextRect(levy, horni, Posun(levy, SirkaPopisku), Posun(horni, platno.TextHeight(text)),
                    levy, horni, text);
}

void THvezda::Vykresli(TColor aktivni, TColor zneplatneny, bool popisky) {
    TCanvas& platno = Vystup_.Plocha;
    VymazPlochu(Vystup_);
    const bool kresli = Kresli();
    // Edges first, so the circles lie on top of the lines; each edge once, from its lower-numbered
    // end, which also leaves out every self-loop. Both colours are set before the line.
    if (kresli) {
        ProKazdyVrchol([this, &platno, aktivni, zneplatneny](const Vrcholy& v) {
            for (const Hrany* e = v.PrvniHrana(); e != nullptr; e = e->GetDalsiHrana()) {
                const Vrcholy* w = e->GetCilVrchol();
                if (w->GetCislo() > v.GetCislo()) {
                    const Usecka u(v, *w);
                    platno.SetPenColor(e->GetAktivni() ? aktivni : zneplatneny);
                    platno.SetFontColor(Barva::Cerna);
                    KresliCaru(platno, u);
                    KresliVahu(Vystup_, u, *e);
                }
            }
        });
    }
    TMemo& memo = Vystup_.Memo1;
    memo.Clear();
    std::string radek; // every vertex's line, built in the one buffer
    ProKazdyVrchol([&](Vrcholy& v) {
        if (kresli) {
            v.Vykresli(Vystup_, aktivni, zneplatneny, 1, popisky);
        }
        radek.clear();
        char cislice[12];
        radek.append(cislice,
                     std::to_chars(std::begin(cislice), std::end(cislice), v.GetCislo()).ptr);
        radek += " : ";
        radek += v.GetNazev();
        memo.Add(radek);
    });
}

// The pen is widened only once the edge is found, so a call that draws nothing leaves it at 1.
// Unlike the plain redraw, the font colour is set only after the line, for the weight.
void THvezda::VykresliHranu(std::int32_t a, std::int32_t b, std::int32_t sirka, TColor aktivni,
                            TColor zneplatneny, bool popisky) {
    if (!Kresli()) {
        return;
    }
    Vrcholy* va = NajdiVrchol(a);
    if (va == nullptr) {
        return;
    }
    const Hrany* e = va->PrvniHrana();
    while (e != nullptr && e->GetCilVrchol()->GetCislo() != b) {
        e = e->GetDalsiHrana();
    }
    if (e == nullptr) {
        return;
    }
    Vrcholy* vb = e->GetCilVrchol();
    TCanvas& platno = Vystup_.Plocha;
    const Usecka u(*va, *vb);
    platno.SetPenWidth(sirka);
    platno.SetPenColor(e->GetAktivni() ? aktivni : zneplatneny);
    KresliCaru(platno, u);
    platno.SetFontColor(Barva::Cerna);
    KresliVahu(Vystup_, u, *e);
    platno.SetPenWidth(1);
    va->Vykresli(Vystup_, aktivni, zneplatneny, sirka, popisky);
    vb->Vykresli(Vystup_, aktivni, zneplatneny, sirka, popisky);
}
