/*
 * Chooses skill lists for menus: a list is usable in a menu kind when its scene flag at that kind
 * is nonzero. The movers search forward with wrap-around for a usable list, the finders prefer the
 * first usable list that actually holds a skill, and the restore helpers keep a remembered
 * position only while it still points at a skill allowed there. Small per-skill rules follow.
 */
#include "game/battle/SkillLists.h"

#include "data/CharaTables.h"
#include "data/ParamMath.h"
#include "game/battle/Unit.h"

using namespace charatables;

int IsSkillListUsable(int list, int kind)
{
    const cSkillList *l = FindList(list);
    // A kind past the end of the flag vector, or a missing list, counts as unusable.
    return l && InRange(l->m_vSceneFlag, kind) && l->m_vSceneFlag[static_cast<size_t>(kind)] != 0;
}

int CountUsableSkillLists(int kind)
{
    int n = 0;
    for (int l = 0; l < g_vecSkillList.Count(); ++l) n += IsSkillListUsable(l, kind);
    return n;
}

int NextUsableSkillList(int &list, int kind)
{
    const int start = list;
    const int count = g_vecSkillList.Count();
    int at = start;
    // Up to count steps, starting after the current list and wrapping to 0 after the last or from
    // a negative list; with 5 lists and list 3 it tries 4, 0, 1, 2, then 3 itself last.
    for (int step = 0; step < count; ++step) {
        at = (at < 0 || at + 1 >= count) ? 0 : at + 1;
        if (IsSkillListUsable(at, kind)) {
            list = at;
            return 1;
        }
    }
    // With no usable list the index is put back and 0 returned.
    list = start;
    return 0;
}

int ChangeSkillList(int &list, int &selected, int &cursor, int kind)
{
    const int before = list;
    if (!NextUsableSkillList(list, kind)) return 0;
    // Cursor and selection reset only when the list really changed.
    if (list != before) {
        cursor = 0;
        selected = -1;
    }
    return 1;
}

int SelectSkillList(int &list, int wanted, int kind)
{
    list = wanted;
    // An unusable wanted list starts the search just after it.
    return IsSkillListUsable(list, kind) ? 1 : NextUsableSkillList(list, kind);
}

int CheckSkillListOrNext(int &list, int kind)
{
    return IsSkillListUsable(list, kind) ? 1 : NextUsableSkillList(list, kind);
}

int FindFirstAcqSkillList(int &list, int kind, const AcqSkillTable &acquired)
{
    for (int l = 0; l < g_vecSkillList.Count(); ++l) {
        if (!IsSkillListUsable(l, kind) || !InRange(acquired, l)) continue;
        for (const cAcqSkill &e : acquired[static_cast<size_t>(l)]) {
            if (e.m_nSkill == 0) continue;
            list = l;
            return 1;
        }
    }
    // When no usable list holds a skill, the given list is kept if usable, else the next usable
    // one is taken.
    return CheckSkillListOrNext(list, kind);
}

int FindFirstHasSkillList(int &list, int kind, const HasSkillTable &stock)
{
    for (int l = 0; l < g_vecSkillList.Count(); ++l) {
        if (!IsSkillListUsable(l, kind) || !InRange(stock, l)) continue;
        for (const cHasSkill &e : stock[static_cast<size_t>(l)]) {
            if (e.m_nNum <= 0) continue;
            list = l;
            return 1;
        }
    }
    return CheckSkillListOrNext(list, kind);
}

int GetStartSkillList(int &list, int kind, const cChara *unit)
{
    if (unit && g_System.m_nBattleMode == kBattleModeAuto) {
        list = unit->GetEquipSkillList();  // -1 without a set skill: the first usable list
        return CheckSkillListOrNext(list, kind);
    }
    // An empty table lets a null unit fall through to the usable-list check.
    static const AcqSkillTable kNone;
    return FindFirstAcqSkillList(list, kind, unit ? unit->m_vSlotSkill : kNone);
}

namespace {

// A remembered (list, row) of a skill menu: kept when the list is usable in
// the kind and the skill in that slot may be used there; else the first
// usable list at row 0.
int RestoreListPos(const cChara &unit, int savedList, int savedRow, int kind, int cSkill::*usable, int &list,
                   int &cursor)
{
    list = savedList;
    cursor = savedRow;
    if (IsSkillListUsable(list, kind) && InRange(unit.m_vSlotSkill, list) &&
        InRange(unit.m_vSlotSkill[static_cast<size_t>(list)], cursor)) {
        const cSkill *s = FindSkill(list, unit.m_vSlotSkill[static_cast<size_t>(list)][static_cast<size_t>(cursor)].m_nSkill);
        if (s && s->*usable) return 1;
    }
    // The fallback is list 0 when usable, else the next usable list after it.
    list = 0;
    cursor = 0;
    return CheckSkillListOrNext(list, kind);
}

}  // namespace

int cChara::RestoreListPos_Kind6(int &list, int &cursor) const
{
    return RestoreListPos(*this, m_nMapSkillList, m_nMapSkillEntry, kMenuMapSkill, &cSkill::m_bMapSkill, list, cursor);
}

int cChara::RestoreListPos_Kind8(int &list, int &cursor) const
{
    return RestoreListPos(*this, m_nBattleSkillList, m_nBattleSkillEntry, kMenuBattleSkill, &cSkill::m_bBattleSkill, list,
                          cursor);
}

int cChara::RestoreListPos_Kind9(int &list, int &cursor) const
{
    return RestoreListPos(*this, m_nQuickList, m_nQuickEntry, kMenuBattleQuick, &cSkill::m_bBattleQuick, list, cursor);
}

// --- small skill rules ---

int cSkill::GetTargetSide(int userSide) const
{
    switch (m_nTarget) {
    case 0: return userSide == 1 ? 1 : 0;  // "自分": the user's own side
    case 1: return userSide == 1 ? 0 : 1;  // "相手": the other side
    case 2: return 2;                      // time
    case 3: return 3;                      // terrain
    // Any other target value counts as side 0.
    default: return 0;
    }
}

int cSkill::GetSellPrice() const
{
    return ScalePercent(m_nPrice, g_System.m_nSkillSellPercent);
}

namespace {

// Usages 2 to 6: the switch that allows the skill there.
int cSkill::*const kUsageSwitch[] = {
    nullptr, nullptr, &cSkill::m_bMapSkill, &cSkill::m_bMapStock, &cSkill::m_bBattleSkill, &cSkill::m_bBattleQuick,
    &cSkill::m_bBattleStock,
};
constexpr int kUsageDimmed = 1;  // always drawn dimmed

}  // namespace

int cSkill::IsDisabledIn(int usage) const
{
    if (usage == kUsageDimmed) return 1;
    // Usage 0, indexes outside 0 to 6 and entries without a switch are never disabled; usage 4,
    // for instance, is disabled when the battle-skill switch is 0.
    if (usage < 0 || usage >= static_cast<int>(sizeof kUsageSwitch / sizeof kUsageSwitch[0]) || !kUsageSwitch[usage])
        return 0;
    return !(this->*kUsageSwitch[usage]);
}
