/*
 * Edits a copy of the movement-AI template table: the list control shows the rows of m_vecWork,
 * and the two edit boxes show the caret row's name and help through m_held. The constructor binds
 * the list to the source, work and held records and binds the edits to m_held's strings.
 * OnInitDialog attaches the controls and selects the starting row. After a command from one of the
 * dialog's controls, OnCommand pulls the edit text into m_held and applies it to the caret row. OK
 * hands *m_lpSource to the project's table and its file; Cancel and closing end with 0 and save
 * nothing.
 */
#include "editor/stage/MoveAITemplateDlg.h"

#include <utility>

#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Strings.h"
#include "editor/resources/resource.h"
#include "editor/stage/EnemySetDlg.h"
#include "editor/stage/ProjectLoad.h"

// DlgProcOf routes window messages through this pointer, so at most one instance receives them at
// a time; the destructor clears it only while it still points at that instance.
DLG_MOVEAITEMPLATE *g_lpMoveAITemplateDlg = nullptr;

namespace {

// Byte limits of the two edits; each fetch buffer is one byte larger, so 65 and 257, to leave room
// for the terminator.
constexpr int kNameBytes = 64;
constexpr int kHelpBytes = 256;

}  // namespace

DLG_MOVEAITEMPLATE::DLG_MOVEAITEMPLATE(DLG_CLASS *parent, WindowList *windowList,
                                       VECTOR_CLASS<cMoveAITemplate> *source, int mode)
    : DLG_CLASS(IDD_MOVEAITEMPLATE, parent, 1, windowList), m_nMode(mode), m_lpSource(source)
{
    // The pointer is set before SetProc so that messages sent while the window is being created
    // already reach this instance.
    g_lpMoveAITemplateDlg = this;
    SetProc(DlgProcOf<DLG_MOVEAITEMPLATE, &g_lpMoveAITemplateDlg>);
    // Multi-selection list with numbered rows, at most kMaxMoveAITemplates templates plus the
    // extra new-row mark, and a selection that may not be empty.
    CTRL_LIST_INIT<cMoveAITemplate> &init = m_list.m_init;
    init.nID = IDC_ENEMY_TPL_LIST;
    init.bMulti = 1;
    init.pSrcVector = source;
    init.pWorkVector = &m_vecWork;
    init.pEditRecord = &m_held;
    init.bRowNumbers = 1;
    init.nMaxCount = kMaxMoveAITemplates;
    init.bExtraRow = 1;
    init.bAllowNoSel = 0;
    init.pfnRowText = &RecordNameRowText<cMoveAITemplate>;

    // Index 0 is the name and index 1 the help text; ShowHeld and OnCommand loop over both in that
    // order.
    m_vecEditStr.resize(2);
    CTRL_EDITSTR_INIT &name = m_vecEditStr[0].m_init;
    name.nID = IDC_ENEMY_TPL_NAME;
    name.pStr = &m_held.m_strName;
    name.nFetchMax = kNameBytes + 1;
    name.nMaxChars = kNameBytes;
    name.nMaxLines = 1;
    CTRL_EDITSTR_INIT &help = m_vecEditStr[1].m_init;
    help.nID = IDC_ENEMY_TPL_HELP;
    help.pStr = &m_held.m_strHelp;
    help.nFetchMax = kHelpBytes + 1;
    help.nMaxChars = kHelpBytes;
    help.nMaxLines = 1;
    m_vecLabel.resize(1);
    m_vecLabel[0].m_init.nID = IDC_ENEMY_TPL_CONTENT;
    // Up, down and delete are the only buttons; OK and Cancel are handled by id in OnCommand.
    for (uint16_t id : {IDC_ENEMY_TPL_UP, IDC_ENEMY_TPL_DOWN, IDC_ENEMY_TPL_DELETE}) AddButton(m_vecButton, id);
}

DLG_MOVEAITEMPLATE::~DLG_MOVEAITEMPLATE()
{
    if (g_lpMoveAITemplateDlg == this) g_lpMoveAITemplateDlg = nullptr;
}

