// The rules the database pages call, each as a table of cases.
//  - ApplyClass: own initial values win over the class's, an own or class
//    final value of 0 means no growth; the level comes back unless only the
//    parameters were asked for; class 0 changes nothing
//  - ResetToLevel1: values become the level-1 values plus the random entry
//    0; the sense split before and after data version 232
//  - ApplyStatPercents: only the values that follow the class, or all with
//    force; rounding half away from zero and the parameter maximum
//  - HasSense, MeetsSkillCondition, CanLearnSkill, CanLearnSkillInSlot,
//    CanLearnSkillByCond: sense needs, the learning class, duplicates and
//    the slot's accepted categories
//  - the value preview ("ゲーム値" and "参考値") of an ally and an enemy at
//    level 1, the limit and past it
//  - the ally's game values worked by hand from the growth rule: timing 0
//    and +-10, a level limit of 1 and above it, levels 1, between and past
//    the limit, random growth on (the middle of the system's timing range),
//    an own initial value without a final one, an own final value without
//    an initial one; nothing is drawn
#include <gtest/gtest.h>

#include "data/CharaPreview.h"
#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/tests/CharaFixture.h"

namespace {

class CharaTableTest : public CharaFixture {
protected:
    void SetUp() override
    {
        CharaFixture::SetUp();
        // Class 1: limit 5; parameter i starts at 10 + i and ends at 30 + i,
        // except parameter 2, which does not grow (final 0).
        cClass &c = g_vecClass[1];
        for (int i = 0; i < kParamCount; ++i) {
            c.m_nParamInit[i] = 10 + i;
            c.m_nParamFinal[i] = i == 2 ? 0 : 30 + i;
        }
        // One skill list of two categories; class 1 has sense 3 and 4 in them.
        cSkillList &list = g_vecSkillList[0];
        list.m_vCateg.resize(2);
        list.m_vSkill.resize(4);
        RenumberSkillLists(g_vecSkillList);
        const struct { int category, need, learnClass; } skills[4] = {{0, 0, 0}, {0, 5, 0}, {1, 0, 2}, {1, 0, 0}};
        for (int s = 0; s < 4; ++s) {
            list.m_vSkill[s].m_nCategory = skills[s].category;
            list.m_vSkill[s].m_nNeedSense = skills[s].need;
            list.m_vSkill[s].m_nLearnClass = skills[s].learnClass;
        }
        c.m_vSense.assign(1, VECTOR_CLASS<int>{3, 4});
        for (int i = 0; i < kParamCount; ++i) g_System.m_vecParamInfo[i].m_nMax = 999;
    }

