// The combat calculation and the execution of actions.
//  - A physical normal attack and a critical one with scripted draws; the
//    numbers worked by hand from the formulas (below each test).
//  - The edge cases of the calculation as one table: sure and impossible
//    hits, the guard's sure hit, critical base 0, negative damage before the
//    HP sub-effect, the cap, element resisted at 0 % and a terrain at 200 %,
//    an influence that multiplies 400000 by 3, a heal turned into damage, a
//    damage reduction of 30 and 50 %, payment (miss, hit, normal attack,
//    stock), terrain skills in and out of range.
//  - Sub-effect lines (only with a live battle scene) and the SP bound.
//  - OperateValue as a table, among it a product that wraps 32 bits yet
//    keeps its sign; ApplyDamage with the maximum below the minimum.
#include <functional>

#include "data/Random.h"
#include "game/battle/BattleAI.h"
#include "game/battle/BattleValues.h"
#include "game/battle/tests/BattleFixture.h"

namespace {

// Each test gets skill 1 as the basic skill, which the normal attack uses when the action names
// skill 0. Every class resists every element at 100 %, so the element step leaves amounts
// unchanged until a test sets a value.
class BattleCalcTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        m_basic = AddSkill(0);  // skill 1: the class's normal attack
        // The resistance vector is sized to the element list, so any element index a row names is
        // in range.
        for (cClass &c : g_vecClass) c.m_vElementResist.assign(g_System.m_vecElem.size(), 100);
    }
    // Left acts against right, as the scene's current action.
    void Act(cBattleEngine &e, int kind, int skill)
    {
        e.m_bLeftActs = 1;
        e.m_nActKind = kind;
        e.m_nSkillList = 0;
        e.m_nSkill = skill;
    }
    int m_basic = 0;
};

// Parameters: HP, SP, 攻撃, 守備, 魔力, 抵抗, 技能, 反応, 敏捷.
const std::vector<int> kLeft = {50, 20, 30, 10, 12, 5, 12, 8, 10};
const std::vector<int> kRight = {60, 10, 20, 12, 5, 6, 9, 7, 10};

}  // namespace

