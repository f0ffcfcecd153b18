#pragma once
// The condition dialog of the battle-AI dialog ("戦闘AI 条件"), laid out as
// one sentence: subject "の" parameter "が" value (a percentage with
// "↑％で指定") comparison. Its controls are bound straight to the condition
// at the battle-AI dialog's condition caret, inside that dialog's copy of
// the conditions, and write into it only on OK.
#include "data/BattleAI.h"
#include "editor/database/DbSubDialog.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlEditVal.h"

class DLG_BATTLEAI_COND;
extern DLG_BATTLEAI_COND *g_lpDlgBattleAICond;  // the live instance; null while none exists

class DLG_BATTLEAI_COND : public DLG_DBSUB {
public:
    cBattleAICond *m_pCond;
    cBattleAICond m_Spare;  // edited when there is no condition at the caret (nothing is kept)
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;

    DLG_BATTLEAI_COND(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef);
    ~DLG_BATTLEAI_COND() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

// Runs the dialog on the battle-AI dialog's condition caret, placed at the
// control placeAt; IDOK when the condition was written.
INT_PTR RunBattleAICondDialog(DLG_CLASS *parent, WindowList *windowList, HWND placeAt);
