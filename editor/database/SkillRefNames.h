#pragma once
// The names that a row text or a combo shows for a skill named by its skill
// list and number (a learned skill, a battle-AI entry). They come from the
// global skill-list table, the state of the last apply, which an entry may
// name past between an edit on the skill-list page and the next apply: a
// name that does not exist shows as "？", and the entry keeps its numbers.
#include "data/SkillList.h"
#include "framework/ChoiceControls.h"

constexpr const char kMissingName[] = "？";

// The skill list's record, or null when the table has no such list.
inline const cSkillList *FindSkillList(int list)
{
    return list >= 0 && list < g_vecSkillList.Count() ? &g_vecSkillList[list] : nullptr;
}

// The skill's category name and its name ("？" for each that is missing).
inline void SkillRefNames(int list, int skill, const char **category, const char **name)
{
    *category = kMissingName;
    *name = kMissingName;
    const cSkillList *sl = FindSkillList(list);
    if (!sl || skill < 0 || skill >= sl->m_vSkill.Count()) return;
    const cSkill &s = sl->m_vSkill[skill];
    *name = s.m_strName.c_str();
    if (s.m_nCategory >= 0 && s.m_nCategory < sl->m_vCateg.Count())
        *category = sl->m_vCateg[s.m_nCategory].m_strName.c_str();
}

// A combo whose stored value has no row (a record past its table) shows no
// selection, so that OK, which writes only combos with one, keeps the value.
inline void ShowNoRowForMissingValue(CTRL_COMBO_CLASS<int> &combo, int value)
{
    const int row = value - combo.m_nOffset;
    if (row < 0 || row >= combo.GetCount()) combo.SetCurSel(-1);
}

// A row of a vocabulary table, or "？" for a number outside it (damaged data).
inline const char *VocabularyRow(const char *const *table, int rows, int row)
{
    return row >= 0 && row < rows ? table[row] : kMissingName;
}
