/*
 * Draws the skill and unit pieces that the menus share straight onto a given surface on each call,
 * keeping no state between calls. DrawHasSkillList_Plain is the core: a boxed list of owned-skill
 * rows with optional counts and prices. DrawHasSkillList and cParty::DrawStock reach it with no
 * header and no empty text. The key help of a skill menu is first built as text by
 * SkillMenuKeyHelpText and only then drawn, so the text can be had without a surface. Skills,
 * lists and classes are looked up by number on every call, and a lookup that finds nothing draws
 * nothing or an empty string.
 */
#include "game/menus/SkillWindows.h"

#include <string>

#include "data/AcqSkill.h"
#include "data/CharaTables.h"
#include "data/PartyVal.h"
#include "data/Project.h"
#include "data/Skill.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/shell/Blit.h"
#include "game/shell/CharaTexture.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"

using namespace charatables;

namespace {

constexpr int kRowFont = 2;
constexpr int kRowH = 16;
constexpr int kSymbolImage = 10;
constexpr int kMarkImage = 11;

// The system term n, or an empty string for any n outside the term table, so callers can format it
// without checking.
const char *Term(int n)
{
    return n >= 0 && n < g_System.m_vecTerm.Count() ? g_System.m_vecTerm[n].c_str() : "";
}

// Each column widens the base 208: counts add 64 and prices add 144, so both together give 208 +
// 64 + 144 = 416.
int WindowWidth(int showNum, int priceMode)
{
    if (showNum && priceMode) return 416;
    if (showNum) return 272;
    if (priceMode) return 352;
    return 208;
}

// The unit text of the list's currency.
const char *CurrencyUnit(int list)
{
    // An unknown list gives an empty unit, so the price column still prints without one.
    const cSkillList *l = FindList(list);
    return l ? g_Party.GetPartyValUnit(l->m_nTradeVar) : "";
}

}  // namespace

void DrawHasSkillList_Plain(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cHasSkill> &entries, int list,
                            int first, int rows, int showNum, int priceMode, const char *header,
                            const char *emptyText)
{
    if (!dest) return;
    FONT_CLASS &font = g_Font[kRowFont];
    // The height counts one header row plus the visible rows: 15 rows make a box 16 * 16 = 256
    // pixels high.
    font.DrawBox(dest, x, y, WindowWidth(showNum, priceMode), (rows + 1) * kRowH);
    const cSkillList *l = FindList(list);
    if (header)
        font.Printf(dest, x, y, "%s", header);
    else
        font.Printf(dest, x, y, "%s>%s", Term(5), l ? l->m_strName.c_str() : "");
    // Rows start at entry `first`, and the loop stops at the first index outside the entries, so a
    // short list leaves the rest of the box blank.
    for (int r = 0; r < rows; ++r) {
        const int i = first + r;
        if (i < 0 || i >= entries.Count()) break;
        const cHasSkill &e = entries[i];
        const int rowY = y + kRowH * (r + 1);
        // A skill number of 0 means an empty entry; such a row, or one whose skill is not found,
        // shows emptyText or stays blank.
        const cSkill *skill = e.m_nSkill ? FindSkill(e.m_nList, e.m_nSkill) : nullptr;
        if (!skill) {
            if (emptyText) font.Printf(dest, x + 16, rowY, "%s", emptyText);
            continue;
        }
        font.Printf(dest, x + 16, rowY, "%s", skill->m_strName.c_str());
        // With prices, the price sits at x + 208 and the count moves out to x + 320; without
        // prices, the count takes x + 208.
        const int numX = x + 320 - (priceMode ? 0 : 112);
        if (showNum && e.m_nNum != kUnlimitedGoods) font.Printf(dest, numX, rowY, "%2d%s", e.m_nNum, Term(13));
        if (priceMode) {
            // Sell mode asks the skill for its selling price; any other nonzero mode shows its
            // buying price m_nPrice.
            const int price = priceMode == kPriceSell ? skill->GetSellPrice() : skill->m_nPrice;
            font.Printf(dest, x + 208, rowY, "%6d%s", price, CurrencyUnit(e.m_nList));
        }
    }
}

void DrawHasSkillList(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cHasSkill> &entries, int list,
                      int first, int rows, int showNum, int priceMode)
{
    DrawHasSkillList_Plain(dest, x, y, entries, list, first, rows, showNum, priceMode, nullptr, nullptr);
}

