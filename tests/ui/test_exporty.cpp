// The exports as files: pictures that hold what the surface shows, the suffix that names the
// format, the notice for a graph the surface does not draw, the failure box when memory runs
// short, and the worksheet's pages for handwriting.

#include "OknoTest.h"

#include "graph/Barvy.h"
#include "graph/KresbaPlatna.h"
#include "support/SelhaniAlokace.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"
#include "ui/Obrazky.h"
#include "ui/OknoPrubehu.h"
#include "ui/QtPlatno.h"
#include "ui/QtPlocha.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// n vertices on a circle, each joined to the next, and from eight vertices on every third to the
// one seven further on, with weights that make distances of several digits.
void PostavKruh(
    THvezda& graf, int n, const std::function<std::string(int)>& nazev = [](int i) {
        return "Město " + std::to_string(i);
    }) {
    for (int i = 0; i < n; ++i) {
        const double uhel = 2 * M_PI * i / n;
        graf.PridejVrchol(std::make_unique<Vrcholy>(253 + static_cast<int>(200 * std::cos(uhel)),
                                                    267 + static_cast<int>(220 * std::sin(uhel)),
                                                    nazev(i)));
    }
    for (int i = 0; i < n; ++i) {
        PridejHranu(graf, i, (i + 1) % n, 17 + 13 * i % 41);
        if (i % 3 == 0 && n > 7) {
            PridejHranu(graf, i, (i + 7) % n, 60.5 + i);
        }
    }
}

// That graph as its file holds it.
QByteArray SouborKruhu(int n) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavKruh(graf, n);
    const QTemporaryDir adresar;
    const QString cesta = adresar.filePath(QStringLiteral("kruh.txt"));
    graf.Uloz(cesta.toStdString());
    return ObsahSouboru(cesta);
}

