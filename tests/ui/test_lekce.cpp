// A whole lesson through the real window and dialogs, checked against the engine.

#include "OknoTest.h"

#include "graph/Barvy.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"
#include "ui/NovaHrana.h"
#include "ui/NovyVrchol.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <array>
#include <string>

namespace {

// Types text one character at a time, as a keyboard would (keyClicks refuses non-ASCII).
void Napis(QWidget* widget, const QString& text) {
    for (QChar znak : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    }
}

QStringList Radky(const std::vector<std::string>& radky) {
    QStringList vysledek;
    for (const std::string& radek : radky) {
        vysledek << QString::fromStdString(radek);
    }
    return vysledek;
}

QStringList Radky(const Panel* panel) {
    const QString text = panel->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QByteArray Obsah(const QString& cesta) {
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

struct NovyVrchol {
    const char* x;
    const char* y;
    const char* nazev;
};

struct NovaHrana {
    std::int32_t v1;
    std::int32_t v2;
    double ohodnoceni;
};

// The lesson's map: four towns, five roads; the road 1-2 gets closed.
const NovyVrchol Mesta[] = {
    {"60", "80", "Praha"},
    {"400", "120", "Brno"},
    {"80", "300", "Ústí nad Labem"},
    {"300", "420", "Plzeň"},
};
const NovaHrana Silnice[] = {{0, 1, 4}, {0, 2, 1.5}, {1, 2, 2}, {1, 3, 5}, {2, 3, 8}};

// The program as it runs: the window with its real dialogs, boxes and file dialogs, driven
// through its widgets only. Beside it, a recorded core graph that the test builds and runs
// directly, for the panes the window must show.
class Lekce : public ::testing::Test {
protected:
    Lekce() {
        dialogy.Pripoj(&okno, &nova_Hrana, &novy_vrchol);
        okno.show();
    }

    // Clicks the button; whatever modal it opens must be answered by then, or a backstop closes
    // it and the test fails.
    void Klikni(QPushButton* tlacitko) {
        QTimer zachrana;
        zachrana.setSingleShot(true);
        QObject::connect(&zachrana, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "a modal dialog was left open";
                dialog->reject();
            }
        });
        zachrana.start(10000);
        QTest::mouseClick(tlacitko, Qt::LeftButton);
    }

    // A real number as the user types it, with the window's decimal separator.
    QString Realne(double cislo) const {
        return QString::number(cislo).replace(u'.', QString::fromStdString(Oddelovac()));
    }
    std::string Oddelovac() const { return okno.GetGraf()->GetVystup().Oddelovac; }

    void VytvorVrchol(const NovyVrchol& v) {
        PriDialogu<TNovy_vrchol>([v](TNovy_vrchol* d) {
            Napis(d->Edit_x, v.x);
            Napis(d->Edit_y, v.y);
            Napis(d->Edit_nazev, QString::fromUtf8(v.nazev));
            QTest::mouseClick(d->Button1, Qt::LeftButton);
        });
        Klikni(okno.Btn_VV);
    }

    void VytvorHranu(const NovaHrana& h) {
        const QString ohodnoceni = Realne(h.ohodnoceni);
        PriDialogu<TNova_Hrana>([h, ohodnoceni](TNova_Hrana* d) {
            Napis(d->Edit_V1, QString::number(h.v1));
            Napis(d->Edit_V2, QString::number(h.v2));
            Napis(d->Edit_Ohodnoceni, ohodnoceni);
            QTest::mouseClick(d->Button1, Qt::LeftButton);
        });
        Klikni(okno.Btn_VH);
    }

    // Types the path into the real file dialog and confirms it.
    static void VyberSoubor(const QString& cesta) {
        PriDialogu<QFileDialog>([cesta](QFileDialog* dialog) {
            auto* jmeno = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(jmeno, nullptr);
            jmeno->setText(cesta);
            static_cast<QDialog*>(dialog)->accept();
        });
    }

    static void OdpovezNe(QString& otazka) {
        PriDialogu<QMessageBox>([&otazka](QMessageBox* box) {
            otazka = box->text();
            box->button(QMessageBox::No)->click();
        });
    }

    static void Nastav(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        Napis(edit, text);
    }

    void OcekavejPanely(const char* krok) const {
        SCOPED_TRACE(krok);
        EXPECT_EQ(Radky(okno.Memo1), Radky(jadro.Memo1.Radky));
        EXPECT_EQ(Radky(okno.Memo2), Radky(jadro.Memo2.Radky));
    }

    // The lesson's graph built in the core as the dialogs build it: V2 first to Spoj.
    void PostavJadro(THvezda& graf) const {
        for (const NovyVrchol& v : Mesta) {
            graf.PridejVrchol(std::make_unique<Vrcholy>(std::stoi(v.x), std::stoi(v.y), v.nazev));
        }
        for (const NovaHrana& h : Silnice) {
            PridejHranu(graf, h.v2, h.v1, h.ohodnoceni);
        }
    }

    void PlainRedraw(THvezda& graf) { graf.Vykresli(Barva::Zelena, Barva::Cervena, false); }

    QTemporaryDir adresar;
    QtDialogy dialogy;
    TDijkstra okno{dialogy};
    TNova_Hrana nova_Hrana{&okno};
    TNovy_vrchol novy_vrchol{&okno};
    ZaznamOkna jadro;
};

TEST_F(Lekce, AWholeLessonThroughTheWindowShowsWhatTheEngineGives) {
    Klikni(okno.Btn_novy);
    jadro.vystup.Oddelovac = Oddelovac();
    THvezda graf(jadro.vystup);

    for (const NovyVrchol& v : Mesta) {
        VytvorVrchol(v);
    }
    for (const NovaHrana& h : Silnice) {
        VytvorHranu(h);
    }
    Nastav(okno.Edit_V1, "1");
    Nastav(okno.Edit_V2, "2");
    Klikni(okno.Btn_ZH);
    PostavJadro(graf);
    graf.ZneplatniHranu(1, 2);
    PlainRedraw(graf);
    OcekavejPanely("built");
    ASSERT_EQ(Radky(okno.Memo1),
              QStringList({"0 : Praha", "1 : Brno", "2 : Ústí nad Labem", "3 : Plzeň"}));

    Klikni(okno.Btn_D_CA);
    PlainRedraw(graf);
    graf.DijkstraCely(0);
    OcekavejPanely("whole run");
    EXPECT_EQ(Radky(okno.Memo1).mid(12, 3),
              QStringList({"3: Plzeň", "Délka nejkratší cesty: 9", "0-1-3"}));

    Klikni(okno.Btn_D_PC);
    PlainRedraw(graf);
    graf.DijkstraStart(0);
    graf.GetFronta()->Vypis();
    OcekavejPanely("step run started");
    int kroku = 0;
    while (okno.Btn_D_Dalsi->isEnabled() && kroku < 10) {
        Klikni(okno.Btn_D_Dalsi);
        graf.DijkstraKrok();
        graf.GetFronta()->Vypis();
        OcekavejPanely(">>");
        ++kroku;
    }
    EXPECT_EQ(kroku, 4);
    EXPECT_TRUE(graf.GetFronta()->JePrazdna());
    graf.ZrusFrontu();
    EXPECT_TRUE(okno.Btn_D_CA->isEnabled());

    Nastav(okno.Edit_v_Koncovy, "3");
    Klikni(okno.Btn_NCK);
    PlainRedraw(graf);
    graf.DijkstraStart(0);
    while (!graf.DijkstraKCili(3) && !graf.GetFronta()->JePrazdna()) {
    }
    graf.ZrusFrontu();
    OcekavejPanely("path to 3");

    const QString soubor = adresar.filePath("lekce.txt");
    VyberSoubor(soubor);
    Klikni(okno.Btn_uloz);
    EXPECT_EQ(okno.lb_umisteni->text(), soubor);
    const std::string vzor = adresar.filePath("vzor.txt").toStdString();
    graf.Uloz(vzor);
    EXPECT_EQ(Obsah(soubor), Obsah(QString::fromStdString(vzor)));

    // Loaded back, every road is open again, as the file keeps no flags.
    QString otazka;
    OdpovezNe(otazka);
    VyberSoubor(soubor);
    Klikni(okno.Btn_nacti);
    EXPECT_EQ(otazka, "Chcete uložit změny?");
    THvezda nacteny(jadro.vystup);
    nacteny.Nacti(vzor);
    PlainRedraw(nacteny);
    OcekavejPanely("loaded");
    Klikni(okno.Btn_D_CA);
    PlainRedraw(nacteny);
    nacteny.DijkstraCely(0);
    OcekavejPanely("whole run after loading");
    EXPECT_EQ(Radky(okno.Memo1).mid(8, 3),
              QStringList({"1: Brno", "Délka nejkratší cesty: " + Realne(3.5), "0-2-1"}));
}

// Storno and the close box of either real dialog change nothing, whatever was typed.
TEST_F(Lekce, CancellingARealDialogChangesNothing) {
    Klikni(okno.Btn_novy);
    VytvorVrchol({"10", "20", "A"});
    const QImage plocha = okno.Plocha->GetObraz();
    const QStringList memo1 = Radky(okno.Memo1);

    const struct {
        const char* nazev;
        std::function<void(QDialog*)> zavri;
    } zpusoby[] = {
        {"Storno",
         [](QDialog* d) {
             QTest::mouseClick(d->findChild<QPushButton*>("Button2"), Qt::LeftButton);
         }},
        {"close box", [](QDialog* d) { d->close(); }},
    };
    for (const auto& zpusob : zpusoby) {
        SCOPED_TRACE(zpusob.nazev);
        PriDialogu<TNovy_vrchol>([&](TNovy_vrchol* d) {
            Napis(d->Edit_x, "30");
            Napis(d->Edit_y, "40");
            Napis(d->Edit_nazev, "B");
            zpusob.zavri(d);
        });
        Klikni(okno.Btn_VV);
        PriDialogu<TNova_Hrana>([&](TNova_Hrana* d) {
            Napis(d->Edit_V1, "0");
            Napis(d->Edit_V2, "0");
            Napis(d->Edit_Ohodnoceni, "1");
            zpusob.zavri(d);
        });
        Klikni(okno.Btn_VH);

        EXPECT_EQ(okno.GetGraf()->GetCitac(), 1);
        EXPECT_EQ(okno.GetGraf()->NajdiVrchol(0)->PrvniHrana(), nullptr);
        EXPECT_EQ(Radky(okno.Memo1), memo1);
        EXPECT_EQ(okno.Plocha->GetObraz(), plocha);
    }
}

// A path typed into the file dialog and confirmed with Enter while the name completer lists it:
// the list goes with the dialog instead of staying over the window and eating the next click.
TEST_F(Lekce, AConfirmedFileDialogLeavesNoCompletionListBehind) {
    const QString soubor = adresar.filePath("lekce.txt");
    {
        QFile zapis(soubor);
        ASSERT_TRUE(zapis.open(QIODevice::WriteOnly));
        zapis.write(TriVrcholy);
    }
    PriDialogu<QFileDialog>([soubor](QFileDialog* dialog) {
        auto* jmeno = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(jmeno, nullptr);
        jmeno->setText(soubor);
        QCompleter* doplnovani = jmeno->completer();
        ASSERT_NE(doplnovani, nullptr);
        // The list stands open as the completer leaves it once it has found the name; the dialog
        // reads the folder in the background, so the test opens the list itself.
        doplnovani->popup()->show();
        ASSERT_EQ(QApplication::activePopupWidget(), doplnovani->popup());
        QTest::keyClick(jmeno, Qt::Key_Return);
    });
    Klikni(okno.Btn_nacti);
    EXPECT_EQ(okno.lb_umisteni->text(), soubor);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

} // namespace
