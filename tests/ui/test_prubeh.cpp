// The step table window, "Zpět o krok", and the exports: clipboard, CSV, pictures, worksheet.

#include "OknoTest.h"

#include "graph/TabulkaBehu.h"
#include "support/ZaznamPlatna.h"
#include "ui/OknoPrubehu.h"
#include "ui/Panel.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QXmlStreamReader>

namespace {

// Six vertices with equal distances and a parallel edge, so that the queue's order after a
// listing matters: edges 0-1 (1), 0-2 (1), 1-3 (1), 2-3 (1), 3-4 (2), 2-4 (3), 2-4 (1), 4-5 (1).
const QByteArray SestVrcholu = "6 16\r\n"
                               "60 60\r\nA\r\n200 60\r\nB\r\n60 200\r\nC\r\n"
                               "200 200\r\nD\r\n340 200\r\nE\r\n340 340\r\nF\r\n"
                               "0 1 1\r\n0 2 1\r\n1 3 1\r\n2 3 1\r\n3 4 2\r\n2 4 3\r\n"
                               "2 4 1\r\n4 5 1\r\n";

class Prubeh : public ::testing::Test {
protected:
    Prubeh() { okno.show(); }

    static void Klikni(QPushButton* tlacitko) { QTest::mouseClick(tlacitko, Qt::LeftButton); }

    void Nacti(const QByteArray& obsah) {
        if (!okno.lb_umisteni->text().isEmpty()) {
            dialogy.Odpovedi.push_back(false);
        }
        dialogy.Soubory.push_back(ZapisSoubor(adresar, "graf.txt", obsah));
        Klikni(okno.Btn_nacti);
    }

    // Opens the table window with F9.
    OknoPrubehu& Tabulka() {
        okno.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
        QTest::keyClick(&okno, Qt::Key_F9);
        OknoPrubehu* prubeh = okno.GetPrubeh();
        if (prubeh == nullptr) {
            ADD_FAILURE() << "F9 opened no table window";
            okno.PrubehVypoctuClick();
            prubeh = okno.GetPrubeh();
        }
        return *prubeh;
    }

    // The texts of one row of the table window.
    static QStringList Radek(const OknoPrubehu& prubeh, int r) {
        QStringList bunky;
        for (int s = 0; s < prubeh.Tabulka->columnCount(); ++s) {
            bunky << prubeh.Tabulka->item(r, s)->text();
        }
        return bunky;
    }

