// Keyboard shortcuts in every phase, and the accessible names of the window's controls.

#include "OknoTest.h"

#include "ui/NovaHrana.h"
#include "ui/NovyVrchol.h"
#include "ui/OknoPrubehu.h"

#include <QAccessible>
#include <QFileInfo>
#include <QLineEdit>
#include <QSet>
#include <QTableWidget>
#include <memory>

namespace {

// A window in one of the three phases (no graph, a graph being edited, a step run), whose file
// dialogs are cancelled and whose save questions are answered No.
struct Scena {
    enum Faze { BezGrafu, Upravy, Beh };

    explicit Scena(Faze faze) {
        okno.show();
        if (faze != BezGrafu) {
            okno.Otevri(ZapisSoubor(adresar, QStringLiteral("tri.txt"), TriVrcholy));
        }
        if (faze == Beh) {
            QTest::mouseClick(okno.Btn_D_PC, Qt::LeftButton);
        }
        dialogy.Soubory.push_back(std::nullopt);
        dialogy.Odpovedi.push_back(false);
    }

    // Everything a handler changes: the graph, the run, the panes, the buttons, the boxes and
    // dialogs opened.
    struct Stopa {
        int vrcholu;
        bool beh;
        QString memo1, memo2, soubor;
        std::vector<bool> tlacitka;
        std::vector<Zprava> zpravy;
        int otevreni, ulozeni;
        bool operator==(const Stopa&) const = default;
    };
    Stopa Ted() const {
        const THvezda* graf = okno.GetGraf();
        std::vector<bool> tlacitka;
        for (const QPushButton* b : okno.findChildren<QPushButton*>()) {
            tlacitka.push_back(b->isEnabled());
        }
        return {graf ? graf->GetPocetVrcholu() : -1,
                graf && graf->GetFronta(),
                okno.Memo1->toPlainText(),
                okno.Memo2->toPlainText(),
                QFileInfo(okno.lb_umisteni->text()).fileName(), // each scene has its own folder
                tlacitka,
                dialogy.Zpravy,
                dialogy.Otevreni,
                dialogy.Ulozeni};
    }

    QTemporaryDir adresar;
    ZaznamDialogu dialogy;
    TDijkstra okno{dialogy};
};

void PrintTo(const Scena::Stopa& s, std::ostream* out) {
    *out << "{vertices " << s.vrcholu << ", run " << s.beh << ", memo1 \"" << s.memo1.toStdString()
         << "\", memo2 \"" << s.memo2.toStdString() << "\", path \"" << s.soubor.toStdString()
         << "\", buttons";
    for (bool b : s.tlacitka) {
        *out << " " << b;
    }
    *out << ", " << s.zpravy.size() << " boxes, opened " << s.otevreni << ", saved " << s.ulozeni
         << "}";
}

struct Zkratka {
    const char* nazev;
    QKeyCombination klavesy;
    QPushButton* TDijkstra::*tlacitko;
};

void PrintTo(const Zkratka& z, std::ostream* out) {
    *out << z.nazev;
}

class Zkratky : public ::testing::TestWithParam<Zkratka> {};

// In every phase a shortcut pressed in an edit box does what a click on its button does in a twin
// window: nothing while the button is disabled (where the handler would find no graph, or edit
// under a run), and its handler, under the guard, while it is enabled.
TEST_P(Zkratky, DoWhatAClickOnTheirButtonDoesInEveryPhase) {
    const Zkratka& z = GetParam();
    for (const Scena::Faze faze : {Scena::BezGrafu, Scena::Upravy, Scena::Beh}) {
        SCOPED_TRACE(static_cast<int>(faze));
        Scena klavesnice(faze);
        Scena mys(faze);
        const Scena::Stopa pred = klavesnice.Ted();
        const bool povoleno = (klavesnice.okno.*z.tlacitko)->isEnabled();

        klavesnice.okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&klavesnice.okno));
        klavesnice.okno.Edit_start->setFocus();
        QTest::keyClick(klavesnice.okno.Edit_start, z.klavesy.key(), z.klavesy.keyboardModifiers());
        if (povoleno) {
            QTest::mouseClick(mys.okno.*z.tlacitko, Qt::LeftButton);
        }

