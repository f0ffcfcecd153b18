// Three entries of the acting ally's command menu that open list windows
// on the map: "装備" (phase 14) sets the skill of automatic battle, "スキル"
// (15) uses one of the unit's recovery skills on itself or a neighbour and
// "ストック" (16) does the same with a recovery skill of the party's stock.
// The list step is one routine for the three; the two using phases share
// the target step. A successful use ends the action (phase 13 step 3) and
// remembers the list and row, in the unit or in the party.
#include <windows.h>

#include <algorithm>

#include "data/SkillList.h"
#include "game/battle/HasSkill.h"
#include "game/battle/Party.h"
#include "game/battle/SkillLists.h"
#include "game/battle/SkillWindows.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitWindows.h"
#include "game/map/MapScene.h"
#include "game/shell/Engine.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"

namespace {

constexpr uint16_t kButton1 = 1, kButton2 = 2;
constexpr int kListX = 16;
constexpr int kListRowsMax = 10;
constexpr int kHelpAbove = 24;
constexpr int kMapPhaseEquip = 14, kMapPhaseSkill = 15, kMapPhaseStock = 16;
constexpr int kStepList = 1, kStepTarget = 3;
constexpr int kEndOfAction = 3;  // phase 13's step that ends the action

// What differs between the three menus.
struct UnitMenu {
    int kind;    // skill-menu kind of the lists shown
    int usage;   // the rows' usage code (dimmed when not usable there)
    int nextX;   // x of the next list's preview (a unit's slots: 248)
    int stock;   // 1: the party's stock, 0: the unit's slots
    int useSe;   // system sound of an accepted entry
};
const UnitMenu kEquipMenu = {kMenuMapAutoBattle, 4, 248, 0, 7};
const UnitMenu kSkillMenu = {kMenuMapSkill, 2, 248, 0, 1};
const UnitMenu kStockMenu = {kMenuMapStock, 3, 296, 1, 1};

const INPUT_STATE &Input() { return g_vecInput.At(0); }

SURFACE_DATA *Back() { return g_DD.lpDevice ? &g_DD.sdBackBuffer : nullptr; }

const VECTOR_CLASS<cAcqSkill> *SlotsOf(const cChara &unit, int list)
{
    return list >= 0 && list < unit.m_vSlotSkill.Count() ? &unit.m_vSlotSkill[size_t(list)] : nullptr;
}

VECTOR_CLASS<cHasSkill> *StockOf(int list)
{
    return list >= 0 && list < g_Party.m_vStock.Count() ? &g_Party.m_vStock[size_t(list)] : nullptr;
}

// One frame of a menu's list step: the list switch, the vertical movement
// and, unless a button decided, the drawing. Returns 1 for button 1 on a row
// of the list, 2 for button 2, 0 otherwise.
int RunUnitMenuList(cMapScene &scene, const UnitMenu &menu)
{
    const INPUT_STATE &input = Input();
    cChara *unit = scene.m_lpSelUnit;
    CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
    scene.m_bLatchButton3 = 1;
    scene.TurnSkillListKey(input, menu.kind);
    const VECTOR_CLASS<cHasSkill> *stock = menu.stock ? StockOf(scene.m_nSkillList) : nullptr;
    scene.m_lpShownSkills = menu.stock ? nullptr : SlotsOf(*unit, scene.m_nSkillList);
    scene.m_lpShownStock = stock;
    const int total = menu.stock ? (stock ? stock->Count() : 0)
                                 : (scene.m_lpShownSkills ? scene.m_lpShownSkills->Count() : 0);
    scene.m_nListRows = std::min(total, kListRowsMax);
    const int y = cMapScene::SkillListTop(*unit);
    scene.MoveListPointer(input, kListX, y, scene.m_nListRows, total);
    if (input.m_wButton & kButton1) {
        if (c->nRow >= 0 && c->nRow < total) return 1;
        PlaySystemSE(3);
        return 0;
    }
    if (input.m_wButton & kButton2) return 2;

    scene.DrawMap();
    scene.DrawUnitStatus(unit);
    SURFACE_DATA *back = Back();
    if (!back) return 0;
    const bool onRow = c->nRow >= 0 && c->nRow < total;
    if (menu.stock) {
        if (stock) {
            DrawHasSkillList_NoText(back, kListX, y, *stock, scene.m_nSkillList, scene.m_nListTop, scene.m_nListRows,
                                    1, 0, menu.usage);
            if (onRow) {
                if (const cSkill *s = (*stock)[size_t(c->nRow)].Skill())
                    if (s->m_nIndex != 0) s->DrawHelp(back, kListX, y - kHelpAbove);
            }
        }
        DrawNextHasSkillList_Plain(back, menu.nextX, y, g_Party.m_vStock, scene.m_nSkillList, menu.kind,
                                   kListRowsMax);
        DrawSkillMenuKeyHelp(back, kListX, y, scene.m_nSkillList, scene.m_nListRows, scene.m_nSkillListCount, 0, 0, 1,
                             0, 0);
    } else {
        scene.DrawUnitSkillWindow(*unit, y, menu.kind, menu.usage, c->nRow, 1);
    }
    scene.DrawMenuPointer();
    return 0;
}

// Accepts the chosen row of a using menu: the acting range of the unit's
// cell and its four neighbours, a cursor level at the unit's cell, the
// target step.
void OpenTargetStep(cMapScene &scene, const UnitMenu &menu)
{
    cChara *unit = scene.m_lpSelUnit;
    PlaySystemSE(menu.useSe);
    scene.m_nSkillSel = g_MapCursor.m_lpCurrent->nRow;
    scene.MarkActRange(unit, UnitX(*unit), UnitY(*unit), 1);
    g_MapCursor.PushAt(UnitX(*unit), UnitY(*unit));
    scene.SetCursorCell(UnitX(*unit), UnitY(*unit));
    scene.m_nStep = kStepTarget;
}

// One frame of the target step of phases 15 and 16: button 1 on a unit of
// the acting range uses the chosen skill or stock entry.
void RunTargetStep(cMapScene &scene, const UnitMenu &menu)
{
    const INPUT_STATE &input = Input();
    cChara *unit = scene.m_lpSelUnit;
    scene.MoveMapCursor(input);
    PlayCursorSE(input.m_wDirection, 3, 0);
    scene.m_lpTargetUnit = scene.GetUnitAtCursor();
    cChara *target = scene.m_lpTargetUnit;
    if (input.m_wButton & kButton1) {
        const int cell = scene.GetCellIndexOfCursor();
        const bool inRange = cell >= 0 && cell < scene.m_vActRange.Count() && scene.m_vActRange[size_t(cell)] != 0;
        int used = 0;
        const int list = scene.m_nSkillList, row = scene.m_nSkillSel;
        if (target && inRange) {
            if (menu.stock) {
                VECTOR_CLASS<cHasSkill> *stock = StockOf(list);
                if (stock && row >= 0 && row < stock->Count())
                    used = UseStockSkillOnMap(target, unit, (*stock)[size_t(row)]);
            } else {
                const VECTOR_CLASS<cAcqSkill> *slots = SlotsOf(*unit, list);
                if (slots && row >= 0 && row < slots->Count())
                    used = UseAcqSkillOnMap(target, unit, unit->m_vSlotSkill[size_t(list)][size_t(row)]);
            }
        }
        if (!used) {
            PlaySystemSE(3);
            return;
        }
        PlaySystemSE(16);
        if (menu.stock) {
            g_Party.m_nStockMenuList = list;
            g_Party.m_nStockMenuRow = row;
        } else {
            unit->m_nMapSkillList = list;
            unit->m_nMapSkillEntry = row;
        }
        scene.m_nPhase = kMapPhaseWaitEnd;
        scene.m_nStep = kEndOfAction;
        return;
    }
    if (input.m_wButton & kButton2) {
        PlaySystemSE(2);
        g_MapCursor.Pop(1);
        scene.SetViewFromCell(UnitX(*unit), UnitY(*unit));
        scene.m_nStep = kStepList;
        return;
    }
    scene.DrawMap();
    scene.DrawRangeGrid(scene.m_vActRange);
    scene.DrawMapCursor();
    if (target) scene.DrawUnitStatus(target);
    scene.DrawTerrainInfo(input);
}

}  // namespace

