// The placed-enemy palette, opened by a real main stage window of an
// application window in this process; the placed-enemy dialog it opens is
// answered from a second thread.
//  - row texts: no enemy (unplaced and placed), with and without a group,
//    the name padded to 8 bytes
//  - the palette opens with enemy mode and closes with chip mode; picking
//    a row makes it the 1 x 1 brush, the extra row clears the brush
//  - insert on a stage without placed enemies: Cancel takes the new record
//    out and leaves the stage unchanged; OK keeps it and marks the stage
//  - edit: OK writes the dialog back; Cancel writes nothing but still marks
//  - copy and paste: the pasted enemies are unplaced
//  - "ﾃﾞｰﾀ数" 999 through the number input; delete pushes an undo snapshot
//  - the right double click on the map edits the placed enemy under the cursor
#include <gtest/gtest.h>

#include <thread>

#include "data/Cursor.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Enemy.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "data/tests/TestSupport.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/EnemyPalette.h"
#include "editor/stage/EnemySetDlg.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/ViewMain.h"
#include "editor/stage/tests/DialogWait.h"
#include "editor/stage/tests/ProjectFixture.h"
#include "editor/stage/tests/StageWindowFixture.h"
#include "tests/common/TempDir.h"

namespace {

using testsupport::BoxRecorder;
namespace dw = dialogwait;
using stagewin::Drain;

cPutEnemy Placed(int enemy, int x, int y)
{
    cPutEnemy e;
    e.m_nEnemy = enemy;
    e.m_nX = x;
    e.m_nY = y;
    return e;
}

TEST(PutEnemyRowTextTest, Texts)
{
    g_vecEnemy.resize(3);
    g_vecEnemy[1].m_strName = "Goblin";
    g_vecEnemy[1].m_nLevel = 4;
    struct Case {
        cPutEnemy enemy;
        int group;  // 0: no group
        const char *text;
    };
    const Case cases[] = {
        {Placed(0, -1, -1), 0, "(--,--) 未設定"},
        {Placed(0, 3, 5), 7, "(3,5) 未設定"},
        {Placed(1, -1, -1), 0, "グ- (--,--) 1-Goblin   LV4 "},
        {Placed(1, 2, 9), 12, "グ12 (2,9) 1-Goblin   LV4 "},
    };
    for (const Case &c : cases) {
        cPutEnemy e = c.enemy;
        e.m_bEnemyGroup = c.group != 0;
        e.m_nEnemyGroup = c.group;
        std::string text;
        PutEnemyRowText(text, 0, e);
        EXPECT_EQ(text, c.text);
    }
}

class EnemyPaletteTest : public stagewin::StageWindowTest {
protected:
    DWORD thread_ = GetCurrentThreadId();

    void PrepareState() override
    {
        g_vecEnemy.resize(3);
        g_vecEnemy[1].m_strName = "Goblin";
        g_vecEnemy[1].m_nLevel = 3;
        g_vecEnemy[2].m_strName = "Orc";
        g_vecEnemy[2].m_nLevel = 12;
    }

    // Switches to enemy mode; the palette's window.
    HWND OpenPalette()
    {
        g_EditState.SetPaletteMode(kPaletteEnemy);
        Drain();
        return Main().m_lpEnemy ? Main().m_lpEnemy->m_hWnd : nullptr;
    }

    // Sends a palette command; step answers the placed-enemy dialog.
    bool CommandWithDialog(HWND palette, int id, std::function<void(HWND)> step)
    {
        bool seen = false;
        std::thread driver([&] {
            if (HWND dlg = dw::Wait(thread_, "敵")) {
                seen = true;
                step(dlg);
            }
        });
        SendMessageA(palette, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        driver.join();
        return seen;
    }
};

TEST_F(EnemyPaletteTest, OpensWithEnemyModeAndPublishesTheBrush)
{
    g_Stage.m_vecEnemy.push_back(Placed(1, 2, 3));
    g_Stage.m_vecEnemy.push_back(Placed(0, -1, -1));
    HWND palette = OpenPalette();
    ASSERT_TRUE(palette);
    EXPECT_EQ(dw::ListCount(palette, IDC_ENEMY_PLT_LIST), 3);
    EXPECT_EQ(dw::ListRow(palette, IDC_ENEMY_PLT_LIST, 0), "1 グ- (2,3) 1-Goblin   LV3 ");
    EXPECT_EQ(dw::ListRow(palette, IDC_ENEMY_PLT_LIST, 1), "2 (--,--) 未設定");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(palette, IDC_ENEMY_PLT_DRAW)));
    // Row 0 is selected at start.
    EXPECT_EQ(g_EditState.m_nPltNum, 0);

