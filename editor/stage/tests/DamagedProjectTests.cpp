// The editor's project load with damaged files, and what it writes after.
// Cases:
//  - one damaged required table: the load stops with the standard
//    load-failure box (exactly one), and the file on disk is as it was
//  - the same table held open by another program: the same, with the text
//    for a file that cannot be read
//  - a damaged or newer event palette: the load goes on with the default
//    palette and names the file it goes on without; the palette's save
//    (Ctrl+S) keeps the user's file as "EventPlt.dat.bak" and says so once
//  - a damaged test-play settings file: the load goes on with the defaults
//    and names the file
#include <gtest/gtest.h>

#include <string>

#include "data/DataFile.h"
#include "data/EditConfig.h"
#include "data/Event.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/tests/TestSupport.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/tests/ProjectFixture.h"
#include "tests/common/TempDir.h"

namespace {

using testsupport::BoxRecorder;
using testsupport::ReadAll;
using testsupport::WriteAll;

const char kCopyFromDefault[] =
    " の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。";
const char kGoesOnWithout[] =
    " は読み込めなかったため、使わずに進めます。\n保存するときは上書きせずに別の名前で残します。\n（";
const char kNewer[] = " の読み込みに失敗しました！\nソフトより上位のバージョンのファイルは使用できません。";

class DamagedProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_nDataVersion = 261;
        g_bFileTooNew = 0;
        g_EditConfig = cEditConfig();
        CreateReportFile("Report_Test.txt");
        projfix::WriteProject();
    }
    TempDir dir_;
};

TEST_F(DamagedProjectTest, ADamagedTableStopsTheLoadWithOneBoxAndStaysOnDisk)
{
    std::string bytes = ReadAll(g_strPathClass);
    bytes.resize(bytes.size() - 5);
    ASSERT_TRUE(WriteAll(g_strPathClass, bytes));
    BoxRecorder boxes;
    EXPECT_EQ(LoadProject(), 0);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, std::string(g_strPathClass) + kCopyFromDefault);
    EXPECT_EQ(ReadAll(g_strPathClass), bytes);
}

TEST_F(DamagedProjectTest, ANewerTableStopsTheLoadWithTheNewerWording)
{
    std::string bytes = ReadAll(g_strPathEnemy);
    bytes[0] = 0x06;  // 262
    ASSERT_TRUE(WriteAll(g_strPathEnemy, bytes));
    BoxRecorder boxes;
    EXPECT_EQ(LoadProject(), 0);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, std::string(g_strPathEnemy) + kNewer);
    EXPECT_EQ(ReadAll(g_strPathEnemy), bytes);
}

TEST_F(DamagedProjectTest, ATableHeldOpenElsewhereStopsTheLoadTheSameWay)
{
    const std::string bytes = ReadAll(g_strPathLand);
    HANDLE held = CreateFileA(g_strPathLand, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    BoxRecorder boxes;
    EXPECT_EQ(LoadProject(), 0);
    CloseHandle(held);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, std::string(g_strPathLand) + kCopyFromDefault);
    EXPECT_EQ(ReadAll(g_strPathLand), bytes);
}

TEST_F(DamagedProjectTest, TheEventPaletteIsKeptBeforeTheFirstSaveOverIt)
{
    struct Case {
        const char *what;
        int cut;              // bytes cut off the end
        unsigned char first;  // first byte of the version
        const char *reason;
    } cases[] = {
        {"damaged", 7, 0x05, "ファイルが壊れています"},
        {"newer", 0, 0x06, "ソフトより上位のバージョンのファイルです"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        projfix::WriteProject();
        std::string bytes = ReadAll(g_strPathEventPlt);
        bytes.resize(bytes.size() - c.cut);
        bytes[0] = static_cast<char>(c.first);
        ASSERT_TRUE(WriteAll(g_strPathEventPlt, bytes));
        BoxRecorder boxes;
        ASSERT_EQ(LoadProject(), 1);
        ASSERT_EQ(g_vecEventPlt.Count(), 1);
        EXPECT_EQ(g_vecEventPlt[0].m_strName, "デフォルト");
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, std::string("data\\EventPlt.dat") + kGoesOnWithout + c.reason + "）");
        EXPECT_EQ(ReadAll(g_strPathEventPlt), bytes);
        boxes.calls.clear();

        ASSERT_EQ(SaveEventPalette(g_vecEventPlt, g_strPathEventPlt), 1);
        EXPECT_EQ(ReadAll("data\\EventPlt.dat.bak"), bytes);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, std::string("data\\EventPlt.dat は読み込めなかったため、上書きせずに "
                                                   "data\\EventPlt.dat.bak として残しました。\n（") +
                                           c.reason + "）");
        ASSERT_EQ(SaveEventPalette(g_vecEventPlt, g_strPathEventPlt), 1);
        EXPECT_EQ(boxes.calls.size(), 1u) << "said once";
        DeleteFileA("data\\EventPlt.dat.bak");
    }
}

TEST_F(DamagedProjectTest, ADamagedTestPlayFileIsNamedAndTheDefaultsServe)
{
    cTestPlay written;
    written.SetDefault();
    written.m_nTraining = 1;
    ASSERT_TRUE(written.Save(g_strPathTestPlay));
    std::string bytes = ReadAll(g_strPathTestPlay);
    ASSERT_GT(bytes.size(), 6u);
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(WriteAll(g_strPathTestPlay, bytes));
    BoxRecorder boxes;
    ASSERT_EQ(LoadProject(), 1);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, std::string(g_strPathTestPlay) + kGoesOnWithout + "ファイルが壊れています）");
    EXPECT_EQ(ReadAll(g_strPathTestPlay), bytes);
    cTestPlay defaults;
    defaults.SetDefault();
    EXPECT_TRUE(g_TestPlay.Compare(defaults));
}

}  // namespace
