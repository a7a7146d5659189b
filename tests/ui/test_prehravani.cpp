// The step table as the run's history: any row shown in the main window, the keys of both windows,
// play at a pace, the table window's place, zoom and full screen, and the line on ties.

#include "OknoTest.h"

#include "graph/TabulkaBehu.h"
#include "support/ZaznamPlatna.h"
#include "ui/OknoPrubehu.h"
#include "ui/UmisteniOkna.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableWidget>
#include <algorithm>
#include <memory>
#include <random>

namespace {

// Vertices 0 to 4; edges 0-3 (2), 1-2 (1), 1-3 (1), 0-4 (1), 0-2 (2): from 0 a whole run makes 4,
// 3, 2 final, a step run 4, 2, 3 (its listing puts the two of distance 2 the other way round).
const QByteArray RozdilnePoradi = "5 10\r\n"
                                  "80 80\r\nA\r\n400 400\r\nB\r\n240 400\r\nC\r\n"
                                  "400 240\r\nD\r\n80 400\r\nE\r\n"
                                  "0 3 2\r\n1 2 1\r\n1 3 1\r\n0 4 1\r\n0 2 2\r\n";

// Six vertices with equal distances and a parallel edge.
const QByteArray SestVrcholu = "6 16\r\n"
                               "60 60\r\nA\r\n200 60\r\nB\r\n60 200\r\nC\r\n"
                               "200 200\r\nD\r\n340 200\r\nE\r\n340 340\r\nF\r\n"
                               "0 1 1\r\n0 2 1\r\n1 3 1\r\n2 3 1\r\n3 4 2\r\n2 4 3\r\n"
                               "2 4 1\r\n4 5 1\r\n";

// Vertex 0 joined to vertices 1 to n-1 (weights 1 to 9 in turn, so many tie) and each of those to
// the next: a step queues nearly all of them, so that the record saves states of the run early.
QByteArray Hvezda(int n) {
    QByteArray obsah = QByteArray::number(n) + " " + QByteArray::number(4 * (n - 1) - 2) + "\r\n";
    for (int i = 0; i < n; ++i) {
        obsah += QByteArray::number(20 + i % 20 * 20) + " " + QByteArray::number(20 + i / 20 * 20) +
                 "\r\nV" + QByteArray::number(i) + "\r\n";
    }
    for (int i = 1; i < n; ++i) {
        obsah += "0 " + QByteArray::number(i) + " " + QByteArray::number(1 + i % 9) + "\r\n";
    }
    for (int i = 1; i + 1 < n; ++i) {
        obsah += QByteArray::number(i) + " " + QByteArray::number(i + 1) + " 1\r\n";
    }
    return obsah;
}

// Everything the main window shows of a step: the panes, the drawing since the surface was last
// cleared and its pixels, its buttons; and of the table window the pseudocode's highlighted lines.
struct Stav {
    QString memo1, memo2;
    std::vector<std::string> kresba;
    QImage obraz;
    std::vector<bool> tlacitka;
    std::vector<bool> zvyraznene;

    bool operator==(const Stav&) const = default;
};

void PrintTo(const Stav& s, std::ostream* out) {
    *out << "{memo1 " << s.memo1.count(u'\n') << " lines, memo2 \"" << s.memo2.toStdString()
         << "\", " << s.kresba.size() << " drawing calls, buttons";
    for (const bool b : s.tlacitka) {
        *out << ' ' << b;
    }
    *out << ", highlighted";
    for (std::size_t i = 0; i < s.zvyraznene.size(); ++i) {
        if (s.zvyraznene[i]) {
            *out << ' ' << i;
        }
    }
    *out << '}';
}

// A window with scripted dialogs and its table window, on a graph of its own. Unless it is the
// next run of the program, what an earlier window remembered is forgotten first.
struct Okno {
    explicit Okno(const QByteArray& graf, bool dalsiBeh = false) {
        if (!dalsiBeh) {
            QSettings(QSettings::IniFormat, QSettings::UserScope, "Dijkstra", "Dijkstra").clear();
        }
        okno.show();
        dialogy.Soubory.push_back(ZapisSoubor(adresar, "graf.txt", graf));
        QTest::mouseClick(okno.Btn_nacti, Qt::LeftButton);
        okno.PrubehVypoctuClick();
    }

