// What a new player meets first in the shipped sample, in the real game
// program on a copy of the generated default project, by keys from outside:
//  - a new game sells a good of its stock in the preparation menu's shop:
//    "ショップ", "売る", the first row, its count, decided; the slot saved
//    afterwards holds one piece less and the money risen by the sell price
//    (half the price)
//  - the sample stage's chest: the leader placed, moved onto the chest and
//    "待機": the chest's message shows over the map, and the sword it gives
//    is in the party's stock (the copy of the stage has no enemies, so the
//    stage is cleared right after and the party saved)
//  - the world map shows its meadow chip: cells of the meadow show the same
//    green picture, tiled
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/Database.h"
#include "data/Land.h"
#include "data/ProjectPaths.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/System.h"
#include "data/VectorSerial.h"
#include "game/battle/Party.h"
#include "game/menus/SaveSlots.h"
#include "game/shell/tests/game/GameProgramFixture.h"
#include "tools/make_default_project/SampleDatabase.h"
#include "tools/make_default_project/SampleRecovery.h"
#include "tools/make_default_project/SampleStage.h"
#include "tools/make_default_project/SampleUnitEvents.h"
#include "tools/make_default_project/SampleWorldMap.h"

namespace {

using namespace gameprogram;

// The pixels of a client rectangle, row by row.
std::vector<uint32_t> Region(HWND wnd, int x, int y, int w, int h)
{
    int cw = 0, ch = 0;
    const std::vector<uint32_t> all = ClientPixels(wnd, &cw, &ch);
    std::vector<uint32_t> out;
    for (int j = y; j < y + h && j < ch; ++j)
        for (int i = x; i < x + w && i < cw; ++i) out.push_back(all[size_t(j) * size_t(cw) + size_t(i)]);
    return out;
}

// The slot file's last write time: a save shows as a change of it.
uint64_t SlotTime()
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExA("user_data\\SaveData01.dat", GetFileExInfoStandard, &data)) return 0;
    return (uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

// From the title's first row, "初めから": the preparation scene.
::testing::AssertionResult NewGame(Game &game, HWND wnd)
{
    if (!WaitPixel(game, wnd, 320, 240, kTitleCentre)) return ::testing::AssertionFailure() << "no title";
    if (!WaitStill(&game, wnd, "the title standing still")) return ::testing::AssertionFailure() << "no still title";
    if (!PressUntil(&game, wnd, 'Z', [&] { return gametest::ScreenPixel(wnd, 600, 100) == kReadyChip; },
                    "the preparation scene's chips"))
        return ::testing::AssertionFailure() << "no preparation scene";
    return ::testing::AssertionSuccess();
}

// Presses arrows until the published map cursor stands on (x, y).
bool CursorTo(Game &game, HWND wnd, int x, int y)
{
    for (int presses = 0; presses < 60; ++presses) {
        PlayState s = {};
        if (!ReadPlayState(wnd, &s)) return false;
        if (s.cursorColumn == x && s.cursorRow == y) return true;
        const WORD key = s.cursorColumn < x ? VK_RIGHT : s.cursorColumn > x ? VK_LEFT : s.cursorRow < y ? VK_DOWN : VK_UP;
        const LONG column = s.cursorColumn, row = s.cursorRow;
        PressKey(wnd, key);
        WaitPlayStateFrames(game, wnd, [&](const PlayState &p) { return p.cursorColumn != column || p.cursorRow != row; },
                            60);
    }
    PlayState s = {};
    ReadPlayState(wnd, &s);
    ADD_FAILURE() << "the cursor did not come to (" << x << ", " << y << "): " << PlayStateText(s);
    return false;
}

// Near-white pixels of a client rectangle: a message's frame and letters
// (the map's ground has none).
int WhitePixels(HWND wnd, int x, int y, int w, int h)
{
    int n = 0;
    for (uint32_t p : Region(wnd, x, y, w, h)) n += (p >> 16 & 0xFF) > 230 && (p >> 8 & 0xFF) > 230 && (p & 0xFF) > 230;
    return n;
}

}  // namespace

