#pragma once
// The event palette: the stage editor's tool window of its event mode. It
// lists the project's event templates, edits them through the event window
// and hands the selected one to the stage editor's event pen.
#include <windows.h>

#include "data/Event.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlList.h"
#include "framework/Dialog.h"

class DLG_EVENT;
extern DLG_EVENT *g_lpEventPltDlg;

class DLG_EVENT : public DLG_CLASS {
public:
    CTRL_LIST_CLASS<cEvent> m_list;  // edits the event palette in place
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;

    DLG_EVENT(DLG_CLASS *mainDlg, WindowList *windowList);
    ~DLG_EVENT() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // Publishes the selected template (or none) into the stage editor's state.
    void CopySelectedEvent();
    // The event window on the selected template; its result.
    INT_PTR EditSelected();

private:
    void InsertTemplate();
};
