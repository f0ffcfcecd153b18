#pragma once
// Drives a modal dialog of the test's own thread from a second thread, as a
// user would: waits for the thread's visible dialog window and hands it to a
// step function.
#include <windows.h>

#include <functional>
#include <thread>

#include "tests/common/StateWait.h"

namespace dialogdriver {

inline BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam)
{
    char name[16] = {};
    GetClassNameA(hWnd, name, sizeof name);
    if (IsWindowVisible(hWnd) && lstrcmpA(name, "#32770") == 0) {
        *reinterpret_cast<HWND *>(lParam) = hWnd;
        return FALSE;
    }
    return TRUE;
}

// Starts a thread that runs step on the first visible dialog of thread
// `owner` (the state deadline at most); join it after the modal run.
inline std::thread Drive(DWORD owner, std::function<void(HWND)> step)
{
    return std::thread([owner, step]() {
        HWND dlg = nullptr;
        if (testsupport::WaitForState(
                [&] {
                    EnumThreadWindows(owner, &FindDialog, reinterpret_cast<LPARAM>(&dlg));
                    return dlg != nullptr;
                },
                nullptr, testsupport::kStateDeadlineMs, 25))
            step(dlg);
    });
}

}  // namespace dialogdriver
