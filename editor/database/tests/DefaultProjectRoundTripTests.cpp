// The editor program on the generated default project: the database window
// opened from the stage window, every tab shown once and every row of its
// lists picked (so that every record is read into the page's edits), then
// OK without a change. Every file of
// the project keeps its bytes: each value the generator writes lies on its
// edit's range and step, so that reading it into the page and applying the
// page back gives the same value. A file that changed is named with its
// first differing byte. Screenshot default_project_roundtrip (the last tab).
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/tests/TestSupport.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/tests/DatabaseProgramFixture.h"
#include "editor/stage/tests/EditorProcess.h"
#include "tests/common/ScreenShot.h"
#include "tests/common/StateWait.h"
#include "tests/common/TempDir.h"
#include "tools/make_default_project/DefaultProject.h"

namespace {

using editorproc::Editor;
using namespace dbprogram;

// Every file under the folder (its path from the project folder) with its
// bytes.
void ReadTree(const std::string &folder, std::map<std::string, std::string> *files)
{
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder.empty() ? std::string("*") : folder + "\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        const std::string path = folder.empty() ? name : folder + "\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ReadTree(path, files);
        else (*files)[path] = testsupport::ReadAll(path.c_str());
    } while (FindNextFileA(find, &found));
    FindClose(find);
}

// The files of `before` whose bytes are not the same now, each with its
// sizes and runs of differing bytes; files of data folders that are new.
std::string Changed(const std::map<std::string, std::string> &before, const std::map<std::string, std::string> &after)
{
    std::ostringstream out;
    for (const auto &[path, bytes] : before) {
        const auto now = after.find(path);
        if (now == after.end()) {
            out << path << ": gone\n";
            continue;
        }
        if (now->second == bytes) continue;
        const std::string &was = bytes, &is = now->second;
        out << path << " (" << was.size() << " -> " << is.size() << " bytes):";
        // Each run of differing bytes (the first eight), before and after,
        // in hex.
        int runs = 0;
        for (size_t at = 0; at < was.size() && at < is.size() && runs < 8;) {
            if (was[at] == is[at]) {
                ++at;
                continue;
            }
            size_t end = at;
            while (end < was.size() && end < is.size() && was[end] != is[end]) ++end;
            out << "\n  at " << at << ":";
            for (const std::string *b : {&was, &is}) {
                out << (b == &was ? " was" : " now");
                for (size_t i = at; i < end && i < at + 16; ++i) {
                    char hex[4];
                    snprintf(hex, sizeof hex, " %02x", static_cast<unsigned char>((*b)[i]));
                    out << hex;
                }
            }
            ++runs;
            at = end;
        }
        out << "\n";
    }
    for (const auto &[path, bytes] : after)
        if (!before.count(path) && path.rfind("data\\", 0) == 0) out << path << ": new\n";
    return out.str();
}

// Shows the tab and waits until its page is the sheet's current one.
bool ShowTab(HWND sheet, int tab)
{
    const int index = TabIndex(tab);
    PostMessageA(sheet, PSM_SETCURSEL, index, 0);
    return testsupport::WaitForState([&] {
        HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        return page && IsWindowVisible(page) &&
               SendMessageA(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0) == index;
    });
}

struct ListBoxes {
    std::vector<HWND> found;
};
BOOL CALLBACK CollectListBox(HWND child, LPARAM lParam)
{
    char cls[32] = {};
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, "ListBox") == 0 && IsWindowVisible(child))
        reinterpret_cast<ListBoxes *>(lParam)->found.push_back(child);
    return TRUE;
}

// Picks every row of every list of the page in turn, as a click does (the
// selection, then the change sent to the page), so that each record of the
// page is read into its edits once; the number of rows picked.
int PickEveryRow(HWND page)
{
    ListBoxes lists;
    EnumChildWindows(page, &CollectListBox, reinterpret_cast<LPARAM>(&lists));
    int picked = 0;
    for (HWND list : lists.found) {
        const LONG style = GetWindowLongA(list, GWL_STYLE);
        const bool multi = (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
        const int rows = int(SendMessageA(list, LB_GETCOUNT, 0, 0));
        for (int row = 0; row < rows && row < 200; ++row) {
            if (multi) {
                SendMessageA(list, LB_SETSEL, FALSE, -1);
                SendMessageA(list, LB_SETSEL, TRUE, row);
                SendMessageA(list, LB_SETCARETINDEX, row, 0);
            } else {
                SendMessageA(list, LB_SETCURSEL, row, 0);
            }
            SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(list));
            ++picked;
        }
    }
    return picked;
}

TEST(DefaultProjectRoundTrip, EveryTabShownAndOkLeavesEveryFileAsItWas)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteDefaultProject(".", &error)) << error;
    std::map<std::string, std::string> before;
    ReadTree("", &before);
    ASSERT_GT(before.size(), 20u);

    Editor editor;
    HWND stage = nullptr;
    HWND sheet = StartWithDatabaseWindow(editor, &stage);
    ASSERT_TRUE(sheet) << "no database window";
    int picked = 0;
    for (int tab = 0; tab < kDatabaseTabCount; ++tab) {
        if (!g_aDatabaseTabs[tab].pfnMake) continue;
        EXPECT_TRUE(ShowTab(sheet, tab)) << "tab " << tab << " did not become current";
        picked += PickEveryRow(reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0)));
    }
    EXPECT_GT(picked, 50) << "rows picked on the pages' lists";
    PaintNow(sheet);
    EXPECT_FALSE(SaveScreenPng("default_project_roundtrip").empty());

    PostMessageA(GetDlgItem(sheet, IDOK), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(sheet); });
    ASSERT_FALSE(IsWindow(sheet)) << "the sheet stayed open after OK";
    EXPECT_EQ(0, editor.errorBoxes) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);

    // OK has written every table file before the sheet closed.
    std::map<std::string, std::string> after;
    ReadTree("", &after);
    EXPECT_EQ("", Changed(before, after));

    EXPECT_TRUE(CloseEditor(editor, stage));
}

}  // namespace
