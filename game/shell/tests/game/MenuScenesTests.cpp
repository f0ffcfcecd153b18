// The preparation scene, the world map and the shop driven phase by phase
// (no device: the scenes draw nothing and their pictures fail to load,
// which the fixture's recorders take), on the small project of the party
// tests with a world map of 10 x 8 chips:
//  - preparation: rows open command + 2 with hidden commands, cancel leaves
//    as "移動", empty recruit pool and no fallen allies refuse, training
//    shown in a test play, the quit question, the fade-out keeping the
//    cursor stack
//  - world map: CompareValue, GetWorldCellIndex, FindActivePage, walking
//    (priority, edges, walls, roads, pages without conditions met), stage
//    entrances (passable or not, cleared, no leader, missing file) and the
//    return from a stage through the map stand-in
//  - shop: placeholder rows, money and stock limits, unlimited goods, the
//    last piece, selling, cancel outside the preparation scene, departments
//  - title: the new game's state, the newest slot, rows with "続きから"
//    hidden, the cursor back on the last command, two saved slots opening
//    on the newer and loading it
//  - options: the wrap of the steps, cancel, the file at the fade-out, a
//    hidden item
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/WorldMap.h"
#include "data/EditConfig.h"
#include "data/Stage.h"
#include "game/map/MapScene.h"
#include "data/ProjectPaths.h"
#include "game/menus/OptionScene.h"
#include "game/menus/ReadyScene.h"
#include "game/menus/SaveSlots.h"
#include "game/menus/TitleScene.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameOption.h"
#include "game/menus/ShopWindow.h"
#include "game/menus/WorldMapScene.h"
#include "game/battle/SkillLists.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"
#include "game/shell/tests/game/MenuSceneFixture.h"

