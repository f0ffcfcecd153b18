// The game program's map turns driven by keys from outside: the
// stage-start menu, an ally's move and wait, the turn menu's turn end and
// the system menu; the unit menus' skill and stock; the computer side's
// turn.
#include <gtest/gtest.h>

#include "data/DataFile.h"
#include "data/Database.h"
#include "data/ProjectPaths.h"
#include "data/System.h"
#include "data/VectorSerial.h"
#include "data/WorldMap.h"
#include "game/battle/Party.h"
#include "game/menus/SaveSlots.h"
#include "game/shell/tests/game/GameProgramFixture.h"

namespace {

using namespace gameprogram;

// A stage played in the real window: the stage-start menu places the leader
// on the start group's centre and starts the stage; the leader moves one
// cell and waits (its chip turns dark); the turn menu ends the turn (the
// chip is bright again in the next turn); button 8 shows the system menu,
// whose "ゲーム終了" leads to the title. Screenshots MapTurn_1 .. MapTurn_8.
TEST_F(GameProgram, StageStartAllyTurnAndSystemMenu)
{
    int startX = 0, startY = 0;
    ASSERT_TRUE(LoadWorldMapStart(&startX, &startY));
    ASSERT_TRUE(SaveManualTurns());
    cStage stage = FlatStage();
    stage.m_vecGroupPos[0].m_vecPos.push_back(POINT{3, 8});
    cPutEnemy enemy;
    enemy.m_nEnemy = 1;
    enemy.m_nX = 16;
    enemy.m_nY = 7;
    stage.m_vecEnemy.push_back(enemy);
    ASSERT_TRUE(SaveStageBesideTheStart(stage, "Turn"));
    ASSERT_TRUE(SaveLeadAt(startX, startY));

    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(ContinueIntoStage(game, wnd));
    SaveScreen("MapTurn_1_StageMenu");
    // The menus' pointer: at the stage-start menu's first row (32, 192).
    const MenuPointer menu(wnd);
    ASSERT_TRUE(PlaceLeaderAndStart(wnd, menu, "MapTurn_2_Placed", "MapTurn_2_StartQuestion"));
    WaitFrames(wnd, 30);
    SaveScreen("MapTurn_3_Started");

    // Move it one cell right and wait.
    PressKey(wnd, 'Z');
    PressKey(wnd, VK_RIGHT);
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(208, 224)) << "no command menu";
    SaveScreen("MapTurn_4_Commands");
    PressKey(wnd, 'Z');  // "待機", the first command without an enemy near
    WaitFrames(wnd, 30);
    // The turn menu on the empty cell right of it: "ターン終了", "終了する".
    // The view follows the cursor: the leader on (4, 7) is at screen cell
    // (8, 7), dark until its side's turn ends.
    PressKey(wnd, VK_RIGHT);
    WaitFrames(wnd, 18);
    SaveScreen("MapTurn_5_Acted");
    const int acted = CellBrightness(wnd, 8, 7);
    ASSERT_TRUE(OpenTurnEndQuestion(wnd, menu));
    PressKey(wnd, 'Z');
    // The computer side acts first (its unit shows its range and waits its
    // steps of 120 ms); then the leader is bright again.
    int again = 0;
    WaitShown(
        &game,
        [&] {
            again = CellBrightness(wnd, 8, 7);
            return again * 10 > acted * 11;
        },
        "the leader bright again (the next turn)",
        [&] { return "brightness " + std::to_string(again) + " against " + std::to_string(acted) + " when acted"; });
    WaitFrames(wnd, 18);
    SaveScreen("MapTurn_6_NextTurn");
    EXPECT_GT(again * 10, acted * 11) << "the turn did not end";

    PressKey(wnd, 'F');  // button 8: the system menu
    EXPECT_TRUE(menu.At(264, 192)) << "no system menu";
    WaitFrames(wnd, 18);
    SaveScreen("MapTurn_7_SystemMenu");
    // Outside a test play: "このステージをリトライ" and "ゲーム終了" only;
    // "ゲーム終了" asks on its cancel line, then leads to the title.
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 264, 208));
    PressKey(wnd, 'Z');
    EXPECT_TRUE(menu.At(264, 240)) << "no quit question on its cancel line";
    ASSERT_TRUE(menu.PressUntil(VK_UP, 264, 224));
    PressKey(wnd, 'Z');
    EXPECT_TRUE(WaitPixel(game, wnd, 320, 240, kTitleCentre)) << "not back at the title";
    SaveScreen("MapTurn_8_Title");

    ASSERT_TRUE(EndsWithExitZero(game, wnd, kEscKey));
}

