// Values in effect, slots and the set skill of a unit.
//  - RenewParam, as a table: a weapon's value; armour sub-effect A in percent
//    (rounded half away from zero); HP and SP only clamped; a slot past its
//    list skipped; weapons of two types give type 0, type 0 beside a typed
//    weapon gives that type; mode 0 takes the weapons of the normal attack's
//    kind, mode 1 the set skill's own type, its weapons' or 0 without one,
//    and only mode 1 adds the set skill's sub-effect B
//  - cAcqSkill::CanUse and Consume: "無制限" keeps the uses, SP never below 0
//  - FindAcqSkill 0 for slot 0 and for a skill not held; FindEquipSkill (0, 0)
//    in mode 0 and (-1, -1) without a set skill in mode 1
//  - SetEquipSkill refuses a weapon; EquipBasicSkill without the basic skill
//    sets slot 0 of the basic list, and refuses with "通常攻撃なし"
//  - weapon hit rate (truncated mean), critical sum, animation pick
//  - RecoverAll, IsAliveOnMap, WritePosBack, FindBattleSkill_OneOver by scene
//  - CanPhysicalAttack / CanMagicAttack of a computer unit
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/Event.h"
#include "game/battle/tests/UnitFixture.h"

namespace {

// Adds nothing to UnitFixture, so each test starts with list 0 holding only the placeholder skill
// and class 1's normal attack pointing at skill 1 of list 0.
class UnitParamTest : public UnitFixture {};

// One row of the RenewParam table: the battle mode, a setup run on a fresh ally before RenewParam,
// and the expected HP maximum and current, current 攻撃, 守備 and 魔力, and compatibility type.
struct RenewCase {
    const char *name;
    int mode;
    std::function<void(cFriend &)> setup;
    int hpMax, hpNow, attack, defence, magic, compati;
};

}  // namespace

