// File dialogs and shell helpers. Cases:
//  - splitting a multi-select result: one part is one full path; a folder
//    and three names give three paths in buffer order; a root folder that
//    ends with its separator gets no second one; a buffer without its double
//    zero is read no further than its length
//  - the Explorer command quotes the file name and starts in its folder
//  - ConfirmQuit: Yes gives 1, No 0; the English and Japanese texts
//  - real dialogs (driven from a second thread): an open dialog with three
//    files typed yields their three paths, one with a single file its full
//    path; a cancelled one returns 0 and leaves the list alone; the save
//    dialog takes a name that does not exist yet
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "data/Report.h"
#include "framework/FileDialogs.h"
#include "framework/tests/FileDialogDriver.h"

namespace {

TEST(FileDialogs, SplitsMultiSelectBuffer)
{
    VECTOR_CLASS<std::string> out;
    const char one[] = "C:\\data\\a.txt\0\0";
    SplitFileDialogPaths(one, sizeof(one), out);
    ASSERT_EQ(1, out.Count());
    EXPECT_EQ("C:\\data\\a.txt", out[0]);

    out.clear();
    const char three[] = "C:\\data\0b.txt\0a.txt\0c.txt\0\0";
    SplitFileDialogPaths(three, sizeof(three), out);
    ASSERT_EQ(3, out.Count());
    EXPECT_EQ("C:\\data\\b.txt", out[0]);
    EXPECT_EQ("C:\\data\\a.txt", out[1]);
    EXPECT_EQ("C:\\data\\c.txt", out[2]);

    out.clear();
    const char root[] = "C:\\\0a.txt\0b.txt\0\0";
    SplitFileDialogPaths(root, sizeof(root), out);
    ASSERT_EQ(2, out.Count());
    EXPECT_EQ("C:\\a.txt", out[0]);

    out.clear();
    const char unterminated[4] = {'a', 'b', 'c', 'd'};
    SplitFileDialogPaths(unterminated, 4, out);
    ASSERT_EQ(1, out.Count());
    EXPECT_EQ("abcd", out[0]);
}

TEST(FileDialogs, ExplorerCommandQuotesTheName)
{
    std::string program, params, folder;
    ExplorerSelectCommand("C:\\maps\\stage, one.stg2", program, params, folder);
    EXPECT_EQ("/select,\"stage, one.stg2\"", params);
    EXPECT_EQ("C:\\maps\\", folder);
    ASSERT_GE(program.size(), 13u);
    EXPECT_EQ("\\EXPLORER.EXE", program.substr(program.size() - 13));
}

std::string g_lastText;
std::string g_lastCaption;
int g_answer = IDYES;
int FakeBox(HWND, const char *text, const char *caption, UINT)
{
    g_lastText = text;
    g_lastCaption = caption;
    return g_answer;
}

TEST(FileDialogs, ConfirmQuit)
{
    MessageBoxFn previous = SetMessageBoxFn(FakeBox);
    g_answer = IDYES;
    EXPECT_EQ(1, ConfirmQuit(nullptr, 0));
    EXPECT_EQ("終了しますか？\n", g_lastText);
    EXPECT_EQ("終了確認", g_lastCaption);
    g_answer = IDNO;
    EXPECT_EQ(0, ConfirmQuit(nullptr, 1));
    EXPECT_EQ("Would you like to quit?\n", g_lastText);
    EXPECT_EQ("End confirmation", g_lastCaption);
    SetMessageBoxFn(previous);
}

// Finds the dialog with the given title, types name into its file name
// field (empty: cancel) and presses OK.
void Answer(const char *title, std::string name, std::atomic<int> *found)
{
    filedialogdriver::Answer(title, name, found);
}

class FileDialogFolder : public ::testing::Test {
protected:
    char folder[MAX_PATH] = {};
    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        std::snprintf(folder, sizeof(folder), "%sqm_filedlg_%lu", temp, GetCurrentProcessId());
        CreateDirectoryA(folder, nullptr);
        for (const char *n : {"a.txt", "b.txt", "c.txt"}) {
            std::string p = std::string(folder) + "\\" + n;
            HANDLE h = CreateFileA(p.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            CloseHandle(h);
        }
    }
    void TearDown() override
    {
        for (const char *n : {"a.txt", "b.txt", "c.txt", "new.dat"})
            DeleteFileA((std::string(folder) + "\\" + n).c_str());
        RemoveDirectoryA(folder);
    }
};

TEST_F(FileDialogFolder, OpenDialogYieldsChosenPaths)
{
    char buffer[2048];
    VECTOR_CLASS<std::string> paths;
    std::atomic<int> found{0};
    std::thread t(Answer, "QmOpenThree", "\"a.txt\" \"b.txt\" \"c.txt\"", &found);
    int r = OpenFileDialog(nullptr, buffer, sizeof(buffer), folder, "QmOpenThree",
                           "Text\0*.txt\0", "txt", 1, &paths);
    t.join();
    ASSERT_EQ(1, found.load());
    EXPECT_EQ(1, r);
    ASSERT_EQ(3, paths.Count());
    EXPECT_EQ(std::string(folder) + "\\a.txt", paths[0]);
    EXPECT_EQ(std::string(folder) + "\\c.txt", paths[2]);

    paths.clear();
    std::thread t1(Answer, "QmOpenOne", "b.txt", &found);
    r = OpenFileDialog(nullptr, buffer, sizeof(buffer), folder, "QmOpenOne", "Text\0*.txt\0", "txt", 1,
                       &paths);
    t1.join();
    EXPECT_EQ(1, r);
    ASSERT_EQ(1, paths.Count());
    EXPECT_EQ(std::string(folder) + "\\b.txt", paths[0]);

    std::thread t2(Answer, "QmOpenCancel", "", &found);
    r = OpenFileDialog(nullptr, buffer, sizeof(buffer), folder, "QmOpenCancel", "Text\0*.txt\0", "txt",
                       0, &paths);
    t2.join();
    EXPECT_EQ(0, r);
    EXPECT_EQ(1, paths.Count());
}

TEST_F(FileDialogFolder, SaveDialogTakesNewName)
{
    char buffer[260];
    std::atomic<int> found{0};
    std::thread t(Answer, "QmSaveNew", "new.dat", &found);
    int r = SaveFileDialog(nullptr, buffer, folder, "QmSaveNew", "Data\0*.dat\0", "dat", 0);
    t.join();
    ASSERT_EQ(1, found.load()) << "the name was refused";
    EXPECT_EQ(1, r);
    EXPECT_EQ(std::string(folder) + "\\new.dat", buffer);
}

}  // namespace
