// Kinds 10, 11, 12 and 16 run in pages on the event thread, and kinds 11
// and 16 through the initial event's executors:
// - kind 11 over the seven operations with the terms "BEFORE", "CHANGE",
//   "AFTER" (÷ 0 leaves "CHANGE" "0", a product past the bounds saturates,
//   a party variable's maximum holds); a number the party lacks changes
//   nothing (box only in a test play); kind 10 leaves the terms alone;
// - kind 12: every area at the map's borders, "一部" against "全て", a group
//   cell outside the map, a group the stage lacks;
// - kind 16: the HP floor with its terms, percent of the maximum, reversed
//   random bounds with a scripted rand, two subjects, a unit operand with two
//   subjects refused (one box), the SP drop re-checking the set skill, no
//   subjects, a variable with a unit operand, percent of a variable.
#include "data/Database.h"
#include "data/Friend.h"
#include "data/PartyVal.h"
#include "game/map/EventCommon.h"
#include "game/map/tests/events/EventFixture.h"

namespace {

using eventtest::Boxes;
using eventtest::EventSceneTest;

constexpr int kTurnStart = 0;
constexpr int kVar = 7;
constexpr int kBoundVar = 8;  // party variable 1: 0 .. 5

class EventVariableTest : public EventSceneTest {
protected:
    void SetUp() override
    {
        EventSceneTest::SetUp();
        m_ptVals = g_Database.m_vPtVal;
        g_Database.m_vPtVal.assign(2, cPtVal());
        g_Database.m_vPtVal[1].m_nVar = kBoundVar;
        g_Database.m_vPtVal[1].m_nMin = 0;
        g_Database.m_vPtVal[1].m_nMax = 5;
    }
    void TearDown() override
    {
        g_Database.m_vPtVal = m_ptVals;
        SetEventRandom(nullptr);
        EventSceneTest::TearDown();
    }
    // Runs one page of the actions on an event at (x, y).
    void Run(std::initializer_list<cEventAct> acts, int x = 4, int y = 4)
    {
        g_Stage.m_vecEvent.clear();
        AddEvent(x, y, {Page(kTurnStart, acts)});
        map->FireTrigger(nullptr, kTurnStart);
    }
    static std::string Term(int n) { return g_Party.m_vTerm[size_t(n)]; }
    static void SetTerms(const char *text)
    {
        for (int n = 0; n < 4; ++n) g_Party.m_vTerm[size_t(n)] = text;
    }
    VECTOR_CLASS<cPtVal> m_ptVals;
};

TEST_F(EventVariableTest, CommonVariableOperations)
{
    struct Case {
        const char *what;
        int var, start, op, operand;
        int after;
        const char *change;
    };
    const Case cases[] = {
        {"set", kVar, 12, 0, -40, -40, "-52"},
        {"add", kVar, 12, 1, 30, 42, "30"},
        {"subtract", kVar, 12, 2, 30, -18, "-30"},
        {"multiply", kVar, 12, 3, -3, -36, "-48"},
        {"divide", kVar, 12, 4, 5, 2, "-10"},
        {"divide by 0", kVar, 12, 4, 0, 12, "0"},
        {"remainder", kVar, -12, 5, 5, -2, "10"},
        {"remainder by 0", kVar, 12, 5, 0, 12, "0"},
        {"percent", kVar, 200, 6, 15, 30, "-170"},
        {"product past the top", kVar, 600000, 3, 2, 999999, "399999"},
        {"product past the bottom", kVar, 600000, 3, -2, -999999, "-1599999"},
        {"a wrapping product saturates", kVar, 999999, 3, 2147483647, 999999, "0"},
        {"an unknown operation only clamps", kVar, 5, 9, 100, 5, "0"},
        {"a party variable's maximum", kBoundVar, 2, 1, 10, 5, "3"},
    };
    for (const Case &c : cases) {
        SetTerms("old");
        g_Party.m_vGVal[size_t(c.var)] = c.start;
        Run({Act(11, {c.var, c.op, c.operand})});
        EXPECT_EQ(g_Party.m_vGVal[size_t(c.var)], c.after) << c.what;
        EXPECT_EQ(Term(kTermBefore), std::to_string(c.start)) << c.what;
        EXPECT_EQ(Term(kTermChange), c.change) << c.what;
        EXPECT_EQ(Term(kTermInc), "old") << c.what;
        EXPECT_EQ(Term(kTermAfter), std::to_string(c.after)) << c.what;
    }
    EXPECT_EQ(Boxes().load(), 0);
}

TEST_F(EventVariableTest, CommonVariableOutsideThePartyChangesNothing)
{
    SetTerms("old");
    for (int testPlay : {0, 1}) {
        g_bTestPlay = testPlay;
        Run({Act(11, {1000, 0, 5}), Act(11, {-1, 0, 5})});
        EXPECT_EQ(Term(kTermBefore), "old");
        EXPECT_EQ(Boxes().load(), testPlay ? 2 : 0);
    }
    // The initial event's executor is the same.
    cEvent start;
    start.m_vecPage.assign(1, Page(kTurnStart, {Act(11, {kVar, 1, 4}), Act(11, {5000, 1, 4})}));
    g_Party.m_vGVal[kVar] = 1;
    EXPECT_EQ(RunInitialEvent(start), 2);
    EXPECT_EQ(g_Party.m_vGVal[kVar], 5);
    EXPECT_EQ(Term(kTermAfter), "5");
}

TEST_F(EventVariableTest, EventVariableLeavesTheTerms)
{
    SetTerms("old");
    Run({Act(10, {1, 25}), Act(10, {3, 100000})});
    EXPECT_EQ(EventAt(0).m_nVarValue, 999999);
    EXPECT_EQ(Term(kTermBefore), "old");
    EXPECT_EQ(Term(kTermChange), "old");
    EXPECT_EQ(Term(kTermAfter), "old");
    Run({Act(10, {4, 0})});
    EXPECT_EQ(EventAt(0).m_nVarValue, 0) << "a new stage event starts at 0; ÷ 0 keeps it";
}

TEST_F(EventVariableTest, MapChipAreas)
{
    // Group 2 lists a cell inside and one far outside the 12 x 10 map.
    g_Stage.m_vecGroupPos.push_back(cGroupPos());
    g_Stage.m_vecGroupPos[2].m_vecPos.assign({POINT{1, 1}, POINT{30, -4}});
    struct Case {
        const char *what;
        int x, y;  // the event
        std::vector<int> ints;
        std::vector<POINT> changed;  // cells that take 3; -1 x = every cell
        int boxes;                   // in a test play
    };
    const Case cases[] = {
        {"whole map, 全て", 4, 4, {0, 0, 0, 3, 1}, {{-1, 0}}, 0},
        {"whole map, 一部 of 5", 4, 4, {0, 1, 5, 3, 1}, {{2, 2}, {11, 9}}, 0},
        {"this event", 4, 4, {1, 0, 0, 3, 1}, {{4, 4}}, 0},
        {"this event, 一部 that differs", 4, 4, {1, 1, 5, 3, 1}, {}, 0},
        {"above", 4, 4, {2, 0, 0, 3, 1}, {{4, 3}}, 0},
        {"above row 0", 4, 0, {2, 0, 0, 3, 1}, {}, 0},
        {"below", 4, 4, {3, 0, 0, 3, 1}, {{4, 5}}, 0},
        {"below the last row", 4, 9, {3, 0, 0, 3, 1}, {}, 0},
        {"left", 4, 4, {4, 0, 0, 3, 1}, {{3, 4}}, 0},
        {"left of column 0", 0, 4, {4, 0, 0, 3, 1}, {}, 0},
        {"right", 4, 4, {5, 0, 0, 3, 1}, {{5, 4}}, 0},
        {"right of the last column", 11, 4, {5, 0, 0, 3, 1}, {}, 0},
        {"group 1", 4, 4, {6, 0, 0, 3, 1}, {{8, 6}, {9, 6}}, 0},
        {"group 2, a cell outside: the nearest border", 4, 4, {6, 0, 0, 3, 2}, {{1, 1}, {11, 0}}, 0},
        {"group 2, 一部 of 5", 4, 4, {6, 1, 5, 3, 2}, {}, 0},
        {"a group the stage lacks", 4, 4, {6, 0, 0, 3, 7}, {}, 1},
        {"an unknown area", 4, 4, {9, 0, 0, 3, 1}, {}, 0},
    };
    g_bTestPlay = 1;
    for (const Case &c : cases) {
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) *g_Stage.Cell(x, y) = 0;
        *g_Stage.Cell(2, 2) = 5;
        *g_Stage.Cell(11, 9) = 5;
        Boxes() = 0;
        Run({Act(12, c.ints)}, c.x, c.y);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                bool listed = !c.changed.empty() && c.changed[0].x == -1;
                for (const POINT &p : c.changed) listed = listed || (p.x == x && p.y == y);
                const int before = (x == 2 && y == 2) || (x == 11 && y == 9) ? 5 : 0;
                EXPECT_EQ(*g_Stage.Cell(x, y), listed ? 3 : before) << c.what << " at " << x << "," << y;
            }
        EXPECT_EQ(Boxes().load(), c.boxes) << c.what;
    }
}

