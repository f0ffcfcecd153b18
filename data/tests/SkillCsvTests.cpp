// The skill CSV column model.
//  - the table as a whole: 42 columns, headings in order, types, widths, the
//    hints of the sub-effect blocks, the memo column last
//  - limit texts of the builders: integer, one-decimal and two-decimal ranges,
//    a negative range, the string length
//  - SetNumber refuses the string and memo types and keeps the width
//  - export: every type's cell form, a quoted text with a comma, memo empty
//  - import: column 41 at 255 and 256, a 39-character description (double-
//    byte characters count once) cut to 38, clamping at both ends, leading
//    digits only, doubles clamped, the memo column changes nothing
#include <gtest/gtest.h>

#include "data/SkillCsv.h"
#include "data/Skill.h"

namespace {

// Each test builds a fresh column table in SetUp through InitSkillCsvColumns. Col maps a file
// column to its vector index, so Col(41) reads m_cols index 40, the opacity column.
class SkillCsvTest : public ::testing::Test {
protected:
    void SetUp() override { InitSkillCsvColumns(m_cols); }
    const CSV_COLUMN &Col(int number) { return m_cols.At(number - 1); }  // 1-based, as in the file
    VECTOR_CLASS<CSV_COLUMN> m_cols;
};

}  // namespace

TEST_F(SkillCsvTest, TheTableAsAWhole)
{
    ASSERT_EQ(kSkillCsvColumnCount, m_cols.Count());
    const char *const headings[] = {
        "スキル名_d", "説明_d", "値段_d", "最大所持数_d", "消費SP_d", "回数制限_d", "必要センス_d",
        "習得確率(%)_d", "センスによる習得確率の補正（＋センス×N）_d", "習得LV（最小）_d",
        "習得LV（最大）_d", "センスによる習得LVの補正（－センス×N）_d", "ソート番号_d",
        "ランク（最小）_d", "ランク（最大）_d", "レアリティ_d", "属性値_d", "命中率(%)_d", "効果値_d",
        "ダメージ修正(%)_d", "必殺率(%)_d", "A-HP_d", "A-SP_d", "A-攻撃_d", "A-守備_d", "A-魔力_d",
        "A-抵抗_d", "A-技能_d", "A-反応_d", "A-敏捷_d", "B-HP_d", "B-SP_d", "B-攻撃_d", "B-守備_d",
        "B-魔力_d", "B-抵抗_d", "B-技能_d", "B-反応_d", "B-敏捷_d", "拡大率(%)_d", "透明度_d", "Memo"};
    for (int i = 0; i < kSkillCsvColumnCount; ++i) {
        SCOPED_TRACE(i + 1);
        const CSV_COLUMN &c = m_cols[i];
        EXPECT_EQ(headings[i], c.m_strName);
        // Expected type and width by index (index i is column i+1). The default is an int of width
        // 4. Indexes 0 and 1 are strings of width 0. Indexes 8, 11 and 12 are doubles of width 8.
        // Index 40 is a uchar of width 1, and index 41 is the memo of width 0.
        int type = CSVVALUETYPE_INT, size = 4;
        if (i < 2) type = CSVVALUETYPE_STRING, size = 0;
        if (i == 8 || i == 11 || i == 12) type = CSVVALUETYPE_DOUBLE, size = 8;
        if (i == 40) type = CSVVALUETYPE_UCHAR, size = 1;
        if (i == 41) type = CSVVALUETYPE_MEMO, size = 0;
        EXPECT_EQ(type, c.m_nType);
        EXPECT_EQ(size, c.m_nSize);
        // Only the memo column may lack a field accessor; every other column must point into the
        // skill.
        EXPECT_EQ(type == CSVVALUETYPE_MEMO, c.m_fnField == nullptr);
        // These indexes are columns 3, 13, 17, 22, 31, 41 and 42: the price, the sort number, the
        // element value, the starts of both sub-effect blocks, opacity and the memo.
        const bool hinted = i == 2 || i == 12 || i == 16 || i == 21 || i == 30 || i == 40 || i == 41;
        EXPECT_EQ(hinted, !c.m_strHint.empty());
    }
    EXPECT_EQ("0なら売却不可", Col(3).m_strHint);
    EXPECT_EQ("ここから「サブ効果A」枠。スキルの対象への追加効果（武器防具タイプなら自分）", Col(22).m_strHint);
    EXPECT_EQ("ここから「サブ効果B」枠。オート戦闘で「装備」時のみ上昇", Col(31).m_strHint);
    EXPECT_EQ("ただのメモ欄。ゲームにもエディターにも表示されない。", Col(42).m_strHint);
    EXPECT_EQ("", Col(42).m_strLimit);

    // Sub-effect columns address their own array element.
    cSkill skill;
    // Columns 22 to 30 map to m_nSubEffectA[0..8] and columns 31 to 39 to m_nSubEffectB[0..8].
    // Comparing addresses rather than values catches a column shifted by one within or between the
    // blocks.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(&skill.m_nSubEffectA[i], Col(22 + i).m_fnField(skill));
        EXPECT_EQ(&skill.m_nSubEffectB[i], Col(31 + i).m_fnField(skill));
    }
    EXPECT_EQ(&skill.m_byAlpha, Col(41).m_fnField(skill));
}

