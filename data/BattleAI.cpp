/*
 * Sets the defaults of battle AI entries and their conditions, and reads and writes both through
 * cFields. It also clamps an entry's (skill list, skill) reference into g_vecSkillList, so that a
 * shrunk skill table leaves no index past its end.
 */
#include "data/BattleAI.h"

#include "data/Project.h"
#include "data/SkillList.h"

namespace {
constexpr int kVerIgnoreForTarget = 250;
}  // namespace

void cBattleAICond::SetDefault()
{
    Init();
    m_bPercent = 0;
}

int cBattleAICond::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cBattleAICond> f(op, this, other, file, version);
    f(&cBattleAICond::m_nSubject)(&cBattleAICond::m_nParam)(&cBattleAICond::m_nValue);
    f(&cBattleAICond::m_nCompare)(&cBattleAICond::m_bPercent);
    return f.Result();
}

void cBattleAI::SetDefault()
{
    Init();
    m_nSkill = 1;
    m_nPriorityLevel = 1;
    m_nPriorityValue = 10;
}

void cBattleAI::FixReferences()
{
    // Attack entries return here, so whatever skill index they hold is kept untouched.
    if (m_nAction != kActSkill && m_nAction != kActQuick) return;
    FixSkillRef(m_nSkillList, m_nSkill);
}

void FixSkillRef(int &list, int &skill)
{
    // List first, then skill. With an empty g_vecSkillList the skill count is taken as 0, so any
    // skill becomes 0. For example, with three lists, list 5 becomes 0; then skill 7 against four
    // skills in list 0 becomes 0.
    if (list < 0 || static_cast<size_t>(list) >= g_vecSkillList.size()) list = 0;
    const size_t skills = g_vecSkillList.empty() ? 0 : g_vecSkillList[static_cast<size_t>(list)].m_vSkill.size();
    if (skill < 0 || static_cast<size_t>(skill) >= skills) skill = 0;
}

int cBattleAI::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cBattleAI> f(op, this, other, file, version);
    f(&cBattleAI::m_nAction)(&cBattleAI::m_nSkillList)(&cBattleAI::m_nReserved)(&cBattleAI::m_nSkill);
    f(&cBattleAI::m_nPriorityLevel)(&cBattleAI::m_nPriorityValue);
    // The ignore switch is in the data only from version 250 and sits before the condition list.
    f.From(kVerIgnoreForTarget, &cBattleAI::m_bIgnoreForTarget);
    f(&cBattleAI::m_vCond);
    return f.Result();
}
