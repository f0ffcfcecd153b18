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
#include "editor/database/DbFieldCtrls.h"

class DLG_DBENEMY;
extern DLG_DBENEMY *g_lpDbEnemy;  // the live instance; null while none exists

// The symbol combo is 1071.
class DLG_DBENEMY : public DB_CHARA_PAGE<cEnemy>, public DB_FIELD_CTRLS {
public:
    VECTOR_CLASS<CTRL_LIST_CLASS<cBattleAI>> m_vecAIList;
    VECTOR_CLASS<std::string> m_vecClassRows;  // combo 1117: value = row + 1
    VECTOR_CLASS<std::string> m_vecVarRows;    // combo 1625: value = row + 1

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
