// The status screen of the preparation scene (phase 2): the roster grid
// with position swaps, and the skills of one ally list by list: reordering,
// reserve, learning from the party stock, equipping, restoring uses for
// money, selling and forgetting.
#include <algorithm>

#include "data/CharaTables.h"
#include "data/ParamMath.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "game/battle/Party.h"
#include "game/battle/SkillLists.h"
#include "game/battle/Unit.h"
#include "game/menus/ReadyDraw.h"
#include "game/menus/ReadyScene.h"
#include "game/battle/SkillWindows.h"
#include "game/shell/Font.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"

using namespace charatables;
using namespace readydraw;

namespace {

// Bits of INPUT_STATE::m_wButton: decide 1, cancel 2, button 3 is 4, button 4 is 8, buttons 5 and
// 6 are 16 and 32, button 8 is 128.
constexpr uint16_t kDecide = 1, kCancel = 2, kButton3 = 4, kButton4 = 8, kButton5 = 16, kButton6 = 32,
                   kButton8 = 128;
constexpr int kRowH = 16;
constexpr int kCell = 16;
constexpr int kFont = 2;
constexpr int kGrid = 32;
constexpr int kSkillRows = 10;
// The restore window holds two 16-pixel rows: the skill's uses, then the added count and its
// price.
constexpr int kRestoreW = 220, kRestoreH = 32;
constexpr int kConfirmRight = 64;  // learning question: right of the stock list
// Skill-menu commands of a list.
enum { kCmdLearn, kCmdReserve, kCmdEquip, kCmdRestore, kCmdSell, kCmdForget, kCmdBack };
// States of the phase.
enum {
    // kStSetUp runs once and falls through into kStRoster in the same frame. Each deeper state
    // pushes one cursor level when it is entered.
    kStSetUp = 0, kStRoster = 1, kStRosterSwap = 2, kStSkills = 3, kStSkillSwap = 4, kStReserve = 5,
    kStReserveSwap = 6, kStMenu = 7, kStStock = 8, kStLearnAsk = 9, kStToReserve = 10, kStRestore = 11,
    kStSell = 15, kStForgetAsk = 16, kStMessage = 17
};
// Message terms.
constexpr int kTermRestoreFirst = 14, kTermCannotForget = 15, kTermStockFull = 16;

const INPUT_STATE &Player() { return g_vecInput.At(0); }
CURSOR_MEMORY &Cur() { return *g_Cursor.m_lpCurrent; }

// Pops one level at a time. It stops once Levels() is at most levels, or once Pop's result is.
// From 5 levels with a target of 3, it pops twice.
void PopTo(int levels)
{
    while (g_Cursor.Levels() > levels && g_Cursor.Pop(1) > levels) {}
}

// At most kSkillRows are visible: 14 entries show 10, and 3 show 3.
int Rows(int total) { return std::min(total, kSkillRows); }

// The second press of a swap inside one list of a unit's entries: Cancel
// gives up; the same row, a row past the list or a swap the rules refuse
// sound the error; otherwise the two entries change places. Either way the
// cursor goes back one level.
void SwapEntries(uint16_t buttons, cChara *chara, int list, VECTOR_CLASS<cAcqSkill> *entries, int total)
{
    // The first press's row is on the level pushed under the current one. Without that level it
    // falls back to the current row, so a equals b and the error sound plays.
    const int a = g_Cursor.m_lpPrevious ? g_Cursor.m_lpPrevious->nRow : Cur().nRow;
    const int b = Cur().nRow;
    if (buttons & kCancel) {
        PlaySystemSE(kSeCancel);
    } else if (a == b || !entries || a >= total || b >= total) {
        PlaySystemSE(kSeError);
    } else {
        // The swap itself is left to SwapAcqSkill. Its result only picks the decide or error
        // sound.
        PlaySystemSE(chara->SwapAcqSkill(list, (*entries)[a], (*entries)[b]) ? kSeDecide : kSeError);
    }
    // Every outcome, cancel included, pops the level that the first press pushed.
    g_Cursor.Pop(1);
}

const cSkillList *List(int list) { return FindList(list); }

// The skill of a slot, or null.
const cSkill *SlotSkill(const cAcqSkill *slot) { return slot && slot->m_nSkill ? FindSkill(slot->m_nList, slot->m_nSkill) : nullptr; }

bool UsesLimited(const cSkill &s) { return s.m_nCostType == kCostUses && !s.m_bNoUseLimit; }

// The two rows of a question window: a list's two confirmation texts.
std::string QuestionText(const VECTOR_CLASS<cCmd> *ask)
{
    // With fewer than two texts the result is empty. Callers skip drawing the box when the text is
    // empty.
    if (!ask || ask->Count() < 2) return std::string();
    return FormatFontText("%s\n%s", (*ask)[0].m_strName.c_str(), (*ask)[1].m_strName.c_str());
}

// A question window's place: (x, y) unless the window would stand past an
// edge of the screen, then moved in so that it shows whole.
void PlaceQuestion(const std::string &text, int &x, int &y)
{
    int w = 0, h = 0;
    // The box counts as at least two rows high, even if the text measures shorter.
    TextBoxSize(text.c_str(), kCell, &w, &h);
    KeepBoxOnScreen(x, y, w, std::max(h, 2 * kRowH));
}

// The skill-menu command window's place: beside the chosen entry at the
// skill-command point, moved in where it would stand past an edge of the
// screen.
void PlaceCommands(const VECTOR_CLASS<cCmd> &cmds, int entryRow, int scrollTop, int &x, int &y)
{
    x = readylayout::kSkillCommand.x;
    // The window follows the chosen entry's visible row. Entry 12 with scroll top 5 gives y = 248
    // + 16 × 7 = 360.
    y = readylayout::kSkillCommand.y + kRowH * (entryRow - scrollTop);
    KeepBoxOnScreen(x, y, cCmd::GetWindowWidth(cmds, kCell), kRowH * cCmd::GetCmdCount(cmds));
}

}  // namespace

