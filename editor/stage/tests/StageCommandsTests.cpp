// The main stage window's commands, sent to a real main stage window of an
// application window in this process; file dialogs are answered from a
// second thread, message boxes through the box seam.
//  - Ctrl+S on a new stage asks for a file (filter "StageFile ( *.stg2 )"),
//    writes it, stores the path relative to the project, clears the change
//    mark and names the file in the title; the next Ctrl+S writes there
//    without asking
//  - a stage that cannot be written stays marked as changed, with a box
//  - closing with a changed stage: Cancel, and Yes with a cancelled save,
//    both keep the editor open; No lets it close; a changed event palette
//    asks as well
//  - undo with an empty history marks the stage changed; clearing every
//    enemy, then undo and redo; a clear answered No changes nothing
//  - open: a stage file becomes the open stage with a relative path and the
//    window is rebuilt; a damaged or newer file leaves the open stage and the
//    window and names itself and the reason
//  - new asks before it drops an open stage; close empties the path
//  - the event popup: copy, paste at another cell, cut, delete; each gives
//    the popup cell back to the cursor stack
//  - the event palette's copy buffer takes a copy only from a vector list
//  - the default stage: chosen below the project folder it is stored and
//    saved; cancel stores nothing
//  - test play of a stage never saved refuses with its message
//  - after "ステージの新規作成" the map area and the chip palette show their
//    pictures without any mouse input
//  - presses: in an inactive window nothing is drawn; in event mode without
//    a palette event the pen takes no undo snapshot
//  - the window's size stays the same over three closes and reopenings
//  - a moved window keeps its new place over the rebuilds of new, open and
//    close, each command given as the window's own command; the edit
//    configuration holds the place after each
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>

#include "data/Cursor.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Stage.h"
#include "data/tests/TestSupport.h"
#include "framework/tests/FileDialogDriver.h"
#include "editor/stage/ChipPalette.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/TestPlay.h"
#include "editor/stage/ViewMain.h"
#include "editor/stage/tests/ProjectFixture.h"
#include "editor/stage/tests/StageWindowFixture.h"
#include "tests/common/MessageDrain.h"
#include "tests/common/ScreenShot.h"
#include "tests/common/StateWait.h"
#include "tests/common/TempDir.h"

namespace {

using stagewin::Drain;
using testsupport::BoxRecorder;

const char kSaveTitle[] = "保存先のファイルの選択";
const char kOpenTitle[] = "読み込むファイルの選択";

std::string WindowTitle(HWND hWnd)
{
    char text[MAX_PATH + 64] = {};
    GetWindowTextA(hWnd, text, sizeof text);
    return text;
}

bool HasBox(const BoxRecorder &boxes, const char *caption, const char *textPart)
{
    for (const auto &call : boxes.calls)
        if ((!caption || call.caption == caption) && call.text.find(textPart) != std::string::npos) return true;
    return false;
}

class StageCommandsTest : public stagewin::StageWindowTest {
protected:
    void SetUp() override
    {
        StageWindowTest::SetUp();
        Drain();  // the first paints of the new windows
    }

    // A command whose file dialog is answered with name ("" cancels);
    // whether the dialog was shown.
    static bool CommandWithDialog(int id, const char *title, const char *name,
                                  std::function<void(HWND)> inspect = nullptr)
    {
        std::atomic<int> found{0};
        std::atomic<bool> stop{false};
        std::thread answer = filedialogdriver::AnswerLater(title, name, &found, inspect, &stop);
        Command(id);
        stop = true;
        answer.join();
        return found.load() == 1;
    }

