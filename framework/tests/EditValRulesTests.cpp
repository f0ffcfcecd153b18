// The numeric edit's reading of its text, as a table over the instance
// types. Cases, separated by what the parse must hold or limit:
//  - partial texts: a lone "-" and "-0" are held (value 0), "-5" is not
//  - empty text (or nothing numeric) reads as the minimum when above 0, else 0
//  - type limits: unsigned char -1 -> 0, 300 -> 255; a long run of digits
//    saturates instead of overflowing; a limited value holds nothing
//  - filtering: letters, spaces and double-byte characters dropped, a minus
//    not in front dropped, points kept (an integer stops at the first point)
//  - doubles: rounded through "%.Nlf" (1.26 -> 1.3 with one decimal), the
//    typed text held as typed
//  - showing: limits applied, held text shown instead, a floating field
//    rewritten only when forced or limited
//  - CountDecimals of steps; the full-width keys of an input method
#include <gtest/gtest.h>

#include <string>

#include "framework/EditValRules.h"

namespace {

const int kInt = EditValTypeCode("int");
const int kUChar = EditValTypeCode("unsigned char");
const int kShort = EditValTypeCode("short");
const int kDouble = EditValTypeCode("double");

TEST(EditValRules, TypeCodes)
{
    EXPECT_EQ(4, kInt);
    EXPECT_EQ(1, kUChar);
    EXPECT_EQ(2, kShort);
    EXPECT_EQ(7, kDouble);
    EXPECT_EQ(-1, EditValTypeCode("long"));
    EXPECT_EQ(kInt, EditValTypeCode(EditValTypeName<int>::name));
    EXPECT_EQ(kDouble, EditValTypeCode(EditValTypeName<double>::name));
}

TEST(EditValRules, ParseTable)
{
    struct Case {
        const char *text;
        int type;
        int decimals;
        double minimum;
        double value;
        const char *held;
        int empty;
    } cases[] = {
        {"-", kInt, 0, -10, 0, "-", 0},
        {"-5", kInt, 0, -10, -5, "", 0},
        {"-0", kInt, 0, -10, 0, "-0", 0},
        {"-00", kInt, 0, -10, 0, "-0", 0},
        {"50", kInt, 0, -10, 50, "", 0},  // field limits are not the parse's
        {"", kInt, 0, 5, 5, "", 1},
        {"", kInt, 0, -3, 0, "", 1},
        {"abc", kInt, 0, 5, 5, "", 1},
        {"-1", kUChar, 0, 0, 0, "", 0},
        {"300", kUChar, 0, 0, 255, "", 0},
        {"99999999999999999999999", kInt, 0, 0, 2147483647, "", 0},
        {"-99999999999999999999999", kInt, 0, -5, -2147483648.0, "", 0},
        {"40000", kShort, 0, 0, 32767, "", 0},
        {"1 2a", kInt, 0, 0, 12, "", 0},
        {"3-4", kInt, 0, 0, 34, "", 0},
        {"１2", kInt, 0, 0, 2, "", 0},  // double-byte characters are dropped
        {"1.5", kInt, 0, 0, 1, "", 0},
        {"1.26", kDouble, 1, 0, 1.3, "1.26", 0},
        {"1.", kDouble, 1, 0, 1.0, "1.", 0},
        {"-.25", kDouble, 2, -1, -0.25, "-.25", 0},
        {"", kDouble, 1, 0.5, 0.5, "", 1},
    };
    for (const Case &c : cases) {
        EditValParse r = ParseEditValText(c.text, c.type, c.decimals, c.minimum);
        EXPECT_DOUBLE_EQ(c.value, r.value) << c.text;
        EXPECT_EQ(c.held, r.held) << c.text;
        EXPECT_EQ(c.empty, r.bEmpty) << c.text;
    }
}

TEST(EditValRules, ShowTable)
{
    struct Case {
        double value;
        double min, max;
        int type, decimals, forced;
        const char *held;
        int write;
        const char *text;
        int limited;
    } cases[] = {
        {-5, -10, 10, kInt, 0, 0, "", 1, "-5", 0},
        {50, -10, 10, kInt, 0, 0, "", 1, "10", 1},
        {0, -10, 10, kInt, 0, 0, "-", 1, "-", 0},
        {0, -10, 10, kInt, 0, 0, "-0", 1, "-0", 0},
        {1.3, 0, 10, kDouble, 1, 1, "1.26", 1, "1.3", 0},
        {1.3, 0, 10, kDouble, 1, 0, "1.26", 1, "1.26", 0},
        {1.3, 0, 10, kDouble, 1, 0, "", 0, "", 0},
        {12.0, 0, 10, kDouble, 1, 0, "12", 1, "10.0", 1},
        {255, 0, 255, kUChar, 0, 1, "", 1, "255", 0},
    };
    for (const Case &c : cases) {
        std::string out;
        int limited = -1;
        EXPECT_EQ(c.write, FormatEditValText(c.value, c.min, c.max, c.type, c.decimals, c.forced,
                                             c.held, out, &limited))
            << c.value;
        EXPECT_EQ(c.text, out) << c.value;
        EXPECT_EQ(c.limited, limited) << c.value;
    }
}

TEST(EditValRules, CountDecimals)
{
    EXPECT_EQ(0, CountDecimals(1));
    EXPECT_EQ(0, CountDecimals(10));
    EXPECT_EQ(1, CountDecimals(0.1));
    EXPECT_EQ(2, CountDecimals(0.25));
    EXPECT_EQ(1, CountDecimals(-0.5));
    EXPECT_EQ(0, CountDecimals(1e300));
    EXPECT_EQ("%.2lf", DecimalFormat(2));
}

TEST(EditValRules, FullWidthKeys)
{
    EXPECT_EQ("1234567890-.", MapFullWidthNumber("１２３４５６７８９０－．"));
    EXPECT_EQ("12", MapFullWidthNumber("１ＡａB２"));  // letters dropped, single bytes too
    EXPECT_EQ("", MapFullWidthNumber(""));
}

}  // namespace
