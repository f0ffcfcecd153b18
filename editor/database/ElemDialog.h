#pragma once
// The element dialog of system page 4 ("属性の種類"): the one-character
// name of the element at the page's element caret, bound to the page's
// working copy and written into it only on OK.
#include "data/SystemRecords.h"
#include "editor/database/DbSubDialog.h"
#include "framework/CtrlEditStr.h"

class DLG_ELEM;
extern DLG_ELEM *g_lpDlgElem;  // the live instance; null while none exists

class DLG_ELEM : public DLG_DBSUB {
public:
    cElem *m_pElem;
    cElem m_Spare;  // edited when the page has no element at its caret (nothing is kept)
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;

    DLG_ELEM(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeAt, cElem *elem);
    ~DLG_ELEM() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};