TEST_F(SkillCsvTest, LimitTexts)
{
    EXPECT_EQ("8文字まで", Col(1).m_strLimit);
    EXPECT_EQ("38文字まで", Col(2).m_strLimit);
    EXPECT_EQ(38, Col(2).m_nMaxLen);
    EXPECT_EQ("0～999999", Col(3).m_strLimit);
    EXPECT_EQ("0.0～100.0", Col(9).m_strLimit);
    EXPECT_EQ("0.00～999.99", Col(13).m_strLimit);
    EXPECT_EQ("-999～999", Col(17).m_strLimit);
    EXPECT_EQ("-999999～999999", Col(19).m_strLimit);
    EXPECT_EQ("1～900", Col(40).m_strLimit);
    EXPECT_EQ("0～255", Col(41).m_strLimit);
}

TEST_F(SkillCsvTest, SetNumberRefusesTextTypesAndKeepsTheWidth)
{
    // Each pass first sets the short type, width 2. It then passes the string type, the memo type
    // and a bare 9 in turn, and each must leave the width at 2.
    for (int type : {int(CSVVALUETYPE_STRING), int(CSVVALUETYPE_MEMO), 9}) {
        CSV_COLUMN c;
        c.SetNumber("x", "", nullptr, CSVVALUETYPE_SHORT, 0, 10, 0);
        ASSERT_EQ(2, c.m_nSize);
        c.SetNumber("x", "", nullptr, type, 0, 10, 0);
        EXPECT_EQ(2, c.m_nSize) << type;
    }
    // A float column with three decimals gets width 4. Its limit text prints both bounds with
    // three decimals, so 0.5 becomes "0.500".
    CSV_COLUMN f;
    f.SetNumber("f", "", nullptr, CSVVALUETYPE_FLOAT, 0.5, 2, 3);
    EXPECT_EQ(4, f.m_nSize);
    EXPECT_EQ("0.500～2.000", f.m_strLimit);
}

TEST_F(SkillCsvTest, ExportCells)
{
    cSkill skill;
    skill.m_strName = "剣";
    skill.m_strHelp = "斬る,突く";
    skill.m_nPrice = 1200;
    skill.m_nElementValue = -5;
    skill.m_dLearnRateSense = 2.25;
    skill.m_dSortNo = 1.5;
    skill.m_byAlpha = 200;
    EXPECT_EQ("剣", CsvCellFromSkill(Col(1), skill));
    EXPECT_EQ("\"斬る,突く\"", CsvCellFromSkill(Col(2), skill));
    EXPECT_EQ("1200", CsvCellFromSkill(Col(3), skill));
    EXPECT_EQ("-5", CsvCellFromSkill(Col(17), skill));
    // Only the first three characters are compared, so digits after "2.2" in the cell do not
    // affect the check.
    EXPECT_EQ("2.2", CsvCellFromSkill(Col(9), skill).substr(0, 3));
    EXPECT_EQ("1.50", CsvCellFromSkill(Col(13), skill));
    EXPECT_EQ("200", CsvCellFromSkill(Col(41), skill));
    EXPECT_EQ("", CsvCellFromSkill(Col(42), skill));

    // The narrow signed widths of columns built by hand.
    struct { int type; const char *expect; } narrow[] = {
        {CSVVALUETYPE_SHORT, "-2"}, {CSVVALUETYPE_CHAR, "-2"}};
    for (const auto &n : narrow) {
        CSV_COLUMN c;
        // Both hand-built columns read the same m_sHue. One reads it as a short, the other as a
        // char, and both must print -2, so the sign survives the narrow widths.
        c.SetNumber("s", "", [](cSkill &s) -> void * { return &s.m_sHue; }, n.type, -10, 10, 0);
        skill.m_sHue = -2;
        EXPECT_EQ(n.expect, CsvCellFromSkill(c, skill));
    }
}

