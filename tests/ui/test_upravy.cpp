// The editing commands through the window: each command's result, names, edges and numbers.

#include "OknoTest.h"

#include "graph/Barvy.h"
#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"

#include <QImage>
#include <QLineEdit>
#include <functional>
#include <sstream>
#include <string>

namespace {

// Everything about a graph that the editing commands change: the counter and, for every number
// handed out, the vertex with its place, name, flag and edge halves (newest first), or a gap.
std::string Popis(const THvezda& graf) {
    std::ostringstream out;
    out << "citac " << graf.GetCitac() << "\n";
    for (std::int32_t n = 0; n < graf.GetCitac(); ++n) {
        const Vrcholy* v = graf.NajdiVrchol(n);
        if (v == nullptr) {
            out << n << " -\n";
            continue;
        }
        std::int32_t x = 0;
        std::int32_t y = 0;
        v->GetSouradnice(x, y);
        out << n << " [" << v->GetNazev() << "] " << x << "," << y
            << (v->GetAktivni() ? " on" : " off") << ":";
        for (const Polovina& p : Poloviny(graf, n)) {
            out << " " << p;
        }
        out << "\n";
    }
    return out.str();
}

QStringList RadkyZaznamu(const std::vector<std::string>& radky) {
    QStringList vysledek;
    for (const std::string& radek : radky) {
        vysledek << QString::fromStdString(radek);
    }
    return vysledek;
}

// The window with the three-vertex graph and, beside it, the same graph in the core (the model),
// on which a test makes by hand the change it expects of a command. Edge 0-1 starts invalidated
// in both, so that "Aktivuj" has something to do.
class Upravy : public OknoTest {
protected:
    Upravy() {
        const QString soubor = Zapis("tri.txt", TriVrcholy);
        Nacti(soubor);
        Graf().ZneplatniHranu(0, 1);
        zaznam.vystup.Oddelovac = Graf().GetVystup().Oddelovac;
        model.Nacti(soubor.toStdString());
        model.ZneplatniHranu(0, 1);
    }

    THvezda& Graf() const { return *okno.GetGraf(); }

    // A weight typed with the window's decimal separator.
    QString Realne(QString cislo) const {
        return cislo.replace(u'.', QString::fromStdString(zaznam.vystup.Oddelovac));
    }

    // Fills Memo1 with a run report and the surface with labels, so that a redraw shows.
    void ZastaralyStav() {
        Klikni(okno.Btn_D_CA);
        stary = Radky(okno.Memo1);
        staraPlocha = okno.Plocha->GetObraz();
    }

    // The vertex list the plain redraw of the model writes.
    QStringList SeznamModelu() {
        model.Vykresli(Barva::Zelena, Barva::Cervena, false);
        return RadkyZaznamu(zaznam.Memo1.Radky);
    }

    void OcekavejPrekresleni() {
        EXPECT_EQ(Radky(okno.Memo1), SeznamModelu());
        EXPECT_NE(okno.Plocha->GetObraz(), staraPlocha);
    }

    void OcekavejBezPrekresleni() const {
        EXPECT_EQ(Radky(okno.Memo1), stary);
        EXPECT_EQ(okno.Plocha->GetObraz(), staraPlocha);
    }

    std::vector<bool> Tlacitka() const {
        std::vector<bool> stav;
        for (const QPushButton* b : okno.findChildren<QPushButton*>()) {
            stav.push_back(b->isEnabled());
        }
        return stav;
    }

