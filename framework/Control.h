#pragma once
// Base of the wrappers that bind a dialog's controls to record fields. A
// wrapper knows its dialog item (by id), the field it is bound to and that
// field's limits and item tables; the dialog moves values both ways with one
// loop over its bound controls (DLG_CLASS::UpdateCtrls / UpdateData).
//
// Wrappers live by value in the dialog's VECTOR_CLASS of their kind, so every
// kind is copyable. The copy constructor copies every field; assignment
// copies the window, the id and the kind's settings but keeps the target's
// dialog, kind and recorded positions.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "data/Containers.h"

class DLG_CLASS;

// Kind numbers, by which a dialog routes notifications. Stored in m_nKind;
// 6 is not used. New kinds go at the end.
enum CtrlKind : int32_t {
    kCtrlLabel = 0,
    kCtrlButton = 1,
    kCtrlEditVal = 2,   // CTRL_EDITVAL_CLASS<T>
    kCtrlEditStr = 3,   // CTRL_EDITSTR_CLASS
    kCtrlPicture = 4,
    kCtrlCheck = 5,
    kCtrlCombo = 7,
    kCtrlList = 8,      // CTRL_LIST_CLASS<T>
    kCtrlSpin = 9,
    kCtrlSlider = 10,
    kCtrlScroll = 11,
};

class CTRL_CLASS {
public:
    HWND m_hWnd = nullptr;               // from the dialog by id at attach time
    WNDPROC m_lpfnOldProc = nullptr;     // kinds that subclass their window
    DLG_CLASS *m_lpParentDlg = nullptr;
    HWND m_hParent = nullptr;            // the dialog's window
    int32_t m_nKind = 0;
    uint16_t m_nID = 0;
    HMENU m_hMenu = nullptr;             // a popup menu a dialog loads for the control
    int32_t m_nLeft = 0;                 // window origin on the screen, as last recorded
    int32_t m_nTop = 0;
    int32_t m_nPosX = 0;                 // position in the dialog's client area
    int32_t m_nPosY = 0;
    // Raised by a change handler that rewrites its own control's text, so
    // the change notification that this causes does nothing.
    int32_t m_bBusy = 0;

    explicit CTRL_CLASS(int32_t kind = 0) : m_nKind(kind) {}
    CTRL_CLASS(const CTRL_CLASS &) = default;
    CTRL_CLASS &operator=(const CTRL_CLASS &other);
    virtual ~CTRL_CLASS() = default;

    // Virtual operations, in their fixed order. The dialog calls them:
    virtual void Enable(int bEnable);       // also a companion window (spin, buddy)
    virtual void UpdateCtrl() {}            // data to control
    virtual int UpdateData() { return 0; }  // control to data; nothing while IsLocked()
    virtual void OnChange() {}              // EN_UPDATE, CBN_SELCHANGE, LBN_SELCHANGE
    virtual int OnNotify(WPARAM, NMHDR *) { return 0; }  // nonzero: consumed
    virtual int OnScroll(WPARAM, LPARAM) { return 0; }   // nonzero: consumed
    virtual void Reserved() {}
    virtual void RestoreSelection() {}      // lists: turn redrawing back on
    virtual void OnKillFocus() {}           // EN_KILLFOCUS, LBN_KILLFOCUS
    virtual void BeginUpdate() {}
    virtual void OnKeyDown(WPARAM, LPARAM, int /*bCtrlHeld*/) {}  // modal dialogs only

    // Stores the dialog, its window and the id, takes the item's window and
    // records its position. Every kind's attach starts with it. An id the
    // template lacks leaves m_hWnd null; later window calls then do nothing.
    void Attach(DLG_CLASS *dlg, uint16_t id);
    void UpdatePosition();
    void MoveTo(int x, int y);    // dialog client coordinates, size kept
    void SetSize(int cx, int cy);
    int HitTest(POINT screen) const;  // edges included
    void Show(int bShow);
    void RemoveStyle(DWORD bits);
    void SetText(const char *text);
    // The owning dialog's lock flag: raised while the controls are filled
    // from the data, when no UpdateData may write back.
    int IsLocked() const;
};

// Intermediate base of the numeric and the text edit.
class CTRL_EDIT_CLASS : public CTRL_CLASS {
public:
    int32_t m_nEditType = 0;  // 1 numeric edit, 2 text edit (set by their attach)

    explicit CTRL_EDIT_CLASS(int32_t kind) : CTRL_CLASS(kind) {}
};

// Where a scroll-bar notification (WM_HSCROLL/WM_VSCROLL code in wParam)
// moves a bar described by si; SB_THUMBPOSITION and SB_ENDSCROLL keep it.
int ScrollTargetPos(WPARAM wParam, const SCROLLINFO &si);
