#pragma once

#include "graph/ZaznamBehu.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A recorded run told in Czech sentences, one for each thing a step did: the start, the vertex
// made final (and why that one, when others had the same distance), each edge half its step
// walked, the target found, the end of the run. Numbers are written as the panes write them, with
// the decimal separator oddelovac; a name longer than a line of the table's headings is cut as a
// heading cuts it (graph/ZalomeniTextu.h), ending in "…". A record of a graph too large for
// details tells nothing.

// The vertices the step of row k could have made final: those queued before it (row k - 1's
// queue) with the least distance, in the order the queue listed them, which is the order it gives
// them out. The vertex the step made final comes first; more than one means a tie that the queue's
// order decided. Empty for row 0 and for a row the record does not hold.
std::vector<std::int32_t> NejblizsiPredKrokem(const ZaznamBehu& zaznam, std::size_t k);

// The sentence of a tie in the step of row k: which vertices had the same least distance and that
// the queue gave out the one made final first. Empty without a tie.
std::string VetaRemizy(const ZaznamBehu& zaznam, std::size_t k, const std::string& oddelovac);

// The sentence of one edge half a step walked (an entry of ZaznamBehu::GetUvolneni): the sum, the
// comparison and what the neighbour's cell shows after it.
std::string VetaUvolneni(const UvolneniHrany& u, const std::string& oddelovac);

// The sentences of row k: for row 0 the start, for a step the vertex made final, a tie, every edge
// half walked in the order walked, the target or the end of the run. Empty for a row the record
// does not hold.
std::vector<std::string> VetyRadku(const ZaznamBehu& zaznam, std::size_t k,
                                   const std::string& oddelovac);

// Every row's sentences as text to copy: a line "Start" or "Krok k" before each row's sentences,
// a sentence a line, an empty line between rows, every line ended by a line feed. Empty for a
// record without rows.
std::string TextVypraveni(const ZaznamBehu& zaznam, const std::string& oddelovac);
