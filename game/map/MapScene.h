#pragma once
// The tactical map scene (scene type 3): one stage from the placement of the
// allies to its end. Everything happens inside the current phase, an index
// into a table of 37 handlers: the stage start, the turn flow of both sides,
// the unit and turn menus, the battle hand-off, the events and the stage end.
//
// The cell grids, the unit lists and the fills are those of cMapField
// (MoveRange.h), which the scene derives from; the scene adds the phases,
// the view and cursor, the lookups that the phases and event actions share
// and the drawing.
#include <windows.h>

#include <string>

#include "data/Chara.h"
#include "data/Containers.h"
#include "data/Cursor.h"
#include "data/Stage.h"
#include "data/System.h"
#include "game/battle/Party.h"
#include "game/map/MoveRange.h"
#include "game/shell/BackView.h"
#include "game/shell/GameScene.h"
#include "data/EventActionType.h"
#include "game/shell/EventMessage.h"
#include "game/shell/EventPicture.h"

class cEvent;
class cEventPage;
class cEventAct;
class cMoveAI;
class cSkill;
class cAcqSkill;
class cHasSkill;

constexpr int kMapPhaseCount = 37;
constexpr int kMapPhaseFadeIn = 0;
constexpr int kMapPhaseStageMenu = 1;
// ===== phases of the turn flow, stage start and end, turn and system menus =====
constexpr int kMapPhasePlace = 2;
constexpr int kMapPhaseRules = 6;
constexpr int kMapPhaseStart = 7;
constexpr int kMapPhaseFriendTurn = 9;
constexpr int kMapPhaseUnitCommand = 10;
constexpr int kMapPhaseSpecial = 11;
constexpr int kMapPhaseWaitEnd = 13;
constexpr int kMapPhaseTurnMenu = 17;
constexpr int kMapPhaseTurnEnd = 21;
constexpr int kMapPhaseSystemMenu = 22;
constexpr int kMapPhaseCommonVariables = 26;
constexpr int kMapPhaseBattleStart = 28;
constexpr int kMapPhaseComputerNext = 29;
// Rows of the rules view: a heading and four conditions for each of the
// three lists, a blank line between the lists, a blank last row.
constexpr int kRulesRows = 18;
// Trigger codes of the turn flow and of the return from a battle.
enum : int {
    kTriggerFriendTurnStart = 0,
    kTriggerFriendTurnEnd = 1,
    kTriggerFriendActEnd = 2,
    kTriggerEnemyTurnStart = 4,
    kTriggerEnemyTurnEnd = 5,
    kTriggerEnemyActEnd = 6,
    kTriggerSideStart = 7,
    kTriggerSideEnd = 8,
    kTriggerActEnd = 9,
    kTriggerAfterBattle = 11,
    kTriggerEnemyFell = 12,
    kTriggerAllyFell = 13,
    kTriggerLeaderFell = 14,
    kTriggerHolderAfterBattle = 18,
    kTriggerHolderEnemyFell = 19,
    kTriggerHolderAllyFell = 20,
};
// One entry of the acting ally's command menu: the command's number in the
// system's unit command list (0 for a special command), its text and, for
// a special command, the event page that offers it.
struct UNIT_CMD {
    int nNum = 0;
    std::string strText;
    cEventPage *lpPage = nullptr;
};
// ===== end of the turn-flow block =====
constexpr int kMapPhaseStageClear = 34;
constexpr int kMapPhaseGameOver = 35;
constexpr int kMapPhaseFadeOut = 36;
// The view shows 20 x 15 cells; the cursor stays on screen cell (9, 7).
constexpr int kViewColumns = 20;
constexpr int kViewRows = 15;
constexpr int kCursorColumn = 9;
constexpr int kCursorRow = 7;

class cMapScene : public cScene, public cMapField {
public:
    cMapScene();
    ~cMapScene() override;
    void Frame() override;
    void Enter() override;
    void FadeIn() override;
    void FadeOut() override;

