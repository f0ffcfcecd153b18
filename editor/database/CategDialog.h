#pragma once
// The category dialog of the skill-list page: the name (one character),
// the symbol with its preview and the rate of the category at the page's
// category caret. Its controls are bound straight to that category and
// write into it only on OK.
#include <string>

#include "data/Categ.h"
#include "editor/framework/ChoiceControls.h"
#include "editor/framework/CtrlEditStr.h"
#include "editor/framework/CtrlEditVal.h"
#include "editor/framework/CtrlPicture.h"
#include "editor/framework/Dialog.h"

class DLG_CATEG;
extern DLG_CATEG *g_lpDlgCateg;  // the live instance; null while none exists

class DLG_CATEG : public DLG_CLASS {
public:
    cCateg *m_pCateg;
    cCateg m_Spare;  // edited when the page has no category at its caret (nothing is kept)
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<double>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<std::string> m_vecSymbolRows;

    DLG_CATEG(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef);
    ~DLG_CATEG() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;
};
