// The import: a reader per format, then what all formats share: the names checked, the missing
// weights filled in, the vertices placed.

#include "vymena/Import.h"

#include "graph/BezpecnyZapis.h"
#include "graph/Cp1250.h"
#include "graph/THvezda.h"
#include "vymena/Cteni.h"
#include "vymena/Rozmisteni.h"

#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

namespace {

// Turns the text of a DOT, GraphML or GML graph into the program's own graph content, with notes
// for the user on what had to be changed. A file is read whole into memory, its format is taken
// from the extension or else from the text, and the reader for that format yields a common
// intermediate graph. One shared finishing step then checks the names, copies vertices and edges,
// fills in missing weights and places the vertices last, because the layout works on the content
// already filled. Failures leave as exceptions, so a caller gets either a complete result or none.
std::string_view NazevFormatu(FormatVymeny format) {
    switch (format) {
    case FormatVymeny::Dot:
        return "DOT";
    case FormatVymeny::GraphMl:
        return "GraphML";
    case FormatVymeny::Gml:
        return "GML";
    }
    return {};
}

// The line of a name that its vertex's reader could not tell (DOT): where the name is given up
// to its first character that cannot be stored, or else where that character first stands.
std::size_t RadekNazvu(std::string_view text, const std::string& nazev) {
    std::size_t od = 0;
    while (od < nazev.size()) {
        std::size_t konec = od + 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so znak holds a whole character
        // and not a fragment that would be refused by itself.
        while (konec < nazev.size() && (static_cast<unsigned char>(nazev[konec]) & 0xC0) == 0x80) {
            ++konec;
        }
        const std::string znak = nazev.substr(od, konec - od);
        if (!NazevLzeUlozit(znak)) {
            // The search takes the name up to and including the refused character, which picks
            // this name rather than an earlier use of the same character. Adding od then moves
            // from the start of the name to that character, which matters when the name spans
            // several lines.
            std::size_t misto = text.find(nazev.substr(0, konec));
            if (misto == std::string_view::npos) {
                misto = text.find(znak);
            } else {
                misto += od;
            }
            // The text may spell the character differently from the finished name, for example as
            // an escape; then neither search finds it and 0 stands for an unknown line.
            return misto == std::string_view::npos ? 0 : RadekMista(text, misto);
        }
        od = konec;
    }
    return 0;
}

// "1 hrana neměla", "3 hrany neměly", "5 hran nemělo".
std::string HranBezOhodnoceni(std::size_t pocet) {
    const std::string n = std::to_string(pocet);
    if (pocet == 1) {
        return "1 hrana neměla ohodnocení; dostala ohodnocení 1.";
    }
    if (pocet >= 2 && pocet <= 4) {
        return n + " hrany neměly ohodnocení; dostaly ohodnocení 1.";
    }
    return n + " hran nemělo ohodnocení; dostaly ohodnocení 1.";
}

// Guards the casts to int32 in Umisti: NaN fails because it is not equal to itself, and the
// infinities fail the range test. 12.0 passes, 12.5 does not.
bool CeleCislo(double x) {
    return x == std::floor(x) && x >= std::numeric_limits<std::int32_t>::min() &&
           x <= std::numeric_limits<std::int32_t>::max();
}

// Places the vertices: exactly as the program's own file gives them, scaled from another tool's
// coordinates, or laid out where there are none.
void Umisti(const CtenyGraf& cteny, ObsahGrafu& obsah, std::vector<std::string>& poznamky) {
    const std::size_t n = cteny.Vrcholy.size();
    std::size_t bezPolohy = 0;
    bool presne = true;
    bool vsechnyStejne = true;
    // One pass gathers what the choice below depends on. With no position at all, vsechnyStejne
    // keeps its initial true, so the grid branch later takes all n vertices.
    for (const CtenyVrchol& v : cteny.Vrcholy) {
        if (!v.X || !v.Y) {
            ++bezPolohy;
            presne = false;
            continue;
        }
        presne = presne && CeleCislo(*v.X) && CeleCislo(*v.Y);
        const CtenyVrchol& prvni = cteny.Vrcholy.front();
        vsechnyStejne = vsechnyStejne && prvni.X == v.X && prvni.Y == v.Y;
    }
    // An empty graph has bezPolohy == n as well (0 == 0), and would otherwise get a note about
    // missing positions.
    if (n == 0) {
        return;
    }
    if (cteny.Vlastni && presne) {
        for (std::size_t i = 0; i < n; ++i) {
            obsah.Vrcholy[i].X = static_cast<std::int32_t>(*cteny.Vrcholy[i].X);
            obsah.Vrcholy[i].Y = static_cast<std::int32_t>(*cteny.Vrcholy[i].Y);
        }
        return;
    }
    std::vector<std::pair<double, double>> body;
    for (const CtenyVrchol& v : cteny.Vrcholy) {
        if (v.X && v.Y) {
            body.emplace_back(*v.X, *v.Y);
        }
    }
    // A single vertex trivially shares its position with all others, so n == 1 is let through here
    // and keeps its coordinates instead of being laid out.
    if (bezPolohy == 0 && (n == 1 || !vsechnyStejne)) {
        const std::vector<Souradnice> polohy = DoPlochy(body);
        for (std::size_t i = 0; i < n; ++i) {
            obsah.Vrcholy[i].X = polohy[i].X;
            obsah.Vrcholy[i].Y = polohy[i].Y;
        }
        return;
    }
    const char* proc = bezPolohy == n  ? "Soubor neudává polohy vrcholů"
                       : bezPolohy > 0 ? "Soubor neudává polohy všech vrcholů"
                                       : "Soubor dává všem vrcholům stejnou polohu";
    if (n <= static_cast<std::size_t>(THvezda::KresliNejvyse)) {
        const std::vector<Souradnice> polohy = Rozmisteni(obsah);
        for (std::size_t i = 0; i < n; ++i) {
            obsah.Vrcholy[i].X = polohy[i].X;
            obsah.Vrcholy[i].Y = polohy[i].Y;
        }
        poznamky.push_back(std::string(proc) + "; graf byl rozmístěn.");
        return;
    }
    // Too many to be drawn: what has coordinates keeps them, the rest stands in a grid.
    const std::vector<Souradnice> polohy =
        vsechnyStejne ? std::vector<Souradnice>() : DoPlochy(body);
    // body was filled in file order, so s walks the scaled positions and m the grid cells in step
    // with the vertices. If only the second of three vertices lacks a position, they take
    // polohy[0], mrizka[0] and polohy[1].
    const std::vector<Souradnice> mrizka = Mrizka(vsechnyStejne ? n : bezPolohy);
    std::size_t s = 0;
    std::size_t m = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const CtenyVrchol& v = cteny.Vrcholy[i];
        const Souradnice p = (v.X && v.Y && !vsechnyStejne) ? polohy[s++] : mrizka[m++];
        obsah.Vrcholy[i].X = p.X;
        obsah.Vrcholy[i].Y = p.Y;
    }
    poznamky.push_back(std::string(proc) + "; graf má víc než " +
                       std::to_string(THvezda::KresliNejvyse) +
                       " vrcholů, a tak nebyl rozmístěn: vrcholy bez polohy stojí v mřížce.");
}

