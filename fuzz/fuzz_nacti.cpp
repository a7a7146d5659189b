// Loads arbitrary bytes as a graph file into a fresh graph. The load either succeeds or fails
// with ChybaSouboru; the graph is consistent afterwards either way; and a graph that loaded
// saves, and loads back to the same structure. Any fault aborts; LeakSanitizer finds leaks.
#include "fuzz/PopisGrafu.h"
#include "graph/Soubor.h"
#include "graph/THvezda.h"
#include "support/ZaznamPlatna.h"

#include <cstddef>
#include <cstdint>
#include <string>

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
