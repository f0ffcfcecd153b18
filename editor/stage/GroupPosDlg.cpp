/*
 * Runs the group-position list and a modal map editor for one group. ShowGroupPosDialog makes the
 * list dialog, which edits a working copy of the stage's group vector. A double click or Edit
 * opens DLG_GROUPPOS_SET on one working entry. The editor binds the name and centre edits straight
 * to that entry and keeps the group's cells in its own vector, toggled by clicks on the map view
 * and copied back only on OK. Each dialog reaches its object through the global given to
 * DlgProcOf, which is set before the dialog runs and deleted after it.
 */
#include "editor/stage/GroupPosDlg.h"

#include <commctrl.h>

#include <cstdio>
#include <new>

#include "data/Cursor.h"
#include "data/Formatting.h"
#include "data/Project.h"
#include "data/Report.h"
#include "framework/InputDialogs.h"
#include "framework/WindowList.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/StageDraw.h"
#include "editor/stage/StageMainDlg.h"

DLG_GROUPPOS *g_lpDlgGroupPos = nullptr;
DLG_GROUPPOS_SET *g_lpDlgGroupPosSet = nullptr;

namespace {

// The list records this as its last operation when a group is edited.
constexpr int kLastOpEdit = 7;
// The cell of the accessory sheet that marks a cell of the group.
constexpr int kMarkX = 64, kMarkY = 64;

// The name is padded to 8 characters, the most the name edit takes, so the centre coordinates line
// up from row to row.
void GroupRowText(std::string &text, int, const cGroupPos &group)
{
    StrFormat(text, "%-8s 中心座標(%d,%d)", group.m_strName.c_str(), group.m_nX, group.m_nY);
}

// The bottom row of DLG_GROUPPOS_SET in pixels from the client's left edge.
struct BottomItem {
    uint16_t id;
    int x;
    int bEdit;  // edits stand 3 pixels higher than the labels
};
// Labels sit 25 pixels above the view's bottom and edits 28; OnInitDialog adds each x to the
// drawing origin.
const BottomItem kBottomItems[] = {
    {IDC_GPSET_NAME_LABEL, 17, 0}, {IDC_GPSET_NAME, 105, 1}, {IDC_GPSET_X_LABEL, 227, 0},
    {IDC_GPSET_X, 297, 1},         {IDC_GPSET_Y_LABEL, 344, 0}, {IDC_GPSET_Y, 358, 1},
};
const BottomItem kBottomButtons[] = {{IDC_GPSET_OK, 437, 0}, {IDC_GPSET_CANCEL, 542, 0}};

}  // namespace

// ---- DLG_GROUPPOS_SET ----

