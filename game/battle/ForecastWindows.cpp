// The forecast windows of a fight (map target choice and automatic battle).
#include "game/battle/ForecastWindows.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/CharaTables.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/Skill.h"
#include "data/System.h"
#include "game/battle/ActTimeLine.h"
#include "game/battle/BattleCalc.h"
#include "game/battle/BattleChara.h"
#include "game/battle/HasSkill.h"
#include "game/battle/UnitWindows.h"
#include "game/shell/DrawRecorder.h"
#include "game/shell/Engine.h"
#include "game/shell/Font.h"
#include "game/shell/MenuServices.h"

namespace {

using charatables::InRange;

// The four items under the set skill: their switches and captions (system
// terms 1 to 4).
enum ForecastItem { kItemHit = 0, kItemCritical = 1, kItemDamage = 2, kItemActions = 3, kItemCount = 4 };
// Item n's caption is system term 1 + n, so hit uses term 1 and actions term 4.
constexpr int kFirstItemTerm = 1;
constexpr int kMinWidth = 192;
// Each window is centred in its own 320-wide half, the left one for side 0 and the right one for
// side 1.
constexpr int kHalfScreen = 320;
constexpr int kArrowWidth = 64;  // ">>>>" stands right-aligned in the left window

SURFACE_DATA *Dest()
{
    // Null when there is neither a device nor a draw recorder; DrawBattleForecast still calculates
    // and then skips drawing.
    return g_DD.lpDevice || DrawRecorder() ? &g_DD.sdBackBuffer : nullptr;
}

int ItemOn(int item)
{
    // Items past the system's switch vector count as off.
    return InRange(g_System.m_vecForecastItem, item) ? g_System.m_vecForecastItem[static_cast<size_t>(item)] : 0;
}

const char *ItemTerm(int item) { return SystemTerm(kFirstItemTerm + item); }

// "%s %<d>d / %<d>d" with the HP row's caption and digit count.
std::string HpLine(const cBattleChara &c)
{
    const cParamInfo *hp = InRange(g_System.m_vecParamInfo, kParamHP) ? &g_System.m_vecParamInfo[kParamHP] : nullptr;
    const int digits = hp ? hp->m_nDigits : 0;
    char format[64];
    // The format is built in two steps so the digit count becomes the field width: digits 4 gives
    // "%s %4d / %4d".
    std::snprintf(format, sizeof format, "%%s %%%dd / %%%dd", digits, digits);
    char line[256];
    std::snprintf(line, sizeof line, format, hp ? hp->m_strName.c_str() : "", c.m_Param[kParamHP].m_nCurrent,
                  c.m_Param[kParamHP].m_nValue);
    return line;
}

void DrawSide(SURFACE_DATA *dest, int y, int side, cBattleChara &c, const cBattleCalc &calc, int hasResult)
{
    FONT_CLASS &font = g_Font[kRowFont];
    const std::string hp = HpLine(c);
    // Width is GetMaxLineWidth of the HP line times kRowHeight, never below kMinWidth.
    const int width = std::max(kMinWidth, kRowHeight * GetMaxLineWidth(hp.c_str()));
    // The box is sized before the skill is looked up: four base rows (name, HP, arrows, skill),
    // one per hit, critical and actions item that is on, and one more whenever hasResult is set.
    int rows = 4;
    for (int item : {kItemHit, kItemCritical, kItemActions})
        if (ItemOn(item)) ++rows;
    if (hasResult) ++rows;
    // Width 192 gives x 64 for side 0 and 384 for side 1.
    const int x = (kHalfScreen - width) / 2 + side * kHalfScreen;
    font.DrawBox(dest, x, y, width, kRowHeight * rows);
    font.Printf(dest, x, y, "%s", c.m_strName.c_str());
    font.Printf(dest, x, y + kRowHeight, "%s", hp.c_str());
    // The left window puts ">>>>" in its last kArrowWidth; the right one starts "<<<<" at its left
    // edge, so both point at the other side.
    if (side == 0) font.Printf(dest, x + width - kArrowWidth, y + 2 * kRowHeight, "%s", ">>>>");
    else font.Printf(dest, x, y + 2 * kRowHeight, "%s", "<<<<");

    const cAcqSkill *set = c.GetEquipSkill();
    const int list = c.GetEquipSkillList();
    // Skill number 0 in the set entry means none; without a found skill the window ends after the
    // arrow row.
    const cSkill *skill = set && set->m_nSkill ? charatables::FindSkill(list, set->m_nSkill) : nullptr;
    if (!skill) return;
    // A temporary stock entry carries the set skill's remaining uses into cHasSkill::Draw; usage
    // is 0 when CanUse accepts the current SP, else 1.
    cHasSkill row;
    row.m_nList = list;
    row.m_nSkill = set->m_nSkill;
    row.m_nNum = set->m_nUsesLeft;
    row.Draw(dest, x, y + 3 * kRowHeight, list, set->CanUse(c.Now(kParamSP)) ? 0 : 1, 1);

    int rowY = y + 4 * kRowHeight;
    char line[256];
    if (ItemOn(kItemHit)) {
        // Negative rates are shown as 0%.
        std::snprintf(line, sizeof line, "%s %3d%%", ItemTerm(kItemHit), std::max(calc.m_nHitRate, 0));
        font.Printf(dest, x, rowY, "%s", line);
        rowY += kRowHeight;
    }
    if (ItemOn(kItemCritical)) {
        std::snprintf(line, sizeof line, "%s %3d%%", ItemTerm(kItemCritical), std::max(calc.m_nCritRate, 0));
        font.Printf(dest, x, rowY, "%s", line);
        rowY += kRowHeight;
    }
    // The negation is done in long long, so even an amount of INT_MIN prints its magnitude; e.g.
    // −30 shows the term followed by "+30".
    if (ItemOn(kItemDamage) && hasResult) {
        // A negative amount is a recovery.
        if (calc.m_nAmount < 0)
            std::snprintf(line, sizeof line, "%s +%lld", ItemTerm(kItemDamage), -static_cast<long long>(calc.m_nAmount));
        else std::snprintf(line, sizeof line, "%s -%d", ItemTerm(kItemDamage), calc.m_nAmount);
        font.Printf(dest, x, rowY, "%s", line);
        rowY += kRowHeight;
    }
    if (ItemOn(kItemActions)) {
        // Counts the entries of the character's m_vActTime, which MakeActTimeLine fills only when
        // DrawBattleForecast was asked to plan the time lines.
        std::snprintf(line, sizeof line, "%s %d", ItemTerm(kItemActions), c.m_vActTime.Count());
        font.Printf(dest, x, rowY, "%s", line);
    }
}

// The calculation of `actor`'s set skill on `other`; 1 when it holds a result.
int CalcSetSkill(cBattleCalc &calc, cBattleChara *left, cBattleChara *right, cBattleChara *actor,
                 cBattleChara *other, int land)
{
    // Without a set skill the calculation is not run and 0 is returned, so that side gets no
    // damage row.
    const cAcqSkill *set = actor->GetEquipSkill();
    if (!set) return 0;
    // Left and right are passed in the same order for both sides; only actor and other swap.
    return calc.Set(left, right, actor, other, land, kActSkill, 0, actor->GetEquipSkillList(), set->m_nSkill, 0, 0);
}

}  // namespace

