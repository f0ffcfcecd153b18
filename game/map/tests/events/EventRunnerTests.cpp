// Firing triggers and running pages on the real event thread (engine calls
// counted):
// - firing: an event runs once per firing; continuation pages; a later pass
//   runs an earlier event; code 22 without pages and with a game-over page;
//   holder codes with a unit that holds no event; special-command pages only
//   when chosen; the found units and term 7 kept by pages without a target;
//   events after an end code in the same pass still examined; turning back
//   under 21 and elsewhere;
// - runner: one present per handler call, the wait at 60, 30 and 25 frames a
//   second and with 0, a page without actions, the frame wait only once the
//   engine is initialised, WM_QUIT (Stop) in the middle of a wait, no page
//   started once the program is closing;
// - the request list under two threads.
#include <thread>

#include "game/map/tests/events/EventFixture.h"
#include "tests/common/StateWait.h"

namespace {

using eventtest::Counters;
using eventtest::EventSceneTest;

constexpr int kTurnStart = 0;

TEST_F(EventSceneTest, AnEventRunsOncePerFiringAndALaterPassRunsAnEarlierEvent)
{
    // Event 0 waits for a unit on its cell (5, 5); event 1 warps the leader
    // there. The first pass runs event 1, the second event 0, the third
    // nothing.
    Leader(1, 1);
    cEventPage waits = Page(kTurnStart, {Mark(100)});
    waits.m_nArea = 2;
    waits.m_nSubject = 0;
    AddEvent(5, 5, {waits});
    AddEvent(0, 0, {Page(kTurnStart, {Act(5, {1, 5, 5, 1}), Mark(101)})});
    EXPECT_EQ(map->FireTrigger(nullptr, kTurnStart), 0);
    EXPECT_EQ(Graphic(0, 0), 100);
    EXPECT_EQ(Graphic(1, 0), 101);
    EXPECT_EQ(Counters().presents.load(), 3);  // three actions, each once
    EXPECT_EQ(EventAt(0).m_bRunFlag, 1);
    EXPECT_EQ(EventAt(1).m_bRunFlag, 1);
    // The stored word keeps its file value.
    EXPECT_EQ(EventAt(0).m_bRan, 0);
}

TEST_F(EventSceneTest, ContinuationPagesFollowTheFirstPageThatRan)
{
    cEventPage failing = Page(kTurnStart, {Mark(10)});
    failing.m_bTurnA = 1;
    failing.m_nTurnABase = 9;
    cEventPage second = Page(kTurnStart, {Mark(11)});   // needs no flag: nothing ran yet
    cEventPage third = Page(kTurnStart, {Mark(12)});    // no flag: skipped
    cEventPage fourth = Page(kTurnStart, {Mark(13)});
    fourth.m_bContinue = 1;
    cEventPage other = Page(1, {Mark(14)});
    other.m_bContinue = 1;                               // another trigger
    AddEvent(0, 0, {failing, second, third, fourth, other});
    map->FireTrigger(nullptr, kTurnStart);
    EXPECT_EQ(Graphic(0, 0), 0);
    EXPECT_EQ(Graphic(0, 1), 11);
    EXPECT_EQ(Graphic(0, 2), 0);
    EXPECT_EQ(Graphic(0, 3), 13);
    EXPECT_EQ(Graphic(0, 4), 0);
}

TEST_F(EventSceneTest, StageClearCodeEndsWithOneOrTheGameOver)
{
    // No page: 1, and the code stays 1.
    EXPECT_EQ(map->FireTrigger(nullptr, kTriggerStageClear), 1);
    EXPECT_EQ(map->m_nEventEnd, 1);
    // Pages without an end code: still 1.
    AddEvent(0, 0, {Page(kTriggerStageClear, {Mark(5)})});
    map->m_nEventEnd = 1;  // the clear phase fires 22 with the code set
    map->m_nPhase = 34;
    EXPECT_EQ(map->FireTrigger(nullptr, kTriggerStageClear), 1);
    EXPECT_EQ(Graphic(0, 0), 5);
    EXPECT_EQ(map->m_nPhase, 34);
}

TEST_F(EventSceneTest, GameOverUnderStageClearCodeAndLaterEventsOfThePass)
{
    // Event 0 ends the game; event 1 of the same pass is still examined.
    AddEvent(0, 0, {Page(kTriggerStageClear, {Act(25), Mark(7)})});
    AddEvent(1, 0, {Page(kTriggerStageClear, {Mark(8)})});
    map->m_nEventEnd = 1;
    EXPECT_EQ(map->FireTrigger(nullptr, kTriggerStageClear), 2);
    EXPECT_EQ(map->m_nPhase, kMapPhaseGameOver);
    EXPECT_EQ(map->m_nStep, 0);
    EXPECT_EQ(Graphic(0, 0), 0);  // the page ended at its end code
    EXPECT_EQ(Graphic(1, 0), 8);
}

TEST_F(EventSceneTest, StageClearElsewhereGoesToTheClearPhase)
{
    AddEvent(0, 0, {Page(kTurnStart, {Act(24)})});
    EXPECT_EQ(map->FireTrigger(nullptr, kTurnStart), 1);
    EXPECT_EQ(map->m_nPhase, kMapPhaseStageClear);
}

TEST_F(EventSceneTest, HolderCodesWithoutAHeldEventExamineNoPage)
{
    cChara *u = Leader(1, 1);
    AddEvent(0, 0, {Page(kTriggerHolderActEnd, {Mark(3)})});
    cEvent sentinel;
    map->m_lpEvent = &sentinel;
    for (int code : {kTriggerHolderActEnd, kTriggerHolderSpecial}) {
        EXPECT_EQ(map->FireTrigger(u, code), 0);
        EXPECT_EQ(map->FireTrigger(nullptr, code), 0);
    }
    EXPECT_EQ(map->m_lpEvent, &sentinel);
    EXPECT_EQ(Graphic(0, 0), 0);
    // Holding it, the page runs; an event that another unit holds does not.
    AddEvent(1, 1, {Page(kTriggerHolderActEnd, {Mark(4)})});
    u->m_lpHoldEvent = &EventAt(1);
    map->FireTrigger(u, kTriggerHolderActEnd);
    EXPECT_EQ(Graphic(0, 0), 0);
    EXPECT_EQ(Graphic(1, 0), 4);
    // Battle holder codes look at both units of the battle record.
    g_BattleRequest.m_lpLeftFriend = u;
    EXPECT_EQ(map->FireTrigger(nullptr, kTriggerHolderBattleFirst), 0);  // no enemy in the record
}

TEST_F(EventSceneTest, SpecialCommandPagesRunOnlyWhenChosen)
{
    cEventPage a = Page(kTriggerFriendSpecial, {Mark(20)});
    cEventPage b = Page(kTriggerFriendSpecial, {Mark(21)});
    cEventPage cont = Page(kTriggerFriendSpecial, {Mark(22)});
    cont.m_bContinue = 1;
    AddEvent(0, 0, {a, b, cont});
    map->m_lpSpecialPage = nullptr;
    map->FireTrigger(nullptr, kTriggerFriendSpecial);
    EXPECT_EQ(Graphic(0, 0) + Graphic(0, 1) + Graphic(0, 2), 0);
    map->m_lpSpecialPage = &EventAt(0).m_vecPage[1];
    map->FireTrigger(nullptr, kTriggerFriendSpecial);
    EXPECT_EQ(Graphic(0, 0), 0);
    EXPECT_EQ(Graphic(0, 1), 21);
    EXPECT_EQ(Graphic(0, 2), 22);
    EXPECT_EQ(map->m_lpSpecialPage, &EventAt(0).m_vecPage[2]);
}

TEST_F(EventSceneTest, PagesWithoutATargetKeepTheFoundUnitsAndTerm7)
{
    Leader(1, 1, "Alpha");
    cChara *enemy = Unit(1, 3, 3, "Beta");
    cEventPage finds = Page(kTurnStart, {Mark(1)});
    finds.m_nArea = 1;
    finds.m_nSubject = 2;
    cEventPage plain = Page(kTurnStart, {Act(5, {0, 7, 7, 1})});
    plain.m_bContinue = 1;
    AddEvent(0, 0, {finds, plain});
    g_Party.m_vTerm[7] = "old";
    map->FireTrigger(nullptr, kTurnStart);
    EXPECT_EQ(g_Party.m_vTerm[7], "Beta");
    ASSERT_EQ(map->m_lstTriggerUnit.Count(), 1);
    // The warp of the page without a target moved the unit found before.
    EXPECT_EQ(UnitX(*enemy), 7);
    EXPECT_EQ(UnitY(*enemy), 7);
    // An empty list keeps the term's text.
    map->m_lstTriggerUnit.clear();
    g_Stage.m_vecEvent.clear();
    AddEvent(0, 0, {Page(kTurnStart, {Mark(2)})});
    g_Party.m_vTerm[7] = "kept";
    map->FireTrigger(nullptr, kTurnStart);
    EXPECT_EQ(g_Party.m_vTerm[7], "kept");
}

TEST_F(EventSceneTest, TurnBackOnlyBeforeTheStageStarts)
{
    AddEvent(0, 0, {Page(kTurnStart, {Act(26), Mark(30)}), Page(kTriggerStageStart, {Act(26), Mark(31)})});
    // Another code: nothing changes, the page goes on; a box in a test play only.
    EXPECT_EQ(map->FireTrigger(nullptr, kTurnStart), 0);
    EXPECT_EQ(Graphic(0, 0), 30);
    EXPECT_EQ(eventtest::Boxes().load(), 0);
    EXPECT_EQ(g_Party.m_bTurnBack, 0);
    g_bTestPlay = 1;
    map->FireTrigger(nullptr, kTurnStart);
    EXPECT_EQ(eventtest::Boxes().load(), 1);
    // Under 21: the page ends, the map fades out to the world map.
    g_Game.m_nNextType = kSceneMap;
    EXPECT_EQ(map->FireTrigger(nullptr, kTriggerStageStart), 3);
    EXPECT_EQ(Graphic(0, 1), 0);
    EXPECT_EQ(g_Party.m_bTurnBack, 1);
    EXPECT_EQ(g_Game.m_nNextType, kSceneWorldMap);
    EXPECT_EQ(map->m_nPhase, kMapPhaseFadeOut);
}

// --- the page runner ---------------------------------------------------------

TEST_F(EventSceneTest, EveryHandlerCallCostsOnePresentedFrame)
{
    struct Case {
        const char *what;
        double rate;
        int tenths;
        int calls;  // handler calls = presented frames
    };
    const Case cases[] = {
        {"wait 10 at 60", 1.0, 10, 61},
        {"wait 10 at 30", 0.5, 10, 31},
        {"wait 1 at 25 rounds up", 25.0 / 60.0, 1, 4},
        {"wait 0", 1.0, 0, 1},
    };
    for (const Case &c : cases) {
        g_Stage.m_vecEvent.clear();
        AddEvent(0, 0, {Page(kTurnStart, {Act(3, {c.tenths})})});
        g_Game.m_dFpsRate = c.rate;
        Counters().presents = 0;
        Counters().polls = 0;
        Counters().waits = 0;
        map->FireTrigger(nullptr, kTurnStart);
        EXPECT_EQ(Counters().presents.load(), c.calls) << c.what;
        // One more pass of the loop finds the page's end.
        EXPECT_EQ(Counters().polls.load(), c.calls + 1) << c.what;
        EXPECT_EQ(Counters().waits.load(), c.calls + 1) << c.what;
    }
}

TEST_F(EventSceneTest, APageWithoutActionsAndAnEngineNotReady)
{
    Counters().ready = 0;
    AddEvent(0, 0, {Page(kTurnStart), Page(kTurnStart, {Mark(1), Mark(2)})});
    EXPECT_EQ(map->FireTrigger(nullptr, kTurnStart), 0);
    // The page ran (the event is marked) without a presented frame.
    EXPECT_EQ(EventAt(0).m_bRunFlag, 1);
    EXPECT_EQ(Counters().presents.load(), 0);
    EXPECT_EQ(Counters().polls.load(), 1);
    EXPECT_EQ(Counters().waits.load(), 0);  // no frame wait before the engine is initialised
}

TEST_F(EventSceneTest, StopInTheMiddleOfAWaitEndsTheThreadAndNoFurtherPageStarts)
{
    AddEvent(0, 0, {Page(kTurnStart, {Act(3, {999}), Mark(1)})});
    AddEvent(1, 0, {Page(kTurnStart, {Mark(2)})});
    std::atomic<int> done{0};
    std::thread game([&] {
        map->FireTrigger(nullptr, kTurnStart);
        done = 1;
    });
    EXPECT_TRUE(testsupport::WaitForState([] { return Counters().presents.load() >= 5; }, nullptr,
                                          testsupport::kStateDeadlineMs, 1))
        << "five frames of the wait presented";
    g_bWorkersClosing = 1;  // as the main window's close does first
    EXPECT_TRUE(g_EventThread.Stop());
    EXPECT_EQ(g_EventThread.TerminatedCount(), 0);
    EXPECT_TRUE(testsupport::WaitForState([&] { return done.load() == 1; }, nullptr, testsupport::kStateDeadlineMs, 1))
        << "the trigger's return";
    game.join();
    EXPECT_EQ(Graphic(0, 0), 0);
    EXPECT_EQ(Graphic(1, 0), 0);  // not started
    EXPECT_FALSE(g_EventThread.Running());
}

TEST_F(EventSceneTest, RequestsPostedAndDrainedByTwoThreadsUnderLoad)
{
    THREAD_CLASS list;
    constexpr int kCount = 20000;
    std::thread poster([&] {
        for (int i = 0; i < kCount; ++i) list.PostRequest(REQ_SE, i, 0);
    });
    int next = 0;
    bool ordered = true;
    for (int spins = 0; next < kCount && spins < 10000000; ++spins) {
        THREAD_REQUEST r;
        while (list.TakeRequest(r)) {
            ordered = ordered && r.nValue == next;
            ++next;
        }
    }
    poster.join();
    EXPECT_EQ(next, kCount);
    EXPECT_TRUE(ordered);
}

}  // namespace
