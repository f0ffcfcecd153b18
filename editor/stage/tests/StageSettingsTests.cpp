// The stage settings, end-condition and position-group dialogs, run for
// real and answered from a second thread; the two commands through a real
// main stage window.
//  - name lists: position groups from group 1 ("01 name"), with the
//    "表示しない" row for group 0; music with "なし" for music 0
//  - stage dialog: OK writes the fields and the size; cancel leaves the
//    stage as it was, also a condition accepted inside it
//  - conditions: a new one shows the unit ID 1 and stores 1; the target kind
//    enables only its parameter and switching back keeps the values; two
//    default groups give one and two combo rows; a cancelled insert takes
//    the row out; edit rewrites the row; a full list refuses an insert
//    without a dialog; delete removes the selected row
//  - command 40115: the smaller map keeps the cells inside, takes enemies
//    off the map, drops events outside, pulls a condition's X back onto the
//    map, empties the history and marks the stage changed; cancel changes
//    nothing
//  - position groups: a stage without groups gets two, shown as one row,
//    even when cancelled; clicking cells (twice, a doubled cell, outside the
//    map), name and a centre past the map; the count dialog; a click in the
//    scrolled view; cancelling the group view keeps the group; clear resets
//    the group and keeps the count; command 40116 drops cells outside the map
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "data/Database.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "data/tests/TestSupport.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/GroupPosDlg.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/StageSettingsDlg.h"
#include "editor/stage/TestPlay.h"
#include "editor/stage/ViewMain.h"
#include "editor/stage/tests/DialogWait.h"
#include "editor/stage/tests/ProjectFixture.h"
#include "editor/stage/tests/StageWindowFixture.h"
#include "tests/common/ScreenShot.h"
#include "tests/common/StateWait.h"
#include "tests/common/TempDir.h"

