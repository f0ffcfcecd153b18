// The workers and the scene manager, with recording scenes in every slot and
// no graphics device (the frame step then presents nothing).
//  - THREAD_CLASS: Stop without a thread is false; a worker inside a
//    SendMessageA to the stopping thread ends without being terminated; a
//    worker busy for a second (a long frame) ends by itself; a worker that
//    never looks at its queue is terminated after 200 tries; the request
//    list keeps its order
//  - the game thread runs no frame while the application is inactive, runs
//    frames while it is active, and none while the workers are paused
//  - scenes: the title is made and entered in the first frame; the recreate
//    flag makes a fresh instance entered in the same frame; the keep flag
//    keeps the map scene across a battle (3 -> 4 -> 3); a text thrown by a
//    constructor or by Enter closes the game, reaches the report, and the
//    frame completes; a failed allocation shows the memory text and closes
//  - the frame counter's ring: no average before 16 frames, then sum >> 4
#include <gtest/gtest.h>

#include <atomic>

#include "game/shell/tests/game/GameFixture.h"
#include "tests/common/StateWait.h"

namespace {

using gametest::GameTest;
using gametest::RecordingScenes;
using gametest::SceneLog;

// --- THREAD_CLASS ------------------------------------------------------------

using Threads = GameTest;

HWND g_sendTarget = nullptr;
std::atomic<int> g_workerDone{0};

unsigned __stdcall SendingWorker(void *)
{
    // Blocks until the stopping thread lets its sent messages through.
    SendMessageA(g_sendTarget, WM_USER + 7, 0, 0);
    MSG msg;
    while (!PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) Sleep(1);
    g_workerDone = 1;
    return 1;
}

unsigned __stdcall DeafWorker(void *)
{
    for (;;) Sleep(5);
}

TEST_F(Threads, StopOnIdleIsFalse)
{
    THREAD_CLASS idle;
    EXPECT_FALSE(idle.Stop());
    EXPECT_TRUE(idle.Suspend());
    EXPECT_FALSE(idle.Running());
}

TEST_F(Threads, WorkerInsideSendMessageEndsWithoutTerminate)
{
    g_sendTarget = CreateWindowA("STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(g_sendTarget);
    g_workerDone = 0;
    THREAD_CLASS worker;
    ASSERT_TRUE(worker.Start(&SendingWorker, nullptr));
    Sleep(50);  // the worker is now waiting inside SendMessageA
    EXPECT_TRUE(worker.Stop());
    EXPECT_EQ(worker.TerminatedCount(), 0);
    EXPECT_EQ(g_workerDone.load(), 1);
    EXPECT_FALSE(worker.Running());
    DestroyWindow(g_sendTarget);
}

unsigned __stdcall SlowWorker(void *)
{
    // One long frame before the queue is looked at.
    Sleep(1000);
    MSG msg;
    while (!PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) Sleep(1);
    g_workerDone = 1;
    return 1;
}

TEST_F(Threads, WorkerInALongFrameEndsWithoutTerminate)
{
    g_workerDone = 0;
    THREAD_CLASS worker;
    ASSERT_TRUE(worker.Start(&SlowWorker, nullptr));
    EXPECT_TRUE(worker.Stop());
    EXPECT_EQ(worker.TerminatedCount(), 0);
    EXPECT_EQ(g_workerDone.load(), 1);
}

TEST_F(Threads, DeafWorkerIsTerminated)
{
    THREAD_CLASS worker;
    ASSERT_TRUE(worker.Start(&DeafWorker, nullptr));
    EXPECT_TRUE(worker.Stop());
    EXPECT_EQ(worker.TerminatedCount(), 1);
    EXPECT_FALSE(worker.Running());
}

TEST_F(Threads, RequestsKeepTheirOrder)
{
    THREAD_CLASS events;
    events.PostRequest(REQ_SE, 3, 0);
    events.PostRequest(REQ_BGM, 0, 0);
    THREAD_REQUEST r = {};
    ASSERT_TRUE(events.TakeRequest(r));
    EXPECT_EQ(r.nKind, REQ_SE);
    EXPECT_EQ(r.nValue, 3);
    ASSERT_TRUE(events.TakeRequest(r));
    EXPECT_EQ(r.nKind, REQ_BGM);
    EXPECT_FALSE(events.TakeRequest(r));
}

TEST_F(Threads, GameThreadIdlesWhileInactiveAndPausesOnRequest)
{
    RecordingScenes scenes;
    g_bAppActive = 0;
    ASSERT_TRUE(StartGameThread());
    Sleep(100);  // a tenth of a second in which no frame may run
    EXPECT_EQ(g_Game.m_nFrameCount, 0);

    g_bAppActive = 1;
    EXPECT_TRUE(testsupport::WaitForState([] { return g_Game.m_nFrameCount >= 5; }, nullptr,
                                          testsupport::kStateDeadlineMs, 5))
        << "five frames once active";

    SuspendWorkers();
    const int frozen = g_Game.m_nFrameCount;
    Sleep(100);  // a tenth of a second in which no frame may run
    EXPECT_EQ(g_Game.m_nFrameCount, frozen);
    ResumeWorkers();
    EXPECT_TRUE(testsupport::WaitForState([&] { return g_Game.m_nFrameCount != frozen; }, nullptr,
                                          testsupport::kStateDeadlineMs, 5))
        << "a frame once resumed";
    EXPECT_GT(g_Game.m_nFrameCount, frozen);

    EXPECT_TRUE(g_GameThread.Stop());
    EXPECT_EQ(g_GameThread.TerminatedCount(), 0);
    g_bAppActive = 0;
}

// --- scenes ------------------------------------------------------------------

using Scenes = GameTest;

TEST_F(Scenes, TitleMadeAndEnteredInFirstFrame)
{
    RecordingScenes scenes;
    g_Game.Frame();
    EXPECT_EQ(SceneLog(), std::vector<std::string>({"new 0", "enter 0", "frame 0"}));
    EXPECT_EQ(g_Game.m_nFrameCount, 1);
}

TEST_F(Scenes, RecreateMakesAFreshInstance)
{
    RecordingScenes scenes;
    g_Game.Frame();
    g_Game.m_bRecreate = 1;
    SceneLog().clear();
    g_Game.Frame();
    EXPECT_EQ(SceneLog(), std::vector<std::string>({"delete 0", "new 0", "enter 0", "frame 0"}));
    EXPECT_EQ(g_Game.m_bRecreate, 0);
}

TEST_F(Scenes, KeepFlagKeepsTheMapAcrossABattle)
{
    RecordingScenes scenes;
    g_Game.m_nCurrentType = kSceneMap;
    g_Game.Frame();
    cScene *map = g_Game.Scene(kSceneMap);
    ASSERT_TRUE(map);
    map->m_bLatch = 7;  // state the map keeps

    g_Game.m_bKeepScenes = 1;
    g_Game.m_nCurrentType = kSceneBattle;
    g_Game.Frame();
    EXPECT_EQ(g_Game.Scene(kSceneMap), map);
    ASSERT_TRUE(g_Game.Scene(kSceneBattle));

    g_Game.m_bKeepScenes = 0;
    g_Game.m_nCurrentType = kSceneMap;
    g_Game.Frame();
    EXPECT_EQ(g_Game.Scene(kSceneMap), map);
    EXPECT_EQ(map->m_bLatch, 7);
    EXPECT_EQ(g_Game.Scene(kSceneBattle), nullptr);

    // Without the keep flag the map goes when the battle comes.
    g_Game.m_nCurrentType = kSceneBattle;
    g_Game.Frame();
    EXPECT_EQ(g_Game.Scene(kSceneMap), nullptr);
}

TEST_F(Scenes, ThrownTextsCloseTheGameAndReachTheReport)
{
    struct Case {
        bool inConstructor;
        const char *text;
    };
    const Case cases[] = {{true, "scene constructor text"}, {false, "scene enter text"}};
    for (const Case &c : cases) {
        RecordingScenes scenes;
        CreateReportFile("Report_Game.txt");
        const size_t closesBefore = closes_.calls().size();
        if (c.inConstructor)
            gametest::Faults().throwInConstructor = kSceneTitle;
        else
            gametest::Faults().throwInEnter = kSceneTitle;
        const int frames = g_Game.m_nFrameCount;
        g_Game.Frame();
        SCOPED_TRACE(c.text);
        EXPECT_EQ(g_Game.m_nFrameCount, frames + 1);  // the frame completed
        ASSERT_EQ(closes_.calls().size(), closesBefore + 1);
        EXPECT_EQ(closes_.calls().back(), CloseReaction::PostCloseMessage);
        EXPECT_NE(Report().find(c.text), std::string::npos);
        EXPECT_TRUE(boxes_.calls.empty());
    }
}

TEST_F(Scenes, FailedAllocationShowsTheMemoryText)
{
    RecordingScenes scenes;
    gametest::Faults().failAllocation = true;
    g_Game.Frame();
    ASSERT_EQ(boxes_.calls.size(), 1u);
    EXPECT_EQ(boxes_.calls[0].text, "メモリが不足しています！");
    EXPECT_EQ(closes_.calls().size(), 1u);
    EXPECT_EQ(g_Game.CurrentScene(), nullptr);
}

TEST_F(Scenes, FrameCounterRing)
{
    GAME_CLASS game;
    for (int i = 0; i < 15; ++i) EXPECT_EQ(PushFpsSample(game, 8), 0) << i;
    EXPECT_EQ(PushFpsSample(game, 24), (15 * 8 + 24) >> 4);
    char text[32];
    FormatFpsText(text, sizeof text, 60, 9);
    EXPECT_STREQ(text, "FPS60( 9)");
}

}  // namespace
