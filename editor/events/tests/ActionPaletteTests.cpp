// The action palette window on a copy of the palette:
//  - "新規保存" from the event window's action list opens it on the new
//    entry, which the user names; OK adds it to the palette and its file,
//    and the event window lists it in both palette submenus at once
//  - arranging: moving an entry down and up again restores the order, the
//    first row does not move up; the content line names the kinds; cancel
//    leaves the palette; deleting every entry and confirming leaves an
//    empty palette and a file with a count of 0
//  - the content line follows the held entry when the selected entry is
//    deleted, not only when the row changes
//  - a palette file that cannot be written: OK and the event window's
//    overwrite command name it in an error box; the palette in memory is
//    replaced all the same
#include <gtest/gtest.h>

#include "data/DataFile.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/tests/TestSupport.h"
#include "data/VectorSerial.h"
#include "editor/events/ActionPalette.h"
#include "editor/events/EventSetDialog.h"
#include "editor/events/tests/EventTestSupport.h"
#include "editor/resources/resource.h"
#include "editor/stage/StageMainDlg.h"
#include "tests/common/TempDir.h"

namespace {

using namespace evtest;

const char kPaletteWindow[] = "イベントアクションパレット";

cEventActPlt Entry(const char *name, std::initializer_list<int> kinds)
{
    cEventActPlt entry;
    entry.m_strName = name;
    for (int kind : kinds) {
        cEventAct act;
        act.m_nKind = kind;
        act.Normalize();
        entry.m_vecAct.push_back(act);
    }
    return entry;
}

class ActionPaletteTest : public ::testing::Test {
protected:
    TempDir dir_;

    void SetUp() override
    {
        CreateDirectoryA("data", nullptr);
        g_lpMainDlg = nullptr;
        g_vecEventActPlt.clear();
        g_vecEventActPlt.push_back(Entry("a", {3, 24}));
        g_vecEventActPlt.push_back(Entry("b", {}));
        g_vecEventActPlt.push_back(Entry("c", {25}));
    }

    static INT_PTR RunArrange(VECTOR_CLASS<cEventActPlt> &copy, std::function<void(HWND)> step)
    {
        DLG_CLASS *holder = nullptr;
        std::thread driver = Drive(GetCurrentThreadId(), kPaletteWindow, step);
        const INT_PTR result = RunActionPaletteWindow(nullptr, nullptr, &holder, &copy, kActionPaletteArrange);
        driver.join();
        return result;
    }

