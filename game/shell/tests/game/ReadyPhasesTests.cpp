// The preparation scene's command phases driven frame by frame without a
// device, on the small project of the party tests (roster slots 0 "Lead",
// the leader, and 5 "Second"; money 500 in party variable 0):
//  - leader: a free cell plays decide then refuse and stays; a used cell
//    leads and returns to the menu
//  - recruit shop: the window opens on "戻る"; exactly the price leaves 0;
//    64 used records refuse whatever the money; a repeatable recruit stays
//  - release: "放出不可能" refuses; the leader released leaves no leader,
//    its price paid and its slot free
//  - stock view: more than 20 entries scroll; two entries change places
//  - saving: opens on the last slot; saving writes the slot and its line
//  - window settings: steps clamp to the range, cancel puts the old value back
//  - help: parents A, B, A make A (two topics) and B; one-page topics
//    return on decide and on cancel; pages step with sound 13
//  - training: entry 2 moves on from entry 1's ally; a single unit shows
//    term 25; a vanished candidate falls back to roster slot 0; the terrain
//    row 0 and wins 0 texts; a pinned random terrain per start; the skill
//    view returns where it opened; the battle round trip keeps the scene
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Database.h"
#include "data/Land.h"
#include "data/Random.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitDatabase.h"
#include "game/menus/ReadyScene.h"
#include "game/menus/SaveSlots.h"
#include "game/shell/tests/game/MenuSceneFixture.h"

namespace {

using namespace gametest;

// Bit 1<<7 of the button mask; in the stock view it marks the entry under the cursor and opens the
// swap state (sub-state 2).
constexpr uint16_t kButton8 = 128;
// Bit 1<<3 of the button mask; the battle round trip presses it to end the training battle.
constexpr uint16_t kButton4 = 8;

// Each test starts on the preparation menu, because SetUp enters the scene after the base
// fixture's own setup; Open, Frame and CursorToCell then drive one phase at a time with no device.
class ReadyPhaseTest : public ReadySceneTest {
protected:
    void SetUp() override
    {
        ReadySceneTest::SetUp();
        EnterScene();
    }
    void TearDown() override
    {
        // The terrain test pins the random source and fills g_vecLand, and both are globals, so
        // they are reset here or later tests in the process would draw pinned numbers and see its
        // terrain rows.
        SetRandomFn(nullptr);
        g_vecLand.clear();
        ReadySceneTest::TearDown();
    }
    // Opens the command at the menu row and runs its first frame.
    void Open(int row)
    {
        Choose(row);
        // The menu row maps to a phase numbered two higher, e.g. row 9 (training) opens phase 11;
        // the assert stops the test before Frame runs a phase it did not mean to open.
        ASSERT_EQ(row + 2, scene_.m_nPhase);
        // An input-free first frame lets the phase build its windows and cursor before a test
        // reads or moves them.
        Frame(0, 0);
    }
    // One frame of the current phase with this input.
    void Frame(uint16_t direction, uint16_t buttons)
    {
        // Cleared per frame, so Sounds() reports only what this frame played.
        g_sounds.clear();
        Input(direction, buttons);
        (scene_.*cReadyScene::kPhases[scene_.m_nPhase])();
        // Releasing every control after the frame makes the next Frame's buttons a fresh press
        // rather than a held one.
        Input(0, 0);
    }
    // The grid is 8 columns wide: cell 5 is column 5 of row 0, and cell 13 would be column 5 of
    // row 1.
    void CursorToCell(int cell)
    {
        g_Cursor.m_lpCurrent->nColumn = cell % 8;
        g_Cursor.m_lpCurrent->nRow = cell / 8;
    }
    std::vector<int> Sounds() const { return g_sounds; }
};

// --- leader, recruits, release ------------------------------------------------------

TEST_F(ReadyPhaseTest, LeaderFreeCellBeepsAndUsedCellLeads)
{
    // The depth of the cursor stack is recorded so the test can check that leaving the leader
    // phase pops exactly what opening it pushed.
    const int levels = g_Cursor.Levels();
    Open(3);
    // Cell 1 is empty in the test project, so deciding on it must refuse and keep the phase.
    CursorToCell(1);
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{1, 3}), Sounds());
    EXPECT_EQ(cReadyScene::kPhaseLeader, scene_.m_nPhase);
    EXPECT_EQ(0, GetLeaderIndex());
    // Cell 5 holds "Second", a used record, so deciding makes it the leader and closes the phase.
    CursorToCell(5);
    Frame(0, kZ);
    EXPECT_EQ(5, GetLeaderIndex());
    EXPECT_EQ(cReadyScene::kPhaseMenu, scene_.m_nPhase);
    EXPECT_EQ(levels, g_Cursor.Levels());
    EXPECT_EQ(3, g_Cursor.m_lpCurrent->nRow) << "the menu cursor is where it was";
}

