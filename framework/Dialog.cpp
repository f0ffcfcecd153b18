// Dialog base: opening and closing, binding loops, message routing, the
// right-click detector and drag auto-scrolling.
#include "framework/Dialog.h"

#include <prsht.h>

#include "framework/WindowList.h"

namespace {

// The ids that OnInitDialog attaches the own horizontal and vertical bars to; SetDefaultScrollIds
// replaces them for every dialog opened afterwards, so it has to run before any dialog with own
// bars opens.
uint16_t s_idScrollH = 1196;
uint16_t s_idScrollV = 1197;

// Name of the window property that carries the DLG_CLASS pointer from OnInitDialog to
// DlgSubclassProc, which has no other way to find its dialog.
const char kDlgProp[] = "DLG_CLASS";

// Passes every message on to the procedure that the dialog saved when it
// subclassed its window, and puts that procedure back on WM_DESTROY.
LRESULT CALLBACK DlgSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A window without the property, or a dialog whose saved procedure is already null, falls back
    // to DefWindowProcA.
    auto *dlg = static_cast<DLG_CLASS *>(GetPropA(hWnd, kDlgProp));
    WNDPROC old = dlg ? dlg->m_lpfnOldProc : nullptr;
    if (!old) return DefWindowProcA(hWnd, msg, wParam, lParam);
    // The old procedure is put back and the property removed before WM_DESTROY is forwarded, so
    // the old procedure still gets WM_DESTROY while later messages no longer pass through here;
    // the keyboard hook goes with the window.
    if (msg == WM_DESTROY) {
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
        RemovePropA(hWnd, kDlgProp);
        dlg->m_hook.Detach();
        dlg->m_lpfnOldProc = nullptr;  // a later window of the dialog is subclassed again
    }
    return CallWindowProcA(old, hWnd, msg, wParam, lParam);
}

// How a command reaches a control: the kind, the notification code and the
// operation it runs. The first control with the id whose row matches gets it.
struct CommandRoute {
    int32_t kind;
    WORD code;
    void (CTRL_CLASS::*slot)();
};
// Searched by OnCommand in row order: an EN_KILLFOCUS from a kCtrlEditVal control matches the
// second row and runs OnKillFocus, while a code with no row, such as EN_CHANGE, runs nothing.
const CommandRoute kCommandRoutes[] = {
    {kCtrlEditVal, EN_UPDATE, &CTRL_CLASS::OnChange},
    {kCtrlEditVal, EN_KILLFOCUS, &CTRL_CLASS::OnKillFocus},
    {kCtrlEditStr, EN_UPDATE, &CTRL_CLASS::OnChange},
    {kCtrlEditStr, EN_KILLFOCUS, &CTRL_CLASS::OnKillFocus},
    {kCtrlCombo, CBN_SELCHANGE, &CTRL_CLASS::OnChange},
    {kCtrlList, LBN_SELCHANGE, &CTRL_CLASS::OnChange},
    {kCtrlList, LBN_KILLFOCUS, &CTRL_CLASS::OnKillFocus},
};

// Which commands count as a change of a control's value.
constexpr int kAnyCode = -1;
struct ValueChange {
    int32_t kind;
    int code;  // kAnyCode: every notification
};
// Read by FindCommandCtrl: a button counts only with code 0 (BN_CLICKED), check boxes and sliders
// with any code, and a list never counts.
const ValueChange kValueChanges[] = {
    {kCtrlButton, 0},
    {kCtrlEditVal, EN_UPDATE},
    {kCtrlEditStr, EN_UPDATE},
    {kCtrlCheck, kAnyCode},
    {kCtrlSlider, kAnyCode},
    {kCtrlCombo, CBN_SELCHANGE},
};

