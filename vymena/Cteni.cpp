// The helpers the readers share: messages, the checks of a text, names and numbers.

#include "vymena/Cteni.h"

#include "graph/Cisla.h"

#include <algorithm>
#include <cstdint>

// Builds the readers' error messages, checks raw text and decodes the names and numbers in it.
// OverText comes first: the text it returns is valid UTF-8 without zero bytes, and the decoding
// helpers work on pieces of such text. VrcholyPodleId gathers vertices and edges in any order, and
// Spoj must wait until the last vertex is in, because it turns identifiers into positions.
// ChybaCteni only makes the exception; its callers throw it.
ChybaVymeny ChybaCteni(std::string_view format, std::size_t radek, std::string_view popis) {
    std::string zprava = "Chyba v souboru ";
    zprava += format;
    if (radek > 0) {
        zprava += " na řádku " + std::to_string(radek);
    }
    zprava += ": ";
    zprava += popis;
    zprava += '.';
    return ChybaVymeny(zprava);
}

std::string VUvozovkach(std::string_view text) {
    constexpr std::size_t Nejvyse = 40;
    std::size_t znaku = 0;
    std::size_t konec = 0;
    while (konec < text.size()) {
        // Continuation bytes (10xxxxxx) are not counted, so the loop stops at the first byte of
        // the 41st character and the cut never splits one. A text of exactly 40 characters runs to
        // its end and gets no ellipsis.
        if ((static_cast<unsigned char>(text[konec]) & 0xC0) != 0x80 && znaku++ == Nejvyse) {
            break;
        }
        ++konec;
    }
    std::string vysledek = "„";
    vysledek += text.substr(0, konec);
    if (konec < text.size()) {
        vysledek += "…";
    }
    vysledek += "“";
    return vysledek;
}

std::size_t RadekMista(std::string_view text, std::size_t offset) {
    const std::string_view pred = text.substr(0, std::min(offset, text.size()));
    return 1 + static_cast<std::size_t>(std::count(pred.begin(), pred.end(), '\n'));
}

