// The table of a run: its parts, the model over a record, and the whole table as TSV, CSV and
// HTML.

#include "graph/TabulkaBehu.h"

#include "graph/Cisla.h"
#include "graph/ZalomeniTextu.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Writes the separator between cells only, so the line end stays with the caller and a row without
// cells adds nothing. Each cell passes through bunka first, the escaping of the one format.
void PridejBunky(std::string& text, const std::vector<std::string>& radek, char oddelovac,
                 std::string (*bunka)(const std::string&)) {
    for (std::size_t i = 0; i < radek.size(); ++i) {
        if (i > 0) {
            text += oddelovac;
        }
        text += bunka(radek[i]);
    }
}

// A cell that a spreadsheet would evaluate: a formula, or a sum such as "-5 / 2".
bool JakoVzorec(const std::string& text) {
    // The test for emptiness comes first because front() of an empty string is undefined.
    return !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos;
}

std::string BunkaTsv(const std::string& text) {
    // Control characters are replaced before the formula test, so the test sees the first
    // character that is really written.
    std::string vysledek = BezRidicichZnaku(text);
    return JakoVzorec(vysledek) ? "'" + vysledek : vysledek;
}

std::string BunkaCsv(const std::string& text) {
    std::string vysledek = BezRidicichZnaku(text);
    // Decided before the apostrophe goes in: afterwards the text begins with it and JakoVzorec
    // would answer no.
    const bool vzorec = JakoVzorec(vysledek);
    if (vzorec) {
        vysledek.insert(0, 1, '\'');
    }
    // Line breaks need no search here, since they are spaces by now. A formula is quoted even
    // without a semicolon or quote: -5 / 2 becomes '-5 / 2 and then "'-5 / 2".
    if (!vzorec && vysledek.find_first_of(";\"") == std::string::npos) {
        return vysledek;
    }
    std::string uvozeny = "\"";
    // Going byte by byte is sound in UTF-8, where no byte of a multi-byte character equals a
    // quote. The text a"b comes out as "a""b".
    for (const char c : vysledek) {
        if (c == '"') {
            uvozeny += '"';
        }
        uvozeny += c;
    }
    uvozeny += '"';
    return uvozeny;
}

std::string BunkaHtml(const std::string& text) {
    std::string vysledek;
    // One pass over the source characters, so the ampersand of an entity just written is never
    // escaped again.
    for (const char c : BezRidicichZnaku(text)) {
        switch (c) {
        case '&':
            vysledek += "&amp;";
            break;
        case '<':
            vysledek += "&lt;";
            break;
        case '>':
            vysledek += "&gt;";
            break;
        case '"':
            vysledek += "&quot;";
            break;
        default:
            vysledek += c;
        }
    }
    return vysledek;
}

// A vertex column's heading: its number, its name and the mark of an invalidated vertex.
HlavickaSloupce HlavickaVrcholu(const ZaznamBehu::Sloupec& sloupec) {
    return {std::to_string(sloupec.Cislo), sloupec.Nazev,
            sloupec.Zneplatneny ? std::string(ZnackaZneplatneneho) : std::string()};
}

} // namespace

std::string TextBunky(const BunkaBehu& bunka, const std::string& oddelovac) {
    // A vertex not reached gets the sign alone, whatever its distance and predecessor fields hold.
    if (!bunka.Dosazen) {
        return "∞";
    }
    std::string text = CisloText(bunka.Vzdalenost, oddelovac);
    text += " / ";
    // A negative Predchudce means no predecessor; zero is a vertex number like the others.
    text += bunka.Predchudce >= 0 ? std::to_string(bunka.Predchudce) : std::string("–");
    return text;
}

std::string TextKroku(std::size_t k, const RadekBehu& radek) {
    return std::to_string(k) + ": " + radek.Nazev;
}

std::string TextFronty(const RadekBehu& radek) {
    std::string text;
    for (const std::int32_t n : radek.Fronta) {
        // Text is empty only before the first number, so this puts a comma between numbers and
        // none in front. An empty queue gives an empty cell.
        if (!text.empty()) {
            text += ", ";
        }
        text += std::to_string(n);
    }
    return text;
}

std::string TextSloupce(const ZaznamBehu::Sloupec& sloupec) {
    return TextHlavicky(HlavickaVrcholu(sloupec));
}

std::string TextNedosazeni(const ZaznamBehu& zaznam) {
    return "Cíl " + std::to_string(zaznam.GetHledany()) +
           " nebyl dosažen: žádná aktivní cesta k němu nevede.";
}