namespace {

using stagewin::Drain;
using testsupport::BoxRecorder;

const char kStageTitle[] = "ステージの設定";
const char kCondTitle[] = "説明";
const char kGroupsTitle[] = "位置グループの設定";
const char kGroupTitle[] = "位置グループの編集";
const char kCountTitle[] = "データ数";

// A dialog of the thread by its caption; a modal dialog's run has ended
// once its window is destroyed.
HWND WaitDialog(DWORD thread, const char *title) { return dialogwait::Wait(thread, title); }
void WaitGone(HWND dlg) { dialogwait::WaitGone(dlg); }

void Click(HWND dlg, int id)
{
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}
// A click whose handler runs a nested modal dialog: posted, so the driver
// is free to answer that dialog.
void PostClick(HWND dlg, int id)
{
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}
void SetText(HWND dlg, int id, const char *text)
{
    SendMessageA(GetDlgItem(dlg, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}
std::string Text(HWND dlg, int id)
{
    char buf[256] = {};
    GetWindowTextA(GetDlgItem(dlg, id), buf, sizeof buf);
    return buf;
}
void SelectCombo(HWND dlg, int id, int row)
{
    HWND combo = GetDlgItem(dlg, id);
    SendMessageA(combo, CB_SETCURSEL, row, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}
int Count(HWND dlg, int id, UINT msg) { return static_cast<int>(SendMessageA(GetDlgItem(dlg, id), msg, 0, 0)); }
std::string Row(HWND dlg, int id, int row, bool combo = false)
{
    char buf[256] = {};
    HWND ctrl = GetDlgItem(dlg, id);
    const UINT lenMsg = combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
    if (SendMessageA(ctrl, lenMsg, row, 0) < 255)
        SendMessageA(ctrl, combo ? CB_GETLBTEXT : LB_GETTEXT, row, reinterpret_cast<LPARAM>(buf));
    return buf;
}
bool Enabled(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != 0; }

cEndCond Cond(const char *text, int x)
{
    cEndCond c;
    c.m_strText = text;
    c.m_nX = x;
    return c;
}

TEST(StageSettingsNames, GroupAndMusicRows)
{
    VECTOR_CLASS<cGroupPos> groups(3);
    groups[1].m_strName = "本陣";
    VECTOR_CLASS<std::string> rows;
    MakeGroupPosNameList(rows, groups, 0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "01 本陣");
    EXPECT_EQ(rows[1], "02 ");
    MakeGroupPosNameList(rows, groups, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "表示しない");
    EXPECT_EQ(rows[1], "01 本陣");

    VECTOR_CLASS<cEdBgm> music(2);
    music[1].m_strName = "戦闘";
    MakeBgmNameList(rows, music);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "なし");
    EXPECT_EQ(rows[1], "001 戦闘");
}

struct LeftDialog {
    HWND main;
    HWND found;
};

BOOL CALLBACK FindLeftDialog(HWND hWnd, LPARAM lParam)
{
    auto *args = reinterpret_cast<LeftDialog *>(lParam);
    char name[16] = {};
    GetClassNameA(hWnd, name, sizeof name);
    if (hWnd != args->main && IsWindowVisible(hWnd) && lstrcmpA(name, "#32770") == 0) args->found = hWnd;
    return TRUE;  // the last one listed: the newest on top
}

// A step that stopped half way (a failed assertion) leaves its dialogs open,
// and the main thread's run of them would never return: once they have had
// the state deadline to go, each is cancelled, the newest first, until none
// but the main window is left.
void CancelLeftDialogs(DWORD thread, HWND main)
{
    LeftDialog args{main, nullptr};
    auto left = [&] {
        args.found = nullptr;
        EnumThreadWindows(thread, &FindLeftDialog, reinterpret_cast<LPARAM>(&args));
        return args.found != nullptr;
    };
    // A dialog the step ended may still show while its run unwinds.
    if (testsupport::WaitForState([&] { return !left(); })) return;
    char title[128] = {};
    if (args.found) GetWindowTextA(args.found, title, sizeof title);
    ADD_FAILURE() << "the step left a dialog open (\"" << title << "\"" << (IsWindowEnabled(args.found) ? "" : ", disabled")
                  << "); cancelling what is left";
    testsupport::WaitForState(
        [&] {
            if (!left()) return true;
            PostMessageA(args.found, WM_COMMAND, IDCANCEL, 0);
            return false;
        },
        nullptr, testsupport::kStateDeadlineMs, 200);
}

class StageSettingsTest : public stagewin::StageWindowTest {
protected:
    // A main-window command whose dialog the step answers.
    void CommandDriven(int id, const char *title, std::function<void(HWND)> step)
    {
        HWND main = Main().m_hWnd;
        std::thread t([this, title, step, main]() {
            if (HWND dlg = WaitDialog(self_, title)) step(dlg);
            CancelLeftDialogs(self_, main);
        });
        SendMessageA(main, WM_COMMAND, id, 0);
        t.join();
    }
    INT_PTR StageDialogDriven(std::function<void(HWND)> step)
    {
        HWND main = Main().m_hWnd;
        std::thread t([this, step, main]() {
            if (HWND dlg = WaitDialog(self_, kStageTitle)) step(dlg);
            CancelLeftDialogs(self_, main);
        });
        const INT_PTR result = ShowStageSettingsDialog(&Main(), Main().m_lpWindowList, kDlgDisableOthers);
        t.join();
        return result;
    }
};
TEST_F(StageSettingsTest, OkWritesTheFieldsAndCancelKeepsTheStage)
{
    g_Stage.m_nBgm = 0;
    EXPECT_EQ(StageDialogDriven([](HWND dlg) {
                  EXPECT_EQ(Text(dlg, IDC_STAGE_WIDTH), "20");
                  // Two default groups: one row, group 1.
                  EXPECT_EQ(Count(dlg, IDC_STAGE_ALLY_GROUP, CB_GETCOUNT), 1);
                  EXPECT_EQ(Row(dlg, IDC_STAGE_ALLY_GROUP, 0, true), "01 ");
                  EXPECT_EQ(Row(dlg, IDC_STAGE_BGM, 0, true), "なし");
                  Click(dlg, IDC_STAGE_PLAY);  // music 0 plays nothing
                  SetText(dlg, IDC_STAGE_NAME, "砦の戦い");
                  SetText(dlg, IDC_STAGE_WIDTH, "12");
                  SetText(dlg, IDC_STAGE_HEIGHT, "8");
                  SetText(dlg, IDC_STAGE_REWARD, "500");
                  SelectCombo(dlg, IDC_STAGE_BGM, 1);
                  Click(dlg, IDC_STAGE_ALL_GROUPS);
                  SendMessageA(GetDlgItem(dlg, IDC_STAGE_ALL_GROUPS), BM_CLICK, 0, 0);
                  Click(dlg, IDC_STAGE_OK);
              }),
              IDOK);
    EXPECT_EQ(g_Stage.m_strName, "砦の戦い");
    EXPECT_EQ(g_Stage.m_nWidth, 12);
    EXPECT_EQ(g_Stage.m_nHeight, 8);
    EXPECT_EQ(g_Stage.m_nRewardValue, 500);
    EXPECT_EQ(g_Stage.m_nBgm, 1);
    EXPECT_EQ(g_Stage.m_bAllGroupsAtStart, 0);

    cStage before = g_Stage;
    EXPECT_EQ(StageDialogDriven([this](HWND dlg) {
                  SetText(dlg, IDC_STAGE_NAME, "別の名前");
                  SetText(dlg, IDC_STAGE_WIDTH, "30");
                  Click(dlg, IDC_STAGE_SHOW_CLEAR);
                  SendMessageA(GetDlgItem(dlg, IDC_STAGE_SHOW_CLEAR), BM_CLICK, 0, 0);
                  PostClick(dlg, IDC_STAGE_WIN_INSERT);
                  HWND cond = WaitDialog(self_, kCondTitle);
                  ASSERT_TRUE(cond);
                  SetText(cond, IDC_ENDCOND_TEXT, "全滅させる");
                  Click(cond, IDC_ENDCOND_OK);
                  WaitGone(cond);
                  // The list follows once the dialog's run has returned.
                  testsupport::WaitForState([&] { return Count(dlg, IDC_STAGE_WIN_LIST, LB_GETCOUNT) == 2; });
                  EXPECT_EQ(Count(dlg, IDC_STAGE_WIN_LIST, LB_GETCOUNT), 2);
                  Click(dlg, IDC_STAGE_CANCEL);
              }),
              0);
    EXPECT_EQ(g_Stage.m_strName, before.m_strName);
    EXPECT_EQ(g_Stage.m_nWidth, 12);
    EXPECT_EQ(g_Stage.m_bShowClear, before.m_bShowClear);
    EXPECT_TRUE(g_Stage.m_vecWinCond.empty());
}

TEST_F(StageSettingsTest, ConditionsInsertEditAndDelete)
{
    g_Stage.m_vecLoseCond.assign(4, Cond("負け", 0));
    g_Stage.m_vecLoseCond[0].m_strText = "最初";
    std::atomic<int> step{0};
    EXPECT_EQ(StageDialogDriven([this, &step](HWND dlg) {
                  // Insert, answered with OK.
                  PostClick(dlg, IDC_STAGE_WIN_INSERT);
                  HWND cond = WaitDialog(self_, kCondTitle);
                  ASSERT_TRUE(cond);
                  EXPECT_EQ(Text(cond, IDC_ENDCOND_CHARA), "1");
                  EXPECT_EQ(Count(cond, IDC_ENDCOND_GROUP, CB_GETCOUNT), 1);
                  EXPECT_EQ(Count(cond, IDC_ENDCOND_SHOW_GROUP, CB_GETCOUNT), 2);
                  EXPECT_EQ(Row(cond, IDC_ENDCOND_SHOW_GROUP, 0, true), "表示しない");
                  EXPECT_FALSE(Enabled(cond, IDC_ENDCOND_CHARA));
                  EXPECT_FALSE(Enabled(cond, IDC_ENDCOND_X));
                  SelectCombo(cond, IDC_ENDCOND_KIND, 4);
                  EXPECT_TRUE(Enabled(cond, IDC_ENDCOND_X));
                  EXPECT_TRUE(Enabled(cond, IDC_ENDCOND_Y));
                  EXPECT_FALSE(Enabled(cond, IDC_ENDCOND_CHARA));
                  EXPECT_FALSE(Enabled(cond, IDC_ENDCOND_GROUP));
                  SetText(cond, IDC_ENDCOND_X, "64");
                  SetText(cond, IDC_ENDCOND_Y, "3");
                  SelectCombo(cond, IDC_ENDCOND_KIND, 0);
                  EXPECT_FALSE(Enabled(cond, IDC_ENDCOND_X));
                  SelectCombo(cond, IDC_ENDCOND_KIND, 3);
                  EXPECT_TRUE(Enabled(cond, IDC_ENDCOND_GROUP));
                  EXPECT_FALSE(Enabled(cond, IDC_ENDCOND_X));
                  SelectCombo(cond, IDC_ENDCOND_KIND, 4);
                  SetText(cond, IDC_ENDCOND_TEXT, "全滅させる");
                  Click(cond, IDC_ENDCOND_OK);
                  WaitGone(cond);
                  // The list follows once the dialog's run has returned.
                  testsupport::WaitForState([&] { return Count(dlg, IDC_STAGE_WIN_LIST, LB_GETCOUNT) == 2; });
                  EXPECT_EQ(Count(dlg, IDC_STAGE_WIN_LIST, LB_GETCOUNT), 2);
                  step = 1;

                  // Insert, cancelled: the row goes again.
                  PostClick(dlg, IDC_STAGE_WIN_INSERT);
                  cond = WaitDialog(self_, kCondTitle);
                  ASSERT_TRUE(cond);
                  EXPECT_EQ(Count(dlg, IDC_STAGE_WIN_LIST, LB_GETCOUNT), 3);
                  Click(cond, IDC_ENDCOND_CANCEL);
                  WaitGone(cond);
                  // The list follows once the dialog's run has returned.
                  testsupport::WaitForState([&] { return Count(dlg, IDC_STAGE_WIN_LIST, LB_GETCOUNT) == 2; });
                  EXPECT_EQ(Count(dlg, IDC_STAGE_WIN_LIST, LB_GETCOUNT), 2);
                  step = 2;

                  // Edit of row 0.
                  SendMessageA(GetDlgItem(dlg, IDC_STAGE_WIN_LIST), LB_SETSEL, FALSE, -1);
                  SendMessageA(GetDlgItem(dlg, IDC_STAGE_WIN_LIST), LB_SETSEL, TRUE, 0);
                  SendMessageA(GetDlgItem(dlg, IDC_STAGE_WIN_LIST), LB_SETCARETINDEX, 0, 0);
                  SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_STAGE_WIN_LIST, LBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDC_STAGE_WIN_LIST)));
                  PostClick(dlg, IDC_STAGE_WIN_EDIT);
                  cond = WaitDialog(self_, kCondTitle);
                  ASSERT_TRUE(cond);
                  EXPECT_EQ(Text(cond, IDC_ENDCOND_TEXT), "全滅させる");
                  EXPECT_EQ(Text(cond, IDC_ENDCOND_X), "64");
                  SetText(cond, IDC_ENDCOND_TEXT, "ボスを倒す");
                  Click(cond, IDC_ENDCOND_OK);
                  WaitGone(cond);
                  // The list follows once the dialog's run has returned.
                  testsupport::WaitForState([&] { return Row(dlg, IDC_STAGE_WIN_LIST, 0) == "1 ボスを倒す"; });
                  EXPECT_EQ(Row(dlg, IDC_STAGE_WIN_LIST, 0), "1 ボスを倒す");
                  step = 3;

                  // A full list: the insert beeps and opens nothing.
                  Click(dlg, IDC_STAGE_LOSE_INSERT);
                  EXPECT_EQ(Count(dlg, IDC_STAGE_LOSE_LIST, LB_GETCOUNT), 5);
                  // Delete of the selected row 0.
                  Click(dlg, IDC_STAGE_LOSE_DELETE);
                  EXPECT_EQ(Count(dlg, IDC_STAGE_LOSE_LIST, LB_GETCOUNT), 4);
                  step = 4;
                  Click(dlg, IDC_STAGE_OK);
              }),
              IDOK);
    EXPECT_EQ(step.load(), 4);
    ASSERT_EQ(g_Stage.m_vecWinCond.size(), 1u);
    const cEndCond &c = g_Stage.m_vecWinCond[0];
    EXPECT_EQ(c.m_strText, "ボスを倒す");
    EXPECT_EQ(c.m_nKind, 4);
    EXPECT_EQ(c.m_nCharaId, 1);
    EXPECT_EQ(c.m_nX, 64);
    EXPECT_EQ(c.m_nY, 3);
    ASSERT_EQ(g_Stage.m_vecLoseCond.size(), 3u);
    EXPECT_EQ(g_Stage.m_vecLoseCond[0].m_strText, "負け");
}

