// The list editor on real list boxes of a modeless dialog. Cases:
//  - row numbers are as wide as the data-row count (9, 10, 150 rows); with
//    offset 1 the first shown element is numbered 1 and element 0 is hidden
//  - min 0 without an extra row and no elements binds with no current row,
//    and RestoreSelection keeps it so
//  - right click: on a row selects it; below the last row selects nothing;
//    inside a multiple selection keeps the selection, outside it replaces it
//  - operations as a table (single and multiple selection): max 999 with
//    1000 elements and offset 1 refuses new, insert and paste; delete of the
//    last row moves up, of the only row resets the edit record and leaves no
//    row; multi-row delete moves the caret up per erased row above it and
//    stops at the minimum; clear resets, and on the extra row does nothing
//    but returns 1; an empty paste returns 1; a paste of three one below the
//    maximum ends two above it; SetCount below the caret goes to row 0
//  - a cut refused at the minimum keeps its buffer, and a paste inserts it
//  - InsertChecked: an opener returning 0 takes the row out again, 1 keeps
//    it and moves on; a refused insert gives 1 without opening; the opener
//    is the list's own, not another list's of the same element type
//  - keys: Ctrl+I and Delete each send two commands with the default ids;
//    the key command runs only while the list has the focus
//  - with a source: edits stay in the working copy until UpdateData, which
//    writes nothing while the dialog is locked; UpdateCtrl re-reads the
//    source and, with the current row gone, makes row n - 1 current, which
//    with offset 1 is the extra row
//  - the data position: none selected, the extra row, a data row with offset
//    1, a multiple selection whose caret row is not selected; the paste
//    buffer is empty before a copy and filled after it
//  - the accelerator tables and popup menus of the resources load
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "data/Report.h"
#include "framework/CtrlList.h"
#include "framework/Dialog.h"
#include "framework/WindowList.h"
#include "framework/tests/list_editor_tests_resource.h"
#include "framework/resources/framework_ids.h"

namespace {

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// A record whose reset differs from its default construction.
struct Rec {
    int nValue = 0;
    Rec() = default;
    Rec(int v) : nValue(v) {}
    void SetDefault() { nValue = -1; }
};

void RecText(std::string &text, int, const Rec &rec)
{
    text = std::to_string(rec.nValue);
}

class ListDlg;
ListDlg *g_pListDlg = nullptr;

class ListDlg : public DLG_CLASS {
public:
    VECTOR_CLASS<Rec> src;
    VECTOR_CLASS<Rec> work;
    Rec edit{-99};
    CTRL_LIST_CLASS<Rec> list;
    CTRL_LIST_INIT<Rec> init;
    std::vector<WORD> commands;

    ListDlg(WindowList *windows, int bMulti) : DLG_CLASS(IDD_LE_LISTS, nullptr, 1, windows)
    {
        SetProc(DlgProcOf<ListDlg, &g_pListDlg>);
        init.nID = bMulti ? IDC_LE_MULTI : IDC_LE_SINGLE;
        init.bMulti = bMulti;
        init.pWorkVector = &work;
        init.pEditRecord = &edit;
        init.nMaxCount = 999;
        init.pfnRowText = &RecText;
    }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnInitDialog(wParam, lParam);
        list.Attach(this, init);
        m_vecCtrl.push_back(&list);
        m_bInit = 1;
    }

    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnCommand(wParam, lParam);
        if (HIWORD(wParam) == LBN_SELCHANGE && LOWORD(wParam) == list.m_nID)
            list.OnSelChange();
        else if (HIWORD(wParam) == 0)
            commands.push_back(LOWORD(wParam));
    }

    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        return Dispatch(hWnd, msg, wParam, lParam) ? 1 : 0;
    }

    std::string Row(int r) const
    {
        char buf[256] = "";
        if (SendMessageA(list.m_hWnd, LB_GETTEXTLEN, r, 0) < 255)
            SendMessageA(list.m_hWnd, LB_GETTEXT, r, reinterpret_cast<LPARAM>(buf));
        return buf;
    }
    int Rows() const { return static_cast<int>(SendMessageA(list.m_hWnd, LB_GETCOUNT, 0, 0)); }
    std::vector<int> Values() const
    {
        std::vector<int> out;
        for (const Rec &r : work) out.push_back(r.nValue);
        return out;
    }
    // Selects rows as a user would and lets the list read them back.
    void Select(const std::vector<int> &rows, int caret)
    {
        if (!list.m_bMulti) {
            SendMessageA(list.m_hWnd, LB_SETCURSEL, caret, 0);
        } else {
            SendMessageA(list.m_hWnd, LB_SETSEL, FALSE, -1);
            for (int r : rows) SendMessageA(list.m_hWnd, LB_SETSEL, TRUE, r);
            SendMessageA(list.m_hWnd, LB_SETCARETINDEX, caret, 0);
        }
        list.OnSelChange();
    }
};