    dw::SelectRow(palette, IDC_ENEMY_PLT_LIST, 1);
    EXPECT_EQ(g_EditState.m_nPltNum, 1);
    EXPECT_EQ(g_EditState.m_aEnemyBrush[0], 1);
    EXPECT_EQ(g_EditState.m_nBrushW, 1);
    EXPECT_EQ(g_EditState.m_nBrushH, 1);
    EXPECT_EQ(g_EditState.m_nPltRow, 1);

    dw::SelectRow(palette, IDC_ENEMY_PLT_LIST, 2);  // the extra row
    EXPECT_EQ(g_EditState.m_nPltNum, -1);
    EXPECT_EQ(g_EditState.m_nBrushW, 0);
    EXPECT_EQ(g_EditState.m_nBrushH, 0);

    g_EditState.SetPaletteMode(kPaletteChip);
    Drain();
    EXPECT_EQ(Main().m_lpEnemy, nullptr);
    EXPECT_FALSE(IsWindow(palette));
    EXPECT_EQ(g_EditConfig.m_aWndPos[kWndEnemy].m_bStored, 1);
}

TEST_F(EnemyPaletteTest, InsertOnAnEmptyStage)
{
    HWND palette = OpenPalette();
    ASSERT_TRUE(palette);
    ASSERT_EQ(dw::ListCount(palette, IDC_ENEMY_PLT_LIST), 1);
    // Edit and delete need a placed enemy: nothing opens, nothing changes.
    SendMessageA(palette, WM_COMMAND, MAKEWPARAM(IDC_ENEMY_PLT_EDIT, BN_CLICKED), 0);
    SendMessageA(palette, WM_COMMAND, MAKEWPARAM(IDC_ENEMY_PLT_DELETE, BN_CLICKED), 0);
    EXPECT_EQ(g_EditState.m_bStageChanged, 0);
    EXPECT_TRUE(g_EditState.m_listUndoEnemy.empty());

    int rowsDuring = 0;
    EXPECT_TRUE(CommandWithDialog(palette, IDC_ENEMY_PLT_INSERT, [&](HWND dlg) {
        rowsDuring = dw::ListCount(palette, IDC_ENEMY_PLT_LIST);
        dw::ClickNow(dlg, IDC_ENEMY_SET_CANCEL);
    }));
    EXPECT_EQ(rowsDuring, 2);
    EXPECT_TRUE(g_Stage.m_vecEnemy.empty());
    EXPECT_EQ(dw::ListCount(palette, IDC_ENEMY_PLT_LIST), 1);
    EXPECT_EQ(g_EditState.m_bStageChanged, 0);

    EXPECT_TRUE(CommandWithDialog(palette, IDC_ENEMY_PLT_INSERT, [&](HWND dlg) {
        dw::SelectCombo(dlg, IDC_ENEMY_SET_ENEMY, 2);
        dw::ClickNow(dlg, IDC_ENEMY_SET_OK);
    }));
    ASSERT_EQ(g_Stage.m_vecEnemy.Count(), 1);
    EXPECT_EQ(g_Stage.m_vecEnemy[0].m_nEnemy, 2);
    EXPECT_EQ(g_Stage.m_vecEnemy[0].m_nX, -1);
    EXPECT_EQ(dw::ListRow(palette, IDC_ENEMY_PLT_LIST, 0), "1 グ- (--,--) 2-Orc      LV12 ");
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);
    EXPECT_EQ(g_EditState.m_listUndoEnemy.size(), 1u);  // the dialog's OK
}

TEST_F(EnemyPaletteTest, EditWritesOnOkAndCancelStillMarks)
{
    g_Stage.m_vecEnemy.push_back(Placed(1, 2, 3));
    HWND palette = OpenPalette();
    ASSERT_TRUE(palette);
    EXPECT_TRUE(CommandWithDialog(palette, IDC_ENEMY_PLT_EDIT, [&](HWND dlg) {
        dw::SelectCombo(dlg, IDC_ENEMY_SET_ENEMY, 2);
        dw::ClickNow(dlg, IDC_ENEMY_SET_CANCEL);
    }));
    EXPECT_EQ(g_Stage.m_vecEnemy[0].m_nEnemy, 1);
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);

    g_EditState.m_bStageChanged = 0;
    EXPECT_TRUE(CommandWithDialog(palette, IDC_ENEMY_PLT_EDIT, [&](HWND dlg) {
        dw::SetCheck(dlg, IDC_ENEMY_SET_GROUP_CHECK, true);
        SetDlgItemTextA(dlg, IDC_ENEMY_SET_GROUP, "5");
        dw::ClickNow(dlg, IDC_ENEMY_SET_OK);
    }));
    EXPECT_EQ(g_Stage.m_vecEnemy[0].m_bEnemyGroup, 1);
    EXPECT_EQ(g_Stage.m_vecEnemy[0].m_nEnemyGroup, 5);
    EXPECT_EQ(dw::ListRow(palette, IDC_ENEMY_PLT_LIST, 0), "1 グ5 (2,3) 1-Goblin   LV3 ");
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);
}

