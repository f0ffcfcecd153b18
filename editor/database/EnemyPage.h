#pragma once
// The enemy page, tab 2 of the database window: an enemy's name (or a
// random name list), its description with a symbol reference, class, level,
// own initial and final values of the nine parameters, growth, a fixed
// experience, the gold it leaves and its battle AI (each entry edited in
// DLG_BATTLEAI). Like the ally page it shows the values in the game
// ("ゲーム値") and those of its class ("参考値"), scaled by the system's enemy
// percentages.
#include <string>

#include "data/Enemy.h"
#include "editor/database/CharaPage.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"

class DLG_DBENEMY;
extern DLG_DBENEMY *g_lpDbEnemy;  // the live instance; null while none exists

class DLG_DBENEMY : public DB_CHARA_PAGE<cEnemy> {
public:
    VECTOR_CLASS<CTRL_LIST_CLASS<cBattleAI>> m_vecAIList;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<std::string> m_vecClassRows;   // combo 1117: value = row + 1
    VECTOR_CLASS<std::string> m_vecVarRows;     // combo 1625: value = row + 1
    VECTOR_CLASS<std::string> m_vecSymbolRows;  // combo 1071: value = row
    // The "参照：#P" combo's cell: a help for writing the description, never
    // stored.
    int m_nSymbol = 0;

    DLG_DBENEMY(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBENEMY() override;

    CTRL_LIST_CLASS<cBattleAI> &AIList() { return m_vecAIList.At(0); }

    void Draw() override;
    // The random-name combo only with "ランダムで名前を決定", the growth timing
    // only without "ランダム能力値成長", the fixed experience only with
    // "獲得EXを固定".
    void UpdateEnables() override;
    // The class and party-variable rows from the global tables.
    void MakeNameLists();

protected:
    void AttachPageCtrls() override;
    void OnPageCommand(uint16_t id, WORD code) override;
    void RefreshPage() override;
    void AfterCommand() override;
};
