// The editor program itself, started on a project folder that the test
// writes, with its message boxes answered from outside the process.
//  - the start: the report file opens with "App : ver 261" and the
//    environment block; the application window of class
//    "QuillmoorStudio2_Editor" titled "クィルムーア2" exists
//  - a second start asks "二重起動"; No ends it with the first one running
//  - closing the main stage window ends the program and writes
//    "e_data\\EditConfig.dat" and "data\\GValInfo.dat"
//  - a folder without "data\\" and "default\\" ends at once without a window
#include <gtest/gtest.h>

#include <string>

#include "data/tests/TestSupport.h"
#include "editor/stage/tests/ProjectFixture.h"

namespace {

struct FoundWindow {
    DWORD pid;
    const char *className;  // null: any
    const char *title;      // null: any
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    FoundWindow &want = *reinterpret_cast<FoundWindow *>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    if (pid != want.pid || !IsWindowVisible(hWnd)) return TRUE;
    char text[256] = {}, cls[256] = {};
    GetWindowTextA(hWnd, text, sizeof text);
    GetClassNameA(hWnd, cls, sizeof cls);
    if (want.className && lstrcmpA(cls, want.className) != 0) return TRUE;
    if (want.title && lstrcmpA(text, want.title) != 0) return TRUE;
    want.found = hWnd;
    return FALSE;
}

HWND FindProcessWindow(DWORD pid, const char *className, const char *title)
{
    FoundWindow want = {pid, className, title, nullptr};
    EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&want));
    return want.found;
}

class Editor {
public:
    bool Start()
    {
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        std::string command = std::string("\"") + QM_EDITOR_EXE + "\"";
        if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_))
            return false;
        return true;
    }
    ~Editor()
    {
        if (pi_.hProcess) {
            if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi_.hProcess, 1);
            CloseHandle(pi_.hProcess);
            CloseHandle(pi_.hThread);
        }
    }
    DWORD Pid() const { return pi_.dwProcessId; }
    bool Running() const { return WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT; }
    bool WaitExit(DWORD ms, DWORD *code)
    {
        if (WaitForSingleObject(pi_.hProcess, ms) != WAIT_OBJECT_0) return false;
        GetExitCodeProcess(pi_.hProcess, code);
        return true;
    }
    // Waits for a window of the process; boxes titled "エラー" (the missing
    // outside Ogg library) are answered with OK on the way.
    HWND WaitWindow(const char *className, const char *title, DWORD ms = 30000)
    {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < ms) {
            if (HWND w = FindProcessWindow(Pid(), className, title)) return w;
            if (HWND box = FindProcessWindow(Pid(), "#32770", "エラー")) {
                ++errorBoxes;
                PostMessageA(box, WM_COMMAND, IDOK, 0);
                Sleep(200);
            }
            if (!Running()) return nullptr;
            Sleep(50);
        }
        return nullptr;
    }
    int errorBoxes = 0;

private:
    PROCESS_INFORMATION pi_ = {};
};

TEST(EditorProgram, StartsSecondStartAndCloses)
{
    TempDir dir;
    projfix::WriteProject();

    Editor first;
    ASSERT_TRUE(first.Start());
    HWND app = first.WaitWindow("QuillmoorStudio2_Editor", "クィルムーア2");
    ASSERT_TRUE(app) << "no application window";
    HWND stage = first.WaitWindow("#32770", "ステージ");
    ASSERT_TRUE(stage) << "no main stage window";
    EXPECT_LE(first.errorBoxes, 1);
    RECT rc;
    GetWindowRect(app, &rc);
    EXPECT_EQ(rc.left, 9999);

    const std::string report = testsupport::ReadAll("Report_Editor.txt");
    EXPECT_EQ(report.rfind("App : ver 261", 0), 0u) << "[" << report.substr(0, 60) << "]";
    EXPECT_GT(report.size(), std::string("App : ver 261\n").size());

    {
        Editor second;
        ASSERT_TRUE(second.Start());
        HWND box = second.WaitWindow("#32770", "二重起動");
        ASSERT_TRUE(box) << "no double-start question";
        PostMessageA(box, WM_COMMAND, IDNO, 0);
        DWORD code = 99;
        ASSERT_TRUE(second.WaitExit(20000, &code));
        EXPECT_EQ(code, 0u);
    }
    EXPECT_TRUE(first.Running());

    DeleteFileA("data\\GValInfo.dat");
    PostMessageA(stage, WM_CLOSE, 0, 0);
    DWORD code = 99;
    ASSERT_TRUE(first.WaitExit(20000, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(testsupport::Exists("e_data\\EditConfig.dat"));
    EXPECT_TRUE(testsupport::Exists("data\\GValInfo.dat"));
}

TEST(EditorProgram, NoDataAndNoDefaultEndsWithoutWindow)
{
    TempDir dir;
    Editor editor;
    ASSERT_TRUE(editor.Start());
    DWORD code = 99;
    ASSERT_TRUE(editor.WaitExit(20000, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(testsupport::Exists("Report_Editor.txt"));
    EXPECT_FALSE(testsupport::Exists("e_data"));
}

}  // namespace
