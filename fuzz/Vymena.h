#pragma once

// What the fuzz targets of the import share: arbitrary bytes are imported in one format. The
// import either fails with ChybaVymeny or gives a graph whose every vertex name the graph file
// can store and whose edges join its vertices. That graph is built as by hand and checked, saved
// and loaded again, and sent out as DOT and as GraphML and imported back to the same graph. Any
// fault aborts; LeakSanitizer finds leaks.
#include "fuzz/PopisGrafu.h"
#include "graph/Cp1250.h"
#include "graph/Hrany.h"
#include "graph/Soubor.h"
#include "graph/THvezda.h"
#include "support/ZaznamPlatna.h"
#include "vymena/Export.h"
#include "vymena/Import.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The flags of every vertex and half, in number order: what the graph file does not keep.
inline std::vector<bool> Priznaky(const THvezda& graf) {
    std::vector<bool> priznaky;
    graf.ProKazdyVrchol([&priznaky](const Vrcholy& v) {
        priznaky.push_back(v.GetAktivni());
        for (const Hrany* h = v.PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
            priznaky.push_back(h->GetAktivni());
        }
    });
    return priznaky;
}

inline void ZnovuStejny(const THvezda& graf, const std::string& text, FormatVymeny format) {
    Import znovu;
    try {
        znovu = ImportujText(text, format);
    } catch (const ChybaVymeny& chyba) {
        Chyba(std::string("an export does not import: ") + chyba.what());
    }
    if (!znovu.Poznamky.empty()) {
        Chyba("an export imports with a note: " + znovu.Poznamky.front());
    }
    ZaznamOkna okno;
    THvezda kopie(okno.vystup);
    Vytvor(kopie, znovu.Graf);
    Zkontroluj(kopie);
    if (TextGrafu(kopie) != TextGrafu(graf) || Priznaky(kopie) != Priznaky(graf)) {
        Chyba("an export imports to another graph");
    }
}

inline int ZkusImport(const std::uint8_t* data, std::size_t size, FormatVymeny format) {
    const std::string_view vstup(reinterpret_cast<const char*>(data), size);
    Import import;
    try {
        import = ImportujText(vstup, format);
    } catch (const ChybaVymeny&) {
        return 0;
    }
    const ObsahGrafu& obsah = import.Graf;
    for (const ObsahGrafu::Vrchol& v : obsah.Vrcholy) {
        if (!NazevLzeUlozit(v.Nazev)) {
            Chyba("an imported name cannot be stored");
        }
    }
    for (const ObsahGrafu::Hrana& h : obsah.Hrany) {
        if (h.A >= obsah.Vrcholy.size() || h.B >= obsah.Vrcholy.size()) {
            Chyba("an imported edge leads nowhere");
        }
    }

    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    Vytvor(graf, obsah);
    Zkontroluj(graf);
    if (graf.GetPocetVrcholu() != static_cast<std::int32_t>(obsah.Vrcholy.size())) {
        Chyba("the graph made has other vertices than the import");
    }
    // The graph file holds it; what it loads back saves the same.
    THvezda nacteny(okno.vystup);
    if (!Nacti(nacteny, TextGrafu(graf)) || Popsat(nacteny, false) != Popsat(graf, false)) {
        Chyba("an imported graph does not load back from its file");
    }
    ZnovuStejny(graf, ZapisDot(graf), FormatVymeny::Dot);
    std::string graphml;
    try {
        graphml = ZapisGraphMl(graf);
    } catch (const ChybaVymeny&) {
        return 0; // a name with a control character, which XML cannot hold
    }
    ZnovuStejny(graf, graphml, FormatVymeny::GraphMl);
    return 0;
}