    OknoPrubehu& Prubeh() const { return *okno.GetPrubeh(); }
    const ZaznamBehu& Zaznam() const { return okno.GetZaznam(); }
    std::int32_t Ukazany() const { return Zaznam().GetUkazany(); }
    QTimer& Casovac() const { return *okno.findChild<QTimer*>("Casovac_Prehravani"); }

    Stav Zachyt() const {
        ZaznamPlatna kresba;
        okno.Plocha->GetKresba().Prehraj(kresba);
        std::vector<bool> tlacitka;
        for (const QPushButton* b :
             {okno.Btn_ZH, okno.Btn_OH, okno.Btn_AH, okno.Btn_VH, okno.Btn_ZV, okno.Btn_OV,
              okno.Btn_AV, okno.Btn_VV, okno.Btn_D_CA, okno.Btn_D_PC, okno.Btn_D_Dalsi,
              okno.Btn_NCK, okno.Btn_novy, okno.Btn_nacti, okno.Btn_uloz, okno.Btn_konecSU,
              okno.Btn_konecBU}) {
            tlacitka.push_back(b->isEnabled());
        }
        std::vector<bool> zvyraznene;
        const QListWidget* kod = Prubeh().Algoritmus;
        for (int i = 0; i < kod->count(); ++i) {
            zvyraznene.push_back(kod->item(i)->font().bold());
        }
        return {okno.Memo1->toPlainText(),
                okno.Memo2->toPlainText(),
                kresba.Sled,
                okno.Plocha->GetObraz(),
                tlacitka,
                zvyraznene};
    }

    // The row of the table window that is marked, or -1.
    int Oznaceny() const {
        const QList<QTableWidgetItem*> vybrane = Prubeh().Tabulka->selectedItems();
        return vybrane.isEmpty() ? -1 : vybrane.front()->row();
    }

