#pragma once

class HlavniOkno;
class QAction;
class QString;

// The main window's exchange of graphs with other tools (vymena/), three commands of the surface's
// context menu that run under the main window's guard:
// - "Importovat…" (also Ctrl+I, anywhere in the program, with or without a graph): a DOT, GraphML
//   or GML file as a new graph without a file path, after the save question, as "Nový" followed
//   by the edits that build it; the import's notes in one notice. A file that cannot be imported
//   gives one box with the line or the element and changes nothing.
// - "Exportovat…": the graph as DOT or GraphML, what the surface shows as a TikZ picture, the
//   latest run's step table as a LaTeX tabular; the suffix of the chosen file names the format.
// - "Rozmístit graf": new coordinates for the vertices from Graphviz's neato; nothing else of the
//   graph changes.
class VymenaGrafu {
public:
    explicit VymenaGrafu(HlavniOkno& okno);
    VymenaGrafu(const VymenaGrafu&) = delete;
    VymenaGrafu& operator=(const VymenaGrafu&) = delete;

    QAction* GetAkceImport() const { return AkceImport; }
    QAction* GetAkceExport() const { return AkceExport; }
    QAction* GetAkceRozmisteni() const { return AkceRozmisteni; }
    // Whether each has something to work on: an export while there is a graph; the layout while
    // the graph is edited (no step run) and drawn, and has a vertex.
    bool LzeExport() const;
    bool LzeRozmisteni() const;

    // The commands: the import with the save question and its dialog; the import of the file at
    // cesta alone, as a file named from outside the window is imported once the save question
    // has been asked.
    void Importuj();
    void Importuj(const QString& cesta);
    void Exportuj();
    void Rozmisti();

private:
    HlavniOkno& Hlavni;
    QAction* AkceImport;
    QAction* AkceExport;
    QAction* AkceRozmisteni;
};