// The map's unit menus in the real window: a leader made from ally record 1
// (given HP 20 and 魔力 10 here) and holding the default project's "ヒール"
// falls to HP 5 at each ally turn's start (a stage event); it heals itself
// from "スキル" (its chip turns dark: the action ended, which a refused
// target would not do), the turn ends, and in the next turn it heals itself
// from the party's stock through "ストック". Screenshots MapSkill_1 .. 6.
TEST_F(GameProgram, MapSkillAndStockHealTheLeader)
{
    g_nDataVersion = 261;
    // The project's tables for the saved slot, put back afterwards.
    KeepTables kept;
    ASSERT_TRUE(LoadVectorFile(g_vecSkillList, g_strPathSkill));
    ASSERT_TRUE(LoadVectorFile(g_vecClass, g_strPathClass));
    ASSERT_TRUE(LoadVectorFile(g_vecFriend, g_strPathFriend));
    // Ally record 1 (who knows the skill) with HP 20 and 魔力 10 of its own,
    // whatever the shipped record holds: the heal's figures below follow.
    ASSERT_GT(g_vecFriend.size(), 1u);
    g_vecFriend[1].m_nParamInit[kParamHP] = 20;
    g_vecFriend[1].m_nParamInit[kParamMagic] = 10;
    ASSERT_TRUE(SaveVectorFile(g_vecFriend, g_strPathFriend));
    ASSERT_GE(g_vecSkillList.size(), 1u);
    ASSERT_GE(g_vecSkillList[0].m_vSkill.size(), 3u);
    const int heal = kHeal;
    ASSERT_EQ(g_vecSkillList[0].m_vSkill[heal].m_nKind, 2);
    int startX = 0, startY = 0;
    ASSERT_TRUE(LoadWorldMapStart(&startX, &startY));
    ASSERT_TRUE(SaveManualTurns());
    // The rows of "スキル" (4) and "ストック" (5) in the command menu of a
    // unit with no enemy beside it: the special command and "戦闘" are gone.
    const int skillRow = CommandRow(4), stockRow = CommandRow(5);
    ASSERT_GE(skillRow, 0);
    ASSERT_GE(stockRow, 0);

    cStage stage = FlatStage();
    cPutEnemy enemy;
    enemy.m_nEnemy = 1;
    enemy.m_nX = 17;
    enemy.m_nY = 12;
    stage.m_vecEnemy.push_back(enemy);
    // At the start of every ally turn the allies on the map fall to HP 5.
    stage.PutEvent(WoundingEvent(1), 0, 0);
    ASSERT_TRUE(SaveStageBesideTheStart(stage, "Heal"));

    // Slot 0: "Lead" with the skill in its first slot; one piece of the
    // skill in the party's stock.
    cFriend &lead = NewLeadAt(startX, startY);
    g_Party.Validate();  // the stock sized to the skill lists
    lead.m_nIndex = 1;   // made again from ally record 1 when the slot is read
    lead.m_vSlotSkill.assign(1, VECTOR_CLASS<cAcqSkill>(4));
    for (cAcqSkill &e : lead.m_vSlotSkill[0]) e.m_nList = 0;
    lead.m_vSlotSkill[0][0].m_nSkill = heal;
    lead.m_vSlotSkill[0][0].m_nUsesLeft = g_vecSkillList[0].m_vSkill[heal].m_nUseLimit;
    ASSERT_EQ(1, g_Party.ChangeStock(0, heal, 1));
    ASSERT_TRUE(SaveWithLead());

    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(ContinueIntoStage(game, wnd));
    const MenuPointer menu(wnd);
    ASSERT_TRUE(PlaceLeaderAndStart(wnd, menu, "MapSkill_0_Placed"));
    WaitFrames(wnd, 30);

    // Opens a command of the leader's menu (the cursor on the leader) and
    // uses the first entry of its list on the leader itself.
    auto useOnItself = [&](int commandRow, const char *listShot, const char *targetShot) {
        PressKey(wnd, 'Z');  // the leader
        PressKey(wnd, 'Z');  // stays on its cell
        if (!menu.At(208, 224)) return false;
        if (!menu.PressUntil(VK_DOWN, 208, 224 + 16 * commandRow)) return false;
        PressKey(wnd, 'Z');
        if (!menu.At(16, 232)) return false;  // the list's first row
        WaitFrames(wnd, 18);
        SaveScreen(listShot);
        PressKey(wnd, 'Z');  // the entry; the target cursor on the leader
        WaitFrames(wnd, 18);
        SaveScreen(targetShot);
        PressKey(wnd, 'Z');  // used: the action ends
        WaitFrames(wnd, 30);
        return true;
    };
    // The leader's brightness with the cursor one cell right of it: it is on
    // screen cell (8, 7) then.
    auto leaderBrightness = [&]() {
        PressKey(wnd, VK_RIGHT);
        WaitFrames(wnd, 18);
        return CellBrightness(wnd, 8, 7);
    };

    ASSERT_TRUE(useOnItself(skillRow, "MapSkill_1_SkillList", "MapSkill_2_SkillTarget")) << "no skill menu";
    const int afterSkill = leaderBrightness();
    SaveScreen("MapSkill_3_Healed");
    ASSERT_TRUE(OpenTurnEndQuestion(wnd, menu)) << "no turn end";
    PressKey(wnd, 'Z');
    WaitFrames(wnd, 48);
    // The allies' turn begins with the cursor on the leader: one cell right
    // of it again for the measure.
    const int nextTurn = leaderBrightness();
    EXPECT_GT(nextTurn * 10, afterSkill * 11) << "the skill did not end the action";

    PressKey(wnd, VK_LEFT);  // back on the leader
    ASSERT_TRUE(useOnItself(stockRow, "MapSkill_4_StockList", "MapSkill_5_StockTarget")) << "no stock menu";
    const int afterStock = leaderBrightness();
    SaveScreen("MapSkill_6_StockUsed");
    EXPECT_GT(nextTurn * 10, afterStock * 11) << "the stock did not end the action";

    // Closed as "ゲーム終了" closes it.
    ASSERT_TRUE(EndsWithExitZero(game, wnd));
}

