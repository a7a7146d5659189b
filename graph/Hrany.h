#pragma once

#include "containers/AbstractDynStar.h"
#include "graph/Vrcholy.h"

// One half of an undirected edge: it lies in the list of one end and refers to the other end
// (GetCil). Both halves of an edge are made together with the same weight, which changes only
// for both at once (THvezda::ZmenVahu).
class Hrany : public DruhotnyPrvek {
public:
    explicit Hrany(double ohodnoceni) : Ohodnoceni(ohodnoceni) {}

    double GetOhodnoceni() const { return Ohodnoceni; }
    void SetOhodnoceni(double value) { Ohodnoceni = value; }
    bool GetAktivni() const { return Aktivni; }
    void SetAktivni(bool value) { Aktivni = value; }

    // The vertex at the other end and the next (older) half of the same list, or nullptr.
    Vrcholy* GetCilVrchol() const { return static_cast<Vrcholy*>(GetCil()); }
    Hrany* GetDalsiHrana() const { return static_cast<Hrany*>(GetDalsi()); }

    // Halves come from a pool: a large graph makes and frees millions of them.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

private:
    double Ohodnoceni;
    bool Aktivni = true;
};

inline Hrany* Vrcholy::PrvniHrana() const {
    return static_cast<Hrany*>(GetSeznam()->GetPrvni());
}

// The first half from h on along its list (h itself included) that refers to cil, or nullptr.
inline Hrany* PrvniHranaK(Hrany* h, const Vrcholy* cil) {
    while (h != nullptr && h->GetCilVrchol() != cil) {
        h = h->GetDalsiHrana();
    }
    return h;
}

inline void Vrcholy::PredpripravHranu(int kolikata) const {
    const Hrany* h = PrvniHrana();
    for (int i = 0; i < kolikata && h != nullptr; ++i) {
        h = h->GetDalsiHrana();
    }
    if (h != nullptr) {
        Predpriprav(h);
    }
}
