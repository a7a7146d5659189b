// Going through the recorded run step by step, and playing it at a pace.

#include "ui/PrehravaniBehu.h"

#include "graph/THvezda.h"
#include "graph/ZaznamBehu.h"
#include "ui/HlavniOkno.h"
#include "ui/Nastaveni.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <utility>

namespace {

// While it lives, a counter is raised by one.
class Hloubka {
public:
    explicit Hloubka(int& hloubka) : H(hloubka) { ++H; }
    ~Hloubka() { --H; }
    Hloubka(const Hloubka&) = delete;
    Hloubka& operator=(const Hloubka&) = delete;

private:
    int& H;
};

} // namespace

PrehravaniBehu::PrehravaniBehu(HlavniOkno& okno, ZaznamBehu& zaznam)
    : Hlavni(okno), Zaznam(zaznam), Casovac(new QTimer(&okno.Okno())),
      Interval(std::clamp(Nastaveni::IntervalPrehravani(), NejkratsiInterval, NejdelsiInterval)) {
    Casovac->setObjectName(QStringLiteral("Casovac_Prehravani"));
    Casovac->setSingleShot(true); // the next step is timed once this one is done
    connect(Casovac, &QTimer::timeout, this, &PrehravaniBehu::Tik);
}

void PrehravaniBehu::NastavKlavesy(QWidget& okno) {
    const std::pair<QKeySequence, void (PrehravaniBehu::*)()> klavesy[] = {
        {QKeySequence(Qt::Key_PageUp), &PrehravaniBehu::Zpet},
        {QKeySequence(Qt::Key_Left), &PrehravaniBehu::Zpet},
        {QKeySequence(Qt::Key_PageDown), &PrehravaniBehu::Dal},
        {QKeySequence(Qt::Key_Right), &PrehravaniBehu::Dal},
    };
    for (const auto& [klavesa, operace] : klavesy) {
        // An edit box takes Left and Right for itself (it accepts them before any shortcut).
        auto* zkratka = new QShortcut(klavesa, &okno);
        connect(zkratka, &QShortcut::activated, this,
                [this, operace] { Prikaz([this, operace] { (this->*operace)(); }); });
    }
    auto* hrat = new QShortcut(QKeySequence(Qt::Key_F7), &okno);
    connect(hrat, &QShortcut::activated, this, &PrehravaniBehu::Prepni);
}

bool PrehravaniBehu::LzeUkazat() const {
    return Hlavni.GetGraf() != nullptr && Hlavni.GetFaze() != FazeOkna::BezGrafu &&
           !Zaznam.JePrazdny() && Zaznam.GetStart() >= 0 &&
           (!Zaznam.JePrilisVelky() || Zaznam.GetDruh() == DruhBehu::Krokovani);
}

// The step run's queue is not empty yet: the last ">>" has not been made (it tells the record
// of its step before the window leaves the step run).
bool PrehravaniBehu::LzeZpet() const {
    const THvezda* graf = Hlavni.GetGraf();
    return Hlavni.GetFaze() == FazeOkna::Krokovani && graf != nullptr &&
           graf->GetFronta() != nullptr && !graf->GetFronta()->JePrazdna() && LzeUkazat() &&
           Zaznam.GetUkazany() > 0;
}

void PrehravaniBehu::Prikaz(const std::function<void()>& prikaz) {
    Pozastav();
    Hlavni.Chran(prikaz);
}

void PrehravaniBehu::BezPozastaveni(const std::function<void()>& prikaz) {
    const Hloubka bezPauzy(BezPauzy);
    Hlavni.Chran(prikaz);
}

void PrehravaniBehu::PredPrikazem() {
    if (BezPauzy == 0) {
        Pozastav();
    }
}

void PrehravaniBehu::Ukaz(std::int32_t k) {
    if (!LzeUkazat()) {
        return;
    }
    const std::int32_t krok = std::clamp(k, 0, Zaznam.GetPocetKroku());
    // The window shows that step already.
    if (Zaznam.GetDruh() == DruhBehu::Krokovani && krok == Zaznam.GetUkazany()) {
        return;
    }
    UkazKrok(krok);
}

