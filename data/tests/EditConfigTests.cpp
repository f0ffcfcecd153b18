// Editor and test-play settings.
//  - a fresh editor (no file anywhere): the defaults, nothing remembered
//  - the file layout: stream, then seven 24-byte window records in window order
//  - old streams: version 25 (legacy values, no m_nReserved, "stg" paths get
//    "stg2") against version 106 (no legacy values, paths kept)
//  - window records pulled onto the screen: x = -50 -> 0, far right -> screen width
//  - the one-time move from "data\\" to "e_data\\", and an unreadable new file
//    that must not fall back to the old one
//  - test play: version 220 holds only the five options; a project older than
//    221 without Testplay.dat takes the program from the editor settings
#include <gtest/gtest.h>

#include <string>

#include "data/EditConfig.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/tests/RecordBytes.h"
#include "data/tests/TestSupport.h"

using recordbytes::Bytes;

namespace {

class EditConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateDirectoryA("data", nullptr);
        CreateDirectoryA("e_data", nullptr);
        g_EditConfig = cEditConfig();
        g_TestPlay = cTestPlay();
    }
    void TearDown() override
    {
        g_EditConfig = cEditConfig();
        g_TestPlay = cTestPlay();
        SetEcLog(0, "");
    }
    testsupport::TempFolder m_dir;
    testsupport::BoxRecorder m_boxes;
};

void AppendWindows(Bytes &b, int firstX)
{
    for (int i = 0; i < kEditWindowCount; ++i) b.Ints({1, firstX + i, 20, 300, 200, 1});
}

}  // namespace

TEST_F(EditConfigTest, FreshEditorStartsWithDefaults)
{
    EXPECT_EQ(0, LoadEditConfig());
    const cEditConfig &c = g_EditConfig;
    EXPECT_EQ(3, c.m_nUndoDepth);
    EXPECT_EQ(1, c.m_bEvtEditPlaced);
    EXPECT_EQ(1, c.m_bEvtEditBeforePlace);
    EXPECT_EQ(1, c.m_bWorldEvtEditPlaced);
    EXPECT_EQ(1, c.m_bWorldEvtEditBeforePlace);
    EXPECT_EQ(1, c.m_bWorldEvtAutoNumber);
    EXPECT_EQ(1, c.m_bOldTestAutoDetect);
    EXPECT_EQ("data\\stg\\Default.stg2", c.m_strDefaultStage);
    for (const cWndPosInfo &pos : c.m_aWndPos) {
        EXPECT_EQ(0, pos.m_bStored);
        EXPECT_EQ(1, pos.m_nFlag);
    }
    EXPECT_FALSE(testsupport::Exists(g_strPathEditConfig));

    cTestPlay t;
    EXPECT_EQ(1, t.m_bAutoDetect);
    EXPECT_EQ("", t.m_strGamePath);
    EXPECT_EQ(2, t.m_nTraining);
    EXPECT_EQ(0, t.m_nRandomSkill);
}

TEST_F(EditConfigTest, FileIsStreamThenSevenWindowRecords)
{
    cEditConfig c;
    c.m_strLastStage = "data\\stg\\a.stg2";
    c.m_aWndPos[kWndMain].Set(1, 2, 3, 4);
    c.m_aWndPos[kWndWorldEvent].Set(7, 8, 9, 10);
    ASSERT_TRUE(c.Save("cfg.dat"));

    Bytes expected(261);
    expected.Str("data\\stg\\a.stg2").I32(0).I32(3).Ints({1, 1, 1, 1, 1}).I32(1).Str("");
    expected.Str("data\\stg\\Default.stg2").Str("").I32(0);
    expected.Ints({1, 1, 2, 3, 4, 1});
    for (int i = 1; i < kEditWindowCount - 1; ++i) expected.Ints({0, 0, 0, 0, 0, 1});
    expected.Ints({1, 7, 8, 9, 10, 1});
    EXPECT_EQ(expected.data(), TempDir::ReadBytes("cfg.dat"));

    cEditConfig back;
    ASSERT_TRUE(back.Load("cfg.dat"));
    EXPECT_EQ("data\\stg\\a.stg2", back.m_strLastStage);
    EXPECT_EQ(9, back.m_aWndPos[kWndWorldEvent].m_nW);
    EXPECT_EQ(1, back.m_aWndPos[kWndMain].m_bStored);
}

