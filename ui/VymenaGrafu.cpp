// Import, export and layout of the graph as the main window's commands.

#include "ui/VymenaGrafu.h"

#include "graph/THvezda.h"
#include "graph/TabulkaBehu.h"
#include "ui/Dialogy.h"
#include "ui/HlavniOkno.h"
#include "ui/Zaneprazdneni.h"
#include "ui/ZapisExportu.h"
#include "vymena/Import.h"
#include "vymena/Rozmisteni.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QStringList>
#include <QWidget>

// Connects three window actions to import, export and layout, and reaches the window only through
// HlavniOkno. Each trigger runs its command inside Hlavni.Chran, so a failure the command does not
// handle ends there. The actions are children of the window, which also serves as the context of
// their connections. Import replaces the graph, layout hands new positions to the window, and
// export only reads.
VymenaGrafu::VymenaGrafu(HlavniOkno& okno)
    : Hlavni(okno), AkceImport(new QAction(QStringLiteral("Importovat…"), &okno.Okno())),
      AkceExport(new QAction(QStringLiteral("Exportovat…"), &okno.Okno())),
      AkceRozmisteni(new QAction(QStringLiteral("Rozmístit graf"), &okno.Okno())) {
    // The spelled-out member pointer type selects the Importuj overload without a parameter.
    const std::pair<QAction*, void (VymenaGrafu::*)()> akce[] = {
        {AkceImport, &VymenaGrafu::Importuj},
        {AkceExport, &VymenaGrafu::Exportuj},
        {AkceRozmisteni, &VymenaGrafu::Rozmisti},
    };
    AkceImport->setObjectName(QStringLiteral("Akce_Import"));
    AkceExport->setObjectName(QStringLiteral("Akce_Export"));
    AkceRozmisteni->setObjectName(QStringLiteral("Akce_Rozmisteni"));
    // The menu offers the import only beside a graph; Ctrl+I reaches it before there is one, and
    // from the table window too.
    AkceImport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    AkceImport->setShortcutContext(Qt::ApplicationShortcut);
    okno.Okno().addAction(AkceImport);
    for (const auto& [a, prikaz] : akce) {
        QObject::connect(a, &QAction::triggered, &okno.Okno(),
                         [this, prikaz] { Hlavni.Chran([this, prikaz] { (this->*prikaz)(); }); });
    }
}

// The phase plays no part, so a graph can be exported during a step run, and so can one without
// vertices.
bool VymenaGrafu::LzeExport() const {
    return Hlavni.GetGraf() != nullptr;
}

bool VymenaGrafu::LzeRozmisteni() const {
    const THvezda* graf = Hlavni.GetGraf();
    return graf != nullptr && Hlavni.GetFaze() == FazeOkna::Upravy && graf->GetPocetVrcholu() > 0 &&
           graf->GetPocetVrcholu() <= THvezda::KresliNejvyse;
}

void VymenaGrafu::Importuj() {
    Hlavni.OtazkaUlozeni();
    if (const std::optional<QString> cesta = Hlavni.VyberImport()) {
        Importuj(*cesta);
    }
}

// The whole file becomes a description first; only then is the window's graph replaced.
void VymenaGrafu::Importuj(const QString& cesta) {
    const Zaneprazdneni prace;
    Import import;
    // Only ChybaVymeny becomes a box here; other exceptions pass on to the caller's guard.
    try {
        import = ImportujSoubor(QFile::encodeName(cesta).toStdString());
    } catch (const ChybaVymeny& chyba) {
        Hlavni.Zobraz(ChybaImportu(QString::fromUtf8(chyba.what())));
        return;
    }
    Hlavni.OtevriObsah(import.Graf);
    if (!import.Poznamky.empty()) {
        QStringList poznamky;
        for (const std::string& poznamka : import.Poznamky) {
            poznamky << QString::fromStdString(poznamka);
        }
        // All notes share one box, a line each: three notes give three lines.
        Hlavni.Zobraz(Oznameni(poznamky.join(u'\n')));
    }
}

void VymenaGrafu::Exportuj() {
    const THvezda* graf = Hlavni.GetGraf();
    if (graf == nullptr) {
        return;
    }
    // Passed on by address, so it must stay alive until the export call returns.
    const TabulkaBehu tabulka(Hlavni.GetZaznam(), Hlavni.GetOddelovac());
    ::Exportuj(Hlavni, DruhExportu::Vymena,
               {.Plocha = &Hlavni.GetPlocha(), .Tabulka = &tabulka, .Graf = graf});
}

void VymenaGrafu::Rozmisti() {
    // Also guarantees the non-null graph dereferenced below.
    if (!LzeRozmisteni()) {
        return;
    }
    const Zaneprazdneni prace;
    // The positions are computed completely before PresunVrcholy is called, so a throw during the
    // computation moves no vertex.
    Hlavni.PresunVrcholy(Rozmisteni(*Hlavni.GetGraf()));
}