// The price is base plus per-level times level, 300 + 200 × 1 = 500, exactly the party's money, so
// a hire leaves 0.
class HireTest : public ReadyPhaseTest {
protected:
    void SetUp() override
    {
        ReadyPhaseTest::SetUp();
        // Variable 0 is the party variable that holds the money, so the price is paid from it.
        g_System.m_nHireVar = 0;
        g_System.m_nHireBase = 300;
        g_System.m_nHirePerLevel = 200;  // level 1: 500, all the money
        // A copy of friend record 1 is put in the pool; a nonzero class is what makes it count as
        // a used record once it is placed in the roster.
        cFriend recruit = g_vecFriend[1];
        recruit.m_nClass = 1;
        recruit.m_nLevel = 1;
        recruit.m_bHireRepeat = 0;
        g_Party.m_vRecruit.assign(1, recruit);
    }
    // From the browsing list to the command window on the first record.
    void OpenCommands()
    {
        // Row 4 opens the recruit shop; deciding on the first record moves from the browsing list
        // (sub-state 1) to its command window (sub-state 2).
        Open(4);
        Frame(0, kZ);
        ASSERT_EQ(2, scene_.m_nSubState);
    }
    void Hire()
    {
        // Row 1 of the command window is the hire command; the window itself opens on row 2, "戻る".
        g_Cursor.m_lpCurrent->nRow = 1;
        Frame(0, kZ);
    }
};

TEST_F(HireTest, OpensOnBackAndExactlyThePriceLeavesNothing)
{
    OpenCommands();
    EXPECT_EQ(2, g_Cursor.m_lpCurrent->nRow) << "the window opens on \"戻る\"";
    Hire();
    EXPECT_EQ((std::vector<int>{kSeHire}), Sounds());
    EXPECT_EQ(0, g_Party.GetMoney());
    // Three used records: Lead, the recruit placed in the first free slot 1, and Second in slot 5.
    EXPECT_EQ(3, CountValidCharas(g_vecRoster));
    EXPECT_EQ("ally1", g_vecRoster[1].m_strName);
    EXPECT_TRUE(g_Party.m_vRecruit.empty());
    EXPECT_EQ(1, scene_.m_nSubState);
    // With the pool empty the list cursor has no record under it, so deciding only plays the
    // refusal.
    Frame(0, kZ);  // the cursor now stands past the end of the empty pool
    EXPECT_EQ((std::vector<int>{3}), Sounds());
}

TEST_F(HireTest, FullRosterRefusesWhateverTheMoneyAndRepeatableRecruitsStay)
{
    // Ample money shows the refusal below comes from the full roster, not from the price.
    g_Party.SetMoney(999999);
    // A nonzero class in all 64 slots marks every one of them used.
    for (cFriend &m : g_vecRoster) m.m_nClass = 1;
    OpenCommands();
    Hire();
    EXPECT_EQ((std::vector<int>{3}), Sounds());
    EXPECT_EQ(999999, g_Party.GetMoney());
    EXPECT_EQ(2, scene_.m_nSubState);

    // Freeing slot 63 alone is enough for the next hire to go ahead.
    g_vecRoster[63].m_nClass = 0;
    g_Party.m_vRecruit[0].m_bHireRepeat = 1;
    Hire();
    EXPECT_EQ((std::vector<int>{kSeHire}), Sounds());
    // 999999 − 500: a repeatable recruit costs the same price each time.
    EXPECT_EQ(999499, g_Party.GetMoney());
    ASSERT_EQ(1, g_Party.m_vRecruit.Count()) << "\"何回でも雇える\" stays in the pool";
    EXPECT_EQ(1, g_Party.m_vRecruit[0].m_nIndex);
}

