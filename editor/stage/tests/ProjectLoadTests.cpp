// The project load over a small project written by the records' writers.
//  - a complete project loads; no stage is open afterwards; the colour key
//    follows the system settings' transparent colour
//  - variable information of 10 entries becomes 1000, the 10 kept
//  - no event palette and no "data\\plt\\default.plt": one event "デフォルト";
//    with default.plt present the palette is that file's
//  - System.dat of version 220 without Testplay.dat: the test-play program
//    comes from the editor settings; version 261 keeps the defaults
//  - a missing required file stops the load with the copy-from-default report
//  - a missing first character sheet stops the load after its two boxes
//  - an optional sheet the next project lacks is not kept from the one before
//  - the last stage: loads; a damaged one leaves no stage open and the
//    new-stage defaults; the new-stage command with a missing default stage
//  - the two writers round trip
#include <gtest/gtest.h>

#include "data/ColourKey.h"
#include "data/DataFile.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "data/tests/TestSupport.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/tests/ProjectFixture.h"

namespace {

using testsupport::BoxRecorder;

class ProjectLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_nDataVersion = 261;
        g_bFileTooNew = 0;
        g_EditConfig = cEditConfig();
        g_TestPlay = cTestPlay();
        CreateReportFile("Report_Test.txt");
    }
    TempDir dir;
    BoxRecorder boxes;
};

TEST_F(ProjectLoadTest, CompleteProjectLoads)
{
    g_System = cSystem();
    g_System.m_byTransR = 0x10;
    g_System.m_byTransG = 0x20;
    g_System.m_byTransB = 0x30;
    projfix::WriteProject();
    g_System.Save(g_strPathSystem);
    g_EditState.m_bStageOpen = 1;
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(g_EditState.m_bStageOpen, 0);
    EXPECT_TRUE(g_EditState.m_strStagePath.empty());
    EXPECT_EQ(g_vecGValInfo.Count(), 1000);
    ASSERT_EQ(g_vecEventPlt.Count(), 2);
    EXPECT_EQ(g_vecEventPlt[1].m_strName, "two");
    const unsigned char *key = KeyColour();
    EXPECT_EQ(key[0], 0x30);
    EXPECT_EQ(key[1], 0x20);
    EXPECT_EQ(key[2], 0x10);
}

TEST_F(ProjectLoadTest, TenVariablesBecomeAThousand)
{
    projfix::WriteProject(10);
    ASSERT_EQ(LoadProject(), 1);
    ASSERT_EQ(g_vecGValInfo.Count(), 1000);
    EXPECT_EQ(g_vecGValInfo[0].m_strName, "first");
}

TEST_F(ProjectLoadTest, EventPaletteFallbacks)
{
    projfix::WriteProject();
    DeleteFileA(g_strPathEventPlt);
    ASSERT_EQ(LoadProject(), 1);
    ASSERT_EQ(g_vecEventPlt.Count(), 1);
    EXPECT_EQ(g_vecEventPlt[0].m_strName, "デフォルト");
    EXPECT_EQ(g_vecEventPlt[0].m_vecPage.Count(), 1);

    CreateDirectoryA("data\\plt", nullptr);
    VECTOR_CLASS<cEvent> fallback(3);
    fallback[2].m_strName = "three";
    SaveVectorFile(fallback, "data\\plt\\default.plt");
    ASSERT_EQ(LoadProject(), 1);
    ASSERT_EQ(g_vecEventPlt.Count(), 3);
    EXPECT_EQ(g_vecEventPlt[2].m_strName, "three");
}

// System.dat written at an older data version, as that version's editor did.
void WriteSystemAtVersion(int version)
{
    cSystem system;
    HANDLE h = INVALID_HANDLE_VALUE;
    ASSERT_TRUE(CreateDataFileWrite(h, g_strPathSystem));
    system.Serialize(SOP_WRITE, nullptr, h, version);
    ASSERT_TRUE(CloseDataFile(h));
    FILE *f = fopen(g_strPathSystem, "r+b");
    ASSERT_TRUE(f);
    const int32_t v = version;
    fwrite(&v, 4, 1, f);
    fclose(f);
}

TEST_F(ProjectLoadTest, OldSystemTakesTheTestPlayProgramFromTheEditorSettings)
{
    for (int version : {220, 221}) {
        SCOPED_TRACE(version);
        projfix::WriteProject();
        WriteSystemAtVersion(version);
        g_EditConfig.m_bOldTestAutoDetect = 0;
        g_EditConfig.m_strOldTestPath = "game\\Old.exe";
        g_TestPlay = cTestPlay();
        if (version == 220) g_TestPlay.m_nTraining = 0;
        ASSERT_EQ(LoadProject(), 1);
        const cTestPlay defaults;
        if (version == 220) {
            EXPECT_EQ(g_TestPlay.m_bAutoDetect, 0);
            EXPECT_EQ(g_TestPlay.m_strGamePath, "game\\Old.exe");
            EXPECT_EQ(g_TestPlay.m_nTraining, 2);
        } else {
            EXPECT_EQ(g_TestPlay.m_bAutoDetect, defaults.m_bAutoDetect);
            EXPECT_EQ(g_TestPlay.m_strGamePath, defaults.m_strGamePath);
            EXPECT_EQ(g_TestPlay.m_nTraining, defaults.m_nTraining);
        }
    }
}

