/*
 * Fills the calculation record of one action. Set stores the two sides, the actor, the terrain and
 * the action, then calls Run. Run sends a normal attack through the class's basic attack skill and
 * the physical formula, and any skill-type action through CalcSkill. CalcSkill resolves the
 * skill's target side to the left or right character, or to none for time and terrain, and calls
 * the formula that the m_pfnCalc table, filled by InitHooks in the constructor, holds for the
 * skill's kind. Amounts that reach a character end in FinishDamage or FinishRecovery, which apply
 * guard, element, terrain and the system's caps.
 */
#include "game/battle/BattleCalc.h"

#include <climits>

#include "data/CharaTables.h"
#include "data/Class.h"
#include "data/ParamMath.h"
#include "game/battle/BattleChara.h"
#include "game/battle/BattleValues.h"

using namespace charatables;

const cSkill &BattleSkill(int list, int skill)
{
    return g_vecSkillList.At(list).m_vSkill.At(skill);
}

const cSkill &BasicAttackSkill(const cBattleChara &chara)
{
    const cClass &cls = g_vecClass.At(chara.m_nClass);
    return BattleSkill(cls.m_nAttackList, cls.m_nAttackSkill);
}

namespace {

int OtherSide(const cBattleChara *actor)
{
    // Side 1 aims at the left; every other side value aims at the right.
    return actor->m_nSide == 1 ? kTargetLeft : kTargetRight;
}

}  // namespace

int ActionTarget(const cBattleChara *actor, int actKind, int list, int skill)
{
    if (actKind == kActNormal) return OtherSide(actor);
    return BattleSkill(list, skill).GetTargetSide(actor->m_nSide);
}

int GetSkillSpCost(const cSkill &skill)
{
    return skill.m_nSpCost;
}

void cBattleCalc::InitHooks()
{
    // Guard and support share one formula, as do time and terrain; the table has one slot for each
    // of the seven action kinds.
    m_pfnCalc[kSkillPhysical] = &cBattleCalc::CalcAttack;
    m_pfnCalc[kSkillMagic] = &cBattleCalc::CalcMagicAttack;
    m_pfnCalc[kSkillRecovery] = &cBattleCalc::CalcRecovery;
    m_pfnCalc[kSkillGuard] = &cBattleCalc::CalcSupport;
    m_pfnCalc[kSkillTime] = &cBattleCalc::CalcOther;
    m_pfnCalc[kSkillSupport] = &cBattleCalc::CalcSupport;
    m_pfnCalc[kSkillLand] = &cBattleCalc::CalcOther;
}

int cBattleCalc::Set(cBattleChara *left, cBattleChara *right, cBattleChara *actor, cBattleChara *opponent, int land,
                     int actKind, int quick, int list, int skill, int reserved1, int reserved2)
{
    m_lpLeft = left;
    m_lpRight = right;
    m_lpActor = actor;
    m_lpOpponent = opponent;
    m_nLand = land;
    m_nActKind = actKind;
    m_bQuick = quick;
    m_nSkillList = list;
    m_nSkill = skill;
    m_nReserved1 = reserved1;
    m_nReserved2 = reserved2;
    // Cleared so a target from an earlier action never carries over; the calculation steps set it.
    m_lpTarget = nullptr;
    return Run();
}

int cBattleCalc::Run()
{
    if (!m_lpActor) return 0;
    if (m_nActKind == kActNormal) {
        CalcNormalAttack(m_lpActor, m_lpOpponent);
        return 1;
    }
    // Stock actions use the skill formulas too; kActNone and any other kind calculate nothing and
    // return 0.
    if (m_nActKind == kActSkill || m_nActKind == kActQuick || m_nActKind == kActStock) {
        CalcSkill(m_lpActor, BattleSkill(m_nSkillList, m_nSkill), m_lpOpponent);
        return 1;
    }
    return 0;
}

void cBattleCalc::CalcNormalAttack(cBattleChara *actor, cBattleChara *opponent)
{
    m_lpActor = actor;
    // A normal attack always aims at the given opponent, not at a side picked by a skill's target.
    m_lpTarget = opponent;
    CalcAttack(actor, BasicAttackSkill(*actor));
}

void cBattleCalc::CalcSkill(cBattleChara *actor, const cSkill &skill, cBattleChara *opponent)
{
    (void)opponent;  // the skill's target decides
    m_lpActor = actor;
    const int code = skill.GetTargetSide(actor->m_nSide);
    m_lpTarget = code == kTargetLeft ? m_lpLeft : code == kTargetRight ? m_lpRight : nullptr;
    // A kind outside 0..6 calculates nothing.
    if (skill.m_nKind >= 0 && skill.m_nKind < kSkillActionKinds) (this->*m_pfnCalc[skill.m_nKind])(actor, skill);
}

