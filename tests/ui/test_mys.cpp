// The mouse on the surface: vertices by double click, edges by drag, moves, the context menu.

#include "OknoTest.h"

#include "graph/Zasah.h"

#include "support/StavbaGrafu.h"
#include "support/ZaznamPlatna.h"
#include "ui/NovaHrana.h"
#include "ui/NovyVrchol.h"

#include <QAction>
#include <QLine>
#include <QMenu>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A dragged line in a failure's message.
void PrintTo(const QLine& cara, std::ostream* out) {
    *out << '(' << cara.x1() << ", " << cara.y1() << ")-(" << cara.x2() << ", " << cara.y2() << ')';
}

namespace {

constexpr TColor Zelena = 0x008000, Cervena = 0x0000FF, Bila = 0xFFFFFF;

TextyDialogu Texty(const char* a, const char* b, const char* c) {
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c)};
}

Predvyplneni Predvyplnene(const char* a, const char* b) {
    return {QString::fromUtf8(a), QString::fromUtf8(b)};
}

// The texts of a menu's entries, without separators.
QStringList Polozky(const QMenu& nabidka) {
    QStringList texty;
    for (const QAction* akce : nabidka.actions()) {
        if (!akce->isSeparator()) {
            texty << akce->text();
        }
    }
    return texty;
}

QAction* Polozka(const QMenu& nabidka, const QString& text) {
    for (QAction* akce : nabidka.actions()) {
        if (akce->text() == text) {
            return akce;
        }
    }
    return nullptr;
}

const QStringList PolozkyVrcholu{"Počáteční vrchol", "Cílový vrchol", "Zneplatni", "Aktivuj",
                                 "Odeber"};
const QStringList PolozkyHrany{"Zneplatni", "Aktivuj", "Odeber"};

// The three-vertex graph, A (0) at (100, 100), B (1) at (300, 100), C (2) at (200, 300), edges
// 0-1, 1-2 and 0-2, loaded from a file, edited with the mouse on the surface.
class Mys : public OknoTest {
protected:
    Mys() {
        Nacti(Zapis("tri.txt", TriVrcholy));
        staraPlocha = okno.Plocha->GetObraz();
    }

    THvezda& Graf() const { return *okno.GetGraf(); }

    void Dvojklik(QPoint misto) {
        QTest::mouseDClick(okno.Plocha, Qt::LeftButton, Qt::NoModifier, misto);
    }

    // Press at odkud, move through the middle to kam, release there.
    void Tahni(QPoint odkud, QPoint kam, Qt::KeyboardModifiers klavesy = Qt::NoModifier) {
        QTest::mousePress(okno.Plocha, Qt::LeftButton, klavesy, odkud);
        QTest::mouseMove(okno.Plocha, (odkud + kam) / 2);
        QTest::mouseMove(okno.Plocha, kam);
        QTest::mouseRelease(okno.Plocha, Qt::LeftButton, klavesy, kam);
    }

    QPoint Stred(std::int32_t n) const {
        std::int32_t x = 0;
        std::int32_t y = 0;
        Graf().NajdiVrchol(n)->GetSouradnice(x, y);
        return {x, y};
    }

    // Nothing was asked, shown or redrawn since staraPlocha was taken.
    void OcekavejNic() const {
        EXPECT_TRUE(dialogy.PredvyplneneVrcholy.empty());
        EXPECT_TRUE(dialogy.PredvyplneneHrany.empty());
        EXPECT_TRUE(dialogy.Zpravy.empty());
        EXPECT_EQ(okno.Plocha->GetObraz(), staraPlocha);
    }

    QImage staraPlocha;
};

// The mouse finds a vertex where the surface shows its circle: within the painted outline, and
// everywhere inside it but on a few pixels of the outline's corners.
class JedenVrchol : public OknoTest {};

