// The step table window's sentences under the pseudocode, and practice on a step run.

#include "OknoTest.h"

#include "graph/TabulkaBehu.h"
#include "graph/Vypraveni.h"
#include "support/ZaznamPlatna.h"
#include "ui/OknoPrubehu.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTextDocumentFragment>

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

    // ---- Practice through its widgets

    void Zapni() {
        ASSERT_FALSE(Prubeh().Btn_Procvicovani->isChecked());
        QTest::mouseClick(Prubeh().Btn_Procvicovani, Qt::LeftButton);
    }

    // The answer's column of vertex n: the default columns, the step first.
    static int Sloupec(std::int32_t n) { return n + 1; }

    // Types text into vertex n's cell of the answer as a keyboard does, Enter at the end.
    void Napis(std::int32_t n, const QString& text) {
        QTableWidget* odpoved = Prubeh().Odpoved;
        QTableWidgetItem* bunka = odpoved->item(0, Sloupec(n));
        ASSERT_NE(bunka, nullptr);
        ASSERT_TRUE(bunka->flags() & Qt::ItemIsEditable) << n;
        odpoved->setCurrentItem(bunka);
        odpoved->editItem(bunka);
        auto* editor = odpoved->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view takes the text once the key is done
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(bunka->text(), text);
    }

    void Zvol(std::int32_t n) {
        QComboBox* vyber = Prubeh().VyberKonecneho;
        const int i = vyber->findData(n);
        ASSERT_GT(i, 0) << n;
        vyber->setCurrentIndex(i);
    }

    void Zkontroluj() { QTest::mouseClick(Prubeh().Btn_Zkontrolovat, Qt::LeftButton); }

    QString Skore() const { return Prubeh().Skore->text(); }
    QStringList Hodnoceni() const { return Prubeh().Hodnoceni->toPlainText().split(u'\n'); }
    // The table's cell of vertex n in row r is marked as wrong, with this sentence.
    QString Chyba(int r, int s) const {
        const QTableWidgetItem* bunka = Prubeh().Tabulka->item(r, s);
        return bunka->background().color() == QColor(255, 200, 200) &&
                       bunka->text().startsWith("✗ ")
                   ? QTextDocumentFragment::fromHtml(bunka->toolTip()).toPlainText()
                   : QString();
    }
    bool OdpovedPrazdna() const {
        for (int s = 0; s < Prubeh().Odpoved->columnCount(); ++s) {
            const QTableWidgetItem* b = Prubeh().Odpoved->item(0, s);
            if (s > 0 && b != nullptr && !b->text().isEmpty()) {
                return false;
            }
        }
        return Prubeh().VyberKonecneho->currentIndex() == 0;
    }

    QTemporaryDir adresar;
    ZaznamDialogu dialogy;
    TDijkstra okno{dialogy};
};

// Everything a step shows in the main window: the panes, the drawing calls since the surface was
// last cleared, its pixels, and the table's texts.
struct Stav {
    QString memo1, memo2;
    std::vector<std::string> kresba;
    QImage obraz;
    std::vector<std::vector<std::string>> tabulka;
    bool dalsi;

    bool operator==(const Stav&) const = default;
};

Stav Zachyt(const TDijkstra& okno) {
    ZaznamPlatna kresba;
    okno.Plocha->GetKresba().Prehraj(kresba);
    return {okno.Memo1->toPlainText(),
            okno.Memo2->toPlainText(),
            kresba.Sled,
            okno.Plocha->GetObraz(),
            TextyTabulky(okno.GetZaznam(), "."),
            okno.Btn_D_Dalsi->isEnabled()};
}

// 0-1 (1), 0-2 (1), 1-3 (1), 2-3 (2), 0-3 (5): from 0, step 2 takes 1 or 2, of distance 1.
const QByteArray Remiza = "4 10\r\n"
                          "60 60\r\nA\r\n300 60\r\nB\r\n60 300\r\nC\r\n300 300\r\nD\r\n"
                          "0 3 5\r\n2 3 2\r\n1 3 1\r\n0 2 1\r\n0 1 1\r\n";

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

// ---- Practice