// A scripted rand: the values in turn.
std::vector<int> g_randScript;
size_t g_randNext = 0;
int ScriptedRand() { return g_randScript[g_randNext++ % g_randScript.size()]; }

class StatusTest : public EventVariableTest {
protected:
    cChara *Subject(const char *name, int hp, int maxHp, int sp, int maxSp)
    {
        cChara *u = Unit(0, int(m_n++), 0, name, 1);
        SetStatus(*u, hp, maxHp, sp, maxSp);
        return u;
    }
    static void SetStatus(cChara &u, int hp, int maxHp, int sp, int maxSp)
    {
        u.m_Param[kParamHP].m_nValue = maxHp;
        u.m_Param[kParamHP].m_nCurrent = hp;
        u.m_Param[kParamSP].m_nValue = maxSp;
        u.m_Param[kParamSP].m_nCurrent = sp;
    }
    // Kind 16: left, scope, common, unit, status, op, right, constant,
    // random a, b, right scope, right common, right unit, right status, %.
    static cEventAct Status(std::vector<int> ints) { return Act(16, ints); }
    void RunWith(std::initializer_list<cChara *> subjects, std::initializer_list<cEventAct> acts)
    {
        g_Stage.m_vecEvent.clear();
        AddEvent(4, 4, {Page(kTurnStart, acts)});
        // A page without a target condition keeps the list it finds.
        map->m_lstTriggerUnit.clear();
        for (cChara *u : subjects) map->m_lstTriggerUnit.push_back(u);
        map->FireTrigger(nullptr, kTurnStart);
    }
    static int Hp(const cChara *u) { return u->m_Param[kParamHP].m_nCurrent; }
    static int Sp(const cChara *u) { return u->m_Param[kParamSP].m_nCurrent; }
    size_t m_n = 0;
};

