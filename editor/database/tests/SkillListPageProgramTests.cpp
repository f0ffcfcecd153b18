// The editor program on a copy of the generated default project: the main
// stage window's database command opens the sheet; on the skill tab a list
// name is typed, a category added with "新規", double-clicked and named
// "火" in the category dialog, OK, Apply: "data\\database\\Skill.dat" holds
// both (read back with the skill-list loader). The class tab's sense dialog
// then shows one row per category of that list. Another edit, then Cancel,
// leaves the file's bytes as they were. Screenshots of the page and the
// sense dialog are kept.
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <string>

#include "data/ProjectPaths.h"
#include "data/SkillList.h"
#include "data/VectorSerial.h"
#include "data/tests/TestSupport.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/resources/resource.h"
#include "editor/database/tests/DatabaseProgramFixture.h"
#include "editor/stage/tests/EditorProcess.h"
#include "tests/common/ScreenShot.h"
#include "tests/common/TempDir.h"
#include "tools/make_default_project/DefaultProject.h"

namespace {

using editorproc::Editor;
using editorproc::FindProcessWindow;

using namespace dbprogram;

// A double click on the selected row of a list of another process's page.
void DoubleClickSelected(HWND page, int id)
{
    PostMessageA(page, WM_COMMAND, MAKEWPARAM(id, LBN_DBLCLK), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
}

HWND WaitDialog(DWORD pid, const char *title, int childId)
{
    HWND dlg = nullptr;
    testsupport::WaitForState(
        [&] {
            dlg = FindProcessWindow(pid, "#32770", title);
            return dlg && GetDlgItem(dlg, childId) && IsWindowVisible(dlg);
        },
        nullptr, testsupport::kStateDeadlineMs, 100);
    return dlg && GetDlgItem(dlg, childId) && IsWindowVisible(dlg) ? dlg : nullptr;
}

bool LoadLists(VECTOR_CLASS<cSkillList> &lists) { return LoadVectorFile(lists, g_strPathSkill) == 1; }

TEST(SkillListPageProgram, NamedListAndCategoryAreAppliedAndCancelKeepsTheFile)
{
    TempDir dir;
    Editor editor;
    HWND stage = nullptr;
    HWND sheet = StartOnDefaultProject(editor, &stage);
    ASSERT_TRUE(sheet) << "no database window";
    PostMessageA(sheet, PSM_SETCURSEL, TabIndex(kDbTabSkillList), 0);
    HWND list = CurrentPageControl(sheet, TabIndex(kDbTabSkillList), IDC_DBSKL_LIST);
    HWND page = list ? GetParent(list) : nullptr;
    ASSERT_TRUE(page) << "the skill-list page is not there";
    BringToFront(sheet);
    ASSERT_EQ(GetForegroundWindow(), sheet);

    ASSERT_TRUE(TypeInto(GetDlgItem(page, IDC_DBSKL_NAME), "magic"));
    HWND categories = GetDlgItem(page, IDC_DBSKL_CATEG_LIST);
    const LRESULT rowsBefore = SendMessageA(categories, LB_GETCOUNT, 0, 0);
    PostMessageA(GetDlgItem(page, IDC_DBSKL_CATEG_NEW), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return SendMessageA(categories, LB_GETCOUNT, 0, 0) != rowsBefore; });
    ASSERT_EQ(3, SendMessageA(categories, LB_GETCOUNT, 0, 0));  // two categories and the extra row
    DoubleClickSelected(page, IDC_DBSKL_CATEG_LIST);
    HWND categ = WaitDialog(editor.Pid(), "カテゴリー", IDC_CATEG_RATE);
    ASSERT_TRUE(categ) << "no category dialog";
    SendMessageA(GetDlgItem(categ, IDC_CATEG_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("火"));
    PostMessageA(GetDlgItem(categ, IDC_DBDLG_OK), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(categ); });
    EXPECT_FALSE(IsWindow(categ));
    PaintNow(sheet);
    EXPECT_FALSE(SaveScreenPng("database_skilllist_program").empty());
    EXPECT_TRUE(ClickApply(sheet)) << "適用 stayed disabled";

    VECTOR_CLASS<cSkillList> lists;
    bool applied = false;
    testsupport::WaitForState([&] {
        return applied = LoadLists(lists) && lists.Count() > 0 && lists[0].m_strName == "magic" &&
                         lists[0].m_vCateg.Count() == 2;
    });
    ASSERT_TRUE(applied) << "Skill.dat does not hold the typed name and the new category";
    EXPECT_EQ("火", lists[0].m_vCateg[1].m_strName);
    EXPECT_DOUBLE_EQ(1.0, lists[0].m_vCateg[1].m_dRate);

    // The class tab: the sense dialog of the first list, one row per category.
    PostMessageA(sheet, PSM_SETCURSEL, TabIndex(kDbTabClass), 0);
    HWND senseList = CurrentPageControl(sheet, TabIndex(kDbTabClass), IDC_DBCLASS_SENSE_LIST);
    HWND classPage = senseList ? GetParent(senseList) : nullptr;
    ASSERT_TRUE(classPage);
    PostMessageA(GetDlgItem(classPage, IDC_DBCLASS_SENSE_EDIT), BM_CLICK, 0, 0);
    HWND sense = WaitDialog(editor.Pid(), "センス", IDC_SENSE_LIST);
    ASSERT_TRUE(sense) << "no sense dialog";
    PaintNow(sense);
    EXPECT_EQ(3, SendMessageA(GetDlgItem(sense, IDC_SENSE_LIST), LB_GETCOUNT, 0, 0));
    EXPECT_FALSE(SaveScreenPng("database_sense_program").empty());
    PostMessageA(sense, WM_CLOSE, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(sense); });
    EXPECT_FALSE(IsWindow(sense));

    // Another edit, then Cancel: the file stays byte for byte.
    const std::string before = testsupport::ReadAll(g_strPathSkill);
    PostMessageA(sheet, PSM_SETCURSEL, TabIndex(kDbTabSkillList), 0);
    ASSERT_EQ(list, CurrentPageControl(sheet, TabIndex(kDbTabSkillList), IDC_DBSKL_LIST));
    EXPECT_TRUE(TypeInto(GetDlgItem(page, IDC_DBSKL_NAME), "x"));
    PostMessageA(GetDlgItem(sheet, IDCANCEL), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(sheet); });
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(before, testsupport::ReadAll(g_strPathSkill));
    EXPECT_EQ(0, editor.errorBoxes) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);

    EXPECT_TRUE(CloseEditor(editor, stage));
}

}  // namespace
