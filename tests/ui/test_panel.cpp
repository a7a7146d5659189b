// The window's text pane on its own: the text after the writes of a command, the bound on what it
// holds, long lines, the view after a command beside a read-only QPlainTextEdit given the same
// text, and selecting and copying. Then the window when memory runs out inside a command.
#include "OknoTest.h"

#include "graph/Radky.h"
#include "support/SelhaniAlokace.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

// One write of a command to a pane: 'C' empties it, 'A' adds the line, 'V' shows what was written.
struct Krok {
    char co;
    std::string radek{};
};

void Proved(Panel& panel, const std::vector<Krok>& kroky) {
    for (const Krok& k : kroky) {
        if (k.co == 'C') {
            panel.Clear();
        } else if (k.co == 'A') {
            panel.Add(k.radek);
        } else {
            panel.Vyprazdni();
        }
    }
}

// The same writes as the former pane handed them to a QPlainTextEdit: the collected lines set
// after an emptying, else appended.
void Proved(QPlainTextEdit& edit, const std::vector<Krok>& kroky) {
    QStringList cekajici;
    bool vyprazdnen = false;
    for (const Krok& k : kroky) {
        if (k.co == 'C') {
            cekajici.clear();
            vyprazdnen = true;
        } else if (k.co == 'A') {
            cekajici << QString::fromStdString(k.radek);
        } else {
            if (vyprazdnen) {
                edit.setPlainText(cekajici.join(u'\n'));
            } else if (!cekajici.isEmpty()) {
                edit.appendPlainText(cekajici.join(u'\n'));
            }
            cekajici.clear();
            vyprazdnen = false;
        }
    }
}

std::vector<Krok> Radky(const char* predpona, int pocet) {
    std::vector<Krok> kroky;
    for (int i = 0; i < pocet; ++i) {
        kroky.push_back({'A', predpona + std::to_string(i)});
    }
    return kroky;
}

