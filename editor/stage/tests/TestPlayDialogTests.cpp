// The test-play settings dialog run modal and answered from a second thread.
//  - the path edit is disabled while "自動で取得" is checked and enabled
//    once it is cleared
//  - OK stores the controls into the settings and writes Testplay.dat
//  - cancel writes nothing and leaves the settings as they were
#include <gtest/gtest.h>

#include <atomic>

#include "data/EditConfig.h"
#include "data/Project.h"
#include "data/tests/TestSupport.h"
#include "editor/resources/resource.h"
#include "editor/stage/TestPlayDialog.h"
#include "editor/stage/tests/DialogDriver.h"

namespace {

TEST(TestPlayDialog, OkWritesAndCancelDoesNot)
{
    TempDir dir;
    CreateDirectoryA("e_data", nullptr);
    g_TestPlay = cTestPlay();
    const DWORD self = GetCurrentThreadId();

    std::atomic<int> enabledBefore{-1}, enabledAfter{-1};
    std::thread t = dialogdriver::Drive(self, [&](HWND dlg) {
        HWND edit = GetDlgItem(dlg, IDC_TESTPLAY_PATH);
        enabledBefore = IsWindowEnabled(edit) ? 1 : 0;
        SendMessageA(GetDlgItem(dlg, IDC_TESTPLAY_AUTO), BM_CLICK, 0, 0);
        enabledAfter = IsWindowEnabled(edit) ? 1 : 0;
        SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("game\\play.exe"));
        SendMessageA(GetDlgItem(dlg, IDC_TESTPLAY_TRAINING), CB_SETCURSEL, 1, 0);
        SendMessageA(GetDlgItem(dlg, IDC_TESTPLAY_NOSENSE), BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(dlg, IDC_TESTPLAY_OK), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(ShowTestPlayDialog(nullptr, nullptr), IDOK);
    t.join();
    EXPECT_EQ(enabledBefore.load(), 0);
    EXPECT_EQ(enabledAfter.load(), 1);
    EXPECT_EQ(g_TestPlay.m_bAutoDetect, 0);
    EXPECT_EQ(g_TestPlay.m_strGamePath, "game\\play.exe");
    EXPECT_EQ(g_TestPlay.m_nTraining, 1);
    EXPECT_EQ(g_TestPlay.m_bNoRandomSense, 1);
    ASSERT_TRUE(testsupport::Exists("e_data\\Testplay.dat"));
    cTestPlay read;
    ASSERT_EQ(read.Load("e_data\\Testplay.dat"), 1);
    EXPECT_EQ(read.m_strGamePath, "game\\play.exe");
    EXPECT_EQ(read.m_nTraining, 1);

    DeleteFileA("e_data\\Testplay.dat");
    t = dialogdriver::Drive(self, [](HWND dlg) {
        SendMessageA(GetDlgItem(dlg, IDC_TESTPLAY_NOGROWTH), BM_CLICK, 0, 0);
        SendMessageA(GetDlgItem(dlg, IDC_TESTPLAY_CANCEL), BM_CLICK, 0, 0);
    });
    EXPECT_EQ(ShowTestPlayDialog(nullptr, nullptr), 0);
    t.join();
    EXPECT_FALSE(testsupport::Exists("e_data\\Testplay.dat"));
    EXPECT_EQ(g_TestPlay.m_bNoRandomGrowth, 0);
}

}  // namespace
