/*
 * Runs a modal chooser for one kind of graphic. An entry function stores the kind and the result
 * pointer in file variables, and the constructor reads them to size the window to that kind's
 * grid. OnInitDialog fits the frame around the grid and centres the window over the anchor button.
 * After each message, WndProc repaints the picture with a frame around the cell under the mouse; a
 * left click writes that cell's number to the caller's int and ends with IDOK.
 */
#include "editor/stage/SelectGraphic.h"

#include <new>

#include "data/Report.h"
#include "framework/CtrlButton.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/GraphicCells.h"

// DlgProcOf reaches the live chooser through this pointer; RunSelect deletes any earlier instance
// before it creates a new one.
DLG_SELECTGRAPHIC *g_lpDlgSelectGraphic = nullptr;

namespace {

// Handed from the entry function to the constructor.
int g_nSelectKind = 0;
// These are read only by the constructor, so they only need to hold their values while RunSelect
// builds the dialog.
int *g_lpSelectValue = nullptr;

const DWORD kSelectStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// Returns 1 only when the dialog ended with IDOK, that is after a click. A failed allocation shows
// the out-of-memory box and returns 0, leaving *value unchanged.
int RunSelect(int kind, int *value, DLG_CLASS *parent, CTRL_BUTTON_CLASS *anchor)
{
    g_nSelectKind = kind;
    g_lpSelectValue = value;
    SafeDelete(g_lpDlgSelectGraphic);
    g_lpDlgSelectGraphic =
        new (std::nothrow) DLG_SELECTGRAPHIC(parent, &g_WindowList, anchor ? anchor->m_hWnd : nullptr);
    if (!g_lpDlgSelectGraphic) {
        OutOfMemoryBox();
        return 0;
    }
    const INT_PTR result = g_lpDlgSelectGraphic->DoModal(0);
    SafeDelete(g_lpDlgSelectGraphic);
    return result == IDOK ? 1 : 0;
}

}  // namespace

// A kind outside 0 to kGraphicKindCount - 1 falls back to 0, so g_aGraphicGrid is never indexed
// out of range.
DLG_SELECTGRAPHIC::DLG_SELECTGRAPHIC(DLG_CLASS *parent, WindowList *windowList, HWND anchor)
    : DLG_CLASS(IDD_SELECTGRAPHIC, parent, 1, windowList),
      m_nKind(g_nSelectKind >= 0 && g_nSelectKind < kGraphicKindCount ? g_nSelectKind : 0),
      m_lpValue(g_lpSelectValue),
      m_hAnchor(anchor)
{
    SetProc(&DlgProcOf<DLG_SELECTGRAPHIC, &g_lpDlgSelectGraphic>);
    const GRAPHIC_GRID &grid = g_aGraphicGrid[m_nKind];
    // The client size comes from the kind's grid entry, and the single picture control below is
    // given the same size.
    SetLayout(grid.nClientW, grid.nClientH, 0, 0, 0, 0, kSelectStyle, 0, 0, 0, 0, 0);
    m_vecPicture.resize(1);
    m_vecPicture[0].m_init.nID = IDC_SELECTGRAPHIC_PICTURE;
    m_vecPicture[0].m_init.nWidth = grid.nClientW;
    m_vecPicture[0].m_init.nHeight = grid.nClientH;
}

DLG_SELECTGRAPHIC::~DLG_SELECTGRAPHIC() = default;

