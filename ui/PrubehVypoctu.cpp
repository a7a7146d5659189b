// The step table of the window's runs: its record, its window, "Zpět o krok" and the CSV export.

#include "ui/PrubehVypoctu.h"

#include "graph/THvezda.h"
#include "ui/HlavniOkno.h"
#include "ui/OknoPrubehu.h"
#include "ui/ZapisExportu.h"

#include <QAction>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

// Records the steps of a run and shows them in a table window. Sleduj has to be called for each
// new graph, as it makes the record that graph's observer. A change in the record then calls
// PoZmene and so Obnov, which refreshes the window if there is one. Ukaz creates the window at
// first use, and the window's signals lead back to ZpetOKrok and UlozCsv.
PrubehVypoctu::PrubehVypoctu(HlavniOkno& okno)
    : Hlavni(okno), Tabulka(Zaznam, okno.GetOddelovac()),
      Akce(new QAction(QStringLiteral("Průběh výpočtu…"), &okno.Okno())) {
    Akce->setObjectName(QStringLiteral("Akce_Prubeh"));
    Akce->setShortcut(Qt::Key_F9);
    Akce->setShortcutContext(Qt::ApplicationShortcut);
    okno.Okno().addAction(Akce); // F9 works without the menu, also from the table window
    QObject::connect(Akce, &QAction::triggered, &okno.Okno(),
                     [this] { Hlavni.Chran([this] { Ukaz(); }); });
    Zaznam.PoZmene = [this] { Obnov(); };
}

PrubehVypoctu::~PrubehVypoctu() {
    // Left to its parent, the window could outlive Tabulka, which it shows and which goes right
    // after this body.
    delete Prubeh;
}

void PrubehVypoctu::Sleduj(THvezda& graf) {
    Zaznam.Vyprazdni();
    graf.SetPozorovatel(&Zaznam);
}

void PrubehVypoctu::Zapomen() {
    Zaznam.Vyprazdni();
}

bool PrubehVypoctu::LzeZpet() const {
    const THvezda* graf = Hlavni.GetGraf();
    // A run whose queue is empty can't be stepped back, even with steps recorded.
    return graf && graf->GetFronta() && !graf->GetFronta()->JePrazdna() &&
           Hlavni.GetFaze() == FazeOkna::Krokovani && Zaznam.GetPocetKroku() > 0;
}

void PrubehVypoctu::Obnov() {
    if (Prubeh == nullptr) {
        return;
    }
    Prubeh->Obnov();
    Prubeh->SetLzeZpet(LzeZpet());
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
        Hlavni.NastavZkratky(*Prubeh);
        QObject::connect(Prubeh, &OknoPrubehu::ZpetOKrok, &okno,
                         [this] { Hlavni.Chran([this] { ZpetOKrok(); }); });
        QObject::connect(Prubeh, &OknoPrubehu::UlozitCsv, &okno,
                         [this] { Hlavni.Chran([this] { UlozCsv(); }); });
    }
    Obnov();
    // Placed only once, so a window the user has moved stays there, and only after Obnov, since
    // the width comes from the table's contents.
    if (novy) {
        Umisti();
    }
    Prubeh->show();
    Prubeh->raise();
    Prubeh->activateWindow();
}

void PrubehVypoctu::Umisti() {
    const QWidget& okno = Hlavni.Okno();
    const QScreen* obrazovka = okno.screen();
    const QRect volno = obrazovka != nullptr ? obrazovka->availableGeometry() : QRect();
    // On a screen 1920 wide, contents of 3000 give 1880 and contents of 300 give 640. Without a
    // screen the upper limit is still 640, as clamp needs it no lower than the lower one.
    Prubeh->resize(std::clamp(Prubeh->SirkaObsahu(), 640, std::max(640, volno.width() - 40)), 460);
    const QPoint vpravo = okno.frameGeometry().topRight() + QPoint(8, 0);
    if (volno.contains(QRect(vpravo, Prubeh->frameGeometry().size()))) {
        Prubeh->move(vpravo);
    }
}

void PrubehVypoctu::ZpetOKrok() {
    if (!LzeZpet()) {
        return;
    }
    // Both are read before Krokuj starts a new run, which the record then follows. After 5 steps,
    // 4 are made again; after 1, none.
    const std::int32_t start = Zaznam.GetStart();
    const std::int32_t kroku = Zaznam.GetPocetKroku() - 1;
    Hlavni.Krokuj(start);
    for (std::int32_t k = 0; k < kroku; ++k) {
        Hlavni.DalsiKrok();
    }
    Obnov();
}

void PrubehVypoctu::UlozCsv() {
    // With an empty or too large record the command ends without a file or a message.
    if (Zaznam.JePrazdny() || Zaznam.JePrilisVelky()) {
        return;
    }
    Exportuj(Hlavni, DruhExportu::Csv, {.Tabulka = &Tabulka});
}