TEST_F(ProjectLoadTest, MissingRequiredFilesStopTheLoad)
{
    projfix::WriteProject();
    DeleteFileA(g_strPathLand);
    EXPECT_EQ(LoadProject(), 0);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_NE(boxes.calls[0].text.find("Land.dat の読み込みに失敗しました！"), std::string::npos);
    EXPECT_NE(boxes.calls[0].text.find("「default」フォルダ"), std::string::npos);

    projfix::WriteProject();
    DeleteFileA("image\\Character1.bmp");
    boxes.calls.clear();
    EXPECT_EQ(LoadProject(), 0);
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_EQ(boxes.calls[1].text, "image\\Character1.* が読み込めません！");
}

// A project that leaves out an optional sheet shows none, not the sheet of
// the project loaded before it in the same run.
TEST_F(ProjectLoadTest, OptionalSheetIsNotKeptFromTheProjectBefore)
{
    projfix::WriteProject();
    ASSERT_TRUE(CopyFileA("image\\Character1.bmp", "image\\Character2.bmp", FALSE));
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_NE(nullptr, g_aEditorPicture[kPicCharacter1 + 1].m_lpBits);
    ASSERT_TRUE(DeleteFileA("image\\Character2.bmp"));
    ASSERT_EQ(LoadProject(), 1);
    EXPECT_EQ(nullptr, g_aEditorPicture[kPicCharacter1 + 1].m_lpBits);
    EXPECT_NE(nullptr, g_aEditorPicture[kPicCharacter1].m_lpBits);
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(ProjectLoadTest, LastStageAndNewStage)
{
    projfix::WriteProject();
    ASSERT_EQ(LoadProject(), 1);
    cStage stage;
    stage.m_strName = "saved";
    ASSERT_TRUE(stage.Save("data\\stg\\A.stg2"));
    EXPECT_EQ(OpenLastStage("data\\stg\\A.stg2"), 1);
    EXPECT_EQ(g_EditState.m_bStageOpen, 1);
    EXPECT_EQ(g_EditState.m_strStagePath, "data\\stg\\A.stg2");
    EXPECT_EQ(g_Stage.m_strName, "saved");

    // A damaged stage file: no stage open, the new-stage defaults, the file
    // named; a missing one is silent.
    testsupport::WriteAll("data\\stg\\B.stg2", std::string("\x05\x01\x00\x00\x07", 5));
    boxes.calls.clear();
    EXPECT_EQ(OpenLastStage("data\\stg\\B.stg2"), 0);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "data\\stg\\B.stg2 は読み込めなかったため、使わずに進めます。\n"
                                   "保存するときは上書きせずに別の名前で残します。\n（ファイルが壊れています）");
    boxes.calls.clear();
    EXPECT_EQ(OpenLastStage("data\\stg\\Gone.stg2"), 0);
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_EQ(g_EditState.m_bStageOpen, 0);
    EXPECT_TRUE(g_EditState.m_strStagePath.empty());
    EXPECT_EQ(g_Stage.m_strName, cStage().m_strName);
    EXPECT_EQ(OpenLastStage(""), 0);

    g_EditConfig.m_strDefaultStage = "data\\stg\\Missing.stg2";
    boxes.calls.clear();
    EXPECT_EQ(DLG_MAIN::LoadDefaultStage(), 1);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "デフォルトステージ data\\stg\\Missing.stg2 の読み込みに失敗しました！");
    EXPECT_EQ(g_EditState.m_bStageOpen, 1);
    EXPECT_TRUE(g_EditState.m_strStagePath.empty());
}

TEST_F(ProjectLoadTest, WritersRoundTrip)
{
    CreateDirectoryA("data", nullptr);
    VECTOR_CLASS<cGValInfo> table(1000);
    table[999].m_strName = "last";
    ASSERT_EQ(SaveGValInfoFile(table, g_strPathGValInfo), 1);
    VECTOR_CLASS<cGValInfo> back;
    ASSERT_EQ(LoadVectorFile(back, g_strPathGValInfo), 1);
    ASSERT_EQ(back.Count(), 1000);
    EXPECT_EQ(back[999].m_strName, "last");

    VECTOR_CLASS<cEvent> palette(2);
    palette[1].m_strName = "b";
    ASSERT_EQ(SaveEventPalette(palette, g_strPathEventPlt), 1);
    VECTOR_CLASS<cEvent> events;
    ASSERT_EQ(LoadVectorFile(events, g_strPathEventPlt), 1);
    ASSERT_EQ(events.Count(), 2);
    EXPECT_EQ(events[1].m_strName, "b");
    EXPECT_EQ(SaveEventPalette(palette, "nofolder\\EventPlt.dat"), 0);
}

}  // namespace