    // --- view and cursor (g_MapCursor's current record) ---
    void SetViewFromCell(int x, int y);
    void CenterCursorOnView();
    void SetCursorCell(int x, int y);
    void MoveMapCursor(const struct INPUT_STATE &input);
    // The views with a free map cursor: step 0 puts the cursor on the
    // view's centre (step 1 follows); each frame moves it with its sound
    // (both axes), and the unit under it becomes m_lpSelUnit.
    void CentreCursorOnStepZero();
    cChara *MoveFreeCursor(const struct INPUT_STATE &input);
    // Leaves a view: the sound (none when negative), the view's cursor
    // level popped, then the phase and step given.
    void PopToPhase(int sound, int phase, int step = 0);
    // The list windows' keys: button 3 (system sound 5) turns to the next
    // list offered for the menu kind, the window back on its top row; the
    // pointer moves over `rows` of `total` rows from m_nListTop, the first
    // at (x, top + 16), with its sound on the vertical axis.
    void TurnSkillListKey(const struct INPUT_STATE &input, int kind);
    void MoveListPointer(const struct INPUT_STATE &input, int x, int top, int rows, int total);
    void MarkTime();
    DWORD ElapsedTime() const;

    // --- cells and units ---
    int GetCellIndexOfPos(const MapCell &pos) const { return GetCellIndex(pos.x, pos.y); }
    int GetCellIndexOfCursor() const;
    int GetMapChipAt(int x, int y) const;
    int GetMapChipAtCursor() const;
    static int ContainsXY(int x, int y, const VECTOR_CLASS<POINT> &cells);
    static int ContainsCell(const MapCell &pos, const VECTOR_CLASS<POINT> &cells) { return ContainsXY(pos.x, pos.y, cells); }
    cChara *GetUnitAtCursor();
    cChara *GetUnitAtPos(const MapCell &pos);
    static int IsOnMap(const cChara *unit);
    static int IsAlive(const cChara *unit);
    int CanActNow(const cChara *unit) const;
    static int IsOpponent(const cChara *unit, const cChara *other);
    static int IsUnitOnEvent(const cChara *unit, const cEvent &event);
    static int IsUnitInCells(const cChara *unit, const VECTOR_CLASS<POINT> &cells);
    static cChara *FindUnitByCharaId(const LIST_CLASS<cChara *> &list, int id);
    int FindLeaderCell() const;
    int LiftUnit(cChara *unit);
    int PlaceFriendAt(cChara *unit, const MapCell &pos);
    void RemoveUnitFromMap(cChara *unit);
    void BindUnitEvents();
    cEventPage *FindActivePage(cEvent &event);
    int CheckPageConditions(const cEventPage &page, const cEvent &event) const;
    cChara *GetPartyMemberAt(int column, int row);

    // --- event targets (EventTrigger.cpp) ---
    // The target condition of a page: 1 when it holds; `out` (when given)
    // gets the units found, emptied when the answer comes from "いないなら".
    int CheckPageTarget(cChara *unit, const cEventPage &page, const cEvent &event, LIST_CLASS<cChara *> *out);
    int FindTriggerUnits(LIST_CLASS<cChara *> *out, cChara *unit, const cEvent &event, int area, int subject,
                         int groupPos, int friendId, int bGroup, int group, int bCharaId, int charaId);
    int FindTriggerFriends(LIST_CLASS<cChara *> *out, const cEvent &event, int area, int groupPos, int friendId,
                           int bGroup, int group, int bCharaId, int charaId);
    int FindTriggerEnemies(LIST_CLASS<cChara *> *out, const cEvent &event, int area, int groupPos, int friendId,
                           int bGroup, int group, int bCharaId, int charaId);
    int CheckTriggerUnit(LIST_CLASS<cChara *> *out, cChara *unit, const cEvent &event, int area, int groupPos,
                         int friendId, int bGroup, int group, int bCharaId, int charaId);

    // --- event interpreter (EventRunner.cpp) ---
    // Fires a trigger code (unit null for the codes fired without one) and
    // runs every page that may run; returns the end code (0 when the stage
    // goes on).
    int FireTrigger(cChara *unit, int code);
    // After a battle: triggers 11 and 18, then 12 and 19 (the enemy fell)
    // or 14 (the leader fell), 13 and 20 (the ally fell); 1 as soon as one
    // ended the stage.
    int FireAfterBattleTriggers();
    // One pass over the stage's events; 1 when a page ran.
    int CheckEventTrigger(cChara *unit, int code);
    // The event thread's work: the actions of m_lpEventPage, one handler
    // call per presented frame.
    void RunEventPage();

