// The battle AI: the action of a computer-controlled character, drawn from
// its battle-AI entries by priority level and value, and the conditions of
// the entries.
#include "game/battle/BattleAI.h"

#include "data/CharaTables.h"
#include "data/SkillList.h"
#include "data/Random.h"
#include "game/battle/BattleEngine.h"
#include "game/battle/BattleValues.h"
#include "game/battle/CompareValue.h"
#include "game/battle/HasSkill.h"

using namespace charatables;

namespace {

// Null when either the list or the entry index is out of range, so callers can treat a missing
// acquired skill as no entry.
cAcqSkill *EntryAt(cBattleChara *c, int list, int entry)
{
    if (!InRange(c->m_vAcqSkill, list) || !InRange(c->m_vAcqSkill[static_cast<size_t>(list)], entry)) return nullptr;
    return &c->m_vAcqSkill[static_cast<size_t>(list)][static_cast<size_t>(entry)];
}

// Value kinds of a condition (rows of its list).
enum CondValue { kCondClass = 9, kCondLevel = 10, kCondTurn = 11, kCondTurnsLeft = 12, kCondClock = 13, kCondLand = 14 };

}  // namespace

// Skill 0 and a skill whose index is 0 count as no skill; the quick argument picks which
// battle-command flag must be set before the SP check.
int CanUseSkill(const cBattleChara *chara, const cAcqSkill &entry, int quick)
{
    const cSkill *s = FindSkill(entry.m_nList, entry.m_nSkill);
    if (!s || entry.m_nSkill == 0 || s->m_nIndex == 0) return 0;
    if (!(quick ? s->m_bBattleQuick : s->m_bBattleSkill)) return 0;
    return entry.CanUse(chara->Now(kParamSP));
}

int IsQuickSkill(int command, int list, int skill)
{
    if (command != cBattleAI::kActSkill && command != cBattleAI::kActQuick) return 0;
    const cSkill *s = FindSkill(list, skill);
    // A skill that cannot be found gives 0.
    return s && s->m_bBattleQuick;
}

int IsStockUsable(const cBattleChara *chara, const cHasSkill &entry)
{
    const cSkill *s = entry.Skill();
    if (!s || entry.m_nSkill == 0 || s->m_nIndex == 0 || !s->m_bBattleStock) return 0;
    if (!entry.IsUsable()) return 0;
    const cSkillList *list = FindList(entry.m_nList);
    // Without a list record, or when the list does not apply learning conditions to stock use, the
    // usable entry suffices; with the setting, a battle character without a unit fails.
    if (list && list->m_bStockUseAsLearn)
        return chara->m_lpChara && chara->m_lpChara->MeetsSkillCondition(entry.m_nList, entry.m_nSkill, true);
    return 1;
}

// Clears the chosen entries, then tries in order: in manual battle, a quick-command pass followed
// by the normal pass; in automatic battle, the equipped skill. When nothing is chosen, automatic
// battle takes no action and manual battle falls back to a normal attack.
void cBattleEngine::RunBattleAI(cBattleChara *actor, cBattleChara *opponent)
{
    m_lpAcqSkill = nullptr;
    m_lpHasSkill = nullptr;
    bool chosen = false;
    if (g_System.m_nBattleMode != kBattleModeAuto) {
        // The quick flag is set only when the quick pass chose something, so a failed quick pass
        // lets the same call go on to the normal pass, and a later call tries quick again.
        if (!actor->m_bQuickUsed && ChooseBattleAction(actor, opponent, 1)) {
            actor->m_bQuickUsed = 1;
            chosen = true;
        } else {
            chosen = ChooseBattleAction(actor, opponent, 0) != 0;
        }
    } else if (cAcqSkill *set = actor->GetEquipSkill()) {
        // Automatic battle: the set skill, as long as it can be used.
        if (CanUseSkill(actor, *set, 0)) {
            m_nActKind = kActSkill;
            m_lpAcqSkill = set;
            m_nSkillList = set->m_nList;
            m_nSkill = set->m_nSkill;
            chosen = true;
        }
    }
    if (!chosen) {
        m_nSkill = 0;
        m_nActKind = g_System.m_nBattleMode == kBattleModeAuto ? kActNone : kActNormal;
    }
    // Derived last so it matches whichever path set the kind.
    m_bQuick = m_nActKind == kActQuick;
}

