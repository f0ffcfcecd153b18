#pragma once
// The dialog of one end condition: the line the game shows to the player
// and what its map points at while the line is selected (the leader, a unit
// by ID, a position group or a cell) with the position group it shows.
// Only the parameter of the chosen target kind is enabled; the others keep
// their values.
#include <windows.h>

#include <string>

#include "framework/ChoiceControls.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlList.h"
#include "framework/Dialog.h"

class cEndCond;

class DLG_ENDCOND : public DLG_CLASS {
public:
    cEndCond *m_lpCond;  // edited in place on OK
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    // Rows of the two position-group combos, taken from the open stage when
    // the dialog is built.
    VECTOR_CLASS<std::string> m_vecGroupRows;      // group 1 on
    VECTOR_CLASS<std::string> m_vecShowGroupRows;  // "表示しない", then group 1 on

    DLG_ENDCOND(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef, cEndCond *cond);
    ~DLG_ENDCOND() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // Enables the parameter of the kind that the target combo shows.
    void UpdateEnables();
};

extern DLG_ENDCOND *g_lpDlgEndCond;

// Runs the condition dialog on the list's current row (a data row of its
// working copy), placed over the list's dialog. hideMode 1 hides and 2
// disables the other registered windows around the run, 0 neither. On OK
// the list is refilled with its selection kept. The modal result; 0 without
// a current data row.
int OpenCondDialog(CTRL_LIST_CLASS<cEndCond> &list, DLG_CLASS **holder, int dialogId, WindowList *windowList,
                   int hideMode, int passList);
