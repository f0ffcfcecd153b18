#pragma once
// The slot dialog: which categories a slot takes (all the character can
// learn, or a list of them) and the symbol shown while it holds no skill.
// It edits the slot at the caret of the open own-slot dialog of the class
// page, or else of the skill-list page's slot list, and writes into it only
// on OK.
#include <string>

#include "data/Categ.h"
#include "data/Slot.h"
#include "editor/database/DbSubDialog.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlList.h"
#include "framework/CtrlPicture.h"

class DLG_SLOT;
extern DLG_SLOT *g_lpDlgSlot;  // the live instance; null while none exists

class DLG_SLOT : public DLG_DBSUB {
public:
    cSlot *m_pSlot;
    cSlot m_Spare;  // edited when the caller has no slot at its caret (nothing is kept)
    // The categories the conditions name; null when there are none.
    const VECTOR_CLASS<cCateg> *m_pCategories = nullptr;
    VECTOR_CLASS<cAcqCond> m_vecWork;  // the conditions being edited
    VECTOR_CLASS<CTRL_LIST_CLASS<cAcqCond>> m_vecList;
    int m_nInsertCategory = 0;  // the category "挿入" gives a new condition
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<std::string> m_vecCategoryRows;
    VECTOR_CLASS<std::string> m_vecSymbolRows;

    DLG_SLOT(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef);
    ~DLG_SLOT() override;

    CTRL_LIST_CLASS<cAcqCond> &Conditions() { return m_vecList.At(0); }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

protected:
    void OnDialogCommand(uint16_t id, WORD code, WPARAM wParam) override;
    void AfterDispatch(UINT msg) override;

private:
    void ApplyEnableRules();
    // "挿入": a condition of the chosen category before the selected row.
    void InsertCondition();
};

// Runs the slot dialog modally, placed against the control `anchor`; the
// caller's holder points at it while it runs. Non-zero when confirmed; 0 on
// cancel or when it could not be made (the memory box is shown).
INT_PTR RunSlotDialog(DLG_CLASS *parent, WindowList *windowList, HWND anchor, DLG_SLOT *&holder);