// Vertices and edges keep the order of cteny, so the indices A and B stay valid in the result and
// Umisti can match both vertex lists by position.
Import Dokonci(const CtenyGraf& cteny, std::string_view format, std::string_view text) {
    Import vysledek;
    ObsahGrafu& obsah = vysledek.Graf;
    obsah.Vrcholy.reserve(cteny.Vrcholy.size());
    for (const CtenyVrchol& v : cteny.Vrcholy) {
        if (!NazevLzeUlozit(v.Nazev)) {
            // A Radek of 0 means the reader gave no line, and only then is the text searched for
            // the name.
            throw ChybaCteni(format, v.Radek > 0 ? v.Radek : RadekNazvu(text, v.Nazev),
                             "název vrcholu " + VUvozovkach(v.Nazev) +
                                 " nelze uložit do souboru grafu: smí obsahovat jen znaky "
                                 "středoevropské znakové sady (Windows-1250)");
        }
        // The zeros are placeholders until Umisti sets the coordinates.
        obsah.Vrcholy.push_back({v.Nazev, 0, 0, v.Aktivni});
    }
    std::size_t bezOhodnoceni = 0;
    obsah.Hrany.reserve(cteny.Hrany.size());
    for (const CtenaHrana& h : cteny.Hrany) {
        if (!h.Ohodnoceni) {
            ++bezOhodnoceni;
        }
        obsah.Hrany.push_back({h.A, h.B, h.Ohodnoceni.value_or(1.0), h.Aktivni});
    }
    std::vector<std::string>& poznamky = vysledek.Poznamky;
    if (cteny.Orientovany) {
        poznamky.emplace_back("Orientované hrany byly importovány jako neorientované.");
    }
    if (bezOhodnoceni > 0) {
        poznamky.push_back(HranBezOhodnoceni(bezOhodnoceni));
    }
    if (cteny.ZalomeniVNazvu) {
        poznamky.emplace_back("Zalomení řádků v názvech vrcholů byla nahrazena mezerami.");
    }
    // Must come after the edges are copied, since Rozmisteni is given obsah and nothing else.
    Umisti(cteny, obsah, poznamky);
    if (cteny.DalsichGrafu > 0) {
        poznamky.emplace_back("Soubor obsahuje víc grafů; importován je jen první z nich.");
    }
    return vysledek;
}

