// Editing like an editor, through the real window: every edit taken back and done again, rename
// and reweigh, the recent files across a restart, the recovery copy and its offer at start.

#include "OknoTest.h"

#include "graph/Historie.h"
#include "graph/Soubor.h"
#include "support/StavGrafu.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"
#include "ui/NedavneSoubory.h"
#include "ui/ObnovaGrafu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QUuid>
#include <functional>
#include <memory>
#include <string>

namespace {

// The scripted dialogs, with the rename and reweigh dialogs answered from a queue too.
class DialogyEditoru : public ZaznamDialogu {
public:
    std::optional<QString> NovyNazev(std::int32_t cislo, const QString& nazev) override {
        Otevreno << QStringLiteral("%1 [%2]").arg(cislo).arg(nazev);
        return Odpoved();
    }
    std::optional<QString> NovaVaha(std::int32_t a, std::int32_t b, const QString& vaha) override {
        Otevreno << QStringLiteral("%1-%2 [%3]").arg(a).arg(b).arg(vaha);
        return Odpoved();
    }
    void NastavNedavne(const QStringList& soubory) override { Nedavne = soubory; }

    std::deque<std::optional<QString>> Texty; // what the next rename or reweigh dialogs close with
    QStringList Otevreno; // each rename or reweigh dialog opened, with the text it showed
    QStringList Nedavne;  // the list the file dialogs were given last

private:
    std::optional<QString> Odpoved() {
        if (Texty.empty()) {
            ADD_FAILURE() << "a dialog opened that the test did not expect";
            return std::nullopt;
        }
        const std::optional<QString> text = Texty.front();
        Texty.pop_front();
        return text;
    }
};

// Everything an edit may change that the window shows or saves: the graph as an edit taken back
// must restore it, the pane and the picture.
struct Stav {
    StavHvezdy graf;
    QString memo1;
    QImage obraz;

    bool operator==(const Stav&) const = default;
};

void PrintTo(const Stav& s, std::ostream* out) {
    *out << s.graf << s.memo1.toStdString();
}

Stav StavOkna(const TDijkstra& okno) {
    return {StavGrafu(*okno.GetGraf()), okno.Memo1->toPlainText(), okno.Plocha->GetObraz()};
}

QStringList Radky(const Panel* panel) {
    return panel->toPlainText().split(u'\n');
}

// The text "Ulož" writes for the graph of a file.
QByteArray Ulozeny(const QByteArray& soubor) {
    ZaznamOkna vystup;
    THvezda graf(vystup.vystup);
    NactiText(graf, soubor.toStdString());
    return QByteArray::fromStdString(TextGrafu(graf));
}

// A text with the user's decimal separator in place of the full stop.
QString SOddelovacem(QString text) {
    return text.replace(u'.', QLocale::system().decimalPoint());
}

// The window with the three-vertex graph loaded, A (0) at (100, 100), B (1) at (300, 100), C (2)
// at (200, 300); edges 0-1 (2), 1-2 (3), 0-2 (10). The weight 2 of 0-1 is written from (190, 93).
struct EditorOkna {
    EditorOkna() {
        okno.show();
        Nacti(Zapis("tri.txt", TriVrcholy));
    }

    static void Klikni(QPushButton* tlacitko) { QTest::mouseClick(tlacitko, Qt::LeftButton); }

    QString Zapis(const QString& jmeno, const QByteArray& obsah) const {
        return ZapisSoubor(adresar, jmeno, obsah);
    }
    QString Cesta(const QString& jmeno) const { return adresar.filePath(jmeno); }

    void Nacti(const QString& cesta) {
        if (!okno.lb_umisteni->text().isEmpty()) {
            dialogy.Odpovedi.push_back(false);
        }
        dialogy.Soubory.push_back(cesta);
        Klikni(okno.Btn_nacti);
    }

    // Keys pressed as a user presses them, in the window as the active one; in the start
    // vertex's box unless said otherwise.
    void Stiskni(QKeyCombination klavesy, QWidget* kam = nullptr) {
        okno.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
        kam = kam != nullptr ? kam : okno.Edit_start;
        kam->setFocus();
        QTest::keyClick(kam, klavesy.key(), klavesy.keyboardModifiers());
    }

    // The entry of the surface's context menu at misto (an empty place unless said otherwise)
    // whose text begins with zacatek; the menu is kept until the next one is asked for.
    QAction* Polozka(const QString& zacatek, QPoint misto = {450, 500}) {
        nabidka = okno.NabidkaPlochy(misto);
        for (QAction* akce : nabidka->actions()) {
            if (!akce->isSeparator() && akce->text().startsWith(zacatek)) {
                return akce;
            }
        }
        return nullptr;
    }

    void Tahni(QPoint odkud, QPoint kam, Qt::KeyboardModifiers klavesy) {
        QTest::mousePress(okno.Plocha, Qt::LeftButton, klavesy, odkud);
        QTest::mouseMove(okno.Plocha, (odkud + kam) / 2);
        QTest::mouseMove(okno.Plocha, kam);
        QTest::mouseRelease(okno.Plocha, Qt::LeftButton, klavesy, kam);
    }

