#pragma once
// The editor's top-level application window: class "QuillmoorStudio2_Editor",
// title "クィルムーア2", kept off every screen. It carries the taskbar button,
// owns the main stage window, receives the game's test-play notifications,
// tracks whether the application is active, hides and restores the editor
// windows around a minimise, rebuilds the main stage window and ends the
// program when it is destroyed.
#include <windows.h>

#include "framework/Window.h"

class DLG_MAIN;

extern const char g_szEditorWndClass[];  // "QuillmoorStudio2_Editor"
extern const char g_szEditorTitle[];     // "クィルムーア2"

class VIEW_MAIN : public VIEW_CLASS {
public:
    DLG_MAIN *m_lpMainDlg = nullptr;  // owned
    int m_bViewInit = 0;

    VIEW_MAIN() = default;
    ~VIEW_MAIN() override;

    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInit();

    // The layout of the application window (client size, limits, style).
    void SetLayout(int clientW, int clientH, int minW, int minH, DWORD style);
    // Binds the object to the created window.
    void CreateAppWindow(HWND hWnd);
    // Replaces the main stage window with a new one and shows it; the caller
    // publishes it as the main dialog.
    DLG_MAIN *CreateMainDlg();
    // Deletes the main stage window object with its palettes (each leaves
    // the window list) while it is still published, so that its window
    // stores its placement as it closes; the published pointer is clear
    // afterwards.
    void ReleaseMainDlg();
    // WM_USER: deletes the main stage window; flag 1 builds a new one over a
    // reset edit state with the palette of the mode.
    void RebuildMainDlg(int flag);
    void OnRestore();
    // WM_COPYDATA from the game: dwData 0 ends a test play.
    void OnCopyData(HWND hFrom, const COPYDATASTRUCT *data);

    static LRESULT CALLBACK StaticWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
};

// Defined with the window list (EditorApp.cpp), after it.
extern VIEW_MAIN g_ViewMain;
