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
//  - on the generated default project: one action of each kind 1 to 12
//    inserted through the chooser's buttons and confirmed, the stage saved
//    with the save command; the file holds them, and the reopened stage's
//    event window lists the same rows (screenshot event_actions_1_12.png)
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
#include "tools/make_default_project/DefaultProject.h"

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

TEST_F(EventStageTest, EveryKindOneToTwelveSavedWithTheStage)
{
    // The generated default project in place of the small one.
    TearDown();
    std::string error;
    ASSERT_TRUE(WriteDefaultProject(".", &error)) << error;
    cEditConfig config;
    ASSERT_TRUE(config.Load(g_strPathEditConfig));
    g_EditConfig = config;
    ASSERT_EQ(LoadProject(), 1);
    const std::string path = config.m_strDefaultStage;
    ASSERT_EQ(OpenLastStage(path.c_str()), 1);
    g_EditState.Reset();
    g_EditState.m_bStageOpen = 1;
    g_EditState.m_strStagePath = path;
    g_EditCursor.Reset();
    g_lpMainDlg = g_ViewMain.CreateMainDlg();
    ASSERT_TRUE(g_lpMainDlg && g_lpMainDlg->m_hWnd);
    Drain();

    const DWORD self = GetCurrentThreadId();
    const char *const captions[] = {"メッセージの表示", "ピクチャーの表示", "ウエイト", "マップカーソルの移動",
                                    "ワープ", "敵グループの操作", "敵のコピー", "味方の配置", "初期位置の変更",
                                    "イベント変数の操作", "コモン変数の操作", "マップチップの変更"};
    std::vector<std::string> rows;
    OpenPopupAt(3, 2);
    CommandWithWindow(Main().m_hWnd, 40028, [&](HWND dlg) {
        SetText(dlg, IDC_EVENT_SET_NAME, "all kinds");
        for (int kind = 1; kind <= 12; ++kind) {
            SelectRows(dlg, IDC_EVENT_SET_ACTIONS, {kind - 1});
            PostClick(dlg, IDC_EVENT_SET_ACT_INSERT);
            HWND chooser = WaitDialog(self, "イベントのアクション");
            ASSERT_TRUE(chooser) << kind;
            PostClick(chooser, 1266 + kind);
            HWND action = WaitDialog(self, captions[kind - 1]);
            ASSERT_TRUE(action) << kind;
            // A value of its own in each, where the kind has one to type.
            if (kind == 1) SetText(action, IDC_MSG_TEXT, "ようこそ #P3.");
            if (kind == 3) SetText(action, IDC_WAIT_TIME, "25");
            if (kind == 5) {
                SetText(action, IDC_WARP_X, "2");
                SetText(action, IDC_WARP_Y, "1");
            }
            if (kind == 6) SetText(action, IDC_EGROUP_GROUP, "4");
            if (kind == 10) SetText(action, IDC_EVAL_VALUE, "-7");
            Click(action, IDC_EACT_OK);
            ASSERT_TRUE(WaitGone(chooser)) << kind;
        }
        ASSERT_EQ(RowCount(dlg, IDC_EVENT_SET_ACTIONS), 13);
        for (int i = 0; i < 12; ++i) rows.push_back(Row(dlg, IDC_EVENT_SET_ACTIONS, i));
        EXPECT_EQ(rows[0], "メッセージ : ようこそ #P3.");
        EXPECT_EQ(rows[2], "ウエイト : 25");
        EXPECT_EQ(rows[4], "ワープ : (2,1)");
        EXPECT_EQ(rows[5], "敵グループの操作 : グループ 4 を ON");
        EXPECT_EQ(rows[8], "初期位置の変更");
        EXPECT_EQ(rows[9], "イベント変数の操作 : イベント変数 ＝ -7");
        // The dialog's thread paints what is left before the picture: at
        // once, then answers from its loop.
        RedrawWindow(dlg, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        DWORD_PTR answer = 0;
        SendMessageTimeoutA(dlg, WM_NULL, 0, 0, SMTO_NORMAL, testsupport::kStateDeadlineMs, &answer);
        EXPECT_FALSE(SaveWindowPng(dlg, "event_actions_1_12").empty());
        Click(dlg, IDC_EVENT_SET_OK);
    });
    ASSERT_EQ(rows.size(), 12u);
    Command(40026);  // save (Ctrl+S)

    cStage saved;
    ASSERT_TRUE(saved.Load(path.c_str()));
    cEvent *event = saved.GetEventAt(3, 2);
    ASSERT_TRUE(event);
    ASSERT_EQ(event->m_vecPage[0].m_vecAct.Count(), 12);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(event->m_vecPage[0].m_vecAct[i].m_nKind, i + 1);
    EXPECT_EQ(event->m_vecPage[0].m_vecAct[0].m_vecStr[0], "ようこそ #P3.");
    EXPECT_EQ(event->m_vecPage[0].m_vecAct[2].m_vecInt[0], 25);

    // The stage opened again shows the same rows.
    g_lpMainDlg = nullptr;
    SafeDelete(g_ViewMain.m_lpMainDlg);
    Drain();
    ASSERT_EQ(OpenLastStage(path.c_str()), 1);
    g_lpMainDlg = g_ViewMain.CreateMainDlg();
    ASSERT_TRUE(g_lpMainDlg && g_lpMainDlg->m_hWnd);
    OpenPopupAt(3, 2);
    ASSERT_TRUE(g_EditState.m_pEditEvent);
    CommandWithWindow(Main().m_hWnd, 40059, [&](HWND dlg) {
        EXPECT_EQ(Text(dlg, IDC_EVENT_SET_NAME), "all kinds");
        ASSERT_EQ(RowCount(dlg, IDC_EVENT_SET_ACTIONS), 13);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(Row(dlg, IDC_EVENT_SET_ACTIONS, i), rows[i]);
        Click(dlg, IDC_EVENT_SET_CANCEL);
    });
}

}  // namespace
