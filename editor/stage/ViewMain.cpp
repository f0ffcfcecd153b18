#include "editor/stage/ViewMain.h"

#include "data/Cursor.h"
#include "data/EditState.h"
#include "data/Report.h"
#include "editor/stage/EditHistory.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/TestPlay.h"
#include "editor/stage/WorldMapDlg.h"

const char g_szEditorWndClass[] = "QuillmoorStudio2_Editor";
const char g_szEditorTitle[] = "クィルムーア2";

namespace {

// The quit question of the application window (Esc or a close request).
bool AskQuit(HWND hWnd)
{
    return ShowMessageBox(hWnd, "終了しますか？\n", "終了確認", MB_YESNO) == IDYES;
}

}  // namespace

VIEW_MAIN::~VIEW_MAIN()
{
    // The program's end: the shutdown has deleted the stage window already.
    // Should one be left, it is unpublished first, so that a window still
    // open stores nothing in objects that may be gone by now.
    g_lpMainDlg = nullptr;
    SafeDelete(m_lpMainDlg);
}

void VIEW_MAIN::ReleaseMainDlg()
{
    // Deleted while still published: its window reaches the object through
    // the published pointer as it closes, and WM_DESTROY stores the
    // placement. The object clears the pointer itself.
    SafeDelete(m_lpMainDlg);
    g_lpMainDlg = nullptr;
}

LRESULT CALLBACK VIEW_MAIN::StaticWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return g_ViewMain.WndProc(hWnd, msg, wParam, lParam);
}

void VIEW_MAIN::SetLayout(int clientW, int clientH, int minW, int minH, DWORD style)
{
    m_dwStyle = style;
    m_bMenu = 0;
    m_bToolBar = 0;
    m_nStatusBar = 0;
    m_nScrollBars = 0;
    m_rcInitClient.Set(0, 0, clientW, clientH);
    m_rcClient.Set(0, 0, clientW, clientH);
    RecalcLayout();
    m_rcMinClient.Set(0, 0, minW, minH);
    m_rcMaxClient.Set(0, 0, 0, 0);
}

void VIEW_MAIN::OnInit()
{
    m_bInit = 1;
    m_bViewInit = 1;
}

void VIEW_MAIN::CreateAppWindow(HWND hWnd)
{
    m_hWnd = hWnd;
    m_lpfnProc = reinterpret_cast<void *>(&VIEW_MAIN::StaticWndProc);
    Init(0, nullptr, &g_WindowList);
    OnInit();
}

DLG_MAIN *VIEW_MAIN::CreateMainDlg()
{
    // The old window reaches its object while it closes (its placement is
    // stored then); the object clears the published pointer itself.
    SafeDelete(m_lpMainDlg);
    g_lpMainDlg = nullptr;
    g_nFocusTarget = 0;
    m_lpMainDlg = new DLG_MAIN(m_hWnd, this, &g_WindowList);
    // The dialog procedure reaches the object through the published pointer
    // from its first message on.
    g_lpMainDlg = m_lpMainDlg;
    m_lpMainDlg->Create(0, 1);
    return m_lpMainDlg;
}

void VIEW_MAIN::RebuildMainDlg(int flag)
{
    Sleep(100);
    ReleaseMainDlg();
    if (flag != 1) return;
    cEditState &s = g_EditState;
    const std::string path = s.m_strStagePath;
    const int open = s.m_bStageOpen;
    s.Reset();
    s.m_strStagePath = path;
    s.m_bStageOpen = open;
    g_EditCursor.Reset();
    g_lpMainDlg = CreateMainDlg();
    SetPaletteModeIfOpen(s.m_nPaletteMode);
    if (g_lpMainDlg && g_lpMainDlg->m_hWnd) SetFocus(g_lpMainDlg->m_hWnd);
}

void VIEW_MAIN::OnRestore()
{
    if (m_hWnd) ShowWindow(m_hWnd, SW_RESTORE);
    g_bFocusRequest = 1;
    if (g_nFocusTarget == 0) {
        DLG_MAIN *dlg = m_lpMainDlg;
        if (dlg && dlg->m_bInit && dlg->m_bMinimised) {
            dlg->ShowAll();
            dlg->m_bMinimised = 0;
        }
    }
    if (g_nFocusTarget == 2) {
        DLG_WORLDMAP *world = g_lpWorldMapDlg;
        if (world && world->m_bInit && world->m_bHiddenInactive) {
            world->ShowAll();
            world->m_bHiddenInactive = 0;
        }
    }
}

void VIEW_MAIN::OnCopyData(HWND, const COPYDATASTRUCT *data)
{
    if (!data || data->dwData != 0) return;
    // The game has ended: the stage window takes over again.
    if (m_lpMainDlg && m_lpMainDlg->m_hWnd) SetForegroundWindow(m_lpMainDlg->m_hWnd);
    ECSP("bTestPlay = FALSE;");
    bTestPlay = 0;
}

LRESULT VIEW_MAIN::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT handled = Dispatch(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_CLOSE:
        if (AskQuit(hWnd)) DestroyWindow(hWnd);
        return 0;
    case WM_MOVE:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        return 0;
    case WM_ACTIVATEAPP:
        g_bAppActive = static_cast<int>(wParam);
        if (m_lpMainDlg && lParam != 0) {
            if (wParam) {
                OnRestore();
            } else if (g_nFocusTarget == 0 && m_lpMainDlg->m_bInit && m_lpMainDlg->m_bMinimised) {
                // Another program became active while the editor was
                // minimised: keep its windows hidden.
                m_lpMainDlg->HideAll();
                ShowWindow(hWnd, SW_MINIMIZE);
            } else if (g_nFocusTarget == 2 && g_lpWorldMapDlg && g_lpWorldMapDlg->m_bInit) {
                // The world-map window and its palettes hide while the
                // editor is inactive; activation (OnRestore) shows them again.
                g_lpWorldMapDlg->HideAll();
                g_lpWorldMapDlg->m_bHiddenInactive = 1;
                ShowWindow(hWnd, SW_MINIMIZE);
            }
        }
        return 0;
    case WM_WINDOWPOSCHANGING:
        SendMessageA(hWnd, WM_ACTIVATEAPP, 1, 0);
        return 0;
    case WM_COPYDATA:
        OnCopyData(reinterpret_cast<HWND>(wParam), reinterpret_cast<const COPYDATASTRUCT *>(lParam));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_RESTORE && m_lpMainDlg) OnRestore();
        return 0;
    case WM_USER:
        RebuildMainDlg(static_cast<int>(wParam));
        return 0;
    case kMsgTestPlayEnded:
        TestPlayProcessEnded(wParam);
        return 0;
    default:
        break;
    }
    if (handled) return 0;
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}
