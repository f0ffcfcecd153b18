#include "game/map/MoveRange.h"

#include <algorithm>
#include <cstdlib>

#include "data/Class.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "game/battle/Unit.h"

namespace {

void Clear(VECTOR_CLASS<int> &grid)
{
    std::fill(grid.begin(), grid.end(), 0);
}

}  // namespace

cMapField::cMapField() : m_vGroupReach(kEnemyGroupCount), m_vGroupOn(kEnemyGroupCount, 0)
{
    m_vGroupOn[0] = 1;
}

int cMapField::MapWidth() const { return g_Stage.m_nWidth; }
int cMapField::MapHeight() const { return g_Stage.m_nHeight; }
int cMapField::CellCount() const { return g_Stage.m_vecChip.Count(); }

int cMapField::GetCellIndex(int x, int y) const
{
    const int w = MapWidth(), h = MapHeight();
    x = std::max(0, std::min(x, w - 1));
    if (y < 0) return x;
    y = std::max(0, std::min(y, h - 1));
    return x + (y << g_Stage.m_nShift);
}

void cMapField::SizeGrids()
{
    const size_t n = static_cast<size_t>(CellCount());
    m_vCellUnit.assign(n, nullptr);
    for (VECTOR_CLASS<int> *g : {&m_vPathWork, &m_vMoveRange, &m_vAttackReach, &m_vActRange, &m_vWork1, &m_vWork2,
                                 &m_vWork3, &m_vPathDist, &m_vPathSeen, &m_vPathBack, &m_vPutWork})
        g->assign(n, 0);
    m_vGroupReach.assign(kEnemyGroupCount, VECTOR_CLASS<int>());
}

// --- cells ------------------------------------------------------------------

int cMapField::Cost(int cell) const
{
    return g_vecLand.At(g_Stage.m_vecChip.At(cell)).m_nMoveCost;
}

bool cMapField::Impassable(int cell) const
{
    return g_vecLand.At(g_Stage.m_vecChip.At(cell)).m_bImpassable != 0;
}

// A present unit of the other side stands there.
bool cMapField::Blocking(int cell) const
{
    const cChara *u = m_vCellUnit.At(cell);
    return u && u->IsAliveOnMap() && u->m_bEnemy != m_ctx.unit->m_bEnemy;
}

// No unit, an absent one, or the mover itself.
bool cMapField::FreeForMover(int cell) const
{
    const cChara *u = m_vCellUnit.At(cell);
    return !u || !u->IsAliveOnMap() || u == m_ctx.unit;
}

int cMapField::ClassMove(const cChara *unit) const
{
    return g_vecClass.At(unit->m_nClass).m_nMove;
}

bool cMapField::ClassFlies(const cChara *unit) const
{
    return g_vecClass.At(unit->m_nClass).m_bFly != 0;
}

int cMapField::PlainNeighbours(int x, int y, Step *out) const
{
    int n = 0;
    if (y - 1 >= 0) out[n++] = {x, y - 1, 0};
    if (y + 1 < MapHeight()) out[n++] = {x, y + 1, 0};
    if (x - 1 >= 0) out[n++] = {x - 1, y, 0};
    if (x + 1 < MapWidth()) out[n++] = {x + 1, y, 0};
    return n;
}

// Vertical first (toward the row of (hx, hy): up when it is above, else
// down; or always up first when not towardVertical), then horizontal toward
// its column (left when it is to the left, else right).
int cMapField::TowardNeighbours(int x, int y, int hx, int hy, bool towardVertical, Step *out) const
{
    const bool upFirst = towardVertical ? hy < y : true;
    const bool leftFirst = hx < x;
    const Step up{x, y - 1, 0}, down{x, y + 1, 0}, left{x - 1, y, 0}, right{x + 1, y, 0};
    const Step order[4] = {upFirst ? up : down, upFirst ? down : up, leftFirst ? left : right, leftFirst ? right : left};
    int n = 0;
    for (const Step &s : order)
        if (InMap(s.x, s.y)) out[n++] = s;
    return n;
}

