#pragma once
// The column model of the skill CSV export and import: one descriptor per
// column after the record number, with its heading, hint, limit text, value
// type and range, and the cSkill field it reads and writes. The export and
// import of the skill page walk g_vecSkillCsvColumn.
#include <string>

#include "data/Containers.h"

class cSkill;

// Value types of a column; the numbers are part of the model.
enum CSVVALUETYPE {
    CSVVALUETYPE_STRING = 0,  // a string field
    CSVVALUETYPE_INT = 1,     // 32-bit signed
    CSVVALUETYPE_SHORT = 2,   // 16-bit signed
    CSVVALUETYPE_CHAR = 3,    // 8-bit signed
    CSVVALUETYPE_UCHAR = 4,   // 8-bit unsigned
    CSVVALUETYPE_LONG = 5,    // 32-bit signed, treated exactly like INT
    CSVVALUETYPE_DOUBLE = 6,
    CSVVALUETYPE_FLOAT = 7,
    CSVVALUETYPE_MEMO = 8,    // free text bound to no field
};

// Where a column's value lives in a skill: the address of the field.
using CsvFieldFn = void *(*)(cSkill &skill);

class CSV_COLUMN {
public:
    std::string m_strName;   // heading
    std::string m_strHint;   // hint row, often empty
    std::string m_strLimit;  // limit row, derived by the builders
    int m_nType = CSVVALUETYPE_MEMO;
    double m_dMin = 0;
    double m_dMax = 0;
    int m_nDecimals = 0;     // digits after the point of a double or float
    int m_nMaxLen = 0;       // longest text in characters (a double-byte one counts once)
    CsvFieldFn m_fnField = nullptr;  // null for the memo column
    int m_nSize = 0;         // width of the field in bytes (0 for strings and memos)

    void SetString(const char *name, const char *hint, CsvFieldFn field, int maxLen);
    // Types 0 and 8 are refused with a trace line; the width is then kept.
    void SetNumber(const char *name, const char *hint, CsvFieldFn field, int type,
                   double min, double max, int decimals);
    void SetMemo(const char *name, const char *hint);
};

// What happened to a cell on import; a cut or clamped value is stored all the
// same and reported to the author.
enum CsvCellResult {
    CSVCELL_OK = 0,
    CSVCELL_CUT = 1,      // a text longer than the column allows
    CSVCELL_CLAMPED = 2,  // a number outside the column's range
};

// The 42 skill columns in file order.
constexpr int kSkillCsvColumnCount = 42;
void InitSkillCsvColumns(VECTOR_CLASS<CSV_COLUMN> &columns);
extern VECTOR_CLASS<CSV_COLUMN> g_vecSkillCsvColumn;

// The cell text of a column's value (export): a text holding a comma or a
// double quote is quoted (CsvQuoteCell), so it reads back unchanged; the memo
// column gives an empty cell.
std::string CsvCellFromSkill(const CSV_COLUMN &column, cSkill &skill);

// How many characters a text counts against a column's maximum length.
using CsvCharCountFn = int (*)(const char *text);

// Stores a cell into a column's field (import): texts longer than the column
// allows, counted by countChars (SjisCharCount when null), are cut with
// SubstrChars; numbers are read whole, range-checked and only then narrowed
// to the field (NaN gives the minimum, an infinity the nearer limit); the memo
// column changes nothing.
CsvCellResult CsvCellToSkill(const CSV_COLUMN &column, const char *cell, cSkill &skill,
                             CsvCharCountFn countChars = nullptr);

// Characters of a Shift-JIS text, a double-byte character counting as one.
int SjisCharCount(const char *text);

// The part of a Shift-JIS text from character start with count characters (a
// double-byte character counts as one, every other byte as one). A negative
// start is moved to 0 and the count shortened by as much; a start past the end
// gives an empty text; a count of -1, or one running past the end, takes the
// rest.
std::string SubstrChars(const std::string &text, int start, int count);

// In place: the full-width digits "０" to "９", "－" and "．" become their
// ASCII forms; every other character is stepped over whole.
void ToHalfWidthNumber(std::string &text);
