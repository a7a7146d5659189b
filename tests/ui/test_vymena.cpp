// Graphs in and out of other tools through the window: "Importovat…", "Exportovat…" and
// "Rozmístit graf" in the surface's context menu, files of other tools named from outside, and
// the conversion of the command line.

#include "OknoTest.h"

#include "graph/TabulkaBehu.h"
#include "support/NazevPripadu.h"
#include "ui/Aplikace.h"
#include "ui/OknoPrubehu.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <cmath>

namespace {

// The scripted dialogs with the import's open dialog answered from a queue too.
class DialogyVymeny : public DialogyExportu {
public:
    std::optional<QString> OtevriImport() override {
        ++Importy;
        if (CestyImportu.empty()) {
            ADD_FAILURE() << "an import dialog opened that the test did not expect";
            return std::nullopt;
        }
        const std::optional<QString> cesta = CestyImportu.front();
        CestyImportu.pop_front();
        return cesta;
    }
    std::deque<std::optional<QString>> CestyImportu;
    int Importy = 0;
};

const QString Import = QStringLiteral("Importovat…");
const QString Export = QStringLiteral("Exportovat…");
const QString Rozmistit = QStringLiteral("Rozmístit graf");

class Vymena : public ::testing::Test {
protected:
    Vymena() { okno.show(); }

    static void Klikni(QPushButton* tlacitko) { QTest::mouseClick(tlacitko, Qt::LeftButton); }
    QString Cesta(const QString& jmeno) const { return adresar.filePath(jmeno); }
    static QStringList Radky(const Panel* panel) {
        const QString text = panel->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }
    QString Zapis(const QString& jmeno, const QByteArray& obsah) const {
        return ZapisSoubor(adresar, jmeno, obsah);
    }

    void Nacti(const QString& cesta) {
        dialogy.Soubory.push_back(cesta);
        Klikni(okno.Btn_nacti);
    }
    QByteArray Uloz(const QString& jmeno) {
        dialogy.Soubory.push_back(Cesta(jmeno));
        Klikni(okno.Btn_uloz);
        return ObsahSouboru(Cesta(jmeno));
    }

    // The entry of the surface's context menu for the whole graph, or nullptr when it is not
    // offered; the menu lives as long as the fixture.
    QAction* Polozka(const QString& text) {
        nabidka = okno.NabidkaPlochy(QPoint(5, 5));
        for (QAction* a : nabidka->actions()) {
            if (a->text() == text) {
                return a;
            }
        }
        return nullptr;
    }
    bool Nabizi(const QString& text) { return Polozka(text) != nullptr; }
    bool Povoleno(const QString& text) {
        QAction* a = Polozka(text);
        return a != nullptr && a->isEnabled();
    }
    void Spust(const QString& text) {
        QAction* a = Polozka(text);
        ASSERT_NE(a, nullptr) << text.toStdString();
        ASSERT_TRUE(a->isEnabled()) << text.toStdString();
        a->trigger();
    }

    void Importuj(const QString& cesta) {
        dialogy.CestyImportu.push_back(cesta);
        Spust(Import);
    }
    QByteArray Exportuj(const QString& jmeno) {
        dialogy.CestyExportu.push_back(Cesta(jmeno));
        Spust(Export);
        return ObsahSouboru(Cesta(jmeno));
    }

    // Builds a graph through the editing commands: a new one, then the vertex and edge dialogs.
    void Postav(const std::vector<TextyDialogu>& vrcholy, const std::vector<TextyDialogu>& hrany) {
        Klikni(okno.Btn_novy);
        for (const TextyDialogu& v : vrcholy) {
            dialogy.NoveVrcholy.push_back(v);
            Klikni(okno.Btn_VV);
        }
        for (const TextyDialogu& h : hrany) {
            dialogy.NoveHrany.push_back(h);
            Klikni(okno.Btn_VH);
        }
    }

