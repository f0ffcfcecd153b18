/*
 * Draws the skill windows of every scene from the skill-list and skill tables. A unit's slot
 * window, a battle character's slot window and the stock or shop window each draw a box with a
 * header row and then one row per entry from `first`. Each row goes through a temporary or stored
 * cHasSkill into cSkill::DrawRow, which picks the dim font from IsDisabledIn(usage). The window
 * functions replace a row's usage with 1 when the unit or user fails a rule. The preview functions
 * reuse these windows for the next usable list, and the key-help text is built separately from the
 * drawing.
 */
#include "game/battle/SkillWindows.h"

#include <algorithm>
#include <string>

#include "data/AcqSkill.h"
#include "data/CharaTables.h"
#include "data/Skill.h"
#include "data/SkillList.h"
#include "data/Slot.h"
#include "game/battle/BattleAI.h"
#include "game/battle/BattleChara.h"
#include "game/battle/Party.h"
#include "game/battle/SceneQuery.h"
#include "game/battle/SkillLists.h"
#include "game/battle/Unit.h"
#include "game/shell/Blit.h"
#include "game/shell/Engine.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/MenuServices.h"

using namespace charatables;

namespace {

// Width of a unit's slot window before the mark column is added to it.
constexpr int kSkillListWidth = 224;
// Extra width of the set-skill mark column; the skill column also moves right by this much when
// the mark column is shown.
constexpr int kMarkColumn = 16;
// Row cap of the next-list previews of a unit's slots and of the battle stock.
constexpr int kPreviewRowsMax = 10;
// The usage value that the battle stock preview passes down to every row.
constexpr int kBattleStockUsage = 6;

// A dimmed row uses kDimFont and any other row uses kRowFont.
FONT_CLASS &RowFont(bool dim)
{
    return g_Font[dim ? kDimFont : kRowFont];
}

// The category symbol of (list, category), with the list's switch the
// unit's sense of it in the small digits under it.
void DrawCategorySymbol(SURFACE_DATA *dest, int x, int y, const cSkillList &l, int category, const cChara &unit)
{
    // A category outside the list's category table draws neither the symbol nor the sense digits.
    if (!InRange(l.m_vCateg, category)) return;
    DrawIcon(dest, x, y, l.m_vCateg[static_cast<size_t>(category)].m_nSymbol);
    // The digits are the unit's own sense for this list and category, not the skill's m_nNeedSense
    // as in cSkill::DrawRow.
    if (l.m_bShowNeedSense) DrawSmallNumber(dest, x, y + 8, SenseAt(unit.m_vSense, l.m_nIndex, category));
}

// What an empty slot shows in the preparation scene: its category symbols
// or its single symbol, from the skill column on.
void DrawEmptySlot(SURFACE_DATA *dest, int x, int y, const cChara &unit, const cSkillList &l, int list, int entry,
                   const cSlot &slot)
{
    // A slot that does not show all symbols draws its single empty symbol.
    if (!slot.m_bShowAllSymbols) {
        DrawIcon(dest, x, y, slot.m_nEmptySymbol);
        return;
    }
    // An any-category slot shows one symbol for each category the unit could learn in this entry,
    // packed 16 px apart. For example, with categories 0 to 3 and only 1 and 3 learnable, symbol 1
    // is drawn at x and symbol 3 at x+16.
    if (slot.m_bAnyCategory) {
        for (int c = 0; c < l.m_vCateg.Count(); ++c) {
            if (!unit.CanLearnSkillByCondInSlot(list, entry, c, 1)) continue;
            DrawCategorySymbol(dest, x, y, l, c, unit);
            x += 16;
        }
        return;
    }
    // Otherwise the slot shows one symbol for each acquisition condition, in the order of its
    // conditions.
    for (const cAcqCond &cond : slot.m_vCond) {
        DrawCategorySymbol(dest, x, y, l, cond.m_nCategory, unit);
        x += 16;
    }
}

}  // namespace