    QTemporaryDir adresar;
    DialogyExportu dialogy;
    TDijkstra okno{dialogy};
};

// Waits until okno is the active window.
bool Aktivni(const QWidget* okno) {
    return QTest::qWaitFor([okno] { return QApplication::activeWindow() == okno; });
}

// Lets the window show a row the user chose: the choice is taken once its event is done.
void Pockej() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void KlikniRadek(OknoPrubehu& prubeh, int r) {
    QTableWidgetItem* polozka = prubeh.Tabulka->item(r, 1);
    prubeh.Tabulka->scrollToItem(polozka);
    QTest::mouseClick(prubeh.Tabulka->viewport(), Qt::LeftButton, {},
                      prubeh.Tabulka->visualItemRect(polozka).center());
    Pockej();
}

// The plain step run from start in a window of its own: what it shows after "Po Krocích" and
// after each ">>", to its end.
std::vector<Stav> PlnyBeh(const QByteArray& graf, const QString& start) {
    Okno dvojce(graf);
    dvojce.okno.Edit_start->setText(start);
    QTest::mouseClick(dvojce.okno.Btn_D_PC, Qt::LeftButton);
    std::vector<Stav> stavy{dvojce.Zachyt()};
    while (dvojce.okno.Btn_D_Dalsi->isEnabled()) {
        QTest::mouseClick(dvojce.okno.Btn_D_Dalsi, Qt::LeftButton);
        stavy.push_back(dvojce.Zachyt());
    }
    return stavy;
}

// The window shows step k as the plain run does, marks its row and highlights its phases.
void OverKrok(const Okno& o, const std::vector<Stav>& plny, std::int32_t k) {
    ASSERT_EQ(o.Ukazany(), k);
    ASSERT_LT(static_cast<std::size_t>(k), plny.size());
    EXPECT_EQ(o.Zachyt(), plny[static_cast<std::size_t>(k)]);
    if (!o.Prubeh().Tabulka->isHidden()) {
        EXPECT_EQ(o.Oznaceny(), k);
    }
}

// ---- Every row shown as the step run shows it

struct Pripad {
    const char* nazev;
    const QByteArray* graf;
    const char* start;
    QPushButton* TDijkstra::*beh;  // the command that makes the run
    std::optional<QString> poradi; // the line on ties under the table, once it is a step run
};

void PrintTo(const Pripad& p, std::ostream* out) {
    *out << p.nazev;
}

class KazdyRadek : public ::testing::TestWithParam<Pripad> {};

// The run made by its command, then its rows chosen in a random order, each twice or more: every
// time the main window shows the panes, the drawing and the buttons of the plain step run of that
// many steps, the table marks that row and the pseudocode highlights its phases. A whole run or a
// search becomes the step run from its start, whose rows (and the line on ties) the table then
// shows.
TEST_P(KazdyRadek, ShowsWhatThePlainStepRunShowsAfterThatManySteps) {
    const Pripad& p = GetParam();
    const std::vector<Stav> plny = PlnyBeh(*p.graf, p.start);
    Okno o(*p.graf);
    o.okno.Edit_start->setText(p.start);
    o.okno.Edit_v_Koncovy->setText("1");
    QTest::mouseClick(o.okno.*p.beh, Qt::LeftButton);
    while (o.okno.Btn_D_Dalsi->isEnabled()) {
        QTest::mouseClick(o.okno.Btn_D_Dalsi, Qt::LeftButton);
    }
    const auto radku = static_cast<int>(plny.size());
    ASSERT_EQ(o.Prubeh().Tabulka->rowCount(), radku);

    std::vector<int> poradi;
    for (int opakovani = 0; opakovani < 2; ++opakovani) {
        for (int r = 0; r < radku; ++r) {
            poradi.push_back(r);
        }
    }
    std::shuffle(poradi.begin(), poradi.end(), std::mt19937(11));
    poradi.insert(poradi.begin() + 3, poradi[2]); // the row shown chosen again
    for (const int r : poradi) {
        SCOPED_TRACE(r);
        KlikniRadek(o.Prubeh(), r);
        OverKrok(o, plny, r);
        EXPECT_EQ(o.Prubeh().Tabulka->rowCount(), radku);
    }
    EXPECT_EQ(o.Prubeh().Poradi->isVisible(), p.poradi.has_value());
    EXPECT_EQ(o.Prubeh().Poradi->text(), p.poradi.value_or(QString()));
    EXPECT_TRUE(o.dialogy.Zpravy.empty());
}

const QString PoradiKrokovani = "Tabulka ukazuje pořadí „Po Krocích“ – „Celý Algoritmus“ bere od "
                                "kroku 3 stejně vzdálené vrcholy v jiném pořadí.";

INSTANTIATE_TEST_SUITE_P(
    Behy, KazdyRadek,
    ::testing::Values(
        Pripad{"StepRunWithTies", &RozdilnePoradi, "0", &TDijkstra::Btn_D_PC, PoradiKrokovani},
        Pripad{"WholeRunWithTies", &RozdilnePoradi, "0", &TDijkstra::Btn_D_CA, PoradiKrokovani},
        Pripad{"SearchWithTies", &RozdilnePoradi, "0", &TDijkstra::Btn_NCK, PoradiKrokovani},
        Pripad{"WholeRunOfSix", &SestVrcholu, "1", &TDijkstra::Btn_D_CA, std::nullopt},
        Pripad{"StepRunOfThree", &TriVrcholy, "0", &TDijkstra::Btn_D_PC, std::nullopt}),
    [](const ::testing::TestParamInfo<Pripad>& info) { return info.param.nazev; });

// Right after the whole run the table says it shows the whole run's order; a row chosen makes it
// the step run's, and ">>" from an earlier row goes on with the rows that follow it in the table,
// which stay as they are.
TEST(Historie, ARowChosenBecomesTheStepRunAndDotDotGoesOnFromIt) {
    const std::vector<Stav> plny = PlnyBeh(RozdilnePoradi, "0");
    Okno o(RozdilnePoradi);
    QTest::mouseClick(o.okno.Btn_D_CA, Qt::LeftButton);
    EXPECT_EQ(o.Prubeh().Poradi->text(),
              "Tabulka ukazuje pořadí „Celý Algoritmus“ – „Po Krocích“ bere od kroku 3 stejně "
              "vzdálené vrcholy v jiném pořadí.");
    EXPECT_EQ(o.Prubeh().Tabulka->item(3, 0)->text(), "3: D");
    EXPECT_EQ(o.Oznaceny(), 5);
    EXPECT_FALSE(o.Prubeh().Btn_Zpet->isEnabled());

    KlikniRadek(o.Prubeh(), 1);
    OverKrok(o, plny, 1);
    EXPECT_EQ(o.Prubeh().Tabulka->item(3, 0)->text(), "3: C");
    EXPECT_TRUE(o.Prubeh().Btn_Zpet->isEnabled());
    const std::uint64_t beh = o.Zaznam().GetCisloBehu();
    for (std::int32_t k = 2; k <= 5; ++k) {
        SCOPED_TRACE(k);
        QTest::mouseClick(o.okno.Btn_D_Dalsi, Qt::LeftButton);
        OverKrok(o, plny, k);
        EXPECT_EQ(o.Prubeh().Tabulka->rowCount(), 6);
    }
    EXPECT_EQ(o.Zaznam().GetCisloBehu(), beh); // the same rows all along
    EXPECT_FALSE(o.okno.Btn_D_Dalsi->isEnabled());
}

// "Zpět o krok" stays disabled after the last step, where PgUp takes the run back a step; there the
// button takes it back once more and drops the later rows, as it did before.
TEST(Historie, AfterTheLastStepPageUpTakesTheRunBackAndZpetDropsTheRest) {
    const std::vector<Stav> plny = PlnyBeh(SestVrcholu, "0");
    Okno o(SestVrcholu);
    QTest::mouseClick(o.okno.Btn_D_PC, Qt::LeftButton);
    while (o.okno.Btn_D_Dalsi->isEnabled()) {
        QTest::mouseClick(o.okno.Btn_D_Dalsi, Qt::LeftButton);
    }
    EXPECT_FALSE(o.Prubeh().Btn_Zpet->isEnabled());
    o.okno.activateWindow();
    ASSERT_TRUE(Aktivni(&o.okno));
    QTest::keyClick(o.okno.Btn_novy, Qt::Key_PageUp);
    OverKrok(o, plny, 5);
    ASSERT_TRUE(o.Prubeh().Btn_Zpet->isEnabled());
    QTest::mouseClick(o.Prubeh().Btn_Zpet, Qt::LeftButton);
    OverKrok(o, plny, 4);
    EXPECT_EQ(o.Prubeh().Tabulka->rowCount(), 5);
    EXPECT_EQ(o.Zaznam().GetPocetKroku(), 4);
}

// ---- The keys

// PgUp and PgDn step back and on from both windows; Left and Right too, except in an edit box,
// which moves its cursor; Up, Down, Home and End choose rows in the table. Each shows what the
// plain run shows.
TEST(Klavesy, PageKeysArrowsHomeAndEndStepFromBothWindows) {
    const std::vector<Stav> plny = PlnyBeh(SestVrcholu, "0");
    Okno o(SestVrcholu);
    QTest::mouseClick(o.okno.Btn_D_PC, Qt::LeftButton);
    o.okno.activateWindow();
    ASSERT_TRUE(Aktivni(&o.okno));
    QWidget* hlavni = o.okno.Btn_novy;
    hlavni->setFocus();
    const struct {
        QWidget* cil;
        Qt::Key klavesa;
        std::int32_t krok;
    } hlavniOkno[] = {
        {hlavni, Qt::Key_PageDown, 1}, {hlavni, Qt::Key_PageDown, 2},
        {hlavni, Qt::Key_Right, 3},    {hlavni, Qt::Key_PageUp, 2},
        {hlavni, Qt::Key_Left, 1},     {o.okno.Memo1, Qt::Key_Right, 2},
    };
    for (const auto& k : hlavniOkno) {
        SCOPED_TRACE(k.krok);
        k.cil->setFocus();
        QTest::keyClick(k.cil, k.klavesa);
        OverKrok(o, plny, k.krok);
    }
    o.okno.Edit_start->setFocus();
    o.okno.Edit_start->setText("123");
    o.okno.Edit_start->setCursorPosition(1);
    QTest::keyClick(o.okno.Edit_start, Qt::Key_Right);
    QTest::keyClick(o.okno.Edit_start, Qt::Key_Right);
    QTest::keyClick(o.okno.Edit_start, Qt::Key_Left);
    EXPECT_EQ(o.okno.Edit_start->cursorPosition(), 2);
    OverKrok(o, plny, 2);
    QTest::keyClick(o.okno.Edit_start, Qt::Key_PageDown);
    OverKrok(o, plny, 3);

    o.Prubeh().activateWindow();
    ASSERT_TRUE(Aktivni(&o.Prubeh()));
    QTableWidget* tabulka = o.Prubeh().Tabulka;
    tabulka->setFocus();
    const struct {
        Qt::Key klavesa;
        std::int32_t krok;
    } tabulkove[] = {
        {Qt::Key_PageDown, 4}, {Qt::Key_PageUp, 3},   {Qt::Key_Left, 2},     {Qt::Key_Right, 3},
        {Qt::Key_Up, 2},       {Qt::Key_Home, 0},     {Qt::Key_Down, 1},     {Qt::Key_End, 4},
        {Qt::Key_PageDown, 5}, {Qt::Key_PageDown, 6}, {Qt::Key_PageDown, 6}, {Qt::Key_Home, 0},
        {Qt::Key_End, 6},      {Qt::Key_Up, 5},
    };
    for (const auto& k : tabulkove) {
        SCOPED_TRACE(k.krok);
        QTest::keyClick(tabulka, k.klavesa);
        Pockej();
        OverKrok(o, plny, k.krok);
    }
    EXPECT_TRUE(o.dialogy.Zpravy.empty());
}

// ---- Play

class Hrani : public ::testing::Test {
protected:
    Hrani() {
        o.Prubeh().Interval->setValue(0.2);
        o.okno.activateWindow();
        EXPECT_TRUE(Aktivni(&o.okno));
    }

