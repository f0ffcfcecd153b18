// Random name list enumeration: numbered files in order, a gap ends the list,
// a lower-case prefix or a stray file that sorts first gives the "invalid"
// entry, and a missing folder does too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/RandomNames.h"
#include "tests/common/TempDir.h"

namespace {

std::vector<std::string> Enumerate(const std::vector<const char *> &files, bool makeFolder = true)
{
    TempDir dir;
    if (makeFolder) {
        CreateDirectoryA("data", nullptr);
        CreateDirectoryA("data\\random_name", nullptr);
    }
    for (const char *f : files) {
        std::string path = std::string("data\\random_name\\") + f;
        TempDir::WriteBytes(path.c_str(), {'A', '\n'});
    }
    VECTOR_CLASS<std::string> lists;
    lists.push_back("stale");
    EXPECT_EQ(0, LoadRandomNameLists(lists));
    return std::vector<std::string>(lists.begin(), lists.end());
}

}  // namespace

TEST(RandomNames, Enumeration)
{
    using V = std::vector<std::string>;
    const V invalid = {"！ファイルが不正です"};
    struct Case { std::vector<const char *> files; V expected; } cases[] = {
        {{"RandomName001_女性.txt", "RandomName000_男性.txt"}, {"000 男性", "001 女性"}},
        {{"RandomName000_a.txt", "RandomName001_b.txt", "RandomName003_d.txt"}, {"000 a", "001 b"}},
        {{"randomname000_a.txt"}, invalid},
        {{"Names.txt", "RandomName000_a.txt"}, invalid},
        {{"RandomName000_a.txt", "RandomName000_b.txt"}, {"000 a"}},
        {{"RandomName000_表示.txt", "readme.md"}, {"000 表示"}},
        {{}, invalid},
    };
    for (const Case &c : cases) EXPECT_EQ(c.expected, Enumerate(c.files)) << c.files.size();
    EXPECT_EQ(invalid, Enumerate({}, false));
}
