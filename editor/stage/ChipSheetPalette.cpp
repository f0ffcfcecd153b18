/*
 * Implements the shared chip-sheet window. The constructor lays it out from its window record and
 * queues one picture control; AttachArea attaches that control and allows drawing; WndProc routes
 * messages and redraws after those handled. Chips sit in rows of 8 cells of 32 pixels, and
 * m_nTopRow, kept in step with the vertical bar, offsets the row index in both picking and
 * drawing. FitToWorkArea and UpdateScrollRange derive the height limits and the scroll range from
 * ChipCount, so both must run again whenever the chip count changes. On WM_DESTROY the position
 * and drawing size go back into the window record.
 */
#include "editor/stage/ChipSheetPalette.h"

#include <cstdio>

#include "data/EditConfig.h"
#include "data/Project.h"

namespace {

// Width is 8 chips of 32 pixels; the height is a limit before FitToWorkArea narrows it.
constexpr int kClientW = 256, kMaxClientH = 1024;

}  // namespace

DLG_CHIPSHEET::DLG_CHIPSHEET(int resourceId, DLG_CLASS *owner, WindowList *windowList, int slot, int bToolBar,
                             int pictureId)
    : DLG_CLASS(resourceId, owner, 1, windowList), m_nSlot(slot)
{
    m_hParentWnd = owner ? owner->m_hWnd : nullptr;
    const cWndPosInfo &pos = g_EditConfig.m_aWndPos[slot];
    const bool stored = pos.m_bStored != 0;
    // A stored record gives the starting size; otherwise 256 x 1024, which FitToWorkArea then
    // narrows.
    SetLayout(stored ? pos.m_nW : kClientW, stored ? pos.m_nH : kMaxClientH, kClientW, 32, kClientW, kMaxClientH,
              WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, bToolBar, 1, 0, 2);
    if (stored) {
        m_nInitX = pos.m_nX;
        m_nInitY = pos.m_nY;
    }
    // Only described here; AttachCtrls creates it in AttachArea, which the derived palette calls
    // from its OnInitDialog.
    CTRL_PICTURE_CLASS picture;
    picture.m_init.nID = pictureId;
    picture.m_init.nWidth = GetFullWidth();
    picture.m_init.nHeight = GetFullHeight();
    m_vecPicture.push_back(picture);
}

void DLG_CHIPSHEET::AttachArea()
{
    AttachCtrls(m_vecPicture);
    m_lpCtrlBack = &m_vecPicture[0];
    // Fitted again now that the status bar exists: its height is part of
    // the chrome the work area has to hold.
    UpdateScrollRange();
    m_vecPicture[0].MoveTo(m_nDrawX, m_nDrawY);
    m_vecPicture[0].SetSize(m_nDrawW, m_nDrawH);
    UpdateCtrls();
    // Draw does nothing until this is set, so messages arriving before the area is attached paint
    // nothing.
    m_bInit = 1;
    // The first picture at once: the area shows it when it is first painted.
    Draw();
}

void DLG_CHIPSHEET::OnLButtonDown(WPARAM, LPARAM lParam)
{
    // Read as signed 16-bit values, so a point left of or above the area gives a negative offset
    // and is ignored.
    const int x = static_cast<short>(LOWORD(lParam)) - m_nDrawX, y = static_cast<short>(HIWORD(lParam)) - m_nDrawY;
    if (x < 0 || y < 0) return;
    // No range test: a cell past the last chip picks a number that paints nothing.
    PickChip(ChipAtPoint(x, y, m_nTopRow));
}

void DLG_CHIPSHEET::FitToWorkArea()
{
    const uint32_t n = static_cast<uint32_t>(ChipCount());
    // Rows are rounded up, in unsigned arithmetic so zero chips gives height 0. Example: 17 chips
    // give (16 / 8 + 1) * 32 = 96.
    const int maxH = n == 0 ? 0 : static_cast<int>(((n - 1u) / 8u + 1u) * 32u);
    m_rcMaxClient.Set(0, 0, kClientW, maxH);
    if (m_bFitInitHeight) m_rcInitClient.Set(0, 0, kClientW, maxH);
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int chrome = m_nNonClientH + m_nExtraH;
    // When the full window is taller than the work area's bottom, the client height is cut to the
    // bottom less the non-client and extra heights.
    if (GetFullHeight() > work.bottom) m_rcMaxClient.Set(0, 0, kClientW, work.bottom - chrome);
    int pos[2] = {m_nPosX, m_nPosY};
    if (m_hWnd) GetWindowPos(pos);
    // A window above the screen top is moved down to y 8, keeping its x.
    if (pos[1] < 0) Move(pos[0], 8);
}

