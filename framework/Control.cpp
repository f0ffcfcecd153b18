// Control base: attach, position bookkeeping and the plain window calls.
#include "framework/Control.h"

#include "framework/Dialog.h"

CTRL_CLASS &CTRL_CLASS::operator=(const CTRL_CLASS &other)
{
    // The window and its saved procedure belong together; the dialog, the
    // kind and the recorded positions stay the target's.
    m_hWnd = other.m_hWnd;
    m_lpfnOldProc = other.m_lpfnOldProc;
    m_nID = other.m_nID;
    m_hMenu = other.m_hMenu;
    m_bBusy = other.m_bBusy;
    return *this;
}

void CTRL_CLASS::Enable(int bEnable)
{
    if (m_hWnd) EnableWindow(m_hWnd, bEnable ? TRUE : FALSE);
}

void CTRL_CLASS::Attach(DLG_CLASS *dlg, uint16_t id)
{
    m_lpParentDlg = dlg;
    // A null dialog leaves no parent and no window, so the control's window calls do nothing.
    m_hParent = dlg ? dlg->m_hWnd : nullptr;
    m_nID = id;
    m_hWnd = m_hParent ? GetDlgItem(m_hParent, id) : nullptr;
    UpdatePosition();
}

void CTRL_CLASS::UpdatePosition()
{
    RECT rc;
    // With no window or a failed query the recorded positions keep their old values.
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rc)) return;
    m_nLeft = rc.left;
    m_nTop = rc.top;
    if (m_hParent) {
        // The position in the dialog's client area, whatever its frame.
        POINT pt = {rc.left, rc.top};
        ScreenToClient(m_hParent, &pt);
        m_nPosX = pt.x;
        m_nPosY = pt.y;
    }
}

void CTRL_CLASS::MoveTo(int x, int y)
{
    if (!m_hWnd) return;
    // SWP_NOSIZE keeps the size; the positions are recorded again afterwards.
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdatePosition();
}

void CTRL_CLASS::SetSize(int cx, int cy)
{
    if (!m_hWnd) return;
    // The position is refreshed first because the call below moves as well as sizes, so it must
    // pass the current place.
    UpdatePosition();
    SetWindowPos(m_hWnd, nullptr, m_nPosX, m_nPosY, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

int CTRL_CLASS::HitTest(POINT screen) const
{
    RECT rc;
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rc)) return 0;
    return screen.x >= rc.left && screen.x <= rc.right && screen.y >= rc.top && screen.y <= rc.bottom;
}

void CTRL_CLASS::Show(int bShow)
{
    if (m_hWnd) ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void CTRL_CLASS::RemoveStyle(DWORD bits)
{
    // Reads the style and writes it back without the given bits; other bits stay as they were.
    if (m_hWnd) SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) & ~static_cast<LONG>(bits));
}

void CTRL_CLASS::SetText(const char *text)
{
    // A null text clears the control.
    if (m_hWnd) SetWindowTextA(m_hWnd, text ? text : "");
}

int CTRL_CLASS::IsLocked() const
{
    // False when no dialog is attached.
    return m_lpParentDlg && m_lpParentDlg->m_bLock;
}

int ScrollTargetPos(WPARAM wParam, const SCROLLINFO &si)
{
    // The result is not held to nMin..nMax: nPos 5, nPage 10 and SB_PAGEUP give -5.
    int pos = si.nPos;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: pos -= 1; break;
    case SB_LINEDOWN: pos += 1; break;
    case SB_PAGEUP: pos -= static_cast<int>(si.nPage); break;
    case SB_PAGEDOWN: pos += static_cast<int>(si.nPage); break;
    // nTrackPos only holds a value if si was queried with SIF_TRACKPOS.
    case SB_THUMBTRACK: pos = si.nTrackPos; break;
    case SB_TOP: pos = si.nMin; break;
    case SB_BOTTOM: pos = si.nMax; break;
    default: break;  // SB_THUMBPOSITION, SB_ENDSCROLL
    }
    return pos;
}
