// The world-map editor, opened through the main stage window's command
// 40119 on a real application window and main stage window in this process;
// mouse messages go to the real world-map window and palettes, boxes
// through the box seam.
//  - opening hides and disables the stage windows and opens the chip
//    palette; closing an unchanged map brings them back with focus target 0
//  - deactivating the editor hides the world map and its palette,
//    activating shows them again (the stage window stays hidden)
//  - the event dialog disables the world map and its palette while open;
//    closed, they take input again and the stage window stays hidden
//  - painting: a palette click picks the chip, press and drag paint the
//    cells the mouse reports; a brush past the map's edge paints only
//    inside; a chip number past the chip table paints nothing
//  - history: four changes keep three snapshots (the fourth undo does
//    nothing), redo returns events with their pages, a new change empties
//    the redo side, a failed memory test empties both sides
//  - events: placing numbers stage pages with the lowest free number (a
//    number held by the replaced event is reused); "edit placed" and
//    "edit before placing" with a cancelled dialog place nothing; cut and
//    paste move an event, delete removes it; a template copied in the
//    palette pastes onto the map
//  - palette modes: Space switches and each mode keeps its own selection;
//    the palette's last template cannot be deleted; an insert whose dialog
//    is cancelled leaves the templates as they were
//  - saving writes WorldMap.dat and clears the mark; a click marks the map
//    changed and closing asks: No reloads the saved map, Cancel stays open
//  - a Ctrl+S whose save fails (the file held open by another program)
//    keeps the mark, so that closing still asks
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "data/Cursor.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/WorldMap.h"
#include "data/WorldMapEditState.h"
#include "data/tests/TestSupport.h"
#include "framework/WindowList.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditHistory.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/ViewMain.h"
#include "editor/stage/WorldChipPalette.h"
#include "editor/stage/WorldEventPalette.h"
#include "editor/stage/WorldMapDlg.h"
#include "editor/stage/tests/DialogWait.h"
#include "editor/stage/tests/ProjectFixture.h"
#include "editor/stage/tests/StageWindowFixture.h"
#include "tests/common/ScreenShot.h"
#include "tests/common/StateWait.h"
#include "tests/common/TempDir.h"

namespace {

using stagewin::Drain;
using testsupport::BoxRecorder;

DWORD NoMemory() { return 0; }

// Answers the number input titled "データ数" from a second thread with text.
std::thread AnswerCount(const char *text)
{
    return std::thread([text]() {
        HWND dlg = nullptr;
        if (!testsupport::WaitForState([&] {
                dlg = FindWindowA(nullptr, "データ数");
                return dlg && IsWindowVisible(dlg);
            }))
            return;
        SetDlgItemTextA(dlg, IDC_INPUT_EDIT, text);
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_INPUT_OK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDC_INPUT_OK)));
    });
}

class WorldMapTest : public stagewin::StageWindowTest {
protected:
    // The world-event and settings dialogs are closed unanswered as soon as
    // they appear: these tests take their cancel path (the dialogs have tests
    // of their own).
    std::atomic<bool> stopCancelling_{false};
    std::thread canceller_;

    void StartCancellingDialogs()
    {
        canceller_ = std::thread([this] {
            while (!stopCancelling_) {
                for (const char *title : {"イベント", "ワールドマップの設定"}) {
                    HWND dlg = FindWindowA("#32770", title);
                    if (dlg && IsWindowVisible(dlg)) PostMessageA(dlg, WM_CLOSE, 0, 0);
                }
                Sleep(20);  // a watcher for the whole test, not a wait for one state
            }
        });
    }

    int OpensNewStage() const override { return 0; }