template <class Enter>
void cMapField::Walk(int x, int y, int b, Enter &&enter)
{
    const size_t base = m_stack.size();
    Frame root;
    root.i = 0;
    root.n = enter(x, y, b, root.next);
    if (root.n < 0) return;
    m_stack.push_back(root);
    while (m_stack.size() > base) {
        Frame &top = m_stack.back();
        if (top.i >= top.n) {
            m_stack.pop_back();
            continue;
        }
        const Step s = top.next[top.i++];
        Frame child;
        child.i = 0;
        child.n = enter(s.x, s.y, s.b, child.next);
        if (child.n >= 0) m_stack.push_back(child);
    }
}

// --- the fills ----------------------------------------------------------------
// Each enter function returns -1 to stop at the cell, else the number of
// steps it listed.

// Movement range: remaining points + 1. The start cell's own cost is not
// paid; allies of the mover do not stop the walk.
void cMapField::FillMoveRange(int x, int y, int b, bool flying)
{
    Walk(x, y, b, [&](int cx, int cy, int cb, Step *next) {
        const int c = GetCellIndex(cx, cy);
        if (cb < 0 || m_vMoveRange.At(c) > cb || Impassable(c) || Blocking(c)) return -1;
        m_vMoveRange.At(c) = cb + 1;
        const int n = PlainNeighbours(cx, cy, next);
        for (int k = 0; k < n; ++k) next[k].b = cb - (flying ? 1 : Cost(GetCellIndex(next[k].x, next[k].y)));
        return n;
    });
}

// Plain steps, no terrain and no units.
void cMapField::FillDistance(int x, int y, int b)
{
    Walk(x, y, b, [&](int cx, int cy, int cb, Step *next) {
        const int c = GetCellIndex(cx, cy);
        if (cb < 0 || m_vActRange.At(c) > cb) return -1;
        m_vActRange.At(c) = cb + 1;
        const int n = PlainNeighbours(cx, cy, next);
        for (int k = 0; k < n; ++k) next[k].b = cb - 1;
        return n;
    });
}

// Every path of at most b steps through the movement range; every cell the
// mover may stop on marks its neighbours (impassable ones included).
void cMapField::WalkAttackReach(int x, int y, int b)
{
    Walk(x, y, b, [&](int cx, int cy, int cb, Step *next) {
        const int c = GetCellIndex(cx, cy);
        if (cb < 0 || m_vMoveRange.At(c) < 1) return -1;
        const int n = PlainNeighbours(cx, cy, next);
        if (FreeForMover(c))
            for (int k = 0; k < n; ++k) m_vAttackReach.At(GetCellIndex(next[k].x, next[k].y)) = 1;
        for (int k = 0; k < n; ++k) next[k].b = cb - 1;
        return n;
    });
}

// The connected cells the mover could enter plus the border where the walk
// stopped; units are ignored.
void cMapField::FillPathRegion(int x, int y)
{
    Walk(x, y, 0, [&](int cx, int cy, int, Step *next) {
        const int c = GetCellIndex(cx, cy);
        if (m_vPathWork.At(c) != 0) return -1;  // the caller visits unmarked cells only
        m_vPathWork.At(c) = 1;
        if (Cost(c) > m_ctx.maxCost || Impassable(c)) return -1;
        return PlainNeighbours(cx, cy, next);
    });
}

// Goal distance (toTarget false: the target is entered only when its cost
// fits, as every other cell) and path to the target (toTarget: the target is
// entered whatever its cost). Budgets that cannot beat the best remaining
// found at the target are cut off.
void cMapField::FillGoalDistanceChecked(int x, int y, int b, bool flying, bool toTarget)
{
    // The flying goal fill keeps up before down; the flying path fill heads
    // for the target on both axes.
    const bool towardVertical = !flying || toTarget;
    Walk(x, y, b, [&](int cx, int cy, int cb, Step *next) {
        const int c = GetCellIndex(cx, cy);
        if (m_ctx.best >= cb || cb < 0 || m_vPathDist.At(c) > cb || Impassable(c)) return -1;
        m_vPathDist.At(c) = cb + 1;
        if (cx == m_ctx.tx && cy == m_ctx.ty) {
            m_ctx.best = cb;
            return -1;
        }
        Step all[4];
        const int n = TowardNeighbours(cx, cy, m_ctx.tx, m_ctx.ty, towardVertical, all);
        int m = 0;
        for (int k = 0; k < n; ++k) {
            if (flying) {
                next[m] = all[k];
                next[m++].b = cb - 1;
                continue;
            }
            const int cost = Cost(GetCellIndex(all[k].x, all[k].y));
            const bool isTarget = all[k].x == m_ctx.tx && all[k].y == m_ctx.ty;
            if (cost > m_ctx.maxCost && !(toTarget && isTarget)) continue;
            next[m] = all[k];
            next[m++].b = cb - cost;
        }
        return m;
    });
}