// The keys that scroll the dialog's own bars.
struct ScrollKey {
    WPARAM vk;
    UINT msg;
    WORD code;
};
// Read by the WM_KEYDOWN branch of Dispatch, which posts the message and code with the own bar's
// handle as lParam so that TakeScroll accepts it; Home and End page sideways rather than jump to
// the ends.
const ScrollKey kScrollKeys[] = {
    {VK_PRIOR, WM_VSCROLL, SB_PAGEUP},    {VK_NEXT, WM_VSCROLL, SB_PAGEDOWN},
    {VK_END, WM_HSCROLL, SB_PAGERIGHT},   {VK_HOME, WM_HSCROLL, SB_PAGELEFT},
    {VK_LEFT, WM_HSCROLL, SB_LINELEFT},   {VK_UP, WM_VSCROLL, SB_LINEUP},
    {VK_RIGHT, WM_HSCROLL, SB_LINERIGHT}, {VK_DOWN, WM_VSCROLL, SB_LINEDOWN},
};

// Drag auto-scrolling: one counter per side for the whole program.
int s_nAutoLeft = 0;
int s_nAutoRight = 0;
int s_nAutoUp = 0;
int s_nAutoDown = 0;

// One side: while the cursor is past the edge the counter counts; the bar
// steps on every call when it is more than 32 pixels past, otherwise every
// eighth call. Only a step resets the counter.
int AutoStep(bool past, bool fast, int &counter)
{
    if (!past) return 0;
    // Example: with the cursor 10 pixels past the edge, calls one to seven raise the counter to 7
    // and return 0; the eighth sees 7, resets it and steps. A call with past false returns 0 and
    // keeps the counter, so counting resumes where it stopped.
    const int before = counter++;
    if (fast || before >= 7) {
        counter = 0;
        return 1;
    }
    return 0;
}

}  // namespace

// Only stores the ids; bars of dialogs already open keep theirs.
void SetDefaultScrollIds(uint16_t horizontal, uint16_t vertical)
{
    s_idScrollH = horizontal;
    s_idScrollV = vertical;
}

void ReportOutOfResources()
{
    ECMSP("%s", "システムリソース不足です！");
    MessageBeep(MB_OK);
    // Always posts WM_CLOSE, whatever reaction is current, unlike ReportMissingCtrlId.
    CloseMainWindow(CloseReaction::PostCloseMessage);
}

void ReportMissingCtrlId(unsigned id)
{
    ECMSP("コントロールID 【%u】 が見つかりません！", id);
    // The current reaction decides, so inside the scope that DlgProcOf opens for a property-sheet
    // page this posts WM_CLOSE.
    CloseMainWindow(CurrentCloseReaction());
}

void ResetAutoScrollCounters()
{
    // Zeroes every side, so the next drag waits a full eight calls on each side before a slow
    // step.
    s_nAutoLeft = s_nAutoRight = s_nAutoUp = s_nAutoDown = 0;
}

// The parent's window becomes the owner passed to Init; a null parent gives an unowned dialog.
DLG_CLASS::DLG_CLASS(int resourceId, DLG_CLASS *parent, int windowType, WindowList *windowList)
{
    m_nWndType = windowType;
    m_lpParentClass = parent;
    Init(resourceId, parent ? parent->m_hWnd : nullptr, windowList);
}

// The same, but the base class is built with placeRef and bCenter for the placement.
DLG_CLASS::DLG_CLASS(int resourceId, DLG_CLASS *parent, int windowType, WindowList *windowList,
                     WND_CLASS *placeRef, int bCenter)
    : WND_CLASS(placeRef, bCenter)
{
    m_nWndType = windowType;
    m_lpParentClass = parent;
    Init(resourceId, parent ? parent->m_hWnd : nullptr, windowList);
}

DLG_CLASS::~DLG_CLASS()
{
    DestroyModeless();
    // Cleared again because DestroyModeless calls End only for an open modeless window; the vector
    // holds addresses of wrappers the derived dialog owns.
    m_vecCtrl.clear();
}

void DLG_CLASS::DestroyModeless()
{
    // True only for a modeless dialog whose window still exists; a modal one has no window once
    // DoModal returned.
    const bool open = m_bModeless && m_hWnd && IsWindow(m_hWnd);
    if (open) End(0);
    // A registered dialog always leaves the list, also when the user closed
    // its window before: the list must never keep a deleted object.
    if (m_lpRegKey && m_lpWindowList) {
        // m_lpRegKey is set by OnInitDialog; the result of Remove only decides whether an error
        // box appears for a window that was still open.
        const int found = m_lpWindowList->Remove(static_cast<WND_CLASS *>(m_lpRegKey));
        m_lpRegKey = nullptr;
        if (!found && open) ErrorBoxF("%s", "ウインドウの破棄に失敗！");
    } else if (open) {
        ErrorBoxF("%s", "ウインドウの破棄に失敗！");
    }
}

