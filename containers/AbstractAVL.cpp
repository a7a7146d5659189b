// The AVL tree: search, insertion with one rebalancing, removal with rebalancing up the path.

#include "containers/AbstractAVL.h"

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

std::pair<std::int32_t, Prvek*> AVL::Krok(const void* key, const Prvek* node) {
    return Krok(Cesta{key, nullptr}, node);
}

Prvek* AVL::Najdi(const void* key) const {
    if (BinStrom::GetPocet() == 0) {
        return nullptr;
    }
    Prvek* node = GetKoren();
    std::int32_t d = node->Porovnej(key);
    while (d != 0) {
        node = Syn(node, d);
        if (node == nullptr) {
            return nullptr;
        }
        d = node->Porovnej(key);
    }
    return node;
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

void AVL::Vloz(const void* key, std::unique_ptr<Prvek> node) {
    bool refused = false;
    Prvek* c = VlozList(key, node.get(), refused);
    if (refused) {
        return; // node is destroyed here; the tree is unchanged
    }
    node.release();
    DokonciVlozeni(Cesta{key, nullptr}, c);
}

void AVL::VlozZaPosledni(const void* key, std::unique_ptr<Prvek> node, Prvek* posledni) {
    if (posledni == nullptr) {
        posledni = GetKoren();
        while (posledni != nullptr && posledni->GetPravy() != nullptr) {
            posledni = Syn(posledni, 1);
        }
    }
    if (posledni == nullptr || posledni->Porovnej(key) != 1) {
        Vloz(key, std::move(node));
        return;
    }
    Prvek* novy = node.release();
    PripojSyna(posledni, novy, 1);
    DokonciVlozeni(Cesta{key, novy}, Kriticky(posledni));
}

void AVL::DokonciVlozeni(const Cesta& cesta, Prvek* kriticky) {
    Prvek* s = Vyvaz(cesta, kriticky);
    if (s != nullptr) {
        UpravVyvazeni(cesta, s);
    }
    SetPocet(BinStrom::GetPocet() + 1);
}

Prvek* AVL::Kriticky(Prvek* start) {
    while (start != nullptr && start->GetVyvazeni() == 0) {
        start = static_cast<Prvek*>(start->GetOtec());
    }
    return start;
}

Prvek* AVL::VlozList(const void* key, Prvek* node, bool& refused) {
    Prvek* start = nullptr;
    if (BinStrom::GetPocet() == 0) {
        SetKoren(node);
        start = node;
    } else {
        Prvek* current = GetKoren();
        while (true) {
            auto [d, child] = Krok(key, current);
            if (d == 0) {
                refused = true;
                return nullptr;
            }
            if (child == nullptr) {
                PripojSyna(current, node, d);
                break;
            }
            current = child;
        }
        start = current;
    }
    return Kriticky(start);
}

std::int32_t AVL::Cesta::Smer(const Prvek* uzel) const {
    if (Posledni == nullptr) {
        return uzel->Porovnej(Klic);
    }
    return uzel == Posledni ? 0 : 1;
}

std::pair<std::int32_t, Prvek*> AVL::Krok(const Cesta& cesta, const Prvek* node) {
    const std::int32_t d = cesta.Smer(node);
    return {d, Syn(node, d)};
}

Prvek* AVL::Vyvaz(const void* key, Prvek* c) {
    return Vyvaz(Cesta{key, nullptr}, c);
}

void AVL::UpravVyvazeni(const void* key, Prvek* start) {
    UpravVyvazeni(Cesta{key, nullptr}, start);
}

Prvek* AVL::Vyvaz(const Cesta& cesta, Prvek* c) {
    if (c == nullptr) {
        return GetKoren();
    }
    auto [d1, b] = Krok(cesta, c);
    if (c->GetVyvazeni() != d1) {
        // c leaned to the other side and is balanced now.
        c->SetVyvazeni(0);
        return b;
    }
    // c is now two levels heavier on side d1.
    auto [d2, g] = Krok(cesta, b);
    if (d2 == d1) {
        /*
         *  outer case (d1 = -1):     c          b
         *                           /          / \
         *                          b    ->    g   c
         *                         /
         *                        g
         */
        c->SetVyvazeni(0);
        Rotuj(c, -d1);
        return g;
    }
    /*
     *  inner case (d1 = -1):     c            g
     *                           /            / \
     *                          b      ->    b   c
     *                           \
     *                            g
     */
    auto [d3, r] = Krok(cesta, g);
    if (d3 == d2) {
        c->SetVyvazeni(0);
        b->SetVyvazeni(d1);
    } else if (d3 == -d2) {
        c->SetVyvazeni(d2);
    } else {
        c->SetVyvazeni(0);
    }
    Rotuj(b, -d2);
    Rotuj(c, -d1);
    return r;
}

void AVL::UpravVyvazeni(const Cesta& cesta, Prvek* start) {
    Prvek* current = start;
    while (true) {
        const std::int32_t d = cesta.Smer(current);
        current->SetVyvazeni(current->GetVyvazeni() + d);
        if (d == 0) {
            return;
        }
        current = Syn(current, d);
    }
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
