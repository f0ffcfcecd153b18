// The game program's stage events driven by keys from outside, on the
// event thread with the real device, sound and window procedure:
//  - a stage start event shows a stage-long message, a message with an
//    attached picture that waits for Z, changes a common variable and
//    replaces the first message's text (screenshots before and after Z)
//  - a stage start event gives money, stock and a recruit, switches an
//    enemy group on and places a guest; the slot saved afterwards holds them
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/DataFile.h"
#include "data/Database.h"
#include "data/EventActionType.h"
#include "data/Media.h"
#include "data/ProjectPaths.h"
#include "data/System.h"
#include "data/VectorSerial.h"
#include "data/WorldMap.h"
#include "game/battle/Party.h"
#include "game/menus/SaveSlots.h"
#include "game/shell/tests/EngineFixture.h"
#include "game/shell/tests/game/GameProgramFixture.h"

namespace {

using namespace gameprogram;

// A stage start event with messages, a picture and a common variable, in
// the real game window: a stage-long message with ID 3 at the top, then a
// message with "#TURN." and a "#C" code at the bottom with a picture
// attached above it, waiting for the decide key; then common variable 7
// + 5 and a message with ID 3 that replaces the first one's text. The first
// screenshot shows both windows and the picture over the map; after Z the
// waiting message and its picture are gone and the top window shows the
// variable's new value.
TEST_F(GameProgram, StageEventShowsMessagesAPictureAndChangesAVariable)
{
    int startX = 0, startY = 0;
    ASSERT_TRUE(LoadWorldMapStart(&startX, &startY));
    // Picture 1: 64 x 64 orange with a green stripe on its left.
    enginetest::Picture face(64, 64, 0xE0A060);
    face.Fill(0, 0, 8, 64, 0x00FF00);
    ASSERT_TRUE(enginetest::WritePng("image\\EventFace.png", face));
    VECTOR_CLASS<cEdPicture> pictures;
    ASSERT_TRUE(LoadVectorFile(pictures, g_strPathPicture));
    ASSERT_GE(pictures.Count(), 2);
    pictures[1].m_strName = "EventFace";
    pictures[1].m_strFile = "image\\EventFace.png";
    ASSERT_TRUE(SaveVectorFile(pictures, g_strPathPicture));

    auto message = [](const char *text, std::initializer_list<std::pair<int, int>> set) {
        cEventAct a;
        a.m_nKind = 1;
        a.m_vecInt.assign(size_t(g_EventActionType[1].nIntCount), 0);
        const int news[][2] = {{0, 3}, {5, 1}, {6, 1}, {8, 30}, {10, 1}, {12, 1}, {17, 1}, {23, 255}, {24, 1}, {25, 100}};
        for (const auto &n : news) a.m_vecInt[size_t(n[0])] = n[1];
        for (const auto &v : set) a.m_vecInt[size_t(v.first)] = v.second;
        a.m_vecStr.assign(1, text);
        return a;
    };
    cStage stage;
    cEvent opening;
    cEventPage &page = opening.m_vecPage[0];
    page.m_nTrigger = 21;
    // Place 6 (top), until the stage ends, ID 3; place 3 (bottom) with
    // picture 1 above it, waiting for the key; variable 7 + 5; ID 3 again.
    page.m_vecAct.push_back(message("変数#C7_3z.", {{0, 6}, {7, 1}, {13, 1}, {14, 3}}));
    page.m_vecAct.push_back(message("ターン#TURN.　変数#C7.", {{0, 3}, {7, 0}, {16, 1}, {17, 1}, {18, 0}}));
    cEventAct add;
    add.m_nKind = 11;
    add.m_vecInt.assign({7, 1, 5});
    page.m_vecAct.push_back(add);
    page.m_vecAct.push_back(message("新値#C7_3z.", {{0, 6}, {7, 1}, {13, 1}, {14, 3}}));
    stage.PutEvent(opening, 2, 2);
    ASSERT_TRUE(SaveStageBesideTheStart(stage, "Test"));

    ASSERT_TRUE(SaveLeadAt(startX, startY));

    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(ContinueToReady(game, wnd));
    ASSERT_TRUE(ReadyToWorldMap(game, wnd));
    EnterTheStageRightOfTheStart(wnd);

    // The picture above the bottom window: its centre column is the
    // window's, 320; it stands on the window's top edge.
    const bool shown = WaitPixel(game, wnd, 300, 330, 0xE0A060, 300);
    ASSERT_TRUE(shown) << "no picture; boxes:\n" << game.ErrorBoxes() << testsupport::ReadAll("Report_Game.txt");
    EXPECT_EQ(gametest::ScreenPixel(wnd, 290, 330), 0x00FF00u) << "the stripe on the picture's left";
    WaitFrames(wnd, 30);
    SaveScreen("EventMessages_1_Waiting");
    // The top window's letters are as bright as a window's letters drawn
    // straight on the screen, not the dimmed grey of a box blended twice.
    int brightest = 0;
    for (int y = 112; y < 128; ++y)
        for (int x = 272; x < 368; ++x) {
            const uint32_t p = gametest::ScreenPixel(wnd, x, y);
            brightest = std::max(brightest, int(std::min({p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF})));
        }
    EXPECT_GE(brightest, 0xD8) << "the top window's letters are dim";
    // The top window's row (anchor 320, 120) as it shows "変数000".
    auto topRow = [&] {
        std::vector<uint32_t> row;
        for (int x = 240; x < 400; ++x) row.push_back(gametest::ScreenPixel(wnd, x, 121));
        return row;
    };
    const std::vector<uint32_t> before = topRow();
    // Not drawn where nothing is: the map between the two windows.
    EXPECT_NE(gametest::ScreenPixel(wnd, 300, 200), 0xE0A060u);

    PressKey(wnd, 'Z');
    const bool gone = WaitShown(
        &game, [&] { return gametest::ScreenPixel(wnd, 300, 330) != 0xE0A060; }, "the picture gone after the key");
    EXPECT_TRUE(gone) << "the picture stayed after the key";
    WaitFrames(wnd, 60);
    SaveScreen("EventMessages_2_AfterKey");
    const std::vector<uint32_t> after = topRow();
    int differing = 0;
    for (size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i];
    EXPECT_GT(differing, 0) << "the top window still shows the old value";

    ASSERT_TRUE(EndsWithExitZero(game, wnd));
}

// A stage's start event changes the party and the map: money, the stock of
// skill 1, ally 1 in the recruit shop, enemy group 1 switched on and a guest
// ally from the ally table; a wait shows the map, then "引き返す" leads back
// to the world map. The preparation scene shows the party as the event left
// it, and the slot saved there holds the money, the stock and the recruit.
TEST_F(GameProgram, StageStartEventChangesThePartyAndTheMap)
{
    int startX = 0, startY = 0;
    ASSERT_TRUE(LoadWorldMapStart(&startX, &startY));
    constexpr int kMoney = 1234, kStock = 2;
    constexpr int kEnemyX = 8, kEnemyY = 5, kGuestX = 6, kGuestY = 7, kEmptyX = 10, kEmptyY = 9;
    // The stage's enemies and actions are fitted to these tables when it is saved.
    ASSERT_TRUE(LoadVectorFile(g_vecEnemy, g_strPathEnemy));
    ASSERT_TRUE(LoadVectorFile(g_vecFriend, g_strPathFriend));
    ASSERT_TRUE(LoadVectorFile(g_vecSkillList, g_strPathSkill));
    cStage stage;
    stage.m_bAllGroupsAtStart = 0;
    cPutEnemy enemy;
    enemy.m_nEnemy = 1;
    enemy.m_nX = kEnemyX;
    enemy.m_nY = kEnemyY;
    enemy.m_bEnemyGroup = 1;
    enemy.m_nEnemyGroup = 1;
    stage.m_vecEnemy.push_back(enemy);
    stage.PutEvent(StartEvent({{4, 3, 0, 5, 5},
                               {17, kMoney},
                               {19, 0, 1, kStock},
                               {22, 1, 1},
                               {6, 1, 1, 0},
                               {8, 1, 0, 0, kGuestX, kGuestY, 1},
                               {3, 40},
                               {26}}),
                   19, 14);
    ASSERT_TRUE(SaveStageBesideTheStart(stage, "Events"));
    ASSERT_GE(g_System.m_vecFormCmd.Count(), 13);
    for (cCmd &c : g_System.m_vecFormCmd) c.m_bEnable = 1;
    ASSERT_TRUE(g_System.Save(g_strPathSystem));

    ASSERT_TRUE(SaveLeadAt(startX, startY));

    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(ContinueToReady(game, wnd)) << "the saved game did not load";
    // Scenes fade through black: a condition counts once it still holds a
    // moment later.
    auto settle = [&](const std::function<bool()> &shows) {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < testsupport::kStateDeadlineMs) {
            if (WaitShown(&game, shows, "the world map") &&
                WaitStill(&game, wnd, "the world map still", kWorldMarker) && shows())
                return true;
        }
        return false;
    };
    auto pixel = [&](int x, int y) { return gametest::ScreenPixel(wnd, x, y); };
    const uint32_t ready = pixel(600, 100);
    // The default world map is black around the marker in its centre.
    auto onWorldMap = [&] { return pixel(100, 100) == 0 && pixel(600, 100) != ready && pixel(288 + 16, 224 + 16) != 0; };
    SaveScreen("Events_0_Loaded");
    // The slot's time, to see the save below replace it.
    auto slotTime = [] {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        GetFileAttributesExA("user_data\\SaveData01.dat", GetFileExInfoStandard, &data);
        return (uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
    };
    const uint64_t loadedTime = slotTime();
    // X again while the preparation still shows (a slow frame missed it).
    bool left = false;
    for (int attempt = 0; attempt < 3 && !left; ++attempt) {
        if (pixel(600, 100) == ready) PressKey(wnd, 'X');
        left = settle(onWorldMap);
    }
    ASSERT_TRUE(left) << "not on the world map";
    // The entrance asks at once; "ステージに挑む" above "やっぱりやめる".
    // A press missed by a slow frame is tried again.
    auto onMap = [&] { return pixel(8, 8) != 0 && pixel(632, 472) != 0; };
    EnterTheStageRightOfTheStart(wnd);
    const bool entered = WaitShown(&game, onMap, "the stage's map over the whole window");
    ASSERT_TRUE(entered) << "the stage's map did not show";
    WaitFrames(wnd, 60);
    SaveScreen("Events_1_Map");

    // The map with the cursor on (5, 5): cell (x, y) at ((x + 4) x 32, (y + 2) x 32).
    auto cellDiffers = [&](int x, int y) {
        int differ = 0;
        for (int dy = 4; dy < 32; dy += 4)
            for (int dx = 4; dx < 32; dx += 4)
                differ += pixel((x + 4) * 32 + dx, (y + 2) * 32 + dy) !=
                          pixel((kEmptyX + 4) * 32 + dx, (kEmptyY + 2) * 32 + dy);
        return differ > 8;
    };
    const bool shown = WaitShown(
        &game, [&] { return cellDiffers(kEnemyX, kEnemyY) && cellDiffers(kGuestX, kGuestY); },
        "the enemy group and the guest on the map");
    EXPECT_TRUE(shown) << "the enemy group or the guest is not on the map; boxes:\n"
                       << game.ErrorBoxes() << testsupport::ReadAll("Report_Game.txt");
    SaveScreen("Events_2_GroupAndGuest");
    EXPECT_FALSE(cellDiffers(kEnemyX + 1, kEnemyY)) << "the cell beside the enemy is taken";

    // "引き返す" after the wait: the black world map again.
    ASSERT_TRUE(settle(onWorldMap)) << "not back on the world map";
    SaveScreen("Events_3_WorldMap");
    bool back = false;
    for (int attempt = 0; attempt < 3 && !back; ++attempt) {
        if (onWorldMap()) PressKey(wnd, 'X');
        back = settle([&] { return pixel(600, 100) == ready; });
    }
    ASSERT_TRUE(back) << "not at the preparation";
    ReadyMenu menu(wnd);
    ASSERT_TRUE(menu.Find()) << "no preparation menu";
    SaveScreen("Events_4_Ready");
    ASSERT_TRUE(menu.Row(7, VK_DOWN));
    ASSERT_TRUE(menu.SaveToSlotOne());
    EXPECT_TRUE(menu.WaitFor([&] { return slotTime() != loadedTime; })) << "slot 1 not written";
    WaitFrames(wnd, 30);
    ASSERT_TRUE(EndsWithExitZero(game, wnd));

    // What the event gave is in the saved party.
    ASSERT_TRUE(g_Database.LoadResources());
    ASSERT_TRUE(LoadGame(0));
    EXPECT_EQ(g_Party.GetMoney(), kMoney);
    EXPECT_EQ(g_Party.GetStockNum(0, 1), kStock);
    ASSERT_EQ(g_Party.m_vRecruit.Count(), 1);
    EXPECT_EQ(g_Party.m_vRecruit[0].m_nIndex, 1);
    // The guest stayed a guest: the stage was not cleared.
    int members = 0;
    for (const cFriend &f : g_vecRoster) members += f.m_nClass != 0;
    EXPECT_EQ(members, 1);
}

}  // namespace
