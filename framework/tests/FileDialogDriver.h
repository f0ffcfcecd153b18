#pragma once
// Answers a common file dialog from a second thread as a user would: waits
// for the visible dialog with the title, types a file name and presses OK,
// or cancels it when the name is empty.
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "tests/common/StateWait.h"

namespace filedialogdriver {

inline BOOL CALLBACK CloseOthers(HWND hWnd, LPARAM keep)
{
    if (hWnd != reinterpret_cast<HWND>(keep)) PostMessageA(hWnd, WM_COMMAND, IDOK, 0);
    return TRUE;
}

struct OtherWindow {
    HWND keep;
    bool found;
};

inline BOOL CALLBACK FindOther(HWND hWnd, LPARAM lParam)
{
    OtherWindow &other = *reinterpret_cast<OtherWindow *>(lParam);
    char cls[16] = {};
    GetClassNameA(hWnd, cls, sizeof cls);
    if (hWnd == other.keep || !IsWindowVisible(hWnd) || GetWindow(hWnd, GW_OWNER) != other.keep ||
        lstrcmpA(cls, "#32770") != 0)
        return TRUE;
    other.found = true;
    return FALSE;
}

// Whether the dialog's thread shows a dialog box over it (the box of a
// refused name).
inline bool ShowsOther(HWND dlg)
{
    OtherWindow other = {dlg, false};
    EnumThreadWindows(GetWindowThreadProcessId(dlg, nullptr), FindOther, reinterpret_cast<LPARAM>(&other));
    return other.found;
}

// found: 1 once the dialog was seen, 2 when it refused the name (its box and
// the dialog are then closed so that the test fails instead of hanging).
// inspect, when given, sees the dialog before it is answered. The wait (the
// state deadline at most) ends early once *stop is set.
inline void Answer(const char *title, std::string name, std::atomic<int> *found,
                   std::function<void(HWND)> inspect = nullptr, std::atomic<bool> *stop = nullptr)
{
    HWND dlg = nullptr;
    testsupport::WaitForState([&] {
        dlg = FindWindowA("#32770", title);
        return (dlg && IsWindowVisible(dlg)) || (stop && stop->load());
    });
    if (!dlg || !IsWindowVisible(dlg)) return;
    if (found) found->store(1);
    if (inspect) inspect(dlg);
    if (name.empty()) {
        PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    HWND edit = GetDlgItem(dlg, 0x47c);  // the name combo
    if (!edit) edit = GetDlgItem(dlg, 0x480);
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDOK)));
    // Taken: the dialog goes. Refused: a box comes over it.
    testsupport::WaitForState([&] { return !IsWindow(dlg) || ShowsOther(dlg); });
    if (!IsWindow(dlg)) return;
    if (found) found->store(2);
    testsupport::WaitForState([&] { return !IsWindow(dlg); },
                              [&] {
                                  EnumThreadWindows(GetWindowThreadProcessId(dlg, nullptr), CloseOthers,
                                                    reinterpret_cast<LPARAM>(dlg));
                                  PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
                              },
                              testsupport::kStateDeadlineMs, 100);
}

// The same on a thread of its own; join it after the call that opened the
// dialog has returned.
inline std::thread AnswerLater(const char *title, std::string name, std::atomic<int> *found,
                               std::function<void(HWND)> inspect = nullptr, std::atomic<bool> *stop = nullptr)
{
    return std::thread(Answer, title, name, found, inspect, stop);
}

}  // namespace filedialogdriver