TEST_F(UnitParamTest, RenewParamTable)
{
    // Every ally starts with all parameters at 10, so any expected value other than 10 comes from
    // the row's setup or from a clamp RenewParam applies.
    const RenewCase cases[] = {
        {"physical weapon adds its value to 攻撃", 0,
         [](cFriend &f) {
             const int w = AddSkill(kSkillKindPhysicalWeapon);
             Skill(w).m_nEffectValue = 5;
             Hold(f, 0, w);
         },
         10, 10, 15, 10, 10, 0},
        {"magic weapon adds to 魔力, clamped at the maximum", 0,
         [](cFriend &f) {
             const int w = AddSkill(kSkillKindMagicWeapon);
             // 10 + 5000 would be 5010; the expected 999 shows 魔力 is clamped at that maximum.
             Skill(w).m_nEffectValue = 5000;
             Hold(f, 1, w);
         },
         10, 10, 10, 10, 999, 0},
        {"armour sub-effect A in percent: 守備 15 + 50% = 15 + 8", 0,
         [](cFriend &f) {
             f.m_Param[kParamDefence].m_nValue = 15;
             const int a = AddSkill(kSkillKindArmour);
             // 15 x 50 % is 7.5, which rounds half away from zero to 8, giving 守備 23.
             Skill(a).m_nSubEffectA[kParamDefence] = 50;
             Skill(a).m_bSubEffectAPercent = 1;
             Hold(f, 0, a);
         },
         10, 10, 10, 23, 10, 0},
        {"sub-effect A never raises HP; HP above its maximum is clamped", 0,
         [](cFriend &f) {
             // Both HP values exceed 999; with armour held both are clamped to 999, and the
             // armour's +100 on HP is not added.
             f.m_Param[kParamHP].m_nValue = 1200;
             f.m_Param[kParamHP].m_nCurrent = 1100;
             const int a = AddSkill(kSkillKindArmour);
             Skill(a).m_nSubEffectA[kParamHP] = 100;
             Hold(f, 0, a);
         },
         999, 999, 10, 10, 10, 0},
        {"without equipment HP is not clamped", 0,
         [](cFriend &f) {
             // Same HP as the row above but no slot filled, so the clamp seen there only happens
             // when equipment is held.
             f.m_Param[kParamHP].m_nValue = 1200;
             f.m_Param[kParamHP].m_nCurrent = 1100;
         },
         1200, 1100, 10, 10, 10, 0},
        {"a slot past its list contributes nothing", 0, [](cFriend &f) { Hold(f, 0, 99); }, 10, 10, 10, 10, 10, 0},
        {"two physical weapons of types 2 and 3 give 0", 0,
         [](cFriend &f) {
             // Each row resizes the list first, so a and b are skills 1 and 2; their types 2 and 3
             // disagree, so neither wins.
             const int a = AddSkill(kSkillKindPhysicalWeapon), b = AddSkill(kSkillKindPhysicalWeapon);
             Skill(a).m_nCompatiType = 2;
             Skill(b).m_nCompatiType = 3;
             Hold(f, 0, a);
             Hold(f, 1, b);
         },
         10, 10, 10, 10, 10, 0},
        {"type 0 beside type 3 gives 3", 0,
         [](cFriend &f) {
             // Skill a keeps the default type 0, which yields to b's type 3.
             const int a = AddSkill(kSkillKindPhysicalWeapon), b = AddSkill(kSkillKindPhysicalWeapon);
             Skill(b).m_nCompatiType = 3;
             Hold(f, 0, a);
             Hold(f, 1, b);
         },
         10, 10, 10, 10, 10, 3},
        {"mode 0: a magic weapon's type counts only for a magic normal attack", 0,
         [](cFriend &f) {
             AddSkill(1);  // skill 1, the normal attack: physical weapon kind
             // The magic weapon's type 2 is ignored because the normal attack added above keeps
             // its default weapon kind.
             const int w = AddSkill(kSkillKindMagicWeapon);
             Skill(w).m_nCompatiType = 2;
             Hold(f, 0, w);
         },
         10, 10, 10, 10, 10, 0},
        {"mode 0: the normal attack follows the magic weapons", 0,
         [](cFriend &f) {
             const int basic = AddSkill(1);
             // A weapon kind of 1 makes the normal attack follow the magic weapons, so their type
             // 2 is taken in mode 0.
             Skill(basic).m_nWeaponKind = 1;
             const int w = AddSkill(kSkillKindMagicWeapon);
             Skill(w).m_nCompatiType = 2;
             Hold(f, 0, w);
         },
         10, 10, 10, 10, 10, 2},
        {"mode 1: the set skill's own type and its sub-effect B", 1,
         [](cFriend &f) {
             // In mode 1 the set skill's own type 4 beats the weapon's 2, and its sub-effect B
             // adds 3 to 攻撃 (10 + 3 = 13) while the 50 on HP leaves HP at 10.
             const int s = AddSkill(0);
             Skill(s).m_nCompatiType = 4;
             Skill(s).m_nSubEffectB[kParamAttack] = 3;
             Skill(s).m_nSubEffectB[kParamHP] = 50;
             const int w = AddSkill(kSkillKindPhysicalWeapon);
             Skill(w).m_nCompatiType = 2;
             Hold(f, 0, s);
             Hold(f, 1, w);
             // The m_bEquipped flag on slot 0 is what marks s as the set skill in mode 1.
             f.m_vSlotSkill[0][0].m_bEquipped = 1;
         },
         10, 10, 13, 10, 10, 4},
        {"mode 1: a set skill that follows its weapons", 1,
         [](cFriend &f) {
             const int s = AddSkill(0);
             Skill(s).m_nCompatiType = 4;
             // With this flag the set skill's own 4 is replaced by the type of its weapons, here
             // 2.
             Skill(s).m_bSameCompatiAsWeapon = 1;
             const int w = AddSkill(kSkillKindPhysicalWeapon);
             Skill(w).m_nCompatiType = 2;
             Hold(f, 0, s);
             Hold(f, 1, w);
             f.m_vSlotSkill[0][0].m_bEquipped = 1;
         },
         10, 10, 10, 10, 10, 2},
        {"mode 1 without a set skill: type 0", 1,
         [](cFriend &f) {
             const int w = AddSkill(kSkillKindPhysicalWeapon);
             Skill(w).m_nCompatiType = 2;
             // The weapon is held but no slot is flagged, so mode 1 finds no set skill and gives 0
             // despite the weapon's type 2.
             Hold(f, 1, w);
         },
         10, 10, 10, 10, 10, 0},
        {"mode 0 ignores the set flag and sub-effect B", 0,
         [](cFriend &f) {
             const int s = AddSkill(0);
             Skill(s).m_nCompatiType = 4;
             Skill(s).m_nSubEffectB[kParamAttack] = 3;
             Hold(f, 0, s);
             // Here s is skill 1, the class's normal attack, and flagged, yet mode 0 still gives
             // type 0 and 攻撃 10.
             f.m_vSlotSkill[0][0].m_bEquipped = 1;
         },
         10, 10, 10, 10, 10, 0},
    };
    for (const RenewCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the placeholder alone, so each row's first AddSkill returns 1 again and rows can
        // rely on skill 1 being the normal attack.
        g_vecSkillList[0].m_vSkill.resize(1);
        g_System.m_nBattleMode = c.mode;
        cFriend f = MakeAlly();
        c.setup(f);
        // 77 is written after the setup so the checked type can only come from RenewParam.
        f.m_nCompatiType = 77;
        f.RenewParam();
        EXPECT_EQ(c.hpMax, f.m_Param[kParamHP].m_nValue);
        EXPECT_EQ(c.hpNow, f.m_Param[kParamHP].m_nCurrent);
        EXPECT_EQ(c.attack, f.m_Param[kParamAttack].m_nCurrent);
        EXPECT_EQ(c.defence, f.m_Param[kParamDefence].m_nCurrent);
        EXPECT_EQ(c.magic, f.m_Param[kParamMagic].m_nCurrent);
        EXPECT_EQ(c.compati, f.m_nCompatiType);
    }
}

