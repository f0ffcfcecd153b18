// The preparation phases that change no member of the party: the window
// settings with the difficulty (phase 12) and the help texts (phase 13).
#include <windows.h>

#include "data/Database.h"
#include "data/ParamMath.h"
#include "data/PartyVal.h"
#include "game/battle/Party.h"
#include "game/menus/ReadyDraw.h"
#include "game/menus/ReadyScene.h"
#include "game/shell/Font.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"
#include "game/shell/Tone.h"

using namespace readydraw;

namespace {

// kDecide and kCancel are bits of m_wButton. Rows and value cells are 16 pixels. kItemBack is the
// first command position that leaves the phase instead of editing a value.
constexpr uint16_t kDecide = 1, kCancel = 2;
constexpr int kRowH = 16;
constexpr int kCell = 16;
constexpr int kFont = 2;
constexpr int kConfigCentreX = 320, kConfigY = 320;
constexpr int kHelpRows = 20;
constexpr int kItemBack = 4;

// Only the first input state is read.
const INPUT_STATE &Player() { return g_vecInput.At(0); }

// Config item: where its value lives and its range.
struct ConfigRange {
    // Inclusive bounds handed to AddClamp.
    int lo, hi;
};

// Returns the party variable record that supplies item 0's bounds. It is null when the system's
// index lies outside the database's list.
const cPtVal *DifficultyVar()
{
    const int n = g_System.m_nDifficultyVar;
    return n >= 0 && n < g_Database.m_vPtVal.Count() ? &g_Database.m_vPtVal[n] : nullptr;
}

// Command positions 0 to 3 map to the value they edit: 0 is the party growth value, and 1 to 3 are
// the window colour, brightness and alpha. Any other position, and item 0 when no reference
// exists, gets a shared static scratch int. Callers can therefore read and write through the
// result without a null check.
int *ConfigValue(int item)
{
    static int none = 0;
    switch (item) {
    case 0: {
        int *v = g_Party.GetGrowthGValRef();
        return v ? v : &none;
    }
    case 1: return &g_Party.m_nWindowColor;
    case 2: return &g_Party.m_nWindowBright;
    case 3: return &g_Party.m_nWindowAlpha;
    default: return &none;
    }
}

ConfigRange ConfigRangeOf(int item)
{
    // Fixed bounds apply to the tone items: colour 0..359, brightness -255..255 and alpha 0..255.
    // Every other item takes the difficulty variable's min and max, or 0..0 when that variable is
    // missing.
    static const ConfigRange kTone[3] = {{0, 359}, {-255, 255}, {0, 255}};
    if (item >= 1 && item <= 3) return kTone[item - 1];
    const cPtVal *var = DifficultyVar();
    return var ? ConfigRange{var->m_nMin, var->m_nMax} : ConfigRange{0, 0};
}

int Digits(int v)
{
    int n = 1;
    // Counts the decimal digits of the magnitude: 359 gives 3, -255 gives 3 and 0 gives 1.
    for (v = v < 0 ? -v : v; v >= 10; v /= 10) ++n;
    return n;
}

// Cells a row needs beyond its text for its value.
int ValueCells(int item)
{
    // Item 0's width depends on its maximum: a maximum of 100 needs 3 + 2 = 5 cells. Item 1 gets 5
    // cells and every other item 6.
    if (item == 0) return Digits(ConfigRangeOf(0).hi) + 2;
    return item == 1 ? 5 : 6;
}

WINDOW_TONE PartyTone()
{
    return WindowToneFromParty(g_Party.m_nWindowColor, g_Party.m_nWindowBright, g_Party.m_nWindowAlpha);
}

int CountStep(uint16_t direction)
{
    // The first matching bit wins, checked in the order up, down, right, left. Up and down step by
    // 1, right and left by 10.
    if (direction & kCursorUp) return 1;
    if (direction & kCursorDown) return -1;
    if (direction & kCursorRight) return 10;
    if (direction & kCursorLeft) return -10;
    return 0;
}

}  // namespace

