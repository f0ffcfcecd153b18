// Battle characters.
//  - Set-up from an ally (values in effect, an empty name, automatic battle
//    with and without a set skill) and from an enemy (its AI list).
//  - Terrain bonus: clamps at 0 and at the limit, a percentage of the base,
//    HP and SP untouched, replacing the old terrain (equal to a clean copy
//    only where no clamp was hit).
//  - Layout: both sides at two scales, worked by hand.
//  - Write-back: a training battle writes nothing; defeat, HP and SP; uses
//    of limited skills only where the unit's slot holds the same skill; the
//    release of a defeated ally (not a guest, not with revival on) and the
//    removal from the map.
//  - RecoverAll leaves the other parameters and the uses.
//  - The weapon-aware look-ups: hit base, critical base, element agreement,
//    element rate with armour and its clamps, the effect picked by a draw.
#include "data/Enemy.h"
#include "game/battle/tests/BattleFixture.h"

namespace {

class BattleCharaTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        Removed().clear();
        m_remove = SetRemoveUnitFromMapFn(&RecordRemoval);
    }
    void TearDown() override
    {
        SetRemoveUnitFromMapFn(m_remove);
        BattleFixture::TearDown();
    }
    static std::vector<cChara *> &Removed()
    {
        static std::vector<cChara *> r;
        return r;
    }

private:
    static void RecordRemoval(cChara *unit) { Removed().push_back(unit); }
    RemoveUnitFn m_remove = nullptr;
};

}  // namespace

TEST_F(BattleCharaTest, SetUpFromAllyAndEnemy)
{
    const int weapon = AddSkill(kSkillKindPhysicalWeapon);
    Skill(weapon).m_nEffectValue = 5;
    const int spell = AddSkill(1);
    cFriend ally = MakeAlly();
    ally.m_strName.clear();
    ally.m_nIndex = 7;
    ally.m_Param[kParamHP].m_nCurrent = 6;
    Hold(ally, 0, weapon);
    Hold(ally, 1, spell);

    cBattleChara c;
    c.SetFromChara(&ally);
    EXPECT_EQ(&ally, c.m_lpChara);
    EXPECT_EQ("", c.m_strName);
    EXPECT_EQ(7, c.m_nId);
    EXPECT_EQ(1, c.m_nClass);
    EXPECT_EQ(10, c.m_Param[kParamHP].m_nValue);
    EXPECT_EQ(6, c.Now(kParamHP));
    // 攻撃 in effect with the weapon: both fields.
    EXPECT_EQ(15, c.m_Param[kParamAttack].m_nValue);
    EXPECT_EQ(15, c.Now(kParamAttack));
    EXPECT_EQ(spell, c.m_vAcqSkill[0][1].m_nSkill);
    EXPECT_TRUE(c.m_vBattleAI.empty());

    // Automatic battle: no set skill, no entry; a set skill, one entry.
    g_System.m_nBattleMode = kBattleModeAuto;
    cBattleChara a;
    a.m_vBattleAI.resize(3);
    a.SetFromChara(&ally);
    EXPECT_TRUE(a.m_vBattleAI.empty());
    ally.m_vSlotSkill[0][1].m_bEquipped = 1;
    a.SetFromChara(&ally);
    ASSERT_EQ(1, a.m_vBattleAI.Count());
    EXPECT_EQ(cBattleAI::kActSkill, a.m_vBattleAI[0].m_nAction);
    EXPECT_EQ(0, a.m_vBattleAI[0].m_nSkillList);
    EXPECT_EQ(1, a.m_vBattleAI[0].m_nReserved);
    EXPECT_EQ(spell, a.m_vBattleAI[0].m_nSkill);
    EXPECT_EQ(1, a.GetEquipSkillNo());
    EXPECT_EQ(0, a.GetEquipSkillList());
    EXPECT_EQ(&a.m_vAcqSkill[0][1], a.GetEquipSkill());

    g_System.m_nBattleMode = kBattleModeManual;
    cEnemy enemy;
    enemy.m_nClass = 1;
    enemy.m_strName = "enemy";
    enemy.m_vBattleAI.resize(2);
    enemy.m_vBattleAI[1].m_nAction = cBattleAI::kActQuick;
    cBattleChara b;
    b.SetFromEnemy(&enemy);
    EXPECT_EQ("enemy", b.m_strName);
    EXPECT_EQ(1, b.m_bEnemy);
    ASSERT_EQ(2, b.m_vBattleAI.Count());
    EXPECT_EQ(cBattleAI::kActQuick, b.m_vBattleAI[1].m_nAction);
}