// --- rows -----------------------------------------------------------------

void cSkill::DrawRow(SURFACE_DATA *dest, int x, int y, int list, int usage, int showCost, int count,
                     int priceMode) const
{
    // Index 0 is the empty skill and draws nothing, not even its name.
    if (m_nIndex == 0) return;
    // When the list is unknown, l is null: the row then has no category symbol and the price has
    // no unit text after it.
    const cSkillList *l = FindList(list);
    const bool dim = IsDisabledIn(usage) != 0;
    FONT_CLASS &font = RowFont(dim);
    if (l && InRange(l->m_vCateg, m_nCategory)) {
        DrawIcon(dest, x, y, l->m_vCateg[static_cast<size_t>(m_nCategory)].m_nSymbol);
        if (l->m_bShowNeedSense) DrawSmallNumber(dest, x, y + 8, m_nNeedSense);
    }
    font.Printf(dest, x + 16, y, "%s", m_strName.c_str());
    // Weapons and armour are the kinds from kSkillKindPhysicalWeapon to kSkillKindArmour in enum
    // order. These, and skills that no command can use, get no cost column.
    const bool equipment = m_nKind >= kSkillKindPhysicalWeapon && m_nKind <= kSkillKindArmour;
    const bool usable = m_bMapSkill || m_bBattleSkill || m_bBattleQuick;
    if (showCost && !equipment && usable) {
        // A uses cost is drawn as "count / limit" in the small count font, with each part 3 px
        // lower than the one before; a skill with no use limit shows "- / -". An SP cost is drawn
        // instead as three right-aligned digits at x+148.
        if (m_nCostType == kCostUses) {
            FONT_CLASS &small = g_Font[dim ? kDimCountFont : kCountFont];
            if (m_bNoUseLimit) {
                small.Printf(dest, x + 150, y, "%2s", "-");
                small.Printf(dest, x + 167, y + 3, "/");
                small.Printf(dest, x + 174, y + 6, "%2s", "-");
            } else {
                small.Printf(dest, x + 150, y, "%2d", count);
                small.Printf(dest, x + 167, y + 3, "/");
                small.Printf(dest, x + 174, y + 6, "%2d", m_nUseLimit);
            }
        } else {
            font.Printf(dest, x + 148, y, "%3d", m_nSpCost);
        }
    }
    // The price column at x+208 appears only for buy or sell. Sell shows GetSellPrice() and buy
    // shows m_nPrice, each followed by the party-value unit of the list's trade variable.
    if (priceMode == kPriceBuy || priceMode == kPriceSell) {
        const int price = priceMode == kPriceSell ? GetSellPrice() : m_nPrice;
        font.Printf(dest, x + 208, y, "%6d%s", price, l ? g_Party.GetPartyValUnit(l->m_nTradeVar) : "");
    }
}

void cSkill::DrawRowPlain(SURFACE_DATA *dest, int x, int y, int list, int usage, int showCost, int count) const
{
    // Draws the row with no price column.
    DrawRow(dest, x, y, list, usage, showCost, count, kPriceNone);
}

// The box is as wide as the name's string width plus one, times kRowHeight; a name of width 6
// gives 7 * kRowHeight. The row inside has usage 0 and no cost.
void cSkill::DrawNameBox(SURFACE_DATA *dest, int x, int y, int list) const
{
    g_Font[kRowFont].DrawBox(dest, x, y, (GetStringWidth(m_strName.c_str()) + 1) * kRowHeight, kRowHeight);
    DrawRow(dest, x, y, list, 0, 0, 0, kPriceNone);
}

void cSkill::DrawHelp(SURFACE_DATA *dest, int x, int y) const
{
    // The empty skill gets neither a box nor text.
    if (m_nIndex == 0) return;
    FONT_CLASS &font = g_Font[kRowFont];
    font.DrawBox(dest, x, y, kSkillHelpWidth, kRowHeight);
    font.Printf(dest, x, y, "%s", m_strHelp.c_str());
}

