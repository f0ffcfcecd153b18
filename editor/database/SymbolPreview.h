#pragma once
// The symbol previews of the database dialogs: the picture's back buffer
// black, the chosen cell of the symbol sheet at its top left (16 x 16, or
// stretched to the picture's size), shown. Without a sheet, or for a
// number outside it, the preview stays black.
#include "framework/CtrlPicture.h"
#include "framework/SymbolSheet.h"

inline void DrawSymbolPreview(CTRL_PICTURE_CLASS &picture, int symbol, int size)
{
    if (!picture.m_hWnd || !picture.m_dibBack.m_hDC) return;
    picture.m_dibBack.Fill(RGB(0, 0, 0));
    if (size == kSymbolCell)
        DrawSymbolCell(picture.m_dibBack, 0, 0, symbol);
    else
        DrawSymbolCellScaled(picture.m_dibBack, 0, 0, symbol, size);
    picture.Present();
}
