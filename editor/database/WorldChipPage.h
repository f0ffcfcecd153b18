#pragma once
// The world-chip page, tab 14 of the database window: the kinds of cell the
// world map is painted with, each a name, a 32 x 32 cell of the world-map
// chip sheet and an impassable flag. The table belongs to the world map and
// is written with it.
#include "data/WorldMap.h"
#include "editor/database/DatabasePage.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"

class DLG_DBWORLDCHIP;
extern DLG_DBWORLDCHIP *g_lpDbWorldChip;  // the live instance; null while none exists

class DLG_DBWORLDCHIP : public DB_RECORD_PAGE<cWorldChip> {
public:
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;

    DLG_DBWORLDCHIP(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBWORLDCHIP() override;

    // The chip-sheet cell of the number the graphic edit shows (black where
    // the sheet has none).
    void Draw() override;

protected:
    void AttachPageCtrls() override;
    void OnPageCommand(uint16_t id, WORD code) override;
    void AfterCommand() override;
    // Every chip carries its place in the table.
    void RenumberWork() override;
};
