// The game program on the generated default project, driven from outside:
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

#include "game/shell/WindowInfo.h"
#include "game/shell/tests/game/GameProgramFixture.h"

namespace {

using namespace gameprogram;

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
