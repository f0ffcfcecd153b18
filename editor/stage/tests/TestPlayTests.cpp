// Finding and starting the game program for a test play, over stand-in game
// programs built beside the tests (string-table entry 1 "GAME", "Game",
// "GAME ") copied into a fresh project folder.
//  - string table: entry 1 read, a missing entry is null, a module without
//    string table is null
//  - automatic detection: of several programs only "GAME" counts, and the
//    first "GAME" of the folder listing wins; a file named .exe that is no
//    program is skipped; no program at all finds nothing
//  - stored path: an existing file is found; a missing one gives the
//    not-found message and starts nothing; a file the shell cannot start
//    gives its own message and enables the stage window again
//  - a second start within the quiet time is silent, one 5 s later shows the
//    double-start message; releasing the game clears the mark through the
//    process wait although the game never notifies
//  - an open stage never saved refuses; a stage save that fails refuses; an
//    event palette that cannot be written refuses; a good start saves the
//    palette, clears the change flags and the history
#include <gtest/gtest.h>

#include <string>

#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Event.h"
#include "data/Project.h"
#include "data/Timing.h"
#include "data/tests/TestSupport.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/TestPlay.h"

namespace {

using testsupport::BoxRecorder;

uint32_t g_now = 100000;
uint32_t FakeClock() { return g_now; }

LRESULT CALLBACK HostProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == kMsgTestPlayEnded) {
        TestPlayProcessEnded(wParam);
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

struct SaveCalls {
    int result = 1;
    int count = 0;
    int refreshes = 0;
    int enables = 0;
};
int SaveStageStub(void *context, int)
{
    SaveCalls *calls = static_cast<SaveCalls *>(context);
    ++calls->count;
    return calls->result;
}
void RefreshStub(void *context) { ++static_cast<SaveCalls *>(context)->refreshes; }
void EnableStub(void *context, int bEnable) { static_cast<SaveCalls *>(context)->enables += bEnable; }

class TestPlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousClock_ = SetClockFn(&FakeClock);
        g_now = 100000;
        g_TestPlay = cTestPlay();
        bTestPlay = 0;
        g_EditState.m_bStageOpen = 0;
        g_EditState.m_strStagePath.clear();
        g_EditState.ClearHistory();
        WNDCLASSA wc = {};
        wc.lpfnWndProc = &HostProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "QmTestPlayHost";
        RegisterClassA(&wc);
        host_ = CreateWindowA("QmTestPlayHost", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                              wc.hInstance, nullptr);
        hostInfo_.hOwner = host_;
        hostInfo_.saveStage = &SaveStageStub;
        hostInfo_.refreshUndo = &RefreshStub;
        hostInfo_.enableAll = &EnableStub;
        hostInfo_.context = &saves_;
    }
    void TearDown() override
    {
        if (hold_) {
            SetEvent(hold_);
            WaitForEnd();
            CloseHandle(hold_);
        }
        WaitForEnd();
        ReleaseTestPlayProcess();
        bTestPlay = 0;
        DestroyWindow(host_);
        SetClockFn(previousClock_);
    }
    void Copy(const char *from, const char *to) { ASSERT_TRUE(CopyFileA(from, to, FALSE)) << to; }
    void Hold() { hold_ = CreateEventA(nullptr, TRUE, FALSE, "QmFixtureGameHold"); }
    // Pumps the host window's messages until the mark is clear (at most 15 s).
    bool WaitForEnd()
    {
        for (int i = 0; i < 1500 && bTestPlay; ++i) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
            Sleep(10);
        }
        return bTestPlay == 0;
    }

    TempDir dir_;
    BoxRecorder boxes_;
    HWND host_ = nullptr;
    HANDLE hold_ = nullptr;
    SaveCalls saves_;
    TEST_PLAY_HOST hostInfo_;
    ClockFn previousClock_ = nullptr;
};

TEST_F(TestPlayTest, StringTableEntries)
{
    HMODULE module = LoadLibraryExA(QM_FIXTURE_GAME_BLANK, nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    wchar_t *text = LoadStringResourceW(module, 1);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::wstring(text), L"GAME ");
    DeleteAndNull(text);
    EXPECT_EQ(text, nullptr);
    text = LoadStringResourceW(module, 2);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::wstring(text), L"fixture");
    DeleteAndNull(text);
    EXPECT_EQ(LoadStringResourceW(module, 3), nullptr);   // same block, empty entry
    EXPECT_EQ(LoadStringResourceW(module, 40), nullptr);  // no such block
    FreeLibrary(module);
    // This test program has no string table.
    EXPECT_EQ(LoadStringResourceW(GetModuleHandleA(nullptr), 1), nullptr);
}

TEST_F(TestPlayTest, DetectionTakesTheFirstExactGame)
{
    char path[MAX_PATH] = "x";
    EXPECT_EQ(FindGameByStringTable(path), 0);
    EXPECT_EQ(FindGameProgram(path), 0);
    EXPECT_STREQ(path, "");

    Copy(QM_FIXTURE_GAME_MIXED, "a_mixed.exe");
    Copy(QM_FIXTURE_GAME_BLANK, "b_blank.exe");
    ASSERT_TRUE(testsupport::WriteAll("c_notaprogram.exe", "MZ but nothing else"));
    EXPECT_EQ(FindGameByStringTable(path), 0);

    Copy(QM_FIXTURE_GAME_UPPER, "d_game.exe");
    Copy(QM_FIXTURE_GAME_UPPER, "e_game.exe");
    VECTOR_CLASS<std::string> names;
    ASSERT_EQ(ListExeFiles(names), 1);
    ASSERT_EQ(names.Count(), 5);
    std::string first;
    for (const std::string &name : names)
        if (first.empty() && (name == "d_game.exe" || name == "e_game.exe")) first = name;
    ASSERT_EQ(FindGameByStringTable(path), 1);
    EXPECT_EQ(std::string(path), first);
    ASSERT_EQ(FindGameProgram(path), 1);
    EXPECT_EQ(std::string(path), first);
}