    static std::string Names()
    {
        std::string names;
        for (const cEventActPlt &e : g_vecEventActPlt) names += e.m_strName;
        return names;
    }
};

TEST_F(ActionPaletteTest, NewEntryFromTheEventWindow)
{
    const DWORD self = GetCurrentThreadId();
    cEvent event;
    cEventAct wait;
    wait.m_nKind = 3;
    wait.Normalize();
    event.m_vecPage[0].m_vecAct.push_back(wait);
    g_EditState.m_pEditEvent = &event;
    DLG_CLASS *holder = nullptr;
    std::thread driver = Drive(self, "イベント", [&](HWND dlg) {
        SelectRows(dlg, IDC_EVENT_SET_ACTIONS, {0});
        PostMessageA(dlg, WM_COMMAND, ID_EVENT_ACT_NEW_SAVE, 0);
        HWND plt = WaitDialog(self, kPaletteWindow);
        ASSERT_TRUE(plt);
        EXPECT_EQ(RowCount(plt, IDC_EVENTACTPLT_LIST), 5);
        EXPECT_EQ(SendDlgItemMessageA(plt, IDC_EVENTACTPLT_LIST, LB_GETSEL, 3, 0), 1);  // the new entry
        EXPECT_EQ(Text(plt, IDC_EVENTACTPLT_CONTENT), "内容： ウエイト");
        SetText(plt, IDC_EVENTACTPLT_NAME, "pause");
        EXPECT_EQ(Row(plt, IDC_EVENTACTPLT_LIST, 3), "4 pause");
        Click(plt, IDC_EVENTACTPLT_OK);
        ASSERT_TRUE(WaitGone(plt));
        SendMessageA(dlg, WM_NULL, 0, 0);  // the command that opened the window has returned
        HMENU paste = g_lpEventSetDlg ? g_lpEventSetDlg->PastePaletteMenu() : nullptr;
        ASSERT_TRUE(paste);
        EXPECT_EQ(GetMenuItemCount(paste), 4);
        Click(dlg, IDC_EVENT_SET_CANCEL);
    });
    RunEventSetDialog(nullptr, nullptr, &holder, kEventWindowStage, 0);
    driver.join();
    g_EditState.m_pEditEvent = nullptr;
    ASSERT_EQ(g_vecEventActPlt.Count(), 4);
    EXPECT_EQ(g_vecEventActPlt[3].m_strName, "pause");
    ASSERT_EQ(g_vecEventActPlt[3].m_vecAct.Count(), 1);
    VECTOR_CLASS<cEventActPlt> saved;
    ASSERT_TRUE(LoadVectorFile(saved, g_strPathEventActionPlt));
    EXPECT_EQ(saved.Count(), 4);
}

TEST_F(ActionPaletteTest, ArrangeMovesAndCancelKeeps)
{
    VECTOR_CLASS<cEventActPlt> copy = g_vecEventActPlt;
    const INT_PTR result = RunArrange(copy, [](HWND plt) {
        EXPECT_EQ(Text(plt, IDC_EVENTACTPLT_CONTENT), "内容： ウエイト → ステージクリア");
        Click(plt, IDC_EVENTACTPLT_UP);  // the first row stays
        EXPECT_EQ(Row(plt, IDC_EVENTACTPLT_LIST, 0), "1 a");
        Click(plt, IDC_EVENTACTPLT_DOWN);
        EXPECT_EQ(Row(plt, IDC_EVENTACTPLT_LIST, 0), "1 b");
        EXPECT_EQ(Row(plt, IDC_EVENTACTPLT_LIST, 1), "2 a");
        EXPECT_EQ(Text(plt, IDC_EVENTACTPLT_CONTENT), "内容： ウエイト → ステージクリア");
        SelectRows(plt, IDC_EVENTACTPLT_LIST, {2});
        EXPECT_EQ(Text(plt, IDC_EVENTACTPLT_CONTENT), "内容： ゲームオーバー");
        Click(plt, IDC_EVENTACTPLT_DOWN);  // the last data row stays
        EXPECT_EQ(Row(plt, IDC_EVENTACTPLT_LIST, 2), "3 c");
        Click(plt, IDC_EVENTACTPLT_CANCEL);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Names(), "abc");
}

TEST_F(ActionPaletteTest, DeletingEveryEntryLeavesAnEmptyPaletteFile)
{
    VECTOR_CLASS<cEventActPlt> copy = g_vecEventActPlt;
    const INT_PTR result = RunArrange(copy, [](HWND plt) {
        SelectRows(plt, IDC_EVENTACTPLT_LIST, {0, 1, 2});
        Click(plt, IDC_EVENTACTPLT_DELETE);
        EXPECT_EQ(RowCount(plt, IDC_EVENTACTPLT_LIST), 1);
        Click(plt, IDC_EVENTACTPLT_OK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(g_vecEventActPlt.Count(), 0);
    VECTOR_CLASS<cEventActPlt> saved = copy;
    ASSERT_TRUE(LoadVectorFile(saved, g_strPathEventActionPlt));
    EXPECT_EQ(saved.Count(), 0);
}

TEST_F(ActionPaletteTest, ContentLineFollowsADeletedEntry)
{
    VECTOR_CLASS<cEventActPlt> copy = g_vecEventActPlt;
    RunArrange(copy, [](HWND plt) {
        // Deleting the selected first entry leaves the second one held at
        // the same row: the line names its (empty) content at once.
        EXPECT_EQ(Text(plt, IDC_EVENTACTPLT_CONTENT), "内容： ウエイト → ステージクリア");
        Click(plt, IDC_EVENTACTPLT_DELETE);
        EXPECT_EQ(Row(plt, IDC_EVENTACTPLT_LIST, 0), "1 b");
        EXPECT_EQ(Text(plt, IDC_EVENTACTPLT_CONTENT), "内容： ");
        Click(plt, IDC_EVENTACTPLT_DELETE);
        EXPECT_EQ(Text(plt, IDC_EVENTACTPLT_CONTENT), "内容： ゲームオーバー");
        Click(plt, IDC_EVENTACTPLT_CANCEL);
    });
}

TEST_F(ActionPaletteTest, UnwritablePaletteFileIsReported)
{
    // A folder in the file's place: no write can replace it.
    CreateDirectoryA(g_strPathEventActionPlt, nullptr);
    testsupport::BoxRecorder boxes(IDYES);
    VECTOR_CLASS<cEventActPlt> copy = g_vecEventActPlt;
    RunArrange(copy, [](HWND plt) {
        Click(plt, IDC_EVENTACTPLT_DELETE);
        Click(plt, IDC_EVENTACTPLT_OK);
    });
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_NE(boxes.calls[0].text.find(g_strPathEventActionPlt), std::string::npos) << boxes.calls[0].text;
    EXPECT_EQ(Names(), "bc");

    // The event window's overwrite command: the box, and the entry replaced.
    boxes.calls.clear();
    cEvent event;
    cEventAct wait;
    wait.m_nKind = 3;
    wait.Normalize();
    event.m_vecPage[0].m_vecAct.push_back(wait);
    g_EditState.m_pEditEvent = &event;
    DLG_CLASS *holder = nullptr;
    std::thread driver = Drive(GetCurrentThreadId(), "イベント", [&](HWND dlg) {
        SelectRows(dlg, IDC_EVENT_SET_ACTIONS, {0});
        SendMessageA(dlg, WM_COMMAND, OverwritePaletteCommand(1), 0);
        Click(dlg, IDC_EVENT_SET_CANCEL);
    });
    RunEventSetDialog(nullptr, nullptr, &holder, kEventWindowStage, 0);
    driver.join();
    g_EditState.m_pEditEvent = nullptr;
    ASSERT_EQ(boxes.calls.size(), 2u);  // the question, then the failure
    EXPECT_EQ(boxes.calls[0].caption, "アクションパレットの上書き保存");
    EXPECT_NE(boxes.calls[1].text.find(g_strPathEventActionPlt), std::string::npos) << boxes.calls[1].text;
    ASSERT_EQ(g_vecEventActPlt[1].m_vecAct.Count(), 1);
    EXPECT_EQ(g_vecEventActPlt[1].m_vecAct[0].m_nKind, 3);
    RemoveDirectoryA(g_strPathEventActionPlt);
}

}  // namespace
