// Command lists of the menus and the command window drawn from one.
#include <algorithm>

#include "data/Report.h"
#include "data/SystemRecords.h"
#include "framework/TextRules.h"
#include "game/shell/Font.h"

namespace {

// The menus' font and cell.
constexpr int kCmdFont = 2;
constexpr int kCmdCell = 16;

// The widest enabled name, counted by CountTextChars; 0 when no command is enabled or every
// enabled name is empty.
int LongestEnabled(const VECTOR_CLASS<cCmd> &list)
{
    int longest = 0;
    for (const cCmd &cmd : list)
        if (cmd.m_bEnable) longest = std::max(longest, CountTextChars(cmd.m_strName.c_str()));
    return longest;
}

}  // namespace

int cCmd::GetCmdCount(const VECTOR_CLASS<cCmd> &list)
{
    int n = 0;
    for (const cCmd &cmd : list)
        if (cmd.m_bEnable) ++n;
    return n;
}

// Maps a visible row to a list index by skipping disabled entries: with enables [0, 1, 1], row 1
// gives index 2. A row past the enabled ones is reported and gives 0.
int cCmd::GetCmdNum(int row, const VECTOR_CLASS<cCmd> &list)
{
    int seen = 0;
    for (int i = 0; i < list.Count(); ++i) {
        if (!list[i].m_bEnable) continue;
        if (seen == row) return i;
        ++seen;
    }
    ECMSP("cCmd::GetCmdNum 番号が不正です！");
    return 0;
}

void cCmd::DrawCmdWindow(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cCmd> &list,
                         int withBox)
{
    if (list.empty()) return;
    const int count = GetCmdCount(list);
    const int longest = LongestEnabled(list);
    if (longest == 0) return;
    FONT_CLASS &font = g_Font[kCmdFont];
    // One extra cell of width leaves room for the indent: a longest name of 6 with 3 commands
    // gives a 112 by 48 box.
    if (withBox) font.DrawBox(dest, x, y, (longest + 1) * kCmdCell, count * kCmdCell);
    for (int j = 0; j < count; ++j) {
        const int n = GetCmdNum(j, list);
        const char *text = n >= 0 && n < list.Count() ? list[n].m_strName.c_str() : "";
        // Each text is indented one cell and sits on its own 16-pixel row.
        font.DrawText(dest, x + kCmdCell, y + kCmdCell * j, text, 0);
    }
}

// Centres the box width on x: a longest name of 6 gives x - 56. Returns x unchanged when there is
// nothing to draw.
int cCmd::GetCenterLeft(int x, const VECTOR_CLASS<cCmd> &list)
{
    const int longest = LongestEnabled(list);
    if (list.empty() || longest == 0) return x;
    return x - ((longest + 1) * kCmdCell) / 2;
}
