#pragma once

#include "graph/TCanvas.h"

#include <cstdint>
#include <string>
#include <vector>

// The drawing calls made on a canvas since it was last cleared, kept so that they can be made
// again on another canvas (a picture file, a printed page), which then shows what the canvas
// shows. A Rectangle that covers the whole surface paints over everything before it, so it clears
// the list; the pen, the font and the pen's position in force at that moment are kept with it.
// Measuring calls are not kept: their answers are already in the coordinates of the calls that
// follow them.
class KresbaPlatna {
public:
    KresbaPlatna(std::int32_t sirka, std::int32_t vyska);

    void SetPenColor(TColor color);
    void SetPenWidth(std::int32_t width);
    void SetPenStyleSolid();
    void SetFontColor(TColor color);
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void MoveTo(std::int32_t x, std::int32_t y);
    void LineTo(std::int32_t x, std::int32_t y);
    void TextOut(std::int32_t x, std::int32_t y, const std::string& text);
    void TextRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                  std::int32_t x, std::int32_t y, const std::string& text);

    // Makes every kept call on cil, in order.
    void Prehraj(TCanvas& cil) const;
    // The same drawing without the calls that a later call paints over whole, which replayed
    // shows the same picture without the layers beneath it: a vertex drawn again, a label whose
    // box grew, a line drawn again as wide or wider. A line left out still moves the pen to its
    // end. Texts are measured with mira, as the canvas the drawing is meant for measures them.
    KresbaPlatna Viditelna(TCanvas& mira) const;
    // How many calls are kept.
    std::size_t GetPocet() const { return Seznam.size(); }

private:
    enum class Druh {
        PenColor,
        PenWidth,
        PenStyleSolid,
        FontColor,
        Rectangle,
        Ellipse,
        MoveTo,
        LineTo,
        TextOut,
        TextRect
    };
    struct Volani {
        Druh druh;
        std::int32_t a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
        std::string text{};
    };

    // Makes one kept call on cil.
    static void Proved(const Volani& v, TCanvas& cil);
    // For every kept call whether a later one paints over all it paints, texts measured with mira.
    std::vector<bool> Zakryte(TCanvas& mira) const;

    std::int32_t Sirka;
    std::int32_t Vyska;
    TColor Pero = 0x000000;
    std::int32_t SirkaPera = 1;
    TColor Pismo = 0x000000;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::vector<Volani> Seznam;
};
