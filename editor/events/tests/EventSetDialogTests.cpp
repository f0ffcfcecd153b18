// The event window driven as a user drives it, from a second thread:
//  - OK writes the edited copy (name, holder flag, a new page) back and
//    pushes one undo snapshot; cancel leaves the event and the history
//  - pages: the last page cannot be deleted; each page keeps its own
//    conditions when the selection moves between pages
//  - the action list shows kind names, reorders by cut and paste on the
//    focused list, deletes, and the page row counts the actions
//  - the chooser: a kind without a dialog only beeps, "ステージクリア" ends
//    it at once, the close box takes the new row out again; a kind dialog
//    built on the action-dialog base gets the parameters sized to its kind
//    and writes them on OK; editing an existing action opens its dialog
//    without showing the chooser
//  - the initial event: conditions disabled, the chooser offers only the
//    allowed kinds, a pasted palette entry drops the other kinds, OK writes
//    StartEvent.dat without an undo snapshot
//  - enabling rules of the trigger conditions, as a table
//  - the palette submenus list the action palette's entries
//  - an initial event whose file cannot be written: the error box names
//    it, the window still closes with OK and the event in memory changed
#include <gtest/gtest.h>

#include "data/EditState.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Stage.h"
#include "data/tests/TestSupport.h"
#include "editor/events/ActionChooser.h"
#include "editor/events/EventSetDialog.h"
#include "editor/events/tests/EventWindowFixture.h"
#include "editor/resources/resource.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageMainDlg.h"
#include "tests/common/TempDir.h"

namespace {

using namespace evtest;

const char kChooser[] = "イベントのアクション";

cEventAct Act(int kind, int first = 0)
{
    cEventAct act;
    act.m_nKind = kind;
    act.m_vecInt.assign(static_cast<size_t>(g_EventActionType[kind].nIntCount), 0);
    if (!act.m_vecInt.empty()) act.m_vecInt[0] = first;
    return act;
}

// A kind dialog on the number-input template (whatever dialog id the
// chooser names): its edit is the action's first integer parameter.
class TestKindDialog;
TestKindDialog *g_lpTestKind = nullptr;
class TestKindDialog : public DLG_EACT_BASE {
public:
    TestKindDialog(int, DLG_CLASS *parent, int modal, WindowList *list, WND_CLASS *place, int bPlace)
        : DLG_EACT_BASE(IDD_INPUT, parent, modal, list, place, bPlace)
    {
        g_lpTestKind = this;
        SetProc(DlgProcOf<TestKindDialog, &g_lpTestKind>);
        if (IsNewAction()) m_pAct->m_vecInt[0] = 5;  // the kind's default
        m_vecEditVal.resize(1);
        CTRL_EDITVAL_INIT<int> &init = m_vecEditVal[0].m_init;
        init.nID = IDC_INPUT_EDIT;
        init.pValue = &m_pAct->m_vecInt[0];
        init.nMin = 0;
        init.nMax = 999;
        init.nSpinID = IDC_INPUT_SPIN;
        init.nStep = 1;
    }
    ~TestKindDialog() override
    {
        if (g_lpTestKind == this) g_lpTestKind = nullptr;
    }
    void OnInitDialog(WPARAM w, LPARAM l) override { InitStandard(w, l, kAttachEditValCombo); }
};

TEST_F(EventWindowTest, OkWritesTheCopyBackAndCancelLeavesTheEvent)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "cancel");
        SetUp();
        const INT_PTR result = Run(kEventWindowStage, [&](HWND dlg) {
            EXPECT_EQ(Text(dlg, IDC_EVENT_SET_NAME), "door");
            SetText(dlg, IDC_EVENT_SET_NAME, "gate");
            Check(dlg, IDC_EVENT_SET_HELD, 1);
            Click(dlg, IDC_EVENT_SET_PAGE_INSERT);
            EXPECT_EQ(RowCount(dlg, IDC_EVENT_SET_PAGES), 3);  // two pages and the new-row mark
            Click(dlg, ok ? IDC_EVENT_SET_OK : IDC_EVENT_SET_CANCEL);
        });
        EXPECT_EQ(result, ok ? IDOK : 0);
        EXPECT_EQ(event_.m_strName, ok ? "gate" : "door");
        EXPECT_EQ(event_.m_bHeldByChara, ok ? 1 : 0);
        EXPECT_EQ(event_.m_vecPage.Count(), ok ? 2 : 1);
        EXPECT_EQ(event_.m_nX, 4);  // fields the window does not show stay
        EXPECT_EQ(g_EditState.m_listUndoChip.size(), ok ? 1u : 0u);
        TearDown();
    }
}

