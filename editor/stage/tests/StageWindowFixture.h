#pragma once
// The real editor windows for windowed tests: the application window, made
// once per test program, and a fresh main stage window per test over the
// small project of ProjectFixture.h in a fresh folder. A suite adds its own
// files before the load (WriteProjectFiles) and its own data after it
// (PrepareState); a suite that works without an open stage says so with
// OpensNewStage.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "data/Cursor.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "data/tests/TestSupport.h"
#include "framework/Dialog.h"
#include "framework/WindowList.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/ViewMain.h"
#include "editor/stage/tests/ProjectFixture.h"
#include "tests/common/MessageDrain.h"
#include "tests/common/TempDir.h"

namespace stagewin {

// Handles this thread's messages to idle (tests/common/MessageDrain.h).
inline void Drain() { testsupport::DrainMessages(); }

// The editor loop's look at every message before it is dispatched (dialog
// keys, a sheet its buttons ended), for drains that stand for that loop.
inline bool EditorPreTranslate(MSG *msg) { return g_WindowList.PreTranslate(msg) != 0; }

// The application window of the test program: off screen, made on first use.
inline HWND AppWindow()
{
    static HWND s_app = nullptr;
    if (!s_app) {
        InitCommonControls();
        RegisterEditorClass(GetModuleHandleA(nullptr));
        g_ViewMain.SetLayout(200, 100, 100, 100, WS_POPUP | WS_CAPTION);
        s_app = CreateWindowExA(0, g_szEditorWndClass, g_szEditorTitle, 0, 9999, 9999, 200, 100, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        g_ViewMain.CreateAppWindow(s_app);
    }
    return s_app;
}

class StageWindowTest : public ::testing::Test {
protected:
    TempDir dir_;
    DWORD self_ = GetCurrentThreadId();

    static void SetUpTestSuite() { AppWindow(); }

    // The project files; a suite may write more around them.
    virtual void WriteProjectFiles() { projfix::WriteProject(); }
    // Suite data set after the load, before the main window opens.
    virtual void PrepareState() {}
    // 1: a new stage is open (the default stage, no path); 0: no stage.
    virtual int OpensNewStage() const { return 1; }

    void SetUp() override
    {
        testsupport::BoxRecorder boxes;  // a box here is a failure, never a hang
        WriteProjectFiles();
        g_EditConfig = cEditConfig();
        ASSERT_EQ(LoadProject(), 1);
        if (OpensNewStage()) DLG_MAIN::LoadDefaultStage();
        ASSERT_EQ(boxes.calls.size(), 0u) << boxes.calls[0].text;
        g_EditState.Reset();
        g_EditState.ClearHistory();
        g_EditState.m_bStageOpen = OpensNewStage();
        g_EditState.m_strStagePath.clear();
        g_EditState.m_nPltRow = 0;
        g_EditCursor.Reset();
        bTestPlay = 0;
        PrepareState();
        ASSERT_TRUE(AppWindow());
        g_lpMainDlg = g_ViewMain.CreateMainDlg();
        ASSERT_TRUE(g_lpMainDlg && g_lpMainDlg->m_hWnd);
        Drain();
    }

    void TearDown() override
    {
        SafeDelete(g_ViewMain.m_lpMainDlg);
        g_lpMainDlg = nullptr;
        Drain();
        g_EditState.Reset();
        g_EditState.m_nPaletteMode = kPaletteChip;
        g_EditState.m_bStageOpen = 0;
        g_EditState.m_strStagePath.clear();
    }

    static DLG_MAIN &Main() { return *g_lpMainDlg; }
    static void Command(int id) { SendMessageA(Main().m_hWnd, WM_COMMAND, id, 0); }
};

}  // namespace stagewin