TEST_F(ReadyPhaseTest, ReleaseRefusesTheUnreleasableAndFreesTheLeadersSlot)
{
    // Price 50 + 5 × level; the leader's release raises 500 to 555, which is a level of 1.
    g_System.m_nReleaseVar = 0;
    g_System.m_nReleaseBase = 50;
    g_System.m_nReleasePerLevel = 5;
    // Slot 5 is marked "放出不可能", so its release must refuse and leave the record in place.
    g_vecRoster[5].m_bCannotRelease = 1;
    Open(6);
    CursorToCell(5);
    Frame(0, kZ);
    ASSERT_EQ(2, scene_.m_nSubState);
    EXPECT_EQ(1, g_Cursor.m_lpCurrent->nRow) << "opens on \"戻る\"";
    // Row 0 of the question is the release command; the window opened on row 1, "戻る".
    g_Cursor.m_lpCurrent->nRow = 0;
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{3}), Sounds());
    EXPECT_EQ(2, scene_.m_nSubState);
    EXPECT_TRUE(UnitUsed(g_vecRoster[5]));
    // Cancel leaves the question and returns to the roster grid (sub-state 1).
    Frame(0, kX);
    EXPECT_EQ(1, scene_.m_nSubState);

    // Cell 0 is the leader; releasing it frees the slot and clears the leader index to -1.
    CursorToCell(0);
    Frame(0, kZ);
    g_Cursor.m_lpCurrent->nRow = 0;
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{kSeRelease}), Sounds());
    EXPECT_EQ(555, g_Party.GetMoney());
    EXPECT_FALSE(UnitUsed(g_vecRoster[0]));
    EXPECT_EQ(-1, GetLeaderIndex());
    EXPECT_EQ(1, scene_.m_nSubState);
}

// --- stock view and saving ------------------------------------------------------------

TEST_F(ReadyPhaseTest, StockScrollsPastTwentyAndSwapsTwoEntries)
{
    // Entries are numbered 1 to 25 in m_nNum so a swap can be checked by position; their skills
    // cycle through 1, 2 and 3.
    g_Party.m_vStock[0].clear();
    for (int i = 0; i < 25; ++i) {
        cHasSkill e;
        e.m_nList = 0;
        e.m_nSkill = 1 + i % 3;
        e.m_nNum = i + 1;
        g_Party.m_vStock[0].push_back(e);
    }
    Open(1);
    EXPECT_EQ(0, scene_.m_nSkillList);
    EXPECT_EQ(20, scene_.m_nShownRows);
    // Twenty-two steps down from row 0 reach row 22; with 20 rows shown the list scrolls to top 22
    // − 20 + 1 = 3, which keeps row 22 on the last visible line.
    for (int i = 0; i < 22; ++i) Frame(kDown, 0);
    EXPECT_EQ(22, g_Cursor.m_lpCurrent->nRow);
    EXPECT_EQ(3, scene_.m_nScrollTop);
    Frame(0, kButton8);
    ASSERT_EQ(2, scene_.m_nSubState);
    // Two steps up pick row 20 as the partner; cancel then leaves entry 21 where it was.
    Frame(kUp, 0);
    Frame(kUp, 0);
    Frame(0, kX);
    EXPECT_EQ((std::vector<int>{2}), Sounds());
    EXPECT_EQ(21, g_Party.m_vStock[0][20].m_nNum) << "cancel swaps nothing";
    EXPECT_EQ(1, scene_.m_nSubState);
    // After a cancel the cursor goes back to the marked entry, not to the partner row.
    EXPECT_EQ(22, g_Cursor.m_lpCurrent->nRow) << "back on the first entry";
    // Deciding on row 22 marks it again, and deciding on row 20 exchanges the two: nums 21 and 23
    // change places.
    Frame(0, kZ);
    Frame(kUp, 0);
    Frame(kUp, 0);
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{1}), Sounds());
    EXPECT_EQ(23, g_Party.m_vStock[0][20].m_nNum);
    EXPECT_EQ(21, g_Party.m_vStock[0][22].m_nNum);
    EXPECT_EQ(1, scene_.m_nSubState);
}

