// The vertex and edge dialogs: closing, texts, keys, tab order, layout and centring.

#include "ui/NovaHrana.h"
#include "ui/NovyVrchol.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using Pole = std::array<QLineEdit*, 3>;

// The order is part of the contract: the tests expect the focus at index 0 on opening and Tab to
// go through the boxes by index. The dialog keeps ownership of the boxes.
Pole Vstupy(TNovy_vrchol& d) {
    return {d.Edit_x, d.Edit_y, d.Edit_nazev};
}
Pole Vstupy(TNova_Hrana& d) {
    return {d.Edit_V1, d.Edit_V2, d.Edit_Ohodnoceni};
}

// Shows the dialog modally and runs `akce` once it is open. A backstop rejects the dialog if the
// test's own action left it open, so a fault never hangs the run.
int Spust(QDialog& dialog, const std::function<void()>& akce) {
    bool zaseklo = false;
    // Queued before exec() blocks, so it runs from the dialog's own event loop, when the dialog is
    // already shown. With the dialog as context, the call is dropped if the dialog is destroyed
    // first.
    QTimer::singleShot(0, &dialog, akce);
    // A local timer rather than a second singleShot: it dies when this function returns, so it can
    // neither reject a later run of the same dialog nor touch zaseklo after its lifetime.
    QTimer zachrana;
    zachrana.setSingleShot(true);
    QObject::connect(&zachrana, &QTimer::timeout, &dialog, [&] {
        zaseklo = true;
        dialog.reject();
    });
    zachrana.start(5000);
    // Blocks until akce or the backstop closes the dialog, so akce has to close it on every path
    // or the test fails after five seconds.
    const int vysledek = dialog.exec();
    EXPECT_FALSE(zaseklo) << "the dialog stayed open";
    return vysledek;
}