DLG_GROUPPOS_SET::DLG_GROUPPOS_SET(DLG_CLASS *parent, WindowList *windowList, cGroupPos *group)
    : DLG_CLASS(IDD_GROUPPOS_SET, parent, 1, windowList), m_lpGroup(group), m_vecCells(group->m_vecPos)
{
    // m_vecCells starts as a copy of the group's cells, so Cancel drops every toggle.
    SetProc(&DlgProcOf<DLG_GROUPPOS_SET, &g_lpDlgGroupPosSet>);
    // The window is exactly the view plus the bottom row, and all three size pairs given are that
    // same size.
    const int h = kViewH + kBottomRow;
    SetLayout(kViewW, h, kViewW, h, kViewW, h, WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 1, 0, 3);
    CTRL_PICTURE_CLASS picture;
    picture.m_init.nID = IDC_GPSET_MAP;
    picture.m_init.nWidth = kViewW;
    picture.m_init.nHeight = kViewH;
    m_vecPicture.push_back(picture);
    // Placed where the main stage window stands; the placement keeps it in
    // the work area.
    if (g_lpMainDlg && g_lpMainDlg->m_hWnd) {
        RECT r;
        GetWindowRect(g_lpMainDlg->m_hWnd, &r);
        m_nInitX = r.left;
        m_nInitY = r.top;
    }

    struct NumberRow {
        uint16_t id, spin;
        int *value;
        int max;
    };
    // Centre x runs from 0 to width-1 and y from 0 to height-1, taken from the stage when the
    // dialog is built: a 20-by-15 stage allows 0..19 and 0..14.
    const NumberRow numbers[] = {
        {IDC_GPSET_X, IDC_GPSET_SPIN_X, &group->m_nX, g_Stage.m_nWidth - 1},
        {IDC_GPSET_Y, IDC_GPSET_SPIN_Y, &group->m_nY, g_Stage.m_nHeight - 1},
    };
    for (const NumberRow &row : numbers) {
        m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
        CTRL_EDITVAL_INIT<int> &init = m_vecEditVal.back().m_init;
        init.nID = row.id;
        init.pValue = row.value;
        init.nMin = 0;
        init.nMax = row.max;
        init.nSpinID = row.spin;
        init.nStep = 1;
    }
    m_vecEditStr.resize(1);
    CTRL_EDITSTR_INIT &name = m_vecEditStr[0].m_init;
    name.nID = IDC_GPSET_NAME;
    name.pStr = &group->m_strName;
    // Up to 8 characters can be typed, on one line with a character count, and they are fetched
    // with a limit of 9.
    name.nFetchMax = 9;
    name.nMaxChars = 8;
    name.nMaxLines = 1;
    name.bCountChars = 1;
    static const uint16_t kItems[] = {IDC_GPSET_NAME_LABEL, IDC_GPSET_X_LABEL, IDC_GPSET_Y_LABEL, IDC_GPSET_OK,
                                      IDC_GPSET_CANCEL};
    for (uint16_t id : kItems) AddButton(m_vecButton, id);
}

DLG_GROUPPOS_SET::~DLG_GROUPPOS_SET() = default;

