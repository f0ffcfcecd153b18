// Page conditions and target conditions of event pages:
// - appearance conditions as a table: turn A with step 0, 1 and larger, turn
//   B, the event's variable, a common variable, first try only;
// - target conditions as a table of subjects x filters x areas, with
//   "いないなら" emptying the list, a defeated unit on the event's cell, the
//   leader ignoring the group and id filters, group 0 not filtering.
#include "game/map/tests/events/EventFixture.h"

namespace {

using eventtest::EventSceneTest;

// Each case builds a fresh default page through its setter and sets all four inputs (turn, event
// variable, common variable 7, first-try flag), so nothing carries over from the case before. For
// example, "A 0 every 3" holds on turn 6 but not on turn 7, and "A 5 every 3" is expected to fail
// on turn 5 itself.
TEST_F(EventSceneTest, PageConditionsTable)
{
    // The one event is reused by every case; only its m_nVarValue changes, and it gets no pages
    // because CheckPageConditions is called directly with a loose page.
    cEvent &e = AddEvent(0, 0, {});
    struct Case {
        const char *what;
        // A captureless lambda converts to this plain function pointer, which lets each table row
        // carry its own page setup.
        void (*set)(cEventPage &p);
        int turn, eventVar, gval, notFirstTry;
        int expected;
    };
    const Case cases[] = {
        {"no condition", [](cEventPage &) {}, 1, 0, 0, 0, 1},
        {"A step 0 equal", [](cEventPage &p) { p.m_bTurnA = 1, p.m_nTurnABase = 3, p.m_nTurnAEvery = 0; }, 3, 0, 0, 0, 1},
        {"A step 0 other", [](cEventPage &p) { p.m_bTurnA = 1, p.m_nTurnABase = 3, p.m_nTurnAEvery = 0; }, 4, 0, 0, 0, 0},
        {"A step 1 later", [](cEventPage &p) { p.m_bTurnA = 1, p.m_nTurnABase = 3, p.m_nTurnAEvery = 1; }, 7, 0, 0, 0, 1},
        {"A step 1 earlier", [](cEventPage &p) { p.m_bTurnA = 1, p.m_nTurnABase = 3, p.m_nTurnAEvery = 1; }, 2, 0, 0, 0, 0},
        {"A 0 every 3 on 6", [](cEventPage &p) { p.m_bTurnA = 1, p.m_nTurnABase = 0, p.m_nTurnAEvery = 3; }, 6, 0, 0, 0, 1},
        {"A 0 every 3 on 7", [](cEventPage &p) { p.m_bTurnA = 1, p.m_nTurnABase = 0, p.m_nTurnAEvery = 3; }, 7, 0, 0, 0, 0},
        {"A 5 every 3 never", [](cEventPage &p) { p.m_bTurnA = 1, p.m_nTurnABase = 5, p.m_nTurnAEvery = 3; }, 5, 0, 0, 0, 0},
        {"B inside", [](cEventPage &p) { p.m_bTurnB = 1, p.m_nTurnBFrom = 2, p.m_nTurnBTo = 4; }, 4, 0, 0, 0, 1},
        {"B outside", [](cEventPage &p) { p.m_bTurnB = 1, p.m_nTurnBFrom = 2, p.m_nTurnBTo = 4; }, 5, 0, 0, 0, 0},
        {"event var >= 2", [](cEventPage &p) { p.m_bEventVar = 1, p.m_nEventVarValue = 2, p.m_nEventVarCompare = 2; }, 1, 2, 0, 0, 1},
        {"event var >= 2 fails", [](cEventPage &p) { p.m_bEventVar = 1, p.m_nEventVarValue = 2, p.m_nEventVarCompare = 2; }, 1, 1, 0, 0, 0},
        {"common var == 4", [](cEventPage &p) { p.m_nCommonVar = 7, p.m_nCommonVarValue = 4, p.m_nCommonVarCompare = 0; }, 1, 0, 4, 0, 1},
        {"common var != 4", [](cEventPage &p) { p.m_nCommonVar = 7, p.m_nCommonVarValue = 4, p.m_nCommonVarCompare = 0; }, 1, 0, 3, 0, 0},
        {"first try", [](cEventPage &p) { p.m_bFirstTryOnly = 1; }, 1, 0, 0, 0, 1},
        {"not first try", [](cEventPage &p) { p.m_bFirstTryOnly = 1; }, 1, 0, 0, 1, 0},
    };
    for (const Case &c : cases) {
        cEventPage p;
        c.set(p);
        map->m_nTurn = c.turn;
        e.m_nVarValue = c.eventVar;
        // Index 7 matches the m_nCommonVar = 7 used by the two common-variable rows; the other
        // rows leave m_nCommonVar at its default.
        g_Party.m_vGVal[7] = c.gval;
        map->m_bNotFirstTry = c.notFirstTry;
        EXPECT_EQ(map->CheckPageConditions(p, e), c.expected) << c.what;
    }
}

// The cases cross subjects 0 to 6 with areas 0 to 3 and the ally-record, group and id filters, and
// check both the result and the units collected.
TEST_F(EventSceneTest, TargetConditionsTable)
{
    // Allies: the leader (ally record 1) on (1, 1), ally record 2 on the
    // event's cell (5, 5). Enemies: group 3 with character id 9 on (8, 6)
    // in position group 1, group 4 on (0, 9); a defeated enemy on (6, 6).
    cChara *leader = Leader(1, 1);
    cChara *ally = Unit(0, 5, 5, "Ally", 2);
    cChara *e1 = Unit(1, 8, 6, "E1");
    UnitGroup(*e1) = 3;
    UnitHasCharaId(*e1) = 1;
    UnitCharaId(*e1) = 9;
    cChara *e2 = Unit(1, 0, 9, "E2");
    UnitGroup(*e2) = 4;
    cChara *dead = Unit(1, 6, 6, "Dead");
    UnitDefeated(*dead) = 1;
    // The event at (5, 5) shares its cell with the ally. The event at (6, 6) shares its cell only
    // with the defeated enemy, and the "a defeated unit on the cell" row expects that unit not to
    // count.
    AddEvent(5, 5, {});
    AddEvent(6, 6, {});
    cEvent &event = EventAt(0);
    cEvent &onDead = EventAt(1);
    // Only the first event gets a holder. Subject 5 finds the ally on its cell, while the same
    // subject on onDead has no holder and fails.
    event.m_lpHolder = ally;

    struct Case {
        const char *what;
        // These map one to one onto the page fields set in the loop: m_nArea, m_nSubject,
        // m_nExists, m_nFriend, m_bEnemyGroup, m_nEnemyGroup, m_bCharaId, m_nCharaId.
        int area, subject, exists, friendId, bGroup, group, bId, id;
        cEvent *at;
        cChara *acting;
        int expected;
        // The expected list, in order, after the call; it is ignored for area 0.
        std::vector<cChara *> found;
    };
    // With exists = 1 the result inverts but the list is still emptied: no group-5 enemy means the
    // condition holds with {}, while e1 in group 3 makes it fail, also with {}.
    const std::vector<Case> cases = {
        {"no condition", 0, 2, 0, 0, 0, 0, 0, 0, &event, nullptr, 1, {}},
        {"anyone anywhere", 1, 0, 0, 0, 0, 0, 0, 0, &event, nullptr, 1, {leader, ally, e1, e2}},
        {"anyone ignores the filters", 1, 0, 0, 2, 1, 3, 1, 9, &event, nullptr, 1, {leader, ally, e1, e2}},
        {"anyone on the event cell", 2, 0, 0, 0, 0, 0, 0, 0, &event, nullptr, 1, {ally}},
        {"a defeated unit on the cell", 2, 0, 0, 0, 0, 0, 0, 0, &onDead, nullptr, 0, {}},
        {"allies of record 2", 1, 1, 0, 2, 0, 0, 0, 0, &event, nullptr, 1, {ally}},
        {"allies ignore the group", 1, 1, 0, 0, 1, 3, 0, 0, &event, nullptr, 1, {leader, ally}},
        {"enemies of group 3", 1, 2, 0, 0, 1, 3, 0, 0, &event, nullptr, 1, {e1}},
        {"group switched on with 0", 1, 2, 0, 0, 1, 0, 0, 0, &event, nullptr, 1, {e1, e2}},
        {"group number but switched off", 1, 2, 0, 0, 0, 3, 0, 0, &event, nullptr, 1, {e1, e2}},
        {"enemies with id 9", 1, 2, 0, 0, 0, 0, 1, 9, &event, nullptr, 1, {e1}},
        {"enemies ignore the ally record", 1, 2, 0, 2, 0, 0, 0, 0, &event, nullptr, 1, {e1, e2}},
        {"enemies in group position 1", 3, 2, 0, 0, 0, 0, 0, 0, &event, nullptr, 1, {e1}},
        {"no enemy of group 5", 1, 2, 0, 0, 1, 5, 0, 0, &event, nullptr, 0, {}},
        {"none of group 5: holds, empty", 1, 2, 1, 0, 1, 5, 0, 0, &event, nullptr, 1, {}},
        {"none of group 3: fails, empty", 1, 2, 1, 0, 1, 3, 0, 0, &event, nullptr, 0, {}},
        {"acting unit with all filters", 1, 3, 0, 0, 1, 3, 0, 0, &event, e1, 1, {e1}},
        {"acting ally fails the group", 1, 3, 0, 0, 1, 3, 0, 0, &event, ally, 0, {}},
        {"no acting unit", 1, 3, 0, 0, 0, 0, 0, 0, &event, nullptr, 0, {}},
        {"leader ignores group and id", 1, 4, 0, 0, 1, 3, 1, 9, &event, nullptr, 1, {leader}},
        {"leader with another record", 1, 4, 0, 2, 0, 0, 0, 0, &event, nullptr, 0, {}},
        {"holder on its cell", 2, 5, 0, 0, 0, 0, 0, 0, &event, nullptr, 1, {ally}},
        {"no holder", 1, 5, 0, 0, 0, 0, 0, 0, &onDead, nullptr, 0, {}},
        {"unknown subject", 1, 6, 0, 0, 0, 0, 0, 0, &event, nullptr, 0, {}},
    };
    for (const Case &c : cases) {
        cEventPage p;
        p.m_nArea = c.area;
        p.m_nSubject = c.subject;
        p.m_nExists = c.exists;
        p.m_nFriend = c.friendId;
        p.m_bEnemyGroup = c.bGroup;
        p.m_nEnemyGroup = c.group;
        p.m_bCharaId = c.bId;
        p.m_nCharaId = c.id;
        // Fixed at 1 so that area 3 selects position group 1, which holds only e1.
        p.m_nGroupPos = 1;
        LIST_CLASS<cChara *> out;
        // A non-empty list shows the call replaces rather than appends: "anyone on the event cell"
        // expects {ally} alone, so the seeded leader must be gone.
        out.push_back(leader);  // what a page without a target leaves alone
        // c.acting may be null; subject 3 then fails ("no acting unit").
        EXPECT_EQ(map->CheckPageTarget(c.acting, p, *c.at, &out), c.expected) << c.what;
        // Area 0 means no target condition, so only the untouched single entry is checked, and the
        // check with a null list is skipped.
        if (c.area == 0) {
            EXPECT_EQ(out.Count(), 1) << c.what;
            continue;
        }
        // Copied into a std::vector so EXPECT_EQ compares contents and order against c.found.
        std::vector<cChara *> got(out.begin(), out.end());
        EXPECT_EQ(got, c.found) << c.what;
        // Without a list the answer is the same.
        EXPECT_EQ(map->CheckPageTarget(c.acting, p, *c.at, nullptr), c.expected) << c.what;
    }
}

}  // namespace
