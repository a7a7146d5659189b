// Going through a run in the window, as a lesson does: a row of the step table chosen on a graph of
// 20 vertices (the largest the surface draws) until the panes, the surface and the table are
// painted, for a step run and for a whole run that becomes its step run at the first choice; and
// PgUp and PgDn on a step run of 10,000 vertices (no table, the keys still step) after 1,000,
// 5,000 and 9,000 steps, the queue holding a few thousand vertices. Each counts the program's own
// time: the process's CPU time, on the offscreen platform.
#include "bench/SpojityGraf.h"
#include "graph/THvezda.h"
#include "ui/Dialogy.h"
#include "ui/OknoPrubehu.h"
#include "ui/TDijkstra.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

class BezDialogu : public Dialogy {
public:
    bool Zobraz(const Zprava&) override { return false; }
    std::optional<QString> Otevri() override { return std::nullopt; }
    std::optional<QString> Uloz() override { return std::nullopt; }
    std::optional<TextyDialogu> NovyVrchol() override { return std::nullopt; }
    std::optional<TextyDialogu> NovaHrana() override { return std::nullopt; }
};

// A connected random graph laid out on the surface, five vertices a line.
void PridejNahodnyGraf(THvezda& graf, std::int32_t vrcholu, int wmax) {
    PridejSpojityGraf(graf, vrcholu, wmax, [](std::int32_t i) {
        return std::pair{30 + i % 5 * 110, 30 + i / 5 % 100 * 120};
    });
}

// Counts the paint events of the widgets it watches.
class Malby : public QObject {
public:
    std::int64_t Pocet = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Paint) {
            ++Pocet;
        }
        return QObject::eventFilter(objekt, udalost);
    }
};

// The main window, shown and active, with a new graph that `pridej` fills, and its table window.
struct Okno {
    template <class Pridej>
    explicit Okno(Pridej pridej) {
        okno.show();
        okno.Btn_novy->click();
        pridej(*okno.GetGraf());
        okno.PrubehVypoctuClick();
        // As beside the main window on a classroom's 1920x1080 screen: every row of the table
        // shown (the offscreen screen leaves the window only a strip below the main window).
        okno.GetPrubeh()->setGeometry(okno.frameGeometry().right() + 1, 0, 900, 1000);
        okno.activateWindow();
        (void)QTest::qWaitForWindowActive(&okno);
        for (QWidget* w :
             {okno.Memo1->viewport(), okno.Memo2->viewport(), static_cast<QWidget*>(okno.Plocha),
              okno.GetPrubeh()->Tabulka->viewport()}) {
            w->installEventFilter(&malby);
        }
    }

    // The events of the choice handled (a row chosen is taken once its own event is done) and
    // everything they changed painted, as the window paints it: until no more paint comes.
    void Vykresli() {
        std::int64_t pred = -1;
        while (pred != malby.Pocet) {
            pred = malby.Pocet;
            QApplication::processEvents();
            QApplication::processEvents();
        }
    }

    Malby malby; // outlives the window it watches
    BezDialogu dialogy;
    TDijkstra okno{dialogy};
};

// The rows chosen in turn: every row of 0..20, in an order that jumps back and forth.
int Radek(std::int64_t i) {
    return static_cast<int>(i * 8 % 21);
}

void Vyber(Okno& o, int r) {
    o.okno.GetPrubeh()->Tabulka->setCurrentCell(r, 1);
    o.Vykresli();
}

// A step run of 20 vertices through to its end, then its rows chosen.
void RadekKrokovani(benchmark::State& state) {
    Okno o([](THvezda& g) { PridejNahodnyGraf(g, 20, 5); });
    o.okno.Btn_D_PC->click();
    while (o.okno.Btn_D_Dalsi->isEnabled()) {
        o.okno.Btn_D_Dalsi->click();
    }
    std::int64_t i = 0;
    const std::int64_t malby = o.malby.Pocet;
    for (auto _ : state) {
        Vyber(o, Radek(i++));
    }
    state.counters["radku"] = o.okno.GetPrubeh()->Tabulka->rowCount();
    state.counters["maleb"] = benchmark::Counter(static_cast<double>(o.malby.Pocet - malby),
                                                 benchmark::Counter::kAvgIterations);
}

