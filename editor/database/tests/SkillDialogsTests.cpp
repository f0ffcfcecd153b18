// The category and slot dialogs of the skill-list page and the sense and
// own-slot dialogs of the class page, run from their pages in the real
// database window (the skill lists of WriteTwoSkillLists, a symbol sheet of
// 160 x 64 pixels whose cell 12 is red) and worked from a second thread as
// a person would. Cases:
//  - the category dialog: 40 symbol rows, cell 12 (x 32, y 16) in the
//    stretched preview, a one-character name, a rate typed as 120 stored
//    as 99.9 on OK; a screenshot is kept
//  - the slot dialog: "挿入" on the extra row appends the chosen category;
//    all categories on greys the condition list and its controls and keeps
//    the conditions; the page's row then reads "無制限"
//  - Cancel and the close box of every dialog write nothing (one table)
//  - the own-slot dialog's popup menu opens on a right click over a row
//    only while its check is on (the mouse buttons through the seam)
//  - the own-slot dialog: its check off greys the list and buttons; a
//    category past the list shows the first one and is stored as 0; OK
//    writes the flag and the slots and enables Apply
//  - the sense dialog: one row per category, a value through the number
//    input clamped to 99, written on OK
//  - category names of indexes outside the table are empty; a slot row
//    turns such a condition into category 0
#include "editor/database/tests/DatabaseFixture.h"

#include <atomic>
#include <functional>
#include <vector>

#include "data/Class.h"
#include "editor/database/ClassPage.h"
#include "editor/database/SkillCategories.h"
#include "editor/database/SkillListPage.h"
#include "framework/SymbolSheet.h"
#include "tests/common/ScreenShot.h"