namespace {

using namespace gametest;

// --- preparation -----------------------------------------------------------


TEST_F(ReadySceneTest, RowsOpenCommandPlusTwoWithHiddenCommands)
{
    // With commands 1 and 4 hidden, the scene's rows skip them, so a row number no longer equals
    // its command number.
    g_System.m_vecFormCmd[1].m_bEnable = 0;
    g_System.m_vecFormCmd[4].m_bEnable = 0;
    EnterScene();
    // Row-to-command table for the thirteen commands less the two hidden: eleven rows, each naming
    // the command it opens.
    const int commands[] = {0, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
    g_Party.m_vFallen.push_back(cFriend());  // "復活" may open
    for (int row = 0; row < 11; ++row) {
        // Each round starts back on the main menu, because the previous row's decide left the
        // scene in that command's phase.
        scene_.m_nPhase = cReadyScene::kPhaseMenu;
        // The level count before deciding; a command pushes one level of its own, and the Pop
        // below removes it so the next row works on the menu's cursor again.
        const int levels = g_Cursor.Levels();
        Choose(row);
        // A command's phase is its command number plus 2: row 3 maps to command 5 and phase 7, and
        // row 1 maps to command 2 and phase 4.
        EXPECT_EQ(commands[row] + 2, scene_.m_nPhase) << "row " << row;
        EXPECT_EQ(levels + 1, g_Cursor.Levels()) << "a command phase works on its own cursor";
        g_Cursor.Pop(1);
    }
}

TEST_F(ReadySceneTest, CancelLeavesLikeMoveAndTheFadeOutKeepsTheCursorStack)
{
    EnterScene();
    g_Cursor.Push(0);  // a level the fade-out must keep
    // Cancel on the main menu, which must act as the "移動" command.
    Input(0, kX);
    scene_.PhaseMenu();
    // Sound 2 is the one the cancel asks of the main window.
    EXPECT_TRUE(Sounded(2));
    EXPECT_EQ(cReadyScene::kPhaseMove, scene_.m_nPhase);
    Input(0, 0);
    // The move phase only chooses the next scene; the switch itself waits for the fade-out.
    scene_.PhaseMove();
    EXPECT_EQ(kSceneWorldMap, g_Game.m_nNextType);
    // The loop is capped at ten frames, so a fade-out that never ends fails the checks instead of
    // hanging the test.
    for (int i = 0; i < 10 && scene_.m_nPhase == cReadyScene::kPhaseFadeOut; ++i) scene_.FadeOut();
    EXPECT_EQ(-1, scene_.m_nPhase);
    EXPECT_EQ(kSceneWorldMap, g_Game.m_nCurrentType);
    EXPECT_EQ(kSceneReady, g_Game.m_nPrevType);
    // The world map's fade-out resets the stack to one level; this scene's leaves the two levels
    // in place.
    EXPECT_EQ(2, g_Cursor.Levels());
}

TEST_F(ReadySceneTest, ScoutAndReviveRefuseWithNobodyToOffer)
{
    EnterScene();
    // Emptying both pools makes the scout row (4) and the revive row (5) refuse; with nothing
    // hidden, row and command numbers match here.
    g_Party.m_vRecruit.clear();
    g_Party.m_vFallen.clear();
    for (int row : {4, 5}) {
        // Cleared each round so the sounds of one row are checked on their own.
        g_sounds.clear();
        Choose(row);
        EXPECT_EQ(cReadyScene::kPhaseMenu, scene_.m_nPhase) << row;
        // A refusal plays sound 3 and not sound 1, and the phase stays on the menu.
        EXPECT_TRUE(Sounded(3)) << row;
        EXPECT_FALSE(Sounded(1)) << row;
    }
    g_Party.m_vRecruit.push_back(cFriend());
    // One recruit is enough for row 4 to open: its phase is 4 + 2 = 6.
    Choose(4);
    EXPECT_EQ(6, scene_.m_nPhase);
}

TEST_F(ReadySceneTest, TrainingShownInATestPlayThatTrains)
{
    // The project's list hides the training command; only the scene's own copy may show it again.
    g_System.m_vecFormCmd[9].m_bEnable = 0;
    struct Case {
        int testPlay, training, shown;
    } const cases[] = {{0, 1, 0}, {1, 0, 0}, {1, 1, 1}, {1, 2, 1}, {1, 3, 0}};
    for (const Case &c : cases) {
        // A fresh scene for each case, since Enter builds m_vCmd from the flags set just before
        // it.
        cReadyScene scene;
        g_bTestPlay = c.testPlay;
        g_TestPlay.m_nTraining = c.training;
        scene.Enter();
        EXPECT_EQ(c.shown, scene.m_vCmd[9].m_bEnable) << c.testPlay << " " << c.training;
        EXPECT_EQ(0, g_System.m_vecFormCmd[9].m_bEnable) << "the project's list stays";
    }
    // The test-play flag is global and the fixture's TearDown does not restore it, so it is put
    // back here.
    g_bTestPlay = 0;
}

TEST_F(ReadySceneTest, QuitQuestionOpensOnStayAndLeavesForTheTitle)
{
    EnterScene();
    // Row 12 is the last command; with nothing hidden it is the quit command.
    Choose(12);
    ASSERT_EQ(cReadyScene::kPhaseQuit, scene_.m_nPhase);
    // The phase's first frame only opens the question; a decide is read on the following calls.
    scene_.PhaseQuit();
    EXPECT_EQ(1, g_Cursor.m_lpCurrent->nRow) << "opens on \"やっぱりやめる\"";
    Input(0, kZ);
    scene_.PhaseQuit();
    EXPECT_EQ(cReadyScene::kPhaseMenu, scene_.m_nPhase);
    // Deciding on the stay row closes the question's cursor level, so the current cursor is the
    // menu's again.
    EXPECT_EQ(12, g_Cursor.m_lpCurrent->nRow) << "the menu cursor is where it was";

    Choose(12);
    scene_.PhaseQuit();
    // One step up moves the question's cursor from row 1 to row 0, the leaving row.
    Input(kUp, 0);
    scene_.PhaseQuit();
    EXPECT_EQ(0, g_Cursor.m_lpCurrent->nRow);
    Input(0, kZ);
    scene_.PhaseQuit();
    EXPECT_EQ(cReadyScene::kPhaseFadeOut, scene_.m_nPhase);
    EXPECT_EQ(kSceneTitle, g_Game.m_nNextType);
}

// --- world map -----------------------------------------------------------------

TEST(CompareValue, Operators)
{
    struct Case {
        int a, b, op;
        int result;
    } const cases[] = {
        {3, 3, 0, 1}, {3, 4, 0, 0}, {3, 4, 1, 1}, {4, 4, 2, 1},  {3, 4, 2, 0}, {4, 4, 3, 1}, {5, 4, 3, 0},
        {5, 4, 4, 1}, {4, 4, 4, 0}, {3, 4, 5, 1}, {4, 4, 5, 0},  {-9, 3, 6, 1}, {7, 3, 6, 0}, {7, 0, 6, 1},
        {7, 3, 7, 1}, {9, 3, 7, 0}, {7, 0, 7, 0}, {1, 1, 8, 0},  {1, 1, -1, 0},
    };
    // Each row gives a, b, an operator code and the expected result; for example code 2 gives 1
    // for 4, 4 and 0 for 3, 4, so it holds when a is at least b, while codes 8 and -1 always give
    // 0 here.
    for (const Case &c : cases) EXPECT_EQ(c.result, CompareValue(c.a, c.b, c.op)) << c.a << " " << c.b << " " << c.op;
}

class WorldMapTest : public MenuSceneTest {
protected:
    void SetUp() override
    {
        MenuSceneTest::SetUp();
        // A map of 10 columns and 8 rows, which the clamping and edge checks rely on.
        g_WorldMap.Resize(10, 8);
        g_WorldMap.m_vecWorldChip.assign(2, cWorldChip());
        // Chip 1 is the only impassable chip; a test blocks a cell by writing 1 into it.
        g_WorldMap.m_vecWorldChip[1].m_bImpassable = 1;
        g_WorldMap.m_vecEvent.clear();
        g_Party.m_vClear.assign(1000, 0);
        // Stage 0 starts cleared, as in a new game's state.
        g_Party.m_vClear[0] = 1;
        g_Party.m_vGVal.assign(1000, 0);
        // The marker starts on (2, 3), the cell every walking test measures from.
        g_Party.m_nWorldX = 2;
        g_Party.m_nWorldY = 3;
        g_Party.m_nMarkerDir = 0;
    }
    // A placed event of one page at (x, y).
    cWorldEventPage &Place(int x, int y, int kind, int stage = 0)
    {
        cWorldEvent e;
        e.m_nX = x;
        e.m_nY = y;
        e.m_vecPage.assign(1, cWorldEventPage());
        e.m_vecPage[0].m_nKind = kind;
        e.m_vecPage[0].m_nStageNo = stage;
        g_WorldMap.m_vecEvent.push_back(e);
        // The reference points into m_vecEvent, so a later Place may move it; each caller uses it
        // before placing another event.
        return g_WorldMap.m_vecEvent.back().m_vecPage[0];
    }
    void Start()
    {
        scene_.reset(new cWorldMapScene());
        scene_->Enter();
        // Each round puts the phase back to 0 before FadeIn, so the loop ends only when a FadeIn
        // call leaves the scene walking.
        while (scene_->m_nPhase != cWorldMapScene::kPhaseWalk) {
            scene_->m_nPhase = 0;
            scene_->FadeIn();
        }
    }
    void Walk(uint16_t direction, uint16_t buttons = 0)
    {
        Input(direction, buttons);
        // A frame goes to whichever of the two phases is current, so a test can walk onto an
        // entrance and answer its question with the same helper.
        if (scene_->m_nPhase == cWorldMapScene::kPhaseWalk)
            scene_->PhaseWalk();
        else
            scene_->PhaseEnterStage();
        Input(0, 0);
    }
    // The scene keeps the marker's cell in the cursor: column for x, row for y.
    int X() const { return g_Cursor.m_lpCurrent->nColumn; }
    int Y() const { return g_Cursor.m_lpCurrent->nRow; }
    std::unique_ptr<cWorldMapScene> scene_;
};

TEST_F(WorldMapTest, CellIndexClamps)
{
    const int shift = g_WorldMap.m_nShift;
    // Width 10 gives a shift of 4, so a row's cells start at multiples of 16.
    EXPECT_EQ(4, shift);
    // Coordinates are clamped into the map before indexing: x to 0..9 and y to 0..7.
    EXPECT_EQ(0, GetWorldCellIndex(-5, 0));
    EXPECT_EQ(9, GetWorldCellIndex(40, 0));
    EXPECT_EQ(3, GetWorldCellIndex(3, -1));
    // y 99 clamps to 7: (7 << 4) + 3 = 115.
    EXPECT_EQ((7 << shift) + 3, GetWorldCellIndex(3, 99));
    // An in-range cell: (2 << 4) + 5 = 37.
    EXPECT_EQ((2 << shift) + 5, GetWorldCellIndex(5, 2));
}

TEST_F(WorldMapTest, ActivePageIsTheFirstWhoseConditionsHold)
{
    cWorldEvent e;
    e.m_vecPage.assign(3, cWorldEventPage());
    e.m_vecPage[0].m_nAppearAfter = 5;  // stage 5 not cleared
    e.m_vecPage[1].m_nCommonVar = 7;    // variable 7 >= 3
    e.m_vecPage[1].m_nCommonVarValue = 3;
    // Compare code 2 holds when the variable is at least the value, as the CompareValue table
    // shows.
    e.m_vecPage[1].m_nCommonVarCompare = 2;
    // Page 2 has no condition, so it is found while the first two fail.
    EXPECT_EQ(&e.m_vecPage[2], cWorldMapScene::FindActivePage(&e));
    g_Party.m_vGVal[7] = 3;
    EXPECT_EQ(&e.m_vecPage[1], cWorldMapScene::FindActivePage(&e));
    g_Party.m_vClear[5] = 1;
    EXPECT_EQ(&e.m_vecPage[0], cWorldMapScene::FindActivePage(&e));
    // One page left whose condition fails: no page is active, and a null event gives null as well.
    e.m_vecPage.resize(1);
    g_Party.m_vClear[5] = 0;
    EXPECT_EQ(nullptr, cWorldMapScene::FindActivePage(&e));
    EXPECT_EQ(nullptr, cWorldMapScene::FindActivePage(nullptr));
}

TEST_F(WorldMapTest, WalkingPriorityEdgesWallsAndRoads)
{
    Start();
    EXPECT_EQ(2, X());
    EXPECT_EQ(3, Y());
    // With left and up both held the marker moves left only and faces left, so left wins over up.
    Walk(kLeft | kUp);
    EXPECT_EQ(1, X());
    EXPECT_EQ(3, Y());
    EXPECT_EQ(cWorldMapScene::kFaceLeft, scene_->m_nFacing);
    EXPECT_EQ(2, g_Party.m_nSavedCursorX) << "the cell before the move is kept";
    // Two steps left: 1 to 0, then the edge.
    Walk(kLeft);
    Walk(kLeft);
    EXPECT_EQ(0, X()) << "the edge keeps the cell";
    // Up to (0, 2), where the next left push meets the edge.
    Walk(kUp);
    Walk(kLeft);
    EXPECT_EQ(0, X());
    EXPECT_EQ(cWorldMapScene::kFaceLeft, scene_->m_nFacing) << "the facing turns at the edge";

    // (1, 2): a wall on a passable chip; (0, 1): an impassable chip with a
    // road; (0, 0): an impassable chip under an event whose page never shows.
    Place(1, 2, 2);
    *g_WorldMap.Cell(0, 1) = 1;
    // Kind 1 on an impassable chip opens it, acting as a road.
    Place(0, 1, 1);
    *g_WorldMap.Cell(0, 0) = 1;
    cWorldEventPage &hidden = Place(0, 0, 1);
    // Stage 9 is never cleared, so this page never shows and the cell falls back to its chip,
    // which is impassable.
    hidden.m_nAppearAfter = 9;
    // Right from (0, 2) meets the kind 2 event on (1, 2); the move is refused but the facing still
    // turns.
    Walk(kRight);
    EXPECT_EQ(0, X()) << "the wall blocks";
    EXPECT_EQ(cWorldMapScene::kFaceRight, scene_->m_nFacing);
    Walk(kUp);
    EXPECT_EQ(1, Y()) << "the road passes";
    Walk(kUp);
    EXPECT_EQ(1, Y()) << "a page that does not show leaves the chip's rule";
    // The facing is also stored in the party for the next time the scene opens.
    EXPECT_EQ(cWorldMapScene::kFaceUp, g_Party.m_nMarkerDir);
}

TEST_F(WorldMapTest, EntranceNotPassableAsksAtOnceAndStepsBack)
{
    // Saving the current stage gives the entrance a file that loads.
    ASSERT_TRUE(g_Stage.Save("cave.stg2"));
    cWorldEventPage &page = Place(3, 3, 0, 4);
    page.m_strStageName = "Cave";
    page.m_strStagePath = "cave.stg2";
    Start();
    boxes_.calls.clear();  // the pictures this test has none of
    // An entrance not passable without a clear stops the walk at once: the marker moves onto it
    // and the question phase starts without a decide.
    Walk(kRight);
    EXPECT_EQ(cWorldMapScene::kPhaseEnterStage, scene_->m_nPhase);
    EXPECT_EQ(3, g_Party.m_nWorldX);
    // The first frame of the question phase loads the stage and opens the question.
    Walk(0);  // loads, the question opens on "やっぱりやめる"
    EXPECT_EQ(cWorldMapScene::kPhaseEnterStage, scene_->m_nPhase);
    EXPECT_EQ(1, g_Cursor.m_lpCurrent->nRow);
    // Deciding on the default row declines, which puts the marker back on the cell it came from.
    Walk(0, kZ);
    EXPECT_EQ(cWorldMapScene::kPhaseWalk, scene_->m_nPhase);
    EXPECT_EQ(2, X()) << "the marker steps back";
    // A stage that loads shows no message box.
    EXPECT_TRUE(boxes_.calls.empty());
}

TEST_F(WorldMapTest, AStageThatDoesNotLoadIsNotOffered)
{
    // A stage file that is missing gives its box and no question: the scene
    // is back to walking at once, the marker off a closed entrance and still
    // on a passable one.
    for (const int passable : {0, 1}) {
        SCOPED_TRACE(passable);
        // Each round starts from a clean map and marker, because the previous round moved the
        // marker and placed an event.
        g_WorldMap.m_vecEvent.clear();
        g_Party.m_nWorldX = 2;
        cWorldEventPage &page = Place(3, 3, 0, 4);
        page.m_strStageName = "Cave";
        page.m_strStagePath = "data\\nothing.stg2";
        page.m_bPassWithoutClear = passable;
        Start();
        boxes_.calls.clear();  // the pictures this test has none of
        Walk(kRight);
        // A passable entrance needs a decide before the question phase starts.
        if (passable) Walk(0, kZ);
        ASSERT_EQ(cWorldMapScene::kPhaseEnterStage, scene_->m_nPhase);
        Walk(0);
        ASSERT_EQ(boxes_.calls.size(), 1u);
        // The box names the stage path given on the page.
        EXPECT_EQ(boxes_.calls[0].text, "ステージファイル data\\nothing.stg2 が読み込めません！");
        EXPECT_EQ(cWorldMapScene::kPhaseWalk, scene_->m_nPhase);
        // A passable entrance leaves the marker on it; a closed one puts it back on (2, 3).
        EXPECT_EQ(passable ? 3 : 2, X());
        // A passable entrance gives its level back; a closed one keeps it
        // until the next reset, as every way back from the question does.
        EXPECT_EQ(passable ? 1 : 2, g_Cursor.Levels());
    }
}

TEST_F(WorldMapTest, AStageNewerThanTheProgramSaysSo)
{
    // The stage path is under "data", so the folder must exist before the file is written.
    CreateDirectoryA("data", nullptr);
    // An eight-byte file that the loader rejects with the newer-version message checked below.
    ASSERT_TRUE(testsupport::WriteAll("data\\newer.stg2", std::string("\x06\x01\x00\x00\x00\x00\x00\x00", 8)));
    cWorldEventPage &page = Place(3, 3, 0, 4);
    page.m_strStageName = "Cave";
    page.m_strStagePath = "data\\newer.stg2";
    Start();
    Walk(kRight);
    Walk(0);
    bool told = false;
    // Other boxes may come from the pictures that fail to load, so the message is looked for among
    // all of them.
    for (const testsupport::BoxCall &call : boxes_.calls)
        told = told || call.text == "ステージファイル data\\newer.stg2 が読み込めません！\n"
                                    "ソフトより上位のバージョンのファイルは使用できません。";
    EXPECT_TRUE(told);
}

TEST_F(WorldMapTest, PassableEntranceOnDecideStaysAndClearedStageIsNotEntered)
{
    ASSERT_TRUE(g_Stage.Save("cave.stg2"));
    cWorldEventPage &page = Place(3, 3, 0, 4);
    // With m_bPassWithoutClear set, stepping on the entrance is a plain move; the question waits
    // for a decide.
    page.m_bPassWithoutClear = 1;
    page.m_strStagePath = "cave.stg2";
    Start();
    Walk(kRight);
    EXPECT_EQ(cWorldMapScene::kPhaseWalk, scene_->m_nPhase) << "passable: only on decide";
    Walk(0, kZ);
    ASSERT_EQ(cWorldMapScene::kPhaseEnterStage, scene_->m_nPhase);
    Walk(0);
    // The question opens on row 1, so an immediate decide declines.
    Walk(0, kZ);  // "やっぱりやめる"
    EXPECT_EQ(cWorldMapScene::kPhaseWalk, scene_->m_nPhase);
    EXPECT_EQ(3, X()) << "the marker stays";
    // Declining on a passable entrance gives its cursor level back, leaving one level.
    EXPECT_EQ(1, g_Cursor.Levels());

    g_Party.m_vClear[4] = 1;  // cleared, not playable after clear
    // A cleared stage without m_bReplayAfterClear ignores the decide.
    Walk(0, kZ);
    EXPECT_EQ(cWorldMapScene::kPhaseWalk, scene_->m_nPhase);
    page.m_bReplayAfterClear = 1;
    // With replay allowed, the same decide opens the question again.
    Walk(0, kZ);
    EXPECT_EQ(cWorldMapScene::kPhaseEnterStage, scene_->m_nPhase);
}

TEST_F(WorldMapTest, ChallengeNeedsALeaderThenGoesToTheMap)
{
    ASSERT_TRUE(g_Stage.Save("cave.stg2"));
    cWorldEventPage &page = Place(3, 3, 0, 4);
    page.m_strStagePath = "cave.stg2";
    // With no roster member in a game state other than 0 there is no leader to start the stage
    // with.
    for (cFriend &f : g_vecRoster) f.m_nGameState = 0;  // no leader
    Start();
    Walk(kRight);
    Walk(0);
    // Up moves the question's cursor to row 0, the challenge row.
    Walk(kUp);
    Walk(0, kZ);
    EXPECT_EQ(2, scene_->m_bLatch) << "term 31";
    // The refusal plays sound 3.
    EXPECT_TRUE(Sounded(3));
    // The second decide closes the refusal and backs the marker off the entrance.
    Walk(0, kZ);
    EXPECT_EQ(cWorldMapScene::kPhaseWalk, scene_->m_nPhase);
    EXPECT_EQ(2, X());

    // Once a leader is set, the same route leads on to the map scene.
    g_Party.SetLeader(0);
    Walk(kRight);
    Walk(0);
    Walk(kUp);
    Walk(0, kZ);
    EXPECT_EQ(cWorldMapScene::kPhaseFadeOut, scene_->m_nPhase);
    EXPECT_EQ(kSceneMap, g_Game.m_nNextType);
    // The party records the page's stage number (4) as the world event to play.
    EXPECT_EQ(4, g_Party.m_nWorldEvent);
    EXPECT_EQ(&page, g_Party.m_lpWorldEventPage);
    // The stored facing is the one of the last step, rightward onto the entrance.
    EXPECT_EQ(cWorldMapScene::kFaceRight, g_Party.m_nMarkerDir);
}

// Back from a stage through the map stand-in's own way out.
TEST_F(WorldMapTest, ReturnFromAStageByTurningBackOrClearing)
{
    ASSERT_TRUE(g_Stage.Save("cave.stg2"));
    Place(3, 3, 0, 4).m_strStagePath = "cave.stg2";
    struct Case {
        int cleared;
        int x;
    } const cases[] = {{0, 2}, {1, 3}};
    for (const Case &c : cases) {
        // Both values are put back each round, since the previous case cleared stage 4 and left
        // the marker on the entrance.
        g_Party.m_vClear[4] = 0;
        g_Party.m_nWorldX = 2;
        Start();
        Walk(kRight);
        Walk(0);
        Walk(kUp);
        Walk(0, kZ);
        ASSERT_EQ(kSceneMap, g_Game.m_nNextType);
        cMapScene map;
        map.m_nPhase = 1;
        // Leaving with cleared set marks stage 4 cleared; without it the stage stays uncleared.
        LeaveStageForWorldMap(map, c.cleared);
        EXPECT_EQ(kSceneWorldMap, g_Game.m_nNextType);
        EXPECT_EQ(c.cleared, g_Party.m_vClear[4]);
        Start();
        // Turning back puts the marker on the cell before the entrance (2); a clear leaves it on
        // the entrance (3).
        EXPECT_EQ(c.x, X()) << "cleared " << c.cleared;
        // The turn-back flag is consumed when the world map opens again.
        EXPECT_EQ(0, g_Party.m_bTurnBack);
    }
}

TEST_F(WorldMapTest, CancelReturnsToThePreparation)
{
    Start();
    // Down and cancel in one frame: the step is taken and the cancel still leaves.
    Walk(kDown, kX);
    EXPECT_TRUE(Sounded(4));
    EXPECT_EQ(cWorldMapScene::kPhaseFadeOut, scene_->m_nPhase);
    EXPECT_EQ(kSceneReady, g_Game.m_nNextType);
    // The step down moved y from 3 to 4 before the scene left.
    EXPECT_EQ(4, g_Party.m_nWorldY);
    // An extra level, so the check below shows the fade-out resetting the stack.
    g_Cursor.Push(0);
    for (int i = 0; i < 10 && g_Game.m_nCurrentType != kSceneReady; ++i) scene_->FadeOut();
    EXPECT_EQ(kSceneReady, g_Game.m_nCurrentType);
    EXPECT_EQ(1, g_Cursor.Levels()) << "the world map's fade-out resets the cursor stack";
}

// --- shop ------------------------------------------------------------------

class ShopTest : public MenuSceneTest {
protected:
    void SetUp() override
    {
        MenuSceneTest::SetUp();
        // Every skill list is offered in the preparation shop and none is tied to a trade
        // variable.
        for (cSkillList &l : g_vecSkillList) {
            l.m_vSceneFlag.assign(kSkillListSceneCount, 0);
            l.m_vSceneFlag[kMenuPrepShop] = 1;
            l.m_nTradeVar = 0;
        }
        // Prices for list 0: skill 1 costs 20, skill 2 costs 10, skill 3 costs 0; the sell rate of
        // 50 halves them.
        g_vecSkillList[0].m_vSkill[1].m_nPrice = 20;
        g_vecSkillList[0].m_vSkill[2].m_nPrice = 10;
        g_vecSkillList[0].m_vSkill[3].m_nPrice = 0;
        g_System.m_nSkillSellPercent = 50;
        g_System.m_vecShopCmd.resize(3);
        for (cCmd &c : g_System.m_vecShopCmd) c.m_bEnable = 1;
        // Stock holds two lists of 4 and 3 skills, matching the department count the tests wrap
        // over.
        g_Party.m_vStock.assign(2, VECTOR_CLASS<cHasSkill>());
        g_Party.m_vStock[0].resize(4);
        g_Party.m_vStock[1].resize(3);
        g_Party.m_vShopSkill.clear();
        // The shop's cancel closes the window only in the preparation scene, so the tests run as
        // if inside it.
        g_Game.m_nCurrentType = kSceneReady;
    }
    void AddGoods(int list, int skill, int count)
    {
        cHasSkill g;
        g.m_nList = list;
        g.m_nSkill = skill;
        g_Party.AddShopSkill(g, count);
    }
    int Frame(uint16_t direction, uint16_t buttons)
    {
        Input(direction, buttons);
        // Update returns 1 on the frame the window closes and 0 otherwise.
        const int closed = shop_.Update();
        Input(0, 0);
        return closed;
    }
    // Opens the shop and goes into the buy (row 0) or sell (row 1) list.
    void OpenList(int row)
    {
        shop_.Open(g_Party.m_vShopSkill);
        // One empty frame shows the command list before the row is set and decided.
        Frame(0, 0);
        g_Cursor.m_lpCurrent->nRow = row;
        Frame(0, kZ);
    }
    cShopWindow shop_;
};

TEST_F(ShopTest, PlaceholderRowRefuses)
{
    OpenList(0);
    ASSERT_EQ(cShopWindow::kBuyList, shop_.m_nState);
    // An empty department shows one placeholder row marked as unlimited goods.
    ASSERT_EQ(1, shop_.m_vGoods[0].Count());
    EXPECT_EQ(kUnlimitedGoods, shop_.m_vGoods[0][0].m_nNum);
    // Deciding on the placeholder is refused and the list stays open.
    Frame(0, kZ);
    EXPECT_EQ(cShopWindow::kBuyList, shop_.m_nState);
    Frame(0, kX);
    EXPECT_EQ(cShopWindow::kCommands, shop_.m_nState);
    g_Cursor.m_lpCurrent->nRow = 2;
    // Row 2 of the commands closes the window.
    EXPECT_EQ(1, Frame(0, kZ));
    EXPECT_TRUE(g_Party.m_vShopSkill[0].empty()) << "placeholder rows stay the window's own";
}

TEST_F(ShopTest, BuyingStopsAtTheMoneyAndUnlimitedGoodsNeverFall)
{
    AddGoods(0, 1, kUnlimitedGoods);
    g_Party.SetMoney(50);
    OpenList(0);
    Frame(0, kZ);
    ASSERT_EQ(cShopWindow::kBuyCount, shop_.m_nState);
    // Five steps up would pass what 50 can pay, so the count stops at the money's limit.
    for (int i = 0; i < 5; ++i) Frame(kUp, 0);
    EXPECT_EQ(2, shop_.m_nCount) << "50 pays for 2 at 20";
    Frame(0, kZ);
    EXPECT_EQ(cShopWindow::kBuyList, shop_.m_nState);
    // 50 − 2 × 20 = 10.
    EXPECT_EQ(10, g_Party.GetMoney());
    EXPECT_EQ(2, g_Party.GetStockNum(0, 1));
    // Unlimited goods keep their mark after a sale, so their row never runs out.
    EXPECT_EQ(kUnlimitedGoods, shop_.m_vGoods[0][0].m_nNum);

    g_Party.SetMoney(0);
    Frame(0, kZ);
    // The count opens at 0 with no money, shown after one more frame.
    Frame(0, 0);
    EXPECT_EQ(0, shop_.m_nCount) << "no money: 0";
    Frame(0, kZ);
    // Buying a count of 0 is refused, leaving the count window open and the stock unchanged.
    EXPECT_EQ(cShopWindow::kBuyCount, shop_.m_nState) << "refused";
    EXPECT_EQ(2, g_Party.GetStockNum(0, 1));
}

TEST_F(ShopTest, TheLastLimitedPieceRemovesItsRow)
{
    // Three limited goods: skill 1 × 1, skill 2 × 3, skill 3 × 1.
    AddGoods(0, 1, 1);
    AddGoods(0, 2, 3);
    AddGoods(0, 3, 1);
    g_Party.SetMoney(1000);
    OpenList(0);
    ASSERT_EQ(3, shop_.m_vGoods[0].Count());
    // The first decide opens the count and the second buys.
    Frame(0, kZ);  // row 0: the only piece
    Frame(0, kZ);
    EXPECT_EQ(2, shop_.m_vGoods[0].Count());
    EXPECT_EQ(0, g_Cursor.m_lpCurrent->nRow) << "the cursor stays on its row";
    // With skill 1's row gone, skill 2 has moved up to row 0.
    EXPECT_EQ(2, shop_.m_vGoods[0][0].m_nSkill);
    Frame(kDown, 0);
    // Skill 3 costs 0, so the money sets no limit on it.
    Frame(0, kZ);  // the last row's only piece
    Frame(0, kZ);
    EXPECT_EQ(1, shop_.m_vGoods[0].Count());
    EXPECT_EQ(0, g_Cursor.m_lpCurrent->nRow) << "the last row moves up";
    g_Cursor.m_lpCurrent->nRow = 0;
    Frame(0, kZ);
    // Right adds ten to the count, but the count is capped at the three pieces in stock.
    Frame(kRight, 0);  // +10, limited to the 3 pieces
    EXPECT_EQ(3, shop_.m_nCount);
    Frame(0, kZ);
    EXPECT_EQ(1, shop_.m_vGoods[0].Count()) << "an emptied department shows its placeholder";
    EXPECT_EQ(0, shop_.m_vGoods[0][0].m_nSkill);
    // Cancel back to the commands before closing the window with row 2.
    Frame(0, kX);
    g_Cursor.m_lpCurrent->nRow = 2;
    EXPECT_EQ(1, Frame(0, kZ));
    // Bought-out goods do not stay in the party's shop list.
    EXPECT_TRUE(g_Party.m_vShopSkill[0].empty());
}

TEST_F(ShopTest, SellingUsesTheRateAndNeedsAPrice)
{
    g_Party.ChangeStock(0, 1, 4);
    // Stock: four of skill 1 (price 20) and two of skill 3 (price 0).
    g_Party.ChangeStock(0, 3, 2);
    g_Party.SetMoney(0);
    OpenList(1);
    ASSERT_EQ(cShopWindow::kSellList, shop_.m_nState);
    g_Cursor.m_lpCurrent->nRow = 1;  // skill 3: no price
    // Skill 3 has no price, so it cannot be sold and the list stays open.
    Frame(0, kZ);
    EXPECT_EQ(cShopWindow::kSellList, shop_.m_nState);
    g_Cursor.m_lpCurrent->nRow = 0;
    Frame(0, kZ);
    ASSERT_EQ(cShopWindow::kSellCount, shop_.m_nState);
    // Right's +10 is capped at the four in stock.
    Frame(kRight, 0);
    EXPECT_EQ(4, shop_.m_nCount);
    // Down takes one off, leaving 3.
    Frame(kDown, 0);
    Frame(0, kZ);
    EXPECT_EQ(cShopWindow::kSellList, shop_.m_nState);
    // 3 × (20 × 50%) = 30.
    EXPECT_EQ(30, g_Party.GetMoney()) << "3 at half of 20";
    EXPECT_EQ(1, g_Party.GetStockNum(0, 1));
}

TEST_F(ShopTest, CancelLeavesOnlyInThePreparationAndDepartmentsWrap)
{
    g_Game.m_nCurrentType = kSceneMap;
    shop_.Open(g_Party.m_vShopSkill);
    // Outside the preparation scene a cancel on the commands keeps the window open and returns 0.
    EXPECT_EQ(0, Frame(0, kX));
    EXPECT_EQ(cShopWindow::kCommands, shop_.m_nState);
    g_Game.m_nCurrentType = kSceneReady;
    EXPECT_EQ(1, Frame(0, kX));

    OpenList(0);
    EXPECT_EQ(0, shop_.m_nList);
    // C steps to the next department and plays sound 5.
    Frame(0, kC);
    EXPECT_EQ(1, shop_.m_nList);
    EXPECT_TRUE(Sounded(5));
    // With two stock lists, the step after the last department returns to 0.
    Frame(0, kC);
    EXPECT_EQ(0, shop_.m_nList) << "wraps";
}

// --- title -----------------------------------------------------------------

class TitleTest : public MenuSceneTest {
protected:
    void SetUp() override
    {
        MenuSceneTest::SetUp();
        // Four title commands, all shown, and background music numbers 10 to 14 for the copy check
        // in the new game.
        g_System.m_vecTitleCmd.resize(4);
        for (cCmd &c : g_System.m_vecTitleCmd) c.m_bEnable = 1;
        g_System.m_vecBgm.assign(5, 0);
        for (int i = 0; i < 5; ++i) g_System.m_vecBgm[i] = 10 + i;
        g_Game.m_nLastTitleCommand = 0;
    }
    void TearDown() override
    {
        // The last title command is global, so it is cleared before the next test.
        g_Game.m_nLastTitleCommand = 0;
        MenuSceneTest::TearDown();
    }
};

TEST_F(TitleTest, NewGameState)
{
    // Old terms that the new game must blank without changing their count.
    g_Party.m_vTerm.assign(12, "old");
    cTitleScene::NewGame();
    // A new game makes 1000 clear flags with stage 0 already cleared.
    ASSERT_EQ(1000, g_Party.m_vClear.Count());
    EXPECT_EQ(1, g_Party.m_vClear[0]);
    EXPECT_EQ(0, g_Party.m_vClear[1]);
    ASSERT_EQ(12, g_Party.m_vTerm.Count());
    for (const std::string &t : g_Party.m_vTerm) EXPECT_EQ("", t);
    EXPECT_EQ(1, g_Party.m_bDisplay1);
    EXPECT_EQ(1, g_Party.m_bDisplay2);
    EXPECT_EQ(0, g_Party.m_bDisplay3);
    ASSERT_EQ(2, g_Party.m_vStock.Count());
    EXPECT_EQ(4, g_Party.m_vStock[0].Count());
    EXPECT_EQ(3, g_Party.m_vStock[1].Count());
    EXPECT_GE(g_Party.m_vShopSkill.Count(), 2);
    // The party's scene music starts as a copy of the project's list.
    EXPECT_EQ(g_System.m_vecBgm, g_Party.m_vSceneBgm);
    EXPECT_EQ(2, g_Party.m_nWorldX);
    EXPECT_EQ(3, g_Party.m_nWorldY);
}

TEST(TitleSlots, NewestSlotAndItsTop)
{
    VECTOR_CLASS<cSaveFileInfo> infos(99);
    // The fields follow SYSTEMTIME's order, so the fifth is the hour that slot 25 raises below.
    SYSTEMTIME t = {2020, 5, 0, 4, 10, 0, 0, 0};
    for (int slot : {3, 25, 30}) {
        infos[slot].m_bValid = 1;
        infos[slot].m_stTime = t;
    }
    infos[25].m_stTime.wHour = 12;
    int top = 0;
    // Slot 25 has the latest stamp; the top row returned for it is 14.
    EXPECT_EQ(25, FindNewestSlot(infos, top));
    EXPECT_EQ(14, top);
    // With equal stamps the lowest valid slot wins and the top row is 0.
    infos[25].m_stTime.wHour = 10;  // all equal: the lowest slot
    top = 0;
    EXPECT_EQ(3, FindNewestSlot(infos, top));
    EXPECT_EQ(0, top);
    infos[3].m_stTime = SYSTEMTIME{};  // a stamp that does not convert
    infos[25].m_bValid = infos[30].m_bValid = 0;
    // No valid stamp left: slot 0 is returned.
    EXPECT_EQ(0, FindNewestSlot(infos, top));
}

TEST_F(TitleTest, RowsWithContinueHiddenAndTheCursorBackOnTheLastCommand)
{
    g_System.m_vecTitleCmd[1].m_bEnable = 0;
    struct Case {
        int row, command;
    } const cases[] = {{0, 0}, {1, 2}, {2, 3}};
    for (const Case &c : cases) {
        cTitleScene scene;
        scene.Enter();
        scene.m_nPhase = 1;
        g_Cursor.m_lpCurrent->nRow = c.row;
        Input(0, kZ);
        scene.PhaseMenu();
        // The decided command is stored as a command number, not a row number.
        EXPECT_EQ(c.command, g_Game.m_nLastTitleCommand) << "row " << c.row;
        cTitleScene again;
        again.Enter();
        // A new title scene maps that command back to its row: command 3 comes back as row 2.
        EXPECT_EQ(c.row, g_Cursor.m_lpCurrent->nRow) << "the cursor returns to command " << c.command;
    }
    // The last case decided command 3, which leads to the options scene.
    EXPECT_EQ(kSceneOption, g_Game.m_nNextType);
}

TEST_F(TitleTest, TwoSavedSlotsOpenOnTheNewerAndLoadIt)
{
    g_vecSaveFileInfo.assign(kSaveSlotCount, cSaveFileInfo());  // as the start-up makes them
    g_Party.SetMoney(111);
    // Slot 4 holds the older save with 111 money.
    ASSERT_TRUE(SaveGame(4));
    Sleep(1100);  // the stamp counts whole seconds
    g_Party.SetMoney(222);
    ASSERT_TRUE(SaveGame(1));
    g_Party.SetMoney(0);

    cTitleScene scene;
    scene.Enter();
    scene.m_nPhase = 1;
    g_Cursor.m_lpCurrent->nRow = 1;  // "続きから"
    Input(0, kZ);
    // Phase 2 is the load list.
    scene.PhaseMenu();
    ASSERT_EQ(2, scene.m_nPhase);
    Input(0, 0);
    // The load phase's first frame rebuilds the slot information from the saved files.
    scene.PhaseLoad();
    ASSERT_EQ(kSaveSlotCount, g_vecSaveFileInfo.Count());
    EXPECT_EQ(1, g_vecSaveFileInfo[4].m_bValid);
    EXPECT_EQ(1, g_vecSaveFileInfo[1].m_bValid);
    // Slot 1 holds the newer save, so the cursor opens on it.
    EXPECT_EQ(1, g_Cursor.m_lpCurrent->nRow) << "opens on the newer slot";
    Input(0, kZ);
    scene.PhaseLoad();
    // Loading moves to phase 3 and chooses the preparation scene next; the money shows the newer
    // save was read.
    EXPECT_EQ(3, scene.m_nPhase);
    EXPECT_EQ(kSceneReady, g_Game.m_nNextType);
    EXPECT_EQ(222, g_Party.GetMoney());
}

// --- options ---------------------------------------------------------------

class OptionTest : public MenuSceneTest {
protected:
    void SetUp() override
    {
        MenuSceneTest::SetUp();
        g_System.m_vecOptionCmd.resize(3);
        for (cCmd &c : g_System.m_vecOptionCmd) c.m_bEnable = 1;
        // The options are global, so TearDown restores the copy taken here.
        saved_ = g_Option;
        // Music off and sound step 5: the values the checks compare with.
        g_Option.m_bBgm = 0;
        g_Option.m_nSeStep = 5;
    }
    void TearDown() override
    {
        g_Option = saved_;
        MenuSceneTest::TearDown();
    }
    void Step(uint16_t direction, uint16_t buttons)
    {
        Input(direction, buttons);
        scene_.PhaseMain();
        Input(0, 0);
    }
    // Opens the value of a row.
    void OpenRow(int row)
    {
        scene_.Enter();
        // Phase 1 is the main phase that PhaseMain drives.
        scene_.m_nPhase = 1;
        Step(0, 0);
        g_Cursor.m_lpCurrent->nRow = row;
        Step(0, kZ);
        // Step 2 means the row's value is being edited; step 1 is the item list.
        ASSERT_EQ(2, scene_.m_nStep);
    }
    cOption saved_;
    cOptionScene scene_;
};

TEST_F(OptionTest, SoundStepWrapsAndCancelRestores)
{
    OpenRow(1);
    // Set after the row opened; cancel returns to 5, the value at opening, not to this one.
    g_Option.m_nSeStep = 10;
    // Up from 10 wraps to 0.
    Step(kUp, 0);
    EXPECT_EQ(0, g_Option.m_nSeStep);
    // Down from 0 wraps to 10.
    Step(kDown, 0);
    EXPECT_EQ(10, g_Option.m_nSeStep);
    Step(0, kX);
    EXPECT_EQ(1, scene_.m_nStep);
    EXPECT_EQ(5, g_Option.m_nSeStep) << "cancel puts the step back";
}

TEST_F(OptionTest, TheStepSetLandsInTheFileAtTheFadeOut)
{
    OpenRow(1);
    // Two steps down from 5: 4, then 3.
    for (int i = 0; i < 2; ++i) Step(kDown, 0);
    Step(0, kZ);
    EXPECT_EQ(3, g_Option.m_nSeStep);
    // Row 2 leaves the options scene.
    g_Cursor.m_lpCurrent->nRow = 2;  // back
    Step(0, kZ);
    ASSERT_EQ(2, scene_.m_nPhase);
    g_Game.m_nCurrentType = kSceneOption;
    // The loop is capped at ten frames; the file is written during the fade-out.
    for (int i = 0; i < 10 && g_Game.m_nCurrentType != kSceneTitle; ++i) scene_.FadeOut();
    EXPECT_EQ(kSceneTitle, g_Game.m_nCurrentType);
    cOption written;
    // Loading the option file back shows what the fade-out wrote.
    ASSERT_TRUE(written.Load(g_strPathOption));
    EXPECT_EQ(3, written.m_nSeStep);
    EXPECT_EQ(0, written.m_bBgm);
}

// The switch saved in "user_data\\Option.dat" holds from the start: music
// switched off stays off at the next start, and the options scene starts
// the manager again when the player switches it on.
TEST_F(OptionTest, TheSavedMusicSwitchHoldsFromTheStart)
{
    for (int on : {0, 1}) {
        SCOPED_TRACE(on);
        // Releasing the music first, so each round starts it afresh from the loaded switch.
        g_Bgm.Release();
        cOption saved;
        saved.m_bBgm = on;
        ASSERT_TRUE(saved.Save(g_strPathOption));
        // The opposite value in memory, so only the file can set the expected one.
        g_Option.m_bBgm = 1 - on;
        ASSERT_TRUE(g_Option.Load(g_strPathOption));
        // The music starts enabled or not as the loaded switch says.
        StartGameMusic(0, g_Option.m_bBgm);
        EXPECT_EQ(on, g_Bgm.m_bEnable);
        // The options scene's end follows a change of the switch only.
        g_Option.m_bBgm = 1 - on;
        // The manager follows the new switch, here the reverse of the saved one.
        cOptionScene::ApplyBgmOption();
        EXPECT_EQ(1 - on, g_Bgm.m_bEnable);
    }
    // The music is released so no other test finds it started.
    g_Bgm.Release();
}

TEST_F(OptionTest, HiddenSoundItemLeavesTwoRows)
{
    g_System.m_vecOptionCmd[1].m_bEnable = 0;
    // BuildItems rebuilds the rows from the enabled option commands.
    scene_.BuildItems();
    EXPECT_EQ(2, scene_.m_nItemCount);
    // m_nItem maps each row to its command: row 1 holds command 2 once command 1 is hidden.
    EXPECT_EQ(0, scene_.m_nItem[0]);
    EXPECT_EQ(2, scene_.m_nItem[1]);
}

}  // namespace
