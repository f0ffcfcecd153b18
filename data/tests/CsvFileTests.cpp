// The CSV reader and writer.
//  - reading: one table of file texts and the rows they give (trailing comma,
//    empty line, last line without a line end, quoted comma, doubled quotes,
//    text after the closing quote, trimming of quoted and unquoted cells, a
//    cell ending in a double-byte character whose second byte is 0x40)
//  - lines longer than one read, and lines ending exactly where a read fills
//    the buffer, are read whole
//  - TrimSpaces on its own: full-width spaces, tabs stop, a trail byte that
//    looks like the space's second byte
//  - CsvParseCell honours the capacity it is given
//  - writing: CR LF line ends, empty rows and tables, a missing folder, a write
//    failing after the open leaves no file; a plain table round-trips, and so
//    do quoted cells with commas and double quotes
#include <gtest/gtest.h>

#include <string>

#include "data/CsvFile.h"
#include "data/tests/TestSupport.h"

using testsupport::ReadAll;
using testsupport::WriteAll;

namespace {

CSV_TABLE ReadText(const std::string &bytes)
{
    WriteAll("in.csv", bytes);
    CSV_TABLE table;
    EXPECT_EQ(1, ReadCsvFile("in.csv", table));
    return table;
}

std::string Show(const CSV_TABLE &table)
{
    std::string out;
    for (const CSV_ROW &row : table) {
        out += "[";
        for (int i = 0; i < row.Count(); ++i) out += (i ? "|" : "") + row[i];
        out += "]";
    }
    return out;
}

}  // namespace

TEST(CsvFile, ReadsTheCellsOfEachLine)
{
    testsupport::TempFolder folder;
    struct Case { const char *file; const char *rows; } cases[] = {
        {"a,b,\r\n", "[a|b|]"},                          // trailing comma: three cells
        {"a\r\n\r\nb\r\n", "[a][][b]"},                   // an empty line: one empty cell
        {"a,b\r\nc,d", "[a|b][c|d]"},                      // the last line has no line end
        {"\"a,b\",c\r\n", "[a,b|c]"},                      // a quoted comma
        {"\"say \"\"hi\"\"\",x\r\n", "[say \"hi\"|x]"},    // doubled quotes
        {"\"ab\"cd,e\r\n", "[abcd|e]"},                    // text after the closing quote
        {"  a ,\" b \",c  \r\n", "[a|b|c]"},               // trimmed, quoted or not
        {"a, \"b\"\r\n", "[a|\"b\"]"},                   // a quote after a space is text
        {"\x81\x40\x82\xa0\x81\x40, \x81\x40x\r\n", "[\x82\xa0|x]"},  // full-width spaces
        {"\x83\x40,\x83\x40 \r\n", "[\x83\x40|\x83\x40]"}, // a trail byte 0x40 is kept
        {"\x81\x81\x40\r\n", "[\x81\x81\x40]"},            // "＝" then "@": no space at the end
        {"\"open,cell\r\nnext\r\n", "[open,cell][next]"},  // a quote unclosed at the line end
        {"", ""},                                          // an empty file: no rows
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.rows, Show(ReadText(c.file)));
    }
}

TEST(CsvFile, LongLinesAreReadWhole)
{
    testsupport::TempFolder folder;
    // In memory a line is its text and "\n"; one read takes 2048 bytes.
    for (size_t length : {size_t(2047), size_t(2048), size_t(2049), size_t(4095), size_t(4096), size_t(5000)}) {
        SCOPED_TRACE(length);
        std::string cell(length - 2, 'x');  // the line is "q," + cell
        for (size_t i = 0; i < cell.size(); i += 7) cell[i] = 'y';
        CSV_TABLE t = ReadText("q," + cell + "\r\nnext,1\r\n");
        ASSERT_EQ(2, t.Count());
        ASSERT_EQ(2, t[0].Count());
        EXPECT_EQ(cell, t[0][1]);
        EXPECT_EQ("[next|1]", Show(CSV_TABLE{t[1]}));
        // The same as the last line, with and without its line end.
        t = ReadText("q," + cell);
        ASSERT_EQ(1, t.Count());
        EXPECT_EQ(cell, t[0].At(1));
    }
}