    bool Hraje() const { return o.Casovac().isActive(); }

    // The timer's step now instead of after its interval.
    void Tikni() {
        ASSERT_TRUE(Hraje());
        const std::int32_t pred = o.Ukazany();
        o.Casovac().start(0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return o.Ukazany() != pred || !Hraje(); }, 2000));
    }

    const std::vector<Stav> plny = PlnyBeh(SestVrcholu, "0");
    Okno o{SestVrcholu};
};

// F7 where no step run is in progress starts one as "Po Krocích" does and plays it at the interval
// of the spin box (one step waited for as it comes), through to the end, where play stops; the
// button reads "Pozastavit" while it plays. The interval is remembered for the next run.
TEST_F(Hrani, PlaysFromTheStartToTheEndAtItsInterval) {
    EXPECT_EQ(QSettings(QSettings::IniFormat, QSettings::UserScope, "Dijkstra", "Dijkstra")
                  .value("Prehravani/Interval")
                  .toInt(),
              200);
    QTest::keyClick(o.okno.Btn_novy, Qt::Key_F7);
    ASSERT_TRUE(Hraje());
    EXPECT_EQ(o.Casovac().interval(), 200);
    EXPECT_EQ(o.Prubeh().Btn_Prehrat->text(), "Pozastavit");
    OverKrok(o, plny, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return o.Ukazany() == 1; }, 2000));
    OverKrok(o, plny, 1);
    for (std::int32_t k = 2; k <= 6; ++k) {
        Tikni();
        OverKrok(o, plny, k);
    }
    EXPECT_FALSE(Hraje());
    EXPECT_EQ(o.Prubeh().Btn_Prehrat->text(), "Přehrát");
    EXPECT_FALSE(o.okno.Btn_D_Dalsi->isEnabled());
}

