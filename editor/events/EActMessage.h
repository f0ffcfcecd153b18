#pragma once
// The dialog of action kind 1, the message: its text (30 characters a line,
// 29 lines, a symbol code counting as one character), placement, duration,
// window, ID and attached picture, with a symbol reference and its preview
// and the renaming of common variables (written to the project at once).
#include "editor/events/ActionChooser.h"

class DLG_EACT_MESSAGE;
extern DLG_EACT_MESSAGE *g_lpEActMessageDlg;

class DLG_EACT_MESSAGE : public DLG_EACT_BASE {
public:
    int m_nSymbol = 0;  // the symbol looked up (not stored in the action)
    int m_nGVal = 1;    // the common variable looked up (not stored)
    VECTOR_CLASS<std::string> m_vecSymbolRows;
    VECTOR_CLASS<std::string> m_vecGValRows;
    VECTOR_CLASS<std::string> m_vecPictureRows;

    DLG_EACT_MESSAGE(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                     int bPlace);
    ~DLG_EACT_MESSAGE() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void UpdateEnabling() override;
    void Draw() override;  // the symbol preview

private:
    void RenameVariable();
};
