// Report file, trace log and message boxes. Each test runs in a fresh
// current folder with the globals reset and the box seam recorded.
//  - report file: created or emptied; one CR LF line per call; once deleted
//    it is never created again and nothing else (trace, box) happens; an
//    over-long path is refused
//  - WriteReportEc: 1023 bytes pass whole, 1024 lose the last byte; the line
//    also reaches the trace log
//  - trace log: the first line of a run empties an older file, later lines
//    append, each ends in CR LF; switched off nothing is written
//  - ECSP/ECMSP: 4195 bytes or more add the overflow line/box, 4194 do not
//  - a "%" brought in by an argument reaches report and box unchanged
//  - MsgBox: windowed boxes return the button pressed; the full-screen path
//    switches the display around the box, and refuses when the switch fails
//  - OutOfMemoryBox shows its box and posts the close through the seam
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/Report.h"
#include "data/tests/TestSupport.h"

using testsupport::BoxRecorder;
using testsupport::CloseRecorder;
using testsupport::Exists;
using testsupport::ReadAll;
using testsupport::TempFolder;
using testsupport::WriteAll;

namespace {

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_szReportFile[0] = '\0';
        SetEcLog(0, "");
        g_bEcLogStarted = 0;
        g_DisplayBox = DisplayBoxState();
    }
    void TearDown() override
    {
        g_szReportFile[0] = '\0';
        SetEcLog(0, "");
        g_bEcLogStarted = 0;
        g_DisplayBox = DisplayBoxState();
    }

    TempFolder folder;
    BoxRecorder boxes;
};

}  // namespace

TEST_F(ReportTest, CreateEmptiesAndEachLineEndsInCrLf)
{
    ASSERT_TRUE(WriteAll("Report_Game.txt", "old contents\r\n"));
    ASSERT_EQ(1, CreateReportFile("Report_Game.txt"));
    EXPECT_STREQ("Report_Game.txt", g_szReportFile);
    EXPECT_EQ("", ReadAll("Report_Game.txt"));

    EXPECT_EQ(1, WriteReport("App : ver %s", "261"));
    EXPECT_EQ(1, WriteReport("%d", 7));
    EXPECT_EQ("App : ver 261\r\n7\r\n", ReadAll("Report_Game.txt"));
}

TEST_F(ReportTest, DeletedReportIsNotCreatedAgain)
{
    ASSERT_EQ(1, CreateReportFile("Report_Editor.txt"));
    ASSERT_TRUE(DeleteFileA("Report_Editor.txt"));
    SetEcLog(1, "EC_Editor.txt");

    EXPECT_EQ(0, WriteReport("line"));
    EXPECT_EQ(0, WriteReportEc("line"));
    EXPECT_EQ(0, WriteReportEcMsg("line"));
    EXPECT_FALSE(Exists("Report_Editor.txt"));
    EXPECT_FALSE(Exists("EC_Editor.txt"));  // no trace line either
    EXPECT_TRUE(boxes.calls.empty());       // and no box
}

TEST_F(ReportTest, NoReportFileBeforeCreation)
{
    EXPECT_EQ(0, WriteReport("line"));
}

TEST_F(ReportTest, FailedOrOverlongCreationKeepsThePreviousPath)
{
    ASSERT_EQ(1, CreateReportFile("first.txt"));
    EXPECT_EQ(0, CreateReportFile("no_such_folder\\report.txt"));
    EXPECT_STREQ("first.txt", g_szReportFile);

    std::string tooLong(MAX_PATH, 'a');
    EXPECT_EQ(0, CreateReportFile(tooLong.c_str()));
    EXPECT_STREQ("first.txt", g_szReportFile);
}