TEST_F(UnitParamTest, LearningSetsTheCompatibilityType)
{
    const int w = AddSkill(kSkillKindPhysicalWeapon);
    Skill(w).m_nCompatiType = 3;
    cFriend f = MakeAlly();
    // Learning the weapon with the last argument true is expected to succeed and to take the
    // weapon's type 3 for the unit.
    ASSERT_TRUE(f.LearnSkill(0, w, true));
    EXPECT_EQ(3, f.m_nCompatiType);
}

TEST_F(UnitParamTest, CanUseAndConsume)
{
    // Three costs: 6 SP, three limited uses, and a uses-type skill without a limit.
    const int sp = AddSkill(0), uses = AddSkill(0), free = AddSkill(0);
    Skill(sp).m_nSpCost = 6;
    Skill(uses).m_nCostType = kCostUses;
    Skill(uses).m_nUseLimit = 3;
    Skill(free).m_nCostType = kCostUses;
    Skill(free).m_bNoUseLimit = 1;
    cFriend f = MakeAlly();
    Hold(f, 0, sp);
    Hold(f, 1, uses);
    Hold(f, 2, free);
    cAcqSkill &a = f.m_vSlotSkill[0][0], &b = f.m_vSlotSkill[0][1], &c = f.m_vSlotSkill[0][2];
    cParam &spParam = f.m_Param[kParamSP];

    spParam.m_nCurrent = 5;
    // The argument is compared with the SP cost: 5 is short of 6 and refused, 6 passes.
    EXPECT_EQ(0, a.CanUse(5));
    EXPECT_EQ(1, a.CanUse(6));
    a.Consume(spParam);  // 5 - 6: never below 0
    EXPECT_EQ(0, spParam.m_nCurrent);

    // A use-limited skill ignores the argument: one use left passes with 0, none left refuses even
    // 999, and Consume at zero keeps the count at 0.
    b.m_nUsesLeft = 1;
    EXPECT_EQ(1, b.CanUse(0));
    b.Consume(spParam);
    EXPECT_EQ(0, b.m_nUsesLeft);
    EXPECT_EQ(0, b.CanUse(999));
    b.Consume(spParam);
    EXPECT_EQ(0, b.m_nUsesLeft);

    // With no limit a count of 0 does not stop it, and Consume leaves the count unchanged.
    c.m_nUsesLeft = 0;
    EXPECT_EQ(1, c.CanUse(0));  // "無制限"
    c.Consume(spParam);
    EXPECT_EQ(0, c.m_nUsesLeft);

    // A default cAcqSkill holds skill 0, which is never usable, and consuming it leaves SP at 0.
    cAcqSkill empty;
    EXPECT_EQ(0, empty.CanUse(999));  // the placeholder is no real skill
    empty.Consume(spParam);
    EXPECT_EQ(0, spParam.m_nCurrent);
}

