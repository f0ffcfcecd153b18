// Setting a unit up from its record, its growth and its experience.
//  - the growth curve in its order of operations: timing 5 / limit 10 gives
//    500 .. 1500; timing 0 / limit 8 gives 99 (B just below 1); timing 7 /
//    limit 10 gives 300, 475, 650 .. where dividing t first would give 299,
//    474, 649 ..; the editor's preview computes the same curve
//  - limit 2: no curve, a unit without random growth jumps to its final values
//  - random growth and one random change with pinned draws, a void b drawing
//    a again; a parameter without growth never takes a share
//  - test-play options: no random growth (fractions 50, no draws), learn all
//    possible random skills, none, and the three learning levels
//  - a learning level below 2 is raised to 2
//  - automatic battle: the first settable skill becomes the set skill,
//    passing over the normal attack
//  - CalcExp: the formula, the finishing blow, the class rate, the clamps also
//    for a given value
//  - ally 1 of the generated default project, as shipped and with growth
//    settings, grown to its limit against a table worked by hand
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ProjectPaths.h"
#include "data/VectorSerial.h"
#include "game/battle/tests/DefaultProject.h"
#include "game/battle/tests/UnitFixture.h"

namespace {

class GrowthTest : public UnitFixture {
protected:
    // A template of class `cls` whose parameter 0 grows from `init` to
    // `final`, the others fixed at 1, as the class has been applied to it.
    static cFriend Template(int cls, int init, int final, int timing)
    {
        cFriend t;
        t.m_nClass = cls;
        t.m_nParamInit[0] = init;
        t.m_nParamFinal[0] = final;
        t.m_nGrowthTiming = timing;
        t.m_bRandomGrowth = 0;
        t.ApplyClass(false);
        return t;
    }
    static std::vector<int> Curve(const cChara &c)
    {
        return std::vector<int>(c.m_vGrowth[0].begin(), c.m_vGrowth[0].end());
    }
};

}  // namespace