namespace {

constexpr unsigned char kCellImpassable = 16;
// Neighbour orders by (up first, left first): directions 0 up, 1 down,
// 2 left, 3 right.
const unsigned char kTowardOrder[4][4] = {{1, 0, 3, 2}, {1, 0, 2, 3}, {0, 1, 3, 2}, {0, 1, 2, 3}};

int TowardOrderRow(bool upFirst, bool leftFirst) { return (upFirst ? 2 : 0) + (leftFirst ? 1 : 0); }

}  // namespace

bool cMapField::PrepareTerrain(const VECTOR_CLASS<int> &grid)
{
    const int w = MapWidth(), h = MapHeight(), shift = g_Stage.m_nShift;
    if (w <= 0 || h <= 0 || shift < 0 || shift > 16 || (1 << shift) < w) return false;
    const int n = CellCount();
    if (((h - 1) << shift) + w - 1 >= n || grid.Count() < n) return false;
    m_terrainCost.resize(size_t(n));
    m_terrainFlags.resize(size_t(n));
    const int *chips = g_Stage.m_vecChip.data();
    const cLand *lands = g_vecLand.data();
    const int landCount = g_vecLand.Count();
    int minCost = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0, c = y << shift; x < w; ++x, ++c) {
            const int chip = chips[c];
            if (chip < 0 || chip >= landCount) return false;
            const int cost = lands[chip].m_nMoveCost;
            m_terrainCost[size_t(c)] = cost;
            if (c == 0 || cost < minCost) minCost = cost;
            m_terrainFlags[size_t(c)] = static_cast<unsigned char>(
                (y > 0 ? 1 : 0) | (y + 1 < h ? 2 : 0) | (x > 0 ? 4 : 0) | (x + 1 < w ? 8 : 0) |
                (lands[chip].m_bImpassable ? kCellImpassable : 0));
        }
    m_terrainMinCost = minCost;
    return true;
}

// The goal walk of FillGoalDistanceChecked over raw arrays: the same visits in
// the same order. It is the computer side's hot loop (two or three walks of
// the whole map per candidate), so a neighbour is tested before it becomes a
// stack frame, and a frame whose cheapest step can no longer beat the best
// found at the target is dropped before its remaining neighbours are tried
// (each of them would stop at once).
void cMapField::FillGoalDistance(int x, int y, int b, bool flying, bool toTarget)
{
    if (!InMap(x, y) || !PrepareTerrain(m_vPathDist)) {
        FillGoalDistanceChecked(x, y, b, flying, toTarget);
        return;
    }
    const bool towardVertical = !flying || toTarget;
    const int shift = g_Stage.m_nShift, xMask = (1 << shift) - 1;
    const int tx = m_ctx.tx, ty = m_ctx.ty, maxCost = m_ctx.maxCost;
    const int target = GetCellIndex(tx, ty);
    const int *cost = m_terrainCost.data();
    const unsigned char *flags = m_terrainFlags.data();
    int *dist = m_vPathDist.data();
    const long long minStep = flying ? 1 : m_terrainMinCost;
    const int delta[4] = {-(1 << shift), 1 << shift, -1, 1};
    auto orderOf = [&](int c) {
        const int cy = c >> shift, cx = c & xMask;
        return static_cast<unsigned char>(TowardOrderRow(towardVertical ? ty < cy : true, tx < cx));
    };

    int best = m_ctx.best;
    const int start = GetCellIndex(x, y);
    if (best >= b || b < 0 || dist[start] > b || (flags[start] & kCellImpassable)) return;
    dist[start] = b + 1;
    if (start == target) {
        m_ctx.best = b;
        return;
    }
    std::vector<GoalFrame> &stack = m_goalStack;
    if (stack.size() < 64) stack.resize(64);
    size_t sp = 0;
    stack[sp++] = GoalFrame{start, b, orderOf(start), 0};
    while (sp > 0) {
        GoalFrame &top = stack[sp - 1];
        if (top.i >= 4 || best >= top.b - minStep) {
            --sp;
            continue;
        }
        const int d = kTowardOrder[top.order][top.i++];
        if (!(flags[top.c] & (1 << d))) continue;
        const int nc = top.c + delta[d];
        int step = 1;
        if (!flying) {
            step = cost[nc];
            if (step > maxCost && !(toTarget && nc == target)) continue;
        }
        const int nb = top.b - step;
        if (best >= nb || nb < 0 || dist[nc] > nb || (flags[nc] & kCellImpassable)) continue;
        dist[nc] = nb + 1;
        if (nc == target) {
            best = nb;
            continue;
        }
        if (sp == stack.size()) stack.resize(sp * 2);
        stack[sp++] = GoalFrame{nc, nb, orderOf(nc), 0};
    }
    m_ctx.best = best;
}

