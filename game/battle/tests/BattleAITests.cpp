// The battle AI and the usability tests.
//  - A list of only quick entries: a quick action once per turn, then the
//    normal attack; a new turn allows the quick action again.
//  - The weighted draw at the slot boundaries (values 10 and 30, scripted);
//    level 2 beats any number of level-1 candidates.
//  - Exhausted uses: a normal attack in manual battle, no action in
//    automatic battle, where a usable set skill is the action.
//  - Weapons and armour in the list are never chosen.
//  - Conditions: "相手" HP at most 50 %, a maximum of 0, every
//    value kind once; CompareValue as a table.
#include <climits>

#include "game/battle/BattleAI.h"
#include "game/battle/CompareValue.h"
#include "game/battle/tests/BattleFixture.h"

namespace {

class BattleAITest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        AddSkill(0);  // skill 1: the normal attack
        Pair(m_e, {}, {});
        m_e.m_Right.m_bEnemy = 1;
    }
    // An AI entry of the right character using skill s in slot entry.
    cBattleAI &Entry(int command, int skill, int entry, int level = 1, int value = 10)
    {
        cBattleAI ai;
        ai.m_nAction = command;
        ai.m_nSkillList = 0;
        ai.m_nSkill = skill;
        ai.m_nReserved = entry;
        ai.m_nPriorityLevel = level;
        ai.m_nPriorityValue = value;
        if (skill != 0) Hold(m_e.m_Right, entry, skill);
        m_e.m_Right.m_vBattleAI.push_back(ai);
        return m_e.m_Right.m_vBattleAI.back();
    }
    static void Hold(cBattleChara &c, int entry, int skill)
    {
        c.m_vAcqSkill[0][static_cast<size_t>(entry)].m_nList = 0;
        c.m_vAcqSkill[0][static_cast<size_t>(entry)].m_nSkill = skill;
    }
    void Run() { m_e.RunBattleAI(&m_e.m_Right, &m_e.m_Left); }
    cBattleEngine m_e;
};

}  // namespace

TEST_F(BattleAITest, QuickOnlyListQuickOncePerTurnThenAttack)
{
    const int quick = AddSkill(5);
    Skill(quick).m_bBattleQuick = 1;
    Entry(cBattleAI::kActQuick, quick, 0);
    PinnedRandom pin({0});
    Run();
    EXPECT_EQ(kActQuick, m_e.m_nActKind);
    EXPECT_EQ(1, m_e.m_bQuick);
    EXPECT_EQ(quick, m_e.m_nSkill);
    EXPECT_EQ(&m_e.m_Right.m_vAcqSkill[0][0], m_e.m_lpAcqSkill);
    EXPECT_EQ(1, m_e.m_Right.m_bQuickUsed);
    Run();
    EXPECT_EQ(kActNormal, m_e.m_nActKind);
    EXPECT_EQ(0, m_e.m_nSkill);
    EXPECT_EQ(nullptr, m_e.m_lpAcqSkill);
    EXPECT_EQ(1, PinnedRandom::Count());
    m_e.ResetActionState(&m_e.m_Right);
    Run();
    EXPECT_EQ(kActQuick, m_e.m_nActKind);
}

TEST_F(BattleAITest, WeightedDrawAndLevels)
{
    const int a = AddSkill(0), b = AddSkill(1);
    Entry(cBattleAI::kActSkill, a, 0, 1, 10);
    Entry(cBattleAI::kActSkill, b, 1, 1, 30);
    struct Case {
        int draw, skill;
    } cases[] = {{0, a}, {9, a}, {10, b}, {39, b}, {40, a}, {79, b}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.draw);
        PinnedRandom pin({c.draw});
        Run();
        EXPECT_EQ(kActSkill, m_e.m_nActKind);
        EXPECT_EQ(c.skill, m_e.m_nSkill);
        EXPECT_EQ(1, PinnedRandom::Count());  // the empty quick pass draws nothing
        m_e.m_Right.m_bQuickUsed = 0;
    }
    // One level-2 candidate of value 1 against level-1 ones of 100.
    const int top = AddSkill(0);
    Entry(cBattleAI::kActAttack, 0, 2, 1, 100);
    Entry(cBattleAI::kActSkill, top, 3, 2, 1);
    for (int draw : {0, 5, 99}) {
        PinnedRandom pin({draw});
        Run();
        EXPECT_EQ(top, m_e.m_nSkill);
    }
}

