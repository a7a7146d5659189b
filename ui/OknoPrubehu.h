#pragma once

#include "graph/TabulkaBehu.h"
#include "graph/ZaznamBehu.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// The window "Průběh výpočtu": the table of the latest run (TabulkaBehu) beside the algorithm in a
// few lines of pseudocode. One row per step, each cell marked as its state is (the cell of the
// vertex made final in the row highlighted, those of vertices final earlier greyed, cells whose
// distance the step set or lowered in blue); after a search that did not reach its target, one
// line that says so. A vertex column's heading is its number over its name, a word a line, at
// most a few lines of a bounded width, and the mark of an invalidated vertex; a name cut short is
// shown whole as the heading's tooltip, and so is the step of a row. The pseudocode highlights the
// phases of the selected row, or of the latest one. Every text is plain text. The window shows
// the table it is given and follows its record when told (Obnov); it changes nothing itself.
class OknoPrubehu : public QWidget {
    Q_OBJECT
public:
    // Shows tabulka, which must outlive the window.
    explicit OknoPrubehu(const TabulkaBehu& tabulka, QWidget* parent = nullptr);
    // Shows the classic table of zaznam, which must outlive the window.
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
    // Shows tabulka, or vlastni where tabulka is nullptr, which it then keeps.
    OknoPrubehu(std::unique_ptr<TabulkaBehu> vlastni, const TabulkaBehu* tabulka, QWidget* parent);

    void NastavHlavicky();
    void PridejRadek(std::size_t k);
    // The last line after the rows of a search that did not reach its target.
    void PridejNedosazeni();
    void ZvyrazniAlgoritmus();
    // The record's rows the table shows: all but the last line, where it shows one.
    std::size_t ZobrazenoRadku() const;

    std::unique_ptr<TabulkaBehu> VlastniTabulka; // the classic table, where none was given
    const TabulkaBehu& Tabulka_;
    const ZaznamBehu& Zaznam;
    std::uint64_t ZobrazenyBeh = 0;
    bool Nedosazeni = false; // the table ends in the line of TextNedosazeni
};
