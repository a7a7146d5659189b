#include "containers/AbstractBS.h"

BinStrom::~BinStrom() {
    if (Pocet > 0) {
        ZrusPodstrom(Koren);
    }
}

void BinStrom::SetKoren(Vrchol* node) {
    Koren = node;
    if (node != nullptr) {
        node->SetOtec(nullptr);
    }
}

void BinStrom::PripojLevehoSyna(Vrchol* parent, Vrchol* child) {
    parent->SetLevy(child);
    child->SetOtec(parent);
}

void BinStrom::PripojPravehoSyna(Vrchol* parent, Vrchol* child) {
    parent->SetPravy(child);
    child->SetOtec(parent);
}

void BinStrom::ZrusPodstrom(Vrchol* node) {
    if (node->GetLevy() != nullptr) {
        ZrusPodstrom(node->GetLevy());
    }
    if (node->GetPravy() != nullptr) {
        ZrusPodstrom(node->GetPravy());
    }
    delete node;
    --Pocet;
}
