// The map scene on the shipped project's first stage, on a real device:
// - entered from the world map: chips, event graphics and the five enemies
//   at their placements (screenshot); the stage-start menu's map view puts
//   the cursor on the start group's centre at screen cell (9, 7);
// - arrow keys move the view with the cursor held at (9, 7); column 0 gives
//   the view origin -9 and a step left stays there; button 3 moves 3 cells
//   and stops at the last column;
// - a retry restores the party, roster and system settings of the first
//   entry; a stage without a switch number counts as cleared;
// - a movement range painted with the range mark;
// - position-locked units cannot be lifted, so placing on their cell fails;
// - the sign's opening page (trigger 21) runs on the event thread before the
//   stage-start menu: during its wait the view is on the enemy camp's centre
//   (screenshot), the stage music is the page's, and the menu follows;
// - an event graphic number outside the sheet (kind 13 stores any) draws
//   nothing;
// - at 30 frames a second the event graphics change frame every 15 frames
//   and the range marks every 10 (screenshots of both marks);
// - the stage-start menu in automatic battle keeps the set-skill icon switch
//   that button 6 toggles; manual battle keeps it off.
#include <gtest/gtest.h>

#include <vector>

#include "data/Class.h"
#include "data/Database.h"
#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/SkillList.h"
#include "data/VectorSerial.h"
#include "game/battle/Unit.h"
#include "game/map/EventRunner.h"
#include "game/map/MapScene.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/Input.h"
#include "game/shell/SystemImages.h"
#include "game/shell/tests/DrawingFixture.h"
#include "game/shell/tests/game/GameFixture.h"
#include "tools/make_default_project/SampleStage.h"

