// System pages 5 to 10. Cases:
//  - the term and command-list tables as a whole: every term once, in
//    order; the template rows of each menu those of the default list; no id
//    used twice on a page
// In the real database window:
//  - every row of the term table and of the command-list table: a marker
//    text or a toggled check, a commit, and exactly that element of cSystem
//    changed (catches a control id bound to the wrong element)
//  - the enable rules of pages 5 to 9 as one table, with the menu rule
//    checked for every row of the command-list table
//  - "System.ini": tables of 5 and of 9 entries, an entry of kind 1; a
//    changed key and value stored, a value past 99 clamped
//  - the hidden unit-action name carries its text through a commit; an
//    apply of unchanged pages stores cSystem unchanged; page 10 binds nothing
//  - a five-digit HP maximum: stored, its digits follow after save and load
//  - short and long vectors (an old or damaged file): the rows past a
//    vector's end are disabled and empty, nothing is added or removed
//  - the party-variable page over a table of only record 0 opens and closes
//    without ending the editor
#include "editor/database/tests/DatabaseFixture.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/System.h"
#include "data/tests/TestSupport.h"
#include "editor/database/PartyValPage.h"
#include "editor/database/SystemPage10.h"
#include "editor/database/SystemPage5.h"
#include "editor/database/SystemPage6.h"
#include "editor/database/SystemPage7.h"
#include "editor/database/SystemPage8.h"
#include "editor/database/SystemPage9.h"
#include "tests/common/ScreenShot.h"

namespace {

using namespace dbtest;

// The page of the window for system page n (5 .. 10).
DLG_DBSYSTEM_WORDS *WordsPage(int n)
{
    switch (n) {
    case 5: return g_lpDbSystem5;
    case 6: return g_lpDbSystem6;
    case 7: return g_lpDbSystem7;
    case 8: return g_lpDbSystem8;
    case 9: return g_lpDbSystem9;
    case 10: return g_lpDbSystem10;
    default: return nullptr;
    }
}

int TabOf(int n) { return kDbTabSystem5 + n - 5; }

// What the term and command pages edit, one line per element.
std::vector<std::string> Words(const cSystem &s)
{
    std::vector<std::string> out;
    for (int i = 0; i < s.m_vecTerm.Count(); ++i) out.push_back("term " + std::to_string(i) + " " + s.m_vecTerm[i]);
    for (int m = 0; m < kSystemMenuCount; ++m) {
        const VECTOR_CLASS<cCmd> &list = s.*g_aSystemMenus[m].pList;
        for (int i = 0; i < list.Count(); ++i) {
            const std::string at = "menu " + std::to_string(m) + " " + std::to_string(i);
            out.push_back(at + " name " + list[i].m_strName);
            out.push_back(at + " flag " + std::to_string(list[i].m_bEnable));
        }
    }
    return out;
}

// The lines that differ (both sides), for lists of the same length.
std::vector<std::string> Changed(const std::vector<std::string> &before, const std::vector<std::string> &after)
{
    std::vector<std::string> out;
    if (before.size() != after.size()) return {"lengths differ"};
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) out.push_back(after[i]);
    }
    return out;
}

class SystemWordsPagesTest : public DatabaseFixture {
protected:
    testsupport::CloseRecorder closes_;

    void TearDown() override
    {
        DatabaseFixture::TearDown();
        g_System.SetDefault();
    }

    // Opens the window and shows pages 5 to 10, so that every page window
    // exists; the page windows by number.
    void OpenWordPages()
    {
        Open();
        for (int n = 5; n <= 10; ++n) {
            ShowTab(TabOf(n));
            ASSERT_NE(nullptr, WordsPage(n)) << n;
            ASSERT_TRUE(WordsPage(n)->HasWindow()) << n;
        }
    }
    static HWND Hwnd(int n) { return WordsPage(n)->m_hWnd; }

