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

// The quit question's box and the game window leave the screen without the
// hide step that normally comes before a window goes away. Under wine, a
// captioned window that is hidden waits up to two seconds for the window
// manager to confirm it; on a display without one (Xvfb) the wait always
// runs out, and the answered question and the closing window cost two
// seconds each. A window whose visible bit is taken off is not hidden
// first: it leaves the screen when it is destroyed, at once.
void DropVisibleBit(HWND hWnd)
{
    SetWindowLongPtrA(hWnd, GWL_STYLE, GetWindowLongPtrA(hWnd, GWL_STYLE) & ~LONG_PTR(WS_VISIBLE));
}

const char kBoxProcProp[] = "QmQuitBoxProc";

// The question box's procedure in front of its own: the hide that ends the
// box becomes the dropped visible bit (the box is destroyed right after).
LRESULT CALLBACK QuitBoxProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC own = reinterpret_cast<WNDPROC>(GetPropA(hWnd, kBoxProcProp));
    if (msg == WM_WINDOWPOSCHANGING) {
        WINDOWPOS *pos = reinterpret_cast<WINDOWPOS *>(lParam);
        if (pos->flags & SWP_HIDEWINDOW) {
            pos->flags &= ~SWP_HIDEWINDOW;
            DropVisibleBit(hWnd);
        }
    } else if (msg == WM_NCDESTROY) {
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
        RemovePropA(hWnd, kBoxProcProp);
    }
    return own ? CallWindowProcA(own, hWnd, msg, wParam, lParam) : DefWindowProcA(hWnd, msg, wParam, lParam);
}

// Put in front of the procedure of each dialog box this thread creates while
// the question is asked (the question's box is the only one).
LRESULT CALLBACK QuitBoxHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        HWND box = reinterpret_cast<HWND>(wParam);
        char name[16] = "";
        GetClassNameA(box, name, sizeof name);
        if (lstrcmpA(name, "#32770") == 0 && !GetPropA(box, kBoxProcProp)) {
            const LONG_PTR own = GetWindowLongPtrA(box, GWLP_WNDPROC);
            SetPropA(box, kBoxProcProp, reinterpret_cast<HANDLE>(own));
            SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&QuitBoxProc));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The quit question, in English when the settings ask for it.
bool ConfirmQuit(HWND hWnd, int english)
{
    HHOOK hook = SetWindowsHookExA(WH_CBT, &QuitBoxHook, nullptr, GetCurrentThreadId());
    const int answer = english ? ShowMessageBox(hWnd, "Would you like to quit?\n", "End confirmation", MB_YESNO)
                               : ShowMessageBox(hWnd, "終了しますか？\n", "終了確認", MB_YESNO);
    if (hook) UnhookWindowsHookEx(hook);
    return answer == IDYES;
}

}  // namespace

LRESULT CALLBACK VIEW_MAIN::StaticWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return g_ViewMain.WndProc(hWnd, msg, wParam, lParam);
}

ATOM RegisterGameClass(HINSTANCE instance)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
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
    m_rcInitClient.Set(0, 0, 640, 480);
    m_rcClient.Set(0, 0, 640, 480);
    m_nPosX = 100;
    m_nPosY = 100;
    RecalcLayout();
}

bool CloseNeedsQuestion(LPARAM lParam)
{
    return lParam == kPlayerClose && !g_bTestPlay && g_bWindowed == 1 && g_Game.m_nCurrentType != kSceneTitle;
}

void SaveWindowPosition(HWND hWnd)
{
    if (!hWnd || IsIconic(hWnd)) return;
    RECT rc;
    GetWindowRect(hWnd, &rc);
    RECT client;
    ::GetClientRect(hWnd, &client);
    g_WindowInfo.Set(rc.left, rc.top, client.right - client.left, client.bottom - client.top,
                     IsZoomed(hWnd) ? 1 : 0);
    g_WindowInfo.Save(g_strPathWindow);
}

void VIEW_MAIN::OnClose(LPARAM lParam)
{
    HWND hWnd = m_hWnd;
    if (CloseNeedsQuestion(lParam)) {
        SuspendWorkers();
        const bool quit = ConfirmQuit(hWnd, g_GameSettings.nEnglish);
        ResumeWorkers();
        if (!quit) return;
    }
    if (g_GameSettings.nWindowMode != 0 && g_bGameInitialised) SaveWindowPosition(hWnd);
    GameMusicDevice().stop();
    g_bWorkersClosing = 1;
    g_EventThread.Stop();
    g_GameThread.Stop();
    DropVisibleBit(hWnd);  // no two-second hide before the destruction
    DestroyWindow(hWnd);
}

void VIEW_MAIN::OnDestroy()
{
    WriteEcLog("WM_DESTROY");
    g_hMainWnd = nullptr;
    g_hGameWnd = nullptr;
    if (g_bTestPlay) NotifyEditor(1);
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
        return 0;
    case WM_CLOSE:
        OnClose(lParam);
        return 0;
    case WM_SYSCOMMAND:
        // The close box and Alt+F4 are the player's own close.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            PostMessageA(hWnd, WM_CLOSE, 0, kPlayerClose);
            return 0;
        }
        break;
    case WM_ACTIVATEAPP:
        g_bAppActive = int(wParam);
        ECSP("bActive = %d", int(wParam));
        return 0;
    case WM_KEYDOWN:
        OnGameKeyDown(hWnd, wParam);
        return 0;
    case WM_PALETTECHANGED:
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
