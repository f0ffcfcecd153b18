// The learned-skill dialog.
#include "editor/database/LearnSkillDialog.h"

#include "data/Strings.h"
#include "editor/database/FriendPage.h"
#include "editor/database/SkillRefNames.h"
#include "framework/SkillNameLists.h"

DLG_LEARNSKILL *g_lpDlgLearnSkill = nullptr;

// Example: level 5 gives "LV5 " followed by the category name, a hyphen and the skill name, both
// from SkillRefNames.
void LearnSkillRowText(std::string &text, int, const cLearnSkill &entry)
{
    const char *category = nullptr;
    const char *name = nullptr;
    SkillRefNames(entry.m_nList, entry.m_nSkill, &category, &name);
    StrFormat(text, "LV%d %s-%s", entry.m_nLevel, category, name);
}

DLG_LEARNSKILL::DLG_LEARNSKILL(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef)
    : DLG_DBSUB(IDD_LEARNSKILL, parent, windowList, placeRef), m_pEntry(&m_Spare)
{
    g_lpDlgLearnSkill = this;
    SetProc(&DlgProcOf<DLG_LEARNSKILL, &g_lpDlgLearnSkill>);
    // m_pEntry keeps m_Spare when the ally page is absent or has no entry at its caret.
    if (DLG_DBFRIEND *page = g_lpDbFriend)
        m_pEntry = ElementAtCaret(page->LearnList(), page->m_Edit.m_vLearn, m_pEntry);
    // The level edit and spin accept 1 through 99.
    AddCtrl(m_vecEditVal,
            CTRL_EDITVAL_INIT<int>{IDC_LEARNSKILL_LEVEL, &m_pEntry->m_nLevel, 1, 99, IDC_LEARNSKILL_LEVEL_SPIN, 1});
    // A list past the skill-list table gives no skill rows: both combos then
    // show nothing and the entry keeps its numbers unless another is chosen.
    FillSkillListAndSkills(m_vecListRows, m_vecSkillRows, m_pEntry->m_nList, this, m_vecCombo,
                           IDC_LEARNSKILL_SKILL);
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_LEARNSKILL_LIST, &m_pEntry->m_nList, nullptr, &m_vecListRows, 0, nullptr},
        {IDC_LEARNSKILL_SKILL, &m_pEntry->m_nSkill, nullptr, &m_vecSkillRows, 1, nullptr},
    };
    // The rows are filled before this point, since both combos bind to m_vecListRows and
    // m_vecSkillRows.
    AddCtrls(m_vecCombo, combos);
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
    // After UpdateCtrls, a list or skill with no row is shown with no selection.
    ShowNoRowForMissingValue(m_vecCombo[0], m_pEntry->m_nList);
    ShowNoRowForMissingValue(m_vecCombo[1], m_pEntry->m_nSkill);
    m_bInit = 1;
}

void DLG_LEARNSKILL::OnDialogCommand(uint16_t id, WORD code, WPARAM)
{
    // Another list: its skills, the skill number kept where it has it.
    if (id == IDC_LEARNSKILL_LIST && code == CBN_SELCHANGE && m_bInit)
        FillSkillCombo(m_vecSkillRows, this, m_vecCombo, IDC_LEARNSKILL_LIST, IDC_LEARNSKILL_SKILL);
}

INT_PTR RunLearnSkillDialog(DLG_CLASS *page, WindowList *windowList, HWND placeAt)
{
    return RunDbSubDialog<DLG_LEARNSKILL>(page, windowList, placeAt);
}
