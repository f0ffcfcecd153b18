// The turn flow, the stage start, the stage end and the turn and system
// menus, driven phase by phase with scripted input on the device-less map
// scene (pages run on the real event thread; sounds reach the recording
// window):
// - the trigger sequence of one whole turn through the turn menu (the
//   computer unit's action end among them), and an end
//   code met in a trigger of the side's end;
// - the unit command list: special pages first in stage order, battle only
//   beside an orthogonal enemy, a list whose special command is disabled;
// - cancelling the command menu puts the unit back; the automatic turn end
//   with a defeated ally, without the rule, and acting again twice;
// - placement: locked unit refused, moving between start cells, lifting an
//   ally, swapping with an empty start cell; the rules cursor skipping rows
//   both ways with wrap; starting without a leader;
// - clear: the reward cases, a game over from trigger 22, joining guests,
//   "ゲーム終了" posting WM_CLOSE, both pictures off;
// - turn skip bounds and cancel; common variables kept, clamped or all
//   restored; the confirmations' cancel line; the system menu's rows in and
//   out of a test play.
#include <vector>

#include "data/Database.h"
#include "data/ParamMath.h"
#include "data/PartyVal.h"
#include "data/WorldMap.h"
#include "game/map/EventActionsUnits.h"
#include "game/map/tests/events/MapPhaseFixture.h"
#include "game/shell/Input.h"

