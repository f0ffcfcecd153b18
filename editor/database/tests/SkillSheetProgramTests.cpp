// The skill sheet in the editor program on a copy of the generated default
// project, the database window opened by the stage window's command and the
// sheet by the skill tab's button:
//  - skill 1 gets a name typed on the keyboard and the kind 時間 (the target
//    shows 時間, the クイック check greys); the sheet's OK and the database
//    window's Apply leave both in Skill.dat. Reopened, edited and closed
//    with the sheet's Cancel and the database window's OK, the file's skill
//    is unchanged. A screenshot shows the sheet with its effect preview.
//  - "CSVファイルに保存" answered Yes twice writes csv\Skill01.csv; the
//    test edits a skill's name and price in it as a spreadsheet would;
//    "CSVファイルの読込" answered Yes twice brings them into the sheet; OK
//    and Apply leave them in Skill.dat. A second export is refused and
//    leaves the file untouched. The Explorer windows the commands open are
//    closed by the test.
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <string>

#include "data/CsvFile.h"
#include "data/ProjectPaths.h"
#include "data/SkillCsv.h"
#include "data/SkillList.h"
#include "data/VectorSerial.h"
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

bool LoadLists(VECTOR_CLASS<cSkillList> &lists) { return LoadVectorFile(lists, g_strPathSkill) == 1; }

// The skill sheet opened by the skill tab's button; its page in *page.
HWND OpenSkillSheet(Editor &editor, HWND sheet, HWND *page)
{
    PostMessageA(sheet, PSM_SETCURSEL, TabIndex(kDbTabSkillList), 0);
    HWND button = CurrentPageControl(sheet, TabIndex(kDbTabSkillList), IDC_DBSKL_EDIT_SKILLS);
    if (!button) return nullptr;
    PostMessageA(button, BM_CLICK, 0, 0);
    HWND skills = editor.WaitWindow("#32770", "スキルの設定", 10000);
    if (!skills) return nullptr;
    HWND name = CurrentPageControl(skills, 0, IDC_DBSK_NAME);
    *page = name ? GetParent(name) : nullptr;
    return *page ? skills : nullptr;
}

void CloseSheet(HWND window, int button)
{
    PostMessageA(GetDlgItem(window, button), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(window); });
}

// A message box of the editor with the caption (a prefix of it), answered
// with the button; its text, or "" when none came.
std::string Answer(Editor &editor, const char *caption, int button)
{
    HWND box = nullptr;
    if (!testsupport::WaitForState([&] { return (box = FindProcessWindow(editor.Pid(), "#32770", caption)) != nullptr; },
                                   nullptr, testsupport::kStateDeadlineMs, 100))
        return "";
    const std::string text = editorproc::BoxText(box);
    PostMessageA(box, WM_COMMAND, button, 0);
    testsupport::WaitForState([&] { return !IsWindow(box); }, nullptr, testsupport::kStateDeadlineMs, 50);
    return text;
}

// Closes the file windows the commands open to show the CSV file (they
// belong to another process); how many there were.
BOOL CALLBACK CloseExplorer(HWND hWnd, LPARAM lParam)
{
    char cls[128] = {};
    GetClassNameA(hWnd, cls, sizeof cls);
    if (IsWindowVisible(hWnd) && (strstr(cls, "Explorer") || strstr(cls, "Cabinet"))) {
        PostMessageA(hWnd, WM_CLOSE, 0, 0);
        ++*reinterpret_cast<int *>(lParam);
    }
    return TRUE;
}
int CloseExplorerWindows()
{
    // Each command opens one: waited for, closed, and waited for until none
    // is left (so that the next command's window is a new one).
    int closed = 0;
    testsupport::WaitForState([&] {
        EnumWindows(&CloseExplorer, reinterpret_cast<LPARAM>(&closed));
        return closed > 0;
    }, nullptr, testsupport::kStateDeadlineMs, 200);
    testsupport::WaitForState([&] {
        int left = 0;
        EnumWindows(&CloseExplorer, reinterpret_cast<LPARAM>(&left));
        return left == 0;
    }, nullptr, testsupport::kStateDeadlineMs, 200);
    return closed;
}

