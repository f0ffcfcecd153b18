// The shipped project's pictures in the real game window, read back from
// the screen: the title picture with the game's title and the four command
// words; the map of a stage with an ally and an enemy told apart by colour;
// the stage-start menu and a unit's status window over the map, whose
// boxes show the window skin, not the map under them. Screenshots Art_1 ..
// Art_4.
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

// The mean colour of a 32 x 32 map cell's middle.
Colour CellMean(HWND wnd, int column, int row)
{
    Colour sum = {0, 0, 0};
    int n = 0;
    for (int j = 8; j < 28; j += 2)
        for (int i = 6; i < 26; i += 2) {
            const Colour c = At(wnd, column * 32 + i, row * 32 + j);
            sum.r += c.r, sum.g += c.g, sum.b += c.b, ++n;
        }
    return {sum.r / n, sum.g / n, sum.b / n};
}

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
    cPutEnemy enemy;
    enemy.m_nEnemy = 1;
    enemy.m_nX = 9;
    enemy.m_nY = 7;
    stage.m_vecEnemy.push_back(enemy);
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
    for (int i = 0; i < 100 && words < 150; ++i) {
        words = Count(wnd, 224, 320, 192, 128, 2, White);
        if (words < 150) Sleep(100);
    }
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

    ASSERT_TRUE(PlaceLeaderAndStart(wnd, menu, "Art_3_Placed"));
    // The cursor stands on the leader: its status window at (16, 16).
    int skin = 0;
    for (int i = 0; i < 100 && skin < 20; ++i) {
        skin = Count(wnd, 18, 18, 40, 12, 2, Skin);
        if (skin < 20) Sleep(100);
    }
    SaveScreen("Art_4_MapWithStatus");
    EXPECT_GE(skin, 20) << "no status window over the map";

    // Row 7 of the screen holds the blue ally and the red enemy among
    // green grass.
    int blue = 0, red = 0, grass = 0;
    for (int column = 0; column < 20; ++column) {
        const Colour c = CellMean(wnd, column, 7);
        if (c.b > c.r + 20 && c.b > c.g) ++blue;
        else if (c.r > c.b + 40 && c.r > c.g) ++red;
        else if (c.g > c.r + 20 && c.g > c.b + 20) ++grass;
    }
    EXPECT_EQ(1, blue) << "the ally";
    EXPECT_EQ(1, red) << "the enemy";
    EXPECT_GE(grass, 10);

    ASSERT_TRUE(EndsWithExitZero(game, wnd));
}
