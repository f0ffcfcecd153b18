#pragma once
// Dialog base of the editor. A dialog is built from a template resource,
// shown modal (DoModal) or modeless (Create), and owns the wrappers of its
// controls, which it updates both ways and to which it routes commands,
// notifications, scroll messages and keys.
//
// One live instance per dialog class: the class publishes it in a global
// pointer and its static dialog procedure (DlgProcOf) forwards every message
// to WndProc of that instance. The opener deletes a leftover instance with
// SafeDelete, creates one with new, publishes it, runs it and deletes it
// through the pointer when it is done.
#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <cstdint>

#include "data/Containers.h"
#include "framework/Control.h"
#include "framework/DialogBar.h"
#include "framework/KeyHook.h"
#include "framework/Window.h"

class PROP_CLASS;
class WindowList;

// Options of DoModal and Create.
enum : int {
    kDlgHideOthers = 2,     // hide the other registered windows while open
    kDlgDisableOthers = 4,  // disable them while open
};

// A tool-bar button and the text of its tooltip. Style 0 button,
// TBSTYLE_SEP separator, TBSTYLE_CHECKGROUP check group.
struct TOOLBAR_BUTTON {
    TBBUTTON button;
    const char *lpszTip;
    void Clear() { ZeroMemory(this, sizeof *this); }
};

// Deletes the object the variable holds (if any) and nulls the variable. The
// variable is nulled first, so messages that the deletion causes no longer
// reach the object through its class's static procedure.
template <class T>
void SafeDelete(T *&p)
{
    T *object = p;
    p = nullptr;
    delete object;
}

// The ids of every dialog's own scroll bars (program-wide, set at start).
void SetDefaultScrollIds(uint16_t horizontal, uint16_t vertical);

// "システムリソース不足です！", a beep, and WM_CLOSE to the main window.
void ReportOutOfResources();

// Reports a control id that a dialog's vector lacks and closes the program
// through its main window.
void ReportMissingCtrlId(unsigned id);

class DLG_CLASS : public WND_CLASS {
public:
    int m_bModeless = 0;
    int m_nOption = 0;                 // kDlgHideOthers | kDlgDisableOthers
    WNDPROC m_lpfnOldProc = nullptr;   // saved when the window is subclassed
    INT_PTR m_nResult = 0;
    cHook m_hook;
    DLG_CLASS *m_lpParentClass = nullptr;
    PROP_CLASS *m_lpSheet = nullptr;   // a property-sheet page's sheet
    // The back-buffer picture of a dialog that draws (a member of the
    // derived dialog, which attaches it); null when there is none. The focus
    // is kept off the own scroll bars and on it.
    CTRL_CLASS *m_lpCtrlBack = nullptr;
    DLG_BAR_CLASS m_scrollH;
    DLG_BAR_CLASS m_scrollV;
    // Raised while the controls are filled from the data, so that the change
    // notifications this causes never write back.
    int m_bLock = 0;
    VECTOR_CLASS<CTRL_CLASS *> m_vecCtrl;  // every attached wrapper, in attach order
    int m_bRightArmed = 0;  // the right-click detector

    // windowType: 1 dialog, 2 property-sheet page.
    DLG_CLASS(int resourceId, DLG_CLASS *parent, int windowType, WindowList *windowList);
    // The same, placed against placeRef (centred over it with bCenter).
    DLG_CLASS(int resourceId, DLG_CLASS *parent, int windowType, WindowList *windowList,
              WND_CLASS *placeRef, int bCenter);
    ~DLG_CLASS() override;