std::string ChybaSystemu(int kod) {
    switch (kod) {
    case ENOENT:
        return "soubor neexistuje";
    case EACCES:
    case EPERM:
        return "k souboru není přístup";
    case EISDIR:
        return "je to složka";
    case EINVAL:
        return "není to obyčejný soubor";
    default:
        return "chyba systému " + std::to_string(kod);
    }
}

// Reads until read reports the end; the size from the open call only sets the first buffer, as the
// file may change meanwhile.
std::string CtiSoubor(const std::string& cesta) {
    const auto chyba = [&cesta](const std::string& proc) {
        return ChybaVymeny("Soubor " + VUvozovkach(cesta) + " nelze importovat: " + proc + ".");
    };
    struct stat st {};
    const int fd = OtevriObycejny(cesta, O_RDONLY, st);
    if (fd < 0) {
        throw chyba(ChybaSystemu(errno));
    }
    // Closes the descriptor on every way out, including the exceptions thrown below.
    struct Zavirac {
        int fd;
        ~Zavirac() { close(fd); }
    } zavirac{fd};
    if (static_cast<std::uint64_t>(st.st_size) > NejvetsiImport) {
        throw chyba("je větší než 1 GiB");
    }
    std::string obsah;
    // The spare byte lets an unchanged file finish without growing the buffer: 100 bytes go into
    // 101, and the next read asks for 1 and gets 0, the end.
    obsah.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t precteno = 0;
    while (true) {
        if (precteno == obsah.size()) {
            if (obsah.size() > NejvetsiImport) {
                throw chyba("je větší než 1 GiB");
            }
            obsah.resize(obsah.size() * 2);
        }
        const ssize_t n = read(fd, obsah.data() + precteno, obsah.size() - precteno);
        // A signal interrupted the read before any data came; the same read is simply repeated.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw chyba(ChybaSystemu(errno));
        }
        if (n == 0) {
            break;
        }
        precteno += static_cast<std::size_t>(n);
    }
    obsah.resize(precteno);
    return obsah;
}

// The format a text shows: XML is GraphML; GML has lists in brackets but no braces, DOT puts
// its statements in braces before any bracket.
FormatVymeny FormatPodleObsahu(std::string_view text) {
    // Skips white space and the bytes of a UTF-8 byte order mark, which may precede the first tag.
    const std::size_t zacatek = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (zacatek != std::string_view::npos && text[zacatek] == '<') {
        return FormatVymeny::GraphMl;
    }
    // The first bracket of either kind decides: "graph [ node [" is GML, "graph { a [label=b] }"
    // is DOT, and a text with neither falls to DOT.
    const std::size_t zavorka = text.find_first_of("{[");
    if (zavorka != std::string_view::npos && text[zavorka] == '[') {
        return FormatVymeny::Gml;
    }
    return FormatVymeny::Dot;
}

} // namespace

std::optional<FormatVymeny> FormatPodleNazvu(std::string_view cesta) {
    const std::size_t tecka = cesta.rfind('.');
    const std::size_t lomitko = cesta.rfind('/');
    // A dot before the last slash belongs to a folder: "a.gml/graf" has no extension, while
    // "a.b/graf.GML" gives GML.
    if (tecka == std::string_view::npos || (lomitko != std::string_view::npos && tecka < lomitko)) {
        return std::nullopt;
    }
    std::string pripona(cesta.substr(tecka + 1));
    for (char& c : pripona) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (pripona == "dot" || pripona == "gv") {
        return FormatVymeny::Dot;
    }
    if (pripona == "graphml") {
        return FormatVymeny::GraphMl;
    }
    if (pripona == "gml") {
        return FormatVymeny::Gml;
    }
    return std::nullopt;
}

// The text goes to Dokonci as well as to the reader, for finding the line of a refused name. The
// throw at the end is reached only by a value outside the enumeration.
Import ImportujText(std::string_view text, FormatVymeny format) {
    switch (format) {
    case FormatVymeny::Dot:
        return Dokonci(CtiDot(text), NazevFormatu(format), text);
    case FormatVymeny::GraphMl:
        return Dokonci(CtiGraphMl(text), NazevFormatu(format), text);
    case FormatVymeny::Gml:
        return Dokonci(CtiGml(text), NazevFormatu(format), text);
    }
    throw ChybaVymeny("Neznámý formát souboru.");
}

Import ImportujSoubor(const std::string& cesta) {
    const std::string obsah = CtiSoubor(cesta);
    // A known extension wins even over contents that look different; the guess from the text is
    // computed either way but used only when the extension says nothing.
    return ImportujText(obsah, FormatPodleNazvu(cesta).value_or(FormatPodleObsahu(obsah)));
}
