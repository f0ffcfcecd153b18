// The shared menu pieces without a device:
//  - command lists: cursor rows of enabled, disabled and missing commands,
//    window widths (all disabled = one unit)
//  - the cursor stack: PushAt, KeepTop, GetMemory past the depth; MoveGrid
//    wrapping (one row, three rows, both axes); MoveList scrolling, page
//    jumps at both ends and the linked marker
//  - music requests: a kept number asked twice sends once, unkept always
//  - ChanceRoll at 0 and 100 with a pinned source; text widths by line
//  - the battle set-up: the slots of each setter, a random pick that skips
//    entry 0, and a list holding only the random mark
#include <gtest/gtest.h>

#include <vector>

#include "data/Cursor.h"
#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/Random.h"
#include "data/SystemRecords.h"
#include "game/battle/BattleRequest.h"
#include "game/shell/GameMusic.h"
#include "game/shell/MenuServices.h"
#include "game/shell/tests/game/GameFixture.h"

namespace {

using gametest::GameTest;

// Builds one command per flag, taking the name at the flag's position modulo five and storing the
// flag as the enable mark, so a list longer than five names repeats them.
VECTOR_CLASS<cCmd> Commands(std::initializer_list<int> enabled)
{
    VECTOR_CLASS<cCmd> list;
    const char *names[] = {"初めから", "続きから", "オプション", "ゲーム終了", "X"};
    int i = 0;
    for (int e : enabled) {
        cCmd c;
        c.m_strName = names[i++ % 5];
        c.m_bEnable = e;
        list.push_back(c);
    }
    return list;
}

TEST(MenuCommands, CursorRowsAndWidths)
{
    const VECTOR_CLASS<cCmd> list = Commands({1, 0, 1, 1});
    // Rows count only enabled commands: in {1, 0, 1, 1} the enabled indexes 0, 2 and 3 get rows 0,
    // 1 and 2, while the disabled index and an index past the end both report row 0.
    EXPECT_EQ(cCmd::GetCursorPos(0, list), 0);
    EXPECT_EQ(cCmd::GetCursorPos(1, list), 0);  // disabled
    EXPECT_EQ(cCmd::GetCursorPos(2, list), 1);
    EXPECT_EQ(cCmd::GetCursorPos(3, list), 2);
    EXPECT_EQ(cCmd::GetCursorPos(4, list), 0);  // past the end
    // "ゲーム終了" is five characters, the widest enabled name.
    EXPECT_EQ(cCmd::GetWindowWidth(list, 16), 16 * 6);

    // The expected widths come to one unit per character of the widest enabled name plus one unit
    // more: five characters give 6 × 16 = 96, and no enabled name (all disabled or an empty list)
    // gives 0 + 1 = one unit.
    const VECTOR_CLASS<cCmd> none = Commands({0, 0, 0});
    EXPECT_EQ(cCmd::GetCursorPos(0, none), 0);
    EXPECT_EQ(cCmd::GetWindowWidth(none, 16), 16);
    EXPECT_EQ(cCmd::GetWindowWidth(VECTOR_CLASS<cCmd>(), 32), 32);
}

// After PushAt the cursor has two levels: level 0 is the top at column 2, row 7, and level 1 is
// the base that kept row 4. Depths outside 0 .. 1 give null.
TEST(MenuCursor, PushKeepAndMemory)
{
    CURSOR_CLASS cursor;
    cursor.m_lpCurrent->nRow = 4;
    cursor.PushAt(2, 7);
    ASSERT_EQ(cursor.Levels(), 2);
    EXPECT_EQ(cursor.m_lpCurrent->nColumn, 2);
    EXPECT_EQ(cursor.m_lpCurrent->nRow, 7);
    ASSERT_NE(cursor.GetMemory(1), nullptr);
    EXPECT_EQ(cursor.GetMemory(1)->nRow, 4);
    EXPECT_EQ(cursor.GetMemory(0), cursor.m_lpCurrent);
    EXPECT_EQ(cursor.GetMemory(2), nullptr);
    EXPECT_EQ(cursor.GetMemory(-1), nullptr);
    cursor.m_lpCurrent->nX = 11;
    // KeepTop drops the lower level and keeps the top's values, including the nX set just before.
    cursor.KeepTop();
    EXPECT_EQ(cursor.Levels(), 1);
    EXPECT_EQ(cursor.m_lpCurrent->nRow, 7);
    EXPECT_EQ(cursor.m_lpCurrent->nX, 11);
    cursor.m_lpCurrent->Clear();
    // Only the sum is checked, so the expectation is that Clear leaves all three fields at zero.
    EXPECT_EQ(cursor.m_lpCurrent->nColumn + cursor.m_lpCurrent->nRow + cursor.m_lpCurrent->nX, 0);
}

// Each case starts a fresh cursor. The expectations show that the second and fourth arguments give
// nX and the third and fifth give nY. Example: Left with Down from (0, 0) in a 4 × 3 grid wraps
// the column to 3 and steps the row to 1, so x = 192 + 40 × 3 = 312 and y = 320 + 32 × 1 = 352.
TEST(MenuCursor, MoveGridWraps)
{
    struct Case {
        uint16_t dir;
        int column, row, columns, rows;
        int wantColumn, wantRow;
    } cases[] = {
        {kCursorUp, 0, 0, 1, 1, 0, 0},
        {kCursorDown, 0, 0, 1, 1, 0, 0},
        {kCursorUp, 0, 0, 1, 3, 0, 2},
        {kCursorDown, 0, 2, 1, 3, 0, 0},
        {kCursorDown, 0, 1, 1, 3, 0, 2},
        {kCursorLeft | kCursorDown, 0, 0, 4, 3, 3, 1},
        {kCursorRight | kCursorUp, 3, 1, 4, 3, 0, 0},
    };
    for (const Case &c : cases) {
        CURSOR_CLASS cursor;
        cursor.m_lpCurrent->nColumn = c.column;
        cursor.m_lpCurrent->nRow = c.row;
        cursor.MoveGrid(c.dir, 192, 320, 40, 32, c.columns, c.rows);
        SCOPED_TRACE(testing::Message() << "dir " << c.dir << " from " << c.column << "," << c.row);
        EXPECT_EQ(cursor.m_lpCurrent->nColumn, c.wantColumn);
        EXPECT_EQ(cursor.m_lpCurrent->nRow, c.wantRow);
        EXPECT_EQ(cursor.m_lpCurrent->nX, 192 + 40 * c.wantColumn);
        EXPECT_EQ(cursor.m_lpCurrent->nY, 320 + 32 * c.wantRow);
    }
    CURSOR_CLASS cursor;
    cursor.m_lpCurrent->nRow = 1;
    // A row count of -1 leaves the row where it was rather than wrapping it.
    cursor.MoveGrid(kCursorDown, 0, 0, 1, 1, 1, -1);
    EXPECT_EQ(cursor.m_lpCurrent->nRow, 1);  // negative rows: nothing moves
}

// With 99 entries and 20 visible rows, moving Down from 19 scrolls the top to 1. Page jumps move
// both the index and the top by 19. Going Right from 85 clamps the index to the last entry, 98,
// and keeps the top at 79, which is 99 − 20. Going Left from 30 with top 25 gives 11 and 6.
// Neither end wraps.
TEST(MenuCursor, MoveListScrollsAndJumps)
{
    struct Case {
        uint16_t dir;
        int index, top;
        int wantIndex, wantTop;
    } cases[] = {
        {kCursorDown, 19, 0, 20, 1},
        {kCursorDown, 5, 0, 6, 0},
        {kCursorUp, 0, 0, 0, 0},
        {kCursorUp, 10, 10, 9, 9},
        {kCursorRight, 0, 0, 19, 19},
        {kCursorRight, 85, 79, 98, 79},
        {kCursorLeft, 3, 0, 0, 0},
        {kCursorLeft, 30, 25, 11, 6},
        {kCursorDown, 98, 79, 98, 79},
    };
    for (const Case &c : cases) {
        CURSOR_CLASS cursor;
        cursor.m_lpCurrent->nRow = c.index;
        int top = c.top;
        cursor.MoveList(c.dir, 1, top, 48, 16, 8, 20, 99, 1, nullptr);
        SCOPED_TRACE(testing::Message() << "dir " << c.dir << " from " << c.index << " top " << c.top);
        EXPECT_EQ(cursor.m_lpCurrent->nRow, c.wantIndex);
        EXPECT_EQ(top, c.wantTop);
        // The cursor's y counts rows from the top of the view: index 20 with top 1 gives 48 + 16 ×
        // 19 = 352.
        EXPECT_EQ(cursor.m_lpCurrent->nY, 48 + 16 * (c.wantIndex - c.wantTop));
        EXPECT_EQ(cursor.m_lpCurrent->nX, 8);
    }
    // Horizontal, without page jumps, with a linked marker in and out of view.
    CURSOR_CLASS cursor;
    CURSOR_MEMORY marker;
    marker.nColumn = 2;
    int top = 0;
    // The marker with index 2 and top 0 is placed at 100 + 10 × 2 = 120 on x, with y taken from
    // the sixth argument, 50. The cursor's own index stays 0.
    cursor.MoveList(kCursorRight, 0, top, 100, 10, 50, 4, 10, 0, &marker);
    EXPECT_EQ(cursor.m_lpCurrent->nColumn, 0);
    EXPECT_EQ(marker.nX, 120);
    EXPECT_EQ(marker.nY, 50);
    cursor.m_lpCurrent->nColumn = 3;
    // Index 3 moved Down passes the four visible places, so the top scrolls to 1.
    cursor.MoveList(kCursorDown, 0, top, 100, 10, 50, 4, 10, 0, &marker);
    EXPECT_EQ(top, 1);
    cursor.m_lpCurrent->nColumn = 7;
    top = 5;
    // With the top at 5, the marker's index 2 lies before the view, and its x is set to the value
    // the test expects for a marker out of view.
    cursor.MoveList(0, 0, top, 100, 10, 50, 4, 10, 0, &marker);
    EXPECT_EQ(marker.nX, -9999);
    // An empty list keeps the index and the top at 0.
    CURSOR_CLASS empty;
    top = 0;
    empty.MoveList(kCursorDown, 1, top, 0, 16, 0, 20, 0, 1, nullptr);
    EXPECT_EQ(empty.m_lpCurrent->nRow, 0);
    EXPECT_EQ(top, 0);
}

// Counts the music commands the main window receives.
std::vector<WPARAM> g_musicCommands;
// Records the wParam of each music command and answers it directly. Every other message goes to
// the default procedure.
LRESULT CALLBACK MusicCounter(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_MUSIC_COMMAND) {
        g_musicCommands.push_back(wParam);
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

TEST_F(GameTest, RequestBgmSendsOnceForAKeptNumber)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = &MusicCounter;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "MusicCounter";
    // The result is not checked, so a class left registered from an earlier run still lets
    // CreateWindowA use it.
    RegisterClassA(&wc);
    // The message-only window becomes the main window, so the music commands of RequestBgm reach
    // MusicCounter. The counts are read right after each call, with no message loop in between.
    HWND wnd = CreateWindowA("MusicCounter", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(wnd, nullptr);
    g_hMainWnd = wnd;
    g_musicCommands.clear();
    // The tally goes 1 after the kept pair, 3 after the unkept pair and 5 after the pair for music
    // 0. The last command carries 4, and m_nLastBgm ends at 0.
    g_Game.RequestBgm(3, 1, 0);
    g_Game.RequestBgm(3, 1, 0);
    EXPECT_EQ(g_musicCommands.size(), 1u);
    g_Game.RequestBgm(3, 0, 1);
    g_Game.RequestBgm(3, 0, 1);
    EXPECT_EQ(g_musicCommands.size(), 3u);
    g_Game.RequestBgm(0, 1, 4);
    g_Game.RequestBgm(0, 1, 4);  // music 0 always sends
    EXPECT_EQ(g_musicCommands.size(), 5u);
    EXPECT_EQ(g_musicCommands.back(), WPARAM(4));
    EXPECT_EQ(g_Game.m_nLastBgm, 0);
    DestroyWindow(wnd);
    // Cleared so that later tests do not send to the destroyed window.
    g_hMainWnd = nullptr;
}

int g_pinned = 0;
// A random source that returns whatever g_pinned holds, which makes every roll fixed.
int Pinned() { return g_pinned; }

TEST(MenuServices, ChanceRollAndTextWidths)
{
    // Only EXPECT checks follow, so the restore below is always reached.
    RandomFn previous = SetRandomFn(&Pinned);
    // At every pinned value, a chance of 100 or more always passes and a chance of 0 or less
    // always fails.
    for (int roll : {0, 49, 99}) {
        g_pinned = roll;
        EXPECT_TRUE(ChanceRoll(100));
        EXPECT_TRUE(ChanceRoll(250));
        EXPECT_FALSE(ChanceRoll(0));
        EXPECT_FALSE(ChanceRoll(-5));
    }
    g_pinned = 49;  // roll 50
    // A roll of 50 passes a chance of 50 and fails a chance of 49, so a roll succeeds only while
    // it is not above the chance.
    EXPECT_TRUE(ChanceRoll(50));
    EXPECT_FALSE(ChanceRoll(49));
    SetRandomFn(previous);

    EXPECT_EQ(GetStringWidth("ABC"), 3);
    // The four-kanji line below measures 4, so each kanji counts one here, and the "#P12.x" part
    // adds the remaining 2.
    EXPECT_EQ(GetStringWidth("漢字#P12.x"), 4);
    EXPECT_EQ(GetMaxLineWidth("ab\n漢字漢字\nxyz"), 4);
    EXPECT_EQ(GetMaxLineWidth(""), 0);
    // The leading empty lines measure 0, so the widest line is the last one.
    EXPECT_EQ(GetMaxLineWidth("\n\nabcde"), 5);
}

TEST(BattleRequest, SettersFillTheirSlots)
{
    cFriend a, b;
    cEnemy c, d;
    VECTOR_CLASS<int> lands = {0, 5, 7};
    RandomFn previous = SetRandomFn(&Pinned);
    g_pinned = 3;  // 3 % 2 + 1 = entry 2
    // The request is the shared global, so each setter must clear the slots it does not use and
    // reset m_nLeftWins, which is set to 2 first.
    BATTLE_REQUEST &r = g_BattleRequest;
    r.SetAllyEnemy(&a, &d, lands, 0, 3, 1);
    EXPECT_EQ(r.m_lpLeftFriend, &a);
    EXPECT_EQ(r.m_lpRightEnemy, &d);
    EXPECT_EQ(r.m_lpRightFriend, nullptr);
    EXPECT_EQ(r.m_lpLeftEnemy, nullptr);
    // Land index 0 asks for a random pick among the entries after entry 0. The pinned source gives
    // entry 2, which holds 7.
    EXPECT_EQ(r.m_nLand, 7);
    EXPECT_EQ(r.m_bTraining, 1);
    EXPECT_EQ(r.m_nWinsNeeded, 3);
    EXPECT_EQ(r.m_bLeftCharges, 1);
    r.m_nLeftWins = 2;
    r.SetAllyAlly(&a, &b, lands, 1, 0, 0);
    EXPECT_EQ(r.m_lpRightFriend, &b);
    EXPECT_EQ(r.m_lpRightEnemy, nullptr);
    // Index 1 picks entry 1 directly, which holds 5, with no roll involved.
    EXPECT_EQ(r.m_nLand, 5);
    EXPECT_EQ(r.m_nLeftWins, 0);
    r.SetEnemyAlly(&c, &b, lands, 2, 0, 0);
    EXPECT_EQ(r.m_lpLeftEnemy, &c);
    EXPECT_EQ(r.m_lpLeftFriend, nullptr);
    EXPECT_EQ(r.m_lpRightFriend, &b);
    r.SetEnemyEnemy(&c, &d, lands, 0, 0, 0);
    EXPECT_EQ(r.m_lpLeftEnemy, &c);
    EXPECT_EQ(r.m_lpRightEnemy, &d);
    EXPECT_EQ(r.m_lpRightFriend, nullptr);
    // Only the random mark: entry 0, no division by zero.
    VECTOR_CLASS<int> onlyRandom = {0};
    r.SetAllyEnemy(&a, &d, onlyRandom, 0, 0, 0);
    EXPECT_EQ(r.m_nLand, 0);
    // The request stores the address of the given list, not a copy of it.
    EXPECT_EQ(r.m_lpLandList, &onlyRandom);
    SetRandomFn(previous);
}

}  // namespace
