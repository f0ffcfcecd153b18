// The database window opened by the main stage window's command on a small
// project, with the real application and main stage windows of this
// process; input dialogs are answered from a second thread, message boxes
// through the box seam. Cases:
//  - opening: the other windows are hidden and disabled, the sheet shows
//    the pages that exist under its title, the party-variable page lists the
//    visible variables (variable 0 hidden) and an extra row
//  - an edit lands in the working copy at once (row text follows, Apply is
//    enabled), Apply writes the tables and files, a later edit dropped by Cancel; closing
//    hands back to the main stage window and the loop deletes the window
//  - Cancel without Apply writes nothing; OK applies and closes
//  - Apply writes every table file, also of pages that do not exist; a file
//    that cannot be written is reported and the others are still written
//  - the extra row: its edits are stored nowhere; "ｸﾘｱ" gives the defaults
//  - "ﾃﾞｰﾀ数" grows and shrinks the working copy; Cancel leaves the table
//  - "_" renames the common variable in place, kept after Cancel
//  - two pages (a test page in front): switching tabs, the first page
//    applies for all, a page never shown is not committed, the idle step
//    draws the current page, an applied page reloads at its next activation
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <thread>

#include "data/Class.h"
#include "data/Database.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/GValInfo.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/VectorSerial.h"
#include "data/tests/TestSupport.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/PartyValPage.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/ViewMain.h"
#include "editor/stage/tests/ProjectFixture.h"
#include "editor/stage/tests/StageWindowFixture.h"
#include "tests/common/TempDir.h"

namespace {

using testsupport::BoxRecorder;

constexpr int kCmdDatabase = 40118;
constexpr int kApplyButton = 0x3021;  // the sheet's Apply button

// The editor's loop for a while: every message passes the window list
// first, which deletes a sheet the user has closed.
void Pump(DWORD ms)
{
    const DWORD start = GetTickCount();
    MSG msg;
    do {
        PostMessageA(nullptr, WM_NULL, 0, 0);  // the list looks at closed sheets per message
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue;
            if (g_WindowList.PreTranslate(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(5);
    } while (GetTickCount() - start < ms);
}

// Answers the input dialog titled title from a second thread: the text,
// then OK (or Cancel).
std::thread AnswerInput(const char *title, std::string text, bool ok = true)
{
    return std::thread([title, text, ok]() {
        for (int i = 0; i < 400; ++i) {
            HWND dlg = FindWindowA(nullptr, title);
            if (dlg && IsWindowVisible(dlg)) {
                SendMessageA(GetDlgItem(dlg, IDC_INPUT_EDIT), WM_SETTEXT, 0,
                             reinterpret_cast<LPARAM>(text.c_str()));
                const int button = ok ? IDC_INPUT_OK : IDC_INPUT_CANCEL;
                PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(dlg, button)));
                return;
            }
            Sleep(25);
        }
    });
}

std::string ItemText(HWND dlg, int id)
{
    char text[256] = {};
    GetDlgItemTextA(dlg, id, text, sizeof text);
    return text;
}

std::string ListRow(HWND list, int row)
{
    char text[256] = {};
    if (SendMessageA(list, LB_GETTEXTLEN, row, 0) < static_cast<LRESULT>(sizeof text))
        SendMessageA(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
    return text;
}

bool FileExists(const char *path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// A second record page in front of the party-variable page, on the same
// template (its list is the template's list).
class TestTypePage;
TestTypePage *g_pTypePage = nullptr;

class TestTypePage : public DB_RECORD_PAGE<cCompatiType> {
public:
    int nDraws = 0;
    TestTypePage(DLG_CLASS *owner, WindowList *windowList)
        : DB_RECORD_PAGE<cCompatiType>(kDbTabSkillType, IDD_DB_PTVAL, owner, windowList,
                                       g_Database.m_vCompatiType, {IDC_DB_PTVAL_LIST, 1, 999, 1, 2})
    {
        g_pTypePage = this;
        SetProc(&DlgProcOf<TestTypePage, &g_pTypePage>);
    }
    ~TestTypePage() override
    {
        if (g_pTypePage == this) g_pTypePage = nullptr;
    }
    void Draw() override { ++nDraws; }
};

class DatabaseWindowTest : public stagewin::StageWindowTest {
protected:
    BoxRecorder boxes_;

    void WriteProjectFiles() override
    {
        projfix::WriteProject();
        // Three party variables: 0 (never shown) and two visible ones.
        VECTOR_CLASS<cPtVal> vars(3);
        vars[1].m_strName = "ゴールド";
        vars[2].m_strName = "名声";
        SaveVectorFile(vars, g_strPathPartyVal);
    }
    int OpensNewStage() const override { return 0; }

    void TearDown() override
    {
        SafeDelete(g_lpPropDatabase);
        StageWindowTest::TearDown();
    }
    static HWND Sheet() { return g_lpPropDatabase ? g_lpPropDatabase->m_hSheetWnd : nullptr; }
    static HWND Page() { return g_lpDbPtVal ? g_lpDbPtVal->m_hWnd : nullptr; }
    static HWND List() { return GetDlgItem(Page(), IDC_DB_PTVAL_LIST); }

    void Open()
    {
        SendMessageA(Main().m_hWnd, WM_COMMAND, kCmdDatabase, 0);
        Pump(50);
        ASSERT_NE(nullptr, g_lpPropDatabase);
        ASSERT_TRUE(IsWindow(Sheet()));
    }

    static void Press(int button)
    {
        SendMessageA(Sheet(), PSM_PRESSBUTTON, button, 0);
        Pump(50);
    }

    static void Click(int id)
    {
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(Page(), id)));
    }

    // Makes row the only selected row of the record list, as a click does.
    static void SelectRow(int row)
    {
        SendMessageA(List(), LB_SETSEL, FALSE, -1);
        SendMessageA(List(), LB_SETSEL, TRUE, row);
        SendMessageA(List(), LB_SETCARETINDEX, row, 0);
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_DB_PTVAL_LIST, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(List()));
    }

