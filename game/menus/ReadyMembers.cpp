// The preparation phases that change who is in the party: the leader
// (phase 5), the recruit shop and the revival (phases 6 and 7, one machine
// with two settings) and the release (phase 8).
#include "data/CharaTables.h"
#include "data/Friend.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "game/battle/Party.h"
#include "game/battle/SkillLists.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitDatabase.h"
#include "game/menus/ReadyDraw.h"
#include "game/menus/ReadyScene.h"
#include "game/battle/SkillWindows.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"

using namespace readydraw;

namespace {

// kDecide and kCancel are bits of m_wButton. kCell is the 32-pixel side of a roster grid cell.
constexpr uint16_t kDecide = 1, kCancel = 2;
constexpr int kFont = 2;
constexpr int kCell = 32;
constexpr int kCmdCentreX = 320, kCmdY = 320;  // command windows of these phases
constexpr int kRowH = 16;
// Recruit shop and revival: two status windows 200 pixels apart.
constexpr int kHireTop = 128, kHireStep = 200, kHireRows = 2;
constexpr int kHireStatusX = 24, kHireStatusY = 64, kHirePriceY = 229;
constexpr int kReleasePriceX = 264, kReleasePriceDy = 165;
constexpr int kRosterLimit = 63;  // more used records than this refuse a new one

const INPUT_STATE &Player() { return g_vecInput.At(0); }

// Returns null for a cell past the roster, and callers refuse that cell like an unused record.
cFriend *RosterAt(int cell)
{
    return cell >= 0 && cell < g_vecRoster.Count() ? &g_vecRoster[cell] : nullptr;
}

// "%d%s" with the price and the unit of the party variable in a box.
void DrawPrice(int x, int y, int price, int var)
{
    if (SURFACE_DATA *back = Back()) {
        // The price is followed by the unit of the party variable it is paid in.
        const std::string text = FormatFontText("%d%s", price, g_Party.GetPartyValUnit(var));
        g_Font[kFont].DrawTextBox(back, x, y, 0, 0, text.c_str(), 0);
    }
}

// The command window of a list centred on x 320 at y 320, and its cursor.
int CmdLeft(const VECTOR_CLASS<cCmd> &cmds) { return cCmd::GetCenterLeft(kCmdCentreX, cmds); }

// Moves over one column of the enabled commands, 16 pixels apart from the window's left edge at y
// 320, and plays the cursor sound.
void MoveCmdCursor(const VECTOR_CLASS<cCmd> &cmds)
{
    g_Cursor.MoveGrid(Player().m_wDirection, CmdLeft(cmds), kCmdY, 0, kRowH, 1, cCmd::GetCmdCount(cmds));
    PlayCursorSE(Player().m_wDirection, 2, 0);
}

void DrawCmds(const VECTOR_CLASS<cCmd> &cmds)
{
    if (SURFACE_DATA *back = Back()) cCmd::DrawCmdWindow(back, CmdLeft(cmds), kCmdY, cmds, 1);
    Arrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
}

}  // namespace

// Row 0 serves the recruit shop and row 1 the revival. Each row gives, by member pointer, the pool
// list, the price method, the system index of the paying variable, the command list, the action
// and its sound. PhaseHire therefore runs both with the same code.
const HIRE_SETTING cReadyScene::kHireSettings[2] = {
    {&cParty::m_vRecruit, &cChara::GetScoutPrice, &cSystem::m_nHireVar, &cSystem::m_vecScoutCmd,
     &cParty::HireRecruit, kSeHire},
    {&cParty::m_vFallen, &cChara::GetRevivePrice, &cSystem::m_nReviveVar, &cSystem::m_vecReviveCmd,
     &cParty::ReviveFallen, kSeRevive},
};

int cReadyScene::RosterCell() const
{
    // The roster panel is 8 cells wide, so row 2, column 3 is cell 19.
    return g_Cursor.m_lpCurrent->nColumn + 8 * g_Cursor.m_lpCurrent->nRow;
}

void cReadyScene::MoveRosterCursor()
{
    // An 8 x 8 grid of 32-pixel cells from the panel origin, so the cells run from 0 to 63.
    g_Cursor.MoveGrid(Player().m_wDirection, kPanelX, kPanelY, kCell, kCell, 8, 8);
    PlayCursorSE(Player().m_wDirection, 3, 0);
}

// --- leader ------------------------------------------------------------------

