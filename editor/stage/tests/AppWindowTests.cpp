// The application window around the main stage window.
//  - WM_USER 1 rebuilds the main stage window: a new window, the open stage
//    and its path kept, the palette of the palette mode opened again;
//    WM_USER 0 only closes it
//  - minimising the main stage window hides it with its palette and
//    minimises the application window; the restore command shows them again;
//    deactivating the editor while minimised keeps them hidden
#include <gtest/gtest.h>

#include "data/EditState.h"
#include "editor/stage/ChipPalette.h"
#include "editor/stage/tests/StageWindowFixture.h"

namespace {

using stagewin::Drain;

class AppWindowTest : public stagewin::StageWindowTest {};

TEST_F(AppWindowTest, RebuildKeepsTheStageAndReopensThePalette)
{
    g_EditState.m_strStagePath = "data\\stg\\a.stg2";
    HWND before = Main().m_hWnd;
    SendMessageA(stagewin::AppWindow(), WM_USER, 1, 0);
    Drain();
    ASSERT_TRUE(g_lpMainDlg && g_lpMainDlg->m_hWnd);
    EXPECT_FALSE(IsWindow(before));
    EXPECT_NE(g_lpMainDlg->m_hWnd, before);
    EXPECT_EQ(g_EditState.m_bStageOpen, 1);
    EXPECT_EQ(g_EditState.m_strStagePath, "data\\stg\\a.stg2");
    ASSERT_TRUE(Main().m_lpChip);
    EXPECT_TRUE(IsWindowVisible(Main().m_lpChip->m_hWnd));

    HWND rebuilt = Main().m_hWnd;
    SendMessageA(stagewin::AppWindow(), WM_USER, 0, 0);
    Drain();
    EXPECT_FALSE(IsWindow(rebuilt));
    EXPECT_EQ(g_lpMainDlg, nullptr);
}

TEST_F(AppWindowTest, MinimiseAndRestore)
{
    HWND app = stagewin::AppWindow();
    Main().OpenChipPalette();
    Drain();
    ASSERT_TRUE(Main().m_lpChip);
    HWND main = Main().m_hWnd, chips = Main().m_lpChip->m_hWnd;
    const HWND savedMain = g_hMainWnd;
    g_hMainWnd = app;

    Main().Minimise();
    EXPECT_FALSE(IsWindowVisible(main));
    EXPECT_FALSE(IsWindowVisible(chips));
    EXPECT_TRUE(IsIconic(app));
    EXPECT_EQ(Main().m_bMinimised, 1);

    // Another program becomes active: everything stays hidden.
    SendMessageA(app, WM_ACTIVATEAPP, 0, 1);
    EXPECT_FALSE(IsWindowVisible(main));
    EXPECT_EQ(Main().m_bMinimised, 1);

    SendMessageA(app, WM_SYSCOMMAND, SC_RESTORE, 0);
    Drain();
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_TRUE(IsWindowVisible(chips));
    EXPECT_FALSE(IsIconic(app));
    EXPECT_EQ(Main().m_bMinimised, 0);
    g_hMainWnd = savedMain;
}

}  // namespace
