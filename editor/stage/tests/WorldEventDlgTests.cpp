// The world-event dialog run modal and driven from a second thread.
//  - OK writes the name and the pages back into the target event, takes one
//    history snapshot (redo side emptied) and marks the world map changed;
//    Cancel after inserting and deleting pages leaves event and history as
//    they were; no target opens nothing
//  - the page rows read "<row> ステージ番号 <n>"; typed numbers are clamped
//  - a road or a wall zeroes the stage number and switches the stage
//    controls off, a stage switches them on again (the variation controls
//    only while "バリエーション" is checked); condition variable row 0
//    switches the condition value and comparison off
//  - the variation-variable list starts at variable 1
//  - page limits: no insert past 99 pages, the last page is never deleted
//  - copy and paste from the page list's popup menu move whole pages
//  - renaming a common variable refreshes both variable lists and writes
//    the names at once, also when the dialog is cancelled afterwards; with
//    no variable chosen the button only beeps
//  - the preview takes the icon from column 0 for a numbered stage and from
//    column 1 for stage number 0
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <string>

#include "data/EditState.h"
#include "data/GValInfo.h"
#include "data/Project.h"
#include "data/WorldMap.h"
#include "data/WorldMapEditState.h"
#include "data/tests/TestSupport.h"
#include "tests/common/StateWait.h"
#include "tests/common/TempDir.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/WorldEventDlg.h"
#include "editor/stage/WorldMapDialogs.h"
#include "editor/stage/tests/DialogDriver.h"

