// The game program at its title and in its first menus, on a copy of the
// generated default project, with its boxes answered from outside the
// process.
//  - a normal start: the window of class "QuillmoorStudio2" with the game
//    title, a 640 x 480 client area centred on the desktop, the title's
//    picture on the screen (kept as a screenshot), the report's
//    video lines; a second start asks "二重起動" and No ends only itself; Esc
//    ends the first with exit code 0 and writes "user_data\\Window.dat"
//  - a test play (SW_SHOW): a stand-in editor window gets WM_COPYDATA 1 once
//    the game window exists, and 0 twice (payload 1) at its normal end
//  - a project without "image\\Character1.*" ends with exit code 0 after the
//    load error; one without "image\\Debug.*" (the test keys' picture)
//    starts and shows its title
//  - quitting: the title's "ゲーム終了", and the close box on the preparation
//    scene answered "はい" (after a first "いいえ" that lets the game go
//    on), each end the process (the time it took printed)
//  - the title's menu to the preparation scene, the world map and back
//  - the program's resources: the string that marks it as the game, its icon
#include <gtest/gtest.h>

#include <cstdio>

#include <string>
#include <vector>

#include "game/shell/tests/game/GameProgramFixture.h"

namespace {

using namespace gameprogram;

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

TEST_F(GameProgram, StartsCentredSecondStartAndEscEnds)
{
    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));

    RECT client, outer;
    GetClientRect(wnd, &client);
    GetWindowRect(wnd, &outer);
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);
    EXPECT_EQ(GetWindowLongA(wnd, GWL_STYLE) & 0x80CB0000, LONG(0x80CB0000));

    // The title picture (the default project's dawn sky at the centre)
    // once the title scene has faded in.
    // (A box answered away from the game leaves it inactive, and an
    // inactive game runs no frames: the wait brings it to the front again.)
    WaitPixel(game, wnd, 320, 240, kTitleCentre);
    const uint32_t centre = gametest::ScreenPixel(wnd, 320, 240);
    SaveScreen("GameProgram_Title");
    EXPECT_EQ(centre, kTitleCentre);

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

    ASSERT_TRUE(EndsWithExitZero(game, wnd, kEscKey));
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
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd, SW_SHOW));
    ASSERT_GE(g_notes.size(), 1u);
    EXPECT_EQ(g_notes[0].dwData, 1u);
    EXPECT_EQ(g_notes[0].payload, 1);

    ASSERT_TRUE(EndsWithExitZero(game, wnd, kEscKey))
        << testsupport::ReadAll("Report_Game.txt") << "\n---\n" << testsupport::ReadAll("EC_Game.txt");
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

TEST_F(GameProgram, StartsWithoutTheDebugPicture)
{
    ASSERT_TRUE(DeleteFileA("image\\Debug.png"));
    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd)) << game.ErrorBoxes();
    EXPECT_TRUE(WaitPixel(game, wnd, 320, 240, kTitleCentre, 300)) << "no title";
    SaveScreen("NoDebugPicture_Title");
    EXPECT_EQ("", game.ErrorBoxes());
    ASSERT_TRUE(EndsWithExitZero(game, wnd, kEscKey));
}