TEST_F(ReadyPhaseTest, SaveOpensOnTheLastSlotAndRefreshesItsLine)
{
    g_vecSaveFileInfo.resize(kSaveSlotCount);  // as the program's start-up sizes it
    // The list opens with its cursor on the last slot used, and scrolls so that slot stands at the
    // top.
    g_Party.m_nLastSaveSlot = 4;
    Open(7);
    EXPECT_EQ(4, g_Cursor.m_lpCurrent->nRow);
    EXPECT_EQ(4, scene_.m_nScrollTop);
    EXPECT_EQ(20, scene_.m_nShownRows);
    // Slot 5 is written to the file numbered 06, which the checks below look for.
    Frame(kDown, 0);
    Frame(0, kZ);
    ASSERT_EQ(2, scene_.m_nSubState);
    EXPECT_EQ(1, g_Cursor.m_lpCurrent->nRow) << "the question opens on \"やっぱりやめる\"";
    // Deciding on "やっぱりやめる" returns to the list without writing, so the file must still be absent.
    Frame(0, kZ);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("user_data\\SaveData06.dat"));
    // Deciding on slot 5 again reopens the question; row 0 then confirms the save.
    Frame(0, kZ);
    g_Cursor.m_lpCurrent->nRow = 0;
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{kSeSave}), Sounds());
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("user_data\\SaveData06.dat"));
    EXPECT_EQ(5, g_Party.m_nLastSaveSlot);
    // The slot's info line is refreshed straight after the write, not when the list is rebuilt.
    EXPECT_TRUE(g_vecSaveFileInfo[5].m_bValid) << "the line shows the new save at once";
    EXPECT_EQ(1, scene_.m_nSubState);
    EXPECT_EQ(5, g_Cursor.m_lpCurrent->nRow);
}

// --- window settings and help --------------------------------------------------------

TEST_F(ReadyPhaseTest, ConfigStepsClampAndCancelRestores)
{
    // The edit starts from 5, so cancel at the end must put back 5, not the edited 11.
    g_Party.m_nWindowColor = 5;
    Open(10);
    // Deciding on a setting row opens its value edit (sub-state 3); left, right and up step the
    // value.
    g_Cursor.m_lpCurrent->nRow = 1;  // "ウィンドウの色"
    Frame(0, kZ);
    ASSERT_EQ(3, scene_.m_nSubState);
    Frame(kLeft, 0);
    EXPECT_EQ(0, g_Party.m_nWindowColor);
    Frame(kRight, 0);
    Frame(kUp, 0);
    EXPECT_EQ(11, g_Party.m_nWindowColor);
    Frame(0, kX);
    EXPECT_EQ(5, g_Party.m_nWindowColor);
    EXPECT_EQ(1, scene_.m_nSubState);

    // Decide opens the edit, two steps right reach the upper bound 10, and decide keeps the
    // result.
    g_Cursor.m_lpCurrent->nRow = 0;  // "難易度": 0 .. 10
    Frame(0, kZ);
    Frame(kRight, 0);
    Frame(kRight, 0);
    Frame(0, kZ);
    EXPECT_EQ(10, g_Party.GetGrowthGVal());
    g_Cursor.m_lpCurrent->nRow = 2;  // brightness -255 .. 255
    Frame(0, kZ);
    // Thirty steps left are more than enough to hit the lower clamp of −255.
    for (int i = 0; i < 30; ++i) Frame(kLeft, 0);
    Frame(0, kZ);
    EXPECT_EQ(-255, g_Party.m_nWindowBright);
    g_Cursor.m_lpCurrent->nRow = 4;  // "戻る"
    Frame(0, kZ);
    EXPECT_EQ(cReadyScene::kPhaseMenu, scene_.m_nPhase);
}

// Builds a help record whose page texts are "title page i", so each page is distinct.
cEdHelp HelpRecord(const char *parent, const char *title, int pages)
{
    cEdHelp h;
    h.m_strParent = parent;
    h.m_strTitle = title;
    h.m_vText.resize(pages);
    for (int i = 0; i < pages; ++i) h.m_vText[i].m_strText = std::string(title) + " page " + std::to_string(i);
    return h;
}

