#pragma once
// The category dialog of the skill-list page: the name (one character),
// the symbol with its preview and the rate of the category at the page's
// category caret. Its controls are bound straight to that category and
// write into it only on OK.
#include <string>

#include "data/Categ.h"
#include "editor/database/DbSubDialog.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"

class DLG_CATEG;
extern DLG_CATEG *g_lpDlgCateg;  // the live instance; null while none exists

class DLG_CATEG : public DLG_DBSUB {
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
    void Draw() override;

protected:
    void OnDialogCommand(uint16_t id, WORD code, WPARAM wParam) override;
    void AfterDispatch(UINT msg) override;
};
