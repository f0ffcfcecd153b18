// The preparation phases that browse and keep: the stock view (phase 3),
// where two stock entries of a list can change places, and saving into a
// slot (phase 9).
#include "data/CharaTables.h"
#include "data/Project.h"
#include "data/Skill.h"
#include "game/battle/Party.h"
#include "game/battle/SkillLists.h"
#include "game/menus/ReadyDraw.h"
#include "game/menus/ReadyScene.h"
#include "game/menus/SaveSlots.h"
#include "game/battle/SkillWindows.h"
#include "game/shell/Font.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"

using namespace readydraw;

namespace {

// Runs two preparation phases as per-frame state machines on m_nSubState: 0 sets up, 1 browses, 2
// handles a pending choice. In the stock view the first Decide pushes a cursor level so the chosen
// row stays in m_lpPrevious while the cursor moves on, and a second Decide swaps the two entries
// of the current list; Button3 switches lists. In the save view Decide opens a two-row question
// under the slot list, and only its first row writes the slot. Each frame handles input first and
// returns early on a state change, drawing only when nothing changed.
constexpr uint16_t kDecide = 1, kCancel = 2, kButton3 = 4, kButton8 = 128;
constexpr int kRowH = 16;
constexpr int kFont = 2;
constexpr int kStockRows = 20;
constexpr int kHelpAbove = 24;
constexpr int kSaveRows = 20;
constexpr int kSaveAskX = 272, kSaveAskY = 400;

// Only the first input device drives these menus.
const INPUT_STATE &Player() { return g_vecInput.At(0); }

// Yields null for a list index outside the party's stock lists, so callers treat a bad
// m_nSkillList as an empty list.
VECTOR_CLASS<cHasSkill> *StockOf(int list)
{
    return list >= 0 && list < g_Party.m_vStock.Count() ? &g_Party.m_vStock[list] : nullptr;
}

// Rows drawn at once: the smaller of the entry count and the window height, e.g. 7 entries in a
// 20-row window give 7.
int ShownRows(int total, int most) { return total < most ? total : most; }

}  // namespace

// --- stock view ---------------------------------------------------------------

void cReadyScene::PhaseStock()
{
    const uint16_t buttons = Player().m_wButton;
    if (m_nSubState == 0) {
        g_Cursor.m_lpCurrent->Clear();
        m_nScrollTop = 0;
        SelectSkillList(m_nSkillList, 0, kMenuPrepStock);
        m_nUsableLists = CountUsableSkillLists(kMenuPrepStock);
        m_nSubState = 1;
    }
    const READY_POINT at = readylayout::kStockList;
    // Lists switch only while browsing; the scroll resets so the new list starts at its top.
    if (m_nSubState == 1 && (buttons & kButton3)) {
        PlaySystemSE(kSeSwitch);
        int selected = -1;
        ChangeSkillList(m_nSkillList, selected, g_Cursor.m_lpCurrent->nRow, kMenuPrepStock);
        m_nScrollTop = 0;
    }
    // Fetched after the possible switch so counting, cursor movement and drawing all use the list
    // now selected.
    VECTOR_CLASS<cHasSkill> *stock = StockOf(m_nSkillList);
    const int total = stock ? stock->Count() : 0;
    m_nShownRows = ShownRows(total, kStockRows);
    // The cursor moves in both substates, so the second row of a swap is picked with the same list
    // movement; row 0 sits one row below at.y.
    g_Cursor.MoveList(Player().m_wDirection, 1, m_nScrollTop, at.y + kRowH, kRowH, at.x, kStockRows, total, 1,
                      nullptr);
    PlayCursorSE(Player().m_wDirection, 2, 0);
    if (m_nSubState == 1) {
        if (buttons & (kDecide | kButton8)) {
            PlaySystemSE(kSeDecide);
            g_Cursor.Push(1);
            m_nSubState = 2;
            return;
        }
        if (buttons & kCancel) {
            PlaySystemSE(kSeCancel);
            ReturnToMenu();
            return;
        }
    } else {
        if (buttons & (kDecide | kButton8 | kCancel)) {
            // The first row comes from the cursor level saved by the Push in substate 1; the
            // current level holds the second.
            const int a = g_Cursor.m_lpPrevious ? g_Cursor.m_lpPrevious->nRow : 0;
            const int b = g_Cursor.m_lpCurrent->nRow;
            if (buttons & kCancel) {
                PlaySystemSE(kSeCancel);
            } else {
                PlaySystemSE(kSeDecide);
                // Swaps only when both rows lie inside the list; picking the same row twice leaves
                // the order as it was, and Cancel swaps nothing.
                if (stock && a >= 0 && b >= 0 && a < total && b < total) std::swap((*stock)[a], (*stock)[b]);
            }
            g_Cursor.Pop(1);
            m_nSubState = 1;
            return;
        }
    }
    DrawBase(0, 1);
    SURFACE_DATA *back = Back();
    // Empty list drawn when the selected list does not exist.
    static const VECTOR_CLASS<cHasSkill> none;
    DrawHasSkillList_Plain(back, at.x, at.y, stock ? *stock : none, m_nSkillList, m_nScrollTop, m_nShownRows, 1,
                           kPriceNone, nullptr, nullptr);
    const int row = g_Cursor.m_lpCurrent->nRow;
    if (stock && row >= 0 && row < total && back)
        if (const cSkill *skill = (*stock)[row].Skill()) skill->DrawHelp(back, at.x, at.y - kHelpAbove);
    if (back)
        DrawNextHasSkillList_Plain(back, readylayout::kStockListNames.x, readylayout::kStockListNames.y,
                                   g_Party.m_vStock, m_nSkillList, kMenuPrepStock, kStockRows);
    DrawSkillMenuKeyHelp(back, at.x, at.y, m_nSkillList, m_nShownRows, m_nUsableLists, 0, 0, 1, 0, 1);
    if (m_nSubState == 2 && g_Cursor.m_lpPrevious) {
        // Marks the first chosen row only while it is scrolled into view, e.g. row 5 with scroll
        // top 3 gives window row 2, drawn at at.y + 48 to match the cursor's row spacing.
        const int first = g_Cursor.m_lpPrevious->nRow - m_nScrollTop;
        if (first >= 0 && first < kStockRows) Mark(at.x, at.y + kRowH * (first + 1));
    }
    Arrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
}

