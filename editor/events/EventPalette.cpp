/*
 * Runs the event palette's window: a list of the event templates in g_vecEventPlt, two check boxes
 * bound to settings in g_EditConfig, and a button that sets the template count. After each change
 * of selection or of the list, CopySelectedEvent writes the chosen row into g_EditState, where the
 * stage editor's event pen reads it. Commands that change the list set m_bEventPltChanged. Editing
 * points g_EditState.m_pEditEvent at the template and runs the event window modally, with the
 * window list disabled while it is open. WM_DESTROY stores the window's placement, and WM_CLOSE is
 * swallowed.
 */
#include "editor/events/EventPalette.h"

#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "editor/events/EventSetDialog.h"
#include "framework/InputDialogs.h"
#include "framework/WindowList.h"
#include "editor/resources/resource.h"
#include "editor/stage/PaletteSetup.h"
#include "editor/stage/StageMainDlg.h"

DLG_EVENT *g_lpEventPltDlg = nullptr;

namespace {

// Upper limit for the list and for the number typed into the count input.
constexpr int kMaxTemplates = 999;
// Stored in m_list.m_nLastOp before the event window opens on a row.
constexpr int kLastOpEdit = 7;

// The row index is ignored; each row shows only the event's name.
void TemplateRowText(std::string &text, int, const cEvent &event) { RowTextEventName(text, event); }

}  // namespace

DLG_EVENT::DLG_EVENT(DLG_CLASS *mainDlg, WindowList *windowList) : DLG_CLASS(IDD_EVENT_PLT, mainDlg, 1, windowList)
{
    m_hParentWnd = mainDlg ? mainDlg->m_hWnd : nullptr;
    // DlgProcOf is given this pointer's address, so the pointer is set before the procedure is
    // installed.
    g_lpEventPltDlg = this;
    SetProc(DlgProcOf<DLG_EVENT, &g_lpEventPltDlg>);
    PlacePaletteBesideMain(*this, kWndEvent, mainDlg);
    InitPaletteList(m_list.m_init, IDC_EVENT_PLT_LIST, &g_vecEventPlt, 1, kMaxTemplates, &TemplateRowText);

    // The check boxes write straight into g_EditConfig when OnCommand calls UpdateData on them.
    m_vecCheck.resize(2);
    m_vecCheck[0].m_init.nID = IDC_EVENT_PLT_EDIT_PLACED;
    m_vecCheck[0].m_init.pValue = &g_EditConfig.m_bEvtEditPlaced;
    m_vecCheck[1].m_init.nID = IDC_EVENT_PLT_EDIT_BEFORE;
    m_vecCheck[1].m_init.pValue = &g_EditConfig.m_bEvtEditBeforePlace;
    AddButton(m_vecButton, IDC_EVENT_PLT_COUNT);
}

DLG_EVENT::~DLG_EVENT()
{
    // Closed here, while the window still reaches this palette, so that its
    // WM_DESTROY stores the placement.
    DestroyModeless();
    // The global is cleared only if it still points here, so a palette registered since then is
    // kept.
    if (g_lpEventPltDlg == this) g_lpEventPltDlg = nullptr;
}

