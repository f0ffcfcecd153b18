/*
 * Runs the world-map window, which opens in place of the stage editor's windows. It turns mouse
 * messages into cursor cells, paints chips or places events with the pen, and picks chip brushes
 * by right-dragging. It repaints the view after most messages. Edits go through g_WorldMapEdit:
 * PushHistory feeds its undo history before a change, and its palette mode decides whether the pen
 * paints chips or places events. The window keeps at most one palette open and registers itself in
 * g_lpWorldMapDlg so the edit state can reach it. Edits set the world-map changed flag, which
 * AskSave checks before the window may close.
 */
#include "editor/stage/WorldMapDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "data/Cursor.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/ProjectPaths.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/WorldMapEditState.h"
#include "framework/WindowList.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/WorldChipPalette.h"
#include "editor/stage/WorldEventPalette.h"
#include "editor/stage/WorldMapDialogs.h"

// Set by the constructor before SetProc, so the dialog procedure built from its address finds this
// window. The destructor clears it again.
DLG_WORLDMAP *g_lpWorldMapDlg = nullptr;

namespace {

// Pixels per cell. Every pixel-to-cell conversion, cursor frame and offset into the chip picture
// divides or multiplies by it.
constexpr int kCell = 32;
// The default drawing-area size handed to LayoutFromStored when no stored layout exists; the next
// line gives the smallest size allowed.
constexpr int kAreaW = 640, kAreaH = 480;
constexpr int kAreaMinW = 192, kAreaMinH = 160;

// The flag AskSave reads to decide whether closing must ask about saving.
void MarkChanged() { g_EditState.m_bWorldMapChanged = 1; }

// Gives every stage page of the event the lowest stage number that no other
// placed event uses; the event standing at (x, y) is about to be replaced
// and does not count.
void NumberForCell(cWorldEvent &event, int x, int y)
{
    // All stage pages get the same number. Pages whose m_nKind is not 0 keep their own number.
    const int number = g_WorldMap.NextFreeStageNumber(g_WorldMap.GetEventAt(x, y));
    for (cWorldEventPage &page : event.m_vecPage)
        if (page.m_nKind == 0) page.m_nStageNo = number;
}

// The cell that was under the cursor when the event popup opened.
CURSOR_MEMORY PopupCell()
{
    // Prefers the remembered previous cursor when there is one. Otherwise it falls back to the
    // current cursor cell.
    const CURSOR_CLASS &c = g_EditCursor;
    return c.m_lpPrevious ? *c.m_lpPrevious : *c.m_lpCurrent;
}

}  // namespace

// Resets the edit state first, then deletes any window *owner still holds before building a new
// one. On allocation failure a message box is shown and no window is created.
void OpenWorldMapWindow(DLG_CLASS *parent, WindowList *windowList, DLG_WORLDMAP **owner)
{
    g_WorldMapEdit.Reset();
    if (owner) SafeDelete(*owner);
    DLG_WORLDMAP *dlg = new (std::nothrow) DLG_WORLDMAP(parent, windowList);
    if (!dlg) {
        OutOfMemoryBox();
        return;
    }
    if (owner) *owner = dlg;
    dlg->Create(kDlgHideOthers | kDlgDisableOthers, 1);
    g_nFocusTarget = 2;
}

// Fills the single tool slot with Pen before anything can dispatch mouse messages. A zero from
// LayoutFromStored means no stored layout, so the window is placed at the parent's top-left
// corner.
DLG_WORLDMAP::DLG_WORLDMAP(DLG_CLASS *parent, WindowList *windowList)
    : DLG_MAPAREA(IDD_WORLDMAP, parent, 1, windowList)
{
    m_hParentWnd = parent ? parent->m_hWnd : nullptr;
    m_aTool[0] = &DLG_WORLDMAP::Pen;
    g_lpWorldMapDlg = this;
    SetProc(DlgProcOf<DLG_WORLDMAP, &g_lpWorldMapDlg>);

    const int stored = LayoutFromStored(kWndWorldMap, kAreaW, kAreaH, kAreaMinW, kAreaMinH,
                                        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME);
    if (!stored && parent && parent->m_hWnd) {
        RECT r;
        GetWindowRect(parent->m_hWnd, &r);
        m_nInitX = r.left;
        m_nInitY = r.top;
    }
    AddDrawingArea(IDC_WORLD_AREA, GetFullWidth(), GetFullHeight());
}

