#pragma once
// The usability tests of skills and stock entries that the battle menus and
// the battle AI share. The AI's choice itself is a member of the battle
// (cBattleEngine::RunBattleAI and its helpers, BattleAI.cpp).
class cAcqSkill;
class cBattleChara;
class cHasSkill;

// The skill exists, may be used in the battle's "クイック" (quick) or
// "スキル" command, and can be paid for with the character's current SP.
int CanUseSkill(const cBattleChara *chara, const cAcqSkill &entry, int quick);
// Commands 1 and 2 whose skill may be used in the battle's "クイック".
int IsQuickSkill(int command, int list, int skill);
// The entry's skill exists, may be used from the battle's "ストック", the
// entry is usable, and when the list applies learning conditions to stock
// use, the character's unit meets them.
int IsStockUsable(const cBattleChara *chara, const cHasSkill &entry);