TEST_F(StageSettingsTest, SmallerMapThroughTheCommand)
{
    *g_Stage.Cell(2, 2) = 1;
    *g_Stage.Cell(15, 3) = 1;
    g_Stage.m_vecEnemy.assign(2, cPutEnemy());
    g_Stage.m_vecEnemy[0].m_nX = 15;
    g_Stage.m_vecEnemy[0].m_nY = 3;
    g_Stage.m_vecEnemy[1].m_nX = 4;
    g_Stage.m_vecEnemy[1].m_nY = 4;
    cEvent event;
    g_Stage.PutEvent(event, 12, 2);
    g_Stage.PutEvent(event, 3, 3);
    g_Stage.m_vecWinCond.assign(1, Cond("座標", 64));
    DLG_MAIN::PushUndo();
    g_EditState.m_bStageChanged = 0;

    // Cancel changes nothing.
    CommandDriven(40115, kStageTitle, [](HWND dlg) {
        SetText(dlg, IDC_STAGE_WIDTH, "10");
        Click(dlg, IDC_STAGE_CANCEL);
    });
    EXPECT_EQ(g_Stage.m_nWidth, 20);
    EXPECT_EQ(g_EditState.m_bStageChanged, 0);
    EXPECT_FALSE(g_EditState.m_listUndoChip.empty());

    CommandDriven(40115, kStageTitle, [](HWND dlg) {
        SetText(dlg, IDC_STAGE_WIDTH, "10");
        SetText(dlg, IDC_STAGE_HEIGHT, "10");
        Click(dlg, IDC_STAGE_OK);
    });
    EXPECT_EQ(g_Stage.m_nWidth, 10);
    EXPECT_EQ(g_Stage.m_nHeight, 10);
    ASSERT_TRUE(g_Stage.Cell(2, 2));
    EXPECT_EQ(*g_Stage.Cell(2, 2), 1);
    EXPECT_EQ(g_Stage.Cell(15, 3), nullptr);
    EXPECT_EQ(g_Stage.m_vecEnemy[0].m_nX, -1);
    EXPECT_EQ(g_Stage.m_vecEnemy[0].m_nY, -1);
    EXPECT_EQ(g_Stage.m_vecEnemy[1].m_nX, 4);
    EXPECT_FALSE(g_Stage.HasEventAt(12, 2));
    EXPECT_TRUE(g_Stage.HasEventAt(3, 3));
    EXPECT_EQ(g_Stage.m_vecWinCond[0].m_nX, 9);
    EXPECT_TRUE(g_EditState.m_listUndoChip.empty());
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE;
    GetScrollInfo(Main().m_scrollH.m_hWnd, SB_CTL, &si);
    EXPECT_EQ(si.nMax, 9);
}

