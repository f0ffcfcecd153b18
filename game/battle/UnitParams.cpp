// Parameters and battle tests of a unit: presence on the map, the cost of a
// skill, the weapons it holds, and whether it can still attack or use a
// battle skill.
#include "data/CharaTables.h"
#include "data/Enemy.h"
#include "data/Event.h"
#include "data/ParamMath.h"
#include "data/Random.h"
#include "data/Report.h"
#include "game/battle/SceneQuery.h"
#include "game/battle/Unit.h"

using namespace charatables;

namespace {

// Any nonzero flag selects the magic weapon kind and zero selects the physical one.
int WeaponKind(int magic)
{
    return magic ? kSkillKindMagicWeapon : kSkillKindPhysicalWeapon;
}

// Calls fn(skill) for every held skill of the weapon kind, lists in order,
// slots in order.
template <class Fn>
void ForEachWeapon(const cChara &unit, int magic, Fn fn)
{
    // Each list's position in m_vSlotSkill is passed to FindSkill as its list number. Slots whose
    // skill is not found are skipped. Matching is by kind alone, so a weapon held in two slots is
    // visited twice.
    const int kind = WeaponKind(magic);
    for (size_t l = 0; l < unit.m_vSlotSkill.size(); ++l) {
        for (const cAcqSkill &e : unit.m_vSlotSkill[l]) {
            const cSkill *s = FindSkill(static_cast<int>(l), e.m_nSkill);
            if (s && s->m_nKind == kind) fn(*s);
        }
    }
}

// Returns null when either index falls outside the table, so callers can pass unchecked indexes
// such as a FindAcqSkill result.
const cAcqSkill *SlotAt(const cChara &unit, int list, int entry)
{
    if (!InRange(unit.m_vSlotSkill, list) || !InRange(unit.m_vSlotSkill[static_cast<size_t>(list)], entry)) return nullptr;
    return &unit.m_vSlotSkill[static_cast<size_t>(list)][static_cast<size_t>(entry)];
}

}  // namespace

int cChara::IsAliveOnMap() const
{
    return UnitOnMap(*this) != 0 && UnitDefeated(*this) == 0;
}

// Copies the unit's map cell into its held event. Returns 0 and changes nothing when no event is
// held.
int cChara::WritePosBack()
{
    if (!m_lpHoldEvent) return 0;
    m_lpHoldEvent->m_nX = m_nMapX;
    m_lpHoldEvent->m_nY = m_nMapY;
    return 1;
}

// An unknown skill or index 0 cannot be used. A use-counted skill needs no limit or a nonzero
// count. An SP skill needs sp at least its cost, so SP 10 against cost 10 passes. Any other cost
// type gives 0.
int cAcqSkill::CanUse(int sp) const
{
    const cSkill *s = FindSkill(m_nList, m_nSkill);
    if (!s || s->m_nIndex == 0) return 0;
    if (s->m_nCostType == kCostUses) return s->m_bNoUseLimit || m_nUsesLeft != 0;
    if (s->m_nCostType == kCostSp) return sp >= s->m_nSpCost;
    return 0;
}

// Bounds passed are 0 to the use limit for counts and 0 to the SP maximum for SP, so SP 3 paying
// cost 5 is bounded below at 0.
void cAcqSkill::Consume(cParam &spParam)
{
    const cSkill *s = FindSkill(m_nList, m_nSkill);
    if (!s || m_nSkill == 0) return;
    if (s->m_nCostType == kCostUses) {
        if (!s->m_bNoUseLimit) AddClamp(m_nUsesLeft, -1, 0, s->m_nUseLimit);
    } else if (s->m_nCostType == kCostSp) {
        AddClamp(spParam.m_nCurrent, -s->m_nSpCost, 0, spParam.m_nValue);
    }
}

// Weapons and armour are rejected before the battle-skill flag is read. A checkSp of 0 leaves out
// the cost test.
int IsBattleSkillUsableSlot(const cChara &unit, const cAcqSkill &slot, int checkSp)
{
    const cSkill *s = FindSkill(slot.m_nList, slot.m_nSkill);
    if (!s || slot.m_nSkill == 0) return 0;
    if (s->m_nKind == kSkillKindPhysicalWeapon || s->m_nKind == kSkillKindMagicWeapon || s->m_nKind == kSkillKindArmour) return 0;
    if (!s->m_bBattleSkill) return 0;
    return !checkSp || slot.CanUse(unit.m_Param[kParamSP].m_nCurrent);
}

