/*
 * Chooses where a palette window opens: the position saved in the slot's window record when one
 * was stored, else the main window's right edge 10 pixels down, else the palette's own default
 * position.
 */
#include "editor/stage/PaletteSetup.h"

#include "data/EditConfig.h"
#include "data/Project.h"

void PlacePaletteBesideMain(DLG_CLASS &palette, int slot, const DLG_CLASS *mainDlg)
{
    const cWndPosInfo &pos = g_EditConfig.m_aWndPos[slot];
    if (pos.m_bStored) {
        palette.m_nInitX = pos.m_nX;
        palette.m_nInitY = pos.m_nY;
    } else if (mainDlg && mainDlg->m_hWnd) {
        RECT r;
        GetWindowRect(mainDlg->m_hWnd, &r);
        palette.m_nInitX = r.right;
        palette.m_nInitY = r.top + 10;
    }
}
