#pragma once
// Answers a common file dialog from a second thread as a user would: waits
// for the visible dialog with the title, types a file name and presses OK,
// or cancels it when the name is empty.
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace filedialogdriver {

inline BOOL CALLBACK CloseOthers(HWND hWnd, LPARAM keep)
{
    if (hWnd != reinterpret_cast<HWND>(keep)) PostMessageA(hWnd, WM_COMMAND, IDOK, 0);
    return TRUE;
}

// found: 1 once the dialog was seen, 2 when it refused the name (its box and
// the dialog are then closed so that the test fails instead of hanging).
// inspect, when given, sees the dialog before it is answered. The wait (at
// most 10 s) ends early once *stop is set.
inline void Answer(const char *title, std::string name, std::atomic<int> *found,
                   std::function<void(HWND)> inspect = nullptr, std::atomic<bool> *stop = nullptr)
{
    for (int i = 0; i < 200 && !(stop && stop->load()); ++i) {
        HWND dlg = FindWindowA("#32770", title);
        if (dlg && IsWindowVisible(dlg)) {
            if (found) found->store(1);
            if (inspect) inspect(dlg);
            if (name.empty()) {
                PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
                return;
            }
            HWND edit = GetDlgItem(dlg, 0x47c);  // the name combo
            if (!edit) edit = GetDlgItem(dlg, 0x480);
            SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
            PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDOK)));
            for (int k = 0; k < 60 && IsWindow(dlg); ++k) Sleep(50);
            while (IsWindow(dlg)) {
                if (found) found->store(2);
                EnumThreadWindows(GetWindowThreadProcessId(dlg, nullptr), CloseOthers,
                                  reinterpret_cast<LPARAM>(dlg));
                PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
                Sleep(100);
            }
            return;
        }
        Sleep(50);
    }
}

// The same on a thread of its own; join it after the call that opened the
// dialog has returned.
inline std::thread AnswerLater(const char *title, std::string name, std::atomic<int> *found,
                               std::function<void(HWND)> inspect = nullptr, std::atomic<bool> *stop = nullptr)
{
    return std::thread(Answer, title, name, found, inspect, stop);
}

}  // namespace filedialogdriver
