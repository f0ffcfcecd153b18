// Modeless property sheets. Cases:
//  - a two-page sheet opens from the test templates: the pages initialise
//    as modeless pages of the sheet (registered, knowing their sheet), the
//    sheet has no help button, the current page follows the tabs
//  - closed by the user (OK), it is destroyed at the next pre-translated
//    message, its object deleted, the owner's pointer nulled and the pages
//    unregistered
//  - a sheet whose pages have no template reports the failure and posts
//    WM_CLOSE to its owner
//  - a failed checked access inside a page posts WM_CLOSE even where the
//    program destroys its main window; the same access in a plain dialog
//    destroys it
#include <gtest/gtest.h>

#include "framework/PropSheet.h"
#include "framework/tests/DialogTestSupport.h"

using namespace fwtest;

namespace {

class TestPage;
TestPage *g_pPage1 = nullptr;
TestPage *g_pPage2 = nullptr;

class TestPage : public DLG_CLASS {
public:
    int nInit = 0;
    TestPage(int resourceId, WindowList *list, DLGPROC proc) : DLG_CLASS(resourceId, nullptr, 2, list)
    {
        SetProc(proc);
    }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnInitDialog(wParam, lParam);
        ++nInit;
        m_bInit = 1;
    }
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == kBadAccess) {
            VECTOR_CLASS<int> none;
            return none.At(3);
        }
        return Dispatch(hWnd, msg, wParam, lParam) ? 1 : 0;
    }
    static constexpr UINT kBadAccess = WM_APP + 21;
};

class TestSheet;
TestSheet *g_pSheet = nullptr;
int g_nSheetsDeleted = 0;

class TestSheet : public PROP_CLASS {
public:
    TestSheet(DLG_CLASS *owner, WindowList *list, int firstPage = IDD_FW_PAGE1) : PROP_CLASS(1, owner, list)
    {
        m_lpRegKey = this;
        list->AddSheet(this, &g_pSheet);
        g_pPage1 = new TestPage(firstPage, list, DlgProcOf<TestPage, &g_pPage1>);
        g_pPage2 = new TestPage(IDD_FW_PAGE2, list, DlgProcOf<TestPage, &g_pPage2>);
        m_vecPage.push_back(g_pPage1);
        m_vecPage.push_back(g_pPage2);
    }
    ~TestSheet() override
    {
        Close();
        SafeDelete(g_pPage1);
        SafeDelete(g_pPage2);
        ++g_nSheetsDeleted;
    }
};

TEST(PropSheet, OpensTwoPagesAndIsDeletedWhenTheUserClosesIt)
{
    InitCommonControls();
    WindowList list;
    g_nSheetsDeleted = 0;
    g_pSheet = new TestSheet(nullptr, &list);
    ASSERT_EQ(1, g_pSheet->Create());
    HWND sheet = g_pSheet->m_hSheetWnd;
    ASSERT_TRUE(IsWindow(sheet));
    EXPECT_EQ(1u, list.SheetCount());
    EXPECT_FALSE(GetWindowLongA(sheet, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
    EXPECT_EQ(0, g_pSheet->GetCurPage());
    ASSERT_EQ(1, g_pPage1->nInit);
    EXPECT_EQ(1, g_pPage1->m_bModeless);
    EXPECT_EQ(g_pSheet, g_pPage1->m_lpSheet);
    EXPECT_EQ(sheet, g_pPage1->m_hSheetWnd);
    EXPECT_EQ(sheet, GetParent(g_pPage1->m_hWnd));
    EXPECT_EQ(1u, list.WindowCount());  // the shown page registered itself
    // A page stays where its sheet put it: the work-area fit leaves child
    // windows alone.
    RECT before = {}, after = {};
    GetWindowRect(g_pPage1->m_hWnd, &before);
    g_pPage1->MoveIntoWorkArea(before.left, before.top);
    GetWindowRect(g_pPage1->m_hWnd, &after);
    EXPECT_TRUE(EqualRect(&before, &after)) << after.left << "," << after.top;
    char caption[32] = {};
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = sizeof caption;
    SendMessageA(reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0)), TCM_GETITEMA, 1,
                 reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ("詳細", caption);

    SendMessageA(sheet, PSM_SETCURSEL, 1, 0);
    EXPECT_EQ(1, g_pSheet->GetCurPage());
    EXPECT_EQ(1, g_pPage2->nInit);
    EXPECT_EQ(2u, list.WindowCount());

    // An open sheet is left alone by the message loop.
    MSG msg = {};
    msg.message = WM_NULL;
    list.PreTranslate(&msg);
    EXPECT_NE(nullptr, g_pSheet);

    // The user presses OK: the sheet has no current page any more.
    SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Pump();
    EXPECT_EQ(0, SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    EXPECT_EQ(1, list.PreTranslate(&msg));
    EXPECT_EQ(nullptr, g_pSheet);
    EXPECT_EQ(1, g_nSheetsDeleted);
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(nullptr, g_pPage1);
    EXPECT_EQ(0u, list.SheetCount());
    EXPECT_EQ(0u, list.WindowCount());
    Pump();
}

TEST(PropSheet, AFailedAccessInAPagePostsClose)
{
    InitCommonControls();
    WindowList list;
    g_pSheet = new TestSheet(nullptr, &list);
    ASSERT_EQ(1, g_pSheet->Create());
    HWND sheet = g_pSheet->m_hSheetWnd;
    {
        testsupport::CloseRecorder closes;
        SetProgramCloseReaction(CloseReaction::DestroyMainWindow);  // the editor
        SendMessageA(g_pPage1->m_hWnd, TestPage::kBadAccess, 0, 0);
        // The same page class outside a sheet is the editor's own code.
        TestPage *const page2 = g_pPage2;
        TestPage alone(IDD_FW_PAGE1, &list, nullptr);
        g_pPage2 = &alone;
        DlgProcOf<TestPage, &g_pPage2>(nullptr, TestPage::kBadAccess, 0, 0);
        g_pPage2 = page2;
        SetProgramCloseReaction(CloseReaction::PostCloseMessage);
        ASSERT_EQ(2u, closes.calls().size());
        EXPECT_EQ(CloseReaction::PostCloseMessage, closes.calls()[0]);
        EXPECT_EQ(CloseReaction::DestroyMainWindow, closes.calls()[1]);
    }
    DestroyWindow(sheet);
    Pump();
    SafeDelete(g_pSheet);
    Pump();
}

TEST(PropSheet, ASheetThatCannotBeMadeIsReported)
{
    InitCommonControls();
    WindowList list;
    testsupport::BoxRecorder boxes;
    g_pTestDlg = new TestDlg(&list);
    g_pTestDlg->Create(0, 0);
    ASSERT_TRUE(IsWindow(g_pTestDlg->m_hWnd));
    g_pSheet = new TestSheet(g_pTestDlg, &list, 9999);  // no such template
    g_pSheet->m_vecPage.pop_back();
    EXPECT_EQ(0, g_pSheet->Create());
    EXPECT_EQ(nullptr, g_pSheet->m_hSheetWnd);
    ASSERT_EQ(1u, boxes.calls.size());
    EXPECT_EQ("ウインドウの生成に失敗！", boxes.calls[0].text);
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, g_pTestDlg->m_hWnd, WM_CLOSE, WM_CLOSE, PM_NOREMOVE));
    SafeDelete(g_pSheet);
    EXPECT_EQ(0u, list.SheetCount());
    SafeDelete(g_pTestDlg);
    Pump();
}

}  // namespace
