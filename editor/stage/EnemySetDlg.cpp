/*
 * Runs the placed-enemy dialog. The constructor binds edits, check boxes and combos straight to
 * fields of the given cPutEnemy. It points the list at that enemy's movement-AI vector, with
 * m_vecWork as the copy being edited, and OnInitDialog attaches all of them. Commands then edit
 * the working list through CTRL_LIST_CLASS or the movement-AI dialog, or swap it with project
 * templates. OK takes an undo snapshot before UpdateData writes the controls back. The shared
 * procedure reaches the object through g_lpEnemySetDlg, and m_lpChild names whichever modal child
 * is open.
 */
#include "editor/stage/EnemySetDlg.h"

#include <new>

#include "data/Enemy.h"
#include "data/OptionLists.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/SkillList.h"
#include "data/Strings.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"
#include "editor/stage/MoveAIDlg.h"
#include "editor/stage/MoveAITemplateDlg.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageMainDlg.h"

// The constructor sets this, and the destructor clears it only while it still names that instance.
DLG_ENEMY_SET *g_lpEnemySetDlg = nullptr;

namespace {

// A vocabulary row, or an empty text for a number outside the table.
const char *VocabRow(const char *const *table, int rows, int value)
{
    // A negative number, or one at or past rows, gives an empty text rather than an index outside
    // the table; with 5 rows, both 5 and -1 give "".
    return value >= 0 && value < rows ? table[value] : "";
}

}  // namespace

void MoveAIRowText(std::string &text, int, const cMoveAI &ai)
{
    // Each text is looked up on its own, so only the out-of-range part of an entry goes blank.
    const char *range = VocabRow(g_strAiRange, kAiRangeRows, ai.m_nArea);
    const char *target = VocabRow(g_strAiTarget, kAiTargetRows, ai.m_nTarget);
    const char *action = VocabRow(g_strAiAction, kAiActionRows, ai.m_nAction);
    // Actions 0 and 1 show range, target and action, and action 2 adds a skill name. Any other
    // action number empties the text, though the condition note below can still be appended to it.
    if (ai.m_nAction == 0 || ai.m_nAction == 1) {
        StrFormat(text, "%s で %s に %s", range, target, action);
    } else if (ai.m_nAction == 2) {
        // A skill that no longer exists shows no name rather than reading past its table.
        const char *skill = "";
        // Both the list number and the skill number inside that list are checked, so a skill index
        // valid for a long list is never read from a shorter one.
        if (ai.m_nSkillList >= 0 && ai.m_nSkillList < g_vecSkillList.Count()) {
            const cSkillList &list = g_vecSkillList[ai.m_nSkillList];
            if (ai.m_nSkill >= 0 && ai.m_nSkill < list.m_vSkill.Count()) skill = list.m_vSkill[ai.m_nSkill].m_strName.c_str();
        }
        StrFormat(text, "%s で %s に %s(%s)", range, target, action, skill);
    } else {
        text.clear();
    }
    if (ai.HasCondition()) text += "   ※条件あり";
}

