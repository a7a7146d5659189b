// The class set of worksheets: its entry in the surface's context menu, its dialog answered through
// the window's dialogs and once the real one, and its PDFs read back through pdftotext: a sheet
// and a key for every variant, each key the table of a plain run of its variant, each question
// answered by what that run's next step does, the same bytes for the same seed.

#include "OknoTest.h"

#include "graph/BezOkna.h"
#include "graph/Cisla.h"
#include "graph/KopieGrafu.h"
#include "graph/SadaListu.h"
#include "graph/TabulkaBehu.h"
#include "graph/ZaznamBehu.h"
#include "support/NazevPripadu.h"
#include "support/StavbaGrafu.h"
#include "ui/DialogSady.h"
#include "ui/Obrazky.h"
#include "ui/Pismo.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

const QString Polozka = QStringLiteral("Sada pracovních listů…");

// The window's dialogs with the set's dialog answered from a queue too; each opening records the
// choices it was offered.
class DialogySady : public DialogyExportu {
public:
    std::optional<VolbySady> SadaPracovnichListu(const VolbySady& vychozi) override {
        Nabidnuto.push_back(vychozi);
        if (Sady.empty()) {
            ADD_FAILURE() << "the set's dialog opened when the test did not expect it";
            return std::nullopt;
        }
        const std::optional<VolbySady> volby = Sady.front();
        Sady.pop_front();
        return volby;
    }
    std::deque<std::optional<VolbySady>> Sady;
    std::vector<VolbySady> Nabidnuto;
};

VolbySady Volby(std::int32_t variant, std::uint64_t seminko, bool klice = true,
                bool losovat = false, bool otazky = false, std::int32_t od = 1,
                std::int32_t az = 20) {
    VolbySady v;
    v.Popis.PocetVariant = variant;
    v.Popis.Seminko = seminko;
    v.Popis.LosovatStart = losovat;
    v.Popis.CoBudeDal = otazky;
    v.Popis.VahaOd = od;
    v.Popis.VahaDo = az;
    v.KliceZvlast = klice;
    return v;
}

// A page as pdftotext lays it out: its title, the mark of its variant, its text.
struct Stranka {
    QString Nadpis; // without " (pokračování)"
    bool Pokracovani = false;
    int Varianta = 0;
    int Pocet = 0;
    QString Seminko;
    QString Text;
};

// The pages of a PDF, or nothing where pdftotext is not installed.
std::optional<std::vector<Stranka>> Stranky(const QByteArray& pdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        return std::nullopt;
    }
    const QTemporaryDir adresar;
    const QString soubor = ZapisSoubor(adresar, QStringLiteral("sada.pdf"), pdf);
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), soubor, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(60000));
    QStringList texty = QString::fromUtf8(text.readAllStandardOutput()).split(u'\f');
    texty.removeLast(); // after the last page's form feed
    static const QRegularExpression nadpis(
        QStringLiteral("^\\s*(.*?)( \\(pokračování\\))?\\s{2,}"
                       "Varianta (\\d+) / (\\d+) · semínko (\\d+)"));
    std::vector<Stranka> stranky;
    for (const QString& t : texty) {
        const QRegularExpressionMatch m = nadpis.match(t);
        EXPECT_TRUE(m.hasMatch()) << t.left(200).toStdString();
        stranky.push_back({m.captured(1), m.capturedLength(2) > 0, m.captured(3).toInt(),
                           m.captured(4).toInt(), m.captured(5), t});
    }
    return stranky;
}

// The pages that begin a worksheet of each kind, as "title variant" in their order; continued
// pages must carry the mark of the page they continue.
QStringList Zacatky(const std::vector<Stranka>& stranky) {
    QStringList zacatky;
    for (std::size_t i = 0; i < stranky.size(); ++i) {
        const Stranka& s = stranky[i];
        if (s.Pokracovani) {
            EXPECT_GT(i, 0u);
            EXPECT_EQ(s.Nadpis, stranky[i - 1].Nadpis);
            EXPECT_EQ(s.Varianta, stranky[i - 1].Varianta);
        } else {
            zacatky << QStringLiteral("%1 %2").arg(s.Nadpis).arg(s.Varianta);
        }
    }
    return zacatky;
}

const QString List = QStringLiteral("Pracovní list: Dijkstrův algoritmus");
const QString Klic = QStringLiteral("Řešení: Dijkstrův algoritmus");
const QString Otazka = QStringLiteral("Otázka: co bude dál?");
const QString Odpoved = QStringLiteral("Řešení otázky: co bude dál?");

