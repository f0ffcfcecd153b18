// Character, ally, enemy and class records.
//  - old enemy files: exactly v33 holds two extra integers, exactly v44 one;
//    v34 and v45 none (the AI vectors behind them must still line up)
//  - an ally of v213 with random skills gains random sense; v120 regenerates
//  - a class index past the class table becomes 1, with that class's level
//    limit and growth tables of that size; with no classes nothing changes
//  - a new enemy attacks by default only under manual battle commands
//  - class defaults and a v35 class with its three dropped integers
#include <gtest/gtest.h>

#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/tests/CharaFixture.h"
#include "data/tests/StreamBytes.h"

namespace {

struct OldChara {
    int cls = 1;
    int level = 1;
    int randomSkill = 0;
    const char *name = "";
};

// The character part of a record in the stream of the given version.
void AppendChara(StreamBytes &b, int v, const OldChara &c, int isEnemy)
{
    b.I32(0).I32(0);
    if (v >= 88) b.I32(0);
    b.I32(isEnemy).I32(0).I32(c.cls).I32(c.level).I32(5).I32(0);
    b.I32s(9 * 5, 0);                       // init, final, base, top, remainders
    if (v >= 73) b.I32s(9, 0);
    b.I32s(9, 0).I32(0);                    // grows, random growth
    if (v >= 214) b.I32(0);
    b.I32(c.randomSkill);
    if (v >= 70) b.I32(0);
    if (v >= 232) b.I32(0);
    if (v >= 4) {
        for (int i = 0; i < 9; ++i) b.I32(i).I32(0).I32(0);
    }
    b.I32(0);
    if (v >= 96) b.I32s(3, 0);
    b.I32s(4, 0);
    if (v >= 45) b.I32(0);
    b.I32(0);
    if (v >= 52) b.I32s(2, 0);
    b.I32s(3, 0);
    if (v >= 99) b.I32(0);
    if (v >= 34) b.I32s(2, 0);
    if (v >= 86) b.I32(1).I32(0);
    b.I32s(6, 0);
    b.Str(c.name).Str("");
    b.I32s(9, 0);                            // growth vectors, empty
    if (v >= 69) b.I32s(9, 0);
    b.I32(0);                                // sense
    if (v >= 231) b.I32s(2, 0);
    b.I32s(3, 0);                            // slots, reserve, learn list
}

class CharaRecordTest : public CharaFixture {};

}  // namespace

TEST_F(CharaRecordTest, OldEnemyFilesDropTheirExtraIntegers)
{
    struct Case { int version; int extra33; int enemyWork; int extra44; } cases[] = {
        {33, 2, 0, 0}, {34, 0, 0, 0}, {44, 0, 0, 1}, {45, 0, 0, 0}, {51, 0, 1, 0}, {261, 0, 1, 0},
    };
    for (const Case &c : cases) {
        StreamBytes b(c.version);
        b.I32(1);
        AppendChara(b, c.version, {1, 1, 0, "スライム"}, 1);
        b.I32s(c.extra33, 0x5555);
        if (c.enemyWork) b.I32(42);
        b.I32s(c.extra44, 0x4444);
        b.I32(2);                              // fight rule
        b.I32(0);                              // no movement AI
        b.I32(1);                              // one battle AI
        b.I32(1).I32(0).I32(0).I32(1).I32(3).I32(77);
        if (c.version >= 250) b.I32(0);
        b.I32(0);
        TempDir::WriteBytes("Enemy.dat", b.bytes());
        VECTOR_CLASS<cEnemy> table;
        ASSERT_EQ(1, LoadVectorFile(table, "Enemy.dat")) << c.version;
        ASSERT_EQ(1u, table.size());
        const cEnemy &e = table[0];
        EXPECT_EQ("スライム", e.m_strName) << c.version;
        EXPECT_EQ(c.enemyWork ? 42 : 0, e.m_nEnemyWork) << c.version;
        EXPECT_EQ(c.version < 104 ? 0 : 2, e.m_nFightRule) << c.version;
        ASSERT_EQ(1u, e.m_vBattleAI.size()) << c.version;
        EXPECT_EQ(77, e.m_vBattleAI[0].m_nPriorityValue) << c.version;
    }
}

TEST_F(CharaRecordTest, OldAllyUpgrades)
{
    struct Case { int version; int randomSkill; int randomSense; int regenerate; } cases[] = {
        {213, 1, 1, 0}, {213, 0, 0, 0}, {120, 1, 1, 1},
    };
    for (const Case &c : cases) {
        StreamBytes b(c.version);
        b.I32(1);
        AppendChara(b, c.version, {1, 1, c.randomSkill, "アル"}, 0);
        b.I32(0).I32(0).I32(1).I32(0).I32(1);
        if (c.version >= 121) b.I32(0);
        TempDir::WriteBytes("Friend.dat", b.bytes());
        VECTOR_CLASS<cFriend> table;
        ASSERT_EQ(1, LoadVectorFile(table, "Friend.dat")) << c.version;
        ASSERT_EQ(1u, table.size());
        EXPECT_EQ(c.randomSense, table[0].m_bRandomSense) << c.version;
        EXPECT_EQ(c.regenerate, table[0].m_bRegenerate) << c.version;
        EXPECT_EQ(0, table[0].m_nSenseVersion);
        EXPECT_EQ(1, table[0].m_bCannotRelease);
        EXPECT_EQ("アル", table[0].m_strName);
    }
}

