/*
 * Builds the movement-AI entry dialog from three tables in its constructor, which bind combo
 * boxes, check boxes and spin edits to fields of one cMoveAI entry. It then keeps which controls
 * are enabled in step with the target, the action and the condition boxes. The skill and
 * destination combos show filtered rows, and a parallel value table maps each row to its stored
 * index. The list control's edit and insert-and-edit for cMoveAI entries open this dialog modally
 * on an element of the list's work vector, and refill the list after OK.
 */
#include "editor/stage/MoveAIDlg.h"

#include <new>

#include "data/GValInfo.h"
#include "data/OptionLists.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/Strings.h"
#include "data/Vocabulary.h"
#include "framework/InputDialogs.h"
#include "framework/WindowList.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"

DLG_MOVEAI *g_lpMoveAIDlg = nullptr;

namespace {

// The input and entry dialogs place themselves against a window object;
// this one stands for a control of the dialog (its window is not owned).
class CtrlAnchor : public WND_CLASS {
public:
    // Only the handle is copied in; the anchor lives on the stack for a single call and never
    // destroys the control.
    explicit CtrlAnchor(HWND hWnd) { m_hWnd = hWnd; }
};

// Fills a combo box with the rows, no binding involved.
void FillCombo(CTRL_COMBO_CLASS<int> &combo, const VECTOR_CLASS<std::string> &rows)
{
    // Before the combo's window exists nothing is sent. Its bound value is not touched, so the
    // callers choose the selection again afterwards.
    if (!combo.m_hWnd) return;
    SendMessageA(combo.m_hWnd, CB_RESETCONTENT, 0, 0);
    for (const std::string &text : rows)
        SendMessageA(combo.m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

void MakeMoveAISkillList(int list, int kind, VECTOR_CLASS<std::string> &rows, VECTOR_CLASS<int> &values)
{
    rows.clear();
    values.clear();
    if (list < 0 || list >= g_vecSkillList.Count()) return;
    const VECTOR_CLASS<cSkill> &skills = g_vecSkillList[list].m_vSkill;
    // Index 0 is skipped. For example, skills 1 heal, 2 attack and 3 heal give rows "1 …" and "3
    // …" with values 1 and 3, so row 1 stands for skill 3.
    for (int i = 1; i < skills.Count(); ++i) {
        if (skills[i].m_nKind != kind) continue;
        std::string row;
        StrFormat(row, "%d %s", i, skills[i].m_strName.c_str());
        rows.push_back(row);
        values.push_back(i);
    }
}

void MakeMoveAIDestinations(VECTOR_CLASS<std::string> &rows, VECTOR_CLASS<int> &values)
{
    rows.clear();
    values.clear();
    const VECTOR_CLASS<cGroupPos> &groups = g_Stage.m_vecGroupPos;
    for (int i = 1; i < groups.Count(); ++i) {
        // Large groups are dropped from the rows but keep their index in the values. For example,
        // group 1 with 3 cells, group 2 with 6 and group 3 with 1 give values 1 and 3.
        if (groups[i].m_vecPos.Count() > kMaxDestinationCells) continue;
        std::string row;
        StrFormat(row, "%d %s", i, groups[i].m_strName.c_str());
        rows.push_back(row);
        values.push_back(i);
    }
}

DLG_MOVEAI::DLG_MOVEAI(DLG_CLASS *parent, WindowList *windowList, cMoveAI *entry, WND_CLASS *placeRef, int bCenter,
                       int resourceId)
    : DLG_CLASS(resourceId ? resourceId : IDD_MOVEAI, parent, 1, windowList, placeRef, bCenter), m_lpEntry(entry)
{
    // The global is set before SetProc, whose procedure reads it to find this dialog.
    g_lpMoveAIDlg = this;
    SetProc(DlgProcOf<DLG_MOVEAI, &g_lpMoveAIDlg>);
    // The row vectors are filled before the tables below point combos at them; the skill rows
    // follow the entry's current skill list.
    MakeNameLists();

    struct ComboRow {
        uint16_t id;
        int cMoveAI::*field;
        const char *const *items;
        const VECTOR_CLASS<std::string> *rows;
        int offset;
        VECTOR_CLASS<int> *values;
    };
    // Each row binds one combo to an entry field, either through a fixed item array or through a
    // row vector with an offset. The filtered combos also get a value table.
    const ComboRow combos[] = {
        {IDC_ENEMY_AI_RANGE, &cMoveAI::m_nArea, g_strAiRange, nullptr, 0, nullptr},
        {IDC_ENEMY_AI_TARGET, &cMoveAI::m_nTarget, g_strAiTarget, nullptr, 0, nullptr},
        {IDC_ENEMY_AI_ACTION, &cMoveAI::m_nAction, g_strAiAction, nullptr, 0, nullptr},
        {IDC_ENEMY_AI_SKILLLIST, &cMoveAI::m_nSkillList, nullptr, &m_vecSkillListRows, 0, nullptr},
        {IDC_ENEMY_AI_SKILL, &cMoveAI::m_nSkill, nullptr, &m_vecSkillRows, 0, &m_vecSkillValues},
        {IDC_ENEMY_AI_DEST, &cMoveAI::m_nDestination, nullptr, &m_vecDestRows, 0, &m_vecDestValues},
        {IDC_ENEMY_AI_STATUS_PARAM, &cMoveAI::m_nCondStatusParam, g_strHpSp, nullptr, 0, nullptr},
        {IDC_ENEMY_AI_STATUS_COMPARE, &cMoveAI::m_nCondStatusCompare, g_strCompare, nullptr, 0, nullptr},
        {IDC_ENEMY_AI_VAR_NUM, &cMoveAI::m_nCondVar, nullptr, &m_vecGValRows, 1, nullptr},
        {IDC_ENEMY_AI_VAR_COMPARE, &cMoveAI::m_nCondVarCompare, g_strCompare, nullptr, 0, nullptr},
        {IDC_ENEMY_AI_JOIN, &cMoveAI::m_nCondJoin, g_strCondJoin, nullptr, 0, nullptr},
    };
    for (const ComboRow &row : combos) {
        m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
        CTRL_COMBO_INIT<int> &init = m_vecCombo.back().m_init;
        init.nID = row.id;
        // pValue points into *entry, so the entry must outlive the dialog.
        init.pValue = &(entry->*row.field);
        init.pItems = row.items;
        init.pItemVec = row.rows;
        init.nOffset = row.offset;
        init.pValueTable = row.values;
    }
    struct CheckRow {
        uint16_t id;
        int cMoveAI::*field;
    };
    static const CheckRow kChecks[] = {
        {IDC_ENEMY_AI_HASCOND, &cMoveAI::m_bHasCond},
        {IDC_ENEMY_AI_ACTED, &cMoveAI::m_bCondActed},
        {IDC_ENEMY_AI_NEARALLY, &cMoveAI::m_bCondNearAlly},
        {IDC_ENEMY_AI_STATUS, &cMoveAI::m_bCondStatus},
        {IDC_ENEMY_AI_STATUS_PERCENT, &cMoveAI::m_bCondStatusPercent},
        {IDC_ENEMY_AI_VAR, &cMoveAI::m_bCondVar},
        {IDC_ENEMY_AI_LATCH, &cMoveAI::m_bCondLatch},
    };
    for (const CheckRow &row : kChecks) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        m_vecCheck.back().m_init.nID = row.id;
        m_vecCheck.back().m_init.pValue = &(entry->*row.field);
    }
    struct EditRow {
        uint16_t id, spin;
        int cMoveAI::*field;
        int minimum, maximum;
    };
    static const EditRow kEdits[] = {
        {IDC_ENEMY_AI_STATUS_VALUE, IDC_ENEMY_AI_STATUS_SPIN, &cMoveAI::m_nCondStatusValue, 0, 999999},
        {IDC_ENEMY_AI_VAR_VALUE, IDC_ENEMY_AI_VAR_SPIN, &cMoveAI::m_nCondVarValue, -999999, 999999},
    };
    for (const EditRow &row : kEdits) {
        m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
        CTRL_EDITVAL_INIT<int> &e = m_vecEditVal.back().m_init;
        e.nID = row.id;
        e.pValue = &(entry->*row.field);
        e.nMin = row.minimum;
        e.nMax = row.maximum;
        e.nSpinID = row.spin;
        e.nStep = 1;
    }
    AddButton(m_vecButton, IDC_ENEMY_AI_VAR_NAME);
}

DLG_MOVEAI::~DLG_MOVEAI()
{
    if (g_lpMoveAIDlg == this) g_lpMoveAIDlg = nullptr;
}

void DLG_MOVEAI::MakeNameLists()
{
    MakeSkillListNameList(m_vecSkillListRows, g_vecSkillList);
    MakeMoveAISkillList(m_lpEntry->m_nSkillList, kSkillKindHeal, m_vecSkillRows, m_vecSkillValues);
    MakeMoveAIDestinations(m_vecDestRows, m_vecDestValues);
    MakeNameList(m_vecGValRows, g_vecGValInfo);
}

void DLG_MOVEAI::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    // The template's drawing area is hidden; this dialog does not use it.
    if (HWND draw = GetDlgItem(m_hWnd, IDC_ENEMY_AI_DRAW)) ShowWindow(draw, SW_HIDE);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecButton);
    UpdateCtrls();
    UpdateEnables();
    CTRL_COMBO_CLASS<int> &skill = Combo(IDC_ENEMY_AI_SKILL);
    // When the entry's skill is not among the filtered values, no row is selected, so the first
    // row is chosen if there is one.
    if (skill.GetCurSel() == -1 && skill.GetCount() > 0) skill.SetCurSel(0);
    m_bInit = 1;
}

