#pragma once

#include "graph/THvezda.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>

// A connected random graph of `vrcholu` vertices named "Vrchol <number>": a random spanning tree
// and as many random edges again, weights 1 to wmax (small ones tie often), each vertex placed
// where misto(number) says. The same arguments always give the same graph.
template <class Misto>
void PridejSpojityGraf(THvezda& graf, std::int32_t vrcholu, int wmax, Misto misto) {
    std::mt19937 nahoda(20240601);
    std::uniform_int_distribution<int> vaha(1, wmax);
    auto pred = [&nahoda](std::int32_t n) {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(nahoda);
    };
    for (std::int32_t i = 0; i < vrcholu; ++i) {
        const auto [x, y] = misto(i);
        graf.PridejVrchol(std::make_unique<Vrcholy>(x, y, "Vrchol " + std::to_string(i)));
    }
    auto spoj = [&](std::int32_t a, std::int32_t b) {
        const double w = vaha(nahoda);
        graf.Spoj(a, b, std::make_unique<Hrany>(w), std::make_unique<Hrany>(w));
    };
    for (std::int32_t i = 1; i < vrcholu; ++i) {
        spoj(i, pred(i));
    }
    for (std::int32_t i = 0; i < vrcholu; ++i) {
        spoj(pred(vrcholu), pred(vrcholu));
    }
}
