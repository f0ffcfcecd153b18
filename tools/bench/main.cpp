// The benchmark program: builds the largest project the editor allows in a
// temporary folder, then prints one line per figure: the median time of the
// editor's operation, the median of its floor, their ratio and the target.
//
//   qm_bench [full|tiny] [figure...]
// "tiny" runs every figure once on a small project (the check that the
// program still works); figure names pick a subset.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "editor/stage/ProjectLoad.h"
#include "tools/bench/Bench.h"
#include "tools/bench/BenchProject.h"
#include "tools/bench/Figures.h"

int main(int argc, char **argv)
{
    const char *sizeName = argc > 1 ? argv[1] : "full";
    const bench::Sizes *sizes = bench::FindSizes(sizeName);
    if (!sizes) {
        std::fprintf(stderr, "usage: qm_bench [full|tiny] [figure...]\n");
        return 2;
    }
    char temp[MAX_PATH];
    if (!GetTempPathA(sizeof temp, temp)) return 1;
    const std::string folder = std::string(temp) + "qm_bench_" + std::to_string(GetCurrentProcessId());
    std::string error;
    const double start = bench::NowMs();
    if (!bench::WriteBenchProject(*sizes, folder.c_str(), &error)) {
        std::fprintf(stderr, "bench: could not write the project: %s\n", error.c_str());
        SetCurrentDirectoryA(temp);
        bench::RemoveTree(folder);
        return 1;
    }
    g_EditConfig.m_strDefaultStage = g_strPathDefaultStage;
    int rc = 0;
    if (!LoadProject()) {
        std::fprintf(stderr, "bench: the project does not load\n");
        rc = 1;
    } else {
        g_EditState.m_bStageOpen = 1;
        std::printf("qm_bench %s (%d runs a figure; project written and loaded in %.1f s)\n", sizes->name, sizes->runs,
                    (bench::NowMs() - start) / 1000.0);
        bench::PrintHeader();
        for (int i = 0; i < bench::kFigureCount; ++i) {
            bool chosen = argc <= 2;
            for (int a = 2; a < argc; ++a) chosen = chosen || std::strcmp(argv[a], bench::kFigures[i].name) == 0;
            if (chosen) bench::kFigures[i].run(*sizes);
        }
    }
    SetCurrentDirectoryA(temp);
    bench::RemoveTree(folder);
    return rc;
}