// A right answer, a wrong one with its cells marked, an empty cell that means no change, a vertex
// chosen by a click on the surface, the score after each, and the summary at the end.
TEST_F(Procvicovani, AnswersAreCheckedMarkedAndScoredAndTheStepIsMade) {
    Nacti(TriVrcholy);
    PoKrocich("0");
    Zapni();
    EXPECT_TRUE(Prubeh().Procvicovani->isVisible());
    EXPECT_EQ(Skore(), "Správně napoprvé: 0 z 0 kroků, 0 z 0 buněk");
    EXPECT_EQ(Prubeh().Odpoved->item(0, 0)->text(), "1: ?");

    QTest::mouseClick(okno.Plocha, Qt::LeftButton, {}, QPoint(100, 100)); // vertex 0
    EXPECT_EQ(Prubeh().VyberKonecneho->currentData().toInt(), 0);
    Napis(1, "2 / 0");
    Napis(2, "10/0");
    Zkontroluj();
    ASSERT_EQ(Zaznam().GetUkazany(), 1);
    EXPECT_EQ(Hodnoceni(), QStringList{"Krok 1: vrchol 0 správně; buňky správně 2 z 2."});
    EXPECT_EQ(Skore(), "Správně napoprvé: 1 z 1 kroku, 2 z 2 buněk");
    EXPECT_TRUE(OdpovedPrazdna());
    EXPECT_EQ(Prubeh().Odpoved->item(0, 0)->text(), "2: ?");
    EXPECT_FALSE(Prubeh().Odpoved->item(0, Sloupec(0))->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(Prubeh().VyberKonecneho->findData(0), -1); // final: no more a choice

    Zvol(2);
    Napis(2, "5 / 0");
    Zkontroluj();
    ASSERT_EQ(Zaznam().GetUkazany(), 2);
    const QString bunka = "Vrchol 2: správně je 5 / 1, ne 5 / 0. Hrana 1–2 (3): 2 + 3 = 5, to je "
                          "méně než 10; vrchol 2 ho snižuje na 5 s předchůdcem 1.";
    EXPECT_EQ(
        Hodnoceni(),
        (QStringList{"Krok 2: vrchol 2 špatně (finálním se stal 1); buňky správně 0 z 1.",
                     "Vrchol 2 má dočasné ohodnocení 10, víc než nejmenší 2.",
                     "Vrchol 1 (B) má nejmenší dočasné ohodnocení 2 a stává se finálním.", bunka}));
    EXPECT_EQ(Chyba(2, Sloupec(2)), bunka);
    EXPECT_TRUE(Chyba(2, 0).startsWith("Vrchol 2 má dočasné ohodnocení 10"));
    EXPECT_TRUE(Chyba(2, Sloupec(1)).isEmpty());
    EXPECT_TRUE(Chyba(1, Sloupec(2)).isEmpty());
    EXPECT_EQ(Skore(), "Správně napoprvé: 1 z 2 kroků, 2 z 3 buněk");
    EXPECT_FALSE(Prubeh().Btn_KopirovatShrnuti->isEnabled());

    // Right and Left in the answer go from cell to cell; they make no step.
    Prubeh().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Prubeh()));
    Prubeh().Odpoved->setFocus();
    Prubeh().Odpoved->setCurrentCell(0, Sloupec(2));
    QTest::keyClick(Prubeh().Odpoved, Qt::Key_Right);
    EXPECT_EQ(Prubeh().Odpoved->currentColumn(), Sloupec(2) + 1);
    QTest::keyClick(Prubeh().Odpoved, Qt::Key_Left);
    EXPECT_EQ(Prubeh().Odpoved->currentColumn(), Sloupec(2));
    EXPECT_EQ(Zaznam().GetUkazany(), 2);

    Zvol(2); // nothing changes: every cell left empty is right
    Zkontroluj();
    ASSERT_EQ(Zaznam().GetUkazany(), 3);
    EXPECT_FALSE(okno.Btn_D_Dalsi->isEnabled());
    EXPECT_EQ(Skore(), "Správně napoprvé: 2 z 3 kroků, 2 z 3 buněk");
    EXPECT_FALSE(Prubeh().Btn_Zkontrolovat->isEnabled());
    ASSERT_TRUE(Prubeh().Btn_KopirovatShrnuti->isEnabled());
    QTest::mouseClick(Prubeh().Btn_KopirovatShrnuti, Qt::LeftButton);
    const QString shrnuti = QApplication::clipboard()->text();
    EXPECT_TRUE(shrnuti.endsWith("Krok 3: vrchol 2 správně; buňky správně 0 z 0.\n"))
        << shrnuti.toStdString();
    EXPECT_TRUE(
        shrnuti.contains("\nKrok 2: vrchol 2 špatně (finálním se stal 1); buňky správně 0 z 1.\n"));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        "Procvičování Dijkstrova algoritmu\nSprávně napoprvé: 2 z 3 kroků, 2 z 3 buněk\n\nKrok "
        "1:"));
    EXPECT_TRUE(Prubeh().Hodnoceni->toPlainText().contains("Procvičování Dijkstrova algoritmu"));
    EXPECT_TRUE(dialogy.Zpravy.empty());
}

