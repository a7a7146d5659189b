#pragma once

#include <cstdint>

class THvezda;

// What the mouse on the drawing surface asks of the main window: the graph under it, whether it
// may edit the graph now, and the editing commands it gives. The window implements it; the mouse
// filter (MysPlochy) and the surface's context menu (PrikazyPlochy) reach it only so.
class CilMysi {
public:
    virtual ~CilMysi() = default;

    // The current graph, or nullptr.
    virtual THvezda* GetGraf() const = 0;
    // Whether the mouse edits the graph now; the commands below do nothing while it does not.
    virtual bool UpravujeMys() const = 0;
    // A double click at (x, y): on an empty place the vertex dialog with x and y filled in.
    virtual void PlochaDvojklik(int x, int y) = 0;
    // A drag from vertex v1 to vertex v2: the edge dialog with both numbers.
    virtual void PlochaSpoj(std::int32_t v1, std::int32_t v2) = 0;
    // A drag with Ctrl held: vertex cislo's centre put at (x, y), as often as the pointer moves;
    // then, however the drag ended, PlochaPresunuto once.
    virtual void PlochaPresun(std::int32_t cislo, int x, int y) = 0;
    virtual void PlochaPresunuto() = 0;
};
