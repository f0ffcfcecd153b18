/*
 * Serializes a slot's accepted categories and display settings, and a class's own slot list, each
 * in stream order. A default cSlot has m_bAnyCategory and m_bShowAllSymbols set, and a default
 * cOrgSlotList holds one such slot.
 */
#include "data/Slot.h"

int cAcqCond::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cAcqCond> f(op, this, other, file, version);
    f(&cAcqCond::m_nCategory);
    return f.Result();
}

void cSlot::SetDefault()
{
    Init();
    m_bAnyCategory = 1;
    m_bShowAllSymbols = 1;
}

int cSlot::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    // The accepted-category vector comes last although it is the second field.
    cFields<cSlot> f(op, this, other, file, version);
    f(&cSlot::m_bAnyCategory)(&cSlot::m_bShowAllSymbols)(&cSlot::m_nEmptySymbol)(&cSlot::m_vCond);
    return f.Result();
}

void cOrgSlotList::SetDefault()
{
    Init();
    m_vSlot.resize(1);
}

int cOrgSlotList::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cOrgSlotList> f(op, this, other, file, version);
    f(&cOrgSlotList::m_bOwnSlots)(&cOrgSlotList::m_vSlot);
    return f.Result();
}
