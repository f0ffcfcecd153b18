#pragma once
// The dialog of action kind 2, the picture: which picture of the database,
// its ID (or the erase of the picture with that ID), placement, flips,
// opacity, scale and duration.
#include "editor/events/ActionChooser.h"

class DLG_EACT_PICTURE;
extern DLG_EACT_PICTURE *g_lpEActPictureDlg;

class DLG_EACT_PICTURE : public DLG_EACT_BASE {
public:
    VECTOR_CLASS<std::string> m_vecPictureRows;

    DLG_EACT_PICTURE(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                     int bPlace);
    ~DLG_EACT_PICTURE() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateEnabling() override;
};