    // The cursor on a cell, pushed as the event popup does when it opens.
    static void OpenPopupAt(int x, int y)
    {
        g_EditCursor.m_lpCurrent->nColumn = x;
        g_EditCursor.m_lpCurrent->nRow = y;
        g_EditState.m_pEditEvent = g_Stage.GetEventAt(x, y);
        g_EditCursor.Push(1);
    }
};

// What the screen shows at a point of a picture control, and what its back
// buffer holds there.
COLORREF ScreenPixel(HWND wnd, int x, int y)
{
    POINT p = {x, y};
    ClientToScreen(wnd, &p);
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return c;
}

TEST_F(StageCommandsTest, NewStagePaintsTheMapAndThePaletteAtOnce)
{
    {
        BoxRecorder boxes(IDYES);  // "新規作成しますか？"
        Command(40017);
        Drain();  // the rebuild the command posts
    }
    ASSERT_TRUE(g_lpMainDlg && g_lpMainDlg->m_hWnd);
    ASSERT_TRUE(Main().m_lpChip && Main().m_lpChip->m_hWnd);
    SetWindowPos(Main().m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(Main().m_lpChip->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const COLORREF grey = GetSysColor(COLOR_BTNFACE);
    struct Probe { CTRL_PICTURE_CLASS *picture; int x, y; } probes[] = {
        {&Main().m_vecPicture[0], 16, 16},
        {&Main().m_vecPicture[0], 100, 50},
        {&Main().m_lpChip->m_vecPicture[0], 16, 16},
    };
    for (const Probe &p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        // No mouse: only the system's own paints bring the picture to the
        // screen, which may take a while on a loaded machine.
        COLORREF shown = 0, held = 0;
        EXPECT_TRUE(testsupport::DrainUntil(
            [&] {
                shown = ScreenPixel(p.picture->m_hWnd, p.x, p.y);
                held = GetPixel(p.picture->m_dibBack.m_hDC, p.x, p.y) & 0xFFFFFF;
                return shown != grey && shown == held;
            },
            "the screen showing the picture's back buffer",
            [&] { return testsupport::Rgb(shown) + " over " + testsupport::Rgb(held); }));
        EXPECT_NE(shown, grey);
        EXPECT_EQ(shown, held);
    }
}

TEST_F(StageCommandsTest, PressesThatDrawNothing)
{
    HWND main = Main().m_hWnd;
    const LPARAM cell = MAKELPARAM(Main().m_nDrawX + 2 * 32 + 5, Main().m_nDrawY + 1 * 32 + 5);
    const auto press = [&] {
        SendMessageA(main, WM_LBUTTONDOWN, MK_LBUTTON, cell);
        SendMessageA(main, WM_LBUTTONUP, 0, cell);
    };
    g_EditState.SetPen(0);
    g_EditState.m_aChipBrush[0] = 1;
    g_EditState.m_nBrushW = g_EditState.m_nBrushH = 1;
    *g_Stage.Cell(2, 1) = 0;

    // An inactive window: the press only takes the focus.
    SetActiveWindow(stagewin::AppWindow());
    if (GetActiveWindow() != main) {
        press();
        EXPECT_EQ(*g_Stage.Cell(2, 1), 0);
        EXPECT_TRUE(g_EditState.m_listUndoChip.empty());
        EXPECT_EQ(g_EditState.m_bStageChanged, 0);
    }
    // Active: the free pen paints, with one undo snapshot.
    SetActiveWindow(main);
    ASSERT_EQ(GetActiveWindow(), main);
    press();
    EXPECT_EQ(*g_Stage.Cell(2, 1), 1);
    EXPECT_EQ(g_EditState.m_listUndoChip.size(), 1u);

    // Event mode without a palette event: nothing, not even a snapshot.
    g_EditState.SetPaletteMode(kPaletteEvent);
    Drain();
    SetActiveWindow(main);
    g_EditState.m_nPltNum = -1;
    const size_t events = g_Stage.m_vecEvent.size();
    press();
    EXPECT_EQ(g_EditState.m_listUndoChip.size(), 1u);
    EXPECT_EQ(g_Stage.m_vecEvent.size(), events);
}

TEST_F(StageCommandsTest, WindowSizeIsTheSameAfterEveryReopening)
{
    // Shrink the window a little, then close and reopen it three times.
    RECT rc;
    GetWindowRect(Main().m_hWnd, &rc);
    SetWindowPos(Main().m_hWnd, nullptr, 0, 0, rc.right - rc.left - 64, rc.bottom - rc.top - 32,
                 SWP_NOMOVE | SWP_NOZORDER);
    Drain();
    GetWindowRect(Main().m_hWnd, &rc);
    const int drawW = Main().m_nDrawW, drawH = Main().m_nDrawH;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        SafeDelete(g_ViewMain.m_lpMainDlg);
        g_lpMainDlg = nullptr;
        Drain();
        EXPECT_EQ(g_EditConfig.m_aWndPos[kWndMain].m_nW, drawW);
        EXPECT_EQ(g_EditConfig.m_aWndPos[kWndMain].m_nH, drawH);
        g_lpMainDlg = g_ViewMain.CreateMainDlg();
        ASSERT_TRUE(g_lpMainDlg && g_lpMainDlg->m_hWnd);
        Drain();
        RECT again;
        GetWindowRect(Main().m_hWnd, &again);
        EXPECT_EQ(again.right - again.left, rc.right - rc.left);
        EXPECT_EQ(again.bottom - again.top, rc.bottom - rc.top);
        EXPECT_EQ(Main().m_nDrawW, drawW);
        EXPECT_EQ(Main().m_nDrawH, drawH);
    }
}

// The user moves the stage window, then makes, opens and closes stages:
// each command rebuilds the window (through the application window), and
// the new one stands where the user left the old one. It is moved to a new
// place before every command, so a place stored by an earlier rebuild
// cannot pass for the latest one.
TEST_F(StageCommandsTest, MovedWindowKeepsItsPlaceOverNewOpenAndClose)
{
    {
        cStage other;
        other.Resize(22, 18);
        ASSERT_TRUE(other.Save("data\\stg\\other.stg2"));
    }
    const RECT work = ScreenWorkArea();
    struct Step {
        const char *what;
        int dx, dy;  // the place moved to, from the work area's corner
        std::function<void()> command;
    };
    const Step steps[] = {
        {"new", 37, 23,
         [] {
             BoxRecorder boxes(IDYES);  // "新規作成しますか？"
             Command(40017);
             EXPECT_EQ(boxes.calls.size(), 1u);
         }},
        {"open", 91, 45, [] { EXPECT_TRUE(CommandWithDialog(40018, kOpenTitle, "other.stg2")); }},
        {"close", 13, 61, [] { Command(40055); }},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        HWND before = Main().m_hWnd;
        RECT rc;
        GetWindowRect(before, &rc);
        const int x = work.left + step.dx, y = work.top + step.dy;
        ASSERT_LE(x + (rc.right - rc.left), work.right) << "the screen is too small for the test";
        ASSERT_LE(y + (rc.bottom - rc.top), work.bottom) << "the screen is too small for the test";
        SetWindowPos(before, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Drain();
        GetWindowRect(before, &rc);
        ASSERT_EQ(rc.left, x);
        ASSERT_EQ(rc.top, y);

        step.command();
        // The application window rebuilds the stage window from the
        // command's posted request.
        ASSERT_TRUE(testsupport::DrainUntil(
            [&] { return g_lpMainDlg && g_lpMainDlg->m_hWnd && g_lpMainDlg->m_hWnd != before; },
            "the stage window rebuilt", [] { return std::string("the old window still stands"); }));
        EXPECT_FALSE(IsWindow(before));
        Drain();
        RECT again;
        GetWindowRect(Main().m_hWnd, &again);
        EXPECT_EQ(again.left, x);
        EXPECT_EQ(again.top, y);
        EXPECT_EQ(again.right - again.left, rc.right - rc.left);
        EXPECT_EQ(again.bottom - again.top, rc.bottom - rc.top);
        const cWndPosInfo &stored = g_EditConfig.m_aWndPos[kWndMain];
        EXPECT_EQ(stored.m_bStored, 1);
        EXPECT_EQ(stored.m_nX, x);
        EXPECT_EQ(stored.m_nY, y);
        SaveScreenPng((std::string("stage_window_kept_place_after_") + step.what).c_str());
    }
    EXPECT_EQ(g_EditState.m_bStageOpen, 0);  // the last step closed the stage
}

TEST_F(StageCommandsTest, SaveOnANewStageAsksThenOverwrites)
{
    *g_Stage.Cell(1, 1) = 1;
    g_EditState.m_bStageChanged = 1;
    std::string filterText;
    ASSERT_TRUE(CommandWithDialog(40026, kSaveTitle, "first.stg2", [&](HWND dlg) {
        char text[128] = {};
        SendDlgItemMessageA(dlg, 0x470, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));  // the type list
        filterText = text;
    }));
    EXPECT_EQ(filterText, "StageFile ( *.stg2 )");

    const std::string path = g_EditState.m_strStagePath;
    EXPECT_NE(path.find("data\\stg\\first.stg2"), std::string::npos) << path;
    EXPECT_NE(path[1], ':') << "the path is not relative: " << path;
    EXPECT_EQ(g_EditState.m_bStageChanged, 0);
    EXPECT_EQ(WindowTitle(Main().m_hWnd), std::string("クィルムーア2  ") + path);
    {
        cStage saved;
        ASSERT_TRUE(saved.Load("data\\stg\\first.stg2"));
        EXPECT_EQ(*saved.Cell(1, 1), 1);
    }

    // With a path the next save writes there at once.
    *g_Stage.Cell(2, 1) = 1;
    g_EditState.m_bStageChanged = 1;
    EXPECT_FALSE(CommandWithDialog(40015, kSaveTitle, ""));
    cStage saved;
    ASSERT_TRUE(saved.Load("data\\stg\\first.stg2"));
    EXPECT_EQ(*saved.Cell(2, 1), 1);
    EXPECT_EQ(g_EditState.m_bStageChanged, 0);
}

TEST_F(StageCommandsTest, StageThatCannotBeWrittenStaysChanged)
{
    BoxRecorder boxes;
    g_EditState.m_strStagePath = "data\\missing\\x.stg2";
    g_EditState.m_bStageChanged = 1;
    Command(40026);
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);
    EXPECT_TRUE(HasBox(boxes, nullptr, "data\\missing\\x.stg2"));
    EXPECT_FALSE(testsupport::Exists("data\\missing\\x.stg2"));
}

TEST_F(StageCommandsTest, ClosingWithChanges)
{
    g_EditState.m_bStageChanged = 1;
    {
        BoxRecorder boxes(IDCANCEL);
        SendMessageA(Main().m_hWnd, WM_CLOSE, 0, 0);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].caption, "保存確認");
        EXPECT_EQ(boxes.calls[0].text, "ステージが変更された可能性があります。\n保存しますか？");
        EXPECT_TRUE(IsWindow(stagewin::AppWindow()));
    }
    {
        // Yes, and the save dialog is cancelled: the changes stay here.
        BoxRecorder boxes(IDYES);
        std::atomic<int> found{0};
        std::thread answer = filedialogdriver::AnswerLater(kSaveTitle, "", &found);
        SendMessageA(Main().m_hWnd, WM_CLOSE, 0, 0);
        answer.join();
        EXPECT_EQ(found.load(), 1);
        EXPECT_TRUE(IsWindow(stagewin::AppWindow()));
        EXPECT_EQ(g_EditState.m_bStageChanged, 1);
    }
    {
        BoxRecorder boxes(IDNO);
        EXPECT_EQ(Main().ConfirmSave(), 1);
        g_EditState.m_bEventPltChanged = 1;
        EXPECT_EQ(Main().ConfirmSave(), 1);
        EXPECT_EQ(boxes.calls.size(), 3u);
        EXPECT_EQ(boxes.calls[2].text, "イベントパレットが変更された可能性があります。\n保存しますか？");
    }
    {
        // Yes on the palette writes it.
        BoxRecorder boxes(IDYES);
        g_EditState.m_bStageChanged = 0;
        DeleteFileA(g_strPathEventPlt);
        EXPECT_EQ(Main().ConfirmSave(), 1);
        EXPECT_EQ(g_EditState.m_bEventPltChanged, 0);
        EXPECT_TRUE(testsupport::Exists(g_strPathEventPlt));
    }
}

