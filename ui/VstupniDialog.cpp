// The common part of the two input dialogs: captions, edit boxes, buttons and centring.

#include "ui/VstupniDialog.h"

#include "ui/Pismo.h"

#include <QKeyEvent>
#include <QShowEvent>

#include <algorithm>
#include <limits>

namespace {

QLabel* Popisek(QWidget* dialog, const TVstupniDialog::Pole& pole) {
    auto* label = new QLabel(QString::fromUtf8(pole.Text), dialog);
    label->setObjectName(QString::fromLatin1(pole.Jmeno));
    label->setTextFormat(Qt::PlainText);
    // The widths fit the caption in Tahoma; a wider fallback font widens the label instead of
    // cutting its caption off.
    QRect misto = pole.Misto;
    misto.setWidth(std::max(misto.width(), label->sizeHint().width()));
    label->setGeometry(misto);
    return label;
}

QLineEdit* Vstup(QWidget* dialog, const TVstupniDialog::Pole& pole) {
    auto* edit = new QLineEdit(dialog);
    edit->setObjectName(QString::fromLatin1(pole.Jmeno));
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setGeometry(pole.Misto);
    return edit;
}

// Neither button is a default button, so Enter never presses one.
QPushButton* Tlacitko(QWidget* dialog, const char* jmeno, const char* text, const QRect& misto) {
    auto* button = new QPushButton(QString::fromUtf8(text), dialog);
    button->setObjectName(QString::fromLatin1(jmeno));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(misto);
    return button;
}

} // namespace

TVstupniDialog::TVstupniDialog(QWidget* parent, const Popis& popis)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setObjectName(QString::fromLatin1(popis.Jmeno));
    setWindowTitle(QString::fromUtf8(popis.Titulek));
    setFont(PismoOkna());
    resize(popis.Velikost);

    Label1 = Popisek(this, popis.Popisky[0]);
    Label2 = Popisek(this, popis.Popisky[1]);
    Label3 = Popisek(this, popis.Popisky[2]);
    for (std::size_t i = 0; i < Vstupy.size(); ++i) {
        Vstupy[i] = Vstup(this, popis.Vstupy[i]);
    }
    Button1 = Tlacitko(this, "Button1", "Vytvoř", popis.Vytvor);
    Button2 = Tlacitko(this, "Button2", "Storno", popis.Storno);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    // The labels name their boxes, also to a screen reader.
    Label1->setBuddy(Vstupy[0]);
    Label2->setBuddy(Vstupy[1]);
    Label3->setBuddy(Vstupy[2]);

    setTabOrder(Vstupy[0], Vstupy[1]);
    setTabOrder(Vstupy[1], Vstupy[2]);
    setTabOrder(Vstupy[2], Button1);
    setTabOrder(Button1, Button2);
}

void TVstupniDialog::Predvypln(const QString& prvni, const QString& druhy) {
    Predvyplneni = {prvni, druhy};
}

void TVstupniDialog::showEvent(QShowEvent* event) {
    // A show by the window system (restoring from minimized) is not a new use of the dialog.
    if (!event->spontaneous()) {
        for (QLineEdit* edit : Vstupy) {
            edit->clear();
        }
        if (Predvyplneni) {
            Vstupy[0]->setText((*Predvyplneni)[0]);
            Vstupy[1]->setText((*Predvyplneni)[1]);
            Predvyplneni.reset();
            Vstupy[2]->setFocus();
        } else {
            Vstupy[0]->setFocus();
        }
        Vycentruj();
    }
    QDialog::showEvent(event);
}

// Client area over client area: this holds with any window frame, also with none, where Qt's own
// placement guesses a frame.
void TVstupniDialog::Vycentruj() {
    const QWidget* okno = parentWidget() ? parentWidget()->window() : nullptr;
    if (!okno) {
        adjustPosition(nullptr);
        return;
    }
    QRect misto = geometry();
    misto.moveCenter(okno->geometry().center());
    setGeometry(misto);
}

void TVstupniDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