void QuitEditor(Editor &editor, HWND stage)
{
    EXPECT_TRUE(CloseEditor(editor, stage));
}

TEST(SkillSheetProgram, NameAndKindReachSkillDatAndCancelKeepsIt)
{
    TempDir dir;
    Editor editor;
    HWND stage = nullptr;
    HWND sheet = StartOnDefaultProject(editor, &stage);
    ASSERT_TRUE(sheet) << "no database window";

    HWND page = nullptr;
    HWND skills = OpenSkillSheet(editor, sheet, &page);
    ASSERT_TRUE(skills) << "no skill sheet";
    EXPECT_FALSE(IsWindowEnabled(sheet));
    ASSERT_TRUE(TypeInto(GetDlgItem(page, IDC_DBSK_NAME), "slash"));
    HWND kind = GetDlgItem(page, IDC_DBSK_KIND);
    SendMessageA(kind, CB_SETCURSEL, 4, 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_DBSK_KIND, CBN_SELCHANGE), reinterpret_cast<LPARAM>(kind));
    char target[64] = {};
    // Another process's control tells its text only through the message.
    SendMessageA(GetDlgItem(page, IDC_DBSK_TARGET), WM_GETTEXT, sizeof target, reinterpret_cast<LPARAM>(target));
    EXPECT_STREQ("時間", target);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_DBSK_BATTLE_QUICK)));
    // The idle step draws the effect preview; it is painted on screen here.
    PaintNow(skills);
    EXPECT_FALSE(SaveScreenPng("skill_sheet_program").empty());
    CloseSheet(skills, IDOK);
    EXPECT_FALSE(IsWindow(skills));
    EXPECT_TRUE(ClickApply(sheet)) << "適用 stayed disabled";

    VECTOR_CLASS<cSkillList> lists;
    bool applied = false;
    testsupport::WaitForState([&] {
        return applied = LoadLists(lists) && lists.Count() > 0 && lists[0].m_vSkill.Count() > 1 &&
                         lists[0].m_vSkill[1].m_strName == "slash";
    });
    ASSERT_TRUE(applied) << "Skill.dat does not hold the typed skill name";
    EXPECT_EQ(4, lists[0].m_vSkill[1].m_nKind);
    EXPECT_EQ(2, lists[0].m_vSkill[1].m_nTarget);

    // Edited again, the sheet cancelled, the database window closed by OK:
    // the skill stays as applied.
    skills = OpenSkillSheet(editor, sheet, &page);
    ASSERT_TRUE(skills) << "no skill sheet the second time";
    ASSERT_TRUE(TypeInto(GetDlgItem(page, IDC_DBSK_NAME), "thrust"));
    CloseSheet(skills, IDCANCEL);
    EXPECT_FALSE(IsWindow(skills));
    BringToFront(sheet);
    CloseSheet(sheet, IDOK);
    EXPECT_FALSE(IsWindow(sheet));
    ASSERT_TRUE(LoadLists(lists));
    ASSERT_GT(lists[0].m_vSkill.Count(), 1);
    EXPECT_EQ("slash", lists[0].m_vSkill[1].m_strName);
    EXPECT_EQ(4, lists[0].m_vSkill[1].m_nKind);
    EXPECT_EQ(0, editor.errorBoxes) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);
    QuitEditor(editor, stage);
}

// The column of a heading in the CSV table's heading row ("No."), or -1.
int ColumnOf(const CSV_TABLE &table, int headerRow, const char *heading)
{
    const CSV_ROW &row = table[headerRow];
    for (int c = 0; c < row.Count(); ++c) {
        if (row[c] == heading) return c;
    }
    return -1;
}