    ZaznamOkna zaznam;
    THvezda model{zaznam.vystup};
    QStringList stary;
    QImage staraPlocha;
};

// How a command ended, as the table of outcomes names it.
enum class Konec {
    Uspech,         // the operation, then the plain redraw
    ChybaFormatu,   // the format error box, then the plain redraw for the six commands
    ChybaBezKresby, // the format error box of a dialog command: nothing redrawn
    Neexistuje,     // the error report: nothing redrawn
    Zruseno         // the dialog was cancelled: nothing at all
};

using Fronta = std::deque<std::optional<TextyDialogu>> ZaznamDialogu::*;

struct Pripad {
    const char* nazev;
    QPushButton* TDijkstra::*tlacitko;
    Konec konec;
    const char* text = ""; // the box's text; the error report gets its full stop added
    const char* v = "0";   // Edit_V
    const char* v1 = "0";  // Edit_V1
    const char* v2 = "1";  // Edit_V2
    Fronta dialog = nullptr;
    std::optional<TextyDialogu> odpoved{}; // of the dialog, when the command has one
    std::function<void(THvezda&)> zmena{}; // what the command does to the model
};

void PrintTo(const Pripad& p, std::ostream* out) {
    *out << p.nazev;
}

constexpr const char* Vrchol = "Vrchol musí být celé číslo";
constexpr const char* Hrana = "V1 a V2 musí být celá čísla";
constexpr const char* Souradnice = "Souřadnice X a Y musejí být celá čísla";
constexpr const char* Dialog =
    "Vrchol1 a Vrchol2 musí být celé číslo. Ohodnocení musí být reálné číslo";

TextyDialogu Texty(const char* a, const char* b, const char* c) {
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c)};
}

class VysledekPrikazu : public Upravy, public ::testing::WithParamInterface<Pripad> {};

// Every command under every outcome: the boxes shown, what is redrawn and when, the graph
// afterwards (compared with the model), and that no button and no edit box changes.
TEST_P(VysledekPrikazu, ShowsRedrawsAndChangesWhatTheTableSays) {
    const Pripad& p = GetParam();
    ZastaralyStav();
    okno.Edit_V->setText(QString::fromUtf8(p.v));
    okno.Edit_V1->setText(QString::fromUtf8(p.v1));
    okno.Edit_V2->setText(QString::fromUtf8(p.v2));
    if (p.dialog != nullptr) {
        std::optional<TextyDialogu> odpoved = p.odpoved;
        if (odpoved && p.tlacitko == &TDijkstra::Btn_VH) {
            odpoved->Treti = Realne(odpoved->Treti); // the weight
        }
        (dialogy.*p.dialog).push_back(odpoved);
    }
    const std::vector<bool> tlacitka = Tlacitka();
    QStringList memo1PriZprave;
    dialogy.PriZprave = [&](const Zprava&) { memo1PriZprave = Radky(okno.Memo1); };
    if (p.zmena) {
        p.zmena(model);
    }

    Klikni(okno.*p.tlacitko);

    const QString text = QString::fromUtf8(p.text);
    switch (p.konec) {
    case Konec::Uspech:
        EXPECT_TRUE(dialogy.Zpravy.empty());
        OcekavejPrekresleni();
        break;
    case Konec::ChybaFormatu:
        EXPECT_EQ(dialogy.Zpravy, std::vector<Zprava>{ChybaFormatu(text)});
        EXPECT_EQ(memo1PriZprave, stary) << "redrawn only after the box";
        OcekavejPrekresleni();
        break;
    case Konec::ChybaBezKresby:
        EXPECT_EQ(dialogy.Zpravy, std::vector<Zprava>{ChybaFormatu(text)});
        OcekavejBezPrekresleni();
        break;
    case Konec::Neexistuje:
        EXPECT_EQ(dialogy.Zpravy, std::vector<Zprava>{ChybovaZprava(text)});
        OcekavejBezPrekresleni();
        break;
    case Konec::Zruseno:
        EXPECT_TRUE(dialogy.Zpravy.empty());
        OcekavejBezPrekresleni();
        break;
    }
    EXPECT_EQ(Popis(Graf()), Popis(model));
    EXPECT_EQ(Tlacitka(), tlacitka);
    EXPECT_EQ(okno.Edit_V->text(), QString::fromUtf8(p.v));
    EXPECT_EQ(okno.Edit_V1->text(), QString::fromUtf8(p.v1));
    EXPECT_EQ(okno.Edit_V2->text(), QString::fromUtf8(p.v2));
    EXPECT_TRUE(dialogy.NoveVrcholy.empty() && dialogy.NoveHrany.empty()) << "dialog not shown";
}

