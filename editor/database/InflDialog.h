#pragma once
// The influence dialog of the compatibility-type page ("相性"), laid out as
// one sentence: against the target type, the value kind, the operator and
// the amount. Its controls are bound straight to the influence at the
// page's influence caret and write into it only on OK.
#include <string>

#include "data/Infl.h"
#include "editor/database/DbSubDialog.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlEditVal.h"

class DLG_INFL;
extern DLG_INFL *g_lpDlgInfl;  // the live instance; null while none exists

class DLG_INFL : public DLG_DBSUB {
public:
    cInfl *m_pInfl;
    cInfl m_Spare;  // edited when the page has no influence at its caret (nothing is kept)
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<std::string> m_vecTypeRows;  // combo 1309: value = row + 1

    DLG_INFL(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef);
    ~DLG_INFL() override;

    // The target rows: "%s %s" of the number (3 digits) and the name of
    // types 1 .. n - 1 of the global table.
    void MakeTypeNames();

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    // A target past the type table (named before the last apply) shows no
    // row and stays as stored unless another is chosen.
    void WriteBack() override { WriteBackKeepingUnshownCombos(); }
};

// Runs the dialog on the compatibility-type page's influence caret, placed
// at the control placeAt; IDOK when the influence was written.
INT_PTR RunInflDialog(DLG_CLASS *page, WindowList *windowList, HWND placeAt);
