/*
 * Runs the tactical map scene as a phase machine. Frame reads the input and calls the member of
 * kPhases chosen by m_nPhase, and each phase moves the scene on by setting m_nPhase and m_nStep.
 * Phase -1 runs Enter once before the fade-in; Enter loads the map images, spawns the enemies and
 * binds events to units. FadeIn and FadeOut decide where a stage start, a battle return or a scene
 * change goes next. The cursor in g_MapCursor stays at a fixed screen cell while the view scrolls
 * under it, and m_vCellUnit maps each map cell to the unit standing there. The constructor saves
 * the party, roster and system on the first entry and restores them on a retry.
 */
#include "game/map/MapScene.h"

#include <mmsystem.h>

#include <algorithm>
#include <iterator>
#include <new>

#include "data/CharaTables.h"
#include "data/Class.h"
#include "data/Database.h"
#include "data/Event.h"
#include "data/Land.h"
#include "data/Media.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/WorldMap.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/CompareValue.h"
#include "game/battle/SkillLists.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitDatabase.h"
#include "game/map/EventActionsUnits.h"
#include "game/map/EventRunner.h"
#include "game/shell/Blit.h"
#include "game/shell/CharaTexture.h"
#include "game/shell/Effects.h"
#include "game/shell/Engine.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameSound.h"
#include "game/shell/GameWindow.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"
#include "game/shell/SystemImages.h"

using charatables::InRange;

// Cleared by the destructor when it points at the scene being deleted; RemoveUnitFromLiveMap goes
// through it.
cMapScene *g_lpMapScene = nullptr;
CURSOR_CLASS g_MapCursor;
// The party, roster and system as they were when the stage was first entered; a retry restores
// them.
cParty g_SavedParty;
VECTOR_CLASS<cFriend> g_SavedRoster;
cSystem g_SavedSystem;
// The common variables as they were when their editor opened, for the undo of button 3.
VECTOR_CLASS<int> g_vCommonVarBackup;

namespace {

// System images of the map.
constexpr int kStageBackImage = 4;
constexpr int kAccessoryImage = 11;
constexpr int kChipSheetImage = 47;
constexpr int kEventSheetImage = 50;
constexpr int kWordImage = 63;
// Loaded together in Enter and released, with the stage back image, in the destructor.
const int kMapImages[3] = {kChipSheetImage, kEventSheetImage, kWordImage};
constexpr int kCellSize = 32;
// Cells of the event-graphic sheet (16 columns of 32 two-frame cells).
constexpr int kEventGraphicCount = 512;
// The cursor's screen position: screen cell (9, 7).
constexpr int kCursorScreenX = kCursorColumn * kCellSize;
constexpr int kCursorScreenY = kCursorRow * kCellSize;
// Buttons of the input record: bit n is button n + 1.
constexpr uint16_t kButton3 = 1 << 2;
constexpr uint16_t kButton4 = 1 << 3;
constexpr uint16_t kButton5 = 1 << 4;
constexpr uint16_t kButton6 = 1 << 5;
constexpr uint16_t kButton7 = 1 << 6;
// One-shot masks of the frame: buttons 3 and 4 are reported while held,
// unless a list window asked for button 3 once per press.
constexpr int kMapButtonMask = 0xF3;
constexpr int kMapButtonMaskLatch3 = 0xF7;
// Music: the party's list entry of the stage and the music command.
constexpr int kStageMusicEntry = 2;
constexpr int kStageMusicCommand = 2;

// Frame rate / 60: frame counts written for 60 frames a second are scaled
// by it (0.5 at 30 frames a second).
double FrameFactor()
{
    const double r = g_Game.m_dFpsRate;
    // A rate that is not positive counts as 1.0.
    return r > 0 ? r : 1.0;
}

// The 32 x 32 range mark, blinking every 20 frames at 60 frames a second.
void DrawRangeMark(int blink, int x, int y)
{
    // With a factor of 1, blink values 0 to 20 draw the frame at x 0 and 21 to 39 the frame at x
    // 32, both from row 64 of the accessory image.
    const int sx = blink <= 20 * FrameFactor() ? 0 : 32;
    DDBlt(&g_DD.sdBackBuffer, x, y, kCellSize, kCellSize, &g_SystemSurface[kAccessoryImage], sx, 64,
          DDBLT_TRANSPARENT);
}

void AdvanceBlink(int &blink, double period)
{
    // The period may be fractional: 40 * 0.5 gives a wrap at 20.
    if (++blink >= period) blink = 0;
}

cWorldEventPage *EnteredWorldPage() { return g_Party.m_lpWorldEventPage; }

// Whether the stage was cleared before (or counts as cleared: no number).
int StageClearedBefore(const cParty &party)
{
    const cWorldEventPage *page = party.m_lpWorldEventPage;
    if (!page || page->m_nStageNo == 0) return 1;
    // A stage number outside the clear list counts as not cleared.
    if (page->m_nStageNo < 0 || page->m_nStageNo >= party.m_vClear.Count()) return 0;
    return party.m_vClear[size_t(page->m_nStageNo)] != 0;
}

// The roster keeps its 64 records in place while a stage runs: a copy
// assigns them one by one.
void CopyRoster(VECTOR_CLASS<cFriend> &to, const VECTOR_CLASS<cFriend> &from)
{
    if (to.size() != from.size()) {
        // Only a roster of another size is assigned as a whole.
        to = from;
        return;
    }
    for (size_t i = 0; i < to.size(); ++i) to[i] = from[i];
}

}  // namespace

