#pragma once

// What the fuzz targets of the graph file share: a fault aborts with its text, a graph is
// checked for consistency, and a graph is described by what its file keeps of it.
#include "graph/ChybaSouboru.h"
#include "graph/Soubor.h"
#include "graph/THvezda.h"
#include "support/Invarianty.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

[[noreturn]] inline void Chyba(const std::string& text) {
    std::fprintf(stderr, "fuzz: %s\n", text.c_str());
    std::abort();
}

inline void Zkontroluj(const THvezda& graf) {
    const std::string chyba = ZkontrolujHvezdu(graf);
    if (!chyba.empty()) {
        Chyba(chyba);
    }
}

// What the file keeps of a graph: every vertex with its coordinates and name, and its halves
// as the numbers of their other ends with, when vahy is set, the bits of their weights.
using Popis = std::vector<std::tuple<std::int32_t, std::int32_t, std::string,
                                     std::vector<std::pair<std::int32_t, std::uint64_t>>>>;

inline Popis Popsat(const THvezda& graf, bool vahy) {
    Popis popis;
    for (std::int32_t n = 0; n < graf.GetCitac(); ++n) {
        const Vrcholy* v = graf.NajdiVrchol(n);
        if (v == nullptr) {
            Chyba("a loaded graph has a gap in its numbers");
        }
        std::int32_t x = 0;
        std::int32_t y = 0;
        v->GetSouradnice(x, y);
        std::vector<std::pair<std::int32_t, std::uint64_t>> poloviny;
        for (const Hrany* h = v->PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
            poloviny.emplace_back(h->GetCilVrchol()->GetCislo(),
                                  vahy ? std::bit_cast<std::uint64_t>(h->GetOhodnoceni()) : 0);
        }
        std::sort(poloviny.begin(), poloviny.end());
        popis.emplace_back(x, y, v->GetNazev(), std::move(poloviny));
    }
    return popis;
}

// Loads text into a fresh graph and checks it; false when the load failed.
inline bool Nacti(THvezda& graf, std::string_view text) {
    try {
        NactiText(graf, text);
    } catch (const ChybaSouboru&) {
        Zkontroluj(graf);
        return false;
    }
    Zkontroluj(graf);
    return true;
}