namespace {

// Reads one page-list row into a 256-byte buffer and returns it as a string. The length check
// keeps LB_GETTEXT from writing past the buffer, so a row of 255 or more characters comes back
// empty. For a missing row, LB_GETTEXTLEN returns LB_ERR (-1), which passes the check; LB_GETTEXT
// then fails and leaves the buffer empty.
std::string ListRow(HWND dlg, int row)
{
    char text[256] = "";
    HWND list = GetDlgItem(dlg, IDC_WORLDEVENT_PAGES);
    if (SendMessageA(list, LB_GETTEXTLEN, row, 0) < 255) SendMessageA(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
    return text;
}

// Counts every row of the page list, which is one more than the pages: the two pages set up below
// show three rows.
int ListCount(HWND dlg) { return static_cast<int>(SendDlgItemMessageA(dlg, IDC_WORLDEVENT_PAGES, LB_GETCOUNT, 0, 0)); }

// As a user does: the selection changes, the list box tells the dialog.
void SelectRows(HWND dlg, std::initializer_list<int> rows)
{
    HWND list = GetDlgItem(dlg, IDC_WORLDEVENT_PAGES);
    // wParam FALSE with index -1 clears every selection first, so only the listed rows end up
    // selected.
    SendMessageA(list, LB_SETSEL, FALSE, -1);
    int last = 0;
    for (int r : rows) {
        SendMessageA(list, LB_SETSEL, TRUE, r);
        last = r;
    }
    // The caret goes to the last listed row, or to row 0 when the list is empty.
    SendMessageA(list, LB_SETCARETINDEX, last, 0);
    // LB_SETSEL sends no notification to the parent, so the LBN_SELCHANGE that a user's click
    // would bring is sent by hand.
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_WORLDEVENT_PAGES, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// CB_SETCURSEL notifies nobody, so CBN_SELCHANGE is sent to the dialog as a user's choice would
// send it.
void ChooseRow(HWND dlg, int id, int row)
{
    HWND combo = GetDlgItem(dlg, id);
    SendMessageA(combo, CB_SETCURSEL, row, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

// BM_CLICK presses the button as the mouse does, so the dialog receives the button's click
// command.
void Click(HWND dlg, int id) { SendMessageA(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }
void Type(HWND dlg, int id, const char *text) { SetDlgItemTextA(dlg, id, text); }
// Returns 1 or 0, so that results can be summed or and-ed across several controls.
int Enabled(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) ? 1 : 0; }

// Builds a page with only its kind and stage number set; every other field keeps the page's
// default.
cWorldEventPage Page(int kind, int stageNo)
{
    cWorldEventPage page;
    page.m_nKind = kind;
    page.m_nStageNo = stageNo;
    return page;
}

struct WorldEventDialog : ::testing::Test {
    // The id of the thread that runs the modal dialog, handed to the driver thread in Run.
    DWORD self = GetCurrentThreadId();
    // The event that SetUp copies into the map; the dialog edits that copy, not this member.
    cWorldEvent event;

    void SetUp() override
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES | ICC_UPDOWN_CLASS};
        // Registers the common-control classes, including up-down, so the dialog's controls can be
        // created.
        InitCommonControlsEx(&icc);
        // Five common-variable records. Record 0 has an empty name and record 1 is "難易度", which
        // the variation list shows first.
        g_vecGValInfo.assign(5, cGValInfo());
        const char *const names[] = {"", "難易度", "b", "c", "d"};
        for (int i = 0; i < 5; ++i) g_vecGValInfo[i].m_strName = names[i];
        g_EditState.m_bWorldMapChanged = 0;
        g_WorldMap.SetDefault();
        // Resets the changed flag, the map and the edit history, so the undo and redo counts
        // checked below start from this state.
        g_WorldMapEdit.Reset();
        event.m_strName = "門";
        event.m_vecPage.clear();
        // Two pages: a stage numbered 5 and a kind-1 page with number 0. They read "1 ステージ番号 5"
        // and "2 ステージ番号 0".
        event.m_vecPage.push_back(Page(0, 5));
        event.m_vecPage.push_back(Page(1, 0));
        event.m_nX = 3;
        event.m_nY = 4;
        g_WorldMap.m_vecEvent.push_back(event);
        // The dialog reaches its target through m_pEditEvent; Target returns the same element of
        // the map.
        g_WorldMapEdit.m_pEditEvent = &g_WorldMap.m_vecEvent.back();
    }
    // Clears the pointer so that no later test sees an event from a map that SetUp rebuilds.
    void TearDown() override { g_WorldMapEdit.m_pEditEvent = nullptr; }

    cWorldEvent &Target() { return g_WorldMap.m_vecEvent.back(); }

    int Run(std::function<void(HWND)> step)
    {
        // The driver thread starts before the modal run, because the run blocks this thread until
        // the dialog closes.
        std::thread t = dialogdriver::Drive(self, step);
        const int result = RunWorldEventDialog(nullptr, nullptr);
        // Waits for the steps to finish. The result is IDOK for OK, and 0 for Cancel, for closing
        // the window, or when there is no target.
        t.join();
        return result;
    }
};

TEST_F(WorldEventDialog, CancelLeavesEventAndHistoryAsTheyWere)
{
    // One redo snapshot is put in first, so the test can see that Cancel leaves it alone (its
    // count stays 1).
    g_WorldMapEdit.m_listRedoChip.push_back(g_WorldMap.m_vecChip);
    g_WorldMapEdit.m_listRedoEvent.push_back(g_WorldMap.m_vecEvent);
    const int result = Run([](HWND dlg) {
        Type(dlg, IDC_WORLDEVENT_NAME, "別名");
        Type(dlg, IDC_WORLDEVENT_STAGENO, "77");
        // Insert makes three pages and the two deletes remove pages again; Cancel must discard all
        // of it.
        Click(dlg, IDC_WORLDEVENT_INSERT);
        SelectRows(dlg, {1});
        Click(dlg, IDC_WORLDEVENT_DELETE);
        SelectRows(dlg, {0});
        Click(dlg, IDC_WORLDEVENT_DELETE);
        Click(dlg, IDC_WORLDEVENT_CANCEL);
    });
    EXPECT_EQ(result, 0);
    const cWorldEvent &t = Target();
    EXPECT_EQ(t.m_strName, "門");
    ASSERT_EQ(t.m_vecPage.Count(), 2);
    EXPECT_EQ(t.m_vecPage[0].m_nStageNo, 5);
    EXPECT_EQ(t.m_vecPage[1].m_nKind, 1);
    // Cancel takes no undo snapshot.
    EXPECT_EQ(g_WorldMapEdit.m_listUndoChip.Count(), 0);
    EXPECT_EQ(g_WorldMapEdit.m_listRedoChip.Count(), 1);
    EXPECT_EQ(g_EditState.m_bWorldMapChanged, 0);

    // Closing the window is a cancel too.
    EXPECT_EQ(Run([](HWND dlg) {
                  Type(dlg, IDC_WORLDEVENT_NAME, "別名");
                  SendMessageA(dlg, WM_CLOSE, 0, 0);
              }),
              0);
    EXPECT_EQ(Target().m_strName, "門");
}

TEST_F(WorldEventDialog, OkWritesBackWithOneSnapshot)
{
    g_WorldMapEdit.m_listRedoChip.push_back(g_WorldMap.m_vecChip);
    g_WorldMapEdit.m_listRedoEvent.push_back(g_WorldMap.m_vecEvent);
    std::string row0, row1, extra;
    int rows = 0;
    const int result = Run([&](HWND dlg) {
        rows = ListCount(dlg);
        row0 = ListRow(dlg, 0);
        row1 = ListRow(dlg, 1);
        Type(dlg, IDC_WORLDEVENT_NAME, "城");
        Type(dlg, IDC_WORLDEVENT_STAGENO, "1000");  // clamped to 999
        Type(dlg, IDC_WORLDEVENT_STAGENAME, "始まりの城");
        SelectRows(dlg, {1});
        Type(dlg, IDC_WORLDEVENT_CONDVALUE, "-2000000");  // clamped to -999999
        Click(dlg, IDC_WORLDEVENT_INSERT);  // a fresh page before row 1
        // After the insert there are three pages, so row 3 is the extra row, which has no
        // stage-number text.
        extra = ListRow(dlg, 3);
        // This lands on the inserted page, which is index 1 after OK.
        Type(dlg, IDC_WORLDEVENT_APPEAR, "7");
        Click(dlg, IDC_WORLDEVENT_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(rows, 3);  // two pages and the extra row
    EXPECT_EQ(row0, "1 ステージ番号 5");
    EXPECT_EQ(row1, "2 ステージ番号 0");
    EXPECT_EQ(extra.find("ステージ番号"), std::string::npos);

    const cWorldEvent &t = Target();
    EXPECT_EQ(t.m_strName, "城");
    EXPECT_EQ(t.m_nX, 3);
    EXPECT_EQ(t.m_nY, 4);
    ASSERT_EQ(t.m_vecPage.Count(), 3);
    // Page 0 was selected when "1000" was typed, so the number was clamped to 999.
    EXPECT_EQ(t.m_vecPage[0].m_nStageNo, 999);
    EXPECT_EQ(t.m_vecPage[0].m_strStageName, "始まりの城");
    EXPECT_EQ(t.m_vecPage[1].m_nAppearAfter, 7);
    EXPECT_EQ(t.m_vecPage[1].m_nVariationVar, 1);  // a new page's variation variable
    EXPECT_EQ(t.m_vecPage[2].m_nKind, 1);
    // The old row 1 is index 2 after the insert, and its condition value was clamped from
    // -2000000.
    EXPECT_EQ(t.m_vecPage[2].m_nCommonVarValue, -999999);

    // The snapshot holds the map as it was before the OK.
    ASSERT_EQ(g_WorldMapEdit.m_listUndoEvent.Count(), 1);
    // back() of the single snapshot is the target event as it stood before OK, still named "門".
    EXPECT_EQ(g_WorldMapEdit.m_listUndoEvent.back().back().m_strName, "門");
    EXPECT_EQ(g_WorldMapEdit.m_listUndoChip.Count(), 1);
    // The snapshot empties both redo lists, which held one entry each.
    EXPECT_EQ(g_WorldMapEdit.m_listRedoChip.Count(), 0);
    EXPECT_EQ(g_WorldMapEdit.m_listRedoEvent.Count(), 0);
    EXPECT_EQ(g_EditState.m_bWorldMapChanged, 1);
}

TEST_F(WorldEventDialog, OkCallsTheWindowsPushAndNoTargetOpensNothing)
{
    // Static, so the captureless lambda passed below can reach it.
    static int pushes = 0;
    pushes = 0;
    // Replaces the history push with a counter; the previous push is kept and put back at the end.
    WorldMapPushHistoryFn previous = SetWorldMapPushHistoryFn([] { ++pushes; });
    // A template of the event palette is edited the same way.
    g_WorldMapEdit.m_pEditEvent = &g_WorldMap.m_vecPaletteEvent[0];
    EXPECT_EQ(Run([](HWND dlg) { Click(dlg, IDC_WORLDEVENT_OK); }), IDOK);
    EXPECT_EQ(pushes, 1);
    // The counter is the only push, so no chip snapshot lands in the undo list.
    EXPECT_EQ(g_WorldMapEdit.m_listUndoChip.Count(), 0);
    SetWorldMapPushHistoryFn(previous);

    g_WorldMapEdit.m_pEditEvent = nullptr;
    // With no target the dialog returns 0 at once. No driver thread is needed, and the dialog
    // object stays null.
    EXPECT_EQ(RunWorldEventDialog(nullptr, nullptr), 0);
    EXPECT_EQ(g_lpDlgWorldEventSet, nullptr);
}

TEST_F(WorldEventDialog, KindAndConditionSwitchTheirControls)
{
    // Page 0 becomes a numbered stage with condition variable 0, so the stage controls start on
    // and the condition controls start off.
    Target().m_vecPage[0].m_nStageNo = 12;
    Target().m_vecPage[0].m_nCommonVar = 0;
    const int stageControls[] = {IDC_WORLDEVENT_STAGENO, IDC_WORLDEVENT_STAGENAME, IDC_WORLDEVENT_STAGEFILE,
                                 IDC_WORLDEVENT_VARIATION, IDC_WORLDEVENT_PASS, IDC_WORLDEVENT_REPLAY,
                                 IDC_WORLDEVENT_GAMECLEAR};
    // These values are written on the driver thread and checked after Run joins it.
    std::atomic<int> onAtStart{0}, offAsRoad{0}, onAsStage{0}, varOff{-1}, varOn{-1}, condOff{-1}, condOn{-1};
    std::atomic<int> stageNoAsRoad{-1};
    std::string firstVariation;
    const int result = Run([&](HWND dlg) {
        int on = 1;
        // The and-ing yields 1 only if every stage control is enabled.
        for (int id : stageControls) on &= Enabled(dlg, id);
        onAtStart = on;
        // A sum of 0 means both condition controls are disabled.
        condOff = Enabled(dlg, IDC_WORLDEVENT_CONDVALUE) + Enabled(dlg, IDC_WORLDEVENT_COMPARE);

        ChooseRow(dlg, IDC_WORLDEVENT_KIND, 2);  // wall
        int off = 1;
        for (int id : stageControls) off &= !Enabled(dlg, id);
        off &= !Enabled(dlg, IDC_WORLDEVENT_VARVAR) && !Enabled(dlg, IDC_WORLDEVENT_VARVALUE);
        offAsRoad = off;
        BOOL ok = FALSE;
        // Read as a signed number; the kind change is expected to have zeroed it.
        stageNoAsRoad = static_cast<int>(GetDlgItemInt(dlg, IDC_WORLDEVENT_STAGENO, &ok, TRUE));

        ChooseRow(dlg, IDC_WORLDEVENT_KIND, 0);  // stage again
        on = 1;
        for (int id : stageControls) on &= Enabled(dlg, id);
        onAsStage = on;
        // Counts the enabled variation controls out of three; all are expected off until "バリエーション"
        // is checked.
        varOff = Enabled(dlg, IDC_WORLDEVENT_VARVAR) + Enabled(dlg, IDC_WORLDEVENT_VARVALUE) +
                 Enabled(dlg, IDC_WORLDEVENT_VARVAR_NAME);
        Click(dlg, IDC_WORLDEVENT_VARIATION);
        varOn = Enabled(dlg, IDC_WORLDEVENT_VARVAR) + Enabled(dlg, IDC_WORLDEVENT_VARVALUE) +
                Enabled(dlg, IDC_WORLDEVENT_VARVAR_NAME);
        char text[64] = "";
        // Row 0 of the variation list is expected to be "001 難易度": the list starts at variable 1,
        // not 0.
        SendDlgItemMessageA(dlg, IDC_WORLDEVENT_VARVAR, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
        firstVariation = text;
        // Row 0 is variable 1, which OK stores as m_nVariationVar 1.
        ChooseRow(dlg, IDC_WORLDEVENT_VARVAR, 0);
        Type(dlg, IDC_WORLDEVENT_VARVALUE, "2");

        // The condition list starts at variable 0, so row 3 is stored as variable 3.
        ChooseRow(dlg, IDC_WORLDEVENT_CONDVAR, 3);
        condOn = Enabled(dlg, IDC_WORLDEVENT_CONDVALUE) + Enabled(dlg, IDC_WORLDEVENT_COMPARE);
        ChooseRow(dlg, IDC_WORLDEVENT_COMPARE, 7);
        Click(dlg, IDC_WORLDEVENT_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(onAtStart.load(), 1);
    EXPECT_EQ(condOff.load(), 0);
    EXPECT_EQ(offAsRoad.load(), 1);
    EXPECT_EQ(stageNoAsRoad.load(), 0);
    EXPECT_EQ(onAsStage.load(), 1);
    EXPECT_EQ(varOff.load(), 0);
    EXPECT_EQ(varOn.load(), 3);
    EXPECT_EQ(condOn.load(), 2);
    EXPECT_EQ(firstVariation, "001 難易度");

    const cWorldEventPage &p = Target().m_vecPage[0];
    EXPECT_EQ(p.m_nKind, 0);
    EXPECT_EQ(p.m_nStageNo, 0);  // the wall took the number away
    EXPECT_EQ(p.m_bVariation, 1);
    EXPECT_EQ(p.m_nVariationVar, 1);
    EXPECT_EQ(p.m_nVariationValue, 2);
    EXPECT_EQ(p.m_nCommonVar, 3);
    EXPECT_EQ(p.m_nCommonVarCompare, 7);
}

TEST_F(WorldEventDialog, PageCountStaysBetweenOneAndNinetyNine)
{
    // 99 pages, the limit: the insert below must be refused.
    Target().m_vecPage.assign(99, Page(0, 1));
    std::atomic<int> rowsAfterInsert{0};
    EXPECT_EQ(Run([&](HWND dlg) {
                  Click(dlg, IDC_WORLDEVENT_INSERT);
                  rowsAfterInsert = ListCount(dlg);
                  Click(dlg, IDC_WORLDEVENT_OK);
              }),
              IDOK);
    // 99 pages plus the extra row give 100 rows.
    EXPECT_EQ(rowsAfterInsert.load(), 100);
    EXPECT_EQ(Target().m_vecPage.Count(), 99);

    Target().m_vecPage.assign(3, Page(0, 1));
    // The third page is numbered 9 so that the survivor can be told apart.
    Target().m_vecPage[2].m_nStageNo = 9;
    std::atomic<int> rowsAfterDelete{0};
    EXPECT_EQ(Run([&](HWND dlg) {
                  // Deleting every row still keeps one page, the one numbered 9. The second delete
                  // aims at that last page and is refused, leaving the page and the extra row.
                  SelectRows(dlg, {0, 1, 2});
                  Click(dlg, IDC_WORLDEVENT_DELETE);
                  SelectRows(dlg, {0});
                  Click(dlg, IDC_WORLDEVENT_DELETE);
                  rowsAfterDelete = ListCount(dlg);
                  Click(dlg, IDC_WORLDEVENT_OK);
              }),
              IDOK);
    EXPECT_EQ(rowsAfterDelete.load(), 2);
    ASSERT_EQ(Target().m_vecPage.Count(), 1);
    EXPECT_EQ(Target().m_vecPage[0].m_nStageNo, 9);
}

TEST_F(WorldEventDialog, PreviewColumnFollowsTheStageNumber)
{
    // Three icons a column; column 0 red, column 1 green.
    DIB_CLASS &sheet = g_aEditorPicture[kPicWorldEvent];
    PICTURE_REQUEST request;
    snprintf(request.szFileName, sizeof request.szFileName, "%s", "E");
    request.nWidth = 64;
    request.nHeight = 96;
    request.nBitCount = 32;
    // The sheet is 64 x 96 at 32 bits; LoadPicture returns 1 when it is loaded.
    ASSERT_EQ(sheet.LoadPicture(request), 1);
    // The left rectangle is column 0 (x 0 to 31), the right one column 1 (x 32 to 63).
    RECT left = {0, 0, 32, 96}, right = {32, 0, 64, 96};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), green = CreateSolidBrush(RGB(0, 255, 0));
    FillRect(sheet.m_hDC, &left, red);
    FillRect(sheet.m_hDC, &right, green);
    // The brushes are only needed for the fills and are freed at once.
    DeleteObject(red);
    DeleteObject(green);

    std::atomic<COLORREF> numbered{0}, unnumbered{0};
    std::atomic<int> graphics{0};
    EXPECT_EQ(Run([&](HWND dlg) {
                  graphics = static_cast<int>(SendDlgItemMessageA(dlg, IDC_WORLDEVENT_GRAPHIC, CB_GETCOUNT, 0, 0));
                  // The dialog's thread repaints the preview (black first, then
                  // the icon) whenever it likes, so each colour is waited for.
                  HDC back = g_lpDlgWorldEventSet->m_vecPicture[0].m_dibBack.m_hDC;
                  // Each pixel read is stored in seen, so a timeout reports the last colour read
                  // instead of nothing.
                  auto shows = [&](std::atomic<COLORREF> &seen, COLORREF want) {
                      // Pixel (10, 10) of the preview's back buffer lies inside the drawn icon.
                      testsupport::WaitForState([&] { return (seen = GetPixel(back, 10, 10)) == want; });
                  };
                  shows(numbered, RGB(255, 0, 0));
                  // Stage number 0 switches the preview to column 1, the green one.
                  Type(dlg, IDC_WORLDEVENT_STAGENO, "0");
                  shows(unnumbered, RGB(0, 255, 0));
                  Click(dlg, IDC_WORLDEVENT_CANCEL);
              }),
              0);
    // Releases the sheet so that later tests do not find this picture loaded.
    sheet.Release();
    EXPECT_EQ(graphics.load(), 3);
    EXPECT_EQ(numbered.load(), RGB(255, 0, 0));
    EXPECT_EQ(unnumbered.load(), RGB(0, 255, 0));
}

TEST_F(WorldEventDialog, PopupCopyAndPasteMoveWholePages)
{
    std::atomic<int> rows{0};
    EXPECT_EQ(Run([&](HWND dlg) {
                  HWND list = GetDlgItem(dlg, IDC_WORLDEVENT_PAGES);
                  // Moves the dialog's focus to the page list, where the popup menu's commands
                  // act.
                  SendMessageA(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list), TRUE);
                  SelectRows(dlg, {0});
                  // Copies page 0, the stage numbered 5.
                  SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(ID_LIST_MENU_COPY, 0), 0);
                  SelectRows(dlg, {1});
                  // Pasting with row 1 selected puts the copy before it, so the pages become 5, 5
                  // and the kind-1 page: four rows with the extra row.
                  SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(ID_LIST_MENU_PASTE, 0), 0);
                  rows = ListCount(dlg);
                  Click(dlg, IDC_WORLDEVENT_OK);
              }),
              IDOK);
    EXPECT_EQ(rows.load(), 4);
    ASSERT_EQ(Target().m_vecPage.Count(), 3);
    EXPECT_EQ(Target().m_vecPage[1].m_nStageNo, 5);
    EXPECT_EQ(Target().m_vecPage[2].m_nKind, 1);
}

BOOL CALLBACK FindOtherDialog(HWND hWnd, LPARAM lParam)
{
    // io[0] is the dialog to skip and io[1] receives the first other visible window of the
    // standard dialog class "#32770"; returning FALSE ends the enumeration there.
    HWND *io = reinterpret_cast<HWND *>(lParam);
    // A longer class name is truncated to fit and then cannot match "#32770".
    char name[16] = {};
    GetClassNameA(hWnd, name, sizeof name);
    if (hWnd != io[0] && IsWindowVisible(hWnd) && lstrcmpA(name, "#32770") == 0) {
        io[1] = hWnd;
        return FALSE;
    }
    return TRUE;
}

TEST_F(WorldEventDialog, RenamedVariableIsSavedEvenWhenCancelled)
{
    TempDir dir;
    // The rename writes data\GValInfo.dat relative to the current directory; this creates its
    // folder.
    CreateDirectoryA("data", nullptr);
    testsupport::BoxRecorder boxes;
    // The input dialog belongs to the thread that runs the modal loop, so that thread's windows
    // are enumerated.
    const DWORD owner = self;
    std::string condRow, varRow;
    std::atomic<int> savedBeforeOk{-1};
    EXPECT_EQ(Run([&](HWND dlg) {
                  // Row 0 is variable 0, which cannot be renamed.
                  ChooseRow(dlg, IDC_WORLDEVENT_CONDVAR, 0);
                  Click(dlg, IDC_WORLDEVENT_CONDVAR_NAME);  // nothing to rename: a beep
                  // The beep path writes no file.
                  savedBeforeOk = testsupport::Exists("data\\GValInfo.dat") ? 1 : 0;
                  ChooseRow(dlg, IDC_WORLDEVENT_CONDVAR, 2);
                  // Posted, not sent: the click opens a modal input dialog, and a send would block
                  // this thread until that dialog closed, leaving nobody to fill it in.
                  PostMessageA(GetDlgItem(dlg, IDC_WORLDEVENT_CONDVAR_NAME), BM_CLICK, 0, 0);
                  HWND found[2] = {dlg, nullptr};
                  testsupport::WaitForState([&] {
                      EnumThreadWindows(owner, &FindOtherDialog, reinterpret_cast<LPARAM>(found));
                      return found[1] != nullptr;
                  });
                  char text[64] = "";
                  // If no input dialog was found, the rows are read anyway and the expectations
                  // below fail.
                  if (found[1]) {
                      SetDlgItemTextA(found[1], IDC_INPUT_EDIT, "新しい名前");
                      SendMessageA(GetDlgItem(found[1], IDC_INPUT_OK), BM_CLICK, 0, 0);
                      // The rows follow once the input dialog's run has returned.
                      testsupport::WaitForState([&] {
                          SendDlgItemMessageA(dlg, IDC_WORLDEVENT_CONDVAR, CB_GETLBTEXT, 2,
                                              reinterpret_cast<LPARAM>(text));
                          return !IsWindow(found[1]) && std::string(text) == "002 新しい名前";
                      });
                  }
                  SendDlgItemMessageA(dlg, IDC_WORLDEVENT_CONDVAR, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text));
                  condRow = text;
                  // The variation list starts at variable 1, so its row 1 is variable 2.
                  SendDlgItemMessageA(dlg, IDC_WORLDEVENT_VARVAR, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
                  varRow = text;
                  Click(dlg, IDC_WORLDEVENT_CANCEL);
              }),
              0);
    EXPECT_EQ(savedBeforeOk.load(), 0);
    EXPECT_EQ(condRow, "002 新しい名前");
    EXPECT_EQ(varRow, "002 新しい名前");
    EXPECT_EQ(g_vecGValInfo[2].m_strName, "新しい名前");
    EXPECT_TRUE(testsupport::Exists("data\\GValInfo.dat"));
    // The rename is saved, but the page's own choice of variable 2 is thrown away by Cancel.
    EXPECT_EQ(Target().m_vecPage[0].m_nCommonVar, 0);  // the page itself was cancelled
}

}  // namespace
