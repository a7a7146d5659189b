// The program on the desktop: files opened from outside, window placement, command line, cursor.

#include "OknoTest.h"

#include "support/NazevPripadu.h"
#include "ui/Aplikace.h"
#include "ui/PusteniSouboru.h"
#include "ui/Zaneprazdneni.h"

#include <QDir>
#include <QDropEvent>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QTranslator>
#include <QUrl>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Files that reach the window from outside: named on the command line, or dropped on it.
class ZVenku : public OknoTest {
protected:
    // Drops data on a control of the window as the window system would, and lets the window
    // take it up. True when the drop was accepted.
    bool Pust(QWidget* kam, const QMimeData& data) {
        const QPointF misto(5, 5);
        QDragEnterEvent vstup(misto.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(kam, &vstup);
        QDropEvent pusteni(misto, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(kam, &pusteni);
        QCoreApplication::processEvents();
        return vstup.isAccepted() && pusteni.isAccepted();
    }

    static std::unique_ptr<QMimeData> Soubory(const QList<QUrl>& adresy) {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(adresy);
        return data;
    }
};

TEST_F(ZVenku, FileOpensAsTheOpenDialogsChoiceWould) {
    const QString cesta = Zapis("tri.txt", TriVrcholy);
    const QString puvodni = QDir::currentPath();
    QDir::setCurrent(adresar.path());
    okno.Otevri(QStringLiteral("tri.txt")); // relative, as typed on a command line
    QDir::setCurrent(puvodni);
    EXPECT_TRUE(dialogy.Zpravy.empty());
    EXPECT_EQ(dialogy.Otevreni, 0);
    EXPECT_EQ(okno.lb_umisteni->text(), cesta);
    EXPECT_EQ(Radky(okno.Memo1), QStringList({"0 : A", "1 : B", "2 : C"}));
    EXPECT_TRUE(okno.Btn_konecSU->isEnabled());
    EXPECT_TRUE(okno.Btn_VV->isEnabled());
}

TEST_F(ZVenku, FileThatCannotBeLoadedGivesTheLoadFailureAndNoGraph) {
    Nacti(Zapis("tri.txt", TriVrcholy));
    dialogy.Odpovedi.push_back(false);
    okno.Otevri(Cesta("chybi.txt"));
    EXPECT_EQ(dialogy.Zpravy,
              (std::vector{Otazka(QStringLiteral("Chcete uložit změny?")), ChybaNacitani()}));
    EXPECT_EQ(okno.GetGraf(), nullptr);
    EXPECT_TRUE(okno.lb_umisteni->text().isEmpty());
    EXPECT_TRUE(okno.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(okno.Btn_uloz->isEnabled());
    EXPECT_FALSE(okno.Btn_VV->isEnabled());
}

TEST_F(ZVenku, DroppedFileLoadsAfterTheSaveQuestion) {
    const QString prvni = Zapis("prvni.txt", TriVrcholy);
    Nacti(prvni);
    const QString druhy = Zapis("druhy.txt", "1 0\r\n5 5\r\nSam\r\n");
    dialogy.Odpovedi.push_back(true);
    EXPECT_TRUE(Pust(&okno, *Soubory({QUrl::fromLocalFile(druhy)})));
    EXPECT_EQ(dialogy.Zpravy, std::vector{Otazka(QStringLiteral("Chcete uložit změny?"))});
    EXPECT_EQ(okno.lb_umisteni->text(), druhy);
    EXPECT_EQ(Radky(okno.Memo1), QStringList({"0 : Sam"}));
}

TEST_F(ZVenku, OnlyTheFirstDroppedItemCountsAndOnlyAsALocalFile) {
    const QString soubor = Zapis("tri.txt", TriVrcholy);
    const QString jiny = Zapis("jiny.txt", "1 0\r\n5 5\r\nSam\r\n");
    QMimeData text;
    text.setText(soubor);
    EXPECT_FALSE(Pust(&okno, text));
    EXPECT_FALSE(Pust(&okno, *Soubory({QUrl(QStringLiteral("https://example.com/tri.txt")),
                                       QUrl::fromLocalFile(soubor)})));
    EXPECT_EQ(okno.GetGraf(), nullptr);

    // Dropped on an edit box, a file opens instead of pasting its name.
    EXPECT_TRUE(
        Pust(okno.Edit_V, *Soubory({QUrl::fromLocalFile(soubor), QUrl::fromLocalFile(jiny)})));
    EXPECT_EQ(okno.lb_umisteni->text(), soubor);
    EXPECT_EQ(okno.Edit_V->text(), "0");
    EXPECT_TRUE(dialogy.Zpravy.empty());
}

struct Misto {
    const char* co;
    QRect dostupne;
    QPoint roh;
};

void PrintTo(const Misto& m, std::ostream* out) {
    *out << m.co;
}

class MistoOknaTest : public ::testing::TestWithParam<Misto> {};

TEST_P(MistoOknaTest, CentresTheWindowButKeepsItsTopLeftOnTheScreen) {
    EXPECT_EQ(MistoOkna(GetParam().dostupne, QSize(1011, 588)), GetParam().roh);
}

INSTANTIATE_TEST_SUITE_P(
    Obrazovky, MistoOknaTest,
    ::testing::Values(Misto{"a screen it fits on", QRect(0, 0, 1920, 1040), QPoint(454, 226)},
                      Misto{"a second screen, right of the first", QRect(1920, 0, 1920, 1080),
                            QPoint(2374, 246)},
                      // 1366 x 768 at 200 %: 683 x 384 logical pixels, less a panel of 14 on top.
                      Misto{"a laptop at 200 %", QRect(0, 14, 683, 370), QPoint(0, 14)},
                      Misto{"too low only", QRect(0, 0, 1280, 500), QPoint(134, 0)},
                      Misto{"too narrow only", QRect(100, 0, 800, 1000), QPoint(100, 206)}),
    [](const ::testing::TestParamInfo<Misto>& info) { return NazevPripadu(info.param.co); });

// The program's own resources: Qt's Czech words and the icon.
class Aplikace : public ::testing::Test {
protected:
    ~Aplikace() override {
        // Leave the other tests Qt's words as they were.
        for (QTranslator* preklad : qApp->findChildren<QTranslator*>()) {
            delete preklad;
        }
        QLocale::setDefault(QLocale::system());
    }
};

TEST_F(Aplikace, QtsOwnButtonsAreCzechWhateverTheLocale) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(MluvCesky(*qApp));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Uložení"),
                    QStringLiteral("Chcete uložit změny?"), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), "Ano");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), "Ne");
}

