#pragma once
// Helpers for tests that drive modal dialogs from a second thread: wait for
// a dialog of the owner thread by its caption, click its buttons, read its
// lists and combos. Every wait is bounded.
#include <windows.h>

#include <string>

#include "tests/common/StateWait.h"

namespace dialogwait {

struct Search {
    const char *title;
    HWND found;
};

inline BOOL CALLBACK FindByTitle(HWND hWnd, LPARAM lParam)
{
    Search *search = reinterpret_cast<Search *>(lParam);
    char name[16] = {}, text[256] = {};
    GetClassNameA(hWnd, name, sizeof name);
    GetWindowTextA(hWnd, text, sizeof text);
    if (IsWindowVisible(hWnd) && lstrcmpA(name, "#32770") == 0 && lstrcmpA(text, search->title) == 0) {
        search->found = hWnd;
        return FALSE;
    }
    return TRUE;
}

// The visible dialog of the thread with the caption; null after ms (the
// state deadline unless a caller asks for less to show that no dialog
// comes).
inline HWND Wait(DWORD thread, const char *title, int ms = int(testsupport::kStateDeadlineMs))
{
    Search search = {title, nullptr};
    const bool found = testsupport::WaitForState(
        [&] {
            EnumThreadWindows(thread, &FindByTitle, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        nullptr, DWORD(ms), 20);
    if (!found && DWORD(ms) >= testsupport::kStateDeadlineMs)
        testsupport::ReportMissedState(std::string("the dialog \"") + title + "\"", "no such dialog");
    return search.found;
}

// Whether the dialog's window is destroyed within ms (the state deadline by
// default). A modal dialog hides as it is ended but runs its loop until it
// next takes a message; a command sent to its owner before the window is
// destroyed can still arrive inside that loop, in the middle of the owner's
// own command that opened it.
inline bool WaitGone(HWND hWnd, int ms = int(testsupport::kStateDeadlineMs))
{
    const bool gone = testsupport::WaitForState([&] { return !IsWindow(hWnd); }, nullptr, DWORD(ms), 20);
    if (!gone && DWORD(ms) >= testsupport::kStateDeadlineMs) {
        char text[256] = {};
        GetWindowTextA(hWnd, text, sizeof text);
        testsupport::ReportMissedState("the dialog destroyed", std::string("\"") + text + "\"" +
                                                                   (IsWindowVisible(hWnd) ? " still shown" : " hidden"));
    }
    return gone;
}

// A button click that returns at once (the click may open a modal dialog).
inline void Click(HWND dlg, int id)
{
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}

// A button click that returns when the dialog has handled it.
inline void ClickNow(HWND dlg, int id)
{
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}

inline void SelectCombo(HWND dlg, int id, int row)
{
    HWND combo = GetDlgItem(dlg, id);
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

inline void SetCheck(HWND dlg, int id, bool on)
{
    SendDlgItemMessageA(dlg, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}

// Selects exactly one row of a multiple-selection list box as a user would.
inline void SelectRow(HWND dlg, int id, int row)
{
    HWND list = GetDlgItem(dlg, id);
    SendMessageA(list, LB_SETSEL, FALSE, -1);
    SendMessageA(list, LB_SETSEL, TRUE, row);
    SendMessageA(list, LB_SETCARETINDEX, static_cast<WPARAM>(row), 0);
    SendMessageA(list, LB_SETANCHORINDEX, static_cast<WPARAM>(row), 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

inline std::string ListRow(HWND dlg, int id, int row)
{
    char text[512] = {};
    HWND list = GetDlgItem(dlg, id);
    if (SendMessageA(list, LB_GETTEXTLEN, row, 0) < 511) SendMessageA(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
    return text;
}

inline int ListCount(HWND dlg, int id) { return static_cast<int>(SendDlgItemMessageA(dlg, id, LB_GETCOUNT, 0, 0)); }

inline std::string ComboRow(HWND dlg, int id, int row)
{
    char text[512] = {};
    HWND combo = GetDlgItem(dlg, id);
    if (SendMessageA(combo, CB_GETLBTEXTLEN, row, 0) < 511)
        SendMessageA(combo, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
    return text;
}

inline int ComboCount(HWND dlg, int id) { return static_cast<int>(SendDlgItemMessageA(dlg, id, CB_GETCOUNT, 0, 0)); }
inline int ComboSel(HWND dlg, int id) { return static_cast<int>(SendDlgItemMessageA(dlg, id, CB_GETCURSEL, 0, 0)); }
inline bool Enabled(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != FALSE; }

}  // namespace dialogwait
