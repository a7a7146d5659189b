// The file commands through the window: new, load, save, the save question and both exits.

#include "OknoTest.h"

#include "support/SelhaniAlokace.h"
#include "support/ZaznamPlatna.h"

#include <QDir>

namespace {

// The text of the failure that saving the graph to this path raises.
QString ChybaUlozeni(const QString& cesta) {
    ZaznamOkna vystup;
    THvezda graf(vystup.vystup);
    try {
        graf.Uloz(QFile::encodeName(cesta).toStdString());
    } catch (const ChybaSouboru& chyba) {
        return QString::fromUtf8(chyba.what());
    }
    ADD_FAILURE() << "saving to " << cesta.toStdString() << " did not fail";
    return QString();
}

// The same three vertices with LF line ends: any save rewrites the file with CR LF.
QByteArray SLf() {
    QByteArray obsah = TriVrcholy;
    return obsah.replace("\r\n", "\n");
}

class Soubory : public OknoTest {
protected:
    // The file the graph of this file content is saved as.
    QByteArray Prepsany(const QByteArray& obsah) const {
        ZaznamOkna vystup;
        THvezda graf(vystup.vystup);
        graf.Nacti(QFile::encodeName(Zapis("vzor.txt", obsah)).toStdString());
        graf.Uloz(QFile::encodeName(Cesta("vzor.txt")).toStdString());
        return Obsah(Cesta("vzor.txt"));
    }

    void OverPrazdnouPlochu() const {
        EXPECT_EQ(Bod(0, 0), 0x000000);
        EXPECT_EQ(Bod(505, 534), 0x000000);
        EXPECT_EQ(Bod(1, 1), 0xFFFFFF);
        EXPECT_EQ(Bod(88, 100), 0xFFFFFF); // where vertex A's outline was
    }

    // The state a failed load leaves: no graph, no path, empty panes and surface, and only the
    // buttons that need no graph enabled.
    void OverStavPoNezdaruNacteni() const {
        EXPECT_EQ(okno.GetGraf(), nullptr);
        EXPECT_TRUE(okno.lb_umisteni->text().isEmpty());
        EXPECT_TRUE(okno.Memo1->toPlainText().isEmpty());
        EXPECT_TRUE(okno.Memo2->toPlainText().isEmpty());
        OverPrazdnouPlochu();
        for (QPushButton* b : okno.findChildren<QPushButton*>()) {
            EXPECT_EQ(b->isEnabled(),
                      b == okno.Btn_novy || b == okno.Btn_nacti || b == okno.Btn_konecBU)
                << b->objectName().toStdString();
        }
    }

