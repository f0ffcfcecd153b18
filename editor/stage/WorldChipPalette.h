#pragma once
// The world-chip palette: a modeless tool window showing every world chip
// of the world map as a 32 x 32 cell, eight a row; a click makes the chip
// the world-map pen's brush.
#include "editor/framework/CtrlPicture.h"
#include "editor/framework/Dialog.h"

class DLG_WORLDCHIP;
extern DLG_WORLDCHIP *g_lpWorldChipDlg;

class DLG_WORLDCHIP : public DLG_CLASS {
public:
    int m_nTopRow = 0;  // first visible chip row, the vertical bar's position
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;

    DLG_WORLDCHIP(DLG_CLASS *worldMap, WindowList *windowList);
    ~DLG_WORLDCHIP() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

    void FitToWorkArea();
    void UpdateScrollRange();
};
