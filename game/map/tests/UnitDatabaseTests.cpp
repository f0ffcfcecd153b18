// Units from the database on a small stage:
// - the stage's enemies: placements past the enemy table skipped without a
//   gap in the unit order, a taken cell giving the nearest free one, an
//   inactive group or an unplaced enemy existing off the map;
// - an enemy copy keeps the source's damage;
// - difficulty scaling with and without percentages, saturated;
// - the stage resets, prices and skill returns of one unit.
#include "game/battle/Party.h"
#include "game/battle/UnitDatabase.h"
#include "data/Skill.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "game/map/tests/MapFieldFixture.h"

#include <climits>

class UnitDatabaseTest : public MapFieldFixture {
protected:
    void SetUp() override
    {
        MapFieldFixture::SetUp();
        InstallUnitDatabaseRules();
        m_enemies = g_vecEnemy;
        m_system = g_System;
        m_lists = g_vecSkillList;
        m_party = g_Party;
        g_Party = cParty();
        g_vecSkillList.assign(1, cSkillList());
        g_System.m_nBattleMode = 0;
        for (int &r : g_System.m_nEnemyStatPercent) r = 100;
        for (int &r : g_System.m_nDifficultyRise) r = 0;
        g_vecClass[kWalker].m_nMaxLevel = 10;
        for (int k = 0; k < kParamCount; ++k) g_vecClass[kWalker].m_nParamInit[k] = 80;
        g_vecEnemy.assign(3, cEnemy());
        for (int i = 1; i < 3; ++i) {
            cEnemy &e = g_vecEnemy[size_t(i)];
            e.m_nIndex = i;
            e.m_nClass = kWalker;
            e.m_bRandomName = 0;
            e.m_strName = i == 1 ? "slime" : "bat";
        }
        Plain(5, 3);
    }
    void TearDown() override
    {
        g_vecEnemy = m_enemies;
        g_System = m_system;
        g_vecSkillList = m_lists;
        g_Party = m_party;
        MapFieldFixture::TearDown();
    }
    static cPutEnemy Placed(int enemy, int x, int y)
    {
        cPutEnemy p;
        p.m_nEnemy = enemy;
        p.m_nX = x;
        p.m_nY = y;
        return p;
    }

private:
    VECTOR_CLASS<cEnemy> m_enemies;
    cSystem m_system;
    VECTOR_CLASS<cSkillList> m_lists;
    cParty m_party;
};

TEST_F(UnitDatabaseTest, StageEnemiesSkipIndexesPastTheTableWithoutGaps)
{
    VECTOR_CLASS<cPutEnemy> placements;
    placements.push_back(Placed(1, 0, 0));
    placements.push_back(Placed(7, 1, 0));  // past the table
    placements.push_back(Placed(0, 2, 0));  // no enemy
    placements.push_back(Placed(2, 0, 0));  // taken: the nearest free cell
    placements.push_back(Placed(1, -1, -1));  // not placed
    ASSERT_EQ(SpawnStageEnemies(field.m_lstEnemyBody, field.m_lstEnemy, field, placements), 1);
    ASSERT_EQ(field.m_lstEnemy.Count(), 3);
    ASSERT_EQ(field.m_lstEnemyBody.Count(), 3);
    cChara *a = field.m_lstEnemy.At(0), *b = field.m_lstEnemy.At(1), *c = field.m_lstEnemy.At(2);
    EXPECT_EQ(a->m_strName, "slime");
    EXPECT_EQ(b->m_strName, "bat");
    EXPECT_EQ(a, &field.m_lstEnemyBody.At(0));
    EXPECT_EQ(UnitOnMap(*a), 1);
    EXPECT_EQ(field.m_vCellUnit.At(field.GetCellIndex(0, 0)), a);
    EXPECT_EQ(field.m_vCellUnit.At(field.GetCellIndex(0, 1)), b);  // below before right
    EXPECT_EQ(UnitOnMap(*c), 0);
    // Made from the record, at full HP.
    EXPECT_GT(a->m_Param[kParamHP].m_nValue, 0);
    EXPECT_EQ(a->m_Param[kParamHP].m_nCurrent, a->m_Param[kParamHP].m_nValue);
    // A second call starts afresh.
    SpawnStageEnemies(field.m_lstEnemyBody, field.m_lstEnemy, field, VECTOR_CLASS<cPutEnemy>());
    EXPECT_EQ(field.m_lstEnemy.Count(), 0);
}