    static QAction* Akce(QMenu& nabidka, const QString& text) {
        for (QAction* a : nabidka.actions()) {
            if (a->text() == text) {
                return a;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    // Runs an entry of the surface's context menu.
    void Nabidka(const QString& text) {
        const std::unique_ptr<QMenu> nabidka = okno.NabidkaPlochy(QPoint(5, 5));
        if (QAction* a = Akce(*nabidka, text)) {
            ASSERT_TRUE(a->isEnabled());
            a->trigger();
        }
    }

    // Everything a step run shows: the panes, the drawing since the last clear, the image, the
    // table and the button states.
    struct Stav {
        QString memo1, memo2;
        std::vector<std::string> kresba;
        QImage obraz;
        std::vector<std::vector<std::string>> tabulka;
        bool dalsi;

        bool operator==(const Stav&) const = default;
    };
    Stav Zachyt() const {
        ZaznamPlatna kresba;
        okno.Plocha->GetKresba().Prehraj(kresba);
        return {okno.Memo1->toPlainText(),
                okno.Memo2->toPlainText(),
                kresba.Sled,
                okno.Plocha->GetObraz(),
                TextyTabulky(okno.GetZaznam(), "."),
                okno.Btn_D_Dalsi->isEnabled()};
    }

    QTemporaryDir adresar;
    DialogyExportu dialogy;
    TDijkstra okno{dialogy};
};

TEST_F(Prubeh, SurfaceMenuOffersTheThreeCommandsAndF9OpensTheTable) {
    const std::unique_ptr<QMenu> nabidka = okno.NabidkaPlochy(QPoint(10, 10));
    QStringList texty;
    for (const QAction* a : nabidka->actions()) {
        texty << a->text();
    }
    EXPECT_EQ(texty, QStringList({"Průběh výpočtu…", "Uložit obrázek…", "Pracovní list (PDF)…"}));
    EXPECT_FALSE(Akce(*nabidka, "Uložit obrázek…")->isEnabled()); // nothing drawn yet
    EXPECT_FALSE(Akce(*nabidka, "Pracovní list (PDF)…")->isEnabled());

    OknoPrubehu& prubeh = Tabulka();
    EXPECT_TRUE(prubeh.isVisible());
    EXPECT_TRUE(prubeh.isWindow());
    EXPECT_EQ(prubeh.windowTitle(), "Průběh výpočtu");
    EXPECT_TRUE(prubeh.Tabulka->isHidden());
    EXPECT_FALSE(prubeh.Btn_Zpet->isEnabled());
    EXPECT_FALSE(okno.Btn_D_CA->isEnabled()); // the window's own states are left alone
}

// Po Krocích and every ">>" through the real buttons: a row each, the cells as the panes write
// the numbers, the final cell highlighted, earlier ones greyed, the queue as the middle pane
// lists it, the pseudocode's phase; the last ">>" ends "Zpět o krok"; Nový and an editing command
// empty the table, Celý Algoritmus fills it.
TEST_F(Prubeh, TableFollowsAStepRunRowByRow) {
    Nacti(TriVrcholy);
    OknoPrubehu& prubeh = Tabulka();
    Klikni(okno.Btn_D_PC);
    ASSERT_EQ(prubeh.Tabulka->rowCount(), 1);
    EXPECT_EQ(prubeh.Tabulka->columnCount(), 5);
    EXPECT_EQ(prubeh.Tabulka->horizontalHeaderItem(1)->text(), "0\nA");
    EXPECT_EQ(Radek(prubeh, 0), QStringList({"0: A", "0 / –", "∞", "∞", "0"}));
    EXPECT_FALSE(prubeh.Btn_Zpet->isEnabled());
    EXPECT_TRUE(prubeh.Algoritmus->item(1)->font().bold());  // start
    EXPECT_FALSE(prubeh.Algoritmus->item(4)->font().bold()); // taking the least vertex

    const QStringList radky[] = {
        {"1: A", "0 / –", "2 / 0", "10 / 0", "1, 2"},
        {"2: B", "0 / –", "2 / 0", "5 / 1", "2"},
        {"3: C", "0 / –", "2 / 0", "5 / 1", ""},
    };
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        Klikni(okno.Btn_D_Dalsi);
        ASSERT_EQ(prubeh.Tabulka->rowCount(), k + 1);
        EXPECT_EQ(Radek(prubeh, k), radky[k - 1]);
        QStringList fronta;
        const QStringList memo2 = okno.Memo2->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        for (int i = 0; i < memo2.size(); i += 3) {
            fronta << memo2[i].section(u':', 0, 0);
        }
        EXPECT_EQ(prubeh.Tabulka->item(k, 4)->text(), fronta.join(", "));
        const QColor konecna = prubeh.Tabulka->item(k, k)->background().color();
        for (int s = 1; s < k; ++s) {
            EXPECT_NE(prubeh.Tabulka->item(k, s)->background().color(), konecna) << s;
        }
        EXPECT_TRUE(prubeh.Tabulka->item(k, k)->font().bold());
        EXPECT_EQ(prubeh.Btn_Zpet->isEnabled(), k < 3);
        EXPECT_TRUE(prubeh.Algoritmus->item(4)->font().bold());
        EXPECT_EQ(prubeh.Algoritmus->item(10)->font().bold(), k == 3); // the queue is empty
    }
    EXPECT_EQ(prubeh.Tabulka->item(3, 1)->foreground().color(),
              prubeh.Tabulka->item(3, 2)->foreground().color()); // both final earlier
    EXPECT_NE(prubeh.Tabulka->item(2, 3)->foreground().color(),
              prubeh.Tabulka->item(2, 0)->foreground().color()); // lowered from 10 to 5

    okno.Edit_V->setText("2");
    Klikni(okno.Btn_ZV);
    EXPECT_TRUE(prubeh.Tabulka->isHidden());
    Klikni(okno.Btn_D_CA);
    EXPECT_EQ(prubeh.Tabulka->rowCount(), 3); // C is invalidated: no column, never reached
    EXPECT_EQ(prubeh.Tabulka->columnCount(), 4);
    dialogy.Odpovedi.push_back(false);
    Klikni(okno.Btn_novy);
    EXPECT_TRUE(prubeh.Tabulka->isHidden());
    EXPECT_TRUE(okno.GetZaznam().JePrazdny());
}

TEST_F(Prubeh, TargetSearchFillsTheRowsUpToTheTarget) {
    Nacti(TriVrcholy);
    OknoPrubehu& prubeh = Tabulka();
    okno.Edit_v_Koncovy->setText("1");
    Klikni(okno.Btn_NCK);
    ASSERT_EQ(prubeh.Tabulka->rowCount(), 3);
    EXPECT_EQ(Radek(prubeh, 2), QStringList({"2: B", "0 / –", "2 / 0", "10 / 0", "2"}));
    EXPECT_TRUE(prubeh.Algoritmus->item(10)->font().bold()); // the target is final
}

// A search that finds no path ends in the plain redraw before the notice; the table keeps the
// search's rows and ends in a line that the target was not reached, already while the notice is
// open, when the run's queue is still there as for the command without the table. The panes are
// those of the plain redraw.
TEST_F(Prubeh, TargetSearchWithoutAPathKeepsItsRowsAndSaysSo) {
    Nacti("2 0\r\n100 100\r\nA\r\n200 100\r\nB\r\n");
    const QString seznam = okno.Memo1->toPlainText();
    OknoPrubehu& prubeh = Tabulka();
    okno.Edit_v_Koncovy->setText("1");
    bool frontaPriZprave = false;
    int radkuPriZprave = 0;
    dialogy.PriZprave = [&](const Zprava&) {
        frontaPriZprave = okno.GetGraf()->GetFronta() != nullptr;
        radkuPriZprave = prubeh.Tabulka->rowCount();
    };
    Klikni(okno.Btn_NCK);
    EXPECT_EQ(dialogy.Zpravy, std::vector{Oznameni(QStringLiteral("Cesta neexistuje"))});
    EXPECT_TRUE(frontaPriZprave);
    EXPECT_EQ(okno.GetGraf()->GetFronta(), nullptr);
    EXPECT_EQ(okno.Memo1->toPlainText(), seznam);
    EXPECT_TRUE(okno.Memo2->toPlainText().isEmpty());

    EXPECT_EQ(radkuPriZprave, 3);
    ASSERT_FALSE(prubeh.Tabulka->isHidden());
    ASSERT_EQ(prubeh.Tabulka->rowCount(), 3);
    EXPECT_EQ(Radek(prubeh, 1), QStringList({"1: A", "0 / –", "∞", ""}));
    const QString nedosazen = "Cíl 1 nebyl dosažen: žádná aktivní cesta k němu nevede.";
    EXPECT_EQ(prubeh.Tabulka->item(2, 0)->text(), nedosazen);
    EXPECT_EQ(prubeh.Tabulka->columnSpan(2, 0), prubeh.Tabulka->columnCount());
    EXPECT_TRUE(prubeh.Algoritmus->item(10)->font().bold()); // the queue ran empty
    Klikni(prubeh.Btn_Kopirovat);
    EXPECT_TRUE(QApplication::clipboard()->text().endsWith(nedosazen + "\n"));

    Klikni(okno.Btn_D_CA); // a new run has no such line
    EXPECT_EQ(prubeh.Tabulka->rowCount(), 2);
}

// Vertex C (2) invalidated and its edge to A activated again: the run reaches it, and the table,
// like the surface and the panes, shows it, in a column marked as invalidated, its final cell
// highlighted; the clipboard's heading has the mark too.
TEST_F(Prubeh, AReachedInvalidatedVertexHasAMarkedColumn) {
    Nacti(TriVrcholy);
    okno.Edit_V->setText("2");
    Klikni(okno.Btn_ZV);
    okno.Edit_V1->setText("0");
    okno.Edit_V2->setText("2");
    Klikni(okno.Btn_AH);
    OknoPrubehu& prubeh = Tabulka();
    Klikni(okno.Btn_D_CA);
    EXPECT_TRUE(okno.Memo1->toPlainText().contains("2: C"));
    ASSERT_EQ(prubeh.Tabulka->columnCount(), 5);
    EXPECT_EQ(prubeh.Tabulka->horizontalHeaderItem(3)->text(), "2\nC\n(zneplatněný)");
    ASSERT_EQ(prubeh.Tabulka->rowCount(), 4);
    EXPECT_EQ(Radek(prubeh, 3), QStringList({"3: C", "0 / –", "2 / 0", "10 / 0", ""}));
    EXPECT_TRUE(prubeh.Tabulka->item(3, 3)->font().bold());
    EXPECT_EQ(prubeh.Tabulka->item(3, 3)->background(), prubeh.Tabulka->item(2, 2)->background());
    Klikni(prubeh.Btn_Kopirovat);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        "Krok\t0: A\t1: B\t2: C (zneplatněný)\tFronta\n"));
}

// A name of ten thousand characters in short words, which looks like markup too: its heading
// shows the number and a few cut lines, the whole name as plain text in its tooltip, and the rows
// under it stay in view; the step that names it is cut to one line likewise. A tooltip holds no
// more than a pane's line.
TEST_F(Prubeh, ALongNameShowsAFewLinesAndTheWholeNameAsATooltip) {
    QByteArray nazev = "<b>";
    for (int i = 0; i < 3332; ++i) {
        nazev += "ab ";
    }
    ASSERT_EQ(nazev.size(), 9999);
    Nacti("2 2\r\n100 100\r\n" + nazev + "\r\n200 100\r\n" + QByteArray(30'000, 'x') +
          "\r\n0 1 1\r\n");
    Klikni(okno.Btn_D_CA);
    OknoPrubehu& prubeh = Tabulka();
    const QTableWidgetItem* hlavicka = prubeh.Tabulka->horizontalHeaderItem(1);
    const QStringList radky = hlavicka->text().split(u'\n');
    EXPECT_LE(radky.size(), 5);
    EXPECT_EQ(radky.mid(0, 3), QStringList({"0", "<b>ab", "ab"}));
    EXPECT_TRUE(radky.back().endsWith(u'…'));
    EXPECT_TRUE(hlavicka->toolTip().contains("&lt;b&gt;ab ab ab"));
    EXPECT_EQ(hlavicka->toolTip().count("ab"), 3332);
    const QString xxx = prubeh.Tabulka->horizontalHeaderItem(2)->toolTip();
    EXPECT_EQ(xxx.count(u'x'), static_cast<qsizetype>(Panel::MaxZnakuRadku));
    EXPECT_TRUE(xxx.contains(u'…'));
    const QHeaderView* zahlavi = prubeh.Tabulka->horizontalHeader();
    EXPECT_LE(zahlavi->sizeHint().height(), 8 * zahlavi->fontMetrics().height());
    EXPECT_LE(zahlavi->sectionSize(1), 40 * zahlavi->fontMetrics().averageCharWidth());

    const QTableWidgetItem* krok = prubeh.Tabulka->item(1, 0);
    EXPECT_TRUE(krok->text().startsWith("1: <b>ab ab"));
    EXPECT_TRUE(krok->text().endsWith(u'…'));
    EXPECT_LE(krok->text().size(), 40);
    EXPECT_EQ(krok->toolTip().count("ab"), 3332);
    EXPECT_LE(prubeh.Tabulka->item(2, 0)->text().size(), 40);
}

// Back, then forward again, gives exactly the panes, the drawing, the table and the buttons of the
// plain run, with the run's own start vertex whatever Edit_start holds by then; back to row 0
// disables the command.
TEST_F(Prubeh, BackThenForwardEqualsThePlainRun) {
    Nacti(SestVrcholu);
    OknoPrubehu& prubeh = Tabulka();
    okno.Edit_start->setText("1");
    Klikni(okno.Btn_D_PC);
    std::vector<Stav> stavy{Zachyt()};
    for (int k = 0; k < 4; ++k) {
        Klikni(okno.Btn_D_Dalsi);
        stavy.push_back(Zachyt());
    }
    okno.Edit_start->setText("5");
    Klikni(prubeh.Btn_Zpet);
    EXPECT_TRUE(Zachyt() == stavy[3]);
    Klikni(okno.Btn_D_Dalsi);
    EXPECT_TRUE(Zachyt() == stavy[4]);
    for (int k = 3; k >= 0; --k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(prubeh.Btn_Zpet->isEnabled());
        Klikni(prubeh.Btn_Zpet);
        EXPECT_TRUE(Zachyt() == stavy[static_cast<std::size_t>(k)]);
        EXPECT_EQ(prubeh.Tabulka->rowCount(), k + 1);
    }
    EXPECT_FALSE(prubeh.Btn_Zpet->isEnabled());
    EXPECT_FALSE(okno.Btn_D_CA->isEnabled());
    EXPECT_TRUE(okno.Btn_D_Dalsi->isEnabled());
    EXPECT_TRUE(dialogy.Zpravy.empty());
    while (okno.Btn_D_Dalsi->isEnabled()) {
        Klikni(okno.Btn_D_Dalsi);
    }
    EXPECT_EQ(prubeh.Tabulka->rowCount(), 7);
}

// A star of many vertices: the record keeps a flag, the window one line, and the run is as fast
// as without it.
TEST_F(Prubeh, LargeGraphShowsOneLineInsteadOfTheTable) {
    const int n = 100'000;
    QByteArray obsah = QByteArray::number(n) + " " + QByteArray::number(2 * (n - 1)) + "\r\n";
    for (int i = 0; i < n; ++i) {
        obsah += "10 10\r\nV\r\n";
    }
    for (int i = 1; i < n; ++i) {
        obsah += "0 " + QByteArray::number(i) + " 1\r\n";
    }
    Nacti(obsah);
    OknoPrubehu& prubeh = Tabulka();
    Klikni(okno.Btn_D_CA);
    EXPECT_TRUE(okno.GetZaznam().JePrilisVelky());
    EXPECT_TRUE(okno.GetZaznam().GetRadky().empty());
    EXPECT_TRUE(prubeh.Tabulka->isHidden());
    EXPECT_EQ(prubeh.Poznamka->text(), "Tabulka průběhu se vede jen pro grafy do 60 vrcholů.");
    EXPECT_EQ(prubeh.Poznamka->textFormat(), Qt::PlainText);
}

// A name that looks like markup is shown as it is.
TEST_F(Prubeh, NamesAreShownAsPlainText) {
    Nacti("2 2\r\n50 50\r\n<b>A</b>\r\n150 50\r\n&amp;\r\n0 1 2\r\n");
    OknoPrubehu& prubeh = Tabulka();
    Klikni(okno.Btn_D_CA);
    EXPECT_EQ(prubeh.Tabulka->horizontalHeaderItem(1)->text(), "0\n<b>A</b>");
    EXPECT_EQ(prubeh.Tabulka->item(2, 0)->text(), "2: &amp;");
}

// "Kopírovat" and "Uložit CSV…" give the cells the window shows, one by one.
TEST_F(Prubeh, ClipboardAndCsvHoldTheCellsTheWindowShows) {
    Nacti(TriVrcholy);
    OknoPrubehu& prubeh = Tabulka();
    Klikni(okno.Btn_D_CA);
    Klikni(prubeh.Btn_Kopirovat);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QStringList tsv = data->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(tsv.size(), prubeh.Tabulka->rowCount() + 1);
    EXPECT_EQ(tsv[0], "Krok\t0: A\t1: B\t2: C\tFronta");
    for (int r = 0; r < prubeh.Tabulka->rowCount(); ++r) {
        EXPECT_EQ(tsv[r + 1].split(u'\t'), Radek(prubeh, r)) << r;
    }
    EXPECT_TRUE(data->html().contains("<table"));

    const QString cesta = adresar.filePath("tabulka.csv");
    dialogy.CestyExportu.push_back(cesta);
    Klikni(prubeh.Btn_UlozCsv);
    const QByteArray csv = ObsahSouboru(cesta);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList radky = QString::fromUtf8(csv.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(radky.size(), prubeh.Tabulka->rowCount() + 1);
    for (int r = 0; r < prubeh.Tabulka->rowCount(); ++r) {
        EXPECT_EQ(radky[r + 1].split(u';'), Radek(prubeh, r)) << r;
    }
    EXPECT_EQ(dialogy.Exporty, std::vector<DruhExportu>{DruhExportu::Csv});
}

TEST_F(Prubeh, PictureFilesShowWhatTheSurfaceShows) {
    Nacti(TriVrcholy);
    const QString png = adresar.filePath("graf.png");
    dialogy.CestyExportu.push_back(png);
    Nabidka("Uložit obrázek…");
    QImage obrazek;
    ASSERT_TRUE(obrazek.load(png, "PNG"));
    const QImage zaber = okno.Plocha->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(obrazek.convertToFormat(QImage::Format_RGB32) == zaber);

    const QString svg = adresar.filePath("graf.svg");
    dialogy.CestyExportu.push_back(svg);
    Nabidka("Uložit obrázek…");
    const QByteArray vektory = ObsahSouboru(svg);
    EXPECT_TRUE(QSvgRenderer(vektory).isValid());
    QXmlStreamReader xml(vektory);
    int kruhu = 0;
    QStringList texty;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            kruhu += xml.name() == u"ellipse" || xml.name() == u"circle";
            if (xml.name() == u"text") {
                texty << xml.readElementText();
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(kruhu, 3);
    for (const char* t : {"0", "1", "2", "3", "10"}) {
        EXPECT_TRUE(texty.contains(t)) << t;
    }
}

// The worksheet: two pages, made on a copy, so the window's step run, panes and drawing go on
// untouched.
TEST_F(Prubeh, WorksheetHasTwoPagesAndLeavesTheWindowsRunAlone) {
    Nacti(SestVrcholu);
    Klikni(okno.Btn_D_PC);
    Klikni(okno.Btn_D_Dalsi);
    const Stav pred = Zachyt();
    const QString cesta = adresar.filePath("list.pdf");
    dialogy.CestyExportu.push_back(cesta);
    Nabidka("Pracovní list (PDF)…");
    const QByteArray pdf = ObsahSouboru(cesta);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page(?!s)")), 2);
    EXPECT_TRUE(Zachyt() == pred);
    Klikni(okno.Btn_D_Dalsi);
    EXPECT_EQ(okno.GetZaznam().GetPocetKroku(), 2);
}

// The worksheet reads its start vertex as the run commands do, and refuses a graph the surface
// does not draw; none of these opens the file dialog.
TEST_F(Prubeh, WorksheetReportsABadStartAndATooLargeGraph) {
    Nacti(TriVrcholy);
    okno.Edit_start->setText("x");
    Nabidka("Pracovní list (PDF)…");
    okno.Edit_start->setText("9");
    Nabidka("Pracovní list (PDF)…");
    QByteArray velky = "21 0\r\n";
    for (int i = 0; i < 21; ++i) {
        velky += "10 10\r\nV\r\n";
    }
    Nacti(velky);
    std::erase_if(dialogy.Zpravy, [](const Zprava& z) { return z.Druh == DruhZpravy::Otazka; });
    Nabidka("Pracovní list (PDF)…");
    ASSERT_EQ(dialogy.Zpravy.size(), 3u);
    EXPECT_EQ(dialogy.Zpravy[0], ChybaFormatu("Počáteční Vrchol musí být celé číslo"));
    EXPECT_EQ(dialogy.Zpravy[1], ChybovaZprava("Vrchol 9 neexistuje"));
    EXPECT_EQ(dialogy.Zpravy[2].Druh, DruhZpravy::Oznameni);
    EXPECT_TRUE(dialogy.Zpravy[2].Text.contains("20"));
    EXPECT_TRUE(dialogy.Exporty.empty());
}

// Every export into a folder that does not exist fails with the message and leaves no file.
TEST_F(Prubeh, ExportToAMissingFolderFailsWithTheMessageAndWritesNothing) {
    Nacti(TriVrcholy);
    OknoPrubehu& prubeh = Tabulka();
    Klikni(okno.Btn_D_CA);
    const QString slozka = adresar.filePath("neni");
    const std::pair<QString, std::function<void()>> exporty[] = {
        {"graf.png", [&] { Nabidka("Uložit obrázek…"); }},
        {"graf.svg", [&] { Nabidka("Uložit obrázek…"); }},
        {"list.pdf", [&] { Nabidka("Pracovní list (PDF)…"); }},
        {"tabulka.csv", [&] { Klikni(prubeh.Btn_UlozCsv); }},
    };
    for (const auto& [jmeno, export_] : exporty) {
        SCOPED_TRACE(jmeno.toStdString());
        dialogy.Zpravy.clear();
        const QString cesta = slozka + "/" + jmeno;
        dialogy.CestyExportu.push_back(cesta);
        export_();
        ASSERT_EQ(dialogy.Zpravy.size(), 1u);
        EXPECT_EQ(dialogy.Zpravy[0],
                  ChybovaZprava("Soubor " + cesta + " se nepodařilo uložit: složka neexistuje"));
    }
    EXPECT_FALSE(QDir(slozka).exists());
    EXPECT_EQ(QDir(adresar.path()).entryList(QDir::Files), QStringList({"graf.txt"}));
}

} // namespace
