// The category dialog.
#include "editor/database/CategDialog.h"

#include "editor/database/DatabasePage.h"
#include "editor/database/SkillListPage.h"
#include "editor/database/SymbolPreview.h"

DLG_CATEG *g_lpDlgCateg = nullptr;

namespace {
constexpr int kPreviewSize = 32;  // one 16 x 16 cell, doubled
constexpr double kRateMax = 99.9;
}  // namespace

DLG_CATEG::DLG_CATEG(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef)
    : DLG_CLASS(IDD_CATEG, parent, 1, windowList, placeRef, 1), m_pCateg(&m_Spare)
{
    g_lpDlgCateg = this;
    SetProc(&DlgProcOf<DLG_CATEG, &g_lpDlgCateg>);
    if (DLG_DBSKILLLIST *page = g_lpDbSkillList) {
        const int element = page->Categories().GetDataPos();
        if (element >= 0 && element < page->m_Edit.m_vCateg.Count()) m_pCateg = &page->m_Edit.m_vCateg[element];
    }
    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    m_vecEditStr.back().m_init = DbOneLineText(IDC_CATEG_NAME, &m_pCateg->m_strName, 1);
    m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<double>());
    m_vecEditVal.back().m_init =
        CTRL_EDITVAL_INIT<double>{IDC_CATEG_RATE, &m_pCateg->m_dRate, 0.0, kRateMax, IDC_CATEG_RATE_SPIN, 0.1};
    // Without a symbol sheet the combo has no rows and keeps its hands off
    // the stored symbol.
    FillNumberList(m_vecSymbolRows);
    m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
    m_vecCombo.back().m_init = CTRL_COMBO_INIT<int>{
        IDC_CATEG_SYMBOL, m_vecSymbolRows.empty() ? nullptr : &m_pCateg->m_nSymbol, nullptr, &m_vecSymbolRows, 0,
        nullptr};
    m_vecPicture.push_back(CTRL_PICTURE_CLASS());
    m_vecPicture.back().m_init = CTRL_PICTURE_INIT{IDC_CATEG_PREVIEW, kPreviewSize, kPreviewSize, -1, -1};
}

DLG_CATEG::~DLG_CATEG()
{
    if (g_lpDlgCateg == this) g_lpDlgCateg = nullptr;
}

void DLG_CATEG::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecPicture);
    UpdateCtrls();
    m_bInit = 1;
    Draw();
}

void DLG_CATEG::OnCommand(WPARAM wParam, LPARAM lParam)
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
    case IDC_CATEG_SYMBOL:
        if (HIWORD(wParam) == CBN_SELCHANGE) Draw();
        break;
    default:
        break;
    }
}

LRESULT DLG_CATEG::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (msg == WM_PAINT) Draw();
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}

void DLG_CATEG::Draw()
{
    if (!m_bInit || m_vecPicture.empty() || m_vecCombo.empty()) return;
    DrawSymbolPreview(m_vecPicture[0], m_vecCombo[0].GetCurSel(), kPreviewSize);
}
