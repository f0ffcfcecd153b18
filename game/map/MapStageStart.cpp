// Before the first turn: the stage-start menu (phase 1) and its commands,
// placement (2), position change (3), cancelling a placement (4), the map
// view (5), the rules view (6, also opened from the turn menu), starting
// the stage (7) and turning back (8); and the two-line choices of the map.
#include <windows.h>

#include <algorithm>

#include "data/Report.h"
#include "data/Stage.h"
#include "game/battle/SkillLists.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitWindows.h"
#include "game/map/EventRunner.h"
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

constexpr uint16_t kButton1 = 1, kButton2 = 2;
constexpr int kWindowFont = 2;
constexpr int kStageMenuX = 32, kStageMenuY = 192;
constexpr int kPanelX = 208, kPanelY = 192;
constexpr int kValuesX = 16, kValuesY = 460;
constexpr int kChoiceY = 224;
constexpr int kRulesCursorX = 72, kRulesCursorY = 104;
// Rule rows: a heading, then four conditions, for each list.
constexpr int kRulesListRows = 6;
// Kinds of a condition's target.
enum { kTargetLeader = 1, kTargetEnemyId = 2, kTargetGroup = 3, kTargetCell = 4 };

const INPUT_STATE &Input() { return g_vecInput.At(0); }
SURFACE_DATA *Back() { return g_DD.lpDevice ? &g_DD.sdBackBuffer : nullptr; }

// A null group gives an empty list, so callers can pass GroupAt's result without checking it.
VECTOR_CLASS<MapCell> CellsOf(const cGroupPos *group)
{
    VECTOR_CLASS<MapCell> cells;
    if (group)
        for (const POINT &p : group->m_vecPos) cells.push_back(MapCell{int(p.x), int(p.y)});
    return cells;
}

// Any index outside the stage's groups, negative included, gives null.
const cGroupPos *GroupAt(int n)
{
    return n >= 0 && n < g_Stage.m_vecGroupPos.Count() ? &g_Stage.m_vecGroupPos[size_t(n)] : nullptr;
}

}  // namespace

// Returns -1 while waiting, 0 or 1 for the line that was chosen, and 2 on cancel. The choice is
// drawn only on waiting frames.
int cMapScene::RunChoice(int firstTerm, int secondTerm)
{
    const INPUT_STATE &input = Input();
    const std::string text = FormatFontText("%s\n%s", SystemTerm(firstTerm), SystemTerm(secondTerm));
    // The text is shifted left from x 320 by 8 pixels for each unit of its widest line; a width of
    // 10 gives x 240.
    const int x = 320 - 8 * GetMaxLineWidth(text.c_str());
    g_MapCursor.MoveGrid(input.m_wDirection, x, kChoiceY, 0, 16, 1, 2);
    PlayCursorSE(input.m_wDirection, 2, 0);
    if (input.m_wButton & kButton1) {
        PlaySystemSE(1);
        // Row 0 is the first line and gives 0; any other row gives 1.
        return g_MapCursor.m_lpCurrent->nRow == 0 ? 0 : 1;
    }
    if (input.m_wButton & kButton2) {
        PlaySystemSE(2);
        return 2;
    }
    DrawMap();
    if (SURFACE_DATA *back = Back()) g_Font[kWindowFont].PrintfBox(back, x, kChoiceY, 0, 0, "%s", text.c_str());
    DrawMenuPointer();
    return -1;
}

void cMapScene::PhaseStageMenu()
{
    const INPUT_STATE &input = Input();
    const VECTOR_CLASS<cCmd> &list = g_System.m_vecPrepareCmd;
    const int rows = cCmd::GetCmdCount(list);
    // With no prepare commands, the menu neither takes input nor is drawn; only the map and the
    // party panel appear.
    if (rows > 0) {
        g_MapCursor.MoveGrid(input.m_wDirection, kStageMenuX, kStageMenuY, 0, 16, 1, rows);
        PlayCursorSE(input.m_wDirection, 2, 0);
        if (input.m_wButton & kButton1) {
            PlaySystemSE(1);
            const int n = cCmd::GetCmdNum(g_MapCursor.m_lpCurrent->nRow, list);
            // Command n opens phase kMapPhasePlace + n. Only the rules view records where to
            // return, because it can also be opened from the turn menu, and its cancel goes back
            // through m_nBackPhase and m_nBackStep.
            if (n + kMapPhasePlace == kMapPhaseRules) {
                m_nBackPhase = m_nPhase;
                m_nBackStep = m_nStep;
            }
            m_nPhase = n + kMapPhasePlace;
            m_nStep = 0;
            // Pushing keeps the menu's cursor on the previous level, where PhasePlace draws the
            // menu pointer from m_lpPrevious.
            g_MapCursor.Push(0);
            return;
        }
    }
    DrawMapView(0, 0, nullptr, 0);
    if (SURFACE_DATA *back = Back()) {
        DrawPartyPanel(back, kPanelX, kPanelY, 0);
        FormatPartyValues(back, kValuesX, kValuesY);
    }
    if (rows > 0) {
        DrawStageMenu();
        DrawMenuPointer();
    }
}