std::string SkillMenuKeyHelpText(int list, int usableLists, int reserveView, int noSwitch, int noReserveKey,
                                 int charaKeys, int swapKey)
{
    std::string text;
    // Null or empty terms are skipped, and a line feed goes only between parts, so the text never
    // starts or ends with a break.
    auto add = [&](const char *part) {
        if (!part || !*part) return;
        if (!text.empty()) text += "\n";
        text += part;
    };
    // The reserve view leaves out the list-switch and character keys; the reserve and swap keys
    // can still appear.
    if (!reserveView) {
        if (usableLists > 1) add(Term(8));
        if (!noSwitch && charaKeys) add(Term(11));
    }
    const cSkillList *l = FindList(list);
    // The reserve key needs a found list with a reserve, with switching and the reserve key both
    // allowed; it shows term 9 in the reserve view and term 10 outside it.
    if (!noSwitch && l && l->m_bReserve && !noReserveKey) add(Term(reserveView ? 9 : 10));
    if (swapKey) add(Term(12));
    return text;
}

void DrawSkillMenuKeyHelp(SURFACE_DATA *dest, int x, int y, int list, int rows, int usableLists, int reserveView,
                          int noSwitch, int noReserveKey, int charaKeys, int swapKey)
{
    const std::string text =
        SkillMenuKeyHelpText(list, usableLists, reserveView, noSwitch, noReserveKey, charaKeys, swapKey);
    // Empty help draws no box at all.
    if (text.empty() || !dest) return;
    // The box sits 20 pixels under the list's rows: with 10 rows it goes at y + 180.
    g_Font[kRowFont].DrawTextBoxAuto(dest, x, y + rows * kRowH + 20, text.c_str());
}

void DrawSkillHelp(SURFACE_DATA *dest, int x, int y, int list, int skill)
{
    const cSkill *s = skill ? FindSkill(list, skill) : nullptr;
    if (!s || !dest) return;
    FONT_CLASS &font = g_Font[kRowFont];
    font.DrawBox(dest, x, y, 608, kRowH);
    font.Printf(dest, x, y, "%s", s->m_strHelp.c_str());
}

void cAcqSkill::DrawHelp(SURFACE_DATA *dest, int x, int y) const
{
    DrawSkillHelp(dest, x, y, m_nList, m_nSkill);
}

void cChara::DrawMapChip(SURFACE_DATA *dest, int x, int y, int byPlacement) const
{
    // A unit with no class, or a defeated one, draws nothing.
    if (!dest || m_nClass == 0 || UnitDefeated(*this)) return;
    const cClass *cls = FindClass(m_nClass);
    if (!cls) return;
    const int c = cls->m_nGraphic;
    // With byPlacement the chip darkens for a unit already placed on the map; otherwise it darkens
    // for a unit that has acted.
    const bool dark = byPlacement ? UnitOnMap(*this) != 0 : UnitActed(*this) != 0;
    SURFACE_DATA *sheet = &g_SystemSurface[dark ? kGreyMapCharaImage : kMapCharaImage];
    if (dark && byPlacement) RefreshGreyMapChara(sheet);
    // The sheet has 20 graphics per column, with a friend and an enemy column for each group.
    // Graphic 45 of an enemy takes column (45 / 20) * 2 + 1 = 5 and row 45 % 20 = 5, so its source
    // is (160, 160).
    DDBlt(dest, x, y, 32, 32, sheet, 32 * ((c / 20) * 2 + (m_bEnemy ? 1 : 0)), 32 * (c % 20), DDBLT_TRANSPARENT);
    // The category symbol appears only with m_bDisplay2 set in the auto battle mode. The range
    // checks skip it when the equipped skill or its category is not found.
    if (g_Party.m_bDisplay2 && g_System.m_nBattleMode == kBattleModeAuto) {
        int list = -1, entry = -1;
        FindEquipSkill(&list, &entry);
        const cSkill *skill = nullptr;
        if (list >= 0 && list < m_vSlotSkill.Count() && entry >= 0 && entry < m_vSlotSkill[list].Count())
            skill = FindSkill(list, m_vSlotSkill[list][entry].m_nSkill);
        const cSkillList *l = FindList(list);
        if (skill && l && skill->m_nCategory >= 0 && skill->m_nCategory < l->m_vCateg.Count()) {
            // Symbol n is read from a grid of 32 cells of 16 pixels per row: n = 40 takes source
            // (128, 16).
            const int n = l->m_vCateg[skill->m_nCategory].m_nSymbol;
            DDBlt(dest, x + 16, y + 16, 16, 16, &g_SystemSurface[kSymbolImage], (n % 32) * 16, (n / 32) * 16,
                  DDBLT_TRANSPARENT);
        }
    }
    if (UnitLeader(*this)) DDBlt(dest, x + 16, y, 16, 16, &g_SystemSurface[kMarkImage], 64, 16, DDBLT_TRANSPARENT);
}

void cParty::DrawStock(SURFACE_DATA *dest, int x, int y, int list, int first, int rows, int showNum,
                       int priceMode) const
{
    // A list index outside the stock draws nothing.
    if (list < 0 || list >= m_vStock.Count()) return;
    DrawHasSkillList(dest, x, y, m_vStock[list], list, first, rows, showNum, priceMode);
}
