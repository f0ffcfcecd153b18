#pragma once
// A small bound dialog over the test template IDD_FW_BIND, simple test
// kinds of wrappers, and a message pump, shared by the dialog, hook and
// sheet tests.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "data/Report.h"
#include "data/tests/TestSupport.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlInit.h"
#include "framework/Dialog.h"
#include "framework/WindowList.h"
#include "framework/tests/framework_tests_resource.h"

namespace fwtest {

inline void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Counts what the dialog routes to a wrapper.
struct CtrlCalls {
    int nChange = 0;
    int nKillFocus = 0;
    int nBeginUpdate = 0;
    int nRestore = 0;
    int nKeyDown = 0;
};

// An int in an edit (kind 2). Its change handler writes the controls back
// into the data, as the real dialogs do: while the lock is raised that
// write must do nothing.
class TestEdit : public CTRL_EDIT_CLASS {
public:
    CTRL_EDITVAL_INIT<int> m_init;
    int *m_pValue = nullptr;
    CtrlCalls calls;

    TestEdit() : CTRL_EDIT_CLASS(kCtrlEditVal) {}
    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, const CTRL_EDITVAL_INIT<int> &init)
    {
        m_nEditType = 1;
        CTRL_CLASS::Attach(dlg, init.nID);
        m_pValue = init.pValue;
    }
    void UpdateCtrl() override
    {
        if (m_hWnd && m_pValue) SetDlgItemInt(m_hParent, m_nID, static_cast<UINT>(*m_pValue), TRUE);
    }
    int UpdateData() override
    {
        if (IsLocked() || !m_hWnd || !m_pValue) return 0;
        BOOL ok = FALSE;
        const int v = static_cast<int>(GetDlgItemInt(m_hParent, m_nID, &ok, TRUE));
        if (ok) *m_pValue = v;
        return ok;
    }
    void OnChange() override
    {
        ++calls.nChange;
        m_lpParentDlg->UpdateData();
    }
    void OnKillFocus() override { ++calls.nKillFocus; }
    void OnKeyDown(WPARAM, LPARAM, int) override { ++calls.nKeyDown; }
};

// An int flag in a check box (kind 5).
class TestCheck : public CTRL_CLASS {
public:
    CTRL_CHECK_INIT<int> m_init;
    int *m_pValue = nullptr;

    TestCheck() : CTRL_CLASS(kCtrlCheck) {}
    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, const CTRL_CHECK_INIT<int> &init)
    {
        CTRL_CLASS::Attach(dlg, init.nID);
        m_pValue = init.pValue;
    }
    void UpdateCtrl() override
    {
        if (m_hWnd && m_pValue) SendMessageA(m_hWnd, BM_SETCHECK, *m_pValue, 0);
    }
    int UpdateData() override
    {
        if (IsLocked() || !m_hWnd || !m_pValue) return 0;
        *m_pValue = static_cast<int>(SendMessageA(m_hWnd, BM_GETCHECK, 0, 0));
        return 1;
    }
};

// A stand-in list (kind 8) over any item: records what the dialog calls.
class TestList : public CTRL_CLASS {
public:
    CTRL_ID_INIT m_init;
    CtrlCalls calls;

    TestList() : CTRL_CLASS(kCtrlList) {}
    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, const CTRL_ID_INIT &init) { CTRL_CLASS::Attach(dlg, init.nID); }
    void OnChange() override { ++calls.nChange; }
    void BeginUpdate() override { ++calls.nBeginUpdate; }
    void RestoreSelection() override { ++calls.nRestore; }
    void OnKeyDown(WPARAM, LPARAM, int) override { ++calls.nKeyDown; }
};

class TestDlg;
inline TestDlg *g_pTestDlg = nullptr;

// The working copy: a number, a flag.
class TestDlg : public DLG_CLASS {
public:
    int value = 0;
    int flag = 0;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> vecButton;
    VECTOR_CLASS<TestEdit> vecEdit;
    VECTOR_CLASS<TestCheck> vecCheck;
    VECTOR_CLASS<TestList> vecList;
    int nAttached = 0;
    // Run once from a timer after the dialog initialised (drives a modal one).
    std::function<void(TestDlg &)> script;
    std::vector<WPARAM> keyDowns;
    std::vector<WPARAM> keyUps;
    std::vector<WPARAM> hookKeys;
    std::vector<uint16_t> valueChanges;  // FindCommandCtrl of every command

    explicit TestDlg(WindowList *list, int resourceId = IDD_FW_BIND, DLG_CLASS *parent = nullptr)
        : DLG_CLASS(resourceId, parent, 1, list)
    {
        SetProc(DlgProcOf<TestDlg, &g_pTestDlg>);
        if (resourceId != IDD_FW_BIND) return;
        AddButton(vecButton, IDC_FW_APPLY);
        AddButton(vecButton, IDOK);
        vecEdit.push_back(TestEdit());
        vecEdit.At(0).m_init.nID = IDC_FW_NUMBER;
        vecEdit.At(0).m_init.pValue = &value;
        vecCheck.push_back(TestCheck());
        vecCheck.At(0).m_init.nID = IDC_FW_CHECK;
        vecCheck.At(0).m_init.pValue = &flag;
        vecList.push_back(TestList());
        vecList.At(0).m_init.nID = IDC_FW_LABEL;
    }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnInitDialog(wParam, lParam);
        nAttached = AttachCtrls(vecButton) + AttachCtrls(vecEdit) + AttachCtrls(vecCheck) + AttachCtrls(vecList);
        UpdateCtrls();
        m_bInit = 1;
        if (script) SetTimer(m_hWnd, 1, 10, nullptr);
    }

    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnCommand(wParam, lParam);
        valueChanges.push_back(FindCommandCtrl(wParam));
        if (LOWORD(wParam) == IDOK && HIWORD(wParam) == 0) {
            UpdateData();
            End(IDOK);
        } else if (LOWORD(wParam) == IDCANCEL) {
            End(IDCANCEL);
        }
    }

    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
        switch (msg) {
        case WM_TIMER:
            if (wParam == 1) {
                KillTimer(hWnd, 1);
                std::function<void(TestDlg &)> run = script;
                if (run) run(*this);
                return 1;
            }
            break;
        case WM_KEYDOWN: keyDowns.push_back(wParam); break;
        case WM_KEYUP: keyUps.push_back(wParam); break;
        case WM_HOOKKEY: hookKeys.push_back(wParam); break;
        case WM_CLOSE: End(0); return 1;
        default: break;
        }
        return result ? 1 : 0;
    }
};

}  // namespace fwtest