TEST_F(ReadyPhaseTest, HelpGroupsByParentAndPagesReturn)
{
    g_Database.m_vHelp.clear();
    g_Database.m_vHelp.push_back(HelpRecord("A", "a1", 2));
    g_Database.m_vHelp.push_back(HelpRecord("B", "b1", 1));
    g_Database.m_vHelp.push_back(HelpRecord("A", "a2", 1));
    // Topics are grouped by parent in order of first appearance: A gets a1 and a2 even though b1
    // lies between them, and B comes second.
    const std::vector<HelpCategory> groups = GroupHelpTopics(g_Database.m_vHelp);
    ASSERT_EQ(2u, groups.size());
    EXPECT_EQ("A", groups[0].strName);
    ASSERT_EQ(2u, groups[0].vTopics.size());
    EXPECT_EQ("a2", groups[0].vTopics[1].strHeading);
    EXPECT_EQ("B", groups[1].strName);

    // Row 11 opens help; deciding on category A opens its list of two topics (sub-state 2).
    Open(11);
    Frame(0, kZ);
    ASSERT_EQ(2, scene_.m_nSubState);
    ASSERT_EQ(2, scene_.m_vTopicCmd.Count());
    // A one-page topic: decide shows it (sub-state 3), and a second decide returns to the topic
    // list with sound 1.
    Frame(kDown, 0);  // "a2": one page
    Frame(0, kZ);
    ASSERT_EQ(3, scene_.m_nSubState);
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{1}), Sounds());
    EXPECT_EQ(2, scene_.m_nSubState);
    // Opened again, the same topic returns on cancel too, this time with sound 2.
    Frame(0, kZ);
    Frame(0, kX);
    EXPECT_EQ((std::vector<int>{2}), Sounds());
    EXPECT_EQ(2, scene_.m_nSubState);

    // On a two-page topic decide steps to page 1 and cancel steps back to page 0, each with the
    // page sound.
    Frame(kUp, 0);  // "a1": two pages
    Frame(0, kZ);
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{kSeMessage}), Sounds());
    EXPECT_EQ(1, scene_.m_nHelpPage);
    Frame(0, kX);
    EXPECT_EQ((std::vector<int>{kSeMessage}), Sounds());
    EXPECT_EQ(0, scene_.m_nHelpPage);
    // Cancel on page 0 goes back to the topic list, the next one to the categories (sub-state 1),
    // and a third to the menu.
    Frame(0, kX);
    Frame(0, kX);
    EXPECT_EQ(1, scene_.m_nSubState);
    Frame(0, kX);
    EXPECT_EQ(cReadyScene::kPhaseMenu, scene_.m_nPhase);
}

// --- training ---------------------------------------------------------------------------

class TrainingTest : public ReadyPhaseTest {
protected:
    // Every enemy is named and marked unable to fight, so the candidate list is empty unless a
    // test opens one up.
    void SetUp() override
    {
        ReadyPhaseTest::SetUp();
        for (int i = 0; i < g_vecEnemy.Count(); ++i) {
            g_vecEnemy[i].m_strName = "enemy" + std::to_string(i);
            g_vecEnemy[i].m_nFightRule = 2;  // "闘えない"
        }
        // Six enabled commands, with rows 3 and 4 named so the terrain and wins texts can be
        // checked.
        g_System.m_vecTrainingCmd.resize(6);
        for (cCmd &c : g_System.m_vecTrainingCmd) c.m_bEnable = 1;
        g_System.m_vecTrainingCmd[3].m_strName = "地形";
        g_System.m_vecTrainingCmd[4].m_strName = "必要勝利数";
        g_System.m_vecTerm.resize(30);
        g_System.m_vecTerm[24] = "ランダム";
        g_System.m_vecTerm[25] = "同キャラ対戦はできません！";
    }
    cTraining &T() { return g_Party.m_Training; }
    // Kind 0 points an entry at a roster slot and kind 1 at an index into the scene's candidate
    // list.
    void SetEntries(int kind1, int no1, int kind2, int no2)
    {
        T().m_nKind[0] = kind1;
        T().m_nNo[0] = no1;
        T().m_nKind[1] = kind2;
        T().m_nNo[1] = no2;
    }
    void Start()
    {
        g_Cursor.m_lpCurrent->nRow = 0;
        Frame(0, kZ);
    }
};

TEST_F(TrainingTest, EntryTwoMovesOnFromTheSameAlly)
{
    // Both entries name slot 0; opening moves entry 2 on to the next used slot, 5.
    SetEntries(0, 0, 0, 0);
    Open(9);
    EXPECT_EQ(5, T().m_nNo[1]);
    EXPECT_EQ(&g_vecRoster[5], scene_.m_lpEntryUnit[1]);
    EXPECT_EQ(&g_vecRoster[0], scene_.m_lpEntryUnit[0]);
}

