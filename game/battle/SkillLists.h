#pragma once
// Which skill lists a menu shows, and the list a menu opens on or changes
// to. A list is usable in a menu kind when its flag for that kind
// (cSkillList::m_vSceneFlag) is non-zero; list indexes run over the
// skill-list table.
#include "data/Chara.h"
#include "game/battle/HasSkill.h"

// Menu kinds: entries of cSkillList::m_vSceneFlag.
enum SkillMenuKind {
    kMenuPrepAll = 0,        // "編成パート全般"
    kMenuPrepStock = 1,      // "編成パート「ストック」"
    kMenuPrepShop = 2,       // "編成パート「ショップ」"
    kMenuPrepTraining = 3,   // training set-up (no check box; stays set)
    kMenuMapAll = 4,         // "マップパート全般"
    kMenuMapAutoBattle = 5,  // "オート戦闘：マップパート「闘う」「待機」「装備」"
    kMenuMapSkill = 6,       // "マップパート「スキル」（回復スキルのみ使用可）"
    kMenuMapStock = 7,       // "マップパート「ストック」（回復スキルのみ使用可）"
    kMenuBattleSkill = 8,    // "マニュアル戦闘：戦闘パート「スキル」"
    kMenuBattleQuick = 9,    // "マニュアル戦闘：戦闘パート「クイック」"
    kMenuBattleStock = 10,   // "マニュアル戦闘：戦闘パート「ストック」"
    kSkillMenuKindCount
};

int IsSkillListUsable(int list, int kind);
int CountUsableSkillLists(int kind);
// Steps list forward (after the last list comes list 0) to the next usable
// list, testing the start list last: 1 there, or 0 after one full round with
// list back at its start value (a start outside the table tests every list
// once).
int NextUsableSkillList(int &list, int kind);
// NextUsableSkillList; when the list changed, the cursor goes to row 0 and
// the selection to none (-1).
int ChangeSkillList(int &list, int &selected, int &cursor, int kind);
int SelectSkillList(int &list, int wanted, int kind);
int CheckSkillListOrNext(int &list, int kind);
int FindFirstAcqSkillList(int &list, int kind, const AcqSkillTable &acquired);
int FindFirstHasSkillList(int &list, int kind, const HasSkillTable &stock);
// The list a unit's skill window opens on (unit may be null).
int GetStartSkillList(int &list, int kind, const cChara *unit);
