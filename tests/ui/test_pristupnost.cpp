// What screen readers get: the panes' rows as the text of a read-only text, with its offsets,
// boundaries and selection, and the accessible names of the table window. The events that tell a
// screen reader of a change need a platform that listens: the AT-SPI test (pristupnost_atspi.py)
// follows them.
#include "graph/ZaznamBehu.h"
#include "ui/OknoPrubehu.h"
#include "ui/Panel.h"
#include "ui/PristupnyPanel.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The rows of a pane written by a command: the lines added after an emptying.
struct ObsahPanelu {
    const char* nazev;
    std::vector<std::string> radky;
    std::size_t mez = Panel::MaxBajtu; // a small bound leaves out the last lines
};

void PrintTo(const ObsahPanelu& o, std::ostream* out) {
    *out << o.nazev;
}

class TextPanelu : public ::testing::TestWithParam<ObsahPanelu> {
protected:
    TextPanelu() : panel(nullptr, GetParam().mez) {
        panel.resize(177, 538);
        panel.show();
        panel.Clear();
        for (const std::string& radek : GetParam().radky) {
            panel.Add(radek);
        }
        panel.Vyprazdni();
    }

    QAccessibleTextInterface* Text() {
        QAccessibleInterface* rozhrani = QAccessible::queryAccessibleInterface(&panel);
        return rozhrani == nullptr ? nullptr : rozhrani->textInterface();
    }

    Panel panel;
};

// Every offset of the text, every boundary kind, before, at and after: as Qt answers for the same
// text held whole.
TEST_P(TextPanelu, IsTheRowsAsShownWithTheOffsetsAndBoundariesOfTheWholeText) {
    QAccessibleTextInterface* text = Text();
    ASSERT_NE(text, nullptr);
    const QString cely = panel.toPlainText();
    const KusTextu vzor(cely); // Qt's own rules over the whole text
    const int delka = static_cast<int>(cely.size());
    ASSERT_EQ(text->characterCount(), delka);
    EXPECT_EQ(text->text(0, delka), cely);
    for (int od = 0; od <= delka; od += 3) {
        for (int po = od; po <= delka; po += 5) {
            ASSERT_EQ(text->text(od, po), cely.mid(od, po - od)) << od << ", " << po;
        }
    }
    using Hranice = QAccessible::TextBoundaryType;
    for (Hranice hranice :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary}) {
        for (int pozice = 0; pozice <= delka; ++pozice) {
            int od = -1;
            int po = -1;
            int vzorOd = -1;
            int vzorPo = -1;
            const auto stejne = [&](const QString& a, const QString& b, const char* co) {
                EXPECT_EQ(a, b) << co << " offset " << pozice << ", boundary " << hranice;
                EXPECT_EQ(od, vzorOd) << co << " offset " << pozice << ", boundary " << hranice;
                EXPECT_EQ(po, vzorPo) << co << " offset " << pozice << ", boundary " << hranice;
            };
            // There Qt's own rule for a whole text loops for ever: no word, no sentence.
            const bool naKonci = pozice == delka && (hranice == QAccessible::WordBoundary ||
                                                     hranice == QAccessible::SentenceBoundary);
            if (naKonci) {
                vzorOd = vzorPo = -1;
            }
            stejne(text->textAtOffset(pozice, hranice, &od, &po),
                   naKonci ? QString() : vzor.textAtOffset(pozice, hranice, &vzorOd, &vzorPo),
                   "at");
            stejne(text->textBeforeOffset(pozice, hranice, &od, &po),
                   vzor.textBeforeOffset(pozice, hranice, &vzorOd, &vzorPo), "before");
            stejne(text->textAfterOffset(pozice, hranice, &od, &po),
                   vzor.textAfterOffset(pozice, hranice, &vzorOd, &vzorPo), "after");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pristupnost, TextPanelu,
    ::testing::Values(
        ObsahPanelu{"Empty", {}},
        ObsahPanelu{"Report",
                    {"0: Praha", "Délka nejkratší cesty: 0", "0",
                     "-------------------------------------", "11: Ústí nad Labem",
                     "Délka nejkratší cesty: 90", "0-11"}},
        // Characters of two UTF-16 units, and an empty row between others.
        ObsahPanelu{"BeyondTheBasicPlane", {"1: 𝄞 Hudba", "", "Vzdálenost 2,5. Konec"}},
        // Words far apart: the word after "a" lies eleven rows on.
        ObsahPanelu{"RowsWithoutWords",
                    {"a", "", "-----", "", "-----", "", "-----", "", "-----", "", "-----", "b."}},
        // The last row counts the lines left out.
        ObsahPanelu{"LinesLeftOut", {"první", "druhý", "třetí řádek", "čtvrtý", "pátý"}, 24}),
    [](const ::testing::TestParamInfo<ObsahPanelu>& info) { return info.param.nazev; });

// A pane for the tests of selection and states.
class PristupnyPanel : public ::testing::Test {
protected:
    PristupnyPanel() {
        panel.resize(177, 538);
        panel.show();
        Zapis({"0: Praha", "Délka nejkratší cesty: 0", "0"});
    }

    void Zapis(const std::vector<std::string>& radky, bool vyprazdni = true) {
        if (vyprazdni) {
            panel.Clear();
        }
        for (const std::string& radek : radky) {
            panel.Add(radek);
        }
        panel.Vyprazdni();
    }

    QAccessibleInterface* Rozhrani() { return QAccessible::queryAccessibleInterface(&panel); }

    Panel panel;
};

TEST_F(PristupnyPanel, IsAReadOnlyMultiLineTextWhoseSelectionIsThePanes) {
    QAccessibleInterface* rozhrani = Rozhrani();
    ASSERT_NE(rozhrani, nullptr);
    EXPECT_EQ(rozhrani->role(), QAccessible::EditableText);
    EXPECT_TRUE(rozhrani->state().readOnly);
    EXPECT_TRUE(rozhrani->state().multiLine);
    EXPECT_TRUE(rozhrani->state().selectableText);
    EXPECT_EQ(rozhrani->editableTextInterface(), nullptr);
    QAccessibleTextInterface* text = rozhrani->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->selectionCount(), 0);

    panel.selectAll();
    int od = -1;
    int po = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &od, &po);
    EXPECT_EQ(od, 0);
    EXPECT_EQ(po, text->characterCount());

    // "nejkratší cesty" on the second row, chosen by a screen reader
    text->setSelection(0, 15, 30);
    EXPECT_EQ(panel.selectedText(), QStringLiteral("nejkratší cesty"));
    EXPECT_EQ(text->cursorPosition(), 30);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    EXPECT_EQ(panel.selectedText(), QString());
    text->setCursorPosition(9);
    EXPECT_EQ(text->cursorPosition(), 9);
    EXPECT_EQ(text->selectionCount(), 0);

    // A point on the screen and the character there, both ways.
    const QRect znak = text->characterRect(11);
    ASSERT_FALSE(znak.isEmpty());
    EXPECT_EQ(text->offsetAtPoint(znak.center()), 11);
}

