#include "data/PartyVal.h"

int cPtVal::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cPtVal> f(op, this, other, file, version);
    f(&cPtVal::m_strName)(&cPtVal::m_strUnit)(&cPtVal::m_nVar)(&cPtVal::m_nMin)(&cPtVal::m_nMax);
    f(&cPtVal::m_bShowStatus);
    f.From(kVerPtValShowSave, &cPtVal::m_bShowSave);
    f(&cPtVal::m_lpValue);  // every version, although it follows a gated field
    return f.Result();
}