void cAcqSkill::DrawHelp(SURFACE_DATA *dest, int x, int y) const
{
    // Skill 0, or a skill that FindSkill does not find, draws no help.
    if (const cSkill *skill = m_nSkill ? FindSkill(m_nList, m_nSkill) : nullptr) skill->DrawHelp(dest, x, y);
}

void cHasSkill::Draw(SURFACE_DATA *dest, int x, int y, int list, int usage, int showCost) const
{
    // The held number m_nNum is passed as the row's count, so a uses-cost skill shows m_nNum /
    // limit.
    if (const cSkill *skill = Skill()) skill->DrawRowPlain(dest, x, y, list, usage, showCost, m_nNum);
}

void cHasSkill::DrawRow(SURFACE_DATA *dest, int x, int y, int usage, int showCost, int showNum,
                        int priceMode) const
{
    const cSkill *skill = Skill();
    if (!skill) return;
    // Here the count passed is the skill's own m_nUseLimit, so the uses column reads limit /
    // limit. The held number is printed separately below.
    skill->DrawRow(dest, x, y, m_nList, usage, showCost, skill->m_nUseLimit, priceMode);
    // No number is printed when showNum is off, for an unlimited stock (kUnlimitedGoods) or for
    // the empty skill.
    if (!showNum || m_nNum == kUnlimitedGoods || skill->m_nIndex == 0) return;
    // The number column sits at x+320 when both price and cost are shown. It moves 112 px left
    // without a price and 64 px left without a cost: with no price but a cost it is at x+208, and
    // with neither it is at x+144.
    int nx = x + 320;
    if (priceMode == kPriceNone) nx -= 112;
    if (!showCost) nx -= 64;
    FONT_CLASS &font = RowFont(skill->IsDisabledIn(usage) != 0);
    // In buy mode system term 23 comes before the number; in other modes system term 13 comes
    // after it.
    if (priceMode == kPriceBuy)
        font.Printf(dest, nx, y, " %s%2d", SystemTerm(23), m_nNum);
    else
        font.Printf(dest, nx, y, "%2d%s", m_nNum, SystemTerm(13));
}

// --- a unit's slots ---------------------------------------------------------