    QTemporaryDir adresar;
    DialogyVymeny dialogy;
    TDijkstra okno{dialogy};
    std::unique_ptr<QMenu> nabidka;
};

// The lines of a graph file.
QList<QByteArray> RadkySouboru(const QByteArray& obsah) {
    return obsah.split('\n');
}

// Twenty-one vertices in a row, more than the surface draws.
QByteArray VelkyGraf() {
    QByteArray soubor = "21 0\r\n";
    for (int i = 0; i < 21; ++i) {
        soubor += QByteArray::number(20 + 20 * i) + " 100\r\nV" + QByteArray::number(i) + "\r\n";
    }
    return soubor;
}

TEST_F(Vymena, MenuOffersTheExchangeOnceThereIsAGraphWithTheLayoutOnlyWhileItIsEdited) {
    for (const QString& text : {Import, Export, Rozmistit}) {
        EXPECT_FALSE(Nabizi(text)) << text.toStdString();
    }
    Klikni(okno.Btn_novy);
    EXPECT_TRUE(Povoleno(Import));
    EXPECT_TRUE(Povoleno(Export));
    EXPECT_TRUE(Nabizi(Rozmistit));
    EXPECT_FALSE(Povoleno(Rozmistit)); // no vertex to place

    dialogy.Soubory.push_back(Zapis("tri.txt", TriVrcholy));
    Klikni(okno.Btn_nacti);
    EXPECT_TRUE(Povoleno(Rozmistit));
    Klikni(okno.Btn_D_PC);
    EXPECT_FALSE(Povoleno(Rozmistit)); // the step run draws its own state
    EXPECT_TRUE(Povoleno(Import));
    EXPECT_TRUE(Povoleno(Export));
    for (int i = 0; i < 3; ++i) { // to the end of the run
        Klikni(okno.Btn_D_Dalsi);
    }
    EXPECT_TRUE(Povoleno(Rozmistit));

    dialogy.Odpovedi.push_back(false);
    dialogy.Soubory.push_back(Zapis("velky.txt", VelkyGraf()));
    Klikni(okno.Btn_nacti);
    EXPECT_FALSE(Povoleno(Rozmistit)); // not drawn
    EXPECT_TRUE(Povoleno(Export));
}

// Exported and imported again, a graph built by the editing commands, with an invalidated vertex
// and edge, a loop and a parallel edge, is the same graph: its saved file is byte for byte the
// file of the graph it came from. The import opens it as "Nový" does: no path, the buttons of a
// new graph, the panes of a plain redraw.
TEST_F(Vymena, ExportedGraphImportsBackToTheSameGraphWithoutAPath) {
    const QString dvaAPul =
        QStringLiteral("2") + QString::fromStdString(DesetinnyOddelovac()) + "5";
    for (const char* pripona : {"dot", "graphml"}) {
        SCOPED_TRACE(pripona);
        if (!okno.lb_umisteni->text().isEmpty()) {
            dialogy.Odpovedi.push_back(false);
        }
        Postav({{"100", "100", "Praha"}, {"300", "120", "Brno & \"Ostrava\""}, {"200", "300", "Č"}},
               {{"0", "1", dvaAPul},
                {"1", "2", "3"},
                {"2", "0", "10"},
                {"1", "2", "7"},
                {"2", "2", "1"}});
        okno.Edit_V->setText("2");
        Klikni(okno.Btn_ZV);
        okno.Edit_V1->setText("0");
        okno.Edit_V2->setText("1");
        Klikni(okno.Btn_ZH);
        const QByteArray puvodni = Uloz(QStringLiteral("puvodni.txt"));
        const QString soubor = QStringLiteral("graf.") + QString::fromLatin1(pripona);
        ASSERT_FALSE(Exportuj(soubor).isEmpty());

        dialogy.Odpovedi.push_back(false); // the saved graph has a path: the save question
        dialogy.Zpravy.clear();
        Importuj(Cesta(soubor));
        EXPECT_EQ(dialogy.Zpravy, std::vector{Otazka(QStringLiteral("Chcete uložit změny?"))});
        EXPECT_TRUE(okno.lb_umisteni->text().isEmpty());
        EXPECT_FALSE(okno.Btn_konecSU->isEnabled());
        EXPECT_TRUE(okno.Btn_VV->isEnabled());
        EXPECT_FALSE(okno.Btn_D_Dalsi->isEnabled());
        EXPECT_EQ(Radky(okno.Memo1).mid(0, 3),
                  QStringList({"0 : Praha", "1 : Brno & \"Ostrava\"", "2 : Č"}));
        EXPECT_EQ(okno.GetGraf()->GetCitac(), 3);
        EXPECT_EQ(Uloz(QStringLiteral("zpet.txt")), puvodni);
    }
}

// During a step run too: the run ends as with "Nový", its queue's pane emptied, and the step
// table follows the new graph.
TEST_F(Vymena, ImportNotesAreShownOnceInOneNotice) {
    Nacti(Zapis("tri.txt", TriVrcholy));
    Klikni(okno.Btn_D_PC);
    dialogy.Odpovedi.push_back(false);
    Importuj(Zapis("smer.gv", "digraph { a -> b [weight=2]; b -> c; c -> a; }"));
    ASSERT_EQ(dialogy.Zpravy.size(), 2u);
    const Zprava& poznamky = dialogy.Zpravy[1];
    EXPECT_EQ(poznamky.Druh, DruhZpravy::Oznameni);
    const QStringList radky = poznamky.Text.split(u'\n');
    EXPECT_EQ(radky.size(), 3) << poznamky.Text.toStdString();
    EXPECT_TRUE(poznamky.Text.contains(QStringLiteral("neorientované")));
    EXPECT_TRUE(poznamky.Text.contains(QStringLiteral("2 hrany neměly ohodnocení")));
    EXPECT_TRUE(poznamky.Text.contains(QStringLiteral("rozmístěn")));
    EXPECT_EQ(Radky(okno.Memo1).mid(0, 3), QStringList({"0 : a", "1 : b", "2 : c"}));
    EXPECT_TRUE(okno.Memo2->toPlainText().isEmpty());
    EXPECT_FALSE(okno.Btn_D_Dalsi->isEnabled());
    EXPECT_TRUE(okno.Btn_D_PC->isEnabled());
    Klikni(okno.Btn_D_CA); // the step table records the new graph's runs
    EXPECT_EQ(okno.GetZaznam().GetRadky().size(), 4u);
}

struct SpatnyImport {
    const char* popis;
    const char* soubor;
    QByteArray obsah;
    const char* zminka; // what the message must name
};

void PrintTo(const SpatnyImport& s, std::ostream* out) {
    *out << s.popis;
}

class SpatnyImportTest : public Vymena, public ::testing::WithParamInterface<SpatnyImport> {};

// A file that cannot be imported, chosen in the dialog or named from outside, during a step run:
// one box with the import's message, and the graph, its run, its panes and its path as they
// were.
TEST_P(SpatnyImportTest, GivesOneBoxAndLeavesTheGraphAndItsRun) {
    const QString graf = Zapis("tri.txt", TriVrcholy);
    const QString spatny = GetParam().obsah.isNull() ? Cesta(GetParam().soubor)
                                                     : Zapis(GetParam().soubor, GetParam().obsah);
    for (const bool zvenku : {false, true}) {
        SCOPED_TRACE(zvenku ? "named from outside" : "chosen in the dialog");
        if (okno.GetGraf() != nullptr) {
            dialogy.Odpovedi.push_back(false);
        }
        Nacti(graf);
        Klikni(okno.Btn_D_PC);
        Klikni(okno.Btn_D_Dalsi);
        const THvezda* pred = okno.GetGraf();
        const QString memo1 = okno.Memo1->toPlainText();
        const QString memo2 = okno.Memo2->toPlainText();
        const QImage plocha = okno.Plocha->GetObraz();
        dialogy.Zpravy.clear();
        dialogy.Odpovedi.push_back(false);
        if (zvenku) {
            okno.Otevri(spatny);
        } else {
            Importuj(spatny);
        }
        ASSERT_EQ(dialogy.Zpravy.size(), 2u);
        EXPECT_EQ(dialogy.Zpravy[0], Otazka(QStringLiteral("Chcete uložit změny?")));
        EXPECT_EQ(dialogy.Zpravy[1].Druh, DruhZpravy::ChybaNacitani);
        EXPECT_EQ(dialogy.Zpravy[1].Titulek, "Chyba");
        EXPECT_TRUE(dialogy.Zpravy[1].Text.contains(QString::fromUtf8(GetParam().zminka)))
            << dialogy.Zpravy[1].Text.toStdString();
        EXPECT_EQ(okno.GetGraf(), pred);
        EXPECT_EQ(okno.lb_umisteni->text(), graf);
        EXPECT_TRUE(okno.Btn_D_Dalsi->isEnabled());
        EXPECT_EQ(okno.Memo1->toPlainText(), memo1);
        EXPECT_EQ(okno.Memo2->toPlainText(), memo2);
        EXPECT_EQ(okno.Plocha->GetObraz(), plocha);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Soubory, SpatnyImportTest,
    ::testing::Values(
        SpatnyImport{"a DOT syntax error", "chyba.dot", "graph {\n  a -- b;\n  b -- ;\n}\n",
                     "na řádku 3"},
        SpatnyImport{"a name the graph file cannot store", "jmena.graphml",
                     "<?xml version=\"1.0\"?>\n<graphml>\n<key id=\"l\" for=\"node\" "
                     "attr.name=\"label\" attr.type=\"string\"/>\n<graph>\n<node id=\"a\"><data "
                     "key=\"l\">北京</data></node>\n</graph>\n</graphml>\n",
                     "Windows-1250"},
        SpatnyImport{"a GML list left open", "otevreny.gml", "graph [\n node [ id 0 ]\n", "GML"},
        SpatnyImport{"a file that does not exist", "chybi.dot", QByteArray(), "neexistuje"}),
    [](const ::testing::TestParamInfo<SpatnyImport>& info) {
        return NazevPripadu(info.param.popis);
    });

// Ctrl+I imports before there is a graph, when the menu does not offer it, and from the table
// window as from the main window.
TEST_F(Vymena, CtrlIImportsWithoutAGraphAndFromTheTableWindow) {
    const QString gml = Zapis("dva.gml", "graph [ node [ id 0 label \"A\" ] node [ id 1 label "
                                         "\"B\" ] edge [ source 0 target 1 weight 4 ] ]");
    const QString dot = Zapis("tri.dot", "graph { a -- b [weight=2]; b -- c [weight=1]; }");
    ASSERT_FALSE(Nabizi(Import));
    okno.PrubehVypoctuClick();
    OknoPrubehu* prubeh = okno.GetPrubeh();
    for (QWidget* kde : {static_cast<QWidget*>(&okno), static_cast<QWidget*>(prubeh)}) {
        const bool hlavni = kde == &okno;
        SCOPED_TRACE(hlavni ? "main window" : "table window");
        kde->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([kde] { return QApplication::activeWindow() == kde; }));
        dialogy.CestyImportu.push_back(hlavni ? gml : dot);
        QTest::keyClick(hlavni ? static_cast<QWidget*>(okno.Edit_start) : kde, Qt::Key_I,
                        Qt::ControlModifier);
        EXPECT_EQ(dialogy.Importy, hlavni ? 1 : 2);
        EXPECT_EQ(Radky(okno.Memo1).mid(0, hlavni ? 2 : 3),
                  hlavni ? QStringList({"0 : A", "1 : B"})
                         : QStringList({"0 : a", "1 : b", "2 : c"}));
        EXPECT_TRUE(okno.lb_umisteni->text().isEmpty());
    }
}

TEST_F(Vymena, CancelledImportChangesNothingButTheSaveQuestionHasSaved) {
    const QString graf = Zapis("tri.txt", TriVrcholy);
    Nacti(graf);
    const QByteArray ulozeno = ObsahSouboru(graf);
    const QString memo1 = okno.Memo1->toPlainText();
    dialogy.Odpovedi.push_back(true);
    dialogy.CestyImportu.push_back(std::nullopt);
    Spust(Import);
    EXPECT_EQ(dialogy.Importy, 1);
    EXPECT_NE(ObsahSouboru(graf), ulozeno); // written again by the writer, as "Načti" does
    EXPECT_EQ(okno.lb_umisteni->text(), graf);
    EXPECT_EQ(okno.Memo1->toPlainText(), memo1);
}

// A file of another tool named on the command line or dropped on the window is imported by its
// name; the program's own file still loads as "Načti" loads it.
TEST_F(Vymena, FileFromOutsideIsImportedByItsName) {
    const QString gml = Zapis("tri.GML", "graph [ node [ id 0 label \"A\" ] node [ id 1 label "
                                         "\"B\" ] edge [ source 0 target 1 weight 4 ] ]");
    const QString puvodni = QDir::currentPath();
    QDir::setCurrent(adresar.path());
    okno.Otevri(QStringLiteral("tri.GML")); // relative, as typed on a command line
    QDir::setCurrent(puvodni);
    EXPECT_EQ(dialogy.Otevreni, 0);
    EXPECT_EQ(Radky(okno.Memo1), QStringList({"0 : A", "1 : B"}));
    EXPECT_TRUE(okno.lb_umisteni->text().isEmpty());
    ASSERT_EQ(dialogy.Zpravy.size(), 1u); // the layout's note
    EXPECT_EQ(dialogy.Zpravy[0].Druh, DruhZpravy::Oznameni);

    const QString graphml = Zapis("dva.graphml", "<?xml version=\"1.0\"?><graphml><graph>"
                                                 "<node id=\"x\"/><node id=\"y\"/>"
                                                 "<edge source=\"x\" target=\"y\"/>"
                                                 "</graph></graphml>");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(graphml)});
    QDragEnterEvent vstup(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&okno, &vstup);
    QDropEvent pusteni(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&okno, &pusteni);
    QCoreApplication::processEvents();
    EXPECT_TRUE(vstup.isAccepted() && pusteni.isAccepted());
    EXPECT_EQ(Radky(okno.Memo1), QStringList({"0 : x", "1 : y"}));

    const QString txt = Zapis("tri.txt", TriVrcholy);
    okno.Otevri(txt);
    EXPECT_EQ(okno.lb_umisteni->text(), txt);
}

