// The map handlers of kinds 4, 5, 13, 14 and 15, run in pages on the event
// thread, and the initial event's executors:
// - map cursor: this event, the leader (a defeated leader leaves the cursor),
//   a group's centre, a group the stage lacks (box only in a test play), a
//   stage cell, an unknown target;
// - warp: the first found unit, none found, onto its own cell, onto another
//   unit's cell whatever int 3 says, the leader; the held event moves along;
// - kind 15 for the stage: one music command; an equal second request is
//   not replayed; for the battle no command; a scene outside the list;
// - kind 14: the main window gets WM_USER + 4 with n + 17, number 0 nothing;
// - kind 13 changes only the running page;
// - the initial event: kind 15 sets the party's entry, a kind without an
//   executor is skipped.
#include "game/map/EventCommon.h"
#include "game/map/tests/events/EventFixture.h"

namespace {

using eventtest::Commands;
using eventtest::EventSceneTest;

constexpr int kTurnStart = 0;

TEST_F(EventSceneTest, MapCursorTargets)
{
    cChara *leader = Leader(2, 3);
    struct Case {
        const char *what;
        std::vector<int> ints;
        int defeatLeader;
        int x, y;  // expected cursor cell; -1: where it was (0, 0)
    };
    const Case cases[] = {
        {"this event", {0, 1, 0, 0}, 0, 4, 4},
        {"the leader", {1, 1, 0, 0}, 0, 2, 3},
        {"a defeated leader", {1, 1, 0, 0}, 1, -1, -1},
        {"group 1's centre", {2, 1, 0, 0}, 0, 8, 6},
        {"a group the stage lacks", {2, 5, 0, 0}, 0, -1, -1},
        {"a stage cell", {3, 1, 11, 9}, 0, 11, 9},
        {"an unknown target", {7, 1, 11, 9}, 0, -1, -1},
    };
    for (const Case &c : cases) {
        g_Stage.m_vecEvent.clear();
        AddEvent(4, 4, {Page(kTurnStart, {Act(4, c.ints)})});
        UnitDefeated(*leader) = c.defeatLeader;
        map->SetCursorCell(0, 0);
        map->FireTrigger(nullptr, kTurnStart);
        const int x = c.x < 0 ? 0 : c.x, y = c.y < 0 ? 0 : c.y;
        EXPECT_EQ(Cursor().nColumn, x) << c.what;
        EXPECT_EQ(Cursor().nRow, y) << c.what;
        // The view follows: the cursor's cell is screen cell (9, 7).
        EXPECT_EQ(map->m_nViewX, x - 9) << c.what;
        EXPECT_EQ(map->m_nViewY, y - 7) << c.what;
    }
    EXPECT_EQ(eventtest::Boxes().load(), 0);
    g_bTestPlay = 1;
    g_Stage.m_vecEvent.clear();
    AddEvent(4, 4, {Page(kTurnStart, {Act(4, {2, 5, 0, 0})})});
    map->FireTrigger(nullptr, kTurnStart);
    EXPECT_EQ(eventtest::Boxes().load(), 1);
}

TEST_F(EventSceneTest, WarpCases)
{
    cChara *leader = Leader(1, 1);
    cChara *enemy = Unit(1, 3, 3, "E");
    cChara *other = Unit(1, 6, 6, "O");
    cEventPage findEnemy = Page(kTurnStart);
    findEnemy.m_nArea = 2;  // the unit on this event's cell (3, 3)
    findEnemy.m_nSubject = 2;
    struct Case {
        const char *what;
        int withTarget;  // the page finds the enemy first
        std::vector<int> ints;
        cChara *unit;
        int x, y;
    };
    const Case cases[] = {
        {"nothing found yet", 0, {0, 5, 5, 1}, enemy, 3, 3},
        {"the found unit", 1, {0, 5, 5, 1}, enemy, 5, 5},
        {"onto its own cell", 1, {0, 5, 5, 1}, enemy, 5, 5},
        {"onto another unit, int 3 on", 0, {1, 6, 6, 1}, leader, 1, 1},
        {"onto another unit, int 3 off", 0, {1, 6, 6, 0}, leader, 1, 1},
        {"the leader", 0, {1, 0, 9, 1}, leader, 0, 9},
    };
    for (const Case &c : cases) {
        g_Stage.m_vecEvent.clear();
        map->m_lstTriggerUnit.clear();
        cEventPage p = c.withTarget ? findEnemy : Page(kTurnStart);
        p.m_vecAct.push_back(Act(5, c.ints));
        AddEvent(UnitX(*enemy), UnitY(*enemy), {p});
        map->FireTrigger(nullptr, kTurnStart);
        EXPECT_EQ(UnitX(*c.unit), c.x) << c.what;
        EXPECT_EQ(UnitY(*c.unit), c.y) << c.what;
        EXPECT_EQ(map->m_vCellUnit.At(map->GetCellIndex(c.x, c.y)), c.unit) << c.what;
    }
    EXPECT_EQ(map->m_vCellUnit.At(map->GetCellIndex(6, 6)), other);
    // The event a warped unit holds moves with it.
    g_Stage.m_vecEvent.clear();
    AddEvent(0, 9, {Page(kTurnStart, {Act(5, {1, 10, 2, 1})})});
    leader->m_lpHoldEvent = &EventAt(0);
    map->FireTrigger(nullptr, kTurnStart);
    EXPECT_EQ(EventAt(0).m_nX, 10);
    EXPECT_EQ(EventAt(0).m_nY, 2);
    EXPECT_EQ(map->m_vCellUnit.At(map->GetCellIndex(0, 9)), nullptr);
}

TEST_F(EventSceneTest, StageMusicChangeAsksOnceAndIsNotReplayed)
{
    AddEvent(0, 0, {Page(kTurnStart, {Act(15, {2, 4}), Act(15, {3, 6})})});
    map->FireTrigger(nullptr, kTurnStart);
    EXPECT_EQ(g_Party.m_vSceneBgm[2], 4);
    EXPECT_EQ(g_Party.m_vSceneBgm[3], 6);
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(Commands()[0].message, UINT(WM_MUSIC_COMMAND));
    EXPECT_EQ(Commands()[0].wParam, WPARAM(2));
    EXPECT_EQ(g_Game.m_nLastBgm, 4);
    // The same number again, still marked: nothing is sent.
    map->FireTrigger(nullptr, kTurnStart);
    EXPECT_EQ(Commands().size(), 1u);
    // A scene outside the party's list changes nothing.
    g_Stage.m_vecEvent.clear();
    AddEvent(0, 0, {Page(kTurnStart, {Act(15, {9, 1})})});
    map->FireTrigger(nullptr, kTurnStart);
    EXPECT_EQ(g_Party.m_vSceneBgm.Count(), 5);
    EXPECT_EQ(eventtest::Boxes().load(), 0);
}

TEST_F(EventSceneTest, SoundEffectGoesStraightToTheMainWindow)
{
    AddEvent(0, 0, {Page(kTurnStart, {Act(14, {3}), Act(14, {0}), Act(14, {0x10000 + 2})})});
    map->FireTrigger(nullptr, kTurnStart);
    ASSERT_EQ(Commands().size(), 2u);
    EXPECT_EQ(Commands()[0].message, UINT(WM_USER + 4));
    EXPECT_EQ(Commands()[0].wParam, WPARAM(3 + 17));
    EXPECT_EQ(Commands()[1].wParam, WPARAM(2 + 17));  // the low 16 bits
}

TEST_F(EventSceneTest, GraphicChangeTouchesOnlyTheRunningPage)
{
    cEventPage other = Page(1);
    other.m_nGraphic = 40;
    cEventPage running = Page(kTurnStart, {Act(13, {700})});
    running.m_nGraphic = 41;
    AddEvent(0, 0, {other, running});
    map->FireTrigger(nullptr, kTurnStart);
    EXPECT_EQ(Graphic(0, 0), 40);
    EXPECT_EQ(Graphic(0, 1), 700);  // stored as given; drawing skips it
}

TEST_F(EventSceneTest, InitialEventRunsItsExecutorsOnce)
{
    cEvent start;
    start.m_vecPage.clear();
    start.m_vecPage.push_back(Page(0, {Act(15, {1, 3}), Act(13, {5}), Act(15, {4, 2}), Act(17, {10})}));
    EXPECT_EQ(RunInitialEvent(start), 3);
    EXPECT_EQ(g_Party.m_vSceneBgm[1], 3);
    EXPECT_EQ(g_Party.m_vSceneBgm[4], 2);
    EXPECT_TRUE(Commands().empty());  // the executor never asks for music
}

}  // namespace
