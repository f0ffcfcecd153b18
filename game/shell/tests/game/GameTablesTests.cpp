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
//  - option values out of range are held to their ranges on read; a damaged
//    option or window file leaves the values as they were and is kept as
//    "<name>.bak" (with the box that says so) before the first save over it
//  - a stored window position and size always fit the work area; a stored
//    client below the smallest is raised to it, not damage
//  - the start-up's system settings and tables: a file newer than this
//    program says so with its name, a damaged one says the load failed,
//    and a damaged common-variable file gets the standard load-failure box
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

#include "data/Friend.h"
#include "data/Project.h"
#include "data/WorldMap.h"
#include "data/VectorSerial.h"
#include "data/System.h"
#include "data/SkillList.h"
#include "data/ProjectPaths.h"
#include "data/Land.h"
#include "data/GValInfo.h"
#include "data/Event.h"
#include "data/Enemy.h"
#include "data/DataFile.h"
#include "data/Class.h"
#include "data/Skill.h"
#include "framework/SoundEffects.h"
#include "framework/Window.h"
#include "game/shell/GameOption.h"
#include "game/shell/GameStart.h"
#include "game/shell/Input.h"
#include "game/shell/WindowInfo.h"
#include "game/shell/tests/game/GameFixture.h"

namespace {

using gametest::GameTest;
using GameTables = GameTest;

// The bytes of a "Window.dat" of this version with these values.
std::string WindowFile(int x, int y, int width, int height)
{
    std::string bytes("\x05\x01\x00\x00", 4);
    for (int v : {x, y, width, height, 0}) bytes.append(reinterpret_cast<const char *>(&v), 4);
    return bytes;
}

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

TEST_F(GameTables, OptionValuesAreHeldToTheirRangesOnRead)
{
    CreateDirectoryA("user_data", nullptr);
    const struct {
        int bgm, step, wantBgm, wantStep;
    } cases[] = {
        {1, -5, 1, 0}, {0, 11, 0, 10}, {7, 3, 1, 3}, {-1, 0x7FFFFFFF, 0, 10}, {0, 10, 0, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        std::string bytes("\x05\x01\x00\x00", 4);
        bytes.append(reinterpret_cast<const char *>(&c.bgm), 4);
        bytes.append(reinterpret_cast<const char *>(&c.step), 4);
        ASSERT_TRUE(testsupport::WriteAll("user_data\\Option.dat", bytes));
        cOption option;
        ASSERT_TRUE(option.Load("user_data\\Option.dat"));
        EXPECT_EQ(option.m_bBgm, c.wantBgm);
        EXPECT_EQ(option.m_nSeStep, c.wantStep);
        EXPECT_LE(option.GetVolumeDb(), 0);
    }
    EXPECT_TRUE(boxes_.calls.empty());
}

TEST_F(GameTables, ADamagedOptionOrWindowFileIsKeptAsideBeforeItIsWritten)
{
    CreateDirectoryA("user_data", nullptr);
    const struct {
        const char *path;
        std::string bytes;
    } cases[] = {
        {"user_data\\Option.dat", std::string("\x05\x01\x00\x00\x01\x00", 6)},
        {"user_data\\Window.dat", std::string("\x05\x01\x00\x00\x10\x00\x00\x00\x20", 9)},
        // Whole, but of a version newer than this program's.
        {"user_data\\Window.dat", "\x06\x01" + WindowFile(10, 10, 640, 480).substr(2)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(testsupport::WriteAll(c.path, c.bytes));
        boxes_.calls.clear();
        cOption option;
        option.m_nSeStep = 4;
        cWindowInfo info;
        info.Set(30, 40, 640, 480, 0);
        const bool isOption = std::string(c.path).find("Option") != std::string::npos;
        cSerial &record = isOption ? static_cast<cSerial &>(option) : static_cast<cSerial &>(info);
        EXPECT_FALSE(record.Load(c.path));
        // The values in use stay as they were.
        EXPECT_EQ(option.m_bBgm, 1);
        EXPECT_EQ(option.m_nSeStep, 4);
        EXPECT_EQ(info.m_nX, 30);
        EXPECT_EQ(info.m_nWidth, 640);
        EXPECT_TRUE(boxes_.calls.empty()) << "the start-up read is silent";

        ASSERT_TRUE(record.Save(c.path));
        const std::string kept = std::string(c.path) + ".bak";
        EXPECT_EQ(testsupport::ReadAll(kept.c_str()), c.bytes);
        ASSERT_EQ(boxes_.calls.size(), 1u);
        const char *reason = c.bytes[0] == '\x06' ? "ソフトより上位のバージョンのファイルです" : "ファイルが壊れています";
        EXPECT_EQ(boxes_.calls[0].text, std::string(c.path) + " は読み込めなかったため、上書きせずに " + kept +
                                            " として残しました。\n（" + reason + "）");
        EXPECT_EQ(testsupport::ReadAll(c.path).size(), isOption ? 12u : 24u);
        DeleteFileA(kept.c_str());
    }
}

// A whole file is read whatever its values: a client size below the
// smallest the window can be dragged to is raised to it, side by side, the
// position kept; nothing is said and nothing is kept aside at the save.
TEST_F(GameTables, AWindowFileBelowTheSmallestClientIsRaisedNotDamage)
{
    CreateDirectoryA("user_data", nullptr);
    const struct {
        int w, h, wantW, wantH;
    } cases[] = {
        {64, 64, kMinClientWidth, kMinClientHeight},
        {640, kMinClientHeight - 1, 640, kMinClientHeight},
        {kMinClientWidth - 1, 480, kMinClientWidth, 480},
        {-5, 0, kMinClientWidth, kMinClientHeight},
        {kMinClientWidth, kMinClientHeight, kMinClientWidth, kMinClientHeight},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        ASSERT_TRUE(testsupport::WriteAll("user_data\\Window.dat", WindowFile(10, 20, c.w, c.h)));
        boxes_.calls.clear();
        cWindowInfo info;
        ASSERT_TRUE(info.Load("user_data\\Window.dat"));
        EXPECT_EQ(info.m_nX, 10);
        EXPECT_EQ(info.m_nY, 20);
        EXPECT_EQ(info.m_nWidth, c.wantW);
        EXPECT_EQ(info.m_nHeight, c.wantH);
        ASSERT_TRUE(info.Save("user_data\\Window.dat"));
        EXPECT_FALSE(testsupport::Exists("user_data\\Window.dat.bak"));
        EXPECT_TRUE(boxes_.calls.empty());
    }
}

TEST_F(GameTables, AStoredWindowAlwaysFitsTheWorkArea)
{
    // The clamped read's largest position still leaves the window off the
    // screen; held to the work area it ends at the area's corner.
    CreateDirectoryA("user_data", nullptr);
    cWindowInfo offScreen;
    offScreen.Set(0x7FFFFFFF, 0x7FFFFFFF, 640, 480, 0);
    ASSERT_TRUE(offScreen.Save("user_data\\Window.dat"));
    cWindowInfo read;
    ASSERT_TRUE(read.Load("user_data\\Window.dat"));
    const RECT work = {0, 0, 1024, 740};
    int x = read.m_nX, y = read.m_nY;
    ClampToWorkArea(x, y, 646, 509, work);
    EXPECT_EQ(x, 1024 - 646);
    EXPECT_EQ(y, 740 - 509);
    const struct {
        int w, h, wantW, wantH;
    } sizes[] = {
        {800, 600, 800, 600},
        {0x7FFFFFFF, -4, 1024 - 6, kMinClientHeight},   // the frame's 6 pixels are left
        {0, 99999, kMinClientWidth, 740 - 29},          // and the caption's 29
        {1024, 740, 1024 - 6, 740 - 29},                 // the screen's size: the window fits whole
    };
    for (const auto &s : sizes) {
        int w = s.w, h = s.h;
        FitClientSize(w, h, work, 6, 29);
        EXPECT_EQ(w, s.wantW);
        EXPECT_EQ(h, s.wantH);
    }
    // The work area of a point far off every screen is a real monitor's.
    const RECT nearest = WorkAreaAt(0x7FFFFFFF, 0x7FFFFFFF);
    EXPECT_GT(nearest.right - nearest.left, 0);
    EXPECT_GT(nearest.bottom - nearest.top, 0);
}

TEST_F(GameTables, StartUpLoadsNameTheFileAndSayWhenItIsNewer)
{
    // The loads replace the program's tables: they are put back after.
    struct Keep {
        cSystem system = g_System;
        VECTOR_CLASS<cGValInfo> vars = g_vecGValInfo;
        VECTOR_CLASS<cLand> lands = g_vecLand;
        VECTOR_CLASS<cSkillList> lists = g_vecSkillList;
        VECTOR_CLASS<cClass> classes = g_vecClass;
        VECTOR_CLASS<cFriend> friends = g_vecFriend;
        VECTOR_CLASS<cEnemy> enemies = g_vecEnemy;
        cWorldMap worldMap = g_WorldMap;
        ~Keep()
        {
            g_System = system;
            g_vecGValInfo = vars;
            g_vecLand = lands;
            g_vecSkillList = lists;
            g_vecClass = classes;
            g_vecFriend = friends;
            g_vecEnemy = enemies;
            g_WorldMap = worldMap;
        }
    };
    std::unique_ptr<Keep> keep(new Keep());
    const char *const folders[] = {"data", "data\\database"};
    for (const char *folder : folders) CreateDirectoryA(folder, nullptr);
    // Small valid files of every kind.
    cSystem system;
    ASSERT_TRUE(system.Save(g_strPathSystem));
    VECTOR_CLASS<cGValInfo> vars(3);
    ASSERT_TRUE(SaveVectorFile(vars, g_strPathGValInfo));
    VECTOR_CLASS<cLand> lands(2);
    ASSERT_TRUE(SaveVectorFile(lands, g_strPathLand));
    VECTOR_CLASS<cSkillList> lists(1);
    ASSERT_TRUE(SaveVectorFile(lists, g_strPathSkill));
    VECTOR_CLASS<cClass> classes(2);
    ASSERT_TRUE(SaveVectorFile(classes, g_strPathClass));
    VECTOR_CLASS<cFriend> friends(2);
    ASSERT_TRUE(SaveVectorFile(friends, g_strPathFriend));
    VECTOR_CLASS<cEnemy> enemies(2);
    ASSERT_TRUE(SaveVectorFile(enemies, g_strPathEnemy));
    cWorldMap worldMap;
    ASSERT_TRUE(worldMap.Save(g_strPathWorldMap));
    cEvent start;
    ASSERT_TRUE(start.Save(g_strPathStartEvent));
    const bool loaded = LoadGameSystem() && LoadGameTables();
    ASSERT_TRUE(loaded) << boxes_.calls.size();
    ASSERT_TRUE(boxes_.calls.empty());

    const char kNewer[] = "\nソフトより上位のバージョンのファイルは使用できません。";
    const char *const paths[] = {g_strPathSystem, g_strPathGValInfo, g_strPathLand,     g_strPathSkill,
                                 g_strPathClass,  g_strPathFriend,   g_strPathEnemy,    g_strPathWorldMap,
                                 g_strPathStartEvent};
    for (const char *path : paths) {
        const std::string good = testsupport::ReadAll(path);
        struct Mutation {
            const char *what;
            std::string bytes;
            std::string text;
        } mutations[] = {
            {"version 262", std::string("\x06\x01\x00\x00", 4) + good.substr(4),
             std::string(path) + " のロードに失敗！" + kNewer},
            {"header only", good.substr(0, 4), std::string(path) + " のロードに失敗！"},
        };
        for (const Mutation &m : mutations) {
            SCOPED_TRACE(std::string(path) + " " + m.what);
            ASSERT_TRUE(testsupport::WriteAll(path, m.bytes));
            boxes_.calls.clear();
            const size_t closes = closes_.calls().size();
            const bool ok = path == g_strPathSystem ? LoadGameSystem() : LoadGameTables();
            EXPECT_FALSE(ok);
            ASSERT_EQ(boxes_.calls.size(), 1u);
            EXPECT_EQ(boxes_.calls[0].text, m.text);
            EXPECT_EQ(closes_.calls().size(), closes + 1);
        }
        ASSERT_TRUE(testsupport::WriteAll(path, good));
    }

    // The common variables alone may be missing: the start goes on.
    DeleteFileA(g_strPathGValInfo);
    boxes_.calls.clear();
    EXPECT_TRUE(LoadGameTables());
    EXPECT_TRUE(boxes_.calls.empty());
}

}  // namespace
