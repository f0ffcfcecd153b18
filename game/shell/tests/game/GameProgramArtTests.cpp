// The shipped project's pictures in the real game window, read back from
// the screen: the title picture with the game's title and the four command
// words; a stage's map with the stage-start menu and the roster's window
// over it, whose boxes show the window skin, not the map under them.
// Screenshots Art_1 and Art_2.
#include <gtest/gtest.h>

#include <functional>

#include "data/ProjectPaths.h"
#include "data/System.h"
#include "game/battle/Party.h"
#include "game/shell/tests/game/GameProgramFixture.h"

namespace {

using namespace gameprogram;

struct Colour {
    int r, g, b;
    int Luma() const { return (r * 3 + g * 6 + b) / 10; }
};

Colour At(HWND wnd, int x, int y)
{
    const uint32_t c = gametest::ScreenPixel(wnd, x, y);
    return {int(c >> 16) & 0xFF, int(c >> 8) & 0xFF, int(c) & 0xFF};
}

// Pixels of a screen rectangle (sampled every `step` pixels) that pass.
int Count(HWND wnd, int x, int y, int w, int h, int step, const std::function<bool(const Colour &)> &pass)
{
    int n = 0;
    for (int j = y; j < y + h; j += step)
        for (int i = x; i < x + w; i += step)
            if (pass(At(wnd, i, j))) ++n;
    return n;
}

// The window skin under the words: dark blue.
bool Skin(const Colour &c) { return c.b > c.r + 30 && c.b > c.g + 20 && c.Luma() < 100; }
bool Gold(const Colour &c) { return c.r > 200 && c.g > 140 && c.b < 150; }
bool White(const Colour &c) { return c.r > 200 && c.g > 200 && c.b > 200; }

}  // namespace

TEST_F(GameProgram, ShippedArtOnTheTitleAndTheMap)
{
    int startX = 0, startY = 0;
    ASSERT_TRUE(LoadWorldMapStart(&startX, &startY));
    // Boxes at full opacity, as the options' "透明度" 255 gives them: the
    // skin itself is what is read here.
    g_System.m_sWindowAlpha = 255;
    ASSERT_TRUE(g_System.Save(g_strPathSystem));
    cStage stage = FlatStage();
    ASSERT_TRUE(SaveStageBesideTheStart(stage, "Art"));
    NewLeadAt(startX, startY);
    g_Party.m_nWindowAlpha = 255;
    ASSERT_TRUE(SaveWithLead());

    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, kTitleCentre, 300)) << "no title";
    // The command words appear with the menu (x 224 .. 416, y 320 .. 448).
    int words = 0;
    WaitShown(
        &game, [&] { return (words = Count(wnd, 224, 320, 192, 128, 2, White)) >= 150; }, "the title's command words",
        [&] { return std::to_string(words) + " white samples"; });
    SaveScreen("Art_1_Title");
    EXPECT_GE(words, 150) << "the title's command words";
    EXPECT_GT(Count(wnd, 60, 100, 520, 100, 2, Gold), 800) << "the game's title in gold letters";

    ASSERT_TRUE(ContinueIntoStage(game, wnd));
    const MenuPointer menu(wnd);
    ASSERT_TRUE(menu.At(32, 192)) << "no stage-start menu";
    SaveScreen("Art_2_StageMenu");
    // The menu's box (from (32, 192)): its second row's pointer column is
    // bare skin, whatever chip lies under it.
    EXPECT_GT(Count(wnd, 34, 210, 12, 12, 2, Skin), 30) << "the box shows the map through";
    // The roster's window beside it (from (208, 192)) shows the skin too.
    EXPECT_GT(Count(wnd, 300, 300, 12, 12, 2, Skin), 30) << "the roster's window shows the map through";

    ASSERT_TRUE(EndsWithExitZero(game, wnd));
}
