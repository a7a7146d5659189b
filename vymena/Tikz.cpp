// TikZ and LaTeX for handouts: the drawing as a tikzpicture, the run's table as a tabular.

#include "vymena/Tikz.h"

#include "graph/Barvy.h"
#include "graph/BezOkna.h"
#include "graph/Cp1250.h"
#include "graph/KopieGrafu.h"
#include "graph/KresbaPlatna.h"
#include "graph/THvezda.h"
#include "graph/Vystup.h"

#include <algorithm>
#include <cstdio>

namespace {

// The LaTeX commands of the characters 0x80 to 0xFF of Windows-1250; a leading ! marks the ones
// that only the T1 font encoding has. nullptr for the five bytes the code page leaves unassigned.
// clang-format off
constexpr const char* ZnakyCp1250[128] = {
    R"(\texteuro{})", nullptr, R"(!\quotesinglbase{})", nullptr, // 80
    R"(!\quotedblbase{})", R"(\textellipsis{})", R"(\textdagger{})", R"(\textdaggerdbl{})", // 84
    nullptr, R"(\textperthousand{})", R"(\v{S})", R"(!\guilsinglleft{})", // 88
    R"(\'{S})", R"(\v{T})", R"(\v{Z})", R"(\'{Z})", // 8C
    nullptr, R"(\textquoteleft{})", R"(\textquoteright{})", R"(\textquotedblleft{})", // 90
    R"(\textquotedblright{})", R"(\textbullet{})", R"(\textendash{})", R"(\textemdash{})", // 94
    nullptr, R"(\texttrademark{})", R"(\v{s})", R"(!\guilsinglright{})", // 98
    R"(\'{s})", R"(\v{t})", R"(\v{z})", R"(\'{z})", // 9C
    R"(\nobreakspace{})", R"(\textasciicaron{})", R"(\textasciibreve{})", R"(\L{})", // A0
    R"(\textcurrency{})", R"(!\k{A})", R"(\textbrokenbar{})", R"(\textsection{})", // A4
    R"(\textasciidieresis{})", R"(\textcopyright{})", R"(\c{S})", R"(!\guillemetleft{})", // A8
    R"(\textlnot{})", R"(\-)", R"(\textregistered{})", R"(\.{Z})", // AC
    R"(\textdegree{})", R"(\textpm{})", R"(!\k{})", R"(\l{})", // B0
    R"(\textasciiacute{})", R"(\textmu{})", R"(\textparagraph{})", R"(\textperiodcentered{})", // B4
    R"(\c{})", R"(!\k{a})", R"(\c{s})", R"(!\guillemetright{})", // B8
    R"(\v{L})", R"(\textacutedbl{})", R"(\v{l})", R"(\.{z})", // BC
    R"(\'{R})", R"(\'{A})", R"(\^{A})", R"(\u{A})", // C0
    R"(\"{A})", R"(\'{L})", R"(\'{C})", R"(\c{C})", // C4
    R"(\v{C})", R"(\'{E})", R"(!\k{E})", R"(\"{E})", // C8
    R"(\v{E})", R"(\'{I})", R"(\^{I})", R"(\v{D})", // CC
    R"(!\DJ{})", R"(\'{N})", R"(\v{N})", R"(\'{O})", // D0
    R"(\^{O})", R"(\H{O})", R"(\"{O})", R"(\texttimes{})", // D4
    R"(\v{R})", R"(\r{U})", R"(\'{U})", R"(\H{U})", // D8
    R"(\"{U})", R"(\'{Y})", R"(\c{T})", R"(\ss{})", // DC
    R"(\'{r})", R"(\'{a})", R"(\^{a})", R"(\u{a})", // E0
    R"(\"{a})", R"(\'{l})", R"(\'{c})", R"(\c{c})", // E4
    R"(\v{c})", R"(\'{e})", R"(!\k{e})", R"(\"{e})", // E8
    R"(\v{e})", R"(\'{\i})", R"(\^{\i})", R"(\v{d})", // EC
    R"(!\dj{})", R"(\'{n})", R"(\v{n})", R"(\'{o})", // F0
    R"(\^{o})", R"(\H{o})", R"(\"{o})", R"(\textdiv{})", // F4
    R"(\v{r})", R"(\r{u})", R"(\'{u})", R"(\H{u})", // F8
    R"(\"{u})", R"(\'{y})", R"(\c{t})", R"(\.{})", // FC
};
// clang-format on

// The length of the UTF-8 sequence that begins with the byte c (1 for a stray byte).
std::size_t DelkaUtf8(unsigned char c) {
    // The lead byte alone decides: 0xC4 gives 2, 0xE2 gives 3. A continuation byte (0x80 to 0xBF)
    // met on its own gives 1, so the caller still moves on.
    return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
}

constexpr double BodyNaPixel = 0.6; // the picture's scale: a surface pixel is 0.6 pt

// %g drops trailing zeros and rounds to six digits, so a pen 1 pixel wide gives "0.6pt" and one 3
// wide "1.8pt".
std::string Delka(double pixelu) {
    char text[32];
    std::snprintf(text, sizeof text, "%gpt", pixelu * BodyNaPixel);
    return text;
}

std::string Bod(std::int32_t x, std::int32_t y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// A centre or a radius of a box: halves written exactly.
std::string Pulka(std::int64_t dvojnasobek) {
    // The caller passes twice the value, so no floating point is needed: 25 gives "12.5" and 24
    // gives "12".
    std::string text = std::to_string(dvojnasobek / 2);
    if (dvojnasobek % 2 != 0) {
        // Integer division truncates towards zero and loses the sign of -1: -1 / 2 is 0, which has
        // to read "-0.5". From -3 on the quotient keeps its own sign (-1, then "-1.5").
        if (dvojnasobek < 0 && dvojnasobek / 2 == 0) {
            text = "-0";
        }
        text += ".5";
    }
    return text;
}

} // namespace

std::string LatexText(std::string_view text) {
    std::string vysledek;
    // The loop head does not advance i: the ASCII branch steps by one byte, the other by a whole
    // UTF-8 sequence. A new branch has to advance it too, or the loop never ends.
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            switch (c) {
            case '\\':
                // The empty braces end the command's name. Without them TeX would swallow a space
                // after it or read following letters as part of the name.
                vysledek += R"(\textbackslash{})";
                break;
            case '{':
            case '}':
            case '$':
            case '&':
            case '#':
            case '%':
            case '_':
                vysledek += '\\';
                vysledek += static_cast<char>(c);
                break;
            case '^':
                vysledek += R"(\textasciicircum{})";
                break;
            case '~':
                vysledek += R"(\textasciitilde{})";
                break;
            case '<':
                vysledek += R"(\textless{})";
                break;
            case '>':
                vysledek += R"(\textgreater{})";
                break;
            case '|':
                vysledek += R"(\textbar{})";
                break;
            case '"':
                vysledek += R"({\fontencoding{T1}\selectfont\textquotedbl})";
                break;
            case '\'':
                vysledek += R"(\textquotesingle{})";
                break;
            case '`':
                vysledek += R"(\textasciigrave{})";
                break;
            case '-':
                vysledek += "-{}"; // no dash from two hyphens
                break;
            case ' ':
            case '\t':
                vysledek += R"(\ )"; // every space counts, also at the ends
                break;
            default:
                // A line break or another control character becomes a question mark, so a text
                // stays on one line of the output. The remaining ASCII characters mean nothing
                // special to TeX here and pass unchanged.
                vysledek += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
            }
            continue;
        }
        // A sequence cut off by the end of the text is shortened to the bytes that are there, so i
        // never passes text.size().
        const std::size_t delka = std::min(DelkaUtf8(c), text.size() - i);
        const std::string_view znak = text.substr(i, delka);
        i += delka;
        std::string bajt;
        // Infinity is tested before the conversion because Windows-1250 has no such character and
        // it would end as a question mark.
        if (znak == "∞") {
            // The table starts at 0x80, hence the subtraction. For example č (bytes C4 8D) is 0xE8
            // in Windows-1250, so entry 0x68 gives \v{c}. An unassigned byte has a nullptr entry
            // and must be sorted out before a string_view is made of it.
            vysledek += R"($\infty$)";
        } else if (Utf8NaCp1250(znak, bajt) && bajt.size() == 1 &&
                   ZnakyCp1250[static_cast<unsigned char>(bajt[0]) - 0x80] != nullptr) {
            const std::string_view prikaz = ZnakyCp1250[static_cast<unsigned char>(bajt[0]) - 0x80];
            // The mark itself is not written. The braces keep the switch to T1 local to this one
            // character: ą (0xB9) becomes {\fontencoding{T1}\selectfont \k{a}}, and the text after
            // it is in the document's encoding again.
            if (prikaz.starts_with('!')) {
                vysledek += R"({\fontencoding{T1}\selectfont )";
                vysledek += prikaz.substr(1);
                vysledek += '}';
            } else {
                vysledek += prikaz;
            }
        } else {
            // One question mark stands for the whole sequence, not one for each of its bytes.
            vysledek += '?';
        }
    }
    return vysledek;
}

