// The learning-class check lives apart from the skill stream so that code
// using skills alone does not pull in the class table.
#include "data/Class.h"
#include "data/Skill.h"
#include "data/SkillList.h"

void cSkill::FixClassRef()
{
    SkillFixIndex(m_nLearnClass, g_vecClass.size(), 0);
}

void FixSkillClassRefs()
{
    for (cSkillList &list : g_vecSkillList) {
        for (cSkill &skill : list.m_vSkill) skill.FixClassRef();
    }
}
