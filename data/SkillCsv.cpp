/*
 * Describes the skill CSV columns and moves single cells between text and cSkill fields. Each
 * CSV_COLUMN carries a function that returns the address of its field in a given skill.
 * CsvCellFromSkill formats that field by the column type; CsvCellToSkill parses the cell, cuts or
 * clamps it, and only then narrows it into the field. InitSkillCsvColumns appends the columns in
 * file order from one reused descriptor. The Shift-JIS helpers count and cut text by characters,
 * stepping over each double-byte character whole.
 */
#include "data/SkillCsv.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/CsvFile.h"
#include "data/Files.h"
#include "data/Report.h"
#include "data/Skill.h"
#include "data/Strings.h"

VECTOR_CLASS<CSV_COLUMN> g_vecSkillCsvColumn;

namespace {

// Field widths by value type; 0 for the string and memo columns.
constexpr int kTypeWidth[] = {0, 4, 2, 1, 1, 4, 8, 4, 0};
// Ties the table to the enum: a type added without a width stops the build.
static_assert(sizeof kTypeWidth / sizeof kTypeWidth[0] == CSVVALUETYPE_MEMO + 1, "one width per type");

bool IsFloating(int type) { return type == CSVVALUETYPE_DOUBLE || type == CSVVALUETYPE_FLOAT; }

// One instantiation per member gives each column a plain function pointer, whatever the member's
// type.
template <class M, M cSkill::*Member>
void *FieldOf(cSkill &skill) { return &(skill.*Member); }

// Array elements cannot be named by a member pointer, so each index gets an instantiation of its
// own.
template <int I>
void *SubEffectA(cSkill &skill) { return &skill.m_nSubEffectA[I]; }
template <int I>
void *SubEffectB(cSkill &skill) { return &skill.m_nSubEffectB[I]; }

#define QM_FIELD(member) (&FieldOf<decltype(cSkill::member), &cSkill::member>)

}  // namespace

// Every member is assigned, so a reused descriptor keeps nothing from its previous column. A
// maxLen of 8 gives the limit "8文字まで".
void CSV_COLUMN::SetString(const char *name, const char *hint, CsvFieldFn field, int maxLen)
{
    StrSetSz(m_strName, name);
    StrSetSz(m_strHint, hint);
    StrFormat(m_strLimit, "%d文字まで", maxLen);
    m_nType = CSVVALUETYPE_STRING;
    m_dMin = 0;
    m_dMax = 0;
    m_nDecimals = 0;
    m_nMaxLen = maxLen;
    m_fnField = field;
    m_nSize = 0;
}

void CSV_COLUMN::SetNumber(const char *name, const char *hint, CsvFieldFn field, int type,
                           double min, double max, int decimals)
{
    StrSetSz(m_strName, name);
    StrSetSz(m_strHint, hint);
    // Limit text: min 0 and max 999.99 with 2 decimals give "0.00～999.99"; an integer range of
    // -999 to 999 gives "-999～999".
    if (IsFloating(type))
        StrFormat(m_strLimit, "%.*f～%.*f", decimals, min, decimals, max);
    else
        StrFormat(m_strLimit, "%d～%d", static_cast<int>(min), static_cast<int>(max));
    m_nType = type;
    m_dMin = min;
    m_dMax = max;
    m_nDecimals = decimals;
    m_nMaxLen = 0;
    m_fnField = field;
    // Widths come from kTypeWidth by type; for example, a double (type 6) is 8 bytes.
    if (type == CSVVALUETYPE_STRING || type == CSVVALUETYPE_MEMO)
        ECSP("%s", "不正な指定：CSVVALUETYPE_STRING || CSVVALUETYPE_MEMO");
    else if (type > CSVVALUETYPE_STRING && type < CSVVALUETYPE_MEMO)
        m_nSize = kTypeWidth[type];
}

void CSV_COLUMN::SetMemo(const char *name, const char *hint)
{
    StrSetSz(m_strName, name);
    StrSetSz(m_strHint, hint);
    m_strLimit.clear();
    m_nType = CSVVALUETYPE_MEMO;
    m_dMin = 0;
    m_dMax = 0;
    m_nDecimals = 0;
    m_nMaxLen = 0;
    m_fnField = nullptr;
    m_nSize = 0;
}

