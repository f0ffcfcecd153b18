/*
 * Holds, streams and repairs a shop entry that names a skill by list and position. FixReferences
 * checks the list against g_vecSkillList before it checks the skill against that list's size.
 */
#include "data/ShopSkill.h"

#include "data/Skill.h"
#include "data/SkillList.h"

cShopSkill::cShopSkill()
{
    Init();
    m_nSkill = 1;
    FixReferences();
}

int cShopSkill::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cShopSkill> f(op, this, other, file, version);
    f.From(kVerShopSkillList, &cShopSkill::m_nList);
    f(&cShopSkill::m_nSkill);
    f.From(kVerShopSkillList, &cShopSkill::m_nValue3).From(kVerShopSkillList, &cShopSkill::m_nValue4);
    return f.Result();
}

void cShopSkill::FixReferences()
{
    // The unsigned cast makes a negative list fail too. With an empty table every list fails, so
    // the entry gets list 0 and skill 1.
    if (static_cast<size_t>(static_cast<unsigned>(m_nList)) >= g_vecSkillList.size()) {
        m_nList = 0;
        m_nSkill = 1;
    }
    // With no skill list at all there is nothing to check the skill against.
    if (g_vecSkillList.empty()) return;
    SkillFixIndex(m_nSkill, g_vecSkillList[m_nList].m_vSkill.size(), 1);
}
