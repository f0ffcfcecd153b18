// The actions on units and on the party, run in pages on the event thread:
// - kind 6: on while on, off then on to the same cells, the nearest free
//   cell vs the exact cell, no reach under the stage-start trigger, group
//   100, defeated units and units stored off the map left alone;
// - kind 7: copies just before their sources (also after a failed
//   placement), acted marks, exact with every source on the map, copy mode
//   0 keeps the source's HP;
// - kind 8: only before the stage starts, party members vs guests, the
//   nearest free cell, the same ally twice, "CHARA", the guest joining
//   after the clear; kind 9: the cursor and an unclamped view;
// - kinds 17-23 through their map handlers, and the initial event with all
//   nine kinds that it allows.
#include <climits>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/Categ.h"
#include "data/Database.h"
#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/Random.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "game/battle/UnitDatabase.h"
#include "game/map/EventActionsParty.h"
#include "game/map/EventActionsUnits.h"
#include "game/map/EventCommon.h"
#include "game/map/tests/events/EventFixture.h"

namespace {

using eventtest::Boxes;
using eventtest::EventSceneTest;

constexpr int kTurnStart = 0;
constexpr int kStageStart = 21;
constexpr int kMoneyVar = 1;     // party variable
constexpr int kMoneyValue = 10;  // its common variable
constexpr int kSymbol = 7;       // the symbol of category 1

// Scripted draws for kind 21 (RandomDraw), counted.
std::vector<int> g_draws;
size_t g_drawAt = 0;
int ScriptedDraw()
{
    const int v = g_drawAt < g_draws.size() ? g_draws[g_drawAt] : 0;
    ++g_drawAt;
    return v;
}

class UnitEventTest : public EventSceneTest {
protected:
    void SetUp() override
    {
        EventSceneTest::SetUp();
        m_enemies = g_vecEnemy;
        m_friends = g_vecFriend;
        m_lists = g_vecSkillList;
        m_roster = g_vecRoster;
        m_ptVal = g_Database.m_vPtVal;
        m_system = g_System;
        g_vecEnemy.assign(3, cEnemy());
        const char *enemyNames[] = {"", "Slime", "Bat"};
        for (int i = 0; i < 3; ++i) {
            g_vecEnemy[size_t(i)].m_nIndex = i;
            g_vecEnemy[size_t(i)].m_nClass = i ? kClass : 0;
            g_vecEnemy[size_t(i)].m_strName = enemyNames[i];
            g_vecEnemy[size_t(i)].m_bRandomName = 0;
        }
        g_vecFriend.assign(3, cFriend());
        const char *allyNames[] = {"", "Alice", "Bob"};
        for (int i = 0; i < 3; ++i) {
            cFriend &f = g_vecFriend[size_t(i)];
            f.m_nIndex = i;
            f.m_nClass = i ? kClass : 0;
            f.m_strName = allyNames[i];
            f.m_bRandomName = 0;
            f.m_bHireRepeat = i == 1;  // Alice may be hired any number of times
        }
        g_vecRoster.assign(size_t(kRosterSize), cFriend());
        for (cFriend &f : g_vecRoster) f.m_nClass = 0;
        // One list: categories 0 and 1 (symbol 7), four free slots, and
        // skills 1-4 with ranks and rarities for the random draws.
        g_vecSkillList.assign(1, cSkillList());
        cSkillList &l = g_vecSkillList[0];
        l.m_nFreeSlotCount = 4;
        l.m_nReserveCount = 2;
        l.m_bSameKindMulti = 0;
        l.m_vCateg.assign(2, cCateg());
        l.m_vCateg[1].m_nSymbol = kSymbol;
        l.m_vSkill.resize(1);
        struct SkillRow {
            const char *name;
            int rankMin, rankMax, rarity;
        } rows[] = {{"Fire", 1, 4, 50}, {"Ice", 5, 9, 100}, {"Wind", 1, 9, 100}, {"Rock", 3, 3, 0}};
        for (const SkillRow &r : rows) {
            cSkill s;
            s.m_strName = r.name;
            s.m_nCategory = 1;
            s.m_nNeedSense = 0;
            s.m_nRankMin = r.rankMin;
            s.m_nRankMax = r.rankMax;
            s.m_nRarity = r.rarity;
            s.m_nMaxStock = 99;
            l.m_vSkill.push_back(s);
        }
        RenumberSkillLists(g_vecSkillList);
        g_Party.m_vStock.assign(1, VECTOR_CLASS<cHasSkill>(l.m_vSkill.size()));
        g_Party.m_vShopSkill.assign(1, VECTOR_CLASS<cHasSkill>());
        g_Database.m_vPtVal.assign(2, cPtVal());
        g_Database.m_vPtVal[kMoneyVar].m_nVar = kMoneyValue;
        g_Database.m_vPtVal[kMoneyVar].m_nMin = 0;
        g_Database.m_vPtVal[kMoneyVar].m_nMax = 999999;
        g_System.m_nMoneyVar = kMoneyVar;
        ClearGuestFriends();
        m_previousRandom = SetRandomFn(&ScriptedDraw);
        g_draws.clear();
        g_drawAt = 0;
    }
    void TearDown() override
    {
        SetRandomFn(m_previousRandom);
        EventSceneTest::TearDown();
        ClearGuestFriends();
        g_vecEnemy = m_enemies;
        g_vecFriend = m_friends;
        g_vecSkillList = m_lists;
        g_vecRoster = m_roster;
        g_Database.m_vPtVal = m_ptVal;
        g_System = m_system;
    }