    void PrepareState() override
    {
        // Ten world chips and three templates whose pages are stages.
        g_WorldMap.m_vecWorldChip.resize(10);
        for (int i = 0; i < 10; ++i) {
            g_WorldMap.m_vecWorldChip[i].m_nGraphic = i;
            g_WorldMap.m_vecWorldChip[i].m_strName = "chip" + std::to_string(i);
        }
        g_WorldMap.m_vecPaletteEvent.resize(3);
        for (int i = 0; i < 3; ++i) g_WorldMap.m_vecPaletteEvent[i].m_strName = "tmpl" + std::to_string(i);
        g_EditConfig.m_bWorldEvtEditPlaced = 0;
        g_EditConfig.m_bWorldEvtEditBeforePlace = 0;
        g_EditConfig.m_bWorldEvtAutoNumber = 1;
        g_EditState.m_bWorldMapChanged = 0;
    }

    void SetUp() override
    {
        StartCancellingDialogs();
        StageWindowTest::SetUp();
        if (HasFatalFailure()) return;
        SendMessageA(g_lpMainDlg->m_hWnd, WM_COMMAND, 40119, 0);
        Drain();
        ASSERT_TRUE(g_lpWorldMapDlg && g_lpWorldMapDlg->m_hWnd);
    }

    void TearDown() override
    {
        stopCancelling_ = true;
        if (canceller_.joinable()) canceller_.join();
        SetAvailMemoryFn(nullptr);
        {
            BoxRecorder boxes(IDNO);  // the world map's save question
            StageWindowTest::TearDown();
        }
        g_nFocusTarget = 0;
    }