// Indexed by m_nPhase in Frame; the menu runs 18 to 21 and 23 to 27 are reached as a first phase
// plus a command number, so their order here matters.
const ScenePhase<cMapScene> cMapScene::kPhases[kMapPhaseCount] = {
    &cMapScene::FadeIn,                 // 0
    &cMapScene::PhaseStageMenu,         // 1 stage start
    &cMapScene::PhasePlace,             // 2
    &cMapScene::PhaseSwap,              // 3
    &cMapScene::PhaseRemove,            // 4
    &cMapScene::PhaseMapLook,           // 5
    &cMapScene::PhaseRules,             // 6
    &cMapScene::PhaseStart,             // 7
    &cMapScene::PhaseTurnBack,          // 8
    &cMapScene::PhaseFriendTurn,        // 9 allies' turn
    &cMapScene::PhaseUnitCommand,       // 10
    &cMapScene::PhaseSpecial,           // 11
    &cMapScene::PhaseBattleTarget,      // 12 battle target
    &cMapScene::PhaseWaitEnd,           // 13
    &cMapScene::PhaseEquip,             // 14 equip
    &cMapScene::PhaseSkill,             // 15 skill
    &cMapScene::PhaseStock,             // 16 stock
    &cMapScene::PhaseTurnMenu,          // 17
    &cMapScene::PhaseSearch,            // 18
    &cMapScene::PhaseTurnRules,         // 19
    &cMapScene::PhaseTurnStock,         // 20
    &cMapScene::PhaseTurnEnd,           // 21
    &cMapScene::PhaseSystemMenu,        // 22
    &cMapScene::PhaseRetry,             // 23
    &cMapScene::PhaseClear,             // 24
    &cMapScene::PhaseTurnSkip,          // 25
    &cMapScene::PhaseCommonVariables,   // 26
    &cMapScene::PhaseQuit,              // 27
    &cMapScene::PhaseBattleStart,       // 28 battle start
    &cMapScene::SelectNextComputerUnit, // 29 next computer unit
    &cMapScene::DoComputerUnitAction,   // 30 computer unit's action
    &cMapScene::PhaseNothing,           // 31 event runner
    &cMapScene::PhaseNothing,           // 32
    &cMapScene::PhaseNothing,           // 33
    &cMapScene::PhaseStageClear,        // 34
    &cMapScene::PhaseGameOver,          // 35
    &cMapScene::FadeOut,                // 36
};

// Both outcomes lead to the same scene.
int StageEndSceneType()
{
    // Stage clear and turning back lead to the world map.
    return kSceneWorldMap;
}

void RemoveUnitFromLiveMap(cChara *unit)
{
    // Does nothing while no map scene is published.
    if (g_lpMapScene) g_lpMapScene->RemoveUnitFromMap(unit);
}

void LeaveStageForWorldMap(cMapScene &scene, int cleared)
{
    // A clear marks the world event's entry in m_vClear when that index is in range; otherwise the
    // party is marked as turned back. Either way the scene fades out.
    if (cleared) {
        const int stage = g_Party.m_nWorldEvent;
        if (stage >= 0 && stage < g_Party.m_vClear.Count()) g_Party.m_vClear[stage] = 1;
    } else {
        g_Party.m_bTurnBack = 1;
    }
    g_Game.m_nNextType = StageEndSceneType();
    scene.m_nPhase = kMapPhaseFadeOut;
}

