// Window base and routing, on real windows. Cases:
//  - WindowList: registered windows get OnIdle, removed ones no longer; a
//    window that unregisters itself or another during the idle pass breaks
//    nothing; ShowAll and EnableAll touch registered windows only
//  - PreTranslate: an accelerator fires for the active window; one whose
//    focus window is a control fires only while that control has the focus;
//    a message for an unregistered window is not consumed
//  - a sheet closed by the user (no current page) is destroyed, deleted and
//    its owner variable nulled at the next message; an open one stays
//  - command guard: a WM_COMMAND sent from inside a command handler of the
//    same window is dropped (result 0); the next one is handled
//  - WM_DESTROY / WM_NCDESTROY leave the handle cleared
//  - placement: the clamp as a table; a real window with a -1000 coordinate
//    stays, one partly outside the work area is pulled in, one centred over
//    its owner lands at the centre
//  - layout: SetPosAndClientSize gives the client size asked for; a window
//    without a maximum keeps the system's maximum track size
//  - cursor sampling inside and outside the drawing area; the press edge is
//    reported once per press; message names
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "framework/Window.h"
#include "framework/WindowList.h"

namespace {

const char kViewClass[] = "QmTestView";

class TestView : public VIEW_CLASS {
public:
    int nIdle = 0;
    std::vector<WPARAM> commands;
    std::vector<LRESULT> nestedResults;
    bool bSendNested = false;
    bool bCreated = false;
    WindowList *removeOnIdle = nullptr;
    WND_CLASS *removeTarget = nullptr;  // null: itself

    static LRESULT CALLBACK Proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_NCCREATE) {
            auto *cs = reinterpret_cast<CREATESTRUCTA *>(lParam);
            SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
        }
        auto *self = reinterpret_cast<TestView *>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
        if (self) {
            const LRESULT r = self->WndProc(hWnd, msg, wParam, lParam);
            if (msg == WM_COMMAND) return r;
            if (r) return 0;
        }
        return DefWindowProcA(hWnd, msg, wParam, lParam);
    }

    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        return Dispatch(hWnd, msg, wParam, lParam);
    }
    void OnCreate(WPARAM, LPARAM) override { bCreated = true; }
    void OnIdle() override
    {
        ++nIdle;
        if (removeOnIdle) removeOnIdle->Remove(removeTarget ? removeTarget : this);
    }
    void OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back(wParam);
        if (bSendNested && wParam == 1) nestedResults.push_back(SendMessageA(m_hWnd, WM_COMMAND, 2, 0));
    }

    HWND Open(int x, int y, int w, int h, DWORD style = WS_OVERLAPPEDWINDOW)
    {
        static bool registered = false;
        if (!registered) {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = Proc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = kViewClass;
            wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
            registered = RegisterClassA(&wc) != 0;
        }
        Init(0, nullptr, nullptr);
        return CreateWindowExA(0, kViewClass, "view", style, x, y, w, h, nullptr, nullptr,
                               GetModuleHandleA(nullptr), this);
    }
    ~TestView() override
    {
        if (m_hWnd) DestroyWindow(m_hWnd);
    }
};

void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

