// The menus of the allies' turn: the turn menu (phase 17) with search (18),
// the rules (19), the stock view (20) and the turn end (21, MapTurn.cpp),
// and the system menu (22) with retry (23), clear (24), turn skip (25), the
// common variables (26) and quit (27). Outside a test play the system menu
// offers only its commands at positions 0 and 4.
#include <windows.h>

#include <algorithm>

#include "data/ParamMath.h"
#include "data/Skill.h"
#include "game/battle/SkillLists.h"
#include "game/battle/SkillWindows.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitWindows.h"
#include "game/map/MapScene.h"
#include "game/shell/Blit.h"
#include "game/shell/Engine.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameScene.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"
#include "game/shell/PartyPanel.h"
#include "game/shell/SystemImages.h"

namespace {

// Button bits of the input record: bit 0 is button 1, bit 1 is button 2 and bit 2 is button 3.
constexpr uint16_t kButton1 = 1, kButton2 = 2, kButton3 = 4;
constexpr int kWindowFont = 2;
constexpr int kMenuX = 264, kMenuY = 192;
constexpr int kValuesX = 16, kValuesY = 460;
// A menu command numbered n leads to phase first + n, so turn menu command 0 (search) is phase 18
// and system menu command 4 (quit) is phase 27; the phase table must keep both runs in this order.
constexpr int kFirstTurnMenuPhase = 18, kFirstSystemMenuPhase = 23;
constexpr int kTurnMenuRules = 1;
// System menu commands kept outside a test play.
constexpr int kSystemRetry = 0, kSystemQuit = 4;
// The upper bound of a turn skip; at a turn above 998 the skip phase leaves at once.
constexpr int kLastTurn = 999;
// While a common variable is edited, its value is kept between -999999 and 999999.
constexpr int kVarLimit = 999999;
// At most 20 stock entries show at a time; the next list is drawn at x 296, beside them.
constexpr int kStockX = 16, kStockY = 48, kNextStockX = 296, kStockRows = 20;
constexpr int kStockHelpY = 24;  // the help line of the entry under the cursor
constexpr int kVarsX = 144, kVarsY = 48, kVarRows = 20, kVarValueX = 400;

// Only the first input record drives these menus.
const INPUT_STATE &Input() { return g_vecInput.At(0); }
// Null while there is no device; the drawing steps then stop, after the input of the frame has
// already been handled.
SURFACE_DATA *Back() { return g_DD.lpDevice ? &g_DD.sdBackBuffer : nullptr; }

// One change of a number a frame: up, down, left, right in this order.
int NumberStep(uint16_t direction)
{
    // When several directions are held, the first test wins: up with right gives +1, and left with
    // down gives -1.
    if (direction & kInputUp) return 1;
    if (direction & kInputDown) return -1;
    if (direction & kInputLeft) return -10;
    if (direction & kInputRight) return 10;
    return 0;
}

}  // namespace

// One frame of a command menu: the cursor moves over the list's command rows, and button 1 turns
// the command number of the cursor row (from GetCmdNum) into the next phase. Button 2 goes back to
// the allies' turn, even when the list has no rows. Drawing follows only when neither button ended
// the frame.
void cMapScene::RunMenuFrame(const VECTOR_CLASS<cCmd> &list, int firstPhase, int turnMenu)
{
    const INPUT_STATE &input = Input();
    const int rows = cCmd::GetCmdCount(list);
    if (rows > 0) {
        // One column of rows at x 264, starting at y 192, 16 pixels per row.
        g_MapCursor.MoveGrid(input.m_wDirection, kMenuX, kMenuY, 0, 16, 1, rows);
        PlayCursorSE(input.m_wDirection, 2, 0);
        if (input.m_wButton & kButton1) {
            PlaySystemSE(1);
            const int n = cCmd::GetCmdNum(g_MapCursor.m_lpCurrent->nRow, list);
            // Only the rules command saves the current phase and step into m_nBackPhase and
            // m_nBackStep; phase 19 runs the same PhaseRules as phase 6.
            if (turnMenu && n == kTurnMenuRules) {
                m_nBackPhase = m_nPhase;
                m_nBackStep = m_nStep;
            }
            m_nPhase = firstPhase + n;
            m_nStep = 0;
            // A new cursor level for the sub-phase; the Pop(1) in PopToPhase brings this menu's
            // row back when the sub-phase returns.
            g_MapCursor.Push(0);
            return;
        }
    }
    if (input.m_wButton & kButton2) {
        PopToPhase(2, kMapPhaseFriendTurn);
        return;
    }
    DrawMap();
    if (rows > 0) {
        if (turnMenu) DrawTurnMenu();
        else DrawSystemMenu();
        DrawMenuPointer();
    }
    // The line of party values shows only under the turn menu.
    if (turnMenu)
        if (SURFACE_DATA *back = Back()) FormatPartyValues(back, kValuesX, kValuesY);
}

