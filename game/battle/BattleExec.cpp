// Carrying out the current action: the chance rolls in their order (hit,
// critical, then the damage percentage), the changes to the characters and
// the payment for the skill.
#include <climits>

#include "data/CharaTables.h"
#include "data/Land.h"
#include "data/ParamMath.h"
#include "data/Random.h"
#include "data/Report.h"
#include "data/Strings.h"
#include "game/battle/ActTimeLine.h"
#include "game/battle/BattleEngine.h"
#include "game/battle/BattleServices.h"
#include "game/battle/BattleValues.h"
#include "game/battle/HasSkill.h"
#include "game/battle/Party.h"

using namespace charatables;

namespace {

constexpr int kCriticalSound = 15;  // system sound played at once on a critical skill hit

// A miss shows 0 in the miss row.
void ShowMiss(cBattleChara *target)
{
    target->m_Digits.m_nKind = kDigitsMiss;
    target->m_Digits.Show(0);
}

int Doubled(int amount)
{
    // The doubling is done in 64 bits and saturated, so a large amount stays at the int limit
    // instead of wrapping.
    return SaturateToInt(2LL * amount);
}

}  // namespace

void cBattleEngine::PrepareCalc()
{
    // Fills the calculation record for the current actor and target; the execution functions read
    // its hit rate, critical rate, amount, compatibility and element, so it must run before any
    // roll.
    m_Calc.Set(&m_Left, &m_Right, CurrentActor(), CurrentTarget(), m_nLand, m_nActKind, m_bQuick, m_nSkillList, m_nSkill,
               0, 0);
}

void cBattleEngine::ExecuteCurrentAction()
{
    cBattleChara *actor = CurrentActor(), *target = CurrentTarget();
    // Any other action kind, such as kActNone, does nothing.
    if (m_nActKind == kActNormal) ExecNormalAttack(actor, target);
    else if (m_nActKind == kActSkill || m_nActKind == kActQuick || m_nActKind == kActStock)
        ExecuteAction(actor, BattleSkill(m_nSkillList, m_nSkill), target);
}

void cBattleEngine::ExecNormalAttack(cBattleChara *actor, cBattleChara *target)
{
    PrepareCalc();
    actor->m_nCompatiType = m_Calc.m_nCompati;
    if (!ChanceRoll(m_Calc.m_nHitRate)) {
        ShowMiss(target);
        return;
    }
    int amount = m_Calc.m_nAmount;
    // A normal critical doubles a local copy and plays no sound, so m_Calc keeps the undoubled
    // amount.
    if (ChanceRoll(m_Calc.m_nCritRate)) {
        target->m_bCritical = 1;
        amount = Doubled(amount);
        target->m_Digits.m_nKind = kDigitsCritical;
    } else {
        target->m_Digits.m_nKind = kDigitsDamage;
    }
    // The basic skill's sub-effects are not applied.
    ApplyDamage(target, amount);
}

int cBattleEngine::ExecuteAction(cBattleChara *actor, const cSkill &skill, cBattleChara *opponent)
{
    (void)opponent;  // the skill's target decides
    // A normal attack always targets the other side's character; a skill asks for its own target
    // from the actor's side.
    const int code = m_nActKind == kActNormal ? (actor->m_nSide == 1 ? kTargetLeft : kTargetRight)
                                              : skill.GetTargetSide(actor->m_nSide);
    PrepareCalc();
    actor->m_nCompatiType = m_Calc.m_nCompati;
    int result = 0;
    // A code past kTargetLand or a kind outside the table runs nothing, and the result stays 0.
    if (code <= kTargetLand && skill.m_nKind >= 0 && skill.m_nKind < kSkillActionKinds) {
        // A target code that is neither left nor right passes null.
        cBattleChara *target = code == kTargetLeft ? &m_Left : code == kTargetRight ? &m_Right : nullptr;
        result = (this->*m_pfnExec[skill.m_nKind])(actor, skill, target);
    }
    // Payment: never for a normal attack; not for a miss when the system
    // says so.
    if (m_nActKind == kActNormal) return result;
    if (result == 0 && g_System.m_bNoCostOnMiss) return result;
    // The equipped entry pays with SP first; otherwise the stock entry pays from the party stock.
    if (m_lpAcqSkill) m_lpAcqSkill->Consume(actor->m_Param[kParamSP]);
    else if (m_lpHasSkill) m_lpHasSkill->ConsumeStock(g_Party.m_vStock);
    else ECSP("Err リソースの消費に失敗！ m_lpAcqSkillがNULL");
    return result;
}

