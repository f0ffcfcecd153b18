// The turn flow of a stage and the allies' side of it: the side boundaries
// with their triggers, the end of a unit's action, the command menu of an
// ally, and phases 9 (pick a unit), 10 (move, then the command menu), 11
// (special command), 13 (wait and the end of the action) and 21 (turn end).
// Every caller stops as soon as a trigger reports that an event ended the
// stage (FireTrigger has set the phase then).
#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "data/Event.h"
#include "data/SkillList.h"
#include "game/battle/SkillLists.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitWindows.h"
#include "game/map/EventRunner.h"
#include "game/map/MapScene.h"
#include "game/shell/Engine.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"

namespace {

// Runs the allies' side of a map turn as one handler per phase, called once per frame, with
// m_nPhase and m_nStep as the state they share. PhaseFriendTurn picks a unit, PhaseUnitCommand
// moves it and shows the menu that BuildUnitCommands fills, the chosen command number selects the
// next phase, and PhaseWaitEnd step 3 closes the action through EndUnitAction. Each step that
// opens a window pushes a level on g_MapCursor, and a cancel pops back to it. EndSide and
// StartSide fire the side triggers, and HandTurnToComputer chains them to pass the turn to the
// enemy side.
constexpr uint16_t kButton1 = 1, kButton2 = 2, kButton8 = 128;
constexpr int kTermActChara = 8;  // "ACTCHARA"
constexpr int kTermTurn = 11;     // "TURN"
// The action command number that BuildUnitCommands strips when no living enemy stands next to the
// unit.
constexpr int kCmdBattle = 1;
// The command menu of an ally and the skill window.
constexpr int kUnitCmdX = 208, kUnitCmdY = 224;
// This is the same x at which DrawUnitSkillWindow draws the list, so the pointer lines up with the
// rows.
constexpr int kSkillX = 16;
// The skill windows of the map show the unit's acquired slots with the rows
// dimmed by the usage code of the map's skill views.
constexpr int kSkillUsage = 4;
// Longer lists scroll: with 14 slots, m_nListRows is 10 and MoveListPointer gets total 14.
constexpr int kSkillRowsMax = 10;
// The pause after the automatic end of the allies' turn.
constexpr DWORD kAutoTurnEndPauseMs = 1000;

// Only the first input slot, index 0, drives the map.
const INPUT_STATE &Input() { return g_vecInput.At(0); }

// Without a device nothing is flipped, so the pause in HandTurnToComputer shows nothing.
void Present()
{
    if (g_DD.lpDevice) DDFlip();
}

// An out-of-range list index, such as -1, counts as 0 slots, which leaves the list with 0 rows
// instead of indexing out of range.
int SlotCount(const cChara &unit, int list)
{
    return list >= 0 && list < unit.m_vSlotSkill.Count() ? unit.m_vSlotSkill[size_t(list)].Count() : 0;
}

}  // namespace

// The number goes into the "TURN" term as decimal text in a 16-byte buffer, so turn 3 is stored as
// "3".
void SetTurnTerm(int turn)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", turn);
    g_Party.m_vTerm.At(kTermTurn) = text;
}

// Clears the acted flag of every non-null unit of the side that is ending, then sets m_bFriendTurn
// to the side that comes next before any trigger fires. The side's own end trigger fires first,
// then the general side-end trigger. If either reports an ended stage, the turn counter stays as
// it is. Otherwise the counter advances only after the enemy side ends, so turn 1 becomes 2 once
// both sides have moved.
int cMapScene::EndSide(int side)
{
    LIST_CLASS<cChara *> &units = side == 0 ? m_lstFriend : m_lstEnemy;
    for (cChara *u : units)
        if (u) UnitActed(*u) = 0;
    m_bFriendTurn = side == 0 ? 0 : 1;
    if (int end = FireTrigger(nullptr, side == 0 ? kTriggerFriendTurnEnd : kTriggerEnemyTurnEnd)) return end;
    if (int end = FireTrigger(nullptr, kTriggerSideEnd)) return end;
    if (side != 0) {
        ++m_nTurn;
        SetTurnTerm(m_nTurn);
    }
    return 0;
}

