// The database window opened by the main stage window's command on a small
// project, with the real application and main stage windows of this
// process; input dialogs are answered from a second thread, message boxes
// through the box seam. Cases:
//  - opening: the other windows are hidden and disabled, the sheet shows
//    its title with the class page current, on the screen's work area; the tab strip follows the
//    table of tabs (every row with a page, its caption, in order)
//  - the party-variable page lists the visible variables (variable 0
//    hidden) and an extra row
//  - an edit lands in the working copy at once (row text follows, Apply is
//    enabled), Apply writes the tables and files, a later edit dropped by Cancel; closing
//    hands back to the main stage window and the loop deletes the window
//  - Cancel without Apply writes nothing; OK applies and closes
//  - Escape typed on the keyboard, in the database window and in the skill
//    sheet (focus in a page's edit, or on the tab strip), is swallowed: the
//    sheet stays open with the typed edit; then its Cancel button, or the
//    caption's close box, cancels it: closed, nothing applied
//  - Apply writes every file, also of pages that do not exist; each of the
//    sixteen files blocked by a folder is reported by name in write order
//    and the others are still written; Apply twice writes the same bytes
//  - the extra row: its edits are stored nowhere; "ｸﾘｱ" gives the defaults
//  - "ﾃﾞｰﾀ数" grows and shrinks the working copy; Cancel leaves the table
//  - "_" renames the common variable in place, kept after Cancel
//  - a test page beside them: switching tabs, the first page applies for
//    all, a page never shown is not committed, the idle step draws the
//    current page, an applied page reloads at its next activation
//  - on the default project every tab shows, applies and cancels without
//    a page asking for a control it does not bind
#include "editor/database/tests/DatabaseFixture.h"

#include "data/Class.h"
#include "data/GValInfo.h"
#include "editor/database/ClassPage.h"
#include "editor/database/PartyValPage.h"
#include "editor/database/SkillListPage.h"
#include "editor/database/SkillPage.h"
#include "editor/database/SkillSheet.h"
#include "tests/common/ScreenShot.h"
#include "tools/make_default_project/DefaultProject.h"

namespace {

using namespace dbtest;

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

class DatabaseWindowTest : public DatabaseFixture {
protected:
    void WriteTables() override
    {
        // Three party variables: 0 (never shown) and two visible ones.
        VECTOR_CLASS<cPtVal> vars(3);
        vars[1].m_strName = "ゴールド";
        vars[2].m_strName = "名声";
        SaveVectorFile(vars, g_strPathPartyVal);
    }

    static HWND Page() { return g_lpDbPtVal ? g_lpDbPtVal->m_hWnd : nullptr; }
    static HWND List() { return GetDlgItem(Page(), IDC_DB_PTVAL_LIST); }

    // The window, with the party-variable page shown.
    void OpenPartyVal()
    {
        Open();
        ShowTab(kDbTabPartyVal);
        ASSERT_NE(nullptr, Page());
    }

    static void Click(int id) { ClickItem(Page(), id); }
    static void SelectRow(int row) { SelectListRow(Page(), IDC_DB_PTVAL_LIST, row); }

