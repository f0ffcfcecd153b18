/*
 * Runs the main stage editor window: it builds its menu and toolbars, routes commands through the
 * g_pMainCommands table and repaints its back buffer after every message it handles. A paint draws
 * the stage layers from StageDraw and then the cursor or tool-preview frames from g_EditState and
 * the current cursor. The window owns the chip, enemy and event palettes, opening one closes the
 * other two. The Update methods copy g_EditState's stage-open flag, palette mode and undo lists
 * into menu and toolbar states, so they must run again after those values change. g_lpMainDlg
 * points to the live instance from construction until destruction or WM_DESTROY.
 */
#include "editor/stage/StageMainDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data/Cursor.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/Stage.h"
#include "editor/events/EventPalette.h"
#include "framework/WindowList.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChipPalette.h"
#include "editor/stage/EnemyPalette.h"
#include "editor/stage/EditHistory.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/StageDraw.h"
#include "editor/stage/StageTools.h"
#include "editor/stage/WorldMapDlg.h"

// Read by the dialog procedure to reach this object, and by PushUndo to refresh the undo controls.
DLG_MAIN *g_lpMainDlg = nullptr;

namespace {

// The stage area's default and smallest sizes in pixels.
constexpr int kAreaW = kStageAreaW, kAreaH = kStageAreaH;
constexpr int kAreaMinW = 384, kAreaMinH = 160;
constexpr int kStatusId = 1, kToolBarId = 107;

// Menu items enabled always, and only with a stage open.
const UINT kMenuAlways[] = {40017, 40018, 40087, 40118, 40120, 40119, 40049};
// UpdateMenuStates enables these only while a stage is open; kMenuAlways items are enabled in
// either case.
const UINT kMenuStage[] = {40055, 40016, 40015, 40060, 40061, 40052, 40051, 40050, 40066, 40067, 40068, 40115, 40116};
const UINT kToolAlways[] = {40017, 40018, 40006};
const UINT kToolStage[] = {40015, 40060, 40061, 40003, 40004, 40005};
// By palette mode.
const UINT kPaletteMenu[kPaletteModeCount] = {40052, 40051, 40050};
// Indexed by palette mode, in the same order as the three check-group buttons OnInitDialog adds.
const UINT kPaletteButton[kPaletteModeCount] = {40003, 40004, 40005};

}  // namespace

void FormatMainTitle(char *out, size_t size, const char *path)
{
    // An empty or null path leaves only the fixed name; otherwise two spaces and the path follow
    // it, cut to size by snprintf.
    if (path && *path)
        snprintf(out, size, "%s  %s", "クィルムーア2", path);
    else
        snprintf(out, size, "%s", "クィルムーア2");
}

DLG_MAIN::DLG_MAIN(HWND hParent, WND_CLASS *owner, WindowList *windowList)
    : DLG_MAPAREA(IDD_MAIN, nullptr, 1, windowList), m_lpOwner(owner)
{
    m_hParentWnd = hParent;
    // The tool table is indexed 0 to 3 for pen, line, rectangle and fill.
    m_aTool[0] = &DLG_MAIN::ToolPen;
    m_aTool[1] = &DLG_MAIN::ToolLine;
    m_aTool[2] = &DLG_MAIN::ToolRect;
    m_aTool[3] = &DLG_MAIN::ToolFill;
    g_nFocusTarget = 0;
    g_lpMainDlg = this;
    // The dialog procedure reaches this object through g_lpMainDlg, so the pointer is assigned
    // first.
    SetProc(DlgProcOf<DLG_MAIN, &g_lpMainDlg>);

    // With no usable stored layout the window opens at (50, 50).
    if (!LayoutFromStored(kWndMain, kAreaW, kAreaH, kAreaMinW, kAreaMinH,
                          WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME)) {
        m_nInitX = 50;
        m_nInitY = 50;
    }
    // The area is only registered here; AttachDrawingArea binds it once the window exists.
    AddDrawingArea(IDC_MAIN_AREA, kAreaW, kAreaH);
}

DLG_MAIN::~DLG_MAIN()
{
    SafeDelete(m_lpChip);
    SafeDelete(m_lpWorldMap);
    SafeDelete(m_lpEnemy);
    SafeDelete(m_lpEvent);
    // Closed here, while the window still reaches this object, so that its
    // WM_DESTROY stores the placement.
    DestroyModeless();
    // Cleared only while it still names this object, so a newer instance keeps its pointer.
    if (g_lpMainDlg == this) g_lpMainDlg = nullptr;
}

