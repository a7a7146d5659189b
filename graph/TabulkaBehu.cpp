// The texts of a run's table: its cells, and the whole table as TSV, CSV and HTML.

#include "graph/TabulkaBehu.h"

#include "graph/Cisla.h"

#include <algorithm>

namespace {

constexpr std::string_view Trojtecka = "…";

void PridejBunky(std::string& text, const std::vector<std::string>& radek, char oddelovac,
                 std::string (*bunka)(const std::string&)) {
    for (std::size_t i = 0; i < radek.size(); ++i) {
        if (i > 0) {
            text += oddelovac;
        }
        text += bunka(radek[i]);
    }
}

// The cell with every control character a space: C0 and DEL one byte each, C1 (U+0080 to
// U+009F) the two bytes C2 80 to C2 9F.
std::string BezRidicichZnaku(const std::string& text) {
    std::string vysledek;
    vysledek.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            vysledek += ' ';
        } else if (c == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            vysledek += ' ';
            ++i;
        } else {
            vysledek += text[i];
        }
    }
    return vysledek;
}

// A cell that a spreadsheet would evaluate: a formula, or a sum such as "-5 / 2".
bool JakoVzorec(const std::string& text) {
    return !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos;
}

std::string BunkaTsv(const std::string& text) {
    std::string vysledek = BezRidicichZnaku(text);
    return JakoVzorec(vysledek) ? "'" + vysledek : vysledek;
}

std::string BunkaCsv(const std::string& text) {
    std::string vysledek = BezRidicichZnaku(text);
    const bool vzorec = JakoVzorec(vysledek);
    if (vzorec) {
        vysledek.insert(0, 1, '\'');
    }
    if (!vzorec && vysledek.find_first_of(";\"") == std::string::npos) {
        return vysledek;
    }
    std::string uvozeny = "\"";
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

// Where each of the first few characters of a UTF-8 text ends: at most nejvyse + 1 of them, so
// that a caller can tell a text longer than nejvyse characters.
std::vector<std::size_t> KonceZnaku(std::string_view text, std::size_t nejvyse) {
    std::vector<std::size_t> konce;
    std::size_t i = 0;
    while (i < text.size() && konce.size() <= nejvyse) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) {
            ++i; // a continuation byte belongs to the character before
        }
        konce.push_back(i);
    }
    return konce;
}

// The text cut to one line as ZkratRadek cuts it; with pokracuje, more follows it, which the
// line's "…" must show even where the text itself fits.
std::string Zkrat(std::string_view text, double sirka, const SirkaTextu& mer, bool pokracuje) {
    const std::vector<std::size_t> konce = KonceZnaku(text, NejvyseZnakuRadku);
    const bool kratky = konce.size() <= NejvyseZnakuRadku;
    if (!pokracuje && kratky && mer(text) <= sirka) {
        return std::string(text);
    }
    // The most characters that may stand before the "…": all of a short text that is followed by
    // more, otherwise fewer than the text has, and room for the "…" within the line's characters.
    const std::size_t znaku = pokracuje && kratky ? konce.size() : konce.size() - 1;
    std::size_t nejvic = std::min(znaku, NejvyseZnakuRadku - 1);
    auto s_trojteckou = [&](std::size_t n) {
        std::string radek(text.substr(0, n == 0 ? 0 : konce[n - 1]));
        radek += Trojtecka;
        return radek;
    };
    std::size_t nejmin = 0; // "…" alone stands even where it is too wide
    while (nejmin < nejvic) {
        const std::size_t n = (nejmin + nejvic + 1) / 2;
        if (mer(s_trojteckou(n)) <= sirka) {
            nejmin = n;
        } else {
            nejvic = n - 1;
        }
    }
    return s_trojteckou(nejmin);
}

} // namespace

std::string ZkratRadek(std::string_view text, double sirka, const SirkaTextu& mer) {
    return Zkrat(text, sirka, mer, false);
}