    QTemporaryDir adresar;
    DialogyEditoru dialogy;
    TDijkstra okno{dialogy};
    std::unique_ptr<QMenu> nabidka;
};

struct Editor : ::testing::Test, EditorOkna {};

// One edit made through the window, as the user makes it, and the step the history names.
struct Uprava {
    const char* nazev;
    std::function<void(EditorOkna&)> pred; // brings the graph to where the edit can be made
    std::function<void(EditorOkna&)> proved;
    const char* popis;
};

void PrintTo(const Uprava& u, std::ostream* out) {
    *out << u.nazev;
}

void Vrchol(EditorOkna& e, const char* n, QPushButton* TDijkstra::*tlacitko) {
    e.okno.Edit_V->setText(QString::fromUtf8(n));
    EditorOkna::Klikni(e.okno.*tlacitko);
}

void Hrana(EditorOkna& e, const char* v1, const char* v2, QPushButton* TDijkstra::*tlacitko) {
    e.okno.Edit_V1->setText(QString::fromUtf8(v1));
    e.okno.Edit_V2->setText(QString::fromUtf8(v2));
    EditorOkna::Klikni(e.okno.*tlacitko);
}

class KazdaUprava : public Editor, public ::testing::WithParamInterface<Uprava> {};

// Each edit leaves one step, named in the menu: Ctrl+Z and "Zpět" bring back exactly what was
// before it, Ctrl+Shift+Z and Ctrl+Y what was after it, and no box opens on the way.
TEST_P(KazdaUprava, IsOneStepTakenBackAndDoneAgainByShortcutAndMenu) {
    const Uprava& u = GetParam();
    if (u.pred) {
        u.pred(*this);
    }
    const Stav pred = StavOkna(okno);
    u.proved(*this);
    const Stav po = StavOkna(okno);
    ASSERT_NE(po, pred);
    EXPECT_TRUE(okno.GetNeulozeno());
    const QString popis = QString::fromUtf8(u.popis);

    QAction* zpet = Polozka(QStringLiteral("Zpět"));
    ASSERT_NE(zpet, nullptr);
    EXPECT_TRUE(zpet->isEnabled());
    EXPECT_EQ(zpet->text(), QStringLiteral("Zpět: ") + popis);
    Stiskni(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(StavOkna(okno), pred);

    QAction* znovu = Polozka(QStringLiteral("Znovu"));
    ASSERT_NE(znovu, nullptr);
    EXPECT_EQ(znovu->text(), QStringLiteral("Znovu: ") + popis);
    Stiskni(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(StavOkna(okno), po);

    Polozka(QStringLiteral("Zpět"))->trigger();
    EXPECT_EQ(StavOkna(okno), pred);
    Stiskni(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(StavOkna(okno), po);
    EXPECT_TRUE(dialogy.Zpravy.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Upravy, KazdaUprava,
    ::testing::Values(
        Uprava{"VertexInvalidated",
               {},
               [](EditorOkna& e) { Vrchol(e, "2", &TDijkstra::Btn_ZV); },
               "Zneplatni vrchol 2"},
        Uprava{"VertexActivated", [](EditorOkna& e) { Vrchol(e, "2", &TDijkstra::Btn_ZV); },
               [](EditorOkna& e) { Vrchol(e, "2", &TDijkstra::Btn_AV); }, "Aktivuj vrchol 2"},
        Uprava{"VertexRemoved",
               {},
               [](EditorOkna& e) { Vrchol(e, "1", &TDijkstra::Btn_OV); },
               "Odeber vrchol 1"},
        Uprava{"EdgeInvalidated",
               {},
               [](EditorOkna& e) { Hrana(e, "2", "1", &TDijkstra::Btn_ZH); },
               "Zneplatni hranu 1–2"},
        Uprava{"EdgeActivated", [](EditorOkna& e) { Hrana(e, "2", "1", &TDijkstra::Btn_ZH); },
               [](EditorOkna& e) { Hrana(e, "2", "1", &TDijkstra::Btn_AH); }, "Aktivuj hranu 1–2"},
        Uprava{"EdgeRemoved",
               {},
               [](EditorOkna& e) { Hrana(e, "0", "2", &TDijkstra::Btn_OH); },
               "Odeber hranu 0–2"},
        Uprava{"VertexCreated",
               {},
               [](EditorOkna& e) {
                   e.dialogy.NoveVrcholy.push_back(TextyDialogu{"150", "450", "D"});
                   EditorOkna::Klikni(e.okno.Btn_VV);
               },
               "Vytvoř vrchol 3"},
        Uprava{"EdgeCreatedBesideAnother",
               {},
               [](EditorOkna& e) {
                   e.dialogy.NoveHrany.push_back(TextyDialogu{"2", "0", "7"});
                   EditorOkna::Klikni(e.okno.Btn_VH);
               },
               "Vytvoř hranu 0–2"},
        Uprava{"VertexMovedByACtrlDrag",
               {},
               [](EditorOkna& e) {
                   e.Tahni({300, 100}, {350, 200}, Qt::ControlModifier);
               },
               "Přesuň vrchol 1"},
        Uprava{"VertexRenamedFromItsMenu",
               {},
               [](EditorOkna& e) {
                   e.dialogy.Texty.push_back(QStringLiteral("Brno"));
                   e.Polozka(QStringLiteral("Přejmenovat…"), {200, 300})->trigger();
               },
               "Přejmenuj vrchol 2"},
        Uprava{"EdgeReweighedByADoubleClickOnItsWeight",
               {},
               [](EditorOkna& e) {
                   e.dialogy.Texty.push_back(QStringLiteral("4"));
                   QTest::mouseDClick(e.okno.Plocha, Qt::LeftButton, Qt::NoModifier, {191, 95});
               },
               "Změň váhu hrany 0–1"}),
    [](const ::testing::TestParamInfo<Uprava>& info) { return info.param.nazev; });

// A step run is not touched: nothing is offered, the shortcut does nothing, and the run goes on.
// "Nový" and "Načti" start with nothing to take back.
TEST_F(Editor, UndoWaitsWhileARunIsInProgressAndANewGraphHasNothingToTakeBack) {
    Vrchol(*this, "2", &TDijkstra::Btn_ZV);
    Klikni(okno.Btn_D_PC);
    const Stav beh = StavOkna(okno);
    EXPECT_FALSE(Polozka(QStringLiteral("Zpět"))->isEnabled());
    EXPECT_EQ(Polozka(QStringLiteral("Zpět"))->text(), QStringLiteral("Zpět"));
    Stiskni(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(StavOkna(okno), beh);
    EXPECT_TRUE(okno.Btn_D_Dalsi->isEnabled());
    ASSERT_NE(okno.GetGraf()->GetFronta(), nullptr);
    while (okno.Btn_D_Dalsi->isEnabled()) {
        Klikni(okno.Btn_D_Dalsi);
    }
    EXPECT_EQ(Polozka(QStringLiteral("Zpět"))->text(), QStringLiteral("Zpět: Zneplatni vrchol 2"));

    Nacti(Zapis("znovu.txt", TriVrcholy));
    EXPECT_FALSE(Polozka(QStringLiteral("Zpět"))->isEnabled());
    EXPECT_FALSE(okno.GetNeulozeno());
    Vrchol(*this, "2", &TDijkstra::Btn_OV);
    dialogy.Odpovedi.push_back(false);
    Klikni(okno.Btn_novy);
    EXPECT_FALSE(Polozka(QStringLiteral("Zpět"))->isEnabled());
    EXPECT_FALSE(Polozka(QStringLiteral("Znovu"))->isEnabled());
}

// A graph imported from another tool starts with nothing to take back, as a loaded one; its
// layout ("Rozmístit graf") is one step for all its vertices.
TEST_F(Editor, ImportStartsANewHistoryAndALayoutIsOneStep) {
    Vrchol(*this, "2", &TDijkstra::Btn_ZV);
    const QString gml = Zapis("tri.gml", "graph [ node [ id 0 label \"A\" ] node [ id 1 label "
                                         "\"B\" ] node [ id 2 label \"C\" ] edge [ source 0 "
                                         "target 1 weight 4 ] edge [ source 1 target 2 ] ]");
    dialogy.Odpovedi.push_back(false); // the save question of tri.txt
    okno.Otevri(gml);
    ASSERT_EQ(Radky(okno.Memo1), QStringList({"0 : A", "1 : B", "2 : C"}));
    EXPECT_FALSE(Polozka(QStringLiteral("Zpět"))->isEnabled());
    EXPECT_FALSE(okno.GetNeulozeno());

    okno.GetGraf()->ProKazdyVrchol([](Vrcholy& v) { v.SetSouradnice(200, 200); });
    Vrchol(*this, "0", &TDijkstra::Btn_OV); // a step before the layout, so it is not the first
    const Stav pred = StavOkna(okno);
    Polozka(QStringLiteral("Rozmístit graf"))->trigger();
    const Stav po = StavOkna(okno);
    ASSERT_NE(po, pred);
    EXPECT_EQ(Polozka(QStringLiteral("Zpět"))->text(), QStringLiteral("Zpět: Rozmísti vrcholy"));
    Stiskni(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(StavOkna(okno), pred);
    EXPECT_EQ(Polozka(QStringLiteral("Zpět"))->text(), QStringLiteral("Zpět: Odeber vrchol 0"));
    Stiskni(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(StavOkna(okno), po);
}

// In an edit box Ctrl+Z takes back the typing in it first, then the graph's edits.
TEST_F(Editor, CtrlZInAnEditBoxTakesBackItsOwnTypingFirst) {
    Vrchol(*this, "2", &TDijkstra::Btn_OV);
    okno.Edit_V->setFocus();
    okno.Edit_V->end(false);
    QTest::keyClick(okno.Edit_V, Qt::Key_1);
    ASSERT_EQ(okno.Edit_V->text(), "21");
    Stiskni(Qt::CTRL | Qt::Key_Z, okno.Edit_V);
    EXPECT_EQ(okno.Edit_V->text(), "2");
    EXPECT_EQ(okno.GetGraf()->NajdiVrchol(2), nullptr);
    Stiskni(Qt::CTRL | Qt::Key_Z, okno.Edit_V);
    EXPECT_NE(okno.GetGraf()->NajdiVrchol(2), nullptr);
}

const QString NazevNelzeUlozit = QStringLiteral(
    "Název vrcholu nelze uložit do souboru: smí obsahovat jen znaky středoevropské znakové sady "
    "(Windows-1250) a žádné zalomení řádku");

// A rename keeps the vertex's number and its edges; the name follows the vertex dialog's rule and
// its error; a cancelled dialog or the same name changes nothing and records nothing.
TEST_F(Editor, RenameKeepsTheVertexAndTakesTheVertexDialogsRule) {
    const std::vector<Polovina> hrany = Poloviny(*okno.GetGraf(), 2);
    dialogy.Texty.push_back(QStringLiteral("Ostrava"));
    Polozka(QStringLiteral("Přejmenovat…"), {200, 300})->trigger();
    EXPECT_EQ(Radky(okno.Memo1), QStringList({"0 : A", "1 : B", "2 : Ostrava"}));
    EXPECT_EQ(Poloviny(*okno.GetGraf(), 2), hrany);
    EXPECT_TRUE(dialogy.Zpravy.empty());

    const Stav prejmenovany = StavOkna(okno);
    for (const QString& spatny : {QStringLiteral("Řádek\nDruhý"), QStringLiteral("東京")}) {
        dialogy.Texty.push_back(spatny);
        Polozka(QStringLiteral("Přejmenovat…"), {200, 300})->trigger();
        EXPECT_EQ(dialogy.Zpravy.back(), ChybaFormatu(NazevNelzeUlozit));
    }
    dialogy.Texty.push_back(std::nullopt);
    Polozka(QStringLiteral("Přejmenovat…"), {200, 300})->trigger();
    dialogy.Texty.push_back(QStringLiteral("Ostrava"));
    Polozka(QStringLiteral("Přejmenovat…"), {200, 300})->trigger();
    EXPECT_EQ(StavOkna(okno), prejmenovany);
    EXPECT_EQ(dialogy.Zpravy.size(), 2U);
    EXPECT_EQ(Polozka(QStringLiteral("Zpět"))->text(), QStringLiteral("Zpět: Přejmenuj vrchol 2"));

    // A double click on a vertex renames it; the dialog opens with the name as it is.
    dialogy.Texty.push_back(QStringLiteral("Plzeň"));
    QTest::mouseDClick(okno.Plocha, Qt::LeftButton, Qt::NoModifier, {303, 98});
    EXPECT_EQ(Radky(okno.Memo1), QStringList({"0 : A", "1 : Plzeň", "2 : Ostrava"}));
    EXPECT_EQ(dialogy.Otevreno, QStringList({"2 [C]", "2 [Ostrava]", "2 [Ostrava]", "2 [Ostrava]",
                                             "2 [Ostrava]", "1 [B]"}));
    EXPECT_TRUE(dialogy.PredvyplneneVrcholy.empty()); // no vertex dialog
}

// A new weight is read as the edge dialog reads it, with the user's decimal separator; the edge
// keeps its place in both lists. A text that is no real number is refused with a format error;
// the weight offered, confirmed unchanged, changes nothing.
TEST_F(Editor, ReweighReadsTheWeightAsTheEdgeDialogDoesAndKeepsTheEdgesPlaces) {
    const auto poradi = [this](std::int32_t n) {
        std::vector<std::int32_t> cile;
        for (const Polovina& p : Poloviny(*okno.GetGraf(), n)) {
            cile.push_back(p.cil);
        }
        return cile;
    };
    const std::vector<std::int32_t> u1 = poradi(1);
    const std::vector<std::int32_t> u2 = poradi(2);
    dialogy.Texty.push_back(SOddelovacem(QStringLiteral(" 2.5 ")));
    Polozka(QStringLiteral("Změnit váhu…"), {250, 200})->trigger();
    EXPECT_EQ(poradi(1), u1);
    EXPECT_EQ(poradi(2), u2);
    for (const std::int32_t n : {1, 2}) {
        for (const Polovina& p : Poloviny(*okno.GetGraf(), n)) {
            if (p.cil == 3 - n) {
                EXPECT_EQ(p.ohodnoceni, 2.5);
            }
        }
    }
    EXPECT_TRUE(dialogy.Zpravy.empty());

    const Stav zmeneny = StavOkna(okno);
    for (const char* spatna : {"", "abc", "1e400", "2 5"}) {
        dialogy.Texty.push_back(QString::fromUtf8(spatna));
        Polozka(QStringLiteral("Změnit váhu…"), {250, 200})->trigger();
        EXPECT_EQ(dialogy.Zpravy.back(),
                  ChybaFormatu(QStringLiteral("Ohodnocení musí být reálné číslo")))
            << spatna;
    }
    dialogy.Texty.push_back(SOddelovacem(QStringLiteral("2.5")));
    Polozka(QStringLiteral("Změnit váhu…"), {250, 200})->trigger();
    EXPECT_EQ(StavOkna(okno), zmeneny);
    EXPECT_EQ(dialogy.Zpravy.size(), 4U);
    EXPECT_EQ(dialogy.Otevreno.front(), QStringLiteral("1-2 [3]"));
    EXPECT_EQ(dialogy.Otevreno.back(), SOddelovacem(QStringLiteral("1-2 [2.5]")));
    EXPECT_EQ(Polozka(QStringLiteral("Zpět"))->text(), QStringLiteral("Zpět: Změň váhu hrany 1–2"));
}

// The real rename and reweigh dialogs: opened with the text as it is, every text shown as plain
// text, the text typed given back as it was typed, nothing when cancelled.
TEST(SkutecneDialogyUprav, OpenWithTheTextAsItIsAndGiveBackWhatWasTyped) {
    Pojistka pojistka;
    QWidget okno;
    okno.show();
    QtDialogy dialogy;
    dialogy.Pripoj(&okno, nullptr, nullptr);
    struct Videno {
        QString titulek, popisek, text;
        bool prosty = false;
    } videno;
    const auto odpovez = [&videno](const char* text) {
        PriDialogu<QInputDialog>([&videno, text](QInputDialog* dialog) {
            videno = {dialog->windowTitle(), dialog->labelText(), dialog->textValue(), true};
            for (const QLabel* popisek : dialog->findChildren<QLabel*>()) {
                videno.prosty = videno.prosty && popisek->textFormat() == Qt::PlainText;
            }
            if (text == nullptr) {
                dialog->reject();
                return;
            }
            dialog->setTextValue(QString::fromUtf8(text));
            dialog->accept();
        });
    };
    odpovez("<b>Brno</b> ");
    EXPECT_EQ(dialogy.NovyNazev(3, QStringLiteral("<i>C</i>")), QStringLiteral("<b>Brno</b> "));
    EXPECT_EQ(videno.titulek, QStringLiteral("Přejmenovat vrchol"));
    EXPECT_EQ(videno.popisek, QStringLiteral("Nový název vrcholu 3:"));
    EXPECT_EQ(videno.text, QStringLiteral("<i>C</i>"));
    EXPECT_TRUE(videno.prosty);

    odpovez(nullptr);
    EXPECT_EQ(dialogy.NovaVaha(0, 1, QStringLiteral("2")), std::nullopt);
    EXPECT_EQ(videno.titulek, QStringLiteral("Změnit váhu hrany"));
    EXPECT_EQ(videno.popisek, QStringLiteral("Nová váha hrany 0–1:"));
    EXPECT_EQ(videno.text, QStringLiteral("2"));
}

// ---- Recent files

// The graph file dialogs offer the folders of the recent files in their history, newest first.
TEST(SkutecneDialogyUprav, FileDialogsHaveTheRecentFilesFoldersInTheirHistory) {
    Pojistka pojistka;
    QTemporaryDir adresar;
    QDir(adresar.path()).mkpath(QStringLiteral("a"));
    QDir(adresar.path()).mkpath(QStringLiteral("b"));
    const QString a = adresar.filePath(QStringLiteral("a"));
    const QString b = adresar.filePath(QStringLiteral("b"));
    QWidget okno;
    okno.show();
    QtDialogy dialogy;
    dialogy.Pripoj(&okno, nullptr, nullptr);
    dialogy.NastavNedavne({a + "/x.txt", b + "/y.txt", a + "/z.txt"});
    for (const bool otevrit : {true, false}) {
        QStringList historie;
        PriDialogu<QFileDialog>([&historie](QFileDialog* dialog) {
            historie = dialog->history();
            dialog->reject();
        });
        EXPECT_EQ(otevrit ? dialogy.Otevri() : dialogy.Uloz(), std::nullopt);
        EXPECT_EQ(historie.mid(0, 2), QStringList({a, b}));
    }
}

// The paths of the entries of "Nedávné soubory", without their numbers; empty when it is not
// offered.
QStringList NedavnePolozky(EditorOkna& e) {
    QAction* nedavne = e.Polozka(QStringLiteral("Nedávné soubory"));
    QStringList texty;
    if (nedavne != nullptr) {
        for (const QAction* a : nedavne->menu()->actions()) {
            texty << a->text();
        }
    }
    return texty;
}

QAction* NedavnaPolozka(EditorOkna& e, int i) {
    return e.Polozka(QStringLiteral("Nedávné soubory"))->menu()->actions().at(i);
}

QString Cislovany(int i, const QString& cesta) {
    return QStringLiteral("&%1 ").arg(i) + QDir::toNativeSeparators(cesta);
}

// The files opened and saved are offered, newest first, by the next program started with the same
// settings; an entry opens its file as "Načti" does, the save question included. The file
// dialogs get the list for their history.
TEST(Nedavne, AreOfferedAfterARestartAndOpenAsNactiDoes) {
    QTemporaryDir slozka;
    const QString nastaveni = slozka.filePath(QStringLiteral("nastaveni.ini"));
    QString a;
    QString b;
    QString c;
    {
        EditorOkna e; // opens tri.txt, not yet remembered
        QSettings s(nastaveni, QSettings::IniFormat);
        e.okno.PamatujSoubory(&s);
        EXPECT_EQ(e.Polozka(QStringLiteral("Nedávné soubory")), nullptr); // none yet
        a = e.Zapis(QStringLiteral("a.txt"), TriVrcholy);
        b = e.adresar.filePath(QStringLiteral("b.txt"));
        c = e.Zapis(QStringLiteral("c & d.txt"), "0 0\r\n");
        e.Nacti(a);
        e.dialogy.Soubory.push_back(b);
        EditorOkna::Klikni(e.okno.Btn_uloz);
        e.dialogy.Odpovedi.push_back(false);
        e.okno.Otevri(c);
        EXPECT_EQ(e.dialogy.Nedavne, QStringList({c, b, a}));
        e.okno.PamatujSoubory(nullptr);

        QSettings znovu(nastaveni, QSettings::IniFormat);
        EditorOkna restart;
        restart.okno.PamatujSoubory(&znovu);
        EXPECT_EQ(restart.dialogy.Nedavne, QStringList({c, b, a}));
        QString cd = QDir::toNativeSeparators(c);
        cd.replace(u'&', QStringLiteral("&&"));
        EXPECT_EQ(NedavnePolozky(restart),
                  QStringList({QStringLiteral("&1 ") + cd, Cislovany(2, b), Cislovany(3, a)}));

        // The graph shown has a file: the save question comes first.
        restart.dialogy.Odpovedi.push_back(false);
        NedavnaPolozka(restart, 1)->trigger();
        EXPECT_EQ(restart.dialogy.Zpravy,
                  std::vector{Otazka(QStringLiteral("Chcete uložit změny?"))});
        EXPECT_EQ(restart.okno.lb_umisteni->text(), b);
        EXPECT_EQ(Radky(restart.okno.Memo1), QStringList({"0 : A", "1 : B", "2 : C"}));
        EXPECT_EQ(restart.dialogy.Nedavne, QStringList({b, c, a}));
        restart.okno.PamatujSoubory(nullptr);
    }
}

// A file no longer there is offered with a note; chosen, it leaves the list with a notice and the
// graph as it was.
TEST_F(Editor, RecentFileThatIsGoneIsOfferedWithANoteAndDroppedWhenChosen) {
    QSettings s(adresar.filePath(QStringLiteral("nastaveni.ini")), QSettings::IniFormat);
    okno.PamatujSoubory(&s);
    const QString pryc = Zapis(QStringLiteral("pryc.txt"), TriVrcholy);
    const QString zustava = Zapis(QStringLiteral("zustava.txt"), TriVrcholy);
    Nacti(pryc);
    Nacti(zustava);
    ASSERT_TRUE(QFile::remove(pryc));
    EXPECT_EQ(NedavnePolozky(*this),
              QStringList({Cislovany(1, zustava), Cislovany(2, pryc) + " (soubor nenalezen)"}));

    const Stav pred = StavOkna(okno);
    NedavnaPolozka(*this, 1)->trigger();
    EXPECT_EQ(dialogy.Zpravy.back(),
              Oznameni(QStringLiteral("Soubor %1 nebyl nalezen; ze seznamu nedávných souborů "
                                      "byl odebrán.")
                           .arg(QDir::toNativeSeparators(pryc))));
    EXPECT_EQ(StavOkna(okno), pred);
    EXPECT_EQ(okno.lb_umisteni->text(), zustava);
    EXPECT_EQ(NedavnePolozky(*this), QStringList({Cislovany(1, zustava)}));
    okno.PamatujSoubory(nullptr);
}

TEST_F(Editor, RecentFilesKeepTheEightNewestEachOnce) {
    QSettings s(adresar.filePath(QStringLiteral("nastaveni.ini")), QSettings::IniFormat);
    okno.PamatujSoubory(&s);
    QStringList cesty;
    for (int i = 0; i < 10; ++i) {
        cesty.prepend(Zapis(QStringLiteral("g%1.txt").arg(i), TriVrcholy));
        Nacti(cesty.front());
    }
    Nacti(cesty[3]); // again: moves to the top
    QStringList ocekavane = cesty.mid(0, NedavneSoubory::Nejvice);
    ocekavane.move(3, 0);
    EXPECT_EQ(okno.GetNedavne().Seznam(), ocekavane);
    okno.PamatujSoubory(nullptr);
}

// ---- The recovery copy

// A folder of the test's own, made before the window and removed after it.
struct SlozkaKopii {
    QTemporaryDir kopie;
};

// The window with recovery copies in a folder of the test's own.
struct Obnova : SlozkaKopii, Editor {
    Obnova() {
        okno.ChranPredPadem(kopie.path());
        okno.GetObnova()->SetProdleva(0);
    }

    QString Kopie() const { return okno.GetObnova()->GetSoubor(); }
    bool Zapsana() const {
        return QTest::qWaitFor([this] { return QFileInfo::exists(Kopie()); }, 2000);
    }
    // The files in the folder but this session's lock.
    QStringList Soubory() const {
        QStringList soubory = QDir(kopie.path()).entryList(QDir::Files);
        soubory.removeAll(QFileInfo(Kopie()).completeBaseName() + QStringLiteral(".lock"));
        return soubory;
    }

    // A copy as a session that is no longer running leaves it: the graph and its path, no lock.
    QString Opustena(const QByteArray& graf, const QString& cesta) const {
        const QString id = QStringLiteral("relace-") + QUuid::createUuid().toString(QUuid::Id128);
        ZapisSoubor(kopie, id + ".cesta", cesta.toUtf8());
        return ZapisSoubor(kopie, id + ".txt", graf);
    }
};

// Even without delay the copy is written in the event loop, after the click's handler returned:
// the graph as "Ulož" writes it, and beside it the path of its file.
TEST_F(Obnova, CopyIsWrittenAfterTheEditsHandlerReturns) {
    Vrchol(*this, "1", &TDijkstra::Btn_OV);
    EXPECT_FALSE(QFileInfo::exists(Kopie()));
    ASSERT_TRUE(Zapsana());
    EXPECT_EQ(ObsahSouboru(Kopie()).toStdString(), TextGrafu(*okno.GetGraf()));
    QString cesta = Kopie();
    cesta.replace(QStringLiteral(".txt"), QStringLiteral(".cesta"));
    EXPECT_EQ(QString::fromUtf8(ObsahSouboru(cesta)), Cesta(QStringLiteral("tri.txt")));
}

// Nothing unsaved, no copy: after a save, a new graph, a load, "Konec bez uložení" and the end of
// the window. An edit that changed nothing leaves none either.
TEST_F(Obnova, CopyGoesOnceNothingIsUnsaved) {
    Vrchol(*this, "7", &TDijkstra::Btn_ZV); // no vertex 7: the error report, nothing changed
    QTest::qWait(50);
    EXPECT_FALSE(QFileInfo::exists(Kopie()));
    EXPECT_FALSE(okno.GetNeulozeno());

    const std::pair<const char*, std::function<void(Obnova&)>> cesty[] = {
        {"Ulož",
         [](Obnova& o) {
             o.dialogy.Soubory.push_back(o.Cesta(QStringLiteral("ulozeny.txt")));
             Klikni(o.okno.Btn_uloz);
         }},
        {"Nový",
         [](Obnova& o) {
             o.dialogy.Odpovedi.push_back(false);
             Klikni(o.okno.Btn_novy);
             o.Nacti(o.Cesta(QStringLiteral("ulozeny.txt")));
         }},
        {"Načti", [](Obnova& o) { o.Nacti(o.Cesta(QStringLiteral("ulozeny.txt"))); }},
        {"Konec bez uložení", [](Obnova& o) { Klikni(o.okno.Btn_konecBU); }},
    };
    for (const auto& [nazev, jak] : cesty) {
        SCOPED_TRACE(nazev);
        dialogy.NoveVrcholy.push_back(TextyDialogu{"50", "50", "N"});
        Klikni(okno.Btn_VV);
        ASSERT_TRUE(Zapsana());
        jak(*this);
        EXPECT_FALSE(okno.GetNeulozeno());
        EXPECT_FALSE(QFileInfo::exists(Kopie()));
    }
}

TEST(ObnovaOkna, CopyGoesWithTheWindowAndAnotherRunningWindowsIsNotOffered) {
    QTemporaryDir kopie;
    auto prvni = std::make_unique<EditorOkna>();
    prvni->okno.ChranPredPadem(kopie.path());
    prvni->okno.GetObnova()->SetProdleva(0);
    Vrchol(*prvni, "2", &TDijkstra::Btn_OV);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFileInfo::exists(prvni->okno.GetObnova()->GetSoubor()); }));

    EditorOkna druhe;
    druhe.okno.ChranPredPadem(kopie.path());
    EXPECT_FALSE(druhe.okno.NabidniObnovu());
    EXPECT_TRUE(druhe.dialogy.Zpravy.empty());
    Vrchol(druhe, "0", &TDijkstra::Btn_OV);
    druhe.okno.GetObnova()->ZapisHned();
    EXPECT_NE(druhe.okno.GetObnova()->GetSoubor(), prvni->okno.GetObnova()->GetSoubor());
    EXPECT_EQ(QDir(kopie.path()).entryList({"*.txt"}, QDir::Files).size(), 2);

    prvni.reset();
    EXPECT_EQ(QDir(kopie.path()).entryList({"*.txt"}, QDir::Files),
              QStringList({QFileInfo(druhe.okno.GetObnova()->GetSoubor()).fileName()}));
}

// A copy left by a session no longer running is offered with its file and when it was written;
// restored, it is the graph unsaved with its file's path, and this program's copy replaces it.
TEST_F(Obnova, LeftCopyIsOfferedAndRestoredAsAnUnsavedGraphWithItsPath) {
    const QByteArray graf = Ulozeny("2 2\r\n10 20\r\nPraha\r\n30 40\r\nBrno\r\n0 1 5\r\n");
    const QString cesta = Cesta(QStringLiteral("mesta.txt"));
    const QString opustena = Opustena(graf, cesta);
    dialogy.Odpovedi.push_back(false); // the save question of the graph shown
    dialogy.Odpovedi.push_front(true); // the offer
    const QDateTime zapsano = QFileInfo(opustena).lastModified();
    ASSERT_TRUE(okno.NabidniObnovu());

    ASSERT_EQ(dialogy.Zpravy.size(), 2U);
    const Zprava& otazka = dialogy.Zpravy.front();
    EXPECT_EQ(otazka.Druh, DruhZpravy::Otazka);
    EXPECT_EQ(otazka.Titulek, QStringLiteral("Obnovení"));
    EXPECT_EQ(otazka.Text,
              QStringLiteral("Obnovit neuložený graf z %1?\n\nKopie byla zapsána %2.")
                  .arg(QDir::toNativeSeparators(cesta),
                       QLocale(QLocale::Czech).toString(zapsano, "d. M. yyyy H:mm:ss")));
    EXPECT_EQ(dialogy.Zpravy.back(), Otazka(QStringLiteral("Chcete uložit změny?")));
    EXPECT_EQ(TextGrafu(*okno.GetGraf()), graf.toStdString());
    EXPECT_EQ(okno.lb_umisteni->text(), cesta);
    EXPECT_TRUE(okno.Btn_konecSU->isEnabled());
    EXPECT_TRUE(okno.GetNeulozeno());
    EXPECT_FALSE(QFileInfo::exists(opustena));
    EXPECT_EQ(ObsahSouboru(Kopie()), graf);

    // "Konec s uložením" writes where the graph belongs.
    dialogy.Odpovedi.push_back(true);
    Klikni(okno.Btn_konecSU);
    EXPECT_EQ(ObsahSouboru(cesta), graf);
    EXPECT_TRUE(Soubory().filter(QStringLiteral(".txt")).isEmpty());
}

// A program started with a file (a double click in the file manager) after a kill: the file
// opens first, then the copy is offered; restored, it stays, even one without a file, which
// nothing would ask about before it was replaced.
TEST_F(Obnova, AtStartTheFileNamedOpensBeforeTheCopyIsOfferedAndTheCopyRestoredStays) {
    const QByteArray graf = Ulozeny("1 0\r\n5 5\r\nX\r\n");
    const QString opustena = Opustena(graf, QString());
    const QString soubor = Zapis(QStringLiteral("jiny.txt"), TriVrcholy);
    dialogy.Odpovedi = {false, true, false}; // tri.txt's save question, the offer, jiny.txt's
    okno.PoSpusteni(soubor);

    ASSERT_EQ(dialogy.Zpravy.size(), 3U);
    EXPECT_EQ(dialogy.Zpravy[1].Titulek, QStringLiteral("Obnovení"));
    EXPECT_EQ(TextGrafu(*okno.GetGraf()), graf.toStdString());
    EXPECT_TRUE(okno.lb_umisteni->text().isEmpty());
    EXPECT_TRUE(okno.GetNeulozeno());
    EXPECT_FALSE(QFileInfo::exists(opustena));
    EXPECT_EQ(ObsahSouboru(Kopie()), graf);
}

// Declined, a copy is removed and the next is offered; a graph that never had a file says so.
TEST_F(Obnova, DeclinedCopyIsRemovedAndTheNextOffered) {
    const QString bezSouboru = Opustena("1 0\r\n5 5\r\nX\r\n", QString());
    const QString starsi = Opustena(TriVrcholy, Cesta(QStringLiteral("stary.txt")));
    QFile soubor(starsi);
    ASSERT_TRUE(soubor.open(QIODevice::ReadWrite));
    soubor.setFileTime(QFileInfo(bezSouboru).lastModified().addSecs(-60),
                       QFileDevice::FileModificationTime);
    soubor.close();
    dialogy.Odpovedi = {false, false};
    EXPECT_FALSE(okno.NabidniObnovu());
    ASSERT_EQ(dialogy.Zpravy.size(), 2U);
    EXPECT_TRUE(dialogy.Zpravy[0].Text.startsWith(
        QStringLiteral("Obnovit neuložený nový graf (dosud bez souboru)?")));
    EXPECT_TRUE(dialogy.Zpravy[1].Text.contains(QStringLiteral("stary.txt")));
    EXPECT_FALSE(QFileInfo::exists(bezSouboru));
    EXPECT_FALSE(QFileInfo::exists(starsi));
    EXPECT_EQ(okno.lb_umisteni->text(), Cesta(QStringLiteral("tri.txt")));
    EXPECT_TRUE(Soubory().isEmpty()) << Soubory().join(u' ').toStdString(); // paths, locks too
}

} // namespace
