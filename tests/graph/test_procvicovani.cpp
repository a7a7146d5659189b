// Checking a student's answer to a step against the record of a step run, and the score.

#include "graph/Procvicovani.h"
#include "graph/THvezda.h"
#include "graph/ZaznamBehu.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The cell grammar: the edit boxes' real number with the user's separator, "/", a whole number.
TEST(CtiBunku, ReadsTheEditBoxesNumbersOrSaysEmptyOrBad) {
    // An empty cell and a bad one both come without a value; only chyba tells them apart. Blank
    // text is no error, while text that cannot be read is.
    struct Pripad {
        const char* text;
        const char* oddelovac;
        bool chyba;
        std::optional<HodnotaBunky> hodnota;
    };
    // Spaces around the parts are ignored. The real number may have an exponent or lack the digit
    // before the separator, and the whole number may be hexadecimal after "$", so "1E3 / $A" reads
    // as 1000 and 10. Both parts and exactly one "/" are required.
    const Pripad pripady[] = {
        {"", ",", false, std::nullopt},
        {"   ", ",", false, std::nullopt},
        {"7 / 2", ",", false, HodnotaBunky{7, 2}},
        {" 2,5/0 ", ",", false, HodnotaBunky{2.5, 0}},
        {"2.5 / 0", ".", false, HodnotaBunky{2.5, 0}},
        {"1E3 / $A", ",", false, HodnotaBunky{1000, 10}},
        {"-,5 / -1", ",", false, HodnotaBunky{-0.5, -1}},
        {"2.5 / 0", ",", true, std::nullopt}, // the other separator
        {"7", ",", true, std::nullopt},
        {"7 /", ",", true, std::nullopt},
        {"/ 2", ",", true, std::nullopt},
        {"7 / 2 / 1", ",", true, std::nullopt},
        {"7 / 2,5", ",", true, std::nullopt},
        {"∞", ",", true, std::nullopt},
        {"abc / 1", ",", true, std::nullopt},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        const CteniBunky c = CtiBunku(p.text, p.oddelovac);
        EXPECT_EQ(c.Chyba, p.chyba);
        EXPECT_EQ(c.Hodnota, p.hodnota);
    }
}

// 0-1 (1), 0-2 (1), 1-3 (1), 2-3 (2), 0-3 (5) from 0: step 1 makes 0 final and reaches the
// others; step 2 takes 1 or 2 (tied, the queue gives 1) and lowers 3 from 5 to 2 over 1; step 3
// takes 2 and leaves 3 alone (1 + 2 is not less than 2); step 4 takes 3 and ends the run.
class Kontrola : public ::testing::Test {
protected:
    Kontrola() {
        // The order of the edges matters: a vertex's newest edge comes first in its list, so
        // vertex 0 has 1, 2 and 3 in this order. The expected sentences depend on the queue giving
        // 1 before 2.
        PostavGraf(graf, 4, {{0, 3, 5}, {2, 3, 2}, {1, 3, 1}, {0, 2, 1}, {0, 1, 1}});
        // The record has to be attached before the run, as it is filled while the steps are made.
        // The tests then read the record and not the graph.
        graf.SetPozorovatel(&zaznam);
        Krokuj(graf, 0);
        graf.ZrusFrontu();
    }

    // Checks an answer to step k with a decimal comma. If the step has no verdict, the test is
    // marked as failed and an empty verdict is returned, so the caller can go on without reading
    // an empty optional.
    VerdiktKroku Over(std::size_t k, const OdpovedKroku& odpoved) const {
        const std::optional<VerdiktKroku> v = Zkontroluj(zaznam, k, odpoved, ",");
        EXPECT_TRUE(v.has_value());
        return v.value_or(VerdiktKroku{});
    }

    ZaznamOkna okno;
    THvezda graf{okno.vystup};
    ZaznamBehu zaznam;
};

