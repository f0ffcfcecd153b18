#include "game/battle/Party.h"

#include "data/Chara.h"
#include "data/CharaTables.h"

using namespace charatables;

cParty g_Party;

int cParty::GetPartyVal(int n) const
{
    if (!InRange(g_Database.m_vPtVal, n)) return 0;
    const int var = g_Database.m_vPtVal[static_cast<size_t>(n)].m_nVar;
    return InRange(m_vGVal, var) ? m_vGVal[static_cast<size_t>(var)] : 0;
}

int cParty::GetGrowthGVal() const
{
    return GetPartyVal(g_System.m_nDifficultyVar);
}

int cParty::GetBonusGVal() const
{
    return g_System.m_bUseScout ? GetPartyVal(g_System.m_nScoutVar) : 0;
}

int cParty::ChangeStock(int list, int skill, int delta)
{
    if (!InRange(m_vStock, list)) return 0;
    return ChangeHasSkillNum(m_vStock[static_cast<size_t>(list)], list, skill, delta);
}

int cParty::ExchangeStock(cChara &unit, int list, int entry, int skill)
{
    if (!InRange(unit.m_vSlotSkill, list) || !InRange(unit.m_vSlotSkill[static_cast<size_t>(list)], entry)) return 0;
    const cAcqSkill &slot = unit.m_vSlotSkill[static_cast<size_t>(list)][static_cast<size_t>(entry)];
    if (slot.m_nSkill != 0 && !ChangeStock(list, slot.m_nSkill, +1)) return 0;
    ChangeStock(list, skill, -1);
    const cSkillList *l = FindList(list);
    unit.SetAcqSkill(list, entry, skill, !(l && l->m_bSameKindMulti));
    unit.RenewParam();
    return 1;
}