TEST_F(JedenVrchol, MouseFindsItWhereTheSurfaceShowsItsCircle) {
    Nacti(Zapis("jeden.txt", "1 0\r\n100 100\r\nA\r\n"));
    int mimo = 0;
    for (int y = 80; y < 120; ++y) {
        int levy = -1;
        int pravy = -1;
        for (int x = 80; x < 120; ++x) {
            if (Bod(x, y) != Bila) {
                levy = levy < 0 ? x : levy;
                pravy = x;
            }
        }
        for (int x = 80; x < 120; ++x) {
            const bool nakresleno = levy >= 0 && x >= levy && x <= pravy;
            const bool nalezeno = NaMiste(*okno.GetGraf(), x, y).Co == Zasah::Druh::Vrchol;
            EXPECT_TRUE(nakresleno || !nalezeno) << x << ", " << y;
            if (nakresleno && !nalezeno) {
                EXPECT_NE(Bod(x, y), Bila) << x << ", " << y;
                ++mimo;
            }
        }
    }
    EXPECT_LE(mimo, 16);
    EXPECT_EQ(NaMiste(*okno.GetGraf(), 88, 100).Co, Zasah::Druh::Vrchol);
    EXPECT_EQ(NaMiste(*okno.GetGraf(), 111, 100).Co, Zasah::Druh::Vrchol);
}

TEST_F(Mys, DoubleClickOnAnEmptyPlaceMakesAVertexThereThroughTheVertexDialog) {
    dialogy.NoveVrcholy.push_back(Texty("150", "450", "Brno"));
    Dvojklik({150, 450});
    EXPECT_EQ(dialogy.PredvyplneneVrcholy, std::vector{Predvyplnene("150", "450")});
    EXPECT_TRUE(dialogy.Zpravy.empty());
    ASSERT_NE(Graf().NajdiVrchol(3), nullptr);
    EXPECT_EQ(Stred(3), QPoint(150, 450));
    EXPECT_EQ(Graf().NajdiVrchol(3)->GetNazev(), "Brno");
    EXPECT_EQ(Radky(okno.Memo1), QStringList({"0 : A", "1 : B", "2 : C", "3 : Brno"}));
    EXPECT_EQ(Bod(150 - 12, 450), Zelena);
}

// After the dialog the mouse's vertex takes exactly the way of "Vytvoř": the texts as the dialog
// closed with them, the same checks and boxes, nothing when cancelled.
TEST_F(Mys, WhatFollowsTheVertexDialogIsWhatFollowsVytvor) {
    dialogy.NoveVrcholy.push_back(Texty("abc", "450", "Brno"));
    Dvojklik({150, 450});
    EXPECT_EQ(dialogy.Zpravy,
              std::vector{ChybaFormatu(QStringLiteral("Souřadnice X a Y musejí být celá čísla"))});
    dialogy.NoveVrcholy.push_back(std::nullopt);
    Dvojklik({150, 450});
    EXPECT_EQ(Graf().GetCitac(), 3);
    EXPECT_EQ(okno.Plocha->GetObraz(), staraPlocha);

    dialogy.NoveVrcholy.push_back(Texty("40", "50", "Jinde"));
    Dvojklik({150, 450});
    EXPECT_EQ(Stred(3), QPoint(40, 50)); // the coordinates as edited in the dialog
}

TEST_F(Mys, ClicksThatAreNotADoubleClickOnAnEmptyPlaceMakeNothing) {
    Dvojklik({100, 100}); // on vertex A
    Dvojklik({200, 101}); // on the edge A-B
    // with the right button, and a single click, on an empty place
    QTest::mouseDClick(okno.Plocha, Qt::RightButton, Qt::NoModifier, {150, 450});
    QTest::mouseClick(okno.Plocha, Qt::LeftButton, Qt::NoModifier, {150, 450});
    OcekavejNic();
}

TEST_F(Mys, DragFromVertexToVertexMakesAnEdgeThroughTheEdgeDialog) {
    dialogy.NoveHrany.push_back(Texty("0", "2", "4"));
    Tahni({103, 98}, {205, 296});
    EXPECT_EQ(dialogy.PredvyplneneHrany, std::vector{Predvyplnene("0", "2")});
    EXPECT_TRUE(dialogy.Zpravy.empty());
    // The new edge is the newest at both ends, made as "Vytvoř" makes it.
    EXPECT_EQ(Poloviny(Graf(), 0).front(), (Polovina{2, 4, true}));
    EXPECT_EQ(Poloviny(Graf(), 2).front(), (Polovina{0, 4, true}));
    EXPECT_EQ(Radky(okno.Memo1), QStringList({"0 : A", "1 : B", "2 : C"}));

    // The press's vertex goes to V1; what follows the dialog is the edge's "Vytvoř".
    dialogy.NoveHrany.push_back(Texty("1", "7", "1"));
    Tahni(Stred(1), Stred(0));
    EXPECT_EQ(dialogy.PredvyplneneHrany.back(), Predvyplnene("1", "0"));
    EXPECT_EQ(dialogy.Zpravy, std::vector{ChybovaZprava(QStringLiteral("Vrchol 7 neexistuje"))});
}

