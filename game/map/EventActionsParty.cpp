#include "game/map/EventActionsParty.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/Event.h"
#include "data/GameFlags.h"
#include "data/Project.h"
#include "data/Random.h"
#include "data/Report.h"
#include "data/SkillList.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitDatabase.h"
#include "game/map/EventCommon.h"
#include "game/map/MapScene.h"

namespace {

// Message terms written here besides the value terms of EventCommon.h.
constexpr int kTermSkill = 4;
constexpr int kTermChara = 5;
// Rows of g_strStockOp: where kind 21 puts what it draws.
constexpr int kDrawToStock = 0;
constexpr int kDrawToShop = 1;

int IntParam(const cEventAct &act, int i) { return act.m_vecInt.At(i); }

std::string &Term(int n) { return g_Party.m_vTerm.At(n); }

// Whether the list and skill name a real skill of the tables of the moment;
// a stale pair (the database shortened after the event was written) does
// nothing and, in a test play, says so.
bool CheckListSkill(int list, int skill, bool needSkill)
{
    const bool ok = list >= 0 && list < g_vecSkillList.Count() &&
                    (!needSkill || (skill >= 0 && skill < g_vecSkillList[size_t(list)].m_vSkill.Count()));
    if (!ok && g_bTestPlay) ErrorBoxF("イベントエラー！\nスキルリスト %d のスキル %d はありません。", list, skill);
    return ok;
}

bool CheckAlly(unsigned ally)
{
    const bool ok = ally < unsigned(g_vecFriend.Count());
    if (!ok && g_bTestPlay) ErrorBoxF("イベントエラー！\n味方 %d はデータベースにありません。", int(ally));
    return ok;
}

// The only used roster slot when there is exactly one, else -1.
int OnlyRosterSlot()
{
    int slot = -1;
    for (int i = 0; i < g_vecRoster.Count(); ++i) {
        if (!UnitUsed(g_vecRoster[i])) continue;
        if (slot >= 0) return -1;
        slot = i;
    }
    return slot;
}

}  // namespace

std::string SkillTermText(int list, int skill)
{
    const cSkillList &l = g_vecSkillList.At(list);
    const cSkill &s = l.m_vSkill.At(skill);
    const int symbol = l.m_vCateg.At(s.m_nCategory).m_nSymbol;
    char text[32];
    std::snprintf(text, sizeof text, "#P%d", symbol);
    return text + s.m_strName;
}

int EActCommonCreaseSalt(cEventAct &act)
{
    SetBeforeTerm(g_Party.GetMoney());
    g_Party.AddMoney(IntParam(act, 0));
    SetChangeTerms(g_Party.GetMoney(), 0);
    return 1;
}

int EActCommonCreaseStock(cEventAct &act)
{
    const int list = IntParam(act, 0), skill = IntParam(act, 1);
    if (!CheckListSkill(list, skill, true)) return 1;
    g_Party.ChangeStock(list, skill, IntParam(act, 2));
    Term(kTermSkill) = SkillTermText(list, skill);
    return 1;
}

int EActCommonAddShopSkill(cEventAct &act)
{
    const int list = IntParam(act, 0), skill = IntParam(act, 1);
    if (!CheckListSkill(list, skill, true)) return 1;
    const int n = IntParam(act, 2) != 0 ? kUnlimitedGoods : IntParam(act, 3);
    cHasSkill goods;
    goods.m_nList = list;
    goods.m_nSkill = skill;
    g_Party.AddShopSkill(goods, n);
    g_Party.SortShopSkills();
    Term(kTermSkill) = SkillTermText(list, skill);
    return 1;
}

int EActCommonGetRandomSkill(cEventAct &act)
{
    const int list = IntParam(act, 0), low = IntParam(act, 1), high = IntParam(act, 2);
    const int target = IntParam(act, 3);
    // The count is not normalised in the file: a damaged one is held to
    // what the editor offers.
    int count = IntParam(act, 4);
    if (count < 0) count = 0;
    if (count > kRandomSkillMaxCount) count = kRandomSkillMaxCount;
    if (!CheckListSkill(list, 0, false)) return 1;
    const cSkillList &l = g_vecSkillList[size_t(list)];
    auto between = [low, high](int rank) { return rank >= low && rank <= high; };
    std::vector<cSkill> candidates;
    for (const cSkill &s : l.m_vSkill)
        if (s.m_nRarity > 0 && (between(s.m_nRankMin) || between(s.m_nRankMax))) candidates.push_back(s);
    if (candidates.empty()) return 1;
    const cSkill *last = nullptr;
    for (int taken = 0; taken < count;) {
        const cSkill &s = candidates[size_t(RandomDraw()) % candidates.size()];
        if (!ChanceRoll(s.m_nRarity)) continue;
        if (target == kDrawToStock) {
            g_Party.ChangeStock(list, s.m_nIndex, 1);
        } else if (target == kDrawToShop) {
            cHasSkill goods;
            goods.m_nList = list;
            goods.m_nSkill = s.m_nIndex;
            g_Party.AddShopSkill(goods, 1);
            g_Party.SortShopSkills();
        }
        last = &s;
        ++taken;
    }
    Term(kTermSkill) = last ? SkillTermText(list, last->m_nIndex) : SkillTermText(list, l.m_vSkill.Count() - 1);
    return 1;
}

