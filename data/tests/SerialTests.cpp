// Record streams and data files.
//  - every field form: exact bytes, read back, copy and compare (embedded records too)
//  - string form: "abc", the empty string, an embedded zero
//  - header: 261 loads, 262 and FF FF FF FF refused as newer, missing file, empty path
//  - version gates "from N" and "below N"; the carriage-return pass only with g_bConvert
//  - damaged files: truncated, huge string length, huge count: load fails, the record
//    or table kept as it was
//  - files of several megabytes (fields across the reader's blocks, a string
//    longer than a block) read back whole; cut short, they fail
//  - saves: atomic, an unwritable target reports and keeps the previous file
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/Report.h"
#include "data/Serial.h"
#include "data/VectorSerial.h"
#include "tests/common/TempDir.h"

namespace {

using Bytes = std::vector<unsigned char>;

class cInner : public cSerial {
public:
    int m_nA;
    std::string m_strName;
    cInner() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override
    {
        cFields<cInner> f(op, this, other, file, version);
        f(&cInner::m_nA)(&cInner::m_strName);
        return f.Result();
    }
};

// One field of every form, two of them behind version gates.
class cEveryForm : public cSerial {
    SERIAL_WHOLE_FILE_RECORD(cEveryForm)
public:
    int m_nInt;
    short m_sShort;
    char m_cByte;
    double m_dValue;
    int m_aInts[3];
    double m_aDoubles[2];
    std::string m_strText;
    cInner m_inner;
    cInner m_aInner[2];
    int m_nAddedIn200;
    int m_nOnlyBefore100;
    VECTOR_CLASS<int> m_vecInts;
    VECTOR_CLASS<std::string> m_vecTexts;
    VECTOR_CLASS<POINT> m_vecCells;
    VECTOR_CLASS<char> m_vecBytes;
    VECTOR_CLASS<cInner> m_vecInner;
    VECTOR_CLASS<VECTOR_CLASS<int>> m_vecNested;

    cEveryForm()
    {
        Init();
        m_nOnlyBefore100 = 0;  // not part of a current stream: Init leaves it
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override
    {
        cFields<cEveryForm> f(op, this, other, file, version);
        f(&cEveryForm::m_nInt)(&cEveryForm::m_sShort)(&cEveryForm::m_cByte)(&cEveryForm::m_dValue);
        f(&cEveryForm::m_aInts)(&cEveryForm::m_aDoubles)(&cEveryForm::m_strText);
        f(&cEveryForm::m_inner)(&cEveryForm::m_aInner);
        f.From(200, &cEveryForm::m_nAddedIn200);
        f.Below(100, &cEveryForm::m_nOnlyBefore100);
        f.Placeholder();
        f(&cEveryForm::m_vecInts)(&cEveryForm::m_vecTexts)(&cEveryForm::m_vecCells);
        f(&cEveryForm::m_vecBytes)(&cEveryForm::m_vecInner)(&cEveryForm::m_vecNested);
        return f.Result();
    }

    void Fill()
    {
        m_nInt = 0x01020304;
        m_sShort = 0x0506;
        m_cByte = 7;
        m_dValue = 1.5;
        m_aInts[0] = 1; m_aInts[1] = 2; m_aInts[2] = 3;
        m_aDoubles[0] = -0.1; m_aDoubles[1] = 0.1;
        m_strText = "表示";
        m_inner.m_nA = 9;
        m_inner.m_strName = "ab";
        m_aInner[1].m_nA = 11;
        m_nAddedIn200 = 200;
        m_vecInts = {4, 5};
        m_vecTexts = {"", "x\r\ny"};
        POINT p1 = {3, 4}, p2 = {5, 6};
        m_vecCells = {p1, p2};
        m_vecBytes = {1, 2, 3};
        m_vecInner.resize(2);
        m_vecInner[1].m_strName = "ソ";
        m_vecNested.resize(2);
        m_vecNested[0] = {7};
    }
};

void Append32(Bytes &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

struct BoxRecorder {
    static std::vector<std::string> texts;
    static int Show(HWND, const char *text, const char *, UINT)
    {
        texts.push_back(text);
        return IDOK;
    }
};
std::vector<std::string> BoxRecorder::texts;

class SerialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BoxRecorder::texts.clear();
        m_previousBox = SetMessageBoxFn(BoxRecorder::Show);
        CreateReportFile("report.txt");
        g_bConvert = 0;
        g_nSerialPlaceholder = 0;
    }
    void TearDown() override
    {
        SetMessageBoxFn(m_previousBox);
        g_bConvert = 0;
    }
    TempDir m_dir;
    MessageBoxFn m_previousBox = nullptr;
};

}  // namespace