// A new game: "ショップ" (row 2), "売る" (its second command), the stock's
// first row, a count of 1, decided: the count window closes. Saved to slot
// 1 and read back: that good's stock is one less and the money 1000G plus
// half its price. Screenshots SampleSell_1_Count, SampleSell_2_Sold.
TEST_F(GameProgram, SampleShopSellsAStockGoodForHalfItsPrice)
{
    KeepTables keep;
    ASSERT_TRUE(LoadVectorFile(g_vecSkillList, g_strPathSkill));
    const cSkillList list = g_vecSkillList.At(0);
    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(NewGame(game, wnd));
    ReadyMenu ready(wnd);
    ASSERT_TRUE(ready.Find()) << "no preparation menu";

    // The sell list has a row for each skill of the list (those not in the
    // stock left empty); the count window stands below it (from y 64 + 96 +
    // 16 x rows, x 240), with the arrow on its second line.
    constexpr int kStockRows = kSampleSkillRows, kBoxY = 64 + 96 + 16 * kStockRows;
    const int cmdX = 320 - cCmd::GetWindowWidth(g_System.m_vecShopCmd, 16) / 2;
    ASSERT_TRUE(ready.Row(2, VK_DOWN)) << "no \"ショップ\" row";
    ASSERT_TRUE(ready.Step('Z', ready.To(cmdX, 272))) << "no shop commands";
    ASSERT_TRUE(ready.Step(VK_DOWN, ready.To(cmdX, 288))) << "no \"売る\"";
    ASSERT_TRUE(ready.Step('Z', ready.Gone(cmdX, 288))) << "no stock after \"売る\"";
    WaitFrames(wnd, 30);
    ASSERT_TRUE(ready.Step('Z', ready.To(240, kBoxY + 16))) << "no count window on the first row";
    WaitFrames(wnd, 30);
    SaveScreen("SampleSell_1_Count");
    ASSERT_TRUE(ready.Step('Z', ready.Gone(240, kBoxY + 16))) << "the sale refused (the count window stays)";
    WaitFrames(wnd, 30);
    SaveScreen("SampleSell_2_Sold");
    ASSERT_TRUE(ready.Step('X', ready.To(cmdX, 288))) << "not back at the shop commands";
    ASSERT_TRUE(ready.Step('X', ready.To(ReadyMenu::kX, ReadyMenu::kY + 32))) << "not back in the preparation menu";

    const uint64_t before = SlotTime();
    ASSERT_TRUE(ready.Row(7, VK_DOWN));
    ASSERT_TRUE(ready.SaveToSlotOne());
    ASSERT_TRUE(ready.WaitFor([&] { return SlotTime() != before; })) << "slot 1 not written";
    WaitFrames(wnd, 30);
    ASSERT_TRUE(EndsWithExitZero(game, wnd));

    ASSERT_TRUE(g_Database.LoadResources());
    ASSERT_TRUE(LoadGame(0));
    const int swords = g_Party.GetStockNum(0, kSampleSwordSkill), heals = g_Party.GetStockNum(0, kSampleHealSkill);
    const int sold = kSampleStartStock - swords + kSampleHealStock - heals;
    EXPECT_EQ(1, sold) << swords << " swords, " << heals << " heals";
    const int skill = swords < kSampleStartStock ? kSampleSwordSkill : kSampleHealSkill;
    const int pays = list.m_vSkill.At(skill).m_nPrice * kSampleSellPercent / 100;
    EXPECT_GT(pays, 0);
    EXPECT_EQ(kSampleStartMoney + pays, g_Party.GetMoney()) << list.m_vSkill.At(skill).m_strName << " sold";
}

