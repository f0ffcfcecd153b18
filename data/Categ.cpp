#include "data/Categ.h"

int cCateg::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cCateg> f(op, this, other, file, version);
    f(&cCateg::m_nSymbol)(&cCateg::m_strName);
    f.From(kVerCategRate, &cCateg::m_dRate);
    return f.Result();
}

void cCateg::Read(HANDLE file)
{
    cSerial::Read(file);
    // The rate only drives the sense distribution from 122 on; what older
    // editors left in it is not a share the author chose.
    if (g_nFileVersion < kVerCategRateUsed) m_dRate = 1.0;
}
