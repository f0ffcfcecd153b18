// Window base: layout, placement, mouse sampling and the shared message
// routing of WND_CLASS and VIEW_CLASS.
#include "framework/Window.h"

#include "data/Report.h"

namespace {

// Program-wide press latches and previous held states: every window that
// samples the mouse shares them, so one click gives one edge.
int s_bLeftLatch = 0;
int s_bRightLatch = 0;
// These hold the held states from before the latest sample, for the release edges, and are shared
// like the latches.
int s_bPrevLeft = 0;
int s_bPrevRight = 0;

int AsyncButton(int vk)
{
    // Only bit 15 of GetAsyncKeyState is used: the key is down now.
    return (GetAsyncKeyState(vk) & 0x8000) != 0;
}

// Update always reads the buttons through this function, and SetButtonFn can replace it.
MouseState::ButtonFn s_buttonFn = AsyncButton;

// One button's down edge: 1 on the first sample that finds it down, then 0
// until a sample finds it up again.
int PressEdge(int down, int &latch)
{
    // For example, samples of down, down, up, down give 1, 0, 0, 1.
    if (!down) {
        latch = 0;
        return 0;
    }
    if (latch) return 0;
    latch = 1;
    return 1;
}

}  // namespace

MouseState::ButtonFn MouseState::SetButtonFn(ButtonFn fn)
{
    ButtonFn previous = s_buttonFn;
    // Passing null restores the async reader, so s_buttonFn is never null. The old function is
    // returned so it can be put back.
    s_buttonFn = fn ? fn : AsyncButton;
    return previous;
}

void MouseState::Update(int options)
{
    // The held states are saved before they are refreshed, so the release test compares this
    // sample with the previous one. Without kMouseHeld, bLeft keeps its value and no release is
    // seen.
    s_bPrevLeft = bLeft;
    s_bPrevRight = bRight;
    if (options & kMouseHeld) {
        bLeft = s_buttonFn(VK_LBUTTON);
        bRight = s_buttonFn(VK_RBUTTON);
    }
    if (options & kMousePressed) {
        // Pressed reads the button itself rather than bLeft, so it works without kMouseHeld.
        bLeftPressed = PressEdge(s_buttonFn(VK_LBUTTON), s_bLeftLatch);
        bRightPressed = PressEdge(s_buttonFn(VK_RBUTTON), s_bRightLatch);
    }
    if (options & kMouseReleased) {
        bLeftReleased = s_bPrevLeft && !bLeft;
        bRightReleased = s_bPrevRight && !bRight;
    }
}

WND_CLASS::~WND_CLASS()
{
    m_dibScreen.Destroy();
    m_dibBack.Destroy();
    m_listAccel.clear();
}

void WND_CLASS::Init(int resourceId, HWND hParent, WindowList *windowList)
{
    m_nResourceId = resourceId;
    m_hParentWnd = hParent;
    m_lpWindowList = windowList;
    // The instance comes from the main window when there is one, else from the executable module.
    m_hInstance = g_hMainWnd
        ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(g_hMainWnd, GWLP_HINSTANCE))
        : GetModuleHandleA(nullptr);
}

void WND_CLASS::GetWindowPos(int out[2]) const
{
    // Without a window (its WM_DESTROY has cleared the handle) the caller's
    // values stay: the position WM_MOVE kept.
    RECT rc = {};
    if (!m_hWnd || !GetWindowRect(m_hWnd, &rc)) return;
    out[0] = rc.left;
    out[1] = rc.top;
}

void WND_CLASS::GetClientRect(Rect &rc) const
{
    if (!m_hWnd) return;
    RECT r;
    // rc keeps its old values when there is no window or the call fails.
    if (::GetClientRect(m_hWnd, &r)) rc.Set(r.left, r.top, r.right, r.bottom);
}

namespace {

int WindowHeight(HWND hWnd)
{
    RECT rc;
    // A missing or destroyed bar counts as height 0, so a window without bars needs no special
    // case.
    if (!hWnd || !IsWindow(hWnd) || !GetWindowRect(hWnd, &rc)) return 0;
    return rc.bottom - rc.top;
}

}  // namespace

