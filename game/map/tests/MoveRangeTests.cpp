// The map's fills on small stages drawn in text:
// - movement range: costs, an impassable start cell, enemies that block and
//   allies that let the mover pass, flying over costs but not through
//   impassable cells or enemies; attack reach of a unit that cannot move;
// - action range with and without its centre at a border;
// - path distances: the table of the cases that separate the walking and
//   flying path fills and the entry cell of an unreachable target;
// - the choice of a cell toward a goal: the tie rule and the occupied cell;
// - putting units: neighbour order, the nearer-cell rule, exact, a full map,
//   and the first-found cell of a 64 x 64 map against a recursive walk;
// - cell indexes and the reach of enemy group 100.
#include <random>

#include "game/map/tests/MapFieldFixture.h"

using MoveRangeTest = MapFieldFixture;

TEST_F(MoveRangeTest, MoveRangePaysEnteredCellsNotTheStart)
{
    Draw({"~.~.."});
    cChara *u = Unit(kWalker, 0, 0, 0);
    field.ComputeMoveRange(u, 0, 0);
    // The start cell costs nothing; the costly cell at column 2 takes 3 of 3.
    EXPECT_EQ(Picture(field.m_vMoveRange), (std::vector<std::string>{"54100"}));
}

TEST_F(MoveRangeTest, ImpassableStartGivesNoRangeAndOwnReachOnly)
{
    Draw({"#..", "..."});
    cChara *u = Unit(kWalker, 0, 0, 0);
    field.ComputeMoveRange(u, 0, 0);
    field.ComputeAttackReach(u, 0, 0);
    EXPECT_EQ(Picture(field.m_vMoveRange), (std::vector<std::string>{"000", "000"}));
    EXPECT_EQ(Picture(field.m_vAttackReach), (std::vector<std::string>{"100", "000"}));
}

