#pragma once
// The skill and unit drawings the menus share, in their least form: a
// window of owned skills (names, counts, prices), the key help of a skill
// menu, a skill's help line and a unit's map chip (cChara::DrawMapChip,
// cAcqSkill::DrawHelp and cParty::DrawStock are defined here too).
#include "data/Containers.h"
#include "game/battle/HasSkill.h"
#include "game/shell/Surface.h"

// Price column of a skill window.
enum SkillPriceMode { kPriceNone = 0, kPriceBuy = 1, kPriceSell = 2 };

// A window of the entries of one list from `first`, `rows` rows under a
// header line: width 416 (counts and prices), 272 (counts), 352 (prices) or
// 208. header null: "%s>%s" with system term 5 and the list's name. An entry
// with a skill draws its name, with showNum its count (none for unlimited
// goods) and with a price mode its buying or selling price and the list's
// currency unit; an empty entry draws emptyText when given.
void DrawHasSkillList_Plain(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cHasSkill> &entries, int list,
                            int first, int rows, int showNum, int priceMode, const char *header,
                            const char *emptyText);
void DrawHasSkillList(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cHasSkill> &entries, int list,
                      int first, int rows, int showNum, int priceMode);

// The key help under a skill list of `rows` rows: system term 8 (list
// switch) when more than one list is usable, term 11 with charaKeys, term 9
// or 10 (reserve) for a list with a reserve, term 12 with swapKey; parts
// joined by line feeds, drawn in a sized box at (x, y + 16 rows + 20).
void DrawSkillMenuKeyHelp(SURFACE_DATA *dest, int x, int y, int list, int rows, int usableLists, int reserveView,
                          int noSwitch, int noReserveKey, int charaKeys, int swapKey);
// The text DrawSkillMenuKeyHelp draws.
std::string SkillMenuKeyHelpText(int list, int usableLists, int reserveView, int noSwitch, int noReserveKey,
                                 int charaKeys, int swapKey);

// A 608 x 16 window with the help of skill (list, skill); nothing for no skill.
void DrawSkillHelp(SURFACE_DATA *dest, int x, int y, int list, int skill);