QString Bez(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The graph of the towns, as the examples hold it: thirteen vertices whose table takes two pages.
std::unique_ptr<THvezda> Mesta(Vystup& vystup) {
    auto graf = std::make_unique<THvezda>(vystup);
    graf->Nacti(DIJKSTRA_PRIKLADY "/ceska-mesta.txt");
    return graf;
}

// Six vertices with one-letter names: the key's table fits beside the graph, a row a line.
void Sest(THvezda& graf) {
    for (const auto& [x, y, nazev] : {std::tuple{60, 60, "A"},
                                      {250, 60, "B"},
                                      {440, 60, "C"},
                                      {60, 300, "D"},
                                      {250, 300, "E"},
                                      {440, 300, "F"}}) {
        graf.PridejVrchol(std::make_unique<Vrcholy>(x, y, nazev));
    }
    for (const auto& [a, b] :
         {std::pair{0, 1}, {1, 2}, {0, 3}, {1, 4}, {2, 5}, {3, 4}, {4, 5}, {0, 4}}) {
        PridejHranu(graf, a, b, 1);
    }
}

// The main window with the set's dialog scripted, the towns loaded.
class SadaOkna : public ::testing::Test {
protected:
    SadaOkna() {
        okno.show();
        Nacti(QFile::encodeName(DIJKSTRA_PRIKLADY "/ceska-mesta.txt"));
    }

    void Nacti(const QString& cesta) {
        if (okno.GetGraf() != nullptr) {
            dialogy.Odpovedi.push_back(false);
        }
        dialogy.Soubory.push_back(cesta);
        QTest::mouseClick(okno.Btn_nacti, Qt::LeftButton);
    }

    QAction* Akce() {
        const std::unique_ptr<QMenu> nabidka = okno.NabidkaPlochy(QPoint(5, 5));
        for (QAction* a : nabidka->actions()) {
            if (a->text() == Polozka) {
                return a;
            }
        }
        return nullptr;
    }

    // The set made through the menu with these choices, into the files named, or cancelled at
    // the dialog answered nothing.
    void Vytvor(const std::optional<VolbySady>& volby, std::optional<QString> listy = std::nullopt,
                std::optional<QString> klice = std::nullopt) {
        dialogy.Sady.push_back(volby);
        if (listy) {
            dialogy.CestyExportu.push_back(*listy);
        }
        if (klice) {
            dialogy.CestyExportu.push_back(*klice);
        }
        QAction* akce = Akce();
        ASSERT_NE(akce, nullptr);
        ASSERT_TRUE(akce->isEnabled());
        akce->trigger();
        EXPECT_TRUE(dialogy.Sady.empty());
        EXPECT_TRUE(dialogy.CestyExportu.empty());
    }

    QString Cesta(const char* jmeno) const { return adresar.filePath(QString::fromUtf8(jmeno)); }

    QTemporaryDir adresar;
    DialogySady dialogy;
    TDijkstra okno{dialogy};
};

// The same seed gives the same bytes, through the window as through the set's own functions in
// the window's font, which the command line uses; another seed gives another set. The documents
// name no creation date.
TEST_F(SadaOkna, TheSameSeedGivesTheSameBytes) {
    const VolbySady volby = Volby(5, 418207, true, true, true);
    Vytvor(volby, Cesta("a.pdf"), Cesta("a-klice.pdf"));
    Vytvor(volby, Cesta("b.pdf"), Cesta("b-klice.pdf"));
    const QByteArray listy = ObsahSouboru(Cesta("a.pdf"));
    const QByteArray klice = ObsahSouboru(Cesta("a-klice.pdf"));
    ASSERT_TRUE(listy.startsWith("%PDF") && klice.startsWith("%PDF"));
    EXPECT_EQ(ObsahSouboru(Cesta("b.pdf")), listy);
    EXPECT_EQ(ObsahSouboru(Cesta("b-klice.pdf")), klice);
    EXPECT_FALSE(listy.contains("/CreationDate"));
    EXPECT_EQ(dialogy.Exporty,
              (std::vector<DruhExportu>{DruhExportu::ListySady, DruhExportu::KliceSady,
                                        DruhExportu::ListySady, DruhExportu::KliceSady}));

    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    const std::unique_ptr<THvezda> graf = Mesta(vystup);
    const SadaListu sada(*graf, volby.Popis);
    EXPECT_EQ(QByteArray::fromStdString(ListySady(sada, ".", PismoOkna(), false)), listy);
    EXPECT_EQ(QByteArray::fromStdString(KliceSady(sada, ".", PismoOkna())), klice);

    VolbySady jine = volby;
    jine.Popis.Seminko = 418208;
    Vytvor(jine, Cesta("c.pdf"), Cesta("c-klice.pdf"));
    EXPECT_NE(ObsahSouboru(Cesta("c.pdf")), listy);
}

// The choices reach the set and are offered again; the weights-only set starts where the start
// vertex's box says, read as the run commands read it, and a drawn one ignores that box.
TEST_F(SadaOkna, TheDialogsChoicesMakeTheSetAndAreOfferedAgain) {
    okno.Edit_start->setText(QStringLiteral("6"));
    const VolbySady volby = Volby(3, 77, false);
    Vytvor(volby, Cesta("sada.pdf"));
    EXPECT_EQ(dialogy.Exporty, std::vector{DruhExportu::ListySady}); // the keys in the same file
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    const std::unique_ptr<THvezda> graf = Mesta(vystup);
    PopisSady popis = volby.Popis;
    popis.Start = 6;
    EXPECT_EQ(
        ObsahSouboru(Cesta("sada.pdf")),
        QByteArray::fromStdString(ListySady(SadaListu(*graf, popis), ".", PismoOkna(), true)));

    okno.Edit_start->setText(QStringLiteral("x"));
    VolbySady losovane = Volby(2, 5, true, true, true, 3, 9);
    Vytvor(losovane, Cesta("losovane.pdf"), Cesta("losovane-klice.pdf"));
    EXPECT_TRUE(ObsahSouboru(Cesta("losovane-klice.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(dialogy.Zpravy.empty());

    Vytvor(std::nullopt);
    ASSERT_EQ(dialogy.Nabidnuto.size(), 3u);
    const auto stejne = [](const VolbySady& a, const VolbySady& b) {
        return a.Popis.PocetVariant == b.Popis.PocetVariant && a.Popis.Seminko == b.Popis.Seminko &&
               a.Popis.LosovatStart == b.Popis.LosovatStart && a.Popis.VahaOd == b.Popis.VahaOd &&
               a.Popis.VahaDo == b.Popis.VahaDo && a.Popis.CoBudeDal == b.Popis.CoBudeDal &&
               a.KliceZvlast == b.KliceZvlast;
    };
    EXPECT_TRUE(stejne(dialogy.Nabidnuto[1], volby));
    EXPECT_TRUE(stejne(dialogy.Nabidnuto[2], losovane));
    // The first opening proposes a seed that can be typed from a sheet.
    EXPECT_GE(dialogy.Nabidnuto[0].Popis.Seminko, 1u);
    EXPECT_LE(dialogy.Nabidnuto[0].Popis.Seminko, 999999u);
}

// Whatever stops the command before both files are named writes nothing: the dialog or a save
// dialog cancelled, a start that is not a number (its format error, as the run commands give it)
// or names no vertex, a set this graph cannot give, the keys into the sheets' own file.
TEST_F(SadaOkna, NothingIsWrittenUntilBothFilesAreNamed) {
    const QString listy = Cesta("listy.pdf");
    const QString klice = Cesta("klice.pdf");
    const struct {
        const char* pripad;
        const char* start;
        std::optional<VolbySady> volby;
        std::vector<std::optional<QString>> cesty;
        std::vector<Zprava> zpravy;
    } pripady[] = {
        {"the dialog cancelled", "0", std::nullopt, {}, {}},
        {"the sheets' file dialog cancelled", "0", Volby(2, 1), {std::nullopt}, {}},
        {"the keys' file dialog cancelled", "0", Volby(2, 1), {listy, std::nullopt}, {}},
        {"a start that is not a number",
         "x",
         Volby(2, 1),
         {},
         {ChybaFormatu(QStringLiteral("Počáteční Vrchol musí být celé číslo"))}},
        {"a start that names no vertex",
         "99",
         Volby(2, 1),
         {},
         {ChybovaZprava(QStringLiteral("Vrchol 99 neexistuje"))}},
        {"the keys into the sheets' file",
         "0",
         Volby(2, 1),
         {listy, listy},
         {Oznameni(QStringLiteral("Listy a klíče nelze uložit do téhož souboru: zvolte pro klíče "
                                  "jiný soubor, nebo je v dialogu sady dejte do téhož PDF za "
                                  "listy."))}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        okno.Edit_start->setText(QString::fromUtf8(p.start));
        dialogy.Zpravy.clear();
        dialogy.Sady.push_back(p.volby);
        for (const auto& cesta : p.cesty) {
            dialogy.CestyExportu.push_back(cesta);
        }
        Akce()->trigger();
        EXPECT_TRUE(dialogy.CestyExportu.empty());
        EXPECT_EQ(dialogy.Zpravy, p.zpravy);
        EXPECT_FALSE(QFile::exists(listy));
        EXPECT_FALSE(QFile::exists(klice));
    }

    // A graph without edges gives no start to draw: the set's own message.
    dialogy.Odpovedi.push_back(false);
    QTest::mouseClick(okno.Btn_novy, Qt::LeftButton);
    okno.GetGraf()->PridejVrchol(std::make_unique<Vrcholy>(100, 100, "Sám"));
    dialogy.Zpravy.clear();
    dialogy.Sady.push_back(Volby(2, 1, true, true));
    Akce()->trigger();
    ASSERT_EQ(dialogy.Zpravy.size(), 1u);
    EXPECT_EQ(dialogy.Zpravy[0].Druh, DruhZpravy::Oznameni);
    EXPECT_TRUE(
        dialogy.Zpravy[0].Text.startsWith(QStringLiteral("Počáteční vrchol nelze vylosovat")));
}

// The entry stands in the menu while there is a graph, enabled while the surface draws it.
TEST_F(SadaOkna, TheEntryIsOfferedForAGraphAndEnabledWhileItIsDrawn) {
    EXPECT_TRUE(Akce()->isEnabled());
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    THvezda velky(vystup);
    PridejVrcholy(velky, THvezda::KresliNejvyse + 1);
    PridejHranu(velky, 0, 1, 1);
    velky.Uloz(Cesta("velky.txt").toStdString());
    Nacti(Cesta("velky.txt"));
    ASSERT_NE(Akce(), nullptr);
    EXPECT_FALSE(Akce()->isEnabled());

    QTest::mouseClick(okno.Btn_konecBU, Qt::LeftButton); // "Konec bez uložení": no graph
    ASSERT_EQ(okno.GetGraf(), nullptr);
    EXPECT_EQ(Akce(), nullptr);
}

// A set's documents, sheets and keys apart or in one: a worksheet and its question for every
// variant, in order, then every key and its question's answer; each page marked with its variant
// of the count and the seed. The towns' table takes two pages, the continued page keeps the mark.
struct PripadSady {
    const char* nazev;
    std::int32_t variant;
    bool zvlast;
    bool otazky;
    bool losovat;
};

class DokumentySady : public ::testing::TestWithParam<PripadSady> {};

TEST_P(DokumentySady, HoldASheetAndAKeyForEveryVariant) {
    const PripadSady& p = GetParam();
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    const std::unique_ptr<THvezda> graf = Mesta(vystup);
    const PopisSady popis = Volby(p.variant, 31337, p.zvlast, p.losovat, p.otazky).Popis;
    const SadaListu sada(*graf, popis);
    const auto listy =
        Stranky(QByteArray::fromStdString(ListySady(sada, ".", PismoOkna(), !p.zvlast)));
    if (!listy) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    QStringList ocekavane;
    QStringList klice;
    for (std::int32_t v = 1; v <= p.variant; ++v) {
        ocekavane << QStringLiteral("%1 %2").arg(List).arg(v);
        klice << QStringLiteral("%1 %2").arg(Klic).arg(v);
        if (p.otazky) {
            ocekavane << QStringLiteral("%1 %2").arg(Otazka).arg(v);
            klice << QStringLiteral("%1 %2").arg(Odpoved).arg(v);
        }
    }
    std::vector<Stranka> stranky = *listy;
    if (p.zvlast) {
        EXPECT_EQ(Zacatky(stranky), ocekavane);
        stranky = *Stranky(QByteArray::fromStdString(KliceSady(sada, ".", PismoOkna())));
        EXPECT_EQ(Zacatky(stranky), klice);
    } else {
        EXPECT_EQ(Zacatky(stranky), ocekavane + klice);
    }
    for (const Stranka& s : *listy) {
        EXPECT_EQ(s.Pocet, p.variant);
        EXPECT_EQ(s.Seminko, QStringLiteral("31337"));
    }
    // Each worksheet names its variant's start.
    for (const Stranka& s : stranky) {
        if (!s.Pokracovani) {
            const VariantaListu& v = sada.GetVarianty()[static_cast<std::size_t>(s.Varianta - 1)];
            EXPECT_TRUE(s.Text.contains(QStringLiteral("Počáteční vrchol: %1 (").arg(v.Start)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sady, DokumentySady,
    ::testing::Values(PripadSady{"one variant, keys apart", 1, true, false, false},
                      PripadSady{"four in one document with questions", 4, false, true, false},
                      PripadSady{"three drawn starts with questions, keys apart", 3, true, true,
                                 true}),
    [](const ::testing::TestParamInfo<PripadSady>& info) {
        return NazevPripadu(info.param.nazev);
    });

// Every key is the table of a plain run of its variant, row by row as the model writes it; a key
// names the ties its variant kept; a question's page shows the rows up to its step, and its answer
// is what the next step of that run does. Narrow ranges on six vertices make ties and repeats.
TEST(KliceSady, EveryKeyIsAPlainRunOfItsVariantAndEveryAnswerItsNextStep) {
    BezOkna nic;
    Vystup vystup{nic, nic, nic};
    THvezda graf(vystup);
    Sest(graf);
    int shod = 0;
    int opakovani = 0;
    for (const auto& [od, az] : {std::pair{1, 2}, {1, 1}, {0, 9}}) {
        SCOPED_TRACE(std::to_string(od) + "-" + std::to_string(az));
        const SadaListu sada(graf, Volby(8, 2024, true, true, true, od, az).Popis);
        const auto klice = Stranky(QByteArray::fromStdString(KliceSady(sada, ".", PismoOkna())));
        const auto listy =
            Stranky(QByteArray::fromStdString(ListySady(sada, ".", PismoOkna(), false)));
        if (!klice || !listy) {
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        }
        const auto strana = [](const std::vector<Stranka>& stranky, const QString& nadpis,
                               int varianta) {
            for (const Stranka& s : stranky) {
                if (s.Nadpis == nadpis && s.Varianta == varianta) {
                    return Bez(s.Text);
                }
            }
            ADD_FAILURE() << "no page " << nadpis.toStdString() << " " << varianta;
            return QString();
        };
        for (const VariantaListu& v : sada.GetVarianty()) {
            SCOPED_TRACE("variant " + std::to_string(v.Cislo));
            BezOkna tichy;
            Vystup jinam{tichy, tichy, tichy};
            const std::unique_ptr<THvezda> kopie = KopieGrafu(*v.Graf, jinam);
            ZaznamBehu zaznam;
            kopie->SetPozorovatel(&zaznam);
            kopie->DijkstraCely(v.Start);
            const auto tabulka = TextyTabulky(zaznam, ".");

            const QString klic = strana(*klice, Klic, v.Cislo);
            for (std::size_t r = 1; r < tabulka.size(); ++r) {
                QString radek;
                for (const std::string& bunka : tabulka[r]) {
                    radek += QString::fromStdString(bunka);
                }
                EXPECT_TRUE(klic.contains(Bez(radek))) << "row " << r;
            }
            EXPECT_EQ(klic.contains(QStringLiteral("Shodavkro")), !v.KrokySeShodou.empty());
            shod += !v.KrokySeShodou.empty();
            opakovani += v.StejnaJako != 0;
            EXPECT_EQ(klic.contains(QStringLiteral("Stejnájakovarianta%1:").arg(v.StejnaJako)),
                      v.StejnaJako != 0);

            ASSERT_TRUE(v.Otazka.has_value());
            const auto k = static_cast<std::size_t>(v.Otazka->Krok);
            ASSERT_LT(k + 2, tabulka.size());
            const QString otazka = strana(*listy, Otazka, v.Cislo);
            const auto stitek = [&](std::size_t radek) {
                return Bez(QString::fromStdString(tabulka[radek + 1][0])); // "k: Název"
            };
            EXPECT_TRUE(otazka.contains(stitek(k)));
            EXPECT_FALSE(otazka.contains(stitek(k + 1)));
            EXPECT_TRUE(otazka.contains(
                QStringLiteral("pokroku%1afrontuponěm.Coudělákrok%2:").arg(k).arg(k + 1)));

            // The answer, from the run's rows k and k + 1: the vertex made final, and every
            // neighbour whose distance or predecessor changed. Each is on a line of its own.
            const RadekBehu& pred = zaznam.GetRadky()[k];
            const RadekBehu& po = zaznam.GetRadky()[k + 1];
            const auto& sloupce = zaznam.GetSloupce();
            const QString odpoved = strana(*klice, Odpoved, v.Cislo);
            bool zmena = false;
            for (std::size_t s = 0; s < sloupce.size(); ++s) {
                const BunkaBehu& a = pred.Bunky[s];
                const BunkaBehu& b = po.Bunky[s];
                const QString vrchol = QStringLiteral("%1(%2)")
                                           .arg(sloupce[s].Cislo)
                                           .arg(QString::fromStdString(sloupce[s].Nazev));
                if (sloupce[s].Cislo == po.Vrchol) {
                    EXPECT_TRUE(odpoved.contains(
                        QStringLiteral("Finálnímsestanevrchol%1sevzdáleností%2.")
                            .arg(vrchol, QString::fromStdString(CisloText(b.Vzdalenost, ".")))));
                } else if (a.Vzdalenost != b.Vzdalenost || a.Predchudce != b.Predchudce) {
                    zmena = true;
                    EXPECT_TRUE(odpoved.contains(
                        QStringLiteral("%1z%2na%3")
                            .arg(vrchol, Bez(QString::fromStdString(TextBunky(a, "."))),
                                 Bez(QString::fromStdString(TextBunky(b, "."))))))
                        << vrchol.toStdString();
                }
            }
            EXPECT_EQ(odpoved.contains(QStringLiteral("Změníse:žádnýsoused.")), !zmena);
        }
    }
    EXPECT_GT(shod, 0); // the weights all 1 leave ties, and only six starts to draw
    EXPECT_GT(opakovani, 0);
}

// The real dialog: it opens with the choices it is given, says what is wrong while "Vytvořit"
// cannot accept, gives a new seed at its button, and gives what was chosen; "Storno" gives nothing.
TEST(DialogSady, RealDialogGivesItsChoices) {
    QWidget okno;
    QtDialogy dialogy;
    dialogy.Pripoj(&okno, nullptr, nullptr);
    const Pojistka pojistka;
    const VolbySady vychozi = Volby(25, 418207, true, false, false, 1, 20);

    PriDialogu<DialogSady>([](DialogSady* d) {
        EXPECT_EQ(d->Pocet->value(), 25);
        EXPECT_EQ(d->Pocet->maximum(), SadaListu::NejviceVariant);
        EXPECT_TRUE(d->JenVahy->isChecked());
        EXPECT_EQ(d->Seminko->text(), "418207");
        EXPECT_TRUE(d->KliceZvlast->isChecked());
        EXPECT_TRUE(d->Vytvorit->isEnabled());
        EXPECT_TRUE(d->Chyba->isHidden());

        d->Seminko->setText(QStringLiteral("12a"));
        EXPECT_FALSE(d->Vytvorit->isEnabled());
        EXPECT_EQ(d->Chyba->text(), "Semínko musí být celé nezáporné číslo.");
        QTest::mouseClick(d->NoveSeminko, Qt::LeftButton);
        const std::optional<std::uint64_t> nove = CtiSeminko(d->Seminko->text().toStdString());
        ASSERT_TRUE(nove.has_value());
        EXPECT_TRUE(*nove >= 1 && *nove <= 999999);
        EXPECT_TRUE(d->Vytvorit->isEnabled());
        d->Seminko->setText(QStringLiteral(" 18446744073709551615 "));

        d->VahaOd->setValue(30);
        EXPECT_FALSE(d->Vytvorit->isEnabled());
        EXPECT_EQ(d->Chyba->text(), "Dolní mez vah nesmí být větší než horní.");
        d->VahaDo->setValue(40);
        EXPECT_TRUE(d->Vytvorit->isEnabled());

        d->Pocet->setValue(60);
        d->IStart->click();
        d->Otazky->click();
        d->KliceSListy->click();
        QTest::mouseClick(d->Vytvorit, Qt::LeftButton);
    });
    const std::optional<VolbySady> volby = dialogy.SadaPracovnichListu(vychozi);
    ASSERT_TRUE(volby.has_value());
    EXPECT_EQ(volby->Popis.PocetVariant, 60);
    EXPECT_TRUE(volby->Popis.LosovatStart);
    EXPECT_EQ(volby->Popis.VahaOd, 30);
    EXPECT_EQ(volby->Popis.VahaDo, 40);
    EXPECT_EQ(volby->Popis.Seminko, 18446744073709551615u);
    EXPECT_TRUE(volby->Popis.CoBudeDal);
    EXPECT_FALSE(volby->KliceZvlast);

    PriDialogu<DialogSady>([](DialogSady* d) { QTest::mouseClick(d->Storno, Qt::LeftButton); });
    EXPECT_FALSE(dialogy.SadaPracovnichListu(vychozi).has_value());
}

} // namespace