void DLG_MOVEAI::UpdateEnables()
{
    // The values are read from the combos, not from the entry, so a change made before OK already
    // counts.
    Combo(IDC_ENEMY_AI_DEST).Enable(Combo(IDC_ENEMY_AI_TARGET).GetValue() == kAiTargetDestination);
    const int heal = Combo(IDC_ENEMY_AI_ACTION).GetValue() == kAiActionHeal;
    Combo(IDC_ENEMY_AI_SKILLLIST).Enable(heal);
    Combo(IDC_ENEMY_AI_SKILL).Enable(heal);

    // The status and variable controls need both the condition box and their own box. For example,
    // with the condition box checked and the status box unchecked, the status parameter, value,
    // compare and percent controls are disabled.
    const int any = Check(IDC_ENEMY_AI_HASCOND).GetCheck() == BST_CHECKED;
    const int status = any && Check(IDC_ENEMY_AI_STATUS).GetCheck() == BST_CHECKED;
    const int variable = any && Check(IDC_ENEMY_AI_VAR).GetCheck() == BST_CHECKED;
    for (uint16_t id : {IDC_ENEMY_AI_ACTED, IDC_ENEMY_AI_NEARALLY, IDC_ENEMY_AI_STATUS, IDC_ENEMY_AI_VAR,
                        IDC_ENEMY_AI_LATCH})
        Check(id).Enable(any);
    Combo(IDC_ENEMY_AI_JOIN).Enable(any);
    Combo(IDC_ENEMY_AI_STATUS_PARAM).Enable(status);
    EnableCtrlById(m_vecEditVal, IDC_ENEMY_AI_STATUS_VALUE, status);
    Combo(IDC_ENEMY_AI_STATUS_COMPARE).Enable(status);
    Check(IDC_ENEMY_AI_STATUS_PERCENT).Enable(status);
    Combo(IDC_ENEMY_AI_VAR_NUM).Enable(variable);
    m_vecButton[0].Enable(variable);
    EnableCtrlById(m_vecEditVal, IDC_ENEMY_AI_VAR_VALUE, variable);
    Combo(IDC_ENEMY_AI_VAR_COMPARE).Enable(variable);
}

