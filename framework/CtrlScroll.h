#pragma once
// A scroll bar: either a scroll-bar control of the dialog (null owner
// variable) or one standard bar (SB_HORZ, SB_VERT) of the window whose
// handle a variable holds. The control's right-button release is swallowed
// so no context menu of the system appears over it.
#include <windows.h>

#include "framework/Control.h"
#include "framework/CtrlInit.h"

LRESULT CALLBACK CtrlScrollSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

class CTRL_SCROLL_CLASS : public CTRL_CLASS {
public:
    HWND *m_phOwner = nullptr;  // null: the wrapper's own control
    int32_t m_nBar = 0;         // SB_HORZ or SB_VERT of *m_phOwner
    int32_t m_nExtra = 0;
    int32_t m_nMin = 0;
    int32_t m_nMax = 0;
    int32_t m_nPage = 0;
    int32_t m_bRedraw = 0;
    CTRL_SCROLL_INIT m_init;

    CTRL_SCROLL_CLASS() : CTRL_CLASS(kCtrlScroll) {}
    CTRL_SCROLL_CLASS(const CTRL_SCROLL_CLASS &) = default;
    CTRL_SCROLL_CLASS &operator=(const CTRL_SCROLL_CLASS &) = default;
    // Puts the bar's own procedure back while the window still names this
    // wrapper, so a window that outlives it never calls into freed memory.
    ~CTRL_SCROLL_CLASS() override;

    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, const CTRL_SCROLL_INIT &init);

    void SetRange(int nMin, int nMax);
    void SetPage(int nPage);
    void SetPos(int pos);
    int GetPos() const;
    // Adds delta to the target bar; the position the bar then reports.
    int AddPos(int delta);
    // The same on the wrapper's own control; whether the position changed.
    int ScrollBy(int delta);
    // A WM_HSCROLL/WM_VSCROLL whose lParam is this wrapper's own control:
    // steps by the code (line, page, thumb, top, bottom) and returns whether
    // the position changed; 0 for other windows. The dialog calls it for its
    // own bars; the virtual OnScroll stays the base's.
    int TakeScroll(WPARAM wParam, LPARAM lParam);

private:
    HWND TargetWindow() const;
    int TargetBar() const;
};