TEST_F(Mys, DragThatDoesNotJoinTwoVerticesMakesNothing) {
    Tahni(Stred(0), {150, 450});              // to an empty place
    Tahni(Stred(0), Stred(0) + QPoint(5, 5)); // within the same vertex
    Tahni({150, 450}, Stred(1));              // from an empty place
    Tahni({200, 101}, Stred(1));              // from an edge
    OcekavejNic();
}

TEST_F(Mys, CtrlDragMovesAVertexAndTheSavedFileHoldsItsNewPlace) {
    // Grabbed 3 pixels left of and 2 above its centre: the centre keeps that distance.
    Tahni({297, 98}, {347, 198}, Qt::ControlModifier);
    EXPECT_EQ(Stred(1), QPoint(350, 200));
    EXPECT_TRUE(dialogy.Zpravy.empty());
    EXPECT_EQ(Bod(350 - 12, 200), Zelena);
    EXPECT_EQ(Bod(300 - 12, 100), Bila);
    EXPECT_EQ(Radky(okno.Memo1), QStringList({"0 : A", "1 : B", "2 : C"}));

    const QString cesta = Cesta("posunuty.txt");
    Uloz(cesta);
    ZaznamOkna vystup;
    THvezda ulozeny(vystup.vystup);
    ulozeny.Nacti(QFile::encodeName(cesta).toStdString());
    std::int32_t x = 0;
    std::int32_t y = 0;
    ulozeny.NajdiVrchol(1)->GetSouradnice(x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(350, 200));
}

TEST_F(Mys, CtrlDragKeepsTheVertexOnTheSurfaceAndACtrlClickLeavesItAlone) {
    Tahni(Stred(2), {700, -40}, Qt::ControlModifier);
    EXPECT_EQ(Stred(2), QPoint(505, 0));

    const QImage pred = okno.Plocha->GetObraz();
    QTest::mouseClick(okno.Plocha, Qt::LeftButton, Qt::ControlModifier, {100, 100});
    EXPECT_EQ(Stred(0), QPoint(100, 100));
    EXPECT_EQ(okno.Plocha->GetObraz(), pred);
}

// What the surface widget shows on screen, in the picture's format.
QImage Zobrazeno(QtPlocha* plocha) {
    return plocha->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

double VzdalenostOdUsecky(QPointF bod, QLineF usecka) {
    const QPointF smer = usecka.p2() - usecka.p1();
    const double t = std::clamp(
        QPointF::dotProduct(bod - usecka.p1(), smer) / QPointF::dotProduct(smer, smer), 0.0, 1.0);
    const QPointF rozdil = bod - (usecka.p1() + t * smer);
    return std::hypot(rozdil.x(), rozdil.y());
}

// The pixels in which the screen differs from the picture: how many, and whether all of them lie
// within a few pixels of the line.
struct Rozdil {
    int pocet = 0;
    bool uCary = true;
};

Rozdil RozdilOdObrazu(const QImage& zobrazeno, const QImage& obraz, QLine cara) {
    Rozdil rozdil;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            if (zobrazeno.pixel(x, y) != obraz.pixel(x, y)) {
                ++rozdil.pocet;
                rozdil.uCary = rozdil.uCary && VzdalenostOdUsecky(QPointF(x, y), cara) <= 3;
            }
        }
    }
    return rozdil;
}

