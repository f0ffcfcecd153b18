// The windows that the map's phases draw over the map: the terrain
// information, the unit command menu, the stage-start, turn and system
// menus, the rules window, the common-variable list, the menu pointer and
// the unit status window.
#include <windows.h>

#include <algorithm>

#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "game/battle/SkillLists.h"
#include "game/battle/SkillWindows.h"
#include "game/battle/UnitWindows.h"
#include "game/map/MapScene.h"
#include "game/shell/Blit.h"
#include "game/shell/Effects.h"
#include "game/shell/Engine.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"
#include "game/shell/SystemImages.h"
#include "game/shell/Tone.h"
#include "game/battle/Unit.h"

namespace {

// Draws the windows that sit over the map on the back buffer, which every drawer fetches through
// Back() and skips when no device exists. The phases draw the map first and then call these
// drawers, so each window lands on top of it. DrawTerrainInfo also reads the input and toggles a
// file-level flag that lasts between calls. DrawUnitSkillWindow shows a unit's slot list with the
// help line of the current row, followed either by the next list's preview and key help, or by the
// page count and tabs.
constexpr int kWindowFont = 2;
// Bit 4 of m_wButton toggles the terrain window.
constexpr uint16_t kButton5 = 1 << 4;
constexpr int kTerrainInfoY = 440;
constexpr int kUnitCmdX = 208, kUnitCmdY = 224, kUnitCmdWidth = 80;
constexpr int kStageMenuX = 32, kStageMenuY = 192;
constexpr int kTurnMenuX = 264, kTurnMenuY = 192;
constexpr int kRulesX = 72, kRulesY = 72, kRulesW = 496, kRulesH = 336;
constexpr int kCommonVarWidth = 384;
// A unit's skill window: at x 16, the next list's preview at x 248, the
// help line of the entry 24 pixels above the window, the tab row 4 pixels
// below it.
constexpr int kSkillWindowX = 16, kNextListX = 248, kHelpAbove = 24, kTabsBelow = 4;
// The colour of the frame and of the separator lines in the boxes and the variable list.
constexpr uint32_t kFrameColour = 0xFFFAFAFA;
// The terrain information window stays on or off across stages.
int s_bShowTerrainInfo = 0;

SURFACE_DATA *Back() { return g_DD.lpDevice ? &g_DD.sdBackBuffer : nullptr; }

// The window box of the map's menus: the window skin with a one-pixel frame.
void DrawFramedBox(SURFACE_DATA *dest, int x, int y, int w, int h)
{
    DDDrawBox(dest, x, y, w, h, &g_SystemSurface[kWindowSkinImage], 1, kFrameColour);
}

}  // namespace

void cMapScene::DrawTerrainInfo(const INPUT_STATE &input)
{
    // The toggle is read from the input passed in, so it works only in phases that call this
    // function each frame.
    if (input.m_wButton & kButton5) {
        PlaySystemSE(5);
        m_bDisplayKeySounded = 1;
        s_bShowTerrainInfo = !s_bShowTerrainInfo;
    }
    SURFACE_DATA *back = Back();
    if (!s_bShowTerrainInfo || !back) return;
    const int chip = GetMapChipAtCursor();
    // A chip index outside g_vecLand draws nothing.
    if (chip < 0 || chip >= g_vecLand.Count()) return;
    const cLand &land = g_vecLand[size_t(chip)];
    // Centred: the window's width is its text's.
    land.DrawInfo(back, 10000, kTerrainInfoY, 1);
}

void cMapScene::DrawUnitCmdWindow()
{
    SURFACE_DATA *back = Back();
    if (!back || m_vUnitCmd.empty()) return;
    // The box is kRowHeight tall for each command, and the texts start 16 pixels in, which leaves
    // room for the 16-pixel pointer.
    DrawFramedBox(back, kUnitCmdX, kUnitCmdY, kUnitCmdWidth, kRowHeight * m_vUnitCmd.Count());
    for (int row = 0; row < m_vUnitCmd.Count(); ++row)
        g_Font[kWindowFont].DrawText(back, kUnitCmdX + 16, kUnitCmdY + kRowHeight * row,
                                     m_vUnitCmd[size_t(row)].strText.c_str());
}

void cMapScene::DrawStageMenu()
{
    if (SURFACE_DATA *back = Back()) cCmd::DrawCmdWindow(back, kStageMenuX, kStageMenuY, g_System.m_vecPrepareCmd, 1);
}

void cMapScene::DrawTurnMenu()
{
    if (SURFACE_DATA *back = Back()) cCmd::DrawCmdWindow(back, kTurnMenuX, kTurnMenuY, g_System.m_vecMapSystemCmd, 1);
}

void cMapScene::DrawSystemMenu()
{
    // This uses the scene's own command list, drawn at the turn menu's place.
    if (SURFACE_DATA *back = Back()) cCmd::DrawCmdWindow(back, kTurnMenuX, kTurnMenuY, m_vSystemCmd, 1);
}