// Play pauses at F8 (which makes its own step), at a row chosen, at "Ulož" and at "Nový"; F7 from
// the table window, Space in its table and its button play and pause too.
TEST_F(Hrani, PausesAtF8ARowChosenAndAnyCommand) {
    QTest::mouseClick(o.okno.Btn_D_PC, Qt::LeftButton);
    QTest::keyClick(o.okno.Btn_novy, Qt::Key_F7);
    Tikni();
    OverKrok(o, plny, 1);
    QTest::keyClick(o.okno.Btn_novy, Qt::Key_F8);
    EXPECT_FALSE(Hraje());
    OverKrok(o, plny, 2);

    o.Prubeh().activateWindow();
    ASSERT_TRUE(Aktivni(&o.Prubeh()));
    o.Prubeh().Tabulka->setFocus();
    QTest::keyClick(o.Prubeh().Tabulka, Qt::Key_Space);
    ASSERT_TRUE(Hraje());
    Tikni();
    OverKrok(o, plny, 3);
    KlikniRadek(o.Prubeh(), 1);
    EXPECT_FALSE(Hraje());
    OverKrok(o, plny, 1);

    QTest::keyClick(o.Prubeh().Tabulka, Qt::Key_F7);
    ASSERT_TRUE(Hraje());
    QTest::keyClick(o.Prubeh().Tabulka, Qt::Key_F7);
    EXPECT_FALSE(Hraje());
    QTest::mouseClick(o.Prubeh().Btn_Prehrat, Qt::LeftButton);
    ASSERT_TRUE(Hraje());
    QTest::keyClick(o.Prubeh().Tabulka, Qt::Key_Space);
    EXPECT_FALSE(Hraje());

    // F9 from one window to the other is no command that pauses.
    QTest::keyClick(o.Prubeh().Tabulka, Qt::Key_Space);
    ASSERT_TRUE(Hraje());
    QTest::keyClick(o.Prubeh().Tabulka, Qt::Key_F9);
    EXPECT_TRUE(Aktivni(&o.okno));
    EXPECT_TRUE(Hraje());
    o.dialogy.Soubory.push_back(std::nullopt);
    QTest::mouseClick(o.okno.Btn_uloz, Qt::LeftButton);
    EXPECT_FALSE(Hraje());
    OverKrok(o, plny, 1);

    o.Prubeh().activateWindow();
    ASSERT_TRUE(Aktivni(&o.Prubeh()));
    QTest::keyClick(o.Prubeh().Tabulka, Qt::Key_Space);
    ASSERT_TRUE(Hraje());
    o.dialogy.Odpovedi.push_back(false);
    QTest::mouseClick(o.okno.Btn_novy, Qt::LeftButton);
    EXPECT_FALSE(Hraje());
    EXPECT_TRUE(o.Zaznam().JePrazdny());
}

