#pragma once
// What the database tests that drive the editor program from outside share:
// the stage window's database command, the sheet's Apply button, finding a
// control of the other process by id, typing into its focused edit.
#include <gtest/gtest.h>

#include <windows.h>

#include <prsht.h>

#include <cctype>
#include <string>

#include "editor/database/DatabaseWindow.h"
#include "editor/stage/tests/EditorProcess.h"
#include "tests/common/StateWait.h"
#include "tools/make_default_project/DefaultProject.h"

namespace dbprogram {

constexpr int kCmdDatabase = 40118;
constexpr int kApplyButton = 0x3021;

// The sheet's "適用" once the button is enabled (the pages' changes have
// reached the sheet), as the button's click reports it to the sheet: a
// posted click on the button itself depends on the button taking the mouse
// capture, which a window just given back by a dialog may not yet allow.
// The command is sent, not posted: it returns once the apply step has
// written every table file. Each file is written anew and moved over the old
// one, and a move over a file that this process has open at that moment
// fails (the editor reports it and keeps the old file), so no file is read
// before. (Whether the sheet greys the button afterwards is no sign: a page
// may mark itself changed again as it redraws.) Whether the button was
// enabled and the apply came to its end.
inline bool ClickApply(HWND sheet)
{
    HWND apply = GetDlgItem(sheet, kApplyButton);
    const bool enabled = testsupport::WaitForState([&] { return IsWindowEnabled(apply) != FALSE; });
    DWORD_PTR result = 0;
    if (SendMessageTimeoutA(sheet, WM_COMMAND, MAKEWPARAM(kApplyButton, BN_CLICKED), reinterpret_cast<LPARAM>(apply),
                            SMTO_NORMAL, testsupport::kStateDeadlineMs, &result))
        return enabled;
    DWORD pid = 0;
    GetWindowThreadProcessId(sheet, &pid);
    HWND box = editorproc::FindProcessWindow(pid, "#32770", "エラー");
    testsupport::ReportMissedState("the apply step's end",
                                   box ? "an error box: " + editorproc::BoxText(box) : "the sheet not answering");
    return false;
}

struct FoundChild {
    int id;
    HWND found;
};

// Starts the editor on the project in the current folder and opens its
// database window by the stage window's command (the stage window goes to
// *stage); null when the stage window or the database window does not appear.
inline HWND StartWithDatabaseWindow(editorproc::Editor &editor, HWND *stage)
{
    *stage = editor.Start(QM_EDITOR_EXE) ? editor.WaitWindow("#32770", "クィルムーア2") : nullptr;
    if (!*stage) return nullptr;
    editor.WaitIdle();
    PostMessageA(*stage, WM_COMMAND, kCmdDatabase, 0);
    return editor.WaitWindow("#32770", "データベースの設定");
}

// Closes the editor through its stage window, answering the save question
// with No; whether the program has ended.
inline bool CloseEditor(editorproc::Editor &editor, HWND stage)
{
    PostMessageA(stage, WM_CLOSE, 0, 0);
    DWORD code = 99;
    if (testsupport::WaitForState([&] { return editor.WaitExit(0, &code); },
                                  [&] {
                                      if (HWND ask = editorproc::FindProcessWindow(editor.Pid(), "#32770", "保存確認"))
                                          PostMessageA(ask, WM_COMMAND, IDNO, 0);
                                  },
                                  testsupport::kStateDeadlineMs, 100))
        return true;
    testsupport::ReportMissedState("the editor's end after its close", "the editor still running");
    return false;
}

// Writes the generated default project into the current folder and starts
// the editor on it with its database window open; null when the project
// cannot be written or a window does not appear.
inline HWND StartOnDefaultProject(editorproc::Editor &editor, HWND *stage)
{
    std::string error;
    *stage = nullptr;
    if (!WriteDefaultProject(".", &error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    return StartWithDatabaseWindow(editor, stage);
}

inline BOOL CALLBACK MatchChildId(HWND child, LPARAM lParam)
{
    FoundChild &want = *reinterpret_cast<FoundChild *>(lParam);
    if (GetDlgCtrlID(child) != want.id) return TRUE;
    want.found = child;
    return FALSE;
}

// The control with the id anywhere under the window.
inline HWND FindControl(HWND top, int id)
{
    FoundChild want = {id, nullptr};
    EnumChildWindows(top, &MatchChildId, reinterpret_cast<LPARAM>(&want));
    return want.found;
}

// Types letters and digits as key presses (to the focused window).
inline void Keys(const char *text)
{
    for (const char *p = text; *p; ++p) {
        INPUT key[2] = {};
        key[0].type = key[1].type = INPUT_KEYBOARD;
        key[0].ki.wVk = key[1].ki.wVk = static_cast<WORD>(toupper(static_cast<unsigned char>(*p)));
        key[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, key, sizeof(INPUT));
    }
}

// Whether the window has the keyboard focus of its (other process's) thread.
inline bool HasFocus(HWND window)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndFocus == window;
}

// Clicks into an edit of the other process until it has the focus, then
// selects its text, so that typed keys replace it; whether it took the
// focus and shows the whole text selected. The selection is posted after
// the clicks: a sent one would come before clicks still queued, which put
// the caret back at the start.
inline bool FocusEdit(HWND edit)
{
    const bool focused = testsupport::WaitForState([&] { return HasFocus(edit); },
                                                   [&] {
                                                       PostMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
                                                       PostMessageA(edit, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
                                                   },
                                                   testsupport::kStateDeadlineMs, 200);
    PostMessageA(edit, EM_SETSEL, 0, -1);
    const bool selected = testsupport::WaitForState([&] {
        const LRESULT sel = SendMessageA(edit, EM_GETSEL, 0, 0);
        return LOWORD(sel) == 0 && (HIWORD(sel) > 0 || SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0) == 0);
    });
    return focused && selected;
}

// Makes the window the foreground one, so that typed keys reach it. Best
// effort with a short bound: a window of another process does not always
// become the foreground one under wine, and the keys still reach it then.
inline void TryForeground(HWND window)
{
    testsupport::WaitForState([&] { return GetForegroundWindow() == window; },
                              [&] { SetForegroundWindow(window); }, 5000, 100);
}

// Types text into an edit of the other process until it shows it (the
// first keys after a tab change can miss the edit); whether it does.
inline bool TypeInto(HWND edit, const char *text)
{
    char shown[64] = {};
    HWND top = GetAncestor(edit, GA_ROOT);
    // The text of another process's edit comes only with the message.
    auto shows = [&] {
        SendMessageA(edit, WM_GETTEXT, sizeof shown, reinterpret_cast<LPARAM>(shown));
        return lstrcmpA(shown, text) == 0;
    };
    for (int attempt = 0; attempt < 4; ++attempt) {
        // The keys go to the foreground window (a dialog that just closed
        // may have left none) and its focused edit.
        TryForeground(top);
        if (!FocusEdit(edit)) continue;
        // One key at a time, each shown before the next: each change makes
        // the page recompute. Typed again when a key does not show in a
        // while (a key can miss an edit that just took the focus).
        std::string typed;
        bool missed = false;
        for (const char *p = text; *p && !missed; ++p) {
            const char key[2] = {*p, 0};
            typed += *p;
            Keys(key);
            missed = !testsupport::WaitForState(
                [&] {
                    SendMessageA(edit, WM_GETTEXT, sizeof shown, reinterpret_cast<LPARAM>(shown));
                    return typed == shown;
                },
                nullptr, 2000u << attempt, 20);
        }
        if (!missed && shows()) return true;
    }
    testsupport::ReportMissedState(std::string("the edit showing \"") + text + "\"", std::string("\"") + shown + "\"");
    return false;
}

// The control with the id on the sheet's page at index, once a tab change
// has made that page current (pages share many ids); null when it does not
// come.
inline HWND CurrentPageControl(HWND sheet, int index, int id)
{
    HWND control = nullptr;
    if (testsupport::WaitForState(
            [&] {
                HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                const bool current =
                    page && SendMessageA(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0) == index;
                control = current ? GetDlgItem(page, id) : nullptr;
                return control != nullptr;
            },
            nullptr, testsupport::kStateDeadlineMs, 100))
        return control;
    testsupport::ReportMissedState(
        "the sheet's page " + std::to_string(index) + " current with control " + std::to_string(id),
        "another page or none");
    return nullptr;
}

// The sheet's place of a tab in the editor program: the tabs before it that
// have a page.
inline int TabIndex(int tab)
{
    int index = 0;
    for (int t = 0; t < tab; ++t) index += g_aDatabaseTabs[t].pfnMake ? 1 : 0;
    return index;
}

// Brings a window of the other process to the front, so that keys and
// mouse clicks reach it.
inline void BringToFront(HWND window)
{
    // Best effort: a window of another process does not always become the
    // foreground one under wine, and the keys still reach it then.
    TryForeground(window);
}

// Paints the window of the other process and its children now (the paint
// is sent, so it is done when this returns), for a screenshot of what it
// shows.
inline void PaintNow(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Chooses a row of a combo of the other process's dialog as a person does:
// the selection, then the change sent to the dialog (handled when this
// returns).
inline void ChooseRow(HWND dlg, int id, int row)
{
    HWND combo = GetDlgItem(dlg, id);
    SendMessageA(combo, CB_SETCURSEL, row, 0);
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

// The text of a window of the other process.
inline std::string TextOf(HWND window)
{
    char text[256] = {};
    SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

}  // namespace dbprogram