TEST_F(Kontrola, RightAndWrongVertexAndCellsWithTheirSentences) {
    // Row 0 stands before the first step, so four steps make five rows and the row's index is the
    // step's number.
    ASSERT_EQ(zaznam.GetRadky().size(), 5u);
    ASSERT_EQ(zaznam.GetRadky()[2].Vrchol, 1);

    struct Pripad {
        const char* nazev;
        std::size_t krok;
        OdpovedKroku odpoved;
        bool vrchol;
        std::size_t bunek, dobrych;
        std::vector<std::string> vety; // TextVerdiktu after its first line
    };
    // The cells counted are those the step changes together with those the student filled in. In
    // step 2 an empty answer gives 0 of 1, because vertex 3 should have changed. Filling in vertex
    // 2 as well, with the 1 / 0 it already has, adds a cell that is right.
    const std::vector<Pripad> pripady = {
        {"all right, and the queue's order told",
         2,
         {1, {{3, {2, 1}}}},
         true,
         1,
         1,
         {"Stejné ohodnocení 1 má i vrchol 2 (V2); fronta vydala dříve vrchol 1 (byl v kořeni "
          "haldy)."}},
        {"the other tied vertex is right too",
         2,
         {2, {{3, {2, 1}}}},
         true,
         1,
         1,
         {"Vrchol 1 (V1) má nejmenší dočasné ohodnocení 1 a stává se finálním.",
          "Stejné ohodnocení 1 má i vrchol 2 (V2); fronta vydala dříve vrchol 1 (byl v kořeni "
          "haldy)."}},
        {"an empty cell where the step changes one",
         2,
         {1, {}},
         true,
         1,
         0,
         {"Stejné ohodnocení 1 má i vrchol 2 (V2); fronta vydala dříve vrchol 1 (byl v kořeni "
          "haldy).",
          "Vrchol 3: správně je 2 / 1. Hrana 1–3 (1): 1 + 1 = 2, to je méně než 5; vrchol 3 ho "
          "snižuje na 2 s předchůdcem 1."}},
        {"a wrong vertex, a wrong predecessor, an unchanged cell filled in",
         2,
         {3, {{3, {2, 0}}, {2, {1, 0}}}},
         false,
         2,
         1,
         {"Vrchol 3 má dočasné ohodnocení 5, víc než nejmenší 1.",
          "Vrchol 1 (V1) má nejmenší dočasné ohodnocení 1 a stává se finálním.",
          "Stejné ohodnocení 1 má i vrchol 2 (V2); fronta vydala dříve vrchol 1 (byl v kořeni "
          "haldy).",
          "Vrchol 3: správně je 2 / 1, ne 2 / 0. Hrana 1–3 (1): 1 + 1 = 2, to je méně než 5; "
          "vrchol 3 ho snižuje na 2 s předchůdcem 1."}},
        {"no change is right empty; a filled cell that changes nothing is wrong",
         3,
         {2, {{3, {3, 2}}, {0, {0, 0}}}},
         true,
         2,
         0,
         {"Vrchol 0: beze změny, 0 / –, ne 0 / 0. Hrana 2–0 (1) vede do finálního vrcholu 0; ten "
          "se už nemění.",
          "Vrchol 3: beze změny, 2 / 1, ne 3 / 2. Hrana 2–3 (2): 1 + 2 = 3, to není méně než 2; "
          "vrchol 3 se nemění."}},
        {"a final vertex chosen",
         4,
         {0, {}},
         false,
         0,
         0,
         {"Vrchol 0 už je finální.",
          "Vrchol 3 (V3) má nejmenší dočasné ohodnocení 2 a stává se finálním."}},
        {"the cell of the vertex made final, unchanged, is right as it stands",
         4,
         {3, {{3, {2, 1}}}},
         true,
         1,
         1,
         {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const VerdiktKroku v = Over(p.krok, p.odpoved);
        EXPECT_EQ(v.VrcholDobre, p.vrchol);
        EXPECT_EQ(v.Bunky.size(), p.bunek);
        EXPECT_EQ(v.DobrychBunek(), p.dobrych);
        // An answer is right as a whole only if the vertex and all counted cells are right; with
        // no cells to count, the vertex alone decides.
        EXPECT_EQ(v.Dobre(), p.vrchol && p.bunek == p.dobrych);
        std::vector<std::string> vety = TextVerdiktu(v);
        ASSERT_FALSE(vety.empty());
        // The first line is the summary with the counts, which is checked on its own below; the
        // table lists only the explanations after it.
        vety.erase(vety.begin());
        EXPECT_EQ(vety, p.vety);
    }
    // No vertex chosen is a different answer from a wrong one: it has its own wording and still
    // names the vertex that became final.
    const VerdiktKroku nic = Over(4, {std::nullopt, {}});
    EXPECT_FALSE(nic.VrcholDobre);
    EXPECT_EQ(TextVerdiktu(nic).front(),
              "Krok 4: vrchol nezvolen (finálním se stal 3); buňky správně 0 z 0.");
    EXPECT_EQ(TextVerdiktu(nic)[1], "Nebyl zvolen vrchol, který se stane finálním.");
    // Step 4 makes the last vertex final, so its verdict reports the end of the run and that of
    // step 3 does not.
    EXPECT_TRUE(nic.Konec);
    EXPECT_FALSE(Over(3, {}).Konec);
    // The steps that can be checked are 1 to 4. Row 0 has no step to answer and row 5 does not
    // exist, so neither gives a verdict.
    EXPECT_FALSE(Zkontroluj(zaznam, 0, {}, ",").has_value());
    EXPECT_FALSE(Zkontroluj(zaznam, 5, {}, ",").has_value());
}

// A sum that the panes round is right as the panes show it.
TEST(KontrolaCisel, ADecimalSumIsComparedAsThePanesWriteIt) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavGraf(graf, 3, {{0, 1, 0.1}, {1, 2, 0.2}});
    ZaznamBehu zaznam;
    graf.SetPozorovatel(&zaznam);
    Krokuj(graf, 0, 2);
    // In binary 0.1 + 0.2 gives 0.30000000000000004, which is not equal to 0.3. The answer 0.3 is
    // still right, since both numbers are written as "0,3"; comparing the doubles directly would
    // refuse it.
    const std::optional<VerdiktKroku> v = Zkontroluj(zaznam, 2, {1, {{2, {0.3, 1}}}}, ",");
    ASSERT_TRUE(v.has_value());
    EXPECT_TRUE(v->Dobre());
}

// The first answer to a step counts; one after going back is checked but not counted again.
TEST_F(Kontrola, TheScoreCountsEachStepsFirstAnswer) {
    SkoreProcvicovani skore;
    EXPECT_EQ(skore.Text(), "Správně napoprvé: 0 z 0 kroků, 0 z 0 buněk");
    EXPECT_TRUE(skore.Zapis(Over(2, {1, {{3, {2, 1}}}})));
    // The noun follows the total: "kroku" and "buňky" after 1, "kroků" and "buněk" after 0 or 2.
    EXPECT_EQ(skore.Text(), "Správně napoprvé: 1 z 1 kroku, 1 z 1 buňky");
    EXPECT_TRUE(skore.Zapis(Over(3, {1, {{3, {3, 2}}}})));
    // This second answer to step 3 is the right one, but Zapis returns false and the score keeps
    // the first, wrong one: 1 of 2 steps and 1 + 0 of 1 + 1 cells.
    EXPECT_FALSE(skore.Zapis(Over(3, {2, {}})));
    EXPECT_EQ(skore.Text(), "Správně napoprvé: 1 z 2 kroků, 1 z 2 buněk");
    // The summary repeats the score and then the full verdict of each counted answer, with a blank
    // line before each step. Step 3 appears with its first answer, vertex 1, and not with the
    // later correct one.
    EXPECT_EQ(skore.Shrnuti(),
              "Procvičování Dijkstrova algoritmu\n"
              "Správně napoprvé: 1 z 2 kroků, 1 z 2 buněk\n"
              "\n"
              "Krok 2: vrchol 1 správně; buňky správně 1 z 1.\n"
              "Stejné ohodnocení 1 má i vrchol 2 (V2); fronta vydala dříve vrchol 1 (byl v kořeni "
              "haldy).\n"
              "\n"
              "Krok 3: vrchol 1 špatně (finálním se stal 2); buňky správně 0 z 1.\n"
              "Vrchol 1 už je finální.\n"
              "Vrchol 2 (V2) má nejmenší dočasné ohodnocení 1 a stává se finálním.\n"
              "Vrchol 3: beze změny, 2 / 1, ne 3 / 2. Hrana 2–3 (2): 1 + 2 = 3, to není méně než "
              "2; vrchol 3 se nemění.\n");
    skore.Vyprazdni();
    EXPECT_EQ(skore.Kroku(), 0u);
}

} // namespace
