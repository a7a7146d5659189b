// The window's two panes under the large runs a lesson never makes but a big file can: the time
// from a click to both panes painted, for a whole run on a random sparse graph of 10,000 and
// 100,000 vertices and for a ">>" with about 50,000 vertices queued; the lines the click leaves in
// the panes handed to them alone, which is the panes' share of the click; and the time and peak
// memory of a whole run on a chain of 30,000 vertices, whose reports grow with the square of its
// length. One more pair shows what bringing a pane's view up to date after every line would cost.
// Last, a file of a million vertices and three million edges opened in the window, and the whole
// run on it from the click to both panes painted.
//
// Runs on the offscreen platform. The chain's peak memory is the process's, so run it alone:
// --benchmark_filter=RetezCely.
#include "bench/SpojityGraf.h"
#include "graph/BezOkna.h"
#include "graph/THvezda.h"
#include "graph/ZaznamBehu.h"
#include "support/ZaznamPanelu.h"
#include "ui/Dialogy.h"
#include "ui/TDijkstra.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {

// The application the windows need, made before the first of them, on the offscreen platform
// unless another is chosen.
void Aplikace() {
    static int argc = 1;
    static char nazev[] = "bench_panely";
    static char* argv[] = {nazev, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication aplikace(argc, argv);
}

// The benchmarked commands open no box; one that does is answered at once and counted.
class BezDialogu : public Dialogy {
public:
    bool Zobraz(const Zprava&) override { return ++Zprav, false; }
    std::optional<QString> Otevri() override { return std::nullopt; }
    std::optional<QString> Uloz() override { return std::nullopt; }
    std::optional<TextyDialogu> NovyVrchol() override { return std::nullopt; }
    std::optional<TextyDialogu> NovaHrana() override { return std::nullopt; }
    int Zprav = 0;
};

struct Hrana {
    std::int32_t a;
    std::int32_t b;
};

// A connected random graph of `vrcholu` vertices, weights 1 to 100, 500 vertices a line.
void PridejNahodnyGraf(THvezda& graf, std::int32_t vrcholu) {
    PridejSpojityGraf(graf, vrcholu, 100, [](std::int32_t i) {
        return std::pair{i % 500, i / 500};
    });
}

// Vertex 0 joined to every other vertex: its step queues them all.
void PridejHvezdu(THvezda& graf, std::int32_t vrcholu) {
    for (std::int32_t i = 0; i < vrcholu; ++i) {
        graf.PridejVrchol(
            std::make_unique<Vrcholy>(i % 500, i / 500, "Vrchol " + std::to_string(i)));
    }
    for (std::int32_t i = 1; i < vrcholu; ++i) {
        graf.Spoj(0, i, std::make_unique<Hrany>(i), std::make_unique<Hrany>(i));
    }
}

void PridejRetez(THvezda& graf, std::int32_t vrcholu) {
    for (std::int32_t i = 0; i < vrcholu; ++i) {
        graf.PridejVrchol(std::make_unique<Vrcholy>(i % 500, i / 500, "V" + std::to_string(i)));
    }
    for (std::int32_t i = 1; i < vrcholu; ++i) {
        graf.Spoj(i - 1, i, std::make_unique<Hrany>(1.0), std::make_unique<Hrany>(1.0));
    }
}

// A window; the application is made first.
struct SOknem {
    SOknem() { Aplikace(); }
};

// The main window, shown, with a new graph that `pridej` fills.
struct Okno : SOknem {
    template <class Pridej>
    explicit Okno(Pridej pridej) {
        okno.show();
        QApplication::processEvents();
        okno.Btn_novy->click();
        pridej(*okno.GetGraf());
    }

    // Clicks the button and comes back once both panes are painted.
    void Klikni(QPushButton* tlacitko) {
        tlacitko->click();
        QApplication::processEvents();
        okno.Memo1->repaint();
        okno.Memo2->repaint();
    }

    BezDialogu dialogy;
    TDijkstra okno{dialogy};
};

// The lines a command left in a pane handed to a window's pane: emptied first where the command
// emptied it, then the lines it ends with, then shown.
void Prehraj(const ZaznamPanelu& zaznam, Panel& panel) {
    if (zaznam.Vyprazdneni > 0) {
        panel.Clear();
    }
    for (const std::string& radek : zaznam.Radky) {
        panel.Add(radek);
    }
    panel.Ukaz();
    panel.repaint();
}

// Hands the recorded lines to the panes of a shown window, over and over: the panes' share of a
// click, without the engine.
void PrehrajVOkne(benchmark::State& state, const ZaznamPanelu& memo1, const ZaznamPanelu& memo2) {
    Aplikace();
    BezDialogu dialogy;
    TDijkstra okno(dialogy);
    okno.show();
    QApplication::processEvents();
    for (auto _ : state) {
        Prehraj(memo1, *okno.Memo1);
        Prehraj(memo2, *okno.Memo2);
    }
}

void KlikCelyBeh(benchmark::State& state) {
    Okno o([&](THvezda& g) { PridejNahodnyGraf(g, static_cast<std::int32_t>(state.range(0))); });
    for (auto _ : state) {
        o.Klikni(o.okno.Btn_D_CA);
    }
    state.counters["radku"] = static_cast<double>(o.okno.Memo1->toPlainText().count(u'\n') + 1);
    state.counters["zprav"] = o.dialogy.Zprav;
}

// The lines of the click above, handed to the window's panes without the engine.
void PanelyCelyBeh(benchmark::State& state) {
    BezOkna plocha;
    ZaznamPanelu memo1;
    ZaznamPanelu memo2;
    Vystup vystup{plocha, memo1, memo2};
    THvezda graf(vystup);
    PridejNahodnyGraf(graf, static_cast<std::int32_t>(state.range(0)));
    graf.Vykresli(0x008000, 0x0000FF, false);
    graf.DijkstraCely(0);

    PrehrajVOkne(state, memo1, memo2);
}

constexpr std::int32_t Fronty = 50'000;

// A step run on a star whose first step queued every other vertex: each ">>" lists the remaining
// queue, three lines a vertex, and adds one report to the first pane.
void KlikDalsi(benchmark::State& state) {
    Okno o([](THvezda& g) { PridejHvezdu(g, Fronty + 1); });
    o.Klikni(o.okno.Btn_D_PC);
    o.Klikni(o.okno.Btn_D_Dalsi);
    for (auto _ : state) {
        o.Klikni(o.okno.Btn_D_Dalsi);
    }
    state.counters["fronta"] = static_cast<double>(o.okno.GetGraf()->GetFronta()->GetPocet());
}

void PanelyDalsi(benchmark::State& state) {
    BezOkna plocha;
    ZaznamPanelu memo1;
    ZaznamPanelu memo2;
    Vystup vystup{plocha, memo1, memo2};
    THvezda graf(vystup);
    PridejHvezdu(graf, Fronty + 1);
    graf.DijkstraStart(0);
    graf.DijkstraKrok();
    memo1 = ZaznamPanelu();
    memo2 = ZaznamPanelu();
    graf.DijkstraKrok();
    graf.GetFronta()->Vypis();

    PrehrajVOkne(state, memo1, memo2);
}

// Whether the view must still wait for the end of a command: 40,000 lines, the view brought up to
// date once at the end (0) or after every line (1).
void ZobrazeniPoRadcich(benchmark::State& state) {
    Aplikace();
    BezDialogu dialogy;
    TDijkstra okno(dialogy);
    okno.show();
    QApplication::processEvents();
    Panel& panel = *okno.Memo1;
    const bool kazdy = state.range(0) != 0;
    for (auto _ : state) {
        panel.Clear();
        for (int i = 0; i < 40'000; ++i) {
            panel.Add("Délka nejkratší cesty: " + std::to_string(i));
            if (kazdy) {
                panel.Ukaz();
            }
        }
        panel.Ukaz();
        panel.repaint();
    }
}

double SpickaMB() {
    rusage vyuziti{};
    getrusage(RUSAGE_SELF, &vyuziti);
    return static_cast<double>(vyuziti.ru_maxrss) / 1024.0;
}

void RetezCely(benchmark::State& state) {
    Okno o([](THvezda& g) { PridejRetez(g, 30'000); });
    const double predtim = SpickaMB();
    for (auto _ : state) {
        o.Klikni(o.okno.Btn_D_CA);
    }
    state.counters["spicka_MB"] = SpickaMB();
    state.counters["pred_behem_MB"] = predtim;
    state.counters["znaku_memo1"] = static_cast<double>(o.okno.Memo1->toPlainText().size());
    state.counters["zprav"] = o.dialogy.Zprav;
}

double SpickaMB();

// A file of a million vertices and three million random edges (weights 1 to 100), as a user
// opens it: written once into a temporary folder, which goes at the end.
class VelkySoubor {
public:
    static constexpr std::int32_t Vrcholu = 1'000'000;

    VelkySoubor() {
        std::string vzor = (std::filesystem::temp_directory_path() / "bench-panely-XXXXXX");
        if (mkdtemp(vzor.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        Slozka = vzor;
        BezOkna nic;
        Vystup vystup{nic, nic, nic};
        THvezda graf(vystup);
        std::mt19937 nahoda(20240611);
        std::uniform_int_distribution<std::int32_t> souradnice(0, 505);
        std::uniform_int_distribution<std::int32_t> vrchol(0, Vrcholu - 1);
        std::uniform_int_distribution<int> vaha(1, 100);
        for (std::int32_t i = 0; i < Vrcholu; ++i) {
            graf.PridejVrchol(std::make_unique<Vrcholy>(souradnice(nahoda), souradnice(nahoda),
                                                        "V" + std::to_string(i)));
        }
        for (std::int32_t i = 0; i < 3 * Vrcholu; ++i) {
            const double w = vaha(nahoda);
            graf.Spoj(i < Vrcholu ? i : vrchol(nahoda), vrchol(nahoda), std::make_unique<Hrany>(w),
                      std::make_unique<Hrany>(w));
        }
        graf.Uloz(Cesta().toStdString());
    }
    ~VelkySoubor() { std::filesystem::remove_all(Slozka); }

    QString Cesta() const { return QString::fromStdString((Slozka / "milion.txt").string()); }

private:
    std::filesystem::path Slozka;
};

const VelkySoubor& Milion() {
    static const VelkySoubor soubor;
    return soubor;
}

// "Načti" of the file in the window (what the dialog's answer leads to), until both panes are
// painted; each open but the first destroys the graph the one before loaded, as a second open does.
void OtevriMilion(benchmark::State& state) {
    const QString cesta = Milion().Cesta();
    Okno o([](THvezda&) {});
    for (auto _ : state) {
        o.okno.Otevri(cesta);
        QApplication::processEvents();
        o.okno.Memo1->repaint();
        o.okno.Memo2->repaint();
    }
    state.counters["vrcholu"] = static_cast<double>(o.okno.GetGraf()->GetPocetVrcholu());
    state.counters["spicka_MB"] = SpickaMB();
}

// The whole run on the opened file, from the click to both panes painted.
void KlikCelyBehMilion(benchmark::State& state) {
    const QString cesta = Milion().Cesta();
    Okno o([](THvezda&) {});
    o.okno.Otevri(cesta);
    QApplication::processEvents();
    for (auto _ : state) {
        o.Klikni(o.okno.Btn_D_CA);
    }
    state.counters["radku"] = static_cast<double>(o.okno.Memo1->toPlainText().count(u'\n') + 1);
    state.counters["spicka_MB"] = SpickaMB();
}

// The click's parts on the opened file: what the graph does (the redraw and the whole run, with the
// record of the step table attached as the window attaches it) into panes that only count, and
// the lines it leaves handed to the window's panes alone.
class PocitadloPanelu : public TMemo {
public:
    void Clear() override {}
    void Add(const std::string& line) override { Bajtu += line.size(); }
    std::size_t Bajtu = 0;
};

void BehMilion(benchmark::State& state) {
    BezOkna plocha;
    PocitadloPanelu memo1;
    PocitadloPanelu memo2;
    Vystup vystup{plocha, memo1, memo2};
    THvezda graf(vystup);
    graf.Nacti(Milion().Cesta().toStdString());
    ZaznamBehu zaznam;
    graf.SetPozorovatel(&zaznam);
    for (auto _ : state) {
        graf.Vykresli(0x008000, 0x0000FF, false);
        graf.DijkstraCely(0);
    }
    state.counters["bajtu"] = static_cast<double>(memo1.Bajtu);
}

void PanelyMilion(benchmark::State& state) {
    BezOkna plocha;
    ZaznamPanelu memo1;
    ZaznamPanelu memo2;
    Vystup vystup{plocha, memo1, memo2};
    {
        THvezda graf(vystup);
        graf.Nacti(Milion().Cesta().toStdString());
        graf.Vykresli(0x008000, 0x0000FF, false);
        graf.DijkstraCely(0);
    }
    PrehrajVOkne(state, memo1, memo2);
}

BENCHMARK(KlikCelyBeh)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(OtevriMilion)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(KlikCelyBehMilion)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BehMilion)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PanelyMilion)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PanelyCelyBeh)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(KlikDalsi)->Unit(benchmark::kMillisecond);
BENCHMARK(PanelyDalsi)->Unit(benchmark::kMillisecond);
BENCHMARK(ZobrazeniPoRadcich)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RetezCely)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
