#pragma once
// The world-event dialog "イベント": the name of one world event and its
// pages (stage, road or wall, with their appearance conditions). It works on
// a copy of the event; OK takes a history snapshot of the world map and then
// overwrites the target event, Cancel writes nothing.
#include <windows.h>

#include <string>

#include "data/WorldMap.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlList.h"
#include "framework/CtrlPicture.h"
#include "framework/Dialog.h"

class DLG_WORLDEVENT_SET : public DLG_CLASS {
public:
    enum { kMaxPages = 99 };

    cWorldEvent *m_lpTarget;                  // what OK overwrites
    cWorldEvent m_WorkEvent;                  // the controls edit this copy
    VECTOR_CLASS<cWorldEventPage> m_vecWorkPage;
    cWorldEventPage m_HeldPage;               // the selected page; the page controls are bound to it
    CTRL_LIST_CLASS<cWorldEventPage> m_PageList;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    VECTOR_CLASS<std::string> m_vecGraphicItems;   // "1" .. "N"
    VECTOR_CLASS<std::string> m_vecCondVarItems;   // "コモン変数条件なし", then variables 1..
    VECTOR_CLASS<std::string> m_vecVarVarItems;    // variables 1..

    DLG_WORLDEVENT_SET(DLG_CLASS *parent, WindowList *windowList, cWorldEvent *target);
    ~DLG_WORLDEVENT_SET() override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    // Which controls apply to the selected kind of page and condition.
    void UpdateEnables();

private:
    void BuildVariableItems();
    // After the page list changed its rows or selection: the other controls
    // show the held page.
    void RefreshFromList();
    // The page controls write into the held page, which goes to its row.
    void StoreHeldPage();
    void Accept();
    void BrowseStageFile();
    void RenameVariable(uint16_t comboId);
    CTRL_COMBO_CLASS<int> *Combo(uint16_t id);
    CTRL_EDITVAL_CLASS<int> *EditVal(uint16_t id);
};

extern DLG_WORLDEVENT_SET *g_lpDlgWorldEventSet;

// What the dialog's OK asks of the world-map window before the event
// changes: a history snapshot of the map (the window also refreshes its undo
// buttons). The window installs its own; the previous one is returned. By
// default the snapshot goes straight onto g_WorldMapEdit's undo side.
using WorldMapPushHistoryFn = void (*)();
WorldMapPushHistoryFn SetWorldMapPushHistoryFn(WorldMapPushHistoryFn fn);
