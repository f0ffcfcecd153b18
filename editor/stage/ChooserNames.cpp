/*
 * Gives each record table its own MakeNameList overload, every one forwarding to
 * FillNumberedNamesFrom, so a caller chooses the table by type and the list's format by arguments.
 * The wrappers at the end fix each dialog's arguments: the leading placeholder text, the first
 * record, the digit count and the base added to the shown number. Row r of a list stands for
 * record start + r.
 */
#include "editor/stage/ChooserNames.h"

#include "data/Class.h"
#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/Media.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "framework/NameLists.h"

void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cEnemy> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base)
{
    FillNumberedNamesFrom(rows, table, firstText, start, bNumbered, digits, base);
}

void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cClass> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base)
{
    FillNumberedNamesFrom(rows, table, firstText, start, bNumbered, digits, base);
}

void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cSkillList> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base)
{
    FillNumberedNamesFrom(rows, table, firstText, start, bNumbered, digits, base);
}

void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cGroupPos> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base)
{
    FillNumberedNamesFrom(rows, table, firstText, start, bNumbered, digits, base);
}

void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cEdBgm> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base)
{
    FillNumberedNamesFrom(rows, table, firstText, start, bNumbered, digits, base);
}

namespace {
// The one body of the media tables whose name is the record's first string.
template <class T>
void MakeMediaNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<T> &table, const char *firstText,
                       int start, int bNumbered, int digits, int base)
{
    FillNumberedNamesFrom(rows, table, firstText, start, bNumbered, digits, base);
}
}  // namespace

void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cEdPicture> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base)
{
    MakeMediaNameList(rows, table, firstText, start, bNumbered, digits, base);
}

void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cEdSound> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base)
{
    MakeMediaNameList(rows, table, firstText, start, bNumbered, digits, base);
}

void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cFriend> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base)
{
    FillNumberedNamesFrom(rows, table, firstText, start, bNumbered, digits, base);
}

void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cLand> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base)
{
    FillNumberedNamesFrom(rows, table, firstText, start, bNumbered, digits, base);
}

// Start 1 skips variable 0; with base 0 the shown number is the record index, so variable 7 reads
// "007 name".
void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cGValInfo> &table)
{
    // An empty table gives no rows rather than a negative size.
    FillNumberedNamesFrom(rows, table, nullptr, 1, 1, 3, 0);
}

void MakeEnemyNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cEnemy> &table)
{
    // Record 0 is the placeholder row, then three digits with base 0, so enemy 5 reads "005 name"
    // and row r stands for enemy r.
    MakeNameList(rows, table, "未設定", 0, 1, 3, 0);
}

void MakeSkillListNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cSkillList> &table)
{
    // No placeholder, start 0 and base 1: list 0 reads "01 name", so each shown number is one
    // above its record index while row r is still list r.
    MakeNameList(rows, table, nullptr, 0, 1, 2, 1);
}

void MakeGroupPosNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cGroupPos> &table, int bNoneRow)
{
    // With the none row, row r stands for group r; without it the rows begin at group 1, so row r
    // stands for group r + 1.
    if (bNoneRow)
        MakeNameList(rows, table, "表示しない", 0, 1, 2, 0);
    else
        MakeNameList(rows, table, nullptr, 1, 1, 2, 0);
}

void MakeBgmNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cEdBgm> &table)
{
    // Music 0 is the placeholder row, then three digits with base 0, so row r stands for music r.
    MakeNameList(rows, table, "なし", 0, 1, 3, 0);
}