void DLG_MAIN::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    HICON icon = LoadIconA(m_hInstance, MAKEINTRESOURCEA(IDI_EDITOR));
    if (icon) SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    UpdateTitle();

    CreateBars("DLG_MAIN", kStatusId, IDR_MENU_MAIN, kToolBarId);
    TOOLBAR_BUTTON standard[] = {
        ToolButton(STD_FILENEW, 40017, TBSTYLE_BUTTON, "新規作成"),
        ToolButton(STD_FILEOPEN, 40018, TBSTYLE_BUTTON, "開く"),
        ToolButton(STD_FILESAVE, 40015, TBSTYLE_BUTTON, "上書き保存"),
        ToolButton(0, 0, TBSTYLE_SEP, nullptr),
        ToolButton(STD_UNDO, 40060, TBSTYLE_BUTTON, "元に戻す"),
        ToolButton(STD_REDOW, 40061, TBSTYLE_BUTTON, "やり直し"),
        ToolButton(0, 0, TBSTYLE_SEP, nullptr)};
    // The count matches the seven entries, separators included.
    AddToolbarButtons(standard, 7);
    TOOLBAR_BUTTON palette[] = {ToolButton(0, 40003, TBSTYLE_CHECKGROUP, "マップチップパレット"),
                                ToolButton(1, 40004, TBSTYLE_CHECKGROUP, "敵パレット"),
                                ToolButton(2, 40005, TBSTYLE_CHECKGROUP, "イベントパレット")};
    // The three buttons form a check group, so one palette button is down at a time.
    AddToolbarBitmap(palette, 3, "e_image\\ToolBar_Palette.bmp");
    TOOLBAR_BUTTON separator[] = {ToolButton(0, 0, TBSTYLE_SEP, nullptr)};
    AddToolbarButtons(separator, 1);
    TOOLBAR_BUTTON test[] = {ToolButton(0, 40006, TBSTYLE_BUTTON, "テストプレイ")};
    AddToolbarBitmap(test, 1, "e_image\\ToolBar_TestPlay.bmp");

    // Enabled and checked states are set from g_EditState before the first paint.
    UpdateMenuStates();
    UpdateToolbarStates();
    UpdatePaletteMenuChecks();
    UpdatePaletteButtons();
    UpdateUndoMenu();
    UpdateUndoButtons();

    AttachDrawingArea();
    FinishInit(IDR_MENU_POPUP);
    // The first picture at once: the area shows it when it is first painted.
    OnPaint();
}

void DLG_MAIN::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    // The first table row with this id wins; a row with no handler, or one needing a stage when
    // none is open, does nothing. EndCommand runs in every case.
    for (int i = 0; i < g_nMainCommands; ++i) {
        const MainCommand &row = g_pMainCommands[i];
        if (row.id != id) continue;
        if (row.handler && (!row.bNeedsStage || g_EditState.m_bStageOpen)) row.handler(*this);
        break;
    }
    EndCommand();
}

