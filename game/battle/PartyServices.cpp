/*
 * Minimal unit rules: a leaving unit gives its skills back to the global party's stock, a test
 * play learns every skill, and a database ally is made ready for the roster.
 */
#include "game/battle/PartyServices.h"

#include "data/CharaTables.h"
#include "data/Friend.h"
#include "data/Skill.h"
#include "data/SkillList.h"
#include "game/battle/Party.h"

using namespace charatables;

void cChara::ReturnSkillsOnLeave()
{
    for (int l = 0; l < m_vSlotSkill.Count(); ++l) {
        const cSkillList *list = FindList(l);
        if (!list || !list->m_bForgetAllOnDeath) continue;
        // Each filled slot adds one piece to the stock of its list and is then emptied.
        for (cAcqSkill &e : m_vSlotSkill[l]) {
            if (e.m_nSkill == 0) continue;
            g_Party.ChangeStock(l, e.m_nSkill, +1);
            e.m_nSkill = 0;
            e.m_nUsesLeft = 0;
            e.m_bEquipped = 0;
        }
    }
    RenewParam();
}

void cChara::LearnAllSkills()
{
    for (int l = 0; l < g_vecSkillList.Count(); ++l) {
        const cSkillList &list = g_vecSkillList[l];
        if (!list.m_bTestLearnAll) continue;
        // Row 0 is skipped.
        for (int k = 1; k < list.m_vSkill.Count(); ++k)
            if (!list.m_vSkill[k].m_bNotUsed) LearnSkill(l, k, true);
    }
    RenewParam();
}

void cFriend::InitFromDatabase()
{
    FixReferences();
    ApplyClass(false);
    RenewParam();
}
