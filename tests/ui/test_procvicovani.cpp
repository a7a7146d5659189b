// The step table window's sentences under the pseudocode, and practice on a step run.

#include "OknoTest.h"

#include "graph/Vypraveni.h"
#include "support/ZaznamPlatna.h"
#include "ui/OknoPrubehu.h"

#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableWidget>

namespace {

// A window with scripted dialogs and its table window, on a graph of its own.
class Procvicovani : public ::testing::Test {
protected:
    Procvicovani() {
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Dijkstra", "Dijkstra").clear();
        okno.show();
    }

    void Nacti(const QByteArray& graf) {
        dialogy.Soubory.push_back(ZapisSoubor(adresar, "graf.txt", graf));
        QTest::mouseClick(okno.Btn_nacti, Qt::LeftButton);
        okno.PrubehVypoctuClick();
    }

    void PoKrocich(const QString& start) {
        okno.Edit_start->setText(start);
        QTest::mouseClick(okno.Btn_D_PC, Qt::LeftButton);
    }

    void Dalsi() { QTest::mouseClick(okno.Btn_D_Dalsi, Qt::LeftButton); }

    OknoPrubehu& Prubeh() const { return *okno.GetPrubeh(); }
    const ZaznamBehu& Zaznam() const { return okno.GetZaznam(); }
    // The separator of the panes under the tests' locale, as the other window tests take it.
    static std::string Oddelovac() { return "."; }

    // The sentences the pane should show for row k, a line each.
    QString Vety(std::size_t k) const {
        QStringList vety;
        for (const std::string& veta : VetyRadku(Zaznam(), k, Oddelovac())) {
            vety << QString::fromStdString(veta);
        }
        return vety.join(u'\n');
    }

    // Chooses row r of the table as a click does, and lets the window show it.
    void KlikniRadek(int r) {
        QTableWidgetItem* polozka = Prubeh().Tabulka->item(r, 1);
        Prubeh().Tabulka->scrollToItem(polozka);
        QTest::mouseClick(Prubeh().Tabulka->viewport(), Qt::LeftButton, {},
                          Prubeh().Tabulka->visualItemRect(polozka).center());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    QTemporaryDir adresar;
    ZaznamDialogu dialogy;
    TDijkstra okno{dialogy};
};

// ---- The sentences under the pseudocode

// The pane tells the step the pseudocode highlights: the latest after each ">>", a row chosen,
// the step "Zpět o krok" goes back to; the rows of the main window's own ">>" again after that.
TEST_F(Procvicovani, TheSentencesFollowTheStepShown) {
    Nacti(TriVrcholy);
    EXPECT_TRUE(Prubeh().Vypraveni->toPlainText().isEmpty());
    PoKrocich("0");
    EXPECT_EQ(Prubeh().Vypraveni->toPlainText(),
              "Začínáme ve vrcholu 0 (A) s ohodnocením 0; ostatní vrcholy mají ∞.");
    Dalsi();
    Dalsi();
    EXPECT_EQ(Prubeh().Vypraveni->toPlainText(),
              "Vrchol 1 (B) má nejmenší dočasné ohodnocení 2 a stává se finálním.\n"
              "Hrana 1–2 (3): 2 + 3 = 5, to je méně než 10; vrchol 2 ho snižuje na 5 s "
              "předchůdcem 1.\n"
              "Hrana 1–0 (2) vede do finálního vrcholu 0; ten se už nemění.");
    KlikniRadek(1);
    ASSERT_EQ(Zaznam().GetUkazany(), 1);
    EXPECT_EQ(Prubeh().Vypraveni->toPlainText(), Vety(1));
    EXPECT_TRUE(Prubeh().Algoritmus->item(4)->font().bold());
    Dalsi();
    Dalsi();
    EXPECT_EQ(Prubeh().Vypraveni->toPlainText(), Vety(3));
    EXPECT_TRUE(Prubeh().Vypraveni->toPlainText().endsWith(
        "Fronta je prázdná a algoritmus končí: každý dosažitelný vrchol je finální."));
    KlikniRadek(0);
    EXPECT_EQ(Prubeh().Vypraveni->toPlainText(), Vety(0));
    Dalsi();
    ASSERT_TRUE(Prubeh().Btn_Zpet->isEnabled());
    QTest::mouseClick(Prubeh().Btn_Zpet, Qt::LeftButton);
    ASSERT_EQ(Zaznam().GetUkazany(), 0);
    EXPECT_EQ(Prubeh().Vypraveni->toPlainText(), Vety(0));
    Dalsi();
    Dalsi();
    EXPECT_EQ(Prubeh().Vypraveni->toPlainText(), Vety(2));
    EXPECT_TRUE(Prubeh().Vypraveni->toPlainText().startsWith("Vrchol 1 (B)"));
}

// "Kopírovat" still copies the table; Ctrl+Shift+C copies the sentences of the step shown, and the
// pane's menu also every row's; the pane grows with the window's zoom.
TEST_F(Procvicovani, TheSentencesAreCopiedBesideTheTableAndZoomed) {
    Nacti(TriVrcholy);
    QTest::mouseClick(okno.Btn_D_CA, Qt::LeftButton);
    OknoPrubehu& p = Prubeh();
    QTest::mouseClick(p.Btn_Kopirovat, Qt::LeftButton);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Krok\t"));
    p.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
    QTest::keyClick(p.Tabulka, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), p.Vypraveni->toPlainText() + u'\n');
    p.KopirujVypraveni();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromStdString(TextVypraveni(Zaznam(), Oddelovac())));

    const double pismo = p.Vypraveni->font().pointSizeF();
    QTest::keyClick(p.Tabulka, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(p.Tabulka, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(p.GetZvetseni(), 125);
    EXPECT_NEAR(p.Vypraveni->font().pointSizeF(), 1.25 * pismo, 0.01);
    EXPECT_EQ(p.Vypraveni->toPlainText(), Vety(3));
}

} // namespace
