/*
 * Keeps the modeless world-event palette. Its list edits g_WorldMap.m_vecPaletteEvent in place,
 * and SyncSelection hands the selected template to g_WorldMapEdit as the pen's event with a 1 x 1
 * brush. Three check boxes are bound to g_EditConfig flags. Inserting or editing a template runs
 * the modal event dialog on it through g_WorldMapEdit.m_pEditEvent while the other windows are
 * disabled, and a cancelled insert removes the new row again. A copy buffer shared by every
 * palette instance outlives the window, and the window's placement is saved to the editor
 * configuration when it is destroyed.
 */
#include "editor/stage/WorldEventPalette.h"

#include <new>

#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/WorldMapEditState.h"
#include "framework/InputDialogs.h"
#include "framework/WindowList.h"
#include "editor/resources/resource.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/WorldMapDialogs.h"

// Set by the constructor; cleared by the destructor only while it still points at that palette.
DLG_WORLDEVENT *g_lpWorldEventDlg = nullptr;

namespace {

// The most templates the list holds, and the upper bound of the count input.
constexpr int kMaxTemplates = 99;
// One command per list operation; a 0 leaves that operation without a key.
constexpr uint16_t kKeyCmd[kListOpCount] = {40030, 40031, 40032, 0, 0, 0, 40034};

// The list's copy buffer between palette windows (the world map's "コピー"
// fills it while the event palette is closed as well).
VECTOR_CLASS<cWorldEvent> &SharedCopy()
{
    // A function-local static is built on first use and lives on between palette windows.
    static VECTOR_CLASS<cWorldEvent> buffer;
    return buffer;
}

// A row shows only the template's name; the row index is unused.
void TemplateRowText(std::string &text, int, const cWorldEvent &event) { text = event.m_strName; }

// After any of these ids, OnCommand publishes the list's copy buffer to the shared buffer and to
// the edit state.
bool IsCopyOrCut(int id) { return id == 40024 || id == 40031 || id == 40027 || id == 40030; }

}  // namespace

void DLG_WORLDEVENT::CopyToPalette(const cWorldEvent &event)
{
    // Cleared first, so the buffer holds exactly one event.
    SharedCopy().clear();
    SharedCopy().push_back(event);
    if (g_lpWorldEventDlg) g_lpWorldEventDlg->m_list.SetCopyBuffer(event);
}

DLG_WORLDEVENT::DLG_WORLDEVENT(DLG_CLASS *worldMap, WindowList *windowList)
    : DLG_CLASS(IDD_WORLDEVENT_PALETTE, worldMap, 1, windowList)
{
    m_hParentWnd = worldMap ? worldMap->m_hWnd : nullptr;
    // Set before the window exists, so that the window procedure installed next can reach this
    // palette.
    g_lpWorldEventDlg = this;
    SetProc(DlgProcOf<DLG_WORLDEVENT, &g_lpWorldEventDlg>);
    const cWndPosInfo &pos = g_EditConfig.m_aWndPos[kWndWorldEvent];
    SetLayout(0, 0, 100, 100, 640, 480, WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, 0, 0, 0, 0);
    // A stored position wins. Otherwise the palette opens right of the main window's client width
    // and 10 pixels below its top: a main window at x 100 with an 800-wide client gives x 900.
    if (pos.m_bStored) {
        m_nInitX = pos.m_nX;
        m_nInitY = pos.m_nY;
    } else if (g_lpMainDlg && g_lpMainDlg->m_hWnd) {
        RECT window, client;
        GetWindowRect(g_lpMainDlg->m_hWnd, &window);
        ::GetClientRect(g_lpMainDlg->m_hWnd, &client);
        m_nInitX = window.left + client.right;
        m_nInitY = window.top + 10;
    }

    CTRL_LIST_INIT<cWorldEvent> &init = m_list.m_init;
    init.nID = IDC_WORLDPLT_LIST;
    init.nListKind = 1;
    init.bMulti = 1;
    // No source vector is given, so the list edits the map's templates directly.
    init.pWorkVector = &g_WorldMap.m_vecPaletteEvent;
    init.bRowNumbers = 1;
    init.nMinCount = 1;
    init.nMaxCount = kMaxTemplates;
    init.nFirstIndex = 0;
    init.bExtraRow = 1;
    init.pfnRowText = &TemplateRowText;
    // The list starts with the shared buffer, so a paste works right after the palette opens.
    m_list.m_vecCopy = SharedCopy();

    const struct {
        uint16_t id;
        int cEditConfig::*flag;
    } kChecks[] = {{IDC_WORLDPLT_EDIT_PLACED, &cEditConfig::m_bWorldEvtEditPlaced},
                   {IDC_WORLDPLT_EDIT_BEFORE, &cEditConfig::m_bWorldEvtEditBeforePlace},
                   {IDC_WORLDPLT_AUTO_NUMBER, &cEditConfig::m_bWorldEvtAutoNumber}};
    for (const auto &row : kChecks) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        m_vecCheck.back().m_init.nID = row.id;
        // Each box writes into a g_EditConfig flag, which WM_DESTROY later saves with the
        // configuration.
        m_vecCheck.back().m_init.pValue = &(g_EditConfig.*row.flag);
    }
    m_vecButton.push_back(CTRL_BUTTON_CLASS());
    m_vecButton.back().m_init.nID = IDC_WORLDPLT_COUNT;
}