void TikzPlatno::Rectangle(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    Kruh.reset();
    // Clearing drops the colours with the commands, since no command left refers to them. It
    // returns before Pera(), so the pen's colour is not defined for a rectangle that is never
    // written. The pen, the font colour and the current point survive the clear.
    if (x1 <= 0 && y1 <= 0 && x2 >= Width() && y2 >= Height()) {
        Prikazy.clear();
        Barvy.clear();
        return;
    }
    Prikazy.push_back(R"(\filldraw[fill=white,)" + Pera() + "] " + Bod(x1, y1) + " rectangle " +
                      Bod(x2, y2) + ";");
}

void TikzPlatno::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    // Sums and differences of the corners are twice the centre and twice the radii, which is what
    // Pulka takes. They are 64-bit so that they cannot overflow. Corners 10,20 and 34,44 give the
    // sums 44 and 64 and the difference 24: centre (22,32), radius 12.
    const std::int64_t sx = std::int64_t{x1} + x2;
    const std::int64_t sy = std::int64_t{y1} + y2;
    const std::int64_t rx = std::int64_t{x2} - x1;
    const std::int64_t ry = std::int64_t{y2} - y1;
    std::string tvar = rx == ry ? "circle[radius=" + Pulka(rx) + "]"
                                : "ellipse[x radius=" + Pulka(rx) + ",y radius=" + Pulka(ry) + "]";
    Prikazy.push_back(R"(\filldraw[fill=white,)" + Pera() + "] (" + Pulka(sx) + "," + Pulka(sy) +
                      ") " + tvar + ";");
    // Remembered for the very next call only: TextOut uses it to centre a number, and the other
    // drawing calls reset it. Setting a pen or font colour in between leaves it alone.
    Kruh = std::array<std::int32_t, 4>{x1, y1, x2, y2};
}