// After the start triggers and only for the enemy side, m_vGroupReach is rebuilt as
// kEnemyGroupCount empty vectors and groups from 1 upward are marked, which leaves entry 0 empty.
int cMapScene::StartSide(int side)
{
    if (int end = FireTrigger(nullptr, side == 0 ? kTriggerFriendTurnStart : kTriggerEnemyTurnStart)) return end;
    if (int end = FireTrigger(nullptr, kTriggerSideStart)) return end;
    if (side != 0) {
        m_vGroupReach.assign(size_t(kEnemyGroupCount), VECTOR_CLASS<int>());
        for (int group = 1; group < kEnemyGroupCount; ++group) MarkGroupReach(group);
    }
    return 0;
}

// The flag and the "ACTCHARA" term are set before any trigger runs, so events see the unit that
// has just acted. The triggers fire in a fixed order: the side's own trigger, then the general
// one, then the holder's. The first non-zero result stops the chain. A null unit fires nothing and
// returns 0.
int cMapScene::EndUnitAction(cChara *unit)
{
    if (!unit) return 0;
    UnitActed(*unit) = 1;
    g_Party.m_vTerm.At(kTermActChara) = unit->m_strName;
    if (int end = FireTrigger(unit, unit->m_bEnemy ? kTriggerEnemyActEnd : kTriggerFriendActEnd)) return end;
    if (int end = FireTrigger(unit, kTriggerActEnd)) return end;
    return FireTrigger(unit, kTriggerHolderActEnd);
}

void cMapScene::BuildUnitCommands(cChara *unit)
{
    m_vUnitCmd.clear();
    const VECTOR_CLASS<cCmd> &list = g_System.m_vecActionCmd;
    // Only the first GetCmdCount entries are shown. GetCmdNum maps a shown row to an index in the
    // list, and that index becomes both nNum and the source of the text.
    const int shown = cCmd::GetCmdCount(list);
    for (int row = 0; row < shown; ++row) {
        UNIT_CMD cmd;
        cmd.nNum = cCmd::GetCmdNum(row, list);
        cmd.strText = list[size_t(cmd.nNum)].m_strName;
        m_vUnitCmd.push_back(cmd);
    }
    // The special command keeps the first place of the list; the stage's
    // special pages take it. Only that entry goes: a list whose special
    // command is disabled keeps its first command.
    if (!m_vUnitCmd.empty() && m_vUnitCmd[0].nNum == 0) m_vUnitCmd.erase(m_vUnitCmd.begin());
    // Special entries are collected in event order and then page order, and are placed ahead of
    // the regular commands. lpPage points into the vectors of g_Stage, so those vectors must not
    // grow while the menu is in use.
    VECTOR_CLASS<UNIT_CMD> specials;
    for (cEvent &event : g_Stage.m_vecEvent)
        for (cEventPage &page : event.m_vecPage) {
            if (page.m_nTrigger != kTriggerFriendSpecial && page.m_nTrigger != kTriggerHolderSpecial) continue;
            if (!CheckPageConditions(page, event) || !CheckPageTarget(unit, page, event, nullptr)) continue;
            UNIT_CMD cmd;
            cmd.strText = page.m_strCommand;
            cmd.lpPage = &page;
            specials.push_back(cmd);
        }
    m_vUnitCmd.insert(m_vUnitCmd.begin(), specials.begin(), specials.end());
    // Fighting is offered only next to an enemy; a neighbour off the map
    // falls back to the unit's own cell.
    if (!unit) return;
    const int x = UnitX(*unit), y = UnitY(*unit);
    bool enemyNear = false;
    // Only the four orthogonal neighbours are checked; diagonals never enable battle.
    const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto &c : around) {
        const cChara *there = m_vCellUnit.At(GetCellIndex(c[0], c[1]));
        if (there && there != unit && IsAlive(there) && there->m_bEnemy != 0) enemyNear = true;
    }
    // remove_if drops every battle entry, not only the first one.
    if (!enemyNear)
        m_vUnitCmd.erase(std::remove_if(m_vUnitCmd.begin(), m_vUnitCmd.end(),
                                        [](const UNIT_CMD &c) { return c.nNum == kCmdBattle; }),
                         m_vUnitCmd.end());
}

