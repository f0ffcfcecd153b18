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
//    double-start message; releasing a game that never notifies (the
//    editor's application window listening) clears the mark through the
//    process wait
//  - notifications to the application window: the game's "window exists"
//    (dwData 1) keeps the mark, its end (dwData 0) clears it while the game
//    still runs, before its process ends; OnCopyData by a table: 1 and other
//    values ignored, 0 clears, no data ignored, the message result is 0
//  - an open stage never saved refuses; a stage save that fails refuses; an
//    event palette that cannot be written refuses; a good start saves the
//    palette, clears the change flags and the history
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Event.h"
#include "data/Project.h"
#include "data/Timing.h"
#include "data/tests/TestSupport.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/TestPlay.h"
#include "editor/stage/ViewMain.h"
#include "tests/common/StateWait.h"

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

// What the application window saw of each WM_COPYDATA: the values the game
// passed and the mark right after the editor handled it.
struct CopyDataNote {
    ULONG_PTR dwData;
    DWORD cbData;
    int32_t value;
    DWORD senderPid;  // process of the window in wParam, 0 for none
    int markAfter;
};
std::vector<CopyDataNote> g_notes;
WNDPROC g_appProc = nullptr;

LRESULT CALLBACK RecordingProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallWindowProcA(g_appProc, hWnd, msg, wParam, lParam);
    if (msg == WM_COPYDATA) {
        const COPYDATASTRUCT *data = reinterpret_cast<const COPYDATASTRUCT *>(lParam);
        CopyDataNote note = {};
        note.dwData = data ? data->dwData : ~ULONG_PTR(0);
        note.cbData = data ? data->cbData : 0;
        if (data && data->cbData == 4 && data->lpData) note.value = *static_cast<const int32_t *>(data->lpData);
        if (wParam) GetWindowThreadProcessId(reinterpret_cast<HWND>(wParam), &note.senderPid);
        note.markAfter = bTestPlay;
        g_notes.push_back(note);
    }
    return result;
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
        if (silent_) CloseHandle(silent_);
        if (app_) {
            DestroyWindow(app_);
            // The application window ends the program when destroyed: take
            // back its quit message so later tests' loops keep running.
            MSG msg;
            while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
            }
        }
        DestroyWindow(host_);
        SetClockFn(previousClock_);
    }
    // The editor's own application window, found by the game by its class
    // and title; it becomes the owner of the starts. Its procedure is wrapped
    // to note each WM_COPYDATA.
    void OpenAppWindow()
    {
        RegisterEditorClass(GetModuleHandleA(nullptr));  // kept registered for later tests
        app_ = CreateWindowExA(0, g_szEditorWndClass, g_szEditorTitle, 0, 9999, 9999, 100, 100, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(app_, nullptr);
        g_ViewMain.CreateAppWindow(app_);
        g_notes.clear();
        g_appProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(app_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingProc)));
        hostInfo_.hOwner = app_;
    }
    // The next game started never notifies, like one that crashed.
    void Silent() { silent_ = CreateEventA(nullptr, TRUE, FALSE, "QmFixtureGameSilent"); }
    // Pumps messages until the given number of notifications has arrived
    // (at most 10 s).
    bool WaitForNotes(size_t count)
    {
        for (int i = 0; i < 1000 && g_notes.size() < count; ++i) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
            if (g_notes.size() < count) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
        return g_notes.size() >= count;
    }
    void Copy(const char *from, const char *to) { ASSERT_TRUE(CopyFileA(from, to, FALSE)) << to; }
    void Hold() { hold_ = CreateEventA(nullptr, TRUE, FALSE, "QmFixtureGameHold"); }
    // Pumps the host window's messages until the mark is clear (the state
    // deadline at most).
    bool WaitForEnd()
    {
        return testsupport::WaitForState([] { return bTestPlay == 0; },
                                         [] {
                                             MSG msg;
                                             while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
                                         },
                                         testsupport::kStateDeadlineMs, 10);
    }

    TempDir dir_;
    BoxRecorder boxes_;
    HWND host_ = nullptr;
    HANDLE hold_ = nullptr;
    HANDLE silent_ = nullptr;
    HWND app_ = nullptr;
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
    OpenAppWindow();
    Silent();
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
    EXPECT_TRUE(g_notes.empty());
    g_now += 10;
    EXPECT_EQ(StartTestPlay(hostInfo_), 1);  // a new start, no message
    EXPECT_EQ(boxes_.calls.size(), 1u);
}

TEST_F(TestPlayTest, GameNotifiesStartAndEnd)
{
    Copy(QM_FIXTURE_GAME_UPPER, "game.exe");
    OpenAppWindow();
    Hold();
    ASSERT_EQ(StartTestPlay(hostInfo_), 1);
    ASSERT_TRUE(WaitForNotes(1));
    EXPECT_EQ(g_notes[0].dwData, 1u);
    EXPECT_EQ(g_notes[0].cbData, 4u);
    EXPECT_EQ(g_notes[0].value, 1);
    EXPECT_NE(g_notes[0].senderPid, 0u);  // the game's own window
    EXPECT_NE(g_notes[0].senderPid, GetCurrentProcessId());
    EXPECT_EQ(g_notes[0].markAfter, 1);
    EXPECT_EQ(bTestPlay, 1);

    // The game ends: the editor is released by the notification itself, while
    // the game still waits in its send, so before its process can end.
    SetEvent(hold_);
    ASSERT_TRUE(WaitForNotes(2));
    EXPECT_EQ(g_notes[1].dwData, 0u);
    EXPECT_EQ(g_notes[1].value, 0);
    EXPECT_EQ(g_notes[1].senderPid, g_notes[0].senderPid);
    EXPECT_EQ(g_notes[1].markAfter, 0);
    EXPECT_EQ(bTestPlay, 0);
    EXPECT_EQ(g_notes.size(), 2u);
}

TEST_F(TestPlayTest, CopyDataHandler)
{
    OpenAppWindow();
    int32_t value = 0;
    COPYDATASTRUCT data = {};
    data.cbData = sizeof value;
    data.lpData = &value;
    struct Case {
        const char *name;
        bool withData;
        ULONG_PTR dwData;
        int markAfter;
    };
    const Case cases[] = {
        {"window exists", true, 1, 1},
        {"unknown value", true, 2, 1},
        {"no data", false, 0, 1},
        {"ended", true, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        data.dwData = c.dwData;
        value = static_cast<int32_t>(c.dwData);
        bTestPlay = 1;
        g_ViewMain.OnCopyData(nullptr, c.withData ? &data : nullptr);
        EXPECT_EQ(bTestPlay, c.markAfter);
        // The same through the window, from this process.
        bTestPlay = 1;
        EXPECT_EQ(SendMessageA(app_, WM_COPYDATA, reinterpret_cast<WPARAM>(host_),
                               reinterpret_cast<LPARAM>(c.withData ? &data : nullptr)),
                  0);
        EXPECT_EQ(bTestPlay, c.markAfter);
    }
    bTestPlay = 0;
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