LRESULT DLG_MAIN::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Dispatch runs first; a non-zero result counts as handled and triggers the repaint below.
    LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    cEditState &s = g_EditState;
    bool handled = false;

    // In event mode a right click records the event under the cursor cell for the popup's
    // commands, and the popup learns whether there is one and whether something was copied.
    if (m_bInit && s.m_nPaletteMode == kPaletteEvent && CheckRightClick()) {
        CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
        s.m_pEditEvent = g_Stage.GetEventAt(cursor->nColumn, cursor->nRow);
        ShowEventPopup(s.m_pEditEvent != nullptr, s.m_bCopied != 0);
        handled = true;
    }

    switch (msg) {
    case WM_DESTROY: {
        int pos[2] = {m_nPosX, m_nPosY};
        GetWindowPos(pos);
        // The drawing-area size, the measure the constructor's layout reads
        // back (the outer size would grow the window on every run).
        g_EditConfig.m_aWndPos[kWndMain].Set(pos[0], pos[1], m_nDrawW, m_nDrawH);
        if (g_lpMainDlg == this) g_lpMainDlg = nullptr;
        return result;
    }
    case WM_SIZE:
        ResizeArea();
        if (s.m_bStageOpen) {
            // The page is the number of whole cells visible: an area 400 pixels wide gives 12.
            m_scrollH.SetRange(0, g_Stage.m_nWidth - 1, AreaW() / 32);
            m_scrollV.SetRange(0, g_Stage.m_nHeight - 1, AreaH() / 32);
        }
        // Positions are read back because a new range may have moved them.
        m_nScrollX = m_scrollH.GetPos();
        m_nScrollY = m_scrollV.GetPos();
        handled = true;
        break;
    case WM_HSCROLL:
        m_nScrollX = m_scrollH.GetPos();
        handled = true;
        break;
    case WM_VSCROLL:
        m_nScrollY = m_scrollV.GetPos();
        handled = true;
        break;
    case WM_MOUSEWHEEL: {
        // The delta is read unsigned: a notch towards the user is a huge
        // number and becomes -1, a notch away 1.
        int n = static_cast<uint16_t>(HIWORD(wParam)) / 120;
        if (n < 0 || n > 9) n = -1;
        if (LOWORD(wParam) & MK_CONTROL)
            m_nScrollY = m_scrollV.AddPos(-n);
        else
            m_nScrollX = m_scrollH.AddPos(-n);
        handled = true;
        break;
    }
    case WM_CLOSE:
        // Refusing the save prompt cancels the close; otherwise the owner's window is destroyed
        // instead of this one, and 1 stops default processing.
        if (!ConfirmSave()) return 1;
        if (m_lpOwner && m_lpOwner->m_hWnd) DestroyWindow(m_lpOwner->m_hWnd);
        return 1;
    case WM_KEYDOWN:
        // Space cycles the palette mode only while neither mouse button is down, so it cannot
        // change mode in the middle of a drag.
        if (wParam == VK_SPACE && !(GetAsyncKeyState(VK_LBUTTON) & 0x8000) && !(GetAsyncKeyState(VK_RBUTTON) & 0x8000)) {
            s.NextPaletteMode();
            SetFocus(m_hWnd);
        } else if (wParam == VK_F5) {
            // F5 goes through WM_COMMAND so it takes the same table path as the menu.
            SendMessageA(m_hWnd, WM_COMMAND, 40108, 0);
        }
        handled = true;
        break;
    case WM_SYSCOMMAND:
        // The low four bits are reserved by the system and masked off before comparing.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            // Minimise hides the palettes and minimises the application's main window, and 1 keeps
            // this window from being minimised on its own.
            Minimise();
            return 1;
        }
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        OnMouse(msg, wParam, lParam);
        handled = true;
        break;
    default:
        break;
    }
    if (handled || result) {
        // Paints only for this window's own messages, not for those of child controls.
        if (hWnd == m_hWnd) OnPaint();
        return 1;
    }
    return 0;
}

void DLG_MAIN::CellFromPoint(CURSOR_MEMORY *cursor, POINT pt)
{
    if (!cursor) return;
    const int lastX = g_Stage.m_nWidth - 1, lastY = g_Stage.m_nHeight - 1;
    // A point outside the area, as in a drag past its edge, is pulled to the nearest edge pixel
    // and its cell to the last map cell, so the cursor follows the border.
    const bool outside = pt.x < 0 || pt.y < 0 || pt.x >= AreaW() || pt.y >= AreaH();
    if (outside) {
        if (pt.x < 0) pt.x = 0;
        if (pt.y < 0) pt.y = 0;
        if (pt.x >= AreaW()) pt.x = AreaW() - 1;
        if (pt.y >= AreaH()) pt.y = AreaH() - 1;
    }
    int x = m_nScrollX + pt.x / 32, y = m_nScrollY + pt.y / 32;
    if (outside) {
        if (x > lastX) x = lastX;
        if (y > lastY) y = lastY;
    } else if (x > lastX || y > lastY) {
        return;
    }
    cursor->nColumn = x;
    cursor->nRow = y;
    // Scroll 10 and pt.x = 70 give column 12 drawn at nX = 64.
    cursor->nX = (pt.x / 32) * 32;
    cursor->nY = (pt.y / 32) * 32;
}

void DLG_MAIN::OnPaint()
{
    if (!m_bInit || m_vecPicture.empty()) return;
    CTRL_PICTURE_CLASS &area = m_vecPicture[0];
    DIB_CLASS &dib = area.m_dibBack;
    if (!dib.m_hDC) return;
    // Black shows wherever the map does not reach.
    dib.Fill(RGB(0, 0, 0));
    const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    if (g_EditState.m_bStageOpen) {
        DrawStageView(dib, AreaW(), AreaH(), m_nScrollX, m_nScrollY);
        DrawCursorFrames(dib);
    }
    area.Present();
    if (m_hStatusBar && g_EditState.m_bStageOpen && cursor) {
        char text[64];
        snprintf(text, sizeof text, "座標 (%d,%d)", cursor->nColumn, cursor->nRow);
        // Part 255 is the status bar's simple-mode part.
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(text));
    }
}

