// The picture of the surface and the worksheet, as the main window's commands.

#include "ui/ExportyGrafu.h"

#include "graph/THvezda.h"
#include "ui/Dialogy.h"
#include "ui/HlavniOkno.h"
#include "ui/QtPlocha.h"
#include "ui/ZapisExportu.h"

#include <QAction>
#include <QWidget>

namespace {

// The notice of an export that needs the drawing, for a graph that is not drawn.
Zprava NeniKresba(const char* co, const char* udelat) {
    // The call of arg with three texts fills all the places in one pass, so a % inside an inserted
    // text is not taken for another place.
    return Oznameni(QStringLiteral("%1 lze %2 jen pro graf, který se kreslí: nejvýše %3 vrcholů.")
                        .arg(QString::fromUtf8(co), QString::fromUtf8(udelat),
                             QString::number(THvezda::KresliNejvyse)));
}

} // namespace

// Both actions are children of the window's widget, which deletes them; the members are plain
// pointers. The connections capture this and end only with that widget or the action, so this
// object must not be destroyed while a trigger can still arrive.
ExportyGrafu::ExportyGrafu(HlavniOkno& okno)
    : Hlavni(okno), AkceObrazek(new QAction(QStringLiteral("Uložit obrázek…"), &okno.Okno())),
      AkcePracovniList(new QAction(QStringLiteral("Pracovní list (PDF)…"), &okno.Okno())) {
    AkceObrazek->setObjectName(QStringLiteral("Akce_Obrazek"));
    AkcePracovniList->setObjectName(QStringLiteral("Akce_PracovniList"));
    QObject::connect(AkceObrazek, &QAction::triggered, &okno.Okno(),
                     [this] { Hlavni.Chran([this] { UlozObrazek(); }); });
    QObject::connect(AkcePracovniList, &QAction::triggered, &okno.Okno(),
                     [this] { Hlavni.Chran([this] { PracovniList(); }); });
}

bool ExportyGrafu::LzeObrazek() const {
    return !Hlavni.GetPlocha().GetObraz().isNull();
}

bool ExportyGrafu::LzePracovniList() const {
    return Hlavni.GetGraf() != nullptr;
}

void ExportyGrafu::UlozObrazek() {
    if (!LzeObrazek()) {
        return;
    }
    const THvezda* graf = Hlavni.GetGraf();
    // A missing graph does not stop the export, as only a picture was required above. A graph of
    // exactly KresliNejvyse vertices still passes.
    if (graf != nullptr && graf->GetPocetVrcholu() > THvezda::KresliNejvyse) {
        Hlavni.Zobraz(NeniKresba("Obrázek", "uložit"));
        return;
    }
    Exportuj(Hlavni, DruhExportu::Obrazek, {.Plocha = &Hlavni.GetPlocha()});
}

void ExportyGrafu::PracovniList() {
    const THvezda* graf = Hlavni.GetGraf();
    if (graf == nullptr) {
        return;
    }
    if (graf->GetPocetVrcholu() > THvezda::KresliNejvyse) {
        Hlavni.Zobraz(NeniKresba("Pracovní list", "vytvořit"));
        return;
    }
    // The size is tested before this, so a graph too large gets its notice without the start being
    // read. Without a start the command ends and exports nothing.
    const std::optional<std::int32_t> start = Hlavni.CtiStart();
    if (!start) {
        return;
    }
    // Pdf reads all four fields, while the picture's writers need only Plocha.
    Exportuj(Hlavni, DruhExportu::PracovniList,
             {.Plocha = &Hlavni.GetPlocha(),
              .Graf = graf,
              .Start = *start,
              .Oddelovac = Hlavni.GetOddelovac()});
}
