// From the decision to fight to the battle scene: phase 12 (an ally picks
// the skill it fights with in automatic battle, then a target beside it,
// with the forecast windows), the battle set-up record of a map battle, and
// phase 28 (the before-battle triggers, then the fade-out to the battle).
#include <windows.h>

#include <algorithm>
#include <string>

#include "data/Enemy.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/ForecastWindows.h"
#include "game/battle/SkillLists.h"
#include "game/battle/SkillWindows.h"
#include "game/battle/Unit.h"
#include "game/map/EventRunner.h"
#include "game/map/MapScene.h"
#include "game/shell/Engine.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameScene.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"

namespace {

constexpr uint16_t kButton1 = 1, kButton2 = 2, kButton3 = 4;
constexpr int kTriggerBeforeBattle = 10;                           // "戦闘開始前(F-1)"
constexpr int kTriggerHolderBeforeBattle = kTriggerHolderBattleFirst;  // "所持者の戦闘開始前(F-2)"
constexpr int kTermBattleAlly = 9;        // "BTLFRIEND"
constexpr int kTermBattleFoe = 10;        // "BTLENEMY"
// Phase 12's steps.
enum BattleTargetStep { kStepEnter = 0, kStepTarget = 1, kStepSkill = 2, kStepAccepted = 3 };
// The skill list window below the status window; rows dimmed unless usable
// in battle.
constexpr int kSkillX = 16, kSkillTop = 216;
constexpr int kSkillRowsMax = 10;
constexpr int kListUsage = 4;
constexpr int kForecastY = 300;

const INPUT_STATE &Input() { return g_vecInput.At(0); }

const VECTOR_CLASS<cAcqSkill> *SlotsOf(const cChara &unit, int list)
{
    return list >= 0 && list < unit.m_vSlotSkill.Count() ? &unit.m_vSlotSkill[size_t(list)] : nullptr;
}

// Back to the ally's command menu: the level of this phase popped, the view
// on the ally again (the target step may have moved it).
}  // namespace

int cMapScene::SkillListTop(const cChara &unit)
{
    const std::string &help = unit.m_strHelp;
    const int lines = help.empty() ? 0 : 1 + int(std::count(help.begin(), help.end(), '\n'));
    return kSkillTop + kRowHeight * lines;
}

void cMapScene::FillBattleRequest(cChara *ally, cChara *foe)
{
    BATTLE_REQUEST &r = g_BattleRequest;
    r = BATTLE_REQUEST();
    r.m_lpLeftFriend = ally;
    // The computer side's units are the scene's cEnemy bodies.
    r.m_lpRightEnemy = static_cast<cEnemy *>(foe);
    cChara *defender = m_bFriendTurn ? foe : ally;
    r.m_nLand = defender ? GetMapChipAt(UnitX(*defender), UnitY(*defender)) : 0;
    r.m_bLeftCharges = m_bFriendTurn;
}

