#pragma once

#include "graph/Vystup.h"

// Clears the whole drawing surface as every redraw of the graph begins: a black frame around the
// brush's white. A failed load leaves the surface so, with no graph to draw on it.
void VymazPlochu(Vystup& vystup);
