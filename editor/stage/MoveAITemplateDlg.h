#pragma once
// The movement-AI template dialog: names, describes, reorders and deletes
// the templates of a copy of the project's table. OK makes the copy the
// project's table and writes it to its file; Cancel leaves both alone.
#include <windows.h>

#include "data/MoveAI.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlList.h"
#include "framework/Dialog.h"

class DLG_MOVEAITEMPLATE;
extern DLG_MOVEAITEMPLATE *g_lpMoveAITemplateDlg;

// How the placed-enemy dialog opens it: after appending a new template to
// name it, or to reorder the table.
enum { kTemplateModeSort = 0, kTemplateModeNew = 1 };

class DLG_MOVEAITEMPLATE : public DLG_CLASS {
public:
    int m_nMode;
    VECTOR_CLASS<cMoveAITemplate> *m_lpSource;  // the opener's copy; written back on OK
    CTRL_LIST_CLASS<cMoveAITemplate> m_list;    // list box 1112
    VECTOR_CLASS<cMoveAITemplate> m_vecWork;
    cMoveAITemplate m_held;                      // the caret row's template, shown in the edits
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_LABEL_CLASS> m_vecLabel;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;

    DLG_MOVEAITEMPLATE(DLG_CLASS *parent, WindowList *windowList, VECTOR_CLASS<cMoveAITemplate> *source, int mode);
    ~DLG_MOVEAITEMPLATE() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowHeld();
    // Swaps the caret row's template with its neighbour (-1 up, +1 down).
    void MoveCaretRow(int step);
};

