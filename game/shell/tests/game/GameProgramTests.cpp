// The game program itself under Xvfb, started on a copy of the generated
// default project, with its boxes answered from outside the process.
//  - a normal start: the window of class "QuillmoorStudio2" with the game
//    title, a 640 x 480 client area centred on the desktop, the title's
//    picture on the screen (kept as a screenshot), the report's
//    video lines; a second start asks "二重起動" and No ends only itself; Esc
//    ends the first with exit code 0 and writes "user_data\\Window.dat"
//  - a test play (SW_SHOW): a stand-in editor window gets WM_COPYDATA 1 once
//    the game window exists, and 0 twice (payload 1) at its normal end
//  - a project without "image\\Character1.*" ends with exit code 0 after the
//    load error
//  - a saved game enters a stage from the world map; the stage's start event
//    (cursor, music, sound effect, a long wait) runs with the real device,
//    sound and window procedure, and a close during the wait ends the game
//  - the preparation commands: hiring, leading, status, saving slot 1, the
//    title and "続きから" with the ally back, a training of one win played
//    to its end on the decide key and back in the training menu
//  - a stage start event shows a stage-long message, a message with an
//    attached picture that waits for Z, changes a common variable and
//    replaces the first message's text (screenshots before and after Z)
//  - a stage start event gives money, stock and a recruit, switches an
//    enemy group on and places a guest; the slot saved afterwards holds them
//  - a stage played to its clear through the map's forecast and the battle,
//    and to game over when a computer unit's attack fells the leader
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/DataFile.h"
#include "data/Database.h"
#include "data/SkillList.h"
#include "data/Enemy.h"
#include "data/VectorSerial.h"
#include "data/Friend.h"
#include "data/Class.h"
#include "data/SkillList.h"
#include "data/ProjectPaths.h"
#include "data/Event.h"
#include "data/EventActionType.h"
#include "data/Media.h"
#include "data/Stage.h"
#include "data/System.h"
#include "data/Project.h"
#include "data/WorldMap.h"
#include "game/battle/Party.h"
#include "game/menus/SaveSlots.h"
#include "data/tests/TestSupport.h"
#include "tools/make_default_project/SampleStage.h"
#include "game/shell/tests/EngineFixture.h"
#include "game/shell/tests/game/GameFixture.h"

namespace {

using gametest::WinePath;

struct FoundWindow {
    DWORD pid;
    const char *className;
    const char *title;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    FoundWindow &want = *reinterpret_cast<FoundWindow *>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    if (pid != want.pid || !IsWindowVisible(hWnd)) return TRUE;
    char text[256] = {}, cls[256] = {};
    GetWindowTextA(hWnd, text, sizeof text);
    GetClassNameA(hWnd, cls, sizeof cls);
    if (want.className && lstrcmpA(cls, want.className) != 0) return TRUE;
    if (want.title && lstrcmpA(text, want.title) != 0) return TRUE;
    want.found = hWnd;
    return FALSE;
}

HWND FindProcessWindow(DWORD pid, const char *className, const char *title)
{
    FoundWindow want = {pid, className, title, nullptr};
    EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&want));
    return want.found;
}

// What a stand-in editor window received.
struct Note {
    ULONG_PTR dwData;
    int32_t payload;
};
std::vector<Note> g_notes;

LRESULT CALLBACK EditorStandInProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COPYDATA) {
        const COPYDATASTRUCT *data = reinterpret_cast<const COPYDATASTRUCT *>(lParam);
        Note note = {data->dwData, -1};
        if (data->cbData == 4 && data->lpData) note.payload = *static_cast<const int32_t *>(data->lpData);
        g_notes.push_back(note);
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

class Game {
public:
    bool Start(int show)
    {
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESHOWWINDOW;
        si.wShowWindow = WORD(show);
        std::string command = "\"" + WinePath(QM_GAME_EXE) + "\"";
        return CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_) != 0;
    }
    ~Game()
    {
        if (pi_.hProcess) {
            if (Running()) TerminateProcess(pi_.hProcess, 1);
            WaitForSingleObject(pi_.hProcess, 5000);
            CloseHandle(pi_.hProcess);
            CloseHandle(pi_.hThread);
        }
    }
    DWORD Pid() const { return pi_.dwProcessId; }
    bool Running() const { return WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT; }
    // Waits for the exit, pumping this thread's messages (a stand-in editor
    // window receives the game's notifications meanwhile).
    bool WaitExit(DWORD ms, DWORD *code)
    {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < ms) {
            AnswerErrorBoxes();
            gametest::Pump();
            if (MsgWaitForMultipleObjects(1, &pi_.hProcess, FALSE, 20, QS_ALLINPUT) == WAIT_OBJECT_0) {
                gametest::Pump();
                GetExitCodeProcess(pi_.hProcess, code);
                return true;
            }
        }
        return false;
    }
    // Waits for a window of the process, answering error boxes ("エラー",
    // e.g. the missing outside Ogg library) with OK on the way.
    HWND WaitWindow(const char *className, const char *title, DWORD ms = 40000)
    {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < ms) {
            gametest::Pump();
            if (HWND w = FindProcessWindow(Pid(), className, title)) return w;
            AnswerErrorBoxes();
            if (!Running()) return nullptr;
            Sleep(20);
        }
        return nullptr;
    }
    void AnswerErrorBoxes()
    {
        if (HWND box = FindProcessWindow(Pid(), "#32770", "エラー")) {
            char text[512] = {};
            GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
            errorTexts.push_back(text);
            PostMessageA(box, WM_COMMAND, IDOK, 0);
            Sleep(300);
        }
    }
    std::vector<std::string> errorTexts;

private:
    PROCESS_INFORMATION pi_ = {};
};

class GameProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gametest::CopyTree(WinePath(QM_DEFAULT_PROJECT_DIR), "")) << "no default project";
        ASSERT_TRUE(g_System.Load("data\\database\\System.dat"));
        title_ = g_System.m_strGameName;
    }
    // The world map with an entrance to the stage file one cell right of
    // its start (saved; the map in memory is reset).
    static bool PutStageEntrance(const char *name, const char *path)
    {
        cWorldEvent entrance;
        entrance.m_vecPage.assign(1, cWorldEventPage());
        entrance.m_vecPage[0].m_nKind = 0;
        entrance.m_vecPage[0].m_nStageNo = 1;
        entrance.m_vecPage[0].m_strStageName = name;
        entrance.m_vecPage[0].m_strStagePath = path;
        g_WorldMap.PutEvent(entrance, g_WorldMap.m_nStartX + 1, g_WorldMap.m_nStartY);
        const bool saved = g_WorldMap.Save(g_strPathWorldMap) != 0;
        g_WorldMap.SetDefault();
        return saved;
    }
    // Slot 0 (the newest): one ally "Lead" of class 1 leading a party on the
    // world map's cell (x, y); the roster and party in memory are reset.
    static bool SaveLeadAt(int x, int y)
    {
        for (cFriend &f : g_vecRoster) {
            f.SetDefault();
            f.m_nClass = 0;
        }
        g_Party.ResetForNewGame();
        g_Party.m_nWorldX = x;
        g_Party.m_nWorldY = y;
        g_vecRoster[0].m_nClass = 1;
        g_vecRoster[0].m_strName = "Lead";
        g_Party.SetLeader(0);
        const bool saved = SaveGame(0) != 0;
        for (cFriend &f : g_vecRoster) f.m_nClass = 0;
        g_Party.Init();
        return saved;
    }
    testsupport::TempFolder folder_;
    std::string title_;
};

TEST_F(GameProgram, StartsCentredSecondStartAndEscEnds)
{
    Game game;
    ASSERT_TRUE(game.Start(SW_SHOWNORMAL));
    HWND wnd = game.WaitWindow("QuillmoorStudio2", title_.c_str());
    ASSERT_TRUE(wnd) << "no game window titled [" << title_ << "]";

    RECT client, outer;
    GetClientRect(wnd, &client);
    GetWindowRect(wnd, &outer);
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);
    EXPECT_EQ(GetWindowLongA(wnd, GWL_STYLE) & 0x80CB0000, LONG(0x80CB0000));

    // The title picture (the default project's: 0x3C5496 at the centre)
    // once the title scene has faded in.
    uint32_t centre = 0;
    for (int i = 0; i < 100 && centre != 0x3C5496; ++i) {
        Sleep(100);
        game.AnswerErrorBoxes();
        // A box answered away from the game leaves it inactive, and an
        // inactive game runs no frames: bring it to the front again.
        if (i % 10 == 9) SetForegroundWindow(wnd);
        centre = gametest::ScreenPixel(wnd, 320, 240);
    }
    CreateDirectoryA(WinePath(QM_SCREENS_DIR).c_str(), nullptr);
    gametest::SaveScreenPng(WinePath(QM_SCREENS_DIR) + "\\GameProgram_Title.png");
    EXPECT_EQ(centre, 0x3C5496u);

    const std::string report = testsupport::ReadAll("Report_Game.txt");
    EXPECT_EQ(report.rfind("App : ver 261", 0), 0u);
    EXPECT_NE(report.find("Mode : Window"), std::string::npos) << report;
    EXPECT_NE(report.find("Bpp : 32"), std::string::npos) << report;
    EXPECT_NE(report.find("---デバイス0"), std::string::npos) << report;

    {
        Game second;
        ASSERT_TRUE(second.Start(SW_SHOWNORMAL));
        HWND box = second.WaitWindow("#32770", "二重起動");
        ASSERT_TRUE(box) << "no double-start question";
        PostMessageA(box, WM_COMMAND, IDNO, 0);
        DWORD code = 99;
        ASSERT_TRUE(second.WaitExit(20000, &code));
        EXPECT_EQ(code, 0u);
    }
    EXPECT_TRUE(game.Running());

    PostMessageA(wnd, WM_KEYDOWN, VK_ESCAPE, 0);
    DWORD code = 99;
    ASSERT_TRUE(game.WaitExit(30000, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(testsupport::Exists("user_data\\Window.dat"));
}

// Esc comes while the title scene is still loading: the game thread is
// let finish its frame, not terminated inside the device.
TEST_F(GameProgram, TestPlayNotifiesTheEditor)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = &EditorStandInProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QuillmoorStudio2_Editor";
    RegisterClassA(&wc);
    HWND editor = CreateWindowA(wc.lpszClassName, "クィルムーア2", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                wc.hInstance, nullptr);
    ASSERT_TRUE(editor);
    g_notes.clear();

    Game game;
    ASSERT_TRUE(game.Start(SW_SHOW));
    HWND wnd = game.WaitWindow("QuillmoorStudio2", title_.c_str());
    ASSERT_TRUE(wnd);
    ASSERT_GE(g_notes.size(), 1u);
    EXPECT_EQ(g_notes[0].dwData, 1u);
    EXPECT_EQ(g_notes[0].payload, 1);

    PostMessageA(wnd, WM_KEYDOWN, VK_ESCAPE, 0);
    DWORD code = 99;
    ASSERT_TRUE(game.WaitExit(30000, &code))
        << testsupport::ReadAll("Report_Game.txt") << "\n---\n" << testsupport::ReadAll("EC_Game.txt");
    EXPECT_EQ(code, 0u);
    ASSERT_EQ(g_notes.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(g_notes[i].dwData, 0u) << i;
        EXPECT_EQ(g_notes[i].payload, 1) << i;
    }
    DestroyWindow(editor);
}

TEST_F(GameProgram, MissingCharacterSheetEndsWithExitZero)
{
    ASSERT_TRUE(DeleteFileA("image\\Character1.png"));
    Game game;
    ASSERT_TRUE(game.Start(SW_SHOWNORMAL));
    DWORD code = 99;
    ASSERT_TRUE(game.WaitExit(40000, &code));
    EXPECT_EQ(code, 0u);
    bool reported = false;
    for (const std::string &text : game.errorTexts)
        reported = reported || text.find("image\\Character1.* の読み込みに失敗！") != std::string::npos;
    EXPECT_TRUE(reported);
}

// --- the menus driven by keys from outside -------------------------------

// Presses and releases one key (the game reads the keyboard's state once a
// frame), with time for the game to see both.
void PressKey(HWND wnd, WORD vk, DWORD holdMs = 250)
{
    if (GetForegroundWindow() != wnd) SetForegroundWindow(wnd);
    INPUT in[1] = {};
    in[0].type = INPUT_KEYBOARD;
    in[0].ki.wVk = vk;
    SendInput(1, in, sizeof(INPUT));
    Sleep(holdMs);
    in[0].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, in, sizeof(INPUT));
    Sleep(500);
}

// Waits until the pixel at a client point has the colour (0xRRGGBB).
bool WaitPixel(Game &game, HWND wnd, int x, int y, uint32_t rgb, int tenths = 100)
{
    for (int i = 0; i < tenths; ++i) {
        if (gametest::ScreenPixel(wnd, x, y) == rgb) return true;
        game.AnswerErrorBoxes();
        if (i % 10 == 9) SetForegroundWindow(wnd);
        Sleep(100);
    }
    return false;
}

void SaveScreen(const char *name)
{
    CreateDirectoryA(WinePath(QM_SCREENS_DIR).c_str(), nullptr);
    gametest::SaveScreenPng(WinePath(QM_SCREENS_DIR) + "\\" + name + ".png");
}

// Presses the key until the pixel (x, y) shows rgb, pressing again only
// while the screen before still shows its mark (mx, my, mrgb): a press
// the scene did not take yet.
bool PressUntilPixel(Game &game, HWND wnd, WORD vk, int mx, int my, uint32_t mrgb, int x, int y, uint32_t rgb)
{
    for (int i = 0; i < 5; ++i) {
        PressKey(wnd, vk);
        if (WaitPixel(game, wnd, x, y, rgb, 50)) return true;
        if (gametest::ScreenPixel(wnd, mx, my) != mrgb) return WaitPixel(game, wnd, x, y, rgb, 150);
    }
    return false;
}

