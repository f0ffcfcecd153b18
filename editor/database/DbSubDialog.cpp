// The database window's sub-dialog base.
#include "editor/database/DbSubDialog.h"

#include "framework/ChoiceControls.h"

// The 1 passed to DLG_CLASS is fixed for every sub-dialog; only the template, parent, window list,
// placement window and centring differ between them.
DLG_DBSUB::DLG_DBSUB(int resourceId, DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef, int bCenter)
    : DLG_CLASS(resourceId, parent, 1, windowList, placeRef, bCenter)
{
}

void DLG_DBSUB::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handler runs first, so the bound controls have seen the command before OK writes
    // them back or OnDialogCommand reads them.
    DLG_CLASS::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_DBDLG_OK:
        WriteBack();
        End(IDOK);
        return;
    case IDC_DBDLG_CANCEL:
    case IDCANCEL:
        End(0);
        return;
    default:
        OnDialogCommand(LOWORD(wParam), HIWORD(wParam), wParam);
        return;
    }
}

LRESULT DLG_DBSUB::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    // AfterDispatch sees every message, WM_CLOSE included, before the close ends the dialog with
    // 0.
    AfterDispatch(msg);
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}

void DLG_DBSUB::WriteBackKeepingUnshownCombos()
{
    for (CTRL_CLASS *ctrl : m_vecCtrl) {
        // A combo showing no row (GetCurSel below 0) is skipped, so its bound number stays as
        // stored; the cast rests on kCtrlCombo marking a CTRL_COMBO_CLASS<int>.
        if (ctrl->m_nKind == kCtrlCombo && static_cast<CTRL_COMBO_CLASS<int> *>(ctrl)->GetCurSel() < 0) continue;
        ctrl->UpdateData();
    }
}

void DLG_DBSUB::PopupListMenuAtCursor(CTRL_LIST_BASE &list)
{
    POINT cursor;
    // The menu appears only when the cursor position is read, the list has a menu and SelectRowAt
    // finds a row under the cursor.
    if (GetCursorPos(&cursor) && list.m_hMenu && list.SelectRowAt(cursor)) ShowPopupMenu(list.m_hMenu);
}