// The lists are counted for the map-wide kind. A dead unit, no usable list or no start list is
// refused with sound 3 and returns 0. On success the list top and selection are reset and a cursor
// level is pushed, which ShowUnitSkillLists pops on close.
int cMapScene::OpenUnitSkillLists(cChara *unit)
{
    m_nSkillListCount = CountUsableSkillLists(kMenuMapAll);
    if (!IsAlive(unit) || m_nSkillListCount == 0 || !GetStartSkillList(m_nSkillList, kMenuMapAll, unit)) {
        PlaySystemSE(3);
        return 0;
    }
    PlaySystemSE(1);
    m_nListTop = 0;
    m_nSkillSel = -1;
    g_MapCursor.Push(0);
    return 1;
}

// This is a viewer only: button 1 chooses nothing. It returns 1 on the frame it closes, after
// popping one cursor level, and a null unit closes at once.
int cMapScene::ShowUnitSkillLists(cChara *unit, const VECTOR_CLASS<MapCell> *marked)
{
    const INPUT_STATE &input = Input();
    m_bLatchButton3 = 1;
    if (!unit) {
        g_MapCursor.Pop(1);
        return 1;
    }
    TurnSkillListKey(input, kMenuMapAll);
    if (input.m_wButton & kButton2) {
        PlaySystemSE(2);
        g_MapCursor.Pop(1);
        return 1;
    }
    const int total = SlotCount(*unit, m_nSkillList);
    m_nListRows = std::min(total, kSkillRowsMax);
    const int y = SkillListTop(*unit);
    MoveListPointer(input, kSkillX, y, m_nListRows, total);
    // Drawing code reads the slots through this pointer. It becomes null when the current list
    // index is out of range.
    m_lpShownSkills = m_nSkillList >= 0 && m_nSkillList < unit->m_vSlotSkill.Count()
                          ? &unit->m_vSlotSkill[size_t(m_nSkillList)]
                          : nullptr;
    if (marked)
        DrawMapMarked(1, *marked);
    else
        DrawMap();
    DrawUnitStatus(unit);
    // The last argument is 0, so the page number and tabs are drawn instead of the next list's
    // preview.
    DrawUnitSkillWindow(*unit, y, kMenuMapAll, kSkillUsage, g_MapCursor.m_lpCurrent->nRow, 0);
    DrawMenuPointer();
    return 0;
}

// The steps are 0 for setup, 1 for the free cursor, 2 for the skill viewer and 3 for an enemy's
// move range. Step 0 falls through to step 1 in the same frame.
void cMapScene::PhaseFriendTurn()
{
    const INPUT_STATE &input = Input();
    if (m_nStep == 0) {
        g_MapCursor.Reset();
        CenterCursorOnView();
        m_nSkillListCount = CountUsableSkillLists(kMenuMapAll);
        m_nStep = 1;
    }
    if (m_nStep == 2) {
        if (ShowUnitSkillLists(m_lpSelUnit)) m_nStep = 1;
        return;
    }
    if (m_nStep == 3) {
        if (input.m_wButton & kButton2) {
            PlaySystemSE(2);
            g_MapCursor.Pop(2);
            m_nStep = 1;
            return;
        }
        DrawMap();
        DrawRangeGrid(m_vMoveRange);
        DrawMapCursor();
        return;
    }
    cChara *unit = MoveFreeCursor(input);
    if (input.m_wButton & kButton1) {
        // Enemies are tested before CanActNow, so picking an enemy only shows its range and never
        // opens its commands.
        if (IsAlive(unit) && unit->m_bEnemy != 0) {
            PlaySystemSE(1);
            // m_vMoveRange is taken from the unit's present cell, and PhaseUnitCommand checks the
            // destination against it.
            ComputeMoveRange(unit, UnitX(*unit), UnitY(*unit));
            g_MapCursor.Push(1);
            m_nStep = 3;
        } else if (CanActNow(unit)) {
            PlaySystemSE(1);
            ComputeMoveRange(unit, UnitX(*unit), UnitY(*unit));
            g_MapCursor.Push(1);
            m_nPhase = kMapPhaseUnitCommand;
            m_nStep = 0;
        } else if (unit) {
            PlaySystemSE(3);
        } else {
            PlaySystemSE(1);
            g_MapCursor.Push(0);
            m_nPhase = kMapPhaseTurnMenu;
            m_nStep = 0;
        }
        return;
    }
    if (input.m_wButton & kButton2) {
        // A unit without a usable list (or not alive) is refused there with
        // its sound; an empty cell takes no key.
        if (unit && OpenUnitSkillLists(unit)) m_nStep = 2;
        return;
    }
    if (input.m_wButton & kButton8) {
        PlaySystemSE(1);
        g_MapCursor.Push(0);
        m_nPhase = kMapPhaseSystemMenu;
        m_nStep = 0;
        return;
    }
    DrawMap();
    DrawMapCursor();
    DrawUnitStatus(unit);
    DrawTerrainInfo(input);
}

