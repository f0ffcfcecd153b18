/*
 * Holds the common-variable name table g_vecGValInfo; each entry stores only its name.
 */
#include "data/GValInfo.h"

#include "data/Project.h"

VECTOR_CLASS<cGValInfo> g_vecGValInfo;

int cGValInfo::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cGValInfo> f(op, this, other, file, version);
    f(&cGValInfo::m_strName);
    return f.Result();
}
