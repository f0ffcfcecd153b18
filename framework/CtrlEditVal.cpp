// The numeric edit's window side: the key filter and the keys of an input
// method's result.
#include "framework/CtrlEditVal.h"

#include <imm.h>

#include <climits>

namespace {

const char kEditValProp[] = "CTRL_EDITVAL_CLASS";

// Keys a numeric edit lets through: the minus sign, the digits, the point
// and the codes 1 to 39 (Backspace, the control keys and the characters from
// the space to the apostrophe; what is not a number among them is removed
// again by the next change check).
bool PassesKeyFilter(WPARAM ch)
{
    return ch == '-' || ch == '.' || (ch >= '0' && ch <= '9') || (ch >= 1 && ch <= 39);
}

}  // namespace

int EditValToInt32(double value)
{
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

void SendFullWidthNumber(HWND hEdit, const char *text)
{
    const std::string keys = MapFullWidthNumber(text);
    for (char key : keys) SendMessageA(hEdit, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(key)), 0);
}

void SubclassEditVal(CTRL_CLASS *ctrl)
{
    if (!ctrl || !ctrl->m_hWnd || ctrl->m_lpfnOldProc) return;
    SetPropA(ctrl->m_hWnd, kEditValProp, ctrl);
    ctrl->m_lpfnOldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(ctrl->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditValSubclassProc)));
}

void UnsubclassEditVal(CTRL_CLASS *ctrl)
{
    if (!ctrl || !ctrl->m_hWnd || !ctrl->m_lpfnOldProc || !IsWindow(ctrl->m_hWnd)) return;
    if (GetPropA(ctrl->m_hWnd, kEditValProp) != ctrl) return;
    SetWindowLongPtrA(ctrl->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ctrl->m_lpfnOldProc));
    RemovePropA(ctrl->m_hWnd, kEditValProp);
    ctrl->m_lpfnOldProc = nullptr;
}

LRESULT CALLBACK EditValSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto *ctrl = static_cast<CTRL_CLASS *>(GetPropA(hWnd, kEditValProp));
    WNDPROC old = ctrl ? ctrl->m_lpfnOldProc : nullptr;
    if (!old) return DefWindowProcA(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_CHAR:
        if (!PassesKeyFilter(wParam)) return 0;
        break;
    case WM_IME_COMPOSITION:
        if (lParam & GCS_RESULTSTR) {
            char result[1024] = {};
            if (HIMC imc = ImmGetContext(hWnd)) {
                LONG bytes = ImmGetCompositionStringA(imc, GCS_RESULTSTR, result, sizeof(result) - 1);
                if (bytes < 0) bytes = 0;
                result[bytes < static_cast<LONG>(sizeof(result)) ? bytes : sizeof(result) - 1] = '\0';
                ImmReleaseContext(hWnd, imc);
            }
            SendFullWidthNumber(hWnd, result);
            return 0;
        }
        break;
    case WM_DESTROY:
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
        RemovePropA(hWnd, kEditValProp);
        ctrl->m_lpfnOldProc = nullptr;
        break;
    default:
        break;
    }
    return CallWindowProcA(old, hWnd, msg, wParam, lParam);
}

// The value types numeric fields come in.
template class CTRL_EDITVAL_CLASS<int>;
template class CTRL_EDITVAL_CLASS<unsigned char>;
template class CTRL_EDITVAL_CLASS<short>;
template class CTRL_EDITVAL_CLASS<double>;