    static void SetText(HWND page, int id, const char *text)
    {
        SetDlgItemTextA(page, id, text);
        Drain();
    }
    // A click on a check box as the user gives it (the check changes, the
    // page hears BN_CLICKED).
    static void Toggle(HWND page, int id)
    {
        const bool checked = IsDlgButtonChecked(page, id) == BST_CHECKED;
        CheckDlgButton(page, id, checked ? BST_UNCHECKED : BST_CHECKED);
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
        Drain();
    }
    static void SetCheck(HWND page, int id, bool on)
    {
        if ((IsDlgButtonChecked(page, id) == BST_CHECKED) != on) Toggle(page, id);
    }
    static bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }
    static bool Checked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }
};

TEST(SystemWordsTables, EveryTermOnceAndNoIdTwiceOnAPage)
{
    const cSystem defaults;
    std::map<int, std::set<int>> ids;  // page -> ids
    int repeated = 0;
    auto use = [&ids, &repeated](int page, int id) {
        if (!ids[page].insert(id).second) {
            ADD_FAILURE() << "page " << page << " uses id " << id << " twice";
            ++repeated;
        }
    };
    for (int i = 0; i < kSystemTermCount; ++i) {
        EXPECT_EQ(i, g_aSystemTerms[i].nIndex);
        EXPECT_GE(g_aSystemTerms[i].nPage, 5);
        EXPECT_LE(g_aSystemTerms[i].nPage, 9);
        EXPECT_GE(g_aSystemTerms[i].nChars, 1);
        use(g_aSystemTerms[i].nPage, g_aSystemTerms[i].nID);
    }
    for (const SYSTEM_MENU_ROW &menu : g_aSystemMenus) {
        EXPECT_EQ((defaults.*menu.pList).Count(), menu.nRows) << menu.aCheck[0];
        for (int i = 0; i < menu.nRows; ++i) {
            use(menu.nPage, menu.aCheck[i]);
            use(menu.nPage, menu.aName[i]);
        }
    }
    EXPECT_EQ(0, repeated);
}

TEST_F(SystemWordsPagesTest, EachTermAndCommandReachesItsOwnElement)
{
    OpenWordPages();
    for (int n = 5; n <= 10; ++n) {
        ShowTab(TabOf(n));
        EXPECT_FALSE(SaveScreenPng(("database_system" + std::to_string(n) + "_page").c_str()).empty());
    }
    for (const SYSTEM_TERM_ROW &row : g_aSystemTerms) {
        SCOPED_TRACE("term " + std::to_string(row.nIndex));
        DLG_DBSYSTEM_WORDS *page = WordsPage(row.nPage);
        const std::vector<std::string> before = Words(g_System);
        const std::string marker = row.nChars == 1 ? "Z" : std::to_string(row.nIndex) + "x";
        const std::string shown = ItemText(page->m_hWnd, row.nID);
        SetText(page->m_hWnd, row.nID, marker.substr(0, static_cast<size_t>(row.nChars)).c_str());
        page->Commit();
        const std::vector<std::string> changed = Changed(before, Words(g_System));
        ASSERT_EQ(1u, changed.size());
        EXPECT_EQ("term " + std::to_string(row.nIndex) + " " + marker.substr(0, static_cast<size_t>(row.nChars)),
                  changed[0]);
        SetText(page->m_hWnd, row.nID, shown.c_str());
        page->Commit();
        EXPECT_TRUE(Changed(before, Words(g_System)).empty());
    }
    for (int m = 0; m < kSystemMenuCount; ++m) {
        const SYSTEM_MENU_ROW &menu = g_aSystemMenus[m];
        DLG_DBSYSTEM_WORDS *page = WordsPage(menu.nPage);
        for (int i = 0; i < menu.nRows; ++i) {
            const std::string at = "menu " + std::to_string(m) + " " + std::to_string(i);
            SCOPED_TRACE(at);
            const std::vector<std::string> before = Words(g_System);
            const std::string shown = ItemText(page->m_hWnd, menu.aName[i]);
            SetText(page->m_hWnd, menu.aName[i], "新名");
            page->Commit();
            std::vector<std::string> changed = Changed(before, Words(g_System));
            ASSERT_EQ(1u, changed.size());
            EXPECT_EQ(at + " name 新名", changed[0]);
            SetText(page->m_hWnd, menu.aName[i], shown.c_str());
            Toggle(page->m_hWnd, menu.aCheck[i]);
            page->Commit();
            changed = Changed(before, Words(g_System));
            ASSERT_EQ(1u, changed.size());
            EXPECT_EQ(at + " flag 0", changed[0]);
            Toggle(page->m_hWnd, menu.aCheck[i]);
            page->Commit();
            EXPECT_TRUE(Changed(before, Words(g_System)).empty());
        }
    }
    EXPECT_EQ(0u, boxes_.calls.size());
    EXPECT_TRUE(closes_.calls().empty());
}