std::string TextHlavicky(const HlavickaSloupce& hlavicka) {
    std::string text = hlavicka.Titulek;
    // Tests whether there is a name, not whether it has characters: vertex 2 with an empty name
    // still gives "2: ", while "Krok" gets no colon.
    if (hlavicka.Nazev) {
        text += ": ";
        text += *hlavicka.Nazev;
    }
    if (!hlavicka.Znacka.empty()) {
        text += ' ';
        text += hlavicka.Znacka;
    }
    return text;
}

// The colours have blue in the high byte, so 0xC00000 is a dark blue, not a red. The two states
// that break out get the empty look, which leaves a view's own colours.
VzhledBunky Vzhled(StavBunky stav) {
    switch (stav) {
    case StavBunky::PraveKonecny:
        return {0xC8F0C8, std::nullopt, true};
    case StavBunky::DriveKonecny:
        return {0xECECEC, 0x808080, false};
    case StavBunky::Zmenen:
        return {std::nullopt, 0xC00000, false};
    case StavBunky::Zadny:
    case StavBunky::Nedosazen:
        break;
    }
    return {};
}

SloupceTabulky VychoziSloupce() {
    return {{DruhSloupce::Krok}, {DruhSloupce::Vrchol}, {DruhSloupce::Fronta}};
}

TabulkaBehu::TabulkaBehu(const ZaznamBehu& zaznam, std::string oddelovac, SloupceTabulky sloupce)
    : Zaznam(zaznam), Oddelovac(std::move(oddelovac)), Sloupce(std::move(sloupce)) {}

namespace {

// The Vrchol entry is as wide as the record has vertices, possibly zero; any other entry is one
// column. PocetSloupcu and Najdi both count with this, which keeps their column numbers in step.
std::size_t Sirka(const SloupecTabulky& sloupec, const ZaznamBehu& zaznam) {
    return sloupec.Druh == DruhSloupce::Vrchol ? zaznam.GetSloupce().size() : 1;
}

} // namespace

std::size_t TabulkaBehu::PocetSloupcu() const {
    std::size_t pocet = 0;
    for (const SloupecTabulky& sloupec : Sloupce) {
        pocet += Sirka(sloupec, Zaznam);
    }
    return pocet;
}

// Walks the entries, taking each width off s until s falls inside one. With the classic columns
// and three vertices, s = 2 becomes 1 after Krok and lands on the second vertex; s = 4 becomes 3,
// then 0, and lands on Fronta. The pointer returned leads into Sloupce.
TabulkaBehu::Misto TabulkaBehu::Najdi(std::size_t s) const {
    for (const SloupecTabulky& sloupec : Sloupce) {
        const std::size_t sirka = Sirka(sloupec, Zaznam);
        if (s < sirka) {
            return {&sloupec, s};
        }
        // Cannot wrap below zero, as s is at least sirka here.
        s -= sirka;
    }
    throw std::out_of_range("TabulkaBehu: no such column");
}

DruhSloupce TabulkaBehu::GetDruh(std::size_t s) const {
    return Najdi(s).Sloupec->Druh;
}

HlavickaSloupce TabulkaBehu::GetHlavicka(std::size_t s) const {
    const Misto m = Najdi(s);
    switch (m.Sloupec->Druh) {
    case DruhSloupce::Krok:
        return {"Krok"};
    case DruhSloupce::Vrchol:
        return HlavickaVrcholu(Zaznam.GetSloupce()[m.Poradi]);
    case DruhSloupce::Fronta:
        return {"Fronta"};
    case DruhSloupce::Vlastni:
        break;
    }
    // Only a Vlastni entry gets here; the Hlavicka of an entry of another kind is not read.
    return m.Sloupec->Hlavicka;
}