// A cell in the edit boxes' grammar (an exponent, a hexadecimal predecessor) is read as they read
// it; a bad one gets the edit boxes' format error box and the step is not made.
TEST_F(Procvicovani, CellsAreReadAsTheEditBoxesReadNumbers) {
    Nacti(TriVrcholy);
    PoKrocich("0");
    Zapni();
    Zvol(0);
    Napis(1, "2 / 0");
    Napis(2, "10 / 0 /");
    Zkontroluj();
    EXPECT_EQ(Zaznam().GetUkazany(), 0);
    ASSERT_EQ(dialogy.Zpravy.size(), 1u);
    EXPECT_EQ(
        dialogy.Zpravy[0],
        ChybaFormatu("Vzdálenost musí být reálné číslo a předchůdce celé číslo (např. 7 / 2)"));
    EXPECT_EQ(Prubeh().Odpoved->item(0, Sloupec(2))->text(), "10 / 0 /");
    EXPECT_EQ(Skore(), "Správně napoprvé: 0 z 0 kroků, 0 z 0 buněk");
    Napis(2, "1E1 / $0");
    Zkontroluj();
    ASSERT_EQ(Zaznam().GetUkazany(), 1);
    EXPECT_EQ(Skore(), "Správně napoprvé: 1 z 1 kroku, 2 z 2 buněk");
    EXPECT_EQ(dialogy.Zpravy.size(), 1u);
}

// With a tie either vertex of the least distance is right, and the verdict says which one the
// queue gave out and why; the cells are those of the step the run made.
TEST_F(Procvicovani, WithATieAnyVertexOfTheLeastDistanceIsRight) {
    Nacti(Remiza);
    PoKrocich("0");
    Zapni();
    Zvol(0);
    Zkontroluj();
    ASSERT_EQ(Zaznam().GetUkazany(), 1);
    ASSERT_EQ(Zaznam().GetRadky().size(), 2u);
    Zvol(Zaznam().GetRadky()[1].Fronta[0] == 1 ? 2 : 1); // the one the queue does not give out
    Zkontroluj();
    ASSERT_EQ(Zaznam().GetUkazany(), 2);
    const std::vector<std::int32_t> remiza = NejblizsiPredKrokem(Zaznam(), 2);
    ASSERT_EQ(remiza.size(), 2u);
    const QString veta = QString::fromStdString(VetaRemizy(Zaznam(), 2, "."));
    ASSERT_FALSE(veta.isEmpty());
    const QStringList h = Hodnoceni();
    ASSERT_FALSE(h.isEmpty());
    EXPECT_TRUE(h[0].startsWith(QStringLiteral("Krok 2: vrchol %1 správně").arg(remiza[1])))
        << h[0].toStdString();
    EXPECT_TRUE(h.contains(veta));
    EXPECT_TRUE(Chyba(2, 0).isEmpty());
}