DLG_WORLDEVENT::~DLG_WORLDEVENT()
{
    // Closed here, while the window still reaches this palette, so that its
    // WM_DESTROY stores the placement.
    DestroyModeless();
    if (g_lpWorldEventDlg == this) g_lpWorldEventDlg = nullptr;
}

void DLG_WORLDEVENT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND hidden = GetDlgItem(m_hWnd, IDC_WORLD_AREA)) ShowWindow(hidden, SW_HIDE);
    m_list.Attach(this, m_list.m_init);
    m_vecCtrl.push_back(&m_list);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecButton);
    AddAccelerator(m_hWnd, IDR_ACCEL_ELEMENT_LIST);
    m_list.SetKeyCommands(kKeyCmd);
    m_list.LoadPopupMenu(IDR_MENU_ELEMENT_LIST, 40027, 40024, 40025, 0, 0, 0, 40029);
    // Restores the row selected when the palette was last open; -1 falls back to row 0.
    const int row = g_WorldMapEdit.m_nPltRow;
    m_list.ClearSelection(row == -1 ? 0 : row, 1);
    UpdateCtrls();
    // Runs after the controls are filled, so the pen follows the restored row.
    SyncSelection();
    m_bInit = 1;
}

void DLG_WORLDEVENT::Refill()
{
    m_list.RefillList();
    m_list.RestoreSelection();
}

void DLG_WORLDEVENT::SyncSelection()
{
    cWorldMapEditHistory &h = g_WorldMapEdit;
    const int row = m_list.GetListSelIndex();
    h.m_nPltRow = row;
    const VECTOR_CLASS<cWorldEvent> &templates = g_WorldMap.m_vecPaletteEvent;
    // No selection, the extra row, a position of -1 or a row past the templates all leave the pen
    // with no event and a 0 x 0 brush.
    if (row == -1 || m_list.IsExtraRow(row) || row + m_list.m_nFirstIndex == -1 || row >= templates.Count()) {
        h.m_nPltNum = -1;
        h.m_nBrushW = 0;
        h.m_nBrushH = 0;
    } else {
        h.m_nPltNum = row;
        h.m_PltEvent = templates.At(row);
        h.m_nBrushW = 1;
        h.m_nBrushH = 1;
    }
    // Set on every sync, even when only the selection moved.
    g_EditState.m_bWorldMapChanged = 1;
}

int DLG_WORLDEVENT::EditTemplate(int index)
{
    VECTOR_CLASS<cWorldEvent> &templates = g_WorldMap.m_vecPaletteEvent;
    // An index outside the templates edits nothing and returns 0.
    if (index < 0 || index >= templates.Count()) return 0;
    cWorldMapEditHistory &h = g_WorldMapEdit;
    // The edit state's previous target is kept and restored afterwards, so an outer edit is not
    // lost.
    cWorldEvent *previous = h.m_pEditEvent;
    h.m_pEditEvent = &templates[index];
    if (m_lpWindowList) m_lpWindowList->EnableAll(0);
    // The list is refilled only on OK; a cancel changed no template.
    const int ok = RunWorldEventDialog(this, m_lpWindowList) == IDOK;
    if (ok) Refill();
    if (m_lpWindowList) m_lpWindowList->EnableAll(1);
    h.m_pEditEvent = previous;
    return ok;
}