INT_PTR DLG_CLASS::DoModal(int options)
{
    // An existing window makes DoModal return 0 at once, before End clears the control list and
    // the last result.
    if (m_hWnd && IsWindow(m_hWnd)) return 0;
    End(0);
    m_bModeless = 0;
    m_nOption = options;
    if (m_lpWindowList && (options & kDlgHideOthers)) m_lpWindowList->ShowAll(0);
    if (m_lpWindowList && (options & kDlgDisableOthers)) m_lpWindowList->EnableAll(0);
    // DialogBoxParamA returns after End calls EndDialog; its own return value is ignored and
    // m_nResult, which End stored, is returned.
    DialogBoxParamA(m_hInstance, MAKEINTRESOURCEA(m_nResourceId), m_hParentWnd, Proc(), 0);
    // Clearing the handle lets a later DoModal or Create pass the existing-window check.
    m_hWnd = nullptr;
    if (m_lpWindowList && (options & kDlgHideOthers)) m_lpWindowList->ShowAll(1);
    if (m_lpWindowList && (options & kDlgDisableOthers)) m_lpWindowList->EnableAll(1);
    return m_nResult;
}

BOOL DLG_CLASS::Create(int options, int bShow)
{
    // End runs before the check here, so an open modeless window of this dialog is destroyed and a
    // new one made; the check stops only a window that End left alive.
    End(0);
    if (m_hWnd && IsWindow(m_hWnd)) return 0;
    m_bModeless = 1;
    m_nOption = options;
    if (m_lpWindowList && (options & kDlgHideOthers)) m_lpWindowList->ShowAll(0);
    if (m_lpWindowList && (options & kDlgDisableOthers)) m_lpWindowList->EnableAll(0);
    HWND hWnd = CreateDialogParamA(m_hInstance, MAKEINTRESOURCEA(m_nResourceId), m_hParentWnd, Proc(), 0);
    // On failure the other windows are enabled again and the program is asked to close.
    if (!hWnd) {
        if (m_lpWindowList) m_lpWindowList->EnableAll(1);
        ReportOutOfResources();
        return 0;
    }
    m_hWnd = hWnd;
    // The result is that of ShowWindow, which reports the window's earlier visibility rather than
    // success.
    return ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void DLG_CLASS::End(INT_PTR result)
{
    m_nResult = result;
    // The control list is emptied on every call, even without a window; the modeless flag chooses
    // DestroyWindow over EndDialog.
    m_vecCtrl.clear();
    if (!m_hWnd || !IsWindow(m_hWnd)) return;
    if (m_bModeless) DestroyWindow(m_hWnd);
    else EndDialog(m_hWnd, result);
}

void DLG_CLASS::Show(int bShow)
{
    if (m_hWnd) ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void DLG_CLASS::SetNoActivate(int bEnable)
{
    // A nonzero argument clears WS_DISABLED, zero sets it.
    if (bEnable) RemoveStyle(WS_DISABLED);
    else AddStyle(WS_DISABLED);
}

void DLG_CLASS::RestoreOtherWindows()
{
    if (!m_lpWindowList) return;
    // Undoes what DoModal or Create did, read from the same m_nOption; Dispatch calls it on
    // WM_DESTROY.
    if (m_nOption & kDlgHideOthers) m_lpWindowList->ShowAll(1);
    if (m_nOption & kDlgDisableOthers) m_lpWindowList->EnableAll(1);
}

// --- Binding -----------------------------------------------------------------

void DLG_CLASS::UpdateCtrls()
{
    for (CTRL_CLASS *ctrl : m_vecCtrl) {
        // Restore rather than clear: a refresh may run inside another one.
        const int previous = m_bLock;
        m_bLock = 1;
        ctrl->UpdateCtrl();
        m_bLock = previous;
    }
}

int DLG_CLASS::UpdateCtrlsExcept(const CTRL_CLASS *except)
{
    for (CTRL_CLASS *ctrl : m_vecCtrl) {
        // Matching is by control id, not address, so every wrapper sharing the id with except is
        // skipped; a null except refreshes all. The count returned includes skipped wrappers.
        if (except && ctrl->m_nID == except->m_nID) continue;
        const int previous = m_bLock;
        m_bLock = 1;
        ctrl->UpdateCtrl();
        m_bLock = previous;
    }
    return m_vecCtrl.Count();
}

int DLG_CLASS::UpdateData()
{
    int result = 0;
    // Every wrapper writes back in order, but only the last result is returned; an empty list
    // gives 0.
    for (CTRL_CLASS *ctrl : m_vecCtrl) result = ctrl->UpdateData();
    return result;
}

uint16_t DLG_CLASS::FindCommandCtrl(WPARAM wParam) const
{
    const uint16_t id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // The first wrapper with the id whose kind has a matching row decides; an EN_KILLFOCUS from a
    // kCtrlEditVal gives 0, since only EN_UPDATE counts for that kind.
    for (const CTRL_CLASS *ctrl : m_vecCtrl) {
        if (ctrl->m_nID != id) continue;
        for (const ValueChange &row : kValueChanges) {
            if (row.kind == ctrl->m_nKind && (row.code == kAnyCode || row.code == code)) return ctrl->m_nID;
        }
    }
    return 0;
}

void DLG_CLASS::RedrawList()
{
    for (CTRL_CLASS *ctrl : m_vecCtrl) {
        if (ctrl->m_nKind == kCtrlList) ctrl->RestoreSelection();
    }
}

// --- Messages ------------------------------------------------------------------

void DLG_CLASS::OnCommand(WPARAM wParam, LPARAM)
{
    const uint16_t id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    bool routed = false;
    // Stops after the first wrapper whose route ran, so a second wrapper with the same id is not
    // called for that command.
    for (size_t i = 0; i < m_vecCtrl.size() && !routed; ++i) {
        CTRL_CLASS *ctrl = m_vecCtrl[i];
        if (ctrl->m_nID != id) continue;
        for (const CommandRoute &route : kCommandRoutes) {
            if (route.kind == ctrl->m_nKind && route.code == code) {
                (ctrl->*route.slot)();
                routed = true;
                break;
            }
        }
    }
    // After every command, each list wrapper has redraw turned off and BeginUpdate called,
    // whichever control sent it.
    for (CTRL_CLASS *ctrl : m_vecCtrl) {
        if (ctrl->m_nKind != kCtrlList) continue;
        if (ctrl->m_hWnd) SendMessageA(ctrl->m_hWnd, WM_SETREDRAW, FALSE, 0);
        ctrl->BeginUpdate();
    }
}

void DLG_CLASS::OnInitDialog(WPARAM, LPARAM)
{
    m_vecCtrl.clear();
    // Only a modeless dialog with a window list registers; DestroyModeless removes it through
    // m_lpRegKey.
    if (m_bModeless && m_lpWindowList) {
        m_lpRegKey = this;
        m_lpWindowList->Add(this);
    }
    // The property is set before the procedure is swapped so the first subclassed message finds
    // the dialog; the null check keeps one window from being subclassed twice.
    if (!m_lpfnOldProc && m_hWnd) {
        SetPropA(m_hWnd, kDlgProp, this);
        m_lpfnOldProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DlgSubclassProc)));
    }
    RefreshStyle();
    // Bit 1 of m_nScrollBars asks for the horizontal bar and bit 2 for the vertical, so 3 attaches
    // both, first in the control list.
    if (m_nScrollBars & 1) {
        m_scrollH.Attach(this, s_idScrollH, 0);
        m_vecCtrl.push_back(&m_scrollH);
    }
    if (m_nScrollBars & 2) {
        m_scrollV.Attach(this, s_idScrollV, 1);
        m_vecCtrl.push_back(&m_scrollV);
    }
    PlaceOwnBars();
    if (m_nScrollBars & 1) m_scrollH.SetPos(0);
    if (m_nScrollBars & 2) m_scrollV.SetPos(0);
    PlaceWindow();
    // A failed hook install only shows an error box; opening goes on.
    if (!m_hook.Install(m_hWnd, m_bModeless, 0)) ErrorBoxF("%s", "KeyboardHookに失敗!");
    UpdateCursorPos(0, kMouseAll);
    m_mouseInit = m_mouse;
    // A right button already held at opening leaves the detector disarmed until CheckRightClick
    // sees it released.
    m_bRightArmed = !m_mouse.bRight;
    // A zero initial width keeps the size the template gave.
    if (m_rcInitClient.Width()) {
        SetClientSize(m_rcInitClient.Width(), m_rcInitClient.Height());
        // The size comes after the placement: a window it pushes out of the
        // work area (a tall palette) is brought back inside.
        RECT own;
        const RECT work = ScreenWorkArea();
        if (m_hWnd && GetWindowRect(m_hWnd, &own) &&
            (own.left < work.left || own.top < work.top || own.right > work.right || own.bottom > work.bottom))
            MoveIntoWorkArea(own.left, own.top);
    }
}

