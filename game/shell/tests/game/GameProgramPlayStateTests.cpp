// The test side's read of the state a test build of the game publishes
// (game/shell/PlayState.h), through real games:
//  - once the game has ended, a read gives back the last state it showed at
//    once (the title), instead of waiting on a block nobody writes any more
//  - a later game is read from its own block, found by its process, whatever
//    handle its window got: its scene and its frames, still counting
#include <gtest/gtest.h>

#include "game/battle/SceneQuery.h"
#include "game/shell/tests/game/GameProgramFixture.h"

namespace {

using namespace gameprogram;

bool AtTitle(const PlayState &s) { return s.scene == kSceneTitle && s.phase >= 0; }

TEST_F(GameProgram, PlayStateReadAfterTheGameEndedAndOfALaterGame)
{
    {
        Game game;
        HWND wnd = nullptr;
        ASSERT_TRUE(Launch(game, &wnd));
        ASSERT_TRUE(WaitPlayState(game, wnd, AtTitle, "the title"));
        ASSERT_TRUE(EndsWithExitZero(game, wnd, kEscKey));
        ASSERT_FALSE(IsWindow(wnd));
        PlayState last = {};
        const DWORD start = GetTickCount();
        ASSERT_TRUE(ReadPlayState(wnd, &last));
        // Given back at once, not after a wait for a frame that never comes.
        EXPECT_LT(GetTickCount() - start, 5000u);
        EXPECT_EQ(kSceneTitle, last.scene) << PlayStateText(last);
        EXPECT_GT(last.frames, 0);
    }
    Game later;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(later, &wnd));
    ASSERT_TRUE(WaitPlayState(later, wnd, AtTitle, "the later game's title"));
    PlayState now = {};
    ASSERT_TRUE(ReadPlayState(wnd, &now));
    EXPECT_EQ(kSceneTitle, now.scene);
    // Its own block, still written.
    ASSERT_TRUE(WaitPlayState(later, wnd, [&](const PlayState &s) { return s.frames > now.frames; },
                              "the later game's frames counting"));
    EXPECT_TRUE(EndsWithExitZero(later, wnd, kEscKey));
}

}  // namespace
