#pragma once
// The game's random-name lists: list k holds the names of
// "data\random_name\RandomName<k as three digits>_<title>.txt" in file order.
#include <string>

#include "data/Containers.h"

using RandomNameLists = VECTOR_CLASS<VECTOR_CLASS<std::string>>;

// The lists the game read at start-up; cChara::DrawRandomName draws from them.
extern RandomNameLists g_vecRandomName;

// Reads the lists into `lists` (emptied first). The numbering runs from 000
// without a gap; files whose names do not begin with "RandomName" are left
// out. A name is a line of at most 16 bytes; a longer line is consumed in
// runs of 17 bytes that are dropped, and its rest is a name when not empty; a
// last line without a line feed is no name. A list whose file cannot be opened
// stays empty and ends the reading. 0 when the folder holds no text file,
// else 1.
int LoadRandomNames(RandomNameLists &lists);

// The names a unit gets when its list is missing or holds no name.
extern const char g_strRandomNameBadList[];   // "エラー(RandomNameファイル名が不正)"
extern const char g_strRandomNameBadFile[];   // "エラー(RandomNameファイルが不正)"
