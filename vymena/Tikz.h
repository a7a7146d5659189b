#pragma once

#include "graph/TCanvas.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KresbaPlatna;
class THvezda;

// Handouts in LaTeX: the drawing as a tikzpicture and the table of a run as a tabular. Each is a
// snippet that compiles in a plain article with \usepackage{tikz} and nothing else; its text is
// ASCII (every other character as a LaTeX command), so the document's input encoding does not
// matter.

// A canvas that writes what is drawn on it as TikZ, in the surface's pixels (0.6 pt each, y
// downwards) and colours: a circle per Ellipse, a line per MoveTo and LineTo, a node per text on
// the white it is drawn on. A drawing of the whole surface clears it, as it clears the surface,
// and is not written: the picture is as large as what is drawn. A text drawn into the circle
// drawn just before it (a vertex's number) is centred in it, since TeX's letters are not as wide
// as the surface's; texts are measured as 6 pixels a character and 13 high.
class TikzPlatno : public TCanvas {
public:
    void SetPenColor(TColor color) override { Pero = color; }
    void SetPenWidth(std::int32_t width) override { SirkaPera = width; }
    void SetPenStyleSolid() override {}
    void SetFontColor(TColor color) override { Pismo = color; }
    void Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void TextOut(std::int32_t x, std::int32_t y, const std::string& text) override;
    std::int32_t TextWidth(const std::string& text) override;
    std::int32_t TextHeight(const std::string& text) override;
    void TextRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                  std::int32_t x, std::int32_t y, const std::string& text) override;
    std::int32_t Width() const override;
    std::int32_t Height() const override;

    // The tikzpicture of everything drawn since the last clear.
    std::string Tikz() const;

private:
    // The name of a colour in the picture, which it defines at its start.
    std::string NazevBarvy(TColor barva);
    static std::string JmenoBarvy(TColor barva);
    std::string Pera(); // the pen's colour and width as TikZ options

    TColor Pero = 0x000000;
    std::int32_t SirkaPera = 1;
    TColor Pismo = 0x000000;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    // The circle drawn by the last call, if the last call drew one.
    std::optional<std::array<std::int32_t, 4>> Kruh;
    std::vector<TColor> Barvy; // the colours used, in the order of first use
    std::vector<std::string> Prikazy;
};

// The surface's drawing since its last clear (what it shows: the plain drawing, the highlights
// of a run in progress or its shortest-path tree) as a tikzpicture.
std::string TikzKresby(const KresbaPlatna& kresba);

// The graph as a tikzpicture without a window: its plain drawing, or with start the drawing that
// a whole run from start leaves (the shortest-path tree), made on a copy; the graph is left
// alone. Distances are written with the decimal separator oddelovac.
// \pre start, if given, names a vertex of graf.
std::string TikzGrafu(const THvezda& graf, std::optional<std::int32_t> start,
                      const std::string& oddelovac);

// A run's table (TextyTabulky: the heading row first) as a tabular, "∞" as $\infty$.
std::string TikzTabulky(const std::vector<std::vector<std::string>>& tabulka);

// UTF-8 text as LaTeX text: the characters TeX reads as commands escaped, spaces kept as they
// are, every character of Windows-1250 as the LaTeX command that makes it (those that the
// default font encoding lacks, in the T1 encoding), ∞ as $\infty$; a control character, or any
// other character, as a question mark.
std::string LatexText(std::string_view text);