// The configuration window: one row per shown command with " %d" and the
// item's value; wide enough for the longest row. Returns its height.
int DrawConfigWindow(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cCmd> &cmds)
{
    // The first pass only measures. It counts enabled commands alone, so its row count matches the
    // rows drawn in the second pass. widest starts at 1, so the box is at least two cells wide.
    int widest = 1, row = 0;
    for (int i = 0; i < cmds.Count(); ++i) {
        if (!cmds[i].m_bEnable) continue;
        // Only positions 0 to 3 show a value and so add value cells. For example, a 4-cell name
        // for item 1 needs 4 + 5 = 9 cells, giving a box (9 + 1) * 16 = 160 pixels wide.
        const int cells = GetStringWidth(cmds[i].m_strName.c_str()) + (i <= 3 ? ValueCells(i) : 0);
        if (cells > widest) widest = cells;
        ++row;
    }
    const int height = row * kRowH;
    // A null dest only measures; PhaseConfig uses this to get the height for TintWindowSkin.
    if (!dest) return height;
    FONT_CLASS &font = g_Font[kFont];
    font.DrawBox(dest, x, y, (widest + 1) * kCell, height);
    row = 0;
    for (int i = 0; i < cmds.Count(); ++i) {
        if (!cmds[i].m_bEnable) continue;
        // The value printed is the live one, so an edit shows in the next frame's window.
        if (i <= 3)
            font.Printf(dest, x + kCell, y + row * kRowH, "%s %d", cmds[i].m_strName.c_str(), *ConfigValue(i));
        else
            font.Printf(dest, x + kCell, y + row * kRowH, "%s", cmds[i].m_strName.c_str());
        ++row;
    }
    return height;
}

// --- window settings ---------------------------------------------------------------------

void cReadyScene::PhaseConfig()
{
    const VECTOR_CLASS<cCmd> &cmds = g_System.m_vecConfigCmd;
    const uint16_t buttons = Player().m_wButton;
    // The window is centred on x 320, and its left edge is also the cursor's x.
    const int left = cCmd::GetCenterLeft(kConfigCentreX, cmds);
    if (m_nSubState == 0) {
        g_Cursor.m_lpCurrent->Clear();
        m_nSubState = 1;
    }
    if (m_nSubState == 1) {
        // The rows are the enabled commands. GetCmdNum turns a row back into a command position.
        g_Cursor.MoveGrid(Player().m_wDirection, left, kConfigY, 0, kRowH, 1, cCmd::GetCmdCount(cmds));
        PlayCursorSE(Player().m_wDirection, 2, 0);
        if (buttons & kDecide) {
            PlaySystemSE(kSeDecide);
            const int item = cCmd::GetCmdNum(g_Cursor.m_lpCurrent->nRow, cmds);
            // Positions from 4 up leave the phase. Smaller positions start editing after the old
            // value is remembered for cancel.
            if (item >= kItemBack) {
                ReturnToMenu();
                return;
            }
            m_nConfigItem = item;
            m_nConfigOld = *ConfigValue(item);
            g_Cursor.Push(1);
            // Editing uses sub-state 3. Every sub-state other than 1 runs the editing branch
            // below.
            m_nSubState = 3;
            return;
        }
        if (buttons & kCancel) {
            PlaySystemSE(kSeCancel);
            ReturnToMenu();
            return;
        }
    } else {
        const int step = CountStep(Player().m_wDirection);
        if (step) {
            const ConfigRange range = ConfigRangeOf(m_nConfigItem);
            // The value is clamped, not wrapped: brightness at 250 plus 10 stays at 255.
            AddClamp(*ConfigValue(m_nConfigItem), step, range.lo, range.hi);
            // The windows show the new tone at once.
            if (m_nConfigItem >= 1) TintWindowSkin(PartyTone(), DrawConfigWindow(nullptr, 0, 0, cmds));
        }
        // Decide keeps the edited value and cancel restores the old one. Both re-apply the party
        // tone so the windows match the final value, then pop back to the row cursor.
        if (buttons & (kDecide | kCancel)) {
            if (buttons & kDecide) {
                PlaySystemSE(kSeDecide);
            } else {
                PlaySystemSE(kSeCancel);
                *ConfigValue(m_nConfigItem) = m_nConfigOld;
            }
            ApplyWindowTone(PartyTone());
            g_Cursor.Pop(1);
            m_nSubState = 1;
            return;
        }
    }
    DrawBase(0, 0);
    SURFACE_DATA *back = Back();
    DrawConfigWindow(back, left, kConfigY, cmds);
    // While editing, the row keeps a mark and the arrow moves one cell past the value. With 9
    // cells it stands 160 pixels right of the row's x.
    if (m_nSubState == 3 && m_nConfigItem < cmds.Count()) {
        const CURSOR_MEMORY &at = *g_Cursor.m_lpCurrent;
        Mark(at.nX, at.nY);
        const int cells = GetStringWidth(cmds[m_nConfigItem].m_strName.c_str()) + ValueCells(m_nConfigItem);
        Arrow(at.nX + kCell * (cells + 1), at.nY);
    } else {
        Arrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
    }
}

