// The map's range and path fills on a 64 x 64 stage with 64 units, against a
// plain breadth-first fill of the same grid from the same cells.
#include <deque>
#include <vector>

#include "data/Class.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "game/battle/Unit.h"
#include "game/map/MoveRange.h"
#include "tools/bench/Bench.h"
#include "tools/bench/MapFigures.h"

namespace bench {

namespace {

// Each run's results are added into this counter, so the timed calls have an effect that is kept.
size_t g_nMapSink = 0;

// Plain steps from (x, y) over the passable cells: the floor.
int PlainBfs(std::vector<int> &dist, const std::vector<char> &blocked, int w, int h, int x, int y)
{
    // A four-neighbour breadth-first fill. dist[i] ends as the step count from the start, or -1
    // for a blocked or unreachable cell. The return value counts the cells reached, including the
    // start, so on an open 3 x 3 grid filled from the centre it returns 9. The start cell is taken
    // as in range, and it is not checked against blocked.
    std::fill(dist.begin(), dist.end(), -1);
    std::deque<int> queue;
    dist[size_t(y * w + x)] = 0;
    queue.push_back(y * w + x);
    int reached = 0;
    while (!queue.empty()) {
        const int c = queue.front();
        queue.pop_front();
        ++reached;
        const int cx = c % w, cy = c / w;
        const int next[4][2] = {{cx, cy - 1}, {cx, cy + 1}, {cx - 1, cy}, {cx + 1, cy}};
        for (const auto &n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
            const int i = n[1] * w + n[0];
            // A cell is queued only once, because dist is set when it is first reached; this is
            // what makes each distance the shortest one.
            if (blocked[size_t(i)] || dist[size_t(i)] >= 0) continue;
            dist[size_t(i)] = dist[size_t(c)] + 1;
            queue.push_back(i);
        }
    }
    return reached;
}

}  // namespace

// Uses the same terrain pattern as the computer-side figure. blocked mirrors the rock cells, so
// PlainBfs sees the same walls as the scene's fills, but every passable step costs 1.
void MapRangeFigure(const Sizes &s)
{
    cStage savedStage;
    savedStage.Copy(g_Stage);
    const VECTOR_CLASS<cLand> savedLands = g_vecLand;
    const VECTOR_CLASS<cClass> savedClasses = g_vecClass;

    const int w = 64, h = 64, units = 64;
    // Terrain: grass, rock (impassable) and forest (cost 3), in a fixed pattern.
    g_vecLand.assign(3, cLand());
    for (int i = 0; i < 3; ++i) {
        g_vecLand[size_t(i)].m_nMoveCost = i == 2 ? 3 : 1;
        g_vecLand[size_t(i)].m_bImpassable = i == 1;
    }
    g_vecClass.assign(3, cClass());
    // Class 1 walks 5 and class 2 flies 6, and class 0 is left unused; these are the classes that
    // u.m_nClass picks below.
    g_vecClass[1].m_nMove = 5;
    g_vecClass[1].m_bFly = 0;
    g_vecClass[2].m_nMove = 6;
    g_vecClass[2].m_bFly = 1;
    g_Stage.Resize(w, h);
    std::vector<char> blocked(size_t(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // For example, (0,0) is rock, and (1,0) is forest, because 7 % 23 != 0 and (0 + 0) % 5
            // == 0.
            const int t = (x * 7 + y * 13) % 23 == 0 ? 1 : (x / 4 + y / 3) % 5 == 0 ? 2 : 0;
            *g_Stage.Cell(x, y) = t;
            blocked[size_t(y * w + x)] = t == 1;
        }
    cMapField field;
    field.SizeGrids();
    std::deque<cChara> roster(static_cast<size_t>(units));
    std::vector<cChara *> list;
    for (int i = 0; i < units; ++i) {
        cChara &u = roster[size_t(i)];
        u.m_nClass = i % 8 == 0 ? 2 : 1;
        u.m_bEnemy = i % 2;
        UnitOnMap(u) = 1;
        UnitDefeated(u) = 0;
        // Unit i starts at (3 + 8*(i%8), 3 + 8*(i/8)); for example, i = 10 gives (19,11). The loop
        // steps right only past rock. Starting cells are 8 apart, so occupancy is not checked.
        int x = (i % 8) * 8 + 3, y = (i / 8) * 8 + 3;
        while (blocked[size_t(y * w + x)]) ++x;
        field.SetUnitPos(&u, x, y);
        list.push_back(&u);
    }
    std::vector<int> dist(size_t(w * h));
    Result r("move range, attack reach and path distance of 64 units", "plain BFS fills from the same cells", 100);
    Measure(r, s.runs,
            {nullptr,
             [&] {
                 int ex, ey;
                 for (int i = 0; i < units; ++i) {
                     // Each unit measures its path distance to the unit nine places ahead,
                     // wrapping round; for example, unit 60 pairs with unit 5.
                     cChara *u = list[size_t(i)], *t = list[size_t((i + 9) % units)];
                     field.ComputeMoveRange(u, UnitX(*u), UnitY(*u));
                     field.ComputeAttackReach(u, UnitX(*u), UnitY(*u));
                     g_nMapSink += size_t(field.GetPathDistance(u, UnitX(*t), UnitY(*t), UnitX(*u), UnitY(*u), &ex, &ey));
                 }
             }},
            {nullptr, [&] {
                 // Two plain fills per unit stand against the scene's move range, attack reach and
                 // path distance from the same cell.
                 for (int i = 0; i < units; ++i) {
                     cChara *u = list[size_t(i)];
                     g_nMapSink += size_t(PlainBfs(dist, blocked, w, h, UnitX(*u), UnitY(*u)));
                     g_nMapSink += size_t(PlainBfs(dist, blocked, w, h, UnitX(*u), UnitY(*u)));
                 }
             }});
    Print(r);

    // Restores the globals saved at the start. The scene's field is a local object and goes away
    // with the function.
    g_Stage.Copy(savedStage);
    g_vecLand = savedLands;
    g_vecClass = savedClasses;
}

}  // namespace bench