DLG_ENEMY_SET::DLG_ENEMY_SET(DLG_CLASS *parent, WindowList *windowList, cPutEnemy *enemy)
    : DLG_CLASS(IDD_ENEMY_SET, parent, 1, windowList), m_lpEnemy(enemy)
{
    // DlgProcOf is given the address of this global, so the global must name this object before
    // any message arrives.
    g_lpEnemySetDlg = this;
    SetProc(DlgProcOf<DLG_ENEMY_SET, &g_lpEnemySetDlg>);
    SetLayout(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
    // The enemy combo rows are built once here from the enemy database; the template rows are
    // rebuilt later by RefreshTemplateCombo.
    MakeEnemyNameList(m_vecEnemyRows, g_vecEnemy);
    MakeTemplateNames();

    CTRL_LIST_INIT<cMoveAI> &init = m_list.m_init;
    init.nID = IDC_ENEMY_SET_LIST;
    init.bMulti = 1;
    // The list takes the placed enemy's movement AI as its source and edits m_vecWork, which the
    // template commands read and replace.
    init.pSrcVector = &enemy->m_vecMoveAI;
    init.pWorkVector = &m_vecWork;
    // The list holds at most 10 entries plus one row past the data, and it always keeps a
    // selection.
    init.nMaxCount = kMaxMoveAIEntries;
    init.bExtraRow = 1;
    init.bAllowNoSel = 0;
    init.pfnRowText = &MoveAIRowText;

    struct EditRow {
        uint16_t id, spin;
        int cPutEnemy::*field;
        int minimum, maximum;
    };
    // Group number runs 1 to 100 and character id 1 to 999, each stepped by 1 with its spin; the
    // member pointers bind the edits to the placed enemy's own fields.
    static const EditRow kEdits[] = {
        {IDC_ENEMY_SET_GROUP, IDC_ENEMY_SET_GROUP_SPIN, &cPutEnemy::m_nEnemyGroup, 1, 100},
        {IDC_ENEMY_SET_CHARA, IDC_ENEMY_SET_CHARA_SPIN, &cPutEnemy::m_nCharaId, 1, 999},
    };
    for (const EditRow &row : kEdits) {
        m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
        CTRL_EDITVAL_INIT<int> &e = m_vecEditVal.back().m_init;
        e.nID = row.id;
        e.pValue = &(enemy->*row.field);
        e.nMin = row.minimum;
        e.nMax = row.maximum;
        e.nSpinID = row.spin;
        e.nStep = 1;
    }
    struct CheckRow {
        uint16_t id;
        int cPutEnemy::*field;
    };
    // Check 0 goes with the group edit and check 1 with the character edit, and EnableByChecks
    // relies on that order.
    static const CheckRow kChecks[] = {
        {IDC_ENEMY_SET_GROUP_CHECK, &cPutEnemy::m_bEnemyGroup},
        {IDC_ENEMY_SET_CHARA_CHECK, &cPutEnemy::m_bCharaId},
    };
    for (const CheckRow &row : kChecks) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        m_vecCheck.back().m_init.nID = row.id;
        m_vecCheck.back().m_init.pValue = &(enemy->*row.field);
    }
    // Combo 0 picks the database enemy by row. Combo 1 only sets the dialog's own m_nTemplate,
    // never the placed enemy.
    m_vecCombo.resize(2);
    m_vecCombo[0].m_init.nID = IDC_ENEMY_SET_ENEMY;
    m_vecCombo[0].m_init.pValue = &enemy->m_nEnemy;
    m_vecCombo[0].m_init.pItemVec = &m_vecEnemyRows;
    m_vecCombo[1].m_init.nID = IDC_ENEMY_SET_TEMPLATE;
    m_vecCombo[1].m_init.pValue = &m_nTemplate;
    m_vecCombo[1].m_init.pItemVec = &m_vecTemplateRows;
}

DLG_ENEMY_SET::~DLG_ENEMY_SET()
{
    m_lpChild = nullptr;  // a child runs modally and is gone by now
    // The global is cleared only if no newer instance has taken it over.
    if (g_lpEnemySetDlg == this) g_lpEnemySetDlg = nullptr;
}

void DLG_ENEMY_SET::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND draw = GetDlgItem(m_hWnd, IDC_ENEMY_SET_DRAW)) ShowWindow(draw, SW_HIDE);
    m_list.Attach(this, m_list.m_init);
    m_vecCtrl.push_back(&m_list);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecCombo);
    AddAccelerator(m_list.m_hWnd, IDR_ACCEL_ELEMENT_LIST);
    // Each slot holds one command id per list operation, in the list's own order, and a 0 leaves
    // that operation without a key; the popup menu below leaves the same fourth and sixth slots
    // empty.
    const uint16_t keys[kListOpCount] = {ID_LIST_KEY_CUT, ID_LIST_KEY_COPY, ID_LIST_KEY_PASTE, 0,
                                         ID_LIST_KEY_INSERT, 0, ID_LIST_KEY_DELETE};
    m_list.SetKeyCommands(keys);
    m_list.LoadPopupMenu(IDR_MENU_ELEMENT_LIST, ID_LIST_MENU_CUT, ID_LIST_MENU_COPY, ID_LIST_MENU_PASTE, 0,
                         ID_LIST_MENU_INSERT, 0, ID_LIST_MENU_DELETE);
    m_list.ClearSelection(0, 1);
    UpdateCtrls();
    // This runs before m_bInit is set, so the edits start enabled or disabled to match the loaded
    // check boxes; OnCommand repeats it only once m_bInit is 1.
    EnableByChecks();
    m_bInit = 1;
}

