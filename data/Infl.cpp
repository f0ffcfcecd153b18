/*
 * Stores an influence entry as type, target, operator, then value.
 */
#include "data/Infl.h"

int cInfl::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cInfl> f(op, this, other, file, version);
    f(&cInfl::m_nType)(&cInfl::m_nTarget)(&cInfl::m_nOperator)(&cInfl::m_nValue);
    return f.Result();
}
