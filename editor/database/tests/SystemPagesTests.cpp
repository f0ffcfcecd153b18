// System pages 1 to 3 in the real database window. Cases:
//  - typed values stay in their controls across tab changes; Cancel leaves
//    cSystem and System.dat as they were; Apply stores the opened pages only
//  - page 3's action-count preview: the defaults, the waiting flag off, a
//    battle time of 1, a defender's initial value of 0 (shown as the
//    minimum), no agility on either side (finite); simple mode swaps the
//    enabled controls and shows the base counts
//  - page 2 keeps the movement-AI switch it has no control for; the
//    distribution units stored as 0 come back as 1
//  - a damaged turn mode is kept by the commit
//  - the enable rules of pages 1 and 3 as one table
//  - the party-variable combos list renamed variables after an apply
//    and the next activation
//  - page 4: the element list of the default system, the count, a refused
//    new element, the element dialog's one character, OK and Cancel, the
//    commit of the working copy; music "なし" and an empty sound edit play
//    nothing, a ".ogg" sound shows "読み込み失敗！"; another font redraws
//    the preview (screenshot)
#include "editor/database/tests/DatabaseFixture.h"

#include <cmath>

#include "data/System.h"
#include "data/tests/TestSupport.h"
#include "editor/database/PartyValPage.h"
#include "editor/database/SystemPage1.h"
#include "editor/database/SystemPage2.h"
#include "editor/database/SystemPage3.h"
#include "editor/database/SystemPage4.h"
#include "editor/database/ElemDialog.h"
#include "tests/common/ScreenShot.h"

namespace {

using namespace dbtest;

class SystemPagesTest : public DatabaseFixture {
protected:
    void TearDown() override
    {
        DatabaseFixture::TearDown();
        g_System.SetDefault();
    }

    static HWND PageOf(DLG_DBPAGE *page) { return page ? page->m_hWnd : nullptr; }

    static void SetText(HWND page, int id, const char *text)
    {
        SetDlgItemTextA(page, id, text);
        Drain();
    }
    static void Click(HWND page, int id)
    {
        SendDlgItemMessageA(page, id, BM_CLICK, 0, 0);
        Drain();
    }
    static void SelectCombo(HWND page, int id, int row)
    {
        SendDlgItemMessageA(page, id, CB_SETCURSEL, row, 0);
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
        Drain();
    }
    static bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }
};

