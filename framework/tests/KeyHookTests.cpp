// The keyboard hook. Cases:
//  - the decision as a table: Esc is swallowed only in a window without a
//    hook object (or one that eats Esc) and only when no composition is in
//    progress and the input method could be read; pass keys become one
//    WM_HOOKKEY and no WM_KEYDOWN; other keys one WM_KEYDOWN; Esc in a
//    dialog is passed on and never copied (one key, one Cancel); Enter during a
//    composition or into a multi-line edit that takes it, and Tab, are only
//    passed on; a modeless dialog gets no copies while Ctrl is held, a modal
//    one does; Ctrl sets and clears the flag; a hook object of another
//    window gets nothing
//  - IsPassKey over every key code
//  - for real: keys typed into a modeless dialog's edit reach the dialog as
//    one WM_HOOKKEY (arrow) or one WM_KEYDOWN copy (letter)
#include <gtest/gtest.h>

#include <string>

#include "framework/KeyHook.h"
#include "framework/tests/DialogTestSupport.h"
#include "tests/common/StateWait.h"

using namespace fwtest;

namespace {

TEST(KeyHook, DecisionTable)
{
    using T = HookTarget;
    using I = ImeState;
    struct Row {
        const char *what;
        WPARAM vk;
        int up, modeless, ctrl;
        T target;
        I ime;
        int swallow, hookKey, keyDown, keyUp, ctrlAfter;
    } rows[] = {
        {"Esc, no hook object", VK_ESCAPE, 0, 0, 0, T::None, I::Idle, 1, 0, 0, 0, -1},
        {"Esc up, no hook object", VK_ESCAPE, 1, 0, 0, T::None, I::Idle, 1, 0, 0, 0, -1},
        {"Esc, composing", VK_ESCAPE, 0, 0, 0, T::None, I::Composing, 0, 0, 0, 0, -1},
        {"Esc, no input context", VK_ESCAPE, 0, 0, 0, T::None, I::NoContext, 0, 0, 0, 0, -1},
        {"Esc, object eats Esc", VK_ESCAPE, 0, 0, 0, T::EatEsc, I::Idle, 1, 0, 0, 0, -1},
        {"Esc in a dialog", VK_ESCAPE, 0, 0, 0, T::Dialog, I::Idle, 0, 0, 0, 0, -1},
        {"Esc in a modeless dialog", VK_ESCAPE, 0, 1, 0, T::Dialog, I::Idle, 0, 0, 0, 0, -1},
        {"Esc in a dialog, composing", VK_ESCAPE, 0, 0, 0, T::Dialog, I::Composing, 0, 0, 0, 0, -1},
        {"Esc up in a dialog", VK_ESCAPE, 1, 0, 0, T::Dialog, I::Idle, 0, 0, 0, 1, -1},
        {"letter, no hook object", 'A', 0, 0, 0, T::None, I::Idle, 0, 0, 0, 0, -1},
        {"arrow, object elsewhere", VK_DOWN, 0, 0, 0, T::Elsewhere, I::Idle, 0, 0, 0, 0, -1},
        {"arrow", VK_DOWN, 0, 0, 0, T::Dialog, I::Idle, 0, 1, 0, 0, -1},
        {"space", VK_SPACE, 0, 1, 0, T::Dialog, I::Idle, 0, 1, 0, 0, -1},
        {"Delete", VK_DELETE, 0, 0, 0, T::Dialog, I::Idle, 0, 1, 0, 0, -1},
        {"F8", VK_F8, 0, 0, 0, T::Dialog, I::Idle, 0, 1, 0, 0, -1},
        {"F9", VK_F9, 0, 0, 0, T::Dialog, I::Idle, 0, 0, 1, 0, -1},
        {"arrow, composing", VK_DOWN, 0, 0, 0, T::Dialog, I::Composing, 0, 0, 1, 0, -1},
        {"arrow, no input context", VK_DOWN, 0, 0, 0, T::Dialog, I::NoContext, 0, 0, 1, 0, -1},
        {"letter", 'A', 0, 0, 0, T::Dialog, I::Idle, 0, 0, 1, 0, -1},
        {"Enter", VK_RETURN, 0, 0, 0, T::Dialog, I::Idle, 0, 0, 1, 0, -1},
        {"Enter, composing", VK_RETURN, 0, 0, 0, T::Dialog, I::Composing, 0, 0, 0, 0, -1},
        {"Enter, no input context", VK_RETURN, 0, 0, 0, T::Dialog, I::NoContext, 0, 0, 1, 0, -1},
        {"Tab", VK_TAB, 0, 0, 0, T::Dialog, I::Idle, 0, 0, 0, 0, -1},
        {"letter up", 'A', 1, 0, 0, T::Dialog, I::Idle, 0, 0, 0, 1, -1},
        {"Ctrl, modal", VK_CONTROL, 0, 0, 0, T::Dialog, I::Idle, 0, 0, 1, 0, 1},
        {"Ctrl, modeless", VK_CONTROL, 0, 1, 0, T::Dialog, I::Idle, 0, 0, 0, 0, 1},
        {"letter with Ctrl, modal", 'S', 0, 0, 1, T::Dialog, I::Idle, 0, 0, 1, 0, -1},
        {"letter with Ctrl, modeless", 'S', 0, 1, 1, T::Dialog, I::Idle, 0, 0, 0, 0, -1},
        {"letter up with Ctrl, modeless", 'S', 1, 1, 1, T::Dialog, I::Idle, 0, 0, 0, 0, -1},
        {"Ctrl up, modeless", VK_CONTROL, 1, 1, 1, T::Dialog, I::Idle, 0, 0, 0, 1, 0},
        {"arrow with Ctrl, modeless", VK_DOWN, 0, 1, 1, T::Dialog, I::Idle, 0, 1, 0, 0, -1},
        {"letter, object eats Esc", 'A', 0, 0, 0, T::EatEsc, I::Idle, 0, 0, 1, 0, -1},
    };
    for (const Row &r : rows) {
        const HookKeyDecision d = DecideHookKey(r.vk, r.up, r.modeless, r.target, r.ime, r.ctrl);
        EXPECT_EQ(r.swallow, d.bSwallow) << r.what;
        EXPECT_EQ(r.hookKey, d.bPostHookKey) << r.what;
        EXPECT_EQ(r.keyDown, d.bPostKeyDown) << r.what;
        EXPECT_EQ(r.keyUp, d.bPostKeyUp) << r.what;
        EXPECT_EQ(r.ctrlAfter, d.nCtrlHeld) << r.what;
    }
    // Enter into a multi-line edit that takes it is only passed on (a copy
    // would press the dialog's default button); other keys are copied as before.
    const HookKeyDecision enter = DecideHookKey(VK_RETURN, 0, 0, T::Dialog, I::Idle, 0, 1);
    EXPECT_EQ(0, enter.bPostKeyDown + enter.bPostHookKey + enter.bSwallow);
    EXPECT_EQ(1, DecideHookKey('A', 0, 0, T::Dialog, I::Idle, 0, 1).bPostKeyDown);
}

TEST(KeyHook, PassKeys)
{
    for (WPARAM vk = 0; vk < 256; ++vk) {
        const bool pass = vk == 0x20 || (vk >= 0x25 && vk <= 0x28) || vk == 0x2E || (vk >= 0x70 && vk <= 0x77);
        EXPECT_EQ(pass ? 1 : 0, cHook::IsPassKey(vk)) << vk;
    }
    EXPECT_EQ(2024u, static_cast<unsigned>(WM_HOOKKEY));
}

void Type(WORD vk)
{
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

size_t CountOf(const std::vector<WPARAM> &keys, WPARAM vk)
{
    size_t n = 0;
    for (WPARAM k : keys) n += k == vk;
    return n;
}

TEST(KeyHook, KeysTypedIntoAControlReachTheDialog)
{
    InitCommonControls();
    WindowList list;
    g_pTestDlg = new TestDlg(&list);
    TestDlg &dlg = *g_pTestDlg;
    dlg.Create(0, 1);
    ASSERT_TRUE(IsWindow(dlg.m_hWnd));
    EXPECT_EQ(1, cHook::IsInstalled());
    SetForegroundWindow(dlg.m_hWnd);
    SetActiveWindow(dlg.m_hWnd);
    HWND edit = GetDlgItem(dlg.m_hWnd, IDC_FW_NUMBER);
    SetFocus(edit);
    testsupport::WaitForState([&] { return GetActiveWindow() == dlg.m_hWnd && GetFocus() == edit; }, &Pump);
    ASSERT_EQ(dlg.m_hWnd, GetActiveWindow());
    dlg.keyDowns.clear();
    dlg.hookKeys.clear();

    Type(VK_DOWN);
    Type('A');
    // The letter comes after the arrow: once it is there, both are.
    if (!testsupport::WaitForState([&] { return CountOf(dlg.keyDowns, 'A') > 0; }, &Pump))
        testsupport::ReportMissedState("the letter at the dialog", std::to_string(dlg.keyDowns.size()) + " keys");

    EXPECT_EQ(1u, dlg.hookKeys.size());
    EXPECT_EQ(1u, CountOf(dlg.hookKeys, VK_DOWN));
    // The arrow comes back once (from WM_HOOKKEY), the letter once (posted).
    EXPECT_EQ(1u, CountOf(dlg.keyDowns, VK_DOWN));
    EXPECT_EQ(1u, CountOf(dlg.keyDowns, 'A'));
    EXPECT_EQ(2u, dlg.keyDowns.size());
    // The edit still got its keys.
    char text[16] = {};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STRNE("", text);

    SafeDelete(g_pTestDlg);
    cHook::Uninstall();
    EXPECT_EQ(0, cHook::IsInstalled());
    Pump();
}

}  // namespace