// The cells the target connects to under the walking rules, heading for the
// start cell; no target stop and no bound.
void cMapField::FillPathBack(int x, int y, int b)
{
    Walk(x, y, b, [&](int cx, int cy, int cb, Step *next) {
        const int c = GetCellIndex(cx, cy);
        if (cb < 0 || m_vPathBack.At(c) > cb || Impassable(c)) return -1;
        m_vPathBack.At(c) = cb + 1;
        Step all[4];
        const int n = TowardNeighbours(cx, cy, m_ctx.sx, m_ctx.sy, true, all);
        int m = 0;
        for (int k = 0; k < n; ++k) {
            const int cost = Cost(GetCellIndex(all[k].x, all[k].y));
            if (cost > m_ctx.maxCost) continue;
            next[m] = all[k];
            next[m++].b = cb - cost;
        }
        return m;
    });
}

// From the start toward the target, the first cells of the target's region:
// the nearest to the start (Manhattan) wins, a tie goes to the strictly
// smaller cost from the target.
void cMapField::FindPathEntry(int x, int y, int b)
{
    Walk(x, y, b, [&](int cx, int cy, int cb, Step *next) {
        const int c = GetCellIndex(cx, cy);
        if (m_vPathSeen.At(c) != 0) return -1;
        m_vPathSeen.At(c) = 1;
        if (cb < 0) return -1;
        if (m_vPathBack.At(c) > 0) {
            const int dist = std::abs(cx - m_ctx.sx) + std::abs(cy - m_ctx.sy);
            const int back = kPathUnreached - m_vPathBack.At(c);
            if (dist < m_ctx.rateA || (dist == m_ctx.rateA && back < m_ctx.rateB)) {
                m_ctx.rateA = dist;
                m_ctx.rateB = back;
                m_ctx.bestX = cx;
                m_ctx.bestY = cy;
            }
            return -1;
        }
        const int n = TowardNeighbours(cx, cy, m_ctx.tx, m_ctx.ty, true, next);
        for (int k = 0; k < n; ++k) next[k].b = cb - Cost(GetCellIndex(next[k].x, next[k].y));
        return n;
    });
}

// Cheapest paths inside the movement range; every cell the mover may stop
// on is rated by its goal distance (1 on and next to the goal), then by the
// difference of its horizontal and vertical distances to the goal.
void cMapField::WalkMoveCells(int x, int y, int b, bool flying)
{
    Walk(x, y, b, [&](int cx, int cy, int cb, Step *next) {
        const int c = GetCellIndex(cx, cy);
        const int mark = m_vMoveRange.At(c);
        if (mark == 0 || mark > cb + 1) return -1;
        if (FreeForMover(c)) {
            const int d = IsNextToTarget(cx, cy) ? 1 : m_vPathDist.At(c);
            const int e = std::abs(std::abs(m_ctx.tx - cx) - std::abs(m_ctx.ty - cy));
            if (d < m_ctx.rateA || (d == m_ctx.rateA && e < m_ctx.rateB)) {
                m_ctx.rateA = d;
                m_ctx.rateB = e;
                UnitMoveToX(*m_ctx.unit) = cx;
                UnitMoveToY(*m_ctx.unit) = cy;
            }
        }
        const cChara *here = m_vCellUnit.At(c);
        const bool occupied = here && here != m_ctx.unit;
        Step all[4];
        const int n = TowardNeighbours(cx, cy, m_ctx.tx, m_ctx.ty, true, all);
        int m = 0;
        for (int k = 0; k < n; ++k) {
            if (occupied && all[k].x == m_ctx.tx && all[k].y == m_ctx.ty) continue;
            const int cost = flying ? 1 : Cost(GetCellIndex(all[k].x, all[k].y));
            if (!flying && cost > m_ctx.maxCost) continue;
            next[m] = all[k];
            next[m++].b = cb - cost;
        }
        return m;
    });
}

