// The battle-AI dialog.
#include "editor/database/BattleAIDialog.h"

#include "data/OptionLists.h"
#include "data/Strings.h"
#include "data/Vocabulary.h"
#include "editor/database/BattleAICondDialog.h"
#include "editor/database/EnemyPage.h"
#include "editor/database/SkillRefNames.h"
#include "framework/SkillNameLists.h"

// Set by the constructor and cleared by the destructor only while it still points at this
// instance. OpenCond and the condition dialog read it to reach the open dialog.
DLG_BATTLEAI *g_lpDlgBattleAI = nullptr;

namespace {

// The condition list's upper limit, given to InitElementList.
constexpr int kCondMax = 99;
// The condition list's last operation after an edit through the dialog.
constexpr int kLastOpEdited = 7;

// The condition list: cut, copy, paste, a default condition at the caret
// (no dialog) and delete, from the keys and from its popup menu.
const uint16_t kCondKeys[kListOpCount] = {ID_LIST_KEY_CUT, ID_LIST_KEY_COPY, ID_LIST_KEY_PASTE, 0,
                                          ID_LIST_KEY_INSERT, 0, ID_LIST_KEY_DELETE};


// "挿入" opens the condition dialog on the inserted condition.
int OpenCond(CTRL_LIST_CLASS<cBattleAICond> &list, DLG_CLASS **, int, WindowList *windowList, int, int)
{
    // Without an open battle-AI dialog there is nothing to edit, and the list reports 0.
    if (!g_lpDlgBattleAI) return 0;
    // The condition dialog edits the element at the caret of m_vecConds directly, anchored at the
    // list's window. Any result but IDOK leaves the list untouched and returns 0.
    if (RunBattleAICondDialog(g_lpDlgBattleAI, windowList, list.m_hWnd) != IDOK) return 0;
    // The entry's row shows what OK wrote.
    list.RefillList();
    list.RestoreSelection();
    return 1;
}

}  // namespace

// The attack action returns early with no skill names.
void BattleAIRowText(std::string &text, int, const cBattleAI &entry)
{
    if (entry.m_nAction == cBattleAI::kActAttack) {
        StrFormat(text, "%s (優先%d-%d)", g_strBattleCmd[cBattleAI::kActAttack], entry.m_nPriorityLevel,
                  entry.m_nPriorityValue);
        return;
    }
    // Skill names only for the actions that use a skill.
    const char *category = kMissingName;
    const char *name = kMissingName;
    // Only "スキル" and "クイック" look up the skill. Any other non-attack action prints kMissingName for
    // both category and name.
    if (entry.m_nAction == cBattleAI::kActSkill || entry.m_nAction == cBattleAI::kActQuick)
        SkillRefNames(entry.m_nSkillList, entry.m_nSkill, &category, &name);
    // VocabularyRow is given the row count kBattleCmdRows, so an action number is read only
    // against that count.
    StrFormat(text, "%s %s-%s (優先%d-%d)", VocabularyRow(g_strBattleCmd, kBattleCmdRows, entry.m_nAction), category,
              name, entry.m_nPriorityLevel, entry.m_nPriorityValue);
}

void BattleAICondRowText(std::string &text, int, const cBattleAICond &cond)
{
    // The percent flag only switches the format. For example, value 50 with the flag set reads "…
    // が 50％ …", and without it "… が 50 …".
    StrFormat(text, cond.m_bPercent ? "%s の %s が %d％ %s" : "%s の %s が %d %s",
              VocabularyRow(g_strSelfOther, kSelfOtherRows, cond.m_nSubject),
              VocabularyRow(g_strParamName, kParamNameRows, cond.m_nParam), cond.m_nValue,
              VocabularyRow(g_strCompare, kCompareRows, cond.m_nCompare));
}

DLG_BATTLEAI::DLG_BATTLEAI(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef)
    : DLG_DBSUB(IDD_BATTLEAI, parent, windowList, placeRef), m_pEntry(&m_Spare)
{
    g_lpDlgBattleAI = this;
    SetProc(&DlgProcOf<DLG_BATTLEAI, &g_lpDlgBattleAI>);
    // With the enemy page open, m_pEntry points into the page's edit buffer m_vBattleAI at its
    // battle-AI caret; otherwise it stays on m_Spare.
    if (DLG_DBENEMY *page = g_lpDbEnemy) m_pEntry = ElementAtCaret(page->AIList(), page->m_Edit.m_vBattleAI, m_pEntry);
    // The condition list works on this copy, so the entry's own m_vCond is not touched while the
    // dialog runs.
    m_vecConds = m_pEntry->m_vCond;

    CTRL_LIST_INIT<cBattleAICond> &conds =
        InitElementList(m_vecCondList, IDC_BATTLEAI_CONDS, &m_vecConds, 0, kCondMax, 0, &BattleAICondRowText);
    // The entry's own conditions are named as the list's source vector, next to the working copy
    // m_vecConds.
    conds.pSrcVector = &m_pEntry->m_vCond;
    // Insert through the list's opener runs the condition dialog on the new element (OpenCond).
    Conds().SetEditDialogOpener(&OpenCond);

    const CTRL_EDITVAL_INIT<int> values[] = {
        {IDC_BATTLEAI_LEVEL, &m_pEntry->m_nPriorityLevel, 1, 9, IDC_BATTLEAI_LEVEL_SPIN, 1},
        {IDC_BATTLEAI_VALUE, &m_pEntry->m_nPriorityValue, 0, 100, IDC_BATTLEAI_VALUE_SPIN, 1},
    };
    // Priority level 1..9 and priority value 0..100, each with a spin stepping by 1.
    AddCtrls(m_vecEditVal, values);
    // A list past the skill-list table gives no skill rows; the entry then
    // keeps its numbers unless another list is chosen.
    FillSkillListAndSkills(m_vecListRows, m_vecSkillRows, m_pEntry->m_nSkillList, this, m_vecCombo,
                           IDC_BATTLEAI_SKILL);
    // The skill combo gets 1 where the other combos get 0; its values run one above its row
    // numbers.
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_BATTLEAI_ACTION, &m_pEntry->m_nAction, g_strBattleCmd, nullptr, 0, nullptr},
        {IDC_BATTLEAI_LIST, &m_pEntry->m_nSkillList, nullptr, &m_vecListRows, 0, nullptr},
        {IDC_BATTLEAI_SKILL, &m_pEntry->m_nSkill, nullptr, &m_vecSkillRows, 1, nullptr},
    };
    AddCtrls(m_vecCombo, combos);
    AddCtrl(m_vecCheck, CTRL_CHECK_INIT<int>{IDC_BATTLEAI_IGNORE, &m_pEntry->m_bIgnoreForTarget});
}