// The layout of a graph whose vertices all stand on one spot: the circles apart and on the
// surface, the edges between them untouched; the saved file differs in the coordinates only.
// The path and the phase stay; the drawing is the plain one, as after a vertex is moved.
TEST_F(Vymena, LayoutChangesOnlyTheCoordinates) {
    QByteArray hromada = "6 14\r\n";
    for (const char* nazev : {"A", "B", "C", "D", "E", "F"}) {
        hromada += QByteArray("200 200\r\n") + nazev + "\r\n";
    }
    hromada += "0 1 2\r\n1 2 3\r\n2 3 1\r\n3 4 5\r\n4 5 1\r\n5 0 2\r\n0 3 7\r\n";
    const QString cesta = Zapis("hromada.txt", hromada);
    Nacti(cesta);
    Klikni(okno.Btn_D_CA);
    const QList<QByteArray> pred = RadkySouboru(Uloz(QStringLiteral("pred.txt")));
    dialogy.Zpravy.clear();
    Spust(Rozmistit);
    EXPECT_TRUE(dialogy.Zpravy.empty());
    const QList<QByteArray> po = RadkySouboru(Uloz(QStringLiteral("po.txt")));
    ASSERT_EQ(po.size(), pred.size());
    for (qsizetype i = 0; i < po.size(); ++i) {
        const bool souradnice = i >= 1 && i <= 11 && i % 2 == 1;
        if (!souradnice) {
            EXPECT_EQ(po[i], pred[i]) << "line " << i + 1;
        }
    }
    std::vector<std::pair<int, int>> stredy;
    okno.GetGraf()->ProKazdyVrchol([&](const Vrcholy& v) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        v.GetSouradnice(x, y);
        EXPECT_TRUE(x >= 15 && x < QtPlocha::Sirka - 15 && y >= 15 && y < QtPlocha::Vyska - 15)
            << x << " " << y;
        stredy.emplace_back(x, y);
    });
    for (std::size_t i = 0; i < stredy.size(); ++i) {
        for (std::size_t j = i + 1; j < stredy.size(); ++j) {
            EXPECT_GT(
                std::hypot(stredy[i].first - stredy[j].first, stredy[i].second - stredy[j].second),
                2 * 12 + 6)
                << i << " " << j;
        }
    }
    EXPECT_EQ(okno.lb_umisteni->text(), Cesta("po.txt"));
    EXPECT_TRUE(okno.Btn_VV->isEnabled());
    EXPECT_TRUE(okno.GetZaznam().JePrazdny());
    EXPECT_TRUE(Radky(okno.Memo1).contains("0 : A"));
}

