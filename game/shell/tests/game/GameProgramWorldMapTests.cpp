// The game program's world map driven by keys from outside: a saved game
// enters a stage from the world map; the stage's start event (cursor,
// music, sound effect, a long wait) runs with the real device, sound and
// window procedure, and a close during the wait ends the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Database.h"
#include "data/ProjectPaths.h"
#include "data/WorldMap.h"
#include "game/shell/tests/game/GameProgramFixture.h"

namespace {

using namespace gameprogram;

// A saved game with a leader on the default project with one stage
// entrance right of the start: stepping on it asks at once, "やっぱりやめる"
// steps back, "ステージに挑む" reaches the stage's map. (The way back to the
// world map is tested scene by scene, the map's stage end being its own.)
TEST_F(GameProgram, StageEntranceFromASavedGame)
{
    int startX = 0, startY = 0;
    ASSERT_TRUE(LoadWorldMapStart(&startX, &startY));
    cStage stage;
    // Its start event runs on the event thread with the real device, sound
    // and window procedure: cursor, stage music, a sound effect, then a wait
    // of five seconds that the close below interrupts.
    stage.PutEvent(StartEvent({{4, 2, 1, 0, 0}, {15, 2, 1}, {14, 1}, {3, 50}}), 2, 2);
    ASSERT_TRUE(SaveStageBesideTheStart(stage, "Test"));

    ASSERT_TRUE(SaveLeadAt(startX, startY));

    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, kTitleCentre)) << "no title";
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

    EnterTheStageRightOfTheStart(wnd);
    // The stage's map: its chips cover the screen where the world map was
    // black around the marker.
    bool map = false;
    for (int i = 0; i < 200 && !map; ++i) {
        Sleep(100);
        game.AnswerErrorBoxes();
        map = gametest::ScreenPixel(wnd, 8, 8) != 0 && gametest::ScreenPixel(wnd, 632, 472) != 0;
    }
    EXPECT_TRUE(map) << "no map; boxes:\n" << game.ErrorBoxes() << testsupport::ReadAll("Report_Game.txt");
    SaveScreen("Stage_6_Map");

    // Outside the title Esc asks first: the window's own close needs no
    // answer. It arrives during the start event's wait, which ends at once.
    ASSERT_TRUE(EndsWithExitZero(game, wnd));
}

}  // namespace
