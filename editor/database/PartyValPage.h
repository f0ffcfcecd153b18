#pragma once
// The party-variable page of the database window: a party variable gives a
// common variable (where the value lives) a display name, a unit and limits,
// and says whether the game shows it in the formation screen's status and
// with a save slot. Besides the record page it renames the chosen common
// variable in place.
#include <string>

#include "data/PartyVal.h"
#include "editor/database/DatabasePage.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"

class DLG_DB_PTVAL;
extern DLG_DB_PTVAL *g_lpDbPtVal;  // the live instance; null while none exists

class DLG_DB_PTVAL : public DB_RECORD_PAGE<cPtVal> {
public:
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    // Rows of the common-variable combo, from the common-variable table as
    // it was when the page was made or a variable was last renamed here.
    VECTOR_CLASS<std::string> m_vecVarRows;

    DLG_DB_PTVAL(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DB_PTVAL() override;

protected:
    void AttachPageCtrls() override;
    void OnPageCommand(uint16_t id, WORD code) override;

private:
    // "_": a new name for the common variable the combo shows. The name goes
    // straight into the common-variable table, which is saved on its own
    // (not by the database window's apply).
    void RenameCommonVariable();
};