// The four formats of "Exportovat…", each by its suffix, written through the safe writer: the
// DOT and GraphML of the graph, the TikZ picture of what the surface shows (the hidden layers
// left out), the step table so far as a tabular.
TEST_F(Vymena, ExportWritesTheFormatItsSuffixNames) {
    Nacti(Zapis("tri.txt", TriVrcholy));
    Klikni(okno.Btn_D_PC);
    Klikni(okno.Btn_D_Dalsi);
    Zapis("graf.dot", "starý obsah");
    EXPECT_TRUE(Exportuj(QStringLiteral("graf.dot")).startsWith("graph {\n"));
    EXPECT_TRUE(Exportuj(QStringLiteral("graf.GraphML")).contains("<graphml"));
    const QByteArray tikz = Exportuj(QStringLiteral("graf.tikz"));
    EXPECT_TRUE(tikz.startsWith("\\begin{tikzpicture}")) << tikz.left(40).toStdString();
    EXPECT_TRUE(tikz.contains("limetova")); // the vertex of the latest step
    EXPECT_TRUE(tikz.contains("circle[radius=12]"));
    const QByteArray tabulka = Exportuj(QStringLiteral("beh.tex"));
    EXPECT_TRUE(tabulka.startsWith("\\begin{tabular}"));
    EXPECT_TRUE(tabulka.contains("$\\infty$"));
    EXPECT_EQ(tabulka.count("\\\\\n"), 3); // the headings and the rows of the start and a step
    EXPECT_TRUE(dialogy.Zpravy.empty());

    // After the whole run the picture holds each distance once, none of the start's "X".
    Klikni(okno.Btn_D_Dalsi);
    Klikni(okno.Btn_D_Dalsi);
    EXPECT_FALSE(Exportuj(QStringLiteral("konec.tikz")).contains("{X}"));
}

