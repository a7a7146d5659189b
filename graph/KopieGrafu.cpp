// A copy of the graph, vertex by vertex and half by half, that writes to another window.

#include "graph/KopieGrafu.h"

#include <vector>

std::unique_ptr<THvezda> KopieGrafu(const THvezda& graf, Vystup& vystup) {
    auto kopie = std::make_unique<THvezda>(vystup);
    // Each vertex under its own number, so that gaps left by removed vertices stay.
    graf.ProKazdyVrchol([&kopie](const Vrcholy& v) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        v.GetSouradnice(x, y);
        auto novy = std::make_unique<Vrcholy>(x, y, v.GetNazev());
        novy->SetCislo(v.GetCislo());
        novy->SetAktivni(v.GetAktivni());
        const void* klic = novy->GetKlic();
        kopie->VlozVrchol(klic, std::move(novy));
    });
    // The next vertex gets the number the original's would, also after its highest were removed.
    kopie->PreskocCisla(graf.GetCitac());
    // List by list: every half pushed at the head, oldest first, ends up where it was. The two
    // halves of an edge are copied separately, each with its own flag.
    std::vector<const Hrany*> poloviny;
    graf.ProKazdyVrchol([&kopie, &poloviny](const Vrcholy& v) {
        poloviny.clear();
        for (const Hrany* h = v.PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
            poloviny.push_back(h);
        }
        Vrcholy* kam = kopie->NajdiVrchol(v.GetCislo());
        for (auto h = poloviny.rbegin(); h != poloviny.rend(); ++h) {
            auto pul = std::make_unique<Hrany>((*h)->GetOhodnoceni());
            pul->SetAktivni((*h)->GetAktivni());
            pul->SetCil(kopie->NajdiVrchol((*h)->GetCilVrchol()->GetCislo()));
            kam->GetSeznam()->Vloz(std::move(pul));
        }
    });
    return kopie;
}