TEST_F(BattleAITest, ExhaustedUsesAndAutomaticBattle)
{
    const int limited = AddSkill(0);
    Skill(limited).m_nCostType = kCostUses;
    Skill(limited).m_nUseLimit = 5;
    Entry(cBattleAI::kActSkill, limited, 0);
    PinnedRandom pin({0});
    Run();
    EXPECT_EQ(kActNormal, m_e.m_nActKind);  // no uses left: the normal attack
    EXPECT_EQ(0, PinnedRandom::Count());
    m_e.m_Right.m_vAcqSkill[0][0].m_nUsesLeft = 1;
    Run();
    EXPECT_EQ(kActSkill, m_e.m_nActKind);

    // Automatic battle: the set skill while it can be used, else nothing.
    g_System.m_nBattleMode = kBattleModeAuto;
    m_e.m_Right.m_vAcqSkill[0][0].m_bEquipped = 1;
    Run();
    EXPECT_EQ(kActSkill, m_e.m_nActKind);
    EXPECT_EQ(limited, m_e.m_nSkill);
    EXPECT_EQ(&m_e.m_Right.m_vAcqSkill[0][0], m_e.m_lpAcqSkill);
    m_e.m_Right.m_vAcqSkill[0][0].m_nUsesLeft = 0;
    Run();
    EXPECT_EQ(kActNone, m_e.m_nActKind);
    EXPECT_EQ(0, m_e.m_nSkill);
    // Command 0 is never a candidate in automatic battle.
    EXPECT_EQ(0, m_e.ChooseBattleAction(&m_e.m_Right, &m_e.m_Left, 0));
}

TEST_F(BattleAITest, WeaponsAndArmourAreNeverChosen)
{
    const int weapon = AddSkill(kSkillKindPhysicalWeapon);
    const int armour = AddSkill(kSkillKindArmour);
    Entry(cBattleAI::kActSkill, weapon, 0);
    Entry(cBattleAI::kActQuick, armour, 1);
    Skill(armour).m_bBattleQuick = 1;
    PinnedRandom pin({0});
    Run();
    EXPECT_EQ(kActNormal, m_e.m_nActKind);
    EXPECT_EQ(0, PinnedRandom::Count());
}

TEST_F(BattleAITest, Conditions)
{
    auto cond = [](int subject, int kind, int value, int compare, int percent) {
        cBattleAICond c;
        c.m_nSubject = subject;
        c.m_nParam = kind;
        c.m_nValue = value;
        c.m_nCompare = compare;
        c.m_bPercent = percent;
        return VECTOR_CLASS<cBattleAICond>(1, c);
    };
    cBattleChara &self = m_e.m_Right, &other = m_e.m_Left;
    other.m_Param[kParamHP].m_nValue = 60;
    // "相手" の HP が 50 以下 (%): 30 of 60 holds, 31 (51.7 %) does not.
    other.m_Param[kParamHP].m_nCurrent = 30;
    EXPECT_EQ(1, m_e.CheckBattleAICond(&self, cond(1, 0, 50, 3, 1), &other));
    other.m_Param[kParamHP].m_nCurrent = 31;
    EXPECT_EQ(0, m_e.CheckBattleAICond(&self, cond(1, 0, 50, 3, 1), &other));
    // A maximum of 0 compares 0.
    self.m_Param[kParamSP].m_nValue = 0;
    self.m_Param[kParamSP].m_nCurrent = 0;
    EXPECT_EQ(1, m_e.CheckBattleAICond(&self, cond(0, 1, 0, 0, 1), &other));
    m_e.m_nClock = 5;
    m_e.m_nClockEnd = 0;
    EXPECT_EQ(1, m_e.CheckBattleAICond(&self, cond(0, 13, 0, 0, 1), &other));

    cFriend unit;
    unit.m_nLevel = 7;
    self.m_lpChara = &unit;
    self.m_nTurn = 3;
    self.m_vActTime = {cActTimeInfo(2, 1), cActTimeInfo(6, 0), cActTimeInfo(9, 0)};
    m_e.m_nClock = 6;
    m_e.m_nClockEnd = 24;
    m_e.m_nLand = 2;
    struct Case {
        int subject, kind, value, compare, percent, holds;
    } cases[] = {
        {0, 6, 10, 0, 0, 1},   // 技能 == 10
        {0, 9, 1, 0, 0, 1},    // class 1
        {0, 10, 7, 0, 0, 1},   // level 7
        {0, 11, 3, 2, 0, 1},   // turn >= 3
        {0, 12, 2, 0, 0, 1},   // two actions pending
        {0, 13, 6, 0, 0, 1},   // clock 6
        {0, 13, 25, 0, 1, 1},  // 6 x 100 / 24 = 25 %
        {0, 14, 3, 0, 0, 1},   // terrain 2 + 1
        {2, 0, 999, 0, 0, 1},  // another subject: skipped
        {2, 14, 3, 1, 0, 0},   // ... but not for the clock and terrain
        {0, 15, 0, 0, 0, 1},   // no such value kind: skipped
        {0, 11, 2, 7, 0, 1},   // 3 not a multiple of 2
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "subject " << c.subject << " kind " << c.kind);
        EXPECT_EQ(c.holds, m_e.CheckBattleAICond(&self, cond(c.subject, c.kind, c.value, c.compare, c.percent), &other));
    }
    // The first failing condition decides; an empty list holds.
    VECTOR_CLASS<cBattleAICond> two = cond(0, 9, 1, 0, 0);
    two.push_back(cond(0, 9, 2, 0, 0)[0]);
    EXPECT_EQ(0, m_e.CheckBattleAICond(&self, two, &other));
    EXPECT_EQ(1, m_e.CheckBattleAICond(&self, {}, &other));
}