TEST_F(SystemWordsPagesTest, EnableRulesOfTheWordPages)
{
    OpenWordPages();
    // Every menu name follows its check (the configuration menu's always
    // on; the title menu's only once the title image is off).
    SetCheck(Hwnd(5), IDC_DBSYS5_MODE_IMAGE, false);
    for (const SYSTEM_MENU_ROW &menu : g_aSystemMenus) {
        HWND page = Hwnd(menu.nPage);
        for (int i = 0; i < menu.nRows; ++i) {
            SCOPED_TRACE(std::to_string(menu.nPage) + " " + std::to_string(menu.aName[i]));
            EXPECT_TRUE(Enabled(page, menu.aName[i]));
            Toggle(page, menu.aCheck[i]);
            EXPECT_EQ(menu.eNames == kMenuNameAlwaysOn, Enabled(page, menu.aName[i]));
            Toggle(page, menu.aCheck[i]);
            EXPECT_TRUE(Enabled(page, menu.aName[i]));
        }
    }

    struct Step {
        int page;
        int id;
        bool on;  // the check's new state
    };
    struct Expect {
        int id;
        bool enabled;
    };
    const struct {
        const char *what;
        std::vector<Step> steps;
        std::vector<Expect> expect;
    } cases[] = {
        {"an unchecked stat keeps its maximum",
         {{5, IDC_DBSYS5_PARAM_SHOW0, false}, {5, IDC_DBSYS5_PARAM_SHOW11, false}},
         {{IDC_DBSYS5_PARAM_NAME0, false}, {IDC_DBSYS5_PARAM_MAX0, true}, {IDC_DBSYS5_PARAM_MAX0_SPIN, true},
          {IDC_DBSYS5_PARAM_NAME11, false}, {IDC_DBSYS5_PARAM_NAME1, true}}},
        {"prediction off",
         {{5, IDC_DBSYS5_SHOW_FORECAST, false}},
         {{IDC_DBSYS5_FORECAST0, false}, {IDC_DBSYS5_FORECAST3, false}, {IDC_DBSYS5_TERM1, false},
          {IDC_DBSYS5_TERM2, false}, {IDC_DBSYS5_TERM3, false}, {IDC_DBSYS5_TERM4, false}, {IDC_DBSYS5_TERM0, true}}},
        {"prediction on again: each name from its own switch",
         {{5, IDC_DBSYS5_FORECAST1, false}, {5, IDC_DBSYS5_SHOW_FORECAST, false}, {5, IDC_DBSYS5_SHOW_FORECAST, true}},
         {{IDC_DBSYS5_FORECAST1, true}, {IDC_DBSYS5_TERM2, false}, {IDC_DBSYS5_TERM1, true},
          {IDC_DBSYS5_TERM3, true}, {IDC_DBSYS5_TERM4, true}}},
        {"the title image disables every title name",
         {{5, IDC_DBSYS5_TITLE_CHECK2, false}, {5, IDC_DBSYS5_MODE_IMAGE, true}},
         {{IDC_DBSYS5_TITLE_NAME0, false}, {IDC_DBSYS5_TITLE_NAME1, false}, {IDC_DBSYS5_TITLE_NAME2, false},
          {IDC_DBSYS5_TITLE_NAME3, false}, {IDC_DBSYS5_OPTION_NAME0, true}}},
        {"the title image off: the names follow their checks",
         {{5, IDC_DBSYS5_MODE_IMAGE, false}},
         {{IDC_DBSYS5_TITLE_NAME0, true}, {IDC_DBSYS5_TITLE_NAME2, false}}},
        {"every title command unchecked is accepted",
         {{5, IDC_DBSYS5_TITLE_CHECK0, false}, {5, IDC_DBSYS5_TITLE_CHECK1, false}, {5, IDC_DBSYS5_TITLE_CHECK3, false}},
         {{IDC_DBSYS5_TITLE_NAME0, false}, {IDC_DBSYS5_TITLE_NAME3, false}}},
        {"the configuration colours stay enabled",
         {{6, IDC_DBSYS6_CONFIG_CHECK1, false}, {6, IDC_DBSYS6_CONFIG_CHECK2, false}},
         {{IDC_DBSYS6_HUE, true}, {IDC_DBSYS6_BRIGHT, true}, {IDC_DBSYS6_ALPHA_SPIN, true},
          {IDC_DBSYS6_CONFIG_NAME1, true}}},
        {"retry unchecked disables its name only",
         {{8, IDC_DBSYS8_TEST_CHECK0, false}},
         {{IDC_DBSYS8_TEST_NAME0, false}, {IDC_DBSYS8_TEST_NAME1, true}, {IDC_DBSYS8_TERM43, true}}},
    };
    int lastPage = 5;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const Step &step : c.steps) {
            SetCheck(Hwnd(step.page), step.id, step.on);
            lastPage = step.page;
        }
        for (const Expect &e : c.expect) EXPECT_EQ(e.enabled, Enabled(Hwnd(lastPage), e.id)) << e.id;
    }
    // Hidden and unbound: check 1494 of page 5, combo 1646 of page 7.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(Hwnd(5), IDC_DBSYS5_ALWAYS_HIT)));
    EXPECT_FALSE(WordsPage(5)->IsBound(IDC_DBSYS5_ALWAYS_HIT));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(Hwnd(7), IDC_DBSYS7_TEST_MODE)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(Hwnd(7), IDC_DBSYS7_TEST_MODE_LABEL)));
    EXPECT_FALSE(WordsPage(7)->IsBound(IDC_DBSYS7_TEST_MODE));
    EXPECT_TRUE(closes_.calls().empty());
}