void DLG_MAIN::DrawCursorFrames(DIB_CLASS &dib)
{
    const cEditState &s = g_EditState;
    const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    // The pick tool draws its frame in a different colour from the pens.
    dib.SelectPen(PS_SOLID, 2, s.m_nTool == kToolPick ? RGB(255, 0, 128) : RGB(128, 0, 255));
    const int cx = (cursor->nColumn - m_nScrollX) * 32, cy = (cursor->nRow - m_nScrollY) * 32;
    switch (s.m_nTool) {
    case kPenFree:
        // The free pen's frame covers the brush, at least one cell each way.
        dib.DrawFrame(cx, cy, 32 * (s.m_nBrushW < 1 ? 1 : s.m_nBrushW), 32 * (s.m_nBrushH < 1 ? 1 : s.m_nBrushH));
        break;
    case kPenLine:
        if (m_bLeftHeld) DrawLinePreview(dib); else dib.DrawFrame(cx, cy, 32, 32);
        break;
    case kPenRect:
        if (m_bLeftHeld) DrawRectPreview(dib); else dib.DrawFrame(cx, cy, 32, 32);
        break;
    case kToolPick: {
        const int l = std::min(s.m_nPickX, cursor->nColumn), t = std::min(s.m_nPickY, cursor->nRow);
        // The pick frame spans the anchor and cursor cells inclusively: anchor 3 and cursor 1 give
        // left 1 and width 3.
        const int w = std::abs(cursor->nColumn - s.m_nPickX) + 1, h = std::abs(cursor->nRow - s.m_nPickY) + 1;
        dib.DrawFrame((l - m_nScrollX) * 32, (t - m_nScrollY) * 32, w * 32, h * 32);
        break;
    }
    default:
        dib.DrawFrame(cx, cy, 32, 32);
        break;
    }
    dib.ReleasePen();
}

void DLG_MAIN::DrawLinePreview(DIB_CLASS &dib)
{
    const cEditState &s = g_EditState;
    const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    const DIB_CLASS &sheet = g_aEditorPicture[kPicMapChip];
    for (const stagetools::ToolCell &c :
         stagetools::LineCells(s.m_nLineX, s.m_nLineY, cursor->nColumn, cursor->nRow, s.m_nBrushW)) {
        // Line cells off the map are skipped; in chip mode usable chips are drawn, and every
        // remaining cell gets a frame.
        if (c.x < 0 || c.y < 0 || c.x >= g_Stage.m_nWidth || c.y >= g_Stage.m_nHeight) continue;
        const int px = (c.x - m_nScrollX) * 32, py = (c.y - m_nScrollY) * 32;
        const int chip = stagetools::BrushChip(s, c.row, c.col);
        if (s.m_nPaletteMode == kPaletteChip && stagetools::IsUsableChip(chip, g_vecLand.Count())) {
            const POINT src = MapChipCell(g_vecLand[chip].m_nGraphic);
            dib.Blt(px, py, 32, 32, sheet, src.x, src.y, 1);
        }
        dib.DrawFrame(px, py, 32, 32);
    }
}

void DLG_MAIN::DrawRectPreview(DIB_CLASS &dib)
{
    const cEditState &s = g_EditState;
    const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    const DIB_CLASS &sheet = g_aEditorPicture[kPicMapChip];
    if (s.m_nPaletteMode == kPaletteChip) {
        for (const stagetools::ToolCell &c : stagetools::RectCells(g_Stage, s.m_nRectX, s.m_nRectY, cursor->nColumn,
                                                                   cursor->nRow, s.m_nBrushW, s.m_nBrushH)) {
            const int chip = stagetools::BrushChip(s, c.row, c.col);
            if (!stagetools::IsUsableChip(chip, g_vecLand.Count())) continue;
            const POINT src = MapChipCell(g_vecLand[chip].m_nGraphic);
            dib.Blt((c.x - m_nScrollX) * 32, (c.y - m_nScrollY) * 32, 32, 32, sheet, src.x, src.y, 1);
        }
    }
    const int l = std::min(s.m_nRectX, cursor->nColumn), t = std::min(s.m_nRectY, cursor->nRow);
    // The frame size comes from the stored m_nRectW and m_nRectH, not from the cursor.
    dib.DrawFrame((l - m_nScrollX) * 32, (t - m_nScrollY) * 32, s.m_nRectW * 32, s.m_nRectH * 32);
}