TEST_F(StatusTest, HpSpAndVariables)
{
    struct Case {
        const char *what;
        std::vector<int> ints;
        int hp, sp;  // of the subject afterwards (50 of 200, 20 of 30 before)
        int var;     // common variable 7 afterwards (200 before)
        const char *before, *change, *after;
    };
    const Case cases[] = {
        {"HP - 999999 stops at 1", {0, 0, 1, 0, 0, 2, 0, 999999}, 1, 20, 200, "50", "-49", "1"},
        {"HP + 50 % of the maximum", {0, 0, 1, 0, 0, 1, 0, 50, 0, 0, 0, 1, 0, 0, 1}, 150, 20, 200, "50", "100", "150"},
        {"HP = 999 stops at the maximum", {0, 0, 1, 0, 0, 0, 0, 999}, 200, 20, 200, "50", "150", "200"},
        {"SP - 25 stops at 0", {0, 0, 1, 0, 1, 2, 0, 25}, 50, 0, 200, "20", "-20", "0"},
        {"SP = the unit's HP, clamped", {0, 0, 1, 0, 1, 0, 2, 0, 0, 0, 0, 1, 0, 0}, 50, 30, 200, "20", "10", "30"},
        {"SP = common variable 7", {0, 0, 1, 0, 1, 0, 3, 0, 0, 0, 0, kVar}, 50, 30, 200, "20", "10", "30"},
        {"variable × constant", {1, 0, kVar, 0, 0, 3, 0, 3}, 50, 20, 600, "200", "400", "600"},
        {"variable + 10 %", {1, 0, kVar, 0, 0, 1, 0, 10, 0, 0, 0, 1, 0, 0, 1}, 50, 20, 220, "200", "20", "220"},
        {"variable = the unit's HP: no unit is handed over", {1, 0, kVar, 0, 0, 0, 2, 0}, 50, 20, 200, "old", "old",
         "old"},
        {"an unknown left side", {4, 0, kVar, 0, 0, 0, 0, 1}, 50, 20, 200, "old", "old", "old"},
        {"an unknown status", {0, 0, 1, 0, 3, 0, 0, 1}, 50, 20, 200, "old", "old", "old"},
    };
    for (const Case &c : cases) {
        g_Stage.m_vecEvent.clear();
        m_n = 0;
        cChara *u = Subject("A", 50, 200, 20, 30);
        g_Party.m_vGVal[kVar] = 200;
        SetTerms("old");
        RunWith({u}, {Status(c.ints)});
        EXPECT_EQ(Hp(u), c.hp) << c.what;
        EXPECT_EQ(Sp(u), c.sp) << c.what;
        EXPECT_EQ(g_Party.m_vGVal[kVar], c.var) << c.what;
        EXPECT_EQ(Term(kTermBefore), c.before) << c.what;
        EXPECT_EQ(Term(kTermChange), c.change) << c.what;
        EXPECT_EQ(Term(kTermInc), c.change) << c.what;
        EXPECT_EQ(Term(kTermAfter), c.after) << c.what;
    }
}