// The nearest cell without a present unit in plain steps; among equally near
// cells the first found in the order up, down, left, right.
void cMapField::FindFreeCell(int x, int y, int b)
{
    Walk(x, y, b, [&](int cx, int cy, int cb, Step *next) {
        const int c = GetCellIndex(cx, cy);
        if (m_vPutWork.At(c) > cb || m_ctx.best >= cb + 1) return -1;
        m_vPutWork.At(c) = cb + 1;
        const cChara *u = m_vCellUnit.At(c);
        if (!u || !u->IsAliveOnMap()) {
            m_ctx.best = cb + 1;
            m_ctx.bestX = cx;
            m_ctx.bestY = cy;
        }
        const int n = PlainNeighbours(cx, cy, next);
        for (int k = 0; k < n; ++k) next[k].b = cb - 1;
        return n;
    });
}

// --- entry operations -----------------------------------------------------------

void cMapField::ComputeMoveRange(cChara *unit, int x, int y)
{
    if (!unit || !InMap(x, y)) return;
    Clear(m_vMoveRange);
    m_ctx.unit = unit;
    FillMoveRange(x, y, ClassMove(unit), ClassFlies(unit));
}

void cMapField::ComputeAttackReach(cChara *unit, int x, int y)
{
    if (!unit || !InMap(x, y)) return;
    Clear(m_vAttackReach);
    m_vAttackReach.At(GetCellIndex(x, y)) = 1;
    m_ctx.unit = unit;
    WalkAttackReach(x, y, ClassMove(unit));
}

void cMapField::MarkActRange(cChara *unit, int x, int y, int keepCentre)
{
    if (!InMap(x, y)) return;
    Clear(m_vActRange);
    m_ctx.unit = unit;
    FillDistance(x, y, 1);
    if (!keepCentre) m_vActRange.At(GetCellIndex(x, y)) = 0;
}

void cMapField::ComputePathRegion(cChara *unit, int x, int y)
{
    if (!unit || !InMap(x, y)) return;
    Clear(m_vPathWork);
    m_ctx.unit = unit;
    m_ctx.maxCost = ClassMove(unit);
    FillPathRegion(x, y);
}

int cMapField::ComputeGoalDistance(cChara *unit, int tx, int ty, int sx, int sy)
{
    if (!unit || !InMap(tx, ty)) return 0;
    Clear(m_vPathDist);
    m_ctx.unit = unit;
    m_ctx.tx = tx;
    m_ctx.ty = ty;
    m_ctx.maxCost = ClassMove(unit);
    m_ctx.best = 0;
    FillGoalDistance(sx, sy, kPathBudget, ClassFlies(unit), false);
    for (int &e : m_vPathDist) e = kPathUnreached - e;
    return m_vPathDist.At(GetCellIndex(tx, ty)) < kPathBudget ? 1 : 0;
}

int cMapField::GetPathDistance(cChara *unit, int tx, int ty, int sx, int sy, int *ex, int *ey)
{
    if (ex) *ex = -1;
    if (ey) *ey = -1;
    if (!unit || !InMap(tx, ty)) return 0;
    m_ctx.unit = unit;
    m_ctx.tx = tx;
    m_ctx.ty = ty;
    m_ctx.sx = sx;
    m_ctx.sy = sy;
    m_ctx.maxCost = ClassMove(unit);
    Clear(m_vPathDist);
    m_ctx.best = -1;
    if (ClassFlies(unit)) {
        FillGoalDistance(sx, sy, kPathBudget, true, true);
        return m_ctx.best < 0 ? -1 : kPathUnreached - m_ctx.best;
    }
    FillGoalDistance(sx, sy, kPathBudget, false, true);
    if (m_ctx.best >= 0) return kPathUnreached - m_ctx.best;

    // The target cannot be walked to: head for the cell of its region
    // nearest to the start.
    Clear(m_vPathBack);
    FillPathBack(tx, ty, kPathBudget);
    Clear(m_vPathSeen);
    m_ctx.rateA = kPathBudget;
    m_ctx.rateB = kPathBudget;
    m_ctx.bestX = m_ctx.bestY = -1;
    FindPathEntry(sx, sy, kPathBudget);
    const int entryX = m_ctx.bestX, entryY = m_ctx.bestY;
    if (entryX < 0) return -1;
    if (ex) *ex = entryX;
    if (ey) *ey = entryY;
    Clear(m_vPathDist);
    m_ctx.best = -1;
    FillGoalDistance(entryX, entryY, kPathBudget, false, true);
    return kPathUnreached + kPathDetour - m_ctx.best;
}