// Leaves the global alone if another window has registered itself since. Deletes whichever
// palettes are open.
DLG_WORLDMAP::~DLG_WORLDMAP()
{
    if (g_lpWorldMapDlg == this) g_lpWorldMapDlg = nullptr;
    SafeDelete(m_lpChip);
    SafeDelete(m_lpEvent);
}

// The bars must exist before the mark and undo updates, which return early without a menu or
// toolbar. The drawing area is attached before the chip palette opens and FinishInit runs.
void DLG_WORLDMAP::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    CreateBars("", IDC_WORLD_STATUS, IDR_MENU_WORLDMAP, IDC_WORLD_TOOLBAR);
    TOOLBAR_BUTTON standard[] = {ToolButton(STD_FILESAVE, 40015, TBSTYLE_BUTTON, "上書き保存"),
                                 ToolButton(0, 0, TBSTYLE_SEP, nullptr),
                                 ToolButton(STD_UNDO, 40060, TBSTYLE_BUTTON, "元に戻す"),
                                 ToolButton(STD_REDOW, 40061, TBSTYLE_BUTTON, "やり直し"),
                                 ToolButton(0, 0, TBSTYLE_SEP, nullptr)};
    AddToolbarButtons(standard, 5);
    TOOLBAR_BUTTON palette[] = {ToolButton(0, 40109, TBSTYLE_CHECKGROUP, "マップチップパレット"),
                                ToolButton(1, 40110, TBSTYLE_CHECKGROUP, "イベントパレット")};
    AddToolbarBitmap(palette, 2, "e_image\\ToolBar_WorldPalette.bmp");

    UpdatePaletteMarks();
    UpdateUndoMenu();
    UpdateUndoButtons();

    AttachDrawingArea();
    OpenChipPalette();
    FinishInit(IDR_MENU_WORLDMAP_POPUP);
}

// Each bar runs over every cell index and uses a page of the cells that fit. For example, a
// 640-pixel-wide area gives 20 cells. The positions are then read back so the drawn scroll matches
// the bars.
void DLG_WORLDMAP::SetScrollRanges()
{
    m_scrollH.SetRange(0, g_WorldMap.m_nWidth - 1, AreaW() / kCell);
    m_scrollV.SetRange(0, g_WorldMap.m_nHeight - 1, AreaH() / kCell);
    m_nScrollX = m_scrollH.GetPos();
    m_nScrollY = m_scrollV.GetPos();
}

// --- Windows of the world map ---------------------------------------------------

void DLG_WORLDMAP::ShowAll() { ShowWith(1, {m_lpChip, m_lpEvent}); }

void DLG_WORLDMAP::HideAll() { ShowWith(0, {m_lpChip, m_lpEvent}); }

// Switches the no-activate state of both palettes together; the settings command uses it around
// its modal dialog.
void DLG_WORLDMAP::EnableAll(int flag) { SetNoActivateWith(flag, {m_lpChip, m_lpEvent}); }

// Returns 0 if the chip palette is already open. Otherwise it deletes any event palette first, so
// at most one palette exists. Returns 1 once the new palette is created.
int DLG_WORLDMAP::OpenChipPalette()
{
    if (m_lpChip) return 0;
    SafeDelete(m_lpChip);
    SafeDelete(m_lpEvent);
    DLG_WORLDCHIP *chip = new (std::nothrow) DLG_WORLDCHIP(this, m_lpWindowList);
    if (!chip) {
        OutOfMemoryBox();
        return 0;
    }
    m_lpChip = chip;
    chip->Create(0, 1);
    return 1;
}

// The same as OpenChipPalette for the event palette. Opening one palette closes the other.
int DLG_WORLDMAP::OpenEventPalette()
{
    if (m_lpEvent) return 0;
    SafeDelete(m_lpChip);
    SafeDelete(m_lpEvent);
    DLG_WORLDEVENT *events = new (std::nothrow) DLG_WORLDEVENT(this, m_lpWindowList);
    if (!events) {
        OutOfMemoryBox();
        return 0;
    }
    m_lpEvent = events;
    events->Create(0, 1);
    return 1;
}

