#pragma once
// The own-slot dialog of the class page: whether the class uses its own
// slots for one skill list (the row selected in the page's slot-list list)
// and those slots, each edited in the slot dialog. It works on a copy that
// OK writes into the page's edit buffer.
#include "data/Categ.h"
#include "data/Slot.h"
#include "editor/database/DbSubDialog.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlList.h"

class DLG_ORGSLOT;
class DLG_SLOT;
extern DLG_ORGSLOT *g_lpDlgOrgSlot;  // the live instance; null while none exists

class DLG_ORGSLOT : public DLG_DBSUB {
public:
    int m_nList = -1;  // the skill list whose slots these are
    cOrgSlotList m_Spare;  // the source when the class page has no row (nothing is kept)
    cOrgSlotList *m_pSource;
    VECTOR_CLASS<cSlot> m_vecWork;
    VECTOR_CLASS<CTRL_LIST_CLASS<cSlot>> m_vecList;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    DLG_SLOT *m_lpSlotDlg = nullptr;  // the slot dialog while it runs

    DLG_ORGSLOT(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef);
    ~DLG_ORGSLOT() override;

    CTRL_LIST_CLASS<cSlot> &Slots() { return m_vecList.At(0); }
    // The categories of the skill list in the project table; null when the
    // list is not there.
    const VECTOR_CLASS<cCateg> *Categories() const;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    void OnDialogCommand(uint16_t id, WORD code, WPARAM wParam) override;
    void AfterDispatch(UINT msg) override;

private:
    void ApplyEnableRule();
    void EditSlot();
};

// Runs the dialog for the class page's selected slot-list row, placed at
// its list: nonzero after OK.
int RunOrgSlotDialog(DLG_CLASS *page, WindowList *windowList, HWND placeAt);