TEST_F(Aplikace, IconComesInItsSizesFromInsideTheProgram) {
    const QIcon ikona = IkonaAplikace();
    for (const int velikost : {48, 256}) {
        EXPECT_TRUE(ikona.availableSizes().contains(QSize(velikost, velikost))) << velikost;
        EXPECT_EQ(ikona.pixmap(velikost).size(), QSize(velikost, velikost)) << velikost;
    }
}

struct Radka {
    QStringList argumenty;
    std::optional<QString> soubor;
    bool chyba;
};

void PrintTo(const Radka& r, std::ostream* out) {
    *out << r.argumenty.join(u' ').toStdString();
}

// A case's name from its command line without the program: each argument's leading dashes spelt
// out, the arguments joined by underscores; "--", "-mapa.txt" is DashDash_DashMapaTxt.
std::string NazevRadky(const QStringList& argumenty) {
    std::string nazev;
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        QString argument = argumenty[i];
        if (!nazev.empty()) {
            nazev += '_';
        }
        while (argument.startsWith(u'-')) {
            nazev += "Dash";
            argument.remove(0, 1);
        }
        nazev += NazevPripadu(argument.toStdString());
    }
    return nazev.empty() ? "NoArguments" : nazev;
}

std::string NazevPripaduRadky(const ::testing::TestParamInfo<Radka>& info) {
    return NazevRadky(info.param.argumenty);
}

class PrikazovaRadka : public ::testing::TestWithParam<Radka> {};

TEST_P(PrikazovaRadka, NamesAtMostOneFile) {
    const Volby volby = CtiVolby(GetParam().argumenty);
    EXPECT_EQ(volby.Soubor, GetParam().soubor);
    EXPECT_EQ(!volby.Chyba.isEmpty(), GetParam().chyba) << volby.Chyba.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Argumenty, PrikazovaRadka,
    ::testing::Values(Radka{{"Dijkstra"}, std::nullopt, false},
                      Radka{{"Dijkstra", "mapa.txt"}, "mapa.txt", false},
                      Radka{{"Dijkstra", "--", "-mapa.txt"}, "-mapa.txt", false},
                      Radka{{"Dijkstra", "a.txt", "b.txt"}, std::nullopt, true},
                      Radka{{"Dijkstra", "--neznama"}, std::nullopt, true}),
    NazevPripaduRadky);

// Before the window, Qt's own options and their values count as known; what is wrong besides them
// is told then.
class PredOknemChyba : public ::testing::TestWithParam<Radka> {};

