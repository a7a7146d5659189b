#pragma once

#include "graph/TCanvas.h"
#include "graph/TMemo.h"

#include <string>

// What the graph sees of the main window: the drawing surface, the two panes and the user's
// decimal separator.
struct Vystup {
    TCanvas& Plocha;
    TMemo& Memo1;
    TMemo& Memo2;
    std::string Oddelovac = "."; // the user's decimal separator
};
