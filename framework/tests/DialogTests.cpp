// Dialog base and control binding on real dialogs of the test template.
// Cases:
//  - modeless: Create shows the data in the controls, registers the dialog,
//    subclasses its window through the "DLG_CLASS" property; user input goes
//    back with UpdateData; closing puts the procedure back; SafeDelete
//    unregisters and nulls the pointer
//  - modal, driven from a timer inside its own loop: the data is shown, a
//    second DoModal returns 0, disable-others holds while it runs, OK copies
//    the controls into the data and DoModal returns the result; a modal
//    dialog hands keys to its controls, a modeless one does not
//  - the lock flag: a change handler reached while UpdateCtrls fills the
//    controls does not write the half-updated controls back
//  - command routing by kind and code (and lists stop redrawing on every
//    command); FindCommandCtrl as a table
//  - own scroll bars: keys post scroll messages to them; auto-scrolling one
//    step per call far out, every eighth call near the edge
//  - CheckRightClick arming; HitTest edges; FindCtrlById/EnableCtrlById with
//    duplicates and a missing id (report and close through the seams);
//    AttachCtrls of an empty vector
#include <gtest/gtest.h>

#include "data/Containers.h"
#include "framework/tests/DialogTestSupport.h"

using namespace fwtest;

namespace {

// A second dialog class: one live instance per class, each with its own
// pointer and procedure.
class OtherDlg;
OtherDlg *g_pOtherDlg = nullptr;
class OtherDlg : public TestDlg {
public:
    explicit OtherDlg(WindowList *list) : TestDlg(list) { SetProc(DlgProcOf<OtherDlg, &g_pOtherDlg>); }
};

struct DlgFixture : ::testing::Test {
    WindowList list;
    void SetUp() override { InitCommonControls(); }
    void TearDown() override
    {
        SafeDelete(g_pTestDlg);
        SafeDelete(g_pOtherDlg);
        Pump();
    }
};

TEST_F(DlgFixture, ModelessShowsBindsAndUnbinds)
{
    g_pTestDlg = new TestDlg(&list);
    TestDlg &dlg = *g_pTestDlg;
    dlg.value = 123;
    dlg.flag = 1;
    dlg.Create(0, 1);
    HWND h = dlg.m_hWnd;
    ASSERT_TRUE(IsWindow(h));
    EXPECT_EQ(5, dlg.nAttached);
    EXPECT_EQ(5, dlg.m_vecCtrl.Count());
    EXPECT_EQ(123u, GetDlgItemInt(h, IDC_FW_NUMBER, nullptr, TRUE));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(h, IDC_FW_CHECK));
    EXPECT_EQ(1u, list.WindowCount());
    EXPECT_EQ(&dlg, GetPropA(h, "DLG_CLASS"));
    EXPECT_EQ(&dlg.m_hook, GetPropA(h, "cHook"));
    ASSERT_NE(nullptr, dlg.m_lpfnOldProc);
    EXPECT_NE(reinterpret_cast<LONG_PTR>(dlg.m_lpfnOldProc), GetWindowLongPtrA(h, GWLP_WNDPROC));
    char caption[64] = {};
    GetWindowTextA(h, caption, sizeof caption);
    EXPECT_STREQ("バインドの試験", caption);

    // The user types and unticks; the data follows on UpdateData only.
    dlg.m_bInCommand = 0;
    SetDlgItemTextA(h, IDC_FW_NUMBER, "-45");
    CheckDlgButton(h, IDC_FW_CHECK, BST_UNCHECKED);
    dlg.UpdateData();
    EXPECT_EQ(-45, dlg.value);
    EXPECT_EQ(0, dlg.flag);