cMapScene::cMapScene()
{
    // A previous scene of the map type marks a retry. A failed reload of the stage is only
    // reported; the restore still runs.
    if (g_Game.m_nPrevType == kSceneMap) {
        // A retry: the stage as its file holds it, and the party, roster and
        // system of the moment the stage was first entered.
        const cWorldEventPage *page = EnteredWorldPage();
        if (page && !g_Stage.Load(page->m_strStagePath.c_str()))
            WriteReport("ステージの再読み込みに失敗しました: %s\n", page->m_strStagePath.c_str());
        g_Party = g_SavedParty;
        CopyRoster(g_vecRoster, g_SavedRoster);
        g_System = g_SavedSystem;
    } else {
        g_SavedParty = g_Party;
        CopyRoster(g_SavedRoster, g_vecRoster);
        g_SavedSystem = g_System;
    }
    // Pages marked for the first try only are then shut off (CheckPageConditions).
    m_bNotFirstTry = StageClearedBefore(g_Party);
    std::copy(std::begin(kEventActions), std::end(kEventActions), std::begin(m_pfnEventAct));
    // Phase -1 makes the first Frame run Enter.
    m_nPhase = -1;
}

cMapScene::~cMapScene()
{
    ReleaseEventOverlays();
    // The three map images and the stage back image.
    for (int row : {kChipSheetImage, kEventSheetImage, kWordImage, kStageBackImage})
        DDReleaseSurface(&g_SystemSurface[row]);
    // A deleted scene is never reached through the published pointer.
    if (g_lpMapScene == this) g_lpMapScene = nullptr;
}

void cMapScene::Frame()
{
    INPUT_STATE &input = g_vecInput.At(0);
    input.RepeatDirections();
    // The latch is cleared after use, so a list phase must set it again on each frame.
    input.TriggerButtons(m_bLatchButton3 ? kMapButtonMaskLatch3 : kMapButtonMask);
    m_bLatchButton3 = 0;
    if (m_nPhase == -1) {
        // Enter runs once, inside RunGuarded, and the fade-in follows.
        RunGuarded([&] { Enter(); });
        m_nPhase = 0;
    }
    // A phase outside the table runs nothing.
    if (m_nPhase < 0 || m_nPhase >= kMapPhaseCount) return;
    // Button 5 shows and hides the event messages and pictures marked for
    // it, in every phase; the phases that show the terrain information
    // switch that with the same press, and its sound is played there. A
    // phase without that window plays it here, once a press.
    const bool displayKey = (input.m_wButton & kButton5) != 0;
    if (displayKey) g_Party.m_bDisplay1 = !g_Party.m_bDisplay1;
    // Reset before the phase runs, so that the phase can report that it has already played the
    // sound.
    m_bDisplayKeySounded = 0;
    (this->*kPhases[m_nPhase])();
    if (displayKey && !m_bDisplayKeySounded) PlaySystemSE(5);
}

void cMapScene::Enter()
{
    g_Party.SetSituationMusic(g_Stage.m_nBgm, kStageMusicEntry);
    g_Game.RequestBgm(g_Stage.m_nBgm, 1, kStageMusicCommand);
    // A failed load of the map images is reported and the main window is asked to close.
    if (!DDLoadSurfaceList(g_SystemSurface, kMapImages, 3)) {
        WriteReport("マップの画像のロードに失敗しました\n");
        if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
    }
    if (g_Stage.m_nBack >= 0 && g_Stage.m_nBack < g_Database.m_vBack.Count())
        LoadImageSlot(kStageBackImage, g_Database.m_vBack[size_t(g_Stage.m_nBack)]);
    SizeGrids();
    // Only group 0 is on at first; with all groups at start, every group but 0 is on.
    m_vGroupOn.assign(kEnemyGroupCount, 0);
    m_vGroupOn[0] = 1;
    // Guest allies of the previous stage are gone.
    ClearGuestFriends();
    if (g_Stage.m_bAllGroupsAtStart) {
        std::fill(m_vGroupOn.begin(), m_vGroupOn.end(), 1);
        m_vGroupOn[0] = 0;
    }
    m_lpLeader = nullptr;
    // Each member is reset for the stage; the last used leader in roster order becomes m_lpLeader.
    for (cFriend &member : g_vecRoster) {
        member.ResetForStage();
        if (UnitUsed(member) && UnitLeader(member)) m_lpLeader = &member;
    }
    // The events are bound after the enemies exist and the unit list is rebuilt, so both sides can
    // hold events.
    SpawnStageEnemies(m_lstEnemyBody, m_lstEnemy, *this, g_Stage.m_vecEnemy);
    RebuildUnitList();
    m_nStartGroup = g_Stage.m_nAllyStartGroup;
    if (InRange(g_Stage.m_vecGroupPos, m_nStartGroup)) {
        const cGroupPos &group = g_Stage.m_vecGroupPos[size_t(m_nStartGroup)];
        SetCursorCell(group.m_nX, group.m_nY);
    } else {
        // Without a valid start group, the cursor starts at cell (0, 0).
        SetCursorCell(0, 0);
    }
    if (const cWorldEventPage *page = EnteredWorldPage())
        if (page->m_bVariation && InRange(g_Party.m_vGVal, page->m_nVariationVar))
            g_Party.m_vGVal[size_t(page->m_nVariationVar)] = page->m_nVariationValue;
    g_Party.RenewLeaderName();
    BindUnitEvents();
    // The view stays on the start group; the phases put the cursor back in
    // its centre (CenterCursorOnView).
    g_MapCursor.Reset();
}