void DLG_WORLDEVENT::InsertAndEdit()
{
    if (!m_list.Insert()) return;
    // The new row's template index is its caret row plus the list's first index.
    const int index = m_list.m_nCaret + m_list.m_nFirstIndex;
    if (m_list.m_nCaret < 0 || m_list.IsExtraRow(m_list.m_nCaret) ||
        index >= g_WorldMap.m_vecPaletteEvent.Count()) {
        // The inserted row has no template to edit, so it is removed again.
        m_list.Delete(m_list.m_nCaret, 1);
        return;
    }
    if (EditTemplate(index)) {
        SyncSelection();
    } else {
        // Cancelled: the template list is as it was.
        m_list.Delete(m_list.m_nCaret, 1);
    }
}

void DLG_WORLDEVENT::EditSelected()
{
    const int row = m_list.GetListSelIndex();
    if (row == -1) return;
    // The extra row or a row with no data opens no dialog; the selection is still synced.
    if (m_list.IsExtraRow(row) || m_list.GetDataPos() == -1) {
        SyncSelection();
        return;
    }
    EditTemplate(m_list.GetDataPos());
    SyncSelection();
}

void DLG_WORLDEVENT::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDC_WORLDPLT_EDIT_PLACED:
    case IDC_WORLDPLT_EDIT_BEFORE:
    case IDC_WORLDPLT_AUTO_NUMBER:
        for (CTRL_CHECK_CLASS<int> &check : m_vecCheck)
            if (check.m_nID == id) check.UpdateData();
        break;
    case IDC_WORLDPLT_INSERT:
    case 40069:
    case 40070:
        InsertAndEdit();
        break;
    case IDC_WORLDPLT_EDIT:
        EditSelected();
        break;
    case IDC_WORLDPLT_DELETE:
        // Deletes the selection, then the pen follows whatever row is now selected.
        m_list.Delete(-1, 0);
        SyncSelection();
        break;
    case IDC_WORLDPLT_COUNT: {
        int count = g_WorldMap.m_vecPaletteEvent.Count();
        // The count is limited to 1 through kMaxTemplates; a cancelled input changes nothing.
        if (ShowDlgInput(this, m_lpWindowList, &count, 1, kMaxTemplates, "データ数", this, 0)) {
            m_list.SetCount(count);
            SyncSelection();
        }
        break;
    }
    case IDC_WORLDPLT_LIST:
        if (code == LBN_SELCHANGE) {
            m_list.OnSelChange();
            SyncSelection();
        } else if (code == LBN_DBLCLK) {
            EditSelected();
        }
        break;
    default:
        // HIWORD 0 comes from a menu and 1 from an accelerator; control notifications are not
        // passed to the list.
        if (code == 0 || code == 1) {
            const int done = m_list.OnKeyCommand(wParam) || m_list.OnMenuCommand(wParam);
            if (done) SyncSelection();
        }
        break;
    }
    if (IsCopyOrCut(id) && m_list.GetListSelIndex() != -1) {
        cWorldMapEditHistory &h = g_WorldMapEdit;
        h.m_bCopied = 1;
        // The edit state's single copy takes the first copied template; the whole buffer goes to
        // the shared copy.
        if (!m_list.m_vecCopy.empty()) {
            h.m_CopyEvent = m_list.m_vecCopy[0];
            SharedCopy() = m_list.m_vecCopy;
        }
    }
    RedrawList();
    EndCommand();
}

LRESULT DLG_WORLDEVENT::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    // A right click over a row selects it and syncs the pen before the row's popup menu opens at
    // the cursor.
    if (m_bInit && CheckRightClick()) {
        POINT pt;
        GetCursorPos(&pt);
        if (m_list.SelectRowAt(pt)) {
            m_list.OnSelChange();
            SyncSelection();
            if (m_list.m_hMenu) TrackPopupMenu(m_list.m_hMenu, TPM_RIGHTBUTTON, pt.x, pt.y, 0, m_hWnd, nullptr);
        }
    }
    switch (msg) {
    case WM_DESTROY: {
        // The position and drawing size are stored and the configuration written, and m_bInit is
        // cleared before the controls go.
        int pos[2] = {m_nPosX, m_nPosY};
        GetWindowPos(pos);
        g_EditConfig.m_aWndPos[kWndWorldEvent].Set(pos[0], pos[1], m_nDrawW, m_nDrawH);
        g_EditConfig.Save(g_strPathEditConfig);
        m_bInit = 0;
        return 1;
    }
    case WM_CLOSE:
        break;  // closes only with the world-map window or a palette switch
    default:
        // An unhandled message returns 0 for default handling; handled ones fall through to Draw.
        if (!result) return 0;
        break;
    }
    Draw();
    return 1;
}

// The palette draws nothing of its own; WndProc still calls this after each handled message.
void DLG_WORLDEVENT::Draw() {}