void DLG_ENEMY_SET::EnableByChecks()
{
    // Only BST_CHECKED enables an edit; unchecked and indeterminate both disable it.
    EnableCtrlById(m_vecEditVal, IDC_ENEMY_SET_GROUP, m_vecCheck[0].GetCheck() == BST_CHECKED);
    EnableCtrlById(m_vecEditVal, IDC_ENEMY_SET_CHARA, m_vecCheck[1].GetCheck() == BST_CHECKED);
}

void DLG_ENEMY_SET::MakeTemplateNames()
{
    // The rows are cleared first so that a rebuild never duplicates them.
    m_vecTemplateRows.clear();
    for (const cMoveAITemplate &t : g_vecMoveAITemplate) m_vecTemplateRows.push_back(t.m_strName);
}

void DLG_ENEMY_SET::RefreshTemplateCombo()
{
    MakeTemplateNames();
    // The row is read before the items are replaced and is restored only if it still exists: with
    // row 4 chosen and the table cut to 3 templates, no row is restored.
    const int row = m_vecCombo[1].GetCurSel();
    m_vecCombo[1].SetItems(&m_vecTemplateRows, nullptr);
    if (row >= 0 && row < m_vecCombo[1].GetCount()) m_vecCombo[1].SetCurSel(row);
}

int DLG_ENEMY_SET::LoadTemplate(int n)
{
    // This is a copy, so later edits of the working list leave the template in the project table
    // unchanged.
    m_vecWork = g_vecMoveAITemplate.At(n).m_vMoveAI;
    // The list's row flags follow the new length before the refill.
    const int rows = m_vecWork.Count() + m_list.m_bExtraRow;
    // With a 3-entry template and the extra row, both flag vectors become 4 zeros, and the view
    // scrolls back to the top.
    m_list.m_vecSel.assign(static_cast<size_t>(rows), 0);
    m_list.m_vecLastSel.assign(static_cast<size_t>(rows), 0);
    m_list.m_nTopIndex = 0;
    m_list.RefillList();
    m_list.ClearSelection(0, 1);
    m_list.RestoreSelection();
    return 1;
}

void DLG_ENEMY_SET::LoadTemplateAsked()
{
    const int r = m_vecCombo[1].GetCurSel();
    // Row -1 (nothing chosen) and any row past the table both stop with an error box.
    if (r < 0 || r >= g_vecMoveAITemplate.Count()) {
        ErrorBox("テンプレートが選択されていません！");
        return;
    }
    // An empty working list has nothing to lose, so the question is asked only when entries exist;
    // No keeps the current list.
    if (!m_vecWork.empty() &&
        MsgBox(m_hWnd, "現在の設定は破棄されます。\nよろしいですか？\n", "移動AIテンプレートの読込", MB_YESNO) == IDNO)
        return;
    LoadTemplate(r);
}

void DLG_ENEMY_SET::OverwriteTemplate()
{
    const int r = m_vecCombo[1].GetCurSel();
    if (r < 0 || r >= g_vecMoveAITemplate.Count()) {
        ErrorBox("テンプレートが選択されていません！");
        return;
    }
    std::string question;
    StrFormat(question, "「%s」を上書きします。\nよろしいですか？\n", g_vecMoveAITemplate[r].m_strName.c_str());
    // Answering No leaves both the table and the file untouched.
    if (MsgBox(m_hWnd, question.c_str(), "移動AIテンプレートの上書き保存", MB_YESNO) == IDNO) return;
    g_vecMoveAITemplate[r].m_vMoveAI = m_vecWork;
    SaveMoveAITemplateFile(g_vecMoveAITemplate, g_strPathMoveAITemplate);  // a failed write is not reported
}

