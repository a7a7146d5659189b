// The step table of the window's runs: its record, its window, going through it, "Zpět o krok"
// and the CSV export.

#include "ui/PrubehVypoctu.h"

#include "graph/THvezda.h"
#include "graph/Zasah.h"
#include "ui/Dialogy.h"
#include "ui/HlavniOkno.h"
#include "ui/Nastaveni.h"
#include "ui/OknoPrubehu.h"
#include "ui/PrehravaniBehu.h"
#include "ui/QtPlocha.h"
#include "ui/UmisteniOkna.h"
#include "ui/ZapisExportu.h"

#include <QAction>
#include <QEvent>
#include <QMargins>
#include <QMouseEvent>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The format error of a cell of a practice answer, as the edit boxes word theirs.
constexpr const char* ChybaBunky =
    "Vzdálenost musí být reálné číslo a předchůdce celé číslo (např. 7 / 2)";

// Watches the surface for a left button pressed, and says where; the surface gets the event too.
class StiskNaPlose : public QObject {
public:
    StiskNaPlose(QObject* rodic, std::function<void(QPoint)> priStisku)
        : QObject(rodic), PriStisku(std::move(priStisku)) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::MouseButtonPress) {
            const auto* mys = static_cast<QMouseEvent*>(udalost);
            if (mys->button() == Qt::LeftButton) {
                PriStisku(mys->position().toPoint());
            }
        }
        return QObject::eventFilter(objekt, udalost);
    }

private:
    std::function<void(QPoint)> PriStisku;
};

} // namespace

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
        QObject::connect(Prubeh, &OknoPrubehu::ZmenaProcvicovani, &okno, [this](bool zapnuto) {
            if (zapnuto) {
                Skore.Vyprazdni();
                StartSkore = Zaznam.GetStart();
                Prubeh->ZacniProcvicovani(QString::fromStdString(Skore.Text()));
            }
        });
        QObject::connect(Prubeh, &OknoPrubehu::Zkontrolovat, Prehravani.get(),
                         [this] { Prehravani->Prikaz([this] { Zkontroluj(); }); });
        auto* plocha = &Hlavni.GetPlocha();
        KlikPlochy = new StiskNaPlose(Prubeh, [this](QPoint misto) {
            const THvezda* graf = Hlavni.GetGraf();
            if (Prubeh == nullptr || !Prubeh->Procvicuje() || graf == nullptr) {
                return;
            }
            const Zasah zasah = NaMiste(*graf, misto.x(), misto.y());
            if (zasah.Co == Zasah::Druh::Vrchol) {
                Prubeh->VyberVrchol(zasah.A);
            }
        });
        plocha->installEventFilter(KlikPlochy);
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

void PrubehVypoctu::Zkontroluj() {
    if (Prubeh == nullptr || !Prubeh->Procvicuje() || Zaznam.JePrazdny() ||
        Zaznam.JePrilisVelky()) {
        return;
    }
    const std::string& oddelovac = Hlavni.GetOddelovac();
    OdpovedKroku odpoved;
    odpoved.Vrchol = Prubeh->ZvolenyVrchol();
    for (const auto& [cislo, text] : Prubeh->TextyOdpovedi()) {
        const CteniBunky bunka = CtiBunku(text, oddelovac);
        if (bunka.Chyba) {
            Hlavni.Zobraz(ChybaFormatu(QString::fromUtf8(ChybaBunky)));
            return;
        }
        if (bunka.Hodnota) {
            odpoved.Bunky.emplace_back(cislo, *bunka.Hodnota);
        }
    }
    // A whole run or a search shown at a step becomes that step run first, as a row chosen does.
    if (Hlavni.GetFaze() != FazeOkna::Krokovani) {
        Prehravani->Ukaz(Zaznam.GetUkazany());
        if (Hlavni.GetFaze() != FazeOkna::Krokovani) {
            return;
        }
    }
    const std::int32_t k = Zaznam.GetUkazany() + 1;
    Hlavni.DalsiKrok();
    if (Zaznam.GetUkazany() != k) {
        return;
    }
    const std::optional<VerdiktKroku> verdikt =
        ::Zkontroluj(Zaznam, static_cast<std::size_t>(k), odpoved, oddelovac);
    if (!verdikt) {
        return;
    }
    if (StartSkore != Zaznam.GetStart()) {
        Skore.Vyprazdni();
        StartSkore = Zaznam.GetStart();
        Prubeh->ZacniProcvicovani(QString::fromStdString(Skore.Text()));
    }
    Skore.Zapis(*verdikt);
    Prubeh->UkazVerdikt(*verdikt, QString::fromStdString(Skore.Text()));
    if (verdikt->Konec) {
        Prubeh->UkazShrnuti(QString::fromStdString(Skore.Shrnuti()));
    }
}