void PrehravaniBehu::UkazKrok(std::int32_t k) {
    {
        const Hloubka obnova(Obnova);
        const ZaznamBehu::Drzeni drzeni(Zaznam);
        if (Zaznam.GetDruh() != DruhBehu::Krokovani) {
            Obnov(Zaznam.GetPocetKroku());
        }
        Obnov(k);
    }
    emit PoObnoveni();
}

void PrehravaniBehu::Obnov(std::int32_t k) {
    // A step run in progress that has not reached step k goes on from where it is: its next steps
    // are those a replay from the start makes, at a fraction of the cost.
    if (Hlavni.GetFaze() == FazeOkna::Krokovani && Zaznam.GetDruh() == DruhBehu::Krokovani &&
        Zaznam.GetUkazany() <= k) {
        for (std::int32_t krok = Zaznam.GetUkazany();
             krok < k && Hlavni.GetFaze() == FazeOkna::Krokovani; ++krok) {
            Hlavni.DalsiKrok();
        }
        return;
    }
    const std::optional<std::pair<std::size_t, StavBehu>> ulozeny =
        Zaznam.GetZachyty().Pred(static_cast<std::size_t>(k));
    Hlavni.Krokuj(Zaznam.GetStart());
    std::int32_t krok = 0;
    if (ulozeny) {
        Hlavni.GetGraf()->DijkstraObnov(ulozeny->second);
        krok = static_cast<std::int32_t>(ulozeny->first);
    }
    for (; krok < k && Hlavni.GetFaze() == FazeOkna::Krokovani; ++krok) {
        Hlavni.DalsiKrok();
    }
}

void PrehravaniBehu::Zpet() {
    if (LzeUkazat() && Zaznam.GetUkazany() > 0) {
        UkazKrok(Zaznam.GetUkazany() - 1);
    }
}

void PrehravaniBehu::Dal() {
    if (Hlavni.GetFaze() == FazeOkna::Krokovani) {
        Hlavni.DalsiKrok();
    }
}

void PrehravaniBehu::ZpetOKrok() {
    if (!LzeZpet()) {
        return;
    }
    UkazKrok(Zaznam.GetUkazany() - 1);
    Zaznam.Zkrat();
}

// Where no step run is in progress, "Po Krocích" from the start typed in, as the button reads it.
void PrehravaniBehu::Prehraj() {
    if (Hraje) {
        return;
    }
    if (Hlavni.GetFaze() == FazeOkna::Upravy) {
        Prikaz([this] {
            if (const std::optional<std::int32_t> start = Hlavni.CtiStart()) {
                Hlavni.Krokuj(*start);
            }
        });
    }
    if (Hlavni.GetFaze() != FazeOkna::Krokovani) {
        return;
    }
    Hraje = true;
    Casovac->start(Interval);
    emit ZmenaPrehravani(true);
}

void PrehravaniBehu::Pozastav() {
    Casovac->stop();
    if (Hraje) {
        Hraje = false;
        emit ZmenaPrehravani(false);
    }
}

void PrehravaniBehu::Prepni() {
    if (Hraje) {
        Pozastav();
    } else {
        Prehraj();
    }
}

void PrehravaniBehu::SetInterval(int milisekund) {
    Interval = std::clamp(milisekund, NejkratsiInterval, NejdelsiInterval);
    Nastaveni::SetIntervalPrehravani(Interval);
}

// One ">>", the next one timed when it is done; none while a box is open.
void PrehravaniBehu::Tik() {
    if (!Hraje) {
        return;
    }
    if (QApplication::activeModalWidget() != nullptr) {
        Pozastav();
        return;
    }
    BezPozastaveni([this] { Hlavni.DalsiKrok(); });
    if (Hraje && Hlavni.GetFaze() == FazeOkna::Krokovani) {
        Casovac->start(Interval);
    } else {
        Pozastav();
    }
}
