// File wrappers, path helpers and the first-run copy; file tests run in a
// fresh current folder.
//  - wrappers: create empties an existing file; a read past the end succeeds
//    and leaves the buffer alone; open of a missing file fails and leaves
//    INVALID_HANDLE_VALUE; close resets the variable
//  - lead-byte test: lead and trail ranges of code page 932, the terminator
//  - PathFileName / PathRemoveFileName on names with double-byte characters
//    whose second byte is 0x5C ("表", "ソ") and one whose second byte lies in
//    the lead range ("ぁ" = 82 9F) before a real separator
//  - extensions: replace, remove, no dot, a dot in a folder name, case
//  - relative/absolute round trip against the current folder; over-long
//    paths refused
//  - ListFiles: matches appended, no match leaves the list alone
//  - CopyDefaultData: "data\\" present never asks; no "default\\" never asks;
//    No declines; Yes copies the folder as "data"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/Files.h"
#include "data/tests/TestSupport.h"

using testsupport::BoxRecorder;
using testsupport::Exists;
using testsupport::ReadAll;
using testsupport::TempFolder;
using testsupport::WriteAll;

TEST(FileWrappers, CreateWriteReadAndClose)
{
    TempFolder folder;
    ASSERT_TRUE(WriteAll("f.dat", "0123456789"));

    HANDLE h = INVALID_HANDLE_VALUE;
    ASSERT_TRUE(FileCreate(h, "f.dat"));
    EXPECT_EQ(0u, FileSeekEnd(h));  // emptied
    const char data[] = "abcd";
    EXPECT_TRUE(FileWrite(h, data, 4));
    EXPECT_TRUE(FileClose(h));
    EXPECT_EQ(INVALID_HANDLE_VALUE, h);
    EXPECT_EQ("abcd", ReadAll("f.dat"));

    ASSERT_TRUE(FileOpenRead(h, "f.dat"));
    char buffer[4] = {};
    EXPECT_TRUE(FileRead(h, buffer, 3));
    EXPECT_EQ(0, std::memcmp(buffer, "abc", 3));
    char tail[4] = {'x', 'x', 'x', 'x'};
    EXPECT_TRUE(FileReadRef(h, tail, 4));  // only "d" is left
    EXPECT_EQ('d', tail[0]);
    char past[2] = {'k', 'k'};
    EXPECT_TRUE(FileRead(h, past, 2));  // at the end: success, nothing read
    EXPECT_EQ('k', past[0]);
    EXPECT_EQ(0u, FileSeekTop(h));
    FileClose(h);

    ASSERT_TRUE(FileOpenWrite(h, "f.dat"));
    EXPECT_EQ(4u, FileSeekEnd(h));
    EXPECT_TRUE(FileWrite(h, "ef", 2));
    FileClose(h);
    EXPECT_EQ("abcdef", ReadAll("f.dat"));
}

TEST(FileWrappers, MissingFilesFailCleanly)
{
    TempFolder folder;
    HANDLE h = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(0x42));
    EXPECT_FALSE(FileOpenRead(h, "missing.dat"));
    EXPECT_EQ(INVALID_HANDLE_VALUE, h);
    EXPECT_FALSE(FileOpenWrite(h, "missing.dat"));
    EXPECT_FALSE(Exists("missing.dat"));  // open-for-write never creates
    EXPECT_FALSE(FileCreate(h, "no_folder\\x.dat"));
    EXPECT_EQ(INVALID_HANDLE_VALUE, h);
    EXPECT_FALSE(FileClose(h));  // nothing to close
    EXPECT_EQ(INVALID_HANDLE_VALUE, h);
}

