#pragma once

#include "graph/TMemo.h"

#include <QPlainTextEdit>
#include <QString>

// A read-only text pane of the window. Appending line by line to a QPlainTextEdit is slow for the
// tens of thousands of lines a large run writes, so the pane collects what the graph writes and
// hands it to the widget at once when the window calls Vyprazdni.
class Panel : public QPlainTextEdit, public TMemo {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    void Clear() override;
    void Add(const std::string& line) override;

    // Shows what was written since the last call.
    void Vyprazdni();

private:
    QString Cekajici;        // the collected lines, joined by line feeds
    int Radku = 0;           // how many lines Cekajici holds
    bool Vyprazdnen = false; // Clear was called since the last Vyprazdni
};