void cMapScene::PhaseTurnMenu()
{
    // The turn menu has no setup, so step 0 only moves to step 1.
    if (m_nStep == 0) m_nStep = 1;
    RunMenuFrame(g_System.m_vecMapSystemCmd, kFirstTurnMenuPhase, 1);
}

void cMapScene::PhaseSearch()
{
    g_MapCursor.KeepTop();
    cChara *found = nullptr;
    // The first ally in list order that is alive, on the map and has not acted gets the cursor;
    // with none, the cursor goes to the centre of the current view.
    for (cChara *u : m_lstFriend)
        if (IsAlive(u) && UnitOnMap(*u) && !UnitActed(*u)) {
            found = u;
            break;
        }
    if (found) SetCursorCell(UnitX(*found), UnitY(*found));
    else CenterCursorOnView();
    // The search takes a single frame and returns straight to the allies' turn, without a sound.
    m_nPhase = kMapPhaseFriendTurn;
    m_nStep = 0;
}

void cMapScene::PhaseTurnRules() { PhaseRules(); }

void cMapScene::PhaseTurnStock()
{
    const INPUT_STATE &input = Input();
    // Step 0 runs once on entry: the row cursor and the scroll are reset, no entry is selected
    // (-1), and the list index and the count of usable lists are filled in.
    if (m_nStep == 0) {
        g_MapCursor.m_lpCurrent->Clear();
        m_nListTop = 0;
        FindFirstHasSkillList(m_nSkillList, kMenuMapStock, g_Party.m_vStock);
        m_nSkillListCount = CountUsableSkillLists(kMenuMapStock);
        m_nSkillSel = -1;
        m_nStep = 1;
    }
    // Set on every frame, so that the next Frame reports button 3 once per press (mask 0xF7) while
    // this list is open; Frame clears it again each frame.
    m_bLatchButton3 = 1;
    const CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
    TurnSkillListKey(input, kMenuMapStock);
    if (input.m_wButton & kButton2) {
        PopToPhase(2, kMapPhaseTurnMenu);
        return;
    }
    // A list index outside the stock shows as an empty list: total 0, no entries and no help line.
    const bool listOk = m_nSkillList >= 0 && m_nSkillList < g_Party.m_vStock.Count();
    const int total = listOk ? g_Party.m_vStock[size_t(m_nSkillList)].Count() : 0;
    // E.g. 27 entries give 20 visible rows and a scrolling list; 5 entries give 5 rows.
    const int rows = std::min(total, kStockRows);
    MoveListPointer(input, kStockX, kStockY, rows, total);
    DrawMap();
    SURFACE_DATA *back = Back();
    if (!back) return;
    FormatPartyValues(back, kValuesX, kValuesY);
    if (listOk) {
        const VECTOR_CLASS<cHasSkill> &entries = g_Party.m_vStock[size_t(m_nSkillList)];
        DrawHasSkillList_Plain(back, kStockX, kStockY, entries, m_nSkillList, m_nListTop, rows, 1, 0, nullptr, nullptr);
        DrawNextHasSkillList_Plain(back, kNextStockX, kStockY, g_Party.m_vStock, m_nSkillList, kMenuMapStock,
                                   kStockRows);
        // The help line appears only when the cursor row indexes an entry and that entry has a
        // skill.
        if (c->nRow >= 0 && c->nRow < entries.Count())
            if (const cSkill *skill = entries[size_t(c->nRow)].Skill()) skill->DrawHelp(back, kStockX, kStockHelpY);
    }
    // The note sits one row plus 8 pixels below the last row: with 20 rows, at y 48 + 16 * 21 + 8
    // = 392.
    g_Font[kWindowFont].DrawTextBoxAuto(back, kStockX, kStockY + 16 * (rows + 1) + 8, SystemTerm(8));
    DrawMenuPointer();
}