// --- saving --------------------------------------------------------------------------

void cReadyScene::PhaseSave()
{
    const uint16_t buttons = Player().m_wButton;
    const READY_POINT at = readylayout::kSaveList;
    if (m_nSubState == 0) {
        g_Cursor.m_lpCurrent->Clear();
        // The cursor and the scroll both start at the last slot saved, so that slot is selected
        // and shown at the top.
        g_Cursor.m_lpCurrent->nRow = g_Party.m_nLastSaveSlot;
        // Slot details are read once on entering the phase; the shown rows and the slot count come
        // from this read.
        ReadSaveFileInfos(g_vecSaveFileInfo);
        m_nShownRows = ShownRows(g_vecSaveFileInfo.Count(), kSaveRows);
        m_nScrollTop = g_Party.m_nLastSaveSlot;
        m_nSubState = 1;
    }
    if (m_nSubState == 1) {
        g_Cursor.MoveList(Player().m_wDirection, 1, m_nScrollTop, at.y + kRowH, kRowH, at.x, m_nShownRows,
                          g_vecSaveFileInfo.Count(), 1, nullptr);
        PlayCursorSE(Player().m_wDirection, 2, 0);
        if (buttons & kDecide) {
            PlaySystemSE(kSeDecide);
            // Opens the question one level down with its cursor on row 0, leaving the chosen slot
            // in the previous level.
            g_Cursor.PushAt(0, 1);
            m_nSubState = 2;
            return;
        }
        if (buttons & kCancel) {
            PlaySystemSE(kSeCancel);
            ReturnToMenu();
            return;
        }
    } else {
        g_Cursor.MoveGrid(Player().m_wDirection, kSaveAskX, kSaveAskY, 0, kRowH, 1, 2);
        PlayCursorSE(Player().m_wDirection, 2, 0);
        if (buttons & (kDecide | kCancel)) {
            const int slot = g_Cursor.m_lpPrevious ? g_Cursor.m_lpPrevious->nRow : 0;
            if (buttons & kCancel) {
                PlaySystemSE(kSeCancel);
            } else if (g_Cursor.m_lpCurrent->nRow == 1) {
                PlaySystemSE(kSeDecide);
            } else {
                PlaySystemSE(kSeSave);
                const int before = g_Party.m_nLastSaveSlot;
                g_Party.m_nLastSaveSlot = slot;
                // A failed save keeps the slot's old file and line; the
                // last slot stays the one that was really saved.
                if (!SaveGame(slot)) {
                    g_Party.m_nLastSaveSlot = before;
                    PlaySystemSE(kSeError);
                }
            }
            // Both answers and Cancel drop the question level and return to browsing the slots.
            g_Cursor.Pop(1);
            m_nSubState = 1;
            return;
        }
    }
    DrawBase(0, 1);
    SURFACE_DATA *back = Back();
    DrawSaveSlotList(back, at.x, at.y, g_vecSaveFileInfo, m_nScrollTop, m_nShownRows);
    if (m_nSubState == 2) {
        if (g_Cursor.m_lpPrevious) Mark(g_Cursor.m_lpPrevious->nX, g_Cursor.m_lpPrevious->nY);
        if (back) {
            // The two lines of the question line up with the two grid rows, since the box uses the
            // same 16-pixel row height at the grid's position.
            const std::string text = FormatFontText("%s\n%s", Term(17), Term(18));
            g_Font[kFont].DrawTextBox(back, kSaveAskX, kSaveAskY, 0, 0, text.c_str(), kRowH);
        }
    }
    Arrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
}
