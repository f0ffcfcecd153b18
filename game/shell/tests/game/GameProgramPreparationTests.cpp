// The game program's preparation scene driven by keys from outside: the
// preparation commands (hiring, leading, status, saving slot 1), the title
// and "続きから" with the ally back, and a training of one win played to its
// end on the decide key and back in the training menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/DataFile.h"
#include "data/Database.h"
#include "data/ProjectPaths.h"
#include "data/System.h"
#include "data/VectorSerial.h"
#include "game/shell/tests/game/GameProgramFixture.h"

namespace {

using namespace gameprogram;

// The preparation commands on the default project with ally 1 alone in the
// recruit shop at price 0 and enemy 1 open for training: "スカウト" hires it,
// "リーダー" makes it the leader, "ステータス" shows it, "セーブ" writes slot
// 1; after "ゲーム終了" and "続きから" the ally is back in the party panel;
// "トレーニング" pairs it with the enemy and "戦闘開始" reaches the battle.
TEST_F(GameProgram, PreparationHireLeadSaveContinueAndTrain)
{
    g_nDataVersion = 261;
    VECTOR_CLASS<cFriend> allies;
    ASSERT_TRUE(LoadVectorFile(allies, g_strPathFriend));
    ASSERT_GE(allies.Count(), 2);
    for (cFriend &f : allies) f.m_bInitialRecruit = 0;
    allies[1].m_bInitialRecruit = 1;
    allies[1].m_bHireRepeat = 0;
    allies[1].m_bRandomName = 0;
    allies[1].m_strName = "Hired";
    ASSERT_TRUE(SaveVectorFile(allies, g_strPathFriend));
    // The initial event puts ally 1 alone into the party (its actions are
    // checked against the ally table in memory when written).
    KeepTables keep;
    g_vecFriend = allies;
    cEvent start;
    ASSERT_TRUE(start.Load(g_strPathStartEvent));
    VECTOR_CLASS<cEventAct> &acts = start.m_vecPage.At(0).m_vecAct;
    for (size_t i = acts.size(); i-- > 0;)
        if (acts[i].m_nKind == 23 && acts[i].m_vecInt.At(0) != 1) acts.erase(acts.begin() + long(i));
    ASSERT_TRUE(start.Save(g_strPathStartEvent));
    // The ally's class attacks with a strong skill of its own hit rate 100,
    // every other class with the same skill at 0, so that the training
    // battle is decided by the ally's attack.
    VECTOR_CLASS<cSkillList> lists;
    ASSERT_TRUE(LoadVectorFile(lists, g_strPathSkill));
    ASSERT_GE(lists.Count(), 1);
    const int strikeNo = AddStrikeAndMiss(lists[0]);
    ASSERT_TRUE(SaveVectorFile(lists, g_strPathSkill));
    // The foe fights with a class of its own, added after the project's
    // (which has only class 1 besides "none").
    const int allyClass = allies[1].m_nClass;
    VECTOR_CLASS<cClass> classes;
    ASSERT_TRUE(LoadVectorFile(classes, g_strPathClass));
    ASSERT_LT(allyClass, classes.Count());
    const int foeClass = classes.Count();
    classes.push_back(classes[static_cast<size_t>(allyClass)]);
    classes.back().m_nIndex = foeClass;
    for (cClass &c : classes) {
        c.m_nAttackList = 0;
        c.m_nAttackSkill = strikeNo + 1;
    }
    classes[static_cast<size_t>(allyClass)].m_nAttackSkill = strikeNo;
    ASSERT_TRUE(SaveVectorFile(classes, g_strPathClass));
    // A unit record repairs its class against the class table in memory
    // when it is written and read: with any other table there, a class
    // past its end is taken back to class 1 and the foe would strike too.
    g_vecClass = classes;
    VECTOR_CLASS<cEnemy> enemies;
    ASSERT_TRUE(LoadVectorFile(enemies, g_strPathEnemy));
    ASSERT_GE(enemies.Count(), 2);
    enemies[1].m_nFightRule = 1;  // "最初から闘える"
    enemies[1].m_strName = "Foe";
    enemies[1].m_nClass = foeClass;
    ASSERT_TRUE(SaveVectorFile(enemies, g_strPathEnemy));
    // A placement is checked against the enemy table in memory when written.
    g_vecEnemy = enemies;
    {
        VECTOR_CLASS<cEnemy> written;
        ASSERT_TRUE(LoadVectorFile(written, g_strPathEnemy));
        ASSERT_EQ(foeClass, written[1].m_nClass) << "the foe's class was not kept";
    }
    g_System.m_nHireBase = 0;
    g_System.m_nHirePerLevel = 0;
    ASSERT_GE(g_System.m_vecFormCmd.Count(), 13);
    for (cCmd &c : g_System.m_vecFormCmd) c.m_bEnable = 1;
    ASSERT_TRUE(g_System.Save(g_strPathSystem));

    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, kTitleCentre, 300)) << "no title";
    WaitFrames(wnd, 30);
    PressKey(wnd, 'Z');  // "初めから"
    ReadyMenu menu(wnd);
    ASSERT_TRUE(menu.Find()) << "no preparation menu";
    constexpr int menuX = ReadyMenu::kX, menuY = ReadyMenu::kY;
    // A cell of the party panel's first row (cell 0 at (208, 192), 32 pixels
    // a cell) holds a figure when a point of it is brighter in red or green
    // than the panel's dark blue grain ever is.
    auto cellShown = [&](int cell) {
        for (int y = 194; y < 222; y += 3)
            for (int x = 210 + 32 * cell; x < 238 + 32 * cell; x += 3) {
                const uint32_t p = gametest::ScreenPixel(wnd, x, y);
                if (((p >> 16) & 0xFF) > 120 || ((p >> 8) & 0xFF) > 120) return true;
            }
        return false;
    };
    // The initial event has put ally 1 into the party; cell 1 is free.
    EXPECT_TRUE(cellShown(0)) << "the initial event's ally is not in the party";
    EXPECT_FALSE(cellShown(1)) << "the party holds more than the initial event's ally";
    const uint32_t ready = gametest::ScreenPixel(wnd, 600, 100);
    // A unit's status window at (16, 16): its frame crosses these points.
    const POINT frame[] = {{15, 100}, {16, 100}, {17, 100}, {100, 15}, {100, 16}, {100, 17}};
    std::vector<uint32_t> noStatus;
    for (const POINT &p : frame) noStatus.push_back(gametest::ScreenPixel(wnd, p.x, p.y));
    auto status = [&](bool shown) {
        return std::function<bool()>([&, shown] {
            bool differs = false;
            for (size_t i = 0; i < noStatus.size(); ++i)
                differs = differs || gametest::ScreenPixel(wnd, frame[i].x, frame[i].y) != noStatus[i];
            return differs == shown;
        });
    };
    auto menuAt = [&](int row) {
        return std::function<bool()>([&, row] { return menu.ArrowAt(menuX, menuY + 16 * row) && status(false)(); });
    };
    SaveScreen("Prep_1_Ready");

    ASSERT_TRUE(menu.Row(4, VK_DOWN));
    ASSERT_TRUE(menu.Step('Z', menu.Gone(menuX, menuY + 64)));  // "スカウト"
    WaitFrames(wnd, 30);
    SaveScreen("Prep_2_Scout");
    const int cmdX = cCmd::GetCenterLeft(320, g_System.m_vecScoutCmd);
    ASSERT_TRUE(menu.Step('Z', menu.To(cmdX, 320 + 32))) << "the window opens on \"戻る\"";
    ASSERT_TRUE(menu.Step(VK_UP, menu.To(cmdX, 320 + 16)));
    SaveScreen("Prep_3_ScoutCommands");
    ASSERT_TRUE(menu.Step('Z', menu.Gone(cmdX, 320 + 16)));  // "雇う"
    ASSERT_TRUE(menu.Step('X', menu.To(menuX, menuY + 64)));
    ASSERT_TRUE(menu.Row(3, VK_UP));
    ASSERT_TRUE(menu.Step('Z', status(true)));  // "リーダー": the status of cell 0
    ASSERT_TRUE(menu.Step('Z', menuAt(3)));     // cell 0 leads
    ASSERT_TRUE(menu.Row(0, VK_UP));
    ASSERT_TRUE(menu.Step('Z', status(true)));  // "ステータス"
    WaitFrames(wnd, 30);
    SaveScreen("Prep_4_Status");
    EXPECT_TRUE(cellShown(1)) << "the hired ally is not in the party panel";
    ASSERT_TRUE(menu.Step('X', menuAt(0)));
    ASSERT_TRUE(menu.Row(7, VK_DOWN));
    ASSERT_TRUE(menu.SaveToSlotOne("Prep_5_SaveQuestion"));
    const std::function<bool()> saved = [] {
        return GetFileAttributesA("user_data\\SaveData01.dat") != INVALID_FILE_ATTRIBUTES;
    };
    EXPECT_TRUE(menu.WaitFor(saved)) << "slot 1 not written";
    ASSERT_TRUE(menu.WaitFor(menu.To(8, 48)));
    SaveScreen("Prep_6_Saved");
    ASSERT_TRUE(menu.Step('X', menu.To(menuX, menuY + 16 * 7)));
    ASSERT_TRUE(menu.Row(12, VK_DOWN));
    ASSERT_TRUE(menu.Step('Z', menu.To(240, 240)));  // "ゲーム終了"
    ASSERT_TRUE(menu.Step(VK_UP, menu.To(240, 224)));
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return gametest::ScreenPixel(wnd, 320, 240) == kTitleCentre; },
                           "the title after \"終了する\""))
        << "not back at the title";
    ASSERT_TRUE(ContinueToReady(game, wnd)) << "the saved game did not load";  // "続きから", the newest slot
    EXPECT_TRUE(WaitPixel(game, wnd, 600, 100, ready, 50)) << "not at the preparation";
    ASSERT_TRUE(menu.WaitFor(menu.To(menuX, menuY)));
    WaitFrames(wnd, 90);
    SaveScreen("Prep_7_Continued");
    EXPECT_TRUE(cellShown(1)) << "the hired ally is not back after loading";

    ASSERT_TRUE(menu.Row(9, VK_DOWN));
    ASSERT_TRUE(menu.Step('Z', menu.To(128, 256)));  // "トレーニング"
    WaitFrames(wnd, 30);
    SaveScreen("Prep_8_Training");
    const uint32_t training = gametest::ScreenPixel(wnd, 600, 100);
    // One win ends the training: "勝利数" one up from "-".
    ASSERT_TRUE(menu.Step(VK_DOWN, menu.To(128, 256 + 16)));
    for (int row = 2; row <= 4; ++row) ASSERT_TRUE(menu.Step(VK_DOWN, menu.To(128, 256 + 16 * row)));
    ASSERT_TRUE(menu.Step('Z', menu.Gone(128, 256 + 64)));
    WaitFrames(wnd, 30);
    ASSERT_TRUE(menu.Gone(128, 256 + 64)()) << "not editing the wins";
    PressKey(wnd, VK_UP);
    WaitFrames(wnd, 30);
    ASSERT_TRUE(menu.Step('Z', menu.To(128, 256 + 64)));
    WaitFrames(wnd, 30);
    for (int row = 3; row >= 0; --row) ASSERT_TRUE(menu.Step(VK_UP, menu.To(128, 256 + 16 * row))) << row;
    SaveScreen("Prep_9_TrainingOneWin");
    // The battle shows its time bar across the top (y 50), where the
    // training shows only its background; the background (the training's
    // grass, or the battle's, which the random terrain may make grass too)
    // repeats every 32 pixels, so a point of the bar differs from the point
    // 64 pixels below it. Once shown, a further press would be a command.
    const std::function<bool()> inBattle = [&] {
        for (int x : {150, 300, 450})
            if (gametest::ScreenPixel(wnd, x, 50) != gametest::ScreenPixel(wnd, x, 50 + 64)) return true;
        return false;
    };
    const std::function<bool()> inTraining = [&] {
        return !inBattle() && gametest::ScreenPixel(wnd, 600, 100) == training;
    };
    ASSERT_TRUE(menu.Step('Z', inBattle)) << "no battle";  // "戦闘開始": the ally against the enemy
    WaitFrames(wnd, 90);
    SaveScreen("Battle_1_Start");
    // The left character's command menu opens at (160, 224) once the clock
    // gives it the turn: the window's edge crosses these points. The foe
    // may act first, but its normal attack ("Miss") never hits, so the ally
    // always gets its turn.
    const POINT menuEdge[] = {{184, 224}, {200, 224}, {216, 224}, {232, 224}, {184, 280}, {216, 280}};
    // The forecast box is centred on x 320 from y 224, where the menu never
    // reaches: a column through its top edge and first line.
    std::vector<POINT> forecastBox;
    for (int y = 212; y < 252; ++y) forecastBox.push_back({320, y});
    // The terrain's background repeats every 32 pixels: a window shows as a
    // point that differs from the same point of the background 256 pixels
    // to the right (menu) or 64 pixels up (forecast), where nothing else is
    // drawn at these moments.
    auto covered = [&](const POINT *pts, size_t n, int dx, int dy) {
        for (size_t k = 0; k < n; ++k)
            if (gametest::ScreenPixel(wnd, pts[k].x, pts[k].y) !=
                gametest::ScreenPixel(wnd, pts[k].x + dx, pts[k].y + dy))
                return true;
        return false;
    };
    const std::function<bool()> menuShown = [&] { return covered(menuEdge, 6, 256, 0); };
    const std::function<bool()> forecastShown = [&] {
        return covered(forecastBox.data(), forecastBox.size(), 0, -64);
    };
    bool commands = false;
    commands = WaitShown(&game, menuShown, "the ally's command menu");
    ASSERT_TRUE(commands) << "the ally's command menu did not open";
    WaitFrames(wnd, 18);  // a frame or two more: the whole menu is drawn
    SaveScreen("Battle_2_Command");
    // "攻撃": the target and its forecast. Decide is pressed again only
    // while the menu shows and the forecast does not (the forecast box is
    // wide enough to cross the menu's points), since a second press
    // confirms the attack.
    bool forecast = false;
    for (int i = 0; i < 5 && !forecast; ++i) {
        if (!forecastShown() && menuShown()) PressKey(wnd, 'Z');
        forecast = menu.WaitFor(forecastShown);
    }
    ASSERT_TRUE(forecast) << "no forecast";
    WaitFrames(wnd, 18);
    SaveScreen("Battle_3_Forecast");
    PressKey(wnd, 'Z');  // the attack: name, effect, hit reaction, digits
    for (int k = 0; k < 12; ++k) {
        WaitFrames(wnd, 7);
        SaveScreen(("Battle_4_Action_" + std::to_string(k)).c_str());
    }
    // The rest runs on the decide key (commands, targets, the report) until
    // the one win returns to the training menu.
    bool back = false;
    int shot = 0;
    for (int i = 0; i < 600 && !back; ++i) {
        if (i % 4 == 0) PressKey(wnd, 'Z');
        WaitFrames(wnd, 9);
        if (shot < 30) SaveScreen(("Battle_5_Rest_" + std::to_string(shot++)).c_str());
        back = inTraining();
    }
    EXPECT_TRUE(back) << "the training battle did not end";
    EXPECT_TRUE(WaitShown(&game, inTraining, "back in the training menu")) << "not back in the training menu";
    WaitFrames(wnd, 30);
    SaveScreen("Prep_10_BackInTraining");

    ASSERT_TRUE(EndsWithExitZero(game, wnd));
}

}  // namespace
