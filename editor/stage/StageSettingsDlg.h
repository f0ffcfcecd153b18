#pragma once
// The stage settings dialog: the open stage's name, map size, the allies'
// start group, background and music, the clear reward, the experience and
// money modifiers, the end-of-stage text pictures and the three lists of
// end conditions (victory, defeat, other rules). Nothing of the stage
// changes before OK: the fields are bound controls, the lists edit working
// copies and the map size is a copy, all written back together on OK.
#include <windows.h>

#include <string>

#include "data/Stage.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlList.h"
#include "framework/Dialog.h"

class DLG_STAGE : public DLG_CLASS {
public:
    static constexpr int kCondLists = 3;  // victory, defeat, other
    static constexpr int kMaxConds = 4;

    CTRL_LIST_CLASS<cEndCond> m_aList[kCondLists];
    VECTOR_CLASS<cEndCond> m_aWork[kCondLists];
    int m_nWidth;   // the map size written by OK
    int m_nHeight;
    // The list that the last insert or edit acted on.
    int m_nCurList = 0;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    // Combo rows, built from the stage and the database when the dialog is
    // built; a table changed while it is open is not seen.
    VECTOR_CLASS<std::string> m_vecGroupRows;
    VECTOR_CLASS<std::string> m_vecBackRows;
    VECTOR_CLASS<std::string> m_vecBgmRows;
    VECTOR_CLASS<std::string> m_vecRewardVarRows;

    DLG_STAGE(DLG_CLASS *parent, WindowList *windowList);
    ~DLG_STAGE() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The list operations behind the buttons, for list i (0 victory).
    void InsertCond(int i);
    void EditCond(int i);
    void DeleteCond(int i);
    // OK: every control, the three lists and the map size into the stage.
    void Commit();
};

extern DLG_STAGE *g_lpDlgStage;

// Runs the dialog modal over the open stage with the DoModal options; IDOK
// after OK, 0 after cancel.
INT_PTR ShowStageSettingsDialog(DLG_CLASS *parent, WindowList *windowList, int options);