int WND_CLASS::GetToolBarHeight() const
{
    return WindowHeight(m_hToolBar);
}

int WND_CLASS::GetStatusBarHeight() const
{
    return WindowHeight(m_hStatusBar);
}

// Splits the size into non-client parts (caption, frame, menu, system scroll bars) and extras
// inside the client area (own scroll bars, status bar, toolbar). It then derives the outer size
// from m_rcClient and the drawing rectangle from what is left. For example, a 640x480 client with
// a 20-pixel toolbar and a 22-pixel status bar gives m_nDrawY 20 and m_nDrawH 438.
void WND_CLASS::RecalcLayout()
{
    m_rcWindow = m_rcClient;
    int left = 0, right = 0, top = 0, bottom = 0;
    int extraRight = 0, extraBottom = 0, extraTop = 0;
    int frameY = 0;
    // WS_CAPTION is two style bits, and both must be set for a caption.
    if ((m_dwStyle & WS_CAPTION) == WS_CAPTION) top += GetSystemMetrics(SM_CYCAPTION);
    if (m_dwStyle & WS_THICKFRAME) {
        left = right = GetSystemMetrics(SM_CXFRAME);
        frameY = GetSystemMetrics(SM_CYFRAME);
    } else if (m_dwStyle & WS_DLGFRAME) {
        left = right = GetSystemMetrics(SM_CXDLGFRAME);
        frameY = GetSystemMetrics(SM_CYDLGFRAME);
    }
    top += frameY;
    bottom += frameY;
    if (m_dwStyle & WS_HSCROLL) bottom += GetSystemMetrics(SM_CYHSCROLL);
    if (m_dwStyle & WS_VSCROLL) right += GetSystemMetrics(SM_CXVSCROLL);
    if (m_nScrollBars & 1) extraBottom += GetSystemMetrics(SM_CYHSCROLL);
    if (m_nScrollBars & 2) extraRight += GetSystemMetrics(SM_CXVSCROLL);
    if (m_nStatusBar == 1) extraBottom += GetStatusBarHeight();
    if (m_bToolBar) extraTop += GetToolBarHeight();
    if (m_bMenu) {
        RECT wr, cr;
        // With a window, the menu takes whatever outer height is not client, caption or frame, so
        // a menu wrapped to two rows counts in full; before the window exists, one menu row is
        // assumed.
        if (m_hWnd && GetWindowRect(m_hWnd, &wr) && ::GetClientRect(m_hWnd, &cr))
            top += (wr.bottom - wr.top) - cr.bottom - GetSystemMetrics(SM_CYCAPTION) - 2 * frameY;
        else
            top += GetSystemMetrics(SM_CYMENU);
    }
    m_nNonClientLeft = left;
    m_nNonClientRight = right;
    m_nNonClientTop = top;
    m_nNonClientBottom = bottom;
    m_nExtraRight = extraRight;
    m_nExtraBottom = extraBottom;
    m_nExtraTop = extraTop;
    m_nNonClientW = left + right;
    m_nNonClientH = top + bottom;
    // The extras already lie inside m_rcClient, so only the non-client size is added to get the
    // outer size.
    m_rcWindow.right += m_nNonClientW;
    m_rcWindow.bottom += m_nNonClientH;
    m_nExtraW = extraRight;
    m_nExtraH = extraTop + extraBottom;
    m_nDrawX = 0;
    // Drawing starts below the toolbar; the status bar and the window's own scroll bars only
    // shrink the drawing width and height.
    m_nDrawY = extraTop;
    m_nDrawW = m_rcClient.Width() - m_nExtraW;
    m_nDrawH = m_rcClient.Height() - m_nExtraH;
}

void WND_CLASS::RefreshStyle()
{
    if (m_hWnd) {
        // Style and client size are read back from the window so the layout matches what the
        // system has now; without a window the stored values are used.
        m_dwStyle = static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE));
        GetClientRect(m_rcClient);
    }
    RecalcLayout();
}