TEST(ShiftJis, LeadByteNeedsAValidTrailByte)
{
    struct Case {
        const char *bytes;
        bool lead;
    } cases[] = {
        {"表", true},         // 95 5C
        {"ソ", true},         // 83 5C
        {"\x81\x40", true},   // first lead, first trail
        {"\xFC\xFC", true},   // last lead, last trail
        {"\x9F\x7F", false},  // 7F is no trail byte
        {"\x81", false},      // the terminator is no trail byte
        {"\xA0\x40", false},  // A0 is no lead byte
        {"\xFD\x40", false},
        {"\\a", false},
        {"a\\", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(c.lead, IsSjisLeadByte(c.bytes));
    }
}

TEST(PathHelpers, FileNameStepsOverDoubleByteCharacters)
{
    struct Case {
        const char *path;
        const char *name;
    } cases[] = {
        {"data\\stg\\Default.stg2", "Default.stg2"},
        {"data\\表\\a.png", "a.png"},
        {"データ表\\ソ", "ソ"},          // the name itself ends in 0x5C
        {"ソ\\表.bmp", "表.bmp"},
        {"ぁ\\x.txt", "x.txt"},          // 82 9F before a real separator
        {"ぁ表\\x.txt", "x.txt"},
        {"表", "表"},                    // no separator at all
        {"data\\stg\\", "stg\\"},        // the last byte is not examined
        {"\\", "\\"},
        {"", ""},
        {"a", "a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        char path[MAX_PATH];
        std::strcpy(path, c.path);
        PathFileName(path);
        EXPECT_STREQ(c.name, path);
        std::string s = c.path;
        PathFileNameStr(s);
        EXPECT_EQ(c.name, s);
    }
}

TEST(PathHelpers, RemoveFileNameKeepsTheSeparator)
{
    struct Case {
        const char *path;
        const char *folder;
    } cases[] = {
        {"data\\stg\\Default.stg2", "data\\stg\\"},
        {"Default.stg2", ""},
        {"data\\表", "data\\"},
        {"表\\ソ", "表\\"},
        {"ぁ\\x", "ぁ\\"},
        {"data\\", "data\\"},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        char path[MAX_PATH];
        std::memset(path, 'z', sizeof path);
        std::strcpy(path, c.path);
        PathRemoveFileName(path);
        EXPECT_STREQ(c.folder, path);
    }
}

TEST(PathHelpers, Extensions)
{
    struct Case {
        const char *src;
        const char *ext;  // null: remove
        bool result;
        const char *dest;
    } cases[] = {
        {"stage01.dat", "stg2", true, "stage01.stg2"},
        {"data\\stg\\a.b.stg", "stg2", true, "data\\stg\\a.b.stg2"},
        {"stage01.dat", nullptr, true, "stage01"},
        {"noext", "stg2", false, "noext"},
        {"v1.0\\noext", "stg2", true, "v1.stg2"},  // a folder's dot is found too
        {"表.txt", "csv", true, "表.csv"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.src);
        char dest[MAX_PATH] = "old";
        EXPECT_EQ(c.result, ChangeExtension(dest, c.src, c.ext));
        EXPECT_STREQ(c.dest, dest);
    }

    // In place, and a result that would not fit is refused.
    char path[MAX_PATH] = "a.b";
    EXPECT_TRUE(ChangeExtension(path, path, "png"));
    EXPECT_STREQ("a.png", path);
    std::string longExt(MAX_PATH, 'e');
    EXPECT_FALSE(ChangeExtension(path, "a.b", longExt.c_str()));
    std::string longSrc(MAX_PATH, 's');
    EXPECT_FALSE(ChangeExtension(path, longSrc.c_str(), "x"));

    char ext[MAX_PATH] = "kept";
    EXPECT_FALSE(GetExtension(ext, "noext"));
    EXPECT_STREQ("kept", ext);
    EXPECT_TRUE(GetExtension(ext, "a.tar.gz"));
    EXPECT_STREQ("gz", ext);

    EXPECT_TRUE(HasExtension("map.stg2", "stg2"));
    EXPECT_FALSE(HasExtension("MAP.STG2", "stg2"));  // case-sensitive
    EXPECT_FALSE(HasExtension("map", ""));

    char cut[MAX_PATH] = "dir\\name.ext";
    EXPECT_TRUE(RemoveExtension(cut));
    EXPECT_STREQ("dir\\name", cut);
    EXPECT_FALSE(RemoveExtension(cut));
    std::string s = "a.b.c";
    EXPECT_TRUE(RemoveExtensionStr(s));
    EXPECT_EQ("a.b", s);
    s = "abc";
    EXPECT_FALSE(RemoveExtensionStr(s));
}

TEST(PathHelpers, RelativeAndAbsoluteAgainstTheCurrentFolder)
{
    TempFolder folder;
    char path[MAX_PATH] = "data\\stg\\a.stg2";
    EXPECT_TRUE(MakeRelativePath(path));  // already relative: unchanged
    EXPECT_STREQ("data\\stg\\a.stg2", path);

    ASSERT_TRUE(MakeAbsolutePath(path));
    char current[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, current);
    EXPECT_EQ(std::string(current) + "\\data\\stg\\a.stg2", path);
    std::string absolute = path;
    EXPECT_TRUE(MakeAbsolutePath(path));  // already absolute: unchanged
    EXPECT_EQ(absolute, path);

    ASSERT_TRUE(MakeRelativePath(path));
    EXPECT_EQ(std::string(".\\data\\stg\\a.stg2"), path);
    std::string str = absolute;
    EXPECT_TRUE(MakeRelativePathStr(str));
    EXPECT_EQ(".\\data\\stg\\a.stg2", str);

    char trailing[MAX_PATH] = "data\\";
    ASSERT_TRUE(MakeAbsolutePath(trailing));
    EXPECT_EQ(std::string(current) + "\\data\\", trailing);

    // An absolute form that would not fit is refused, the path unchanged.
    char deep[MAX_PATH];
    std::string name(MAX_PATH - 2, 'n');
    std::strcpy(deep, name.c_str());
    EXPECT_FALSE(MakeAbsolutePath(deep));
    EXPECT_EQ(name, deep);
}

TEST(ListFiles, AppendsMatchesOnly)
{
    TempFolder folder;
    ASSERT_TRUE(CreateDirectoryA("stg", nullptr));
    ASSERT_TRUE(WriteAll("stg\\a.stg2", "x"));
    ASSERT_TRUE(WriteAll("stg\\b.stg2", "x"));
    ASSERT_TRUE(WriteAll("stg\\c.txt", "x"));
    ASSERT_TRUE(WriteAll("stg\\d.STG", "x"));

    std::vector<std::string> list = {"kept"};
    EXPECT_FALSE(ListFiles(list, "stg", "png"));
    EXPECT_EQ(std::vector<std::string>{"kept"}, list);
    EXPECT_FALSE(ListFiles(list, "missing", "stg2"));
    EXPECT_EQ(1u, list.size());

    ASSERT_TRUE(ListFiles(list, "stg", "stg2"));
    ASSERT_EQ(3u, list.size());
    EXPECT_EQ("kept", list[0]);
    std::vector<std::string> found(list.begin() + 1, list.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ((std::vector<std::string>{"stg\\a.stg2", "stg\\b.stg2"}), found);

    // A pattern that does not fit a path buffer finds nothing.
    std::string deep(MAX_PATH, 'd');
    EXPECT_FALSE(ListFiles(list, deep.c_str(), "stg2"));
    EXPECT_EQ(3u, list.size());
}

// Names with double-byte characters need a wine whose host locale can store
// them; on a host without one the test says so instead of failing.
TEST(ListFiles, ShiftJisFolderAndNames)
{
    TempFolder folder;
    if (!CreateDirectoryA("表", nullptr))
        GTEST_SKIP() << "this machine cannot store non-ASCII file names (error " << GetLastError() << ")";
    ASSERT_TRUE(WriteAll("表\\ソ.stg2", "x"));
    std::vector<std::string> list;
    ASSERT_TRUE(ListFiles(list, "表", "stg2"));
    EXPECT_EQ(std::vector<std::string>{"表\\ソ.stg2"}, list);
    PathFileNameStr(list[0]);
    EXPECT_EQ("ソ.stg2", list[0]);
}

TEST(CopyDefaultData, NeverAsksWhenDataExists)
{
    TempFolder folder;
    BoxRecorder boxes(IDNO);
    ASSERT_TRUE(CreateDirectoryA("data", nullptr));
    EXPECT_TRUE(CopyDefaultData(nullptr));  // even without "default\\"
    EXPECT_TRUE(boxes.calls.empty());
}

TEST(CopyDefaultData, NoDefaultFolderFailsWithoutAsking)
{
    TempFolder folder;
    BoxRecorder boxes(IDYES);
    EXPECT_FALSE(CopyDefaultData(nullptr));
    EXPECT_TRUE(boxes.calls.empty());
    EXPECT_FALSE(Exists("data"));
}

TEST(CopyDefaultData, AsksAndCopiesOnYes)
{
    TempFolder folder;
    ASSERT_TRUE(CreateDirectoryA("default", nullptr));
    ASSERT_TRUE(CreateDirectoryA("default\\stg", nullptr));
    ASSERT_TRUE(WriteAll("default\\System.dat", "system"));
    ASSERT_TRUE(WriteAll("default\\stg\\01.stg2", "stage"));

    {
        BoxRecorder boxes(IDNO);
        EXPECT_FALSE(CopyDefaultData(nullptr));
        ASSERT_EQ(1u, boxes.calls.size());
        EXPECT_EQ("データが存在しません！デフォルトデータを作成しますか？\n", boxes.calls[0].text);
        EXPECT_EQ("デフォルトデータ作成の確認", boxes.calls[0].caption);
        EXPECT_EQ(static_cast<UINT>(MB_YESNO), boxes.calls[0].type);
        EXPECT_FALSE(Exists("data"));
    }

    BoxRecorder boxes(IDYES);
    EXPECT_TRUE(CopyDefaultData(nullptr));
    EXPECT_EQ(1u, boxes.calls.size());
    EXPECT_EQ("system", ReadAll("data\\System.dat"));
    EXPECT_EQ("stage", ReadAll("data\\stg\\01.stg2"));
    EXPECT_FALSE(Exists("data\\default"));
    EXPECT_EQ("system", ReadAll("default\\System.dat"));  // the source stays
}
