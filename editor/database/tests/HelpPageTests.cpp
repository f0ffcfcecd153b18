// The help page and its text dialog in the real database window. Cases:
//  - an empty help table opens with one topic of one empty paragraph,
//    shown as row 1
//  - "挿入" then Cancel leaves the paragraphs as they were; "挿入" then OK
//    stores the text and selects the row after the new paragraph
//  - typed text past 39 characters a line or 29 lines is cut ("#P" codes
//    count as one; a long line wraps onto the next); Cancel after typing
//    keeps the paragraph
//  - the symbol combo redraws the preview and its number is not stored
#include "editor/database/tests/DatabaseFixture.h"

#include "data/Help.h"
#include "editor/database/HelpPage.h"
#include "editor/database/TextDialog.h"
#include "framework/TextRules.h"
#include "tests/common/ScreenShot.h"

namespace {

using namespace dbtest;

class HelpPageTest : public DatabaseFixture {
protected:
    // No help topics: the page makes the first one.
    void WriteTables() override
    {
        VECTOR_CLASS<cEdHelp> none;
        SaveVectorFile(none, g_strPathHelp);
    }

    DLG_DB_HELP &OpenHelp()
    {
        Open();
        ShowTab(kDbTabHelp);
        EXPECT_NE(nullptr, g_lpDbHelp);
        return *g_lpDbHelp;
    }

    static HWND Page() { return g_lpDbHelp ? g_lpDbHelp->m_hWnd : nullptr; }
    static VECTOR_CLASS<cEdHelpText> &Work(int topic) { return g_lpDbHelp->m_vecWork.At(topic).m_vText; }

    // Clicks a button of the page that opens the text dialog; act works the
    // dialog from another thread (and ends it).
    template <class Act>
    static bool ThroughTextDialog(int button, Act act)
    {
        bool seen = false;
        std::thread worker = OnDialog("本文", IDC_TEXT_EDIT, act, &seen);
        ClickItem(Page(), button);
        worker.join();
        Drain();
        return seen;
    }

