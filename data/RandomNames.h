#pragma once
// Random name lists: "data\random_name\RandomName%03d_<title>.txt", one
// Shift-JIS name a line. The editor offers them by number and title.
#include <string>

#include "data/Containers.h"

// The folder of the lists.
extern const char g_strRandomNameFolder[];  // "data\\random_name"

// The text files of the folder ("data\random_name\<file>"), in ascending
// lstrcmpA order: the order in which both programs check the numbering.
// False when the folder holds no text file.
bool ListRandomNameFiles(VECTOR_CLASS<std::string> &files);

// Rebuilds the editor's list of lists: entry k is "%03d <title>" of list k.
// The numbering must run from 000 without a gap; any other text file that
// sorts before the next numbered one ends the list there. With no valid list
// the single entry "！ファイルが不正です" stands in. Always returns 0.
int LoadRandomNameLists(VECTOR_CLASS<std::string> &lists);