void InitSkillCsvColumns(VECTOR_CLASS<CSV_COLUMN> &columns)
{
    static const char *const kStats[kSkillParamCount] = {
        "HP", "SP", "攻撃", "守備", "魔力", "抵抗", "技能", "反応", "敏捷"};
    static const CsvFieldFn kSubA[kSkillParamCount] = {
        &SubEffectA<0>, &SubEffectA<1>, &SubEffectA<2>, &SubEffectA<3>, &SubEffectA<4>,
        &SubEffectA<5>, &SubEffectA<6>, &SubEffectA<7>, &SubEffectA<8>};
    static const CsvFieldFn kSubB[kSkillParamCount] = {
        &SubEffectB<0>, &SubEffectB<1>, &SubEffectB<2>, &SubEffectB<3>, &SubEffectB<4>,
        &SubEffectB<5>, &SubEffectB<6>, &SubEffectB<7>, &SubEffectB<8>};
    const int I = CSVVALUETYPE_INT;
    const int D = CSVVALUETYPE_DOUBLE;

    // add copies c into columns, so the next Set call may overwrite c freely.
    CSV_COLUMN c;
    auto add = [&columns, &c]() { columns.push_back(c); };

    // Twenty-one single columns, nine columns for each sub-effect group, then scale, alpha and the
    // memo make the 42 of kSkillCsvColumnCount, in file order.
    c.SetString("スキル名_d", "", QM_FIELD(m_strName), 8); add();
    c.SetString("説明_d", "", QM_FIELD(m_strHelp), 38); add();
    c.SetNumber("値段_d", "0なら売却不可", QM_FIELD(m_nPrice), I, 0, 999999, 0); add();
    c.SetNumber("最大所持数_d", "", QM_FIELD(m_nMaxStock), I, 0, 99, 0); add();
    c.SetNumber("消費SP_d", "", QM_FIELD(m_nSpCost), I, 0, 999, 0); add();
    c.SetNumber("回数制限_d", "", QM_FIELD(m_nUseLimit), I, 0, 99, 0); add();
    c.SetNumber("必要センス_d", "", QM_FIELD(m_nNeedSense), I, 0, 99, 0); add();
    c.SetNumber("習得確率(%)_d", "", QM_FIELD(m_nLearnRate), I, 0, 100, 0); add();
    c.SetNumber("センスによる習得確率の補正（＋センス×N）_d", "", QM_FIELD(m_dLearnRateSense), D, 0, 100, 1); add();
    c.SetNumber("習得LV（最小）_d", "", QM_FIELD(m_nLearnLvMin), I, 0, 100, 0); add();
    c.SetNumber("習得LV（最大）_d", "", QM_FIELD(m_nLearnLvMax), I, 0, 100, 0); add();
    c.SetNumber("センスによる習得LVの補正（－センス×N）_d", "", QM_FIELD(m_dLearnLvSense), D, 0, 100, 1); add();
    c.SetNumber("ソート番号_d", "店用", QM_FIELD(m_dSortNo), D, 0, 999.99, 2); add();
    c.SetNumber("ランク（最小）_d", "", QM_FIELD(m_nRankMin), I, 0, 999, 0); add();
    c.SetNumber("ランク（最大）_d", "", QM_FIELD(m_nRankMax), I, 0, 999, 0); add();
    c.SetNumber("レアリティ_d", "", QM_FIELD(m_nRarity), I, 0, 100, 0); add();
    c.SetNumber("属性値_d", "防具タイプのみ有効", QM_FIELD(m_nElementValue), I, -999, 999, 0); add();
    c.SetNumber("命中率(%)_d", "", QM_FIELD(m_nHitRate), I, 0, 999, 0); add();
    c.SetNumber("効果値_d", "", QM_FIELD(m_nEffectValue), I, -999999, 999999, 0); add();
    c.SetNumber("ダメージ修正(%)_d", "", QM_FIELD(m_nDamageRate), I, 0, 999, 0); add();
    c.SetNumber("必殺率(%)_d", "", QM_FIELD(m_nCriticalRate), I, 0, 999, 0); add();
    std::string name;
    for (int i = 0; i < kSkillParamCount; ++i) {
        // Headings run from "A-HP_d" onward; only the first column of a group carries the hint
        // that marks the group's start.
        StrFormat(name, "A-%s_d", kStats[i]);
        c.SetNumber(name.c_str(),
                    i == 0 ? "ここから「サブ効果A」枠。スキルの対象への追加効果（武器防具タイプなら自分）" : "",
                    kSubA[i], I, -999999, 999999, 0);
        add();
    }
    for (int i = 0; i < kSkillParamCount; ++i) {
        StrFormat(name, "B-%s_d", kStats[i]);
        c.SetNumber(name.c_str(), i == 0 ? "ここから「サブ効果B」枠。オート戦闘で「装備」時のみ上昇" : "",
                    kSubB[i], I, -999999, 999999, 0);
        add();
    }
    c.SetNumber("拡大率(%)_d", "", QM_FIELD(m_nScale), I, 1, 900, 0); add();
    // The column type must match the field's width, because the cell functions cast the field
    // address by type; m_byAlpha is one unsigned byte.
    c.SetNumber("透明度_d", "255で完全に不透明", QM_FIELD(m_byAlpha), CSVVALUETYPE_UCHAR, 0, 255, 0); add();
    c.SetMemo("Memo", "ただのメモ欄。ゲームにもエディターにも表示されない。"); add();
}