// What cannot be exported says why in a notice and writes nothing, leaving an earlier file; a
// file that cannot be written ends in the error box that names it.
TEST_F(Vymena, ExportThatCannotBeMadeOrWrittenLeavesTheEarlierFile) {
    Nacti(Zapis("tri.txt", TriVrcholy));
    const QString tex = Zapis("beh.tex", "drive");
    EXPECT_EQ(Exportuj(QStringLiteral("beh.tex")), "drive");
    ASSERT_EQ(dialogy.Zpravy.size(), 1u);
    EXPECT_EQ(dialogy.Zpravy[0].Druh, DruhZpravy::Oznameni);
    EXPECT_TRUE(dialogy.Zpravy[0].Text.startsWith(QStringLiteral("Tabulka průběhu se vyplní")));

    dialogy.Zpravy.clear();
    dialogy.CestyExportu.push_back(Cesta("chybi/graf.dot"));
    Spust(Export);
    EXPECT_EQ(dialogy.Zpravy,
              std::vector{
                  ChybovaZprava(QStringLiteral("Soubor %1 se nepodařilo uložit: složka neexistuje")
                                    .arg(Cesta("chybi/graf.dot")))});

    dialogy.Odpovedi.push_back(false);
    Nacti(Zapis("velky.txt", VelkyGraf()));
    dialogy.Zpravy.clear();
    EXPECT_TRUE(Exportuj(QStringLiteral("velky.tikz")).isNull());
    ASSERT_EQ(dialogy.Zpravy.size(), 1u);
    EXPECT_TRUE(dialogy.Zpravy[0].Text.contains(QStringLiteral("nejvýše 20 vrcholů")));
    EXPECT_TRUE(Exportuj(QStringLiteral("velky.dot")).startsWith("graph {"));
}

