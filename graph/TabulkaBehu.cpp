// The texts of a run's table: its cells, and the whole table as TSV, CSV and HTML.

#include "graph/TabulkaBehu.h"

#include "graph/Cisla.h"

namespace {

void PridejBunky(std::string& text, const std::vector<std::string>& radek, char oddelovac,
                 std::string (*bunka)(const std::string&)) {
    for (std::size_t i = 0; i < radek.size(); ++i) {
        if (i > 0) {
            text += oddelovac;
        }
        text += bunka(radek[i]);
    }
}

std::string BunkaTsv(const std::string& text) {
    std::string vysledek = text;
    for (char& c : vysledek) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return vysledek;
}

std::string BunkaCsv(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos) {
        return text;
    }
    std::string vysledek = "\"";
    for (const char c : text) {
        if (c == '"') {
            vysledek += '"';
        }
        vysledek += c;
    }
    vysledek += '"';
    return vysledek;
}

std::string BunkaHtml(const std::string& text) {
    std::string vysledek;
    for (const char c : text) {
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

} // namespace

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
    return std::to_string(sloupec.Cislo) + ": " + sloupec.Nazev;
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
    std::string text = "<table border=\"1\">\n";
    for (std::size_t r = 0; r < tabulka.size(); ++r) {
        const char* znacka = r == 0 ? "th" : "td";
        text += "<tr>";
        for (const std::string& bunka : tabulka[r]) {
            text += std::string("<") + znacka + ">" + BunkaHtml(bunka) + "</" + znacka + ">";
        }
        text += "</tr>\n";
    }
    text += "</table>\n";
    return text;
}
