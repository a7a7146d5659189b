#pragma once

#include "ui/VstupniDialog.h"

// The modal dialog of "Vytvoř" in "Hrany": collects the numbers of the two end vertices and the
// weight of a new edge as typed. It checks nothing; the texts stay readable after it closes.
class TNova_Hrana : public TVstupniDialog {
    Q_OBJECT

public:
    explicit TNova_Hrana(QWidget* parent = nullptr);

    QLineEdit *Edit_V1, *Edit_V2, *Edit_Ohodnoceni;
};