// Types text one character at a time, as a keyboard would (keyClicks refuses non-ASCII).
void Napis(QWidget* widget, const QString& text) {
    for (QChar znak : text) {
        // The key code carries no meaning here; the edit box inserts the text that comes with the
        // event.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    }
}

// Runs each test below once for either dialog. Vstupy hides their different member names, so the
// tests reach the boxes by index, and they write this-> because the base class depends on the type
// parameter.
template <class D>
class DialogTest : public testing::Test {
protected:
    D Dialog;
    // Initialised from Dialog, so it must stay declared after it.
    Pole Edit = Vstupy(Dialog);
};

using Dialogy = testing::Types<TNovy_vrchol, TNova_Hrana>;
TYPED_TEST_SUITE(DialogTest, Dialogy);

// One way to close a dialog, with the result that exec() must then return.
struct ZpusobZavreni {
    const char* Nazev;
    std::function<void(QDialog&)> Zavri;
    int Vysledek;
};

std::vector<ZpusobZavreni> ZpusobyZavreni() {
    return {
        {"Vytvoř",
         [](QDialog& d) {
             // Looked up by object name, because a plain QDialog has no Button1 member.
             QTest::mouseClick(d.findChild<QPushButton*>("Button1"), Qt::LeftButton);
         },
         QDialog::Accepted},
        {"Storno",
         [](QDialog& d) {
             QTest::mouseClick(d.findChild<QPushButton*>("Button2"), Qt::LeftButton);
         },
         QDialog::Rejected},
        {"close box", [](QDialog& d) { d.close(); }, QDialog::Rejected},
        {"hidden", [](QDialog& d) { d.hide(); }, QDialog::Rejected},
    };
}

TYPED_TEST(DialogTest, ClosesWithOkOnlyThroughVytvorEvenWhenEmpty) {
    // One dialog object goes through all four ways. "Vytvoř" comes first, so the later ones also
    // show that an accepted result is not carried over into the next run.
    for (const ZpusobZavreni& zpusob : ZpusobyZavreni()) {
        SCOPED_TRACE(zpusob.Nazev);
        EXPECT_EQ(Spust(this->Dialog, [&] { zpusob.Zavri(this->Dialog); }), zpusob.Vysledek);
        EXPECT_FALSE(this->Dialog.isVisible());
    }
}

TYPED_TEST(DialogTest, KeepsTypedCzechTextAfterClosingAndStartsEmptyNextTime) {
    const std::array<QString, 3> texty{QStringLiteral("12"), QStringLiteral("-3,5"),
                                       QStringLiteral("Hradec Králové ěščřžůÚ")};
    for (const ZpusobZavreni& zpusob : ZpusobyZavreni()) {
        SCOPED_TRACE(zpusob.Nazev);
        Spust(this->Dialog, [&] {
            for (std::size_t i = 0; i < texty.size(); ++i) {
                // Relies on the boxes being emptied on opening; otherwise the second pass would
                // append to the texts of the first.
                Napis(this->Edit[i], texty[i]);
            }
            zpusob.Zavri(this->Dialog);
        });
        // Read after exec() has returned: the texts have to survive the closing, whichever way it
        // was done, and are cleared only by the next opening.
        for (std::size_t i = 0; i < texty.size(); ++i) {
            EXPECT_EQ(this->Edit[i]->text(), texty[i]);
        }

        // Checked while the dialog is open again, since the clearing belongs to the showing.
        Spust(this->Dialog, [&] {
            for (QLineEdit* edit : this->Edit) {
                EXPECT_EQ(edit->text(), QString());
            }
            EXPECT_EQ(this->Dialog.focusWidget(), this->Edit[0]);
            this->Dialog.reject();
        });
    }
}

TYPED_TEST(DialogTest, RestoringFromMinimizedKeepsTheTexts) {
    Spust(this->Dialog, [&] {
        Napis(this->Edit[0], QStringLiteral("7"));
        QShowEvent obnoveni; // what the window system sends when the dialog is restored
        // This mark is all that tells a restore from a showing by the program itself, after which
        // the boxes are expected to be empty.
        QSpontaneKeyEvent::setSpontaneous(&obnoveni);
        // event() is protected in the widget classes but public in QObject, hence the cast.
        static_cast<QObject&>(this->Dialog).event(&obnoveni);
        EXPECT_EQ(this->Edit[0]->text(), QStringLiteral("7"));
        this->Dialog.reject();
    });
}

TYPED_TEST(DialogTest, EnterAndEscLeaveItOpen) {
    const int zavrenoTestem = QDialog::Accepted + 1; // a result the dialog never gives itself
    // The buttons are tried as well as the boxes, because a focused button is where Enter would
    // most likely act as a click. Five widgets with three keys make fifteen presses.
    std::vector<QWidget*> cile(this->Edit.begin(), this->Edit.end());
    cile.push_back(this->Dialog.Button1);
    cile.push_back(this->Dialog.Button2);
    const int vysledek = Spust(this->Dialog, [&] {
        for (QWidget* cil : cile) {
            for (Qt::Key klavesa : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                cil->setFocus();
                QTest::keyClick(cil, klavesa);
                EXPECT_TRUE(this->Dialog.isVisible())
                    << cil->objectName().toStdString() << " key " << klavesa;
            }
        }
        // Accepted is 1, so this closes with 2. Getting 2 back means that no key had ended the
        // dialog with a result of its own.
        this->Dialog.done(zavrenoTestem);
    });
    EXPECT_EQ(vysledek, zavrenoTestem);
}

TYPED_TEST(DialogTest, TabWalksEditBoxesTopToBottomThenVytvorThenStorno) {
    auto& d = this->Dialog;
    // The first box stands at both ends: it has the focus on opening, so the loop starts at index
    // 1, and the fifth Tab must come round to it again.
    const std::vector<QWidget*> poradi{this->Edit[0], this->Edit[1], this->Edit[2],
                                       d.Button1,     d.Button2,     this->Edit[0]};
    Spust(d, [&] {
        d.activateWindow();
        for (std::size_t i = 1; i < poradi.size(); ++i) {
            // Sent to whichever widget has the focus now, so each press continues from where the
            // last one led.
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(d.focusWidget(), poradi[i]) << "after " << i << " tabs";
        }
        d.reject();
    });
}

TYPED_TEST(DialogTest, EveryControlFitsTheClientAreaWithoutOverlapping) {
    auto& d = this->Dialog;
    const std::vector<QWidget*> prvky{d.Label1,      d.Label2,      d.Label3,  this->Edit[0],
                                      this->Edit[1], this->Edit[2], d.Button1, d.Button2};
    // Starts at (0, 0), the same coordinates in which the geometry of a direct child is given.
    const QRect plocha = d.rect();
    for (std::size_t i = 0; i < prvky.size(); ++i) {
        EXPECT_TRUE(plocha.contains(prvky[i]->geometry())) << prvky[i]->objectName().toStdString();
        // Starting at i + 1 compares each pair once, 28 pairs for the eight controls, and never a
        // control with itself.
        for (std::size_t j = i + 1; j < prvky.size(); ++j) {
            EXPECT_FALSE(prvky[i]->geometry().intersects(prvky[j]->geometry()))
                << prvky[i]->objectName().toStdString() << " "
                << prvky[j]->objectName().toStdString();
        }
    }
}

TYPED_TEST(DialogTest, IsCentredOverItsParentEveryTimeItIsShown) {
    QWidget hlavni;
    hlavni.setGeometry(100, 80, 1011, 588);
    hlavni.show();
    // The fixture's dialog has no parent, so this test makes its own.
    TypeParam dialog(&hlavni);
    for (const QPoint jinam : {QPoint(0, 0), QPoint(700, 500)}) {
        Spust(dialog, [&] {
            const QPoint posun = dialog.geometry().center() - hlavni.geometry().center();
            // One pixel is allowed for rounding: the parent is 588 high and one of the dialogs
            // 135, and an even and an odd height cannot share an exact centre.
            EXPECT_LE(posun.manhattanLength(), 1) << posun.x() << ", " << posun.y();
            // Moved away before closing, so the second showing passes only if the dialog is
            // centred again and not merely left where it was.
            dialog.move(jinam);
            dialog.reject();
        });
    }
}

struct Popis {
    const char* Objekt;
    // A factory instead of a dialog: each case builds a fresh one when it runs, and Popis stays
    // copyable, which a unique_ptr member would prevent.
    std::function<std::unique_ptr<QDialog>()> Vytvor;
    const char* Titulek;
    QSize Velikost;
    std::array<const char*, 3> Popisky;
    std::array<const char*, 3> Vstupy;
};

void PrintTo(const Popis& popis, std::ostream* os) {
    *os << popis.Objekt;
}

class VzhledDialogu : public testing::TestWithParam<Popis> {};

TEST_P(VzhledDialogu, HasItsCaptionsSizeFontAndFrame) {
    const Popis& p = GetParam();
    std::unique_ptr<QDialog> d = p.Vytvor();
    EXPECT_EQ(d->objectName(), QString::fromLatin1(p.Objekt));
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8(p.Titulek));
    // Measured before the dialog is ever shown, so the size has to be set during construction.
    EXPECT_EQ(d->size(), p.Velikost);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* label = d->findChild<QLabel*>(QStringLiteral("Label%1").arg(i + 1));
        // Stops the test here, since the next lines dereference the pointer.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(p.Popisky[i]));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        const auto* edit = d->findChild<QLineEdit*>(QString::fromLatin1(p.Vstupy[i]));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString());
        // QLineEdit cuts texts at 32767 characters unless told otherwise, so the limit has to be
        // raised explicitly.
        EXPECT_EQ(edit->maxLength(), std::numeric_limits<int>::max());
    }
    const auto* vytvor = d->findChild<QPushButton*>("Button1");
    const auto* storno = d->findChild<QPushButton*>("Button2");
    ASSERT_TRUE(vytvor && storno);
    EXPECT_EQ(vytvor->text(), QStringLiteral("Vytvoř"));
    EXPECT_EQ(storno->text(), QStringLiteral("Storno"));

    // family() gives the font asked for, not the one found, so this holds on systems without
    // Tahoma too. The style hint is what guides the substitute there.
    EXPECT_EQ(d->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(d->font().pointSize(), 8);
    EXPECT_EQ(d->font().styleHint(), QFont::SansSerif);

    // Masking with these flags ignores whatever others the window has, but requires every one
    // listed.
    const Qt::WindowFlags ramecek =
        Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    EXPECT_EQ(d->windowFlags() & ramecek, ramecek);
    // A window of fixed size has equal minimum and maximum sizes.
    EXPECT_NE(d->minimumSize(), d->maximumSize()) << "the frame is resizable";
}

// The captions are compared exactly, including the space after each colon. The object name serves
// as the test's name too, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dialogy, VzhledDialogu,
                         testing::Values(Popis{"Novy_vrchol",
                                               [] { return std::make_unique<TNovy_vrchol>(); },
                                               "Nový Vrchol",
                                               {217, 135},
                                               {"Souřadnice X: ", "Souřadnice Y: ", "Nazev: "},
                                               {"Edit_x", "Edit_y", "Edit_nazev"}},
                                         Popis{"Nova_Hrana",
                                               [] { return std::make_unique<TNova_Hrana>(); },
                                               "Nová Hrana",
                                               {194, 144},
                                               {"Vrchol 1: ", "Vrchol 2: ", "Ohodnocení: "},
                                               {"Edit_V1", "Edit_V2", "Edit_Ohodnoceni"}}),
                         [](const auto& info) { return std::string(info.param.Objekt); });

} // namespace
