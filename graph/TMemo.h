#pragma once

#include <string>

// A read-only text pane: empty it, append one line. Lines are UTF-8.
class TMemo {
public:
    virtual ~TMemo() = default;
    virtual void Clear() = 0;
    virtual void Add(const std::string& line) = 0;
};