TEST_F(CharaRecordTest, ClassReferenceRepairs)
{
    // Written while there are no classes, so the stored class index stays 7.
    VECTOR_CLASS<cClass> classes;
    classes.swap(g_vecClass);
    VECTOR_CLASS<cFriend> allies(1);
    allies[0].m_nClass = 7;
    allies[0].m_nLevel = 9;
    allies[0].m_nMaxLevel = 20;
    allies[0].m_vGrowth[3].assign(20, 4);
    allies[0].m_strName = "ベル";
    ASSERT_EQ(1, SaveVectorFile(allies, "Friend.dat"));

    // Read with no classes: exactly as written.
    VECTOR_CLASS<cFriend> asRead;
    ASSERT_EQ(1, LoadVectorFile(asRead, "Friend.dat"));
    ASSERT_EQ(1u, asRead.size());
    EXPECT_EQ(1, asRead[0].Compare(allies[0]));
    EXPECT_EQ(7, asRead[0].m_nClass);
    EXPECT_EQ(20u, asRead[0].m_vGrowth[3].size());

    // Read with three classes: class 1 with its limit 5.
    g_vecClass.swap(classes);
    VECTOR_CLASS<cFriend> fixed;
    ASSERT_EQ(1, LoadVectorFile(fixed, "Friend.dat"));
    ASSERT_EQ(1u, fixed.size());
    const cFriend &f = fixed[0];
    EXPECT_EQ(1, f.m_nClass);
    EXPECT_EQ(5, f.m_nMaxLevel);
    EXPECT_EQ(5, f.m_nLevel);
    for (int i = 0; i < kParamCount; ++i) {
        EXPECT_EQ(5u, f.m_vGrowth[i].size()) << i;
        EXPECT_EQ(5u, f.m_vGrowthRandom[i].size()) << i;
    }
    EXPECT_EQ(4, f.m_vGrowth[3][4]);
    // Slots and senses follow the one skill list (free rule: 200 entries).
    ASSERT_EQ(1u, f.m_vSlotSkill.size());
    EXPECT_EQ(200u, f.m_vSlotSkill[0].size());
    EXPECT_EQ(200u, f.m_vReserveSkill[0].size());
    ASSERT_EQ(1u, f.m_vSense.size());
    EXPECT_EQ(1u, f.m_vSense[0].size());
}

TEST_F(CharaRecordTest, NewRecordDefaults)
{
    for (int mode : {0, 1}) {
        g_System.m_nBattleMode = mode;
        cEnemy e;
        EXPECT_EQ(1, e.m_bEnemy);
        EXPECT_EQ(0, e.m_bRandomGrowth);
        ASSERT_EQ(mode == 0 ? 1u : 0u, e.m_vBattleAI.size()) << mode;
        if (mode == 0) {
            EXPECT_EQ(cBattleAI::kActAttack, e.m_vBattleAI[0].m_nAction);
        }
    }
    cFriend f;
    EXPECT_EQ(0, f.m_bEnemy);
    EXPECT_EQ(1, f.m_bRandomName);
    EXPECT_EQ(1, f.m_bHireRepeat);
    EXPECT_EQ(1, f.m_bRegenerate);
    EXPECT_EQ(1, f.m_nClass);
    EXPECT_EQ(8, f.m_Param[8].m_nParam);

    cClass c;
    EXPECT_EQ(30, c.m_nMaxLevel);
    EXPECT_EQ(200, c.m_nScale);
    EXPECT_EQ(1u, c.m_vOrgSlot.size());
    EXPECT_EQ(g_System.m_vecElem.size(), c.m_vElementResist.size());
    for (int r : c.m_vElementResist) EXPECT_EQ(100, r);

    // A v34 class: no scale field (becomes 200), three integers dropped.
    StreamBytes b(34);
    b.I32(1);
    b.I32(0).I32(3);                 // index, graphic (no colour shift, no scale)
    b.I32(6).I32(1).I32(120).I32(40);
    b.I32s(9, 10).I32s(9, 90);
    b.I32s(3, 0x3333);               // dropped below 35
    b.I32(0).I32(2);                 // normal attack
    b.Str("戦士").I32(0).I32(0);
    TempDir::WriteBytes("Class.dat", b.bytes());
    VECTOR_CLASS<cClass> table;
    ASSERT_EQ(1, LoadVectorFile(table, "Class.dat"));
    ASSERT_EQ(1u, table.size());
    EXPECT_EQ(200, table[0].m_nScale);
    EXPECT_EQ(40, table[0].m_nMaxLevel);
    EXPECT_EQ(2, table[0].m_nAttackSkill);
    EXPECT_EQ("戦士", table[0].m_strName);
    EXPECT_EQ(g_System.m_vecElem.size(), table[0].m_vElementResist.size());
    EXPECT_EQ(1u, table[0].m_vOrgSlot.size());
}
