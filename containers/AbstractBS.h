#pragma once

#include "containers/Prapredek.h"

#include <cstdint>

// A node of a binary tree. All three links are non-owning; the tree owns its nodes.
class Vrchol : public Predek {
public:
    Vrchol* GetOtec() const { return Otec; }
    void SetOtec(Vrchol* otec) { Otec = otec; }
    Vrchol* GetLevy() const { return Levy; }
    void SetLevy(Vrchol* levy) { Levy = levy; }
    Vrchol* GetPravy() const { return Pravy; }
    void SetPravy(Vrchol* pravy) { Pravy = pravy; }

private:
    Vrchol* Otec = nullptr;
    Vrchol* Levy = nullptr;
    Vrchol* Pravy = nullptr;
};

// A binary tree: its root, its node count and its destruction. The tree owns every node in it.
class BinStrom {
public:
    BinStrom() = default;
    BinStrom(const BinStrom&) = delete;
    BinStrom& operator=(const BinStrom&) = delete;
    virtual ~BinStrom();

    Vrchol* GetKoren() const { return Koren; }
    // Makes node the root and clears its parent link; nullptr empties the root link.
    void SetKoren(Vrchol* node);
    std::int32_t GetPocet() const { return Pocet; }
    void SetPocet(std::int32_t pocet) { Pocet = pocet; }

    static void PripojLevehoSyna(Vrchol* parent, Vrchol* child);
    static void PripojPravehoSyna(Vrchol* parent, Vrchol* child);

    // The in-order walk along the parent links: the leftmost node, then each node's successor,
    // nullptr after the last. The tree must not change during a walk.
    Vrchol* GetNejlevejsi() const;
    static Vrchol* GetNaslednik(const Vrchol* node);

    // Destroys the subtree rooted at node, which the tree owns: post-order (left subtree, right
    // subtree, node), each node through its virtual destructor, one Pocet less per node. The
    // link to node (its parent's child link, or Koren) is left as it was: the caller clears it
    // before the tree is used again. The destructor uses it for the whole tree.
    // \pre node is not nullptr and lies in this tree.
    void ZrusPodstrom(Vrchol* node);

private:
    Vrchol* Koren = nullptr;
    std::int32_t Pocet = 0;
};
