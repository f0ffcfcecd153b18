// The cursor stack.
// Cases: a new stack is one level of zeros; Pop on one level changes
// nothing; Push(1) copies the level below, Push(0) gives zeros; Pop(0)
// clears the new top, Pop(1) keeps it, Pop(2) carries the popped values
// down; the level pointers follow the vector as it grows past its capacity;
// Reset cuts a deep stack to one level of zeros; a copy points into its own
// levels.
#include <gtest/gtest.h>

#include "data/Cursor.h"

namespace {

CURSOR_MEMORY Level(int32_t column, int32_t row, int32_t x, int32_t y)
{
    CURSOR_MEMORY m;
    m.nColumn = column;
    m.nRow = row;
    m.nX = x;
    m.nY = y;
    return m;
}

void ExpectLevel(const CURSOR_MEMORY *m, int32_t column, int32_t row, int32_t x, int32_t y)
{
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->nColumn, column);
    EXPECT_EQ(m->nRow, row);
    EXPECT_EQ(m->nX, x);
    EXPECT_EQ(m->nY, y);
}

// The pointers always name the last two levels of the vector.
void ExpectLinked(const CURSOR_CLASS &c)
{
    size_t n = c.m_vMemory.size();
    ASSERT_GE(n, 1u);
    EXPECT_EQ(c.m_lpCurrent, &c.m_vMemory[n - 1]);
    EXPECT_EQ(c.m_lpPrevious, n >= 2 ? &c.m_vMemory[n - 2] : nullptr);
}

TEST(CursorTest, NewStackAndPopOfTheLastLevel)
{
    CURSOR_CLASS c;
    EXPECT_EQ(c.Levels(), 1);
    ExpectLevel(c.m_lpCurrent, 0, 0, 0, 0);
    ExpectLinked(c);
    *c.m_lpCurrent = Level(1, 2, 3, 4);
    for (int mode = 0; mode < 3; ++mode) {
        EXPECT_EQ(c.Pop(mode), 1);
        ExpectLevel(c.m_lpCurrent, 1, 2, 3, 4);
        ExpectLinked(c);
    }
}

TEST(CursorTest, PushModes)
{
    CURSOR_CLASS c;
    *c.m_lpCurrent = Level(1, 2, 3, 4);
    EXPECT_EQ(c.Push(1), 2);  // copies the level below
    ExpectLevel(c.m_lpCurrent, 1, 2, 3, 4);
    ExpectLevel(c.m_lpPrevious, 1, 2, 3, 4);
    c.m_lpCurrent->nRow = 7;
    EXPECT_EQ(c.Push(0), 3);  // a zero level
    ExpectLevel(c.m_lpCurrent, 0, 0, 0, 0);
    ExpectLevel(c.m_lpPrevious, 1, 7, 3, 4);
    EXPECT_EQ(c.Push(5), 4);  // any other mode: zeros
    ExpectLevel(c.m_lpCurrent, 0, 0, 0, 0);
    ExpectLinked(c);
}

TEST(CursorTest, PopModes)
{
    struct Case {
        int mode;
        CURSOR_MEMORY expected;
    };
    const Case cases[] = {
        {0, Level(0, 0, 0, 0)},      // the new top is cleared
        {1, Level(1, 2, 3, 4)},      // left as it was
        {2, Level(5, 6, 7, 8)},      // takes the popped values
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.mode);
        CURSOR_CLASS c;
        *c.m_lpCurrent = Level(1, 2, 3, 4);
        c.Push(0);
        *c.m_lpCurrent = Level(5, 6, 7, 8);
        EXPECT_EQ(c.Pop(k.mode), 1);
        ExpectLevel(c.m_lpCurrent, k.expected.nColumn, k.expected.nRow, k.expected.nX, k.expected.nY);
        ExpectLinked(c);
    }
}

TEST(CursorTest, DeepStackResetAndCopy)
{
    CURSOR_CLASS c;
    for (int i = 1; i <= 100; ++i) {
        c.Push(1);
        c.m_lpCurrent->nColumn = i;
        ExpectLinked(c);
    }
    EXPECT_EQ(c.Levels(), 101);
    EXPECT_EQ(c.m_lpPrevious->nColumn, 99);

    CURSOR_CLASS copy(c);
    ExpectLinked(copy);
    EXPECT_EQ(copy.m_lpCurrent->nColumn, 100);
    EXPECT_EQ(copy.Pop(2), 100);
    EXPECT_EQ(copy.m_lpCurrent->nColumn, 100);
    EXPECT_EQ(c.Levels(), 101);  // the original is untouched
    EXPECT_EQ(c.m_lpPrevious->nColumn, 99);

    c.Reset();
    EXPECT_EQ(c.Levels(), 1);
    ExpectLevel(c.m_lpCurrent, 0, 0, 0, 0);
    ExpectLinked(c);
}

}  // namespace