// In chip mode the chip palette is redrawn. In event mode the event palette refills its list.
void DLG_WORLDMAP::RefreshPalette()
{
    if (g_WorldMapEdit.m_nPaletteMode == cWorldMapEditHistory::kModeWorldChips) {
        if (m_lpChip) m_lpChip->Draw();
    } else if (m_lpEvent) {
        m_lpEvent->Refill();
    }
}

// Menu items 40052/40050 and toolbar buttons 40109/40110 are the same ids OnCommand maps to
// palette modes 0 and 1. The check marks therefore mirror the mode.
void DLG_WORLDMAP::UpdatePaletteMarks()
{
    const int mode = g_WorldMapEdit.m_nPaletteMode;
    if (HMENU menu = m_hWnd ? GetMenu(m_hWnd) : nullptr) {
        CheckMenuItem(menu, 40052, MF_BYCOMMAND | (mode == 0 ? MF_CHECKED : MF_UNCHECKED));
        CheckMenuItem(menu, 40050, MF_BYCOMMAND | (mode == 1 ? MF_CHECKED : MF_UNCHECKED));
    }
    if (m_hToolBar) {
        SendMessageA(m_hToolBar, TB_SETSTATE, 40109, TBSTATE_ENABLED | (mode == 0 ? TBSTATE_CHECKED : 0));
        SendMessageA(m_hToolBar, TB_SETSTATE, 40110, TBSTATE_ENABLED | (mode == 1 ? TBSTATE_CHECKED : 0));
    }
}

void DLG_WORLDMAP::UpdateUndoButtons()
{
    if (!m_hToolBar) return;
    SendMessageA(m_hToolBar, TB_ENABLEBUTTON, 40060, MAKELONG(g_WorldMapEdit.CanUndo() ? 1 : 0, 0));
    SendMessageA(m_hToolBar, TB_ENABLEBUTTON, 40061, MAKELONG(g_WorldMapEdit.CanRedo() ? 1 : 0, 0));
}

