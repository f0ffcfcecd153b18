#pragma once
// The world-map settings dialog "ワールドマップの設定": the map's size, the
// cell where the party starts, the backmost background and the background
// picture drawn in front of it. The controls other than the size are bound
// to the map's own fields and, like the size, reach it on OK only; the size
// goes through cWorldMap::Resize, which keeps the cells both sizes share.
#include <windows.h>

#include <string>

#include "framework/ChoiceControls.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"
#include "framework/Dialog.h"

class cWorldMap;

class DLG_WORLDMAP_SET : public DLG_CLASS {
public:
    enum { kMaxWidth = 200, kMaxHeight = 150 };

    cWorldMap *m_lpMap;
    int m_nNewWidth;
    int m_nNewHeight;
    VECTOR_CLASS<std::string> m_vecBackItems;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;

    DLG_WORLDMAP_SET(DLG_CLASS *parent, WindowList *windowList, cWorldMap *map);
    ~DLG_WORLDMAP_SET() override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

private:
    void Accept();
    void BrowsePicture();
};

extern DLG_WORLDMAP_SET *g_lpDlgWorldMapSet;
