#pragma once
// The map-chip palette: a modeless tool window showing every terrain type
// as a 32 x 32 chip, eight a row; a click makes the chip the brush, the
// tool bar chooses the pen.
#include "editor/stage/ChipSheetPalette.h"

class DLG_CHIP;
extern DLG_CHIP *g_lpChipDlg;

class DLG_CHIP : public DLG_CHIPSHEET {
public:
    DLG_CHIP(DLG_CLASS *mainDlg, WindowList *windowList);
    ~DLG_CHIP() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    int ChipCount() const override;
    POINT ChipCell(int chip) const override;
    const DIB_CLASS &Sheet() const override;
    int SelectedChip() const override;
    std::string ChipName(int chip) const override;
    void PickChip(int chip) override;
    bool OnPaletteMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
};