TEST_F(StageCommandsTest, UndoRedoAndClear)
{
    Command(40060);  // nothing to undo
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);

    g_Stage.m_vecEnemy.resize(2);
    g_Stage.m_vecEnemy[0].m_nX = 1;
    g_Stage.m_vecEnemy[0].m_nY = 1;
    g_EditState.m_bStageChanged = 0;
    {
        BoxRecorder boxes(IDNO);
        Command(40067);
        EXPECT_EQ(g_Stage.m_vecEnemy.Count(), 2);
        EXPECT_EQ(g_EditState.m_bStageChanged, 0);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].caption, "データクリアの確認");
        EXPECT_EQ(boxes.calls[0].text, "全ての敵をクリアしますか？");
    }
    {
        BoxRecorder boxes(IDYES);
        Command(40067);
    }
    EXPECT_EQ(g_Stage.m_vecEnemy.Count(), 0);
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);
    Command(40063);  // Ctrl+Z
    ASSERT_EQ(g_Stage.m_vecEnemy.Count(), 2);
    EXPECT_EQ(g_Stage.m_vecEnemy[0].m_nX, 1);
    Command(40064);  // Ctrl+Y
    EXPECT_EQ(g_Stage.m_vecEnemy.Count(), 0);

    *g_Stage.Cell(3, 3) = 1;
    {
        BoxRecorder boxes(IDYES);
        Command(40066);
    }
    EXPECT_EQ(*g_Stage.Cell(3, 3), 0);
    Command(40060);
    EXPECT_EQ(*g_Stage.Cell(3, 3), 1);
}