void DLG_WORLDMAP::UpdateUndoMenu()
{
    HMENU menu = m_hWnd ? GetMenu(m_hWnd) : nullptr;
    if (!menu) return;
    EnableMenuItem(menu, 40060, MF_BYCOMMAND | (g_WorldMapEdit.CanUndo() ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, 40061, MF_BYCOMMAND | (g_WorldMapEdit.CanRedo() ? MF_ENABLED : MF_GRAYED));
}

// Redo is emptied even when Push refuses the snapshot for lack of memory; in that case Push has
// already emptied the whole history. The buttons and menu are updated after the lists change.
void DLG_WORLDMAP::PushHistory()
{
    cWorldMapEditHistory &h = g_WorldMapEdit;
    h.Push(h.m_listUndoChip, h.m_listUndoEvent, g_WorldMap.m_vecChip, g_WorldMap.m_vecEvent);
    h.m_listRedoChip.clear();
    h.m_listRedoEvent.clear();
    UpdateUndoButtons();
    UpdateUndoMenu();
}

// --- Saving ---------------------------------------------------------------------

int DLG_WORLDMAP::Save() { return g_WorldMap.Save(g_strPathWorldMap) ? 1 : 0; }

// Returns 1 when nothing changed. Yes saves and clears the mark only on success. No reloads the
// file so the dropped edits do not linger in memory. Cancel returns 0 and the window stays open.
int DLG_WORLDMAP::AskSave()
{
    if (!g_EditState.m_bWorldMapChanged) return 1;
    const int answer = MsgBox(m_hWnd, "ワールドマップが変更された可能性があります。\n保存しますか？", "保存確認",
                              MB_YESNOCANCEL);
    if (answer == IDYES) {
        if (Save()) g_EditState.m_bWorldMapChanged = 0;
        return 1;
    }
    if (answer == IDNO) {
        // The edits since the last save are dropped. A file that cannot be
        // read back keeps the map in memory as it is rather than leaving a
        // half-read map behind.
        cWorldMap saved;
        if (saved.Load(g_strPathWorldMap)) g_WorldMap = saved;
        return 1;
    }
    return 0;
}

// --- Commands -------------------------------------------------------------------

int DLG_WORLDMAP::EditEvent(cWorldEvent *target)
{
    cWorldMapEditHistory &h = g_WorldMapEdit;
    cWorldEvent *previous = h.m_pEditEvent;
    h.m_pEditEvent = target;
    const int ok = RunWorldEventDialog(this, m_lpWindowList) == IDOK;
    h.m_pEditEvent = previous;
    return ok;
}

// The target cell is where the popup opened, and m_pEditEvent is the event OnIdle found there.
// Handled ids end by popping the cursor and refreshing the palette. Unknown ids return without
// either.
void DLG_WORLDMAP::PopupCommand(int id)
{
    cWorldMapEditHistory &h = g_WorldMapEdit;
    const CURSOR_MEMORY cell = PopupCell();
    switch (id) {
    case 40059:  // edit
        if (h.m_pEditEvent) EditEvent(h.m_pEditEvent);
        break;
    case 40024:  // copy
    case 40027:  // cut
        // Set for copy and cut even when no event is selected.
        h.m_bCopied = 1;
        if (h.m_pEditEvent) {
            // Cut records the undo snapshot before the event is removed, so undo brings it back.
            if (id == 40027) PushHistory();
            h.m_CopyEvent = *h.m_pEditEvent;
            DLG_WORLDEVENT::CopyToPalette(*h.m_pEditEvent);
            if (id == 40027) {
                g_WorldMap.RemoveEvent(h.m_pEditEvent);
                h.m_pEditEvent = nullptr;
                MarkChanged();
            }
        }
        break;
    case 40025:  // paste
        if (h.m_bCopied) {
            PushHistory();
            cWorldEvent copy = h.m_CopyEvent;
            // The copy is numbered against the event at the target cell, which PutEvent replaces,
            // so that event's number may be reused.
            if (g_EditConfig.m_bWorldEvtAutoNumber) NumberForCell(copy, cell.nColumn, cell.nRow);
            g_WorldMap.PutEvent(copy, cell.nColumn, cell.nRow);
            MarkChanged();
        }
        break;
    case 40028:  // new
        m_WorkEvent.SetDefault();
        m_WorkEvent.m_nX = cell.nColumn;
        m_WorkEvent.m_nY = cell.nRow;
        if (g_EditConfig.m_bWorldEvtAutoNumber) NumberForCell(m_WorkEvent, cell.nColumn, cell.nRow);
        // The new event is placed only when the dialog returns OK. The map is still marked changed
        // on cancel.
        if (EditEvent(&m_WorkEvent)) g_WorldMap.PutEvent(m_WorkEvent, cell.nColumn, cell.nRow);
        MarkChanged();
        break;
    case 40029:  // delete
        if (h.m_pEditEvent) {
            PushHistory();
            h.m_pEditEvent = nullptr;
            g_WorldMap.RemoveEventAt(cell.nColumn, cell.nRow);
            MarkChanged();
        }
        break;
    default:
        return;
    }
    g_EditCursor.Pop(2);
    RefreshPalette();
}

// The base handler runs first, and EndCommand runs after every id, handled or not.
void DLG_WORLDMAP::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    cWorldMapEditHistory &h = g_WorldMapEdit;
    const int id = LOWORD(wParam);
    switch (id) {
    case 40015:
    case 40026:
        // A failed save keeps the mark, so that closing still asks.
        if (Save()) g_EditState.m_bWorldMapChanged = 0;
        break;
    case 40054:
        if (Save()) g_EditState.m_bWorldMapChanged = 0;
        // Closing after a failed save still goes through WM_CLOSE. AskSave then sees the kept mark
        // and asks.
        PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
        break;
    case 40055:
        PostMessageA(m_hWnd, WM_CLOSE, 0, 0);
        break;
    // 40060 and 40063 undo; 40061 and 40064 redo.
    case 40060:
    case 40063:
    case 40061:
    case 40064:
        if (id == 40060 || id == 40063)
            h.Undo(g_WorldMap.m_vecChip, g_WorldMap.m_vecEvent);
        else
            h.Redo(g_WorldMap.m_vecChip, g_WorldMap.m_vecEvent);
        // Undo and redo swap whole event vectors, so any pointer into the old one must be dropped.
        h.m_pEditEvent = nullptr;  // the placed events were replaced
        UpdateUndoButtons();
        UpdateUndoMenu();
        MarkChanged();
        break;
    case 40052:
    case 40109:
        h.SetPaletteMode(cWorldMapEditHistory::kModeWorldChips);
        SetFocus(m_hWnd);
        break;
    case 40050:
    case 40110:
        h.SetPaletteMode(cWorldMapEditHistory::kModeWorldEvents);
        SetFocus(m_hWnd);
        break;
    case 40066:
        if (MsgBox(m_hWnd, "全てのマップチップをクリアしますか？", "データクリアの確認", MB_YESNO) == IDYES) {
            PushHistory();
            g_WorldMap.ClearChips();
            MarkChanged();
        }
        break;
    case 40068:
        if (MsgBox(m_hWnd, "全てのイベントをクリアしますか？", "データクリアの確認", MB_YESNO) == IDYES) {
            PushHistory();
            h.m_pEditEvent = nullptr;
            g_WorldMap.m_vecEvent.clear();
            MarkChanged();
        }
        break;
    case 40056: {
        // The palettes are hidden and disabled while the modal settings dialog runs, then restored
        // whatever it returns.
        HideAll();
        EnableAll(0);
        const int ok = RunWorldMapSettingsDialog(this, m_lpWindowList) == IDOK;
        if (ok) {
            g_WorldMap.Validate();
            // A fake restore recomputes the drawing area and scroll ranges for a map whose size
            // may have changed. The history is cleared because its snapshots belong to the old
            // map.
            SendMessageA(m_hWnd, WM_SIZE, SIZE_RESTORED, 0);
            RefreshPalette();
            h.Clear();
            UpdateUndoButtons();
            UpdateUndoMenu();
            MarkChanged();
        }
        ShowAll();
        EnableAll(1);
        break;
    }
    case 40059:
    case 40027:
    case 40024:
    case 40025:
    case 40028:
    case 40029:
        PopupCommand(id);
        break;
    default:
        break;
    }
    EndCommand();
}

