#pragma once
// The world-chip palette: a modeless tool window showing every world chip
// of the world map as a 32 x 32 cell, eight a row; a click makes the chip
// the world-map pen's brush.
#include "editor/stage/ChipSheetPalette.h"

class DLG_WORLDCHIP;
extern DLG_WORLDCHIP *g_lpWorldChipDlg;

class DLG_WORLDCHIP : public DLG_CHIPSHEET {
public:
    DLG_WORLDCHIP(DLG_CLASS *worldMap, WindowList *windowList);
    ~DLG_WORLDCHIP() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    int ChipCount() const override;
    POINT ChipCell(int chip) const override;
    const DIB_CLASS &Sheet() const override;
    int SelectedChip() const override;
    std::string ChipName(int chip) const override;
    void PickChip(int chip) override;
    void OnPlacementStored() override;
};