TEST_F(BattleAITest, CompareValueTable)
{
    struct Case {
        int a, b, op, result;
    } cases[] = {
        {3, 3, 0, 1}, {3, 4, 0, 0}, {3, 4, 1, 1}, {4, 4, 2, 1}, {3, 4, 2, 0}, {4, 4, 3, 1}, {5, 4, 3, 0},
        {5, 4, 4, 1}, {4, 4, 4, 0}, {3, 4, 5, 1}, {4, 4, 5, 0}, {-6, 3, 6, 1}, {7, 3, 6, 0}, {7, 0, 6, 1},
        {7, 3, 7, 1}, {6, 3, 7, 0}, {7, 0, 7, 0}, {INT_MIN, 2, 6, 1}, {INT_MIN, -1, 7, 0}, {1, 1, 8, 0},
        {1, 1, -1, 0},
    };
    for (const Case &c : cases) EXPECT_EQ(c.result, CompareValue(c.a, c.b, c.op)) << c.a << " " << c.b << " op " << c.op;
}

TEST_F(BattleAITest, UsabilityTests)
{
    const int s = AddSkill(0);
    Skill(s).m_nSpCost = 12;
    cAcqSkill entry;
    entry.m_nList = 0;
    entry.m_nSkill = s;
    EXPECT_EQ(0, CanUseSkill(&m_e.m_Right, entry, 0));  // SP 10 < 12
    m_e.m_Right.m_Param[kParamSP].m_nCurrent = 12;
    EXPECT_EQ(1, CanUseSkill(&m_e.m_Right, entry, 0));
    EXPECT_EQ(0, CanUseSkill(&m_e.m_Right, entry, 1));  // not a quick skill
    Skill(s).m_bBattleQuick = 1;
    EXPECT_EQ(1, CanUseSkill(&m_e.m_Right, entry, 1));
    EXPECT_EQ(1, IsQuickSkill(2, 0, s));
    EXPECT_EQ(1, IsQuickSkill(1, 0, s));
    EXPECT_EQ(0, IsQuickSkill(0, 0, s));
    entry.m_nSkill = 0;
    EXPECT_EQ(0, CanUseSkill(&m_e.m_Right, entry, 0));

    cHasSkill stock;
    stock.m_nList = 0;
    stock.m_nSkill = s;
    stock.m_nNum = 1;
    EXPECT_EQ(0, IsStockUsable(&m_e.m_Right, stock));  // not usable from the stock
    Skill(s).m_bBattleStock = 1;
    g_vecSkillList[0].m_bStockUseAsLearn = 1;
    EXPECT_EQ(0, IsStockUsable(&m_e.m_Right, stock));  // no unit to meet the conditions
    cFriend unit = MakeAlly();
    Skill(s).m_nNeedSense = 0;
    m_e.m_Right.m_lpChara = &unit;
    EXPECT_EQ(1, IsStockUsable(&m_e.m_Right, stock));
    stock.m_nNum = 0;
    EXPECT_EQ(0, IsStockUsable(&m_e.m_Right, stock));
}