// From the title through "続きから" and the newest slot to the world map of
// the default project's pictures, then into the stage whose entrance is
// right of the start: succeeds once the stage's map covers the window (the
// game's report otherwise). Each screen is waited for by a pixel of its
// own: the load list's pointer on the first row, the preparation scene's
// chips, the world map's black.
::testing::AssertionResult ContinueIntoStage(Game &game, HWND wnd)
{
    constexpr uint32_t kListPointer = 0xB56AEB, kReadyChip = 0xEB6A6A;
    if (!WaitPixel(game, wnd, 320, 240, 0x3C5496)) return ::testing::AssertionFailure() << "no title";
    Sleep(500);
    PressKey(wnd, VK_DOWN);
    PressKey(wnd, 'Z');  // "続きから"
    if (!WaitPixel(game, wnd, 12, 56, kListPointer)) return ::testing::AssertionFailure() << "no load list";
    if (!PressUntilPixel(game, wnd, 'Z', 12, 56, kListPointer, 600, 100, kReadyChip))  // the newest slot
        return ::testing::AssertionFailure() << "no preparation scene";
    if (!PressUntilPixel(game, wnd, 'X', 600, 100, kReadyChip, 600, 100, 0))  // the world map
        return ::testing::AssertionFailure() << "no world map";
    Sleep(1000);
    PressKey(wnd, VK_RIGHT);  // the entrance asks at once
    Sleep(800);
    PressKey(wnd, VK_UP);
    PressKey(wnd, 'Z');  // "ステージに挑む"
    for (int i = 0; i < 200; ++i) {
        Sleep(100);
        game.AnswerErrorBoxes();
        if (gametest::ScreenPixel(wnd, 8, 8) != 0 && gametest::ScreenPixel(wnd, 632, 472) != 0) {
            Sleep(1500);
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << testsupport::ReadAll("Report_Game.txt");
}

// The map's 16 x 16 menu pointer, its colour read where it first stands
// (the stage-start menu's first row, (32, 192)).
struct MenuPointer {
    HWND wnd;
    uint32_t colour;
    explicit MenuPointer(HWND w) : wnd(w), colour(gametest::ScreenPixel(w, 36, 200)) {}
    MenuPointer(HWND w, uint32_t c) : wnd(w), colour(c) {}
    bool Shows(int x, int y) const { return gametest::ScreenPixel(wnd, x + 4, y + 8) == colour; }
    // Waits up to three seconds for the pointer at (x, y).
    bool At(int x, int y) const
    {
        for (int i = 0; i < 30; ++i) {
            if (Shows(x, y)) return true;
            Sleep(100);
        }
        return false;
    }
    // Presses the key until the pointer stands at (x, y).
    bool PressUntil(WORD vk, int x, int y) const
    {
        for (int i = 0; i < 10; ++i) {
            if (Shows(x, y)) return true;
            PressKey(wnd, vk);
        }
        return At(x, y);
    }
};

// Title -> "初めから" -> preparation -> X -> world map -> arrows -> X ->
// preparation -> "ゲーム終了" -> "終了する" -> title. The default project
// shows the title's picture menu: four strips, the title picture around them.
TEST_F(GameProgram, MenusFromTitleToWorldMapAndBack)
{
    Game game;
    ASSERT_TRUE(game.Start(SW_SHOWNORMAL));
    HWND wnd = game.WaitWindow("QuillmoorStudio2", title_.c_str());
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, 0x3C5496)) << "no title";
    Sleep(500);
    SaveScreen("Menus_1_Title");
    // The menu at x 192 (288 less half the 192-pixel strips), y 320: the
    // strips from x 224, one 32-pixel row per command.
    std::vector<uint32_t> strips;
    for (int i = 0; i < 4; ++i) strips.push_back(gametest::ScreenPixel(wnd, 260, 320 + 16 + 32 * i));
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(strips[i], strips[j]) << "strips " << i << " and " << j;
    // Left of the strips, below the cursor, the title picture shows through
    // as it does beside the menu in the same line.
    for (int y : {360, 400, 440})
        EXPECT_EQ(gametest::ScreenPixel(wnd, 180, y), gametest::ScreenPixel(wnd, 200, y)) << "line " << y;

    PressKey(wnd, 'Z');
    Sleep(2500);
    SaveScreen("Menus_2_Ready");
    const uint32_t ready = gametest::ScreenPixel(wnd, 600, 100);

    PressKey(wnd, 'X');
    Sleep(2500);
    SaveScreen("Menus_3_WorldMap");
    EXPECT_NE(ready, gametest::ScreenPixel(wnd, 600, 100)) << "still the preparation";
    // The default world map is plain black; the marker stands in the centre.
    EXPECT_EQ(0u, gametest::ScreenPixel(wnd, 100, 100));
    EXPECT_NE(0u, gametest::ScreenPixel(wnd, 288 + 16, 224 + 16)) << "no marker in the centre";
    PressKey(wnd, VK_RIGHT);
    PressKey(wnd, VK_DOWN);
    SaveScreen("Menus_4_WorldMapWalked");

    PressKey(wnd, 'X');
    EXPECT_TRUE(WaitPixel(game, wnd, 600, 100, ready, 50)) << "not back at the preparation";
    Sleep(1000);
    SaveScreen("Menus_5_ReadyAgain");
    PressKey(wnd, VK_UP);
    Sleep(1000);
    PressKey(wnd, 'Z');
    Sleep(1500);
    SaveScreen("Menus_6_Quit");
    PressKey(wnd, VK_UP);
    Sleep(1000);
    PressKey(wnd, 'Z');
    EXPECT_TRUE(WaitPixel(game, wnd, 320, 240, 0x3C5496)) << "not back at the title";
    SaveScreen("Menus_7_TitleAgain");

    PostMessageA(wnd, WM_KEYDOWN, VK_ESCAPE, 0);
    DWORD code = 99;
    ASSERT_TRUE(game.WaitExit(30000, &code));
    EXPECT_EQ(code, 0u);
}

// A saved game with a leader on the default project with one stage
// entrance right of the start: stepping on it asks at once, "やっぱりやめる"
// steps back, "ステージに挑む" reaches the stage's map. (The way back to the
// world map is tested scene by scene, the map's stage end being its own.)
TEST_F(GameProgram, StageEntranceFromASavedGame)
{
    g_nDataVersion = 261;
    ASSERT_TRUE(g_WorldMap.Load(g_strPathWorldMap));
    const int startX = g_WorldMap.m_nStartX, startY = g_WorldMap.m_nStartY;
    cStage stage;
    // Its start event runs on the event thread with the real device, sound
    // and window procedure: cursor, stage music, a sound effect, then a wait
    // of five seconds that the close below interrupts.
    cEvent opening;
    cEventPage &page = opening.m_vecPage[0];
    page.m_nTrigger = 21;
    for (const std::vector<int> &act : {std::vector<int>{4, 2, 1, 0, 0}, std::vector<int>{15, 2, 1},
                                        std::vector<int>{14, 1}, std::vector<int>{3, 50}}) {
        cEventAct a;
        a.m_nKind = act[0];
        a.m_vecInt.assign(act.begin() + 1, act.end());
        page.m_vecAct.push_back(a);
    }
    stage.PutEvent(opening, 2, 2);
    CreateDirectoryA("data\\stage", nullptr);
    ASSERT_TRUE(stage.Save("data\\stage\\Test.stg2"));
    ASSERT_TRUE(PutStageEntrance("Test", "data\\stage\\Test.stg2"));

    ASSERT_TRUE(SaveLeadAt(startX, startY));

    Game game;
    ASSERT_TRUE(game.Start(SW_SHOWNORMAL));
    HWND wnd = game.WaitWindow("QuillmoorStudio2", title_.c_str());
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, 0x3C5496)) << "no title";
    Sleep(500);
    PressKey(wnd, VK_DOWN);
    PressKey(wnd, 'Z');  // "続きから"
    Sleep(1000);
    SaveScreen("Stage_1_LoadList");
    PressKey(wnd, 'Z');  // the newest slot
    Sleep(2500);
    const uint32_t ready = gametest::ScreenPixel(wnd, 600, 100);
    SaveScreen("Stage_2_Ready");
    PressKey(wnd, 'X');
    Sleep(2500);
    // The entrance's picture right of the marker.
    const uint32_t entrancePixel = gametest::ScreenPixel(wnd, 320 + 16, 224 + 16);
    EXPECT_NE(0u, entrancePixel) << "no entrance beside the marker";
    EXPECT_NE(ready, gametest::ScreenPixel(wnd, 600, 100));
    SaveScreen("Stage_3_WorldMap");

    PressKey(wnd, VK_RIGHT);  // not passable: the question at once
    Sleep(800);
    SaveScreen("Stage_4_Question");
    PressKey(wnd, 'Z');  // opens on "やっぱりやめる"
    Sleep(800);
    EXPECT_EQ(entrancePixel, gametest::ScreenPixel(wnd, 320 + 16, 224 + 16)) << "the marker did not step back";
    SaveScreen("Stage_5_SteppedBack");

    PressKey(wnd, VK_RIGHT);
    Sleep(800);
    PressKey(wnd, VK_UP);
    Sleep(500);
    PressKey(wnd, 'Z');  // "ステージに挑む"
    // The stage's map: its chips cover the screen where the world map was
    // black around the marker.
    bool map = false;
    for (int i = 0; i < 200 && !map; ++i) {
        Sleep(100);
        game.AnswerErrorBoxes();
        map = gametest::ScreenPixel(wnd, 8, 8) != 0 && gametest::ScreenPixel(wnd, 632, 472) != 0;
    }
    std::string boxes;
    for (const std::string &text : game.errorTexts) boxes += text + "\n";
    EXPECT_TRUE(map) << "no map; boxes:\n" << boxes << testsupport::ReadAll("Report_Game.txt");
    SaveScreen("Stage_6_Map");

    // Outside the title Esc asks first: the window's own close needs no
    // answer. It arrives during the start event's wait, which ends at once.
    PostMessageA(wnd, WM_CLOSE, 0, 0);
    DWORD code = 99;
    ASSERT_TRUE(game.WaitExit(30000, &code));
    EXPECT_EQ(code, 0u);
}