TEST_F(GrowthTest, CurveFollowsTheOrderOfOperations)
{
    struct Case {
        int limit, timing, init, final;
        std::vector<int> curve;
    };
    const Case cases[] = {
        {10, 5, 10, 100, {0, 500, 625, 750, 875, 1000, 1125, 1250, 1375, 1500}},
        {8, 0, 10, 17, {0, 99, 99, 99, 99, 99, 99, 99}},
        {10, 7, 10, 100, {0, 300, 475, 650, 825, 1000, 1175, 1350, 1525, 1700}},
        {10, 0, 10, 19, {0, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
        {2, 9, 10, 50, {0, 0}},
        {1, 0, 10, 50, {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << " timing " << c.timing);
        g_vecClass[2].m_nMaxLevel = c.limit;
        const cFriend tmpl = Template(2, c.init, c.final, c.timing);
        cFriend unit = tmpl;
        unit.SetupFromTemplate(false, 0, false, tmpl);
        EXPECT_EQ(c.curve, Curve(unit));
        // The editor's preview: the same curve.
        cFriend preview = tmpl;
        preview.ComputeGameValues(false, 0, true, false, tmpl);
        EXPECT_EQ(c.curve, Curve(preview));
        // Grown to the limit without random growth: the final value (a
        // limit of 1 is reached at once and keeps the initial value).
        unit.SetLevel(c.limit, 0, false, false);
        EXPECT_EQ(c.limit == 1 ? c.init : c.final, unit.m_Param[0].m_nValue);
    }
}

TEST_F(GrowthTest, LimitTwoJumpsToTheFinalValues)
{
    g_vecClass[2].m_nMaxLevel = 2;
    const cFriend tmpl = Template(2, 10, 50, 0);
    cFriend unit = tmpl;
    unit.SetupFromTemplate(false, 0, false, tmpl);
    EXPECT_EQ(10, unit.m_Param[0].m_nValue);
    unit.m_nExp = 100;
    unit.GrowToLevel(false);
    EXPECT_EQ(2, unit.m_nLevel);
    EXPECT_EQ(0, unit.m_nExp);
    EXPECT_EQ(50, unit.m_Param[0].m_nValue);
}

TEST_F(GrowthTest, RandomGrowthAndChangeWithPinnedDraws)
{
    // Limit 4 (three level steps); HP (rate 1.0) and 攻撃 (rate 0.5) grow,
    // 魔力 would have a rate but does not grow (final 0).
    g_vecClass[2].m_nMaxLevel = 4;
    for (int i = 0; i < kParamCount; ++i) g_vecClass[2].m_nParamFinal[i] = 0;
    cSystem &sys = g_System;
    sys.m_nGrowTimeMin = sys.m_nGrowTimeMax = 0;
    sys.m_nRandGrowMin = 2;
    sys.m_nRandGrowMax = 2;
    sys.m_nRandGrowUnit = 1;
    for (double &r : sys.m_dStatRate) r = 0.0;
    sys.m_dStatRate[kParamHP] = 0.01;
    sys.m_dStatRate[kParamAttack] = 0.02;
    sys.m_dStatRate[kParamMagic] = 1.0;
    sys.m_bRandChange = 1;
    sys.m_nRandChangeValue = 1;
    sys.m_nRandChangeCount = 1;
    cFriend tmpl;
    tmpl.m_nClass = 2;
    tmpl.m_nParamInit[kParamHP] = 10;
    tmpl.m_nParamFinal[kParamHP] = 10;
    tmpl.m_nParamInit[kParamAttack] = 10;
    tmpl.m_nParamFinal[kParamAttack] = 10;
    tmpl.ApplyClass(false);
    ASSERT_EQ(0, tmpl.m_bGrows[kParamMagic]);

    const std::vector<int> draws = {
        0,                            // timing: 0 + 0 % 1
        1, 2, 3, 4, 5, 6, 7, 8, 9,    // fractions
        0,                            // total 2 + 0 % 1 = 2
        4, 0, 2,                      // 魔力 (no growth: again), HP +1, 攻撃 +2
        4, 2, 3, 2, 0,                // change: a = 魔力 void; a = 攻撃, b = 守備 void; a = 攻撃, b = HP
                                      // HP: 1 - 1 = 0 hundredths, nothing to spread
        0, 2, 1, 2,                   // 攻撃: 2 + 2 = 4 hundredths onto steps 1, 3, 2, 3
    };
    cFriend unit = tmpl;
    unit.m_bRandomGrowth = 1;
    {
        PinnedRandom pin(draws);
        unit.SetupFromTemplate(true, 0, false, tmpl);
        EXPECT_EQ(static_cast<int>(draws.size()), PinnedRandom::Count());
    }
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), std::vector<int>(unit.m_vGrowthRandom[kParamHP].begin(), unit.m_vGrowthRandom[kParamHP].end()));
    EXPECT_EQ((std::vector<int>{0, 1, 1, 2}), std::vector<int>(unit.m_vGrowthRandom[kParamAttack].begin(), unit.m_vGrowthRandom[kParamAttack].end()));
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), std::vector<int>(unit.m_vGrowthRandom[kParamMagic].begin(), unit.m_vGrowthRandom[kParamMagic].end()));
    EXPECT_EQ(1, unit.m_nGrowRest[kParamHP]);
    EXPECT_EQ(3, unit.m_nGrowRestInit[kParamAttack]);
}

