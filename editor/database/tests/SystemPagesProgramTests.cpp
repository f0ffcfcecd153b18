// The editor program on a copy of the generated default project: the main
// stage window's database command opens the sheet. A game name typed on
// システム1, the turn mode set to シンプル on システム3, an element renamed
// through the element dialog and another font chosen on システム4: Apply
// leaves System.dat holding all four (read back with the record's loader);
// a screenshot shows page 4 with its font preview. Other edits on the same
// pages and Cancel leave the file's bytes; opened again the sheet shows the
// applied name and OK closes it.
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <string>

#include "data/ProjectPaths.h"
#include "data/System.h"
#include "data/tests/TestSupport.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/tests/DatabaseProgramFixture.h"
#include "editor/resources/resource.h"
#include "editor/stage/tests/EditorProcess.h"
#include "tests/common/ScreenShot.h"
#include "tests/common/TempDir.h"
#include "tools/make_default_project/DefaultProject.h"

namespace {

using editorproc::Editor;
using editorproc::FindProcessWindow;

using namespace dbprogram;

// Shows a tab and waits for its page's control; the page.
HWND ShowTab(HWND sheet, int tab, int controlId)
{
    PostMessageA(sheet, PSM_SETCURSEL, TabIndex(tab), 0);
    HWND control = CurrentPageControl(sheet, TabIndex(tab), controlId);
    testsupport::WaitForState([&] { return control && IsWindowVisible(control); });
    return control && IsWindowVisible(control) ? GetParent(control) : nullptr;
}

// The first element's name through the element dialog.
bool RenameElement(Editor &editor, HWND page, const char *name)
{
    HWND list = GetDlgItem(page, IDC_DBSYS4_ELEM_LIST);
    SendMessageA(list, LB_SETSEL, FALSE, -1);
    SendMessageA(list, LB_SETSEL, TRUE, 0);
    SendMessageA(list, LB_SETCARETINDEX, 0, 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_DBSYS4_ELEM_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    PostMessageA(GetDlgItem(page, IDC_DBSYS4_ELEM_EDIT), BM_CLICK, 0, 0);
    HWND dlg = editor.WaitWindow("#32770", "属性の種類", 10000);
    if (!dlg) return false;
    SendMessageA(GetDlgItem(dlg, IDC_ELEM_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name));
    PostMessageA(GetDlgItem(dlg, IDC_DBDLG_OK), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(dlg); });
    return !IsWindow(dlg);
}

// The four edits: a game name by keyboard, the turn mode, an element, a font.
void EditSystem(Editor &editor, HWND sheet, const char *gameName, int turnMode, const char *element, int font,
                bool shot = true)
{
    HWND page1 = ShowTab(sheet, kDbTabSystem1, IDC_DBSYS1_GAME_NAME);
    ASSERT_TRUE(page1) << "no system page 1";
    // The keys go to the sheet (a closed dialog may have left another
    // window of the editor in front).
    BringToFront(sheet);
    ASSERT_EQ(GetForegroundWindow(), sheet);
    if (shot) {
        EXPECT_TRUE(TypeInto(GetDlgItem(page1, IDC_DBSYS1_GAME_NAME), gameName));
    } else {
        // The second pass sets the text: its keys would reach whatever window
        // the closed element dialog left in front.
        SendMessageA(GetDlgItem(page1, IDC_DBSYS1_GAME_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(gameName));
    }
    HWND page3 = ShowTab(sheet, kDbTabSystem3, IDC_DBSYS3_TURN_MODE);
    ASSERT_TRUE(page3) << "no system page 3";
    ChooseRow(page3, IDC_DBSYS3_TURN_MODE, turnMode);
    HWND page4 = ShowTab(sheet, kDbTabSystem4, IDC_DBSYS4_ELEM_LIST);
    ASSERT_TRUE(page4) << "no system page 4";
    ASSERT_TRUE(RenameElement(editor, page4, element));
    ChooseRow(page4, IDC_DBSYS4_FONT, font);
    PaintNow(page4);
    if (shot) {
        EXPECT_FALSE(SaveScreenPng("database_system4_program").empty());
    }
}

// The sheet's OK and the editor's close must both end. Two faults kept them
// open: system page 3 enabled ids in vectors that do not hold them (each a
// close request to the program, whose quit question then stood in front),
// and an OK given while the editor was inactive (the element dialog's close
// can leave it so) was noticed only at the next message, which it swallowed.
TEST(SystemPagesProgram, FourEditsAreAppliedAndCancelKeepsTheFile)
{
    TempDir dir;
    Editor editor;
    HWND stage = nullptr;
    HWND sheet = StartOnDefaultProject(editor, &stage);
    ASSERT_TRUE(sheet) << "no database window";

    EditSystem(editor, sheet, "quest", 1, "炎", 3, true);
    EXPECT_TRUE(ClickApply(sheet)) << "適用 stayed disabled";
    cSystem loaded;
    bool applied = false;
    testsupport::WaitForState(
        [&] { return applied = loaded.Load(g_strPathSystem) && loaded.m_strGameName == "quest"; });
    ASSERT_TRUE(applied) << "System.dat does not hold the typed name";
    EXPECT_EQ(1, loaded.m_nTurnMode);
    ASSERT_GE(loaded.m_vecElem.Count(), 2);
    EXPECT_EQ("炎", loaded.m_vecElem[1].m_strName);
    EXPECT_EQ(3, loaded.m_nFont);

    // Other edits on the same four pages, then Cancel: the file keeps its bytes.
    const std::string appliedBytes = testsupport::ReadAll(g_strPathSystem);
    EditSystem(editor, sheet, "other", 0, "水", 1, false);
    PostMessageA(GetDlgItem(sheet, IDCANCEL), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(sheet); });
    if (IsWindow(sheet)) SaveScreenPng("database_system_program_cancel");
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(appliedBytes, testsupport::ReadAll(g_strPathSystem));

    // Opened again, the sheet shows what was applied and closes with OK.
    PostMessageA(stage, WM_COMMAND, kCmdDatabase, 0);
    sheet = editor.WaitWindow("#32770", "データベースの設定");
    ASSERT_TRUE(sheet) << "the database window did not open again";
    HWND page1 = ShowTab(sheet, kDbTabSystem1, IDC_DBSYS1_GAME_NAME);
    ASSERT_TRUE(page1);
    char shown[32] = {};
    SendMessageA(GetDlgItem(page1, IDC_DBSYS1_GAME_NAME), WM_GETTEXT, sizeof shown, reinterpret_cast<LPARAM>(shown));
    EXPECT_STREQ("quest", shown);
    PostMessageA(GetDlgItem(sheet, IDOK), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(sheet); });
    if (IsWindow(sheet)) SaveScreenPng("database_system_program_close");
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(0, editor.errorBoxes) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);

    EXPECT_TRUE(CloseEditor(editor, stage));
}

}  // namespace