void cChara::DrawSkillList(SURFACE_DATA *dest, int x, int y, int list, int first, int rows, int usage,
                           const cSlot *slotRules, int reserve) const
{
    const cSkillList *l = FindList(list);
    // The mark column appears only in the slot view (not the reserve) and only when the list's
    // equip command is enabled.
    const int mark = !reserve && IsEquipCmdEnabled(list) ? kMarkColumn : 0;
    const int width = kSkillListWidth + mark;
    FONT_CLASS &font = g_Font[kRowFont];
    // The box height is rows + 1 because the first row holds the header.
    font.DrawBox(dest, x, y, width, (rows + 1) * kRowHeight);
    const char *name = l ? l->m_strName.c_str() : "";
    // The reserve view's header is "list>term 6". A list with m_bShowSpInHeader adds the SP
    // parameter's name (empty when the parameter table lacks SP) and the current SP.
    if (reserve)
        font.Printf(dest, x, y, "%s>%s", name, SystemTerm(6));
    else if (l && l->m_bShowSpInHeader)
        font.Printf(dest, x, y, "%s %s %d", name,
                    InRange(g_System.m_vecParamInfo, kParamSP) ? g_System.m_vecParamInfo[kParamSP].m_strName.c_str() : "",
                    m_Param[kParamSP].m_nCurrent);
    else
        font.Printf(dest, x, y, "%s", name);
    DrawHeaderLine(dest, x, y, width);
    // An unused record (class 0) or an unknown list shows only the header.
    if (m_nClass == 0 || !l) return;

    // The reserve view reads m_vReserveSkill and the slot view reads m_vSlotSkill. A list outside
    // the chosen table draws no rows.
    const AcqSkillTable &table = reserve ? m_vReserveSkill : m_vSlotSkill;
    if (!InRange(table, list)) return;
    const VECTOR_CLASS<cAcqSkill> &slots = table[static_cast<size_t>(list)];
    const int skillX = x + 16 + mark;
    // Empty slots show their symbols only in the ready scene, only in the slot view, and only for
    // lists with the restricted slot rule.
    const bool showEmpty = CurrentSceneType() == kSceneReady && !reserve && l->m_nSlotRule == kSlotRuleRestricted;
    for (int r = 0; r < rows; ++r) {
        const int i = first + r;
        // Rows past the last slot stay blank.
        if (!InRange(slots, i)) break;
        const cAcqSkill &slot = slots[static_cast<size_t>(i)];
        const int rowY = y + kRowHeight * (r + 1);
        const cSkill *skill = slot.m_nSkill ? FindSkill(list, slot.m_nSkill) : nullptr;
        if (skill && skill->m_nIndex != 0) {
            int rowUsage = usage;
            // With slot rules, a skill the rules would not let the unit learn is drawn with usage
            // 1. The duplicate check runs only in the slot view, for lists that forbid more than
            // one of a kind.
            if (slotRules) {
                const bool checkDup = !reserve && !l->m_bSameKindMulti;
                if (!CanLearnSkill(list, *slotRules, slot.m_nSkill, false, checkDup)) rowUsage = 1;
            } else if (!reserve) {
                if (skill->m_nCostType == kCostSp && skill->m_nSpCost > m_Param[kParamSP].m_nCurrent) rowUsage = 1;
                if (skill->m_nCostType == kCostUses && slot.m_nUsesLeft == 0) rowUsage = 1;
            }
            // A temporary cHasSkill lets the slot be drawn by the same path as a stock row, with
            // the uses left as its count and the cost shown.
            cHasSkill row;
            row.m_nList = list;
            row.m_nSkill = slot.m_nSkill;
            row.m_nNum = slot.m_nUsesLeft;
            row.Draw(dest, skillX, rowY, list, rowUsage, 1);
            // The set-skill mark goes in the mark column at x+16, left of the skill column.
            if (mark && slot.m_bEquipped) DrawMark(dest, x + 16, rowY, kSetSkillMark);
        } else if (showEmpty) {
            DrawEmptySlot(dest, skillX, rowY, *this, *l, list, i, slot.m_Slot);
        }
    }
}

void cChara::DrawSkillList_Plain(SURFACE_DATA *dest, int x, int y, int list, int first, int rows) const
{
    // Slot view, usage 0, no slot rules.
    DrawSkillList(dest, x, y, list, first, rows, 0, nullptr, 0);
}

void cChara::DrawSkillList_Titled(SURFACE_DATA *dest, int x, int y, int list, int first, int rows) const
{
    // Reserve view, usage 0, no slot rules.
    DrawSkillList(dest, x, y, list, first, rows, 0, nullptr, 1);
}

void cChara::DrawSkillList_TitledFor(SURFACE_DATA *dest, int x, int y, int list, int first, int rows,
                                     const cSlot *slotRules) const
{
    // Reserve view with usage 0; a skill the slot rules would not let the unit learn is dimmed.
    DrawSkillList(dest, x, y, list, first, rows, 0, slotRules, 1);
}

// --- a battle character's slots -------------------------------------------------