// The text of a PDF's pages od to po through pdftotext; empty where it is not installed.
QString TextPdf(const QByteArray& pdf, int od, int po) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        return {};
    }
    QTemporaryDir adresar;
    QFile soubor(adresar.filePath(QStringLiteral("list.pdf")));
    EXPECT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(pdf);
    soubor.close();
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-f"), QString::number(od), QStringLiteral("-l"),
                           QString::number(po), soubor.fileName(), QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(30000));
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The pages' sizes in points, as the PDF's media boxes give them.
std::vector<QSizeF> StrankyPdf(const QByteArray& pdf) {
    std::vector<QSizeF> stranky;
    const QRegularExpression box(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
    for (const QRegularExpressionMatch& m : box.globalMatch(QString::fromLatin1(pdf))) {
        stranky.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return stranky;
}

class Exporty : public ::testing::Test {
protected:
    Exporty() { okno.show(); }

    static void Klikni(QPushButton* tlacitko) { QTest::mouseClick(tlacitko, Qt::LeftButton); }
    QString Cesta(const QString& jmeno) const { return adresar.filePath(jmeno); }

    void NactiGraf(const QByteArray& obsah) {
        if (okno.GetGraf() != nullptr) {
            dialogy.Odpovedi.push_back(false);
        }
        dialogy.Soubory.push_back(ZapisSoubor(adresar, "graf.txt", obsah));
        Klikni(okno.Btn_nacti);
    }

    // Runs an entry of the surface's context menu.
    void Nabidka(const QString& text) {
        const std::unique_ptr<QMenu> nabidka = okno.NabidkaPlochy(QPoint(5, 5));
        for (QAction* a : nabidka->actions()) {
            if (a->text() == text) {
                ASSERT_TRUE(a->isEnabled());
                a->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }

    // Saves the picture under the path the export dialog gives.
    QByteArray Obrazek(const QString& jmeno) {
        const QString cesta = Cesta(jmeno);
        dialogy.CestyExportu.push_back(cesta);
        Nabidka(QStringLiteral("Uložit obrázek…"));
        return ObsahSouboru(cesta);
    }

    QTemporaryDir adresar;
    DialogyExportu dialogy;
    TDijkstra okno{dialogy};
};

struct ObsahSvg {
    int kruhu = 0;
    QStringList texty;
};

ObsahSvg CtiSvg(const QByteArray& svg) {
    ObsahSvg obsah;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            obsah.kruhu += xml.name() == u"ellipse" || xml.name() == u"circle";
            if (xml.name() == u"text") {
                obsah.texty << xml.readElementText().trimmed();
            }
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return obsah;
}

// After a whole run the surface shows each vertex once, with its final distance: the picture has
// one circle per vertex and no label of the run's start ("X") under the distances.
TEST_F(Exporty, SvgAfterARunHoldsEachVertexOnceWithItsFinalLabel) {
    NactiGraf(SouborKruhu(13));
    Klikni(okno.Btn_D_CA);
    const ObsahSvg svg = CtiSvg(Obrazek("beh.svg"));
    EXPECT_EQ(svg.kruhu, 13);
    EXPECT_FALSE(svg.texty.contains("X"));
    for (int n = 0; n < 13; ++n) {
        // each vertex's number once; the start's label is a 0 too
        EXPECT_EQ(svg.texty.count(QString::number(n)), n == 0 ? 2 : 1) << n;
    }
}

// The worksheet's answer key shows the graph after the run: a text extractor finds no label of
// the run's start in it.
TEST_F(Exporty, WorksheetKeyHoldsNoHiddenLabels) {
    NactiGraf(SouborKruhu(13));
    const QString cesta = Cesta("list.pdf");
    dialogy.CestyExportu.push_back(cesta);
    Nabidka(QStringLiteral("Pracovní list (PDF)…"));
    const QString vse = TextPdf(ObsahSouboru(cesta), 1, 100);
    if (vse.isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    ASSERT_TRUE(vse.contains(QStringLiteral("Řešení")));
    const QString klic = vse.mid(vse.indexOf(QStringLiteral("Řešení")));
    EXPECT_FALSE(klic.contains(QRegularExpression(QStringLiteral("\\bX\\b"))));
}

// The suffix names the format whatever its case; the picture of a graph of more than 20 vertices,
// which the surface does not draw, is refused with a notice before any dialog.
TEST_F(Exporty, SuffixNamesTheFormatAndALargeGraphGetsANotice) {
    NactiGraf(SouborKruhu(6));
    EXPECT_TRUE(Obrazek("maly.PNG").startsWith("\x89PNG"));
    const QByteArray svg = Obrazek("velky.Svg");
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(20).toStdString();

    NactiGraf(SouborKruhu(21));
    dialogy.Zpravy.clear();
    dialogy.Exporty.clear();
    Nabidka(QStringLiteral("Uložit obrázek…"));
    ASSERT_EQ(dialogy.Zpravy.size(), 1u);
    EXPECT_EQ(dialogy.Zpravy[0].Druh, DruhZpravy::Oznameni);
    EXPECT_TRUE(dialogy.Zpravy[0].Text.contains("20"));
    EXPECT_TRUE(dialogy.Exporty.empty());
    EXPECT_EQ(QDir(adresar.path()).entryList(QDir::Files),
              QStringList({"graf.txt", "maly.PNG", "velky.Svg"}));
}

// With allocations from a size on failing, as when memory runs short, each export either writes
// its whole file or ends in its own failure box and writes nothing; none ends in the program-wide
// error report, and the same export works again once memory is back. The sizes are those where
// the export's own making and its bytes fail, not Qt's inside: Qt lets a failure pass through
// without cleaning up.
TEST_F(Exporty, UnderAllocationFailureEveryExportEndsInItsFailureBox) {
    NactiGraf(SouborKruhu(13));
    Klikni(okno.Btn_D_CA);
    okno.PrubehVypoctuClick();
    ASSERT_NE(okno.GetPrubeh(), nullptr);
    const std::unique_ptr<QMenu> nabidka = okno.NabidkaPlochy(QPoint(5, 5));
    const auto polozka = [&](const QString& text) {
        for (QAction* a : nabidka->actions()) {
            if (a->text() == text) {
                return a;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return static_cast<QAction*>(nullptr);
    };
    QAction* obrazek = polozka(QStringLiteral("Uložit obrázek…"));
    QAction* list = polozka(QStringLiteral("Pracovní list (PDF)…"));
    ASSERT_TRUE(obrazek != nullptr && list != nullptr);
    const struct {
        const char* pripona;
        std::function<void()> spust;
        std::vector<std::size_t> meze;
    } exporty[] = {
        {"png", [&] { obrazek->trigger(); }, {1 << 20, 1 << 13}},
        {"svg", [&] { obrazek->trigger(); }, {1 << 20, 1 << 13}},
        {"pdf", [&] { list->trigger(); }, {1 << 20, 1 << 15, 1 << 13}},
        {"csv", [&] { Klikni(okno.GetPrubeh()->Btn_UlozCsv); }, {1 << 20, 1 << 10}},
    };
    std::optional<SelhaniAlokace> selhani;
    dialogy.PriZprave = [&](const Zprava&) { selhani.reset(); };
    for (const auto& e : exporty) {
        int nezdaru = 0;
        for (const std::size_t od : e.meze) {
            SCOPED_TRACE(std::string(e.pripona) + " failing from " + std::to_string(od));
            const QString cesta = Cesta(QStringLiteral("export-%1.%2").arg(od).arg(e.pripona));
            dialogy.Zpravy.clear();
            dialogy.Zpravy.reserve(4); // the recorder itself must not need memory for the box
            dialogy.CestyExportu.push_back(cesta);
            selhani.emplace(od);
            e.spust();
            selhani.reset();
            if (dialogy.Zpravy.empty()) {
                EXPECT_GT(ObsahSouboru(cesta).size(), 100);
                continue;
            }
            ++nezdaru;
            EXPECT_EQ(dialogy.Zpravy,
                      std::vector{ChybovaZprava("Soubor " + cesta +
                                                " se nepodařilo uložit: nedostatek paměti")});
            EXPECT_FALSE(QFileInfo::exists(cesta));
        }
        EXPECT_GT(nezdaru, 0) << e.pripona;
        dialogy.Zpravy.clear();
        const QString znovu = Cesta(QStringLiteral("znovu.%1").arg(e.pripona));
        dialogy.CestyExportu.push_back(znovu);
        e.spust();
        EXPECT_TRUE(dialogy.Zpravy.empty()) << e.pripona;
        EXPECT_GT(ObsahSouboru(znovu).size(), 100) << e.pripona;
    }
}

// A table wider than high lies on landscape pages: for 13 towns, whose table is twice as wide as
// high, every page of the worksheet and of its key.
TEST(PracovniList, PagesLieOnTheirLongSideWhereTheTableIsWiderThanHigh) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavKruh(graf, 13);
    const QByteArray pdf =
        QByteArray::fromStdString(PracovniList(graf, 0, ",", QApplication::font()));
    const std::vector<QSizeF> stranky = StrankyPdf(pdf);
    ASSERT_GE(stranky.size(), 2u);
    for (const QSizeF& s : stranky) {
        EXPECT_GT(s.width(), s.height());
    }
}

// A name of ten thousand characters in short words: its heading takes a few lines and is cut
// with "…", so the page holds a bounded part of it.
TEST(PracovniList, ALongNameIsCutInTheHeadings) {
    std::string dlouhy;
    for (int i = 0; i < 3333; ++i) {
        dlouhy += "ab ";
    }
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavKruh(graf, 5, [&](int i) { return i == 2 ? dlouhy : "V" + std::to_string(i); });
    const RozvrhListu r = RozvrhPracovnihoListu(graf, 2, ",", QApplication::font());
    ASSERT_EQ(r.Hlavicky.size(), 7u);
    const QStringList& hlavicka = r.Hlavicky[3]; // the step column comes first
    EXPECT_EQ(hlavicka.front(), "2");
    EXPECT_EQ(hlavicka.size(), 3);
    EXPECT_TRUE(hlavicka.back().endsWith(QStringLiteral("…")));
    EXPECT_LT(r.SirkySloupcu[3], 30);
    EXPECT_LT(r.SirkySloupcu[0], 34); // "0: ab ab …", the key's step texts
    const QByteArray pdf = QByteArray::fromStdString(
        PracovniList(graf, 2, ",", QApplication::font())); // the start line names it too
    for (const int strana : {1, 2}) {
        SCOPED_TRACE(strana);
        const QString text = TextPdf(pdf, strana, strana);
        if (text.isEmpty()) {
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        }
        EXPECT_LT(text.count(QStringLiteral("ab")), 80);
        EXPECT_TRUE(text.contains(QStringLiteral("…")));
    }
}

// The key's heading marks a vertex the run reaches although it is invalidated, as the table
// window and the clipboard do.
TEST(PracovniList, AReachedInvalidatedVertexHasAMarkedHeading) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavKruh(graf, 5);
    graf.ZneplatniVrchol(2);
    graf.AktivujHranu(1, 2);
    const RozvrhListu r = RozvrhPracovnihoListu(graf, 0, ",", QApplication::font());
    ASSERT_EQ(r.Hlavicky.size(), 7u);
    EXPECT_EQ(r.Hlavicky[3].front(), "2");
    EXPECT_EQ(r.Hlavicky[3].back(), "(zneplatněný)");
    for (const std::size_t s : {1, 2, 4, 5}) {
        EXPECT_FALSE(r.Hlavicky[s].contains("(zneplatněný)")) << s;
    }
}

// The worksheet for 6, 13 and 20 vertices: cells to write in by hand, on landscape pages, every
// vertex column and every row of steps on exactly one page of each part, the step column and the
// heading on every page, the graph beside or above the table on the first page, and nothing
// outside the margins or over anything else. The key repeats the pages.
TEST(PracovniList, PagesHoldCellsToWriteInWithTheGraphBesideOrAboveTheTable) {
    const struct {
        int vrcholu;
        std::size_t nejviceStran;
    } pripady[] = {{6, 1}, {13, 2}, {20, 2}};
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.vrcholu);
        ZaznamOkna okno;
        THvezda graf(okno.vystup);
        PostavKruh(graf, pripad.vrcholu, [](int i) {
            return i % 4 == 1 ? "Hradec Králové " + std::to_string(i)
                              : "Město " + std::to_string(i);
        });
        const QFont pismo = QApplication::font();
        const RozvrhListu r = RozvrhPracovnihoListu(graf, 0, ",", pismo);
        const std::size_t sloupcu = static_cast<std::size_t>(pripad.vrcholu) + 2;
        ASSERT_EQ(r.SirkySloupcu.size(), sloupcu);
        ASSERT_EQ(r.Hlavicky.size(), sloupcu);
        EXPECT_EQ(r.Radku, static_cast<std::size_t>(pripad.vrcholu) + 1);
        EXPECT_TRUE(r.NaSirku);
        EXPECT_EQ(r.Sirka, 297);
        for (const double w : r.SirkySloupcu) {
            EXPECT_GE(w, 12);
        }
        EXPECT_GE(r.VyskaRadku, 8);
        EXPECT_LE(r.VyskaHlavicky, 3 * 8); // at most three lines
        ASSERT_FALSE(r.Stranky.empty());
        EXPECT_LE(r.Stranky.size(), pripad.nejviceStran);

        std::vector<std::vector<std::size_t>> radkuSloupce(sloupcu,
                                                           std::vector<std::size_t>(r.Radku, 0));
        const QRectF tisk(r.Okraj, r.Okraj, r.Sirka - 2 * r.Okraj, r.Vyska - 2 * r.Okraj);
        for (const RozvrhListu::Stranka& strana : r.Stranky) {
            ASSERT_FALSE(strana.Sloupce.empty());
            EXPECT_EQ(strana.Sloupce.front(), 0u);
            double sirka = 0;
            for (const std::size_t s : strana.Sloupce) {
                sirka += r.SirkySloupcu[s];
                for (std::size_t k = strana.RadekOd; k < strana.RadekDo; ++k) {
                    ++radkuSloupce[s][k];
                }
            }
            EXPECT_NEAR(strana.Tabulka.width(), sirka, 1e-6);
            EXPECT_NEAR(strana.Tabulka.height(),
                        r.VyskaHlavicky + r.VyskaRadku * (strana.RadekDo - strana.RadekOd), 1e-6);
            const QRectF bloky[] = {strana.Tabulka, strana.Graf, strana.Text};
            for (const QRectF& a : bloky) {
                if (a.isEmpty()) {
                    continue;
                }
                EXPECT_TRUE(tisk.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(a));
                EXPECT_GE(a.top(), r.Okraj + r.VyskaNadpisu - 1e-6); // below the title
                for (const QRectF& b : bloky) {
                    if (&a != &b && !b.isEmpty()) {
                        EXPECT_FALSE(a.intersects(b));
                    }
                }
            }
        }
        // Each part of the columns begins at the first row; its pages hold each row once, with
        // the step column on all of them.
        const auto casti = std::count_if(r.Stranky.begin(), r.Stranky.end(),
                                         [](const auto& strana) { return strana.RadekOd == 0; });
        for (std::size_t s = 0; s < sloupcu; ++s) {
            for (std::size_t k = 0; k < r.Radku; ++k) {
                EXPECT_EQ(radkuSloupce[s][k], s == 0 ? static_cast<std::size_t>(casti) : 1u)
                    << "column " << s << ", row " << k;
            }
        }
        const RozvrhListu::Stranka& prvni = r.Stranky.front();
        ASSERT_FALSE(prvni.Graf.isEmpty());
        EXPECT_FALSE(prvni.Text.isEmpty());
        EXPECT_TRUE(prvni.Graf.right() <= prvni.Tabulka.left() ||
                    prvni.Graf.bottom() <= prvni.Tabulka.top());
        EXPECT_GE(prvni.Graf.width(), 0.6 * 506 * 25.4 / 96); // readable

        const std::vector<QSizeF> pdf =
            StrankyPdf(QByteArray::fromStdString(PracovniList(graf, 0, ",", pismo)));
        EXPECT_EQ(pdf.size(), 2 * r.Stranky.size());
    }
}

// A column added to the table's model shows in every view of it: the table window, the
// clipboard's text and HTML, the CSV file and the worksheet, after the queue and with the last
// part of a divided table, its texts in the key.
TEST(ModelTabulky, AColumnAddedToTheModelShowsInEveryView) {
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavKruh(graf, 20, [](int i) { return "Velmi dlouhé město " + std::to_string(i); });
    SloupceTabulky sloupce = VychoziSloupce();
    sloupce.push_back({DruhSloupce::Vlastni, {"Ve frontě"}, [](const ZaznamBehu& z, std::size_t k) {
                           return "q" + std::to_string(z.GetRadky()[k].Fronta.size());
                       }});
    ZaznamBehu zaznam;
    graf.SetPozorovatel(&zaznam);
    graf.DijkstraCely(0);
    graf.SetPozorovatel(nullptr);
    const TabulkaBehu tabulka(zaznam, ",", sloupce);
    const int sloupcu = 20 + 3;
    const int radku = static_cast<int>(zaznam.GetRadky().size());
    const auto vRadku = [&](int k) {
        return QStringLiteral("q%1").arg(
            zaznam.GetRadky()[static_cast<std::size_t>(k)].Fronta.size());
    };

    OknoPrubehu prubeh(tabulka);
    ASSERT_EQ(prubeh.Tabulka->columnCount(), sloupcu);
    ASSERT_EQ(prubeh.Tabulka->rowCount(), radku);
    EXPECT_EQ(prubeh.Tabulka->horizontalHeaderItem(sloupcu - 2)->text(), "Fronta");
    EXPECT_EQ(prubeh.Tabulka->horizontalHeaderItem(sloupcu - 1)->text(), "Ve frontě");
    for (int k = 0; k < radku; ++k) {
        EXPECT_EQ(prubeh.Tabulka->item(k, sloupcu - 1)->text(), vRadku(k)) << k;
    }

    prubeh.Kopiruj();
    const QMimeData* schranka = QApplication::clipboard()->mimeData();
    ASSERT_NE(schranka, nullptr);
    const QStringList tsv = schranka->text().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(tsv.size(), radku + 1);
    EXPECT_TRUE(tsv[0].endsWith("\tFronta\tVe frontě"));
    EXPECT_TRUE(schranka->html().contains("<th>Ve frontě</th>"));
    const QStringList csv =
        QString::fromStdString(TabulkaCsv(TextyTabulky(tabulka))).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(csv.size(), radku + 1);
    EXPECT_TRUE(csv[0].endsWith(";Fronta;Ve frontě"));
    for (int k = 0; k < radku; ++k) {
        EXPECT_EQ(tsv[k + 1].split(u'\t').back(), vRadku(k)) << k;
        EXPECT_EQ(csv[k + 1].split(u';').back(), vRadku(k)) << k;
    }

    const RozvrhListu r = RozvrhPracovnihoListu(graf, 0, ",", QApplication::font(), sloupce);
    ASSERT_EQ(r.Hlavicky.size(), static_cast<std::size_t>(sloupcu));
    EXPECT_EQ(r.Hlavicky.back(), QStringList({"Ve frontě"}));
    std::size_t sNovym = 0;
    for (const RozvrhListu::Stranka& strana : r.Stranky) {
        if (!strana.Sloupce.empty() && strana.Sloupce.back() == sloupcu - 1U) {
            ++sNovym;
            EXPECT_EQ(strana.Sloupce[strana.Sloupce.size() - 2], sloupcu - 2U); // the queue
        } else {
            EXPECT_EQ(std::count(strana.Sloupce.begin(), strana.Sloupce.end(), sloupcu - 1U), 0);
        }
    }
    EXPECT_GE(sNovym, 1u);
    const QByteArray pdf =
        QByteArray::fromStdString(PracovniList(graf, 0, ",", QApplication::font(), sloupce));
    const std::size_t stran = r.Stranky.size();
    const QString list = TextPdf(pdf, 1, static_cast<int>(stran));
    if (list.isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    const QString klic = TextPdf(pdf, static_cast<int>(stran) + 1, static_cast<int>(2 * stran));
    EXPECT_TRUE(list.contains("Ve frontě"));
    EXPECT_FALSE(list.contains(vRadku(1)));
    EXPECT_TRUE(klic.contains("Ve frontě"));
    for (int k = 0; k < radku; ++k) {
        EXPECT_TRUE(klic.contains(vRadku(k))) << k;
    }
}

// A vertex just off the surface: its edge is drawn only inside the graph's frame on the page,
// not through the margin and the title.
TEST(PracovniList, TheGraphIsClippedToItsFrame) {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    }
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    graf.PridejVrchol(std::make_unique<Vrcholy>(100, 100, "A"));
    graf.PridejVrchol(std::make_unique<Vrcholy>(300, 300, "B"));
    graf.PridejVrchol(std::make_unique<Vrcholy>(720, 300, "Mimo"));
    PridejHranu(graf, 0, 1, 5);
    PridejHranu(graf, 1, 2, 7);
    const QFont pismo = QApplication::font();
    const RozvrhListu r = RozvrhPracovnihoListu(graf, 0, ",", pismo);
    QTemporaryDir adresar;
    QFile soubor(adresar.filePath(QStringLiteral("list.pdf")));
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.write(QByteArray::fromStdString(PracovniList(graf, 0, ",", pismo)));
    soubor.close();
    const int dpi = 72;
    QProcess obraz;
    obraz.start(pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                           QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                           QStringLiteral("-png"), soubor.fileName(),
                           adresar.filePath(QStringLiteral("strana"))});
    ASSERT_TRUE(obraz.waitForFinished(30000));
    const QStringList png = QDir(adresar.path()).entryList({QStringLiteral("strana*.png")});
    ASSERT_EQ(png.size(), 1);
    const QImage strana(adresar.filePath(png.front()));
    ASSERT_FALSE(strana.isNull());
    const double px = dpi / 25.4;
    const QRectF g = r.Stranky.front().Graf;
    const QRectF ram(g.left() * px - 1, g.top() * px - 1, g.width() * px + 2, g.height() * px + 2);
    int zelenych = 0;
    for (int y = 0; y < strana.height(); ++y) {
        for (int x = 0; x < strana.width(); ++x) {
            const QColor c = strana.pixelColor(x, y);
            if (c.green() > 90 && c.red() < 60 && c.blue() < 60) { // the edges' green
                ++zelenych;
                EXPECT_TRUE(ram.contains(x + 0.5, y + 0.5)) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(zelenych, 0);
}

// The size of the process's address space, in bytes.
rlim_t AdresniProstor() {
    std::ifstream statm("/proc/self/statm");
    rlim_t stranek = 0;
    statm >> stranek;
    return stranek * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Under a real limit of the address space, a little above what the program holds, the worksheet
// is made or fails with bad_alloc, also where the painter of its document fails to end: nothing
// ends the program. Each try runs in a child process, which the limit and the failure then leave
// behind.
TEST(PametListu, UnderAMemoryLimitTheWorksheetFailsWithoutEndingTheProgram) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any such limit leaves";
#endif
    ZaznamOkna okno;
    THvezda graf(okno.vystup);
    PostavKruh(graf, 13);
    const QFont pismo = QApplication::font();
    ASSERT_FALSE(PracovniList(graf, 0, ",", pismo).empty()); // fonts and the PDF engine loaded
    int nezdaru = 0;
    for (int mib = 0; mib <= 40; ++mib) {
        const pid_t dite = fork();
        ASSERT_GE(dite, 0);
        if (dite == 0) {
            const rlim_t mez = AdresniProstor() + static_cast<rlim_t>(mib) * (1 << 20);
            const rlimit omezeni{mez, mez};
            setrlimit(RLIMIT_AS, &omezeni);
            int kod = 2;
            try {
                kod = PracovniList(graf, 0, ",", pismo).empty() ? 2 : 0;
            } catch (const std::bad_alloc&) {
                kod = 1;
            }
            _exit(kod);
        }
        int stav = 0;
        ASSERT_EQ(waitpid(dite, &stav, 0), dite);
        ASSERT_TRUE(WIFEXITED(stav)) << mib << " MiB: signal " << WTERMSIG(stav);
        EXPECT_NE(WEXITSTATUS(stav), 2) << mib << " MiB";
        nezdaru += WEXITSTATUS(stav) == 1;
    }
    EXPECT_GT(nezdaru, 0);
}

// The canvas of the surface on a painter, counting the circles it draws.
class PocitanePlatno : public QtPlatno {
public:
    using QtPlatno::QtPlatno;
    void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override {
        ++Kruhu;
        QtPlatno::Ellipse(x1, y1, x2, y2);
    }
    int Kruhu = 0;
};

// Only what a later call does not paint over is replayed, and it paints exactly the pixels the
// surface shows: after a run, after steps, and for layers that stay partly seen (a thin circle
// over a thick one, a shorter text over a longer one, a line back over a one-pixel line), or lie
// off the surface.
TEST(ViditelnaKresba, PaintsTheSurfacesPixelsWithoutTheLayersBeneath) {
    const auto kruh = [](THvezda& graf) {
        PostavKruh(graf, 13);
        PridejHranu(graf, 2, 3, 5); // beside the older 2-3 edge, its weight over the other
    };
    const struct {
        const char* nazev;
        std::function<void(THvezda&, QtPlocha&)> kresli;
        int kruhuOd;
        int kruhuDo;
    } pripady[] = {
        {"whole run",
         [&](THvezda& graf, QtPlocha&) {
             kruh(graf);
             graf.DijkstraCely(0);
         },
         13, 13},
        {"steps",
         [&](THvezda& graf, QtPlocha&) {
             kruh(graf);
             graf.DijkstraStart(4);
             for (int k = 0; k < 6; ++k) {
                 graf.DijkstraKrok();
             }
             graf.VykresliHranu(2, 3, 3, Barva::Zelena, Barva::Cervena, true);
         },
         13, 26}, // a vertex only queued shows its first outline beside the wider one over it
        {"layers partly seen",
         [](THvezda&, QtPlocha& p) {
             p.Rectangle(0, 0, 506, 535);
             p.SetPenWidth(3);
             p.Ellipse(88, 88, 112, 112);
             p.SetPenWidth(1);
             p.Ellipse(88, 88, 112, 112);
             p.MoveTo(10, 10);
             p.LineTo(200, 10);
             p.MoveTo(10, 10);
             p.LineTo(200, 10);
             p.LineTo(200, 200); // on from where the covered line left the pen
             p.MoveTo(300, 300);
             p.LineTo(400, 350);
             p.LineTo(300, 300);
             p.TextOut(50, 400, "12,5");
             p.TextOut(50, 400, "9");
             p.TextOut(50, 450, "9");
             p.TextOut(50, 450, "12,5");
             p.Ellipse(708, 288, 732, 312); // wholly off the surface
             p.Ellipse(494, 10, 518, 34);   // half on it
             p.MoveTo(300, 300);
             p.LineTo(720, 300);
         },
         3, 3},
    };
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        QtPlocha plocha;
        ZaznamPanelu memo;
        Vystup vystup{plocha, memo, memo};
        THvezda graf(vystup);
        pripad.kresli(graf, plocha);
        const QImage& obraz = plocha.GetObraz();
        ASSERT_FALSE(obraz.isNull());

        QImage znovu(obraz.size(), obraz.format());
        znovu.setDevicePixelRatio(obraz.devicePixelRatio());
        znovu.fill(Qt::white);
        QPainter malir(&znovu);
        PocitanePlatno platno(plocha.font());
        platno.SetZarizeni(&znovu);
        platno.SetMalir(&malir);
        plocha.GetKresba().Viditelna(platno).Prehraj(platno);
        malir.end();
        EXPECT_GE(platno.Kruhu, pripad.kruhuOd);
        EXPECT_LE(platno.Kruhu, pripad.kruhuDo);
        EXPECT_TRUE(znovu == obraz);
    }
}

// The real export dialog: a name with a suffix of another format gets the chosen type's suffix, so
// that a file named .jpg never holds PNG bytes; a name with one of the type's suffixes keeps it.
TEST(DialogExportu, UnknownSuffixGetsTheChosenTypesSuffix) {
    QTemporaryDir adresar;
    QWidget okno;
    QtDialogy dialogy;
    dialogy.Pripoj(&okno, nullptr, nullptr);
    const Pojistka pojistka;
    const struct {
        const char* zadano;
        const char* filtr;
        const char* vysledek;
    } pripady[] = {
        {"obrazek.jpg", "Obrázek SVG (*.svg)", "obrazek.jpg.svg"},
        {"obrazek.jpg", "Obrázek PNG (*.png)", "obrazek.jpg.png"},
        {"obrazek.PNG", "Obrázek SVG (*.svg)", "obrazek.PNG"},
        {"obrazek", "Obrázek SVG (*.svg)", "obrazek.svg"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zadano + std::string(" ") + p.filtr);
        const QString zadano = adresar.filePath(QString::fromUtf8(p.zadano));
        const QString filtr = QString::fromUtf8(p.filtr);
        PriDialogu<QFileDialog>([&](QFileDialog* dialog) {
            dialog->selectNameFilter(filtr);
            if (auto* typ = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
                typ->setCurrentText(filtr); // as a user picks it, with its signals
            }
            auto* jmeno = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(jmeno, nullptr);
            jmeno->setText(zadano);
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<QString> cesta = dialogy.UlozExport(DruhExportu::Obrazek);
        ASSERT_TRUE(cesta.has_value());
        EXPECT_EQ(*cesta, adresar.filePath(QString::fromUtf8(p.vysledek)));
    }
}

} // namespace