void DLG_GROUPPOS_SET::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    // A simple-mode status bar shows the cursor's cell; Paint writes its text.
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | CCS_BOTTOM, "DLG_GROUPPOS_SET", m_hWnd, 1);
    if (m_hStatusBar) SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    AttachCtrls(m_vecPicture);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecButton);
    // The picture becomes the background control, and the drawing rectangle RecalcLayout computes
    // then places both the picture and the bottom row.
    m_lpCtrlBack = &m_vecPicture[0];
    RecalcLayout();
    m_vecPicture[0].MoveTo(m_nDrawX, m_nDrawY);
    m_vecPicture[0].SetSize(ViewW(), ViewH());

    // A scroll position is the first column or row shown, and the third number is one view's worth
    // of cells.
    m_scrollH.SetRange(0, g_Stage.m_nWidth - 1, ViewW() / kCell);
    m_scrollV.SetRange(0, g_Stage.m_nHeight - 1, ViewH() / kCell);
    m_scrollH.SetPos(0);
    m_scrollV.SetPos(0);

    const int bottom = m_nDrawY + m_nDrawH;
    for (const BottomItem &item : kBottomItems) {
        // For example, with the view's bottom at 480, labels go to y 455 and edits to 452.
        const int y = bottom - 25 - (item.bEdit ? 3 : 0);
        if (item.id == IDC_GPSET_NAME) {
            m_vecEditStr[0].MoveTo(m_nDrawX + item.x, y);
        } else if (item.bEdit) {
            CTRL_EDITVAL_CLASS<int> *edit = FindCtrlById(m_vecEditVal, item.id);
            if (!edit) continue;
            edit->MoveTo(m_nDrawX + item.x, y);
            // The spin goes back beside its moved edit.
            if (edit->m_Spin.m_hWnd)
                SendMessageA(edit->m_Spin.m_hWnd, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit->m_hWnd), 0);
        } else if (HWND label = GetDlgItem(m_hWnd, item.id)) {
            SetWindowPos(label, nullptr, m_nDrawX + item.x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    for (const BottomItem &item : kBottomButtons) {
        // Buttons sit at bottom-24, one pixel lower than the labels.
        if (HWND button = GetDlgItem(m_hWnd, item.id))
            SetWindowPos(button, nullptr, m_nDrawX + item.x, bottom - 24, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The tab order ends with 0.
    static const uint16_t kTabOrder[] = {IDC_GPSET_NAME, IDC_GPSET_X, IDC_GPSET_Y, IDC_GPSET_OK, IDC_GPSET_CANCEL, 0};
    SetZOrder(kTabOrder);
    UpdateCtrls();
    m_bInit = 1;
}

bool DLG_GROUPPOS_SET::HitTest(int x, int y, POINT *cell)
{
    // The point is made relative to the view; a point outside it names no cell and leaves the
    // cursor alone.
    x -= m_nDrawX;
    y -= m_nDrawY;
    if (x < 0 || y < 0 || x >= ViewW() || y >= ViewH()) return false;
    // For example, with the view scrolled to column 10, an x of 2.5 cells gives column 12.
    cell->x = m_nFirstX + x / kCell;
    cell->y = m_nFirstY + y / kCell;
    // When a cursor is current, it takes both the stage cell and the cell's top-left pixel corner
    // within the view.
    if (CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent) {
        cursor->nColumn = cell->x;
        cursor->nRow = cell->y;
        cursor->nX = (x / kCell) * kCell;
        cursor->nY = (y / kCell) * kCell;
    }
    return true;
}

void DLG_GROUPPOS_SET::ToggleCell(POINT cell)
{
    // A cell already in the list is removed and any other cell is added, so a second click undoes
    // the first and a cell is never listed twice this way.
    for (int i = 0; i < m_vecCells.Count(); ++i) {
        if (m_vecCells[i].x == cell.x && m_vecCells[i].y == cell.y) {
            m_vecCells.EraseAt(i);
            return;
        }
    }
    m_vecCells.push_back(cell);
}

void DLG_GROUPPOS_SET::OnMouseMove(WPARAM, LPARAM lParam)
{
    POINT cell;
    // Moving the mouse only updates the cursor; the status text changes on the repaint that
    // follows the handled message.
    HitTest(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), &cell);
}

void DLG_GROUPPOS_SET::OnLButtonDown(WPARAM, LPARAM lParam)
{
    POINT cell;
    if (HitTest(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), &cell)) ToggleCell(cell);
}

void DLG_GROUPPOS_SET::Draw()
{
    // The scroll bars' positions become the first visible cell before painting.
    m_nFirstX = m_scrollH.GetPos();
    m_nFirstY = m_scrollV.GetPos();
    Paint();
}

void DLG_GROUPPOS_SET::Paint()
{
    if (!m_bInit || m_vecPicture.empty()) return;
    CTRL_PICTURE_CLASS &view = m_vecPicture[0];
    DIB_CLASS &dib = view.m_dibBack;
    if (!dib.m_hDC) return;
    const int w = ViewW(), h = ViewH();
    // The layers go down in order: black, map chips, placed enemies, events, grid, and finally the
    // group's marks on top.
    dib.Fill(RGB(0, 0, 0));
    DrawChipLayer(dib, w, h, m_nFirstX, m_nFirstY);
    DrawPlacedEnemies(dib, w, h, m_nFirstX, m_nFirstY);
    DrawEvents(dib, w, h, m_nFirstX, m_nFirstY);
    DrawGrid32(dib, w, h);
    const DIB_CLASS &sheet = g_aEditorPicture[kPicAccessory];
    for (const POINT &p : m_vecCells) {
        const int px = (p.x - m_nFirstX) * kCell, py = (p.y - m_nFirstY) * kCell;
        // Marks left of or above the view, and those past its right or bottom edge, are skipped.
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        dib.Blt(px, py, kCell, kCell, sheet, kMarkX, kMarkY, 0);
    }
    view.Present();
    if (m_hStatusBar) {
        const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
        char text[64];
        // With no current cursor, the status shows (0,0).
        snprintf(text, sizeof text, "座標 (%d,%d)", cursor ? cursor->nColumn : 0, cursor ? cursor->nRow : 0);
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(text));
    }
}