const auto ZV = &TDijkstra::Btn_ZV;
const auto AV = &TDijkstra::Btn_AV;
const auto OV = &TDijkstra::Btn_OV;
const auto ZH = &TDijkstra::Btn_ZH;
const auto AH = &TDijkstra::Btn_AH;
const auto OH = &TDijkstra::Btn_OH;
const auto VV = &TDijkstra::Btn_VV;
const auto VH = &TDijkstra::Btn_VH;
const Fronta Vrcholy_ = &ZaznamDialogu::NoveVrcholy;
const Fronta Hrany_ = &ZaznamDialogu::NoveHrany;

INSTANTIATE_TEST_SUITE_P(
    Upravy, VysledekPrikazu,
    ::testing::Values(
        // The commands on an existing vertex.
        Pripad{"InvalidateVertex",
               ZV,
               Konec::Uspech,
               "",
               "2",
               "0",
               "1",
               nullptr,
               {},
               [](THvezda& g) { g.ZneplatniVrchol(2); }},
        Pripad{"InvalidateVertexBadNumber", ZV, Konec::ChybaFormatu, Vrchol, "abc"},
        Pripad{"InvalidateNoVertex", ZV, Konec::Neexistuje, "Vrchol 99 neexistuje", "99"},
        Pripad{"ActivateVertex",
               AV,
               Konec::Uspech,
               "",
               "0x1",
               "0",
               "1",
               nullptr,
               {},
               [](THvezda& g) { g.AktivujVrchol(1); }},
        Pripad{"ActivateVertexTrailingSpace", AV, Konec::ChybaFormatu, Vrchol, "1 "},
        Pripad{"ActivateNoVertexLeadingSpace", AV, Konec::Neexistuje, "Vrchol  5 neexistuje", " 5"},
        Pripad{"RemoveVertex",
               OV,
               Konec::Uspech,
               "",
               "1",
               "0",
               "1",
               nullptr,
               {},
               [](THvezda& g) { g.OdeberVrchol(1); }},
        Pripad{"RemoveVertexEmpty", OV, Konec::ChybaFormatu, Vrchol, ""},
        Pripad{"RemoveNoVertexHex", OV, Konec::Neexistuje, "Vrchol $A neexistuje", "$A"},
        // The commands on an existing edge.
        Pripad{"InvalidateEdge",
               ZH,
               Konec::Uspech,
               "",
               "0",
               "2",
               "1",
               nullptr,
               {},
               [](THvezda& g) { g.ZneplatniHranu(2, 1); }},
        Pripad{"InvalidateEdgeBadFirstMissingSecond", ZH, Konec::ChybaFormatu, Hrana, "0", "abc",
               "9"},
        Pripad{"InvalidateEdgeNeitherExists", ZH, Konec::Neexistuje, "Vrchol 7 neexistuje", "0",
               "7", "8"},
        Pripad{"ActivateEdge",
               AH,
               Konec::Uspech,
               "",
               "0",
               "1",
               "0",
               nullptr,
               {},
               [](THvezda& g) { g.AktivujHranu(1, 0); }},
        Pripad{"ActivateEdgeMissingFirstBadSecond", AH, Konec::ChybaFormatu, Hrana, "0", "9",
               "1.0"},
        Pripad{"ActivateEdgeSecondMissing", AH, Konec::Neexistuje, "Vrchol +9 neexistuje", "0", "0",
               "+9"},
        Pripad{"RemoveEdge",
               OH,
               Konec::Uspech,
               "",
               "0",
               "0",
               "2",
               nullptr,
               {},
               [](THvezda& g) { g.OdeberSpoj(0, 2); }},
        Pripad{"RemoveEdgeNoneJoins", OH, Konec::Uspech, "", "0", "1", "1"},
        Pripad{"RemoveEdgeBadBoth", OH, Konec::ChybaFormatu, Hrana, "0", "-", "$"},
        Pripad{"RemoveEdgeFirstMissing", OH, Konec::Neexistuje, "Vrchol 3 neexistuje", "0", "3",
               "0"},
        // Creating a vertex.
        Pripad{"CreateVertex", VV, Konec::Uspech, "", "0", "0", "1", Vrcholy_,
               Texty("-10", "$20", "Ústí nad Labem"),
               [](THvezda& g) {
                   g.PridejVrchol(std::make_unique<Vrcholy>(-10, 32, "Ústí nad Labem"));
               }},
        Pripad{"CreateVertexBadX", VV, Konec::ChybaBezKresby, Souradnice, "0", "0", "1", Vrcholy_,
               Texty("1.5", "20", "D")},
        Pripad{"CreateVertexEmptyY", VV, Konec::ChybaBezKresby, Souradnice, "0", "0", "1", Vrcholy_,
               Texty("10", "", "D")},
        Pripad{"CreateVertexCancelled", VV, Konec::Zruseno, "", "0", "0", "1", Vrcholy_},
        // Creating an edge.
        Pripad{"CreateEdge", VH, Konec::Uspech, "", "0", "0", "1", Hrany_, Texty("2", "0", "-1.5"),
               [](THvezda& g) { PridejHranu(g, 0, 2, -1.5); }},
        Pripad{"CreateEdgeBadFirst", VH, Konec::ChybaBezKresby, Dialog, "0", "0", "1", Hrany_,
               Texty("abc", "1", "2")},
        Pripad{"CreateEdgeBadWeightBeforeMissingSecond", VH, Konec::ChybaBezKresby, Dialog, "0",
               "0", "1", Hrany_, Texty("0", "9", "x")},
        Pripad{"CreateEdgeEmptyWeight", VH, Konec::ChybaBezKresby, Dialog, "0", "0", "1", Hrany_,
               Texty("0", "1", "")},
        Pripad{"CreateEdgeSecondMissing", VH, Konec::Neexistuje, "Vrchol 9 neexistuje", "0", "0",
               "1", Hrany_, Texty("0", "9", "2")},
        Pripad{"CreateEdgeBothMissing", VH, Konec::Neexistuje, "Vrchol  7 neexistuje", "0", "0",
               "1", Hrany_, Texty(" 7", "8", "2")},
        Pripad{"CreateEdgeCancelled", VH, Konec::Zruseno, "", "0", "0", "1", Hrany_}),
    [](const auto& info) { return info.param.nazev; });