void cMapScene::PhaseSystemMenu()
{
    if (m_nStep == 0) {
        // The test command list is copied each time the menu opens, so disabling entries never
        // changes the list in g_System.
        m_vSystemCmd = g_System.m_vecTestCmd;
        if (!g_bTestPlay)
            for (int i = 0; i < m_vSystemCmd.Count(); ++i)
                if (i != kSystemRetry && i != kSystemQuit) m_vSystemCmd[size_t(i)].m_bEnable = 0;
        m_nStep = 1;
    }
    RunMenuFrame(m_vSystemCmd, kFirstSystemMenuPhase, 0);
}

// The yes/no step shared by retry, clear and quit; the cursor starts on row 1. It returns 0 only
// when choice 0 is taken. While the choice is still running (negative), and after any other
// choice, it returns -1; any other choice goes back to phase back, with no sound. Callers
// therefore act only on 0.
int cMapScene::RunConfirm(int question, int cancel, int back)
{
    if (m_nStep == 0) {
        g_MapCursor.m_lpCurrent->Clear();
        g_MapCursor.m_lpCurrent->nRow = 1;
        m_nStep = 1;
    }
    const int chosen = RunChoice(question, cancel);
    if (chosen < 0) return -1;
    if (chosen == 0) return 0;
    PopToPhase(-1, back);
    return -1;
}

void cMapScene::PhaseRetry()
{
    // Once confirmed, a map scene comes next, which the constructor treats as a retry, and the
    // scene fades out.
    if (RunConfirm(43, 44) != 0) return;
    g_MapCursor.KeepTop();
    g_Game.m_nNextType = kSceneMap;
    m_nPhase = kMapPhaseFadeOut;
    m_nStep = 0;
}

void cMapScene::PhaseClear()
{
    // Once confirmed, the stage clear phase runs at once, without a fade.
    if (RunConfirm(45, 46) != 0) return;
    g_MapCursor.KeepTop();
    m_nPhase = kMapPhaseStageClear;
    m_nStep = 0;
}

void cMapScene::PhaseQuit()
{
    // Once confirmed, the title comes next, after the fade.
    if (RunConfirm(48, 49) != 0) return;
    g_Game.m_nNextType = kSceneTitle;
    m_nPhase = kMapPhaseFadeOut;
    m_nStep = 0;
}

void cMapScene::PhaseTurnSkip()
{
    const INPUT_STATE &input = Input();
    if (m_nStep == 0) {
        // At turn 999 there is nothing to skip to, so the phase returns to the system menu without
        // a sound.
        if (m_nTurn > kLastTurn - 1) {
            PopToPhase(-1, kMapPhaseSystemMenu);
            return;
        }
        g_MapCursor.m_lpCurrent->Clear();
        // The turn at entry is both the lower limit passed to AddClamp and the value that button 2
        // restores.
        m_nSkipFrom = m_nTurn;
        m_nStep = 1;
    }
    if (const int d = NumberStep(input.m_wDirection)) {
        // E.g. from turn 5, right adds 10 and gives 15; the limits passed are m_nSkipFrom and 999.
        AddClamp(m_nTurn, d, m_nSkipFrom, kLastTurn);
        SetTurnTerm(m_nTurn);
    }
    if (input.m_wButton & kButton1) {
        PopToPhase(1, kMapPhaseSystemMenu);
        return;
    }
    if (input.m_wButton & kButton2) {
        m_nTurn = m_nSkipFrom;
        SetTurnTerm(m_nTurn);
        PopToPhase(2, kMapPhaseSystemMenu);
        return;
    }
    DrawMap();
    if (SURFACE_DATA *back = Back()) {
        g_Font[kWindowFont].PrintfBox(back, 240, kCentred, 0, 0, "%s  %d", SystemTerm(47), m_nTurn);
        // The pointer's x follows the label: 256 plus 16 for each unit of the label's
        // GetStringWidth.
        DrawPointer(256 + 16 * GetStringWidth(SystemTerm(47)), 232);
    }
}

