#pragma once
// The dialog of action kind 16: a unit's HP or SP, a common variable or the
// event's variable changed by an operation with a constant, a random range,
// a unit's status or a variable. Only the controls that the current choices
// use are enabled; common variables can be renamed in place; the initial
// event refuses the sides that the game cannot carry out there.
#include "editor/events/ActionChooser.h"

class DLG_EACT_STATUS;
extern DLG_EACT_STATUS *g_lpEActStatusDlg;

class DLG_EACT_STATUS : public DLG_EACT_BASE {
public:
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecNote;  // the initial-event note, shown only there
    VECTOR_CLASS<std::string> m_vecVarRows;     // common variables from 1: "001 name"
    VECTOR_CLASS<std::string> m_vecStatusRows;  // "HP", "SP"
    // The last status chosen on the left side by any instance; -1 before the first.
    static int16_t s_nLastStatus;

    DLG_EACT_STATUS(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                    int bPlace);
    ~DLG_EACT_STATUS() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void UpdateEnabling() override;

    void UpdateLeftVarCombo();
    void UpdateRightVarCombo();
    // A status combo (left or right) changed its choice.
    void OnParamChange(uint16_t id);

private:
    // The variable combo and rename button of one side follow its choices.
    void UpdateVarCombo(uint16_t sideId, int varSide, uint16_t scopeId, uint16_t varId, uint16_t renameId);
    // A combo refilled from its list, keeping the row of the bound value.
    void Refill(uint16_t id, const VECTOR_CLASS<std::string> &rows);
    void RenameVariable(uint16_t varId);
    // The first refusal of the initial event; null when none applies.
    const char *InitialEventRefusal();
};
