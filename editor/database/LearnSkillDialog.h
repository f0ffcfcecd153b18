#pragma once
// The learned-skill dialog of the ally page ("習得スキル"): which skill (a
// skill list and a skill of it) the ally learns and at which level. Its
// controls are bound straight to the entry at the page's learned-skill caret
// and write into it only on OK.
#include <string>

#include "data/AcqSkill.h"
#include "editor/database/DbSubDialog.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlEditVal.h"

class DLG_LEARNSKILL;
extern DLG_LEARNSKILL *g_lpDlgLearnSkill;  // the live instance; null while none exists

// The row text of the learned-skill list: "LV%d %s-%s" of the level, the
// skill's category name and the skill's name ("？" for a missing one).
void LearnSkillRowText(std::string &text, int index, const cLearnSkill &entry);

class DLG_LEARNSKILL : public DLG_DBSUB {
public:
    cLearnSkill *m_pEntry;
    cLearnSkill m_Spare;  // edited when the page has no entry at its caret (nothing is kept)
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<std::string> m_vecListRows;   // combo 1127: value = row
    VECTOR_CLASS<std::string> m_vecSkillRows;  // combo 1125: value = row + 1

    DLG_LEARNSKILL(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef);
    ~DLG_LEARNSKILL() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    // A combo without a selection (a missing list, a list without skills)
    // leaves its number as stored.
    void WriteBack() override { WriteBackKeepingUnshownCombos(); }
    void OnDialogCommand(uint16_t id, WORD code, WPARAM wParam) override;
};

// Runs the dialog on the ally page's learned-skill caret, placed at the
// control placeAt; IDOK when the entry was written.
INT_PTR RunLearnSkillDialog(DLG_CLASS *page, WindowList *windowList, HWND placeAt);