TEST_F(StageCommandsTest, OpenTakesAGoodFileAndKeepsTheStageOnABadOne)
{
    {
        cStage big;
        big.Resize(30, 20);
        *big.Cell(29, 19) = 1;
        ASSERT_TRUE(big.Save("data\\stg\\big.stg2"));
        ASSERT_TRUE(testsupport::WriteAll("data\\stg\\bad.stg2", std::string("\x05\x01\x00\x00\x07", 5)));
    }
    HWND before = Main().m_hWnd;
    ASSERT_TRUE(CommandWithDialog(40062, kOpenTitle, "big.stg2"));
    Drain();  // the application window builds a new stage window
    ASSERT_TRUE(g_lpMainDlg && g_lpMainDlg->m_hWnd);
    EXPECT_NE(g_lpMainDlg->m_hWnd, before);
    EXPECT_FALSE(IsWindow(before));
    EXPECT_EQ(g_Stage.m_nWidth, 30);
    EXPECT_EQ(*g_Stage.Cell(29, 19), 1);
    EXPECT_EQ(g_EditState.m_bStageOpen, 1);
    const std::string path = g_EditState.m_strStagePath;
    EXPECT_NE(path.find("data\\stg\\big.stg2"), std::string::npos) << path;
    EXPECT_NE(path[1], ':') << path;

    // A damaged or newer file names itself and the reason, once (the
    // load-failure report shows its box while the report file can be written).
    CreateReportFile("Report_Test.txt");
    {
        std::string newer = testsupport::ReadAll("data\\stg\\big.stg2");
        newer[0] = 0x06;  // 262
        ASSERT_TRUE(testsupport::WriteAll("data\\stg\\newer.stg2", newer));
    }
    const struct {
        const char *file;
        const char *text;
    } bad[] = {
        {"bad.stg2", "data\\stg\\bad.stg2 の読み込みに失敗しました！\nこのファイルが存在しない場合は"},
        {"newer.stg2", "data\\stg\\newer.stg2 の読み込みに失敗しました！\nソフトより上位のバージョンのファイルは使用できません。"},
    };
    for (const auto &b : bad) {
        SCOPED_TRACE(b.file);
        BoxRecorder boxes;
        before = Main().m_hWnd;
        ASSERT_TRUE(CommandWithDialog(40018, kOpenTitle, b.file));
        Drain();
        EXPECT_EQ(Main().m_hWnd, before) << "a failed open rebuilt the window";
        EXPECT_EQ(g_Stage.m_nWidth, 30);
        EXPECT_EQ(*g_Stage.Cell(29, 19), 1);
        EXPECT_EQ(g_EditState.m_strStagePath, path);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_NE(boxes.calls[0].text.find(b.text), std::string::npos) << boxes.calls[0].text;
    }
}

