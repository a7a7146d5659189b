#pragma once

#include "graph/THvezda.h"
#include "graph/Vystup.h"
#include "ui/CilMysi.h"
#include "ui/Dialogy.h"
#include "ui/HlavniOkno.h"
#include "ui/OtevreniSouboru.h"
#include "ui/Panel.h"
#include "ui/QtPlocha.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ExportyGrafu;
class HistorieUprav;
class NedavneSoubory;
class ObnovaGrafu;
class OknoPrubehu;
class PrikazyPlochy;
class PrubehVypoctu;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;
class QSettings;
class SadaPracovnichListu;
class VymenaGrafu;
class ZaznamBehu;

// The main window: two panes on the left, the drawing surface in the middle and the command buttons
// on the right, each control at its fixed place. It owns the graph Graf, which draws on the surface
// and writes into the panes, and knows its phase and its file's path; the buttons' states follow
// from these. Every button runs its handler under the program-wide guard; modal boxes and dialogs
// are reached through Dialogy.
//
// Beyond the buttons, classes of their own carry the window's other jobs and reach it through small
// interfaces: the step table (PrubehVypoctu), the exports of the graph (ExportyGrafu), the
// exchange with other tools (VymenaGrafu), the recent files (NedavneSoubory) and the recovery copy
// (ObnovaGrafu) through HlavniOkno, the mouse on the surface (MysPlochy) and its context menu
// (PrikazyPlochy) through CilMysi, dropped files (PusteniSouboru) through OtevreniSouboru.
//
// Every edit of the graph goes through its history (HistorieUprav), which the window keeps beside
// it, a new one for every new graph; an edit that changed the graph leaves it unsaved.
class TDijkstra : public QWidget, public CilMysi, public OtevreniSouboru, private HlavniOkno {
    Q_OBJECT
public:
    // Creating the window runs FormCreate. The dialogs must outlive the window.
    explicit TDijkstra(Dialogy& dialogy, QWidget* parent = nullptr);
    ~TDijkstra() override;

    // The current graph, or nullptr. A step run is in progress while Graf->GetFronta() exists.
    THvezda* GetGraf() const override { return Graf.get(); }

    // The context menu of the drawing surface for a click at misto (surface coordinates), owned by
    // the caller: first the entries for the vertex or edge there, then those for the whole graph.
    // Empty when there is nothing to offer.
    std::unique_ptr<QMenu> NabidkaPlochy(QPoint misto);

    // "Načti" without its file dialog, for a file named on the command line or dropped on the
    // window: the save question, then the file at cesta (made absolute) is loaded as the one
    // chosen in the dialog would be; a file whose name says it comes from another tool (.dot,
    // .gv, .graphml, .gml) is imported as "Importovat…" imports it. Runs under the program-wide
    // guard.
    void Otevri(const QString& cesta) override;
    // Whether the mouse edits the graph now: while no run's queue exists and the graph is drawn
    // (up to THvezda::KresliNejvyse vertices).
    bool UpravujeMys() const override;

    // The controls, under the names the commands use.
    QtPlocha* Plocha;
    QLabel* souradnice;
    QLabel* lb_umisteni;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    Panel* Memo1;
    Panel* Memo2;

    QGroupBox* GB_Hrany;
    QLabel* Label3;
    QLineEdit* Edit_V1;
    QLabel* Label4;
    QLineEdit* Edit_V2;
    QPushButton* Btn_ZH;
    QPushButton* Btn_OH;
    QPushButton* Btn_AH;
    QPushButton* Btn_VH;

    QGroupBox* GB_Vrcholy;
    QLabel* Label2;
    QLineEdit* Edit_V;
    QPushButton* Btn_ZV;
    QPushButton* Btn_OV;
    QPushButton* Btn_AV;
    QPushButton* Btn_VV;