int EActCommonChangeFriendShop(cEventAct &act)
{
    const unsigned ally = unsigned(IntParam(act, 0));
    const int n = IntParam(act, 1);
    if (!CheckAlly(ally)) return 1;
    // Passes that could change nothing more end the loops early (the count
    // is not normalised); the outcome is that of every pass.
    const cFriend &record = g_vecFriend[ally];
    for (int k = 0; k < n; ++k) {
        const int before = g_Party.m_vRecruit.Count();
        if (!g_Party.AddRecruit(record, &Term(kTermChara)) || g_Party.m_vRecruit.Count() == before) break;
    }
    for (int k = 0; k > n; --k) {
        VECTOR_CLASS<cFriend> &pool = g_Party.m_vRecruit;
        int found = -1;
        for (int i = 0; i < pool.Count() && found < 0; ++i)
            if (UnitUsed(pool[size_t(i)]) && pool[size_t(i)].m_nIndex == int(ally)) found = i;
        if (found < 0) break;
        Term(kTermChara) = pool[size_t(found)].m_strName;
        pool.EraseAt(found);
    }
    return 1;
}

int EActCommonChangeParty(cEventAct &act)
{
    ChangePartyMembers(unsigned(IntParam(act, 0)), IntParam(act, 1));
    return 1;
}

void ChangePartyMembers(unsigned ally, int count)
{
    if (!CheckAlly(ally)) return;
    for (int k = 0; k < count; ++k) {
        // A full roster stays full: the later passes would change nothing.
        if (!g_Party.AddFriend(g_vecFriend[ally], 1, &Term(kTermChara))) break;
        // The first character of an empty roster leads (the slot it took,
        // which is slot 0 unless a record without a class went there).
        const int only = OnlyRosterSlot();
        if (only >= 0) g_Party.SetLeader(only);
    }
    for (int k = 0; k > count; --k) {
        cFriend *found = nullptr;
        for (cFriend &f : g_vecRoster)
            if (UnitUsed(f) && !UnitLeader(f) && f.m_nIndex == int(ally)) {
                found = &f;
                break;
            }
        if (!found) break;
        RemoveUnitFromLiveMap(found);
        found->SetDefault();
        found->m_nClass = 0;
    }
}

// --- the map's handlers ---------------------------------------------------------

int cMapScene::EActCreaseSalt()
{
    EActCommonCreaseSalt(*m_lpEventAct);
    return 1;
}

int cMapScene::EActAcquireSkill()
{
    const int list = IntParam(*m_lpEventAct, 0), skill = IntParam(*m_lpEventAct, 1);
    if (!CheckListSkill(list, skill, true)) return 1;
    const bool checkDup = !g_vecSkillList[size_t(list)].m_bSameKindMulti;
    const LIST_CLASS<cChara *> subjects = m_lstTriggerUnit;
    for (cChara *u : subjects) {
        if (!u || u->m_bEnemy != 0) continue;
        u->LearnSkill(list, skill, checkDup);
        Term(kTermSkill) = SkillTermText(list, skill);
    }
    return 1;
}

int cMapScene::EActCreaseStock()
{
    EActCommonCreaseStock(*m_lpEventAct);
    return 1;
}

int cMapScene::EActAddShopSkill()
{
    EActCommonAddShopSkill(*m_lpEventAct);
    return 1;
}

int cMapScene::EActGetRandomSkill()
{
    EActCommonGetRandomSkill(*m_lpEventAct);
    return 1;
}

int cMapScene::EActChangeFriendShop()
{
    EActCommonChangeFriendShop(*m_lpEventAct);
    return 1;
}

int cMapScene::EActChangeParty()
{
    EActCommonChangeParty(*m_lpEventAct);
    return 1;
}