TEST_F(GrowthTest, TestPlayOptions)
{
    g_vecClass[2].m_nMaxLevel = 10;
    cSkillList &list = g_vecSkillList[0];
    const int a = AddSkill(0), b = AddSkill(0);
    for (int s : {a, b}) {
        Skill(s).m_nLearnRate = 0;
        Skill(s).m_dLearnRateSense = 0.5;  // chance: sense 4 x 0.5 = 2 %
        Skill(s).m_nLearnLvMin = 3;
        Skill(s).m_nLearnLvMax = 8;
        Skill(s).m_dLearnLvSense = 0.5;    // 2 levels earlier
    }
    Skill(b).m_nLearnLvMin = 1;
    Skill(b).m_nLearnLvMax = 4;            // middle 2 - 2 + 0.5 -> 0: raised to 2
    (void)list;
    g_vecClass[2].m_vSense.assign(1, VECTOR_CLASS<int>(1, 4));
    g_System.m_nGrowTimeMin = g_System.m_nGrowTimeMax = 0;
    cFriend tmpl;
    tmpl.m_nClass = 2;
    tmpl.m_bRandomSkill = 1;
    tmpl.ApplyClass(false);

    struct Case {
        int noGrowth, randomSkill, learnLevel;
        int draws;
        std::vector<int> levels;  // learn-list levels of a and b
        int frac;                 // HP's starting fraction
    };
    const Case cases[] = {
        // Rolls 1 .. 1000 against 20 (2.0 %): draw 9 -> roll 10 hits for a,
        // draw 99 -> roll 100 misses for b; a's level 3 + 4 % 6 - 2 = 5.
        {0, 0, 0, 1 + 9 + 2 + 1, {5}, 9 % 91},
        // No fractions drawn; both learned without a roll, levels drawn:
        // a 3 + 9 % 6 - 2 = 4, b 1 + 9 % 4 - 2 = 0 -> 2.
        {1, 1, 0, 1 + 2, {4, 2}, 50},
        // Middle: a (3 + 8) / 2 = 5, 5 + 0.5 - 2 -> 3; b 2 + 0.5 - 2 -> 0 -> 2.
        {1, 1, 1, 1, {3, 2}, 50},
        {1, 1, 2, 1, {2, 2}, 50},
        {1, 1, 3, 1, {6, 2}, 50},
        {1, 2, 0, 1, {}, 50},                  // no random skills
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.noGrowth << c.randomSkill << c.learnLevel);
        g_bTestPlay = 1;
        g_TestPlay.m_bNoRandomGrowth = c.noGrowth;
        g_TestPlay.m_nRandomSkill = c.randomSkill;
        g_TestPlay.m_nLearnLevel = c.learnLevel;
        cFriend unit = tmpl;
        unit.m_bRandomGrowth = 1;
        PinnedRandom pin({0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 4, 99, 4});
        unit.SetupFromTemplate(true, 0, false, tmpl);
        EXPECT_EQ(c.draws, PinnedRandom::Count());
        std::vector<int> levels;
        for (const cLearnSkill &l : unit.m_vLearn) levels.push_back(l.m_nLevel);
        EXPECT_EQ(c.levels, levels);
        EXPECT_EQ(c.frac, unit.m_nGrowRest[kParamHP]);
    }
    // Outside a test play the options count for nothing.
    g_bTestPlay = 0;
    g_TestPlay.m_bNoRandomGrowth = 1;
    g_TestPlay.m_nRandomSkill = 2;
    cFriend unit = tmpl;
    unit.m_bRandomGrowth = 1;
    PinnedRandom pin({0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 4, 99, 4});
    unit.SetupFromTemplate(true, 0, false, tmpl);
    EXPECT_EQ(13, PinnedRandom::Count());
    EXPECT_EQ(1u, unit.m_vLearn.size());
}

TEST_F(GrowthTest, AutomaticBattleSetsTheFirstSettableSkill)
{
    g_System.m_nBattleMode = kBattleModeAuto;
    const int basic = AddSkill(0), weapon = AddSkill(kSkillKindPhysicalWeapon), action = AddSkill(0);
    ASSERT_EQ(1, basic);
    cFriend tmpl;
    tmpl.m_nClass = 1;
    tmpl.ApplyClass(false);
    for (int s : {weapon, action}) {
        cLearnSkill l;
        l.m_nList = 0;
        l.m_nSkill = s;
        l.m_nLevel = 1;
        tmpl.m_vLearn.push_back(l);
    }
    cFriend unit = tmpl;
    unit.SetupFromTemplate(false, 0, false, tmpl);
    ASSERT_EQ(basic, unit.m_vSlotSkill[0][0].m_nSkill);  // learned first in this mode
    EXPECT_EQ(weapon, unit.m_vSlotSkill[0][1].m_nSkill);
    EXPECT_EQ(2, unit.GetEquipSkillNo());                // the weapon cannot be set

    tmpl.m_vLearn.pop_back();
    cFriend onlyWeapon = tmpl;
    onlyWeapon.SetupFromTemplate(false, 0, false, tmpl);
    EXPECT_EQ(0, onlyWeapon.GetEquipSkillNo());          // the normal attack stands in

    // A kept unit keeps what it has.
    onlyWeapon.SetEquipSkill(-1, -1);
    onlyWeapon.SetupFromTemplate(false, 0, true, tmpl);
    EXPECT_EQ(-1, onlyWeapon.GetEquipSkillList());
}

