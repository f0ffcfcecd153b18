/*
 * Loads the random-name lists from numbered text files and lets a unit draw a name from its list;
 * each line of a file becomes one name.
 */
#include "game/battle/RandomNameLists.h"

#include <cstdio>
#include <cstring>

#include "data/Chara.h"
#include "data/Random.h"
#include "data/RandomNames.h"

RandomNameLists g_vecRandomName;

const char g_strRandomNameBadList[] = "エラー(RandomNameファイル名が不正)";
const char g_strRandomNameBadFile[] = "エラー(RandomNameファイルが不正)";

namespace {

constexpr size_t kNameRun = 17;  // a run of this many bytes without a line end is dropped

void ReadNames(FILE *f, VECTOR_CLASS<std::string> &names)
{
    // Bytes gather until a line end; reaching 17 discards the run, so a 20-byte line yields only
    // its last 3 bytes as a name.
    char run[kNameRun];
    size_t n = 0;
    for (int c; (c = std::fgetc(f)) != EOF;) {
        // A NUL byte ends a line just like a line feed; empty lines add nothing.
        if (c == '\n' || c == '\0') {
            if (n > 0) names.push_back(std::string(run, n));
            n = 0;
            continue;
        }
        run[n++] = static_cast<char>(c);
        if (n == kNameRun) n = 0;
    }
}

}  // namespace

int LoadRandomNames(RandomNameLists &lists)
{
    lists.clear();
    VECTOR_CLASS<std::string> files;
    if (!ListRandomNameFiles(files)) return 0;

    std::string prefix = g_strRandomNameFolder;
    prefix += "\\RandomName";
    for (size_t i = files.size(); i-- > 0;) {
        if (files[i].compare(0, prefix.size(), prefix) != 0) files.erase(files.begin() + static_cast<std::ptrdiff_t>(i));
    }

    for (size_t t = 0; t < files.size(); ++t) {
        char numbered[64];
        std::snprintf(numbered, sizeof numbered, "%s%03d_", prefix.c_str(), static_cast<int>(t));
        // File t must carry number t: for t = 0 it starts with the prefix and "000_"; the first
        // file that breaks the count ends the reading.
        if (files[t].compare(0, std::strlen(numbered), numbered) != 0) break;
        // The list is added before the file is opened, so a file that fails to open leaves an
        // empty list behind.
        lists.push_back(VECTOR_CLASS<std::string>());
        FILE *f = std::fopen(files[t].c_str(), "r");  // text mode: CR LF reads as LF
        if (!f) break;
        ReadNames(f, lists.back());
        std::fclose(f);
    }
    return 1;
}

int cChara::DrawRandomName()
{
    if (m_nRandomNameList < 0 || m_nRandomNameList >= g_vecRandomName.Count()) {
        m_strName = g_strRandomNameBadList;
        return 0;
    }
    const VECTOR_CLASS<std::string> &names = g_vecRandomName[static_cast<size_t>(m_nRandomNameList)];
    if (names.empty()) {
        m_strName = g_strRandomNameBadFile;
        return 0;
    }
    m_strName = names[static_cast<size_t>(RandomDraw() % names.Count())];
    return 1;
}
