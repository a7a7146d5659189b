#pragma once

#include "containers/AbstractBS.h"

#include <memory>
#include <utility>

// A node of the AVL tree. The node class supplies the key and its comparison; the tree never
// reads a key itself.
class Prvek : public Vrchol {
public:
    // Height of the right subtree minus height of the left one: -1, 0 or +1 between operations.
    std::int32_t GetVyvazeni() const { return Vyvazeni; }
    void SetVyvazeni(std::int32_t vyvazeni) { Vyvazeni = vyvazeni; }

    // The direction in which key lies as seen from this node: exactly -1 (smaller), 0 (equal)
    // or +1 (greater). The tree computes with the result, so no other values are allowed.
    virtual std::int32_t Porovnej(const void* key) const = 0;
    // The address of this node's own key, stable for the node's life.
    virtual const void* GetKlic() const = 0;

private:
    std::int32_t Vyvazeni = 0;
};

// A height-balanced search tree with parent links. Directions are values: -1 left, 0 here,
// +1 right, so that every case is written once for both sides. The tree owns its nodes.
class AVL : public BinStrom {
public:
    // The node whose key equals key, or nullptr. Asks no node when the tree is empty.
    Prvek* Najdi(const void* key) const;
    // The same search with a comparison the caller knows: porovnej(node) answers as
    // node.Porovnej(key) would, and is called directly instead of through every node's virtual
    // Porovnej. Najdi is this search with the nodes' own comparison.
    template <class P>
    Prvek* NajdiPodle(P porovnej) const;
    // Inserts node under key and owns it from now on. A key already in the tree is refused:
    // the tree is unchanged and the handed-over node is destroyed.
    // \pre node is detached (no links) with balance 0, as every new node is.
    void Vloz(const void* key, std::unique_ptr<Prvek> node);
    // Vloz for a key greater than every key in the tree (a counter's next number): the node
    // becomes the right child of the rightmost node, which is posledni when the caller knows it
    // or is found along the right links, and the tree is the one Vloz makes. Only the rightmost
    // node is asked (in an empty tree the node itself); a key that is not greater than the
    // rightmost node's takes the way of Vloz.
    // \pre posledni is nullptr or the rightmost node.
    void VlozZaPosledni(const void* key, std::unique_ptr<Prvek> node, Prvek* posledni = nullptr);
    // Unlinks the node with key and hands it to the caller, or nullptr for an absent key.
    // The node's own links are stale and must not be followed.
    std::unique_ptr<Prvek> Odeber(const void* key);

    Prvek* GetKoren() const { return static_cast<Prvek*>(BinStrom::GetKoren()); }

protected:
    // The child on side d (-1 left, +1 right), nullptr for any other d.
    static Prvek* Syn(const Vrchol* node, std::int32_t d);
    static void PripojSyna(Vrchol* parent, Vrchol* child, std::int32_t d);
    // Moves a one level down on side d and lifts its child from side -d into its place.
    // Never changes a balance: every caller sets the balances itself.
    void Rotuj(Prvek* a, std::int32_t d);

    // The way down to where a new key goes, remembered so that rebalancing never compares
    // again: the new node's parent and the directions taken on the way, Smery[Delka - 1] at the
    // parent, Smery[Delka - 1 - i] at its i-th ancestor. Rebalancing reads them from the critical
    // node on (the deepest node on the way that was not balanced, or the root), found upward from
    // the parent. An AVL tree of 2^31 nodes is less than 46 levels high.
    static constexpr int NejvetsiVyska = 64;
    struct Sestup {
        Prvek* Otec = nullptr;             // nullptr: the tree is empty
        std::int32_t Smery[NejvetsiVyska]; // only the first Delka are set
        int Delka = 0;
    };
    // Attaches node where the way ends and rebalances once, at the critical node.
    void Pripoj(const Sestup& cesta, Prvek* node);

    // Removal: unlink, then rebalance upward along the path of key.
    std::pair<Prvek*, Prvek*> VyjmiUzel(const void* key);
    static std::pair<Prvek*, Prvek*> VyjmiNaslednika(Prvek* node);
    void VyvazPoOdebrani(const void* key, Prvek* node);

private:
    void NahradSyna(Vrchol* otec, const Vrchol* stary, Vrchol* novy);
};

template <class P>
Prvek* AVL::NajdiPodle(P porovnej) const {
    if (BinStrom::GetPocet() == 0) {
        return nullptr;
    }
    Prvek* node = GetKoren();
    for (std::int32_t d = porovnej(static_cast<const Prvek&>(*node)); d != 0;
         d = porovnej(static_cast<const Prvek&>(*node))) {
        node = static_cast<Prvek*>(d < 0 ? node->GetLevy() : node->GetPravy());
        if (node == nullptr) {
            return nullptr;
        }
    }
    return node;
}
