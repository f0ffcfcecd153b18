/*
 * Reads and writes held-skill and learnt-skill entries through cFields, field by field. A held
 * entry's embedded slot starts with every category and every symbol shown.
 */
#include "data/AcqSkill.h"

cAcqSkill::cAcqSkill()
{
    Init();  // resets the embedded slot as well
    // Set after Init, because Init also resets the embedded slot and would clear these switches.
    m_Slot.m_bAnyCategory = 1;
    m_Slot.m_bShowAllSymbols = 1;
}

int cAcqSkill::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cAcqSkill> f(op, this, other, file, version);
    f(&cAcqSkill::m_nList)(&cAcqSkill::m_nSkill)(&cAcqSkill::m_nUsesLeft)(&cAcqSkill::m_bEquipped);
    f(&cAcqSkill::m_Slot);
    return f.Result();
}

int cLearnSkill::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cLearnSkill> f(op, this, other, file, version);
    f(&cLearnSkill::m_nList)(&cLearnSkill::m_nSkill)(&cLearnSkill::m_nLevel);
    return f.Result();
}