TEST_F(Upravy, VertexNamesAreTakenAsTypedOrRefusedWhenTheFileCannotHoldThem) {
    const QString Odmitnuto = QStringLiteral(
        "Název vrcholu nelze uložit do souboru: smí obsahovat jen znaky středoevropské znakové "
        "sady (Windows-1250) a žádné zalomení řádku");
    const struct {
        QString nazev;
        bool prijat;
    } pripady[] = {
        {"", true},       {"  Nová Ves ", true},  {"Łódź €", true},   {"日本", false},
        {"Søren", false}, {"Praha\nBrno", false}, {"Praha\r", false}, {QString(QChar(26)), false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev.toStdString());
        dialogy.Zpravy.clear();
        ZastaralyStav();
        dialogy.NoveVrcholy.push_back(TextyDialogu{"10", "20", p.nazev});
        Klikni(okno.Btn_VV);
        if (p.prijat) {
            model.PridejVrchol(std::make_unique<Vrcholy>(10, 20, p.nazev.toStdString()));
            EXPECT_TRUE(dialogy.Zpravy.empty());
            EXPECT_EQ(Radky(okno.Memo1).constLast(),
                      QString::number(model.GetCitac() - 1) + " : " + p.nazev);
            OcekavejPrekresleni();
        } else {
            EXPECT_EQ(dialogy.Zpravy, std::vector<Zprava>{ChybaFormatu(Odmitnuto)});
            OcekavejBezPrekresleni();
        }
        EXPECT_EQ(Popis(Graf()), Popis(model));
    }
}