// Collects the entries whose command is attack, skill or quick, that match the pass, meet every
// condition and are usable, then draws one from those at the highest priority level, weighted by
// priority value. When nothing is drawn it returns 0 and leaves the kind, list and skill
// untouched.
int cBattleEngine::ChooseBattleAction(cBattleChara *actor, cBattleChara *opponent, int quickPass)
{
    m_lpAcqSkill = nullptr;
    VECTOR_CLASS<const cBattleAI *> candidates;
    int top = 0;
    for (const cBattleAI &ai : actor->m_vBattleAI) {
        const int command = ai.m_nAction;
        if (command < cBattleAI::kActAttack || command > cBattleAI::kActQuick) continue;
        if ((command == cBattleAI::kActQuick) != (quickPass != 0)) continue;
        if (!CheckBattleAICond(actor, ai.m_vCond, opponent)) continue;
        if (command == cBattleAI::kActAttack) {
            // Automatic battle never weighs a plain attack entry.
            if (g_System.m_nBattleMode == kBattleModeAuto) continue;
        } else {
            const cSkill *s = FindSkill(ai.m_nSkillList, ai.m_nSkill);
            if (!s) continue;
            // Skills of the weapon and armour kinds are never drawn.
            if (s->m_nKind == kSkillKindPhysicalWeapon || s->m_nKind == kSkillKindMagicWeapon ||
                s->m_nKind == kSkillKindArmour)
                continue;
            // The uses left come from the character's own entry.
            cAcqSkill temp;
            temp.m_nList = ai.m_nSkillList;
            temp.m_nSkill = ai.m_nSkill;
            // The character's acquired entry sits at the index the AI entry keeps in m_nReserved;
            // when there is none, the copy has 0 uses left.
            const cAcqSkill *own = EntryAt(actor, ai.m_nSkillList, ai.m_nReserved);
            temp.m_nUsesLeft = own ? own->m_nUsesLeft : 0;
            // For a quick command whose skill is not marked quick, quick is 0, and the skill is
            // tested against the normal skill command instead.
            const int quick = command == cBattleAI::kActQuick ? IsQuickSkill(command, ai.m_nSkillList, ai.m_nSkill) : 0;
            if (!CanUseSkill(actor, temp, quick)) continue;
        }
        candidates.push_back(&ai);
        // top starts at 0, so when every candidate has a level below 0, none of them is drawn.
        if (ai.m_nPriorityLevel > top) top = ai.m_nPriorityLevel;
    }
    // Only the highest level is drawn from; each candidate holds as many
    // slots as its priority value.
    long long total = 0;
    VECTOR_CLASS<const cBattleAI *> drawn;
    for (const cBattleAI *ai : candidates) {
        if (ai->m_nPriorityLevel != top) continue;
        drawn.push_back(ai);
        if (ai->m_nPriorityValue > 0) total += ai->m_nPriorityValue;
    }
    if (drawn.empty() || total <= 0) return 0;
    // For values 3 and 1 the total is 4: r from 0 to 2 picks the first entry and r of 3 the
    // second; entries with a value of 0 or less hold no slot.
    long long r = RandomDraw() % total;
    const cBattleAI *pick = nullptr;
    for (const cBattleAI *ai : drawn) {
        const long long slots = ai->m_nPriorityValue > 0 ? ai->m_nPriorityValue : 0;
        if (r < slots) {
            pick = ai;
            break;
        }
        r -= slots;
    }
    if (!pick) return 0;
    m_nActKind = pick->m_nAction;
    m_nSkillList = pick->m_nSkillList;
    m_nSkill = pick->m_nSkill;
    // Attack entries carry no acquired entry; for skills the entry is looked up again and may be
    // null.
    m_lpAcqSkill = pick->m_nAction == cBattleAI::kActAttack ? nullptr : EntryAt(actor, pick->m_nSkillList, pick->m_nReserved);
    return 1;
}

// Every condition must hold, and an empty list passes. A condition whose value kind is unknown, or
// that needs a character while its subject is neither 0 (the actor) nor 1 (the opponent), is
// skipped and so counts as met.
int cBattleEngine::CheckBattleAICond(const cBattleChara *actor, const VECTOR_CLASS<cBattleAICond> &conds,
                                     const cBattleChara *opponent) const
{
    for (const cBattleAICond &cond : conds) {
        const cBattleChara *c = cond.m_nSubject == 0 ? actor : cond.m_nSubject == 1 ? opponent : nullptr;
        double value = 0;
        const int kind = cond.m_nParam;
        if (kind >= 0 && kind < kParamCount) {
            if (!c) continue;
            // With percent set, a current value of 30 against a maximum of 120 compares as 25.
            const cParam &p = c->m_Param[kind];
            // A percentage of a maximum of 0 compares 0.
            value = !cond.m_bPercent ? p.m_nCurrent : p.m_nValue != 0 ? p.m_nCurrent * 100.0 / p.m_nValue : 0;
        } else if (kind >= kCondClass && kind <= kCondTurnsLeft) {
            if (!c) continue;
            if (kind == kCondClass) value = c->m_nClass;
            else if (kind == kCondLevel) value = c->m_lpChara ? c->m_lpChara->m_nLevel : 0;
            else if (kind == kCondTurn) value = c->m_nTurn;
            else {
                int pending = 0;
                // The turns left are the plan entries not yet used.
                for (const cActTimeInfo &a : c->m_vActTime) pending += !a.m_bUsed;
                value = pending;
            }
        } else if (kind == kCondClock) {
            value = !cond.m_bPercent ? m_nClock : m_nClockEnd != 0 ? m_nClock * 100.0 / m_nClockEnd : 0;
        } else if (kind == kCondLand) {
            // The terrain index is compared plus one, so terrain 0 compares as 1.
            value = static_cast<double>(m_nLand) + 1;
        } else {
            continue;  // a value kind the list does not have
        }
        if (!CompareValue(TruncToInt(value), cond.m_nValue, cond.m_nCompare)) return 0;
    }
    return 1;
}