// In step 1, MoveUnit refuses a cell outside m_vMoveRange with sound 3 and leaves the unit where
// it is. A successful move pushes a level and builds the menu of step 2.
void cMapScene::PhaseUnitCommand()
{
    const INPUT_STATE &input = Input();
    CentreCursorOnStepZero();
    if (m_nStep == 1) {
        MoveMapCursor(input);
        PlayCursorSE(input.m_wDirection, 3, 0);
        if (input.m_wButton & kButton1) {
            PlaySystemSE(1);
            const CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
            if (!MoveUnit(m_lpSelUnit, c->nColumn, c->nRow, &m_vMoveRange)) {
                PlaySystemSE(3);
                return;
            }
            g_MapCursor.Push(0);
            m_nStep = 2;
            BuildUnitCommands(m_lpSelUnit);
            return;
        }
        if (input.m_wButton & kButton2) {
            PopToPhase(2, kMapPhaseFriendTurn);
            return;
        }
        DrawMap();
        DrawRangeGrid(m_vMoveRange);
        DrawTerrainInfo(input);
        DrawMapCursor();
        return;
    }
    // The command menu. A menu without a command shows nothing and takes
    // no decide key; button 2 still returns the unit.
    const int rows = m_vUnitCmd.Count();
    if (rows > 0) {
        g_MapCursor.MoveGrid(input.m_wDirection, kUnitCmdX, kUnitCmdY, 0, 16, 1, rows);
        PlayCursorSE(input.m_wDirection, 2, 0);
    }
    if ((input.m_wButton & kButton1) && rows > 0) {
        PlaySystemSE(1);
        // The row is clamped into the menu: an nRow of 5 with 3 commands picks row 2.
        const UNIT_CMD &cmd = m_vUnitCmd[size_t(std::min(std::max(g_MapCursor.m_lpCurrent->nRow, 0), rows - 1))];
        if (cmd.nNum == 0) m_lpSpecialPage = cmd.lpPage;
        // Command n opens the phase n places after the special phase, so the numbering of the
        // action commands must match the phase numbers.
        m_nPhase = cmd.nNum + kMapPhaseSpecial;
        m_nStep = 0;
        g_MapCursor.Push(0);
        return;
    }
    if (input.m_wButton & kButton2) {
        PlaySystemSE(2);
        g_MapCursor.Pop(1);
        // The level below the destination's holds the cell the unit left.
        const CURSOR_MEMORY *from = g_MapCursor.m_lpPrevious;
        if (from && m_lpSelUnit) {
            // The range is nullptr here, so the move back is not checked against m_vMoveRange.
            MoveUnit(m_lpSelUnit, from->nColumn, from->nRow, nullptr);
            SetCursorCell(from->nColumn, from->nRow);
        }
        m_nStep = 1;
        return;
    }
    DrawMap();
    if (rows > 0) {
        DrawUnitCmdWindow();
        DrawMenuPointer();
    }
}

// Both special triggers fire for the selected unit. Unless an event ends the stage, the action
// ends at once through PhaseWaitEnd step 3.
void cMapScene::PhaseSpecial()
{
    if (FireTrigger(m_lpSelUnit, kTriggerFriendSpecial)) return;
    if (FireTrigger(m_lpSelUnit, kTriggerHolderSpecial)) return;
    m_nPhase = kMapPhaseWaitEnd;
    m_nStep = 3;
}