// The sample stage (without its enemies) beside the world map's start: the
// leader placed on the start cell right of the centre, (4, 11), moved onto
// the chest at (6, 8) and "待機": the chest's message shows at the bottom of
// the screen until Z; then the stage is won (no enemy left), and the party
// saved in the preparation scene holds the chest's sword. Screenshots
// SampleChest_1_Moved, SampleChest_2_Message, SampleChest_3_Clear.
TEST_F(GameProgram, SampleChestGivesItsSwordToTheAllyThatWaitsOnIt)
{
    KeepTables keep;
    int startX = 0, startY = 0;
    ASSERT_TRUE(LoadWorldMapStart(&startX, &startY));
    // The terrain table first (put back afterwards): a stage is saved with
    // cells of the rows it has.
    struct KeepLands {
        VECTOR_CLASS<cLand> lands = g_vecLand;
        ~KeepLands() { g_vecLand = lands; }
    } keepLands;
    ASSERT_TRUE(LoadVectorFile(g_vecLand, g_strPathLand));
    cStage stage;
    BuildSampleStage(stage);
    stage.m_vecEnemy.clear();
    // The skill lists too: the stage's actions are saved fitted to them, and
    // the saved party's stock has a row for each of their skills.
    ASSERT_TRUE(LoadVectorFile(g_vecSkillList, g_strPathSkill));
    ASSERT_TRUE(SaveStageBesideTheStart(stage, "Sample"));
    ASSERT_TRUE(SaveLeadAt(startX, startY));
    const uint64_t saved = SlotTime();

    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(ContinueIntoStage(game, wnd)) << game.ErrorBoxes();
    const MenuPointer menu(wnd);

    // "配置": roster slot 0 on the start cell right of the centre.
    ASSERT_TRUE(PressTaken(&game, wnd, 'Z', "the placement (\"配置\")"));
    ASSERT_TRUE(PressTaken(&game, wnd, 'Z', "roster slot 0 taken"));
    ASSERT_TRUE(CursorTo(game, wnd, kSampleStartX + 1, kSampleStartY));
    ASSERT_TRUE(PressTaken(&game, wnd, 'Z', "the leader placed"));
    ASSERT_TRUE(PressTaken(&game, wnd, 'X', "the roster closed"));
    ASSERT_TRUE(PressTaken(&game, wnd, 'X', "the stage-start menu again"));
    ASSERT_TRUE(menu.At(32, 192)) << "not back in the stage-start menu";
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 32, 192 + 16 * 5)) << "no \"攻略開始\"";
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(264, 240)) << "no start question";
    ASSERT_TRUE(menu.PressUntil(VK_UP, 264, 224)) << "no \"開始する\"";
    PressKey(wnd, 'Z');
    ASSERT_TRUE(WaitPlayState(game, wnd, MapAwaitsUnitChoice, "the allies' turn"));

    // The leader to the chest (five cells of grass) and "待機".
    ASSERT_TRUE(CursorTo(game, wnd, kSampleStartX + 1, kSampleStartY));
    ASSERT_TRUE(PressTaken(&game, wnd, 'Z', "the leader selected"));
    ASSERT_TRUE(CursorTo(game, wnd, kSampleChestX, kSampleChestY));
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(208, 224)) << "no command menu";
    SaveScreen("SampleChest_1_Moved");
    // The message's place: round the bottom anchor (320, 360), a framed
    // line of white letters.
    const int whiteBefore = WhitePixels(wnd, 200, 344, 240, 32);
    PressKey(wnd, 'Z');  // "待機", the first command with no enemy near
    ASSERT_TRUE(WaitPlayState(game, wnd, [](const PlayState &s) { return s.event == 1; }, "the chest's event"));
    ASSERT_TRUE(WaitShown(&game, [&] { return WhitePixels(wnd, 200, 344, 240, 32) > 300; },
                          "the chest's message at the bottom",
                          [&] { return std::to_string(WhitePixels(wnd, 200, 344, 240, 32)) + " white pixels"; }));
    EXPECT_LT(whiteBefore, 50) << "the map was white there before";
    WaitFrames(wnd, 30);
    SaveScreen("SampleChest_2_Message");
    PressKey(wnd, 'Z');
    ASSERT_TRUE(WaitPlayState(game, wnd, StageClearBegun, "the stage's clear (no enemy left)"));
    WaitFrames(wnd, 30);
    SaveScreen("SampleChest_3_Clear");

    // On to the (black) world map, the preparation scene, slot 1 saved.
    auto pixel = [&](int x, int y) { return gametest::ScreenPixel(wnd, x, y); };
    auto onWorldMap = [&] { return pixel(320, 240) == 0 && pixel(8, 8) == 0; };
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', onWorldMap, "the world map after the clear"));
    ASSERT_TRUE(WaitStill(&game, wnd, "the world map standing still", kWorldMarker));
    ASSERT_TRUE(PressUntil(&game, wnd, 'X', [&] { return pixel(600, 100) == kReadyChip; }, "the preparation scene"));
    ReadyMenu ready(wnd);
    ASSERT_TRUE(ready.Find()) << "no preparation menu";
    ASSERT_TRUE(ready.Row(7, VK_DOWN));
    ASSERT_TRUE(ready.SaveToSlotOne());
    ASSERT_TRUE(ready.WaitFor([&] { return SlotTime() != saved; })) << "slot 1 not written";
    WaitFrames(wnd, 30);
    ASSERT_TRUE(EndsWithExitZero(game, wnd));

    ASSERT_TRUE(g_Database.LoadResources());
    ASSERT_TRUE(LoadGame(0));
    EXPECT_EQ(kSampleChestSwords, g_Party.GetStockNum(0, kSampleSwordSkill));
}