    // --- event actions: handlers by kind (no argument; non-zero = finished) ---
    int EActNone();
    int EActWait();           // 3 (EventActions.cpp)
    int EActSetMapCursor();   // 4
    int EActWarp();           // 5
    int EActChangeEventPic(); // 13
    int EActPlaySound();      // 14
    int EActChangeBgm();      // 15
    int EActStageClear();     // 24 (EventRunner.cpp)
    int EActGameOver();       // 25
    int EActReturn();         // 26
    // Kinds 6-9 (EventActionsUnits.cpp) and 17-23 (EventActionsParty.cpp).
    int EActCreaseEnemyGroup();  // 6
    int EActCopyEnemy();         // 7
    int EActPutFriend();         // 8
    int EActChangeStartPos();    // 9
    int EActCreaseSalt();        // 17
    int EActAcquireSkill();      // 18
    int EActCreaseStock();       // 19
    int EActAddShopSkill();      // 20
    int EActGetRandomSkill();    // 21
    int EActChangeFriendShop();  // 22
    int EActChangeParty();       // 23
    using EventActFn = int (cMapScene::*)();
    // The handlers by action kind, the table the constructor copies.
    static const EventActFn kEventActions[kEventActionKinds];
    cChara *FindPartyMemberById(int id);

    // --- drawing (into the back buffer) ---
    void DrawMapView(int overlayMode, int showList, const VECTOR_CLASS<MapCell> *cells, int unitMode);
    void DrawRangeGrid(const VECTOR_CLASS<int> &grid);
    void DrawCellList(const VECTOR_CLASS<MapCell> &cells);
    void DrawMap() { DrawMapView(0, 0, nullptr, 1); }
    void DrawMapFlagged(int overlayMode) { DrawMapView(overlayMode, 0, nullptr, 1); }
    void DrawMapMarked(int show, const VECTOR_CLASS<MapCell> &cells) { DrawMapView(0, show, &cells, 1); }
    void DrawChips();
    void DrawEvents();
    void DrawUnits(int flag);
    void DrawMapCursor();
    void PhaseNothing() {}

    // Scene members (see the map scene's description for their use).
    int m_nStep = 0;
    int m_nActStep = 0;
    int m_nBackPhase = 0, m_nBackStep = 0;
    cChara *m_lpLeader = nullptr;
    BACK_VIEW m_Back;
    int m_nViewX = 0, m_nViewY = 0;
    int m_nTurn = 1;
    int m_bLatchButton3 = 0;
    // Set by the terrain information when it took this frame's press of
    // button 5 (its sound is played once a press).
    int m_bDisplayKeySounded = 0;
    int m_bFriendTurn = 1;
    cChara *m_lpPlaceUnit = nullptr;
    cChara *m_lpSelUnit = nullptr;
    cChara *m_lpTargetUnit = nullptr;
    cChara *m_lpAiUnit = nullptr;
    int m_nTriggerCode = 0;
    cEvent *m_lpEvent = nullptr;
    cEventPage *m_lpEventPage = nullptr;
    cEventAct *m_lpEventAct = nullptr;
    cEventPage *m_lpSpecialPage = nullptr;
    LIST_CLASS<cChara *> m_lstTriggerUnit;
    int m_bPageRan = 0;
    int m_nEventEnd = 0;  // 0 none, 1 stage clear, 2 game over, 3 turn back
    EventActFn m_pfnEventAct[kEventActionKinds] = {};
    // The wait action's frames counted and its target (tenths x 6).
    int m_nWaitCount = 0;
    int m_nWaitTarget = 0;
    int m_bNotFirstTry = 0;
    int m_bReAct = 0;
    int m_nStartGroup = 0;  // the current start-position group
    // Every unit of the stage, allies then the computer side: what the test
    // keys of a test play read and change.
    LIST_CLASS<cChara *> m_lstUnit;

    // --- event actions: messages, pictures, variables, map chips, status ---
    // (EventActionsMessage.cpp, MapMessages.cpp, EventActionsVariables.cpp,
    // EventActionsStatus.cpp)
    int EActMessage();         // 1
    int EActPicture();         // 2
    int EActCreaseEventVal();  // 10
    int EActCreaseGVal();      // 11
    int EActChangeMapChip();   // 12
    int EActStatus();          // 16
    // Opens, replaces or erases the message (kind 1) or picture (kind 2) of
    // m_lpEventAct: 1 when one now waits to be shown by its handler, 0 when
    // the action has nothing to wait for.
    int OpenMessage();
    int OpenPicture();
    // Closes the window at m_nMessageCur with its attached picture, or the
    // picture at m_nPictureCur.
    void CloseCurrentMessage();
    void CloseCurrentPicture();
    // Pictures, then message windows, over the map (DrawMapView).
    void DrawEventOverlays();
    // Frees every window and picture (the scene's end).
    void ReleaseEventOverlays();
    // A timed message's tenths of a second as frames at the configured
    // frame rate: tenths x 6 / (60 / frame rate), truncated.
    static int MessageFrames(int tenths);
    // Windows and pictures in order of opening, each with its surface in
    // the surface lists beside it; the positions of the latest of each.
    LIST_CLASS<EVENT_MESSAGE> m_lstMessage;
    LIST_CLASS<EVENT_PICTURE> m_lstPicture;
    LIST_CLASS<SURFACE_DATA> m_lstMessageSurface;
    LIST_CLASS<SURFACE_INFO> m_lstMessageInfo;
    LIST_CLASS<SURFACE_DATA> m_lstPictureSurface;
    LIST_CLASS<SURFACE_INFO> m_lstPictureInfo;
    int m_nMessageCur = 0;
    int m_nPictureCur = 0;