// "Zpět o krok" in practice: the step back, its row and marks gone, the answer asked for again;
// the second answer is checked, but the score keeps the first. A row chosen earlier hides the
// rows after it.
TEST_F(Procvicovani, ZpetOKrokAsksAgainAndTheScoreKeepsTheFirstAnswer) {
    Nacti(TriVrcholy);
    PoKrocich("0");
    Zapni();
    Zvol(0);
    Napis(1, "2 / 0");
    Napis(2, "10 / 0");
    Zkontroluj();
    Zvol(2);
    Zkontroluj();
    ASSERT_EQ(Zaznam().GetUkazany(), 2);
    ASSERT_FALSE(Chyba(2, 0).isEmpty());
    const QString skore = "Správně napoprvé: 1 z 2 kroků, 2 z 3 buněk";
    EXPECT_EQ(Skore(), skore);

    ASSERT_TRUE(Prubeh().Btn_Zpet->isEnabled());
    QTest::mouseClick(Prubeh().Btn_Zpet, Qt::LeftButton);
    ASSERT_EQ(Zaznam().GetUkazany(), 1);
    EXPECT_EQ(Prubeh().Tabulka->rowCount(), 2);
    EXPECT_EQ(Prubeh().Odpoved->item(0, 0)->text(), "2: ?");
    EXPECT_TRUE(OdpovedPrazdna());
    Zvol(1);
    Napis(2, "5 / 1");
    Zkontroluj();
    ASSERT_EQ(Zaznam().GetUkazany(), 2);
    EXPECT_EQ(Hodnoceni().front(), "Krok 2: vrchol 1 správně; buňky správně 1 z 1.");
    EXPECT_TRUE(Chyba(2, 0).isEmpty());
    EXPECT_EQ(Skore(), skore);

    KlikniRadek(0);
    ASSERT_EQ(Zaznam().GetUkazany(), 0);
    EXPECT_FALSE(Prubeh().Tabulka->isRowHidden(0));
    EXPECT_TRUE(Prubeh().Tabulka->isRowHidden(1));
    EXPECT_TRUE(Prubeh().Tabulka->isRowHidden(2));
    EXPECT_EQ(Prubeh().Odpoved->item(0, 0)->text(), "1: ?");
    QTest::mouseClick(Prubeh().Btn_Procvicovani, Qt::LeftButton); // off: every row again
    EXPECT_FALSE(Prubeh().Tabulka->isRowHidden(2));
    EXPECT_FALSE(Prubeh().Procvicovani->isVisible());
}

// Practice makes each step as ">>" makes it, and switched off leaves ">>" as it is: the panes,
// the drawing calls, the surface and the table equal those of a plain step run.
TEST_F(Procvicovani, EveryStepIsThePlainStepOnOrOff) {
    std::vector<Stav> plny;
    {
        ZaznamDialogu d;
        TDijkstra jine(d);
        jine.show();
        d.Soubory.push_back(ZapisSoubor(adresar, "jiny.txt", Remiza));
        QTest::mouseClick(jine.Btn_nacti, Qt::LeftButton);
        jine.Edit_start->setText("0");
        QTest::mouseClick(jine.Btn_D_PC, Qt::LeftButton);
        plny.push_back(Zachyt(jine));
        while (jine.Btn_D_Dalsi->isEnabled()) {
            QTest::mouseClick(jine.Btn_D_Dalsi, Qt::LeftButton);
            plny.push_back(Zachyt(jine));
        }
    }
    ASSERT_EQ(plny.size(), 5u);
    Nacti(Remiza);
    PoKrocich("0");
    EXPECT_EQ(Zachyt(okno), plny[0]);
    Zapni();
    Zvol(0);
    Zkontroluj();
    EXPECT_EQ(Zachyt(okno), plny[1]);
    Napis(3, "9 / 9"); // wrong
    Zkontroluj();
    EXPECT_EQ(Zachyt(okno), plny[2]);
    QTest::mouseClick(Prubeh().Btn_Procvicovani, Qt::LeftButton);
    Dalsi();
    EXPECT_EQ(Zachyt(okno), plny[3]);
    Dalsi();
    EXPECT_EQ(Zachyt(okno), plny[4]);
    EXPECT_TRUE(dialogy.Zpravy.empty());
}

} // namespace