TEST(SkillSheetProgram, CsvExportEditImportApplyAndASecondExportRefused)
{
    TempDir dir;
    Editor editor;
    HWND stage = nullptr;
    HWND sheet = StartOnDefaultProject(editor, &stage);
    ASSERT_TRUE(sheet) << "no database window";
    HWND page = nullptr;
    HWND skills = OpenSkillSheet(editor, sheet, &page);
    ASSERT_TRUE(skills) << "no skill sheet";

    const std::string path = SkillCsvPath(0);
    EXPECT_EQ("csv\\Skill01.csv", path);
    PostMessageA(GetDlgItem(page, IDC_DBSK_CSV_EXPORT), BM_CLICK, 0, 0);
    EXPECT_NE("", Answer(editor, "CSVファイルの保存", IDYES));
    EXPECT_NE(std::string::npos, Answer(editor, "CSVファイルの保存", IDYES).find("Skill01.csv"));
    EXPECT_EQ("保存完了！", Answer(editor, path.c_str(), IDOK));
    EXPECT_GE(CloseExplorerWindows(), 1);
    CSV_TABLE table;
    ASSERT_EQ(1, ReadCsvFile(path.c_str(), table));
    int header = -1;
    for (int r = 0; r < table.Count() && header < 0; ++r) {
        if (ColumnOf(table, r, "No.") >= 0) header = r;
    }
    ASSERT_EQ(8, header);  // the ninth heading row
    ASSERT_GT(table.Count(), header + 1);  // skill 1's row
    const int nameColumn = ColumnOf(table, header, "スキル名_d");
    const int priceColumn = ColumnOf(table, header, "値段_d");
    ASSERT_GE(nameColumn, 0);
    ASSERT_GE(priceColumn, 0);
    ASSERT_GT(table[header + 1].Count(), priceColumn);
    // As a spreadsheet saves it: the two cells changed, the rest as read.
    table[header + 1][nameColumn] = "炎の剣";
    table[header + 1][priceColumn] = "1200";
    ASSERT_EQ(1, WriteCsvFile(path.c_str(), table));

    PostMessageA(GetDlgItem(page, IDC_DBSK_CSV_IMPORT), BM_CLICK, 0, 0);
    EXPECT_NE("", Answer(editor, "CSVファイルの読込", IDYES));
    EXPECT_NE("", Answer(editor, "CSVファイルの読込", IDYES));
    EXPECT_NE(std::string::npos, Answer(editor, path.c_str(), IDOK).find("読み込み完了！"));
    CloseExplorerWindows();
    PaintNow(skills);
    EXPECT_FALSE(SaveScreenPng("skill_sheet_csv_import_program").empty());
    CloseSheet(skills, IDOK);
    EXPECT_FALSE(IsWindow(skills));
    EXPECT_TRUE(ClickApply(sheet)) << "適用 stayed disabled";
    VECTOR_CLASS<cSkillList> lists;
    bool applied = false;
    testsupport::WaitForState([&] {
        return applied = LoadLists(lists) && lists.Count() > 0 && lists[0].m_vSkill.Count() > 1 &&
                         lists[0].m_vSkill[1].m_strName == "炎の剣";
    });
    ASSERT_TRUE(applied) << "Skill.dat does not hold the imported name";
    EXPECT_EQ(1200, lists[0].m_vSkill[1].m_nPrice);

    // A second export: refused, the file untouched, Explorer shows it.
    const std::string before = testsupport::ReadAll(path.c_str());
    skills = OpenSkillSheet(editor, sheet, &page);
    ASSERT_TRUE(skills) << "no skill sheet the second time";
    PostMessageA(GetDlgItem(page, IDC_DBSK_CSV_EXPORT), BM_CLICK, 0, 0);
    EXPECT_NE("", Answer(editor, "CSVファイルの保存", IDYES));
    EXPECT_NE("", Answer(editor, "CSVファイルの保存", IDYES));
    EXPECT_NE(std::string::npos, Answer(editor, "エラー", IDOK).find("既に存在します"));
    CloseExplorerWindows();
    EXPECT_EQ(before, testsupport::ReadAll(path.c_str()));
    CloseSheet(skills, IDCANCEL);
    BringToFront(sheet);
    CloseSheet(sheet, IDOK);
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(0, editor.errorBoxes) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);
    QuitEditor(editor, stage);
}

}  // namespace
