#pragma once
// The skill windows of every scene: the window of a unit's slots or reserve
// (cChara::DrawSkillList), the stock and shop list window, the preview of the
// next skill list, the key help under a skill window and a skill's help line.
// The rows themselves are cSkill::DrawRow and cHasSkill::Draw / DrawRow;
// these and cParty::DrawStock and cAcqSkill::DrawHelp are defined in
// SkillWindows.cpp. The unit and terrain windows are in UnitWindows.h.
#include <string>

#include "data/Containers.h"
#include "game/battle/HasSkill.h"
#include "game/battle/UnitWindows.h"

class cBattleChara;
class cChara;
class cSlot;

// The box of a skill's help line (cSkill::DrawHelp): one row this wide.
constexpr int kSkillHelpWidth = 608;

// Price column of a skill window.
enum SkillPriceMode { kPriceNone = 0, kPriceBuy = 1, kPriceSell = 2 };

// The width of a stock or shop window: 416 (counts and prices), 272
// (counts), 352 (prices) or 208.
int HasSkillListWidth(int showNum, int priceMode);

// A window of the entries of one list from `first`, `rows` rows under a
// header (null: "%s>%s" with system term 5 and the list's name). A skill is
// drawn with cHasSkill::DrawRow (cost and count shown) and dimmed when unit
// and slotRules are given and the rules would not let the unit learn it, or
// when user is given, the list makes stock use follow the learning
// conditions and the user does not meet them. An empty entry shows
// emptyText when given.
void DrawHasSkillList(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cHasSkill> &entries, int list,
                      int first, int rows, int showNum, int priceMode, int usage, const cChara *unit,
                      const cSlot *slotRules, const cChara *user, const char *header, const char *emptyText);
void DrawHasSkillList_Plain(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cHasSkill> &entries, int list,
                            int first, int rows, int showNum, int priceMode, const char *header,
                            const char *emptyText);
void DrawHasSkillList_NoText(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cHasSkill> &entries, int list,
                             int first, int rows, int showNum, int priceMode, int usage);
void DrawHasSkillList_ForUser(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cHasSkill> &entries,
                              int list, int first, int rows, int showNum, int priceMode, int usage,
                              const cChara *user);

// Previews of the next skill list of a menu kind beside the current one,
// with the system option "show two skill lists" on; nothing when the next
// usable list is the current one. A unit's slots (min(slot count, 10) rows,
// on the back buffer) or the party stock's entries.
void DrawCharaNextSkillList(int x, int y, const cChara *unit, int list, int kind, int usage);
void DrawCharaNextSkillList_NoMark(int x, int y, const cChara *unit, int list, int kind);
// The same for a battle character's own skill window (quick: the quick
// command's list).
void DrawBattleCharaNextSkillList(int x, int y, const cBattleChara *chara, int list, int kind, int quick);
void DrawNextHasSkillList(SURFACE_DATA *dest, int x, int y, const HasSkillTable &stock, int list, int kind,
                          int rows, int usage);
void DrawNextHasSkillList_Plain(SURFACE_DATA *dest, int x, int y, const HasSkillTable &stock, int list,
                                int kind, int rows);
void DrawBattleNextHasSkillList(SURFACE_DATA *dest, int x, int y, const HasSkillTable &stock, int list,
                                int kind, const cChara *user);
// The list that the preview shows, or -1 when none is shown.
int NextPreviewList(int list, int kind);

// The tabs of the skill lists that a menu kind shows, left to right on one
// row from (x, y): each list's name in a box, the current list's in the row
// font and the others' dimmed; nothing with fewer than two usable lists.
void DrawSkillListTabs(SURFACE_DATA *dest, int x, int y, int list, int kind);

// The key help under a skill list of `rows` rows: parts joined by line
// feeds (system term 8 when more than one list is usable, 11 with
// charaKeys, 9 or 10 for a list with a reserve, 12 with swapKey), drawn in a
// box sized to it at (x, y + 16 rows + 20); nothing when it is empty.
void DrawSkillMenuKeyHelp(SURFACE_DATA *dest, int x, int y, int list, int rows, int usableLists, int reserveView,
                          int noSwitch, int noReserveKey, int charaKeys, int swapKey);
// The text DrawSkillMenuKeyHelp draws.
std::string SkillMenuKeyHelpText(int list, int usableLists, int reserveView, int noSwitch, int noReserveKey,
                                 int charaKeys, int swapKey);
