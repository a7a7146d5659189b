// Long texts bounded to a few lines of a width, cut with "…".

#include "graph/ZalomeniTextu.h"

#include <algorithm>

namespace {

constexpr std::string_view Trojtecka = "…";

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

// The text cut to one line of at most sirka and of at most nejvyse characters, as ZkratRadek cuts
// it; with pokracuje, more follows it, which the line's "…" must show even where the text itself
// fits.
std::string Zkrat(std::string_view text, double sirka, const SirkaTextu& mer, bool pokracuje,
                  std::size_t nejvyse) {
    const std::vector<std::size_t> konce = KonceZnaku(text, nejvyse);
    const bool kratky = konce.size() <= nejvyse;
    if (!pokracuje && kratky && mer(text) <= sirka) {
        return std::string(text);
    }
    // The most characters that may stand before the "…": all of a short text that is followed by
    // more, otherwise fewer than the text has, and room for the "…" within the line's characters.
    const std::size_t znaku = pokracuje && kratky ? konce.size() : konce.size() - 1;
    std::size_t nejvic = std::min(znaku, nejvyse - 1);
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

bool KonciTrojteckou(std::string_view radek) {
    return radek.size() >= Trojtecka.size() &&
           radek.substr(radek.size() - Trojtecka.size()) == Trojtecka;
}

// The words of a text, separated by one space or more.
std::vector<std::string_view> Slova(std::string_view text) {
    std::vector<std::string_view> slova;
    std::size_t i = text.find_first_not_of(' ');
    while (i != std::string_view::npos) {
        const std::size_t konec = std::min(text.find(' ', i), text.size());
        slova.push_back(text.substr(i, konec - i));
        i = text.find_first_not_of(' ', konec);
    }
    return slova;
}

} // namespace

std::string ZkratRadek(std::string_view text, double sirka, const SirkaTextu& mer) {
    return Zkrat(text, sirka, mer, false, NejvyseZnakuRadku);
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
        std::string radek = Zkrat(slovo, sirka, mer, pokracuje, NejvyseZnakuRadku);
        vysledek.Zkracen = vysledek.Zkracen || radek != slovo;
        vysledek.Radky.push_back(std::move(radek));
    }
    return vysledek;
}

RadkyNazvu ZalomText(std::string_view text, double sirka, std::size_t radku,
                     const SirkaTextu& mer) {
    const std::vector<std::size_t> konce = KonceZnaku(text, NejvyseZnakuTextu);
    RadkyNazvu vysledek;
    vysledek.Zkracen = konce.size() > NejvyseZnakuTextu;
    const std::vector<std::string_view> slova =
        Slova(vysledek.Zkracen ? text.substr(0, konce[NejvyseZnakuTextu - 1]) : text);
    std::vector<std::string>& radky = vysledek.Radky;
    std::string radek;
    std::size_t i = 0;
    while (i < slova.size()) {
        std::string delsi = radek;
        if (!delsi.empty()) {
            delsi += ' ';
        }
        delsi += slova[i];
        if (mer(delsi) <= sirka) {
            radek = std::move(delsi);
            ++i;
            continue;
        }
        if (radek.empty()) { // a word wider than the line is cut on a line of its own
            radek = Zkrat(slova[i], sirka, mer, true, NejvyseZnakuTextu);
            vysledek.Zkracen = true;
            ++i;
        }
        radky.push_back(std::move(radek));
        radek.clear();
        if (radky.size() == radku) {
            break;
        }
    }
    if (!radek.empty() && radky.size() < radku) {
        radky.push_back(std::move(radek));
    }
    vysledek.Zkracen = vysledek.Zkracen || i < slova.size();
    if (vysledek.Zkracen && !radky.empty() && !KonciTrojteckou(radky.back())) {
        radky.back() = Zkrat(radky.back(), sirka, mer, true, NejvyseZnakuTextu);
    }
    return vysledek;
}

RadkyNazvu ZalomUzce(std::string_view text, double nejmene, double nejvice, std::size_t radku,
                     const SirkaTextu& mer) {
    RadkyNazvu vysledek = ZalomText(text, nejvice, radku, mer);
    if (vysledek.Zkracen) {
        return vysledek;
    }
    RadkyNazvu uzke = ZalomText(text, nejmene, radku, mer);
    if (!uzke.Zkracen) {
        return uzke;
    }
    double od = nejmene; // too narrow
    double po = nejvice; // wide enough
    for (int k = 0; k < 12; ++k) {
        const double s = (od + po) / 2;
        RadkyNazvu zkusmo = ZalomText(text, s, radku, mer);
        if (zkusmo.Zkracen) {
            od = s;
        } else {
            po = s;
            vysledek = std::move(zkusmo);
        }
    }
    return vysledek;
}

std::string BezRidicichZnaku(std::string_view text) {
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
