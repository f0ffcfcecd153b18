#pragma once
// The world-map window: a resizable modeless dialog in which the project's
// one world map is drawn in 32-pixel cells, world chips painted with the pen
// and world events placed, moved and edited. While it is open the stage
// editor's windows are hidden and disabled. It owns the palette of the
// current palette mode (world chips or world-event templates).
#include <windows.h>

#include "data/WorldMap.h"
#include "editor/stage/MapAreaDlg.h"

class DLG_WORLDMAP;
class DLG_WORLDCHIP;
class DLG_WORLDEVENT;
extern DLG_WORLDMAP *g_lpWorldMapDlg;  // the live world-map window; null while none exists

// The popup menu is 163.
class DLG_WORLDMAP : public DLG_MAPAREA {
public:
    DLG_WORLDCHIP *m_lpChip = nullptr;    // open palette of mode 0, or null
    DLG_WORLDEVENT *m_lpEvent = nullptr;  // open palette of mode 1, or null
    using ToolFn = void (DLG_WORLDMAP::*)(UINT msg);
    ToolFn m_aTool[1];                    // by g_WorldMapEdit.m_nPen; the pen is the only tool
    int m_bHiddenInactive = 0;            // hidden by the application window while inactive
    cWorldEvent m_WorkEvent;              // the event being made by the pen or "新規作成"

    DLG_WORLDMAP(DLG_CLASS *parent, WindowList *windowList);
    ~DLG_WORLDMAP() override;

    void OnIdle() override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    void ShowAll();
    void HideAll();
    void EnableAll(int flag);
    // A snapshot of the chip layer and the placed events before a change;
    // empties the redo side.
    void PushHistory();
    int OpenChipPalette();
    int OpenEventPalette();
    void RefreshPalette();
    void UpdatePaletteMarks();
    void UpdateUndoButtons();
    void UpdateUndoMenu();
    // Writes the world map; 1 written, 0 when the file cannot be created.
    int Save();
    // Asks about unsaved changes: 0 keeps the window open.
    int AskSave();

    // The cursor cell from a point of the drawing area (clamped into it).
    void MouseToCell(POINT pt);
    void OnMouse(UINT msg, WPARAM wParam, LPARAM lParam);
    void Pen(UINT msg);
    void RightDrag(UINT msg);
    // Runs the event dialog on target; 1 on OK.
    int EditEvent(cWorldEvent *target);

private:
    int m_bLeftHeld = 0;  // the left button as the last mouse message reported it
    void SetScrollRanges();
    void PopupCommand(int id);
};

// The world map as the window paints it into its back buffer of w x h
// pixels from cell (scrollX, scrollY): black, the background picture, the
// chips, the placed events and the grid (the window adds the cursor frame).
void DrawWorldMapView(DIB_CLASS &dib, int w, int h, int scrollX, int scrollY);

// The main stage window's command 40119: opens the world map in place of the
// stage editor's windows. *owner holds the window (a previous one is deleted).
void OpenWorldMapWindow(DLG_CLASS *parent, WindowList *windowList, DLG_WORLDMAP **owner);
