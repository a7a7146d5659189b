#pragma once

#include "graph/StavBehu.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

class THvezda;
class Vrcholy;

// Saved states of a step run, so that an earlier step is shown without replaying the run from its
// start: for every step the vertex it made final (number, distance, predecessor), and after steps
// that together listed about MeziZachyty queued vertices, the queue as its listing leaves it. A
// step is then the saved state before it followed by at most that much listing again, which is
// what a step costs; a run of ten thousand steps with thousands queued keeps a few hundred states.
// What all states hold together is bounded: beyond NejviceUlozeno vertices every other state goes
// and they are saved half as often.
//
// Steps are told in their order; a step told again (a replay of the same run) changes nothing,
// since a step run on a graph that is not edited always goes the same way.
class ZachytyBehu {
public:
    // Queued vertices listed between two saved states, and the most all states hold together.
    static constexpr std::size_t MeziZachyty = 32'768;
    static constexpr std::size_t NejviceUlozeno = std::size_t{4} << 20;

    explicit ZachytyBehu(std::size_t mezi = MeziZachyty, std::size_t nejvice = NejviceUlozeno)
        : MeziNaZacatku(mezi), Nejvice(nejvice), Mez(mezi) {}

    void Vyprazdni();
    // After step krok (1 for the first) of graf's step run, whose queue is not listed yet. A step
    // beyond the next one (steps were not told) empties the record and keeps nothing more of this
    // run.
    void PoKroku(const THvezda& graf, const Vrcholy& konecny, std::size_t krok);
    // Keeps the first kroku steps only.
    void Zkrat(std::size_t kroku);

    // The steps told, and the states saved.
    std::size_t GetPocetKroku() const { return Konecne.size(); }
    std::size_t GetPocetZachytu() const { return Zachyty.size(); }
    // The latest state saved before step krok, with the step it was saved after; none when no
    // state was saved after a step before krok.
    std::optional<std::pair<std::size_t, StavBehu>> Pred(std::size_t krok) const;

private:
    struct Zachyt {
        std::size_t Krok;
        std::vector<VrcholStavu> Fronta;
    };
    void Prorid();

    std::size_t MeziNaZacatku;
    std::size_t Nejvice;
    std::vector<VrcholStavu> Konecne;
    std::vector<Zachyt> Zachyty; // by their steps, ascending
    std::size_t Prace = 0;       // queued vertices listed since the latest state was saved
    std::size_t Ulozeno = 0;     // vertices all states hold
    std::size_t Mez;
    bool Neplatne = false; // steps were missed: nothing more is kept of this run
};
