// The computer side's benchmark program: one line with the median time of a
// computer side's decisions beside a 60 fps frame.
//
//   qm_bench_ai [full|tiny]
// "tiny" runs the figure once (the check that the program still works).
#include <cstdio>
#include <cstring>

#include "data/Report.h"
#include "tools/bench/Bench.h"
#include "tools/bench/MapAiFigure.h"

int main(int argc, char **argv)
{
    const char *size = argc > 1 ? argv[1] : "full";
    const bool tiny = std::strcmp(size, "tiny") == 0;
    if (!tiny && std::strcmp(size, "full") != 0) {
        std::fprintf(stderr, "usage: qm_bench_ai [full|tiny]\n");
        return 2;
    }
    const int runs = tiny ? 1 : 15;
    std::printf("qm_bench_ai %s (%d runs)\n", size, runs);
    bench::PrintHeader();
    bench::MapAiFigure(runs);
    return 0;
}
