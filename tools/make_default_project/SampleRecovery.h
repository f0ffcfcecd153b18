#pragma once
// The shipped project's recovery skill: skill 2 of list 0, "ヒール", usable
// from the map's "スキル" and "ストック" menus. Ally record 1 knows it from
// level 1 and the initial event puts pieces of it into the party's stock,
// so that both menus have something to use.
#include "data/Event.h"
#include "data/Friend.h"
#include "data/SkillList.h"

constexpr int kSampleHealList = 0;
constexpr int kSampleHealSkill = 2;
constexpr int kSampleHealUses = 6;     // uses a unit holding it has per stage
constexpr int kSampleHealValue = 3;    // 効果値, added to the user's 魔力
constexpr int kSampleHealStock = 1;    // pieces the initial event gives

// Appends the skill to the list (which must hold skills 0 and 1 only).
void AddSampleHealSkill(cSkillList &list);
// The ally learns the skill at level 1.
void GiveSampleHeal(cFriend &ally);
// Appends to page 0 of the initial event: the stock of the skill.
void AddSampleHealStock(cEvent &startEvent);
