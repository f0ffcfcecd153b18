#pragma once
// The map figure of the benchmark program (MapFigures.cpp).
#include "tools/bench/BenchProject.h"

namespace bench {

// The range and path fills of the map against plain breadth-first fills.
void MapRangeFigure(const Sizes &sizes);

}  // namespace bench
