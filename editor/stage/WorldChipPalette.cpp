/*
 * Supplies the world map's terrain chips to the shared chip-sheet palette. It gives the sheet its
 * chip count, each chip's picture cell and name, and the current selection, and picking a chip
 * turns the brush into that single chip. The palette opens beside the world-map window unless a
 * placement is stored. Each stored placement saves the whole editor configuration.
 */
#include "editor/stage/WorldChipPalette.h"

#include "data/EditConfig.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/WorldMap.h"
#include "data/WorldMapEditState.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorPictures.h"

DLG_WORLDCHIP *g_lpWorldChipDlg = nullptr;

DLG_WORLDCHIP::DLG_WORLDCHIP(DLG_CLASS *worldMap, WindowList *windowList)
    : DLG_CHIPSHEET(IDD_WORLDCHIP_PALETTE, worldMap, windowList, kWndWorldChip, 0, IDC_WORLD_AREA)
{
    // Published before SetProc so that the first messages reach this object.
    g_lpWorldChipDlg = this;
    SetProc(DlgProcOf<DLG_WORLDCHIP, &g_lpWorldChipDlg>);
    if (!g_EditConfig.m_aWndPos[kWndWorldChip].m_bStored && worldMap && worldMap->m_hWnd) {
        RECT window;
        GetWindowRect(worldMap->m_hWnd, &window);
        RECT client;
        ::GetClientRect(worldMap->m_hWnd, &client);
        // For example, a window at left 100 with a client area 640 wide puts the palette at x 740,
        // and y is 10 below the window's top.
        m_nInitX = window.left + client.right;
        m_nInitY = window.top + 10;
    }
}

DLG_WORLDCHIP::~DLG_WORLDCHIP()
{
    // Closed here, while the window still reaches this palette, so that its
    // WM_DESTROY stores the placement.
    DestroyModeless();
    // Cleared only when it still names this palette.
    if (g_lpWorldChipDlg == this) g_lpWorldChipDlg = nullptr;
}

void DLG_WORLDCHIP::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    UpdateScrollRange();
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | CCS_BOTTOM | SBARS_SIZEGRIP, "", m_hWnd, IDC_WORLD_STATUS);
    // One simple part: the text set with part 255 is the one shown.
    if (m_hStatusBar) SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    AttachArea();
}

int DLG_WORLDCHIP::ChipCount() const { return g_WorldMap.m_vecWorldChip.Count(); }

POINT DLG_WORLDCHIP::ChipCell(int chip) const
{
    const int g = g_WorldMap.m_vecWorldChip.At(chip).m_nGraphic;
    // The sheet is eight 32-pixel cells wide, so graphic 10 gives (64, 32).
    return POINT{(g % 8) * 32, (g / 8) * 32};
}

const DIB_CLASS &DLG_WORLDCHIP::Sheet() const { return g_aEditorPicture[kPicWorldMapChip]; }

int DLG_WORLDCHIP::SelectedChip() const { return g_WorldMapEdit.m_nPltNum; }

std::string DLG_WORLDCHIP::ChipName(int chip) const { return g_WorldMap.m_vecWorldChip.At(chip).m_strName; }

void DLG_WORLDCHIP::PickChip(int chip)
{
    cWorldMapEditHistory &s = g_WorldMapEdit;
    s.m_nPltNum = chip;
    // A pick replaces any larger brush with this one chip.
    s.m_aBrush[0] = chip;
    s.m_nBrushW = 1;
    s.m_nBrushH = 1;
}

void DLG_WORLDCHIP::OnPlacementStored() { g_EditConfig.Save(g_strPathEditConfig); }
