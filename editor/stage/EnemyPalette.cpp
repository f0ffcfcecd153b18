/*
 * Runs the modeless palette of placed enemies beside the main stage window, listing
 * g_Stage.m_vecEnemy directly with no working copy. Delete, count, paste and cut first take an
 * undo snapshot through DLG_MAIN::PushUndo and then change the stage. After a command changes the
 * stage, Finish repaints the main window, rebuilds the brush from the selection and marks the
 * stage changed. The selected row becomes a one-cell enemy brush in g_EditState. RunEnemySet opens
 * the modal enemy settings on g_EditState.m_pEditEnemy. The window's placement is stored when it
 * is destroyed, and it closes only through the main stage window.
 */
#include "editor/stage/EnemyPalette.h"

#include <new>

#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Enemy.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/Strings.h"
#include "framework/InputDialogs.h"
#include "framework/WindowList.h"
#include "editor/resources/resource.h"
#include "editor/stage/EnemySetDlg.h"
#include "editor/stage/PaletteSetup.h"
#include "editor/stage/StageMainDlg.h"

DLG_ENEMY *g_lpEnemyDlg = nullptr;

namespace {

// Upper bound for both the placed-enemy list and the count input.
constexpr int kMaxPlacedEnemies = 999;

// The input and entry dialogs place themselves against a window object;
// this one stands for a control of the dialog (its window is not owned).
class CtrlAnchor : public WND_CLASS {
public:
    // Only wraps the handle; nothing is created or destroyed here.
    explicit CtrlAnchor(HWND hWnd) { m_hWnd = hWnd; }
};

}  // namespace

void PutEnemyRowText(std::string &text, int, const cPutEnemy &enemy)
{
    // Enemy 0 is an empty slot, and X -1 marks an enemy that is not on the map, shown as (--,--).
    if (enemy.m_nEnemy == 0) {
        if (enemy.m_nX == -1)
            text = "(--,--) 未設定";
        else
            StrFormat(text, "(%d,%d) 未設定", enemy.m_nX, enemy.m_nY);
        return;
    }
    std::string group = "-";
    if (enemy.m_bEnemyGroup) StrFormat(group, "%d", enemy.m_nEnemyGroup);
    // A number past the table (a database shrunk under the stage) shows no name.
    const char *name = "";
    int level = 0;
    // Entry 0, and any number at or past the table's end, shows an empty name and level 0. For
    // example, enemy 12 at (5,7) in group 2 gives group 2, (5,7), "12-" and the name padded to
    // eight characters.
    if (enemy.m_nEnemy > 0 && enemy.m_nEnemy < g_vecEnemy.Count()) {
        name = g_vecEnemy[enemy.m_nEnemy].m_strName.c_str();
        level = g_vecEnemy[enemy.m_nEnemy].m_nLevel;
    }
    if (enemy.m_nX == -1)
        StrFormat(text, "グ%s (--,--) %d-%-8s LV%d ", group.c_str(), enemy.m_nEnemy, name, level);
    else
        StrFormat(text, "グ%s (%d,%d) %d-%-8s LV%d ", group.c_str(), enemy.m_nX, enemy.m_nY, enemy.m_nEnemy, name,
                  level);
}

DLG_ENEMY::DLG_ENEMY(DLG_CLASS *mainDlg, WindowList *windowList) : DLG_CLASS(IDD_ENEMY, mainDlg, 1, windowList)
{
    m_hParentWnd = mainDlg ? mainDlg->m_hWnd : nullptr;
    // Set before SetProc, whose dialog procedure is given the address of this global.
    g_lpEnemyDlg = this;
    SetProc(DlgProcOf<DLG_ENEMY, &g_lpEnemyDlg>);
    // The template's own size; only the limits are set here.
    SetLayout(0, 0, 100, 100, 640, 480, WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, 0, 0, 0, 0);
    PlacePaletteBesideMain(*this, kWndEnemy, mainDlg);
    // No working copy: every operation changes the stage.
    InitPaletteList(m_list.m_init, IDC_ENEMY_PLT_LIST, &g_Stage.m_vecEnemy, 0, kMaxPlacedEnemies, &PutEnemyRowText);
    // An empty selection is allowed; SetBrushFromSelection turns it into an empty brush.
    m_list.m_init.bAllowNoSel = 1;
    AddButton(m_vecButton, IDC_ENEMY_PLT_COUNT);
}

DLG_ENEMY::~DLG_ENEMY()
{
    // The enemy-settings dialog is deleted before the palette's own window goes.
    SafeDelete(m_lpEnemySet);
    // Closed here, while the window still reaches this palette, so that its
    // WM_DESTROY stores the placement.
    DestroyModeless();
    // Cleared only if it still points here, so a palette registered later stays.
    if (g_lpEnemyDlg == this) g_lpEnemyDlg = nullptr;
}