// Step 0 clears the cursor, step 1 picks a member on the panel's 8 by 8 grid of 32-pixel slots,
// and step 2 places that member on the map.
void cMapScene::PhasePlace()
{
    const INPUT_STATE &input = Input();
    if (m_nStep == 0) {
        g_MapCursor.m_lpCurrent->Clear();
        m_nStep = 1;
    }
    if (m_nStep == 1) {
        g_MapCursor.MoveGrid(input.m_wDirection, kPanelX, kPanelY, 32, 32, 8, 8);
        PlayCursorSE(input.m_wDirection, 3, 0);
        const CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
        // The unit is read from the cursor every frame, so the status window follows the hovered
        // slot; an empty slot gives null.
        m_lpPlaceUnit = GetPartyMemberAt(c->nColumn, c->nRow);
        if (input.m_wButton & kButton1) {
            // An empty slot or a member whose position is locked only plays the refusal sound.
            if (!m_lpPlaceUnit || UnitPosLocked(*m_lpPlaceUnit)) {
                PlaySystemSE(3);
                return;
            }
            PlaySystemSE(1);
            g_MapCursor.Push(0);
            CenterCursorOnView();
            m_nStep = 2;
            return;
        }
        if (input.m_wButton & kButton2) {
            PopToPhase(2, kMapPhaseStageMenu);
            return;
        }
        DrawMapView(0, 0, nullptr, 0);
        if (SURFACE_DATA *back = Back()) {
            DrawPartyPanel(back, kPanelX, kPanelY, 0);
            FormatPartyValues(back, kValuesX, kValuesY);
            DrawStageMenu();
            if (const CURSOR_MEMORY *menu = g_MapCursor.m_lpPrevious) DrawPointer(menu->nX, menu->nY);
            DrawUnitStatus(m_lpPlaceUnit);
            DrawMapCursor();
        }
        return;
    }
    MoveFreeCursor(input);
    if (input.m_wButton & kButton1) {
        const CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
        // Sound 1 means the placement succeeded and 3 that it failed. Either way the step stays 2,
        // so the same member can be tried on other cells.
        PlaySystemSE(PlaceFriendAt(m_lpPlaceUnit, MapCell{c->nColumn, c->nRow}) ? 1 : 3);
        return;
    }
    if (input.m_wButton & kButton2) {
        PopToPhase(2, m_nPhase, 1);
        return;
    }
    DrawStartGroupView(input);
}

// Step 1 picks the first cell and step 2 the second; both must lie in the start group. An empty
// cell is allowed, but an enemy or a locked unit is not.
void cMapScene::PhaseSwap()
{
    const INPUT_STATE &input = Input();
    CentreCursorOnStepZero();
    MoveFreeCursor(input);
    const CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
    const MapCell here{c->nColumn, c->nRow};
    if (input.m_wButton & kButton1) {
        const cGroupPos *group = GroupAt(m_nStartGroup);
        const cChara *u = m_lpSelUnit;
        if (!group || !ContainsCell(here, group->m_vecPos) || (u && (u->m_bEnemy != 0 || UnitPosLocked(*m_lpSelUnit)))) {
            PlaySystemSE(3);
            return;
        }
        PlaySystemSE(1);
        if (m_nStep == 1) {
            // The first cell stays one level down.
            g_MapCursor.Push(1);
            m_nStep = 2;
            return;
        }
        const CURSOR_MEMORY *first = g_MapCursor.m_lpPrevious;
        const MapCell there{first->nColumn, first->nRow};
        // The unit on the first cell is fetched before b is moved there; afterwards that cell
        // would hold b.
        cChara *a = GetUnitAtPos(there);
        cChara *b = m_lpSelUnit;
        PlaceFriendAt(b, there);
        PlaceFriendAt(a, here);
        g_MapCursor.Pop(2);
        m_nStep = 1;
        return;
    }
    if (input.m_wButton & kButton2) {
        // Cancel in step 2 drops only the first cell; cancel in step 1 leaves for the menu.
        if (m_nStep == 2) PopToPhase(2, m_nPhase, 1);
        else PopToPhase(2, kMapPhaseStageMenu);
        return;
    }
    DrawMapMarked(1, CellsOf(GroupAt(m_nStartGroup)));
    if (m_nStep == 2)
        if (SURFACE_DATA *back = Back()) {
            const CURSOR_MEMORY *first = g_MapCursor.m_lpPrevious;
            // The first cell keeps its mark while the second is chosen; its screen position is the
            // cell minus the view origin, times 32 pixels.
            DDBlt(back, (first->nColumn - m_nViewX) * 32, (first->nRow - m_nViewY) * 32, 32, 32,
                  &g_SystemSurface[kMarkSheetImage], 32, 32, DDBLT_TRANSPARENT);
        }
    DrawMapCursor();
    DrawUnitStatus(m_lpSelUnit);
    DrawTerrainInfo(input);
}