namespace {

// The length of the valid UTF-8 sequence at the start of text, or 0 when there is none: no
// overlong form, no surrogate, nothing above U+10FFFF.
std::size_t DelkaZnaku(std::string_view text) {
    // No bounds check here: text must not be empty, and the later bytes are read only after the
    // length test below.
    const auto b = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = b(0);
    if (c < 0x80) {
        return 1;
    }
    std::size_t delka = 0;
    char32_t kod = 0;
    // C0 and C1 could only start overlong forms, so two-byte sequences begin at C2; lead bytes
    // above F4 would pass U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) {
        delka = 2;
        kod = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        delka = 3;
        kod = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        delka = 4;
        kod = c & 0x07;
    } else {
        return 0;
    }
    if (text.size() < delka) {
        return 0;
    }
    for (std::size_t i = 1; i < delka; ++i) {
        if ((b(i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        kod = (kod << 6) | (b(i) & 0x3F);
    }
    // Indexed by the sequence length, the smallest code that needs that many bytes. E0 80 80
    // decodes to 0, below 0x800, and is refused as overlong.
    constexpr char32_t Nejmensi[] = {0, 0, 0x80, 0x800, 0x10000};
    if (kod < Nejmensi[delka] || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) {
        return 0;
    }
    return delka;
}

// Expects a code that is a real character, which Entita ensures; nothing is checked here. U+00A0
// becomes C2 A0.
void PridejUtf8(char32_t kod, std::string& cil) {
    if (kod < 0x80) {
        cil += static_cast<char>(kod);
    } else if (kod < 0x800) {
        cil += static_cast<char>(0xC0 | (kod >> 6));
        cil += static_cast<char>(0x80 | (kod & 0x3F));
    } else if (kod < 0x10000) {
        cil += static_cast<char>(0xE0 | (kod >> 12));
        cil += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
        cil += static_cast<char>(0x80 | (kod & 0x3F));
    } else {
        cil += static_cast<char>(0xF0 | (kod >> 18));
        cil += static_cast<char>(0x80 | ((kod >> 12) & 0x3F));
        cil += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
        cil += static_cast<char>(0x80 | (kod & 0x3F));
    }
}

// The character of one reference, the part between & and ;, or nothing.
std::optional<char32_t> Entita(std::string_view jmeno) {
    if (jmeno.starts_with('#')) {
        jmeno.remove_prefix(1);
        int zaklad = 10;
        if (jmeno.starts_with('x') || jmeno.starts_with('X')) {
            jmeno.remove_prefix(1);
            zaklad = 16;
        }
        if (jmeno.empty()) {
            return std::nullopt;
        }
        std::uint32_t kod = 0;
        for (const char c : jmeno) {
            int cislice = -1;
            if (c >= '0' && c <= '9') {
                cislice = c - '0';
            } else if (zaklad == 16 && c >= 'a' && c <= 'f') {
                cislice = c - 'a' + 10;
            } else if (zaklad == 16 && c >= 'A' && c <= 'F') {
                cislice = c - 'A' + 10;
            }
            if (cislice < 0) {
                return std::nullopt;
            }
            kod = kod * static_cast<std::uint32_t>(zaklad) + static_cast<std::uint32_t>(cislice);
            // Tested after every digit, so kod is at most 0x10FFFF before the next multiplication
            // and cannot overflow 32 bits however many digits follow.
            if (kod > 0x10FFFF) {
                return std::nullopt;
            }
        }
        // A zero would bring back the byte that OverText refuses, and surrogates have no valid
        // UTF-8 form.
        if (kod == 0 || (kod >= 0xD800 && kod <= 0xDFFF)) {
            return std::nullopt;
        }
        return static_cast<char32_t>(kod);
    }
    constexpr std::pair<std::string_view, char32_t> Jmena[] = {
        {"amp", U'&'},  {"lt", U'<'},    {"gt", U'>'},
        {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'}};
    for (const auto& [nazev, kod] : Jmena) {
        if (jmeno == nazev) {
            return kod;
        }
    }
    return std::nullopt;
}

} // namespace

std::string_view OverText(std::string_view text, std::string_view format) {
    if (text.size() > NejvetsiImport) {
        throw ChybaCteni(format, 0, "soubor je větší než 1 GiB, víc import nepřečte");
    }
    if (const std::size_t nula = text.find('\0'); nula != std::string_view::npos) {
        throw ChybaCteni(format, RadekMista(text, nula), "soubor obsahuje nulový bajt");
    }
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t delka = DelkaZnaku(text.substr(i));
        if (delka == 0) {
            throw ChybaCteni(format, RadekMista(text, i),
                             "soubor není v kódování UTF-8 (bajt " +
                                 std::to_string(static_cast<unsigned char>(text[i])) + ")");
        }
        i += delka;
    }
    // Removed only after the checks; the mark holds no line break, so line numbers counted with or
    // without it agree.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    return text;
}

bool ZalomeniNaMezery(std::string& nazev) {
    if (nazev.find_first_of("\r\n") == std::string::npos) {
        return false;
    }
    std::string vysledek;
    for (std::size_t i = 0; i < nazev.size(); ++i) {
        if (nazev[i] == '\r' || nazev[i] == '\n') {
            // Skips the LF of a CR LF pair, so the pair gives one space; LF followed by CR gives
            // two.
            if (nazev[i] == '\r' && i + 1 < nazev.size() && nazev[i + 1] == '\n') {
                ++i;
            }
            vysledek += ' ';
        } else {
            vysledek += nazev[i];
        }
    }
    nazev = std::move(vysledek);
    return true;
}

std::string BezEntit(std::string_view text) {
    std::string vysledek;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t amp = text.find('&', i);
        vysledek += text.substr(i, amp == std::string_view::npos ? amp : amp - i);
        if (amp == std::string_view::npos) {
            break;
        }
        // Looks for the semicolon within 12 bytes from the &, so a stray & does not cause a search
        // through the rest of the text. The longest code without leading zeros, "&#x10FFFF;",
        // takes 10.
        const std::size_t strednik = text.substr(amp, 12).find(';');
        const std::optional<char32_t> kod = strednik == std::string_view::npos
                                                ? std::nullopt
                                                : Entita(text.substr(amp + 1, strednik - 1));
        if (kod) {
            PridejUtf8(*kod, vysledek);
            // Decoded characters are not scanned again: "&amp;lt;" gives "&lt;", not "<".
            i = amp + strednik + 1;
        } else {
            vysledek += '&';
            // Only the & is passed over, so a reference right behind it still counts: "&x&lt;"
            // gives "&x<".
            i = amp + 1;
        }
    }
    return vysledek;
}

std::optional<double> CtiCislo(std::string_view text) {
    const std::string t(text);
    if (const auto sTeckou = CtiRealneCislo(t, ".")) {
        return sTeckou;
    }
    return CtiRealneCislo(t, ",");
}

void VrcholyPodleId::PridejHranu(std::string zdroj, std::string cil, std::size_t radek,
                                 const CtenaHrana& hrana, std::string_view format) {
    // Tested before the edge is added, so exactly NejviceHran edges are accepted and the next one
    // fails.
    if (Hrany.size() >= NejviceHran) {
        throw ChybaCteni(format, radek, "soubor popisuje víc hran, než import přijme (2 000 000)");
    }
    Hrany.push_back({std::move(zdroj), std::move(cil), radek, hrana});
}

void VrcholyPodleId::Spoj(CtenyGraf& graf, std::string_view format) const {
    for (const Hrana& h : Hrany) {
        const auto a = Indexy.find(h.Zdroj);
        const auto b = Indexy.find(h.Cil);
        if (a == Indexy.end() || b == Indexy.end()) {
            throw ChybaCteni(format, h.Radek,
                             "hrana vede do vrcholu " +
                                 VUvozovkach(a == Indexy.end() ? h.Zdroj : h.Cil) +
                                 ", který soubor nemá");
        }
        // Works on a copy, as the stored edge is const here; whatever A and B the reader left in
        // it are replaced by the positions.
        CtenaHrana hrana = h.Udaje;
        hrana.A = a->second;
        hrana.B = b->second;
        graf.Hrany.push_back(hrana);
    }
}