void cMapScene::RebuildUnitList()
{
    m_lstUnit.clear();
    // Allies first, then enemies.
    for (cChara *u : m_lstFriend) m_lstUnit.push_back(u);
    for (cChara *u : m_lstEnemy) m_lstUnit.push_back(u);
}

void cMapScene::FadeIn()
{
    DrawMap();
    // Waits, frame by frame, until the fade reports that it is done.
    if (!DDFadeIn(g_Game.m_nFadeSpeed)) return;
    switch (g_Game.m_nPrevType) {
    case kSceneWorldMap:
    case kSceneMap:
        // The stage's start events run before the stage-start menu; an
        // end code has sent the scene to its own phase instead.
        if (FireTrigger(nullptr, kTriggerStageStart) != kEventEndNone) return;
        g_MapCursor.Reset();
        m_nPhase = kMapPhaseStageMenu;
        break;
    case kSceneBattle:
        g_Game.RequestBgm(g_Stage.m_nBgm, 1, kStageMusicCommand);
        g_MapCursor.Reset();
        // A trigger that fired leaves the next phase to the event.
        if (FireAfterBattleTriggers()) return;
        if (m_bFriendTurn) {
            // The ally's action ends in phase 13, step 3.
            if (IsAlive(m_lpSelUnit)) SetCursorCell(UnitX(*m_lpSelUnit), UnitY(*m_lpSelUnit));
            cChara *enemy = g_BattleRequest.m_lpRightEnemy;
            // After a defeated enemy, the ally may act again when the system allows a reaction
            // after a kill.
            if (g_System.m_bReactAfterKill && enemy && UnitDefeated(*enemy)) m_bReAct = 1;
            m_nPhase = kMapPhaseWaitEnd;
            m_nStep = 3;
            return;
        }
        // On the computer's turn, the unit's action is ended, and the next computer unit is chosen
        // unless that end has already moved the scene.
        if (EndUnitAction(g_BattleRequest.m_lpRightEnemy)) return;
        g_MapCursor.KeepTop();
        m_nPhase = kMapPhaseComputerNext;
        break;
    default:
        m_nPhase = kMapPhaseStageMenu;
        break;
    }
    m_nStep = 0;
}

int cMapScene::FireAfterBattleTriggers()
{
    // Both units of the battle are in the record; the battle never starts
    // without them.
    cChara *ally = g_BattleRequest.m_lpLeftFriend;
    cChara *enemy = g_BattleRequest.m_lpRightEnemy;
    cChara *unit = m_lpSelUnit;
    // Triggers fire in a fixed order and the first one that fires stops the rest: after-battle
    // triggers, then the enemy's fall, or only if the enemy stands, the ally's fall, with the
    // leader's fall before the other ally triggers.
    for (int code : {kTriggerAfterBattle, kTriggerHolderAfterBattle})
        if (FireTrigger(unit, code)) return 1;
    if (enemy && UnitDefeated(*enemy)) {
        for (int code : {kTriggerEnemyFell, kTriggerHolderEnemyFell})
            if (FireTrigger(unit, code)) return 1;
    } else if (ally && UnitDefeated(*ally)) {
        if (UnitLeader(*ally) && FireTrigger(unit, kTriggerLeaderFell)) return 1;
        for (int code : {kTriggerAllyFell, kTriggerHolderAllyFell})
            if (FireTrigger(unit, code)) return 1;
    }
    return 0;
}

void cMapScene::FadeOut()
{
    // Waits until the fade-out is done, then clears the back buffer to opaque black.
    if (!DDFadeOut(g_Game.m_nFadeSpeed)) return;
    if (g_DD.lpDevice) DDFillSurface(&g_DD.sdBackBuffer, 0xFF000000u);
    switch (g_Game.m_nNextType) {
    case kSceneTitle:
    // Phase -1 makes a later Frame of this object run Enter again.
    case kSceneWorldMap: m_nPhase = -1; break;
    case kSceneMap: g_Game.m_bRecreate = 1; break;
    case kSceneBattle:
        g_Game.m_bKeepScenes = 1;
        // Phase 0 fades in again when the scene returns from the battle; FadeIn then takes the
        // battle branch.
        m_nPhase = 0;
        break;
    default: break;
    }
    g_Game.FinishSceneChange(kSceneMap);
}