std::vector<Krok> operator+(std::vector<Krok> a, const std::vector<Krok>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Krok C{'C'};
const Krok V{'V'};

// A pane, and where a test compares with it a read-only QPlainTextEdit, both of the window's pane
// size and font, shown.
class Panely : public ::testing::Test {
protected:
    explicit Panely(std::size_t mez = Panel::MaxBajtu) : panel(nullptr, mez) {
        for (QAbstractScrollArea* w : {static_cast<QAbstractScrollArea*>(&panel),
                                       static_cast<QAbstractScrollArea*>(&edit)}) {
            w->setFont(QFont(QStringLiteral("Tahoma"), 8));
            w->resize(177, 538);
            w->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            w->show();
        }
        edit.setReadOnly(true);
        edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    }

    // The middle of row r, as far right as x, in the pane's text area.
    QPoint Bod(int r, int x = 0) const {
        const int vyska = QFontMetrics(panel.font()).height();
        return {4 + x, 4 + r * vyska + vyska / 2};
    }
    int Sirka(const QString& text) const {
        return QFontMetrics(panel.font()).horizontalAdvance(text);
    }

    Panel panel;
    QPlainTextEdit edit;
};

struct Psani {
    const char* nazev;
    std::vector<Krok> kroky;
    const char* text;
};

void PrintTo(const Psani& p, std::ostream* out) {
    *out << p.nazev;
}

class PsaniDoPanelu : public Panely, public ::testing::WithParamInterface<Psani> {};

// What a command writes shows as the former pane showed it, and so does the view: the top after an
// emptying, the end after an append while the end was in view, elsewhere where it was.
TEST_P(PsaniDoPanelu, GivesTheTextAndTheViewOfAReadOnlyTextEdit) {
    const Psani& p = GetParam();
    Proved(panel, p.kroky);
    Proved(edit, p.kroky);
    if (p.text != nullptr) {
        EXPECT_EQ(panel.toPlainText(), QString::fromUtf8(p.text));
    }
    EXPECT_EQ(panel.toPlainText(), edit.toPlainText());
    EXPECT_EQ(panel.verticalScrollBar()->maximum(), edit.verticalScrollBar()->maximum());
    EXPECT_EQ(panel.verticalScrollBar()->value(), edit.verticalScrollBar()->value());
}

INSTANTIATE_TEST_SUITE_P(
    Panel, PsaniDoPanelu,
    ::testing::Values(
        Psani{"Nothing", {}, ""},
        Psani{"EmptiedThenLines", {C, {'A', "0 : A"}, {'A', "1 : B"}, V}, "0 : A\n1 : B"},
        Psani{"AppendedAfterAShowing", {C, {'A', "a"}, V, {'A', "b"}, {'A', "c"}, V}, "a\nb\nc"},
        Psani{"EmptiedAgainBeforeShowing", {C, {'A', "a"}, V, C, {'A', "b"}, V}, "b"},
        Psani{"EmptiedWithNothingWritten", {C, {'A', "a"}, V, C, V}, ""},
        Psani{"ShownTwice", {C, {'A', "a"}, V, V}, "a"},
        Psani{"EmptyLines", {C, {'A', ""}, {'A', ""}, {'A', "x"}, V}, "\n\nx"},
        Psani{"CzechText",
              {C, {'A', "3: Plzeň"}, {'A', "Ústí nad Labem"}, V},
              "3: Plzeň\nÚstí nad Labem"},
        Psani{"ManyLinesShowTheTop", std::vector{C} + Radky("r", 1000) + std::vector{V}, nullptr},
        Psani{"AFewLinesFollowedByManyFollowTheEnd",
              std::vector{C} + Radky("r", 10) + std::vector{V} + Radky("s", 100) + std::vector{V},
              nullptr},
        Psani{"AppendsToAFullViewKeepTheTop",
              std::vector{C} + Radky("r", 100) + std::vector{V} + Radky("s", 5) + std::vector{V},
              nullptr}),
    [](const auto& info) { return std::string(info.param.nazev); });

// The view follows appends only while its end was in view, as a text edit's does.
TEST_F(Panely, AppendsFollowTheEndOnlyWhileItIsInView) {
    const auto sto = std::vector{C} + Radky("r", 100) + std::vector{V};
    Proved(panel, sto);
    Proved(edit, sto);
    for (int odshora : {60, 30}) { // at the end, then above it
        SCOPED_TRACE(odshora);
        panel.verticalScrollBar()->setValue(odshora);
        edit.verticalScrollBar()->setValue(odshora);
        const std::vector<Krok> dalsi{{'A', "x"}, V};
        Proved(panel, dalsi);
        Proved(edit, dalsi);
        EXPECT_EQ(panel.verticalScrollBar()->value(), edit.verticalScrollBar()->value());
        EXPECT_EQ(panel.verticalScrollBar()->maximum(), edit.verticalScrollBar()->maximum());
    }
    EXPECT_EQ(panel.verticalScrollBar()->value(), 30);
}

// Same font, line spacing and margins: the rows are painted where the text edit paints them.
TEST_F(Panely, PaintsTheRowsAsATextEditDoes) {
    const auto kroky = std::vector{C,
                                   Krok{'A', "0: Praha"},
                                   Krok{'A', "Délka nejkratší cesty: 0"},
                                   Krok{'A', "0-11"},
                                   Krok{'A', CaraPanelu},
                                   V};
    Proved(panel, kroky);
    Proved(edit, kroky);
    EXPECT_EQ(panel.frameWidth(), edit.frameWidth());
    EXPECT_EQ(panel.viewport()->geometry(), edit.viewport()->geometry());
    const QImage obraz = panel.viewport()->grab().toImage();
    EXPECT_EQ(obraz, edit.viewport()->grab().toImage());
    int tmavych = 0; // and something was painted at all
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            tmavych += qGray(obraz.pixel(x, y)) < 128;
        }
    }
    EXPECT_GT(tmavych, 50);
}

