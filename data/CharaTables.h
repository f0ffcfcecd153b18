#pragma once
// Look-ups of the project tables for the character rules: every index from a
// record is checked before it touches a table, so a damaged file or a table
// edited under a character never reads outside a vector.
#include <cstddef>

#include "data/Class.h"
#include "data/Database.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "data/System.h"

namespace charatables {

template <class V>
bool InRange(const V &v, int i)
{
    return i >= 0 && static_cast<size_t>(i) < v.size();
}

// Level limits come from the class table; beyond this a damaged class would
// make every character allocate growth tables without bound.
constexpr int kLevelLimitCap = 9999;
inline int LevelLimit(int limit)
{
    if (limit < 1) return 1;
    return limit > kLevelLimitCap ? kLevelLimitCap : limit;
}

// Slot and reserve counts of a skill list, bounded the same way.
constexpr int kEntryCountCap = 9999;
inline size_t EntryCount(int count)
{
    if (count < 0) return 0;
    return static_cast<size_t>(count > kEntryCountCap ? kEntryCountCap : count);
}

inline const cSkillList *FindList(int list)
{
    return InRange(g_vecSkillList, list) ? &g_vecSkillList[static_cast<size_t>(list)] : nullptr;
}

inline const cSkill *FindSkill(int list, int skill)
{
    const cSkillList *l = FindList(list);
    return l && InRange(l->m_vSkill, skill) ? &l->m_vSkill[static_cast<size_t>(skill)] : nullptr;
}

inline const cClass *FindClass(int cls)
{
    return InRange(g_vecClass, cls) ? &g_vecClass[static_cast<size_t>(cls)] : nullptr;
}

inline int ParamMax(int param)
{
    return InRange(g_System.m_vecParamInfo, param) ? g_System.m_vecParamInfo[static_cast<size_t>(param)].m_nMax : 999;
}

// Sizes a sense table to one row per skill list and one entry per category
// of that list, keeping what fits (new entries 0).
inline void ShapeSenseTable(VECTOR_CLASS<VECTOR_CLASS<int>> &table)
{
    table.resize(g_vecSkillList.size());
    for (size_t l = 0; l < table.size(); ++l) table[l].resize(g_vecSkillList[l].m_vCateg.size());
}

// Element (list, category) of a sense table, 0 when the table lacks it.
inline int SenseAt(const VECTOR_CLASS<VECTOR_CLASS<int>> &table, int list, int category)
{
    if (!InRange(table, list)) return 0;
    const VECTOR_CLASS<int> &row = table[static_cast<size_t>(list)];
    return InRange(row, category) ? row[static_cast<size_t>(category)] : 0;
}

}  // namespace charatables