TEST_F(EventWindowTest, PagesKeepTheirOwnConditionsAndTheLastPageStays)
{
    const INT_PTR result = Run(kEventWindowStage, [&](HWND dlg) {
        Click(dlg, IDC_EVENT_SET_PAGE_DELETE);  // the only page: refused
        EXPECT_EQ(RowCount(dlg, IDC_EVENT_SET_PAGES), 2);
        Choose(dlg, IDC_EVENT_SET_TRIGGER, 5);
        SetText(dlg, IDC_EVENT_SET_COMMAND, "abcdef");  // four bytes at most
        Click(dlg, IDC_EVENT_SET_PAGE_INSERT);          // a new page before page 1
        EXPECT_EQ(ComboRow(dlg, IDC_EVENT_SET_TRIGGER), 0);
        Choose(dlg, IDC_EVENT_SET_TRIGGER, 21);
        SelectRows(dlg, IDC_EVENT_SET_PAGES, {1});
        EXPECT_EQ(ComboRow(dlg, IDC_EVENT_SET_TRIGGER), 5);
        SelectRows(dlg, IDC_EVENT_SET_PAGES, {0});
        EXPECT_EQ(ComboRow(dlg, IDC_EVENT_SET_TRIGGER), 21);
        Click(dlg, IDC_EVENT_SET_PAGE_DELETE);
        EXPECT_EQ(RowCount(dlg, IDC_EVENT_SET_PAGES), 2);
        EXPECT_EQ(ComboRow(dlg, IDC_EVENT_SET_TRIGGER), 5);
        Click(dlg, IDC_EVENT_SET_OK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(event_.m_vecPage.Count(), 1);
    EXPECT_EQ(event_.m_vecPage[0].m_nTrigger, 5);
    EXPECT_LE(event_.m_vecPage[0].m_strCommand.size(), 4u);
}

TEST_F(EventWindowTest, ActionListReordersAndDeletes)
{
    event_.m_vecPage[0].m_vecAct.push_back(Act(3, 30));
    event_.m_vecPage[0].m_vecAct.push_back(Act(24));
    event_.m_vecPage[0].m_vecAct.push_back(Act(25));
    const INT_PTR result = Run(kEventWindowStage, [&](HWND dlg) {
        ASSERT_EQ(RowCount(dlg, IDC_EVENT_SET_ACTIONS), 4);
        EXPECT_EQ(Row(dlg, IDC_EVENT_SET_ACTIONS, 0), "ウエイト : 30");
        EXPECT_EQ(Row(dlg, IDC_EVENT_SET_ACTIONS, 2), "ゲームオーバー");
        EXPECT_EQ(Row(dlg, IDC_EVENT_SET_PAGES, 0), "1 ｱｸｼｮﾝ×3");
        // The first action cut and pasted on the new-row mark goes last.
        SelectRows(dlg, IDC_EVENT_SET_ACTIONS, {0});
        Focus(dlg, IDC_EVENT_SET_ACTIONS);
        Command(dlg, ID_LIST2_KEY_CUT);
        SelectRows(dlg, IDC_EVENT_SET_ACTIONS, {2});
        Command(dlg, ID_LIST2_KEY_PASTE);
        EXPECT_EQ(Row(dlg, IDC_EVENT_SET_ACTIONS, 0), "ステージクリア");
        EXPECT_EQ(Row(dlg, IDC_EVENT_SET_ACTIONS, 2), "ウエイト : 30");
        SelectRows(dlg, IDC_EVENT_SET_ACTIONS, {1});
        Click(dlg, IDC_EVENT_SET_ACT_DELETE);
        EXPECT_EQ(RowCount(dlg, IDC_EVENT_SET_ACTIONS), 3);
        EXPECT_EQ(Row(dlg, IDC_EVENT_SET_PAGES, 0), "1 ｱｸｼｮﾝ×2");
        Click(dlg, IDC_EVENT_SET_OK);
    });
    EXPECT_EQ(result, IDOK);
    const VECTOR_CLASS<cEventAct> &acts = event_.m_vecPage[0].m_vecAct;
    ASSERT_EQ(acts.Count(), 2);
    EXPECT_EQ(acts[0].m_nKind, 24);
    EXPECT_EQ(acts[1].m_nKind, 3);
    EXPECT_EQ(acts[1].m_vecInt.At(0), 30);
}

TEST_F(EventWindowTest, ChooserCreatesKindsWithAndWithoutDialogs)
{
    const DWORD self = GetCurrentThreadId();
    KindRunnerOverride wait(3, &RunKindDialog<TestKindDialog>);
    const INT_PTR result = Run(kEventWindowStage, [&](HWND dlg) {
        // "ステージクリア" has no dialog: the chooser ends with it at once.
        PostClick(dlg, IDC_EVENT_SET_ACT_INSERT);
        HWND chooser = WaitDialog(self, kChooser);
        ASSERT_TRUE(chooser);
        EXPECT_EQ(Text(chooser, 1290), "ステージクリア");
        Click(chooser, 1290);
        ASSERT_TRUE(WaitGone(chooser));
        ASSERT_TRUE(WaitEnabled(dlg));
        // The dialog follows once the input's run has returned.
        testsupport::WaitForState([&] { return Row(dlg, IDC_EVENT_SET_ACTIONS, 0) == "ステージクリア"; });
        EXPECT_EQ(Row(dlg, IDC_EVENT_SET_ACTIONS, 0), "ステージクリア");

        // A kind dialog: its default, then the typed value on OK.
        SelectRows(dlg, IDC_EVENT_SET_ACTIONS, {1});
        PostClick(dlg, IDC_EVENT_SET_ACT_INSERT);
        chooser = WaitDialog(self, kChooser);
        ASSERT_TRUE(chooser);
        PostClick(chooser, 1269);
        HWND kind = WaitDialog(self, "数値の入力");
        ASSERT_TRUE(kind);
        EXPECT_EQ(Text(kind, IDC_INPUT_EDIT), "5");
        SetText(kind, IDC_INPUT_EDIT, "42");
        Click(kind, IDC_INPUT_OK);
        ASSERT_TRUE(WaitGone(chooser));
        ASSERT_TRUE(WaitEnabled(dlg));
        EXPECT_EQ(RowCount(dlg, IDC_EVENT_SET_ACTIONS), 3);

        // A cancelled kind dialog and a closed chooser leave no row.
        for (const bool closeChooser : {false, true}) {
            SelectRows(dlg, IDC_EVENT_SET_ACTIONS, {2});
            PostClick(dlg, IDC_EVENT_SET_ACT_INSERT);
            chooser = WaitDialog(self, kChooser);
            ASSERT_TRUE(chooser);
            if (closeChooser) {
                PostMessageA(chooser, WM_CLOSE, 0, 0);
            } else {
                PostClick(chooser, 1269);
                kind = WaitDialog(self, "数値の入力");
                ASSERT_TRUE(kind);
                Click(kind, IDC_INPUT_CANCEL);
            }
            ASSERT_TRUE(WaitGone(chooser));
            ASSERT_TRUE(WaitEnabled(dlg));
            EXPECT_EQ(RowCount(dlg, IDC_EVENT_SET_ACTIONS), 3);
        }

        // Editing the new action opens its dialog with the chooser unseen.
        SelectRows(dlg, IDC_EVENT_SET_ACTIONS, {1});
        PostClick(dlg, IDC_EVENT_SET_ACT_EDIT);
        kind = WaitDialog(self, "数値の入力");
        ASSERT_TRUE(kind);
        EXPECT_EQ(Text(kind, IDC_INPUT_EDIT), "42");
        FindRequest request = {kChooser, nullptr};
        EnumThreadWindows(self, &FindTitled, reinterpret_cast<LPARAM>(&request));
        EXPECT_EQ(request.found, nullptr);
        SetText(kind, IDC_INPUT_EDIT, "43");
        Click(kind, IDC_INPUT_OK);
        ASSERT_TRUE(WaitGone(kind));
        ASSERT_TRUE(WaitEnabled(dlg));
        Click(dlg, IDC_EVENT_SET_OK);
    });
    EXPECT_EQ(result, IDOK);
    const VECTOR_CLASS<cEventAct> &acts = event_.m_vecPage[0].m_vecAct;
    ASSERT_EQ(acts.Count(), 2);
    EXPECT_EQ(acts[0].m_nKind, 24);
    EXPECT_EQ(acts[1].m_nKind, 3);
    ASSERT_EQ(acts[1].m_vecInt.Count(), 1);
    EXPECT_EQ(acts[1].m_vecInt[0], 43);
}

TEST_F(EventWindowTest, InitialEventAllowsOnlyItsKinds)
{
    const DWORD self = GetCurrentThreadId();
    cEventActPlt entry;
    entry.m_strName = "mixed";
    entry.m_vecAct.push_back(Act(3));
    entry.m_vecAct.push_back(Act(17, 100));
    g_vecEventActPlt.push_back(entry);
    const INT_PTR result = Run(kEventWindowInitial, [&](HWND dlg) {
        EXPECT_FALSE(Enabled(dlg, IDC_EVENT_SET_PAGES));
        EXPECT_FALSE(Enabled(dlg, IDC_EVENT_SET_NAME));
        EXPECT_FALSE(Enabled(dlg, IDC_EVENT_SET_PAGE_INSERT));
        EXPECT_TRUE(Enabled(dlg, IDC_EVENT_SET_ACTIONS));
        PostClick(dlg, IDC_EVENT_SET_ACT_INSERT);
        HWND chooser = WaitDialog(self, kChooser);
        ASSERT_TRUE(chooser);
        // Exactly the kinds of the fourth column: 11, 15, 16, 17, 19 to 23.
        for (int kind = 1; kind <= 25; ++kind)
            EXPECT_EQ(Enabled(chooser, 1266 + kind), g_EventActionType[kind].bInitialOk != 0) << kind;
        EXPECT_FALSE(Enabled(chooser, 1290));  // "ステージクリア"
        PostMessageA(chooser, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitGone(chooser));
        Command(dlg, PastePaletteCommand(0));
        Click(dlg, IDC_EVENT_SET_OK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(event_.m_vecPage[0].m_vecAct.Count(), 1);
    EXPECT_EQ(event_.m_vecPage[0].m_vecAct[0].m_nKind, 17);
    EXPECT_EQ(g_EditState.m_listUndoChip.size(), 0u);
    cEvent saved;
    ASSERT_TRUE(saved.Load(g_strPathStartEvent));
    ASSERT_EQ(saved.m_vecPage.Count(), 1);
    EXPECT_EQ(saved.m_vecPage[0].m_vecAct.Count(), 1);
}

TEST_F(EventWindowTest, TriggerConditionEnabling)
{
    struct Case {
        int area, subject;
        bool subjectOn, groupPos, friendOn, enemyOn;
    };
    const Case cases[] = {
        {0, 1, false, false, false, false},  // "条件なし" disables all, whatever the subject
        {3, 0, true, true, false, false},    // "位置グループ内", "キャラ"
        {1, 1, true, false, true, false},    // "味方"
        {1, 4, true, false, true, false},    // "リーダー" like "味方"
        {2, 2, true, false, false, true},    // "敵"
        {2, 3, true, false, true, true},     // "行動中のキャラ": both
        {2, 5, true, false, true, true},     // "所持者": both
    };
    Run(kEventWindowStage, [&](HWND dlg) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "area " << c.area << " subject " << c.subject);
            Choose(dlg, IDC_EVENT_SET_SUBJECT, c.subject);
            Choose(dlg, IDC_EVENT_SET_AREA, c.area);
            EXPECT_EQ(Enabled(dlg, IDC_EVENT_SET_SUBJECT), c.subjectOn);
            EXPECT_EQ(Enabled(dlg, IDC_EVENT_SET_GROUP_POS), c.groupPos);
            EXPECT_EQ(Enabled(dlg, IDC_EVENT_SET_FRIEND), c.friendOn);
            EXPECT_EQ(Enabled(dlg, IDC_EVENT_SET_ENEMY_GROUP), c.enemyOn);
            EXPECT_EQ(Enabled(dlg, IDC_EVENT_SET_CHARA_ID), c.enemyOn);
        }
        // The group number follows its check box.
        Check(dlg, IDC_EVENT_SET_ENEMY_GROUP, 1);
        EXPECT_TRUE(Enabled(dlg, IDC_EVENT_SET_ENEMY_GROUP_NO));
        EXPECT_FALSE(Enabled(dlg, IDC_EVENT_SET_CHARA_ID_NO));
        for (int trigger : {2, 3, 16, 17}) {
            Choose(dlg, IDC_EVENT_SET_TRIGGER, trigger);
            EXPECT_EQ(Enabled(dlg, IDC_EVENT_SET_COMMAND), trigger == 3 || trigger == 16) << trigger;
        }
        Choose(dlg, IDC_EVENT_SET_GVAR, 0);
        EXPECT_FALSE(Enabled(dlg, IDC_EVENT_SET_GVAR_VALUE));
        Choose(dlg, IDC_EVENT_SET_GVAR, 1);
        EXPECT_TRUE(Enabled(dlg, IDC_EVENT_SET_GVAR_VALUE));
        Click(dlg, IDC_EVENT_SET_CANCEL);
    });
}

TEST_F(EventWindowTest, PaletteSubmenusListTheActionPalette)
{
    for (const char *name : {"intro", "ending"}) {
        cEventActPlt entry;
        entry.m_strName = name;
        g_vecEventActPlt.push_back(entry);
    }
    Run(kEventWindowStage, [&](HWND) {
        DLG_EVENT_SET *w = g_lpEventSetDlg;
        ASSERT_TRUE(w);
        for (HMENU menu : {w->PastePaletteMenu(), w->OverwritePaletteMenu()}) {
            ASSERT_TRUE(menu);
            ASSERT_EQ(GetMenuItemCount(menu), 2);
            char text[64] = {};
            GetMenuStringA(menu, 1, text, sizeof text, MF_BYPOSITION);
            EXPECT_STREQ(text, "02 ending");
        }
        EXPECT_EQ(GetMenuItemID(w->PastePaletteMenu(), 1), static_cast<UINT>(PastePaletteCommand(1)));
        PostMessageA(w->m_hWnd, WM_COMMAND, IDC_EVENT_SET_CANCEL, 0);
    });
}

TEST(EventWindowTables, KindButtonsAndPaletteIds)
{
    for (int kind = 0; kind < kEventActionKinds; ++kind) {
        SCOPED_TRACE(kind);
        const KindButtonEntry &e = g_aKindButton[kind];
        EXPECT_EQ(e.bInitialOk, g_EventActionType[kind].bInitialOk);
        if (kind >= 1 && kind <= 25)
            EXPECT_EQ(e.nButtonId, 1266 + kind);
        else
            EXPECT_EQ(e.nButtonId, 0);
        EXPECT_EQ(e.nDialogId != 0, kind >= 1 && kind <= 23);
    }
    // Every palette entry has its own pair of ids, and they decode back.
    for (int i = 0; i < 999; ++i) {
        EXPECT_EQ(PaletteEntryOfPaste(PastePaletteCommand(i)), i);
        EXPECT_EQ(PaletteEntryOfOverwrite(OverwritePaletteCommand(i)), i);
        EXPECT_EQ(PaletteEntryOfOverwrite(PastePaletteCommand(i)), -1);
        EXPECT_EQ(PaletteEntryOfPaste(OverwritePaletteCommand(i)), -1);
    }
}

TEST_F(EventWindowTest, UnwritableStartEventIsReportedAndTheEditKept)
{
    CreateDirectoryA(g_strPathStartEvent, nullptr);  // a folder in the file's place
    cEventActPlt entry;
    entry.m_vecAct.push_back(Act(17, 100));
    g_vecEventActPlt.push_back(entry);
    testsupport::BoxRecorder boxes;
    const INT_PTR result = Run(kEventWindowInitial, [&](HWND dlg) {
        Command(dlg, PastePaletteCommand(0));
        Click(dlg, IDC_EVENT_SET_OK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(event_.m_vecPage[0].m_vecAct.Count(), 1);
    EXPECT_EQ(event_.m_vecPage[0].m_vecAct[0].m_nKind, 17);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_NE(boxes.calls[0].text.find(g_strPathStartEvent), std::string::npos) << boxes.calls[0].text;
    RemoveDirectoryA(g_strPathStartEvent);
}

}  // namespace
