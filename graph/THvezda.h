#pragma once

#include "containers/AbstractDynStar.h"
#include "graph/ChybaSouboru.h"
#include "graph/Hrany.h"
#include "graph/MistaBehu.h"
#include "graph/PozorovatelBehu.h"
#include "graph/TCanvas.h"
#include "graph/TPrioritniFronta.h"
#include "graph/Vrcholy.h"
#include "graph/Vystup.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// The graph: a dynamic star of vertices (Vrcholy) and edges (pairs of Hrany) that numbers its
// vertices, invalidates and activates edges and vertices, draws itself, runs Dijkstra's
// algorithm and reads and writes its text file. It draws and writes through the window's
// Vystup, which must outlive it, and owns the queue of the run in progress. Its operations are
// defined a job a file: numbering and editing in THvezda.cpp, the engine (and its reports to the
// observer) in Dijkstra.cpp, the drawing in Kresleni.cpp, the text file in Soubor.cpp, and the
// edits that the history of edits takes back exactly in UpravyGrafu.cpp.
//
// The graph is edited only between runs: adding, removing, connecting or disconnecting, by the
// graph's own operations or by the star's, first discards the run in progress, whose queue points
// at the vertices and whose tables were sized when it started. Every vertex number lies from 0
// to Citac - 1, also for a vertex put in through the star's VlozVrchol. Its vertices are Vrcholy.
class THvezda : public Hvezda {
public:
    // Nothing is drawn for a graph of more vertices than this.
    static constexpr std::int32_t KresliNejvyse = 20;

    explicit THvezda(Vystup& vystup) : Vystup_(vystup) {}
    ~THvezda() override;

    Vystup& GetVystup() const { return Vystup_; }
    // The number the next added vertex receives; numbers are never handed out twice.
    std::int32_t GetCitac() const { return Citac; }
    // Moves Citac up to citac, as if the vertices numbered from Citac to citac - 1 had been added
    // and removed: the next added vertex gets citac. Never lowers it, so no number is handed out
    // twice.
    void PreskocCisla(std::int32_t citac) { Citac = std::max(Citac, citac); }

    // Numbers the vertex with the next number and inserts it; the graph owns it from then on.
    // With no number left (Citac at the largest one) the vertex is refused and destroyed.
    void PridejVrchol(std::unique_ptr<Vrcholy> vertex);

    // The star's operations by key (the address of a vertex number), and the same by number;
    // each does what the star's does, finding the vertices through the index by number.
    PrvotniPrvek* NajdiVrchol(const void* key) const {
        return NajdiVrchol(*static_cast<const std::int32_t*>(key));
    }
    void Spoj(const void* keyA, const void* keyB, std::unique_ptr<DruhotnyPrvek> itemA,
              std::unique_ptr<DruhotnyPrvek> itemB) {
        SpojVrcholy(NajdiVrchol(keyA), NajdiVrchol(keyB), std::move(itemA), std::move(itemB));
    }
    void OdeberVrchol(const void* key) { OdeberVrchol(*static_cast<const std::int32_t*>(key)); }
    void OdeberSpoj(const void* keyA, const void* keyB) {
        OdeberSpojVrcholu(NajdiVrchol(keyA), NajdiVrchol(keyB));
    }
    // The vertex numbered cislo, or nullptr.
    Vrcholy* NajdiVrchol(std::int32_t cislo) const {
        if (IndexPlatny()) {
            return cislo >= 0 && static_cast<std::size_t>(cislo) < PodleCisla.size()
                       ? PodleCisla[static_cast<std::size_t>(cislo)]
                       : nullptr;
        }
        return NajdiVeStromu(cislo);
    }
    void OdeberVrchol(std::int32_t cislo);
    void OdeberSpoj(std::int32_t a, std::int32_t b) {
        OdeberSpojVrcholu(NajdiVrchol(a), NajdiVrchol(b));
    }
    void Spoj(std::int32_t a, std::int32_t b, std::unique_ptr<Hrany> itemA,
              std::unique_ptr<Hrany> itemB) {
        SpojVrcholy(NajdiVrchol(a), NajdiVrchol(b), std::move(itemA), std::move(itemB));
    }

    // Calls f with every vertex in ascending number order: the vertices, and the order, of trying
    // every number from 0 to Citac - 1 with NajdiVrchol, without a search per number: along the
    // index where it holds and has few gaps, otherwise in order through the tree. f must not add
    // or remove vertices.
    template <class F>
    void ProKazdyVrchol(F&& f) {
        ProKazdy(*this, f);
    }
    template <class F>
    void ProKazdyVrchol(F&& f) const {
        ProKazdy(*this, f);
    }

    // Invalidate or activate the newest edge between a and b: the first half that refers to the
    // other end in each of the two lists. Nothing when no edge joins them.
    void ZneplatniHranu(std::int32_t a, std::int32_t b);
    void AktivujHranu(std::int32_t a, std::int32_t b);
    // Invalidate or activate vertex n and its edges: for each half of n's list, what
    // ZneplatniHranu/AktivujHranu of n and the half's other end does (the newest edge to each
    // neighbour), with one walk of each list instead of their searches.
    void ZneplatniVrchol(std::int32_t n);
    void AktivujVrchol(std::int32_t n);

