#pragma once
// The frame dialogs of the animation pages: "アニメ" (212 for a character
// frame, 211 for an effect frame, which has no effect-start check). The
// fields are bound to the frame in the page's held record itself and written
// only on OK. A still cell of the frame's column on the entry's stored
// graphic is drawn on every message.
#include "data/Anim.h"
#include "editor/database/AnimPages.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"
#include "framework/Dialog.h"

template <class Frame>
class DLG_DB_ANIM_FRAME : public DLG_CLASS {
public:
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    const ANIM_PAGE_KIND &m_kind;
    int m_nGraphic;  // the entry's stored preview number

    DLG_DB_ANIM_FRAME(const ANIM_PAGE_KIND &kind, Frame &frame, int graphic, DLG_CLASS *parent,
                      WindowList *windowList, WND_CLASS *placeRef);
    ~DLG_DB_ANIM_FRAME() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;
};

// The live frame dialog of either page (one is open at a time).
extern DLG_CLASS *g_lpDbAnimFrameDlg;
