/*
 * Serializes the element records of the system settings: each Serialize hands the operation, the
 * other record, the file and the version to a cFields walker, names the members in their stored
 * order and returns the walker's result.
 */
#include "data/SystemRecords.h"

int cCmd::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cCmd> f(op, this, other, file, version);
    // The chain's order is the order in the file, so reordering members here breaks existing
    // files.
    f(&cCmd::m_strName)(&cCmd::m_bEnable);
    return f.Result();
}

int cElem::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cElem> f(op, this, other, file, version);
    f(&cElem::m_nNo)(&cElem::m_strName);
    return f.Result();
}

int cParamInfo::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cParamInfo> f(op, this, other, file, version);
    f(&cParamInfo::m_strName)(&cParamInfo::m_bShow)(&cParamInfo::m_nDigits);
    // The upper limit is read or written only for versions from kVerParamMax on, after the three
    // older members.
    f.From(kVerParamMax, &cParamInfo::m_nMax);
    return f.Result();
}

int cIni::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cIni> f(op, this, other, file, version);
    f(&cIni::m_nKind)(&cIni::m_strKey)(&cIni::m_nValue)(&cIni::m_strText);
    return f.Result();
}

int cEdBack_Unused::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEdBack_Unused> f(op, this, other, file, version);
    f(&cEdBack_Unused::m_nValue)(&cEdBack_Unused::m_dValue1)(&cEdBack_Unused::m_dValue2);
    return f.Result();
}
