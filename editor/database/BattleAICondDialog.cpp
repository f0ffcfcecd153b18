// The battle-AI condition dialog.
#include "editor/database/BattleAICondDialog.h"

#include "data/OptionLists.h"
#include "data/Vocabulary.h"
#include "editor/database/BattleAIDialog.h"

// Set by the constructor and cleared by the destructor only while it still points at this
// instance. SetProc hands its address to DlgProcOf, so the dialog procedure reaches the object
// through it.
DLG_BATTLEAI_COND *g_lpDlgBattleAICond = nullptr;

namespace {
// Upper bound of the value edit; its lower bound is 0 and its spin steps by 1.
constexpr int kValueMax = 999999;
}  // namespace

DLG_BATTLEAI_COND::DLG_BATTLEAI_COND(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef)
    : DLG_DBSUB(IDD_BATTLEAI_COND, parent, windowList, placeRef), m_pCond(&m_Spare)
{
    g_lpDlgBattleAICond = this;
    SetProc(&DlgProcOf<DLG_BATTLEAI_COND, &g_lpDlgBattleAICond>);
    // With a battle-AI dialog open, m_pCond moves to the condition at its list caret inside that
    // dialog's m_vecConds copy; m_Spare is passed as the fallback.
    if (DLG_BATTLEAI *ai = g_lpDlgBattleAI) m_pCond = ElementAtCaret(ai->Conds(), ai->m_vecConds, m_pCond);
    // The controls are added only after m_pCond is settled, because each init stores the address
    // of a field of the condition it points at.
    AddCtrl(m_vecEditVal, CTRL_EDITVAL_INIT<int>{IDC_BATTLEAI_COND_VALUE, &m_pCond->m_nValue, 0, kValueMax,
                                                 IDC_BATTLEAI_COND_VALUE_SPIN, 1});
    AddCtrl(m_vecCheck, CTRL_CHECK_INIT<int>{IDC_BATTLEAI_COND_PERCENT, &m_pCond->m_bPercent});
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_BATTLEAI_COND_SUBJECT, &m_pCond->m_nSubject, g_strSelfOther, nullptr, 0, nullptr},
        {IDC_BATTLEAI_COND_PARAM, &m_pCond->m_nParam, g_strParamName, nullptr, 0, nullptr},
        {IDC_BATTLEAI_COND_COMPARE, &m_pCond->m_nCompare, g_strCompare, nullptr, 0, nullptr},
    };
    AddCtrls(m_vecCombo, combos);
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
    // Set last, after UpdateCtrls has shown the bound values.
    m_bInit = 1;
}

INT_PTR RunBattleAICondDialog(DLG_CLASS *parent, WindowList *windowList, HWND placeAt)
{
    return RunDbSubDialog<DLG_BATTLEAI_COND>(parent, windowList, placeAt);
}
