/*
 * Collects the text files of the random-name folder in lstrcmpA order and turns the consecutively
 * numbered ones into the editor's list entries.
 */
#include "data/RandomNames.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "data/Files.h"

namespace {
const char kInvalidLists[] = "！ファイルが不正です";
}

const char g_strRandomNameFolder[] = "data\\random_name";

bool ListRandomNameFiles(VECTOR_CLASS<std::string> &files)
{
    files.clear();
    if (!ListFiles(files, g_strRandomNameFolder, "txt")) return false;
    // Exchange sort: each entry against every later one.
    for (size_t i = 0; i < files.size(); ++i) {
        for (size_t j = i + 1; j < files.size(); ++j) {
            // Swapping whenever an earlier entry compares greater leaves the smallest remaining
            // name at position i after each inner pass.
            if (lstrcmpA(files[i].c_str(), files[j].c_str()) > 0) files[i].swap(files[j]);
        }
    }
    return true;
}

int LoadRandomNameLists(VECTOR_CLASS<std::string> &lists)
{
    lists.clear();
    VECTOR_CLASS<std::string> files;
    if (!ListRandomNameFiles(files)) {
        lists.push_back(kInvalidLists);
        return 0;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        std::string name = files[i];
        PathFileNameStr(name);
        char prefix[32];
        snprintf(prefix, sizeof prefix, "RandomName%03d_", static_cast<int>(i));
        const size_t n = strlen(prefix);
        // File i must carry the prefix RandomName<i>_. With RandomName000_a.txt and
        // RandomName002_b.txt, the second fails RandomName001_, so only 000 a is listed.
        if (name.compare(0, n, prefix) != 0) break;
        std::string title = name.substr(n);
        RemoveExtensionStr(title);
        char entry[MAX_PATH + 8];
        snprintf(entry, sizeof entry, "%03d %s", static_cast<int>(i), title.c_str());
        lists.push_back(entry);
    }
    if (lists.empty()) lists.push_back(kInvalidLists);
    return 0;
}