void TikzPlatno::MoveTo(std::int32_t x, std::int32_t y) {
    Kruh.reset();
    X = x;
    Y = y;
}

void TikzPlatno::LineTo(std::int32_t x, std::int32_t y) {
    Kruh.reset();
    Prikazy.push_back(R"(\draw[)" + Pera() + "] " + Bod(X, Y) + " -- " + Bod(x, y) + ";");
    // The end becomes the new current point, so consecutive calls draw a connected line, each
    // segment as its own \draw with the pen valid at that moment.
    X = x;
    Y = y;
}

void TikzPlatno::TextOut(std::int32_t x, std::int32_t y, const std::string& text) {
    const std::string barva = NazevBarvy(Pismo);
    // The text's top left corner is compared with the circle's bounding box, borders included, not
    // with the round outline. When it lies inside, x and y are not used further: the node goes to
    // the box's centre, and needs no white of its own because the circle is already filled.
    if (Kruh && x >= (*Kruh)[0] && x <= (*Kruh)[2] && y >= (*Kruh)[1] && y <= (*Kruh)[3]) {
        const std::array<std::int32_t, 4> k = *Kruh;
        Prikazy.push_back(R"(\node[text=)" + barva + "] at (" + Pulka(std::int64_t{k[0]} + k[2]) +
                          "," + Pulka(std::int64_t{k[1]} + k[3]) + ") {" + LatexText(text) + "};");
    } else {
        Prikazy.push_back(R"(\node[anchor=north west,fill=white,text=)" + barva + "] at " +
                          Bod(x, y) + " {" + LatexText(text) + "};");
    }
    // A circle takes one text. A second one at the same place is written by its corner, on white.
    Kruh.reset();
}

std::int32_t TikzPlatno::TextWidth(const std::string& text) {
    std::int32_t znaku = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "č1" has three
        // bytes but two characters and measures 12 pixels.
        znaku += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return 6 * znaku;
}

std::int32_t TikzPlatno::TextHeight(const std::string&) {
    return 13;
}

void TikzPlatno::TextRect(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom, std::int32_t x, std::int32_t y,
                          const std::string& text) {
    Kruh.reset();
    // The box is white first, so that a shorter label covers a longer one drawn before it.
    Prikazy.push_back(R"(\fill[white] )" + Bod(left, top) + " rectangle " + Bod(right, bottom) +
                      ";");
    Prikazy.push_back(R"(\node[anchor=north west,fill=white,text=)" + NazevBarvy(Pismo) + "] at " +
                      Bod(x, y) + " {" + LatexText(text) + "};");
}

// The width and height are those of SirkaPlochy and VyskaPlochy. Rectangle recognises a clear by
// them, so a value larger than the surface would turn each clear into a drawn rectangle.
std::int32_t TikzPlatno::Width() const {
    return 506;
}

std::int32_t TikzPlatno::Height() const {
    return 535;
}

