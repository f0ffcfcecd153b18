/*
 * Keeps the player's music switch and effect step in g_Option, read and written through the two
 * fields Serialize lists.
 */
#include "game/shell/GameOption.h"

#include <algorithm>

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

void cOption::Read(HANDLE file)
{
    cSerial::Read(file);
    m_bBgm = std::clamp(m_bBgm, 0, 1);
    // A file step of 12 becomes 10, and -1 becomes 0.
    m_nSeStep = std::clamp(m_nSeStep, 0, kSeStepMax);
}

int cOption::GetVolumeDb() const
{
    return SeVolumeDb(m_nSeStep);
}
