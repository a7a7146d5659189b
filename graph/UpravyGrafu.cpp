// The graph's edits that can be taken back: vertices and edges taken out and put back with the
// index by number kept, the counter set back, renaming and reweighing.

#include "graph/Cp1250.h"
#include "graph/THvezda.h"

#include <utility>

std::unique_ptr<Vrcholy> THvezda::VyjmiVrchol(std::int32_t n, VyjmutePoloviny& poloviny) {
    Vrcholy* v = NajdiVrchol(n);
    if (v == nullptr) {
        return nullptr;
    }
    const bool platny = IndexPlatny();
    std::unique_ptr<PrvotniPrvek> vyjmuty = VyjmiNalezenyVrchol(v, poloviny);
    if (platny && GetZmenyVrcholu() == ZmenyVIndexu + 1) {
        PodleCisla[static_cast<std::size_t>(n)] = nullptr;
        ZmenyVIndexu = GetZmenyVrcholu();
    }
    return std::unique_ptr<Vrcholy>(static_cast<Vrcholy*>(vyjmuty.release()));
}

void THvezda::VratVrchol(std::unique_ptr<Vrcholy> vertex, VyjmutePoloviny& poloviny) {
    const bool platny = IndexPlatny();
    Vrcholy* v = vertex.get();
    const std::int32_t cislo = v->GetCislo();
    const std::int32_t pred = GetPocetVrcholu();
    VratVyjmutyVrchol(std::move(vertex), poloviny);
    if (GetPocetVrcholu() == pred || !platny || GetZmenyVrcholu() != ZmenyVIndexu + 1) {
        return; // refused, or the index was already behind: the searches go to the tree
    }
    // The index takes it where it has the room without allocating (a failure here would leave the
    // vertex back but the step untaken); otherwise it stays behind until it is built again.
    const auto i = static_cast<std::size_t>(cislo);
    if (i >= PodleCisla.capacity()) {
        return;
    }
    if (i >= PodleCisla.size()) {
        PodleCisla.resize(i + 1, nullptr);
    }
    PodleCisla[i] = v;
    ZmenyVIndexu = GetZmenyVrcholu();
}

void THvezda::VratCitac(std::int32_t citac) {
    const auto* posledni = static_cast<const Vrcholy*>(GetStrom().GetKoren());
    while (posledni != nullptr && posledni->GetPravy() != nullptr) {
        posledni = static_cast<const Vrcholy*>(posledni->GetPravy());
    }
    const std::int32_t nejmene = posledni == nullptr ? 0 : posledni->GetCislo() + 1;
    if (citac < nejmene || citac > Citac) {
        return;
    }
    ZrusFrontu();
    Citac = citac;
    if (IndexPlatny() && PodleCisla.size() > static_cast<std::size_t>(citac)) {
        PodleCisla.resize(static_cast<std::size_t>(citac));
    }
}

bool THvezda::PrejmenujVrchol(std::int32_t n, std::string nazev) {
    Vrcholy* v = NajdiVrchol(n);
    if (v == nullptr || !NazevLzeUlozit(nazev)) {
        return false;
    }
    ZrusFrontu();
    v->SetNazev(std::move(nazev));
    return true;
}

// The halves are found as ZneplatniHranu finds them; of an edge from a to itself both halves lie
// in a's list, the newer one first.
bool THvezda::ZmenVahu(std::int32_t a, std::int32_t b, double ohodnoceni) {
    Vrcholy* va = NajdiVrchol(a);
    Vrcholy* vb = NajdiVrchol(b);
    if (va == nullptr || vb == nullptr) {
        return false;
    }
    Hrany* ha = PrvniHranaK(va->PrvniHrana(), vb);
    if (ha == nullptr) {
        return false;
    }
    Hrany* hb = va == vb ? PrvniHranaK(ha->GetDalsiHrana(), va) : PrvniHranaK(vb->PrvniHrana(), va);
    ZrusFrontu();
    ha->SetOhodnoceni(ohodnoceni);
    if (hb != nullptr) {
        hb->SetOhodnoceni(ohodnoceni);
    }
    return true;
}