TEST_F(SerialTest, SmallRecordWritesExactBytes)
{
    cInner rec;
    rec.m_nA = 0x11223344;
    rec.m_strName = "abc";
    ASSERT_EQ(1, rec.Save("inner.dat"));
    Bytes expected;
    Append32(expected, 261);
    Append32(expected, 0x11223344);
    expected.insert(expected.end(), {0x04, 0, 0, 0, 'a', 'b', 'c', 0});
    EXPECT_EQ(expected, TempDir::ReadBytes("inner.dat"));

    rec.m_strName.clear();
    ASSERT_EQ(1, rec.Save("inner.dat"));
    Bytes empty;
    Append32(empty, 261);
    Append32(empty, 0x11223344);
    Append32(empty, 1);
    EXPECT_EQ(empty, TempDir::ReadBytes("inner.dat"));
}

TEST_F(SerialTest, EmbeddedZeroCutsTheText)
{
    cInner rec;
    rec.m_strName = std::string("ab\0cd", 5);
    ASSERT_EQ(1, rec.Save("inner.dat"));
    cInner back;
    ASSERT_EQ(1, back.Load("inner.dat"));
    EXPECT_EQ("ab", back.m_strName);
    EXPECT_EQ("ab", rec.m_strName);  // the record's own string is cut when written
}

TEST_F(SerialTest, EveryFormRoundTripsCopiesAndCompares)
{
    cEveryForm rec;
    rec.Fill();
    ASSERT_EQ(1, rec.Save("all.dat"));

    cEveryForm back;
    EXPECT_EQ(0, back.Compare(rec));
    ASSERT_EQ(1, back.Load("all.dat"));
    EXPECT_EQ(1, back.Compare(rec));
    EXPECT_EQ(1, cSerial::Compare(rec, back));
    EXPECT_EQ("ソ", back.m_vecInner[1].m_strName);
    EXPECT_EQ(5, back.m_vecCells[1].x);
    EXPECT_EQ(0, back.m_nOnlyBefore100);  // not part of a current stream

    cEveryForm copy;
    copy.Copy(rec);
    EXPECT_EQ(1, copy.Compare(rec));
    EXPECT_EQ(9, copy.m_inner.m_nA);
    copy.m_aInner[1].m_strName = "z";  // differs only inside an embedded record
    EXPECT_EQ(0, copy.Compare(rec));
    copy.Copy(rec);
    copy.m_vecNested[0][0] = 8;
    EXPECT_EQ(0, copy.Compare(rec));

    // The stream is the same whatever the build: fixed widths only.
    const Bytes bytes = TempDir::ReadBytes("all.dat");
    ASSERT_GE(bytes.size(), 19u);
    EXPECT_EQ(Bytes({0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x07}), Bytes(bytes.begin() + 4, bytes.begin() + 11));
}

TEST_F(SerialTest, HeaderVersionsAndMissingFiles)
{
    cInner rec;
    rec.m_nA = 5;
    ASSERT_EQ(1, rec.Save("v.dat"));

    struct Case { uint32_t header; int loads; int tooNew; } cases[] = {
        {261, 1, 0}, {1, 1, 0}, {262, 0, 1}, {0xFFFFFFFFu, 0, 1},
    };
    for (const Case &c : cases) {
        Bytes b;
        Append32(b, c.header);
        Append32(b, 77);
        Append32(b, 1);
        TempDir::WriteBytes("h.dat", b);
        cInner r;
        r.m_nA = 3;
        EXPECT_EQ(c.loads, r.Load("h.dat")) << c.header;
        EXPECT_EQ(c.tooNew, g_bFileTooNew) << c.header;
        EXPECT_EQ(static_cast<int>(c.header), g_nFileVersion);
        EXPECT_EQ(c.loads ? 77 : 3, r.m_nA) << "a refused file changes nothing";
    }

    // The newer-version message, then a missing file asks for the default copy.
    BoxRecorder::texts.clear();
    ReportLoadFailure("h.dat");
    cInner r;
    EXPECT_EQ(0, r.Load("missing.dat"));
    EXPECT_EQ(0, g_bFileTooNew);
    ReportLoadFailure("missing.dat");
    ASSERT_EQ(2u, BoxRecorder::texts.size());
    EXPECT_NE(std::string::npos, BoxRecorder::texts[0].find("h.dat の読み込みに失敗しました！\nソフトより上位のバージョン"));
    EXPECT_NE(std::string::npos, BoxRecorder::texts[1].find("missing.dat の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」"));

    // An empty path opens "err".
    EXPECT_EQ(INVALID_HANDLE_VALUE, OpenDataFileRead(""));
    ASSERT_EQ(1, rec.Save("err"));
    HANDLE h = OpenDataFileRead(nullptr);
    EXPECT_NE(INVALID_HANDLE_VALUE, h);
    CloseDataFile(h);

    // A "%" in a path is shown as it stands.
    BoxRecorder::texts.clear();
    ReportLoadFailure("100%s%d.dat");
    ASSERT_EQ(1u, BoxRecorder::texts.size());
    EXPECT_EQ(0u, BoxRecorder::texts[0].find("100%s%d.dat の読み込み"));
}