namespace {

using namespace enginetest;

class MapSceneTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        gametest::ResetGameState();
        saved_.Keep();
        ASSERT_TRUE(gametest::CopyTree(gametest::WinePath(QM_DEFAULT_PROJECT_DIR), "")) << "no default project";
        ASSERT_EQ(1, g_System.Load(g_strPathSystem));
        ASSERT_EQ(1, g_Database.LoadResources());
        ASSERT_EQ(1, LoadVectorFile(g_vecLand, g_strPathLand));
        ASSERT_EQ(1, LoadVectorFile(g_vecSkillList, g_strPathSkill));
        ASSERT_EQ(1, LoadVectorFile(g_vecClass, g_strPathClass));
        ASSERT_EQ(1, LoadVectorFile(g_vecEnemy, g_strPathEnemy));
        ASSERT_EQ(1, LoadVectorFile(g_vecFriend, g_strPathFriend));
        ASSERT_EQ(1, g_WorldMap.Load(g_strPathWorldMap));
        ASSERT_EQ(1, g_Stage.Load(kSampleStagePath));
        const int images[] = {11, 48};
        ASSERT_TRUE(DDLoadSurfaceList(g_SystemSurface, images, 2)) << Report();
        g_Party = cParty();
        g_Party.m_lpWorldEventPage = &g_WorldMap.m_vecEvent.At(0).m_vecPage.At(0);
        g_Party.m_vClear.assign(10, 0);
        g_Game.m_nFadeSpeed = 255;
        g_Game.m_dFpsRate = 1.0;
        // The event thread runs pages only while the application is active.
        g_bAppActive = 1;
        g_vecInput.At(0) = INPUT_STATE{};
        g_vecInput.At(0).m_nRepeatDelay = 1000;
        g_vecInput.At(0).m_nRepeatInterval = 1000;
    }
    void TearDown() override
    {
        g_Game.DeleteAllScenes();
        for (int row : {11, 48}) {
            DDReleaseSurface(&g_SystemSurface[row]);
            g_SystemSurface[row].Clear();
        }
        gametest::ResetGameState();
        saved_.Restore();
        EngineTest::TearDown();
    }

    // Enters the map from the world map and runs frames until the fade-in
    // has handed over to the stage phases.
    cMapScene *EnterMap(int previousType = kSceneWorldMap)
    {
        g_Game.m_nPrevType = previousType;
        g_Game.m_nCurrentType = g_Game.m_nNextType = kSceneMap;
        g_Game.ChangeScene(kSceneMap);
        cMapScene *map = g_lpMapScene;
        if (!map) return nullptr;
        for (int i = 0; i < 300 && map->m_nPhase != kMapPhaseStageMenu; ++i) map->Frame();
        return map;
    }
    // One frame with a fresh press of the directions and buttons.
    void Press(cMapScene *map, uint16_t direction, uint16_t buttons = 0)
    {
        INPUT_STATE &in = g_vecInput.At(0);
        in.m_wDirection = 0;
        in.m_wButton = 0;
        map->Frame();
        in.m_wDirection = direction;
        in.m_wButton = buttons;
        map->Frame();
        in.m_wDirection = 0;
        in.m_wButton = 0;
    }
    static const CURSOR_MEMORY &Cursor() { return *g_MapCursor.m_lpCurrent; }
    uint32_t At(int x, int y) { return PixelAt(&g_DD.sdBackBuffer, x, y); }

    struct Saved {
        cSystem system;
        cDatabase database;
        VECTOR_CLASS<cLand> lands;
        VECTOR_CLASS<cSkillList> lists;
        VECTOR_CLASS<cClass> classes;
        VECTOR_CLASS<cEnemy> enemies;
        VECTOR_CLASS<cFriend> friends;
        VECTOR_CLASS<cFriend> roster;
        cStage stage;
        cWorldMap world;
        cParty party;
        void Keep()
        {
            system = g_System;
            database = g_Database;
            lands = g_vecLand;
            lists = g_vecSkillList;
            classes = g_vecClass;
            enemies = g_vecEnemy;
            friends = g_vecFriend;
            roster = g_vecRoster;
            stage = g_Stage;
            world = g_WorldMap;
            party = g_Party;
        }
        void Restore()
        {
            g_System = system;
            g_Database = database;
            g_vecLand = lands;
            g_vecSkillList = lists;
            g_vecClass = classes;
            g_vecEnemy = enemies;
            g_vecFriend = friends;
            for (size_t i = 0; i < roster.size() && i < g_vecRoster.size(); ++i) g_vecRoster[i] = roster[i];
            g_Stage = stage;
            g_WorldMap = world;
            g_Party = party;
        }
    } saved_;
    testsupport::TempFolder folder_;
};

// A fingerprint of the back buffer's 32 x 32 screen cell (one lock).
uint64_t CellPrint(int column, int row)
{
    SURFACE_LOCK lock;
    if (!lock.Lock(&g_DD.sdBackBuffer)) return 0;
    const auto *bits = static_cast<const uint32_t *>(lock.m_pBits);
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            h ^= bits[(row * 32 + y) * lock.m_nPitch + column * 32 + x] & 0xFFFFFF;
            h *= 1099511628211ull;
        }
    return h;
}

// The lengths of the runs of equal prints, without the first and the last
// run (they may be cut by the start and the end of the sample).
std::vector<int> InnerRuns(const std::vector<uint64_t> &prints)
{
    std::vector<int> runs;
    int n = 1;
    for (size_t i = 1; i < prints.size(); ++i) {
        if (prints[i] == prints[i - 1]) {
            ++n;
            continue;
        }
        runs.push_back(n);
        n = 1;
    }
    if (!runs.empty()) runs.erase(runs.begin());
    return runs;
}

