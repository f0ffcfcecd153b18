/*
 * Implements the stock entry and the stock rules on vectors of entries. An entry names a skill by
 * list and index and resolves it through FindSkill. Counts change through ChangeHasSkillNum, which
 * ConsumeStock also uses against the party's per-list stock. Counts stay between 0 and the skill's
 * stock maximum.
 */
#include "game/battle/HasSkill.h"

#include "data/CharaTables.h"
#include "data/ParamMath.h"

using namespace charatables;

int cHasSkill::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cHasSkill> f(op, this, other, file, version);
    // The chained order is the order in which the three fields are handled for each op.
    f(&cHasSkill::m_nList)(&cHasSkill::m_nSkill)(&cHasSkill::m_nNum);
    return f.Result();
}

const cSkill *cHasSkill::Skill() const
{
    return FindSkill(m_nList, m_nSkill);
}

int cHasSkill::IsValid() const
{
    return m_nSkill != 0 && m_nNum > 0;
}

int cHasSkill::IsUsable() const
{
    const cSkill *s = Skill();
    return IsValid() && s && s->m_nIndex != 0;
}

void cHasSkill::ConsumeStock(HasSkillTable &stock) const
{
    const cSkill *s = Skill();
    if (!IsValid() || !s || s->m_nIndex == 0 || !s->m_bVanishFromStock) return;
    if (!InRange(stock, m_nList)) return;
    // Copies: this entry may be one of the stock's own.
    const int list = m_nList, skill = m_nSkill;
    ChangeHasSkillNum(stock[static_cast<size_t>(list)], list, skill, -1);
}

int FindHasSkill(const VECTOR_CLASS<cHasSkill> &entries, int skill)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].m_nSkill == skill) return static_cast<int>(i);
    }
    return -1;
}

int GetHasSkillNum(const VECTOR_CLASS<cHasSkill> &entries, int skill)
{
    const int i = FindHasSkill(entries, skill);
    return i < 0 ? 0 : entries[static_cast<size_t>(i)].m_nNum;
}

int ChangeHasSkillNum(VECTOR_CLASS<cHasSkill> &entries, int list, int skill, int delta)
{
    if (skill == 0) return 0;
    if (delta == 0) return 1;
    const cSkill *s = FindSkill(list, skill);
    if (delta > 0) {
        if (!s) return 0;  // a skill no list has cannot be stocked
        for (cHasSkill &e : entries) {
            if (e.m_nList != list || e.m_nSkill != skill) continue;
            const int before = e.m_nNum;
            // Growth stops at m_nMaxStock; e.g. max 9, count 8, delta 5 gives 9 and returns 1,
            // while a count already at 9 returns 0.
            AddClamp(e.m_nNum, delta, 0, s->m_nMaxStock);
            return e.m_nNum != before;
        }
        for (cHasSkill &e : entries) {
            // A free entry needs both skill 0 and count 0.
            if (e.m_nSkill != 0 || e.m_nNum != 0) continue;
            e.m_nList = list;
            e.m_nSkill = skill;
            AddClamp(e.m_nNum, delta, 0, s->m_nMaxStock);
            return 1;
        }
        return 0;
    }
    for (cHasSkill &e : entries) {
        // Removal matches the skill only, not the list, so the first entry with that skill is used
        // whatever list it names.
        if (e.m_nSkill != skill) continue;
        const cSkill *held = FindSkill(e.m_nList, e.m_nSkill);
        // When the held entry's skill no longer resolves, the upper bound is the current count, so
        // only the decrease applies.
        AddClamp(e.m_nNum, delta, 0, held ? held->m_nMaxStock : e.m_nNum);
        // Reaching 0 frees the entry; its list number stays.
        if (e.m_nNum == 0) e.m_nSkill = 0;
        return 1;
    }
    return 0;
}