// ---- A graph too large for the table

// 300 vertices: no table, but PgUp goes back from the states the record saved on the way, and PgDn
// on again, each step as the plain run shows it; "Zpět o krok" too.
TEST(VelkyGraf, PageKeysStepBackAndOnWithoutATable) {
    const QByteArray graf = Hvezda(300);
    std::vector<Stav> plny;
    {
        Okno dvojce(graf);
        QTest::mouseClick(dvojce.okno.Btn_D_PC, Qt::LeftButton);
        for (int k = 1; k <= 200; ++k) {
            QTest::mouseClick(dvojce.okno.Btn_D_Dalsi, Qt::LeftButton);
            if (k >= 194) {
                plny.push_back(dvojce.Zachyt());
            }
        }
    }
    const auto krok = [&plny](std::int32_t k) { return plny[static_cast<std::size_t>(k - 194)]; };

    Okno o(graf);
    QTest::mouseClick(o.okno.Btn_D_PC, Qt::LeftButton);
    for (int k = 1; k <= 200; ++k) {
        QTest::mouseClick(o.okno.Btn_D_Dalsi, Qt::LeftButton);
    }
    EXPECT_TRUE(o.Prubeh().Tabulka->isHidden());
    EXPECT_GE(o.Zaznam().GetZachyty().GetPocetZachytu(), 1u);
    o.okno.activateWindow();
    ASSERT_TRUE(Aktivni(&o.okno));
    const struct {
        Qt::Key klavesa;
        std::int32_t krok;
    } klavesy[] = {{Qt::Key_PageUp, 199},   {Qt::Key_PageUp, 198}, {Qt::Key_Left, 197},
                   {Qt::Key_PageDown, 198}, {Qt::Key_PageUp, 197}, {Qt::Key_PageUp, 196}};
    for (const auto& k : klavesy) {
        SCOPED_TRACE(k.krok);
        QTest::keyClick(o.okno.Btn_novy, k.klavesa);
        ASSERT_EQ(o.Ukazany(), k.krok);
        EXPECT_EQ(o.Zachyt(), krok(k.krok));
    }
    ASSERT_TRUE(o.Prubeh().Btn_Zpet->isEnabled());
    QTest::mouseClick(o.Prubeh().Btn_Zpet, Qt::LeftButton);
    EXPECT_EQ(o.Zachyt(), krok(195));
    EXPECT_EQ(o.Zaznam().GetPocetKroku(), 195);
}

// ---- The table window's place, size and zoom