void cMapScene::ReturnToCommandMenu(int sound)
{
    PopToPhase(sound, kMapPhaseUnitCommand, 2);
    if (m_lpSelUnit) SetViewFromCell(UnitX(*m_lpSelUnit), UnitY(*m_lpSelUnit));
}

void cMapScene::PhaseEquip()
{
    cChara *unit = m_lpSelUnit;
    if (m_nStep == 0) {
        if (g_System.m_nBattleMode != kBattleModeAuto || !unit) {
            ReturnToCommandMenu(3);
            return;
        }
        CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
        c->Clear();
        m_nSkillListCount = CountUsableSkillLists(kEquipMenu.kind);
        int list = -1, entry = -1;
        unit->FindEquipSkill(&list, &entry);
        if (unit->GetEquipSkill() && IsSkillListUsable(list, kEquipMenu.kind)) {
            m_nSkillList = list;
            c->nRow = entry;
        } else if (!SelectSkillList(m_nSkillList, 0, kEquipMenu.kind)) {
            ReturnToCommandMenu(3);
            return;
        }
        m_nSkillSel = -1;
        m_nListTop = c->nRow;
        m_nStep = kStepList;
    }
    const int r = RunUnitMenuList(*this, kEquipMenu);
    if (r == 2) {
        ReturnToCommandMenu(2);
    } else if (r == 1) {
        // Equipping is free: the list stays open for another choice.
        const int row = g_MapCursor.m_lpCurrent->nRow;
        if (!IsBattleSkillUsable(unit, (*m_lpShownSkills)[size_t(row)], 0)) {
            PlaySystemSE(3);
            return;
        }
        PlaySystemSE(kEquipMenu.useSe);
        m_nSkillSel = row;
        unit->SetEquipSkill(m_nSkillList, row);
    }
}