    static DLG_WORLDMAP &World() { return *g_lpWorldMapDlg; }
    static void Command(int id) { SendMessageA(World().m_hWnd, WM_COMMAND, id, 0); }
    static LPARAM CellPoint(int x, int y)
    {
        const DLG_WORLDMAP &w = World();
        return MAKELPARAM(w.m_nDrawX + (x - w.m_nScrollX) * 32 + 5, w.m_nDrawY + (y - w.m_nScrollY) * 32 + 5);
    }
    static void Click(int x, int y)
    {
        SendMessageA(World().m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, CellPoint(x, y));
        SendMessageA(World().m_hWnd, WM_LBUTTONUP, 0, CellPoint(x, y));
    }
    static int Chip(int x, int y) { return *g_WorldMap.Cell(x, y); }
    static void PickChip(int chip)
    {
        ASSERT_TRUE(g_lpWorldChipDlg);
        const DLG_WORLDCHIP &p = *g_lpWorldChipDlg;
        SendMessageA(p.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON,
                     MAKELPARAM(p.m_nDrawX + (chip % 8) * 32 + 3, p.m_nDrawY + (chip / 8) * 32 + 3));
    }
    // The cursor on a cell, pushed as the event popup does when it opens.
    static void OpenPopupAt(int x, int y)
    {
        g_EditCursor.m_lpCurrent->nColumn = x;
        g_EditCursor.m_lpCurrent->nRow = y;
        g_WorldMapEdit.m_pEditEvent = g_WorldMap.GetEventAt(x, y);
        g_EditCursor.Push(1);
    }
    static void SelectTemplate(int row)
    {
        ASSERT_TRUE(g_lpWorldEventDlg);
        HWND list = g_lpWorldEventDlg->m_list.m_hWnd;
        SendMessageA(list, LB_SETSEL, FALSE, -1);
        SendMessageA(list, LB_SETSEL, TRUE, row);
        SendMessageA(list, LB_SETCARETINDEX, row, 0);
        SendMessageA(g_lpWorldEventDlg->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_WORLDPLT_LIST, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
    }
    static int StageNo(int x, int y)
    {
        const cWorldEvent *e = g_WorldMap.GetEventAt(x, y);
        return e && !e->m_vecPage.empty() ? e->m_vecPage[0].m_nStageNo : -1;
    }
};

TEST_F(WorldMapTest, OpeningHidesTheStageWindowsAndClosingBringsThemBack)
{
    HWND main = g_lpMainDlg->m_hWnd;
    EXPECT_TRUE(IsWindowVisible(World().m_hWnd));
    EXPECT_FALSE(IsWindowVisible(main));
    EXPECT_EQ(g_nFocusTarget, 2);
    ASSERT_TRUE(g_lpWorldChipDlg);
    EXPECT_TRUE(IsWindowVisible(g_lpWorldChipDlg->m_hWnd));
    EXPECT_EQ(g_WorldMapEdit.m_nPaletteMode, 0);

    // The palette's close box does nothing.
    SendMessageA(g_lpWorldChipDlg->m_hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindowVisible(g_lpWorldChipDlg->m_hWnd));

    // The window cannot be minimised.
    SendMessageA(World().m_hWnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_FALSE(IsIconic(World().m_hWnd));

    BoxRecorder boxes;
    SendMessageA(World().m_hWnd, WM_CLOSE, 0, 0);
    Drain();
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_FALSE(IsWindow(World().m_hWnd));
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_TRUE(IsWindowEnabled(main));
    EXPECT_EQ(g_nFocusTarget, 0);
    EXPECT_TRUE(g_EditConfig.m_aWndPos[kWndWorldMap].m_bStored);

    // Opening again replaces the closed window.
    SendMessageA(main, WM_COMMAND, 40119, 0);
    ASSERT_TRUE(g_lpWorldMapDlg);
    EXPECT_TRUE(IsWindowVisible(g_lpWorldMapDlg->m_hWnd));
    EXPECT_FALSE(IsWindowVisible(main));
}

TEST_F(WorldMapTest, TheEventDialogDisablesTheWorldMapAndLeavesTheStageHidden)
{
    stopCancelling_ = true;
    canceller_.join();
    cWorldEvent event;
    event.m_strName = "e";
    g_WorldMap.PutEvent(event, 2, 2);
    HWND world = World().m_hWnd, main = g_lpMainDlg->m_hWnd;
    ASSERT_TRUE(g_lpWorldChipDlg);
    HWND chips = g_lpWorldChipDlg->m_hWnd;
    std::atomic<int> worldEnabled{-1}, chipsEnabled{-1};
    std::thread answer([&] {
        if (HWND dlg = dialogwait::Wait(self_, "イベント")) {
            worldEnabled = IsWindowEnabled(world) ? 1 : 0;
            chipsEnabled = IsWindowEnabled(chips) ? 1 : 0;
            PostMessageA(dlg, WM_CLOSE, 0, 0);
        }
    });
    World().EditEvent(g_WorldMap.GetEventAt(2, 2));
    answer.join();
    EXPECT_EQ(worldEnabled.load(), 0);
    EXPECT_EQ(chipsEnabled.load(), 0);
    EXPECT_TRUE(IsWindowEnabled(world));
    EXPECT_TRUE(IsWindowVisible(world));
    EXPECT_TRUE(IsWindowEnabled(chips));
    EXPECT_FALSE(IsWindowVisible(main)) << "the stage window stays hidden behind the world map";
}

TEST_F(WorldMapTest, HiddenWhileTheEditorIsInactive)
{
    HWND app = stagewin::AppWindow(), world = World().m_hWnd, main = g_lpMainDlg->m_hWnd;
    ASSERT_TRUE(g_lpWorldChipDlg);
    HWND chips = g_lpWorldChipDlg->m_hWnd;
    // Another program's thread becomes active.
    SendMessageA(app, WM_ACTIVATEAPP, 0, 1);
    EXPECT_FALSE(IsWindowVisible(world));
    EXPECT_FALSE(IsWindowVisible(chips));
    EXPECT_EQ(World().m_bHiddenInactive, 1);
    // Back again: the world map and its palette, not the stage window.
    SendMessageA(app, WM_ACTIVATEAPP, 1, 1);
    Drain();
    EXPECT_TRUE(IsWindowVisible(world));
    EXPECT_TRUE(IsWindowVisible(chips));
    EXPECT_FALSE(IsWindowVisible(main));
    EXPECT_EQ(World().m_bHiddenInactive, 0);
}

TEST_F(WorldMapTest, PaintingChipsWithTheMouse)
{
    PickChip(3);
    EXPECT_EQ(g_WorldMapEdit.m_nPltNum, 3);
    SendMessageA(World().m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, CellPoint(2, 1));
    SendMessageA(World().m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, CellPoint(4, 1));
    SendMessageA(World().m_hWnd, WM_LBUTTONUP, 0, CellPoint(4, 1));
    SendMessageA(World().m_hWnd, WM_MOUSEMOVE, 0, CellPoint(6, 1));  // button up: nothing
    EXPECT_EQ(Chip(2, 1), 3);
    EXPECT_EQ(Chip(3, 1), 0);
    EXPECT_EQ(Chip(4, 1), 3);
    EXPECT_EQ(Chip(6, 1), 0);
    EXPECT_EQ(g_EditState.m_bWorldMapChanged, 1);

    // A 2 x 2 brush at the last column and row paints the one cell inside.
    cWorldMapEditHistory &h = g_WorldMapEdit;
    const int lastX = g_WorldMap.m_nWidth - 1, lastY = g_WorldMap.m_nHeight - 1;
    h.m_nBrushW = h.m_nBrushH = 2;
    for (int i : {0, 1, cWorldMapEditHistory::kBrushWidth, cWorldMapEditHistory::kBrushWidth + 1}) h.m_aBrush[i] = 7;
    Click(lastX, lastY);
    EXPECT_EQ(Chip(lastX, lastY), 7);
    EXPECT_EQ(Chip(lastX - 1, lastY), 0);

    // A right-drag from (2, 1) to (1, 0) copies that rectangle into the brush.
    *g_WorldMap.Cell(1, 0) = 5;
    SendMessageA(World().m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, CellPoint(2, 1));
    EXPECT_EQ(h.m_nTool, 1);
    EXPECT_EQ(h.m_nPltNum, -1);
    SendMessageA(World().m_hWnd, WM_RBUTTONUP, 0, CellPoint(1, 0));
    EXPECT_EQ(h.m_nTool, 0);
    EXPECT_EQ(h.m_nBrushW, 2);
    EXPECT_EQ(h.m_nBrushH, 2);
    Click(10, 10);
    EXPECT_EQ(Chip(10, 10), 5);
    EXPECT_EQ(Chip(11, 11), 3);
    EXPECT_EQ(Chip(10, 11), 0);

    // Chip 10 lies past the table of ten: picked, but the pen paints nothing.
    PickChip(10);
    EXPECT_EQ(h.m_nPltNum, 10);
    Click(5, 5);
    EXPECT_EQ(Chip(5, 5), 0);
}

TEST_F(WorldMapTest, HistoryKeepsThreeSnapshots)
{
    for (int i = 1; i <= 4; ++i) {
        PickChip(i);
        Click(i, 0);
    }
    ASSERT_EQ(Chip(4, 0), 4);
    EXPECT_EQ(g_WorldMapEdit.m_listUndoChip.size(), 3u);
    for (int i = 0; i < 3; ++i) Command(40060);
    // Back to the state after the first change; the fourth undo does nothing.
    EXPECT_EQ(Chip(1, 0), 1);
    EXPECT_EQ(Chip(2, 0), 0);
    EXPECT_FALSE(g_WorldMapEdit.CanUndo());
    Command(40063);
    EXPECT_EQ(Chip(1, 0), 1);
    EXPECT_EQ(SendMessageA(World().m_hToolBar, TB_ISBUTTONENABLED, 40060, 0), 0);

    Command(40061);
    EXPECT_EQ(Chip(2, 0), 2);
    EXPECT_TRUE(g_WorldMapEdit.CanRedo());
    // A new change empties the redo side.
    PickChip(9);
    Click(9, 9);
    EXPECT_FALSE(g_WorldMapEdit.CanRedo());
    EXPECT_EQ(SendMessageA(World().m_hToolBar, TB_ISBUTTONENABLED, 40061, 0), 0);

    // Clearing every chip is undone like any change; the settings dialog's
    // cancel keeps the history and brings the windows back.
    {
        BoxRecorder boxes(IDYES);
        Command(40066);
        EXPECT_EQ(boxes.calls.size(), 1u);
    }
    EXPECT_EQ(Chip(9, 9), 0);
    Command(40056);
    EXPECT_TRUE(IsWindowVisible(World().m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(World().m_hWnd));
    ASSERT_TRUE(g_WorldMapEdit.CanUndo());
    Command(40060);
    EXPECT_EQ(Chip(9, 9), 9);

    // Without memory for a snapshot the whole history goes.
    SetAvailMemoryFn(&NoMemory);
    Click(8, 8);
    EXPECT_EQ(Chip(8, 8), 9);
    EXPECT_FALSE(g_WorldMapEdit.CanUndo());
    EXPECT_FALSE(g_WorldMapEdit.CanRedo());
    EXPECT_EQ(SendMessageA(World().m_hToolBar, TB_ISBUTTONENABLED, 40060, 0), 0);
}

TEST_F(WorldMapTest, UndoAndRedoOfEventsKeepTheirPages)
{
    Command(40050);
    ASSERT_TRUE(g_lpWorldEventDlg);
    g_WorldMap.m_vecPaletteEvent[0].m_vecPage.resize(2);
    g_WorldMap.m_vecPaletteEvent[0].m_vecPage[1].m_strStageName = "second";
    SelectTemplate(0);
    Click(3, 3);
    ASSERT_TRUE(g_WorldMap.HasEventAt(3, 3));
    Command(40060);
    EXPECT_FALSE(g_WorldMap.HasEventAt(3, 3));
    Command(40061);
    const cWorldEvent *e = g_WorldMap.GetEventAt(3, 3);
    ASSERT_TRUE(e);
    ASSERT_EQ(e->m_vecPage.size(), 2u);
    EXPECT_EQ(e->m_vecPage[1].m_strStageName, "second");
}

TEST_F(WorldMapTest, PlacingMovingAndDeletingEvents)
{
    Command(40050);
    ASSERT_TRUE(g_lpWorldEventDlg);
    EXPECT_FALSE(g_lpWorldChipDlg);
    // The palette opens on row 0: the first template is the pen's.
    EXPECT_EQ(g_WorldMapEdit.m_nPltNum, 0);
    EXPECT_EQ(g_WorldMapEdit.m_PltEvent.m_strName, "tmpl0");
    SelectTemplate(1);
    EXPECT_EQ(g_WorldMapEdit.m_PltEvent.m_strName, "tmpl1");

    // Stage numbers 1, 2 and 4 (set by hand): the next event gets 3.
    Click(1, 1);
    Click(2, 1);
    Click(3, 1);
    EXPECT_EQ(StageNo(1, 1), 1);
    EXPECT_EQ(StageNo(2, 1), 2);
    EXPECT_EQ(StageNo(3, 1), 3);
    g_WorldMap.GetEventAt(3, 1)->m_vecPage[0].m_nStageNo = 4;
    Click(4, 1);
    EXPECT_EQ(StageNo(4, 1), 3);
    EXPECT_EQ(g_WorldMap.GetEventAt(4, 1)->m_strName, "tmpl1");
    // Placing over an event reuses the number it held.
    Click(4, 1);
    EXPECT_EQ(StageNo(4, 1), 3);
    EXPECT_EQ(g_WorldMap.m_vecEvent.size(), 4u);

    // The extra row leaves the pen without a template: nothing is placed.
    SelectTemplate(3);
    EXPECT_EQ(g_WorldMapEdit.m_nPltNum, -1);
    EXPECT_EQ(g_WorldMapEdit.m_nBrushW, 0);
    Click(5, 5);
    EXPECT_FALSE(g_WorldMap.HasEventAt(5, 5));
    SelectTemplate(0);

    // With "edit placed" a click on an event opens it (cancelled here) and
    // places nothing; with "edit before placing" a cancelled dialog leaves
    // the cell empty.
    g_EditConfig.m_bWorldEvtEditPlaced = 1;
    Click(1, 1);
    EXPECT_EQ(g_WorldMap.GetEventAt(1, 1)->m_strName, "tmpl1");
    g_EditConfig.m_bWorldEvtEditPlaced = 0;
    g_EditConfig.m_bWorldEvtEditBeforePlace = 1;
    Click(6, 6);
    EXPECT_FALSE(g_WorldMap.HasEventAt(6, 6));
    g_EditConfig.m_bWorldEvtEditBeforePlace = 0;

    // Cut at (1, 1), paste at (7, 2): the event moves.
    const int levels = g_EditCursor.Levels();
    OpenPopupAt(1, 1);
    Command(40027);
    EXPECT_EQ(g_EditCursor.Levels(), levels);
    EXPECT_FALSE(g_WorldMap.HasEventAt(1, 1));
    OpenPopupAt(7, 2);
    Command(40025);
    ASSERT_TRUE(g_WorldMap.HasEventAt(7, 2));
    EXPECT_EQ(g_WorldMap.GetEventAt(7, 2)->m_strName, "tmpl1");
    // The cut event was numbered 1; the paste gives the lowest free one.
    EXPECT_EQ(StageNo(7, 2), 1);

    // Delete removes it; undo brings it back.
    OpenPopupAt(7, 2);
    Command(40029);
    EXPECT_FALSE(g_WorldMap.HasEventAt(7, 2));
    Command(40060);
    EXPECT_TRUE(g_WorldMap.HasEventAt(7, 2));

    // A template copied in the palette is pasted onto the map.
    SelectTemplate(2);
    SetFocus(g_lpWorldEventDlg->m_list.m_hWnd);
    SendMessageA(g_lpWorldEventDlg->m_hWnd, WM_COMMAND, 40031, 0);
    EXPECT_EQ(g_WorldMapEdit.m_bCopied, 1);
    EXPECT_EQ(g_WorldMapEdit.m_CopyEvent.m_strName, "tmpl2");
    OpenPopupAt(8, 8);
    Command(40025);
    ASSERT_TRUE(g_WorldMap.HasEventAt(8, 8));
    EXPECT_EQ(g_WorldMap.GetEventAt(8, 8)->m_strName, "tmpl2");

    // An event copied on the map pastes into the palette as a template.
    OpenPopupAt(8, 8);
    g_WorldMap.GetEventAt(8, 8)->m_strName = "onmap";
    Command(40024);
    SelectTemplate(0);
    SetFocus(g_lpWorldEventDlg->m_list.m_hWnd);
    SendMessageA(g_lpWorldEventDlg->m_hWnd, WM_COMMAND, 40032, 0);
    ASSERT_EQ(g_WorldMap.m_vecPaletteEvent.size(), 4u);
    EXPECT_EQ(g_WorldMap.m_vecPaletteEvent[0].m_strName, "onmap");
}

// The chip palette lies inside the screen's work area however tall its chip
// table and whatever placement was remembered: a full table of 256 chips asks
// for 1024 rows of pixels, more than a 768-pixel screen has.
TEST_F(WorldMapTest, ChipPaletteOpensInsideTheWorkArea)
{
    g_WorldMap.m_vecWorldChip.resize(256);
    for (int i = 0; i < 256; ++i) g_WorldMap.m_vecWorldChip[i].m_nGraphic = i % 8;
    struct Case {
        const char *what;
        int stored, x, y, w, h;
    };
    const Case cases[] = {
        {"beside the world map", 0, 0, 0, 0, 0},
        {"remembered tall, low on the screen", 1, 100, 300, 256, 1000},
        {"remembered above and right of the screen", 1, 2000, -50, 256, 700},
        {"remembered small", 1, 40, 40, 256, 200},
    };
    const RECT work = ScreenWorkArea();
    for (const Case &c : cases) {
        // The palette opens again with the next switch back to chips.
        SendMessageA(World().m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
        ASSERT_TRUE(g_lpWorldEventDlg) << c.what;
        cWndPosInfo &pos = g_EditConfig.m_aWndPos[kWndWorldChip];
        pos.m_bStored = c.stored;
        pos.m_nX = c.x;
        pos.m_nY = c.y;
        pos.m_nW = c.w;
        pos.m_nH = c.h;
        SendMessageA(World().m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
        ASSERT_TRUE(g_lpWorldChipDlg) << c.what;
        Drain();
        RECT rc;
        ASSERT_TRUE(GetWindowRect(g_lpWorldChipDlg->m_hWnd, &rc)) << c.what;
        EXPECT_GE(rc.left, work.left) << c.what;
        EXPECT_GE(rc.top, work.top) << c.what;
        EXPECT_LE(rc.right, work.right) << c.what;
        EXPECT_LE(rc.bottom, work.bottom) << c.what << ": " << rc.top << ".." << rc.bottom;
        // The chip area is the client less the status bar: no row hides
        // behind the screen's edge.
        RECT client;
        GetClientRect(g_lpWorldChipDlg->m_hWnd, &client);
        EXPECT_GT(g_lpWorldChipDlg->m_nDrawH, 0) << c.what;
        EXPECT_LE(g_lpWorldChipDlg->m_nDrawY + g_lpWorldChipDlg->m_nDrawH, client.bottom) << c.what;
        if (c.h == 200) {
            EXPECT_EQ(rc.top, 40) << "a placement inside the work area stands";
        }
    }
    SaveScreenPng("worldchip_palette_in_work_area");
}

TEST_F(WorldMapTest, PaletteModesAndTemplateList)
{
    PickChip(5);
    SendMessageA(World().m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
    ASSERT_TRUE(g_lpWorldEventDlg);
    SelectTemplate(2);
    EXPECT_EQ(g_WorldMapEdit.m_nPltNum, 2);
    SendMessageA(World().m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
    ASSERT_TRUE(g_lpWorldChipDlg);
    EXPECT_EQ(g_WorldMapEdit.m_nPltNum, 5);
    EXPECT_EQ(GetMenuState(GetMenu(World().m_hWnd), 40052, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    SendMessageA(World().m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
    ASSERT_TRUE(g_lpWorldEventDlg);
    EXPECT_EQ(g_WorldMapEdit.m_nPltNum, 2);
    EXPECT_EQ(g_WorldMapEdit.m_nBrushW, 1);
    EXPECT_EQ(g_WorldMapEdit.m_nBrushH, 1);

    // An insert whose dialog is cancelled leaves the templates as they were.
    DLG_WORLDEVENT &palette = *g_lpWorldEventDlg;
    SendMessageA(palette.m_hWnd, WM_COMMAND, IDC_WORLDPLT_INSERT, 0);
    ASSERT_EQ(g_WorldMap.m_vecPaletteEvent.size(), 3u);
    EXPECT_EQ(g_WorldMap.m_vecPaletteEvent[2].m_strName, "tmpl2");

    // "ﾃﾞｰﾀ数" 5 on three templates appends two defaults; 1 keeps the first.
    std::thread answer = AnswerCount("5");
    SendMessageA(palette.m_hWnd, WM_COMMAND, IDC_WORLDPLT_COUNT, 0);
    answer.join();
    ASSERT_EQ(g_WorldMap.m_vecPaletteEvent.size(), 5u);
    EXPECT_EQ(g_WorldMap.m_vecPaletteEvent[2].m_strName, "tmpl2");
    EXPECT_EQ(g_WorldMap.m_vecPaletteEvent[4].m_vecPage.size(), 1u);
    answer = AnswerCount("1");
    SendMessageA(palette.m_hWnd, WM_COMMAND, IDC_WORLDPLT_COUNT, 0);
    answer.join();
    ASSERT_EQ(g_WorldMap.m_vecPaletteEvent.size(), 1u);
    EXPECT_EQ(g_WorldMap.m_vecPaletteEvent[0].m_strName, "tmpl0");

    // The last template cannot be deleted.
    SelectTemplate(0);
    SendMessageA(palette.m_hWnd, WM_COMMAND, IDC_WORLDPLT_DELETE, 0);
    EXPECT_EQ(g_WorldMap.m_vecPaletteEvent.size(), 1u);

    // The check boxes write their flags at once.
    SendDlgItemMessageA(palette.m_hWnd, IDC_WORLDPLT_AUTO_NUMBER, BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageA(palette.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_WORLDPLT_AUTO_NUMBER, BN_CLICKED), 0);
    EXPECT_EQ(g_EditConfig.m_bWorldEvtAutoNumber, 0);
}

TEST_F(WorldMapTest, SavingAndTheCloseQuestion)
{
    PickChip(6);
    Click(1, 2);
    ASSERT_EQ(g_EditState.m_bWorldMapChanged, 1);
    Command(40015);
    EXPECT_EQ(g_EditState.m_bWorldMapChanged, 0);
    {
        cWorldMap saved;
        ASSERT_TRUE(saved.Load(g_strPathWorldMap));
        ASSERT_EQ(saved.m_vecWorldChip.size(), 10u);
        EXPECT_EQ(*saved.Cell(1, 2), 6);
    }

    // A change after the save; Cancel keeps the window, No reloads the file.
    Click(3, 3);
    {
        BoxRecorder boxes(IDCANCEL);
        SendMessageA(World().m_hWnd, WM_CLOSE, 0, 0);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, "ワールドマップが変更された可能性があります。\n保存しますか？");
        EXPECT_TRUE(IsWindow(World().m_hWnd));
    }
    HWND world = World().m_hWnd;
    {
        BoxRecorder boxes(IDNO);
        SendMessageA(world, WM_CLOSE, 0, 0);
        Drain();
        EXPECT_EQ(boxes.calls.size(), 1u);
    }
    EXPECT_FALSE(IsWindow(world));
    EXPECT_EQ(Chip(1, 2), 6);
    EXPECT_EQ(Chip(3, 3), 0);
    EXPECT_TRUE(IsWindowVisible(g_lpMainDlg->m_hWnd));
}

TEST_F(WorldMapTest, AFailedSaveKeepsTheModifiedMark)
{
    PickChip(6);
    Click(1, 2);
    Command(40015);
    ASSERT_EQ(g_EditState.m_bWorldMapChanged, 0);
    Click(3, 3);
    ASSERT_EQ(g_EditState.m_bWorldMapChanged, 1);
    // Another program holds the file with no sharing: the replace fails.
    HANDLE held = CreateFileA(g_strPathWorldMap, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    {
        BoxRecorder boxes(IDOK);
        Command(40026);  // Ctrl+S
        EXPECT_GE(boxes.calls.size(), 1u);  // the failure names the file
    }
    CloseHandle(held);
    EXPECT_EQ(g_EditState.m_bWorldMapChanged, 1);
    {
        BoxRecorder boxes(IDCANCEL);
        SendMessageA(World().m_hWnd, WM_CLOSE, 0, 0);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, "ワールドマップが変更された可能性があります。\n保存しますか？");
    }
    EXPECT_TRUE(IsWindow(World().m_hWnd));
    cWorldMap saved;
    ASSERT_TRUE(saved.Load(g_strPathWorldMap));
    EXPECT_EQ(*saved.Cell(3, 3), 0);  // the file as it was saved
}

}  // namespace
