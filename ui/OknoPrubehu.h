#pragma once

#include "graph/ZaznamBehu.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// The window "Průběh výpočtu": the classic table of the latest run beside the algorithm in a few
// lines of pseudocode. One row per step (the step and the vertex made final, one cell per active
// vertex with "distance / predecessor", the queue after the step), the cell of the vertex made
// final in the row highlighted, those of vertices final earlier greyed, cells whose distance the
// step set or lowered in blue; after a search that did not reach its target, one line that says
// so. A column's heading is the vertex's number over its name, a word a line, at most a few lines
// of a bounded width; a name cut short is shown whole as the heading's tooltip, and so is the step
// of a row. The pseudocode highlights the phases of the selected row, or of the latest one. Every
// text is plain text. The window shows the record it is given and follows it when told (Obnov); it
// changes nothing itself.
class OknoPrubehu : public QWidget {
    Q_OBJECT
public:
    OknoPrubehu(const ZaznamBehu& zaznam, std::string oddelovac, QWidget* parent = nullptr);

    // Brings the table up to the record: the rows a run added, or the whole table for a new run.
    void Obnov();
    // Whether "Zpět o krok" may be used now.
    void SetLzeZpet(bool lze);

    // The width that shows every column and the pseudocode.
    int SirkaObsahu() const;

    // The table as tab-separated text and as HTML, put on the clipboard by "Kopírovat".
    void Kopiruj() const;

    QTableWidget* Tabulka;
    QListWidget* Algoritmus;
    QLabel* Poznamka; // the one line shown instead of a table
    QPushButton* Btn_Zpet;
    QPushButton* Btn_Kopirovat;
    QPushButton* Btn_UlozCsv;

signals:
    void ZpetOKrok();
    void UlozitCsv();

private:
    void NastavHlavicky();
    void PridejRadek(std::size_t k);
    // The last line after the rows of a search that did not reach its target.
    void PridejNedosazeni();
    void ZvyrazniAlgoritmus();
    // The record's rows the table shows: all but the last line, where it shows one.
    std::size_t ZobrazenoRadku() const;

    const ZaznamBehu& Zaznam;
    std::string Oddelovac;
    std::uint64_t ZobrazenyBeh = 0;
    bool Nedosazeni = false; // the table ends in the line of TextNedosazeni
};
