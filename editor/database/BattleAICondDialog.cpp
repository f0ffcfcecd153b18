// The battle-AI condition dialog.
#include "editor/database/BattleAICondDialog.h"

#include <new>

#include "data/OptionLists.h"
#include "data/Report.h"
#include "data/Vocabulary.h"
#include "editor/database/BattleAIDialog.h"
#include "editor/database/DatabasePage.h"

DLG_BATTLEAI_COND *g_lpDlgBattleAICond = nullptr;

namespace {
constexpr int kValueMax = 999999;
}  // namespace

DLG_BATTLEAI_COND::DLG_BATTLEAI_COND(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef)
    : DLG_CLASS(IDD_BATTLEAI_COND, parent, 1, windowList, placeRef, 1), m_pCond(&m_Spare)
{
    g_lpDlgBattleAICond = this;
    SetProc(&DlgProcOf<DLG_BATTLEAI_COND, &g_lpDlgBattleAICond>);
    if (DLG_BATTLEAI *ai = g_lpDlgBattleAI) {
        const int element = ai->Conds().GetDataPos();
        if (element >= 0 && element < ai->m_vecConds.Count()) m_pCond = &ai->m_vecConds[element];
    }
    m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
    m_vecEditVal.back().m_init = CTRL_EDITVAL_INIT<int>{IDC_BATTLEAI_COND_VALUE, &m_pCond->m_nValue, 0, kValueMax,
                                                        IDC_BATTLEAI_COND_VALUE_SPIN, 1};
    m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
    m_vecCheck.back().m_init = CTRL_CHECK_INIT<int>{IDC_BATTLEAI_COND_PERCENT, &m_pCond->m_bPercent};
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_BATTLEAI_COND_SUBJECT, &m_pCond->m_nSubject, g_strSelfOther, nullptr, 0, nullptr},
        {IDC_BATTLEAI_COND_PARAM, &m_pCond->m_nParam, g_strParamName, nullptr, 0, nullptr},
        {IDC_BATTLEAI_COND_COMPARE, &m_pCond->m_nCompare, g_strCompare, nullptr, 0, nullptr},
    };
    for (const auto &init : combos) {
        m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
        m_vecCombo.back().m_init = init;
    }
}

DLG_BATTLEAI_COND::~DLG_BATTLEAI_COND()
{
    if (g_lpDlgBattleAICond == this) g_lpDlgBattleAICond = nullptr;
}

void DLG_BATTLEAI_COND::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecCombo);
    UpdateCtrls();
    m_bInit = 1;
}

void DLG_BATTLEAI_COND::OnCommand(WPARAM wParam, LPARAM lParam)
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

LRESULT DLG_BATTLEAI_COND::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}

INT_PTR RunBattleAICondDialog(DLG_CLASS *parent, WindowList *windowList, HWND placeAt)
{
    CTRL_ANCHOR anchor(placeAt);
    DLG_BATTLEAI_COND *dlg = new (std::nothrow) DLG_BATTLEAI_COND(parent, windowList, &anchor);
    if (!dlg) {
        OutOfMemoryBox();
        return 0;
    }
    const INT_PTR result = dlg->DoModal(0);
    delete dlg;
    return result;
}
