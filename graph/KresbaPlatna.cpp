// The recorder of drawing calls since the last clear, and their replay on another canvas.

#include "graph/KresbaPlatna.h"

KresbaPlatna::KresbaPlatna(std::int32_t sirka, std::int32_t vyska) : Sirka(sirka), Vyska(vyska) {}

void KresbaPlatna::SetPenColor(TColor color) {
    Pero = color;
    Seznam.push_back({Druh::PenColor, color});
}

void KresbaPlatna::SetPenWidth(std::int32_t width) {
    SirkaPera = width;
    Seznam.push_back({Druh::PenWidth, width});
}

void KresbaPlatna::SetPenStyleSolid() {
    Seznam.push_back({Druh::PenStyleSolid});
}

void KresbaPlatna::SetFontColor(TColor color) {
    Pismo = color;
    Seznam.push_back({Druh::FontColor, color});
}

void KresbaPlatna::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    if (x1 <= 0 && y1 <= 0 && x2 >= Sirka && y2 >= Vyska) {
        Seznam.clear();
        Seznam.push_back({Druh::PenColor, Pero});
        Seznam.push_back({Druh::PenWidth, SirkaPera});
        Seznam.push_back({Druh::FontColor, Pismo});
        Seznam.push_back({Druh::MoveTo, X, Y});
    }
    Seznam.push_back({Druh::Rectangle, x1, y1, x2, y2});
}

void KresbaPlatna::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Seznam.push_back({Druh::Ellipse, x1, y1, x2, y2});
}

void KresbaPlatna::MoveTo(std::int32_t x, std::int32_t y) {
    X = x;
    Y = y;
    Seznam.push_back({Druh::MoveTo, x, y});
}

void KresbaPlatna::LineTo(std::int32_t x, std::int32_t y) {
    X = x;
    Y = y;
    Seznam.push_back({Druh::LineTo, x, y});
}

void KresbaPlatna::TextOut(std::int32_t x, std::int32_t y, const std::string& text) {
    Seznam.push_back({Druh::TextOut, x, y, 0, 0, 0, 0, text});
}

void KresbaPlatna::TextRect(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom, std::int32_t x, std::int32_t y,
                            const std::string& text) {
    Seznam.push_back({Druh::TextRect, left, top, right, bottom, x, y, text});
}

void KresbaPlatna::Prehraj(TCanvas& cil) const {
    for (const Volani& v : Seznam) {
        switch (v.druh) {
        case Druh::PenColor:
            cil.SetPenColor(v.a);
            break;
        case Druh::PenWidth:
            cil.SetPenWidth(v.a);
            break;
        case Druh::PenStyleSolid:
            cil.SetPenStyleSolid();
            break;
        case Druh::FontColor:
            cil.SetFontColor(v.a);
            break;
        case Druh::Rectangle:
            cil.Rectangle(v.a, v.b, v.c, v.d);
            break;
        case Druh::Ellipse:
            cil.Ellipse(v.a, v.b, v.c, v.d);
            break;
        case Druh::MoveTo:
            cil.MoveTo(v.a, v.b);
            break;
        case Druh::LineTo:
            cil.LineTo(v.a, v.b);
            break;
        case Druh::TextOut:
            cil.TextOut(v.a, v.b, v.text);
            break;
        case Druh::TextRect:
            cil.TextRect(v.a, v.b, v.c, v.d, v.e, v.f, v.text);
            break;
        }
    }
}