void cMapScene::DrawRulesWindow()
{
    SURFACE_DATA *back = Back();
    if (!back) return;
    FONT_CLASS &font = g_Font[kWindowFont];
    DrawFramedBox(back, kRulesX, kRulesY, kRulesW, kRulesH);
    font.Printf(back, kRulesX, kRulesY, "%d%s", m_nTurn, SystemTerm(32));
    const VECTOR_CLASS<cEndCond> *lists[3] = {&g_Stage.m_vecWinCond, &g_Stage.m_vecLoseCond, &g_Stage.m_vecOtherCond};
    for (int k = 0; k < 3; ++k) {
        const int top = 104 + 96 * k;
        font.DrawText(back, kRulesX + 16, top, SystemTerm(33 + k));
        for (int i = 0; i < 4 && i < lists[k]->Count(); ++i) {
            const std::string &text = (*lists[k])[size_t(i)].m_strText;
            if (!text.empty()) font.DrawText(back, kRulesX + 16, top + 16 * (i + 1), text.c_str());
        }
    }
    font.DrawText(back, kRulesX, 392, SystemTerm(36));
}

// Row i shows variable top + 1 + i, so with top 0 and 5 rows the rows show 1 to 5 and index 0
// never appears. The list stops at the end of values. A name is drawn only where g_vecGValInfo has
// an entry, and each row except the last gets a separator.
void cMapScene::DrawCommonVariables(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<int> &values, int top,
                                    int rows)
{
    if (!dest) return;
    FONT_CLASS &font = g_Font[kWindowFont];
    font.DrawBox(dest, x, y, kCommonVarWidth, (rows + 1) * kRowHeight);
    const VECTOR_CLASS<cCmd> &menu = g_System.m_vecTestCmd;
    if (menu.Count() > 3) font.DrawText(dest, x, y, menu[3].m_strName.c_str());
    DDFillRect(dest, x, y + 15, kCommonVarWidth, 1, kFrameColour);
    for (int i = 0; i < rows; ++i) {
        const int v = top + 1 + i;
        if (v >= values.Count()) break;
        const int ry = y + kRowHeight * (i + 1);
        font.Printf(dest, x + 16, ry, "%03d", v);
        if (v < g_vecGValInfo.Count()) font.DrawText(dest, x + 64, ry, g_vecGValInfo[size_t(v)].m_strName.c_str());
        font.Printf(dest, x + 272, ry, "%6d", values[size_t(v)]);
        if (i + 1 < rows) DDFillRect(dest, x, ry + 15, kCommonVarWidth, 1, kFrameColour);
    }
}

void cMapScene::DrawPointer(int x, int y)
{
    // The pointer is a 16 by 16 cell of the mark sheet at (64, 0), drawn with its transparent
    // colour.
    if (SURFACE_DATA *back = Back())
        DDBlt(back, x, y, 16, 16, &g_SystemSurface[kMarkSheetImage], 64, 0, DDBLT_TRANSPARENT);
}

void cMapScene::DrawMenuPointer()
{
    const CURSOR_MEMORY *c = g_MapCursor.m_lpCurrent;
    DrawPointer(c->nX, c->nY);
}

void cMapScene::DrawUnitStatus(const cChara *unit)
{
    SURFACE_DATA *back = Back();
    // Only units for which UnitUsed is true get a status window.
    if (back && unit && UnitUsed(*unit)) unit->DrawStatusWindow(back, 16, 16, 0);
}

void cMapScene::DrawMapCursorFrame()
{
    DrawMap();
    DrawMapCursor();
}

void cMapScene::DrawUnitSkillWindow(const cChara &unit, int top, int kind, int usage, int row, int preview)
{
    SURFACE_DATA *back = Back();
    if (!back) return;
    unit.DrawSkillList(back, kSkillWindowX, top, m_nSkillList, m_nListTop, m_nListRows, usage, nullptr, 0);
    const VECTOR_CLASS<cAcqSkill> *slots =
        m_nSkillList >= 0 && m_nSkillList < unit.m_vSlotSkill.Count() ? &unit.m_vSlotSkill[size_t(m_nSkillList)] : nullptr;
    if (slots && row >= 0 && row < slots->Count())
        (*slots)[size_t(row)].DrawHelp(back, kSkillWindowX, top - kHelpAbove);
    if (preview) {
        DrawCharaNextSkillList(kNextListX, top, &unit, m_nSkillList, kind, usage);
        DrawSkillMenuKeyHelp(back, kSkillWindowX, top, m_nSkillList, m_nListRows, m_nSkillListCount, 0, 0, 1, 0, 0);
        return;
    }
    // Under the window: the page of the list among the usable lists ("2/3")
    // and their tabs, when there is more than one.
    if (m_nSkillListCount < 2) return;
    int page = 0;
    // The page is the number of usable lists up to and including the current one: with lists 0, 2
    // and 5 usable and list 5 shown, it reads "3/3".
    for (int l = 0; l <= m_nSkillList && l < g_vecSkillList.Count(); ++l) page += IsSkillListUsable(l, kind) ? 1 : 0;
    const int y = top + kRowHeight * (m_nListRows + 1) + kTabsBelow;
    const std::string text = FormatFontText("%d/%d", page, m_nSkillListCount);
    // The box is one more than GetStringWidth's result wide, counted in kRowHeight units, and the
    // text starts half a row in.
    const int w = (GetStringWidth(text.c_str()) + 1) * kRowHeight;
    g_Font[kWindowFont].DrawBox(back, kSkillWindowX, y, w, kRowHeight);
    g_Font[kWindowFont].DrawText(back, kSkillWindowX + kRowHeight / 2, y, text.c_str());
    // The tabs start kTabsBelow pixels to the right of the page box.
    DrawSkillListTabs(back, kSkillWindowX + w + kTabsBelow, y, m_nSkillList, kind);
}
