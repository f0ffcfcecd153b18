// Each figure times one operation of the editor on the benchmark project
// (the current folder, loaded into the project-wide objects) against its
// floor: the same bytes read, written or copied in the plainest way, a plain
// breadth-first fill, or a 60 fps frame for the drawing figures.
#include "tools/bench/Figures.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/DataFile.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Stage.h"
#include "data/WorldMap.h"
#include "data/WorldMapEditState.h"
#include "framework/Dib.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageDraw.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/StageTools.h"
#include "editor/stage/WorldMapDlg.h"
#include "tools/bench/Bench.h"
#include "tools/bench/MapFigures.h"
#include "tools/make_default_project/DefaultProject.h"

namespace bench {

namespace {

// --- Floors -------------------------------------------------------------------

std::string ReadBytes(const char *path)
{
    // Returns the file's bytes, or an empty string when the file cannot be opened, is empty or
    // fails to read. A short read keeps just the bytes received.
    std::string bytes;
    HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return bytes;
    LARGE_INTEGER size;
    if (GetFileSizeEx(h, &size) && size.QuadPart > 0) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD got = 0;
        if (!ReadFile(h, &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr)) got = 0;
        bytes.resize(got);
    }
    CloseHandle(h);
    return bytes;
}

void WriteBytes(const char *path, const std::string &bytes)
{
    // CREATE_ALWAYS creates or truncates the file. Open and write failures pass silently, since
    // the floor needs only the time.
    HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    DWORD put = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
    CloseHandle(h);
}

// The data files that the project load reads (the default stage included).
std::vector<const char *> ProjectDataFiles()
{
    // Starts from the default data file list and drops the event palette and the edit
    // configuration, so the floor reads only the files counted as project data.
    std::vector<const char *> files;
    for (int i = 0; i < kDefaultDataFileCount; ++i) {
        const char *path = kDefaultDataFiles[i];
        if (std::strcmp(path, kDefaultEventPltPath) == 0 || std::strcmp(path, g_strPathEditConfig) == 0) continue;
        files.push_back(path);
    }
    return files;
}

// Each floor adds a byte count or a copied byte here, so the compiler cannot drop the reads and
// copies as unused.
size_t g_nSink = 0;  // keeps the floors' results alive

// --- Files ----------------------------------------------------------------------

void ProjectLoad(const Sizes &s)
{
    // The files are read once, untimed, for the size report, which also brings them into the file
    // cache before the warm-up.
    const std::vector<const char *> files = ProjectDataFiles();
    size_t total = 0;
    for (const char *path : files) total += ReadBytes(path).size();
    Result r("project load (tables)", "ReadFile of the files", 3);
    // ok accumulates with &= across the warm-up and every run, so a single failed load shows in
    // the report.
    int ok = 1;
    Measure(r, s.runs, {nullptr, [&] { ok &= LoadProjectData(); }},
            {nullptr, [&] {
                 for (const char *path : files) g_nSink += ReadBytes(path).size();
             }});
    Print(r);
    PrintInfo("%d files, %.1f MB%s", static_cast<int>(files.size()), total / 1048576.0, ok ? "" : "; A LOAD FAILED");
}

const char kBenchStage[] = "data\\stg\\Bench.stg2";
// The floor writes its own file, so the stage file that the other figures read is never replaced
// with floor bytes.
const char kFloorFile[] = "data\\stg\\Floor.bin";

// The bench stage's file, written from the loaded stage when a figure that
// reads it runs before (or without) the stage-load figure.
void EnsureBenchStage()
{
    // Writes only when the file is missing, so a file left by the stage-load figure is reused as
    // it is.
    if (GetFileAttributesA(kBenchStage) == INVALID_FILE_ATTRIBUTES) g_Stage.Save(kBenchStage);
}

void StageLoad(const Sizes &s)
{
    // Saved first so the file matches the current stage. Every timed Load then replaces g_Stage
    // with those same contents.
    g_Stage.Save(kBenchStage);
    const std::string bytes = ReadBytes(kBenchStage);
    Result r("stage load", "ReadFile of the file", 3);
    int ok = 1;
    Measure(r, s.runs, {nullptr, [&] { ok &= g_Stage.Load(kBenchStage); }},
            {nullptr, [&] { g_nSink += ReadBytes(kBenchStage).size(); }});
    Print(r);
    PrintInfo("%.2f MB, %d placed enemies, %d events%s", bytes.size() / 1048576.0, g_Stage.m_vecEnemy.Count(),
              g_Stage.m_vecEvent.Count(), ok ? "" : "; A LOAD FAILED");
}

void StageSave(const Sizes &s)
{
    EnsureBenchStage();
    // The saved stage's bytes, read once, are what the floor writes, so both sides write the same
    // amount.
    const std::string bytes = ReadBytes(kBenchStage);
    Result r("stage save (atomic)", "WriteFile of the bytes", 3);
    int ok = 1;
    Measure(r, s.runs, {nullptr, [&] { ok &= g_Stage.Save(kBenchStage); }},
            {nullptr, [&] { WriteBytes(kFloorFile, bytes); }});
    // The floor's file is removed once timing ends, while the stage file stays for later figures.
    DeleteFileA(kFloorFile);
    Print(r);
    if (!ok) PrintInfo("A SAVE FAILED");
}

// --- Undo history -----------------------------------------------------------------

struct Copier {
    // The constructor sizes to to match from, so each call times only the memcpy. Adding to[0] to
    // g_nSink keeps the copy from being dropped.
    std::string from, to;
    explicit Copier(const char *path) : from(ReadBytes(path)), to(from.size(), '\0') {}
    void operator()() { std::memcpy(&to[0], from.data(), from.size()); g_nSink += to[0]; }
};

void UndoSnapshot(const Sizes &s)
{
    cEditState &e = g_EditState;
    e.ClearHistory();
    EnsureBenchStage();
    Copier copy(kBenchStage);
    auto push = [&] {
        e.PushHistory(e.m_listUndoChip, e.m_listUndoEnemy, e.m_listUndoEvent, g_Stage.m_vecChip, g_Stage.m_vecEnemy,
                      g_Stage.m_vecEvent);
    };
    // The history is full, as after a few edits: each push drops the oldest.
    for (int i = 0; i < g_EditConfig.m_nUndoDepth; ++i) push();
    // With target 2, a push must take at most twice the time of copying the stage file's bytes.
    Result r("undo snapshot (PushHistory)", "memcpy of the file bytes", 2);
    Measure(r, s.runs, {nullptr, push}, {nullptr, copy});
    Print(r);

    // Undo and redo in turn, so that each finds its side filled.
    e.ClearHistory();
    for (int i = 0; i < g_EditConfig.m_nUndoDepth; ++i) push();
    Result u("undo (Undo)", r.floorName.c_str(), 2);
    Result d("redo (Redo)", r.floorName.c_str(), 2);
    // Timed by hand because three quantities share one loop: the copy, an Undo, then a Redo. Each
    // Redo takes back the step its Undo just took, so every round starts from the same history.
    std::vector<double> undo, redo, floor;
    for (int i = 0; i < s.runs; ++i) {
        double t = NowMs();
        copy();
        floor.push_back(NowMs() - t);
        t = NowMs();
        e.Undo(g_Stage.m_vecChip, g_Stage.m_vecEnemy, g_Stage.m_vecEvent);
        undo.push_back(NowMs() - t);
        t = NowMs();
        e.Redo(g_Stage.m_vecChip, g_Stage.m_vecEnemy, g_Stage.m_vecEvent);
        redo.push_back(NowMs() - t);
    }
    u.medianMs = Median(undo);
    d.medianMs = Median(redo);
    // One floor median serves both the undo and the redo rows.
    u.floorMs = d.floorMs = Median(floor);
    Print(u);
    Print(d);
    // Cleared again so later figures start with an empty history.
    e.ClearHistory();
}

void WorldMapHistory(const Sizes &s)
{
    cWorldMapEditHistory &h = g_WorldMapEdit;
    h.Clear();
    // Saved to its project path first, so the copy floor moves exactly the size of the map's
    // current file.
    g_WorldMap.Save(g_strPathWorldMap);
    Copier copy(g_strPathWorldMap);
    auto push = [&] { h.Push(h.m_listUndoChip, h.m_listUndoEvent, g_WorldMap.m_vecChip, g_WorldMap.m_vecEvent); };
    // Filled to kHistoryDepth before timing, like the stage history, so every timed push works on
    // a full history.
    for (int i = 0; i < cWorldMapEditHistory::kHistoryDepth; ++i) push();
    Result r("world-map history push", "memcpy of the file bytes", 2);
    Measure(r, s.runs, {nullptr, push}, {nullptr, copy});
    Print(r);
    PrintInfo("%d x %d map, %d events, %.2f MB file", g_WorldMap.m_nWidth, g_WorldMap.m_nHeight,
              g_WorldMap.m_vecEvent.Count(), copy.from.size() / 1048576.0);
    h.Clear();
}

// --- Fill ------------------------------------------------------------------------

// A plain four-connected breadth-first fill of a w x h int grid.
int PlainFill(std::vector<int> &grid, int w, int h, int x, int y, int value)
{
    // Returns the number of cells changed, or 0 when the start cell already holds value. For
    // example, a 3 x 2 grid of zeros filled from (0, 0) with 1 changes all 6 cells.
    const int target = grid[static_cast<size_t>(y * w + x)];
    if (target == value) return 0;
    std::vector<int> queue;
    // Each cell is changed as it is queued, so it enters the queue at most once. Reserving w * h
    // entries therefore means pushes never reallocate.
    queue.reserve(static_cast<size_t>(w * h));
    queue.push_back(y * w + x);
    grid[static_cast<size_t>(y * w + x)] = value;
    // head walks the vector in place of popping, which keeps the order breadth-first.
    for (size_t head = 0; head < queue.size(); ++head) {
        const int i = queue[head], cx = i % w, cy = i / w;
        const int next[4][2] = {{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
        for (const auto &n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
            int &cell = grid[static_cast<size_t>(n[1] * w + n[0])];
            if (cell != target) continue;
            cell = value;
            queue.push_back(n[1] * w + n[0]);
        }
    }
    return static_cast<int>(queue.size());
}

// Stack bytes below the caller that a call overwrote: the stack below is
// marked first, and the lowest changed byte found afterwards.
constexpr size_t kStackProbe = 768 * 1024;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
// MarkStack and UsedStack are both noinline and declare arrays of the same size, so when one is
// called after the other from the same caller their arrays cover the same stack bytes. volatile
// keeps the stores and loads.
__attribute__((noinline)) void MarkStack()
{
    volatile unsigned char area[kStackProbe];
    for (size_t i = 0; i < kStackProbe; ++i) area[i] = 0xA5;
}

__attribute__((noinline)) size_t UsedStack()
{
    // The scan starts at area[0], the deepest end, and stops at the first byte that is no longer
    // 0xA5. Everything above that byte counts as used, so stopping at i = 524288 gives 786432 -
    // 524288 = 262144 bytes.
    volatile unsigned char area[kStackProbe];
    size_t i = 0;
    while (i < kStackProbe && area[i] == 0xA5) ++i;
    return kStackProbe - i;
}
#pragma GCC diagnostic pop

void FillFigure(const Sizes &s)
{
    // The fill rewrites the stage's cells, so the stage is copied here and restored at the end for
    // later figures.
    cStage saved;
    saved.Copy(g_Stage);
    cStage &st = g_Stage;
    const int w = st.m_nWidth, h = st.m_nHeight;
    cEditState &e = g_EditState;
    // Sets a 1 x 1 brush holding chip 1, which differs from the 0 that oneTerrain writes.
    e.m_nBrushW = e.m_nBrushH = 1;
    e.m_aChipBrush[0] = 1;
    // Runs untimed before each Fill and resets every cell to 0, so every run starts from the same
    // single-terrain stage.
    auto oneTerrain = [&] {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) *st.Cell(x, y) = 0;
    };
    std::vector<int> grid;
    int deepest = 0, written = 0;
    Result r("fill of a one-terrain stage", "plain BFS fill", 2);
    // Both sides fill from (0, 0) over the whole w x h area, 4096 cells on a 64 x 64 stage. The
    // floor's prepare resets its own grid to zeros before each run.
    Measure(r, s.runs, {oneTerrain, [&] { written = stagetools::Fill(st, e, 0, 0, &deepest); }},
            {[&] { grid.assign(static_cast<size_t>(w * h), 0); }, [&] { g_nSink += PlainFill(grid, w, h, 0, 0, 1); }});
    Print(r);
    // The deepest nesting: from a corner the fill snakes through every row.
    oneTerrain();
    // Marked just before the fill, so the scan afterwards sees only the fill's stack use. For
    // example, 262144 bytes over a nesting of 4096 prints 256 KB and 64 bytes a level.
    MarkStack();
    stagetools::Fill(st, e, 0, 0, &deepest);
    const size_t used = UsedStack();
    PrintInfo("%d x %d from (0, 0): %d cells, nesting %d of the limit %d; %u KB of stack (%u bytes a level, this build)",
              w, h, written, deepest, stagetools::kMaxFillDepth, static_cast<unsigned>(used / 1024),
              static_cast<unsigned>(deepest > 0 ? used / static_cast<size_t>(deepest) : 0));
    // Restores the stage copied at the start, so later figures see the generated cells again.
    g_Stage.Copy(saved);
}

// --- Drawing ---------------------------------------------------------------------

void StageRedraw(const Sizes &s)
{
    // The main stage window's whole drawing area, its largest size (the
    // size of its back buffer), as one paint draws it.
    const int w = kStageAreaW, h = kStageAreaH;
    DIB_CLASS dib;
    // Uses a 24-bit surface. If it cannot be created, the figure prints a note and skips.
    if (!dib.Create(w, h, 24, 0)) {
        PrintInfo("stage redraw: no %d x %d surface", w, h);
        return;
    }
    // The target is 0.25, strictly below, so the median must stay under a quarter of 16.667 ms,
    // about 4.17 ms.
    Result r("stage window redraw", "a 60 fps frame", 0.25, true);
    MeasureAgainst(r, s.runs, {nullptr, [&] {
                                   // Cleared to black each run so every draw starts from the same
                                   // surface. GdiFlush makes queued GDI work finish inside the
                                   // timed span.
                                   dib.Fill(RGB(0, 0, 0));
                                   DrawStageView(dib, w, h, 0, 0);
                                   GdiFlush();
                               }},
                   kFrameMs);
    Print(r);
    PrintInfo("%d x %d pixels at the top-left cell: chips, %d placed enemies, %d events, ally start group, grid", w, h,
              g_Stage.m_vecEnemy.Count(), g_Stage.m_vecEvent.Count());

    // For scale: the whole stage drawn into one bitmap (no window shows that much).
    const int allW = g_Stage.m_nWidth * 32, allH = g_Stage.m_nHeight * 32;
    // At 32 pixels a cell, a 64 x 64 stage gives a 2048 x 2048 bitmap. This Result is never
    // printed as a row, and only its median appears in the info line.
    DIB_CLASS all;
    if (!all.Create(allW, allH, 24, 0)) return;
    Result whole("whole stage", "a 60 fps frame", 0, false);
    MeasureAgainst(whole, s.runs, {nullptr, [&] {
                                       all.Fill(RGB(0, 0, 0));
                                       DrawStageView(all, allW, allH, 0, 0);
                                       GdiFlush();
                                   }},
                   kFrameMs);
    PrintInfo("the whole stage, %d x %d pixels, for scale: %.3f ms", allW, allH, whole.medianMs);
}

void WorldMapRedraw(const Sizes &s)
{
    // At 32 pixels a cell, a 200 x 150 map gives a 6400 x 4800 surface.
    const int w = g_WorldMap.m_nWidth * 32, h = g_WorldMap.m_nHeight * 32;
    DIB_CLASS dib;
    if (!dib.Create(w, h, 24, 0)) {
        PrintInfo("world-map redraw: no %d x %d surface", w, h);
        return;
    }
    // The target is 1, strictly below, so the median must stay under one frame of 16.667 ms.
    Result r("world-map full view redraw", "a 60 fps frame", 1, true);
    MeasureAgainst(r, s.runs, {nullptr, [&] {
                                   DrawWorldMapView(dib, w, h, 0, 0);
                                   GdiFlush();
                               }},
                   kFrameMs);
    Print(r);
    PrintInfo("%d x %d pixels: chips, %d events with their numbers, grid", w, h, g_WorldMap.m_vecEvent.Count());
}

}  // namespace

// Each entry pairs a figure's name with the function that times it, in the order listed.
const Figure kFigures[] = {
    {"project", ProjectLoad},       {"stage-load", StageLoad},         {"stage-save", StageSave},
    {"undo", UndoSnapshot},         {"world-history", WorldMapHistory}, {"fill", FillFigure},
    {"stage-draw", StageRedraw},    {"world-draw", WorldMapRedraw},   {"map-ranges", MapRangeFigure},
};
// Derived from the array's size, so adding an entry updates the count.
const int kFigureCount = sizeof kFigures / sizeof kFigures[0];

}  // namespace bench