TEST_F(StageCommandsTest, NewAsksAndCloseEmptiesThePath)
{
    g_Stage.Resize(25, 25);
    g_EditState.m_strStagePath = "data\\stg\\a.stg2";
    {
        BoxRecorder boxes(IDNO);
        Command(40017);
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].caption, "新規作成の確認");
        EXPECT_EQ(g_Stage.m_nWidth, 25);
    }
    {
        BoxRecorder boxes(IDYES);
        Command(40017);
        Drain();
    }
    EXPECT_NE(g_Stage.m_nWidth, 25);
    EXPECT_EQ(g_EditState.m_bStageOpen, 1);
    EXPECT_TRUE(g_EditState.m_strStagePath.empty());

    g_EditState.m_strStagePath = "data\\stg\\a.stg2";
    g_EditState.m_bStageChanged = 1;
    Command(40055);
    Drain();
    EXPECT_EQ(g_EditState.m_bStageOpen, 0);
    EXPECT_TRUE(g_EditState.m_strStagePath.empty());
    EXPECT_EQ(g_EditState.m_bStageChanged, 0);
    EXPECT_EQ(WindowTitle(g_lpMainDlg->m_hWnd), "クィルムーア2");
}

TEST_F(StageCommandsTest, EventPopupCommands)
{
    cEvent event;
    event.m_strName = "door";
    g_Stage.PutEvent(event, 3, 2);
    const int levels = g_EditCursor.Levels();

    OpenPopupAt(3, 2);
    Command(40024);  // copy
    EXPECT_EQ(g_EditCursor.Levels(), levels);
    EXPECT_EQ(g_EditState.m_bCopied, 1);
    EXPECT_EQ(g_EditState.m_CopyEvent.m_strName, "door");

    OpenPopupAt(5, 4);
    Command(40025);  // paste
    ASSERT_TRUE(g_Stage.GetEventAt(5, 4));
    EXPECT_EQ(g_Stage.GetEventAt(5, 4)->m_strName, "door");
    EXPECT_EQ(g_EditCursor.Levels(), levels);

    OpenPopupAt(3, 2);
    Command(40027);  // cut
    EXPECT_FALSE(g_Stage.GetEventAt(3, 2));
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);

    OpenPopupAt(5, 4);
    Command(40029);  // delete
    EXPECT_FALSE(g_Stage.GetEventAt(5, 4));
    EXPECT_EQ(g_EditCursor.Levels(), levels);

    Command(40060);  // the delete is one undo step
    EXPECT_TRUE(g_Stage.GetEventAt(5, 4));
}

