// The map's skill tests and recovery effect:
// - which acquired entry counts as a battle skill (with and without the SP
//   test) and which may be used from the map's skill menu or the stock;
// - whether a skill is useful on a unit (side, missing HP or SP);
// - UseMapSkill: a missed roll is still paid (SP, a limited use, a stock
//   piece), a full target is refused before anything is paid, a skill of
//   another kind is used without effect;
// - ApplyRecovery: element resistance, a critical doubling only the HP, the
//   clamps (never above the maximum, never below 1 HP).
#include "data/Random.h"
#include "game/map/tests/events/MapPhaseFixture.h"

namespace {

using eventtest::MapSkillTest;

// Draws that make ChanceRoll hit (roll 1) or miss (roll 100) any rate 1..99.
constexpr int kHit = 0, kMiss = 99;

TEST_F(MapSkillTest, BattleAndMapSkillTestsFollowTheSkillsFlagsAndCosts)
{
    cChara *u = Holder(0, 2, 2, {kAttack, kSword, kHeal, 0});
    // The battle skill: no weapon, the battle flag, SP only when asked.
    EXPECT_EQ(1, cMapScene::IsBattleSkillUsable(u, Slot(u, 0), 1));
    EXPECT_EQ(0, cMapScene::IsBattleSkillUsable(u, Slot(u, 1), 0));  // a weapon
    EXPECT_EQ(0, cMapScene::IsBattleSkillUsable(u, Slot(u, 2), 0));  // no battle flag
    EXPECT_EQ(0, cMapScene::IsBattleSkillUsable(u, Slot(u, 3), 0));  // empty slot
    u->m_Param[kParamSP].m_nCurrent = 4;                             // attack costs 5
    EXPECT_EQ(0, cMapScene::IsBattleSkillUsable(u, Slot(u, 0), 1));
    EXPECT_EQ(1, cMapScene::IsBattleSkillUsable(u, Slot(u, 0), 0));

    // The map skill: recovery, the map flag, payable now.
    EXPECT_EQ(1, IsMapSkillUsable(u, Slot(u, 2)));
    EXPECT_EQ(0, IsMapSkillUsable(u, Slot(u, 0)));  // not a recovery
    u->m_Param[kParamSP].m_nCurrent = 2;            // heal costs 3
    EXPECT_EQ(0, IsMapSkillUsable(u, Slot(u, 2)));
    u->m_Param[kParamSP].m_nCurrent = 3;
    Skill(kHeal).m_bMapSkill = 0;
    EXPECT_EQ(0, IsMapSkillUsable(u, Slot(u, 2)));
    Skill(kHeal).m_bMapSkill = 1;
    Slot(u, 3).m_nSkill = kFire;  // limited by uses
    Slot(u, 3).m_nUsesLeft = 0;
    EXPECT_EQ(0, IsMapSkillUsable(u, Slot(u, 3)));
    Slot(u, 3).m_nUsesLeft = 1;
    EXPECT_EQ(1, IsMapSkillUsable(u, Slot(u, 3)));
}

TEST_F(MapSkillTest, StockEntryNeedsPiecesTheStockFlagAndWithTheListsSwitchTheLearningCondition)
{
    cChara *u = Holder(0, 2, 2, {});
    cHasSkill &heal = Stock(0, kHeal, 2);
    EXPECT_EQ(1, cMapScene::IsMapStockUsable(u, heal));
    EXPECT_EQ(0, cMapScene::IsMapStockUsable(u, Stock(1, kHeal, 0)));
    EXPECT_EQ(0, cMapScene::IsMapStockUsable(u, Stock(2, kAttack, 1)));
    EXPECT_EQ(0, cMapScene::IsMapStockUsable(u, Stock(3, kFire, 1)));  // no stock flag

    // The learning condition counts only with the list's switch.
    Skill(kHeal).m_nLearnClass = 2;
    EXPECT_EQ(1, cMapScene::IsMapStockUsable(u, heal));
    g_vecSkillList[0].m_bStockUseAsLearn = 1;
    EXPECT_EQ(0, cMapScene::IsMapStockUsable(u, heal));  // class 1, not 2
    Skill(kHeal).m_nLearnClass = kClass;
    EXPECT_EQ(1, cMapScene::IsMapStockUsable(u, heal));
    g_vecSkillList[0].m_vCateg.resize(1);
    u->m_vSense.assign(1, VECTOR_CLASS<int>(1, 2));
    Skill(kHeal).m_nCategory = 0;
    Skill(kHeal).m_nNeedSense = 3;
    EXPECT_EQ(0, cMapScene::IsMapStockUsable(u, heal));  // sense 2 below 3
    Skill(kHeal).m_nNeedSense = 2;
    EXPECT_EQ(1, cMapScene::IsMapStockUsable(u, heal));
}

TEST_F(MapSkillTest, UsefulTargetsAreOnTheAimedSideAndMissWhatTheSkillGives)
{
    cChara *user = Holder(0, 2, 2, {kHeal});
    cChara *ally = Holder(0, 3, 2, {});
    cChara *enemy = Holder(1, 2, 3, {});
    const cSkill &heal = Skill(kHeal);
    EXPECT_EQ(0, cMapScene::IsUsefulSkillTarget(ally, user, heal));  // full HP and SP
    ally->m_Param[kParamHP].m_nCurrent = 19;
    EXPECT_EQ(1, cMapScene::IsUsefulSkillTarget(ally, user, heal));
    EXPECT_EQ(0, cMapScene::IsUsefulSkillTarget(nullptr, user, heal));
    enemy->m_Param[kParamHP].m_nCurrent = 1;
    EXPECT_EQ(0, cMapScene::IsUsefulSkillTarget(enemy, user, heal));   // "自分" aims at the allies
    EXPECT_EQ(1, cMapScene::IsUsefulSkillTarget(enemy, user, Skill(kFire)));  // "相手"
    EXPECT_EQ(0, cMapScene::IsUsefulSkillTarget(ally, user, Skill(kFire)));
    EXPECT_EQ(0, cMapScene::IsUsefulSkillTarget(enemy, enemy, Skill(kFire)));
    Skill(kFire).m_nTarget = 2;  // time aims at no unit
    EXPECT_EQ(0, cMapScene::IsUsefulSkillTarget(enemy, user, Skill(kFire)));
    // Another kind is useful on any unit of the side.
    EXPECT_EQ(1, cMapScene::IsUsefulSkillTarget(enemy, user, Skill(kAttack)));
    UnitDefeated(*enemy) = 1;
    EXPECT_EQ(0, cMapScene::IsUsefulSkillTarget(enemy, user, Skill(kAttack)));

    // SP missing counts only for a skill that gives SP; HP missing only for
    // one whose HP value is positive.
    ally->m_Param[kParamHP].m_nCurrent = 20;
    ally->m_Param[kParamSP].m_nCurrent = 5;
    EXPECT_EQ(0, cMapScene::IsUsefulSkillTarget(ally, user, heal));
    Skill(kHeal).m_nSubEffectA[kParamSP] = 4;
    EXPECT_EQ(1, cMapScene::IsUsefulSkillTarget(ally, user, heal));
    ally->m_Param[kParamSP].m_nCurrent = 10;
    ally->m_Param[kParamHP].m_nCurrent = 5;
    Skill(kHeal).m_bIgnoreStats = 1;
    Skill(kHeal).m_nEffectValue = -1;  // 0 x coef - 1 < 0: the base 0 alone
    EXPECT_EQ(0, cMapScene::IsUsefulSkillTarget(ally, user, heal));
    Skill(kHeal).m_bIgnoreStats = 0;
    EXPECT_EQ(1, cMapScene::IsUsefulSkillTarget(ally, user, heal));  // 魔力 10 - 1
}

TEST_F(MapSkillTest, AMissedRecoveryIsStillPaidAndAFullTargetIsRefusedBeforePaying)
{
    cChara *user = Holder(0, 2, 2, {kHeal, kFire});
    cChara *ally = Holder(0, 3, 2, {});
    Skill(kHeal).m_nHitRate = 50;
    ally->m_Param[kParamHP].m_nCurrent = 4;
    {
        PinnedRandom draws({kMiss});
        EXPECT_EQ(1, UseAcqSkillOnMap(ally, user, Slot(user, 0)));
        EXPECT_EQ(1, PinnedRandom::Count());  // the success roll only
    }
    EXPECT_EQ(4, Hp(ally));
    EXPECT_EQ(7, Sp(user));

    // Full HP and SP: refused, nothing paid, nothing drawn.
    ally->m_Param[kParamHP].m_nCurrent = 20;
    {
        PinnedRandom draws({kHit});
        EXPECT_EQ(0, UseAcqSkillOnMap(ally, user, Slot(user, 0)));
        EXPECT_EQ(0, PinnedRandom::Count());
    }
    EXPECT_EQ(7, Sp(user));

    // A hit heals 魔力 10 + 5; the user may heal itself.
    user->m_Param[kParamHP].m_nCurrent = 2;
    {
        PinnedRandom draws({kHit});
        EXPECT_EQ(1, UseAcqSkillOnMap(user, user, Slot(user, 0)));
    }
    EXPECT_EQ(17, Hp(user));
    EXPECT_EQ(4, Sp(user));
    // Too little SP left for another: refused.
    user->m_Param[kParamSP].m_nCurrent = 2;
    EXPECT_EQ(0, UseAcqSkillOnMap(user, user, Slot(user, 0)));
    EXPECT_EQ(17, Hp(user));

    // A limited skill pays one use, hit or miss.
    cChara *enemy = Holder(1, 2, 3, {});
    enemy->m_Param[kParamHP].m_nCurrent = 3;
    Skill(kFire).m_nHitRate = 50;
    {
        PinnedRandom draws({kMiss});
        EXPECT_EQ(1, UseAcqSkillOnMap(enemy, user, Slot(user, 1)));
    }
    EXPECT_EQ(1, Slot(user, 1).m_nUsesLeft);
    EXPECT_EQ(3, Hp(enemy));
}

TEST_F(MapSkillTest, AStockUsePaysOnePieceOfThePartysStockEvenOnAMiss)
{
    cChara *user = Holder(0, 2, 2, {});
    cChara *ally = Holder(0, 3, 2, {});
    ally->m_Param[kParamHP].m_nCurrent = 4;
    Skill(kHeal).m_nHitRate = 50;
    Stock(0, kHeal, 2);
    {
        PinnedRandom draws({kMiss});
        EXPECT_EQ(1, UseStockSkillOnMap(ally, user, g_Party.m_vStock[0][0]));
    }
    EXPECT_EQ(1, g_Party.m_vStock[0][0].m_nNum);
    EXPECT_EQ(4, Hp(ally));
    EXPECT_EQ(10, Sp(user));  // the stock costs no SP
    {
        PinnedRandom draws({kHit});
        EXPECT_EQ(1, UseStockSkillOnMap(ally, user, g_Party.m_vStock[0][0]));
    }
    EXPECT_EQ(19, Hp(ally));
    EXPECT_EQ(0, g_Party.m_vStock[0][0].m_nSkill);  // the last piece frees the entry
    EXPECT_EQ(0, UseStockSkillOnMap(ally, user, g_Party.m_vStock[0][0]));

    // A full target is refused before the piece is taken.
    Stock(1, kHeal, 1);
    ally->m_Param[kParamHP].m_nCurrent = 20;
    EXPECT_EQ(0, UseStockSkillOnMap(ally, user, g_Party.m_vStock[0][1]));
    EXPECT_EQ(1, g_Party.m_vStock[0][1].m_nNum);

    // A skill of another kind passes the tests of its entry first: an attack
    // is no map skill, so it is refused.
    cChara *enemy = Holder(1, 2, 3, {});
    EXPECT_EQ(0, UseMapSkill(enemy, user, Skill(kAttack), nullptr, &Stock(2, kAttack, 1)));
}

TEST_F(MapSkillTest, ApplyRecoveryScalesByResistanceDoublesOnlyHpOnACriticalAndClamps)
{
    cChara *u = Holder(0, 2, 2, {});
    g_vecClass[kClass].m_vElementResist[1] = 50;
    g_vecClass[kClass].m_vElementResist[2] = 150;
    struct Case {
        const char *name;
        int hp0, sp0;        // current values before (maxima 20 and 10)
        int hp, sp;          // amounts
        int crit, element;   // critical rate, element
        std::vector<int> draws;
        int result, hp1, sp1;
    };
    const Case cases[] = {
        {"plain", 5, 2, 6, 3, 0, 0, {kHit}, 1, 11, 5},
        {"miss", 5, 2, 6, 3, 0, 0, {kMiss}, 0, 5, 2},
        {"resist 50 halves both (integer)", 5, 2, 7, 5, 0, 1, {kHit}, 1, 8, 4},
        {"resist 150", 5, 2, 4, 2, 0, 2, {kHit}, 1, 11, 5},
        {"critical doubles HP only", 5, 2, 6, 3, 50, 0, {kHit, kHit}, 1, 17, 5},
        {"critical missed", 5, 2, 6, 3, 50, 0, {kHit, kMiss}, 1, 11, 5},
        {"resist, then critical", 5, 2, 7, 5, 50, 1, {kHit, kHit}, 1, 11, 4},
        {"capped at the maxima", 18, 9, 6, 3, 0, 0, {kHit}, 1, 20, 10},
        {"never below 1 HP nor 0 SP", 5, 2, -30, -9, 0, 0, {kHit}, 1, 1, 0},
    };
    for (const Case &c : cases) {
        u->m_Param[kParamHP].m_nCurrent = c.hp0;
        u->m_Param[kParamSP].m_nCurrent = c.sp0;
        PinnedRandom draws(c.draws);
        EXPECT_EQ(c.result, cMapScene::ApplyRecovery(u, c.hp, c.sp, 50, c.crit, c.element)) << c.name;
        EXPECT_EQ(c.hp1, Hp(u)) << c.name;
        EXPECT_EQ(c.sp1, Sp(u)) << c.name;
        EXPECT_EQ(int(c.draws.size()), PinnedRandom::Count()) << c.name;
    }
}

}  // namespace