    // Virtual operations after those of WND_CLASS.
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT Dispatch(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void RedrawList() override;
    virtual void OnInitDialog(WPARAM wParam, LPARAM lParam);

    // The class's static dialog procedure (set by the derived constructor).
    void SetProc(DLGPROC proc) { m_lpfnProc = reinterpret_cast<void *>(proc); }
    DLGPROC Proc() const { return reinterpret_cast<DLGPROC>(m_lpfnProc); }

    // The result passed to End; 0 at once when the window already exists.
    INT_PTR DoModal(int options);
    // Opens the dialog modeless; the result of ShowWindow.
    BOOL Create(int options, int bShow);
    void End(INT_PTR result);
    void Show(int bShow);
    void SetNoActivate(int bEnable);
    // A modeless dialog: closes its window and leaves the window list.
    void DestroyModeless();

    // Binding.
    void UpdateCtrls();
    int UpdateCtrlsExcept(const CTRL_CLASS *except);
    void UpdateCtrlsFrom(int) { UpdateCtrls(); }
    int UpdateCtrlsExceptFrom(int, const CTRL_CLASS *except) { return UpdateCtrlsExcept(except); }
    int UpdateData();
    // The id of the control that the command reports as a value change, 0
    // when none.
    uint16_t FindCommandCtrl(WPARAM wParam) const;
    // Attaches every wrapper of the vector with its own init record and
    // appends it to the bound controls; the element count. Add no element to
    // the vector afterwards: the bound list holds the elements' addresses.
    template <class K>
    int AttachCtrls(VECTOR_CLASS<K> &vec)
    {
        for (K &ctrl : vec) {
            ctrl.Attach(this, ctrl.m_init);
            m_vecCtrl.push_back(&ctrl);
        }
        return vec.Count();
    }

    // Layout, tool bar, menus.
    int GetFullWidth() const;
    int GetFullHeight() const;
    void SetLayout(int clientW, int clientH, int minW, int minH, int maxW, int maxH, DWORD style,
                   int bMenu, int bToolBar, int nStatusBar, int ignored, int scrollBars);
    void AddToolbarButtons(TOOLBAR_BUTTON *buttons, int count);
    void AddToolbarBitmap(TOOLBAR_BUTTON *buttons, int count, const char *fileName);
    void AddTooltip(TOOLBAR_BUTTON *button, int index);
    int AddAccelerator(HWND hFocus, int tableId);
    void ShowPopupMenu(HMENU hMenu);
    int CheckRightClick();
    void SetZOrder(const uint16_t *ids);
    // Drag auto-scrolling at the cursor; the new bar positions go to the
    // outputs when a bar moved.
    void AutoScroll(int *outX, int *outY);
    void AutoScrollAt(int x, int y, int *outX, int *outY);  // the cursor given
    void RestoreOtherWindows();
    // The dialog is the active window (a page: its sheet is, showing it).
    int IsActive() const;

private:
    void PlaceOwnBars();
};

// Resets the program-wide counters of AutoScroll (tests).
void ResetAutoScrollCounters();

// The static dialog procedure of dialog class D whose live instance is
// published in *Instance: every message goes to its WndProc unchanged. A
// property-sheet page is code the game shares: a failed checked access in it
// posts WM_CLOSE instead of the editor's destroying the main window.
template <class D, D **Instance>
INT_PTR CALLBACK DlgProcOf(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    D *dlg = *Instance;
    if (!dlg) return FALSE;
    if (dlg->m_lpSheet) {
        CloseReactionScope shared(CloseReaction::PostCloseMessage);
        return static_cast<INT_PTR>(dlg->WndProc(hWnd, msg, wParam, lParam));
    }
    return static_cast<INT_PTR>(dlg->WndProc(hWnd, msg, wParam, lParam));
}

// Appends a wrapper with the init record and returns it. Add every wrapper
// before the vector is attached (AttachCtrls keeps their addresses).
template <class K, class Init>
K &AddCtrl(VECTOR_CLASS<K> &vec, const Init &init)
{
    vec.push_back(K());
    vec.back().m_init = init;
    return vec.back();
}

// One wrapper per row of a control table, in the table's order.
template <class K, class Init, std::size_t N>
void AddCtrls(VECTOR_CLASS<K> &vec, const Init (&inits)[N])
{
    for (const Init &init : inits) AddCtrl(vec, init);
}

// The first wrapper of the vector with the control id; when none has it the
// missing id is reported, the program is closed and the result is null.
template <class K>
K *FindCtrlById(VECTOR_CLASS<K> &vec, uint16_t id)
{
    for (K &ctrl : vec) {
        if (static_cast<uint16_t>(ctrl.m_init.nID) == id) return &ctrl;
    }
    ReportMissingCtrlId(id);
    return nullptr;
}

// Enables or disables the wrapper with the id (with its companion window);
// nothing when the id is missing.
template <class K>
void EnableCtrlById(VECTOR_CLASS<K> &vec, uint16_t id, int bEnable)
{
    if (K *ctrl = FindCtrlById(vec, id)) ctrl->Enable(bEnable);
}

// Shows or hides the wrapper with the id; nothing when the id is missing.
template <class K>
void ShowCtrlById(VECTOR_CLASS<K> &vec, uint16_t id, int bShow)
{
    if (K *ctrl = FindCtrlById(vec, id)) ctrl->Show(bShow);
}
