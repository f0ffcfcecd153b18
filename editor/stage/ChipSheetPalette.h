#pragma once
// What the two chip palettes share (the map chips of the stage, the world
// chips of the world map): a modeless tool window of 32 x 32 chips, eight a
// row, 256 pixels wide and as tall as its chips allow within the work area,
// with a vertical bar, a status line naming the chosen chip, and its
// placement kept in a window record of the editor settings. A click picks
// the chip under the point; the palettes differ in their chips, in what a
// pick changes and in a few keys.
#include <windows.h>

#include <string>

#include "framework/CtrlPicture.h"
#include "framework/Dialog.h"

class DLG_CHIPSHEET : public DLG_CLASS {
public:
    int m_nTopRow = 0;  // first visible chip row, the vertical bar's position
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;

    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

    void FitToWorkArea();
    void UpdateScrollRange();

protected:
    // The layout from window record `slot`, or the defaults when it holds no
    // placement; `pictureId` is the drawing area's control.
    DLG_CHIPSHEET(int resourceId, DLG_CLASS *owner, WindowList *windowList, int slot, int bToolBar, int pictureId);
    // The drawing area attached and fitted, the first paint allowed.
    void AttachArea();

    virtual int ChipCount() const = 0;
    virtual POINT ChipCell(int chip) const = 0;  // the chip's cell in its sheet
    virtual const DIB_CLASS &Sheet() const = 0;
    virtual int SelectedChip() const = 0;         // -1: none
    virtual std::string ChipName(int chip) const = 0;
    virtual void PickChip(int chip) = 0;
    // A key or wheel message one palette handles: true when it did.
    virtual bool OnPaletteMessage(UINT, WPARAM, LPARAM) { return false; }
    // After the placement was stored as the window goes.
    virtual void OnPlacementStored() {}

    int m_nSlot;
    // The initial client height follows the chips too (the map-chip palette).
    int m_bFitInitHeight = 0;
};

// Chip number under a point of the chip area (no range test).
inline int ChipAtPoint(int x, int y, int topRow) { return x / 32 + (y / 32 + topRow) * 8; }