    template <class T>
    static T Record()
    {
        T r;
        r.m_nClass = 1;
        r.m_bRandomGrowth = 0;
        r.m_bRandomSense = 0;
        r.m_bRandomSkill = 0;
        for (int i = 0; i < kParamCount; ++i) r.m_nParamInit[i] = r.m_nParamFinal[i] = 0;
        return r;
    }
};

TEST_F(CharaTableTest, ApplyClass)
{
    struct Case {
        const char *name;
        int ownInit, ownFinal;  // parameter 0's own values
        int base, top, grows;   // parameter 0 afterwards
    } cases[] = {
        {"follows the class", 0, 0, 10, 30, 1},
        {"own start, no growth", 50, 0, 50, 50, 0},
        {"own start and end", 7, 70, 7, 70, 1},
        {"own end alone follows the class", 0, 80, 10, 30, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cFriend f = Record<cFriend>();
        f.m_nParamInit[0] = c.ownInit;
        f.m_nParamFinal[0] = c.ownFinal;
        f.m_nLevel = 3;
        f.ApplyClass(false);
        EXPECT_EQ(f.m_nParamBase[0], c.base);
        EXPECT_EQ(f.m_nParamTop[0], c.top);
        EXPECT_EQ(f.m_bGrows[0], c.grows);
        EXPECT_EQ(f.m_Param[0].m_nValue, c.base);
        EXPECT_EQ(f.m_Param[0].m_nCurrent, c.base);
        // Parameter 2 of the class has no final value: it stays.
        EXPECT_EQ(f.m_nParamTop[2], 12);
        EXPECT_EQ(f.m_bGrows[2], 0);
        EXPECT_EQ(f.m_nMaxLevel, 5);
        EXPECT_EQ(f.m_vGrowth[0].size(), 5u);
        EXPECT_EQ(f.m_nLevel, 3) << "the level comes back";
        ASSERT_EQ(f.m_vSense.size(), 1u);
        EXPECT_EQ(f.m_vSense[0], (VECTOR_CLASS<int>{3, 4}));
    }
    // Parameters only: the level stays 1.
    cFriend f = Record<cFriend>();
    f.m_nLevel = 4;
    f.ApplyClass(true);
    EXPECT_EQ(f.m_nLevel, 1);
    // Class 0: nothing at all.
    cFriend none = Record<cFriend>();
    none.m_nClass = 0;
    none.m_nLevel = 4;
    none.m_nParamBase[0] = 77;
    none.ApplyClass(false);
    EXPECT_EQ(none.m_nLevel, 4);
    EXPECT_EQ(none.m_nParamBase[0], 77);
}

TEST_F(CharaTableTest, ResetToLevel1)
{
    struct Case {
        int senseVersion;
        VECTOR_CLASS<int> sense, random;  // before
        VECTOR_CLASS<int> senseAfter, randomAfter;
    } cases[] = {
        {231, {10, 1}, {2, 2}, {10, 1}, {7, -3}},  // random derived from the current sense
        {232, {10, 1}, {2, 2}, {5, 6}, {2, 2}},    // current sense rebuilt from base + random
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.senseVersion);
        cFriend f = Record<cFriend>();
        f.m_nParamBase[4] = 20;
        f.m_vGrowthRandom[4].assign(5, 0);
        f.m_vGrowthRandom[4][0] = 3;
        f.m_nSenseVersion = c.senseVersion;
        f.m_vSense.assign(1, c.sense);
        f.m_vSenseRandom.assign(1, c.random);
        f.ResetToLevel1();
        EXPECT_EQ(f.m_Param[4].m_nValue, 23);
        EXPECT_EQ(f.m_Param[4].m_nCurrent, 23);
        EXPECT_EQ(f.m_vSenseBase[0], (VECTOR_CLASS<int>{3, 4}));
        EXPECT_EQ(f.m_vSense[0], c.senseAfter);
        EXPECT_EQ(f.m_vSenseRandom[0], c.randomAfter);
    }
}

TEST_F(CharaTableTest, ApplyStatPercents)
{
    struct Case {
        int ownInit, value, percent;
        bool force;
        int after;
    } cases[] = {
        {0, 30, 50, false, 15},   // follows the class: scaled
        {0, 5, 50, false, 3},     // 2.5 rounds away from zero
        {0, 1, 49, false, 0},
        {9, 30, 50, false, 30},   // own value: kept
        {9, 30, 50, true, 15},    // unless forced
        {0, 600, 200, false, 999},  // limited to the parameter's maximum
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " at " << c.percent << "%");
        cEnemy e = Record<cEnemy>();
        int percents[kParamCount];
        for (int i = 0; i < kParamCount; ++i) {
            percents[i] = c.percent;
            e.m_nParamInit[i] = c.ownInit;
            e.m_Param[i].m_nValue = e.m_Param[i].m_nCurrent = c.value;
        }
        e.ApplyStatPercents(percents, c.force);
        for (int i = 0; i < kParamCount; ++i) {
            EXPECT_EQ(e.m_Param[i].m_nValue, c.after) << i;
            EXPECT_EQ(e.m_Param[i].m_nCurrent, c.after) << i;
        }
    }
}