TEST_F(EnemyPaletteTest, PastedEnemiesAreUnplacedAndDeleteCanBeUndone)
{
    g_Stage.m_vecEnemy.push_back(Placed(1, 2, 3));
    g_Stage.m_vecEnemy.push_back(Placed(2, 4, 4));
    HWND palette = OpenPalette();
    ASSERT_TRUE(palette);
    HWND list = GetDlgItem(palette, IDC_ENEMY_PLT_LIST);
    SendMessageA(list, LB_SELITEMRANGE, TRUE, MAKELPARAM(0, 1));
    SendMessageA(palette, WM_COMMAND, MAKEWPARAM(IDC_ENEMY_PLT_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    SendMessageA(palette, WM_COMMAND, ID_LIST_MENU_COPY, 0);
    EXPECT_EQ(g_EditState.m_bStageChanged, 0);
    dw::SelectRow(palette, IDC_ENEMY_PLT_LIST, 2);
    SendMessageA(palette, WM_COMMAND, ID_LIST_MENU_PASTE, 0);
    ASSERT_EQ(g_Stage.m_vecEnemy.Count(), 4);
    EXPECT_EQ(g_Stage.m_vecEnemy[0].m_nX, 2);
    EXPECT_EQ(g_Stage.m_vecEnemy[2].m_nX, -1);
    EXPECT_EQ(g_Stage.m_vecEnemy[3].m_nY, -1);
    EXPECT_EQ(dw::ListRow(palette, IDC_ENEMY_PLT_LIST, 3), "4 グ- (--,--) 2-Orc      LV12 ");
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);
    EXPECT_EQ(g_EditState.m_listUndoEnemy.size(), 1u);

    dw::SelectRow(palette, IDC_ENEMY_PLT_LIST, 0);
    SendMessageA(palette, WM_COMMAND, MAKEWPARAM(IDC_ENEMY_PLT_DELETE, BN_CLICKED), 0);
    ASSERT_EQ(g_Stage.m_vecEnemy.Count(), 3);
    EXPECT_EQ(g_Stage.m_vecEnemy[0].m_nEnemy, 2);
    ASSERT_EQ(g_EditState.m_listUndoEnemy.size(), 2u);
    EXPECT_EQ(g_EditState.m_listUndoEnemy.back().Count(), 4);
}

TEST_F(EnemyPaletteTest, CountThroughTheNumberInput)
{
    HWND palette = OpenPalette();
    ASSERT_TRUE(palette);
    std::thread driver([&] {
        if (HWND input = dw::Wait(thread_, "データ数")) {
            SetDlgItemTextA(input, IDC_INPUT_EDIT, "999");
            dw::ClickNow(input, IDC_INPUT_OK);
        }
    });
    SendMessageA(palette, WM_COMMAND, MAKEWPARAM(IDC_ENEMY_PLT_COUNT, BN_CLICKED), 0);
    driver.join();
    EXPECT_EQ(g_Stage.m_vecEnemy.Count(), 999);
    EXPECT_EQ(g_Stage.m_vecEnemy[998].m_nX, -1);
    EXPECT_EQ(dw::ListCount(palette, IDC_ENEMY_PLT_LIST), 1000);
    EXPECT_EQ(g_EditState.m_bStageChanged, 1);
}

TEST_F(EnemyPaletteTest, RightDoubleClickEditsTheEnemyUnderTheCursor)
{
    g_Stage.m_vecEnemy.push_back(Placed(1, 0, 0));
    g_Stage.m_vecEnemy.push_back(Placed(2, 3, 2));
    HWND palette = OpenPalette();
    ASSERT_TRUE(palette);
    // The right press and release pick the enemy on the cell.
    g_EditCursor.m_lpCurrent->nColumn = 3;
    g_EditCursor.m_lpCurrent->nRow = 2;
    Main().PickBrush(WM_RBUTTONDOWN);
    Main().PickBrush(WM_RBUTTONUP);
    EXPECT_EQ(g_EditState.m_aEnemyBrush[0], 1);
    EXPECT_EQ(SendDlgItemMessageA(palette, IDC_ENEMY_PLT_LIST, LB_GETCARETINDEX, 0, 0), 1);

    int enemyShown = -1;
    bool seen = false;
    std::thread driver([&] {
        if (HWND dlg = dw::Wait(thread_, "敵")) {
            seen = true;
            enemyShown = dw::ComboSel(dlg, IDC_ENEMY_SET_ENEMY);
            dw::ClickNow(dlg, IDC_ENEMY_SET_CANCEL);
        }
    });
    Main().EditEnemyAtCursor();
    driver.join();
    EXPECT_TRUE(seen);
    EXPECT_EQ(enemyShown, 2);
}

}  // namespace
