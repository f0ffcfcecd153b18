#pragma once
// The editor thread's keyboard hook. One WH_KEYBOARD hook for the whole
// user-interface thread finds the hook object of the active window (window
// property "cHook") and copies keys to that dialog, so a dialog sees
// navigation and function keys while one of its controls has the focus; Esc
// in a window without a hook object is swallowed so it closes nothing by
// accident.
#include <windows.h>

// Message that carries a pass key (space, arrows, Delete, F1-F8) from the
// hook to the dialog; the dialog turns it into a WM_KEYDOWN to itself.
constexpr UINT WM_HOOKKEY = WM_USER + 1000;  // 2024

class cHook {
public:
    HWND m_hWnd = nullptr;  // the dialog window it belongs to
    int m_bModeless = 0;
    int m_bEatEsc = 0;      // swallow Esc in its window too (dialogs install 0)

    cHook() = default;
    cHook(const cHook &) = delete;
    cHook &operator=(const cHook &) = delete;
    virtual ~cHook();

    // Attaches the object to hWnd and installs the thread's hook when none is
    // in place: 1 when a hook is in place, 0 when installing failed.
    int Install(HWND hWnd, int bModeless, int bEatEsc);
    // Detaches the object from its window (the window property).
    void Detach();

    static int IsPassKey(WPARAM vk);
    // Program-wide: Ctrl is held (as the hook last saw it).
    static int CtrlHeld();
    static void SetCtrlHeld(int held);
    static int IsInstalled();
    // Removes the thread's hook (the editor's shutdown).
    static void Uninstall();
};

// --- The decision of the hook for one key, without a keyboard ---------------

// The hook object of the active window, as the hook finds it.
enum class HookTarget : int {
    None = 0,       // the active window has no hook object
    EatEsc = 1,     // it has one that swallows Esc, and it is the active window
    Dialog = 2,     // it has one and its window is the active window
    Elsewhere = 3,  // it has one whose window is not the active window
};

// The input method of the window: no context could be taken, no composition
// string, or a composition in progress.
enum class ImeState : int { NoContext = -1, Idle = 0, Composing = 1 };

struct HookKeyDecision {
    int bSwallow = 0;     // the hook returns 1; nothing is passed on
    int bPostHookKey = 0; // WM_HOOKKEY (wParam, lParam) to the dialog
    int bPostKeyDown = 0; // WM_KEYDOWN to the dialog
    int bPostKeyUp = 0;   // WM_KEYUP to the dialog
    int nCtrlHeld = -1;   // the Ctrl flag afterwards: -1 unchanged, 0, 1
};

// vk and bKeyUp as the hook receives them; bCtrlHeld is the program-wide
// flag before this key; bFocusTakesEnter: the control with the focus makes
// Enter a line break (a multi-line edit that wants Return), so a copy of the
// key to the dialog would press its default button as well.
HookKeyDecision DecideHookKey(WPARAM vk, int bKeyUp, int bModeless, HookTarget target, ImeState ime,
                              int bCtrlHeld, int bFocusTakesEnter = 0);
