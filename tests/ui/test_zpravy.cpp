// Message boxes and file dialogs: their texts, captions, buttons and icons, the real ones too.

#include "OknoTest.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <cmath>
#include <optional>

namespace {

// The case table sets the limit at the full stop's own code, 0x2E. The "5" of "I/O error 5" is
// 0x35 and gets a stop, while "!" (0x21), ")" (0x29) and the stop itself are left as they are. "ž"
// lies far above and gets one. An empty text has no last character and stays empty.
TEST(ChybovaZprava, AddsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
    const struct {
        const char* text;
        const char* zobrazeno;
    } pripady[] = {
        {"Vrchol 7 neexistuje", "Vrchol 7 neexistuje."},
        {"I/O error 5", "I/O error 5."},
        {"Pozor!", "Pozor!"},
        {"Konec.", "Konec."},
        {"(závorka)", "(závorka)"},
        {"Délka ž", "Délka ž."},
        {"", ""},
    };
    for (const auto& p : pripady) {
        const Zprava z = ChybovaZprava(QString::fromUtf8(p.text));
        EXPECT_EQ(z.Text, QString::fromUtf8(p.zobrazeno)) << p.text;
        EXPECT_EQ(z.Druh, DruhZpravy::ChybovaZprava);
        EXPECT_EQ(z.Titulek, NazevAplikace());
    }
}

// The directory "v1.2" shows that the cut is made in the file name and not in the whole path, and
// "dijkstra.bin.old" that it is made at the first stop, not the last. The first letter keeps its
// case, so "dijkstra" is not capitalised, and "ÚLOHA" needs lower-casing beyond ASCII.
TEST(NazevAplikace, IsTheProgramNameUpToItsFirstFullStopWithTheRestInLowerCase) {
    const struct {
        const char* cesta;
        const char* nazev;
    } pripady[] = {
        {"/usr/bin/Dijkstra", "Dijkstra"},
        {"/work/build/DIJKSTRA.EXE", "Dijkstra"},
        {"/opt/v1.2/dijkstra.bin.old", "dijkstra"},
        {"/tmp/ÚLOHA", "Úloha"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(NazevAplikace(QString::fromUtf8(p.cesta)), QString::fromUtf8(p.nazev)) << p.cesta;
    }
    // Compared through the overload with a path, so the test does not depend on what its own
    // executable is called.
    EXPECT_EQ(NazevAplikace(), NazevAplikace(QCoreApplication::applicationFilePath()));
}

// Three of the captions are fixed texts. The notice takes the program's name, so it is compared
// with the function's result and not with a literal.
TEST(Zpravy, BoxesCarryTheirCaptions) {
    EXPECT_EQ(ChybaFormatu("a"), (Zprava{DruhZpravy::ChybaFormatu, "a", "Špatný formát"}));
    EXPECT_EQ(Otazka("b"), (Zprava{DruhZpravy::Otazka, "b", "Uložení"}));
    EXPECT_EQ(ChybaNacitani(),
              (Zprava{DruhZpravy::ChybaNacitani, "Chyba při načítání souboru", "Chyba"}));
    EXPECT_EQ(Oznameni("c"), (Zprava{DruhZpravy::Oznameni, "c", NazevAplikace()}));
}

// What a real message box showed.
struct Videno {
    QString text;
    QString titulek;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    QMessageBox::StandardButtons tlacitka;
    QMessageBox::StandardButton vychozi = QMessageBox::NoButton;
    // Starts as a value the tests never expect: a box that was never shown leaves AutoText here
    // and fails the comparison with PlainText, even where NoIcon happens to match.
    Qt::TextFormat format = Qt::AutoText;
};

// Answers the next real message box with the button and tells what it showed.
void OdpovezBoxu(Videno& videno, QMessageBox::StandardButton odpoved) {
    // Has to be called before the action that opens the box, because that action does not return
    // until the box is answered. The lambda writes through a reference, so the caller's Videno
    // must live until then.
    PriDialogu<QMessageBox>([&videno, odpoved](QMessageBox* box) {
        // May be null, which is recorded as NoButton. The cast below is needed because
        // standardButton takes a pointer to a non-const button.
        const QPushButton* vychozi = box->defaultButton();
        videno = {box->text(),
                  box->windowTitle(),
                  box->icon(),
                  box->standardButtons(),
                  vychozi ? box->standardButton(const_cast<QPushButton*>(vychozi))
                          : QMessageBox::NoButton,
                  box->textFormat()};
        // Everything is read before this click, since it closes the box. The answer must be one of
        // the buttons the box has: button() returns null for any other.
        box->button(odpoved)->click();
    });
}

class SkutecneDialogy : public ::testing::Test {
protected:
    // The window needs the dialogs in its constructor and the dialogs need the window as well, so
    // the second half of the link is made here, once both exist.
    SkutecneDialogy() {
        dialogy.Pripoj(&okno, nullptr, nullptr);
        okno.show();
    }

    Pojistka pojistka;
    QtDialogy dialogy;
    // Declared after dialogy, to which it is given a reference: members are destroyed in reverse
    // order, so the window goes before the dialogs it uses.
    TDijkstra okno{dialogy};
    QTemporaryDir adresar;
};

TEST_F(SkutecneDialogy, EachKindOfBoxHasItsButtonsAndIcon) {
    const struct {
        Zprava zprava;
        QMessageBox::Icon ikona;
        QMessageBox::StandardButtons tlacitka;
        QMessageBox::StandardButton odpoved;
        // What Zobraz returns: true for Yes, false for No and for the OK of the boxes that ask
        // nothing.
        bool vysledek;
    } pripady[] = {
        {ChybaFormatu("<b>V1</b> a V2"), QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok,
         false},
        {Otazka("Chcete uložit změny?"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes, true},
        {Otazka("Chcete uložit změny?"), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No, false},
        {ChybaNacitani(), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, false},
        {Oznameni("Cesta neexistuje"), QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok,
         false},
        {ChybovaZprava("File not found"), QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
         false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zprava.Text.toStdString());
        Videno videno;
        // Prepared first, as Zobraz below blocks in the box's own event loop until a button is
        // clicked.
        OdpovezBoxu(videno, p.odpoved);
        EXPECT_EQ(dialogy.Zobraz(p.zprava), p.vysledek);
        EXPECT_EQ(videno.text, p.zprava.Text);
        EXPECT_EQ(videno.titulek, p.zprava.Titulek);
        EXPECT_EQ(videno.ikona, p.ikona);
        EXPECT_EQ(videno.tlacitka, p.tlacitka);
        // The first case carries "<b>V1</b>" for this check: names in a message can contain
        // markup, and with AutoText the tags would be interpreted instead of shown.
        EXPECT_EQ(videno.format, Qt::PlainText);
        if (p.zprava.Druh == DruhZpravy::Otazka) {
            EXPECT_EQ(videno.vychozi, QMessageBox::Yes);
        }
    }
}

// Presses Esc where the keyboard focus is, and asks the box to close as its close box and Alt+F4
// do; the box of a question must stay open through both.
void EscAZavreni(QMessageBox* box) {
    // A box that has no focus widget gets the key itself, so the test does not depend on focus
    // having been given to a button.
    QWidget* fokus = box->focusWidget() ? box->focusWidget() : box;
    QTest::keyClick(fokus, Qt::Key_Escape);
    EXPECT_TRUE(box->isVisible()) << "Esc";
    // close() returns false when the close event was ignored, so the refusal is checked as well as
    // the box still being visible.
    EXPECT_FALSE(box->close());
    EXPECT_TRUE(box->isVisible()) << "close";
}

TEST_F(SkutecneDialogy, QuestionIsAnsweredOnlyWithYesOrNo) {
    const Zprava otazka = Otazka("Opravdu chcete uložit změny?");
    const struct {
        const char* nazev;
        Zprava zprava;
        // Runs while the box is open, inside the Zobraz call, and has to end with the box closed
        // or that call would not return.
        std::function<void(QMessageBox*)> odpoved;
        bool vysledek;
    } pripady[] = {
        {"Esc and close, then No", otazka,
         [](QMessageBox* box) {
             EscAZavreni(box);
             box->button(QMessageBox::No)->click();
         },
         false},
        {"Esc and close, then Yes", otazka,
         [](QMessageBox* box) {
             EscAZavreni(box);
             box->button(QMessageBox::Yes)->click();
         },
         true},
        {"Enter answers the default", otazka,
         [](QMessageBox* box) {
             // No button is named here, so the expected true can come only from the default button
             // being Yes.
             QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
         },
         true},
        {"Esc still closes a box with only OK", ChybaNacitani(),
         [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Shows that the handler ran: the cases that expect false could otherwise pass without a
        // box having opened.
        bool otevreno = false;
        PriDialogu<QMessageBox>([&otevreno, &p](QMessageBox* box) {
            otevreno = true;
            p.odpoved(box);
        });
        EXPECT_EQ(dialogy.Zobraz(p.zprava), p.vysledek);
        EXPECT_TRUE(otevreno);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// Qt places a box without a parent from the frame of another visible window, and guesses one
// where it finds none, as without a window manager; either way the notice must be centred.
TEST_F(SkutecneDialogy, NoticeIsCentredOnTheScreen) {
    for (const bool oknoVidet : {true, false}) {
        SCOPED_TRACE(oknoVidet ? "beside the window" : "without a window shown");
        okno.setVisible(oknoVidet);
        // Empty until the handler has run, so a box that never opened is told apart from one that
        // is exactly centred.
        std::optional<QPointF> posun;
        PriDialogu<QMessageBox>([&posun](QMessageBox* box) {
            EXPECT_EQ(box->parentWidget(), nullptr);
            const QRect obrazovka = QGuiApplication::primaryScreen()->availableGeometry();
            // Converted to QRectF before taking the centre, because QRect::center() rounds to
            // whole pixels: for a width of 101 starting at 0 it gives 50, where QRectF gives 50.5.
            posun = QRectF(box->frameGeometry()).center() - QRectF(obrazovka).center();
            box->button(QMessageBox::Ok)->click();
        });
        dialogy.Zobraz(Oznameni("Počáteční a koncový bod je stejný"));
        ASSERT_TRUE(posun.has_value());
        // One pixel is allowed because a box sits at whole pixels. On a screen 1024 wide the
        // centre is 512, and a box 301 wide can only reach 511.5 or 512.5.
        EXPECT_LE(std::abs(posun->x()), 1) << posun->x();
        EXPECT_LE(std::abs(posun->y()), 1) << posun->y();
    }
}

// Follows an error from the command to the real box: the new graph has no vertices, so start 7 is
// refused, and the text arrives with the full stop that ChybovaZprava adds.
TEST_F(SkutecneDialogy, AFailingCommandEndsInTheErrorReport) {
    QTest::mouseClick(okno.Btn_novy, Qt::LeftButton);
    okno.Edit_start->setText("7");
    Videno videno;
    OdpovezBoxu(videno, QMessageBox::Ok);
    QTest::mouseClick(okno.Btn_D_CA, Qt::LeftButton);
    EXPECT_EQ(videno.text, "Vrchol 7 neexistuje.");
    EXPECT_EQ(videno.titulek, NazevAplikace());
    EXPECT_EQ(videno.ikona, QMessageBox::Critical);
}

// Types the path into a real file dialog and confirms it.
void VyberSoubor(const QString& cesta, QString* predvyplneno = nullptr) {
    // The path is captured by value because the handler runs when the dialog opens, after this
    // function has returned. The string behind predvyplneno belongs to the caller and must still
    // exist then.
    PriDialogu<QFileDialog>([cesta, predvyplneno](QFileDialog* dialog) {
        // The name Qt gives the line edit of its own file dialog. A native dialog of the platform
        // has no such child, so this works only with Qt's widget dialog.
        auto* jmeno = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(jmeno, nullptr);
        // Read before setText below replaces it.
        if (predvyplneno) {
            *predvyplneno = jmeno->text();
        }
        jmeno->setText(cesta);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own accept still runs, with its checks of the name.
        static_cast<QDialog*>(dialog)->accept();
    });
}

TEST_F(SkutecneDialogy, RealFileDialogsLoadSaveAndRememberTheirLastFile) {
    // The tag in the file name is deliberate: the label that shows the path must display it as
    // typed, which the text format check below confirms.
    const QString zdroj = adresar.filePath("<b>tri.txt");
    {
        // The inner block destroys the QFile, which flushes and closes it before the program opens
        // the same path.
        QFile soubor(zdroj);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        soubor.write(TriVrcholy);
    }
    VyberSoubor(zdroj);
    QTest::mouseClick(okno.Btn_nacti, Qt::LeftButton);
    ASSERT_NE(okno.GetGraf(), nullptr);
    EXPECT_EQ(okno.GetGraf()->GetPocetVrcholu(), 3);
    EXPECT_EQ(okno.lb_umisteni->text(), zdroj);
    EXPECT_EQ(okno.lb_umisteni->textFormat(), Qt::PlainText);

    const QString cil = adresar.filePath("kopie.txt");
    QString predvyplneno;
    VyberSoubor(cil, &predvyplneno);
    QTest::mouseClick(okno.Btn_uloz, Qt::LeftButton);
    EXPECT_TRUE(predvyplneno.isEmpty()); // the save dialog does not share the open dialog's file
    EXPECT_TRUE(QFile::exists(cil));
    EXPECT_EQ(okno.lb_umisteni->text(), cil);

    // The same file again: it is replaced without a question (one would stop the test here).
    VyberSoubor(cil, &predvyplneno);
    QTest::mouseClick(okno.Btn_uloz, Qt::LeftButton);
    // The save dialog now offers the file it saved last, by its bare name and not by the full path
    // that was typed.
    EXPECT_EQ(predvyplneno, "kopie.txt");
}

// What the encoding choice of an open file dialog showed: its entries, the one selected, and
// whether it sits under the file type in the dialog's grid, with its label before it.
struct VidenaVolba {
    QStringList polozky;
    QString vybrana;
    QString popisek;
    bool podTypem = false;
};

VidenaVolba VolbaKodovani(QFileDialog* dialog) {
    VidenaVolba videno;
    auto* mrizka = qobject_cast<QGridLayout*>(dialog->layout());
    auto* volba = dialog->findChild<QComboBox*>(QStringLiteral("Kodovani"));
    auto* typ = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    // With a widget missing, the empty result goes back to the caller, whose comparisons then
    // fail, and no null pointer is followed.
    if (mrizka == nullptr || volba == nullptr || typ == nullptr) {
        return videno;
    }
    for (int i = 0; i < volba->count(); ++i) {
        videno.polozky << volba->itemText(i);
    }
    videno.vybrana = volba->currentText();
    int radek = 0, sloupec = 0, typRadek = 0, typSloupec = 0, roztazeni = 0;
    // The row and column spans are not needed, so both go into the same throwaway variable.
    mrizka->getItemPosition(mrizka->indexOf(volba), &radek, &sloupec, &roztazeni, &roztazeni);
    mrizka->getItemPosition(mrizka->indexOf(typ), &typRadek, &typSloupec, &roztazeni, &roztazeni);
    // Directly below the file type means the next row and the same column of the grid.
    videno.podTypem = radek == typRadek + 1 && sloupec == typSloupec;
    // The cell to the left may be empty or hold something other than a label. In both cases
    // popisek stays empty and the caller's check reports it.
    if (QLayoutItem* vlevo = mrizka->itemAtPosition(radek, sloupec - 1)) {
        if (auto* popisek = qobject_cast<QLabel*>(vlevo->widget())) {
            videno.popisek = popisek->text();
        }
    }
    return videno;
}

TEST_F(SkutecneDialogy, FileDialogsOfferAnEncodingThatChangesNothingReadOrWritten) {
    const QString zdroj = adresar.filePath("mesta.txt");
    {
        QFile soubor(zdroj);
        ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
        // In Windows-1250 the byte F2 is "ň" and 8E is "Ž". The literal is split after \x8E
        // because the "a" of "atec" is a hexadecimal digit and would be taken into the escape.
        soubor.write("2 2\r\n100 100\r\nPlze\xF2\r\n300 100\r\n\x8E"
                     "atec\r\n0 1 2\r\n");
    }
    const QString cil = adresar.filePath("kopie.txt");
    const QStringList polozky = {"ANSI",  "ASCII", "Unicode", "Big Endian Unicode",
                                 "UTF-8", "UTF-7"};
    const struct {
        QPushButton* tlacitko;
        QString cesta;
        // An encoding other than the preselected one. Obeying it would show: F2 followed by a line
        // end is not valid UTF-8, and a file saved as UTF-16 would have different bytes.
        const char* jina;
    } dialogy_[] = {{okno.Btn_nacti, zdroj, "UTF-8"}, {okno.Btn_uloz, cil, "Unicode"}};
    // Loading comes first, because saving needs the graph it brings in.
    for (const auto& d : dialogy_) {
        SCOPED_TRACE(d.tlacitko->text().toStdString());
        VidenaVolba videno;
        PriDialogu<QFileDialog>([&videno, &d](QFileDialog* dialog) {
            // Recorded before the selection is changed, so vybrana is the entry the dialog opened
            // with.
            videno = VolbaKodovani(dialog);
            if (auto* volba = dialog->findChild<QComboBox*>(QStringLiteral("Kodovani"))) {
                volba->setCurrentText(QString::fromLatin1(d.jina));
            }
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(d.cesta);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(d.tlacitko, Qt::LeftButton);
        EXPECT_EQ(videno.polozky, polozky);
        EXPECT_EQ(videno.vybrana, QStringLiteral("ANSI"));
        EXPECT_EQ(videno.popisek, QStringLiteral("Kódování:"));
        EXPECT_TRUE(videno.podTypem);
    }
    ASSERT_NE(okno.GetGraf(), nullptr);
    EXPECT_EQ(okno.Memo1->toPlainText(), "0 : Plzeň\n1 : Žatec");
    const QString vzor = adresar.filePath("vzor.txt");
    // Writes the same graph directly, past the dialog and its encoding, as the reference for the
    // byte comparison below.
    okno.GetGraf()->Uloz(QFile::encodeName(vzor).toStdString());
    QFile ulozeny(cil);
    QFile ocekavany(vzor);
    ASSERT_TRUE(ulozeny.open(QIODevice::ReadOnly) && ocekavany.open(QIODevice::ReadOnly));
    EXPECT_EQ(ulozeny.readAll(), ocekavany.readAll());
}

// Both handlers are set before the single click, which runs through the file dialog and then the
// error box before it returns.
TEST_F(SkutecneDialogy, RealOpenDialogTakesAMissingFileWhoseLoadThenFails) {
    VyberSoubor(adresar.filePath("chybi.txt"));
    Videno videno;
    OdpovezBoxu(videno, QMessageBox::Ok);
    QTest::mouseClick(okno.Btn_nacti, Qt::LeftButton);
    // This is the text of ChybaNacitani, so the box comes from the failed load and not from the
    // file dialog objecting to a missing file.
    EXPECT_EQ(videno.text, "Chyba při načítání souboru");
    EXPECT_EQ(videno.titulek, "Chyba");
    EXPECT_EQ(videno.ikona, QMessageBox::Warning);
    EXPECT_EQ(okno.GetGraf(), nullptr);
}

// No handler for a message box is set, as cancelling is not an error and should end without one.
TEST_F(SkutecneDialogy, CancelledFileDialogLoadsNothing) {
    PriDialogu<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    QTest::mouseClick(okno.Btn_nacti, Qt::LeftButton);
    EXPECT_EQ(okno.GetGraf(), nullptr);
}

} // namespace