    // Runs one page of the trigger code holding `acts` from an event on (ex, ey).
    void Run(int trigger, std::initializer_list<cEventAct> acts, int ex = 0, int ey = 0)
    {
        g_Stage.m_vecEvent.clear();
        AddEvent(ex, ey, {Page(trigger, acts)});
        map->FireTrigger(nullptr, trigger);
    }
    // An enemy of record `enemy` stored on (x, y) in `group` (0: none), at
    // the end of the turn order; on the map when its group is on.
    cEnemy *Enemy(int x, int y, int group, int enemy = 1)
    {
        cPutEnemy p;
        p.m_nEnemy = enemy;
        p.m_nX = x;
        p.m_nY = y;
        p.m_bEnemyGroup = group != 0;
        p.m_nEnemyGroup = group;
        SpawnEnemy(map->m_lstEnemyBody, map->m_lstEnemy, *map, map->m_lstEnemy.Count(), p, 0);
        return dynamic_cast<cEnemy *>(map->m_lstEnemy.back());
    }
    cChara *At(int x, int y) { return map->m_vCellUnit.At(map->GetCellIndex(x, y)); }
    std::vector<cChara *> Order() { return std::vector<cChara *>(map->m_lstEnemy.begin(), map->m_lstEnemy.end()); }
    // A roster character of ally record `ally` in slot `slot`.
    cFriend &Member(int slot, int ally, const char *name)
    {
        cFriend &f = g_vecRoster[size_t(slot)];
        f = g_vecFriend[size_t(ally)];
        f.m_strName = name;
        f.BuildSkillSlots(true);
        return f;
    }
    static std::string Term(int n) { return g_Party.m_vTerm[size_t(n)]; }
    static int Stock(int skill) { return g_Party.GetStockNum(0, skill); }
    static int Goods(int skill)
    {
        for (const cHasSkill &e : g_Party.m_vShopSkill[0])
            if (e.m_nSkill == skill) return e.m_nNum;
        return 0;
    }

private:
    VECTOR_CLASS<cEnemy> m_enemies;
    VECTOR_CLASS<cFriend> m_friends;
    VECTOR_CLASS<cSkillList> m_lists;
    VECTOR_CLASS<cFriend> m_roster;
    VECTOR_CLASS<cPtVal> m_ptVal;
    cSystem m_system;
    RandomFn m_previousRandom = nullptr;
};

// --- kind 6 -------------------------------------------------------------------------

TEST_F(UnitEventTest, EnemyGroupSwitchesUnitsOffAndBackOn)
{
    map->m_vGroupOn[1] = 1;
    cEnemy *a = Enemy(2, 2, 1), *b = Enemy(3, 6, 1);
    cEnemy *dead = Enemy(5, 2, 1), *away = Enemy(4, 4, 1);
    UnitDefeated(*dead) = 1;
    map->RemoveUnitFromMap(away);
    UnitOnMap(*away) = 0;
    UnitX(*away) = 30;  // stored off the map
    // On while on: nothing, not even for a unit that is missing.
    map->RemoveUnitFromMap(b);
    UnitOnMap(*b) = 0;
    Run(kTurnStart, {Act(6, {1, 1, 0})});
    EXPECT_EQ(UnitOnMap(*b), 0);
    EXPECT_EQ(At(3, 6), nullptr);
    // Off: the units leave their cells but keep them; the defeated one stays.
    UnitPosLocked(*a) = 1;
    Run(kTurnStart, {Act(6, {1, 0, 0})});
    EXPECT_EQ(map->m_vGroupOn[1], 0);
    EXPECT_EQ(UnitOnMap(*a), 0);
    EXPECT_EQ(UnitPosLocked(*a), 0);
    EXPECT_EQ(At(2, 2), nullptr);
    EXPECT_EQ(UnitX(*a), 2);
    EXPECT_EQ(At(5, 2), dead);
    // On again with (2, 2) taken: exact 0 moves a to the nearest free cell,
    // b comes back to its own cell, the unit stored off the map stays away.
    cChara *ally = Unit(0, 2, 2, "ally");
    Run(kTurnStart, {Act(6, {1, 1, 0})});
    EXPECT_EQ(UnitOnMap(*a), 1);
    EXPECT_EQ(At(UnitX(*a), UnitY(*a)), a);
    EXPECT_EQ(std::abs(UnitX(*a) - 2) + std::abs(UnitY(*a) - 2), 1);
    EXPECT_EQ(At(3, 6), b);
    EXPECT_EQ(At(2, 2), ally);
    EXPECT_EQ(UnitOnMap(*away), 0);
    // Off and on with the exact flag: a's cell is now its new one, so take
    // that one too; a stays away.
    Run(kTurnStart, {Act(6, {1, 0, 0})});
    Unit(0, UnitX(*a), UnitY(*a), "blocker");
    Run(kTurnStart, {Act(6, {1, 1, 1})});
    EXPECT_EQ(UnitOnMap(*a), 0);
    EXPECT_EQ(UnitOnMap(*b), 1);
    EXPECT_EQ(Boxes().load(), 0);
}

TEST_F(UnitEventTest, EnemyGroupReachIsRebuiltExceptBeforeTheStageStarts)
{
    struct Case {
        const char *what;
        int trigger, group;
        bool rebuilt;
    };
    const Case cases[] = {
        {"turn start", kTurnStart, 1, true},
        {"stage start", kStageStart, 1, false},
        {"group 100", kTurnStart, 100, true},
    };
    for (const Case &c : cases) {
        map->m_vGroupReach[size_t(c.group)].clear();
        map->m_vGroupOn[size_t(c.group)] = 0;
        Enemy(6, 5, c.group);
        Run(c.trigger, {Act(6, {c.group, 1, 0})});
        EXPECT_EQ(map->m_vGroupReach[size_t(c.group)].Count() == map->CellCount(), c.rebuilt) << c.what;
        Run(c.trigger, {Act(6, {c.group, 0, 0})});
    }
}

// --- kind 7 -------------------------------------------------------------------------

TEST_F(UnitEventTest, EnemyCopiesStandJustBeforeTheirSources)
{
    struct Case {
        const char *what;
        int exact;
        bool firstOnMap, secondOnMap;  // the sources
        bool firstCopied, secondCopied;
    };
    const Case cases[] = {
        {"nearest free cell", 0, true, true, true, true},
        {"exact, every source on the map", 1, true, true, false, false},
        {"exact, the first placement fails", 1, true, false, false, true},
        {"exact, the second placement fails", 1, false, true, true, false},
    };
    for (const Case &c : cases) {
        map->m_lstEnemy.clear();
        map->m_lstEnemyBody.clear();
        map->SizeGrids();
        map->m_vGroupOn[2] = 1;
        cEnemy *other = Enemy(1, 1, 0, 2);
        cEnemy *s1 = Enemy(5, 5, 2), *s2 = Enemy(7, 5, 2);
        for (auto [s, on] : {std::pair<cEnemy *, bool>{s1, c.firstOnMap}, {s2, c.secondOnMap}})
            if (!on) {
                map->RemoveUnitFromMap(s);
                UnitOnMap(*s) = 0;
            }
        Run(kTurnStart, {Act(7, {2, c.exact, 1})});
        const std::vector<cChara *> order = Order();
        ASSERT_EQ(order.size(), 5u) << c.what;
        EXPECT_EQ(order[0], other) << c.what;
        EXPECT_EQ(order[2], s1) << c.what;
        EXPECT_EQ(order[4], s2) << c.what;
        cChara *c1 = order[1], *c2 = order[3];
        for (auto [copy, source, copied] :
             {std::tuple<cChara *, cChara *, bool>{c1, s1, c.firstCopied}, {c2, s2, c.secondCopied}}) {
            EXPECT_EQ(copy->m_nIndex, 1) << c.what;
            EXPECT_EQ(UnitInGroup(*copy), 0) << c.what;
            EXPECT_EQ(UnitActed(*copy), 0) << c.what;
            EXPECT_EQ(UnitOnMap(*copy), copied ? 1 : 0) << c.what;
            EXPECT_EQ(UnitActed(*source), copied ? 1 : 0) << c.what;
            if (copied) {
                EXPECT_EQ(At(UnitX(*copy), UnitY(*copy)), copy) << c.what;
            }
        }
        EXPECT_EQ(UnitActed(*other), 0) << c.what;
    }
}

TEST_F(UnitEventTest, CopyModeZeroKeepsTheSourcesHp)
{
    map->m_vGroupOn[3] = 1;
    cEnemy *s = Enemy(5, 5, 3);
    const int full = s->m_Param[kParamHP].m_nCurrent;
    s->m_Param[kParamHP].m_nCurrent = full - 1;
    Run(kTurnStart, {Act(7, {3, 0, 0}), Act(7, {3, 0, 1})});
    const std::vector<cChara *> order = Order();
    ASSERT_EQ(order.size(), 3u);
    // The second action's copy goes before the source, after the first copy.
    EXPECT_EQ(order[0]->m_Param[kParamHP].m_nCurrent, full - 1);
    EXPECT_EQ(order[1]->m_Param[kParamHP].m_nCurrent, full);
    EXPECT_EQ(order[2], s);
}

// --- kinds 8 and 9 ------------------------------------------------------------------

TEST_F(UnitEventTest, AllyPlacementOnlyBeforeTheStageStarts)
{
    Member(0, 1, "A1");
    for (int testPlay : {0, 1}) {
        g_bTestPlay = testPlay;
        Boxes() = 0;
        Run(kTurnStart, {Act(8, {1, 1, 0, 4, 4, 0}), Act(9, {1})});
        EXPECT_EQ(At(4, 4), nullptr);
        EXPECT_TRUE(map->m_lstFriend.empty());
        EXPECT_EQ(Boxes().load(), testPlay ? 2 : 0);
    }
}

TEST_F(UnitEventTest, AllyPlacementTakesPartyMembersInTurnAndMakesGuests)
{
    cFriend &first = Member(0, 1, "A1");
    cFriend &second = Member(1, 1, "A2");
    Run(kStageStart, {Act(8, {1, 1, 0, 4, 4, 0}), Act(8, {1, 1, 0, 4, 4, 0}), Act(8, {1, 1, 0, 4, 4, 0})});
    EXPECT_EQ(At(4, 4), &first);
    EXPECT_EQ(UnitOnMap(second), 1);
    EXPECT_EQ(At(UnitX(second), UnitY(second)), &second);
    EXPECT_EQ(std::abs(UnitX(second) - 4) + std::abs(UnitY(second) - 4), 1);
    EXPECT_EQ(UnitPosLocked(first), 1);
    EXPECT_EQ(UnitPosLocked(second), 1);
    EXPECT_EQ(map->m_lstFriend.size(), 2u);  // the third found nobody
    EXPECT_EQ(Term(5), "A2");
    // A guest from the ally table on the event's own cell, joining after the
    // clear, and one that stays a guest; a record the table lacks, nothing.
    Run(kStageStart, {Act(8, {2, 0, 1, 0, 0, 1}), Act(8, {1, 0, 0, 9, 9, 0}), Act(8, {7, 0, 0, 1, 1, 0})}, 6, 6);
    ASSERT_EQ(g_lstGuestFriend.size(), 2u);
    cFriend &guest = g_lstGuestFriend.front();
    EXPECT_EQ(At(6, 6), &guest);
    EXPECT_EQ(guest.m_strName, "Bob");
    EXPECT_EQ(UnitGuest(guest), 1);
    EXPECT_EQ(UnitJoinAfterClear(guest), 1);
    EXPECT_EQ(UnitPosLocked(guest), 1);
    EXPECT_EQ(At(9, 9), &g_lstGuestFriend.back());
    EXPECT_EQ(map->m_lstFriend.size(), 4u);
    EXPECT_EQ(Term(5), "Alice");
    EXPECT_EQ(At(1, 1), nullptr);
    // After the clear only the joining guest is in the roster.
    EXPECT_EQ(JoinGuestFriendsAfterClear(), 1);
    EXPECT_EQ(CountValidCharas(g_vecRoster), 3);
    EXPECT_EQ(g_vecRoster[2].m_strName, "Bob");
    EXPECT_EQ(UnitGuest(g_vecRoster[2]), 0);
    EXPECT_EQ(UnitOnMap(g_vecRoster[2]), 0);
    EXPECT_EQ(Boxes().load(), 0);
}

TEST_F(UnitEventTest, StartPositionMovesTheCursorWithoutClampingTheView)
{
    g_Stage.m_vecGroupPos.push_back(cGroupPos());
    g_Stage.m_vecGroupPos[2].m_nX = 2;
    g_Stage.m_vecGroupPos[2].m_nY = 1;
    Run(kStageStart, {Act(9, {2})});
    EXPECT_EQ(g_Stage.m_nAllyStartGroup, 2);
    EXPECT_EQ(map->m_nStartGroup, 2);
    EXPECT_EQ(Cursor().nColumn, 2);
    EXPECT_EQ(Cursor().nRow, 1);
    EXPECT_EQ(map->m_nViewX, -7);
    EXPECT_EQ(map->m_nViewY, -6);
    // A group the stage lacks changes nothing; a test play says so.
    g_bTestPlay = 1;
    Run(kStageStart, {Act(9, {5})});
    EXPECT_EQ(map->m_nStartGroup, 2);
    EXPECT_EQ(Boxes().load(), 1);
}

// --- kinds 17 to 23 -----------------------------------------------------------------

TEST_F(UnitEventTest, MoneyTermsShowTheRealChange)
{
    g_Party.m_vGVal[kMoneyValue] = 100;
    struct Case {
        int add;
        const char *before, *change, *after;
    } cases[] = {{-250, "100", "-100", "0"}, {70, "0", "70", "70"}, {0, "70", "0", "70"}};
    for (const Case &c : cases) {
        Run(kTurnStart, {Act(17, {c.add})});
        EXPECT_EQ(Term(0), c.before) << c.add;
        EXPECT_EQ(Term(1), c.change) << c.add;
        EXPECT_EQ(Term(3), c.after) << c.add;
    }
}

TEST_F(UnitEventTest, SkillLearningPassesOverEnemies)
{
    cFriend &a = Member(0, 1, "A1");
    cFriend &b = Member(1, 2, "B1");
    cEnemy *e = Enemy(3, 3, 0);
    g_Party.m_vTerm[4] = "old";
    auto held = [](const cChara &u, int skill) {
        int n = 0;
        for (const AcqSkillTable *table : {&u.m_vSlotSkill, &u.m_vReserveSkill})
            if (table->Count() > 0)
                for (const cAcqSkill &s : (*table)[0]) n += s.m_nSkill == skill;
        return n;
    };
    // Only an enemy: nothing learnt, "SKILL" kept.
    const int enemyHeld = held(*e, 1);
    map->m_lstTriggerUnit.assign({e});
    Run(kTurnStart, {Act(18, {0, 1})});
    EXPECT_EQ(Term(4), "old");
    EXPECT_EQ(held(*e, 1), enemyHeld);
    // Both allies learn; learning again gives no second copy.
    map->m_lstTriggerUnit.assign({&a, e, &b});
    Run(kTurnStart, {Act(18, {0, 1}), Act(18, {0, 1})});
    EXPECT_EQ(Term(4), "#P7Fire");
    for (cFriend *u : {&a, &b}) EXPECT_EQ(held(*u, 1), 1) << u->m_strName;
    EXPECT_EQ(held(*e, 1), enemyHeld);
}

TEST_F(UnitEventTest, StockAndShopGoods)
{
    Run(kTurnStart, {Act(19, {0, 2, 3}), Act(19, {0, 2, -1})});
    EXPECT_EQ(Stock(2), 2);
    EXPECT_EQ(Term(4), "#P7Ice");
    // Goods: a count, then unlimited, then a count leaves them unlimited.
    Run(kTurnStart, {Act(20, {0, 3, 0, 4}), Act(20, {0, 1, 0, 2})});
    EXPECT_EQ(Goods(3), 4);
    EXPECT_EQ(Goods(1), 2);
    EXPECT_EQ(g_Party.m_vShopSkill[0][0].m_nSkill, 1);  // sorted by skill
    Run(kTurnStart, {Act(20, {0, 3, 1, 1}), Act(20, {0, 3, 0, 5})});
    EXPECT_EQ(Goods(3), 9999);
    EXPECT_EQ(Term(4), "#P7Wind");
    // A skill the list lacks (the database shortened): nothing, a box in a
    // test play.
    g_bTestPlay = 1;
    Run(kTurnStart, {Act(19, {0, 9, 1}), Act(20, {3, 1, 0, 1})});
    EXPECT_EQ(Boxes().load(), 2);
    EXPECT_EQ(Term(4), "#P7Wind");
}

TEST_F(UnitEventTest, RandomSkillsDrawOnlyCandidatesAndCountTakenDraws)
{
    // Ranks 3..5: Fire (1-4) and Ice (5-9) are candidates; Wind (1-9) is
    // not, nor Rock (rarity 0). Draws: candidate, then the rarity roll.
    struct Case {
        const char *what;
        std::vector<int> ints;
        std::vector<int> draws;
        int fire, ice;  // stock afterwards
        int iceGoods;
        const char *term;
        size_t drawsMade;
    };
    const Case cases[] = {
        {"a failed roll draws again", {0, 3, 5, 0, 2}, {0, 99, 1, 0, 0, 10}, 1, 1, 0, "#P7Fire", 6},
        {"count 0: the list's last skill", {0, 3, 5, 0, 0}, {}, 0, 0, 0, "#P7Rock", 0},
        {"no candidate", {0, 20, 30, 0, 3}, {}, 0, 0, 0, "old", 0},
        {"into the shop", {0, 3, 5, 1, 1}, {1, 0}, 0, 0, 1, "#P7Ice", 2},
        {"a damaged count is held to 999", {0, 5, 5, 0, 5000}, {}, 0, 99, 0, "#P7Ice", 2 * 999},
    };
    for (const Case &c : cases) {
        g_Party.m_vStock.assign(1, VECTOR_CLASS<cHasSkill>(5));
        g_Party.m_vShopSkill.assign(1, VECTOR_CLASS<cHasSkill>());
        g_Party.m_vTerm[4] = "old";
        g_draws = c.draws;
        g_drawAt = 0;
        Run(kTurnStart, {Act(21, c.ints)});
        EXPECT_EQ(Stock(1), c.fire) << c.what;
        EXPECT_EQ(Stock(2), c.ice) << c.what;
        EXPECT_EQ(Goods(2), c.iceGoods) << c.what;
        EXPECT_EQ(Term(4), c.term) << c.what;
        EXPECT_EQ(g_drawAt, c.drawsMade) << c.what;
    }
}

TEST_F(UnitEventTest, RecruitsHireAgainVersusOneTime)
{
    Run(kTurnStart, {Act(22, {1, 3}), Act(22, {2, 3}), Act(22, {2, 0})});
    int alice = 0, bob = 0;
    for (const cFriend &f : g_Party.m_vRecruit) (f.m_nIndex == 1 ? alice : bob) += 1;
    EXPECT_EQ(alice, 1);
    EXPECT_EQ(bob, 3);
    EXPECT_EQ(Term(5), "Bob");
    g_Party.m_vTerm[5] = "";
    Run(kTurnStart, {Act(22, {1, -2}), Act(22, {2, -2})});
    EXPECT_EQ(g_Party.m_vRecruit.Count(), 1);
    EXPECT_EQ(g_Party.m_vRecruit[0].m_nIndex, 2);
    EXPECT_EQ(Term(5), "Bob");
    // A damaged count: the hire-again ally once, every entry of the ally away.
    Run(kTurnStart, {Act(22, {1, INT_MAX}), Act(22, {2, INT_MIN})});
    ASSERT_EQ(g_Party.m_vRecruit.Count(), 1);
    EXPECT_EQ(g_Party.m_vRecruit[0].m_nIndex, 1);
}

TEST_F(UnitEventTest, PartyChangeLeadsWithTheFirstAndNeverRemovesTheLeader)
{
    Run(kTurnStart, {Act(23, {1, 1}), Act(23, {2, 2}), Act(23, {2, 0})});
    EXPECT_EQ(CountValidCharas(g_vecRoster), 3);
    EXPECT_EQ(UnitLeader(g_vecRoster[0]), 1);
    EXPECT_EQ(g_vecRoster[0].m_strName, "Alice");
    EXPECT_EQ(Term(6), "Alice");
    EXPECT_EQ(UnitLeader(g_vecRoster[1]), 0);
    EXPECT_EQ(Term(5), "Bob");
    // Removals: never the leader, "CHARA" unwritten, off the map's cells.
    g_Party.m_vTerm[5] = "kept";
    map->SetUnitPos(&g_vecRoster[2], 3, 3);
    UnitOnMap(g_vecRoster[2]) = 1;
    Run(kTurnStart, {Act(23, {1, -5}), Act(23, {2, -1})});
    EXPECT_EQ(UnitUsed(g_vecRoster[0]), true);
    EXPECT_EQ(UnitUsed(g_vecRoster[1]), false);
    EXPECT_EQ(UnitUsed(g_vecRoster[2]), true);
    Run(kTurnStart, {Act(23, {2, -1})});
    EXPECT_EQ(UnitUsed(g_vecRoster[2]), false);
    EXPECT_EQ(At(3, 3), nullptr);
    EXPECT_EQ(Term(5), "kept");
    // Damaged counts (not normalised) fill the roster and empty it again
    // but for the leader, and finish.
    Run(kTurnStart, {Act(23, {2, INT_MAX})});
    EXPECT_EQ(CountValidCharas(g_vecRoster), kRosterSize);
    Run(kTurnStart, {Act(23, {2, INT_MIN})});
    EXPECT_EQ(CountValidCharas(g_vecRoster), 1);
    EXPECT_EQ(UnitLeader(g_vecRoster[0]), 1);
    // An ally the table lacks: nothing; a test play says so.
    g_bTestPlay = 1;
    Run(kTurnStart, {Act(23, {9, 1})});
    EXPECT_EQ(CountValidCharas(g_vecRoster), 1);
    EXPECT_EQ(Boxes().load(), 1);
}

TEST_F(UnitEventTest, InitialEventRunsEveryKindItAllows)
{
    cEvent start;
    start.m_vecPage.assign(1, cEventPage());
    for (const cEventAct &a : {Act(11), Act(15, {2, 3}), Act(16), Act(17, {500}), Act(19, {0, 1, 2}),
                               Act(20, {0, 2, 1, 1}), Act(21, {0, 5, 9, 0, 1}), Act(22, {2, 1}), Act(23, {1, 1})})
        start.m_vecPage[0].m_vecAct.push_back(a);
    // Kind 21 takes Ice (first candidate, roll 1).
    g_draws = {0, 0};
    EXPECT_EQ(RunInitialEvent(start), 9);
    EXPECT_EQ(g_Party.m_vSceneBgm[2], 3);
    EXPECT_EQ(g_Party.GetMoney(), 500);
    EXPECT_EQ(Stock(1), 2);
    EXPECT_EQ(Stock(2), 1);
    EXPECT_EQ(Goods(2), 9999);
    ASSERT_EQ(g_Party.m_vRecruit.Count(), 1);
    EXPECT_EQ(g_Party.m_vRecruit[0].m_strName, "Bob");
    EXPECT_EQ(UnitLeader(g_vecRoster[0]), 1);
    EXPECT_EQ(g_vecRoster[0].m_strName, "Alice");
}

}  // namespace
