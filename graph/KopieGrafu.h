#pragma once

#include "graph/THvezda.h"
#include "graph/Vystup.h"

#include <memory>

// A copy of the graph that draws and writes through another window: the same vertex numbers and
// next number, coordinates, names and active flags, and every vertex's list of edge halves with the
// same weights and flags in the same order, so that a run on the copy goes exactly as on the
// original.
// It copies no run: no queue, no observer, no vertex of the latest step. vystup must outlive it.
std::unique_ptr<THvezda> KopieGrafu(const THvezda& graf, Vystup& vystup);