void cBattleChara::DrawSkillList(SURFACE_DATA *dest, int x, int y, int list, int first, int rows, int quick) const
{
    // A fixed width with no mark column, unlike the unit's window.
    constexpr int kBattleListWidth = 208;
    FONT_CLASS &font = g_Font[kRowFont];
    font.DrawBox(dest, x, y, kBattleListWidth, (rows + 1) * kRowHeight);
    // The header shows current SP over the SP value (m_nValue).
    font.Printf(dest, x, y, "SP %d / %d", m_Param[kParamSP].m_nCurrent, m_Param[kParamSP].m_nValue);
    DrawHeaderLine(dest, x, y, kBattleListWidth);
    if (!InRange(m_vAcqSkill, list)) return;
    const VECTOR_CLASS<cAcqSkill> &slots = m_vAcqSkill[static_cast<size_t>(list)];
    for (int r = 0; r < rows; ++r) {
        const int i = first + r;
        if (!InRange(slots, i)) break;
        const cAcqSkill &slot = slots[static_cast<size_t>(i)];
        // An empty slot leaves its row blank; no empty-slot symbols are drawn here.
        if (slot.m_nSkill == 0) continue;
        cHasSkill row;
        row.m_nList = list;
        row.m_nSkill = slot.m_nSkill;
        row.m_nNum = slot.m_nUsesLeft;
        // The usage is 0 when CanUseSkill allows the slot for this command (quick or not) and 1
        // otherwise.
        row.Draw(dest, x + 16, y + kRowHeight * (r + 1), list, CanUseSkill(this, slot, quick) ? 0 : 1, 1);
    }
}

// --- stock and shop windows ---------------------------------------------------

int HasSkillListWidth(int showNum, int priceMode)
{
    // Any non-zero priceMode widens the window. cSkill::DrawRow, though, prints a price only for
    // kPriceBuy and kPriceSell.
    if (showNum && priceMode) return 416;
    if (showNum) return 272;
    if (priceMode) return 352;
    return 208;
}

void DrawHasSkillList(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cHasSkill> &entries, int list,
                      int first, int rows, int showNum, int priceMode, int usage, const cChara *unit,
                      const cSlot *slotRules, const cChara *user, const char *header, const char *emptyText)
{
    const cSkillList *l = FindList(list);
    // The width does not depend on rows or on the names.
    const int width = HasSkillListWidth(showNum, priceMode);
    FONT_CLASS &font = g_Font[kRowFont];
    font.DrawBox(dest, x, y, width, (rows + 1) * kRowHeight);
    if (header)
        font.Printf(dest, x, y, "%s", header);
    else
        font.Printf(dest, x, y, "%s>%s", SystemTerm(5), l ? l->m_strName.c_str() : "");
    DrawHeaderLine(dest, x, y, width);
    for (int r = 0; r < rows; ++r) {
        const int i = first + r;
        if (!InRange(entries, i)) break;
        const cHasSkill &e = entries[static_cast<size_t>(i)];
        const int rowY = y + kRowHeight * (r + 1);
        // Skill 0, an unknown skill or the empty skill gives a row holding only emptyText at x+16,
        // when emptyText is given.
        const cSkill *skill = e.m_nSkill ? e.Skill() : nullptr;
        if (!skill || skill->m_nIndex == 0) {
            if (emptyText) font.Printf(dest, x + 16, rowY, "%s", emptyText);
            continue;
        }
        // The dimming tests use the entry's own list (e.m_nList), while the header names the
        // window's `list`.
        const cSkillList *el = FindList(e.m_nList);
        int rowUsage = usage;
        // The user's condition is checked only when the unit test did not already dim the row.
        // CanLearnSkill checks for a duplicate only when the entry's list forbids more than one of
        // a kind.
        if (unit && slotRules && el && !unit->CanLearnSkill(e.m_nList, *slotRules, e.m_nSkill, true, !el->m_bSameKindMulti))
            rowUsage = 1;
        else if (user && el && el->m_bStockUseAsLearn && !user->MeetsSkillCondition(e.m_nList, e.m_nSkill, true))
            rowUsage = 1;
        // The cost is always shown; showNum and priceMode decide the number and price columns.
        e.DrawRow(dest, x, rowY, rowUsage, 1, showNum, priceMode);
    }
}

void DrawHasSkillList_Plain(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cHasSkill> &entries, int list,
                            int first, int rows, int showNum, int priceMode, const char *header,
                            const char *emptyText)
{
    // No dimming: usage 0, and no unit, rules or user.
    DrawHasSkillList(dest, x, y, entries, list, first, rows, showNum, priceMode, 0, nullptr, nullptr, nullptr,
                     header, emptyText);
}

