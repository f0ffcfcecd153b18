// The goal and path walks against the plain recursions they replace, on
// random 64 x 64 maps of mixed terrain (plain, impassable, costly, above the
// movement) with walking and flying movers:
// - ComputeGoalDistance: the whole converted grid and the result;
// - GetPathDistance: the result, the entry cell and the work grid, for
//   targets that can and cannot be walked to.
// Any change of a visiting order or cut-off changes some of these grids.
#include <cstdlib>
#include <random>

#include "game/map/tests/MapFieldFixture.h"

using FillReferenceTest = MapFieldFixture;

namespace {

// The fills written as plain recursions over the field's stage and units.
struct RecursiveFills {
    // The reference reads the field only for cell indices and map bounds; it keeps its own dist,
    // back and seen grids so the field's grids can be compared with them afterwards.
    const cMapField &f;
    const cChara *unit;
    int tx = 0, ty = 0, sx = 0, sy = 0, maxCost = 0;
    int best = 0, rateA = 0, rateB = 0, bestX = -1, bestY = -1;
    std::vector<int> dist, back, seen;

    int Cell(int x, int y) const { return f.GetCellIndex(x, y); }
    const cLand &Land(int x, int y) const { return g_vecLand.At(g_Stage.m_vecChip.At(Cell(x, y))); }
    int Cost(int x, int y) const { return Land(x, y).m_nMoveCost; }
    bool Impassable(int x, int y) const { return Land(x, y).m_bImpassable != 0; }
    // Neighbours inside the map in toward-target order for (hx, hy).
    int Toward(int x, int y, int hx, int hy, bool vertical, int (*out)[2]) const
    {
        // With vertical false, up is always tried first; otherwise up comes first only when the
        // head row is above, e.g. y 5 and hy 2 try up, then down.
        const bool upFirst = vertical ? hy < y : true;
        const bool leftFirst = hx < x;
        const int order[4][2] = {{x, upFirst ? y - 1 : y + 1},
                                 {x, upFirst ? y + 1 : y - 1},
                                 {leftFirst ? x - 1 : x + 1, y},
                                 {leftFirst ? x + 1 : x - 1, y}};
        int n = 0;
        for (const auto &p : order)
            if (f.InMap(p[0], p[1])) {
                out[n][0] = p[0];
                out[n++][1] = p[1];
            }
        return n;
    }

    void Goal(int x, int y, int b, bool flying, bool toTarget)
    {
        int &e = dist[size_t(Cell(x, y))];
        // Same stop test as FillGoalDistanceChecked: a grid value holds the entry budget plus one,
        // so 0 means never entered, and a cell already entered with a larger budget is not entered
        // again.
        if (best >= b || b < 0 || e > b || Impassable(x, y)) return;
        e = b + 1;
        if (x == tx && y == ty) {
            best = b;
            return;
        }
        int next[4][2];
        const int n = Toward(x, y, tx, ty, !flying || toTarget, next);
        for (int k = 0; k < n; ++k) {
            const int nx = next[k][0], ny = next[k][1];
            if (flying) {
                Goal(nx, ny, b - 1, flying, toTarget);
                continue;
            }
            const int cost = Cost(nx, ny);
            // When toTarget is set, the target is entered even if its cost is above the movement;
            // any other cell of that cost is skipped.
            if (cost > maxCost && !(toTarget && nx == tx && ny == ty)) continue;
            Goal(nx, ny, b - cost, flying, toTarget);
        }
    }
    void Back(int x, int y, int b)
    {
        int &e = back[size_t(Cell(x, y))];
        if (b < 0 || e > b || Impassable(x, y)) return;
        e = b + 1;
        int next[4][2];
        const int n = Toward(x, y, sx, sy, true, next);
        for (int k = 0; k < n; ++k) {
            const int cost = Cost(next[k][0], next[k][1]);
            if (cost <= maxCost) Back(next[k][0], next[k][1], b - cost);
        }
    }
    // The cell is marked seen before the budget test, so each cell is looked at once, on its first
    // visit, even if a later path reaches it with more budget.
    void Entry(int x, int y, int b)
    {
        int &s = seen[size_t(Cell(x, y))];
        if (s) return;
        s = 1;
        if (b < 0) return;
        const int mark = back[size_t(Cell(x, y))];
        if (mark > 0) {
            // The back grid holds budget plus one, so for a cell reached from the target with
            // 999996 left the mark is 999997 and the cost is 1000000 - 999997 = 3.
            const int d = std::abs(x - sx) + std::abs(y - sy), cost = kPathUnreached - mark;
            if (d < rateA || (d == rateA && cost < rateB)) {
                rateA = d;
                rateB = cost;
                bestX = x;
                bestY = y;
            }
            return;
        }
        int next[4][2];
        const int n = Toward(x, y, tx, ty, true, next);
        for (int k = 0; k < n; ++k) Entry(next[k][0], next[k][1], b - Cost(next[k][0], next[k][1]));
    }