int SjisCharCount(const char *text)
{
    int count = 0;
    const size_t size = text ? std::strlen(text) : 0;
    // A lead byte steps two bytes. For example, "a" followed by one double-byte character (3
    // bytes) counts 1, then 2; a null text counts 0.
    for (size_t i = 0; i < size; ++count)
        i += IsSjisLeadByte(text + i) ? 2 : 1;
    return count;
}

std::string SubstrChars(const std::string &text, int start, int count)
{
    // Example with "ab" followed by two double-byte characters: start -1 and count 3 become start
    // 0 and count 2, giving "ab". Start 1 and count 2 skip 'a' and give 'b' plus the first
    // double-byte character.
    const bool rest = count == -1;
    if (start < 0) {
        if (!rest) count = count + start < 0 ? 0 : count + start;
        start = 0;
    }
    size_t i = 0;
    for (int n = 0; n < start && i < text.size(); ++n)
        i += IsSjisLeadByte(text.c_str() + i) ? 2 : 1;
    // A start at or past the end returns empty before the count is walked.
    if (i >= text.size()) return std::string();
    size_t end = i;
    for (int n = 0; (rest || n < count) && end < text.size(); ++n)
        end += IsSjisLeadByte(text.c_str() + end) ? 2 : 1;
    // A lead byte in the last position would step end one byte past the text.
    if (end > text.size()) end = text.size();
    return text.substr(i, end - i);
}

void ToHalfWidthNumber(std::string &text)
{
    // "０".."９" are 0x82 0x4F..0x58, "－" is 0x81 0x7C and "．" 0x81 0x44.
    std::string out;
    out.reserve(text.size());
    // Double-byte characters are judged as a pair, so a trail byte is never taken for an ASCII
    // character; "１２" becomes "12".
    for (size_t i = 0; i < text.size();) {
        if (IsSjisLeadByte(text.c_str() + i)) {
            const unsigned char lead = static_cast<unsigned char>(text[i]);
            const unsigned char trail = static_cast<unsigned char>(text[i + 1]);
            if (lead == 0x82 && trail >= 0x4F && trail <= 0x58) out += static_cast<char>('0' + trail - 0x4F);
            else if (lead == 0x81 && trail == 0x7C) out += '-';
            else if (lead == 0x81 && trail == 0x44) out += '.';
            else out.append(text, i, 2);
            i += 2;
        } else {
            out += text[i++];
        }
    }
    // The result is built apart and swapped in, so text changes in one step once the whole
    // conversion is done.
    text.swap(out);
}

std::string CsvCellFromSkill(const CSV_COLUMN &column, cSkill &skill)
{
    std::string cell;
    // A column without a field function also gives an empty cell.
    if (column.m_nType == CSVVALUETYPE_MEMO || !column.m_fnField) return cell;
    void *field = column.m_fnField(skill);
    switch (column.m_nType) {
    case CSVVALUETYPE_STRING: {
        cell = CsvQuoteCell(*static_cast<std::string *>(field));
        break;
    }
    case CSVVALUETYPE_INT:
    case CSVVALUETYPE_LONG: StrFormat(cell, "%d", *static_cast<int32_t *>(field)); break;
    case CSVVALUETYPE_SHORT: StrFormat(cell, "%d", *static_cast<int16_t *>(field)); break;
    // A stored byte of all ones prints as -1 for CHAR and as 255 for UCHAR.
    case CSVVALUETYPE_CHAR: StrFormat(cell, "%d", *static_cast<int8_t *>(field)); break;
    case CSVVALUETYPE_UCHAR: StrFormat(cell, "%u", *static_cast<uint8_t *>(field)); break;
    // An m_dSortNo of 12.5 with 2 decimals gives "12.50"; further digits are rounded away on
    // export.
    case CSVVALUETYPE_DOUBLE: StrFormat(cell, "%.*f", column.m_nDecimals, *static_cast<double *>(field)); break;
    case CSVVALUETYPE_FLOAT:
        StrFormat(cell, "%.*f", column.m_nDecimals, static_cast<double>(*static_cast<float *>(field)));
        break;
    default: break;
    }
    return cell;
}