// Dark pixels of one list row as the screen shows it.
int DarkPixelsOfRow(HWND list, int row)
{
    RECT item;
    if (SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item)) == LB_ERR) return 0;
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT *>(&item), 2);
    HDC screen = GetDC(nullptr);
    int dark = 0;
    for (int y = item.top; y < item.bottom; ++y) {
        for (int x = item.left; x < item.right; ++x) {
            const COLORREF c = GetPixel(screen, x, y);
            if (c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) ++dark;
        }
    }
    ReleaseDC(nullptr, screen);
    return dark;
}

// The existing groups are the list's rows as it opens, and the screen shows
// them: the unselected second row is dark text on the list's light ground
// without any command given to the dialog first. (The list took the focus as
// the dialog opened; the focus notice is a command, and the dialog base
// stops the lists redrawing for every command.)
TEST_F(StageSettingsTest, GroupListShowsTheExistingGroupsWhenItOpens)
{
    g_Stage.m_vecGroupPos.resize(3);
    g_Stage.m_vecGroupPos[1].m_strName = "北";
    g_Stage.m_vecGroupPos[2].m_strName = "南";
    int rows = 0, topIndex = -1, secondRowDark = 0;
    std::string first, second;
    bool shown = false;
    CommandDriven(40116, kGroupsTitle, [&](HWND dlg) {
        HWND list = GetDlgItem(dlg, IDC_GROUPPOS_LIST);
        rows = Count(dlg, IDC_GROUPPOS_LIST, LB_GETCOUNT);
        topIndex = Count(dlg, IDC_GROUPPOS_LIST, LB_GETTOPINDEX);
        first = Row(dlg, IDC_GROUPPOS_LIST, 0);
        second = Row(dlg, IDC_GROUPPOS_LIST, 1);
        shown = testsupport::WaitForState([&] {
            // A repaint asked of the dialog's thread; a list that does not
            // redraw leaves the row blank however often it is asked.
            RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            secondRowDark = DarkPixelsOfRow(list, 1);
            return secondRowDark > 20;
        });
        if (!shown)
            testsupport::ReportMissedState("the second group's row in dark text",
                                           std::to_string(secondRowDark) + " dark pixels");
        SaveScreenPng("group_list_on_open");
        Click(dlg, IDC_GROUPPOS_CANCEL);
    });
    EXPECT_EQ(rows, 3);  // two groups and the extra row
    EXPECT_EQ(topIndex, 0);
    EXPECT_EQ(first.rfind("1 北", 0), 0u) << first;
    EXPECT_EQ(second.rfind("2 南", 0), 0u) << second;
    EXPECT_TRUE(shown) << secondRowDark;
}

