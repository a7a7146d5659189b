#pragma once

#include "graph/TMemo.h"

#include <string>
#include <vector>

// A pane that keeps its lines, for checking what the graph writes.
class ZaznamPanelu : public TMemo {
public:
    void Clear() override {
        Radky.clear();
        ++Vyprazdneni;
    }
    void Add(const std::string& line) override { Radky.push_back(line); }

    std::vector<std::string> Radky;
    int Vyprazdneni = 0; // how many times the pane was emptied
};
