#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

// What the two input dialogs have in common: three captioned edit boxes and the buttons
// "Vytvoř" (closes with Accepted) and "Storno" (closes with Rejected) at fixed pixel positions.
// Every show empties the boxes (or fills the first two, once asked to) and centres the dialog over
// its parent's window; Enter and Esc close nothing, so only "Vytvoř" accepts and everything else
// (Storno, the close box) rejects.
class TVstupniDialog : public QDialog {
    Q_OBJECT

public:
    struct Pole {
        const char* Jmeno; // objectName of the control
        const char* Text;  // caption of a label; edit boxes start empty
        QRect Misto;       // left, top, width, height in the client area
    };
    struct Popis {
        const char* Jmeno;
        const char* Titulek;
        QSize Velikost; // client area
        std::array<Pole, 3> Popisky;
        std::array<Pole, 3> Vstupy;
        QRect Vytvor, Storno;
    };

    QLabel *Label1, *Label2, *Label3;
    QPushButton *Button1, *Button2;

    // The next show fills the first two boxes with these texts and puts the focus in the third,
    // instead of opening empty; the shows after it open empty again.
    void Predvypln(const QString& prvni, const QString& druhy);

protected:
    TVstupniDialog(QWidget* parent, const Popis& popis);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The three edit boxes, top to bottom.
    std::array<QLineEdit*, 3> Vstupy;

private:
    void Vycentruj();

    std::optional<std::array<QString, 2>> Predvyplneni;
};