// Step 0 asks for the skill of automatic battle only in that mode and with a unit present. A unit
// with no battle skill gets slot 0,0 equipped and ends its action. Step 1 is the list, and step 3
// ends the action.
void cMapScene::PhaseWaitEnd()
{
    const INPUT_STATE &input = Input();
    cChara *unit = m_lpSelUnit;
    if (m_nStep == 0) {
        if (g_System.m_nBattleMode != kBattleModeAuto || !unit) {
            m_nStep = 3;
        } else if (!unit->FindBattleSkill_OneOver()) {
            m_nSkillList = m_nSkillSel = 0;
            unit->SetEquipSkill(0, 0);
            m_nStep = 3;
        } else {
            g_MapCursor.m_lpCurrent->Clear();
            m_nSkillListCount = CountUsableSkillLists(kMenuMapAutoBattle);
            int list = -1, entry = -1;
            unit->FindEquipSkill(&list, &entry);
            if (unit->GetEquipSkill() && IsSkillListUsable(list, kMenuMapAutoBattle)) {
                m_nSkillList = list;
                g_MapCursor.m_lpCurrent->nRow = entry;
            } else if (!GetStartSkillList(m_nSkillList, kMenuMapAutoBattle, unit)) {
                ReturnToCommandMenu(3);
                return;
            }
            // The list opens scrolled so that the remembered row is the top row.
            m_nListTop = g_MapCursor.m_lpCurrent->nRow;
            m_nStep = 1;
        }
    }
    if (m_nStep == 1) {
        m_bLatchButton3 = 1;
        CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
        TurnSkillListKey(input, kMenuMapAutoBattle);
        // Step 1 is reached only from step 0's last branch, where unit is not null.
        const int total = SlotCount(*unit, m_nSkillList);
        m_nListRows = std::min(total, kSkillRowsMax);
        const int y = SkillListTop(*unit);
        MoveListPointer(input, kSkillX, y, m_nListRows, total);
        if (input.m_wButton & kButton1) {
            // The set skill of automatic battle: a battle skill in the slot
            // (its SP is not asked here).
            const cAcqSkill *entry =
                c->nRow >= 0 && c->nRow < total ? &unit->m_vSlotSkill[size_t(m_nSkillList)][size_t(c->nRow)] : nullptr;
            if (entry && IsBattleSkillUsable(unit, *entry, 0)) {
                PlaySystemSE(7);
                m_nSkillSel = c->nRow;
                if (g_System.m_nBattleMode == kBattleModeAuto) unit->SetEquipSkill(m_nSkillList, c->nRow);
                m_nStep = 3;
            } else {
                PlaySystemSE(3);
                return;
            }
        } else if (input.m_wButton & kButton2) {
            PopToPhase(2, kMapPhaseUnitCommand, 2);
            return;
        } else {
            DrawMap();
            DrawUnitStatus(unit);
            DrawUnitSkillWindow(*unit, y, kMenuMapAutoBattle, kSkillUsage, c->nRow, 1);
            DrawMenuPointer();
            return;
        }
    }
    // A decision in step 1 sets step 3, so the action ends in the same frame.
    if (m_nStep != 3) return;
    if (EndUnitAction(unit)) return;
    // The re-act flag is used once: it undoes the acted mark that EndUnitAction just set, and so
    // grants another action.
    if (m_bReAct) {
        m_bReAct = 0;
        if (unit) UnitActed(*unit) = 0;
    }
    // When every living ally has acted during the allies' turn, the turn passes on by itself after
    // the pause.
    if (g_System.m_bAutoTurnEnd && m_bFriendTurn) {
        bool someoneLeft = false;
        for (cChara *u : m_lstFriend)
            if (IsAlive(u) && !UnitActed(*u)) someoneLeft = true;
        if (!someoneLeft) {
            HandTurnToComputer(true);
            return;
        }
    }
    g_MapCursor.KeepTop();
    m_nPhase = kMapPhaseFriendTurn;
    m_nStep = 0;
}

void cMapScene::PhaseTurnEnd()
{
    // Only a 0 result from the confirmation hands over the turn, and in that case there is no
    // pause.
    if (RunConfirm(41, 42, kMapPhaseTurnMenu) == 0) HandTurnToComputer(false);
}

// If either side trigger ends the stage, this returns before the phase changes. The pause blocks
// the thread for one second between two drawn frames.
void cMapScene::HandTurnToComputer(bool pause)
{
    if (EndSide(0)) return;
    if (StartSide(1)) return;
    if (pause) {
        DrawMap();
        Present();
        Sleep(kAutoTurnEndPauseMs);
        DrawMap();
        Present();
    }
    g_MapCursor.KeepTop();
    m_nPhase = kMapPhaseComputerNext;
    m_nStep = 0;
}