void DLG_CLASS::PlaceOwnBars()
{
    if (m_nScrollBars & 1) {
        // The horizontal bar lies under the drawing area across its width, the vertical one right
        // of it along its height, each as thick as the system's bar; WM_SIZE repeats this.
        m_scrollH.MoveTo(m_nDrawX, m_nDrawY + m_nDrawH);
        m_scrollH.SetSize(m_nDrawW, GetSystemMetrics(SM_CYHSCROLL));
    }
    if (m_nScrollBars & 2) {
        m_scrollV.MoveTo(m_nDrawX + m_nDrawW, m_nDrawY);
        m_scrollV.SetSize(GetSystemMetrics(SM_CXVSCROLL), m_nDrawH);
    }
}

LRESULT DLG_CLASS::Dispatch(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The base handles the message first, and its result is returned whatever the branches below
    // do.
    const LRESULT result = WND_CLASS::Dispatch(hWnd, msg, wParam, lParam);
    // After each message, once m_bInit is set, focus found on an own bar is moved to the
    // back-buffer control.
    if (m_bInit && m_lpCtrlBack && m_lpCtrlBack->m_hWnd) {
        HWND focus = GetFocus();
        if (focus && (focus == m_scrollV.m_hWnd || focus == m_scrollH.m_hWnd)) SetFocus(m_lpCtrlBack->m_hWnd);
    }
    switch (msg) {
    case WM_DESTROY:
        RestoreOtherWindows();
        break;
    case WM_SIZE:
        PlaceOwnBars();
        break;
    case WM_NOTIFY:
        // The first wrapper whose OnNotify returns nonzero ends the loop.
        for (size_t i = 0; i < m_vecCtrl.size(); ++i) {
            if (m_vecCtrl[i]->OnNotify(wParam, reinterpret_cast<NMHDR *>(lParam))) break;
        }
        break;
    case WM_KEYDOWN:
        // Keys are posted, so the scroll runs after this message; a modal dialog also offers the
        // key to every wrapper with whether Ctrl is held.
        for (const ScrollKey &key : kScrollKeys) {
            if (key.vk != wParam) continue;
            const DLG_BAR_CLASS &bar = key.msg == WM_VSCROLL ? m_scrollV : m_scrollH;
            PostMessageA(m_hWnd, key.msg, key.code, reinterpret_cast<LPARAM>(bar.m_hWnd));
        }
        if (!m_bModeless) {
            for (size_t i = 0; i < m_vecCtrl.size(); ++i) m_vecCtrl[i]->OnKeyDown(wParam, lParam, cHook::CtrlHeld());
        }
        break;
    case WM_INITDIALOG:
        OnInitDialog(wParam, lParam);
        break;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        // The bar of the message's direction acts only when lParam is its own control and redraws
        // on a change; wrappers then get OnScroll until one returns nonzero.
        DLG_BAR_CLASS &bar = msg == WM_VSCROLL ? m_scrollV : m_scrollH;
        if (bar.TakeScroll(wParam, lParam)) Draw();
        for (size_t i = 0; i < m_vecCtrl.size(); ++i) {
            if (m_vecCtrl[i]->OnScroll(wParam, lParam)) break;
        }
        break;
    }
    case WM_HOOKKEY:
        // Keys caught by the hook are resent as WM_KEYDOWN to reach the branch above.
        if (m_hWnd) SendMessageA(m_hWnd, WM_KEYDOWN, wParam, lParam);
        break;
    default:
        break;
    }
    return result;
}