// A row wider than the pane can be scrolled to its end; no bar while every row fits. The bar
// shows or hides once the events are processed.
TEST_F(Panely, HorizontalBarOnlyForARowWiderThanThePane) {
    Proved(panel, {C, {'A', "0-1-2"}, V});
    QApplication::processEvents();
    EXPECT_FALSE(panel.horizontalScrollBar()->isVisible());
    const std::string dlouhy = "0-1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-18-19-20-21-22-23";
    Proved(panel, {{'A', dlouhy}, V});
    QApplication::processEvents();
    ASSERT_TRUE(panel.horizontalScrollBar()->isVisible());
    const int potreba = Sirka(QString::fromStdString(dlouhy)) + 8 - panel.viewport()->width();
    EXPECT_NEAR(panel.horizontalScrollBar()->maximum(), potreba, 3);
    Proved(panel, {C, V});
    QApplication::processEvents();
    EXPECT_FALSE(panel.horizontalScrollBar()->isVisible());
}

TEST_F(Panely, KeysAndWheelScrollByRowsAndPages) {
    Proved(panel, std::vector{C} + Radky("r", 1000) + std::vector{V});
    panel.setFocus();
    QScrollBar* svisly = panel.verticalScrollBar();
    const int stranka = svisly->pageStep();
    struct Klavesa {
        Qt::Key klavesa;
        int hodnota;
    };
    for (const Klavesa k :
         {Klavesa{Qt::Key_Down, 1}, Klavesa{Qt::Key_PageDown, 1 + stranka},
          Klavesa{Qt::Key_Up, stranka}, Klavesa{Qt::Key_End, 1000 - stranka},
          Klavesa{Qt::Key_PageUp, 1000 - 2 * stranka}, Klavesa{Qt::Key_Home, 0}}) {
        QTest::keyClick(&panel, k.klavesa);
        EXPECT_EQ(svisly->value(), k.hodnota) << QKeySequence(k.klavesa).toString().toStdString();
    }
    QWheelEvent kolecko(QPointF(50, 50), panel.viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                        QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(panel.viewport(), &kolecko);
    EXPECT_EQ(svisly->value(), QApplication::wheelScrollLines());
}

// Dragging selects from the press to the pointer; Ctrl+C copies it, Ctrl+A selects everything.
TEST_F(Panely, SelectedTextIsCopiedToTheClipboard) {
    Proved(panel, {C, {'A', "0: Praha"}, {'A', "Délka nejkratší cesty: 0"}, {'A', "0-11"}, V});
    QTest::mousePress(panel.viewport(), Qt::LeftButton, {}, Bod(0, Sirka("0: ")));
    QTest::mouseMove(panel.viewport(), Bod(1, Sirka("Délka") + 1));
    QTest::mouseRelease(panel.viewport(), Qt::LeftButton, {}, Bod(1, Sirka("Délka") + 1));
    EXPECT_EQ(panel.selectedText(), "Praha\nDélka");
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&panel, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Praha\nDélka");

    QTest::keyClick(&panel, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&panel, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), panel.toPlainText());

    QTest::mouseDClick(panel.viewport(), Qt::LeftButton, {}, Bod(1, Sirka("Délka nejk")));
    EXPECT_EQ(panel.selectedText(), "nejkratší");
    panel.Clear();
    EXPECT_TRUE(panel.selectedText().isEmpty());
}

// A pane with a bound of 12 bytes: each line costs its UTF-8 bytes and its line end.
class MalyPanel : public Panely {
protected:
    MalyPanel() : Panely(12) {}
};

struct Mez {
    const char* nazev;
    std::vector<std::string> radky;
    const char* text;
    std::size_t vynechano;
};

void PrintTo(const Mez& m, std::ostream* out) {
    *out << m.nazev;
}

class MezPanelu : public MalyPanel, public ::testing::WithParamInterface<Mez> {};

// Lines beyond the bound are left out, every one after the first that did not fit, and the last
// row counts them.
TEST_P(MezPanelu, LeavesOutWhatDoesNotFitAndCountsIt) {
    const Mez& m = GetParam();
    panel.Clear();
    for (const std::string& radek : m.radky) {
        panel.Add(radek);
    }
    panel.Vyprazdni();
    EXPECT_EQ(panel.toPlainText(), QString::fromUtf8(m.text));
    EXPECT_EQ(panel.GetVynechano(), m.vynechano);
}

