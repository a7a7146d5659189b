// The AVL tree: search, insertion with one rebalancing, removal with rebalancing up the path.

#include "containers/AbstractAVL.h"

#include <algorithm>
#include <cassert>

Prvek* AVL::Syn(const Vrchol* node, std::int32_t d) {
    if (d == -1) {
        return static_cast<Prvek*>(node->GetLevy());
    }
    if (d == 1) {
        return static_cast<Prvek*>(node->GetPravy());
    }
    return nullptr;
}

void AVL::PripojSyna(Vrchol* parent, Vrchol* child, std::int32_t d) {
    if (d == -1) {
        PripojLevehoSyna(parent, child);
    } else if (d == 1) {
        PripojPravehoSyna(parent, child);
    }
}

Prvek* AVL::Najdi(const void* key) const {
    return NajdiPodle([key](const Prvek& node) { return node.Porovnej(key); });
}

// Replaces the link of otec (or the root link, for no otec) that refers to stary by novy.
void AVL::NahradSyna(Vrchol* otec, const Vrchol* stary, Vrchol* novy) {
    if (otec == nullptr) {
        SetKoren(novy);
    } else if (otec->GetLevy() == stary) {
        otec->SetLevy(novy);
    } else {
        otec->SetPravy(novy);
    }
}

/*
 *  Rotuj(A, +1):        A            B
 *                      / \          / \
 *                     B   z  ->    x   A
 *                    / \              / \
 *                   x   y            y   z
 * and Rotuj(A, -1) the mirror image.
 */
void AVL::Rotuj(Prvek* a, std::int32_t d) {
    if (d != 1 && d != -1) {
        return;
    }
    Prvek* b = Syn(a, -d);
    Prvek* vnitrni = Syn(b, d);
    if (d == 1) {
        a->SetLevy(vnitrni);
        b->SetPravy(a);
    } else {
        a->SetPravy(vnitrni);
        b->SetLevy(a);
    }
    if (vnitrni != nullptr) {
        vnitrni->SetOtec(a);
    }
    Vrchol* otec = a->GetOtec();
    if (a == GetKoren()) {
        SetKoren(b);
    } else {
        NahradSyna(otec, a, b);
    }
    b->SetOtec(otec);
    a->SetOtec(b);
}

// Insertion, in three steps: the way down is found and remembered (Sestup), the node attached
// at its end, and the tree rebalanced along it without comparing again.
void AVL::Vloz(const void* key, std::unique_ptr<Prvek> node) {
    Sestup cesta;
    for (Prvek* p = GetKoren(); p != nullptr;) {
        const std::int32_t d = p->Porovnej(key);
        if (d == 0) {
            return; // refused: node is destroyed here, the tree is unchanged
        }
        assert(cesta.Delka < NejvetsiVyska);
        cesta.Smery[cesta.Delka++] = d;
        cesta.Otec = p;
        p = Syn(p, d);
    }
    Pripoj(cesta, node.release());
}

// The way to the right of the rightmost node is right at every node, however long it is.
void AVL::VlozZaPosledni(const void* key, std::unique_ptr<Prvek> node, Prvek* posledni) {
    if (posledni == nullptr) {
        posledni = GetKoren();
        while (posledni != nullptr && posledni->GetPravy() != nullptr) {
            posledni = Syn(posledni, 1);
        }
    }
    // The one node asked: the rightmost, whether key lies right of it; in an empty tree the node
    // itself, whether key is its own.
    const std::int32_t d = (posledni != nullptr ? posledni : node.get())->Porovnej(key);
    if (posledni == nullptr || d != 1) {
        Vloz(key, std::move(node));
        return;
    }
    Sestup cesta;
    cesta.Otec = posledni;
    cesta.Delka = NejvetsiVyska;
    std::fill_n(cesta.Smery, NejvetsiVyska, 1);
    Pripoj(cesta, node.release());
}

/*
 *  The critical node c leans to side d (here -1) and the new node n went down that side too:
 *
 *  outer case:      c          b           inner case:      c            g
 *                  /          / \                          /            / \
 *                 b    ->    x   c                         b      ->    b   c
 *                /                                          \
 *               x                                            g
 *
 *  Elsewhere the new level only shifts balances along the way.
 */
void AVL::Pripoj(const Sestup& cesta, Prvek* node) {
    SetPocet(BinStrom::GetPocet() + 1);
    if (cesta.Otec == nullptr) {
        SetKoren(node);
        return;
    }
    PripojSyna(cesta.Otec, node, cesta.Smery[cesta.Delka - 1]);
    // The critical node c, and the directions from it on: Smery[od] is the one taken at c.
    Prvek* c = cesta.Otec;
    int od = cesta.Delka - 1;
    while (c->GetVyvazeni() == 0 && c->GetOtec() != nullptr) {
        c = static_cast<Prvek*>(c->GetOtec());
        --od;
    }
    assert(od >= 0);
    // Every node from c down to the new node's parent grew on the side taken.
    Prvek* p = c;
    for (int k = od; k < cesta.Delka; ++k) {
        p->SetVyvazeni(p->GetVyvazeni() + cesta.Smery[k]);
        p = Syn(p, cesta.Smery[k]);
    }
    const std::int32_t d = cesta.Smery[od];
    if (c->GetVyvazeni() != 2 * d) {
        return; // c was balanced or leaned the other way: no node is out of balance
    }
    Prvek* b = Syn(c, d);
    if (b->GetVyvazeni() == d) {
        Rotuj(c, -d);
        b->SetVyvazeni(0);
        c->SetVyvazeni(0);
        return;
    }
    Prvek* g = Syn(b, -d);
    Rotuj(b, d);
    Rotuj(c, -d);
    const std::int32_t gd = g->GetVyvazeni();
    b->SetVyvazeni(gd == -d ? d : 0);
    c->SetVyvazeni(gd == d ? -d : 0);
    g->SetVyvazeni(0);
}

