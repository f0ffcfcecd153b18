#pragma once
// Random name lists: "data\random_name\RandomName%03d_<title>.txt", one
// Shift-JIS name a line. The editor offers them by number and title.
#include <string>

#include "data/Containers.h"

// Rebuilds the editor's list of lists: entry k is "%03d <title>" of list k.
// The numbering must run from 000 without a gap; any other text file that
// sorts before the next numbered one ends the list there. With no valid list
// the single entry "！ファイルが不正です" stands in. Always returns 0.
int LoadRandomNameLists(VECTOR_CLASS<std::string> &lists);