// While the left button is held after a press on a vertex, a line leads from the vertex's centre to
// the pointer. It is shown over the picture: the picture itself, and so every picture file made of
// it, stays as the graph drew it.
TEST_F(Mys, DragOutOfAVertexShowsALineToThePointerOverThePictureUntilReleased) {
    ASSERT_EQ(Zobrazeno(okno.Plocha), staraPlocha);
    const QPoint kam(420, 470); // an empty place
    QTest::mousePress(okno.Plocha, Qt::LeftButton, Qt::NoModifier, Stred(0) + QPoint(3, -2));
    QTest::mouseMove(okno.Plocha, {300, 300});
    QTest::mouseMove(okno.Plocha, kam);
    EXPECT_EQ(okno.Plocha->GetTazenaHrana(), std::optional(QLine(Stred(0), kam)));
    EXPECT_EQ(okno.Plocha->GetObraz(), staraPlocha);
    const Rozdil rozdil = RozdilOdObrazu(Zobrazeno(okno.Plocha), staraPlocha, QLine(Stred(0), kam));
    EXPECT_GT(rozdil.pocet, 200); // the line is about 490 pixels long
    EXPECT_TRUE(rozdil.uCary);

    QTest::mouseRelease(okno.Plocha, Qt::LeftButton, Qt::NoModifier, kam);
    EXPECT_EQ(okno.Plocha->GetTazenaHrana(), std::nullopt);
    EXPECT_EQ(Zobrazeno(okno.Plocha), staraPlocha);
    OcekavejNic();
}

// No line where the drag makes no edge: a Ctrl-drag moves the vertex, a press on an empty place
// drags nothing, and another button ends the drag.
TEST_F(Mys, NoLineWhereTheDragMakesNoEdge) {
    QTest::mousePress(okno.Plocha, Qt::LeftButton, Qt::ControlModifier, Stred(1));
    QTest::mouseMove(okno.Plocha, {400, 300});
    EXPECT_EQ(okno.Plocha->GetTazenaHrana(), std::nullopt);
    EXPECT_EQ(Stred(1), QPoint(400, 300));
    QTest::mouseRelease(okno.Plocha, Qt::LeftButton, Qt::ControlModifier, {400, 300});
    EXPECT_EQ(Zobrazeno(okno.Plocha), okno.Plocha->GetObraz());

    QTest::mousePress(okno.Plocha, Qt::LeftButton, Qt::NoModifier, {150, 450});
    QTest::mouseMove(okno.Plocha, {420, 470});
    EXPECT_EQ(okno.Plocha->GetTazenaHrana(), std::nullopt);
    QTest::mouseRelease(okno.Plocha, Qt::LeftButton, Qt::NoModifier, {420, 470});

    QTest::mousePress(okno.Plocha, Qt::LeftButton, Qt::NoModifier, Stred(0));
    QTest::mouseMove(okno.Plocha, {420, 470});
    ASSERT_NE(okno.Plocha->GetTazenaHrana(), std::nullopt);
    QTest::mousePress(okno.Plocha, Qt::RightButton, Qt::NoModifier, {420, 470});
    EXPECT_EQ(okno.Plocha->GetTazenaHrana(), std::nullopt);
    EXPECT_EQ(Zobrazeno(okno.Plocha), okno.Plocha->GetObraz());
    QTest::mouseRelease(okno.Plocha, Qt::RightButton, Qt::NoModifier, {420, 470});
    QTest::mouseRelease(okno.Plocha, Qt::LeftButton, Qt::NoModifier, Stred(2));
    EXPECT_TRUE(dialogy.PredvyplneneHrany.empty());
}

// One context-menu entry, where it is asked for, and what it must leave behind.
struct PolozkaNabidky {
    const char* nazev;
    QPoint misto;
    const char* text;
    std::function<void(THvezda&)> pred{}; // prepares the graph
    std::function<void(const TDijkstra&, const THvezda&)> po{};
};

void PrintTo(const PolozkaNabidky& p, std::ostream* out) {
    *out << p.nazev;
}

class NabidkaPrvku : public Mys, public ::testing::WithParamInterface<PolozkaNabidky> {};

