#pragma once

#include "containers/AbstractAVL.h"
#include "containers/AbstractTabLS.h"

#include <cstdint>
#include <memory>
#include <vector>

// A vertex of the star: a node of the vertex tree that owns the table of its connection halves.
class PrvotniPrvek : public Prvek {
public:
    TabLS* GetSeznam() { return &Seznam; }
    const TabLS* GetSeznam() const { return &Seznam; }

private:
    // A derived class may place a field of its own in the room that the table's alignment leaves
    // at its end: the graph's vertex keeps its number there, on the cache line of the links.
    [[no_unique_address]] TabLS Seznam;
};

// One half of a connection: it lies in one vertex's table and refers, without owning, to the
// vertex at the other end.
class DruhotnyPrvek : public Polozka {
public:
    PrvotniPrvek* GetCil() const { return Cil; }
    void SetCil(PrvotniPrvek* cil) { Cil = cil; }

    // key is the address of a variable holding a vertex pointer; matches when that is Cil.
    bool JeKlic(const void* key) const override {
        return *static_cast<PrvotniPrvek* const*>(key) == Cil;
    }

private:
    PrvotniPrvek* Cil = nullptr;
};

// A connection half that the star took out of a table without destroying it: the vertex whose
// table it lay in, the element it lay right behind (nullptr: it was the head), and the half
// itself, owned here. Halves put back the last taken first lie exactly where they were.
struct VyjmutaPolovina {
    PrvotniPrvek* Majitel = nullptr;
    PrvekLS* Predchozi = nullptr;
    std::unique_ptr<DruhotnyPrvek> Polovina;
};
using VyjmutePoloviny = std::vector<VyjmutaPolovina>;

// The dynamic star: vertices in an AVL tree by key, each connection a pair of halves, one in
// each end's table. The star owns the tree, the tree the vertices, each vertex its halves.
// Whatever the star takes out, it destroys at once. A derived class that keeps state beside the
// structure hears of every change through the protected notices below.
class Hvezda {
public:
    Hvezda() = default;
    Hvezda(const Hvezda&) = delete;
    Hvezda& operator=(const Hvezda&) = delete;
    // Destroys the vertices and their halves as the tree does, with the halves read ahead.
    virtual ~Hvezda();

    std::int32_t GetPocetVrcholu() const { return Strom.GetPocet(); }
    // key is the vertex's own GetKlic(). A key already present, or a vertex the derived class
    // refuses, is not inserted, and the vertex is destroyed.
    void VlozVrchol(const void* key, std::unique_ptr<PrvotniPrvek> vertex);
    // VlozVrchol for a key greater than every key in the star; posledni is nullptr or the vertex
    // of the greatest key (AVL::VlozZaPosledni).
    void VlozVrcholZaPosledni(const void* key, std::unique_ptr<PrvotniPrvek> vertex,
                              PrvotniPrvek* posledni = nullptr);
    PrvotniPrvek* NajdiVrchol(const void* key) const;
    // Connects the vertices of keyA and keyB: itemA goes to A's table pointing at B, then itemB
    // to B's table pointing at A. No existing connection is looked for. When a key names no
    // vertex nothing is connected and both halves are destroyed.
    void Spoj(const void* keyA, const void* keyB, std::unique_ptr<DruhotnyPrvek> itemA,
              std::unique_ptr<DruhotnyPrvek> itemB);
    // Removes the vertex with all its connections, newest first; nothing for an absent key.
    void OdeberVrchol(const void* key);
    // Removes the newest connection between A and B; nothing when there is none.
    void OdeberSpoj(const void* keyA, const void* keyB);
    // The walk over a vertex's connections, newest first; nullptr at the end.
    DruhotnyPrvek* PrvniSoused(const void* key) const;
    DruhotnyPrvek* DalsiSoused(const void* key, const DruhotnyPrvek* item) const;

    // Spoj for two vertices the caller has already found, saving the two searches; nullptr for
    // either connects nothing. \pre a and b, when not nullptr, are vertices of this star.
    void SpojVrcholy(PrvotniPrvek* a, PrvotniPrvek* b, std::unique_ptr<DruhotnyPrvek> itemA,
                     std::unique_ptr<DruhotnyPrvek> itemB);

