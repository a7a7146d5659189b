#include "containers/AbstractLS.h"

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
