#pragma once

#include "ui/Dialogy.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The dialog of a class set of worksheets: how many variants, what varies (the weights only, each
// a whole number within a range, or the start vertex as well), the seed (shown, editable, a new one
// at a button), the "what happens next" questions, and whether the keys go into a PDF of their
// own. "Vytvořit" accepts while the choices make a set: the seed a number, the range not reversed;
// a line under the choices says what is wrong otherwise.
class DialogSady : public QDialog {
    Q_OBJECT
public:
    DialogSady(const VolbySady& volby, QWidget* rodic);

    // The choices as they stand; the seed's as last read while it was a number.
    VolbySady GetVolby() const;

    QSpinBox* Pocet;
    QRadioButton* JenVahy;
    QRadioButton* IStart;
    QSpinBox* VahaOd;
    QSpinBox* VahaDo;
    QLineEdit* Seminko;
    QPushButton* NoveSeminko;
    QCheckBox* Otazky;
    QRadioButton* KliceZvlast;
    QRadioButton* KliceSListy;
    QLabel* Chyba;
    QPushButton* Vytvorit;
    QPushButton* Storno;

private:
    void Over();

    VolbySady Volby;
};
