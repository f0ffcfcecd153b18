#pragma once
// Window base shared by every window, dialog and property-sheet page of the
// editor and by the game's own window. A concrete class has a static window
// or dialog procedure that forwards every message to WndProc of its one live
// instance; WndProc calls Dispatch, which does the routing all windows share
// (layout, painting, size limits, mouse sampling, the command guard) and
// calls the typed handlers.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/Report.h"
#include "framework/Dib.h"

class WindowList;

// Left, top, right, bottom: the RECT layout.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    void Clear() { left = top = right = bottom = 0; }
    void Set(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void Assign(const Rect &other) { *this = other; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Option bits of MouseState::Update.
enum : int {
    kMouseHeld = 1,      // sample the held buttons
    kMousePressed = 2,   // down edges
    kMouseReleased = 4,  // up edges (needs kMouseHeld in the same sample)
    kMouseAll = 7,
};

// The mouse as a window last sampled it. The press latches and the previous
// held states are program-wide, so two windows sampling the same click share
// one edge.
struct MouseState {
    int32_t x = 0;
    int32_t y = 0;
    int32_t nOptions = kMouseAll;
    int32_t bLeft = 0;
    int32_t bRight = 0;
    int32_t bLeftPressed = 0;
    int32_t bRightPressed = 0;
    int32_t bLeftReleased = 0;
    int32_t bRightReleased = 0;

    void Update(int options);
    // Test seam: what reports a button held (GetAsyncKeyState by default).
    using ButtonFn = int (*)(int vk);
    static ButtonFn SetButtonFn(ButtonFn fn);  // returns the previous one
};

// An accelerator table of a window and the window that must have the focus
// for it to fire (the window itself or one of its controls).
struct ACCEL_ENTRY {
    HACCEL hAccel;
    HWND hFocusWnd;
};

class WND_CLASS {
public:
    static constexpr int kNoPosition = -1000;  // no requested position

    int m_nWndType = 0;  // 0 window or view, 1 dialog, 2 property-sheet page
    HWND m_hWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;
    int m_nResourceId = 0;
    HWND m_hParentWnd = nullptr;
    HWND m_hSheetWnd = nullptr;  // a page's property sheet
    void *m_lpfnProc = nullptr;  // the class's static procedure
    void *m_lpRegKey = nullptr;  // key in the window list: the object itself
    WindowList *m_lpWindowList = nullptr;

    DIB_CLASS m_dibScreen;
    DIB_CLASS m_dibBack;

    int m_nPosX = 0;
    int m_nPosY = 0;
    // Drawing area inside the client area: below the tool bar, without the
    // window's own scroll bars and status bar.
    int m_nDrawX = 0;
    int m_nDrawY = 0;
    int m_nDrawW = 0;
    int m_nDrawH = 0;

    MouseState m_mouse;
    int m_ptPopup[2] = {0, 0};  // screen position for pop-up menus
    MouseState m_mouseInit;

    Rect m_rcInitClient;
    Rect m_rcClient;
    Rect m_rcMinClient;  // right and bottom used
    Rect m_rcMaxClient;  // right and bottom used
    Rect m_rcWindow;

    DWORD m_dwStyle = 0;
    int m_bMenu = 0;
    int m_bToolBar = 0;
    int m_nStatusBar = 0;   // 1 = has a status bar
    int m_nScrollBars = 0;  // bit 0 own horizontal bar, bit 1 own vertical bar
    HWND m_hToolBar = nullptr;
    HWND m_hStatusBar = nullptr;

    // Frame metrics, recomputed by RecalcLayout.
    int m_nNonClientLeft = 0;
    int m_nNonClientRight = 0;
    int m_nNonClientTop = 0;  // caption, frame and menu
    int m_nNonClientBottom = 0;
    int m_nExtraRight = 0;   // own vertical bar
    int m_nExtraBottom = 0;  // own horizontal bar, status bar
    int m_nExtraTop = 0;     // tool bar
    int m_nNonClientW = 0;
    int m_nNonClientH = 0;
    int m_nExtraW = 0;
    int m_nExtraH = 0;

    std::vector<ACCEL_ENTRY> m_listAccel;

    int m_bInit = 0;
    int m_bLayoutDone = 0;
    int m_bInCommand = 0;  // a WM_COMMAND of this window is being handled
    int m_bTrace = 0;
    std::string m_strTraceName;

    int m_nInitX = kNoPosition;
    int m_nInitY = kNoPosition;
    WND_CLASS *m_lpPlaceOwner = nullptr;
    WND_CLASS *m_lpPlaceRef = nullptr;
    int m_bPlaceCenter = 0;

    WND_CLASS() = default;
    WND_CLASS(WND_CLASS *placeRef, int bPlaceCenter)
        : m_lpPlaceRef(placeRef), m_bPlaceCenter(bPlaceCenter) {}
    WND_CLASS(const WND_CLASS &) = delete;
    WND_CLASS &operator=(const WND_CLASS &) = delete;

    // Virtual operations, in their fixed order.
    virtual ~WND_CLASS();
    virtual void OnIdle() {}
    virtual void OnCommand(WPARAM, LPARAM) {}
    virtual void OnMouseMove(WPARAM, LPARAM) {}
    virtual void OnLButtonDown(WPARAM, LPARAM) {}
    virtual void OnRButtonDown(WPARAM, LPARAM) {}
    virtual void OnLButtonDblClk(WPARAM, LPARAM) {}
    virtual void OnRButtonDblClk(WPARAM, LPARAM) {}
    virtual void OnLButtonUp(WPARAM, LPARAM) {}
    virtual void OnRButtonUp(WPARAM, LPARAM) {}
    virtual LRESULT WndProc(HWND, UINT, WPARAM, LPARAM) { return 0; }
    virtual LRESULT Dispatch(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    virtual void RedrawList() {}
    virtual void Draw() {}

    void Init(int resourceId, HWND hParent, WindowList *windowList);
    void GetWindowPos(int out[2]) const;
    void GetClientRect(Rect &rc) const;
    int GetToolBarHeight() const;
    int GetStatusBarHeight() const;
    void RecalcLayout();
    void RefreshStyle();
    void AddStyle(DWORD bits);
    void RemoveStyle(DWORD bits);
    void Move(int x, int y);
    void SetPosAndClientSize(int x, int y, int w, int h);
    void SetClientSize(int w, int h);
    void PlaceWindow();
    // Moves the window to (x, y) inside the screen's work area; a resizable
    // window larger than the work area is first shrunk to fit it. A child
    // window is left where it is.
    void MoveIntoWorkArea(int x, int y);
    int UpdateCursorPos(int bAllowOutside, int options);
    void EndCommand() { m_bInCommand = 0; }
    void GetMinMaxInfo(MINMAXINFO *info) const;
};

// Top-level windows made with CreateWindowExA.
class VIEW_CLASS : public WND_CLASS {
public:
    using WND_CLASS::WND_CLASS;
    LRESULT Dispatch(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    virtual void OnCreate(WPARAM, LPARAM) {}
};

// An input or sub-dialog is placed against a window object; a control of a
// dialog is not one, so it is lent one for the run.
class CTRL_ANCHOR : public WND_CLASS {
public:
    explicit CTRL_ANCHOR(HWND hWnd) { m_hWnd = hWnd; }
};

// Keeps a window of w x h inside the work area: a position past the right or
// bottom edge is pulled back so the window ends there, and one left of or
// above the work area moves to its edge (which wins for a window larger than
// the work area, so its caption stays reachable).
void ClampToWorkArea(int &x, int &y, int w, int h, const RECT &work);
// The work area of the screen (the whole screen when it cannot be read).
RECT ScreenWorkArea();
// Moves a top-level window into the work area as far as its size allows.
void KeepInWorkArea(HWND hWnd);

// The platform name of a window message ("WM_KEYFIRST" for 0x100), or its
// decimal number in a static buffer.
const char *MessageName(UINT msg);
