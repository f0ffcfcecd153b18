#pragma once
// The background page, tab 10 of the database window: a background is laid
// out of map chips, taken from an image file or filled with a colour (its
// display type), and scrolls at its own speeds. Only the fields of the
// chosen display type are enabled; the others keep their values. A swatch
// shows the colour as its edits read.
#include "data/Media.h"
#include "editor/database/DatabasePage.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"

class DLG_DB_BACK;
extern DLG_DB_BACK *g_lpDbBack;  // the live instance; null while none exists

class DLG_DB_BACK : public DB_RECORD_PAGE<cEdBack> {
public:
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;             // chip width, height
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<unsigned char>> m_vecEditByte;  // red, green, blue
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<double>> m_vecEditReal;         // scroll speeds
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;                  // name, image path
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;                 // display type
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;                  // colour swatch
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;

    DLG_DB_BACK(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DB_BACK() override;

    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

    // The groups of the display type that the combo shows (not the buffer's)
    // enabled, the others disabled; nothing while no row is selected.
    void UpdateEnables();
    // The swatch filled with the numbers the colour edits show.
    void DrawColourSwatch();

protected:
    void AttachPageCtrls() override;
    void OnPageCommand(uint16_t id, WORD code) override;
    void BeforeWriteBack() override;
    void AfterCommand() override;
    void RefreshPage() override;
};
