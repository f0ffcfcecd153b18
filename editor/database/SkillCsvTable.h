#pragma once
// The skill CSV file as a table: the export's rows (nine heading rows, then
// one row per skill from skill 1) and the import's checks and conversions.
// Nothing here opens a window apart from the import's message boxes.
#include <string>

#include "data/Containers.h"
#include "data/CsvFile.h"
#include "data/Skill.h"
#include "data/SkillCsv.h"

// Rows of the file before the first skill.
constexpr int kSkillCsvHeadRows = 9;

// The CSV kind that names skill files (row of g_strCsvKind).
constexpr int kCsvKindSkill = 3;

// The type text of skill list listIndex: "スキル01" for list 0.
std::string SkillCsvTypeText(int listIndex);

// Fills table with the heading rows and skills 1 .. n-1 (skill 0 is the
// "no skill" placeholder and is not written). Always 1.
int BuildSkillCsvTable(CSV_TABLE &table, VECTOR_CLASS<cSkill> &skills,
                       const VECTOR_CLASS<CSV_COLUMN> &columns, const std::string &typeText);

// Checks a read table (type cell, "No." header row, data rows numbered 1..X,
// X = n - 1) before anything is written, then stores its cells into skills 1
// .. n-1 by the column names of the header row. Every cut or clamped cell is
// reported in its own box and stored all the same. 1 imported, 0 refused
// (skills untouched, the reason shown).
int ImportSkillCsv(VECTOR_CLASS<cSkill> &skills, const CSV_TABLE &table,
                   const VECTOR_CLASS<CSV_COLUMN> &columns, const std::string &typeText);
