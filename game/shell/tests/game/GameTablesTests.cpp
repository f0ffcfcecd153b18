// The game's tables and the start-up rules derived from the settings.
//  - frame rate: FrameRate 10 -> 20, 120 -> 60, VSync 1 with Direct3D -> 60;
//    at 30 fps the input repeats after 9 frames, then every 3, fade speed 20
//  - colour depth: "Color" 24 refused with the general text, 16 in a window
//    on a 32-bit desktop with the window-mode text, 0 full screen -> 32
//  - the start-up image list, the term names and the screen positions
//  - LIST_CLASS::InsertAt at the front, inside and past the end
//  - a bad index of VECTOR_CLASS<cSkill>: the error line, a posted close,
//    element 0
//  - FillStrings, SE_DATA::Clear, cWindowInfo's clamped read, cOption
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "data/Friend.h"
#include "data/Skill.h"
#include "framework/SoundEffects.h"
#include "game/shell/GameOption.h"
#include "game/shell/GameStart.h"
#include "game/shell/Input.h"
#include "game/shell/WindowInfo.h"
#include "game/shell/tests/game/GameFixture.h"

namespace {

using gametest::GameTest;
using GameTables = GameTest;

TEST_F(GameTables, FrameRateRepeatAndFadeSpeed)
{
    struct Case {
        int frameRate, vsync;
        int fps, fade, delay, interval;
    };
    const Case cases[] = {
        {10, 0, 20, 30, 6, 2},
        {120, 0, 60, 10, 18, 6},
        {30, 1, 60, 10, 18, 6},   // Direct3D presenting on the vertical blank
        {30, 2, 60, 10, 18, 6},   // VSync 2 counts as 1
        {30, 0, 30, 20, 9, 3},
    };
    for (const Case &c : cases) {
        GAME_SETTINGS s = {};
        s.nDirect3D = 1;
        s.nWindowMode = 1;
        s.nFrameRate = c.frameRate;
        s.nVSync = c.vsync;
        ApplyFrameSetup(NormaliseGameSettings(s));
        SCOPED_TRACE(c.frameRate);
        EXPECT_EQ(g_Game.m_nFps, c.fps);
        EXPECT_EQ(g_Game.m_nFadeSpeed, c.fade);
        EXPECT_DOUBLE_EQ(g_Game.m_dFpsRate, c.fps / 60.0);
        EXPECT_EQ(g_vecInput[0].m_nRepeatDelay, c.delay);
        EXPECT_EQ(g_vecInput[0].m_nRepeatInterval, c.interval);
    }
}

TEST_F(GameTables, ColourDepth)
{
    struct Case {
        int color, windowed, desktop;
        int depth;
        const char *text;
    };
    const Case cases[] = {
        {24, 1, 32, 0, kScreenModeText},
        {24, 0, 32, 0, kScreenModeText},
        {16, 1, 32, 0, kWindowDepthText},
        {32, 1, 16, 0, kWindowDepthText},
        {0, 0, 16, 32, nullptr},
        {0, 1, 32, 32, nullptr},
        {0, 1, 24, 0, kScreenModeText},  // a 24-bit desktop cannot host a window
        {16, 0, 32, 16, nullptr},
        {32, 1, 32, 32, nullptr},
    };
    for (const Case &c : cases) {
        const char *text = nullptr;
        SCOPED_TRACE(std::to_string(c.color) + " " + std::to_string(c.windowed) + " " + std::to_string(c.desktop));
        EXPECT_EQ(ChooseColourDepth(c.color, c.windowed, c.desktop, &text), c.depth);
        EXPECT_EQ(text, c.text);
    }
    EXPECT_STREQ(kScreenModeText, "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！");
}

TEST_F(GameTables, StartupListTermsAndPositions)
{
    std::set<int> rows(kStartupImages, kStartupImages + kStartupImageCount);
    EXPECT_EQ(rows.size(), size_t(kStartupImageCount));
    for (int n : rows) {
        EXPECT_GE(n, 0);
        EXPECT_LT(n, kSystemImageCount);
    }
    // Every character sheet with its mirrored twin, none of the title's.
    for (int n = kFirstCharacterRow; n <= kLastCharacterRow; ++n) EXPECT_TRUE(rows.count(n)) << n;
    EXPECT_FALSE(rows.count(8));
    EXPECT_EQ(kStartupImages[0], 48);
    EXPECT_EQ(kStartupImages[kStartupImageCount - 1], 1);

    EXPECT_STREQ(kMessageTermNames[0], "BEFORE");
    EXPECT_STREQ(kMessageTermNames[6], "LEADER");
    EXPECT_STREQ(kMessageTermNames[11], "TURN");
    EXPECT_STREQ(kMessageTermNames[kMessageTermCount], "");

    EXPECT_EQ(kTitleMenuPos.x, 192);
    EXPECT_EQ(kTitleMenuPos.y, 320);
    EXPECT_EQ(kShopListPos.w, 256);
    EXPECT_EQ(kWorldMapQuestionY, 272);
    EXPECT_EQ(g_vecRoster.Count(), kRosterSize);
}

TEST_F(GameTables, ListInsertAt)
{
    LIST_CLASS<int> list;
    list.InsertAt(0, 1);  // empty: appends
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), std::vector<int>({1}));
    list.InsertAt(5, 2);  // past the end: appends
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), std::vector<int>({1, 2}));
    list.InsertAt(0, 0);  // front
    list.InsertAt(2, 9);  // before element 2
    EXPECT_EQ(std::vector<int>(list.begin(), list.end()), std::vector<int>({0, 1, 9, 2}));
    list.InsertAt(4, 7);  // at the count: appends
    EXPECT_EQ(list.back(), 7);
}