TEST_F(CharaTableTest, SenseAndSkillConditions)
{
    cFriend f = Record<cFriend>();
    f.m_vSense.assign(1, VECTOR_CLASS<int>{5, 0});
    f.m_vSlotSkill.assign(1, VECTOR_CLASS<cAcqSkill>(2));
    f.m_vSlotSkill[0][1].m_nList = 0;
    f.m_vSlotSkill[0][1].m_nSkill = 3;  // held already
    cSlot any, onlyFirst;
    any.m_bAnyCategory = 1;
    onlyFirst.m_bAnyCategory = 0;
    onlyFirst.m_vCond.resize(1);
    onlyFirst.m_vCond[0].m_nCategory = 0;
    f.m_vSlotSkill[0][0].m_Slot = onlyFirst;

    struct Sense { int list, category, need; bool has; } senses[] = {
        {0, 0, 5, true}, {0, 0, 6, false}, {0, 1, 0, true}, {0, 1, 1, false}, {1, 0, 1, false}, {0, 7, 0, true},
    };
    for (const Sense &c : senses)
        EXPECT_EQ(f.HasSense(c.list, c.category, c.need), c.has) << c.list << "/" << c.category << " >= " << c.need;

    // Skill 1: category 0, needs sense 5. Skill 2: learnt by class 2 only.
    // Skill 3: category 1. Skill 9 does not exist.
    struct Cond { int skill; bool checkSense; bool meets; } conds[] = {
        {0, false, false}, {1, true, true}, {1, false, true}, {2, false, false}, {3, true, true}, {9, false, false},
    };
    for (const Cond &c : conds)
        EXPECT_EQ(f.MeetsSkillCondition(0, c.skill, c.checkSense), c.meets) << c.skill;
    f.m_vSense[0][0] = 4;
    EXPECT_FALSE(f.MeetsSkillCondition(0, 1, true)) << "sense 4 is below the need of 5";
    EXPECT_TRUE(f.MeetsSkillCondition(0, 1, false));
    f.m_vSense[0][0] = 5;

    struct Learn { const cSlot *slot; int skill; bool checkDup; bool can; } learns[] = {
        {&any, 0, true, true},         // skill 0 always fits
        {&any, 1, false, true},
        {&onlyFirst, 1, false, true},  // category 0 accepted
        {&onlyFirst, 3, false, false}, // category 1 not
        {&any, 3, false, true},
        {&any, 3, true, false},        // already held
        {&any, 2, false, false},       // another class's skill
    };
    for (const Learn &c : learns)
        EXPECT_EQ(f.CanLearnSkill(0, *c.slot, c.skill, true, c.checkDup), c.can)
            << "skill " << c.skill << (c.slot == &any ? " any slot" : " category-0 slot");

    EXPECT_TRUE(f.CanLearnSkillInSlot(0, 0, 1, true, false));
    EXPECT_FALSE(f.CanLearnSkillInSlot(0, 0, 3, true, false));
    EXPECT_FALSE(f.CanLearnSkillInSlot(0, 5, 1, true, false)) << "no such slot entry";
    EXPECT_FALSE(f.CanLearnSkillInSlot(3, 0, 1, true, false)) << "no such list";

    EXPECT_TRUE(f.CanLearnSkillByCond(0, any, 0, 5));
    EXPECT_FALSE(f.CanLearnSkillByCond(0, any, 0, 6));
    EXPECT_FALSE(f.CanLearnSkillByCond(0, onlyFirst, 1, 0));
    EXPECT_TRUE(f.CanLearnSkillByCond(0, onlyFirst, 0, 1));
}

TEST_F(CharaTableTest, ValuePreview)
{
    PinnedRandom draws({0});
    // Own values for parameter 0 only: 100, no growth.
    cFriend ally = Record<cFriend>();
    ally.m_nParamInit[0] = 100;
    cEnemy enemy = Record<cEnemy>();
    enemy.m_nParamInit[0] = 100;
    for (int i = 0; i < kParamCount; ++i) g_System.m_nEnemyStatPercent[i] = 50;

    struct Case {
        int level, kind;
        int allyFirst, allyOther;    // parameter 0, parameter 1
        int enemyFirst, enemyOther;
    } cases[] = {
        {1, kPreviewGame, 100, 11, 100, 6},
        {5, kPreviewGame, 100, 31, 100, 16},
        {9, kPreviewGame, 100, 31, 100, 16},  // past the limit: the limit
        {1, kPreviewReference, 10, 11, 5, 6},
        {5, kPreviewReference, 30, 31, 15, 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.kind == kPreviewGame ? " game" : " reference"));
        int values[kParamCount];
        PreviewValues(ally, c.level, c.kind, values);
        EXPECT_EQ(values[0], c.allyFirst);
        EXPECT_EQ(values[1], c.allyOther);
        EXPECT_EQ(values[2], 12) << "a parameter without growth";
        PreviewValues(enemy, c.level, c.kind, values);
        EXPECT_EQ(values[0], c.enemyFirst);
        EXPECT_EQ(values[1], c.enemyOther);
    }
    // A level between: the values lie between the ends.
    int mid[kParamCount];
    PreviewValues(ally, 3, kPreviewGame, mid);
    EXPECT_GE(mid[1], 11);
    EXPECT_LE(mid[1], 31);
    // The record itself is left alone.
    EXPECT_EQ(ally.m_nLevel, Record<cFriend>().m_nLevel);
    EXPECT_EQ(ally.m_nParamInit[0], 100);
}