    static const ScenePhase<cMapScene> kPhases[kMapPhaseCount];

    // ===== turn flow and the ally turn (MapTurn.cpp) =====
    // Each returns the end code that an event left (non-zero: the stage
    // ended, FireTrigger has set the phase).
    int EndSide(int side);
    int StartSide(int side);
    int EndUnitAction(cChara *unit);
    void BuildUnitCommands(cChara *unit);
    void PhaseFriendTurn();   // 9
    void PhaseUnitCommand();  // 10
    void PhaseSpecial();      // 11
    void PhaseWaitEnd();      // 13
    void PhaseTurnEnd();      // 21
    // The allies' side ends and the computer side's begins (phase 29),
    // unless an event ended the stage; with `pause` the map stands for a
    // second between them.
    void HandTurnToComputer(bool pause);
    // The skill lists of a unit (menu kind 4) shown over the map, with the
    // cells marked when given; 1 when button 2 closed them.
    int ShowUnitSkillLists(cChara *unit, const VECTOR_CLASS<MapCell> *marked = nullptr);
    // Opens the skill lists of the unit under the cursor: 1 when it has a
    // list of menu kind 4 (the step that shows them follows), else system
    // sound 3 and 0.
    int OpenUnitSkillLists(cChara *unit);

    // ===== stage start (MapStageStart.cpp) =====
    void PhaseStageMenu();  // 1
    void PhasePlace();      // 2
    void PhaseSwap();       // 3
    void PhaseRemove();     // 4
    void PhaseMapLook();    // 5
    void PhaseRules();      // 6 (and 19 through PhaseTurnRules)
    void PhaseStart();      // 7
    void PhaseTurnBack();   // 8
    // Fills m_lpRuleRow from the stage's three end-condition lists.
    void BuildRulesRows();
    // A two-line choice at y 224 centred on x 320 ("%s\n%s" of two system
    // terms): -1 while undecided, 0/1 the row chosen with button 1, 2 for
    // button 2. Draws the map under it.
    int RunChoice(int firstTerm, int secondTerm);

    // ===== stage clear and game over (MapStageEnd.cpp) =====
    void PhaseStageClear();  // 34
    void PhaseGameOver();    // 35
    // The reward of a clear in the current turn (before the variable's limits).
    int ComputeStageReward() const;
    // Steps 1 and 2 of both endings. Step 0 calls BeginEndingPicture: the
    // effect starts from `effect` (step 1), or, with the picture off, step 2
    // at once. Each frame then: step 1 runs the effect down (drawn by
    // `effect` over the map; button 1 cuts it short), step 2 shows the
    // picture of the word sheet's row `sheetY` until button 1 (at once when
    // the picture is off). Returns what the frame did.
    enum { kPictureEffect, kPictureStands, kPictureLeft };
    void BeginEndingPicture(int show, double effect);
    int RunEndingPicture(int show, int sheetY, void (*effect)(SURFACE_DATA *back, double value));

    // ===== turn menu and system menu (MapMenus.cpp) =====
    void PhaseTurnMenu();         // 17
    void PhaseSearch();           // 18
    void PhaseTurnRules();        // 19
    void PhaseTurnStock();        // 20
    void PhaseSystemMenu();       // 22
    void PhaseRetry();            // 23
    void PhaseClear();            // 24
    void PhaseTurnSkip();         // 25
    void PhaseCommonVariables();  // 26
    void PhaseQuit();             // 27
    // Steps 1 of phases 17 and 22: the cursor over the shown commands of
    // the list; button 1 goes to the phase firstPhase + command number.
    void RunMenuFrame(const VECTOR_CLASS<cCmd> &list, int firstPhase, int turnMenu);
    // The two-line confirmations (phases 8, 21, 23, 24 and 27), opening on
    // the cancel line: returns 0 once when the first line is chosen, -1
    // otherwise; the cancel line or button 2 pops the cursor and goes back
    // to `back`.
    int RunConfirm(int question, int cancel, int back = kMapPhaseSystemMenu);