// The real import dialog offers the formats the import reads and gives the file chosen.
TEST(DialogImportu, OffersTheFormatsAndGivesTheChosenFile) {
    QTemporaryDir adresar;
    const QString soubor = ZapisSoubor(adresar, QStringLiteral("graf.gv"), "graph { a -- b }");
    QWidget okno;
    QtDialogy dialogy;
    dialogy.Pripoj(&okno, nullptr, nullptr);
    const Pojistka pojistka;
    QStringList filtry;
    PriDialogu<QFileDialog>([&](QFileDialog* dialog) {
        filtry = dialog->nameFilters();
        auto* jmeno = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(jmeno, nullptr);
        jmeno->setText(soubor);
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(dialogy.OtevriImport(), soubor);
    ASSERT_FALSE(filtry.isEmpty());
    for (const char* pripona : {"*.dot", "*.gv", "*.graphml", "*.gml"}) {
        EXPECT_TRUE(filtry.constFirst().contains(QString::fromLatin1(pripona))) << pripona;
    }
}

// ---- The command line

} // namespace

void PrintTo(const Prevod& p, std::ostream* out) {
    *out << "{format " << static_cast<int>(p.Format) << ", \"" << p.Vstup.toStdString()
         << "\" -> \"" << p.Vystup.toStdString() << "\", start "
         << (p.Start ? std::to_string(*p.Start) : "none") << "}";
}

void PrintTo(const VysledekPrevodu& v, std::ostream* out) {
    *out << "{exit code " << v.Kod << ", \"" << v.Zpravy.join(u'|').toStdString() << "\"}";
}

namespace {

struct RadkaPrevodu {
    const char* popis;
    QStringList argumenty;
    std::optional<Prevod> prevod; // nothing: the command line is refused
};

void PrintTo(const RadkaPrevodu& r, std::ostream* out) {
    *out << r.argumenty.join(u' ').toStdString();
}

class RadkaPrevoduTest : public ::testing::TestWithParam<RadkaPrevodu> {};

TEST_P(RadkaPrevoduTest, AsksForAConversionOrIsRefused) {
    const Volby volby = CtiVolby(QStringList{QStringLiteral("Dijkstra")} + GetParam().argumenty);
    EXPECT_EQ(volby.Export, GetParam().prevod);
    EXPECT_EQ(volby.Chyba.isEmpty(), GetParam().prevod.has_value()) << volby.Chyba.toStdString();
    EXPECT_EQ(volby.Soubor, std::nullopt);
    // Before the window the same, Qt's own options known.
    const QString chyba =
        ChybaPredOknem(QStringList{QStringLiteral("Dijkstra"), QStringLiteral("-platform"),
                                   QStringLiteral("xcb")} +
                       GetParam().argumenty);
    EXPECT_EQ(chyba.isEmpty(), GetParam().prevod.has_value()) << chyba.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Argumenty, RadkaPrevoduTest,
    ::testing::Values(
        RadkaPrevodu{"dot",
                     {"--export", "dot", "a.txt", "-o", "b.dot"},
                     Prevod{FormatPrevodu::Dot, "a.txt", "b.dot", std::nullopt}},
        RadkaPrevodu{"output first",
                     {"--output=b.gml.tikz", "a.gml", "--export", "tikz"},
                     Prevod{FormatPrevodu::Tikz, "a.gml", "b.gml.tikz", std::nullopt}},
        RadkaPrevodu{"svg from a start",
                     {"--export", "svg", "--start", "3", "a.dot", "-o", "b.svg"},
                     Prevod{FormatPrevodu::Svg, "a.dot", "b.svg", 3}},
        RadkaPrevodu{"csv from vertex 0 by default",
                     {"--export", "csv", "a.txt", "-o", "b.csv"},
                     Prevod{FormatPrevodu::Csv, "a.txt", "b.csv", 0}},
        RadkaPrevodu{"pdf from a start",
                     {"--export", "pdf", "--start", "-2", "a", "-o", "b"},
                     Prevod{FormatPrevodu::Pdf, "a", "b", -2}},
        RadkaPrevodu{"no output", {"--export", "dot", "a.txt"}, std::nullopt},
        RadkaPrevodu{"empty output", {"--export", "dot", "a.txt", "-o", ""}, std::nullopt},
        RadkaPrevodu{"no input", {"--export", "dot", "-o", "b.dot"}, std::nullopt},
        RadkaPrevodu{"two inputs", {"--export", "dot", "a.txt", "c.txt", "-o", "b"}, std::nullopt},
        RadkaPrevodu{"unknown format", {"--export", "png", "a.txt", "-o", "b"}, std::nullopt},
        RadkaPrevodu{"format in capitals",
                     {"--export", "GraphML", "a.txt", "-o", "b"},
                     Prevod{FormatPrevodu::GraphMl, "a.txt", "b", std::nullopt}},
        RadkaPrevodu{"start without export", {"--start", "1", "a.txt"}, std::nullopt},
        RadkaPrevodu{"output without export", {"a.txt", "-o", "b.dot"}, std::nullopt},
        RadkaPrevodu{
            "start for dot", {"--export", "dot", "--start", "1", "a", "-o", "b"}, std::nullopt},
        RadkaPrevodu{"start not a whole number",
                     {"--export", "csv", "--start", "1.5", "a", "-o", "b"},
                     std::nullopt}),
    [](const ::testing::TestParamInfo<RadkaPrevodu>& info) {
        return NazevPripadu(info.param.popis);
    });

// The command line's table of a run is the one the window records for the same run, with the
// same decimal separator; its DOT opens in the window as the same graph.
TEST_F(Vymena, ConversionGivesWhatTheWindowGives) {
    const QString graf = Zapis("tri.txt", TriVrcholy);
    const VysledekPrevodu csv = Preved({FormatPrevodu::Csv, graf, Cesta("beh.csv"), 2});
    EXPECT_EQ(csv, VysledekPrevodu{});
    Nacti(graf);
    okno.Edit_start->setText("2");
    Klikni(okno.Btn_D_CA);
    EXPECT_EQ(ObsahSouboru(Cesta("beh.csv")).toStdString(),
              TabulkaCsv(TextyTabulky(okno.GetZaznam(), DesetinnyOddelovac())));

    const QByteArray ulozeny = Uloz(QStringLiteral("ulozeny.txt"));
    ASSERT_EQ(Preved({FormatPrevodu::Dot, graf, Cesta("graf.dot"), std::nullopt}).Kod, PrevodHotov);
    dialogy.Odpovedi.push_back(false);
    okno.Otevri(Cesta("graf.dot"));
    EXPECT_EQ(Uloz(QStringLiteral("zpet.txt")), ulozeny);
}

// A conversion that fails leaves an output file written before as it was.
TEST_F(Vymena, FailedConversionLeavesTheEarlierOutput) {
    const QString graf = Zapis("tri.txt", TriVrcholy);
    const QString vystup = Zapis("beh.csv", "drive");
    const VysledekPrevodu vysledek = Preved({FormatPrevodu::Csv, graf, vystup, 7});
    EXPECT_EQ(vysledek.Kod, ChybnyVstup);
    EXPECT_EQ(vysledek.Zpravy, QStringList({"Vrchol 7 neexistuje."}));
    EXPECT_EQ(ObsahSouboru(vystup), "drive");
}

} // namespace