TEST_F(GrowthTest, CalcExp)
{
    cSystem &sys = g_System;
    sys.m_nExpBase = 10;
    sys.m_dExpLevelRate = 2.0;
    sys.m_dExpDifficultyRate = 0.5;
    sys.m_dExpFinishRate = 1.5;
    sys.m_nExpMin = 1;
    sys.m_nExpMax = 50;
    sys.m_nDifficultyVar = 1;
    ASSERT_GT(g_Database.m_vPtVal.size(), 1u);
    g_Party.m_vGVal.assign(1000, 0);
    g_Party.m_vGVal[static_cast<size_t>(g_Database.m_vPtVal[1].m_nVar)] = 2;  // difficulty 2
    g_vecClass[1].m_nExpRate = 50;
    cFriend f = MakeAlly();
    f.m_nLevel = 3;
    struct Case {
        int other, blow, useGiven, given, exp;
    };
    const Case cases[] = {
        {7, 0, 0, 0, 18},      // (2 x 0.5 + 1) x ((7 - 3) x 2 + 10) = 36, x 50 %
        {7, 1, 0, 0, 27},      // 36 x 1.5 = 54, x 50 %
        {1, 0, 0, 0, 6},       // 2 x ((1 - 3) x 2 + 10) = 12, x 50 %
        {99, 0, 0, 0, 50},     // 2 x 202 x 50 % = 202: at most the maximum
        {7, 0, 1, 500, 50},    // a given value is clamped too
        {7, 0, 1, -5, 1},
        {7, 1, 1, 8, 6},       // 8 x 1.5 = 12, x 50 %
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.other << " " << c.blow << " " << c.useGiven << " " << c.given);
        EXPECT_EQ(c.exp, f.CalcExp(c.other, c.blow, c.useGiven, c.given));
    }
}

namespace {

struct Row {
    int level, hp, attack, defence;
};

}  // namespace

