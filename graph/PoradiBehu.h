#pragma once

#include <cstdint>
#include <vector>

class THvezda;

// The numbers of the vertices in the order a run from start makes them final: a whole run's
// ("Celý Algoritmus") when krokovani is false, a step run's ("Po Krocích", then ">>" until the
// queue is empty, each step followed by the queue's listing) when it is true. The two differ only
// where vertices of equal distance wait in the queue together: the listing drains the queue and
// fills it again, which can put equal ones in another order. Runs on a copy of the graph, which
// is left as it is; empty when start names no vertex.
std::vector<std::int32_t> PoradiBehu(const THvezda& graf, std::int32_t start, bool krokovani);