// The preparation commands on the default project with ally 1 alone in the
// recruit shop at price 0 and enemy 1 open for training: "スカウト" hires it,
// "リーダー" makes it the leader, "ステータス" shows it, "セーブ" writes slot
// 1; after "ゲーム終了" and "続きから" the ally is back in the party panel;
// "トレーニング" pairs it with the enemy and "戦闘開始" reaches the battle.
TEST_F(GameProgram, PreparationHireLeadSaveContinueAndTrain)
{
    g_nDataVersion = 261;
    VECTOR_CLASS<cFriend> allies;
    ASSERT_TRUE(LoadVectorFile(allies, g_strPathFriend));
    ASSERT_GE(allies.Count(), 2);
    for (cFriend &f : allies) f.m_bInitialRecruit = 0;
    allies[1].m_bInitialRecruit = 1;
    allies[1].m_bHireRepeat = 0;
    allies[1].m_bRandomName = 0;
    allies[1].m_strName = "Hired";
    ASSERT_TRUE(SaveVectorFile(allies, g_strPathFriend));
    // The ally's class attacks with a strong skill of its own hit rate 100,
    // every other class with the same skill at 0, so that the training
    // battle is decided by the ally's attack.
    VECTOR_CLASS<cSkillList> lists;
    ASSERT_TRUE(LoadVectorFile(lists, g_strPathSkill));
    ASSERT_GE(lists.Count(), 1);
    cSkill strike;
    strike.m_strName = "Strike";
    strike.m_nKind = 0;
    strike.m_bIgnoreStats = 1;
    strike.m_nHitRate = 100;
    strike.m_nEffectValue = 400;
    strike.m_nDamageRate = 100;
    strike.m_nEffectNo = 1;
    strike.m_nNeedSense = 0;
    cSkill miss = strike;
    miss.m_strName = "Miss";
    miss.m_nHitRate = 0;
    lists[0].m_vSkill.push_back(strike);
    lists[0].m_vSkill.push_back(miss);
    lists[0].RenumberSkills();
    ASSERT_TRUE(SaveVectorFile(lists, g_strPathSkill));
    // The foe fights with a class of its own, added after the project's
    // (which has only class 1 besides "none").
    const int allyClass = allies[1].m_nClass;
    VECTOR_CLASS<cClass> classes;
    ASSERT_TRUE(LoadVectorFile(classes, g_strPathClass));
    ASSERT_LT(allyClass, classes.Count());
    const int foeClass = classes.Count();
    classes.push_back(classes[static_cast<size_t>(allyClass)]);
    classes.back().m_nIndex = foeClass;
    for (cClass &c : classes) {
        c.m_nAttackList = 0;
        c.m_nAttackSkill = lists[0].m_vSkill.Count() - 1;
    }
    classes[static_cast<size_t>(allyClass)].m_nAttackSkill = lists[0].m_vSkill.Count() - 2;
    ASSERT_TRUE(SaveVectorFile(classes, g_strPathClass));
    // A unit record repairs its class against the class table in memory
    // when it is written and read: with any other table there, a class
    // past its end is taken back to class 1 and the foe would strike too.
    struct KeepClasses {
        VECTOR_CLASS<cClass> saved = g_vecClass;
        ~KeepClasses() { g_vecClass = saved; }
    } keepClasses;
    g_vecClass = classes;
    VECTOR_CLASS<cEnemy> enemies;
    ASSERT_TRUE(LoadVectorFile(enemies, g_strPathEnemy));
    ASSERT_GE(enemies.Count(), 2);
    enemies[1].m_nFightRule = 1;  // "最初から闘える"
    enemies[1].m_strName = "Foe";
    enemies[1].m_nClass = foeClass;
    ASSERT_TRUE(SaveVectorFile(enemies, g_strPathEnemy));
    // A placement is checked against the enemy table in memory when written.
    g_vecEnemy = enemies;
    {
        VECTOR_CLASS<cEnemy> written;
        ASSERT_TRUE(LoadVectorFile(written, g_strPathEnemy));
        ASSERT_EQ(foeClass, written[1].m_nClass) << "the foe's class was not kept";
    }
    g_System.m_nHireBase = 0;
    g_System.m_nHirePerLevel = 0;
    ASSERT_GE(g_System.m_vecFormCmd.Count(), 13);
    for (cCmd &c : g_System.m_vecFormCmd) c.m_bEnable = 1;
    ASSERT_TRUE(g_System.Save(g_strPathSystem));

    Game game;
    ASSERT_TRUE(game.Start(SW_SHOWNORMAL));
    HWND wnd = game.WaitWindow("QuillmoorStudio2", title_.c_str());
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, 0x3C5496, 300)) << "no title";
    Sleep(500);
    PressKey(wnd, 'Z');  // "初めから"
    // The menu's arrow (16 x 16 at the cursor) tells where the scene is: a
    // key is pressed again until the arrow stands where it should, since the
    // slow software frames of the preparation screen can miss a short press.
    const int menuX = 64, menuY = 192;
    uint32_t arrow = 0;
    for (int i = 0; i < 100 && !arrow; ++i) {
        Sleep(100);
        const uint32_t p = gametest::ScreenPixel(wnd, menuX + 8, menuY + 8);
        if (p == gametest::ScreenPixel(wnd, menuX + 8, menuY + 8 + 16)) continue;
        Sleep(1500);  // the fade-in ends
        arrow = gametest::ScreenPixel(wnd, menuX + 8, menuY + 8);
    }
    ASSERT_NE(0u, arrow) << "no preparation menu";
    auto arrowAt = [&](int x, int y) { return gametest::ScreenPixel(wnd, x + 8, y + 8) == arrow; };
    auto waitFor = [&](const std::function<bool()> &done) {
        for (int i = 0; i < 40; ++i) {
            if (done()) return true;
            Sleep(100);
        }
        return false;
    };
    // Presses the key until the condition holds (at most five presses).
    auto step = [&](WORD vk, const std::function<bool()> &done) {
        for (int i = 0; i < 5; ++i) {
            PressKey(wnd, vk);
            if (waitFor(done)) return true;
        }
        return false;
    };
    auto to = [&](int x, int y) { return std::function<bool()>([&, x, y] { return arrowAt(x, y); }); };
    auto gone = [&](int x, int y) { return std::function<bool()>([&, x, y] { return !arrowAt(x, y); }); };
    auto menuRow = [&](int row, WORD vk) {
        for (int i = 0; i < 20 && !arrowAt(menuX, menuY + 16 * row); ++i) PressKey(wnd, vk);
        return arrowAt(menuX, menuY + 16 * row);
    };
    // A cell of the party panel's first row (cell 0 at (208, 192), 32 pixels
    // a cell) against the empty cell 3 of the same row.
    const POINT cell0[] = {{216, 200}, {224, 208}, {232, 216}, {220, 212}, {228, 204}};
    auto cellShown = [&](int cell) {
        for (const POINT &p : cell0)
            if (gametest::ScreenPixel(wnd, p.x + 32 * cell, p.y) != gametest::ScreenPixel(wnd, p.x + 96, p.y))
                return true;
        return false;
    };
    // The initial event has put ally 1 into the party; cell 1 is free.
    EXPECT_TRUE(cellShown(0)) << "the initial event's ally is not in the party";
    EXPECT_FALSE(cellShown(1)) << "the party holds more than the initial event's ally";
    const uint32_t ready = gametest::ScreenPixel(wnd, 600, 100);
    // A unit's status window at (16, 16): its frame crosses these points.
    const POINT frame[] = {{15, 100}, {16, 100}, {17, 100}, {100, 15}, {100, 16}, {100, 17}};
    std::vector<uint32_t> noStatus;
    for (const POINT &p : frame) noStatus.push_back(gametest::ScreenPixel(wnd, p.x, p.y));
    auto status = [&](bool shown) {
        return std::function<bool()>([&, shown] {
            bool differs = false;
            for (size_t i = 0; i < noStatus.size(); ++i)
                differs = differs || gametest::ScreenPixel(wnd, frame[i].x, frame[i].y) != noStatus[i];
            return differs == shown;
        });
    };
    auto menuAt = [&](int row) {
        return std::function<bool()>([&, row] { return arrowAt(menuX, menuY + 16 * row) && status(false)(); });
    };
    SaveScreen("Prep_1_Ready");

    ASSERT_TRUE(menuRow(4, VK_DOWN));
    ASSERT_TRUE(step('Z', gone(menuX, menuY + 64)));  // "スカウト"
    Sleep(500);
    SaveScreen("Prep_2_Scout");
    const int cmdX = cCmd::GetCenterLeft(320, g_System.m_vecScoutCmd);
    ASSERT_TRUE(step('Z', to(cmdX, 320 + 32))) << "the window opens on \"戻る\"";
    ASSERT_TRUE(step(VK_UP, to(cmdX, 320 + 16)));
    SaveScreen("Prep_3_ScoutCommands");
    ASSERT_TRUE(step('Z', gone(cmdX, 320 + 16)));  // "雇う"
    ASSERT_TRUE(step('X', to(menuX, menuY + 64)));
    ASSERT_TRUE(menuRow(3, VK_UP));
    ASSERT_TRUE(step('Z', status(true)));  // "リーダー": the status of cell 0
    ASSERT_TRUE(step('Z', menuAt(3)));     // cell 0 leads
    ASSERT_TRUE(menuRow(0, VK_UP));
    ASSERT_TRUE(step('Z', status(true)));  // "ステータス"
    Sleep(500);
    SaveScreen("Prep_4_Status");
    EXPECT_TRUE(cellShown(1)) << "the hired ally is not in the party panel";
    ASSERT_TRUE(step('X', menuAt(0)));
    ASSERT_TRUE(menuRow(7, VK_DOWN));
    ASSERT_TRUE(step('Z', to(8, 48)));  // "セーブ": opens on the last slot (1)
    ASSERT_TRUE(step('Z', to(272, 416)));
    ASSERT_TRUE(step(VK_UP, to(272, 400)));
    SaveScreen("Prep_5_SaveQuestion");
    const std::function<bool()> saved = [] {
        return GetFileAttributesA("user_data\\SaveData01.dat") != INVALID_FILE_ATTRIBUTES;
    };
    PressKey(wnd, 'Z');  // "セーブする"
    EXPECT_TRUE(waitFor(saved)) << "slot 1 not written";
    ASSERT_TRUE(waitFor(to(8, 48)));
    SaveScreen("Prep_6_Saved");
    ASSERT_TRUE(step('X', to(menuX, menuY + 16 * 7)));
    ASSERT_TRUE(menuRow(12, VK_DOWN));
    ASSERT_TRUE(step('Z', to(240, 240)));  // "ゲーム終了"
    ASSERT_TRUE(step(VK_UP, to(240, 224)));
    PressKey(wnd, 'Z');  // "終了する"
    ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, 0x3C5496)) << "not back at the title";
    Sleep(500);
    PressKey(wnd, VK_DOWN);
    PressKey(wnd, 'Z');  // "続きから"
    Sleep(1000);
    PressKey(wnd, 'Z');  // the newest slot
    EXPECT_TRUE(WaitPixel(game, wnd, 600, 100, ready, 50)) << "not at the preparation";
    ASSERT_TRUE(waitFor(to(menuX, menuY)));
    Sleep(1500);
    SaveScreen("Prep_7_Continued");
    EXPECT_TRUE(cellShown(1)) << "the hired ally is not back after loading";

    ASSERT_TRUE(menuRow(9, VK_DOWN));
    ASSERT_TRUE(step('Z', to(128, 256)));  // "トレーニング"
    Sleep(500);
    SaveScreen("Prep_8_Training");
    const uint32_t training = gametest::ScreenPixel(wnd, 600, 100);
    // One win ends the training: "勝利数" one up from "-".
    ASSERT_TRUE(step(VK_DOWN, to(128, 256 + 16)));
    for (int row = 2; row <= 4; ++row) ASSERT_TRUE(step(VK_DOWN, to(128, 256 + 16 * row)));
    ASSERT_TRUE(step('Z', gone(128, 256 + 64)));
    Sleep(500);
    ASSERT_TRUE(gone(128, 256 + 64)()) << "not editing the wins";
    PressKey(wnd, VK_UP);
    Sleep(500);
    ASSERT_TRUE(step('Z', to(128, 256 + 64)));
    Sleep(500);
    for (int row = 3; row >= 0; --row) ASSERT_TRUE(step(VK_UP, to(128, 256 + 16 * row))) << row;
    SaveScreen("Prep_9_TrainingOneWin");
    const std::function<bool()> inBattle = [&] {
        const uint32_t p = gametest::ScreenPixel(wnd, 600, 100);
        return p != training && p != 0;
    };
    ASSERT_TRUE(step('Z', inBattle)) << "no battle";  // "戦闘開始": the ally against the enemy
    Sleep(1500);
    SaveScreen("Battle_1_Start");
    // The left character's command menu opens at (160, 224) once the clock
    // gives it the turn: the window's edge crosses these points. The foe
    // may act first, but its normal attack ("Miss") never hits, so the ally
    // always gets its turn.
    const POINT menuEdge[] = {{184, 224}, {200, 224}, {216, 224}, {232, 224}, {184, 280}, {216, 280}};
    // The forecast box is centred on x 320 from y 224, where the menu never
    // reaches: a column through its top edge and first line.
    std::vector<POINT> forecastBox;
    for (int y = 212; y < 252; ++y) forecastBox.push_back({320, y});
    // The terrain's background repeats every 32 pixels: a window shows as a
    // point that differs from the same point of the background 256 pixels
    // to the right (menu) or 64 pixels up (forecast), where nothing else is
    // drawn at these moments.
    auto covered = [&](const POINT *pts, size_t n, int dx, int dy) {
        for (size_t k = 0; k < n; ++k)
            if (gametest::ScreenPixel(wnd, pts[k].x, pts[k].y) !=
                gametest::ScreenPixel(wnd, pts[k].x + dx, pts[k].y + dy))
                return true;
        return false;
    };
    const std::function<bool()> menuShown = [&] { return covered(menuEdge, 6, 256, 0); };
    const std::function<bool()> forecastShown = [&] {
        return covered(forecastBox.data(), forecastBox.size(), 0, -64);
    };
    bool menu = false;
    for (int i = 0; i < 600 && !menu; ++i) {
        Sleep(100);
        menu = menuShown();
    }
    ASSERT_TRUE(menu) << "the ally's command menu did not open";
    Sleep(300);  // a frame or two more: the whole menu is drawn
    SaveScreen("Battle_2_Command");
    // "攻撃": the target and its forecast. Decide is pressed again only
    // while the menu shows and the forecast does not (the forecast box is
    // wide enough to cross the menu's points), since a second press
    // confirms the attack.
    bool forecast = false;
    for (int i = 0; i < 5 && !forecast; ++i) {
        if (!forecastShown() && menuShown()) PressKey(wnd, 'Z');
        forecast = waitFor(forecastShown);
    }
    ASSERT_TRUE(forecast) << "no forecast";
    Sleep(300);
    SaveScreen("Battle_3_Forecast");
    PressKey(wnd, 'Z');  // the attack: name, effect, hit reaction, digits
    for (int k = 0; k < 12; ++k) {
        Sleep(120);
        SaveScreen(("Battle_4_Action_" + std::to_string(k)).c_str());
    }
    // The rest runs on the decide key (commands, targets, the report) until
    // the one win returns to the training menu.
    bool back = false;
    int shot = 0;
    for (int i = 0; i < 600 && !back; ++i) {
        if (i % 4 == 0) PressKey(wnd, 'Z');
        Sleep(150);
        if (shot < 30) SaveScreen(("Battle_5_Rest_" + std::to_string(shot++)).c_str());
        back = gametest::ScreenPixel(wnd, 600, 100) == training;
    }
    EXPECT_TRUE(back) << "the training battle did not end";
    EXPECT_TRUE(WaitPixel(game, wnd, 600, 100, training, 50)) << "not back in the training menu";
    Sleep(500);
    SaveScreen("Prep_10_BackInTraining");

    PostMessageA(wnd, WM_CLOSE, 0, 0);
    DWORD code = 99;
    ASSERT_TRUE(game.WaitExit(30000, &code));
    EXPECT_EQ(code, 0u);
}

