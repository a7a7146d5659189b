// The step table of the window's runs: its record, its window, going through it, "Zpět o krok"
// and the CSV export.

#include "ui/PrubehVypoctu.h"

#include "graph/THvezda.h"
#include "ui/HlavniOkno.h"
#include "ui/Nastaveni.h"
#include "ui/OknoPrubehu.h"
#include "ui/PrehravaniBehu.h"
#include "ui/QtPlocha.h"
#include "ui/UmisteniOkna.h"
#include "ui/ZapisExportu.h"

#include <QAction>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

PrubehVypoctu::PrubehVypoctu(HlavniOkno& okno)
    : Hlavni(okno), Tabulka(Zaznam, okno.GetOddelovac()),
      Prehravani(std::make_unique<PrehravaniBehu>(okno, Zaznam)),
      Akce(new QAction(QStringLiteral("Průběh výpočtu…"), &okno.Okno())) {
    Akce->setObjectName(QStringLiteral("Akce_Prubeh"));
    Akce->setShortcut(Qt::Key_F9);
    Akce->setShortcutContext(Qt::ApplicationShortcut);
    okno.Okno().addAction(Akce); // F9 works without the menu, also from the table window
    // Going from one window to the other is no command that pauses play.
    QObject::connect(Akce, &QAction::triggered, &okno.Okno(),
                     [this] { Prehravani->BezPozastaveni([this] { Ukaz(); }); });
    Zaznam.PoZmene = [this] { Obnov(); };
    Zaznam.Krokuje = [this] { return Hlavni.GetFaze() == FazeOkna::Krokovani; };
    Prehravani->NastavKlavesy(okno.Okno());
    QObject::connect(Prehravani.get(), &PrehravaniBehu::PoObnoveni, Prehravani.get(),
                     [this] { Obnov(); });
    QObject::connect(Prehravani.get(), &PrehravaniBehu::ZmenaPrehravani, Prehravani.get(),
                     [this](bool hraje) {
                         if (Prubeh != nullptr) {
                             Prubeh->SetPrehrava(hraje);
                         }
                     });
}

PrubehVypoctu::~PrubehVypoctu() {
    // Where the user moved it or gave it another size, it opens there in the next run too.
    if (Prubeh != nullptr && Prubeh->geometry() != Umisteno && !Prubeh->isFullScreen()) {
        Nastaveni::SetGeometriePrubehu(Prubeh->saveGeometry());
    }
    delete Prubeh;
}

void PrubehVypoctu::Sleduj(THvezda& graf) {
    Zaznam.Vyprazdni();
    graf.SetPozorovatel(&Zaznam);
}

void PrubehVypoctu::Zapomen() {
    if (!Prehravani->Obnovuje()) {
        Zaznam.Vyprazdni();
    }
}

void PrubehVypoctu::PredPrikazem() {
    Prehravani->PredPrikazem();
}

void PrubehVypoctu::Obnov() {
    if (Prubeh == nullptr || Prehravani->Obnovuje()) {
        return;
    }
    Prubeh->Obnov();
    Prubeh->SetLzeZpet(Prehravani->LzeZpet());
}

void PrubehVypoctu::Ukaz() {
    QWidget& okno = Hlavni.Okno();
    if (Prubeh != nullptr && Prubeh->isActiveWindow()) {
        okno.raise();
        okno.activateWindow();
        return;
    }
    const bool novy = Prubeh == nullptr;
    if (novy) {
        Prubeh = new OknoPrubehu(Tabulka, &okno);
        Prubeh->setFont(okno.font());
        Prubeh->SetZvetseni(Nastaveni::ZvetseniPrubehu());
        Prubeh->SetInterval(Prehravani->GetInterval());
        Prubeh->SetPrehrava(Prehravani->Prehrava());
        Hlavni.NastavZkratky(*Prubeh);
        Prehravani->NastavKlavesy(*Prubeh);
        QObject::connect(Prubeh, &OknoPrubehu::ZpetOKrok, &okno,
                         [this] { Hlavni.Chran([this] { ZpetOKrok(); }); });
        QObject::connect(Prubeh, &OknoPrubehu::UlozitCsv, &okno,
                         [this] { Hlavni.Chran([this] { UlozCsv(); }); });
        QObject::connect(Prubeh, &OknoPrubehu::VybranKrok, &okno,
                         [this](std::int32_t k) { Vyber(k); });
        QObject::connect(Prubeh, &OknoPrubehu::PrehratPozastavit, Prehravani.get(),
                         &PrehravaniBehu::Prepni);
        QObject::connect(Prubeh, &OknoPrubehu::ZmenaIntervalu, Prehravani.get(),
                         &PrehravaniBehu::SetInterval);
        QObject::connect(Prubeh, &OknoPrubehu::ZmenaZvetseni, &okno,
                         [](int procent) { Nastaveni::SetZvetseniPrubehu(procent); });
    }
    Obnov();
    if (novy) {
        Umisti();
    }
    Prubeh->show();
    Prubeh->raise();
    Prubeh->activateWindow();
}

void PrubehVypoctu::Vyber(std::int32_t k) {
    const bool naplanovano = Vybrany.has_value();
    Vybrany = k;
    if (naplanovano) {
        return;
    }
    QTimer::singleShot(0, Prehravani.get(), [this] {
        const std::int32_t krok = *Vybrany;
        Vybrany.reset();
        Prehravani->Prikaz([this, krok] { Prehravani->Ukaz(krok); });
        Obnov(); // the row marked is the row shown, also where nothing was put back
    });
}

void PrubehVypoctu::Umisti() {
    const QByteArray ulozena = Nastaveni::GeometriePrubehu();
    if (!ulozena.isEmpty() && Prubeh->restoreGeometry(ulozena)) {
        Umisteno = Prubeh->geometry();
        return;
    }
    const QWidget& okno = Hlavni.Okno();
    const QScreen* obrazovka = okno.screen();
    const QRect volno = obrazovka != nullptr ? obrazovka->availableGeometry() : QRect();
    if (volno.isEmpty()) {
        Umisteno = Prubeh->geometry();
        return;
    }
    const QRect ram = okno.frameGeometry();
    const QRect vnitrek = okno.geometry();
    const QMargins ramecek(vnitrek.left() - ram.left(), vnitrek.top() - ram.top(),
                           ram.right() - vnitrek.right(), ram.bottom() - vnitrek.bottom());
    // The panes and the surface: the window from its left edge to the surface's right one.
    const QtPlocha& plocha = Hlavni.GetPlocha();
    const QRect chranene(okno.mapToGlobal(QPoint(0, 0)),
                         QPoint(plocha.mapToGlobal(QPoint(plocha.width() - 1, 0)).x(),
                                okno.mapToGlobal(QPoint(0, okno.height() - 1)).y()));
    const QSize velikost(std::clamp(Prubeh->SirkaObsahu(), 640, std::max(640, volno.width() - 40)),
                         std::max(460, okno.height()));
    Umisteno = MistoVedle(ram, chranene, volno, velikost, ramecek);
    Prubeh->Rozvrhni(Umisteno.width());
    Prubeh->setGeometry(Umisteno);
}

void PrubehVypoctu::ZpetOKrok() {
    Prehravani->ZpetOKrok();
    Obnov();
}

void PrubehVypoctu::UlozCsv() {
    if (Zaznam.JePrazdny() || Zaznam.JePrilisVelky()) {
        return;
    }
    Exportuj(Hlavni, DruhExportu::Csv, {.Tabulka = &Tabulka});
}
