// The category dialog.
#include "editor/database/CategDialog.h"

#include "editor/database/SkillListPage.h"
#include "editor/database/SymbolPreview.h"

// Set by the constructor and cleared by the destructor only while it still points at this
// instance; the dialog procedure reaches the dialog through it.
DLG_CATEG *g_lpDlgCateg = nullptr;

namespace {
constexpr int kPreviewSize = 32;  // one 16 x 16 cell, doubled
// The rate edit runs from 0.0 to this value, in spin steps of 0.1.
constexpr double kRateMax = 99.9;
}  // namespace

DLG_CATEG::DLG_CATEG(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef)
    : DLG_DBSUB(IDD_CATEG, parent, windowList, placeRef), m_pCateg(&m_Spare)
{
    g_lpDlgCateg = this;
    SetProc(&DlgProcOf<DLG_CATEG, &g_lpDlgCateg>);
    // The category comes from the skill-list page's edit buffer at its category caret; without
    // that page, m_Spare is edited.
    if (DLG_DBSKILLLIST *page = g_lpDbSkillList)
        m_pCateg = ElementAtCaret(page->Categories(), page->m_Edit.m_vCateg, m_pCateg);
    AddCtrl(m_vecEditStr, DbOneLineText(IDC_CATEG_NAME, &m_pCateg->m_strName, 1));
    AddCtrl(m_vecEditVal,
            CTRL_EDITVAL_INIT<double>{IDC_CATEG_RATE, &m_pCateg->m_dRate, 0.0, kRateMax, IDC_CATEG_RATE_SPIN, 0.1});
    // Without a symbol sheet the combo has no rows and keeps its hands off
    // the stored symbol.
    FillNumberList(m_vecSymbolRows);
    // With no symbol rows, the combo is bound to nullptr instead of m_nSymbol.
    AddCtrl(m_vecCombo, CTRL_COMBO_INIT<int>{IDC_CATEG_SYMBOL, m_vecSymbolRows.empty() ? nullptr : &m_pCateg->m_nSymbol,
                                             nullptr, &m_vecSymbolRows, 0, nullptr});
    // The preview area is kPreviewSize pixels square.
    AddCtrl(m_vecPicture, CTRL_PICTURE_INIT{IDC_CATEG_PREVIEW, kPreviewSize, kPreviewSize, -1, -1});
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
    // Draw returns while m_bInit is 0, so the first draw must come after it is set.
    Draw();
}

void DLG_CATEG::OnDialogCommand(uint16_t id, WORD code, WPARAM)
{
    // The preview follows the combo as the user picks, before anything is written on OK.
    if (id == IDC_CATEG_SYMBOL && code == CBN_SELCHANGE) Draw();
}

void DLG_CATEG::AfterDispatch(UINT msg)
{
    // Redrawn after each WM_PAINT, so the preview is put back after the dialog paints itself.
    if (msg == WM_PAINT) Draw();
}

void DLG_CATEG::Draw()
{
    if (!m_bInit || m_vecPicture.empty() || m_vecCombo.empty()) return;
    // The combo's current row is drawn, not the stored m_nSymbol, so the preview shows the pending
    // choice.
    DrawSymbolPreview(m_vecPicture[0], m_vecCombo[0].GetCurSel(), kPreviewSize);
}