// A stage start event with messages, a picture and a common variable, in
// the real game window: a stage-long message with ID 3 at the top, then a
// message with "#TURN." and a "#C" code at the bottom with a picture
// attached above it, waiting for the decide key; then common variable 7
// + 5 and a message with ID 3 that replaces the first one's text. The first
// screenshot shows both windows and the picture over the map; after Z the
// waiting message and its picture are gone and the top window shows the
// variable's new value.
TEST_F(GameProgram, StageEventShowsMessagesAPictureAndChangesAVariable)
{
    g_nDataVersion = 261;
    ASSERT_TRUE(g_WorldMap.Load(g_strPathWorldMap));
    const int startX = g_WorldMap.m_nStartX, startY = g_WorldMap.m_nStartY;
    // Picture 1: 64 x 64 orange with a green stripe on its left.
    enginetest::Picture face(64, 64, 0xE0A060);
    face.Fill(0, 0, 8, 64, 0x00FF00);
    ASSERT_TRUE(enginetest::WritePng("image\\EventFace.png", face));
    VECTOR_CLASS<cEdPicture> pictures;
    ASSERT_TRUE(LoadVectorFile(pictures, g_strPathPicture));
    ASSERT_GE(pictures.Count(), 2);
    pictures[1].m_strName = "EventFace";
    pictures[1].m_strFile = "image\\EventFace.png";
    ASSERT_TRUE(SaveVectorFile(pictures, g_strPathPicture));

    auto message = [](const char *text, std::initializer_list<std::pair<int, int>> set) {
        cEventAct a;
        a.m_nKind = 1;
        a.m_vecInt.assign(size_t(g_EventActionType[1].nIntCount), 0);
        const int news[][2] = {{0, 3}, {5, 1}, {6, 1}, {8, 30}, {10, 1}, {12, 1}, {17, 1}, {23, 255}, {24, 1}, {25, 100}};
        for (const auto &n : news) a.m_vecInt[size_t(n[0])] = n[1];
        for (const auto &v : set) a.m_vecInt[size_t(v.first)] = v.second;
        a.m_vecStr.assign(1, text);
        return a;
    };
    cStage stage;
    cEvent opening;
    cEventPage &page = opening.m_vecPage[0];
    page.m_nTrigger = 21;
    // Place 6 (top), until the stage ends, ID 3; place 3 (bottom) with
    // picture 1 above it, waiting for the key; variable 7 + 5; ID 3 again.
    page.m_vecAct.push_back(message("変数#C7_3z.", {{0, 6}, {7, 1}, {13, 1}, {14, 3}}));
    page.m_vecAct.push_back(message("ターン#TURN.　変数#C7.", {{0, 3}, {7, 0}, {16, 1}, {17, 1}, {18, 0}}));
    cEventAct add;
    add.m_nKind = 11;
    add.m_vecInt.assign({7, 1, 5});
    page.m_vecAct.push_back(add);
    page.m_vecAct.push_back(message("新値#C7_3z.", {{0, 6}, {7, 1}, {13, 1}, {14, 3}}));
    stage.PutEvent(opening, 2, 2);
    CreateDirectoryA("data\\stage", nullptr);
    ASSERT_TRUE(stage.Save("data\\stage\\Test.stg2"));
    ASSERT_TRUE(PutStageEntrance("Test", "data\\stage\\Test.stg2"));

    ASSERT_TRUE(SaveLeadAt(startX, startY));

    Game game;
    ASSERT_TRUE(game.Start(SW_SHOWNORMAL));
    HWND wnd = game.WaitWindow("QuillmoorStudio2", title_.c_str());
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, 0x3C5496)) << "no title";
    Sleep(500);
    PressKey(wnd, VK_DOWN);
    PressKey(wnd, 'Z');  // "続きから"
    Sleep(1000);
    PressKey(wnd, 'Z');  // the newest slot
    Sleep(2500);
    PressKey(wnd, 'X');  // to the world map
    Sleep(2500);
    PressKey(wnd, VK_RIGHT);  // the entrance asks at once
    Sleep(800);
    PressKey(wnd, VK_UP);
    Sleep(500);
    PressKey(wnd, 'Z');  // "ステージに挑む"

    // The picture above the bottom window: its centre column is the
    // window's, 320; it stands on the window's top edge.
    const bool shown = WaitPixel(game, wnd, 300, 330, 0xE0A060, 300);
    std::string boxes;
    for (const std::string &text : game.errorTexts) boxes += text + "\n";
    ASSERT_TRUE(shown) << "no picture; boxes:\n" << boxes << testsupport::ReadAll("Report_Game.txt");
    EXPECT_EQ(gametest::ScreenPixel(wnd, 290, 330), 0x00FF00u) << "the stripe on the picture's left";
    Sleep(500);
    SaveScreen("EventMessages_1_Waiting");
    // The top window's row (anchor 320, 120) as it shows "変数000".
    auto topRow = [&] {
        std::vector<uint32_t> row;
        for (int x = 240; x < 400; ++x) row.push_back(gametest::ScreenPixel(wnd, x, 121));
        return row;
    };
    const std::vector<uint32_t> before = topRow();
    // Not drawn where nothing is: the map between the two windows.
    EXPECT_NE(gametest::ScreenPixel(wnd, 300, 200), 0xE0A060u);

    PressKey(wnd, 'Z');
    bool gone = false;
    for (int i = 0; i < 50 && !gone; ++i) {
        Sleep(100);
        gone = gametest::ScreenPixel(wnd, 300, 330) != 0xE0A060;
    }
    EXPECT_TRUE(gone) << "the picture stayed after the key";
    Sleep(1000);
    SaveScreen("EventMessages_2_AfterKey");
    const std::vector<uint32_t> after = topRow();
    int differing = 0;
    for (size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i];
    EXPECT_GT(differing, 0) << "the top window still shows the old value";

    PostMessageA(wnd, WM_CLOSE, 0, 0);
    DWORD code = 99;
    ASSERT_TRUE(game.WaitExit(30000, &code));
    EXPECT_EQ(code, 0u);
}

}  // namespace

namespace {

// The editor finds the game by string-table entry 1 ("GAME"), mapping the
// program as data; the icon 101 is the window class's.
TEST(GameProgramResources, StringTableMarksTheGameAndIconExists)
{
    HMODULE module = LoadLibraryExA(WinePath(QM_GAME_EXE).c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_TRUE(module);
    wchar_t text[16] = {};
    EXPECT_EQ(LoadStringW(module, 1, text, 16), 4);
    EXPECT_STREQ(text, L"GAME");
    // Block 1 of the string table, in the neutral language.
    EXPECT_TRUE(FindResourceExA(module, MAKEINTRESOURCEA(6), MAKEINTRESOURCEA(1),
                                MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)));
    EXPECT_TRUE(FindResourceA(module, MAKEINTRESOURCEA(101), MAKEINTRESOURCEA(14)));  // RT_GROUP_ICON
    FreeLibrary(module);
}

// A stage's start event changes the party and the map: money, the stock of
// skill 1, ally 1 in the recruit shop, enemy group 1 switched on and a guest
// ally from the ally table; a wait shows the map, then "引き返す" leads back
// to the world map. The preparation scene shows the party as the event left
// it, and the slot saved there holds the money, the stock and the recruit.
TEST_F(GameProgram, StageStartEventChangesThePartyAndTheMap)
{
    g_nDataVersion = 261;
    ASSERT_TRUE(g_WorldMap.Load(g_strPathWorldMap));
    const int startX = g_WorldMap.m_nStartX, startY = g_WorldMap.m_nStartY;
    constexpr int kMoney = 1234, kStock = 2;
    constexpr int kEnemyX = 8, kEnemyY = 5, kGuestX = 6, kGuestY = 7, kEmptyX = 10, kEmptyY = 9;
    // The stage's enemies and actions are fitted to these tables when it is saved.
    ASSERT_TRUE(LoadVectorFile(g_vecEnemy, g_strPathEnemy));
    ASSERT_TRUE(LoadVectorFile(g_vecFriend, g_strPathFriend));
    ASSERT_TRUE(LoadVectorFile(g_vecSkillList, g_strPathSkill));
    cStage stage;
    stage.m_bAllGroupsAtStart = 0;
    cPutEnemy enemy;
    enemy.m_nEnemy = 1;
    enemy.m_nX = kEnemyX;
    enemy.m_nY = kEnemyY;
    enemy.m_bEnemyGroup = 1;
    enemy.m_nEnemyGroup = 1;
    stage.m_vecEnemy.push_back(enemy);
    cEvent opening;
    cEventPage &page = opening.m_vecPage[0];
    page.m_nTrigger = 21;
    for (const std::vector<int> &act :
         {std::vector<int>{4, 3, 0, 5, 5}, std::vector<int>{17, kMoney}, std::vector<int>{19, 0, 1, kStock},
          std::vector<int>{22, 1, 1}, std::vector<int>{6, 1, 1, 0}, std::vector<int>{8, 1, 0, 0, kGuestX, kGuestY, 1},
          std::vector<int>{3, 40}, std::vector<int>{26}}) {
        cEventAct a;
        a.m_nKind = act[0];
        a.m_vecInt.assign(act.begin() + 1, act.end());
        page.m_vecAct.push_back(a);
    }
    stage.PutEvent(opening, 19, 14);
    CreateDirectoryA("data\\stage", nullptr);
    ASSERT_TRUE(stage.Save("data\\stage\\Events.stg2"));
    ASSERT_TRUE(PutStageEntrance("Events", "data\\stage\\Events.stg2"));
    ASSERT_GE(g_System.m_vecFormCmd.Count(), 13);
    for (cCmd &c : g_System.m_vecFormCmd) c.m_bEnable = 1;
    ASSERT_TRUE(g_System.Save(g_strPathSystem));

    ASSERT_TRUE(SaveLeadAt(startX, startY));

    Game game;
    ASSERT_TRUE(game.Start(SW_SHOWNORMAL));
    HWND wnd = game.WaitWindow("QuillmoorStudio2", title_.c_str());
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, 0x3C5496, 300)) << "no title";
    Sleep(500);
    const uint32_t title = gametest::ScreenPixel(wnd, 600, 100);
    PressKey(wnd, VK_DOWN);
    PressKey(wnd, 'Z');  // "続きから"
    Sleep(1000);
    PressKey(wnd, 'Z');  // the newest slot
    // Scenes fade through black: a condition counts once it still holds a
    // moment later.
    auto settle = [&](const std::function<bool()> &shows) {
        for (int i = 0; i < 150; ++i) {
            if (shows()) {
                Sleep(1500);
                if (shows()) return true;
            }
            game.AnswerErrorBoxes();
            Sleep(100);
        }
        return false;
    };
    auto pixel = [&](int x, int y) { return gametest::ScreenPixel(wnd, x, y); };
    ASSERT_TRUE(settle([&] { return pixel(600, 100) != title && pixel(600, 100) != 0; }))
        << "the saved game did not load";
    const uint32_t ready = pixel(600, 100);
    // The default world map is black around the marker in its centre.
    auto onWorldMap = [&] { return pixel(100, 100) == 0 && pixel(600, 100) != ready && pixel(288 + 16, 224 + 16) != 0; };
    SaveScreen("Events_0_Loaded");
    // The slot's time, to see the save below replace it.
    auto slotTime = [] {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        GetFileAttributesExA("user_data\\SaveData01.dat", GetFileExInfoStandard, &data);
        return (uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    };
    const uint64_t loadedTime = slotTime();
    // X again while the preparation still shows (a slow frame missed it).
    bool left = false;
    for (int attempt = 0; attempt < 3 && !left; ++attempt) {
        if (pixel(600, 100) == ready) PressKey(wnd, 'X');
        left = settle(onWorldMap);
    }
    ASSERT_TRUE(left) << "not on the world map";
    // The entrance asks at once; "ステージに挑む" above "やっぱりやめる".
    // A press missed by a slow frame is tried again.
    auto onMap = [&] { return gametest::ScreenPixel(wnd, 8, 8) != 0 && gametest::ScreenPixel(wnd, 632, 472) != 0; };
    bool entered = false;
    for (int attempt = 0; attempt < 3 && !entered; ++attempt) {
        PressKey(wnd, VK_RIGHT);
        Sleep(800);
        PressKey(wnd, VK_UP);
        Sleep(500);
        PressKey(wnd, 'Z');
        for (int i = 0; i < 100 && !entered; ++i) {
            Sleep(100);
            game.AnswerErrorBoxes();
            entered = onMap();
        }
    }
    ASSERT_TRUE(entered) << "the stage's map did not show";
    Sleep(1000);
    SaveScreen("Events_1_Map");

    // The map with the cursor on (5, 5): cell (x, y) at ((x + 4) x 32, (y + 2) x 32).
    auto cellDiffers = [&](int x, int y) {
        int differ = 0;
        for (int dy = 4; dy < 32; dy += 4)
            for (int dx = 4; dx < 32; dx += 4)
                differ += gametest::ScreenPixel(wnd, (x + 4) * 32 + dx, (y + 2) * 32 + dy) !=
                          gametest::ScreenPixel(wnd, (kEmptyX + 4) * 32 + dx, (kEmptyY + 2) * 32 + dy);
        return differ > 8;
    };
    bool shown = false;
    for (int i = 0; i < 300 && !shown; ++i) {
        Sleep(100);
        game.AnswerErrorBoxes();
        shown = cellDiffers(kEnemyX, kEnemyY) && cellDiffers(kGuestX, kGuestY);
    }
    std::string boxes;
    for (const std::string &text : game.errorTexts) boxes += text + "\n";
    EXPECT_TRUE(shown) << "the enemy group or the guest is not on the map; boxes:\n"
                       << boxes << testsupport::ReadAll("Report_Game.txt");
    SaveScreen("Events_2_GroupAndGuest");
    EXPECT_FALSE(cellDiffers(kEnemyX + 1, kEnemyY)) << "the cell beside the enemy is taken";

    // "引き返す" after the wait: the black world map again.
    ASSERT_TRUE(settle(onWorldMap)) << "not back on the world map";
    SaveScreen("Events_3_WorldMap");
    bool back = false;
    for (int attempt = 0; attempt < 3 && !back; ++attempt) {
        if (onWorldMap()) PressKey(wnd, 'X');
        back = settle([&] { return pixel(600, 100) == ready; });
    }
    ASSERT_TRUE(back) << "not at the preparation";
    const int menuX = 64, menuY = 192;
    uint32_t arrow = 0;
    for (int i = 0; i < 100 && !arrow; ++i) {
        Sleep(100);
        const uint32_t p = gametest::ScreenPixel(wnd, menuX + 8, menuY + 8);
        if (p == gametest::ScreenPixel(wnd, menuX + 8, menuY + 8 + 16)) continue;
        Sleep(1500);
        arrow = gametest::ScreenPixel(wnd, menuX + 8, menuY + 8);
    }
    ASSERT_NE(0u, arrow) << "no preparation menu";
    SaveScreen("Events_4_Ready");
    auto arrowAt = [&](int x, int y) { return gametest::ScreenPixel(wnd, x + 8, y + 8) == arrow; };
    auto waitFor = [&](const std::function<bool()> &done) {
        for (int i = 0; i < 40; ++i) {
            if (done()) return true;
            Sleep(100);
        }
        return false;
    };
    auto step = [&](WORD vk, const std::function<bool()> &done) {
        for (int i = 0; i < 5; ++i) {
            PressKey(wnd, vk);
            if (waitFor(done)) return true;
        }
        return false;
    };
    auto to = [&](int x, int y) { return std::function<bool()>([&, x, y] { return arrowAt(x, y); }); };
    for (int i = 0; i < 20 && !arrowAt(menuX, menuY + 16 * 7); ++i) PressKey(wnd, VK_DOWN);
    ASSERT_TRUE(arrowAt(menuX, menuY + 16 * 7));
    ASSERT_TRUE(step('Z', to(8, 48)));  // "セーブ"
    ASSERT_TRUE(step('Z', to(272, 416)));
    ASSERT_TRUE(step(VK_UP, to(272, 400)));
    PressKey(wnd, 'Z');  // "セーブする"
    EXPECT_TRUE(waitFor([&] { return slotTime() != loadedTime; })) << "slot 1 not written";
    Sleep(500);
    PostMessageA(wnd, WM_CLOSE, 0, 0);
    DWORD code = 99;
    ASSERT_TRUE(game.WaitExit(30000, &code));
    EXPECT_EQ(code, 0u);

    // What the event gave is in the saved party.
    ASSERT_TRUE(g_Database.LoadResources());
    ASSERT_TRUE(LoadGame(0));
    EXPECT_EQ(g_Party.GetMoney(), kMoney);
    EXPECT_EQ(g_Party.GetStockNum(0, 1), kStock);
    ASSERT_EQ(g_Party.m_vRecruit.Count(), 1);
    EXPECT_EQ(g_Party.m_vRecruit[0].m_nIndex, 1);
    // The guest stayed a guest: the stage was not cleared.
    int members = 0;
    for (const cFriend &f : g_vecRoster) members += f.m_nClass != 0;
    EXPECT_EQ(members, 1);
}

}  // namespace

