#pragma once
// The two small modal input dialogs that editor dialogs open: a number
// (counts of rows to insert and the like) and a text (variable names).
// Their templates are IDD_INPUT and IDD_INPUT_STR of
// framework/resources/input_dialogs.rc; a program that opens them links the
// editor's resource objects.
#include <windows.h>

#include <string>

#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/Dialog.h"

class DLG_INPUT : public DLG_CLASS {
public:
    int *m_lpValue = nullptr;
    std::string m_strTitle;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;

    DLG_INPUT(DLG_CLASS *parent, WindowList *windowList, int *pValue, int nMin, int nMax, const char *title,
              WND_CLASS *placeRef, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

class DLG_INPUT_STR : public DLG_CLASS {
public:
    std::string *m_lpString = nullptr;
    std::string m_strTitle;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;

    DLG_INPUT_STR(DLG_CLASS *parent, WindowList *windowList, std::string *pString, int limit, int bCountChars,
                  const char *title, WND_CLASS *placeRef, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

// The live instances.
extern DLG_INPUT *g_pDlgInput;
extern DLG_INPUT_STR *g_pDlgInputStr;

// A number between nMin and nMax into *pValue; non-zero when the user
// confirmed (cancel leaves *pValue as it was). Placed against placeRef,
// centred over it with bCenter.
INT_PTR ShowDlgInput(DLG_CLASS *parent, WindowList *windowList, int *pValue, int nMin, int nMax,
                     const char *title, WND_CLASS *placeRef, int bCenter);
// A one-line text of at most limit characters (visible characters with
// bCountChars, else bytes) into *pString; non-zero when confirmed.
INT_PTR ShowDlgInputStr(DLG_CLASS *parent, WindowList *windowList, std::string *pString, int limit,
                        int bCountChars, const char *title, WND_CLASS *placeRef, int bCenter);
