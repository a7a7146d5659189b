// The run commands through the window: whole run, step run, shortest path, and their failures.

#include "OknoTest.h"

#include "graph/Radky.h"

#include <QLineEdit>

namespace {

// Taken from the constant in the program, so the expected reports below follow the separator line
// if it changes.
const QString Cara = QString::fromLatin1(CaraPanelu);
const QStringList SeznamVrcholu = {"0 : A", "1 : B", "2 : C"};

// A chain of n vertices 0-1-...-(n-1), each edge of weight 1, named V0, V1, ...
QByteArray Retez(int n) {
    // The second number of the header counts every edge twice: 21 vertices give "21 40" above 20
    // edge lines, as TriVrcholy has 6 for its three edges. n must be at least 1, since 0 would
    // write -2.
    QByteArray obsah = QByteArray::number(n) + " " + QByteArray::number(2 * (n - 1)) + "\r\n";
    for (int i = 0; i < n; ++i) {
        obsah += QByteArray::number(20 + 20 * i) + " 100\r\nV" + QByteArray::number(i) + "\r\n";
    }
    // The condition i + 1 < n stops one short of the last vertex, so a chain of one vertex gets no
    // edge line.
    for (int i = 0; i + 1 < n; ++i) {
        obsah += QByteArray::number(i) + " " + QByteArray::number(i + 1) + " 1\r\n";
    }
    return obsah;
}

class Algoritmus : public OknoTest {
protected:
    // Loading through the button leaves the window with a file of its own. A test that loads
    // another graph must therefore queue an answer to the save question first, or the scripted
    // dialogs fail it.
    Algoritmus() { Nacti(Zapis("tri.txt", TriVrcholy)); }