namespace {

using namespace dbtest;

constexpr COLORREF kRed = RGB(200, 0, 0);

// 160 x 64 pixels of grey: 10 x 4 cells; cell 12 is red.
void WriteSymbolSheet()
{
    ASSERT_TRUE(WriteBitmap("image\\Symbol.bmp", 160, 64, [](int x, int y) {
        return y >= 16 && y < 32 && x >= 32 && x < 48 ? RGB(200, 0, 0) : RGB(0x40, 0x40, 0x40);
    }));
}

COLORREF PixelOf(HWND dlg, int id, int x, int y)
{
    HWND picture = GetDlgItem(dlg, id);
    HDC dc = GetDC(picture);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(picture, dc);
    return c;
}

// Makes row the only selected row of a list of a dialog run by another thread.
void SelectRowOf(HWND dlg, int id, int row)
{
    HWND list = GetDlgItem(dlg, id);
    SendMessageA(list, LB_SETSEL, FALSE, -1);
    SendMessageA(list, LB_SETSEL, TRUE, row);
    SendMessageA(list, LB_SETCARETINDEX, row, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

void SetCheck(HWND dlg, int id, bool on)
{
    SendMessageA(GetDlgItem(dlg, id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    SendClick(dlg, id);
}

void SetText(HWND dlg, int id, const char *text)
{
    SendMessageA(GetDlgItem(dlg, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

bool Enabled(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != 0; }

std::atomic<int> g_rightButton{0};
int FakeButtons(int vk) { return vk == VK_RBUTTON ? g_rightButton.load() : 0; }

// A visible popup menu of this process.
bool MenuShown()
{
    HWND menu = FindWindowA("#32768", nullptr);
    return menu && IsWindowVisible(menu);
}

// A right click over row 0 of a list of a dialog run by another thread:
// the cursor there, the right button down and up, each seen by the dialog
// at its next message (posted, since a menu may hold the dialog's thread).
// A menu that is expected is waited for up to the state deadline; one that
// must not come has no state to wait for, and is given a second.
bool RightClickOpensMenu(HWND dlg, int listId, bool expected)
{
    HWND list = GetDlgItem(dlg, listId);
    RECT row = {};
    SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
    POINT at = {row.left + 5, (row.top + row.bottom) / 2};
    ClientToScreen(list, &at);
    SetCursorPos(at.x, at.y);
    g_rightButton = 1;
    PostMessageA(dlg, WM_MOUSEMOVE, 0, 0);
    Sleep(150);  // the right button held down for a while, as a person's click
    g_rightButton = 0;
    PostMessageA(dlg, WM_MOUSEMOVE, 0, 0);
    const bool shown = testsupport::WaitForState(&MenuShown, nullptr, expected ? testsupport::kStateDeadlineMs : 1000, 50);
    testsupport::WaitForState([] { return !MenuShown(); },
                              [&] {
                                  PostMessageA(dlg, WM_KEYDOWN, VK_ESCAPE, 0);
                                  PostMessageA(dlg, WM_CANCELMODE, 0, 0);
                              },
                              testsupport::kStateDeadlineMs, 50);
    return shown;
}

class SkillDialogsTest : public DatabaseFixture {
protected:
    void WriteTables() override
    {
        WriteTwoSkillLists();
        WriteSymbolSheet();
    }

    void TearDown() override
    {
        DatabaseFixture::TearDown();
        g_dibSymbolImages.Release();
    }

    static HWND SkillPage() { return g_lpDbSkillList ? g_lpDbSkillList->m_hWnd : nullptr; }
    static HWND ClassPageWnd() { return g_lpDbClass ? g_lpDbClass->m_hWnd : nullptr; }

    void OpenBoth()
    {
        // The sheet of another test's project may still be loaded.
        g_dibSymbolImages.Release();
        Open();
        ShowTab(kDbTabSkillList);
        ASSERT_NE(nullptr, SkillPage());
        ASSERT_NE(nullptr, ClassPageWnd());
    }

    // A double click on a row of a page's list (the row selected first).
    static void DoubleClick(HWND page, int id, int row)
    {
        SelectListRow(page, id, row);
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, LBN_DBLCLK), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
    }

    static const cSkillList &SkillWork(int i) { return g_lpDbSkillList->m_vecWork.At(i); }
    static const cClass &ClassWork(int i) { return g_lpDbClass->m_vecWork.At(i); }

    // Both pages' working copies, as the files would hold them.
    static std::string Snapshot()
    {
        SaveVectorFile(g_lpDbSkillList->m_vecWork, "snapshot_skill.dat");
        SaveVectorFile(g_lpDbClass->m_vecWork, "snapshot_class.dat");
        return testsupport::ReadAll("snapshot_skill.dat") + testsupport::ReadAll("snapshot_class.dat");
    }
};

TEST_F(SkillDialogsTest, CategoryDialogTakesNameSymbolAndALimitedRate)
{
    OpenBoth();
    int symbolRows = -1;
    COLORREF red = 0, grey = 0;
    std::thread worker = OnDialog("カテゴリー", IDC_CATEG_RATE, [&](HWND dlg) {
        HWND combo = GetDlgItem(dlg, IDC_CATEG_SYMBOL);
        symbolRows = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
        SetText(dlg, IDC_CATEG_NAME, "火");
        SetText(dlg, IDC_CATEG_RATE, "120");
        SendMessageA(combo, CB_SETCURSEL, 12, 0);
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_CATEG_SYMBOL, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        // The preview shows each symbol once it has painted it.
        testsupport::WaitForState([&] { return (red = PixelOf(dlg, IDC_CATEG_PREVIEW, 30, 30)) == kRed; });
        SendMessageA(combo, CB_SETCURSEL, 11, 0);
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_CATEG_SYMBOL, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        testsupport::WaitForState(
            [&] { return (grey = PixelOf(dlg, IDC_CATEG_PREVIEW, 30, 30)) == RGB(0x40, 0x40, 0x40); });
        SendMessageA(combo, CB_SETCURSEL, 12, 0);
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_CATEG_SYMBOL, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        testsupport::WaitForState([&] { return PixelOf(dlg, IDC_CATEG_PREVIEW, 30, 30) == kRed; });
        SaveScreenPng("database_category_dialog");
        SendClick(dlg, IDC_DBDLG_OK);
    });
    DoubleClick(SkillPage(), IDC_DBSKL_CATEG_LIST, 1);
    worker.join();
    EXPECT_EQ(40, symbolRows);
    EXPECT_EQ(kRed, red);
    EXPECT_EQ(RGB(0x40, 0x40, 0x40), grey);
    const cCateg &categ = SkillWork(0).m_vCateg[1];
    EXPECT_EQ("火", categ.m_strName);
    EXPECT_EQ(12, categ.m_nSymbol);
    EXPECT_DOUBLE_EQ(99.9, categ.m_dRate);
    EXPECT_EQ("2 火", ListRow(GetDlgItem(SkillPage(), IDC_DBSKL_CATEG_LIST), 1));
    EXPECT_EQ("2 打 火 ", ListRow(GetDlgItem(SkillPage(), IDC_DBSKL_SLOT_LIST), 1));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Sheet(), kApplyButton)));
}

TEST_F(SkillDialogsTest, SlotDialogAppendsOnTheExtraRowAndKeepsConditionsOfAFreeSlot)
{
    OpenBoth();
    std::vector<std::string> rows;
    std::string firstCategory;
    bool greyed[5] = {};
    std::thread worker = OnDialog("スロット", IDC_SLOT_ANY, [&](HWND dlg) {
        HWND list = GetDlgItem(dlg, IDC_SLOT_CONDS);
        firstCategory = ItemText(dlg, IDC_SLOT_CATEG);
        SelectRowOf(dlg, IDC_SLOT_CONDS, 2);  // the extra row
        SendMessageA(GetDlgItem(dlg, IDC_SLOT_CATEG), CB_SETCURSEL, 1, 0);
        SendClick(dlg, IDC_SLOT_INSERT);
        for (int r = 0; r < ListCount(list); ++r) rows.push_back(ListRow(list, r));
        SetCheck(dlg, IDC_SLOT_ANY, true);
        const int ids[] = {IDC_SLOT_CONDS, IDC_SLOT_CATEG, IDC_SLOT_INSERT, IDC_SLOT_DELETE, IDC_SLOT_SYMBOL};
        for (int i = 0; i < 5; ++i) greyed[i] = !Enabled(dlg, ids[i]);
        SendClick(dlg, IDC_DBDLG_OK);
    });
    DoubleClick(SkillPage(), IDC_DBSKL_SLOT_LIST, 1);
    worker.join();
    EXPECT_EQ("1 斬", firstCategory);
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ("1 打", rows[0]);
    EXPECT_EQ("3 突", rows[2]);
    for (bool g : greyed) EXPECT_TRUE(g);  // the symbol combo too: every symbol is shown
    const cSlot &slot = SkillWork(0).m_vSlot[1];
    EXPECT_EQ(1, slot.m_bAnyCategory);
    ASSERT_EQ(3, slot.m_vCond.Count());
    EXPECT_EQ(2, slot.m_vCond[0].m_nCategory);
    EXPECT_EQ(1, slot.m_vCond[2].m_nCategory);
    EXPECT_EQ("2 無制限", ListRow(GetDlgItem(SkillPage(), IDC_DBSKL_SLOT_LIST), 1));
}

TEST_F(SkillDialogsTest, CancelAndTheCloseBoxWriteNothing)
{
    OpenBoth();
    const auto endByCancel = [](HWND dlg) { SendClick(dlg, IDC_DBDLG_CANCEL); };
    const auto endByClose = [](HWND dlg) { SendMessageA(dlg, WM_CLOSE, 0, 0); };
    // Something changed in the dialog before it is left.
    const auto editCategory = [](HWND dlg) {
        SetText(dlg, IDC_CATEG_NAME, "X");
        SetText(dlg, IDC_CATEG_RATE, "5");
    };
    const auto editSlot = [](HWND dlg) {
        SelectRowOf(dlg, IDC_SLOT_CONDS, 0);
        SendClick(dlg, IDC_SLOT_DELETE);
        SetCheck(dlg, IDC_SLOT_SHOW_ALL, false);
    };
    const auto editSense = [](HWND dlg) {
        SelectRowOf(dlg, IDC_SENSE_LIST, 0);
        std::thread input = AnswerInput("センス", "7");
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_SENSE_EDIT, BN_CLICKED), 0);
        input.join();
        // The row follows once the input's run has returned.
        testsupport::WaitForState([&] { return ListRow(GetDlgItem(dlg, IDC_SENSE_LIST), 0).find(" 7") != std::string::npos; });
    };
    const auto editOwnSlots = [](HWND dlg) {
        SetCheck(dlg, IDC_ORGSLOT_USE, true);
        SendClick(dlg, IDC_ORGSLOT_NEW);
    };
    // The slot dialog of the own-slot dialog: left without writing, then
    // the own-slot dialog's OK writes its unchanged copy.
    const auto slotOfOwnSlots = [&](std::function<void(HWND)> end) {
        return [end, editSlot](HWND dlg) {
            SelectRowOf(dlg, IDC_ORGSLOT_LIST, 0);
            HWND slotWnd = nullptr;
            std::thread inner = OnDialog("スロット", IDC_SLOT_ANY, [end, editSlot, &slotWnd](HWND slot) {
                slotWnd = slot;
                SetCheck(slot, IDC_SLOT_ANY, false);
                editSlot(slot);
                end(slot);
            });
            PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_ORGSLOT_EDIT, BN_CLICKED), 0);
            inner.join();
            // Sent after the slot dialog's run has returned: its OK comes
            // after the command that ran it.
            testsupport::WaitForState([&] { return !IsWindow(slotWnd); });
            SendClick(dlg, IDC_DBDLG_OK);
        };
    };
    const struct {
        const char *name;
        int tab;
        int list;
        int row;
        int editButton;
        const char *title;
        int childId;
        std::function<void(HWND)> act;
    } cases[] = {
        {"category cancel", kDbTabSkillList, IDC_DBSKL_CATEG_LIST, 0, IDC_DBSKL_CATEG_EDIT, "カテゴリー",
         IDC_CATEG_RATE, [&](HWND d) { editCategory(d), endByCancel(d); }},
        {"category close", kDbTabSkillList, IDC_DBSKL_CATEG_LIST, 0, IDC_DBSKL_CATEG_EDIT, "カテゴリー",
         IDC_CATEG_RATE, [&](HWND d) { editCategory(d), endByClose(d); }},
        {"slot cancel", kDbTabSkillList, IDC_DBSKL_SLOT_LIST, 1, IDC_DBSKL_SLOT_EDIT, "スロット", IDC_SLOT_ANY,
         [&](HWND d) { editSlot(d), endByCancel(d); }},
        {"slot close", kDbTabSkillList, IDC_DBSKL_SLOT_LIST, 1, IDC_DBSKL_SLOT_EDIT, "スロット", IDC_SLOT_ANY,
         [&](HWND d) { editSlot(d), endByClose(d); }},
        {"sense cancel", kDbTabClass, IDC_DBCLASS_SENSE_LIST, 0, IDC_DBCLASS_SENSE_EDIT, "センス", IDC_SENSE_LIST,
         [&](HWND d) { editSense(d), endByCancel(d); }},
        {"sense close", kDbTabClass, IDC_DBCLASS_SENSE_LIST, 0, IDC_DBCLASS_SENSE_EDIT, "センス", IDC_SENSE_LIST,
         [&](HWND d) { editSense(d), endByClose(d); }},
        {"own slots cancel", kDbTabClass, IDC_DBCLASS_SLOT_LIST, 0, IDC_DBCLASS_SLOT_EDIT, "スロット",
         IDC_ORGSLOT_USE, [&](HWND d) { editOwnSlots(d), endByCancel(d); }},
        {"own slots close", kDbTabClass, IDC_DBCLASS_SLOT_LIST, 0, IDC_DBCLASS_SLOT_EDIT, "スロット",
         IDC_ORGSLOT_USE, [&](HWND d) { editOwnSlots(d), endByClose(d); }},
        {"slot of own slots cancel", kDbTabClass, IDC_DBCLASS_SLOT_LIST, 0, IDC_DBCLASS_SLOT_EDIT, "スロット",
         IDC_ORGSLOT_USE, slotOfOwnSlots(endByCancel)},
        {"slot of own slots close", kDbTabClass, IDC_DBCLASS_SLOT_LIST, 0, IDC_DBCLASS_SLOT_EDIT, "スロット",
         IDC_ORGSLOT_USE, slotOfOwnSlots(endByClose)},
    };
    for (const auto &c : cases) {
        ShowTab(c.tab);
        HWND page = c.tab == kDbTabClass ? ClassPageWnd() : SkillPage();
        SelectListRow(page, c.list, c.row);
        const std::string before = Snapshot();
        bool seen = false;
        std::thread worker = OnDialog(c.title, c.childId, c.act, &seen);
        ClickItem(page, c.editButton);
        worker.join();
        EXPECT_TRUE(seen) << c.name;
        EXPECT_TRUE(before == Snapshot()) << c.name;  // bytes of both working copies
    }
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(SkillDialogsTest, OwnSlotDialogGreysItsListAndWritesFlagAndSlotsOnOk)
{
    OpenBoth();
    ShowTab(kDbTabClass);
    // A condition of a category the list does not have.
    cOrgSlotList &own = g_lpDbClass->m_Edit.m_vOrgSlot.At(0);
    own.m_vSlot[0].m_bAnyCategory = 0;
    own.m_vSlot[0].m_vCond.resize(1);
    own.m_vSlot[0].m_vCond[0].m_nCategory = 7;
    g_lpDbClass->Records().ApplyEdit();

    bool offGreyed[5] = {}, onEnabled[5] = {};
    std::string firstRow;
    int rows = 0;
    std::thread worker = OnDialog("スロット", IDC_ORGSLOT_USE, [&](HWND dlg) {
        const int ids[] = {IDC_ORGSLOT_LIST, IDC_ORGSLOT_NEW, IDC_ORGSLOT_EDIT, IDC_ORGSLOT_CLEAR, IDC_ORGSLOT_COUNT};
        for (int i = 0; i < 5; ++i) offGreyed[i] = !Enabled(dlg, ids[i]);
        SetCheck(dlg, IDC_ORGSLOT_USE, true);
        for (int i = 0; i < 5; ++i) onEnabled[i] = Enabled(dlg, ids[i]);
        firstRow = ListRow(GetDlgItem(dlg, IDC_ORGSLOT_LIST), 0);
        SendClick(dlg, IDC_ORGSLOT_NEW);
        rows = ListCount(GetDlgItem(dlg, IDC_ORGSLOT_LIST));
        SaveScreenPng("database_own_slot_dialog");
        SendClick(dlg, IDC_DBDLG_OK);
    });
    SelectListRow(ClassPageWnd(), IDC_DBCLASS_SLOT_LIST, 0);
    ClickItem(ClassPageWnd(), IDC_DBCLASS_SLOT_EDIT);
    worker.join();
    for (bool g : offGreyed) EXPECT_TRUE(g);
    for (bool e : onEnabled) EXPECT_TRUE(e);
    EXPECT_EQ("1 斬 ", firstRow);
    EXPECT_EQ(3, rows);
    const cOrgSlotList &stored = ClassWork(1).m_vOrgSlot.At(0);
    EXPECT_EQ(1, stored.m_bOwnSlots);
    ASSERT_EQ(2, stored.m_vSlot.Count());
    ASSERT_EQ(1, stored.m_vSlot[0].m_vCond.Count());
    EXPECT_EQ(0, stored.m_vSlot[0].m_vCond[0].m_nCategory);
    EXPECT_EQ(1, stored.m_vSlot[1].m_bAnyCategory);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Sheet(), kApplyButton)));
}