TEST_F(BattleCalcTest, NormalAttackWorkedByHand)
{
    // Basic skill: hit 80, critical 10, 効果値 5, ダメージ修正 120.
    //   hit    = trunc((12 - 7) x 4.0 + 80)  = 100
    //   crit   = trunc((12 - 7) x 2.0 + 10)  = 20
    //   amount = ScalePercent(trunc(30 x 1.0 + 5 - 12 x 1.0), 120) = 27.6 -> 28
    Skill(m_basic).m_nHitRate = 80;
    Skill(m_basic).m_nCriticalRate = 10;
    Skill(m_basic).m_nEffectValue = 5;
    Skill(m_basic).m_nDamageRate = 120;
    {
        cBattleEngine e;
        Pair(e, kLeft, kRight);
        Act(e, kActNormal, 0);
        // Hit roll 38 <= 100; critical roll 26 > 20; percentage 90 + 5 = 95:
        // 28 x 95 % = 26.6 -> 27.
        PinnedRandom pin({37, 25, 5});
        // Draws are taken in order: hit, critical, damage percentage. A roll is the draw plus one,
        // so draw 37 is roll 38.
        e.ExecuteCurrentAction();
        EXPECT_EQ(3, PinnedRandom::Count());
        EXPECT_EQ(100, e.m_Calc.m_nHitRate);
        EXPECT_EQ(20, e.m_Calc.m_nCritRate);
        EXPECT_EQ(28, e.m_Calc.m_nAmount);
        // 60 - 27 = 33. HP loses the amount after the percentage (27), while m_nAmount keeps the
        // 28 from before it.
        EXPECT_EQ(33, e.m_Right.Now(kParamHP));
        EXPECT_EQ(kDigitsDamage, e.m_Right.m_Digits.m_nKind);
        EXPECT_EQ(27, e.m_Right.m_Digits.m_nValue);
        EXPECT_EQ(30, e.m_Right.m_nShake);
        EXPECT_EQ(0, e.m_Right.m_bCritical);
        EXPECT_EQ(0, e.m_Right.m_nDown);
        EXPECT_EQ(20, e.m_Left.Now(kParamSP));  // a normal attack costs nothing
    }
    {
        cBattleEngine e;
        Pair(e, kLeft, kRight);
        Act(e, kActNormal, 0);
        // Hit roll 1; critical roll 20 <= 20: 2 x 28 = 56; percentage 110:
        // 61.6 -> 62, more than the 60 HP left.
        PinnedRandom pin({0, 19, 20});
        // The third draw 20 gives 90 + 20 = 110 %, and 56 x 110 % = 61.6 rounds to 62.
        e.ExecuteCurrentAction();
        EXPECT_EQ(3, PinnedRandom::Count());
        // The target had only 60 HP, so HP stops at 0 and the unit is down. The digits still show
        // the full 62, not the 60 actually removed.
        EXPECT_EQ(0, e.m_Right.Now(kParamHP));
        EXPECT_EQ(1, e.m_Right.m_nDown);
        EXPECT_EQ(1, e.m_Right.m_bCritical);
        EXPECT_EQ(kDigitsCritical, e.m_Right.m_Digits.m_nKind);
        EXPECT_EQ(62, e.m_Right.m_Digits.m_nValue);
        EXPECT_TRUE(Sounds().empty());  // the scene sounds a critical normal attack later
    }
    {
        // A miss: one draw, nothing else.
        cBattleEngine e;
        Pair(e, kLeft, kRight);
        Act(e, kActNormal, 0);
        Skill(m_basic).m_nHitRate = 0;
        e.m_Left.m_Param[kParamTechnique].m_nCurrent = 7;  // (7 - 7) x 4 + 0 = 0: no draw at all
        PinnedRandom pin({0});
        e.ExecuteCurrentAction();
        // A hit rate of 0 makes the hit roll draw nothing, so the pinned draw stays unused.
        EXPECT_EQ(0, PinnedRandom::Count());
        EXPECT_EQ(kDigitsMiss, e.m_Right.m_Digits.m_nKind);
        EXPECT_EQ(1, e.m_Right.m_Digits.m_bShown);
        EXPECT_EQ(60, e.m_Right.Now(kParamHP));
    }
}

TEST_F(BattleCalcTest, SkillAttackCriticalSoundsAtOnceAndAppliesSubEffects)
{
    // Magic attack: 魔力 12 against 抵抗 6, 効果値 10, hit 100, critical 50.
    //   amount = trunc(12 + 10 - 6) = 16; critical: 32; percentage 100.
    const int magic = AddSkill(1);
    Skill(magic).m_nTarget = 1;
    Skill(magic).m_nEffectValue = 10;
    Skill(magic).m_nCriticalRate = 50;
    Skill(magic).m_nSubEffectA[kParamAgility] = -4;
    cBattleEngine e;
    Pair(e, kLeft, kRight);
    Act(e, kActSkill, magic);
    // With the minimum equal to the maximum, the percentage draw still happens but always yields
    // 100 %.
    g_System.m_nDamagePercentMin = g_System.m_nDamagePercentMax = 100;
    SetLiveBattleScene(&e);
    PinnedRandom pin({0, 0, 0});
    // Three draws: hit, the critical roll (0 is roll 1, at most 50), and the percentage.
    e.ExecuteCurrentAction();
    EXPECT_EQ(3, PinnedRandom::Count());
    // Unlike the critical normal attack, a critical skill attack plays its sound during execution.
    EXPECT_EQ(std::vector<int>({15}), Sounds());
    // 60 - 32 = 28. The agility sub-effect lowers 10 by 4 to 6 on the same hit.
    EXPECT_EQ(28, e.m_Right.Now(kParamHP));
    EXPECT_EQ(6, e.m_Right.Now(kParamAgility));
    ASSERT_EQ(1, e.m_Msgs.m_vLine.Count());
    EXPECT_EQ("敏捷 - 4", e.m_Msgs.m_vLine[0]);
}