TEST_P(NabidkaPrvku, PutsTheNumbersIntoTheEditBoxesAndRunsTheButtonsHandler) {
    const PolozkaNabidky& p = GetParam();
    if (p.pred) {
        p.pred(Graf());
    }
    const std::unique_ptr<QMenu> nabidka = okno.NabidkaPlochy(p.misto);
    QAction* akce = Polozka(*nabidka, QString::fromUtf8(p.text));
    ASSERT_NE(akce, nullptr);
    akce->trigger();
    EXPECT_TRUE(dialogy.Zpravy.empty());
    p.po(okno, Graf());
}

INSTANTIATE_TEST_SUITE_P(
    Polozky, NabidkaPrvku,
    ::testing::Values(
        PolozkaNabidky{"VertexStart",
                       {200, 300},
                       "Počáteční vrchol",
                       {},
                       [](const TDijkstra& o, const THvezda&) {
                           EXPECT_EQ(o.Edit_start->text(), "2");
                           EXPECT_EQ(o.Edit_v_Koncovy->text(), "1");
                       }},
        PolozkaNabidky{"VertexTarget",
                       {200, 300},
                       "Cílový vrchol",
                       {},
                       [](const TDijkstra& o, const THvezda&) {
                           EXPECT_EQ(o.Edit_v_Koncovy->text(), "2");
                           EXPECT_EQ(o.Edit_start->text(), "0");
                       }},
        PolozkaNabidky{"VertexInvalidate",
                       {200, 300},
                       "Zneplatni",
                       {},
                       [](const TDijkstra& o, const THvezda& g) {
                           EXPECT_EQ(o.Edit_V->text(), "2");
                           EXPECT_FALSE(g.NajdiVrchol(2)->GetAktivni());
                           EXPECT_EQ(Poloviny(g, 2).front().aktivni, false);
                           const QColor c = o.Plocha->GetObraz().pixelColor(200 - 12, 300);
                           EXPECT_EQ(c, QColor(255, 0, 0)); // redrawn in red
                       }},
        PolozkaNabidky{"VertexActivate",
                       {200, 300},
                       "Aktivuj",
                       [](THvezda& g) { g.ZneplatniVrchol(2); },
                       [](const TDijkstra& o, const THvezda& g) {
                           EXPECT_EQ(o.Edit_V->text(), "2");
                           EXPECT_TRUE(g.NajdiVrchol(2)->GetAktivni());
                           EXPECT_EQ(Poloviny(g, 2).front().aktivni, true);
                       }},
        PolozkaNabidky{"VertexRemove",
                       {200, 300},
                       "Odeber",
                       {},
                       [](const TDijkstra& o, const THvezda& g) {
                           EXPECT_EQ(o.Edit_V->text(), "2");
                           EXPECT_EQ(g.NajdiVrchol(2), nullptr);
                           EXPECT_EQ(o.Memo1->toPlainText(), "0 : A\n1 : B");
                       }},
        // Edge A-B lies along y = 100; its ends go to V1 and V2, the lower number first.
        PolozkaNabidky{"EdgeInvalidate",
                       {200, 102},
                       "Zneplatni",
                       {},
                       [](const TDijkstra& o, const THvezda& g) {
                           EXPECT_EQ(o.Edit_V1->text(), "0");
                           EXPECT_EQ(o.Edit_V2->text(), "1");
                           EXPECT_EQ(Poloviny(g, 0).back(), (Polovina{1, 2, false}));
                           EXPECT_EQ(Poloviny(g, 1).back(), (Polovina{0, 2, false}));
                       }},
        PolozkaNabidky{"EdgeActivate",
                       {200, 102},
                       "Aktivuj",
                       [](THvezda& g) { g.ZneplatniHranu(0, 1); },
                       [](const TDijkstra& o, const THvezda& g) {
                           EXPECT_EQ(o.Edit_V1->text(), "0");
                           EXPECT_EQ(o.Edit_V2->text(), "1");
                           EXPECT_EQ(Poloviny(g, 0).back(), (Polovina{1, 2, true}));
                       }},
        PolozkaNabidky{"EdgeRemove",
                       {250, 200},
                       "Odeber",
                       {},
                       [](const TDijkstra& o, const THvezda& g) {
                           EXPECT_EQ(o.Edit_V1->text(), "1");
                           EXPECT_EQ(o.Edit_V2->text(), "2");
                           EXPECT_EQ(Poloviny(g, 1), (std::vector<Polovina>{{0, 2, true}}));
                       }}),
    [](const ::testing::TestParamInfo<PolozkaNabidky>& info) { return info.param.nazev; });

