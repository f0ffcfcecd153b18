// The game window's procedure on the real game window (class
// "QuillmoorStudio2"), with the music manager replaced by a recorder.
//  - WM_CLOSE by a table of windowed x test play x scene x who asked: only a
//    windowed game outside a test play, away from the title, closed by the
//    player asks "終了しますか？"; No keeps the window, Yes closes it and
//    stores "user_data\\Window.dat"
//  - the smallest size the window can be dragged to: 320 x 240 client
//  - the music command by a table: a slot whose number is 0 stops; slots 0,
//    1, 3, 4 register and play (the battle on channel 1); slot 2 by the
//    previous scene (world map: play; battle: resume, or play again on the
//    own MIDI sequencer; other: nothing) and while the event thread runs;
//    slot 5 and a disabled manager do nothing
//  - a sound-effect number past the table plays nothing
//  - test keys: idle on the title and outside a test play; F5, F6, F7 on the
//    map's used units; F6 and F7 in a battle on its first battle character
//    without a question; F8's notice away from the preparation menu; Esc
//    posts the player's close
#include <gtest/gtest.h>

#include <cstdio>

#include "data/Chara.h"
#include "data/Database.h"
#include "data/Media.h"
#include "data/Project.h"
#include "data/System.h"
#include "game/battle/BattleEngine.h"
#include "game/battle/BattleServices.h"
#include "game/battle/Unit.h"
#include "game/map/MapScene.h"
#include "game/battle/Party.h"
#include "game/shell/GameMenusHooks.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameSound.h"
#include "game/shell/tests/game/GameFixture.h"

namespace {

using gametest::GameTest;

std::vector<std::string> g_music;
int g_musicEnabled = 1;
int g_ownMidi = 0;

int RecEnabled() { return g_musicEnabled; }
int RecOwnMidi() { return g_ownMidi; }
int RecSetFile(int slot, const char *file, int volume)
{
    char line[128];
    std::snprintf(line, sizeof line, "file %d %s %d", slot, file, volume);
    g_music.push_back(line);
    return 1;
}
int RecPlay(int channel, int slot, int flag, int pause, int force)
{
    char line[64];
    std::snprintf(line, sizeof line, "play %d %d %d %d %d", channel, slot, flag, pause, force);
    g_music.push_back(line);
    return 1;
}
void RecResume(int channel, int slot, int loop, int keep, int force, int mode)
{
    char line[64];
    std::snprintf(line, sizeof line, "resume %d %d %d %d %d %d", channel, slot, loop, keep, force, mode);
    g_music.push_back(line);
}
void RecStop() { g_music.push_back("stop"); }
const MUSIC_DEVICE kRecorder = {&RecEnabled, &RecOwnMidi, &RecSetFile, &RecPlay, &RecResume, &RecStop};

unsigned __stdcall WaitingEvent(void *)
{
    MSG msg;
    while (!PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) Sleep(1);
    return 0;
}

class GameWindow : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        SetMusicDevice(&kRecorder);
        g_music.clear();
        g_musicEnabled = 1;
        g_ownMidi = 0;
        hwnd_ = gametest::OpenGameWindow();
        ASSERT_TRUE(hwnd_);
    }
    void TearDown() override
    {
        if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
        gametest::DropQuitMessage();
        SetMusicDevice(nullptr);
        GameTest::TearDown();
    }
    HWND hwnd_ = nullptr;
};