// --- Window procedure -----------------------------------------------------------

LRESULT DLG_WORLDMAP::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Dispatch runs first for every message. Cases that break fall through to a full redraw and
    // return 1.
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_DESTROY: {
        // Stores the window position with the drawing size, saves the config and empties the
        // history. It then hands the stage windows back to the main window, returning before any
        // redraw.
        int pos[2] = {m_nPosX, m_nPosY};
        GetWindowPos(pos);
        g_EditConfig.m_aWndPos[kWndWorldMap].Set(pos[0], pos[1], m_nDrawW, m_nDrawH);
        g_EditConfig.Save(g_strPathEditConfig);
        g_WorldMapEdit.Clear();
        m_bInit = 0;
        if (g_lpMainDlg) g_lpMainDlg->RestoreWindows(1);
        return 1;
    }
    case WM_SIZE:
        // The area is resized before the scroll ranges, which depend on its cell count.
        ResizeArea();
        SetScrollRanges();
        break;
    case WM_HSCROLL:
        m_nScrollX = m_scrollH.GetPos();
        break;
    case WM_VSCROLL:
        m_nScrollY = m_scrollV.GetPos();
        break;
    case WM_CLOSE:
        // The window ends only when AskSave allows it; Cancel keeps it open.
        if (AskSave()) End(0);
        return 1;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) {
            // Space cycles the palette mode, which also swaps the open palette.
            g_WorldMapEdit.NextPaletteMode();
            SetFocus(m_hWnd);
        }
        break;
    case WM_SYSCOMMAND:
        // The world map cannot be minimised: the stage windows it hides
        // would have no way back.
        return (wParam & 0xFFF0) == SC_MINIMIZE ? 1 : 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        OnMouse(msg, wParam, lParam);
        break;
    default:
        // A message that neither Dispatch nor this switch handled returns 0 without a redraw.
        if (!result) return 0;
        break;
    }
    Draw();
    return 1;
}

// --- Mouse ----------------------------------------------------------------------

void DLG_WORLDMAP::MouseToCell(POINT pt)
{
    // Clamps the point into the area before converting it. For example, point (700, 95) in a
    // 640x480 area scrolled to (3, 2) gives column 22, row 4, nX 608, nY 64.
    CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    if (!cursor) return;
    pt.x = std::max(0L, std::min(pt.x, static_cast<LONG>(AreaW() - 1)));
    pt.y = std::max(0L, std::min(pt.y, static_cast<LONG>(AreaH() - 1)));
    cursor->nColumn = m_nScrollX + pt.x / kCell;
    cursor->nRow = m_nScrollY + pt.y / kCell;
    cursor->nX = (pt.x / kCell) * kCell;
    cursor->nY = (pt.y / kCell) * kCell;
}