TEST_F(Mys, ContextMenuOffersTheEntriesOfWhatLiesUnderThePointerFirst) {
    EXPECT_EQ(Polozky(*okno.NabidkaPlochy({200, 300})).mid(0, 5), PolozkyVrcholu);
    EXPECT_EQ(Polozky(*okno.NabidkaPlochy({200, 102})).mid(0, 3), PolozkyHrany);
    const QStringList prazdne = Polozky(*okno.NabidkaPlochy({150, 450}));
    for (const QString& text : PolozkyVrcholu) {
        EXPECT_FALSE(prazdne.contains(text)) << text.toStdString();
    }
}

// A menu kept open over a vertex another command has removed: the entry fails as the button
// would, in the error report, not past the guard.
TEST_F(Mys, ContextMenuEntriesRunUnderTheProgramWideGuard) {
    const std::unique_ptr<QMenu> nabidka = okno.NabidkaPlochy({200, 300});
    Polozka(*nabidka, QStringLiteral("Odeber"))->trigger();
    Polozka(*nabidka, QStringLiteral("Zneplatni"))->trigger();
    EXPECT_EQ(dialogy.Zpravy, std::vector{ChybovaZprava(QStringLiteral("Vrchol 2 neexistuje"))});
}

// Outside the editing phase the mouse changes nothing: it only moves the pointer-position label.
class MimoUpravy : public OknoTest {
protected:
    void OverZeMysNeupravuje(QPoint vrchol, QPoint jinyVrchol) {
        const QImage plocha = okno.Plocha->GetObraz();
        const QString seznam = okno.Memo1->toPlainText();
        QTest::mouseDClick(okno.Plocha, Qt::LeftButton, Qt::NoModifier, {150, 450});
        QTest::mousePress(okno.Plocha, Qt::LeftButton, Qt::NoModifier, vrchol);
        QTest::mouseMove(okno.Plocha, jinyVrchol);
        QTest::mouseRelease(okno.Plocha, Qt::LeftButton, Qt::NoModifier, jinyVrchol);
        QTest::mousePress(okno.Plocha, Qt::LeftButton, Qt::ControlModifier, vrchol);
        QTest::mouseMove(okno.Plocha, {150, 450});
        QTest::mouseRelease(okno.Plocha, Qt::LeftButton, Qt::ControlModifier, {150, 450});
        EXPECT_EQ(okno.souradnice->text(), "150 : 450");
        const QStringList polozky = Polozky(*okno.NabidkaPlochy(vrchol));
        for (const QString& text : PolozkyVrcholu) {
            EXPECT_FALSE(polozky.contains(text)) << text.toStdString();
        }
        EXPECT_TRUE(dialogy.PredvyplneneVrcholy.empty());
        EXPECT_TRUE(dialogy.PredvyplneneHrany.empty());
        EXPECT_TRUE(dialogy.Zpravy.empty());
        EXPECT_EQ(okno.Plocha->GetObraz(), plocha);
        EXPECT_EQ(okno.Memo1->toPlainText(), seznam);
    }
};

TEST_F(MimoUpravy, WithoutAGraph) {
    OverZeMysNeupravuje({100, 100}, {300, 100});
}

TEST_F(MimoUpravy, DuringAStepRun) {
    Nacti(Zapis("tri.txt", TriVrcholy));
    Klikni(okno.Btn_D_PC);
    OverZeMysNeupravuje({100, 100}, {300, 100});
    std::int32_t x = 0;
    std::int32_t y = 0;
    okno.GetGraf()->NajdiVrchol(0)->GetSouradnice(x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(100, 100));
}

TEST_F(MimoUpravy, OnAGraphTooLargeToDraw) {
    QByteArray obsah = "21 0\r\n";
    for (int i = 0; i < 21; ++i) {
        obsah += QByteArray::number(100 + 200 * (i % 2)) + " 100\r\nV\r\n";
    }
    Nacti(Zapis("velky.txt", obsah));
    OverZeMysNeupravuje({100, 100}, {300, 100});
}