// What the placement gives on the screens of a classroom, the main window centred as it opens:
// beside it where a screen leaves room, shrunk where it leaves a strip, and over its buttons (never
// its panes or surface) where it leaves none.
TEST(Umisteni, BesideTheMainWindowOrElseOverItsButtonsOnly) {
    const QMargins ramecek(4, 24, 4, 4);
    const QSize chce(700, 588);
    const auto hlavni = [&ramecek](const QRect& volno) {
        const QRect vnitrek(volno.left() + (volno.width() - 1011) / 2,
                            volno.top() + (volno.height() - 588) / 2, 1011, 588);
        return std::pair(vnitrek.marginsAdded(ramecek), QRect(vnitrek.topLeft(), QSize(864, 588)));
    };
    const struct {
        const char* nazev;
        QRect volno;
        bool vedle; // beside the main window, over none of it
        int sirka;  // the width it gets, without the frame
    } pripady[] = {
        {"2560x1440", QRect(0, 0, 2560, 1440), true, 700},
        {"1920x1080", QRect(0, 0, 1920, 1080), true, 435},
        {"1366x768", QRect(0, 0, 1366, 768), false, 309},
        {"1366x768 with a panel", QRect(0, 27, 1366, 741), false, 309},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const auto [ram, chranene] = hlavni(p.volno);
        const QRect misto = MistoVedle(ram, chranene, p.volno, chce, ramecek);
        const QRect s = misto.marginsAdded(ramecek);
        EXPECT_TRUE(p.volno.contains(s));
        EXPECT_FALSE(s.intersects(chranene));
        EXPECT_EQ(s.intersects(ram), !p.vedle);
        EXPECT_EQ(misto.width(), p.sirka);
        EXPECT_EQ(misto.height(), std::min(chce.height(), p.volno.height() - 28));
    }
    // The main window against the screen's right edge: left of it.
    const QRect volno(0, 0, 2560, 1440);
    const QRect ram(2560 - 1019, 100, 1019, 616);
    const QRect misto = MistoVedle(ram, QRect(ram.left() + 4, 124, 864, 588), volno, chce, ramecek);
    EXPECT_LT(misto.marginsAdded(ramecek).right(), ram.left());
}

// The table window opens where the user left it: for the rest of the session after it was closed,
// and in the next run of the program (a new main window reading the same settings), with its zoom
// and the interval of play.
TEST(Umisteni, TheTableWindowKeepsItsPlaceSizeAndZoomAlsoInTheNextRun) {
    const QRect kde(37, 41, 655, 444);
    {
        Okno o(TriVrcholy);
        o.Prubeh().setGeometry(kde);
        o.Prubeh().close();
        o.okno.PrubehVypoctuClick();
        EXPECT_EQ(o.Prubeh().geometry(), kde);
        o.Prubeh().activateWindow();
        ASSERT_TRUE(Aktivni(&o.Prubeh()));
        QTest::keyClick(o.Prubeh().Tabulka, Qt::Key_Plus, Qt::ControlModifier);
        o.Prubeh().Interval->setValue(2.5);
    }
    Okno znovu(TriVrcholy, true);
    EXPECT_EQ(znovu.Prubeh().geometry(), kde);
    EXPECT_EQ(znovu.Prubeh().GetZvetseni(), 110);
    EXPECT_DOUBLE_EQ(znovu.Prubeh().Interval->value(), 2.5);
}