TEST_F(BattleCalcTest, EdgeCases)
{
    const int recover = AddSkill(2);
    const int guard = AddSkill(3);
    const int land = AddSkill(6);
    Skill(recover).m_nTarget = Skill(guard).m_nTarget = 1;
    Skill(land).m_nTarget = 3;
    g_System.m_nDamagePercentMin = g_System.m_nDamagePercentMax = 100;
    // The cap is read before any row can change g_System, which is restored after each row.
    const int cap = g_System.m_nDamageCap;

    struct Row {
        const char *name;
        std::function<void(cBattleEngine &)> run;
    };
    // Each row runs on a fresh engine, paired from kLeft and kRight, with a normal attack as the
    // current action.
    const Row rows[] = {
        {"hit 100 hits on the highest roll",
         [&](cBattleEngine &e) {
             e.m_Left.m_Param[kParamTechnique].m_nCurrent = 7;
             // Technique equal to reaction adds nothing, so the basic skill's own hit rate is
             // used. Draw 99 is roll 100, the highest, and it still lands.
             PinnedRandom pin({99, 0});
             e.ExecuteCurrentAction();
             EXPECT_EQ(100, e.m_Calc.m_nHitRate);
             EXPECT_EQ(kDigitsDamage, e.m_Right.m_Digits.m_nKind);
         }},
        {"hit 0 never hits",
         [&](cBattleEngine &e) {
             Skill(m_basic).m_nHitRate = -20;  // (12 - 7) x 4 - 20 = 0
             PinnedRandom pin({0});
             e.ExecuteCurrentAction();
             EXPECT_EQ(0, e.m_Calc.m_nHitRate);
             EXPECT_EQ(kDigitsMiss, e.m_Right.m_Digits.m_nKind);
         }},
        {"a guarded target cannot evade",
         [&](cBattleEngine &e) {
             Skill(m_basic).m_nHitRate = -500;
             e.m_Right.m_bGuard = 1;
             // With m_bGuardNoEvade on, guard replaces any computed rate with kSureHit. Once it is
             // off, the raw 20 - 500 = -480 stands, unclamped.
             e.PrepareCalc();
             EXPECT_EQ(kSureHit, e.m_Calc.m_nHitRate);
             g_System.m_bGuardNoEvade = 0;
             e.PrepareCalc();
             EXPECT_EQ(-480, e.m_Calc.m_nHitRate);
         }},
        {"critical base 0 stays 0",
         [&](cBattleEngine &e) {
             // Technique 500 would add (500 - 7) x 2 = 986, but a base critical rate of 0 keeps
             // the result at 0.
             e.m_Left.m_Param[kParamTechnique].m_nCurrent = 500;
             e.PrepareCalc();
             EXPECT_EQ(0, e.m_Calc.m_nCritRate);
         }},
        {"negative damage is 0 before the HP sub-effect",
         [&](cBattleEngine &e) {
             e.m_Left.m_Param[kParamAttack].m_nCurrent = 5;  // 5 - 12 = -7 -> 0
             Skill(m_basic).m_nSubEffectA[kParamHP] = -7;
             e.PrepareCalc();
             // The base damage is clamped to 0 first, and the HP sub-effect works on that 0: -7
             // gives 7, not 0 and not 14.
             EXPECT_EQ(7, e.m_Calc.m_nAmount);
             Skill(m_basic).m_nSubEffectA[kParamHP] = 20;
             e.PrepareCalc();
             // A positive HP sub-effect of 20 on a clamped 0 leaves the amount at 0.
             EXPECT_EQ(0, e.m_Calc.m_nAmount);
         }},
        {"damage stops at the cap",
         [&](cBattleEngine &e) {
             // 2000000000 + 2000000000 does not fit in an int, yet the amount ends at the cap
             // rather than wrapping.
             e.m_Left.m_Param[kParamAttack].m_nCurrent = 2000000000;
             Skill(m_basic).m_nEffectValue = 2000000000;
             e.PrepareCalc();
             EXPECT_EQ(cap, e.m_Calc.m_nAmount);
         }},
        {"element resisted at 0 %, terrain at 200 %",
         [&](cBattleEngine &e) {
             Skill(m_basic).m_nElement = 1;
             g_vecClass[1].m_vElementResist[1] = 0;
             e.PrepareCalc();
             EXPECT_EQ(0, e.m_Calc.m_nAmount);
             g_vecClass[1].m_vElementResist[1] = 100;
             g_vecLand[0].m_vElementMod[1] = 200;
             e.PrepareCalc();
             // With resistance back at 100, the element modifier of terrain 0 (the engine's
             // current m_nLand) doubles 18 to 36.
             EXPECT_EQ(36, e.m_Calc.m_nAmount);  // 30 - 12 = 18, doubled
         }},
        {"an influence multiplying 400000 by 3",
         [&](cBattleEngine &e) {
             g_Database.m_vCompatiType.assign(3, cCompatiType());
             cInfl x3;
             x3.m_nType = 2;
             x3.m_nTarget = 2;
             // Operator 3 multiplies, as in the OperateValue table. The influence sits under
             // compatibility type 1 and applies against target type 2.
             x3.m_nOperator = 3;
             x3.m_nValue = 3;
             g_Database.m_vCompatiType[1].m_vInfl.push_back(x3);
             int hit = 50, crit = 5, amount = 400000;
             ApplyInfluences(&hit, &crit, &amount, 1, 2);
             // 400000 x 3 = 1200000, held at 999999. The hit and critical rates are left alone
             // because the influence is not of their type.
             EXPECT_EQ(999999, amount);
             EXPECT_EQ(50, hit);
             ApplyInfluences(&hit, &crit, &amount, 1, 1);  // another type met: unchanged
             ApplyInfluences(&hit, &crit, &amount, 0, 2);
             EXPECT_EQ(999999, amount);
             Skill(m_basic).m_nCompatiType = 1;
             e.m_Right.m_nCompatiType = 2;
             e.m_Left.m_Param[kParamAttack].m_nCurrent = 400012;
             e.PrepareCalc();
             // 400012 - 12 = 400000 is tripled during PrepareCalc and then held at the damage cap.
             EXPECT_EQ(cap, e.m_Calc.m_nAmount);
         }},
        {"a heal turned into damage stops at 1 HP",
         [&](cBattleEngine &e) {
             Skill(recover).m_nSubEffectA[kParamHP] = -500;  // -( -500 + 12 ) = 488
             Act(e, kActSkill, recover);
             PinnedRandom pin({0});
             e.ExecuteCurrentAction();
             // A recovery skill negates its sum: -(-500 + 12) = 488, so the heal becomes damage.
             EXPECT_EQ(488, e.m_Calc.m_nAmount);
             // Damage from a reversed heal leaves at least 1 HP. The digits show 59, the HP
             // actually taken, and the unit is not down.
             EXPECT_EQ(1, e.m_Right.Now(kParamHP));
             EXPECT_EQ(59, e.m_Right.m_Digits.m_nValue);
             EXPECT_EQ(kDigitsDamage, e.m_Right.m_Digits.m_nKind);
             EXPECT_EQ(0, e.m_Right.m_nDown);
         }},
        {"a heal by 50 % of the battle heal rate",
         [&](cBattleEngine &e) {
             Skill(recover).m_nEffectValue = 20;  // -(12 + 20) = -32, x 50 % = -16
             Skill(recover).m_nTarget = 0;
             e.m_Left.m_Param[kParamHP].m_nCurrent = 10;
             Act(e, kActSkill, recover);
             PinnedRandom pin({0});
             e.ExecuteCurrentAction();
             EXPECT_EQ(-16, e.m_Calc.m_nAmount);
             // The skill targets its user: 10 + 16 = 26. The amount is negative for a heal, while
             // the recovery digits show 16.
             EXPECT_EQ(26, e.m_Left.Now(kParamHP));
             EXPECT_EQ(kDigitsRecovery, e.m_Left.m_Digits.m_nKind);
             EXPECT_EQ(16, e.m_Left.m_Digits.m_nValue);
         }},
        {"damage reduction 30 and 50 % on a hit of 100",
         [&](cBattleEngine &e) {
             Skill(guard).m_nEffectValue = 30;
             Skill(guard).m_nDamageRate = 50;
             Act(e, kActSkill, guard);
             PinnedRandom pin({0});
             e.ExecuteCurrentAction();
             EXPECT_EQ(1, e.m_Right.m_bGuard);
             EXPECT_EQ(30, e.m_Right.m_nGuardCut);
             EXPECT_EQ(50, e.m_Right.m_nGuardRate);
             // The cut comes before the rate: (100 - 30) x 50 % = 35. In the other order the
             // result would be 50 - 30 = 20.
             EXPECT_EQ(35, e.m_Calc.FinishDamage(&e.m_Right, 100, 0));
         }},
        {"payment: a miss costs nothing, a hit its SP",
         [&](cBattleEngine &e) {
             Skill(guard).m_nSpCost = 5;
             Skill(guard).m_nHitRate = 0;
             cAcqSkill &entry = e.m_Left.m_vAcqSkill[0][0];
             entry.m_nList = 0;
             entry.m_nSkill = guard;
             Act(e, kActSkill, guard);
             e.m_lpAcqSkill = &entry;
             // A miss returns 0. With m_bNoCostOnMiss set, SP stays at 20.
             EXPECT_EQ(0, e.ExecuteAction(&e.m_Left, Skill(guard), &e.m_Right));
             EXPECT_EQ(20, e.m_Left.Now(kParamSP));
             g_System.m_bNoCostOnMiss = 0;
             // With the flag cleared, even a miss pays its 5 SP: 20 - 5 = 15.
             e.ExecuteAction(&e.m_Left, Skill(guard), &e.m_Right);
             EXPECT_EQ(15, e.m_Left.Now(kParamSP));
             g_System.m_bNoCostOnMiss = 1;
             Skill(guard).m_nHitRate = 100;
             PinnedRandom pin({0});
             // A hit returns 1 and pays: 15 - 5 = 10.
             EXPECT_EQ(1, e.ExecuteAction(&e.m_Left, Skill(guard), &e.m_Right));
             EXPECT_EQ(10, e.m_Left.Now(kParamSP));
         }},
        {"payment from the stock",
         [&](cBattleEngine &e) {
             g_Party.m_vStock.assign(1, VECTOR_CLASS<cHasSkill>(1));
             cHasSkill &stock = g_Party.m_vStock[0][0];
             stock.m_nList = 0;
             stock.m_nSkill = guard;
             stock.m_nNum = 2;
             Skill(guard).m_bBattleStock = 1;
             // With m_bStockUseAsLearn off, a stocked skill flagged for battle use is usable
             // without a unit to check conditions on.
             g_vecSkillList[0].m_bStockUseAsLearn = 0;  // no unit to test conditions on
             EXPECT_EQ(1, IsStockUsable(&e.m_Left, stock));
             Act(e, kActStock, guard);
             e.m_lpHasSkill = &stock;
             PinnedRandom pin({0});
             e.ExecuteCurrentAction();
             // Using the action from the stock takes one from its count: 2 becomes 1.
             EXPECT_EQ(1, g_Party.m_vStock[0][0].m_nNum);
         }},
        {"terrain skill: 効果値 0 and past the table hit, change nothing",
         [&](cBattleEngine &e) {
             g_vecLand[2].m_nParamMod[kParamAttack] = 5;
             Act(e, kActSkill, land);
             // Effect value 0 and a value beyond the terrain table both count as a hit and leave
             // the terrain and the parameters alone.
             for (int value : {0, 4}) {
                 Skill(land).m_nEffectValue = value;
                 PinnedRandom pin({0});
                 EXPECT_EQ(1, e.ExecuteAction(&e.m_Left, Skill(land), &e.m_Right));
                 EXPECT_EQ(0, e.m_nLand);
                 EXPECT_EQ(30, e.m_Left.Now(kParamAttack));
             }
             // The effect value is the terrain number plus one. Terrain 2's attack modifier of +5
             // then applies to both sides: 30 becomes 35 and 20 becomes 25.
             Skill(land).m_nEffectValue = 3;  // terrain 2
             PinnedRandom pin({0});
             EXPECT_EQ(1, e.ExecuteAction(&e.m_Left, Skill(land), &e.m_Right));
             EXPECT_EQ(2, e.m_nLand);
             EXPECT_EQ(35, e.m_Left.Now(kParamAttack));
             EXPECT_EQ(25, e.m_Right.Now(kParamAttack));
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Rows change globals. Snapshotting and restoring them, and clearing the compatibility
        // types, keeps one row from changing the next.
        const cSkillList lists = g_vecSkillList[0];
        const cSystem system = g_System;
        const VECTOR_CLASS<cClass> classes = g_vecClass;
        const VECTOR_CLASS<cLand> lands = g_vecLand;
        cBattleEngine e;
        Pair(e, kLeft, kRight);
        Act(e, kActNormal, 0);
        row.run(e);
        g_vecSkillList[0] = lists;
        g_System = system;
        g_vecClass = classes;
        g_vecLand = lands;
        g_Database.m_vCompatiType.clear();
    }
}

TEST_F(BattleCalcTest, SubEffectLinesAndTheSpBound)
{
    const int support = AddSkill(5);
    Skill(support).m_nTarget = 1;
    // The SP gain is bounded by the maximum of 10: from 8 only +2 applies. Defence 12 - 50 stops
    // at 0, a change of -12.
    Skill(support).m_nSubEffectA[kParamSP] = 5;
    Skill(support).m_nSubEffectA[kParamAttack] = 3;
    Skill(support).m_nSubEffectA[kParamDefence] = -50;
    for (int live : {0, 1}) {
        SCOPED_TRACE(live);
        cBattleEngine e;
        Pair(e, kLeft, kRight);
        e.m_Right.m_Param[kParamSP].m_nCurrent = 8;  // maximum 10
        e.m_bLeftActs = 1;
        e.m_nActKind = kActSkill;
        e.m_nSkill = support;
        SetLiveBattleScene(live ? &e : nullptr);
        PinnedRandom pin({0});
        e.ExecuteCurrentAction();
        EXPECT_EQ(10, e.m_Right.Now(kParamSP));
        EXPECT_EQ(23, e.m_Right.Now(kParamAttack));
        EXPECT_EQ(0, e.m_Right.Now(kParamDefence));
        if (live) {
            // The lines report the change actually applied, not the requested value, and are
            // written only when a battle scene is live.
            EXPECT_EQ(VECTOR_CLASS<std::string>({"SP + 2", "攻撃 + 3", "守備 - 12"}), e.m_Msgs.m_vLine);
        } else {
            EXPECT_TRUE(e.m_Msgs.m_vLine.empty());
        }
    }
    // A change that the bound swallows makes no line.
    cBattleEngine e;
    Pair(e, kLeft, kRight);
    SetLiveBattleScene(&e);
    e.m_Right.m_Param[kParamSP].m_nCurrent = 10;
    // SP is already at the bound of 10, so +5 changes nothing and no line is written.
    AddSubEffect(&e.m_Right, kParamSP, 5, 10);
    EXPECT_TRUE(e.m_Msgs.m_vLine.empty());
}

TEST_F(BattleCalcTest, OperateValue)
{
    struct Case {
        int value, operand, op, lo, hi, result;
    } cases[] = {
        {5, 9, 0, -999999, 999999, 9},
        {5, 9, 1, -999999, 999999, 14},
        {5, 9, 2, -999999, 999999, -4},
        {5, 9, 3, -999999, 999999, 45},
        {-7, 2, 4, -999999, 999999, -3},
        {7, 0, 4, -999999, 999999, 7},  // divide by 0: unchanged
        {-7, 3, 5, -999999, 999999, -1},
        {7, 0, 5, -999999, 999999, 7},
        {5, 50, 6, -999999, 999999, 3},
        {5, 9, 7, -999999, 999999, 5},  // no such operator: only the clamp
        {500, 9, 1, 0, 100, 100},
        {2000000000, 2000000000, 1, -999999, 999999, 999999},
        {-2000000000, 2000000000, 2, -999999, 999999, -999999},
        // 65536 x 65537 wraps 32 bits to 65536, keeping its sign: saturates.
        {65536, 65537, 3, -999999, 999999, 999999},
        {65536, -65537, 3, -999999, 999999, -999999},
        {-2147483647 - 1, -1, 4, -2147483647 - 1, 2147483647, 2147483647},
        {-2147483647 - 1, -1, 5, -999999, 999999, 0},
        {0, 5, 1, 10, 5, 10},  // lo above hi: lo tested first
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " op " << c.op << " " << c.operand);
        int v = c.value;
        OperateValue(&v, c.operand, c.op, c.lo, c.hi);
        EXPECT_EQ(c.result, v);
    }
    int v = 50;
    // Adds 10 % of 200, which is 20: 50 + 20 = 70.
    OperateValuePercent(&v, 10, 1, 1, 200, 0, 999);  // + 10 % of 200
    EXPECT_EQ(70, v);
}

TEST_F(BattleCalcTest, DamagePercentage)
{
    cBattleEngine e;
    Pair(e, kLeft, kRight);
    g_System.m_nDamagePercentMin = 120;
    // 10 x 120 % = 12, so HP 60 becomes 48, with no draw because the maximum is below the minimum.
    g_System.m_nDamagePercentMax = 80;  // below the minimum: the minimum, no draw
    PinnedRandom pin({7});
    e.m_Right.m_Digits.m_nKind = kDigitsDamage;
    e.ApplyDamage(&e.m_Right, 10);
    EXPECT_EQ(0, PinnedRandom::Count());
    EXPECT_EQ(48, e.m_Right.Now(kParamHP));
    g_System.m_nDamagePercentMin = g_System.m_nDamagePercentMax = 100;
    // Equal limits take one draw whose range has a single value, so the percentage is always 100:
    // 48 - 10 = 38.
    e.ApplyDamage(&e.m_Right, 10);  // equal: one draw, % 1
    EXPECT_EQ(1, PinnedRandom::Count());
    EXPECT_EQ(38, e.m_Right.Now(kParamHP));
    e.ApplyDamage(&e.m_Right, 0);
    EXPECT_EQ(0, e.m_Right.m_Digits.m_nValue);
    e.m_Right.m_nShake = 0;
    // At frame rate 30 a hit sets the shake to 15.
    e.m_nFrameRate = 30;
    e.ApplyDamage(&e.m_Right, 1);
    EXPECT_EQ(15, e.m_Right.m_nShake);
}

// The roll is draw % 100 + 1, and it hits when the roll is at most the percent. For example, draw
// 149 is roll 50 against 50, a hit, and draw 1 is roll 2 against 1, a miss. A percent of 0 or
// below never draws.
TEST_F(BattleCalcTest, ChanceRollDrawsOnceForAPositivePercent)
{
    // The scripted draws of every battle test count on it.
    struct Case {
        int percent, draw, hit, draws;
    } cases[] = {
        {-5, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {100, 99, 1, 1}, {999, 12345, 1, 1}, {50, 149, 1, 1},
    };
    for (const Case &c : cases) {
        PinnedRandom pin({c.draw});
        EXPECT_EQ(c.hit != 0, ChanceRoll(c.percent)) << c.percent;
        EXPECT_EQ(c.draws, PinnedRandom::Count()) << c.percent;
    }
}
