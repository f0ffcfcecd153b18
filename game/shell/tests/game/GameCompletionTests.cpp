// The game program on the generated default project, driven from outside:
//  - the status screen's learning question: a new game, "ステータス", the
//    leader, an empty skill row, "覚える", the sword of the stock (its help
//    line whole on the screen): the question "習得する" / "やっぱりやめる" stands whole inside the window on
//    the chosen stock row, its pointer first on "やっぱりやめる" (decide there
//    goes back to the stock); "習得する" puts the sword into the row, as the
//    saved game shows
//  - "Window.dat" by a table of files read at the start: a client below the
//    smallest is raised to it where the file puts the window, a position
//    past the screen or before it is held to the screen, all without a word;
//    a file cut short or of a newer version is damage: the window keeps its
//    own size and place, and the end keeps the file aside, saying so
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "data/Database.h"
#include "data/ProjectPaths.h"
#include "data/VectorSerial.h"
#include "game/battle/Party.h"
#include "game/menus/SaveSlots.h"
#include "game/shell/WindowInfo.h"
#include "game/shell/tests/game/GameProgramFixture.h"
#include "tools/make_default_project/SampleDatabase.h"

namespace {

using namespace gameprogram;

// Whether a pixel belongs to a window's frame: the window font's frame is
// drawn near white.
bool FramePixel(HWND wnd, int x, int y)
{
    const uint32_t p = gametest::ScreenPixel(wnd, x, y);
    return ((p >> 16) & 0xFF) >= 0xE0 && ((p >> 8) & 0xFF) >= 0xE0 && (p & 0xFF) >= 0xE0;
}

// "ステータス" -> the leader -> the empty second skill row -> "覚える" -> the
// sword (the stock's first row): the question stands right of the stock
// list, moved in from the screen's right edge so that it shows whole; its
// pointer starts on "やっぱりやめる". Decide there goes back to the stock;
// the question again, Up and decide learn the sword, which the saved game
// holds in the row (one sword left in the stock).
TEST_F(GameProgram, LearnQuestionShowsWholeAndLearnsOnItsFirstRow)
{
    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, kTitleCentre)) << "no title";
    WaitFrames(wnd, 30);
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return gametest::ScreenPixel(wnd, 600, 100) == kReadyChip; },
                           "the preparation scene after \"初めから\""));
    ReadyMenu menu(wnd);
    ASSERT_TRUE(menu.Find()) << "no preparation menu";

    // The status window at (16, 16) shows once the roster grid is open.
    const POINT frame[] = {{15, 100}, {16, 100}, {100, 15}, {100, 16}};
    std::vector<uint32_t> before;
    for (const POINT &p : frame) before.push_back(gametest::ScreenPixel(wnd, p.x, p.y));
    const std::function<bool()> statusShown = [&] {
        for (size_t i = 0; i < before.size(); ++i)
            if (gametest::ScreenPixel(wnd, frame[i].x, frame[i].y) != before[i]) return true;
        return false;
    };
    ASSERT_TRUE(menu.Step('Z', statusShown)) << "\"ステータス\"";
    // The skill list at (16, 232): its rows from y 248, the arrow at x 16.
    constexpr int listX = 16, listY = 248;
    ASSERT_TRUE(menu.Step('Z', menu.To(listX, listY))) << "the leader's skills";
    ASSERT_TRUE(menu.Step(VK_DOWN, menu.To(listX, listY + 16))) << "the second row";
    WaitFrames(wnd, 10);
    SaveScreen("Learn_1_SkillRows");
    // The skill commands beside the row (x 256), "覚える" first.
    constexpr int cmdX = 256;
    ASSERT_TRUE(menu.Step('Z', menu.To(cmdX, listY + 16))) << "the skill commands";
    // The stock at (360, 232): the sword on its first row.
    constexpr int stockX = 360;
    ASSERT_TRUE(menu.Step('Z', menu.To(stockX, listY))) << "the stock after \"覚える\"";
    WaitFrames(wnd, 10);
    SaveScreen("Learn_2_Stock");
    // The stock entry's help line, a 608 x 16 box 24 pixels above the list,
    // stands whole on the screen: its right frame on the last column.
    for (int y : {232 - 24 + 4, 232 - 24 + 12}) {
        EXPECT_TRUE(FramePixel(wnd, 639, y)) << "the help line's right frame, line " << y;
        EXPECT_TRUE(FramePixel(wnd, 639 - 608 - 1, y)) << "the help line's left frame, line " << y;
    }

    // The question: two rows of the 16-pixel font, "やっぱりやめる" (7 cells)
    // after the pointer's cell: 128 x 32 with a frame of 1 pixel around it,
    // its right frame on the window's last column.
    constexpr int askW = 128, askH = 32;
    constexpr int askX = 640 - 1 - askW, askY = listY;
    ASSERT_TRUE(menu.Step('Z', menu.To(askX, askY + 16))) << "the question, its pointer on \"やっぱりやめる\"";
    WaitFrames(wnd, 10);
    SaveScreen("Learn_3_Question");
    for (int y : {askY + 4, askY + 16, askY + askH - 4}) {
        EXPECT_TRUE(FramePixel(wnd, askX - 1, y)) << "left frame, line " << y;
        EXPECT_TRUE(FramePixel(wnd, askX + askW, y)) << "right frame, line " << y;
    }
    for (int x : {askX + 8, askX + askW / 2, askX + askW - 8}) {
        EXPECT_TRUE(FramePixel(wnd, x, askY - 1)) << "top frame, column " << x;
        EXPECT_TRUE(FramePixel(wnd, x, askY + askH)) << "bottom frame, column " << x;
    }
    // Decide on "やっぱりやめる": back to the stock.
    ASSERT_TRUE(menu.Step('Z', menu.To(stockX, listY))) << "back to the stock";
    ASSERT_TRUE(menu.Step('Z', menu.To(askX, askY + 16))) << "the question again";
    ASSERT_TRUE(menu.Step(VK_UP, menu.To(askX, askY))) << "the pointer on \"習得する\"";
    SaveScreen("Learn_4_LearnRow");
    ASSERT_TRUE(menu.Step('Z', menu.To(listX, listY + 16))) << "learnt: back to the skill rows";
    WaitFrames(wnd, 10);
    SaveScreen("Learn_5_Learnt");

    // Back to the menu and slot 1 saved.
    ASSERT_TRUE(menu.Step('X', menu.Gone(listX, listY + 16)));
    ASSERT_TRUE(menu.Step('X', menu.To(ReadyMenu::kX, ReadyMenu::kY))) << "the preparation menu";
    ASSERT_TRUE(menu.Row(7, VK_DOWN));
    ASSERT_TRUE(menu.SaveToSlotOne());
    ASSERT_TRUE(menu.WaitFor([] { return GetFileAttributesA("user_data\\SaveData01.dat") != INVALID_FILE_ATTRIBUTES; }))
        << "slot 1 not written";
    ASSERT_TRUE(EndsWithExitZero(game, wnd));

    // The slot read against the project's skill, class and ally tables
    // (put back after the test; the other tables stay as they were).
    KeepTables keep;
    ASSERT_TRUE(LoadVectorFile(g_vecSkillList, g_strPathSkill));
    ASSERT_TRUE(LoadVectorFile(g_vecClass, g_strPathClass));
    ASSERT_TRUE(LoadVectorFile(g_vecFriend, g_strPathFriend));
    ASSERT_TRUE(g_Database.LoadResources());
    ASSERT_TRUE(LoadGame(0)) << "slot 1 unreadable";
    const cFriend &leader = g_vecRoster.At(0);
    ASSERT_GE(leader.m_vSlotSkill.Count(), 1);
    ASSERT_GE(leader.m_vSlotSkill[0].Count(), 2);
    EXPECT_EQ(kSampleSwordSkill, leader.m_vSlotSkill[0][1].m_nSkill) << leader.m_strName;
    EXPECT_EQ(1, g_Party.GetStockNum(0, kSampleSwordSkill)) << "one sword left in the stock";
}