    // Create again on an open dialog replaces its window.
    SendMessageA(h, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    EXPECT_EQ(nullptr, dlg.m_lpfnOldProc);  // put back on WM_DESTROY
    EXPECT_EQ(0u, dlg.m_vecCtrl.size());

    SafeDelete(g_pTestDlg);
    EXPECT_EQ(nullptr, g_pTestDlg);
    EXPECT_EQ(0u, list.WindowCount());  // also when the user closed it first
}

TEST_F(DlgFixture, ModalRunsItsLoopAndReturnsTheResult)
{
    // An open modeless dialog of another class that the modal one disables
    // while it runs.
    g_pOtherDlg = new OtherDlg(&list);
    g_pOtherDlg->Create(0, 1);
    ASSERT_TRUE(IsWindow(g_pOtherDlg->m_hWnd));
    HWND otherWnd = g_pOtherDlg->m_hWnd;

    g_pTestDlg = new TestDlg(&list);
    TestDlg &dlg = *g_pTestDlg;
    dlg.value = 7;
    INT_PTR again = -1;
    UINT shown = 0;
    LONG otherStyle = 0;
    int editKeys = -1, listKeys = -1;
    dlg.script = [&](TestDlg &d) {
        shown = GetDlgItemInt(d.m_hWnd, IDC_FW_NUMBER, nullptr, TRUE);
        again = d.DoModal(0);
        otherStyle = GetWindowLongA(otherWnd, GWL_STYLE);
        SendMessageA(d.m_hWnd, WM_KEYDOWN, 'A', 0);
        editKeys = d.vecEdit.At(0).calls.nKeyDown;
        listKeys = d.vecList.At(0).calls.nKeyDown;
        SetDlgItemTextA(d.m_hWnd, IDC_FW_NUMBER, "88");
        d.m_bInCommand = 0;
        PostMessageA(d.m_hWnd, WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    };
    const INT_PTR result = dlg.DoModal(kDlgDisableOthers);
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(7u, shown);
    EXPECT_EQ(0, again);
    EXPECT_TRUE(otherStyle & WS_DISABLED);
    EXPECT_FALSE(GetWindowLongA(otherWnd, GWL_STYLE) & WS_DISABLED);
    EXPECT_EQ(1, editKeys);
    EXPECT_EQ(1, listKeys);
    EXPECT_EQ(88, dlg.value);
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    EXPECT_EQ(1u, list.WindowCount());  // only the modeless one registers

    SafeDelete(g_pOtherDlg);
    EXPECT_EQ(0u, list.WindowCount());
}

TEST_F(DlgFixture, LockKeepsAHalfUpdatedDialogFromWritingBack)
{
    g_pTestDlg = new TestDlg(&list);
    TestDlg &dlg = *g_pTestDlg;
    dlg.Create(0, 0);  // hidden: nothing here needs it shown
    ASSERT_TRUE(IsWindow(dlg.m_hWnd));
    TestEdit &edit = dlg.vecEdit.At(0);
    // New data: the edit is refreshed first, its change handler writes the
    // controls back while the check box still shows the old flag.
    dlg.value = 31;
    dlg.flag = 1;
    const int changesBefore = edit.calls.nChange;
    dlg.UpdateCtrls();
    EXPECT_GT(edit.calls.nChange, changesBefore);  // the refresh did notify
    EXPECT_EQ(31, dlg.value);
    EXPECT_EQ(1, dlg.flag);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dlg.m_hWnd, IDC_FW_CHECK));
    EXPECT_EQ(0, dlg.m_bLock);

    // The same refresh of all but the edit leaves the edit's text alone.
    SetDlgItemTextA(dlg.m_hWnd, IDC_FW_NUMBER, "5");
    dlg.value = 60;
    EXPECT_EQ(5, dlg.UpdateCtrlsExcept(&edit));
    EXPECT_EQ(5u, GetDlgItemInt(dlg.m_hWnd, IDC_FW_NUMBER, nullptr, TRUE));

    // Raised by hand, the lock blocks UpdateData.
    dlg.m_bLock = 1;
    SetDlgItemTextA(dlg.m_hWnd, IDC_FW_NUMBER, "9");
    dlg.value = 1;
    dlg.UpdateData();
    EXPECT_EQ(1, dlg.value);
    dlg.m_bLock = 0;
    dlg.UpdateData();
    EXPECT_EQ(9, dlg.value);
}

