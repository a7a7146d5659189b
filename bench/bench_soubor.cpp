// Saving and loading a graph of 1,000,000 vertices and 3,000,000 edges, beside what the same
// file costs at the least: for saving, the same text made from plain vectors with
// std::to_chars and written with one write; for loading, reading the file's bytes and parsing
// all its numbers with std::from_chars into plain vectors. Two more lines show what the graph
// itself costs: walking all its vertices and halves (saving has to), and making its vertices
// and halves from plain vectors (loading has to). First of all, a file that holds nothing but
// claims a lot: 16 MiB of blanks after a header that announces a quarter of that length in
// vertices and in edges, with the growth of the peak memory beyond the file itself (first, so
// that nothing larger has set the peak before).
//
// Porovnani_Uloz and Porovnani_Nacti time ours and the floor in turns (bench/Porovnani.h): the
// save beside the floor written as durably (a temporary file synced, renamed, the folder
// synced), the load beside the floor with both warm. bench/porovnej.sh adds the load with both
// cold, each in a fresh process (--jednou). Run them with both sides on the same pages
// (GLIBC_TUNABLES=glibc.malloc.hugetlb=1, or a build with DIJKSTRA_BEZ_VELKYCH_STRANEK).
#include "bench/Porovnani.h"
#include "graph/BezOkna.h"
#include "graph/ChybaSouboru.h"
#include "graph/THvezda.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::int32_t Vrcholu = 1'000'000;
constexpr std::int32_t Hran = 3'000'000;

BezOkna nic; // the graph never draws here
Vystup vystup{nic, nic, nic};

// The graph in plain vectors, edge lines in the order the file holds them.
struct Data {
    std::vector<std::int32_t> x, y;
    std::vector<std::string> nazvy;
    std::vector<std::int32_t> a, b;
    std::vector<double> w;
};

struct Pripravene {
    std::filesystem::path slozka;
    std::unique_ptr<THvezda> graf;
    Data data;
};

// Walks the whole graph as saving must: every vertex in number order and every half of its
// list, giving the file's content as plain vectors.
Data Vektory(const THvezda& graf) {
    Data d;
    for (std::int32_t n = 0; n < graf.GetCitac(); ++n) {
        const Vrcholy* v = graf.NajdiVrchol(n);
        std::int32_t x = 0;
        std::int32_t y = 0;
        v->GetSouradnice(x, y);
        d.x.push_back(x);
        d.y.push_back(y);
        d.nazvy.push_back(v->GetNazev());
        int smycka = 0;
        for (const Hrany* h = v->PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
            const std::int32_t m = h->GetCilVrchol()->GetCislo();
            if (m > n || (m == n && smycka++ % 2 == 0)) {
                d.a.push_back(n);
                d.b.push_back(m);
                d.w.push_back(h->GetOhodnoceni());
            }
        }
    }
    return d;
}

// Makes the graph of the file from the plain vectors: its vertices, then its edges in file
// order.
std::unique_ptr<THvezda> Postav(const Data& d) {
    auto graf = std::make_unique<THvezda>(vystup);
    std::vector<Vrcholy*> vrcholy;
    vrcholy.reserve(d.x.size());
    for (std::size_t i = 0; i < d.x.size(); ++i) {
        auto v = std::make_unique<Vrcholy>(d.x[i], d.y[i], d.nazvy[i]);
        vrcholy.push_back(v.get());
        graf->PridejVrchol(std::move(v));
    }
    // Connected as the reader does, with the vertices at hand and no search in the tree.
    for (std::size_t i = 0; i < d.a.size(); ++i) {
        graf->SpojVrcholy(vrcholy[static_cast<std::size_t>(d.b[i])],
                          vrcholy[static_cast<std::size_t>(d.a[i])],
                          std::make_unique<Hrany>(d.w[i]), std::make_unique<Hrany>(d.w[i]));
    }
    return graf;
}