int DLG_MAIN::OpenChipPalette()
{
    // Returns 0 with no stage open or when this palette is already open; otherwise the other two
    // close first, then this one is created.
    if (!g_EditState.m_bStageOpen || m_lpChip) return 0;
    SafeDelete(m_lpEnemy);
    SafeDelete(m_lpEvent);
    DLG_CHIP *chip = new DLG_CHIP(this, m_lpWindowList);
    m_lpChip = chip;
    chip->Create(0, 1);
    return 1;
}

// One palette is open at a time: opening one closes the others.
int DLG_MAIN::OpenEnemyPalette()
{
    if (!g_EditState.m_bStageOpen || m_lpEnemy) return 0;
    SafeDelete(m_lpChip);
    SafeDelete(m_lpEvent);
    DLG_ENEMY *enemy = new DLG_ENEMY(this, m_lpWindowList);
    m_lpEnemy = enemy;
    enemy->Create(0, 1);
    return 1;
}

int DLG_MAIN::OpenEventPalette()
{
    if (!g_EditState.m_bStageOpen || m_lpEvent) return 0;
    SafeDelete(m_lpChip);
    SafeDelete(m_lpEnemy);
    DLG_EVENT *palette = new DLG_EVENT(this, m_lpWindowList);
    m_lpEvent = palette;
    palette->Create(0, 1);
    return 1;
}

// Null when the event palette is closed.
CTRL_LIST_CLASS<cEvent> *DLG_MAIN::EventPaletteList() { return m_lpEvent ? &m_lpEvent->m_list : nullptr; }

void DLG_MAIN::OnPaletteModeChanged()
{
    switch (g_EditState.m_nPaletteMode) {
    case kPaletteChip: OpenChipPalette(); break;
    case kPaletteEnemy: OpenEnemyPalette(); break;
    // Every mode other than chip and enemy opens the event palette.
    default: OpenEventPalette(); break;
    }
    UpdatePaletteMenuChecks();
    UpdatePaletteButtons();
    OnPaint();
}

// The palettes show only with a stage open.
void DLG_MAIN::ShowAll()
{
    // With no stage open only this window is shown.
    if (g_EditState.m_bStageOpen) ShowWith(1, {m_lpChip, m_lpEnemy, m_lpEvent});
    else Show(1);
}

void DLG_MAIN::HideAll() { ShowWith(0, {m_lpChip, m_lpEnemy, m_lpEvent}); }

void DLG_MAIN::EnableAll(int flag) { SetNoActivateWith(flag, {m_lpChip, m_lpEnemy, m_lpEvent}); }

void DLG_MAIN::Minimise()
{
    HideAll();
    // Records the minimised state before the main window is minimised.
    m_bMinimised = 1;
    if (g_hMainWnd) ShowWindow(g_hMainWnd, SW_MINIMIZE);
}

void DLG_MAIN::RestoreWindows(int flag)
{
    // A zero flag leaves every window as it is.
    if (!flag) return;
    g_nFocusTarget = 0;
    if (m_lpWindowList) {
        m_lpWindowList->ShowAll(1);
        m_lpWindowList->EnableAll(1);
    }
}

void DLG_MAIN::UpdateMenuStates()
{
    HMENU menu = m_hWnd ? GetMenu(m_hWnd) : nullptr;
    if (!menu) return;
    // Every item is greyed first, then the always items and, with a stage open, the stage items
    // are enabled.
    for (UINT id : kMenuAlways) EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
    for (UINT id : kMenuStage) EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
    for (UINT id : kMenuAlways) EnableMenuItem(menu, id, MF_BYCOMMAND | MF_ENABLED);
    if (g_EditState.m_bStageOpen)
        for (UINT id : kMenuStage) EnableMenuItem(menu, id, MF_BYCOMMAND | MF_ENABLED);
    DrawMenuBar(m_hWnd);
}