void DLG_SELECTGRAPHIC::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    const GRAPHIC_GRID &grid = g_aGraphicGrid[m_nKind];
    // The client area is exactly the grid, whatever the template says.
    RECT frame = {0, 0, grid.nClientW, grid.nClientH};
    // AdjustWindowRectEx enlarges the rect by the frame and caption of the styles actually in use.
    // For example, a 320-pixel-wide grid whose frame adds 3 pixels on each side gives w = 326.
    AdjustWindowRectEx(&frame, GetWindowLongA(m_hWnd, GWL_STYLE), FALSE, GetWindowLongA(m_hWnd, GWL_EXSTYLE));
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    int x = 0, y = 0;
    RECT window;
    GetWindowRect(m_hWnd, &window);
    x = window.left;
    y = window.top;
    RECT anchor;
    // Centred over the anchor: an anchor from x 400 to 480 with w = 200 gives x = 440 - 100 = 340.
    // Without an anchor, or when its rect cannot be read, the window keeps its current position.
    if (m_hAnchor && GetWindowRect(m_hAnchor, &anchor)) {
        x = (anchor.left + anchor.right) / 2 - w / 2;
        y = (anchor.top + anchor.bottom) / 2 - h / 2;
    }
    SetWindowPos(m_hWnd, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    AttachCtrls(m_vecPicture);
    CTRL_PICTURE_CLASS &picture = m_vecPicture[0];
    // The picture is placed at the client origin and sized to exactly the grid, so its coordinates
    // match the mouse positions used by the cell lookups.
    if (picture.m_hWnd)
        SetWindowPos(picture.m_hWnd, nullptr, 0, 0, grid.nClientW, grid.nClientH, SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateCtrls();
    // m_bInit is raised last, so WndProc does not repaint before the picture control exists.
    m_bInit = 1;
}

void DLG_SELECTGRAPHIC::Repaint()
{
    CTRL_PICTURE_CLASS &picture = m_vecPicture[0];
    DIB_CLASS &back = picture.m_dibBack;
    // Without a back-buffer DC there is nothing to draw into, so the frame and m_nNumber stay as
    // they were.
    if (!back.m_hDC) return;
    const GRAPHIC_GRID &grid = g_aGraphicGrid[m_nKind];
    // The black fill covers any part of the grid that the sheet is too small to reach.
    back.Fill(RGB(0, 0, 0));
    const DIB_CLASS &sheet = g_aEditorPicture[grid.nPicture];
    if (sheet.m_hDC) {
        // The copy is clipped to the smaller of sheet and grid in each direction, e.g. a 256-wide
        // sheet in a 320-wide grid copies 256 columns.
        const int w = sheet.m_nWidth < grid.nClientW ? sheet.m_nWidth : grid.nClientW;
        const int h = sheet.m_nHeight < grid.nClientH ? sheet.m_nHeight : grid.nClientH;
        back.Blt(0, 0, w, h, sheet, 0, 0, sheet.m_hMaskDC ? 0 : 1);
    }
    back.SelectPen(PS_SOLID, 2, RGB(255, 255, 255));
    // The number under the mouse is recomputed on every paint; this is the value a click returns.
    m_nNumber = GraphicCellAt(m_nKind, m_ptMouse.x, m_ptMouse.y);
    int fx = 0, fy = 0;
    GraphicFrameAt(m_nKind, m_nNumber, m_ptMouse.x, m_ptMouse.y, &fx, &fy);
    // A 2-pixel white frame, one cell square, drawn at the frame position that GraphicFrameAt
    // gave.
    back.DrawFrame(fx, fy, grid.nCell, grid.nCell);
    back.ReleasePen();
    picture.Present();
}

void DLG_SELECTGRAPHIC::OnCommand(WPARAM wParam, LPARAM lParam) { DLG_CLASS::OnCommand(wParam, lParam); }

LRESULT DLG_SELECTGRAPHIC::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (msg == WM_MOUSEMOVE || msg == WM_LBUTTONDOWN) {
        // The casts to short keep positions left of or above the client area negative, which
        // LOWORD and HIWORD alone would turn into large positive values.
        m_ptMouse.x = static_cast<short>(LOWORD(lParam));
        m_ptMouse.y = static_cast<short>(HIWORD(lParam));
    }
    // The frame follows the mouse: every message while the window is up
    // draws the grid again.
    if (m_bInit && m_hWnd && msg != WM_DESTROY && msg != WM_NCDESTROY) Repaint();
    switch (msg) {
    case WM_PAINT:
        // Drawing is done by Repaint and Present, so WM_PAINT only validates the area to stop
        // further paint messages.
        ValidateRect(hWnd, nullptr);
        return 1;
    case WM_CLOSE:
        End(0);
        return 1;
    case WM_LBUTTONDOWN:
        // The mouse position was stored and Repaint ran before this switch, so m_nNumber is the
        // cell under the click itself.
        if (m_lpValue) *m_lpValue = m_nNumber;
        End(IDOK);
        return 1;
    default:
        return result ? 1 : 0;
    }
}

// Each entry point differs only in the graphic kind it passes to RunSelect.
int SelectCharaGraphic(int *value, DLG_CLASS *parent, CTRL_BUTTON_CLASS *anchor)
{
    return RunSelect(kGraphicChara, value, parent, anchor);
}

int SelectEffectGraphic(int *value, DLG_CLASS *parent, CTRL_BUTTON_CLASS *anchor)
{
    return RunSelect(kGraphicEffect, value, parent, anchor);
}

int SelectMapChipGraphic(int *value, DLG_CLASS *parent, CTRL_BUTTON_CLASS *anchor)
{
    return RunSelect(kGraphicMapChip, value, parent, anchor);
}

int SelectEventGraphic(int *value, DLG_CLASS *parent, CTRL_BUTTON_CLASS *anchor)
{
    return RunSelect(kGraphicEvent, value, parent, anchor);
}
