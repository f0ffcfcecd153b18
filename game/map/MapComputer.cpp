// The computer side's turn: phase 29 picks the next computer unit that may
// act, phase 30 shows its ranges, lets its movement AI decide
// (MapComputerChoose.cpp), moves it and ends with a battle (phase 28) or a
// recovery used on the map. Each step after the first waits 120 ms showing
// the map.
#include <windows.h>

#include "data/CharaTables.h"
#include "data/Enemy.h"
#include "data/Project.h"
#include "data/System.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/Unit.h"
#include "game/map/MapScene.h"
#include "game/shell/GameSound.h"

using charatables::InRange;

namespace {

// The phase number SelectNextComputerUnit hands over to, where DoComputerUnitAction runs for the
// chosen unit.
constexpr int kPhaseComputerAction = 30;
// A step counts as waiting while ElapsedTime, measured from the last MarkTime, is under this many
// milliseconds.
constexpr DWORD kComputerStepMs = 120;
// These two must equal kAiActFight and kAiActRecover of the movement AI, because m_nBattleCmd is
// copied from the accepted move-AI entry's action.
constexpr int kActFight = 1;
constexpr int kActRecover = 2;
constexpr int kSoundMapRecovery = 16;

}  // namespace

// Takes the first unit of m_lstEnemy, in list order, that CanActNow allows; when none is left, the
// computer side ends, the cursor goes to the first living ally leader and the allies' turn starts.
// A nonzero return from EndSide or StartSide stops here without touching the phase.
void cMapScene::SelectNextComputerUnit()
{
    for (cChara *u : m_lstEnemy) {
        if (!CanActNow(u)) continue;
        m_lpSelUnit = u;
        // Both pointers are set: DoComputerUnitAction works on m_lpAiUnit, while PhaseBattleStart
        // reads m_lpSelUnit as the acting unit.
        m_lpAiUnit = u;
        SetCursorCell(UnitX(*u), UnitY(*u));
        m_nPhase = kPhaseComputerAction;
        m_nStep = 0;
        return;
    }
    if (EndSide(1)) return;
    g_MapCursor.KeepTop();
    for (cChara *u : m_lstFriend)
        if (IsAlive(u) && UnitLeader(*u)) {
            SetCursorCell(UnitX(*u), UnitY(*u));
            break;
        }
    if (StartSide(0)) return;
    m_nPhase = kMapPhaseFriendTurn;
    m_nStep = 0;
}

// One step per call. Steps 1, 2 and 4 pass only after the wait; steps 0, 1 (waiting) and 3
// (waiting) draw the whole map, and the others fall through to the cursor frame.
void cMapScene::DoComputerUnitAction()
{
    cChara *unit = m_lpAiUnit;
    if (!unit) {
        m_nPhase = kMapPhaseComputerNext;
        m_nStep = 0;
        return;
    }
    // Step 0 never waits, so the ranges are computed on the first frame of each unit.
    const bool waiting = m_nStep > 0 && ElapsedTime() < kComputerStepMs;
    switch (m_nStep) {
    case 0:
        m_lpTargetUnit = nullptr;
        CenterCursorOnView();
        if (g_System.m_nBattleMode == kBattleModeAuto) unit->CheckEquipSkill();
        // The path region, movement range, attack reach and action range must all be filled here,
        // from the unit's current cell, before ChooseComputerAction reads them in step 1.
        ComputePathRegion(unit, UnitX(*unit), UnitY(*unit));
        ComputeMoveRange(unit, UnitX(*unit), UnitY(*unit));
        ComputeAttackReach(unit, UnitX(*unit), UnitY(*unit));
        MarkActRange(unit, UnitX(*unit), UnitY(*unit), 1);
        MarkTime();
        m_nStep = 1;
        DrawMap();
        DrawRangeGrid(m_vMoveRange);
        DrawMapCursor();
        return;
    case 1:
        if (waiting) {
            DrawMap();
            DrawRangeGrid(m_vMoveRange);
            DrawMapCursor();
            return;
        }
        m_lpTargetUnit = ChooseComputerAction(unit);
        // ChooseComputerAction leaves the planned cell in the move-to words, or the unit's own
        // cell when no entry was accepted.
        MoveUnit(unit, UnitMoveToX(*unit), UnitMoveToY(*unit), &m_vMoveRange);
        SetCursorCell(UnitX(*unit), UnitY(*unit));
        MarkTime();
        m_nStep = 2;
        break;
    case 2:
        if (waiting) break;
        if (m_lpTargetUnit) {
            SetCursorCell(UnitX(*m_lpTargetUnit), UnitY(*m_lpTargetUnit));
            MarkActRange(unit, UnitX(*m_lpTargetUnit), UnitY(*m_lpTargetUnit), m_nBattleCmd == kActFight ? 1 : 0);
        }
        MarkTime();
        m_nStep = 3;
        break;
    case 3:
        if (waiting) {
            DrawMap();
            if (m_lpTargetUnit) DrawRangeGrid(m_vActRange);
            DrawMapCursor();
            return;
        }
        MarkTime();
        m_nStep = 4;
        break;
    default:
        if (waiting) break;
        m_nStep = 0;
        // Only a fight by a cEnemy returns 1; a recovery is applied inside SetupBattle and the
        // unit then ends its action like a plain move.
        if (SetupBattle(m_lpAiUnit, m_lpTargetUnit)) {
            m_nPhase = kMapPhaseBattleStart;
            return;
        }
        if (EndUnitAction(unit)) return;
        g_MapCursor.KeepTop();
        m_nPhase = kMapPhaseComputerNext;
        return;
    }
    DrawMapCursorFrame();
}

// Returns 1 only when a battle record was filled; a recovery uses m_nSkillList and m_nSkillSel,
// which ChooseSupportTarget set, and plays the sound only when UseAcqSkillOnMap returns nonzero.
int cMapScene::SetupBattle(cChara *unit, cChara *target)
{
    if (!unit || !target) return 0;
    if (m_nBattleCmd == kActFight) {
        cEnemy *enemy = dynamic_cast<cEnemy *>(unit);
        if (!enemy) return 0;
        // The attacked unit comes from the ally list, so it fills the left side and the computer
        // unit the right.
        FillBattleRequest(target, enemy);
        return 1;
    }
    if (m_nBattleCmd == kActRecover) {
        if (!InRange(unit->m_vSlotSkill, m_nSkillList) ||
            !InRange(unit->m_vSlotSkill[size_t(m_nSkillList)], m_nSkillSel))
            return 0;
        cAcqSkill &entry = unit->m_vSlotSkill[size_t(m_nSkillList)][size_t(m_nSkillSel)];
        if (UseAcqSkillOnMap(target, unit, entry)) PlaySystemSE(kSoundMapRecovery);
    }
    return 0;
}