        EXPECT_EQ(klavesnice.Ted(), mys.Ted());
        EXPECT_EQ(klavesnice.Ted() == pred, !povoleno);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tlacitka, Zkratky,
    ::testing::Values(Zkratka{"CtrlN", Qt::CTRL | Qt::Key_N, &TDijkstra::Btn_novy},
                      Zkratka{"CtrlO", Qt::CTRL | Qt::Key_O, &TDijkstra::Btn_nacti},
                      Zkratka{"CtrlS", Qt::CTRL | Qt::Key_S, &TDijkstra::Btn_uloz},
                      Zkratka{"F5", QKeyCombination(Qt::Key_F5), &TDijkstra::Btn_D_CA},
                      Zkratka{"F6", QKeyCombination(Qt::Key_F6), &TDijkstra::Btn_D_PC},
                      Zkratka{"F8", QKeyCombination(Qt::Key_F8), &TDijkstra::Btn_D_Dalsi}),
    [](const ::testing::TestParamInfo<Zkratka>& info) { return info.param.nazev; });

// Waits until okno is the active window. QTest::qWaitForWindowActive would not do: a window with
// a transient parent counts as active while its parent is.
bool Aktivni(const QWidget* okno) {
    return QTest::qWaitFor([okno] { return QApplication::activeWindow() == okno; });
}

// The same while the table window has the focus, in its table (the window itself while it shows
// no table) or on one of its buttons after a click: both twins have the table window open, the
// keyboard's is the active window.
TEST_P(Zkratky, WorkTheSameFromTheTableWindow) {
    const Zkratka& z = GetParam();
    for (const Scena::Faze faze : {Scena::BezGrafu, Scena::Upravy, Scena::Beh}) {
        for (const bool poKliknuti : {false, true}) {
            SCOPED_TRACE(static_cast<int>(faze) * 2 + poKliknuti);
            Scena klavesnice(faze);
            Scena mys(faze);
            mys.okno.PrubehVypoctuClick();
            klavesnice.okno.PrubehVypoctuClick();
            OknoPrubehu* prubeh = klavesnice.okno.GetPrubeh();
            ASSERT_TRUE(Aktivni(prubeh));
            QWidget* cil = prubeh;
            if (!prubeh->Tabulka->isHidden()) {
                cil = prubeh->Tabulka;
            }
            if (poKliknuti) {
                if (!prubeh->Btn_Kopirovat->isEnabled()) {
                    continue; // nothing to click while there is no table
                }
                QTest::mouseClick(prubeh->Btn_Kopirovat, Qt::LeftButton);
                QTest::mouseClick(mys.okno.GetPrubeh()->Btn_Kopirovat, Qt::LeftButton);
                cil = prubeh->Btn_Kopirovat;
            }
            cil->setFocus();
            const Scena::Stopa pred = klavesnice.Ted();
            const bool povoleno = (klavesnice.okno.*z.tlacitko)->isEnabled();

            QTest::keyClick(cil, z.klavesy.key(), z.klavesy.keyboardModifiers());
            if (povoleno) {
                QTest::mouseClick(mys.okno.*z.tlacitko, Qt::LeftButton);
            }

            EXPECT_EQ(klavesnice.Ted(), mys.Ted());
            EXPECT_EQ(klavesnice.Ted() == pred, !povoleno);
        }
    }
}