    QGroupBox* GB_Dijkstra;
    QLabel* Label1;
    QLineEdit* Edit_start;
    QPushButton* Btn_D_CA;
    QPushButton* Btn_D_PC;
    QPushButton* Btn_D_Dalsi;
    QPushButton* Btn_NCK;
    QLineEdit* Edit_v_Koncovy;

    QGroupBox* GroupBox1;
    QPushButton* Btn_novy;
    QPushButton* Btn_nacti;
    QPushButton* Btn_uloz;

    QGroupBox* GroupBox2;
    QPushButton* Btn_konecSU;
    QPushButton* Btn_konecBU;

public slots:
    // The handlers. Called directly they let failures through; the buttons run them under the
    // program-wide guard.
    void FormCreate();
    void PlochaMouseMove(int x, int y);

    void Btn_ZHClick();
    void Btn_OHClick();
    void Button2Click();
    void Btn_VHClick();
    void Btn_ZVClick();
    void Btn_OVClick();
    void Btn_AVClick();
    void Btn_VVClick();

    void Btn_D_CAClick();
    void Btn_D_PCClick();
    void Btn_D_DalsiClick();
    void Btn_NCKClick();

    void Btn_novyClick();
    void Btn_nactiClick();
    void Btn_ulozClick();
    void Btn_konecSUClick();
    void Btn_konecBUClick();

    // What the mouse on the surface asks for (through ui/MysPlochy). Each does nothing while the
    // mouse does not edit, and runs under the guard: a double click on an empty place at (x, y)
    // opens the vertex dialog with x and y filled in, a drag from vertex v1 to vertex v2 the edge
    // dialog with both numbers, and a drag with Ctrl held puts vertex cislo's centre at (x, y).
    // A double click on a vertex renames it, on an edge's weight reweighs it. A vertex moved by
    // the mouse is one step of the history from where it was before the drag, recorded once the
    // drag ends (PlochaPresunuto) or another command comes first.
    void PlochaDvojklik(int x, int y) override;
    void PlochaSpoj(std::int32_t v1, std::int32_t v2) override;
    void PlochaPresun(std::int32_t cislo, int x, int y) override;
    void PlochaPresunuto() override;

    // ---- The commands beyond the buttons, carried by the classes of the step table
    // (PrubehVypoctu) and of the exports (ExportyGrafu)
public:
    // The record of the latest run on Graf, and the table window (nullptr until first shown).
    const ZaznamBehu& GetZaznam() const override;
    OknoPrubehu* GetPrubeh() const;
    // The commands of the surface's context menu for the whole graph: "Průběh výpočtu…" (also
    // F9), "Uložit obrázek…", "Pracovní list (PDF)…", "Sada pracovních listů…".
    QAction* Akce_Prubeh = nullptr;
    QAction* Akce_Obrazek = nullptr;
    QAction* Akce_PracovniList = nullptr;
    QAction* Akce_SadaListu = nullptr;

    // ---- Editing like an editor: the steps taken back and done again, rename and reweigh, the
    // recent files, the recovery copy
public:
    // The history of the graph's edits; nullptr without a graph.
    HistorieUprav* GetHistorie() const { return Historie_.get(); }
    // Whether the graph has changed since it was made, loaded, restored or saved: any edit that
    // changed it, a step taken back or done again included.
    bool GetNeulozeno() const { return Neulozeno_; }
    // "Zpět: …" (Ctrl+Z) and "Znovu: …" (Ctrl+Shift+Z, Ctrl+Y), named after the step they take
    // back or do again; enabled while the graph is edited and there is such a step.
    QAction* Akce_Zpet = nullptr;
    QAction* Akce_Znovu = nullptr;

