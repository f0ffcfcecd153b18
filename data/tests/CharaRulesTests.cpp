// Character rules, with pinned random draws where the rule draws.
//  - ScalePercent rounding half away from zero; AddClamp bounds
//  - one growth step: b >= 0, b = -50 (down 1, remainder 50), b = -100 (down 2, remainder 100)
//  - SetLevel above the limit: stops at the limit with 0 experience; without
//    random growth the values are the top values
//  - ComputeGameValues: limit 1 (one entry, nothing spread), limit 2 (flat:
//    a = b = 0), limit 3 with timing 0 (even shares)
//  - LearnLevelSkills removes a due entry even when nothing can take it
//  - LearnSkill: full slots put an ally's skill into the reserve, an enemy's nowhere
//  - ClearInvalidSlotSkill looks only at the first equipped entry
//  - author data out of order (inverted ranges, zero units, a list without
//    categories) neither crashes nor hangs
#include <gtest/gtest.h>

#include <climits>

#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/ParamMath.h"
#include "data/tests/CharaFixture.h"

namespace {

class CharaRulesTest : public CharaFixture {
protected:
    // A character of class 1 (limit 5) with base 10 and top 30 in every
    // parameter, growth tables sized, no random growth.
    static void Prepare(cChara &c)
    {
        c.m_nClass = 1;
        c.m_nMaxLevel = 5;
        c.m_nLevel = 1;
        c.m_bRandomGrowth = 0;
        for (int i = 0; i < kParamCount; ++i) {
            c.m_nParamBase[i] = 10;
            c.m_nParamTop[i] = 30;
            c.m_bGrows[i] = 1;
            c.m_Param[i].m_nValue = c.m_Param[i].m_nCurrent = 10;
            c.m_vGrowth[i].assign(5, 0);
            c.m_vGrowthRandom[i].assign(5, 0);
        }
    }
    // The skill list: restricted rule with `slots` slots, reserve of `reserve`.
    static void SetSlots(int slots, int reserve)
    {
        cSkillList &l = g_vecSkillList[0];
        l.m_nSlotRule = kSlotRuleRestricted;
        l.m_vSlot.assign(static_cast<size_t>(slots), cSlot());
        l.m_bReserve = reserve > 0;
        l.m_nReserveCount = reserve;
        l.m_vSkill.resize(4);
        RenumberSkillLists(g_vecSkillList);
        for (cSkill &s : l.m_vSkill) s.m_nNeedSense = 0;
    }
};

}  // namespace

TEST(ParamMathTest, ScalePercentAndAddClamp)
{
    struct Case { int a, b, expected; } cases[] = {
        {5, 50, 3}, {-5, 50, -3}, {1, 49, 0}, {1, 50, 1}, {-1, 50, -1}, {-1, 49, 0},
        {200, 150, 300}, {0, 999, 0}, {999999, 999999, INT_MAX}, {-999999, 999999, INT_MIN},
    };
    for (const Case &c : cases) EXPECT_EQ(c.expected, ScalePercent(c.a, c.b)) << c.a << " x " << c.b;

    int v = 5;
    EXPECT_EQ(8, AddClamp(v, 3, 0, 10));
    EXPECT_EQ(10, AddClamp(v, 5, 0, 10));
    EXPECT_EQ(0, AddClamp(v, -20, 0, 10));
    v = INT_MAX - 1;
    EXPECT_EQ(999, AddClamp(v, INT_MAX, 0, 999)) << "no wrap";
}

TEST_F(CharaRulesTest, GrowthStepWithNegativeRemainders)
{
    struct Case { int growth, rest, random, value, newRest; } cases[] = {
        {250, 0, 0, 12, 50},
        {-50, 0, 0, 9, 50},
        {-100, 0, 0, 8, 100},
        {-150, 50, 0, 8, 100},   // b = -100 through the remainder
        {0, 30, -80, 9, 50},     // b = -50 through the random part
    };
    for (const Case &c : cases) {
        cFriend f;
        Prepare(f);
        f.m_bRandomGrowth = 1;   // no jump to the top values at the limit
        f.m_vGrowth[kParamAttack][1] = c.growth;
        f.m_nGrowRest[kParamAttack] = c.rest;
        f.m_vGrowthRandom[kParamAttack][1] = c.random;
        f.m_nExp = 100;
        f.GrowToLevel(true);
        EXPECT_EQ(2, f.m_nLevel);
        EXPECT_EQ(0, f.m_nExp);
        EXPECT_EQ(c.value, f.m_Param[kParamAttack].m_nValue) << c.growth;
        EXPECT_EQ(c.newRest, f.m_nGrowRest[kParamAttack]) << c.growth;
        EXPECT_EQ(c.value, f.m_Param[kParamAttack].m_nCurrent) << "recalculated";
    }
}