    static void TypeText(HWND dlg, const std::string &text)
    {
        SendMessageA(GetDlgItem(dlg, IDC_TEXT_EDIT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
};

TEST_F(HelpPageTest, EmptyTableOpensWithOneTopicOfOneParagraph)
{
    DLG_DB_HELP &page = OpenHelp();
    ASSERT_NE(nullptr, Page());
    ASSERT_EQ(1, page.m_vecWork.Count());
    ASSERT_EQ(1, Work(0).Count());
    HWND topics = GetDlgItem(Page(), IDC_DBHELP_LIST);
    ASSERT_EQ(2, ListCount(topics));  // the topic and the extra row
    EXPECT_EQ("1 ", ListRow(topics, 0));
    EXPECT_EQ(2, ListCount(GetDlgItem(Page(), IDC_DBHELP_TEXT_LIST)));
    SetDlgItemTextA(Page(), IDC_DBHELP_TITLE, "操作");
    Drain();
    EXPECT_EQ("1 操作", ListRow(topics, 0));
    EXPECT_EQ("操作", page.m_vecWork[0].m_strTitle);
}

TEST_F(HelpPageTest, InsertThenCancelOrOkAndTheLimitsOfTheText)
{
    OpenHelp();
    ASSERT_NE(nullptr, Page());
    HWND paragraphs = GetDlgItem(Page(), IDC_DBHELP_TEXT_LIST);

    // Cancel after typing: no new paragraph.
    EXPECT_TRUE(ThroughTextDialog(IDC_DBHELP_TEXT_INSERT, [](HWND dlg) {
        TypeText(dlg, "消える");
        SendClick(dlg, IDC_DBDLG_CANCEL);
    }));
    ASSERT_EQ(1, Work(0).Count());
    EXPECT_EQ("", Work(0)[0].m_strText);
    EXPECT_EQ(2, ListCount(paragraphs));

    // OK: the new paragraph before row 0, the selection on the row after it.
    EXPECT_TRUE(ThroughTextDialog(IDC_DBHELP_TEXT_INSERT, [](HWND dlg) {
        TypeText(dlg, "最初の段落");
        SendClick(dlg, IDC_DBDLG_OK);
    }));
    ASSERT_EQ(2, Work(0).Count());
    EXPECT_EQ("最初の段落", Work(0)[0].m_strText);
    EXPECT_EQ("", Work(0)[1].m_strText);
    EXPECT_EQ("1 最初の段落", ListRow(paragraphs, 0));
    EXPECT_EQ(1, SendMessageA(paragraphs, LB_GETCARETINDEX, 0, 0));
    EXPECT_GT(SendMessageA(paragraphs, LB_GETSEL, 1, 0), 0);
    EXPECT_EQ(0, SendMessageA(paragraphs, LB_GETSEL, 0, 0));

    // Editing the first paragraph by typing: characters past 39 on a line
    // and lines past 29 are cut; "#P12." counts as one character.
    SelectListRow(Page(), IDC_DBHELP_TEXT_LIST, 0);
    const std::string line39 = "#P12." + std::string(38, 'a');
    std::string typed = std::string(41, 'b') + "\r" + line39 + "a";
    for (int i = 2; i < 31; ++i) typed += "\rc";
    std::string shown;
    EXPECT_TRUE(ThroughTextDialog(IDC_DBHELP_TEXT_EDIT, [&](HWND dlg) {
        HWND edit = GetDlgItem(dlg, IDC_TEXT_EDIT);
        SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        for (char ch : typed) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(ch), 1);
        char text[4096] = {};
        GetDlgItemTextA(dlg, IDC_TEXT_EDIT, text, sizeof text);
        shown = text;
        SendClick(dlg, IDC_DBDLG_OK);
    }));
    const std::string &stored = Work(0)[0].m_strText;
    EXPECT_EQ(shown, stored);
    int lines = 1;
    for (char ch : stored) lines += ch == '\n' ? 1 : 0;
    EXPECT_EQ(29, lines);
    // No line holds more than 39 characters; the code line is whole.
    size_t start = 0;
    while (start <= stored.size()) {
        size_t end = stored.find("\r\n", start);
        if (end == std::string::npos) end = stored.size();
        EXPECT_LE(CountTextChars(stored.substr(start, end - start).c_str()), kHelpLineChars);
        start = end + 2;
    }
    EXPECT_EQ(std::string(39, 'b'), stored.substr(0, 39));
    EXPECT_NE(std::string::npos, stored.find("\r\n#P12.aaaa"));

    // Cancel after typing keeps the stored text.
    EXPECT_TRUE(ThroughTextDialog(IDC_DBHELP_TEXT_EDIT, [](HWND dlg) {
        TypeText(dlg, "違う");
        SendClick(dlg, IDC_DBDLG_CANCEL);
    }));
    EXPECT_EQ(shown, Work(0)[0].m_strText);

    // "削除" of the first paragraph.
    SelectListRow(Page(), IDC_DBHELP_TEXT_LIST, 0);
    ClickItem(Page(), IDC_DBHELP_TEXT_DELETE);
    ASSERT_EQ(1, Work(0).Count());
    EXPECT_EQ("", Work(0)[0].m_strText);
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(HelpPageTest, SymbolChoiceRedrawsThePreviewAndIsNotStored)
{
    OpenHelp();
    ASSERT_NE(nullptr, Page());
    SelectListRow(Page(), IDC_DBHELP_TEXT_LIST, 0);
    int rows = -1;
    int firstSelection = -2;
    bool shot = false;
    EXPECT_TRUE(ThroughTextDialog(IDC_DBHELP_TEXT_EDIT, [&](HWND dlg) {
        HWND combo = GetDlgItem(dlg, IDC_TEXT_SYMBOL);
        rows = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
        firstSelection = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
        if (rows > 3) {
            SendMessageA(combo, CB_SETCURSEL, 3, 0);
            SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_TEXT_SYMBOL, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        }
        TypeText(dlg, "#P3.の説明");
        // Painted when it returns (the paint is sent to the dialog's thread).
        RedrawWindow(dlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        shot = !SaveScreenPng("database_help_text_dialog").empty();
        SendClick(dlg, IDC_DBDLG_OK);
    }));
    EXPECT_TRUE(shot);
    EXPECT_EQ("#P3.の説明", Work(0)[0].m_strText);
    // The project's symbol sheet gives the combo its rows; the next run
    // starts from symbol 0 again.
    if (rows > 0) {
        EXPECT_EQ(0, firstSelection);
        int again = -2;
        EXPECT_TRUE(ThroughTextDialog(IDC_DBHELP_TEXT_EDIT, [&](HWND dlg) {
            again = static_cast<int>(SendDlgItemMessageA(dlg, IDC_TEXT_SYMBOL, CB_GETCURSEL, 0, 0));
            SendClick(dlg, IDC_DBDLG_CANCEL);
        }));
        EXPECT_EQ(0, again);
    }
}

}  // namespace