TEST_F(StageSettingsTest, StageWithoutGroupsGetsTwo)
{
    g_Stage.m_vecGroupPos.clear();
    CommandDriven(40116, kGroupsTitle, [](HWND dlg) {
        EXPECT_EQ(Count(dlg, IDC_GROUPPOS_LIST, LB_GETCOUNT), 2);  // group 1 and the extra row
        Click(dlg, IDC_GROUPPOS_NEW);
        EXPECT_EQ(Count(dlg, IDC_GROUPPOS_LIST, LB_GETCOUNT), 3);
        Click(dlg, IDC_GROUPPOS_CANCEL);
    });
    EXPECT_EQ(g_Stage.m_vecGroupPos.size(), 2u);
    EXPECT_EQ(g_EditState.m_bStageChanged, 0);
}

TEST_F(StageSettingsTest, EditingAGroupThroughTheCommand)
{
    g_Stage.Resize(10, 10);
    g_Stage.m_vecGroupPos[1].m_vecPos.assign(2, POINT{1, 1});
    auto cellPoint = [](int x, int y) {
        const DLG_GROUPPOS_SET *set = g_lpDlgGroupPosSet;
        return MAKELPARAM(set->m_nDrawX + x * 32 + 5, set->m_nDrawY + y * 32 + 5);
    };
    CommandDriven(40116, kGroupsTitle, [this, &cellPoint](HWND dlg) {
        PostClick(dlg, IDC_GROUPPOS_EDIT);
        HWND set = WaitDialog(self_, kGroupTitle);
        ASSERT_TRUE(set);
        SendMessageA(set, WM_LBUTTONDOWN, MK_LBUTTON, cellPoint(1, 1));  // one copy of two goes
        SendMessageA(set, WM_LBUTTONDOWN, MK_LBUTTON, cellPoint(2, 1));  // in and out again
        SendMessageA(set, WM_LBUTTONDOWN, MK_LBUTTON, cellPoint(2, 1));
        SendMessageA(set, WM_LBUTTONDOWN, MK_LBUTTON, cellPoint(12, 3));  // past the map's edge
        SetText(set, IDC_GPSET_NAME, "拠点");
        SetText(set, IDC_GPSET_X, "30");
        SetText(set, IDC_GPSET_Y, "2");
        Click(set, IDC_GPSET_OK);
        WaitGone(set);
        // The list follows once the dialog's run has returned.
        testsupport::WaitForState([&] { return Row(dlg, IDC_GROUPPOS_LIST, 0) == "1 拠点     中心座標(9,2)"; });
        EXPECT_EQ(Row(dlg, IDC_GROUPPOS_LIST, 0), "1 拠点     中心座標(9,2)");

        // The count dialog: three groups.
        PostClick(dlg, IDC_GROUPPOS_COUNT);
        HWND count = WaitDialog(self_, kCountTitle);
        ASSERT_TRUE(count);
        SetText(count, IDC_INPUT_EDIT, "3");
        Click(count, IDC_INPUT_OK);
        WaitGone(count);
        // The list follows once the dialog's run has returned.
        testsupport::WaitForState([&] { return Count(dlg, IDC_GROUPPOS_LIST, LB_GETCOUNT) == 4; });
        EXPECT_EQ(Count(dlg, IDC_GROUPPOS_LIST, LB_GETCOUNT), 4);
        Click(dlg, IDC_GROUPPOS_OK);
    });
    ASSERT_EQ(g_Stage.m_vecGroupPos.size(), 4u);
    const cGroupPos &g = g_Stage.m_vecGroupPos[1];
    EXPECT_EQ(g.m_strName, "拠点");
    EXPECT_EQ(g.m_nX, 9);
    EXPECT_EQ(g.m_nY, 2);
    // (12, 3) lay outside the 10 x 10 map: the check after OK dropped it.
    ASSERT_EQ(g.m_vecPos.size(), 1u);
    EXPECT_EQ(g.m_vecPos[0].x, 1);
    EXPECT_EQ(g.m_vecPos[0].y, 1);
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);
}