TEST_F(GameWindow, CloseAsksOnlyThePlayerOfAWindowedGameAwayFromTheTitle)
{
    struct Case {
        int testPlay, windowed, scene;
        LPARAM who;
        bool asks;
    };
    const Case cases[] = {
        {0, 1, kSceneMap, kPlayerClose, true},
        {0, 1, kSceneReady, kPlayerClose, true},
        {0, 1, kSceneTitle, kPlayerClose, false},
        {1, 1, kSceneMap, kPlayerClose, false},
        {0, 0, kSceneMap, kPlayerClose, false},
        {0, 1, kSceneMap, 0, false},  // a tested container, a fatal text, a failed load
    };
    for (const Case &c : cases) {
        if (!IsWindow(hwnd_)) {
            gametest::DropQuitMessage();
            hwnd_ = gametest::OpenGameWindow();
        }
        boxes_.calls.clear();
        g_bTestPlay = c.testPlay;
        g_bWindowed = c.windowed;
        g_GameSettings.nWindowMode = c.windowed;
        g_Game.m_nCurrentType = c.scene;
        SendMessageA(hwnd_, WM_CLOSE, 0, c.who);
        SCOPED_TRACE(std::to_string(c.testPlay) + std::to_string(c.windowed) + std::to_string(c.scene) +
                     std::to_string(c.who != 0));
        ASSERT_EQ(boxes_.calls.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(boxes_.calls[0].text, "終了しますか？\n");
            EXPECT_EQ(boxes_.calls[0].caption, "終了確認");
        }
        EXPECT_EQ(IsWindow(hwnd_) != 0, c.asks);  // the answer was No
    }
}

TEST_F(GameWindow, YesClosesAndStoresThePosition)
{
    CreateDirectoryA("user_data", nullptr);
    g_bGameInitialised = 1;
    g_Game.m_nCurrentType = kSceneMap;
    g_GameSettings.nEnglish = 1;
    boxes_.Answer(IDYES);
    SendMessageA(hwnd_, WM_CLOSE, 0, kPlayerClose);
    ASSERT_EQ(boxes_.calls.size(), 1u);
    EXPECT_EQ(boxes_.calls[0].caption, "End confirmation");
    EXPECT_FALSE(IsWindow(hwnd_));
    EXPECT_EQ(g_hMainWnd, nullptr);
    EXPECT_TRUE(testsupport::Exists("user_data\\Window.dat"));
    EXPECT_EQ(g_music, std::vector<std::string>({"stop"}));
}

// The window cannot be dragged smaller than a quarter of the 640 x 480
// screen (a smaller size in "Window.dat" is raised to it).
TEST_F(GameWindow, SmallestSizeIsAQuarterOfTheScreen)
{
    RECT outer, client;
    GetWindowRect(hwnd_, &outer);
    GetClientRect(hwnd_, &client);
    MINMAXINFO info = {};
    SendMessageA(hwnd_, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 320 + (outer.right - outer.left) - client.right);
    EXPECT_EQ(info.ptMinTrackSize.y, 240 + (outer.bottom - outer.top) - client.bottom);
}