// Quitting as a player does: the title's "ゲーム終了" (no question there),
// and the close box on the preparation scene, whose question is answered
// "はい". Each waits for the process to end with exit code 0, prints how
// long it took from the last input (no limit is checked: a busy machine
// takes longer), and finds the window position saved whole, with no
// half-written temporary file beside it.
TEST_F(GameProgram, QuittingEndsTheProcess)
{
    auto waitEnd = [](Game &game, DWORD from, const char *how) {
        DWORD code = 99;
        const bool ended = game.WaitExit(60000, &code);
        std::printf("[ quit time ] %s: %lu ms\n", how, static_cast<unsigned long>(GetTickCount() - from));
        if (ended) {
            EXPECT_TRUE(testsupport::Exists("user_data\\Window.dat")) << how;
            EXPECT_FALSE(testsupport::Exists("user_data\\Window.dat.tmp")) << how;
        }
        return ended && code == 0;
    };
    {
        Game game;
        HWND wnd = nullptr;
        ASSERT_TRUE(Launch(game, &wnd));
        ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, kTitleCentre, 300)) << "no title";
        WaitFrames(wnd, 30);
        for (int i = 0; i < 3; ++i) PressKey(wnd, VK_DOWN);
        SaveScreen("Quit_1_TitleQuit");
        // The time runs from the decide key's press (held 250 ms).
        DeleteFileA("user_data\\Window.dat");
        const DWORD pressed = GetTickCount();
        PressKey(wnd, 'Z', 250);
        EXPECT_TRUE(waitEnd(game, pressed, "title's \"ゲーム終了\"")) << "the game did not end";
    }
    {
        Game game;
        HWND wnd = nullptr;
        ASSERT_TRUE(Launch(game, &wnd));
        ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, kTitleCentre, 300)) << "no title";
        WaitFrames(wnd, 30);
        PressKey(wnd, 'Z');  // "初めから"
        ReadyMenu menu(wnd);
        ASSERT_TRUE(menu.Find()) << "no preparation menu";
        auto askToClose = [&] {
            PostMessageA(wnd, WM_SYSCOMMAND, SC_CLOSE, 0);  // the close box
            HWND found = nullptr;
            WaitShown(
                &game, [&] { return (found = FindProcessWindow(game.Pid(), "#32770", "終了確認")) != nullptr; },
                "the box \"終了確認\"");
            return found;
        };
        // "いいえ" first: the box goes, the game goes on (its menu answers).
        HWND box = askToClose();
        ASSERT_TRUE(box) << "no question";
        PostMessageA(box, WM_COMMAND, IDNO, 0);
        ASSERT_TRUE(WaitShown(&game, [&] { return !IsWindow(box); }, "the question answered \"いいえ\" gone"));
        ASSERT_TRUE(game.Running());
        ASSERT_TRUE(menu.Step(VK_DOWN, menu.Gone(ReadyMenu::kX, ReadyMenu::kY))) << "the game stands still";
        box = askToClose();
        ASSERT_TRUE(box) << "no question the second time";
        SaveScreen("Quit_2_CloseBoxQuestion");
        DeleteFileA("user_data\\Window.dat");
        const DWORD answered = GetTickCount();
        PostMessageA(box, WM_COMMAND, IDYES, 0);
        EXPECT_TRUE(waitEnd(game, answered, "close box, \"はい\"")) << "the game did not end";
    }
}

// Title -> "初めから" -> preparation -> X -> world map -> arrows -> X ->
// preparation -> "ゲーム終了" -> "終了する" -> title. The default project
// shows the title's picture menu: four strips, the title picture around them.
TEST_F(GameProgram, MenusFromTitleToWorldMapAndBack)
{
    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, kTitleCentre)) << "no title";
    ASSERT_TRUE(WaitStill(&game, wnd, "the title standing still"));
    SaveScreen("Menus_1_Title");
    // The menu at x 192 (288 less half the 192-pixel strips), y 320: the
    // strips from x 224, one 32-pixel row per command.
    // Each strip shows its own words: a row of pixels through the middle of
    // the words differs from strip to strip.
    std::vector<std::vector<uint32_t>> strips(4);
    for (int i = 0; i < 4; ++i)
        for (int x = 224; x < 416; x += 2) strips[size_t(i)].push_back(gametest::ScreenPixel(wnd, x, 320 + 16 + 32 * i));
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(strips[size_t(i)], strips[size_t(j)]) << "strips " << i << " and " << j;
    // Left of the strips, below the cursor, the title picture shows through
    // as it does beside the menu in the same line.
    for (int y : {360, 400, 440})
        EXPECT_EQ(gametest::ScreenPixel(wnd, 180, y), gametest::ScreenPixel(wnd, 200, y)) << "line " << y;

    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return gametest::ScreenPixel(wnd, 600, 100) == kReadyChip; },
                           "the preparation scene's chips"));
    ReadyMenu arrow(wnd);
    ASSERT_TRUE(arrow.Find()) << "no preparation menu";
    SaveScreen("Menus_2_Ready");
    const uint32_t ready = gametest::ScreenPixel(wnd, 600, 100);

    ASSERT_TRUE(ReadyToWorldMap(game, wnd));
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
    ReadyMenu again(wnd);
    ASSERT_TRUE(again.Find()) << "no preparation menu";
    SaveScreen("Menus_5_ReadyAgain");
    // Up from the first row: "ゲーム終了", the last; its question.
    ASSERT_TRUE(again.Step(VK_UP, again.Gone(ReadyMenu::kX, ReadyMenu::kY)));
    ASSERT_TRUE(PressTaken(&game, wnd, 'Z', "the quit question"));
    ASSERT_TRUE(WaitStill(&game, wnd, "the quit question"));
    SaveScreen("Menus_6_Quit");
    ASSERT_TRUE(PressTaken(&game, wnd, VK_UP, "the question's pointer on \"終了する\""));
    PressKey(wnd, 'Z');
    EXPECT_TRUE(WaitPixel(game, wnd, 320, 240, kTitleCentre)) << "not back at the title";
    SaveScreen("Menus_7_TitleAgain");

    ASSERT_TRUE(EndsWithExitZero(game, wnd, kEscKey));
}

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

}  // namespace