void DLG_WORLDMAP::OnMouse(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The message's own point and buttons, so that a click reaches the pen
    // the same way whether it came from the mouse or was posted.
    POINT pt = {static_cast<short>(LOWORD(lParam)) - m_nDrawX, static_cast<short>(HIWORD(lParam)) - m_nDrawY};
    // Down counts as held even before the flag shows it, and up always releases it.
    m_bLeftHeld = ((wParam & MK_LBUTTON) != 0 || msg == WM_LBUTTONDOWN) && msg != WM_LBUTTONUP;
    MouseToCell(pt);
    const bool press = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN;
    // Any left or right press marks the map changed, whether or not it edits anything.
    if (press) MarkChanged();
    // A press activates the window it lands on, so it counts as active here.
    if (GetActiveWindow() == m_hWnd || press) {
        const int tool = g_WorldMapEdit.m_nPen;
        (this->*m_aTool[(tool >= 0 && tool < 1) ? tool : 0])(msg);
        // Right-drag picking runs only in chip mode.
        if (g_WorldMapEdit.m_nPaletteMode == cWorldMapEditHistory::kModeWorldChips) RightDrag(msg);
    }
    if (press) SetFocus(m_hWnd);
}

// Acts only on move and left-down. A move without the left button held returns after the history
// step.
void DLG_WORLDMAP::Pen(UINT msg)
{
    if (msg != WM_MOUSEMOVE && msg != WM_LBUTTONDOWN) return;
    cWorldMapEditHistory &h = g_WorldMapEdit;
    const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    const int mode = h.m_nPaletteMode;
    if (msg == WM_LBUTTONDOWN) {
        // A dialog that opens on this click pushes the snapshot on its OK.
        const bool dialogPushes = mode == cWorldMapEditHistory::kModeWorldEvents &&
                                  ((g_EditConfig.m_bWorldEvtEditPlaced &&
                                    g_WorldMap.HasEventAt(cursor->nColumn, cursor->nRow)) ||
                                   g_EditConfig.m_bWorldEvtEditBeforePlace);
        // Every other left press records an undo snapshot before painting.
        if (!dialogPushes) PushHistory();
    }
    if (!m_bLeftHeld) return;
    const int chipCount = g_WorldMap.m_vecWorldChip.Count();
    const int col = cursor->nColumn, row = cursor->nRow;
    // The brush is stamped from the cursor cell down and right, clipped at the map edge.
    for (int i = 0; i < h.m_nBrushH && row + i < g_WorldMap.m_nHeight; ++i) {
        for (int j = 0; j < h.m_nBrushW && col + j < g_WorldMap.m_nWidth; ++j) {
            const int x = col + j, y = row + i;
            if (mode == cWorldMapEditHistory::kModeWorldChips) {
                // The brush is stored row by row with a stride of kBrushWidth. Entries outside the
                // chip table are skipped.
                const int chip = h.m_aBrush[i * cWorldMapEditHistory::kBrushWidth + j];
                if (chip >= 0 && chip < chipCount)
                    if (int *cell = g_WorldMap.Cell(x, y)) *cell = chip;
                continue;
            }
            // A palette number of -1 means no template is chosen; RightDrag sets this. No event is
            // placed then.
            if (h.m_nPltNum == -1) continue;
            if (g_EditConfig.m_bWorldEvtEditPlaced && g_WorldMap.HasEventAt(x, y)) {
                EditEvent(g_WorldMap.GetEventAt(x, y));
                m_bLeftHeld = 0;  // the dialog took the button
                continue;
            }
            m_WorkEvent = h.m_PltEvent;
            if (g_EditConfig.m_bWorldEvtAutoNumber) NumberForCell(m_WorkEvent, x, y);
            if (g_EditConfig.m_bWorldEvtEditBeforePlace) {
                m_bLeftHeld = 0;
                // A cancelled pre-placement edit leaves the cell untouched.
                if (!EditEvent(&m_WorkEvent)) continue;
            }
            g_WorldMap.PutEvent(m_WorkEvent, x, y);
        }
    }
    RefreshPalette();
}

