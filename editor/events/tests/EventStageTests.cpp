// The event editor inside the real application and main stage window:
//  - the map popup's "新規作成" places the event written in the window on
//    OK; "編集" cancelled changes nothing, confirmed changes the event and
//    an undo brings the former event back
//  - the event palette follows the palette mode like the chip palette, its
//    list is the one the stage window copies events into, its selection
//    (a template, the new-row mark) is published to the edit state, the
//    close box leaves it open, a copy fills the map's copy buffer, and it
//    comes back with the row it had
//  - a template inserted in the palette whose window is cancelled goes
//    again; editing one marks the palette changed even when cancelled
#include <gtest/gtest.h>

#include "data/Cursor.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "data/tests/TestSupport.h"
#include "editor/events/EventPalette.h"
#include "editor/events/tests/EventTestSupport.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/ViewMain.h"
#include "editor/stage/tests/ProjectFixture.h"
#include "editor/stage/tests/StageWindowFixture.h"
#include "tests/common/TempDir.h"

namespace {

using namespace evtest;
using testsupport::BoxRecorder;

const char kWindow[] = "イベント";

class EventStageTest : public stagewin::StageWindowTest {
protected:
    void PrepareState() override
    {
        g_vecEventPlt.assign(3, cEvent());
        g_vecEventPlt[0].m_strName = "chest";
        g_vecEventPlt[1].m_strName = "door";
        g_vecEventPlt[2].m_strName = "sign";
    }

    // A command of this thread that opens the event window, driven by step.
    static void CommandWithWindow(HWND target, int id, std::function<void(HWND)> step)
    {
        std::thread driver = Drive(GetCurrentThreadId(), kWindow, step);
        SendMessageA(target, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        driver.join();
    }

    static void OpenPopupAt(int x, int y)
    {
        g_EditCursor.m_lpCurrent->nColumn = x;
        g_EditCursor.m_lpCurrent->nRow = y;
        g_EditState.m_pEditEvent = g_Stage.GetEventAt(x, y);
        g_EditCursor.Push(1);
    }
};

TEST_F(EventStageTest, PopupNewAndEditGoThroughTheEventWindow)
{
    OpenPopupAt(3, 2);
    CommandWithWindow(Main().m_hWnd, 40028, [](HWND dlg) {
        SetText(dlg, IDC_EVENT_SET_NAME, "well");
        Click(dlg, IDC_EVENT_SET_OK);
    });
    ASSERT_TRUE(g_Stage.GetEventAt(3, 2));
    EXPECT_EQ(g_Stage.GetEventAt(3, 2)->m_strName, "well");
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);

    g_EditState.m_bStageChanged = 0;
    OpenPopupAt(3, 2);
    CommandWithWindow(Main().m_hWnd, 40059, [](HWND dlg) {
        EXPECT_EQ(Text(dlg, IDC_EVENT_SET_NAME), "well");
        SetText(dlg, IDC_EVENT_SET_NAME, "pit");
        Click(dlg, IDC_EVENT_SET_CANCEL);
    });
    EXPECT_EQ(g_Stage.GetEventAt(3, 2)->m_strName, "well");
    EXPECT_EQ(g_EditState.m_bStageChanged, 0);

    OpenPopupAt(3, 2);
    CommandWithWindow(Main().m_hWnd, 40059, [](HWND dlg) {
        SetText(dlg, IDC_EVENT_SET_NAME, "pit");
        Click(dlg, IDC_EVENT_SET_OK);
    });
    EXPECT_EQ(g_Stage.GetEventAt(3, 2)->m_strName, "pit");
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);
    Command(40060);  // undo
    ASSERT_TRUE(g_Stage.GetEventAt(3, 2));
    EXPECT_EQ(g_Stage.GetEventAt(3, 2)->m_strName, "well");
}

