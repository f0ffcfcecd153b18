// The mouse on the main stage window's drawing area: the cursor cell, the
// four pens, the right-drag brush pick and the right double click.
#include <cstdlib>

#include "data/Cursor.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "editor/resources/resource.h"
#include "editor/events/EventSetDialog.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/EnemyPalette.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/StageTools.h"

namespace {

bool BrushStartUsable()
{
    const cEditState &s = g_EditState;
    return s.m_nPaletteMode != kPaletteChip ||
           stagetools::IsUsableChip(stagetools::BrushChip(s, 0, 0), g_vecLand.Count());
}

}  // namespace

void DLG_MAIN::OnMouse(UINT msg, WPARAM wParam, LPARAM lParam)
{
    cEditState &s = g_EditState;
    if (!s.m_bStageOpen) return;
    // The message's own point and buttons, so that a click reaches the pens
    // the same way whether it came from the mouse or was posted.
    POINT pt = {static_cast<short>(LOWORD(lParam)) - m_nDrawX, static_cast<short>(HIWORD(lParam)) - m_nDrawY};
    m_bLeftHeld = (wParam & MK_LBUTTON) != 0 || msg == WM_LBUTTONDOWN;
    if (msg == WM_LBUTTONUP) m_bLeftHeld = 0;
    CellFromPoint(g_EditCursor.m_lpCurrent, pt);

    // Only the active window draws: a click on an inactive one activates it
    // first (the press then arrives at the active window).
    if (GetActiveWindow() == m_hWnd) {
        // The modified mark goes on with the press, whether or not it changes anything.
        if (msg == WM_LBUTTONDOWN) s.m_bStageChanged = 1;
        const int pen = (s.m_nPen >= 0 && s.m_nPen < 4) ? s.m_nPen : 0;
        (this->*m_aTool[pen])(msg);
        if (msg == WM_RBUTTONDBLCLK)
            EditEnemyAtCursor();
        else if (s.m_nPaletteMode == kPaletteChip || s.m_nPaletteMode == kPaletteEnemy)
            PickBrush(msg);
    }
    if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN) SetFocus(m_hWnd);
}

bool DLG_MAIN::RunEventDialog()
{
    const int mode = m_bInitialEvent ? kEventWindowInitial : kEventWindowStage;
    const INT_PTR result = RunEventSetDialog(this, m_lpWindowList, &m_lpEventSet, mode, kDlgDisableOthers);
    // The flag holds for this one run: the next opener (a pen, the palette)
    // edits a stage event unless it says otherwise.
    m_bInitialEvent = 0;
    return result == IDOK;
}

void DLG_MAIN::ToolPen(UINT msg)
{
    if (msg != WM_MOUSEMOVE && msg != WM_LBUTTONDOWN) return;
    cEditState &s = g_EditState;
    const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    stagetools::PenEventHooks hooks;
    hooks.bEditPlaced = g_EditConfig.m_bEvtEditPlaced;
    hooks.bEditBeforePlace = g_EditConfig.m_bEvtEditBeforePlace;
    hooks.runEventDialog = [this] { return RunEventDialog(); };
    // Event mode without a palette event: the pen does nothing, not even
    // an undo snapshot.
    if (s.m_nPaletteMode == kPaletteEvent && s.m_nPltNum == -1) return;
    if (msg == WM_LBUTTONDOWN) {
        if (!BrushStartUsable()) return;
        if (s.m_nPaletteMode != kPaletteEvent ||
            !stagetools::PenOpensDialog(g_Stage, s, hooks, cursor->nColumn, cursor->nRow))
            PushUndo();
    }
    if (!m_bLeftHeld) return;
    if (stagetools::PenStroke(g_Stage, s, g_vecLand.Count(), s.m_nPaletteMode, cursor->nColumn, cursor->nRow,
                              m_EventTemplate, hooks))
        m_bLeftHeld = 0;
    Redraw();
}

