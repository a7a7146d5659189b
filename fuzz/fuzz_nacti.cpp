// Loads arbitrary bytes as a graph file into a fresh graph. The load either succeeds or fails
// with ChybaSouboru; the graph is consistent afterwards either way; and a graph that loaded
// saves, and loads back to the same structure. Any fault aborts; LeakSanitizer finds leaks.
#include "graph/ChybaSouboru.h"
#include "graph/Soubor.h"
#include "graph/THvezda.h"
#include "support/Invarianty.h"
#include "support/ZaznamPlatna.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

[[noreturn]] void Chyba(const std::string& text) {
    std::fprintf(stderr, "fuzz_nacti: %s\n", text.c_str());
    std::abort();
}

void Zkontroluj(const THvezda& graf) {
    const std::string chyba = ZkontrolujHvezdu(graf);
    if (!chyba.empty()) {
        Chyba(chyba);
    }
}

// What the file keeps of a graph: every vertex with its coordinates and name, and its halves
// as the numbers of their other ends with, when vahy is set, the bits of their weights.
using Popis = std::vector<std::tuple<std::int32_t, std::int32_t, std::string,
                                     std::vector<std::pair<std::int32_t, std::uint64_t>>>>;

Popis Popsat(const THvezda& graf, bool vahy) {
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
bool Nacti(THvezda& graf, std::string_view text) {
    try {
        NactiText(graf, text);
    } catch (const ChybaSouboru&) {
        Zkontroluj(graf);
        return false;
    }
    Zkontroluj(graf);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    if (!Nacti(graf, {reinterpret_cast<const char*>(data), size})) {
        return 0;
    }

    // A loaded graph always saves: its names came from the file, its weights are finite.
    // Saving rounds the weights to 15 digits; after that they stay as they are.
    const std::string text = TextGrafu(graf);
    THvezda znovu(okno.vystup);
    if (!Nacti(znovu, text)) {
        Chyba("a saved graph does not load");
    }
    if (Popsat(znovu, false) != Popsat(graf, false)) {
        Chyba("a saved graph loads back different");
    }
    // Each load reverses the groups of edge lines, so two of them give the same text again.
    THvezda potreti(okno.vystup);
    if (!Nacti(potreti, TextGrafu(znovu)) || Popsat(potreti, true) != Popsat(znovu, true) ||
        TextGrafu(potreti) != text) {
        Chyba("saving and loading twice does not give the same graph and text");
    }
    return 0;
}
