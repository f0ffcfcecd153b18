#pragma once
// A dialog's own scroll bars: scroll-bar controls of its template (ids
// 1196 and 1197 by default) laid along the drawing area, which the dialog
// moves with its size and steps by keys and drags.
#include "framework/Control.h"

class DLG_BAR_CLASS : public CTRL_CLASS {
public:
    int32_t m_bVertical = 0;

    DLG_BAR_CLASS() : CTRL_CLASS(kCtrlScroll) {}
    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, uint16_t id, int bVertical);

    void SetRange(int nMin, int nMax, int nPage);
    void SetPos(int pos);
    int GetPos() const;
    // Adds delta and returns the position the bar then reports (the system
    // keeps it inside the range).
    int AddPos(int delta);
    // A WM_HSCROLL/WM_VSCROLL whose lParam is this bar: steps by the code
    // and returns whether the position changed; 0 for other windows.
    int TakeScroll(WPARAM wParam, LPARAM lParam);
};
