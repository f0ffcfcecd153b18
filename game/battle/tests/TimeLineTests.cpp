// The action time line and the battle clock.
//  - GetSpeedRatio: each special case (an opponent or an own weight of 0,
//    both 0), equal agility, an ordinary ratio, the defender's swapped weights.
//  - MakeActTimeLine, time mode: equal agility with and without the
//    defender waiting; initial values of 1000 and 2500 (actions at tick 0, a
//    defender action moved past the attacker's and one dropped past the
//    length); the terrain's battle-time percentage.
//  - Simple mode: "交互" and "連続" 3 against 2, an attacker with no action,
//    a step of 0, the upper bound, and a plan made only once.
//  - Clock: the attacker wins a tie and holds the defender for one step; the
//    defender's gauge waits for the attacker's real first action; TimeShift
//    back one action, off the start, past the end, without an action;
//    ExecTime refused in simple mode, and a quick against a normal use.
#include "game/battle/ActTimeLine.h"
#include "game/battle/tests/BattleFixture.h"

namespace {

using TickList = std::vector<int>;

class TimeLineTest : public BattleFixture {};

}  // namespace

TEST_F(TimeLineTest, SpeedRatio)
{
    struct Case {
        int agility, opponent, base, wAttacker, wDefender, attacker, ratio;
    } cases[] = {
        {10, 10, 10, 100, 100, 1, 100},  // equal
        {30, 10, 10, 100, 100, 1, 133},  // 40 / 60 x 200
        {10, 10, 10, 100, 0, 1, 200},    // the opponent's weight is 0
        {10, 10, 10, 0, 100, 1, 0},      // the own weight is 0
        {10, 10, 10, 0, 0, 1, 100},      // both 0
        {0, 0, 0, 100, 100, 1, 100},     // no agility at all
        {30, 10, 10, 50, 100, 0, 160},   // defender: own weight 100, opponent 50
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.agility << " vs " << c.opponent << " attacker " << c.attacker);
        g_System.m_nAgiBase = c.base;
        g_System.m_nAgiPercent[0] = c.wAttacker;
        g_System.m_nAgiPercent[1] = c.wDefender;
        cBattleChara ch;
        MakeChara(ch, 0, {10, 10, 10, 10, 10, 10, 10, 10, c.agility});
        ch.m_bAttacker = c.attacker;
        EXPECT_EQ(c.ratio, ch.GetSpeedRatio(c.opponent));
    }
}

TEST_F(TimeLineTest, TimeModePlans)
{
    struct Case {
        const char *name;
        int initA, initD, waits, battleTime;
        TickList attacker, defender;
        int length;
    } cases[] = {
        // Ratio 100 each: ten ticks per action. The waiting defender starts
        // after the attacker's first planned tick (4).
        {"equal, defender waits", 600, 500, 1, 27, {4, 14, 24}, {9, 19}, 27},
        {"equal, no waiting", 600, 500, 0, 27, {4, 14, 24}, {5, 15, 25}, 27},
        {"initial 1000", 1000, 500, 1, 27, {0, 10, 20}, {5, 15, 25}, 27},
        // 2500: two actions at tick 0. The defender's actions at 5, 15, 25
        // fall on the attacker's and are moved one tick later.
        {"initial 2500", 2500, 500, 1, 27, {0, 0, 5, 15, 25}, {6, 16, 26}, 27},
        // Length 6: the defender's action moved to 6 is past the end.
        {"moved past the end", 2500, 500, 1, 6, {0, 0, 5}, {}, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_System.m_nInitAction[0] = c.initA;
        g_System.m_bDefenderWaits = c.waits;
        g_System.m_nBattleTime = c.battleTime;
        cBattleEngine e;
        Pair(e, {}, {});
        e.m_Left.m_nActValue = c.initA;
        e.m_Right.m_nActValue = c.initD;
        int length = -1;
        MakeActTimeLine(&e.m_Left, &e.m_Right, 0, &length, 0, 0);
        EXPECT_EQ(c.attacker, Ticks(e.m_Left));
        EXPECT_EQ(c.defender, Ticks(e.m_Right));
        EXPECT_EQ(c.length, length);
        // The gauges themselves are not changed.
        EXPECT_EQ(c.initA, e.m_Left.m_nActValue);
        EXPECT_EQ(c.initD, e.m_Right.m_nActValue);
    }
}

TEST_F(TimeLineTest, TerrainScalesTheBattleTime)
{
    g_vecLand[1].m_nSpecialEffect = kLandSpecialBattleTime;
    g_vecLand[1].m_nSpecialValue = 50;
    cBattleEngine e;
    Pair(e, {}, {});
    e.m_Left.m_nActValue = 600;
    e.m_Right.m_nActValue = 500;
    int length = 0;
    MakeActTimeLine(&e.m_Left, &e.m_Right, 0, &length, 1, 0);
    EXPECT_EQ(14, length);  // 27 x 50 % = 13.5, halves away from zero
    EXPECT_EQ(TickList({4}), Ticks(e.m_Left));
    EXPECT_EQ(TickList({9}), Ticks(e.m_Right));
}

TEST_F(TimeLineTest, SimpleModePlans)
{
    struct Case {
        const char *name;
        int order, baseA, baseD, stepA, maxA, agiA, agiD;
        TickList attacker, defender;
        int length;
    } cases[] = {
        // Agility 30 against 10 with a step of 10: 1 + 2 = 3 against 2.
        {"交互 3 : 2", 0, 1, 2, 10, 99, 30, 10, {1, 3, 5}, {2, 4}, 6},
        {"連続 3 : 2", 1, 1, 2, 10, 99, 30, 10, {1, 2, 3}, {4, 5}, 6},
        {"連続, attacker none", 1, 0, 2, 10, 99, 10, 10, {}, {1, 2}, 3},
        {"交互, attacker none", 0, 0, 2, 10, 99, 10, 10, {}, {1, 2}, 3},
        {"step 0: no extra", 0, 1, 1, 0, 99, 30, 10, {1}, {2}, 3},
        {"upper bound", 1, 1, 1, 1, 4, 30, 10, {1, 2, 3, 4}, {5}, 6},
    };
    g_System.m_nTurnMode = kTurnModeSimple;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_System.m_nOrderType = c.order;
        g_System.m_nBaseActions[0] = c.baseA;
        g_System.m_nBaseActions[1] = c.baseD;
        g_System.m_nAgiStep[0] = c.stepA;
        g_System.m_nMaxActions[0] = c.maxA;
        cBattleEngine e;
        Pair(e, {10, 10, 10, 10, 10, 10, 10, 10, c.agiA}, {10, 10, 10, 10, 10, 10, 10, 10, c.agiD});
        int length = 0;
        MakeActTimeLine(&e.m_Left, &e.m_Right, 0, &length, 0, 0);
        EXPECT_EQ(c.attacker, Ticks(e.m_Left));
        EXPECT_EQ(c.defender, Ticks(e.m_Right));
        EXPECT_EQ(c.length, length);
        // Made once per battle: a later start changes nothing.
        int later = -1;
        e.m_Left.m_nActValue = 5000;
        MakeActTimeLine(&e.m_Left, &e.m_Right, 1, &later, 0, 0);
        EXPECT_EQ(-1, later);
        EXPECT_EQ(c.attacker, Ticks(e.m_Left));
    }
}