TEST_F(TrainingTest, OneUnitAndNoCandidatesShowsTerm25)
{
    // With slot 5 freed and no candidates, entry 2 has nowhere to go and stays on 0, so a start
    // refuses with term 25 in sub-state 11; decide closes the message.
    g_vecRoster[5].m_nClass = 0;
    SetEntries(0, 0, 0, 0);
    Open(9);
    EXPECT_EQ(0, T().m_nNo[1]);
    Start();
    EXPECT_EQ((std::vector<int>{3}), Sounds());
    EXPECT_EQ(11, scene_.m_nSubState);
    EXPECT_EQ("同キャラ対戦はできません！", scene_.m_strMessage);
    Frame(0, kZ);
    EXPECT_EQ(1, scene_.m_nSubState);
}

TEST_F(TrainingTest, VanishedCandidateFallsBackToRosterSlotZero)
{
    // Only enemy 1 can fight, so candidate 3 does not exist and entry 2 falls back to kind 0, slot
    // 0.
    g_vecEnemy[1].m_nFightRule = 1;  // "最初から闘える": one candidate
    SetEntries(0, 5, 1, 3);
    Open(9);
    EXPECT_EQ(1, scene_.m_vCandidates.Count());
    EXPECT_EQ(0, T().m_nKind[1]);
    EXPECT_EQ(0, T().m_nNo[1]);
    EXPECT_EQ(&g_vecRoster[0], scene_.m_lpEntryUnit[1]);
}

int g_draws[4];
int g_drawAt = 0;
// The four pinned draws repeat every four calls: 5 % 4 reads g_draws[1] again.
int PinnedDraw() { return g_draws[g_drawAt++ % 4]; }

TEST_F(TrainingTest, RandomTerrainDrawnForEachStartAndMenuTexts)
{
    // Row 1 is not allowed for training, so the terrain list holds only rows 0 and 2.
    g_vecLand.assign(3, cLand());
    g_vecLand[0].m_strName = "plain";
    g_vecLand[0].m_bTraining = 1;
    g_vecLand[1].m_bTraining = 0;
    g_vecLand[2].m_strName = "wood";
    g_vecLand[2].m_bTraining = 1;
    g_vecEnemy[2].m_nFightRule = 1;
    SetEntries(0, 0, 1, 0);
    T().m_nLand = 7;  // not a row: becomes random
    T().m_nWins = 0;
    Open(9);
    // Index 0 of the list is −1 (random); the out-of-range 7 becomes 0, so the terrain shows term
    // 24, and wins 0 shows "-".
    EXPECT_EQ((VECTOR_CLASS<int>{-1, 0, 2}), scene_.m_vTrainingLand);
    EXPECT_EQ(0, T().m_nLand);
    VECTOR_CLASS<cCmd> texts = scene_.TrainingMenuTexts();
    EXPECT_EQ("地形 ランダム", texts[3].m_strName);
    EXPECT_EQ("必要勝利数 -", texts[4].m_strName);

    // First start: side 1 gives left charges, terrain draw 0 gives row 0; second start: side 0,
    // terrain draw 1 gives row 2.
    const int draws[4] = {1, 0, 0, 1};  // side, terrain; side, terrain
    std::copy(draws, draws + 4, g_draws);
    g_drawAt = 0;
    SetRandomFn(&PinnedDraw);
    Start();
    EXPECT_EQ(9, scene_.m_nSubState);
    EXPECT_EQ(kSceneBattle, g_Game.m_nNextType);
    EXPECT_EQ(0, g_BattleRequest.m_nLand);
    EXPECT_EQ(1, g_BattleRequest.m_bLeftCharges);
    EXPECT_EQ(&g_vecRoster[0], g_BattleRequest.m_lpLeftFriend);
    EXPECT_EQ(&scene_.m_vCandidates[0], g_BattleRequest.m_lpRightEnemy);
    EXPECT_EQ(&scene_.m_vTrainingLand, g_BattleRequest.m_lpLandList);
    // Setting the sub-state back to 1 starts again without running the battle.
    scene_.m_nSubState = 1;
    Start();
    EXPECT_EQ(2, g_BattleRequest.m_nLand) << "a new row for each start";

    scene_.m_nSubState = 1;
    // Three steps up from index 0 clamp at index 2, the list's last entry, which is row 2, "wood".
    g_Cursor.m_lpCurrent->nRow = 3;
    Frame(0, kZ);
    Frame(kUp, 0);
    Frame(kUp, 0);
    Frame(kUp, 0);
    Frame(0, kZ);
    EXPECT_EQ(2, T().m_nLand) << "clamped to the last row";
    EXPECT_EQ("地形 wood", scene_.TrainingMenuTexts()[3].m_strName);
    // Deciding on row 4 opens the wins edit; one step up and then cancel restores 0.
    g_Cursor.m_lpCurrent->nRow = 4;
    Frame(0, kZ);
    Frame(kUp, 0);
    Frame(0, kX);
    EXPECT_EQ(0, T().m_nWins) << "cancel puts the wins back";
    T().m_nWins = 3;
    EXPECT_EQ("必要勝利数 3", scene_.TrainingMenuTexts()[4].m_strName);
}