std::unique_ptr<Prvek> AVL::Odeber(const void* key) {
    auto [x, p] = VyjmiUzel(key);
    VyvazPoOdebrani(key, p);
    if (x != nullptr) {
        SetPocet(BinStrom::GetPocet() - 1);
    }
    return std::unique_ptr<Prvek>(x);
}

std::pair<Prvek*, Prvek*> AVL::VyjmiUzel(const void* key) {
    Prvek* x = Najdi(key);
    if (x == nullptr) {
        return {nullptr, nullptr};
    }
    auto* p = static_cast<Prvek*>(x->GetOtec());
    auto* levy = static_cast<Prvek*>(x->GetLevy());
    auto* pravy = static_cast<Prvek*>(x->GetPravy());

    if (levy == nullptr || pravy == nullptr) {
        // At most one child: it takes x's place.
        Prvek* child = (pravy != nullptr) ? pravy : levy;
        if (p == nullptr) {
            if (child == nullptr) {
                SetKoren(nullptr);
            } else {
                SetKoren(child);
            }
        } else {
            if (p->Porovnej(key) == -1) {
                p->SetLevy(child);
            } else {
                p->SetPravy(child);
            }
            if (child != nullptr) {
                child->SetOtec(p);
            }
        }
        return {x, p};
    }

    // Two children: the successor s is unlinked, the tree rebalanced from its former parent
    // while x is still in it, and then s takes x's place as x stands after that rebalancing.
    auto [s, q] = VyjmiNaslednika(x);
    VyvazPoOdebrani(s->GetKlic(), q);
    s->SetVyvazeni(x->GetVyvazeni());
    s->SetLevy(x->GetLevy());
    if (s->GetLevy() != nullptr) {
        s->GetLevy()->SetOtec(s);
    }
    s->SetPravy(x->GetPravy());
    if (s->GetPravy() != nullptr) {
        s->GetPravy()->SetOtec(s);
    }
    Vrchol* otec = x->GetOtec();
    s->SetOtec(otec);
    if (otec != nullptr) {
        NahradSyna(otec, x, s);
    } else {
        SetKoren(s);
    }
    return {x, nullptr};
}

std::pair<Prvek*, Prvek*> AVL::VyjmiNaslednika(Prvek* node) {
    auto* s = static_cast<Prvek*>(node->GetPravy());
    while (s->GetLevy() != nullptr) {
        s = static_cast<Prvek*>(s->GetLevy());
    }
    auto* q = static_cast<Prvek*>(s->GetOtec());
    if (q->GetPravy() == s) {
        q->SetPravy(s->GetPravy());
    } else {
        q->SetLevy(s->GetPravy());
    }
    if (s->GetPravy() != nullptr) {
        s->GetPravy()->SetOtec(q);
    }
    return {s, q};
}

void AVL::VyvazPoOdebrani(const void* key, Prvek* node) {
    Prvek* n = node;
    while (n != nullptr) {
        const std::int32_t d = n->Porovnej(key); // the side of n that became lower
        if (n->GetVyvazeni() == 0) {
            n->SetVyvazeni(-d);
            return; // the height of n's subtree is unchanged
        }
        if (n->GetVyvazeni() == d) {
            n->SetVyvazeni(0);
            n = static_cast<Prvek*>(n->GetOtec()); // n's subtree lost a level
            continue;
        }
        // n is two levels heavier on side -d; c is its child on that side.
        Prvek* a = n;
        Prvek* c = Syn(a, -d);
        if (c->GetVyvazeni() == 0) {
            Rotuj(a, d);
            c->SetVyvazeni(d);
            a->SetVyvazeni(-d);
            return;
        }
        if (c->GetVyvazeni() == -a->GetVyvazeni()) {
            /*
             *  inner case (a leans left):    a            g
             *                               /            / \
             *                              c      ->    c   a
             *                               \
             *                                g
             */
            const std::int32_t cd = c->GetVyvazeni();
            const std::int32_t ad = a->GetVyvazeni();
            Prvek* g = Syn(c, cd);
            Rotuj(c, -cd);
            Rotuj(a, -ad);
            if (g->GetVyvazeni() == 0) {
                a->SetVyvazeni(0);
                c->SetVyvazeni(0);
            } else if (g->GetVyvazeni() == cd) {
                c->SetVyvazeni(-cd);
                a->SetVyvazeni(0);
            } else {
                c->SetVyvazeni(0);
                a->SetVyvazeni(-ad);
            }
            g->SetVyvazeni(0);
            n = static_cast<Prvek*>(g->GetOtec());
            continue;
        }
        /*
         *  outer case (a leans left):    a          c
         *                               /          / \
         *                              c    ->    x   a
         *                             /
         *                            x
         */
        Rotuj(a, -a->GetVyvazeni());
        a->SetVyvazeni(0);
        c->SetVyvazeni(0);
        n = static_cast<Prvek*>(c->GetOtec());
    }
}
