// Length and line rules of the text edit on plain strings. Cases:
//  - counting: a symbol-image code with three digits is one character, with
//    a point after it still one; a double-byte character one (two bytes by
//    byte counting); line feeds nothing; "#P" without digits two
//  - CountLines: empty 0, a text without breaks 1, each line feed one more
//  - wrapping at 30 characters over 29 lines: a 31st character moves to the
//    start of the next line (with the caret), and an overflow travels down
//    through full lines; on a full last line it would make a 30th line, so
//    the typed text is refused; Enter in a full 29-line text is refused
//  - a double-byte character is never split when a byte-counted line wraps
//  - Backspace joining a full line with the next is refused, a short one is
//    kept
//  - a 40-character text set by the program into a one-line field of 30 is
//    cut to its first 30 characters; a program text of too many lines keeps
//    its first lines whole
//  - an empty text passes
#include <gtest/gtest.h>

#include <string>

#include "framework/TextRules.h"

namespace {

std::string Lines(int count, int width, char fill = 'a')
{
    std::string t;
    for (int i = 0; i < count; ++i) {
        if (i) t += "\r\n";
        t += std::string(width, fill);
    }
    return t;
}

TextLimits Message()
{
    TextLimits lim;
    lim.nMaxChars = 30;
    lim.nMaxLines = 29;
    lim.bCountChars = 1;
    return lim;
}

TEST(TextRules, CountsVisibleCharacters)
{
    struct Case {
        const char *text;
        int chars;
        int bytes;
    } cases[] = {
        {"", 0, 0},
        {"#P123", 1, 5},
        {"#P123.", 1, 6},
        {"#p7.x", 2, 5},
        {"#P", 2, 2},
        {"あいう", 3, 6},
        {"ab\r\ncd", 5, 6},
        {"#P12あ", 2, 6},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.chars, CountByRule(c.text, 1)) << c.text;
        EXPECT_EQ(c.bytes, CountByRule(c.text, 0)) << c.text;
    }
    std::string digits;
    EXPECT_TRUE(IsTextCode("#P1.2x", &digits));
    EXPECT_EQ("12", digits);
    EXPECT_FALSE(IsTextCode("#Px", &digits));
    EXPECT_FALSE(IsTextCode("P12", nullptr));
}

TEST(TextRules, CountsLines)
{
    EXPECT_EQ(0, CountLines(""));
    EXPECT_EQ(1, CountLines("abc"));
    EXPECT_EQ(3, CountLines("a\r\nb\r\n"));
    EXPECT_EQ(0, CountLines(std::string("\0abc", 4)));
}

TEST(TextRules, ThirtyFirstCharacterMovesToNextLine)
{
    const std::string prev = Lines(1, 30) + "\r\n" + "bbb";
    TextChange c;
    c.text = std::string(30, 'a') + "X" + "\r\nbbb";
    c.nSelStart = c.nSelEnd = 31;
    EXPECT_EQ(1, ApplyTextLimits(Message(), prev, c));
    EXPECT_EQ(std::string(30, 'a') + "\r\nXbbb", c.text);
    EXPECT_EQ(33, c.nSelStart);  // the caret follows the moved character
    EXPECT_EQ(33, c.nSelEnd);
}

TEST(TextRules, OverflowTravelsThroughFullLines)
{
    const std::string prev = Lines(3, 30);
    TextChange c;
    c.text = "X" + prev;
    c.nSelStart = c.nSelEnd = 1;
    ApplyTextLimits(Message(), prev, c);
    EXPECT_EQ("X" + std::string(29, 'a') + "\r\n" + std::string(30, 'a') + "\r\n" +
                  std::string(30, 'a') + "\r\na",
              c.text);
    EXPECT_EQ(1, c.nSelStart);
}

TEST(TextRules, OverflowOnFullLastLineIsRefused)
{
    const std::string prev = Lines(29, 30);
    TextChange c;
    c.text = prev + "X";
    c.nSelStart = c.nSelEnd = static_cast<int>(c.text.size());
    ApplyTextLimits(Message(), prev, c);
    EXPECT_EQ(prev, c.text);
}

TEST(TextRules, EnterInFullTextIsRefused)
{
    const std::string prev = Lines(29, 5);
    TextChange c;
    c.text = "ab\r\n" + prev.substr(2);
    c.nSelStart = c.nSelEnd = 4;
    ApplyTextLimits(Message(), prev, c);
    EXPECT_EQ(prev, c.text);
    // One line fewer and Enter is taken.
    const std::string shorter = Lines(28, 5);
    c.text = "ab\r\n" + shorter.substr(2);
    c.nSelStart = c.nSelEnd = 4;
    ApplyTextLimits(Message(), shorter, c);
    EXPECT_EQ(29, CountLines(c.text));
}

TEST(TextRules, ByteCountingKeepsDoubleByteCharactersWhole)
{
    TextLimits lim;
    lim.nMaxChars = 5;
    lim.nMaxLines = 3;
    lim.bCountChars = 0;
    TextChange c;
    c.text = "abあい";  // 6 bytes: the cut falls inside "い"
    ApplyTextLimits(lim, "abあ", c);
    EXPECT_EQ("abあ\r\nい", c.text);
}

TEST(TextRules, BackspaceJoinOfFullLineIsRefused)
{
    TextChange c;
    c.bBackspace = 1;
    const std::string full = std::string(30, 'a') + "\r\nbb";
    c.text = std::string(30, 'a') + "bb";
    c.nSelStart = c.nSelEnd = 30;
    ApplyTextLimits(Message(), full, c);
    EXPECT_EQ(full, c.text);

    const std::string shortLine = std::string(10, 'a') + "\r\nbb";
    c.text = std::string(10, 'a') + "bb";
    c.nSelStart = c.nSelEnd = 10;
    ApplyTextLimits(Message(), shortLine, c);
    EXPECT_EQ(std::string(10, 'a') + "bb", c.text);
}

TEST(TextRules, ProgramTextIsCutToTheLimits)
{
    TextLimits oneLine;
    oneLine.nMaxChars = 30;
    oneLine.nMaxLines = 1;
    oneLine.bCountChars = 1;
    TextChange c;
    c.bSetting = 1;
    c.text = std::string(20, 'a') + std::string(20, 'b');
    EXPECT_EQ(0, ApplyTextLimits(oneLine, c.text, c));
    EXPECT_EQ(std::string(20, 'a') + std::string(10, 'b'), c.text);

    // Too many lines: the first lines stay whole, the rest is dropped.
    TextLimits three;
    three.nMaxChars = 10;
    three.nMaxLines = 3;
    three.bCountChars = 1;
    c.text = "one\r\ntwo\r\nthree\r\nfour\r\nfive";
    ApplyTextLimits(three, c.text, c);
    EXPECT_EQ("one\r\ntwo\r\nthree", c.text);
}

TEST(TextRules, EmptyTextPasses)
{
    TextChange c;
    EXPECT_EQ(1, ApplyTextLimits(Message(), "abc", c));
    EXPECT_EQ("", c.text);
    EXPECT_EQ(0, c.nSelStart);
}

}  // namespace
