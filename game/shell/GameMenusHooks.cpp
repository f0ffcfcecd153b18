// The shell's calls into the party record and the save slots.
#include "game/shell/GameMenusHooks.h"

#include "data/Friend.h"
#include "game/battle/Unit.h"
#include "game/battle/Party.h"
#include "game/menus/SaveSlots.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/PartyView.h"

namespace {

// Reads g_Party on every call, so drawing sees changed or freshly loaded party values without
// installing the view again.
class cRunningPartyView : public PARTY_VIEW {
public:
    WINDOW_TONE GetWindowTone() const override
    {
        return WindowToneFromParty(g_Party.m_nWindowColor, g_Party.m_nWindowBright, g_Party.m_nWindowAlpha);
    }
    int32_t GetCommonValue(int number) const override
    {
        // Numbers outside the list read as 0; GetTerm below likewise gives an empty text for an
        // index outside its list.
        return number >= 0 && number < g_Party.m_vGVal.Count() ? g_Party.m_vGVal[number] : 0;
    }
    std::string GetTerm(int index) const override
    {
        return index >= 0 && index < g_Party.m_vTerm.Count() ? g_Party.m_vTerm[index] : std::string();
    }
    int GetFirstDisplaySwitch() const override { return g_Party.m_bDisplay1; }
};

// One instance for the program's life; InstallPartyView hands out its address.
const cRunningPartyView g_RunningPartyView;

}  // namespace

void InstallPartyView()
{
    SetPartyView(&g_RunningPartyView);
}

int PartySituationMusic(int slot)
{
    if (slot < 0 || slot >= g_Party.m_vSceneBgm.Count()) return 0;
    return g_Party.m_vSceneBgm[slot];
}

void TestKeyAddMoney(int amount)
{
    g_Party.AddMoney(amount);
}

void TestKeyAddScoutPower(int amount)
{
    g_Party.AddBonusGVal(amount);
}

void TestKeyGainAllSkills()
{
    g_Party.GainAllSkills();
    // After the party-wide grant, each roster member that UnitUsed accepts learns every skill;
    // other rows are left alone.
    for (cFriend &member : g_vecRoster)
        if (UnitUsed(member)) member.LearnAllSkills();
}

void PrepareSaveSlotSummaries()
{
    // Replaces any earlier summaries with kSaveSlotCount default records.
    g_vecSaveFileInfo.assign(kSaveSlotCount, cSaveFileInfo());
}