TEST(CsvFile, TrimSpaces)
{
    struct Case { const char *in; const char *out; } cases[] = {
        {"", ""},
        {"   ", ""},
        {"\x81\x40 \x81\x40", ""},
        {" a b ", "a b"},
        {"\ta\t", "\ta\t"},                    // tabs stop the trimming
        {"\x81\x40\x8c\x95\x81\x40", "\x8c\x95"},
        {"\x83\x81\x40", "\x83\x81\x40"},      // "メ" then "@" keeps its 0x81 0x40 tail
        {"a\x81", "a\x81"},                    // a lead byte alone at the end
    };
    for (const Case &c : cases) {
        std::string text = c.in;
        TrimSpaces(text);
        EXPECT_EQ(c.out, text) << c.in;
    }
}

TEST(CsvFile, ParseCellKeepsToItsCapacity)
{
    char out[4];
    const char *line = "abcdef,g";
    const char *next = CsvParseCell(line, out, sizeof out);
    EXPECT_STREQ("abc", out);
    EXPECT_STREQ("g", next);
    next = CsvParseCell("\"ab", out, sizeof out);  // the line ends inside the quotes
    EXPECT_STREQ("ab", out);
    EXPECT_EQ('\0', *next);
}

TEST(CsvFile, WritesRowsWithLineEnds)
{
    testsupport::TempFolder folder;
    CSV_TABLE table = {{"a", "b", ""}, {}, {"c"}};
    ASSERT_EQ(1, WriteCsvFile("out.csv", table));
    EXPECT_EQ("a,b,\r\n\r\nc\r\n", ReadAll("out.csv"));
    ASSERT_EQ(1, WriteCsvFile("out.csv", CSV_TABLE()));  // replaced; an empty table
    EXPECT_TRUE(testsupport::Exists("out.csv"));
    EXPECT_EQ("", ReadAll("out.csv"));
    EXPECT_EQ(0, WriteCsvFile("nofolder\\out.csv", table));
}

TEST(CsvFile, AFailedWriteLeavesNoFile)
{
    testsupport::TempFolder folder;
    struct Seam {
        CsvWriteFn previous;
        Seam()
        {
            previous = SetCsvWriteFn([](const void *, size_t, size_t count, FILE *) -> size_t {
                return count / 2;  // the disk filled up halfway
            });
        }
        ~Seam() { SetCsvWriteFn(previous); }
    } seam;
    EXPECT_EQ(0, WriteCsvFile("out.csv", CSV_TABLE{{"a", "b"}}));
    EXPECT_FALSE(testsupport::Exists("out.csv"));
}

TEST(CsvFile, RoundTrip)
{
    testsupport::TempFolder folder;
    const CSV_TABLE plain = {{"No.", "名前", "1"}, {""}, {"x", "", "y", "表"}};
    ASSERT_EQ(1, WriteCsvFile("t.csv", plain));
    CSV_TABLE back;
    ASSERT_EQ(1, ReadCsvFile("t.csv", back));
    EXPECT_EQ(Show(plain), Show(back));

    const char *texts[] = {"A,B", "say \"hi\"", "\"", ",", "\"\"", "剣,\"盾\""};
    CSV_ROW quoted;
    for (const char *t : texts) quoted.push_back(CsvQuoteCell(t));
    EXPECT_EQ("plain", CsvQuoteCell("plain"));
    EXPECT_EQ("\"A,B\"", quoted[0]);
    EXPECT_EQ("\"say \"\"hi\"\"\"", quoted[1]);
    ASSERT_EQ(1, WriteCsvFile("q.csv", CSV_TABLE{quoted}));
    back.clear();
    ASSERT_EQ(1, ReadCsvFile("q.csv", back));
    ASSERT_EQ(1, back.Count());
    ASSERT_EQ(6, back[0].Count());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(texts[i], back[0][i]);
}

TEST(CsvFile, MissingFileIsRefused)
{
    testsupport::TempFolder folder;
    CSV_TABLE table = {{"kept"}};
    EXPECT_EQ(0, ReadCsvFile("missing.csv", table));
    EXPECT_EQ(1, table.Count());
}