TEST_F(SkillCsvTest, ImportOpacityAtTheByteLimit)
{
    cSkill skill;
    // 255 fits the byte and is stored as is. 256 and -1 are clamped to the column's limits 255 and
    // 0 and reported as clamped.
    EXPECT_EQ(CSVCELL_OK, CsvCellToSkill(Col(41), "255", skill));
    EXPECT_EQ(255, skill.m_byAlpha);
    skill.m_byAlpha = 0;
    EXPECT_EQ(CSVCELL_CLAMPED, CsvCellToSkill(Col(41), "256", skill));
    EXPECT_EQ(255, skill.m_byAlpha);
    EXPECT_EQ(CSVCELL_CLAMPED, CsvCellToSkill(Col(41), "-1", skill));
    EXPECT_EQ(0, skill.m_byAlpha);
}

TEST_F(SkillCsvTest, ImportCutsALongDescription)
{
    cSkill skill;
    // 39 characters, double-byte ones among them.
    const std::string text39 = "炎の剣で敵を斬るabcdefghijklmnopqrstuvwxyz01234";
    // The text has 8 double-byte characters, 26 letters and 5 digits, 39 in all. Cutting to 38
    // drops only the final '4'.
    ASSERT_EQ(39, SjisCharCount(text39.c_str()));
    EXPECT_EQ(CSVCELL_CUT, CsvCellToSkill(Col(2), text39.c_str(), skill));
    EXPECT_EQ(38, SjisCharCount(skill.m_strHelp.c_str()));
    EXPECT_EQ("炎の剣で敵を斬るabcdefghijklmnopqrstuvwxyz0123", skill.m_strHelp);

    // Every character here is double-byte, so this string holds more bytes than the 38-character
    // limit. It is still accepted whole, which shows the limit counts characters.
    const std::string text38 = "全角だけの説明文全角だけの説明文全角だけの説明文全角だけの説明文全角だけの説";
    ASSERT_EQ(38, SjisCharCount(text38.c_str()));
    EXPECT_EQ(CSVCELL_OK, CsvCellToSkill(Col(2), text38.c_str(), skill));
    EXPECT_EQ(text38, skill.m_strHelp);
}

TEST_F(SkillCsvTest, ImportNumbers)
{
    struct Case { int column; const char *cell; int expect; CsvCellResult result; };
    // Column 3 ranges from 0 to 999999, column 17 from -999 to 999, and column 40 from 1 to 900. A
    // value outside its range is pulled to the nearer bound, even one too long for any integer
    // type.
    const Case cases[] = {
        {3, "999999", 999999, CSVCELL_OK},
        {3, "1000000", 999999, CSVCELL_CLAMPED},
        {3, "-3", 0, CSVCELL_CLAMPED},
        {3, "12abc", 12, CSVCELL_OK},             // the leading digits
        {3, "99999999999999999999", 999999, CSVCELL_CLAMPED},  // no wrap-around
        {17, "-1000", -999, CSVCELL_CLAMPED},
        {40, "0", 1, CSVCELL_CLAMPED},
        {40, "", 1, CSVCELL_CLAMPED},             // an empty cell reads as 0
    };
    for (const Case &c : cases) {
        cSkill skill;
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(c.result, CsvCellToSkill(Col(c.column), c.cell, skill));
        // Reading through m_fnField as an int pointer is valid here because columns 3, 17 and 40
        // are all ints of width 4.
        EXPECT_EQ(c.expect, *static_cast<int *>(Col(c.column).m_fnField(skill)));
    }
    cSkill skill;
    // 12.5 lies inside column 13's 0.00 to 999.99 and is kept. 100.5 exceeds column 9's 100.0 and
    // becomes 100.0.
    EXPECT_EQ(CSVCELL_OK, CsvCellToSkill(Col(13), "12.5", skill));
    EXPECT_DOUBLE_EQ(12.5, skill.m_dSortNo);
    EXPECT_EQ(CSVCELL_CLAMPED, CsvCellToSkill(Col(9), "100.5", skill));
    EXPECT_DOUBLE_EQ(100.0, skill.m_dLearnRateSense);
}