// A stage played in the real window: the stage-start menu places the leader
// on the start group's centre and starts the stage; the leader moves one
// cell and waits (its chip turns dark); the turn menu ends the turn (the
// chip is bright again in the next turn); button 8 shows the system menu,
// whose "ゲーム終了" leads to the title. Screenshots MapTurn_1 .. MapTurn_8.
namespace maplay {

// The summed brightness of a 32 x 32 screen cell, sampled every 4 pixels.
int CellBrightness(HWND wnd, int column, int row)
{
    int sum = 0;
    for (int y = 2; y < 32; y += 4)
        for (int x = 2; x < 32; x += 4) {
            const uint32_t c = gametest::ScreenPixel(wnd, column * 32 + x, row * 32 + y);
            sum += int((c >> 16) & 0xFF) + int((c >> 8) & 0xFF) + int(c & 0xFF);
        }
    return sum;
}

}  // namespace maplay

TEST_F(GameProgram, StageStartAllyTurnAndSystemMenu)
{
    g_nDataVersion = 261;
    ASSERT_TRUE(g_WorldMap.Load(g_strPathWorldMap));
    const int startX = g_WorldMap.m_nStartX, startY = g_WorldMap.m_nStartY;
    // The turn lasts until the turn menu ends it.
    g_System.m_bAutoTurnEnd = 0;
    g_System.m_nBattleMode = 0;
    ASSERT_TRUE(g_System.Save("data\\database\\System.dat"));
    cStage stage;
    stage.Resize(20, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) *stage.Cell(x, y) = 1;
    stage.m_vecGroupPos.assign(1, cGroupPos());
    stage.m_vecGroupPos[0].m_nX = 3;
    stage.m_vecGroupPos[0].m_nY = 7;
    stage.m_vecGroupPos[0].m_vecPos.push_back(POINT{3, 7});
    stage.m_vecGroupPos[0].m_vecPos.push_back(POINT{3, 8});
    stage.m_nAllyStartGroup = 0;
    cPutEnemy enemy;
    enemy.m_nEnemy = 1;
    enemy.m_nX = 16;
    enemy.m_nY = 7;
    stage.m_vecEnemy.push_back(enemy);
    CreateDirectoryA("data\\stage", nullptr);
    ASSERT_TRUE(stage.Save("data\\stage\\Turn.stg2"));
    cWorldEvent entrance;
    entrance.m_vecPage.assign(1, cWorldEventPage());
    entrance.m_vecPage[0].m_nKind = 0;
    entrance.m_vecPage[0].m_nStageNo = 1;
    entrance.m_vecPage[0].m_strStageName = "Turn";
    entrance.m_vecPage[0].m_strStagePath = "data\\stage\\Turn.stg2";
    g_WorldMap.PutEvent(entrance, startX + 1, startY);
    ASSERT_TRUE(g_WorldMap.Save(g_strPathWorldMap));
    g_WorldMap.SetDefault();
    for (cFriend &f : g_vecRoster) {
        f.SetDefault();
        f.m_nClass = 0;
    }
    g_Party.ResetForNewGame();
    g_Party.m_nWorldX = startX;
    g_Party.m_nWorldY = startY;
    g_vecRoster[0].m_nClass = 1;
    g_vecRoster[0].m_strName = "Lead";
    g_Party.SetLeader(0);
    ASSERT_TRUE(SaveGame(0));
    for (cFriend &f : g_vecRoster) f.m_nClass = 0;
    g_Party.Init();

    Game game;
    ASSERT_TRUE(game.Start(SW_SHOWNORMAL));
    HWND wnd = game.WaitWindow("QuillmoorStudio2", title_.c_str());
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(ContinueIntoStage(game, wnd));
    SaveScreen("MapTurn_1_StageMenu");
    // The menus' pointer: at the stage-start menu's first row (32, 192).
    const MenuPointer menu(wnd);

    PressKey(wnd, 'Z');  // "配置"
    PressKey(wnd, 'Z');  // roster slot 0
    PressKey(wnd, 'Z');  // on the cursor's cell, the start group's centre
    Sleep(300);
    SaveScreen("MapTurn_2_Placed");
    PressKey(wnd, 'X');
    PressKey(wnd, 'X');  // the stage-start menu again
    ASSERT_TRUE(menu.At(32, 192)) << "not back in the stage-start menu";
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 32, 192 + 16 * 5));  // "攻略開始"
    PressKey(wnd, 'Z');
    SaveScreen("MapTurn_2_StartQuestion");
    // "開始する" / "やっぱりやめる" at x 320 - 8 x 7, opening on the second line.
    ASSERT_TRUE(menu.At(264, 240)) << "no start question on its cancel line";
    ASSERT_TRUE(menu.PressUntil(VK_UP, 264, 224));
    PressKey(wnd, 'Z');  // "開始する"
    Sleep(500);
    SaveScreen("MapTurn_3_Started");

    // Move it one cell right and wait.
    PressKey(wnd, 'Z');
    PressKey(wnd, VK_RIGHT);
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(208, 224)) << "no command menu";
    SaveScreen("MapTurn_4_Commands");
    PressKey(wnd, 'Z');  // "待機", the first command without an enemy near
    Sleep(500);
    // The turn menu on the empty cell right of it: "ターン終了", "終了する".
    // The view follows the cursor: the leader on (4, 7) is at screen cell
    // (8, 7), dark until its side's turn ends.
    PressKey(wnd, VK_RIGHT);
    Sleep(300);
    SaveScreen("MapTurn_5_Acted");
    const int acted = maplay::CellBrightness(wnd, 8, 7);
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(264, 192)) << "no turn menu";
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 264, 192 + 16 * 3));
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(264, 240)) << "no turn-end question on its cancel line";
    ASSERT_TRUE(menu.PressUntil(VK_UP, 264, 224));
    PressKey(wnd, 'Z');
    // The computer side acts first (its unit shows its range and waits its
    // steps of 120 ms); then the leader is bright again.
    int again = 0;
    for (int i = 0; i < 100 && again * 10 <= acted * 11; ++i) {
        Sleep(100);
        again = maplay::CellBrightness(wnd, 8, 7);
    }
    Sleep(300);
    SaveScreen("MapTurn_6_NextTurn");
    EXPECT_GT(again * 10, acted * 11) << "the turn did not end";

    PressKey(wnd, 'F');  // button 8: the system menu
    EXPECT_TRUE(menu.At(264, 192)) << "no system menu";
    Sleep(300);
    SaveScreen("MapTurn_7_SystemMenu");
    // Outside a test play: "このステージをリトライ" and "ゲーム終了" only;
    // "ゲーム終了" asks on its cancel line, then leads to the title.
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 264, 208));
    PressKey(wnd, 'Z');
    EXPECT_TRUE(menu.At(264, 240)) << "no quit question on its cancel line";
    ASSERT_TRUE(menu.PressUntil(VK_UP, 264, 224));
    PressKey(wnd, 'Z');
    EXPECT_TRUE(WaitPixel(game, wnd, 320, 240, 0x3C5496)) << "not back at the title";
    SaveScreen("MapTurn_8_Title");

    PostMessageA(wnd, WM_KEYDOWN, VK_ESCAPE, 0);
    DWORD code = 99;
    ASSERT_TRUE(game.WaitExit(30000, &code));
    EXPECT_EQ(code, 0u);
}

