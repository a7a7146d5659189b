// TikZ and LaTeX for handouts: text escaped so that TeX prints it, the drawing as the surface
// shows it, the run's table with its cells; and, where TeX is installed, both compiled and the
// PDF looked at for the surface's colours.

#include "PomocVymeny.h"

#include "graph/Barvy.h"
#include "graph/Cp1250.h"
#include "graph/KresbaPlatna.h"
#include "graph/TabulkaBehu.h"
#include "graph/ZaznamBehu.h"
#include "support/NazevPripadu.h"
#include "vymena/Tikz.h"

#include "graph/PomocSouboru.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

namespace {

using testing::HasSubstr;
using testing::Not;

struct Text {
    const char* popis;
    std::string text;
    std::string latex;
};

const Text Texty[] = {
    {"plain", "Praha1", "Praha1"},
    {"TeX's own characters", R"(\{}$&#%_^~)",
     R"(\textbackslash{}\{\}\$\&\#\%\_\textasciicircum{}\textasciitilde{})"},
    {"characters the default font lacks", "<>|\"'`",
     R"(\textless{}\textgreater{}\textbar{}{\fontencoding{T1}\selectfont\textquotedbl})"
     R"(\textquotesingle{}\textasciigrave{})"},
    {"spaces kept", " a  b\t", R"(\ a\ \ b\ )"},
    {"no dashes from hyphens", "a--b", "a-{}-{}b"},
    {"Czech", "Žluťoučký kůň úpěl", R"(\v{Z}lu\v{t}ou\v{c}k\'{y}\ k\r{u}\v{n}\ \'{u}p\v{e}l)"},
    {"Polish and Hungarian", "Łódź Győr", R"(\L{}\'{o}d\'{z}\ Gy\H{o}r)"},
    {"letters of T1 only", "Ąę Đ „x“",
     R"({\fontencoding{T1}\selectfont \k{A}}{\fontencoding{T1}\selectfont \k{e}}\ )"
     R"({\fontencoding{T1}\selectfont \DJ{}}\ {\fontencoding{T1}\selectfont \quotedblbase{}}x)"
     R"(\textquotedblleft{})"},
    {"infinity and dash of the table", "∞ 0 / –", R"($\infty$\ 0\ /\ \textendash{})"},
    {"what TeX cannot print", "北\x01\xC2\x81", "???"},
};

class TextProLatex : public testing::TestWithParam<Text> {};

TEST_P(TextProLatex, EscapesWhatTeXWouldRead) {
    EXPECT_EQ(LatexText(GetParam().text), GetParam().latex);
}

INSTANTIATE_TEST_SUITE_P(Pripady, TextProLatex, testing::ValuesIn(Texty),
                         [](const auto& info) { return NazevPripadu(info.param.popis); });

// A canvas that keeps the calls as the surface's recorder does, and measures as the tests do.
class Kresba : public ZaznamPlatna {
public:
    void SetPenColor(TColor c) override { Zaznam.SetPenColor(c); }
    void SetPenWidth(std::int32_t w) override { Zaznam.SetPenWidth(w); }
    void SetPenStyleSolid() override { Zaznam.SetPenStyleSolid(); }
    void SetFontColor(TColor c) override { Zaznam.SetFontColor(c); }
    void Rectangle(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override {
        Zaznam.Rectangle(a, b, c, d);
    }
    void Ellipse(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override {
        Zaznam.Ellipse(a, b, c, d);
    }
    void MoveTo(std::int32_t x, std::int32_t y) override { Zaznam.MoveTo(x, y); }
    void LineTo(std::int32_t x, std::int32_t y) override { Zaznam.LineTo(x, y); }
    void TextOut(std::int32_t x, std::int32_t y, const std::string& t) override {
        Zaznam.TextOut(x, y, t);
    }
    void TextRect(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t x,
                  std::int32_t y, const std::string& t) override {
        Zaznam.TextRect(a, b, c, d, x, y, t);
    }

    KresbaPlatna Zaznam{506, 535};
};

// The first lesson's shape: 0 reaches 1 through 2 more cheaply than directly; 3 is invalidated.
void Lekce(THvezda& graf) {
    Vrchol(graf, 60, 260, "A");
    Vrchol(graf, 200, 100, "B & C");
    Vrchol(graf, 200, 400, "Čáp");
    Vrchol(graf, 400, 260, "Đurđevac");
    Spoj(graf, 0, 1, 10);
    Spoj(graf, 0, 2, 2.5);
    Spoj(graf, 2, 1, 3);
    Spoj(graf, 1, 3, 1);
    graf.ZneplatniVrchol(3);
}

std::size_t Pocet(const std::string& text, const std::string& co) {
    std::size_t pocet = 0;
    for (std::size_t i = text.find(co); i != std::string::npos; i = text.find(co, i + 1)) {
        ++pocet;
    }
    return pocet;
}

TEST(TikzKresby, DrawsWhatTheSurfaceShowsInItsColours) {
    Kresba platno;
    ZaznamPanelu panel;
    Vystup vystup{platno, panel, panel, ","};
    THvezda graf(vystup);
    Lekce(graf);
    // A step run: the start blue, then the first step's vertex lime.
    graf.Vykresli(Barva::Zelena, Barva::Cervena, false);
    graf.DijkstraStart(0);
    graf.SetPosledni(graf.DijkstraKrok());
    graf.GetPosledni()->Vykresli(vystup, Barva::Limetova, Barva::Cervena, 3, true);
    const std::string tikz = TikzKresby(platno.Zaznam);

    EXPECT_THAT(tikz, HasSubstr(R"(\begin{tikzpicture}[x=0.6pt,y=-0.6pt,)"));
    EXPECT_THAT(tikz, HasSubstr("\\end{tikzpicture}\n"));
    for (const char* barva :
         {R"(\definecolor{zelena}{RGB}{0,128,0})", R"(\definecolor{cervena}{RGB}{255,0,0})",
          R"(\definecolor{modra}{RGB}{0,0,255})", R"(\definecolor{limetova}{RGB}{0,255,0})",
          R"(\definecolor{cerna}{RGB}{0,0,0})"}) {
        EXPECT_THAT(tikz, HasSubstr(barva));
    }
    // The clearing of the surface is not drawn; the vertices are, numbers centred.
    EXPECT_THAT(tikz, Not(HasSubstr("rectangle (506,535)")));
    EXPECT_THAT(
        tikz,
        HasSubstr(
            R"(\filldraw[fill=white,draw=limetova,line width=1.8pt] (60,260) circle[radius=12];)"));
    EXPECT_THAT(tikz, HasSubstr(R"(\node[text=cerna] at (60,260) {0};)"));
    // The neighbours improved by the step, blue and 2 wide, with their distance labels.
    EXPECT_THAT(
        tikz,
        HasSubstr(
            R"(\filldraw[fill=white,draw=modra,line width=1.2pt] (200,400) circle[radius=12];)"));
    EXPECT_THAT(tikz, HasSubstr(R"({2,5};)"));
    // The invalidated vertex and its edge red, its label "X".
    EXPECT_THAT(
        tikz,
        HasSubstr(
            R"(\filldraw[fill=white,draw=cervena,line width=0.6pt] (400,260) circle[radius=12];)"));
    EXPECT_THAT(tikz, HasSubstr(R"(\draw[draw=cervena,line width=0.6pt] (200,100) -- (400,260);)"));
    EXPECT_THAT(tikz,
                HasSubstr(R"(\node[anchor=north west,fill=white,text=cervena] at (410,240) {X};)"));
}

TEST(TikzGrafu, DrawsThePlainGraphOrTheShortestPathTree) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    Lekce(graf);
    const std::string prosty = TikzGrafu(graf, std::nullopt, ",");
    EXPECT_EQ(Pocet(prosty, "circle[radius=12]"), 4u);
    EXPECT_EQ(Pocet(prosty, " -- "), 4u);
    EXPECT_THAT(prosty, Not(HasSubstr("line width=1.8pt")));
    EXPECT_THAT(prosty,
                HasSubstr(R"(\node[anchor=north west,fill=white,text=cerna] at (120,323) {2,5};)"));

    const std::string strom = TikzGrafu(graf, 0, ".");
    // The tree: 0-2 and 2-1 thick and green; 0-1 is no tree edge and 1-3 is invalidated.
    EXPECT_THAT(strom, HasSubstr(R"(\draw[draw=zelena,line width=1.8pt] (200,400) -- (60,260);)"));
    EXPECT_THAT(strom, HasSubstr(R"(\draw[draw=zelena,line width=1.8pt] (200,100) -- (200,400);)"));
    EXPECT_EQ(Pocet(strom, R"(\draw[draw=zelena,line width=1.8pt])"), 2u) << "two tree edges";
    EXPECT_THAT(strom, HasSubstr("{5.5};"));
    EXPECT_THAT(strom, HasSubstr("{X};"));
    // The graph itself is left as it was: no run, no labels.
    EXPECT_EQ(graf.GetFronta(), nullptr);
    EXPECT_EQ(TikzGrafu(graf, std::nullopt, ","), prosty);
}

TEST(TikzTabulky, WritesTheCellsOfTheRunsTable) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    Lekce(graf);
    ZaznamBehu zaznam;
    graf.SetPozorovatel(&zaznam);
    graf.DijkstraCely(0);
    graf.SetPozorovatel(nullptr);
    const std::string tex = TikzTabulky(TextyTabulky(zaznam, ","));
    EXPECT_EQ(tex, "\\begin{tabular}{|l|c|c|c|l|}\n\\hline\n"
                   R"(Krok & 0:\ A & 1:\ B\ \&\ C & 2:\ \v{C}\'{a}p & Fronta \\)"
                   "\n\\hline\n"
                   R"(0:\ A & 0\ /\ \textendash{} & $\infty$ & $\infty$ & 0 \\)"
                   "\n"
                   R"(1:\ A & 0\ /\ \textendash{} & 10\ /\ 0 & 2,5\ /\ 0 & 2,\ 1 \\)"
                   "\n"
                   R"(2:\ \v{C}\'{a}p & 0\ /\ \textendash{} & 5,5\ /\ 2 & 2,5\ /\ 0 & 1 \\)"
                   "\n"
                   R"(3:\ B\ \&\ C & 0\ /\ \textendash{} & 5,5\ /\ 2 & 2,5\ /\ 0 &  \\)"
                   "\n"
                   "\\hline\n\\end{tabular}\n");
}

// The colour of the pixels of a PPM image (P6, 8 bits), counted.
std::map<std::tuple<int, int, int>, std::size_t> Barvy(const std::string& ppm) {
    std::map<std::tuple<int, int, int>, std::size_t> barvy;
    std::istringstream in(ppm);
    std::string znacka;
    int sirka = 0;
    int vyska = 0;
    int nejvic = 0;
    in >> znacka >> sirka >> vyska >> nejvic;
    in.get();
    for (int i = 0; i < sirka * vyska; ++i) {
        const int r = in.get();
        const int g = in.get();
        const int b = in.get();
        if (!in) {
            break;
        }
        ++barvy[{r, g, b}];
    }
    return barvy;
}

// Whether a pixel close to the colour (within 60 in each channel) is in the picture.
bool Ma(const std::map<std::tuple<int, int, int>, std::size_t>& barvy, int r, int g, int b) {
    for (const auto& [barva, pocet] : barvy) {
        const auto [r2, g2, b2] = barva;
        if (std::abs(r - r2) < 60 && std::abs(g - g2) < 60 && std::abs(b - b2) < 60) {
            return true;
        }
    }
    return false;
}

bool Program(const char* jmeno) {
    return std::system((std::string("command -v ") + jmeno + " >/dev/null 2>&1").c_str()) == 0;
}

// Both snippets, and a name with every character of Windows-1250, compile in a plain article
// with nothing but tikz; the page shows the surface's green, red, blue and lime.
TEST(Latex, CompilesTheSnippetsInAPlainArticle) {
    if (!Program("pdflatex")) {
        GTEST_SKIP() << "pdflatex is not installed (Debian: texlive-pictures): the snippets are "
                        "not compiled";
    }
    Kresba platno;
    ZaznamPanelu panel;
    Vystup vystup{platno, panel, panel, ","};
    THvezda graf(vystup);
    Lekce(graf);
    ZaznamBehu zaznam;
    graf.SetPozorovatel(&zaznam);
    graf.Vykresli(Barva::Zelena, Barva::Cervena, false);
    graf.DijkstraStart(0);
    graf.SetPosledni(graf.DijkstraKrok());
    graf.GetPosledni()->Vykresli(vystup, Barva::Limetova, Barva::Cervena, 3, true);
    graf.SetPozorovatel(nullptr);
    // Every printable character of the code page, in two rows.
    std::string radky[2];
    for (int b = 0x20; b < 0x100; ++b) {
        if (b != 0x81 && b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98 && b != 0x7F) {
            Cp1250NaUtf8(std::string(1, static_cast<char>(b)), radky[b / 0x90]);
        }
    }

    DocasnaSlozka slozka;
    Zapis(slozka / "list.tex", "\\documentclass{article}\n\\usepackage{tikz}\n\\begin{document}\n" +
                                   TikzKresby(platno.Zaznam) + "\n\n" +
                                   TikzTabulky(TextyTabulky(zaznam, ",")) + "\n\n" +
                                   TikzTabulky({{radky[0]}, {radky[1]}}) + "\n\\end{document}\n");
    const std::string prikaz = "cd '" + slozka.Cesta.string() +
                               "' && pdflatex -interaction=nonstopmode -halt-on-error list.tex "
                               ">vystup.txt 2>&1";
    ASSERT_EQ(std::system(prikaz.c_str()), 0) << Obsah(slozka / "list.log");
    EXPECT_THAT(Obsah(slozka / "list.log"), Not(HasSubstr("Missing character")));
    if (!Program("pdftoppm")) {
        GTEST_SKIP()
            << "pdftoppm is not installed (Debian: poppler-utils): the PDF is not looked at";
    }
    ASSERT_EQ(std::system(("cd '" + slozka.Cesta.string() +
                           "' && pdftoppm -r 100 -f 1 -l 1 -singlefile list.pdf strana")
                              .c_str()),
              0);
    const auto barvy = Barvy(Obsah(slozka / "strana.ppm"));
    EXPECT_TRUE(Ma(barvy, 0, 128, 0)) << "green";
    EXPECT_TRUE(Ma(barvy, 255, 0, 0)) << "red";
    EXPECT_TRUE(Ma(barvy, 0, 0, 255)) << "blue";
    EXPECT_TRUE(Ma(barvy, 0, 255, 0)) << "lime";
}

} // namespace
