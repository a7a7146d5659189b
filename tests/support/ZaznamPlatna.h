#pragma once

#include "graph/TCanvas.h"
#include "graph/Vystup.h"
#include "support/ZaznamPanelu.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// A canvas that logs every drawing call with its arguments and the pen and font in force at the
// call, so that tests check geometry and colours rather than the order of setter calls. Beside
// that log it keeps every call in order as text, setters and measurements included, for the few
// tests that pin the exact order of the calls.
//
// Metric: a text is 6 px wide per character (UTF-8 code point) and 13 px high, unless Sirky
// names its width. The surface is 506 x 535 px; pen and font start black, the pen 1 px wide.
class ZaznamPlatna : public TCanvas {
public:
    enum class Druh { Rectangle, Ellipse, MoveTo, LineTo, TextOut, TextRect };

    // One drawing call. Rectangle, Ellipse and TextRect fill the box (x1, y1)-(x2, y2); MoveTo,
    // LineTo, TextOut and TextRect give their point in (x, y). LineTo also keeps the point it
    // starts from in (x1, y1), so a line is one entry.
    struct Volani {
        Druh druh;
        std::int32_t x1 = 0;
        std::int32_t y1 = 0;
        std::int32_t x2 = 0;
        std::int32_t y2 = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::string text{};
        TColor pero = 0;
        std::int32_t sirkaPera = 1;
        TColor pismo = 0;
    };

    static constexpr std::int32_t SirkaZnaku = 6;
    static constexpr std::int32_t VyskaTextu = 13;

    void SetPenColor(TColor color) override;
    void SetPenWidth(std::int32_t width) override;
    void SetPenStyleSolid() override;
    void SetFontColor(TColor color) override;
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void TextOut(std::int32_t x, std::int32_t y, const std::string& text) override;
    std::int32_t TextWidth(const std::string& text) override;
    std::int32_t TextHeight(const std::string& text) override;
    void TextRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                  std::int32_t x, std::int32_t y, const std::string& text) override;
    std::int32_t Width() const override { return 506; }
    std::int32_t Height() const override { return 535; }

    // The logged calls of one kind, in the order they were made.
    std::vector<Volani> Jen(Druh druh) const;

    std::vector<Volani> Zaznam;
    // Every call but Width and Height, in order: its name and arguments, colours as six
    // hexadecimal BGR digits and texts in quotes: "SetPenColor 008000", "MoveTo 30 30",
    // "TextOut 27 23 \"0\"".
    std::vector<std::string> Sled;
    std::map<std::string, std::int32_t> Sirky; // widths that replace the metric above

private:
    void Zapis(Volani volani);
    void Zapis(const std::string& nazev, std::initializer_list<std::int32_t> cisla,
               const std::string* text = nullptr);

    TColor Pero = 0;
    std::int32_t SirkaPera = 1;
    TColor Pismo = 0;
    std::int32_t PeroX = 0;
    std::int32_t PeroY = 0;
};

// The window as the graph sees it, with everything recorded: the canvas above and two panes.
// Not copyable, because vystup refers to the members of this very object.
struct ZaznamOkna {
    ZaznamOkna() = default;
    ZaznamOkna(const ZaznamOkna&) = delete;
    ZaznamOkna& operator=(const ZaznamOkna&) = delete;

    ZaznamPlatna Plocha;
    ZaznamPanelu Memo1;
    ZaznamPanelu Memo2;
    Vystup vystup{Plocha, Memo1, Memo2};
};