void cMapScene::PhaseCommonVariables()
{
    const INPUT_STATE &input = Input();
    VECTOR_CLASS<int> &values = g_Party.m_vGVal;
    if (m_nStep == 0) {
        m_nListTop = 0;
        // The whole list is saved on entry, for the full undo of button 3.
        g_vCommonVarBackup = values;
        g_MapCursor.m_lpCurrent->Clear();
        m_nStep = 1;
    }
    // Variable 0 is never listed. With 5 values, total is 4 and cursor row 0 edits variable 1.
    // With one value or none, total is 0 and button 1 does nothing.
    const int total = std::max(values.Count() - 1, 0);
    const int rows = std::min(total, kVarRows);
    if (m_nStep == 1) {
        m_bLatchButton3 = 1;
        MoveListPointer(input, kVarsX, kVarsY, rows, total);
        if ((input.m_wButton & kButton1) && total > 0) {
            PlaySystemSE(1);
            // The row plus one, because variable 0 is left out of the list.
            m_nEditVar = g_MapCursor.m_lpCurrent->nRow + 1;
            m_nEditBefore = values.At(m_nEditVar);
            // Step 2 runs on a pushed cursor level; the row's cursor stays as m_lpPrevious, which
            // the drawing below uses.
            g_MapCursor.Push(0);
            m_nStep = 2;
            return;
        }
        // Button 2 keeps the values (within their limits), button 3 puts
        // every one back.
        if (input.m_wButton & (kButton2 | kButton3)) {
            if (input.m_wButton & kButton2) ClampPartyValues();
            else values = g_vCommonVarBackup;
            PopToPhase(2, kMapPhaseSystemMenu);
            return;
        }
    } else {
        int &value = values.At(m_nEditVar);
        // Steps of 1 or 10 a frame, with -999999 and 999999 passed as the limits.
        if (const int d = NumberStep(input.m_wDirection)) AddClamp(value, d, -kVarLimit, kVarLimit);
        if (input.m_wButton & (kButton1 | kButton2)) {
            // Button 2 puts the variable's value back.
            const bool keep = (input.m_wButton & kButton1) != 0;
            if (!keep) value = m_nEditBefore;
            // Returns to step 1 of this same phase, with the row cursor popped back; sound 1 when
            // the value is kept, sound 2 when it is put back.
            PopToPhase(keep ? 1 : 2, m_nPhase, 1);
            return;
        }
    }
    DrawMap();
    SURFACE_DATA *back = Back();
    if (!back) return;
    DrawCommonVariables(back, kVarsX, kVarsY, values, m_nListTop, rows);
    g_Font[kWindowFont].DrawTextBoxAuto(back, kVarsX, 16 * rows + 68, "Ｃキーで全ての値の変更を取り消す");
    if (m_nStep == 1) {
        DrawMenuPointer();
    } else if (const CURSOR_MEMORY *row = g_MapCursor.m_lpPrevious) {
        // While a value is edited, its row gets a mark from the mark sheet at the row's position,
        // and the pointer moves to the value column at x 400.
        DDBlt(back, row->nX, row->nY, 16, 16, &g_SystemSurface[kMarkSheetImage], 80, 0, DDBLT_TRANSPARENT);
        DrawPointer(kVarValueX, row->nY);
    }
}