DLG_BATTLEAI::~DLG_BATTLEAI()
{
    if (g_lpDlgBattleAI == this) g_lpDlgBattleAI = nullptr;
}

void DLG_BATTLEAI::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND back = GetDlgItem(m_hWnd, IDC_DB_BACKBUFFER)) ShowWindow(back, SW_HIDE);
    AttachCtrls(m_vecCondList);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecCheck);
    CTRL_LIST_CLASS<cBattleAICond> &conds = Conds();
    // The key table and the popup menu below carry cut, copy, paste, insert and delete in the same
    // slots.
    conds.SetKeyCommands(kCondKeys);
    conds.LoadPopupMenu(IDR_MENU_ELEMENT_LIST, ID_LIST_MENU_CUT, ID_LIST_MENU_COPY, ID_LIST_MENU_PASTE, 0,
                        ID_LIST_MENU_INSERT, 0, ID_LIST_MENU_DELETE);
    UpdateCtrls();
    // These two calls come after UpdateCtrls: a combo whose stored value has no row is left with
    // no selection, which WriteBack then keeps as the entry's number.
    ShowNoRowForMissingValue(m_vecCombo[1], m_pEntry->m_nSkillList);
    ShowNoRowForMissingValue(m_vecCombo[2], m_pEntry->m_nSkill);
    // The enables are settled before m_bInit is set, from the action combo as just shown.
    UpdateEnables();
    m_bInit = 1;
}

void DLG_BATTLEAI::UpdateEnables()
{
    CTRL_COMBO_CLASS<int> *action = FindCtrlById(m_vecCombo, IDC_BATTLEAI_ACTION);
    // The combo's current value is read, not m_pEntry's, so changing the action takes effect at
    // once. Without an action combo, both skill combos are disabled.
    const int enable = action && action->GetValue() != cBattleAI::kActAttack ? 1 : 0;
    EnableCtrlById(m_vecCombo, IDC_BATTLEAI_LIST, enable);
    EnableCtrlById(m_vecCombo, IDC_BATTLEAI_SKILL, enable);
}

void DLG_BATTLEAI::EditCond()
{
    CTRL_LIST_CLASS<cBattleAICond> &conds = Conds();
    // Marks the last operation before the dialog runs, even if it is then cancelled.
    conds.m_nLastOp = kLastOpEdited;
    // EditSelectedElement gets the condition count and a callback that reports 1 only when the
    // condition dialog returns IDOK.
    EditSelectedElement(conds, m_vecConds.Count(), [this, &conds]() {
        return RunBattleAICondDialog(this, m_lpWindowList, conds.m_hWnd) == IDOK ? 1 : 0;
    });
}

void DLG_BATTLEAI::OnDialogCommand(uint16_t id, WORD code, WPARAM wParam)
{
    CTRL_LIST_CLASS<cBattleAICond> &conds = Conds();
    switch (id) {
    case IDC_BATTLEAI_LIST:
        // Selection changes that arrive before m_bInit is set, during setup, do not refill the
        // skill rows.
        if (code == CBN_SELCHANGE && m_bInit)
            FillSkillCombo(m_vecSkillRows, this, m_vecCombo, IDC_BATTLEAI_LIST, IDC_BATTLEAI_SKILL);
        break;
    case IDC_BATTLEAI_CONDS:
        // A double-click opens the same dialog as the edit button.
        if (code == LBN_SELCHANGE) conds.OnSelChange();
        if (code == LBN_DBLCLK) EditCond();
        break;
    case IDC_BATTLEAI_COND_EDIT: EditCond(); break;
    case IDC_BATTLEAI_COND_INSERT:
        conds.InsertChecked(0, nullptr, IDD_BATTLEAI_COND, m_lpWindowList, 0, 1);
        break;
    case IDC_BATTLEAI_COND_DELETE: conds.Delete(-1, 0); break;
    default: break;
    }
    // Every command, whatever its id, is offered to the list's key and menu handlers. The list is
    // refilled when either of them acts.
    if (conds.OnKeyCommand(wParam) || conds.OnMenuCommand(wParam)) conds.RefillList();
    // Once initialised, the enables run after each command, so an action picked in the combo
    // updates the skill combos immediately.
    if (m_bInit) UpdateEnables();
    // The selection is restored last, after any refill above.
    conds.RestoreSelection();
}

void DLG_BATTLEAI::AfterDispatch(UINT)
{
    // A right click pops up the condition list's menu at the cursor.
    if (CheckRightClick()) PopupListMenuAtCursor(Conds());
}

INT_PTR RunBattleAIDialog(DLG_CLASS *page, WindowList *windowList, HWND placeAt)
{
    return RunDbSubDialog<DLG_BATTLEAI>(page, windowList, placeAt);
}
