#pragma once
// The terrain page, tab 5 of the database window: a terrain's name and
// description (with a symbol reference), movement cost, impassable and
// training switches, map-chip graphic with its preview, battle background,
// the nine stat corrections, one correction per element and a special
// effect. Every terrain is shown (no hidden record 0).
#include <string>

#include "data/Land.h"
#include "editor/database/DatabasePage.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"

class DLG_DBLAND;
extern DLG_DBLAND *g_lpDbLand;  // the live instance; null while none exists

class DLG_DBLAND : public DB_RECORD_PAGE<cLand> {
public:
    VECTOR_CLASS<CTRL_LIST_CLASS<int>> m_vecElemList;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    VECTOR_CLASS<std::string> m_vecBackRows;    // combo 1594: value = row + 1
    VECTOR_CLASS<std::string> m_vecSymbolRows;  // combo 1068: value = row
    // The "参照：#P" combo's cell: a help for writing the description, never
    // stored.
    int m_nSymbol = 0;

    DLG_DBLAND(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBLAND() override;

    CTRL_LIST_CLASS<int> &ElementList() { return m_vecElemList.At(0); }

    // The symbol preview and the map chip of the number typed in 1511.
    void Draw() override;
    // The background rows from the global table.
    void MakeNameLists();

protected:
    void AttachPageCtrls() override;
    void OnPageCommand(uint16_t id, WORD code) override;
    void RefreshPage() override;
    void AfterCommand() override;
    void RenumberWork() override;

private:
    void ChooseGraphic();
};
