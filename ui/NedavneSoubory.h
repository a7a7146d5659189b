#pragma once

#include <QString>
#include <QStringList>

class Dialogy;
class HlavniOkno;
class OtevreniSouboru;
class QMenu;
class QSettings;

// The graph files opened or saved lately, newest first, at most Nejvice of them, kept in the
// program's settings so that the next start offers them too, and the submenu "Nedávné soubory"
// of the surface's context menu that opens them. An entry opens its file as "Načti" opens the file
// chosen in its dialog (OtevreniSouboru::Otevri, save question included); a file that is no longer
// there is offered with a note, and choosing it takes it off the list with a notice. The file
// dialogs get the list too (Dialogy::NastavNedavne), for their history.
class NedavneSoubory {
public:
    static constexpr int Nejvice = 8;

    // The submenu is a child of the window; its entries run under the window's guard.
    NedavneSoubory(HlavniOkno& okno, OtevreniSouboru& otevreni, Dialogy& dialogy);
    NedavneSoubory(const NedavneSoubory&) = delete;
    NedavneSoubory& operator=(const NedavneSoubory&) = delete;

    // Keeps the list in nastaveni from now on, which must outlive this object (nullptr: nowhere,
    // the list is then empty). Several programs may share the settings: each reads them afresh.
    void Pamatuj(QSettings* nastaveni);
    // A graph file opened or saved: first in the list, any older place of it dropped.
    void Pridej(const QString& cesta);
    // The list, newest first: absolute paths.
    QStringList Seznam() const;

    // "Nedávné soubory", offered while the list is not empty; Obnov makes its entries from the
    // list as it is now, before a menu shows it.
    QMenu* GetNabidka() const { return Nabidka; }
    void Obnov();

private:
    void Zapis(const QStringList& seznam);
    void Otevri(const QString& cesta);

    HlavniOkno& Okno;
    OtevreniSouboru& Otevreni;
    Dialogy& Dialogy_;
    QSettings* Nastaveni = nullptr;
    QMenu* Nabidka;
};