struct ListFixture : ::testing::Test {
    WindowList windows;
    ListDlg *dlg = nullptr;

    ListDlg &Open(int bMulti, std::vector<int> values, int k = 0, int nMin = 0, int nMax = 999, int bExtra = 0,
                  int bShow = 0)
    {
        dlg = new ListDlg(&windows, bMulti);
        g_pListDlg = dlg;
        for (int v : values) dlg->work.push_back(Rec(v));
        dlg->init.nFirstIndex = k;
        dlg->init.nMinCount = nMin;
        dlg->init.nMaxCount = nMax;
        dlg->init.bExtraRow = bExtra;
        dlg->Create(0, bShow);
        Pump();
        return *dlg;
    }
    void TearDown() override
    {
        if (dlg) {
            dlg->DestroyModeless();
            Pump();
            SafeDelete(g_pListDlg);
        }
    }
};

TEST_F(ListFixture, RowNumbersAreAsWideAsTheDataRowCount)
{
    struct Case {
        int count;
        const char *first;
        const char *last;
    };
    const Case cases[] = {{9, "1 1", "9 9"}, {10, "01 1", "10 10"}, {150, "001 1", "150 150"}};
    for (const Case &c : cases) {
        std::vector<int> values;
        for (int i = 1; i <= c.count; ++i) values.push_back(i);
        ListDlg &d = Open(0, values);
        d.list.m_bRowNumbers = 1;
        d.list.RefillList();
        EXPECT_EQ(d.Rows(), c.count);
        EXPECT_EQ(d.Row(0), c.first) << c.count;
        EXPECT_EQ(d.Row(c.count - 1), c.last) << c.count;
        TearDown();
        dlg = nullptr;
    }
    // Offset 1: element 0 is hidden, element 1 is row "1".
    ListDlg &d = Open(0, {100, 101, 102}, 1);
    d.list.m_bRowNumbers = 1;
    d.list.RefillList();
    EXPECT_EQ(d.Rows(), 2);
    EXPECT_EQ(d.Row(0), "1 101");
    EXPECT_EQ(d.list.GetDataPos(), 1);
    EXPECT_EQ(d.edit.nValue, 101);
}

TEST_F(ListFixture, EmptyListWithoutMinimumOrExtraRowHasNoCurrentRow)
{
    ListDlg &d = Open(0, {});
    EXPECT_EQ(d.list.m_bAllowNoSel, 1);
    EXPECT_EQ(d.list.m_nCaret, -1);
    EXPECT_EQ(SendMessageA(d.list.m_hWnd, LB_GETCURSEL, 0, 0), LB_ERR);
    d.list.RestoreSelection();
    EXPECT_EQ(d.list.m_nCaret, -1);
    EXPECT_EQ(d.list.GetDataPos(), -1);
}

