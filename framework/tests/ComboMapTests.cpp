// Combo rows and bound values, and the slider's range argument. Cases:
//  - offset 0 binds 0..2, offset -1 binds -1..1 (row 0 is -1)
//  - the table {10, 20, 30} binds exactly those; a value not in it has no row
//  - no selection gives offset - 1 with or without a table; a row past the
//    table gives -1
//  - a slider range wider than 16 bits is cut to 16 bits each
#include <gtest/gtest.h>

#include "framework/ComboMap.h"

namespace {

TEST(ComboMap, OffsetsAndTables)
{
    for (int offset : {0, -1}) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(row + offset, ComboRowToValue(row, offset, nullptr));
            EXPECT_EQ(row, ComboValueToRow(row + offset, offset, nullptr));
        }
        EXPECT_EQ(offset - 1, ComboRowToValue(-1, offset, nullptr));
    }
    VECTOR_CLASS<int> table;
    table.push_back(10);
    table.push_back(20);
    table.push_back(30);
    EXPECT_EQ(0, ComboValueToRow(10, 0, &table));
    EXPECT_EQ(2, ComboValueToRow(30, 0, &table));
    EXPECT_EQ(-1, ComboValueToRow(15, 0, &table));
    EXPECT_EQ(20, ComboRowToValue(1, 0, &table));
    EXPECT_EQ(-1, ComboRowToValue(3, 0, &table));
    EXPECT_EQ(4, ComboRowToValue(-1, 5, &table));  // no selection: offset - 1
}

TEST(ComboMap, SliderRangeIsSixteenBits)
{
    LPARAM p = SliderRangeParam(0, 70000);
    EXPECT_EQ(0, LOWORD(p));
    EXPECT_EQ(70000 & 0xFFFF, HIWORD(p));
    p = SliderRangeParam(-5, 100);
    EXPECT_EQ(0xFFFB, LOWORD(p));
    EXPECT_EQ(100, HIWORD(p));
}

}  // namespace