TEST_F(GrowthTest, DefaultProjectAlly1GrowsToItsLimit)
{
    const VECTOR_CLASS<cFriend> friends = g_vecFriend;
    const VECTOR_CLASS<cEnemy> enemies = g_vecEnemy;
    const VECTOR_CLASS<cLand> lands = g_vecLand;
    LoadDefaultProject();
    if (HasFatalFailure()) return;
    // Class 1 and ally 1 as the editor makes new records (the shipped
    // sample's have values of their own): every parameter 1 .. 1, level
    // limit 30, random growth.
    g_vecClass[1] = cClass();
    g_vecClass[1].m_nIndex = 1;
    g_vecFriend[1] = cFriend();
    g_vecFriend[1].m_nIndex = 1;
    // As the game's start-up prepares the ally records.
    g_vecFriend[1].ApplyClass(false);

    // Random growth with no rates: the timing draw and nine fractions,
    // nothing more.
    {
        const cFriend &tmpl = g_vecFriend[1];
        cFriend unit = tmpl;
        PinnedRandom pin({0, 10, 20, 30, 40, 50, 60, 70, 80, 90});
        unit.SetupFromTemplate(unit.m_bRandomGrowth != 0, 0, false, tmpl);
        EXPECT_EQ(10, PinnedRandom::Count());
        EXPECT_EQ(30, unit.m_nMaxLevel);
        unit.m_nExp = 29 * 100;
        unit.GrowToLevel(false);
        EXPECT_EQ(30, unit.m_nLevel);
        EXPECT_EQ(0, unit.m_nExp);
        for (int i = 0; i < kParamCount; ++i) EXPECT_EQ(1, unit.m_Param[i].m_nValue) << i;
    }

    // With growth settings an author would make: level limit 6; HP 20 -> 45,
    // 攻撃 5 -> 17, 守備 30 -> 10 (own values); growth timing drawn in -2 .. 4;
    // random growth 2 .. 4 in shares of 1 for HP (rate 0.02) and 攻撃 (0.01);
    // one random change of 1.
    g_vecClass[1].m_nMaxLevel = 6;
    cFriend &rec = g_vecFriend[1];
    rec.m_nParamInit[kParamHP] = 20;
    rec.m_nParamFinal[kParamHP] = 45;
    rec.m_nParamInit[kParamAttack] = 5;
    rec.m_nParamFinal[kParamAttack] = 17;
    rec.m_nParamInit[kParamDefence] = 30;
    rec.m_nParamFinal[kParamDefence] = 10;
    rec.ApplyClass(false);
    cSystem &sys = g_System;
    sys.m_nGrowTimeMin = -2;
    sys.m_nGrowTimeMax = 4;
    sys.m_nRandGrowMin = 2;
    sys.m_nRandGrowMax = 4;
    sys.m_nRandGrowUnit = 1;
    for (double &r : sys.m_dStatRate) r = 0.0;
    sys.m_dStatRate[kParamHP] = 0.02;
    sys.m_dStatRate[kParamAttack] = 0.01;
    sys.m_bRandChange = 1;
    sys.m_nRandChangeValue = 1;
    sys.m_nRandChangeCount = 1;

    // The draws, worked by hand:
    //  timing -2 + 5 % 7 = 3. L = 6: A = (1 / 20) x 3 = 0.15, B = 0.4
    //  (v = (2 + 8 / 4) x -0.05 = -0.2; B = 3v + (-1 - 10v)), so the step
    //  factors of levels 2..6 are 0.7, 0.85, 1.0, 1.15, 1.3.
    //  HP: g = 2500 / 5 = 500 -> curve 350, 425, 500, 575, 650.
    //  攻撃: g = 1200 / 5 = 240 -> 168, 204, 240, 276, 312.
    //  守備: g = trunc(-2000 / 5 + 0.5) = -399 -> -279, -339, -399, -458, -518.
    //  fractions 10, 20, 30, 40, ... (HP 10, 攻撃 30, 守備 40).
    //  total 2 + 1 % 3 = 3: HP +2, 魔力 (no rate) again, HP +2, HP +2 -> 6.
    //  change: a = 抵抗 void; a = HP, b = 反応 void; a = HP (+2 -> 8),
    //  b = 攻撃 (-1 -> -1).
    //  spread over steps d % 5 + 1: HP 0,1,2,3,4,0,2,4 -> steps 1..5 get
    //  2, 1, 2, 1, 2; 攻撃 2 -> step 3 gets -1.
    const std::vector<int> draws = {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 1, 0, 4, 0, 0,
                                    5, 0, 7, 0, 2, 0, 1, 2, 3, 4, 0, 2, 4, 2};
    const cFriend &tmpl = g_vecFriend[1];
    cFriend unit = tmpl;
    {
        PinnedRandom pin(draws);
        unit.SetupFromTemplate(true, 0, false, tmpl);
        EXPECT_EQ(static_cast<int>(draws.size()), PinnedRandom::Count());
    }
    EXPECT_EQ(3, unit.m_nGrowthTiming);
    // Level by level: a = curve + random + fraction; whole points added, the
    // rest carried (below 0: a / 100 - 1 points and a % 100 + 100 carried).
    //  HP   2: 350+2+10=362 -> 23 r62; 3: 425+1+62=488 -> 27 r88;
    //       4: 500+2+88=590 -> 32 r90; 5: 575+1+90=666 -> 38 r66;
    //       6: 650+2+66=718 -> 45 r18
    //  攻撃 2: 168+30=198 -> 6 r98; 3: 204+98=302 -> 9 r2;
    //       4: 240-1+2=241 -> 11 r41; 5: 276+41=317 -> 14 r17; 6: 312+17=329 -> 17 r29
    //  守備 2: -279+40=-239 -> 27 r61; 3: -339+61=-278 -> 24 r22;
    //       4: -399+22=-377 -> 20 r23; 5: -458+23=-435 -> 15 r65; 6: -518+65=-453 -> 10 r47
    const Row table[] = {
        {1, 20, 5, 30}, {2, 23, 6, 27}, {3, 27, 9, 24}, {4, 32, 11, 20}, {5, 38, 14, 15}, {6, 45, 17, 10},
    };
    for (const Row &r : table) {
        SCOPED_TRACE(testing::Message() << "level " << r.level);
        if (r.level > 1) {
            unit.m_nExp += 100;
            unit.GrowToLevel(false);
        }
        EXPECT_EQ(r.level, unit.m_nLevel);
        EXPECT_EQ(r.hp, unit.m_Param[kParamHP].m_nValue);
        EXPECT_EQ(r.attack, unit.m_Param[kParamAttack].m_nValue);
        EXPECT_EQ(r.defence, unit.m_Param[kParamDefence].m_nValue);
        EXPECT_EQ(r.attack, unit.m_Param[kParamAttack].m_nCurrent);  // no equipment
        for (int i : {kParamSP, kParamMagic, kParamResist, kParamTechnique, kParamReaction, kParamAgility})
            EXPECT_EQ(1, unit.m_Param[i].m_nValue) << i;
    }
    EXPECT_EQ(18, unit.m_nGrowRest[kParamHP]);
    EXPECT_EQ(29, unit.m_nGrowRest[kParamAttack]);
    EXPECT_EQ(47, unit.m_nGrowRest[kParamDefence]);
    EXPECT_EQ(0, unit.m_nExp);

    // Replaying from the stored fractions reaches the same values.
    cFriend replay = unit;
    replay.SetLevel(6, 0, false, true);
    EXPECT_EQ(45, replay.m_Param[kParamHP].m_nValue);
    EXPECT_EQ(17, replay.m_Param[kParamAttack].m_nValue);
    EXPECT_EQ(10, replay.m_Param[kParamDefence].m_nValue);

    g_vecFriend = friends;
    g_vecEnemy = enemies;
    g_vecLand = lands;
}