    static VECTOR_CLASS<cPtVal> PartyValFile()
    {
        VECTOR_CLASS<cPtVal> vars;
        EXPECT_EQ(1, LoadVectorFile(vars, g_strPathPartyVal));
        return vars;
    }
};

TEST_F(DatabaseWindowTest, OpensTheExistingPagesOverHiddenWindows)
{
    Open();
    EXPECT_FALSE(IsWindowVisible(Main().m_hWnd));
    EXPECT_FALSE(IsWindowEnabled(Main().m_hWnd));
    char title[64] = {};
    GetWindowTextA(Sheet(), title, sizeof title);
    EXPECT_STREQ("データベースの設定", title);
    HWND tabs = reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0));
    ASSERT_EQ(1, SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    char caption[32] = {};
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    item.cchTextMax = sizeof caption;
    SendMessageA(tabs, TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ("パーティー変数", caption);
    EXPECT_EQ(kDbTabPartyVal, g_lpPropDatabase->m_nCurPage);
    EXPECT_EQ(g_lpDbPtVal, g_lpPropDatabase->FirstPage());

    ASSERT_EQ(3, SendMessageA(List(), LB_GETCOUNT, 0, 0));
    EXPECT_EQ("1 ゴールド", ListRow(List(), 0));
    EXPECT_EQ("2 名声", ListRow(List(), 1));
    EXPECT_EQ(std::string(64, '-'), ListRow(List(), 2));
    EXPECT_EQ("ゴールド", ItemText(Page(), IDC_DB_PTVAL_NAME));
    EXPECT_EQ("999999", ItemText(Page(), IDC_DB_PTVAL_MAX));
    EXPECT_EQ("001 ", ItemText(Page(), IDC_DB_PTVAL_VAR));  // common variable 1 has no name
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(DatabaseWindowTest, ApplyWritesAndCancelDropsWhatFollows)
{
    Open();
    SetDlgItemTextA(Page(), IDC_DB_PTVAL_NAME, "お金");
    EXPECT_EQ("お金", g_lpDbPtVal->m_vecWork[1].m_strName);
    EXPECT_EQ("ゴールド", g_Database.m_vPtVal[1].m_strName);  // not before Apply
    EXPECT_EQ("1 お金", ListRow(List(), 0));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Sheet(), kApplyButton)));  // PSM_CHANGED

    // A lower limit above the upper one is kept as entered.
    SelectRow(1);
    EXPECT_EQ("名声", ItemText(Page(), IDC_DB_PTVAL_NAME));
    SetDlgItemTextA(Page(), IDC_DB_PTVAL_MIN, "5000");
    SetDlgItemTextA(Page(), IDC_DB_PTVAL_MAX, "10");
    SendMessageA(GetDlgItem(Page(), IDC_DB_PTVAL_SHOW_SAVE), BM_CLICK, 0, 0);

    Press(PSBTN_APPLYNOW);
    ASSERT_NE(nullptr, g_lpPropDatabase);  // Apply keeps the window open
    EXPECT_EQ("お金", g_Database.m_vPtVal[1].m_strName);
    VECTOR_CLASS<cPtVal> file = PartyValFile();
    ASSERT_EQ(3, file.Count());
    EXPECT_EQ("お金", file[1].m_strName);
    EXPECT_EQ(5000, file[2].m_nMin);
    EXPECT_EQ(10, file[2].m_nMax);
    EXPECT_EQ(1, file[2].m_bShowSave);

    // Edited after the apply, then cancelled: gone from table and file.
    SetDlgItemTextA(Page(), IDC_DB_PTVAL_NAME, "評判");
    EXPECT_EQ("評判", g_lpDbPtVal->m_vecWork[2].m_strName);
    Press(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, g_lpPropDatabase);
    EXPECT_EQ(nullptr, g_lpDbPtVal);
    EXPECT_EQ("名声", g_Database.m_vPtVal[2].m_strName);
    EXPECT_EQ("名声", PartyValFile()[2].m_strName);
    // The main stage window has taken over again.
    EXPECT_TRUE(IsWindowVisible(Main().m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(Main().m_hWnd));
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(DatabaseWindowTest, CancelWritesNothingAndOkAppliesAndCloses)
{
    Open();
    DeleteFileA(g_strPathPartyVal);
    DeleteFileA(g_strPathClass);
    SetDlgItemTextA(Page(), IDC_DB_PTVAL_UNIT, "G");
    Press(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, g_lpPropDatabase);
    EXPECT_FALSE(FileExists(g_strPathPartyVal));
    EXPECT_FALSE(FileExists(g_strPathClass));
    EXPECT_EQ("", g_Database.m_vPtVal[1].m_strUnit);

    // Each opening starts from the tables.
    Open();
    EXPECT_EQ("", ItemText(Page(), IDC_DB_PTVAL_UNIT));
    SendMessageA(GetDlgItem(Page(), IDC_DB_PTVAL_SHOW_STATUS), BM_CLICK, 0, 0);
    EXPECT_EQ(1, g_lpDbPtVal->m_vecWork[1].m_bShowStatus);
    Press(PSBTN_OK);
    EXPECT_EQ(nullptr, g_lpPropDatabase);
    EXPECT_TRUE(IsWindowEnabled(Main().m_hWnd));
    EXPECT_EQ(1, g_Database.m_vPtVal[1].m_bShowStatus);
    EXPECT_EQ(1, PartyValFile()[1].m_bShowStatus);
    EXPECT_TRUE(FileExists(g_strPathClass));
}

TEST_F(DatabaseWindowTest, ApplyWritesEveryTableAndReportsOneItCannotWrite)
{
    Open();
    const char *const files[] = {g_strPathClass, g_strPathFriend, g_strPathEnemy, g_strPathLand,
                                 g_strPathSystem, g_strPathWorldMap, g_strPathCompatiType, g_strPathHelp};
    for (const char *file : files) ASSERT_TRUE(DeleteFileA(file)) << file;
    // A folder in the place of Skill.dat: that file cannot be replaced.
    ASSERT_TRUE(DeleteFileA(g_strPathSkill));
    ASSERT_TRUE(CreateDirectoryA(g_strPathSkill, nullptr));

    Press(PSBTN_APPLYNOW);
    for (const char *file : files) EXPECT_TRUE(FileExists(file)) << file;
    ASSERT_EQ(1u, boxes_.calls.size());
    EXPECT_NE(std::string::npos, boxes_.calls[0].text.find("Skill.dat"));
    EXPECT_TRUE(GetFileAttributesA(g_strPathSkill) & FILE_ATTRIBUTE_DIRECTORY);  // left as it was
    RemoveDirectoryA(g_strPathSkill);
}

TEST_F(DatabaseWindowTest, ExtraRowAndClear)
{
    Open();
    // The row of dashes: a default record that is stored nowhere.
    SelectRow(2);
    EXPECT_EQ("", ItemText(Page(), IDC_DB_PTVAL_NAME));
    SetDlgItemTextA(Page(), IDC_DB_PTVAL_NAME, "どこにも");
    EXPECT_EQ("ゴールド", g_lpDbPtVal->m_vecWork[1].m_strName);
    EXPECT_EQ("名声", g_lpDbPtVal->m_vecWork[2].m_strName);
    EXPECT_EQ(3, g_lpDbPtVal->m_vecWork.Count());

    // "ｸﾘｱ" resets the selected record to the defaults.
    SelectRow(0);
    SetDlgItemTextA(Page(), IDC_DB_PTVAL_MAX, "77");
    EXPECT_EQ(77, g_lpDbPtVal->m_vecWork[1].m_nMax);
    Click(IDC_DB_CLEAR);
    EXPECT_EQ("", g_lpDbPtVal->m_vecWork[1].m_strName);
    EXPECT_EQ(999999, g_lpDbPtVal->m_vecWork[1].m_nMax);
    EXPECT_EQ("999999", ItemText(Page(), IDC_DB_PTVAL_MAX));
    EXPECT_EQ("", ItemText(Page(), IDC_DB_PTVAL_NAME));
}

TEST_F(DatabaseWindowTest, CountButtonResizesTheWorkingCopyOnly)
{
    Open();
    std::thread answer = AnswerInput("データ数", "4");
    Click(IDC_DB_COUNT);
    answer.join();
    EXPECT_EQ(5, g_lpDbPtVal->m_vecWork.Count());  // variable 0 and four visible
    EXPECT_EQ(5, SendMessageA(List(), LB_GETCOUNT, 0, 0));
    EXPECT_EQ("4 ", ListRow(List(), 3));

    answer = AnswerInput("データ数", "1");
    Click(IDC_DB_COUNT);
    answer.join();
    EXPECT_EQ(2, g_lpDbPtVal->m_vecWork.Count());
    EXPECT_EQ("ゴールド", g_lpDbPtVal->m_vecWork[1].m_strName);

    Press(PSBTN_CANCEL);
    EXPECT_EQ(3, g_Database.m_vPtVal.Count());
}

TEST_F(DatabaseWindowTest, RenamingACommonVariableOutlivesCancel)
{
    Open();
    std::thread answer = AnswerInput("変数名の入力", "所持金");
    Click(IDC_DB_PTVAL_RENAME);
    answer.join();
    EXPECT_EQ("所持金", g_vecGValInfo[1].m_strName);
    EXPECT_EQ("001 所持金", ItemText(Page(), IDC_DB_PTVAL_VAR));
    EXPECT_EQ(1, g_lpDbPtVal->m_vecWork[1].m_nVar);

    // Cancelled input: nothing changes.
    answer = AnswerInput("変数名の入力", "別名", false);
    Click(IDC_DB_PTVAL_RENAME);
    answer.join();
    EXPECT_EQ("所持金", g_vecGValInfo[1].m_strName);

    Press(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, g_lpPropDatabase);
    EXPECT_EQ("所持金", g_vecGValInfo[1].m_strName);
}

TEST_F(DatabaseWindowTest, TwoPagesSwitchApplyAndReload)
{
    // Opened as the command does, with a test page in front.
    Main().m_lpWindowList->ShowAll(0);
    Main().m_lpWindowList->EnableAll(0);
    g_lpPropDatabase = new PROP_DATABASE(1, &Main(), Main().m_lpWindowList);
    g_lpPropDatabase->m_apPage[kDbTabSkillType] = new TestTypePage(&Main(), Main().m_lpWindowList);
    ASSERT_EQ(1, g_lpPropDatabase->CreatePages());
    Pump(50);
    EXPECT_EQ(g_pTypePage, g_lpPropDatabase->FirstPage());
    EXPECT_EQ(kDbTabSkillType, g_lpPropDatabase->m_nCurPage);
    ASSERT_NE(nullptr, g_lpDbPtVal);
    EXPECT_EQ(nullptr, Page());  // its tab was never shown

    // The idle step draws the current page.
    const int draws = g_pTypePage->nDraws;
    g_lpPropDatabase->OnIdle(1);
    EXPECT_EQ(draws + 1, g_pTypePage->nDraws);

    // A page never shown is not committed: a table changed behind it stays.
    g_Database.m_vPtVal[1].m_strName = "裏で変更";
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ("裏で変更", g_Database.m_vPtVal[1].m_strName);
    EXPECT_EQ("裏で変更", PartyValFile()[1].m_strName);
    EXPECT_EQ(1, g_lpDbPtVal->m_bApplied);

    // Shown after the apply, the page starts from the applied table.
    SendMessageA(Sheet(), PSM_SETCURSEL, 1, 0);
    Pump(30);
    EXPECT_EQ(kDbTabPartyVal, g_lpPropDatabase->m_nCurPage);
    ASSERT_NE(nullptr, Page());
    EXPECT_EQ(0, g_lpDbPtVal->m_bApplied);
    EXPECT_EQ("1 裏で変更", ListRow(List(), 0));
    SetDlgItemTextA(Page(), IDC_DB_PTVAL_NAME, "新しい名");

    // Applied from the other tab (the page's window exists, so it is
    // committed), then changed behind it: its next activation reloads.
    SendMessageA(Sheet(), PSM_SETCURSEL, 0, 0);
    Pump(30);
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ("新しい名", g_Database.m_vPtVal[1].m_strName);
    g_Database.m_vPtVal[1].m_strName = "再読込";
    SendMessageA(Sheet(), PSM_SETCURSEL, 1, 0);
    Pump(30);
    EXPECT_EQ("1 再読込", ListRow(List(), 0));
    EXPECT_EQ("再読込", ItemText(Page(), IDC_DB_PTVAL_NAME));

    // Closing: the first page hands back to the main stage window.
    Press(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, g_lpPropDatabase);
    EXPECT_EQ(nullptr, g_pTypePage);
    EXPECT_TRUE(IsWindowEnabled(Main().m_hWnd));
    EXPECT_TRUE(IsWindowVisible(Main().m_hWnd));
}

}  // namespace