void DLG_ENEMY_SET::SaveNewTemplate()
{
    // A full table of 999 templates stops before any copy is made.
    if (g_vecMoveAITemplate.Count() >= kMaxMoveAITemplates) {
        ErrorBoxF("%d個までしか保存できません！", kMaxMoveAITemplates);
        return;
    }
    // The template dialog gets a copy of the table with the working list appended as a new entry;
    // the project table itself is not changed here.
    m_vecTemplate = g_vecMoveAITemplate;
    cMoveAITemplate added;
    added.m_vMoveAI = m_vecWork;
    m_vecTemplate.push_back(added);
    RunTemplateDialog(kTemplateModeNew);
}

void DLG_ENEMY_SET::RunTemplateDialog(int mode)
{
    // In the new mode, SaveNewTemplate has already prepared the copy with the added entry, and
    // copying the table again would drop that entry.
    if (mode != kTemplateModeNew) m_vecTemplate = g_vecMoveAITemplate;
    // Any leftover template dialog is deleted before the run, and the new one is deleted after it.
    SafeDelete(g_lpMoveAITemplateDlg);
    DLG_MOVEAITEMPLATE *dlg = new (std::nothrow) DLG_MOVEAITEMPLATE(this, m_lpWindowList, &m_vecTemplate, mode);
    if (!dlg) {
        OutOfMemoryBox();
        return;
    }
    // m_lpChild names the template dialog only while DoModal runs.
    m_lpChild = dlg;
    dlg->DoModal(0);
    m_lpChild = nullptr;
    SafeDelete(g_lpMoveAITemplateDlg);
    // The combo is rebuilt from the project table after the child closes, whatever the mode or the
    // result.
    RefreshTemplateCombo();
}

void DLG_ENEMY_SET::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    const bool click = code == BN_CLICKED;
    switch (id) {
    case IDC_ENEMY_SET_OK:
        // The snapshot holds the stage as it was before this dialog.
        DLG_MAIN::PushUndo();
        UpdateData();
        End(IDOK);
        return;
    case IDC_ENEMY_SET_CANCEL:
    case IDCANCEL:
        // Cancel ends with 0 and calls neither PushUndo nor UpdateData.
        End(0);
        return;
    case IDC_ENEMY_SET_INSERT:
        // m_lpChild is passed so that the list can record the movement-AI dialog it opens.
        if (click) m_list.InsertAndEdit(&m_lpChild, IDD_MOVEAI, m_lpWindowList, 0, 1);
        break;
    case IDC_ENEMY_SET_EDIT:
        if (click) m_list.EditCaretRow(&m_lpChild, IDD_MOVEAI, m_lpWindowList, 0, 1);
        break;
    case IDC_ENEMY_SET_DELETE:
        if (click) m_list.Delete(-1, 0);
        break;
    case IDC_ENEMY_SET_LIST:
        // A double click edits the caret row, the same as the Edit button.
        if (code == LBN_SELCHANGE) m_list.OnSelChange();
        if (code == LBN_DBLCLK) m_list.EditCaretRow(&m_lpChild, IDD_MOVEAI, m_lpWindowList, 0, 1);
        break;
    case IDC_ENEMY_SET_TPL_LOAD:
        if (click) LoadTemplateAsked();
        break;
    case IDC_ENEMY_SET_TPL_OVERWRITE:
        if (click) OverwriteTemplate();
        break;
    case IDC_ENEMY_SET_TPL_NEW:
        if (click) SaveNewTemplate();
        break;
    case IDC_ENEMY_SET_TPL_SORT:
        if (click) RunTemplateDialog(kTemplateModeSort);
        break;
    default:
        break;
    }
    // Every command that does not end the dialog reaches this point: a list key command is tried
    // first, and failing that a popup-menu command.
    if (!m_list.OnKeyCommand(wParam)) m_list.OnMenuCommand(wParam);
    // A click on a check box enables or disables its edit at once; m_bInit keeps this from running
    // during initialisation.
    if (m_bInit) EnableByChecks();
    RedrawList();
}

LRESULT DLG_ENEMY_SET::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    // The popup opens only when the right click lands on a row, but the click counts as handled
    // either way.
    if (m_bInit && CheckRightClick()) {
        POINT pt;
        GetCursorPos(&pt);
        if (m_list.SelectRowAt(pt)) ShowPopupMenu(m_list.m_hMenu);
        return 1;
    }
    // Closing the window ends the dialog the same way Cancel does.
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}
