/*
 * Wraps a scroll bar that drives either its own control bar or, when an owner handle pointer is
 * given, bar m_nBar of that owner window, read through the pointer on every call. Attach stores
 * the init values, pushes range and page to the target, and hooks the control through a window
 * property; the destructor unhooks it if the window remains. SetRange and SetPage store their
 * values before pushing them. ScrollBy and TakeScroll always work on the control's own bar and
 * report whether the position really moved.
 */
#include "framework/CtrlScroll.h"

namespace {

const char kScrollProp[] = "CTRL_SCROLL_CLASS";

}  // namespace

LRESULT CALLBACK CtrlScrollSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto *ctrl = static_cast<CTRL_SCROLL_CLASS *>(GetPropA(hWnd, kScrollProp));
    WNDPROC old = ctrl ? ctrl->m_lpfnOldProc : nullptr;
    if (!old) return DefWindowProcA(hWnd, msg, wParam, lParam);
    // Right-button-up is swallowed and never forwarded, so the scroll bar's own right-click
    // handling never runs.
    if (msg == WM_RBUTTONUP) return 0;
    if (msg == WM_DESTROY) {
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
        RemovePropA(hWnd, kScrollProp);
        ctrl->m_lpfnOldProc = nullptr;
    }
    return CallWindowProcA(old, hWnd, msg, wParam, lParam);
}

CTRL_SCROLL_CLASS::~CTRL_SCROLL_CLASS()
{
    if (!m_hWnd || !m_lpfnOldProc || !IsWindow(m_hWnd)) return;
    // Only the wrapper the property names restores the procedure, so a copy does not undo
    // another's hook.
    if (GetPropA(m_hWnd, kScrollProp) != this) return;
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_lpfnOldProc));
    RemovePropA(m_hWnd, kScrollProp);
}

HWND CTRL_SCROLL_CLASS::TargetWindow() const
{
    // The owner handle is read through the pointer on each call, so a handle that changes after
    // Attach is still followed.
    return m_phOwner ? *m_phOwner : m_hWnd;
}

int CTRL_SCROLL_CLASS::TargetBar() const
{
    return m_phOwner ? m_nBar : SB_CTL;
}

void CTRL_SCROLL_CLASS::Attach(DLG_CLASS *dlg, const CTRL_SCROLL_INIT &init)
{
    CTRL_CLASS::Attach(dlg, init.nID);
    m_phOwner = init.phOwner;
    m_nBar = init.nBar;
    m_nExtra = init.nExtra;
    m_nMin = init.nMin;
    m_nMax = init.nMax;
    m_nPage = init.nPage;
    m_bRedraw = init.bRedraw;
    if (HWND target = TargetWindow()) {
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_PAGE | SIF_RANGE;
        si.nMin = m_nMin;
        si.nMax = m_nMax;
        si.nPage = static_cast<UINT>(m_nPage);
        // The initial range and page are drawn at once only when the init asked for redrawing.
        SetScrollInfo(target, TargetBar(), &si, m_bRedraw ? TRUE : FALSE);
    }
    if (m_hWnd && !m_lpfnOldProc) {
        SetPropA(m_hWnd, kScrollProp, this);
        m_lpfnOldProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CtrlScrollSubclassProc)));
    }
}

void CTRL_SCROLL_CLASS::SetRange(int nMin, int nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
    if (HWND target = TargetWindow()) {
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_RANGE;
        si.nMin = nMin;
        si.nMax = nMax;
        SetScrollInfo(target, TargetBar(), &si, TRUE);
    }
}

void CTRL_SCROLL_CLASS::SetPage(int nPage)
{
    m_nPage = nPage;
    if (HWND target = TargetWindow()) {
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_PAGE;
        si.nPage = static_cast<UINT>(nPage);
        SetScrollInfo(target, TargetBar(), &si, TRUE);
    }
}

void CTRL_SCROLL_CLASS::SetPos(int pos)
{
    if (HWND target = TargetWindow()) {
        SCROLLINFO si = {};
        si.cbSize = sizeof(si);
        si.fMask = SIF_POS;
        si.nPos = pos;
        SetScrollInfo(target, TargetBar(), &si, TRUE);
    }
}

int CTRL_SCROLL_CLASS::GetPos() const
{
    HWND target = TargetWindow();
    if (!target) return 0;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_POS;
    GetScrollInfo(target, TargetBar(), &si);
    return si.nPos;
}

int CTRL_SCROLL_CLASS::AddPos(int delta)
{
    SetPos(GetPos() + delta);
    // The position is read back because the system clamps it; for example, with range 0 to 10 and
    // page 1, position 9 plus 5 ends at 10.
    return GetPos();
}

int CTRL_SCROLL_CLASS::ScrollBy(int delta)
{
    if (!m_hWnd) return 0;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_POS;
    GetScrollInfo(m_hWnd, SB_CTL, &si);
    const int before = si.nPos;
    si.nPos = before + delta;
    SetScrollInfo(m_hWnd, SB_CTL, &si, TRUE);
    GetScrollInfo(m_hWnd, SB_CTL, &si);
    // Compares the clamped result, so a step at either end of the range returns 0.
    return si.nPos != before;
}

int CTRL_SCROLL_CLASS::TakeScroll(WPARAM wParam, LPARAM lParam)
{
    // Only scroll messages whose lParam names this control are taken.
    if (!m_hWnd || reinterpret_cast<HWND>(lParam) != m_hWnd) return 0;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    // The full info is read, so ScrollTargetPos sees range, page and track position along with the
    // request code; only the position is written back.
    si.fMask = SIF_ALL;
    GetScrollInfo(m_hWnd, SB_CTL, &si);
    const int before = si.nPos;
    int pos = ScrollTargetPos(wParam, si);
    si.fMask = SIF_POS;
    si.nPos = pos;
    SetScrollInfo(m_hWnd, SB_CTL, &si, TRUE);
    GetScrollInfo(m_hWnd, SB_CTL, &si);
    return si.nPos != before;
}