// The bytes of a "Window.dat": the data version, then x, y, client width and
// height, maximised.
std::string WindowFile(int x, int y, int width, int height, uint32_t version = 261)
{
    std::string bytes(reinterpret_cast<const char *>(&version), 4);
    for (int v : {x, y, width, height, 0}) bytes.append(reinterpret_cast<const char *>(&v), 4);
    return bytes;
}

// A table of files read at the start. Readable ones are taken as they are
// (a small client raised to the smallest, the window held to the screen),
// without a word and without a copy at the end; damaged ones leave the
// window at its own 640 x 480, centred, and are kept aside at the end with
// the box that says why.
TEST_F(GameProgram, WindowFileTableReadAtTheStart)
{
    const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    enum Kind { kTaken, kDamaged, kTooNew };
    const struct Case {
        const char *name;
        std::string bytes;
        Kind kind;
        int clientW, clientH;  // expected client (0: not checked)
        int left, top;         // expected window corner (-1: inside the screen only)
    } cases[] = {
        {"SmallClient", WindowFile(100, 80, 64, 64), kTaken, kMinClientWidth, kMinClientHeight, 100, 80},
        {"ShortSide", WindowFile(120, 90, 640, kMinClientHeight - 1), kTaken, 640, kMinClientHeight, 120, 90},
        {"PastTheScreen", WindowFile(99999, 99999, 640, 480), kTaken, 640, 480, -1, -1},
        {"BeforeTheScreen", WindowFile(-500, -300, 640, 480), kTaken, 640, 480, 0, 0},
        {"CutShort", WindowFile(100, 80, 640, 480).substr(0, 9), kDamaged, 640, 480, -1, -1},
        {"NewerVersion", WindowFile(100, 80, 320, 240, 262), kTooNew, 640, 480, -1, -1},
    };
    CreateDirectoryA("user_data", nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFileA("user_data\\Window.dat.bak");
        ASSERT_TRUE(testsupport::WriteAll("user_data\\Window.dat", c.bytes));
        Game game;
        HWND wnd = nullptr;
        ASSERT_TRUE(Launch(game, &wnd));
        // The title has been shown a while (a small client shows it scaled).
        ASSERT_TRUE(WaitPlayState(game, wnd, [](const PlayState &s) { return s.frames > 60; }, "60 frames shown"));
        RECT client = {}, outer = {};
        GetClientRect(wnd, &client);
        GetWindowRect(wnd, &outer);
        SaveScreen((std::string("WindowFile_") + c.name).c_str());
        EXPECT_EQ(c.clientW, client.right);
        EXPECT_EQ(c.clientH, client.bottom);
        // Every window lies inside the screen.
        EXPECT_GE(outer.left, 0);
        EXPECT_GE(outer.top, 0);
        EXPECT_LE(outer.right, screenW);
        EXPECT_LE(outer.bottom, screenH);
        if (c.left >= 0) {
            EXPECT_EQ(c.left, outer.left);
            EXPECT_EQ(c.top, outer.top);
        } else if (c.kind != kTaken) {
            // The window's own place: centred on the desktop.
            EXPECT_NEAR((screenW - (outer.right - outer.left)) / 2, outer.left, 1);
        }
        EXPECT_EQ("", game.ErrorBoxes()) << "the start is silent";
        ASSERT_TRUE(EndsWithExitZero(game, wnd, kEscKey));
        if (c.kind == kTaken) {
            EXPECT_EQ("", game.ErrorBoxes());
            EXPECT_FALSE(testsupport::Exists("user_data\\Window.dat.bak"));
        } else {
            const char *reason = c.kind == kTooNew ? "ソフトより上位のバージョンのファイルです" : "ファイルが壊れています";
            EXPECT_EQ(std::string("user_data\\Window.dat は読み込めなかったため、上書きせずに "
                                  "user_data\\Window.dat.bak として残しました。\n（") +
                          reason + "）\n",
                      game.ErrorBoxes());
            EXPECT_EQ(c.bytes, testsupport::ReadAll("user_data\\Window.dat.bak"));
        }
        // The end writes the window as it stood.
        cWindowInfo written;
        ASSERT_TRUE(written.Load("user_data\\Window.dat"));
        EXPECT_EQ(written.m_nWidth, c.clientW);
        EXPECT_EQ(written.m_nHeight, c.clientH);
        EXPECT_EQ(written.m_nX, outer.left);
        EXPECT_EQ(written.m_nY, outer.top);
    }
}

}  // namespace
