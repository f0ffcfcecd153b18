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
    ASSERT_TRUE(ContinueToReady(game, wnd, "Stage_1_LoadList"));
    const uint32_t ready = gametest::ScreenPixel(wnd, 600, 100);
    SaveScreen("Stage_2_Ready");
    ASSERT_TRUE(ReadyToWorldMap(game, wnd));
    // The entrance's picture right of the marker.
    const uint32_t entrancePixel = gametest::ScreenPixel(wnd, 320 + 16, 224 + 16);
    EXPECT_NE(0u, entrancePixel) << "no entrance beside the marker";
    EXPECT_NE(ready, gametest::ScreenPixel(wnd, 600, 100));
    SaveScreen("Stage_3_WorldMap");

    // Not passable: the question at once.
    ASSERT_TRUE(PressUntil(&game, wnd, VK_RIGHT, [&] { return EntranceQuestionOn(wnd, 1); }, "the entrance's question"));
    SaveScreen("Stage_4_Question");
    // It opens on "やっぱりやめる": the marker steps back.
    ASSERT_TRUE(PressTaken(&game, wnd, 'Z', "the question closed", kWorldMarker));
    ASSERT_TRUE(WaitStill(&game, wnd, "the world map after the step back", kWorldMarker));
    EXPECT_EQ(entrancePixel, gametest::ScreenPixel(wnd, 320 + 16, 224 + 16)) << "the marker did not step back";
    SaveScreen("Stage_5_SteppedBack");

    EnterTheStageRightOfTheStart(wnd);
    // The stage's map: its chips cover the screen where the world map was
    // black around the marker.
    const bool map = WaitShown(
        &game, [&] { return gametest::ScreenPixel(wnd, 8, 8) != 0 && gametest::ScreenPixel(wnd, 632, 472) != 0; },
        "the stage's map over the whole window");
    EXPECT_TRUE(map) << "no map; boxes:\n" << game.ErrorBoxes() << testsupport::ReadAll("Report_Game.txt");
    SaveScreen("Stage_6_Map");

    // Outside the title Esc asks first: the window's own close needs no
    // answer. It arrives during the start event's wait, which ends at once.
    ASSERT_TRUE(EndsWithExitZero(game, wnd));
}

}  // namespace