TEST_F(DlgFixture, CommandsReachTheControlOfTheirKindAndCode)
{
    g_pTestDlg = new TestDlg(&list);
    TestDlg &dlg = *g_pTestDlg;
    dlg.Create(0, 0);  // hidden: nothing here needs it shown
    HWND h = dlg.m_hWnd;
    ASSERT_TRUE(IsWindow(h));
    TestEdit &edit = dlg.vecEdit.At(0);
    TestList &lst = dlg.vecList.At(0);
    const CtrlCalls e0 = edit.calls, l0 = lst.calls;

    SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FW_NUMBER, EN_KILLFOCUS), 0);
    EXPECT_EQ(e0.nKillFocus + 1, edit.calls.nKillFocus);
    // A code no row routes reaches no slot, but lists still stop redrawing.
    SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FW_NUMBER, EN_CHANGE), 0);
    EXPECT_EQ(e0.nChange, edit.calls.nChange);
    EXPECT_EQ(e0.nKillFocus + 1, edit.calls.nKillFocus);
    EXPECT_EQ(l0.nBeginUpdate + 2, lst.calls.nBeginUpdate);
    SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FW_LABEL, LBN_SELCHANGE), 0);
    EXPECT_EQ(l0.nChange + 1, lst.calls.nChange);
    dlg.RedrawList();
    EXPECT_EQ(l0.nRestore + 1, lst.calls.nRestore);

    struct Row {
        WORD id, code;
        uint16_t expected;
    } rows[] = {
        {IDC_FW_APPLY, 0, IDC_FW_APPLY},           // button click
        {IDC_FW_APPLY, BN_SETFOCUS, 0},            // a button's other notifications
        {IDC_FW_NUMBER, EN_UPDATE, IDC_FW_NUMBER}, // edit change
        {IDC_FW_NUMBER, EN_KILLFOCUS, 0},
        {IDC_FW_CHECK, BN_CLICKED, IDC_FW_CHECK},  // check boxes: any code
        {IDC_FW_CHECK, BN_SETFOCUS, IDC_FW_CHECK},
        {IDC_FW_LABEL, LBN_SELCHANGE, 0},          // lists are not value changes
        {999, 0, 0},                               // no such control
    };
    for (const Row &row : rows) {
        EXPECT_EQ(row.expected, dlg.FindCommandCtrl(MAKEWPARAM(row.id, row.code))) << row.id << "/" << row.code;
    }

    // The hook's key message comes back as a WM_KEYDOWN to the dialog; a
    // modeless dialog hands no key to its controls.
    SendMessageA(h, WM_HOOKKEY, VK_F2, 0);
    ASSERT_FALSE(dlg.keyDowns.empty());
    EXPECT_EQ(static_cast<WPARAM>(VK_F2), dlg.keyDowns.back());
    EXPECT_EQ(0, edit.calls.nKeyDown);
    EXPECT_EQ(0, lst.calls.nKeyDown);
}

