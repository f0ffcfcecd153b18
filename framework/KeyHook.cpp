// The editor thread's keyboard hook and the per-dialog hook objects.
#include "framework/KeyHook.h"

#include <imm.h>

#include "data/Report.h"

namespace {

const char kHookProp[] = "cHook";

HHOOK s_hHook = nullptr;
int s_bCtrlHeld = 0;

constexpr WPARAM kVkTab = 9;
constexpr WPARAM kVkEnter = 13;
constexpr WPARAM kVkCtrl = 17;
constexpr WPARAM kVkEsc = 27;

// The keys a dialog gets as WM_HOOKKEY while a control has the focus.
struct PassKeyRange {
    WPARAM first;
    WPARAM last;
};
const PassKeyRange kPassKeys[] = {
    {VK_SPACE, VK_SPACE},
    {VK_LEFT, VK_DOWN},
    {VK_DELETE, VK_DELETE},
    {VK_F1, VK_F8},
};

ImeState ReadImeState(HWND hWnd)
{
    HIMC imc = ImmGetContext(hWnd);
    if (!imc) {
        ECMSP("%s", "Err ImmGetContext");
        return ImeState::NoContext;
    }
    const LONG length = ImmGetCompositionStringA(imc, GCS_COMPSTR, nullptr, 0);
    ImmReleaseContext(hWnd, imc);
    return length > 0 ? ImeState::Composing : ImeState::Idle;
}

// The focus is a multi-line edit that takes Enter as a line break.
int FocusTakesEnter()
{
    HWND focus = GetFocus();
    if (!focus) return 0;
    char name[16] = {};
    GetClassNameA(focus, name, sizeof name);
    const LONG style = GetWindowLongA(focus, GWL_STYLE);
    return !lstrcmpiA(name, "Edit") && (style & ES_MULTILINE) && (style & ES_WANTRETURN) ? 1 : 0;
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code < 0 || code == HC_NOREMOVE) return CallNextHookEx(s_hHook, code, wParam, lParam);
    const HWND active = GetActiveWindow();
    const cHook *hook = active ? static_cast<const cHook *>(GetPropA(active, kHookProp)) : nullptr;
    HookTarget target = HookTarget::None;
    if (hook && hook->m_hWnd == active) target = hook->m_bEatEsc ? HookTarget::EatEsc : HookTarget::Dialog;
    else if (hook) target = HookTarget::Elsewhere;
    const ImeState ime = ReadImeState(active);
    const int bKeyUp = (static_cast<unsigned long>(lParam) >> 31) & 1;
    const HookKeyDecision d =
        DecideHookKey(wParam, bKeyUp, hook ? hook->m_bModeless : 0, target, ime, s_bCtrlHeld,
                      wParam == kVkEnter ? FocusTakesEnter() : 0);
    if (d.nCtrlHeld >= 0) s_bCtrlHeld = d.nCtrlHeld;
    if (d.bSwallow) return 1;
    if (hook) {
        if (d.bPostHookKey) PostMessageA(hook->m_hWnd, WM_HOOKKEY, wParam, lParam);
        if (d.bPostKeyDown) PostMessageA(hook->m_hWnd, WM_KEYDOWN, wParam, lParam);
        if (d.bPostKeyUp) PostMessageA(hook->m_hWnd, WM_KEYUP, wParam, lParam);
    }
    return CallNextHookEx(s_hHook, code, wParam, lParam);
}

}  // namespace

HookKeyDecision DecideHookKey(WPARAM vk, int bKeyUp, int bModeless, HookTarget target, ImeState ime,
                              int bCtrlHeld, int bFocusTakesEnter)
{
    HookKeyDecision d;
    // Esc outside the dialogs (message boxes, a property sheet's frame, the
    // main view) closes nothing, unless the input method is composing or its
    // state cannot be read. A sheet's pages are children of its frame, so
    // the frame is the active window also while a page's control has the
    // focus: Esc never discards a sheet's unapplied pages; its Cancel button
    // and its close box do.
    if (target == HookTarget::None || target == HookTarget::EatEsc) {
        if (vk == kVkEsc && ime == ImeState::Idle) {
            d.bSwallow = 1;
            return d;
        }
    }
    if (target != HookTarget::Dialog && target != HookTarget::EatEsc) return d;

    int ctrl = bCtrlHeld;
    if (bKeyUp) {
        if (vk == kVkCtrl) d.nCtrlHeld = ctrl = 0;
        if (!(bModeless && ctrl)) d.bPostKeyUp = 1;
        return d;
    }
    // Enter that the input method or a multi-line edit takes is not copied:
    // the dialog loop would turn the copy into its default button's command.
    if (vk == kVkEnter && (ime == ImeState::Composing || bFocusTakesEnter)) return d;
    if (vk == kVkTab) return d;
    // Esc reaches the dialog as it is (the dialog loop makes it the Cancel
    // of the window with the focus); a copy would be a second Cancel, for
    // whichever window the hook found active when the key came: a nested
    // dialog's owner (the event window behind its chooser) once the key
    // had closed the nested one.
    if (vk == kVkEsc) return d;
    if (ime == ImeState::Idle && cHook::IsPassKey(vk)) {
        d.bPostHookKey = 1;
        return d;
    }
    if (vk == kVkCtrl) d.nCtrlHeld = ctrl = 1;
    // A modeless dialog with Ctrl held gets no copies: its accelerators
    // work through the message loop instead.
    if (!(bModeless && ctrl)) d.bPostKeyDown = 1;
    return d;
}

cHook::~cHook()
{
    Detach();
}

void cHook::Detach()
{
    if (m_hWnd && IsWindow(m_hWnd) && GetPropA(m_hWnd, kHookProp) == this) RemovePropA(m_hWnd, kHookProp);
    m_hWnd = nullptr;
}

int cHook::Install(HWND hWnd, int bModeless, int bEatEsc)
{
    m_hWnd = hWnd;
    m_bModeless = bModeless;
    m_bEatEsc = bEatEsc;
    if (hWnd) SetPropA(hWnd, kHookProp, this);
    if (!s_hHook) s_hHook = SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, nullptr, GetCurrentThreadId());
    return s_hHook != nullptr;
}

int cHook::IsPassKey(WPARAM vk)
{
    for (const PassKeyRange &range : kPassKeys) {
        if (vk >= range.first && vk <= range.last) return 1;
    }
    return 0;
}

int cHook::CtrlHeld()
{
    return s_bCtrlHeld;
}

void cHook::SetCtrlHeld(int held)
{
    s_bCtrlHeld = held ? 1 : 0;
}

int cHook::IsInstalled()
{
    return s_hHook != nullptr;
}

void cHook::Uninstall()
{
    if (s_hHook) UnhookWindowsHookEx(s_hHook);
    s_hHook = nullptr;
}