TEST_F(StatusTest, RandomBoundsInEitherOrder)
{
    SetEventRandom(&ScriptedRand);
    struct Case {
        int a, b, r, value;
    };
    const Case cases[] = {
        {10, 5, 0, 5}, {10, 5, 5, 10}, {10, 5, 6, 5}, {5, 10, 32767, 6}, {-3, -3, 123, -3}, {-999999, 999999, 32767, -967232},
    };
    for (const Case &c : cases) {
        g_randScript = {c.r};
        g_randNext = 0;
        Run({Act(16, {1, 0, kVar, 0, 0, 0, 1, 0, c.a, c.b})});
        EXPECT_EQ(g_Party.m_vGVal[kVar], c.value) << c.a << ".." << c.b << " rand " << c.r;
    }
    // The run time's own rand stays inside the bounds.
    SetEventRandom(nullptr);
    for (int i = 0; i < 20; ++i) {
        Run({Act(16, {1, 0, kVar, 0, 0, 0, 1, 0, 10, 5})});
        EXPECT_GE(g_Party.m_vGVal[kVar], 5);
        EXPECT_LE(g_Party.m_vGVal[kVar], 10);
    }
}

TEST_F(StatusTest, SeveralSubjects)
{
    cChara *a = Subject("A", 50, 200, 20, 30);
    cChara *b = Subject("B", 80, 100, 20, 30);
    SetTerms("old");
    RunWith({a, b}, {Status({0, 0, 1, 0, 0, 2, 0, 30})});
    EXPECT_EQ(Hp(a), 20);
    EXPECT_EQ(Hp(b), 50);
    EXPECT_EQ(Term(kTermBefore), "80") << "the terms describe the last subject";
    EXPECT_EQ(Term(kTermAfter), "50");

    // A unit's status on the right with two subjects: refused for both; in a
    // test play one box and the walk stops.
    for (int testPlay : {0, 1}) {
        g_bTestPlay = testPlay;
        Boxes() = 0;
        RunWith({a, b}, {Status({0, 0, 1, 0, 1, 0, 2, 0, 0, 0, 0, 1, 0, 0})});
        EXPECT_EQ(Sp(a), 20);
        EXPECT_EQ(Sp(b), 20);
        EXPECT_EQ(Boxes().load(), testPlay);
    }

    // No subjects: a unit on the left changes nothing, the terms stay.
    g_bTestPlay = 0;
    SetTerms("kept");
    RunWith({}, {Status({0, 0, 1, 0, 0, 2, 0, 30})});
    EXPECT_EQ(Hp(a), 20);
    EXPECT_EQ(Term(kTermBefore), "kept");
    EXPECT_EQ(Term(kTermAfter), "kept");
}