void WND_CLASS::AddStyle(DWORD bits)
{
    // The style is read from the window, not from m_dwStyle, so bits set elsewhere are kept.
    if (m_hWnd) SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) | bits);
    RefreshStyle();
}

void WND_CLASS::RemoveStyle(DWORD bits)
{
    if (m_hWnd) SetWindowLongA(m_hWnd, GWL_STYLE, GetWindowLongA(m_hWnd, GWL_STYLE) & ~bits);
    RefreshStyle();
}

void WND_CLASS::Move(int x, int y)
{
    // Before the first layout the outer size is not known yet: keep the size
    // the window has rather than shrinking it to nothing.
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (m_rcWindow.Width() <= 0 || m_rcWindow.Height() <= 0) flags |= SWP_NOSIZE;
    if (m_hWnd) SetWindowPos(m_hWnd, nullptr, x, y, m_rcWindow.Width(), m_rcWindow.Height(), flags);
    m_nPosX = x;
    m_nPosY = y;
    RecalcLayout();
}

void WND_CLASS::SetPosAndClientSize(int x, int y, int w, int h)
{
    // w and h are the drawing area. The extras give the client size, and the non-client size is
    // added on top for the outer size. For example, a 640x480 drawing area with a 20-pixel toolbar
    // as the only extra gives a 640x500 client.
    m_rcClient.Set(0, 0, w + m_nExtraW, h + m_nExtraH);
    if (m_hWnd) {
        SetWindowPos(m_hWnd, nullptr, x, y, m_rcClient.right + m_nNonClientW,
                     m_rcClient.bottom + m_nNonClientH, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_nPosX = x;
    m_nPosY = y;
    RecalcLayout();
}

void WND_CLASS::SetClientSize(int w, int h)
{
    // The stored position is the fallback; a live window's actual position wins.
    int pos[2] = {m_nPosX, m_nPosY};
    if (m_hWnd) GetWindowPos(pos);
    SetPosAndClientSize(pos[0], pos[1], w, h);
}

void ClampToWorkArea(int &x, int &y, int w, int h, const RECT &work)
{
    // The right and bottom edges are clamped first, then the left and top, so a window larger than
    // the area ends up at its left or top edge. For example, with a work area of 0 to 1024, x 900
    // and w 200, x becomes 824.
    if (x + w >= work.right) x = work.right - w;
    if (x < work.left) x = work.left;
    if (y + h >= work.bottom) y = work.bottom - h;
    if (y < work.top) y = work.top;
}

RECT ScreenWorkArea()
{
    RECT work;
    // When the work area cannot be read, the whole primary screen is used.
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0)) {
        work.left = work.top = 0;
        work.right = GetSystemMetrics(SM_CXSCREEN);
        work.bottom = GetSystemMetrics(SM_CYSCREEN);
    }
    return work;
}

