#include "ui/Panel.h"

Panel::Panel(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void Panel::Clear() {
    Cekajici.clear();
    Radku = 0;
    Vyprazdnen = true;
}

void Panel::Add(const std::string& line) {
    if (Radku > 0)
        Cekajici += u'\n';
    Cekajici += QString::fromStdString(line);
    ++Radku;
}

void Panel::Vyprazdni() {
    if (Vyprazdnen)
        setPlainText(Cekajici);
    else if (Radku > 0)
        appendPlainText(Cekajici);
    Cekajici.clear();
    Radku = 0;
    Vyprazdnen = false;
}
