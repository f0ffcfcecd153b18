/*
 * Draws the party panel and the party-values line. DrawPartyPanel frames a window with the system
 * skin and, only in auto battle mode, lets button 6 of the player's record flip the skill-icon
 * switch. It then queues every used roster slot's map chip and flushes the queue once.
 * PartyValuesText builds the line that FormatPartyValues boxes.
 */
#include "game/shell/PartyPanel.h"

#include "data/Database.h"
#include "data/PartyVal.h"
#include "data/Project.h"
#include "data/System.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/shell/Blit.h"
#include "game/shell/Effects.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/Tone.h"

namespace {

constexpr uint32_t kPanelColour = 0xFFFAFAFAu;
constexpr int kPanelSize = 256;
constexpr int kCell = 32;
constexpr int kPanelColumns = 8;
constexpr uint16_t kButton6 = 0x20;
constexpr int kValuesFont = 2;

}  // namespace

void DrawPartyPanel(SURFACE_DATA *dest, int x, int y, int mode)
{
    if (!dest) return;
    DDDrawBox(dest, x, y, kPanelSize, kPanelSize, &g_SystemSurface[kWindowSkinImage], 1, kPanelColour);
    if (g_System.m_nBattleMode == kBattleModeAuto) {
        // Bit 5 is button 6, since bit n is button n + 1; the Count check keeps an empty record
        // list from being indexed.
        if (g_vecInput.Count() > 0 && (g_vecInput[0].m_wButton & kButton6)) {
            PlaySystemSE(5);
            g_Party.m_bDisplay2 = !g_Party.m_bDisplay2;
        }
    } else {
        g_Party.m_bDisplay2 = 0;
    }
    DDBeginQueue(1);
    for (int i = 0; i < g_vecRoster.Count() && i < kRosterSize; ++i) {
        const cFriend &member = g_vecRoster[i];
        if (!UnitUsed(member)) continue;
        // Slot i goes to column i % 8 and row i / 8, so slot 10 is drawn at (x + 64, y + 32).
        member.DrawMapChip(dest, x + kCell * (i % kPanelColumns), y + kCell * (i / kPanelColumns), mode);
    }
    DDFlushQueue();
}

std::string PartyValuesText()
{
    std::string text;
    for (int n = 0; n < g_Database.m_vPtVal.Count(); ++n) {
        const cPtVal &var = g_Database.m_vPtVal[n];
        if (!var.m_bShowStatus) continue;
        if (!text.empty()) text += "  ";
        text += FormatFontText("%s %d%s", var.m_strName.c_str(), g_Party.GetPartyVal(n), var.m_strUnit.c_str());
    }
    return text;
}

void FormatPartyValues(SURFACE_DATA *dest, int x, int y)
{
    if (!dest) return;
    const std::string text = PartyValuesText();
    g_Font[kValuesFont].DrawTextBoxAuto(dest, x, y, text.c_str());
}
