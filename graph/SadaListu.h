#pragma once

#include "graph/BezOkna.h"
#include "graph/THvezda.h"
#include "graph/Vystup.h"
#include "graph/ZaznamBehu.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A class set of worksheets: variants of one graph that differ in their edge weights and, when
// chosen, in their start vertex, each with the record of its whole run for the answer key, and
// optionally a "what happens next" question. The set follows from its description alone, the same
// on every machine, so the seed printed on a sheet makes the same set again.

// What the teacher chooses.
struct PopisSady {
    std::int32_t PocetVariant = 1; // 1 to SadaListu::NejviceVariant
    // Every edge of a variant gets a whole weight from VahaOd to VahaDo (0 to
    // SadaListu::NejvyssiVaha).
    std::int32_t VahaOd = 1;
    std::int32_t VahaDo = 20;
    // Each variant draws its start among the active vertices with an active edge to another
    // vertex; otherwise every variant starts from Start, which must name a vertex.
    bool LosovatStart = false;
    std::int32_t Start = 0;
    std::uint64_t Seminko = 0;
    bool CoBudeDal = false; // a "what happens next" question for each variant
};

// A neighbour that a step sets or lowers: its cell in the row before the step and after it.
struct ZmenaSouseda {
    std::int32_t Vrchol = -1;
    std::string Nazev;
    BunkaBehu Pred;
    BunkaBehu Po;

    bool operator==(const ZmenaSouseda&) const = default;
};

// "What happens next": the run is shown after step Krok (the rows 0 to Krok of the record and the
// queue of row Krok); the student tells what step Krok + 1 does.
struct OtazkaDalsihoKroku {
    std::int32_t Krok = 0;
    // The answer: the vertex step Krok + 1 makes final, with its final distance, and the
    // neighbours it changes, in the order of the table's columns.
    std::int32_t Konecny = -1;
    std::string Nazev;
    double Vzdalenost = NEKONECNO;
    std::vector<ZmenaSouseda> Zmeny;

    bool operator==(const OtazkaDalsihoKroku&) const = default;
};

struct VariantaListu {
    std::int32_t Cislo = 0; // 1 to the count of variants; printed on the sheet and its key
    // The base graph with this variant's weights: the same vertices, numbers, places, names,
    // edges and flags. It writes to the set's own silent window; copy it (KopieGrafu) to draw it.
    std::unique_ptr<THvezda> Graf;
    std::int32_t Start = -1;
    // The weight drawn for each edge, edges in the order of the number of their smaller end, then
    // of the other end, newest first; both halves of an edge carry it.
    std::vector<std::int32_t> Vahy;
    // The whole run from Start on Graf: the table of the key.
    ZaznamBehu Zaznam;
    // The steps whose vertex the queue chose among two or more of the same least distance, in
    // ascending order; empty unless no draw within the bound avoided it.
    std::vector<std::int32_t> KrokySeShodou;
    // The number of an earlier variant with the same start and weights, or 0: the range left no
    // other draw within the bound.
    std::int32_t StejnaJako = 0;
    // Only when the description asks for it and the run has at least two steps.
    std::optional<OtazkaDalsihoKroku> Otazka;
};

// Why a set cannot be made: what() is the Czech message for the teacher.
class ChybaSady : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class SadaListu {
public:
    static constexpr std::int32_t NejviceVariant = 60;
    // With at most THvezda::KresliNejvyse vertices a path has at most 19 edges, so with weights up
    // to this every path stays below NEKONECNO and every vertex an active path leads to is reached.
    static constexpr std::int32_t NejvyssiVaha = 1000;
    // Draws tried for one variant before it is taken with a tie or as a repeat.
    static constexpr std::int32_t PokusuNaVariantu = 200;

    // Makes the variants from a copy of graf, which is left alone. Variant k is made from the draws
    // after those of variants 1 to k-1: a set of n variants begins with the set of fewer. The
    // questions are drawn from a stream of their own, so they do not change the weights.
    // Throws ChybaSady with ProcNelzeVytvoritSadu's message.
    SadaListu(const THvezda& graf, const PopisSady& popis);
    SadaListu(SadaListu&&) = default;
    SadaListu& operator=(SadaListu&&) = delete;

    const PopisSady& GetPopis() const { return Popis; }
    const std::vector<VariantaListu>& GetVarianty() const { return Varianty; }

private:
    PopisSady Popis;
    // The silent window the variants' graphs write to; declared first, so it outlives them.
    std::unique_ptr<BezOkna> Nic;
    std::unique_ptr<Vystup> Okno;
    std::vector<VariantaListu> Varianty;
};

// The Czech message why no set can be made from graf by popis, or "" when one can: the graph must
// be drawn (at most THvezda::KresliNejvyse vertices), the count and the range within their limits,
// and the start must exist, or, when drawn, some vertex must qualify.
std::string ProcNelzeVytvoritSadu(const THvezda& graf, const PopisSady& popis);

// The vertices a variant may start from: the active ones with an active edge to another vertex,
// in ascending number order.
std::vector<std::int32_t> MozneStarty(const THvezda& graf);

// A seed typed by the teacher: decimal digits (spaces around them allowed), at most 2^64 - 1.
std::optional<std::uint64_t> CtiSeminko(const std::string& text);
// A fresh seed for a new set, short enough to be typed from a sheet: 1 to 999999.
std::uint64_t NoveSeminko();