void DLG_EVENT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND draw = GetDlgItem(m_hWnd, IDC_EVENT_PLT_DRAW)) ShowWindow(draw, SW_HIDE);
    // Slots follow the kListOpCount order used by the list. Zero slots get no key. Insert comes
    // through this window's own ID_EVENT_PLT_KEY_INSERT instead.
    const uint16_t keys[kListOpCount] = {ID_LIST_KEY_CUT, ID_LIST_KEY_COPY, ID_LIST_KEY_PASTE, 0, 0, 0,
                                         ID_LIST_KEY_DELETE};
    const uint16_t menu[kListOpCount] = {ID_LIST_MENU_CUT, ID_LIST_MENU_COPY, ID_LIST_MENU_PASTE, 0, 0, 0,
                                         ID_LIST_MENU_DELETE};
    AttachPaletteList(*this, m_list, keys, menu, IDR_ACCEL_ELEMENT_LIST, IDR_MENU_ELEMENT_LIST);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecButton);
    // The row used last time, when it still exists.
    int row = g_EditState.m_nPltRow;
    // The selection flags are resized to the current row count. A stored row outside it falls back
    // to row 0. For example, a stored row 5 with 3 rows selects row 0.
    const int count = m_list.GetListCount();
    m_list.m_vecSel.assign(static_cast<size_t>(count > 0 ? count : 0), 0);
    m_list.m_vecLastSel.assign(m_list.m_vecSel.size(), 0);
    if (row < 0 || row >= count) row = 0;
    m_list.ClearSelection(row, 0);
    UpdateCtrls();
    // Publishes the shown row at once, so the pen matches the list before any click.
    CopySelectedEvent();
    // WndProc looks for right clicks only after this is set.
    m_bInit = 1;
}

// Stores the row even when it is -1 or the extra row. A real template gives a 1×1 brush. Anything
// else sets template number -1 and a 0×0 brush, so the pen has nothing to place.
void DLG_EVENT::CopySelectedEvent()
{
    cEditState &s = g_EditState;
    const int row = m_list.GetListSelIndex();
    s.m_nPltRow = row;
    if (row != -1 && !m_list.IsExtraRow(row) && row < g_vecEventPlt.Count()) {
        s.m_nPltNum = row;
        s.m_PltEvent = g_vecEventPlt[row];
        s.m_nBrushW = 1;
        s.m_nBrushH = 1;
    } else {
        s.m_nPltNum = -1;
        s.m_nBrushW = 0;
        s.m_nBrushH = 0;
    }
}

// Returns 0 without opening anything when the data position is outside g_vecEventPlt. When there
// is no main stage window, a local holder stands in, and RunEventSetDialog deletes the window
// again before returning. The list is refilled only on a nonzero result. The window list is
// re-enabled on every path that got this far.
INT_PTR DLG_EVENT::EditSelected()
{
    const int pos = m_list.GetDataPos();
    if (pos < 0 || pos >= g_vecEventPlt.Count()) return 0;
    if (g_lpMainDlg) g_lpMainDlg->m_bInitialEvent = 0;
    g_EditState.m_pEditEvent = &g_vecEventPlt[pos];
    m_list.m_nLastOp = kLastOpEdit;
    if (m_lpWindowList) m_lpWindowList->EnableAll(0);
    DLG_CLASS *local = nullptr;
    DLG_CLASS **holder = g_lpMainDlg ? &g_lpMainDlg->m_lpEventSet : &local;
    const INT_PTR result = RunEventSetDialog(this, m_lpWindowList, holder, kEventWindowStage, 0);
    if (result) {
        m_list.RefillList();
        m_list.RestoreSelection();
    }
    if (m_lpWindowList) m_lpWindowList->EnableAll(1);
    return result;
}

void DLG_EVENT::InsertTemplate()
{
    // Nothing happens if the list refuses the new row.
    if (!m_list.Insert()) return;
    const int pos = m_list.GetDataPos();
    const INT_PTR result = pos >= 0 ? EditSelected() : 0;
    if (result) {
        CopySelectedEvent();
        g_EditState.m_bEventPltChanged = 1;
    } else {
        // A cancelled new template is taken out again.
        m_list.Delete(-1, 1);
        CopySelectedEvent();
    }
}

