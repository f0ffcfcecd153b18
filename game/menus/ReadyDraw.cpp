#include "game/menus/ReadyDraw.h"

#include "data/CharaTables.h"
#include "data/Class.h"
#include "data/System.h"
#include "game/battle/SkillLists.h"
#include "game/battle/Unit.h"
#include "game/menus/ReadyScene.h"
#include "game/menus/SkillWindows.h"
#include "game/shell/Blit.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"

using namespace charatables;

namespace readydraw {

namespace {
constexpr int kAccessoryImage = 11;  // windows and symbols
constexpr int kFont = 2;
constexpr int kStatusW = 592, kStatusH = 160;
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

// The unit's window until the unit rules bring their own status window:
// name, class, level and the current and maximum HP and SP.
void UnitStatus(const cChara *unit, int x, int y)
{
    SURFACE_DATA *back = Back();
    if (!back || !unit || !UnitUsed(*unit)) return;
    FONT_CLASS &font = g_Font[kFont];
    font.DrawBox(back, x, y, kStatusW, kStatusH);
    const cClass *cls = FindClass(unit->m_nClass);
    font.Printf(back, x, y, "%s", unit->m_strName.c_str());
    font.Printf(back, x + 224, y, "%s", cls ? cls->m_strName.c_str() : "");
    font.Printf(back, x, y + 16, "LV %d", unit->m_nLevel);
    const cParam &hp = unit->m_Param[kParamHP], &sp = unit->m_Param[kParamSP];
    font.Printf(back, x, y + 32, "HP %d/%d", hp.m_nCurrent, hp.m_nValue);
    font.Printf(back, x, y + 48, "SP %d/%d", sp.m_nCurrent, sp.m_nValue);
}

VECTOR_CLASS<cAcqSkill> *UnitEntries(cChara *unit, int list, int reserve)
{
    if (!unit) return nullptr;
    AcqSkillTable &table = reserve ? unit->m_vReserveSkill : unit->m_vSlotSkill;
    return list >= 0 && list < table.Count() ? &table[list] : nullptr;
}

namespace {

// The entries as a window of owned skills shows them (count = uses left).
VECTOR_CLASS<cHasSkill> AsRows(const VECTOR_CLASS<cAcqSkill> *entries, int list)
{
    VECTOR_CLASS<cHasSkill> rows;
    if (!entries) return rows;
    for (const cAcqSkill &e : *entries) {
        cHasSkill h;
        h.m_nList = list;
        h.m_nSkill = e.m_nSkill;
        h.m_nNum = e.m_nUsesLeft;
        rows.push_back(h);
    }
    return rows;
}

constexpr int kSkillRows = 10;
constexpr int kHelpAbove = 24;

}  // namespace

// The unit's skill windows until the unit rules bring their own: the
// slots drawn as a window of owned skills.
void UnitSkills(const cChara *unit, int list, int reserve, int x, int y, int top, int rows, int helpRow)
{
    SURFACE_DATA *back = Back();
    if (!back || !unit) return;
    const VECTOR_CLASS<cAcqSkill> *entries = UnitEntries(const_cast<cChara *>(unit), list, reserve);
    DrawHasSkillList_Plain(back, x, y, AsRows(entries, list), list, top, rows, 0, kPriceNone, nullptr, nullptr);
    if (entries && helpRow >= 0 && helpRow < entries->Count())
        DrawSkillHelp(back, x, y - kHelpAbove, list, (*entries)[helpRow].m_nSkill);
}

void NextUnitSkills(const cChara *unit, int list, int kind)
{
    int next = list;
    if (!unit || !NextUsableSkillList(next, kind) || next == list) return;
    const VECTOR_CLASS<cAcqSkill> *entries = UnitEntries(const_cast<cChara *>(unit), next, 0);
    const int total = entries ? entries->Count() : 0;
    UnitSkills(unit, next, 0, readylayout::kNextList.x, readylayout::kNextList.y, 0,
               total < kSkillRows ? total : kSkillRows, -1);
}

void CentredMessage(const char *text)
{
    if (SURFACE_DATA *back = Back()) g_Font[kFont].DrawTextBox(back, 10000, 10000, 0, 0, text, 0);
}

}  // namespace readydraw
