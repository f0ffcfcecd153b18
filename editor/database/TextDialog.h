#pragma once
// The text dialog of the help page ("本文"): one paragraph of a help topic
// in a multi-line edit of at most 39 characters by 29 lines (a double-byte
// character and a "#P" code with its digits count as one), and a preview of
// the symbol a "#P" code names. The symbol number is the dialog's own and
// never stored. The paragraph changes only on OK.
#include <string>

#include "data/Help.h"
#include "editor/database/DbSubDialog.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlPicture.h"

class DLG_TEXT;
extern DLG_TEXT *g_lpDlgText;  // the live instance; null while none exists

constexpr int kHelpLineChars = 39;
constexpr int kHelpLines = 29;

class DLG_TEXT : public DLG_DBSUB {
public:
    cEdHelpText *m_pText;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    int m_nSymbol = 0;  // the symbol the preview shows
    VECTOR_CLASS<std::string> m_vecSymbolRows;

    // text: the paragraph to edit; placeAt: the window it is centred on.
    DLG_TEXT(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeAt, int bCenter, cEdHelpText *text);
    ~DLG_TEXT() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;
    // The chosen cell of the symbol sheet, stretched to 32 x 32.
    void DrawSymbol();

protected:
    void OnDialogCommand(uint16_t id, WORD code, WPARAM wParam) override;
    void AfterDispatch(UINT msg) override;
};
