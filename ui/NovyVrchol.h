#pragma once

#include "ui/VstupniDialog.h"

// The modal dialog of "Vytvoř" in "Vrcholy": collects the coordinates and the name of a new
// vertex as typed. It checks nothing; the texts stay readable after it closes.
class TNovy_vrchol : public TVstupniDialog {
    Q_OBJECT

public:
    explicit TNovy_vrchol(QWidget* parent = nullptr);

    QLineEdit *Edit_x, *Edit_y, *Edit_nazev;
};