void cBattleCalc::CalcAttackWith(cBattleChara *actor, const cSkill &skill, int hitBase, int attackParam, int defenceParam)
{
    const cBattleChara *t = m_lpTarget;
    if (!t) {
        // A damage skill aimed at the time line or the terrain harms nobody.
        CalcOther(actor, skill);
        // hitBase replaces the hit rate CalcOther set, and the amount is forced to 0.
        m_nHitRate = hitBase;
        m_nAmount = 0;
        return;
    }
    const int reaction = t->Now(kParamReaction);
    m_nHitRate = actor->GetHitRate(hitBase, reaction, skill, t);
    m_nCritRate = actor->GetCritRate(actor->GetCritBase(skill), reaction, skill);
    m_nAmount = CalcDamage(actor->Now(attackParam), t->Now(defenceParam), skill);
    m_nCompati = actor->GetCompatiType(skill);
    // The influences adjust hit rate, critical rate and amount together through the pointers,
    // after the base damage and before element and terrain.
    ApplyInfluences(&m_nHitRate, &m_nCritRate, &m_nAmount, m_nCompati, t->m_nCompatiType);
    m_nElement = actor->GetElement(skill);
    m_nAmount = FinishDamage(t, m_nAmount, m_nElement);
}

void cBattleCalc::CalcAttack(cBattleChara *actor, const cSkill &skill)
{
    CalcAttackWith(actor, skill, actor->GetHitBase(skill), kParamAttack, kParamDefence);
}

void cBattleCalc::CalcMagicAttack(cBattleChara *actor, const cSkill &skill)
{
    CalcAttackWith(actor, skill, skill.m_nHitRate, kParamMagic, kParamResist);
}

void cBattleCalc::CalcNonDamage(cBattleChara *actor, const cSkill &skill, int amount)
{
    m_nHitRate = skill.m_nHitRate;
    m_nCritRate = actor->GetCritBase(skill);
    m_nAmount = amount;
    m_nCompati = actor->GetCompatiType(skill);
    m_nElement = actor->GetElement(skill);
    if (!m_lpTarget) return;
    // The sign chooses the finish: a negative amount is finished as recovery, a positive one as
    // damage, and 0 stays 0; without a target the raw amount stays.
    if (m_nAmount < 0) m_nAmount = FinishRecovery(m_lpTarget, m_nAmount, m_nElement);
    else if (m_nAmount > 0) m_nAmount = FinishDamage(m_lpTarget, m_nAmount, m_nElement);
}

void cBattleCalc::CalcRecovery(cBattleChara *actor, const cSkill &skill)
{
    const int value = CalcSkillValue(actor->Now(kParamMagic), skill.m_nEffectValue, skill.m_nDamageRate, skill.m_nSubEffectA[0]);
    // Negated in 64 bits so the sign flip cannot overflow; a value of 50 is stored as -50, a
    // recovery.
    CalcNonDamage(actor, skill, SaturateToInt(-static_cast<long long>(value)));
}

void cBattleCalc::CalcSupport(cBattleChara *actor, const cSkill &skill)
{
    // The first sub-effect is stored negated, so a positive value finishes as a recovery and a
    // negative one as damage.
    CalcNonDamage(actor, skill, SaturateToInt(-static_cast<long long>(skill.m_nSubEffectA[0])));
}

void cBattleCalc::CalcOther(cBattleChara *actor, const cSkill &skill)
{
    m_nHitRate = skill.m_nHitRate;
    m_nCritRate = actor->GetCritBase(skill);
    m_nCompati = actor->GetCompatiType(skill);
    m_nElement = actor->GetElement(skill);
}

int cBattleCalc::FinishDamage(const cBattleChara *target, int amount, int element) const
{
    if (target->m_bGuard) {
        // Guard first takes the cut off in 64 bits, floored at 0: an amount of 100 with a cut of
        // 30 leaves 70 for the guard rate.
        long long cut = static_cast<long long>(amount) - target->m_nGuardCut;
        amount = cut < 0 ? 0 : SaturateToInt(cut);
        amount = ScalePercent(amount, target->m_nGuardRate);
    }
    amount = ElementTerrainRate(amount, element, target->GetElementRate(element), m_nLand);
    if (amount < 0) return 0;
    // The result always lies between 0 and the system damage cap.
    return amount > g_System.m_nDamageCap ? g_System.m_nDamageCap : amount;
}

int cBattleCalc::FinishRecovery(const cBattleChara *target, int amount, int element) const
{
    // Only negative amounts count, and anything else starts as 0; after the battle heal percent
    // the result is kept between the negated cap and 0.
    int a = amount < 0 ? amount : 0;
    a = ElementTerrainRate(a, element, target->GetElementRate(element), m_nLand);
    a = ScalePercent(a, g_System.m_nBattleHealPercent);
    if (a > 0) return 0;
    return a < -g_System.m_nDamageCap ? -g_System.m_nDamageCap : a;
}

int cBattleCalc::SubEffectValue(const cBattleChara *target, int value, int element, int param) const
{
    const int v = ElementTerrainRate(value, element, target->GetElementRate(element), m_nLand);
    // Clamped to plus or minus the parameter's maximum.
    const int limit = ParamMax(param);
    if (v > limit) return limit;
    return v < -limit ? -limit : v;
}
