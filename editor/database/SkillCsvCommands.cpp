/*
 * Runs the skill page's CSV export and import as a chain of steps: agree to commit, commit the
 * sheet through SKILL_CSV_PAGE, agree to the file named from the list index, then write or read.
 * Export builds a table from the committed list's skills and refuses a file that already exists.
 * Import reads the file, converts it into the page's working vector, and restores that vector when
 * the conversion refuses. Export shows the file through g_fnShowInExplorer on every path past its
 * second question, import only after success; tests can replace that function.
 */
#include "editor/database/SkillCsvCommands.h"

#include <string>

#include "data/CsvFile.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/Strings.h"
#include "editor/database/SkillCsvTable.h"
#include "framework/FileDialogs.h"

namespace {

ShowInExplorerFn g_fnShowInExplorer = &ShellSelectInExplorer;

const char kExportCaption[] = "CSVファイルの保存";
const char kImportCaption[] = "CSVファイルの読込";
const char kCancelled[] = "中止しました。";
const char kSaveFirst[] =
    "このコマンドを実行するには現在の設定（データベース全体）を保存する必要があります。\n\n保存しますか？";

// A Yes/No question; No shows "中止しました。" under the same caption.
bool Confirm(HWND owner, const char *text, const char *caption)
{
    if (ShowMessageBox(owner, text, caption, MB_YESNO) == IDYES) return true;
    ShowMessageBox(owner, kCancelled, caption, MB_OK);
    return false;
}

}  // namespace

ShowInExplorerFn SetShowInExplorerFn(ShowInExplorerFn fn)
{
    ShowInExplorerFn previous = g_fnShowInExplorer;
    // A null argument restores ShellSelectInExplorer, so the pointer is never left null.
    g_fnShowInExplorer = fn ? fn : &ShellSelectInExplorer;
    return previous;
}

int RunSkillCsvExport(SKILL_CSV_PAGE &page)
{
    HWND owner = page.CsvOwnerWindow();
    if (!Confirm(owner, kSaveFirst, kExportCaption)) return 0;
    // Committing first makes CsvSkillList hold the sheet's current skills, which are what the
    // export writes.
    page.CsvCommit();
    cSkillList &list = page.CsvSkillList();
    const std::string path = SkillCsvPath(list.m_nIndex);
    const std::string type = SkillCsvTypeText(list.m_nIndex);

    std::string question;
    StrFormat(question,
              "%sデータをCSV形式のファイル「%s」（相対パス）に保存します。\n\n※CSV形式のファイルはExcelで編集してください。\n\n「%s」に保存しますか？",
              list.m_strName.c_str(), path.c_str(), path.c_str());
    if (!Confirm(owner, question.c_str(), kExportCaption)) return 0;

    // An existing file is never overwritten. The box asks the user to delete or rename it, and the
    // file is shown so that can be done.
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
        ErrorBoxF("保存に失敗しました。\n「%s」は既に存在します。\n新しいCSVファイルを保存するために既存ファイルを削除するかファイル名を変更してから、再度このコマンドを実行して下さい。",
                  path.c_str());
        g_fnShowInExplorer(path.c_str(), owner);
        return 0;
    }
    CSV_TABLE table;
    BuildSkillCsvTable(table, list.m_vSkill, g_vecSkillCsvColumn, type);
    if (WriteCsvFile(path.c_str(), table)) {
        MsgBoxActive("保存完了！", path.c_str(), MB_OK);
        g_fnShowInExplorer(path.c_str(), owner);
        return 1;
    }
    ErrorBoxF("「%s」の保存に失敗しました。\nExcelなどで使用中の可能性があります。", path.c_str());
    g_fnShowInExplorer(path.c_str(), owner);
    return 0;
}

int RunSkillCsvImport(SKILL_CSV_PAGE &page)
{
    HWND owner = page.CsvOwnerWindow();
    if (!Confirm(owner, kSaveFirst, kImportCaption)) return 0;
    page.CsvCommit();
    cSkillList &list = page.CsvSkillList();
    const std::string path = SkillCsvPath(list.m_nIndex);
    const std::string type = SkillCsvTypeText(list.m_nIndex);

    std::string question;
    StrFormat(question,
              "CSV形式のファイル「%s」（相対パス）から%sデータを読み込んで更新します。\n\n※CSV形式のファイルはExcelで編集してください。\n※現在（読み込む前）のデータ数とCSVファイルのデータ数が一致しないと読み込みに失敗します。\n\n「%s」を読み込みますか？",
              path.c_str(), list.m_strName.c_str(), path.c_str());
    if (!Confirm(owner, question.c_str(), kImportCaption)) return 0;

    CSV_TABLE table;
    if (!ReadCsvFile(path.c_str(), table)) {
        ErrorBoxF("「%s」の読み込みに失敗しました。\nファイルが存在しない、またはExcelなどで使用中の可能性があります。",
                  path.c_str());
        return 0;
    }
    VECTOR_CLASS<cSkill> &working = page.CsvWorkingSkills();
    // The copy taken before the import is put back when the import refuses, so a refusal never
    // leaves the working skills half-changed.
    const VECTOR_CLASS<cSkill> before = working;
    if (!ImportSkillCsv(working, table, g_vecSkillCsvColumn, type)) {
        working = before;
        return 0;
    }
    // Only after the import is accepted does the page's record list take the working vector again.
    page.CsvAfterImport();
    MsgBoxActive("読み込み完了！\n念のため設定値に問題がないか確認してください。\n問題があった場合、「キャンセル」ボタンを押すことで読み込む前の設定に戻せます。",
                 path.c_str(), MB_OK);
    g_fnShowInExplorer(path.c_str(), owner);
    return 1;
}