// Ctrl++ and Ctrl+- zoom in steps and Ctrl+0 goes back: at 200 % the cells, the headings, the
// pseudocode and a line added beside the table are twice as large, and the rows tall enough for
// them. F11 shows the window on the whole screen and back.
TEST(Zvetseni, ZoomsTheTablePseudocodeAndWhatStandsWithThemAndF11FillsTheScreen) {
    Okno o(SestVrcholu);
    QTest::mouseClick(o.okno.Btn_D_CA, Qt::LeftButton);
    OknoPrubehu& p = o.Prubeh();
    auto* veta = new QLabel(QStringLiteral("Věta pod pseudokódem"), p.Obsah);
    p.Obsah->layout()->addWidget(veta);
    const double bunka = p.Tabulka->item(1, 1)->font().pointSizeF();
    const double hlavicka = p.Tabulka->horizontalHeader()->font().pointSizeF();
    const double kod = p.Algoritmus->item(0)->font().pointSizeF();
    const double text = veta->font().pointSizeF();
    p.activateWindow();
    ASSERT_TRUE(Aktivni(&p));
    const int kroky[] = {110, 125, 150, 175, 200, 250, 300, 300};
    for (const int procent : kroky) {
        QTest::keyClick(p.Tabulka, Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(p.GetZvetseni(), procent);
    }
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(p.Tabulka, Qt::Key_Minus, Qt::ControlModifier);
    }
    ASSERT_EQ(p.GetZvetseni(), 200);
    EXPECT_NEAR(p.Tabulka->item(1, 1)->font().pointSizeF(), 2 * bunka, 0.01);
    EXPECT_NEAR(p.Tabulka->horizontalHeader()->font().pointSizeF(), 2 * hlavicka, 0.01);
    EXPECT_NEAR(p.Algoritmus->item(0)->font().pointSizeF(), 2 * kod, 0.01);
    EXPECT_NEAR(veta->font().pointSizeF(), 2 * text, 0.01);
    EXPECT_GE(p.Tabulka->rowHeight(1), QFontMetrics(p.Tabulka->item(1, 1)->font()).height());
    EXPECT_EQ(p.Tabulka->rowCount(), 7);
    EXPECT_EQ(o.Oznaceny(), 6);
    QTest::keyClick(p.Tabulka, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(p.GetZvetseni(), 100);
    EXPECT_NEAR(p.Tabulka->item(1, 1)->font().pointSizeF(), bunka, 0.01);

    QTest::keyClick(p.Tabulka, Qt::Key_F11);
    EXPECT_TRUE(p.windowState() & Qt::WindowFullScreen);
    QTest::keyClick(p.Tabulka, Qt::Key_F11);
    EXPECT_FALSE(p.windowState() & Qt::WindowFullScreen);
}

// Zoomed up to 200 % in a window as small as a 1366x768 screen leaves it, the row shown stays in
// view: the rows grow, and the table scrolls to it once it has them.
TEST(Zvetseni, TheRowShownStaysInViewAsTheTableGrows) {
    Okno o(SestVrcholu);
    OknoPrubehu& p = o.Prubeh();
    p.resize(310, 588);
    QTest::mouseClick(o.okno.Btn_D_CA, Qt::LeftButton);
    p.activateWindow();
    ASSERT_TRUE(Aktivni(&p));
    const auto vidi = [&p](int r) {
        QTableWidgetItem* polozka = p.Tabulka->item(r, 0);
        return p.Tabulka->viewport()->rect().contains(p.Tabulka->visualItemRect(polozka));
    };
    for (const int procent : {110, 125, 150, 175, 200}) {
        SCOPED_TRACE(procent);
        QTest::keyClick(p.Tabulka, Qt::Key_Plus, Qt::ControlModifier);
        ASSERT_EQ(p.GetZvetseni(), procent);
        Pockej();
        EXPECT_EQ(o.Oznaceny(), 6);
        EXPECT_TRUE(vidi(6));
    }
    KlikniRadek(p, 0);
    EXPECT_EQ(o.Oznaceny(), 0);
    QTest::keyClick(p.Tabulka, Qt::Key_Minus, Qt::ControlModifier);
    Pockej();
    EXPECT_TRUE(vidi(0));
}

// ---- The line on ties in the exports

// The CSV file of a whole run ends in the line that says which run it is, and so does the
// worksheet's key (its first page states the start), where a step run takes the tied vertices
// another way; the students' sheet does not.
TEST(Poradi, TheCsvAndTheWorksheetsKeySayWhichRunTheyShow) {
    Okno o(RozdilnePoradi);
    QTest::mouseClick(o.okno.Btn_D_CA, Qt::LeftButton);
    const QString radek = "Tabulka ukazuje pořadí „Celý Algoritmus“ – „Po Krocích“ bere od kroku 3 "
                          "stejně vzdálené vrcholy v jiném pořadí.";
    const QString csv = o.adresar.filePath("tabulka.csv");
    o.dialogy.CestyExportu.push_back(csv);
    QTest::mouseClick(o.Prubeh().Btn_UlozCsv, Qt::LeftButton);
    const QStringList radky =
        QString::fromUtf8(ObsahSouboru(csv).mid(3)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), 8);
    EXPECT_EQ(radky.back(), radek);

    const QString pdf = o.adresar.filePath("list.pdf");
    o.dialogy.CestyExportu.push_back(pdf);
    const std::unique_ptr<QMenu> nabidka = o.okno.NabidkaPlochy(QPoint(5, 5));
    for (QAction* a : nabidka->actions()) {
        if (a->text() == "Pracovní list (PDF)…") {
            a->trigger();
        }
    }
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    QProcess prevod;
    prevod.start(pdftotext, {"-raw", pdf, "-"});
    ASSERT_TRUE(prevod.waitForFinished(20000));
    QStringList strany = QString::fromUtf8(prevod.readAllStandardOutput()).split(u'\f');
    int sRadkem = 0;
    for (QString& strana : strany) {
        strana.replace(QRegularExpression("\\s+"), " ");
        sRadkem += strana.contains(radek) ? 1 : 0;
    }
    ASSERT_GE(strany.size(), 2);
    EXPECT_EQ(sRadkem, 1);
    EXPECT_FALSE(strany.front().contains("bere od kroku"));
}

} // namespace
