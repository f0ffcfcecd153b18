#pragma once
// The dialogs of action kinds 10 to 12: the running event's own variable,
// a common variable (which it can also rename; the name is written with
// the variable table when the editor ends) and the terrain of map cells.
#include "editor/events/ActionChooser.h"

class DLG_EACT_CREASEEVENTVAL;
class DLG_EACT_CREASEGVAL;
class DLG_EACT_CHANGEMAPCHIP;
extern DLG_EACT_CREASEEVENTVAL *g_lpEActCreaseEventValDlg;
extern DLG_EACT_CREASEGVAL *g_lpEActCreaseGValDlg;
extern DLG_EACT_CHANGEMAPCHIP *g_lpEActChangeMapChipDlg;

class DLG_EACT_CREASEEVENTVAL : public DLG_EACT_BASE {
public:
    DLG_EACT_CREASEEVENTVAL(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                            int bPlace);
    ~DLG_EACT_CREASEEVENTVAL() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

class DLG_EACT_CREASEGVAL : public DLG_EACT_BASE {
public:
    VECTOR_CLASS<std::string> m_vecVarRows;

    DLG_EACT_CREASEGVAL(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                        int bPlace);
    ~DLG_EACT_CREASEGVAL() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The common variables from variable 1: "001 name".
    void MakeVarNameList();

private:
    void RenameVariable();
};

class DLG_EACT_CHANGEMAPCHIP : public DLG_EACT_BASE {
public:
    VECTOR_CLASS<std::string> m_vecLandRows;
    VECTOR_CLASS<std::string> m_vecLandRows2;  // the new terrain's own copy
    VECTOR_CLASS<std::string> m_vecGroupRows;

    DLG_EACT_CHANGEMAPCHIP(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                           int bPlace);
    ~DLG_EACT_CHANGEMAPCHIP() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateEnabling() override;
};