void DLG_ENEMY::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND draw = GetDlgItem(m_hWnd, IDC_ENEMY_PLT_DRAW)) ShowWindow(draw, SW_HIDE);
    // The palette runs every editing command itself (with an undo snapshot
    // first), so the list offers none of its own.
    const uint16_t none[kListOpCount] = {0, 0, 0, 0, 0, 0, 0};
    AttachPaletteList(*this, m_list, none, none, IDR_ACCEL_ELEMENT_LIST, IDR_MENU_ELEMENT_LIST);
    AttachCtrls(m_vecButton);
    cEditState &s = g_EditState;
    // A fresh palette selects the first row.
    if (s.m_nPltRow == -1) s.m_nPltRow = 0;
    m_list.ClearSelection(s.m_nPltRow, 1);
    UpdateCtrls();
    SetBrushFromSelection();
    m_bInit = 1;
}

void DLG_ENEMY::SetBrushFromSelection()
{
    cEditState &s = g_EditState;
    const int row = m_list.GetListSelIndex();
    s.m_nPltRow = row;
    // No selection, or the extra row past the data, gives an empty brush with palette number -1.
    if (row == -1 || m_list.IsExtraRow(row) || row + m_list.m_nFirstIndex == -1) {
        s.m_nPltNum = -1;
        s.m_nBrushW = 0;
        s.m_nBrushH = 0;
        return;
    }
    // Otherwise the brush is a single cell holding the selected row.
    s.m_nPltNum = row;
    s.m_aEnemyBrush[0] = row;
    s.m_nBrushW = 1;
    s.m_nBrushH = 1;
}

void DLG_ENEMY::RefreshList()
{
    if (!m_list.m_hWnd) return;
    // When the flag count no longer matches the data rows plus the extra row, the flags are
    // resized. Existing flags keep their place and new ones start off.
    const int rows = m_list.GetDataCount() + m_list.m_bExtraRow;
    if (m_list.m_vecSel.Count() != rows) {
        m_list.m_vecSel.resize(static_cast<size_t>(rows), 0);
        m_list.m_vecLastSel.resize(m_list.m_vecSel.size(), 0);
    }
    m_list.RefillList();
    m_list.RestoreSelection();
}

void DLG_ENEMY::SelectPlacedEnemy(int index)
{
    if (!m_list.m_hWnd) return;
    // A negative index drops every selection: LB_SETSEL with index -1 acts on all items, and the
    // caret is removed.
    if (index < 0) {
        m_list.m_vecSel.Fill(0);
        m_list.m_nCaret = -1;
        m_list.m_nAnchor = -1;
        SendMessageA(m_list.m_hWnd, LB_SETSEL, FALSE, -1);
        SendMessageA(m_list.m_hWnd, LB_SETCARETINDEX, static_cast<WPARAM>(-1), 0);
        return;
    }
    m_list.ClearSelection(index, 0);
    m_list.RestoreSelection();
}

INT_PTR DLG_ENEMY::RunEnemySet()
{
    // Needs the enemy in g_EditState first. All registered windows stay disabled for the modal run
    // and are enabled again afterwards.
    if (!g_EditState.m_pEditEnemy) return 0;
    if (m_lpWindowList) m_lpWindowList->EnableAll(0);
    SafeDelete(m_lpEnemySet);
    m_lpEnemySet = new (std::nothrow) DLG_ENEMY_SET(this, m_lpWindowList, g_EditState.m_pEditEnemy);
    INT_PTR result = 0;
    if (!m_lpEnemySet) {
        OutOfMemoryBox();
    } else {
        result = m_lpEnemySet->DoModal(0);
        SafeDelete(m_lpEnemySet);
        // A nonzero result rebuilds the row texts from the edited enemy.
        if (result) {
            m_list.RefillList();
            m_list.RestoreSelection();
        }
    }
    if (m_lpWindowList) m_lpWindowList->EnableAll(1);
    return result;
}

void DLG_ENEMY::Finish()
{
    if (g_lpMainDlg) g_lpMainDlg->OnPaint();
    SetBrushFromSelection();
    g_EditState.m_bStageChanged = 1;
}