    // Edits that can be taken back exactly (graph/UpravyGrafu.cpp; the history of edits,
    // graph/Historie.h, is made of them). Taking out hands over what goes, without destroying
    // it; putting back restores the same objects at the same places: the vertex under its own
    // number, every half in every list where it lay. Each discards the run, as any edit does.
    //
    // OdeberVrchol keeping what it takes: vertex n leaves the graph with its own list whole, and
    // the halves that referred to it leave the neighbours' lists into poloviny. nullptr, with
    // nothing changed, when no vertex is numbered n.
    std::unique_ptr<Vrcholy> VyjmiVrchol(std::int32_t n, VyjmutePoloviny& poloviny);
    // Puts back a vertex that VyjmiVrchol took out, and the halves it took; Citac passes its
    // number again if it had been set below it. \pre the graph is as VyjmiVrchol left it, with
    // the same objects (every later change taken back).
    void VratVrchol(std::unique_ptr<Vrcholy> vertex, VyjmutePoloviny& poloviny);
    // OdeberSpoj keeping the two halves of the newest a-b edge, into poloviny; false when no edge
    // joins a and b. VratPoloviny puts such halves back.
    bool VyjmiHranu(std::int32_t a, std::int32_t b, VyjmutePoloviny& poloviny) {
        return VyjmiSpojVrcholu(NajdiVrchol(a), NajdiVrchol(b), poloviny);
    }
    using Hvezda::VratPoloviny;
    // Sets Citac back to citac, so that the next vertex gets that number again: for taking back
    // the creation of the newest vertex. Nothing changes unless citac lies from the number after
    // the greatest vertex number (0 in an empty graph) up to Citac.
    void VratCitac(std::int32_t citac);
    // Renames vertex n, which keeps its number; false, with nothing changed, when no vertex is
    // numbered n or the file cannot hold the name (NazevLzeUlozit).
    bool PrejmenujVrchol(std::int32_t n, std::string nazev);
    // Gives both halves of the newest a-b edge the weight, each keeping its place in its list;
    // for an edge from a to itself the two halves of the newest such edge. False, with nothing
    // changed, when no edge joins a and b.
    bool ZmenVahu(std::int32_t a, std::int32_t b, double ohodnoceni);

    // The vertex made final by the latest step of a step run (not owned), or nullptr; forgotten
    // when that vertex is removed.
    void SetPosledni(Vrcholy* vertex) { Posledni = vertex; }
    Vrcholy* GetPosledni() const { return Posledni; }
    // Draws vrchol again with a 3-pixel outline and its label in barva, as the runs mark the
    // vertex a step made final: lime while it is the latest of a step run, green once it is not,
    // and green for the last of a whole run. Nothing for nullptr or a graph too large to be drawn.
    void ZvyrazniPosledni(Vrcholy* vrchol, TColor barva);

    // The graph text file (Windows-1250, CR LF). Both throw ChybaSouboru on failure. Uloz replaces
    // the file only when everything was written; Nacti expects a new, empty graph.
    void Uloz(const std::string& path) const;
    void Nacti(const std::string& path);

    // Clears the surface, draws every edge and vertex (up to KresliNejvyse vertices) and lists
    // the vertices in Memo1.
    void Vykresli(TColor aktivni, TColor zneplatneny, bool popisky);
    // Draws the newest edge between a and b and both its ends with the given pen width.
    void VykresliHranu(std::int32_t a, std::int32_t b, std::int32_t sirka, TColor aktivni,
                       TColor zneplatneny, bool popisky);

    // Dijkstra's algorithm over the active edges. DijkstraStart makes the queue of the run;
    // DijkstraKrok and DijkstraKCili need a non-empty one.
    void DijkstraStart(std::int32_t start);
    Vrcholy* DijkstraKrok();
    bool DijkstraKCili(std::int32_t cil);
    void DijkstraCely(std::int32_t start);
    // The search of "Nejkratší cesta k": from start until cil is final, or until the queue is
    // empty when no active path leads there; then the queue is destroyed. True when cil was
    // reached: the surface shows the path and Memo1 its report. When the queue runs empty first,
    // nedosazen is called while the run's queue still exists (the window redraws the graph and
    // says there is no path), and the result is false.
    bool DijkstraDoCile(std::int32_t start, std::int32_t cil,
                        const std::function<void()>& nedosazen);
    // The queue of the run in progress, or nullptr; ZrusFrontu destroys it.
    TPrioritniFronta* GetFronta() const { return Fronta.get(); }
    void ZrusFrontu() { Fronta.reset(); }