TEST_F(CharaRulesTest, SetLevelAboveTheLimit)
{
    cEnemy e;
    Prepare(e);
    e.SetLevel(9, 0, false, false);
    EXPECT_EQ(5, e.m_nLevel);
    EXPECT_EQ(0, e.m_nExp);
    for (int i = 0; i < kParamCount; ++i) EXPECT_EQ(30, e.m_Param[i].m_nValue) << i;
    EXPECT_EQ(50, e.m_nGrowRest[0]);

    // With random growth the values are what the steps gave, not the top.
    cFriend f;
    Prepare(f);
    f.m_bRandomGrowth = 1;
    for (int i = 0; i < kParamCount; ++i) f.m_vGrowth[i].assign(5, 100);
    PinnedRandom draws({0});
    f.SetLevel(3, 0, false, true);  // replay: remainders back to their start, no draws
    EXPECT_EQ(0, PinnedRandom::Count());
    EXPECT_EQ(3, f.m_nLevel);
    EXPECT_EQ(12, f.m_Param[kParamAgility].m_nValue);
}

TEST_F(CharaRulesTest, GameValuesAtSmallLevelLimits)
{
    g_System.m_nRandGrowMin = 10;
    g_System.m_nRandGrowMax = 10;
    g_System.m_nRandGrowUnit = 5;
    for (double &r : g_System.m_dStatRate) r = 1.0;

    struct Case { int limit; std::vector<int> growth; } cases[] = {
        {1, {0}},
        {2, {0, 0}},
        {3, {0, 1000, 1000}},   // timing 0: a = 0, b = 1, per = 2000 / 2
    };
    for (const Case &c : cases) {
        cFriend source;
        Prepare(source);
        source.m_nMaxLevel = c.limit;
        source.m_nGrowthTiming = 0;
        cFriend f = source;
        f.m_bRandomSense = 0;
        f.m_bRandomSkill = 0;
        PinnedRandom draws({0, 3, 7, 1});
        f.ComputeGameValues(false, 0, false, false, source);
        EXPECT_EQ(c.limit, f.m_nMaxLevel);
        EXPECT_EQ(VECTOR_CLASS<int>(c.growth), f.m_vGrowth[kParamHP]) << c.limit;
        EXPECT_EQ(VECTOR_CLASS<int>(static_cast<size_t>(c.limit), 0), f.m_vGrowthRandom[kParamHP]);

        // Random growth: 10 points in units of 5 go to the drawn parameters,
        // and are spread only when there are levels to spread them over.
        cFriend r = source;
        r.m_bRandomGrowth = 1;
        r.m_bRandomSense = 0;
        r.m_bRandomSkill = 0;
        PinnedRandom drawsR({0});
        r.ComputeGameValues(true, 0, false, false, source);
        int spread = 0;
        for (int v : r.m_vGrowthRandom[kParamHP]) spread += v;
        EXPECT_EQ(c.limit == 1 ? 0 : 1000, spread) << c.limit;
        EXPECT_EQ(0, r.m_vGrowthRandom[kParamHP][0]) << "entry 0 never receives a spread";
    }
}

TEST_F(CharaRulesTest, LearnLevelSkillsRemovesDueEntries)
{
    SetSlots(0, 0);  // nothing can take a skill
    cFriend f;
    Prepare(f);
    f.BuildSkillSlots(true);
    f.m_vLearn.resize(3);
    f.m_vLearn[0].m_nSkill = 2; f.m_vLearn[0].m_nLevel = 2;
    f.m_vLearn[1].m_nSkill = 3; f.m_vLearn[1].m_nLevel = 4;
    f.m_vLearn[2].m_nSkill = 0; f.m_vLearn[2].m_nLevel = 9;
    f.LearnLevelSkills(3);
    ASSERT_EQ(1u, f.m_vLearn.size());
    EXPECT_EQ(3, f.m_vLearn[0].m_nSkill);
}

TEST_F(CharaRulesTest, LearnSkillFallsBackToTheReserve)
{
    SetSlots(1, 2);
    cFriend f;
    Prepare(f);
    f.BuildSkillSlots(true);
    ASSERT_EQ(1u, f.m_vSlotSkill[0].size());
    ASSERT_EQ(2u, f.m_vReserveSkill[0].size());
    g_vecSkillList[0].m_vSkill[2].m_nCostType = 1;
    g_vecSkillList[0].m_vSkill[2].m_nUseLimit = 7;
    f.m_vSense.assign(1, VECTOR_CLASS<int>(1, 0));
    EXPECT_TRUE(f.LearnSkill(0, 1, false));
    EXPECT_EQ(1, f.m_vSlotSkill[0][0].m_nSkill);
    EXPECT_TRUE(f.LearnSkill(0, 2, false));
    EXPECT_EQ(2, f.m_vReserveSkill[0][0].m_nSkill);
    EXPECT_EQ(7, f.m_vReserveSkill[0][0].m_nUsesLeft);
    EXPECT_FALSE(f.LearnSkill(0, 2, true)) << "held already";
    EXPECT_FALSE(f.LearnSkill(0, 0, false));

    cEnemy e;
    Prepare(e);
    e.BuildSkillSlots(true);
    EXPECT_TRUE(e.LearnSkill(0, 1, false));
    EXPECT_FALSE(e.LearnSkill(0, 2, false));
}