RECT WorkArea()
{
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

RECT WindowRect(HWND h)
{
    RECT rc;
    GetWindowRect(h, &rc);
    return rc;
}

TEST(WindowList, IdleReachesEveryRegisteredWindowUntilRemoved)
{
    TestView a, b, c;
    ASSERT_NE(nullptr, a.Open(0, 0, 200, 100));
    ASSERT_NE(nullptr, b.Open(0, 0, 200, 100));
    ASSERT_NE(nullptr, c.Open(0, 0, 200, 100));
    EXPECT_TRUE(a.bCreated);
    WindowList list;
    EXPECT_EQ(1, list.Add(&a));
    EXPECT_EQ(1, list.Add(&b));
    EXPECT_EQ(1, list.Add(&c));
    EXPECT_EQ(0, list.Add(&b));
    EXPECT_EQ(&a, a.m_lpRegKey);
    list.OnIdle();
    EXPECT_EQ(1, a.nIdle);
    EXPECT_EQ(1, b.nIdle);
    EXPECT_EQ(1, c.nIdle);

    EXPECT_EQ(1, list.Remove(&b));
    EXPECT_EQ(0, list.Remove(&b));
    list.OnIdle();
    EXPECT_EQ(2, a.nIdle);
    EXPECT_EQ(1, b.nIdle);
    EXPECT_EQ(2, c.nIdle);

    // A window that unregisters itself while the pass runs: the others are
    // still visited once each.
    a.removeOnIdle = &list;
    list.OnIdle();
    EXPECT_EQ(3, a.nIdle);
    EXPECT_EQ(3, c.nIdle);
    EXPECT_EQ(1u, list.WindowCount());
    list.OnIdle();
    EXPECT_EQ(3, a.nIdle);
    EXPECT_EQ(4, c.nIdle);

    // One that unregisters a window later in the list: that one is skipped.
    list.Add(&a);
    list.Add(&b);  // order: c, a, b
    a.removeOnIdle = nullptr;
    c.removeOnIdle = &list;
    c.removeTarget = &b;
    b.nIdle = 0;
    list.OnIdle();
    EXPECT_EQ(4, a.nIdle);
    EXPECT_EQ(0, b.nIdle);
    EXPECT_EQ(2u, list.WindowCount());
}

TEST(WindowList, ShowAndEnableAllReachRegisteredWindowsOnly)
{
    TestView a, outside;
    ASSERT_NE(nullptr, a.Open(0, 0, 100, 100));
    ASSERT_NE(nullptr, outside.Open(0, 0, 100, 100));
    WindowList list;
    list.Add(&a);
    list.ShowAll(1);
    EXPECT_TRUE(IsWindowVisible(a.m_hWnd));
    EXPECT_FALSE(IsWindowVisible(outside.m_hWnd));
    list.EnableAll(0);
    EXPECT_NE(0u, GetWindowLongA(a.m_hWnd, GWL_STYLE) & WS_DISABLED);
    EXPECT_NE(0u, a.m_dwStyle & WS_DISABLED);
    EXPECT_EQ(0u, GetWindowLongA(outside.m_hWnd, GWL_STYLE) & WS_DISABLED);
    list.EnableAll(1);
    EXPECT_EQ(0u, GetWindowLongA(a.m_hWnd, GWL_STYLE) & WS_DISABLED);
    list.ShowAll(0);
    EXPECT_FALSE(IsWindowVisible(a.m_hWnd));
}

TEST(WindowList, AcceleratorsFireForTheActiveWindowAndTheirFocusControl)
{
    TestView view;
    HWND hWnd = view.Open(50, 50, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_NE(nullptr, hWnd);
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, hWnd,
                                reinterpret_cast<HMENU>(100), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, edit);
    ACCEL keys[2] = {{FVIRTKEY, 'A', 42}, {FVIRTKEY, 'B', 43}};
    HACCEL windowTable = CreateAcceleratorTableA(&keys[0], 1);
    HACCEL editTable = CreateAcceleratorTableA(&keys[1], 1);
    view.m_listAccel.push_back({windowTable, hWnd});
    view.m_listAccel.push_back({editTable, edit});
    WindowList list;
    list.Add(&view);
    SetForegroundWindow(hWnd);
    SetActiveWindow(hWnd);
    SetFocus(hWnd);
    Pump();
    ASSERT_EQ(hWnd, GetActiveWindow());

    MSG msg = {};
    msg.hwnd = hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = 'A';
    EXPECT_EQ(1, list.PreTranslate(&msg));
    EXPECT_EQ((std::vector<WPARAM>{MAKEWPARAM(42, 1)}), view.commands);

    view.commands.clear();
    msg.wParam = 'B';
    list.PreTranslate(&msg);  // the dialog manager may take it; no command
    EXPECT_TRUE(view.commands.empty());
    SetFocus(edit);
    Pump();
    view.commands.clear();  // the edit's focus notification
    msg.hwnd = edit;
    EXPECT_EQ(1, list.PreTranslate(&msg));
    EXPECT_EQ((std::vector<WPARAM>{MAKEWPARAM(43, 1)}), view.commands);

    // Nothing for a window the list does not know.
    TestView other;
    HWND otherWnd = other.Open(400, 50, 100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    view.commands.clear();
    SetForegroundWindow(otherWnd);
    SetActiveWindow(otherWnd);
    Pump();
    msg.hwnd = otherWnd;
    msg.wParam = 'C';
    EXPECT_EQ(0, list.PreTranslate(&msg));
    msg.wParam = 'A';  // the view is not active: its table stays quiet
    list.PreTranslate(&msg);
    EXPECT_TRUE(view.commands.empty());

    DestroyAcceleratorTable(windowTable);
    DestroyAcceleratorTable(editTable);
}

// A stand-in property sheet: a plain window that answers
// PSM_GETCURRENTPAGEHWND with whatever page it is told to have.
LRESULT CALLBACK FakeSheetProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == PSM_GETCURRENTPAGEHWND) return GetWindowLongPtrA(hWnd, GWLP_USERDATA);
    if (msg == PSM_ISDIALOGMESSAGE) return 0;
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

class FakeSheet : public SHEET_LINK_CLASS {
public:
    HWND hWnd = nullptr;
    WindowList *list = nullptr;
    int *deleted = nullptr;
    int nClosed = 0;

    FakeSheet(WindowList *l, int *flag) : list(l), deleted(flag)
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = FakeSheetProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "QmFakeSheet";
        RegisterClassA(&wc);
        hWnd = CreateWindowExA(0, "QmFakeSheet", "sheet", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    ~FakeSheet() override
    {
        list->RemoveSheet(this);
        if (hWnd) DestroyWindow(hWnd);
        *deleted = 1;
    }
    void SetPage(HWND page) { SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(page)); }
    HWND SheetWnd() const override { return hWnd; }
    int Close() override
    {
        ++nClosed;
        const int r = DestroyWindow(hWnd);
        hWnd = nullptr;
        return r;
    }
    void AddStyle(DWORD) override {}
    void RemoveStyle(DWORD) override {}
};

TEST(WindowList, ClosedSheetIsDestroyedDeletedAndItsOwnerNulled)
{
    WindowList list;
    int openDeleted = 0, closedDeleted = 0;
    FakeSheet *open = new FakeSheet(&list, &openDeleted);
    FakeSheet *closed = new FakeSheet(&list, &closedDeleted);
    ASSERT_NE(nullptr, open->hWnd);
    open->SetPage(open->hWnd);  // any page at all
    list.AddSheet(open, &open);
    list.AddSheet(closed, &closed);
    HWND closedWnd = closed->hWnd;
    MSG msg = {};
    msg.message = WM_NULL;
    EXPECT_EQ(1, list.PreTranslate(&msg));
    EXPECT_EQ(nullptr, closed);
    EXPECT_EQ(1, closedDeleted);
    EXPECT_FALSE(IsWindow(closedWnd));
    EXPECT_EQ(1u, list.SheetCount());
    EXPECT_EQ(0, list.PreTranslate(&msg));
    EXPECT_NE(nullptr, open);
    EXPECT_EQ(0, openDeleted);
    delete open;
    EXPECT_EQ(0u, list.SheetCount());
}

TEST(WindowBase, CommandSentFromInsideACommandIsDropped)
{
    TestView view;
    HWND hWnd = view.Open(0, 0, 200, 100);
    ASSERT_NE(nullptr, hWnd);
    view.bSendNested = true;
    SendMessageA(hWnd, WM_COMMAND, 1, 0);
    EXPECT_EQ((std::vector<LRESULT>{0}), view.nestedResults);
    EXPECT_EQ(0, view.m_bInCommand);
    SendMessageA(hWnd, WM_COMMAND, 3, 0);
    EXPECT_EQ((std::vector<WPARAM>{1, 3}), view.commands);
}

TEST(WindowBase, DestroyedWindowLeavesNoHandle)
{
    TestView view;
    HWND hWnd = view.Open(0, 0, 200, 100);
    ASSERT_EQ(hWnd, view.m_hWnd);
    DestroyWindow(hWnd);
    EXPECT_EQ(nullptr, view.m_hWnd);
}

TEST(Placement, ClampTable)
{
    const RECT work = {0, 0, 1000, 700};
    const RECT shifted = {60, 30, 1000, 700};  // a task bar at the left and top
    struct Case { RECT work; int x, y, w, h; int ex, ey; };
    const Case cases[] = {
        {work, 100, 100, 300, 200, 100, 100},    // inside
        {work, -50, -1, 300, 200, 0, 0},         // above and left
        {work, 800, 600, 300, 200, 700, 500},    // past right and bottom
        {work, 700, 500, 300, 200, 700, 500},    // ends exactly at the edge
        {work, 699, 499, 300, 200, 699, 499},
        {work, 100, 100, 1200, 800, 0, 0},       // larger than the work area
        {shifted, 10, 10, 300, 200, 60, 30},
        {shifted, 900, 650, 300, 200, 700, 500},
    };
    for (const Case &c : cases) {
        int x = c.x, y = c.y;
        ClampToWorkArea(x, y, c.w, c.h, c.work);
        EXPECT_EQ(c.ex, x) << c.x << "," << c.y;
        EXPECT_EQ(c.ey, y) << c.x << "," << c.y;
    }
}

TEST(Placement, RealWindowsArePlacedAndPulledInside)
{
    const RECT work = WorkArea();
    struct Case { int initX, initY; int ex, ey; };  // -1 expected: not moved
    const Case cases[] = {
        {WND_CLASS::kNoPosition, 50, -1, -1},
        {50, WND_CLASS::kNoPosition, -1, -1},
        {120, 80, 120, 80},
        {-30, -40, static_cast<int>(work.left), static_cast<int>(work.top)},
        {static_cast<int>(work.right) - 10, static_cast<int>(work.bottom) - 10,
         static_cast<int>(work.right) - 200, static_cast<int>(work.bottom) - 150},
    };
    for (const Case &c : cases) {
        TestView view;
        HWND hWnd = view.Open(33, 44, 200, 150);
        ASSERT_NE(nullptr, hWnd);
        view.RefreshStyle();
        view.m_nInitX = c.initX;
        view.m_nInitY = c.initY;
        view.PlaceWindow();
        const RECT rc = WindowRect(hWnd);
        EXPECT_EQ(c.ex < 0 ? 33 : c.ex, rc.left) << c.initX << "," << c.initY;
        EXPECT_EQ(c.ey < 0 ? 44 : c.ey, rc.top) << c.initX << "," << c.initY;
        EXPECT_EQ(200, rc.right - rc.left);
        EXPECT_EQ(150, rc.bottom - rc.top);
    }
}

TEST(Placement, CentredOverTheOwnersClientArea)
{
    TestView owner, view;
    HWND ownerWnd = owner.Open(100, 100, 400, 300);
    HWND hWnd = view.Open(0, 0, 200, 100);
    ASSERT_NE(nullptr, ownerWnd);
    ASSERT_NE(nullptr, hWnd);
    view.m_lpPlaceOwner = &owner;
    view.m_bPlaceCenter = 1;
    view.PlaceWindow();
    RECT oc, mc;
    GetClientRect(ownerWnd, &oc);
    GetClientRect(hWnd, &mc);
    const RECT rc = WindowRect(hWnd);
    EXPECT_EQ(100 + oc.right / 2 - mc.right / 2, rc.left);
    EXPECT_EQ(100 + oc.bottom / 2 - mc.bottom / 2, rc.top);

    view.m_bPlaceCenter = 0;  // the owner's corner
    view.PlaceWindow();
    EXPECT_EQ(100, WindowRect(hWnd).left);
    EXPECT_EQ(100, WindowRect(hWnd).top);
}

TEST(Layout, ClientSizeAndTrackLimits)
{
    TestView view;
    HWND hWnd = view.Open(10, 10, 300, 200);
    ASSERT_NE(nullptr, hWnd);
    view.RefreshStyle();
    view.SetPosAndClientSize(20, 30, 256, 160);
    RECT cr;
    GetClientRect(hWnd, &cr);
    EXPECT_EQ(256, cr.right);
    EXPECT_EQ(160, cr.bottom);
    EXPECT_EQ(20, WindowRect(hWnd).left);
    EXPECT_EQ(256, view.m_nDrawW);
    EXPECT_EQ(160, view.m_nDrawH);

    MINMAXINFO info = {};
    info.ptMaxTrackSize.x = 5000;
    info.ptMaxTrackSize.y = 4000;
    view.m_rcMinClient.Set(0, 0, 100, 50);
    view.GetMinMaxInfo(&info);
    EXPECT_EQ(100 + view.m_nNonClientW, info.ptMinTrackSize.x);
    EXPECT_EQ(5000, info.ptMaxTrackSize.x);
    view.m_rcMaxClient.Set(0, 0, 400, 300);
    view.GetMinMaxInfo(&info);
    EXPECT_EQ(300 + view.m_nNonClientH, info.ptMaxTrackSize.y);
}

TEST(Mouse, CursorInsideAndOutsideTheDrawingArea)
{
    TestView view;
    HWND hWnd = view.Open(100, 100, 300, 200);
    ASSERT_NE(nullptr, hWnd);
    view.RefreshStyle();
    POINT origin = {0, 0};
    ClientToScreen(hWnd, &origin);
    SetCursorPos(origin.x + 15, origin.y + 25);
    EXPECT_EQ(1, view.UpdateCursorPos(0, 0));
    EXPECT_EQ(15, view.m_mouse.x);
    EXPECT_EQ(25, view.m_mouse.y);
    SetCursorPos(origin.x - 5, origin.y + 25);
    EXPECT_EQ(0, view.UpdateCursorPos(0, 0));
    EXPECT_EQ(15, view.m_mouse.x);
    EXPECT_EQ(1, view.UpdateCursorPos(1, 0));
    EXPECT_EQ(-5, view.m_mouse.x);
}

int g_leftDown = 0;
int FakeButtons(int vk)
{
    return vk == VK_LBUTTON ? g_leftDown : 0;
}

TEST(Mouse, PressIsReportedOncePerPress)
{
    MouseState::ButtonFn previous = MouseState::SetButtonFn(FakeButtons);
    MouseState a, b;
    g_leftDown = 0;
    a.Update(kMouseAll);
    g_leftDown = 1;
    a.Update(kMouseAll);
    EXPECT_EQ(1, a.bLeft);
    EXPECT_EQ(1, a.bLeftPressed);
    for (int i = 0; i < 3; ++i) {
        a.Update(kMouseAll);
        EXPECT_EQ(0, a.bLeftPressed);
    }
    b.Update(kMouseAll);  // the latch is shared: another window sees no new edge
    EXPECT_EQ(0, b.bLeftPressed);
    g_leftDown = 0;
    a.Update(kMouseAll);
    EXPECT_EQ(1, a.bLeftReleased);
    EXPECT_EQ(0, a.bLeft);
    a.Update(kMouseAll);
    EXPECT_EQ(0, a.bLeftReleased);
    g_leftDown = 1;
    a.Update(kMouseAll);
    EXPECT_EQ(1, a.bLeftPressed);
    g_leftDown = 0;
    a.Update(kMouseAll);
    MouseState::SetButtonFn(previous);
}

TEST(MessageNames, FirstNameWinsAndUnknownNumbersAreDecimal)
{
    struct Case { UINT msg; const char *name; };
    const Case cases[] = {
        {0x0000, "WM_NULL"},          {0x0001, "WM_CREATE"},
        {0x0100, "WM_KEYFIRST"},      {0x010F, "WM_IME_COMPOSITION"},
        {0x0200, "WM_MOUSEFIRST"},    {0x0111, "WM_COMMAND"},
        {0x038F, "WM_PENWINLAST"},    {0x8000, "WM_APP"},
        {0x0400, "WM_USER"},          {0x0401, "1025"},
        {0x7FFF, "32767"},
    };
    for (const Case &c : cases) EXPECT_STREQ(c.name, MessageName(c.msg)) << c.msg;
}

}  // namespace
