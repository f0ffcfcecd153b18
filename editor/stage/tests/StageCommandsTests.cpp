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
#include "editor/framework/tests/FileDialogDriver.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/TestPlay.h"
#include "editor/stage/ViewMain.h"
#include "editor/stage/tests/ProjectFixture.h"
#include "tests/common/TempDir.h"

namespace {

using testsupport::BoxRecorder;

const char kSaveTitle[] = "保存先のファイルの選択";
const char kOpenTitle[] = "読み込むファイルの選択";

void Pump(DWORD ms)
{
    const DWORD start = GetTickCount();
    MSG msg;
    while (GetTickCount() - start < ms) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    }
}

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

class StageCommandsTest : public ::testing::Test {
protected:
    static HWND s_app;
    TempDir dir_;

    static void SetUpTestSuite()
    {
        RegisterEditorClass(GetModuleHandleA(nullptr));
        g_ViewMain.SetLayout(200, 100, 100, 100, WS_POPUP | WS_CAPTION);
        s_app = CreateWindowExA(0, g_szEditorWndClass, g_szEditorTitle, 0, 9999, 9999, 200, 100, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        g_ViewMain.CreateAppWindow(s_app);
    }

    void SetUp() override
    {
        BoxRecorder boxes;  // a box here is a failure, never a hang
        projfix::WriteProject();
        g_EditConfig = cEditConfig();
        ASSERT_EQ(LoadProject(), 1);
        LoadDefaultStage();  // a new stage: open, without a path
        ASSERT_EQ(boxes.calls.size(), 0u) << boxes.calls[0].text;
        g_EditState.Reset();
        g_EditState.m_bStageOpen = 1;
        g_EditState.m_strStagePath.clear();
        g_EditCursor.Reset();
        bTestPlay = 0;
        ASSERT_TRUE(s_app);
        g_lpMainDlg = g_ViewMain.CreateMainDlg();
        ASSERT_TRUE(g_lpMainDlg && g_lpMainDlg->m_hWnd);
        Pump(100);
    }

    void TearDown() override
    {
        g_lpMainDlg = nullptr;
        SafeDelete(g_ViewMain.m_lpMainDlg);
        Pump(50);
        g_EditState.Reset();
        g_EditState.m_bStageOpen = 0;
        g_EditState.m_strStagePath.clear();
    }

    static DLG_MAIN &Main() { return *g_lpMainDlg; }
    static void Command(int id) { SendMessageA(Main().m_hWnd, WM_COMMAND, id, 0); }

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

HWND StageCommandsTest::s_app = nullptr;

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
        EXPECT_TRUE(IsWindow(s_app));
    }
    {
        // Yes, and the save dialog is cancelled: the changes stay here.
        BoxRecorder boxes(IDYES);
        std::atomic<int> found{0};
        std::thread answer = filedialogdriver::AnswerLater(kSaveTitle, "", &found);
        SendMessageA(Main().m_hWnd, WM_CLOSE, 0, 0);
        answer.join();
        EXPECT_EQ(found.load(), 1);
        EXPECT_TRUE(IsWindow(s_app));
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
    Pump(400);  // the application window builds a new stage window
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
        Pump(300);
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
        Pump(300);
    }
    EXPECT_NE(g_Stage.m_nWidth, 25);
    EXPECT_EQ(g_EditState.m_bStageOpen, 1);
    EXPECT_TRUE(g_EditState.m_strStagePath.empty());

    g_EditState.m_strStagePath = "data\\stg\\a.stg2";
    g_EditState.m_bStageChanged = 1;
    Command(40055);
    Pump(300);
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