TEST_F(BattleCharaTest, LandBonus)
{
    cLand &flat = g_vecLand[1];
    flat.m_nParamMod[kParamHP] = 100;  // never applied
    flat.m_nParamMod[kParamAttack] = 5;
    flat.m_nParamMod[kParamDefence] = -20;
    flat.m_nParamMod[kParamMagic] = 2000;
    cLand &percent = g_vecLand[2];
    percent.m_bParamModPercent = 1;
    percent.m_nParamMod[kParamAttack] = 50;
    percent.m_nParamMod[kParamAgility] = -25;

    cBattleChara c;
    MakeChara(c, 0, {});
    c.SetLandBonus(1, nullptr);
    EXPECT_EQ(10, c.Now(kParamHP));
    EXPECT_EQ(15, c.Now(kParamAttack));
    EXPECT_EQ(0, c.Now(kParamDefence));    // stops at 0
    EXPECT_EQ(999, c.Now(kParamMagic));    // stops at the limit
    EXPECT_EQ(10, c.m_Param[kParamAttack].m_nValue);

    // Terrain 2 instead: terrain 1 off, terrain 2 on (50 % of the base 10).
    c.SetLandBonus(2, &flat);
    cBattleChara clean;
    MakeChara(clean, 0, {});
    clean.SetLandBonus(2, nullptr);
    EXPECT_EQ(15, c.Now(kParamAttack));
    EXPECT_EQ(clean.Now(kParamAttack), c.Now(kParamAttack));
    EXPECT_EQ(7, c.Now(kParamAgility));      // -25 % of 10 = -2.5 -> -3
    EXPECT_EQ(20, c.Now(kParamDefence));     // the clamp at 0 was hit: 0 + 20
    EXPECT_NE(clean.Now(kParamDefence), c.Now(kParamDefence));
    EXPECT_EQ(0, c.Now(kParamMagic));        // 999 - 2000
}

TEST_F(BattleCharaTest, Layout)
{
    struct Case {
        int scale, side, x, y;
        int image[4], hit[4];
    } cases[] = {
        // e = 96: f = 64, g = 64 + 16, top = 192.
        {200, 0, 64, 192, {80, 192, 176, 288}, {80, 224, 144, 288}},
        {200, 1, 480, 192, {464, 192, 560, 288}, {496, 224, 560, 288}},
        // s = 1.33, e = 63.84: f = trunc(80.08) = 80, g = trunc(90.64) = 90,
        // top = trunc(224.16) = 224, right = trunc(153.84), bottom = trunc(287.84);
        // inset 21.28.
        {133, 0, 64, 192, {90, 224, 153, 287}, {90, 245, 131, 287}},
        // f = trunc(496.08) = 496, g = trunc(485.36) = 485.
        {133, 1, 480, 192, {485, 224, 548, 287}, {506, 245, 548, 287}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " side " << c.side);
        cBattleChara ch;
        ch.m_nSide = c.side;
        ch.SetLayout(c.scale, c.x, c.y);
        EXPECT_DOUBLE_EQ(c.scale / 100.0, ch.m_dScale);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.image[i], ch.m_rcImage[i]) << i;
            EXPECT_EQ(c.hit[i], ch.m_rcHit[i]) << i;
        }
        EXPECT_EQ((c.hit[0] + c.hit[2]) / 2, ch.GetCenterX());
        EXPECT_EQ((c.hit[1] + c.hit[3]) / 2, ch.GetCenterY());
    }
}

