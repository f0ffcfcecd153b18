#pragma once
// The test-play settings dialog: where the game program is, and the rules
// that hold only in a test play. OK writes "e_data\\Testplay.dat".
#include <windows.h>

#include "framework/ChoiceControls.h"
#include "framework/CtrlEditStr.h"
#include "framework/Dialog.h"

class cTestPlay;

class DLG_TESTPLAY : public DLG_CLASS {
public:
    cTestPlay *m_lpData;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;

    DLG_TESTPLAY(DLG_CLASS *parent, WindowList *windowList, cTestPlay *data);
    ~DLG_TESTPLAY() override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // The path edit is for the stored path only: off while detection is on.
    void UpdateEnables();
    // The browse button: a program chosen below the project folder.
    void Browse();
};

extern DLG_TESTPLAY *g_lpDlgTestPlay;

// Where OK writes the settings.
extern const char g_szTestPlayFile[];  // "e_data\\Testplay.dat"

// Opens the dialog over g_TestPlay with the DoModal options; the modal
// result (IDOK or 0).
INT_PTR ShowTestPlayDialog(DLG_CLASS *parent, WindowList *windowList, int options = 0);
