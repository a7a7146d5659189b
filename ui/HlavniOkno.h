#pragma once

#include "ui/Dialogy.h"
#include "ui/FormatyExportu.h"
#include "vymena/Rozmisteni.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;
class QtPlocha;
class THvezda;
class ZaznamBehu;
struct ObsahGrafu;
struct Zprava;

// Where the main window stands: without a graph, editing one, or in a step run (from "Po Krocích"
// to the ">>" that empties the queue). The buttons' states follow it.
enum class FazeOkna { BezGrafu, Upravy, Krokovani };

// What the main window offers the classes that carry its commands beyond its buttons (the step
// table, the exports, the exchange with other tools): the window itself, its graph and surface,
// the program-wide guard, its boxes and dialogs, the steps of a step run, and a graph made
// elsewhere or placed anew. The window implements it; a command reaches nothing else of it.
class HlavniOkno {
public:
    virtual ~HlavniOkno() = default;

    // The window: the parent of the commands' actions and windows, whose font and screen they
    // take.
    virtual QWidget& Okno() = 0;
    // The current graph, or nullptr.
    virtual THvezda* GetGraf() const = 0;
    virtual QtPlocha& GetPlocha() const = 0;
    // The user's decimal separator, with which the panes write numbers.
    virtual const std::string& GetOddelovac() const = 0;
    virtual FazeOkna GetFaze() const = 0;
    // The path of the graph's file, as lb_umisteni shows it; empty for a graph without a file.
    virtual const QString& GetCesta() const = 0;

    // Runs prikaz under the program-wide guard: a failure ends it where it happened and is shown
    // as the error report; the panes are brought up to date in any case.
    virtual void Chran(const std::function<void()>& prikaz) = 0;
    // Shows a box once the panes are up to date; true when it was answered Yes.
    virtual bool Zobraz(const Zprava& zprava) = 0;
    // The save dialog of an export once the panes are up to date: the chosen path, or nothing.
    virtual std::optional<QString> UlozExport(DruhExportu druh) = 0;
    // The dialog of a class set of worksheets once the panes are up to date: the choices, or
    // nothing.
    virtual std::optional<VolbySady> ZvolSadu(const VolbySady& vychozi) = 0;
    // The start vertex typed into Edit_start, read as the run commands read it: nothing after a
    // format error, which is shown; a failure when it names no vertex.
    virtual std::optional<std::int32_t> CtiStart() = 0;

    // "Po Krocích" from the vertex start, as the button starts it, a step run in progress
    // discarded first; then ">>" as the button makes a step.
    virtual void Krokuj(std::int32_t start) = 0;
    virtual void DalsiKrok() = 0;
    // The shortcuts of the window's buttons, given to another window too.
    virtual void NastavZkratky(QWidget& okno) = 0;

    // The record of the latest run on the graph.
    virtual const ZaznamBehu& GetZaznam() const = 0;
    // The save question of "Nový" and "Načti".
    virtual void OtazkaUlozeni() = 0;
    // The open dialog of an import once the panes are up to date: the chosen path, or nothing.
    virtual std::optional<QString> VyberImport() = 0;
    // A new graph made of obsah replaces the window's, as "Nový" followed by the edits that build
    // it would: the run discarded, no file path, the plain redraw, the buttons of editing. The
    // window's graph stays when making the new one fails.
    virtual void OtevriObsah(const ObsahGrafu& obsah) = 0;
    // Puts each vertex named in polohy (its number, its new centre) at its place and redraws, as
    // one edit that changes only coordinates.
    virtual void PresunVrcholy(const std::vector<std::pair<std::int32_t, Souradnice>>& polohy) = 0;
};
