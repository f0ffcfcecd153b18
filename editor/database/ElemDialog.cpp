// The element dialog.
#include "editor/database/ElemDialog.h"

DLG_ELEM *g_lpDlgElem = nullptr;

namespace {
constexpr int kElemNameChars = 1;
}  // namespace

DLG_ELEM::DLG_ELEM(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeAt, cElem *elem)
    : DLG_DBSUB(IDD_ELEM, parent, windowList, placeAt), m_pElem(elem ? elem : &m_Spare)
{
    g_lpDlgElem = this;
    SetProc(&DlgProcOf<DLG_ELEM, &g_lpDlgElem>);
    // The name edit takes at most kElemNameChars characters.
    AddCtrl(m_vecEditStr, DbOneLineText(IDC_ELEM_NAME, &m_pElem->m_strName, kElemNameChars));
}

DLG_ELEM::~DLG_ELEM()
{
    // The global is cleared only while it still names this instance.
    if (g_lpDlgElem == this) g_lpDlgElem = nullptr;
}

void DLG_ELEM::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditStr);
    UpdateCtrls();
    m_bInit = 1;
}
