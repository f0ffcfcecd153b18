/*
 * Routes every message of the game window through the single global VIEW_MAIN. The registered
 * class points at StaticWndProc, which forwards to g_ViewMain.WndProc, so RegisterGameClass must
 * run before the window is created. WndProc lets the framework's Dispatch see each message first
 * and then handles the game's own cases. A player's close passes the quit question, saves the
 * position, stops the music and both worker threads, and ends in DestroyWindow. Its WM_DESTROY
 * then clears the window globals and posts WM_QUIT, which ends GameMain's loop. Worker requests
 * for music, sound effects and surface restore are served here on the user-interface thread.
 */
#include "game/shell/GameWindow.h"

#include "data/Report.h"
#include "data/System.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "game/shell/Engine.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameScene.h"
#include "game/shell/GameSettings.h"
#include "game/shell/GameSound.h"
#include "game/shell/GameStart.h"
#include "game/shell/Thread.h"
#include "game/shell/WindowInfo.h"

VIEW_MAIN g_ViewMain;

namespace {

// The quit question, in English when the settings ask for it.
bool ConfirmQuit(HWND hWnd, int english)
{
    const int answer = english ? ShowMessageBox(hWnd, "Would you like to quit?\n", "End confirmation", MB_YESNO)
                               : ShowMessageBox(hWnd, "終了しますか？\n", "終了確認", MB_YESNO);
    return answer == IDYES;
}

}  // namespace

LRESULT CALLBACK VIEW_MAIN::StaticWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Every window of this class is handled by the one object g_ViewMain.
    return g_ViewMain.WndProc(hWnd, msg, wParam, lParam);
}

ATOM RegisterGameClass(HINSTANCE instance)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    // CS_OWNDC gives the window a private device context whose settings persist between paints.
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
    wc.lpfnWndProc = &VIEW_MAIN::StaticWndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(101));
    wc.hIconSm = wc.hIcon;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = g_szGameWndClass;
    return RegisterClassExA(&wc);
}

void VIEW_MAIN::SetGameLayout(DWORD style)
{
    m_dwStyle = style;
    m_bMenu = 0;
    m_bToolBar = 0;
    m_nStatusBar = 0;
    m_nScrollBars = 0;
    // The client area is fixed at 640 x 480 before RecalcLayout derives m_rcWindow, which
    // CreateGameWindow then uses as the window's size.
    m_rcInitClient.Set(0, 0, 640, 480);
    m_rcClient.Set(0, 0, 640, 480);
    m_rcMinClient.Set(0, 0, kMinClientWidth, kMinClientHeight);
    m_nPosX = 100;
    m_nPosY = 100;
    RecalcLayout();
}

bool CloseNeedsQuestion(LPARAM lParam)
{
    // Example: Esc in a windowed normal play on the map asks. The same close on the title, in full
    // screen or in a test play does not, and a WM_CLOSE with any other lParam never asks.
    return lParam == kPlayerClose && !g_bTestPlay && g_bWindowed == 1 && g_Game.m_nCurrentType != kSceneTitle;
}

void SaveWindowPosition(HWND hWnd)
{
    // A minimised window's rectangle is not its real place, so nothing is stored then.
    if (!hWnd || IsIconic(hWnd)) return;
    RECT rc;
    GetWindowRect(hWnd, &rc);
    RECT client;
    ::GetClientRect(hWnd, &client);
    // Stores the outer window's top-left corner with the client size, not the outer size, plus
    // whether it is maximised.
    g_WindowInfo.Set(rc.left, rc.top, client.right - client.left, client.bottom - client.top,
                     IsZoomed(hWnd) ? 1 : 0);
    g_WindowInfo.Save(g_strPathWindow);
}

void VIEW_MAIN::OnClose(LPARAM lParam)
{
    HWND hWnd = m_hWnd;
    if (CloseNeedsQuestion(lParam)) {
        // The workers are held while the modal question is open and resumed whatever the answer;
        // No leaves the window open.
        SuspendWorkers();
        const bool quit = ConfirmQuit(hWnd, g_GameSettings.nEnglish);
        ResumeWorkers();
        if (!quit) return;
    }
    // The position is saved only in window mode and only once initialisation has finished, so a
    // failed start-up does not overwrite the stored file.
    if (g_GameSettings.nWindowMode != 0 && g_bGameInitialised) SaveWindowPosition(hWnd);
    GameMusicDevice().stop();
    // The closing flag is set before the event and game threads are stopped, and DestroyWindow
    // comes last.
    g_bWorkersClosing = 1;
    g_EventThread.Stop();
    g_GameThread.Stop();
    DestroyWindow(hWnd);
}

void VIEW_MAIN::OnDestroy()
{
    WriteEcLog("WM_DESTROY");
    g_hMainWnd = nullptr;
    g_hGameWnd = nullptr;
    // In a test play the editor is told of a normal end from here too.
    if (g_bTestPlay) NotifyEditor(1);
    // WM_QUIT is what ends RunMessageLoop in GameMain.
    PostQuitMessage(0);
}

LRESULT VIEW_MAIN::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The framework keeps the handle, the layout and the mouse state.
    Dispatch(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CREATE:
        m_bInit = 1;
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_SIZE:
    case WM_MOVE:
    case WM_COMMAND:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // Consumed here after Dispatch has seen them, so they never reach DefWindowProcA.
        return 0;
    case WM_CLOSE:
        OnClose(lParam);
        return 0;
    case WM_SYSCOMMAND:
        // The close box and Alt+F4 are the player's own close.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            // Re-posted as a player close so the close box and Alt+F4 go through the quit question
            // like Esc. Returning 0 keeps DefWindowProcA from sending its own plain WM_CLOSE.
            PostMessageA(hWnd, WM_CLOSE, 0, kPlayerClose);
            return 0;
        }
        break;
    case WM_ACTIVATEAPP:
        g_bAppActive = int(wParam);
        // RunMessageLoop reads g_bAppActive to decide whether an empty queue blocks in
        // WaitMessage.
        ECSP("bActive = %d", int(wParam));
        return 0;
    case WM_KEYDOWN:
        OnGameKeyDown(hWnd, wParam);
        return 0;
    case WM_PALETTECHANGED:
        // A palette change the window caused itself is ignored; other windows' changes go on to
        // DefWindowProcA.
        if (reinterpret_cast<HWND>(wParam) == hWnd) return 0;
        break;
    case WM_MUSIC_COMMAND:
        OnMusicCommand(wParam);
        return 0;
    case WM_PLAY_SE:
        OnPlaySoundEffect(wParam);
        return 0;
    case WM_RESTORE_DEVICE:
        DDRestoreSurface();
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}