TEST_F(MapSceneTest, EntersTheSampleStageWithItsEnemiesAndMovesTheView)
{
    // Without the opening page, which moves the cursor to the enemy camp.
    for (cEvent &e : g_Stage.m_vecEvent)
        for (cEventPage &p : e.m_vecPage)
            if (p.m_nTrigger == kSampleOpeningTrigger) p.m_nTrigger = 0;
    cMapScene *map = EnterMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->m_nPhase, kMapPhaseStageMenu) << Report();
    // Five enemies in two groups, all shown from the start.
    ASSERT_EQ(map->m_lstEnemy.Count(), 5);
    for (cChara *e : map->m_lstEnemy) {
        EXPECT_EQ(UnitOnMap(*e), 1);
        EXPECT_EQ(map->m_vCellUnit.At(map->GetCellIndex(UnitX(*e), UnitY(*e))), e);
    }
    EXPECT_EQ(UnitX(*map->m_lstEnemy.At(2)), 13);
    EXPECT_EQ(UnitGroup(*map->m_lstEnemy.At(4)), 2);
    EXPECT_EQ(map->m_bNotFirstTry, 0);
    // The stage-start menu's "マップ" (its fourth row) gives a free cursor,
    // on the start group's centre (3, 11), at screen cell (9, 7).
    for (int i = 0; i < 3; ++i) Press(map, kInputDown);
    Press(map, 0, 1);
    ASSERT_EQ(map->m_nPhase, 5);
    map->Frame();
    EXPECT_EQ(Cursor().nColumn, 3);
    EXPECT_EQ(Cursor().nRow, 11);
    EXPECT_EQ(map->m_nViewX, -6);
    EXPECT_EQ(map->m_nViewY, 4);

    // Move the view up and right so that both enemy groups and the events show.
    for (int i = 0; i < 5; ++i) Press(map, kInputRight | kInputUp);
    EXPECT_EQ(Cursor().nColumn, 8);
    EXPECT_EQ(Cursor().nRow, 6);
    EXPECT_EQ(Cursor().nX, 288);
    EXPECT_EQ(Cursor().nY, 224);
    EXPECT_EQ(map->m_nViewX, -1);
    EXPECT_EQ(map->m_nViewY, -1);
    map->Frame();
    ASSERT_TRUE(SaveBackBuffer("MapScene_SampleStage"));
    // Column -1 and row -1 show only the background; the enemy at (13, 6)
    // stands on screen cell (14, 7), drawn over its grass chip.
    const uint32_t grass = At(2 * 32 + 16, 2 * 32 + 2);
    EXPECT_NE(At(16, 16), grass);
    int differing = 0;
    for (int y = 0; y < 32; y += 4)
        for (int x = 0; x < 32; x += 4) differing += At(14 * 32 + x, 7 * 32 + y) != grass;
    EXPECT_GT(differing, 0);

    // Column 0: the view origin is -9, and a step left stays at column 0.
    for (int i = 0; i < 8; ++i) Press(map, kInputLeft);
    EXPECT_EQ(Cursor().nColumn, 0);
    EXPECT_EQ(map->m_nViewX, -9);
    Press(map, kInputLeft);
    EXPECT_EQ(Cursor().nColumn, 0);
    map->Frame();
    ASSERT_TRUE(SaveBackBuffer("MapScene_LeftEdge"));
    // Button 3 held: three cells a step, stopping on the last column.
    for (int i = 0; i < 7; ++i) Press(map, kInputRight, 1 << 2);
    EXPECT_EQ(Cursor().nColumn, 19);
    EXPECT_EQ(map->m_nViewX, 10);
}

// What the page runner's present saw during the opening page's wait.
struct OpeningView {
    int presents = 0;
    int column = -1, row = -1, viewX = 0, viewY = 0;
    bool saved = false;
};
OpeningView g_opening;

void PresentAndLook()
{
    // Halfway through the one-second wait: the view on the camp.
    if (++g_opening.presents == 30) {
        const CURSOR_MEMORY &c = *g_MapCursor.m_lpCurrent;
        g_opening.column = c.nColumn;
        g_opening.row = c.nRow;
        if (g_lpMapScene) {
            g_opening.viewX = g_lpMapScene->m_nViewX;
            g_opening.viewY = g_lpMapScene->m_nViewY;
        }
        g_opening.saved = SaveBackBuffer("MapScene_OpeningEvent");
    }
    DDFlip();
}