// --- Layout, tool bar, menus ---------------------------------------------------

int DLG_CLASS::GetFullWidth() const
{
    // Initial client width plus the frame and the extras that RecalcLayout found.
    return m_rcInitClient.Width() + m_nNonClientW + m_nExtraW;
}

int DLG_CLASS::GetFullHeight() const
{
    return m_rcInitClient.Height() + m_nNonClientH + m_nExtraH;
}

void DLG_CLASS::SetLayout(int clientW, int clientH, int minW, int minH, int maxW, int maxH, DWORD style,
                          int bMenu, int bToolBar, int nStatusBar, int, int scrollBars)
{
    m_dwStyle = style;
    m_bMenu = bMenu;
    m_bToolBar = bToolBar;
    m_nStatusBar = nStatusBar;
    m_nScrollBars = scrollBars;
    m_rcInitClient.Set(0, 0, clientW, clientH);
    // The extras (own bars, tool bar, status bar) lie inside the client area
    // around the drawing area of clientW x clientH.
    m_rcClient.Set(0, 0, clientW, clientH);
    // The first pass with the bare drawing size yields m_nExtraW and m_nExtraH; the second lays
    // out the enlarged client, so clientW 400 with 17 pixels of extras gives a client 417 wide.
    RecalcLayout();
    m_rcClient.Set(0, 0, clientW + m_nExtraW, clientH + m_nExtraH);
    RecalcLayout();
    m_rcMinClient.Set(0, 0, minW, minH);
    m_rcMaxClient.Set(0, 0, maxW, maxH);
}