TEST_F(SystemPagesTest, TypedValuesWaitForApplyAndCancelKeepsTheFile)
{
    g_System.Save(g_strPathSystem);
    const std::string before = testsupport::ReadAll(g_strPathSystem);
    Open();
    ShowTab(kDbTabSystem1);
    HWND page1 = PageOf(g_lpDbSystem);
    ASSERT_NE(nullptr, page1);
    EXPECT_FALSE(SaveScreenPng("database_system1_page").empty());
    SetText(page1, IDC_DBSYS1_GAME_NAME, "剣の物語");
    SetText(page1, IDC_DBSYS1_GROW_MAX, "50");
    ShowTab(kDbTabSystem3);
    HWND page3 = PageOf(g_lpDbSystem3);
    ASSERT_NE(nullptr, page3);
    EXPECT_FALSE(SaveScreenPng("database_system3_page").empty());
    SelectCombo(page3, IDC_DBSYS3_TURN_MODE, 1);
    EXPECT_EQ("", g_System.m_strGameName);  // nothing before the commit
    ShowTab(kDbTabSystem1);
    EXPECT_EQ("剣の物語", ItemText(page1, IDC_DBSYS1_GAME_NAME));
    EXPECT_EQ("50", ItemText(page1, IDC_DBSYS1_GROW_MAX));
    Press(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, g_lpPropDatabase);
    EXPECT_EQ("", g_System.m_strGameName);
    EXPECT_EQ(0, g_System.m_nTurnMode);
    EXPECT_EQ(before, testsupport::ReadAll(g_strPathSystem));

    // Apply: the two opened pages are stored; page 2 was never opened and
    // its fields stay even when cSystem holds values its controls refuse.
    g_System.m_nRandGrowUnit = 0;
    g_System.m_nEnemyStatPercent[0] = 5000;
    g_System.m_bAITargetSwitch = 1;
    Open();
    ShowTab(kDbTabSystem1);
    page1 = PageOf(g_lpDbSystem);
    ASSERT_NE(nullptr, page1);
    SetText(page1, IDC_DBSYS1_GAME_NAME, "剣の物語");
    ShowTab(kDbTabSystem3);
    SelectCombo(PageOf(g_lpDbSystem3), IDC_DBSYS3_TURN_MODE, 1);
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ("剣の物語", g_System.m_strGameName);
    EXPECT_EQ(1, g_System.m_nTurnMode);
    EXPECT_EQ(1, g_System.m_nRandGrowUnit);  // shown as its minimum, stored so
    EXPECT_EQ(5000, g_System.m_nEnemyStatPercent[0]);
    EXPECT_EQ(1, g_System.m_bAITargetSwitch);
    cSystem loaded;
    ASSERT_TRUE(loaded.Load(g_strPathSystem));
    EXPECT_EQ("剣の物語", loaded.m_strGameName);
    EXPECT_EQ(1, loaded.m_nTurnMode);

    // Page 2 opened and applied: its movement-AI switch is no control's.
    ShowTab(kDbTabSystem2);
    ASSERT_NE(nullptr, PageOf(g_lpDbSystem2));
    EXPECT_FALSE(SaveScreenPng("database_system2_page").empty());
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(1, g_System.m_bAITargetSwitch);
    EXPECT_EQ(999, g_System.m_nEnemyStatPercent[0]);
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(SystemPagesTest, ActionCountPreviewFollowsTheControls)
{
    Open();
    ShowTab(kDbTabSystem3);
    HWND page = PageOf(g_lpDbSystem3);
    ASSERT_NE(nullptr, page);
    const struct {
        const char *time;
        const char *initDef;
        const char *agiAtk;
        const char *agiDef;
        bool waits;
        const char *atk;
        const char *def;
    } cases[] = {
        {"27", "500", "100", "100", true, "3.3", "2.7"},
        {"27", "500", "100", "100", false, "3.3", "3.2"},
        {"1", "500", "100", "100", true, "0.7", "0.1"},
        {"1", "0", "100", "100", true, "0.7", "0.0"},
        {"27", "500", "0", "0", true, nullptr, nullptr},
        {"27", "500", "100", "0", true, nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.time) + " " + c.initDef + " " + c.agiAtk + " " + c.agiDef);
        const bool checked = IsDlgButtonChecked(page, IDC_DBSYS3_DEF_WAITS) == BST_CHECKED;
        if (checked != c.waits) Click(page, IDC_DBSYS3_DEF_WAITS);
        SetText(page, IDC_DBSYS3_BATTLE_TIME, c.time);
        SetText(page, IDC_DBSYS3_INIT_DEF, c.initDef);
        SetText(page, IDC_DBSYS3_AGI_ATK, c.agiAtk);
        SetText(page, IDC_DBSYS3_AGI_DEF, c.agiDef);
        const std::string atk = ItemText(page, IDC_DBSYS3_REF_ATK);
        const std::string def = ItemText(page, IDC_DBSYS3_REF_DEF);
        if (c.atk) {
            EXPECT_EQ(c.atk, atk);
            EXPECT_EQ(c.def, def);
        } else {
            // No share on a side: some finite number within the edit's limits.
            for (const std::string &shown : {atk, def}) {
                const double value = atof(shown.c_str());
                EXPECT_TRUE(std::isfinite(value)) << shown;
                EXPECT_GE(value, 0.0) << shown;
                EXPECT_LE(value, 999.9) << shown;
            }
        }
    }
    // Simple mode: the other group and the base counts.
    SelectCombo(page, IDC_DBSYS3_TURN_MODE, 1);
    EXPECT_EQ("1.0", ItemText(page, IDC_DBSYS3_REF_ATK));
    EXPECT_EQ("1.0", ItemText(page, IDC_DBSYS3_REF_DEF));
    SetText(page, IDC_DBSYS3_BASE_ATK, "3");
    EXPECT_EQ("3.0", ItemText(page, IDC_DBSYS3_REF_ATK));
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(SystemPagesTest, EnableRulesOfPagesOneAndThree)
{
    Open();
    ShowTab(kDbTabSystem1);
    ShowTab(kDbTabSystem3);
    HWND page1 = PageOf(g_lpDbSystem);
    HWND page3 = PageOf(g_lpDbSystem3);
    ASSERT_TRUE(page1 && page3);
    // (page, driver: a check or the turn-mode combo, its state, control, enabled)
    const struct {
        HWND page;
        int driver;
        int state;
        int control;
        bool enabled;
    } rules[] = {
        {page1, IDC_DBSYS1_USE_SCOUT, 1, IDC_DBSYS1_SCOUT_VAR, true},
        {page1, IDC_DBSYS1_USE_SCOUT, 0, IDC_DBSYS1_SCOUT_VAR, false},
        {page1, IDC_DBSYS1_RAND_CHANGE, 0, IDC_DBSYS1_CHANGE_VALUE, false},
        {page1, IDC_DBSYS1_RAND_CHANGE, 0, IDC_DBSYS1_CHANGE_COUNT, false},
        {page1, IDC_DBSYS1_RAND_CHANGE, 1, IDC_DBSYS1_CHANGE_VALUE, true},
        {page1, IDC_DBSYS1_RAND_CHANGE, 1, IDC_DBSYS1_CHANGE_COUNT, true},
        {page3, IDC_DBSYS3_TURN_MODE, 0, IDC_DBSYS3_BATTLE_TIME, true},
        {page3, IDC_DBSYS3_TURN_MODE, 0, IDC_DBSYS3_DEF_WAITS, true},
        {page3, IDC_DBSYS3_TURN_MODE, 0, IDC_DBSYS3_AGI_BASE, true},
        {page3, IDC_DBSYS3_TURN_MODE, 0, IDC_DBSYS3_ORDER, false},
        {page3, IDC_DBSYS3_TURN_MODE, 0, IDC_DBSYS3_MAX_DEF, false},
        {page3, IDC_DBSYS3_TURN_MODE, 1, IDC_DBSYS3_BATTLE_TIME, false},
        {page3, IDC_DBSYS3_TURN_MODE, 1, IDC_DBSYS3_INIT_DEF, false},
        {page3, IDC_DBSYS3_TURN_MODE, 1, IDC_DBSYS3_DEF_WAITS, false},
        {page3, IDC_DBSYS3_TURN_MODE, 1, IDC_DBSYS3_ORDER, true},
        {page3, IDC_DBSYS3_TURN_MODE, 1, IDC_DBSYS3_STEP_ATK, true},
        {page3, IDC_DBSYS3_TURN_MODE, 1, IDC_DBSYS3_MAX_DEF, true},
    };
    for (const auto &r : rules) {
        SCOPED_TRACE(std::to_string(r.driver) + " " + std::to_string(r.state) + " " + std::to_string(r.control));
        if (r.driver == IDC_DBSYS3_TURN_MODE) {
            SelectCombo(r.page, r.driver, r.state);
        } else if ((IsDlgButtonChecked(r.page, r.driver) == BST_CHECKED) != (r.state == 1)) {
            Click(r.page, r.driver);
        }
        EXPECT_EQ(r.enabled, Enabled(r.page, r.control));
    }
}

TEST_F(SystemPagesTest, DamagedModeIsKeptAndPartyVariablesFollowAnApply)
{
    g_System.m_nTurnMode = 7;  // past the rows: only a damaged file holds it
    g_System.m_nMoneyVar = 1;
    Open();
    ShowTab(kDbTabSystem3);
    HWND page3 = PageOf(g_lpDbSystem3);
    ASSERT_NE(nullptr, page3);
    EXPECT_EQ(CB_ERR, SendDlgItemMessageA(page3, IDC_DBSYS3_TURN_MODE, CB_GETCURSEL, 0, 0));
    ShowTab(kDbTabSystem2);
    HWND page2 = PageOf(g_lpDbSystem2);
    ASSERT_NE(nullptr, page2);
    const std::string before = ItemText(page2, IDC_DBSYS2_MONEY_VAR);
    EXPECT_EQ(0u, before.find("001 "));

    // The party variable renamed on its page reaches the combo after the
    // apply, at the next activation.
    ShowTab(kDbTabPartyVal);
    ASSERT_NE(nullptr, g_lpDbPtVal);
    SetDlgItemTextA(g_lpDbPtVal->m_hWnd, IDC_DB_PTVAL_NAME, "財布");
    Drain();
    ShowTab(kDbTabSystem2);
    EXPECT_EQ(before, ItemText(page2, IDC_DBSYS2_MONEY_VAR));
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(7, g_System.m_nTurnMode);
    EXPECT_EQ(1, g_System.m_nMoneyVar);
    ShowTab(kDbTabSystem1);
    ShowTab(kDbTabSystem2);
    EXPECT_EQ("001 財布", ItemText(page2, IDC_DBSYS2_MONEY_VAR));
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(SystemPagesTest, PageFourEditsTheElementsThroughItsDialog)
{
    Open();
    ShowTab(kDbTabSystem4);
    DLG_DBSYSTEM_4 *page = g_lpDbSystem4;
    ASSERT_NE(nullptr, page);
    HWND hWnd = page->m_hWnd;
    HWND list = GetDlgItem(hWnd, IDC_DBSYS4_ELEM_LIST);
    ASSERT_EQ(2, ListCount(list));
    EXPECT_EQ("1 ", ListRow(list, 0));
    EXPECT_EQ(std::string(64, '-'), ListRow(list, 1));

    // The dialog keeps one character; OK writes it into the working copy.
    auto edit = [&](const char *typed, bool ok) {
        bool seen = false;
        std::thread worker = OnDialog(
            "属性の種類", IDC_ELEM_NAME,
            [typed, ok](HWND dlg) {
                HWND name = GetDlgItem(dlg, IDC_ELEM_NAME);
                SendMessageA(name, EM_SETSEL, 0, -1);
                for (const char *p = typed; *p; ++p) SendMessageA(name, WM_CHAR, static_cast<unsigned char>(*p), 1);
                SendClick(dlg, ok ? IDC_DBDLG_OK : IDC_DBDLG_CANCEL);
            },
            &seen);
        SelectListRow(hWnd, IDC_DBSYS4_ELEM_LIST, 0);
        ClickItem(hWnd, IDC_DBSYS4_ELEM_EDIT);
        worker.join();
        Drain();
        return seen;
    };
    EXPECT_TRUE(edit("ab", true));
    EXPECT_EQ("a", page->m_vecWork[1].m_strName);
    EXPECT_EQ("1 a", ListRow(list, 0));
    EXPECT_TRUE(edit("z", false));
    EXPECT_EQ("a", page->m_vecWork[1].m_strName);
    EXPECT_EQ("", g_System.m_vecElem[1].m_strName);

    // The count: n visible elements and element 0; no 100th element.
    std::thread input = AnswerInput("データ数", "99");
    ClickItem(hWnd, IDC_DBSYS4_ELEM_COUNT);
    input.join();
    Drain();
    ASSERT_EQ(100, page->m_vecWork.Count());
    ClickItem(hWnd, IDC_DBSYS4_ELEM_NEW);
    EXPECT_EQ(100, page->m_vecWork.Count());
    input = AnswerInput("データ数", "3");
    ClickItem(hWnd, IDC_DBSYS4_ELEM_COUNT);
    input.join();
    Drain();
    EXPECT_EQ(4, page->m_vecWork.Count());
    Press(PSBTN_APPLYNOW);
    ASSERT_EQ(4, g_System.m_vecElem.Count());
    EXPECT_EQ("a", g_System.m_vecElem[1].m_strName);
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(SystemPagesTest, PageFourPreviewsPlayNothingWithoutAChoice)
{
    Open();
    ShowTab(kDbTabSystem4);
    DLG_DBSYSTEM_4 *page = g_lpDbSystem4;
    ASSERT_NE(nullptr, page);
    HWND hWnd = page->m_hWnd;
    // Music: "なし", then a record past the table.
    SendDlgItemMessageA(hWnd, g_aSystemMusicRows[0].nCombo, CB_SETCURSEL, 0, 0);
    ClickItem(hWnd, g_aSystemMusicRows[0].nPlay);
    page->PlayBgm(0);
    EXPECT_EQ(0u, boxes_.calls.size());
    // Sound effects: an empty edit plays nothing, an Ogg file fails.
    SetDlgItemTextA(hWnd, g_aSystemSoundRows[3].nEdit, "");
    ClickItem(hWnd, g_aSystemSoundRows[3].nPlay);
    EXPECT_EQ(0u, boxes_.calls.size());
    SetDlgItemTextA(hWnd, g_aSystemSoundRows[3].nEdit, "wave\\loop.ogg");
    ClickItem(hWnd, g_aSystemSoundRows[3].nPlay);
    ASSERT_EQ(1u, boxes_.calls.size());
    EXPECT_EQ("読み込み失敗！", boxes_.calls[0].text);
    EXPECT_EQ("", g_System.m_vecSeFile[3]);  // not before the commit

    // Another face redraws the preview: white text on black.
    const int rows = static_cast<int>(SendDlgItemMessageA(hWnd, IDC_DBSYS4_FONT, CB_GETCOUNT, 0, 0));
    ASSERT_GT(rows, 2);
    SendDlgItemMessageA(hWnd, IDC_DBSYS4_FONT, CB_SETCURSEL, 2, 0);
    SendMessageA(hWnd, WM_COMMAND, MAKEWPARAM(IDC_DBSYS4_FONT, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(hWnd, IDC_DBSYS4_FONT)));
    Drain();
    EXPECT_EQ(2, page->m_nPreviewFont);
    ASSERT_FALSE(page->m_vecPicture.empty());
    HDC back = page->m_vecPicture[0].m_dibBack.m_hDC;
    int lit = 0;
    for (int x = 0; x < 380; x += 2) {
        for (int y = 0; y < 19; ++y) lit += GetPixel(back, x, y) == RGB(255, 255, 255) ? 1 : 0;
    }
    EXPECT_GT(lit, 10);
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Drain();
    EXPECT_FALSE(SaveScreenPng("database_system4_page").empty());
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(2, g_System.m_nFont);
    EXPECT_EQ("wave\\loop.ogg", g_System.m_vecSeFile[3]);
}

}  // namespace