TEST_F(StageCommandsTest, CopyBufferOfTheEventPalette)
{
    cEvent event;
    event.m_strName = "chest";
    event.m_vecPage.resize(2);
    CTRL_LIST_CLASS<cEvent> list;
    list.m_nListKind = 1;
    list.m_vecCopy.resize(3);
    DLG_MAIN::CopyEventToPalette(&list, event);
    ASSERT_EQ(list.m_vecCopy.Count(), 1);
    EXPECT_EQ(list.m_vecCopy[0].m_strName, "chest");
    EXPECT_EQ(list.m_vecCopy[0].m_vecPage.Count(), 2);

    CTRL_LIST_CLASS<cEvent> other;
    other.m_nListKind = 0;
    DLG_MAIN::CopyEventToPalette(&other, event);
    EXPECT_EQ(other.m_vecCopy.Count(), 0);
    DLG_MAIN::CopyEventToPalette(nullptr, event);
}

TEST_F(StageCommandsTest, DefaultStage)
{
    {
        cStage stage;
        ASSERT_TRUE(stage.Save("data\\stg\\start.stg2"));
    }
    const std::string previous = g_EditConfig.m_strDefaultStage;
    EXPECT_TRUE(CommandWithDialog(40087, "デフォルトステージの選択", ""));
    EXPECT_EQ(g_EditConfig.m_strDefaultStage, previous);

    ASSERT_TRUE(CommandWithDialog(40087, "デフォルトステージの選択", "start.stg2"));
    EXPECT_NE(g_EditConfig.m_strDefaultStage.find("data\\stg\\start.stg2"), std::string::npos);
    cEditConfig saved;
    ASSERT_TRUE(saved.Load(g_strPathEditConfig));
    EXPECT_EQ(saved.m_strDefaultStage, g_EditConfig.m_strDefaultStage);
}

TEST_F(StageCommandsTest, TestPlayOfAStageNeverSaved)
{
    ASSERT_TRUE(testsupport::WriteAll("game.bin", "x"));
    g_TestPlay.m_bAutoDetect = 0;
    g_TestPlay.m_strGamePath = "game.bin";
    BoxRecorder boxes;
    SendMessageA(Main().m_hWnd, WM_KEYDOWN, VK_F5, 0);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text,
              "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！");
    EXPECT_EQ(bTestPlay, 0);
}

}  // namespace