void DLG_ENEMY::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    VECTOR_CLASS<cPutEnemy> &enemies = g_Stage.m_vecEnemy;
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDC_ENEMY_PLT_INSERT:
    case ID_LIST_KEY_INSERT:
    case ID_LIST_MENU_INSERT: {
        // Insert needs a selected row; the new element at the caret is edited at once.
        if (m_list.GetListSelIndex() == -1) break;
        if (!m_list.Insert()) break;
        const int row = m_list.m_nCaret;
        const int index = row + m_list.m_nFirstIndex;
        if (index < 0 || index >= enemies.Count()) break;
        g_EditState.m_pEditEnemy = &enemies[index];
        // The extra row is never opened in the settings dialog and counts as cancelled.
        const int ok = !m_list.IsExtraRow(row) && RunEnemySet() != 0;
        if (ok) {
            Finish();
        } else {
            // A cancelled new enemy goes again; the stage is as it was.
            g_EditState.m_pEditEnemy = nullptr;
            m_list.Delete(row, 1);
            SetBrushFromSelection();
        }
        break;
    }
    case IDC_ENEMY_PLT_EDIT:
        // The edit button reacts only to clicks; any other notification from it ends here.
        if (id == IDC_ENEMY_PLT_EDIT && code != BN_CLICKED) break;
        [[fallthrough]];
    case IDC_ENEMY_PLT_LIST:
        if (id == IDC_ENEMY_PLT_LIST) {
            if (code == LBN_SELCHANGE) {
                m_list.OnSelChange();
                SetBrushFromSelection();
                break;
            }
            // A double-click opens the settings like the edit button does; other list
            // notifications end here.
            if (code != LBN_DBLCLK) break;
        }
        if (!HasValidSelection()) break;
        g_EditState.m_pEditEnemy = &enemies.At(m_list.GetDataPos());
        if (!m_list.IsExtraRow(m_list.m_nCaret) && m_list.m_nCaret != -1) RunEnemySet();
        Finish();
        break;
    case IDC_ENEMY_PLT_DELETE:
    case ID_LIST_MENU_DELETE:
    case ID_LIST_KEY_DELETE:
        if (!HasValidSelection()) break;
        // The snapshot comes first, so an undo brings the deleted rows back.
        DLG_MAIN::PushUndo();
        m_list.Delete(-1, 0);
        Finish();
        break;
    case IDC_ENEMY_PLT_COUNT: {
        // Offered as the number of data rows past the first index, limited to 1..999 and placed at
        // the count button. Cancel leaves the stage untouched.
        int count = enemies.Count() - m_list.m_nFirstIndex;
        CtrlAnchor anchor(m_vecButton[0].m_hWnd);
        if (!ShowDlgInput(this, m_lpWindowList, &count, 1, kMaxPlacedEnemies, "データ数", &anchor, 0)) break;
        DLG_MAIN::PushUndo();
        m_list.SetCount(count);
        Finish();
        break;
    }
    case ID_LIST_MENU_COPY:
    case ID_LIST_KEY_COPY:
        m_list.Copy();
        // Copy changes no data, so it takes no snapshot and skips Finish.
        if (g_lpMainDlg) g_lpMainDlg->OnPaint();
        break;
    case ID_LIST_MENU_PASTE:
    case ID_LIST_KEY_PASTE:
        if (m_list.GetListSelIndex() == -1 || !m_list.CanPaste()) break;
        DLG_MAIN::PushUndo();
        // Pasted enemies are never placed: two cannot share a cell.
        for (cPutEnemy &enemy : m_list.m_vecCopy) {
            enemy.m_nX = -1;
            enemy.m_nY = -1;
        }
        m_list.Paste(m_list.m_vecCopy);
        Finish();
        break;
    case ID_LIST_MENU_CUT:
    case ID_LIST_KEY_CUT:
        if (!HasValidSelection()) break;
        DLG_MAIN::PushUndo();
        m_list.Cut();
        Finish();
        break;
    default:
        break;
    }
    // Every command, handled or not, redraws the list and ends through EndCommand.
    RedrawList();
    EndCommand();
}

LRESULT DLG_ENEMY::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    // A right click selects the row under the cursor and opens the list menu only when it lands on
    // a row. The click is consumed either way.
    if (m_bInit && CheckRightClick()) {
        POINT pt;
        GetCursorPos(&pt);
        if (m_list.SelectRowAt(pt)) ShowPopupMenu(m_list.m_hMenu);
        return 1;
    }
    switch (msg) {
    case WM_DESTROY: {
        // Stores the window's position, together with its draw size, in the enemy slot of the edit
        // configuration.
        int pos[2] = {m_nPosX, m_nPosY};
        GetWindowPos(pos);
        g_EditConfig.m_aWndPos[kWndEnemy].Set(pos[0], pos[1], m_nDrawW, m_nDrawH);
        return 1;
    }
    case WM_CLOSE:
        return 1;  // closes only through the main stage window
    case WM_KEYDOWN:
        // Space is posted to the main stage window and F5 is sent to it as a command, so both keys
        // work while the palette has focus. Every key is reported as handled.
        if (wParam == VK_SPACE && g_lpMainDlg) PostMessageA(g_lpMainDlg->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
        if (wParam == VK_F5 && g_lpMainDlg) SendMessageA(g_lpMainDlg->m_hWnd, WM_COMMAND, 40108, 0);
        return 1;
    default:
        return result ? 1 : 0;
    }
}