// A dialog with its own bars (the template's scroll-bar controls).
TEST_F(DlgFixture, OwnBarsFollowKeysAndDrags)
{
    g_pTestDlg = new TestDlg(&list, IDD_FW_SCROLL);
    TestDlg &dlg = *g_pTestDlg;
    dlg.m_nScrollBars = 3;
    dlg.Create(0, 0);  // hidden: nothing here needs it shown
    ASSERT_TRUE(IsWindow(dlg.m_hWnd));
    ASSERT_NE(nullptr, dlg.m_scrollH.m_hWnd);
    ASSERT_NE(nullptr, dlg.m_scrollV.m_hWnd);
    EXPECT_EQ(2, dlg.m_vecCtrl.Count());
    // Laid along the drawing area: the vertical bar at its right edge.
    EXPECT_EQ(dlg.m_nDrawX + dlg.m_nDrawW, dlg.m_scrollV.m_nPosX);
    EXPECT_EQ(dlg.m_nDrawY + dlg.m_nDrawH, dlg.m_scrollH.m_nPosY);
    dlg.m_scrollH.SetRange(0, 100, 10);
    dlg.m_scrollV.SetRange(0, 100, 10);
    EXPECT_EQ(0, dlg.m_scrollV.GetPos());

    SendMessageA(dlg.m_hWnd, WM_KEYDOWN, VK_NEXT, 0);
    SendMessageA(dlg.m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
    SendMessageA(dlg.m_hWnd, WM_KEYDOWN, VK_RIGHT, 0);
    Pump();
    EXPECT_EQ(11, dlg.m_scrollV.GetPos());
    EXPECT_EQ(1, dlg.m_scrollH.GetPos());

    dlg.m_scrollH.SetPos(50);
    ResetAutoScrollCounters();
    int outX = -1, outY = -1;
    for (int i = 0; i < 3; ++i) dlg.AutoScrollAt(-40, 5, &outX, &outY);
    EXPECT_EQ(47, outX);  // far out: one step per call
    EXPECT_EQ(-1, outY);
    for (int i = 1; i <= 16; ++i) {
        dlg.AutoScrollAt(-10, 5, &outX, &outY);
        if (i == 7) {
            EXPECT_EQ(47, outX);
        }
        if (i == 8) {
            EXPECT_EQ(46, outX);  // near: every eighth call
        }
    }
    EXPECT_EQ(45, outX);
    // The right edge: at m_nDrawW counts, beyond + 32 is fast.
    ResetAutoScrollCounters();
    dlg.AutoScrollAt(dlg.m_nDrawW + 33, 5, &outX, &outY);
    EXPECT_EQ(46, outX);
    dlg.AutoScrollAt(dlg.m_nDrawW - 1, 5, &outX, &outY);
    EXPECT_EQ(46, outX);
}

TEST_F(DlgFixture, RightClickCountsOnlyOnceArmed)
{
    g_pTestDlg = new TestDlg(&list);
    TestDlg &dlg = *g_pTestDlg;
    dlg.Create(0, 1);
    ASSERT_TRUE(IsWindow(dlg.m_hWnd));
    SetActiveWindow(dlg.m_hWnd);
    ASSERT_EQ(dlg.m_hWnd, GetActiveWindow());
    auto sample = [&](int left, int right, int released) {
        dlg.m_mouse.bLeft = left;
        dlg.m_mouse.bRight = right;
        dlg.m_mouse.bRightReleased = released;
        return dlg.CheckRightClick();
    };
    // The right button was down when the dialog opened.
    dlg.m_bRightArmed = 0;
    EXPECT_EQ(0, sample(0, 1, 0));
    EXPECT_EQ(0, sample(0, 0, 1));  // this release arms, it does not count
    EXPECT_EQ(0, sample(0, 1, 0));
    EXPECT_EQ(1, sample(0, 0, 1));  // the next release does
    EXPECT_EQ(0, sample(0, 0, 0));  // re-arms
    EXPECT_EQ(0, sample(1, 0, 1));  // released while the left is held
    EXPECT_EQ(1, sample(0, 0, 1));
    dlg.m_bInit = 0;
    dlg.m_bRightArmed = 1;
    EXPECT_EQ(0, sample(0, 0, 1));
}

TEST_F(DlgFixture, FindEnableAndHitTestControls)
{
    g_pTestDlg = new TestDlg(&list);
    TestDlg &dlg = *g_pTestDlg;
    AddButton(dlg.vecButton, IDC_FW_APPLY);  // a duplicate id: the first wins
    dlg.Create(0, 0);  // hidden: nothing here needs it shown
    ASSERT_TRUE(IsWindow(dlg.m_hWnd));
    EXPECT_EQ(&dlg.vecButton.At(0), FindCtrlById(dlg.vecButton, IDC_FW_APPLY));
    EXPECT_EQ(&dlg.vecCheck.At(0), FindCtrlById(dlg.vecCheck, IDC_FW_CHECK));
    EnableCtrlById(dlg.vecButton, IDC_FW_APPLY, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg.m_hWnd, IDC_FW_APPLY)));
    EnableCtrlById(dlg.vecButton, IDC_FW_APPLY, 1);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg.m_hWnd, IDC_FW_APPLY)));

    // A missing id: the report (with the trace switch on) and the close of
    // the program by its close policy; nothing found, nothing enabled.
    {
        testsupport::BoxRecorder boxes;
        testsupport::CloseRecorder closes;
        const int savedLog = g_bEcLog;
        g_bEcLog = 1;
        SetProgramCloseReaction(CloseReaction::DestroyMainWindow);
        EXPECT_EQ(nullptr, FindCtrlById(dlg.vecEdit, 4321));
        EnableCtrlById(dlg.vecCheck, 77, 0);
        g_bEcLog = savedLog;
        SetProgramCloseReaction(CloseReaction::PostCloseMessage);
        ASSERT_EQ(2u, boxes.calls.size());
        EXPECT_EQ("コントロールID 【4321】 が見つかりません！", boxes.calls[0].text);
        EXPECT_EQ("コントロールID 【77】 が見つかりません！", boxes.calls[1].text);
        ASSERT_EQ(2u, closes.calls().size());
        EXPECT_EQ(CloseReaction::DestroyMainWindow, closes.calls()[0]);
    }
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg.m_hWnd, IDC_FW_CHECK)));

    // HitTest: the right and bottom edges are inside.
    CTRL_BUTTON_CLASS &apply = dlg.vecButton.At(0);
    RECT rc;
    GetWindowRect(apply.m_hWnd, &rc);
    EXPECT_EQ(1, apply.HitTest({rc.right, rc.bottom}));
    EXPECT_EQ(1, apply.HitTest({rc.left, rc.top}));
    EXPECT_EQ(0, apply.HitTest({rc.right + 1, rc.bottom}));
    EXPECT_EQ(0, apply.HitTest({rc.left, rc.top - 1}));
    EXPECT_EQ(rc.left, apply.m_nLeft);

    // MoveTo works in the dialog's client coordinates.
    apply.MoveTo(3, 4);
    EXPECT_EQ(3, apply.m_nPosX);
    EXPECT_EQ(4, apply.m_nPosY);

    // An empty vector attaches nothing.
    VECTOR_CLASS<TestCheck> none;
    const int before = dlg.m_vecCtrl.Count();
    EXPECT_EQ(0, dlg.AttachCtrls(none));
    EXPECT_EQ(before, dlg.m_vecCtrl.Count());
}

}  // namespace
