#pragma once
// A stand-in for the main stage window while the start-up stands alone: the
// operations that the application window, the start-up and the edit state
// call on it, over a bare dialog. The main stage window proper replaces this
// file pair.
#include <windows.h>

#include "editor/framework/Dialog.h"

class DLG_MAIN;
extern DLG_MAIN *g_lpMainDlg;  // the main dialog; null while none exists

class DLG_MAIN : public DLG_CLASS {
public:
    int m_bMinimised = 0;  // hidden by its own minimise; the restore shows it again

    DLG_MAIN(HWND hParent, WND_CLASS *owner, WindowList *windowList);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // Shows or hides the window with its palettes.
    void ShowAll();
    void HideAll();
    // Hides every editor window and minimises the application window, so
    // that the taskbar button alone stays.
    void Minimise();
    // The palette of the current mode (none in the stand-in).
    void OnPaletteModeChanged() {}
    // The undo and redo buttons and menu items (none in the stand-in).
    void RefreshUndoButtons() {}

    // Snapshot of the open stage before an edit; empties the redo side.
    static void PushUndo();

    WND_CLASS *m_lpOwner;
};