void DLG_GROUPPOS_SET::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_GPSET_OK:
        UpdateData();
        // UpdateData writes the name and centre, while the toggled cells are copied separately
        // because the editor kept its own list.
        m_lpGroup->m_vecPos = m_vecCells;
        End(IDOK);
        return;
    case IDC_GPSET_CANCEL:
    case IDCANCEL:
        End(0);
        return;
    default:
        break;
    }
}

LRESULT DLG_GROUPPOS_SET::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    // After every handled message except painting and destruction, the view repaints, so clicks
    // and scrolls show at once; checking m_hWnd skips a window that is already gone.
    if (result && msg != WM_PAINT && msg != WM_DESTROY && msg != WM_NCDESTROY && m_hWnd) Paint();
    return result ? 1 : 0;
}

// ---- DLG_GROUPPOS ----

DLG_GROUPPOS::DLG_GROUPPOS(DLG_CLASS *parent, WindowList *windowList) : DLG_CLASS(IDD_GROUPPOS, parent, 1, windowList)
{
    SetProc(&DlgProcOf<DLG_GROUPPOS, &g_lpDlgGroupPos>);
    SetLayout(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
    // Group 0 is hidden and group 1 is the first the author sees: a stage
    // needs both. This stays even when the dialog is cancelled.
    if (g_Stage.m_vecGroupPos.Count() < 2) g_Stage.m_vecGroupPos.resize(2);
    CTRL_LIST_INIT<cGroupPos> &init = m_List.m_init;
    init.nID = IDC_GROUPPOS_LIST;
    init.nListKind = 1;
    init.bMulti = 1;
    init.pSrcVector = &g_Stage.m_vecGroupPos;
    init.pWorkVector = &m_vecWork;
    init.bRowNumbers = 1;
    init.nMinCount = 1;
    init.nMaxCount = kMaxGroups;
    // The list starts at entry 1, so row r stands for entry r+1; it keeps at least one entry and
    // shows one extra row past the end.
    init.nFirstIndex = 1;
    init.bExtraRow = 1;
    init.pfnRowText = &GroupRowText;
    AddButton(m_vecButton, IDC_GROUPPOS_COUNT);
}

DLG_GROUPPOS::~DLG_GROUPPOS() = default;

void DLG_GROUPPOS::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND draw = GetDlgItem(m_hWnd, IDC_GROUPPOS_DRAW)) ShowWindow(draw, SW_HIDE);
    m_List.Attach(this, m_List.m_init);
    m_vecCtrl.push_back(&m_List);
    AttachCtrls(m_vecButton);
    UpdateCtrls();
    AddAccelerator(m_List.m_hWnd, IDR_ACCEL_RECORD_LIST);
    static const uint16_t kKeys[kListOpCount] = {ID_LIST_KEY_CUT, ID_LIST_KEY_COPY, ID_LIST_KEY_PASTE,
                                                 ID_LIST_KEY_NEW, 0, ID_LIST_KEY_CLEAR, 0};
    m_List.SetKeyCommands(kKeys);
    m_List.LoadPopupMenu(IDR_MENU_RECORD_LIST, ID_LIST_MENU_CUT, ID_LIST_MENU_COPY, ID_LIST_MENU_PASTE, 0, 0,
                         ID_LIST_MENU_CLEAR, 0);
    m_List.SetCurSel(0, 1);
    m_bInit = 1;
}

