// Random names read at start-up and drawn by units.
//  - no text file: 0 and no lists
//  - a gap in the numbering (000, 001, 003) loads lists 0 and 1 only; a unit
//    asking for list 2 (or -1) gets "エラー(RandomNameファイル名が不正)"
//  - names of 16 bytes are read whole; lines of 17 bytes yield nothing, of
//    20 bytes their last 3 bytes; CR LF reads as LF; a last line without a
//    line feed and an empty line are no names; a zero byte ends a name
//  - files not starting with "RandomName" are left out even when they sort
//    first; the editor's list of lists reads the same files
//  - an empty list: "エラー(RandomNameファイルが不正)"; a draw picks rand() % size
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "data/RandomNames.h"
#include "data/tests/TestSupport.h"
#include "game/battle/RandomNameLists.h"
#include "game/battle/tests/UnitFixture.h"

namespace {

class RandomNameTest : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        m_lists = g_vecRandomName;
        CreateDirectoryA("data", nullptr);
        CreateDirectoryA("data\\random_name", nullptr);
    }
    void TearDown() override
    {
        g_vecRandomName = m_lists;
        UnitFixture::TearDown();
    }
    static void Write(const char *name, const std::string &bytes)
    {
        ASSERT_TRUE(testsupport::WriteAll((std::string("data\\random_name\\") + name).c_str(), bytes));
    }

private:
    RandomNameLists m_lists;
};

}  // namespace

TEST_F(RandomNameTest, NoFiles)
{
    RandomNameLists lists(3);
    EXPECT_EQ(0, LoadRandomNames(lists));
    EXPECT_TRUE(lists.empty());
}

TEST_F(RandomNameTest, NumberingGapAndDrawing)
{
    Write("RandomName000_a.txt", "One\r\nTwo\r\n");
    Write("RandomName001_b.txt", "Three\n");
    Write("RandomName003_d.txt", "Four\n");
    EXPECT_EQ(1, LoadRandomNames(g_vecRandomName));
    ASSERT_EQ(2u, g_vecRandomName.size());
    EXPECT_EQ((VECTOR_CLASS<std::string>{"One", "Two"}), g_vecRandomName[0]);
    EXPECT_EQ((VECTOR_CLASS<std::string>{"Three"}), g_vecRandomName[1]);

    cFriend f;
    f.m_nRandomNameList = 0;
    {
        PinnedRandom pin({5});
        EXPECT_EQ(1, f.DrawRandomName());
        EXPECT_EQ(1, PinnedRandom::Count());
    }
    EXPECT_EQ("Two", f.m_strName);  // 5 % 2
    for (int list : {2, 3, -1}) {
        f.m_nRandomNameList = list;
        EXPECT_EQ(0, f.DrawRandomName());
        EXPECT_EQ(g_strRandomNameBadList, f.m_strName) << list;
        EXPECT_EQ("エラー(RandomNameファイル名が不正)", f.m_strName);
    }

    // The editor's list of lists reads the same numbering.
    VECTOR_CLASS<std::string> titles;
    LoadRandomNameLists(titles);
    EXPECT_EQ((VECTOR_CLASS<std::string>{"000 a", "001 b"}), titles);
}

TEST_F(RandomNameTest, LineLengthsAndEnds)
{
    const std::string n16 = "あいうえおかきく";           // 16 bytes
    const std::string n17 = "ABCDEFGHIJKLMNOPQ";          // 17 bytes
    const std::string n20 = "ABCDEFGHIJKLMNOPQxyz";       // 20 bytes
    ASSERT_EQ(16u, n16.size());
    Write("RandomName000_x.txt", n16 + "\r\n" + n17 + "\n\n" + n20 + "\n" + std::string("ab\0cd\n", 6) + "last");
    EXPECT_EQ(1, LoadRandomNames(g_vecRandomName));
    ASSERT_EQ(1u, g_vecRandomName.size());
    EXPECT_EQ((VECTOR_CLASS<std::string>{n16, "xyz", "ab", "cd"}), g_vecRandomName[0]);
}

TEST_F(RandomNameTest, ForeignFilesAndEmptyLists)
{
    Write("AAA_first.txt", "Foreign\n");
    Write("RandomName000_x.txt", "no line end");
    Write("RandomName001_y.txt", "Y\n");
    EXPECT_EQ(1, LoadRandomNames(g_vecRandomName));
    ASSERT_EQ(2u, g_vecRandomName.size());
    EXPECT_TRUE(g_vecRandomName[0].empty());
    EXPECT_EQ((VECTOR_CLASS<std::string>{"Y"}), g_vecRandomName[1]);
    cFriend f;
    f.m_nRandomNameList = 0;
    EXPECT_EQ(0, f.DrawRandomName());
    EXPECT_EQ(g_strRandomNameBadFile, f.m_strName);
    EXPECT_EQ("エラー(RandomNameファイルが不正)", f.m_strName);
}
