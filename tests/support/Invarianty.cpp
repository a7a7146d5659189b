// The invariant checkers of the AVL tree and of the star.

#include "support/Invarianty.h"

#include "containers/AbstractDynStar.h"
#include "graph/THvezda.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <utility>

namespace {

// Walks an AVL tree, a star's connection lists and a graph's number searches, and returns the
// first broken rule as text, or an empty string when all hold. The checks build on each other:
// ZkontrolujHvezdu first has ZkontrolujAVL prove the tree through the recursive Podstrom, then
// lets Sber collect the vertices, counts edge halves between them, and ends with ZkontrolujCisla
// when the star is a THvezda. That order matters, because Sber follows the child links with no
// guard of its own. Heights and node counts travel up the recursion in Vysledek, while key bounds
// and the expected parent travel down.
struct Vysledek {
    int vyska = 0;
    int pocet = 0;
};

// Checks the subtree of node whose keys must lie strictly between dolni and horni (nullptr for
// no bound). Returns false and fills chyba at the first fault.
bool Podstrom(const Prvek* node, const Vrchol* otec, const Prvek* dolni, const Prvek* horni,
              Vysledek& out, std::string& chyba) {
    if (node == nullptr) {
        out = {};
        return true;
    }
    if (node->GetOtec() != otec) {
        chyba = "a node's parent link does not refer to its parent";
        return false;
    }
    // Porovnej gives 1 when the key passed in is the greater one, so the bound is asked about this
    // node's key. Any other answer, 0 for a duplicate included, is a fault.
    if (dolni != nullptr && dolni->Porovnej(node->GetKlic()) != 1) {
        chyba = "a node's key is not greater than a key before it in order";
        return false;
    }
    if (horni != nullptr && horni->Porovnej(node->GetKlic()) != -1) {
        chyba = "a node's key is not smaller than a key after it in order";
        return false;
    }
    if (node->Porovnej(node->GetKlic()) != 0) {
        chyba = "a node does not compare equal to its own key";
        return false;
    }
    Vysledek levy;
    Vysledek pravy;
    // Each child inherits one bound and gets this node as the other, which catches faults a
    // parent-child comparison misses: with root 10, left child 5 and 12 as the right child of 5,
    // 12 passes against 5 but fails against the upper bound 10.
    if (!Podstrom(static_cast<const Prvek*>(node->GetLevy()), node, dolni, node, levy, chyba) ||
        !Podstrom(static_cast<const Prvek*>(node->GetPravy()), node, node, horni, pravy, chyba)) {
        return false;
    }
    // Right minus left, the sign GetVyvazeni must share: subtree heights 1 on the left and 2 on
    // the right give +1, and the node's own height becomes 3. Heights are measured here, so a
    // wrong stored balance cannot hide a real imbalance.
    const int rozdil = pravy.vyska - levy.vyska;
    if (rozdil < -1 || rozdil > 1) {
        chyba = "a node's subtrees differ in height by " + std::to_string(rozdil);
        return false;
    }
    if (node->GetVyvazeni() != rozdil) {
        chyba = "a node's balance is " + std::to_string(node->GetVyvazeni()) +
                " but its height difference is " + std::to_string(rozdil);
        return false;
    }
    out.vyska = 1 + std::max(levy.vyska, pravy.vyska);
    out.pocet = 1 + levy.pocet + pravy.pocet;
    return true;
}

void Sber(const Prvek* node, std::set<const PrvotniPrvek*>& vrcholy) {
    if (node == nullptr) {
        return;
    }
    vrcholy.insert(static_cast<const PrvotniPrvek*>(node));
    Sber(static_cast<const Prvek*>(node->GetLevy()), vrcholy);
    Sber(static_cast<const Prvek*>(node->GetPravy()), vrcholy);
}

} // namespace

std::string ZkontrolujAVL(const AVL& strom) {
    if (strom.GetPocet() == 0) {
        return strom.GetKoren() == nullptr ? "" : "an empty tree has a root";
    }
    if (strom.GetKoren() == nullptr) {
        return "a tree of " + std::to_string(strom.GetPocet()) + " nodes has no root";
    }
    Vysledek vysledek;
    std::string chyba;
    // The root must have no parent and its keys have no bounds yet, hence the three nulls.
    if (!Podstrom(strom.GetKoren(), nullptr, nullptr, nullptr, vysledek, chyba)) {
        return chyba;
    }
    if (vysledek.pocet != strom.GetPocet()) {
        return "Pocet is " + std::to_string(strom.GetPocet()) + " but the tree holds " +
               std::to_string(vysledek.pocet) + " nodes";
    }
    return "";
}