// F9 goes from the main window to the table window and back.
TEST(ZkratkaPrubehu, F9TogglesBetweenTheTwoWindows) {
    Scena scena(Scena::Upravy);
    TDijkstra& okno = scena.okno;
    okno.activateWindow();
    ASSERT_TRUE(Aktivni(&okno));
    QTest::keyClick(okno.Edit_start, Qt::Key_F9);
    ASSERT_NE(okno.GetPrubeh(), nullptr);
    ASSERT_TRUE(Aktivni(okno.GetPrubeh()));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QTest::keyClick(okno.GetPrubeh(), Qt::Key_F9);
        EXPECT_TRUE(Aktivni(&okno));
        QTest::keyClick(okno.Edit_start, Qt::Key_F9);
        EXPECT_TRUE(Aktivni(okno.GetPrubeh()));
    }
    EXPECT_TRUE(okno.GetPrubeh()->isVisible());
}

// What a screen reader says of a control: its accessible name.
QString Nazev(QObject* ovladac) {
    QAccessibleInterface* rozhrani = QAccessible::queryAccessibleInterface(ovladac);
    return rozhrani ? rozhrani->text(QAccessible::Name) : QString();
}

TEST(Pristupnost, EditBoxesPanesAndSurfaceHaveNamesOfTheirOwn) {
    ZaznamDialogu dialogy;
    TDijkstra okno(dialogy);
    const std::pair<QWidget*, const char*> nazvy[] = {
        {okno.Edit_V1, "V1 hrany"},
        {okno.Edit_V2, "V2 hrany"},
        {okno.Edit_V, "Číslo vrcholu"},
        {okno.Edit_start, "Počáteční vrchol"},
        {okno.Edit_v_Koncovy, "Cílový vrchol"},
        {okno.Memo1, "Množina finálně ohodnocených vrcholů"},
        {okno.Memo2, "Množina dočasně ohodnocených vrcholů"},
        {okno.Plocha, "Kreslicí plocha grafu"},
    };
    for (const auto& [ovladac, nazev] : nazvy) {
        EXPECT_EQ(Nazev(ovladac), QString::fromUtf8(nazev)) << nazev;
    }

    // In the dialogs too, every edit box is told apart from the others.
    TNova_Hrana hrana(&okno);
    TNovy_vrchol vrchol(&okno);
    for (QWidget* w : std::initializer_list<QWidget*>{&okno, &hrana, &vrchol}) {
        QSet<QString> videne;
        for (QLineEdit* pole : w->findChildren<QLineEdit*>()) {
            const QString nazev = Nazev(pole);
            EXPECT_FALSE(nazev.isEmpty()) << pole->objectName().toStdString();
            EXPECT_FALSE(videne.contains(nazev)) << nazev.toStdString();
            videne.insert(nazev);
        }
    }
}

// A label beside an edit box is its label for assistive technology too.
TEST(Pristupnost, LabelsBesideEditBoxesLabelThem) {
    ZaznamDialogu dialogy;
    TDijkstra okno(dialogy);
    TNova_Hrana hrana(&okno);
    TNovy_vrchol vrchol(&okno);
    const std::pair<QLabel*, QLineEdit*> dvojice[] = {
        {okno.Label3, okno.Edit_V1},    {okno.Label4, okno.Edit_V2},
        {okno.Label2, okno.Edit_V},     {okno.Label1, okno.Edit_start},
        {hrana.Label1, hrana.Edit_V1},  {hrana.Label3, hrana.Edit_Ohodnoceni},
        {vrchol.Label2, vrchol.Edit_y}, {vrchol.Label3, vrchol.Edit_nazev},
    };
    for (const auto& [popisek, pole] : dvojice) {
        SCOPED_TRACE(pole->objectName().toStdString());
        QAccessibleInterface* rozhrani = QAccessible::queryAccessibleInterface(pole);
        ASSERT_NE(rozhrani, nullptr);
        bool popsano = false;
        for (const auto& [jiny, vztah] : rozhrani->relations(QAccessible::Label)) {
            popsano = popsano || jiny->object() == popisek;
        }
        EXPECT_TRUE(popsano);
    }
}

} // namespace
