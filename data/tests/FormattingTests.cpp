// Digit counts and number texts.
// Cases (tables): DigitCount at each power of ten, the sign, and both 32-bit
// limits; FormatDigits with and without kept zeros, signs, a minimum below
// the digit count, zero itself and the smallest 32-bit value;
// IntToStrZeroPad; AppendFormat appending, cutting at the 4196-byte buffer
// and never leaving half of a double-byte character at the cut.
#include <gtest/gtest.h>

#include <climits>

#include "data/Formatting.h"

namespace {

TEST(FormattingTest, DigitCount)
{
    struct Case {
        int32_t value;
        int digits;
    };
    const Case cases[] = {
        {0, 1},          {9, 1},           {10, 2},         {-9, 1},         {-10, 2},
        {99999, 5},      {100000, 6},      {999999999, 9},  {1000000000, 10},
        {INT_MAX, 10},   {-2147483647, 10}, {INT_MIN, 10},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DigitCount(c.value), c.digits) << c.value;
    EXPECT_EQ(DigitCountU(0u), 1);
    EXPECT_EQ(DigitCountU(4294967295u), 10);
    EXPECT_EQ(DigitCountU(1000000000u), 10);
    EXPECT_EQ(DigitCountU(999999999u), 9);
}

TEST(FormattingTest, FormatDigits)
{
    struct Case {
        int32_t value;
        int minDigits, keepZeros, plus;
        const char *text;
    };
    const Case cases[] = {
        {5, 3, 1, 0, "005"},      {5, 3, 0, 0, "  5"},
        {-5, 3, 1, 0, "-005"},    {-5, 3, 0, 0, "-  5"},
        {0, 0, 0, 1, "+0"},       {0, 3, 0, 0, "  0"},
        {0, 0, 0, 0, "0"},        {100, 5, 0, 0, "  100"},
        {1234, 2, 0, 0, "1234"},  {1234, 4, 1, 0, "1234"},
        {7, 0, 0, 1, "+7"},       {-7, 0, 0, 1, "-7"},
        {12, -3, 1, 0, "12"},
        {INT_MAX, 0, 1, 1, "+2147483647"},
        {INT_MIN, 0, 0, 0, "-2147483648"},
        {INT_MIN, 12, 1, 1, "-002147483648"},
    };
    for (const Case &c : cases) {
        std::string out = "old";
        FormatDigits(out, c.value, c.minDigits, c.keepZeros, c.plus);
        EXPECT_EQ(out, c.text) << c.value << " min " << c.minDigits;
    }
    std::string out;
    EXPECT_EQ(IntToStrZeroPad(out, 3, 2), "03");
    EXPECT_EQ(IntToStrZeroPad(out, -3, 3), "-003");
    EXPECT_EQ(IntToStrZeroPad(out, 123, 2), "123");
}

TEST(FormattingTest, AppendFormat)
{
    std::string out = "ab";
    EXPECT_EQ(AppendFormat(out, "%d-%s", 12, "x"), "ab12-x");

    // Cut to the buffer: 4195 characters and the terminator.
    out = "#";
    AppendFormat(out, "%s", std::string(5000, 'a').c_str());
    EXPECT_EQ(out.size(), 1u + 4195u);

    // 4195 bytes of two-byte characters end on a lead byte: it is dropped.
    std::string wide;
    for (int i = 0; i < 3000; ++i)
        wide += "あ";
    ASSERT_EQ(wide.size(), 6000u);  // code page 932
    out.clear();
    AppendFormat(out, "%s", wide.c_str());
    EXPECT_EQ(out.size(), 4194u);
    EXPECT_EQ(out, wide.substr(0, 4194));
}

}  // namespace