// The map's unit menus in the real window: a leader made from ally record 1
// (given HP 20 and 魔力 10 here) and holding the default project's "ヒール"
// falls to HP 5 at each ally turn's start (a stage event); it heals itself
// from "スキル" (its chip turns dark: the action ended, which a refused
// target would not do), the turn ends, and in the next turn it heals itself
// from the party's stock through "ストック". Screenshots MapSkill_1 .. 6.
TEST_F(GameProgram, MapSkillAndStockHealTheLeader)
{
    g_nDataVersion = 261;
    // The project's tables for the saved slot, put back afterwards.
    struct Tables {
        VECTOR_CLASS<cSkillList> lists = g_vecSkillList;
        VECTOR_CLASS<cClass> classes = g_vecClass;
        VECTOR_CLASS<cFriend> friends = g_vecFriend;
        ~Tables()
        {
            g_vecSkillList = lists;
            g_vecClass = classes;
            g_vecFriend = friends;
        }
    } kept;
    ASSERT_TRUE(LoadVectorFile(g_vecSkillList, g_strPathSkill));
    ASSERT_TRUE(LoadVectorFile(g_vecClass, g_strPathClass));
    ASSERT_TRUE(LoadVectorFile(g_vecFriend, g_strPathFriend));
    // Ally record 1 (who knows the skill) with HP 20 and 魔力 10 of its own:
    // the shipped values are all 1, and a unit of HP 1 is never wounded.
    ASSERT_GT(g_vecFriend.size(), 1u);
    g_vecFriend[1].m_nParamInit[kParamHP] = 20;
    g_vecFriend[1].m_nParamInit[kParamMagic] = 10;
    ASSERT_TRUE(SaveVectorFile(g_vecFriend, g_strPathFriend));
    ASSERT_GE(g_vecSkillList.size(), 1u);
    ASSERT_GE(g_vecSkillList[0].m_vSkill.size(), 3u);
    const int heal = 2;  // the default project's "ヒール" in list 0
    ASSERT_EQ(g_vecSkillList[0].m_vSkill[heal].m_nKind, 2);
    ASSERT_TRUE(g_WorldMap.Load(g_strPathWorldMap));
    const int startX = g_WorldMap.m_nStartX, startY = g_WorldMap.m_nStartY;
    g_WorldMap.SetDefault();
    g_System.m_bAutoTurnEnd = 0;
    g_System.m_nBattleMode = 0;
    ASSERT_TRUE(g_System.Save("data\\database\\System.dat"));
    // The rows of "スキル" (4) and "ストック" (5) in the command menu of a
    // unit with no enemy beside it: the special command and "戦闘" are gone.
    int skillRow = -1, stockRow = -1, row = 0;
    const VECTOR_CLASS<cCmd> &commands = g_System.m_vecActionCmd;
    for (int i = 0; i < cCmd::GetCmdCount(commands); ++i) {
        const int num = cCmd::GetCmdNum(i, commands);
        if (num == 0 || num == 1) continue;
        if (num == 4) skillRow = row;
        if (num == 5) stockRow = row;
        ++row;
    }
    ASSERT_GE(skillRow, 0);
    ASSERT_GE(stockRow, 0);

    cStage stage;
    stage.Resize(20, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) *stage.Cell(x, y) = 1;
    stage.m_vecGroupPos.assign(1, cGroupPos());
    stage.m_vecGroupPos[0].m_nX = 3;
    stage.m_vecGroupPos[0].m_nY = 7;
    stage.m_vecGroupPos[0].m_vecPos.push_back(POINT{3, 7});
    stage.m_nAllyStartGroup = 0;
    cPutEnemy enemy;
    enemy.m_nEnemy = 1;
    enemy.m_nX = 17;
    enemy.m_nY = 12;
    stage.m_vecEnemy.push_back(enemy);
    // At the start of every ally turn the allies on the map fall to HP 5
    // (kind 16: HP "＝" the constant 5).
    cEvent wound;
    wound.m_vecPage.assign(1, cEventPage());
    cEventPage &page = wound.m_vecPage[0];
    page.SetDefault();
    page.m_nGraphic = 0;
    page.m_nTrigger = 0;  // "味方のターン開始後(B-1)"
    page.m_nArea = 1;     // "マップ全範囲内"
    page.m_nSubject = 1;  // "味方"
    page.m_nExists = 0;   // "いるなら"
    cEventAct status;
    status.m_nKind = 16;
    status.m_vecInt.assign(size_t(g_EventActionType[16].nIntCount), 0);
    status.m_vecInt[2] = status.m_vecInt[11] = 1;
    status.m_vecInt[7] = 5;
    page.m_vecAct.push_back(status);
    stage.PutEvent(wound, 0, 0);
    CreateDirectoryA("data\\stage", nullptr);
    ASSERT_TRUE(stage.Save("data\\stage\\Heal.stg2"));
    ASSERT_TRUE(PutStageEntrance("Heal", "data\\stage\\Heal.stg2"));

    // Slot 0: "Lead" with the skill in its first slot; one piece of the
    // skill in the party's stock.
    for (cFriend &f : g_vecRoster) {
        f.SetDefault();
        f.m_nClass = 0;
    }
    g_Party.ResetForNewGame();
    g_Party.Validate();  // the stock sized to the skill lists
    g_Party.m_nWorldX = startX;
    g_Party.m_nWorldY = startY;
    cFriend &lead = g_vecRoster[0];
    lead.m_nClass = 1;
    lead.m_nIndex = 1;  // made again from ally record 1 when the slot is read
    lead.m_strName = "Lead";
    lead.m_vSlotSkill.assign(1, VECTOR_CLASS<cAcqSkill>(4));
    for (cAcqSkill &e : lead.m_vSlotSkill[0]) e.m_nList = 0;
    lead.m_vSlotSkill[0][0].m_nSkill = heal;
    lead.m_vSlotSkill[0][0].m_nUsesLeft = g_vecSkillList[0].m_vSkill[heal].m_nUseLimit;
    g_Party.SetLeader(0);
    ASSERT_EQ(1, g_Party.ChangeStock(0, heal, 1));
    ASSERT_TRUE(SaveGame(0));
    for (cFriend &f : g_vecRoster) f.m_nClass = 0;
    g_Party.Init();

    Game game;
    ASSERT_TRUE(game.Start(SW_SHOWNORMAL));
    HWND wnd = game.WaitWindow("QuillmoorStudio2", title_.c_str());
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(ContinueIntoStage(game, wnd));
    const MenuPointer menu(wnd);
    PressKey(wnd, 'Z');  // "配置"
    PressKey(wnd, 'Z');  // roster slot 0
    PressKey(wnd, 'Z');  // on the start group's centre (3, 7)
    Sleep(300);
    SaveScreen("MapSkill_0_Placed");
    PressKey(wnd, 'X');
    PressKey(wnd, 'X');
    ASSERT_TRUE(menu.At(32, 192)) << "not back in the stage-start menu";
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 32, 192 + 16 * 5));  // "攻略開始"
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(264, 240)) << "no start question";
    ASSERT_TRUE(menu.PressUntil(VK_UP, 264, 224));
    PressKey(wnd, 'Z');  // "開始する"
    Sleep(500);

    // Opens a command of the leader's menu (the cursor on the leader) and
    // uses the first entry of its list on the leader itself.
    auto useOnItself = [&](int commandRow, const char *listShot, const char *targetShot) {
        PressKey(wnd, 'Z');  // the leader
        PressKey(wnd, 'Z');  // stays on its cell
        if (!menu.At(208, 224)) return false;
        if (!menu.PressUntil(VK_DOWN, 208, 224 + 16 * commandRow)) return false;
        PressKey(wnd, 'Z');
        if (!menu.At(16, 232)) return false;  // the list's first row
        Sleep(300);
        SaveScreen(listShot);
        PressKey(wnd, 'Z');  // the entry; the target cursor on the leader
        Sleep(300);
        SaveScreen(targetShot);
        PressKey(wnd, 'Z');  // used: the action ends
        Sleep(500);
        return true;
    };
    // The leader's brightness with the cursor one cell right of it: it is on
    // screen cell (8, 7) then.
    auto leaderBrightness = [&]() {
        PressKey(wnd, VK_RIGHT);
        Sleep(300);
        return maplay::CellBrightness(wnd, 8, 7);
    };
    auto endTurn = [&]() {
        PressKey(wnd, 'Z');  // the turn menu on the empty cell
        if (!menu.At(264, 192)) return false;
        if (!menu.PressUntil(VK_DOWN, 264, 192 + 16 * 3)) return false;  // "ターン終了"
        PressKey(wnd, 'Z');
        if (!menu.At(264, 240)) return false;
        if (!menu.PressUntil(VK_UP, 264, 224)) return false;
        PressKey(wnd, 'Z');
        Sleep(800);
        return true;
    };

    ASSERT_TRUE(useOnItself(skillRow, "MapSkill_1_SkillList", "MapSkill_2_SkillTarget")) << "no skill menu";
    const int afterSkill = leaderBrightness();
    SaveScreen("MapSkill_3_Healed");
    ASSERT_TRUE(endTurn()) << "no turn end";
    // The allies' turn begins with the cursor on the leader: one cell right
    // of it again for the measure.
    const int nextTurn = leaderBrightness();
    EXPECT_GT(nextTurn * 10, afterSkill * 11) << "the skill did not end the action";

    PressKey(wnd, VK_LEFT);  // back on the leader
    ASSERT_TRUE(useOnItself(stockRow, "MapSkill_4_StockList", "MapSkill_5_StockTarget")) << "no stock menu";
    const int afterStock = leaderBrightness();
    SaveScreen("MapSkill_6_StockUsed");
    EXPECT_GT(nextTurn * 10, afterStock * 11) << "the stock did not end the action";

    // Closed as "ゲーム終了" closes it.
    PostMessageA(wnd, WM_CLOSE, 0, 0);
    DWORD code = 99;
    ASSERT_TRUE(game.WaitExit(30000, &code));
    EXPECT_EQ(code, 0u);
}

// The computer side's turn in the real window: an enemy whose movement AI
// approaches the nearest ally ("最も近い味方", "待機") stands eight cells
// right of the leader; once the turn menu ends the allies' turn, phase 30
// shows its movement range, moves it four cells toward the leader (its
// class moves 4) and the allies' turn begins with the view on the leader.
// Screenshots ComputerTurn_1 .. ComputerTurn_3.
TEST_F(GameProgram, ComputerUnitApproachesOnItsTurn)
{
    g_nDataVersion = 261;
    ASSERT_TRUE(g_WorldMap.Load(g_strPathWorldMap));
    const int startX = g_WorldMap.m_nStartX, startY = g_WorldMap.m_nStartY;
    g_System.m_bAutoTurnEnd = 0;
    g_System.m_nBattleMode = 0;
    ASSERT_TRUE(g_System.Save("data\\database\\System.dat"));
    cStage stage;
    stage.Resize(20, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) *stage.Cell(x, y) = 1;
    stage.m_vecGroupPos.assign(1, cGroupPos());
    stage.m_vecGroupPos[0].m_nX = 3;
    stage.m_vecGroupPos[0].m_nY = 7;
    stage.m_vecGroupPos[0].m_vecPos.push_back(POINT{3, 7});
    stage.m_nAllyStartGroup = 0;
    cPutEnemy enemy;
    enemy.m_nEnemy = 1;
    enemy.m_nX = 11;
    enemy.m_nY = 7;
    cMoveAI approach;
    approach.m_nArea = 0;
    approach.m_nTarget = 0;  // "最も近い味方"
    approach.m_nAction = 0;  // "待機": move only
    enemy.m_vecMoveAI.push_back(approach);
    stage.m_vecEnemy.push_back(enemy);
    // The placement keeps its enemy only against the project's enemy table.
    ASSERT_TRUE(LoadVectorFile(g_vecEnemy, g_strPathEnemy));
    CreateDirectoryA("data\\stage", nullptr);
    ASSERT_TRUE(stage.Save("data\\stage\\Ai.stg2"));
    ASSERT_TRUE(PutStageEntrance("Ai", "data\\stage\\Ai.stg2"));
    ASSERT_TRUE(SaveLeadAt(startX, startY));

    Game game;
    ASSERT_TRUE(game.Start(SW_SHOWNORMAL));
    HWND wnd = game.WaitWindow("QuillmoorStudio2", title_.c_str());
    ASSERT_TRUE(wnd);
    ASSERT_TRUE(ContinueIntoStage(game, wnd));
    const MenuPointer menu(wnd);
    PressKey(wnd, 'Z');  // "配置"
    PressKey(wnd, 'Z');  // roster slot 0
    PressKey(wnd, 'Z');  // on the start group's centre (3, 7)
    Sleep(300);
    PressKey(wnd, 'X');
    PressKey(wnd, 'X');
    ASSERT_TRUE(menu.At(32, 192)) << "not back in the stage-start menu";
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 32, 192 + 16 * 5));  // "攻略開始"
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(264, 240)) << "no start question";
    ASSERT_TRUE(menu.PressUntil(VK_UP, 264, 224));
    PressKey(wnd, 'Z');  // "開始する"
    Sleep(500);
    // The cursor one cell right of the leader, on (4, 7) at screen cell
    // (9, 7): map cell (x, y) at screen cell (x + 5, y); the enemy on 16.
    PressKey(wnd, VK_RIGHT);
    Sleep(300);
    SaveScreen("ComputerTurn_1_Before");
    const int grassBefore = maplay::CellBrightness(wnd, 16, 3);
    EXPECT_NE(maplay::CellBrightness(wnd, 16, 7), grassBefore) << "no enemy on (11, 7)";
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(264, 192)) << "no turn menu";
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 264, 192 + 16 * 3));  // "ターン終了"
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(264, 240)) << "no turn-end question";
    ASSERT_TRUE(menu.PressUntil(VK_UP, 264, 224));
    // Phase 30 centres the view on the enemy (screen cell (9, 7)) and shows
    // its movement range for 120 ms, then the move and the other steps of
    // 120 ms each: the key is released at once to catch them.
    INPUT key[1] = {};
    key[0].type = INPUT_KEYBOARD;
    key[0].ki.wVk = 'Z';
    SendInput(1, key, sizeof(INPUT));
    Sleep(60);
    key[0].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, key, sizeof(INPUT));
    Sleep(60);
    SaveScreen("ComputerTurn_2_Acting");
    // The allies' turn: the view on the leader (3, 7) at screen cell (9, 7),
    // map cell (x, y) at screen cell (x + 6, y): the enemy left (11, 7)
    // (screen 17) for (7, 7) (screen 13), four cells toward the leader.
    const int grassAfter = maplay::CellBrightness(wnd, 17, 3);
    bool moved = false;
    for (int i = 0; i < 100 && !moved; ++i) {
        Sleep(100);
        moved = maplay::CellBrightness(wnd, 17, 7) == grassAfter &&
                maplay::CellBrightness(wnd, 13, 7) != maplay::CellBrightness(wnd, 13, 3);
    }
    Sleep(300);
    SaveScreen("ComputerTurn_3_Approached");
    EXPECT_TRUE(moved) << "the enemy did not come four cells closer";

    PostMessageA(wnd, WM_CLOSE, 0, 0);
    DWORD code = 99;
    ASSERT_TRUE(game.WaitExit(30000, &code));
    EXPECT_EQ(code, 0u);
}

