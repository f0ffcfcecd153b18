/*
 * Builds the stage's map-chip palette on the shared chip-sheet window. Its chips are the land
 * records, drawn from the map-chip picture at each record's graphic cell, and its selection lives
 * in the global edit state. The constructor stores the instance in g_lpChipDlg, the pointer the
 * installed dialog procedure is bound to. OnInitDialog creates the status bar and the four-button
 * pen tool bar before AttachArea, whose fit counts the status bar's height. A click makes the chip
 * a 1 x 1 brush, and a tool-bar command sets the pen.
 */
#include "editor/stage/ChipPalette.h"

#include <cstdio>

#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Land.h"
#include "data/Project.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/StageDraw.h"
#include "editor/stage/StageMainDlg.h"

// Set by the constructor; the destructor clears it only while it still points at the instance
// being destroyed.
DLG_CHIP *g_lpChipDlg = nullptr;

namespace {

// Tool-bar commands by pen.
const int kPenCommand[4] = {40041, 40047, 40042, 40043};
// Tooltips in the same order as kPenCommand: index i is pen number i, as passed to SetPen and read
// from m_nPen.
const char *const kPenTip[4] = {"普通", "直線", "矩形", "塗り潰し"};

}  // namespace

DLG_CHIP::DLG_CHIP(DLG_CLASS *mainDlg, WindowList *windowList)
    : DLG_CHIPSHEET(IDD_CHIP, mainDlg, windowList, kWndChip, 1, IDC_MAIN_AREA)
{
    // Set before SetProc, since the procedure it installs reaches the palette through this
    // pointer.
    g_lpChipDlg = this;
    SetProc(DlgProcOf<DLG_CHIP, &g_lpChipDlg>);
    // FitToWorkArea then sets the initial client height from the chip count as well as the
    // maximum.
    m_bFitInitHeight = 1;
    // With no stored placement the palette opens 8 pixels right of and below the main window's
    // top-right corner; a stored one was already applied by the base constructor.
    if (!g_EditConfig.m_aWndPos[kWndChip].m_bStored && mainDlg && mainDlg->m_hWnd) {
        RECT r;
        GetWindowRect(mainDlg->m_hWnd, &r);
        m_nInitX = r.right + 8;
        m_nInitY = r.top + 8;
    }
}

DLG_CHIP::~DLG_CHIP()
{
    // Closed here, while the window still reaches this palette, so that its
    // WM_DESTROY stores the placement.
    DestroyModeless();
    // Cleared only while it still names this palette, so destroying an older instance does not
    // unhook a newer one.
    if (g_lpChipDlg == this) g_lpChipDlg = nullptr;
}

void DLG_CHIP::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | CCS_BOTTOM | SBARS_SIZEGRIP, "DLG_CHIP", m_hWnd, 1);
    // One simple part: the text set with part 255 is the one shown.
    if (m_hStatusBar) SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    m_hToolBar = CreateToolbarEx(m_hWnd, WS_CHILD | WS_VISIBLE, 137, 0, nullptr, 0, nullptr, 0, 16, 15, 16, 15,
                                 sizeof(TBBUTTON));
    TOOLBAR_BUTTON buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i].Clear();
        buttons[i].button.iBitmap = i;
        buttons[i].button.idCommand = kPenCommand[i];
        buttons[i].button.fsState = TBSTATE_ENABLED;
        // Check-group buttons: checking one unchecks the others in the group.
        buttons[i].button.fsStyle = TBSTYLE_CHECKGROUP;
        buttons[i].lpszTip = kPenTip[i];
    }
    AddToolbarBitmap(buttons, 4, "e_image\\ToolBar_Pen.bmp");
    // An out-of-range pen leaves every pen button unchecked.
    const int pen = g_EditState.m_nPen;
    if (pen >= 0 && pen < 4)
        SendMessageA(m_hToolBar, TB_SETSTATE, kPenCommand[pen], TBSTATE_CHECKED | TBSTATE_ENABLED);
    UpdateScrollRange();
    AttachArea();
}

void DLG_CHIP::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handler runs first; any of the four pen command ids then sets that pen, and every
    // id ends with EndCommand.
    DLG_CLASS::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    for (int pen = 0; pen < 4; ++pen) {
        if (kPenCommand[pen] == id) g_EditState.SetPen(pen);
    }
    EndCommand();
}

int DLG_CHIP::ChipCount() const { return g_vecLand.Count(); }

// The record's graphic number, not its index, picks the sheet cell, so several land records can
// share one picture.
POINT DLG_CHIP::ChipCell(int chip) const { return MapChipCell(g_vecLand[chip].m_nGraphic); }

const DIB_CLASS &DLG_CHIP::Sheet() const { return g_aEditorPicture[kPicMapChip]; }

int DLG_CHIP::SelectedChip() const { return g_EditState.m_nPltNum; }

std::string DLG_CHIP::ChipName(int chip) const { return g_vecLand[chip].m_strName; }

// A click replaces the brush with this single chip: the first brush entry and a 1 x 1 size; the
// other entries of m_aChipBrush are left untouched.
void DLG_CHIP::PickChip(int chip)
{
    cEditState &s = g_EditState;
    s.m_nPltNum = chip;
    s.m_aChipBrush[0] = chip;
    s.m_nBrushW = 1;
    s.m_nBrushH = 1;
}

bool DLG_CHIP::OnPaletteMessage(UINT msg, WPARAM wParam, LPARAM)
{
    if (msg == WM_KEYDOWN) {
        // Space is posted to the main window and F5 is sent to it as a command, so these keys act
        // there.
        if (wParam == VK_SPACE && g_lpMainDlg) PostMessageA(g_lpMainDlg->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
        if (wParam == VK_F5 && g_lpMainDlg) SendMessageA(g_lpMainDlg->m_hWnd, WM_COMMAND, 40108, 0);
    } else if (msg == WM_MOUSEWHEEL) {
        // A notch away from the user scrolls up by the notches (at most 9);
        // towards the user the high word reads as a large number: one row down.
        const int d = static_cast<uint16_t>(HIWORD(wParam)) / 120;
        // Example: one notch away gives 120 / 120 = 1, a step of -1; one notch towards gives 65416
        // / 120 = 545, outside 0..9, so a step of +1.
        m_nTopRow = m_scrollV.AddPos((d >= 0 && d <= 9) ? -d : 1);
    }
    // Always reports handled, so WndProc redraws after every key and wheel message.
    return true;
}