    // ===== windows of the map (MapWindows.cpp) =====
    void DrawTerrainInfo(const struct INPUT_STATE &input);
    void DrawUnitCmdWindow();
    void DrawStageMenu();
    void DrawTurnMenu();
    void DrawSystemMenu();
    void DrawRulesWindow();
    void DrawCommonVariables(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<int> &values, int top, int rows);
    // The 16 x 16 pointer of the menus at (x, y), and at the cursor.
    void DrawPointer(int x, int y);
    void DrawMenuPointer();
    // The status window of a unit at (16, 16).
    void DrawUnitStatus(const cChara *unit);
    // A unit's skill window at (16, top): list m_nSkillList from m_nListTop,
    // m_nListRows rows dimmed by `usage`, and the help line of the entry on
    // `row` 24 pixels above it. With `preview` the next usable list of the
    // menu kind beside it and the key help under it; otherwise the page of
    // the list among the m_nSkillListCount usable lists and their tabs.
    void DrawUnitSkillWindow(const cChara &unit, int top, int kind, int usage, int row, int preview);
    // The stage-start views' frame: the start group marked, the cursor, the
    // status of the unit under it and the terrain information.
    void DrawStartGroupView(const struct INPUT_STATE &input);
    // The same frame with the cells given (marked when `show` is not 0).
    void DrawMarkedCursorView(int show, const VECTOR_CLASS<MapCell> &cells, const struct INPUT_STATE &input);
    // The map with the menus' 32 x 32 map cursor.
    void DrawMapCursorFrame();

    VECTOR_CLASS<UNIT_CMD> m_vUnitCmd;
    VECTOR_CLASS<cCmd> m_vSystemCmd;
    const VECTOR_CLASS<cAcqSkill> *m_lpShownSkills = nullptr;
    int m_nBattleCmd = 0;
    int m_nSkillList = 0, m_nSkillSel = 0;
    int m_nListTop = 0, m_nListRows = 0;
    int m_nSkillListCount = 0;
    // Rules view: the condition of each row (null: nothing there), whether
    // any exists, the condition chosen.
    const cEndCond *m_lpRuleRow[kRulesRows] = {};
    int m_bAnyRule = 0;
    const cEndCond *m_lpRuleCond = nullptr;
    // Stage clear and game over: the reward and the effect value.
    int m_nReward = 0;
    double m_dEffect = 0;
    // Turn skip: the turn it opened on (also the lower bound).
    int m_nSkipFrom = 0;
    // Common variables: the variable being edited and its value before.
    int m_nEditVar = 0, m_nEditBefore = 0;
    // ===== end of the turn-flow block =====

    // ===== battle target, forecast and hand-off (MapBattle.cpp) =====
    void PhaseBattleTarget();  // 12
    void PhaseBattleStart();   // 28
    // Fills BATTLE_REQUEST for a battle of the map: the ally on the left,
    // the computer-side unit on the right, the terrain of the defender's
    // cell; the side in turn (m_bFriendTurn) charges.
    void FillBattleRequest(cChara *ally, cChara *foe);
    // The top of a unit's skill list window over the map: below the status
    // window and the lines of the unit's help text.
    static int SkillListTop(const cChara &unit);
    // Phase 12: the set skill of the ally when the phase began (-1, -1 for
    // none), put back when the player cancels the skill choice.
    int m_nHeldSkillList = -1, m_nHeldSkillEntry = -1;
    // ===== end of the battle-target block =====