TEST_F(EventStageTest, EventPaletteFollowsThePaletteMode)
{
    EXPECT_EQ(Main().EventPaletteList(), nullptr);
    Command(40005);
    ASSERT_TRUE(Main().m_lpEvent);
    EXPECT_EQ(Main().m_lpChip, nullptr);
    ASSERT_EQ(Main().EventPaletteList(), &Main().m_lpEvent->m_list);
    HWND plt = Main().m_lpEvent->m_hWnd;
    ASSERT_TRUE(plt && IsWindowVisible(plt));
    EXPECT_EQ(RowCount(plt, IDC_EVENT_PLT_LIST), 4);
    EXPECT_EQ(Row(plt, IDC_EVENT_PLT_LIST, 1), "2 door");

    SelectRows(plt, IDC_EVENT_PLT_LIST, {1});
    EXPECT_EQ(g_EditState.m_nPltNum, 1);
    EXPECT_EQ(g_EditState.m_PltEvent.m_strName, "door");
    EXPECT_EQ(g_EditState.m_nBrushW, 1);
    EXPECT_EQ(g_EditState.m_nBrushH, 1);
    SelectRows(plt, IDC_EVENT_PLT_LIST, {3});  // the new-row mark: nothing to place
    EXPECT_EQ(g_EditState.m_nPltNum, -1);
    EXPECT_EQ(g_EditState.m_nBrushW, 0);
    EXPECT_EQ(g_EditState.m_nBrushH, 0);

    SendMessageA(plt, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(plt));

    SelectRows(plt, IDC_EVENT_PLT_LIST, {2});
    Focus(plt, IDC_EVENT_PLT_LIST);
    evtest::Command(plt, ID_LIST_KEY_COPY);
    EXPECT_EQ(g_EditState.m_bCopied, 1);
    EXPECT_EQ(g_EditState.m_CopyEvent.m_strName, "sign");
    EXPECT_EQ(g_EditState.m_bEventPltChanged, 0);  // a copy changes nothing

    Command(40003);  // back to the chips
    EXPECT_EQ(Main().m_lpEvent, nullptr);
    EXPECT_TRUE(Main().m_lpChip);
    Command(40005);
    ASSERT_TRUE(Main().m_lpEvent);
    plt = Main().m_lpEvent->m_hWnd;
    EXPECT_EQ(Main().m_lpEvent->m_list.GetListSelIndex(), 2);
    EXPECT_EQ(g_EditState.m_nPltNum, 2);
    EXPECT_EQ(g_EditState.m_PltEvent.m_strName, "sign");
}

TEST_F(EventStageTest, PaletteTemplatesThroughTheEventWindow)
{
    Command(40005);
    ASSERT_TRUE(Main().m_lpEvent);
    HWND plt = Main().m_lpEvent->m_hWnd;

    // A new template whose window is cancelled is taken out again.
    SelectRows(plt, IDC_EVENT_PLT_LIST, {1});
    CommandWithWindow(plt, IDC_EVENT_PLT_INSERT, [](HWND dlg) {
        EXPECT_EQ(Text(dlg, IDC_EVENT_SET_NAME), "");
        Click(dlg, IDC_EVENT_SET_CANCEL);
    });
    EXPECT_EQ(g_vecEventPlt.Count(), 3);
    EXPECT_EQ(g_vecEventPlt[1].m_strName, "door");
    EXPECT_EQ(RowCount(plt, IDC_EVENT_PLT_LIST), 4);

    // Confirmed, it stays where it was inserted.
    SelectRows(plt, IDC_EVENT_PLT_LIST, {1});
    CommandWithWindow(plt, IDC_EVENT_PLT_INSERT, [](HWND dlg) {
        SetText(dlg, IDC_EVENT_SET_NAME, "trap");
        Click(dlg, IDC_EVENT_SET_OK);
    });
    ASSERT_EQ(g_vecEventPlt.Count(), 4);
    EXPECT_EQ(g_vecEventPlt[1].m_strName, "trap");
    EXPECT_EQ(g_EditState.m_bEventPltChanged, 1);
    EXPECT_EQ(g_EditState.m_PltEvent.m_strName, "trap");

    // Editing and cancelling still counts as a change of the palette.
    g_EditState.m_bEventPltChanged = 0;
    SelectRows(plt, IDC_EVENT_PLT_LIST, {0});
    CommandWithWindow(plt, IDC_EVENT_PLT_EDIT, [](HWND dlg) {
        EXPECT_EQ(Text(dlg, IDC_EVENT_SET_NAME), "chest");
        SetText(dlg, IDC_EVENT_SET_NAME, "box");
        Click(dlg, IDC_EVENT_SET_CANCEL);
    });
    EXPECT_EQ(g_vecEventPlt[0].m_strName, "chest");
    EXPECT_EQ(g_EditState.m_bEventPltChanged, 1);
}

}  // namespace
