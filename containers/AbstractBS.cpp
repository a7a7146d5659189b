// The binary tree: root and child links, the in-order walk and the destruction of subtrees.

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

namespace {
Vrchol* Nejlevejsi(Vrchol* node) {
    while (node->GetLevy() != nullptr) {
        node = node->GetLevy();
    }
    return node;
}
} // namespace

Vrchol* BinStrom::GetNejlevejsi() const {
    return Pocet == 0 ? nullptr : Nejlevejsi(Koren);
}

Vrchol* BinStrom::GetNaslednik(const Vrchol* node) {
    if (node->GetPravy() != nullptr) {
        return Nejlevejsi(node->GetPravy());
    }
    // Up until the walk comes from a left child: that parent is next.
    const Vrchol* dite = node;
    Vrchol* otec = node->GetOtec();
    while (otec != nullptr && otec->GetPravy() == dite) {
        dite = otec;
        otec = otec->GetOtec();
    }
    return otec;
}