TEST_F(TrainingTest, SkillViewReturnsWhereItOpened)
{
    g_System.m_nBattleMode = kBattleModeAuto;
    SetEntries(0, 0, 0, 5);
    Open(9);
    // The depth recorded here is checked at the end, after the entry and unit menus have pushed
    // and popped their levels.
    const int levels = g_Cursor.Levels();
    // Row 1 opens entry 1's menu (sub-state 3); its row 2 opens the skill view (sub-state 7) on
    // entry 1's unit, slot 0.
    g_Cursor.m_lpCurrent->nRow = 1;  // "エントリー１"
    Frame(0, kZ);
    ASSERT_EQ(3, scene_.m_nSubState);
    g_Cursor.m_lpCurrent->nRow = 2;  // "スキル"
    Frame(0, kZ);
    ASSERT_EQ(7, scene_.m_nSubState);
    EXPECT_EQ(&g_vecRoster[0], scene_.m_lpViewed);
    Frame(0, kX);
    EXPECT_EQ(3, scene_.m_nSubState) << "opened from the entry menu";

    // Row 0 opens the roster grid (sub-state 4); cell 5 opens that unit's menu (sub-state 6), so
    // the skill view's cancel must return there instead.
    g_Cursor.m_lpCurrent->nRow = 0;  // "味方"
    Frame(0, kZ);
    ASSERT_EQ(4, scene_.m_nSubState);
    CursorToCell(5);
    Frame(0, kZ);
    ASSERT_EQ(6, scene_.m_nSubState);
    g_Cursor.m_lpCurrent->nRow = 1;  // "スキル"
    Frame(0, kZ);
    ASSERT_EQ(7, scene_.m_nSubState);
    Frame(0, kX);
    EXPECT_EQ(6, scene_.m_nSubState) << "opened from the unit menu";

    // Row 0 of the unit menu assigns slot 5 to entry 1 and closes straight back to the training
    // menu.
    g_Cursor.m_lpCurrent->nRow = 0;  // "エントリー": entry 1 becomes slot 5
    Frame(0, kZ);
    EXPECT_EQ(1, scene_.m_nSubState);
    EXPECT_EQ(5, T().m_nNo[0]);
    EXPECT_EQ(&g_vecRoster[5], scene_.m_lpEntryUnit[0]);
    EXPECT_EQ(levels, g_Cursor.Levels()) << "back on the training menu's own cursor level";
}