// --- view and cursor -------------------------------------------------------------

void cMapScene::SetViewFromCell(int x, int y)
{
    // The view is placed so that cell (x, y) sits at the cursor's screen cell: with that cell at
    // (9, 7), cell (20, 10) gives view (11, 3). Nothing clamps the view, so near an edge it can go
    // negative.
    m_nViewX = x - kCursorColumn;
    m_nViewY = y - kCursorRow;
}

void cMapScene::CenterCursorOnView()
{
    CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
    c->nColumn = m_nViewX + kCursorColumn;
    c->nRow = m_nViewY + kCursorRow;
    c->nX = kCursorScreenX;
    c->nY = kCursorScreenY;
}

// Moves the cursor to a map cell and scrolls the view with it; the cursor's screen position never
// changes.
void cMapScene::SetCursorCell(int x, int y)
{
    CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
    c->nColumn = x;
    c->nRow = y;
    SetViewFromCell(x, y);
    c->nX = kCursorScreenX;
    c->nY = kCursorScreenY;
}

void cMapScene::MoveMapCursor(const INPUT_STATE &input)
{
    CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
    // Button 3 held moves 3 cells a step. Left beats right and up beats down; e.g. column 1 moved
    // left by 3 gives -2, which is clamped to 0.
    const int step = (input.m_wButton & kButton3) ? 3 : 1;
    const uint16_t d = input.m_wDirection;
    if (d & kInputLeft) c->nColumn -= step;
    else if (d & kInputRight) c->nColumn += step;
    if (d & kInputUp) c->nRow -= step;
    else if (d & kInputDown) c->nRow += step;
    c->nColumn = std::max(0, std::min(c->nColumn, MapWidth() - 1));
    c->nRow = std::max(0, std::min(c->nRow, MapHeight() - 1));
    SetViewFromCell(c->nColumn, c->nRow);
    c->nX = kCursorScreenX;
    c->nY = kCursorScreenY;
}

void cMapScene::CentreCursorOnStepZero()
{
    // Runs only on step 0, then moves to step 1, so the cursor is centred once per phase entry.
    if (m_nStep != 0) return;
    CenterCursorOnView();
    m_nStep = 1;
}

cChara *cMapScene::MoveFreeCursor(const INPUT_STATE &input)
{
    MoveMapCursor(input);
    PlayCursorSE(input.m_wDirection, 3, 0);
    // Also makes the unit under the cursor (possibly null) the selected unit.
    return m_lpSelUnit = GetUnitAtCursor();
}

void cMapScene::PopToPhase(int sound, int phase, int step)
{
    // A negative sound plays nothing; one cursor level is always popped.
    if (sound >= 0) PlaySystemSE(sound);
    g_MapCursor.Pop(1);
    m_nPhase = phase;
    m_nStep = step;
}

void cMapScene::TurnSkillListKey(const INPUT_STATE &input, int kind)
{
    // Button 3 switches to another list, with system sound 5, and the list scrolls back to its
    // top.
    if (!(input.m_wButton & kButton3)) return;
    PlaySystemSE(5);
    ChangeSkillList(m_nSkillList, m_nSkillSel, g_MapCursor.m_lpCurrent->nRow, kind);
    m_nListTop = 0;
}

void cMapScene::MoveListPointer(const INPUT_STATE &input, int x, int top, int rows, int total)
{
    // The rows start 16 pixels below top, 16 pixels apart; rows are the visible rows and total the
    // entries.
    g_MapCursor.MoveList(input.m_wDirection, 1, m_nListTop, top + 16, 16, x, rows, total, 0, nullptr);
    PlayCursorSE(input.m_wDirection, 2, 0);
}

void cMapScene::MarkTime() { m_dwMarkTime = timeGetTime(); }

// The unsigned subtraction gives the right span across a wrap of timeGetTime.
DWORD cMapScene::ElapsedTime() const { return timeGetTime() - m_dwMarkTime; }

// --- cells and units -----------------------------------------------------------------

int cMapScene::GetCellIndexOfCursor() const
{
    const CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
    return GetCellIndex(c->nColumn, c->nRow);
}

int cMapScene::GetMapChipAt(int x, int y) const { return g_Stage.m_vecChip.At(GetCellIndex(x, y)); }

int cMapScene::GetMapChipAtCursor() const { return g_Stage.m_vecChip.At(GetCellIndexOfCursor()); }

int cMapScene::ContainsXY(int x, int y, const VECTOR_CLASS<POINT> &cells)
{
    for (const POINT &p : cells)
        if (p.x == x && p.y == y) return 1;
    return 0;
}