void DLG_MAIN::ToolLine(UINT msg)
{
    cEditState &s = g_EditState;
    const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    if (msg == WM_LBUTTONDOWN) {
        if (!BrushStartUsable()) return;
        s.m_nLineX = cursor->nColumn;
        s.m_nLineY = cursor->nRow;
        PushUndo();
    } else if (msg == WM_LBUTTONUP) {
        if (s.m_nPaletteMode == kPaletteChip)
            stagetools::PaintLine(g_Stage, s, g_vecLand.Count(), s.m_nLineX, s.m_nLineY, cursor->nColumn, cursor->nRow);
        Redraw();
    }
}

void DLG_MAIN::ToolRect(UINT msg)
{
    cEditState &s = g_EditState;
    const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    if (msg == WM_LBUTTONDOWN) {
        if (!BrushStartUsable()) return;
        s.m_nRectX = cursor->nColumn;
        s.m_nRectY = cursor->nRow;
        PushUndo();
    }
    if (m_bLeftHeld) {
        s.m_nRectW = std::abs(cursor->nColumn - s.m_nRectX) + 1;
        s.m_nRectH = std::abs(cursor->nRow - s.m_nRectY) + 1;
    }
    if (msg == WM_LBUTTONUP) {
        if (s.m_nPaletteMode == kPaletteChip)
            stagetools::PaintRect(g_Stage, s, g_vecLand.Count(), s.m_nRectX, s.m_nRectY, cursor->nColumn, cursor->nRow);
        s.m_nRectX = std::min(s.m_nRectX, cursor->nColumn);
        s.m_nRectY = std::min(s.m_nRectY, cursor->nRow);
        Redraw();
    }
}

void DLG_MAIN::ToolFill(UINT msg)
{
    if (msg != WM_LBUTTONDOWN) return;
    if (!BrushStartUsable()) return;
    PushUndo();
    const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    stagetools::Fill(g_Stage, g_EditState, cursor->nColumn, cursor->nRow);
    Redraw();
}

void DLG_MAIN::PickBrush(UINT msg)
{
    cEditState &s = g_EditState;
    const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    if (msg == WM_RBUTTONDOWN) {
        s.m_nPickX = cursor->nColumn;
        s.m_nPickY = cursor->nRow;
        s.m_nTool = kToolPick;
        s.m_nPltNum = -1;
    } else if (msg == WM_RBUTTONUP && s.m_nTool == kToolPick) {
        stagetools::PickBrush(g_Stage, s, s.m_nPaletteMode, cursor->nColumn, cursor->nRow);
        if (s.m_nPaletteMode == kPaletteEnemy && m_lpEnemy) {
            // A single picked enemy becomes the palette's row; anything else clears it.
            const int picked = s.m_aEnemyBrush[0];
            const bool single = s.m_nBrushW == 1 && s.m_nBrushH == 1 && picked >= 0 &&
                                picked < g_Stage.m_vecEnemy.Count();
            m_lpEnemy->SelectPlacedEnemy(single ? picked : -1);
        }
        s.SetPen(s.m_nPen);
        Redraw();
    }
}

void DLG_MAIN::EditEnemyAtCursor()
{
    const cEditState &s = g_EditState;
    const CURSOR_MEMORY *cursor = g_EditCursor.m_lpCurrent;
    if (s.m_nPaletteMode != kPaletteEnemy || !m_lpEnemy || !m_lpEnemy->m_hWnd) return;
    if (cursor->nColumn < 0 || cursor->nRow < 0 || cursor->nColumn >= g_Stage.m_nWidth ||
        cursor->nRow >= g_Stage.m_nHeight)
        return;
    // The right press and release before the double click picked the enemy under the cursor.
    const int picked = s.m_aEnemyBrush[0];
    if (s.m_nBrushW != 1 || s.m_nBrushH != 1 || picked < 0 || picked >= g_Stage.m_vecEnemy.Count()) return;
    m_lpEnemy->SelectPlacedEnemy(picked);
    SendMessageA(m_lpEnemy->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_ENEMY_PLT_EDIT, BN_CLICKED), 0);
}