TEST_F(SerialTest, VersionGates)
{
    // A file of version 199 lacks the field added in 200 and holds the old one
    // only when it is older than 100.
    auto stream = [](uint32_t version, bool withNew, bool withOld) {
        cEveryForm rec;
        Bytes b;
        Append32(b, version);
        Append32(b, 42);                        // m_nInt
        b.insert(b.end(), {0, 0, 0});          // short, byte
        for (int i = 0; i < 8 + 12 + 16; ++i) b.push_back(0);  // double, 3 ints, 2 doubles
        Append32(b, 1);                         // text
        Append32(b, 0); Append32(b, 1);         // inner
        for (int i = 0; i < 2; ++i) { Append32(b, 0); Append32(b, 1); }
        if (withNew) Append32(b, 123);
        if (withOld) Append32(b, 456);
        Append32(b, 99);                        // placeholder
        for (int i = 0; i < 6; ++i) Append32(b, 0);  // six empty vectors
        (void)rec;
        return b;
    };
    struct Case { uint32_t version; bool hasNew, hasOld; int expectNew; } cases[] = {
        {199, false, false, -5}, {200, true, false, 123}, {99, false, true, -5}, {261, true, false, 123},
    };
    for (const Case &c : cases) {
        TempDir::WriteBytes("g.dat", stream(c.version, c.hasNew, c.hasOld));
        cEveryForm rec;
        rec.m_nAddedIn200 = -5;
        ASSERT_EQ(1, rec.Load("g.dat")) << c.version;
        EXPECT_EQ(42, rec.m_nInt) << c.version;
        EXPECT_EQ(c.expectNew, rec.m_nAddedIn200) << c.version;
        EXPECT_EQ(c.hasOld ? 456 : 0, rec.m_nOnlyBefore100) << c.version;
        EXPECT_EQ(99, g_nSerialPlaceholder) << c.version;
    }
}

TEST_F(SerialTest, CarriageReturnsDropOnlyWithConvert)
{
    cEveryForm rec;
    rec.Fill();
    rec.m_strText = "a\r\nb";
    rec.m_vecInner[0].m_strName = "c\rd";
    ASSERT_EQ(1, rec.Save("cr.dat"));

    cEveryForm editor;
    g_bConvert = 0;
    ASSERT_EQ(1, editor.Load("cr.dat"));
    EXPECT_EQ("a\r\nb", editor.m_strText);
    EXPECT_EQ("x\r\ny", editor.m_vecTexts[1]);

    cEveryForm game;
    g_bConvert = 1;
    ASSERT_EQ(1, game.Load("cr.dat"));
    EXPECT_EQ("a\nb", game.m_strText);
    EXPECT_EQ("cd", game.m_vecInner[0].m_strName);
    EXPECT_EQ("x\ny", game.m_vecTexts[1]);
}