TEST_F(GameTables, BadSkillIndexReportsClosesAndGivesElementZero)
{
    VECTOR_CLASS<cSkill> skills(3);
    cSkill &got = skills.At(5);
    EXPECT_EQ(&got, &skills[0]);
    const std::string line = "err V[5] ( 3 , " + std::to_string(sizeof(cSkill)) + " )";
    EXPECT_NE(Report().find(line), std::string::npos) << Report();
    ASSERT_EQ(closes_.calls().size(), 1u);
    EXPECT_EQ(closes_.calls()[0], CloseReaction::PostCloseMessage);
}

TEST_F(GameTables, FillStringsAndClearSoundEntry)
{
    VECTOR_CLASS<std::string> list(3, "x");
    EXPECT_EQ(FillStrings(list, "abc"), 3);
    EXPECT_EQ(list[2], "abc");
    EXPECT_EQ(FillStrings(list, nullptr), 3);
    EXPECT_EQ(list[0], "");

    SE_DATA entry;
    std::memset(&entry, 0x5A, sizeof entry);
    entry.Clear();
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(entry.m_szFileName);
    for (size_t i = 0; i < sizeof entry.m_szFileName; ++i) ASSERT_EQ(bytes[i], 0);
    EXPECT_EQ(entry.m_lpBuffer, nullptr);
    EXPECT_EQ(entry.m_nCount, 0);
    EXPECT_EQ(entry.m_nNext, 0);
}

TEST_F(GameTables, WindowInfoClampsOnReadAndOptionDefaults)
{
    CreateDirectoryA("user_data", nullptr);
    cWindowInfo info;
    info.Set(-50, 99999, 800, 600, 1);
    ASSERT_TRUE(info.Save("user_data\\Window.dat"));
    EXPECT_EQ(testsupport::ReadAll("user_data\\Window.dat").size(), 24u);  // version + five values
    cWindowInfo read;
    ASSERT_TRUE(read.Load("user_data\\Window.dat"));
    EXPECT_EQ(read.m_nX, 0);
    EXPECT_EQ(read.m_nY, GetSystemMetrics(SM_CYFULLSCREEN));
    EXPECT_EQ(read.m_nWidth, 800);
    EXPECT_EQ(read.m_bMaximised, 1);

    cOption option;
    EXPECT_EQ(option.m_bBgm, 1);
    EXPECT_EQ(option.m_nSeStep, 7);
    EXPECT_EQ(option.GetVolumeDb(), -150);  // entry 7 of the attenuation table
    EXPECT_FALSE(option.Load("user_data\\Option.dat"));  // missing: defaults stay
    EXPECT_EQ(option.m_nSeStep, 7);
}

}  // namespace