TEST_F(ListFixture, RightClickSelectsOnlyARowAndKeepsAMultipleSelection)
{
    ListDlg &d = Open(1, {10, 11, 12, 13}, 0, 0, 999, 0, 1);
    SetForegroundWindow(d.m_hWnd);
    SetActiveWindow(d.m_hWnd);
    Pump();
    ASSERT_TRUE(d.IsActive());
    RECT rc;
    GetWindowRect(d.list.m_hWnd, &rc);
    auto rowPoint = [&](int row) { return POINT{rc.left + 10, rc.top + 2 + 12 * row + 6}; };

    d.Select({1, 2, 3}, 2);
    EXPECT_EQ(CTRL_LIST_BASE::CountSelected(d.list.m_vecSel), 3);
    // Below the last row: nothing.
    EXPECT_EQ(d.list.SelectRowAt(POINT{rc.left + 10, rc.bottom - 4}), 0);
    EXPECT_EQ(CTRL_LIST_BASE::CountSelected(d.list.m_vecSel), 3);
    // Inside the selection: kept, the clicked row is current.
    EXPECT_EQ(d.list.SelectRowAt(rowPoint(3)), 1);
    EXPECT_EQ(CTRL_LIST_BASE::CountSelected(d.list.m_vecSel), 3);
    EXPECT_EQ(d.list.m_nCaret, 3);
    EXPECT_EQ(d.edit.nValue, 13);
    // Outside it: replaced by the clicked row.
    EXPECT_EQ(d.list.SelectRowAt(rowPoint(0)), 1);
    EXPECT_EQ(CTRL_LIST_BASE::CountSelected(d.list.m_vecSel), 1);
    EXPECT_EQ(d.list.m_vecSel.At(0), 1);
    EXPECT_EQ(d.edit.nValue, 10);
    EXPECT_EQ(SendMessageA(d.list.m_hWnd, LB_GETSEL, 2, 0), 0);
}