TEST_F(GameWindow, MusicCommands)
{
    g_Database.m_vBgm.assign(6, cEdBgm());
    for (int i = 0; i < 6; ++i) {
        g_Database.m_vBgm[i].m_strFile = "bgm\\m" + std::to_string(i) + ".mid";
        g_Database.m_vBgm[i].m_nVolume = 10 * i;
    }
    g_System.m_vecBgm.assign(5, 0);
    g_System.m_vecBgmLoop.assign(5, 1);
    g_System.m_vecBgmLoop[3] = 0;
    struct Case {
        int slot, music, prev, eventRunning, ownMidi, enabled;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 1, {"stop"}},
        {0, 2, 0, 0, 0, 1, {"file 0 bgm\\m2.mid 20", "play 0 0 1 0 1"}},
        {1, 1, 0, 0, 0, 1, {"file 1 bgm\\m1.mid 10", "play 0 1 1 0 1"}},
        {3, 3, 0, 0, 0, 1, {"file 3 bgm\\m3.mid 30", "play 1 3 0 0 1"}},
        {4, 4, 0, 0, 0, 1, {"file 4 bgm\\m4.mid 40", "play 0 4 1 0 1"}},
        {2, 0, kSceneWorldMap, 0, 0, 1, {"stop"}},
        {2, 5, kSceneWorldMap, 0, 0, 1, {"file 2 bgm\\m5.mid 50", "play 0 2 1 1 1"}},
        {2, 5, kSceneBattle, 0, 0, 1, {"resume 0 2 1 1 1 1"}},
        {2, 5, kSceneBattle, 0, 1, 1, {"play 0 2 1 1 1"}},
        {2, 5, kSceneReady, 0, 0, 1, {}},
        {2, 5, kSceneReady, 1, 0, 1, {"file 2 bgm\\m5.mid 50", "play 0 2 1 1 1"}},
        {5, 5, 0, 0, 0, 1, {}},
        {0, 2, 0, 0, 0, 0, {}},
    };
    g_Party.m_vSceneBgm.assign(5, 0);
    for (const Case &c : cases) {
        g_music.clear();
        if (c.slot == 0 || c.slot == 4) g_System.m_vecBgm[c.slot] = c.music;
        if (c.slot >= 1 && c.slot <= 3) g_Party.m_vSceneBgm[c.slot] = c.music;
        g_Game.m_nPrevType = c.prev;
        g_ownMidi = c.ownMidi;
        g_musicEnabled = c.enabled;
        if (c.eventRunning) {
            ASSERT_TRUE(g_EventThread.Start(&WaitingEvent, nullptr));
        }
        SendMessageA(hwnd_, WM_MUSIC_COMMAND, WPARAM(c.slot), 0);
        if (c.eventRunning) g_EventThread.Stop();
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " prev " + std::to_string(c.prev));
        EXPECT_EQ(g_music, c.calls);
    }
    g_Party.Init();
    g_Database.SetDefault();
    g_System.m_vecBgm.Fill(0);
}

TEST_F(GameWindow, SoundEffectPastTheTablePlaysNothing)
{
    EXPECT_EQ(SendMessageA(hwnd_, WM_PLAY_SE, 100000, 0), 0);
    EXPECT_EQ(SendMessageA(hwnd_, WM_PLAY_SE, WPARAM(g_vecSoundEffects.Count()), 0), 0);
}