void DLG_MOVEAI::OnSkillListChanged()
{
    CTRL_COMBO_CLASS<int> &skill = Combo(IDC_ENEMY_AI_SKILL);
    // The row position, not the skill index, is kept. For example, row 2 after switching to a list
    // of two rows is out of range; FillCombo left no selection, so row 0 is chosen.
    const int row = skill.GetCurSel();
    MakeMoveAISkillList(Combo(IDC_ENEMY_AI_SKILLLIST).GetValue(), kSkillKindHeal, m_vecSkillRows, m_vecSkillValues);
    FillCombo(skill, m_vecSkillRows);
    if (row >= 0 && row < skill.GetCount()) skill.SetCurSel(row);
    if (skill.GetCurSel() == -1 && skill.GetCount() > 0) skill.SetCurSel(0);
}

void DLG_MOVEAI::RenameVariable()
{
    CTRL_COMBO_CLASS<int> &combo = Combo(IDC_ENEMY_AI_VAR_NUM);
    const int v = combo.GetValue();
    // Variable 0 and values outside the table only beep.
    if (v <= 0 || v >= g_vecGValInfo.Count()) {
        MessageBeep(MB_OK);
        return;
    }
    // The name goes straight into the project's table, which is written
    // when the editor ends; Cancel of this dialog does not take it back.
    CtrlAnchor anchor(m_vecButton[0].m_hWnd);
    // Cancel of the input returns before the rows are rebuilt.
    if (!ShowDlgInputStr(this, m_lpWindowList, &g_vecGValInfo[v].m_strName, kGValNameChars, 1, "変数名の入力",
                         &anchor, 0))
        return;
    MakeNameList(m_vecGValRows, g_vecGValInfo);
    // The row is read before FillCombo, which resets the combo's contents.
    const int row = combo.GetCurSel();
    FillCombo(combo, m_vecGValRows);
    combo.SetCurSel(row);
}

