// The main window at start: its controls, their places and texts, font, size and panes.

#include "OknoTest.h"
#include "ui/NovaHrana.h"
#include "ui/NovyVrchol.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

using StartOkna = OknoTest;

TEST_F(StartOkna, PanesLabelsAndSurfaceAreEmpty) {
    EXPECT_EQ(okno.GetGraf(), nullptr);
    EXPECT_TRUE(okno.Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(okno.Memo2->toPlainText().isEmpty());
    EXPECT_TRUE(okno.souradnice->text().isEmpty());
    EXPECT_TRUE(okno.lb_umisteni->text().isEmpty());
    EXPECT_TRUE(okno.Plocha->GetObraz().isNull());
}

// The search is recursive, so buttons inside the group boxes are checked too. Controls are told
// apart by pointer, not by caption.
TEST_F(StartOkna, OnlyNewLoadAndExitWithoutSavingRespond) {
    for (QPushButton* tlacitko : okno.findChildren<QPushButton*>()) {
        const bool vzdy =
            tlacitko == okno.Btn_novy || tlacitko == okno.Btn_nacti || tlacitko == okno.Btn_konecBU;
        // The object name in the message tells which button failed, since the loop goes on after a
        // mismatch.
        EXPECT_EQ(tlacitko->isEnabled(), vzdy) << tlacitko->objectName().toStdString();
    }
    // Fixes the number of buttons, so the loop above can't pass by finding none, and a new button
    // has to be considered here.
    EXPECT_EQ(okno.findChildren<QPushButton*>().size(), 17);
}

TEST_F(StartOkna, EditBoxesHoldTheirFirstNumbers) {
    EXPECT_EQ(okno.Edit_V1->text(), "0");
    EXPECT_EQ(okno.Edit_V2->text(), "1");
    EXPECT_EQ(okno.Edit_V->text(), "0");
    EXPECT_EQ(okno.Edit_start->text(), "0");
    EXPECT_EQ(okno.Edit_v_Koncovy->text(), "1");
}

TEST_F(StartOkna, WindowHasFixedSizeCaptionAndNoMaximizeButton) {
    EXPECT_EQ(okno.windowTitle(), "Dijkstruv algoritmus");
    EXPECT_EQ(okno.size(), QSize(1011, 588));
    // Equal minimum and maximum sizes are what keep a Qt window from being resized.
    EXPECT_EQ(okno.minimumSize(), okno.maximumSize());
    EXPECT_FALSE(okno.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(okno.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(StartOkna, FontIsTahomaOrTheNearestSansSerif) {
    const QFont sans(QStringLiteral("sans-serif"));
    // QFontInfo gives the family actually in use, while QFont::family() would only repeat the one
    // asked for.
    const QString rodina = QFontInfo(okno.font()).family();
    const bool tahoma = QFontDatabase::families().contains(QStringLiteral("Tahoma"));
    // Where Tahoma isn't installed, the expected family is whatever this system resolves
    // "sans-serif" to, so no substitute's name is fixed here.
    EXPECT_EQ(rodina, tahoma ? QStringLiteral("Tahoma") : QFontInfo(sans).family());
    EXPECT_EQ(okno.font().pointSize(), 8);
    EXPECT_EQ(QFontInfo(okno.Btn_novy->font()).family(), rodina);
}

// The dialogs' captions were measured in the window's font too: where Tahoma is missing they get
// the same narrowed face, not a wider one of their own.
TEST_F(StartOkna, DialogsHaveTheWindowsFont) {
    // Qt doesn't by default hand a parent's font down to a child that is a window of its own, so
    // having okno as parent is not enough for the fonts to match.
    const TNova_Hrana hrana(&okno);
    const TNovy_vrchol vrchol(&okno);
    EXPECT_EQ(hrana.font().toString(), okno.font().toString());
    EXPECT_EQ(vrchol.font().toString(), okno.font().toString());
}

// One expected control. Both names are Qt object names, the rectangle is x, y, width, height
// within the parent, and the text is UTF-8.
struct MistoOvladace {
    const char* jmeno;
    const char* rodic;
    QRect misto;
    const char* text;
};

// QWidget has no common accessor for a caption, so each kind is tried in turn.
QString TextOvladace(const QWidget* ovladac) {
    if (auto* b = qobject_cast<const QAbstractButton*>(ovladac)) {
        return b->text();
    }
    if (auto* l = qobject_cast<const QLabel*>(ovladac)) {
        return l->text();
    }
    if (auto* e = qobject_cast<const QLineEdit*>(ovladac)) {
        return e->text();
    }
    if (auto* g = qobject_cast<const QGroupBox*>(ovladac)) {
        return g->title();
    }
    // Other kinds, such as the panes, give a null string, which compares equal to the "" in their
    // rows. Those rows therefore check place and parent, not content.
    return QString();
}

// Labels start at their places and grow where the font needs more room than Tahoma.
TEST_F(StartOkna, ControlsSitAtTheirPlacesWithTheirTexts) {
    // Places are relative to the parent: Btn_AH at 5, 79 in GB_Hrany, itself at 865, 1, lies at
    // 870, 80 in the window.
    const MistoOvladace mista[] = {
        {"Plocha", "Dijkstra", {358, 20, 506, 535}, ""},
        {"Memo1", "Dijkstra", {0, 32, 177, 538}, ""},
        {"Memo2", "Dijkstra", {177, 32, 177, 538}, ""},
        {"Label5", "Dijkstra", {8, 0, 147, 13}, "Množina finálně ohodnocených"},
        {"Label8", "Dijkstra", {183, 13, 108, 13}, "ohodnocených vrcholů"},
        {"GB_Hrany", "Dijkstra", {865, 1, 146, 118}, "Hrany"},
        {"Label3", "GB_Hrany", {16, 16, 19, 13}, "V1: "},
        {"Btn_AH", "GB_Hrany", {5, 79, 65, 25}, "Aktivuj"},
        {"Btn_OV", "GB_Vrcholy", {75, 40, 64, 25}, "Odeber"},
        {"Label1", "GB_Dijkstra", {10, 16, 85, 13}, "Počáteční Vrchol: "},
        {"Btn_D_Dalsi", "GB_Dijkstra", {40, 100, 65, 25}, ">>"},
        {"Edit_v_Koncovy", "GB_Dijkstra", {105, 131, 33, 21}, "1"},
        {"Btn_uloz", "GroupBox1", {40, 77, 65, 25}, "Ulož"},
        {"GroupBox2", "Dijkstra", {865, 504, 146, 84}, "Ukončení"},
        {"Btn_konecBU", "GroupBox2", {24, 45, 97, 25}, "Konec bez uložení"},
    };
    for (const MistoOvladace& m : mista) {
        SCOPED_TRACE(m.jmeno);
        const auto* ovladac = okno.findChild<QWidget*>(QString::fromLatin1(m.jmeno));
        // The lines below dereference the pointer, so a missing control ends the whole test and
        // later rows go unchecked.
        ASSERT_NE(ovladac, nullptr);
        EXPECT_EQ(ovladac->parentWidget()->objectName(), QString::fromLatin1(m.rodic));
        EXPECT_EQ(TextOvladace(ovladac), QString::fromUtf8(m.text));
        // For a label the listed width is only a lower bound: Label3 must start at 16, 16 and be
        // at least 19 wide, and wider if its text needs it. Its height isn't compared.
        if (qobject_cast<const QLabel*>(ovladac)) {
            EXPECT_EQ(ovladac->pos(), m.misto.topLeft());
            EXPECT_GE(ovladac->width(), m.misto.width());
            EXPECT_GE(ovladac->width(),
                      ovladac->fontMetrics().horizontalAdvance(TextOvladace(ovladac)));
        } else {
            EXPECT_EQ(ovladac->geometry(), m.misto);
        }
    }
}

// Captions fit their buttons in whichever font the window got.
TEST_F(StartOkna, ButtonCaptionsFitTheirButtons) {
    for (const QPushButton* tlacitko : okno.findChildren<QPushButton*>()) {
        // The caption must leave 4 pixels over, so a button 65 wide takes a caption of at most 61.
        EXPECT_LE(tlacitko->fontMetrics().horizontalAdvance(tlacitko->text()) + 4,
                  tlacitko->width())
            << tlacitko->text().toStdString();
    }
}

TEST_F(StartOkna, PanesAreReadOnlyWithAVerticalScrollBar) {
    for (const Panel* panel : {okno.Memo1, okno.Memo2}) {
        EXPECT_TRUE(panel->isReadOnly());
        EXPECT_EQ(panel->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
}

TEST_F(StartOkna, PointerPositionIsShownAndKeptAfterLeaving) {
    // Without tracking, Qt reports moves only while a mouse button is held, and hovering would
    // leave the label unchanged.
    EXPECT_TRUE(okno.Plocha->hasMouseTracking());
    // QTest::mouseMove takes (0, 0) for the widget's centre, so the top-left pixel is sent.
    QMouseEvent roh(QEvent::MouseMove, QPointF(0, 0), okno.Plocha->mapToGlobal(QPointF(0, 0)),
                    Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns and doesn't take ownership, so the event can live on
    // the stack and the label be read at once.
    QApplication::sendEvent(okno.Plocha, &roh);
    EXPECT_EQ(okno.souradnice->text(), "0 : 0");
    QTest::mouseMove(okno.Plocha, QPoint(120, 45));
    EXPECT_EQ(okno.souradnice->text(), "120 : 45");
    QTest::mouseMove(okno.Memo1, QPoint(50, 50));
    EXPECT_EQ(okno.souradnice->text(), "120 : 45");
}

TEST_F(StartOkna, DecimalSeparatorComesFromTheRegionalSettings) {
    const QString oddelovac = QLocale::system().decimalPoint();
    // The only edge has length 2.5, a fraction, so the reported length has to show a separator.
    Nacti(Zapis("g.txt", "2 2\r\n100 100\r\nA\r\n200 100\r\nB\r\n0 1 2.5\r\n"));
    Klikni(okno.Btn_D_CA);
    // value(5) gives an empty string when there are fewer than six rows, so a short report fails
    // the comparison instead of reading out of range.
    EXPECT_EQ(Radky(okno.Memo1).value(5),
              "Délka nejkratší cesty: 2" + (oddelovac.isEmpty() ? "." : oddelovac) + "5");
}

} // namespace