void cMapScene::PhaseRemove()
{
    const INPUT_STATE &input = Input();
    CentreCursorOnStepZero();
    MoveFreeCursor(input);
    if (input.m_wButton & kButton1) {
        cChara *u = m_lpSelUnit;
        // Only a friendly unit can be lifted, and LiftUnit's result picks the sound.
        PlaySystemSE(u && u->m_bEnemy == 0 && LiftUnit(u) ? 1 : 3);
        return;
    }
    if (input.m_wButton & kButton2) {
        PopToPhase(2, kMapPhaseStageMenu);
        return;
    }
    DrawStartGroupView(input);
}

void cMapScene::PhaseMapLook()
{
    const INPUT_STATE &input = Input();
    CentreCursorOnStepZero();
    // Step 2 keeps showing the skill lists until ShowUnitSkillLists reports it is closed, then
    // returns to the free cursor.
    if (m_nStep == 2) {
        if (ShowUnitSkillLists(m_lpSelUnit)) m_nStep = 1;
        return;
    }
    MoveFreeCursor(input);
    if (input.m_wButton & kButton1) {
        if (OpenUnitSkillLists(m_lpSelUnit)) m_nStep = 2;
        return;
    }
    if (input.m_wButton & kButton2) {
        PopToPhase(2, kMapPhaseStageMenu);
        return;
    }
    DrawStartGroupView(input);
}

// At most four conditions of each list get a row; any beyond the fourth have no row. m_bAnyRule
// records whether any row was filled.
void cMapScene::BuildRulesRows()
{
    const VECTOR_CLASS<cEndCond> *lists[3] = {&g_Stage.m_vecWinCond, &g_Stage.m_vecLoseCond, &g_Stage.m_vecOtherCond};
    std::fill(std::begin(m_lpRuleRow), std::end(m_lpRuleRow), nullptr);
    m_bAnyRule = 0;
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4 && i < lists[k]->Count(); ++i) {
            m_lpRuleRow[k * kRulesListRows + 1 + i] = &(*lists[k])[size_t(i)];
            m_bAnyRule = 1;
        }
}

void cMapScene::PhaseRules()
{
    const INPUT_STATE &input = Input();
    if (m_nStep == 0) {
        BuildRulesRows();
        g_MapCursor.m_lpCurrent->Clear();
        m_nStep = 1;
    }
    if (m_nStep == 1) {
        CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
        g_MapCursor.MoveGrid(input.m_wDirection, kRulesCursorX, kRulesCursorY, 0, 16, 1, kRulesRows);
        PlayCursorSE(input.m_wDirection, 2, 0);
        if (m_bAnyRule) {
            // The cursor rests only on conditions.
            const int step = (input.m_wDirection & kInputUp) ? -1 : 1;
            // The loop walks in the pressed direction past headings and empty rows, wrapping
            // around, for at most kRulesRows steps. Moving down from row 4 passes rows 5 and 6 and
            // lands on row 7 when the lose list has a condition.
            for (int i = 0; i < kRulesRows && !m_lpRuleRow[c->nRow]; ++i)
                c->nRow = (c->nRow + step + kRulesRows) % kRulesRows;
            // The y is set again because the row may have changed after MoveGrid.
            c->nY = kRulesCursorY + 16 * c->nRow;
        }
        if ((input.m_wButton & kButton1) && m_bAnyRule) {
            const cEndCond *cond = m_lpRuleRow[c->nRow];
            if (!cond || !cond->HasTarget()) {
                PlaySystemSE(3);
                return;
            }
            PlaySystemSE(1);
            m_lpRuleCond = cond;
            g_MapCursor.Push(0);
            CenterCursorOnView();
            // The cursor jumps to the leader or the enemy only when that unit is alive. When no
            // case moves it, it stays where CenterCursorOnView put it.
            switch (cond->m_nKind) {
            case kTargetLeader:
                if (IsAlive(m_lpLeader) && UnitOnMap(*m_lpLeader)) SetCursorCell(UnitX(*m_lpLeader), UnitY(*m_lpLeader));
                break;
            case kTargetEnemyId: {
                cChara *u = FindUnitByCharaId(m_lstEnemy, cond->m_nCharaId);
                if (IsAlive(u)) SetCursorCell(UnitX(*u), UnitY(*u));
                break;
            }
            case kTargetGroup:
                if (const cGroupPos *g = GroupAt(cond->m_nGroupPos)) SetCursorCell(g->m_nX, g->m_nY);
                break;
            case kTargetCell: SetCursorCell(cond->m_nX, cond->m_nY); break;
            default: break;
            }
            // It goes straight to the free-cursor step 3; step 2 is used only for the skill lists
            // opened from there.
            m_nStep = 3;
            return;
        }
        if (input.m_wButton & kButton2) {
            PopToPhase(2, m_nBackPhase, m_nBackStep);
            return;
        }
        DrawMap();
        DrawRulesWindow();
        if (m_bAnyRule) DrawMenuPointer();
        return;
    }
    // Steps 2 and 3 mark the cells of the condition's position group.
    const int show = m_lpRuleCond ? m_lpRuleCond->m_nShowGroupPosNum : 0;
    const VECTOR_CLASS<MapCell> groupCells = CellsOf(GroupAt(show));
    if (m_nStep == 2) {
        if (ShowUnitSkillLists(m_lpSelUnit, show ? &groupCells : nullptr)) m_nStep = 3;
        return;
    }
    MoveFreeCursor(input);
    if (input.m_wButton & kButton1) {
        // Unlike PhaseMapLook, the lists open only when a unit is selected.
        if (m_lpSelUnit && OpenUnitSkillLists(m_lpSelUnit)) m_nStep = 2;
        return;
    }
    if (input.m_wButton & kButton2) {
        PopToPhase(2, m_nPhase, 1);
        return;
    }
    ECSP("lpCond->m_nShowGroupPosNum = %d", show);
    DrawMarkedCursorView(show, groupCells, input);
}