INSTANTIATE_TEST_SUITE_P(
    Panel, MezPanelu,
    ::testing::Values(
        Mez{"BelowTheBound", {"abc", "def", "gh"}, "abc\ndef\ngh", 0},
        Mez{"ExactlyTheBound", {"abc", "def", "ghi"}, "abc\ndef\nghi", 0},
        Mez{"OneByteOver", {"abc", "def", "ghij"}, "abc\ndef\n… vynecháno řádků: 1", 1},
        Mez{"ALineThatWouldFitAfterALeftOutOne",
            {"abc", "def", "ghij", "k", "l"},
            "abc\ndef\n… vynecháno řádků: 3",
            3},
        Mez{"TheFirstLineTooLong", {"abcdefghijkl"}, "… vynecháno řádků: 1", 1},
        Mez{"BytesNotCharacters", {"řřřřř", "ř"}, "řřřřř\n… vynecháno řádků: 1", 1}),
    [](const auto& info) { return std::string(info.param.nazev); });

TEST_F(MalyPanel, CountShownIsUpdatedAndEmptyingStartsAfresh) {
    Proved(panel, {C, {'A', "abcdefghijk"}, {'A', "x"}, V});
    EXPECT_EQ(panel.toPlainText(), "abcdefghijk\n… vynecháno řádků: 1");
    EXPECT_EQ(panel.verticalScrollBar()->maximum(), 0);
    Proved(panel, {{'A', "y"}, {'A', "z"}, V});
    EXPECT_EQ(panel.toPlainText(), "abcdefghijk\n… vynecháno řádků: 3");
    panel.selectAll();
    EXPECT_EQ(panel.selectedText(), panel.toPlainText());
    Proved(panel, {C, {'A', "abc"}, V});
    EXPECT_EQ(panel.toPlainText(), "abc");
    EXPECT_EQ(panel.GetVynechano(), 0u);
}

struct DlouhyRadek {
    const char* nazev;
    std::string radek;
    std::string ukazany; // the row the pane shows
};

void PrintTo(const DlouhyRadek& d, std::ostream* out) {
    *out << d.nazev;
}

std::string Kolikrat(const std::string& text, std::size_t n) {
    std::string vysledek;
    for (std::size_t i = 0; i < n; ++i) {
        vysledek += text;
    }
    return vysledek;
}

class DlouhyRadekPanelu : public Panely, public ::testing::WithParamInterface<DlouhyRadek> {};

// Characters of a line beyond the limit are left out and "…" shows it; characters are counted, not
// bytes, and a character of several bytes is never split.
TEST_P(DlouhyRadekPanelu, IsShortenedByCharactersWithAnEllipsis) {
    const DlouhyRadek& d = GetParam();
    Proved(panel, {C, {'A', d.radek}, {'A', "další"}, V});
    EXPECT_EQ(panel.toPlainText(), QString::fromStdString(d.ukazany + "\ndalší"));
}

constexpr std::size_t Mez_ = Panel::MaxZnakuRadku;

INSTANTIATE_TEST_SUITE_P(
    Panel, DlouhyRadekPanelu,
    ::testing::Values(
        DlouhyRadek{"AtTheLimit", std::string(Mez_, 'a'), std::string(Mez_, 'a')},
        DlouhyRadek{"OneOver", std::string(Mez_ + 1, 'a'), std::string(Mez_, 'a') + "…"},
        DlouhyRadek{"TwoByteCharactersAtTheLimit", Kolikrat("ř", Mez_), Kolikrat("ř", Mez_)},
        DlouhyRadek{"TwoByteCharactersOver", Kolikrat("ř", Mez_ + 5), Kolikrat("ř", Mez_) + "…"},
        DlouhyRadek{"AFourByteCharacterAtTheCut", std::string(Mez_ - 1, 'a') + "😀b",
                    std::string(Mez_ - 1, 'a') + "😀…"},
        DlouhyRadek{"AMegabyteName", "0 : " + std::string(1 << 20, 'N'),
                    "0 : " + std::string(Mez_ - 4, 'N') + "…"}),
    [](const auto& info) { return std::string(info.param.nazev); });

