#pragma once

#include "graph/SadaListu.h"
#include "ui/FormatyExportu.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class QFileDialog;
class QWidget;
class TNova_Hrana;
class TNovy_vrchol;

// The five kinds of message box the commands show.
enum class DruhZpravy {
    ChybaFormatu,  // a bad number in an edit box: OK, no icon
    Otazka,        // the save question: Yes and No, Yes the default, a question mark
    ChybaNacitani, // a file that cannot be loaded: OK, an exclamation mark
    Oznameni,      // a notice of a run command: OK, no icon
    ChybovaZprava  // a failure that reached the program-wide guard: OK, the stop sign
};

struct Zprava {
    DruhZpravy Druh;
    QString Text;
    QString Titulek;

    bool operator==(const Zprava&) const = default;
};

// The boxes, with their captions.
Zprava ChybaFormatu(const QString& text);
Zprava Otazka(const QString& text);
Zprava ChybaNacitani();
// A file of another tool that cannot be imported: the box of a failed load with the import's own
// text, which names the line or the element.
Zprava ChybaImportu(const QString& text);
Zprava Oznameni(const QString& text);
// The error report of a failure with this text: a full stop is added when the last character sorts
// after the full stop.
Zprava ChybovaZprava(const QString& text);

// The application title: the executable's file name without its folder, cut at its first full stop,
// every character after the first in lower case.
QString NazevAplikace(const QString& cestaProgramu);
QString NazevAplikace();

// The texts of the three edit boxes of a closed vertex or edge dialog.
struct TextyDialogu {
    QString Prvni;
    QString Druhy;
    QString Treti;
};

// What a vertex or edge dialog opened from the mouse starts with instead of empty boxes: the texts
// of its first two edit boxes (x and y, or V1 and V2). The focus then starts in the third.
struct Predvyplneni {
    QString Prvni;
    QString Druhy;

    bool operator==(const Predvyplneni&) const = default;
};

// What the dialog of a class set of worksheets chooses: the set's description, whose start the
// command reads from the start vertex's box unless the starts are drawn, and whether the keys go
// into a PDF of their own or follow the sheets in theirs.
struct VolbySady {
    PopisSady Popis;
    bool KliceZvlast = true;
};

// Everything modal the main window opens: message boxes, the two file dialogs and the two dialogs
// of the editing commands. The window reaches them only through this interface, so that tests can
// answer them.
class Dialogy {
public:
    virtual ~Dialogy() = default;

    // Shows the box and waits until it is closed; true when it was answered Yes (a box with only OK
    // gives false).
    virtual bool Zobraz(const Zprava& zprava) = 0;
    // The open and the save dialog: the chosen full path, or nothing when cancelled.
    virtual std::optional<QString> Otevri() = 0;
    virtual std::optional<QString> Uloz() = 0;
    // The vertex dialog (x, y, name) and the edge dialog (V1, V2, weight): the texts when it was
    // closed by "Vytvoř", nothing otherwise.
    virtual std::optional<TextyDialogu> NovyVrchol() = 0;
    virtual std::optional<TextyDialogu> NovaHrana() = 0;
    // The same two dialogs opened with their first two boxes filled. Where an implementation
    // does not fill them, the dialog opens as above.
    virtual std::optional<TextyDialogu> NovyVrchol(const Predvyplneni& /*predvyplneni*/) {
        return NovyVrchol();
    }
    virtual std::optional<TextyDialogu> NovaHrana(const Predvyplneni& /*predvyplneni*/) {
        return NovaHrana();
    }
    // The save dialog of an export: the chosen full path, or nothing when cancelled (and always
    // nothing where no dialog is offered).
    virtual std::optional<QString> UlozExport(DruhExportu /*druh*/) { return std::nullopt; }
    // The dialog that renames vertex cislo, opened with its name: the name as typed when
    // confirmed, nothing when cancelled (and always nothing where no dialog is offered).
    virtual std::optional<QString> NovyNazev(std::int32_t /*cislo*/, const QString& /*nazev*/) {
        return std::nullopt;
    }
    // The dialog that changes the weight of the edge between a and b, opened with the weight's
    // number text: the text as typed when confirmed, nothing when cancelled (and always nothing
    // where no dialog is offered).
    virtual std::optional<QString> NovaVaha(std::int32_t /*a*/, std::int32_t /*b*/,
                                            const QString& /*vaha*/) {
        return std::nullopt;
    }
    // The graph files opened or saved lately, newest first: the file dialogs offer their folders
    // in their history.
    virtual void NastavNedavne(const QStringList& /*soubory*/) {}
    // The open dialog of an import (DOT, GraphML, GML): the chosen full path, or nothing when
    // cancelled (and always nothing where no dialog is offered).
    virtual std::optional<QString> OtevriImport() { return std::nullopt; }
    // The dialog of a class set of worksheets, opened with the choices vychozi: the choices when it
    // was closed by "Vytvořit", nothing otherwise (and always nothing where no dialog is offered).
    virtual std::optional<VolbySady> SadaPracovnichListu(const VolbySady& /*vychozi*/) {
        return std::nullopt;
    }
};

// The real ones: QMessageBox, non-native QFileDialogs (so that tests can drive them), and the
// window's two dialogs. Every text is shown as plain text.
class QtDialogy : public Dialogy {
public:
    // The window the boxes belong to, and its two dialogs, which are made after it at start-up. The
    // file dialogs OpenTXT and SaveTXT are made on first use, as children of the window.
    void Pripoj(QWidget* okno, TNova_Hrana* novaHrana, TNovy_vrchol* novyVrchol);

    bool Zobraz(const Zprava& zprava) override;
    std::optional<QString> Otevri() override;
    std::optional<QString> Uloz() override;
    std::optional<TextyDialogu> NovyVrchol() override;
    std::optional<TextyDialogu> NovaHrana() override;
    std::optional<TextyDialogu> NovyVrchol(const Predvyplneni& predvyplneni) override;
    std::optional<TextyDialogu> NovaHrana(const Predvyplneni& predvyplneni) override;
    std::optional<QString> UlozExport(DruhExportu druh) override;
    std::optional<QString> NovyNazev(std::int32_t cislo, const QString& nazev) override;
    std::optional<QString> NovaVaha(std::int32_t a, std::int32_t b, const QString& vaha) override;
    void NastavNedavne(const QStringList& soubory) override;
    std::optional<QString> OtevriImport() override;
    std::optional<VolbySady> SadaPracovnichListu(const VolbySady& vychozi) override;

private:
    static std::optional<QString> Vyber(QFileDialog& dialog, QString& posledni);
    // The input dialog of a rename or a reweigh: the text as typed, or nothing when cancelled.
    std::optional<QString> Vstup(const QString& titulek, const QString& popisek,
                                 const QString& text);

    QWidget* Okno = nullptr;
    TNova_Hrana* Nova_Hrana = nullptr;
    TNovy_vrchol* Novy_vrchol = nullptr;
    QFileDialog* OpenTXT = nullptr;
    QFileDialog* SaveTXT = nullptr;
    QString PosledniOtevreny; // each dialog opens with the file last chosen in it
    QString PosledniUlozeny;
    // The export dialogs, made on first use, and the file last chosen in each.
    QFileDialog* Exporty[PocetDruhuExportu] = {};
    QString PosledniExporty[PocetDruhuExportu];
    QFileDialog* OpenImport = nullptr; // made on first use
    QString PosledniImport;
    // The folders of the files opened or saved lately, newest first: the graph file dialogs'
    // history.
    QStringList Slozky;
};