void cMapScene::PhaseStart()
{
    const INPUT_STATE &input = Input();
    if (m_nStep == 0) {
        // With no leader cell the start is refused: step 1 shows system term 31 until button 1,
        // then goes back to the menu.
        if (FindLeaderCell() < 0) {
            PlaySystemSE(3);
            m_nStep = 1;
        } else {
            g_MapCursor.m_lpCurrent->Clear();
            // The choice starts on its second line, so a press with no cursor movement returns to
            // the menu.
            g_MapCursor.m_lpCurrent->nRow = 1;
            m_nStep = 2;
        }
    }
    if (m_nStep == 1) {
        if (input.m_wButton & kButton1) {
            PopToPhase(1, kMapPhaseStageMenu);
            return;
        }
        DrawMap();
        if (SURFACE_DATA *back = Back()) {
            FONT_CLASS &font = g_Font[kWindowFont];
            int w = 0, h = 0;
            font.MeasureText(back, SystemTerm(31), &w, &h);
            // The message is centred on 320, 240 by its measured size.
            font.DrawTextBox(back, 320 - w / 2, 240 - h / 2, 0, 0, SystemTerm(31), 0);
        }
        return;
    }
    const int chosen = RunChoice(37, 38);
    if (chosen < 0) return;
    // The second line and cancel both return to the menu; only the first line starts the stage.
    if (chosen != 0) {
        PopToPhase(-1, kMapPhaseStageMenu);
        return;
    }
    // An ally that an event placed from the party before the menu is in the
    // list already.
    for (cFriend &member : g_vecRoster) {
        if (!UnitUsed(member) || !UnitOnMap(member)) continue;
        if (std::find(m_lstFriend.begin(), m_lstFriend.end(), &member) == m_lstFriend.end())
            m_lstFriend.push_back(&member);
    }
    // The unit list is rebuilt and the events are bound before the friendly turn begins with
    // StartSide(0).
    RebuildUnitList();
    BindUnitEvents();
    m_nPhase = kMapPhaseFriendTurn;
    m_nStep = 0;
    StartSide(0);
}

void cMapScene::PhaseTurnBack()
{
    // Only a result of 0 goes on to turn back; any other value returns without changing the scene.
    if (RunConfirm(39, 40, kMapPhaseStageMenu) != 0) return;
    g_Party.m_bTurnBack = 1;
    g_Game.m_nNextType = kSceneWorldMap;
    m_nPhase = kMapPhaseFadeOut;
    m_nStep = 0;
}

void cMapScene::DrawStartGroupView(const INPUT_STATE &input)
{
    // The start group's cells are always marked here, because show is passed as 1.
    DrawMarkedCursorView(1, CellsOf(GroupAt(m_nStartGroup)), input);
}

void cMapScene::DrawMarkedCursorView(int show, const VECTOR_CLASS<MapCell> &cells, const INPUT_STATE &input)
{
    DrawMapMarked(show, cells);
    DrawMapCursor();
    DrawUnitStatus(m_lpSelUnit);
    DrawTerrainInfo(input);
}
