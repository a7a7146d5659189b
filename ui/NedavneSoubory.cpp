// The files opened or saved lately: the list in the settings and its submenu.

#include "ui/NedavneSoubory.h"

#include "ui/Dialogy.h"
#include "ui/HlavniOkno.h"
#include "ui/OtevreniSouboru.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QWidget>

namespace {

// Keeps a list of paths under one settings key and shows it as a submenu. Pridej and Otevri take
// the list from Seznam, change their copy and store it with Zapis, which also hands it to the
// dialogs; Obnov rebuilds the entries, each of which calls Otevri. Until Pamatuj names a store,
// Seznam gives an empty list and Zapis does nothing.
const QString Klic = QStringLiteral("NedavneSoubory/Soubory");

// An entry's text: its number as the shortcut key, then the path, whose ampersands are characters,
// not marks of a shortcut key.
QString TextPolozky(int poradi, const QString& cesta) {
    // As the first entry, /home/r&d/g.txt becomes "&1 /home/r&&d/g.txt"; the path is joined on
    // after arg, so a %1 inside it stays as it is.
    return QStringLiteral("&%1 ").arg(poradi) +
           QDir::toNativeSeparators(cesta).replace(u'&', QStringLiteral("&&"));
}

} // namespace

NedavneSoubory::NedavneSoubory(HlavniOkno& okno, OtevreniSouboru& otevreni, Dialogy& dialogy)
    : Okno(okno), Otevreni(otevreni), Dialogy_(dialogy),
      Nabidka(new QMenu(QStringLiteral("Nedávné soubory"), &okno.Okno())) {
    Nabidka->setObjectName(QStringLiteral("Nabidka_Nedavne"));
}

void NedavneSoubory::Pamatuj(QSettings* nastaveni) {
    Nastaveni = nastaveni;
    Dialogy_.NastavNedavne(Seznam());
}

QStringList NedavneSoubory::Seznam() const {
    if (Nastaveni == nullptr) {
        return {};
    }
    Nastaveni->sync(); // what another program wrote since
    QStringList seznam = Nastaveni->value(Klic).toStringList();
    // Blanks and repeats go before the cut to Nejvice, so they take no places; a repeated path
    // keeps its first, newest one.
    seznam.removeAll(QString());
    seznam.removeDuplicates();
    return seznam.mid(0, Nejvice);
}

void NedavneSoubory::Zapis(const QStringList& seznam) {
    if (Nastaveni == nullptr) {
        return;
    }
    Nastaveni->setValue(Klic, seznam);
    Nastaveni->sync();
    Dialogy_.NastavNedavne(seznam);
}

void NedavneSoubory::Pridej(const QString& cesta) {
    // One file given by a relative and by a full path must match the same entry in removeAll.
    const QString plna = QFileInfo(cesta).absoluteFilePath();
    QStringList seznam = Seznam();
    seznam.removeAll(plna);
    seznam.prepend(plna);
    Zapis(seznam.mid(0, Nejvice));
}

void NedavneSoubory::Obnov() {
    Nabidka->clear();
    const QStringList seznam = Seznam();
    for (int i = 0; i < seznam.size(); ++i) {
        const QString& cesta = seznam[i];
        QString text = TextPolozky(i + 1, cesta);
        if (!QFileInfo::exists(cesta)) {
            text += QStringLiteral(" (soubor nenalezen)");
        }
        // The lambda captures a copy of the path, because seznam is gone when the entry is chosen.
        Nabidka->addAction(text, &Okno.Okno(), [this, cesta] { Otevri(cesta); });
    }
    Nabidka->menuAction()->setEnabled(!seznam.isEmpty());
}

void NedavneSoubory::Otevri(const QString& cesta) {
    if (QFileInfo::exists(cesta)) {
        Otevreni.Otevri(cesta); // under the guard
        return;
    }
    QStringList seznam = Seznam();
    seznam.removeAll(cesta);
    Zapis(seznam);
    Okno.Chran([this, &cesta] {
        Okno.Zobraz(Oznameni(QStringLiteral("Soubor %1 nebyl nalezen; ze seznamu nedávných souborů "
                                            "byl odebrán.")
                                 .arg(QDir::toNativeSeparators(cesta))));
    });
}
