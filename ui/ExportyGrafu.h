#pragma once

class HlavniOkno;
class QAction;

// The main window's exports of its graph beyond the step table: a picture of what the surface
// shows (PNG or SVG) and the worksheet with its answer key (PDF), each a command of the surface's
// context menu that runs under the main window's guard.
class ExportyGrafu {
public:
    explicit ExportyGrafu(HlavniOkno& okno);
    ExportyGrafu(const ExportyGrafu&) = delete;
    ExportyGrafu& operator=(const ExportyGrafu&) = delete;

    // "Uložit obrázek…" and "Pracovní list (PDF)…".
    QAction* GetAkceObrazek() const { return AkceObrazek; }
    QAction* GetAkcePracovniList() const { return AkcePracovniList; }
    // Whether each has something to export: a picture once the surface shows one, a worksheet
    // while there is a graph.
    bool LzeObrazek() const;
    bool LzePracovniList() const;

    // The commands. A graph too large to be drawn gets a notice instead; the worksheet reads its
    // start vertex as the run commands do.
    void UlozObrazek();
    void PracovniList();

private:
    HlavniOkno& Hlavni;
    QAction* AkceObrazek;
    QAction* AkcePracovniList;
};