TEST_F(ReportTest, WriteReportEcCutsAt1023Bytes)
{
    ASSERT_EQ(1, CreateReportFile("r.txt"));
    SetEcLog(1, "ec.txt");
    const std::string fits(1023, 'x');
    const std::string tooLong = std::string(1023, 'y') + "z";

    EXPECT_EQ(1, WriteReportEc("%s", fits.c_str()));
    EXPECT_EQ(1, WriteReportEc("%s", tooLong.c_str()));
    const std::string expected = fits + "\r\n" + std::string(1023, 'y') + "\r\n";
    EXPECT_EQ(expected, ReadAll("r.txt"));
    EXPECT_EQ(expected, ReadAll("ec.txt"));
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(ReportTest, TraceLogEmptiesOnFirstLineThenAppends)
{
    ASSERT_TRUE(WriteAll("EC_Game.txt", "from an older run\r\n"));
    SetEcLog(1, "EC_Game.txt");

    WriteEcLog("first");
    EXPECT_EQ(1, g_bEcLogStarted);
    EXPECT_EQ("first\r\n", ReadAll("EC_Game.txt"));
    WriteEcLog("second");
    EXPECT_EQ("first\r\nsecond\r\n", ReadAll("EC_Game.txt"));

    // Once started, a vanished file is not created again.
    ASSERT_TRUE(DeleteFileA("EC_Game.txt"));
    WriteEcLog("third");
    EXPECT_FALSE(Exists("EC_Game.txt"));
}

TEST_F(ReportTest, TraceLogSwitchedOffWritesNothing)
{
    SetEcLog(0, "EC_Game.txt");
    WriteEcLog("line");
    ECSP("%s", "line");
    ECMSP("%s", "line");
    EXPECT_FALSE(Exists("EC_Game.txt"));
    EXPECT_EQ(0, g_bEcLogStarted);
    EXPECT_TRUE(boxes.calls.empty());
}

TEST_F(ReportTest, TraceLogCreationFailureRetriesNextLine)
{
    SetEcLog(1, "missing_folder\\EC.txt");
    WriteEcLog("lost");
    EXPECT_EQ(0, g_bEcLogStarted);
    ASSERT_TRUE(CreateDirectoryA("missing_folder", nullptr));
    WriteEcLog("kept");
    EXPECT_EQ("kept\r\n", ReadAll("missing_folder\\EC.txt"));
}

TEST_F(ReportTest, EcspAddsOverflowLineWhenTheBufferFills)
{
    SetEcLog(1, "ec.txt");
    const std::string overflow = "バッファ不足で表示失敗 ECSP()";
    struct Case {
        size_t length;
        bool overflows;
    } cases[] = {{4194, false}, {4195, true}, {5000, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        g_bEcLogStarted = 0;
        ECSP("%s", std::string(c.length, 'q').c_str());
        std::string expected = std::string(c.length < 4195 ? c.length : 4195, 'q') + "\r\n";
        if (c.overflows) expected += overflow + "\r\n";
        EXPECT_EQ(expected, ReadAll("ec.txt"));
    }
}

TEST_F(ReportTest, EcmspShowsASecondBoxWhenTheBufferFills)
{
    SetEcLog(1, "ec.txt");
    ECMSP("%s", std::string(4195, 'q').c_str());
    ASSERT_EQ(2u, boxes.calls.size());
    EXPECT_EQ(std::string(4195, 'q'), boxes.calls[0].text);
    EXPECT_EQ("エラー", boxes.calls[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes.calls[0].type);
    EXPECT_EQ("バッファ不足で表示失敗 ECMSP()", boxes.calls[1].text);
}

TEST_F(ReportTest, PercentFromAnArgumentStaysLiteral)
{
    ASSERT_EQ(1, CreateReportFile("r.txt"));
    SetEcLog(1, "ec.txt");
    const char *name = "100%d %s %n.txt";
    EXPECT_EQ(1, WriteReportEcMsg("file %s", name));
    EXPECT_EQ("file 100%d %s %n.txt\r\n", ReadAll("r.txt"));
    EXPECT_EQ("file 100%d %s %n.txt\r\n", ReadAll("ec.txt"));
    ASSERT_EQ(1u, boxes.calls.size());
    EXPECT_EQ("file 100%d %s %n.txt", boxes.calls[0].text);
    EXPECT_EQ("エラー", boxes.calls[0].caption);
}

TEST_F(ReportTest, WindowedBoxesReturnTheButtonPressed)
{
    HWND owner = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1234));
    boxes.Answer(IDNO);
    EXPECT_EQ(IDNO, MsgBox(owner, "本当に？", "確認", MB_YESNO));
    ASSERT_EQ(1u, boxes.calls.size());
    EXPECT_EQ(owner, boxes.calls[0].owner);
    EXPECT_EQ("本当に？", boxes.calls[0].text);
    EXPECT_EQ("確認", boxes.calls[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_YESNO), boxes.calls[0].type);

    boxes.Answer(IDOK);
    EXPECT_EQ(IDOK, ErrorBoxF("%d 件", 3));
    EXPECT_EQ("3 件", boxes.calls[1].text);
    EXPECT_EQ("エラー", boxes.calls[1].caption);

    // The engine's flags alone (windowed, or not initialised) keep plain boxes.
    int switched = 0;
    static int *s_switched;
    s_switched = &switched;
    g_DisplayBox.setDialogBoxMode = [](int) { ++*s_switched; return 1; };
    g_DisplayBox.bInitialised = 1;
    g_DisplayBox.bWindowed = 1;
    EXPECT_EQ(IDOK, MsgBox(owner, "a", "b", MB_OK));
    g_DisplayBox.bInitialised = 0;
    g_DisplayBox.bWindowed = 0;
    EXPECT_EQ(IDOK, MsgBox(owner, "a", "b", MB_OK));
    EXPECT_EQ(0, switched);
}

namespace {
int g_modeCalls[4];
int g_modeCount;
int g_modeResult;
int RecordMode(int on)
{
    if (g_modeCount < 4) g_modeCalls[g_modeCount] = on;
    ++g_modeCount;
    return g_modeResult;
}
}  // namespace

TEST_F(ReportTest, FullScreenBoxSwitchesTheDisplayAround)
{
    HWND game = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x5678));
    g_DisplayBox.bInitialised = 1;
    g_DisplayBox.bWindowed = 0;
    g_DisplayBox.hGameWnd = game;
    g_DisplayBox.setDialogBoxMode = RecordMode;
    g_modeCount = 0;
    g_modeResult = 1;

    boxes.Answer(IDYES);
    EXPECT_EQ(IDYES, MsgBox(nullptr, "text", "caption", MB_YESNO));
    ASSERT_EQ(2, g_modeCount);
    EXPECT_EQ(1, g_modeCalls[0]);
    EXPECT_EQ(0, g_modeCalls[1]);
    ASSERT_EQ(1u, boxes.calls.size());
    EXPECT_EQ(game, boxes.calls[0].owner);  // the game window owns it

    // The switch fails: no box, 0, and the failure reaches the trace log.
    SetEcLog(1, "ec.txt");
    g_modeCount = 0;
    g_modeResult = 0;
    EXPECT_EQ(0, MsgBox(nullptr, "text", "caption", MB_OK));
    EXPECT_EQ(1, g_modeCount);
    EXPECT_EQ(1u, boxes.calls.size());
    EXPECT_EQ("DDMesBox 失敗! text, caption\r\n", ReadAll("ec.txt"));
}

TEST_F(ReportTest, OutOfMemoryBoxPostsTheClose)
{
    CloseRecorder closes;
    EXPECT_EQ(1, OutOfMemoryBox());
    ASSERT_EQ(1u, boxes.calls.size());
    EXPECT_EQ("メモリが不足しています！", boxes.calls[0].text);
    EXPECT_EQ("エラー", boxes.calls[0].caption);
    ASSERT_EQ(1u, closes.calls().size());
    EXPECT_EQ(CloseReaction::PostCloseMessage, closes.calls()[0]);
}