    // The observer that hears of every run (not owned), or nullptr; it must outlive the graph or
    // be detached first.
    void SetPozorovatel(PozorovatelBehu* pozorovatel) { Pozorovatel = pozorovatel; }
    PozorovatelBehu* GetPozorovatel() const { return Pozorovatel; }

private:
    // The star's notices. Any change discards the run. A vertex from the star's own insertion
    // keeps its number when the tables can index it and Citac can pass it (0 to the largest
    // number less one), and moves Citac past it; any other number is refused, like a number
    // already in the graph.
    bool PredVlozenimVrcholu(const PrvotniPrvek& vertex) override;
    void PoVlozeniVrcholu(const PrvotniPrvek& vertex) override;
    void PredOdebranimVrcholu(const PrvotniPrvek& vertex) override;
    void PredZmenouSpoju(const PrvotniPrvek& a, const PrvotniPrvek& b) override;

    // The index by number beside the tree: for each number from 0 to Citac - 1 its vertex, or
    // nullptr. The graph's own operations keep it; it holds while the star's count of changes is
    // the one it was brought up to, so that a change made through the star alone (by a caller
    // holding the graph as a Hvezda, or by a derived class's notices) sends every search back to
    // the tree. ObnovIndex builds it again from the tree.
    bool IndexPlatny() const { return ZmenyVIndexu == GetZmenyVrcholu(); }
    // Whether an index of Citac entries stays within a few times the count of vertices; one that
    // would not is neither built nor grown.
    bool IndexJeMaly() const;
    void ObnovIndex();
    // The same search as the tree's, comparing numbers directly instead of asking every node.
    Vrcholy* NajdiVeStromu(std::int32_t cislo) const;
    // ProKazdyVrchol for G, THvezda or const THvezda: f is given vertices as const as G.
    template <class G, class F>
    static void ProKazdy(G& graf, F& f) {
        using V = std::conditional_t<std::is_const_v<G>, const Vrcholy, Vrcholy>;
        if (graf.IndexPlatny() &&
            graf.PodleCisla.size() <= 2 * static_cast<std::size_t>(graf.GetPocetVrcholu()) + 64) {
            for (V* v : graf.PodleCisla) {
                if (v != nullptr) {
                    f(*v);
                }
            }
            return;
        }
        for (Vrchol* u = graf.GetStrom().GetNejlevejsi(); u != nullptr;
             u = BinStrom::GetNaslednik(u)) {
            f(*static_cast<V*>(u));
        }
    }

    void NastavHranu(std::int32_t a, std::int32_t b, bool aktivni);
    void NastavVrchol(std::int32_t n, bool aktivni);
    bool Kresli() const { return GetPocetVrcholu() <= KresliNejvyse; }
    // Makes v final: relaxes its active edges and, when kresli is set, draws every improved
    // neighbour. hlas hears each half of v's list as the walk meets it, with its outcome and before
    // the half changes anything: hlas(half, neighbour, outcome). The engine's own hlas, for a step
    // that nobody hears in detail, does nothing and costs nothing.
    template <class Hlas>
    void Uvolni(Vrcholy& v, bool kresli, Hlas hlas);
    // Uvolni; when oznam is set and the observer hears this graph in detail, the walk is written
    // down into UvolneniKroku for the step's report.
    void UvolniSOznamem(Vrcholy& v, bool kresli, bool oznam);
    // The path text of the final vertex v, into text.
    void CestaText(const Vrcholy& v, std::string& text);
    void PredpripravCestu(const Vrcholy& v) const;

    Vystup& Vystup_;
    std::int32_t Citac = 0;
    Vrcholy* Posledni = nullptr;
    std::unique_ptr<TPrioritniFronta> Fronta;
    // Where the run's tables below keep each vertex, set when it starts.
    MistaBehu Mista;
    // The run's Predchudce fields again, by slot: the path walks read this compact table instead
    // of visiting every vertex on the way.
    std::vector<std::int32_t> Predchudci;
    // The path texts of the run's final vertices, kept so that each is made from its
    // predecessor's: a vertex's text lies in TextyCest at Cesty[slot] (length 0: not kept).
    struct UlozenaCesta {
        std::uint32_t Od = 0;
        std::uint32_t Delka = 0;
    };
    static constexpr std::size_t NejviceCest = std::size_t{64} << 20;
    std::vector<UlozenaCesta> Cesty;
    std::vector<char> TextyCest;
    std::string RadekBehu; // the buffer of the report's lines
    std::vector<Vrcholy*> PodleCisla;
    std::uint64_t ZmenyVIndexu = 0;

    // The engine's reports to the observer (graph/Dijkstra.cpp); called only with one.
    // hledany is the target of DijkstraKCili's step, -1 for DijkstraKrok's.
    void OznamStart(std::int32_t start);
    void OznamKrok(const Vrcholy& v, std::int32_t hledany, bool cil);
    // The step's walk of edges as the observer hears it, written down for a graph reported in
    // detail and handed over in the step's report.
    std::vector<UvolneniHrany> UvolneniKroku;
    PozorovatelBehu* Pozorovatel = nullptr;
};
