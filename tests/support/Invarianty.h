#pragma once

#include "containers/AbstractAVL.h"

#include <string>

class Hvezda;
class THvezda;

// Invariant checkers shared by the tests and the fuzz targets. Each gives an empty text when
// everything holds, otherwise a description of the first fault found.

// Order (by Porovnej of the nodes' own keys), parent links, every balance equal to the true
// height difference and within -1..+1, the root's parent none, and Pocet.
std::string ZkontrolujAVL(const AVL& strom);

// The tree of a star, and its connections: every half's target is a vertex of the tree, and
// the halves pair up (for every A-B half in A's list a distinct B-A half in B's list; a
// self-connection puts both halves in the same list). For a graph, also ZkontrolujCisla.
std::string ZkontrolujHvezdu(const Hvezda& hvezda);

// The graph's own searches (by number and by key, through its index by number) against the
// tree's: every vertex of the tree is found under its number, and every other number from -1 to
// one past the largest number in use finds nothing.
std::string ZkontrolujCisla(const THvezda& graf);