void cMapScene::PhaseSkill()
{
    cChara *unit = m_lpSelUnit;
    if (m_nStep == 0) {
        CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
        c->Clear();
        m_nSkillListCount = CountUsableSkillLists(kSkillMenu.kind);
        int row = 0;
        if (!unit || m_nSkillListCount == 0 || !unit->RestoreListPos_Kind6(m_nSkillList, row)) {
            ReturnToCommandMenu(3);
            return;
        }
        c->nRow = row;
        m_nSkillSel = -1;
        m_nListTop = row;
        m_nStep = kStepList;
    }
    if (m_nStep == kStepTarget) {
        RunTargetStep(*this, kSkillMenu);
        return;
    }
    const int r = RunUnitMenuList(*this, kSkillMenu);
    if (r == 2) {
        ReturnToCommandMenu(2);
    } else if (r == 1) {
        if (!IsMapSkillUsable(unit, (*m_lpShownSkills)[size_t(g_MapCursor.m_lpCurrent->nRow)])) {
            PlaySystemSE(3);
            return;
        }
        OpenTargetStep(*this, kSkillMenu);
    }
}

void cMapScene::PhaseStock()
{
    cChara *unit = m_lpSelUnit;
    if (m_nStep == 0) {
        CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
        c->Clear();
        m_nSkillListCount = CountUsableSkillLists(kStockMenu.kind);
        int row = 0;
        if (!unit || m_nSkillListCount == 0) {
            ReturnToCommandMenu(3);
            return;
        }
        // 0 only says that the remembered place was not kept: the list is
        // then the first usable one, at row 0.
        RestoreListPos_Kind7(m_nSkillList, row);
        c->nRow = row;
        m_nSkillSel = -1;
        m_nListTop = row;
        m_nStep = kStepList;
    }
    if (m_nStep == kStepTarget) {
        RunTargetStep(*this, kStockMenu);
        return;
    }
    const int r = RunUnitMenuList(*this, kStockMenu);
    if (r == 2) {
        ReturnToCommandMenu(2);
    } else if (r == 1) {
        if (!IsMapStockUsable(unit, (*m_lpShownStock)[size_t(g_MapCursor.m_lpCurrent->nRow)])) {
            PlaySystemSE(3);
            return;
        }
        OpenTargetStep(*this, kStockMenu);
    }
}