std::string TextZVektoru(const Data& d);
std::string PrectiVse(const std::string& cesta);
void ZapisJednou(const std::string& cesta, const std::string& text, bool sync);

// The temporary folders made so far, removed at the end.
std::vector<std::filesystem::path>& Slozky() {
    static std::vector<std::filesystem::path> slozky;
    return slozky;
}

std::filesystem::path NovaSlozka() {
    std::string vzor = (std::filesystem::temp_directory_path() / "bench-soubor-XXXXXX");
    if (mkdtemp(vzor.data()) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    return Slozky().emplace_back(vzor);
}

Pripravene& Priprav() {
    static Pripravene p = [] {
        Pripravene p;
        p.slozka = NovaSlozka();
        std::mt19937_64 nahoda(20240611);
        std::uniform_int_distribution<std::int32_t> souradnice(0, 505);
        std::uniform_int_distribution<std::int32_t> vrchol(0, Vrcholu - 1);
        std::uniform_real_distribution<double> vaha(0.0, 1000.0);
        Data nahodny;
        for (std::int32_t i = 0; i < Vrcholu; ++i) {
            nahodny.x.push_back(souradnice(nahoda));
            nahodny.y.push_back(souradnice(nahoda));
            nahodny.nazvy.push_back(std::to_string(i).insert(0, 1, 'V'));
        }
        for (std::int32_t i = 0; i < Hran; ++i) {
            nahodny.a.push_back(vrchol(nahoda));
            nahodny.b.push_back(vrchol(nahoda));
            nahodny.w.push_back(vaha(nahoda));
        }
        p.graf = Postav(nahodny);
        p.data = Vektory(*p.graf);
        p.graf->Uloz((p.slozka / "graf.txt").string());
        if (TextZVektoru(p.data) != PrectiVse((p.slozka / "graf.txt").string())) {
            throw std::runtime_error("the floor does not make the same text");
        }
        return p;
    }();
    return p;
}

void Smaz() {
    for (const auto& slozka : Slozky()) {
        std::filesystem::remove_all(slozka);
    }
}

// ---- The floors ----

char* Radek(char* p, std::int32_t a, std::int32_t b) {
    p = std::to_chars(p, p + 11, a).ptr;
    *p++ = ' ';
    p = std::to_chars(p, p + 11, b).ptr;
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

// " d.ddddddddddddddE+dddd" from the digits of std::to_chars.
char* RealnyTvar(char* p, double w) {
    char cislo[32];
    const char* konec =
        std::to_chars(cislo, cislo + sizeof cislo, std::fabs(w), std::chars_format::scientific, 14)
            .ptr;
    *p++ = std::signbit(w) ? '-' : ' ';
    p = std::copy(cislo, cislo + 16, p);
    *p++ = 'E';
    *p++ = cislo[17];
    p = std::fill_n(p, 22 - (konec - cislo), '0');
    return std::copy(static_cast<const char*>(cislo) + 18, konec, p);
}

std::string TextZVektoru(const Data& d) {
    std::string text(d.x.size() * 40 + d.a.size() * 64 + 64, '\0');
    char* p = text.data();
    p = Radek(p, static_cast<std::int32_t>(d.x.size()), static_cast<std::int32_t>(2 * d.a.size()));
    for (std::size_t i = 0; i < d.x.size(); ++i) {
        p = Radek(p, d.x[i], d.y[i]);
        p = std::copy(d.nazvy[i].begin(), d.nazvy[i].end(), p);
        *p++ = '\r';
        *p++ = '\n';
    }
    for (std::size_t i = 0; i < d.a.size(); ++i) {
        p = std::to_chars(p, p + 11, d.a[i]).ptr;
        *p++ = ' ';
        p = std::to_chars(p, p + 11, d.b[i]).ptr;
        if (std::signbit(d.w[i])) {
            *p++ = ' ';
        }
        p = RealnyTvar(p, d.w[i]);
        *p++ = '\r';
        *p++ = '\n';
    }
    text.resize(static_cast<std::size_t>(p - text.data()));
    return text;
}

// The file written as durably as the program saves it: a temporary file beside it, written at
// once, synced and closed, renamed over the target, and the folder synced.
void ZapisTrvale(const std::filesystem::path& cesta, const std::string& text) {
    const std::string docasny = (cesta.parent_path() / ("." + cesta.filename().string() + ".tmp"));
    const int fd = open(docasny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        fsync(fd) != 0 || close(fd) != 0 || rename(docasny.c_str(), cesta.c_str()) != 0) {
        throw std::runtime_error("write failed");
    }
    const int slozka = open(cesta.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (slozka < 0 || fsync(slozka) != 0 || close(slozka) != 0) {
        throw std::runtime_error("folder sync failed");
    }
}

void ZapisJednou(const std::string& cesta, const std::string& text, bool sync) {
    const int fd = open(cesta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        (sync && fsync(fd) != 0) || close(fd) != 0) {
        throw std::runtime_error("write failed");
    }
}

// Into obsah, which keeps its room from the last read when it is large enough.
void PrectiVse(const std::string& cesta, std::string& obsah) {
    const int fd = open(cesta.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    fstat(fd, &st);
    obsah.resize(static_cast<std::size_t>(st.st_size));
    std::size_t precteno = 0;
    while (precteno < obsah.size()) {
        const ssize_t n = read(fd, obsah.data() + precteno, obsah.size() - precteno);
        if (n <= 0) {
            break;
        }
        precteno += static_cast<std::size_t>(n);
    }
    close(fd);
}

std::string PrectiVse(const std::string& cesta) {
    std::string obsah;
    PrectiVse(cesta, obsah);
    return obsah;
}

// Parses the numbers of the file into plain vectors, taking the name lines as views.
struct Rozebrane {
    std::vector<std::int32_t> x, y, a, b;
    std::vector<std::string_view> nazvy;
    std::vector<double> w;
};

// Into r, whose vectors keep the room of the last file: the floor as warm as our pool.
void Rozeber(const std::string& text, Rozebrane& r) {
    r.x.clear();
    r.y.clear();
    r.a.clear();
    r.b.clear();
    r.nazvy.clear();
    r.w.clear();
    const char* p = text.data();
    const char* konec = p + text.size();
    const auto mezery = [&] {
        while (p < konec && static_cast<unsigned char>(*p) <= 32) {
            ++p;
        }
    };
    const auto cele = [&] {
        mezery();
        std::int32_t n = 0;
        p = std::from_chars(p, konec, n).ptr;
        return n;
    };
    const auto radek = [&] {
        const char* lf = std::find(p, konec, '\n');
        const std::string_view obsah(p, static_cast<std::size_t>(lf - p));
        p = lf == konec ? konec : lf + 1;
        return obsah;
    };
    const std::int32_t v = cele();
    const std::int32_t h = cele();
    r.x.reserve(static_cast<std::size_t>(v));
    r.y.reserve(static_cast<std::size_t>(v));
    r.nazvy.reserve(static_cast<std::size_t>(v));
    for (std::int32_t i = 0; i < v; ++i) {
        r.x.push_back(cele());
        r.y.push_back(cele());
        radek();
        r.nazvy.push_back(radek());
    }
    r.a.reserve(static_cast<std::size_t>(h / 2));
    r.b.reserve(static_cast<std::size_t>(h / 2));
    r.w.reserve(static_cast<std::size_t>(h / 2));
    for (std::int32_t i = 0; i < h / 2; ++i) {
        r.a.push_back(cele());
        r.b.push_back(cele());
        mezery();
        double w = 0;
        p = std::from_chars(p, konec, w).ptr;
        r.w.push_back(w);
    }
}

Rozebrane Rozeber(const std::string& text) {
    Rozebrane r;
    Rozeber(text, r);
    return r;
}

// ---- The benchmarks ----

void Uloz(benchmark::State& state) {
    Pripravene& p = Priprav();
    for (auto _ : state) {
        p.graf->Uloz((p.slozka / "ulozeny.txt").string());
    }
}

void UlozPodlaha(benchmark::State& state, bool sync) {
    Pripravene& p = Priprav();
    for (auto _ : state) {
        ZapisJednou((p.slozka / "podlaha.txt").string(), TextZVektoru(p.data), sync);
    }
}

// Loading while the graph that wrote the file still lives, or alone, as the program loads: it
// destroys the old graph first. Freed vertices and halves are reused in the order they were
// freed, so a load beside another large graph gets scattered memory; alone it gets the pools'
// large chunks in order, kept from the graph before, whose pages the system need not clear again.
// The second case frees the prepared graph and so runs last.
void Nacti(benchmark::State& state, bool samotny) {
    Pripravene& p = Priprav();
    if (samotny) {
        p.graf.reset();
    }
    for (auto _ : state) {
        auto graf = std::make_unique<THvezda>(vystup);
        graf->Nacti((p.slozka / "graf.txt").string());
        state.PauseTiming(); // destroying the graph is not part of loading it
        if (graf->GetPocetVrcholu() != Vrcholu) {
            state.SkipWithError("loaded the wrong graph");
        }
        graf.reset();
        state.ResumeTiming();
    }
}

// Reads everything the file holds out of the graph, and nothing more: the vertices in number
// order, then every half of their lists.
void UlozPruchod(benchmark::State& state) {
    const THvezda& graf = *Priprav().graf;
    for (auto _ : state) {
        std::vector<const Vrcholy*> vrcholy;
        for (std::int32_t n = 0; n < graf.GetCitac(); ++n) {
            vrcholy.push_back(graf.NajdiVrchol(n));
        }
        std::int64_t soucet = 0;
        for (const Vrcholy* v : vrcholy) {
            std::int32_t x = 0;
            std::int32_t y = 0;
            v->GetSouradnice(x, y);
            soucet += x + y + static_cast<std::int64_t>(v->GetNazev().size());
            for (const Hrany* h = v->PrvniHrana(); h != nullptr; h = h->GetDalsiHrana()) {
                soucet +=
                    h->GetCilVrchol()->GetCislo() + static_cast<std::int64_t>(h->GetOhodnoceni());
            }
        }
        benchmark::DoNotOptimize(soucet);
    }
}

void NactiStavba(benchmark::State& state) {
    Pripravene& p = Priprav();
    for (auto _ : state) {
        auto graf = Postav(p.data);
        state.PauseTiming();
        graf.reset();
        state.ResumeTiming();
    }
}

void NactiPodlaha(benchmark::State& state) {
    Pripravene& p = Priprav();
    for (auto _ : state) {
        const Rozebrane r = Rozeber(PrectiVse((p.slozka / "graf.txt").string()));
        if (r.w.size() != p.data.w.size()) {
            state.SkipWithError("parsed the wrong file");
        }
        benchmark::DoNotOptimize(r);
    }
}

// ---- Ours beside the floors, in turns (bench/Porovnani.h) ----

// Saving beside the floor of the same durability.
void Porovnani_Uloz(benchmark::State& state) {
    Pripravene& p = Priprav();
    const std::filesystem::path nase = p.slozka / "nase.txt";
    const std::filesystem::path podlaha = p.slozka / "podlaha-trvale.txt";
    porovnani::Porovnej(
        state, 10, [&] { return porovnani::Cas([&] { p.graf->Uloz(nase.string()); }); },
        [&] { return porovnani::Cas([&] { ZapisTrvale(podlaha, TextZVektoru(p.data)); }); });
}

// Loading beside the floor, both warm: our pools keep their chunks from the graph before, the
// floor its buffer and vectors from the file before. Alone, as the program loads, so this frees
// the prepared graph and runs last.
void Porovnani_Nacti(benchmark::State& state) {
    Pripravene& p = Priprav();
    p.graf.reset();
    const std::string cesta = (p.slozka / "graf.txt").string();
    std::string obsah;
    Rozebrane r;
    porovnani::Porovnej(
        state, 10,
        [&] {
            auto graf = std::make_unique<THvezda>(vystup);
            const double s = porovnani::Cas([&] { graf->Nacti(cesta); });
            if (graf->GetPocetVrcholu() != Vrcholu) {
                throw std::runtime_error("loaded the wrong graph");
            }
            return s; // destroying the graph is not part of loading it
        },
        [&] {
            const double s = porovnani::Cas([&] {
                PrectiVse(cesta, obsah);
                Rozeber(obsah, r);
            });
            if (r.w.size() != static_cast<std::size_t>(Hran)) {
                throw std::runtime_error("parsed the wrong file");
            }
            return s;
        });
}

// One load in this process, cold: ours, or the floor; prints its seconds. bench/porovnej.sh runs
// each in a fresh process, in turns, on the file that --priprav wrote.
int Jednou(const std::string& strana, const std::string& cesta) {
    double s = 0;
    if (strana == "nase") {
        auto graf = std::make_unique<THvezda>(vystup);
        s = porovnani::Cas([&] { graf->Nacti(cesta); });
    } else {
        std::string obsah;
        Rozebrane r;
        s = porovnani::Cas([&] {
            PrectiVse(cesta, obsah);
            Rozeber(obsah, r);
        });
    }
    std::printf("%.6f\n", s);
    return 0;
}

// The peak memory of the process so far, in bytes.
double Spicka() {
    rusage vyuziti{};
    getrusage(RUSAGE_SELF, &vyuziti);
    return static_cast<double>(vyuziti.ru_maxrss) * 1024.0;
}

void NactiMezery(benchmark::State& state) {
    constexpr std::size_t Delka = std::size_t{16} << 20;
    const std::string cesta = (NovaSlozka() / "mezery.txt").string();
    std::string text = std::to_string(Delka / 4) + " " + std::to_string(Delka / 2) + "\r\n";
    text.resize(Delka, ' ');
    ZapisJednou(cesta, text, false);
    text = std::string();

    const double pred = Spicka();
    std::int64_t vrcholu = 0;
    for (auto _ : state) {
        auto graf = std::make_unique<THvezda>(vystup);
        try {
            graf->Nacti(cesta);
        } catch (const ChybaSouboru&) {
        }
        state.PauseTiming();
        vrcholu = graf->GetPocetVrcholu();
        graf.reset();
        state.ResumeTiming();
    }
    state.counters["vertices"] = static_cast<double>(vrcholu);
    state.counters["peak_MiB_beyond_file"] =
        std::max(0.0, Spicka() - pred - static_cast<double>(Delka)) / (1 << 20);
}

} // namespace

BENCHMARK(NactiMezery)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Uloz)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(UlozPodlaha, one_write, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(UlozPodlaha, one_write_and_fsync, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(UlozPruchod)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK_CAPTURE(Nacti, beside_another_graph, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(NactiPodlaha)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(NactiStavba)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(Porovnani_Uloz)->Apply(porovnani::Nastav);
BENCHMARK_CAPTURE(Nacti, alone, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(Porovnani_Nacti)->Apply(porovnani::Nastav);

// bench_soubor --priprav FOLDER: writes the graph's file there as FOLDER/graf.txt;
// bench_soubor --jednou nase|podlaha FILE: one cold load (Jednou).
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--priprav") {
        Pripravene& p = Priprav();
        std::filesystem::copy_file(p.slozka / "graf.txt",
                                   std::filesystem::path(argv[2]) / "graf.txt",
                                   std::filesystem::copy_options::overwrite_existing);
        Smaz();
        return 0;
    }
    if (argc == 4 && std::string(argv[1]) == "--jednou") {
        return Jednou(argv[2], argv[3]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Smaz();
    return 0;
}
