#include "support/ZaznamPlatna.h"

#include <algorithm>
#include <iterator>
#include <utility>

void ZaznamPlatna::Zapis(Volani volani) {
    volani.pero = Pero;
    volani.sirkaPera = SirkaPera;
    volani.pismo = Pismo;
    Zaznam.push_back(std::move(volani));
}

void ZaznamPlatna::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Zapis({.druh = Druh::Rectangle, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void ZaznamPlatna::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Zapis({.druh = Druh::Ellipse, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void ZaznamPlatna::MoveTo(std::int32_t x, std::int32_t y) {
    Zapis({.druh = Druh::MoveTo, .x = x, .y = y});
    PeroX = x;
    PeroY = y;
}

void ZaznamPlatna::LineTo(std::int32_t x, std::int32_t y) {
    Zapis({.druh = Druh::LineTo, .x1 = PeroX, .y1 = PeroY, .x = x, .y = y});
    PeroX = x;
    PeroY = y;
}

void ZaznamPlatna::TextOut(std::int32_t x, std::int32_t y, const std::string& text) {
    Zapis({.druh = Druh::TextOut, .x = x, .y = y, .text = text});
}

std::int32_t ZaznamPlatna::TextWidth(const std::string& text) {
    if (const auto pevna = Sirky.find(text); pevna != Sirky.end()) {
        return pevna->second;
    }
    // Count code points: every byte except UTF-8 continuation bytes (10xxxxxx).
    const auto znaku = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<std::int32_t>(znaku) * SirkaZnaku;
}

void ZaznamPlatna::TextRect(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom, std::int32_t x, std::int32_t y,
                            const std::string& text) {
    Zapis({.druh = Druh::TextRect,
           .x1 = left,
           .y1 = top,
           .x2 = right,
           .y2 = bottom,
           .x = x,
           .y = y,
           .text = text});
}

std::vector<ZaznamPlatna::Volani> ZaznamPlatna::Jen(Druh druh) const {
    std::vector<Volani> vysledek;
    std::copy_if(Zaznam.begin(), Zaznam.end(), std::back_inserter(vysledek),
                 [druh](const Volani& v) { return v.druh == druh; });
    return vysledek;
}