// --- help ------------------------------------------------------------------------------------

namespace {

// Wraps plain strings as enabled commands, so the command-window drawing and cursor helpers can
// list them.
VECTOR_CLASS<cCmd> NamesAsCommands(const std::vector<std::string> &names)
{
    VECTOR_CLASS<cCmd> cmds;
    for (const std::string &name : names) {
        cCmd c;
        c.m_strName = name;
        c.m_bEnable = 1;
        cmds.push_back(c);
    }
    return cmds;
}

// The commands of a scrolling list from its top, at most `rows`.
VECTOR_CLASS<cCmd> Window(const VECTOR_CLASS<cCmd> &cmds, int top, int rows)
{
    VECTOR_CLASS<cCmd> shown;
    // For example, 25 commands with top 10 and 20 rows give commands 10 to 24.
    for (int i = top; i < cmds.Count() && i < top + rows; ++i) shown.push_back(cmds[i]);
    return shown;
}

}  // namespace

std::vector<HelpCategory> GroupHelpTopics(const VECTOR_CLASS<cEdHelp> &records)
{
    std::vector<HelpCategory> categories;
    // Groups records under their parent string in order of first appearance, and each category
    // keeps its topics in record order. A parent seen again appends to its existing category.
    for (const cEdHelp &record : records) {
        HelpCategory *into = nullptr;
        for (HelpCategory &c : categories)
            if (lstrcmpA(c.strName.c_str(), record.m_strParent.c_str()) == 0) {
                into = &c;
                break;
            }
        if (!into) {
            // into is taken after the push_back, so a reallocation cannot leave it pointing at
            // freed storage.
            categories.push_back(HelpCategory{record.m_strParent, {}});
            into = &categories.back();
        }
        into->vTopics.push_back(HelpTopic{record.m_strTitle, record.m_vText});
    }
    return categories;
}

