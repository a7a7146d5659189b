#pragma once

#include <cstddef>

// While an object of this class lives, every allocation through the global operator new of at
// least `od` bytes throws std::bad_alloc, as it would when memory runs out; smaller ones succeed,
// so the code under test can still report the failure. Standard containers allocate through
// operator new; Qt's own containers call malloc and are not affected. Not nestable.
class SelhaniAlokace {
public:
    explicit SelhaniAlokace(std::size_t od);
    SelhaniAlokace(const SelhaniAlokace&) = delete;
    SelhaniAlokace& operator=(const SelhaniAlokace&) = delete;
    ~SelhaniAlokace();

    // How many allocations failed so far.
    static int Selhalo();
};