int cBattleEngine::ExecAttack(cBattleChara *actor, const cSkill &skill, cBattleChara *target)
{
    (void)actor;
    if (!target) return 0;  // a damage skill aimed at the time line or terrain
    if (!ChanceRoll(m_Calc.m_nHitRate)) {
        ShowMiss(target);
        return 0;
    }
    if (ChanceRoll(m_Calc.m_nCritRate)) {
        BattlePlaySystemSE(kCriticalSound);
        // The doubled amount is written back into m_Calc, so later readers of the record see it
        // doubled.
        m_Calc.m_nAmount = Doubled(m_Calc.m_nAmount);
        target->m_Digits.m_nKind = kDigitsCritical;
    } else {
        target->m_Digits.m_nKind = kDigitsDamage;
    }
    ApplyDamage(target, m_Calc.m_nAmount);
    ApplySubEffects(skill, target);
    return 1;
}

void cBattleEngine::ApplyRecoveryAmount(cBattleChara *target)
{
    // A negative amount heals; a positive one (turned into damage) stops
    // at 1 HP.
    if (m_Calc.m_nAmount < 0) {
        target->m_Digits.m_nKind = kDigitsRecovery;
        ApplyHeal(target, m_Calc.m_nAmount);
    } else if (m_Calc.m_nAmount > 0) {
        LoseHpTo1(target, m_Calc.m_nAmount);
    }
}

void cBattleEngine::LoseHpTo1(cBattleChara *target, int amount)
{
    // Damage from a recovery or support skill never brings the target
    // below 1 HP.
    int &hp = target->m_Param[kParamHP].m_nCurrent;
    const int before = hp;
    if (before > 1) {
        // Example: 5 HP and an amount of 10 leave 1 HP and show 4; at 1 HP or less, HP is left as
        // it is and 0 is shown.
        const long long after = static_cast<long long>(before) - amount;
        hp = after < 1 ? 1 : static_cast<int>(after);
    }
    target->m_Digits.m_nKind = kDigitsDamage;
    target->m_Digits.Show(before - hp);
}

int cBattleEngine::ExecRecovery(cBattleChara *actor, const cSkill &skill, cBattleChara *target)
{
    (void)actor;
    if (!target) return 0;
    if (!ChanceRoll(m_Calc.m_nHitRate)) {
        ShowMiss(target);
        return 0;
    }
    // Doubling a negative amount makes the heal twice as large.
    if (ChanceRoll(m_Calc.m_nCritRate)) m_Calc.m_nAmount = Doubled(m_Calc.m_nAmount);
    ApplyRecoveryAmount(target);
    ApplySubEffects(skill, target);
    return 1;
}

int cBattleEngine::ExecDamageReduction(cBattleChara *actor, const cSkill &skill, cBattleChara *target)
{
    (void)actor;
    if (!target) return 0;
    if (!ChanceRoll(m_Calc.m_nHitRate)) {
        ShowMiss(target);
        return 0;
    }
    target->m_bGuard = 1;
    int cut = skill.m_nEffectValue;
    if (ChanceRoll(m_Calc.m_nCritRate)) cut = Doubled(cut);
    // The cut and the rate stack over repeated uses until ResetActionState. Example: rate 100 with
    // a skill rate of 70 gives 70, and a second use gives 40.
    AddClamp(target->m_nGuardCut, cut, INT_MIN, INT_MAX);
    target->m_nGuardRate = SaturateToInt(static_cast<long long>(target->m_nGuardRate) + skill.m_nDamageRate - 100);
    // The amount, which a critical does not double here.
    ApplyRecoveryAmount(target);
    ApplySubEffects(skill, target);
    return 1;
}