TEST_F(BattleCharaTest, RenewMapChara)
{
    const int limited = AddSkill(1);
    const int other = AddSkill(1);
    const int spCost = AddSkill(1);
    for (int s : {limited, other}) {
        Skill(s).m_nCostType = kCostUses;
        Skill(s).m_nUseLimit = 9;
    }
    VECTOR_CLASS<cFriend> roster(1, MakeAlly());
    cFriend &ally = roster[0];
    Hold(ally, 0, limited);
    Hold(ally, 1, limited);
    Hold(ally, 2, spCost);
    for (cAcqSkill &e : ally.m_vSlotSkill[0]) e.m_nUsesLeft = 9;

    auto battle = [&](int down) {
        cBattleChara c;
        c.SetFromChara(&ally);
        c.m_Param[kParamHP].m_nCurrent = down ? 0 : 4;
        c.m_Param[kParamSP].m_nCurrent = 3;
        c.m_nDown = down;
        for (cAcqSkill &e : c.m_vAcqSkill[0]) e.m_nUsesLeft = 2;
        return c;
    };

    // A training battle writes nothing.
    g_BattleRequest.m_bTraining = 1;
    cBattleChara t = battle(1);
    t.RenewMapChara();
    EXPECT_EQ(10, ally.m_Param[kParamHP].m_nCurrent);
    EXPECT_EQ(0, UnitDefeated(ally));
    EXPECT_EQ(9, ally.m_vSlotSkill[0][0].m_nUsesLeft);
    EXPECT_TRUE(Removed().empty());

    // A map battle: HP, SP and the uses where the slot still holds the skill.
    g_BattleRequest.m_bTraining = 0;
    g_BattleRequest.m_lpLeftFriend = &ally;
    cBattleChara c = battle(0);
    Hold(ally, 1, other);  // the slot changed during the battle
    c.RenewMapChara();
    EXPECT_EQ(4, ally.m_Param[kParamHP].m_nCurrent);
    EXPECT_EQ(3, ally.m_Param[kParamSP].m_nCurrent);
    EXPECT_EQ(0, UnitDefeated(ally));
    EXPECT_EQ(2, ally.m_vSlotSkill[0][0].m_nUsesLeft);
    EXPECT_EQ(9, ally.m_vSlotSkill[0][1].m_nUsesLeft);
    EXPECT_EQ(9, ally.m_vSlotSkill[0][2].m_nUsesLeft);  // costs SP: unchanged
    EXPECT_TRUE(Removed().empty());
    EXPECT_TRUE(g_Party.m_vFallen.empty());

    // Defeated: a guest stays in the party, so does anyone with revival on;
    // an ally of the party leaves it (its slot empties); every defeated unit
    // leaves the map.
    struct Case {
        const char *name;
        int guest, joinAfterClear, revive, released;
    } cases[] = {
        {"party ally", 0, 0, 0, 1},
        {"guest", 1, 0, 0, 0},
        {"guest that joins after the clear", 1, 1, 0, 1},
        {"revival after the clear", 0, 0, 1, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        g_Party.m_vFallen.clear();
        Removed().clear();
        ally.m_nClass = 1;
        UnitLeader(ally) = 1;
        UnitGuest(ally) = k.guest;
        UnitJoinAfterClear(ally) = k.joinAfterClear;
        g_System.m_bReviveAfterClear = k.revive;
        cBattleChara d = battle(1);
        d.RenewMapChara();
        EXPECT_EQ(1, UnitDefeated(ally));
        EXPECT_EQ(std::vector<cChara *>({&ally}), Removed());
        ASSERT_EQ(static_cast<size_t>(k.released), g_Party.m_vFallen.size());
        if (k.released) {
            EXPECT_EQ(0, ally.m_nClass);
            EXPECT_EQ(0, UnitLeader(g_Party.m_vFallen[0]));
            EXPECT_EQ(1, g_Party.m_vFallen[0].m_nClass);
        } else {
            EXPECT_EQ(1, ally.m_nClass);
        }
    }
}

TEST_F(BattleCharaTest, ResetAndRecoverAll)
{
    cBattleChara c;
    MakeChara(c, 1, {40, 30, 5, 6, 7, 8, 9, 10, 11});
    c.m_Param[kParamHP].m_nCurrent = 1;
    c.m_Param[kParamSP].m_nCurrent = 0;
    c.m_Param[kParamAttack].m_nCurrent = 99;
    c.m_vAcqSkill[0][0].m_nUsesLeft = 3;
    c.RecoverAll();
    EXPECT_EQ(40, c.Now(kParamHP));
    EXPECT_EQ(30, c.Now(kParamSP));
    EXPECT_EQ(99, c.Now(kParamAttack));
    EXPECT_EQ(3, c.m_vAcqSkill[0][0].m_nUsesLeft);

    c.m_nGuardRate = 5;
    c.m_nTurn = 4;
    c.m_nSide = 1;
    c.m_bCritical = 1;
    c.ResetBattleState();
    EXPECT_EQ(100, c.m_nGuardRate);
    EXPECT_EQ(0, c.m_nTurn);
    EXPECT_EQ(0, c.m_nSide);
    EXPECT_EQ(0, c.m_bCritical);
    ASSERT_EQ(2, c.m_Anim.m_vSequence.Count());
    EXPECT_EQ(0, c.m_Anim.Step());
    EXPECT_EQ(kAnimLoop, c.m_Anim.m_vSequence[1][1].nFrame);
}

TEST_F(BattleCharaTest, WeaponAwareLookups)
{
    g_System.m_vecElem.resize(3);
    for (cClass &c : g_vecClass) c.m_vElementResist.assign(3, 100);
    const int sword = AddSkill(kSkillKindPhysicalWeapon), axe = AddSkill(kSkillKindPhysicalWeapon);
    const int armour = AddSkill(kSkillKindArmour), strike = AddSkill(0);
    Skill(sword).m_nHitRate = 70;
    Skill(sword).m_nCriticalRate = 5;
    Skill(sword).m_nElement = 2;
    Skill(sword).m_nEffectNo = 9;
    Skill(axe).m_nHitRate = 90;
    Skill(axe).m_nCriticalRate = 7;
    Skill(armour).m_nElement = 1;
    Skill(armour).m_nElementValue = -60;
    cSkill &s = Skill(strike);
    s.m_nHitRate = 40;
    s.m_nCriticalRate = 3;
    s.m_nElement = 1;
    cFriend ally = MakeAlly();
    Hold(ally, 0, sword);
    Hold(ally, 1, axe);
    Hold(ally, 2, armour);
    cBattleChara c;
    c.SetFromChara(&ally);

    EXPECT_EQ(40, c.GetHitBase(s));
    EXPECT_EQ(3, c.GetCritBase(s));
    EXPECT_EQ(1, c.GetElement(s));
    s.m_bSameHitAsWeapon = s.m_bAddWeaponCritical = s.m_bSameElementAsWeapon = 1;
    EXPECT_EQ(80, c.GetHitBase(s));   // the mean of 70 and 90
    EXPECT_EQ(15, c.GetCritBase(s));  // 3 + 5 + 7
    EXPECT_EQ(2, c.GetElement(s));    // the axe has none: the sword's
    Skill(axe).m_nElement = 1;
    EXPECT_EQ(0, c.GetElement(s));    // the weapons disagree
    s.m_nWeaponKind = 1;
    EXPECT_EQ(0, c.GetHitBase(s));    // no magic weapon
    EXPECT_EQ(3, c.GetCritBase(s));

    // Element rates: none 100; class 100 + armour -60; clamped to 0 .. 999.
    EXPECT_EQ(100, c.GetElementRate(0));
    EXPECT_EQ(40, c.GetElementRate(1));
    EXPECT_EQ(100, c.GetElementRate(2));
    g_vecClass[1].m_vElementResist[1] = 30;
    EXPECT_EQ(0, c.GetElementRate(1));
    g_vecClass[1].m_vElementResist[2] = 5000;
    EXPECT_EQ(999, c.GetElementRate(2));

    // The effect: the skill's own, or a weapon's picked by one draw.
    s.m_nWeaponKind = 0;
    EXPECT_EQ(s.m_nEffectNo, c.GetEffect(s).effect);
    s.m_bSameEffectAsWeapon = 1;
    PinnedRandom pin({2});  // 2 % 2 weapons = the sword
    EXPECT_EQ(9, c.GetEffect(s).effect);
    EXPECT_EQ(1, PinnedRandom::Count());
}
