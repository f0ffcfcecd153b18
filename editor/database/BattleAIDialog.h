#pragma once
// The battle-AI dialog of the enemy page ("戦闘AI"): one entry of the enemy's
// battle AI, its action (with the skill for "スキル" and "クイック"), its
// priority level and value, the switch that leaves it out of the movement
// AI's target choice, and its conditions. The fields are bound straight to
// the entry at the page's battle-AI caret; the conditions are edited on a
// copy. Only OK writes either into the entry.
#include <string>

#include "data/BattleAI.h"
#include "editor/database/DbSubDialog.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlList.h"

class DLG_BATTLEAI;
extern DLG_BATTLEAI *g_lpDlgBattleAI;  // the live instance; null while none exists

// The enemy page's row of an entry: "攻撃 (優先%d-%d)", or "スキル %s-%s
// (優先%d-%d)" / "クイック %s-%s (優先%d-%d)" with the skill's category and
// name from the global skill-list table ("？" for a missing one).
void BattleAIRowText(std::string &text, int index, const cBattleAI &entry);
// The condition list's row: "%s の %s が %d %s", or with the percent flag
// "%s の %s が %d％ %s".
void BattleAICondRowText(std::string &text, int index, const cBattleAICond &cond);

class DLG_BATTLEAI : public DLG_DBSUB {
public:
    cBattleAI *m_pEntry;
    cBattleAI m_Spare;  // edited when the page has no entry at its caret (nothing is kept)
    VECTOR_CLASS<cBattleAICond> m_vecConds;  // the copy the condition list edits
    VECTOR_CLASS<CTRL_LIST_CLASS<cBattleAICond>> m_vecCondList;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<std::string> m_vecListRows;   // combo 1127: value = row
    VECTOR_CLASS<std::string> m_vecSkillRows;  // combo 1181: value = row + 1

    DLG_BATTLEAI(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef);
    ~DLG_BATTLEAI() override;

    CTRL_LIST_CLASS<cBattleAICond> &Conds() { return m_vecCondList.At(0); }

    // The skill combos only for "スキル" and "クイック" (the action combo's
    // value, as shown).
    void UpdateEnables();

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    // The fields and, through the condition list, the conditions; a skill
    // combo without a selection (a missing list) keeps its number.
    void WriteBack() override { WriteBackKeepingUnshownCombos(); }
    void OnDialogCommand(uint16_t id, WORD code, WPARAM wParam) override;
    void AfterDispatch(UINT msg) override;

private:
    void EditCond();
};

// Runs the dialog on the enemy page's battle-AI caret, placed at the
// control placeAt; IDOK when the entry was written.
INT_PTR RunBattleAIDialog(DLG_CLASS *page, WindowList *windowList, HWND placeAt);
