#pragma once

// The random graphs of the engine's benchmarks, built as ours and as the Boost Graph Library's,
// and the report of a run written on the Boost side as the engine writes it.

#include "graph/BezOkna.h"
#include "graph/Radky.h"
#include "graph/THvezda.h"
#include "graph/TextCisla.h"

#include <benchmark/benchmark.h>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <charconv>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace nahodny_graf {

// Each graph has three times as many edges as vertices.
constexpr std::int32_t HranNaVrchol = 3;

struct Hrana {
    std::int32_t a;
    std::int32_t b;
    double ohodnoceni;
};

// A random spanning tree (every vertex joined to an earlier one) plus random edges; weights are
// multiples of 1/1024 from 1 to 100, so both sides form the same sums exactly.
inline std::vector<Hrana> VytvorHrany(std::int32_t vrcholu) {
    const std::int32_t hran = HranNaVrchol * vrcholu;
    std::mt19937 nahoda(20240601);
    std::uniform_int_distribution<std::int32_t> vaha(1024, 100 * 1024);
    auto pred = [&nahoda](std::int32_t n) {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(nahoda);
    };
    std::vector<Hrana> vysledek;
    vysledek.reserve(static_cast<std::size_t>(hran));
    for (std::int32_t i = 1; i < vrcholu; ++i) {
        vysledek.push_back({i, pred(i), vaha(nahoda) / 1024.0});
    }
    while (static_cast<std::int32_t>(vysledek.size()) < hran) {
        vysledek.push_back({pred(vrcholu), pred(vrcholu), vaha(nahoda) / 1024.0});
    }
    return vysledek;
}

// The edges of a graph of each size, made once.
inline const std::vector<Hrana>& NahodneHrany(std::int32_t vrcholu) {
    static std::map<std::int32_t, std::vector<Hrana>> hrany;
    auto [misto, nove] = hrany.try_emplace(vrcholu);
    if (nove) {
        misto->second = VytvorHrany(vrcholu);
    }
    return misto->second;
}

inline std::string Nazev(std::int32_t cislo) {
    return "Vrchol " + std::to_string(cislo);
}

// A pane that only counts what it is given.
class PocitadloPanelu : public TMemo {
public:
    void Clear() override {}
    void Add(const std::string& line) override { Bajtu += line.size(); }
    std::size_t Bajtu = 0;
};

// A pane that keeps every line.
class ZaznamRadku : public TMemo {
public:
    void Clear() override { Radky.clear(); }
    void Add(const std::string& line) override { Radky.push_back(line); }
    std::vector<std::string> Radky;
};

struct Okno {
    BezOkna Plocha;
    PocitadloPanelu Memo1;
    PocitadloPanelu Memo2;
    Vystup vystup{Plocha, Memo1, Memo2};
};

inline std::unique_ptr<THvezda> PostavGraf(Vystup& vystup, std::int32_t vrcholu) {
    auto graf = std::make_unique<THvezda>(vystup);
    for (std::int32_t i = 0; i < vrcholu; ++i) {
        graf->PridejVrchol(std::make_unique<Vrcholy>(i % 500, i / 500, Nazev(i)));
    }
    // Through the star's keyed Spoj, the address of each end's number as its key.
    for (const Hrana& h : NahodneHrany(vrcholu)) {
        graf->Spoj(&h.a, &h.b, std::make_unique<Hrany>(h.ohodnoceni),
                   std::make_unique<Hrany>(h.ohodnoceni));
    }
    return graf;
}

using BoostGraf = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS,
                                        boost::property<boost::vertex_name_t, std::string>,
                                        boost::property<boost::edge_weight_t, double>>;
using BoostVrchol = boost::graph_traits<BoostGraf>::vertex_descriptor;