// A new game's world map with the project's own picture and chips: the
// meadow cells round the start show one tiled green chip (the same pixel at
// the same place of each cell), not the background picture, which differs
// from place to place. Screenshot SampleWorldMap_Meadow.
TEST_F(GameProgram, SampleWorldMapShowsItsMeadowChip)
{
    ASSERT_TRUE(CopyFileA((WinePath(QM_DEFAULT_PROJECT_DIR) + "\\" + g_strPathWorldMap).c_str(), g_strPathWorldMap, FALSE));
    int startX = 0, startY = 0;
    ASSERT_TRUE(LoadWorldMapStart(&startX, &startY));
    g_nDataVersion = 261;
    cWorldMap map;
    ASSERT_TRUE(map.Load(g_strPathWorldMap));

    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(NewGame(game, wnd));
    ASSERT_TRUE(PressUntil(&game, wnd, 'X', [&] { return gametest::ScreenPixel(wnd, 600, 100) != kReadyChip; },
                           "the preparation scene left"));
    ASSERT_TRUE(WaitStill(&game, wnd, "the world map standing still", kWorldMarker));
    SaveScreen("SampleWorldMap_Meadow");

    // The marker's cell is screen cell (9, 7).
    std::vector<std::pair<int, int>> meadows;
    for (int y = 0; y < map.m_nHeight; ++y)
        for (int x = 0; x < map.m_nWidth; ++x) {
            const int sx = x - startX + 9, sy = y - startY + 7;
            if (sx < 0 || sy < 0 || sx >= 20 || sy >= 15 || (sx == 9 && sy == 7) || map.GetEventAt(x, y)) continue;
            if (*map.Cell(x, y) == kWorldChipMeadow) meadows.push_back({sx, sy});
        }
    ASSERT_GT(meadows.size(), 20u);
    int w = 0, h = 0;
    const std::vector<uint32_t> screen = ClientPixels(wnd, &w, &h);
    ASSERT_EQ(640, w);
    auto at = [&](int cx, int cy, int dx, int dy) { return screen[size_t(cy * 32 + dy) * size_t(w) + size_t(cx * 32 + dx)]; };
    int same = 0, all = 0;
    for (const auto &[cx, cy] : meadows)
        for (int dy = 2; dy < 32; dy += 6)
            for (int dx = 2; dx < 32; dx += 6) {
                const uint32_t p = at(cx, cy, dx, dy), q = at(meadows[0].first, meadows[0].second, dx, dy);
                ++all;
                same += p == q ? 1 : 0;
            }
    EXPECT_GT(same * 10, all * 9) << same << " of " << all << " meadow pixels as in the first meadow cell";
    const uint32_t m = at(meadows[0].first, meadows[0].second, 16, 16);
    EXPECT_GT(m >> 8 & 0xFF, m >> 16 & 0xFF) << std::hex << m;
    EXPECT_GT(m >> 8 & 0xFF, m & 0xFF) << std::hex << m;
}