TEST_F(UnitDatabaseTest, InactiveGroupExistsOffTheMapAndExactFails)
{
    cPutEnemy grouped = Placed(1, 2, 2);
    grouped.m_bEnemyGroup = 1;
    grouped.m_nEnemyGroup = 100;
    EXPECT_EQ(SpawnEnemy(field.m_lstEnemyBody, field.m_lstEnemy, field, 0, grouped, 0), 1);
    cChara *g = field.m_lstEnemy.At(0);
    EXPECT_EQ(UnitOnMap(*g), 0);
    EXPECT_EQ(UnitGroup(*g), 100);
    EXPECT_EQ(field.m_vCellUnit.At(field.GetCellIndex(2, 2)), nullptr);

    EXPECT_EQ(SpawnEnemy(field.m_lstEnemyBody, field.m_lstEnemy, field, 0, Placed(1, 1, 1), 1), 1);
    EXPECT_EQ(SpawnEnemy(field.m_lstEnemyBody, field.m_lstEnemy, field, 0, Placed(2, 1, 1), 1), 0);
    // Index 0 goes before the first unit.
    EXPECT_EQ(field.m_lstEnemy.At(0)->m_strName, "bat");
    EXPECT_EQ(UnitOnMap(*field.m_lstEnemy.At(0)), 0);
    EXPECT_EQ(SpawnEnemy(field.m_lstEnemyBody, field.m_lstEnemy, field, 0, Placed(0, 1, 1), 0), 0);
    EXPECT_EQ(field.m_lstEnemy.Count(), 3);
}

TEST_F(UnitDatabaseTest, EnemyCopyKeepsTheSourcesDamage)
{
    SpawnEnemy(field.m_lstEnemyBody, field.m_lstEnemy, field, 0, Placed(1, 2, 1), 0);
    cEnemy &source = field.m_lstEnemyBody.front();
    source.m_Param[kParamHP].m_nValue = 80;
    source.m_Param[kParamHP].m_nCurrent = 5;
    source.m_Param[kParamSP].m_nCurrent = 2;
    // A value in effect that an event changed stays with the source.
    const int attack = source.m_Param[kParamAttack].m_nCurrent;
    source.m_Param[kParamAttack].m_nCurrent = attack + 33;
    ASSERT_EQ(SpawnEnemyCopy(field.m_lstEnemyBody, field.m_lstEnemy, field, 5, source, 0), 1);
    cChara *copy = field.m_lstEnemy.back();
    EXPECT_NE(copy, &source);
    EXPECT_EQ(copy->m_Param[kParamHP].m_nCurrent, 5);
    EXPECT_EQ(copy->m_Param[kParamSP].m_nCurrent, 2);
    EXPECT_EQ(copy->m_Param[kParamAttack].m_nCurrent, attack);
    EXPECT_EQ(UnitX(*copy), 2);
    EXPECT_EQ(UnitY(*copy), 0);  // the source's cell is taken: the one above
}

TEST_F(UnitDatabaseTest, DifficultyScalingAddsRiseTimesDifficulty)
{
    EXPECT_EQ(ScaleByDifficulty(200, 3, 10, 1), 260);
    EXPECT_EQ(ScaleByDifficulty(200, 3, 10, 0), 230);
    EXPECT_EQ(ScaleByDifficulty(2000000000, 100000, 100000, 0), INT_MAX);
    EXPECT_EQ(ScaleByDifficulty(2000000000, 100000, 100000, 1), INT_MAX);
    EXPECT_EQ(ScaleByDifficulty(-5, 100000, -100000, 0), INT_MIN);
}

TEST_F(UnitDatabaseTest, ResetsPricesAndSkillReturns)
{
    cFriend ally;
    ally.m_nClass = kWalker;
    ally.m_nLevel = 4;
    UnitOnMap(ally) = UnitPosLocked(ally) = UnitActed(ally) = UnitDefeated(ally) = 1;
    g_System.m_bReviveAfterClear = 0;
    ally.ResetAfterStage();
    EXPECT_EQ(UnitOnMap(ally) + UnitPosLocked(ally) + UnitActed(ally), 0);
    EXPECT_EQ(UnitDefeated(ally), 1);
    ally.ResetForStage();
    EXPECT_EQ(UnitDefeated(ally), 0);
    UnitDefeated(ally) = 1;
    g_System.m_bReviveAfterClear = 1;
    ally.ResetAfterStage();
    EXPECT_EQ(UnitDefeated(ally), 0);

    g_System.m_nHireBase = 100;
    g_System.m_nHirePerLevel = 10;
    g_System.m_nReleaseBase = 50;
    g_System.m_nReleasePerLevel = 5;
    EXPECT_EQ(ally.GetScoutPrice(), 140);
    EXPECT_EQ(ally.GetReleasePrice(), 70);
    ally.m_bCannotRelease = 1;  // "放出不可能"
    EXPECT_EQ(ally.GetReleasePrice(), 0);
    ally.m_nClass = 0;
    EXPECT_EQ(ally.GetScoutPrice(), 0);

    VECTOR_CLASS<cFriend> roster(4);
    roster[1].m_nClass = 1;
    roster[3].m_nClass = 2;
    roster[0].m_nClass = roster[2].m_nClass = 0;
    EXPECT_EQ(CountValidCharas(roster), 2);

    // Flagged lists whose slots are all empty still report 1.
    cFriend leaver;
    leaver.m_vSlotSkill.assign(1, VECTOR_CLASS<cAcqSkill>(2));
    g_vecSkillList[0].m_bForgetAllOnDeath = 1;
    EXPECT_EQ(leaver.ReturnSkillsOnLeave(), 1);
    g_vecSkillList[0].m_bForgetAllOnDeath = 0;
    EXPECT_EQ(leaver.ReturnSkillsOnLeave(), 0);
}
