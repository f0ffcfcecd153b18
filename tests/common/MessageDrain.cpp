#include "tests/common/MessageDrain.h"

#include "tests/common/StateWait.h"

namespace testsupport
{
namespace
{

// A round that keeps finding work is a window or message that renews itself;
// this many rounds are as far as one drain follows it.
constexpr int kMaxRounds = 8;
// Paints (and timer messages) of one round: a window that never validates
// its area would come back for ever.
constexpr int kMaxPaints = 256;

UINT MarkMessage()
{
    static const UINT mark = RegisterWindowMessageA("QuillmoorTestDrainMark");
    return mark;
}

// The mark's window keeps the number of the last mark it was handed in its
// user data: also when a nested loop (a modal dialog that one of the
// drained messages opened) dispatches the mark.
LRESULT CALLBACK MarkProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == MarkMessage()) {
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

// The thread's message-only window for the marks, made on first use.
HWND MarkWindow()
{
    static const ATOM cls = [] {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = &MarkProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "QuillmoorTestDrain";
        return RegisterClassA(&wc);
    }();
    thread_local HWND window = nullptr;
    if (!window || !IsWindow(window))
        window = CreateWindowExA(0, MAKEINTATOM(cls), "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    return window;
}

LONG_PTR MarkSeen(HWND mark) { return GetWindowLongPtrA(mark, GWLP_USERDATA); }

void Dispatch(MSG &msg, PreTranslateFn pre)
{
    if (pre && pre(&msg)) return;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

}  // namespace

int DrainMessages(PreTranslateFn pre)
{
    const HWND mark = MarkWindow();
    const UINT markMsg = MarkMessage();
    int busyRounds = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        bool work = false;
        const LONG_PTR token = MarkSeen(mark) + 1;
        PostMessageA(mark, markMsg, static_cast<WPARAM>(token), 0);
        // The queue hands out sent, posted and input messages before paints
        // and timers: up to the mark, everything queued before it. (An empty
        // queue before the mark: a nested loop took it without dispatching.)
        MSG msg;
        while (MarkSeen(mark) < token && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue;  // the test program's own loop is gtest's
            if (msg.hwnd == mark && msg.message == markMsg) {
                // Through pre as well: a program's loop looks at its windows
                // per message (a sheet its buttons ended goes there).
                SetWindowLongPtrA(mark, GWLP_USERDATA, static_cast<LONG_PTR>(msg.wParam));
                if (pre) pre(&msg);
                continue;
            }
            work = true;
            Dispatch(msg, pre);
        }
        // Then the paints the handling left, and the timers already due (as
        // an idle loop would run them; none is waited for). The last look,
        // which finds nothing, also lets the system show what the windows
        // drew.
        for (const UINT kind : {UINT(WM_PAINT), UINT(WM_TIMER)}) {
            for (int n = 0; n < kMaxPaints && PeekMessageA(&msg, nullptr, kind, kind, PM_REMOVE); ++n) {
                work = true;
                Dispatch(msg, pre);
            }
        }
        if (!work) break;
        ++busyRounds;
    }
    return busyRounds;
}

bool DrainUntil(const std::function<bool()> &reached, const std::string &wanted,
                const std::function<std::string()> &seen, PreTranslateFn pre)
{
    const DWORD start = GetTickCount();
    for (;;) {
        DrainMessages(pre);
        if (reached()) return true;
        const DWORD spent = GetTickCount() - start;
        if (spent >= kStateDeadlineMs) break;
        // Wakes at the next message (a timer's, another thread's) or after a
        // short while for a state that no message announces.
        const DWORD left = kStateDeadlineMs - spent;
        MsgWaitForMultipleObjectsEx(0, nullptr, left < 50 ? left : 50, QS_ALLINPUT, 0);
    }
    ReportMissedState(wanted, seen ? seen() : std::string("it not yet"));
    return false;
}

}  // namespace testsupport