void DLG_CLASS::AddToolbarButtons(TOOLBAR_BUTTON *buttons, int count)
{
    if (!m_hToolBar || !buttons) return;
    TBADDBITMAP bitmap = {HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
    // TB_ADDBITMAP returns the index of the first image added; each button's iBitmap is relative
    // and shifted by it, while separators keep theirs.
    const int base = static_cast<int>(SendMessageA(m_hToolBar, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&bitmap)));
    SendMessageA(m_hToolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    for (int i = 0; i < count; ++i) {
        TBBUTTON button = buttons[i].button;
        if (!(button.fsStyle & TBSTYLE_SEP)) button.iBitmap += base;
        SendMessageA(m_hToolBar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
        AddTooltip(&buttons[i], -1);
    }
}

void DLG_CLASS::AddToolbarBitmap(TOOLBAR_BUTTON *buttons, int count, const char *fileName)
{
    if (!m_hToolBar || !buttons || !fileName || count <= 0) return;
    HBITMAP hBitmap = static_cast<HBITMAP>(
        LoadImageA(nullptr, fileName, IMAGE_BITMAP, count * 16, 15, LR_LOADFROMFILE));
    if (!hBitmap) return;
    TBADDBITMAP bitmap = {nullptr, reinterpret_cast<UINT_PTR>(hBitmap)};
    const int base = static_cast<int>(SendMessageA(m_hToolBar, TB_ADDBITMAP, count, reinterpret_cast<LPARAM>(&bitmap)));
    SendMessageA(m_hToolBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    for (int i = 0; i < count; ++i) {
        TBBUTTON button = buttons[i].button;
        // Unlike AddToolbarButtons, separators are shifted too.
        button.iBitmap += base;
        SendMessageA(m_hToolBar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
        AddTooltip(&buttons[i], -1);
    }
}

void DLG_CLASS::AddTooltip(TOOLBAR_BUTTON *button, int index)
{
    if (!m_hToolBar || !button || !button->lpszTip) return;
    // Each call makes a new tooltip window owned by the dialog.
    HWND hTip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, m_hInstance, nullptr);
    if (!hTip) return;
    // After TB_ADDBUTTONSA the last button is the one just added.
    if (index == -1) index = static_cast<int>(SendMessageA(m_hToolBar, TB_BUTTONCOUNT, 0, 0)) - 1;
    TOOLINFOA info = {};
    info.cbSize = sizeof info;
    info.uFlags = TTF_SUBCLASS;
    info.hwnd = m_hToolBar;
    // The tool id is the tip text's address, and its area is fixed at the button's rectangle at
    // this moment.
    info.uId = reinterpret_cast<UINT_PTR>(button->lpszTip);
    SendMessageA(m_hToolBar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&info.rect));
    info.lpszText = const_cast<char *>(button->lpszTip);
    SendMessageA(hTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

int DLG_CLASS::AddAccelerator(HWND hFocus, int tableId)
{
    HACCEL hAccel = LoadAcceleratorsA(m_hInstance, MAKEINTRESOURCEA(tableId));
    if (!hAccel) return 0;
    // Each table is kept with the window it belongs to; a failed load adds nothing and returns 0.
    m_listAccel.push_back({hAccel, hFocus});
    return 1;
}

void DLG_CLASS::ShowPopupMenu(HMENU hMenu)
{
    // m_ptPopup holds the position; without TPM_RETURNCMD the chosen item arrives as WM_COMMAND at
    // the dialog.
    if (hMenu && m_hWnd) TrackPopupMenu(hMenu, TPM_RIGHTBUTTON, m_ptPopup[0], m_ptPopup[1], 0, m_hWnd, nullptr);
}

int DLG_CLASS::IsActive() const
{
    const HWND active = GetActiveWindow();
    if (!m_hWnd || !active) return 0;
    // A page counts only while its sheet is active and showing this page.
    if (m_nWndType == 2) {
        return m_hSheetWnd && active == m_hSheetWnd &&
               reinterpret_cast<HWND>(SendMessageA(m_hSheetWnd, PSM_GETCURRENTPAGEHWND, 0, 0)) == m_hWnd;
    }
    return active == m_hWnd;
}

int DLG_CLASS::CheckRightClick()
{
    if (!m_bInit) return 0;
    if (!m_bRightArmed) {
        // A right button already down when the dialog opened counts only
        // after it was released once.
        if (!m_mouse.bRight) m_bRightArmed = 1;
        return 0;
    }
    // A release with the left button up in the active dialog reports once; the detector then waits
    // for a call with the right button up before it arms again.
    if (!m_mouse.bLeft && m_mouse.bRightReleased && IsActive()) {
        m_bRightArmed = 0;
        return 1;
    }
    return 0;
}

void DLG_CLASS::SetZOrder(const uint16_t *ids)
{
    if (!ids || !m_hWnd) return;
    HWND previous = nullptr;
    // The list ends at a 0 id; each found control is placed after the previous found one, and
    // missing ids are skipped without breaking the chain.
    for (; *ids; ++ids) {
        HWND hCtrl = GetDlgItem(m_hWnd, *ids);
        if (previous && hCtrl) SetWindowPos(hCtrl, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (hCtrl) previous = hCtrl;
    }
}

void DLG_CLASS::AutoScroll(int *outX, int *outY)
{
    UpdateCursorPos(1, 0);
    AutoScrollAt(m_mouse.x, m_mouse.y, outX, outY);
}

void DLG_CLASS::AutoScrollAt(int x, int y, int *outX, int *outY)
{
    int step = 0;
    if (AutoStep(x < 0, x < -32, s_nAutoLeft)) step = -1;
    // Right wins when both sides step. With m_nDrawW 300, x 300 is already past the right edge,
    // and x 340 steps on every call.
    if (AutoStep(x >= m_nDrawW, x > m_nDrawW + 32, s_nAutoRight)) step = 1;
    if (step) {
        const int pos = m_scrollH.AddPos(step);
        if (outX) *outX = pos;
    }
    step = 0;
    if (AutoStep(y < 0, y < -32, s_nAutoUp)) step = -1;
    if (AutoStep(y >= m_nDrawH, y > m_nDrawH + 32, s_nAutoDown)) step = 1;
    // Outputs are written only when a bar stepped; otherwise they keep their values.
    if (step) {
        const int pos = m_scrollV.AddPos(step);
        if (outY) *outY = pos;
    }
}