void DrawBattleForecast(int y, cBattleChara *a, cBattleChara *b, int land, int buildTimeLines)
{
    if (!a || !b || !g_System.m_bShowForecast) return;
    cBattleCalc calc[2];
    int result[2] = {0, 0};
    // Hooks are set up on both calculations before either Set call.
    for (cBattleCalc &c : calc) c.InitHooks();
    result[0] = CalcSetSkill(calc[0], a, b, a, b, land);
    // The second calculation is b acting on a.
    result[1] = CalcSetSkill(calc[1], a, b, b, a, land);
    if (buildTimeLines) {
        int length = 0;
        // Plans the time lines with a as the attacker; length is written and not read afterwards.
        MakeActTimeLine(a, b, 0, &length, land, 0);
    }
    SURFACE_DATA *dest = Dest();
    // Calculation and planning run even when nothing can be drawn.
    if (!dest) return;
    DrawSide(dest, y, 0, *a, calc[0], result[0]);
    DrawSide(dest, y, 1, *b, calc[1], result[1]);
}

void ShowBattleForecast(int y, cChara *unit, cChara *other, int land)
{
    // The enemy flags are compared as booleans, so any non-zero value counts as enemy and a
    // same-side pair is refused.
    if (!unit || !other || (unit->m_bEnemy != 0) == (other->m_bEnemy != 0) || !g_System.m_bShowForecast) return;
    // A chip past the terrain table is fought on terrain 0, as the battle does.
    if (!InRange(g_vecLand, land)) land = 0;
    cBattleChara left, right;
    left.SetFromChara(unit);
    left.m_nSide = 0;
    right.SetFromChara(other);
    right.m_nSide = 1;
    // Checked again: with an empty terrain table land 0 is still out of range, and no bonus is
    // applied.
    if (InRange(g_vecLand, land)) {
        left.SetLandBonus(land, nullptr);
        right.SetLandBonus(land, nullptr);
    }
    // buildTimeLines is 1 so the freshly made characters have time lines before their action
    // counts are drawn.
    DrawBattleForecast(y, &left, &right, land, 1);
}