int cBattleEngine::ExecTerrain(cBattleChara *actor, const cSkill &skill, cBattleChara *target)
{
    (void)actor;
    (void)target;
    if (!ChanceRoll(m_Calc.m_nHitRate)) return 0;
    // The effect value counts terrains from 1: an effect value of 3 selects terrain 2.
    const int n = SaturateToInt(static_cast<long long>(skill.m_nEffectValue) - 1);
    if (n < 0 || n >= g_vecLand.Count()) return 1;  // hits, changes nothing
    // The old terrain is read before m_nLand changes, so SetLandBonus can take off its bonus.
    const cLand &old = g_vecLand.At(m_nLand);
    m_nLand = n;
    OnLandChanged(n);
    m_Left.SetLandBonus(n, &old);
    m_Right.SetLandBonus(n, &old);
    // The new terrain's battle-time effect applies.
    if (g_System.m_nTurnMode == kTurnModeTime) RebuildTimeLine(0);
    return 1;
}

void cBattleEngine::ApplyDamage(cBattleChara *target, int amount)
{
    const int lo = g_System.m_nDamagePercentMin, hi = g_System.m_nDamagePercentMax;
    // A maximum below the minimum takes the minimum.
    const int m = hi < lo ? lo : lo + RandomDraw() % (hi - lo + 1);
    amount = ScalePercent(amount, m);
    if (amount < 0) amount = 0;
    // A negative result becomes 0, and no hit goes above the system's damage cap.
    if (amount > g_System.m_nDamageCap) amount = g_System.m_nDamageCap;
    cParam &hp = target->m_Param[kParamHP];
    AddClamp(hp.m_nCurrent, -amount, 0, hp.m_nValue);
    // m_nDown is set only from 0, so a 2 (defeat shown) is never turned back into 1.
    if (hp.m_nCurrent == 0 && target->m_nDown == 0) target->m_nDown = 1;
    target->m_Digits.Show(amount);
    // The shake is 30 frames at 60 frames per second and 15 frames at 30.
    if (amount > 0) target->m_nShake = static_cast<int>(m_nFrameRate / 60.0 * 30);
}

void cBattleEngine::ApplyHeal(cBattleChara *target, int amount)
{
    if (amount > 0) amount = 0;
    // The heal is limited to the damage cap, and 0 is shown for no heal.
    if (amount < -g_System.m_nDamageCap) amount = -g_System.m_nDamageCap;
    cParam &hp = target->m_Param[kParamHP];
    AddClamp(hp.m_nCurrent, -amount, 0, hp.m_nValue);
    if (hp.m_nCurrent == 0 && target->m_nDown == 0) target->m_nDown = 1;
    // The number shown is the capped amount, taken before HP is clamped to its maximum.
    if (amount != 0) target->m_Digits.Show(-amount);
}

void cBattleEngine::ApplySubEffects(const cSkill &skill, cBattleChara *target)
{
    for (int i = kParamSP; i < kParamCount; ++i) {
        const int v = m_Calc.SubEffectValue(target, skill.m_nSubEffectA[i], m_Calc.m_nElement, i);
        // SP is limited by its maximum; every other parameter is limited by ParamMax.
        const int bound = i == kParamSP ? target->m_Param[kParamSP].m_nValue : ParamMax(i);
        AddSubEffect(target, i, v, bound);
    }
}

void AddSubEffect(cBattleChara *target, int param, int value, int bound)
{
    if (value == 0) return;
    int &now = target->m_Param[param].m_nCurrent;
    const int before = now;
    AddClamp(now, value, 0, bound);
    // The change is measured after clamping, in 64 bits, so the message shows what really changed;
    // a change clamped to 0 adds no line.
    const long long d = static_cast<long long>(now) - before;
    cBattleEngine *scene = LiveBattleScene();
    if (!scene || d == 0) return;
    const std::string &name = g_System.m_vecParamInfo.At(param).m_strName;
    std::string line;
    if (d > 0) StrFormat(line, "%s + %lld", name.c_str(), d);
    else StrFormat(line, "%s - %lld", name.c_str(), -d);
    scene->m_Msgs.m_vLine.push_back(line);
}
