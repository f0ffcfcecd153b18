// The element dialog.
#include "editor/database/ElemDialog.h"

#include "editor/database/DatabasePage.h"

DLG_ELEM *g_lpDlgElem = nullptr;

namespace {
constexpr int kElemNameChars = 1;
}  // namespace

DLG_ELEM::DLG_ELEM(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeAt, cElem *elem)
    : DLG_CLASS(IDD_ELEM, parent, 1, windowList, placeAt, 1), m_pElem(elem ? elem : &m_Spare)
{
    g_lpDlgElem = this;
    SetProc(&DlgProcOf<DLG_ELEM, &g_lpDlgElem>);
    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    m_vecEditStr.back().m_init = DbOneLineText(IDC_ELEM_NAME, &m_pElem->m_strName, kElemNameChars);
}

DLG_ELEM::~DLG_ELEM()
{
    if (g_lpDlgElem == this) g_lpDlgElem = nullptr;
}

void DLG_ELEM::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditStr);
    UpdateCtrls();
    m_bInit = 1;
}

void DLG_ELEM::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_DBDLG_OK:
        UpdateData();
        End(IDOK);
        break;
    case IDC_DBDLG_CANCEL:
    case IDCANCEL:
        End(0);
        break;
    default:
        break;
    }
}

LRESULT DLG_ELEM::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}
