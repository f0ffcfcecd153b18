/*
 * Turns a skill vector into the rows of a CSV table, and checks and loads such a table back into
 * the vector. The export writes nine heading rows, ending with hints, limits and a names row that
 * starts with "No.", then one numbered row per skill. The import finds the type cell and the "No."
 * row anywhere in the table and counts the numbered rows below it. Only when that count matches
 * the vector does it store each cell through its column's converter, showing a box for every value
 * that was cut or clamped.
 */
#include "editor/database/SkillCsvTable.h"

#include <cstdint>
#include <cstdlib>

#include "data/OptionLists.h"
#include "data/Report.h"
#include "data/Strings.h"
#include "framework/TextRules.h"

namespace {

const char kTypeHeading[] = "データタイプ";
const char kNumberHeading[] = "No.";

const CSV_ROW *RowAt(const CSV_TABLE &table, int r)
{
    return r >= 0 && r < table.Count() ? &table[r] : nullptr;
}

// Bounds-checked access: it gives null for a row or cell outside the table, so short rows are
// never read past their end.
const std::string *CellAt(const CSV_TABLE &table, int r, int c)
{
    const CSV_ROW *row = RowAt(table, r);
    return row && c >= 0 && c < row->Count() ? &(*row)[c] : nullptr;
}

// Check 1: a "データタイプ" cell with the type text right below it.
bool HasTypeCell(const CSV_TABLE &table, const std::string &typeText)
{
    // Any cell in any row may hold the heading. A match needs the cell directly below it, in the
    // same column, to equal the type text exactly; the export puts the two at rows 3 and 4 of
    // column 0.
    for (int r = 0; r < table.Count(); ++r) {
        for (int c = 0; c < table[r].Count(); ++c) {
            if (table[r][c] != kTypeHeading) continue;
            const std::string *below = CellAt(table, r + 1, c);
            if (below && *below == typeText) return true;
        }
    }
    return false;
}

// Check 2: the first row holding a "No." cell, or -1.
int FindHeaderRow(const CSV_TABLE &table)
{
    // The first row with a "No." cell in any column counts, even though the data rows are later
    // numbered from their first cell.
    for (int r = 0; r < table.Count(); ++r)
        for (const std::string &cell : table[r])
            if (cell == kNumberHeading) return r;
    return -1;
}

// Returns the first column whose name matches, or -1; the import skips header names that are not
// in columns.
int FindColumn(const VECTOR_CLASS<CSV_COLUMN> &columns, const std::string &name)
{
    for (int i = 0; i < columns.Count(); ++i)
        if (columns[i].m_strName == name) return i;
    return -1;
}

// The box for a value outside its column's range, with the stored value.
void ReportClamped(const CSV_COLUMN &column, cSkill &skill)
{
    std::string text;
    const char *name = skill.m_strName.c_str();
    const char *heading = column.m_strName.c_str();
    // The value is read back after it was stored, so the box shows the clamped result. The
    // column's type decides the width it is read at, and any other type shows no box.
    void *field = column.m_fnField(skill);
    switch (column.m_nType) {
    case CSVVALUETYPE_INT:
    case CSVVALUETYPE_LONG:
        StrFormat(text, "「%s」の「%s」が定められた範囲にありません。値は「%d」になります。", name, heading,
                  *static_cast<int32_t *>(field));
        break;
    case CSVVALUETYPE_SHORT:
        StrFormat(text, "「%s」の「%s」が定められた範囲にありません。値は「%d」になります。", name, heading,
                  *static_cast<int16_t *>(field));
        break;
    case CSVVALUETYPE_CHAR:
        StrFormat(text, "「%s」の「%s」が定められた範囲にありません。値は「%d」になります。", name, heading,
                  *static_cast<int8_t *>(field));
        break;
    case CSVVALUETYPE_UCHAR:
        StrFormat(text, "「%s」の「%s」が定められた範囲にありません。値は「%u」になります。", name, heading,
                  *static_cast<uint8_t *>(field));
        break;
    case CSVVALUETYPE_DOUBLE:
        StrFormat(text, "「%s」の「%s」が定められた範囲にありません。値は「%lf」になります。", name, heading,
                  *static_cast<double *>(field));
        break;
    case CSVVALUETYPE_FLOAT:
        StrFormat(text, "「%s」の「%s」が定められた範囲にありません。値は「%lf」になります。", name, heading,
                  static_cast<double>(*static_cast<float *>(field)));
        break;
    default: return;
    }
    MsgBoxActive(text.c_str(), nullptr, MB_OK);
}

void StoreCell(const CSV_COLUMN &column, const std::string &cell, cSkill &skill)
{
    // Memo columns and columns without a field accessor are never stored.
    if (column.m_nType == CSVVALUETYPE_MEMO || !column.m_fnField) return;
    if (column.m_nType == CSVVALUETYPE_STRING) {
        if (CsvCellToSkill(column, cell.c_str(), skill, &CountTextChars) == CSVCELL_CUT) {
            std::string text;
            StrFormat(text, "「%s」の「%s」の文字数がオーバーしています。値は「%s」になります。",
                      skill.m_strName.c_str(), column.m_strName.c_str(),
                      static_cast<std::string *>(column.m_fnField(skill))->c_str());
            MsgBoxActive(text.c_str(), nullptr, MB_OK);
        }
        return;
    }
    // Full-width digits are converted to half-width ones first, so numbers typed that way in a
    // spreadsheet still parse.
    std::string number = cell;
    ToHalfWidthNumber(number);
    if (CsvCellToSkill(column, number.c_str(), skill) == CSVCELL_CLAMPED) ReportClamped(column, skill);
}

}  // namespace