void DLG_MOVEAI::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handler runs first. OK, Cancel and close return before the enables are refreshed.
    DLG_CLASS::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDC_ENEMY_AI_OK: {
        // UpdateData writes every bound control into the entry, disabled ones included.
        UpdateData();
        // A heal without a skill to choose stores skill 0, not "no row".
        if (Combo(IDC_ENEMY_AI_SKILL).GetCurSel() == -1) m_lpEntry->m_nSkill = 0;
        End(IDOK);
        return;
    }
    case IDC_ENEMY_AI_CANCEL:
    case IDCANCEL:
        End(0);
        return;
    case IDC_ENEMY_AI_SKILLLIST:
        // Notifications that arrive before m_bInit is set, such as those while OnInitDialog fills
        // the controls, are ignored.
        if (m_bInit && code == CBN_SELCHANGE) OnSkillListChanged();
        break;
    case IDC_ENEMY_AI_VAR_NAME:
        if (m_bInit && code == BN_CLICKED) RenameVariable();
        break;
    default:
        break;
    }
    // Every other command, such as a check click or a combo change, re-evaluates all the enables.
    if (m_bInit) UpdateEnables();
}

LRESULT DLG_MOVEAI::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    // Closing the window ends with 0 like Cancel, without UpdateData.
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}

template <>
INT_PTR CTRL_LIST_CLASS<cMoveAI>::EditCaretRow(DLG_CLASS **child, int resourceId, WindowList *windowList, int mode,
                                               int placed)
{
    const int row = m_nCaret;
    // With no caret, on the extra row, or with a caret that maps to index -1, nothing opens and 0
    // is returned.
    if (row == -1 || IsExtraRow(row) || row + m_nFirstIndex == -1) return 0;
    const int index = row + m_nFirstIndex;
    if (!m_pWorkVector || index >= m_pWorkVector->Count()) return 0;
    // Mode 1 hides the other windows and mode 2 disables them; both are undone below on every
    // later path, out of memory included.
    if (windowList && mode == 1) windowList->ShowAll(0);
    if (windowList && mode == 2) windowList->EnableAll(0);
    CtrlAnchor anchor(m_hWnd);
    // The dialog edits the work vector's element itself. When placed is set, it positions itself
    // against the list control through a temporary anchor and gets bCenter 1.
    DLG_MOVEAI *dlg = new (std::nothrow)
        DLG_MOVEAI(m_lpParentDlg, windowList, &(*m_pWorkVector)[index], placed ? &anchor : nullptr, placed ? 1 : 0,
                   resourceId);
    INT_PTR result = 0;
    if (!dlg) {
        OutOfMemoryBox();
    } else {
        if (child) *child = dlg;
        result = dlg->DoModal(0);
        if (child) *child = nullptr;
        // The dialog is freed through g_lpMoveAIDlg, which its constructor set to this dialog.
        SafeDelete(g_lpMoveAIDlg);
        // The list is refilled only after OK, so the edited row shows its new text.
        if (result) {
            RefillList();
            RestoreSelection();
        }
    }
    if (windowList && mode == 1) windowList->ShowAll(1);
    if (windowList && mode == 2) windowList->EnableAll(1);
    return result;
}

template <>
int CTRL_LIST_CLASS<cMoveAI>::InsertAndEdit(DLG_CLASS **child, int resourceId, WindowList *windowList, int mode,
                                            int placed)
{
    // When Insert fails, 1 is returned and no dialog opens.
    if (!Insert()) return 1;
    if (!EditCaretRow(child, resourceId, windowList, mode, placed)) {
        // Cancel removes the row just inserted at the caret, so an insert that is not confirmed
        // leaves the list as it was.
        Delete(m_nCaret, 1);
        return 0;
    }
    // After OK the selection moves on past the new row.
    SelectNext(1);
    RestoreSelection();
    return 1;
}