TEST_F(SystemWordsPagesTest, SystemIniRowsFollowTheTable)
{
    const struct {
        const char *what;
        int count;
        int kindOneRow;  // -1: none
    } cases[] = {{"five entries", 5, -1}, {"nine entries", 9, -1}, {"an entry of kind 1", 7, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        g_System.SetDefault();
        VECTOR_CLASS<cIni> &ini = g_System.m_vecIni;
        ini.resize(c.count);
        for (int i = kIniKeyCount; i < c.count; ++i) ini[i].Set(("Extra" + std::to_string(i)).c_str(), 7);
        if (c.kindOneRow >= 0) {
            ini[c.kindOneRow].m_nKind = 1;
            ini[c.kindOneRow].m_nValue = 5;
        }
        Open();
        ShowTab(kDbTabSystem9);
        ASSERT_NE(nullptr, WordsPage(9));
        HWND page = Hwnd(9);
        for (int i = 0; i < kIniKeyCount; ++i) {
            const int key = IDC_DBSYS9_INI_KEY0 + 3 * i;
            const int value = IDC_DBSYS9_INI_VALUE0 + 3 * i;
            SCOPED_TRACE(i);
            const bool held = i < c.count;
            const bool number = held && i != c.kindOneRow;
            EXPECT_EQ(held, Enabled(page, key));
            EXPECT_EQ(held ? ini[i].m_strKey : "", ItemText(page, key));
            EXPECT_EQ(number, Enabled(page, value));
            EXPECT_EQ(number, Enabled(page, value + 1));
            EXPECT_EQ(number ? std::to_string(ini[i].m_nValue) : "", ItemText(page, value));
        }
        if (c.kindOneRow >= 0) {
            EXPECT_FALSE(SaveScreenPng("database_system9_ini_kind1").empty());
        }
        // The frame rate's key and value; a value past 99 is clamped.
        SetText(page, IDC_DBSYS9_INI_KEY3, "FPS");
        SetText(page, IDC_DBSYS9_INI_VALUE3, "30");
        SetText(page, IDC_DBSYS9_INI_VALUE0, "150");
        Press(PSBTN_APPLYNOW);
        ASSERT_EQ(c.count, g_System.m_vecIni.Count());
        EXPECT_EQ("FPS", g_System.m_vecIni[kIniFrameRate].m_strKey);
        EXPECT_EQ(30, g_System.m_vecIni[kIniFrameRate].m_nValue);
        EXPECT_EQ(99, g_System.m_vecIni[kIniWindowMode].m_nValue);
        if (c.kindOneRow >= 0) {
            EXPECT_EQ(5, g_System.m_vecIni[c.kindOneRow].m_nValue);
            EXPECT_EQ(1, g_System.m_vecIni[c.kindOneRow].m_nKind);
        }
        for (int i = kIniKeyCount; i < c.count; ++i) EXPECT_EQ("Extra" + std::to_string(i), g_System.m_vecIni[i].m_strKey);
        cSystem loaded;
        ASSERT_TRUE(loaded.Load(g_strPathSystem));
        ASSERT_EQ(c.count, loaded.m_vecIni.Count());
        EXPECT_EQ("FPS", loaded.m_vecIni[kIniFrameRate].m_strKey);
        EXPECT_EQ(30, loaded.m_vecIni[kIniFrameRate].m_nValue);
        Press(PSBTN_CANCEL);
        SafeDelete(g_lpPropDatabase);
    }
    EXPECT_EQ(0u, boxes_.calls.size());
    EXPECT_TRUE(closes_.calls().empty());
}

TEST_F(SystemWordsPagesTest, UnchangedPagesStoreTheSameSettingsAndTheHiddenNameIsKept)
{
    g_System.m_vecActionCmd[0].m_strName = "特技";
    cSystem expected = g_System;
    OpenWordPages();
    HWND page9 = Hwnd(9);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(page9, IDC_DBSYS9_ACTION_NAME0)));
    EXPECT_TRUE(WordsPage(9)->IsBound(IDC_DBSYS9_ACTION_NAME0));
    EXPECT_EQ("特殊コマンド", ItemText(page9, IDC_DBSYS9_ACTION_CHECK0));
    EXPECT_EQ("初めから　→", ItemText(Hwnd(5), IDC_DBSYS5_TITLE_CHECK0));
    EXPECT_EQ("ウィンドウの透明度　→", ItemText(Hwnd(6), IDC_DBSYS6_CONFIG_CHECK3));
    EXPECT_EQ(0, WordsPage(10)->m_vecEditStr.Count() + WordsPage(10)->m_vecCheck.Count() +
                     WordsPage(10)->m_vecEditInt.Count());
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ("特技", g_System.m_vecActionCmd[0].m_strName);
    // Byte for byte what the settings were.
    const char *const path = "expected_system.dat";
    expected.Save(path);
    EXPECT_EQ(testsupport::ReadAll(path), testsupport::ReadAll(g_strPathSystem));
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(SystemWordsPagesTest, MaximaAreClampedAndTheirDigitsFollow)
{
    OpenWordPages();
    HWND page = Hwnd(5);
    const struct {
        const char *typed;
        int stored;
        int digits;
    } cases[] = {{"12345", 12345, 5}, {"0", 1, 1}, {"1234567", 999999, 6}, {"99", 99, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ShowTab(kDbTabSystem5);
        SetText(page, IDC_DBSYS5_PARAM_MAX0, c.typed);
        Press(PSBTN_APPLYNOW);
        EXPECT_EQ(c.stored, g_System.m_vecParamInfo[0].m_nMax);
        cSystem loaded;
        ASSERT_TRUE(loaded.Load(g_strPathSystem));
        EXPECT_EQ(c.stored, loaded.m_vecParamInfo[0].m_nMax);
        EXPECT_EQ(c.digits, loaded.m_vecParamInfo[0].m_nDigits);
        EXPECT_EQ(c.stored, loaded.m_nDamageCap);
    }
}

TEST_F(SystemWordsPagesTest, ShortAndLongVectorsBindWhatTheyHold)
{
    // An old or damaged file: 40 terms, two title commands, ten parameter
    // records, two prediction switches; a test menu of seven commands.
    g_System.m_vecTerm.resize(40);
    g_System.m_vecTitleCmd.resize(2);
    g_System.m_vecParamInfo.resize(10);
    g_System.m_vecForecastItem.resize(2);
    g_System.m_vecTestCmd.resize(7);
    g_System.m_vecTestCmd[5].m_strName = "追加1";
    g_System.m_vecTestCmd[6].m_strName = "追加2";
    OpenWordPages();
    SetCheck(Hwnd(5), IDC_DBSYS5_MODE_IMAGE, false);
    HWND page5 = Hwnd(5);
    for (int id : {IDC_DBSYS5_TITLE_CHECK2, IDC_DBSYS5_TITLE_NAME2, IDC_DBSYS5_TITLE_NAME3, IDC_DBSYS5_PARAM_SHOW10,
                   IDC_DBSYS5_PARAM_NAME11, IDC_DBSYS5_FORECAST2, IDC_DBSYS5_FORECAST3}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Enabled(page5, id));
        EXPECT_FALSE(WordsPage(5)->IsBound(static_cast<uint16_t>(id)));
    }
    EXPECT_EQ("", ItemText(page5, IDC_DBSYS5_TITLE_NAME2));
    EXPECT_FALSE(Checked(page5, IDC_DBSYS5_TITLE_CHECK2));
    // The names beside the missing switches are terms, bound but disabled
    // (their switch shows unchecked).
    EXPECT_EQ("ダメージ", ItemText(page5, IDC_DBSYS5_TERM3));
    EXPECT_FALSE(Enabled(page5, IDC_DBSYS5_TERM3));
    EXPECT_TRUE(Enabled(page5, IDC_DBSYS5_TITLE_NAME1));
    EXPECT_TRUE(Enabled(page5, IDC_DBSYS5_PARAM_MAX8));
    // Terms 40 and up: page 8's last ones, page 9's three.
    EXPECT_FALSE(Enabled(Hwnd(8), IDC_DBSYS8_TERM41));
    EXPECT_TRUE(Enabled(Hwnd(8), IDC_DBSYS8_TERM32));
    EXPECT_FALSE(Enabled(Hwnd(9), IDC_DBSYS9_TERM52));
    // Unchecking the prediction switch and checking it again enables no
    // unbound row.
    SetCheck(page5, IDC_DBSYS5_SHOW_FORECAST, false);
    SetCheck(page5, IDC_DBSYS5_SHOW_FORECAST, true);
    EXPECT_FALSE(Enabled(page5, IDC_DBSYS5_FORECAST2));
    EXPECT_TRUE(Enabled(page5, IDC_DBSYS5_FORECAST1));
    ShowTab(kDbTabSystem5);
    EXPECT_FALSE(SaveScreenPng("database_system5_short_vectors").empty());
    SetText(page5, IDC_DBSYS5_TITLE_NAME1, "再開");
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(40, g_System.m_vecTerm.Count());
    EXPECT_EQ(2, g_System.m_vecTitleCmd.Count());
    EXPECT_EQ("再開", g_System.m_vecTitleCmd[1].m_strName);
    EXPECT_EQ(10, g_System.m_vecParamInfo.Count());
    EXPECT_EQ(2, g_System.m_vecForecastItem.Count());
    ASSERT_EQ(7, g_System.m_vecTestCmd.Count());
    EXPECT_EQ("追加2", g_System.m_vecTestCmd[6].m_strName);
    EXPECT_EQ(0u, boxes_.calls.size());
    EXPECT_TRUE(closes_.calls().empty());
}

TEST_F(SystemWordsPagesTest, PartyVariablesOfOnlyRecordZeroOpenAndClose)
{
    g_Database.m_vPtVal.resize(1);
    Open();
    ShowTab(kDbTabPartyVal);
    ASSERT_NE(nullptr, g_lpDbPtVal);
    HWND list = GetDlgItem(g_lpDbPtVal->m_hWnd, IDC_DB_PTVAL_LIST);
    EXPECT_EQ(1, ListCount(list));  // the extra row only
    ShowTab(kDbTabSystem5);
    ShowTab(kDbTabPartyVal);
    Press(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, g_lpPropDatabase);
    EXPECT_EQ(1, g_Database.m_vPtVal.Count());
    EXPECT_TRUE(closes_.calls().empty());
    EXPECT_EQ(0u, boxes_.calls.size()) << (boxes_.calls.empty() ? "" : boxes_.calls[0].text);
}

}  // namespace