// Every colour name put into a command has to come from here, not straight from JmenoBarvy: this
// call is what gets the colour its \definecolor in Tikz(). A colour already listed is not added
// again.
std::string TikzPlatno::NazevBarvy(TColor barva) {
    if (std::find(Barvy.begin(), Barvy.end(), barva) == Barvy.end()) {
        Barvy.push_back(barva);
    }
    return JmenoBarvy(barva);
}

// The name depends on the value alone, so the commands and the definitions written later agree on
// it. Colours without a name of their own get six hexadecimal digits in TColor's order, with red
// last.
std::string TikzPlatno::JmenoBarvy(TColor barva) {
    switch (barva) {
    case Barva::Cerna:
        return "cerna";
    case Barva::Cervena:
        return "cervena";
    case Barva::Zelena:
        return "zelena";
    case Barva::Limetova:
        return "limetova";
    case Barva::Modra:
        return "modra";
    case Barva::Bila:
        return "bila";
    default: {
        char nazev[16];
        std::snprintf(nazev, sizeof nazev, "barva%06X", static_cast<unsigned>(barva & 0xFFFFFF));
        return nazev;
    }
    }
}

// Besides building the options this registers the pen's colour, so it is called only for a command
// that is really written.
std::string TikzPlatno::Pera() {
    return "draw=" + NazevBarvy(Pero) + ",line width=" + Delka(SirkaPera);
}

std::string TikzPlatno::Tikz() const {
    std::string tikz = R"(\begin{tikzpicture}[x=0.6pt,y=-0.6pt,)"
                       R"(every node/.style={font=\sffamily\scriptsize,inner sep=0.6pt}])"
                       "\n";
    // The definitions precede the commands because TikZ needs a colour to exist when it is used.
    // Red is the lowest byte of a TColor: 0x0080FF gives {255,128,0}.
    for (const TColor barva : Barvy) {
        char definice[96];
        std::snprintf(definice, sizeof definice, R"(\definecolor{%s}{RGB}{%u,%u,%u})",
                      JmenoBarvy(barva).c_str(), static_cast<unsigned>(barva & 0xFF),
                      static_cast<unsigned>((barva >> 8) & 0xFF),
                      static_cast<unsigned>((barva >> 16) & 0xFF));
        tikz += definice;
        tikz += '\n';
    }
    for (const std::string& prikaz : Prikazy) {
        tikz += prikaz;
        tikz += '\n';
    }
    tikz += "\\end{tikzpicture}\n";
    return tikz;
}

std::string TikzKresby(const KresbaPlatna& kresba) {
    TikzPlatno platno;
    kresba.Prehraj(platno);
    return platno.Tikz();
}

std::string TikzGrafu(const THvezda& graf, std::optional<std::int32_t> start,
                      const std::string& oddelovac) {
    // The copy is declared last and so destroyed first, while the canvas and the panels it writes
    // to still exist. Only platno is read at the end; what goes to panely does not reach the
    // result.
    TikzPlatno platno;
    BezOkna panely;
    Vystup vystup{platno, panely, panely, oddelovac};
    const std::unique_ptr<THvezda> kopie = KopieGrafu(graf, vystup);
    kopie->Vykresli(Barva::Zelena, Barva::Cervena, false);
    if (start) {
        // The run comes after the plain drawing and adds to the same canvas, so the result holds
        // both unless the run clears the surface.
        kopie->DijkstraCely(*start);
    }
    return platno.Tikz();
}

std::string TikzTabulky(const std::vector<std::vector<std::string>>& tabulka) {
    // The widest row sets the number of columns, so rows may differ in length.
    std::size_t sloupcu = 0;
    for (const auto& radek : tabulka) {
        sloupcu = std::max(sloupcu, radek.size());
    }
    std::string tex = R"(\begin{tabular}{|)";
    for (std::size_t i = 0; i < sloupcu; ++i) {
        // The first and last columns are aligned left and those between are centred: three columns
        // give |l|c|l|, a single one |l|.
        tex += i == 0 || i + 1 == sloupcu ? "l|" : "c|";
    }
    tex += "}\n\\hline\n";
    for (std::size_t r = 0; r < tabulka.size(); ++r) {
        for (std::size_t i = 0; i < sloupcu; ++i) {
            if (i > 0) {
                tex += " & ";
            }
            // A row shorter than the widest still gets its separators, with nothing between them,
            // so that the vertical rules run through every column.
            if (i < tabulka[r].size()) {
                tex += LatexText(tabulka[r][i]);
            }
        }
        tex += " \\\\\n";
        // The first row is the heading and is ruled off from the rest.
        if (r == 0) {
            tex += "\\hline\n";
        }
    }
    tex += "\\hline\n\\end{tabular}\n";
    return tex;
}