// The real dialogs: opened from the mouse they show the numbers and wait in the third box; the
// button opens them empty again.
class MysSeSkutecnymiDialogy : public ::testing::Test {
protected:
    MysSeSkutecnymiDialogy() {
        dialogy.Pripoj(&okno, &nova_Hrana, &novy_vrchol);
        okno.show();
        okno.Otevri(ZapisSoubor(adresar, QStringLiteral("tri.txt"), TriVrcholy));
    }

    static void Napis(QWidget* widget, const QString& text) {
        for (QChar znak : text) {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(znak),
                                Qt::NoModifier);
        }
    }

    QTemporaryDir adresar;
    QtDialogy dialogy;
    TDijkstra okno{dialogy};
    TNova_Hrana nova_Hrana{&okno};
    TNovy_vrchol novy_vrchol{&okno};
    Pojistka pojistka;
};

TEST_F(MysSeSkutecnymiDialogy, OpenPrefilledWithTheFocusInTheThirdBox) {
    PriDialogu<TNovy_vrchol>([](TNovy_vrchol* d) {
        EXPECT_EQ(d->Edit_x->text(), "150");
        EXPECT_EQ(d->Edit_y->text(), "450");
        EXPECT_EQ(d->focusWidget(), d->Edit_nazev);
        Napis(d->Edit_nazev, QStringLiteral("Plzeň"));
        QTest::mouseClick(d->Button1, Qt::LeftButton);
    });
    QTest::mouseDClick(okno.Plocha, Qt::LeftButton, Qt::NoModifier, {150, 450});
    ASSERT_NE(okno.GetGraf()->NajdiVrchol(3), nullptr);
    EXPECT_EQ(okno.GetGraf()->NajdiVrchol(3)->GetNazev(), "Plzeň");

    PriDialogu<TNova_Hrana>([](TNova_Hrana* d) {
        EXPECT_EQ(d->Edit_V1->text(), "3");
        EXPECT_EQ(d->Edit_V2->text(), "0");
        EXPECT_EQ(d->focusWidget(), d->Edit_Ohodnoceni);
        Napis(d->Edit_Ohodnoceni, QStringLiteral("7"));
        QTest::mouseClick(d->Button1, Qt::LeftButton);
    });
    QTest::mousePress(okno.Plocha, Qt::LeftButton, Qt::NoModifier, {150, 450});
    QTest::mouseMove(okno.Plocha, {100, 100});
    QTest::mouseRelease(okno.Plocha, Qt::LeftButton, Qt::NoModifier, {100, 100});
    EXPECT_EQ(Poloviny(*okno.GetGraf(), 3), (std::vector<Polovina>{{0, 7, true}}));

    PriDialogu<TNova_Hrana>([](TNova_Hrana* d) {
        EXPECT_EQ(d->Edit_V1->text(), "");
        EXPECT_EQ(d->Edit_V2->text(), "");
        EXPECT_EQ(d->focusWidget(), d->Edit_V1);
        d->reject();
    });
    QTest::mouseClick(okno.Btn_VH, Qt::LeftButton);
}

// The line of a drag is gone before the edge dialog opens over the surface.
TEST_F(MysSeSkutecnymiDialogy, TheDraggedLineIsGoneWhileTheEdgeDialogIsOpen) {
    PriDialogu<TNova_Hrana>([this](TNova_Hrana* d) {
        EXPECT_EQ(okno.Plocha->GetTazenaHrana(), std::nullopt);
        EXPECT_EQ(Zobrazeno(okno.Plocha), okno.Plocha->GetObraz());
        d->reject();
    });
    QTest::mousePress(okno.Plocha, Qt::LeftButton, Qt::NoModifier, {100, 100});
    QTest::mouseMove(okno.Plocha, {300, 100});
    ASSERT_EQ(okno.Plocha->GetTazenaHrana(), std::optional(QLine(100, 100, 300, 100)));
    QTest::mouseRelease(okno.Plocha, Qt::LeftButton, Qt::NoModifier, {300, 100});
    EXPECT_EQ(okno.Plocha->GetTazenaHrana(), std::nullopt);
}

} // namespace