TEST_F(UnitParamTest, FindAcqSkillAndFindEquipSkill)
{
    // s3 is added but never held, to check the not-found answer.
    const int s1 = AddSkill(0), s2 = AddSkill(0), s3 = AddSkill(0);
    cFriend f = MakeAlly();
    Hold(f, 0, s1);
    Hold(f, 2, s2);
    EXPECT_EQ(0, f.FindAcqSkill(0, s1));
    EXPECT_EQ(2, f.FindAcqSkill(0, s2));
    EXPECT_EQ(0, f.FindAcqSkill(0, s3));  // not held: the same answer as slot 0
    EXPECT_EQ(0, f.FindAcqSkill(5, s1));  // no such list

    // Slot 2 is flagged, but in manual mode FindEquipSkill still answers list 0, entry 0, and
    // GetEquipSkill points at that slot.
    f.m_vSlotSkill[0][2].m_bEquipped = 1;
    g_System.m_nBattleMode = kBattleModeManual;
    int list = 9, entry = 9;
    f.FindEquipSkill(&list, &entry);
    EXPECT_EQ(0, list);
    EXPECT_EQ(0, entry);
    EXPECT_EQ(&f.m_vSlotSkill[0][0], f.GetEquipSkill());

    // In auto mode the flag counts: entry 2 is found, and a null entry pointer is accepted.
    g_System.m_nBattleMode = kBattleModeAuto;
    f.FindEquipSkill(&list, nullptr);
    EXPECT_EQ(0, list);
    EXPECT_EQ(2, f.GetEquipSkillNo());
    // With no slot flagged both outputs become -1 and GetEquipSkill gives null.
    f.m_vSlotSkill[0][2].m_bEquipped = 0;
    f.FindEquipSkill(&list, &entry);
    EXPECT_EQ(-1, list);
    EXPECT_EQ(-1, entry);
    EXPECT_EQ(nullptr, f.GetEquipSkill());
}

TEST_F(UnitParamTest, SetEquipSkillAndEquipBasicSkill)
{
    g_System.m_nBattleMode = kBattleModeAuto;
    const int basic = AddSkill(0), action = AddSkill(0), weapon = AddSkill(kSkillKindPhysicalWeapon);
    // basic has to be skill 1, the class's normal attack, for EquipBasicSkill to find it in slot
    // 2.
    ASSERT_EQ(1, basic);
    cFriend f = MakeAlly();
    Hold(f, 0, action);
    Hold(f, 1, weapon);
    Hold(f, 2, basic);

    EXPECT_EQ(0, f.SetEquipSkill(0, 1));  // a weapon is no action skill
    EXPECT_EQ(-1, f.GetEquipSkillList());
    EXPECT_EQ(1, f.SetEquipSkill(0, 0));
    EXPECT_EQ(1, f.m_vSlotSkill[0][0].m_bEquipped);
    // EquipBasicSkill moves the flag from slot 0 to slot 2, where the normal attack is held.
    EXPECT_EQ(1, f.EquipBasicSkill());
    EXPECT_EQ(0, f.m_vSlotSkill[0][0].m_bEquipped);
    EXPECT_EQ(2, f.GetEquipSkillNo());
    EXPECT_EQ(1, f.SetEquipSkill(-1, -1));  // clears every flag
    EXPECT_EQ(-1, f.GetEquipSkillList());

    // Without the basic skill: slot 0 of the basic list, when that holds an
    // action skill.
    Hold(f, 2, 0);
    // Slot 2 was emptied, so the basic skill is missing and the action skill in slot 0 is set
    // instead.
    EXPECT_EQ(1, f.EquipBasicSkill());
    EXPECT_EQ(0, f.GetEquipSkillNo());
    // With a weapon in slot 0 there is no action skill to fall back on, so EquipBasicSkill fails.
    Hold(f, 0, weapon);
    f.SetEquipSkill(-1, -1);
    EXPECT_EQ(0, f.EquipBasicSkill());

    // m_bNoAttack on the class makes EquipBasicSkill refuse even with an action skill in slot 0,
    // leaving nothing set.
    g_vecClass[1].m_bNoAttack = 1;
    Hold(f, 0, action);
    EXPECT_EQ(0, f.EquipBasicSkill());
    EXPECT_EQ(-1, f.GetEquipSkillList());
}

