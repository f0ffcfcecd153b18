#pragma once
// The map-chip palette: a modeless tool window showing every terrain type
// as a 32 x 32 chip, eight a row; a click makes the chip the brush, the
// tool bar chooses the pen.
#include "editor/framework/CtrlPicture.h"
#include "editor/framework/Dialog.h"

class DLG_CHIP;
extern DLG_CHIP *g_lpChipDlg;

class DLG_CHIP : public DLG_CLASS {
public:
    int m_nTopRow = 0;  // first visible chip row, the vertical bar's position
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;

    DLG_CHIP(DLG_CLASS *mainDlg, WindowList *windowList);
    ~DLG_CHIP() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

    void FitToWorkArea();
    void UpdateScrollRange();
};

// Chip number under a point of the chip area (no range test).
inline int ChipAtPoint(int x, int y, int topRow) { return x / 32 + (y / 32 + topRow) * 8; }