TEST_F(SkillDialogsTest, OwnSlotMenuOpensOnlyWhileTheCheckIsOn)
{
    OpenBoth();
    ShowTab(kDbTabClass);
    MouseState::ButtonFn previous = MouseState::SetButtonFn(&FakeButtons);
    bool whileOff = true, whileOn = false, menuGone = false;
    std::thread worker = OnDialog("スロット", IDC_ORGSLOT_USE, [&](HWND dlg) {
        whileOff = RightClickOpensMenu(dlg, IDC_ORGSLOT_LIST, false);
        SetCheck(dlg, IDC_ORGSLOT_USE, true);
        whileOn = RightClickOpensMenu(dlg, IDC_ORGSLOT_LIST, true);
        menuGone = !MenuShown();
        PostMessageA(dlg, WM_CLOSE, 0, 0);
    });
    SelectListRow(ClassPageWnd(), IDC_DBCLASS_SLOT_LIST, 0);
    ClickItem(ClassPageWnd(), IDC_DBCLASS_SLOT_EDIT);
    worker.join();
    MouseState::SetButtonFn(previous);
    EXPECT_FALSE(whileOff);
    EXPECT_TRUE(whileOn);
    EXPECT_TRUE(menuGone);
    EXPECT_EQ(0, ClassWork(1).m_vOrgSlot.At(0).m_bOwnSlots);  // closed: nothing written
}