namespace {

// Clamps to the column's range; NaN takes the minimum.
double ClampToColumn(const CSV_COLUMN &column, double value, CsvCellResult &result)
{
    // NaN fails both comparisons below, so without this check it would be returned unclamped.
    if (std::isnan(value)) {
        result = CSVCELL_CLAMPED;
        return column.m_dMin;
    }
    if (value < column.m_dMin) {
        result = CSVCELL_CLAMPED;
        return column.m_dMin;
    }
    if (value > column.m_dMax) {
        result = CSVCELL_CLAMPED;
        return column.m_dMax;
    }
    return value;
}

}  // namespace

CsvCellResult CsvCellToSkill(const CSV_COLUMN &column, const char *cell, cSkill &skill,
                             CsvCharCountFn countChars)
{
    if (!countChars) countChars = &SjisCharCount;
    CsvCellResult result = CSVCELL_OK;
    if (column.m_nType == CSVVALUETYPE_MEMO || !column.m_fnField) return result;
    // A null cell reads as empty: a string field becomes empty and a number reads 0. The scale
    // column (1 to 900) therefore stores 1 and reports CSVCELL_CLAMPED.
    if (!cell) cell = "";
    void *field = column.m_fnField(skill);
    switch (column.m_nType) {
    case CSVVALUETYPE_STRING: {
        std::string text = cell;
        // A name of 10 characters in its 8-character column keeps the first 8 characters and
        // reports CSVCELL_CUT.
        if (countChars(text.c_str()) > column.m_nMaxLen) {
            text = SubstrChars(text, 0, column.m_nMaxLen);
            result = CSVCELL_CUT;
        }
        *static_cast<std::string *>(field) = text;
        break;
    }
    case CSVVALUETYPE_INT:
    case CSVVALUETYPE_LONG:
    case CSVVALUETYPE_SHORT:
    case CSVVALUETYPE_CHAR:
    case CSVVALUETYPE_UCHAR: {
        // The leading digits, as atoi reads them, without its overflow.
        errno = 0;
        // strtoll stops at the first non-digit ("12abc" gives 12, "" gives 0) and saturates
        // out-of-range text, which the clamp then limits. For example, "1000" in a 0 to 99 column
        // stores 99.
        const long long read = std::strtoll(cell, nullptr, 10);
        const double value = ClampToColumn(column, static_cast<double>(read), result);
        // The value is already inside the column's range, so the int cast and the narrowing keep
        // it whenever the range fits the field, as alpha's 0 to 255 fits one byte.
        const int n = static_cast<int>(value);
        switch (column.m_nType) {
        case CSVVALUETYPE_SHORT: *static_cast<int16_t *>(field) = static_cast<int16_t>(n); break;
        case CSVVALUETYPE_CHAR: *static_cast<int8_t *>(field) = static_cast<int8_t>(n); break;
        case CSVVALUETYPE_UCHAR: *static_cast<uint8_t *>(field) = static_cast<uint8_t>(n); break;
        default: *static_cast<int32_t *>(field) = n; break;
        }
        break;
    }
    case CSVVALUETYPE_DOUBLE:
    case CSVVALUETYPE_FLOAT: {
        // strtod also accepts text such as "inf" and "nan", which the clamp turns into a column
        // limit.
        const double value = ClampToColumn(column, std::strtod(cell, nullptr), result);
        if (column.m_nType == CSVVALUETYPE_DOUBLE) *static_cast<double *>(field) = value;
        else *static_cast<float *>(field) = static_cast<float>(value);
        break;
    }
    default: break;
    }
    return result;
}
