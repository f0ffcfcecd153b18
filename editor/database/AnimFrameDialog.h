#pragma once
// The frame dialogs of the animation pages: "アニメ" (212 for a character
// frame, DLG_DB_CHARAANIM_ANIM; 211 for an effect frame, which has no
// effect-start check, DLG_DB_EFFECTANIM_ANIM), one body for both. The fields
// are bound to the frame in the page's held record itself and written only
// on OK. A still cell of the frame's column on the entry's stored graphic is
// drawn on every message (DrawPreview).
#include <type_traits>

#include "data/Anim.h"
#include "editor/database/AnimPages.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"
#include "framework/Dialog.h"

template <class Frame>
class DB_ANIM_FRAME_DIALOG : public DLG_CLASS {
public:
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    const ANIM_PAGE_KIND &m_kind;
    int m_nGraphic;  // the entry's stored preview number

    DB_ANIM_FRAME_DIALOG(const ANIM_PAGE_KIND &kind, Frame &frame, int graphic, DLG_CLASS *parent,
                         WindowList *windowList, WND_CLASS *placeRef);
    ~DB_ANIM_FRAME_DIALOG() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override { DrawPreview(); }
    // The still cell on black, when the dialog and its picture are ready.
    void DrawPreview();
};

class DLG_DB_CHARAANIM_ANIM : public DB_ANIM_FRAME_DIALOG<cCharaAnim> {
public:
    using DB_ANIM_FRAME_DIALOG::DB_ANIM_FRAME_DIALOG;
};

class DLG_DB_EFFECTANIM_ANIM : public DB_ANIM_FRAME_DIALOG<cEffectAnim> {
public:
    using DB_ANIM_FRAME_DIALOG::DB_ANIM_FRAME_DIALOG;
};

// The frame dialog of a page's frame type.
template <class Frame>
using ANIM_FRAME_DIALOG_OF =
    std::conditional_t<std::is_same_v<Frame, cCharaAnim>, DLG_DB_CHARAANIM_ANIM, DLG_DB_EFFECTANIM_ANIM>;

// The live frame dialog of either page (one is open at a time).
extern DLG_CLASS *g_lpDbAnimFrameDlg;
