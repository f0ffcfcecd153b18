// Name-list builders. Cases:
//  - FillNumberedNames: a table of one record (the empty entry) gives no
//    items; of three records two, "001 name" and "002 name"
//  - FillNumberedNamesFrom: a first text replaces the start record's item,
//    the base shifts the numbers, unnumbered items are the names alone (a
//    name with a percent sign stays as it is)
//  - FillNumberList: one number per whole 16 x 16 cell of the symbol images
#include <gtest/gtest.h>

#include <string>

#include "framework/NameLists.h"

namespace {

struct Named {
    std::string m_strName;
};

VECTOR_CLASS<Named> Table(std::initializer_list<const char *> names)
{
    VECTOR_CLASS<Named> v;
    for (const char *n : names) v.push_back(Named{n});
    return v;
}

TEST(NameLists, NumberedNames)
{
    VECTOR_CLASS<std::string> out;
    FillNumberedNames(out, Table({""}));
    EXPECT_EQ(0, out.Count());
    FillNumberedNames(out, Table({"", "剣", "槍"}));
    ASSERT_EQ(2, out.Count());
    EXPECT_EQ("001 剣", out[0]);
    EXPECT_EQ("002 槍", out[1]);
}

TEST(NameLists, NumberedNamesFrom)
{
    VECTOR_CLASS<std::string> out;
    FillNumberedNamesFrom(out, Table({"a", "b", "c"}), "なし", 0, 1, 2, 1);
    ASSERT_EQ(3, out.Count());
    EXPECT_EQ("なし", out[0]);
    EXPECT_EQ("02 b", out[1]);
    EXPECT_EQ("03 c", out[2]);
    FillNumberedNamesFrom(out, Table({"a", "100%d"}), nullptr, 1, 0, 3, 0);
    ASSERT_EQ(1, out.Count());
    EXPECT_EQ("100%d", out[0]);
}

TEST(NameLists, NumberListCountsWholeCells)
{
    ASSERT_TRUE(g_dibSymbolImages.Create(40, 33, 24, 0));
    VECTOR_CLASS<std::string> out;
    FillNumberList(out);
    ASSERT_EQ(4, out.Count());  // 2 x 2 whole cells
    EXPECT_EQ("0", out[0]);
    EXPECT_EQ("3", out[3]);
    g_dibSymbolImages.Release();
}

}  // namespace
