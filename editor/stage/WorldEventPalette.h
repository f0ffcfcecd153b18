#pragma once
// The world-event palette: a modeless tool window with the world map's list
// of event templates (the selected one is what the world-map pen places) and
// three check boxes that decide how placing works.
#include "data/WorldMap.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlList.h"
#include "framework/Dialog.h"

class DLG_WORLDEVENT;
extern DLG_WORLDEVENT *g_lpWorldEventDlg;

class DLG_WORLDEVENT : public DLG_CLASS {
public:
    CTRL_LIST_CLASS<cWorldEvent> m_list;  // the template list, edited in place
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;

    DLG_WORLDEVENT(DLG_CLASS *worldMap, WindowList *windowList);
    ~DLG_WORLDEVENT() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

    // Brings the world-map edit state in line with the list's selection.
    void SyncSelection();
    // Refills the list from the templates and restores its selection.
    void Refill();

    // The copy buffer that the list pastes from becomes exactly one copy of
    // the event, in the open palette and in every palette opened later.
    static void CopyToPalette(const cWorldEvent &event);

private:
    void InsertAndEdit();
    void EditSelected();
    int EditTemplate(int index);
};