void DLG_MOVEAITEMPLATE::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    // The list is attached and registered in m_vecCtrl before the other controls, so it is in
    // place when UpdateCtrls runs.
    m_list.Attach(this, m_list.m_init);
    m_vecCtrl.push_back(&m_list);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecLabel);
    AttachCtrls(m_vecButton);
    m_vecLabel[0].Show(0);
    // New-template mode starts on the template just appended (the last
    // data row, above the extra row).
    const int row = m_nMode == kTemplateModeNew ? m_list.GetListCount() - 2 : 0;
    // The row is clamped to 0. With three templates the count is 4 (the extra row included), so
    // new mode starts on row 2; with an empty table the count is 1, giving -1 and then 0.
    m_list.ClearSelection(row < 0 ? 0 : row, 1);
    UpdateCtrls();
    // m_bInit is raised last, so commands sent while the controls are being set up do not write
    // edit text into a row.
    m_bInit = 1;
}

void DLG_MOVEAITEMPLATE::ShowHeld()
{
    // m_bLock is raised while the edits are refilled from m_held, then put back to its earlier
    // value, so a call made inside another lock does not release it.
    const int previous = m_bLock;
    m_bLock = 1;
    for (CTRL_EDITSTR_CLASS &edit : m_vecEditStr) edit.UpdateCtrl();
    m_bLock = previous;
}

void DLG_MOVEAITEMPLATE::MoveCaretRow(int step)
{
    const int r = m_list.m_nCaret;
    // Nothing moves without a caret or with the caret on the new-row mark.
    if (r == -1 || m_list.IsExtraRow(r)) return;
    m_list.ClearSelection(r, 1);
    const int other = r + step;
    // Moving row 0 up (other = -1) or the last data row down (other = Count()) swaps nothing; the
    // selection is still restored.
    if (other >= 0 && other < m_vecWork.Count()) {
        // The swap is made in the work vector, the list is refilled from it, and the caret follows
        // the moved row.
        std::swap(m_vecWork[r], m_vecWork[other]);
        m_list.RefillList();
        m_list.ClearSelection(other, 1);
    }
    m_list.RestoreSelection();
    ShowHeld();
}

void DLG_MOVEAITEMPLATE::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDC_ENEMY_TPL_OK:
        // UpdateData runs before *m_lpSource is read, so the controls' latest data are taken in
        // first.
        UpdateData();
        g_vecMoveAITemplate = *m_lpSource;
        SaveMoveAITemplateFile(g_vecMoveAITemplate, g_strPathMoveAITemplate);  // a failed write is not reported
        End(IDOK);
        return;
    case IDC_ENEMY_TPL_CANCEL:
    case IDCANCEL:
        // Cancel writes nothing: neither *m_lpSource nor the project's table changes.
        End(0);
        return;
    case IDC_ENEMY_TPL_DELETE:
        // The edits are refreshed only when Delete reports that it removed something.
        if (code == BN_CLICKED && m_list.Delete(-1, 0)) ShowHeld();
        break;
    case IDC_ENEMY_TPL_UP:
        if (code == BN_CLICKED) MoveCaretRow(-1);
        break;
    case IDC_ENEMY_TPL_DOWN:
        if (code == BN_CLICKED) MoveCaretRow(1);
        break;
    case IDC_ENEMY_TPL_LIST:
        if (code == LBN_SELCHANGE) {
            m_list.OnSelChange();
            ShowHeld();
        }
        break;
    default:
        break;
    }
    // A typed name or description goes into the caret row at once.
    if (m_bInit && FindCommandCtrl(wParam)) {
        // Every command from a registered control copies both edits into m_held; ApplyEdit then
        // stores it in the caret row only when that row is a real template.
        for (CTRL_EDITSTR_CLASS &edit : m_vecEditStr) edit.UpdateData();
        if (m_list.m_nCaret != -1 && !m_list.IsExtraRow(m_list.m_nCaret)) m_list.ApplyEdit();
    }
    RedrawList();
}

LRESULT DLG_MOVEAITEMPLATE::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    // A right click moves the selection to the row under the cursor, using the screen position
    // from GetCursorPos.
    if (m_bInit && CheckRightClick()) {
        POINT pt;
        GetCursorPos(&pt);
        m_list.SelectRowAt(pt);
    }
    // Closing the window ends it like Cancel, with 0.
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}
