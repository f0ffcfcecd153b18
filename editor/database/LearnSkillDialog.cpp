// The learned-skill dialog.
#include "editor/database/LearnSkillDialog.h"

#include <new>

#include "data/Report.h"
#include "data/Strings.h"
#include "editor/database/DatabasePage.h"
#include "editor/database/FriendPage.h"
#include "editor/database/SkillRefNames.h"
#include "editor/framework/SkillNameLists.h"

DLG_LEARNSKILL *g_lpDlgLearnSkill = nullptr;

void LearnSkillRowText(std::string &text, int, const cLearnSkill &entry)
{
    const char *category = nullptr;
    const char *name = nullptr;
    SkillRefNames(entry.m_nList, entry.m_nSkill, &category, &name);
    StrFormat(text, "LV%d %s-%s", entry.m_nLevel, category, name);
}

DLG_LEARNSKILL::DLG_LEARNSKILL(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef)
    : DLG_CLASS(IDD_LEARNSKILL, parent, 1, windowList, placeRef, 1), m_pEntry(&m_Spare)
{
    g_lpDlgLearnSkill = this;
    SetProc(&DlgProcOf<DLG_LEARNSKILL, &g_lpDlgLearnSkill>);
    if (DLG_DBFRIEND *page = g_lpDbFriend) {
        const int element = page->LearnList().GetDataPos();
        if (element >= 0 && element < page->m_Edit.m_vLearn.Count()) m_pEntry = &page->m_Edit.m_vLearn[element];
    }
    m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
    m_vecEditVal.back().m_init =
        CTRL_EDITVAL_INIT<int>{IDC_LEARNSKILL_LEVEL, &m_pEntry->m_nLevel, 1, 99, IDC_LEARNSKILL_LEVEL_SPIN, 1};
    // A list past the skill-list table gives no skill rows: both combos then
    // show nothing and the entry keeps its numbers unless another is chosen.
    FillSkillListAndSkills(m_vecListRows, m_vecSkillRows, m_pEntry->m_nList, this, m_vecCombo,
                           IDC_LEARNSKILL_SKILL);
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_LEARNSKILL_LIST, &m_pEntry->m_nList, nullptr, &m_vecListRows, 0, nullptr},
        {IDC_LEARNSKILL_SKILL, &m_pEntry->m_nSkill, nullptr, &m_vecSkillRows, 1, nullptr},
    };
    for (const auto &init : combos) {
        m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
        m_vecCombo.back().m_init = init;
    }
}

DLG_LEARNSKILL::~DLG_LEARNSKILL()
{
    if (g_lpDlgLearnSkill == this) g_lpDlgLearnSkill = nullptr;
}

void DLG_LEARNSKILL::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecCombo);
    UpdateCtrls();
    ShowNoRowForMissingValue(m_vecCombo[0], m_pEntry->m_nList);
    ShowNoRowForMissingValue(m_vecCombo[1], m_pEntry->m_nSkill);
    m_bInit = 1;
}

void DLG_LEARNSKILL::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_DBDLG_OK:
        m_vecEditVal[0].UpdateData();
        // A combo without a selection (a missing list, a list without
        // skills) leaves its number as stored.
        for (CTRL_COMBO_CLASS<int> &combo : m_vecCombo) {
            if (combo.GetCurSel() >= 0) combo.UpdateData();
        }
        End(IDOK);
        break;
    case IDC_DBDLG_CANCEL:
    case IDCANCEL:
        End(0);
        break;
    case IDC_LEARNSKILL_LIST:
        // Another list: its skills, the skill number kept where it has it.
        if (HIWORD(wParam) == CBN_SELCHANGE && m_bInit)
            FillSkillCombo(m_vecSkillRows, this, m_vecCombo, IDC_LEARNSKILL_LIST, IDC_LEARNSKILL_SKILL);
        break;
    default:
        break;
    }
}

LRESULT DLG_LEARNSKILL::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}

INT_PTR RunLearnSkillDialog(DLG_CLASS *page, WindowList *windowList, HWND placeAt)
{
    CTRL_ANCHOR anchor(placeAt);
    DLG_LEARNSKILL *dlg = new (std::nothrow) DLG_LEARNSKILL(page, windowList, &anchor);
    if (!dlg) {
        OutOfMemoryBox();
        return 0;
    }
    const INT_PTR result = dlg->DoModal(0);
    delete dlg;
    return result;
}
