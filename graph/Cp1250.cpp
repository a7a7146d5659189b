// Windows-1250 to UTF-8 and back, and whether a vertex name fits a line of the graph file.

#include "graph/Cp1250.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

// The characters of the bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> HorniPolovina = {
    // 0x80
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, //
    // 0x90
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, //
    // 0xA0
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, //
    // 0xB0
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, //
    // 0xC0
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, //
    // 0xD0
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, //
    // 0xE0
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, //
    // 0xF0
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, //
};

// One row of the reverse table; char16_t is wide enough because each value comes from
// HorniPolovina, whose entries are char16_t too.
struct Znak {
    char16_t kod;
    unsigned char bajt;
};

// The same table turned round and sorted by character, for the way back.
constexpr std::array<Znak, 128> PodleZnaku = [] {
    std::array<Znak, 128> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        // The index gives the byte back: entry 0 holds 0x20AC, so it becomes the pair {0x20AC,
        // 0x80}.
        t[i] = {HorniPolovina[i], static_cast<unsigned char>(0x80 + i)};
    }
    // Utf8NaCp1250 finds its character by binary search, which gives wrong answers unless the
    // table is in ascending order of kod.
    std::sort(t.begin(), t.end(), [](Znak a, Znak b) { return a.kod < b.kod; });
    return t;
}();

// Three bytes are the longest form needed, as the caller passes only char16_t table values. For
// example 0x0160 gives 0xC0 | 5 and 0x80 | 0x20, the bytes C5 A0.
void PridejUtf8(char32_t kod, std::string& cil) {
    if (kod < 0x80) {
        cil += static_cast<char>(kod);
    } else if (kod < 0x800) {
        cil += static_cast<char>(0xC0 | (kod >> 6));
        cil += static_cast<char>(0x80 | (kod & 0x3F));
    } else {
        cil += static_cast<char>(0xE0 | (kod >> 12));
        cil += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
        cil += static_cast<char>(0x80 | (kod & 0x3F));
    }
}

// Decodes the character at the front of text and removes it; nothing for invalid UTF-8 (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF).
bool DalsiZnak(std::string_view& text, char32_t& kod) {
    // Reads a byte without a length check, so text must not be empty; the loop in Utf8NaCp1250
    // ensures that.
    const auto prvni = static_cast<unsigned char>(text[0]);
    if (prvni < 0x80) {
        kod = prvni;
        text.remove_prefix(1);
        return true;
    }
    std::size_t delka = 0;
    // The least value that needs a sequence of this length. C0 80 decodes to 0, below 0x80, and is
    // refused at the end as overlong.
    char32_t nejmensi = 0;
    if ((prvni & 0xE0) == 0xC0) {
        delka = 2;
        nejmensi = 0x80;
        kod = prvni & 0x1F;
    } else if ((prvni & 0xF0) == 0xE0) {
        delka = 3;
        nejmensi = 0x800;
        kod = prvni & 0x0F;
    } else if ((prvni & 0xF8) == 0xF0) {
        delka = 4;
        nejmensi = 0x10000;
        kod = prvni & 0x07;
    } else {
        return false;
    }
    // Has to come before the loop, which reads delka bytes without looking at the size again.
    if (text.size() < delka) {
        return false;
    }
    for (std::size_t i = 1; i < delka; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) {
            return false;
        }
        kod = (kod << 6) | (b & 0x3F);
    }
    // The sequence is removed even when the range test below refuses it, so after a false the
    // caller must not go on with text.
    text.remove_prefix(delka);
    return kod >= nejmensi && kod <= 0x10FFFF && (kod < 0xD800 || kod > 0xDFFF);
}

} // namespace

// Appends to cil without clearing it, and cannot fail, since each byte from 0x80 up has an entry
// in the table.
void Cp1250NaUtf8(std::string_view bajty, std::string& cil) {
    for (const char c : bajty) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            cil += c;
        } else {
            PridejUtf8(HorniPolovina[b - 0x80], cil);
        }
    }
}

// Appends to cil; on false the characters converted before the bad one stay there, so the caller
// has to discard them.
bool Utf8NaCp1250(std::string_view text, std::string& cil) {
    while (!text.empty()) {
        char32_t kod = 0;
        if (!DalsiZnak(text, kod)) {
            return false;
        }
        if (kod < 0x80) {
            cil += static_cast<char>(kod);
            continue;
        }
        const auto* z = std::lower_bound(PodleZnaku.begin(), PodleZnaku.end(), kod,
                                         [](Znak a, char32_t k) { return a.kod < k; });
        // The search gives the first entry not less than kod, which may be a different character:
        // U+0080 lands on 0x0081 and is refused. The end test must come first, as there is no
        // entry to read there.
        if (z == PodleZnaku.end() || z->kod != kod) {
            return false;
        }
        cil += static_cast<char>(z->bajt);
    }
    return true;
}

// Searching the raw bytes is enough, because in UTF-8 a byte below 0x80 never occurs inside a
// longer sequence. A name refused here leaves cil untouched, while a failed conversion may leave
// part of it.
bool NazevDoSouboru(std::string_view nazevUtf8, std::string& cil) {
    return nazevUtf8.find_first_of("\r\n\x1A") == std::string_view::npos &&
           Utf8NaCp1250(nazevUtf8, cil);
}

// Runs the real conversion and drops its bytes, so the answer always agrees with NazevDoSouboru;
// an empty name passes.
bool NazevLzeUlozit(const std::string& nazevUtf8) {
    std::string bajty;
    return NazevDoSouboru(nazevUtf8, bajty);
}