TEST_P(PredOknemChyba, IsFoundPastQtsOwnOptions) {
    const QString chyba = ChybaPredOknem(GetParam().argumenty);
    EXPECT_EQ(!chyba.isEmpty(), GetParam().chyba) << chyba.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Argumenty, PredOknemChyba,
    ::testing::Values(
        Radka{{"Dijkstra"}, std::nullopt, false},
        Radka{{"Dijkstra", "-platform", "offscreen", "mapa.txt"}, std::nullopt, false},
        Radka{{"Dijkstra", "-style=fusion", "-reverse", "--", "-a"}, std::nullopt, false},
        Radka{{"Dijkstra", "-visual", "x", "-title", "y", "a.txt"}, std::nullopt, false},
        Radka{{"Dijkstra", "--bogus"}, std::nullopt, true},
        Radka{{"Dijkstra", "-display", ":0", "a.txt", "b.txt"}, std::nullopt, true},
        Radka{{"Dijkstra", "-stylesheet"}, std::nullopt, true}),
    NazevPripaduRadky);

struct Dotaz {
    QStringList argumenty;
    Vypis vypis;
};

void PrintTo(const Dotaz& d, std::ostream* out) {
    *out << d.argumenty.join(u' ').toStdString();
}

class PredOknem : public ::testing::TestWithParam<Dotaz> {};

// Before the window, Qt's own options are still on the command line: they must not read as ours.
TEST_P(PredOknem, PrintsHelpOrVersionOnlyWhenAskedFor) {
    EXPECT_EQ(CoVypsat(GetParam().argumenty), GetParam().vypis);
}

INSTANTIATE_TEST_SUITE_P(
    Argumenty, PredOknem,
    ::testing::Values(Dotaz{{"Dijkstra"}, Vypis::Nic}, Dotaz{{"Dijkstra", "-h"}, Vypis::Napoveda},
                      Dotaz{{"Dijkstra", "--help"}, Vypis::Napoveda},
                      Dotaz{{"Dijkstra", "-v"}, Vypis::Verze},
                      Dotaz{{"Dijkstra", "mapa.txt", "--version"}, Vypis::Verze},
                      Dotaz{{"Dijkstra", "-style", "fusion", "--version"}, Vypis::Verze},
                      Dotaz{{"Dijkstra", "-reverse"}, Vypis::Nic},
                      Dotaz{{"Dijkstra", "-visual", "x", "mapa.txt"}, Vypis::Nic},
                      Dotaz{{"Dijkstra", "-stylesheet", "styl.qss"}, Vypis::Nic},
                      Dotaz{{"Dijkstra", "--", "-v"}, Vypis::Nic}),
    [](const ::testing::TestParamInfo<Dotaz>& info) { return NazevRadky(info.param.argumenty); });

// The busy cursor: on while its object lives, lifted while a box waits for the user, and off
// again however the work ends.
TEST(Zaneprazdneni, ShowsTheBusyCursorOnlyWhileWorkIsGoingOn) {
    auto tvar = [] {
        const QCursor* kurzor = QApplication::overrideCursor();
        return kurzor ? std::optional(kurzor->shape()) : std::nullopt;
    };
    EXPECT_EQ(tvar(), std::nullopt);
    {
        const Zaneprazdneni prace;
        EXPECT_EQ(tvar(), Qt::WaitCursor);
        {
            const Zaneprazdneni vnorena;
            const Zaneprazdneni::Prestavka box;
            EXPECT_EQ(tvar(), std::nullopt);
        }
        EXPECT_EQ(tvar(), Qt::WaitCursor);
    }
    EXPECT_EQ(tvar(), std::nullopt);
    try {
        const Zaneprazdneni prace;
        throw std::runtime_error("selhání");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(tvar(), std::nullopt);
}

class Kurzor : public OknoTest {};

// Long commands, ending well, in a notice, in the error report, in a failed load: every box shows
// the normal pointer, and so does the window afterwards.
TEST_F(Kurzor, IsNormalInEveryBoxAndAfterEveryCommand) {
    dialogy.PriZprave = [](const Zprava& zprava) {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << zprava.Text.toStdString();
    };
    Nacti(Zapis("tri.txt", "3 0\r\n1 1\r\nA\r\n2 2\r\nB\r\n3 3\r\nC\r\n"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Klikni(okno.Btn_D_CA);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Klikni(okno.Btn_NCK); // no edge: "Cesta neexistuje"
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    okno.Edit_start->setText(QStringLiteral("9"));
    Klikni(okno.Btn_D_CA); // the error report
    Klikni(okno.Btn_NCK);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    dialogy.Odpovedi.push_back(false);
    Nacti(Cesta("chybi.txt"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(dialogy.Zpravy.size(), 5u);
}

} // namespace
