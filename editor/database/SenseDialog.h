#pragma once
// The sense dialog of the class page: the class's senses for one skill list
// (the row selected in the page's sense list), one value per category of
// that list, edited on a copy that OK writes into the page's edit buffer.
#include "editor/database/DbSubDialog.h"
#include "framework/CtrlList.h"

class DLG_SENSE;
extern DLG_SENSE *g_lpDlgSense;  // the live instance; null while none exists

class DLG_SENSE : public DLG_DBSUB {
public:
    int m_nList = -1;  // the skill list whose senses these are
    VECTOR_CLASS<int> m_Spare;  // the source when the class page has no row (nothing is kept)
    VECTOR_CLASS<int> m_vecWork;
    VECTOR_CLASS<CTRL_LIST_CLASS<int>> m_vecList;

    DLG_SENSE(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef);
    ~DLG_SENSE() override;

    CTRL_LIST_CLASS<int> &Values() { return m_vecList.At(0); }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    void OnDialogCommand(uint16_t id, WORD code, WPARAM wParam) override;

private:
    // "編集" or a double click: the number input on the selected value.
    void EditValue();
};

// Runs the dialog for the class page's selected sense row, placed at its
// list: nonzero after OK.
int RunSenseDialog(DLG_CLASS *page, WindowList *windowList, HWND placeAt);
