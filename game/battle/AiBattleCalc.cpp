// The combat calculation a computer unit weighs a target with.
#include "game/battle/AiBattleCalc.h"

#include "data/Class.h"
#include "data/CharaTables.h"
#include "data/Enemy.h"
#include "data/Project.h"
#include "data/Skill.h"
#include "data/System.h"
#include "game/battle/BattleCalc.h"
#include "game/battle/BattleChara.h"
#include "game/battle/Unit.h"

using charatables::InRange;

namespace {

// The entry of the battle character's acquired skills of the list that
// holds the skill (entry 0 when none does).
int FindAcqEntry(const cBattleChara &chara, int list, int skill)
{
    // A list index out of range also yields entry 0, so callers must check that the entry found
    // really holds the skill.
    if (!InRange(chara.m_vAcqSkill, list)) return 0;
    const VECTOR_CLASS<cAcqSkill> &slots = chara.m_vAcqSkill[size_t(list)];
    for (size_t e = 0; e < slots.size(); ++e)
        if (slots[e].m_nSkill == skill) return int(e);
    return 0;
}

// Filter values other than the three listed admit every kind, as kAiCalcAnyKind does.
bool KindAdmitted(int kind, int filter)
{
    switch (filter) {
    case kAiCalcPhysical: return kind == kSkillPhysical;
    case kAiCalcMagic: return kind == kSkillMagic;
    case kAiCalcAttack: return kind == kSkillPhysical || kind == kSkillMagic;
    default: return true;
    }
}

}  // namespace

int SetupAiBattleCalc(cBattleCalc &calc, cBattleChara *attacker, cBattleChara *defender, int terrain,
                      const cBattleAI *entry, int filter)
{
    if (!attacker || !defender) return 0;
    int list = 0, skill = 0, actKind = kActSkill;
    // Automatic battle ignores the entry and the filter and weighs only the equipped skill.
    if (g_System.m_nBattleMode == kBattleModeAuto) {
        const cAcqSkill *equipped = attacker->GetEquipSkill();
        if (!equipped || !equipped->CanUse(attacker->Now(kParamSP))) return 0;
        list = attacker->GetEquipSkillList();
        skill = equipped->m_nSkill;
    } else {
        if (!entry) return 0;
        if (entry->m_nAction == cBattleAI::kActAttack) {
            const cClass &cls = g_vecClass.At(attacker->m_nClass);
            list = cls.m_nAttackList;
            skill = cls.m_nAttackSkill;
            actKind = kActNormal;
        } else {
            list = entry->m_nSkillList;
            skill = entry->m_nSkill;
            // Every action other than attack and quick is weighed as a skill.
            actKind = entry->m_nAction == cBattleAI::kActQuick ? kActQuick : kActSkill;
            const int acq = FindAcqEntry(*attacker, list, skill);
            if (!InRange(attacker->m_vAcqSkill, list) || !InRange(attacker->m_vAcqSkill[size_t(list)], acq))
                return 0;
            const cAcqSkill &held = attacker->m_vAcqSkill[size_t(list)][size_t(acq)];
            // Comparing the skill catches FindAcqEntry's entry-0 fallback when the list does not
            // hold the skill.
            if (held.m_nSkill != skill || !held.CanUse(attacker->Now(kParamSP))) return 0;
        }
        // The filter covers the attack command too: the class's attack skill must also be of an
        // admitted kind.
        if (!KindAdmitted(BattleSkill(list, skill).m_nKind, filter)) return 0;
    }
    // The defender goes in as the left character and the attacker as the right and acting one; the
    // quick flag follows from the action kind.
    calc.Set(defender, attacker, attacker, defender, terrain, actKind, actKind == kActQuick, list, skill, 0, 0);
    return 1;
}

int SetupAiCalcForEntry(cBattleCalc &calc, cBattleChara *attacker, cBattleChara *defender, int terrain,
                        const cBattleAI &entry, int filter)
{
    return SetupAiBattleCalc(calc, attacker, defender, terrain, &entry, filter);
}

int SetupAiCalcEquipped(cBattleCalc &calc, cBattleChara *attacker, cBattleChara *defender, int terrain)
{
    return SetupAiBattleCalc(calc, attacker, defender, terrain, nullptr, kAiCalcAnyKind);
}

// Returns a reference so callers can both read and set the flag.
int &UnitAiStarted(cEnemy &unit) { return unit.m_nEnemyWork; }