TEST_F(SkillDialogsTest, SenseDialogShowsOneRowPerCategoryAndWritesOnOk)
{
    OpenBoth();
    ShowTab(kDbTabClass);
    std::vector<std::string> rows;
    std::string edited;
    std::thread worker = OnDialog("センス", IDC_SENSE_LIST, [&](HWND dlg) {
        HWND list = GetDlgItem(dlg, IDC_SENSE_LIST);
        for (int r = 0; r < ListCount(list); ++r) rows.push_back(ListRow(list, r));
        SelectRowOf(dlg, IDC_SENSE_LIST, 1);
        std::thread input = AnswerInput("センス", "150");
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_SENSE_EDIT, BN_CLICKED), 0);
        input.join();
        // The row follows once the input's run has returned.
        testsupport::WaitForState([&] { return (edited = ListRow(list, 1)) != rows[1]; });
        SendClick(dlg, IDC_DBDLG_OK);
    });
    SelectListRow(ClassPageWnd(), IDC_DBCLASS_SENSE_LIST, 0);
    ClickItem(ClassPageWnd(), IDC_DBCLASS_SENSE_EDIT);
    worker.join();
    ASSERT_EQ(4u, rows.size());
    EXPECT_EQ("1 斬 0", rows[0]);
    EXPECT_EQ("3 打 0", rows[2]);
    EXPECT_EQ(std::string(64, '-'), rows[3]);
    EXPECT_EQ("2 突 99", edited);
    EXPECT_EQ(99, ClassWork(1).m_vSense.At(0).At(1));
    EXPECT_EQ("剣技 - 斬0 突99 打0 ", ListRow(GetDlgItem(ClassPageWnd(), IDC_DBCLASS_SENSE_LIST), 0));
}