    const AVL& GetStrom() const { return Strom; }

    // How many times a vertex has been inserted or removed, by any of the star's operations. A
    // derived class that keeps an index of the vertices beside the tree notes the count it has
    // brought the index up to, and trusts the index only while the count is still that.
    std::uint64_t GetZmenyVrcholu() const { return ZmenyVrcholu; }
    // How many times a connection has been made or removed, or its halves taken out or put back,
    // by the star's operations: with GetZmenyVrcholu, whoever keeps pointers into the tables
    // (a history of edits) sees a change made behind its back.
    std::uint64_t GetZmenySpoju() const { return ZmenySpoju; }

protected:
    // OdeberVrchol and OdeberSpoj for vertices the caller has already found (nullptr: nothing).
    // \pre the vertices, when not nullptr, are vertices of this star.
    void OdeberNalezenyVrchol(PrvotniPrvek* v);
    void OdeberSpojVrcholu(PrvotniPrvek* a, PrvotniPrvek* b);

    // Notices of the changes to the structure, each before the change once the operation has found
    // what it acts on, so that a derived class can drop state that refers to the old structure
    // (a run whose tables are sized and whose queue points at the vertices). The defaults do
    // nothing. A notice must not change the star itself.
    //
    // Before every attempt to insert a vertex; false refuses it (it is destroyed).
    virtual bool PredVlozenimVrcholu(const PrvotniPrvek& /*vertex*/) { return true; }
    // After the vertex has been inserted; not for one the tree refused for its key.
    virtual void PoVlozeniVrcholu(const PrvotniPrvek& /*vertex*/) {}
    // Before the vertex is removed together with its connections and destroyed.
    virtual void PredOdebranimVrcholu(const PrvotniPrvek& /*vertex*/) {}
    // Before a connection between a and b is made, or one is removed (the notice comes when both
    // ends exist, also when no connection joins them and nothing is removed).
    virtual void PredZmenouSpoju(const PrvotniPrvek& /*a*/, const PrvotniPrvek& /*b*/) {}

    // Taking out without destroying, and putting back exactly, for undoing an edit. What is taken
    // out is handed to the caller; the notices come as for the operations that destroy.
    //
    // OdeberNalezenyVrchol keeping what it takes: v leaves the tree with its own table whole (its
    // connections to itself stay in it), and the other half of each of its other connections
    // leaves the neighbour's table into poloviny, taken in the order OdeberNalezenyVrchol takes
    // them. nullptr for nullptr. \pre v, when not nullptr, is a vertex of this star.
    std::unique_ptr<PrvotniPrvek> VyjmiNalezenyVrchol(PrvotniPrvek* v, VyjmutePoloviny& poloviny);
    // Puts back, under its own key, a vertex that VyjmiNalezenyVrchol took out, and then the halves
    // it took (VratPoloviny). Should the vertex be refused, it is destroyed, and so are the halves.
    // \pre the star is as VyjmiNalezenyVrchol left it, with the same objects.
    void VratVyjmutyVrchol(std::unique_ptr<PrvotniPrvek> v, VyjmutePoloviny& poloviny);
    // OdeberSpojVrcholu keeping the two halves, into poloviny; false, with nothing taken, when a or
    // b is nullptr or they are not connected. \pre as OdeberSpojVrcholu.
    bool VyjmiSpojVrcholu(PrvotniPrvek* a, PrvotniPrvek* b, VyjmutePoloviny& poloviny);
    // Puts the halves back where they were taken from, the last taken first, and empties poloviny.
    // \pre every table is as it was right after the last of them was taken, with the same objects.
    void VratPoloviny(VyjmutePoloviny& poloviny);

private:
    // Both ways of inserting a vertex, with their notices: into the tree by Vloz, or by
    // VlozZaPosledni.
    void Vloz(const void* key, std::unique_ptr<PrvotniPrvek> vertex, bool zaPosledni,
              PrvotniPrvek* posledni);

    AVL Strom;
    std::uint64_t ZmenyVrcholu = 0;
    std::uint64_t ZmenySpoju = 0;
};