RadkyNazvu ZalomNazev(std::string_view nazev, std::size_t radku, double sirka,
                      const SirkaTextu& mer) {
    RadkyNazvu vysledek;
    std::size_t i = nazev.find_first_not_of(' ');
    while (i != std::string_view::npos && vysledek.Radky.size() < radku) {
        const std::size_t konec = std::min(nazev.find(' ', i), nazev.size());
        const std::string_view slovo = nazev.substr(i, konec - i);
        i = nazev.find_first_not_of(' ', konec);
        const bool pokracuje = i != std::string_view::npos && vysledek.Radky.size() + 1 == radku;
        std::string radek = Zkrat(slovo, sirka, mer, pokracuje);
        vysledek.Zkracen = vysledek.Zkracen || radek != slovo;
        vysledek.Radky.push_back(std::move(radek));
    }
    return vysledek;
}

std::string TextBunky(const BunkaBehu& bunka, const std::string& oddelovac) {
    if (!bunka.Dosazen) {
        return "∞";
    }
    std::string text = CisloText(bunka.Vzdalenost, oddelovac);
    text += " / ";
    text += bunka.Predchudce >= 0 ? std::to_string(bunka.Predchudce) : std::string("–");
    return text;
}

std::string TextKroku(std::size_t k, const RadekBehu& radek) {
    return std::to_string(k) + ": " + radek.Nazev;
}

std::string TextFronty(const RadekBehu& radek) {
    std::string text;
    for (const std::int32_t n : radek.Fronta) {
        if (!text.empty()) {
            text += ", ";
        }
        text += std::to_string(n);
    }
    return text;
}

std::string TextSloupce(const ZaznamBehu::Sloupec& sloupec) {
    std::string text = std::to_string(sloupec.Cislo) + ": " + sloupec.Nazev;
    if (sloupec.Zneplatneny) {
        text += ' ';
        text += ZnackaZneplatneneho;
    }
    return text;
}

std::string TextNedosazeni(const ZaznamBehu& zaznam) {
    return "Cíl " + std::to_string(zaznam.GetHledany()) +
           " nebyl dosažen: žádná aktivní cesta k němu nevede.";
}

std::vector<std::vector<std::string>> TextyTabulky(const ZaznamBehu& zaznam,
                                                   const std::string& oddelovac) {
    std::vector<std::vector<std::string>> tabulka;
    std::vector<std::string> hlavicka{"Krok"};
    for (const ZaznamBehu::Sloupec& s : zaznam.GetSloupce()) {
        hlavicka.push_back(TextSloupce(s));
    }
    hlavicka.emplace_back("Fronta");
    tabulka.push_back(std::move(hlavicka));
    const std::vector<RadekBehu>& radky = zaznam.GetRadky();
    for (std::size_t k = 0; k < radky.size(); ++k) {
        std::vector<std::string> radek{TextKroku(k, radky[k])};
        for (const BunkaBehu& b : radky[k].Bunky) {
            radek.push_back(TextBunky(b, oddelovac));
        }
        radek.push_back(TextFronty(radky[k]));
        tabulka.push_back(std::move(radek));
    }
    if (zaznam.CilNedosazen()) {
        tabulka.push_back({TextNedosazeni(zaznam)});
    }
    return tabulka;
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
        PridejBunky(text, radek, ';', BunkaCsv);
        text += "\r\n";
    }
    return text;
}

std::string TabulkaHtml(const std::vector<std::vector<std::string>>& tabulka) {
    std::string text = "<meta charset=\"utf-8\">\n"
                       "<style>td, th { mso-number-format: \"\\@\"; }</style>\n"
                       "<table border=\"1\">\n";
    const std::size_t sloupcu = tabulka.empty() ? 0 : tabulka.front().size();
    for (std::size_t r = 0; r < tabulka.size(); ++r) {
        const std::string znacka = r == 0 ? "th" : "td";
        text += "<tr>";
        for (std::size_t s = 0; s < tabulka[r].size(); ++s) {
            text += "<" + znacka;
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