void cMapScene::PhaseBattleTarget()
{
    const INPUT_STATE &input = Input();
    cChara *ally = m_lpSelUnit;
    const int equipMode = g_System.m_nBattleMode == kBattleModeAuto;
    if (!ally) {
        ReturnToCommandMenu(3);
        return;
    }
    CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
    const int x = UnitX(*ally), y = UnitY(*ally);

    if (m_nStep == kStepEnter) {
        c->Clear();
        if (!equipMode) {
            MarkActRange(ally, x, y, 1);
            SetCursorCell(x, y);
            m_nStep = kStepTarget;
        } else {
            ally->FindEquipSkill(&m_nHeldSkillList, &m_nHeldSkillEntry);
            m_nSkillListCount = CountUsableSkillLists(kMenuMapAutoBattle);
            if (ally->GetEquipSkill() && IsSkillListUsable(m_nHeldSkillList, kMenuMapAutoBattle)) {
                m_nSkillList = m_nHeldSkillList;
                c->nRow = m_nHeldSkillEntry;
            } else if (SelectSkillList(m_nSkillList, 0, kMenuMapAutoBattle)) {
                c->nRow = 0;
            } else {
                ReturnToCommandMenu(3);
                return;
            }
            m_nListTop = c->nRow;
            m_nStep = kStepSkill;
        }
    }

    if (m_nStep == kStepSkill) {
        m_bLatchButton3 = 1;
        if (input.m_wButton & kButton3) {
            PlaySystemSE(5);
            const int before = m_nSkillList;
            ChangeSkillList(m_nSkillList, m_nSkillSel, c->nRow, kMenuMapAutoBattle);
            if (m_nSkillList != before) m_nListTop = 0;
        }
        m_lpShownSkills = SlotsOf(*ally, m_nSkillList);
        const int total = m_lpShownSkills ? m_lpShownSkills->Count() : 0;
        m_nListRows = std::min(total, kSkillRowsMax);
        const int top = SkillListTop(*ally);
        g_MapCursor.MoveList(input.m_wDirection, 1, m_nListTop, top + kRowHeight, kRowHeight, kSkillX, m_nListRows,
                             total, 1, nullptr);
        PlayCursorSE(input.m_wDirection, 3, 0);
        const int row = c->nRow;
        const cAcqSkill *entry = row >= 0 && row < total ? &(*m_lpShownSkills)[size_t(row)] : nullptr;
        if (input.m_wButton & kButton1) {
            if (!entry || !IsBattleSkillUsable(ally, *entry, 1)) {
                PlaySystemSE(3);
                return;
            }
            PlaySystemSE(1);
            m_nSkillSel = row;
            ally->SetEquipSkill(m_nSkillList, row);
            MarkActRange(ally, x, y, 1);
            g_MapCursor.Push(0);
            SetCursorCell(x, y);
            m_nStep = kStepTarget;
            return;
        }
        if (input.m_wButton & kButton2) {
            // The skill set when the phase began comes back, or none.
            ally->SetEquipSkill(m_nHeldSkillList, m_nHeldSkillEntry);
            ReturnToCommandMenu(2);
            return;
        }
        DrawMap();
        DrawUnitStatus(ally);
        DrawUnitSkillWindow(*ally, top, kMenuMapAutoBattle, kListUsage, row, 1);
        DrawMenuPointer();
        return;
    }

    if (m_nStep == kStepTarget) {
        MoveMapCursor(input);
        PlayCursorSE(input.m_wDirection, 3, 0);
        m_lpTargetUnit = GetUnitAtCursor();
        cChara *target = m_lpTargetUnit;
        if (input.m_wButton & kButton1) {
            // A foe beside the ally; the ally's own cell is marked too, but
            // the unit there is never of the other side.
            if (!target || !m_vActRange.At(GetCellIndexOfCursor()) || !IsOpponent(target, ally)) {
                PlaySystemSE(3);
                return;
            }
            PlaySystemSE(1);
            m_nStep = kStepAccepted;
        } else if (input.m_wButton & kButton2) {
            if (!equipMode) {
                ReturnToCommandMenu(2);
                return;
            }
            PlaySystemSE(2);
            g_MapCursor.Pop(1);
            SetViewFromCell(x, y);
            m_nStep = kStepSkill;
            return;
        } else {
            DrawMap();
            DrawRangeGrid(m_vActRange);
            DrawMapCursor();
            if (target) {
                DrawUnitStatus(target);
                if (equipMode) ShowBattleForecast(kForecastY, ally, target, GetMapChipAt(UnitX(*target), UnitY(*target)));
            }
            DrawTerrainInfo(input);
            return;
        }
    }

    if (m_nStep == kStepAccepted) {
        FillBattleRequest(ally, m_lpTargetUnit);
        m_nPhase = kMapPhaseBattleStart;
        m_nStep = 0;
    }
}

void cMapScene::PhaseBattleStart()
{
    cChara *actor = m_lpSelUnit;
    cChara *target = m_lpTargetUnit;
    // Term 9 names the ally of the battle and term 10 the computer-side unit,
    // whichever side attacks.
    const bool computer = actor && actor->m_bEnemy != 0;
    const cChara *ally = computer ? target : actor;
    const cChara *foe = computer ? actor : target;
    g_Party.m_vTerm.At(kTermBattleAlly) = ally ? ally->m_strName : std::string();
    g_Party.m_vTerm.At(kTermBattleFoe) = foe ? foe->m_strName : std::string();
    if (FireTrigger(actor, kTriggerBeforeBattle)) return;
    if (FireTrigger(actor, kTriggerHolderBeforeBattle)) return;
    g_Game.m_nNextType = kSceneBattle;
    m_nPhase = kMapPhaseFadeOut;
    m_nStep = 0;
    DrawMap();
}