TEST_F(GameWindow, TestKeys)
{
    cChara used, unused;
    used.m_nClass = 1;
    used.m_Param[kParamHP].m_nValue = 50;
    used.m_Param[kParamHP].m_nCurrent = 10;
    used.m_Param[kParamSP].m_nValue = 20;
    UnitActed(used) = 1;
    unused.m_nClass = 0;
    unused.m_Param[kParamHP].m_nValue = 50;
    unused.m_Param[kParamHP].m_nCurrent = 10;
    UnitActed(unused) = 1;

    // On the title and outside a test play every key is idle.
    g_bTestPlay = 1;
    for (WPARAM key = VK_F1; key <= VK_F9; ++key) SendMessageA(hwnd_, WM_KEYDOWN, key, 0);
    EXPECT_TRUE(boxes_.calls.empty());

    g_Game.m_nCurrentType = kSceneMap;
    g_Game.ChangeScene(kSceneMap);
    ASSERT_TRUE(g_lpMapScene);
    g_lpMapScene->m_lstUnit.push_back(&used);
    g_lpMapScene->m_lstUnit.push_back(&unused);

    g_bTestPlay = 0;
    SendMessageA(hwnd_, WM_KEYDOWN, VK_F6, 0);
    SendMessageA(hwnd_, WM_KEYDOWN, VK_F5, 0);
    EXPECT_TRUE(boxes_.calls.empty());
    EXPECT_EQ(UnitActed(used), 1);

    g_bTestPlay = 1;
    SendMessageA(hwnd_, WM_KEYDOWN, VK_F5, 0);
    EXPECT_EQ(UnitActed(used), 0);
    EXPECT_EQ(UnitActed(unused), 1);

    SendMessageA(hwnd_, WM_KEYDOWN, VK_F6, 0);  // answered No
    ASSERT_EQ(boxes_.calls.size(), 1u);
    EXPECT_EQ(boxes_.calls[0].text, "味方全員を全回復させますか？");
    EXPECT_EQ(boxes_.calls[0].caption, "テストコマンド");
    EXPECT_EQ(boxes_.calls[0].owner, hwnd_);
    EXPECT_EQ(UnitCurrentHp(used), 10);

    boxes_.Answer(IDYES);
    SendMessageA(hwnd_, WM_KEYDOWN, VK_F6, 0);
    EXPECT_EQ(UnitCurrentHp(used), 50);
    EXPECT_EQ(used.m_Param[kParamSP].m_nCurrent, 20);
    EXPECT_EQ(UnitCurrentHp(unused), 10);

    SendMessageA(hwnd_, WM_KEYDOWN, VK_F7, 0);
    EXPECT_EQ(boxes_.calls.back().text, "味方全員のHPを1にしますか？");
    EXPECT_EQ(UnitCurrentHp(used), 1);
    EXPECT_EQ(UnitCurrentHp(unused), 10);

    // In a battle F6 and F7 touch the first battle character only, and ask
    // nothing; the map's units stay as they were.
    boxes_.calls.clear();
    g_Game.m_bKeepScenes = 1;
    g_Game.ChangeScene(kSceneBattle);
    cBattleEngine *battle = LiveBattleScene();
    ASSERT_TRUE(battle);
    for (cBattleChara *c : {&battle->m_Left, &battle->m_Right}) {
        c->m_Param[kParamHP].m_nValue = 40;
        c->m_Param[kParamHP].m_nCurrent = 12;
        c->m_Param[kParamSP].m_nValue = 30;
        c->m_Param[kParamSP].m_nCurrent = 3;
    }
    SendMessageA(hwnd_, WM_KEYDOWN, VK_F6, 0);
    EXPECT_EQ(battle->m_Left.Now(kParamHP), 40);
    EXPECT_EQ(battle->m_Left.Now(kParamSP), 30);
    EXPECT_EQ(battle->m_Right.Now(kParamHP), 12);
    EXPECT_EQ(battle->m_Right.Now(kParamSP), 3);
    SendMessageA(hwnd_, WM_KEYDOWN, VK_F7, 0);
    EXPECT_EQ(battle->m_Left.Now(kParamHP), 1);
    EXPECT_EQ(battle->m_Left.Now(kParamSP), 30);
    EXPECT_EQ(battle->m_Right.Now(kParamHP), 12);
    EXPECT_TRUE(boxes_.calls.empty());
    EXPECT_EQ(UnitCurrentHp(used), 1);
    g_Game.m_bKeepScenes = 0;
    g_Game.ChangeScene(kSceneMap);
    EXPECT_FALSE(LiveBattleScene());

    // F8 away from the preparation scene's main menu: the notice only.
    boxes_.calls.clear();
    SendMessageA(hwnd_, WM_KEYDOWN, VK_F8, 0);
    ASSERT_EQ(boxes_.calls.size(), 1u);
    EXPECT_EQ(boxes_.calls[0].type, UINT(MB_OK));
    EXPECT_NE(boxes_.calls[0].text.find("テストプレイ用のF8キー"), std::string::npos);

    g_lpMapScene->m_lstUnit.clear();
    g_Game.m_bKeepScenes = 1;
    g_Game.ChangeScene(kSceneReady);
    g_Game.Scene(kSceneReady)->m_nPhase = 1;
    boxes_.calls.clear();
    boxes_.Answer(IDNO);
    SendMessageA(hwnd_, WM_KEYDOWN, VK_F8, 0);
    ASSERT_EQ(boxes_.calls.size(), 1u);
    EXPECT_EQ(boxes_.calls[0].type, UINT(MB_YESNO));

    // Esc is the player's close in every mode.
    SendMessageA(hwnd_, WM_KEYDOWN, VK_ESCAPE, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, hwnd_, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    EXPECT_EQ(msg.lParam, kPlayerClose);
}

}  // namespace
