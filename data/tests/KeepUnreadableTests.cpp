// A file that exists but cannot be read is never written over without a copy.
// Cases:
//  - damaged, newer and too-short files: the first save moves the file to
//    "<name>.bak" and says once which file it kept and why; a second save
//    neither moves nor says anything again
//  - a "<name>.bak" already there: the copy becomes "<name>.bak2"
//  - a later successful read of the same file forgets it: the save then
//    simply replaces the file
//  - a file held open by another program: the load fails, the save fails
//    with the failed-save box and the file stays as it was
//  - the editor and test-play settings, which the editor writes after it
//    read them (at its normal end, from the test-play dialog)
#include <gtest/gtest.h>

#include <string>

#include "data/DataFile.h"
#include "data/EditConfig.h"
#include "data/GValInfo.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/VectorSerial.h"
#include "data/tests/TestSupport.h"

namespace {

using testsupport::BoxRecorder;
using testsupport::Exists;
using testsupport::ReadAll;
using testsupport::WriteAll;

const char kTable[] = "table.dat";

std::string GoodTable(int rows)
{
    VECTOR_CLASS<cGValInfo> table(rows);
    table[0].m_strName = "good";
    SaveVectorFile(table, "good.tmp.dat");
    std::string bytes = ReadAll("good.tmp.dat");
    DeleteFileA("good.tmp.dat");
    return bytes;
}

std::string WithVersion(std::string bytes, unsigned char low, unsigned char high)
{
    bytes[0] = static_cast<char>(low);
    bytes[1] = static_cast<char>(high);
    return bytes;
}

class KeepUnreadableTest : public ::testing::Test {
protected:
    testsupport::TempFolder dir_;
};

TEST_F(KeepUnreadableTest, FirstSaveMovesTheUnreadableFileAsideAndSaysWhyOnce)
{
    const std::string good = GoodTable(3);
    struct Case {
        const char *what;
        std::string bytes;
        const char *reason;
    } cases[] = {
        {"damaged", good.substr(0, good.size() - 3), "ファイルが壊れています"},
        {"newer", WithVersion(good, 0x06, 0x01), "ソフトより上位のバージョンのファイルです"},
        {"too short for a header", std::string("\x05\x01", 2), "ファイルが壊れています"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WriteAll(kTable, c.bytes));
        VECTOR_CLASS<cGValInfo> table(1);
        EXPECT_EQ(LoadVectorFile(table, kTable), 0);
        EXPECT_EQ(UnreadableFileReason(kTable) != 0, true);

        BoxRecorder boxes;
        EXPECT_EQ(SaveVectorFile(table, kTable), 1);
        EXPECT_EQ(ReadAll("table.dat.bak"), c.bytes) << "the unreadable file is kept as it was";
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, std::string("table.dat は読み込めなかったため、上書きせずに table.dat.bak "
                                                   "として残しました。\n（") +
                                           c.reason + "）");
        VECTOR_CLASS<cGValInfo> reread;
        EXPECT_EQ(LoadVectorFile(reread, kTable), 1) << "the save itself went through";

        EXPECT_EQ(SaveVectorFile(table, kTable), 1);
        EXPECT_EQ(boxes.calls.size(), 1u) << "said once";
        EXPECT_FALSE(Exists("table.dat.bak2"));
        DeleteFileA("table.dat.bak");
    }
}

TEST_F(KeepUnreadableTest, AnExistingCopyIsNotReplaced)
{
    ASSERT_TRUE(WriteAll("table.dat.bak", "older copy"));
    ASSERT_TRUE(WriteAll(kTable, std::string("\x05\x01\x00\x00\xff\xff", 6)));
    VECTOR_CLASS<cGValInfo> table(1);
    ASSERT_EQ(LoadVectorFile(table, kTable), 0);
    BoxRecorder boxes;
    EXPECT_EQ(SaveVectorFile(table, kTable), 1);
    EXPECT_EQ(ReadAll("table.dat.bak"), "older copy");
    EXPECT_EQ(ReadAll("table.dat.bak2"), std::string("\x05\x01\x00\x00\xff\xff", 6));
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_NE(boxes.calls[0].text.find("table.dat.bak2"), std::string::npos);
}

TEST_F(KeepUnreadableTest, AGoodReadOfTheSameFileForgetsIt)
{
    ASSERT_TRUE(WriteAll(kTable, std::string("\x05\x01\x00\x00\xff\xff", 6)));
    VECTOR_CLASS<cGValInfo> table(1);
    ASSERT_EQ(LoadVectorFile(table, kTable), 0);
    ASSERT_TRUE(WriteAll(kTable, GoodTable(2)));  // mended by hand meanwhile
    ASSERT_EQ(LoadVectorFile(table, kTable), 1);
    BoxRecorder boxes;
    EXPECT_EQ(SaveVectorFile(table, kTable), 1);
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_FALSE(Exists("table.dat.bak"));
}

TEST_F(KeepUnreadableTest, AFileHeldOpenElsewhereIsNeitherReadNorReplaced)
{
    const std::string good = GoodTable(4);
    ASSERT_TRUE(WriteAll(kTable, good));
    HANDLE held = CreateFileA(kTable, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    VECTOR_CLASS<cGValInfo> table(1);
    EXPECT_EQ(LoadVectorFile(table, kTable), 0);
    EXPECT_EQ(table.size(), 1u);
    {
        BoxRecorder boxes;
        EXPECT_EQ(SaveVectorFile(table, kTable), 0);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, "table.dat の保存に失敗しました！");
    }
    CloseHandle(held);
    EXPECT_EQ(ReadAll(kTable), good);
    EXPECT_FALSE(Exists("table.dat.bak"));
}

TEST_F(KeepUnreadableTest, EditorAndTestPlaySettingsAreKeptBeforeTheyAreWritten)
{
    CreateDirectoryA("e_data", nullptr);
    ASSERT_TRUE(WriteAll(g_strPathEditConfig, std::string("\x06\x01\x00\x00", 4)));  // version 262
    ASSERT_TRUE(WriteAll(g_strPathTestPlay, std::string("\x05\x01\x00\x00\x01", 5)));
    BoxRecorder boxes;
    EXPECT_EQ(LoadEditConfig(), 0);
    EXPECT_EQ(LoadTestPlay(261), 0);
    EXPECT_TRUE(boxes.calls.empty()) << "the loads themselves stay silent";

    EXPECT_EQ(g_EditConfig.Save(g_strPathEditConfig), 1);  // the editor's normal end
    EXPECT_EQ(g_TestPlay.Save(g_strPathTestPlay), 1);       // the test-play dialog
    EXPECT_EQ(ReadAll("e_data\\EditConfig.dat.bak"), std::string("\x06\x01\x00\x00", 4));
    EXPECT_EQ(ReadAll("e_data\\Testplay.dat.bak"), std::string("\x05\x01\x00\x00\x01", 5));
    ASSERT_EQ(boxes.calls.size(), 2u);
    EXPECT_NE(boxes.calls[0].text.find("上位のバージョン"), std::string::npos) << boxes.calls[0].text;
    EXPECT_NE(boxes.calls[1].text.find("壊れています"), std::string::npos) << boxes.calls[1].text;
    g_EditConfig = cEditConfig();
    g_TestPlay.SetDefault();
}

}  // namespace