// Right-down records the anchor cell and switches to the selecting tool; right-up copies the
// rectangle into the brush.
void DLG_WORLDMAP::RightDrag(UINT msg)
{
    cWorldMapEditHistory &h = g_WorldMapEdit;
    const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    if (msg == WM_RBUTTONDOWN) {
        h.m_nPickX = cursor->nColumn;
        h.m_nPickY = cursor->nRow;
        h.m_nTool = 1;
        h.m_nPltNum = -1;
        h.m_bPicking = 1;
        return;
    }
    if (msg != WM_RBUTTONUP || !h.m_bPicking) return;
    // The extents are inclusive. For example, anchor (5, 3) and release (2, 4) give a 4x2 brush
    // whose top-left is (2, 3).
    h.m_nBrushW = std::abs(cursor->nColumn - h.m_nPickX) + 1;
    h.m_nBrushH = std::abs(cursor->nRow - h.m_nPickY) + 1;
    const int left = std::min(h.m_nPickX, cursor->nColumn), top = std::min(h.m_nPickY, cursor->nRow);
    for (int i = 0; i < h.m_nBrushH && top + i < g_WorldMap.m_nHeight; ++i) {
        for (int j = 0; j < h.m_nBrushW && left + j < g_WorldMap.m_nWidth; ++j) {
            if (const int *cell = g_WorldMap.Cell(left + j, top + i))
                h.m_aBrush[i * cWorldMapEditHistory::kBrushWidth + j] = *cell;
        }
    }
    if (h.m_nPaletteMode == cWorldMapEditHistory::kModeWorldChips && m_lpChip) m_lpChip->Draw();
    // SetToolValue with pen 0 also resets m_nTool to 0, which ends the selecting frame in Draw.
    h.SetToolValue(h.m_nPen);
    h.m_bPicking = 0;
}

// Does nothing before init. In event mode a right-click selects the event under the cursor, or
// null, and shows the popup. Its first flag enables the event items and its second enables paste.
void DLG_WORLDMAP::OnIdle()
{
    if (!m_bInit || !m_hWnd) return;
    cWorldMapEditHistory &h = g_WorldMapEdit;
    UpdateCursorPos(1, kMouseAll);
    if (h.m_nPaletteMode == cWorldMapEditHistory::kModeWorldEvents && CheckRightClick()) {
        const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
        h.m_pEditEvent = g_WorldMap.GetEventAt(cursor->nColumn, cursor->nRow);
        ShowEventPopup(h.m_pEditEvent != nullptr, h.m_bCopied != 0);
    }
    const bool inside = m_mouse.x >= 0 && m_mouse.y >= 0 && m_mouse.x < AreaW() && m_mouse.y < AreaH();
    // Only an active pick with the mouse outside the area goes on. The cursor is clamped to the
    // edge, a right press there cancels the pick, and a release finishes it as WM_RBUTTONUP would.
    if (inside || !h.m_bPicking) return;
    MouseToCell(POINT{m_mouse.x, m_mouse.y});
    if (h.m_nTool == 1) {
        if (m_mouse.bRightPressed) {
            h.m_bPicking = 0;
            return;
        }
        if (m_mouse.bRightReleased) RightDrag(WM_RBUTTONUP);
    }
    if (m_mouse.bRight) AutoScroll(&m_nScrollX, &m_nScrollY);
    Draw();
}

// --- Painting -------------------------------------------------------------------

