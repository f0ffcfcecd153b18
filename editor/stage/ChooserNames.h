#pragma once
// The rows of the stage editor's record choosers: enemies, skill lists and
// common variables, each row "number name" (or a leading "none" row). Row r
// of a list stands for record start + r; the combo adds its own offset.
#include <string>

#include "data/Containers.h"

class cClass;
class cEnemy;
class cSkillList;
class cGValInfo;
class cGroupPos;
class cEdBgm;
class cEdPicture;
class cEdSound;
class cFriend;
class cLand;

// Rows for records start..last: firstText alone for record start when
// given, otherwise "%s %s" with the number (base + index, at least digits
// digits) and the name when bNumbered, else the name alone. A start past
// the end gives no rows.
void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cEnemy> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base);
void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cSkillList> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base);
void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cGroupPos> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base);
void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cEdBgm> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base);
// Pictures and sounds share one body: the record's first string is its name.
void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cEdPicture> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base);
void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cEdSound> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base);
void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cFriend> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base);
void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cLand> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base);
// Classes (the ally, enemy and skill pages' class combos).
void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cClass> &table, const char *firstText,
                  int start, int bNumbered, int digits, int base);
// The common variables from variable 1: "001 name"; variable 0 has no row.
void MakeNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cGValInfo> &table);

// The uses of the stage editor's dialogs.
// Placed-enemy dialog: "未設定" for enemy 0, then "001 name".
void MakeEnemyNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cEnemy> &table);
// Movement-AI dialog: skill lists numbered from "01".
void MakeSkillListNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cSkillList> &table);
// Stage settings and end conditions: position groups from group 1 ("01
// name"), or with "表示しない" for group 0 when bNoneRow.
void MakeGroupPosNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cGroupPos> &table, int bNoneRow);
// Stage settings: "なし" for music 0, then "001 name".
void MakeBgmNameList(VECTOR_CLASS<std::string> &rows, const VECTOR_CLASS<cEdBgm> &table);
