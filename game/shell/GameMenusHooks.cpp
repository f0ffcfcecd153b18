// Stand-ins for the party record and the save slots; see GameMenusHooks.h.
#include "game/shell/GameMenusHooks.h"

VECTOR_CLASS<int> g_vecPartyMusicStandIn(5, 0);

int PartySituationMusic(int slot)
{
    if (slot < 0 || slot >= g_vecPartyMusicStandIn.Count()) return 0;
    return g_vecPartyMusicStandIn[slot];
}

void TestKeyAddMoney(int)
{
}

void TestKeyAddScoutPower(int)
{
}

void TestKeyGainAllSkills()
{
}

void PrepareSaveSlotSummaries()
{
}
