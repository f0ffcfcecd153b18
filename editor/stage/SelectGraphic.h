#pragma once
// The graphic chooser "一覧": the overview picture of one kind of graphic as
// a grid; the cell under the mouse is framed, a click returns its number.
#include <windows.h>

#include "framework/CtrlPicture.h"
#include "framework/Dialog.h"

class CTRL_BUTTON_CLASS;

class DLG_SELECTGRAPHIC : public DLG_CLASS {
public:
    int m_nKind;             // GraphicKind
    int *m_lpValue;          // the caller's result
    int m_nNumber = 0;       // the cell under the mouse at the last paint
    POINT m_ptMouse = {0, 0};  // last mouse position in the client area
    HWND m_hAnchor;          // the button the window is centred over, or null
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;

    DLG_SELECTGRAPHIC(DLG_CLASS *parent, WindowList *windowList, HWND anchor);
    ~DLG_SELECTGRAPHIC() override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    void Repaint();
};

extern DLG_SELECTGRAPHIC *g_lpDlgSelectGraphic;

// The four entry points: 1 and *value the chosen number after a click, 0
// and *value unchanged when the window was closed.
int SelectCharaGraphic(int *value, DLG_CLASS *parent, CTRL_BUTTON_CLASS *anchor);
int SelectEffectGraphic(int *value, DLG_CLASS *parent, CTRL_BUTTON_CLASS *anchor);
int SelectMapChipGraphic(int *value, DLG_CLASS *parent, CTRL_BUTTON_CLASS *anchor);
int SelectEventGraphic(int *value, DLG_CLASS *parent, CTRL_BUTTON_CLASS *anchor);