void cReadyScene::PhaseHelp()
{
    const uint16_t buttons = Player().m_wButton;
    const READY_POINT at = readylayout::kHelpCategories;
    if (m_nSubState == 0) {
        // The categories and their command list are rebuilt each time the phase starts from
        // sub-state 0.
        m_vHelp = GroupHelpTopics(g_Database.m_vHelp);
        std::vector<std::string> names;
        for (const HelpCategory &c : m_vHelp) names.push_back(c.strName);
        m_vHelpCmd = NamesAsCommands(names);
        m_nScrollTop = 0;
        g_Cursor.m_lpCurrent->Clear();
        m_nSubState = 1;
    }
    // The topic window stands 8 pixels right of the visible category window, level with the chosen
    // category's row on screen.
    const int catRow = m_nHelpCategory - m_nScrollTop;
    const int topicX = cCmd::GetWindowWidth(Window(m_vHelpCmd, m_nScrollTop, kHelpRows), kCell) + at.x + 8;
    const int topicY = readylayout::kHelpTopicsY + kRowH * catRow;
    switch (m_nSubState) {
    case 1:
        g_Cursor.MoveList(Player().m_wDirection, 1, m_nScrollTop, at.y, kRowH, at.x, kHelpRows, m_vHelpCmd.Count(),
                          0, nullptr);
        PlayCursorSE(Player().m_wDirection, 2, 0);
        if (buttons & kDecide) {
            const int row = g_Cursor.m_lpCurrent->nRow;
            // A row outside the categories, as with an empty help list, is ignored without a
            // sound.
            if (row < 0 || row >= int(m_vHelp.size())) return;
            PlaySystemSE(kSeDecide);
            m_nHelpCategory = row;
            std::vector<std::string> headings;
            // The chosen category's topic headings become the second list, scrolled from its top.
            for (const HelpTopic &t : m_vHelp[size_t(row)].vTopics) headings.push_back(t.strHeading);
            m_vTopicCmd = NamesAsCommands(headings);
            g_Cursor.Push(0);
            m_nScrollTop2 = 0;
            m_nSubState = 2;
            return;
        }
        if (buttons & kCancel) {
            PlaySystemSE(kSeCancel);
            ReturnToMenu();
            return;
        }
        break;
    case 2:
        g_Cursor.MoveList(Player().m_wDirection, 1, m_nScrollTop2, topicY, kRowH, topicX, kHelpRows,
                          m_vTopicCmd.Count(), 0, nullptr);
        PlayCursorSE(Player().m_wDirection, 2, 0);
        if (buttons & kDecide) {
            PlaySystemSE(kSeDecide);
            // Pages restart at 0 for each topic chosen.
            m_nHelpTopic = g_Cursor.m_lpCurrent->nRow;
            m_nHelpPage = 0;
            m_nSubState = 3;
            return;
        }
        if (buttons & kCancel) {
            BackTo(kSeCancel, 1);
            return;
        }
        break;
    case 3: {
        const HelpTopic *topic = nullptr;
        // The topic is looked up with bounds checks every frame. If none is found, pages is 0, and
        // decide or cancel leads back to the topic list.
        if (m_nHelpCategory >= 0 && m_nHelpCategory < int(m_vHelp.size())) {
            const std::vector<HelpTopic> &topics = m_vHelp[size_t(m_nHelpCategory)].vTopics;
            if (m_nHelpTopic >= 0 && m_nHelpTopic < int(topics.size())) topic = &topics[size_t(m_nHelpTopic)];
        }
        const int pages = topic ? topic->vPages.Count() : 0;
        if (buttons & kDecide) {
            // Decide pages forward and leaves after the last page. Cancel pages back and leaves
            // from the first page.
            if (m_nHelpPage + 1 < pages) {
                PlaySystemSE(kSeMessage);
                ++m_nHelpPage;
            } else {
                PlaySystemSE(kSeDecide);
                m_nSubState = 2;
            }
            return;
        }
        if (buttons & kCancel) {
            if (m_nHelpPage > 0) {
                PlaySystemSE(kSeMessage);
                --m_nHelpPage;
            } else {
                PlaySystemSE(kSeCancel);
                m_nSubState = 2;
            }
            return;
        }
        DrawBase(0, 0);
        // The page is drawn at the same 10000, 10000 position that CentredMessage uses.
        if (SURFACE_DATA *back = Back(); back && topic && m_nHelpPage < pages)
            g_Font[kFont].DrawTextBox(back, 10000, 10000, 0, 0, topic->vPages[m_nHelpPage].m_strText.c_str(), 0);
        return;
    }
    default:
        // An unknown sub-state restarts the phase, and the lists are rebuilt on the next frame.
        m_nSubState = 0;
        return;
    }
    DrawBase(0, 0);
    SURFACE_DATA *back = Back();
    if (back) cCmd::DrawCmdWindow(back, at.x, at.y, Window(m_vHelpCmd, m_nScrollTop, kHelpRows), 1);
    if (m_nSubState == 2) {
        // The mark stays on the chosen category, the previous cursor level, while the arrow is in
        // the topic list.
        if (g_Cursor.m_lpPrevious) Mark(g_Cursor.m_lpPrevious->nX, g_Cursor.m_lpPrevious->nY);
        if (back) cCmd::DrawCmdWindow(back, topicX, topicY, Window(m_vTopicCmd, m_nScrollTop2, kHelpRows), 1);
    }
    Arrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
}