std::string ZkontrolujHvezdu(const Hvezda& hvezda) {
    std::string chyba = ZkontrolujAVL(hvezda.GetStrom());
    if (!chyba.empty()) {
        return chyba;
    }
    std::set<const PrvotniPrvek*> vrcholy;
    Sber(hvezda.GetStrom().GetKoren(), vrcholy);

    // Count the halves per ordered pair of ends; the halves pair up when every count of A->B
    // equals that of B->A, and a self-connection contributes an even count.
    std::map<std::pair<const PrvotniPrvek*, const PrvotniPrvek*>, int> pocty;
    for (const PrvotniPrvek* v : vrcholy) {
        const TabLS* seznam = v->GetSeznam();
        int delka = 0;
        for (const PrvekLS* e = seznam->GetPrvni(); e != nullptr; e = e->GetDalsi()) {
            const auto* half = static_cast<const DruhotnyPrvek*>(e);
            // The target is only compared as an address and not dereferenced, so a dangling
            // pointer is reported instead of followed.
            if (vrcholy.count(half->GetCil()) == 0) {
                return "an edge half refers to a vertex that is not in the tree";
            }
            ++pocty[{v, half->GetCil()}];
            ++delka;
            // Testing inside the loop also ends a list that runs in a circle: with a Pocet of 2,
            // the third half returns the fault.
            if (delka > seznam->GetPocet()) {
                return "a vertex's list is longer than its Pocet";
            }
        }
        if (delka != seznam->GetPocet()) {
            return "a vertex's list is shorter than its Pocet";
        }
    }
    for (const auto& [ends, pocet] : pocty) {
        // Both halves of a self-connection fall under the same key, so there is no opposite entry
        // to compare: one such connection counts 2, two count 4.
        if (ends.first == ends.second) {
            if (pocet % 2 != 0) {
                return "a self-connection has an odd number of halves";
            }
            continue;
        }
        // A direction with no halves has no entry at all, so a missing key means zero. Two A-B
        // edges need 2 under each order; a lone A->B half is caught when its own entry is visited.
        const auto opacne = pocty.find({ends.second, ends.first});
        if (opacne == pocty.end() || opacne->second != pocet) {
            return "the halves of a connection do not pair up";
        }
    }
    if (const auto* graf = dynamic_cast<const THvezda*>(&hvezda)) {
        return ZkontrolujCisla(*graf);
    }
    return "";
}

std::string ZkontrolujCisla(const THvezda& graf) {
    // Through this base reference the name NajdiVrchol is looked up in Hvezda, while calls on graf
    // start from THvezda; the two answers are compared below.
    const Hvezda& hvezda = graf;
    std::set<std::int32_t> cisla;
    graf.ProKazdyVrchol([&cisla](const Vrcholy& v) { cisla.insert(v.GetCislo()); });
    // Every number up to one past Citac (up to a bound), and the neighbours of every number in
    // use, so that a number far above Citac is asked too.
    std::set<std::int64_t> dotazy{-1, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max()};
    // With Citac 5 this asks 0 to 6; the cap of 65536 keeps the loop short when Citac is huge.
    for (std::int64_t i = 0; i <= std::min<std::int64_t>(graf.GetCitac(), 1 << 16) + 1; ++i) {
        dotazy.insert(i);
    }
    for (const std::int32_t n : cisla) {
        dotazy.insert({std::int64_t{n} - 1, std::int64_t{n}, std::int64_t{n} + 1});
    }
    for (const std::int64_t i : dotazy) {
        if (i < std::numeric_limits<std::int32_t>::min() ||
            i > std::numeric_limits<std::int32_t>::max()) {
            continue;
        }
        const auto n = static_cast<std::int32_t>(i);
        const PrvotniPrvek* strom = hvezda.NajdiVrchol(&n);
        // Addresses are compared, so finding a different vertex is a fault too, and two nulls
        // agree that the number is unused.
        if (graf.NajdiVrchol(n) != strom || graf.NajdiVrchol(&n) != strom) {
            return "the graph's search for " + std::to_string(n) + " is not the tree's";
        }
        // Found by search and met in the walk must go together, which catches a vertex the search
        // cannot reach as well as a hit for an unused number.
        if ((strom != nullptr) != (cisla.count(n) != 0)) {
            return "the tree's search for " + std::to_string(n) + " is not its walk's";
        }
    }
    return "";
}