TEST_F(CharaRulesTest, OnlyTheFirstEquippedEntryIsChecked)
{
    SetSlots(3, 0);
    cSkillList &l = g_vecSkillList[0];
    l.m_vSkill[1].m_nKind = 0;                        // an action skill
    l.m_vSkill[2].m_nKind = kSkillKindArmour;         // not one
    struct Case { int first, second; int firstAfter, secondAfter; } cases[] = {
        {1, 2, 1, 1},   // first is an action skill: the armour keeps its mark
        {2, 1, 0, 1},   // first is armour: cleared, the search stops there
    };
    for (const Case &c : cases) {
        cFriend f;
        Prepare(f);
        f.BuildSkillSlots(true);
        f.m_vSlotSkill[0][0].m_nSkill = c.first;
        f.m_vSlotSkill[0][0].m_bEquipped = 1;
        f.m_vSlotSkill[0][2].m_nSkill = c.second;
        f.m_vSlotSkill[0][2].m_bEquipped = 1;
        g_System.m_nBattleMode = 0;
        f.RecalcStats();
        EXPECT_EQ(1, f.m_vSlotSkill[0][0].m_bEquipped) << "manual battle: nothing cleared";
        g_System.m_nBattleMode = 1;
        f.RecalcStats();
        EXPECT_EQ(c.firstAfter, f.m_vSlotSkill[0][0].m_bEquipped) << c.first;
        EXPECT_EQ(c.secondAfter, f.m_vSlotSkill[0][2].m_bEquipped) << c.first;
    }
}

TEST_F(CharaRulesTest, AuthorDataOutOfOrderNeitherCrashesNorHangs)
{
    cSystem &s = g_System;
    s.m_nRandGrowMin = 50;  s.m_nRandGrowMax = 10;   // inverted
    s.m_nRandGrowUnit = 0;
    s.m_bRandGrowCap = 0;
    s.m_bRandSenseCap = 0;
    s.m_nRandSenseMin = 30; s.m_nRandSenseMax = 5;   // inverted
    s.m_nRandSenseUnit = 0;
    s.m_nGrowTimeMin = 10;  s.m_nGrowTimeMax = -10;  // inverted
    s.m_bRandChange = 1; s.m_nRandChangeValue = 2; s.m_nRandChangeCount = 3;
    for (double &r : s.m_dStatRate) r = 1.0;
    g_vecSkillList.resize(2);
    g_vecSkillList[0].m_vCateg.clear();               // no categories
    cSkill &skill = g_vecSkillList[1].m_vSkill[1];
    skill.m_nLearnRate = 100;
    skill.m_nLearnLvMin = 9; skill.m_nLearnLvMax = 3;  // inverted
    RenumberSkillLists(g_vecSkillList);
    g_vecClass[1].m_vSense.assign(2, VECTOR_CLASS<int>());
    g_vecClass[1].m_vSense[1].assign(1, 4);

    cFriend source;
    Prepare(source);
    source.m_vSense.assign(2, VECTOR_CLASS<int>());
    source.m_vSense[1].assign(1, 4);
    cFriend f = source;
    f.m_bRandomGrowth = 1;
    f.m_bRandomSense = 1;
    f.m_bRandomSkill = 1;
    PinnedRandom draws({0, 1, 2, 3, 4, 5, 6, 7, 8});
    f.ComputeGameValues(true, 0, false, false, source);
    EXPECT_EQ(10, f.m_nGrowthTiming) << "inverted timing range: its minimum";
    EXPECT_EQ(4 + 30, f.m_vSense[1][0]) << "inverted sense range: its minimum, rate 1";
    EXPECT_EQ(261, f.m_nSenseVersion);
    int total = 0;
    for (int p = 0; p < kParamCount; ++p) {
        for (int v : f.m_vGrowthRandom[p]) total += v;
    }
    EXPECT_EQ(50 * 100, total) << "inverted growth range: its minimum; the changes cancel out";
    ASSERT_EQ(1u, f.m_vLearn.size());
    EXPECT_EQ(1, f.m_vLearn[0].m_nList);
    EXPECT_EQ(9, f.m_vLearn[0].m_nLevel) << "inverted level range: its minimum";
}