void cReadyScene::PhaseLeader()
{
    if (m_nSubState == 0) {
        g_Cursor.m_lpCurrent->Clear();
        m_nSubState = 1;
    }
    MoveRosterCursor();
    const uint16_t buttons = Player().m_wButton;
    if (buttons & kDecide) {
        // The decide sound plays first. An empty cell then adds the error sound and stays in the
        // phase.
        PlaySystemSE(kSeDecide);
        const int cell = RosterCell();
        const cFriend *member = RosterAt(cell);
        if (!member || !UnitUsed(*member)) {
            PlaySystemSE(kSeError);
            return;
        }
        // Only a used record can become leader, after which the phase returns to the menu.
        g_Party.SetLeader(cell);
        ReturnToMenu();
        return;
    }
    if (buttons & kCancel) {
        PlaySystemSE(kSeCancel);
        ReturnToMenu();
        return;
    }
    DrawBase(1, 1);
    UnitStatus(RosterAt(RosterCell()), readylayout::kStatusWindow.x, readylayout::kStatusWindow.y);
    // The mark keeps showing the menu row the phase was chosen from.
    if (const CURSOR_MEMORY *menu = g_Cursor.m_lpPrevious) Mark(menu->nX, menu->nY);
    CellFrame(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY, 0);
}

// --- recruit shop and revival ---------------------------------------------------

void cReadyScene::PhaseHire()
{
    // Any phase other than kPhaseRevive uses the recruit setting.
    const HIRE_SETTING &set = kHireSettings[m_nPhase == kPhaseRevive ? 1 : 0];
    VECTOR_CLASS<cFriend> &list = g_Party.*set.lpList;
    const VECTOR_CLASS<cCmd> &cmds = g_System.*set.lpCmd;
    const int var = g_System.*set.lpVar;
    const uint16_t buttons = Player().m_wButton;

    if (m_nSubState == 0) {
        g_Cursor.m_lpCurrent->Clear();
        m_nScrollTop = 0;
        // Usable skill lists are counted once, when the phase starts.
        m_nUsableLists = CountUsableSkillLists(kMenuPrepAll);
        m_nSubState = 1;
    }
    // The browsing view: the two records from the scroll top with their
    // prices; it stays under the command window.
    auto drawRows = [&](bool frame) {
        // The browsing view also stays drawn under the command window in sub-state 2.
        DrawBase(0, 1);
        for (int r = 0; r < kHireRows; ++r) {
            const int i = m_nScrollTop + r;
            if (i >= list.Count()) break;
            const cFriend &c = list[i];
            // Record r of the view stands at y 64 + 200 * r, with its price 165 pixels lower.
            // Unused records show their status window but no price.
            UnitStatus(&c, kHireStatusX, kHireStatusY + kHireStep * r);
            if (UnitUsed(c)) DrawPrice(10000, kHirePriceY + kHireStep * r, (c.*set.lpPrice)(), var);
        }
        // With the cursor on a row past the list, as with an empty list, no frame is drawn.
        if (frame && g_Cursor.m_lpCurrent->nRow < list.Count())
            CellFrame(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY, 0);
    };

    switch (m_nSubState) {
    case 1: {
        // Rows are 200 pixels apart from y 128, two per view, scrolling through the whole list.
        g_Cursor.MoveList(Player().m_wDirection, 1, m_nScrollTop, kHireTop, kHireStep, 0, kHireRows, list.Count(), 1,
                          nullptr);
        PlayCursorSE(Player().m_wDirection, 3, 0);
        if (buttons & kDecide) {
            const int row = g_Cursor.m_lpCurrent->nRow;
            // A row past the list is refused with the error sound.
            if (row >= list.Count()) {
                PlaySystemSE(kSeError);
                return;
            }
            PlaySystemSE(kSeDecide);
            // m_lpChara points into the pool list while the command window is open.
            m_lpChara = &list[row];
            g_Cursor.PushAt(0, cCmd::GetCursorPos(2, cmds));
            m_nSubState = 2;
            return;
        }
        if (buttons & kCancel) {
            PlaySystemSE(kSeCancel);
            ReturnToMenu();
            return;
        }
        drawRows(true);
        return;
    }
    case 2: {
        MoveCmdCursor(cmds);
        if (buttons & kDecide) {
            cFriend *chara = static_cast<cFriend *>(m_lpChara);
            switch (cCmd::GetCmdNum(g_Cursor.m_lpCurrent->nRow, cmds)) {
            case 0:
                // Command 0 opens the skill view only when the unit has a starting skill list
                // usable in the preparation menu.
                if (!GetStartSkillList(m_nSkillList, kMenuPrepAll, chara)) {
                    PlaySystemSE(kSeError);
                    return;
                }
                m_bReserveView = 0;
                PlaySystemSE(kSeDecide);
                m_nScrollTop2 = 0;
                g_Cursor.Push(0);
                m_nSubState = 3;
                return;
            case 1: {
                const int price = (chara->*set.lpPrice)();
                // Refused when the paying variable holds less than the price, or when the roster
                // already has more than 63 valid records.
                if (g_Party.GetPartyVal(var) < price || CountValidCharas(g_vecRoster) > kRosterLimit) {
                    PlaySystemSE(kSeError);
                    return;
                }
                // A failed action returns silently and charges nothing. The price, read before the
                // action, is subtracted only after success.
                if (!(g_Party.*set.lpAction)(chara)) return;
                m_lpChara = nullptr;  // the pool record moved or was made anew
                g_Party.AddGVal(var, -price);
                BackTo(set.nSound, 1);
                return;
            }
            default:
                // Any other command just closes the command window.
                BackTo(kSeDecide, 1);
                return;
            }
        }
        if (buttons & kCancel) {
            BackTo(kSeCancel, 1);
            return;
        }
        drawRows(false);
        DrawCmds(cmds);
        return;
    }
    case 3: {
        const uint16_t done = UnitSkillView(m_lpChara, kMenuPrepAll, readylayout::kSkillList.x,
                                            readylayout::kSkillList.y, 1);
        // Decide in the view only plays the sound. Cancel calls BackTo with 2, since two cursor
        // levels were pushed after the list: the command window's and the view's.
        if (done & kDecide) {
            PlaySystemSE(kSeDecide);
        } else if (done & kCancel) {
            BackTo(kSeCancel, 2);
        }
        return;
    }
    default:
        m_nSubState = 0;
        return;
    }
}