cChara *cMapScene::GetUnitAtCursor() { return m_vCellUnit.At(GetCellIndexOfCursor()); }

cChara *cMapScene::GetUnitAtPos(const MapCell &pos) { return m_vCellUnit.At(GetCellIndexOfPos(pos)); }

int cMapScene::IsOnMap(const cChara *unit) { return unit && UnitOnMap(*unit) != 0; }

int cMapScene::IsAlive(const cChara *unit) { return unit && unit->IsAliveOnMap(); }

int cMapScene::CanActNow(const cChara *unit) const
{
    if (!IsAlive(unit) || UnitActed(*unit)) return 0;
    // On the allies' turn only allies (m_bEnemy 0) can act, otherwise only enemies.
    return m_bFriendTurn ? unit->m_bEnemy == 0 : unit->m_bEnemy != 0;
}

int cMapScene::IsOpponent(const cChara *unit, const cChara *other)
{
    return IsAlive(unit) && other && unit->m_bEnemy != other->m_bEnemy;
}

int cMapScene::IsUnitOnEvent(const cChara *unit, const cEvent &event)
{
    return IsAlive(unit) && unit->m_nMapX == event.m_nX && unit->m_nMapY == event.m_nY;
}

int cMapScene::IsUnitInCells(const cChara *unit, const VECTOR_CLASS<POINT> &cells)
{
    return IsAlive(unit) && ContainsXY(unit->m_nMapX, unit->m_nMapY, cells);
}

cChara *cMapScene::FindUnitByCharaId(const LIST_CLASS<cChara *> &list, int id)
{
    // The first unit whose m_nMapWork8 is set and whose m_nMapWork9 equals id.
    for (cChara *u : list)
        if (u && u->m_nMapWork8 && u->m_nMapWork9 == id) return u;
    return nullptr;
}

int cMapScene::FindLeaderCell() const
{
    // The cell index of the first ally leader in cell order; -1 when there is none.
    for (int i = 0; i < m_vCellUnit.Count(); ++i) {
        const cChara *u = m_vCellUnit[size_t(i)];
        if (u && u->m_bEnemy == 0 && UnitLeader(*u)) return i;
    }
    return -1;
}

int cMapScene::LiftUnit(cChara *unit)
{
    // A locked unit is refused. Every cell holding the unit is cleared, and the on-map and lock
    // flags are cleared even when no cell held it; the return says whether a cell held it.
    if (!unit || UnitPosLocked(*unit)) return 0;
    int lifted = 0;
    for (cChara *&c : m_vCellUnit)
        if (c == unit) {
            c = nullptr;
            lifted = 1;
        }
    UnitOnMap(*unit) = 0;
    UnitPosLocked(*unit) = 0;
    return lifted;
}

int cMapScene::PlaceFriendAt(cChara *unit, const MapCell &pos)
{
    // The cell must belong to the start group's cells and to the map. Its occupant must be the
    // unit itself, or an ally that is not locked.
    if (!InRange(g_Stage.m_vecGroupPos, m_nStartGroup)) return 0;
    if (!ContainsCell(pos, g_Stage.m_vecGroupPos[size_t(m_nStartGroup)].m_vecPos) || !InMap(pos.x, pos.y)) return 0;
    cChara *&cell = m_vCellUnit.At(GetCellIndexOfPos(pos));
    cChara *there = cell;
    auto liftable = [](cChara *u) { return u && u->m_bEnemy == 0 && !UnitPosLocked(*u); };
    if (there && there != unit && !liftable(there)) return 0;
    // A null unit empties the cell.
    if (!unit) {
        if (there) LiftUnit(there);
        return 1;
    }
    // A locked unit already on the map is refused.
    if (UnitOnMap(*unit) && UnitPosLocked(*unit)) return 0;
    // The occupant is lifted off the map, not moved: placing A on B's cell leaves B off the map.
    if (there && there != unit) LiftUnit(there);
    if (UnitOnMap(*unit)) LiftUnit(unit);
    UnitOnMap(*unit) = 1;
    UnitX(*unit) = pos.x;
    UnitY(*unit) = pos.y;
    m_vCellUnit.At(GetCellIndexOfPos(pos)) = unit;
    return 1;
}

void cMapScene::RemoveUnitFromMap(cChara *unit)
{
    // Only the cells are cleared; the unit's own flags and position stay as they were.
    for (cChara *&c : m_vCellUnit)
        if (c == unit) c = nullptr;
}

