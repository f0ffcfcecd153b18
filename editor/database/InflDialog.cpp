// The influence dialog.
#include "editor/database/InflDialog.h"

#include "data/Database.h"
#include "data/OptionLists.h"
#include "data/Vocabulary.h"
#include "editor/database/SkillRefNames.h"
#include "editor/database/SkillTypePage.h"
#include "framework/NameLists.h"

DLG_INFL *g_lpDlgInfl = nullptr;

namespace {
// The amount edit and spin accept -999999 through 999999.
constexpr int kAmountLimit = 999999;
}  // namespace

// m_pInfl starts at m_Spare, and ElementAtCaret returns that same pointer as the fallback when
// there is no influence at the caret.
DLG_INFL::DLG_INFL(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef)
    : DLG_DBSUB(IDD_INFL, parent, windowList, placeRef), m_pInfl(&m_Spare)
{
    g_lpDlgInfl = this;
    SetProc(&DlgProcOf<DLG_INFL, &g_lpDlgInfl>);
    if (DLG_DBSKILLTYPE *page = g_lpDbSkillType)
        m_pInfl = ElementAtCaret(page->InflList(), page->m_Edit.m_vInfl, m_pInfl);
    AddCtrl(m_vecEditVal, CTRL_EDITVAL_INIT<int>{IDC_INFL_AMOUNT, &m_pInfl->m_nValue, -kAmountLimit, kAmountLimit,
                                                 IDC_INFL_AMOUNT_SPIN, 1});
    // Built before the combos, because the type combo binds to m_vecTypeRows.
    MakeTypeNames();
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_INFL_TYPE, &m_pInfl->m_nType, nullptr, &m_vecTypeRows, 1, nullptr},
        {IDC_INFL_KIND, &m_pInfl->m_nTarget, g_strInflTarget, nullptr, 0, nullptr},
        {IDC_INFL_OPERATOR, &m_pInfl->m_nOperator, g_strOperator, nullptr, 0, nullptr},
    };
    AddCtrls(m_vecCombo, combos);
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
    // Runs after UpdateCtrls, so a stored type with no row ends up with no selection.
    ShowNoRowForMissingValue(m_vecCombo[0], m_pInfl->m_nType);
    // Raised last so that messages sent during setup see the dialog as not yet initialised.
    m_bInit = 1;
}

INT_PTR RunInflDialog(DLG_CLASS *page, WindowList *windowList, HWND placeAt)
{
    return RunDbSubDialog<DLG_INFL>(page, windowList, placeAt);
}
