#pragma once
// The cell grids of a played stage and the fills over them: movement range,
// attack reach, action range, reachable region, path distances for the
// computer side, the best cell toward a goal, the nearest free cell, and the
// reach of an enemy group. No device: the map scene derives from this class
// and adds the drawing; the tests and the benchmark use it alone.
//
// The fills are depth-first walks whose neighbour order and cut-offs decide
// which of several equal cells is found first (the computer side's choices
// depend on it), so they are kept exactly. A walk can be as deep as the stage
// has cells (4096), and the event thread runs fills as well as the game
// thread, so the walks keep their own explicit stack instead of recursing.
//
// The stage is g_Stage (chip layer, width, height, row shift); a chip number
// is a row of the terrain table g_vecLand; a unit's class (g_vecClass) gives
// its movement and whether it flies.
#include <cstdint>
#include <vector>

#include "data/Containers.h"
#include "data/Enemy.h"

// A cell of the map in cell coordinates ({x, y}, 8 bytes).
struct MapCell {
    int x;
    int y;
};

// Enemy group numbers 0 to 100 (the editor offers 1 to 100; 0 stays empty).
constexpr int kEnemyGroupCount = 101;
// The budget of the goal and path fills, and the value a converted goal
// distance has where the fill never got.
constexpr int kPathBudget = 999999;
constexpr int kPathUnreached = 1000000;
// Added to the distance from the entry cell when a target cannot be walked to.
constexpr int kPathDetour = 100000;

class cMapField {
public:
    cMapField();
    virtual ~cMapField() = default;

    // --- stage and cells ---
    int MapWidth() const;
    int MapHeight() const;
    int CellCount() const;
    bool InMap(int x, int y) const { return x >= 0 && y >= 0 && x < MapWidth() && y < MapHeight(); }
    // Column clamped to the map; a negative row gives the clamped column
    // alone (row 0); otherwise the row is clamped to the last one.
    int GetCellIndex(int x, int y) const;
    // Sizes every per-cell grid to the stage's chip layer, zero-filled, and
    // gives every enemy group an empty reach grid.
    void SizeGrids();

    // --- ranges and paths ---
    void ComputeMoveRange(cChara *unit, int x, int y);
    void ComputeAttackReach(cChara *unit, int x, int y);
    void MarkActRange(cChara *unit, int x, int y, int keepCentre);
    void ComputePathRegion(cChara *unit, int x, int y);
    int ComputeGoalDistance(cChara *unit, int tx, int ty, int sx, int sy);
    int GetPathDistance(cChara *unit, int tx, int ty, int sx, int sy, int *ex, int *ey);
    void ChooseMoveCell(cChara *unit, int x, int y, int gx, int gy);

    // --- units on cells ---
    int PutUnit(cChara *unit, int x, int y, int exact);
    void SetUnitPos(cChara *unit, int x, int y);
    int MoveUnit(cChara *unit, int x, int y, const VECTOR_CLASS<int> *range);
    int IsUnitOnMarkedCell(cChara *unit, const VECTOR_CLASS<int> &grid) const;
    void MarkGroupReach(int group);
    int IsUnitGroupActive(cChara *unit) const;
    // Whether (x, y) is the search target of the last fill or one of its four
    // neighbours.
    int IsNextToTarget(int x, int y) const;

    // Units of the stage. The storage list is node-based, so the pointers
    // held by the other lists and the cell grid stay valid on insertion.
    LIST_CLASS<cChara *> m_lstFriend;   // ally units on the map
    LIST_CLASS<cEnemy> m_lstEnemyBody;  // the computer-side units themselves
    LIST_CLASS<cChara *> m_lstEnemy;    // computer-side units in turn order
    VECTOR_CLASS<cChara *> m_vCellUnit; // per cell the unit standing there

    // Per-cell grids (see the fills in MoveRange.cpp for their values).
    VECTOR_CLASS<int> m_vPathWork;
    VECTOR_CLASS<int> m_vMoveRange;
    VECTOR_CLASS<int> m_vAttackReach;
    VECTOR_CLASS<int> m_vActRange;
    VECTOR_CLASS<VECTOR_CLASS<int>> m_vGroupReach;
    VECTOR_CLASS<int> m_vWork1, m_vWork2, m_vWork3;  // sized with the others, unused
    VECTOR_CLASS<int> m_vPathDist;
    VECTOR_CLASS<int> m_vPathSeen;
    VECTOR_CLASS<int> m_vPathBack;
    VECTOR_CLASS<int> m_vPutWork;
    VECTOR_CLASS<int> m_vGroupOn;  // enemy-group switches 0..100; entry 0 is on

    // One step of a walk: a cell and the budget it is entered with.
    struct Step {
        int x, y, b;
    };

private:
    // The context the fills share: the mover, the target, the largest cost a
    // walking mover may enter, the best budget found, and the best cell with
    // its rating.
    struct FillContext {
        cChara *unit = nullptr;
        int tx = 0, ty = 0;  // target (goal) cell
        int sx = 0, sy = 0;  // start cell of a path search (the entry rating heads for it)
        int maxCost = 0;
        int best = 0;
        int bestX = -1, bestY = -1;
        int rateA = 0, rateB = 0;  // the best cell's rating
    };
    struct Frame {
        Step next[4];
        int n;
        int i;
    };

    // The explicit-stack walk: `enter` gets a cell and its budget, applies
    // the stop rules and marks, and lists the steps to take from there in
    // order; every listed step is entered after the previous one's whole walk.
    template <class Enter>
    void Walk(int x, int y, int b, Enter &&enter);

    int Cost(int cell) const;
    bool Impassable(int cell) const;
    bool Blocking(int cell) const;
    bool FreeForMover(int cell) const;
    int ClassMove(const cChara *unit) const;
    bool ClassFlies(const cChara *unit) const;
    // Neighbours inside the map: plain order up, down, left, right; toward
    // (hx, hy) in toward-target order; `vertical` false keeps up before down.
    int PlainNeighbours(int x, int y, Step *out) const;
    int TowardNeighbours(int x, int y, int hx, int hy, bool towardVertical, Step *out) const;

    void FillMoveRange(int x, int y, int b, bool flying);
    void FillDistance(int x, int y, int b);
    void WalkAttackReach(int x, int y, int b);
    void FillPathRegion(int x, int y);
    void FillGoalDistance(int x, int y, int b, bool flying, bool toTarget);
    void FillGoalDistanceChecked(int x, int y, int b, bool flying, bool toTarget);
    // Whether the stage's cells can be walked without checked access: the
    // grids cover every cell of the map, the row stride holds a whole row and
    // every chip names a terrain row. Fills the terrain cache when they can.
    bool PrepareTerrain(const VECTOR_CLASS<int> &grid);
    void FillPathBack(int x, int y, int b);
    void FindPathEntry(int x, int y, int b);
    void WalkMoveCells(int x, int y, int b, bool flying);
    void FindFreeCell(int x, int y, int b);

    // One cell of the unchecked goal walk: the cell, its budget, its
    // neighbour order (a row of the order table) and the next one to try.
    struct GoalFrame {
        int c, b;
        unsigned char order, i;
    };

    FillContext m_ctx;
    std::vector<Frame> m_stack;
    std::vector<GoalFrame> m_goalStack;
    // Per cell of the map, filled by PrepareTerrain: the move cost of its
    // terrain; the directions whose neighbour lies inside the map (bits 0-3:
    // up, down, left, right) and the impassable flag (kCellImpassable); the
    // least move cost of the map.
    std::vector<int> m_terrainCost;
    std::vector<unsigned char> m_terrainFlags;
    int m_terrainMinCost = 0;
};