void cMapScene::BindUnitEvents()
{
    // Events not held by a unit keep a null holder; the units' own m_lpHoldEvent links are not
    // cleared here.
    for (cEvent &e : g_Stage.m_vecEvent) e.m_lpHolder = nullptr;
    auto bind = [](LIST_CLASS<cChara *> &units) {
        for (cEvent &e : g_Stage.m_vecEvent) {
            if (!e.m_bHeldByChara) continue;
            for (cChara *u : units) {
                if (!u || u->m_nMapX != e.m_nX || u->m_nMapY != e.m_nY) continue;
                u->m_lpHoldEvent = &e;
                e.m_lpHolder = u;
                break;
            }
        }
    };
    // Each event takes the first unit of a list on its cell; the enemy pass runs second, so an
    // enemy on the same cell replaces an ally as the event's holder.
    bind(m_lstFriend);
    bind(m_lstEnemy);
}

int cMapScene::CheckPageConditions(const cEventPage &page, const cEvent &event) const
{
    if (page.m_bTurnA) {
        // Every 0 means exactly the base turn and every 1 means the base turn or later; otherwise
        // turn % every must equal the base, e.g. every 3 with base 1 matches turns 1, 4 and 7.
        if (page.m_nTurnAEvery == 0) {
            if (m_nTurn != page.m_nTurnABase) return 0;
        } else if (page.m_nTurnAEvery == 1) {
            if (m_nTurn < page.m_nTurnABase) return 0;
        } else if (m_nTurn % page.m_nTurnAEvery != page.m_nTurnABase) {
            return 0;
        }
    }
    // The turn range of condition B includes both ends.
    if (page.m_bTurnB && (m_nTurn < page.m_nTurnBFrom || m_nTurn > page.m_nTurnBTo)) return 0;
    if (page.m_bEventVar && !CompareValue(event.m_nVarValue, page.m_nEventVarValue, page.m_nEventVarCompare)) return 0;
    // Common variable 0 means no condition; a variable outside the list reads as 0.
    if (page.m_nCommonVar != 0) {
        const int value = InRange(g_Party.m_vGVal, page.m_nCommonVar) ? g_Party.m_vGVal[size_t(page.m_nCommonVar)] : 0;
        if (!CompareValue(value, page.m_nCommonVarValue, page.m_nCommonVarCompare)) return 0;
    }
    if (page.m_bFirstTryOnly && m_bNotFirstTry) return 0;
    return 1;
}

cEventPage *cMapScene::FindActivePage(cEvent &event)
{
    // The first page in order whose conditions hold; null when none does, and DrawEvents then
    // skips the event.
    for (cEventPage &page : event.m_vecPage)
        if (CheckPageConditions(page, event)) return &page;
    return nullptr;
}

cChara *cMapScene::GetPartyMemberAt(int column, int row)
{
    // Eight slots per row: column 3, row 2 gives slot 19.
    const int slot = column + 8 * row;
    if (!InRange(g_vecRoster, slot)) return nullptr;
    cFriend &f = g_vecRoster[size_t(slot)];
    return UnitUsed(f) ? &f : nullptr;
}

cChara *cMapScene::FindPartyMemberById(int id)
{
    for (cFriend &f : g_vecRoster)
        if (UnitUsed(f) && !UnitOnMap(f) && f.m_nIndex == id) return &f;
    return nullptr;
}

// --- drawing -----------------------------------------------------------------------

void cMapScene::DrawRangeGrid(const VECTOR_CLASS<int> &grid)
{
    if (!g_DD.lpDevice) return;
    // The blink runs on a 40-frame period at 60 frames a second; the marks are queued and flushed
    // together.
    AdvanceBlink(m_nRangeBlink, 40 * FrameFactor());
    DDBeginQueue(0);
    for (int row = 0; row < kViewRows; ++row)
        for (int col = 0; col < kViewColumns; ++col) {
            const int x = m_nViewX + col, y = m_nViewY + row;
            if (InMap(x, y) && grid.At(GetCellIndex(x, y)) != 0)
                DrawRangeMark(m_nRangeBlink, col * kCellSize, row * kCellSize);
        }
    DDFlushQueue();
}

void cMapScene::DrawCellList(const VECTOR_CLASS<MapCell> &cells)
{
    if (!g_DD.lpDevice) return;
    AdvanceBlink(m_nListBlink, 40 * FrameFactor());
    for (const MapCell &c : cells)
        DrawRangeMark(m_nListBlink, (c.x - m_nViewX) * kCellSize, (c.y - m_nViewY) * kCellSize);
}

