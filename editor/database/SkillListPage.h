#pragma once
// The skill-list page, tab 3 of the database window: a skill list's name,
// slot type and switches, its categories and slots (each edited in its own
// dialog), the texts of its formation-menu commands and confirmations and
// the scenes in which the game offers it. The skills themselves are edited
// in the skill sheet, opened from here for the selected list.
#include <string>

#include "data/SkillList.h"
#include "editor/database/DatabasePage.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"

class DLG_DBSKILLLIST;
class DLG_CATEG;
class DLG_SLOT;
class PROP_DBSKILL;
extern DLG_DBSKILLLIST *g_lpDbSkillList;  // the live instance; null while none exists

class DLG_DBSKILLLIST : public DB_RECORD_PAGE<cSkillList> {
public:
    VECTOR_CLASS<CTRL_LIST_CLASS<cCateg>> m_vecCategList;
    VECTOR_CLASS<CTRL_LIST_CLASS<cSlot>> m_vecSlotList;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    VECTOR_CLASS<std::string> m_vecPtValRows;  // combo 1390: row r is party variable r + 1
    // The open sub-dialogs and skill sheet; null while none is open.
    DLG_CATEG *m_lpCategDlg = nullptr;
    DLG_SLOT *m_lpSlotDlg = nullptr;

    DLG_DBSKILLLIST(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBSKILLLIST() override;

    // The open skill sheet (held by the database window); null while none is.
    PROP_DBSKILL *SkillSheet() const;

    CTRL_LIST_CLASS<cCateg> &Categories() { return m_vecCategList.At(0); }
    CTRL_LIST_CLASS<cSlot> &Slots() { return m_vecSlotList.At(0); }

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnActivate() override;

protected:
    void AttachPageCtrls() override;
    void RefreshPage() override;
    void RenumberWork() override;

private:
    // The scene checks and the command checks and texts are bound to
    // entries of the edit buffer's fixed-size vectors. The buffer is
    // reloaded by every record change, so they are bound again (to a
    // buffer whose fixed parts are complete) before anything reads them.
    void BindFixedParts();
    void ApplyEnableRules();
    void EnableById(uint16_t id, int bEnable);
    int IsChecked(uint16_t id) const;
    void RebuildSlotRows();
    // The follow-ups of an operation that changed the categories or slots.
    void AfterCategoryChange();
    void AfterSlotChange();
    void EditCategory();
    void EditSlot();
    void OpenSkillSheet();
};
