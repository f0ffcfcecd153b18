/*
 * A bare main dialog on IDD_MAIN. Its window procedure turns closing into destroying the
 * application window and minimising into hiding itself, and PushUndo stores the open stage's
 * chips, enemies and events in the edit state's history before an edit.
 */
#include "editor/stage/MainDlgPlaceholder.h"

#include "data/EditState.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "editor/framework/WindowList.h"
#include "editor/resources/resource.h"

DLG_MAIN *g_lpMainDlg = nullptr;

DLG_MAIN::DLG_MAIN(HWND hParent, WND_CLASS *owner, WindowList *windowList)
    : DLG_CLASS(IDD_MAIN, nullptr, 1, windowList), m_lpOwner(owner)
{
    m_hParentWnd = hParent;
    // The procedure passed to SetProc reaches this object through g_lpMainDlg, which this
    // constructor does not set.
    SetProc(DlgProcOf<DLG_MAIN, &g_lpMainDlg>);
}

void DLG_MAIN::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    m_bInit = 1;
}

LRESULT DLG_MAIN::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Every message goes through the base dispatch first; the cases below then replace its result.
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CLOSE:
        // Closing the main stage window ends the program.
        if (g_hMainWnd) DestroyWindow(g_hMainWnd);
        return 1;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of wParam, so they are masked off before comparing
        // with SC_MINIMIZE.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            Minimise();
            return 1;
        }
        break;
    default:
        break;
    }
    return result ? 1 : 0;
}

void DLG_MAIN::ShowAll() { Show(1); }
void DLG_MAIN::HideAll() { Show(0); }

void DLG_MAIN::Minimise()
{
    m_bMinimised = 1;
    HideAll();
    if (g_hMainWnd) ShowWindow(g_hMainWnd, SW_MINIMIZE);
}

void DLG_MAIN::PushUndo()
{
    cEditState &s = g_EditState;
    // The current stage vectors go onto the undo lists; a new edit makes every redo step stale, so
    // the redo lists are emptied.
    s.PushHistory(s.m_listUndoChip, s.m_listUndoEnemy, s.m_listUndoEvent, g_Stage.m_vecChip, g_Stage.m_vecEnemy,
                  g_Stage.m_vecEvent);
    s.m_listRedoChip.clear();
    s.m_listRedoEnemy.clear();
    s.m_listRedoEvent.clear();
    if (g_lpMainDlg) g_lpMainDlg->RefreshUndoButtons();
}