TEST_F(MapSceneTest, OpeningPageRunsBeforeTheStageMenu)
{
    EVENT_ENGINE engine = EventEngine();
    engine.present = &PresentAndLook;
    SetEventEngine(&engine);
    g_opening = OpeningView();
    g_Party.m_vSceneBgm.assign(5, 0);
    cMapScene *map = EnterMap();
    SetEventEngine(nullptr);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_nPhase, kMapPhaseStageMenu);
    // Cursor, music and sound take a frame each; the wait 60 frames and one
    // more call that ends it; the cursor's way back one; the reinforcement
    // event's page of the same trigger places its guest in one more.
    EXPECT_EQ(g_opening.presents, 3 + 61 + 1 + 1);
    EXPECT_TRUE(g_opening.saved);
    EXPECT_EQ(g_opening.column, kSampleCampX);
    EXPECT_EQ(g_opening.row, kSampleCampY);
    EXPECT_EQ(g_opening.viewX, kSampleCampX - 9);
    EXPECT_EQ(g_opening.viewY, kSampleCampY - 7);
    EXPECT_EQ(g_Party.m_vSceneBgm[2], kSampleOpeningMusic);
    EXPECT_EQ(g_Game.m_nLastBgm, kSampleOpeningMusic);
    // The stage-start menu opens with the view back on the allies' start
    // cells, where the placement's cursor begins (the view's centre).
    EXPECT_EQ(map->m_nViewX, kSampleStartX - 9);
    EXPECT_EQ(map->m_nViewY, kSampleStartY - 7);
}

TEST_F(MapSceneTest, EventGraphicOutsideTheSheetDrawsNothing)
{
    cMapScene *map = EnterMap();
    ASSERT_NE(map, nullptr);
    // The chest at (6, 8) on screen cell (9, 7); grass at (7, 8) beside it.
    map->SetCursorCell(6, 8);
    auto cellDiffers = [this] {
        int n = 0;
        for (int y = 0; y < 32; y += 2)
            for (int x = 0; x < 32; x += 2) n += At(9 * 32 + x, 7 * 32 + y) != At(10 * 32 + x, 7 * 32 + y);
        return n;
    };
    map->DrawMap();
    EXPECT_GT(cellDiffers(), 0);
    cEvent *chest = nullptr;
    for (cEvent &e : g_Stage.m_vecEvent)
        if (e.m_nX == 6 && e.m_nY == 8) chest = &e;
    ASSERT_NE(chest, nullptr);
    for (int graphic : {512, 700, -1}) {
        chest->m_vecPage.At(0).m_nGraphic = graphic;
        map->DrawMap();
        EXPECT_EQ(cellDiffers(), 0) << graphic;
    }
}

TEST_F(MapSceneTest, RetryRestoresTheFirstEntrysPartyRosterAndSystem)
{
    g_Party.m_vGVal.assign(20, 0);
    g_Party.m_vGVal[5] = 100;
    g_vecRoster[0].m_strName = "first";
    g_System.m_nBattleMode = 0;
    cMapScene *map = EnterMap();
    ASSERT_NE(map, nullptr);
    cFriend *slot0 = &g_vecRoster[0];
    // An event gives money and changes a setting; then the stage is retried.
    g_Party.m_vGVal[5] = 999;
    g_vecRoster[0].m_strName = "changed";
    g_System.m_nBattleMode = 1;
    g_Stage.m_vecEnemy.clear();
    g_Game.DeleteAllScenes();
    map = EnterMap(kSceneMap);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(g_Party.m_vGVal[5], 100);
    EXPECT_EQ(g_vecRoster[0].m_strName, "first");
    EXPECT_EQ(&g_vecRoster[0], slot0);  // the roster was not reallocated
    EXPECT_EQ(g_System.m_nBattleMode, 0);
    // The stage was read again from its file: its enemies are back.
    EXPECT_EQ(map->m_lstEnemy.Count(), 5);
}