void DLG_CHIPSHEET::UpdateScrollRange()
{
    FitToWorkArea();
    int pos[2] = {m_nPosX, m_nPosY};
    if (m_hWnd) GetWindowPos(pos);
    // Moved where it stands again, so the new limits apply, and kept inside
    // the work area.
    if (m_hWnd) MoveIntoWorkArea(pos[0], pos[1]);
    else Move(pos[0], pos[1]);
    const int n = ChipCount();
    // The range ends at the last row index and the page is the number of whole rows shown.
    // Example: 20 chips in 64 pixels give 0..2 with a page of 2.
    m_scrollV.SetRange(0, n > 0 ? (n - 1) / 8 : 0, m_nDrawH / 32);
}

LRESULT DLG_CHIPSHEET::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The base dispatch runs first; for messages not handled below, its result decides whether 0
    // is returned without a redraw.
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_DESTROY: {
        int pos[2] = {m_nPosX, m_nPosY};
        GetWindowPos(pos);
        // The drawing size is stored, and the constructor feeds it back as the layout size on the
        // next opening.
        g_EditConfig.m_aWndPos[m_nSlot].Set(pos[0], pos[1], m_nDrawW, m_nDrawH);
        OnPlacementStored();
        // Cleared so Draw stops touching the area while the window goes.
        m_bInit = 0;
        return result;
    }
    case WM_SIZE:
        // Keeps the picture control and the bar's page size in step with the new drawing height.
        if (!m_vecPicture.empty() && m_vecPicture[0].m_hWnd) m_vecPicture[0].SetSize(m_nDrawW, m_nDrawH);
        if (m_scrollV.m_hWnd) {
            const int n = ChipCount();
            m_scrollV.SetRange(0, n > 0 ? (n - 1) / 8 : 0, m_nDrawH / 32);
        }
        break;
    case WM_VSCROLL:
        m_nTopRow = m_scrollV.GetPos();
        break;
    case WM_CLOSE:
        break;  // closes only with the window that owns it
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
        OnLButtonDown(wParam, lParam);
        break;
    case WM_KEYDOWN:
    case WM_MOUSEWHEEL:
        // When the palette handled it, the message redraws and returns 1; otherwise the base
        // result decides, as in the default case.
        if (OnPaletteMessage(msg, wParam, lParam)) break;
        if (!result) return 0;
        break;
    default:
        if (!result) return 0;
        break;
    }
    Draw();
    return 1;
}

void DLG_CHIPSHEET::Draw()
{
    if (!m_bInit || m_vecPicture.empty()) return;
    CTRL_PICTURE_CLASS &area = m_vecPicture[0];
    DIB_CLASS &dib = area.m_dibBack;
    if (!dib.m_hDC) return;
    dib.Fill(RGB(0, 0, 0));
    const int n = ChipCount();
    const DIB_CLASS &sheet = Sheet();
    for (int r = 0; r < 32; ++r) {
        for (int k = 0; k < 8; ++k) {
            // Each row stops at the last chip; every later row then stops at once, since c only
            // grows.
            const int c = k + (m_nTopRow + r) * 8;
            if (c >= n) break;
            const POINT src = ChipCell(c);
            dib.Blt(k * 32, r * 32, 32, 32, sheet, src.x, src.y, 0);
        }
    }
    const int plt = SelectedChip();
    if (plt != -1) {
        dib.SelectPen(PS_SOLID, 2, RGB(127, 0, 255));
        // The frame row is relative to m_nTopRow. Example: chip 19 with top row 1 is framed at x
        // 96, y 32; a chip scrolled above the top gets a negative y.
        dib.DrawFrame((plt % 8) * 32, (plt / 8 - m_nTopRow) * 32, 32, 32);
        dib.ReleasePen();
    }
    area.Present();
    if (m_hStatusBar) {
        char text[300] = "";
        // The status shows a one-based number; with no valid selection the empty text clears it.
        if (plt >= 0 && plt < n) snprintf(text, sizeof text, "%d : %s", plt + 1, ChipName(plt).c_str());
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(text));
    }
}