std::string SkillCsvTypeText(int listIndex)
{
    std::string text;
    // %02d pads to two digits but never cuts: list 0 gives 01, list 11 gives 12, and list 99 gives
    // 100.
    StrFormat(text, "%s%02d", g_strCsvKind[kCsvKindSkill], listIndex + 1);
    return text;
}

int BuildSkillCsvTable(CSV_TABLE &table, VECTOR_CLASS<cSkill> &skills,
                       const VECTOR_CLASS<CSV_COLUMN> &columns, const std::string &typeText)
{
    table.clear();
    table.push_back({"テキストエディタではなくExcelで編集してください。"});
    table.push_back({"※データ行より上（設定値以外）は原則編集禁止。データが読み込めなくなる可能性があります。"});
    table.push_back({""});
    table.push_back({kTypeHeading});
    table.push_back({typeText});
    table.push_back({""});
    // Each of these rows starts with a label cell, so column i lands in cell i+1, the same place
    // its values take in the data rows.
    CSV_ROW hints = {"ヒント→"}, limits = {"制限→"}, names = {kNumberHeading};
    for (const CSV_COLUMN &column : columns) {
        hints.push_back(column.m_strHint);
        limits.push_back(column.m_strLimit);
        names.push_back(column.m_strName);
    }
    table.push_back(hints);
    table.push_back(limits);
    table.push_back(names);
    // Skill k gets number k in its first cell. With three skills, the table ends with rows 9 and
    // 10, numbered 1 and 2.
    for (int k = 1; k < skills.Count(); ++k) {
        CSV_ROW row;
        std::string number;
        StrFormat(number, "%d", k);
        row.push_back(number);
        for (const CSV_COLUMN &column : columns) row.push_back(CsvCellFromSkill(column, skills[k]));
        table.push_back(row);
    }
    return 1;
}

int ImportSkillCsv(VECTOR_CLASS<cSkill> &skills, const CSV_TABLE &table,
                   const VECTOR_CLASS<CSV_COLUMN> &columns, const std::string &typeText)
{
    if (!HasTypeCell(table, typeText)) {
        ErrorBoxF("不正なファイルです。データタイプのセルが不正です。");
        return 0;
    }
    const int header = FindHeaderRow(table);
    if (header < 0) {
        ErrorBoxF("不正なファイルです。「No.」セルがありません。");
        return 0;
    }
    int dataRows = 0;
    // Data rows run from below the header to the end of the table or the first empty row; any rows
    // after an empty one are ignored. The numbers must go 1, 2, 3 in order, so a file numbered 1,
    // 3 is refused at its second row.
    for (int r = header + 1; r < table.Count() && table[r].Count() > 0; ++r) {
        // atoi's reading, saturating instead of overflowing.
        if (std::strtol(table[r][0].c_str(), nullptr, 10) != dataRows + 1) {
            ErrorBoxF("不正なファイルです。「No.」列が1列目にないかデータ番号が昇順（1～X）に並んでいない可能性があります。");
            return 0;
        }
        ++dataRows;
    }
    // An empty vector expects -1, which no count of rows can equal, so it is always refused.
    const int expected = skills.Count() - 1;
    if (dataRows != expected) {
        ErrorBoxF("不正なファイルです。データ数が一致しません。（csvファイルのデータ %d個 ≠ ゲームのデータ %d個）",
                  dataRows, expected);
        return 0;
    }

    const CSV_ROW &names = table[header];
    // Header cells are matched by name, so the order of columns in the file does not matter. A
    // name that appears twice is stored twice, and the later cell wins.
    for (int c = 0; c < names.Count(); ++c) {
        const int col = FindColumn(columns, names[c]);
        if (col < 0) continue;
        for (int k = 1; k < skills.Count(); ++k) {
            const std::string *cell = CellAt(table, header + k, c);
            if (!cell) break;  // a short row ends this column for the later skills too
            StoreCell(columns[col], *cell, skills[k]);
        }
    }
    return 1;
}