TEST_F(MapSceneTest, StageWithoutSwitchNumberCountsAsCleared)
{
    g_WorldMap.m_vecEvent.At(0).m_vecPage.At(0).m_nStageNo = 0;
    cMapScene *map = EnterMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_bNotFirstTry, 1);
    cEventPage page;
    page.m_bFirstTryOnly = 1;
    EXPECT_EQ(map->CheckPageConditions(page, cEvent()), 0);
    map->m_bNotFirstTry = 0;
    EXPECT_EQ(map->CheckPageConditions(page, cEvent()), 1);
    // Turn condition A: base 5 every 3 never holds; base 0 every 3 on turn 6.
    page.m_bFirstTryOnly = 0;
    page.m_bTurnA = 1;
    page.m_nTurnABase = 5;
    page.m_nTurnAEvery = 3;
    for (int turn = 1; turn < 12; ++turn) {
        map->m_nTurn = turn;
        EXPECT_EQ(map->CheckPageConditions(page, cEvent()), 0) << turn;
    }
    page.m_nTurnABase = 0;
    map->m_nTurn = 6;
    EXPECT_EQ(map->CheckPageConditions(page, cEvent()), 1);
}

// The movement range of the middle enemy of the first group painted with the
// range mark over the map.
TEST_F(MapSceneTest, MoveRangeIsPaintedOverTheMap)
{
    cMapScene *map = EnterMap();
    ASSERT_NE(map, nullptr);
    map->SetCursorCell(13, 6);
    map->DrawMap();
    // Screen cell (8, 7): the cell (12, 6) left of the enemy.
    std::vector<uint32_t> before;
    for (int y = 0; y < 32; y += 2)
        for (int x = 0; x < 32; x += 2) before.push_back(At(8 * 32 + x, 7 * 32 + y));
    cChara *enemy = map->m_lstEnemy.At(2);
    map->ComputeMoveRange(enemy, 13, 6);
    EXPECT_GT(map->m_vMoveRange.At(map->GetCellIndex(12, 6)), 0);
    EXPECT_EQ(map->m_vMoveRange.At(map->GetCellIndex(0, 14)), 0);
    map->DrawRangeGrid(map->m_vMoveRange);
    ASSERT_TRUE(SaveBackBuffer("MapScene_MoveRange"));
    int marked = 0;
    size_t k = 0;
    for (int y = 0; y < 32; y += 2)
        for (int x = 0; x < 32; x += 2) marked += At(8 * 32 + x, 7 * 32 + y) != before[k++];
    EXPECT_GT(marked, 0);
}

TEST_F(MapSceneTest, LockedUnitOnAStartCellCannotBeLifted)
{
    cMapScene *map = EnterMap();
    ASSERT_NE(map, nullptr);
    cFriend a, b;
    a.m_nClass = b.m_nClass = 1;
    const MapCell start{3, 11}, outside{10, 10};
    EXPECT_EQ(map->PlaceFriendAt(&a, outside), 0);
    ASSERT_EQ(map->PlaceFriendAt(&a, start), 1);
    EXPECT_EQ(map->GetUnitAtPos(start), &a);
    UnitPosLocked(a) = 1;
    EXPECT_EQ(map->PlaceFriendAt(&b, start), 0);
    EXPECT_EQ(map->LiftUnit(&a), 0);
    UnitPosLocked(a) = 0;
    EXPECT_EQ(map->PlaceFriendAt(&b, start), 1);
    EXPECT_EQ(UnitOnMap(a), 0);
    map->RemoveUnitFromMap(&b);
    EXPECT_EQ(map->GetUnitAtPos(start), nullptr);
}

