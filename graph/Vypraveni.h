#pragma once

#include "graph/ZaznamBehu.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A recorded run told in Czech sentences, one for each thing a step did: the start, the vertex
// made final (and why that one, when others had the same distance), each edge half its step
// walked, the target found, the end of the run. Numbers are written as the panes write them, with
// the decimal separator oddelovac. A record of a graph too large for details tells nothing.

// A name longer than a line of the table's headings (graph/ZalomeniTextu.h) is cut as a heading
// cuts it, ending in "…".

// The vertices the step of row k could have made final: those queued before it (row k - 1's
// queue) with the least distance, in the order the queue listed them, which is the order it gives
// them out. The vertex the step made final comes first; more than one means a tie that the queue's
// order decided. Empty for row 0 and for a row the record does not hold.
std::vector<std::int32_t> NejblizsiPredKrokem(const ZaznamBehu& zaznam, std::size_t k);

// The sentences of row k: for row 0 the start, for a step the vertex made final, a tie, every edge
// half walked in the order walked, the target or the end of the run. Empty for a row the record
// does not hold.
std::vector<std::string> VetyRadku(const ZaznamBehu& zaznam, std::size_t k,
                                   const std::string& oddelovac);

// Every row's sentences as text to copy: a line "Start" or "Krok k" before each row's sentences,
// a sentence a line, an empty line between rows, every line ended by a line feed. Empty for a
// record without rows.
std::string TextVypraveni(const ZaznamBehu& zaznam, const std::string& oddelovac);