void DrawHasSkillList_NoText(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cHasSkill> &entries, int list,
                             int first, int rows, int showNum, int priceMode, int usage)
{
    // No header text, so the default "term 5>list name" header is used, and no text for empty
    // entries.
    DrawHasSkillList(dest, x, y, entries, list, first, rows, showNum, priceMode, usage, nullptr, nullptr, nullptr,
                     nullptr, nullptr);
}

void DrawHasSkillList_ForUser(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cHasSkill> &entries,
                              int list, int first, int rows, int showNum, int priceMode, int usage,
                              const cChara *user)
{
    // Only the user's learning condition can dim a row.
    DrawHasSkillList(dest, x, y, entries, list, first, rows, showNum, priceMode, usage, nullptr, nullptr, user,
                     nullptr, nullptr);
}

void cParty::DrawStock(SURFACE_DATA *dest, int x, int y, int list, int first, int rows, int showNum,
                       int priceMode) const
{
    // An unknown list draws nothing, not even the box.
    if (!InRange(m_vStock, list)) return;
    DrawHasSkillList_NoText(dest, x, y, m_vStock[static_cast<size_t>(list)], list, first, rows, showNum, priceMode,
                            0);
}

// --- previews of the next list ---------------------------------------------------

int NextPreviewList(int list, int kind)
{
    // With the two-lists option off there is never a preview.
    if (!g_System.m_bTwoSkillLists) return -1;
    int next = list;
    // NextUsableSkillList steps forward from list and wraps past the last list. With usable lists
    // 0 and 2, list 0 previews 2 and list 2 previews 0. With only one usable list, or none, next
    // ends equal to list and the result is -1, as it is for a list FindList does not find.
    NextUsableSkillList(next, kind);
    return next != list && FindList(next) ? next : -1;
}

void DrawCharaNextSkillList(int x, int y, const cChara *unit, int list, int kind, int usage)
{
    // No preview for a missing unit or an unused record.
    if (!unit || unit->m_nClass == 0) return;
    const int next = NextPreviewList(list, kind);
    if (next < 0 || !InRange(unit->m_vSlotSkill, next)) return;
    // The preview shows at most kPreviewRowsMax rows, starting from row 0.
    const int rows = std::min(unit->m_vSlotSkill[static_cast<size_t>(next)].Count(), kPreviewRowsMax);
    // Always the slot view on the back buffer, with no slot rules.
    unit->DrawSkillList(&g_DD.sdBackBuffer, x, y, next, 0, rows, usage, nullptr, 0);
}

void DrawCharaNextSkillList_NoMark(int x, int y, const cChara *unit, int list, int kind)
{
    // Same preview with usage 0.
    DrawCharaNextSkillList(x, y, unit, list, kind, 0);
}

void DrawBattleCharaNextSkillList(int x, int y, const cBattleChara *chara, int list, int kind, int quick)
{
    if (!chara || chara->m_nClass == 0) return;
    const int next = NextPreviewList(list, kind);
    if (next < 0 || !InRange(chara->m_vAcqSkill, next)) return;
    const int rows = std::min(chara->m_vAcqSkill[static_cast<size_t>(next)].Count(), kPreviewRowsMax);
    // The battle window is drawn for the next list with the same quick flag as the current window.
    chara->DrawSkillList(&g_DD.sdBackBuffer, x, y, next, 0, rows, quick);
}

void DrawNextHasSkillList(SURFACE_DATA *dest, int x, int y, const HasSkillTable &stock, int list, int kind,
                          int rows, int usage)
{
    const int next = NextPreviewList(list, kind);
    if (next < 0 || !InRange(stock, next)) return;
    const VECTOR_CLASS<cHasSkill> &entries = stock[static_cast<size_t>(next)];
    // The rows are capped by the entry count as well as by `rows`. Counts are shown, prices are
    // not, and no user test dims a row.
    DrawHasSkillList_ForUser(dest, x, y, entries, next, 0, std::min(rows, entries.Count()), 1, kPriceNone, usage,
                             nullptr);
}

