/*
 * Two modal input dialogs, each created on the heap by its Show function into a global pointer.
 * That global's address is the template argument given to DlgProcOf for the dialog's procedure.
 * Each constructor binds one edit control to the caller's variable. OnInitDialog attaches that
 * control, then sets the caption and focus. OK runs UpdateData and then ends with IDOK, and cancel
 * ends with 0. Once DoModal returns, the object is deleted with SafeDelete.
 */
#include "framework/InputDialogs.h"

#include <new>

#include "data/Report.h"
#include "framework/resources/framework_ids.h"

// Each global is set only while its Show function runs: it is created there and deleted after
// DoModal.
DLG_INPUT *g_pDlgInput = nullptr;
DLG_INPUT_STR *g_pDlgInputStr = nullptr;

namespace {

// What both dialogs do with their messages: the shared routing, and the
// close box cancels.
template <class D>
LRESULT InputWndProc(D &dlg, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The shared routing always runs first, even for WM_CLOSE.
    const LRESULT result = dlg.Dispatch(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        // The close box ends the dialog with 0 and the message counts as handled, so the bound
        // variable is not updated.
        dlg.End(0);
        return 1;
    }
    return result ? 1 : 0;
}

// OK copies the edit into the bound variable; cancel (the button, Escape)
// leaves it alone.
void InputCommand(DLG_CLASS &dlg, WPARAM wParam)
{
    switch (LOWORD(wParam)) {
    case IDC_INPUT_OK:
        // UpdateData runs before End closes the dialog, so the edit's contents reach the bound
        // variable while the control still exists.
        dlg.UpdateData();
        dlg.End(IDOK);
        break;
    case IDC_INPUT_CANCEL:
    // IDCANCEL is the command the dialog loop sends for Escape, so Escape is handled the same way
    // as the Cancel button.
    case IDCANCEL:
        dlg.End(0);
        break;
    default:
        break;
    }
}

// The caption, the whole text selected and the focus in the edit.
void InputReady(DLG_CLASS &dlg, const std::string &title)
{
    SetWindowTextA(dlg.m_hWnd, title.c_str());
    dlg.UpdateCtrls();
    HWND edit = GetDlgItem(dlg.m_hWnd, IDC_INPUT_EDIT);
    SendMessageA(edit, EM_SETSEL, 0, 99);
    SetFocus(edit);
    dlg.m_bInit = 1;
}

}  // namespace

// --- Number --------------------------------------------------------------------

DLG_INPUT::DLG_INPUT(DLG_CLASS *parent, WindowList *windowList, int *pValue, int nMin, int nMax,
                     const char *title, WND_CLASS *placeRef, int bCenter)
    : DLG_CLASS(IDD_INPUT, parent, 1, windowList, placeRef, bCenter), m_lpValue(pValue)
{
    SetProc(&DlgProcOf<DLG_INPUT, &g_pDlgInput>);
    m_strTitle = title ? title : "";
    // There is a single edit, at index 0, bound to pValue and limited to nMin..nMax, with spin
    // IDC_INPUT_SPIN stepping by 1.
    m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
    CTRL_EDITVAL_INIT<int> &init = m_vecEditVal.At(0).m_init;
    init.nID = IDC_INPUT_EDIT;
    init.pValue = pValue;
    init.nMin = nMin;
    init.nMax = nMax;
    init.nSpinID = IDC_INPUT_SPIN;
    init.nStep = 1;
}

void DLG_INPUT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    // The control is attached after the base initialisation and before InputReady, so the edit
    // exists before it is selected and focused.
    AttachCtrls(m_vecEditVal);
    InputReady(*this, m_strTitle);
}

void DLG_INPUT::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    InputCommand(*this, wParam);
}

LRESULT DLG_INPUT::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return InputWndProc(*this, hWnd, msg, wParam, lParam);
}

INT_PTR ShowDlgInput(DLG_CLASS *parent, WindowList *windowList, int *pValue, int nMin, int nMax,
                     const char *title, WND_CLASS *placeRef, int bCenter)
{
    // Any instance left from an earlier call is deleted before a new one is made.
    SafeDelete(g_pDlgInput);
    // nothrow makes a failed allocation return null, which leads to the out-of-memory box and a 0
    // result.
    g_pDlgInput = new (std::nothrow) DLG_INPUT(parent, windowList, pValue, nMin, nMax, title, placeRef, bCenter);
    if (!g_pDlgInput) {
        OutOfMemoryBox();
        return 0;
    }
    // The result is the value the dialog was ended with: IDOK from OK, or 0 from any cancel.
    const INT_PTR result = g_pDlgInput->DoModal(0);
    SafeDelete(g_pDlgInput);
    return result;
}

// --- Text ------------------------------------------------------------------------

DLG_INPUT_STR::DLG_INPUT_STR(DLG_CLASS *parent, WindowList *windowList, std::string *pString, int limit,
                             int bCountChars, const char *title, WND_CLASS *placeRef, int bCenter)
    : DLG_CLASS(IDD_INPUT_STR, parent, 1, windowList, placeRef, bCenter), m_lpString(pString)
{
    SetProc(&DlgProcOf<DLG_INPUT_STR, &g_pDlgInputStr>);
    m_strTitle = title ? title : "";
    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    CTRL_EDITSTR_INIT &init = m_vecEditStr.At(0).m_init;
    init.nID = IDC_INPUT_EDIT;
    init.pStr = pString;
    // nFetchMax is one more than limit; for example, limit 20 gives 21. nMaxChars is 20 only with
    // bCountChars, and otherwise 0.
    init.nFetchMax = limit + 1;
    init.nMaxChars = bCountChars ? limit : 0;
    init.nMaxLines = 1;
    init.bCountChars = bCountChars;
}

void DLG_INPUT_STR::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditStr);
    InputReady(*this, m_strTitle);
}

void DLG_INPUT_STR::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    InputCommand(*this, wParam);
}

LRESULT DLG_INPUT_STR::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return InputWndProc(*this, hWnd, msg, wParam, lParam);
}

INT_PTR ShowDlgInputStr(DLG_CLASS *parent, WindowList *windowList, std::string *pString, int limit,
                        int bCountChars, const char *title, WND_CLASS *placeRef, int bCenter)
{
    SafeDelete(g_pDlgInputStr);
    g_pDlgInputStr = new (std::nothrow)
        DLG_INPUT_STR(parent, windowList, pString, limit, bCountChars, title, placeRef, bCenter);
    if (!g_pDlgInputStr) {
        OutOfMemoryBox();
        return 0;
    }
    const INT_PTR result = g_pDlgInputStr->DoModal(0);
    SafeDelete(g_pDlgInputStr);
    return result;
}
