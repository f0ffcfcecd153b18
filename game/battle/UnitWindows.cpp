/*
 * Draws a unit's face, map chip and status window, and the information box of a land. The map chip
 * shows the set skill icon, the leader mark and an HP bar. These read the system settings, the
 * party's display switches and the skill lists. Small helpers draw icons, marks and small numbers
 * from the system sheets, and look up system terms with an empty string for unknown numbers.
 */
#include "game/battle/UnitWindows.h"

#include <algorithm>
#include <string>

#include "data/CharaTables.h"
#include "data/Land.h"
#include "data/Strings.h"
#include "game/battle/Party.h"
#include "game/battle/SceneQuery.h"
#include "game/battle/Unit.h"
#include "game/shell/Blit.h"
#include "game/shell/CharaTexture.h"
#include "game/shell/Effects.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/MenuServices.h"

using namespace charatables;

namespace {

// Entry 2 of a skill list's command table: "装備".
constexpr int kEquipCmd = 2;
// Parameter information entries of the status window's left rows.
constexpr int kInfoLevel = 9;
// Level, experience and movement must stay consecutive, because the status window indexes its left
// values by n - kInfoLevel.
constexpr int kInfoExp = 10;
constexpr int kInfoMove = 11;
// The HP bar of a map chip.
constexpr int kHpBarWidth = 30;
// At or below this share of maximum HP, the bar uses the low cell.
constexpr double kHpBarLowRatio = 0.4;
constexpr uint32_t kDarkTwinTint = 0xFF808080;
// Faces are cut as 48-pixel cells and drawn stretched to (size + 1) × 48 pixels.
constexpr int kFaceCell = 48;

// Null for a number outside the parameter information table.
const cParamInfo *ParamInfo(int n)
{
    return InRange(g_System.m_vecParamInfo, n) ? &g_System.m_vecParamInfo[static_cast<size_t>(n)] : nullptr;
}

// " %Nd" with the entry's digit count.
std::string ValueText(const char *pattern, int digits, int value)
{
    // Formats in two passes: " %%%dd" with 4 digits first becomes " %4d", and value 12 then
    // becomes "   12".
    char format[32];
    std::snprintf(format, sizeof format, pattern, digits);
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Callers multiply this width by 16 to get a pixel offset.
int Width(const std::string &text)
{
    return GetStringWidth(text.c_str());
}

}  // namespace

// An unknown term number yields an empty string rather than null.
const char *SystemTerm(int n)
{
    return InRange(g_System.m_vecTerm, n) ? g_System.m_vecTerm[static_cast<size_t>(n)].c_str() : "";
}

// The symbol sheet holds 32 icons per row in 16-pixel cells, so icon 37 comes from x 80, y 16. A
// negative number draws nothing.
void DrawIcon(SURFACE_DATA *dest, int x, int y, int n)
{
    if (n < 0) return;
    DDBlt(dest, x, y, 16, 16, &g_SystemSurface[kSymbolSheetImage], (n % 32) * 16, (n / 32) * 16, DDBLT_TRANSPARENT);
}

void DrawMark(SURFACE_DATA *dest, int x, int y, MarkCell cell)
{
    DDBlt(dest, x, y, 16, 16, &g_SystemSurface[kMarkSheetImage], cell.x, cell.y, DDBLT_TRANSPARENT);
}

// A one-pixel line along the bottom of a 16-pixel header row.
void DrawHeaderLine(SURFACE_DATA *dest, int x, int y, int w)
{
    DDFillRect(dest, x, y + 15, w, 1, kHeaderLineColour);
}

void DrawSmallNumber(SURFACE_DATA *dest, int x, int y, int value)
{
    DDDrawNumber(dest, x, y, 8, 8, &g_SystemSurface[kSmallDigitImage], 0, 0, DDBLT_TRANSPARENT, value, 2, 0);
}

// Enabled only in automatic battle, and only when the list has entry 2 in its command table and
// that entry is enabled.
int IsEquipCmdEnabled(int list)
{
    if (g_System.m_nBattleMode != kBattleModeAuto) return 0;
    const cSkillList *l = FindList(list);
    if (!l || !InRange(l->m_vCmd, kEquipCmd)) return 0;
    return l->m_vCmd[kEquipCmd].m_bEnable ? 1 : 0;
}

// Each class owns two face images: class 3 uses image 6, or 7 for the alternate. A missing image
// draws nothing.
void cChara::DrawFace(SURFACE_DATA *dest, int x, int y, int size, int alternate) const
{
    if (m_nClass == 0) return;
    const int n = m_nClass * 2 + (alternate ? 1 : 0);
    if (!InRange(g_vClassChara, n)) return;
    const int side = (size + 1) * kFaceCell;
    DDBltStretch(dest, x, y, side, side, &g_vClassChara[static_cast<size_t>(n)], 0, 0, kFaceCell, kFaceCell,
                 DDBLT_TRANSPARENT);
}

// Nothing is drawn for an unused or defeated unit. While placing units, those already on the map
// are greyed. Otherwise, units that have acted are greyed.
void cChara::DrawMapChip(SURFACE_DATA *dest, int x, int y, int byPlacement) const
{
    if (m_nClass == 0 || UnitDefeated(*this)) return;
    const cClass *cls = FindClass(m_nClass);
    if (!cls) return;
    const int c = cls->m_nGraphic;
    const bool dark = byPlacement ? UnitOnMap(*this) != 0 : UnitActed(*this) != 0;
    SURFACE_DATA *sheet = &g_SystemSurface[dark ? kGreyMapCharaImage : kMapCharaImage];
    // The dark twin is drawn again once the sheet was loaded anew.
    if (byPlacement) RefreshGreyMapChara(&g_SystemSurface[kGreyMapCharaImage]);
    // Graphic c takes the column pair (c / 20) × 2, plus 1 for enemies, and row c % 20. Enemy
    // graphic 23 is cut from x 96, y 96.
    DDBlt(dest, x, y, 32, 32, sheet, 32 * ((c / 20) * 2 + (m_bEnemy ? 1 : 0)), 32 * (c % 20), DDBLT_TRANSPARENT);
    // The set skill's category icon sits in the chip's lower right quarter, only in automatic
    // battle with this display switch on.
    if (g_Party.m_bDisplay2 && g_System.m_nBattleMode == kBattleModeAuto) {
        int list = -1, entry = -1;
        FindEquipSkill(&list, &entry);
        const cSkillList *l = FindList(list);
        if (l && InRange(m_vSlotSkill, list) && InRange(m_vSlotSkill[static_cast<size_t>(list)], entry)) {
            const cSkill *skill = FindSkill(list, m_vSlotSkill[static_cast<size_t>(list)][static_cast<size_t>(entry)].m_nSkill);
            if (skill && skill->m_nIndex != 0 && InRange(l->m_vCateg, skill->m_nCategory))
                DrawIcon(dest, x + 16, y + 16, l->m_vCateg[static_cast<size_t>(skill->m_nCategory)].m_nSymbol);
        }
    }
    if (UnitLeader(*this)) DrawMark(dest, x + 16, y, kLeaderMark);
    const cParam &hp = m_Param[kParamHP];
    // Drawn only on the map scene and only for a positive maximum HP, which also keeps the
    // divisions from dividing by zero.
    if (g_Party.m_bDisplay3 && CurrentSceneType() == kSceneMap && hp.m_nValue > 0) {
        SURFACE_DATA *marks = &g_SystemSurface[kMarkSheetImage];
        DDBlt(dest, x + 1, y, kHpBarWidth, 1, marks, kHpBarBack.x, kHpBarBack.y, DDBLT_TRANSPARENT);
        const double ratio = static_cast<double>(hp.m_nCurrent) / hp.m_nValue;
        // 30 × current / maximum: 12 of 40 HP gives 9 pixels, and its 0.3 ratio picks the low
        // cell. Widths above 30 are cut to 30, and a width of 0 or less draws no fill.
        const int w = static_cast<int>(static_cast<double>(kHpBarWidth) * hp.m_nCurrent / hp.m_nValue);
        const MarkCell bar = ratio <= kHpBarLowRatio ? kHpBarLow : kHpBarHigh;
        if (w > 0) DDBlt(dest, x + 1, y, std::min(w, kHpBarWidth), 1, marks, bar.x, bar.y, DDBLT_TRANSPARENT);
    }
}

void cChara::DrawStatusWindow(SURFACE_DATA *dest, int x, int y, int details) const
{
    if (m_nClass == 0) return;
    FONT_CLASS &font = g_Font[kRowFont];
    const cClass *cls = FindClass(m_nClass);
    font.DrawBox(dest, x, y, kStatusWidth, kStatusHeight);
    DrawFace(dest, x, y - 4, 0, 0);
    font.Printf(dest, x + 2, y + 48, "%s\n%s", m_strName.c_str(), cls ? cls->m_strName.c_str() : "");

    // Level, experience and movement.
    const int leftValues[] = {m_nLevel, m_nExp, cls ? cls->m_nMove : 0};
    // Left rows start 80 pixels down and take one row for each shown entry of level, experience
    // and movement.
    int rowY = y + 80;
    for (int n = kInfoLevel; n <= kInfoMove; ++n) {
        const cParamInfo *info = ParamInfo(n);
        if (!info || !info->m_bShow) continue;
        const std::string value = ValueText(" %%%dd", info->m_nDigits, leftValues[n - kInfoLevel]);
        font.Printf(dest, x, rowY, "%s", info->m_strName.c_str());
        font.Printf(dest, x + 16 * Width(info->m_strName), rowY, "%s", value.c_str());
        if (n == kInfoMove && cls && cls->m_bFly)
            DrawMark(dest, x + 16 * (Width(info->m_strName) + Width(value)), rowY, kFlyingMark);
        rowY += kRowHeight;
    }

    // The nine parameters.
    const int px = x + kStatusHalf;
    // The widest shown parameter name sets one value column for all nine rows.
    int nameW = 0;
    for (int p = 0; p < kParamCount; ++p) {
        const cParamInfo *info = ParamInfo(p);
        if (info && info->m_bShow) nameW = std::max(nameW, Width(info->m_strName));
    }
    rowY = y;
    for (int p = 0; p < kParamCount; ++p) {
        const cParamInfo *info = ParamInfo(p);
        if (!info || !info->m_bShow) continue;
        const cParam &param = m_Param[p];
        std::string value = ValueText(" %%%dd", info->m_nDigits, param.m_nCurrent);
        // HP and SP show current and maximum. Other parameters show the maximum in parentheses
        // only with details on.
        if (p == kParamHP || p == kParamSP)
            value += ValueText(" / %%%dd", info->m_nDigits, param.m_nValue);
        else if (details)
            value += ValueText("  (%%%dd)", info->m_nDigits, param.m_nValue);
        font.Printf(dest, px, rowY, "%s", info->m_strName.c_str());
        font.Printf(dest, px + 16 * nameW, rowY, "%s", value.c_str());
        rowY += kRowHeight;
    }

    // The senses of the lists that show them: one row per list, continued
    // on the next row at the same indent where the symbols reach the
    // parameters' half.
    rowY = y + 128;
    // Sense rows start 128 pixels down. A list with no nonzero sense still takes a row.
    for (int list = 0; list < g_vecSkillList.Count(); ++list) {
        const cSkillList &l = g_vecSkillList[static_cast<size_t>(list)];
        if (!l.m_bShowSenseInStatus) continue;
        if (!l.m_strSenseLabel.empty()) font.Printf(dest, x, rowY, "%s", l.m_strSenseLabel.c_str());
        const int indent = x + 16 * Width(l.m_strSenseLabel);
        int sx = indent;
        for (int c = 0; c < l.m_vCateg.Count(); ++c) {
            const int sense = SenseAt(m_vSense, list, c);
            if (sense == 0) continue;
            // Wraps only after at least one icon is on the row, so a long label cannot loop on
            // empty rows.
            if (sx >= x + kStatusHalf && sx > indent) {
                sx = indent;
                rowY += kRowHeight;
            }
            DrawIcon(dest, sx, rowY, l.m_vCateg[static_cast<size_t>(c)].m_nSymbol);
            if (l.m_bShowNeedSense) DrawSmallNumber(dest, sx, rowY + 8, sense);
            sx += 16;
        }
        rowY += kRowHeight;
    }

    // The set skill of automatic battle.
    if (g_System.m_nBattleMode == kBattleModeAuto) {
        int list = -1, entry = -1;
        FindEquipSkill(&list, &entry);
        // Shown only for a valid set slot whose list enables the equip command.
        if (InRange(m_vSlotSkill, list) && InRange(m_vSlotSkill[static_cast<size_t>(list)], entry) &&
            IsEquipCmdEnabled(list)) {
            const cAcqSkill &slot = m_vSlotSkill[static_cast<size_t>(list)][static_cast<size_t>(entry)];
            const cSkill *skill = FindSkill(list, slot.m_nSkill);
            if (skill && skill->m_nIndex != 0) {
                DrawMark(dest, x + kStatusHalf, y + 144, kSetSkillMark);
                skill->DrawRowPlain(dest, x + 240, y + 144, list, 0, 1, slot.m_nUsesLeft);
                // Kinds 0 and 1 show attack or magic plus the effect value: attack 30 with effect
                // 12 shows term 0 followed by 42.
                if (!skill->m_bIgnoreStats && (skill->m_nKind == 0 || skill->m_nKind == 1)) {
                    const int base = m_Param[skill->m_nKind == 0 ? kParamAttack : kParamMagic].m_nCurrent;
                    font.Printf(dest, x + 464, y + 144, "%s%d", SystemTerm(0), base + skill->m_nEffectValue);
                }
            }
        }
    }

    if (!m_strHelp.empty()) {
        // One line more than the help has newlines sets the box height.
        const int lines = 1 + static_cast<int>(std::count(m_strHelp.begin(), m_strHelp.end(), '\n'));
        font.DrawTextBoxSized(dest, x - 2, y + 168, 610, lines * kRowHeight, m_strHelp.c_str(), 0);
    }
}

// An impassable land's header gives term 51 and the name. Any other land's header gives the name,
// term 50 and the move cost. The help text always follows.
std::string LandInfoText(const cLand &land, int header)
{
    std::string text;
    if (header) {
        char line[512];
        if (land.m_bImpassable)
            std::snprintf(line, sizeof line, "%s   %s\n", SystemTerm(51), land.m_strName.c_str());
        else
            std::snprintf(line, sizeof line, "%s   %s %d\n", land.m_strName.c_str(), SystemTerm(50), land.m_nMoveCost);
        text = line;
    }
    return text + land.m_strHelp;
}

void cLand::DrawInfo(SURFACE_DATA *dest, int x, int y, int header) const
{
    const std::string text = LandInfoText(*this, header);
    // Without a header and with empty help, nothing is drawn.
    if (text.empty()) return;
    g_Font[kRowFont].DrawTextBoxAuto(dest, x, y, text.c_str());
}