TEST_F(UnitParamTest, WeaponLookups)
{
    const int a = AddSkill(kSkillKindPhysicalWeapon), b = AddSkill(kSkillKindPhysicalWeapon),
              m = AddSkill(kSkillKindMagicWeapon);
    Skill(a).m_nHitRate = 90;
    Skill(a).m_nCriticalRate = 5;
    Skill(a).m_nEffectNo = 11;
    Skill(b).m_nHitRate = 75;
    Skill(b).m_nCriticalRate = 7;
    Skill(b).m_nEffectNo = 12;
    Skill(b).m_sHue = -30;
    Skill(m).m_nHitRate = 60;
    cFriend f = MakeAlly();
    WeaponAnim anim = {};
    // With no weapons held the hit rate is 0 and no animation is picked.
    EXPECT_EQ(0, f.GetWeaponHitRate(0));
    EXPECT_EQ(0, f.PickWeaponAnim(0, &anim));
    Hold(f, 0, a);
    Hold(f, 1, m);
    Hold(f, 3, b);
    EXPECT_EQ(82, f.GetWeaponHitRate(0));  // (90 + 75) / 2, truncated
    // Critical rates of the two physical weapons add, 5 + 7 = 12; with argument 1 the magic
    // weapon's 60 is answered alone.
    EXPECT_EQ(12, f.GetWeaponCriticalRate(0));
    EXPECT_EQ(60, f.GetWeaponHitRate(1));
    {
        PinnedRandom draws({3});  // 3 % 2 = 1: the second weapon
        EXPECT_EQ(1, f.PickWeaponAnim(0, &anim));
        EXPECT_EQ(1, PinnedRandom::Count());
    }
    // The picked weapon b supplies effect 12 and hue -30; alpha comes out 255 though b sets none.
    EXPECT_EQ(12, anim.effect);
    EXPECT_EQ(-30, anim.hue);
    EXPECT_EQ(255, anim.alpha);
}

TEST_F(UnitParamTest, RecoverAllRefillsHpSpAndLimitedUses)
{
    const int uses = AddSkill(0), sp = AddSkill(0);
    Skill(uses).m_nCostType = kCostUses;
    Skill(uses).m_nUseLimit = 4;
    cFriend f = MakeAlly();
    Hold(f, 0, uses);
    Hold(f, 1, sp);
    f.m_vSlotSkill[0][0].m_nUsesLeft = 1;
    // The SP skill's count of 2 is set only to check that RecoverAll leaves it alone.
    f.m_vSlotSkill[0][1].m_nUsesLeft = 2;
    f.m_Param[kParamHP].m_nCurrent = 3;
    f.m_Param[kParamSP].m_nCurrent = 0;
    // RecoverAll refills HP and SP to their maximum of 10 either way; this flag on the list
    // decides whether limited uses are refilled too.
    g_vecSkillList[0].m_bRestoreUses = 0;
    f.RecoverAll();
    EXPECT_EQ(10, f.m_Param[kParamHP].m_nCurrent);
    EXPECT_EQ(10, f.m_Param[kParamSP].m_nCurrent);
    EXPECT_EQ(1, f.m_vSlotSkill[0][0].m_nUsesLeft);  // the list does not restore uses
    g_vecSkillList[0].m_bRestoreUses = 1;
    f.RecoverAll();
    EXPECT_EQ(4, f.m_vSlotSkill[0][0].m_nUsesLeft);
    EXPECT_EQ(2, f.m_vSlotSkill[0][1].m_nUsesLeft);  // an SP skill keeps its count
}