// Najdi throws for a column out of range, but k is not checked: it must be below PocetRadku().
BunkaTabulky TabulkaBehu::GetBunka(std::size_t k, std::size_t s) const {
    const RadekBehu& radek = Zaznam.GetRadky()[k];
    const Misto m = Najdi(s);
    switch (m.Sloupec->Druh) {
    case DruhSloupce::Krok:
        return {TextKroku(k, radek)};
    case DruhSloupce::Vrchol: {
        const BunkaBehu& bunka = radek.Bunky[m.Poradi];
        StavBunky stav = StavBunky::Zadny;
        // The order of the tests decides when several hold: the vertex of this very step comes
        // before the final ones, and a final one before a changed one. Row 0 is left out because
        // its Vrchol is the start vertex, which no step has made final yet.
        if (k > 0 && Zaznam.GetSloupce()[m.Poradi].Cislo == radek.Vrchol) {
            stav = StavBunky::PraveKonecny;
        } else if (bunka.Konecny) {
            stav = StavBunky::DriveKonecny;
        } else if (bunka.Zmenen) {
            stav = StavBunky::Zmenen;
        } else if (!bunka.Dosazen) {
            stav = StavBunky::Nedosazen;
        }
        return {TextBunky(bunka, Oddelovac), stav};
    }
    case DruhSloupce::Fronta:
        return {TextFronty(radek)};
    case DruhSloupce::Vlastni:
        break;
    }
    // A Vlastni entry must carry a Text function; calling an empty one throws
    // std::bad_function_call.
    return {m.Sloupec->Text(Zaznam, k)};
}

std::optional<std::string> TabulkaBehu::GetPosledniRadek() const {
    if (!Zaznam.CilNedosazen()) {
        return std::nullopt;
    }
    return TextNedosazeni(Zaznam);
}

std::vector<std::vector<std::string>> TextyTabulky(const TabulkaBehu& tabulka) {
    const std::size_t sloupcu = tabulka.PocetSloupcu();
    std::vector<std::vector<std::string>> texty;
    std::vector<std::string> hlavicka;
    for (std::size_t s = 0; s < sloupcu; ++s) {
        hlavicka.push_back(TextHlavicky(tabulka.GetHlavicka(s)));
    }
    // The heading takes index 0, so row k of the model ends up at index k + 1.
    texty.push_back(std::move(hlavicka));
    for (std::size_t k = 0; k < tabulka.PocetRadku(); ++k) {
        std::vector<std::string> radek;
        for (std::size_t s = 0; s < sloupcu; ++s) {
            radek.push_back(tabulka.GetBunka(k, s).Text);
        }
        texty.push_back(std::move(radek));
    }
    if (std::optional<std::string> posledni = tabulka.GetPosledniRadek()) {
        texty.push_back({std::move(*posledni)});
    }
    return texty;
}

std::vector<std::vector<std::string>> TextyTabulky(const ZaznamBehu& zaznam,
                                                   const std::string& oddelovac) {
    // The temporary table refers to the record only during this call; the texts returned are their
    // own strings.
    return TextyTabulky(TabulkaBehu(zaznam, oddelovac));
}

std::string TabulkaTsv(const std::vector<std::vector<std::string>>& tabulka) {
    std::string text;
    for (const std::vector<std::string>& radek : tabulka) {
        PridejBunky(text, radek, '\t', BunkaTsv);
        text += '\n';
    }
    return text;
}

std::string TabulkaCsv(const std::vector<std::vector<std::string>>& tabulka) {
    std::string text = "\xEF\xBB\xBF";
    for (const std::vector<std::string>& radek : tabulka) {
        // The separator is tied to BunkaCsv, which quotes cells holding a semicolon: changing one
        // means changing both.
        PridejBunky(text, radek, ';', BunkaCsv);
        text += "\r\n";
    }
    return text;
}

std::string TabulkaHtml(const std::vector<std::vector<std::string>>& tabulka) {
    // The style gives cells the text format, so BunkaHtml adds no apostrophe to a formula as the
    // other two forms do.
    std::string text = "<meta charset=\"utf-8\">\n"
                       "<style>td, th { mso-number-format: \"\\@\"; }</style>\n"
                       "<table border=\"1\">\n";
    // The heading row sets the width; front() must not be called on an empty table.
    const std::size_t sloupcu = tabulka.empty() ? 0 : tabulka.front().size();
    for (std::size_t r = 0; r < tabulka.size(); ++r) {
        const std::string znacka = r == 0 ? "th" : "td";
        text += "<tr>";
        for (std::size_t s = 0; s < tabulka[r].size(); ++s) {
            text += "<" + znacka;
            // The last cell of a short row takes the columns left: with five columns, a single
            // cell at s = 0 spans 5, and the second of two cells, at s = 1, spans 4.
            if (s + 1 == tabulka[r].size() && tabulka[r].size() < sloupcu) {
                text += " colspan=\"" + std::to_string(sloupcu - s) + "\"";
            }
            text += ">" + BunkaHtml(tabulka[r][s]) + "</" + znacka + ">";
        }
        text += "</tr>\n";
    }
    text += "</table>\n";
    return text;
}