// At 30 frames a second the frame counts written for 60 are halved, not
// truncated to nothing: the chest's graphic shows frame 0 for 16 frames and
// frame 1 for 14, a range mark its first frame for 11 and its second for 9.
TEST_F(MapSceneTest, EventGraphicsAndRangeMarksAnimateAt30Fps)
{
    g_Game.m_dFpsRate = 0.5;
    cMapScene *map = EnterMap();
    ASSERT_NE(map, nullptr);
    // The chest at (6, 8) on screen cell (9, 7); the enemy at (13, 6) on
    // (16, 5), the cell (12, 6) left of it in its range on (15, 5).
    map->SetCursorCell(6, 8);
    cChara *enemy = map->m_lstEnemy.At(2);
    ASSERT_EQ(UnitX(*enemy), 13);
    map->ComputeMoveRange(enemy, 13, 6);
    ASSERT_GT(map->m_vMoveRange.At(map->GetCellIndex(12, 6)), 0);
    std::vector<uint64_t> chest, mark;
    bool blinkShot = false;
    for (int frame = 0; frame < 120; ++frame) {
        map->DrawMap();
        map->DrawRangeGrid(map->m_vMoveRange);
        chest.push_back(CellPrint(9, 7));
        mark.push_back(CellPrint(15, 5));
        if (frame == 0) {
            ASSERT_TRUE(SaveBackBuffer("MapScene_30fps_1_Marks"));
        }
        if (!blinkShot && mark.back() != mark.front()) {
            blinkShot = true;
            ASSERT_TRUE(SaveBackBuffer("MapScene_30fps_2_MarksBlinked"));
        }
    }
    const std::vector<int> chestRuns = InnerRuns(chest), markRuns = InnerRuns(mark);
    ASSERT_GE(chestRuns.size(), 4u) << "the chest's graphic does not animate";
    ASSERT_GE(markRuns.size(), 8u) << "the range marks do not blink";
    for (size_t i = 0; i + 1 < chestRuns.size(); i += 2) {
        const std::vector<int> pair = {std::min(chestRuns[i], chestRuns[i + 1]), std::max(chestRuns[i], chestRuns[i + 1])};
        EXPECT_EQ(pair, (std::vector<int>{14, 16})) << i;
    }
    for (size_t i = 0; i + 1 < markRuns.size(); i += 2) {
        const std::vector<int> pair = {std::min(markRuns[i], markRuns[i + 1]), std::max(markRuns[i], markRuns[i + 1])};
        EXPECT_EQ(pair, (std::vector<int>{9, 11})) << i;
    }
}

// In automatic battle the stage-start menu draws the map with unit mode 0,
// which leaves the set-skill icon switch to the party panel's button 6; in
// manual battle the switch stays off.
TEST_F(MapSceneTest, StageMenuKeepsTheSetSkillIconToggle)
{
    constexpr uint16_t kButton6 = 1 << 5;
    g_System.m_nBattleMode = 1;
    g_Party.m_bDisplay2 = 1;
    cMapScene *map = EnterMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->m_nPhase, kMapPhaseStageMenu);
    for (int i = 0; i < 5; ++i) map->Frame();
    EXPECT_EQ(g_Party.m_bDisplay2, 1) << "the menu's frames cleared the switch";
    Press(map, 0, kButton6);
    EXPECT_EQ(g_Party.m_bDisplay2, 0);
    for (int i = 0; i < 5; ++i) map->Frame();
    EXPECT_EQ(g_Party.m_bDisplay2, 0);
    Press(map, 0, kButton6);
    for (int i = 0; i < 5; ++i) map->Frame();
    EXPECT_EQ(g_Party.m_bDisplay2, 1);
    // The map drawn with units (mode 1) toggles it with button 6 itself.
    g_vecInput.At(0).m_wButton = kButton6;
    map->DrawMap();
    g_vecInput.At(0).m_wButton = 0;
    EXPECT_EQ(g_Party.m_bDisplay2, 0);
    map->DrawMap();
    EXPECT_EQ(g_Party.m_bDisplay2, 0);
    // Manual battle: off whatever the frame.
    g_Party.m_bDisplay2 = 1;
    g_System.m_nBattleMode = 0;
    map->Frame();
    EXPECT_EQ(g_Party.m_bDisplay2, 0);
    g_Party.m_bDisplay2 = 1;
    map->DrawMapView(0, 0, nullptr, 0);
    EXPECT_EQ(g_Party.m_bDisplay2, 0);
}

}  // namespace