// The proceeds of selling a slot's skill: the sell price, or for a skill
// limited by uses its share of the uses left (0 for a maximum of 0).
int SlotSellProceeds(const cSkill &skill, int usesLeft)
{
    // The unit price is divided before multiplying. Price 300, limit 10, 4 uses left gives 30 × 4
    // = 120. Price 25, limit 10 gives 2 × 4 = 8.
    const int price = skill.GetSellPrice();
    if (!UsesLimited(skill)) return price;
    return skill.m_nUseLimit > 0 ? price / skill.m_nUseLimit * usesLeft : 0;
}

// The uses a restore may add: limited by the uses missing and, when the
// uses have a price, by the money.
int ClampRestoreCount(int count, int missing, int unitPrice, int money)
{
    // The count is clamped to 0..missing, then cut to what the money buys. Count 7, missing 5,
    // unit price 30, money 100: 7 becomes 5, 150 is more than 100, so the count becomes min(3, 5)
    // = 3.
    count = std::max(0, std::min(count, missing));
    if (unitPrice > 0 && money < count * unitPrice) count = std::min(money / unitPrice, missing);
    return std::max(0, count);
}

void cReadyScene::BackToSkillList(int sound)
{
    // A negative sound plays nothing. The restore and sell paths use this after their trade sound.
    if (sound >= 0) PlaySystemSE(sound);
    // m_nStatusLevels is the depth recorded when the skill list opened, so every deeper level
    // (menu, stock, question, message) is dropped at once.
    PopTo(m_nStatusLevels);
    m_nSubState = kStSkills;
}

void cReadyScene::BackToSkillMenu(int sound)
{
    if (sound >= 0) PlaySystemSE(sound);
    // Keeps one level above the list, which is the skill menu's cursor.
    PopTo(m_nStatusLevels + 1);
    m_nSubState = kStMenu;
}

void cReadyScene::DrawStatusSkills(int highlight)
{
    const READY_POINT list = readylayout::kStatusSkillList;
    DrawBase(0, 0);
    UnitStatus(m_lpChara, readylayout::kStatusWindow.x, readylayout::kStatusWindow.y);
    const VECTOR_CLASS<cAcqSkill> *entries = UnitEntries(m_lpChara, m_nSkillList, 0);
    UnitSkills(m_lpChara, m_nSkillList, 0, list.x, list.y, m_nScrollTop, Rows(entries ? entries->Count() : 0),
               highlight);
}

// Remembers the state to come back to and pushes a level for the message. kStMessage's BackTo pops
// it and restores that state on decide.
void cReadyScene::StatusMessage(int term)
{
    PlaySystemSE(kSeError);
    m_strMessage = Term(term);
    m_nReturnSubState = m_nSubState;
    g_Cursor.Push(0);
    m_nSubState = kStMessage;
}

