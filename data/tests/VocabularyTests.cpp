// The vocabulary and option lists, checked as a whole.
// Cases: every terminated list has exactly its row count of non-empty,
// distinct rows and then one empty string (what a combo box shows); the two
// lists without an end marker; the rows that records, files and other code
// rely on by number (trigger 22, the nine parameters, the equipment kinds,
// the CSV kind names, font rows 59 and 121); the picture lists being their
// own arrays with the message lists' texts; the texts being code page 932.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "data/OptionLists.h"
#include "data/TextTable.h"
#include "data/Vocabulary.h"

namespace {

// One list under test: its name for failure traces, its first row, the row count its header
// declares, and the element count of the array itself, so the declared count can be checked
// against the real array.
struct Table {
    const char *name;
    const char *const *rows;
    int declaredRows;
    size_t arraySize;
};
// Stringizes the array name and takes the element count from sizeof, which works only because each
// argument is a true array and not a pointer; for example, a list of 3 rows plus its empty marker
// gives arraySize 4.
#define TABLE(array, rowCount) {#array, array, rowCount, sizeof(array) / sizeof(array[0])}

TEST(VocabularyTest, EveryListHasItsRowsAndOneEndMarker)
{
    const Table tables[] = {
        TABLE(g_strEventTrigger, kEventTriggerRows),
        TABLE(g_strTriggerArea, kTriggerAreaRows),
        TABLE(g_strTriggerSubject, kTriggerSubjectRows),
        TABLE(g_strExistsIf, kExistsIfRows),
        TABLE(g_strCompare, kCompareRows),
        TABLE(g_strMsgPlace, kMsgPlaceRows),
        TABLE(g_strMsgDuration, kMsgDurationRows),
        TABLE(g_strMsgSize, kMsgSizeRows),
        TABLE(g_strMsgFacePlace, kMsgFacePlaceRows),
        TABLE(g_strPicPlace, kPicPlaceRows),
        TABLE(g_strPicDuration, kPicDurationRows),
        TABLE(g_strCursorTarget, kCursorTargetRows),
        TABLE(g_strWarpSubject, kWarpSubjectRows),
        TABLE(g_strEventArea, kEventAreaRows),
        TABLE(g_strAllSome, kAllSomeRows),
        TABLE(g_strChara, kCharaRows),
        TABLE(g_strStatusOrVar, kStatusOrVarRows),
        TABLE(g_strOperand, kOperandRows),
        TABLE(g_strVarScope, kVarScopeRows),
        TABLE(g_strStockOp, kStockOpRows),
        TABLE(g_strOperator, kOperatorRows),
        TABLE(g_strSceneName, kSceneNameRows),
        TABLE(g_strPlaceTarget, kPlaceTargetRows),
        TABLE(g_strChipKind, kChipKindRows),
        TABLE(g_strAfterClear, kAfterClearRows),
        TABLE(g_strInflTarget, kInflTargetRows),
        TABLE(g_strBackDrawKind, kBackDrawKindRows),
        TABLE(g_strBattleCmd, kBattleCmdRows),
        TABLE(g_strSelfOther, kSelfOtherRows),
        TABLE(g_strParamName, kParamNameRows),
        TABLE(g_strFightRule, kFightRuleRows),
        TABLE(g_strTimeMod, kTimeModRows),
        TABLE(g_strSkillCost, kSkillCostRows),
        TABLE(g_strSkillKind, kSkillKindRows),
        TABLE(g_strSkillTarget, kSkillTargetRows),
        TABLE(g_strWeaponKind, kWeaponKindRows),
        TABLE(g_strNone, kNoneRows),
        TABLE(g_strSlotRule, kSlotRuleRows),
        TABLE(g_strAiAction, kAiActionRows),
        TABLE(g_strAiRange, kAiRangeRows),
        TABLE(g_strAiTarget, kAiTargetRows),
        TABLE(g_strHpSp, kHpSpRows),
        TABLE(g_strCondJoin, kCondJoinRows),
        TABLE(g_strBattleCmdMode, kBattleCmdModeRows),
        TABLE(g_strBattleTimeMode, kBattleTimeModeRows),
        TABLE(g_strTurnOrder, kTurnOrderRows),
        TABLE(g_strTestSkill, kTestSkillRows),
        TABLE(g_strTestLearn, kTestLearnRows),
        TABLE(g_strTestFight, kTestFightRows),
        TABLE(g_strFontName, kFontNameRows),
    };
    for (const Table &t : tables) {
        // Labels every failure in this iteration with the list's name, since the checks below
        // print no list name of their own.
        SCOPED_TRACE(t.name);
        // ASSERT rather than EXPECT: if the array is not exactly one longer than declared, the
        // reads of rows[declaredRows] below could run past its end, so this list's checks stop
        // here.
        ASSERT_EQ(t.arraySize, static_cast<size_t>(t.declaredRows) + 1);
        // CountTextRows has to agree with the declared count; an empty row inside the list would
        // make it stop short at that row.
        EXPECT_EQ(CountTextRows(t.rows), t.declaredRows);
        EXPECT_STREQ(t.rows[t.declaredRows], "");
        // A set drops duplicate texts, so its size equals the row count only when no two rows
        // share a text.
        std::set<std::string> distinct(t.rows, t.rows + t.declaredRows);
        EXPECT_EQ(distinct.size(), static_cast<size_t>(t.declaredRows));
    }
}

TEST(VocabularyTest, ListsWithoutEndMarker)
{
    // Compile-time check: these arrays carry no empty end marker, so CountTextRows cannot measure
    // them and their length rests on sizeof alone.
    static_assert(sizeof(g_strCsvKind) / sizeof(g_strCsvKind[0]) == 5, "five CSV kinds, no marker");
    const char *const csv[] = {"クラス", "味方", "敵", "スキル", "地形"};
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(g_strCsvKind[i], csv[i]) << i;

    // HP_SP_RANGE rows are structs with a name and bounds rather than plain texts, which is why
    // this list is checked apart from the terminated lists.
    static_assert(sizeof(g_HpSpRange) / sizeof(g_HpSpRange[0]) == 2, "two ranges, no marker");
    EXPECT_STREQ(g_HpSpRange[0].szName, "HP");
    EXPECT_STREQ(g_HpSpRange[1].szName, "SP");
    for (const HP_SP_RANGE &r : g_HpSpRange) {
        EXPECT_EQ(r.nMin, -999999);
        EXPECT_EQ(r.nMax, 999999);
    }
}

TEST(VocabularyTest, RowsReadByNumber)
{
    struct Row {
        const char *const *rows;
        int index;
        const char *text;
    };
    // Each entry gives a list, an index and the exact text expected there; index 22 is the last
    // trigger row, since kEventTriggerRows is 23, as checked below.
    const Row rows[] = {
        {g_strEventTrigger, 0, "味方のターン開始後(B-1)"},
        {g_strEventTrigger, 21, "ステージ開始前(A)"},
        {g_strEventTrigger, 22, "ステージクリア前(H)"},
        {g_strCompare, 7, "の倍数でない"},
        {g_strOperator, 0, "＝"},
        {g_strOperator, 2, "－"},
        {g_strOperator, 6, "X ％"},
        {g_strSceneName, 4, "オプション"},
        {g_strMsgSize, 1, "固定　※縦は4行"},
        {g_strEventArea, 6, "位置グループ内"},
        {g_strPlaceTarget, 2, "敵(IDで指定)"},
        {g_strAfterClear, 1, "2周目へ突入"},
        {g_strSkillKind, 7, "物理武器（使用不可）"},
        {g_strSkillKind, 9, "防具（使用不可）"},
        {g_strParamName, 14, "地形"},
        {g_strAiRange, 2, "自分＋隣4マス内"},
        {g_strAiTarget, 10, "最も近い目的地"},
        {g_strTestLearn, 3, "習得レベル最大値で習得（センスも影響）"},
        {g_strFontName, 0, "System"},
        {g_strFontName, 59, "ＭＳ ゴシック"},
        {g_strFontName, 86, "HGｺﾞｼｯｸE"},
        {g_strFontName, 121, "Sydnie"},
    };
    for (const Row &r : rows)
        EXPECT_STREQ(r.rows[r.index], r.text) << r.index;

    // The nine character parameters keep their order at the head of the list.
    const char *const nine[] = {"HP", "SP", "攻撃", "守備", "魔力", "抵抗", "技能", "反応", "敏捷"};
    for (int i = 0; i < 9; ++i)
        EXPECT_STREQ(g_strParamName[i], nine[i]) << i;

    // Pinning the counts catches rows added or removed, which would shift the numbers other code
    // reads by index; with 122 rows, font row 121 is the last.
    EXPECT_EQ(kEventTriggerRows, 23);
    EXPECT_EQ(kFontNameRows, 122);
}

TEST(VocabularyTest, PictureListsAreOwnArraysWithTheMessageTexts)
{
    // Distinct addresses show the picture lists are arrays of their own and not another name for
    // the message lists, while the loops below still require the same texts row by row.
    EXPECT_NE(static_cast<const void *>(g_strPicPlace), static_cast<const void *>(g_strMsgPlace));
    EXPECT_NE(static_cast<const void *>(g_strPicDuration), static_cast<const void *>(g_strMsgDuration));
    // The bound is <=, so the empty end marker at index kMsgPlaceRows is compared as well.
    for (int i = 0; i <= kMsgPlaceRows; ++i)
        EXPECT_STREQ(g_strPicPlace[i], g_strMsgPlace[i]) << i;
    for (int i = 0; i <= kMsgDurationRows; ++i)
        EXPECT_STREQ(g_strPicDuration[i], g_strMsgDuration[i]) << i;
}

TEST(VocabularyTest, TextsAreCodePage932)
{
    // "ＭＳ ゴシック": full-width M is 82 6C, full-width S 82 72.
    const unsigned char *font = reinterpret_cast<const unsigned char *>(g_strFontName[59]);
    // The bytes are read through unsigned char so that double-byte values compare as 0x82 and the
    // like, rather than as negative plain chars.
    EXPECT_EQ(font[0], 0x82);
    EXPECT_EQ(font[1], 0x6C);
    EXPECT_EQ(font[2], 0x82);
    EXPECT_EQ(font[3], 0x72);
    EXPECT_EQ(font[4], ' ');
    EXPECT_EQ(std::strlen(g_strFontName[59]), 13u);  // six double-byte characters and a space
}

}  // namespace
