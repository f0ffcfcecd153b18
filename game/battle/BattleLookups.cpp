// The stat look-ups of a battle character for a skill: hit and critical
// rates, compatibility type, element, element rate and effect, following
// the weapons the unit holds where the skill says so.
#include <climits>

#include "data/CharaTables.h"
#include "data/Class.h"
#include "game/battle/BattleChara.h"
#include "game/battle/BattleValues.h"

using namespace charatables;

// The hit rate is base + (technique − reaction) × the system hit factor, converted with
// TruncToInt. A skill that ignores stats keeps its base. For example, base 90, technique 30,
// reaction 20 and factor 0.5 give 95.
int HitFormula(int base, int technique, int reaction, const cSkill &skill)
{
    if (skill.m_bIgnoreStats) return base;
    return TruncToInt((static_cast<double>(technique) - reaction) * g_System.m_dHitRate + base);
}

int CritFormula(int base, int technique, int reaction, const cSkill &skill)
{
    if (skill.m_bIgnoreStats) return base;
    // A base of 0 stays 0 whatever the technique difference, so a skill without a critical chance
    // never gains one.
    if (base == 0) return 0;  // "基本必殺率が0なら、必殺率は0"
    return TruncToInt((static_cast<double>(technique) - reaction) * g_System.m_dCritRate + base);
}

int cBattleChara::GetHitBase(const cSkill &skill) const
{
    // If the skill takes the weapon's hit rate but there is no character record, the result is 0,
    // not the skill's own rate.
    if (!skill.m_bSameHitAsWeapon) return skill.m_nHitRate;
    return m_lpChara ? m_lpChara->GetWeaponHitRate(skill.m_nWeaponKind) : 0;
}

int cBattleChara::GetHitRate(int base, int opponentReaction, const cSkill &skill, const cBattleChara *target) const
{
    // With the system's guard switch on, a guarding target is hit at 999, ignoring the base and
    // the technique.
    if (g_System.m_bGuardNoEvade && target && target->m_bGuard) return 999;
    return HitFormula(base, Now(kParamTechnique), opponentReaction, skill);
}

int cBattleChara::GetCritBase(const cSkill &skill) const
{
    // The sum is done in long long, so the skill's rate plus the weapon's rate cannot overflow
    // before SaturateToInt brings it back into int range.
    long long base = skill.m_nCriticalRate;
    if (skill.m_bAddWeaponCritical && m_lpChara) base += m_lpChara->GetWeaponCriticalRate(skill.m_nWeaponKind);
    return SaturateToInt(base);
}

int cBattleChara::GetCritRate(int base, int opponentReaction, const cSkill &skill) const
{
    return CritFormula(base, Now(kParamTechnique), opponentReaction, skill);
}

int cBattleChara::GetCompatiType(const cSkill &skill) const
{
    if (!skill.m_bSameCompatiAsWeapon) return skill.m_nCompatiType;
    return m_lpChara ? m_lpChara->GetWeaponCompatiType(skill.m_nWeaponKind) : 0;
}

int cBattleChara::GetElement(const cSkill &skill) const
{
    if (!skill.m_bSameElementAsWeapon) return skill.m_nElement;
    // The weapons of the skill's kind must agree on their element.
    const int kind = skill.m_nWeaponKind == 0 ? kSkillKindPhysicalWeapon : kSkillKindMagicWeapon;
    // The search walks every acquired skill of every list. If two weapon skills of the kind have
    // different non-zero elements, the result is 0; for example, fire and fire give fire, while
    // fire and ice give 0. No match also gives 0.
    int element = 0;
    for (size_t l = 0; l < m_vAcqSkill.size(); ++l) {
        for (const cAcqSkill &e : m_vAcqSkill[l]) {
            if (e.m_nSkill == 0) continue;
            const cSkill *s = FindSkill(static_cast<int>(l), e.m_nSkill);
            if (!s || s->m_nKind != kind || s->m_nElement == 0) continue;
            if (element != 0 && element != s->m_nElement) return 0;
            element = s->m_nElement;
        }
    }
    return element;
}

int cBattleChara::GetElementRate(int element) const
{
    // Element 0 means no element, so the neutral 100 is returned without a look-up.
    if (element == 0) return 100;
    // The rate starts from the class resistance, adds each armour skill's value for this element,
    // then is clamped to 0..999. For example, 100 − 30 − 80 gives −10, which becomes 0.
    long long rate = g_vecClass.At(m_nClass).m_vElementResist.At(element);
    for (size_t l = 0; l < m_vAcqSkill.size(); ++l) {
        for (const cAcqSkill &e : m_vAcqSkill[l]) {
            if (e.m_nSkill == 0) continue;
            const cSkill *s = FindSkill(static_cast<int>(l), e.m_nSkill);
            if (s && s->m_nKind == kSkillKindArmour && s->m_nElement == element) rate += s->m_nElementValue;
        }
    }
    if (rate < 0) return 0;
    return rate > 999 ? 999 : static_cast<int>(rate);
}

WeaponAnim cBattleChara::GetEffect(const cSkill &skill) const
{
    WeaponAnim out;
    // The weapon's animation is used only when the skill asks for it, the character record exists
    // and PickWeaponAnim succeeds. Otherwise every field is taken from the skill.
    if (skill.m_bSameEffectAsWeapon && m_lpChara && m_lpChara->PickWeaponAnim(skill.m_nWeaponKind, &out)) return out;
    out.effect = skill.m_nEffectNo;
    out.effectAnim = skill.m_nEffectAnim;
    out.charaAnim = skill.m_nCharaAnim;
    out.sound = skill.m_nSound;
    out.scale = skill.m_nScale;
    out.alpha = skill.m_byAlpha;
    out.hue = skill.m_sHue;
    out.saturation = skill.m_sSaturation;
    out.brightness = skill.m_sBrightness;
    return out;
}
