// The recording canvas: every drawing call logged with the pen and font in force.

#include "support/ZaznamPlatna.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

namespace {
// Records drawing calls in two logs: Sled takes each call made here as a line of text, while
// Zaznam takes only the drawing ones as Volani entries. The setters change the current pen and
// font, which one Zapis overload stamps on every entry, so an entry shows the state at its own
// call. MoveTo and LineTo also share a current point that links successive lines. Text
// measurements are computed from fixed metrics, without any real font.
std::string BarvaText(TColor barva) {
    char text[16];
    // Padding to six digits keeps leading zeros, so 0x8000 reads 008000; even eight digits and the
    // terminator fit the buffer.
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(barva));
    return text;
}
} // namespace

void ZaznamPlatna::Zapis(const std::string& nazev, std::initializer_list<std::int32_t> cisla,
                         const std::string* text) {
    std::string radek = nazev;
    for (const std::int32_t cislo : cisla) {
        radek += ' ';
        radek += std::to_string(cislo);
    }
    // A null pointer means the call has no text, whereas an empty text is still logged as a pair
    // of quotes.
    if (text != nullptr) {
        radek += " \"";
        radek += *text;
        radek += '"';
    }
    Sled.push_back(std::move(radek));
}

void ZaznamPlatna::SetPenColor(TColor color) {
    Sled.push_back("SetPenColor " + BarvaText(color));
    Pero = color;
}

void ZaznamPlatna::SetPenWidth(std::int32_t width) {
    Zapis("SetPenWidth", {width});
    SirkaPera = width;
}

// The style goes to Sled alone, since Volani has no field for it.
void ZaznamPlatna::SetPenStyleSolid() {
    Zapis("SetPenStyleSolid", {});
}

void ZaznamPlatna::SetFontColor(TColor color) {
    Sled.push_back("SetFontColor " + BarvaText(color));
    Pismo = color;
}

// Overwrites the pen and font fields whatever the caller put there, so the drawing methods leave
// them out.
void ZaznamPlatna::Zapis(Volani volani) {
    volani.pero = Pero;
    volani.sirkaPera = SirkaPera;
    volani.pismo = Pismo;
    Zaznam.push_back(std::move(volani));
}

void ZaznamPlatna::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Zapis("Rectangle", {x1, y1, x2, y2});
    Zapis({.druh = Druh::Rectangle, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void ZaznamPlatna::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Zapis("Ellipse", {x1, y1, x2, y2});
    Zapis({.druh = Druh::Ellipse, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void ZaznamPlatna::MoveTo(std::int32_t x, std::int32_t y) {
    Zapis("MoveTo", {x, y});
    Zapis({.druh = Druh::MoveTo, .x = x, .y = y});
    PeroX = x;
    PeroY = y;
}

void ZaznamPlatna::LineTo(std::int32_t x, std::int32_t y) {
    Zapis("LineTo", {x, y});
    // The start is the point left by the previous call, so it must be read before PeroX and PeroY
    // move on. MoveTo 30 30, then LineTo 90 30 gives (30, 30) to (90, 30), and a further LineTo
    // starts at (90, 30).
    Zapis({.druh = Druh::LineTo, .x1 = PeroX, .y1 = PeroY, .x = x, .y = y});
    PeroX = x;
    PeroY = y;
}

void ZaznamPlatna::TextOut(std::int32_t x, std::int32_t y, const std::string& text) {
    Zapis("TextOut", {x, y}, &text);
    Zapis({.druh = Druh::TextOut, .x = x, .y = y, .text = text});
}

std::int32_t ZaznamPlatna::TextWidth(const std::string& text) {
    Zapis("TextWidth", {}, &text);
    // Matches the whole text only; a listed text skips the per-character count.
    if (const auto pevna = Sirky.find(text); pevna != Sirky.end()) {
        return pevna->second;
    }
    // Count code points: every byte except UTF-8 continuation bytes (10xxxxxx).
    const auto znaku = std::count_if(text.begin(), text.end(), [](char c) {
        // A two-byte letter such as C4 8D counts once: C4 masks to C0 and is counted, 8D masks to
        // 80 and is not. Two letters, one of them accented, are thus 12 px wide.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<std::int32_t>(znaku) * SirkaZnaku;
}

void ZaznamPlatna::TextRect(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom, std::int32_t x, std::int32_t y,
                            const std::string& text) {
    Zapis("TextRect", {left, top, right, bottom, x, y}, &text);
    Zapis({.druh = Druh::TextRect,
           .x1 = left,
           .y1 = top,
           .x2 = right,
           .y2 = bottom,
           .x = x,
           .y = y,
           .text = text});
}

std::int32_t ZaznamPlatna::TextHeight(const std::string& text) {
    Zapis("TextHeight", {}, &text);
    // The same for every text, an empty one included.
    return VyskaTextu;
}

// Returns copies, so the result stays as it was when later calls extend Zaznam.
std::vector<ZaznamPlatna::Volani> ZaznamPlatna::Jen(Druh druh) const {
    std::vector<Volani> vysledek;
    std::copy_if(Zaznam.begin(), Zaznam.end(), std::back_inserter(vysledek),
                 [druh](const Volani& v) { return v.druh == druh; });
    return vysledek;
}
