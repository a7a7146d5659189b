// The order of the final vertices of a whole run and of a step run, on a copy of the graph.

#include "graph/PoradiBehu.h"

#include "graph/BezOkna.h"
#include "graph/KopieGrafu.h"
#include "graph/THvezda.h"

std::vector<std::int32_t> PoradiBehu(const THvezda& graf, std::int32_t start, bool krokovani) {
    std::vector<std::int32_t> poradi;
    if (graf.NajdiVrchol(start) == nullptr) {
        return poradi;
    }
    BezOkna nic;
    Vystup vystup{nic, nic, nic, graf.GetVystup().Oddelovac};
    const std::unique_ptr<THvezda> kopie = KopieGrafu(graf, vystup);
    kopie->DijkstraStart(start);
    TPrioritniFronta& fronta = *kopie->GetFronta();
    if (krokovani) {
        fronta.Vypis();
    }
    while (!fronta.JePrazdna()) {
        poradi.push_back(kopie->DijkstraKrok()->GetCislo());
        if (krokovani) {
            fronta.Vypis();
        }
    }
    kopie->ZrusFrontu();
    return poradi;
}
