// The game program's entry sequence: report, single-instance guard, the
// window, InitGame, the game thread, the message loop and the shutdown.
#include "game/shell/GameStart.h"

#include <mmsystem.h>

#include "data/Files.h"
#include "data/Report.h"
#include "data/SystemReport.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameWindow.h"
#include "game/shell/Thread.h"

namespace {

const char kRestartText[] =
    "既に起動しています。\n実行中のプログラムを閉じて再起動しますか？\n\nWould you like to restart the game?";
const char kDoubleStartCaption[] = "二重起動";

// Releases and closes the mutex once. The handle is cleared, so a second call, or a call after
// CreateMutexA returned null, does nothing.
void ReleaseGameMutex()
{
    if (!g_hGameMutex) return;
    ReleaseMutex(g_hGameMutex);
    CloseHandle(g_hGameMutex);
    g_hGameMutex = nullptr;
}

// Finds the editor by class and title; with no such window nothing is sent. SendMessageA returns
// only after the editor has handled WM_COPYDATA, so a payload on this stack is still valid while
// it is copied.
void SendToEditor(ULONG_PTR dwData, int32_t payload)
{
    HWND editor = FindWindowA(g_szEditorWndClass, g_szEditorTitle);
    if (!editor) return;
    // The editor reads exactly four bytes of payload in either build.
    static_assert(sizeof payload == 4, "the test-play notice carries a 32-bit payload");
    COPYDATASTRUCT data = {};
    data.dwData = dwData;
    data.cbData = sizeof payload;
    data.lpData = &payload;
    SendMessageA(editor, WM_COPYDATA, reinterpret_cast<WPARAM>(g_hGameWnd), reinterpret_cast<LPARAM>(&data));
}

// Another game holds the mutex: true to go on starting. Yes ends the other
// game (only the right to end it and to wait for it is asked for).
bool HandleSecondStart()
{
    // Only Yes continues; No, or a closed box, stops this start-up.
    if (ShowMessageBox(nullptr, kRestartText, kDoubleStartCaption, MB_YESNO) != IDYES) return false;
    HWND other = FindWindowA(g_szGameWndClass, nullptr);
    // With no window of the game class there is nothing to end, and start-up goes on.
    if (!other) return true;
    DWORD pid = 0;
    GetWindowThreadProcessId(other, &pid);
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    if (!process) {
        ShowMessageBox(nullptr, "プログラムの終了に失敗しました。", kDoubleStartCaption, MB_OK);
        return false;
    }
    TerminateProcess(process, 0);
    // Waits at most half a second for the other process to end, then continues whatever the wait
    // returned.
    WaitForSingleObject(process, 500);
    CloseHandle(process);
    return true;
}

HWND CreateGameWindow(HINSTANCE instance)
{
    g_ViewMain.SetGameLayout(kGameWindowStyle);
    HWND hWnd = CreateWindowExA(0, g_szGameWndClass, "", kGameWindowStyle, 100, 100,
                                g_ViewMain.m_rcWindow.Width(), g_ViewMain.m_rcWindow.Height(), nullptr, nullptr,
                                instance, nullptr);
    if (!hWnd) return nullptr;
    g_hMainWnd = hWnd;
    g_hGameWnd = hWnd;
    // Centred on the desktop.
    RECT rc;
    GetWindowRect(hWnd, &rc);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - (rc.right - rc.left)) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - (rc.bottom - rc.top)) / 2;
    g_ViewMain.Move(x, y);
    return hWnd;
}

int RunMessageLoop()
{
    // Polls rather than blocks. Each dispatched message is followed by a 1 ms pause. On an empty
    // queue, an inactive app sleeps in WaitMessage until something arrives, while an active one
    // only pauses. The loop leaves only on WM_QUIT, returning its wParam as the exit code.
    MSG msg;
    for (;;) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return int(msg.wParam);
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            Sleep(1);
        } else {
            if (!g_bAppActive) WaitMessage();
            Sleep(1);
        }
    }
}

}  // namespace

void NotifyEditorStart(int payload)
{
    SendToEditor(1, payload);
}

void NotifyEditor(int payload)
{
    SendToEditor(0, payload);
}

int GameMain(HINSTANCE instance, int showCommand)
{
    // 1-3
    SetEcLog(0, "EC_Game.txt");
    char report[MAX_PATH] = "Report_Game.txt";
    MakeAbsolutePath(report);
    if (!CreateReportFile(report)) return 0;
    WriteReport("App : ver %s", "261");
    WriteSystemReport();
    // Only a show command of exactly SW_SHOW marks a test play, which turns on the editor notices
    // below.
    g_bTestPlay = showCommand == SW_SHOW;

    // 4
    g_hGameMutex = CreateMutexA(nullptr, FALSE, g_szGameMutex);
    // GetLastError is read straight after CreateMutexA, because ERROR_ALREADY_EXISTS is how it
    // reports an existing mutex. The handle is opened either way and released on every exit path.
    if (GetLastError() == ERROR_ALREADY_EXISTS && !HandleSecondStart()) {
        ReleaseGameMutex();
        return 0;
    }
    WriteEcLog("C");
    // 5-7
    if (!RegisterGameClass(instance)) {
        ReleaseGameMutex();
        return 0;
    }
    WriteEcLog("D");
    if (!CreateGameWindow(instance)) {
        ErrorBox("ウインドウが生成出来ません！");
        if (g_bTestPlay) NotifyEditor(0);
        ReleaseGameMutex();
        return 0;
    }
    WriteEcLog("E");
    // 8-9
    if (g_bTestPlay) NotifyEditorStart(1);
    if (!InitGame(showCommand)) {
        if (g_bTestPlay) NotifyEditor(0);
        // UnInitGame runs even after a failed InitGame, releasing whatever was brought up before
        // the failure.
        UnInitGame();
        ReleaseGameMutex();
        return 0;
    }
    WriteEcLog("F");
    // 10-11
    g_bGameInitialised = 1;
    // A failed thread start is only logged; the message loop still runs, so the window can still
    // be closed.
    if (!StartGameThread()) WriteEcLog("game thread!");
    WriteEcLog("G");
    const int code = RunMessageLoop();
    WriteEcLog("MainLoop WM_QUIT!");
    // 12
    if (g_bTestPlay) NotifyEditor(1);
    UnInitGame();
    WriteEcLog("UnInitGame後");
    ReleaseGameMutex();
    WriteEcLog("ReleaseMutex後");
    return code;
}