TEST_F(SkillCsvTest, MemoChangesNothing)
{
    cSkill skill, before;
    skill.m_strName = before.m_strName = "x";
    // A memo cell, comma included, must leave every field alone; Compare returns 1 only when the
    // two skills match.
    EXPECT_EQ(CSVCELL_OK, CsvCellToSkill(Col(42), "何か書いた,メモ", skill));
    EXPECT_EQ(1, skill.Compare(before));
}

TEST_F(SkillCsvTest, ExportQuotesCommasAndDoubleQuotes)
{
    cSkill skill;
    skill.m_strName = "A,B";
    EXPECT_EQ("\"A,B\"", CsvCellFromSkill(Col(1), skill));
    skill.m_strName = "剣\"改\"";
    // Inner double quotes are doubled and the whole cell is wrapped in quotes, so 剣"改" is written
    // as "剣""改""".
    EXPECT_EQ("\"剣\"\"改\"\"\"", CsvCellFromSkill(Col(1), skill));
}

TEST_F(SkillCsvTest, ImportSpecialNumbers)
{
    // Doubles: NaN takes the minimum, an infinity the nearer limit; integers
    // that do not parse read as 0.
    struct Case { int column; const char *cell; double expect; CsvCellResult result; };
    const Case cases[] = {
        {13, "nan", 0.0, CSVCELL_CLAMPED},
        {13, "inf", 999.99, CSVCELL_CLAMPED},
        {13, "-inf", 0.0, CSVCELL_CLAMPED},
        {13, "1e308", 999.99, CSVCELL_CLAMPED},
        {3, "nan", 0, CSVCELL_OK},
        {3, "abc", 0, CSVCELL_OK},
        {40, "abc", 1, CSVCELL_CLAMPED},
        {41, "300", 255, CSVCELL_CLAMPED},   // not 300 mod 256
        {41, "-99999999999999999999", 0, CSVCELL_CLAMPED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cell);
        cSkill skill;
        EXPECT_EQ(c.result, CsvCellToSkill(Col(c.column), c.cell, skill));
        const CSV_COLUMN &col = Col(c.column);
        // Column 13 stores into m_dSortNo, as ExportCells shows, and column 41 into m_byAlpha. The
        // int columns are read through their accessor.
        double got = col.m_nType == CSVVALUETYPE_DOUBLE ? skill.m_dSortNo
                     : col.m_nType == CSVVALUETYPE_UCHAR ? skill.m_byAlpha
                                                          : *static_cast<int *>(col.m_fnField(skill));
        EXPECT_DOUBLE_EQ(c.expect, got);
    }
}

TEST(SkillCsvText, SubstrChars)
{
    const std::string text = "炎a剣bc";  // five characters, two of them double-byte
    // Start and count are in characters, and a count of -1 runs to the end. A negative start opens
    // a window partly before the text: {-1, 2} covers positions -1 and 0 and yields "炎", while
    // {-3, 2} covers nothing and yields "".
    struct Case { int start, count; const char *out; } cases[] = {
        {0, 2, "炎a"}, {1, 2, "a剣"}, {2, -1, "剣bc"}, {3, 99, "bc"},
        {-1, 2, "炎"}, {-3, 2, ""}, {-2, -1, "炎a剣bc"}, {5, 1, ""}, {9, -1, ""}, {0, 0, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.out, SubstrChars(text, c.start, c.count)) << c.start << "," << c.count;
    // A symbol code counts by its bytes here.
    EXPECT_EQ("#P1", SubstrChars("#P12", 0, 3));
}

TEST(SkillCsvText, ToHalfWidthNumber)
{
    struct Case { const char *in, *out; } cases[] = {
        {"１２０", "120"},
        {"０１２３４５６７８９", "0123456789"},
        {"－１．５", "-1.5"},
        {"12abc", "12abc"},
        {"表１", "表1"},          // "表" ends in 0x5C and is stepped over whole
        {"ソ０", "ソ0"},
        {"Ａ１", "Ａ1"},          // other full-width letters stay
    };
    // The conversion happens in place. Full-width digits, minus and period become half-width,
    // while double-byte characters that are not among them are passed over intact.
    for (const Case &c : cases) {
        std::string text = c.in;
        ToHalfWidthNumber(text);
        EXPECT_EQ(c.out, text) << c.in;
    }
}
