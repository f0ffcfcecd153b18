// A dialog's own scroll bars.
#include "framework/DialogBar.h"

// CTRL_CLASS::Attach runs first; the orientation is recorded only after it.
void DLG_BAR_CLASS::Attach(DLG_CLASS *dlg, uint16_t id, int bVertical)
{
    CTRL_CLASS::Attach(dlg, id);
    m_bVertical = bVertical;
}

void DLG_BAR_CLASS::SetRange(int nMin, int nMax, int nPage)
{
    // Before a window is attached, this and the other setters do nothing.
    if (!m_hWnd) return;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMin = nMin;
    si.nMax = nMax;
    // nPage is unsigned, so a negative page is sent as 0 rather than wrapping to a huge page.
    si.nPage = static_cast<UINT>(nPage > 0 ? nPage : 0);
    SetScrollInfo(m_hWnd, SB_CTL, &si, TRUE);
}

void DLG_BAR_CLASS::SetPos(int pos)
{
    if (!m_hWnd) return;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    si.nPos = pos;
    SetScrollInfo(m_hWnd, SB_CTL, &si, TRUE);
}

int DLG_BAR_CLASS::GetPos() const
{
    if (!m_hWnd) return 0;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    return GetScrollInfo(m_hWnd, SB_CTL, &si) ? si.nPos : 0;
}

int DLG_BAR_CLASS::AddPos(int delta)
{
    // The position is read back rather than computed, so the result is what the system kept after
    // clamping to the range.
    SetPos(GetPos() + delta);
    return GetPos();
}

int DLG_BAR_CLASS::TakeScroll(WPARAM wParam, LPARAM lParam)
{
    // Scroll messages from other bars or from the dialog's frame report 0.
    if (!m_hWnd || reinterpret_cast<HWND>(lParam) != m_hWnd) return 0;
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    if (!GetScrollInfo(m_hWnd, SB_CTL, &si)) return 0;
    const int before = si.nPos;
    int pos = ScrollTargetPos(wParam, si);
    SetPos(pos);
    // A step that is already at the end of the range leaves the position unchanged and returns 0.
    return GetPos() != before;
}
