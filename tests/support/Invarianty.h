#pragma once

#include "containers/AbstractAVL.h"

#include <string>

class Hvezda;

// Invariant checkers shared by the tests and the fuzz targets. Each gives an empty text when
// everything holds, otherwise a description of the first fault found.

// Order (by Porovnej of the nodes' own keys), parent links, every balance equal to the true
// height difference and within -1..+1, the root's parent none, and Pocet.
std::string ZkontrolujAVL(const AVL& strom);

// The tree of a star, and its connections: every half's target is a vertex of the tree, and
// the halves pair up (for every A-B half in A's list a distinct B-A half in B's list; a
// self-connection puts both halves in the same list).
std::string ZkontrolujHvezdu(const Hvezda& hvezda);