// The base class handles the command first. The insert button acts only on BN_CLICKED, while its
// key and menu ids pass without a notification check. Edit and double click mark the palette
// changed whatever the event window returned.
void DLG_EVENT::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    cEditState &s = g_EditState;
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDC_EVENT_PLT_EDIT_PLACED:
    case IDC_EVENT_PLT_EDIT_BEFORE:
        if (CTRL_CHECK_CLASS<int> *check = FindCtrlById(m_vecCheck, static_cast<uint16_t>(id))) check->UpdateData();
        break;
    case IDC_EVENT_PLT_INSERT:
    case ID_EVENT_PLT_KEY_INSERT:
    case ID_EVENT_PLT_MENU_INSERT:
        if (id == IDC_EVENT_PLT_INSERT && code != BN_CLICKED) break;
        InsertTemplate();
        break;
    case IDC_EVENT_PLT_EDIT:
        if (code != BN_CLICKED) break;
        EditSelected();
        CopySelectedEvent();
        s.m_bEventPltChanged = 1;
        break;
    case IDC_EVENT_PLT_LIST:
        if (code == LBN_SELCHANGE) {
            m_list.OnSelChange();
            CopySelectedEvent();
        } else if (code == LBN_DBLCLK) {
            EditSelected();
            CopySelectedEvent();
            s.m_bEventPltChanged = 1;
        }
        break;
    case IDC_EVENT_PLT_DELETE:
        if (code != BN_CLICKED || m_list.GetDataPos() < 0) break;
        m_list.Delete(-1, 0);
        CopySelectedEvent();
        s.m_bEventPltChanged = 1;
        break;
    case IDC_EVENT_PLT_COUNT: {
        if (code != BN_CLICKED) break;
        int n = g_vecEventPlt.Count();
        CTRL_ANCHOR anchor(GetDlgItem(m_hWnd, IDC_EVENT_PLT_COUNT));
        // The count input starts at the current count and accepts 1 to kMaxTemplates.
        if (ShowDlgInput(this, m_lpWindowList, &n, 1, kMaxTemplates, "データ数", &anchor, 0)) {
            m_list.SetCount(n);
            CopySelectedEvent();
            s.m_bEventPltChanged = 1;
        }
        break;
    }
    default:
        break;
    }

    // Copy leaves the palette unchanged, so only cut, paste and delete set the flag. Cut and copy
    // also put the first copied template into the editor's event clipboard.
    if (m_list.OnKeyCommand(wParam) || m_list.OnMenuCommand(wParam)) {
        CopySelectedEvent();
        const bool changes = id == ID_LIST_KEY_CUT || id == ID_LIST_KEY_PASTE || id == ID_LIST_KEY_DELETE ||
                             id == ID_LIST_MENU_CUT || id == ID_LIST_MENU_PASTE || id == ID_LIST_MENU_DELETE;
        if (changes) s.m_bEventPltChanged = 1;
        // A copied template can be pasted on the map as well.
        const bool copies = id == ID_LIST_KEY_CUT || id == ID_LIST_KEY_COPY || id == ID_LIST_MENU_CUT ||
                            id == ID_LIST_MENU_COPY;
        if (copies && !m_list.m_vecCopy.empty()) {
            s.m_CopyEvent = m_list.m_vecCopy[0];
            s.m_bCopied = 1;
        }
    }
    RedrawList();
}

// Messages go through Dispatch first. A right click on a row selects it and opens the list's
// popup. The stored width and height add 1 to the rectangle's difference: left 100 and right 399
// give 300. Space is posted and F5 is sent on to the main stage window.
LRESULT DLG_EVENT::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (m_bInit && CheckRightClick()) {
        POINT pt;
        GetCursorPos(&pt);
        if (m_list.SelectRowAt(pt)) ShowPopupMenu(m_list.m_hMenu);
    }
    switch (msg) {
    case WM_DESTROY: {
        RECT r;
        if (GetWindowRect(hWnd, &r))
            g_EditConfig.m_aWndPos[kWndEvent].Set(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
        return result;
    }
    case WM_CLOSE:
        return 1;  // the palette closes only through the main stage window
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && g_lpMainDlg) PostMessageA(g_lpMainDlg->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
        if (wParam == VK_F5 && g_lpMainDlg) SendMessageA(g_lpMainDlg->m_hWnd, WM_COMMAND, 40108, 0);
        return 1;
    default:
        break;
    }
    return result ? 1 : 0;
}