    // ===== computer units (MapComputer.cpp) =====
    void SelectNextComputerUnit();  // 29
    void DoComputerUnitAction();    // 30
    // The acting computer unit's decision: the target (or null), with
    // m_nBattleCmd, the unit's planned cell and, for a recovery, the skill.
    cChara *ChooseComputerAction(cChara *unit);
    int ChooseAttackTarget(cChara *unit, const cMoveAI &entry, cChara **out);
    int ChooseSupportTarget(cChara *unit, const cMoveAI &entry, cChara **out);
    int ChooseDestination(cChara *unit, const cMoveAI &entry);
    // The end of a computer unit's action: 1 when a battle was set up in
    // BATTLE_REQUEST (phase 28 follows), 0 otherwise (a recovery is used here).
    int SetupBattle(cChara *unit, cChara *target);
    // The choosers' shared pieces: whether a candidate passes the entry's
    // search area and stands in the unit's path region; whether a target
    // stands where the entry's action reaches it; the effectiveness score of
    // a candidate (0 when it cannot be rated); the cell to head for (the
    // target's cell with the AI switch on or without an entry cell); whether
    // the entry's enabled conditions accept it.
    int ComputerCandidate(const cChara *unit, const cMoveAI &entry, const cChara *cand) const;
    int IsInComputerReach(const cMoveAI &entry, const cChara *target) const;
    int ComputerEffectScore(cChara *unit, const cMoveAI &entry, cChara *cand, int *score);
    static void ComputerDestination(int bx, int by, int ex, int ey, int *dx, int *dy);
    int CheckComputerConditions(cChara *unit, const cMoveAI &entry) const;
    // ===== end of the computer-unit block =====

    // ===== map unit menus and map skill use (MapUnitMenus.cpp, MapSkillUse.cpp) =====
    void PhaseEquip();  // 14
    void PhaseSkill();  // 15
    void PhaseStock();  // 16
    // Back to the command menu (phase 10 step 2) with the sound: the list's
    // cursor level is dropped and the view returns to the acting unit.
    void ReturnToCommandMenu(int sound);
    // The stock entries that phase 16 shows (the party's stock of the list).
    const VECTOR_CLASS<cHasSkill> *m_lpShownStock = nullptr;
    static int IsBattleSkillUsable(const cChara *unit, const cAcqSkill &entry, int checkSp);
    static int IsMapStockUsable(const cChara *user, const cHasSkill &entry);
    static int IsUsefulSkillTarget(const cChara *target, const cChara *user, const cSkill &skill);
    static int IsUsefulAcqSkillTarget(const cChara *target, const cChara *user, const cAcqSkill &entry);
    // 1 when the recovery took place (the success roll hit).
    static int ApplyRecovery(cChara *target, int hp, int sp, int successRate, int criticalRate, int element);
    // ===== end of the unit-menu block =====

private:
    void RebuildUnitList();
    int m_nRangeBlink = 0;
    int m_nListBlink = 0;
    int m_nEventBlink = 0;
    DWORD m_dwMarkTime = 0;
};

// The map scene while one exists (the event code reads it); null otherwise.
extern cMapScene *g_lpMapScene;
// The map cursor.
extern CURSOR_CLASS g_MapCursor;
// The party, roster and system settings as they were when the stage was
// first entered; a retry starts from them again.
extern cParty g_SavedParty;
extern VECTOR_CLASS<cFriend> g_SavedRoster;
extern cSystem g_SavedSystem;

// Where a stage that is left goes: the scene type after stage clear or
// turning back (the world map).
int StageEndSceneType();
// Leaves the stage for the world map: cleared sets the stage's cleared mark
// (the party's current world event), otherwise the stage is left by turning
// back (the party's turned-back flag); the scene fades out.
void LeaveStageForWorldMap(cMapScene &scene, int cleared);

cScene *NewMapScene();

// ===== turn-flow globals =====
// The common variables as the common-variable view found them when it
// opened last; kept for the whole run of the program.
extern VECTOR_CLASS<int> g_vCommonVarBackup;
// Party term 11 ("TURN") := the turn as "%d".
void SetTurnTerm(int turn);
// ===== end of the turn-flow globals =====

// The battle rules' way to take a unit off the map: the running map
// scene's cells let go of it (nothing without a map scene).
void RemoveUnitFromLiveMap(cChara *unit);

// ===== map skill use (MapSkillUse.cpp) =====
// A recovery skill the user may use from the map's skill menu now.
int IsMapSkillUsable(const cChara *user, const cAcqSkill &entry);
// Uses a skill on the map, paid from the acquired entry or the party's
// stock entry (one of them given): 1 when it was used (paid), 0 when
// refused before anything changed.
int UseMapSkill(cChara *target, cChara *user, const cSkill &skill, cAcqSkill *acq, const cHasSkill *stock);
int UseAcqSkillOnMap(cChara *target, cChara *user, cAcqSkill &entry);
int UseStockSkillOnMap(cChara *target, cChara *user, const cHasSkill &entry);
// ===== end of the map-skill block =====