TEST_F(UnitParamTest, MapPresenceAndHeldEvent)
{
    // A new ally is not on the map; the on-map mark makes it alive, and the defeated mark takes
    // that back.
    cFriend f = MakeAlly();
    EXPECT_EQ(0, f.IsAliveOnMap());
    UnitOnMap(f) = 1;
    EXPECT_EQ(1, f.IsAliveOnMap());
    UnitDefeated(f) = 1;
    EXPECT_EQ(0, f.IsAliveOnMap());

    // Without a held event WritePosBack does nothing and answers 0; with one it copies the unit's
    // X and Y into the event.
    EXPECT_EQ(0, f.WritePosBack());
    cEvent event;
    f.m_lpHoldEvent = &event;
    UnitX(f) = 7;
    UnitY(f) = 4;
    EXPECT_EQ(1, f.WritePosBack());
    EXPECT_EQ(7, event.m_nX);
    EXPECT_EQ(4, event.m_nY);
}

namespace {
// Scene functions for SetCurrentSceneTypeFn, each reporting one fixed scene type; the fixture
// restores the previous function in TearDown.
int MapScene() { return kSceneMap; }
int BattleScene() { return kSceneBattle; }
}  // namespace

TEST_F(UnitParamTest, FindBattleSkillOneOverAsksTheMapScene)
{
    const int uses = AddSkill(0), weapon = AddSkill(kSkillKindPhysicalWeapon);
    Skill(uses).m_nCostType = kCostUses;
    cFriend f = MakeAlly();
    Hold(f, 0, weapon);
    g_System.m_nBattleMode = kBattleModeManual;
    // Manual mode answers 1 while the only held skill is a weapon.
    EXPECT_EQ(1, f.FindBattleSkill_OneOver());
    g_System.m_nBattleMode = kBattleModeAuto;
    SetCurrentSceneTypeFn(BattleScene);
    EXPECT_EQ(1, f.FindBattleSkill_OneOver());  // reported (trace box off) and 1
    SetCurrentSceneTypeFn(MapScene);
    EXPECT_EQ(0, f.FindBattleSkill_OneOver());  // only a weapon
    // A uses-type skill with no uses left still counts on the map scene.
    Hold(f, 2, uses);
    f.m_vSlotSkill[0][2].m_nUsesLeft = 0;
    EXPECT_EQ(1, f.FindBattleSkill_OneOver());  // no SP or use test
    // Clearing the skill's m_bBattleSkill flag makes it no longer count, so only the weapon is
    // left and the answer is 0.
    Skill(uses).m_bBattleSkill = 0;
    EXPECT_EQ(0, f.FindBattleSkill_OneOver());
}

TEST_F(UnitParamTest, ComputerUnitAttackKinds)
{
    // basic is skill 1, the class's normal attack; magic is of kind 1 and costs 8 SP; physical is
    // never used.
    const int basic = AddSkill(0), magic = AddSkill(1), physical = AddSkill(0);
    ASSERT_EQ(1, basic);
    Skill(magic).m_nSpCost = 8;
    cEnemy e;
    e.m_nClass = 1;
    e.BuildSkillSlots(true);
    // The AI list is emptied so only the entry pushed below drives CanMagicAttack.
    e.m_vBattleAI.clear();
    e.m_Param[kParamSP].m_nCurrent = 5;

    g_System.m_nBattleMode = kBattleModeManual;
    EXPECT_EQ(1, e.CanPhysicalAttack());  // the normal attack is physical
    EXPECT_EQ(0, e.CanMagicAttack());

    g_System.m_nBattleMode = kBattleModeAuto;
    EXPECT_EQ(0, e.CanPhysicalAttack());  // the normal attack is not held
    Hold(e, 1, basic);
    EXPECT_EQ(1, e.CanPhysicalAttack());

    // A skill action naming the magic skill; CanMagicAttack also needs that skill held and enough
    // SP.
    cBattleAI ai;
    ai.m_nAction = cBattleAI::kActSkill;
    ai.m_nSkillList = 0;
    ai.m_nSkill = magic;
    ai.m_nReserved = 2;
    e.m_vBattleAI.push_back(ai);
    Hold(e, 2, magic);
    EXPECT_EQ(0, e.CanMagicAttack());  // 5 SP of 8
    e.m_Param[kParamSP].m_nCurrent = 8;
    EXPECT_EQ(1, e.CanMagicAttack());
    // Turning the same entry into a quick action makes it no longer count as a magic attack, even
    // with 8 SP.
    e.m_vBattleAI[0].m_nAction = cBattleAI::kActQuick;
    EXPECT_EQ(0, e.CanMagicAttack());
    (void)physical;
}
