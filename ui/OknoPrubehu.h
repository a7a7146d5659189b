#pragma once

#include "graph/TabulkaBehu.h"
#include "graph/ZaznamBehu.h"

#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct VerdiktKroku;

class QBoxLayout;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The window "Průběh výpočtu": the table of the latest run (TabulkaBehu) beside the algorithm in a
// few lines of pseudocode. One row per step, each cell marked as its state is (the cell of the
// vertex made final in the row highlighted, those of vertices final earlier greyed, cells whose
// distance the step set or lowered in blue); after a search that did not reach its target, one
// line that says so. A vertex column's heading is its number over its name, a word a line, at
// most a few lines of a bounded width, and the mark of an invalidated vertex; a name cut short is
// shown whole as the heading's tooltip, and so is the step of a row. Under the table, one line
// says which run it shows where a whole run and a step run part on ties. Under the pseudocode, the
// sentences that tell that step (graph/Vypraveni.h); its context menu and Ctrl+Shift+C copy them.
//
// The row marked, the phases the pseudocode highlights and the sentences are those of the step the
// main window shows (ZaznamBehu::GetUkazany), never another. A row the user chooses (a click, Up,
// Down, Home, End) is asked for with VybranKrok; the window marks it for good once the record shows
// it. "Přehrát" (or Space) asks for play to start or pause, with the interval of the spin box
// beside it. Ctrl++, Ctrl+- and Ctrl+0 zoom everything above the buttons (the table, the pseudocode
// and whatever stands with them takes its font from Obsah); F11 shows the window on the whole
// screen and back. A window too narrow for the table beside the pseudocode shows the pseudocode
// below, and its buttons in two lines. Every text is plain text. The window shows the table it is
// given and follows its record when told (Obnov); it changes nothing itself.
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
    // Whether play goes on: the button then reads "Pozastavit".
    void SetPrehrava(bool hraje);
    // The interval of play the spin box shows, in milliseconds.
    void SetInterval(int milisekund);

    // The zoom of everything above the buttons in per cent, one of Zvetseni; another value goes to
    // the nearest of them.
    void SetZvetseni(int procent);
    int GetZvetseni() const { return Zvetseni_; }
    static constexpr int Zvetseni[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
    // F11: the whole screen, or back to the window.
    void PrepniCelouObrazovku();
    // The pseudocode beside the table, or below it where the window is to be narrower than both
    // side by side; before the window is first shown, for the width it is given then.
    void Rozvrhni(int sirka);

    // The width that shows every column and the pseudocode.
    int SirkaObsahu() const;

    // The table as tab-separated text and as HTML, put on the clipboard by "Kopírovat".
    void Kopiruj() const;
    // The sentences of the step shown, a line each ("Kopírovat věty", Ctrl+Shift+C), or those of
    // every row of the run (ZaznamBehu's TextVypraveni), put on the clipboard as plain text.
    void KopirujVety() const;
    void KopirujVypraveni() const;

    QWidget* Obsah; // what the zoom enlarges: all of the window above its buttons
    QTableWidget* Tabulka;
    QListWidget* Algoritmus;
    QPlainTextEdit* Vypraveni; // the sentences of the step shown, under the pseudocode
    QLabel* Poznamka;          // the one line shown instead of a table
    QLabel* Poradi; // the line under the table of a run that parts on ties from the other kind
    QPushButton* Btn_Zpet;
    QPushButton* Btn_Prehrat;
    QDoubleSpinBox* Interval; // seconds a step
    QPushButton* Btn_Kopirovat;
    QPushButton* Btn_UlozCsv;

    // ---- Practice
    bool Procvicuje() const;
    // The vertex chosen to become final, or nothing.
    std::optional<std::int32_t> ZvolenyVrchol() const;
    void VyberVrchol(std::int32_t cislo);
    // The texts of the answer's cells, by vertex number: every editable cell, also an empty one.
    std::vector<std::pair<std::int32_t, std::string>> TextyOdpovedi() const;
    // A checked answer: its sentences in the verdict pane, its wrong cells marked in the table,
    // and the score.
    void UkazVerdikt(const VerdiktKroku& verdikt, const QString& skore);
    // The summary at the end of a practice, which "Kopírovat shrnutí" copies.
    void UkazShrnuti(const QString& shrnuti);
    // A new practice: no marks, no verdict, the score given.
    void ZacniProcvicovani(const QString& skore);

    QPushButton* Btn_Procvicovani; // checkable
    QWidget* Procvicovani;         // what practice shows under the table
    QComboBox* VyberKonecneho;
    QTableWidget* Odpoved; // one row: the answer's cells, columns as the table's
    QPushButton* Btn_Zkontrolovat;
    QLabel* Skore;
    QPlainTextEdit* Hodnoceni;
    QPushButton* Btn_KopirovatShrnuti;

signals:
    void ZmenaProcvicovani(bool zapnuto);
    // "Zkontrolovat a >>": the answer is to be checked and the step made.
    void Zkontrolovat();
    void ZpetOKrok();
    void UlozitCsv();
    // The user chose the row of step k.
    void VybranKrok(std::int32_t k);
    void PrehratPozastavit();
    void ZmenaIntervalu(int milisekund);
    void ZmenaZvetseni(int procent);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;
    void changeEvent(QEvent* udalost) override;

private:
    // Shows tabulka, or vlastni where tabulka is nullptr, which it then keeps.
    OknoPrubehu(std::unique_ptr<TabulkaBehu> vlastni, const TabulkaBehu* tabulka, QWidget* parent);

    void NastavHlavicky();
    void PridejRadek(std::size_t k);
    // The last line after the rows of a search that did not reach its target.
    void PridejNedosazeni();
    void ZvyrazniAlgoritmus();
    // The answer row for the step after the one shown, made anew where that step or the run
    // changed; the rows after the step shown hidden while practice is on; the marks of the
    // checked rows.
    void PostavProcvicovani();
    void ObnovProcvicovani();
    // The table's column of vertex cislo; -1 for none.
    int SloupecVrcholu(std::int32_t cislo) const;
    void OznacChyby();
    // The sentences of the step shown.
    void NapisVypraveni();
    // The row of the step the main window shows, as far as the table holds it; nothing without
    // rows.
    std::optional<std::size_t> UkazanyRadek() const;
    // The record's rows the table shows: all but the last line, where it shows one.
    std::size_t ZobrazenoRadku() const;
    // Marks the row of the step shown, and brings it into view.
    void OznacUkazany();
    // The fonts of the zoom, and all that is measured by them made again.
    void PouzijZvetseni();

    std::unique_ptr<TabulkaBehu> VlastniTabulka; // the classic table, where none was given
    const TabulkaBehu& Tabulka_;
    const ZaznamBehu& Zaznam;
    std::uint64_t ZobrazenyBeh = 0;
    bool Nedosazeni = false; // the table ends in the line of TextNedosazeni
    bool Oznacuje = false;   // the window marks a row itself: no choice of the user's
    int Zvetseni_ = 100;
    QFont PevnePismo;          // the pseudocode's font at 100 %
    int SirkaKodu = 0;         // what the pseudocode needs beside the table
    int VychoziVyskaRadku = 0; // the rows' height at 100 %
    // The answer row is for this step of this run.
    std::pair<std::uint64_t, std::size_t> OdpovedNa = {0, 0};
    // The wrong cells of each checked row: the column and its sentence.
    std::vector<std::pair<std::size_t, std::vector<std::pair<int, QString>>>> Chyby;
    QString Shrnuti;
    std::vector<std::int32_t> VrcholyOdpovedi; // by the answer's column: its vertex, or -1
    int NejuzsiSloupec = -1;                   // the table's least column width; -1 the style's
    QBoxLayout* Rozlozeni = nullptr;
    QBoxLayout* Tlacitka = nullptr;
};