TEST_F(StatusTest, EventVariableAndDamagedNumbers)
{
    // The running event's variable on both sides: (0 + 7) x 7.
    g_Stage.m_vecEvent.clear();
    AddEvent(4, 4, {Page(kTurnStart, {Status({1, 1, 0, 0, 0, 1, 0, 7}), Status({1, 1, 0, 0, 0, 3, 3, 0, 0, 0, 1})})});
    map->FireTrigger(nullptr, kTurnStart);
    EXPECT_EQ(EventAt(0).m_nVarValue, 49);
    EXPECT_EQ(Term(kTermBefore), "7");
    EXPECT_EQ(Term(kTermAfter), "49");

    // A common-variable number the party lacks, on either side, changes
    // nothing; a test play says so once per action.
    g_Party.m_vGVal[kVar] = 3;
    for (int testPlay : {0, 1}) {
        g_bTestPlay = testPlay;
        Boxes() = 0;
        SetTerms("old");
        Run({Status({1, 0, 1000, 0, 0, 0, 0, 5}), Status({1, 0, kVar, 0, 0, 1, 3, 0, 0, 0, 0, -2})});
        EXPECT_EQ(g_Party.m_vGVal[kVar], 3);
        EXPECT_EQ(Term(kTermBefore), "old");
        EXPECT_EQ(Boxes().load(), testPlay ? 2 : 0);
    }
}

int g_checked = 0;
void CountCheck(cFriend &) { ++g_checked; }

TEST_F(StatusTest, SpDropChecksTheSetSkillAgain)
{
    UnitDatabaseRules saved = g_UnitDatabaseRules;
    g_UnitDatabaseRules.checkFriend = &CountCheck;
    cFriend ally;
    SetStatus(ally, 50, 200, 20, 30);
    g_checked = 0;
    struct Case {
        const char *what;
        std::vector<int> ints;
        int checks;
    };
    const Case cases[] = {
        {"SP = 0", {0, 0, 1, 0, 1, 0, 0, 0}, 1},
        {"SP + 5", {0, 0, 1, 0, 1, 1, 0, 5}, 0},
        {"HP - 10", {0, 0, 1, 0, 0, 2, 0, 10}, 0},
        {"SP - 0", {0, 0, 1, 0, 1, 2, 0, 0}, 0},
    };
    for (const Case &c : cases) {
        g_checked = 0;
        ally.m_Param[kParamSP].m_nCurrent = 20;
        RunWith({&ally}, {Status(c.ints)});
        EXPECT_EQ(g_checked, c.checks) << c.what;
    }
    g_UnitDatabaseRules = saved;
}

TEST_F(StatusTest, InitialEventRunsVariablesOnly)
{
    cEvent start;
    g_Party.m_vGVal[kVar] = 4;
    start.m_vecPage.assign(1, Page(kTurnStart, {
                                                   Act(16, {1, 0, kVar, 0, 0, 3, 0, 5}),   // × 5
                                                   Act(16, {1, 1, 0, 0, 0, 0, 0, 9}),      // the event variable: skipped
                                                   Act(16, {1, 0, kVar, 0, 0, 1, 3, 0, 0, 0, 1}),  // + event var
                                                   Act(16, {0, 0, 1, 0, 0, 0, 0, 9}),      // a unit: none
                                               }));
    SetTerms("old");
    EXPECT_EQ(RunInitialEvent(start), 4);
    EXPECT_EQ(g_Party.m_vGVal[kVar], 20);
    EXPECT_EQ(Term(kTermAfter), "20");
    EXPECT_EQ(Term(kTermInc), "16");
}

}  // namespace