// --- release ----------------------------------------------------------------------

void cReadyScene::PhaseRelease()
{
    const VECTOR_CLASS<cCmd> &cmds = g_System.m_vecReleaseCmd;
    const uint16_t buttons = Player().m_wButton;
    if (m_nSubState == 0) {
        g_Cursor.m_lpCurrent->Clear();
        m_nScrollTop = 0;
        m_nSubState = 1;
    }
    if (m_nSubState == 1) {
        MoveRosterCursor();
        if (buttons & kDecide) {
            cFriend *member = RosterAt(RosterCell());
            // Only a used record can be released; any other cell is refused with the error sound.
            if (!member || !UnitUsed(*member)) {
                PlaySystemSE(kSeError);
                return;
            }
            PlaySystemSE(kSeDecide);
            m_lpChara = member;
            // A command-window cursor level is pushed, placed by cCmd::GetCursorPos(1, cmds).
            g_Cursor.PushAt(0, cCmd::GetCursorPos(1, cmds));
            m_nSubState = 2;
            return;
        }
        if (buttons & kCancel) {
            PlaySystemSE(kSeCancel);
            ReturnToMenu();
            return;
        }
        DrawBase(1, 1);
        UnitStatus(RosterAt(RosterCell()), readylayout::kStatusWindow.x, readylayout::kStatusWindow.y);
        CellFrame(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY, 0);
        return;
    }
    // Any sub-state other than 1 is the confirmation for the chosen unit.
    cFriend *chara = static_cast<cFriend *>(m_lpChara);
    MoveCmdCursor(cmds);
    if (buttons & kDecide) {
        if (cCmd::GetCmdNum(g_Cursor.m_lpCurrent->nRow, cmds) == 0) {
            // Records flagged m_bCannotRelease are refused.
            if (chara->m_bCannotRelease) {
                PlaySystemSE(kSeError);
                return;
            }
            PlaySystemSE(kSeRelease);
            // The release price is paid and the skills are returned before SetDefault, while the
            // record still holds them.
            g_Party.AddGVal(g_System.m_nReleaseVar, chara->GetReleasePrice());
            chara->ReturnSkillsAll();
            // The slot becomes free: a default record without a class, and
            // never the leader any more.
            chara->SetDefault();
            chara->m_nClass = 0;
            UnitLeader(*chara) = 0;
            m_lpChara = nullptr;
        } else {
            PlaySystemSE(kSeDecide);
        }
        // Either way the command level is popped and the roster cursor resumes.
        g_Cursor.Pop(1);
        m_nSubState = 1;
        return;
    }
    if (buttons & kCancel) {
        BackTo(kSeCancel, 1);
        return;
    }
    DrawBase(0, 1);
    const READY_POINT st = readylayout::kStatusWindow;
    UnitStatus(chara, st.x, st.y);
    // The price is shown only for a used record.
    if (UnitUsed(*chara)) DrawPrice(kReleasePriceX, st.y + kReleasePriceDy, chara->GetReleasePrice(), g_System.m_nReleaseVar);
    DrawCmds(cmds);
}
