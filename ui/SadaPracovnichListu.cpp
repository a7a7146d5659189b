// The class set of worksheets, as the main window's command.

#include "ui/SadaPracovnichListu.h"

#include "graph/THvezda.h"
#include "ui/HlavniOkno.h"
#include "ui/Zaneprazdneni.h"
#include "ui/ZapisExportu.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>
#include <optional>

// Leads the user from the menu command to the written PDFs of a class set. Vytvor asks for the
// choices, the start and the file names in turn, and a cancelled or refused step ends it with no
// file written. The set is made in memory before the first save dialog, and both files are drawn
// from that one set, so the keys match the sheets.
SadaPracovnichListu::SadaPracovnichListu(HlavniOkno& okno)
    : Hlavni(okno), Akce(new QAction(QStringLiteral("Sada pracovních listů…"), &okno.Okno())) {
    Akce->setObjectName(QStringLiteral("Akce_SadaListu"));
    // The guard is needed because Vytvor catches nothing itself: CtiStart, for one, throws when
    // the vertex does not exist.
    QObject::connect(Akce, &QAction::triggered, &okno.Okno(),
                     [this] { Hlavni.Chran([this] { Vytvor(); }); });
    Posledni.Popis.PocetVariant = 25;
    Posledni.Popis.Seminko = NoveSeminko();
}

bool SadaPracovnichListu::Lze() const {
    const THvezda* graf = Hlavni.GetGraf();
    return graf != nullptr && graf->GetPocetVrcholu() <= THvezda::KresliNejvyse;
}

void SadaPracovnichListu::Vytvor() {
    if (!Lze()) {
        return;
    }
    const THvezda& graf = *Hlavni.GetGraf();
    const std::optional<VolbySady> volby = Hlavni.ZvolSadu(Posledni);
    if (!volby) {
        return;
    }
    // Kept before the later steps, so that cancelling a save dialog does not lose the choices.
    Posledni = *volby;
    PopisSady popis = volby->Popis;
    if (!popis.LosovatStart) {
        // Empty after a format error, which CtiStart has already shown.
        const std::optional<std::int32_t> start = Hlavni.CtiStart();
        if (!start) {
            return;
        }
        popis.Start = *start;
    }
    if (const std::string chyba = ProcNelzeVytvoritSadu(graf, popis); !chyba.empty()) {
        Hlavni.Zobraz(Oznameni(QString::fromStdString(chyba)));
        return;
    }
    // Declared outside the block so that the set outlives it, while the busy state ends before the
    // save dialogs open.
    std::optional<SadaListu> sada;
    {
        const Zaneprazdneni prace;
        sada.emplace(graf, popis);
    }

    const std::optional<QString> listy = Hlavni.UlozExport(DruhExportu::ListySady);
    if (!listy) {
        return;
    }
    std::optional<QString> klice;
    if (volby->KliceZvlast) {
        klice = Hlavni.UlozExport(DruhExportu::KliceSady);
        if (!klice) {
            return;
        }
        if (QFileInfo(*klice).absoluteFilePath() == QFileInfo(*listy).absoluteFilePath()) {
            Hlavni.Zobraz(Oznameni(QStringLiteral(
                "Listy a klíče nelze uložit do téhož souboru: zvolte pro klíče "
                "jiný soubor, nebo je v dialogu sady dejte do téhož PDF za listy.")));
            return;
        }
    }
    const ZdrojExportu zdroj{.Plocha = &Hlavni.GetPlocha(),
                             .Oddelovac = Hlavni.GetOddelovac(),
                             .Sada = &*sada,
                             .SKlici = !klice};
    const Zaneprazdneni prace; // sixty variants take a moment to draw
    // The keys are written only after the sheets were, and only when they have a file of their
    // own.
    if (ZapisExport(Hlavni, *listy, DruhExportu::ListySady, zdroj) && klice) {
        ZapisExport(Hlavni, *klice, DruhExportu::KliceSady, zdroj);
    }
}
