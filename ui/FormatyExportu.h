#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

class QtPlocha;
class SadaListu;
class TabulkaBehu;
class THvezda;

// The files the window exports, each kind with its own save dialog.
enum class DruhExportu {
    Obrazek,      // a picture of the surface: PNG or SVG
    Csv,          // the run's step table
    PracovniList, // the worksheet with its answer key, PDF
    Vymena,       // for other tools: the graph as DOT or GraphML, the drawing as a TikZ picture,
                  // the run's step table as a LaTeX tabular
    ListySady,    // a class set's worksheets, with their keys or without, PDF
    KliceSady     // a class set's answer keys, PDF
};
inline constexpr std::size_t PocetDruhuExportu = 6;

// What an export is made of: the surface as it shows the graph, the run's table, and for the
// worksheet the graph with its start vertex and the decimal separator; the formats for other
// tools read the graph, the surface or the table; a class set's, the set, the separator, the
// surface's font and whether the keys follow the sheets. A format reads only its own.
struct ZdrojExportu {
    const QtPlocha* Plocha = nullptr;
    const TabulkaBehu* Tabulka = nullptr;
    const THvezda* Graf = nullptr;
    std::int32_t Start = 0;
    std::string Oddelovac = {};
    const SadaListu* Sada = nullptr;
    bool SKlici = false;
};

// A format that cannot be made of what there is (a run's table before any run, a picture of a
// graph the surface does not draw, a name the format cannot hold): what() says why in a Czech
// sentence. Nothing is written then.
class NelzeExportovat : public std::runtime_error {
public:
    explicit NelzeExportovat(const std::string& proc) : std::runtime_error(proc) {}
};

// One format a file can be exported in: its kind, the save dialog's filter and the suffix that
// names it, and how its bytes are made (std::bad_alloc when memory does not suffice,
// NelzeExportovat when there is nothing to make them of).
struct FormatExportu {
    DruhExportu Druh;
    const char* Filtr;
    const char* Pripona;
    std::string (*Bajty)(const ZdrojExportu& zdroj);
};

// Every format, kind by kind, each kind's default first. The save dialogs offer a kind's filters
// and suffixes from here, and a chosen file's suffix picks the bytes made for it.
std::span<const FormatExportu> FormatyExportu();

// The format of the kind whose suffix the path ends in (in any case); the kind's default for
// any other suffix.
const FormatExportu& FormatSouboru(DruhExportu druh, const QString& cesta);

// A kind's save dialog: its object name and its title.
struct PopisDialogu {
    const char* Jmeno;
    const char* Titulek;
};
PopisDialogu DialogDruhu(DruhExportu druh);
