// The stage history over small stand-in records (the logic does not depend on
// what a placed enemy or an event holds, only on its size estimate).
//  - depth 3: four edits keep three moments; three undos restore the state
//    before the second edit; a fourth undo does nothing; the redo side then
//    holds three moments and three redos come back to the last edit
//  - a new edit after an undo empties the redo side
//  - a push that fails the memory test empties both sides; the undo that
//    follows reads nothing and leaves the stage as it is
//  - depth 0 and below: never takes from an empty list, keeps one moment
//  - the size estimate: 4 per chip, 56 + 24 per AI entry, 80 + 24 per page
#include <gtest/gtest.h>

#include "editor/stage/EditHistory.h"

namespace {

struct Enemy {
    int id = 0;
    int aiEntries = 0;
    bool operator==(const Enemy &o) const { return id == o.id; }
};
struct Event {
    int id = 0;
    int pages = 1;
    bool operator==(const Event &o) const { return id == o.id; }
};
unsigned SnapshotEntryBytes(const Enemy &e) { return 56u + 24u * e.aiEntries; }
unsigned SnapshotEntryBytes(const Event &e) { return 80u + 24u * e.pages; }

using History = StageHistory<int, Enemy, Event>;

DWORD g_memory = 0x7FFFFFFF;
DWORD FakeMemory() { return g_memory; }

class EditHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_memory = 0x7FFFFFFF;
        m_previous = SetAvailMemoryFn(&FakeMemory);
        chips.assign(16, 0);
    }
    void TearDown() override { SetAvailMemoryFn(m_previous); }

    History Make(int depth)
    {
        return History({undoChips, undoEnemies, undoEvents}, {redoChips, redoEnemies, redoEvents}, depth);
    }
    // One edit as the main stage window does it: snapshot, clear redo, change.
    void Edit(History &h, int value)
    {
        h.PushUndo(chips, enemies, events);
        h.RedoSide().Clear();
        chips[0] = value;
        enemies.assign(1, Enemy{value, 0});
        events.assign(1, Event{value, 1});
    }
    void ExpectStage(int value)
    {
        EXPECT_EQ(chips[0], value);
        if (value == 0) {
            EXPECT_TRUE(enemies.empty());
        } else {
            ASSERT_EQ(enemies.size(), 1u);
            EXPECT_EQ(enemies[0].id, value);
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].id, value);
        }
    }
    void ExpectCounts(int undo, int redo)
    {
        EXPECT_EQ(undoChips.Count(), undo);
        EXPECT_EQ(undoEnemies.Count(), undo);
        EXPECT_EQ(undoEvents.Count(), undo);
        EXPECT_EQ(redoChips.Count(), redo);
        EXPECT_EQ(redoEnemies.Count(), redo);
        EXPECT_EQ(redoEvents.Count(), redo);
    }

    VECTOR_CLASS<int> chips;
    VECTOR_CLASS<Enemy> enemies;
    VECTOR_CLASS<Event> events;
    LIST_CLASS<VECTOR_CLASS<int>> undoChips, redoChips;
    LIST_CLASS<VECTOR_CLASS<Enemy>> undoEnemies, redoEnemies;
    LIST_CLASS<VECTOR_CLASS<Event>> undoEvents, redoEvents;
    AvailMemoryFn m_previous = nullptr;
};

TEST_F(EditHistoryTest, DepthThreeUndoAndRedo)
{
    History h = Make(3);
    for (int v = 1; v <= 4; ++v) Edit(h, v);
    ExpectCounts(3, 0);

    EXPECT_EQ(h.Undo(chips, enemies, events), 1);
    ExpectStage(3);
    EXPECT_EQ(h.Undo(chips, enemies, events), 1);
    ExpectStage(2);
    EXPECT_EQ(h.Undo(chips, enemies, events), 1);
    ExpectStage(1);  // the state before the second edit
    ExpectCounts(0, 3);
    EXPECT_EQ(h.Undo(chips, enemies, events), 0);
    ExpectStage(1);
    ExpectCounts(0, 3);

    for (int v = 2; v <= 4; ++v) {
        EXPECT_EQ(h.Redo(chips, enemies, events), 1);
        ExpectStage(v);
    }
    EXPECT_EQ(h.Redo(chips, enemies, events), 0);
    ExpectCounts(3, 0);
}

TEST_F(EditHistoryTest, NewEditEmptiesRedo)
{
    History h = Make(3);
    Edit(h, 1);
    Edit(h, 2);
    h.Undo(chips, enemies, events);
    ExpectCounts(1, 1);
    Edit(h, 5);
    ExpectCounts(2, 0);
    EXPECT_EQ(h.Redo(chips, enemies, events), 0);
    ExpectStage(5);
}

TEST_F(EditHistoryTest, ShortMemoryEmptiesBothSides)
{
    History h = Make(3);
    Edit(h, 1);
    Edit(h, 2);
    Edit(h, 3);
    h.Undo(chips, enemies, events);
    ExpectCounts(2, 1);

    // The estimate of this stage: 16 chips x 4 + (56) + (80 + 24) = 224.
    EXPECT_EQ(History::SnapshotSize(chips, enemies, events), 224u);
    g_memory = 224;  // not greater than the estimate: refused
    EXPECT_EQ(h.PushUndo(chips, enemies, events), 0);
    ExpectCounts(0, 0);

    // Undo with lists refilled but the current state refused: nothing read.
    g_memory = 0x7FFFFFFF;
    Edit(h, 4);
    ExpectCounts(1, 0);
    g_memory = 0;
    EXPECT_EQ(h.Undo(chips, enemies, events), 0);
    ExpectStage(4);
    ExpectCounts(0, 0);

    g_memory = 225;  // one byte more than the estimate is enough
    EXPECT_EQ(h.PushUndo(chips, enemies, events), 1);
}

TEST_F(EditHistoryTest, DepthZeroOrBelowKeepsOneMoment)
{
    for (int depth : {0, -2}) {
        SCOPED_TRACE(depth);
        History h = Make(depth);
        h.Clear();
        EXPECT_EQ(h.PushUndo(chips, enemies, events), 1);
        ExpectCounts(1, 0);
        Edit(h, 7);
        ExpectCounts(1, 0);
        EXPECT_EQ(h.Undo(chips, enemies, events), 1);
        ExpectCounts(0, 1);
    }
}

TEST_F(EditHistoryTest, SizeEstimate)
{
    VECTOR_CLASS<int> layer(64 * 64, 0);
    VECTOR_CLASS<Enemy> es = {Enemy{1, 0}, Enemy{2, 3}};
    VECTOR_CLASS<Event> evs = {Event{1, 1}, Event{2, 4}};
    EXPECT_EQ(History::SnapshotSize(layer, es, evs), 64u * 64u * 4u + 56u + 56u + 72u + 80u + 24u + 80u + 96u);
}

}  // namespace