    // ComputeGoalDistance's result; dist holds the converted grid.
    int GoalDistance(int gx, int gy, int fromX, int fromY, bool flying)
    {
        tx = gx;
        ty = gy;
        best = 0;
        dist.assign(size_t(f.CellCount()), 0);
        Goal(fromX, fromY, kPathBudget, flying, false);
        for (int &e : dist) e = kPathUnreached - e;
        return dist[size_t(Cell(gx, gy))] < kPathBudget ? 1 : 0;
    }
    // Tries the target directly. A walker that fails heads for the entry cell of the target's back
    // region and then adds the detour.
    int PathDistance(int gx, int gy, int fromX, int fromY, bool flying, int *ex, int *ey)
    {
        *ex = *ey = -1;
        tx = gx;
        ty = gy;
        sx = fromX;
        sy = fromY;
        dist.assign(size_t(f.CellCount()), 0);
        best = -1;
        Goal(fromX, fromY, kPathBudget, flying, true);
        if (flying) return best < 0 ? -1 : kPathUnreached - best;
        if (best >= 0) return kPathUnreached - best;
        back.assign(size_t(f.CellCount()), 0);
        Back(gx, gy, kPathBudget);
        seen.assign(size_t(f.CellCount()), 0);
        rateA = rateB = kPathBudget;
        bestX = bestY = -1;
        Entry(fromX, fromY, kPathBudget);
        if (bestX < 0) return -1;
        *ex = bestX;
        *ey = bestY;
        dist.assign(size_t(f.CellCount()), 0);
        best = -1;
        Goal(bestX, bestY, kPathBudget, false, true);
        // Example: best 999994 at the target gives 1000000 + 100000 - 999994 = 100006.
        return kPathUnreached + kPathDetour - best;
    }
};

}  // namespace

TEST_F(FillReferenceTest, GoalAndPathWalksMatchThePlainRecursions)
{
    const int w = 64, h = 64;
    // A fixed seed makes every round's map and mover choices repeatable.
    std::mt19937 rng(20261215);
    std::vector<std::string> rows(size_t(h), std::string(size_t(w), '.'));
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // Impassable walls, costly patches and cells above the movement.
        const char kinds[] = "..........~~~~#####M";
        for (std::string &row : rows)
            for (char &c : row) c = kinds[rng() % (sizeof(kinds) - 1)];
        Draw(rows);
        for (int k = 0; k < 6; ++k) {
            // Movers k 2 and 5 fly, so two of each round's six do.
            const bool flying = k % 3 == 2;
            // In the calls below, the mover's cell is passed as the target and (gx, gy) as the
            // start, so the walks run from the goal toward the mover.
            const int ux = int(rng() % w), uy = int(rng() % h), gx = int(rng() % w), gy = int(rng() % h);
            SCOPED_TRACE(testing::Message() << "mover " << ux << "," << uy << " goal " << gx << "," << gy
                                            << (flying ? " flying" : " walking"));
            cChara *u = Unit(flying ? kFlyer : kWalker, 1, ux, uy);
            RecursiveFills ref{field, u, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, {}, {}, {}};
            ref.maxCost = g_vecClass[size_t(u->m_nClass)].m_nMove;

            // ex and ey start at 7 so the check also proves GetPathDistance overwrites them, with
            // -1 or with the entry cell.
            int ex = 7, ey = 7, rex = 0, rey = 0;
            const int d = field.GetPathDistance(u, ux, uy, gx, gy, &ex, &ey);
            EXPECT_EQ(d, ref.PathDistance(ux, uy, gx, gy, flying, &rex, &rey));
            EXPECT_EQ(ex, rex);
            EXPECT_EQ(ey, rey);
            // The whole grid is compared, including unentered zeros, so any change of visiting
            // order or cut-off shows up here.
            EXPECT_TRUE(std::vector<int>(field.m_vPathDist) == ref.dist);

            field.ComputeMoveRange(u, ux, uy);
            EXPECT_EQ(field.ComputeGoalDistance(u, ux, uy, gx, gy), ref.GoalDistance(ux, uy, gx, gy, flying));
            EXPECT_TRUE(std::vector<int>(field.m_vPathDist) == ref.dist);
            // Clears the mover's cell in the unit grid after the checks, before the next mover is
            // made.
            field.m_vCellUnit.At(field.GetCellIndex(ux, uy)) = nullptr;
        }
    }
}