void DLG_MAIN::UpdateToolbarStates()
{
    if (!m_hToolBar) return;
    for (UINT id : kToolAlways) SendMessageA(m_hToolBar, TB_SETSTATE, id, TBSTATE_ENABLED);
    for (UINT id : kToolStage)
        SendMessageA(m_hToolBar, TB_SETSTATE, id, g_EditState.m_bStageOpen ? TBSTATE_ENABLED : 0);
}

void DLG_MAIN::UpdatePaletteMenuChecks()
{
    HMENU menu = m_hWnd ? GetMenu(m_hWnd) : nullptr;
    if (!menu) return;
    for (int m = 0; m < kPaletteModeCount; ++m)
        CheckMenuItem(menu, kPaletteMenu[m],
                      MF_BYCOMMAND | (m == g_EditState.m_nPaletteMode ? MF_CHECKED : MF_UNCHECKED));
}

void DLG_MAIN::UpdatePaletteButtons()
{
    if (!m_hToolBar) return;
    for (int m = 0; m < kPaletteModeCount; ++m) {
        LPARAM state = 0;
        if (g_EditState.m_bStageOpen)
            state = TBSTATE_ENABLED | (m == g_EditState.m_nPaletteMode ? TBSTATE_CHECKED : 0);
        SendMessageA(m_hToolBar, TB_SETSTATE, kPaletteButton[m], state);
    }
}

void DLG_MAIN::UpdateUndoButtons()
{
    if (!m_hToolBar) return;
    // Only the chip lists are tested; PushUndo clears all three redo lists together.
    SendMessageA(m_hToolBar, TB_SETSTATE, 40060, g_EditState.m_listUndoChip.empty() ? 0 : TBSTATE_ENABLED);
    SendMessageA(m_hToolBar, TB_SETSTATE, 40061, g_EditState.m_listRedoChip.empty() ? 0 : TBSTATE_ENABLED);
}

void DLG_MAIN::UpdateUndoMenu()
{
    HMENU menu = m_hWnd ? GetMenu(m_hWnd) : nullptr;
    if (!menu) return;
    EnableMenuItem(menu, 40060, MF_BYCOMMAND | (g_EditState.m_listUndoChip.empty() ? MF_GRAYED : MF_ENABLED));
    EnableMenuItem(menu, 40061, MF_BYCOMMAND | (g_EditState.m_listRedoChip.empty() ? MF_GRAYED : MF_ENABLED));
}

void DLG_MAIN::UpdateTitle()
{
    char title[MAX_PATH + 64];
    FormatMainTitle(title, sizeof title, g_EditState.m_strStagePath.c_str());
    if (m_hWnd) SetWindowTextA(m_hWnd, title);
}

void DLG_MAIN::Redraw()
{
    if (!g_EditState.m_bStageOpen) return;
    // Only the palette of the current mode is refreshed.
    if (g_EditState.m_nPaletteMode == kPaletteChip && m_lpChip) m_lpChip->Draw();
    if (g_EditState.m_nPaletteMode == kPaletteEnemy && m_lpEnemy) {
        // The pens move placed enemies: the palette's rows follow them.
        m_lpEnemy->RefreshList();
        if (m_hWnd && IsWindowVisible(m_hWnd)) SetActiveWindow(m_hWnd);
    }
    OnPaint();
}

void DLG_MAIN::AfterDatabaseEdit()
{
    // The stage is validated before any redraw, so its references fit the edited database.
    if (g_EditState.m_bStageOpen) g_Stage.Validate();
    if (m_lpWindowList) {
        m_lpWindowList->ShowAll(1);
        m_lpWindowList->EnableAll(1);
    }
    if (!g_EditState.m_bStageOpen) return;
    if (m_lpChip) m_lpChip->UpdateScrollRange();
    if (m_lpEnemy) m_lpEnemy->RefreshList();  // enemy names and levels may have changed
    Redraw();
}

void DLG_MAIN::PushUndo()
{
    cEditState &s = g_EditState;
    // The stage's chips, enemies and events are saved together as one undo step.
    s.PushHistory(s.m_listUndoChip, s.m_listUndoEnemy, s.m_listUndoEvent, g_Stage.m_vecChip, g_Stage.m_vecEnemy,
                  g_Stage.m_vecEvent);
    // A new edit makes every redo step stale, so all three redo lists are emptied.
    s.m_listRedoChip.clear();
    s.m_listRedoEnemy.clear();
    s.m_listRedoEvent.clear();
    if (g_lpMainDlg) g_lpMainDlg->RefreshUndoButtons();
}