// A later command's rows replace the earlier ones in what a screen reader reads.
TEST_F(PristupnyPanel, FollowsWhatTheNextCommandWrites) {
    QAccessibleTextInterface* text = Rozhrani()->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->text(0, text->characterCount()), panel.toPlainText());
    Zapis({"0 : Praha", "1 : Brno"});
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("0 : Praha\n1 : Brno"));
    Zapis({"2 : Ostrava"}, false);
    EXPECT_EQ(text->text(0, text->characterCount()),
              QStringLiteral("0 : Praha\n1 : Brno\n2 : Ostrava"));
}

// The table window's parts that show no text of their own get names a screen reader says.
TEST(PristupnostPrubehu, TableWindowPartsHaveCzechNames) {
    const ZaznamBehu zaznam;
    OknoPrubehu okno(zaznam, ".");
    const std::pair<QObject*, QString> nazvy[] = {
        {okno.Tabulka, QStringLiteral("Tabulka průběhu výpočtu")},
        {okno.Algoritmus, QStringLiteral("Pseudokód algoritmu")},
        {okno.Btn_Zpet, QStringLiteral("Zpět o krok")},
        {okno.Btn_Kopirovat, QStringLiteral("Kopírovat tabulku do schránky")},
        {okno.Btn_UlozCsv, QStringLiteral("Uložit tabulku jako CSV")},
    };
    for (const auto& [objekt, nazev] : nazvy) {
        QAccessibleInterface* rozhrani = QAccessible::queryAccessibleInterface(objekt);
        ASSERT_NE(rozhrani, nullptr);
        EXPECT_EQ(rozhrani->text(QAccessible::Name), nazev) << objekt->objectName().toStdString();
    }
}

} // namespace