TEST_F(TestPlayTest, StoredPath)
{
    g_TestPlay.m_bAutoDetect = 0;
    Copy(QM_FIXTURE_GAME_MIXED, "mine.exe");  // no detection: any program serves
    g_TestPlay.m_strGamePath = "mine.exe";
    char path[MAX_PATH];
    ASSERT_EQ(FindGameProgram(path), 1);
    EXPECT_STREQ(path, "mine.exe");

    g_TestPlay.m_strGamePath = "missing.exe";
    EXPECT_EQ(StartTestPlay(hostInfo_), 0);
    ASSERT_EQ(boxes_.calls.size(), 1u);
    EXPECT_EQ(boxes_.calls[0].text, "ゲームプログラムが見つかりません！");
    EXPECT_EQ(bTestPlay, 0);

    // A file that exists but is no program: the shell cannot start it.
    ASSERT_TRUE(testsupport::WriteAll("broken.exe", "not a program"));
    g_TestPlay.m_strGamePath = "broken.exe";
    EXPECT_EQ(StartTestPlay(hostInfo_), 0);
    ASSERT_EQ(boxes_.calls.size(), 2u);
    EXPECT_EQ(boxes_.calls[1].text, "ゲームプログラムが呼び出せません！");
    EXPECT_EQ(boxes_.calls[1].caption, "エラー");
    EXPECT_EQ(boxes_.calls[1].owner, host_);
    EXPECT_EQ(saves_.enables, 1);
    EXPECT_EQ(bTestPlay, 0);
}

TEST_F(TestPlayTest, SecondStartAndAGameThatNeverNotifies)
{
    Copy(QM_FIXTURE_GAME_UPPER, "game.exe");
    Hold();
    ASSERT_EQ(StartTestPlay(hostInfo_), 1);
    EXPECT_TRUE(boxes_.calls.empty());
    EXPECT_EQ(bTestPlay, 1);
    EXPECT_EQ(g_bAppActive, 0);
    EXPECT_EQ(saves_.count, 0);  // no stage open: nothing saved

    g_now += 1000;
    EXPECT_EQ(StartTestPlay(hostInfo_), 0);
    EXPECT_TRUE(boxes_.calls.empty());
    g_now += 4000;
    EXPECT_EQ(StartTestPlay(hostInfo_), 0);
    ASSERT_EQ(boxes_.calls.size(), 1u);
    EXPECT_EQ(boxes_.calls[0].text.rfind("二重起動はできません！\n", 0), 0u);
    EXPECT_EQ(bTestPlay, 1);

    // The game ends without its notification: the wait on its process
    // releases the editor.
    SetEvent(hold_);
    EXPECT_TRUE(WaitForEnd());
    g_now += 10;
    EXPECT_EQ(StartTestPlay(hostInfo_), 1);  // a new start, no message
    EXPECT_EQ(boxes_.calls.size(), 1u);
}

TEST_F(TestPlayTest, OpenStageSaves)
{
    Copy(QM_FIXTURE_GAME_UPPER, "game.exe");
    g_EditState.m_bStageOpen = 1;
    // Never saved.
    EXPECT_EQ(StartTestPlay(hostInfo_), 0);
    ASSERT_EQ(boxes_.calls.size(), 1u);
    EXPECT_EQ(boxes_.calls[0].text,
              "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！");
    EXPECT_EQ(bTestPlay, 0);
    EXPECT_EQ(saves_.count, 0);

    // The stage cannot be written.
    g_EditState.m_strStagePath = "stage\\s.dat";
    saves_.result = 0;
    g_now += 5000;
    EXPECT_EQ(StartTestPlay(hostInfo_), 0);
    ASSERT_EQ(boxes_.calls.size(), 2u);
    EXPECT_EQ(boxes_.calls[1].text, "ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！");
    EXPECT_EQ(bTestPlay, 0);

    // The stage saves but the event palette cannot ("data" is missing).
    saves_.result = 1;
    g_EditState.m_bStageChanged = 1;
    g_EditState.m_bEventPltChanged = 1;
    g_vecEventPlt.assign(2, cEvent());
    g_EditState.PushHistory(g_EditState.m_listUndoChip, g_EditState.m_listUndoEnemy,
                            g_EditState.m_listUndoEvent, VECTOR_CLASS<int>(4, 1), VECTOR_CLASS<cPutEnemy>(),
                            VECTOR_CLASS<cEvent>());
    g_now += 5000;
    EXPECT_EQ(StartTestPlay(hostInfo_), 0);
    EXPECT_EQ(bTestPlay, 0);
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);
    EXPECT_EQ(g_EditState.m_listUndoChip.Count(), 1);

    // Everything saved: the flags and the history are cleared, the game runs.
    CreateDirectoryA("data", nullptr);
    g_now += 5000;
    const size_t boxesBefore = boxes_.calls.size();
    ASSERT_EQ(StartTestPlay(hostInfo_), 1);
    EXPECT_EQ(boxes_.calls.size(), boxesBefore);
    EXPECT_TRUE(testsupport::Exists("data\\EventPlt.dat"));
    EXPECT_EQ(g_EditState.m_bStageChanged, 0);
    EXPECT_EQ(g_EditState.m_bEventPltChanged, 0);
    EXPECT_EQ(g_EditState.m_listUndoChip.Count(), 0);
    EXPECT_GE(saves_.refreshes, 1);
    EXPECT_TRUE(WaitForEnd());  // the fixture ends at once
}

}  // namespace