    // The recent files kept in nastaveni from now on (nullptr: none), which must outlive the
    // window. Until then the list is empty.
    void PamatujSoubory(QSettings* nastaveni);
    const NedavneSoubory& GetNedavne() const { return *Nedavne_; }
    // Recovery copies kept in slozka from now on; until then none are.
    void ChranPredPadem(const QString& slozka);
    ObnovaGrafu* GetObnova() const { return Obnova_; }
    // At start, under the guard: the copies that programs no longer running left in the folder,
    // offered one after another until one is restored; one declined is removed. A copy restored
    // is the graph as it was, unsaved, with the path of the file it belonged to. True when one
    // was restored.
    bool NabidniObnovu();
    // Once the window is up at start: the file named on the command line, if any, opens as
    // "Načti" would open it, then the copies left are offered (NabidniObnovu), so that a graph
    // restored is not replaced by the file, which for a graph without a file nothing would ask
    // about.
    void PoSpusteni(const std::optional<QString>& soubor);

public slots:
    void ZpetClick();
    void ZnovuClick();
    // "Přejmenovat…" of vertex n: its name through the rename dialog, with the vertex dialog's
    // rule for names. "Změnit váhu…" of the newest edge between a and b: its weight through the
    // reweigh dialog, read as the edge dialog reads it.
    void PrejmenujClick(std::int32_t n);
    void ZmenVahuClick(std::int32_t a, std::int32_t b);

public slots:
    void PrubehVypoctuClick();
    void ZpetOKrokClick();
    void UlozCsvClick();
    void UlozObrazekClick();
    void PracovniListClick();

private:
    // What the classes of the commands beyond the buttons reach of the window.
    QWidget& Okno() override { return *this; }
    QtPlocha& GetPlocha() const override { return *Plocha; }
    const std::string& GetOddelovac() const override { return Vystup_.Oddelovac; }
    FazeOkna GetFaze() const override { return Faze_; }
    const QString& GetCesta() const override { return Cesta_; }
    std::optional<QString> UlozExport(DruhExportu druh) override;
    std::optional<VolbySady> ZvolSadu(const VolbySady& vychozi) override;
    std::optional<std::int32_t> CtiStart() override;
    void Krokuj(std::int32_t start) override;
    void DalsiKrok() override { Btn_D_DalsiClick(); }
    std::optional<QString> VyberImport() override;
    void OtevriObsah(const ObsahGrafu& obsah) override;
    void PresunVrcholy(const std::vector<std::pair<std::int32_t, Souradnice>>& polohy) override;

    // Makes the controls of the window's layout table (OvladaceOkna), in its order.
    void VytvorOvladace();
    void PripojTlacitka();
    // The surface's context menu: its entries for a vertex and an edge (PolozkyPrvku) and those
    // of the commands for the whole graph.
    void NastavNabidku();
    void UkazNabidkuPlochy(QPoint misto);
    // Runs a handler under the program-wide guard: a failure ends it where it happened and is shown
    // as the error report. The panes are brought up to date in any case; that allocates nothing
    // that grows with their text, so it works after memory ran out too.
    void Chran(void (TDijkstra::*handler)());
    void Chran(const std::function<void()>& prikaz) override;
    void ZahodNedokoncenyBeh();

    // Beside the buttons: the keyboard shortcuts of six of them in a window (this one, and the
    // table window, where they work the same), and the accessible names of the edit boxes, panes
    // and surface with the labels as buddies of their boxes.
    void NastavZkratky(QWidget& okno) override;
    void NastavPristupnost();

