#pragma once
// Helpers of the event editor's tests: a second thread that waits for a
// dialog of the test's thread by its caption and drives it as a user would,
// and the messages a user's clicks and choices produce.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "editor/stage/tests/DialogWait.h"
#include "tests/common/MessageDrain.h"
#include "tests/common/ScreenShot.h"
#include "tests/common/StateWait.h"

namespace evtest {

struct FindRequest {
    const char *title;
    HWND found;
    bool shownDialogsOnly = true;  // else any window of the thread, shown or hidden
};

inline BOOL CALLBACK FindTitled(HWND hWnd, LPARAM lParam)
{
    auto *request = reinterpret_cast<FindRequest *>(lParam);
    char name[16] = {}, title[128] = {};
    GetClassNameA(hWnd, name, sizeof name);
    GetWindowTextA(hWnd, title, sizeof title);
    const bool candidate = !request->shownDialogsOnly || (IsWindowVisible(hWnd) && lstrcmpA(name, "#32770") == 0);
    if (candidate && lstrcmpA(title, request->title) == 0) {
        request->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

// The visible dialog of the thread with that caption, and the wait for a
// modal dialog's destruction: the stage tests' helpers.
inline HWND WaitDialog(DWORD thread, const char *title) { return dialogwait::Wait(thread, title); }
using dialogwait::WaitGone;

// Until the thread has no window with that caption, shown or hidden: a modal
// dialog is destroyed only once its loop has returned (hidden, it may still
// be unwinding, and whatever the code that ran it does next is still to come).
inline bool WaitDestroyed(DWORD thread, const char *title)
{
    if (testsupport::WaitForState(
            [&] {
                FindRequest request = {title, nullptr, false};
                EnumThreadWindows(thread, &FindTitled, reinterpret_cast<LPARAM>(&request));
                return request.found == nullptr;
            },
            nullptr, testsupport::kStateDeadlineMs, 25))
        return true;
    testsupport::ReportMissedState(std::string("the dialog \"") + title + "\" destroyed", "it still exists");
    return false;
}

// Waits until the dialog is enabled again: a nested modal window it ran
// has left its loop (a window of it hidden is not enough: the loop that
// ran it may still be unwinding, and a command sent to the dialog then is
// taken inside that loop).
inline bool WaitEnabled(HWND dlg)
{
    if (testsupport::WaitForState([&] { return IsWindowEnabled(dlg) != FALSE; }, nullptr,
                                  testsupport::kStateDeadlineMs, 25))
        return true;
    testsupport::ReportMissedState("the dialog enabled again", "it still disabled");
    return false;
}

// Until the window's thread has come back to a message loop and answered: a
// dialog that has gone away has ended its own loop, but the command that
// ran it may still be refreshing the window (its rows) after it.
inline bool WaitAnswered(HWND wnd)
{
    DWORD_PTR result = 0;
    if (SendMessageTimeoutA(wnd, WM_NULL, 0, 0, SMTO_NORMAL, testsupport::kStateDeadlineMs, &result)) return true;
    testsupport::ReportMissedState("the window's thread answering after the dialog", "no answer");
    return false;
}

// Runs step on the thread's dialog with that caption from a second thread;
// join it after the modal run. A dialog that never appears skips the step;
// one that a failed step left open is closed, so the test ends.
inline std::thread Drive(DWORD owner, const char *title, std::function<void(HWND)> step)
{
    return std::thread([owner, title, step]() {
        HWND dlg = WaitDialog(owner, title);
        if (!dlg) return;
        step(dlg);
        // A step that ended the dialog sees it go; one left open is closed.
        if (!testsupport::WaitForState([&] { return !IsWindow(dlg) || !IsWindowVisible(dlg); }))
            PostMessageA(dlg, WM_CLOSE, 0, 0);
    });
}

// A click that returns at once, for buttons that open a nested modal window.
inline void PostClick(HWND dlg, int id)
{
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}

inline void Click(HWND dlg, int id)
{
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}

inline void Command(HWND dlg, int id) { SendMessageA(dlg, WM_COMMAND, id, 0); }

inline void Check(HWND dlg, int id, int on)
{
    SendDlgItemMessageA(dlg, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    Click(dlg, id);
}

inline void SetText(HWND dlg, int id, const char *text) { SetDlgItemTextA(dlg, id, text); }

inline std::string Text(HWND dlg, int id)
{
    char text[512] = {};
    GetDlgItemTextA(dlg, id, text, sizeof text);
    return text;
}

inline void Choose(HWND dlg, int id, int row)
{
    SendDlgItemMessageA(dlg, id, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}

inline int ComboRow(HWND dlg, int id) { return static_cast<int>(SendDlgItemMessageA(dlg, id, CB_GETCURSEL, 0, 0)); }

// Selects exactly these rows of a multiple-selection list box, the first
// one as the caret, and tells the dialog.
inline void SelectRows(HWND dlg, int id, std::initializer_list<int> rows)
{
    SendDlgItemMessageA(dlg, id, LB_SETSEL, FALSE, -1);
    for (int row : rows) SendDlgItemMessageA(dlg, id, LB_SETSEL, TRUE, row);
    if (rows.size()) SendDlgItemMessageA(dlg, id, LB_SETCARETINDEX, static_cast<WPARAM>(*rows.begin()), 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}

inline int RowCount(HWND dlg, int id) { return static_cast<int>(SendDlgItemMessageA(dlg, id, LB_GETCOUNT, 0, 0)); }

inline std::string Row(HWND dlg, int id, int row)
{
    char text[512] = {};
    SendDlgItemMessageA(dlg, id, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
    return text;
}

// Puts the keyboard focus on a control (the list commands act only on the
// focused list).
inline void Focus(HWND dlg, int id) { SendMessageA(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dlg, id)), TRUE); }

inline bool Enabled(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != FALSE; }

// Handles this thread's messages to idle (tests/common/MessageDrain.h).
inline void Drain() { testsupport::DrainMessages(); }

}  // namespace evtest
