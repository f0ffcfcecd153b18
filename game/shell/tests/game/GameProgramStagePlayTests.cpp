// Stages played from placement to their end in the game program's real
// window, driven by keys from outside: to the clear through the map's
// forecast and the battle, to game over when a computer unit's attack fells
// the leader, and to the clear through every path of the map.
#include <gtest/gtest.h>

#include <string>

#include "data/DataFile.h"
#include "data/Database.h"
#include "data/ProjectPaths.h"
#include "data/System.h"
#include "data/VectorSerial.h"
#include "data/WorldMap.h"
#include "game/battle/Party.h"
#include "game/menus/SaveSlots.h"
#include "game/shell/tests/game/GameProgramFixture.h"
#include "tools/make_default_project/SampleStage.h"

namespace {

using namespace gameprogram;

// A stage played from placement to its end in the real window, in automatic
// battle with the forecast window on, on the generated project's tables
// (its enemy record with its battle AI, the victory and defeat pages of its
// sample stage) with two skills of the test's: "Strike" (hit 100, 400
// damage) and "Miss" (hit 0) as the normal attacks of the two sides' classes.
//  - clear: the leader moves beside the foe, "闘う" opens the skill list,
//    the set skill is taken and the foe targeted with the forecast windows
//    showing; the battle plays itself with the forecast windows in place of
//    the status, the report advances on Z, the foe falls, the victory page
//    clears the stage and Z leads to the world map. Screenshots
//    StagePlay_1 .. StagePlay_5.
//  - game over: the leader waits (the set skill asked first); the foe, four
//    cells away with the movement AI "最も近い味方" / "闘う", approaches on
//    its turn and attacks; the leader falls, the defeat page ends the game
//    and Z leads to the title. Screenshots StagePlay_6 .. StagePlay_7.
namespace stageplay {

// The cells of the stage of every path (the leader starts on (3, 7), the
// attacking foe on (8, 7)).
constexpr int kWoundedX = 3, kWoundedY = 11;  // enemy group 1, no movement AI
constexpr int kHealerX = 3, kHealerY = 14;    // "最も弱っている味方" / "回復"
constexpr int kWalkerX = 13, kWalkerY = 13;   // group 2, for the camp at (5, 13)
constexpr int kCampX = 5, kCampY = 13;

// The foes, groups and pages of the stage of every path: a wounded foe of
// enemy group 1 that stays; a healer that mends the most hurt foe with
// "ヒール"; a foe of group 2 that fights once an ally is within the group's
// reach and else heads for position group 1; the wounding pages of both
// sides.
void AddEveryPath(cStage &stage)
{
    stage.m_bAllGroupsAtStart = 1;
    cGroupPos camp;
    camp.m_nX = kCampX;
    camp.m_nY = kCampY;
    camp.m_vecPos.push_back(POINT{kCampX, kCampY});
    stage.m_vecGroupPos.push_back(camp);
    cPutEnemy wounded;
    wounded.m_nEnemy = 1;
    wounded.m_nX = kWoundedX;
    wounded.m_nY = kWoundedY;
    wounded.m_bEnemyGroup = 1;
    wounded.m_nEnemyGroup = 1;
    stage.m_vecEnemy.push_back(wounded);
    cPutEnemy healer;
    healer.m_nEnemy = 1;
    healer.m_nX = kHealerX;
    healer.m_nY = kHealerY;
    cMoveAI mend;
    mend.m_nArea = 0;
    mend.m_nTarget = 8;  // "最も弱っている味方"
    mend.m_nAction = 2;  // "回復"
    mend.m_nSkillList = 0;
    mend.m_nSkill = kHeal;
    healer.m_vecMoveAI.push_back(mend);
    stage.m_vecEnemy.push_back(healer);
    cPutEnemy walker;
    walker.m_nEnemy = 1;
    walker.m_nX = kWalkerX;
    walker.m_nY = kWalkerY;
    walker.m_bEnemyGroup = 1;
    walker.m_nEnemyGroup = 2;
    cMoveAI fight;
    fight.m_nArea = 0;
    fight.m_nTarget = 0;  // "最も近い味方"
    fight.m_nAction = 1;  // "闘う"
    fight.m_bHasCond = 1;
    fight.m_bCondNearAlly = 1;
    fight.m_nCondJoin = 0;
    cMoveAI toCamp;
    toCamp.m_nArea = 0;
    toCamp.m_nTarget = 10;  // the destination
    toCamp.m_nAction = 0;
    toCamp.m_nDestination = 1;
    walker.m_vecMoveAI.push_back(fight);
    walker.m_vecMoveAI.push_back(toCamp);
    stage.m_vecEnemy.push_back(walker);
    stage.PutEvent(WoundingEvent(1), 0, 0);
    stage.PutEvent(WoundingEvent(2), 1, 0);
}

// Writes the project's changes: the skills, the foe's class, the stage with
// the foe at (foeX, 7) and its entrance beside the world map's start, the
// settings, and a saved game whose leader "Lead" holds the set skill
// (Strike when allyStrikes, else Miss) with every parameter at 100 (HP 1
// when it is the weak side). With everyPath the stage of
// StagePlayedThroughEveryPath: the foe's record with HP 20 and 魔力 10 and
// the default project's "ヒール" (learnt), three more foes, the wounding pages and a
// victory once enemy group 1 is gone; the leader also holds "ヒール".
void Prepare(bool allyStrikes, int foeX, bool everyPath = false)
{
    g_nDataVersion = 261;
    VECTOR_CLASS<cSkillList> lists;
    ASSERT_TRUE(LoadVectorFile(lists, g_strPathSkill));
    const int strikeNo = AddStrikeAndMiss(lists[0]), missNo = strikeNo + 1;
    lists[0].m_vSkill[strikeNo].m_nTarget = lists[0].m_vSkill[missNo].m_nTarget = 1;
    ASSERT_TRUE(SaveVectorFile(lists, g_strPathSkill));
    VECTOR_CLASS<cClass> classes;
    ASSERT_TRUE(LoadVectorFile(classes, g_strPathClass));
    const int foeClass = classes.Count();
    classes.push_back(classes[1]);
    classes.back().m_nIndex = foeClass;
    classes[1].m_nAttackList = classes.back().m_nAttackList = 0;
    classes[1].m_nAttackSkill = allyStrikes ? strikeNo : missNo;
    classes.back().m_nAttackSkill = allyStrikes ? missNo : strikeNo;
    ASSERT_TRUE(SaveVectorFile(classes, g_strPathClass));
    g_vecClass = classes;
    g_vecSkillList = lists;
    VECTOR_CLASS<cEnemy> enemies;
    ASSERT_TRUE(LoadVectorFile(enemies, g_strPathEnemy));
    enemies[1].m_strName = "Foe";
    enemies[1].m_nClass = foeClass;
    if (everyPath) {
        enemies[1].m_nParamInit[kParamHP] = 20;
        enemies[1].m_nParamInit[kParamMagic] = 10;
        // The healer mends with "ヒール" only when its record learns it.
        cLearnSkill heal;
        heal.m_nList = 0;
        heal.m_nSkill = kHeal;
        heal.m_nLevel = 1;
        enemies[1].m_vLearn.assign(1, heal);
    }
    ASSERT_TRUE(SaveVectorFile(enemies, g_strPathEnemy));
    // A placement is checked against the enemy table in memory when written.
    g_vecEnemy = enemies;
    if (everyPath) {
        // Ally record 1, of which the leader is made again when the slot is
        // read, with HP 20 and 魔力 10: a unit of HP 1 is never wounded.
        ASSERT_TRUE(LoadVectorFile(g_vecFriend, g_strPathFriend));
        ASSERT_GT(g_vecFriend.size(), 1u);
        g_vecFriend[1].m_nParamInit[kParamHP] = 20;
        g_vecFriend[1].m_nParamInit[kParamMagic] = 10;
        ASSERT_TRUE(SaveVectorFile(g_vecFriend, g_strPathFriend));
    }

    g_System.m_nBattleMode = 1;
    g_System.m_bShowForecast = 1;
    g_System.m_bAutoTurnEnd = 1;
    ASSERT_TRUE(g_System.Save(g_strPathSystem));

    int startX = 0, startY = 0;
    ASSERT_TRUE(LoadWorldMapStart(&startX, &startY));
    cStage stage = FlatStage();
    cPutEnemy foe;
    foe.m_nEnemy = 1;
    foe.m_nX = foeX;
    foe.m_nY = 7;
    cMoveAI attack;
    attack.m_nArea = 0;    // "マップ全範囲内"
    attack.m_nTarget = 0;  // "最も近い味方"
    attack.m_nAction = 1;  // "闘う"
    foe.m_vecMoveAI.push_back(attack);
    stage.m_vecEnemy.push_back(foe);
    if (everyPath) AddEveryPath(stage);
    AddSampleEndings(stage);
    if (everyPath) {
        // Victory once enemy group 1 (the wounded foe) is gone.
        for (cEvent &e : stage.m_vecEvent)
            if (e.m_strName == "勝敗") {
                e.m_vecPage[0].m_bEnemyGroup = 1;
                e.m_vecPage[0].m_nEnemyGroup = 1;
            }
    }
    ASSERT_TRUE(SaveStageBesideTheStart(stage, "Play"));

    cFriend &lead = NewLeadAt(startX, startY);
    if (everyPath) lead.m_nIndex = 1;
    for (int i = 0; i < kParamCount; ++i) lead.m_Param[i].m_nValue = lead.m_Param[i].m_nCurrent = 100;
    if (!allyStrikes) lead.m_Param[kParamHP].m_nValue = lead.m_Param[kParamHP].m_nCurrent = 1;
    // The set skill in the first slot, as a saved record holds it.
    lead.BuildSkillSlots(true);
    if (lead.m_vSlotSkill.empty()) lead.m_vSlotSkill.resize(1);
    if (lead.m_vSlotSkill[0].empty()) lead.m_vSlotSkill[0].resize(1);
    cAcqSkill &set = lead.m_vSlotSkill[0][0];
    set.m_nList = 0;
    set.m_nSkill = allyStrikes ? strikeNo : missNo;
    set.m_bEquipped = 1;
    if (everyPath) {
        if (lead.m_vSlotSkill[0].size() < 2) lead.m_vSlotSkill[0].resize(2);
        cAcqSkill &heal = lead.m_vSlotSkill[0][1];
        heal.m_nList = 0;
        heal.m_nSkill = kHeal;
        heal.m_bEquipped = 0;
        heal.m_nUsesLeft = lists[0].m_vSkill[kHeal].m_nUseLimit;
    }
    ASSERT_TRUE(SaveWithLead());
}

// The probes of the screen: the battle's time bar crosses (200, 46); the
// battle's left forecast window covers (100, 400), grass on the map; the
// stage-end pictures cover (320, 240).
constexpr int kBarX = 200, kBarY = 46, kLowX = 100, kLowY = 400;

// What the started stage showed: the map's colour at (8, 8) and at the low
// probe, the menu pointer's colour.
struct Started {
    uint32_t grass = 0, low = 0, pointer = 0;
};

// The project prepared (Prepare), the game started, from the title to the
// stage-start menu of the stage beside the world map's start, then the
// leader placed and the stage started.
void PrepareAndStart(Game &game, HWND *window, const std::string &title, Started *started, bool allyStrikes,
                     int foeX, bool everyPath = false, const char *shot = "StagePlay_1_Started")
{
    Prepare(allyStrikes, foeX, everyPath);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(LaunchGame(game, window, title));
    const HWND wnd = *window;
    ASSERT_TRUE(ContinueIntoStage(game, wnd));
    started->grass = gametest::ScreenPixel(wnd, 8, 8);
    const MenuPointer menu(wnd);
    started->pointer = menu.colour;
    ASSERT_TRUE(PlaceLeaderAndStart(wnd, menu));
    WaitFrames(wnd, 48);
    SaveScreen(shot);
    started->low = gametest::ScreenPixel(wnd, kLowX, kLowY);
}

// The colour at (x, y) once it has stayed the same for half a second and is
// neither `other` nor black; 0 when that never happens within the state
// deadline (`tenths` is no longer used).
uint32_t SettledColour(Game &game, HWND wnd, int x, int y, uint32_t other, int)
{
    uint32_t last = 0, settled = 0;
    DWORD since = GetTickCount();
    WaitShown(
        &game,
        [&] {
            const uint32_t p = gametest::ScreenPixel(wnd, x, y);
            if (p != last) {
                last = p;
                since = GetTickCount();
                return false;
            }
            if (p == other || p == 0 || GetTickCount() - since < 500) return false;
            settled = p;
            return true;
        },
        "a settled colour other than the map's and black at the probe",
        [&] { return testsupport::Rgb(last) + " there"; });
    return settled;
}

// The brightness of the current HP in a window of the fight's two (the
// left at x 2, the right at x 322) whose HP row begins at y top.
int HpBrightness(HWND wnd, bool right, int top)
{
    return Brightness(wnd, 100 + (right ? 320 : 0), top, 70, 16, 1);
}
// The HP rows of the forecast windows in the battle and on the map.
constexpr int kBattleHpRow = 343, kMapHpRow = 324;

// A battle from its start to the map again: the report lines advance on Z,
// pressed only while the battle shows. `low` is the map's colour at the
// low probe. A screenshot is taken once the battle has run for 2 s; with
// leftHp, the left window's HP brightness is read there.
bool PlayBattle(Game &game, HWND wnd, uint32_t low, const char *shot, uint32_t other = 0, int *leftHp = nullptr)
{
    uint32_t window = 0;
    for (int i = 0; i < 10 && (!window || window == other); ++i) window = SettledColour(game, wnd, kLowX, kLowY, low, 60);
    if (!window || window == other) return false;
    WaitFrames(wnd, 120);
    SaveScreen(shot);
    if (leftHp) *leftHp = HpBrightness(wnd, false, kBattleHpRow);
    const uint32_t bar = gametest::ScreenPixel(wnd, kBarX, kBarY);
    // Over once the map shows again, or once neither the status window nor
    // the time bar has shown for a second of the game's frames: a battle
    // that ends the stage can go straight on to the stage-end picture, and
    // the map between them may show for fewer frames than one look takes.
    // Z goes on every report line the game says waits; the bar's pixel,
    // read once above, may have been a unit's mark moving through it, so
    // the screen alone cannot tell when the last line waits.
    int awayFrames = 0;
    for (int i = 0; i < 900; ++i) {
        const uint32_t p = gametest::ScreenPixel(wnd, kLowX, kLowY);
        if (p == low) return true;
        const bool barShown = gametest::ScreenPixel(wnd, kBarX, kBarY) == bar;
        awayFrames = p != window && !barShown ? awayFrames + 6 : 0;
        if (awayFrames >= 60) return true;
        PlayState state = {};
        if (ReadPlayState(wnd, &state) && BattleReportWaits(state)) TapKey(wnd, 'Z');
        else if (p == window && barShown && i % 10 == 9) PressKey(wnd, 'Z');
        game.AnswerErrorBoxes();
        WaitFrames(wnd, 6);
    }
    SaveScreen((std::string(shot) + "_NeverEnded").c_str());
    return false;
}

// The stage-end picture over the map's middle: its colour, 0 when none
// came within 20 s.
uint32_t WaitEndPicture(Game &game, HWND wnd, uint32_t grass)
{
    return SettledColour(game, wnd, 320, 240, grass, 200);
}

// After a clear, Z until the world map shows (black round the party).
bool PressOnToTheWorldMap(Game &game, HWND wnd)
{
    return PressUntil(
        &game, wnd, 'Z',
        [&] { return gametest::ScreenPixel(wnd, 320, 240) == 0 && gametest::ScreenPixel(wnd, 8, 8) == 0; },
        "the world map (black at the centre and the corner)");
}

}  // namespace stageplay

TEST_F(GameProgram, StagePlayedToClearThroughTheForecastAndTheBattle)
{
    KeepTables keep;
    Game game;
    HWND wnd = nullptr;
    stageplay::Started started;
    stageplay::PrepareAndStart(game, &wnd, title_, &started, true, 5);
    if (HasFatalFailure()) return;
    const uint32_t grass = started.grass, low = started.low;

    // The leader one cell right, beside the foe: "闘う" heads the commands.
    PressKey(wnd, 'Z');
    PressKey(wnd, VK_RIGHT);
    PressKey(wnd, 'Z');
    WaitFrames(wnd, 30);
    SaveScreen("StagePlay_2_Commands");
    PressKey(wnd, 'Z');  // "闘う": the skill list, on the set skill
    WaitFrames(wnd, 48);
    PressKey(wnd, 'Z');  // the set skill: the target step on the leader
    WaitFrames(wnd, 30);
    // The forecast windows come at y 300 once the cursor is on the foe.
    const uint32_t before = gametest::ScreenPixel(wnd, 100, 330);
    PressKey(wnd, VK_RIGHT);
    ASSERT_TRUE(stageplay::SettledColour(game, wnd, 100, 330, before, 50))
        << "no forecast\n" << testsupport::ReadAll("Report_Game.txt");
    SaveScreen("StagePlay_3_Forecast");
    PressKey(wnd, 'Z');  // the fight
    ASSERT_TRUE(stageplay::PlayBattle(game, wnd, low, "StagePlay_4_Battle")) << "no battle, or it never ended";
    // The foe fell: the victory page clears the stage; Z ends the strips,
    // then leaves the picture for the world map (black round the party).
    ASSERT_TRUE(stageplay::WaitEndPicture(game, wnd, grass)) << "no stage clear";
    WaitFrames(wnd, 180);
    SaveScreen("StagePlay_5_Clear");
    const bool worldMap = stageplay::PressOnToTheWorldMap(game, wnd);
    WaitFrames(wnd, 90);
    SaveScreen("StagePlay_5_WorldMap");
    EXPECT_TRUE(worldMap) << "not on the world map after the clear";
    EXPECT_NE(gametest::ScreenPixel(wnd, 320, 240), kTitleCentre) << "the title, as after a game over";
}

TEST_F(GameProgram, StagePlayedToGameOverWhenTheLeaderFalls)
{
    KeepTables keep;
    Game game;
    HWND wnd = nullptr;
    stageplay::Started started;
    stageplay::PrepareAndStart(game, &wnd, title_, &started, false, 7);
    if (HasFatalFailure()) return;
    const uint32_t grass = started.grass, low = started.low;

    // The leader stays and waits; in automatic battle "待機" asks for the
    // set skill first. The allies' turn then ends by itself.
    PressKey(wnd, 'Z');
    PressKey(wnd, 'Z');
    WaitFrames(wnd, 30);
    PressKey(wnd, 'Z');  // "待機"
    WaitFrames(wnd, 48);
    PressKey(wnd, 'Z');  // the set skill
    // The foe approaches and attacks: the battle.
    ASSERT_TRUE(stageplay::PlayBattle(game, wnd, low, "StagePlay_6_FoeAttacks")) << "no battle, or it never ended";
    ASSERT_TRUE(stageplay::WaitEndPicture(game, wnd, grass)) << "no game over";
    WaitFrames(wnd, 180);
    SaveScreen("StagePlay_7_GameOver");
    // Z settles the wave, then the game goes back to the title.
    const bool title = PressUntil(
        &game, wnd, 'Z', [&] { return gametest::ScreenPixel(wnd, 320, 240) == kTitleCentre; }, "the title again");
    EXPECT_TRUE(title) << "not back at the title after the game over";

    ASSERT_TRUE(EndsWithExitZero(game, wnd, kEscKey));
}

// One stage played from placement to clear through every path of the map:
// the allies' turns begin with the leader and the foe of enemy group 1 at
// HP 5 (the wounding pages). The leader heals itself with "スキル" /
// "ヒール"; on the computer side the foe on (8, 7) approaches and attacks
// (the leader's "Strike" fells it in that battle), the healer on (3, 14)
// moves beside the wounded foe on (3, 11) and mends it, and the foe of
// group 2 on (13, 13), with no ally within its group's reach, heads its
// class's move toward its camp (5, 13). On the next turn the leader moves beside
// the wounded foe and fights it through the forecast and the battle; with
// group 1 gone the victory page clears the stage. Screenshots
// StagePlay_Paths_1 .. StagePlay_Paths_9.
TEST_F(GameProgram, StagePlayedThroughEveryPath)
{
    KeepTables keep;
    // The rows of "スキル" (4) in the command menu of a unit with no enemy
    // beside it: the special command and "闘う" are gone.
    const int skillRow = CommandRow(4);
    ASSERT_GE(skillRow, 0);
    Game game;
    HWND wnd = nullptr;
    stageplay::Started started;
    stageplay::PrepareAndStart(game, &wnd, title_, &started, true, 8, true, "StagePlay_Paths_1_Started");
    if (HasFatalFailure()) return;
    const uint32_t grass = started.grass, low = started.low;
    // The view on the leader (3, 7) at screen cell (9, 7): map cell (x, y)
    // at screen cell (x + 6, y). The low probe's pixel in a cell of grass,
    // seen when the view follows a computer unit.
    auto screenCol = [](int x) { return x + 6; };
    const uint32_t grassAtProbe = gametest::ScreenPixel(wnd, screenCol(3) * 32 + 4, 400);
    // A cell of bare grass below the leader's status window (rows 0 to 5).
    const int grassCell = CellBrightness(wnd, screenCol(11), 9);
    auto occupied = [&](int x, int y) { return CellBrightness(wnd, screenCol(x), y) != grassCell; };
    EXPECT_TRUE(occupied(8, 7)) << "no attacking foe";
    EXPECT_TRUE(occupied(stageplay::kWoundedX, stageplay::kWoundedY)) << "no wounded foe";
    EXPECT_TRUE(occupied(stageplay::kHealerX, stageplay::kHealerY)) << "no healer";
    EXPECT_TRUE(occupied(stageplay::kWalkerX, stageplay::kWalkerY)) << "no foe of group 2";
    const MenuPointer menu(wnd, started.pointer);

    // The leader heals itself: "スキル", the second slot ("ヒール"), the
    // target cursor on the leader.
    PressKey(wnd, 'Z');  // the leader
    PressKey(wnd, 'Z');  // stays on its cell
    ASSERT_TRUE(menu.At(208, 224)) << "no command menu";
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 208, 224 + 16 * skillRow));
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(16, 232)) << "no skill list";
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 16, 248));
    WaitFrames(wnd, 18);
    SaveScreen("StagePlay_Paths_2_SkillList");
    PressKey(wnd, 'Z');  // "ヒール": the target cursor on the leader
    WaitFrames(wnd, 18);
    PressKey(wnd, 'Z');  // used; the allies' turn ends by itself
    WaitFrames(wnd, 12);
    SaveScreen("StagePlay_Paths_3_Healed");

    // The computer side: the foe's attack shows the battle.
    int healedHp = 0;
    ASSERT_TRUE(stageplay::PlayBattle(game, wnd, low, "StagePlay_Paths_4_FoeAttacks", grassAtProbe, &healedHp))
        << "no battle on the computer side, or it never ended\n" << testsupport::ReadAll("Report_Game.txt");
    // The allies' turn again: the foe of group 2 stands its class's move
    // nearer its camp, the healer beside the wounded foe, the attacker is
    // gone.
    const int walk = g_vecClass[g_vecEnemy[1].m_nClass].m_nMove;
    ASSERT_LT(walk, stageplay::kWalkerX - stageplay::kCampX) << "the foe would reach its camp";
    const bool walked = WaitShown(
        &game,
        [&] {
            return occupied(stageplay::kWalkerX - walk, stageplay::kWalkerY) &&
                   !occupied(stageplay::kWalkerX, stageplay::kWalkerY);
        },
        "the foe of group 2 its move nearer its camp");
    WaitFrames(wnd, 30);
    SaveScreen("StagePlay_Paths_5_ComputerTurn");
    EXPECT_TRUE(walked) << "the foe of group 2 did not head for its camp";
    EXPECT_FALSE(occupied(4, 7)) << "the attacking foe did not fall";
    EXPECT_FALSE(occupied(stageplay::kHealerX, stageplay::kHealerY)) << "the healer did not move";
    const int wx = stageplay::kWoundedX, wy = stageplay::kWoundedY;
    EXPECT_TRUE(occupied(wx, wy + 1) || occupied(wx - 1, wy) || occupied(wx + 1, wy))
        << "the healer is not beside the wounded foe";

    // The leader moves beside the wounded foe and fights it.
    PressKey(wnd, 'Z');
    for (int i = 0; i < 3; ++i) PressKey(wnd, VK_DOWN);
    PressKey(wnd, 'Z');
    ASSERT_TRUE(menu.At(208, 224)) << "no command menu after the move";
    WaitFrames(wnd, 18);
    SaveScreen("StagePlay_Paths_6_Commands");
    PressKey(wnd, 'Z');  // "闘う": the skill list, on the set skill
    WaitFrames(wnd, 48);
    PressKey(wnd, 'Z');  // the set skill: the target step on the leader
    WaitFrames(wnd, 30);
    const uint32_t before = gametest::ScreenPixel(wnd, 100, 330);
    PressKey(wnd, VK_DOWN);
    ASSERT_TRUE(stageplay::SettledColour(game, wnd, 100, 330, before, 50))
        << "no forecast\n" << testsupport::ReadAll("Report_Game.txt");
    SaveScreen("StagePlay_Paths_7_Forecast");
    // The leader at HP 5 again, its foe healed by the healer: the two HP
    // values of the forecast differ.
    const int leaderHp = stageplay::HpBrightness(wnd, false, stageplay::kMapHpRow);
    const int foeHp = stageplay::HpBrightness(wnd, true, stageplay::kMapHpRow);
    EXPECT_NE(leaderHp, foeHp) << "the wounded foe was not healed";
    PressKey(wnd, 'Z');  // the fight
    int woundedHp = 0;
    ASSERT_TRUE(stageplay::PlayBattle(game, wnd, low, "StagePlay_Paths_8_Battle", grassAtProbe, &woundedHp))
        << "no battle, or it never ended";
    // The leader's HP in the first battle (18 of 20 after "ヒール") against
    // the second (5 of 20, wounded again).
    EXPECT_NE(healedHp, woundedHp) << "the leader's heal did not show in the battle";
    ASSERT_TRUE(stageplay::WaitEndPicture(game, wnd, grass)) << "no stage clear";
    WaitFrames(wnd, 180);
    SaveScreen("StagePlay_Paths_9_Clear");
    const bool worldMap = stageplay::PressOnToTheWorldMap(game, wnd);
    EXPECT_TRUE(worldMap) << "not on the world map after the clear";

    ASSERT_TRUE(EndsWithExitZero(game, wnd));
}

}  // namespace
