#include "game/shell/GameOption.h"

#include "game/shell/GameSound.h"

cOption g_Option;

void cOption::SetDefault()
{
    Init();
    m_bBgm = 1;
    m_nSeStep = 7;
}

int cOption::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cOption> f(op, this, other, file, version);
    f(&cOption::m_bBgm)(&cOption::m_nSeStep);
    return f.Result();
}

int cOption::GetVolumeDb() const
{
    return SeVolumeDb(m_nSeStep);
}