namespace {

// The engine of a time-mode battle as the scene's enter leaves it: initial
// values 600 and 500, agility equal (ratio 100), length 27.
void Start(cBattleEngine &e)
{
    e.m_Left.m_nActValue = g_System.m_nInitAction[0];
    e.m_Right.m_nActValue = g_System.m_nInitAction[1];
    e.m_nClock = 0;
    e.RebuildTimeLine(0);
}

// Advances until someone acts; returns the result, the clock shows the tick.
int NextActor(cBattleEngine &e)
{
    for (int i = 0; i < 200; ++i) {
        const int r = e.AdvanceClock();
        if (g_System.m_nTurnMode == kTurnModeTime) e.RebuildTimeLine(0);
        if (r != kClockNobody) return r;
    }
    return -1;
}

}  // namespace

TEST_F(TimeLineTest, AttackerWinsTiesAndHoldsTheDefenderOneStep)
{
    cBattleEngine e;
    Pair(e, {}, {});
    e.m_nClockEnd = 10;
    e.m_Left.m_nActValue = 1000;
    e.m_Right.m_nActValue = 1000;
    EXPECT_EQ(kClockLeft, e.AdvanceClock());
    EXPECT_EQ(0, e.m_nClock);
    EXPECT_EQ(1, e.m_bLeftActs);
    EXPECT_EQ(1, cBattleEngine::s_bAttackerJustActed);
    // The defender's full gauge waits one clock step.
    EXPECT_EQ(kClockRight, e.AdvanceClock());
    EXPECT_EQ(1, e.m_nClock);
    EXPECT_EQ(0, e.m_bLeftActs);
    EXPECT_EQ(0, e.m_Right.m_nActValue);

    // The right character as attacker: it acts first too, and the answer
    // names its side.
    cBattleEngine m;
    Pair(m, {}, {});
    m.m_lpAttacker = &m.m_Right;
    m.m_lpDefender = &m.m_Left;
    m.m_nClockEnd = 10;
    m.m_Left.m_nActValue = m.m_Right.m_nActValue = 1000;
    EXPECT_EQ(kClockRight, m.GetActor());
    EXPECT_EQ(kClockNobody, m.GetActor());
    EXPECT_EQ(kClockLeft, m.GetActor());
}