// ---- The window when memory runs out inside a command

class DosloPamet : public OknoTest {
protected:
    // A chain of `vrcholu` vertices joined in order, in the window and in a recorded core.
    void PostavRetez(std::int32_t vrcholu) {
        Klikni(okno.Btn_novy);
        for (THvezda* graf : {okno.GetGraf(), &jadro}) {
            PridejVrcholy(*graf, vrcholu);
            for (std::int32_t i = 1; i < vrcholu; ++i) {
                PridejHranu(*graf, i - 1, i, 1.0);
            }
        }
        jadro.DijkstraCely(0);
    }

    // The core's report of the same run.
    QStringList Hlaseni() const {
        QStringList radky;
        for (const std::string& radek : zaznam.Memo1.Radky) {
            radky << QString::fromStdString(radek);
        }
        return radky;
    }

    ZaznamOkna zaznam;
    THvezda jadro{zaznam.vystup};
};

// A whole run on a chain of 1000 vertices writes about 2 MB of paths. With allocations of 1 MB
// failing, the first pane cannot grow: the command ends in the error report, which finds the
// panes showing every line that fitted and the one that failed counted, and the window works on.
// The failing allocations last until the box is open, so the guard's way to it is tried too.
TEST_F(DosloPamet, FailedAllocationEndsTheCommandInTheErrorReport) {
    PostavRetez(1000);
    std::optional<SelhaniAlokace> selhani;
    QStringList memo1PriZprave;
    dialogy.PriZprave = [&](const ::Zprava&) {
        selhani.reset();
        memo1PriZprave = Radky(okno.Memo1);
    };
    selhani.emplace(1 << 20);
    const int selhaloPredtim = SelhaniAlokace::Selhalo();
    Klikni(okno.Btn_D_CA);
    selhani.reset();
    EXPECT_GT(SelhaniAlokace::Selhalo(), selhaloPredtim);
    ASSERT_EQ(dialogy.Zpravy,
              std::vector{ChybovaZprava(QString::fromUtf8(std::bad_alloc().what()))});

    const QStringList vsechny = Hlaseni();
    ASSERT_GE(memo1PriZprave.size(), 2);
    const auto vypsano = memo1PriZprave.size() - 1;
    EXPECT_GT(vypsano, 1000);
    EXPECT_LT(vypsano, vsechny.size());
    EXPECT_EQ(memo1PriZprave.mid(0, vypsano), vsechny.mid(0, vypsano));
    EXPECT_EQ(memo1PriZprave.constLast(), "… vynecháno řádků: 1");
    EXPECT_EQ(Radky(okno.Memo1), memo1PriZprave);
    EXPECT_TRUE(okno.Btn_D_CA->isEnabled());
    // The run that failed half-way is gone with it: no queue outlives a command but a step run's.
    EXPECT_EQ(okno.GetGraf()->GetFronta(), nullptr);

    dialogy.Zpravy.clear();
    Klikni(okno.Btn_D_CA);
    EXPECT_TRUE(dialogy.Zpravy.empty());
    EXPECT_EQ(Radky(okno.Memo1), vsechny);
    EXPECT_EQ(okno.GetGraf()->GetFronta(), nullptr);
}

// A line that cannot be stored is left out as if the pane were full, the pane stays as it was,
// and the failure goes on to the command.
TEST_F(Panely, LineThatCannotBeStoredIsCountedAsLeftOut) {
    Proved(panel, {C, {'A', "a"}, {'A', "b"}, V});
    const std::string dlouhy(5000, 'x');
    {
        SelhaniAlokace selhani(4096);
        EXPECT_THROW(panel.Add(dlouhy), std::bad_alloc);
        panel.Add("c");
        panel.Vyprazdni();
    }
    EXPECT_EQ(panel.toPlainText(), "a\nb\n… vynecháno řádků: 2");
    Proved(panel, {C, {'A', dlouhy}, V});
    EXPECT_EQ(panel.toPlainText(), QString::fromStdString(dlouhy));
}

} // namespace