TEST_F(EditConfigTest, OldStreamsDropLegacyValuesAndRenameStagePaths)
{
    // Version 25: two values after the palette mode, one after the world
    // options, no m_nReserved; stage paths still end in "stg".
    Bytes v25(25);
    v25.Str("data\\stg\\last.stg").I32(2).Ints({77, 78}).I32(5).Ints({0, 1, 0, 1, 0}).I32(79);
    v25.I32(0).Str("game.exe").Str("data\\stg\\def.stg").Str("r");
    AppendWindows(v25, 10);
    v25.Save("v25.dat");
    cEditConfig a;
    ASSERT_TRUE(a.Load("v25.dat"));
    EXPECT_EQ("data\\stg\\last.stg2", a.m_strLastStage);
    EXPECT_EQ("data\\stg\\def.stg2", a.m_strDefaultStage);
    EXPECT_EQ(2, a.m_nPaletteMode);
    EXPECT_EQ(5, a.m_nUndoDepth);
    EXPECT_EQ(0, a.m_bEvtEditPlaced);
    EXPECT_EQ(0, a.m_bWorldEvtAutoNumber);
    EXPECT_EQ(0, a.m_bOldTestAutoDetect);
    EXPECT_EQ("game.exe", a.m_strOldTestPath);
    EXPECT_EQ("r", a.m_strReserved);
    EXPECT_EQ(10, a.m_aWndPos[kWndMain].m_nX);
    EXPECT_EQ(16, a.m_aWndPos[kWndWorldEvent].m_nX);

    // Version 106: current layout, the paths are kept as stored.
    Bytes v106(106);
    v106.Str("a.stg").I32(1).I32(4).Ints({1, 1, 1, 1, 1}).I32(1).Str("").Str("b.stg").Str("").I32(6);
    AppendWindows(v106, 0);
    v106.Save("v106.dat");
    cEditConfig b;
    ASSERT_TRUE(b.Load("v106.dat"));
    EXPECT_EQ("a.stg", b.m_strLastStage);
    EXPECT_EQ("b.stg", b.m_strDefaultStage);
    EXPECT_EQ(6, b.m_nReserved);
    EXPECT_EQ(4, b.m_nUndoDepth);
}

TEST_F(EditConfigTest, WindowRecordsArePulledOntoTheScreen)
{
    const int screenW = GetSystemMetrics(SM_CXFULLSCREEN);
    const int screenH = GetSystemMetrics(SM_CYFULLSCREEN);
    Bytes b(261);
    b.Ints({1, -50, -7, 100, 100, 1}).Ints({1, screenW + 500, screenH + 9, 100, 100, 1});
    b.Save("pos.dat");
    HANDLE h = OpenDataFileRead("pos.dat");
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    cWndPosInfo left, right;
    left.Read(h);
    right.Read(h);
    CloseDataFile(h);
    EXPECT_EQ(0, left.m_nX);
    EXPECT_EQ(0, left.m_nY);
    EXPECT_EQ(screenW, right.m_nX);
    EXPECT_EQ(screenH, right.m_nY);
    EXPECT_EQ(100, right.m_nW);
}

TEST_F(EditConfigTest, OldSettingsFileMovesOnce)
{
    RemoveDirectoryA("e_data");  // projects from before the move lack the folder
    cEditConfig old;
    old.m_nUndoDepth = 9;
    old.m_strLastStage = "data\\stg\\x.stg2";
    ASSERT_TRUE(old.Save(g_strPathOldEditConfig));

    EXPECT_EQ(1, LoadEditConfig());
    EXPECT_EQ(9, g_EditConfig.m_nUndoDepth);
    EXPECT_EQ("data\\stg\\x.stg2", g_EditConfig.m_strLastStage);
    EXPECT_TRUE(testsupport::Exists(g_strPathEditConfig));
    EXPECT_FALSE(testsupport::Exists(g_strPathOldEditConfig));

    g_EditConfig = cEditConfig();
    EXPECT_EQ(1, LoadEditConfig());
    EXPECT_EQ(9, g_EditConfig.m_nUndoDepth);
    EXPECT_TRUE(m_boxes.calls.empty());
}