void DrawNextHasSkillList_Plain(SURFACE_DATA *dest, int x, int y, const HasSkillTable &stock, int list,
                                int kind, int rows)
{
    // Same preview with usage 0.
    DrawNextHasSkillList(dest, x, y, stock, list, kind, rows, 0);
}

void DrawBattleNextHasSkillList(SURFACE_DATA *dest, int x, int y, const HasSkillTable &stock, int list,
                                int kind, const cChara *user)
{
    const int next = NextPreviewList(list, kind);
    if (next < 0 || !InRange(stock, next)) return;
    const VECTOR_CLASS<cHasSkill> &entries = stock[static_cast<size_t>(next)];
    // Up to kPreviewRowsMax rows, with the battle stock usage; the user's learning condition can
    // dim a row.
    DrawHasSkillList_ForUser(dest, x, y, entries, next, 0, std::min(entries.Count(), kPreviewRowsMax), 1,
                             kPriceNone, kBattleStockUsage, user);
}

void DrawSkillListTabs(SURFACE_DATA *dest, int x, int y, int list, int kind)
{
    // No tabs without a target surface or with fewer than two usable lists.
    if (!dest || CountUsableSkillLists(kind) < 2) return;
    for (int l = 0; l < g_vecSkillList.Count(); ++l) {
        if (!IsSkillListUsable(l, kind)) continue;
        const char *name = g_vecSkillList[static_cast<size_t>(l)].m_strName.c_str();
        // Each tab is (name width + 1) * kRowHeight wide and its name is inset by half a row. Tabs
        // are separated by 4 px.
        const int w = (GetStringWidth(name) + 1) * kRowHeight;
        g_Font[kRowFont].DrawBox(dest, x, y, w, kRowHeight);
        // When `list` is not a usable list, every tab is dimmed.
        g_Font[l == list ? kRowFont : kDimFont].Printf(dest, x + kRowHeight / 2, y, "%s", name);
        x += w + 4;
    }
}

// --- key help -----------------------------------------------------------------

std::string SkillMenuKeyHelpText(int list, int usableLists, int reserveView, int noSwitch, int noReserveKey,
                                 int charaKeys, int swapKey)
{
    std::string text;
    // Null or empty terms are skipped, and a line feed goes only between parts, never at the end.
    auto add = [&](const char *part) {
        if (!part || !*part) return;
        if (!text.empty()) text += "\n";
        text += part;
    };
    // The list-switch and character-switch keys are shown only outside the reserve view. Term 11
    // needs switching allowed as well as charaKeys.
    if (!reserveView) {
        if (usableLists > 1) add(SystemTerm(8));
        if (!noSwitch && charaKeys) add(SystemTerm(11));
    }
    const cSkillList *l = FindList(list);
    // For a list with a reserve, the key shows term 9 in the reserve view and term 10 in the slot
    // view. It is left out when switching is off or noReserveKey is set.
    if (!noSwitch && l && l->m_bReserve && !noReserveKey) add(SystemTerm(reserveView ? 9 : 10));
    // Two usable lists with charaKeys on, no swap key and no reserve give "term 8\nterm 11".
    if (swapKey) add(SystemTerm(12));
    return text;
}

void DrawSkillMenuKeyHelp(SURFACE_DATA *dest, int x, int y, int list, int rows, int usableLists, int reserveView,
                          int noSwitch, int noReserveKey, int charaKeys, int swapKey)
{
    const std::string text =
        SkillMenuKeyHelpText(list, usableLists, reserveView, noSwitch, noReserveKey, charaKeys, swapKey);
    if (text.empty()) return;
    // The help box sits 20 px below the bottom of the window's rows and is sized to its text.
    g_Font[kRowFont].DrawTextBoxAuto(dest, x, y + rows * kRowHeight + 20, text.c_str());
}
