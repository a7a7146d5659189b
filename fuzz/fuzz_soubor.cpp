// The graph file on disk. Arbitrary bytes are written through the safe writer and loaded from
// the file, which gives what loading them from memory gives, failure included. A graph that
// loaded is then saved three ways and loaded back from disk each time: as a new file, over the
// file it wrote (which is replaced, keeping its permission bits, and on the way a temporary
// file left by a process that no longer runs is removed), and over a file with a second name
// (written in place, so that the second name sees it). Every save leaves the graph's text, no
// other file, and a file that loads back to the same structure. Any fault aborts;
// LeakSanitizer finds leaks.
#include "fuzz/PopisGrafu.h"
#include "graph/BezpecnyZapis.h"
#include "graph/ChybaSouboru.h"
#include "graph/Soubor.h"
#include "graph/THvezda.h"
#include "support/ZaznamPlatna.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A folder of this process's own, in memory where the system has such a folder (a sync costs
// nothing there), removed at exit.
const std::string& Slozka() {
    static const std::string* slozka = [] {
        const fs::path koren =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        auto* cesta = new std::string((koren / "fuzz-soubor-XXXXXX").string());
        if (mkdtemp(cesta->data()) == nullptr) {
            Chyba("cannot make a temporary folder");
        }
        std::atexit([] {
            std::error_code chyba;
            fs::remove_all(Slozka(), chyba);
        });
        return cesta;
    }();
    return *slozka;
}

std::string V(const std::string& jmeno) {
    return Slozka() + "/" + jmeno;
}

std::set<std::string> Jmena() {
    std::set<std::string> jmena;
    for (const auto& polozka : fs::directory_iterator(Slozka())) {
        jmena.insert(polozka.path().filename().string());
    }
    return jmena;
}

std::string Obsah(const std::string& cesta) {
    std::ifstream in(cesta, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Saves graf to cesta, then checks that soubor (cesta, or another name of the same file) holds
// the graph's text and loads back to the graph's structure, and that the folder holds jmena and
// nothing else.
void UlozAOver(const THvezda& graf, const std::string& cesta, const std::string& soubor,
               const std::set<std::string>& jmena) {
    graf.Uloz(cesta);
    if (Obsah(soubor) != TextGrafu(graf)) {
        Chyba("a saved file does not hold the graph's text");
    }
    if (Jmena() != jmena) {
        Chyba("a save left another file than its target");
    }
    ZaznamOkna okno;
    THvezda zpet(okno.vystup);
    zpet.Nacti(soubor);
    Zkontroluj(zpet);
    // Saving rounds the weights to 15 digits.
    if (Popsat(zpet, false) != Popsat(graf, false)) {
        Chyba("a saved graph loads back different");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view vstup(reinterpret_cast<const char*>(data), size);
    for (const auto& polozka : fs::directory_iterator(Slozka())) {
        fs::remove(polozka.path());
    }

    {
        BezpecnyZapis zapis(V("vstup.txt"));
        zapis.Zapis(vstup);
        zapis.Dokonci();
    }
    if (Obsah(V("vstup.txt")) != vstup) {
        Chyba("the safe writer wrote other bytes than it was given");
    }
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    const bool nacteno = Nacti(graf, vstup);
    THvezda zDisku(okno.vystup);
    bool nactenoZDisku = true;
    try {
        zDisku.Nacti(V("vstup.txt"));
    } catch (const ChybaSouboru&) {
        nactenoZDisku = false;
    }
    Zkontroluj(zDisku);
    if (nactenoZDisku != nacteno || Popsat(zDisku, true) != Popsat(graf, true)) {
        Chyba("loading the file gives another graph than loading its bytes");
    }
    if (!nacteno) {
        return 0;
    }

    UlozAOver(graf, V("graf.txt"), V("graf.txt"), {"vstup.txt", "graf.txt"});

    chmod(V("graf.txt").c_str(), 0640);
    {
        std::ofstream opusteny(V(".graf.txt.99999999.0.tmp")); // no process has this number
    }
    UlozAOver(graf, V("graf.txt"), V("graf.txt"), {"vstup.txt", "graf.txt"});
    struct stat st {};
    if (stat(V("graf.txt").c_str(), &st) != 0 || (st.st_mode & 07777) != 0640) {
        Chyba("a replaced file lost its permission bits");
    }

    if (link(V("graf.txt").c_str(), V("druhe-jmeno.txt").c_str()) != 0) {
        Chyba("cannot make a second name");
    }
    UlozAOver(graf, V("graf.txt"), V("druhe-jmeno.txt"),
              {"vstup.txt", "graf.txt", "druhe-jmeno.txt"});
    return 0;
}