TEST_F(EditConfigTest, UnreadableNewFileDoesNotFallBackToTheOldOne)
{
    SetEcLog(1, "trace.txt");
    cEditConfig old;
    old.m_nUndoDepth = 9;
    ASSERT_TRUE(old.Save(g_strPathOldEditConfig));
    Bytes damaged(261);
    damaged.Str("data\\stg\\a.stg2").I32(0);  // cut off after two fields
    damaged.Save(g_strPathEditConfig);

    EXPECT_EQ(0, LoadEditConfig());
    EXPECT_EQ(3, g_EditConfig.m_nUndoDepth);
    EXPECT_EQ("", g_EditConfig.m_strLastStage);
    EXPECT_EQ("data\\stg\\Default.stg2", g_EditConfig.m_strDefaultStage);
    EXPECT_TRUE(testsupport::Exists(g_strPathOldEditConfig));
    const std::string trace = testsupport::ReadAll("trace.txt");
    EXPECT_NE(std::string::npos, trace.find("EditConfig.Load 失敗"));
    EXPECT_EQ(std::string::npos, trace.find("旧パス"));
}

TEST_F(EditConfigTest, TestPlayFileOfVersion220HoldsOnlyTheOptions)
{
    Bytes v220(220);
    v220.Ints({1, 1, 2, 3, 0});
    v220.Save("tp.dat");
    cTestPlay t;
    t.m_bAutoDetect = 0;
    t.m_strGamePath = "kept.exe";
    ASSERT_TRUE(t.Load("tp.dat"));
    EXPECT_EQ(0, t.m_bAutoDetect);
    EXPECT_EQ("kept.exe", t.m_strGamePath);
    EXPECT_EQ(1, t.m_bNoRandomGrowth);
    EXPECT_EQ(1, t.m_bNoRandomSense);
    EXPECT_EQ(2, t.m_nRandomSkill);
    EXPECT_EQ(3, t.m_nLearnLevel);
    EXPECT_EQ(0, t.m_nTraining);
}

TEST_F(EditConfigTest, ProjectsBefore221TakeTheProgramFromTheEditorSettings)
{
    g_EditConfig.m_bOldTestAutoDetect = 0;
    g_EditConfig.m_strOldTestPath = "C:\\game\\Game.exe";
    g_TestPlay.m_nTraining = 0;

    EXPECT_EQ(0, LoadTestPlay(220));
    EXPECT_EQ(0, g_TestPlay.m_bAutoDetect);
    EXPECT_EQ("C:\\game\\Game.exe", g_TestPlay.m_strGamePath);
    EXPECT_EQ(2, g_TestPlay.m_nTraining);

    // From 221 on a missing file leaves the record as it was: at the editor's
    // one project load per run, the constructor's defaults.
    g_TestPlay = cTestPlay();
    EXPECT_EQ(0, LoadTestPlay(221));
    EXPECT_EQ(1, g_TestPlay.m_bAutoDetect);
    EXPECT_EQ("", g_TestPlay.m_strGamePath);
    EXPECT_EQ(2, g_TestPlay.m_nTraining);
    g_TestPlay.m_nLearnLevel = 4;
    EXPECT_EQ(0, LoadTestPlay(221));
    EXPECT_EQ(4, g_TestPlay.m_nLearnLevel);

    cTestPlay saved;
    saved.m_nLearnLevel = 3;
    saved.m_bAutoDetect = 0;
    ASSERT_TRUE(saved.Save(g_strPathTestPlay));
    EXPECT_EQ(1, LoadTestPlay(220));
    EXPECT_EQ(3, g_TestPlay.m_nLearnLevel);
    EXPECT_EQ(0, g_TestPlay.m_bAutoDetect);
}