void KeepInWorkArea(HWND hWnd)
{
    RECT own;
    if (!hWnd || !GetWindowRect(hWnd, &own)) return;
    int x = own.left, y = own.top;
    ClampToWorkArea(x, y, own.right - own.left, own.bottom - own.top, ScreenWorkArea());
    // The window moves only when clamping changed the position; its size stays.
    if (x != own.left || y != own.top)
        SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WND_CLASS::PlaceWindow()
{
    if (!m_hWnd) return;
    int x, y;
    WND_CLASS *against = nullptr;
    // The owner comes before the reference window, and each is used only while it has a window.
    if (m_lpPlaceOwner && m_lpPlaceOwner->m_hWnd) against = m_lpPlaceOwner;
    else if (m_lpPlaceRef && m_lpPlaceRef->m_hWnd) against = m_lpPlaceRef;
    if (against) {
        RECT corner;
        GetWindowRect(against->m_hWnd, &corner);
        x = corner.left;
        y = corner.top;
        if (m_bPlaceCenter) {
            RECT theirs, mine;
            ::GetClientRect(against->m_hWnd, &theirs);
            ::GetClientRect(m_hWnd, &mine);
            // Centres by client sizes from the other window's outer corner. For example, client
            // widths of 800 and 400 put x 200 pixels right of its left edge.
            x += theirs.right / 2 - mine.right / 2;
            y += theirs.bottom / 2 - mine.bottom / 2;
        }
    } else if (m_nInitX != kNoPosition && m_nInitY != kNoPosition) {
        x = m_nInitX;
        y = m_nInitY;
    } else {
        return;  // the system's placement stands
    }
    // The chosen point is clamped to the work area before the move.
    MoveIntoWorkArea(x, y);
}

void WND_CLASS::MoveIntoWorkArea(int x, int y)
{
    // A child window (a property-sheet page) lies inside its parent, which
    // places it; its window rectangle is in screen coordinates while a move
    // takes the parent's, so the work area has nothing to say about it.
    if (!m_hWnd || (GetWindowLongA(m_hWnd, GWL_STYLE) & WS_CHILD)) return;
    const RECT work = ScreenWorkArea();
    RECT own;
    GetWindowRect(m_hWnd, &own);
    int w = own.right - own.left, h = own.bottom - own.top;
    // A resizable window larger than the work area (a palette at its full
    // sheet height on a small screen) is shrunk to fit it.
    if (GetWindowLongA(m_hWnd, GWL_STYLE) & WS_THICKFRAME) {
        const int fitW = w < work.right - work.left ? w : work.right - work.left;
        const int fitH = h < work.bottom - work.top ? h : work.bottom - work.top;
        if (fitW != w || fitH != h) {
            SetWindowPos(m_hWnd, nullptr, 0, 0, fitW, fitH, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            w = fitW;
            h = fitH;
        }
    }
    ClampToWorkArea(x, y, w, h, work);
    // RefreshStyle reads the possibly shrunk client size, so Move sends the matching outer size.
    RefreshStyle();
    Move(x, y);
}

int WND_CLASS::UpdateCursorPos(int bAllowOutside, int options)
{
    POINT pt;
    if (!GetCursorPos(&pt)) {
        ECSP("GetCursorPos失敗！");
        return 0;
    }
    // Shifting by the draw origin makes (0,0) the top-left of the drawing area below the toolbar.
    ScreenToClient(m_hWnd, &pt);
    const int x = pt.x - m_nDrawX;
    const int y = pt.y - m_nDrawY;
    // Outside the drawing area, unless allowed, nothing changes: the position, the popup point and
    // the button states keep their last values.
    if (!bAllowOutside && (x < 0 || y < 0 || x >= m_nDrawW || y >= m_nDrawH)) return 0;
    m_mouse.x = x;
    m_mouse.y = y;
    RECT wr = {};
    if (m_hWnd) GetWindowRect(m_hWnd, &wr);
    // The popup point is the cursor in screen coordinates, built from the window rectangle, the
    // left and top non-client sizes and the toolbar.
    m_ptPopup[0] = wr.left + m_nNonClientLeft + x;
    m_ptPopup[1] = wr.top + m_nNonClientTop + GetToolBarHeight() + y;
    HWND active = GetActiveWindow();
    // Buttons are sampled only while this window or its sheet frame is active, so clicks in other
    // windows never reach its states.
    if (active && (active == m_hWnd || active == m_hSheetWnd)) m_mouse.Update(options);
    return 1;
}

void WND_CLASS::GetMinMaxInfo(MINMAXINFO *info) const
{
    // Track sizes are outer sizes, so the client limits get the non-client and extra sizes added.
    const int addW = m_nNonClientW + m_nExtraW;
    const int addH = m_nNonClientH + m_nExtraH;
    info->ptMinTrackSize.x = m_rcMinClient.Width() + addW;
    info->ptMinTrackSize.y = m_rcMinClient.Height() + addH;
    // A window that sets no maximum keeps the system's; a zero maximum would
    // pin it to its frame.
    if (m_rcMaxClient.Width() > 0) info->ptMaxTrackSize.x = m_rcMaxClient.Width() + addW;
    if (m_rcMaxClient.Height() > 0) info->ptMaxTrackSize.y = m_rcMaxClient.Height() + addH;
}

LRESULT WND_CLASS::Dispatch(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The last message a window gets comes after WM_DESTROY: the handle stays
    // cleared so "has a window" tests never see a dead one.
    if (msg == WM_NCDESTROY) {
        m_hWnd = nullptr;
        return 0;
    }
    // The handle is refreshed from every message, so it is set from the first message the window
    // gets.
    m_hWnd = hWnd;

    // A command sent while another command of this window is being handled
    // (a handler that ends up sending one, a second click while a box is up)
    // is dropped.
    if (msg == WM_COMMAND) {
        if (m_bInCommand) return 0;
        // The flag is set here; the WM_COMMAND case runs OnCommand and then EndCommand.
        m_bInCommand = 1;
    }

    if (m_bTrace && msg != WM_GETTEXT) {
        ECSP("%s | msg:%s | wp:%u(%u,%u) | lp:%d(%d,%d)", m_strTraceName.c_str(), MessageName(msg),
             static_cast<unsigned>(wParam), HIWORD(wParam), LOWORD(wParam),
             static_cast<int>(lParam), static_cast<short>(HIWORD(lParam)),
             static_cast<short>(LOWORD(lParam)));
    }

    // The first message that finds every wanted bar created runs the layout once: with the bars'
    // heights it moves the window, then applies any initial client size. A window without bars
    // only marks the layout done.
    if (!m_bLayoutDone && (!m_bToolBar || m_hToolBar) && (!m_nStatusBar || m_hStatusBar)) {
        m_bLayoutDone = 1;
        if (m_bToolBar || m_nStatusBar) {
            RecalcLayout();
            Move(m_nPosX, m_nPosY);
            if (m_rcInitClient.Width()) SetClientSize(m_rcInitClient.Width(), m_rcInitClient.Height());
        }
    }

    // The cursor and buttons are sampled on every message, not only on mouse messages.
    UpdateCursorPos(0, kMouseAll);

    switch (msg) {
    // Handled messages return 1 and all others return 0.
    case WM_DESTROY:
        m_hWnd = nullptr;
        return 1;
    case WM_MOVE: {
        int pos[2] = {m_nPosX, m_nPosY};
        GetWindowPos(pos);
        m_nPosX = pos[0];
        m_nPosY = pos[1];
        return 1;
    }
    case WM_SIZE:
        // The layout is redone from the new client size before the bars are told of it. The status
        // bar goes to the client's bottom, as wide as the drawing area.
        RefreshStyle();
        if (m_hToolBar) SendMessageA(m_hToolBar, WM_SIZE, wParam, lParam);
        if (m_nStatusBar && m_hStatusBar) {
            const int h = GetStatusBarHeight();
            SetWindowPos(m_hStatusBar, nullptr, 0, m_rcClient.Height() - h, m_nDrawW, h,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            SendMessageA(m_hStatusBar, WM_SIZE, wParam, lParam);
        }
        return 1;
    case WM_ACTIVATEAPP:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hWnd, &ps);
        Draw();
        EndPaint(hWnd, &ps);
        return 1;
    }
    case WM_GETMINMAXINFO:
        GetMinMaxInfo(reinterpret_cast<MINMAXINFO *>(lParam));
        return 1;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        EndCommand();
        return 1;
    case WM_MOUSEMOVE: OnMouseMove(wParam, lParam); return 1;
    case WM_LBUTTONDOWN: OnLButtonDown(wParam, lParam); return 1;
    case WM_LBUTTONUP: OnLButtonUp(wParam, lParam); return 1;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(wParam, lParam); return 1;
    case WM_RBUTTONDOWN: OnRButtonDown(wParam, lParam); return 1;
    case WM_RBUTTONUP: OnRButtonUp(wParam, lParam); return 1;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(wParam, lParam); return 1;
    default:
        return 0;
    }
}

LRESULT VIEW_CLASS::Dispatch(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // WM_CREATE reaches OnCreate only after the base has stored the handle and run its common
    // steps, and the base's result is returned.
    const LRESULT result = WND_CLASS::Dispatch(hWnd, msg, wParam, lParam);
    if (msg == WM_CREATE) OnCreate(wParam, lParam);
    return result;
}