TEST_F(MoveRangeTest, EnemiesBlockAlliesLetPassFlyingIgnoresCostsOnly)
{
    struct Case {
        const char *name;
        int cls;
        const char *row;
        int other;        // -1 none, 0 ally, 1 enemy at column 1
        int otherAbsent;  // the other unit is defeated
        const char *expect;
    } cases[] = {
        {"ally passes", kWalker, ".....", 0, 0, "54321"},
        {"enemy blocks", kWalker, ".....", 1, 0, "50000"},
        {"defeated enemy does not block", kWalker, ".....", 1, 1, "54321"},
        {"flyer over costs", kFlyer, ".~~M.", -1, 0, "54321"},
        {"walker on costs", kWalker, ".~~M.", -1, 0, "52000"},
        {"flyer stopped by impassable", kFlyer, "..#..", -1, 0, "54000"},
        {"flyer stopped by enemy", kFlyer, ".....", 1, 0, "50000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Draw({c.row});
        cChara *u = Unit(c.cls, 0, 0, 0);
        if (c.other >= 0) {
            cChara *o = Unit(kWalker, c.other, 1, 0);
            UnitDefeated(*o) = c.otherAbsent;
        }
        field.ComputeMoveRange(u, 0, 0);
        EXPECT_EQ(Picture(field.m_vMoveRange)[0], c.expect);
    }
}

TEST_F(MoveRangeTest, AttackReachMarksNeighboursOfCellsTheMoverMayStopOn)
{
    Draw({"......", "......"});
    g_vecClass[kWalker].m_nMove = 2;
    cChara *u = Unit(kWalker, 0, 0, 0);
    Unit(kWalker, 0, 1, 0);  // an ally: passed, but no cell to attack from
    field.ComputeMoveRange(u, 0, 0);
    field.ComputeAttackReach(u, 0, 0);
    EXPECT_EQ(Picture(field.m_vMoveRange), (std::vector<std::string>{"321000", "210000"}));
    // From (0,0), (2,0), (0,1), (1,1); not from the ally's cell (1,0), so
    // (2,0) itself is outside the reach.
    EXPECT_EQ(Picture(field.m_vAttackReach), (std::vector<std::string>{"110100", "111000"}));
}

TEST_F(MoveRangeTest, ActRangeKeepsOrDropsItsCentreAtABorder)
{
    Plain(3, 3);
    field.MarkActRange(nullptr, 0, 0, 1);
    EXPECT_EQ(Picture(field.m_vActRange), (std::vector<std::string>{"210", "100", "000"}));
    field.MarkActRange(nullptr, 0, 0, 0);
    EXPECT_EQ(Picture(field.m_vActRange), (std::vector<std::string>{"010", "100", "000"}));
    field.MarkActRange(nullptr, 1, 1, 0);
    EXPECT_EQ(Picture(field.m_vActRange), (std::vector<std::string>{"010", "101", "010"}));
}

TEST_F(MoveRangeTest, PathRegionHoldsConnectedCellsAndItsBorder)
{
    Draw({"..M..", "..#..", "....."});
    g_vecClass[kWalker].m_nMove = 4;
    cChara *u = Unit(kWalker, 0, 0, 0);
    field.ComputePathRegion(u, 0, 0);
    EXPECT_EQ(Picture(field.m_vPathWork), (std::vector<std::string>{"11111", "11111", "11111"}));
    Draw({".M...", "M#..."});
    field.ComputePathRegion(u, 0, 0);
    EXPECT_EQ(Picture(field.m_vPathWork), (std::vector<std::string>{"11000", "10000"}));
}

TEST_F(MoveRangeTest, PathDistanceTable)
{
    struct Case {
        const char *name;
        std::vector<std::string> map;
        int cls, sx, sy, tx, ty;
        int dist, ex, ey;
    } cases[] = {
        {"itself", {"..."}, kWalker, 1, 0, 1, 0, 1, -1, -1},
        {"neighbour", {"..."}, kWalker, 0, 0, 1, 0, 2, -1, -1},
        {"detour round a wall", {"...", ".#.", "..."}, kWalker, 1, 0, 1, 2, 5, -1, -1},
        {"costly target entered last", {"..M"}, kWalker, 0, 0, 2, 0, 11, -1, -1},
        {"flyer pays 1 for the costly target", {"..M"}, kFlyer, 0, 0, 2, 0, 3, -1, -1},
        {"costly cell on the way: entry cell", {"..M.."}, kWalker, 0, 0, 4, 0, 100002, 3, 0},
        {"impassable on the way: entry cell", {"..#.."}, kWalker, 0, 0, 4, 0, 100002, 3, 0},
        {"flyer cut off by impassable", {"..#.."}, kFlyer, 0, 0, 4, 0, -1, -1, -1},
        {"impassable target, walker", {"...#"}, kWalker, 0, 0, 3, 0, -1, -1, -1},
        {"impassable target, flyer", {"...#"}, kFlyer, 0, 0, 3, 0, -1, -1, -1},
        {"impassable start, walker", {"#.."}, kWalker, 0, 0, 2, 0, 100002, 1, 0},
        {"target outside the map", {"..."}, kWalker, 0, 0, 5, 0, 0, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.map);
        cChara *u = Unit(c.cls, 1, c.sx, c.sy);
        int ex = 7, ey = 7;
        EXPECT_EQ(field.GetPathDistance(u, c.tx, c.ty, c.sx, c.sy, &ex, &ey), c.dist);
        EXPECT_EQ(ex, c.ex);
        EXPECT_EQ(ey, c.ey);
    }
}

TEST_F(MoveRangeTest, GoalDistanceIsTheCostFromTheStart)
{
    Draw({"..~..", "....."});
    cChara *u = Unit(kWalker, 1, 4, 0);
    EXPECT_EQ(field.ComputeGoalDistance(u, 4, 0, 0, 0), 1);
    EXPECT_EQ(At(field.m_vPathDist, 0, 0), 0);
    EXPECT_EQ(At(field.m_vPathDist, 1, 0), 1);
    EXPECT_EQ(At(field.m_vPathDist, 4, 0), 6);  // across the costly cell or round it
    EXPECT_EQ(At(field.m_vPathDist, 2, 1), 3);
    Draw({"..#..", "..#.."});
    EXPECT_EQ(field.ComputeGoalDistance(u, 4, 0, 0, 0), 0);
    EXPECT_EQ(At(field.m_vPathDist, 4, 0), kPathUnreached);
}

// The AI's distances: from the goal toward the mover, then the walk.
TEST_F(MoveRangeTest, ChooseMoveCellBreaksTiesByAxisDifference)
{
    Plain(9, 9);
    g_vecClass[kWalker].m_nMove = 2;
    cChara *u = Unit(kWalker, 1, 2, 2);
    field.ComputeMoveRange(u, 2, 2);
    field.ComputeGoalDistance(u, 2, 2, 6, 6);
    field.ChooseMoveCell(u, 2, 2, 6, 6);
    // (4,2), (3,3) and (2,4) are all 6 from the goal; (3,3) is on the diagonal.
    EXPECT_EQ(UnitMoveToX(*u), 3);
    EXPECT_EQ(UnitMoveToY(*u), 3);
}

TEST_F(MoveRangeTest, ChooseMoveCellNeverStepsOntoTheGoalFromAnOccupiedCell)
{
    Plain(4, 1);
    cChara *u = Unit(kWalker, 1, 0, 0);
    Unit(kWalker, 1, 1, 0);  // an ally of the mover between it and the goal
    field.ComputeMoveRange(u, 0, 0);
    field.ComputeGoalDistance(u, 0, 0, 2, 0);
    field.ChooseMoveCell(u, 0, 0, 2, 0);
    EXPECT_EQ(UnitMoveToX(*u), 0);  // the goal is not chosen, nor the ally's cell
    // Without the ally the goal itself rates 1 with no axis difference.
    Plain(4, 1);
    cChara *v = Unit(kWalker, 1, 0, 0);
    field.ComputeMoveRange(v, 0, 0);
    field.ComputeGoalDistance(v, 0, 0, 2, 0);
    field.ChooseMoveCell(v, 0, 0, 2, 0);
    EXPECT_EQ(UnitMoveToX(*v), 2);
}

TEST_F(MoveRangeTest, PutUnitTakesNeighboursUpDownLeftRightThenFartherCells)
{
    Plain(3, 3);
    Unit(kWalker, 0, 1, 1);
    const MapCell expect[] = {{1, 0}, {1, 2}, {0, 1}, {2, 1}, {0, 0}};
    for (const MapCell &e : expect) {
        cChara *u = Unit(kWalker, 1, -1, -1);
        ASSERT_EQ(field.PutUnit(u, 1, 1, 0), 1);
        EXPECT_EQ(UnitX(*u), e.x);
        EXPECT_EQ(UnitY(*u), e.y);
        EXPECT_EQ(field.m_vCellUnit.At(field.GetCellIndex(e.x, e.y)), u);
    }
}

TEST_F(MoveRangeTest, PutUnitPrefersANearerCellMetLater)
{
    Plain(3, 3);
    Unit(kWalker, 0, 1, 1);
    Unit(kWalker, 0, 1, 0);  // the walk goes up first and meets (0,0) two steps away
    cChara *u = Unit(kWalker, 1, -1, -1);
    ASSERT_EQ(field.PutUnit(u, 1, 1, 0), 1);
    EXPECT_EQ(UnitX(*u), 1);
    EXPECT_EQ(UnitY(*u), 2);
}

TEST_F(MoveRangeTest, PutUnitExactOrOnAFullMapFails)
{
    Plain(2, 1);
    Unit(kWalker, 0, 0, 0);
    cChara *u = Unit(kWalker, 1, -1, -1);
    EXPECT_EQ(field.PutUnit(u, 0, 0, 1), 0);
    EXPECT_EQ(field.PutUnit(u, 5, 0, 0), 0);
    Unit(kWalker, 0, 1, 0);
    UnitX(*u) = -1;
    EXPECT_EQ(field.PutUnit(u, 0, 0, 0), 0);
    EXPECT_EQ(UnitX(*u), -1);
    for (cChara *c : field.m_vCellUnit) EXPECT_NE(c, u);
    // The unit already there is put where it stands.
    EXPECT_EQ(field.PutUnit(field.m_vCellUnit.At(0), 0, 0, 1), 1);
}

TEST_F(MoveRangeTest, MoveUnitRefusesCellsOutsideTheRangeOrTaken)
{
    Plain(4, 1);
    cChara *u = Unit(kWalker, 0, 0, 0);
    Unit(kWalker, 0, 2, 0);
    field.ComputeMoveRange(u, 0, 0);
    EXPECT_EQ(field.MoveUnit(u, 2, 0, &field.m_vMoveRange), 0);  // an ally stands there
    g_vecClass[kWalker].m_nMove = 1;
    field.ComputeMoveRange(u, 0, 0);
    EXPECT_EQ(field.MoveUnit(u, 3, 0, &field.m_vMoveRange), 0);  // outside the range
    EXPECT_EQ(field.MoveUnit(u, 1, 0, &field.m_vMoveRange), 1);
    EXPECT_EQ(field.m_vCellUnit.At(0), nullptr);
    EXPECT_EQ(field.m_vCellUnit.At(1), u);
    EXPECT_EQ(field.IsUnitOnMarkedCell(u, field.m_vMoveRange), 1);
}

TEST_F(MoveRangeTest, CellIndexClampsAndANegativeRowIsRowZero)
{
    Plain(20, 15);  // row stride 32
    EXPECT_EQ(field.GetCellIndex(3, 2), 3 + 64);
    EXPECT_EQ(field.GetCellIndex(-4, 2), 64);
    EXPECT_EQ(field.GetCellIndex(25, -1), 19);
    EXPECT_EQ(field.GetCellIndex(-1, -7), 0);
    EXPECT_EQ(field.GetCellIndex(3, 99), 3 + 14 * 32);
}

TEST_F(MoveRangeTest, GroupHundredHasAReachOfItsOwn)
{
    Plain(6, 1);
    g_vecClass[kWalker].m_nMove = 1;
    cChara *e = Unit(kWalker, 1, 0, 0);
    UnitInGroup(*e) = 1;
    UnitGroup(*e) = 100;
    field.m_lstEnemy.push_back(e);
    field.MarkGroupReach(100);
    EXPECT_EQ(Picture(field.m_vGroupReach.At(100)), (std::vector<std::string>{"111000"}));
    EXPECT_EQ(field.IsUnitGroupActive(e), 0);
    field.m_vGroupOn.At(100) = 1;
    EXPECT_EQ(field.IsUnitGroupActive(e), 1);
    field.MarkGroupReach(0);
    EXPECT_TRUE(field.m_vGroupReach.At(0).empty());
}

namespace {

// The free-cell search written as the plain recursion, for the visiting order.
struct RecursiveFreeCell {
    const cMapField &f;
    std::vector<int> work;
    int best = -1, bx = -1, by = -1;
    void Visit(int x, int y, int b)
    {
        const int c = f.GetCellIndex(x, y);
        if (work[size_t(c)] > b || best >= b + 1) return;
        work[size_t(c)] = b + 1;
        if (!f.m_vCellUnit[size_t(c)]) {
            best = b + 1;
            bx = x;
            by = y;
        }
        if (y - 1 >= 0) Visit(x, y - 1, b - 1);
        if (y + 1 < f.MapHeight()) Visit(x, y + 1, b - 1);
        if (x - 1 >= 0) Visit(x - 1, y, b - 1);
        if (x + 1 < f.MapWidth()) Visit(x + 1, y, b - 1);
    }
};

}  // namespace

TEST_F(MoveRangeTest, FirstFoundCellOnALargeMapMatchesTheRecursiveOrder)
{
    Plain(64, 64);
    std::mt19937 rng(7);
    cChara *blocker = Unit(kWalker, 0, -1, -1);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        // Every cell taken but a few scattered free ones.
        for (cChara *&c : field.m_vCellUnit) c = blocker;
        for (int k = 0; k < 6; ++k) field.m_vCellUnit.At(field.GetCellIndex(int(rng() % 64), int(rng() % 64))) = nullptr;
        const int x = int(rng() % 64), y = int(rng() % 64);
        field.m_vCellUnit.At(field.GetCellIndex(x, y)) = blocker;
        RecursiveFreeCell ref{field, std::vector<int>(size_t(field.CellCount()), 0)};
        ref.Visit(x, y, kPathBudget);
        cChara *u = Unit(kWalker, 1, -1, -1);
        ASSERT_EQ(field.PutUnit(u, x, y, 0), 1);
        EXPECT_EQ(UnitX(*u), ref.bx);
        EXPECT_EQ(UnitY(*u), ref.by);
    }
}