void cReadyScene::StatusForget()
{
    const cSkillList *l = List(m_nSkillList);
    const int toStock = l ? l->m_bForgetToStock : 0;
    // Result 0 returns to the list with the decide sound. Result 1 shows term 15. Any other result
    // shows term 16.
    switch (m_lpChara->RemoveAcqSkill(m_nSkillList, m_nEntryRow, toStock, &g_Party)) {
    case 0: BackToSkillList(kSeDecide); return;
    case 1: StatusMessage(kTermCannotForget); return;
    default: StatusMessage(kTermStockFull); return;
    }
}

void cReadyScene::StatusLearn()
{
    VECTOR_CLASS<cHasSkill> *stock =
        m_nSkillList < g_Party.m_vStock.Count() ? &g_Party.m_vStock[m_nSkillList] : nullptr;
    // In kStLearnAsk the question's level sits over the stock list, so the stock row is read from
    // the previous level.
    const int row = m_nSubState == kStLearnAsk && g_Cursor.m_lpPrevious ? g_Cursor.m_lpPrevious->nRow : Cur().nRow;
    // A missing stock or an out-of-range row passes skill 0 to SetSkillFromStock.
    const int skill = stock && row >= 0 && row < stock->Count() ? (*stock)[row].m_nSkill : 0;
    // Result 0 returns to the list. Results 2 and 3 show a message. Any other result only plays
    // the error sound and stays in the current state.
    switch (m_lpChara->SetSkillFromStock(m_nSkillList, m_nEntryRow, skill, &g_Party)) {
    case 0: BackToSkillList(kSeSkillChange); return;
    case 2: StatusMessage(kTermCannotForget); return;
    case 3: StatusMessage(kTermStockFull); return;
    default: PlaySystemSE(kSeError); return;
    }
}

// cmd is the command number of the list's skill menu, not the row. slot and skill are null when
// the chosen entry is past the list or is empty.
void cReadyScene::StatusCommand(int cmd)
{
    const cSkillList *l = List(m_nSkillList);
    VECTOR_CLASS<cAcqSkill> *entries = UnitEntries(m_lpChara, m_nSkillList, 0);
    cAcqSkill *slot = entries && m_nEntryRow < entries->Count() ? &(*entries)[m_nEntryRow] : nullptr;
    const cSkill *skill = SlotSkill(slot);
    const int forgetToStock = l ? l->m_bForgetToStock : 0;
    switch (cmd) {
    case kCmdLearn:
        // Learning from the stock opens only when IsSkillUsesFull allows it. Otherwise term 14 is
        // shown.
        if (m_lpChara->IsSkillUsesFull(m_nSkillList, m_nEntryRow, forgetToStock)) {
            PlaySystemSE(kSeDecide);
            m_nScrollTop2 = 0;
            g_Cursor.Push(0);
            m_nSubState = kStStock;
        } else {
            StatusMessage(kTermRestoreFirst);
        }
        return;
    case kCmdReserve:
        if (l && l->m_bReserve) {
            PlaySystemSE(kSeDecide);
            m_nScrollTop2 = 0;
            g_Cursor.Push(0);
            m_nSubState = kStToReserve;
        } else {
            PlaySystemSE(kSeError);
        }
        return;
    case kCmdEquip:
        if (m_lpChara->SetEquipSkill(m_nSkillList, m_nEntryRow))
            BackToSkillList(kSeSkillEquip);
        else
            PlaySystemSE(kSeError);
        return;
    case kCmdRestore:
        // A maximum of 0 uses has no unit price to divide by: no restoring.
        if (skill && UsesLimited(*skill) && skill->m_nPrice && skill->m_nUseLimit > 0 &&
            slot->m_nUsesLeft != skill->m_nUseLimit) {
            PlaySystemSE(kSeDecide);
            // The count starts at the uses missing: a limit of 10 with 6 left starts at 4.
            m_nEditCount = skill->m_nUseLimit - slot->m_nUsesLeft;
            g_Cursor.Push(0);
            m_nSubState = kStRestore;
        } else {
            PlaySystemSE(kSeError);
        }
        return;
    case kCmdSell:
        if (skill && !skill->m_bCannotForget && skill->m_nPrice) {
            PlaySystemSE(kSeDecide);
            // kStSell and kStForgetAsk treat row 1 as the answer that returns to the menu.
            g_Cursor.PushAt(0, 1);
            m_nSubState = kStSell;
        } else {
            PlaySystemSE(kSeError);
        }
        return;
    case kCmdForget:
        if (!skill) {
            PlaySystemSE(kSeError);
        } else if (l && l->m_bConfirmForget) {
            PlaySystemSE(kSeDecide);
            g_Cursor.PushAt(0, 1);
            m_nSubState = kStForgetAsk;
        } else if (m_lpChara->IsSkillUsesFull(m_nSkillList, m_nEntryRow, forgetToStock)) {
            StatusForget();
        } else {
            StatusMessage(kTermRestoreFirst);
        }
        return;
    // kCmdBack and any unknown number go back to the skill list.
    default:
        BackToSkillList(kSeDecide);
        return;
    }
}