inline std::unique_ptr<BoostGraf> PostavBoost(std::int32_t vrcholu) {
    auto graf = std::make_unique<BoostGraf>(static_cast<std::size_t>(vrcholu));
    for (std::int32_t i = 0; i < vrcholu; ++i) {
        boost::put(boost::vertex_name, *graf, static_cast<BoostVrchol>(i), Nazev(i));
    }
    for (const Hrana& h : NahodneHrany(vrcholu)) {
        boost::add_edge(static_cast<BoostVrchol>(h.a), static_cast<BoostVrchol>(h.b), h.ohodnoceni,
                        *graf);
    }
    return graf;
}

// The report of a Boost run, written as the engine writes its own: the four lines of each vertex
// as it becomes final (finish_vertex), built in one buffer kept for them, the path text from the
// predecessor's kept text, "-" and the number.
class Zprava : public boost::default_dijkstra_visitor {
public:
    struct Stav {
        TMemo* Memo = nullptr;
        std::string Oddelovac = ".";
        const std::vector<BoostVrchol>* Predchudci = nullptr;
        const std::vector<double>* Vzdalenosti = nullptr;
        std::string Radek;
        std::string Cara = CaraPanelu;
        std::vector<char> Texty;
        struct Cesta {
            std::uint32_t Od = 0;
            std::uint32_t Delka = 0;
        };
        std::vector<Cesta> Cesty;
    };

    explicit Zprava(Stav& stav) : S(&stav) {}

    void finish_vertex(BoostVrchol v, const BoostGraf& graf) {
        Stav& s = *S;
        TMemo& memo = *s.Memo;
        std::string& radek = s.Radek;
        radek.clear();
        Pridej(radek, v);
        radek += ": ";
        radek += boost::get(boost::vertex_name, graf, v);
        memo.Add(radek);
        radek = "Délka nejkratší cesty: ";
        PridejCisloText(radek, (*s.Vzdalenosti)[v], s.Oddelovac);
        memo.Add(radek);
        radek.clear();
        const BoostVrchol p = (*s.Predchudci)[v];
        if (p != v) {
            const Stav::Cesta pred = s.Cesty[p];
            radek.append(s.Texty.data() + pred.Od, pred.Delka);
            radek += '-';
        }
        Pridej(radek, v);
        s.Cesty[v] = {static_cast<std::uint32_t>(s.Texty.size()),
                      static_cast<std::uint32_t>(radek.size())};
        s.Texty.insert(s.Texty.end(), radek.begin(), radek.end());
        memo.Add(radek);
        memo.Add(s.Cara);
    }

private:
    static void Pridej(std::string& text, BoostVrchol v) {
        char cislice[24];
        text.append(cislice, std::to_chars(std::begin(cislice), std::end(cislice), v).ptr);
    }

    Stav* S;
};

// Boost's run from vertex 0 with that report; the tables of the run are made anew, as the
// engine's are at every start.
inline void BoostBeh(const BoostGraf& graf, TMemo& memo, const std::string& oddelovac) {
    const std::size_t n = boost::num_vertices(graf);
    std::vector<BoostVrchol> predchudci(n);
    std::vector<double> vzdalenosti(n);
    Zprava::Stav stav;
    stav.Memo = &memo;
    stav.Oddelovac = oddelovac;
    stav.Predchudci = &predchudci;
    stav.Vzdalenosti = &vzdalenosti;
    stav.Cesty.assign(n, {});
    memo.Clear();
    boost::dijkstra_shortest_paths(graf, BoostVrchol{0},
                                   boost::predecessor_map(predchudci.data())
                                       .distance_map(vzdalenosti.data())
                                       .visitor(Zprava(stav)));
}

// Boost's run alone, without a report.
inline void BoostBehBezZpravy(const BoostGraf& graf) {
    const std::size_t n = boost::num_vertices(graf);
    std::vector<BoostVrchol> predchudci(n);
    std::vector<double> vzdalenosti(n);
    boost::dijkstra_shortest_paths(
        graf, BoostVrchol{0},
        boost::predecessor_map(predchudci.data()).distance_map(vzdalenosti.data()));
    benchmark::DoNotOptimize(vzdalenosti.data());
}

} // namespace nahodny_graf