TEST_F(TimeLineTest, DefenderGaugeWaitsForTheAttackersRealAction)
{
    cBattleEngine e;
    Pair(e, {}, {});
    Start(e);
    EXPECT_EQ(TickList({9, 19}), Ticks(e.m_Right));  // the plan: after tick 4
    for (int tick = 1; tick <= 3; ++tick) {
        EXPECT_EQ(kClockNobody, e.AdvanceClock());
        EXPECT_EQ(500, e.m_Right.m_nActValue) << tick;
    }
    EXPECT_EQ(kClockLeft, e.AdvanceClock());
    EXPECT_EQ(4, e.m_nClock);
    EXPECT_EQ(1, e.m_Left.m_bHasActed);
    EXPECT_EQ(1, e.m_Left.m_vActTime[0].m_bUsed);
    EXPECT_EQ(500, e.m_Right.m_nActValue);
    EXPECT_EQ(kClockNobody, e.AdvanceClock());
    EXPECT_EQ(5, e.m_nClock);
    EXPECT_EQ(600, e.m_Right.m_nActValue);
    EXPECT_EQ(kClockRight, NextActor(e));
    EXPECT_EQ(9, e.m_nClock);
}

TEST_F(TimeLineTest, TimeShift)
{
    struct Case {
        const char *name;
        int steps, clock;
        TickList user, other;
    } cases[] = {
        // The user's second action was at 14: back one action to 4, and the
        // actions from 4 on can be taken again.
        {"back one", -1, 4, {24}, {}},
        {"off the start", -5, 0, {24}, {}},
        {"none", 0, 14, {4, 24}, {9}},
        {"past the end", 5, 27, {4, 14, 24}, {9}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cBattleEngine e;
        Pair(e, {}, {});
        Start(e);
        ASSERT_EQ(kClockLeft, NextActor(e));
        ASSERT_EQ(kClockRight, NextActor(e));
        ASSERT_EQ(kClockLeft, NextActor(e));
        ASSERT_EQ(14, e.m_nClock);
        e.TimeShift(c.steps, &e.m_Left);
        EXPECT_EQ(c.clock, e.m_nClock);
        std::vector<int> used;
        for (const cActTimeInfo &a : e.m_Left.m_vActTime)
            if (a.m_bUsed) used.push_back(a.m_nTick);
        std::vector<int> otherUsed;
        for (const cActTimeInfo &a : e.m_Right.m_vActTime)
            if (a.m_bUsed) otherUsed.push_back(a.m_nTick);
        // Left pending: 24 throughout; its used entries are those before the clock.
        std::vector<int> pending;
        for (const cActTimeInfo &a : e.m_Left.m_vActTime)
            if (!a.m_bUsed) pending.push_back(a.m_nTick);
        EXPECT_EQ(c.user, [&] {
            std::vector<int> all = used;
            all.insert(all.end(), pending.begin(), pending.end());
            return all;
        }());
        EXPECT_EQ(c.other, otherUsed);
        if (c.clock == 27) {
            EXPECT_EQ(kClockOver, e.AdvanceClock());
        }
    }

    // Without an action of the user at the clock: nothing happens.
    cBattleEngine e;
    Pair(e, {}, {});
    Start(e);
    e.m_nClock = 3;
    e.TimeShift(-1, &e.m_Left);
    EXPECT_EQ(3, e.m_nClock);
    EXPECT_EQ(TickList({4, 14, 24}), Ticks(e.m_Left));
}

TEST_F(TimeLineTest, ExecTime)
{
    const int time = AddSkill(4);
    Skill(time).m_nTarget = 2;
    Skill(time).m_nEffectValue = 0;
    struct Case {
        int quick;
        TickList plan;
        int gauge;
    } cases[] = {
        {0, {4, 14, 24}, 1000},  // handed back: the action at 4 is planned again
        {1, {14, 24}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.quick);
        cBattleEngine e;
        Pair(e, {}, {});
        Start(e);
        ASSERT_EQ(kClockLeft, NextActor(e));
        e.m_bQuick = c.quick;
        e.m_Left.m_bQuickUsed = 1;
        e.m_Calc.m_nHitRate = 100;
        PinnedRandom pin({0});
        EXPECT_EQ(1, e.ExecTime(&e.m_Left, Skill(time), nullptr));
        EXPECT_EQ(1, PinnedRandom::Count());
        EXPECT_EQ(4, e.m_nClock);
        EXPECT_EQ(c.plan, Ticks(e.m_Left));
        EXPECT_EQ(c.gauge, e.m_Left.m_nActValue);
        EXPECT_EQ(0, e.m_Left.m_bQuickUsed);
    }

    // Simple mode: refused without a draw.
    g_System.m_nTurnMode = kTurnModeSimple;
    cBattleEngine e;
    Pair(e, {}, {});
    Start(e);
    ASSERT_EQ(kClockLeft, NextActor(e));
    const int clock = e.m_nClock;
    e.m_Calc.m_nHitRate = 100;
    PinnedRandom pin({0});
    EXPECT_EQ(0, e.ExecTime(&e.m_Left, Skill(time), nullptr));
    EXPECT_EQ(0, PinnedRandom::Count());
    EXPECT_EQ(clock, e.m_nClock);
}