void cMapField::ChooseMoveCell(cChara *unit, int x, int y, int gx, int gy)
{
    if (!unit || !InMap(x, y)) return;
    m_ctx.unit = unit;
    m_ctx.tx = gx;
    m_ctx.ty = gy;
    m_ctx.maxCost = ClassMove(unit);
    m_ctx.rateA = kPathBudget;
    m_ctx.rateB = kPathBudget;
    WalkMoveCells(x, y, m_ctx.maxCost, ClassFlies(unit));
}

int cMapField::IsNextToTarget(int x, int y) const
{
    const int dx = std::abs(x - m_ctx.tx), dy = std::abs(y - m_ctx.ty);
    return dx + dy <= 1;
}

int cMapField::PutUnit(cChara *unit, int x, int y, int exact)
{
    if (!unit || !InMap(x, y)) return 0;
    const cChara *there = m_vCellUnit.At(GetCellIndex(x, y));
    if (there == unit) return 1;
    if (there) {
        if (exact) return 0;
        Clear(m_vPutWork);
        m_ctx.unit = unit;
        m_ctx.best = -1;
        m_ctx.bestX = m_ctx.bestY = -1;
        FindFreeCell(x, y, kPathBudget);
        if (m_ctx.best < 0) return 0;
        x = m_ctx.bestX;
        y = m_ctx.bestY;
    }
    SetUnitPos(unit, x, y);
    return 1;
}

void cMapField::SetUnitPos(cChara *unit, int x, int y)
{
    UnitX(*unit) = x;
    UnitY(*unit) = y;
    unit->WritePosBack();
    m_vCellUnit.At(GetCellIndex(x, y)) = unit;
}

int cMapField::MoveUnit(cChara *unit, int x, int y, const VECTOR_CLASS<int> *range)
{
    if (!unit || !InMap(x, y)) return 0;
    const int c = GetCellIndex(x, y);
    if (range && range->At(c) < 1) return 0;
    const cChara *there = m_vCellUnit.At(c);
    if (there && there != unit) return 0;
    cChara *&old = m_vCellUnit.At(GetCellIndex(UnitX(*unit), UnitY(*unit)));
    if (old == unit) old = nullptr;
    SetUnitPos(unit, x, y);
    return 1;
}

int cMapField::IsUnitOnMarkedCell(cChara *unit, const VECTOR_CLASS<int> &grid) const
{
    return unit && grid.At(GetCellIndex(UnitX(*unit), UnitY(*unit))) != 0;
}

void cMapField::MarkGroupReach(int group)
{
    if (group <= 0 || group >= kEnemyGroupCount) return;
    VECTOR_CLASS<int> &reach = m_vGroupReach.At(group);
    reach.assign(static_cast<size_t>(CellCount()), 0);
    for (cChara *unit : m_lstEnemy) {
        if (!unit || !UnitInGroup(*unit) || UnitGroup(*unit) != group || !unit->IsAliveOnMap()) continue;
        ComputeMoveRange(unit, UnitX(*unit), UnitY(*unit));
        ComputeAttackReach(unit, UnitX(*unit), UnitY(*unit));
        for (size_t i = 0; i < reach.size() && i < m_vAttackReach.size(); ++i)
            if (m_vAttackReach[i] == 1) reach[i] = 1;
    }
}

int cMapField::IsUnitGroupActive(cChara *unit) const
{
    if (!unit) return 0;
    if (!UnitInGroup(*unit)) return 1;
    return m_vGroupOn.At(UnitGroup(*unit)) != 0;
}