// A stage played from placement to its end in the real window, in automatic
// battle with the forecast window on, on the generated project's tables
// (its enemy record with its battle AI, the victory and defeat pages of its
// sample stage) with two skills of the test's: "Strike" (hit 100, 400
// damage) and "Miss" (hit 0) as the normal attacks of the two sides' classes.
//  - clear: the leader moves beside the foe, "闘う" opens the skill list,
//    the set skill is taken and the foe targeted with the forecast windows
//    showing; the battle plays itself with the forecast windows in place of
//    the status, the report advances on Z, the foe falls, the victory page
//    clears the stage and Z leads to the world map. Screenshots
//    StagePlay_1 .. StagePlay_5.
//  - game over: the leader waits (the set skill asked first); the foe, four
//    cells away with the movement AI "最も近い味方" / "闘う", approaches on
//    its turn and attacks; the leader falls, the defeat page ends the game
//    and Z leads to the title. Screenshots StagePlay_6 .. StagePlay_7.
namespace stageplay {

// The class and skill tables in memory, put back after the test.
struct KeepTables {
    VECTOR_CLASS<cClass> classes = g_vecClass;
    VECTOR_CLASS<cSkillList> lists = g_vecSkillList;
    VECTOR_CLASS<cEnemy> enemies = g_vecEnemy;
    VECTOR_CLASS<cFriend> friends = g_vecFriend;
    ~KeepTables()
    {
        g_vecFriend = friends;
        g_vecClass = classes;
        g_vecSkillList = lists;
        g_vecEnemy = enemies;
    }
};

// The default project's "ヒール" in skill list 0.
constexpr int kHeal = 2;

// A page that puts the HP of the units it finds at 5: at the start of every
// allies' turn for the allies (subject 1), of every enemies' turn for the
// enemies of enemy group 1 (subject 2), so that the healer finds its comrade
// wounded and the allies' turn shows it healed.
cEvent WoundingEvent(int subject)
{
    cEvent wound;
    wound.m_vecPage.assign(1, cEventPage());
    cEventPage &page = wound.m_vecPage[0];
    page.SetDefault();
    page.m_nGraphic = 0;
    page.m_nTrigger = subject == 1 ? 0 : 4;  // "味方のターン開始後(B-1)", "敵のターン開始後(B-1)"
    page.m_nArea = 1;                         // "マップ全範囲内"
    page.m_nSubject = subject;
    page.m_nExists = 0;   // "いるなら"
    if (subject == 2) {
        page.m_bEnemyGroup = 1;
        page.m_nEnemyGroup = 1;
    }
    cEventAct status;
    status.m_nKind = 16;  // HP "＝" the constant 5
    status.m_vecInt.assign(size_t(g_EventActionType[16].nIntCount), 0);
    status.m_vecInt[2] = status.m_vecInt[11] = 1;
    status.m_vecInt[7] = 5;
    page.m_vecAct.push_back(status);
    return wound;
}

// The cells of the stage of every path (the leader starts on (3, 7), the
// attacking foe on (8, 7)).
constexpr int kWoundedX = 3, kWoundedY = 11;  // enemy group 1, no movement AI
constexpr int kHealerX = 3, kHealerY = 14;    // "最も弱っている味方" / "回復"
constexpr int kWalkerX = 13, kWalkerY = 13;   // group 2, for the camp at (5, 13)
constexpr int kCampX = 5, kCampY = 13;

// The foes, groups and pages of the stage of every path: a wounded foe of
// enemy group 1 that stays; a healer that mends the most hurt foe with
// "ヒール"; a foe of group 2 that fights once an ally is within the group's
// reach and else heads for position group 1; the wounding pages of both
// sides.
void AddEveryPath(cStage &stage)
{
    stage.m_bAllGroupsAtStart = 1;
    cGroupPos camp;
    camp.m_nX = kCampX;
    camp.m_nY = kCampY;
    camp.m_vecPos.push_back(POINT{kCampX, kCampY});
    stage.m_vecGroupPos.push_back(camp);
    cPutEnemy wounded;
    wounded.m_nEnemy = 1;
    wounded.m_nX = kWoundedX;
    wounded.m_nY = kWoundedY;
    wounded.m_bEnemyGroup = 1;
    wounded.m_nEnemyGroup = 1;
    stage.m_vecEnemy.push_back(wounded);
    cPutEnemy healer;
    healer.m_nEnemy = 1;
    healer.m_nX = kHealerX;
    healer.m_nY = kHealerY;
    cMoveAI mend;
    mend.m_nArea = 0;
    mend.m_nTarget = 8;  // "最も弱っている味方"
    mend.m_nAction = 2;  // "回復"
    mend.m_nSkillList = 0;
    mend.m_nSkill = kHeal;
    healer.m_vecMoveAI.push_back(mend);
    stage.m_vecEnemy.push_back(healer);
    cPutEnemy walker;
    walker.m_nEnemy = 1;
    walker.m_nX = kWalkerX;
    walker.m_nY = kWalkerY;
    walker.m_bEnemyGroup = 1;
    walker.m_nEnemyGroup = 2;
    cMoveAI fight;
    fight.m_nArea = 0;
    fight.m_nTarget = 0;  // "最も近い味方"
    fight.m_nAction = 1;  // "闘う"
    fight.m_bHasCond = 1;
    fight.m_bCondNearAlly = 1;
    fight.m_nCondJoin = 0;
    cMoveAI toCamp;
    toCamp.m_nArea = 0;
    toCamp.m_nTarget = 10;  // the destination
    toCamp.m_nAction = 0;
    toCamp.m_nDestination = 1;
    walker.m_vecMoveAI.push_back(fight);
    walker.m_vecMoveAI.push_back(toCamp);
    stage.m_vecEnemy.push_back(walker);
    stage.PutEvent(WoundingEvent(1), 0, 0);
    stage.PutEvent(WoundingEvent(2), 1, 0);
}

// Writes the project's changes: the skills, the foe's class, the stage with
// the foe at (foeX, 7) and its entrance beside the world map's start, the
// settings, and a saved game whose leader "Lead" holds the set skill
// (Strike when allyStrikes, else Miss) with every parameter at 100 (HP 1
// when it is the weak side). With everyPath the stage of
// StagePlayedThroughEveryPath: the foe's record with HP 20 and 魔力 10 and
// the default project's "ヒール", three more foes, the wounding pages and a
// victory once enemy group 1 is gone; the leader also holds "ヒール".
void Prepare(bool allyStrikes, int foeX, bool everyPath = false)
{
    g_nDataVersion = 261;
    VECTOR_CLASS<cSkillList> lists;
    ASSERT_TRUE(LoadVectorFile(lists, g_strPathSkill));
    cSkill strike;
    strike.m_strName = "Strike";
    strike.m_nKind = 0;
    strike.m_nTarget = 1;
    strike.m_bIgnoreStats = 1;
    strike.m_nHitRate = 100;
    strike.m_nEffectValue = 400;
    strike.m_nDamageRate = 100;
    strike.m_nEffectNo = 1;
    strike.m_nNeedSense = 0;
    cSkill miss = strike;
    miss.m_strName = "Miss";
    miss.m_nHitRate = 0;
    lists[0].m_vSkill.push_back(strike);
    lists[0].m_vSkill.push_back(miss);
    lists[0].RenumberSkills();
    const int strikeNo = lists[0].m_vSkill.Count() - 2, missNo = strikeNo + 1;
    ASSERT_TRUE(SaveVectorFile(lists, g_strPathSkill));
    VECTOR_CLASS<cClass> classes;
    ASSERT_TRUE(LoadVectorFile(classes, g_strPathClass));
    const int foeClass = classes.Count();
    classes.push_back(classes[1]);
    classes.back().m_nIndex = foeClass;
    classes[1].m_nAttackList = classes.back().m_nAttackList = 0;
    classes[1].m_nAttackSkill = allyStrikes ? strikeNo : missNo;
    classes.back().m_nAttackSkill = allyStrikes ? missNo : strikeNo;
    ASSERT_TRUE(SaveVectorFile(classes, g_strPathClass));
    g_vecClass = classes;
    g_vecSkillList = lists;
    VECTOR_CLASS<cEnemy> enemies;
    ASSERT_TRUE(LoadVectorFile(enemies, g_strPathEnemy));
    enemies[1].m_strName = "Foe";
    enemies[1].m_nClass = foeClass;
    if (everyPath) {
        enemies[1].m_nParamInit[kParamHP] = 20;
        enemies[1].m_nParamInit[kParamMagic] = 10;
    }
    ASSERT_TRUE(SaveVectorFile(enemies, g_strPathEnemy));
    // A placement is checked against the enemy table in memory when written.
    g_vecEnemy = enemies;
    if (everyPath) {
        // Ally record 1, of which the leader is made again when the slot is
        // read, with HP 20 and 魔力 10: a unit of HP 1 is never wounded.
        ASSERT_TRUE(LoadVectorFile(g_vecFriend, g_strPathFriend));
        ASSERT_GT(g_vecFriend.size(), 1u);
        g_vecFriend[1].m_nParamInit[kParamHP] = 20;
        g_vecFriend[1].m_nParamInit[kParamMagic] = 10;
        ASSERT_TRUE(SaveVectorFile(g_vecFriend, g_strPathFriend));
    }

    g_System.m_nBattleMode = 1;
    g_System.m_bShowForecast = 1;
    g_System.m_bAutoTurnEnd = 1;
    ASSERT_TRUE(g_System.Save(g_strPathSystem));

    ASSERT_TRUE(g_WorldMap.Load(g_strPathWorldMap));
    const int startX = g_WorldMap.m_nStartX, startY = g_WorldMap.m_nStartY;
    cStage stage;
    stage.Resize(20, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) *stage.Cell(x, y) = 1;
    stage.m_vecGroupPos.assign(1, cGroupPos());
    stage.m_vecGroupPos[0].m_nX = 3;
    stage.m_vecGroupPos[0].m_nY = 7;
    stage.m_vecGroupPos[0].m_vecPos.push_back(POINT{3, 7});
    stage.m_nAllyStartGroup = 0;
    cPutEnemy foe;
    foe.m_nEnemy = 1;
    foe.m_nX = foeX;
    foe.m_nY = 7;
    cMoveAI attack;
    attack.m_nArea = 0;    // "マップ全範囲内"
    attack.m_nTarget = 0;  // "最も近い味方"
    attack.m_nAction = 1;  // "闘う"
    foe.m_vecMoveAI.push_back(attack);
    stage.m_vecEnemy.push_back(foe);
    if (everyPath) AddEveryPath(stage);
    AddSampleEndings(stage);
    if (everyPath) {
        // Victory once enemy group 1 (the wounded foe) is gone.
        for (cEvent &e : stage.m_vecEvent)
            if (e.m_strName == "勝敗") {
                e.m_vecPage[0].m_bEnemyGroup = 1;
                e.m_vecPage[0].m_nEnemyGroup = 1;
            }
    }
    CreateDirectoryA("data\\stage", nullptr);
    ASSERT_TRUE(stage.Save("data\\stage\\Play.stg2"));
    cWorldEvent entrance;
    entrance.m_vecPage.assign(1, cWorldEventPage());
    entrance.m_vecPage[0].m_nKind = 0;
    entrance.m_vecPage[0].m_nStageNo = 1;
    entrance.m_vecPage[0].m_strStageName = "Play";
    entrance.m_vecPage[0].m_strStagePath = "data\\stage\\Play.stg2";
    g_WorldMap.PutEvent(entrance, startX + 1, startY);
    ASSERT_TRUE(g_WorldMap.Save(g_strPathWorldMap));
    g_WorldMap.SetDefault();

    for (cFriend &f : g_vecRoster) {
        f.SetDefault();
        f.m_nClass = 0;
    }
    g_Party.ResetForNewGame();
    g_Party.m_nWorldX = startX;
    g_Party.m_nWorldY = startY;
    cFriend &lead = g_vecRoster[0];
    lead.m_nClass = 1;
    lead.m_strName = "Lead";
    if (everyPath) lead.m_nIndex = 1;
    for (int i = 0; i < kParamCount; ++i) lead.m_Param[i].m_nValue = lead.m_Param[i].m_nCurrent = 100;
    if (!allyStrikes) lead.m_Param[kParamHP].m_nValue = lead.m_Param[kParamHP].m_nCurrent = 1;
    // The set skill in the first slot, as a saved record holds it.
    lead.BuildSkillSlots(true);
    if (lead.m_vSlotSkill.empty()) lead.m_vSlotSkill.resize(1);
    if (lead.m_vSlotSkill[0].empty()) lead.m_vSlotSkill[0].resize(1);
    cAcqSkill &set = lead.m_vSlotSkill[0][0];
    set.m_nList = 0;
    set.m_nSkill = allyStrikes ? strikeNo : missNo;
    set.m_bEquipped = 1;
    if (everyPath) {
        if (lead.m_vSlotSkill[0].size() < 2) lead.m_vSlotSkill[0].resize(2);
        cAcqSkill &heal = lead.m_vSlotSkill[0][1];
        heal.m_nList = 0;
        heal.m_nSkill = kHeal;
        heal.m_bEquipped = 0;
        heal.m_nUsesLeft = lists[0].m_vSkill[kHeal].m_nUseLimit;
    }
    g_Party.SetLeader(0);
    ASSERT_TRUE(SaveGame(0));
    for (cFriend &f : g_vecRoster) f.m_nClass = 0;
    g_Party.Init();
}

// From the title to the stage-start menu of the stage beside the world
// map's start, then the leader placed and the stage started.
void EnterAndStart(Game &game, HWND wnd, uint32_t *grass, const char *shot = "StagePlay_1_Started",
                   uint32_t *pointerColour = nullptr)
{
    ASSERT_TRUE(ContinueIntoStage(game, wnd));
    *grass = gametest::ScreenPixel(wnd, 8, 8);
    const MenuPointer menu(wnd);
    if (pointerColour) *pointerColour = menu.colour;
    PressKey(wnd, 'Z');  // "配置"
    PressKey(wnd, 'Z');  // roster slot 0
    PressKey(wnd, 'Z');  // on the start group's centre
    PressKey(wnd, 'X');
    PressKey(wnd, 'X');
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 32, 192 + 16 * 5));  // "攻略開始"
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.PressUntil(VK_UP, 264, 224));
    PressKey(wnd, 'Z');  // "開始する"
    Sleep(800);
    SaveScreen(shot);
}

// The probes of the screen: the battle's time bar crosses (200, 46); the
// battle's left forecast window covers (100, 400), grass on the map; the
// stage-end pictures cover (320, 240).
constexpr int kBarX = 200, kBarY = 46, kLowX = 100, kLowY = 400;

// The colour at (x, y) once it has stayed the same for half a second and is
// neither `other` nor black; 0 when that never happens within `tenths`.
uint32_t SettledColour(Game &game, HWND wnd, int x, int y, uint32_t other, int tenths)
{
    uint32_t last = 0;
    for (int i = 0; i < tenths; i += 5) {
        const uint32_t p = gametest::ScreenPixel(wnd, x, y);
        if (p == last && p != other && p != 0) return p;
        last = p;
        game.AnswerErrorBoxes();
        Sleep(500);
    }
    return 0;
}

// The brightness of the current HP in a window of the fight's two (the
// left at x 2, the right at x 322) whose HP row begins at y top.
int HpBrightness(HWND wnd, bool right, int top)
{
    int sum = 0;
    for (int y = top; y < top + 16; ++y)
        for (int x = 100; x < 170; ++x) {
            const uint32_t c = gametest::ScreenPixel(wnd, x + (right ? 320 : 0), y);
            sum += int((c >> 16) & 0xFF) + int((c >> 8) & 0xFF) + int(c & 0xFF);
        }
    return sum;
}
// The HP rows of the forecast windows in the battle and on the map.
constexpr int kBattleHpRow = 343, kMapHpRow = 324;

