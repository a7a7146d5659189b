#pragma once

// The common root of tree nodes and heap elements. Nodes are linked by raw pointers and owned
// by their container, so they are never copied or moved.
class Predek {
public:
    Predek() = default;
    Predek(const Predek&) = delete;
    Predek& operator=(const Predek&) = delete;
    virtual ~Predek() = default;
};