// The computer side's turn in the real window: an enemy whose movement AI
// approaches the nearest ally ("最も近い味方", "待機") stands eight cells
// right of the leader; once the turn menu ends the allies' turn, phase 30
// shows its movement range, moves it four cells toward the leader (its
// class moves 4) and the allies' turn begins with the view on the leader.
// Screenshots ComputerTurn_1 .. ComputerTurn_3.
TEST_F(GameProgram, ComputerUnitApproachesOnItsTurn)
{
    int startX = 0, startY = 0;
    ASSERT_TRUE(LoadWorldMapStart(&startX, &startY));
    ASSERT_TRUE(SaveManualTurns());
    cStage stage = FlatStage();
    cPutEnemy enemy;
    enemy.m_nEnemy = 1;
    enemy.m_nX = 11;
    enemy.m_nY = 7;
    cMoveAI approach;
    approach.m_nArea = 0;
    approach.m_nTarget = 0;  // "最も近い味方"
    approach.m_nAction = 0;  // "待機": move only
    enemy.m_vecMoveAI.push_back(approach);
    stage.m_vecEnemy.push_back(enemy);
    // The placement keeps its enemy only against the project's enemy table.
    ASSERT_TRUE(LoadVectorFile(g_vecEnemy, g_strPathEnemy));
    ASSERT_TRUE(SaveStageBesideTheStart(stage, "Ai"));
    ASSERT_TRUE(SaveLeadAt(startX, startY));

    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(ContinueIntoStage(game, wnd));
    const MenuPointer menu(wnd);
    ASSERT_TRUE(PlaceLeaderAndStart(wnd, menu));
    WaitFrames(wnd, 30);
    // The cursor one cell right of the leader, on (4, 7) at screen cell
    // (9, 7): map cell (x, y) at screen cell (x + 5, y); the enemy on 16.
    PressKey(wnd, VK_RIGHT);
    WaitFrames(wnd, 18);
    SaveScreen("ComputerTurn_1_Before");
    const int grassBefore = CellBrightness(wnd, 16, 3);
    EXPECT_NE(CellBrightness(wnd, 16, 7), grassBefore) << "no enemy on (11, 7)";
    ASSERT_TRUE(OpenTurnEndQuestion(wnd, menu));
    // Phase 30 centres the view on the enemy (screen cell (9, 7)) and shows
    // its movement range for 120 ms, then the move and the other steps of
    // 120 ms each: the key is let go as soon as the game has read it, and
    // the screen taken at once to catch them.
    TapKey(wnd, 'Z');
    SaveScreen("ComputerTurn_2_Acting");
    // The allies' turn: the view on the leader (3, 7) at screen cell (9, 7),
    // map cell (x, y) at screen cell (x + 6, y): the enemy left (11, 7)
    // (screen 17) for (7, 7) (screen 13), four cells toward the leader.
    const int grassAfter = CellBrightness(wnd, 17, 3);
    bool moved = false;
    WaitShown(
        &game,
        [&] {
            return moved = CellBrightness(wnd, 17, 7) == grassAfter &&
                           CellBrightness(wnd, 13, 7) != CellBrightness(wnd, 13, 3);
        },
        "the enemy four cells closer (screen cell 13, 7) and grass where it stood");
    WaitFrames(wnd, 18);
    SaveScreen("ComputerTurn_3_Approached");
    EXPECT_TRUE(moved) << "the enemy did not come four cells closer";

    ASSERT_TRUE(EndsWithExitZero(game, wnd));
}

}  // namespace