TEST_F(SerialTest, DamagedFilesFailWithoutCrashing)
{
    cEveryForm good;
    good.Fill();
    ASSERT_EQ(1, good.Save("good.dat"));
    const Bytes full = TempDir::ReadBytes("good.dat");

    std::vector<Bytes> damaged;
    for (size_t cut : {size_t(6), size_t(30), full.size() / 2, full.size() - 1}) {
        damaged.emplace_back(full.begin(), full.begin() + cut);
    }
    {   // a string length far beyond the file
        Bytes b;
        Append32(b, 261);
        Append32(b, 1);
        Append32(b, 0x7FFFFFF0u);
        b.insert(b.end(), {'a', 0});
        damaged.push_back(b);
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        TempDir::WriteBytes("bad.dat", damaged[i]);
        cInner inner;
        cEveryForm rec;
        rec.m_nInt = 5;
        const int loaded = (i == damaged.size() - 1) ? inner.Load("bad.dat") : rec.Load("bad.dat");
        EXPECT_EQ(0, loaded) << "case " << i;
        EXPECT_TRUE(DataReadFailed()) << "case " << i;
        if (i != damaged.size() - 1) {
            EXPECT_EQ(5, rec.m_nInt) << "a damaged load leaves the record as it was, case " << i;
        }
        EXPECT_EQ(0, g_bFileTooNew);
    }

    // A huge vector count in a table file.
    Bytes b;
    Append32(b, 261);
    Append32(b, 0x40000000u);
    Append32(b, 1);
    TempDir::WriteBytes("table.dat", b);
    VECTOR_CLASS<cInner> table(2);
    table[0].m_nA = 8;
    EXPECT_EQ(0, LoadVectorFile(table, "table.dat"));
    ASSERT_EQ(2u, table.size());
    EXPECT_EQ(8, table[0].m_nA) << "a failed table load leaves the table as it was";

    // After a damaged file, a good one loads again.
    cEveryForm again;
    EXPECT_EQ(1, again.Load("good.dat"));
    EXPECT_EQ(1, again.Compare(good));
}

TEST_F(SerialTest, LargeFilesReadAcrossBlocks)
{
    // Records of odd sizes so that fields straddle the read window's blocks,
    // and one string of 3 MB, longer than a block. Read whole (the file is
    // below the read-ahead limit), then through a 64 KB window as a file
    // above the limit is.
    VECTOR_CLASS<cInner> table(40000);
    for (int i = 0; i < table.Count(); ++i) {
        table[i].m_nA = i * 7;
        table[i].m_strName.assign(static_cast<size_t>(i % 97), static_cast<char>('a' + i % 26));
    }
    table[20000].m_strName.assign(3u << 20, 'z');
    ASSERT_EQ(1, SaveVectorFile(table, "large.dat"));
    const Bytes whole = TempDir::ReadBytes("large.dat");
    struct Window {
        const char *name;
        long long limit;
        unsigned window;
    } const windows[] = {{"whole", 64LL << 20, 1u << 20}, {"64 KB window", 1 << 20, 1u << 16}, {"odd window", 0, 4093}};
    for (const Window &w : windows) {
        SCOPED_TRACE(w.name);
        SetDataReadWindow(w.limit, w.window);
        TempDir::WriteBytes("large.dat", whole);
        VECTOR_CLASS<cInner> back;
        EXPECT_EQ(1, LoadVectorFile(back, "large.dat"));
        EXPECT_FALSE(DataReadFailed());
        EXPECT_EQ(1, SerialVectorCompare(table, back));

        Bytes bytes = whole;
        bytes.resize(bytes.size() - 3);
        TempDir::WriteBytes("large.dat", bytes);
        VECTOR_CLASS<cInner> cut(1);
        EXPECT_EQ(0, LoadVectorFile(cut, "large.dat"));
        EXPECT_TRUE(DataReadFailed());
        EXPECT_EQ(1u, cut.size());
    }
    SetDataReadWindow(64LL << 20, 1u << 20);
}