// One state machine on m_nSubState. The roster states pick a character. The skill states work on
// m_lpChara and list m_nSkillList, each deeper state adding one cursor level. Most states handle
// input first and draw only when nothing was pressed.
void cReadyScene::PhaseStatus()
{
    const uint16_t buttons = Player().m_wButton;
    const uint16_t dir = Player().m_wDirection;
    const READY_POINT list = readylayout::kStatusSkillList;
    const READY_POINT side = readylayout::kReserveList;
    const cSkillList *l = List(m_nSkillList);
    SURFACE_DATA *back = Back();

    if (m_nSubState == kStSetUp) {
        Cur().Clear();
        m_nScrollTop = 0;
        // The usable-list count feeds the key help drawn with the skill list.
        m_nUsableLists = CountUsableSkillLists(kMenuPrepAll);
        m_nSubState = kStRoster;
    }
    switch (m_nSubState) {
    case kStRoster:
    case kStRosterSwap: {
        MoveRosterCursor();
        const int cell = RosterCell();
        if (m_nSubState == kStRoster) {
            if (buttons & kDecide) {
                cFriend &member = g_vecRoster.At(cell);
                // GetStartSkillList also sets m_nSkillList. A cell without a used unit, or with no
                // usable list, plays the error sound.
                if (UnitUsed(member) && GetStartSkillList(m_nSkillList, kMenuPrepAll, &member)) {
                    PlaySystemSE(kSeDecide);
                    m_lpChara = &member;
                    m_nCharaIndex = cell;
                    m_nScrollTop = 0;
                    g_Cursor.Push(0);
                    // Recorded after the push, so BackToSkillList returns to the skill list's own
                    // level.
                    m_nStatusLevels = g_Cursor.Levels();
                    m_bReserveView = 0;
                    m_nSubState = kStSkills;
                } else {
                    PlaySystemSE(kSeError);
                }
                return;
            }
            if (buttons & kButton8) {
                PlaySystemSE(kSeDecide);
                g_Cursor.Push(1);
                m_nSubState = kStRosterSwap;
                return;
            }
            if (buttons & kCancel) {
                PlaySystemSE(kSeCancel);
                ReturnToMenu();
                return;
            }
        } else if (buttons & (kDecide | kButton8 | kCancel)) {
            // The cell is column + 8 × row on the 8-wide grid: row 2, column 3 gives 19.
            const int first = g_Cursor.m_lpPrevious
                                  ? g_Cursor.m_lpPrevious->nColumn + 8 * g_Cursor.m_lpPrevious->nRow
                                  : cell;
            if (buttons & kCancel) {
                PlaySystemSE(kSeCancel);
            } else if (first == cell) {
                PlaySystemSE(kSeError);
            } else {
                PlaySystemSE(kSeDecide);
                // The two roster records change places whole, through the copy in keep.
                const cFriend keep = g_vecRoster.At(first);
                g_vecRoster.At(first) = g_vecRoster.At(cell);
                g_vecRoster.At(cell) = keep;
            }
            g_Cursor.Pop(1);
            m_nSubState = kStRoster;
            return;
        }
        DrawBase(1, 1);
        UnitStatus(&g_vecRoster.At(cell), readylayout::kStatusWindow.x, readylayout::kStatusWindow.y);
        if (m_nSubState == kStRosterSwap && g_Cursor.m_lpPrevious)
            CellFrame(g_Cursor.m_lpPrevious->nX, g_Cursor.m_lpPrevious->nY, 1);
        else if (g_Cursor.m_lpPrevious)
            Mark(g_Cursor.m_lpPrevious->nX, g_Cursor.m_lpPrevious->nY);
        CellFrame(Cur().nX, Cur().nY, 0);
        return;
    }
    case kStSkills:
    case kStSkillSwap: {
        if (m_nSubState == kStSkills) {
            // Buttons 5 and 6 step to the previous or next used roster member, wrapping around.
            // From index 0 with step -1, i = 1 gives kRosterSize - 1. If no other member is used,
            // the character stays.
            if (buttons & (kButton5 | kButton6)) {
                PlaySystemSE(kSeSwitch);
                const int step = (buttons & kButton5) ? -1 : 1;
                for (int i = 1; i < kRosterSize; ++i) {
                    const int n = ((m_nCharaIndex + step * i) % kRosterSize + kRosterSize) % kRosterSize;
                    if (UnitUsed(g_vecRoster[n])) {
                        m_nCharaIndex = n;
                        m_lpChara = &g_vecRoster[n];
                        break;
                    }
                }
            } else if (buttons & kButton3) {
                PlaySystemSE(kSeSwitch);
                int selected = -1;
                ChangeSkillList(m_nSkillList, selected, Cur().nRow, kMenuPrepAll);
                // The scroll resets because the new list can be shorter.
                m_nScrollTop = 0;
            }
        }
        // Read again, because button 3 may have changed the list this frame.
        l = List(m_nSkillList);
        VECTOR_CLASS<cAcqSkill> *entries = UnitEntries(m_lpChara, m_nSkillList, 0);
        const int total = entries ? entries->Count() : 0;
        g_Cursor.MoveList(dir, 1, m_nScrollTop, list.y + kRowH, kRowH, list.x, kSkillRows, total, 1, nullptr);
        PlayCursorSE(dir, 2, 0);
        if (m_nSubState == kStSkills) {
            if (buttons & kDecide) {
                PlaySystemSE(kSeDecide);
                // The decide sound plays either way. A list without commands keeps the state at
                // kStSkills.
                if (l && cCmd::GetCmdCount(l->m_vCmd) > 0) {
                    m_nEntryRow = Cur().nRow;
                    g_Cursor.Push(0);
                    m_nSubState = kStMenu;
                }
                return;
            }
            if (buttons & kCancel) {
                BackTo(kSeCancel, kStRoster);
                return;
            }
            // With button 3 pressed in the same frame the list change wins. A list without a
            // reserve ignores the press silently.
            if ((buttons & kButton4) && !(buttons & kButton3)) {
                if (l && l->m_bReserve) {
                    PlaySystemSE(kSeSwitch);
                    m_nScrollTop2 = 0;
                    g_Cursor.Push(0);
                    m_nSubState = kStReserve;
                }
                return;
            }
            if (buttons & kButton8) {
                PlaySystemSE(kSeDecide);
                g_Cursor.Push(1);
                m_nSubState = kStSkillSwap;
                return;
            }
        } else if (buttons & (kDecide | kButton8 | kCancel)) {
            SwapEntries(buttons, m_lpChara, m_nSkillList, entries, total);
            m_nSubState = kStSkills;
            return;
        }
        DrawStatusSkills(Cur().nRow);
        NextUnitSkills(m_lpChara, m_nSkillList, kMenuPrepAll);
        DrawSkillMenuKeyHelp(back, list.x, list.y, m_nSkillList, Rows(total), m_nUsableLists, 0, 0, 0, 1, 1);
        if (m_nSubState == kStSkillSwap && g_Cursor.m_lpPrevious) Mark(g_Cursor.m_lpPrevious->nX, g_Cursor.m_lpPrevious->nY);
        Arrow(Cur().nX, Cur().nY);
        return;
    }
    case kStReserve:
    case kStReserveSwap:
    case kStToReserve: {
        VECTOR_CLASS<cAcqSkill> *reserve = UnitEntries(m_lpChara, m_nSkillList, 1);
        const int total = reserve ? reserve->Count() : 0;
        g_Cursor.MoveList(dir, 1, m_nScrollTop2, side.y + kRowH, kRowH, side.x, kSkillRows, total, 1, nullptr);
        PlayCursorSE(dir, 2, 0);
        const int row = Cur().nRow;
        if (m_nSubState == kStReserve) {
            if (buttons & (kDecide | kButton8)) {
                PlaySystemSE(kSeDecide);
                g_Cursor.Push(1);
                m_nSubState = kStReserveSwap;
                return;
            }
            // Cancelling the reserve goes straight back to the roster, dropping the skill list's
            // level as well.
            if (buttons & kCancel) {
                PlaySystemSE(kSeCancel);
                PopTo(m_nStatusLevels - 1);
                m_nSubState = kStRoster;
                return;
            }
            // Button 4 again returns to the main skill list.
            if ((buttons & kButton4) && !(buttons & kButton3)) {
                BackToSkillList(kSeSwitch);
                return;
            }
        } else if (m_nSubState == kStReserveSwap) {
            if (buttons & (kDecide | kButton8 | kCancel)) {
                SwapEntries(buttons, m_lpChara, m_nSkillList, reserve, total);
                m_nSubState = kStReserve;
                return;
            }
        } else {
            // Reached from kCmdReserve: decide swaps the chosen main entry m_nEntryRow with the
            // reserve row under the cursor.
            if (buttons & kDecide) {
                VECTOR_CLASS<cAcqSkill> *entries = UnitEntries(m_lpChara, m_nSkillList, 0);
                const bool ok = entries && reserve && m_nEntryRow < entries->Count() && row < total &&
                                m_lpChara->SwapAcqSkill(m_nSkillList, (*entries)[m_nEntryRow], (*reserve)[row]);
                if (ok)
                    BackToSkillList(kSeSkillChange);
                else
                    PlaySystemSE(kSeError);
                return;
            }
            if (buttons & kCancel) {
                BackToSkillMenu(kSeCancel);
                return;
            }
        }
        DrawStatusSkills(-1);
        UnitSkills(m_lpChara, m_nSkillList, 1, side.x, side.y, m_nScrollTop2, Rows(total), row);
        if (m_nSubState == kStReserveSwap && g_Cursor.m_lpPrevious) Mark(g_Cursor.m_lpPrevious->nX, g_Cursor.m_lpPrevious->nY);
        Arrow(Cur().nX, Cur().nY);
        return;
    }
    case kStMenu: {
        // A static empty list, so that cmds can refer to it when there is no skill list.
        static const VECTOR_CLASS<cCmd> none;
        const VECTOR_CLASS<cCmd> &cmds = l ? l->m_vCmd : none;
        int x = 0, y = 0;
        PlaceCommands(cmds, m_nEntryRow, m_nScrollTop, x, y);
        g_Cursor.MoveGrid(dir, x, y, 0, kRowH, 1, cCmd::GetCmdCount(cmds));
        PlayCursorSE(dir, 2, 0);
        if (buttons & kDecide) {
            StatusCommand(cCmd::GetCmdNum(Cur().nRow, cmds));
            return;
        }
        if (buttons & kCancel) {
            BackToSkillList(kSeCancel);
            return;
        }
        DrawStatusSkills(m_nEntryRow);
        if (back) cCmd::DrawCmdWindow(back, x, y, cmds, 1);
        Arrow(Cur().nX, Cur().nY);
        return;
    }
    case kStStock:
    case kStLearnAsk: {
        VECTOR_CLASS<cHasSkill> *stock =
            m_nSkillList < g_Party.m_vStock.Count() ? &g_Party.m_vStock[m_nSkillList] : nullptr;
        const int total = stock ? stock->Count() : 0;
        // The learning question: 64 pixels right of the stock list, on the
        // row of the chosen stock entry; there it would stand past the
        // screen's right edge, so it moves in until it shows whole.
        const std::string askText = QuestionText(l ? &l->m_vLearnCmd : nullptr);
        // Computed every frame in both states, so the question's place matches the stock row it
        // was opened from.
        int askX = side.x + HasSkillListWidth(1, kPriceNone) + kConfirmRight;
        // In kStLearnAsk the previous level is the stock list, so the question stands on the
        // chosen stock row.
        int askY = g_Cursor.m_lpPrevious ? g_Cursor.m_lpPrevious->nY : side.y;
        PlaceQuestion(askText, askX, askY);
        if (m_nSubState == kStStock) {
            g_Cursor.MoveList(dir, 1, m_nScrollTop2, side.y + kRowH, kRowH, side.x, kSkillRows, total, 1, nullptr);
            PlayCursorSE(dir, 2, 0);
            if (buttons & kDecide) {
                const int row = Cur().nRow;
                const cHasSkill *e = stock && row < total ? &(*stock)[row] : nullptr;
                // The question opens only for a stock entry with a skill and a count above 0, on a
                // list that asks first. Otherwise learning goes ahead directly only on lists with
                // m_bForgetToStock set.
                if (e && e->m_nSkill && e->m_nNum > 0 && l && l->m_bConfirmLearn) {
                    PlaySystemSE(kSeDecide);
                    g_Cursor.Push(0);
                    // The question opens on its second row. A decide there goes back to the stock
                    // list.
                    Cur().nRow = 1;
                    m_nSubState = kStLearnAsk;
                } else if (l && l->m_bForgetToStock) {
                    StatusLearn();
                } else {
                    PlaySystemSE(kSeError);
                }
                return;
            }
            if (buttons & kCancel) {
                BackToSkillMenu(kSeCancel);
                return;
            }
        } else {
            g_Cursor.MoveGrid(dir, askX, askY, 0, kRowH, 1, 2);
            PlayCursorSE(dir, 2, 0);
            if (buttons & kDecide) {
                if (Cur().nRow == 0) {
                    StatusLearn();
                } else {
                    BackTo(kSeDecide, kStStock);
                }
                return;
            }
            if (buttons & kCancel) {
                BackTo(kSeCancel, kStStock);
                return;
            }
        }
        DrawBase(0, 0);
        const VECTOR_CLASS<cAcqSkill> *entries = UnitEntries(m_lpChara, m_nSkillList, 0);
        UnitSkills(m_lpChara, m_nSkillList, 0, list.x, list.y, m_nScrollTop, Rows(entries ? entries->Count() : 0),
                   -1);
        static const VECTOR_CLASS<cHasSkill> noStock;
        DrawHasSkillList_Plain(back, side.x, side.y, stock ? *stock : noStock, m_nSkillList, m_nScrollTop2,
                               Rows(total), 1, kPriceNone, nullptr, nullptr);
        // The help line follows the stock row under the cursor, or under the question while it is
        // open.
        const int stockRow = m_nSubState == kStLearnAsk && g_Cursor.m_lpPrevious ? g_Cursor.m_lpPrevious->nRow : Cur().nRow;
        if (stock && stockRow >= 0 && stockRow < total && back)
            if (const cSkill *skill = (*stock)[stockRow].Skill()) {
                int hx = 0, hy = 0;
                HelpLinePlace(side.x, side.y, &hx, &hy);
                skill->DrawHelp(back, hx, hy);
            }
        if (m_nSubState == kStLearnAsk) {
            if (back && !askText.empty()) g_Font[kFont].DrawTextBox(back, askX, askY, 0, 0, askText.c_str(), kCell);
            if (g_Cursor.m_lpPrevious) Mark(g_Cursor.m_lpPrevious->nX, g_Cursor.m_lpPrevious->nY);
        }
        Arrow(Cur().nX, Cur().nY);
        return;
    }
    case kStRestore: {
        VECTOR_CLASS<cAcqSkill> *entries = UnitEntries(m_lpChara, m_nSkillList, 0);
        cAcqSkill *slot = entries && m_nEntryRow < entries->Count() ? &(*entries)[m_nEntryRow] : nullptr;
        const cSkill *skill = SlotSkill(slot);
        // Also keeps a limit of 0 out of the division below.
        if (!skill || skill->m_nUseLimit <= 0) {
            BackToSkillMenu(kSeError);
            return;
        }
        const int missing = skill->m_nUseLimit - slot->m_nUsesLeft;
        // Integer unit price: 250 over 10 uses gives 25, and 1000 over 3 gives 333.
        const int unitPrice = skill->m_nPrice / skill->m_nUseLimit;
        int step = 0;
        // One step per frame, checked in this order: up +1, down -1, left -10, right +10.
        // ClampRestoreCount then cuts the result.
        if (dir & kCursorUp) step = 1;
        else if (dir & kCursorDown) step = -1;
        else if (dir & kCursorLeft) step = -10;
        else if (dir & kCursorRight) step = 10;
        m_nEditCount = ClampRestoreCount(m_nEditCount + step, missing, unitPrice, g_Party.GetListMoney(m_nSkillList));
        if (buttons & kDecide) {
            // A count cut to 0 by the money or by full uses cannot be bought.
            if (m_nEditCount < 1) {
                PlaySystemSE(kSeError);
                return;
            }
            PlaySystemSE(kSeSkillTrade);
            // AddClamp keeps the uses within 0..limit, and the list's money pays count × unit
            // price.
            AddClamp(slot->m_nUsesLeft, m_nEditCount, 0, skill->m_nUseLimit);
            g_Party.AddListMoney(m_nSkillList, -m_nEditCount * unitPrice);
            BackToSkillList(-1);
            return;
        }
        if (buttons & kCancel) {
            BackToSkillMenu(kSeCancel);
            return;
        }
        DrawStatusSkills(m_nEntryRow);
        // The window stands 8 pixels right of the skill menu's window, on the chosen entry's row.
        int x = cCmd::GetWindowWidth(l ? l->m_vCmd : VECTOR_CLASS<cCmd>(), kCell) + readylayout::kSkillCommand.x + 8;
        int y = readylayout::kSkillCommand.y + kRowH * (m_nEntryRow - m_nScrollTop);
        KeepBoxOnScreen(x, y, kRestoreW, kRestoreH);
        if (back) {
            FONT_CLASS &font = g_Font[kFont];
            font.DrawBox(back, x, y, kRestoreW, kRestoreH);
            font.Printf(back, x + 16, y, "%s %d/%d", skill->m_strName.c_str(), slot->m_nUsesLeft, skill->m_nUseLimit);
            font.Printf(back, x + 16, y + 16, "+%d", m_nEditCount);
            font.Printf(back, x + 80, y + 16, "%8d%s", m_nEditCount * unitPrice,
                        g_Party.GetPartyValUnit(l ? l->m_nTradeVar : 0));
        }
        // The arrow marks the second row, where the count is edited.
        Arrow(x, y + 16);
        return;
    }
    case kStSell:
    case kStForgetAsk: {
        const VECTOR_CLASS<cCmd> *ask = l ? (m_nSubState == kStSell ? &l->m_vSellCmd : &l->m_vForgetCmd) : nullptr;
        const std::string askText = QuestionText(ask);
        int x = cCmd::GetWindowWidth(l ? l->m_vCmd : VECTOR_CLASS<cCmd>(), kCell) + readylayout::kSkillCommand.x + 8;
        // One row below the entry's row, beside the skill menu.
        int y = readylayout::kSkillCommand.y + kRowH * (m_nEntryRow - m_nScrollTop) + kRowH;
        PlaceQuestion(askText, x, y);
        g_Cursor.MoveGrid(dir, x, y, 0, kRowH, 1, 2);
        PlayCursorSE(dir, 2, 0);
        VECTOR_CLASS<cAcqSkill> *entries = UnitEntries(m_lpChara, m_nSkillList, 0);
        cAcqSkill *slot = entries && m_nEntryRow < entries->Count() ? &(*entries)[m_nEntryRow] : nullptr;
        const cSkill *skill = SlotSkill(slot);
        // Computed before the decide, because removing the skill empties the slot.
        const int proceeds = skill ? SlotSellProceeds(*skill, slot->m_nUsesLeft) : 0;
        if (buttons & kDecide) {
            // Row 1 is the "no" row in both questions.
            if (Cur().nRow == 1) {
                BackToSkillMenu(kSeDecide);
            } else if (m_nSubState == kStForgetAsk) {
                StatusForget();
            } else if (skill && m_lpChara->RemoveAcqSkill(m_nSkillList, m_nEntryRow, 0, &g_Party) == 0) {
                PlaySystemSE(kSeSkillTrade);
                g_Party.AddListMoney(m_nSkillList, proceeds);
                BackToSkillList(-1);
            }
            return;
        }
        if (buttons & kCancel) {
            BackToSkillMenu(kSeCancel);
            return;
        }
        DrawStatusSkills(m_nEntryRow);
        if (back && !askText.empty()) {
            g_Font[kFont].DrawTextBox(back, x, y, 0, 0, askText.c_str(), kCell);
            if (m_nSubState == kStSell) {
                // l is not null here: askText is empty whenever l is null.
                const std::string gain = FormatFontText("+%d%s", proceeds, g_Party.GetPartyValUnit(l->m_nTradeVar));
                // The gain box stands two rows above the question, moved in to show whole.
                int w = 0, h = 0, gx = x, gy = y - 2 * kRowH;
                TextBoxSize(gain.c_str(), 0, &w, &h);
                KeepBoxOnScreen(gx, gy, w, h);
                g_Font[kFont].DrawTextBox(back, gx, gy, 0, 0, gain.c_str(), 0);
            }
        }
        Arrow(Cur().nX, Cur().nY);
        return;
    }
    case kStMessage:
        // Only decide closes the message. BackTo pops its level and restores the saved state.
        if (buttons & kDecide) {
            BackTo(kSeDecide, m_nReturnSubState);
            return;
        }
        DrawBase(0, 0);
        CentredMessage(m_strMessage.c_str());
        return;
    default:
        // A state number not handled above restarts the phase at set-up.
        m_nSubState = kStSetUp;
        return;
    }
}