// The farthest a choice replays: the row before the last, chosen from the last, which puts the
// run back from its start through all but one of its steps.
void RadekPredPoslednim(benchmark::State& state) {
    Okno o([](THvezda& g) { PridejNahodnyGraf(g, 20, 5); });
    o.okno.Btn_D_PC->click();
    while (o.okno.Btn_D_Dalsi->isEnabled()) {
        o.okno.Btn_D_Dalsi->click();
    }
    const int posledni = o.okno.GetPrubeh()->Tabulka->rowCount() - 1;
    for (auto _ : state) {
        state.PauseTiming();
        Vyber(o, posledni);
        state.ResumeTiming();
        Vyber(o, posledni - 1);
    }
}

// A whole run of 20 vertices, made again before each choice: the first choice replays its step
// run to the end and then to the row.
void RadekCelehoBehu(benchmark::State& state) {
    Okno o([](THvezda& g) { PridejNahodnyGraf(g, 20, 5); });
    std::int64_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        o.okno.Btn_D_CA->click();
        o.Vykresli();
        state.ResumeTiming();
        Vyber(o, Radek(i++) % 20); // not the last row, which the whole run shows already
    }
}

// The windows of 10,000-vertex step runs by their steps, each made once for both keys; closed
// before the application ends.
std::map<std::int32_t, std::unique_ptr<Okno>> VelkaOkna;

// The window of a 10,000-vertex step run after `kroku` steps.
Okno& VelkyBeh(std::int32_t kroku) {
    std::unique_ptr<Okno>& o = VelkaOkna[kroku];
    if (!o) {
        o = std::make_unique<Okno>([](THvezda& g) { PridejNahodnyGraf(g, 10'000, 100); });
        o->okno.Btn_D_PC->click();
        for (std::int32_t k = 0; k < kroku; ++k) {
            o->okno.Btn_D_DalsiClick();
        }
        o->Vykresli();
    }
    return *o;
}

void Klavesa(Okno& o, Qt::Key klavesa) {
    QTest::keyClick(o.okno.Btn_novy, klavesa);
    o.Vykresli();
}

// The key `klavesa` (PgUp from the step after `kroku`, PgDn from the step before it), and
// `zpet` back between the rounds.
void KlavesaVelky(benchmark::State& state, Qt::Key klavesa, Qt::Key zpet) {
    const auto kroku = static_cast<std::int32_t>(state.range(0));
    Okno& o = VelkyBeh(kroku);
    for (auto _ : state) {
        state.PauseTiming();
        Klavesa(o, zpet);
        state.ResumeTiming();
        Klavesa(o, klavesa);
    }
    state.counters["fronta"] = o.okno.GetGraf()->GetFronta()->GetPocet();
    state.counters["krok"] = o.okno.GetZaznam().GetUkazany();
    state.counters["zachytu"] =
        static_cast<double>(o.okno.GetZaznam().GetZachyty().GetPocetZachytu());
}

BENCHMARK(RadekKrokovani)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RadekPredPoslednim)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RadekCelehoBehu)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KlavesaVelky, PgUp, Qt::Key_PageUp, Qt::Key_PageDown)
    ->Arg(1'000)
    ->Arg(5'000)
    ->Arg(9'000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KlavesaVelky, PgDn, Qt::Key_PageDown, Qt::Key_PageUp)
    ->Arg(1'000)
    ->Arg(5'000)
    ->Arg(9'000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

// The application the windows need, on the offscreen platform unless another is chosen, with
// settings of its own: what the table window remembers never reaches the user's. It outlives
// every window.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const QApplication aplikace(qtArgc, qtArgv);
    const QTemporaryDir nastaveni;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nastaveni.path());
    benchmark::RunSpecifiedBenchmarks();
    VelkaOkna.clear();
    benchmark::Shutdown();
    return 0;
}