TEST_F(SerialTest, SavesAreAtomicAndFailuresReported)
{
    cInner rec;
    rec.m_nA = 1;
    ASSERT_EQ(1, rec.Save("keep.dat"));
    const Bytes before = TempDir::ReadBytes("keep.dat");

    // A target held open by another program cannot be replaced: the old file
    // stays, the box names it.
    HANDLE held = CreateFileA("keep.dat", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    rec.m_nA = 2;
    BoxRecorder::texts.clear();
    EXPECT_EQ(0, rec.Save("keep.dat"));
    CloseHandle(held);
    EXPECT_EQ(before, TempDir::ReadBytes("keep.dat"));
    ASSERT_EQ(1u, BoxRecorder::texts.size());
    EXPECT_NE(std::string::npos, BoxRecorder::texts[0].find("keep.dat"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("keep.dat.tmp")) << "no temporary file left";

    // A folder that does not exist.
    BoxRecorder::texts.clear();
    EXPECT_EQ(0, rec.Save("no_such_folder\\x.dat"));
    EXPECT_EQ(1u, BoxRecorder::texts.size());
    VECTOR_CLASS<cInner> table(1);
    EXPECT_EQ(0, SaveVectorFile(table, "no_such_folder\\t.dat"));
}

TEST_F(SerialTest, VectorForms)
{
    // Empty table file; two empty strings; a position list.
    VECTOR_CLASS<cInner> empty;
    ASSERT_EQ(1, SaveVectorFile(empty, "empty.dat"));
    EXPECT_EQ(Bytes({0x05, 0x01, 0, 0, 0, 0, 0, 0}), TempDir::ReadBytes("empty.dat"));

    struct cVectors : public cSerial {
        VECTOR_CLASS<std::string> m_vecTexts;
        VECTOR_CLASS<POINT> m_vecCells;
        cVectors() { Init(); }
        int Serialize(int op, cSerial *other, HANDLE file, int version) override
        {
            cFields<cVectors> f(op, this, other, file, version);
            f(&cVectors::m_vecTexts)(&cVectors::m_vecCells);
            return f.Result();
        }
    } rec;
    rec.m_vecTexts = {"", ""};
    POINT a = {3, 4}, b = {5, 6};
    rec.m_vecCells = {a, b};
    ASSERT_EQ(1, rec.Save("vec.dat"));
    Bytes expected = {0x05, 0x01, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                      2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0};
    EXPECT_EQ(expected, TempDir::ReadBytes("vec.dat"));
}

TEST_F(SerialTest, NestedReadEmptiesTopLevelReadsOver)
{
    VECTOR_CLASS<cInner> three(3);
    for (int i = 0; i < 3; ++i) three[i].m_nA = 10 + i;
    ASSERT_EQ(1, SaveVectorFile(three, "three.dat"));

    // Top level: five elements become three, read in place.
    VECTOR_CLASS<cInner> five(5);
    for (auto &e : five) e.m_strName = "old";
    ASSERT_EQ(1, LoadVectorFile(five, "three.dat"));
    ASSERT_EQ(3u, five.size());
    EXPECT_EQ(12, five[2].m_nA);

    // Nested: the vector is emptied and rebuilt from default elements.
    HANDLE h = OpenDataFileRead("three.dat");
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    VECTOR_CLASS<cInner> nested(5);
    nested[0].m_nA = 99;
    SerialVectorRead(nested, h);
    CloseDataFile(h);
    ASSERT_EQ(3u, nested.size());
    EXPECT_EQ(10, nested[0].m_nA);

    // Comparison: counts first; two empty vectors are equal.
    VECTOR_CLASS<cInner> e1, e2;
    EXPECT_EQ(1, SerialVectorCompare(e1, e2));
    EXPECT_EQ(1, SerialVectorCompare(five, nested));
    nested.pop_back();
    EXPECT_EQ(0, SerialVectorCompare(five, nested));
}

TEST(StringHelpers, MidSubAndFormat)
{
    struct Case { const char *s; int start, count; const char *mid; } cases[] = {
        {"abcdef", 1, 2, "bc"}, {"abcdef", -1, 3, "ab"}, {"abcdef", 7, 1, ""},
        {"abcdef", 2, 0, ""}, {"abcdef", 4, 10, "ef"}, {"abcdef", 3, -1, "def"},
    };
    for (const Case &c : cases) EXPECT_EQ(c.mid, StrMid(c.s, c.start, c.count)) << c.s << c.start << c.count;
    EXPECT_EQ("cd", StrSub("abcdef", 2, 2));
    EXPECT_EQ("cdef", StrSub("abcdef", 2, -1));

    std::string s;
    StrFormat(s, "%s=%d", "x", 5);
    EXPECT_EQ("x=5", s);
    std::string big(5000, 'a');
    StrFormat(s, "%s", big.c_str());
    EXPECT_EQ(4195u, s.size());
    std::string cr = "a\rb\r\n";
    StrRemoveCR(cr);
    EXPECT_EQ("ab\n", cr);
    EXPECT_EQ(nullptr, StrSetSz(s, nullptr));
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(1, StrDiffers("a", "b"));
    EXPECT_EQ(0, StrDiffers("表", "表"));
}