TEST(SkillCategoryNames, IndexesOutsideTheTableHaveNoNameAndSlotRowsRepairThem)
{
    VECTOR_CLASS<cCateg> categories(2);
    categories[0].m_strName = "斬";
    categories[1].m_strName = "突";
    EXPECT_STREQ("突", CategoryNameAt(&categories, 1));
    for (int index : {-1, 2, 99}) EXPECT_STREQ("", CategoryNameAt(&categories, index)) << index;
    EXPECT_STREQ("", CategoryNameAt(nullptr, 0));

    cSlot slot;
    slot.m_bAnyCategory = 0;
    slot.m_vCond.resize(3);
    slot.m_vCond[0].m_nCategory = 1;
    slot.m_vCond[1].m_nCategory = 5;
    slot.m_vCond[2].m_nCategory = -3;
    std::string text;
    SlotRowTextIn(text, slot, &categories);
    EXPECT_EQ("突 斬 斬 ", text);
    EXPECT_EQ(0, slot.m_vCond[1].m_nCategory);
    EXPECT_EQ(0, slot.m_vCond[2].m_nCategory);
    SlotRowTextIn(text, slot, nullptr);  // a list that is not there: blanks only
    EXPECT_EQ("   ", text);
    slot.m_bAnyCategory = 1;
    SlotRowTextIn(text, slot, &categories);
    EXPECT_EQ("無制限", text);
}

}  // namespace