void cMapScene::DrawChips()
{
    SURFACE_DATA *sheet = &g_SystemSurface[kChipSheetImage];
    for (int row = 0; row < kViewRows; ++row)
        for (int col = 0; col < kViewColumns; ++col) {
            const int x = m_nViewX + col, y = m_nViewY + row;
            if (!InMap(x, y)) continue;
            const int chip = GetMapChipAt(x, y);
            // A chip outside the land table draws graphic 0. The sheet has 8 graphics per row:
            // graphic 13 comes from (160, 32).
            const int n = InRange(g_vecLand, chip) ? g_vecLand[size_t(chip)].m_nGraphic : 0;
            DDBlt(&g_DD.sdBackBuffer, col * kCellSize, row * kCellSize, kCellSize, kCellSize, sheet, (n % 8) * 32,
                  (n / 8) * 32, DDBLT_PLAIN);
        }
}

void cMapScene::DrawEvents()
{
    const double r = FrameFactor();
    AdvanceBlink(m_nEventBlink, 60 * r);
    // The first frame is shown for the first half of a 60-frame period. E.g. graphic 70 is read
    // from x 128 or 160 and y 192.
    const int frame = m_nEventBlink <= 30 * r ? 0 : 1;
    SURFACE_DATA *sheet = &g_SystemSurface[kEventSheetImage];
    for (cEvent &e : g_Stage.m_vecEvent) {
        const int col = e.m_nX - m_nViewX, row = e.m_nY - m_nViewY;
        if (col < 0 || row < 0 || col >= kViewColumns || row >= kViewRows) continue;
        const cEventPage *page = FindActivePage(e);
        if (!page) continue;
        // Kind 13 stores any number: one outside the sheet draws nothing.
        const int g = page->m_nGraphic;
        if (g < 0 || g >= kEventGraphicCount) continue;
        DDBlt(&g_DD.sdBackBuffer, col * kCellSize, row * kCellSize, kCellSize, kCellSize, sheet,
              frame * 32 + (g / 32) * 64, (g % 32) * 32, DDBLT_TRANSPARENT);
    }
}

void cMapScene::DrawUnits(int flag)
{
    const INPUT_STATE &input = g_vecInput.At(0);
    // Units are hidden while button 4 is held; the button 7 and 6 switches are then not read
    // either.
    if (input.m_wButton & kButton4) return;
    if (input.m_wButton & kButton7) {
        PlaySystemSE(5);
        g_Party.m_bDisplay3 = !g_Party.m_bDisplay3;
    }
    // The set-skill icons show only in automatic battle; unit mode 0 leaves
    // their switch alone (the stage-start menu's party panel owns button 6).
    if (g_System.m_nBattleMode != kBattleModeAuto) {
        g_Party.m_bDisplay2 = 0;
    } else if (flag && (input.m_wButton & kButton6)) {
        PlaySystemSE(5);
        g_Party.m_bDisplay2 = !g_Party.m_bDisplay2;
    }
    // The units are drawn from the cell grid, so a unit that is in the lists but on no cell is not
    // drawn.
    for (cChara *u : m_vCellUnit) {
        if (!IsAlive(u) || !UnitUsed(*u)) continue;
        const int col = u->m_nMapX - m_nViewX, row = u->m_nMapY - m_nViewY;
        if (col < 0 || row < 0 || col >= kViewColumns || row >= kViewRows) continue;
        u->DrawMapChip(&g_DD.sdBackBuffer, col * kCellSize, row * kCellSize, 0);
    }
}

void cMapScene::DrawMapView(int, int showList, const VECTOR_CLASS<MapCell> *cells, int unitMode)
{
    if (!g_DD.lpDevice) return;
    // The first parameter is not used. Layers from the back: grey fill, stage back image, chips,
    // events, the blinking cell list, units, then event pictures and windows.
    DDFillRectRGB(&g_DD.sdBackBuffer, 0, 0, 640, 480, 80, 80, 80);
    if (g_Stage.m_nBack >= 0 && g_Stage.m_nBack < g_Database.m_vBack.Count())
        m_Back.Draw(&g_DD.sdBackBuffer, &g_SystemSurface[kStageBackImage], g_Database.m_vBack[size_t(g_Stage.m_nBack)]);
    DrawChips();
    DrawEvents();
    if (showList && cells) DrawCellList(*cells);
    DrawUnits(unitMode);
    DrawEventOverlays();
}

void cMapScene::DrawMapCursor()
{
    if (!g_DD.lpDevice) return;
    const CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
    // The cursor image comes from (0, 32) of the accessory image, at the cursor's screen position.
    DDBlt(&g_DD.sdBackBuffer, c->nX, c->nY, kCellSize, kCellSize, &g_SystemSurface[kAccessoryImage], 0, 32,
          DDBLT_TRANSPARENT);
}

cScene *NewMapScene()
{
    // Returns null when the allocation fails, instead of throwing.
    return new (std::nothrow) cMapScene();
}
