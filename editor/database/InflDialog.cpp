// The influence dialog.
#include "editor/database/InflDialog.h"

#include <new>

#include "data/Database.h"
#include "data/OptionLists.h"
#include "data/Report.h"
#include "data/Vocabulary.h"
#include "editor/database/DatabasePage.h"
#include "editor/database/SkillRefNames.h"
#include "editor/database/SkillTypePage.h"
#include "editor/framework/NameLists.h"

DLG_INFL *g_lpDlgInfl = nullptr;

namespace {
constexpr int kAmountLimit = 999999;
}  // namespace

DLG_INFL::DLG_INFL(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef)
    : DLG_CLASS(IDD_INFL, parent, 1, windowList, placeRef, 1), m_pInfl(&m_Spare)
{
    g_lpDlgInfl = this;
    SetProc(&DlgProcOf<DLG_INFL, &g_lpDlgInfl>);
    if (DLG_DBSKILLTYPE *page = g_lpDbSkillType) {
        const int element = page->InflList().GetDataPos();
        if (element >= 0 && element < page->m_Edit.m_vInfl.Count()) m_pInfl = &page->m_Edit.m_vInfl[element];
    }
    m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
    m_vecEditVal.back().m_init = CTRL_EDITVAL_INIT<int>{IDC_INFL_AMOUNT, &m_pInfl->m_nValue, -kAmountLimit,
                                                        kAmountLimit, IDC_INFL_AMOUNT_SPIN, 1};
    MakeTypeNames();
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_INFL_TYPE, &m_pInfl->m_nType, nullptr, &m_vecTypeRows, 1, nullptr},
        {IDC_INFL_KIND, &m_pInfl->m_nTarget, g_strInflTarget, nullptr, 0, nullptr},
        {IDC_INFL_OPERATOR, &m_pInfl->m_nOperator, g_strOperator, nullptr, 0, nullptr},
    };
    for (const auto &init : combos) {
        m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
        m_vecCombo.back().m_init = init;
    }
}

DLG_INFL::~DLG_INFL()
{
    if (g_lpDlgInfl == this) g_lpDlgInfl = nullptr;
}

void DLG_INFL::MakeTypeNames()
{
    FillNumberedNamesFrom(m_vecTypeRows, g_Database.m_vCompatiType, nullptr, 1, 1, 3, 0);
}

void DLG_INFL::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecCombo);
    UpdateCtrls();
    ShowNoRowForMissingValue(m_vecCombo[0], m_pInfl->m_nType);
    m_bInit = 1;
}

void DLG_INFL::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_DBDLG_OK:
        m_vecEditVal[0].UpdateData();
        // A target past the type table (named before the last apply) shows
        // no row and stays as stored unless another is chosen.
        for (CTRL_COMBO_CLASS<int> &combo : m_vecCombo) {
            if (combo.GetCurSel() >= 0) combo.UpdateData();
        }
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

LRESULT DLG_INFL::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}

INT_PTR RunInflDialog(DLG_CLASS *page, WindowList *windowList, HWND placeAt)
{
    CTRL_ANCHOR anchor(placeAt);
    DLG_INFL *dlg = new (std::nothrow) DLG_INFL(page, windowList, &anchor);
    if (!dlg) {
        OutOfMemoryBox();
        return 0;
    }
    const INT_PTR result = dlg->DoModal(0);
    delete dlg;
    return result;
}
