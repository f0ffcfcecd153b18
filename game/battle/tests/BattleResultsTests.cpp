// The end of a battle on the engine alone:
//  - the report of a map battle as a table: time-out (experience, no defeat
//    line, no reward), ally down, level limit, the cleared-stage
//    percentages, reward 0, a two-level rise (summed rises, HP raised);
//  - the training report before and on the deciding win, without counting,
//    and after a time-out;
//  - regeneration never below 1 HP;
//  - the set-up record's terrain: setters and NextRound with scripted draws,
//    the list that holds only the random entry, the map's NextRound, and a
//    terrain outside the table fought as terrain 0;
//  - the write-back and next scene: map, training end, training continues.
#include <gtest/gtest.h>

#include "data/Enemy.h"
#include "data/PartyVal.h"
#include "data/Stage.h"
#include "game/battle/tests/BattleFixture.h"

namespace {

class BattleResultsTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        m_stage = g_Stage;
        m_ptval = g_Database.m_vPtVal;
        g_System.m_vecTerm.resize(60);
        g_System.m_vecTerm[26] = "W";
        g_System.m_vecTerm[27] = " wins";
        g_System.m_vecTerm[52] = " beaten";
        g_System.m_vecTerm[53] = " died";
        g_System.m_vecTerm[54] = "New skill";
        g_System.m_vecParamInfo.resize(kParamInfoCount);
        const char *names[kParamInfoCount] = {"HP", "SP", "ATK", "", "", "", "", "", "", "LV", "EX", "MV"};
        for (int i = 0; i < kParamInfoCount; ++i) {
            g_System.m_vecParamInfo[static_cast<size_t>(i)].m_strName = names[i];
            g_System.m_vecParamInfo[static_cast<size_t>(i)].m_bShow = i <= 2;
        }
        g_System.m_nExpMin = 0;
        g_System.m_nExpMax = 9999;
        g_System.m_dExpFinishRate = 1.0;
        g_vecClass[1].m_nExpRate = 100;
        g_Stage.m_nExpPercent = 100;
        g_Stage.m_nExpClearedPercent = 50;
        g_Stage.m_nMoneyPercent = 100;
        g_Stage.m_nMoneyClearedPercent = 10;
        // Party variable 1 "Gold" in common variable 1.
        g_Database.m_vPtVal.assign(2, cPtVal());
        g_Database.m_vPtVal[1].m_strName = "Gold";
        g_Database.m_vPtVal[1].m_nVar = 1;
        g_Database.m_vPtVal[1].m_nMin = 0;
        g_Database.m_vPtVal[1].m_nMax = 99999;
        Prepare();
    }
    // The units, the party's values and the engine as a map battle starts.
    void Prepare()
    {
        g_Party.m_vGVal.assign(3, 0);
        g_Party.m_vDefeated.assign(4, 0);
        ally = MakeAlly();
        ally.m_strName = "Ally";
        ally.m_nLevel = 1;
        ally.m_nMaxLevel = 5;
        enemy = cEnemy();
        enemy.m_nClass = 1;
        enemy.m_bEnemy = 1;
        enemy.m_nIndex = 2;
        enemy.m_strName = "Foe";
        enemy.m_nLevel = 3;
        enemy.m_bFixedExp = 1;
        enemy.m_nFixedExp = 30;
        enemy.m_nRewardVar = 1;
        enemy.m_nRewardAmount = 50;
        for (int i = 0; i < kParamCount; ++i) enemy.m_Param[i].m_nValue = enemy.m_Param[i].m_nCurrent = 10;
        g_BattleRequest = BATTLE_REQUEST();
        g_BattleRequest.m_lpLeftFriend = &ally;
        g_BattleRequest.m_lpRightEnemy = &enemy;
        g_BattleRequest.m_bLeftCharges = 1;
        e.SetUpBattle(g_BattleRequest);
        e.m_bNotFirstTry = 0;
        e.m_bTrainingEnd = 0;
    }
    void TearDown() override
    {
        g_Database.m_vPtVal = m_ptval;
        g_Stage = m_stage;
        BattleFixture::TearDown();
    }
    std::vector<std::string> Report()
    {
        BattleMessages r;
        e.ShowResults(r);
        return std::vector<std::string>(r.m_vLine.begin(), r.m_vLine.end());
    }

    cFriend ally;
    cEnemy enemy;
    cBattleEngine e;

