#pragma once
// The figures of the benchmark program, in the order they are printed.
#include "tools/bench/BenchProject.h"

namespace bench {

struct Figure {
    const char *name;
    void (*run)(const Sizes &sizes);
};

extern const Figure kFigures[];
extern const int kFigureCount;

}  // namespace bench
