/*
 * Declares an abstract drawing surface whose colour, pen and position calls leave state for later
 * calls, so the order of calls matters.
 */
#pragma once

#include <cstdint>
#include <string>

// What the graph draws on: the window's drawing surface, or a recorder in the tests.
// Texts are UTF-8.
using TColor = std::int32_t; // 24-bit BGR: 0x0000FF is red

class TCanvas {
public:
    // Virtual so that deleting an implementation through a TCanvas pointer runs its own
    // destructor.
    virtual ~TCanvas() = default;
    // Pen and font settings have no getters: a caller cannot save and restore them, so it sets
    // what it relies on before drawing.
    virtual void SetPenColor(TColor color) = 0;
    virtual void SetPenWidth(std::int32_t width) = 0;
    virtual void SetPenStyleSolid() = 0;
    virtual void SetFontColor(TColor color) = 0;
    virtual void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    virtual void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
    // Takes only the end point; the start comes from earlier calls, as in MoveTo(0, 0) then
    // LineTo(10, 0).
    virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
    virtual void TextOut(std::int32_t x, std::int32_t y, const std::string& text) = 0;
    virtual std::int32_t TextWidth(const std::string& text) = 0;
    virtual std::int32_t TextHeight(const std::string& text) = 0;
    virtual void TextRect(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom, std::int32_t x, std::int32_t y,
                          const std::string& text) = 0;
    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;
};