private:
    cStage m_stage;
    VECTOR_CLASS<cPtVal> m_ptval;
};

using Lines = std::vector<std::string>;

TEST_F(BattleResultsTest, MapReportTable)
{
    struct Case {
        const char *name;
        int leftDown, rightDown, atLimit, notFirst, reward;
        Lines lines;
        int exp, gold, defeated;
    } cases[] = {
        {"time out", 0, 0, 0, 0, 50, {"EX + 30"}, 30, 0, 0},
        {"ally down", 1, 0, 0, 0, 50, {"Ally died"}, 0, 0, 0},
        {"beaten", 0, 1, 0, 0, 50, {"Foe beaten", "EX + 30\nGold + 50"}, 30, 50, 1},
        {"at the level limit", 0, 1, 1, 0, 50, {"Foe beaten", "\nGold + 50"}, 0, 50, 1},
        {"cleared before", 0, 1, 0, 1, 50, {"Foe beaten", "EX + 15\nGold + 5"}, 15, 5, 1},
        {"no reward", 0, 1, 0, 0, 0, {"Foe beaten", "EX + 30"}, 30, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Prepare();
        if (c.atLimit) ally.m_nLevel = ally.m_nMaxLevel = 1;
        e.m_Left.m_nDown = c.leftDown;
        e.m_Right.m_nDown = c.rightDown;
        e.m_bNotFirstTry = c.notFirst;
        enemy.m_nRewardAmount = c.reward;
        EXPECT_EQ(c.lines, Report());
        EXPECT_EQ(c.exp, ally.m_nExp);
        EXPECT_EQ(c.gold, g_Party.m_vGVal[1]);
        EXPECT_EQ(c.defeated, g_Party.m_vDefeated[2]);
    }
}

TEST_F(BattleResultsTest, TwoLevelRise)
{
    for (int i = 0; i < kParamCount; ++i) ally.m_vGrowth[i].assign(10, 300);
    ally.m_nExp = 90;
    enemy.m_nFixedExp = 110;
    e.m_Left.m_Param[kParamHP].m_nCurrent = 4;
    e.m_Right.m_nDown = 1;
    const Lines lines = Report();
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("LV + 2\nHP  + 6\nSP  + 6\nATK + 6", lines[2]);
    EXPECT_EQ(3, ally.m_nLevel);
    EXPECT_EQ(16, ally.m_Param[kParamHP].m_nValue);
    EXPECT_EQ(10, e.m_Left.m_Param[kParamHP].m_nCurrent);  // 4 + 6
}

TEST_F(BattleResultsTest, TrainingReport)
{
    g_BattleRequest.m_bTraining = 1;
    g_BattleRequest.m_nWinsNeeded = 3;
    g_BattleRequest.m_nLeftWins = 1;
    e.m_Right.m_nDown = 1;
    EXPECT_EQ(Lines{"Ally 2W"}, Report());
    EXPECT_EQ(0, e.m_bTrainingEnd);
    EXPECT_EQ(Lines{"3 - 0 Ally wins"}, Report());
    EXPECT_EQ(1, e.m_bTrainingEnd);
    // Training leaves the units' experience alone.
    EXPECT_EQ(0, ally.m_nExp);

    e.m_Right.m_nDown = 0;
    EXPECT_EQ(Lines{}, Report());
    e.m_Left.m_nDown = 1;
    g_BattleRequest.m_nWinsNeeded = 0;
    EXPECT_EQ(Lines{"Foe wins"}, Report());
}

TEST_F(BattleResultsTest, RegenerationKeepsOneHp)
{
    const int sword = AddSkill(kSkillKindPhysicalWeapon);
    Skill(sword).m_nSubEffectA[kParamHP] = -50;
    Skill(sword).m_nSubEffectA[kParamSP] = 3;
    e.m_Left.m_vAcqSkill[0][0].m_nSkill = sword;
    e.m_Left.m_Param[kParamHP].m_nCurrent = 10;
    e.m_Left.m_Param[kParamSP].m_nCurrent = 2;
    e.RegenerateAfterBattle(&e.m_Left);
    EXPECT_EQ(1, e.m_Left.Now(kParamHP));
    EXPECT_EQ(5, e.m_Left.Now(kParamSP));
    // A percentage of the maximum from the terrain: 20 % of 10.
    g_vecLand[0].m_bParamModPercent = 1;
    g_vecLand[0].m_nParamMod[kParamSP] = 20;
    e.RegenerateAfterBattle(&e.m_Left);
    EXPECT_EQ(10, e.m_Left.Now(kParamSP));  // 5 + 3 + 2, at the maximum
}

TEST_F(BattleResultsTest, TerrainPicks)
{
    VECTOR_CLASS<int> list;
    list.push_back(-1);
    list.push_back(2);
    list.push_back(1);
    {
        PinnedRandom draws({7, 4});
        g_BattleRequest.SetAllyEnemy(&ally, &enemy, list, 0, 2, 1);
        EXPECT_EQ(1, g_BattleRequest.m_nLand);  // 7 % 2 + 1 = entry 2
        g_BattleRequest.NextRound(0);
        EXPECT_EQ(2, g_BattleRequest.m_nLand);  // 4 % 2 + 1 = entry 1
        EXPECT_EQ(0, g_BattleRequest.m_bLeftCharges);
        EXPECT_EQ(2, PinnedRandom::Count());
        g_BattleRequest.SetAllyEnemy(&ally, &enemy, list, 2, 2, 1);
        g_BattleRequest.NextRound(1);
        EXPECT_EQ(1, g_BattleRequest.m_nLand);
        EXPECT_EQ(2, PinnedRandom::Count());
    }
    // Only the random entry: that entry, no draw; the battle is then fought
    // on terrain 0.
    VECTOR_CLASS<int> onlyRandom;
    onlyRandom.push_back(-1);
    PinnedRandom none({5});
    g_BattleRequest.SetAllyEnemy(&ally, &enemy, onlyRandom, 0, 0, 1);
    g_BattleRequest.NextRound(1);
    EXPECT_EQ(-1, g_BattleRequest.m_nLand);
    EXPECT_EQ(0, PinnedRandom::Count());
    cBattleEngine fresh;
    fresh.SetUpBattle(g_BattleRequest);
    EXPECT_EQ(0, fresh.m_nLand);
    // On the map the chosen entry is the terrain.
    g_BattleRequest.m_bTraining = 0;
    g_BattleRequest.m_nLandSel = 2;
    g_BattleRequest.NextRound(0);
    EXPECT_EQ(2, g_BattleRequest.m_nLand);
}

TEST_F(BattleResultsTest, FinishBattleWritesBackAndChoosesTheScene)
{
    // Map: both units take the battle's values; the map follows.
    e.m_Left.m_Param[kParamHP].m_nCurrent = 3;
    e.m_Right.m_Param[kParamHP].m_nCurrent = 4;
    EXPECT_EQ(kSceneMap, e.FinishBattle());
    EXPECT_EQ(3, ally.m_Param[kParamHP].m_nCurrent);
    EXPECT_EQ(4, enemy.m_Param[kParamHP].m_nCurrent);

    // Training over: the maxima back; the preparation scene follows.
    VECTOR_CLASS<int> list;
    list.push_back(-1);
    list.push_back(1);
    g_BattleRequest.SetAllyEnemy(&ally, &enemy, list, 1, 2, 1);
    e.m_bTrainingEnd = 1;
    EXPECT_EQ(kSceneReady, e.FinishBattle());
    EXPECT_EQ(10, ally.m_Param[kParamHP].m_nCurrent);
    EXPECT_EQ(10, enemy.m_Param[kParamHP].m_nCurrent);

    // Training goes on after a time-out: the battle's values, sides swap.
    e.m_bTrainingEnd = 0;
    EXPECT_EQ(kSceneBattle, e.FinishBattle());
    EXPECT_EQ(3, ally.m_Param[kParamHP].m_nCurrent);
    EXPECT_EQ(0, g_BattleRequest.m_bLeftCharges);
    // After a defeat both are full again.
    e.m_Left.m_nDown = 1;
    EXPECT_EQ(kSceneBattle, e.FinishBattle());
    EXPECT_EQ(10, ally.m_Param[kParamHP].m_nCurrent);
    EXPECT_EQ(1, g_BattleRequest.m_bLeftCharges);
}

}  // namespace
