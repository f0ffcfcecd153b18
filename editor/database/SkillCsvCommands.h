#pragma once
// The skill page's two CSV commands: export the skills of its skill list to
// "csv\\SkillNN.csv" and import them back into the page's working vector.
// Both first commit the sheet into the skill-list page; neither writes a
// database file.
#include <windows.h>

#include "data/Containers.h"
#include "data/Skill.h"
#include "data/SkillList.h"

// What the commands need of the skill page.
class SKILL_CSV_PAGE {
public:
    virtual ~SKILL_CSV_PAGE() = default;
    virtual HWND CsvOwnerWindow() = 0;
    // The sheet's commit: the working skills go into the skill-list page.
    virtual void CsvCommit() = 0;
    // The skill-list page's edit record (its index, name and skills).
    virtual cSkillList &CsvSkillList() = 0;
    // The page's working vector, which the import changes.
    virtual VECTOR_CLASS<cSkill> &CsvWorkingSkills() = 0;
    // After an accepted import: the record list takes the working vector
    // again and selects the row after the last skill.
    virtual void CsvAfterImport() = 0;
};

// Button "CSVファイルに保存". 1 when the file was written.
int RunSkillCsvExport(SKILL_CSV_PAGE &page);
// Button "CSVファイルの読込". 1 when the file was imported.
int RunSkillCsvImport(SKILL_CSV_PAGE &page);

// Test seam: how the commands show the file in Explorer (ShellSelectInExplorer
// by default), so that a test never starts Explorer.
using ShowInExplorerFn = BOOL (*)(const char *path, HWND owner);
ShowInExplorerFn SetShowInExplorerFn(ShowInExplorerFn fn);  // returns the previous one
