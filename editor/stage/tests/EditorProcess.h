#pragma once
// The editor program run as a separate process by the tests, with its
// windows found by class and title and its error boxes answered from
// outside (their texts kept).
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/common/StateWait.h"

namespace editorproc {

struct FoundWindow {
    DWORD pid;
    const char *className;  // null: any
    const char *title;      // null: any
    HWND found;
};

inline BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    FoundWindow &want = *reinterpret_cast<FoundWindow *>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    if (pid != want.pid || !IsWindowVisible(hWnd)) return TRUE;
    char text[256] = {}, cls[256] = {};
    GetWindowTextA(hWnd, text, sizeof text);
    GetClassNameA(hWnd, cls, sizeof cls);
    if (want.className && lstrcmpA(cls, want.className) != 0) return TRUE;
    // Titles match by their start: the stage window adds the stage path.
    if (want.title && strncmp(text, want.title, strlen(want.title)) != 0) return TRUE;
    want.found = hWnd;
    return FALSE;
}

inline HWND FindProcessWindow(DWORD pid, const char *className, const char *title)
{
    FoundWindow want = {pid, className, title, nullptr};
    EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&want));
    return want.found;
}

inline BOOL CALLBACK TakeStaticText(HWND child, LPARAM lParam)
{
    char cls[64] = {}, text[1024] = {};
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpiA(cls, "Static") != 0 || !GetWindowTextA(child, text, sizeof text)) return TRUE;
    *reinterpret_cast<std::string *>(lParam) = text;
    return FALSE;
}

// The message text of a message box: its static control that has text.
inline std::string BoxText(HWND box)
{
    std::string found;
    EnumChildWindows(box, &TakeStaticText, reinterpret_cast<LPARAM>(&found));
    return found;
}

class Editor {
public:
    // Starts the program in the current folder (its project folder).
    bool Start(const char *exe)
    {
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        std::string command = std::string("\"") + exe + "\"";
        return CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_) != 0;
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
    // Waits until the program's message loop has nothing left to do (it
    // takes commands then), up to the state deadline.
    bool WaitIdle() const { return WaitForInputIdle(pi_.hProcess, testsupport::kStateDeadlineMs) == 0; }
    bool WaitExit(DWORD ms, DWORD *code)
    {
        if (WaitForSingleObject(pi_.hProcess, ms) != WAIT_OBJECT_0) return false;
        GetExitCodeProcess(pi_.hProcess, code);
        return true;
    }
    // Answers one box titled "エラー" with OK, keeping its text; whether
    // there was one.
    bool AnswerErrorBox()
    {
        HWND box = FindProcessWindow(Pid(), "#32770", "エラー");
        if (!box) return false;
        ++errorBoxes;
        errorTexts.push_back(BoxText(box));
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        testsupport::WaitForState([&] { return !IsWindow(box) || !IsWindowVisible(box); });
        return true;
    }
    // Waits for a window of the process, up to the state deadline at least;
    // error boxes (the missing outside Ogg library, say) are answered on the
    // way. A window that does not come is reported with what there was.
    HWND WaitWindow(const char *className, const char *title, DWORD ms = testsupport::kStateDeadlineMs)
    {
        HWND found = nullptr;
        testsupport::WaitForState(
            [&] {
                found = FindProcessWindow(Pid(), className, title);
                return found != nullptr || !Running();
            },
            [&] { AnswerErrorBox(); }, std::max(ms, testsupport::kStateDeadlineMs));
        if (found) return found;
        std::string seen = Running() ? "no such window" : "the editor ended";
        for (const std::string &text : errorTexts) seen += ", box: " + text;
        testsupport::ReportMissedState(std::string("the editor's window [") + (className ? className : "any") + "] [" +
                                           (title ? title : "any") + "]",
                                       seen);
        return nullptr;
    }
    int errorBoxes = 0;
    std::vector<std::string> errorTexts;

private:
    PROCESS_INFORMATION pi_ = {};
};

}  // namespace editorproc