    // The window's phase, and the enabled flags of the fourteen managed buttons that follow from
    // it and from the file path.
    void NastavFazi(FazeOkna faze);
    void NastavTlacitka();
    void PrekresliGraf(); // the plain redraw; the table of the latest run is emptied with it
    void NakresliGraf();  // the plain redraw alone
    void OtazkaUlozeni() override;
    void ZahodBeh();
    // Discards the run and the graph and makes an empty graph, with a new history and nothing
    // unsaved.
    void NovyGraf();
    // The one way a graph becomes the window's: made on Vystup_, it replaces the graph (the run
    // discarded) with a new history and nothing unsaved. For a graph made elsewhere (an import).
    void NastavGraf(std::unique_ptr<THvezda> graf);
    // "Načti" once it has its path: the load, and the states of a loaded graph or a failed load.
    void NactiSoubor(const QString& cesta);
    // The graph of the file soubor loaded as a new graph whose file is cesta, with its states;
    // after a failure the state of a failed load and its box, and false.
    bool NactiGraf(const QString& soubor, const QString& cesta);
    void NacteniSelhalo();
    // The whole number typed into an edit box; nothing for a format error.
    static std::optional<std::int32_t> CtiCislo(const QString& text);
    // Throws the failure "Vrchol <text as typed> neexistuje" when cislo names no vertex.
    void OverVrchol(std::int32_t cislo, const QString& text) const;
    // Reads every edit box first, then checks in the same order that each names a vertex. After a
    // format error, shown with the command's text, nothing.
    std::optional<std::vector<std::int32_t>>
    CtiVrcholy(std::initializer_list<const QLineEdit*> pole, const QString& chybaFormatu);
    std::optional<std::int32_t> CtiVrchol(const QLineEdit* edit, const QString& chybaFormatu);
    // The inputs of the commands on an existing vertex (Edit_V) and edge (Edit_V1, Edit_V2).
    std::optional<std::int32_t> CtiUpravovanyVrchol();
    std::optional<std::pair<std::int32_t, std::int32_t>> CtiUpravovanouHranu();
    // "Vytvoř" once its dialog has closed: the checks, the new vertex or edge and the redraw, the
    // same whether the dialog was opened by the button or by the mouse.
    void VytvorVrchol(const std::optional<TextyDialogu>& texty);
    void VytvorHranu(const std::optional<TextyDialogu>& texty);
    // The two halves of "Po Krocích" around reading the start vertex: no vertex highlighted and
    // the plain redraw; then the run's start, the queue listed and the buttons of a step run.
    void PripravKrokovani();
    void ZacniKrokovani(std::int32_t start);
    // The path of the graph's file, shown by lb_umisteni; empty for a graph without a file.
    void NastavUmisteni(const QString& cesta);
    // No graph any more: destroyed by an exit command.
    void ZrusGraf();

    // After an edit through the history: when it changed the graph, the graph is unsaved and its
    // recovery copy follows.
    void PoUprave(bool zmeneno);
    // The graph as its file holds it: made, loaded or saved.
    void Ulozeno();
    // The vertex the mouse is moving, as one step from where the drag took it.
    void DokonciPresun();
    // "Zpět" and "Znovu" made, with their shortcuts; their texts and states as the history and
    // the phase stand.
    void NastavZpetZnovu();
    void ObnovZpetZnovu();
    // Ctrl+Z and Ctrl+Shift+Z in an edit box take back and do again its own typing while it has
    // some, and the graph's edits otherwise.
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

    // Shows a box once the panes are up to date, so that it never stands over a stale pane.
    bool Zobraz(const Zprava& zprava) override;
    // Brings the two panes' views up to what the graph wrote into them.
    void UkazPanely();

    Dialogy& Dialogy_;
    Vystup Vystup_;
    FazeOkna Faze_ = FazeOkna::BezGrafu;
    QString Cesta_;
    // Declared before the graph, which reports its runs to the step table's record.
    std::unique_ptr<PrubehVypoctu> Prubeh_;
    std::unique_ptr<ExportyGrafu> Exporty_;
    std::unique_ptr<VymenaGrafu> Vymena_;
    std::unique_ptr<SadaPracovnichListu> Sada_;
    std::unique_ptr<PrikazyPlochy> Nabidka_;
    std::unique_ptr<NedavneSoubory> Nedavne_;
    ObnovaGrafu* Obnova_ = nullptr; // a child of the window, once asked for
    std::unique_ptr<THvezda> Graf;
    std::unique_ptr<HistorieUprav> Historie_; // of Graf, made with it
    bool Neulozeno_ = false;
    // The vertex the mouse is moving and where it was before the drag.
    struct Presun {
        std::int32_t Cislo;
        std::int32_t OdX;
        std::int32_t OdY;
    };
    std::optional<Presun> Presun_;
};