TEST_F(Upravy, BadCoordinatesAreReportedBeforeARefusedName) {
    dialogy.NoveVrcholy.push_back(Texty("x", "1", "日本"));
    Klikni(okno.Btn_VV);
    EXPECT_EQ(dialogy.Zpravy, std::vector<Zprava>{ChybaFormatu(Souradnice)});
}

// Zero and negative weights, loops and parallel edges are all taken. Each new edge stands first
// in the lists of both its ends, the older ones after it.
TEST_F(Upravy, EdgesFromTheDialogGoNewestFirstIntoBothEnds) {
    const struct {
        const char* v1;
        const char* v2;
        const char* ohodnoceni;
        std::int32_t a;
        std::int32_t b;
        double w;
    } hrany[] = {
        {"0", "1", "0", 0, 1, 0.0},   {"1", "0", "-2.5", 1, 0, -2.5}, {"2", "2", "4", 2, 2, 4.0},
        {"2", "0", "1e2", 2, 0, 100}, {"0", "1", " +.5 ", 0, 1, 0.5},
    };
    for (const auto& h : hrany) {
        dialogy.NoveHrany.push_back(TextyDialogu{h.v1, h.v2, Realne(h.ohodnoceni)});
        Klikni(okno.Btn_VH);
        PridejHranu(model, h.b, h.a, h.w);
    }
    EXPECT_TRUE(dialogy.Zpravy.empty());
    EXPECT_EQ(Popis(Graf()), Popis(model));
    EXPECT_EQ(Poloviny(Graf(), 0).front(), (Polovina{1, 0.5, true}));
    EXPECT_EQ(Poloviny(Graf(), 1).front(), (Polovina{0, 0.5, true}));
    EXPECT_EQ(Poloviny(Graf(), 2).size(), 5U); // its loop counts twice
}

TEST_F(Upravy, ARemovedVertexNumberIsNeverHandedOutAgain) {
    okno.Edit_V->setText("2");
    Klikni(okno.Btn_OV);
    dialogy.NoveVrcholy.push_back(Texty("10", "20", "D"));
    Klikni(okno.Btn_VV);
    EXPECT_EQ(Radky(okno.Memo1), QStringList({"0 : A", "1 : B", "3 : D"}));
    EXPECT_EQ(okno.Edit_V->text(), "2");

    Klikni(okno.Btn_ZV);
    EXPECT_EQ(dialogy.Zpravy, std::vector<Zprava>{ChybovaZprava("Vrchol 2 neexistuje")});
    EXPECT_EQ(Graf().GetCitac(), 4);
}

TEST_F(Upravy, RemovingTheLastHighlightedVertexForgetsIt) {
    Klikni(okno.Btn_D_PC);
    while (okno.Btn_D_Dalsi->isEnabled()) {
        Klikni(okno.Btn_D_Dalsi);
    }
    Vrcholy* posledni = Graf().GetPosledni();
    ASSERT_NE(posledni, nullptr);
    const std::int32_t cislo = posledni->GetCislo();

    okno.Edit_V->setText(QString::number(cislo == 0 ? 1 : 0));
    Klikni(okno.Btn_OV);
    EXPECT_EQ(Graf().GetPosledni(), posledni);

    okno.Edit_V->setText(QString::number(cislo));
    Klikni(okno.Btn_OV);
    EXPECT_EQ(Graf().GetPosledni(), nullptr);
    EXPECT_TRUE(dialogy.Zpravy.empty());
}

} // namespace