TEST_F(TrainingTest, BattleRoundTripKeepsTheSceneAndItsCursor)
{
    // The scene is handed to g_Game so the change of scene can keep it; DeleteAllScenes at the end
    // frees it.
    cReadyScene *scene = new cReadyScene();
    g_Game.m_lpScene[kSceneReady] = scene;
    g_Game.m_nCurrentType = kSceneReady;
    scene->Enter();
    // Setting the phase and pushing a cursor level by hand skips the menu, so the lambda can call
    // PhaseTraining directly.
    scene->m_nPhase = cReadyScene::kPhaseTraining;
    g_Cursor.Push(0);
    SetEntries(0, 0, 0, 5);
    auto frame = [&](uint16_t buttons) {
        Input(0, buttons);
        scene->PhaseTraining();
        Input(0, 0);
    };
    frame(0);
    g_Cursor.m_lpCurrent->nRow = 0;
    frame(kZ);
    ASSERT_EQ(9, scene->m_nSubState);
    // The cursor is saved before the battle so the checks at the end can show the scene restored
    // it.
    const CURSOR_MEMORY before = *g_Cursor.m_lpCurrent;
    // Sub-state 9 runs for a number of frames before it hands over to the battle as sub-state 10;
    // 20 frames bound the wait.
    for (int i = 0; i < 20 && scene->m_nSubState == 9; ++i) frame(0);
    ASSERT_EQ(10, scene->m_nSubState);
    EXPECT_EQ(1, g_Game.m_bKeepScenes);
    EXPECT_EQ(kSceneBattle, g_Game.m_nCurrentType);
    EXPECT_EQ(kSceneReady, g_Game.m_nPrevType);

    // The battle runs while the preparation scene is kept.
    g_Game.ChangeScene(kSceneBattle);
    EXPECT_EQ(scene, g_Game.Scene(kSceneReady));
    ASSERT_NE(nullptr, g_Game.Scene(kSceneBattle));
    EXPECT_EQ(&g_vecRoster[0], g_BattleRequest.m_lpLeftFriend);
    EXPECT_EQ(&g_vecRoster[5], g_BattleRequest.m_lpRightFriend);
    // Clearing the cursor stands for whatever the battle does to it; the later checks show the
    // ready scene puts back its own values.
    g_Cursor.m_lpCurrent->Clear();  // whatever the battle does to the cursor

    // The battle takes both units; the fourth button ends the training: back
    // to type 1, keep flag down, the units untouched.
    cBattleScene *battle = static_cast<cBattleScene *>(g_Game.Scene(kSceneBattle));
    Input(0, 0);
    battle->Frame();
    EXPECT_EQ(g_vecRoster[0].m_strName, battle->m_Left.m_strName);
    EXPECT_EQ(g_vecRoster[5].m_strName, battle->m_Right.m_strName);
    // The HP is recorded to show that a training battle leaves the roster unit as it was.
    const int hp = g_vecRoster[0].m_Param[kParamHP].m_nCurrent;
    for (int i = 0; i < 10 && battle->m_nPhase != cBattleScene::kPhaseFadeOut; ++i) {
        // A press on odd frames only, so every press is a new one; the loop stops once the battle
        // starts fading out.
        Input(0, i % 2 ? kButton4 : 0);  // a new press every other frame
        battle->Frame();
    }
    EXPECT_EQ(cBattleScene::kPhaseFadeOut, battle->m_nPhase);
    EXPECT_EQ(1, battle->m_bTrainingEnd);
    Input(0, 0);
    // Up to 300 frames for the fade to finish and switch the current type back.
    for (int i = 0; i < 300 && g_Game.m_nCurrentType == kSceneBattle; ++i) battle->Frame();
    EXPECT_EQ(hp, g_vecRoster[0].m_Param[kParamHP].m_nCurrent);
    Input(0, 0);
    EXPECT_EQ(kSceneReady, g_Game.m_nCurrentType);
    EXPECT_EQ(0, g_Game.m_bKeepScenes);
    // Returning deletes the battle scene but keeps the same ready scene object.
    g_Game.ChangeScene(kSceneReady);
    EXPECT_EQ(scene, g_Game.Scene(kSceneReady)) << "the same scene object";
    EXPECT_EQ(nullptr, g_Game.Scene(kSceneBattle));
    // Sub-state 10 runs until the scene is back on its training menu (sub-state 1).
    for (int i = 0; i < 20 && scene->m_nSubState == 10; ++i) frame(0);
    EXPECT_EQ(1, scene->m_nSubState);
    EXPECT_EQ(cReadyScene::kPhaseTraining, scene->m_nPhase);
    EXPECT_EQ(before.nRow, g_Cursor.m_lpCurrent->nRow);
    EXPECT_EQ(before.nX, g_Cursor.m_lpCurrent->nX);
    EXPECT_EQ(before.nY, g_Cursor.m_lpCurrent->nY);
    // The scenes and the current type are global, so they are cleared here for the tests that
    // follow.
    g_Game.DeleteAllScenes();
    g_Game.m_nCurrentType = 0;
}

}  // namespace