void DrawWorldMapView(DIB_CLASS &dib, int w, int h32, int scrollX, int scrollY)
{
    const cWorldMap &map = g_WorldMap;
    dib.Fill(RGB(0, 0, 0));
    if (map.m_bUseBackImage)
        dib.Blt(0, 0, w, h32, g_aEditorPicture[kPicWorldBack], scrollX * kCell, scrollY * kCell, 1);

    const DIB_CLASS &chips = g_aEditorPicture[kPicWorldMapChip];
    const int chipCount = map.m_vecWorldChip.Count();
    // One extra row and column cover partly visible cells. For example, a 640-pixel width draws
    // columns 0 to 20.
    for (int r = 0; r <= h32 / kCell; ++r) {
        for (int c = 0; c <= w / kCell; ++c) {
            const int x = scrollX + c, y = scrollY + r;
            if (x >= map.m_nWidth || y >= map.m_nHeight) continue;
            const int *cell = g_WorldMap.Cell(x, y);
            const int chip = cell ? *cell : -1;
            if (chip < 0 || chip >= chipCount) continue;
            const int g = map.m_vecWorldChip[chip].m_nGraphic;
            // The chip picture is 8 graphics wide. Graphic 19 is read from column 3, row 2, at
            // source (96, 64).
            dib.Blt(c * kCell, r * kCell, kCell, kCell, chips, (g % 8) * kCell, (g / 8) * kCell, 0);
        }
    }

    const DIB_CLASS &icons = g_aEditorPicture[kPicWorldEvent];
    dib.SelectPen(PS_SOLID, 1, RGB(255, 255, 0));
    for (const cWorldEvent &e : map.m_vecEvent) {
        // Only the first page decides the icon and the number. Events without pages are not drawn.
        if (e.m_vecPage.empty()) continue;
        const cWorldEventPage &page = e.m_vecPage[0];
        const int cx = (e.m_nX - scrollX) * kCell, cy = (e.m_nY - scrollY) * kCell;
        if (cx < -kCell || cy < -kCell || cx > w || cy > h32) continue;
        // Icon column 0 is used for a nonzero stage number and column 1 otherwise. The row is the
        // page's graphic, shrunk to 16 pixels in the cell's right half.
        const int column = page.m_nStageNo != 0 ? 0 : 1;
        dib.StretchBlt(cx + 15, cy + 1, 16, 16, icons, column * kCell, page.m_nGraphic * kCell, kCell, kCell, 1);
        dib.DrawFrame(cx + 15, cy + 1, 16, 16);
        const int n = page.m_nStageNo;
        if (page.m_nKind == 0 && n > 0 && n < 1000) {
            char text[8];
            snprintf(text, sizeof text, "%d", n);
            // Longer numbers start further left so they end near the right edge: 7 at cx+19, 42 at
            // cx+15, 512 at cx+7.
            const int x = n < 10 ? cx + 19 : n < 100 ? cx + 15 : cx + 7;
            dib.DrawText(x, cy + 1, text, RGB(255, 255, 255), TRANSPARENT);
        }
    }
    dib.ReleasePen();
    dib.DrawGrid(0, 0, w, h32, kCell, kCell, RGB(255, 255, 255));
}

void DLG_WORLDMAP::Draw()
{
    // Skips painting before init or before the drawing area and its back buffer exist.
    if (!m_bInit || m_vecPicture.empty()) return;
    CTRL_PICTURE_CLASS &area = m_vecPicture[0];
    DIB_CLASS &dib = area.m_dibBack;
    if (!dib.m_hDC) return;
    const cWorldMapEditHistory &h = g_WorldMapEdit;
    const int w = AreaW(), h32 = AreaH();
    DrawWorldMapView(dib, w, h32, m_nScrollX, m_nScrollY);

    const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    const bool selecting = h.m_nTool == 1;
    dib.SelectPen(PS_SOLID, 2, selecting ? RGB(255, 0, 128) : RGB(128, 0, 255));
    // With the pen the frame is the brush size at the cursor. While picking it spans the anchor
    // and cursor with the same inclusive extents as RightDrag.
    if (!selecting) {
        dib.DrawFrame((cursor->nColumn - m_nScrollX) * kCell, (cursor->nRow - m_nScrollY) * kCell, h.m_nBrushW * kCell,
                      h.m_nBrushH * kCell);
    } else if (h.m_bPicking) {
        const int l = std::min(h.m_nPickX, cursor->nColumn), t = std::min(h.m_nPickY, cursor->nRow);
        const int bw = std::abs(cursor->nColumn - h.m_nPickX) + 1, bh = std::abs(cursor->nRow - h.m_nPickY) + 1;
        dib.DrawFrame((l - m_nScrollX) * kCell, (t - m_nScrollY) * kCell, bw * kCell, bh * kCell);
    }
    dib.ReleasePen();
    area.Present();
    if (m_hStatusBar) {
        char text[64];
        // The status bar shows the cursor cell, not pixels.
        snprintf(text, sizeof text, "座標 (%d,%d)", cursor->nColumn, cursor->nRow);
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(text));
    }
}
