// The game's start-up reading of "System.ini" and the values derived from it.
//  - a good file: its values, no box, nothing in the report
//  - a missing file and a file without "Exit" after some good lines: the
//    failure text in a box and in the report, and every field back at its
//    key-table default (also those the file had set)
//  - derived values over a table: VSync 2+ becomes 1, Direct3D with VSync
//    forces 60 fps, otherwise the rate is clamped to 20..60; the windowed
//    flag, the fps ratios and the fade speed follow
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/System.h"
#include "data/tests/TestSupport.h"
#include "game/shell/GameSettings.h"

namespace {

using testsupport::BoxRecorder;
using testsupport::ReadAll;
using testsupport::TempFolder;
using testsupport::WriteAll;

GAME_SETTINGS Defaults(const VECTOR_CLASS<cIni> &keys)
{
    GAME_SETTINGS s = {};
    SetSystemIniDefaults(s, keys);
    return s;
}

TEST(GameSettings, GoodFileIsReadSilently)
{
    TempFolder dir;
    ASSERT_TRUE(CreateReportFile("Report.txt"));
    cSystem system;
    ASSERT_TRUE(WriteAll("System.ini", "WindowMode=0\r\nFrameRate=30 // half\r\nExit\r\n"));
    BoxRecorder boxes;
    GAME_SETTINGS s;
    std::memset(&s, 0x55, sizeof s);
    EXPECT_TRUE(LoadGameSettings("System.ini", s, system.m_vecIni));
    GAME_SETTINGS expected = Defaults(system.m_vecIni);
    expected.nWindowMode = 0;
    expected.nFrameRate = 30;
    EXPECT_EQ(std::memcmp(&s, &expected, sizeof s), 0);
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(ReadAll("Report.txt"), "");
}

TEST(GameSettings, FailedReadReportsAndFallsBackToEveryDefault)
{
    const struct {
        const char *name;
        const char *text;  // nullptr: no file
    } cases[] = {
        {"missing file", nullptr},
        {"no exit line", "WindowMode=0\nFrameRate=30\nEnglish=1\n"},
        {"exit without line feed", "Color=16\nExit"},
    };
    cSystem system;
    const GAME_SETTINGS expected = Defaults(system.m_vecIni);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        ASSERT_TRUE(CreateReportFile("Report.txt"));
        if (c.text) {
            ASSERT_TRUE(WriteAll("System.ini", c.text));
        }
        BoxRecorder boxes;
        GAME_SETTINGS s;
        std::memset(&s, 0x55, sizeof s);
        EXPECT_FALSE(LoadGameSettings("System.ini", s, system.m_vecIni));
        EXPECT_EQ(std::memcmp(&s, &expected, sizeof s), 0);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, kSystemIniFailedText);
        // The report is a text file: its line feeds come back as CR LF.
        EXPECT_EQ(ReadAll("Report.txt"), "System.ini の読み込みに失敗しました！\r\n"
                                         "System.ini のバージョンが古い可能性があります。\r\n");
    }
}

TEST(GameSettings, DerivedValues)
{
    const struct {
        int direct3d, windowMode, vsync, frameRate;
        int vsyncAfter, fps, windowed, fadeSpeed;
    } cases[] = {
        {1, 2, 2, 30, 1, 60, 1, 10},   // VSync 2 is on: the display paces at 60
        {1, 1, 1, 20, 1, 60, 1, 10},
        {1, 0, 0, 30, 0, 30, 0, 20},
        {1, 1, 0, 10, 0, 20, 1, 30},   // below the lowest rate
        {1, 1, 0, 120, 0, 60, 1, 10},  // above the highest
        {1, 1, 0, 45, 0, 45, 1, 13},   // 60 / 45 x 10 = 13.3
        {0, 1, 1, 25, 1, 25, 1, 24},   // no vertical-blank pacing without Direct3D
        {1, 1, -3, 0, -3, 20, 1, 30},  // a negative VSync counts as off
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.vsync << " " << c.frameRate);
        GAME_SETTINGS s = {};
        s.nDirect3D = c.direct3d;
        s.nWindowMode = c.windowMode;
        s.nVSync = c.vsync;
        s.nFrameRate = c.frameRate;
        GAME_FRAME_SETUP setup = NormaliseGameSettings(s);
        EXPECT_EQ(s.nVSync, c.vsyncAfter);
        EXPECT_EQ(s.nFrameRate, c.fps);
        EXPECT_EQ(setup.nFps, c.fps);
        EXPECT_EQ(setup.bWindowed, c.windowed);
        EXPECT_DOUBLE_EQ(setup.dFpsRate, c.fps / 60.0);
        EXPECT_DOUBLE_EQ(setup.dFpsInverse, 60.0 / c.fps);
        EXPECT_EQ(setup.nFadeSpeed, c.fadeSpeed);
    }
}

}  // namespace