    const Zprava OtazkaNovy = Otazka(QStringLiteral("Chcete uložit změny?"));
};

TEST_F(Soubory, NewRightAfterStartAsksNothingAndClearsTheSurface) {
    Klikni(okno.Btn_novy);
    EXPECT_TRUE(dialogy.Zpravy.empty());
    ASSERT_NE(okno.GetGraf(), nullptr);
    OverPrazdnouPlochu();
    EXPECT_TRUE(okno.Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(okno.Memo2->toPlainText().isEmpty());
    EXPECT_TRUE(okno.lb_umisteni->text().isEmpty());
    Klikni(okno.Btn_novy); // a graph without a file is discarded without a question
    EXPECT_TRUE(dialogy.Zpravy.empty());
}

TEST_F(Soubory, LoadShowsTheGraphItsVerticesAndItsPath) {
    const QString cesta = Zapis("tri.txt", TriVrcholy);
    Nacti(cesta);
    EXPECT_TRUE(dialogy.Zpravy.empty());
    EXPECT_EQ(okno.lb_umisteni->text(), cesta);
    EXPECT_EQ(Radky(okno.Memo1), QStringList({"0 : A", "1 : B", "2 : C"}));
    EXPECT_EQ(Obrys(0), 0x008000);
    EXPECT_EQ(okno.GetGraf()->GetPocetVrcholu(), 3);
}

TEST_F(Soubory, LoadOfAnEmptyFileGivesAnEmptyGraphWithItsPath) {
    const QString cesta = Zapis("prazdny.txt", "");
    Nacti(cesta);
    EXPECT_TRUE(dialogy.Zpravy.empty());
    ASSERT_NE(okno.GetGraf(), nullptr);
    EXPECT_EQ(okno.GetGraf()->GetPocetVrcholu(), 0);
    EXPECT_EQ(okno.lb_umisteni->text(), cesta);
    EXPECT_TRUE(okno.Btn_konecSU->isEnabled());
}

TEST_F(Soubory, SaveQuestionOfNewWritesTheOldGraphOnlyOnYes) {
    for (const bool ano : {true, false}) {
        SCOPED_TRACE(ano ? "Yes" : "No");
        const QString cesta = Zapis("lf.txt", SLf());
        Nacti(cesta);
        dialogy.Zpravy.clear();
        dialogy.Odpovedi.push_back(ano);
        Klikni(okno.Btn_novy);
        EXPECT_EQ(dialogy.Zpravy, std::vector<Zprava>{OtazkaNovy});
        EXPECT_EQ(Obsah(cesta), ano ? Prepsany(SLf()) : SLf());
        EXPECT_EQ(okno.GetGraf()->GetPocetVrcholu(), 0);
        EXPECT_TRUE(okno.lb_umisteni->text().isEmpty());
    }
}

struct ChybnySoubor {
    const char* nazev;
    const char* jmeno; // nullptr: the file does not exist
    QByteArray obsah;
};

void PrintTo(const ChybnySoubor& s, std::ostream* out) {
    *out << s.nazev;
}

class NezdarNacteni : public Soubory, public ::testing::WithParamInterface<ChybnySoubor> {};

TEST_P(NezdarNacteni, EndsInTheLoadErrorBoxAndTheNoGraphPhase) {
    Nacti(Zapis("tri.txt", TriVrcholy));
    Klikni(okno.Btn_D_PC); // a step run whose queue listing must go too
    ASSERT_FALSE(okno.Memo2->toPlainText().isEmpty());
    const QString cesta =
        GetParam().jmeno ? Zapis(GetParam().jmeno, GetParam().obsah) : Cesta("chybi.txt");
    dialogy.Odpovedi.push_back(false);
    Nacti(cesta);

    ASSERT_EQ(dialogy.Zpravy.size(), 2u);
    EXPECT_EQ(dialogy.Zpravy[1],
              (Zprava{DruhZpravy::ChybaNacitani, "Chyba při načítání souboru", "Chyba"}));
    OverStavPoNezdaruNacteni();
}

INSTANTIATE_TEST_SUITE_P(
    Soubory, NezdarNacteni,
    ::testing::Values(ChybnySoubor{"Missing", nullptr, {}},
                      ChybnySoubor{"LetterInANumber", "pismeno.txt", "2 2\r\n10 1y0\r\nA\r\n"},
                      ChybnySoubor{"CommaInAWeight", "carka.txt",
                                   "2 2\r\n10 10\r\nA\r\n20 20\r\nB\r\n0 1 2,5\r\n"}),
    [](const auto& info) { return info.param.nazev; });

// A file that a save killed while it wrote in place left torn fails to load like any bad file, and
// a second box then names the backup of the text before, which the save left beside it; that one
// loads. A failed load without a backup shows the load error box alone (NezdarNacteni).
TEST_F(Soubory, FailedLoadOfAFileWithABackupNamesTheBackupAfterTheLoadErrorBox) {
    const QString cesta = Zapis("graf.txt", "3 6\r\n100 100\r\nA\r\n3x0 100\r\nB\r\n");
    Zapis("graf.txt.zaloha", TriVrcholy);
    Nacti(cesta);

    EXPECT_EQ(dialogy.Zpravy,
              (std::vector<Zprava>{ChybaNacitani(),
                                   Oznameni("Záloha předchozího obsahu: " + cesta + ".zaloha")}));
    OverStavPoNezdaruNacteni();
    dialogy.Zpravy.clear();
    Nacti(cesta + ".zaloha");
    EXPECT_TRUE(dialogy.Zpravy.empty());
    EXPECT_EQ(okno.GetGraf()->GetPocetVrcholu(), 3);
}

// A load that fails otherwise than on the file, here by running out of memory, leaves no graph that
// a later save could write over the file it did not come from, and the failure goes on to the
// program-wide guard.
TEST_F(Soubory, LoadThatRunsOutOfMemoryLeavesNoGraphAndReportsTheFailure) {
    const QString puvodni = Zapis("a.txt", TriVrcholy);
    Nacti(puvodni);
    Klikni(okno.Btn_D_PC);
    const QString velky = Zapis("velky.txt", TriVrcholy + QByteArray(4 << 20, '\n'));
    dialogy.Zpravy.clear();
    dialogy.Odpovedi.push_back(false);
    const int predtim = SelhaniAlokace::Selhalo();
    {
        const SelhaniAlokace selhani(1 << 20);
        Nacti(velky);
    }
    EXPECT_GT(SelhaniAlokace::Selhalo(), predtim);

    EXPECT_EQ(dialogy.Zpravy, (std::vector<Zprava>{OtazkaNovy, ChybovaZprava("std::bad_alloc")}));
    EXPECT_EQ(dialogy.Zpravy.back().Text, "std::bad_alloc.");
    OverStavPoNezdaruNacteni();
    Klikni(okno.Btn_konecSU);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(Obsah(puvodni), TriVrcholy);
}

TEST_F(Soubory, CancelledLoadChangesNothingEvenDuringAStepRun) {
    const QString cesta = Zapis("lf.txt", SLf());
    Nacti(cesta);
    Klikni(okno.Btn_D_PC);
    Klikni(okno.Btn_D_Dalsi);
    const QString memo1 = okno.Memo1->toPlainText();
    const QString memo2 = okno.Memo2->toPlainText();
    const QImage obraz = okno.Plocha->GetObraz();

    dialogy.Odpovedi.push_back(true); // the question comes first, and saves
    dialogy.Soubory.push_back(std::nullopt);
    Klikni(okno.Btn_nacti);

    EXPECT_EQ(Obsah(cesta), Prepsany(SLf()));
    ASSERT_NE(okno.GetGraf(), nullptr);
    EXPECT_NE(okno.GetGraf()->GetFronta(), nullptr);
    EXPECT_EQ(okno.Memo1->toPlainText(), memo1);
    EXPECT_EQ(okno.Memo2->toPlainText(), memo2);
    EXPECT_EQ(okno.Plocha->GetObraz(), obraz);
    EXPECT_EQ(okno.lb_umisteni->text(), cesta);
    EXPECT_TRUE(okno.Btn_D_Dalsi->isEnabled());
}

TEST_F(Soubory, SaveWritesTheFileAndMakesItTheGraphsPath) {
    Klikni(okno.Btn_novy);
    const QString cesta = Cesta("novy.txt");
    Uloz(cesta);
    EXPECT_EQ(Obsah(cesta), "0 0\r\n");
    EXPECT_EQ(okno.lb_umisteni->text(), cesta);
    EXPECT_TRUE(okno.Btn_konecSU->isEnabled());
    dialogy.Odpovedi.push_back(false);
    Klikni(okno.Btn_novy);
    EXPECT_EQ(dialogy.Zpravy, std::vector<Zprava>{OtazkaNovy});
}

TEST_F(Soubory, CancelledSaveDoesNothing) {
    Klikni(okno.Btn_novy);
    dialogy.Soubory.push_back(std::nullopt);
    Klikni(okno.Btn_uloz);
    EXPECT_EQ(dialogy.Ulozeni, 1);
    EXPECT_TRUE(okno.lb_umisteni->text().isEmpty());
    EXPECT_FALSE(okno.Btn_konecSU->isEnabled());
}

TEST_F(Soubory, FailedSaveShowsTheErrorReportAndKeepsThePath) {
    const QString puvodni = Zapis("tri.txt", TriVrcholy);
    Nacti(puvodni);
    const QString cesta = Cesta("chybi/g.txt");
    Uloz(cesta);
    EXPECT_EQ(dialogy.Zpravy, std::vector<Zprava>{ChybovaZprava(ChybaUlozeni(cesta))});
    EXPECT_EQ(dialogy.Zpravy[0].Titulek, NazevAplikace());
    EXPECT_EQ(okno.lb_umisteni->text(), puvodni);
}

TEST_F(Soubory, FailedSaveInTheQuestionStopsNewAndLoadBeforeAnythingIsLost) {
    ASSERT_TRUE(QDir(adresar.path()).mkdir("slozka"));
    const QString cesta = Zapis("slozka/g.txt", TriVrcholy);
    for (const bool nacti : {false, true}) {
        SCOPED_TRACE(nacti ? "Načti" : "Nový");
        Nacti(cesta);
        Klikni(okno.Btn_D_PC);
        ASSERT_TRUE(QDir(Cesta("slozka")).removeRecursively());
        const THvezda* graf = okno.GetGraf();
        dialogy.Zpravy.clear();
        dialogy.Odpovedi.push_back(true);
        Klikni(nacti ? okno.Btn_nacti : okno.Btn_novy);

        EXPECT_EQ(dialogy.Zpravy,
                  (std::vector<Zprava>{OtazkaNovy, ChybovaZprava(ChybaUlozeni(cesta))}));
        EXPECT_EQ(dialogy.Otevreni,
                  1); // the first load's only: no file dialog this time
        EXPECT_EQ(okno.GetGraf(), graf);
        EXPECT_NE(graf->GetFronta(), nullptr);
        EXPECT_EQ(okno.lb_umisteni->text(), cesta);
        EXPECT_TRUE(okno.Btn_D_Dalsi->isEnabled());
        EXPECT_EQ(Radky(okno.Memo2).size(), 3);

        ASSERT_TRUE(QDir(adresar.path()).mkdir("slozka"));
        Zapis("slozka/g.txt", TriVrcholy);
        dialogy.Otevreni = 0;
        dialogy.Odpovedi.push_back(false);
        Klikni(okno.Btn_novy);
    }
}

TEST_F(Soubory, ExitWithoutSavingClosesTheWindowFromEveryPhase) {
    const QString cesta = Zapis("tri.txt", TriVrcholy);
    const std::function<void()> faze[] = {
        [] {},
        [&] { Nacti(cesta); },
        [&] { Nacti(cesta), Klikni(okno.Btn_D_PC); },
    };
    for (const auto& priprava : faze) {
        okno.show();
        priprava();
        Klikni(okno.Btn_konecBU);
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(okno.GetGraf(), nullptr);
    }
    EXPECT_TRUE(dialogy.Zpravy.empty());
}

TEST_F(Soubory, ExitWithSavingWritesOnlyOnYes) {
    for (const bool ano : {true, false}) {
        SCOPED_TRACE(ano ? "Yes" : "No");
        okno.show();
        const QString cesta = Zapis("lf.txt", SLf());
        Nacti(cesta);
        Klikni(okno.Btn_D_PC);
        dialogy.Zpravy.clear();
        dialogy.Odpovedi.push_back(ano);
        Klikni(okno.Btn_konecSU);
        EXPECT_EQ(dialogy.Zpravy, std::vector<Zprava>{Otazka("Opravdu chcete uložit změny?")});
        EXPECT_EQ(Obsah(cesta), ano ? Prepsany(SLf()) : SLf());
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(okno.GetGraf(), nullptr);
    }
}

TEST_F(Soubory, ExitWithSavingThatFailsKeepsTheProgramAndItsGraph) {
    ASSERT_TRUE(QDir(adresar.path()).mkdir("slozka"));
    const QString cesta = Zapis("slozka/g.txt", TriVrcholy);
    Nacti(cesta);
    ASSERT_TRUE(QDir(Cesta("slozka")).removeRecursively());
    dialogy.Odpovedi.push_back(true);
    Klikni(okno.Btn_konecSU);
    ASSERT_EQ(dialogy.Zpravy.size(), 2u);
    EXPECT_EQ(dialogy.Zpravy[1], ChybovaZprava(ChybaUlozeni(cesta)));
    EXPECT_TRUE(okno.isVisible());
    ASSERT_NE(okno.GetGraf(), nullptr);
    EXPECT_EQ(okno.GetGraf()->GetPocetVrcholu(), 3);
}

} // namespace