    static VECTOR_CLASS<cPtVal> PartyValFile()
    {
        VECTOR_CLASS<cPtVal> vars;
        EXPECT_EQ(1, LoadVectorFile(vars, g_strPathPartyVal));
        return vars;
    }
};



// Every tab's caption as the sheet shows it, in code page 932: the
// padding is ideographic spaces.
const char *const kTabCaptions[kDatabaseTabCount] = {
    "　　クラス　　", "　味方キャラ　", "　敵キャラ　", "　　スキル　　", "相性タイプ",
    "　　地形　　",   "パーティー変数", "キャラアニメ", "エフェクトアニメ", "ピクチャー",
    "　バック　",     "　効果音　",     "　BGM　",      "　ヘルプ　",     "ワールドチップ",
    "システム1",      "システム2",      "システム3",    "システム4",      "システム5",
    "システム6",      "システム7",      "システム8",    "システム9",      "システム10",
};

TEST_F(DatabaseWindowTest, OpensOverHiddenWindowsWithTheTabsOfTheTable)
{
    Open();
    EXPECT_FALSE(IsWindowVisible(Main().m_hWnd));
    EXPECT_FALSE(IsWindowEnabled(Main().m_hWnd));
    char title[64] = {};
    GetWindowTextA(Sheet(), title, sizeof title);
    EXPECT_STREQ("データベースの設定", title);
    // On the screen's work area, as far as its size allows.
    RECT sheet;
    GetWindowRect(Sheet(), &sheet);
    const RECT work = ScreenWorkArea();
    EXPECT_GE(sheet.left, work.left);
    EXPECT_GE(sheet.top, work.top);
    if (sheet.bottom - sheet.top <= work.bottom - work.top) {
        EXPECT_LE(sheet.bottom, work.bottom);
    }
    if (sheet.right - sheet.left <= work.right - work.left) {
        EXPECT_LE(sheet.right, work.right);
    }

    // One tab per row of the table that has a page, in table order; with
    // every row filled that is 25.
    HWND tabs = reinterpret_cast<HWND>(SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0));
    int expected = 0;
    for (int tab = 0; tab < kDatabaseTabCount; ++tab) {
        if (!g_aDatabaseTabs[tab].pfnMake) {
            EXPECT_EQ(nullptr, g_lpPropDatabase->m_apPage[tab]) << tab;
            continue;
        }
        ASSERT_NE(nullptr, g_lpPropDatabase->m_apPage[tab]) << tab;
        char caption[64] = {};
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = caption;
        item.cchTextMax = sizeof caption;
        ASSERT_TRUE(SendMessageA(tabs, TCM_GETITEMA, expected, reinterpret_cast<LPARAM>(&item))) << tab;
        EXPECT_STREQ(kTabCaptions[tab], caption) << "tab " << tab;
        ++expected;
    }
    EXPECT_EQ(expected, SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    EXPECT_EQ(0, SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
    EXPECT_EQ(kDbTabClass, g_lpPropDatabase->m_nCurPage);
    EXPECT_EQ(g_lpDbClass, g_lpPropDatabase->FirstPage());
    EXPECT_EQ(nullptr, Page());  // not shown yet

    ShowTab(kDbTabPartyVal);
    ASSERT_NE(nullptr, Page());
    EXPECT_EQ(kDbTabPartyVal, g_lpPropDatabase->m_nCurPage);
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
    OpenPartyVal();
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
    OpenPartyVal();
    DeleteFileA(g_strPathPartyVal);
    DeleteFileA(g_strPathClass);
    SetDlgItemTextA(Page(), IDC_DB_PTVAL_UNIT, "G");
    Press(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, g_lpPropDatabase);
    EXPECT_FALSE(FileExists(g_strPathPartyVal));
    EXPECT_FALSE(FileExists(g_strPathClass));
    EXPECT_EQ("", g_Database.m_vPtVal[1].m_strUnit);

    // Each opening starts from the tables.
    OpenPartyVal();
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

// Counts the Escape releases that the thread's keyboard hooks see. Set
// over the editor's hook, it sees each key first: once it has seen the
// release, the loop has taken the whole key from the queue.
class EscapeWatch {
public:
    EscapeWatch() { s_hook = SetWindowsHookExA(WH_KEYBOARD, &Note, nullptr, GetCurrentThreadId()); }
    ~EscapeWatch()
    {
        if (s_hook) UnhookWindowsHookEx(s_hook);
        s_hook = nullptr;
    }
    EscapeWatch(const EscapeWatch &) = delete;
    EscapeWatch &operator=(const EscapeWatch &) = delete;
    bool Installed() const { return s_hook != nullptr; }
    static int Releases() { return s_releases; }

private:
    static HHOOK s_hook;
    static int s_releases;
    static LRESULT CALLBACK Note(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HC_ACTION && wParam == VK_ESCAPE && ((static_cast<unsigned long>(lParam) >> 31) & 1))
            ++s_releases;
        return CallNextHookEx(s_hook, code, wParam, lParam);
    }
};
HHOOK EscapeWatch::s_hook = nullptr;
int EscapeWatch::s_releases = 0;

// Escape typed on the keyboard closes neither the database window nor the
// skill sheet, wherever the focus is in them: a key must not throw away
// the unapplied edits of every page. Their Cancel button and the caption's
// close box still cancel: closed, nothing applied.
TEST_F(DatabaseWindowTest, EscapeTypedLeavesTheSheetOpenAndCancelStillCancels)
{
    enum class Which { Database, Skills };
    enum class Closer { CancelButton, CloseBox };
    struct Case {
        const char *what;
        Which which;
        bool inPageEdit;  // else on the sheet's tab strip
        Closer closer;
        const char *shot;
    };
    const Case cases[] = {
        {"database window, focus in a page's edit, then Cancel", Which::Database, true, Closer::CancelButton,
         "database_open_after_escape_in_edit"},
        {"database window, focus on the tab strip, then the close box", Which::Database, false, Closer::CloseBox,
         "database_open_after_escape_on_tabs"},
        {"skill sheet, focus in its page's edit, then the close box", Which::Skills, true, Closer::CloseBox,
         "skill_sheet_open_after_escape_in_edit"},
        {"skill sheet, focus on its tab strip, then Cancel", Which::Skills, false, Closer::CancelButton,
         "skill_sheet_open_after_escape_on_tabs"},
    };
    EscapeWatch watch;
    ASSERT_TRUE(watch.Installed());
    const auto skillSheet = [] {
        return g_lpPropDatabase && g_lpPropDatabase->m_lpSkillSheet ? g_lpPropDatabase->m_lpSkillSheet->m_hSheetWnd
                                                                    : nullptr;
    };
    const auto skillListSkillName = [] {
        const cSkillList &work = g_lpDbSkillList->m_vecWork.At(0);
        return work.m_vSkill.Count() > 1 ? work.m_vSkill[1].m_strName : std::string("(none)");
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const bool skills = c.which == Which::Skills;
        HWND sheet = nullptr, page = nullptr;
        int editId = 0;
        const char *typed = nullptr;
        std::string skillBefore;
        if (!skills) {
            OpenPartyVal();
            DeleteFileA(g_strPathPartyVal);
            sheet = Sheet();
            page = Page();
            editId = IDC_DB_PTVAL_NAME;
            typed = "お金";
        } else {
            Open();
            ShowTab(kDbTabSkillList);
            ASSERT_NE(nullptr, g_lpDbSkillList);
            skillBefore = skillListSkillName();
            ClickItem(g_lpDbSkillList->m_hWnd, IDC_DBSKL_EDIT_SKILLS);
            Drain();
            sheet = skillSheet();
            ASSERT_TRUE(IsWindow(sheet));
            ASSERT_NE(nullptr, g_lpDbSkill);
            page = g_lpDbSkill->m_hWnd;
            editId = IDC_DBSK_NAME;
            typed = "斬撃";
        }
        SetDlgItemTextA(page, editId, typed);
        const auto working = [&] {
            return skills ? g_lpDbSkill->m_vecWork[1].m_strName : g_lpDbPtVal->m_vecWork[1].m_strName;
        };
        ASSERT_EQ(typed, working());

        HWND focus = c.inPageEdit ? GetDlgItem(page, editId)
                                  : reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
        SetForegroundWindow(sheet);
        SetFocus(focus);
        ASSERT_TRUE(testsupport::DrainUntil(
            [&] { return GetActiveWindow() == sheet && GetFocus() == focus; }, "the sheet active, focus set",
            [&] { return "active " + std::to_string(GetActiveWindow() == sheet); }, &stagewin::EditorPreTranslate));

        // Escape, through the editor's loop: the whole key taken, then what
        // it may have set off handled.
        const int releases = EscapeWatch::Releases();
        TypeKey(VK_ESCAPE);
        EXPECT_TRUE(testsupport::DrainUntil(
            [&] {
                DrainInput();
                return EscapeWatch::Releases() > releases;
            },
            "the Escape key taken by the editor's loop", [] { return std::string("it still queued"); },
            &stagewin::EditorPreTranslate));
        Drain();

        // Still open, with the edit typed before the key.
        ASSERT_NE(nullptr, g_lpPropDatabase) << "Escape closed the database window";
        ASSERT_TRUE(IsWindow(sheet)) << "Escape closed the sheet";
        EXPECT_TRUE(IsWindowVisible(sheet));
        if (skills) {
            ASSERT_EQ(sheet, skillSheet()) << "Escape closed the skill sheet";
            ASSERT_NE(nullptr, g_lpDbSkill);
        } else {
            ASSERT_NE(nullptr, g_lpDbPtVal);
        }
        EXPECT_EQ(typed, ItemText(page, editId));
        EXPECT_EQ(typed, working());
        EXPECT_FALSE(SaveScreenPng(c.shot).empty());

        // The sheet's own ways out cancel it.
        if (c.closer == Closer::CancelButton)
            SendMessageA(GetDlgItem(sheet, IDCANCEL), BM_CLICK, 0, 0);
        else
            PostMessageA(sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_TRUE(testsupport::DrainUntil([&] { return !IsWindow(sheet); }, "the sheet closed",
                                            [] { return std::string("it still open"); },
                                            &stagewin::EditorPreTranslate));
        if (!skills) {
            EXPECT_EQ(nullptr, g_lpPropDatabase);
            EXPECT_EQ(nullptr, g_lpDbPtVal);
            EXPECT_EQ("ゴールド", g_Database.m_vPtVal[1].m_strName);
            EXPECT_FALSE(FileExists(g_strPathPartyVal));
            EXPECT_TRUE(IsWindowVisible(Main().m_hWnd));
            EXPECT_TRUE(IsWindowEnabled(Main().m_hWnd));
        } else {
            // The skill sheet handed nothing to the skill-list page; the
            // database window is usable again.
            ASSERT_NE(nullptr, g_lpPropDatabase);
            EXPECT_EQ(nullptr, g_lpPropDatabase->m_lpSkillSheet);
            EXPECT_EQ(skillBefore, skillListSkillName());
            EXPECT_TRUE(IsWindowEnabled(Sheet()));
            Press(PSBTN_CANCEL);
            EXPECT_EQ(nullptr, g_lpPropDatabase);
        }
        EXPECT_EQ(0u, boxes_.calls.size());
    }
}

// The files of the apply step in the order it writes them.
const char *const *WriteOrder()
{
    static const char *const files[] = {
        g_strPathCompatiType, g_strPathPartyVal, g_strPathPicture, g_strPathBack,   g_strPathCharaAnim,
        g_strPathEffectAnim,  g_strPathSound,    g_strPathBgm,     g_strPathHelp,   g_strPathClass,
        g_strPathFriend,      g_strPathEnemy,    g_strPathLand,    g_strPathSkill,  g_strPathSystem,
        g_strPathWorldMap,
    };
    return files;
}
constexpr int kWrittenFiles = 16;

// The file's name after the folder.
std::string BaseName(const char *path)
{
    const std::string p = path;
    const size_t slash = p.find_last_of('\\');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

TEST_F(DatabaseWindowTest, ApplyReportsEveryFileItCannotWriteAndWritesTheRest)
{
    Open();
    const char *const *files = WriteOrder();
    // Each file in turn blocked by a folder: that one is reported, the
    // other fifteen are written.
    for (int blocked = 0; blocked < kWrittenFiles; ++blocked) {
        for (int i = 0; i < kWrittenFiles; ++i) DeleteFileA(files[i]);
        ASSERT_TRUE(CreateDirectoryA(files[blocked], nullptr)) << files[blocked];
        boxes_.calls.clear();
        Press(PSBTN_APPLYNOW);
        ASSERT_EQ(1u, boxes_.calls.size()) << files[blocked];
        EXPECT_NE(std::string::npos, boxes_.calls[0].text.find(BaseName(files[blocked]))) << boxes_.calls[0].text;
        for (int i = 0; i < kWrittenFiles; ++i) {
            if (i == blocked) continue;
            EXPECT_TRUE(FileExists(files[i])) << files[i];
        }
        EXPECT_TRUE(GetFileAttributesA(files[blocked]) & FILE_ATTRIBUTE_DIRECTORY);  // left as it was
        RemoveDirectoryA(files[blocked]);
    }

    // All sixteen blocked: sixteen boxes naming the files in write order.
    for (int i = 0; i < kWrittenFiles; ++i) {
        DeleteFileA(files[i]);
        ASSERT_TRUE(CreateDirectoryA(files[i], nullptr)) << files[i];
    }
    boxes_.calls.clear();
    Press(PSBTN_APPLYNOW);
    ASSERT_EQ(static_cast<size_t>(kWrittenFiles), boxes_.calls.size());
    for (int i = 0; i < kWrittenFiles; ++i) {
        EXPECT_NE(std::string::npos, boxes_.calls[i].text.find(BaseName(files[i])))
            << i << ": " << boxes_.calls[i].text;
        RemoveDirectoryA(files[i]);
    }

    // Apply twice: the same bytes.
    boxes_.calls.clear();
    Press(PSBTN_APPLYNOW);
    std::string first[kWrittenFiles];
    for (int i = 0; i < kWrittenFiles; ++i) first[i] = testsupport::ReadAll(files[i]);
    Press(PSBTN_APPLYNOW);
    for (int i = 0; i < kWrittenFiles; ++i) {
        EXPECT_FALSE(first[i].empty()) << files[i];
        EXPECT_EQ(first[i], testsupport::ReadAll(files[i])) << files[i];
    }
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(DatabaseWindowTest, ExtraRowAndClear)
{
    OpenPartyVal();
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
    OpenPartyVal();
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
    OpenPartyVal();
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
    // Opened as the command does, with a test page between the class and
    // party-variable pages.
    Main().m_lpWindowList->ShowAll(0);
    Main().m_lpWindowList->EnableAll(0);
    g_lpPropDatabase = new PROP_DATABASE(1, &Main(), Main().m_lpWindowList);
    g_lpPropDatabase->m_apPage[kDbTabSkillType] = new TestTypePage(&Main(), Main().m_lpWindowList);
    ASSERT_EQ(1, g_lpPropDatabase->CreatePages());
    Drain();
    EXPECT_EQ(g_lpDbClass, g_lpPropDatabase->FirstPage());
    EXPECT_EQ(kDbTabClass, g_lpPropDatabase->m_nCurPage);
    ASSERT_NE(nullptr, g_lpDbPtVal);
    EXPECT_EQ(nullptr, Page());  // its tab was never shown

    // The idle step draws the current page.
    SendMessageA(Sheet(), PSM_SETCURSEL, SheetIndexOf(kDbTabSkillType), 0);
    Drain();
    EXPECT_EQ(kDbTabSkillType, g_lpPropDatabase->m_nCurPage);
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
    SendMessageA(Sheet(), PSM_SETCURSEL, SheetIndexOf(kDbTabPartyVal), 0);
    Drain();
    EXPECT_EQ(kDbTabPartyVal, g_lpPropDatabase->m_nCurPage);
    ASSERT_NE(nullptr, Page());
    EXPECT_EQ(0, g_lpDbPtVal->m_bApplied);
    EXPECT_EQ("1 裏で変更", ListRow(List(), 0));
    SetDlgItemTextA(Page(), IDC_DB_PTVAL_NAME, "新しい名");

    // Applied from the other tab (the page's window exists, so it is
    // committed), then changed behind it: its next activation reloads.
    SendMessageA(Sheet(), PSM_SETCURSEL, SheetIndexOf(kDbTabSkillType), 0);
    Drain();
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ("新しい名", g_Database.m_vPtVal[1].m_strName);
    g_Database.m_vPtVal[1].m_strName = "再読込";
    SendMessageA(Sheet(), PSM_SETCURSEL, SheetIndexOf(kDbTabPartyVal), 0);
    Drain();
    EXPECT_EQ("1 再読込", ListRow(List(), 0));
    EXPECT_EQ("再読込", ItemText(Page(), IDC_DB_PTVAL_NAME));

    // Closing: the class page hands back to the main stage window.
    Press(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, g_lpPropDatabase);
    EXPECT_EQ(nullptr, g_pTypePage);
    EXPECT_TRUE(IsWindowEnabled(Main().m_hWnd));
    EXPECT_TRUE(IsWindowVisible(Main().m_hWnd));
}



// The generated default project (records on every page): every tab shown in
// turn, the first row of each list picked again, Apply, Cancel. A control a
// page asks for that it does not bind would be reported by closing the
// program; nothing here may ask to close it.
int g_nCloseRequests = 0;
int CountCloseRequest(CloseReaction) { return ++g_nCloseRequests; }

class DefaultProjectDatabaseTest : public DatabaseFixture {
protected:
    void WriteProjectFiles() override
    {
        std::string error;
        ASSERT_TRUE(WriteDefaultProject(".", &error)) << error;
    }
};

TEST_F(DefaultProjectDatabaseTest, EveryTabShowsAppliesAndCancelsWithoutAFault)
{
    g_nCloseRequests = 0;
    const CloseMainWindowFn previous = SetCloseMainWindowFn(&CountCloseRequest);
    Open();
    for (int tab = 0; tab < kDatabaseTabCount; ++tab) {
        if (!g_lpPropDatabase->m_apPage[tab]) continue;
        ShowTab(tab);
        EXPECT_EQ(tab, g_lpPropDatabase->m_nCurPage);
        EXPECT_EQ(0, g_nCloseRequests) << "tab " << tab;
    }
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(0, g_nCloseRequests) << "apply";
    Press(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, g_lpPropDatabase);
    EXPECT_EQ(0, g_nCloseRequests) << "cancel";
    SetCloseMainWindowFn(previous);
    EXPECT_EQ(0u, boxes_.calls.size()) << boxes_.calls[0].text;
}

}  // namespace