namespace {

using eventtest::Fired;

class MapTurnTest : public eventtest::MapPhaseTest {};

TEST_F(MapTurnTest, OneWholeTurnFiresTheTriggersInTurnOrder)
{
    cChara *ally = Leader(2, 2);
    Unit(1, 10, 8);
    PagesFor({0, 1, 2, 4, 5, 6, 7, 8, 9, 15});
    cEvent &held = AddEvent(3, 9, {Page(15, {Mark(99)})});
    ally->m_lpHoldEvent = &held;
    // The stage starts: allies' side.
    ASSERT_EQ(map->StartSide(0), 0);
    Go(kMapPhaseFriendTurn);
    Step();
    CursorTo(2, 2);
    Step(kB1);  // the ally
    ASSERT_EQ(map->m_nPhase, kMapPhaseUnitCommand);
    Step();
    Step(kB1);  // stays where it is
    ASSERT_EQ(map->m_nStep, 2);
    // Wait: the first entry without an enemy beside it ("待機").
    ASSERT_EQ(map->m_vUnitCmd.At(0).nNum, 2);
    Step(kB1);
    ASSERT_EQ(map->m_nPhase, kMapPhaseWaitEnd);
    g_System.m_nBattleMode = 0;
    g_System.m_bAutoTurnEnd = 0;
    Step();
    EXPECT_EQ(map->m_nPhase, kMapPhaseFriendTurn);
    EXPECT_EQ(UnitActed(*ally), 1);
    EXPECT_EQ(g_Party.m_vTerm.At(8), "Leader");
    // Turn menu on an empty cell, then "ターン終了", opening on its cancel line.
    Step();
    CursorTo(5, 5);
    Step(kB1);
    ASSERT_EQ(map->m_nPhase, kMapPhaseTurnMenu);
    for (int i = 0; i < 3; ++i) Step(0, kInputDown);
    Step(kB1);
    ASSERT_EQ(map->m_nPhase, kMapPhaseTurnEnd);
    Step();
    EXPECT_EQ(Cur().nRow, 1);
    Step(0, kInputUp);
    Step(kB1);
    EXPECT_EQ(map->m_nPhase, kMapPhaseComputerNext);
    EXPECT_EQ(map->m_bFriendTurn, 0);
    EXPECT_EQ(UnitActed(*ally), 0);  // cleared when the allies' turn ended
    // The computer unit takes its action (without movement AI it stays) in
    // steps of 120 ms; then its side ends.
    Step();
    ASSERT_EQ(map->m_nPhase, 30);
    for (int i = 0; i < 400 && map->m_nPhase == 30; ++i) {
        Step();
        Sleep(5);
    }
    ASSERT_EQ(map->m_nPhase, kMapPhaseComputerNext);
    Step();
    EXPECT_EQ(map->m_nPhase, kMapPhaseFriendTurn);
    EXPECT_EQ(map->m_nTurn, 2);
    EXPECT_EQ(g_Party.m_vTerm.At(11), "2");
    EXPECT_EQ(Fired(), (std::vector<int>{0, 7, 2, 9, 15, 1, 8, 4, 7, 6, 9, 5, 8, 0, 7}));
}

TEST_F(MapTurnTest, AnEndCodeInATriggerLeavesThePhaseFireTriggerSet)
{
    Leader(2, 2);
    AddEvent(0, 9, {Page(1, {Act(25)})});
    PagesFor({8});
    Go(kMapPhaseTurnEnd, 0);
    Step();
    Step(0, kInputUp);
    Step(kB1);
    EXPECT_EQ(map->m_nPhase, kMapPhaseGameOver);
    EXPECT_EQ(map->m_nStep, 0);
    EXPECT_TRUE(Fired().empty());  // trigger 8 never fired
    EXPECT_EQ(map->m_nTurn, 1);
}

TEST_F(MapTurnTest, UnitCommandList)
{
    cChara *ally = Leader(5, 5);
    cEventPage a = Page(3), b = Page(16), off = Page(3), other = Page(2);
    a.m_strCommand = "A";
    b.m_strCommand = "B";
    off.m_strCommand = "off";
    off.m_bTurnA = 1;
    off.m_nTurnABase = 7;
    other.m_strCommand = "other";
    AddEvent(0, 0, {a, other});
    AddEvent(1, 0, {off, b});
    auto nums = [&] {
        std::vector<int> n;
        for (const UNIT_CMD &c : map->m_vUnitCmd) n.push_back(c.nNum);
        return n;
    };
    map->BuildUnitCommands(ally);
    ASSERT_EQ(map->m_vUnitCmd.Count(), 6);
    EXPECT_EQ(map->m_vUnitCmd.At(0).strText, "A");
    EXPECT_EQ(map->m_vUnitCmd.At(1).strText, "B");
    EXPECT_EQ(map->m_vUnitCmd.At(1).lpPage, &EventAt(1).m_vecPage.At(1));
    EXPECT_EQ(nums(), (std::vector<int>{0, 0, 2, 3, 4, 5}));
    g_Stage.m_vecEvent.clear();
    // A diagonal enemy does not count; an orthogonal one does.
    cChara *enemy = Unit(1, 6, 6);
    map->BuildUnitCommands(ally);
    EXPECT_EQ(nums(), (std::vector<int>{2, 3, 4, 5}));
    map->SetUnitPos(enemy, 5, 6);
    map->m_vCellUnit.At(map->GetCellIndex(6, 6)) = nullptr;
    map->BuildUnitCommands(ally);
    EXPECT_EQ(nums(), (std::vector<int>{1, 2, 3, 4, 5}));
    // A defeated enemy does not.
    UnitDefeated(*enemy) = 1;
    map->BuildUnitCommands(ally);
    EXPECT_EQ(nums(), (std::vector<int>{2, 3, 4, 5}));
    UnitDefeated(*enemy) = 0;
    // With the special command disabled the first command stays.
    g_System.m_vecActionCmd.At(0).m_bEnable = 0;
    map->BuildUnitCommands(ally);
    EXPECT_EQ(nums(), (std::vector<int>{1, 2, 3, 4, 5}));
    // In the corner the cells off the map are the unit's own.
    cChara *corner = Unit(0, 0, 0);
    map->BuildUnitCommands(corner);
    EXPECT_EQ(nums(), (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(MapTurnTest, CancellingTheCommandMenuPutsTheUnitBack)
{
    cChara *ally = Leader(2, 2);
    Go(kMapPhaseFriendTurn);
    Step();
    CursorTo(2, 2);
    Step(kB1);
    Step();
    Step(0, kInputRight);
    Step(0, kInputRight);
    Step(kB1);
    ASSERT_EQ(map->m_nStep, 2);
    EXPECT_EQ(UnitX(*ally), 4);
    EXPECT_EQ(map->GetUnitAtPos(MapCell{4, 2}), ally);
    Sounds();
    Step(kB2);
    EXPECT_EQ(Sounds(), std::vector<int>{2});
    EXPECT_EQ(map->m_nStep, 1);
    EXPECT_EQ(UnitX(*ally), 2);
    EXPECT_EQ(map->GetUnitAtPos(MapCell{2, 2}), ally);
    EXPECT_EQ(map->GetUnitAtPos(MapCell{4, 2}), nullptr);
    EXPECT_EQ(Cur().nColumn, 2);
    EXPECT_EQ(map->m_nViewX, 2 - 9);
    // Out of its range: refused.
    CursorTo(11, 9);
    Step(kB1);
    EXPECT_EQ(Sounds(), (std::vector<int>{1, 3}));
    EXPECT_EQ(map->m_nStep, 1);
    // Back to the allies' turn; an ally that acted is refused.
    Step(kB2);
    EXPECT_EQ(map->m_nPhase, kMapPhaseFriendTurn);
    UnitActed(*ally) = 1;
    Step();
    CursorTo(2, 2);
    Sounds();
    Step(kB1);
    EXPECT_EQ(Sounds(), std::vector<int>{3});
    EXPECT_EQ(map->m_nPhase, kMapPhaseFriendTurn);
}

TEST_F(MapTurnTest, AutomaticTurnEndAndActingAgain)
{
    g_System.m_nBattleMode = 0;
    cChara *a = Leader(2, 2);
    cChara *fallen = Unit(0, 3, 3);
    UnitDefeated(*fallen) = 1;
    map->m_lpSelUnit = a;
    // Without the rule the turn lasts although every ally is done.
    g_System.m_bAutoTurnEnd = 0;
    Go(kMapPhaseWaitEnd, 3);
    Step();
    EXPECT_EQ(map->m_nPhase, kMapPhaseFriendTurn);
    EXPECT_EQ(map->m_bFriendTurn, 1);
    // Acting again twice under the rule.
    g_System.m_bAutoTurnEnd = 1;
    UnitActed(*a) = 0;
    for (int i = 0; i < 2; ++i) {
        map->m_bReAct = 1;
        Go(kMapPhaseWaitEnd, 3);
        Step();
        EXPECT_EQ(map->m_nPhase, kMapPhaseFriendTurn) << i;
        EXPECT_EQ(UnitActed(*a), 0) << i;
        EXPECT_EQ(map->m_bReAct, 0);
    }
    // The last alive ally done, the defeated one counts as done.
    Go(kMapPhaseWaitEnd, 0);
    Step();
    EXPECT_EQ(map->m_nPhase, kMapPhaseComputerNext);
    EXPECT_EQ(map->m_bFriendTurn, 0);
}

TEST_F(MapTurnTest, PlacementAndSwap)
{
    cFriend &one = Roster(0, "one");
    cFriend &two = Roster(1, "two");
    Roster(2, "locked");
    UnitPosLocked(g_vecRoster[2]) = 1;
    g_MapCursor.Reset();
    Go(kMapPhasePlace);
    Step();
    // The locked unit (column 2) is refused.
    Step(0, kInputRight);
    Step(0, kInputRight);
    Sounds();
    Step(kB1);
    EXPECT_EQ(Sounds(), std::vector<int>{3});
    EXPECT_EQ(map->m_nStep, 1);
    Step(0, kInputLeft);
    Step(0, kInputLeft);
    Step(kB1);
    ASSERT_EQ(map->m_nStep, 2);
    EXPECT_EQ(map->m_lpPlaceUnit, &one);
    CursorTo(8, 6);
    Step(kB1);
    CursorTo(2, 2);  // not a start cell
    Step(kB1);
    EXPECT_EQ(Sounds(), (std::vector<int>{1, 1, 3}));
    // From one start cell to the other.
    CursorTo(9, 6);
    Step(kB1);
    EXPECT_EQ(map->GetUnitAtPos(MapCell{8, 6}), nullptr);
    EXPECT_EQ(map->GetUnitAtPos(MapCell{9, 6}), &one);
    // The second ally lifts the first.
    Step(kB2);
    Step(0, kInputRight);
    Step(kB1);
    EXPECT_EQ(map->m_lpPlaceUnit, &two);
    CursorTo(9, 6);
    Step(kB1);
    EXPECT_EQ(map->GetUnitAtPos(MapCell{9, 6}), &two);
    EXPECT_EQ(UnitOnMap(one), 0);
    Step(kB2);
    Step(kB2);
    EXPECT_EQ(map->m_nPhase, kMapPhaseStageMenu);
    // Swap with the empty start cell.
    Go(3);
    Step();
    CursorTo(9, 6);
    Step(kB1);
    ASSERT_EQ(map->m_nStep, 2);
    CursorTo(8, 6);
    Step(kB1);
    EXPECT_EQ(map->m_nStep, 1);
    EXPECT_EQ(map->GetUnitAtPos(MapCell{8, 6}), &two);
    EXPECT_EQ(map->GetUnitAtPos(MapCell{9, 6}), nullptr);
    EXPECT_EQ(UnitX(two), 8);
    // A computer unit on a start cell cannot be picked.
    Unit(1, 9, 6);
    CursorTo(9, 6);
    Sounds();
    Step(kB1);
    EXPECT_EQ(Sounds(), std::vector<int>{3});
}

TEST_F(MapTurnTest, RulesCursorRestsOnlyOnConditionsAndReturnsToItsOpener)
{
    g_Stage.m_vecWinCond.assign(1, cEndCond());
    g_Stage.m_vecOtherCond.assign(1, cEndCond());
    g_Stage.m_vecOtherCond.At(0).m_nKind = 4;
    g_Stage.m_vecOtherCond.At(0).m_nX = 3;
    g_Stage.m_vecOtherCond.At(0).m_nY = 4;
    map->m_nBackPhase = kMapPhaseTurnMenu;
    map->m_nBackStep = 1;
    Go(kMapPhaseRules);
    Step();
    EXPECT_EQ(Cur().nRow, 1);
    Step(0, kInputDown);
    EXPECT_EQ(Cur().nRow, 13);
    Step(0, kInputDown);  // wraps to the first
    EXPECT_EQ(Cur().nRow, 1);
    Step(0, kInputUp);    // wraps to the last
    EXPECT_EQ(Cur().nRow, 13);
    EXPECT_EQ(Cur().nY, 104 + 16 * 13);
    // Row 1 has no target: refused; row 13 puts the cursor on its cell.
    Step(0, kInputUp);
    Sounds();
    Step(kB1);
    EXPECT_EQ(Sounds(), std::vector<int>{3});
    Step(0, kInputDown);
    Step(kB1);
    EXPECT_EQ(map->m_nStep, 3);
    EXPECT_EQ(Cur().nColumn, 3);
    EXPECT_EQ(Cur().nRow, 4);
    Step(kB2);
    EXPECT_EQ(map->m_nStep, 1);
    EXPECT_EQ(Cur().nRow, 13);
    Step(kB2);
    EXPECT_EQ(map->m_nPhase, kMapPhaseTurnMenu);
    EXPECT_EQ(map->m_nStep, 1);
    // Without conditions button 1 does nothing.
    g_Stage.m_vecWinCond.clear();
    g_Stage.m_vecOtherCond.clear();
    Go(kMapPhaseRules);
    Step();
    Step(kB1);
    EXPECT_EQ(map->m_nStep, 1);
}

TEST_F(MapTurnTest, StartingTheStage)
{
    cFriend &lead = Roster(0, "lead");
    cFriend &two = Roster(3, "two");
    // Without a placed leader: system term 31, back to the menu.
    Go(kMapPhaseStart);
    Sounds();
    Step();
    EXPECT_EQ(Sounds(), std::vector<int>{3});
    EXPECT_EQ(map->m_nStep, 1);
    Step(kB1);
    EXPECT_EQ(map->m_nPhase, kMapPhaseStageMenu);
    UnitLeader(lead) = 1;
    ASSERT_EQ(map->PlaceFriendAt(&lead, MapCell{8, 6}), 1);
    ASSERT_EQ(map->PlaceFriendAt(&two, MapCell{9, 6}), 1);
    // An ally placed by an event before the menu is listed once.
    map->m_lstFriend.push_back(&two);
    PagesFor({0, 7});
    Go(kMapPhaseStart);
    Step();
    EXPECT_EQ(Cur().nRow, 1);  // "やっぱりやめる"
    Step(0, kInputUp);
    Step(kB1);
    EXPECT_EQ(map->m_nPhase, kMapPhaseFriendTurn);
    ASSERT_EQ(map->m_lstFriend.Count(), 2);
    EXPECT_EQ(map->m_lstFriend.At(0), &two);
    EXPECT_EQ(map->m_lstFriend.At(1), &lead);
    EXPECT_EQ(Fired(), (std::vector<int>{0, 7}));
    // Turning back opens on its cancel line too.
    Go(8);
    Step();
    EXPECT_EQ(Cur().nRow, 1);
    Step(kB1);
    EXPECT_EQ(map->m_nPhase, kMapPhaseStageMenu);
    Go(8);
    Step();
    Step(0, kInputUp);
    Step(kB1);
    EXPECT_EQ(map->m_nPhase, kMapPhaseFadeOut);
    EXPECT_EQ(g_Party.m_bTurnBack, 1);
    EXPECT_EQ(g_Game.m_nNextType, kSceneWorldMap);
}

TEST_F(MapTurnTest, RewardCases)
{
    struct Case {
        int base, reduction, percent, repeat, notFirst, turn, reward;
    } cases[] = {
        {100, 30, 0, 100, 0, 1, 100}, {100, 30, 0, 100, 0, 5, 0},   {200, 15, 1, 100, 0, 3, 140},
        {200, 15, 1, 50, 1, 3, 70},   {100, 10, 0, 33, 1, 1, 33},   {0, 5, 0, 100, 0, 9, 0},
        {2000000000, -2000000000, 0, 100, 0, 3, 2147483647},
    };
    for (const Case &c : cases) {
        g_Stage.m_nRewardValue = c.base;
        g_Stage.m_nRewardPerTurn = c.reduction;
        g_Stage.m_bRewardPerTurnPercent = c.percent;
        g_Stage.m_nRewardRepeatPercent = c.repeat;
        map->m_bNotFirstTry = c.notFirst;
        map->m_nTurn = c.turn;
        EXPECT_EQ(map->ComputeStageReward(), c.reward) << c.base << " " << c.turn;
    }
}

TEST_F(MapTurnTest, StageClearPaysJoinsAndSetsTheSwitch)
{
    cWorldEventPage page;
    page.m_nStageNo = 3;
    page.m_nGameClear = 0;
    g_Party.m_lpWorldEventPage = &page;
    g_Party.m_vClear.assign(10, 0);
    g_Stage.m_nRewardVar = 7;
    g_Stage.m_nRewardValue = 50;
    g_Stage.m_nRewardPerTurn = 0;
    g_Stage.m_bShowClear = 0;
    g_Stage.m_bShowGameOver = 0;
    cFriend joins, fallen, noClass, stays;
    joins.m_nClass = fallen.m_nClass = stays.m_nClass = kClass;
    joins.m_strName = "joins";
    UnitJoinAfterClear(joins) = UnitJoinAfterClear(fallen) = UnitJoinAfterClear(noClass) = 1;
    UnitDefeated(fallen) = 1;
    noClass.m_nClass = 0;
    // Party variable 1 is common variable 7.
    const VECTOR_CLASS<cPtVal> vars = g_Database.m_vPtVal;
    g_Database.m_vPtVal.assign(2, cPtVal());
    g_Database.m_vPtVal.At(1).m_nVar = 7;
    g_Database.m_vPtVal.At(1).m_nMin = 0;
    g_Database.m_vPtVal.At(1).m_nMax = 1000;
    g_Stage.m_nRewardVar = 1;
    for (const cFriend *g : {&joins, &fallen, &noClass, &stays}) g_lstGuestFriend.push_back(*g);
    Go(kMapPhaseStageClear);
    Step();
    // Both pictures off: no key wait.
    EXPECT_EQ(map->m_nPhase, kMapPhaseFadeOut);
    EXPECT_EQ(g_Game.m_nNextType, kSceneWorldMap);
    EXPECT_EQ(g_Party.m_vGVal.At(7), 50);
    EXPECT_EQ(g_Party.m_vClear.At(3), 1);
    EXPECT_EQ(g_vecRoster[0].m_strName, "joins");
    EXPECT_EQ(g_vecRoster[1].m_nClass, 0);
    Go(kMapPhaseGameOver);
    Step();
    EXPECT_EQ(map->m_nPhase, kMapPhaseFadeOut);
    EXPECT_EQ(g_Game.m_nNextType, kSceneTitle);
    g_Party.m_lpWorldEventPage = nullptr;
    g_Database.m_vPtVal = vars;
}

TEST_F(MapTurnTest, GameOverInTrigger22PreventsTheClear)
{
    g_Party.m_vClear.assign(10, 0);
    g_Party.m_nWorldEvent = 3;
    g_Stage.m_nRewardVar = 7;
    g_Stage.m_nRewardValue = 50;
    AddEvent(0, 0, {Page(kTriggerStageClear, {Act(25)})});
    Go(kMapPhaseStageClear);
    Step();
    EXPECT_EQ(map->m_nPhase, kMapPhaseGameOver);
    EXPECT_EQ(g_Party.m_vGVal.At(7), 0);
    EXPECT_EQ(g_Party.m_vClear.At(3), 0);
}

TEST_F(MapTurnTest, GameEndAfterTheClearPostsAClose)
{
    HWND own = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_TRUE(own);
    HWND recording = g_hMainWnd;
    cWorldEventPage page;
    page.m_nStageNo = 1;
    page.m_nGameClear = 2;
    g_Party.m_lpWorldEventPage = &page;
    g_Party.m_vClear.assign(10, 0);
    g_Stage.m_bShowClear = 1;
    Go(kMapPhaseStageClear);
    g_hMainWnd = own;
    Step();
    EXPECT_EQ(map->m_nStep, 1);
    Step(kB1);  // ends the strips
    EXPECT_EQ(map->m_nStep, 2);
    Step();     // the picture waits for a key
    EXPECT_EQ(map->m_nPhase, kMapPhaseStageClear);
    Step(kB1);
    g_hMainWnd = recording;
    EXPECT_EQ(map->m_nPhase, kMapPhaseFadeOut);
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, own, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    DestroyWindow(own);
    g_Party.m_lpWorldEventPage = nullptr;
}

TEST_F(MapTurnTest, SystemMenuRowsAndConfirmations)
{
    Leader(2, 2);
    auto enabled = [&] {
        std::vector<int> rows;
        for (int i = 0; i < map->m_vSystemCmd.Count(); ++i)
            if (map->m_vSystemCmd.At(i).m_bEnable) rows.push_back(i);
        return rows;
    };
    g_bTestPlay = 0;
    Go(kMapPhaseFriendTurn);
    Step();
    Step(kB8);
    ASSERT_EQ(map->m_nPhase, kMapPhaseSystemMenu);
    Step();
    EXPECT_EQ(enabled(), (std::vector<int>{0, 4}));
    // The second shown row is "ゲーム終了"; its question opens on cancel.
    Step(0, kInputDown);
    Step(kB1);
    ASSERT_EQ(map->m_nPhase, 27);
    Step();
    EXPECT_EQ(Cur().nRow, 1);
    Step(kB1);
    EXPECT_EQ(map->m_nPhase, kMapPhaseSystemMenu);
    g_bTestPlay = 1;
    Step();
    EXPECT_EQ(enabled(), (std::vector<int>{0, 1, 2, 3, 4}));
    // Retry and clear open on cancel; button 2 returns as well.
    for (int row : {0, 1}) {
        Go(kMapPhaseSystemMenu);
        Step();
        g_MapCursor.m_lpCurrent->nRow = row;
        Step(kB1);
        ASSERT_EQ(map->m_nPhase, 23 + row);
        Step();
        EXPECT_EQ(Cur().nRow, 1);
        Step(kB2);
        EXPECT_EQ(map->m_nPhase, kMapPhaseSystemMenu);
    }
    Go(23);
    Step();
    Step(0, kInputUp);
    Step(kB1);
    EXPECT_EQ(map->m_nPhase, kMapPhaseFadeOut);
    EXPECT_EQ(g_Game.m_nNextType, kSceneMap);
    Go(24);
    Step();
    Step(0, kInputUp);
    Step(kB1);
    EXPECT_EQ(map->m_nPhase, kMapPhaseStageClear);
    // Cancel of the menu: back to the allies' turn.
    Go(kMapPhaseSystemMenu);
    Step();
    Step(kB2);
    EXPECT_EQ(map->m_nPhase, kMapPhaseFriendTurn);
}

TEST_F(MapTurnTest, TurnSkipBoundsAndCancel)
{
    map->m_nTurn = 5;
    g_MapCursor.Push(0);
    Go(25);
    Step();
    Step(0, kInputDown);
    EXPECT_EQ(map->m_nTurn, 5);  // never below the turn it opened on
    Step(0, kInputRight);
    Step(0, kInputUp);
    EXPECT_EQ(map->m_nTurn, 16);
    EXPECT_EQ(g_Party.m_vTerm.At(11), "16");
    Step(kB2);
    EXPECT_EQ(map->m_nPhase, kMapPhaseSystemMenu);
    EXPECT_EQ(map->m_nTurn, 5);
    EXPECT_EQ(g_Party.m_vTerm.At(11), "5");
    map->m_nTurn = 995;
    g_MapCursor.Push(0);
    Go(25);
    Step();
    Step(0, kInputRight);
    EXPECT_EQ(map->m_nTurn, 999);
    Step(kB1);
    EXPECT_EQ(map->m_nTurn, 999);
    // At 999 the menu comes back at once.
    g_MapCursor.Push(0);
    Go(25);
    Step();
    EXPECT_EQ(map->m_nPhase, kMapPhaseSystemMenu);
}

TEST_F(MapTurnTest, CommonVariablesKeptClampedOrAllRestored)
{
    g_Party.m_vGVal.At(1) = 10;
    g_Party.m_vGVal.At(2) = 20;
    auto openList = [&] {
        g_MapCursor.Push(0);
        Go(kMapPhaseCommonVariables);
        Step();
    };
    auto edit = [&](int row, std::initializer_list<uint16_t> moves, uint16_t end) {
        g_MapCursor.m_lpCurrent->nRow = row;
        Step(kB1);
        for (uint16_t d : moves) Step(0, d);
        Step(end);
    };
    openList();
    edit(0, {kInputUp, kInputRight}, kB1);     // 10 -> 21, kept
    EXPECT_EQ(g_Party.m_vGVal.At(1), 21);
    edit(1, {kInputLeft, kInputLeft}, kB2);    // cancelled: 20 again
    EXPECT_EQ(g_Party.m_vGVal.At(2), 20);
    Step(kB3);                                  // everything back, confirmed edits too
    EXPECT_EQ(map->m_nPhase, kMapPhaseSystemMenu);
    EXPECT_EQ(g_Party.m_vGVal.At(1), 10);
    // Kept with button 2; edits stop at the bounds.
    g_Party.m_vGVal.At(2) = 999995;
    openList();
    edit(1, {kInputRight}, kB1);
    EXPECT_EQ(g_Party.m_vGVal.At(2), 999999);
    Step(kB2);
    EXPECT_EQ(map->m_nPhase, kMapPhaseSystemMenu);
    EXPECT_EQ(g_Party.m_vGVal.At(2), 999999);
    EXPECT_EQ(g_vCommonVarBackup.At(2), 999995);
    // Button 2 clamps the values of the party variables.
    const VECTOR_CLASS<cPtVal> vars = g_Database.m_vPtVal;
    g_Database.m_vPtVal.assign(2, cPtVal());
    g_Database.m_vPtVal.At(1).m_nVar = 3;
    g_Database.m_vPtVal.At(1).m_nMin = 0;
    g_Database.m_vPtVal.At(1).m_nMax = 100;
    openList();
    edit(2, {kInputRight}, kB1);
    EXPECT_EQ(g_Party.m_vGVal.At(3), 10);
    g_Party.m_vGVal.At(3) = 500;
    Step(kB2);
    EXPECT_EQ(g_Party.m_vGVal.At(3), 100);
    g_Database.m_vPtVal = vars;
}

}  // namespace
