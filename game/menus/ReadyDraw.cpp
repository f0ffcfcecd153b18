/*
 * Gives the preparation phases shared drawing helpers that all target Back(). Back() is null
 * without a device, so each helper then skips its drawing while the phases' rules still run. The
 * cursor sprites are fixed cells of system image 11: the arrow at (64, 0), the mark at (80, 0) and
 * the 32 x 32 frames at (0, 0) and (0, 32). Skill windows draw the unit's list, then the chosen
 * entry's help line, placed by HelpLinePlace and KeepBoxOnScreen.
 */
#include "game/menus/ReadyDraw.h"

#include <algorithm>

#include "data/CharaTables.h"
#include "data/System.h"
#include "game/battle/SkillLists.h"
#include "game/battle/Unit.h"
#include "game/menus/ReadyScene.h"
#include "game/battle/SkillWindows.h"
#include "game/shell/Blit.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"

using namespace charatables;

namespace readydraw {

namespace {
constexpr int kAccessoryImage = 11;  // windows and symbols
constexpr int kFont = 2;
constexpr int kHelpAbove = 24;
constexpr int kHelpRowH = 16;
constexpr int kScreenW = 640, kScreenH = 480;
}  // namespace

SURFACE_DATA *Back() { return g_DD.lpDevice ? &g_DD.sdBackBuffer : nullptr; }

const char *Term(int n)
{
    return n >= 0 && n < g_System.m_vecTerm.Count() ? g_System.m_vecTerm[n].c_str() : "";
}

void Arrow(int x, int y)
{
    if (SURFACE_DATA *back = Back())
        DDBlt(back, x, y, 16, 16, &g_SystemSurface[kAccessoryImage], 64, 0, DDBLT_TRANSPARENT);
}

void Mark(int x, int y)
{
    if (SURFACE_DATA *back = Back())
        DDBlt(back, x, y, 16, 16, &g_SystemSurface[kAccessoryImage], 80, 0, DDBLT_TRANSPARENT);
}

void CellFrame(int x, int y, int frame)
{
    if (SURFACE_DATA *back = Back())
        DDBlt(back, x, y, 32, 32, &g_SystemSurface[kAccessoryImage], 0, frame ? 32 : 0, DDBLT_TRANSPARENT);
}

void UnitStatus(const cChara *unit, int x, int y)
{
    SURFACE_DATA *back = Back();
    if (back && unit) unit->DrawStatusWindow(back, x, y, 0);
}

VECTOR_CLASS<cAcqSkill> *UnitEntries(cChara *unit, int list, int reserve)
{
    if (!unit) return nullptr;
    // A nonzero reserve picks the reserve table and zero picks the slot table. An out-of-range
    // list gives null.
    AcqSkillTable &table = reserve ? unit->m_vReserveSkill : unit->m_vSlotSkill;
    return list >= 0 && list < table.Count() ? &table[list] : nullptr;
}

void UnitSkills(const cChara *unit, int list, int reserve, int x, int y, int top, int rows, int helpRow)
{
    SURFACE_DATA *back = Back();
    if (!back || !unit) return;
    unit->DrawSkillList(back, x, y, list, top, rows, 0, nullptr, reserve);
    // UnitEntries takes a non-const unit; here the entries are only read to draw their help line.
    const VECTOR_CLASS<cAcqSkill> *entries = UnitEntries(const_cast<cChara *>(unit), list, reserve);
    if (entries && helpRow >= 0 && helpRow < entries->Count()) {
        int hx = 0, hy = 0;
        HelpLinePlace(x, y, &hx, &hy);
        (*entries)[helpRow].DrawHelp(back, hx, hy);
    }
}

void HelpLinePlace(int x, int y, int *hx, int *hy)
{
    *hx = x;
    *hy = y - kHelpAbove;
    KeepBoxOnScreen(*hx, *hy, kSkillHelpWidth, kHelpRowH);
}

void NextUnitSkills(const cChara *unit, int list, int kind)
{
    if (unit) DrawCharaNextSkillList(readylayout::kNextList.x, readylayout::kNextList.y, unit, list, kind, 0);
}

void CentredMessage(const char *text)
{
    if (SURFACE_DATA *back = Back()) g_Font[kFont].DrawTextBox(back, 10000, 10000, 0, 0, text, 0);
}

void TextBoxSize(const char *text, int indent, int *w, int *h)
{
    int tw = 0, th = 0;
    g_Font[kFont].MeasureText(Back(), text, &tw, &th);
    if (w) *w = indent + tw;
    if (h) *h = th;
}

void KeepBoxOnScreen(int &x, int &y, int w, int h)
{
    // A negative border counts as 0. With border 8, w 300 and x 400, x becomes min(400, 640 - 8 -
    // 300) = 332, and an x of -5 becomes 8.
    const int border = std::max(0, g_Font[kFont].m_nBorderW);
    x = std::max(border, std::min(x, kScreenW - border - w));
    y = std::max(border, std::min(y, kScreenH - border - h));
}

}  // namespace readydraw
