#include "data/CompatiType.h"

#include "data/Database.h"

int cCompatiType::s_nDeferCleanup = 0;

int cCompatiType::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cCompatiType> f(op, this, other, file, version);
    f(&cCompatiType::m_strName)(&cCompatiType::m_vInfl);
    return f.Result();
}

void cCompatiType::CleanInfl(size_t typeCount)
{
    for (size_t i = 0; i < m_vInfl.size();) {
        if (static_cast<uint32_t>(m_vInfl[i].m_nType) >= typeCount) {
            m_vInfl.erase(m_vInfl.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// The measure is always the project's table, whichever type is read or
// written: types only refer to types of that one table.
void cCompatiType::Read(HANDLE file)
{
    cSerial::Read(file);
    if (s_nDeferCleanup == 0) CleanInfl(g_Database.m_vCompatiType.size());
}

int cCompatiType::Write(HANDLE file)
{
    CleanInfl(g_Database.m_vCompatiType.size());
    return cSerial::Write(file);
}