// A battle from its start to the map again: the report lines advance on Z,
// pressed only while the battle shows. `low` is the map's colour at the
// low probe. A screenshot is taken once the battle has run for 2 s; with
// leftHp, the left window's HP brightness is read there.
bool PlayBattle(Game &game, HWND wnd, uint32_t low, const char *shot, uint32_t other = 0, int *leftHp = nullptr)
{
    uint32_t window = 0;
    for (int i = 0; i < 10 && (!window || window == other); ++i) window = SettledColour(game, wnd, kLowX, kLowY, low, 60);
    if (!window || window == other) return false;
    Sleep(2000);
    SaveScreen(shot);
    if (leftHp) *leftHp = HpBrightness(wnd, false, kBattleHpRow);
    const uint32_t bar = gametest::ScreenPixel(wnd, kBarX, kBarY);
    for (int i = 0; i < 900; ++i) {
        const uint32_t p = gametest::ScreenPixel(wnd, kLowX, kLowY);
        if (p == low) return true;
        if (p == window && gametest::ScreenPixel(wnd, kBarX, kBarY) == bar && i % 10 == 9) PressKey(wnd, 'Z');
        game.AnswerErrorBoxes();
        Sleep(100);
    }
    return false;
}

// The stage-end picture over the map's middle: its colour, 0 when none
// came within 20 s.
uint32_t WaitEndPicture(Game &game, HWND wnd, uint32_t grass)
{
    return SettledColour(game, wnd, 320, 240, grass, 200);
}

}  // namespace stageplay

TEST_F(GameProgram, StagePlayedToClearThroughTheForecastAndTheBattle)
{
    stageplay::KeepTables keep;
    stageplay::Prepare(true, 5);
    if (HasFatalFailure()) return;
    Game game;
    ASSERT_TRUE(game.Start(SW_SHOWNORMAL));
    HWND wnd = game.WaitWindow("QuillmoorStudio2", title_.c_str());
    ASSERT_TRUE(wnd);
    uint32_t grass = 0;
    stageplay::EnterAndStart(game, wnd, &grass);
    if (HasFatalFailure()) return;
    const uint32_t low = gametest::ScreenPixel(wnd, stageplay::kLowX, stageplay::kLowY);

    // The leader one cell right, beside the foe: "闘う" heads the commands.
    PressKey(wnd, 'Z');
    PressKey(wnd, VK_RIGHT);
    PressKey(wnd, 'Z');
    Sleep(500);
    SaveScreen("StagePlay_2_Commands");
    PressKey(wnd, 'Z');  // "闘う": the skill list, on the set skill
    Sleep(800);
    PressKey(wnd, 'Z');  // the set skill: the target step on the leader
    Sleep(500);
    // The forecast windows come at y 300 once the cursor is on the foe.
    const uint32_t before = gametest::ScreenPixel(wnd, 100, 330);
    PressKey(wnd, VK_RIGHT);
    ASSERT_TRUE(stageplay::SettledColour(game, wnd, 100, 330, before, 50))
        << "no forecast\n" << testsupport::ReadAll("Report_Game.txt");
    SaveScreen("StagePlay_3_Forecast");
    PressKey(wnd, 'Z');  // the fight
    ASSERT_TRUE(stageplay::PlayBattle(game, wnd, low, "StagePlay_4_Battle")) << "no battle, or it never ended";
    // The foe fell: the victory page clears the stage; Z ends the strips,
    // then leaves the picture for the world map (black round the party).
    ASSERT_TRUE(stageplay::WaitEndPicture(game, wnd, grass)) << "no stage clear";
    Sleep(3000);
    SaveScreen("StagePlay_5_Clear");
    bool worldMap = false;
    for (int i = 0; i < 6 && !worldMap; ++i) {
        PressKey(wnd, 'Z');
        worldMap = WaitPixel(game, wnd, 320, 240, 0x000000, 30) && WaitPixel(game, wnd, 8, 8, 0x000000, 10);
    }
    Sleep(1500);
    SaveScreen("StagePlay_5_WorldMap");
    EXPECT_TRUE(worldMap) << "not on the world map after the clear";
    EXPECT_NE(gametest::ScreenPixel(wnd, 320, 240), 0x3C5496u) << "the title, as after a game over";
}

TEST_F(GameProgram, StagePlayedToGameOverWhenTheLeaderFalls)
{
    stageplay::KeepTables keep;
    stageplay::Prepare(false, 7);
    if (HasFatalFailure()) return;
    Game game;
    ASSERT_TRUE(game.Start(SW_SHOWNORMAL));
    HWND wnd = game.WaitWindow("QuillmoorStudio2", title_.c_str());
    ASSERT_TRUE(wnd);
    uint32_t grass = 0;
    stageplay::EnterAndStart(game, wnd, &grass);
    if (HasFatalFailure()) return;
    const uint32_t low = gametest::ScreenPixel(wnd, stageplay::kLowX, stageplay::kLowY);

    // The leader stays and waits; in automatic battle "待機" asks for the
    // set skill first. The allies' turn then ends by itself.
    PressKey(wnd, 'Z');
    PressKey(wnd, 'Z');
    Sleep(500);
    PressKey(wnd, 'Z');  // "待機"
    Sleep(800);
    PressKey(wnd, 'Z');  // the set skill
    // The foe approaches and attacks: the battle.
    ASSERT_TRUE(stageplay::PlayBattle(game, wnd, low, "StagePlay_6_FoeAttacks")) << "no battle, or it never ended";
    ASSERT_TRUE(stageplay::WaitEndPicture(game, wnd, grass)) << "no game over";
    Sleep(3000);
    SaveScreen("StagePlay_7_GameOver");
    // Z settles the wave, then the game goes back to the title.
    bool title = false;
    for (int i = 0; i < 6 && !title; ++i) {
        PressKey(wnd, 'Z');
        title = WaitPixel(game, wnd, 320, 240, 0x3C5496, 30);
    }
    EXPECT_TRUE(title) << "not back at the title after the game over";

    PostMessageA(wnd, WM_KEYDOWN, VK_ESCAPE, 0);
    DWORD code = 99;
    ASSERT_TRUE(game.WaitExit(30000, &code));
    EXPECT_EQ(code, 0u);
}

// One stage played from placement to clear through every path of the map:
// the allies' turns begin with the leader and the foe of enemy group 1 at
// HP 5 (the wounding pages). The leader heals itself with "スキル" /
// "ヒール"; on the computer side the foe on (8, 7) approaches and attacks
// (the leader's "Strike" fells it in that battle), the healer on (3, 14)
// moves beside the wounded foe on (3, 11) and mends it, and the foe of
// group 2 on (13, 13), with no ally within its group's reach, heads four
// cells toward its camp (5, 13). On the next turn the leader moves beside
// the wounded foe and fights it through the forecast and the battle; with
// group 1 gone the victory page clears the stage. Screenshots
// StagePlay_Paths_1 .. StagePlay_Paths_9.
TEST_F(GameProgram, StagePlayedThroughEveryPath)
{
    stageplay::KeepTables keep;
    stageplay::Prepare(true, 8, true);
    if (HasFatalFailure()) return;
    // The rows of "スキル" (4) in the command menu of a unit with no enemy
    // beside it: the special command and "闘う" are gone.
    int skillRow = -1, row = 0;
    const VECTOR_CLASS<cCmd> &commands = g_System.m_vecActionCmd;
    for (int i = 0; i < cCmd::GetCmdCount(commands); ++i) {
        const int num = cCmd::GetCmdNum(i, commands);
        if (num == 0 || num == 1) continue;
        if (num == 4) skillRow = row;
        ++row;
    }
    ASSERT_GE(skillRow, 0);
    Game game;
    ASSERT_TRUE(game.Start(SW_SHOWNORMAL));
    HWND wnd = game.WaitWindow("QuillmoorStudio2", title_.c_str());
    ASSERT_TRUE(wnd);
    uint32_t grass = 0;
    uint32_t pointer = 0;
    stageplay::EnterAndStart(game, wnd, &grass, "StagePlay_Paths_1_Started", &pointer);
    if (HasFatalFailure()) return;
    const uint32_t low = gametest::ScreenPixel(wnd, stageplay::kLowX, stageplay::kLowY);
    // The view on the leader (3, 7) at screen cell (9, 7): map cell (x, y)
    // at screen cell (x + 6, y). The low probe's pixel in a cell of grass,
    // seen when the view follows a computer unit.
    auto screenCol = [](int x) { return x + 6; };
    const uint32_t grassAtProbe = gametest::ScreenPixel(wnd, screenCol(3) * 32 + 4, 400);
    const int grassCell = maplay::CellBrightness(wnd, screenCol(11), 3);
    auto occupied = [&](int x, int y) { return maplay::CellBrightness(wnd, screenCol(x), y) != grassCell; };
    EXPECT_TRUE(occupied(8, 7)) << "no attacking foe";
    EXPECT_TRUE(occupied(stageplay::kWoundedX, stageplay::kWoundedY)) << "no wounded foe";
    EXPECT_TRUE(occupied(stageplay::kHealerX, stageplay::kHealerY)) << "no healer";
    EXPECT_TRUE(occupied(stageplay::kWalkerX, stageplay::kWalkerY)) << "no foe of group 2";
    const MenuPointer menu(wnd, pointer);

    // The leader heals itself: "スキル", the second slot ("ヒール"), the
    // target cursor on the leader.
    PressKey(wnd, 'Z');  // the leader
    PressKey(wnd, 'Z');  // stays on its cell
    ASSERT_TRUE(menu.At(208, 224)) << "no command menu";
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 208, 224 + 16 * skillRow));
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(16, 232)) << "no skill list";
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 16, 248));
    Sleep(300);
    SaveScreen("StagePlay_Paths_2_SkillList");
    PressKey(wnd, 'Z');  // "ヒール": the target cursor on the leader
    Sleep(300);
    PressKey(wnd, 'Z');  // used; the allies' turn ends by itself
    Sleep(200);
    SaveScreen("StagePlay_Paths_3_Healed");

    // The computer side: the foe's attack shows the battle.
    int healedHp = 0;
    ASSERT_TRUE(stageplay::PlayBattle(game, wnd, low, "StagePlay_Paths_4_FoeAttacks", grassAtProbe, &healedHp))
        << "no battle on the computer side, or it never ended\n" << testsupport::ReadAll("Report_Game.txt");
    // The allies' turn again: the foe of group 2 stands four cells nearer
    // its camp, the healer beside the wounded foe, the attacker is gone.
    bool walked = false;
    for (int i = 0; i < 300 && !walked; ++i) {
        walked = occupied(stageplay::kWalkerX - 4, stageplay::kWalkerY) &&
                 !occupied(stageplay::kWalkerX, stageplay::kWalkerY);
        if (!walked) Sleep(100);
    }
    Sleep(500);
    SaveScreen("StagePlay_Paths_5_ComputerTurn");
    EXPECT_TRUE(walked) << "the foe of group 2 did not head for its camp";
    EXPECT_FALSE(occupied(4, 7)) << "the attacking foe did not fall";
    EXPECT_FALSE(occupied(stageplay::kHealerX, stageplay::kHealerY)) << "the healer did not move";
    const int wx = stageplay::kWoundedX, wy = stageplay::kWoundedY;
    EXPECT_TRUE(occupied(wx, wy + 1) || occupied(wx - 1, wy) || occupied(wx + 1, wy))
        << "the healer is not beside the wounded foe";

    // The leader moves beside the wounded foe and fights it.
    PressKey(wnd, 'Z');
    for (int i = 0; i < 3; ++i) PressKey(wnd, VK_DOWN);
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(208, 224)) << "no command menu after the move";
    Sleep(300);
    SaveScreen("StagePlay_Paths_6_Commands");
    PressKey(wnd, 'Z');  // "闘う": the skill list, on the set skill
    Sleep(800);
    PressKey(wnd, 'Z');  // the set skill: the target step on the leader
    Sleep(500);
    const uint32_t before = gametest::ScreenPixel(wnd, 100, 330);
    PressKey(wnd, VK_DOWN);
    ASSERT_TRUE(stageplay::SettledColour(game, wnd, 100, 330, before, 50))
        << "no forecast\n" << testsupport::ReadAll("Report_Game.txt");
    SaveScreen("StagePlay_Paths_7_Forecast");
    // The leader at HP 5 again, its foe healed by the healer: the two HP
    // values of the forecast differ.
    const int leaderHp = stageplay::HpBrightness(wnd, false, stageplay::kMapHpRow);
    const int foeHp = stageplay::HpBrightness(wnd, true, stageplay::kMapHpRow);
    EXPECT_NE(leaderHp, foeHp) << "the wounded foe was not healed";
    PressKey(wnd, 'Z');  // the fight
    int woundedHp = 0;
    ASSERT_TRUE(stageplay::PlayBattle(game, wnd, low, "StagePlay_Paths_8_Battle", grassAtProbe, &woundedHp))
        << "no battle, or it never ended";
    // The leader's HP in the first battle (18 of 20 after "ヒール") against
    // the second (5 of 20, wounded again).
    EXPECT_NE(healedHp, woundedHp) << "the leader's heal did not show in the battle";
    ASSERT_TRUE(stageplay::WaitEndPicture(game, wnd, grass)) << "no stage clear";
    Sleep(3000);
    SaveScreen("StagePlay_Paths_9_Clear");
    bool worldMap = false;
    for (int i = 0; i < 6 && !worldMap; ++i) {
        PressKey(wnd, 'Z');
        worldMap = WaitPixel(game, wnd, 320, 240, 0x000000, 30) && WaitPixel(game, wnd, 8, 8, 0x000000, 10);
    }
    EXPECT_TRUE(worldMap) << "not on the world map after the clear";

    PostMessageA(wnd, WM_CLOSE, 0, 0);
    DWORD code = 99;
    ASSERT_TRUE(game.WaitExit(30000, &code));
    EXPECT_EQ(code, 0u);
}