// Class 1 gives HP 10 at level 1 and 30 at its limit g: the mean growth is
// 20 x 100 / (g - 1) hundredths a level, shaped by the timing t into
// (h A + B) x mean at level h, A = t / (5g - 10), B = 1 - t (0.1 + 0.4 / (g - 2)),
// with the remainder carried from 50. For g = 5: t = 0 gives 500 a level
// (10, 15, 20, 25, 30); t = 10 gives 0, 333, 666 (10, 10, 13, 20, 30);
// t = -10 gives 1000, 666, 333 (10, 20, 27, 30, 30).
TEST_F(CharaTableTest, GameValuesWorkedByHand)
{
    PinnedRandom draws({7});
    struct Case {
        const char *what;
        int limit, timing, randomGrowth, ownInit, ownFinal, level;
        int game, reference;
    } cases[] = {
        {"even, level 1", 5, 0, 0, 0, 0, 1, 10, 10},
        {"even, between", 5, 0, 0, 0, 0, 3, 20, 20},
        {"even, level 4", 5, 0, 0, 0, 0, 4, 25, 25},
        {"even, at the limit", 5, 0, 0, 0, 0, 5, 30, 30},
        {"even, past the limit", 5, 0, 0, 0, 0, 9, 30, 30},
        {"late, level 2", 5, 10, 0, 0, 0, 2, 10, 10},
        {"late, level 3", 5, 10, 0, 0, 0, 3, 13, 13},
        {"late, level 4", 5, 10, 0, 0, 0, 4, 20, 20},
        {"early, level 2", 5, -10, 0, 0, 0, 2, 20, 20},
        {"early, level 3", 5, -10, 0, 0, 0, 3, 27, 27},
        {"early, level 4", 5, -10, 0, 0, 0, 4, 30, 30},
        {"limit 1, level 1", 1, 0, 0, 0, 0, 1, 10, 10},
        {"limit 1, level 5", 1, 0, 0, 0, 0, 5, 10, 10},
        // The system's range 6..15 has the middle 10: the own timing 0 is
        // not used.
        {"random growth, level 3", 5, 0, 1, 0, 0, 3, 13, 13},
        {"random growth, early own timing", 5, -10, 1, 0, 0, 3, 13, 13},
        {"own initial, no final", 5, 0, 0, 100, 0, 3, 100, 20},
        {"own initial, no final, limit", 5, 0, 0, 100, 0, 5, 100, 30},
        {"own final without initial", 5, 0, 0, 0, 50, 3, 20, 20},
        {"own initial and final", 5, 0, 0, 40, 80, 3, 60, 20},
    };
    g_System.m_nGrowTimeMin = 6;
    g_System.m_nGrowTimeMax = 15;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_vecClass[1].m_nMaxLevel = c.limit;
        g_vecClass[1].m_nParamInit[0] = 10;
        g_vecClass[1].m_nParamFinal[0] = 30;
        cFriend ally = Record<cFriend>();
        ally.m_nGrowthTiming = c.timing;
        ally.m_bRandomGrowth = c.randomGrowth;
        ally.m_bRandomSense = 1;  // the preview draws nothing even so
        ally.m_bRandomSkill = 1;
        ally.m_nParamInit[0] = c.ownInit;
        ally.m_nParamFinal[0] = c.ownFinal;
        const int drawsBefore = PinnedRandom::Count();
        int values[kParamCount];
        PreviewValues(ally, c.level, kPreviewGame, values);
        EXPECT_EQ(c.game, values[0]);
        PreviewValues(ally, c.level, kPreviewReference, values);
        EXPECT_EQ(c.reference, values[0]);
        EXPECT_EQ(drawsBefore, PinnedRandom::Count()) << "the preview drew at random";
    }
}

}  // namespace