// Manual battle always reports 1. Off the map an error is reported and 1 returned. Otherwise it
// returns 1 on the first slot holding a battle skill, without testing its cost.
int cChara::FindBattleSkill_OneOver() const
{
    if (g_System.m_nBattleMode == kBattleModeManual) return 1;
    if (CurrentSceneType() != kSceneMap) {
        ECMSP("FindBattleSkill_OneOver はマップパートでしか呼び出せません");
        return 1;
    }
    for (const VECTOR_CLASS<cAcqSkill> &slots : m_vSlotSkill) {
        for (const cAcqSkill &e : slots) {
            if (IsBattleSkillUsableSlot(*this, e, 0)) return 1;
        }
    }
    return 0;
}

// Averages with integer division, so weapons of 80 and 95 give 175 / 2 = 87. With no weapon it
// gives 0. The 64-bit sum keeps large rates from overflowing before the division.
int cChara::GetWeaponHitRate(int magic) const
{
    long long sum = 0;
    int count = 0;
    ForEachWeapon(*this, magic, [&](const cSkill &s) {
        sum += s.m_nHitRate;
        ++count;
    });
    return count ? static_cast<int>(sum / count) : 0;
}

// Unlike the hit rate, critical rates add up across weapons: 5 and 10 give 15.
int cChara::GetWeaponCriticalRate(int magic) const
{
    long long sum = 0;
    ForEachWeapon(*this, magic, [&](const cSkill &s) { sum += s.m_nCriticalRate; });
    return static_cast<int>(sum);
}

// Picks one matching weapon by RandomDraw modulo their count. A null out only reports whether any
// weapon exists. On 0, out is left as it was.
int cChara::PickWeaponAnim(int magic, WeaponAnim *out) const
{
    VECTOR_CLASS<const cSkill *> weapons;
    ForEachWeapon(*this, magic, [&](const cSkill &s) { weapons.push_back(&s); });
    if (weapons.empty()) return 0;
    const cSkill &s = *weapons[static_cast<size_t>(RandomDraw() % weapons.Count())];
    if (out) {
        out->effect = s.m_nEffectNo;
        out->effectAnim = s.m_nEffectAnim;
        out->charaAnim = s.m_nCharaAnim;
        out->sound = s.m_nSound;
        out->scale = s.m_nScale;
        out->alpha = s.m_byAlpha;
        out->hue = s.m_sHue;
        out->saturation = s.m_sSaturation;
        out->brightness = s.m_sBrightness;
    }
    return 1;
}

namespace {

// Attack kind k (0 physical, 1 magic): the class's normal attack of that
// kind (usable now in automatic battle), else a skill action of the battle
// AI of that kind whose slot can pay for it now.
int CanAttackOfKind(const cEnemy &unit, int k)
{
    // The kind k is compared directly with the skill kind. In manual battle, a basic attack of
    // that kind counts without any slot. In automatic battle its slot must be able to pay now.
    // FindAcqSkill yields 0 when the skill is absent, so entry 0 of that list is tested then.
    const int sp = unit.m_Param[kParamSP].m_nCurrent;
    const cClass *cls = FindClass(unit.m_nClass);
    const cSkill *basic = cls ? FindSkill(cls->m_nAttackList, cls->m_nAttackSkill) : nullptr;
    if (basic && basic->m_nKind == k) {
        if (g_System.m_nBattleMode == kBattleModeManual) return 1;
        const cAcqSkill *slot = SlotAt(unit, cls->m_nAttackList, unit.FindAcqSkill(cls->m_nAttackList, cls->m_nAttackSkill));
        if (slot && slot->CanUse(sp)) return 1;
    }
    // Only skill actions count, and each AI entry's m_nReserved serves as the slot entry that must
    // pay.
    for (const cBattleAI &ai : unit.m_vBattleAI) {
        if (ai.m_nAction != cBattleAI::kActSkill) continue;
        const cSkill *s = FindSkill(ai.m_nSkillList, ai.m_nSkill);
        const cAcqSkill *slot = SlotAt(unit, ai.m_nSkillList, ai.m_nReserved);
        if (s && s->m_nKind == k && slot && slot->CanUse(sp)) return 1;
    }
    return 0;
}

}  // namespace

int cEnemy::CanPhysicalAttack() const
{
    return CanAttackOfKind(*this, 0);
}

int cEnemy::CanMagicAttack() const
{
    return CanAttackOfKind(*this, 1);
}