    // Looks for a lime pixel anywhere in the picture, so a highlight left on an edge is found as
    // well as one on a vertex. Only the exact colour counts, not a blended shade.
    bool NekdeLimetova() const {
        const QImage& obraz = okno.Plocha->GetObraz();
        for (int y = 0; y < obraz.height(); ++y) {
            for (int x = 0; x < obraz.width(); ++x) {
                if (obraz.pixelColor(x, y) == QColor(0, 255, 0)) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(Algoritmus, WholeRunReportsEveryVertexAndLeavesNoQueue) {
    // Four lines for each vertex: heading, distance, path and separator. C is reached through B,
    // because 2 + 3 = 5 is less than the direct edge of 10.
    const QStringList zprava = {"0: A", "Délka nejkratší cesty: 0", "0",     Cara,
                                "1: B", "Délka nejkratší cesty: 2", "0-1",   Cara,
                                "2: C", "Délka nejkratší cesty: 5", "0-1-2", Cara};
    // The second pass shows that a run starts afresh: distances left from the first, or a report
    // appended to the old one, would break the comparison.
    for (int beh = 0; beh < 2; ++beh) {
        Klikni(okno.Btn_D_CA);
        EXPECT_EQ(Radky(okno.Memo1), zprava);
        EXPECT_EQ(okno.GetGraf()->GetFronta(), nullptr);
        EXPECT_FALSE(okno.Btn_D_Dalsi->isEnabled());
        EXPECT_TRUE(okno.Btn_D_CA->isEnabled());
    }
    EXPECT_TRUE(dialogy.Zpravy.empty());
    EXPECT_EQ(Obrys(2), 0x008000);
}

TEST_F(Algoritmus, StepRunListsTheQueueAndMovesTheHighlight) {
    Klikni(okno.Btn_D_PC);
    EXPECT_EQ(Radky(okno.Memo2), QStringList({"0: A", "Dočasné ohodnocení: 0", Cara}));
    EXPECT_TRUE(okno.Memo1->toPlainText().isEmpty());

    struct Krok {
        QStringList memo2;
        TColor obrys[3]; // of the vertices 0, 1, 2 afterwards
    };
    // TColor is BGR, so 0xFF0000 is blue, not red.
    const TColor Modra = 0xFF0000, Zelena = 0x008000, Lime = 0x00FF00;
    // The state after each click of Btn_D_Dalsi. The first settles A and queues B with 2 and C
    // with 10; the second settles B and lowers C to 2 + 3 = 5; the third settles C, which empties
    // the queue and turns every outline green.
    const Krok kroky[] = {
        {{"1: B", "Dočasné ohodnocení: 2", Cara, "2: C", "Dočasné ohodnocení: 10", Cara},
         {Lime, Modra, Modra}},
        {{"2: C", "Dočasné ohodnocení: 5", Cara}, {Zelena, Lime, Modra}},
        {{}, {Zelena, Zelena, Zelena}},
    };
    for (const Krok& krok : kroky) {
        Klikni(okno.Btn_D_Dalsi);
        EXPECT_EQ(Radky(okno.Memo2), krok.memo2);
        for (std::int32_t n = 0; n < 3; ++n) {
            EXPECT_EQ(Obrys(n), krok.obrys[n]) << "vertex " << n;
        }
    }
    EXPECT_FALSE(NekdeLimetova());
    // Three settled vertices with four report lines each.
    EXPECT_EQ(Radky(okno.Memo1).size(), 12);
    EXPECT_EQ(okno.GetGraf()->GetFronta(), nullptr);
    EXPECT_TRUE(okno.Btn_D_PC->isEnabled());
    EXPECT_FALSE(okno.Btn_D_Dalsi->isEnabled());
}

TEST_F(Algoritmus, StepRunOnMoreThanTwentyVerticesHighlightsNothing) {
    // Answers No to the save question that loading over tri.txt brings up.
    dialogy.Odpovedi.push_back(false);
    Nacti(Zapis("retez.txt", Retez(21)));
    Klikni(okno.Btn_D_PC);
    // Held by value, so it stays the picture from the start of the run while the window goes on
    // drawing.
    const QImage prazdna = okno.Plocha->GetObraz();
    for (int krok = 0; krok < 21; ++krok) {
        SCOPED_TRACE(krok);
        Klikni(okno.Btn_D_Dalsi);
        EXPECT_EQ(okno.Plocha->GetObraz(), prazdna);
        // In a chain only the next vertex ever waits, which takes three lines. The last step, krok
        // 20, settles V20 and leaves nothing waiting.
        EXPECT_EQ(Radky(okno.Memo2).size(), krok < 20 ? 3 : 0);
        EXPECT_EQ(Radky(okno.Memo1).size(), 4 * (krok + 1));
    }
    EXPECT_FALSE(okno.Btn_D_Dalsi->isEnabled());
    // Halfway between V11 at x = 240 and V12 at x = 260, where their edge would run. White shows
    // that the graph is not drawn at all; the comparisons above would also pass with an unchanging
    // drawing.
    EXPECT_EQ(Bod(250, 100), 0xFFFFFF);
}

TEST_F(Algoritmus, ShortestPathIsReportedAndDrawnGreen) {
    // Only the target is typed; the start is what the window holds after loading, vertex 0
    // according to the report below.
    okno.Edit_v_Koncovy->setText("2");
    Klikni(okno.Btn_NCK);
    EXPECT_TRUE(dialogy.Zpravy.empty());
    EXPECT_EQ(Radky(okno.Memo1), QStringList({"0(A) - 2(C)", "Cesta:", "  0: A", "  1: B", "  2: C",
                                              "Délka cesty: 5"}));
    for (std::int32_t n = 0; n < 3; ++n) {
        EXPECT_EQ(Obrys(n), 0x008000);
    }
    EXPECT_EQ(okno.GetGraf()->GetFronta(), nullptr);
    EXPECT_FALSE(okno.Btn_D_Dalsi->isEnabled());
    EXPECT_TRUE(okno.Memo2->toPlainText().isEmpty());
}

TEST_F(Algoritmus, NoPathIsNoticedAfterThePlainRedraw) {
    dialogy.Odpovedi.push_back(false);
    Nacti(Zapis("dva.txt", "3 2\r\n100 100\r\nA\r\n200 100\r\nB\r\n300 300\r\nC\r\n0 1 1\r\n"));
    // Drops the save question recorded while loading, so that the comparison below sees only what
    // the path command opened.
    dialogy.Zpravy.clear();
    QStringList memo1PriZprave;
    // Memo1 is read while the box is open, because its content after the click could not tell
    // whether the redraw came before the notice or after it.
    dialogy.PriZprave = [&](const Zprava&) { memo1PriZprave = Radky(okno.Memo1); };
    okno.Edit_v_Koncovy->setText("2");
    Klikni(okno.Btn_NCK);
    EXPECT_EQ(dialogy.Zpravy, std::vector<Zprava>{Oznameni("Cesta neexistuje")});
    EXPECT_EQ(dialogy.Zpravy[0].Titulek, NazevAplikace());
    EXPECT_EQ(memo1PriZprave, SeznamVrcholu);
    EXPECT_EQ(Obrys(0), 0x008000); // drawn plain: no lime, no blue
    EXPECT_EQ(okno.GetGraf()->GetFronta(), nullptr);
}

struct Selhani {
    const char* nazev;
    // A pointer to member, because the cases are listed without a window; each test applies it to
    // its own okno.
    QPushButton* TDijkstra::*tlacitko;
    const char* start;
    const char* cil;
    Zprava zprava;
};

// Found by GoogleTest through the argument's namespace, so a failing case is shown by its name
// instead of its raw bytes.
void PrintTo(const Selhani& s, std::ostream* out) {
    *out << s.nazev;
}

const QString Pocatecni = QStringLiteral("Počáteční Vrchol musí být celé číslo");
const QString Oba = QStringLiteral("Počáteční i koncový vrchol musí být celé číslo");

class SelhaniSpusteni : public Algoritmus, public ::testing::WithParamInterface<Selhani> {};

// Every failure leaves the plain drawing and the vertex list, runs nothing and changes no button.
// The first whole run fills Memo1 with a report, so the list shows the redraw.
TEST_P(SelhaniSpusteni, StopsWhereItFailedAfterThePlainRedraw) {
    Klikni(okno.Btn_D_CA);
    const Selhani& s = GetParam();
    okno.Edit_start->setText(QString::fromUtf8(s.start));
    okno.Edit_v_Koncovy->setText(QString::fromUtf8(s.cil));
    QStringList memo1PriZprave;
    dialogy.PriZprave = [&](const Zprava&) { memo1PriZprave = Radky(okno.Memo1); };
    Klikni(okno.*s.tlacitko);

    // Comparing the whole list also proves that exactly one box was opened.
    EXPECT_EQ(dialogy.Zpravy, std::vector<Zprava>{s.zprava});
    EXPECT_EQ(memo1PriZprave, SeznamVrcholu);
    EXPECT_EQ(Radky(okno.Memo1), SeznamVrcholu);
    EXPECT_EQ(okno.GetGraf()->GetFronta(), nullptr);
    EXPECT_TRUE(okno.Memo2->toPlainText().isEmpty());
    EXPECT_TRUE(okno.Btn_D_CA->isEnabled());
    EXPECT_FALSE(okno.Btn_D_Dalsi->isEnabled());
}

// The path cases fix the order of the checks: with "abc" and "9" the format error wins over the
// missing target, while with "9" and "abc" the missing start is reported before the unreadable
// target. " 5" and "$A" pass as numbers and fail only at the lookup, and the message repeats the
// text as typed. "0x2" is read as 2, so it equals the start. The first field becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Algoritmus, SelhaniSpusteni,
    ::testing::Values(
        Selhani{"WholeBadStart", &TDijkstra::Btn_D_CA, "x", "1", ChybaFormatu(Pocatecni)},
        Selhani{"WholeNoStartVertex", &TDijkstra::Btn_D_CA, " 5", "1",
                ChybovaZprava("Vrchol  5 neexistuje")},
        Selhani{"StepsBadStart", &TDijkstra::Btn_D_PC, "1.0", "1", ChybaFormatu(Pocatecni)},
        Selhani{"StepsNoStartVertex", &TDijkstra::Btn_D_PC, "$A", "1",
                ChybovaZprava("Vrchol $A neexistuje")},
        Selhani{"PathBadStartBeforeMissingTarget", &TDijkstra::Btn_NCK, "abc", "9",
                ChybaFormatu(Oba)},
        Selhani{"PathBadTarget", &TDijkstra::Btn_NCK, "0", "abc", ChybaFormatu(Oba)},
        Selhani{"PathMissingStartBeforeBadTarget", &TDijkstra::Btn_NCK, "9", "abc",
                ChybovaZprava("Vrchol 9 neexistuje")},
        Selhani{"PathMissingTarget", &TDijkstra::Btn_NCK, "0", "7",
                ChybovaZprava("Vrchol 7 neexistuje")},
        Selhani{"PathToItself", &TDijkstra::Btn_NCK, "2", "0x2",
                Oznameni("Počáteční a koncový bod je stejný")}),
    [](const auto& info) { return info.param.nazev; });

} // namespace