TEST_F(StageSettingsTest, CancelledGroupViewAndClear)
{
    g_Stage.Resize(40, 30);  // wider than the view: the view scrolls
    g_Stage.m_vecGroupPos.resize(3);
    g_Stage.m_vecGroupPos[1].m_strName = "北";
    g_Stage.m_vecGroupPos[1].m_vecPos.assign(1, POINT{5, 5});
    g_Stage.m_vecGroupPos[2].m_strName = "南";
    auto cellPoint = [](int x, int y) {
        const DLG_GROUPPOS_SET *set = g_lpDlgGroupPosSet;
        return MAKELPARAM(set->m_nDrawX + x * 32 + 5, set->m_nDrawY + y * 32 + 5);
    };
    CommandDriven(40116, kGroupsTitle, [this, &cellPoint](HWND dlg) {
        PostClick(dlg, IDC_GROUPPOS_EDIT);
        HWND set = WaitDialog(self_, kGroupTitle);
        ASSERT_TRUE(set);
        // One column to the right: view column 4 is map column 5.
        SendMessageA(set, WM_HSCROLL, SB_LINERIGHT, reinterpret_cast<LPARAM>(GetDlgItem(set, IDC_SCROLL_H)));
        EXPECT_EQ(g_lpDlgGroupPosSet->m_nFirstX, 1);
        SendMessageA(set, WM_LBUTTONDOWN, MK_LBUTTON, cellPoint(4, 5));
        EXPECT_TRUE(g_lpDlgGroupPosSet->m_vecCells.empty());
        SetText(set, IDC_GPSET_NAME, "西");
        Click(set, IDC_GPSET_CANCEL);
        WaitGone(set);
        // The list follows once the dialog's run has returned.
        testsupport::WaitForState([&] { return Row(dlg, IDC_GROUPPOS_LIST, 0).substr(0, 4) == "1 北"; });
        EXPECT_EQ(Row(dlg, IDC_GROUPPOS_LIST, 0).substr(0, 4), "1 北");
        // Clear resets the selected group and keeps the number of groups.
        Click(dlg, IDC_GROUPPOS_CLEAR);
        EXPECT_EQ(Count(dlg, IDC_GROUPPOS_LIST, LB_GETCOUNT), 3);
        Click(dlg, IDC_GROUPPOS_OK);
    });
    ASSERT_EQ(g_Stage.m_vecGroupPos.size(), 3u);
    EXPECT_EQ(g_Stage.m_vecGroupPos[1].m_strName, "");
    EXPECT_TRUE(g_Stage.m_vecGroupPos[1].m_vecPos.empty());
    EXPECT_EQ(g_Stage.m_vecGroupPos[2].m_strName, "南");
}

}  // namespace
