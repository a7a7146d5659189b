// The singly linked list: pushing and popping at the head, and destroying the chain.

#include "containers/AbstractLS.h"

// Ownership passes from unique_ptr into the raw chain on insertion and back on removal, with Pocet
// moving by one each time. The destructor pops until OdeberPrvni gives nullptr; each popped
// element dies with the discarded temporary.
LinSeznam::~LinSeznam() {
    while (OdeberPrvni() != nullptr) {
    }
}

void LinSeznam::VlozNaZacatek(std::unique_ptr<PrvekLS> e) {
    e->SetDalsi(Prvni);
    Prvni = e.release();
    ++Pocet;
}

std::unique_ptr<PrvekLS> LinSeznam::OdeberPrvni() {
    if (Prvni == nullptr) {
        return nullptr;
    }
    std::unique_ptr<PrvekLS> hlava(Prvni);
    Prvni = hlava->GetDalsi();
    --Pocet;
    return hlava;
}

std::unique_ptr<PrvekLS> LinSeznam::OdeberZa(PrvekLS* predchozi) {
    if (predchozi == nullptr) {
        return OdeberPrvni();
    }
    PrvekLS* e = predchozi->GetDalsi();
    if (e == nullptr) {
        return nullptr;
    }
    predchozi->SetDalsi(e->GetDalsi());
    --Pocet;
    return std::unique_ptr<PrvekLS>(e);
}

void LinSeznam::VlozZa(PrvekLS* predchozi, std::unique_ptr<PrvekLS> e) {
    if (predchozi == nullptr) {
        VlozNaZacatek(std::move(e));
        return;
    }
    // e must take over the successor first: once predchozi points at e, the rest of the chain is
    // unreachable from it.
    e->SetDalsi(predchozi->GetDalsi());
    predchozi->SetDalsi(e.release());
    ++Pocet;
}
