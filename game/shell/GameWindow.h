#pragma once
// The game window's procedure, on the user-interface thread. Besides the
// window chores it serves the workers: music commands (WM_USER + 2), sound
// effects (WM_USER + 4) and the restore of a lost device (WM_USER + 100),
// each sent with SendMessageA. It asks the quit confirmation, stores the
// window position, stops the workers when the window closes, and in a test
// play runs the debug keys F1 to F8.
#include <windows.h>

#include "framework/Window.h"

constexpr UINT WM_RESTORE_DEVICE = WM_USER + 100;
// The lParam of a WM_CLOSE that the player asked for (Esc, the close box).
// Any other WM_CLOSE comes from an error path and never asks.
constexpr LPARAM kPlayerClose = 0x51554954;  // 'QUIT'

class VIEW_MAIN : public VIEW_CLASS {
public:
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    static LRESULT CALLBACK StaticWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // The layout of the game window: a 640 x 480 client area at (100, 100).
    void SetGameLayout(DWORD style);
    void OnClose(LPARAM lParam);
    void OnDestroy();
};
extern VIEW_MAIN g_ViewMain;

// The window style of the game (WS_POPUP | WS_CAPTION | WS_SYSMENU |
// WS_MINIMIZEBOX | WS_MAXIMIZEBOX).
constexpr DWORD kGameWindowStyle = 0x80CB0000;
// Registers the window class "QuillmoorStudio2"; 0 when that fails.
ATOM RegisterGameClass(HINSTANCE instance);

// Whether closing now asks the player: a windowed game outside a test play,
// away from the title, and the close asked for by the player.
bool CloseNeedsQuestion(LPARAM lParam);
// Stores the window's position and client size in "user_data\\Window.dat"
// (a minimised window keeps what was stored before).
void SaveWindowPosition(HWND hWnd);

// The debug keys of a test play. A row's index is the key's offset from F1.
struct TEST_KEY {
    int nKey;                 // VK_F1 .. VK_F8
    void (*run)(HWND owner);  // runs between SuspendWorkers and ResumeWorkers
};
constexpr int kTestKeyCount = 8;
extern const TEST_KEY kTestKeys[kTestKeyCount];
extern const char kTestKeyCaption[];  // "テストコマンド"
// WM_KEYDOWN: the test keys (test play only, never on the title) and Esc.
void OnGameKeyDown(HWND hWnd, WPARAM key);