INT_PTR DLG_GROUPPOS::EditGroup()
{
    m_List.m_nLastOp = kLastOpEdit;
    const int row = m_List.GetListSelIndex();
    // No row, the extra row, or an index of -1 each stop without opening anything.
    if (row == -1 || m_List.IsExtraRow(row) || row + m_List.m_nFirstIndex == -1) return 0;
    // Row 0 edits m_vecWork[1], because the list starts at entry 1.
    const int index = row + m_List.m_nFirstIndex;
    if (index >= m_vecWork.Count()) return 0;
    // Registered windows are passed 0 before the editor runs and 1 after it, whatever its result.
    if (m_lpWindowList) m_lpWindowList->ShowAll(0);
    SafeDelete(g_lpDlgGroupPosSet);
    g_lpDlgGroupPosSet = new (std::nothrow) DLG_GROUPPOS_SET(this, m_lpWindowList, &m_vecWork[index]);
    INT_PTR result = 0;
    if (g_lpDlgGroupPosSet) {
        m_lpSet = g_lpDlgGroupPosSet;
        result = g_lpDlgGroupPosSet->DoModal(0);
        m_lpSet = nullptr;
        SafeDelete(g_lpDlgGroupPosSet);
    } else {
        OutOfMemoryBox();
    }
    // Only an OK result refills the rows from the working list and puts the selection back.
    if (result == IDOK) {
        m_List.RefillList();
        m_List.RestoreSelection();
    }
    if (m_lpWindowList) m_lpWindowList->ShowAll(1);
    return result;
}

void DLG_GROUPPOS::AskCount()
{
    // The count asked for leaves out the hidden group 0: 5 entries ask with 4, within 1 to
    // kMaxGroups.
    int count = m_vecWork.Count() - 1;
    // A cancelled input leaves the list as it was.
    if (!ShowDlgInput(this, m_lpWindowList, &count, 1, kMaxGroups, "データ数", this, 1)) return;
    m_List.SetCount(count);
}

void DLG_GROUPPOS::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base stops the list redrawing for every command, the list's own
    // focus notice included (the list takes the focus as the dialog opens);
    // every command that leaves the dialog open turns it back on at the end.
    DLG_CLASS::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    switch (id) {
    case IDC_GROUPPOS_OK:
        UpdateData();
        End(IDOK);
        return;
    case IDC_GROUPPOS_CANCEL:
    case IDCANCEL:
        End(0);
        return;
    case IDC_GROUPPOS_LIST:
        if (code == LBN_SELCHANGE) m_List.OnSelChange();
        if (code == LBN_DBLCLK) EditGroup();
        break;
    case IDC_GROUPPOS_NEW:
        m_List.New();
        break;
    case IDC_GROUPPOS_CLEAR:
        m_List.Clear();
        break;
    case IDC_GROUPPOS_EDIT:
        EditGroup();
        break;
    case IDC_GROUPPOS_COUNT:
        if (code == BN_CLICKED) AskCount();
        break;
    case ID_LIST_KEY_CUT:
        // The cut key of a modal list was once found not to arrive; the
        // trace keeps telling when it does.
        ECMSP("%s", "モーダルだと出ない？ IDA_CLIP");
        [[fallthrough]];
    default:
        // Any other command, and the cut key after its trace, goes to the list as a key command,
        // or failing that a popup-menu command.
        if (!m_List.OnKeyCommand(wParam)) m_List.OnMenuCommand(wParam);
        break;
    }
    RedrawList();
}

LRESULT DLG_GROUPPOS::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    // A right click opens the menu only over the list. That row is then selected, and the click
    // point is kept in m_ptPopup before the menu shows.
    if (CheckRightClick()) {
        POINT pt;
        GetCursorPos(&pt);
        if (m_List.HitTest(pt)) {
            m_List.SelectRowAt(pt);
            m_ptPopup[0] = pt.x;
            m_ptPopup[1] = pt.y;
            ShowPopupMenu(m_List.m_hMenu);
        }
    }
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}

INT_PTR ShowGroupPosDialog(DLG_CLASS *parent, WindowList *windowList, int options)
{
    // Any leftover list dialog is deleted first. The new one lives only for its modal run, and its
    // result is passed back; out of memory returns 0.
    SafeDelete(g_lpDlgGroupPos);
    g_lpDlgGroupPos = new (std::nothrow) DLG_GROUPPOS(parent, windowList);
    if (!g_lpDlgGroupPos) {
        OutOfMemoryBox();
        return 0;
    }
    const INT_PTR result = g_lpDlgGroupPos->DoModal(options);
    SafeDelete(g_lpDlgGroupPos);
    return result;
}
