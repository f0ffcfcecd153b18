// The world-map settings dialog run modal and driven from a second thread;
// after OK the test validates the map as the world-map window does.
//  - growing 20 x 15 to 30 x 20 keeps every chip at its cell, the new cells
//    hold chip 0
//  - shrinking drops the placed events outside the map and moves a start
//    cell outside it to the last column and row
//  - typed sizes are clamped: 201 to 200, 0 to 1
//  - Cancel leaves size, start cell, background and flag as they were
//  - the backmost-background combo starts at background record 1
//  - OK with an empty picture path keeps the loaded background picture; a
//    path loads it and names it in the picture table
//  - OK tells the parent window its size changed
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "data/Database.h"
#include "data/Project.h"
#include "data/WorldMap.h"
#include "data/tests/TestSupport.h"
#include "framework/Dialog.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/WorldMapDialogs.h"
#include "editor/stage/tests/DialogDriver.h"
#include "editor/stage/tests/ProjectFixture.h"
#include "tests/common/TempDir.h"

namespace {

void Click(HWND dlg, int id) { SendMessageA(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }
void Type(HWND dlg, int id, const char *text) { SetDlgItemTextA(dlg, id, text); }

// CB_SETCURSEL sends no notification, so the CBN_SELCHANGE a user's choice brings is sent by hand.
void ChooseRow(HWND dlg, int id, int row)
{
    HWND combo = GetDlgItem(dlg, id);
    SendMessageA(combo, CB_SETCURSEL, row, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

struct WorldMapSettings : ::testing::Test {
    // The id of the thread that runs the modal dialog, handed to the driver thread in Run.
    DWORD self = GetCurrentThreadId();

    void SetUp() override
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
        // Four background records with record 0 unnamed; the combo lists records 1 to 3.
        g_Database.m_vBack.assign(4, cEdBack());
        const char *const names[] = {"", "草原", "夜空", "海"};
        for (int i = 0; i < 4; ++i) g_Database.m_vBack[i].m_strName = names[i];
        g_WorldMap.SetDefault();
        // Fifty chips, so every number in the pattern below, 1 to 40, is a chip in the table.
        g_WorldMap.m_vecWorldChip.assign(50, cWorldChip());
        // Every cell gets 1 + (x + y) % 40, which is never 0, so new cells holding chip 0 stand
        // out. For example, (9, 7) holds 17.
        for (int y = 0; y < g_WorldMap.m_nHeight; ++y)
            for (int x = 0; x < g_WorldMap.m_nWidth; ++x) *g_WorldMap.Cell(x, y) = 1 + (x + y) % 40;
    }

    int Run(std::function<void(HWND)> step, DLG_CLASS *parent = nullptr)
    {
        std::thread t = dialogdriver::Drive(self, step);
        // The driver thread runs the steps while this thread blocks in the modal run; the parent
        // is null unless a test passes one.
        const int result = RunWorldMapSettingsDialog(parent, nullptr);
        t.join();
        // Validate runs only after OK, standing in for the world-map window, which brings events
        // and the start cell inside the new size.
        if (result == IDOK) g_WorldMap.Validate();  // the world-map window's part
        return result;
    }
};

TEST_F(WorldMapSettings, GrowingKeepsEveryChip)
{
    EXPECT_EQ(Run([](HWND dlg) {
                  Type(dlg, IDC_WORLDSET_WIDTH, "30");
                  Type(dlg, IDC_WORLDSET_HEIGHT, "20");
                  Click(dlg, IDC_WORLDSET_OK);
              }),
              IDOK);
    ASSERT_EQ(g_WorldMap.m_nWidth, 30);
    ASSERT_EQ(g_WorldMap.m_nHeight, 20);
    int kept = 1, blank = 1;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            const int chip = *g_WorldMap.Cell(x, y);
            // Cells inside the old 20 x 15 map must keep their pattern; all others must hold chip
            // 0.
            if (x < 20 && y < 15) kept &= chip == 1 + (x + y) % 40;
            else blank &= chip == 0;
        }
    }
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(blank, 1);
}

TEST_F(WorldMapSettings, ShrinkingDropsEventsAndMovesTheStart)
{
    cWorldEvent inside, outside;
    g_WorldMap.PutEvent(inside, 2, 2);
    // Column 15 lies outside a map 10 wide, so this event is dropped.
    g_WorldMap.PutEvent(outside, 15, 3);
    g_WorldMap.m_nStartX = 18;
    // The start cell (18, 12) lies outside 10 x 8 and moves to (9, 7), the last column and row.
    g_WorldMap.m_nStartY = 12;
    EXPECT_EQ(Run([](HWND dlg) {
                  Type(dlg, IDC_WORLDSET_WIDTH, "10");
                  Type(dlg, IDC_WORLDSET_HEIGHT, "8");
                  Click(dlg, IDC_WORLDSET_OK);
              }),
              IDOK);
    EXPECT_EQ(g_WorldMap.m_nWidth, 10);
    EXPECT_EQ(g_WorldMap.m_nHeight, 8);
    ASSERT_EQ(g_WorldMap.m_vecEvent.Count(), 1);
    EXPECT_EQ(g_WorldMap.m_vecEvent[0].m_nX, 2);
    EXPECT_EQ(g_WorldMap.m_nStartX, 9);
    EXPECT_EQ(g_WorldMap.m_nStartY, 7);
    // Shrinking keeps the cells that remain: (9, 7) still holds 17.
    EXPECT_EQ(*g_WorldMap.Cell(9, 7), 1 + (9 + 7) % 40);
}

TEST_F(WorldMapSettings, TypedSizesAreClamped)
{
    EXPECT_EQ(Run([](HWND dlg) {
                  Type(dlg, IDC_WORLDSET_WIDTH, "201");
                  Type(dlg, IDC_WORLDSET_HEIGHT, "0");
                  Click(dlg, IDC_WORLDSET_OK);
              }),
              IDOK);
    EXPECT_EQ(g_WorldMap.m_nWidth, 200);
    EXPECT_EQ(g_WorldMap.m_nHeight, 1);
}

TEST_F(WorldMapSettings, CancelChangesNothing)
{
    // Background record 2, which Cancel must leave in place.
    g_WorldMap.m_nBack = 2;
    EXPECT_EQ(Run([](HWND dlg) {
                  Type(dlg, IDC_WORLDSET_WIDTH, "40");
                  Type(dlg, IDC_WORLDSET_STARTX, "3");
                  Type(dlg, IDC_WORLDSET_STARTY, "4");
                  Type(dlg, IDC_WORLDSET_BACKIMAGE, "image\\x.png");
                  // Row 0 stands for record 1.
                  ChooseRow(dlg, IDC_WORLDSET_BACK, 0);
                  Click(dlg, IDC_WORLDSET_USEBACK);
                  Click(dlg, IDC_WORLDSET_CANCEL);
              }),
              0);
    // The default map: 20 wide with its start cell at (9, 7).
    EXPECT_EQ(g_WorldMap.m_nWidth, 20);
    EXPECT_EQ(g_WorldMap.m_nStartX, 9);
    EXPECT_EQ(g_WorldMap.m_nStartY, 7);
    EXPECT_EQ(g_WorldMap.m_nBack, 2);
    EXPECT_EQ(g_WorldMap.m_bUseBackImage, 0);
    EXPECT_EQ(g_WorldMap.m_strBackImage, "");
}

TEST_F(WorldMapSettings, BackgroundRowsStartAtRecordOne)
{
    std::string first;
    std::atomic<int> rows{0}, shown{-1};
    // Background record 3 shows at row 2, because the rows start at record 1.
    g_WorldMap.m_nBack = 3;
    EXPECT_EQ(Run([&](HWND dlg) {
                  char text[64] = "";
                  SendDlgItemMessageA(dlg, IDC_WORLDSET_BACK, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
                  first = text;
                  rows = static_cast<int>(SendDlgItemMessageA(dlg, IDC_WORLDSET_BACK, CB_GETCOUNT, 0, 0));
                  shown = static_cast<int>(SendDlgItemMessageA(dlg, IDC_WORLDSET_BACK, CB_GETCURSEL, 0, 0));
                  // Row 1 is record 2, which OK stores as m_nBack 2.
                  ChooseRow(dlg, IDC_WORLDSET_BACK, 1);
                  Type(dlg, IDC_WORLDSET_STARTX, "4");
                  Click(dlg, IDC_WORLDSET_USEBACK);
                  Click(dlg, IDC_WORLDSET_OK);
              }),
              IDOK);
    EXPECT_EQ(first, "001 草原");
    EXPECT_EQ(rows.load(), 3);
    EXPECT_EQ(shown.load(), 2);
    EXPECT_EQ(g_WorldMap.m_nBack, 2);
    EXPECT_EQ(g_WorldMap.m_nStartX, 4);
    EXPECT_EQ(g_WorldMap.m_bUseBackImage, 1);
}

// Counts the WM_SIZE messages that reach a plain window.
int g_nSizeMessages = 0;
// Counts only WM_SIZE with SIZE_RESTORED and an lParam of 0. A real resize of the window carries
// its client size in lParam and is not counted.
LRESULT CALLBACK CountSizeProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SIZE && wParam == SIZE_RESTORED && lParam == 0) ++g_nSizeMessages;
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

TEST_F(WorldMapSettings, BackgroundPictureIsReloadedOnlyFromAPath)
{
    TempDir dir;
    testsupport::BoxRecorder boxes;
    DIB_CLASS &picture = g_aEditorPicture[kPicWorldBack];
    // A 16 x 16 picture is loaded first, so the test can see whether OK replaces it.
    PICTURE_REQUEST empty;
    snprintf(empty.szFileName, sizeof empty.szFileName, "%s", "E");
    empty.nWidth = 16;
    empty.nHeight = 16;
    ASSERT_EQ(picture.LoadPicture(empty), 1);

    // The parent stands for the world-map window, which follows the size.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = &CountSizeProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QmWorldSettingsParent";
    // The parent's class uses the counting procedure, so every size notice it gets is checked.
    RegisterClassA(&wc);
    DLG_CLASS parent(0, nullptr, 1, nullptr);
    parent.m_hWnd = CreateWindowA("QmWorldSettingsParent", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                  nullptr, wc.hInstance, nullptr);
    // Reset after the window is created, so that only messages from the dialog's OK are counted.
    g_nSizeMessages = 0;

    EXPECT_EQ(Run([](HWND dlg) { Click(dlg, IDC_WORLDSET_OK); }, &parent), IDOK);
    // An empty picture path keeps the loaded 16 x 16 picture.
    EXPECT_EQ(picture.m_nWidth, 16);
    EXPECT_EQ(g_nSizeMessages, 1);

    CreateDirectoryA("image", nullptr);
    // A 64 x 32 bitmap, whose size shows whether it was loaded.
    projfix::WriteBmp("image\\WorldBack2.bmp", 64, 32);
    EXPECT_EQ(Run([](HWND dlg) {
                  Type(dlg, IDC_WORLDSET_BACKIMAGE, "image\\WorldBack2.bmp");
                  Click(dlg, IDC_WORLDSET_OK);
              }, &parent),
              IDOK);
    EXPECT_EQ(g_WorldMap.m_strBackImage, "image\\WorldBack2.bmp");
    EXPECT_STREQ(g_aEditorPictureTable[kPicWorldBack].szFileName, "image\\WorldBack2.bmp");
    EXPECT_EQ(picture.m_nWidth, 64);
    EXPECT_EQ(picture.m_nHeight, 32);
    // No box was shown, so the load raised no error.
    EXPECT_TRUE(boxes.calls.empty());

    picture.Release();
    DestroyWindow(parent.m_hWnd);
    // Cleared so that the parent object does not keep the destroyed window's handle.
    parent.m_hWnd = nullptr;
}

}  // namespace
