#pragma once
// The event actions on the party: 17 "所持金の操作", 18 "スキルの習得",
// 19 "ストックの操作", 20 "商品の追加", 21 "スキルをランダムに獲得",
// 22 "仲間屋の変更", 23 "パーティーの変更". The common executors run for the
// initial event (g_pfnEActCommon) and under the map's handlers; each takes
// its action and returns 1.
#include <string>

class cEventAct;

int EActCommonCreaseSalt(cEventAct &act);       // 17
int EActCommonCreaseStock(cEventAct &act);      // 19
int EActCommonAddShopSkill(cEventAct &act);     // 20
int EActCommonGetRandomSkill(cEventAct &act);   // 21
int EActCommonChangeFriendShop(cEventAct &act); // 22
int EActCommonChangeParty(cEventAct &act);      // 23

// Kind 23's work: count > 0 adds that many copies of ally `ally` of the
// ally table to the roster (the only character of the roster becomes the
// leader); count < 0 takes that many roster characters with that ally id
// away, never the leader, off the live map's cells first.
void ChangePartyMembers(unsigned ally, int count);

// The text that the actions write into "SKILL": "#P" with the symbol of the
// skill's category, then its name.
std::string SkillTermText(int list, int skill);

// The largest number of skills kind 21 draws in one action.
constexpr int kRandomSkillMaxCount = 999;