TEST_F(ListFixture, RightClickOnASingleSelectionList)
{
    ListDlg &d = Open(0, {10, 11, 12}, 0, 0, 999, 0, 1);
    SetForegroundWindow(d.m_hWnd);
    SetActiveWindow(d.m_hWnd);
    Pump();
    ASSERT_TRUE(d.IsActive());
    RECT rc;
    GetWindowRect(d.list.m_hWnd, &rc);
    EXPECT_EQ(d.list.SelectRowAt(POINT{rc.left + 10, rc.top + 2 + 12 * 2 + 6}), 1);
    EXPECT_EQ(SendMessageA(d.list.m_hWnd, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(d.edit.nValue, 12);
    EXPECT_EQ(d.list.SelectRowAt(POINT{rc.left + 10, rc.bottom - 4}), 0);
    EXPECT_EQ(SendMessageA(d.list.m_hWnd, LB_GETCURSEL, 0, 0), 2);
    // Outside the list box.
    EXPECT_EQ(d.list.SelectRowAt(POINT{rc.right + 30, rc.top + 10}), 0);
}

enum Op { kNew, kInsert, kPaste, kDelete, kClear, kSetCount };

struct OpCase {
    const char *name;
    int multi;
    std::vector<int> values;
    int k, nMin, nMax, extra;
    std::vector<int> sel;  // flagged rows (multiple selection)
    int caret;
    Op op;
    std::vector<int> buffer;  // paste source / SetCount argument in [0]
    int result;
    std::vector<int> after;   // empty: unchanged
    int caretAfter;
    int editAfter;
};

TEST_F(ListFixture, OperationsTable)
{
    std::vector<int> thousand(1000, 5);
    std::vector<int> five = {1, 2, 3, 4, 5};
    const OpCase cases[] = {
        {"new at max 999 (offset 1)", 0, thousand, 1, 0, 999, 0, {}, 0, kNew, {}, 0, {}, 0, 5},
        {"insert at max 999", 0, thousand, 1, 0, 999, 0, {}, 0, kInsert, {}, 0, {}, 0, 5},
        {"paste at max 999", 0, thousand, 1, 0, 999, 0, {}, 0, kPaste, {7}, 0, {}, 0, 5},
        {"delete last row", 0, {1, 2, 3}, 0, 0, 999, 0, {}, 2, kDelete, {}, 1, {1, 2}, 1, 2},
        {"delete only row", 0, {5}, 0, 0, 999, 0, {}, 0, kDelete, {}, 1, {-2}, -1, -1},
        {"delete at min", 0, {1, 2}, 0, 2, 999, 0, {}, 0, kDelete, {}, 0, {}, 0, 1},
        {"delete middle row, offset 1", 0, {9, 1, 2, 3}, 1, 0, 999, 0, {}, 1, kDelete, {}, 1, {9, 1, 3}, 1, 3},
        {"multi delete rows 1 and 3", 1, five, 0, 0, 999, 0, {1, 3}, 3, kDelete, {}, 1, {1, 3, 5}, 2, 5},
        {"multi delete stops at min", 1, {1, 2, 3, 4}, 0, 3, 999, 0, {0, 1, 2}, 2, kDelete, {}, 1, {2, 3, 4}, 1, 3},
        {"multi delete of the last rows", 1, five, 0, 0, 999, 0, {3, 4}, 4, kDelete, {}, 1, {1, 2, 3}, 2, 3},
        {"clear a row", 0, {1, 2}, 0, 0, 999, 0, {}, 1, kClear, {}, 1, {1, -1}, 1, -1},
        {"clear the extra row", 0, {1, 2}, 0, 0, 999, 1, {}, 2, kClear, {}, 1, {}, 2, -99},
        {"multi clear", 1, {1, 2, 3}, 0, 0, 999, 0, {0, 2}, 2, kClear, {}, 1, {-1, 2, -1}, 2, -1},
        {"empty paste", 0, {1, 2}, 0, 0, 999, 0, {}, 1, kPaste, {}, 1, {}, 1, 2},
        {"paste three one below max", 0, {1, 2, 3}, 0, 0, 4, 0, {}, 1, kPaste, {7, 8, 9}, 1,
         {1, 7, 8, 9, 2, 3}, 1, 7},
        {"new appends", 0, {1, 2}, 0, 0, 999, 1, {}, 0, kNew, {}, 1, {1, 2, 0}, 2, 0},
        {"insert before the caret", 0, {1, 2}, 0, 0, 999, 0, {}, 1, kInsert, {}, 1, {1, 0, 2}, 1, 0},
        {"set count below the caret", 0, five, 0, 0, 999, 0, {}, 4, kSetCount, {2}, 1, {1, 2}, 0, 1},
        {"set count above max", 0, five, 0, 0, 6, 0, {}, 4, kSetCount, {7}, 0, {}, 4, 5},
        {"set count grows, caret kept", 0, {1, 2}, 0, 0, 999, 0, {}, 1, kSetCount, {4}, 1, {1, 2, 0, 0}, 1, 2},
    };
    for (const OpCase &c : cases) {
        SCOPED_TRACE(c.name);
        ListDlg &d = Open(c.multi, c.values, c.k, c.nMin, c.nMax, c.extra);
        d.Select(c.sel, c.caret);
        d.edit.nValue = -99;
        if (c.caret + c.k < static_cast<int>(c.values.size())) d.list.LoadEditRecord();
        VECTOR_CLASS<Rec> buffer;
        for (int v : c.buffer) buffer.push_back(Rec(v));
        int result = -1;
        switch (c.op) {
        case kNew: result = d.list.New(); break;
        case kInsert: result = d.list.Insert(); break;
        case kPaste: result = d.list.Paste(buffer); break;
        case kDelete: result = d.list.Delete(-1, 0); break;
        case kClear: result = d.list.Clear(); break;
        case kSetCount: result = d.list.SetCount(c.buffer.at(0)); break;
        }
        EXPECT_EQ(result, c.result);
        if (c.after.empty()) {
            EXPECT_EQ(d.Values(), c.values);
        } else if (c.after == std::vector<int>{-2}) {
            EXPECT_TRUE(d.work.empty());
        } else {
            EXPECT_EQ(d.Values(), c.after);
        }
        EXPECT_EQ(d.list.m_nCaret, c.caretAfter);
        EXPECT_EQ(d.edit.nValue, c.editAfter);
        EXPECT_EQ(d.Rows(), d.work.Count() - c.k + c.extra);
        if (c.multi && c.result && c.op == kDelete) {
            // Only the caret row stays flagged after a delete.
            EXPECT_EQ(CTRL_LIST_BASE::CountSelected(d.list.m_vecSel), 1);
        }
        TearDown();
        dlg = nullptr;
    }
}

TEST_F(ListFixture, CutRefusedAtTheMinimumKeepsItsBuffer)
{
    ListDlg &d = Open(0, {4}, 0, 1, 999);
    d.Select({}, 0);
    EXPECT_EQ(d.list.Cut(), 0);
    EXPECT_EQ(d.Values(), std::vector<int>{4});
    ASSERT_EQ(d.list.m_vecCopy.Count(), 1);
    EXPECT_EQ(d.list.m_vecCopy.At(0).nValue, 4);
    EXPECT_EQ(d.list.m_nLastOp, kLastOpDelete);
    EXPECT_EQ(d.list.Paste(d.list.m_vecCopy), 1);
    EXPECT_EQ(d.Values(), (std::vector<int>{4, 4}));
    // A cut that succeeds leaves 0 as the last operation.
    EXPECT_EQ(d.list.Cut(), 1);
    EXPECT_EQ(d.list.m_nLastOp, kLastOpNone);
    EXPECT_EQ(d.Values(), std::vector<int>{4});
}

int g_nOpenerCalls = 0;
int g_nOpenerResult = 0;
int TestOpener(CTRL_LIST_CLASS<Rec> &list, DLG_CLASS **, int, WindowList *, int, int)
{
    ++g_nOpenerCalls;
    // The opener edits the new row, as the action chooser does.
    if (g_nOpenerResult) list.m_pWorkVector->At(list.GetDataPos()).nValue = 42;
    return g_nOpenerResult;
}

int g_nOtherOpenerCalls = 0;
int OtherOpener(CTRL_LIST_CLASS<Rec> &, DLG_CLASS **, int, WindowList *, int, int)
{
    ++g_nOtherOpenerCalls;
    return 1;
}

TEST_F(ListFixture, InsertCheckedKeepsTheRowOnlyWhenTheOpenerAccepts)
{
    DLG_CLASS *holder = nullptr;
    // Another list of the same element type opens another dialog.
    CTRL_LIST_CLASS<Rec> other;
    other.SetEditDialogOpener(&OtherOpener);
    g_nOtherOpenerCalls = 0;
    {
        ListDlg &d = Open(0, {1, 2}, 0, 0, 999, 1);
        EXPECT_EQ(d.list.SetEditDialogOpener(&TestOpener), nullptr);
        d.Select({}, 1);
        g_nOpenerCalls = 0;
        g_nOpenerResult = 0;
        EXPECT_EQ(d.list.InsertChecked(0, &holder, 0, &windows, 1, 0), 0);
        EXPECT_EQ(g_nOpenerCalls, 1);
        EXPECT_EQ(d.Values(), (std::vector<int>{1, 2}));
        EXPECT_EQ(d.list.m_nLastOp, kLastOpInsert);

        g_nOpenerResult = 1;
        d.Select({}, 1);
        EXPECT_EQ(d.list.InsertChecked(0, &holder, 0, &windows, 1, 0), 1);
        EXPECT_EQ(d.Values(), (std::vector<int>{1, 42, 2}));
        EXPECT_EQ(d.list.m_nCaret, 2);  // moved on past the new row
        EXPECT_EQ(d.edit.nValue, 2);
        TearDown();
        dlg = nullptr;
    }
    {
        // A refused insert opens nothing and gives 1.
        ListDlg &d = Open(0, {1, 2}, 0, 0, 2);
        d.Select({}, 0);
        g_nOpenerCalls = 0;
        EXPECT_EQ(d.list.InsertChecked(0, &holder, 0, &windows, 1, 0), 1);
        EXPECT_EQ(g_nOpenerCalls, 0);
        EXPECT_EQ(d.Values(), (std::vector<int>{1, 2}));
    }
    EXPECT_EQ(g_nOtherOpenerCalls, 0);
}

TEST_F(ListFixture, KeysSendTheirCommandsAndOnlyTheFocusedListActs)
{
    ListDlg &d = Open(0, {1, 2}, 0, 0, 999, 0, 1);
    d.commands.clear();
    d.list.OnKeyDown('I', 0, 1);
    EXPECT_EQ(d.commands, (std::vector<WORD>{ID_LIST_KEY_NEW, ID_LIST_KEY_INSERT}));
    d.commands.clear();
    d.list.OnKeyDown(VK_DELETE, 0, 0);
    EXPECT_EQ(d.commands, (std::vector<WORD>{ID_LIST_KEY_CLEAR, ID_LIST_KEY_DELETE}));
    d.commands.clear();
    d.list.OnKeyDown('C', 0, 0);  // without Control: nothing
    EXPECT_TRUE(d.commands.empty());

    d.Select({}, 0);
    SetFocus(nullptr);
    EXPECT_EQ(d.list.OnKeyCommand(ID_LIST_KEY_COPY), 0);
    EXPECT_TRUE(d.list.m_vecCopy.empty());
    SetForegroundWindow(d.m_hWnd);
    SetFocus(d.list.m_hWnd);
    Pump();
    ASSERT_EQ(GetFocus(), d.list.m_hWnd);
    {
        EXPECT_EQ(d.list.OnKeyCommand(ID_LIST_KEY_COPY), 1);
        EXPECT_EQ(d.list.m_vecCopy.Count(), 1);
        EXPECT_EQ(d.list.OnMenuCommand(ID_LIST_MENU_PASTE), 1);
        EXPECT_EQ(d.Values(), (std::vector<int>{1, 1, 2}));
        EXPECT_EQ(d.list.OnMenuCommand(ID_LIST_KEY_PASTE), 0);  // not a menu id
    }
}

TEST_F(ListFixture, SourceChangesOnlyThroughUpdateData)
{
    dlg = new ListDlg(&windows, 0);
    g_pListDlg = dlg;
    ListDlg &d = *dlg;
    for (int v : {0, 1, 2}) d.src.push_back(Rec(v));
    d.init.pSrcVector = &d.src;
    d.init.nFirstIndex = 1;
    d.init.bExtraRow = 1;
    d.Create(0, 0);
    Pump();
    EXPECT_EQ(d.Values(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(d.Rows(), 3);
    d.Select({}, 1);
    EXPECT_EQ(d.list.Delete(-1, 0), 1);
    EXPECT_EQ(d.Values(), (std::vector<int>{0, 1}));
    EXPECT_EQ(d.src.Count(), 3);
    d.m_bLock = 1;
    EXPECT_EQ(d.list.UpdateData(), 0);
    EXPECT_EQ(d.src.Count(), 3);
    d.m_bLock = 0;
    EXPECT_EQ(d.list.UpdateData(), 1);
    EXPECT_EQ(d.src.Count(), 2);

    // The source loses the current row's element: row n - 1 becomes current.
    d.src.push_back(Rec(2));
    d.list.UpdateCtrl();
    d.Select({}, 1);
    EXPECT_EQ(d.list.GetDataPos(), 2);
    d.src.pop_back();
    d.list.UpdateCtrl();
    EXPECT_EQ(d.Values(), (std::vector<int>{0, 1}));
    EXPECT_EQ(d.list.m_nCaret, 1);
    EXPECT_EQ(d.list.IsExtraRow(1), 1);
}

TEST_F(ListFixture, DataPositionAndPasteBuffer)
{
    // Offset 1 with an extra row: rows 0..2 show elements 1..3, row 3 is extra.
    ListDlg &d = Open(0, {100, 101, 102, 103}, 1, 0, 999, 1);
    ASSERT_EQ(d.Rows(), 4);
    struct Case {
        const char *name;
        int row;
        int pos;
    };
    const Case cases[] = {
        {"nothing selected", -1, -1}, {"first data row", 0, 1}, {"last data row", 2, 3}, {"extra row", 3, -1}};
    for (const Case &c : cases) {
        SendMessageA(d.list.m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(c.row), 0);
        EXPECT_EQ(d.list.GetDataPos(), c.pos) << c.name;
    }

    EXPECT_EQ(d.list.CanPaste(), 0);
    d.Select({}, 1);
    ASSERT_EQ(d.list.Copy(), 1);
    EXPECT_EQ(d.list.CanPaste(), 1);
    TearDown();
    dlg = nullptr;

    // A multiple selection counts its caret row only while that row is
    // selected (Ctrl+arrow moves the caret alone).
    ListDlg &m = Open(1, {10, 11, 12});
    m.Select({0}, 0);
    EXPECT_EQ(m.list.GetDataPos(), 0);
    SendMessageA(m.list.m_hWnd, LB_SETCARETINDEX, 1, 0);
    EXPECT_EQ(m.list.GetDataPos(), -1);
    m.Select({1, 2}, 1);
    EXPECT_EQ(m.list.GetDataPos(), 1);
}

TEST_F(ListFixture, ResourcesOfTheListsLoad)
{
    ListDlg &d = Open(0, {1});
    d.list.LoadPopupMenu(IDR_MENU_ELEMENT_LIST, ID_LIST_MENU_CUT, ID_LIST_MENU_COPY, ID_LIST_MENU_PASTE, 0,
                         ID_LIST_MENU_INSERT, 0, ID_LIST_MENU_DELETE);
    ASSERT_NE(d.list.m_hMenu, nullptr);
    EXPECT_EQ(GetMenuItemCount(d.list.m_hMenu), 7);
    EXPECT_EQ(GetMenuItemID(d.list.m_hMenu, 0), static_cast<UINT>(ID_LIST_MENU_CUT));
    EXPECT_EQ(GetMenuItemID(d.list.m_hMenu, 6), static_cast<UINT>(ID_LIST_MENU_DELETE));
    EXPECT_EQ(d.list.m_wMenuCmd[kListOpNew], 0);
    EXPECT_EQ(d.list.m_wMenuCmd[kListOpInsert], ID_LIST_MENU_INSERT);
    EXPECT_EQ(d.list.m_wMenuCmd[kListOpClear], 0);
    // The loaded menu lives as long as a wrapper holds it, then goes; a
    // second load replaces the first.
    HMENU first = d.list.m_hMenu;
    {
        CTRL_LIST_CLASS<Rec> copy(d.list);
        d.list.LoadPopupMenu(IDR_MENU_ELEMENT_LIST, ID_LIST_MENU_CUT, ID_LIST_MENU_COPY, ID_LIST_MENU_PASTE, 0,
                             ID_LIST_MENU_INSERT, 0, ID_LIST_MENU_DELETE);
        EXPECT_NE(d.list.m_hMenu, first);
        EXPECT_TRUE(IsMenu(first)) << "the copy still holds it";
    }
    EXPECT_FALSE(IsMenu(first));
    EXPECT_TRUE(IsMenu(d.list.m_hMenu));
    const int tables[] = {IDR_ACCEL_ELEMENT_LIST, IDR_ACCEL_RECORD_LIST, IDR_ACCEL_ELEMENT_LIST2,
                          IDR_ACCEL_RECORD_LIST2, IDR_ACCEL_ELEMENT_LIST3, IDR_ACCEL_RECORD_LIST3};
    const int sizes[] = {11, 11, 10, 10, 10, 10};
    for (int i = 0; i < 6; ++i) {
        HACCEL accel = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(tables[i]));
        ASSERT_NE(accel, nullptr) << tables[i];
        EXPECT_EQ(CopyAcceleratorTableA(accel, nullptr, 0), sizes[i]) << tables[i];
    }
}

}  // namespace
